// The results table view: the results grid and the profile grid of the last
// run, filling the main window's client area.
#pragma once

#include <QWidget>

#include "app/AppState.h"
#include "app/Twips.h"

class QLabel;

namespace brookpass {

class TextGrid;

class ResTabView : public QWidget {
    Q_OBJECT
  public:
    ResTabView(const AppState& state, const Twips& twips, QWidget* parent = nullptr);

    // Places the grids and labels at their fractions of the view's size.
    void LayoutResTab();
    void FillResGrid();
    void FillProfGrid();

    TextGrid* ResGrid() const { return resGrid_; }
    TextGrid* ProfGrid() const { return profGrid_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    const AppState& state_;
    QLabel* resLabel_ = nullptr;
    QLabel* profLabel_ = nullptr;
    TextGrid* resGrid_ = nullptr;
    TextGrid* profGrid_ = nullptr;
};

}  // namespace brookpass
