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

// Reads one box into its field, or records the box's message and fails.
bool ReadBox(const std::string& text, double& field, const std::string& name, Reading& reading) {
    const std::optional<double> value = ReadNumberText(text);
    if (!value) {
        return reading.Fail(msg::NotANumber(name));
    }
    field = *value;
    return true;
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
bool ReadShapeSteps(const CulvertFormText& form, Project& project, Reading& reading) {
    const int code = form.Shape + 1;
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
    if (!ReadBox(form.RiseText, project.Rise, msg::FieldRise, reading)) {
        return false;
    }
    if (code != ShapeRound && !ReadBox(form.SpanText, project.Span, msg::FieldSpan, reading)) {
        return false;
    }
    return code != ShapeEllipse ||
           ReadBox(form.TopRadiusText, project.TopRadius, msg::FieldTopRadius, reading);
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

CulvertFormText CulvertFormTextOf(const Project& p, bool storedZerosShown) {
    // The boxes whose rules accept 0 show a stored 0 once the project holds
    // the user's values, so that it can be read again as it is; the top
    // radius is the project's only for the Ellipse.
    const bool zeros = storedZerosShown;
    CulvertFormText form;
    form.DescriptionText = p.ProjectDesc;
    form.UsInvertText = BoxNumberText(p.UsInvertEl, zeros);
    form.DsInvertText = BoxNumberText(p.DsInvertEl, zeros);
    form.LengthText = BoxNumberText(p.CulvLength);
    form.RoughnessText = BoxNumberText(p.CulvRough);
    form.EntranceLossText = BoxNumberText(p.EntLossCoeff, zeros);
    form.ExitLossText = BoxNumberText(p.ExitLossCoeff, zeros);
    form.Shape = p.ShapeCode >= ShapeRound && p.ShapeCode <= ShapeUser ? p.ShapeCode - 1 : -1;
    form.RiseText = BoxNumberText(p.Rise);
    form.SpanText = BoxNumberText(p.Span);
    form.TopRadiusText = BoxNumberText(p.TopRadius, zeros && p.ShapeCode == ShapeEllipse);
    form.RoughKindIndex = p.CulvRoughType >= RoughManning && p.CulvRoughType <= RoughHeight
                              ? p.CulvRoughType - 1
                              : -1;
    form.BarrelsText = std::to_string(p.Barrels);
    return form;
}

CommandOutcome ReadCulvertForm(const CulvertFormText& form, Project& project) {
    Reading reading;
    project.ProjectDesc = form.DescriptionText;
    const bool read =
        ReadBox(form.UsInvertText, project.UsInvertEl, msg::FieldUsInvertEl, reading) &&
        ReadBox(form.DsInvertText, project.DsInvertEl, msg::FieldDsInvertEl, reading) &&
        ReadBox(form.LengthText, project.CulvLength, msg::FieldCulvLength, reading) &&
        ReadBox(form.RoughnessText, project.CulvRough, msg::FieldCulvRough, reading) &&
        ReadBox(form.EntranceLossText, project.EntLossCoeff, msg::FieldEntLoss, reading) &&
        ReadBox(form.ExitLossText, project.ExitLossCoeff, msg::FieldExitLoss, reading) &&
        ReadShapeSteps(form, project, reading);
    if (read && ReadRoughKind(form.RoughKindIndex, project.CulvRoughType, reading)) {
        ReadBarrels(form.BarrelsText, project.Barrels, reading);
    }
    return reading.Outcome();
}

CommandOutcome ReadShapeFields(const CulvertFormText& form, Project& project) {
    Reading reading;
    ReadShapeSteps(form, project, reading);
    return reading.Outcome();
}

CommandOutcome ReadSpecifiedHeads(const BoundaryFormText& form, Project& project) {
    Reading reading;
    project.NumQ = 0;
    project.Discharge.fill(0);
    project.TWHeadEl.fill(0);
    for (int i = 1; i <= MaxDischarges; ++i) {
        const std::string& text = form.DischargeTexts[i - 1];
        if (IsBlankText(text)) {
            break;
        }
        if (!ReadBox(text, project.Discharge[i], NumberedField(msg::FieldDischargeNo, i),
                     reading)) {
            return reading.Outcome();
        }
        ++project.NumQ;
    }
    for (int i = 1; i <= project.NumQ; ++i) {
        if (!ReadBox(form.TailwaterTexts[i - 1], project.TWHeadEl[i],
                     NumberedField(msg::FieldTailwaterNo, i), reading)) {
            return reading.Outcome();
        }
    }
    return reading.Outcome();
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
        if (!ReadBox(form.Depth[i], depths[i], NumberedField(msg::FieldDepthNo, i), reading) ||
            !ReadBox(form.TopWidthTexts[i], widths[i], NumberedField(msg::FieldWidthNo, i),
                     reading)) {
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

CommandOutcome ReadChannelFields(const BoundaryFormText& form, Project& project) {
    Reading reading;
    project.Discharge.fill(0);
    project.NumQ = 0;
    for (int i = 1; i <= MaxDischarges; ++i) {
        // Only a box that is exactly empty ends the list here; one holding
        // blanks is read, and is not a number.
        const std::string& text = form.DischargeTexts[i - 1];
        if (text.empty()) {
            break;
        }
        if (!ReadBox(text, project.Discharge[i], NumberedField(msg::FieldDischargeNo, i),
                     reading)) {
            return reading.Outcome();
        }
        ++project.NumQ;
    }
    if (form.UserDefined) {
        project.ChnShape = ChnUser;
    } else {
        project.ChnShape = ChnRectangular;
        if (!ReadBox(form.BedWidthText, project.ChnBedWidth, msg::FieldBedWidth, reading)) {
            return reading.Outcome();
        }
        if (form.Trapezoidal) {
            project.ChnShape = ChnTrapezoidal;
            if (!ReadBox(form.SideSlopeText, project.ChnSideSlope, msg::FieldSideSlope, reading)) {
                return reading.Outcome();
            }
        }
    }
    if (!ReadBox(form.ChannelSlopeText, project.ChnSlope, msg::FieldChnSlope, reading) ||
        !ReadBox(form.ChannelRoughnessText, project.ChnRough, msg::FieldChnRough, reading) ||
        !ReadRoughKind(form.ChannelRoughKindIndex, project.ChnRoughType, reading)) {
        return reading.Outcome();
    }
    ReadBox(form.BedElText, project.ChnBedEl, msg::FieldBedEl, reading);
    return reading.Outcome();
}

}  // namespace brookpass
