// The road over a crossing: the crest that the flood overtops, its width in
// the direction of flow and its surface.
#pragma once

#include <cstdint>
#include <vector>

namespace brookpass {

enum class RoadSurface : std::uint8_t { Paved, Gravel, User };

// The crest profile holds 2 to 20 points.
constexpr int MinCrestPoints = 2;
constexpr int MaxCrestPoints = 20;

// One point of the crest profile, across the road.
struct CrestPoint {
    double Station = 0;    // m, along the crest, strictly increasing
    double Elevation = 0;  // m
    bool operator==(const CrestPoint&) const = default;
};

struct Roadway {
    // Off: the road is never overtopped and the barrels carry everything.
    bool Overtopping = false;
    RoadSurface Surface = RoadSurface::Paved;
    double TopWidth = 0;  // m, Lr: the crest's length in the direction of flow
    double UserCd = 0;    // m^0.5/s, the weir coefficient of RoadSurface::User
    // Straight between the points and closed beyond the end stations.
    std::vector<CrestPoint> Crest;
    bool operator==(const Roadway&) const = default;
};

}  // namespace brookpass
