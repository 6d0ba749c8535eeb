// The Roadway dialog: whether the road over the crossing may be overtopped,
// its crest profile, top width and surface. Its OK reads the boxes into the
// project at once; the road's rules are checked with the project's at a run.
#pragma once

#include <QDialog>
#include <array>

#include "app/AppState.h"
#include "app/Platform.h"
#include "app/Twips.h"
#include "model/Project.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace brookpass {

struct RoadwayFormText;

class RoadwayDialog : public QDialog {
    Q_OBJECT
  public:
    RoadwayDialog(AppState& state, Platform& platform, const Twips& twips,
                  QWidget* parent = nullptr);

    // Writes the project's road into the boxes.
    void FillRoadwayForm();
    // The boxes' texts as the reader takes them.
    RoadwayFormText Texts() const;

  private:
    void BuildControls();
    // Greys what the overtopping off or the surface chosen leaves unread.
    void UpdateEnabled();
    void OkClicked();

    AppState& state_;
    Platform& platform_;
    const Twips& twips_;
    QCheckBox* overtopping_ = nullptr;
    std::array<QRadioButton*, 3> surfaces_{};
    QLineEdit* textWidth_ = nullptr;
    QLineEdit* textCd_ = nullptr;
    std::array<QLineEdit*, MaxCrestPoints> textStation_{};
    std::array<QLineEdit*, MaxCrestPoints> textElevation_{};
};

}  // namespace brookpass
