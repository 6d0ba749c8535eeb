// A drawing surface that records what is drawn, for checking coordinates and
// texts exactly. Text measures 10 units a character and 20 high.
#pragma once

#include <string>
#include <vector>

#include "output/DrawSurface.h"

namespace brookpass::testing {

struct DrawnItem {
    enum Kind { Line, Rectangle, Fill, Circle, Text } kind;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Text: left, top; Circle: centre, diameter
    std::string text;
    double width = 0;
    LineStyle style = LineStyle::Solid;
    Colour colour;
    FontSpec font;
    bool filled = true;  // Circle: a disc, or a hollow ring
};

class RecordingSurface : public DrawSurface {
  public:
    std::vector<DrawnItem> items;
    int clears = 0;

    void Clear() override {
        items.clear();
        ++clears;
    }
    void SetLineWidth(double width) override { width_ = width; }
    void SetLineStyle(LineStyle style) override { style_ = style; }
    void SetColour(Colour colour) override { colour_ = colour; }
    void SetFont(const FontSpec& font) override { font_ = font; }
    void Line(double x1, double y1, double x2, double y2) override {
        Add(DrawnItem::Line, x1, y1, x2, y2, "");
    }
    void RectangleOutline(double x1, double y1, double x2, double y2) override {
        Add(DrawnItem::Rectangle, x1, y1, x2, y2, "");
    }
    void FilledRectangle(double x1, double y1, double x2, double y2, Colour colour) override {
        Add(DrawnItem::Fill, x1, y1, x2, y2, "");
        items.back().colour = colour;
    }
    void FilledCircle(double centreX, double centreY, double diameter, Colour colour) override {
        Add(DrawnItem::Circle, centreX, centreY, diameter, diameter, "");
        items.back().colour = colour;
    }
    void CircleOutline(double centreX, double centreY, double diameter, Colour colour) override {
        Add(DrawnItem::Circle, centreX, centreY, diameter, diameter, "");
        items.back().colour = colour;
        items.back().filled = false;
    }
    void Text(double left, double top, const std::string& text) override {
        Add(DrawnItem::Text, left, top, 0, 0, text);
    }
    // Ten units a character; with widthPerPoint set, that much a point of
    // the current font, so that smaller type measures narrower.
    double TextWidth(const std::string& text) override {
        return (widthPerPoint > 0 ? widthPerPoint * font_.points : 10.0) *
               static_cast<double>(text.size());
    }
    double widthPerPoint = 0;
    double TextHeight(const std::string&) override { return 20; }

    // The first text item with exactly this text, or nullptr.
    const DrawnItem* FindText(const std::string& text) const {
        for (const DrawnItem& item : items) {
            if (item.kind == DrawnItem::Text && item.text == text)
                return &item;
        }
        return nullptr;
    }
    std::vector<DrawnItem> OfKind(DrawnItem::Kind kind) const {
        std::vector<DrawnItem> found;
        for (const DrawnItem& item : items) {
            if (item.kind == kind)
                found.push_back(item);
        }
        return found;
    }

  private:
    void Add(DrawnItem::Kind kind, double x1, double y1, double x2, double y2,
             const std::string& text) {
        items.push_back({kind, x1, y1, x2, y2, text, width_, style_, colour_, font_});
    }
    double width_ = 1;
    LineStyle style_ = LineStyle::Solid;
    Colour colour_;
    FontSpec font_;
};

}  // namespace brookpass::testing
