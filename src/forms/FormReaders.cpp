#include "forms/FormReaders.h"

#include "forms/NumberReading.h"
#include "model/Messages.h"
#include "model/NumberText.h"

namespace brookpass {
namespace {

constexpr int RoughKinds = 3;

void ClearErrorSlot(ViewState& view) {
    view.InputErrCount = 0;
    view.InputErrMsg.clear();
}

void RecordError(ViewState& view, std::string message) {
    view.InputErrCount = 1;
    view.InputErrMsg = std::move(message);
}

std::string NumberedField(const char* field, int number) {
    return field + PaddedNumberText(number);
}

// Reads one box into its field, or records the box's message and fails.
bool ReadBox(const std::string& text, double& field, const std::string& name, ViewState& view) {
    const std::optional<double> value = ReadNumberText(text);
    if (!value) {
        RecordError(view, msg::NotANumber(name));
        return false;
    }
    field = *value;
    return true;
}

bool IsBlankText(const std::string& text) {
    return TrimBlanks(text).empty();
}

// A list index of "' n '", "' f '", "' k '" as a roughness kind 1..3.
bool ReadRoughKind(int listIndex, Int16& kind, ViewState& view) {
    if (listIndex < 0 || listIndex >= RoughKinds) {
        RecordError(view, msg::RoughTypeSelectError);
        return false;
    }
    kind = static_cast<Int16>(listIndex + 1);
    return true;
}

// Steps 8 to 11 of the culvert form: shape, then the sizes it uses.
bool ReadShapeSteps(const CulvertFormText& form, Project& project, ViewState& view) {
    const int code = form.Shape + 1;
    if (code < ShapeRound || code > ShapeUser) {
        RecordError(view, msg::ShapeSelectError);
        return false;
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
    if (!ReadBox(form.TextRise, project.Rise, msg::FieldRise, view)) {
        return false;
    }
    if (code != ShapeRound && !ReadBox(form.TextSpan, project.Span, msg::FieldSpan, view)) {
        return false;
    }
    return code != ShapeEllipse ||
           ReadBox(form.TextTop, project.TopRadius, msg::FieldTopRadius, view);
}

// A form read whole: the project's zeros are the user's from now on.
void MarkValuesEntered(ViewState& view) {
    if (view.InputErrCount == 0) {
        view.StoredZerosShown = true;
    }
}

}  // namespace

const char* ShapeNameOf(Int16 shapeCode) {
    if (shapeCode < ShapeRound || shapeCode > ShapeUser) {
        return "";
    }
    return msg::ShapeNames[shapeCode];
}

CulvertFormText CulvertFormTextOf(const Project& p, const ViewState& view) {
    // The boxes whose rules accept 0 show a stored 0 once the project holds
    // the user's values, so that it can be read again as it is; the top
    // radius is the project's only for the Ellipse.
    const bool zeros = view.StoredZerosShown;
    CulvertFormText form;
    form.TextDesc = p.ProjectDesc;
    form.Textusel = BoxNumberText(p.UsInvertEl, zeros);
    form.Textdsel = BoxNumberText(p.DsInvertEl, zeros);
    form.Textlength = BoxNumberText(p.CulvLength);
    form.Textroughness = BoxNumberText(p.CulvRough);
    form.Textentloss = BoxNumberText(p.EntLossCoeff, zeros);
    form.Textexloss = BoxNumberText(p.ExitLossCoeff, zeros);
    form.Shape = p.ShapeCode >= ShapeRound && p.ShapeCode <= ShapeUser ? p.ShapeCode - 1 : -1;
    form.TextRise = BoxNumberText(p.Rise);
    form.TextSpan = BoxNumberText(p.Span);
    form.TextTop = BoxNumberText(p.TopRadius, zeros && p.ShapeCode == ShapeEllipse);
    form.PipRoughComb = p.CulvRoughType >= RoughManning && p.CulvRoughType <= RoughHeight
                            ? p.CulvRoughType - 1
                            : -1;
    return form;
}

void ReadCulvertForm(const CulvertFormText& form, Project& project, ViewState& view) {
    ClearErrorSlot(view);
    project.ProjectDesc = form.TextDesc;
    const bool read = ReadBox(form.Textusel, project.UsInvertEl, msg::FieldUsInvertEl, view) &&
                      ReadBox(form.Textdsel, project.DsInvertEl, msg::FieldDsInvertEl, view) &&
                      ReadBox(form.Textlength, project.CulvLength, msg::FieldCulvLength, view) &&
                      ReadBox(form.Textroughness, project.CulvRough, msg::FieldCulvRough, view) &&
                      ReadBox(form.Textentloss, project.EntLossCoeff, msg::FieldEntLoss, view) &&
                      ReadBox(form.Textexloss, project.ExitLossCoeff, msg::FieldExitLoss, view) &&
                      ReadShapeSteps(form, project, view);
    if (read) {
        ReadRoughKind(form.PipRoughComb, project.CulvRoughType, view);
    }
    MarkValuesEntered(view);
}

void ReadShapeFields(const CulvertFormText& form, Project& project, ViewState& view) {
    ClearErrorSlot(view);
    ReadShapeSteps(form, project, view);
}

void ReadSpecifiedHeads(const BoundaryFormText& form, Project& project, ViewState& view) {
    ClearErrorSlot(view);
    project.NumQ = 0;
    project.Discharge.fill(0);
    project.TWHeadEl.fill(0);
    for (int i = 1; i <= MaxDischarges; ++i) {
        const std::string& text = form.Textq[i - 1];
        if (IsBlankText(text)) {
            break;
        }
        if (!ReadBox(text, project.Discharge[i], NumberedField(msg::FieldDischargeNo, i), view)) {
            return;
        }
        ++project.NumQ;
    }
    for (int i = 1; i <= project.NumQ; ++i) {
        if (!ReadBox(form.Texttw[i - 1], project.TWHeadEl[i],
                     NumberedField(msg::FieldTailwaterNo, i), view)) {
            return;
        }
    }
    MarkValuesEntered(view);
}

void ReadUserSection(const UserSectionFormText& form, Project& project, ViewState& view) {
    view.InputErrCount = 0;
    const bool culvert = view.UserDataTarget == TargetCulvert;
    Int16& count = culvert ? project.UserCulvCount : project.UserChnCount;
    RealArray<MaxPairs>& depths = culvert ? project.UserCulvDepth : project.UserChnDepth;
    RealArray<MaxPairs>& widths = culvert ? project.UserCulvTopWidth : project.UserChnTopWidth;
    count = 0;
    for (int i = 1; i <= MaxPairs; ++i) {
        if (IsBlankText(form.Depth[i])) {
            break;
        }
        if (!ReadBox(form.Depth[i], depths[i], NumberedField(msg::FieldDepthNo, i), view) ||
            !ReadBox(form.topwid[i], widths[i], NumberedField(msg::FieldWidthNo, i), view)) {
            return;
        }
        ++count;
    }
    if (culvert) {
        // With no pair there is no last depth to take the rise from.
        if (count == 0) {
            RecordError(view, msg::RuleCulvPairs);
            return;
        }
        project.Rise = depths[count];
    }
}

void ReadChannelFields(const BoundaryFormText& form, Project& project, ViewState& view) {
    ClearErrorSlot(view);
    project.Discharge.fill(0);
    project.NumQ = 0;
    for (int i = 1; i <= MaxDischarges; ++i) {
        // Only a box that is exactly empty ends the list here; one holding
        // blanks is read, and is not a number.
        const std::string& text = form.Textq[i - 1];
        if (text.empty()) {
            break;
        }
        if (!ReadBox(text, project.Discharge[i], NumberedField(msg::FieldDischargeNo, i), view)) {
            return;
        }
        ++project.NumQ;
    }
    if (form.Shapuser) {
        project.ChnShape = ChnUser;
    } else {
        project.ChnShape = ChnRectangular;
        if (!ReadBox(form.Textbed, project.ChnBedWidth, msg::FieldBedWidth, view)) {
            return;
        }
        if (form.Shaptrap) {
            project.ChnShape = ChnTrapezoidal;
            if (!ReadBox(form.Textside, project.ChnSideSlope, msg::FieldSideSlope, view)) {
                return;
            }
        }
    }
    if (!ReadBox(form.Textslop, project.ChnSlope, msg::FieldChnSlope, view) ||
        !ReadBox(form.Textrough, project.ChnRough, msg::FieldChnRough, view) ||
        !ReadRoughKind(form.ChnRoughComb, project.ChnRoughType, view)) {
        return;
    }
    ReadBox(form.Textbedel, project.ChnBedEl, msg::FieldBedEl, view);
    MarkValuesEntered(view);
}

}  // namespace brookpass
