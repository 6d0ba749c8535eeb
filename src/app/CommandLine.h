// The desktop program's command line: a project file to open at start, or
// --help and --version, which answer and end the program before any window
// or display is needed.
#pragma once

#include <QString>
#include <QStringList>

namespace brookpass {

struct CommandLine {
    enum class Action { Start, Answer, Refuse };
    Action action = Action::Start;
    // Start: the project file to open, as an absolute path; empty for none.
    QString file;
    // Answer: the help or version text for standard output; Refuse: the
    // message for standard error.
    QString text;
    int exitCode = 0;
    // Refuse: every option not known is one of Qt's own (-platform, -style),
    // which the application takes out of the arguments when it starts.
    bool toolkitOptions = false;
};

// Reads the arguments, the program's own name first.
CommandLine ReadCommandLine(const QStringList& arguments);

}  // namespace brookpass
