// The summary view: opened from the View menu and the toolbar, its grid and
// warnings, and Copy and Print acting on it.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "GuiTestSupport.h"
#include "app/CulvGeometry.h"
#include "app/PictureButton.h"
#include "app/SummaryView.h"
#include "app/TextGrid.h"
#include "hydraulics/InletCheck.h"
#include "model/Messages.h"
#include "output/Summary.h"
#include "support/TestProjects.h"

namespace brookpass {

// Checks the summary of a finished run against SummarizeRun and the text functions built on it,
// applied to the same project and results the window reads. A test starts a Program, calculates a
// project and opens the summary by button or menu, and then reads the grid, the warnings and the
// scripted clipboard and printer. Tests that press access keys use StartActive, since the keyboard
// focus needs an active window. Changes made in the view go into the project but leave the results
// as they are, so expected texts are worked out anew after a change. Going back to input mode
// closes the view and ends the use of its pointers.
class SummaryViewTest : public QObject {
    Q_OBJECT

  private slots:
    void showsTheGridAndTheWarningsOfTheRun() {
        Program program;
        program.Start();
        CalculateProject(program, testing::FallingHeadwaterPipe());
        MainWindow& main = *program.main;
        // The button is there only while there is a run to summarize; the last test finds it
        // hidden again in input mode.
        QVERIFY(!main.Button(ButtonSummary)->isHidden());
        main.ClickButton(ButtonSummary);
        SummaryView* view = main.SummaryOutput();
        QVERIFY(view != nullptr);
        QCOMPARE(program.state.view.SummaryOpen, true);
        QCOMPARE(program.state.view.ActiveView, ViewSummary);

        const std::vector<DischargeSummary> summary =
            SummarizeRun(program.state.project, program.state.results);
        const TextTable expected = SummaryGridTexts(summary);
        TextGrid* grid = view->Grid();
        // The grid's size is checked by itself, because the loops below run over the expected
        // table and would not notice extra rows or columns. Column 0 holds the row titles.
        QCOMPARE(grid->RowCount(), 15);
        QCOMPARE(grid->ColumnCount(), 3);
        for (int row = 0; row < expected.rows; ++row) {
            for (int col = 0; col < expected.cols; ++col) {
                QCOMPARE(grid->Text(row, col).toStdString(), expected.At(row, col));
            }
        }
        // Written out as literals: the comparison above takes its words from the same functions as
        // the view, so a change in them would pass unseen there.
        QCOMPARE(grid->Text(1, 1), QString("S2 Inlet Control"));
        QCOMPARE(grid->Text(2, 1), QString("inlet"));
        // Every cell fits its column.
        const QFontMetrics metrics(grid->font());
        // Measured with the grid's own font. The text has to be strictly narrower than its column,
        // which leaves at least one pixel free.
        for (int col = 0; col < grid->ColumnCount(); ++col) {
            for (int row = 0; row < grid->RowCount(); ++row) {
                QVERIFY(metrics.horizontalAdvance(grid->Text(row, col)) < grid->ColumnWidth(col));
            }
        }
        const std::vector<std::string> warnings = RunWarnings(summary);
        // Comes before the loop, which uses the list's count as the index into the expected
        // warnings.
        QCOMPARE(view->Warnings()->count(), int(warnings.size()));
        for (int i = 0; i < view->Warnings()->count(); ++i) {
            QCOMPARE(view->Warnings()->item(i)->text().toStdString(), warnings[i]);
        }
        // The project was chosen for this: its headwater falls at a larger discharge, which must
        // be said exactly once.
        QVERIFY(view->Warnings()
                    ->findItems("lower than at the smaller discharge of 3.8 cms", Qt::MatchContains)
                    .size() == 1);

        // The results table and the summary: the one shown last is in front.
        main.ShowView(ViewResultsTable);
        // The summary stays open behind the table, so the menu item below has to bring it forward
        // and not build a second one.
        QCOMPARE(program.state.view.ActiveView, ViewResultsTable);
        Trigger(&main, "mnuSummary");
        QCOMPARE(main.Workspace()->activeSubWindow()->widget(), view);

        main.resize(700, 500);
        // Lets the new size reach the workspace and the view before their sizes are read.
        QApplication::processEvents();
        QCOMPARE(view->size(), main.Workspace()->viewport()->size());
        // A view 700 pixels wide gives a grid of 630; the product is rounded, not cut off.
        QCOMPARE(grid->width(), int(std::lround(0.9 * view->width())));
    }

    void copyAndPrintActOnTheSummary() {
        Program program;
        program.Start();
        CalculateProject(program, testing::FallingHeadwaterPipe());
        MainWindow& main = *program.main;
        Trigger(&main, "mnuSummary");
        emit main.Button(ButtonPrint)->hovered();
        QCOMPARE(main.CapPanel()->text(), QString(msg::HintPrintSummary));

        main.ClickButton(ButtonCopy);
        const std::string text =
            SummaryClipboardText(SummarizeRun(program.state.project, program.state.results));
        QCOMPARE(program.platform.clipboardText.toStdString(), text);
        // The comparison above would still pass if the text function itself began to use line
        // feeds; this line would not.
        QVERIFY(!program.platform.clipboardText.contains('\n'));
        QCOMPARE(program.platform.clipboardHtml.toStdString(),
                 SummaryClipboardHtml(SummarizeRun(program.state.project, program.state.results)));

        main.ClickButton(ButtonPrint);
        // The grid and the warnings of this run fit on one page, so both titles are looked for on
        // it.
        QCOMPARE(program.platform.printed.size(), std::size_t{1});
        QVERIFY(program.platform.printed[0]->FindText(msg::SumPageTitle) != nullptr);
        QVERIFY(program.platform.printed[0]->FindText(msg::SumWarningsTitle) != nullptr);
        // The last call has to switch the busy state off, or it would outlast the printing.
        QCOMPARE(program.platform.busyCalls.back(), false);
    }

    // The list's access key reaches it as soon as the summary is shown,
    // pressed as the window system delivers it, although the Edit menu
    // marks the same letter.
    void altIReachesTheInletListBeforeAnyClick() {
        Program program;
        // Verified because a window system may decline to activate a window, and the key press
        // would then prove nothing.
        QVERIFY(program.StartActive());
        MainWindow& main = *program.main;
        CalculateProject(program, testing::FallingHeadwaterPipe());
        main.ClickButton(ButtonSummary);
        QComboBox* list = main.SummaryOutput()->InletConfigs();
        QVERIFY(list->isEnabled());
        // Sent to the window and not to a widget, so that Qt decides between the menu's and the
        // label's access key as it does for a real key press.
        QTest::keyClick(main.windowHandle(), Qt::Key_I, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), list);
        // The focus alone is not enough: the same press must not have opened the Edit menu or left
        // the menu bar active.
        QVERIFY(main.menuBar()->activeAction() == nullptr);
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    }

    // The allowable outlet velocity typed in the summary is the project's:
    // the warnings follow it at once, and each change is a step of Undo;
    // blank is none, and text that is no velocity is not taken.
    void theAllowableOutletVelocityBoxWarnsAboveIt() {
        Program program;
        QVERIFY(program.StartActive());
        MainWindow& main = *program.main;
        CalculateProject(program, testing::FallingHeadwaterPipe());
        main.ClickButton(ButtonSummary);
        SummaryView* view = main.SummaryOutput();
        QLineEdit* box = view->MaxOutletVelocity();
        // The accessor and the object name must lead to the same widget.
        QCOMPARE(box, Control<QLineEdit>(view, "MaxOutletVelocityBox"));
        // The box's label stands clear of the Warnings label's text.
        const QLabel* warningsLabel = Control<QLabel>(view, "WarningsLabel");
        // Measured to the end of the text and not of the label, which may be wider than what it
        // shows.
        QVERIFY(Control<QLabel>(view, "MaxOutletVelocityLabel")->x() >
                warningsLabel->x() +
                    warningsLabel->fontMetrics().horizontalAdvance(warningsLabel->text()));
        QCOMPARE(box->text(), QString());
        QTest::keyClick(main.windowHandle(), Qt::Key_O, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), box);

        // The limits tried below are set around this value, so the test does not depend on the
        // figures of the run.
        double fastest = 0;
        for (const DischargeSummary& s :
             SummarizeRun(program.state.project, program.state.results)) {
            fastest = std::max(fastest, s.outletVelocity);
        }
        // Counts afresh at each call, as the list changes with the limit.
        const auto scourWarnings = [&] {
            return view->Warnings()->findItems("scour protection", Qt::MatchContains).size();
        };
        QCOMPARE(scourWarnings(), 0);
        // Rounding to two decimals moves the value by at most 0.005, so it stays below the fastest
        // velocity: 3.456 would give 3.446 and then 3.45.
        const QString below = QString::number(fastest - 0.01, 'f', 2);
        box->setText(below);
        // setText does not emit editingFinished, so the end of typing is signalled by hand; that
        // is when the view takes the value.
        emit box->editingFinished();
        QCOMPARE(program.state.project.MaxOutletVelocity, std::optional<double>(below.toDouble()));
        QVERIFY(scourWarnings() >= 1);

        // No velocity: the box shows the project's again.
        for (const char* text : {"fast", "0", "-1"}) {
            // A word, zero and a negative number are the three ways not to be a velocity. The
            // project keeps its earlier limit.
            box->setText(text);
            emit box->editingFinished();
            QCOMPARE(box->text(), below);
            QCOMPARE(program.state.project.MaxOutletVelocity,
                     std::optional<double>(below.toDouble()));
        }
        // At the fastest outlet velocity nothing is said, nor with none.
        box->setText(QString::number(fastest, 'g', 17));
        emit box->editingFinished();
        QCOMPARE(scourWarnings(), 0);
        box->setText("");
        emit box->editingFinished();
        // An empty optional stands for no limit; zero would have been refused.
        QCOMPARE(program.state.project.MaxOutletVelocity, std::optional<double>());
        QCOMPARE(scourWarnings(), 0);

        // Each change is a step of Undo, back in input mode.
        Trigger(&main, "mnuBackToInput");
        Trigger(&main, "mnuUndo");
        // The changes taken were the lower limit, the fastest velocity and none. The first Undo
        // takes back the blank, the second the fastest velocity, which leaves the lower limit.
        QCOMPARE(program.state.project.MaxOutletVelocity, std::optional<double>(fastest));
        Trigger(&main, "mnuUndo");
        QCOMPARE(program.state.project.MaxOutletVelocity, std::optional<double>(below.toDouble()));
    }

    void theInletListOffersTheConfigurationsThatFitTheShape() {
        Program program;
        program.Start();
        CalculateProject(program, testing::FallingHeadwaterPipe());
        MainWindow& main = *program.main;
        main.ClickButton(ButtonSummary);
        QComboBox* list = main.SummaryOutput()->InletConfigs();
        QCOMPARE(list, Control<QComboBox>(main.SummaryOutput(), "InletConfigList"));
        // Builds the expected list from the catalogue: the entry for none first, then the
        // configurations of this shape in catalogue order. It reads the list variable when called,
        // so it also serves after that is set to a new view's list.
        const auto expectFits = [&](Int16 shape) {
            QStringList words{msg::InletConfigNone};
            for (const InletConfig& config : InletCatalogue()) {
                if (config.shapeCode == shape) {
                    // The length is passed along with the data, so the words need no terminating
                    // zero.
                    words << QString::fromUtf8(config.words.data(), config.words.size());
                }
            }
            QCOMPARE(list->count(), int(words.size()));
            for (int i = 0; i < list->count(); ++i) {
                QCOMPARE(list->itemText(i), words[i]);
            }
            QCOMPARE(list->currentIndex(), 0);
        };
        expectFits(ShapeRound);
        // The entry for none and eight configurations for a round pipe.
        QCOMPARE(list->count(), 9);
        QVERIFY(list->isEnabled());

        // Another shape on the next run: the list follows it.
        Trigger(&main, "mnuBackToInput");
        CalculateProject(program, testing::BoxProject());
        main.ClickButton(ButtonSummary);
        // Fetched again, because going back to input mode closed the first summary and its list
        // with it.
        list = main.SummaryOutput()->InletConfigs();
        expectFits(ShapeBox);
        // The entry for none and eighteen configurations for a box.
        QCOMPARE(list->count(), 19);

        // A configuration the project holds is the one shown; a User Defined
        // barrel fits none.
        program.state.project.InletConfig = "box-wingwall-0";
        // The project was changed behind the view's back, so the list has to be filled again by
        // hand.
        main.SummaryOutput()->FillInletConfigs();
        // The project holds the configuration's identifier, which the list keeps as the entry's
        // data; the text shown is its wording.
        QCOMPARE(list->currentData().toString(), QString("box-wingwall-0"));
        program.state.project.ShapeCode = ShapeUser;
        main.SummaryOutput()->FillInletConfigs();
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->currentText(), QString(msg::InletConfigNone));
        // With nothing but none to choose, the list is switched off.
        QVERIFY(!list->isEnabled());
    }

    void choosingAConfigurationUpdatesTheSummaryAtOnceAndNoneRestoresIt() {
        Program program;
        program.Start();
        CalculateProject(program, testing::FallingHeadwaterPipe());
        MainWindow& main = *program.main;
        main.ClickButton(ButtonSummary);
        SummaryView* view = main.SummaryOutput();
        // Gathers the grid, the warnings and the copied text into one list, so that two states of
        // the view can be compared whole. It presses Copy, so the clipboard is overwritten by each
        // call.
        const auto shown = [&] {
            QStringList texts;
            for (int row = 0; row < view->Grid()->RowCount(); ++row) {
                for (int col = 0; col < view->Grid()->ColumnCount(); ++col) {
                    texts << view->Grid()->Text(row, col);
                }
            }
            for (int i = 0; i < view->Warnings()->count(); ++i) {
                texts << view->Warnings()->item(i)->text();
            }
            main.ClickButton(ButtonCopy);
            texts << program.platform.clipboardText;
            return texts;
        };
        const QStringList before = shown();
        // A copy, to show later that choosing a configuration did not touch the run.
        const RunResults results = program.state.results;

        // 3.8 cms through the 1.2 m square-edged concrete pipe is submerged:
        // intensity 1.811 x 3.8 / (1.13097 x 1.2^0.5) = 5.5547, HW/D =
        // 0.0398 x 5.5547^2 + 0.67 - 0.5 x 0.01 = 1.89304, HW = 102.572 m.
        QComboBox* list = view->InletConfigs();
        const int square = list->findData("round-concrete-square-headwall");
        // Entry 0 is none, and findData gives -1 where nothing is found; both are ruled out.
        QVERIFY(square > 0);
        Choose(list, square);
        QCOMPARE(program.state.project.InletConfig, std::string("round-concrete-square-headwall"));
        // The 15 rows of the plain summary and two for the inlet check.
        QCOMPARE(view->Grid()->RowCount(), 17);
        QCOMPARE(view->Grid()->Text(11, 0), QString("Inlet Check HW El. (m)"));
        // The depth is 1.89304 x 1.2 = 2.27165 m, measured from an inlet invert at 100.300 m.
        QCOMPARE(view->Grid()->Text(11, 1), QString("102.572"));
        const std::vector<DischargeSummary> summary =
            SummarizeRun(program.state.project, program.state.results);
        // Taken from the summary worked out after the choice, since that now includes the inlet
        // check.
        QCOMPARE(view->Grid()->Text(12, 1).toStdString(), SummaryGridTexts(summary).At(12, 1));
        const std::vector<std::string> warnings = RunWarnings(summary);
        QCOMPARE(view->Warnings()->count(), int(warnings.size()));
        QVERIFY(!view->Warnings()
                     ->findItems("the governing headwater, 102.572 m by the inlet check",
                                 Qt::MatchContains)
                     .isEmpty());
        // The run's results stand: no new calculation.
        QVERIFY(program.state.results == results);
        QCOMPARE(program.state.view.OutputMode, true);

        main.ClickButton(ButtonCopy);
        QVERIFY(program.platform.clipboardText.contains("Inlet Check HW El. (m)\t102.572\t"));
        // The grid's page; its warnings may go on to a further one.
        const std::size_t firstPage = program.platform.printed.size();
        main.ClickButton(ButtonPrint);
        QVERIFY(program.platform.printed.size() > firstPage);
        const auto& gridPage = *program.platform.printed[firstPage];
        QVERIFY(gridPage.FindText("Inlet Check HW El. (m)") != nullptr);
        QVERIFY(gridPage.FindText("102.572") != nullptr);

        // Back to none. The whole view must then read as before, with no rows, warnings or copied
        // text left over from the check.
        Choose(list, 0);
        QCOMPARE(program.state.project.InletConfig, std::string());
        QCOMPARE(shown(), before);
        const std::size_t againPage = program.platform.printed.size();
        main.ClickButton(ButtonPrint);
        QVERIFY(program.platform.printed[againPage]->FindText("Inlet Check HW El. (m)") == nullptr);
    }

    void backToInputClosesTheSummary() {
        Program program;
        program.Start();
        CalculateProject(program, testing::FallingHeadwaterPipe());
        MainWindow& main = *program.main;
        main.ClickButton(ButtonSummary);
        Trigger(&main, "mnuBackToInput");
        QApplication::processEvents();
        QCOMPARE(main.SummaryOutput(), nullptr);
        // The view and the flag in the state have to go together, as the rest of the program may
        // ask either.
        QCOMPARE(program.state.view.SummaryOpen, false);
        QVERIFY(main.Button(ButtonSummary)->isHidden());
        // Without a run there are no output views, so the menu that opens them is disabled along
        // with the button.
        QVERIFY(!main.findChild<QMenu*>("mnuView")->isEnabled());
    }
};

}  // namespace brookpass

// Supplies main() and the QApplication that the widgets in these tests need.
QTEST_MAIN(brookpass::SummaryViewTest)
#include "SummaryViewTest.moc"
