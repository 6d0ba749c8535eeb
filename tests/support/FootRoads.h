// Roads worked by hand in foot units: the foot and the cubic foot in metres,
// and a road with a weir coefficient of the user's given in foot units.
#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include "model/Project.h"

namespace brookpass::testing {

// The international foot, exactly; a cubic foot a second is its cube.
constexpr double Foot = 0.3048;         // m
constexpr double Cfs = 0.028316846592;  // m3/s
// A weir coefficient in ft^0.5/s as m^0.5/s.
inline const double FootCoeff = std::sqrt(Foot);

// A road whose coefficient, in foot units, is the user's, 10 m wide.
inline Roadway UserRoad(double coeffFeet, std::vector<CrestPoint> crest) {
    Roadway road;
    road.Overtopping = true;
    road.Surface = RoadSurface::User;
    road.TopWidth = 10;
    road.UserCd = coeffFeet * FootCoeff;
    road.Crest = std::move(crest);
    return road;
}

// A level crest 200 ft long at crestEl (m), C = 3.0 in foot units.
inline Roadway LevelRoad(double crestEl) {
    return UserRoad(3.0, {{0, crestEl}, {200 * Foot, crestEl}});
}

}  // namespace brookpass::testing
