// Window geometry in twips (1/1440 inch): 15 twips make one pixel at 96 dots
// per inch, and a screen with another logical resolution scales with it.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace brookpass {

constexpr double TwipsPerInch = 1440.0;

class Twips {
  public:
    explicit Twips(double logicalDpi) : dpi_(logicalDpi) {}

    int ToPixels(double twips) const;
    double FromPixels(int pixels) const { return pixels * TwipsPerInch / dpi_; }
    QRect Rect(int left, int top, int width, int height) const;
    QSize Size(int width, int height) const { return {ToPixels(width), ToPixels(height)}; }
    double Dpi() const { return dpi_; }

  private:
    double dpi_;
};

// Where a window stands on the screen: all of it on a small screen, else
// 80 % of it with a tenth left free on each side. Sizes in twips.
struct ScreenPlacement {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};
ScreenPlacement PlaceOnScreen(double screenWidth, double screenHeight, double fullScreenBelow);

// A screen lower than this many twips gets a full-screen main window...
constexpr double MainFullScreenBelow = 8900;
// ... and a full-screen splash screen below this one.
constexpr double SplashFullScreenBelow = 9000;

// The top-left corner that centres a window of the given size in an area.
QRect CentredIn(const QSize& area, const QSize& window);

// The forms' fonts. "MS Sans Serif" and "Arial" are not on every desktop;
// InstallFontSubstitutes maps both to a close installed sans serif.
void InstallFontSubstitutes();
QFont FormFont();  // MS Sans Serif 8.25 pt bold
QFont SansFont(double points, bool bold);
QFont ArialFont(double points, bool bold);

}  // namespace brookpass
