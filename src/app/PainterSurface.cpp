/*
 * Draws plots given in plot units onto a rectangle of any QPainter's device. Map turns unit
 * coordinates into device ones, and the text measures divide by the same scales to go back to
 * units. Colour, line width and line style are kept as fields from which ApplyPen rebuilds the
 * whole pen, while the font lives in the painter, so it must be set before text is measured or
 * drawn. The painter is borrowed by reference and must outlive the surface.
 */
#include "app/PainterSurface.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "app/Twips.h"
#include "output/PlotScaling.h"

namespace brookpass {

namespace {

constexpr double MillimetresPerInch = 25.4;

// A coordinate across a straight horizontal or vertical line, moved so that
// a pen of this width covers whole device pixels: such a line is drawn in
// one weight wherever it falls, rather than smeared over two rows at half
// strength.
double OnPixelGrid(double at, double penPixels) {
    // Only the parity of the rounded width matters. A 1 pixel pen at 10.3 moves to 10.5 and fills
    // 10 to 11; a 2 pixel pen there moves to 10 and fills 9 to 11.
    const long whole = std::lround(std::max(1.0, penPixels));
    return whole % 2 == 1 ? std::floor(at) + 0.5 : std::round(at);
}

}  // namespace

// The painter must already be active, since its device is asked for the resolution, and unitsDown
// must not be zero. At 96 dpi a millimetre becomes about 3.78 pixels.
PainterSurface::PainterSurface(QPainter& painter, const QRectF& area, double unitsDown,
                               LineUnit lineUnit)
    : painter_(painter),
      area_(area),
      scaleX_(area.width() / PlotSize),
      scaleY_(area.height() / unitsDown),
      pixelsPerLineUnit_(lineUnit == LineUnit::Millimetre
                             ? painter.device()->logicalDpiX() / MillimetresPerInch
                             : 1) {
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    ApplyPen();
}

QPointF PainterSurface::Map(double x, double y) const {
    return {area_.left() + x * scaleX_, area_.top() + y * scaleY_};
}

void PainterSurface::ApplyPen() {
    QPen pen(colour_);
    pen.setWidthF(PenPixels());
    // Qt's default square cap would run half a pen width past each end.
    pen.setCapStyle(Qt::FlatCap);
    // Dashes and dots only on thin lines; wider ones are drawn solid.
    if (width_ <= 1 && style_ == LineStyle::Dashed) {
        // The limit applies to the width as passed to SetLineWidth, not to the width in pixels.
        pen.setStyle(Qt::DashLine);
    } else if (width_ <= 1 && style_ == LineStyle::Dotted) {
        pen.setStyle(Qt::DotLine);
    } else {
        pen.setStyle(Qt::SolidLine);
    }
    painter_.setPen(pen);
    // Keeps RectangleOutline hollow, as drawRect fills with the current brush.
    painter_.setBrush(Qt::NoBrush);
}

void PainterSurface::Clear() {
    painter_.fillRect(area_, Qt::white);
}

void PainterSurface::SetLineWidth(double width) {
    width_ = width;
    ApplyPen();
}

void PainterSurface::SetLineStyle(LineStyle style) {
    style_ = style;
    ApplyPen();
}

void PainterSurface::SetColour(Colour colour) {
    colour_ = QColor(colour.red, colour.green, colour.blue);
    ApplyPen();
}

void PainterSurface::SetFont(const FontSpec& font) {
    const QString family = QString::fromStdString(font.family);
    // Every family other than Arial gets the SansFont face.
    QFont qfont = family == QLatin1String("Arial") ? ArialFont(font.points, font.bold)
                                                   : SansFont(font.points, font.bold);
    // Named by the installed family that stands in for it, so that a drawing
    // which keeps font names (an SVG file) names the font it was measured with.
    qfont.setFamily(QFontInfo(qfont).family());
    painter_.setFont(qfont);
}

void PainterSurface::Line(double x1, double y1, double x2, double y2) {
    QPointF from = Map(x1, y1);
    QPointF to = Map(x2, y2);
    // Compared in plot units, before mapping. Only the coordinate across the line moves, so its
    // ends stay put; sloping lines are left as mapped.
    if (y1 == y2) {
        from.ry() = to.ry() = OnPixelGrid(from.y(), PenPixels());
    } else if (x1 == x2) {
        from.rx() = to.rx() = OnPixelGrid(from.x(), PenPixels());
    }
    painter_.drawLine(from, to);
}

void PainterSurface::Polyline(const std::vector<std::pair<double, double>>& points) {
    QPolygonF path;
    path.reserve(static_cast<qsizetype>(points.size()));
    for (const auto& [x, y] : points) {
        path << Map(x, y);
    }
    painter_.drawPolyline(path);
}

void PainterSurface::RectangleOutline(double x1, double y1, double x2, double y2) {
    // Normalising lets the two corners come in any order.
    painter_.drawRect(QRectF(Map(x1, y1), Map(x2, y2)).normalized());
}

void PainterSurface::FilledRectangle(double x1, double y1, double x2, double y2, Colour colour) {
    painter_.fillRect(QRectF(Map(x1, y1), Map(x2, y2)).normalized(),
                      QColor(colour.red, colour.green, colour.blue));
}

void PainterSurface::FilledCircle(double centreX, double centreY, double diameter, Colour colour) {
    const QColor fill(colour.red, colour.green, colour.blue);
    // The horizontal scale serves both radii, so the circle stays round when scaleY_ differs. With
    // scaleX_ 0.5, a diameter of 20 gives a radius of 5.
    const double radius = diameter * scaleX_ / 2;
    // Restoring afterwards brings back the pen and brush of ApplyPen, which later lines rely on.
    painter_.save();
    painter_.setPen(QPen(fill, 1));
    painter_.setBrush(fill);
    painter_.drawEllipse(Map(centreX, centreY), radius, radius);
    painter_.restore();
}

void PainterSurface::CircleOutline(double centreX, double centreY, double diameter, Colour colour) {
    // A fresh pen is solid, so the outline ignores the current line style.
    QPen pen(QColor(colour.red, colour.green, colour.blue));
    pen.setWidthF(PenPixels());
    painter_.save();
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(Map(centreX, centreY), diameter * scaleX_ / 2, diameter * scaleX_ / 2);
    painter_.restore();
}

void PainterSurface::ClipTo(double x1, double y1, double x2, double y2) {
    // Replaces any earlier clip rather than narrowing it, so clips do not nest.
    painter_.setClipRect(QRectF(Map(x1, y1), Map(x2, y2)).normalized());
}

void PainterSurface::Unclip() {
    painter_.setClipping(false);
}

void PainterSurface::Text(double left, double top, const std::string& text) {
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    // drawText places the baseline, so the ascent is added in pixels after mapping: a top at 40
    // with an ascent of 12 draws at 52.
    painter_.drawText(Map(left, top) + QPointF(0, metrics.ascent()), QString::fromStdString(text));
}

double PainterSurface::TextWidth(const std::string& text) {
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    // Back to plot units: 60 pixels at scaleX_ 0.5 are 120 units.
    return metrics.horizontalAdvance(QString::fromStdString(text)) / scaleX_;
}

// The height depends on the font alone, so an empty string measures a full line too.
double PainterSurface::TextHeight(const std::string&) {
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    return metrics.height() / scaleY_;
}

}  // namespace brookpass
