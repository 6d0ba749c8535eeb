// What a step that reads input and acts ended with. Readers, validation, the
// run and the commands built on them each return one, and the desktop shows
// a failure's message in a box with its title, the stop icon and an OK
// button.
#pragma once

#include <string>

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
    // How many rules the check found broken (the message is the last one's):
    // 1 for a reader's failure, 0 when ok.
    int brokenRules = 0;
    bool ok() const { return kind == OutcomeKind::Ok; }
};

// An "Input Error" with this message.
CommandOutcome InputFailure(std::string message, int brokenRules = 1);

// A "Calculation Error" with this message.
CommandOutcome CalculationFailure(std::string message);

}  // namespace brookpass
