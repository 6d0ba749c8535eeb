// The culvert geometry form: the main input window, a child of the main
// window, open whenever the program is in input mode. Its boxes stay text
// until a command reads them; only the culvert slope label is live.
#pragma once

#include <QMap>
#include <QString>
#include <QWidget>
#include <array>

#include "app/AppState.h"
#include "app/Platform.h"
#include "app/Twips.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace brookpass {

struct CulvertFormText;

class CulvGeometryForm : public QWidget {
    Q_OBJECT
  public:
    CulvGeometryForm(AppState& state, Platform& platform, const Twips& twips,
                     QWidget* parent = nullptr);

    // Writes the project into the boxes.
    void FillCulvertForm();
    // Shows these texts in the boxes, the shape and the roughness kind.
    void ShowTexts(const CulvertFormText& form);
    // Shows the size boxes that shape code 1..5 uses.
    void ShowShapeFields(int shapeCode);
    // Recomputes the culvert slope label from the three boxes.
    void UpdateSlopeLabel();
    // The boxes' texts as the readers take them.
    CulvertFormText Texts() const;

  signals:
    // A one-line hint for the main window's status panel.
    void hint(const QString& text);
    // The "Shape Properties" button, after reading nothing.
    void shapePropertiesRequested();
    // The boundary conditions dialog closed: the main window returns to input mode.
    void inputModeRequested();
    // A dialog of the form closed: the project may have changed.
    void projectEdited();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void BuildControls();
    void OpenBoundaryConditions();
    void OpenRoadway();
    void OpenUserShape();
    int SelectedShape() const;

    AppState& state_;
    Platform& platform_;
    const Twips& twips_;
    QLineEdit* textDesc_ = nullptr;
    QLineEdit* textUsel_ = nullptr;
    QLineEdit* textDsel_ = nullptr;
    QLineEdit* textLength_ = nullptr;
    QLineEdit* textRoughness_ = nullptr;
    QLineEdit* textEntLoss_ = nullptr;
    QLineEdit* textExLoss_ = nullptr;
    QLineEdit* textRise_ = nullptr;
    QLineEdit* textSpan_ = nullptr;
    QLineEdit* textTop_ = nullptr;
    QLineEdit* textBarrels_ = nullptr;
    QLabel* riseLabel_ = nullptr;
    QLabel* spanLabel_ = nullptr;
    QLabel* topLabel_ = nullptr;
    QLabel* slopeLabel_ = nullptr;
    QComboBox* roughList_ = nullptr;
    std::array<QRadioButton*, 5> shapes_{};
    QPushButton* other_ = nullptr;
    QMap<QObject*, const char*> hints_;
};

}  // namespace brookpass
