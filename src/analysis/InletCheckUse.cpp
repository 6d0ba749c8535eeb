/*
 * Turns a discharge's number, not its flow, into that discharge's inlet check.
 */
#include "analysis/InletCheckUse.h"

#include "hydraulics/InletCheck.h"

namespace brookpass {

std::optional<double> InletCheckHWEl(const Project& project, int q) {
    return InletCheckHWElAt(project, project.Discharge[q]);
}

}  // namespace brookpass
