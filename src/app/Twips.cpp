#include "app/Twips.h"

#include <QStringList>
#include <cmath>

namespace brookpass {

namespace {

constexpr const char* FormFamily = "MS Sans Serif";
constexpr const char* ArialFamily = "Arial";
// Liberation Sans has the metrics of Arial; the others stand in where it is
// missing.
constexpr const char* Substitutes[] = {"Liberation Sans", "Arimo", "DejaVu Sans", "Sans Serif"};
constexpr double FormPoints = 8.25;
constexpr double FillFraction = 0.8;
constexpr double MarginFraction = 0.1;

QFont MakeFont(const char* family, double points, bool bold) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

int Twips::ToPixels(double twips) const {
    return static_cast<int>(std::lround(twips * dpi_ / TwipsPerInch));
}

QRect Twips::Rect(int left, int top, int width, int height) const {
    return {ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height)};
}

ScreenPlacement PlaceOnScreen(double screenWidth, double screenHeight, double fullScreenBelow) {
    if (screenHeight < fullScreenBelow) {
        return {0, 0, screenWidth, screenHeight};
    }
    return {MarginFraction * screenWidth, MarginFraction * screenHeight, FillFraction * screenWidth,
            FillFraction * screenHeight};
}

QRect CentredIn(const QSize& area, const QSize& window) {
    return {(area.width() - window.width()) / 2, (area.height() - window.height()) / 2,
            window.width(), window.height()};
}

void InstallFontSubstitutes() {
    QStringList substitutes;
    for (const char* family : Substitutes) {
        substitutes << family;
    }
    QFont::insertSubstitutions(FormFamily, substitutes);
    QFont::insertSubstitutions(ArialFamily, substitutes);
}

QFont FormFont() {
    return MakeFont(FormFamily, FormPoints, true);
}

QFont SansFont(double points, bool bold) {
    return MakeFont(FormFamily, points, bold);
}

QFont ArialFont(double points, bool bold) {
    return MakeFont(ArialFamily, points, bold);
}

}  // namespace brookpass
