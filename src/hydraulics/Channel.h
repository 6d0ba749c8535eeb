// Flow area and wetted perimeter of the downstream channel at a depth, for
// its three shapes: rectangular, trapezoidal and user defined.
#pragma once

#include "model/Project.h"

namespace brookpass {

struct ChannelProps {
    double ChnArea = 0;   // m2
    double ChnPerim = 0;  // m
};

// Depth y, m, above the channel bed, used as given (never clamped). Sets the
// area and perimeter and returns true; returns false, leaving props as they
// were, for a shape code outside 1..3 or a user section that cannot be
// evaluated (no pair, or equal depths met where the width is interpolated).
bool ChnSectionAt(const Project& project, double y, ChannelProps& props);

}  // namespace brookpass
