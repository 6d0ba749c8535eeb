// The performance curve view: the curve of the run's project, the
// "Allowable HW" box and its capacity, Save as CSV, and Copy and Print.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "GuiTestSupport.h"
#include "app/CulvGeometry.h"
#include "app/CurvePlotView.h"
#include "app/PictureButton.h"
#include "app/PlotViews.h"
#include "app/SummaryView.h"
#include "model/Messages.h"
#include "support/TestProjects.h"

namespace brookpass {

// Runs the curve view inside a full main window, test by test: each one starts its own Program,
// calculates a sample project and opens the curve with the toolbar button or the menu. The tests
// then act on the view's controls and compare its label, picture and curve data with what the
// model functions return for the same project. File dialogs, error messages, printed pages and the
// clipboard go through program.platform, which takes queued answers and records what was asked of
// it. A project changed after the calculation must be changed before the curve is opened, since
// opening it starts the computation.
class CurvePlotViewTest : public QObject {
    Q_OBJECT

  private slots:
    void drawsTheCurveOfTheRun() {
        Program program;
        program.Start();
        CalculateProject(program, testing::FallingHeadwaterPipe());
        MainWindow& main = *program.main;
        main.ClickButton(ButtonCurve);
        CurvePlotView* view = main.CurveOutput();
        QVERIFY(view != nullptr);
        QCOMPARE(program.state.view.CurvePlotOpen, true);
        QCOMPARE(program.state.view.ActiveView, ViewPerformanceCurve);
        QCOMPARE(view->Curve().points.size(), std::size_t{CurvePoints});
        // The last point is expected at 1.25 * 3.9 = 4.875. QCOMPARE allows doubles a small
        // relative difference, so rounding in the last digits does not fail here.
        QCOMPARE(view->Curve().points.back().q, 1.25 * 3.9);
        QCOMPARE(view->Picture()->Image().size(), view->Picture()->size());
        QVERIFY(DrawnPixels(view->Picture()->Image()) > 1000);
        QVERIFY(view->CapacityLabel()->text().isEmpty());

        main.resize(700, 500);
        // The new sizes are read only after the pending resize and layout events have run.
        QApplication::processEvents();
        QCOMPARE(view->size(), main.Workspace()->viewport()->size());
        QCOMPARE(view->Picture()->Image().size(), view->Picture()->size());
    }

    // A crossing's curve is computed on the view's own thread: the view
    // shows its progress, stays in use, then the curve with the overtopping.
    void aCrossingsCurveIsComputedWhileTheViewStaysInUse() {
        Program program;
        program.Start();
        CalculateProject(program, testing::BoxProject());
        Project& project = program.state.project;
        project.Barrels = 2;
        project.Road.Overtopping = true;
        project.Road.TopWidth = 10;
        // The crest dips from 102.6 at both ends to 102.2 at station 40. The allowable level 102.4
        // used below lies halfway down each slope, so the road would be under water from station
        // 20 to station 60 and the ends stay dry.
        project.Road.Crest = {{0, 102.6}, {40, 102.2}, {80, 102.6}};
        MainWindow& main = *program.main;
        main.ClickButton(ButtonCurve);
        CurvePlotView* view = main.CurveOutput();
        QVERIFY(view != nullptr);
        // A fast machine may have finished the curve already, so the progress text is checked only
        // while the computation is still running.
        if (view->Computing()) {
            QVERIFY(view->CapacityLabel()->text().startsWith("Computing the curve: "));
            // Typed meanwhile, read when the curve is there.
            view->AllowableBox()->setText("102.4");
        }
        // The wait keeps the event loop turning while it polls, for up to 20 seconds. A wait that
        // blocked this thread would hold up the events through which the view learns that the
        // curve is ready.
        QTRY_VERIFY_WITH_TIMEOUT(!view->Computing(), 20000);
        QVERIFY(view->Curve().crossing);
        QCOMPARE(view->Curve().points.size(), std::size_t{CurvePoints});
        QVERIFY(view->Overtopping().has_value());
        const std::string overtopping = OvertoppingText(*view->Overtopping());
        // Only the end of the label is compared: if the branch above ran, a capacity for 102.4
        // stands before the overtopping text, otherwise it does not.
        QVERIFY(view->CapacityLabel()->text().toStdString().ends_with(overtopping));
        // Typed again because the branch above may have been skipped; from here the box holds the
        // same text either way.
        view->AllowableBox()->setText("102.4");
        // The overtopping discharge on a line of its own under the capacity,
        // each whole within the label.
        QLabel* label = view->CapacityLabel();
        QCOMPARE(label->text().toStdString(),
                 CapacityText(*view->Allowable()) + "\n" + overtopping);
        QVERIFY(label->height() >= 2 * label->fontMetrics().lineSpacing());
        for (const QString& line : label->text().split('\n')) {
            QVERIFY2(label->fontMetrics().horizontalAdvance(line) <= label->width(),
                     qPrintable(line));
        }
        QVERIFY(DrawnPixels(view->Picture()->Image()) > 1000);
        main.ClickButton(ButtonPrint);
        QVERIFY(program.platform.printed.back()->FindText(overtopping) != nullptr);
    }

    // There is no value to compare in this test. It passes if Program's destructor returns while a
    // curve of three barrels may still be computing; a thread left running would show as a crash
    // or a hang.
    void aCrossingsCurveStopsWhenTheViewGoes() {
        Program program;
        program.Start();
        CalculateProject(program, testing::BoxProject());
        program.state.project.Barrels = 3;
        program.main->ClickButton(ButtonCurve);
        // The program goes at once, the view with it: its thread is stopped
        // and waited for, and nothing it left queued is delivered.
    }

    void theAllowableHeadwaterIsReportedAndKeptForTheNextRun() {
        Program program;
        program.Start();
        CalculateProject(program, testing::FallingHeadwaterPipe());
        MainWindow& main = *program.main;
        Trigger(&main, "mnuPerformanceCurve");
        CurvePlotView* view = main.CurveOutput();
        const QImage without = view->Picture()->Image();

        Type(view, "AllowableHW", "102.45");
        const PerformanceCurve& curve = view->Curve();
        // The expected capacity is found with the model function on the view's own curve, so the
        // test ties the label to that calculation and not to a fixed number. The check for Reached
        // makes sure that 102.45 is a level the curve attains, not one that gets another kind of
        // message.
        const AllowableLevel level{102.45,
                                   CapacityAtHeadwater(program.state.project, curve, 102.45)};
        QCOMPARE(level.capacity.kind, CapacityKind::Reached);
        QCOMPARE(view->CapacityLabel()->text().toStdString(), CapacityText(level));
        QVERIFY(view->Picture()->Image() != without);
        QCOMPARE(program.state.view.AllowableHWText, std::string("102.45"));

        // A decimal comma is reported as not a number in the label itself. An empty box is no
        // error: it clears the label, and the picture must match the one taken before anything was
        // typed, pixel for pixel.
        Type(view, "AllowableHW", "102,45");
        QCOMPARE(view->CapacityLabel()->text(), QString(msg::AllowableNotNumber));
        Type(view, "AllowableHW", "");
        QVERIFY(view->CapacityLabel()->text().isEmpty());
        QCOMPARE(view->Picture()->Image(), without);

        // Back to input and a second run: the box keeps what was typed.
        Type(view, "AllowableHW", "103");
        Trigger(&main, "mnuBackToInput");
        // Whatever the menu command left queued is handled before the view is looked for. The
        // pointer view is not to be used after this, so the lines below ask for CurveOutput()
        // again.
        QApplication::processEvents();
        QCOMPARE(main.CurveOutput(), nullptr);
        QCOMPARE(program.state.view.CurvePlotOpen, false);
        Trigger(&main, "mnuCalculate");
        main.ClickButton(ButtonCurve);
        QCOMPARE(Control<QLineEdit>(main.CurveOutput(), "AllowableHW")->text(), QString("103"));
        QVERIFY(main.CurveOutput()->CapacityLabel()->text().startsWith("The headwater reaches"));
    }

    void savesTheCurveAsCsv() {
        Program program;
        program.Start();
        CalculateProject(program, testing::FallingHeadwaterPipe());
        MainWindow& main = *program.main;
        main.ClickButton(ButtonCurve);
        CurvePlotView* view = main.CurveOutput();
        QTemporaryDir folder;
        const QString path = folder.filePath("pipe.csv");
        // The answer has to be queued before the click, because the save dialog takes it while the
        // click is being handled.
        program.platform.fileAnswers.push_back(path);
        Click(view, "SaveCurveCsv");
        QCOMPARE(program.platform.fileDialogs.back().use, FileDialogUse::Save);
        QCOMPARE(program.platform.fileDialogs.back().proposed, QString("curve.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.toStdString(), PerformanceCurveCsv(view->Curve()));
        // One line break ends the header and one ends each point's row, hence CurvePoints + 1. The
        // file is opened without text translation, so the bytes are compared exactly as written.
        QCOMPARE(bytes.count('\n'), CurvePoints + 1);
        QVERIFY(program.platform.stops.empty());

        // A file that cannot be written is reported; cancelling writes nothing.
        program.platform.fileAnswers.push_back("/nonexistent-folder/curve.csv");
        Click(view, "SaveCurveCsv");
        QCOMPARE(program.platform.stops.size(), std::size_t{1});
        QCOMPARE(program.platform.stops.back().title, QString(msg::FileErrorTitle));
        QCOMPARE(program.platform.stops.back().text.toStdString(),
                 msg::FileWriteErrorBecause(std::strerror(ENOENT)));
        // No answer is queued for this click, which stands for a cancelled dialog; the count of
        // messages therefore stays at 1.
        Click(view, "SaveCurveCsv");
        QCOMPARE(program.platform.stops.size(), std::size_t{1});
    }

    void copyAndPrintActOnTheCurve() {
        Program program;
        program.Start();
        CalculateProject(program, testing::FallingHeadwaterPipe());
        MainWindow& main = *program.main;
        main.ClickButton(ButtonCurve);
        Type(main.CurveOutput(), "AllowableHW", "102.45");
        // The signal is emitted directly, so the hint does not depend on where the mouse pointer
        // is.
        emit main.Button(ButtonPrint)->hovered();
        QCOMPARE(main.CapPanel()->text(), QString(msg::HintPrintCurve));

        main.ClickButton(ButtonCopy);
        QCOMPARE(program.platform.clipboardImage, main.CurveOutput()->Picture()->Image());

        main.ClickButton(ButtonPrint);
        QCOMPARE(program.platform.printed.size(), std::size_t{1});
        const auto& page = *program.platform.printed[0];
        QVERIFY(page.FindText(main.CurveOutput()->CapacityLabel()->text().toStdString()) !=
                nullptr);
        QVERIFY(page.FindText("S2 Inlet Control") != nullptr);
    }

    // Ctrl+C copies the curve from anywhere in the view, the Allowable HW
    // box too; text selected in the box is the box's to copy.
    void ctrlCCopiesTheCurveWithTheBoxFocused() {
        Program program;
        // The box can take the keyboard focus only in an active window, so the test stops here if
        // the window does not become active.
        QVERIFY(program.StartActive());
        MainWindow& main = *program.main;
        CalculateProject(program, testing::FallingHeadwaterPipe());
        main.ClickButton(ButtonCurve);
        QLineEdit* box = main.CurveOutput()->AllowableBox();
        box->setFocus();
        QTest::keyClicks(box, "102.45");
        // The key is sent to the window and not to the box, so it takes the usual way through
        // shortcuts and focus.
        QTest::keyClick(main.windowHandle(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(!program.platform.clipboardImage.isNull());
        QCOMPARE(program.platform.clipboardImage, main.CurveOutput()->Picture()->Image());

        // The image of the first press is cleared, otherwise it would still be there and the check
        // for an untouched clipboard could not tell the two presses apart.
        program.platform.clipboardImage = QImage();
        box->selectAll();
        QTest::keyClick(main.windowHandle(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(program.platform.clipboardImage.isNull());
    }

    // A rectangle dragged out on the curve zooms to it; "Whole Curve" goes
    // back.
    void aDraggedRectangleZoomsAndTheButtonResets() {
        Program program;
        program.Start();
        CalculateProject(program, testing::FallingHeadwaterPipe());
        MainWindow& main = *program.main;
        main.ClickButton(ButtonCurve);
        CurvePlotView* view = main.CurveOutput();
        PlotPicture* picture = view->Picture();
        const QImage whole = picture->Image();
        QAbstractButton* reset = Control<QAbstractButton>(picture, "ResetZoom");
        QVERIFY(reset != nullptr && !reset->isVisible());
        // The drag starts at half the width, so the zoomed axis must begin above 0. In a picture
        // of 500 by 300 it runs from (250, 60) to (400, 150). Multiplying by 4 before dividing by
        // 5 matters, as 4 / 5 alone is 0 in whole numbers.
        const QPoint from(picture->width() / 2, picture->height() / 5);
        const QPoint to(picture->width() * 4 / 5, picture->height() / 2);
        QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(picture, to);
        QTest::mouseRelease(picture, Qt::LeftButton, Qt::NoModifier, to);
        QVERIFY(view->Zoom().has_value());
        QVERIFY(view->Zoom()->RatAxisQMin > 0);
        QVERIFY(picture->Image() != whole);
        QVERIFY(reset->isVisible());
        // A click alone is no rectangle.
        const RatAxes zoomed = *view->Zoom();
        QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, from);
        QCOMPARE(view->Zoom()->RatAxisQMin, zoomed.RatAxisQMin);
        reset->click();
        QVERIFY(!view->Zoom().has_value());
        QVERIFY(!reset->isVisible());
        QCOMPARE(picture->Image(), whole);
    }

    // The configuration chosen on the summary view draws its check on the
    // open curve at once, prints with it and saves its column; None takes
    // them away again.
    void theInletCheckFollowsTheConfigurationChosenOnTheSummary() {
        Program program;
        program.Start();
        CalculateProject(program, testing::FallingHeadwaterPipe());
        MainWindow& main = *program.main;
        main.ClickButton(ButtonCurve);
        CurvePlotView* curve = main.CurveOutput();
        curve->AllowableBox()->setText("102.45");
        const QString capacityWithout = curve->CapacityLabel()->text();
        // Taken after the allowable level is typed, so that the line for it is in both pictures
        // and the inlet check alone accounts for the difference.
        const QImage without = curve->Picture()->Image();
        main.ClickButton(ButtonSummary);
        QComboBox* list = main.SummaryOutput()->InletConfigs();
        // Entries are found by their stored key, not by caption or position; the empty key is the
        // entry for None. A failed QVERIFY in here leaves only the lambda, and the test itself
        // goes on.
        const auto choose = [&](const char* key) {
            const int index = list->findData(QString(key));
            QVERIFY(index >= 0);
            Choose(list, index);
        };
        choose("round-cmp-projecting");
        QVERIFY(curve->Picture()->Image() != without);
        // The capacity is found on the governing headwater, which the check
        // now raises: it is found again.
        QVERIFY(curve->Allowable().has_value());
        QCOMPARE(curve->CapacityLabel()->text().toStdString(),
                 CapacityText(AllowableAt(program.state.project, curve->Curve(), 102.45)));
        QVERIFY(curve->CapacityLabel()->text() != capacityWithout);

        QTemporaryDir folder;
        const QString path = folder.filePath("check.csv");
        program.platform.fileAnswers.push_back(path);
        Click(curve, "SaveCurveCsv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // readLine keeps the line break, so the expected header ends with one too.
        QCOMPARE(file.readLine(), QByteArray("q,tw_head_el,hw_el,flow_desc,control,"
                                             "inlet_check_hw_el,governing_hw_el,governing,"
                                             "tw_extrapolated\n"));

        main.ShowView(ViewPerformanceCurve);
        main.ClickButton(ButtonPrint);
        QVERIFY(program.platform.printed.back()->FindText(msg::LegendInletCheck) != nullptr);

        main.ShowView(ViewSummary);
        choose("");
        // Compared while the summary is still the view in front: the curve must be redrawn by the
        // choice itself, not by being shown again.
        QCOMPARE(curve->Picture()->Image(), without);
        main.ShowView(ViewPerformanceCurve);
        main.ClickButton(ButtonPrint);
        QVERIFY(program.platform.printed.back()->FindText(msg::LegendInletCheck) == nullptr);
    }
};

}  // namespace brookpass

// Supplies main() with a QApplication and runs the private slots as tests. The moc file has to be
// included below because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(brookpass::CurvePlotViewTest)
#include "CurvePlotViewTest.moc"
