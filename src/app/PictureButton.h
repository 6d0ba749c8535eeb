// A toolbar button that shows a small bitmap stretched to its size. Pressing
// the mouse draws a thin border around the picture until it is released.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace brookpass {

class PictureButton : public QWidget {
    Q_OBJECT
  public:
    explicit PictureButton(QWidget* parent = nullptr);

    void SetPicture(const QPixmap& picture);
    const QPixmap& CurrentPicture() const { return picture_; }
    bool IsPressed() const { return pressed_; }

  signals:
    void clicked();
    // The mouse moved over the button.
    void hovered();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

  private:
    QPixmap picture_;
    bool pressed_ = false;
};

}  // namespace brookpass
