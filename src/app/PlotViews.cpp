/*
 * Shows a profile plot or a rating curve on the screen and saves either as a PNG or SVG picture.
 * On the screen a plot is painted once into a QImage, which paint events then copy, so a repaint
 * draws nothing anew. The views share one AppState by reference: their readouts and saved pictures
 * take the project, the results and the current choice from it when called. A resize places the
 * picture again, which wipes it, so drawing must follow placing. Saving bypasses that image:
 * DrawPlot runs again on a device of the wanted size, and the finished bytes are written in one
 * go.
 */
#include "app/PlotViews.h"

#include <QBuffer>
#include <QByteArray>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QToolButton>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "app/PainterSurface.h"
#include "app/Platform.h"
#include "model/Messages.h"
#include "model/NumberText.h"
#include "output/PlotScaling.h"
#include "output/Plots.h"
#include "output/ResultTables.h"

namespace brookpass {

namespace {

constexpr double LabelPoints = 12;
constexpr double ListPoints = 9.75;
// Together with PictureHeight this makes 1, so the picture reaches down to the view's lower edge,
// short of rounding.
constexpr double PictureTop = 0.12;     // of the view's height
constexpr double PictureHeight = 0.88;  // of the view's height
constexpr int DigitPixels = 15;

// Designed places of the strip above the picture, twips.
constexpr int Label1Left = 240, StripTop = 120, Label1Width = 855, Label1Height = 375;
// The pitch is 15 twips less than the size, so neighbouring buttons overlap by that much. Five
// buttons end at 1440 + 4 * 360 + 375 = 3255, just left of the discharge label at 3480.
constexpr int PushLeft = 1440, PushPitch = 360, PushSize = 375;
constexpr int QLabelLeft = 3480, QLabelWidth = 3015;
constexpr int YTypeLeft = 1440, YTypeWidth = 2775, YTypeHeight = 360;

// A 15 x 15 picture of a digit for a discharge button.
QPixmap DigitPicture(int digit) {
    QPixmap picture(DigitPixels, DigitPixels);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QFont font = SansFont(8.25, true);
    // Replaces the 8.25 point size by one in pixels, because the picture is a fixed 15 pixels high
    // whatever the screen's resolution.
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(picture.rect(), Qt::AlignCenter, QString::number(digit));
    return picture;
}

// The plot on a white page of `size` pixels on any paint device, lettered as
// on the screen.
void PaintPlot(QPaintDevice& device, QSize size, const PlotDrawing& plot) {
    QPainter painter(&device);
    PainterSurface surface(painter, QRectF(QPointF(0, 0), QSizeF(size)), PlotSize);
    surface.Clear();
    surface.SetFont(PlotScreenFont);
    plot.DrawPlot(surface);
}

// A picture is saved as a project is: whole or not at all, never in place
// of what is no regular file, hard links and another user's file written in
// place with their owner and permissions.
SaveOutcome SavedPicture(const QString& path, const QByteArray& bytes) {
    return SaveFileWhole(path.toStdString(), std::string_view(bytes.constData(), bytes.size()));
}

}  // namespace

void PlacePlotPicture(QWidget* view, PlotPicture* picture) {
    const int h = view->height();
    // Both products are cut to whole pixels: a view 333 high puts the picture at 39 (39.96) with
    // height 293 (293.04), which leaves one row free at the bottom.
    picture->setGeometry(0, static_cast<int>(PictureTop * h), view->width(),
                         static_cast<int>(PictureHeight * h));
    // The new geometry must stand before this, as Reset takes the image's size from the widget. It
    // also wipes the picture, so callers draw again afterwards.
    picture->Reset();
}

SaveOutcome WritePngPicture(const PlotDrawing& plot, QSize size, const QString& path) {
    QImage image(size, QImage::Format_RGB32);
    // An image is null if its size is empty or its memory cannot be had, and no painter can start
    // on it. Both cases are reported as lack of memory.
    if (image.isNull()) {
        return {false, std::strerror(ENOMEM)};
    }
    PaintPlot(image, size, plot);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        // An empty reason: there is no system error text to pass on when the encoding fails. The
        // path has not been touched yet.
        return {false, {}};
    }
    return SavedPicture(path, bytes);
}

// The drawing keeps the screen's resolution, so its letters stand as large
// against the plot as on the screen and in a PNG of the same size.
SaveOutcome WriteSvgPicture(const PlotDrawing& plot, QSize size, const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) {
        return {false, {}};
    }
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(QImage(1, 1, QImage::Format_RGB32).logicalDpiX());
    svg.setTitle(msg::ProgramName);
    PaintPlot(svg, size, plot);  // the generator writes its end when the painter ends
    buffer.close();
    return SavedPicture(path, bytes);
}

PlotPicture::PlotPicture(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture1");
    // Tells Qt not to erase the background, since paintEvent covers the widget. This holds as long
    // as the image is as large as the widget, so a change of size calls for Reset.
    setAttribute(Qt::WA_OpaquePaintEvent);
    readoutLabel_ = new QLabel(this);
    readoutLabel_->setObjectName("Readout");
    readoutLabel_->setAutoFillBackground(true);
    readoutLabel_->setBackgroundRole(QPalette::ToolTipBase);
    readoutLabel_->setForegroundRole(QPalette::ToolTipText);
    readoutLabel_->setFrameStyle(QFrame::Box | QFrame::Plain);
    readoutLabel_->setMargin(2);
    readoutLabel_->hide();
}

// The picture holds a pixel for every device pixel of the screen it is
// shown on, so that a scaled desktop shows it as sharp as any other.
void PlotPicture::Reset() {
    const qreal ratio = devicePixelRatioF();
    // At least one pixel each way, so that a widget without area still gets an image a painter can
    // start on.
    const QSize logical = size().expandedTo(QSize(1, 1));
    // With a ratio of 1.5 a widget of 400 x 300 gets 600 x 450 pixels. Setting the ratio on the
    // image lets painters go on counting in 400 x 300.
    image_ = QImage((QSizeF(logical) * ratio).toSize(), QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    Clear();
}

void PlotPicture::SetReadout(Readout readout) {
    readout_ = std::move(readout);
    // Without tracking, Qt sends move events only while a button is held. An empty readout turns
    // it off again.
    setMouseTracking(readout_ != nullptr);
}

void PlotPicture::SetAreaChoice(AreaChoice choose) {
    choose_ = std::move(choose);
    // The band is made once and kept, as a child of the picture. A choice that is set therefore
    // implies a band, which mousePressEvent relies on.
    if (choose_ && band_ == nullptr) {
        band_ = new QRubberBand(QRubberBand::Rectangle, this);
    }
}

void PlotPicture::mousePressEvent(QMouseEvent* event) {
    if (choose_ && event->button() == Qt::LeftButton) {
        bandStart_ = event->position().toPoint();
        band_->setGeometry(QRect(bandStart_, QSize()));
        band_->show();
    }
}

void PlotPicture::mouseReleaseEvent(QMouseEvent* event) {
    // A visible band is the mark of a drag under way; there is no separate flag. A release without
    // one, or of another button, is ignored.
    if (band_ == nullptr || !band_->isVisible() || event->button() != Qt::LeftButton) {
        return;
    }
    band_->hide();
    const QPointF end = event->position();
    if (width() > 0 && height() > 0) {
        const double toX = PlotSize / width(), toY = PlotSize / height();
        // Pixels become plot units: in a picture 500 wide, pixel 100 is 200 of 1000 units. The
        // corners go out in the order of the drag, so the second may be left of or above the
        // first, and may lie outside the plot space if the button is let go beyond the edge. A
        // plain click gives two nearly equal corners.
        choose_(bandStart_.x() * toX, bandStart_.y() * toY, end.x() * toX, end.y() * toY);
    }
}

void PlotPicture::mouseMoveEvent(QMouseEvent* event) {
    if (band_ != nullptr && band_->isVisible()) {
        // Normalized because a drag up or to the left would otherwise give a rectangle of negative
        // size.
        band_->setGeometry(QRect(bandStart_, event->position().toPoint()).normalized());
    }
    ShowReadout(event->position());
}

void PlotPicture::ShowReadout(QPointF position) {
    // No readout function, no area to divide by and no text at this point all end alike: the label
    // is hidden.
    const std::optional<std::string> text =
        readout_ && width() > 0 && height() > 0
            ? readout_(position.x() * PlotSize / width(), position.y() * PlotSize / height())
            : std::nullopt;
    if (!text) {
        readoutLabel_->hide();
        return;
    }
    readoutLabel_->setText(QString::fromStdString(*text));
    // The label must have its new size before the room left for it is worked out below.
    readoutLabel_->adjustSize();
    // Beside the cursor, and inside the picture at its edges.
    constexpr int Offset = 14;
    const QPoint at = position.toPoint() + QPoint(Offset, Offset);
    const QSize room = size() - readoutLabel_->size();
    // The label goes right of and below the cursor, and flips to the other side where it would not
    // fit. In a picture 400 wide a label of 120 leaves room 280: with the cursor at 300 the first
    // place, 314, is too far, so it moves to 314 - 28 - 120 = 166 and ends 14 pixels left of the
    // cursor. The max with 0 keeps the clamp's bounds in order when the label is larger than the
    // picture.
    readoutLabel_->move(
        std::clamp(at.x() <= room.width() ? at.x() : at.x() - 2 * Offset - readoutLabel_->width(),
                   0, std::max(0, room.width())),
        std::clamp(at.y() <= room.height() ? at.y() : at.y() - 2 * Offset - readoutLabel_->height(),
                   0, std::max(0, room.height())));
    readoutLabel_->show();
    readoutLabel_->raise();
}

void PlotPicture::leaveEvent(QEvent*) {
    readoutLabel_->hide();
}

void PlotPicture::Clear() {
    image_.fill(Qt::white);
    update();
}

// The untemplated half of Paint: `context` points at the caller's drawing function and `thunk`
// calls it with its real type. The pointer is used before the return and not kept. Nothing is
// cleared here, so drawings add up until Clear or Reset.
void PlotPicture::PaintWith(void (*thunk)(void*, DrawSurface&), void* context) {
    QPainter painter(&image_);
    // The painter works in the picture's logical pixels.
    PainterSurface surface(painter, QRectF(QPointF(0, 0), image_.deviceIndependentSize()),
                           PlotSize);
    surface.SetFont(PlotScreenFont);
    thunk(context, surface);
    update();
}

void PlotPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

// Builds the controls and selects discharge 1 but draws no plot; the first resize event does that.
// Discharges count from 1 and buttons from 0, so button i stands for discharge i + 1.
ResPlotView::ResPlotView(AppState& state, const Twips& twips, QWidget* parent)
    : QWidget(parent), state_(state) {
    setObjectName("ResPlot");
    setWindowTitle(msg::ResPlotCaption);
    setFont(FormFont());
    label1_ = new QLabel(msg::ResPlotLabel, this);
    label1_->setObjectName("Label1");
    label1_->setFont(SansFont(LabelPoints, true));
    label1_->setGeometry(twips.Rect(Label1Left, StripTop, Label1Width, Label1Height));
    for (int i = 0; i < MaxDischarges; ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString("Push%1").arg(i));
        button->setCheckable(true);
        // One discharge is shown at a time: its button stays down alone.
        button->setAutoExclusive(true);
        button->setIcon(DigitPicture(i + 1));
        button->setIconSize(QSize(DigitPixels, DigitPixels));
        button->setGeometry(twips.Rect(PushLeft + PushPitch * i, StripTop, PushSize, PushSize));
        // Hidden one by one, so that showing the view does not bring up buttons beyond the
        // project's number of discharges. The loop at the end shows those in use.
        button->hide();
        connect(button, &QToolButton::clicked, this, [this, i] { PushDischarge(i); });
        push_[i] = button;
    }
    qLabel_ = new QLabel(this);
    qLabel_->setObjectName("QLabel");
    qLabel_->setFont(SansFont(LabelPoints, true));
    qLabel_->setGeometry(twips.Rect(QLabelLeft, StripTop, QLabelWidth, Label1Height));
    picture_ = new PlotPicture(this);
    picture_->SetReadout([this](double x, double y) {
        return ProfileReadout(state_.project, state_.results, state_.view.ProfPlotQ, x, y,
                              state_.project.Units);
    });

    for (int i = 0; i < state_.project.NumQ && i < MaxDischarges; ++i) {
        push_[i]->show();
    }
    // Checking a button from code does not send `clicked`, so the label and the shared choice are
    // set by hand below.
    push_[0]->setChecked(true);
    ShowDischargeLabel(1);
    state_.view.ProfPlotQ = 1;
}

void ResPlotView::ShowDischargeLabel(int q) {
    const UnitSystem units = state_.project.Units;
    qLabel_->setText(QString::fromStdString(msg::DischargeLabel(
        PaddedNumberText(FromSI(state_.project.Discharge[q], UnitKind::Discharge, units)),
        UnitText(UnitKind::Discharge, units))));
}

// Draws discharge q, counted from 1, without recording it as the choice; PushDischarge does that.
// The caption is renewed too, since the results may have come from a new run.
void ResPlotView::DrawProfileOf(int q) {
    setWindowTitle(
        QString::fromStdString(PerBarrelCaption(msg::ResPlotCaption, RunBarrels(state_.results))));
    picture_->Paint([&](DrawSurface& s) {
        DrawProfile(s, state_.project, state_.results, q, state_.project.Units);
    });
}

void ResPlotView::LayoutResPlot() {
    PlacePlotPicture(this, picture_);
    DrawProfileOf(state_.view.ProfPlotQ);
}

void ResPlotView::ShowAgain() {
    DrawProfileOf(state_.view.ProfPlotQ);
}

void ResPlotView::PushDischarge(int i) {
    // Needed when this is called from code, as a click has already put the button down.
    push_[i]->setChecked(true);
    ShowDischargeLabel(i + 1);
    DrawProfileOf(i + 1);
    state_.view.ProfPlotQ = static_cast<Int16>(i + 1);
}

void ResPlotView::resizeEvent(QResizeEvent*) {
    LayoutResPlot();
}

// A picture file has no strip of controls above it: it names the
// discharge it shows at its top right.
void ResPlotView::DrawPlot(DrawSurface& surface) const {
    const int q = state_.view.ProfPlotQ;
    const UnitSystem units = state_.project.Units;
    DrawProfile(surface, state_.project, state_.results, q, units);
    const std::string label = msg::DischargeLabel(
        PlainNumberText(FromSI(state_.project.Discharge[q], UnitKind::Discharge, units)),
        UnitText(UnitKind::Discharge, units));
    surface.SetColour(colours::Black);
    // The text ends at 970, 30 units from the right edge: a label 200 units wide starts at 770.
    surface.Text(970 - surface.TextWidth(label), 30, label);
}

QSize ResPlotView::ShownSize() const {
    return picture_->size();
}

RatPlotView::RatPlotView(AppState& state, const Twips& twips, QWidget* parent)
    : QWidget(parent), state_(state) {
    setObjectName("RatPlot");
    setWindowTitle(msg::RatPlotCaption);
    setFont(FormFont());
    label1_ = new QLabel(msg::RatPlotLabel, this);
    label1_->setObjectName("Label1");
    label1_->setFont(SansFont(LabelPoints, true));
    label1_->setGeometry(twips.Rect(Label1Left, StripTop, Label1Width, Label1Height));
    yType_ = new QComboBox(this);
    yType_->setObjectName("YType");
    yType_->setFont(SansFont(ListPoints, true));
    yType_->setGeometry(twips.Rect(YTypeLeft, StripTop, YTypeWidth, YTypeHeight));
    // The list follows the order of Quantities, which lets the handler below use the row number as
    // an index into it.
    for (const Quantity k : Quantities) {
        yType_->addItem(QString::fromStdString(DescriptorOf(k).ratingName));
    }
    picture_ = new PlotPicture(this);
    picture_->SetReadout([this](double x, double y) {
        return RatingReadout(state_.project, state_.results, state_.view.RatYType, x, y,
                             state_.project.Units);
    });
    yType_->setCurrentIndex(0);
    state_.view.RatYType = Quantities.front();
    // `activated` comes from the user's choice alone, not from setCurrentIndex, so a row set from
    // code must be followed by a drawing and by setting RatYType.
    connect(yType_, &QComboBox::activated, this, [this](int index) {
        const Quantity k = Quantities[index];
        DrawRatingCurveOf(k);
        state_.view.RatYType = k;
    });
}

void RatPlotView::LayoutRatPlot() {
    PlacePlotPicture(this, picture_);
    DrawRatingCurveOf(state_.view.RatYType);
}

// Draws k but does not record it in the shared state. The readout, a resize and a saved picture go
// by RatYType, so a caller that wants k to last must set that as well.
void RatPlotView::DrawRatingCurveOf(Quantity k) {
    setWindowTitle(
        QString::fromStdString(PerBarrelCaption(msg::RatPlotCaption, RunBarrels(state_.results))));
    picture_->Clear();
    picture_->Paint([&](DrawSurface& s) {
        DrawRatingCurve(s, state_.project, state_.results, k, state_.project.Units);
    });
}

void RatPlotView::resizeEvent(QResizeEvent*) {
    LayoutRatPlot();
}

void RatPlotView::DrawPlot(DrawSurface& surface) const {
    DrawRatingCurve(surface, state_.project, state_.results, state_.view.RatYType,
                    state_.project.Units);
}

QSize RatPlotView::ShownSize() const {
    return picture_->size();
}

}  // namespace brookpass
