// The profile plot and rating curve views, and Copy and Print on each view.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>
#include <cerrno>
#include <cstring>

#include "GuiTestSupport.h"
#include "app/CulvGeometry.h"
#include "app/PlotViews.h"
#include "model/Messages.h"
#include "model/NumberText.h"
#include "output/ClipboardText.h"
#include "output/PlotScaling.h"
#include "output/Plots.h"

namespace brookpass {

namespace {

// Three discharges through the test box culvert on a specified tailwater.
void CalculateThreeDischarges(Program& program) {
    EnterSpecifiedBoxCulvert(program, {{2, 100.5}, {1, 100.4}, {2.5, 100.6}});
    Trigger(program.main.get(), "mnuCalculate");
    QCOMPARE(program.state.view.OutputMode, true);
}

}  // namespace

class PlotViewsTest : public QObject {
    Q_OBJECT

  private slots:
    void profilePlotShowsOneButtonPerDischarge() {
        Program program;
        program.Start();
        CalculateThreeDischarges(program);
        MainWindow& main = *program.main;
        main.ClickButton(ButtonProfile);
        auto* view = main.findChild<ResPlotView*>();
        QVERIFY(view != nullptr);
        QCOMPARE(program.state.view.ProfPlotOpen, true);
        QCOMPARE(program.state.view.ActiveView, ViewProfilePlot);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(view->Push(i)->isHidden(), i >= 3);
        }
        QVERIFY(view->Push(0)->isChecked());
        QCOMPARE(view->DischargeLabel()->text(), QString("Q =  2 cms"));
        QCOMPARE(view->Picture()->size(), view->Picture()->Image().size());
        QVERIFY(DrawnPixels(view->Picture()->Image()) > 1000);

        view->Push(2)->click();
        QCOMPARE(program.state.view.ProfPlotQ, Int16{3});
        QCOMPARE(view->DischargeLabel()->text(), QString("Q =  2.5 cms"));
        QVERIFY(view->Push(2)->isChecked());
        QVERIFY(!view->Push(0)->isChecked());

        // The picture follows the main window's client area.
        main.resize(640, 480);
        QApplication::processEvents();
        const QSize client = main.Workspace()->viewport()->size();
        QCOMPARE(view->size(), client);
        QCOMPARE(view->Picture()->geometry(), QRect(0, int(0.12 * client.height()), client.width(),
                                                    int(0.88 * client.height())));
        QCOMPARE(view->Picture()->Image().size(), view->Picture()->size());
    }

    // Shown again, a discharge is the same picture: not drawn over itself,
    // which darkens every blended edge.
    void aProfileShownAgainIsTheSamePicture() {
        Program program;
        program.Start();
        CalculateThreeDischarges(program);
        MainWindow& main = *program.main;
        main.ClickButton(ButtonProfile);
        auto* view = main.findChild<ResPlotView*>();
        const QImage first = view->Picture()->Image().copy();
        main.ClickButton(ButtonResults);
        main.ClickButton(ButtonProfile);
        QCOMPARE(view->Picture()->Image(), first);
        view->Push(1)->click();
        view->Push(0)->click();
        QCOMPARE(view->Picture()->Image(), first);
    }

    void ratingCurveListsTheEightQuantities() {
        Program program;
        program.Start();
        CalculateThreeDischarges(program);
        MainWindow& main = *program.main;
        main.ClickButton(ButtonRating);
        auto* view = main.findChild<RatPlotView*>();
        QVERIFY(view != nullptr);
        QCOMPARE(view->YType()->count(), 8);
        QCOMPARE(view->YType()->itemText(3), QString("Headloss"));
        QCOMPARE(program.state.view.RatYType, Quantity::HWEl);
        const QImage first = view->Picture()->Image();
        QVERIFY(DrawnPixels(first) > 1000);
        Choose(view->YType(), 5);
        QCOMPARE(program.state.view.RatYType, Quantity::VelocityDs);
        QVERIFY(view->Picture()->Image() != first);
    }

    // Moving the cursor over the rating curve shows the discharge and value
    // of the point under it beside the cursor; leaving the picture hides it.
    void theRatingCurveReadsThePointUnderTheCursor() {
        Program program;
        program.Start();
        CalculateThreeDischarges(program);
        MainWindow& main = *program.main;
        main.ClickButton(ButtonRating);
        auto* view = main.findChild<RatPlotView*>();
        PlotPicture* picture = view->Picture();
        QLabel* readout = picture->ReadoutLabel();
        QVERIFY(!readout->isVisible());
        // The marker of 2.5 cms, found where the plot puts it, and the
        // cursor a few pixels off its centre.
        testing::RecordingSurface plot;
        const RatingMarkers markers =
            DrawRatingCurve(plot, program.state.project, program.state.results, Quantity::HWEl);
        const RatingMarker& third = markers[2];
        const QPoint centre(
            static_cast<int>((third.left + third.size / 2) * picture->width() / PlotSize),
            static_cast<int>((third.top + third.size / 2) * picture->height() / PlotSize));
        QTest::mouseMove(picture, centre + QPoint(4, -3));
        QVERIFY(readout->isVisible());
        QCOMPARE(readout->text(),
                 QString("Q = 2.5 cms   U/S Head Elev. = ") +
                     QString::fromStdString(ThreeDecimals(program.state.results[3].hwEl)) + " m");
        QVERIFY(picture->rect().contains(readout->geometry()));
        QTest::mouseMove(picture, QPoint(2, 2));  // beside the axes
        QVERIFY(!readout->isVisible());
    }

    void copyPutsTheActiveViewOnTheClipboard() {
        Program program;
        program.Start();
        CalculateThreeDischarges(program);
        MainWindow& main = *program.main;
        main.ClickButton(ButtonCopy);
        const QString text = program.platform.clipboardText;
        QCOMPARE(text.toStdString(),
                 ResultsClipboardText(program.state.project, program.state.results));
        QVERIFY(!text.contains('\n'));
        QVERIFY(text.startsWith("Q = 2.00\tQ = 1.00\tQ = 2.50\t\r"));

        main.ClickButton(ButtonProfile);
        main.ClickButton(ButtonCopy);
        auto* view = main.findChild<ResPlotView*>();
        QCOMPARE(program.platform.clipboardImage.size(), view->Picture()->size());
        QVERIFY(DrawnPixels(program.platform.clipboardImage) > 1000);
        QVERIFY(program.platform.clipboardText.isEmpty());
    }

    void printSendsEachPageOfTheActiveView() {
        Program program;
        program.Start();
        CalculateThreeDischarges(program);
        MainWindow& main = *program.main;
        main.ClickButton(ButtonPrint);
        QCOMPARE(program.platform.printed.size(), std::size_t{2});
        QVERIFY(program.platform.printed[0]->FindText("INPUT VALUES :") != nullptr);
        QVERIFY(program.platform.printed[1]->FindText("RESULTS :") != nullptr);
        QCOMPARE(program.platform.busyCalls.back(), false);

        program.platform.printed.clear();
        main.ClickButton(ButtonProfile);
        main.ClickButton(ButtonPrint);
        QCOMPARE(program.platform.printed.size(), std::size_t{2});
    }

    void withoutAPrinterThePagesCanBeSavedAsOnePdf() {
        Program program;
        program.Start();
        CalculateThreeDischarges(program);
        MainWindow& main = *program.main;
        main.ClickButton(ButtonProfile);
        program.platform.hasPrinter = false;
        QTemporaryDir folder;
        const QString path = folder.filePath("profiles.pdf");

        program.platform.answer = false;  // No: nothing is saved
        main.ClickButton(ButtonPrint);
        QCOMPARE(program.platform.questions.back().title, QString(msg::PrintErrorTitle));
        QVERIFY(!QFile::exists(path));

        program.platform.answer = true;
        program.platform.exportPath = folder.filePath("profiles");  // ".pdf" is added
        main.ClickButton(ButtonPrint);
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // three profiles, two to a page
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 2);
        QVERIFY(program.platform.printed.empty());

        // The pages read back as text.
        QProcess text;
        text.start("pdftotext", {"-layout", path, "-"});
        if (text.waitForFinished(20000) && text.exitCode() == 0) {
            const QString read = QString::fromUtf8(text.readAllStandardOutput());
            QVERIFY(read.contains("Flow Description for Q = 2.0 (cms) :"));
            QVERIFY(read.contains("Flow Description for Q = 2.5 (cms) :"));
            QCOMPARE(read.count(msg::PrintHeaderTitle), 2);
        } else {
            QSKIP("pdftotext is not installed");
        }
    }

    void aPdfThatCannotBeWrittenIsReported() {
        Program program;
        program.Start();
        CalculateThreeDischarges(program);
        program.platform.hasPrinter = false;
        program.platform.answer = true;
        program.platform.exportPath = "/nonexistent-folder/pages.pdf";
        program.main->ClickButton(ButtonPrint);
        QCOMPARE(program.platform.stops.back().title, QString(msg::FileErrorTitle));
        QCOMPARE(program.platform.stops.back().text.toStdString(),
                 msg::FileWriteErrorBecause(std::strerror(ENOENT)));
    }

    void backToInputClosesThePlots() {
        Program program;
        program.Start();
        CalculateThreeDischarges(program);
        MainWindow& main = *program.main;
        main.ClickButton(ButtonProfile);
        main.ClickButton(ButtonRating);
        Trigger(&main, "mnuBackToInput");
        QApplication::processEvents();
        QCOMPARE(main.findChild<ResPlotView*>(), nullptr);
        QCOMPARE(main.findChild<RatPlotView*>(), nullptr);
        QCOMPARE(program.state.view.ProfPlotOpen, false);
        QCOMPARE(program.state.view.RatPlotOpen, false);
        QCOMPARE(program.state.view.ActiveView, ViewNone);
    }
};

}  // namespace brookpass

QTEST_MAIN(brookpass::PlotViewsTest)
#include "PlotViewsTest.moc"
