// The input forms' boxes as plain texts: what the user typed, before any
// reading. The field table (model/Fields.h) names the box of each input.
#pragma once

#include <array>
#include <string>

#include "model/Project.h"

namespace brookpass {

// The culvert geometry form.
struct CulvertFormText {
    std::string DescriptionText;
    std::string UsInvertText, DsInvertText, LengthText, RoughnessText, EntranceLossText,
        ExitLossText;
    int Shape = 0;  // index of the selected shape option, 0 Round .. 4 User Defined
    std::string RiseText, SpanText, TopRadiusText;
    int RoughKindIndex = 0;  // index of the chosen roughness kind, 0 n, 1 f, 2 k
    // Identical barrels, a whole number 1..99; a blank box is one barrel.
    std::string BarrelsText;
    bool operator==(const CulvertFormText&) const = default;
};

// The boundary conditions form; row k holds discharge k + 1.
struct BoundaryFormText {
    std::array<std::string, MaxDischarges> DischargeTexts, TailwaterTexts;
    bool Trapezoidal = false;  // the channel shape options; neither means rectangular
    bool UserDefined = false;
    std::string BedWidthText, SideSlopeText, ChannelSlopeText, ChannelRoughnessText, BedElText;
    int ChannelRoughKindIndex = 0;  // index of the chosen roughness kind, 0 n, 1 f, 2 k
};

// The user-defined section form, rows 1..20 (element 0 unused).
struct UserSectionFormText {
    std::array<std::string, MaxPairs + 1> Depth, TopWidthTexts;
};

}  // namespace brookpass
