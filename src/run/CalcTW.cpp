#include "run/CalcTW.h"

#include "hydraulics/Tailwater.h"
#include "model/Messages.h"
#include "model/NumberText.h"

namespace brookpass {
CommandOutcome CalcTWCommand(const BoundaryFormText& form, Project& project,
                             ProjectDocument& document,
                             std::array<std::string, MaxDischarges>& texts) {
    const CommandOutcome read = ReadChannelFields(form, project);
    if (!read.ok()) {
        return read;
    }
    document.StoredZerosShown = true;
    if (!ComputeTailwater(project).ok) {
        return InputFailure(msg::CalcTWError);
    }
    // The heads are finite numbers by now, so writing them cannot fail; they
    // are shown in the project's units, as the form opens on them.
    const Project shown = ProjectAsShown(project);
    texts = {};
    for (int i = 1; i <= project.NumQ; ++i) {
        texts[i - 1] = TailwaterHeadText(shown.TWHeadEl[i]);
    }
    return {};
}

}  // namespace brookpass
