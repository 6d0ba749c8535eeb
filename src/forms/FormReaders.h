// The input forms' boxes as plain texts, and their reading into the project.
// A reader stops at the first box that is not a number: boxes before it are
// stored, boxes after it are not. Each reader returns its outcome: ok, or an
// "Input Error" naming the box it stopped at.
#pragma once

#include <array>
#include <string>

#include "model/Outcome.h"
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

enum UserDataTargets : Int16 { TargetCulvert = 0, TargetChannel = 1 };

// The boxes of the culvert geometry form as they show a project: numbers as
// box texts, no shape option and no roughness kind chosen for a code outside
// the lists. With storedZerosShown (the project was opened from a file or
// read whole from a form: its zeros are values) the boxes whose rules accept
// 0 show a stored 0 as " 0"; a new project's boxes stay blank.
CulvertFormText CulvertFormTextOf(const Project& project, bool storedZerosShown);

// Description, inverts, length, roughness, losses, then the shape fields and
// the number of barrels, which must be a whole number from 1 to 99.
CommandOutcome ReadCulvertForm(const CulvertFormText& form, Project& project);
// The shape option and the size boxes the shape uses.
CommandOutcome ReadShapeFields(const CulvertFormText& form, Project& project);
// Discharges up to the first blank box, then one tailwater head for each.
CommandOutcome ReadSpecifiedHeads(const BoundaryFormText& form, Project& project);
// Pairs up to the first blank depth into the target's section; for the
// culvert, Rise becomes the last depth.
CommandOutcome ReadUserSection(const UserSectionFormText& form, UserDataTargets target,
                               Project& project);
// The discharges (up to the first box that is exactly empty) and the channel
// fields, as the Calc TW command reads them.
CommandOutcome ReadChannelFields(const BoundaryFormText& form, Project& project);

// The shape name that goes with a shape code, empty for a code outside 1..5.
const char* ShapeNameOf(Int16 shapeCode);

}  // namespace brookpass
