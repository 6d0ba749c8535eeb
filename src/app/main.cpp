// The desktop program: the splash screen, then the main window.
#include <QApplication>
#include <memory>

#include "app/AppState.h"
#include "app/MainWindow.h"
#include "app/Platform.h"
#include "app/Splash.h"
#include "app/Twips.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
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
    });
    // The program ends only through the quit question.
    QApplication::setQuitOnLastWindowClosed(false);
    splash.show();
    return QApplication::exec();
}
