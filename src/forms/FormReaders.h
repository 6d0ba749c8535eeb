// The input forms' boxes as plain texts, and their reading into the project.
// A reader stops at the first box that is not a number: boxes before it are
// stored, boxes after it are not. The outcome is the view's error slot.
#pragma once

#include <array>
#include <string>

#include "model/Project.h"

namespace brookpass {

// The culvert geometry form.
struct CulvertFormText {
    std::string TextDesc;
    std::string Textusel, Textdsel, Textlength, Textroughness, Textentloss, Textexloss;
    int Shape = 0;  // index of the selected shape option, 0 Round .. 4 User Defined
    std::string TextRise, TextSpan, TextTop;
    int PipRoughComb = 0;  // index of the chosen roughness kind, 0 n, 1 f, 2 k
    bool operator==(const CulvertFormText&) const = default;
};

// The boundary conditions form; row k holds discharge k + 1.
struct BoundaryFormText {
    std::array<std::string, MaxDischarges> Textq, Texttw;
    bool Shaptrap = false;  // the channel shape options; neither means rectangular
    bool Shapuser = false;
    std::string Textbed, Textside, Textslop, Textrough, Textbedel;
    int ChnRoughComb = 0;  // index of the chosen roughness kind, 0 n, 1 f, 2 k
};

// The user-defined section form, rows 1..20 (element 0 unused).
struct UserSectionFormText {
    std::array<std::string, MaxPairs + 1> Depth, topwid;
};

enum UserDataTargets : Int16 { TargetCulvert = 0, TargetChannel = 1 };

// The boxes of the culvert geometry form as they show a project: numbers as
// box texts (a stored 0 as the view says), no shape option and no roughness
// kind chosen for a code outside the lists.
CulvertFormText CulvertFormTextOf(const Project& project, const ViewState& view);

// Description, inverts, length, roughness, losses, then the shape fields.
void ReadCulvertForm(const CulvertFormText& form, Project& project, ViewState& view);
// The shape option and the size boxes the shape uses.
void ReadShapeFields(const CulvertFormText& form, Project& project, ViewState& view);
// Discharges up to the first blank box, then one tailwater head for each.
void ReadSpecifiedHeads(const BoundaryFormText& form, Project& project, ViewState& view);
// Pairs up to the first blank depth into the section view.UserDataTarget
// names; for the culvert, Rise becomes the last depth.
void ReadUserSection(const UserSectionFormText& form, Project& project, ViewState& view);
// The discharges (up to the first box that is exactly empty) and the channel
// fields, as the Calc TW command reads them.
void ReadChannelFields(const BoundaryFormText& form, Project& project, ViewState& view);

// The shape name that goes with a shape code, empty for a code outside 1..5.
const char* ShapeNameOf(Int16 shapeCode);

}  // namespace brookpass
