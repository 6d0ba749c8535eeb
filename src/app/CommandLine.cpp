#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <algorithm>

#include "model/Messages.h"

namespace brookpass {

namespace {

constexpr int ExitUsage = 2;

// The options QApplication reads itself, by name without the dash.
const QStringList ToolkitOptions = {"platform",        "platformpluginpath",
                                    "platformtheme",   "plugin",
                                    "qwindowgeometry", "qwindowicon",
                                    "qwindowtitle",    "reverse",
                                    "session",         "display",
                                    "geometry",        "style",
                                    "stylesheet",      "widgetcount",
                                    "qmljsdebugger",   "nograb",
                                    "dograb",          "sync"};

// Qt's parser names the program by the application's first argument once
// an application exists; the help names it as it was called.
QString HelpNaming(QString help, const QString& program) {
    const int start = help.indexOf(' ') + 1;
    const int end = help.indexOf(" [options]");
    if (start > 0 && end > start) {
        help.replace(start, end - start, program);
    }
    return help;
}

}  // namespace

// Qt's own parser, without an application object: --help and --version are
// answered as text rather than by ending the process from inside the parser.
CommandLine ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's own options are single words after one dash.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(msg::ProgramDescription);
    const QCommandLineOption help({"h", "help"}, msg::OptionHelp);
    // -V as in brookpass-calc and the GNU programs; -v is left to mean nothing.
    const QCommandLineOption version({"V", "version"}, msg::OptionVersion);
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument("file", msg::OptionFile, "[file]");

    CommandLine line;
    const QString program = arguments.isEmpty() ? QString(msg::ProgramCommand)
                                                : QFileInfo(arguments.first()).fileName();
    if (!parser.parse(arguments)) {
        line.action = CommandLine::Action::Refuse;
        line.text = QString("%1: %2\n").arg(program, parser.errorText()) +
                    QString(msg::TryHelp).arg(program);
        line.exitCode = ExitUsage;
        const QStringList unknown = parser.unknownOptionNames();
        line.toolkitOptions = !unknown.isEmpty() &&
                              std::all_of(unknown.begin(), unknown.end(), [](const QString& name) {
                                  return ToolkitOptions.contains(name);
                              });
        return line;
    }
    if (parser.isSet(help)) {
        line.action = CommandLine::Action::Answer;
        line.text = HelpNaming(parser.helpText(), program) +
                    "\nReport faults to <" BROOKPASS_BUG_ADDRESS ">.\n";
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::Answer;
        line.text =
            QString("%1 %2\n").arg(msg::ProgramCommand, BROOKPASS_VERSION) + msg::VersionNotice;
        return line;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        line.action = CommandLine::Action::Refuse;
        line.text =
            QString("%1: %2\n").arg(program, msg::OneFileOnly) + QString(msg::TryHelp).arg(program);
        line.exitCode = ExitUsage;
        return line;
    }
    if (!files.isEmpty()) {
        line.file = QFileInfo(files.first()).absoluteFilePath();
    }
    return line;
}

}  // namespace brookpass
