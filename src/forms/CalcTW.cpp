/*
 * Reads the form into the project, computes the heads from it and formats them, in that order,
 * since each step works on what the one before stored.
 */
#include "forms/CalcTW.h"

#include "hydraulics/Tailwater.h"
#include "model/Messages.h"
#include "model/NumberText.h"

namespace brookpass {
namespace {

constexpr int HeadDecimals = 3;

}  // namespace

std::array<std::string, MaxDischarges> CalcTWCommand(const BoundaryFormText& form, Project& project,
                                                     ViewState& view) {
    ReadChannelFields(form, project, view);
    if (view.InputErrCount != 0) {
        return form.Texttw;
    }
    if (!ComputeTailwater(project).ok) {
        view.InputErrCount = 1;
        view.InputErrMsg = msg::CalcTWError;
        return form.Texttw;
    }
    // The heads are finite numbers by now, so writing them cannot fail.
    std::array<std::string, MaxDischarges> texts;
    // Discharges count from 1 and boxes from 0: with NumQ = 2, texts[0] and texts[1] are filled.
    for (int i = 1; i <= project.NumQ; ++i) {
        texts[i - 1] = PatternText(project.TWHeadEl[i], HeadDecimals);
    }
    return texts;
}

}  // namespace brookpass
