// The exports of output mode, each read back from its file: the pages of
// the active view as a PDF, the active plot as a PNG image or an SVG
// drawing, the results as CSV, and the HTML table that Copy puts beside the
// clipboard text.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextTable>
#include <QXmlStreamReader>

#include <cerrno>
#include <cstring>

#include "GuiTestSupport.h"
#include "app/CulvGeometry.h"
#include "app/CurvePlotView.h"
#include "app/PlotViews.h"
#include "app/ResTab.h"
#include "app/SummaryView.h"
#include "app/TextGrid.h"
#include "model/Messages.h"
#include "output/ClipboardText.h"
#include "output/ResultTables.h"

namespace brookpass {

namespace {

// Two discharges through the test box culvert on a specified tailwater.
void CalculateTwoDischarges(Program& program) {
    // Each pair gives a discharge and the tailwater elevation that goes with it. Later checks
    // count on there being two: they look for Q = 2.00 and Q = 3.50 and for the table columns that
    // two discharges fill.
    EnterSpecifiedBoxCulvert(program, {{2, 100.5}, {3.5, 100.8}});
    Trigger(program.main.get(), "mnuCalculate");
    // A failed check in a helper returns from the helper alone, so the calling test is marked as
    // failed but carries on.
    QCOMPARE(program.state.view.OutputMode, true);
}

// A program's output of a file: pdftotext's text or pdfinfo's facts.
QString ToolOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    // A tool that is not installed, runs longer than 20 seconds or exits with an error gives an
    // empty string, which then fails the caller's own check on the text.
    if (!process.waitForFinished(20000) || process.exitCode() != 0) {
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Finds the page count in pdfinfo's report, which has one fact to a line.
int PdfPages(const QString& path) {
    const QString info = ToolOutput("pdfinfo", {path});
    for (const QString& line : info.split('\n')) {
        if (line.startsWith("Pages:")) {
            // The six characters of "Pages:" are cut off and the padding after them trimmed, so
            // "Pages:          2" gives 2.
            return line.mid(6).trimmed().toInt();
        }
    }
    // No document has -1 pages, so a missing or unreadable PDF fails the comparison with the
    // expected count.
    return -1;
}

// The texts of an SVG drawing's text elements, and its width and height.
struct SvgFacts {
    // In document order, trimmed, one entry for each text element.
    QStringList texts;
    // The attributes as written in the file, not converted to numbers.
    QString width, height;
    QString error;  // empty for a well-formed drawing
};

// Save Picture As from the File menu, which enables it as it opens.
void SavePicture(MainWindow& main) {
    // Sending the signal runs the menu's preparation without a popup appearing on the screen.
    emit main.findChild<QMenu*>("mnuFile")->aboutToShow();
    Trigger(&main, "mnuSavePicture");
}

// Reads the drawing in one forward pass. On malformed XML the facts gathered up to that point are
// returned together with the parser's message, so a caller checks error before it relies on the
// rest.
SvgFacts ReadSvg(const QString& path) {
    SvgFacts facts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing file is reported through the same field as bad XML, so one isEmpty check
        // covers both.
        facts.error = "no file " + path;
        return facts;
    }
    QXmlStreamReader xml(&file);
    // atEnd also becomes true on a parse error, which is how the loop ends for a drawing that is
    // cut short.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("svg")) {
            facts.width = xml.attributes().value("width").toString();
            facts.height = xml.attributes().value("height").toString();
        } else if (xml.name() == QLatin1String("text")) {
            // A text element may hold its letters in child elements; without IncludeChildElements
            // the reader would raise an error on the first of them. The call also moves the reader
            // on to the closing tag.
            facts.texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
    }
    // Empty when the parser met no error.
    facts.error = xml.errorString();
    return facts;
}

}  // namespace

// Each test builds a Program of its own, so view, project and recorded dialogs start afresh. The
// temporary folder is what they share, and a new test therefore needs file names that no other
// test uses.
class ExportsTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls this once before the tests and runs none of them if it fails, so they can take
    // the folder for granted.
    void initTestCase() {
        InstallFontSubstitutes();
        QVERIFY(folder.isValid());
    }

    void exportPdfWritesThePagesOfTheActiveView_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("texts");
        // The row's name also becomes the name of its PDF, so two rows may not have the same one.
        QTest::addRow("results table")
            << int{ButtonResults} << 2
            << QStringList{"INPUT VALUES :", "RESULTS :", "PROFILES :", "Mill Lane"};
        // One page has to carry the descriptions of both discharges.
        QTest::addRow("profile plot") << int{ButtonProfile} << 1
                                      << QStringList{"Flow Description for Q = 2.0 (cms) :",
                                                     "Flow Description for Q = 3.5 (cms) :"};
        QTest::addRow("rating curve")
            << int{ButtonRating} << 1 << QStringList{"Discharge (cms)", "Mill Lane"};
    }

    // The pages Print would send, whether or not a printer exists, into the
    // file named, ".pdf" added; nothing goes to the printer.
    void exportPdfWritesThePagesOfTheActiveView() {
        QFETCH(int, button);
        QFETCH(int, pages);
        QFETCH(QStringList, texts);
        Program program;
        program.Start();
        // Written straight into the project rather than typed in the form. It has to outlast the
        // entry of the culvert that follows, because two of the rows look for it in the PDF.
        program.state.project.ProjectDesc = "Mill Lane";
        CalculateTwoDischarges(program);
        program.main->ClickButton(button);
        // The row "results table" exports to results-table, given without an extension so that the
        // export has to add it.
        const QString name = folder.filePath(QTest::currentDataTag()).replace(' ', '-');
        program.platform.exportPath = name;
        Trigger(program.main.get(), "mnuExportPdf");
        // Comparing the whole list shows that the dialog came up once and for the right kind of
        // file.
        QCOMPARE(program.platform.exportDialogs, std::vector<ExportKind>{ExportKind::Pdf});
        QVERIFY(program.platform.printed.empty());
        QVERIFY(program.platform.stops.empty());
        QCOMPARE(PdfPages(name + ".pdf"), pages);
        // The "-" sends the text to standard output, where ToolOutput reads it, and -layout keeps
        // words that stand side by side on the page on one line.
        const QString text = ToolOutput("pdftotext", {"-layout", name + ".pdf", "-"});
        for (const QString& expected : texts) {
            QVERIFY2(text.contains(expected), qPrintable(expected));
        }
    }

    // At the size shown, the PNG holds the very pixels of the screen's
    // picture; at a chosen size, that size.
    void savePictureWritesThePlotAsPng() {
        Program program;
        program.Start();
        CalculateTwoDischarges(program);
        MainWindow& main = *program.main;
        QVERIFY(!Enabled(&main, "mnuSavePicture"));  // the results table is no plot
        main.ClickButton(ButtonProfile);
        auto* view = main.findChild<ResPlotView*>();
        view->PushDischarge(1);
        // Sent again after the change of view, since the item's state is renewed as the menu opens
        // and would otherwise still be that of the results table.
        emit main.findChild<QMenu*>("mnuFile")->aboutToShow();
        QVERIFY(Enabled(&main, "mnuSavePicture"));

        // Taken from the picture on screen, so that the file needs no scaling and can be compared
        // pixel by pixel.
        const QSize shown = view->Picture()->Image().size();
        program.platform.picture =
            PictureChoice{folder.filePath("profile"), PictureFormat::Png, shown};
        SavePicture(main);
        QCOMPARE(program.platform.pictureShownSizes, std::vector<QSize>{shown});
        const QImage saved(folder.filePath("profile.png"));
        // An image that failed to load has size 0 by 0 and stops the test here, before the loops
        // read pixels from it.
        QCOMPARE(saved.size(), shown);
        // The screen's very pixels, but for the discharge the file names at
        // its top right, which the screen shows in the strip above the plot.
        const QImage screen = view->Picture()->Image();
        // One known format with full alpha, whatever layout the PNG reader chose, so that the
        // pixel values compare directly with the screen's.
        const QImage file = saved.convertToFormat(QImage::Format_RGB32);
        // The right half of the top fifteenth. Subtracting the halved width keeps an odd width
        // whole: 801 pixels give a left edge of 400 and a width of 401, which reaches the last
        // column.
        const QRect label(shown.width() / 2, 0, shown.width() - shown.width() / 2,
                          shown.height() / 15);
        int labelPixels = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (label.contains(x, y)) {
                    // The comparison adds 1 for a pixel that differs and 0 for one that matches.
                    labelPixels += file.pixel(x, y) != screen.pixel(x, y);
                } else if (file.pixel(x, y) != screen.pixel(x, y)) {
                    QFAIL(qPrintable(QString("pixel %1, %2 differs").arg(x).arg(y)));
                }
            }
        }
        // Shows that the label really was drawn in the file; without this a missing discharge
        // would pass unnoticed.
        QVERIFY(labelPixels > 20);

        // This name already ends in .png and must not get a second extension, while "profile"
        // above gets its first.
        program.platform.picture =
            PictureChoice{folder.filePath("large.png"), PictureFormat::Png, QSize(1600, 1200)};
        SavePicture(main);
        QCOMPARE(QImage(folder.filePath("large.png")).size(), QSize(1600, 1200));
        QVERIFY(program.platform.stops.empty());
    }

    // The SVG drawing parses, has the size chosen, draws as a picture and
    // carries the plot's letters as text: the rating curve of the quantity
    // shown.
    void savePictureWritesThePlotAsSvg() {
        Program program;
        program.Start();
        CalculateTwoDischarges(program);
        MainWindow& main = *program.main;
        main.ClickButton(ButtonRating);
        auto* view = main.findChild<RatPlotView*>();
        // The position in the list has to match the index into Quantities used for the expected
        // title below, so both change together.
        Choose(view->YType(), 5);
        program.platform.picture =
            PictureChoice{folder.filePath("rating"), PictureFormat::Svg, QSize(800, 600)};
        SavePicture(main);
        const QString path = folder.filePath("rating.svg");
        const SvgFacts svg = ReadSvg(path);
        QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
        // Here it is enough that both attributes are present; the size chosen is checked through
        // the viewBox below.
        QVERIFY(!svg.width.isEmpty() && !svg.height.isEmpty());
        QVERIFY(QSvgRenderer(path).isValid());
        QCOMPARE(QSvgRenderer(path).viewBox(), QRect(0, 0, 800, 600));
        // contains on a string list matches whole entries, so the title must stand in a single
        // text element and not be split up or drawn as outlines.
        QVERIFY(svg.texts.contains(QString(msg::DischargeAxisTitle)));
        QVERIFY(svg.texts.contains(QString::fromStdString(DescriptorOf(Quantities[5]).ratingName)));
    }

    // One row for each profile point of each discharge; every number reads
    // back as the very number of the run.
    void exportCsvReadsBackNumberForNumber() {
        Program program;
        program.Start();
        CalculateTwoDischarges(program);
        program.platform.exportPath = folder.filePath("results.CSV");  // kept as named
        Trigger(program.main.get(), "mnuExportCsv");
        QCOMPARE(program.platform.exportDialogs, std::vector<ExportKind>{ExportKind::Csv});
        QFile file(folder.filePath("results.CSV"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Dropping empty parts removes the piece after the last line break, so the number of lines
        // is the header plus the data rows.
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.value(0), QString("q,tw_head_el,hw_el,freeboard,head_loss,vel_us,vel_ds,"
                                         "normal_depth,critical_depth,flow_desc,x,y,v"));
        const Project& p = program.state.project;
        const RunResults& r = program.state.results;
        int line = 1;
        for (int q = 1; q <= p.NumQ; ++q) {
            const int points = r[q].profile.count;
            for (int j = 1; j <= points; ++j, ++line) {
                const QStringList cells = lines.value(line).split(',');
                // Guards the indexing up to cell 12 below, and would also catch a comma inside the
                // flow description.
                QCOMPARE(cells.size(), 13);
                const auto number = [&](int column) {
                    bool ok = false;
                    const double value = cells[column].toDouble(&ok);
                    return ok ? value : std::nan("");
                };
                // In the order of the header's first nine columns, repeated on each row of a
                // discharge. The profile's points run from the downstream end, so vel_us is the
                // velocity at the last point and vel_ds the one at point 1.
                const double expected[] = {
                    p.Discharge[q],    p.TWHeadEl[q],    r[q].hwEl,
                    r[q].freeboard,    r[q].headLoss,    r[q].profile.v[points],
                    r[q].profile.v[1], r[q].normalDepth, r[q].criticalDepth};
                for (int column = 0; column < 9; ++column) {
                    QCOMPARE(number(column), expected[column]);
                }
                QCOMPARE(cells[9], QString::fromStdString(r[q].flowDescription()));
                // The x positions are shared by the discharges; y and v belong to each discharge's
                // own profile.
                QCOMPARE(number(10), r.Stations().x[j]);
                QCOMPARE(number(11), r[q].profile.y[j]);
                QCOMPARE(number(12), r[q].profile.v[j]);
            }
        }
        // By now line is one more than the number of rows read, which is the header plus the rows,
        // so a surplus row fails here.
        QCOMPARE(lines.size(), line);
    }

    // A US project's views, copies, pages and files are in its units: the
    // same run shown in feet, cfs and ft/s, each label naming them.
    void aUsProjectIsShownAndExportedInItsUnits() {
        Program program;
        program.Start();
        program.state.project.Units = UnitSystem::US;
        CalculateTwoDischarges(program);
        MainWindow& main = *program.main;
        const Project& p = program.state.project;
        const RunResults& r = program.state.results;
        // Entering the culvert and calculating must not have put the project back to metric.
        QCOMPARE(p.Units, UnitSystem::US);

        main.ClickButton(ButtonResults);
        auto* results = main.findChild<ResTabView*>();
        QVERIFY(results != nullptr);
        const TextTable grid = ResGridTexts(p, r, UnitSystem::US);
        QCOMPARE(results->ResGrid()->Text(0, 0), QString("Q (cfs)"));
        QCOMPARE(results->ResGrid()->Text(1, 0), QString("U/S Head El. (ft)"));
        QCOMPARE(results->ResGrid()->Text(1, 1).toStdString(), grid.At(1, 1));
        QCOMPARE(results->ProfGrid()->Text(1, 2), QString("V(ft/s)"));
        Trigger(&main, "mnuCopy");
        QCOMPARE(program.platform.clipboardText,
                 QString::fromLatin1(ResultsClipboardText(p, r, UnitSystem::US).c_str()));
        // The HTML table spells out the label that the grid on screen shortens to "U/S Head El.
        // (ft)".
        QVERIFY(program.platform.clipboardHtml.contains("U/S Head Elevation (ft)"));

        program.platform.exportPath = folder.filePath("us-results.csv");
        Trigger(&main, "mnuExportCsv");
        QFile file(folder.filePath("us-results.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        QVERIFY(lines.value(0).startsWith("q_cfs,tw_head_el_ft,hw_el_ft,"));
        const QStringList first = lines.value(1).split(',');
        // The results stay in metres and the file divides them: a headwater at 100.584 m would be
        // written as 330 ft.
        QCOMPARE(first.value(2).toDouble(), r[1].hwEl / MetresPerFoot);

        program.platform.exportPath = folder.filePath("us-results");
        // The results table is still the active view, so its labels are the ones looked for in the
        // PDF.
        Trigger(&main, "mnuExportPdf");
        const QString pages =
            ToolOutput("pdftotext", {"-layout", folder.filePath("us-results.pdf"), "-"});
        for (const char* text :
             {"U/S Invert Elevation (ft)", "Q (cfs)", "Head Loss (ft)", "Distance U/S (ft)"}) {
            QVERIFY2(pages.contains(text), text);
        }

        main.ClickButton(ButtonProfile);
        auto* profile = main.findChild<ResPlotView*>();
        QVERIFY(profile != nullptr);
        QVERIFY(profile->DischargeLabel()->text().endsWith(" cfs"));

        Trigger(&main, "mnuSummary");
        auto* summary = main.SummaryOutput();
        QVERIFY(summary != nullptr);
        QCOMPARE(summary->Grid()->Text(0, 0), QString("Q (cfs)"));
        // The & marks the label's shortcut letter, and text() returns it along with the rest.
        QCOMPARE(summary->findChild<QLabel*>("MaxOutletVelocityLabel")->text(),
                 QString("Allowable &outlet velocity (ft/s)"));

        main.ClickButton(ButtonCurve);
        CurvePlotView* curve = main.CurveOutput();
        QVERIFY(curve != nullptr);
        QCOMPARE(curve->findChild<QLabel*>("AllowableLabel")->text(), QString("Allowable HW (ft)"));
        // The message is read straight after this, so it has to follow the text as it is set,
        // without Return or a change of focus.
        curve->AllowableBox()->setText("330");
        // Either outcome will do; what counts is that the level is repeated in feet with three
        // decimals.
        QVERIFY2(
            curve->CapacityLabel()->text().startsWith("The headwater reaches 330.000 ft") ||
                curve->CapacityLabel()->text().startsWith("The headwater stays below 330.000 ft"),
            qPrintable(curve->CapacityLabel()->text()));
    }

    // Beside the text of the results, unchanged, an HTML table whose
    // headers stand over their own columns.
    void copyPutsTablesBesideTheText() {
        Program program;
        program.Start();
        CalculateTwoDischarges(program);
        Trigger(program.main.get(), "mnuCopy");
        const ScriptedPlatform& platform = program.platform;
        QCOMPARE(platform.clipboardText,
                 QString::fromLatin1(
                     ResultsClipboardText(program.state.project, program.state.results).c_str()));
        // Parsing the HTML as a document lets the checks address cells by row and column instead
        // of matching markup.
        QTextDocument html;
        html.setHtml(platform.clipboardHtml);
        QList<QTextTable*> tables;
        for (QTextFrame* frame : html.rootFrame()->childFrames()) {
            if (auto* table = qobject_cast<QTextTable*>(frame)) {
                tables << table;
            }
        }
        // Stops the test before the two tables are indexed if one is missing.
        QCOMPARE(tables.size(), 2);
        // A table cell has no text of its own to ask for, so a cursor selects from its first
        // position to its last.
        const auto text = [](QTextTable* table, int row, int column) {
            const QTextTableCell cell = table->cellAt(row, column);
            QTextCursor cursor = cell.firstCursorPosition();
            cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            return cursor.selectedText();
        };
        // One column of labels and one for each of the two discharges.
        QCOMPARE(tables[0]->columns(), 3);
        QCOMPARE(text(tables[0], 0, 1), QString("Q = 2.00"));
        QCOMPARE(text(tables[0], 0, 2), QString("Q = 3.50"));
        QCOMPARE(text(tables[0], 1, 0), QString("U/S Head Elevation (m)"));
        QCOMPARE(text(tables[0], 1, 1), QString::number(program.state.results[1].hwEl, 'f', 3));
        // Each discharge over its depth and velocity.
        QCOMPARE(tables[1]->columns(), 5);
        QCOMPARE(tables[1]->cellAt(0, 3).columnSpan(), 2);
        QCOMPARE(text(tables[1], 0, 3), QString("3.5"));
        QCOMPARE(text(tables[1], 1, 3), QString("Y (m)"));
        QCOMPARE(text(tables[1], 1, 4), QString("V (m/s)"));
        // Two heading rows, then one row for each station.
        QCOMPARE(tables[1]->rows(), 2 + program.state.results.Stations().count);

        // The desktop's own clipboard holds both.
        QtPlatform desktop;
        // The test program records its clipboard in a scripted platform; this one passes the same
        // strings to Qt.
        desktop.SetClipboardText(platform.clipboardText, platform.clipboardHtml);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data != nullptr && data->hasHtml() && data->hasText());
        QCOMPARE(data->text(), platform.clipboardText);
    }

    // A file that cannot be written is reported with the reason and leaves
    // nothing behind.
    void aFileThatCannotBeWrittenIsReported() {
        Program program;
        program.Start();
        CalculateTwoDischarges(program);
        MainWindow& main = *program.main;
        // The parent folder does not exist, so opening a file there fails with ENOENT, the reason
        // expected below.
        const QString nowhere = folder.filePath("missing-folder/out");
        program.platform.exportPath = nowhere;
        Trigger(&main, "mnuExportCsv");
        Trigger(&main, "mnuExportPdf");
        // A picture can be saved from a plot but not from the results table.
        main.ClickButton(ButtonProfile);
        for (PictureFormat format : {PictureFormat::Png, PictureFormat::Svg}) {
            program.platform.picture = PictureChoice{nowhere, format, QSize(300, 200)};
            SavePicture(main);
        }
        // One message each for CSV, PDF, PNG and SVG, so none failed silently and none was
        // reported twice.
        QCOMPARE(program.platform.stops.size(), std::size_t{4});
        for (const ShownBox& box : program.platform.stops) {
            QCOMPARE(box.title, QString(msg::FileErrorTitle));
            QCOMPARE(box.text.toStdString(), msg::FileWriteErrorBecause(std::strerror(ENOENT)));
        }
        // The export must not create the absent folder on its way to failing.
        QVERIFY(!QFile::exists(folder.filePath("missing-folder")));
    }

    // A FIFO, a device node or a folder where an export goes is never
    // replaced by a file: each export is refused with the reason.
    void anExportNeverReplacesWhatIsNoRegularFile() {
        Program program;
        program.Start();
        CalculateTwoDischarges(program);
        MainWindow& main = *program.main;
        main.ClickButton(ButtonProfile);
        struct Target {
            QString name;
            std::string reason;
        };
        std::vector<Target> targets = {{"pipe", msg::SaveNotRegularFile},
                                       {"folder", std::strerror(EISDIR)}};
        // A device node of its own, never the system's: the null device's numbers.
        const QString device = folder.filePath("device.pdf");
        // Making a device node usually takes special rights. Where the call is refused, the device
        // case is left out and the other two still run.
        if (mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
            targets.push_back({"device", msg::SaveNotRegularFile});
        }
        for (const Target& target : targets) {
            // Makes the count of four below apply to this target alone.
            program.platform.stops.clear();
            for (const char* suffix : {".pdf", ".csv", ".png", ".svg"}) {
                const QByteArray path = QFile::encodeName(folder.filePath(target.name + suffix));
                if (target.name == "pipe") {
                    // Opening a FIFO for writing waits until there is a reader, so an export that
                    // simply opened its target would hang here.
                    QCOMPARE(mkfifo(path.constData(), 0666), 0);
                } else if (target.name == "folder") {
                    QCOMPARE(mkdir(path.constData(), 0777), 0);
                } else if (QByteArray(suffix) != ".pdf") {
                    // device.pdf is the node made above; the other three names are hard links to
                    // it and so are the same character device.
                    QCOMPARE(link(QFile::encodeName(device).constData(), path.constData()), 0);
                }
            }
            program.platform.exportPath = folder.filePath(target.name);
            Trigger(&main, "mnuExportPdf");
            // CSV is exported from the results table, then the view goes back to the plot, which
            // the pictures need and which the next target's PDF starts from.
            program.main->ClickButton(ButtonResults);
            Trigger(&main, "mnuExportCsv");
            program.main->ClickButton(ButtonProfile);
            for (PictureFormat format : {PictureFormat::Png, PictureFormat::Svg}) {
                program.platform.picture =
                    PictureChoice{folder.filePath(target.name), format, QSize(300, 200)};
                SavePicture(main);
            }
            QCOMPARE(program.platform.stops.size(), std::size_t{4});
            for (const ShownBox& box : program.platform.stops) {
                QCOMPARE(box.text.toStdString(), msg::FileWriteErrorBecause(target.reason));
            }
            for (const char* suffix : {".pdf", ".csv", ".png", ".svg"}) {
                struct stat st {};
                const QByteArray path = QFile::encodeName(folder.filePath(target.name + suffix));
                // lstat looks at the name itself and follows no link, so a link put in its place
                // would not pass for the old target. Success also shows that the refused export
                // did not delete it.
                QCOMPARE(lstat(path.constData(), &st), 0);
                QVERIFY2(!S_ISREG(st.st_mode), path.constData());
            }
        }
    }

  private:
    // Removed with its contents when the test object is destroyed.
    QTemporaryDir folder;
};

}  // namespace brookpass

// Supplies main with the application object and runs the private slots; it stands outside the
// namespace, hence the qualified name.
QTEST_MAIN(brookpass::ExportsTest)
#include "ExportsTest.moc"
