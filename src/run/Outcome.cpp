#include "run/Outcome.h"

#include "model/Messages.h"

namespace brookpass {
namespace {

CommandOutcome InputFailure(std::string message) {
    return {OutcomeKind::Input, msg::InputErrorTitle, std::move(message)};
}

}  // namespace

CommandOutcome InputOutcome(const ViewState& view) {
    if (view.InputErrCount == 0) {
        return {};
    }
    return InputFailure(view.InputErrMsg);
}

CommandOutcome CalculationFailure(std::string message) {
    return {OutcomeKind::Calculation, msg::CalculationErrorTitle, std::move(message)};
}

}  // namespace brookpass
