#include "analysis/InletCheckUse.h"

#include "hydraulics/InletCheck.h"
#include "model/Messages.h"
#include "model/NumberText.h"

namespace brookpass {

std::optional<double> InletCheckHWEl(const Project& project, int q) {
    return InletCheckHWElAt(project, project.Discharge[q]);
}

std::optional<std::string> InletCheckWarning(const Project& project, int q, double hwEl) {
    const std::optional<double> check = InletCheckHWEl(project, q);
    if (!check || !(*check - hwEl > InletCheckWarnMargin)) {
        return std::nullopt;
    }
    return msg::InletCheckHigher(ThreeDecimals(*check), ThreeDecimals(*check - hwEl));
}

}  // namespace brookpass
