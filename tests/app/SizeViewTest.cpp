// The Size window: opened from input mode (after the run) and among the
// output views, the search on its own thread with its progress, the table as
// the sizing orders it with the recommendation highlighted and selected, a
// wrong criterion refused, "Use this size" as one step of Undo, Copy,
// Print and Export CSV acting on the table, and a US customary project's
// criteria typed and its candidates shown in feet.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cmath>
#include <optional>

#include "GuiTestSupport.h"
#include "app/CulvGeometry.h"
#include "app/PictureButton.h"
#include "app/SizeView.h"
#include "files/CatalogueFile.h"
#include "model/Messages.h"
#include "model/NumberText.h"
#include "output/SizingPages.h"
#include "output/SizingTable.h"
#include "support/TestProjects.h"

namespace brookpass {

namespace {

// Drives the Size window and compares what it shows, copies, prints and exports with what
// SizeCulvert and the Sizing text functions give for the same project, catalogue and criteria.
// Most expected values are thus computed from this catalogue file and not typed in. A test
// normally goes through OpenSizeView, which needs a calculated project before the window can be
// shown, and then through Search, which returns once the search thread has ended. Only after that
// are the table, the result and the selected candidate read. The view pointer serves until the
// program goes back to input mode, which closes the window.
const std::string BoxMm = std::string(BROOKPASS_SOURCE_DIR) + "/data/catalogues/box-mm.csv";

// Starts the search with these criteria and waits for it to end.
void Search(SizeView* view, const QString& allowable, int barrels) {
    // The criteria go in before the click, since the click starts the search with what the boxes
    // hold at that moment.
    view->Allowable()->setText(allowable);
    view->MaxBarrels()->setValue(barrels);
    // No search may be running here: while one runs, the same button carries the Stop caption.
    QTest::mouseClick(view->SearchButton(), Qt::LeftButton);
    // Keeps the event loop turning, so that progress and the end of the search reach the window. A
    // refused criterion also ends the wait at once, as nothing is searching then; callers see the
    // difference in the table and the result.
    QTRY_VERIFY_WITH_TIMEOUT(!view->Searching(), 60000);
}

// Starts the program, calculates `project` and opens its Size window.
SizeView* OpenSizeView(Program& program, const Project& project) {
    // The order matters: the main window has to exist before the project can be calculated, and
    // the output views open on a calculated run.
    program.Start();
    CalculateProject(program, project);
    program.main->ShowView(ViewSizing);
    // Fetched after ShowView, because there is no Size window to return outside the output views.
    return program.main->SizeOutput();
}

// What File > Export CSV writes from the window shown; nothing where the
// file written cannot be read.
std::optional<std::string> ExportedCsv(Program& program) {
    // The folder and the file in it are deleted on return, so the text is read here and handed
    // back by value.
    QTemporaryDir folder;
    program.platform.exportPath = folder.filePath("sizes.csv");
    // The export path is set before the menu item is triggered, as the scripted platform answers
    // with it in place of a file dialog.
    Trigger(&*program.main, "mnuExportCsv");
    QFile file(program.platform.exportPath);
    if (!file.open(QIODevice::ReadOnly)) {
        // QVERIFY cannot be used in a function that returns a value, so the failure is passed on
        // for the caller to verify.
        return std::nullopt;
    }
    return file.readAll().toStdString();
}

}  // namespace

// Its slots share no members: a test builds its own Program and finds what it needs through the
// main window.
class SizeViewTest : public QObject {
    Q_OBJECT

  private slots:
    void searchesAndShowsTheCandidatesAsTheSizingOrdersThem() {
        Program program;
        program.Start();
        MainWindow& main = *program.main;
        // The project is put into the state and then into the form by hand, without
        // CalculateProject, so that the menu item itself has to make the run.
        program.state.project = testing::BoxProject();
        main.CulvertForm()->FillCulvertForm();
        // From the culvert form: the run first, then the window.
        Trigger(&main, "mnuSizeCulvert");
        QCOMPARE(program.state.view.OutputMode, true);
        SizeView* view = main.SizeOutput();
        QVERIFY(view != nullptr);
        QCOMPARE(program.state.view.ActiveView, ViewSizing);
        QCOMPARE(main.Workspace()->activeSubWindow()->widget(), view);
        QVERIFY(!view->NoRoadFlow()->isEnabled());
        const int box = view->Catalogues()->findText("box-mm.csv");
        QVERIFY(box >= 0);
        // The millimetre box catalogue is chosen without a click, to suit the project's shape and
        // units.
        QCOMPARE(view->Catalogues()->currentIndex(), box);
        // Canonical paths are compared because the same file can be reached by differently written
        // paths.
        QCOMPARE(QFileInfo(view->Catalogues()->currentData().toString()).canonicalFilePath(),
                 QFileInfo(QString::fromStdString(BoxMm)).canonicalFilePath());

        Search(view, "102.2", 2);
        // Only the two criteria typed are set; the others keep their defaults, which must mean the
        // same as the boxes left untouched.
        SizingCriteria criteria;
        criteria.allowableHwEl = 102.2;
        criteria.maxBarrels = 2;
        const SizingResult expected =
            SizeCulvert(program.state.project, ReadCatalogueFile(BoxMm).sizes, criteria);
        // Checked first because the recommendation is dereferenced further down, as a row number
        // and as an index.
        QVERIFY(expected.recommended.has_value());
        // One text holds the whole result, so a difference in a candidate or in the order shows up
        // here before the table is looked at.
        QCOMPARE(SizingCsv(view->Result()), SizingCsv(expected));
        QTableWidget* table = view->Table();
        QCOMPARE(table->rowCount(), int(expected.candidates.size()));
        // Row n of the table must be candidate n of the sizing: the table does no sorting of its
        // own.
        for (int row = 0; row < table->rowCount(); ++row) {
            const SizingCells cells = SizingRowCells(expected.candidates[std::size_t(row)]);
            for (int col = 0; col < table->columnCount(); ++col) {
                QCOMPARE(table->item(row, col)->text().toStdString(), cells[std::size_t(col)]);
            }
        }
        const int recommended = int(*expected.recommended);
        QVERIFY(table->item(recommended, 0)->font().bold());
        // Needs a recommendation below the first row, since item(-1, 0) would be null. A change of
        // project or criteria must keep that so.
        QVERIFY(!table->item(recommended - 1, 0)->font().bold());
        // Compares addresses: the selection points into the view's own result and holds no copy,
        // so it lasts only as long as that result.
        QCOMPARE(view->SelectedCandidate(), &view->Result().candidates[*expected.recommended]);
        QCOMPARE(view->Recommendation()->text().toStdString(), RecommendationText(expected));
        QCOMPARE(view->Progress()->value(), view->Progress()->maximum());
        QVERIFY(view->UseButton()->isEnabled());

        // Shown again from the View menu after another view: the same table.
        main.ShowView(ViewResultsTable);
        Trigger(&main, "mnuSize");
        // The window is the same object as before, which is why the table pointer taken above may
        // still be used.
        QCOMPARE(main.SizeOutput(), view);
        QCOMPARE(table->rowCount(), int(expected.candidates.size()));
    }

    void aWrongCriterionIsRefusedAndNothingIsSearched() {
        Program program;
        SizeView* view = OpenSizeView(program, testing::BoxProject());
        MainWindow& main = *program.main;
        // An empty box and a text that is no number get the same message.
        const std::pair<const char*, const char*> wrong[] = {{"", msg::SizeAllowableMissing},
                                                             {"abc", msg::SizeAllowableMissing}};
        for (const auto& [typed, message] : wrong) {
            view->Allowable()->setText(typed);
            // Called directly and not through Search, as a refusal happens within the call and
            // leaves nothing to wait for.
            view->StartSearch();
            QVERIFY(!view->Searching());
            QCOMPARE(program.platform.stops.back().text, QString(message));
        }
        // The allowable headwater has to be right now, or its message would come up again in place
        // of the one for the limit.
        view->Allowable()->setText("102.2");
        // Zero is the edge of the rule: a limit has to be above it.
        view->MaxVelocity()->setText("0");
        view->StartSearch();
        QVERIFY(!view->Searching());
        QCOMPARE(program.platform.stops.back().text, QString(msg::SizeLimitNotPositive));
        QCOMPARE(view->Table()->rowCount(), 0);
        // Nothing to copy or print before a search.
        program.platform.clipboardText.clear();
        // The clipboard was emptied just before, so text found in it now could only come from this
        // click.
        main.ClickButton(ButtonCopy);
        QVERIFY(program.platform.clipboardText.isEmpty());
        main.ClickButton(ButtonPrint);
        QVERIFY(program.platform.printed.empty());
    }

    // A catalogue of the user's with a damaged row: the row is named, the
    // rest searched.
    void aCatalogueOfTheUsersNamesItsDamagedRows() {
        Program program;
        SizeView* view = OpenSizeView(program, testing::BoxProject());
        QTemporaryDir folder;
        const QString path = folder.filePath("mine.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("shape,rise,span,unit\nBox,1200,2400,mm\nBox,nine,3000,mm\nBox,1800,3000,mm\n");
        // Closing writes out the buffered text; the program opens the file by its path and would
        // otherwise find it empty.
        file.close();
        // The answer is laid ready first, because choosing the last entry opens the file dialog at
        // once.
        program.platform.fileAnswers = {path};
        Choose(view->Catalogues(), view->Catalogues()->findText(msg::CapCatalogueOther));
        QCOMPARE(program.platform.fileDialogs.back().proposed, QString(msg::SizeCatalogueName));
        QCOMPARE(view->Catalogues()->currentText(), QString("mine.csv"));
        Search(view, "102.5", 1);
        // Two sound sizes with one barrel at most give two candidates.
        QCOMPARE(view->Table()->rowCount(), 2);
        QVERIFY(view->Notes()->isVisibleTo(view));
        // The notes keep an order: the damaged row first, then the count of rows left out.
        QCOMPARE(view->Notes()->item(0)->text(),
                 QString("mine.csv: line 3: rise \"nine\" is not a number above 0; the row is "
                         "skipped"));
        QCOMPARE(view->Notes()->item(1)->text().toStdString(),
                 "mine.csv: " + msg::SizeRowsMissing(1));
    }

    // The size used is one step of Undo in input mode, and unsaved.
    void useThisSizeWritesTheSizeIntoTheProject() {
        Program program;
        SizeView* view = OpenSizeView(program, testing::BoxProject());
        MainWindow& main = *program.main;
        Search(view, "102.2", 3);
        // A copy, because using the size closes the window and with it the result that the pointer
        // leads into.
        const SizingCandidate chosen = *view->SelectedCandidate();
        // The project starts with one barrel of 1.5 x 2.4 m. Were the choice the same, the checks
        // below would pass with nothing written.
        QVERIFY(chosen.barrels > 1 || chosen.size.rise != 1.5 || chosen.size.span != 2.4);
        QTest::mouseClick(view->UseButton(), Qt::LeftButton);
        QCOMPARE(program.state.view.OutputMode, false);
        // From here on the view pointer must not be used.
        QVERIFY(main.SizeOutput() == nullptr);
        QCOMPARE(program.state.project.Rise, chosen.size.rise);
        QCOMPARE(program.state.project.Span, chosen.size.span);
        QCOMPARE(program.state.project.Barrels, chosen.barrels);
        // The form holds text, so the number read back is compared within a small tolerance.
        QVERIFY(std::abs(Control<QLineEdit>(main.CulvertForm(), "TextRise")->text().toDouble() -
                         chosen.size.rise) < 1e-9);
        QVERIFY(main.windowTitle().startsWith('*'));
        Trigger(&main, "mnuUndo");
        // A single Undo has to bring back rise, span and barrels together.
        QCOMPARE(program.state.project.Rise, 1.5);
        QCOMPARE(program.state.project.Span, 2.4);
        QCOMPARE(program.state.project.Barrels, 1);
    }

    void copyPrintAndExportActOnTheTable() {
        Program program;
        SizeView* view = OpenSizeView(program, testing::BoxProject());
        MainWindow& main = *program.main;
        Search(view, "102.2", 2);
        // The signal is emitted by hand in place of a mouse movement. The hint for the same button
        // depends on which view is in front.
        emit main.Button(ButtonPrint)->hovered();
        QCOMPARE(main.CapPanel()->text(), QString(msg::HintPrintSizing));

        main.ClickButton(ButtonCopy);
        QCOMPARE(program.platform.clipboardText.toStdString(), SizingClipboardText(view->Result()));
        QCOMPARE(program.platform.clipboardHtml.toStdString(), SizingClipboardHtml(view->Result()));

        main.ClickButton(ButtonPrint);
        QVERIFY(!program.platform.printed.empty());
        // The title is looked for on the first page and the recommendation on the last, so the
        // table between them may take more than one page.
        QVERIFY(program.platform.printed[0]->FindText(msg::SizingPageTitle) != nullptr);
        QVERIFY(program.platform.printed.back()->FindText(RecommendationText(view->Result())) !=
                nullptr);

        const std::optional<std::string> csv = ExportedCsv(program);
        QVERIFY(csv);
        QCOMPARE(*csv, SizingCsv(view->Result()));
    }

    // The criteria typed in feet are searched in SI; the table, copy, pages
    // and CSV show the same candidates in feet. The velocity box starts from
    // the project's, whose fifteen digits of feet (11.4829396325459) are not
    // 3.5 m/s exactly: left as it started, it is the project's value itself.
    void aUsProjectIsSizedInFeet() {
        Program program;
        Project project = testing::BoxProject();
        project.Units = UnitSystem::US;
        project.MaxOutletVelocity = 3.5;
        SizeView* view = OpenSizeView(program, project);
        MainWindow& main = *program.main;
        QCOMPARE(view->MaxVelocity()->text(), QString("11.4829396325459"));
        const std::pair<QLineEdit*, const char*> captions[] = {
            {view->Allowable(), "&Allowable HW El. (ft)"},
            {view->MaxVelocity(), "Max outlet &velocity (ft/s)"},
            {view->MaxHwOverD(), msg::CapSizeHwOverD}};
        // A caption is found through its buddy, the box its access key leads to. The flag makes a
        // box without such a label fail; HW/D is a ratio, so its caption names no unit.
        for (const auto& [box, caption] : captions) {
            bool found = false;
            for (const QLabel* label : view->findChildren<QLabel*>()) {
                if (label->buddy() == box) {
                    QCOMPARE(label->text(), QString(caption));
                    found = true;
                }
            }
            QVERIFY(found);
        }

        // 335.3 ft is 102.19944 m.
        Search(view, "335.3", 2);
        // The expected criteria are in SI, as SizeCulvert takes them: 335.3 x 0.3048 = 102.19944.
        SizingCriteria criteria;
        criteria.allowableHwEl = 335.3 * 0.3048;
        criteria.maxBarrels = 2;
        criteria.maxVelocity = 3.5;
        QCOMPARE(view->Criteria().allowableHwEl, criteria.allowableHwEl);
        // An optional is compared exactly, whereas plain doubles get a small tolerance. That
        // matters here: 11.4829396325459 x 0.3048 falls short of 3.5 by about 1e-14, so a value
        // converted back from the box would fail.
        QCOMPARE(view->Criteria().maxVelocity, std::optional<double>(3.5));
        const SizingResult expected =
            SizeCulvert(program.state.project, ReadCatalogueFile(BoxMm).sizes, criteria);
        // With no candidates the loop over the rows would check nothing.
        QVERIFY(!expected.candidates.empty());
        QCOMPARE(SizingCsv(view->Result()), SizingCsv(expected));
        QTableWidget* table = view->Table();
        QCOMPARE(table->horizontalHeaderItem(3)->text(), QString("HW El. (ft)"));
        QCOMPARE(table->horizontalHeaderItem(7)->text(), QString("Road Q (cfs)"));
        for (int row = 0; row < table->rowCount(); ++row) {
            const SizingCandidate& c = expected.candidates[std::size_t(row)];
            QCOMPARE(table->item(row, 0)->text().toStdString(), c.size.label);
            // A square foot is 0.3048 x 0.3048 = 0.09290304 square metres. The candidate keeps SI
            // values and only the text is converted.
            QCOMPARE(table->item(row, 2)->text().toStdString(), ThreeDecimals(c.area / 0.09290304));
            // Headwater and velocity are compared only for candidates solved at the largest
            // discharge; for the others the label and the area are enough.
            if (c.largestSolved) {
                QCOMPARE(table->item(row, 3)->text().toStdString(), ThreeDecimals(c.hwEl / 0.3048));
                QCOMPARE(table->item(row, 6)->text().toStdString(),
                         TwoDecimals(c.outletVelocity / 0.3048));
            }
        }

        main.ClickButton(ButtonCopy);
        QCOMPARE(program.platform.clipboardText.toStdString(),
                 SizingClipboardText(view->Result(), UnitSystem::US));
        QCOMPARE(program.platform.clipboardHtml.toStdString(),
                 SizingClipboardHtml(view->Result(), UnitSystem::US));
        main.ClickButton(ButtonPrint);
        QVERIFY(!program.platform.printed.empty());
        QVERIFY(program.platform.printed[0]->FindText(CriteriaText(criteria, UnitSystem::US)) !=
                nullptr);
        const std::optional<std::string> exported = ExportedCsv(program);
        QVERIFY(exported);
        const std::string& csv = *exported;
        QCOMPARE(csv, SizingCsv(view->Result(), UnitSystem::US));
        // rfind from position 0 can match only at the very start, so the CSV must open with these
        // headings and their units.
        QVERIFY(csv.rfind("label,barrels,area_ft2,hw_el_ft,", 0) == 0);
    }

    // Closing the output views while a search runs stops it and waits.
    void backToInputWhileSearchingStopsTheSearch() {
        Program program;
        SizeView* view = OpenSizeView(program, testing::BoxProject());
        MainWindow& main = *program.main;
        view->Allowable()->setText("102.2");
        // More barrels to try than in the other tests, which gives the search more to do before it
        // could end by itself.
        view->MaxBarrels()->setValue(9);
        view->StartSearch();
        // No events are processed since StartSearch, so the window cannot have taken in the end of
        // the search yet.
        QVERIFY(view->Searching());
        QCOMPARE(view->SearchButton()->text(), QString(msg::CapSizeStop));
        // Closes the view with its search still under way. The button's caption is read before
        // this, as the button goes with the view.
        Trigger(&main, "mnuBackToInput");
        QVERIFY(main.SizeOutput() == nullptr);
        QCOMPARE(program.state.view.SizeOpen, false);
    }
};

}  // namespace brookpass

// Defines main(), so this file is linked as a program of its own, apart from the other test files.
QTEST_MAIN(brookpass::SizeViewTest)
#include "SizeViewTest.moc"
