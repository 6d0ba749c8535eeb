#include "run/ShapeProperties.h"

#include "model/Messages.h"

namespace brookpass {

CommandOutcome ShapePropertiesCommand(const CulvertFormText& form, Project& project,
                                      ViewState& view, XSTable& table) {
    view.InputErrCount = 0;
    view.InputErrMsg.clear();
    ReadShapeFields(form, project, view);
    if (view.InputErrCount != 0) {
        return InputOutcome(view);
    }
    if (!ComputeXSTable(project, table)) {
        view.InputErrCount = 1;
        view.InputErrMsg = msg::XSCalcError;
        return InputOutcome(view);
    }
    return {};
}

}  // namespace brookpass
