// The headwater that governs a discharge through a barrel: the highest of
// the method's own headwater, the method's weir-and-orifice inlet rating
// (which the method itself consults on steep slopes only) and, where the
// culvert names an inlet configuration, the inlet check by the standard
// inlet-control equations. The summary, the performance curve and its
// capacity, and every analysis that decides on a headwater use it.
#pragma once

#include <cstdint>
#include <optional>

#include "model/Project.h"
#include "model/Solution.h"

namespace brookpass {

class PreparedBarrel;

// Which of the three headwaters governs.
enum class HeadwaterSource : std::uint8_t { Profile, InletRating, InletCheck };

struct GoverningHeadwater {
    double profileHWEl = 0;      // m, the method's headwater as it gives it
    double inletRatingHWEl = 0;  // m, by the method's weir and orifice rating
    // m, by the standard equations; none without a configuration that fits.
    std::optional<double> inletCheckHWEl;
    double hwEl = 0;  // m, the highest of them
    HeadwaterSource source = HeadwaterSource::Profile;
};

// Discharge q (cms) through the barrel whose method gave the headwater
// methodHWEl (m). Where the method already applied its inlet rating the two
// are equal, and the inlet rating is named as governing.
GoverningHeadwater GoverningHeadwaterAt(const Culvert& culvert, double q, double methodHWEl);
// The same for a barrel whose inlet rating is built once for every discharge.
GoverningHeadwater GoverningHeadwaterAt(const PreparedBarrel& barrel, double q, double methodHWEl);
// The same for a solution that the barrel's Solve gave: its discharge and
// headwater, and its critical depth, which the inlet check needs again.
GoverningHeadwater GoverningHeadwaterOf(const PreparedBarrel& barrel,
                                        const DischargeSolution& solved);

// m: a governing headwater more than this above the method's is warned of.
constexpr double GoverningWarnMargin = 0.05;

// "profile", "inlet rating", "inlet check": as the summary shows it.
const char* HeadwaterSourceText(HeadwaterSource source);
// "profile", "inlet_rating", "inlet_check": as JSON and CSV write it.
const char* HeadwaterSourceKey(HeadwaterSource source);

}  // namespace brookpass
