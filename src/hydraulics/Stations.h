// Profile stations from the culvert length; the profile plot's scaling uses
// the same logarithm.
#pragma once

#include "model/NumberText.h"
#include "model/Project.h"

namespace brookpass {

struct StationLayout {
    Int16 count = 0;             // 11 to 21
    double spacing = 0;          // m
    RealArray<MaxStations> x{};  // m from the outlet; x[count] is the culvert length
};

// Stations about a nineteenth of the length apart on a tidy spacing, the
// last one exactly at the inlet.
StationLayout LayStations(double culvLength);

}  // namespace brookpass
