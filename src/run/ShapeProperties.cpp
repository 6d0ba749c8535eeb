#include "run/ShapeProperties.h"

#include "model/Messages.h"

namespace brookpass {

CommandOutcome ShapePropertiesCommand(const CulvertFormText& form, Project& project,
                                      XSTable& table) {
    const CommandOutcome read = ReadShapeFields(form, project);
    if (!read.ok()) {
        return read;
    }
    if (!ComputeXSTable(project, table, project.Units)) {
        return InputFailure(msg::XSCalcError);
    }
    return {};
}

}  // namespace brookpass
