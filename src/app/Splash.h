// The splash screen: the product name in a coloured box. Half a second after
// it appears it asks for the main window, whose start-up closes it.
#pragma once

#include <QTimer>
#include <QWidget>

#include "app/Platform.h"
#include "app/Twips.h"

class QLabel;

namespace brookpass {

class TitleScreen : public QWidget {
    Q_OBJECT
  public:
    TitleScreen(Platform& platform, const Twips& twips, QWidget* parent = nullptr);

    // Sizes and places the window and its elements from the screen size.
    void LayoutTitle();
    // The box filled with the product colour, in the window's coordinates.
    QRect ShapeRect() const { return shape_; }

    static constexpr int DelayMs = 500;

  signals:
    // The delay has passed: time to load the main window.
    void loadMain();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    Platform& platform_;
    const Twips& twips_;
    QTimer timer_;
    QRect shape_;
    QLabel* name_ = nullptr;
    QLabel* subtitle_ = nullptr;
    QLabel* maker_ = nullptr;
    QLabel* place_ = nullptr;
};

}  // namespace brookpass
