// The summary view: opened from the View menu and the toolbar, its grid and
// warnings, and Copy and Print acting on it.
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "GuiTestSupport.h"
#include "app/CulvGeometry.h"
#include "app/PictureButton.h"
#include "app/SummaryView.h"
#include "app/TextGrid.h"
#include "model/Messages.h"
#include "output/Summary.h"
#include "support/TestProjects.h"

namespace brookpass {

class SummaryViewTest : public QObject {
    Q_OBJECT

  private slots:
    void showsTheGridAndTheWarningsOfTheRun() {
        Program program;
        program.Start();
        CalculateProject(program, testing::FallingHeadwaterPipe());
        MainWindow& main = *program.main;
        QVERIFY(!main.Button(ButtonSummary)->isHidden());
        main.ClickButton(ButtonSummary);
        SummaryView* view = main.SummaryOutput();
        QVERIFY(view != nullptr);
        QCOMPARE(program.state.view.SummaryOpen, Int16{1});
        QCOMPARE(program.state.view.ActiveView, Int16{ViewSummary});

        const std::vector<DischargeSummary> summary =
            SummarizeRun(program.state.project, program.state.results);
        const TextTable expected = SummaryGridTexts(summary);
        TextGrid* grid = view->Grid();
        QCOMPARE(grid->RowCount(), 9);
        QCOMPARE(grid->ColumnCount(), 3);
        for (int row = 0; row < expected.rows; ++row) {
            for (int col = 0; col < expected.cols; ++col) {
                QCOMPARE(grid->Text(row, col).toStdString(), expected.At(row, col));
            }
        }
        QCOMPARE(grid->Text(1, 1), QString("S2 Inlet Control"));
        QCOMPARE(grid->Text(2, 1), QString("inlet"));
        // Every cell fits its column.
        const QFontMetrics metrics(grid->font());
        for (int col = 0; col < grid->ColumnCount(); ++col) {
            for (int row = 0; row < grid->RowCount(); ++row) {
                QVERIFY(metrics.horizontalAdvance(grid->Text(row, col)) < grid->ColumnWidth(col));
            }
        }
        const std::vector<std::string> warnings = RunWarnings(summary);
        QCOMPARE(view->Warnings()->count(), int(warnings.size()));
        for (int i = 0; i < view->Warnings()->count(); ++i) {
            QCOMPARE(view->Warnings()->item(i)->text().toStdString(), warnings[i]);
        }
        QVERIFY(view->Warnings()
                    ->findItems("lower than at the smaller discharge of 3.8 cms", Qt::MatchContains)
                    .size() == 1);

        // The results table and the summary: the one shown last is in front.
        main.ShowResultsView();
        QCOMPARE(program.state.view.ActiveView, Int16{ViewResultsTable});
        Trigger(&main, "mnuSummary");
        QCOMPARE(main.Workspace()->activeSubWindow()->widget(), view);

        main.resize(700, 500);
        QApplication::processEvents();
        QCOMPARE(view->size(), main.Workspace()->viewport()->size());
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
        QVERIFY(!program.platform.clipboardText.contains('\n'));

        main.ClickButton(ButtonPrint);
        QCOMPARE(program.platform.printed.size(), std::size_t{1});
        QVERIFY(program.platform.printed[0]->FindText(msg::SumPageTitle) != nullptr);
        QVERIFY(program.platform.printed[0]->FindText(msg::SumWarningsTitle) != nullptr);
        QCOMPARE(program.platform.busyCalls.back(), false);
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
        QCOMPARE(program.state.view.SummaryOpen, Int16{0});
        QVERIFY(main.Button(ButtonSummary)->isHidden());
        QVERIFY(!main.findChild<QMenu*>("mnuView")->isEnabled());
    }
};

}  // namespace brookpass

QTEST_MAIN(brookpass::SummaryViewTest)
#include "SummaryViewTest.moc"
