// Profile stations from the culvert length; the profile plot's scaling uses
// the same logarithm.
#pragma once

#include "model/Project.h"

namespace brookpass {

// ln(x) / ln(10), as the station layout and the plot scaling compute it.
double Log10(double x);

struct StationLayout {
    Int16 count = 0;             // 11 to 21
    double spacing = 0;          // m
    RealArray<MaxStations> x{};  // m from the outlet; x[count] is the culvert length
};

// Stations about a nineteenth of the length apart on a tidy spacing, the
// last one exactly at the inlet.
StationLayout LayStations(double culvLength);

}  // namespace brookpass
