// The boundary conditions dialog: up to five discharges and the downstream
// boundary, either a tailwater head per discharge or a channel in which the
// tailwater is normal flow. Its OK reads the boxes into the project at once.
#pragma once

#include <QDialog>
#include <array>

#include "app/AppState.h"
#include "app/Platform.h"
#include "app/Twips.h"
#include "model/Project.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace brookpass {

struct BoundaryFormText;

class BoundConDialog : public QDialog {
    Q_OBJECT
  public:
    BoundConDialog(AppState& state, Platform& platform, const Twips& twips,
                   QWidget* parent = nullptr);

    // Writes the project into the boxes.
    void FillBoundaryForm();
    // Shows, hides and greys the controls of tailwater method 1 or 2.
    void ShowBoundaryFields(int method);
    // The boxes' texts as the readers take them.
    BoundaryFormText Texts() const;

  signals:
    // OK or Cancel: the main window returns to input mode.
    void inputModeRequested();

  private:
    void BuildControls();
    void CalcTWClicked();
    // Reads the discharges and the channel, computes the heads and shows
    // them; a failure is shown here. False on a failure.
    bool CalculateTailwaters();
    void EditUserClicked();
    void OkClicked();
    void CancelClicked();
    void CloseToInput(int result);

    AppState& state_;
    Platform& platform_;
    const Twips& twips_;
    QRadioButton* typeNorm_ = nullptr;
    QRadioButton* typeHead_ = nullptr;
    std::array<QLineEdit*, MaxDischarges> textQ_{};
    std::array<QLineEdit*, MaxDischarges> textTW_{};
    QPushButton* calcTW_ = nullptr;
    QLabel* labelBedEl_ = nullptr;
    QLineEdit* textBedEl_ = nullptr;
    QLabel* labelSlope_ = nullptr;
    QLineEdit* textSlope_ = nullptr;
    QLabel* labelRough_ = nullptr;
    QComboBox* roughList_ = nullptr;
    QLineEdit* textRough_ = nullptr;
    QGroupBox* shapeFrame_ = nullptr;
    QRadioButton* shapRect_ = nullptr;
    QRadioButton* shapTrap_ = nullptr;
    QRadioButton* shapUser_ = nullptr;
    QPushButton* editUser_ = nullptr;
    QLabel* labelBedWidth_ = nullptr;
    QLineEdit* textBed_ = nullptr;
    QLabel* labelSideSlope_ = nullptr;
    QLineEdit* textSide_ = nullptr;
};

}  // namespace brookpass
