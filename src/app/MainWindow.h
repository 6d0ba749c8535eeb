// The main window: a multiple-document frame holding the culvert geometry
// form in input mode and the output views in output mode, with the menus, the
// toolbar of picture buttons and the status panel for hints.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <vector>

#include "app/AppState.h"
#include "app/FileMenu.h"
#include "app/Platform.h"
#include "app/Twips.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace brookpass {

class CulvGeometryForm;
class CurvePlotView;
class HelpViewer;
class PictureButton;
class PrintDevice;
class RatPlotView;
class ResPlotView;
class ResTabView;
class SizeView;
class SummaryView;

// Toolbar button indexes; 3, 4 and 6 are not used.
enum ToolbarButton {
    ButtonNew = 0,
    ButtonOpen = 1,
    ButtonSave = 2,
    ButtonCalcBack = 5,
    ButtonResults = 7,
    ButtonProfile = 8,
    ButtonRating = 9,
    ButtonCopy = 10,
    ButtonPrint = 11,
    ButtonCalcPicture = 12,
    ButtonEditPicture = 13,
    ButtonSummary = 14,
    ButtonCurve = 15,
    ToolbarButtonCount = 16,
};

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    MainWindow(AppState& state, Platform& platform, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up after the splash screen: size and show the window, input
    // mode, close the splash screen, a new project, the culvert form.
    void Load(QWidget* splash);

    // Input mode (0) or output mode (1): menus, toolbar and OutputMode.
    void SetMode(int mode);
    void CalculateResults();
    void BackToInput();
    void CalcBackButton();
    // Opens the output view `view` of the registry, or brings it to the
    // front as it shows it again, and makes it the active view.
    void ShowView(ActiveViews view);
    // Go > Size: from input mode the run first, then the Size window.
    void SizeFromInput();
    // Copy, Print and the exports act on the output view chosen last.
    void CopyCurrentView();
    void PrintCurrentView();
    // The pages Print would send, written to a PDF file the user names.
    void ExportPdf();
    // The active plot as a PNG or SVG file.
    void SavePictureAs();
    // The results and profiles of the last run as one CSV file.
    void ExportCsv();
    // The output view shown last, or nothing.
    QWidget* ActiveOutputView() const;
    // The toolbar's picture button `button`, as if clicked.
    void ClickButton(int button);
    void QuitPrompt();
    // "Brookpass", or "Brookpass - " and the open file's path once a file
    // command has named one.
    void ShowFileCaption();
    // The project with what the culvert form shows becomes a step of Undo
    // when it changed, and the caption says whether it is saved.
    void NoteProjectChange();
    // Edit > Undo and Redo, in input mode.
    void UndoChange();
    void RedoChange();
    // Units > SI or US customary, in input mode: the project's units, what
    // the culvert form shows converted, a step of Undo.
    void ChooseUnits(UnitSystem units);
    // Opens the culvert geometry form, or brings it to the front.
    void ShowCulvertForm();
    // Closes the culvert geometry form and opens it again on the project.
    void ReopenCulvertForm();
    // Opens a project file named when the program was started.
    void OpenFileAtStart(const QString& path);
    // The help at the page of the window that has the focus (F1), or of
    // the window that holds `window`.
    void ShowHelpForFocus();
    void ShowHelpFor(const QWidget* window);

    // For the windows and tests that reach into the frame.
    CulvGeometryForm* CulvertForm() const;
    ResTabView* ResultsView() const;
    SummaryView* SummaryOutput() const;
    CurvePlotView* CurveOutput() const;
    SizeView* SizeOutput() const;
    QMdiArea* Workspace() const { return workspace_; }
    QLabel* CapPanel() const { return capPanel_; }
    PictureButton* Button(int index) const { return buttons_[index]; }
    HelpViewer* Help() const { return help_; }
    const Twips& Scale() const { return twips_; }

  signals:
    // Commands whose windows live elsewhere in the program.
    void newProjectRequested();
    void openProjectRequested();
    void saveProjectRequested();
    void saveProjectAsRequested();
    void shapePropertiesRequested();
    // Yes to the quit question: the program ends.
    void programEnded();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenus();
    void BuildToolbar();
    void PlaceOnScreen();
    void ShowHint(int button);
    void LayoutOutputViews();
    // A frameless child window that fills the client area, holding the view
    // that ActiveView `code` names.
    QMdiSubWindow* AddOutputWindow(QWidget* view, const char* name, int code);
    // One output view of the registry: its code, its window's name, the flag
    // of ViewState that says it is open, how it is made, what it does once
    // its window fills the client area, when shown again while open and when
    // the client area changes size (each of these three may be empty), and
    // its window while it is open.
    struct OutputView {
        ActiveViews code = ViewNone;
        const char* windowName = "";
        bool ViewState::*open = nullptr;
        std::function<QWidget*()> make;
        std::function<void(QWidget*)> prepare;
        std::function<void(QWidget*)> showAgain;
        std::function<void(QWidget*)> layOut;
        QPointer<QMdiSubWindow> window;
    };
    void RegisterViews();
    OutputView* Registered(ActiveViews code);
    // The view `code` while its window is open, or nothing.
    QWidget* OpenView(ActiveViews code) const;
    // Closes the view's window and marks it closed.
    void CloseView(OutputView& view);
    // Yes to the quit question, or unsaved changes settled by the question
    // that stands in for it.
    bool AgreeToQuit();
    // The pages of the active view, dated today, on a printer or a file.
    void PrintActiveViewOn(PrintDevice& device);
    // The pages of the active view into one PDF file; false when it could
    // not be written, which the user has been told.
    bool WritePdf(const QString& path);
    // Enables the commands that need a plot while one is active.
    void EnableViewCommands();
    void EndProgram();
    void CloseCulvertForm();
    // Undo and Redo keys pressed in a box of the culvert form; true when
    // they are the project's and not the box's.
    bool FormBoxKey(QObject* watched, QEvent* event);

    AppState& state_;
    Platform& platform_;
    Twips twips_;
    QMdiArea* workspace_ = nullptr;
    QWidget* toolbar_ = nullptr;
    QLabel* capPanel_ = nullptr;
    std::array<PictureButton*, ToolbarButtonCount> buttons_{};
    QMenu* fileMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    RecentFileActions recentFiles_;
    QMenu* viewMenu_ = nullptr;
    QMenu* unitsMenu_ = nullptr;
    // Units > SI, US customary: the project's checked.
    std::array<QAction*, 2> unitChoices_{};
    // File menu entries of input mode only, and those of output mode only.
    QList<QAction*> inputFileItems_;
    QList<QAction*> outputFileItems_;
    QAction* savePicture_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* calculate_ = nullptr;
    QAction* backToInput_ = nullptr;
    QAction* sizeFromInput_ = nullptr;
    QPointer<QMdiSubWindow> culvertWindow_;
    // The output views, in the order of the View menu.
    std::vector<OutputView> views_;
    HelpViewer* help_ = nullptr;
    FileMenu* files_ = nullptr;
    // Set once the user has agreed to quit: closing the window then asks
    // no more.
    bool ending_ = false;
    // While the culvert form closes: what its boxes report is no change.
    bool formClosing_ = false;
    // Since the calculate/back button last changed the mode.
    QElapsedTimer modeChangedByClick_;
};

}  // namespace brookpass
