#include "app/CurvePlotView.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/Platform.h"
#include "app/PlotViews.h"
#include "files/SafeSave.h"
#include "forms/NumberReading.h"
#include "model/Messages.h"

namespace brookpass {

namespace {

constexpr double LabelPoints = 12;

// Places of the strip above the picture, twips.
constexpr int StripTop = 120, StripHeight = 375, BoxHeight = 360;
constexpr int Label1Left = 240, Label1Width = 1800;
constexpr int AllowableLabelLeft = 2160, AllowableLabelWidth = 1500;
constexpr int AllowableBoxLeft = 3720, AllowableBoxWidth = 1200;
constexpr int SaveLeft = 5040, SaveWidth = 1500;
constexpr int CapacityLeft = 6660, CapacityWidth = 7200;

}  // namespace

CurvePlotView::CurvePlotView(AppState& state, Platform& platform, const Twips& twips,
                             QWidget* parent)
    : QWidget(parent), state_(state), platform_(platform) {
    setObjectName("PerfPlot");
    setWindowTitle(msg::CurvePlotCaption);
    setFont(FormFont());
    label1_ = new QLabel(msg::CurvePlotLabel, this);
    label1_->setObjectName("Label1");
    label1_->setFont(SansFont(LabelPoints, true));
    label1_->setGeometry(twips.Rect(Label1Left, StripTop, Label1Width, StripHeight));
    allowableLabel_ = new QLabel(
        QString::fromStdString(LabelInUnits(msg::CapAllowableHW, state_.project.Units)), this);
    allowableLabel_->setObjectName("AllowableLabel");
    allowableLabel_->setGeometry(
        twips.Rect(AllowableLabelLeft, StripTop, AllowableLabelWidth, StripHeight));
    allowableBox_ = new QLineEdit(this);
    allowableBox_->setObjectName("AllowableHW");
    allowableBox_->setGeometry(
        twips.Rect(AllowableBoxLeft, StripTop, AllowableBoxWidth, BoxHeight));
    allowableLabel_->setBuddy(allowableBox_);
    saveCsv_ = new QPushButton(msg::CapSaveCurveCsv, this);
    saveCsv_->setObjectName("SaveCurveCsv");
    saveCsv_->setGeometry(twips.Rect(SaveLeft, StripTop, SaveWidth, BoxHeight));
    capacityLabel_ = new QLabel(this);
    capacityLabel_->setObjectName("CapacityLabel");
    capacityLabel_->setGeometry(twips.Rect(CapacityLeft, StripTop, CapacityWidth, StripHeight));
    capacityLineHeight_ = capacityLabel_->height();
    picture_ = new PlotPicture(this);
    picture_->SetReadout([this](double x, double y) {
        return CurveReadout(state_.project, state_.results, curve_, allowable_, x, y, zoom_,
                            state_.project.Units);
    });
    // A rectangle dragged out zooms the plot to it; the button over the
    // picture's corner goes back to the whole curve.
    resetZoom_ = new QPushButton(msg::CapResetZoom, picture_);
    resetZoom_->setObjectName("ResetZoom");
    resetZoom_->hide();
    connect(resetZoom_, &QPushButton::clicked, this, &CurvePlotView::ResetZoom);
    picture_->SetAreaChoice([this](double x1, double y1, double x2, double y2) {
        const RatAxes shown = zoom_ ? *zoom_
                                    : PerformanceCurveAxes(state_.project, state_.results, curve_,
                                                           allowable_, state_.project.Units);
        if (const std::optional<RatAxes> zoomed = ZoomCurveAxes(shown, x1, y1, x2, y2)) {
            zoom_ = zoomed;
            resetZoom_->show();
            DrawCurve();
        }
    });

    const QString typed = QString::fromStdString(state_.view.AllowableHWText);
    allowableBox_->setText(typed);
    StartCurve();
    connect(allowableBox_, &QLineEdit::textChanged, this, [this](const QString& text) {
        ReadAllowable(text);
        DrawCurve();
    });
    connect(saveCsv_, &QPushButton::clicked, this, &CurvePlotView::SaveCurveCsv);
    allowableBox_->installEventFilter(this);
}

CurvePlotView::~CurvePlotView() {
    StopCurve();
}

void CurvePlotView::StartCurve() {
    StopCurve();
    overtopping_.reset();
    if (!IsCrossing(state_.project)) {
        curve_ = ComputePerformanceCurve(state_.project, CurvePoints);
        ReadAllowable(allowableBox_->text());
        return;
    }
    curve_ = {};
    allowable_.reset();
    const int computation = ++computation_;
    capacityLabel_->setText(QString::fromStdString(msg::CurveProgressText(0, CurvePoints)));
    // The worker has its own copy of the project and tells the view through
    // its event queue; the view stops and waits for it before it goes.
    stop_ = std::make_shared<std::atomic<bool>>(false);
    worker_ = std::thread([this, computation, project = state_.project, stop = stop_] {
        PerformanceCurve curve =
            ComputePerformanceCurve(project, CurvePoints, [&](int done, int total) {
                if (stop->load())
                    return false;
                QMetaObject::invokeMethod(
                    this,
                    [this, computation, done, total] { ShowProgress(computation, done, total); },
                    Qt::QueuedConnection);
                return true;
            });
        if (stop->load())
            return;
        std::optional<AllowableLevel> overtopping = OvertoppingAt(project, curve);
        QMetaObject::invokeMethod(
            this,
            [this, computation, curve = std::move(curve), overtopping]() mutable {
                CurveComputed(computation, std::move(curve), overtopping);
            },
            Qt::QueuedConnection);
    });
}

void CurvePlotView::StopCurve() {
    if (worker_.joinable()) {
        stop_->store(true);
        worker_.join();
    }
}

void CurvePlotView::ShowProgress(int computation, int done, int total) {
    if (computation == computation_ && Computing()) {
        capacityLabel_->setText(QString::fromStdString(msg::CurveProgressText(done, total)));
    }
}

void CurvePlotView::CurveComputed(int computation, PerformanceCurve curve,
                                  std::optional<AllowableLevel> overtopping) {
    if (computation != computation_) {
        return;
    }
    worker_.join();
    curve_ = std::move(curve);
    overtopping_ = std::move(overtopping);
    ReadAllowable(allowableBox_->text());
    DrawCurve();
}

// The box claims the copy key for its own text even with nothing selected,
// and the view's Copy would never be reached from it: without a selection
// the key is left to the view.
bool CurvePlotView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == allowableBox_ && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) &&
        !allowableBox_->hasSelectedText()) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CurvePlotView::ReadAllowable(const QString& text) {
    state_.view.AllowableHWText = text.toStdString();
    if (Computing()) {
        // Read when the curve is there.
        return;
    }
    // The level is typed in the project's units; the curve's search is in SI.
    const UnitSystem units = state_.project.Units;
    const std::optional<double> level = ReadNumberText(state_.view.AllowableHWText);
    allowable_.reset();
    if (level) {
        allowable_ = AllowableAt(state_.project, curve_, ToSI(*level, UnitKind::Elevation, units));
    }
    QString shown;
    if (allowable_) {
        shown = QString::fromStdString(CapacityText(*allowable_, units));
    } else if (!text.trimmed().isEmpty()) {
        shown = msg::AllowableNotNumber;
    }
    // A crossing's overtopping discharge under the capacity: the two
    // sentences side by side are wider than the strip.
    const bool twoLines = overtopping_ && !shown.isEmpty();
    if (overtopping_) {
        if (twoLines) {
            shown += "\n";
        }
        shown += QString::fromStdString(OvertoppingText(*overtopping_, units));
    }
    capacityLabel_->resize(capacityLabel_->width(), capacityLineHeight_ * (twoLines ? 2 : 1));
    if (shown.isEmpty()) {
        capacityLabel_->clear();
    } else {
        capacityLabel_->setText(shown);
    }
}

void CurvePlotView::LayoutCurvePlot() {
    PlacePlotPicture(this, picture_);
    constexpr int Margin = 8;  // pixels from the picture's corner
    resetZoom_->adjustSize();
    resetZoom_->move(picture_->width() - resetZoom_->width() - Margin, Margin);
    DrawCurve();
}

void CurvePlotView::ResetZoom() {
    zoom_.reset();
    resetZoom_->hide();
    DrawCurve();
}

void CurvePlotView::DrawCurve() {
    picture_->Paint([&](DrawSurface& s) { DrawPlot(s); });
}

void CurvePlotView::ShowInletCheck() {
    if (IsCrossing(state_.project)) {
        // The split between the barrels and the road follows the governing
        // headwater, which the check may raise: the whole curve again.
        StartCurve();
        DrawCurve();
        return;
    }
    SetInletCheck(state_.project, curve_);
    // The capacity is found on the governing headwater, which the check may
    // raise: find it again at the level typed.
    ReadAllowable(allowableBox_->text());
    DrawCurve();
}

void CurvePlotView::DrawPlot(DrawSurface& surface) const {
    DrawPerformanceCurve(surface, state_.project, state_.results, curve_, allowable_, zoom_,
                         state_.project.Units);
}

QSize CurvePlotView::ShownSize() const {
    return picture_->size();
}

void CurvePlotView::SaveCurveCsv() {
    const std::optional<QString> path = platform_.AskFileName(
        this, FileDialogUse::Save,
        QString::fromStdString(CurveCsvFileName(state_.document.CurFileName)));
    if (!path) {
        return;
    }
    // Written whole or not at all: a failed save leaves any old file as it was.
    const SaveOutcome written =
        SaveFileWhole(path->toStdString(), PerformanceCurveCsv(curve_, state_.project.Units));
    if (!written) {
        ShowWriteFailure(platform_, this, written);
    }
}

void CurvePlotView::resizeEvent(QResizeEvent*) {
    LayoutCurvePlot();
}

}  // namespace brookpass
