#include "app/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShortcut>
#include <QStyleHints>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "app/About.h"
#include "app/CulvGeometry.h"
#include "app/CurvePlotView.h"
#include "app/FileMenu.h"
#include "app/FormBuilder.h"
#include "app/HelpViewer.h"
#include "app/PictureButton.h"
#include "app/Pictures.h"
#include "app/PlotViews.h"
#include "app/Printing.h"
#include "app/ResTab.h"
#include "app/SizeView.h"
#include "app/SummaryView.h"
#include "app/XSPropTb.h"
#include "files/RecentFiles.h"
#include "files/SafeSave.h"
#include "model/Messages.h"
#include "output/ClipboardText.h"
#include "output/Report.h"
#include "output/ResultsCsv.h"
#include "output/SizingPages.h"
#include "output/SizingTable.h"
#include "output/Summary.h"
#include "run/Calculate.h"

namespace brookpass {

namespace {

// Heights of the toolbar strip and the status panel, twips.
constexpr int ToolbarHeight = 495;
constexpr int CapPanelHeight = 420;
constexpr int ButtonSize = 375;  // twips, square
constexpr int MinimumRatingDischarges = 2;
// The smallest client area, twips. Across: the toolbar's last button, which
// ends at 6615, with the margin of 120 the first one has before it, and so
// the strip of controls above the profile plot too, which ends with its
// discharge label at 6495. Down: the culvert geometry form's outer height,
// which also leaves the results labels (at 0.02 and 0.5 of the height,
// 255 high) clear of the grids below them (at 0.08 and 0.56), and the plots'
// strip (495 high) clear of the picture at 0.12.
constexpr int MinClientWidth = 6735;
constexpr int MinClientHeight = 4335;

struct ButtonPlace {
    int index;
    int left;  // twips inside the toolbar
    int top;
    Picture picture;
};
constexpr ButtonPlace ButtonPlaces[] = {
    {ButtonNew, 120, 40, Picture::BlankPage},
    {ButtonOpen, 480, 40, Picture::OpenFolder},
    {ButtonSave, 840, 40, Picture::Diskette},
    {ButtonCalcBack, 2160, 45, Picture::CalcArrows},
    {ButtonResults, 3360, 45, Picture::ResultsGrid},
    {ButtonProfile, 3720, 45, Picture::ProfileBox},
    {ButtonRating, 4080, 45, Picture::RatingCurve},
    {ButtonCopy, 4800, 45, Picture::TwoPages},
    {ButtonPrint, 5160, 45, Picture::Printer},
    {ButtonCalcPicture, 6720, 0, Picture::CalcArrows},
    {ButtonEditPicture, 7080, 0, Picture::EditArrows},
    // The summary and the performance curve, a group of their own after Print.
    {ButtonSummary, 5880, 45, Picture::Summary},
    {ButtonCurve, 6240, 45, Picture::PerformanceCurve},
};
// The buttons shown in output mode only.
constexpr int OutputButtons[] = {ButtonResults, ButtonProfile, ButtonRating, ButtonCopy,
                                 ButtonPrint,   ButtonSummary, ButtonCurve};

// The output window's property that holds the ActiveView code of its view.
constexpr const char* ActiveViewProperty = "activeView";
constexpr const char* PdfSuffix = ".pdf";
constexpr const char* PngSuffix = ".png";
constexpr const char* SvgSuffix = ".svg";
constexpr const char* CsvSuffix = ".csv";

// A file name that ends in the export's own extension, added when missing.
QString WithSuffix(const QString& path, const char* suffix) {
    return path.endsWith(suffix, Qt::CaseInsensitive) ? path : path + suffix;
}

// Where a child window opens in the client area: wholly inside where it
// fits, and with its title bar never above or left of the area where it
// does not; the workspace's scroll bars reach the rest.
QPoint KeptInside(const QSize& area, const QRect& window) {
    const auto along = [](int at, int length, int room) {
        return std::max(0, std::min(at, room - length));
    };
    return {along(window.x(), window.width(), area.width()),
            along(window.y(), window.height(), area.height())};
}

// Closes a child window at once rather than at the next turn of the event
// loop, so that the command that closed it sees it gone.
void CloseChild(QPointer<QMdiSubWindow>& window) {
    if (window != nullptr) {
        window->close();
        delete window;
    }
}

const char* ButtonHint(int button, int activeView) {
    switch (button) {
        case ButtonNew:
            return msg::HintNew;
        case ButtonOpen:
            return msg::HintOpen;
        case ButtonSave:
            return msg::HintSave;
        case ButtonCalcBack:
            return msg::HintRun;
        case ButtonResults:
            return msg::HintResultsTable;
        case ButtonProfile:
            return msg::HintProfilePlot;
        case ButtonRating:
            return msg::HintRatingCurve;
        case ButtonSummary:
            return msg::HintSummary;
        case ButtonCurve:
            return msg::HintPerformanceCurve;
        case ButtonCopy:
            return msg::HintCopy;
        case ButtonPrint:
            switch (activeView) {
                case ViewResultsTable:
                    return msg::HintPrintTable;
                case ViewProfilePlot:
                    return msg::HintPrintProfiles;
                case ViewRatingCurve:
                    return msg::HintPrintRating;
                case ViewSummary:
                    return msg::HintPrintSummary;
                case ViewPerformanceCurve:
                    return msg::HintPrintCurve;
                case ViewSizing:
                    return msg::HintPrintSizing;
                default:
                    return nullptr;
            }
        default:
            return nullptr;
    }
}

}  // namespace

MainWindow::MainWindow(AppState& state, Platform& platform, QWidget* parent)
    : QMainWindow(parent), state_(state), platform_(platform), twips_(platform.LogicalDpi()) {
    setObjectName("Main");
    setWindowTitle(msg::ProgramName);

    auto* frame = new QWidget(this);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* strip = new QFrame(frame);
    strip->setFrameStyle(QFrame::Panel | QFrame::Raised);
    toolbar_ = strip;
    toolbar_->setObjectName("Toolbar");
    toolbar_->setFixedHeight(twips_.ToPixels(ToolbarHeight));
    toolbar_->setMouseTracking(true);
    toolbar_->installEventFilter(this);
    workspace_ = new QMdiArea(frame);
    workspace_->setObjectName("Workspace");
    workspace_->setBackground(palette().brush(QPalette::Dark));
    // A form larger than the client area can be scrolled into view.
    workspace_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    workspace_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    workspace_->setMinimumSize(twips_.Size(MinClientWidth, MinClientHeight));
    workspace_->viewport()->installEventFilter(this);
    capPanel_ = new QLabel(frame);
    capPanel_->setObjectName("CapPanel");
    capPanel_->setFixedHeight(twips_.ToPixels(CapPanelHeight));
    capPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    capPanel_->setLineWidth(2);
    capPanel_->setFont(FormFont());
    layout->addWidget(toolbar_);
    layout->addWidget(workspace_, 1);
    layout->addWidget(capPanel_);
    setCentralWidget(frame);

    RegisterViews();
    BuildMenus();
    BuildToolbar();
    help_ = new HelpViewer(this);
    qApp->installEventFilter(
        new HelpKey([this](const QWidget* window) { ShowHelpFor(window); }, this));
    files_ = new FileMenu(*this, state_, platform_, recentFiles_);
    connect(this, &MainWindow::shapePropertiesRequested, this, [this] {
        if (CulvGeometryForm* form = CulvertForm()) {
            ShowShapeProperties(this, state_, platform_, twips_, form->Texts());
        }
    });
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildMenus() {
    fileMenu_ = menuBar()->addMenu(msg::MenuFile);
    fileMenu_->setObjectName("mnuFile");
    // The standard keys, spelled out: the desktop's own key theme may leave
    // some of them (Save As) without one.
    auto addItem = [this](QMenu* menu, const char* name, const char* caption, auto slot,
                          const QKeySequence& keys = QKeySequence()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    inputFileItems_ = {
        addItem(fileMenu_, "mnuNew", msg::MenuNew, &MainWindow::newProjectRequested,
                QKeySequence(Qt::CTRL | Qt::Key_N)),
        addItem(fileMenu_, "mnuOpen", msg::MenuOpen, &MainWindow::openProjectRequested,
                QKeySequence(Qt::CTRL | Qt::Key_O))};
    fileMenu_->addSeparator();
    inputFileItems_ << addItem(fileMenu_, "mnuSave", msg::MenuSave,
                               &MainWindow::saveProjectRequested,
                               QKeySequence(Qt::CTRL | Qt::Key_S))
                    << addItem(fileMenu_, "mnuSaveAs", msg::MenuSaveAs,
                               &MainWindow::saveProjectAsRequested,
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // The exports and Print, for the output view shown last.
    fileMenu_->addSeparator();
    outputFileItems_ = {
        addItem(fileMenu_, "mnuExportPdf", msg::MenuExportPdf, &MainWindow::ExportPdf),
        addItem(fileMenu_, "mnuSavePicture", msg::MenuSavePicture, &MainWindow::SavePictureAs),
        addItem(fileMenu_, "mnuExportCsv", msg::MenuExportCsv, &MainWindow::ExportCsv),
        addItem(fileMenu_, "mnuPrint", msg::MenuPrint, &MainWindow::PrintCurrentView,
                QKeySequence(Qt::CTRL | Qt::Key_P))};
    savePicture_ = outputFileItems_[1];
    // The recent files: a separator and four entries, hidden until filled.
    QAction* recentSeparator = fileMenu_->addSeparator();
    recentSeparator->setObjectName("mnuRecentSeparator");
    recentSeparator->setVisible(false);
    recentFiles_.separator = recentSeparator;
    for (int slot = 0; slot < RecentFileEntries; ++slot) {
        QAction* recent = fileMenu_->addAction(QString());
        recent->setObjectName(QString("SavedFiles%1").arg(slot));
        recent->setVisible(false);
        recentFiles_.entries[slot] = recent;
        inputFileItems_ << recent;
    }
    fileMenu_->addSeparator();
    addItem(fileMenu_, "mnuExit", msg::MenuExit, &MainWindow::QuitPrompt,
            QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Whether a plot is active is known only when the menu opens.
    connect(fileMenu_, &QMenu::aboutToShow, this, &MainWindow::EnableViewCommands);

    editMenu_ = menuBar()->addMenu(msg::MenuEdit);
    editMenu_->setObjectName("mnuEdit");
    undo_ = addItem(editMenu_, "mnuUndo", msg::MenuUndo, &MainWindow::UndoChange,
                    QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_ = addItem(editMenu_, "mnuRedo", msg::MenuRedo, &MainWindow::RedoChange,
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    editMenu_->addSeparator();
    copy_ = addItem(editMenu_, "mnuCopy", msg::MenuCopy, &MainWindow::CopyCurrentView,
                    QKeySequence(Qt::CTRL | Qt::Key_C));
    // The keys work whenever the mode allows them, and do nothing when there
    // is nothing to undo; the open menu shows whether there is.
    connect(editMenu_, &QMenu::aboutToShow, this, [this] {
        if (!state_.view.OutputMode) {
            NoteProjectChange();
            undo_->setEnabled(files_->Commands().CanUndo());
            redo_->setEnabled(files_->Commands().CanRedo());
        }
    });
    connect(editMenu_, &QMenu::aboutToHide, this, [this] {
        undo_->setEnabled(!state_.view.OutputMode);
        redo_->setEnabled(!state_.view.OutputMode);
    });

    // The project's units, a choice of two; the checked one is the open
    // project's whenever the menu opens (New, Open and Undo change it).
    unitsMenu_ = menuBar()->addMenu(msg::MenuUnits);
    unitsMenu_->setObjectName("mnuUnits");
    auto* unitGroup = new QActionGroup(this);
    const std::tuple<const char*, const char*, UnitSystem> unitItems[] = {
        {"mnuUnitsSI", msg::MenuUnitsSI, UnitSystem::SI},
        {"mnuUnitsUS", msg::MenuUnitsUS, UnitSystem::US}};
    for (std::size_t i = 0; i < unitChoices_.size(); ++i) {
        const auto& [name, caption, units] = unitItems[i];
        unitChoices_[i] = addItem(unitsMenu_, name, caption, [this, units] { ChooseUnits(units); });
        unitChoices_[i]->setCheckable(true);
        unitGroup->addAction(unitChoices_[i]);
    }
    connect(unitsMenu_, &QMenu::aboutToShow, this, [this] {
        unitChoices_[state_.project.Units == UnitSystem::US ? 1 : 0]->setChecked(true);
    });

    QMenu* go = menuBar()->addMenu(msg::MenuGo);
    go->setObjectName("mnuGo");
    calculate_ = addItem(go, "mnuCalculate", msg::MenuCalculate, &MainWindow::CalculateResults);
    backToInput_ = addItem(go, "mnuBackToInput", msg::MenuBackToInput, &MainWindow::BackToInput);
    sizeFromInput_ = addItem(go, "mnuSizeCulvert", msg::MenuSize, &MainWindow::SizeFromInput);

    viewMenu_ = menuBar()->addMenu(msg::MenuView);
    viewMenu_->setObjectName("mnuView");
    const std::pair<const char*, const char*> viewItems[] = {
        {"mnuResultsTable", msg::MenuResultsTable},
        {"mnuProfilePlot", msg::MenuProfilePlot},
        {"mnuRatingCurve", msg::MenuRatingCurve},
        {"mnuSummary", msg::MenuSummary},
        {"mnuPerformanceCurve", msg::MenuPerformanceCurve},
        {"mnuSize", msg::MenuSize}};
    const ActiveViews viewCodes[] = {ViewResultsTable, ViewProfilePlot,      ViewRatingCurve,
                                     ViewSummary,      ViewPerformanceCurve, ViewSizing};
    for (std::size_t i = 0; i < std::size(viewCodes); ++i) {
        const ActiveViews code = viewCodes[i];
        addItem(viewMenu_, viewItems[i].first, viewItems[i].second,
                [this, code] { ShowView(code); });
    }

    QMenu* help = menuBar()->addMenu(msg::MenuHelp);
    help->setObjectName("mnuHelp");
    addItem(help, "mnuContents", msg::MenuContents, [this] { help_->ShowContents(); });
    addItem(help, "mnuSearch", msg::MenuSearch, [this] { help_->ShowSearch(QString()); });
    // F1 works in every window, the modal dialogs too, through the key
    // filter; the entry shows the key and works from the menu.
    QAction* windowHelp = addItem(help, "mnuWindowHelp", msg::MenuWindowHelp,
                                  &MainWindow::ShowHelpForFocus, QKeySequence(Qt::Key_F1));
    windowHelp->setShortcutContext(Qt::WidgetShortcut);
    help->addSeparator();
    addItem(help, "mnuAbout", msg::MenuAbout, [this] {
        AboutBox about(twips_, this);
        about.exec();
    });

    // F10 opens the first menu that is available, as Alt alone selects it:
    // the way to the menus when a form's control claims a menu's letter.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        for (QAction* menu : menuBar()->actions()) {
            if (menu->isEnabled() && menu->isVisible()) {
                menuBar()->setActiveAction(menu);
                return;
            }
        }
    });
}

void MainWindow::BuildToolbar() {
    for (const ButtonPlace& place : ButtonPlaces) {
        auto* button = new PictureButton(toolbar_);
        button->setObjectName(QString("Image1_%1").arg(place.index));
        button->setGeometry(twips_.Rect(place.left, place.top, ButtonSize, ButtonSize));
        button->SetPicture(ToolbarPicture(place.picture));
        const int index = place.index;
        if (const char* hint = ButtonHint(index, ViewNone)) {
            button->setToolTip(hint);
        }
        connect(button, &PictureButton::clicked, this, [this, index] { ClickButton(index); });
        connect(button, &PictureButton::hovered, this, [this, index] { ShowHint(index); });
        buttons_[index] = button;
    }
    // Buttons 12 and 13 only hold the two pictures of the calculate/back button.
    buttons_[ButtonCalcPicture]->hide();
    buttons_[ButtonEditPicture]->hide();
}

void MainWindow::ClickButton(int button) {
    switch (button) {
        case ButtonNew:
            emit newProjectRequested();
            break;
        case ButtonOpen:
            emit openProjectRequested();
            break;
        case ButtonSave:
            emit saveProjectRequested();
            break;
        case ButtonCalcBack: {
            // The second click of a double click would undo the change of
            // mode that the first one made.
            if (modeChangedByClick_.isValid() &&
                modeChangedByClick_.elapsed() <
                    QGuiApplication::styleHints()->mouseDoubleClickInterval()) {
                break;
            }
            const bool mode = state_.view.OutputMode;
            CalcBackButton();
            if (state_.view.OutputMode != mode) {
                modeChangedByClick_.start();
            }
            break;
        }
        case ButtonResults:
            ShowView(ViewResultsTable);
            break;
        case ButtonProfile:
            ShowView(ViewProfilePlot);
            break;
        case ButtonRating:
            // A rating curve needs at least two points.
            if (state_.project.NumQ >= MinimumRatingDischarges) {
                ShowView(ViewRatingCurve);
            }
            break;
        case ButtonSummary:
            ShowView(ViewSummary);
            break;
        case ButtonCurve:
            ShowView(ViewPerformanceCurve);
            break;
        case ButtonCopy:
            CopyCurrentView();
            break;
        case ButtonPrint:
            PrintCurrentView();
            break;
        default:
            break;
    }
}

void MainWindow::ShowHint(int button) {
    const char* hint = ButtonHint(button, state_.view.ActiveView);
    if (hint != nullptr) {
        capPanel_->setText(hint);
        // The print button's tip names what it prints.
        buttons_[button]->setToolTip(hint);
    }
}

// The rule places the window's outer frame; the frame's own size is known
// only once the window is shown, so the inner size is mended afterwards.
void MainWindow::PlaceOnScreen() {
    const QSize screen = platform_.ScreenSize();
    const ScreenPlacement place = brookpass::PlaceOnScreen(
        twips_.FromPixels(screen.width()), twips_.FromPixels(screen.height()), MainFullScreenBelow);
    const QRect outer(twips_.ToPixels(place.left), twips_.ToPixels(place.top),
                      twips_.ToPixels(place.width), twips_.ToPixels(place.height));
    const QSize frame = frameGeometry().size() - size();
    resize(outer.size() - frame);
    move(outer.topLeft());
}

void MainWindow::Load(QWidget* splash) {
    PlaceOnScreen();
    show();
    PlaceOnScreen();
    SetMode(0);
    if (splash != nullptr) {
        splash->close();
    }
    ResetProject(state_.project, state_.document);
    state_.project.Units = files_->Commands().NewProjectUnits();
    ResetViewState(state_.view);
    files_->Commands().StartAfresh();
    files_->Commands().LoadRecentFiles();
    ShowCulvertForm();
    ShowFileCaption();
}

void MainWindow::OpenFileAtStart(const QString& path) {
    files_->Commands().OpenProjectFile(path.toStdString());
}

void MainWindow::ShowHelpForFocus() {
    ShowHelpFor(QApplication::focusWidget());
}

void MainWindow::ShowHelpFor(const QWidget* window) {
    help_->ShowTopic(HelpPageFor(window));
}

void MainWindow::SetMode(int mode) {
    const bool output = mode == 1;
    // A hint belongs to the form under the mouse; a new mode starts without
    // one, so no form's hint stays over the results.
    capPanel_->clear();
    for (int button : {ButtonNew, ButtonOpen, ButtonSave}) {
        buttons_[button]->setVisible(!output);
    }
    buttons_[ButtonCalcBack]->SetPicture(
        buttons_[output ? ButtonEditPicture : ButtonCalcPicture]->CurrentPicture());
    buttons_[ButtonCalcBack]->show();
    for (int button : OutputButtons) {
        buttons_[button]->setVisible(output);
    }
    // The File menu's own commands belong to input mode; its exports, Print
    // and Exit to output mode too, so the menu itself stays available.
    for (QAction* item : inputFileItems_) {
        item->setEnabled(!output);
    }
    for (QAction* item : outputFileItems_) {
        item->setEnabled(output);
    }
    EnableViewCommands();
    // Undo and Redo change the project, which output mode shows the results of.
    undo_->setEnabled(!output);
    redo_->setEnabled(!output);
    copy_->setEnabled(output);
    calculate_->setEnabled(!output);
    sizeFromInput_->setEnabled(!output);
    backToInput_->setEnabled(output);
    viewMenu_->setEnabled(output);
    viewMenu_->menuAction()->setEnabled(output);
    // The output views show the run in the units it was made in.
    unitsMenu_->menuAction()->setEnabled(!output);
    state_.view.OutputMode = output;
}

// A project with unsaved changes is marked in the caption, as desktop
// programs mark it: "*Brookpass - Untitled".
void MainWindow::ShowFileCaption() {
    const bool changed = files_->Commands().HasUnsavedChanges();
    setWindowTitle(QString(changed ? "*" : "") +
                   QString::fromStdString(msg::MainCaption(state_.document.CurFileName)));
}

void MainWindow::NoteProjectChange() {
    if (formClosing_) {
        return;
    }
    files_->Commands().NoteChange();
    ShowFileCaption();
}

void MainWindow::ChooseUnits(UnitSystem units) {
    if (!state_.view.OutputMode) {
        files_->Commands().ChooseUnits(units);
    }
}

void MainWindow::UndoChange() {
    if (!state_.view.OutputMode && files_->Commands().Undo()) {
        ShowFileCaption();
    }
}

void MainWindow::RedoChange() {
    if (!state_.view.OutputMode && files_->Commands().Redo()) {
        ShowFileCaption();
    }
}

// A box keeps its own undo for what is typed into it; once that is used up,
// or in a box not yet typed into, the keys undo the project's last change.
bool MainWindow::FormBoxKey(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box == nullptr || event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const bool projectUndo = key->matches(QKeySequence::Undo) && !box->isUndoAvailable();
    const bool projectRedo =
        (key->matches(QKeySequence::Redo) || key->keyCombination() == redo_->shortcut()[0]) &&
        !box->isRedoAvailable();
    if (projectUndo || projectRedo) {
        event->ignore();
        return true;
    }
    return false;
}

void MainWindow::ShowCulvertForm() {
    if (culvertWindow_ != nullptr) {
        workspace_->setActiveSubWindow(culvertWindow_);
        return;
    }
    auto* form = new CulvGeometryForm(state_, platform_, twips_);
    connect(form, &CulvGeometryForm::hint, capPanel_, &QLabel::setText);
    connect(form, &CulvGeometryForm::shapePropertiesRequested, this,
            &MainWindow::shapePropertiesRequested);
    connect(form, &CulvGeometryForm::inputModeRequested, this, [this] { SetMode(0); });
    // Each change is committed as a step of Undo when the user leaves its
    // box, chooses an option or closes a dialog with OK; the caption's mark
    // follows the typing.
    connect(form, &CulvGeometryForm::projectEdited, this, &MainWindow::NoteProjectChange);
    for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
        connect(box, &QLineEdit::editingFinished, this, &MainWindow::NoteProjectChange);
        connect(box, &QLineEdit::textEdited, this, &MainWindow::ShowFileCaption);
        box->installEventFilter(this);
    }
    for (QAbstractButton* option : form->findChildren<QAbstractButton*>()) {
        connect(option, &QAbstractButton::clicked, this, &MainWindow::NoteProjectChange,
                Qt::QueuedConnection);
    }
    for (QComboBox* list : form->findChildren<QComboBox*>()) {
        connect(list, &QComboBox::activated, this, &MainWindow::NoteProjectChange);
    }
    // A fixed single border with a caption but no minimise, maximise or
    // control-menu box.
    QMdiSubWindow* window = workspace_->addSubWindow(
        form, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName("CulvGeometryWindow");
    // Without a control-menu box there is no keyboard way to close it either.
    window->setSystemMenu(nullptr);
    window->adjustSize();
    window->setFixedSize(window->size());
    const QSize client = workspace_->viewport()->size();
    window->move(KeptInside(client, CentredIn(client, window->size())));
    window->show();
    culvertWindow_ = window;
}

// The form's focused box reports its editing finished as the form closes;
// by then the project is already the next one (New, Open, Undo), and the
// box's text is no change of it.
void MainWindow::CloseCulvertForm() {
    formClosing_ = true;
    CloseChild(culvertWindow_);
    formClosing_ = false;
}

void MainWindow::ReopenCulvertForm() {
    CloseCulvertForm();
    ShowCulvertForm();
    // The form shows the project now: the caption says whether it is saved.
    ShowFileCaption();
}

CulvGeometryForm* MainWindow::CulvertForm() const {
    return culvertWindow_ != nullptr ? qobject_cast<CulvGeometryForm*>(culvertWindow_->widget())
                                     : nullptr;
}

ResTabView* MainWindow::ResultsView() const {
    return qobject_cast<ResTabView*>(OpenView(ViewResultsTable));
}

SummaryView* MainWindow::SummaryOutput() const {
    return qobject_cast<SummaryView*>(OpenView(ViewSummary));
}

CurvePlotView* MainWindow::CurveOutput() const {
    return qobject_cast<CurvePlotView*>(OpenView(ViewPerformanceCurve));
}

SizeView* MainWindow::SizeOutput() const {
    return qobject_cast<SizeView*>(OpenView(ViewSizing));
}

// The run: read and check the form, solve every discharge with the busy
// pointer showing, then output mode with the results table in front. An
// input or engine failure is shown once and leaves the form open in input
// mode with the results of the last good run untouched.
void MainWindow::CalculateResults() {
    CulvGeometryForm* form = CulvertForm();
    if (form == nullptr) {
        return;
    }
    CommandOutcome outcome;
    {
        BusyPointer busy(platform_);
        outcome = brookpass::CalculateResults(form->Texts(), state_.project, state_.document,
                                              state_.results);
    }
    if (ShowFailure(platform_, this, outcome)) {
        return;
    }
    ShowFirstResults(state_.view);
    CloseCulvertForm();
    NoteProjectChange();
    SetMode(1);
    ShowView(ViewResultsTable);
}

void MainWindow::SizeFromInput() {
    if (state_.view.OutputMode) {
        ShowView(ViewSizing);
        return;
    }
    CalculateResults();
    // A failed run has been shown and leaves the form open.
    if (state_.view.OutputMode) {
        ShowView(ViewSizing);
    }
}

void MainWindow::CalcBackButton() {
    if (state_.view.OutputMode) {
        BackToInput();
    } else {
        CalculateResults();
    }
}

void MainWindow::BackToInput() {
    for (OutputView& view : views_) {
        CloseView(view);
    }
    state_.view.ActiveView = ViewNone;
    SetMode(0);
    ShowCulvertForm();
}

QMdiSubWindow* MainWindow::AddOutputWindow(QWidget* view, const char* name, int code) {
    // No border, title bar or buttons: the view fills the client area.
    QMdiSubWindow* window = workspace_->addSubWindow(view, Qt::SubWindow | Qt::FramelessWindowHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(name);
    window->setProperty(ActiveViewProperty, code);
    window->setSystemMenu(nullptr);
    window->setGeometry(QRect(QPoint(0, 0), workspace_->viewport()->size()));
    return window;
}

void MainWindow::RegisterViews() {
    // The grids are filled once they are laid out.
    views_.push_back({ViewResultsTable,
                      "ResTabWindow",
                      &ViewState::ResTabOpen,
                      [this] { return new ResTabView(state_, twips_); },
                      [](QWidget* view) {
                          auto* results = static_cast<ResTabView*>(view);
                          results->LayoutResTab();
                          results->FillResGrid();
                          results->FillProfGrid();
                      },
                      {},
                      [](QWidget* view) { static_cast<ResTabView*>(view)->LayoutResTab(); },
                      {}});
    // Created on discharge 1, laid out and drawn by its first resize; shown
    // again, the same discharge drawn afresh.
    views_.push_back({ViewProfilePlot,
                      "ResPlotWindow",
                      &ViewState::ProfPlotOpen,
                      [this] { return new ResPlotView(state_, twips_); },
                      {},
                      [](QWidget* view) { static_cast<ResPlotView*>(view)->ShowAgain(); },
                      {},
                      {}});
    views_.push_back({ViewRatingCurve,
                      "RatPlotWindow",
                      &ViewState::RatPlotOpen,
                      [this] { return new RatPlotView(state_, twips_); },
                      {},
                      [this](QWidget* view) {
                          static_cast<RatPlotView*>(view)->DrawRatingCurveOf(state_.view.RatYType);
                      },
                      {},
                      {}});
    views_.push_back({ViewSummary,
                      "SummaryWindow",
                      &ViewState::SummaryOpen,
                      [this] {
                          auto* view = new SummaryView(state_, twips_);
                          // The performance curve draws the check of the
                          // configuration chosen.
                          connect(view, &SummaryView::inletConfigChanged, this, [this] {
                              if (CurvePlotView* curve = CurveOutput()) {
                                  curve->ShowInletCheck();
                              }
                              NoteProjectChange();
                          });
                          connect(view, &SummaryView::maxOutletVelocityChanged, this,
                                  &MainWindow::NoteProjectChange);
                          return view;
                      },
                      [](QWidget* view) {
                          auto* summary = static_cast<SummaryView*>(view);
                          summary->LayoutSummary();
                          summary->FillSummary();
                      },
                      {},
                      {},
                      {}});
    // The curve is computed once, when its view is made; the view draws it
    // on its resize.
    views_.push_back({ViewPerformanceCurve,
                      "PerfPlotWindow",
                      &ViewState::CurvePlotOpen,
                      [this] { return new CurvePlotView(state_, platform_, twips_); },
                      {},
                      {},
                      {},
                      {}});
    // The size chosen changes the barrel the results are of: back to input,
    // the form showing it, and a step of Undo.
    views_.push_back({ViewSizing,
                      "SizeWindow",
                      &ViewState::SizeOpen,
                      [this] {
                          auto* view = new SizeView(state_, platform_, twips_);
                          connect(view, &SizeView::sizeChosen, this, [this] {
                              BackToInput();
                              NoteProjectChange();
                          });
                          return view;
                      },
                      {},
                      {},
                      {},
                      {}});
}

MainWindow::OutputView* MainWindow::Registered(ActiveViews code) {
    for (OutputView& view : views_) {
        if (view.code == code) {
            return &view;
        }
    }
    return nullptr;
}

QWidget* MainWindow::OpenView(ActiveViews code) const {
    for (const OutputView& view : views_) {
        if (view.code == code) {
            return view.window != nullptr ? view.window->widget() : nullptr;
        }
    }
    return nullptr;
}

void MainWindow::CloseView(OutputView& view) {
    CloseChild(view.window);
    state_.view.*view.open = false;
}

void MainWindow::ShowView(ActiveViews code) {
    OutputView* view = Registered(code);
    if (view == nullptr) {
        return;
    }
    state_.view.*view->open = true;
    state_.view.ActiveView = code;
    if (view->window == nullptr) {
        QWidget* widget = view->make();
        view->window = AddOutputWindow(widget, view->windowName, code);
        if (view->prepare) {
            view->prepare(widget);
        }
    } else if (view->showAgain) {
        view->showAgain(view->window->widget());
    }
    view->window->show();
    view->window->raise();
    workspace_->setActiveSubWindow(view->window);
    // The keys go to the view shown, its access keys too.
    QWidget* shown = view->window->widget();
    if ((code == ViewSummary || code == ViewSizing) &&
        !shown->isAncestorOf(QApplication::focusWidget())) {
        shown->setFocus();
    }
}

QWidget* MainWindow::ActiveOutputView() const {
    if (state_.view.ActiveView == ViewNone) {
        return nullptr;
    }
    for (QMdiSubWindow* window : workspace_->subWindowList()) {
        if (window->property(ActiveViewProperty).toInt() == state_.view.ActiveView) {
            return window->widget();
        }
    }
    return nullptr;
}

void MainWindow::EnableViewCommands() {
    savePicture_->setEnabled(state_.view.OutputMode &&
                             dynamic_cast<PlotDrawing*>(ActiveOutputView()) != nullptr);
}

void MainWindow::CopyCurrentView() {
    switch (state_.view.ActiveView) {
        case ViewResultsTable:
            platform_.SetClipboardText(
                QString::fromLatin1(
                    ResultsClipboardText(state_.project, state_.results, state_.project.Units)
                        .c_str()),
                QString::fromLatin1(
                    ResultsClipboardHtml(state_.project, state_.results, state_.project.Units)
                        .c_str()));
            break;
        case ViewProfilePlot:
            if (auto* view = qobject_cast<ResPlotView*>(OpenView(ViewProfilePlot))) {
                platform_.SetClipboardImage(view->Picture()->Image());
            }
            break;
        case ViewRatingCurve:
            if (auto* view = qobject_cast<RatPlotView*>(OpenView(ViewRatingCurve))) {
                platform_.SetClipboardImage(view->Picture()->Image());
            }
            break;
        case ViewSummary: {
            const UnitSystem units = state_.project.Units;
            const std::vector<DischargeSummary> summary =
                SummarizeRun(state_.project, state_.results, units);
            platform_.SetClipboardText(
                QString::fromStdString(SummaryClipboardText(summary, units)),
                QString::fromStdString(SummaryClipboardHtml(summary, units)));
            break;
        }
        case ViewPerformanceCurve:
            if (CurvePlotView* view = CurveOutput()) {
                platform_.SetClipboardImage(view->Picture()->Image());
            }
            break;
        case ViewSizing:
            if (const SizeView* view = SizeOutput(); view != nullptr && view->HasResult()) {
                platform_.SetClipboardText(QString::fromStdString(SizingClipboardText(
                                               view->Result(), state_.project.Units)),
                                           QString::fromStdString(SizingClipboardHtml(
                                               view->Result(), state_.project.Units)));
            }
            break;
        default:
            break;
    }
}

void MainWindow::PrintCurrentView() {
    if (ActiveOutputView() == nullptr) {
        return;
    }
    std::unique_ptr<PrintDevice> printer = platform_.OpenPrinter();
    if (printer != nullptr) {
        PrintActiveViewOn(*printer);
        if (!printer->Failed()) {
            return;
        }
    }
    // No printer, or it failed: the same pages can go to a PDF file.
    if (!platform_.AskYesNo(this, msg::PrintErrorTitle, msg::PrintFailedText)) {
        return;
    }
    const QString path = platform_.AskExportFileName(this, ExportKind::Pdf);
    if (!path.isEmpty()) {
        WritePdf(WithSuffix(path, PdfSuffix));
    }
}

void MainWindow::PrintActiveViewOn(PrintDevice& device) {
    const QDate today = QDate::currentDate();
    const BusyPointer busy(platform_);
    const std::string date = ReportDateText(today.year(), today.month(), today.day());
    if (state_.view.ActiveView == ViewSizing) {
        if (const SizeView* view = SizeOutput(); view != nullptr && view->HasResult()) {
            PrintSizingPages(device, state_.project, view->Result(), view->Criteria(), date);
        }
        return;
    }
    ShownCurve shownCurve;
    if (const CurvePlotView* curve = CurveOutput()) {
        shownCurve = {&curve->Curve(), curve->Allowable(), curve->Overtopping()};
    }
    brookpass::PrintCurrentView(device, state_.project, state_.results, state_.view.ActiveView,
                                state_.view.RatYType, date, shownCurve, state_.project.Units);
}

bool MainWindow::WritePdf(const QString& path) {
    PdfDocument pdf(path);
    PrintActiveViewOn(pdf);
    const SaveOutcome written = pdf.Finish();
    if (!written) {
        ShowWriteFailure(platform_, this, written);
    }
    return written.ok;
}

void MainWindow::ExportPdf() {
    if (ActiveOutputView() == nullptr) {
        return;
    }
    const QString path = platform_.AskExportFileName(this, ExportKind::Pdf);
    if (!path.isEmpty()) {
        WritePdf(WithSuffix(path, PdfSuffix));
    }
}

void MainWindow::SavePictureAs() {
    const auto* plot = dynamic_cast<PlotDrawing*>(ActiveOutputView());
    if (plot == nullptr) {
        return;
    }
    const std::optional<PictureChoice> choice = platform_.AskPictureFile(this, plot->ShownSize());
    if (!choice || choice->path.isEmpty() || choice->size.isEmpty()) {
        return;
    }
    const bool svg = choice->format == PictureFormat::Svg;
    const QString path = WithSuffix(choice->path, svg ? SvgSuffix : PngSuffix);
    const SaveOutcome written = svg ? WriteSvgPicture(*plot, choice->size, path)
                                    : WritePngPicture(*plot, choice->size, path);
    if (!written) {
        ShowWriteFailure(platform_, this, written);
    }
}

void MainWindow::ExportCsv() {
    const SizeView* sizing = state_.view.ActiveView == ViewSizing ? SizeOutput() : nullptr;
    if (!state_.view.OutputMode || (sizing != nullptr && !sizing->HasResult())) {
        return;
    }
    const QString path = platform_.AskExportFileName(this, ExportKind::Csv);
    if (path.isEmpty()) {
        return;
    }
    // The Size window exports its candidates, every other view the results.
    const std::string text =
        sizing != nullptr ? SizingCsv(sizing->Result(), state_.project.Units)
                          : ResultsCsvText(state_.project, state_.results, state_.project.Units);
    const SaveOutcome written = SaveFileWhole(WithSuffix(path, CsvSuffix).toStdString(), text);
    if (!written) {
        ShowWriteFailure(platform_, this, written);
    }
}

// Each open output view fills the new client area.
void MainWindow::LayoutOutputViews() {
    if (!state_.view.OutputMode) {
        return;
    }
    const QRect client(QPoint(0, 0), workspace_->viewport()->size());
    // The plot views lay themselves out and redraw on their resize.
    for (OutputView& view : views_) {
        if (state_.view.*view.open && view.window != nullptr) {
            view.window->setGeometry(client);
            if (view.layOut) {
                view.layOut(view.window->widget());
            }
        }
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (FormBoxKey(watched, event)) {
        return true;
    }
    if (watched == workspace_->viewport() && event->type() == QEvent::Resize) {
        LayoutOutputViews();
    } else if (watched == toolbar_ && event->type() == QEvent::MouseMove) {
        // The bare strip between the buttons clears the hint.
        capPanel_->clear();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::QuitPrompt() {
    if (AgreeToQuit()) {
        EndProgram();
    }
}

// With unsaved changes, "Save changes to NAME?" is the one question: Yes
// saves and quits, No quits, Cancel (or a save that did not happen) stays.
bool MainWindow::AgreeToQuit() {
    FileCommands& files = files_->Commands();
    if (files.HasUnsavedChanges()) {
        return files.SaveChangesFirst();
    }
    return platform_.AskYesNo(this, msg::QuitTitle, msg::QuitText);
}

void MainWindow::EndProgram() {
    ending_ = true;
    help_->close();
    emit programEnded();
}

// Closing the window closes the output views first, then asks. No keeps the
// program, back in input mode with the culvert form open. The form stays
// open meanwhile, as for File > Exit: what was typed into it since the last
// Calculate, Save or Open is not in the project yet and would be lost.
void MainWindow::closeEvent(QCloseEvent* event) {
    // Ending the program closes its windows, this one too: the question has
    // been answered already.
    if (ending_) {
        event->accept();
        return;
    }
    // Unsaved changes are settled while the culvert form still holds them;
    // Cancel leaves every window as it was.
    if (files_->Commands().HasUnsavedChanges()) {
        if (files_->Commands().SaveChangesFirst()) {
            event->accept();
            EndProgram();
        } else {
            event->ignore();
        }
        return;
    }
    for (const ActiveViews code : {ViewResultsTable, ViewProfilePlot, ViewRatingCurve}) {
        CloseChild(Registered(code)->window);
    }
    if (platform_.AskYesNo(this, msg::QuitTitle, msg::QuitText)) {
        event->accept();
        EndProgram();
        return;
    }
    event->ignore();
    if (state_.view.ResTabOpen || state_.view.OutputMode) {
        BackToInput();
    }
    ShowCulvertForm();
}

}  // namespace brookpass
