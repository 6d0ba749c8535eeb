// The plots' and pages' drawing surface painted with QPainter on a picture
// or a printer page: the surface's units (1000 across, 1000 or 2000 down)
// are mapped onto an area of the paint device; line widths are in device
// pixels on a picture and in millimetres on a page.
#pragma once

#include <QPainter>
#include <QRectF>

#include "output/DrawSurface.h"

namespace brookpass {

class PainterSurface : public DrawSurface {
  public:
    // What the line widths are measured in: pixels on a picture, millimetres
    // on a printed page.
    enum class LineUnit { Pixel, Millimetre };

    // Paints on an active painter over `area` of its device.
    PainterSurface(QPainter& painter, const QRectF& area, double unitsDown,
                   LineUnit lineUnit = LineUnit::Pixel);

    void Clear() override;
    void SetLineWidth(double width) override;
    void SetLineStyle(LineStyle style) override;
    void SetColour(Colour colour) override;
    void SetFont(const FontSpec& font) override;
    void Line(double x1, double y1, double x2, double y2) override;
    void Polyline(const std::vector<std::pair<double, double>>& points) override;
    void RectangleOutline(double x1, double y1, double x2, double y2) override;
    void FilledRectangle(double x1, double y1, double x2, double y2, Colour colour) override;
    void FilledCircle(double centreX, double centreY, double diameter, Colour colour) override;
    void CircleOutline(double centreX, double centreY, double diameter, Colour colour) override;
    void ClipTo(double x1, double y1, double x2, double y2) override;
    void Unclip() override;
    void Text(double left, double top, const std::string& text) override;
    double TextWidth(const std::string& text) override;
    double TextHeight(const std::string& text) override;

  private:
    QPointF Map(double x, double y) const;
    double PenPixels() const { return width_ * pixelsPerLineUnit_; }
    void ApplyPen();

    QPainter& painter_;
    QRectF area_;
    double scaleX_;  // device pixels per unit
    double scaleY_;
    double pixelsPerLineUnit_;
    double width_ = 1;
    LineStyle style_ = LineStyle::Solid;
    QColor colour_ = Qt::black;
};

}  // namespace brookpass
