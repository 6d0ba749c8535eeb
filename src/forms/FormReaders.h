// The input forms' boxes as plain texts, and their reading into the project.
// A reader stops at the first box that is not a number: boxes before it are
// stored, boxes after it are not. Each reader returns its outcome: ok, or an
// "Input Error" naming the box it stopped at. The boxes show and take their
// numbers in the project's units (Project::Units); the project holds SI, so a
// number read is converted by its field's kind as it is stored.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "model/Fields.h"
#include "model/FormText.h"
#include "model/Outcome.h"
#include "model/Project.h"

namespace brookpass {

enum UserDataTargets : Int16 { TargetCulvert = 0, TargetChannel = 1 };

// The boxes of the culvert geometry form as they show a project: numbers as
// box texts, no shape option and no roughness kind chosen for a code outside
// the lists. With storedZerosShown (the project was opened from a file or
// read whole from a form: its zeros are values) the boxes whose rules accept
// 0 show a stored 0 as " 0"; a new project's boxes stay blank.
CulvertFormText CulvertFormTextOf(const Project& project, bool storedZerosShown);

// The SI value of a number typed in `units` into a box that held `stored`:
// the stored value itself where the number is the one the box shows for it
// (StoredFromSI, in the box's fifteen significant digits), since a value
// converted from SI may need more digits than the box shows, and not every
// SI value has a number in feet that converts back to it exactly: a box read
// again must not move the project by a rounding. Else the number converted.
double TypedToSI(double typed, double stored, UnitKind unit, UnitSystem units);

// A copy of the project with its numbers in its own units, as the forms show
// them: each converted from the stored SI value to the shortest decimal that
// converts back to it, so that a number typed is shown as typed.
Project ProjectAsShown(const Project& project);

// The culvert form's boxes as they read once the project's units become
// `to` (the project itself still in its old units): a box that shows the
// project as it stands shows the stored value in the new units, never a
// rounded display converted; a box typed into shows the typed number
// converted, the roughness by the kind chosen on the form; a blank box and
// one that is not a number stay as they are.
CulvertFormText CulvertFormTextInUnits(const CulvertFormText& form, const Project& project,
                                       bool storedZerosShown, UnitSystem to);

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

// The text of each input where its reader finds it: a form's box, a column
// of a culvert table's row.
using FieldTexts = std::function<const std::string&(InputField)>;

// The culvert form's reading from any source of texts, with the shape option
// (0 Round .. 4 User Defined) and the roughness kind (0 n, 1 f, 2 k) chosen.
CommandOutcome ReadCulvertFields(const FieldTexts& texts, int shapeIndex, int roughKindIndex,
                                 Project& project);
// ReadSpecifiedHeads from any source of texts.
CommandOutcome ReadSpecifiedHeadFields(const FieldTexts& texts, Project& project);
// ReadChannelFields from any source of texts, with the channel's shape and
// roughness kind (0 n, 1 f, 2 k) chosen.
CommandOutcome ReadChannelFieldTexts(const FieldTexts& texts, ChnShapes shape, int roughKindIndex,
                                     Project& project);

// The shape name that goes with a shape code, empty for a code outside 1..5.
const char* ShapeNameOf(Int16 shapeCode);

}  // namespace brookpass
