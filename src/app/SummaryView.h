// The summary view: what governs each discharge of the last run and the
// warnings that apply, filling the main window's client area, with the list
// of inlet configurations whose check the summary shows beside the method.
#pragma once

#include <QWidget>

#include "app/AppState.h"
#include "app/Twips.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace brookpass {

class TextGrid;

class SummaryView : public QWidget {
    Q_OBJECT
  public:
    // The inlet configuration chosen in the view is the project's own.
    SummaryView(AppState& state, const Twips& twips, QWidget* parent = nullptr);

    // Places the grid, the warnings and their labels at the results table's
    // fractions of the view's size, the inlet configuration list beside the
    // summary's label.
    void LayoutSummary();
    // The grid and the warnings of the run as it stands.
    void FillSummary();
    // "None" and the configurations that fit the project's shape, the
    // project's own chosen.
    void FillInletConfigs();

    TextGrid* Grid() const { return grid_; }
    QListWidget* Warnings() const { return warnings_; }
    QComboBox* InletConfigs() const { return inletConfigs_; }
    QLineEdit* MaxOutletVelocity() const { return maxOutletVelocity_; }

  signals:
    // The user chose another inlet configuration; the project holds it.
    void inletConfigChanged();
    // The user set, changed or cleared the allowable outlet velocity.
    void maxOutletVelocityChanged();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Sets the project's configuration to that of list entry `index`.
    void ChooseInletConfig(int index);
    // Takes the box's velocity as the project's: blank for none; anything but
    // a number above 0 is not taken, and the box shows the project's again.
    void TakeMaxOutletVelocity();
    void ShowMaxOutletVelocity();

    AppState& state_;
    QLabel* summaryLabel_ = nullptr;
    QLabel* inletLabel_ = nullptr;
    QComboBox* inletConfigs_ = nullptr;
    QLabel* velocityLabel_ = nullptr;
    QLineEdit* maxOutletVelocity_ = nullptr;
    QLabel* warningsLabel_ = nullptr;
    TextGrid* grid_ = nullptr;
    QListWidget* warnings_ = nullptr;
};

}  // namespace brookpass
