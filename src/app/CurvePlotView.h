// The performance curve view: the culvert's headwater against discharge over
// the whole range, an "Allowable HW" box with the discharge at which the
// curve reaches it, and the curve saved as CSV. A crossing's curve balances
// every point between the barrels and the road: it is computed on a thread
// of its own, its progress shown where the capacity is read out, and the
// view stays responsive meanwhile.
#pragma once

#include <QWidget>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "analysis/PerformanceCurve.h"
#include "app/AppState.h"
#include "app/PlotViews.h"
#include "app/Twips.h"
#include "output/PerformancePlot.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace brookpass {

class Platform;

class CurvePlotView : public QWidget, public PlotDrawing {
    Q_OBJECT
  public:
    // Computes the curve of the project as the last run left it.
    CurvePlotView(AppState& state, Platform& platform, const Twips& twips,
                  QWidget* parent = nullptr);
    // Stops a computation under way and waits for it.
    ~CurvePlotView() override;

    // Fills the picture area below the strip of controls and redraws.
    void LayoutCurvePlot();
    // The curve, the allowable level and its capacity drawn anew.
    void DrawCurve();
    // The inlet check of the configuration now chosen, drawn at once.
    void ShowInletCheck();
    // "Save as CSV...": the file dialog, then the curve written whole.
    void SaveCurveCsv();

    void DrawPlot(DrawSurface& surface) const override;
    QSize ShownSize() const override;

    const PerformanceCurve& Curve() const { return curve_; }
    const std::optional<AllowableLevel>& Allowable() const { return allowable_; }
    // A crossing's overtopping discharge, at the road's lowest crest.
    const std::optional<AllowableLevel>& Overtopping() const { return overtopping_; }
    // Whether a crossing's curve is still being computed.
    bool Computing() const { return worker_.joinable(); }
    PlotPicture* Picture() const { return picture_; }
    QLineEdit* AllowableBox() const { return allowableBox_; }
    QLabel* CapacityLabel() const { return capacityLabel_; }
    // The axes of a rectangle dragged out on the picture, while zoomed in.
    const std::optional<RatAxes>& Zoom() const { return zoom_; }
    // Back to the whole curve.
    void ResetZoom();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The box's text read into the level and its capacity.
    void ReadAllowable(const QString& text);
    // The curve of the project: a crossing's on the worker thread, another
    // at once, as before.
    void StartCurve();
    void StopCurve();
    // On the view's thread: the progress of the computation, and its end.
    void ShowProgress(int computation, int done, int total);
    void CurveComputed(int computation, PerformanceCurve curve,
                       std::optional<AllowableLevel> overtopping);

    AppState& state_;
    Platform& platform_;
    PerformanceCurve curve_;
    std::optional<AllowableLevel> allowable_;
    std::optional<AllowableLevel> overtopping_;
    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> stop_;
    // Counts the computations started: what a stopped one left queued is
    // dropped.
    int computation_ = 0;
    std::optional<RatAxes> zoom_;
    QPushButton* resetZoom_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* allowableLabel_ = nullptr;
    QLineEdit* allowableBox_ = nullptr;
    QPushButton* saveCsv_ = nullptr;
    QLabel* capacityLabel_ = nullptr;
    int capacityLineHeight_ = 0;  // pixels, the strip's height: one line of the label
    PlotPicture* picture_ = nullptr;
};

}  // namespace brookpass
