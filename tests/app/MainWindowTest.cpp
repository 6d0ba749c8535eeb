// The main window: start-up, the two modes, the toolbar hints, Back To
// Input, resizing and the quit question on both paths.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTemporaryDir>

#include "GuiTestSupport.h"
#include "app/CulvGeometry.h"
#include "app/HelpViewer.h"
#include "app/PictureButton.h"
#include "app/PlotViews.h"
#include "app/ResTab.h"
#include "app/SummaryView.h"
#include "app/TextGrid.h"
#include "model/Messages.h"

namespace brookpass {

namespace {

// A box culvert whose tailwater stands above the soffit, so every discharge
// runs full; two discharges on a specified tailwater.
void EnterRunnableProject(Program& program) {
    // Both tailwaters must stay above the box's top edge, 100.05 + 0.9 = 100.95 m at the inlet and
    // 100.9 m at the outlet. The pairs fill entries 1 and 2 in the order given, so NumQ ends at 2.
    // Needs a started program in input mode, since the rest is typed into the culvert form.
    EnterSpecifiedBoxCulvert(program, {{2, 101.5}, {1, 101.3}});
}

QList<QMdiSubWindow*> ChildWindows(MainWindow& main) {
    return main.Workspace()->subWindowList();
}

// isHidden tells whether the button itself was hidden. isVisible would also be false whenever a
// parent window is not shown, which would blur the check.
bool Visible(MainWindow& main, int button) {
    return !main.Button(button)->isHidden();
}

}  // namespace

// Each test builds its own Program, so no answers, settings or view state pass from one to the
// next. Its members are destroyed in reverse order, which takes the window down before the
// platform and state it was given. A failed check in a helper such as Click returns from that
// helper only; the test itself goes on to its next line.
class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls this once before the first test, so the substitutes are in place before a
    // window is built and measured.
    void initTestCase() { InstallFontSubstitutes(); }

    void startsInInputModeWithTheCulvertForm() {
        Program program;
        program.Start();
        MainWindow& main = *program.main;
        QCOMPARE(main.windowTitle(), QString("Brookpass - Untitled"));
        QCOMPARE(main.objectName(), QString("Main"));
        QVERIFY(main.CulvertForm() != nullptr);
        QCOMPARE(ChildWindows(main).size(), 1);
        QCOMPARE(program.state.view.OutputMode, false);
        QCOMPARE(program.state.project.ShapeName, std::string("Round"));
        QVERIFY(Enabled(&main, "mnuNew"));
        QVERIFY(Enabled(&main, "mnuCalculate"));
        QVERIFY(!Enabled(&main, "mnuBackToInput"));
        // The View menu is disabled as a whole, while File stays open because its entries are
        // switched one by one.
        QVERIFY(!main.findChild<QMenu*>("mnuView")->isEnabled());
        QVERIFY(main.findChild<QMenu*>("mnuFile")->isEnabled());
        for (int button : {ButtonNew, ButtonOpen, ButtonSave, ButtonCalcBack}) {
            QVERIFY2(Visible(main, button), qPrintable(QString::number(button)));
        }
        for (int button : {ButtonResults, ButtonProfile, ButtonRating, ButtonCopy, ButtonPrint,
                           ButtonSummary, ButtonCurve, ButtonCalcPicture, ButtonEditPicture}) {
            QVERIFY2(!Visible(main, button), qPrintable(QString::number(button)));
        }
        // ButtonCalcBack changes its picture with the mode: here it matches ButtonCalcPicture, in
        // output mode ButtonEditPicture. The pixmaps are turned into images because QImage
        // compares by content.
        QCOMPARE(main.Button(ButtonCalcBack)->CurrentPicture().toImage(),
                 main.Button(ButtonCalcPicture)->CurrentPicture().toImage());
        QCOMPARE(main.CapPanel()->text(), QString());
    }

    // Below 8900 twips of screen height the window and its frame cover the
    // screen, otherwise they take 80 % with a tenth free on each side. At 144 dots
    // per inch a pixel is 10 twips.
    void sizesItselfFromTheScreen_data() {
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<QRect>("expected");
        // 890 pixels of 10 twips are exactly 8900, which is not below the limit: 80 % of 1000 by
        // 890 gives 800 by 712, placed at 100 and 89. One pixel less gives 8890 and the full
        // screen, so the two rows sit on either side of the limit.
        QTest::newRow("8900 twips") << 890 << QRect(100, 89, 800, 712);
        QTest::newRow("8890 twips") << 889 << QRect(0, 0, 1000, 889);
    }
    void sizesItselfFromTheScreen() {
        QFETCH(int, screenHeight);
        QFETCH(QRect, expected);
        Program program;
        // The resolution and screen have to be set before Start, which builds and loads the window
        // from them.
        program.platform.dpi = 144;
        program.platform.screen = QSize(1000, screenHeight);
        program.Start();
        // The frame is part of the expected size, so frameGeometry is compared and not geometry,
        // which leaves the title bar and borders out.
        QCOMPARE(program.main->frameGeometry(), expected);
    }

    void calculateSwitchesToOutputModeAndBackToInputReturns() {
        Program program;
        program.Start();
        EnterRunnableProject(program);
        MainWindow& main = *program.main;
        Trigger(&main, "mnuCalculate");
        // If the run is refused, the text of the first stop box becomes the failure message. The
        // inner test for empty keeps stops[0] from being read when there is none, as the message
        // may be evaluated even if the check holds.
        QVERIFY2(program.platform.stops.empty(),
                 program.platform.stops.empty() ? "" : qPrintable(program.platform.stops[0].text));
        QCOMPARE(program.state.view.OutputMode, true);
        QCOMPARE(program.state.view.ResTabOpen, true);
        QCOMPARE(program.state.view.ActiveView, ViewResultsTable);
        // The form is null in output mode and the results view is null in input mode. Code that
        // crosses a switch has to ask for them again instead of keeping the pointer.
        QVERIFY(main.CulvertForm() == nullptr);
        QVERIFY(main.ResultsView() != nullptr);
        // The File menu keeps Exit, Print and the exports; its own commands
        // wait for input mode.
        for (const char* item : {"mnuNew", "mnuOpen", "mnuSave", "mnuSaveAs", "SavedFiles0"}) {
            // These entries must really be disabled and not just ignored: QAction::trigger does
            // nothing on a disabled action, so Trigger on one of them would pass silently.
            QVERIFY2(!Enabled(&main, item), item);
        }
        for (const char* item :
             {"mnuExportPdf", "mnuExportCsv", "mnuPrint", "mnuExit", "mnuCopy"}) {
            QVERIFY2(Enabled(&main, item), item);
        }
        QVERIFY(!Enabled(&main, "mnuCalculate"));
        QVERIFY(Enabled(&main, "mnuBackToInput"));
        QVERIFY(main.findChild<QMenu*>("mnuView")->isEnabled());
        for (int button : {ButtonNew, ButtonOpen, ButtonSave}) {
            QVERIFY(!Visible(main, button));
        }
        // ButtonCalcBack is the one button shown in both modes; the others here were hidden at
        // start-up.
        for (int button : {ButtonCalcBack, ButtonResults, ButtonProfile, ButtonRating, ButtonCopy,
                           ButtonPrint, ButtonSummary, ButtonCurve}) {
            QVERIFY(Visible(main, button));
        }
        QCOMPARE(main.Button(ButtonCalcBack)->CurrentPicture().toImage(),
                 main.Button(ButtonEditPicture)->CurrentPicture().toImage());
        // The busy pointer was shown for the run and taken away again.
        QVERIFY(!program.platform.busyCalls.empty());
        // SetBusy records each call and keeps the last value, so a non-empty list together with
        // false means that the pointer went on and that the last call took it off.
        QVERIFY(!program.platform.isBusy);

        // Button 5 now returns to input rather than calculating again.
        emit main.Button(ButtonCalcBack)->clicked();
        QCOMPARE(program.state.view.OutputMode, false);
        QCOMPARE(program.state.view.ResTabOpen, false);
        QCOMPARE(program.state.view.ActiveView, ViewNone);
        // The form comes back filled from the project and not with the typed characters: the
        // length entered as 20 returns as the number written out, with a leading blank.
        QVERIFY(main.CulvertForm() != nullptr);
        QVERIFY(main.ResultsView() == nullptr);
        QCOMPARE(ChildWindows(main).size(), 1);
        QVERIFY(Enabled(&main, "mnuCalculate"));
        // The form shows the project as it was read.
        QCOMPARE(Control<QLineEdit>(main.CulvertForm(), "Textlength")->text(), QString(" 20"));
    }

    void toolbarHintsFollowTheMouse() {
        Program program;
        program.Start();
        MainWindow& main = *program.main;
        const struct {
            int button;
            const char* hint;
        } hints[] = {{ButtonNew, msg::HintNew},
                     {ButtonOpen, msg::HintOpen},
                     {ButtonSave, msg::HintSave},
                     {ButtonCalcBack, msg::HintRun}};
        for (const auto& row : hints) {
            QTest::mouseMove(main.Button(row.button));
            QCOMPARE(main.CapPanel()->text(), QString(row.hint));
        }
        // The bare strip between the buttons clears the panel.
        QWidget* strip = main.findChild<QWidget*>("Toolbar");
        // The point lies 5 pixels from the right edge at mid height, clear of the four buttons
        // that input mode shows.
        QTest::mouseMove(strip, QPoint(strip->width() - 5, strip->height() / 2));
        QCOMPARE(main.CapPanel()->text(), QString());

        EnterRunnableProject(program);
        // The results come up without the hint of the form box last pointed at.
        QTest::mouseMove(Control(main.CulvertForm(), "Textlength"));
        // The panel must hold a hint at this point, otherwise the empty text after Calculate would
        // prove nothing.
        QCOMPARE(main.CapPanel()->text(), QString(msg::HintLength));
        Trigger(&main, "mnuCalculate");
        QCOMPARE(main.CapPanel()->text(), QString());
        const struct {
            int button;
            const char* hint;
        } outputHints[] = {
            {ButtonResults, msg::HintResultsTable}, {ButtonProfile, msg::HintProfilePlot},
            {ButtonRating, msg::HintRatingCurve},   {ButtonCopy, msg::HintCopy},
            {ButtonPrint, msg::HintPrintTable},     {ButtonCalcBack, msg::HintRun},
            {ButtonSummary, msg::HintSummary},      {ButtonCurve, msg::HintPerformanceCurve}};
        // ButtonCalcBack keeps the run hint even though a click on it now goes back to input.
        // Print gives the table hint because Calculate left the results table as the active view.
        for (const auto& row : outputHints) {
            QTest::mouseMove(main.Button(row.button));
            QCOMPARE(main.CapPanel()->text(), QString(row.hint));
        }
        // The print hint names what Print acts on; with no view chosen it
        // leaves the panel as it was.
        program.state.view.ActiveView = ViewProfilePlot;
        // The signal is emitted by hand because only ActiveView has changed: no plot is open and
        // the pointer has not moved. This runs the hint code alone.
        emit main.Button(ButtonPrint)->hovered();
        QCOMPARE(main.CapPanel()->text(), QString(msg::HintPrintProfiles));
        program.state.view.ActiveView = ViewRatingCurve;
        emit main.Button(ButtonPrint)->hovered();
        QCOMPARE(main.CapPanel()->text(), QString(msg::HintPrintRating));
        program.state.view.ActiveView = ViewNone;
        emit main.Button(ButtonPrint)->hovered();
        QCOMPARE(main.CapPanel()->text(), QString(msg::HintPrintRating));
    }

    void pressingAButtonDrawsABorderUntilReleased() {
        Program program;
        program.Start();
        PictureButton* button = program.main->Button(ButtonNew);
        // The spy counts over the whole press and release, so the pair has to yield exactly one
        // click.
        QSignalSpy clicks(button, &PictureButton::clicked);
        QTest::mousePress(button, Qt::LeftButton);
        QVERIFY(button->IsPressed());
        QTest::mouseRelease(button, Qt::LeftButton);
        QVERIFY(!button->IsPressed());
        QCOMPARE(clicks.count(), 1);
    }

    void ratingButtonNeedsTwoDischargesButTheMenuDoesNot() {
        Program program;
        program.Start();
        EnterRunnableProject(program);
        // This has to follow EnterRunnableProject, which sets NumQ to 2. The second discharge
        // stays in the array but lies outside the count.
        program.state.project.NumQ = 1;
        MainWindow& main = *program.main;
        Trigger(&main, "mnuCalculate");
        QCOMPARE(program.state.view.OutputMode, true);
        emit main.Button(ButtonRating)->clicked();
        QCOMPARE(program.state.view.RatPlotOpen, false);
        // No plot view may exist at all, so the click was dropped before anything was created and
        // not merely left unmarked in the state.
        QCOMPARE(main.findChild<RatPlotView*>(), nullptr);
        Trigger(&main, "mnuRatingCurve");
        QCOMPARE(program.state.view.RatPlotOpen, true);
        QVERIFY(main.findChild<RatPlotView*>() != nullptr);
        // The menu command has just brought up the rating plot. Setting the active view back to
        // the table makes the last check depend on the button's click and not on what the menu
        // left behind.
        program.state.view.ActiveView = ViewResultsTable;
        program.state.project.NumQ = 2;
        emit main.Button(ButtonRating)->clicked();
        QCOMPARE(program.state.view.ActiveView, ViewRatingCurve);
    }

    void resizingReplacesTheTablesAndKeepsTheirTexts() {
        Program program;
        program.Start();
        EnterRunnableProject(program);
        MainWindow& main = *program.main;
        Trigger(&main, "mnuCalculate");
        ResTabView* view = main.ResultsView();
        QVERIFY(view != nullptr);
        // Taken before the resize, so that a table rebuilt empty or refilled differently would
        // show up in the last comparison.
        const QString before = view->ResGrid()->Text(1, 1);
        main.resize(700, 500);
        QApplication::processEvents();
        // The expected places are worked out from the real client area, which is smaller than 700
        // by 500 because the menu and toolbar take their share.
        const QSize client = main.Workspace()->viewport()->size();
        QCOMPARE(view->size(), client);
        // Shares of the client area: for 600 by 400 the grid would be at 30, 32 and 540 by 160 in
        // size, ending at 192. The second grid would start at 224, and the gap between them is
        // left for its label.
        QCOMPARE(view->ResGrid()->geometry(),
                 QRect(qRound(0.05 * client.width()), qRound(0.08 * client.height()),
                       qRound(0.9 * client.width()), qRound(0.4 * client.height())));
        QCOMPARE(view->ProfGrid()->y(), qRound(0.56 * client.height()));
        QCOMPARE(view->ResGrid()->Text(1, 1), before);
    }

    void exitAsksAndNoKeepsTheProgram() {
        Program program;
        program.Start();
        MainWindow& main = *program.main;
        QSignalSpy ended(&main, &MainWindow::programEnded);
        Trigger(&main, "mnuExit");
        // Nothing has been typed, so Exit goes straight to the quit question. The scripted answer
        // is false until a test changes it, which is the No of this first round.
        QCOMPARE(program.platform.questions.size(), std::size_t{1});
        QCOMPARE(program.platform.questions[0].title, QString("Quit Brookpass"));
        QCOMPARE(program.platform.questions[0].text, QString("Do You Want to Quit Brookpass ?"));
        QCOMPARE(ended.count(), 0);
        QVERIFY(main.CulvertForm() != nullptr);

        program.platform.answer = true;
        // The help is opened first to show that ending the program closes that window as well.
        main.Help()->ShowContents();
        Trigger(&main, "mnuExit");
        QCOMPARE(ended.count(), 1);
        QVERIFY(!main.Help()->isVisible());
        // Ending the program closes the window without a second question.
        QVERIFY(main.close());
        // One question for each of the two Exit commands; the close in between the checks adds
        // none.
        QCOMPARE(program.platform.questions.size(), std::size_t{2});
    }

    // Closing the window in output mode closes the views, asks, and on No
    // returns to input mode with the culvert form as the only child.
    void closingInOutputModeAndAnsweringNoReturnsToInput() {
        Program program;
        program.Start();
        EnterRunnableProject(program);
        MainWindow& main = *program.main;
        // Saved, so that the quit question is the one asked.
        QTemporaryDir folder;
        // One answer is queued for one file dialog. Saving has to come before Calculate, because
        // Save As is disabled in output mode and triggering it there would do nothing.
        program.platform.fileAnswers = {folder.filePath("saved.bpf")};
        Trigger(&main, "mnuSaveAs");
        Trigger(&main, "mnuCalculate");
        QCOMPARE(program.state.view.OutputMode, true);
        QSignalSpy ended(&main, &MainWindow::programEnded);
        // close returns false when the window refuses the close event, which is how No reaches the
        // caller.
        QVERIFY(!main.close());
        QCOMPARE(program.platform.questions.size(), std::size_t{1});
        QCOMPARE(ended.count(), 0);
        QCOMPARE(program.state.view.OutputMode, false);
        QCOMPARE(program.state.view.ActiveView, ViewNone);
        QCOMPARE(program.state.view.ResTabOpen, false);
        QVERIFY(main.CulvertForm() != nullptr);
        QVERIFY(main.ResultsView() == nullptr);
        QCOMPARE(ChildWindows(main).size(), 1);
        QVERIFY(Enabled(&main, "mnuCalculate"));

        program.platform.answer = true;
        QVERIFY(main.close());
        QCOMPARE(ended.count(), 1);
        // Going to output mode and back must not mark the saved project as changed, or one of the
        // two closes would have asked to save.
        QVERIFY(program.platform.saveQuestions.empty());
    }

    // What was typed since the last Calculate, Save or Open is not in the
    // project yet: Cancel to the close box's question keeps it, as Cancel to
    // File > Exit's does.
    void closingInInputModeAndCancellingKeepsWhatWasTyped() {
        Program program;
        program.Start();
        MainWindow& main = *program.main;
        TypeBoxCulvert(main.CulvertForm(), "35");
        Type(main.CulvertForm(), "TextDesc", "Mill Lane");
        // Cancel is the platform's default answer too; it is set here because the test rests on
        // it.
        program.platform.saveAnswer = SaveChangesAnswer::Cancel;
        QVERIFY(!main.close());
        QCOMPARE(program.platform.saveQuestions.size(), std::size_t{1});
        QCOMPARE(program.platform.saveQuestions[0].text, QString("Save changes to Untitled?"));
        // With unsaved input the save question takes the place of the quit question, so only one
        // box is shown.
        QVERIFY(program.platform.questions.empty());
        QVERIFY(main.CulvertForm() != nullptr);
        QCOMPARE(ChildWindows(main).size(), 1);
        QCOMPARE(program.state.view.OutputMode, false);
        // The text must still be 35 without a leading blank. A form refilled from the project
        // would show its numbers with one, as the length does after Back To Input.
        QCOMPARE(Control<QLineEdit>(main.CulvertForm(), "Textlength")->text(), QString("35"));
        QCOMPARE(Control<QLineEdit>(main.CulvertForm(), "TextDesc")->text(), QString("Mill Lane"));
        QVERIFY(Control<QRadioButton>(main.CulvertForm(), "Shape3")->isChecked());
    }

    // A double click on the calculate button calculates; its second click
    // does not go straight back to input.
    void doubleClickOnTheCalculateButtonCalculatesOnce() {
        Program program;
        program.Start();
        EnterRunnableProject(program);
        MainWindow& main = *program.main;
        PictureButton* button = main.Button(ButtonCalcBack);
        // Two full press and release pairs with no wait between them. The same pointer is used on
        // both sides of a mode switch, so the button has to outlive the switch.
        const auto doubleClick = [button] {
            QTest::mouseClick(button, Qt::LeftButton);
            QTest::mouseClick(button, Qt::LeftButton);
        };
        doubleClick();
        // The first click calculates. Had the second one counted, it would have gone back to input
        // and OutputMode would be false here.
        QCOMPARE(program.state.view.OutputMode, true);
        QVERIFY(main.ResultsView() != nullptr);
        // Once the interval has passed, a double click goes back to input
        // and stays there.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        // The wait ran 50 ms past the double click interval, so the first click of this pair
        // counts again and returns to input. The second is dropped, otherwise it would calculate
        // anew and OutputMode would be true.
        doubleClick();
        QCOMPARE(program.state.view.OutputMode, false);
        QVERIFY(main.CulvertForm() != nullptr);
    }

    // A window at its smallest is lower than the culvert form: the form
    // opens with its title bar in view, the workspace scrolls to the rest,
    // and the form stays whole once the window grows.
    void theFormStaysInsideTheClientArea() {
        Program program;
        program.Start();
        MainWindow& main = *program.main;
        main.resize(main.minimumSize());
        QApplication::processEvents();
        // The form is opened again because its place is chosen on opening; the one from Start was
        // placed for the larger window.
        main.ReopenCulvertForm();
        QApplication::processEvents();
        // value(0) gives null for an empty list, where indexing would not be allowed, so the next
        // check can report it.
        QMdiSubWindow* window = ChildWindows(main).value(0);
        QVERIFY(window != nullptr);
        // This is the premise of the test: were the form to fit, the scroll bar checks below would
        // say nothing.
        QVERIFY(window->height() > main.Workspace()->height());
        QCOMPARE(window->y(), 0);
        QVERIFY(window->x() >= 0);
        // QRect::right is the last column inside the rectangle, x + width - 1, so less than the
        // width means fully inside.
        QVERIFY(window->geometry().right() < main.Workspace()->viewport()->width());
        QVERIFY(main.Workspace()->verticalScrollBar()->isVisible());
        QVERIFY(main.Workspace()->verticalScrollBar()->maximum() > 0);
        main.resize(1000, 800);
        QApplication::processEvents();
        const QRect client(QPoint(0, 0), main.Workspace()->viewport()->size());
        // The form is not opened again after the window grows, so this covers the resize alone.
        QVERIFY(client.contains(window->geometry()));
    }

    // At its smallest the window still holds the toolbar's buttons, and the
    // results labels stand clear of the grids below them.
    void theSmallestWindowKeepsItsControlsApart() {
        Program program;
        program.Start();
        EnterRunnableProject(program);
        MainWindow& main = *program.main;
        Trigger(&main, "mnuCalculate");
        main.resize(100, 100);
        QApplication::processEvents();
        // The 100 by 100 asked for is below the minimum, and Qt holds the window at its minimum
        // size.
        QCOMPARE(main.size(), main.minimumSize());
        auto* toolbar = main.findChild<QFrame*>("Toolbar");
        for (int button : {ButtonCalcBack, ButtonResults, ButtonProfile, ButtonRating, ButtonCopy,
                           ButtonPrint, ButtonSummary, ButtonCurve}) {
            // A button's geometry is given in its parent's coordinates, so this comparison holds
            // only while the buttons are direct children of the toolbar.
            QVERIFY2(toolbar->contentsRect().contains(main.Button(button)->geometry()),
                     qPrintable(QString("button %1").arg(button)));
        }
        ResTabView* view = main.ResultsView();
        const auto* resLabel = view->findChild<QLabel*>("ResLabel");
        const auto* profLabel = view->findChild<QLabel*>("ProfLabel");
        // bottom is the last row inside, so a strict comparison means no shared row. The three
        // checks fix the order from top to bottom: label, results grid, label, profile grid.
        QVERIFY(resLabel->geometry().bottom() < view->ResGrid()->y());
        QVERIFY(profLabel->geometry().bottom() < view->ProfGrid()->y());
        QVERIFY(view->ResGrid()->geometry().bottom() < profLabel->y());
        QCOMPARE(view->size(), main.Workspace()->viewport()->size());

        // The summary's inlet list keeps room for its entries beside the
        // labels.
        Trigger(&main, "mnuSummary");
        QApplication::processEvents();
        SummaryView* summary = main.SummaryOutput();
        QComboBox* list = summary->InletConfigs();
        QVERIFY(list->width() >= list->minimumSizeHint().width());
        QVERIFY(list->geometry().right() < summary->width());
        const QLabel* inletLabelControl = summary->findChild<QLabel*>("InletConfigLabel");
        const QRect inletLabel = inletLabelControl->geometry();
        // sizeHint is the width the label needs for its text; anything narrower would cut it off.
        QVERIFY(inletLabel.width() >= inletLabelControl->sizeHint().width());
        QVERIFY(inletLabel.right() < list->x());
        QVERIFY(summary->findChild<QLabel*>("SummaryLabel")->geometry().right() < inletLabel.x());

        Trigger(&main, "mnuProfilePlot");
        QApplication::processEvents();
        auto* plot = main.findChild<ResPlotView*>();
        // The string is the label's object name, not its class.
        const QRect strip = plot->findChild<QLabel*>("QLabel")->geometry();
        QVERIFY(strip.right() < plot->width());
        QVERIFY(strip.bottom() < plot->Picture()->y());
    }

    // The standard keys stand in their menu entries and work while the
    // user types in the culvert form or reads the results.
    void standardKeysRunTheirCommands() {
        Program program;
        // Shortcuts work only in the active window, so a plain Start is not enough here.
        QVERIFY(program.StartActive());
        MainWindow& main = *program.main;
        const std::pair<const char*, QKeySequence> keys[] = {
            {"mnuNew", QKeySequence("Ctrl+N")},   {"mnuOpen", QKeySequence("Ctrl+O")},
            {"mnuSave", QKeySequence("Ctrl+S")},  {"mnuSaveAs", QKeySequence("Ctrl+Shift+S")},
            {"mnuPrint", QKeySequence("Ctrl+P")}, {"mnuCopy", QKeySequence("Ctrl+C")},
            {"mnuExit", QKeySequence("Ctrl+Q")},  {"mnuWindowHelp", QKeySequence("F1")}};
        for (const auto& [name, key] : keys) {
            QCOMPARE(main.findChild<QAction*>(name)->shortcut(), key);
        }

        QLineEdit* box = Control<QLineEdit>(main.CulvertForm(), "Textlength");
        box->setFocus();
        const auto press = [](QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
            QTest::keyClick(target, key, modifiers);
        };
        // Typing leaves unsaved input, which the Open key further down needs in order to ask about
        // saving.
        TypeBoxCulvert(main.CulvertForm());
        press(box, Qt::Key_S, Qt::ControlModifier);
        press(box, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        // An untitled project has no file to save to, so Save opens the dialog just as Save As
        // does. No file answers are queued, so both are cancelled and the project stays unsaved.
        QCOMPARE(program.platform.fileDialogs.size(), std::size_t{2});
        QCOMPARE(program.platform.fileDialogs[1].use, FileDialogUse::Save);
        press(box, Qt::Key_O, Qt::ControlModifier);
        // The default answer is Cancel, so the Open command stops at this question and shows no
        // file dialog.
        QCOMPARE(program.platform.saveQuestions.size(), std::size_t{1});
        program.platform.saveAnswer = SaveChangesAnswer::No;
        press(box, Qt::Key_O, Qt::ControlModifier);
        // With No the command goes on to its dialog, the third in all, which is cancelled as well.
        QCOMPARE(program.platform.fileDialogs.size(), std::size_t{3});
        QCOMPARE(program.platform.fileDialogs[2].use, FileDialogUse::Open);
        press(box, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(Control<QLineEdit>(main.CulvertForm(), "Textlength")->text(), QString());
        // The box is looked up again because New may have replaced the form it belonged to. The
        // new project has nothing to save, so Quit asks its own question, and the default No keeps
        // the program running.
        press(Control<QLineEdit>(main.CulvertForm(), "Textlength"), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(program.platform.questions.size(), std::size_t{1});

        EnterRunnableProject(program);
        Trigger(&main, "mnuCalculate");
        QWidget* grid = main.ResultsView();
        grid->setFocus();
        press(grid, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(program.platform.clipboardText.startsWith("Q = "));
        press(grid, Qt::Key_P, Qt::ControlModifier);
        // The platform keeps one recording for each page begun, so this project prints on two
        // pages.
        QCOMPARE(program.platform.printed.size(), std::size_t{2});
    }

    // F1 opens the help at the page of the window that has the focus, in a
    // modal dialog too. The key goes to the top-level window, as the window
    // system delivers it, and not to the focused widget.
    void f1OpensTheHelpOfTheFocusedWindow() {
        Program program;
        QVERIFY(program.StartActive());
        MainWindow& main = *program.main;
        const auto pressF1 = [](QWidget* focus) {
            focus->setFocus();
            // windowHandle is null until the window has been created natively, so the widget's
            // window must have been shown before.
            QTest::keyClick(focus->window()->windowHandle(), Qt::Key_F1);
        };
        pressF1(Control<QLineEdit>(main.CulvertForm(), "Textlength"));
        QVERIFY(main.Help()->isVisible());
        QCOMPARE(main.Help()->CurrentPage(), QString("culvert.html"));
        // The anchor is the object name of the box that had the focus.
        QCOMPARE(main.Help()->CurrentAnchor(), QString("Textlength"));

        // The page is only stored inside the dialog and compared after it has closed. A failing
        // QCOMPARE in the lambda would return from it before Cancel is clicked, and the modal
        // dialog would stay open.
        QString dialogPage;
        WithModal([&] { Click(main.CulvertForm(), "Command2"); },
                  [&](QWidget* dialog) {
                      pressF1(Control<QLineEdit>(dialog, "Textq0"));
                      dialogPage = main.Help()->CurrentPage();
                      // WithModal returns only when the dialog closes, so this click is needed for
                      // the test to go on.
                      Click(dialog, "Cancel");
                  });
        QCOMPARE(dialogPage, QString("boundary.html"));

        EnterRunnableProject(program);
        Trigger(&main, "mnuCalculate");
        pressF1(main.ResultsView());
        QCOMPARE(main.Help()->CurrentPage(), QString("results.html"));
        main.ClickButton(ButtonProfile);
        // The help is still open from the earlier presses, so each check from here on shows the
        // page changing with the focus.
        pressF1(main.findChild<ResPlotView*>());
        QCOMPARE(main.Help()->CurrentPage(), QString("output.html"));
        main.ClickButton(ButtonSummary);
        pressF1(main.SummaryOutput()->Grid());
        QCOMPARE(main.Help()->CurrentPage(), QString("reading.html"));
    }

    // Every toolbar button names its command in a tooltip; the two RES
    // buttons read differently, and Print names what it prints.
    void toolbarButtonsHaveTooltips() {
        Program program;
        program.Start();
        EnterRunnableProject(program);
        MainWindow& main = *program.main;
        Trigger(&main, "mnuCalculate");
        QStringList tips;
        // Print is left out because its tooltip follows the active view; it is checked on its own
        // at the end.
        for (int button : {ButtonCalcBack, ButtonResults, ButtonProfile, ButtonRating, ButtonCopy,
                           ButtonSummary, ButtonCurve}) {
            QVERIFY2(!main.Button(button)->toolTip().isEmpty(),
                     qPrintable(QString("button %1").arg(button)));
            tips << main.Button(button)->toolTip();
        }
        tips.removeDuplicates();
        // Seven tips were collected, so seven left after removing duplicates means no two buttons
        // read alike.
        QCOMPARE(tips.size(), 7);
        QCOMPARE(main.Button(ButtonResults)->toolTip(), QString(msg::HintResultsTable));
        main.ClickButton(ButtonProfile);
        // Pointing at Print refreshes its tooltip, here for the profile plot that the click before
        // made the active view.
        emit main.Button(ButtonPrint)->hovered();
        QCOMPARE(main.Button(ButtonPrint)->toolTip(), QString(msg::HintPrintProfiles));
    }

    void fileCaptionNamesTheOpenFile() {
        Program program;
        program.Start();
        // The name is set straight in the state, without opening a file, because the caption is
        // built from it alone. An empty name gives Untitled.
        program.state.document.CurFileName = "/home/eng/culverts/mill-lane.bpj";
        program.main->ShowFileCaption();
        QCOMPARE(program.main->windowTitle(),
                 QString("Brookpass - /home/eng/culverts/mill-lane.bpj"));
        program.state.document.CurFileName.clear();
        program.main->ShowFileCaption();
        QCOMPARE(program.main->windowTitle(), QString("Brookpass - Untitled"));
    }
};

}  // namespace brookpass

// Supplies main, which creates the QApplication the widgets need and runs the test slots in the
// order declared. The .moc file is included after it because the Q_OBJECT class is defined in a
// source file and its generated code needs the full definition.
QTEST_MAIN(brookpass::MainWindowTest)
#include "MainWindowTest.moc"
