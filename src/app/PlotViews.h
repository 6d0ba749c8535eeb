// The two plot views of output mode: the profile plot of one discharge
// (ResPlot) and the rating curve of one quantity (RatPlot). Each draws into
// a picture that keeps what was drawn until it is cleared.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "app/AppState.h"
#include "app/Twips.h"
#include "files/SafeSave.h"

class QComboBox;
class QRubberBand;
class QLabel;
class QToolButton;

namespace brookpass {

class DrawSurface;

// `Picture1`: a white drawing area of 1000 x 1000 plot units.
class PlotPicture : public QWidget {
    Q_OBJECT
  public:
    explicit PlotPicture(QWidget* parent = nullptr);

    // Gives the picture the widget's size and clears it to white.
    void Reset();
    void Clear();
    // Draws with `draw` on the picture as it stands.
    template <typename Draw>
    void Paint(Draw draw);
    const QImage& Image() const { return image_; }
    // What the picture reads at a point of the plot space, shown beside the
    // cursor while it moves over the picture.
    using Readout = std::function<std::optional<std::string>(double x, double y)>;
    void SetReadout(Readout readout);
    QLabel* ReadoutLabel() const { return readoutLabel_; }
    // A rectangle dragged out with the left button, in the plot space,
    // handed to `choose` when the button is let go.
    using AreaChoice = std::function<void(double x1, double y1, double x2, double y2)>;
    void SetAreaChoice(AreaChoice choose);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void PaintWith(void (*thunk)(void*, DrawSurface&), void* context);
    void ShowReadout(QPointF at);
    QImage image_;
    Readout readout_;
    QLabel* readoutLabel_ = nullptr;
    AreaChoice choose_;
    QRubberBand* band_ = nullptr;
    QPoint bandStart_;
};

template <typename Draw>
void PlotPicture::Paint(Draw draw) {
    PaintWith([](void* context, DrawSurface& s) { (*static_cast<Draw*>(context))(s); }, &draw);
}

// A view that shows a plot, drawn again at any size for a picture file.
class PlotDrawing {
  public:
    virtual ~PlotDrawing() = default;
    // Draws the plot the view shows on a surface of the plot space.
    virtual void DrawPlot(DrawSurface& surface) const = 0;
    // The size of the plot's picture on the screen, pixels.
    virtual QSize ShownSize() const = 0;
};

// The plot drawn on white at `size` pixels into a PNG image or an SVG
// drawing, written whole or not at all; on failure, why.
SaveOutcome WritePngPicture(const PlotDrawing& plot, QSize size, const QString& path);
SaveOutcome WriteSvgPicture(const PlotDrawing& plot, QSize size, const QString& path);

// Places the picture of a plot view below the strip of its controls, over
// the whole width and the lower 88 % of the view, and clears it.
void PlacePlotPicture(QWidget* view, PlotPicture* picture);

class ResPlotView : public QWidget, public PlotDrawing {
    Q_OBJECT
  public:
    ResPlotView(AppState& state, const Twips& twips, QWidget* parent = nullptr);

    // Fills the picture area below the strip of controls and redraws.
    void LayoutResPlot();
    // Draws the discharge shown afresh: the same picture again.
    void ShowAgain();
    // A click on discharge button i (0..4).
    void PushDischarge(int i);

    void DrawPlot(DrawSurface& surface) const override;
    QSize ShownSize() const override;

    PlotPicture* Picture() const { return picture_; }
    QToolButton* Push(int i) const { return push_[i]; }
    QLabel* DischargeLabel() const { return qLabel_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void ShowDischargeLabel(int q);
    void DrawProfileOf(int q);

    AppState& state_;
    QLabel* label1_ = nullptr;
    std::array<QToolButton*, MaxDischarges> push_{};
    QLabel* qLabel_ = nullptr;
    PlotPicture* picture_ = nullptr;
};

class RatPlotView : public QWidget, public PlotDrawing {
    Q_OBJECT
  public:
    RatPlotView(AppState& state, const Twips& twips, QWidget* parent = nullptr);

    void LayoutRatPlot();
    // Draws quantity k (1..8) on a cleared picture.
    void DrawRatingCurveOf(Quantity k);

    void DrawPlot(DrawSurface& surface) const override;
    QSize ShownSize() const override;

    PlotPicture* Picture() const { return picture_; }
    QComboBox* YType() const { return yType_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    AppState& state_;
    QLabel* label1_ = nullptr;
    QComboBox* yType_ = nullptr;
    PlotPicture* picture_ = nullptr;
};

}  // namespace brookpass
