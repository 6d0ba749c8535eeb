/*
 * Builds the two kinds of failure outcome, pairing each kind with its box title so that callers
 * supply only the message.
 */
#include "model/Outcome.h"

#include "model/Messages.h"

namespace brookpass {

CommandOutcome InputFailure(std::string message, int brokenRules) {
    return {OutcomeKind::Input, msg::InputErrorTitle, std::move(message), brokenRules};
}

CommandOutcome CalculationFailure(std::string message) {
    return {OutcomeKind::Calculation, msg::CalculationErrorTitle, std::move(message), 0};
}

}  // namespace brookpass
