#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include "model/Messages.h"

namespace brookpass {

namespace {

constexpr int ExitUsage = 2;

}  // namespace

// Qt's own parser, without an application object: --help and --version are
// answered as text rather than by ending the process from inside the parser.
CommandLine ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(msg::ProgramDescription);
    const QCommandLineOption help({"h", "help"}, msg::OptionHelp);
    const QCommandLineOption version({"v", "version"}, msg::OptionVersion);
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
        return line;
    }
    if (parser.isSet(help)) {
        line.action = CommandLine::Action::Answer;
        line.text = parser.helpText().replace("<executable_name>", program);
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::Answer;
        line.text = QString("%1 %2\n").arg(msg::ProgramCommand, BROOKPASS_VERSION);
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
