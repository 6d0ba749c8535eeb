/*
 * Shows a frameless title window and, after a short delay, signals that the main window may load.
 * The constructor makes the labels and the timer, then LayoutTitle places everything from the
 * screen size; the timer starts only when the window is shown. The box behind the name is not a
 * widget: LayoutTitle stores its rectangle in shape_, and paintEvent draws it.
 */
#include "app/Splash.h"

#include <QLabel>
#include <QPainter>

#include "model/Messages.h"

namespace brookpass {

namespace {

constexpr double NamePoints = 48;
constexpr double TextPoints = 12;
constexpr int BorderPixels = 3;
const QColor ShapeColour(0, 192, 192);

// Element sizes, twips.
constexpr int NameWidth = 4815, NameHeight = 1215;
constexpr int SubtitleWidth = 4935, SubtitleHeight = 255;
constexpr int MakerWidth = 5175, MakerHeight = 375;
constexpr int PlaceWidth = 4935, PlaceHeight = 255;

// Fractions of the window's inner size.
constexpr double ShapeHeightFraction = 0.3, ShapeWidthFraction = 0.7;
constexpr double ShapeLeftFraction = 0.15, ShapeTopFraction = 0.2;
constexpr double SubtitleTopFraction = 0.6, MakerTopFraction = 0.8, PlaceTopFraction = 0.85;

// The size is fixed by the caller and the text centred within it, so LayoutTitle can centre the
// text by centring the label.
QLabel* CentredLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                     const QSize& size) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->resize(size);
    return label;
}

}  // namespace

TitleScreen::TitleScreen(Platform& platform, const Twips& twips, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), platform_(platform), twips_(twips) {
    setObjectName("Title");
    setWindowTitle(msg::ProgramName);
    name_ = CentredLabel(this, "Label1", msg::ProgramName, ArialFont(NamePoints, true),
                         twips_.Size(NameWidth, NameHeight));
    // The name lies over the painted box, whose colour has to show through the label.
    name_->setAttribute(Qt::WA_TranslucentBackground);
    subtitle_ = CentredLabel(this, "Label2", msg::SplashSubtitle, SansFont(TextPoints, true),
                             twips_.Size(SubtitleWidth, SubtitleHeight));
    maker_ = CentredLabel(this, "Label4", msg::SplashMaker, SansFont(TextPoints, true),
                          twips_.Size(MakerWidth, MakerHeight));
    place_ = CentredLabel(this, "Label3", msg::SplashPlace, SansFont(TextPoints, true),
                          twips_.Size(PlaceWidth, PlaceHeight));
    timer_.setSingleShot(true);
    timer_.setInterval(DelayMs);
    connect(&timer_, &QTimer::timeout, this, &TitleScreen::loadMain);
    // Comes last, since it moves the labels made above.
    LayoutTitle();
}

void TitleScreen::LayoutTitle() {
    const QSize screen = platform_.ScreenSize();
    // The placement is worked out in twips, so the screen's pixels are converted on the way in and
    // back on the way out.
    const ScreenPlacement place =
        PlaceOnScreen(twips_.FromPixels(screen.width()), twips_.FromPixels(screen.height()),
                      SplashFullScreenBelow);
    setGeometry(twips_.ToPixels(place.left), twips_.ToPixels(place.top),
                twips_.ToPixels(place.width), twips_.ToPixels(place.height));
    // Read after setGeometry, so the fractions apply to the new size. In an 800 by 600 window the
    // box is 560 by 180 at (120, 120), and the three lines below start at 360, 480 and 510.
    const int w = width();
    const int h = height();
    shape_ = QRect(qRound(ShapeLeftFraction * w), qRound(ShapeTopFraction * h),
                   qRound(ShapeWidthFraction * w), qRound(ShapeHeightFraction * h));
    name_->move(shape_.left() + (shape_.width() - name_->width()) / 2,
                shape_.top() + (shape_.height() - name_->height()) / 2);
    subtitle_->move((w - subtitle_->width()) / 2, qRound(SubtitleTopFraction * h));
    maker_->move((w - maker_->width()) / 2, qRound(MakerTopFraction * h));
    place_->move((w - place_->width()) / 2, qRound(PlaceTopFraction * h));
}

void TitleScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Counted from the showing, not from construction; showing the window again restarts the
    // delay.
    timer_.start();
}

void TitleScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(Qt::black, BorderPixels));
    p.setBrush(ShapeColour);
    // The pen is centred on the outline and so also paints outside it; the outline is therefore
    // drawn one pixel inside shape_.
    p.drawRect(shape_.adjusted(1, 1, -1, -1));
}

}  // namespace brookpass
