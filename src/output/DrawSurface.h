// What the plots and printed pages draw on: a screen picture, a printer page
// or, in tests, a recording. Coordinates are in the surface's own units
// (plot units or page units), y growing downwards.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace brookpass {

enum class LineStyle { Solid, Dashed, Dotted };

struct Colour {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Colour&) const = default;
};

namespace colours {
inline constexpr Colour Black{0, 0, 0};
inline constexpr Colour White{255, 255, 255};
inline constexpr Colour PureBlue{0, 0, 255};
inline constexpr Colour BrightGreen{0, 255, 0};
inline constexpr Colour Navy{0, 0, 128};
inline constexpr Colour Green{0, 128, 0};
inline constexpr Colour Maroon{128, 0, 0};
}  // namespace colours

struct FontSpec {
    std::string family;  // "MS Sans Serif", "Arial": the surface maps them to installed fonts
    double points = 8.25;
    bool bold = false;
    bool operator==(const FontSpec&) const = default;
};

class DrawSurface {
  public:
    virtual ~DrawSurface() = default;

    virtual void Clear() = 0;
    // Line width in the surface's line unit: device pixels on the screen,
    // millimetres on paper, so that printed lines keep their weight at any
    // printer resolution. Dashed and dotted styles apply to lines at most
    // one unit wide; wider lines are solid.
    virtual void SetLineWidth(double width) = 0;
    virtual void SetLineStyle(LineStyle style) = 0;
    virtual void SetColour(Colour colour) = 0;
    virtual void SetFont(const FontSpec& font) = 0;
    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    // Lines joining the points in turn. A surface that can should draw them
    // as one path, so that a dash pattern runs on along a curve of many
    // short pieces instead of starting again on each.
    virtual void Polyline(const std::vector<std::pair<double, double>>& points) {
        for (std::size_t i = 1; i < points.size(); ++i) {
            Line(points[i - 1].first, points[i - 1].second, points[i].first, points[i].second);
        }
    }
    virtual void RectangleOutline(double x1, double y1, double x2, double y2) = 0;
    // A rectangle filled in the colour, without an outline: what lies under
    // it is covered.
    virtual void FilledRectangle(double x1, double y1, double x2, double y2, Colour colour) = 0;
    // A disc filled and outlined in the colour, centred on the point. Its
    // diameter is in units across and it is round on the device, however
    // differently the two directions are scaled.
    virtual void FilledCircle(double centreX, double centreY, double diameter, Colour colour) = 0;
    // A ring in the colour and the current line width, hollow, so that what
    // lies under it shows through; round on the device as FilledCircle.
    virtual void CircleOutline(double centreX, double centreY, double diameter, Colour colour) = 0;
    // What is drawn from now on shows only inside the rectangle, until
    // Unclip. A surface that cannot clip draws everything.
    virtual void ClipTo(double, double, double, double) {}
    virtual void Unclip() {}
    // Text with its top-left corner at the point, in the current colour and font.
    virtual void Text(double left, double top, const std::string& text) = 0;
    virtual double TextWidth(const std::string& text) = 0;
    virtual double TextHeight(const std::string& text) = 0;
};

}  // namespace brookpass
