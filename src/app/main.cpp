// The desktop program: the splash screen, then the main window, which opens
// the project file named on the command line, if any.
#include <QApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/AppState.h"
#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "app/Platform.h"
#include "app/Splash.h"
#include "app/Twips.h"
#include "model/Messages.h"

namespace {

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// Help and version go to standard output, a refusal to standard error. An
// answer that did not reach its reader (a full disk, a closed output) is a
// failure, said on standard error.
int Answer(const brookpass::CommandLine& line) {
    const bool answer = line.action == brookpass::CommandLine::Action::Answer;
    std::FILE* stream = answer ? stdout : stderr;
    errno = 0;
    const bool written = std::fputs(line.text.toLocal8Bit().constData(), stream) >= 0 &&
                         std::fflush(stream) == 0 && std::ferror(stream) == 0;
    if (!written && answer) {
        const int error = errno != 0 ? errno : EIO;
        std::fprintf(stderr, "%s: cannot write to standard output: %s\n",
                     brookpass::msg::ProgramCommand, std::strerror(error));
        return 1;
    }
    return line.exitCode;
}

}  // namespace

int main(int argc, char* argv[]) {
    using brookpass::CommandLine;
    // --help, --version and a usage error answer before the application
    // starts, so they need no display. Qt's own options (-platform, -style)
    // are read again once the application has taken them out.
    CommandLine line = brookpass::ReadCommandLine(Arguments(argc, argv));
    if (line.action == CommandLine::Action::Answer ||
        (line.action == CommandLine::Action::Refuse && !line.toolkitOptions)) {
        return Answer(line);
    }
    QApplication app(argc, argv);
    if (line.action == CommandLine::Action::Refuse) {
        line = brookpass::ReadCommandLine(QApplication::arguments());
        if (line.action != CommandLine::Action::Start) {
            return Answer(line);
        }
    }
    brookpass::SetUpApplication();

    brookpass::AppState state;
    brookpass::QtPlatform platform;
    const brookpass::Twips twips(platform.LogicalDpi());
    brookpass::TitleScreen splash(platform, twips);
    std::unique_ptr<brookpass::MainWindow> main;
    QObject::connect(&splash, &brookpass::TitleScreen::loadMain, [&] {
        main = std::make_unique<brookpass::MainWindow>(state, platform);
        QObject::connect(main.get(), &brookpass::MainWindow::programEnded, &app,
                         &QApplication::quit, Qt::QueuedConnection);
        main->Load(&splash);
        if (!line.file.isEmpty()) {
            main->OpenFileAtStart(line.file);
        }
    });
    // The program ends only through the quit question.
    QApplication::setQuitOnLastWindowClosed(false);
    splash.show();
    return QApplication::exec();
}
