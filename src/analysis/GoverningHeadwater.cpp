/*
 * Sets the rating's and the check's headwaters beside the method's for one discharge and keeps the
 * highest with its source. The public overloads differ only in where the barrel and the critical
 * depth come from, then share one comparison. Two switches turn the source into display text or an
 * export key.
 */
#include "analysis/GoverningHeadwater.h"

#include "hydraulics/Engine.h"
#include "hydraulics/InletCheck.h"
#include "model/Messages.h"

namespace brookpass {

namespace {

GoverningHeadwater Governing(const PreparedBarrel& barrel, double q, double methodHWEl,
                             std::optional<double> criticalDepth) {
    const Culvert& culvert = barrel.culvert();
    GoverningHeadwater g;
    g.profileHWEl = methodHWEl;
    // The rating gives a head above the upstream invert, so the invert is added to compare
    // elevations.
    g.inletRatingHWEl = culvert.UsInvertEl + barrel.InletRatingHead(q);
    g.inletCheckHWEl = InletCheckHWElAt(culvert, q, criticalDepth);
    g.hwEl = methodHWEl;
    // Equal to the method's where the method applied the rating itself.
    if (g.inletRatingHWEl >= g.hwEl) {
        g.hwEl = g.inletRatingHWEl;
        g.source = HeadwaterSource::InletRating;
    }
    // Strictly above, so a tie keeps the source already chosen: with method 101.2, rating 101.5
    // and check 101.5 m, the inlet rating is named.
    if (g.inletCheckHWEl && *g.inletCheckHWEl > g.hwEl) {
        g.hwEl = *g.inletCheckHWEl;
        g.source = HeadwaterSource::InletCheck;
    }
    return g;
}

}  // namespace

GoverningHeadwater GoverningHeadwaterAt(const Culvert& culvert, double q, double methodHWEl) {
    return Governing(PreparedBarrel(culvert, q), q, methodHWEl, std::nullopt);
}

GoverningHeadwater GoverningHeadwaterAt(const PreparedBarrel& barrel, double q, double methodHWEl) {
    return Governing(barrel, q, methodHWEl, std::nullopt);
}

GoverningHeadwater GoverningHeadwaterOf(const PreparedBarrel& barrel,
                                        const DischargeSolution& solved) {
    return Governing(barrel, solved.q, solved.hwEl, solved.criticalDepth);
}

const char* HeadwaterSourceText(HeadwaterSource source) {
    switch (source) {
        case HeadwaterSource::InletRating:
            return msg::GoverningInletRating;
        case HeadwaterSource::InletCheck:
            return msg::GoverningInletCheck;
        // Profile lands here, as would a value outside the enum.
        default:
            return msg::GoverningProfile;
    }
}

const char* HeadwaterSourceKey(HeadwaterSource source) {
    switch (source) {
        case HeadwaterSource::InletRating:
            return "inlet_rating";
        case HeadwaterSource::InletCheck:
            return "inlet_check";
        default:
            return "profile";
    }
}

}  // namespace brookpass
