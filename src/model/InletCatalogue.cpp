#include "model/InletCatalogue.h"

#include <algorithm>
#include <iterator>

#include "model/Messages.h"

namespace brookpass {
namespace {

// Constants for inlet control equations from FHWA, Hydraulic Design of
// Highway Culverts (HDS-5), 3rd edition, FHWA-HIF-12-026, 2012, Appendix A:
// Table A.1 (circular and concrete box barrels) and Table A.2 (elliptical
// and arch barrels), the same constants as Table 9 of the 2001 second
// edition; the keys follow the table's rows. One value departs from the
// 2001 table: the c of the mitered corrugated metal arch, printed there as
// 0.0463, is 0.0473 by a published correction of that row, which a public
// storm-water model adopted in its release notes; the pipe-arch row keeps
// 0.0463. The larger c gives the higher, safer headwater when submerged.
// The ellipse rows fit the four-arc oval, the arch rows the arch barrel.
// Tapered inlets and corrugated metal boxes need geometry the barrel shapes
// here do not have, and are left out.
constexpr InletConfig Catalogue[] = {
    // Circular concrete
    {"round-concrete-square-headwall", "Concrete pipe, square edge with headwall", ShapeRound,
     InletForm::Form1, 0.0098, 2.0, 0.0398, 0.67, false},
    {"round-concrete-groove-headwall", "Concrete pipe, groove end with headwall", ShapeRound,
     InletForm::Form1, 0.0018, 2.0, 0.0292, 0.74, false},
    {"round-concrete-groove-projecting", "Concrete pipe, groove end projecting", ShapeRound,
     InletForm::Form1, 0.0045, 2.0, 0.0317, 0.69, false},
    // Circular corrugated metal
    {"round-cmp-headwall", "Corrugated metal pipe, headwall", ShapeRound, InletForm::Form1, 0.0078,
     2.0, 0.0379, 0.69, false},
    {"round-cmp-mitered", "Corrugated metal pipe, mitered to slope", ShapeRound, InletForm::Form1,
     0.0210, 1.33, 0.0463, 0.75, true},
    {"round-cmp-projecting", "Corrugated metal pipe, projecting", ShapeRound, InletForm::Form1,
     0.0340, 1.50, 0.0553, 0.54, false},
    // Circular, beveled ring
    {"round-bevel-ring-45", "Pipe, beveled ring, 45 degree bevels", ShapeRound, InletForm::Form1,
     0.0018, 2.50, 0.0300, 0.74, false},
    {"round-bevel-ring-33.7", "Pipe, beveled ring, 33.7 degree bevels", ShapeRound,
     InletForm::Form1, 0.0018, 2.50, 0.0243, 0.83, false},
    // Concrete box, flared wingwalls
    {"box-wingwall-30-75", "Concrete box, 30 to 75 degree wingwall flares", ShapeBox,
     InletForm::Form1, 0.026, 1.0, 0.0347, 0.81, false},
    {"box-wingwall-90-15", "Concrete box, 90 and 15 degree wingwall flares", ShapeBox,
     InletForm::Form1, 0.061, 0.75, 0.0400, 0.80, false},
    {"box-wingwall-0", "Concrete box, 0 degree wingwall flares (straight sides)", ShapeBox,
     InletForm::Form1, 0.061, 0.75, 0.0423, 0.82, false},
    // Concrete box, flared wingwalls and top edge bevel
    {"box-wingwall-45-bevel", "Concrete box, 45 degree wingwall flare, top bevel 0.043 D", ShapeBox,
     InletForm::Form2, 0.510, 0.667, 0.0309, 0.80, false},
    {"box-wingwall-18-33.7-bevel",
     "Concrete box, 18 to 33.7 degree wingwall flare, top bevel 0.083 D", ShapeBox,
     InletForm::Form2, 0.486, 0.667, 0.0249, 0.83, false},
    // Concrete box, 90 degree headwall, chamfered or beveled edges
    {"box-headwall-chamfer", "Concrete box, 90 degree headwall, 19 mm chamfers", ShapeBox,
     InletForm::Form2, 0.515, 0.667, 0.0375, 0.79, false},
    {"box-headwall-bevel-45", "Concrete box, 90 degree headwall, 45 degree bevels", ShapeBox,
     InletForm::Form2, 0.495, 0.667, 0.0314, 0.82, false},
    {"box-headwall-bevel-33.7", "Concrete box, 90 degree headwall, 33.7 degree bevels", ShapeBox,
     InletForm::Form2, 0.486, 0.667, 0.0252, 0.865, false},
    // Concrete box, skewed headwall
    {"box-skew-45-chamfer", "Concrete box, 45 degree skewed headwall, 19 mm chamfers", ShapeBox,
     InletForm::Form2, 0.545, 0.667, 0.04505, 0.73, false},
    {"box-skew-30-chamfer", "Concrete box, 30 degree skewed headwall, 19 mm chamfers", ShapeBox,
     InletForm::Form2, 0.533, 0.667, 0.0425, 0.705, false},
    {"box-skew-15-chamfer", "Concrete box, 15 degree skewed headwall, 19 mm chamfers", ShapeBox,
     InletForm::Form2, 0.522, 0.667, 0.0402, 0.68, false},
    {"box-skew-10-45-bevel", "Concrete box, 10 to 45 degree skewed headwall, 45 degree bevels",
     ShapeBox, InletForm::Form2, 0.498, 0.667, 0.0327, 0.75, false},
    // Concrete box, non-offset flared wingwalls, 19 mm chamfer at the top
    {"box-wingwall-45-chamfer", "Concrete box, 45 degree non-offset wingwall flares, chamfers",
     ShapeBox, InletForm::Form2, 0.497, 0.667, 0.0339, 0.803, false},
    {"box-wingwall-18.4-chamfer", "Concrete box, 18.4 degree non-offset wingwall flares, chamfers",
     ShapeBox, InletForm::Form2, 0.493, 0.667, 0.0361, 0.806, false},
    {"box-wingwall-18.4-chamfer-skew-30",
     "Concrete box, 18.4 degree non-offset wingwall flares, chamfers, 30 degree skewed barrel",
     ShapeBox, InletForm::Form2, 0.495, 0.667, 0.0386, 0.71, false},
    // Concrete box, offset flared wingwalls, beveled top edge
    {"box-offset-45-bevel", "Concrete box, 45 degree offset wingwall flares, top bevel 0.042 D",
     ShapeBox, InletForm::Form2, 0.497, 0.667, 0.0302, 0.835, false},
    {"box-offset-33.7-bevel", "Concrete box, 33.7 degree offset wingwall flares, top bevel 0.083 D",
     ShapeBox, InletForm::Form2, 0.495, 0.667, 0.0252, 0.881, false},
    {"box-offset-18.4-bevel", "Concrete box, 18.4 degree offset wingwall flares, top bevel 0.083 D",
     ShapeBox, InletForm::Form2, 0.493, 0.667, 0.0227, 0.887, false},
    // Horizontal ellipse, concrete
    {"ellipse-horizontal-square-headwall", "Horizontal ellipse, square edge with headwall",
     ShapeEllipse, InletForm::Form1, 0.0100, 2.0, 0.0398, 0.67, false},
    {"ellipse-horizontal-groove-headwall", "Horizontal ellipse, groove end with headwall",
     ShapeEllipse, InletForm::Form1, 0.0018, 2.5, 0.0292, 0.74, false},
    {"ellipse-horizontal-groove-projecting", "Horizontal ellipse, groove end projecting",
     ShapeEllipse, InletForm::Form1, 0.0045, 2.0, 0.0317, 0.69, false},
    // Vertical ellipse, concrete
    {"ellipse-vertical-square-headwall", "Vertical ellipse, square edge with headwall",
     ShapeEllipse, InletForm::Form1, 0.0100, 2.0, 0.0398, 0.67, false},
    {"ellipse-vertical-groove-headwall", "Vertical ellipse, groove end with headwall", ShapeEllipse,
     InletForm::Form1, 0.0018, 2.5, 0.0292, 0.74, false},
    {"ellipse-vertical-groove-projecting", "Vertical ellipse, groove end projecting", ShapeEllipse,
     InletForm::Form1, 0.0095, 2.0, 0.0317, 0.69, false},
    // Pipe arch, 18 inch (457 mm) corner radius, corrugated metal
    {"arch-pipe-cmp-headwall", "Corrugated metal pipe arch, 90 degree headwall", ShapeArch,
     InletForm::Form1, 0.0083, 2.0, 0.0379, 0.69, false},
    {"arch-pipe-cmp-mitered", "Corrugated metal pipe arch, mitered to slope", ShapeArch,
     InletForm::Form1, 0.0300, 1.0, 0.0463, 0.75, true},
    {"arch-pipe-cmp-projecting", "Corrugated metal pipe arch, projecting", ShapeArch,
     InletForm::Form1, 0.0340, 1.5, 0.0496, 0.57, false},
    // Structural plate pipe arch, 18 inch (457 mm) corner radius
    {"arch-plate-457-projecting", "Plate pipe arch, 457 mm corner radius, projecting", ShapeArch,
     InletForm::Form1, 0.0300, 1.5, 0.0496, 0.57, false},
    {"arch-plate-457-no-bevel", "Plate pipe arch, 457 mm corner radius, no bevels", ShapeArch,
     InletForm::Form1, 0.0088, 2.0, 0.0368, 0.68, false},
    {"arch-plate-457-bevel-33.7", "Plate pipe arch, 457 mm corner radius, 33.7 degree bevels",
     ShapeArch, InletForm::Form1, 0.0030, 2.0, 0.0269, 0.77, false},
    // Structural plate pipe arch, 31 inch (787 mm) corner radius
    {"arch-plate-787-projecting", "Plate pipe arch, 787 mm corner radius, projecting", ShapeArch,
     InletForm::Form1, 0.0300, 1.5, 0.0496, 0.57, false},
    {"arch-plate-787-no-bevel", "Plate pipe arch, 787 mm corner radius, no bevels", ShapeArch,
     InletForm::Form1, 0.0088, 2.0, 0.0368, 0.68, false},
    {"arch-plate-787-bevel-33.7", "Plate pipe arch, 787 mm corner radius, 33.7 degree bevels",
     ShapeArch, InletForm::Form1, 0.0030, 2.0, 0.0269, 0.77, false},
    // Arch, corrugated metal
    {"arch-cmp-headwall", "Corrugated metal arch, 90 degree headwall", ShapeArch, InletForm::Form1,
     0.0083, 2.0, 0.0379, 0.69, false},
    // c: 0.0473 by the correction of this row (see above), 0.0463 in the 2001 table.
    {"arch-cmp-mitered", "Corrugated metal arch, mitered to slope", ShapeArch, InletForm::Form1,
     0.0300, 1.0, 0.0473, 0.75, true},
    {"arch-cmp-projecting", "Corrugated metal arch, thin wall projecting", ShapeArch,
     InletForm::Form1, 0.0340, 1.5, 0.0496, 0.57, false},
};

}  // namespace

std::span<const InletConfig> InletCatalogue() {
    return Catalogue;
}

const InletConfig* FindInletConfig(std::string_view key) {
    const auto found = std::find_if(std::begin(Catalogue), std::end(Catalogue),
                                    [key](const InletConfig& c) { return c.key == key; });
    return found == std::end(Catalogue) ? nullptr : &*found;
}

const InletConfig* InletConfigFor(std::string_view key, Int16 shapeCode) {
    const InletConfig* config = FindInletConfig(key);
    return config != nullptr && config->shapeCode == shapeCode ? config : nullptr;
}

std::string InletConfigProblem(std::string_view key, const Project& project) {
    const InletConfig* config = FindInletConfig(key);
    if (config == nullptr) {
        return msg::UnknownInletConfig(std::string(key));
    }
    if (config->shapeCode != project.ShapeCode) {
        return msg::UnfitInletConfig(std::string(key), project.ShapeName);
    }
    return {};
}

bool HasInletCheck(const Culvert& culvert) {
    return InletConfigFor(culvert.InletConfig, culvert.ShapeCode) != nullptr;
}

}  // namespace brookpass
