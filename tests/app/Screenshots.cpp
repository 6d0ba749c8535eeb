// A scripted session that saves a PNG of every window: the splash screen,
// the main window with each form and dialog, the cross-section properties
// table, the file dialogs and the File menu's recent files, the menus with
// their keys in both modes, the save-changes question, the picture dialog,
// the results table, the plots, the summary, the performance curve and the
// Size window, the output views of a project in US customary units, the
// About box, the help viewer and the message boxes. Run under a virtual X
// server by scripts/screenshots, with the folder for the pictures as its
// argument.
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <deque>

#include "GuiTestSupport.h"
#include "app/AppState.h"
#include "app/CulvGeometry.h"
#include "app/CurvePlotView.h"
#include "app/HelpViewer.h"
#include "app/MainWindow.h"
#include "app/PictureButton.h"
#include "app/Platform.h"
#include "app/PlotViews.h"
#include "app/Printing.h"
#include "app/SizeView.h"
#include "app/Splash.h"
#include "app/SummaryView.h"
#include "app/Twips.h"

namespace {

using namespace brookpass;

QString outputFolder;

void Settle() {
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
}

// The cursor over the middle of a plot, where it shows its readout.
// The window system's own pointer goes there too: one left elsewhere would
// take the readout away again as it reports where it really is. It comes
// from a step aside, as the plots before stood in the same place.
void PointAtMiddle(PlotPicture* picture) {
    const QPoint middle(picture->width() / 2, picture->height() / 2);
    for (const QPoint& at : {middle - QPoint(8, 8), middle}) {
        QCursor::setPos(picture->mapToGlobal(at));
        QTest::mouseMove(picture, at);
    }
}

void Save(QWidget* widget, const QString& name) {
    Settle();
    const QString path = QDir(outputFolder).filePath(name + ".png");
    QVERIFY2(widget != nullptr && widget->grab().save(path), qPrintable("could not save " + path));
}

// Message boxes are shown for real, pictured and closed.
class PicturingPlatform : public QtPlatform {
  public:
    void ShowStop(QWidget* parent, const QString& title, const QString& text) override {
        QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
        box.show();
        Save(&box, QString("message-%1").arg(++boxes_));
        box.close();
    }
    void ShowWarning(QWidget* parent, const QString& title, const QString& text) override {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
        box.show();
        Save(&box, QString("message-%1").arg(++boxes_));
        box.close();
    }
    // The question before unsaved changes are lost, pictured and cancelled.
    SaveChangesAnswer AskSaveChanges(QWidget* parent, const QString& title,
                                     const QString& text) override {
        QMessageBox box(QMessageBox::Question, title, text,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
        box.show();
        Save(&box, "save-changes-question");
        box.close();
        return saveAnswer;
    }
    SaveChangesAnswer saveAnswer = SaveChangesAnswer::Cancel;
    // The picture dialog, pictured; the plot goes beside the screenshots as
    // an SVG drawing at the size shown.
    std::optional<PictureChoice> AskPictureFile(QWidget* parent, QSize shown) override {
        const std::unique_ptr<QFileDialog> dialog = MakePictureDialog(parent, shown);
        dialog->setDirectory(outputFolder);
        dialog->show();
        Save(dialog.get(), "40-save-picture-dialog");
        dialog->close();
        return PictureChoice{QDir(outputFolder).filePath("picture-profile"), PictureFormat::Svg,
                             shown};
    }
    bool AskYesNo(QWidget* parent, const QString& title, const QString& text) override {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                        parent);
        box.show();
        Save(&box, "quit-question");
        box.close();
        return answer;
    }
    // The file dialog is shown for real in the session's own folder,
    // pictured and closed; the session's answer is the chosen file.
    std::optional<QString> AskFileName(QWidget* parent, FileDialogUse use,
                                       const QString& proposed) override {
        const std::unique_ptr<QFileDialog> dialog =
            MakeFileDialog(parent, use, proposed, projectFolder);
        dialog->show();
        Save(dialog.get(), use == FileDialogUse::Open ? "28-open-dialog" : "26-save-as-dialog");
        dialog->close();
        if (fileAnswers.empty()) {
            return std::nullopt;
        }
        const QString answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }
    // The recent files of the session stay in memory: the user's own list
    // is left alone.
    SettingsStore& Settings() override { return settings_; }
    // Printed pages become PDF files beside the screenshots.
    std::unique_ptr<PrintDevice> OpenPrinter() override {
        return std::make_unique<PdfPages>(
            QDir(outputFolder).filePath(QString("print-%1").arg(++jobs_)));
    }
    QString AskExportFileName(QWidget*, ExportKind kind) override {
        return QDir(outputFolder).filePath(kind == ExportKind::Pdf ? "saved.pdf" : "results.csv");
    }
    bool answer = false;
    QString projectFolder;
    std::deque<QString> fileAnswers;

  private:
    MemorySettingsStore settings_;
    int boxes_ = 0;
    int jobs_ = 0;
};

// A menu of the menu bar dropped down below its title, pictured.
void SaveMenu(MainWindow& main, const char* menuName, const QString& name) {
    auto* menu = Control<QMenu>(&main, menuName);
    QVERIFY(menu != nullptr);
    const QRect title = main.menuBar()->actionGeometry(menu->menuAction());
    menu->popup(main.menuBar()->mapToGlobal(title.bottomLeft()));
    Save(menu, name);
    menu->close();
}

// The properties table of the culvert in the form, closed by its OK button.
void SaveShapeProperties(MainWindow& main, const QString& name) {
    WithModal([&] { Click(main.CulvertForm(), "Command1"); },
              [&](QWidget* window) {
                  Save(window, name);
                  Click(window, "OK");
              });
}

// Save As into the session's folder, then New and Open of the same file, and
// a save where no file can be written.
void FileCommandsSession(MainWindow& main, PicturingPlatform& platform) {
    QTemporaryDir folder;
    platform.projectFolder = folder.path();
    const QString path = folder.filePath("mill-lane");
    QFile(folder.filePath("old-road.bpf")).open(QIODevice::WriteOnly);
    platform.fileAnswers = {path};
    Trigger(&main, "mnuSaveAs");
    SaveMenu(main, "mnuFile", "27-file-menu-recent-files");
    Trigger(&main, "mnuNew");
    platform.fileAnswers = {path};
    Trigger(&main, "mnuOpen");
    Save(&main, "29-main-window-opened-file");
    // A damaged copy opens with a warning box listing the repairs; then the
    // project is opened again as saved.
    QFile damaged(folder.filePath("damaged.bpf"));
    if (damaged.open(QIODevice::WriteOnly)) {
        damaged.write(
            "\"Mill Lane box culvert\",4\r\n1O0.5,100,50,.013,.5,1\r\n1.5,2\r\n"
            "1,2\r\n1.5\r\n3,2,99.8,.005,.035\r\n3,2");
        damaged.close();
    }
    platform.fileAnswers = {damaged.fileName()};
    Trigger(&main, "mnuOpen");
    Save(&main, "42-main-window-repaired-file");
    platform.fileAnswers = {path};
    Trigger(&main, "mnuOpen");
    // A path under a plain file: no folder there to write into.
    platform.fileAnswers = {folder.filePath("old-road.bpf") + "/copy"};
    Trigger(&main, "mnuSaveAs");
}

// A pipe whose headwater falls where the method changes regime: its summary
// warns of it and its performance curve shows the step.
void FallingHeadwaterSession(MainWindow& main, PicturingPlatform& platform) {
    QTemporaryDir folder;
    const QString path = folder.filePath("falling-headwater.bpf");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("\"Pipe at 1 %: the headwater falls from 3.8 to 3.9 cms\",1\r\n"
                       "100.3,100,30,.013,.5,1\r\n1.2\r\n2,3\r\n2,99\r\n3.8,99\r\n3.9,99\r\n"
                       "1,1\r\n") > 0);
    file.close();
    // What the earlier shots typed is not kept.
    platform.saveAnswer = SaveChangesAnswer::No;
    platform.fileAnswers = {path};
    Trigger(&main, "mnuOpen");
    QCOMPARE(main.windowTitle(), "Brookpass - " + path);
    Trigger(&main, "mnuCalculate");
    main.ClickButton(ButtonSummary);
    Save(&main, "34-summary-falling-headwater");
    main.ClickButton(ButtonCurve);
    if (CurvePlotView* view = main.CurveOutput()) {
        Type(view, "AllowableHW", "102.45");
    }
    Save(&main, "35-performance-curve-falling-headwater");
    // The check of a square-edged concrete inlet beside the method's result.
    main.ClickButton(ButtonSummary);
    if (SummaryView* view = main.SummaryOutput()) {
        QComboBox* list = view->InletConfigs();
        const int index = list->findData(QString("round-concrete-square-headwall"));
        Choose(list, index);
    }
    Save(&main, "36-summary-inlet-check");
    main.ClickButton(ButtonCurve);
    Save(&main, "37-performance-curve-inlet-check");
    Trigger(&main, "mnuBackToInput");
}

// The twin boxes under a road with a sag: the culvert form with its barrels,
// the Roadway dialog, and the summary of the overtopped road.
void CrossingSession(MainWindow& main, PicturingPlatform& platform) {
    platform.saveAnswer = SaveChangesAnswer::No;
    platform.fileAnswers = {QString(BROOKPASS_EXAMPLES) + "/crossings/twin-box-road.bpf"};
    Trigger(&main, "mnuOpen");
    Save(&main, "43-main-window-crossing");
    WithModal([&] { Click(main.CulvertForm(), "Roadway"); },
              [&](QWidget* dialog) {
                  Save(dialog, "44-roadway-dialog");
                  Click(dialog, "Cancel");
              });
    Trigger(&main, "mnuCalculate");
    main.ClickButton(ButtonSummary);
    Save(&main, "45-summary-crossing");
    // The curve of the crossing, computed on its own thread: the barrels'
    // share, the lowest crest and the overtopping discharge.
    main.ClickButton(ButtonCurve);
    if (CurvePlotView* view = main.CurveOutput()) {
        QTRY_VERIFY_WITH_TIMEOUT(!view->Computing(), 60000);
        Type(view, "AllowableHW", "103.2");
    }
    Save(&main, "46-performance-curve-crossing");
    main.PrintCurrentView();  // the crossing's curve with its overtopping discharge
    // The per-barrel plots, titled so on paper as on the screen.
    main.ClickButton(ButtonProfile);
    Save(&main, "47-profile-plot-crossing");
    main.PrintCurrentView();
    main.ClickButton(ButtonRating);
    main.PrintCurrentView();
    Trigger(&main, "mnuBackToInput");
}

// A project in US customary units: a box in feet under a calculated
// tailwater, every output view in feet, cfs and ft/s.
void UsCustomarySession(MainWindow& main, PicturingPlatform& platform) {
    QTemporaryDir folder;
    const QString path = folder.filePath("box-in-feet.bpf");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("\"Box culvert under the mill road, in feet\",4\r\n"
                       "329.7,328.9,100,.013,.5,1\r\n5,8\r\n1,3\r\n70\r\n160\r\n250\r\n"
                       "2,328,.002,.035\r\n10,2\r\n1,1\r\n\"units\",\"US\"\r\n") > 0);
    file.close();
    platform.saveAnswer = SaveChangesAnswer::No;
    platform.fileAnswers = {path};
    Trigger(&main, "mnuOpen");
    SaveShapeProperties(main, "48-xs-properties-us");
    Trigger(&main, "mnuCalculate");
    Save(&main, "49-results-table-us");
    main.ClickButton(ButtonProfile);
    if (auto* view = main.findChild<ResPlotView*>()) {
        PointAtMiddle(view->Picture());
    }
    Save(&main, "50-profile-plot-us");
    main.ClickButton(ButtonRating);
    Save(&main, "51-rating-curve-us");
    main.ClickButton(ButtonSummary);
    Save(&main, "52-summary-us");
    main.PrintCurrentView();  // the summary page in feet
    main.ClickButton(ButtonCurve);
    if (CurvePlotView* view = main.CurveOutput()) {
        Type(view, "AllowableHW", "334");
    }
    Save(&main, "53-performance-curve-us");
    main.PrintCurrentView();  // the performance curve in feet
    // The Size window in feet: its allowable headwater the curve's, the
    // candidates' numbers and its printed table in feet, cfs and ft/s.
    Trigger(&main, "mnuSize");
    if (SizeView* view = main.SizeOutput()) {
        view->MaxBarrels()->setValue(2);
        view->StartSearch();
        QTRY_VERIFY_WITH_TIMEOUT(!view->Searching(), 60000);
    }
    Save(&main, "58-size-window-us");
    main.PrintCurrentView();  // the candidates in feet
    main.ClickButton(ButtonResults);
    main.PrintCurrentView();  // the input and results pages in feet
    Trigger(&main, "mnuBackToInput");
}

// The same crossing in US customary units: the Units menu, the culvert form,
// Boundary Conditions and the Roadway dialog in feet and cfs; then SI again.
void UnitsSession(MainWindow& main) {
    SaveMenu(main, "mnuUnits", "54-units-menu");
    Trigger(&main, "mnuUnitsUS");
    Save(&main, "55-main-window-us-units");
    WithModal([&] { Click(main.CulvertForm(), "Command2"); },
              [&](QWidget* dialog) {
                  Save(dialog, "56-boundary-conditions-us-units");
                  Click(dialog, "Cancel");
              });
    WithModal([&] { Click(main.CulvertForm(), "Roadway"); },
              [&](QWidget* dialog) {
                  Save(dialog, "57-roadway-dialog-us-units");
                  Click(dialog, "Cancel");
              });
    Trigger(&main, "mnuUnitsSI");
}

void Pictures(MainWindow& main, PicturingPlatform& platform) {
    Save(&main, "02-main-window-new-project");
    CulvGeometryForm* form = main.CulvertForm();
    Type(form, "TextDesc", "Mill Lane box culvert");
    Type(form, "Textusel", "100.5");
    Type(form, "Textdsel", "100");
    Type(form, "Textlength", "50");
    Type(form, "Textroughness", ".013");
    Type(form, "Textentloss", ".5");
    Type(form, "Textexloss", "1");
    Click(form, "Shape3");
    Type(form, "TextRise", "1.5");
    Type(form, "TextSpan", "2");
    QTest::mouseMove(Control(form, "Textlength"));
    Save(&main, "03-culvert-geometry-box");

    SaveShapeProperties(main, "24-xs-properties-box");

    Click(form, "Shape1");
    Save(&main, "04-culvert-geometry-ellipse");
    Click(form, "Shape4");
    Save(&main, "05-culvert-geometry-user-defined");
    WithModal([&] { Click(form, "Other"); },
              [&](QWidget* dialog) {
                  Type(dialog, "Depth1", "0");
                  Type(dialog, "topwid1", "1");
                  Type(dialog, "Depth2", ".5");
                  Type(dialog, "topwid2", "2");
                  Type(dialog, "Depth3", "1.5");
                  Type(dialog, "topwid3", "2");
                  Save(dialog, "06-user-defined-culvert-section");
                  Click(dialog, "Command2");
              });
    Click(form, "Shape3");

    WithModal([&] { Click(form, "Command2"); },
              [&](QWidget* dialog) {
                  Save(dialog, "07-boundary-conditions-new");
                  const char* discharges[] = {"0.5", "1.5", "3", "5", "8"};
                  for (int k = 0; k < 5; ++k) {
                      Type(dialog, qPrintable(QString("Textq%1").arg(k)), discharges[k]);
                  }
                  Click(dialog, "Shaptrap");
                  Type(dialog, "Textbedel", "99.8");
                  Type(dialog, "Textslop", ".005");
                  Type(dialog, "Textrough", ".035");
                  Type(dialog, "Textbed", "3");
                  Type(dialog, "Textside", "2");
                  Click(dialog, "CalcTW");
                  Save(dialog, "08-boundary-conditions-calculated");
                  Click(dialog, "Typehead");
                  Save(dialog, "09-boundary-conditions-specified");
                  Click(dialog, "Typenorm");
                  Click(dialog, "Shapuser");
                  WithModal([&] { Click(dialog, "EditUser"); },
                            [&](QWidget* user) {
                                Save(user, "10-user-defined-channel-section");
                                Click(user, "Command2");
                            });
                  Save(dialog, "11-boundary-conditions-user-channel");
                  Click(dialog, "Shaptrap");
                  Click(dialog, "OK");
              });

    FileCommandsSession(main, platform);
    form = main.CulvertForm();
    Click(form, "Shape0");
    SaveShapeProperties(main, "25-xs-properties-round");
    Click(form, "Shape3");

    // A box that is not a number stops the run with its message.
    Type(form, "Textlength", "5O");
    Trigger(&main, "mnuCalculate");
    Type(form, "Textlength", "50");

    Trigger(&main, "mnuCalculate");
    QTest::mouseMove(main.Button(ButtonCalcBack));
    Save(&main, "12-results-table");
    main.resize(main.width() * 3 / 4, main.height() * 3 / 4);
    Save(&main, "13-results-table-resized");
    main.resize(main.width() * 4 / 3, main.height() * 4 / 3);
    main.PrintCurrentView();  // the input and results pages
    SaveMenu(main, "mnuFile", "38-file-menu-output-mode");
    SaveMenu(main, "mnuEdit", "39-edit-menu");
    Trigger(&main, "mnuExportCsv");  // results.csv beside the pictures

    main.ClickButton(ButtonProfile);
    Save(&main, "20-profile-plot-q1");
    if (auto* view = main.findChild<ResPlotView*>()) {
        PointAtMiddle(view->Picture());
    }
    Save(&main, "20b-profile-plot-readout");
    if (auto* view = main.findChild<ResPlotView*>()) {
        view->PushDischarge(3);
    }
    Save(&main, "21-profile-plot-q4");
    main.PrintCurrentView();  // the profiles, two to a page
    main.SavePictureAs();
    main.ClickButton(ButtonRating);
    Save(&main, "22-rating-curve");
    if (auto* view = main.findChild<RatPlotView*>()) {
        PointAtMiddle(view->Picture());
    }
    Save(&main, "22b-rating-curve-readout");
    if (auto* view = main.findChild<RatPlotView*>()) {
        Choose(view->YType(), 5);
    }
    Save(&main, "23-rating-curve-ds-velocity");
    main.PrintCurrentView();  // the rating curve shown
    main.ClickButton(ButtonSummary);
    Save(&main, "30-summary");
    main.PrintCurrentView();  // the summary page
    main.ClickButton(ButtonCurve);
    Save(&main, "31-performance-curve");
    if (CurvePlotView* view = main.CurveOutput()) {
        Type(view, "AllowableHW", "102.2");
    }
    Save(&main, "32-performance-curve-allowable-hw");
    if (CurvePlotView* view = main.CurveOutput()) {
        PointAtMiddle(view->Picture());
    }
    Save(&main, "32b-performance-curve-readout");
    if (CurvePlotView* view = main.CurveOutput()) {
        PlotPicture* picture = view->Picture();
        const QPoint from(picture->width() / 2, picture->height() / 5);
        const QPoint to(picture->width() * 4 / 5, picture->height() / 2);
        QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(picture, to);
        QTest::mouseRelease(picture, Qt::LeftButton, Qt::NoModifier, to);
    }
    Save(&main, "32c-performance-curve-zoomed");
    if (CurvePlotView* view = main.CurveOutput()) {
        view->ResetZoom();
    }
    main.PrintCurrentView();  // the performance curve with the allowable headwater
    // The Size window: the box sections with up to two barrels, the
    // recommendation highlighted, and its printed table.
    Trigger(&main, "mnuSize");
    if (SizeView* view = main.SizeOutput()) {
        view->Allowable()->setText("102.2");
        view->MaxBarrels()->setValue(2);
        view->StartSearch();
        QTRY_VERIFY_WITH_TIMEOUT(!view->Searching(), 60000);
    }
    Save(&main, "43-size-window");
    main.PrintCurrentView();  // the candidates

    WithModal([&] { Trigger(&main, "mnuAbout"); },
              [&](QWidget* about) {
                  Save(about, "14-about");
                  Click(about, "Command1");
              });
    SaveMenu(main, "mnuHelp", "41-help-menu");
    Trigger(&main, "mnuContents");
    Save(main.Help(), "15-help-contents");
    main.Help()->ShowSearch("m");
    Save(main.Help(), "16-help-search");
    main.Help()->ShowPage("reading.html");
    Save(main.Help(), "33-help-reading-the-results");
    main.Help()->close();

    Trigger(&main, "mnuBackToInput");
    Save(&main, "17-back-to-input");
    FallingHeadwaterSession(main, platform);
    CrossingSession(main, platform);
    UsCustomarySession(main, platform);
    UnitsSession(main);
    Trigger(&main, "mnuExit");
}

// The session as a Qt Test, so that the desktop tests' helpers can report
// a control they do not find.
class ScreenshotSession : public QObject {
    Q_OBJECT

  private slots:
    void everyWindow() {
        SetUpApplication();
        AppState state;
        PicturingPlatform platform;
        const Twips twips(platform.LogicalDpi());
        TitleScreen splash(platform, twips);
        splash.show();
        Save(&splash, "01-splash");
        MainWindow main(state, platform);
        main.Load(&splash);
        Pictures(main, platform);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: brookpass-screenshots FOLDER\n");
        return 2;
    }
    outputFolder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outputFolder);
    ScreenshotSession session;
    return QTest::qExec(&session, 1, argv);
}

#include "Screenshots.moc"
