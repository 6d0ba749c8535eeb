// What a command that reads a form and acts ended with. Every such
// command returns one, and the desktop shows a failure's message in a box
// with its title, the stop icon and an OK button.
#pragma once

#include <string>

#include "model/Project.h"

namespace brookpass {

enum class OutcomeKind {
    Ok,
    Input,        // a box that is not a number, or a validation rule broken
    Calculation,  // a discharge or a tailwater that cannot be solved
};

struct CommandOutcome {
    OutcomeKind kind = OutcomeKind::Ok;
    std::string title;    // of the box that shows the failure
    std::string message;  // the box's text
    bool ok() const { return kind == OutcomeKind::Ok; }
};

// What a reading or validation step left in the error slot: ok when it
// found no error, else an "Input Error" with the last message.
CommandOutcome InputOutcome(const ViewState& view);

// A "Calculation Error" with this message.
CommandOutcome CalculationFailure(std::string message);

}  // namespace brookpass
