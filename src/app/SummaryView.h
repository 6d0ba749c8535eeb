// The summary view: what governs each discharge of the last run and the
// warnings that apply, filling the main window's client area.
#pragma once

#include <QWidget>

#include "app/AppState.h"
#include "app/Twips.h"

class QLabel;
class QListWidget;

namespace brookpass {

class TextGrid;

class SummaryView : public QWidget {
    Q_OBJECT
  public:
    SummaryView(const AppState& state, const Twips& twips, QWidget* parent = nullptr);

    // Places the grid, the warnings and their labels at the results table's
    // fractions of the view's size.
    void LayoutSummary();
    // The grid and the warnings of the run as it stands.
    void FillSummary();

    TextGrid* Grid() const { return grid_; }
    QListWidget* Warnings() const { return warnings_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    const AppState& state_;
    QLabel* summaryLabel_ = nullptr;
    QLabel* warningsLabel_ = nullptr;
    TextGrid* grid_ = nullptr;
    QListWidget* warnings_ = nullptr;
};

}  // namespace brookpass
