#include "forms/FormReaders.h"

#include <cmath>
#include <utility>

#include "forms/NumberReading.h"
#include "model/Messages.h"
#include "model/NumberText.h"

namespace brookpass {
namespace {

constexpr int RoughKinds = 3;

// What one reading found: the message of the box it stopped at, if any.
class Reading {
  public:
    bool Fail(std::string message) {
        message_ = std::move(message);
        failed_ = true;
        return false;
    }
    bool failed() const { return failed_; }
    CommandOutcome Outcome() const { return failed_ ? InputFailure(message_) : CommandOutcome{}; }

  private:
    bool failed_ = false;
    std::string message_;
};

std::string NumberedField(const char* field, int number) {
    return field + PaddedNumberText(number);
}

// The input's name in its message: "Culvert Length", "Discharge no.  2".
std::string EntryNameOf(const FieldRow& row) {
    return row.entryNumber > 0 ? NumberedField(row.entryName, row.entryNumber) : row.entryName;
}

// The kind of a roughness box's number: a height where the kind chosen on
// the form (0 n, 1 f, 2 k) is k. With no kind chosen the reading fails on
// the list; the project's own kind stands in for the boxes read before it.
UnitKind RoughnessUnit(int roughKindIndex, Int16 storedKind) {
    const bool chosen = roughKindIndex >= 0 && roughKindIndex < RoughKinds;
    return RoughnessKind(chosen ? roughKindIndex + 1 : storedKind);
}

// Reads one input into its member in SI, its text being in the project's
// units of `unit`, or records its message and fails.
bool ReadField(InputField field, const FieldTexts& texts, Project& project, Reading& reading,
               UnitKind unit) {
    const FieldRow& row = FieldRowOf(field);
    const std::optional<double> value = ReadNumberText(texts(field));
    if (!value) {
        return reading.Fail(msg::NotANumber(EntryNameOf(row)));
    }
    double& member = row.member.number(project);
    member = TypedToSI(*value, member, unit, project.Units);
    return true;
}

bool ReadField(InputField field, const FieldTexts& texts, Project& project, Reading& reading) {
    return ReadField(field, texts, project, reading, FieldRowOf(field).unit);
}

// Reads one box into its field in SI, or records the box's message and fails.
bool ReadBox(const std::string& text, double& field, const std::string& name, UnitKind unit,
             UnitSystem units, Reading& reading) {
    const std::optional<double> value = ReadNumberText(text);
    if (!value) {
        return reading.Fail(msg::NotANumber(name));
    }
    field = TypedToSI(*value, field, unit, units);
    return true;
}

FieldTexts TextsOf(const CulvertFormText& form) {
    return [&form](InputField field) -> const std::string& {
        return BoxText(FieldRowOf(field), form);
    };
}

FieldTexts TextsOf(const BoundaryFormText& form) {
    return [&form](InputField field) -> const std::string& {
        return BoxText(FieldRowOf(field), form);
    };
}

bool IsBlankText(const std::string& text) {
    return TrimBlanks(text).empty();
}

// A list index of "' n '", "' f '", "' k '" as a roughness kind 1..3.
bool ReadRoughKind(int listIndex, Int16& kind, Reading& reading) {
    if (listIndex < 0 || listIndex >= RoughKinds) {
        return reading.Fail(msg::RoughTypeSelectError);
    }
    kind = static_cast<Int16>(listIndex + 1);
    return true;
}

// Steps 8 to 11 of the culvert form: shape, then the sizes it uses.
bool ReadShapeSteps(const FieldTexts& texts, int shapeIndex, Project& project, Reading& reading) {
    const int code = shapeIndex + 1;
    if (code < ShapeRound || code > ShapeUser) {
        return reading.Fail(msg::ShapeSelectError);
    }
    project.ShapeCode = static_cast<Int16>(code);
    project.ShapeName = ShapeNameOf(project.ShapeCode);
    if (code == ShapeUser) {
        // Rise is the depth of the last pair of the section form, even when a
        // size box of another shape was read into it since.
        if (project.UserCulvCount >= 1 && project.UserCulvCount <= MaxPairs) {
            project.Rise = project.UserCulvDepth[project.UserCulvCount];
        }
        return true;
    }
    if (!ReadField(InputField::Rise, texts, project, reading)) {
        return false;
    }
    if (code != ShapeRound && !ReadField(InputField::Span, texts, project, reading)) {
        return false;
    }
    return code != ShapeEllipse || ReadField(InputField::TopRadius, texts, project, reading);
}

// The Barrels box: blank is one barrel, else a whole number 1..MaxBarrels.
bool ReadBarrels(const std::string& text, int& barrels, Reading& reading) {
    if (IsBlankText(text)) {
        barrels = 1;
        return true;
    }
    const std::optional<double> value = ReadNumberText(text);
    if (!value || *value != std::floor(*value) || *value < 1 || *value > MaxBarrels) {
        return reading.Fail(msg::RuleBarrels);
    }
    barrels = static_cast<int>(*value);
    return true;
}

}  // namespace

const char* ShapeNameOf(Int16 shapeCode) {
    if (shapeCode < ShapeRound || shapeCode > ShapeUser) {
        return "";
    }
    return msg::ShapeNames[shapeCode];
}

double TypedToSI(double typed, double stored, UnitKind unit, UnitSystem units) {
    if (units != UnitSystem::SI) {
        const std::optional<double> shown =
            ReadNumberText(CompactNumberText(StoredFromSI(stored, unit, units)));
        if (shown && typed == *shown) {
            return stored;
        }
    }
    return ToSI(typed, unit, units);
}

Project ProjectAsShown(const Project& project) {
    Project shown = project;
    ProjectFromSI(shown, project.Units);
    return shown;
}

CulvertFormText CulvertFormTextOf(const Project& p, bool storedZerosShown) {
    // The boxes whose rules accept 0 show a stored 0 once the project holds
    // the user's values, so that it can be read again as it is; the top
    // radius is the project's only for the Ellipse.
    CulvertFormText form;
    Project project = ProjectAsShown(p);
    for (const FieldRow& row : FieldRows()) {
        if (row.box.culvert == nullptr) {
            continue;
        }
        std::string& box = row.box.culvert(form);
        if (row.kind == FieldKind::Text) {
            box = row.member.text(project);
            continue;
        }
        if (row.kind == FieldKind::Count) {
            box = std::to_string(row.member.count(project));
            continue;
        }
        const bool zeros = storedZerosShown && row.zeroIsValue &&
                           (row.field != InputField::TopRadius || p.ShapeCode == ShapeEllipse);
        box = BoxNumberText(row.member.number(project), zeros);
    }
    form.Shape = p.ShapeCode >= ShapeRound && p.ShapeCode <= ShapeUser ? p.ShapeCode - 1 : -1;
    form.RoughKindIndex = p.CulvRoughType >= RoughManning && p.CulvRoughType <= RoughHeight
                              ? p.CulvRoughType - 1
                              : -1;
    return form;
}

CulvertFormText CulvertFormTextInUnits(const CulvertFormText& form, const Project& project,
                                       bool storedZerosShown, UnitSystem to) {
    const CulvertFormText before = CulvertFormTextOf(project, storedZerosShown);
    Project converted = project;
    converted.Units = to;
    const CulvertFormText after = CulvertFormTextOf(converted, storedZerosShown);
    CulvertFormText result = form;
    for (const FieldRow& row : FieldRows()) {
        if (row.box.culvert == nullptr || row.kind != FieldKind::Number) {
            continue;
        }
        const UnitKind unit = row.field == InputField::Roughness
                                  ? RoughnessUnit(form.RoughKindIndex, project.CulvRoughType)
                                  : row.unit;
        std::string& box = row.box.culvert(result);
        if (BoxText(row, form) == BoxText(row, before)) {
            box = BoxText(row, after);
            continue;
        }
        const std::optional<double> typed = ReadNumberText(BoxText(row, form));
        if (!typed || unit == UnitKind::None) {
            continue;
        }
        // The typed number in SI, then shown in the new units as a stored
        // value would be (the shortest decimal that converts back to it).
        Project one = converted;
        one.CulvRoughType = unit == UnitKind::RoughnessHeight ? RoughHeight : RoughManning;
        row.member.number(one) = ToSI(*typed, unit, project.Units);
        Project shown = ProjectAsShown(one);
        box = PaddedNumberText(row.member.number(shown));
    }
    return result;
}

CommandOutcome ReadCulvertFields(const FieldTexts& texts, int shapeIndex, int roughKindIndex,
                                 Project& project) {
    Reading reading;
    project.ProjectDesc = texts(InputField::Description);
    const bool read = ReadField(InputField::UsInvertEl, texts, project, reading) &&
                      ReadField(InputField::DsInvertEl, texts, project, reading) &&
                      ReadField(InputField::Length, texts, project, reading) &&
                      ReadField(InputField::Roughness, texts, project, reading,
                                RoughnessUnit(roughKindIndex, project.CulvRoughType)) &&
                      ReadField(InputField::EntranceLoss, texts, project, reading) &&
                      ReadField(InputField::ExitLoss, texts, project, reading) &&
                      ReadShapeSteps(texts, shapeIndex, project, reading);
    if (read && ReadRoughKind(roughKindIndex, project.CulvRoughType, reading)) {
        ReadBarrels(texts(InputField::Barrels), project.Barrels, reading);
    }
    return reading.Outcome();
}

CommandOutcome ReadCulvertForm(const CulvertFormText& form, Project& project) {
    return ReadCulvertFields(TextsOf(form), form.Shape, form.RoughKindIndex, project);
}

CommandOutcome ReadShapeFields(const CulvertFormText& form, Project& project) {
    Reading reading;
    ReadShapeSteps(TextsOf(form), form.Shape, project, reading);
    return reading.Outcome();
}

CommandOutcome ReadSpecifiedHeadFields(const FieldTexts& texts, Project& project) {
    Reading reading;
    project.NumQ = 0;
    project.Discharge.fill(0);
    project.TWHeadEl.fill(0);
    for (int i = 1; i <= MaxDischarges; ++i) {
        if (IsBlankText(texts(DischargeField(i)))) {
            break;
        }
        if (!ReadField(DischargeField(i), texts, project, reading)) {
            return reading.Outcome();
        }
        ++project.NumQ;
    }
    for (int i = 1; i <= project.NumQ; ++i) {
        if (!ReadField(TailwaterField(i), texts, project, reading)) {
            return reading.Outcome();
        }
    }
    return reading.Outcome();
}

CommandOutcome ReadSpecifiedHeads(const BoundaryFormText& form, Project& project) {
    return ReadSpecifiedHeadFields(TextsOf(form), project);
}

CommandOutcome ReadUserSection(const UserSectionFormText& form, UserDataTargets target,
                               Project& project) {
    Reading reading;
    const bool culvert = target == TargetCulvert;
    Int16& count = culvert ? project.UserCulvCount : project.UserChnCount;
    RealArray<MaxPairs>& depths = culvert ? project.UserCulvDepth : project.UserChnDepth;
    RealArray<MaxPairs>& widths = culvert ? project.UserCulvTopWidth : project.UserChnTopWidth;
    count = 0;
    for (int i = 1; i <= MaxPairs; ++i) {
        if (IsBlankText(form.Depth[i])) {
            break;
        }
        if (!ReadBox(form.Depth[i], depths[i], NumberedField(msg::FieldDepthNo, i),
                     UnitKind::DepthWidth, project.Units, reading) ||
            !ReadBox(form.TopWidthTexts[i], widths[i], NumberedField(msg::FieldWidthNo, i),
                     UnitKind::DepthWidth, project.Units, reading)) {
            return reading.Outcome();
        }
        ++count;
    }
    if (culvert) {
        // With no pair there is no last depth to take the rise from.
        if (count == 0) {
            reading.Fail(msg::RuleCulvPairs);
            return reading.Outcome();
        }
        project.Rise = depths[count];
    }
    return reading.Outcome();
}

CommandOutcome ReadChannelFieldTexts(const FieldTexts& texts, ChnShapes shape, int roughKindIndex,
                                     Project& project) {
    Reading reading;
    project.Discharge.fill(0);
    project.NumQ = 0;
    for (int i = 1; i <= MaxDischarges; ++i) {
        // Only a box that is exactly empty ends the list here; one holding
        // blanks is read, and is not a number.
        if (texts(DischargeField(i)).empty()) {
            break;
        }
        if (!ReadField(DischargeField(i), texts, project, reading)) {
            return reading.Outcome();
        }
        ++project.NumQ;
    }
    if (shape == ChnUser) {
        project.ChnShape = ChnUser;
    } else {
        // The shape is trapezoidal only once its bed width has been read.
        project.ChnShape = ChnRectangular;
        if (!ReadField(InputField::ChannelBedWidth, texts, project, reading)) {
            return reading.Outcome();
        }
        if (shape == ChnTrapezoidal) {
            project.ChnShape = ChnTrapezoidal;
            if (!ReadField(InputField::ChannelSideSlope, texts, project, reading)) {
                return reading.Outcome();
            }
        }
    }
    if (!ReadField(InputField::ChannelSlope, texts, project, reading) ||
        !ReadField(InputField::ChannelRoughness, texts, project, reading,
                   RoughnessUnit(roughKindIndex, project.ChnRoughType)) ||
        !ReadRoughKind(roughKindIndex, project.ChnRoughType, reading)) {
        return reading.Outcome();
    }
    ReadField(InputField::ChannelBedEl, texts, project, reading);
    return reading.Outcome();
}

CommandOutcome ReadChannelFields(const BoundaryFormText& form, Project& project) {
    const ChnShapes shape = form.UserDefined   ? ChnUser
                            : form.Trapezoidal ? ChnTrapezoidal
                                               : ChnRectangular;
    return ReadChannelFieldTexts(TextsOf(form), shape, form.ChannelRoughKindIndex, project);
}

}  // namespace brookpass
