// Small ready-made culverts for the engine tests.
#pragma once

#include "model/Project.h"
#include "support/TestProjects.h"

namespace brookpass::testing {

inline Project RoundCulvert(double rise) {
    Project p = NewProject();
    p.ShapeCode = ShapeRound;
    p.Rise = rise;
    return p;
}

inline Project BoxCulvert(double rise, double span) {
    Project p = NewProject();
    p.ShapeCode = ShapeBox;
    p.ShapeName = "Box";
    p.Rise = rise;
    p.Span = span;
    return p;
}

// A Box barrel with Manning n 0.013, entrance loss 0.5 and exit loss 1, one
// discharge and its tailwater head.
inline Project BoxBarrel(double rise, double span, double length, double usInvert, double dsInvert,
                         double q, double tw) {
    Project p = BoxCulvert(rise, span);
    p.CulvLength = length;
    p.UsInvertEl = usInvert;
    p.DsInvertEl = dsInvert;
    p.CulvRoughType = RoughManning;
    p.CulvRough = 0.013;
    p.EntLossCoeff = 0.5;
    p.ExitLossCoeff = 1.0;
    p.TWMethod = TWSpecified;
    p.NumQ = 1;
    p.Discharge[1] = q;
    p.TWHeadEl[1] = tw;
    return p;
}

inline Project UserCulvert(std::initializer_list<std::pair<double, double>> pairs) {
    Project p = NewProject();
    p.ShapeCode = ShapeUser;
    p.ShapeName = "User Defined";
    int k = 0;
    for (const auto& [depth, width] : pairs) {
        ++k;
        p.UserCulvDepth[k] = depth;
        p.UserCulvTopWidth[k] = width;
    }
    p.UserCulvCount = static_cast<Int16>(k);
    p.Rise = p.UserCulvDepth[k];
    return p;
}

}  // namespace brookpass::testing
