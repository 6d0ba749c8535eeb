// The splash screen, the About box and the help viewer.
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTextBrowser>

#include "GuiTestSupport.h"
#include "app/HelpViewer.h"
#include "app/Splash.h"
#include "model/Messages.h"

namespace brookpass {

// Runs the start-up window, the About box and the help viewer as real widgets and reads back their
// text, geometry and visibility. Qt Test calls initTestCase once, then the other private slots in
// the order declared. The splash geometry test needs only a ScriptedPlatform; the others build a
// Program of their own, so no window or project state passes from one test to the next.
class ShellTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    // The splash screen takes 80 % of a screen at least 9000 twips high and
    // all of a lower one, while the main window's threshold is 8900. At 144
    // dots per inch a pixel is 10 twips.
    void splashSizesItselfFromTheScreen_data() {
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<QRect>("expected");
        // Here 900 pixels are exactly the 9000 twips of the limit, so the 80 % case must include
        // the limit itself: 800 x 720, centred by margins of (1000 - 800) / 2 = 100 and (900 -
        // 720) / 2 = 90.
        QTest::newRow("9000 twips") << 900 << QRect(100, 90, 800, 720);
        // One pixel less gives 8990 twips, between the two thresholds: a splash screen that used
        // the main window's 8900 would still take 80 % here and fail.
        QTest::newRow("8990 twips") << 899 << QRect(0, 0, 1000, 899);
    }
    void splashSizesItselfFromTheScreen() {
        QFETCH(int, screenHeight);
        QFETCH(QRect, expected);
        ScriptedPlatform platform;
        platform.dpi = 144;
        platform.screen = QSize(1000, screenHeight);
        // Must come from the platform's own dots per inch, or the heights in the data rows would
        // not be the twips their names give.
        const Twips twips(platform.dpi);
        TitleScreen splash(platform, twips);
        QCOMPARE(splash.geometry(), expected);
        // The coloured box: 70 % wide and 30 % high, 15 % and 20 % in.
        const int w = expected.width();
        const int h = expected.height();
        // For the 800 x 720 row this is QRect(120, 144, 560, 216). At a height of 899 the products
        // are not whole: 179.8 becomes 180 and 269.7 becomes 270.
        QCOMPARE(splash.ShapeRect(),
                 QRect(qRound(0.15 * w), qRound(0.2 * h), qRound(0.7 * w), qRound(0.3 * h)));
        auto* name = splash.findChild<QLabel*>("Label1");
        QCOMPARE(name->text(), QString("Brookpass"));
        QCOMPARE(name->geometry().center().x(), splash.ShapeRect().center().x());
        auto* subtitle = splash.findChild<QLabel*>("Label2");
        QCOMPARE(subtitle->text(), QString("Culvert Hydraulics for Windows"));
        QCOMPARE(subtitle->y(), qRound(0.6 * h));
        // Label4 stands above Label3, against the order of their names: at a height of 720 they
        // start at 576 and 612.
        QCOMPARE(splash.findChild<QLabel*>("Label4")->y(), qRound(0.8 * h));
        QCOMPARE(splash.findChild<QLabel*>("Label3")->y(), qRound(0.85 * h));
    }

    // Half a second after it shows, the splash screen loads the main window,
    // whose start-up closes it once the window is up in input mode.
    void splashLoadsTheMainWindowAfterHalfASecond() {
        Program program;
        const Twips twips(program.platform.dpi);
        TitleScreen splash(program.platform, twips);
        bool splashUpWhileLoading = false;
        // Connected before the spy, so on the signal the main window is loaded first and counted
        // second. The lambda holds references to locals of this test, which outlive the wait.
        QObject::connect(&splash, &TitleScreen::loadMain, [&] {
            // Read before Load, which is handed the splash screen and closes it.
            splashUpWhileLoading = splash.isVisible();
            program.main = std::make_unique<MainWindow>(program.state, program.platform);
            program.main->Load(&splash);
        });
        QSignalSpy loads(&splash, &TitleScreen::loadMain);
        // Started before show(), so that the time measured cannot be shorter than the delay
        // itself.
        QElapsedTimer clock;
        clock.start();
        splash.show();
        QVERIFY(loads.wait(5000));
        // The 20 ms allow for a timer that fires slightly early. Only too short a delay fails
        // here; the upper limit is the 5000 ms of the wait.
        QVERIFY(clock.elapsed() >= TitleScreen::DelayMs - 20);
        QVERIFY(splashUpWhileLoading);
        QVERIFY(!splash.isVisible());
        QVERIFY(program.main->isVisible());
        QVERIFY(program.main->CulvertForm() != nullptr);
        QCOMPARE(loads.count(), 1);
    }

    void aboutBoxIsModalUntilOk() {
        Program program;
        program.Start();
        bool wasModal = false;
        QStringList texts;
        // The second lambda works on the box while it is open. It only records what it sees,
        // because a failing QVERIFY would return from the lambda and not from the test, and it
        // reads the texts before the click that closes the box.
        WithModal([&] { Trigger(program.main.get(), "mnuAbout"); },
                  [&](QWidget* about) {
                      wasModal = qobject_cast<QDialog*>(about) != nullptr && about->isModal();
                      texts << about->windowTitle() << about->findChild<QLabel*>("Label1")->text();
                      Click(about, "Command1");
                  });
        QVERIFY(wasModal);
        QCOMPARE(texts, QStringList({"About Brookpass", "Brookpass  v" BROOKPASS_VERSION}));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void helpShowsContentsAndSearchesKeywords() {
        Program program;
        program.Start();
        HelpViewer* help = program.main->Help();
        Trigger(program.main.get(), "mnuContents");
        QVERIFY(help->isVisible());
        QCOMPARE(help->CurrentPage(), QString("index.html"));

        Trigger(program.main.get(), "mnuSearch");
        // The search opens with an empty keyword: every keyword is listed.
        const QStringList all = help->MatchingKeywords();
        // A lower bound, so that keywords can be added to the help without a change here.
        QVERIFY(all.size() > 40);
        QVERIFY(all.contains("tailwater"));
        // Part of a keyword is enough for the search, while TopicsOf is given the whole keyword.
        help->ShowSearch("Mann");
        QCOMPARE(help->MatchingKeywords(), QStringList({"Manning n"}));
        QCOMPARE(help->TopicsOf("Manning n"), QStringList({"The culvert geometry form"}));
        help->ShowSearch("S1");
        QCOMPARE(help->MatchingKeywords(), QStringList({"S1"}));
        QCOMPARE(help->TopicsOf("S1"), QStringList({"What the flow descriptions mean"}));
        help->ShowSearch("HW/D");
        QCOMPARE(help->TopicsOf("HW/D"), QStringList({"Reading the results"}));
        help->ShowSearch("zzz");
        QVERIFY(help->MatchingKeywords().isEmpty());

        // Every topic the contents page lists can be shown.
        for (const char* page :
             {"start.html", "culvert.html", "boundary.html", "usersection.html", "results.html",
              "reading.html", "flowtypes.html", "headwater.html", "limits.html", "messages.html",
              "files.html", "inventories.html", "sizing.html", "crossings.html"}) {
            help->ShowPage(page);
            QCOMPARE(help->CurrentPage(), QString(page));
            // A page name alone could be current with nothing to show, so the text is checked too.
            QVERIFY(!help->findChild<QTextBrowser*>("HelpPage")->toPlainText().isEmpty());
        }

        // The crossings page quotes the messages a crossing can give as the
        // program words them.
        help->ShowPage("crossings.html");
        const QString crossings = help->findChild<QTextBrowser*>("HelpPage")->toPlainText();
        // The page's examples must use this same discharge and the figures 0.215 and 84.300, since
        // whole sentences are looked for. A reworded message therefore needs the same change in
        // crossings.html.
        const std::string second = msg::DischargeName(2, 12);
        for (const std::string& text :
             {std::string(msg::RuleBarrels), std::string(msg::RuleCrestPairs),
              std::string(msg::RuleCrestStations), std::string(msg::RuleRoadWidth),
              std::string(msg::RuleRoadCd), std::string(msg::RuleCrestAboveInvert),
              std::string(msg::FailRoadDrowned), msg::WarnRoadOvertopped(second, "0.215", "84.300"),
              msg::WarnRoadSubmerged(second), msg::WarnLowerBalance(second)}) {
            QVERIFY2(crossings.contains(QString::fromStdString(text)), text.c_str());
        }
    }
};

}  // namespace brookpass

// Supplies main() with a QApplication. The moc file is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(brookpass::ShellTest)
#include "ShellTest.moc"
