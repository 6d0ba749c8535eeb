#include "run/CalcTW.h"

#include "hydraulics/Tailwater.h"
#include "model/Messages.h"
#include "model/NumberText.h"

namespace brookpass {
CommandOutcome CalcTWCommand(const BoundaryFormText& form, Project& project, ViewState& view,
                             std::array<std::string, MaxDischarges>& texts) {
    ReadChannelFields(form, project, view);
    if (view.InputErrCount != 0) {
        return InputOutcome(view);
    }
    if (!ComputeTailwater(project).ok) {
        view.InputErrCount = 1;
        view.InputErrMsg = msg::CalcTWError;
        return InputOutcome(view);
    }
    // The heads are finite numbers by now, so writing them cannot fail.
    texts = {};
    for (int i = 1; i <= project.NumQ; ++i) {
        texts[i - 1] = TailwaterHeadText(project.TWHeadEl[i]);
    }
    return {};
}

}  // namespace brookpass
