// The user-defined section dialog: up to twenty depth and top-width pairs of
// the culvert section or of the downstream channel.
#pragma once

#include <QDialog>
#include <array>

#include "app/AppState.h"
#include "app/Platform.h"
#include "app/Twips.h"
#include "model/Project.h"

class QLineEdit;

namespace brookpass {

struct UserSectionFormText;

class UserdatDialog : public QDialog {
    Q_OBJECT
  public:
    UserdatDialog(AppState& state, Platform& platform, const Twips& twips,
                  QWidget* parent = nullptr);

    // Writes the pairs of the culvert (target 0) or the channel (target 1)
    // into the boxes and names that section in the caption.
    void FillUserSectionForm(int target);
    // The boxes' texts as the reader takes them.
    UserSectionFormText Texts() const;

  private:
    void OkClicked();

    AppState& state_;
    Platform& platform_;
    // Rows 1..20; element 0 is not used.
    std::array<QLineEdit*, MaxPairs + 1> depth_{};
    std::array<QLineEdit*, MaxPairs + 1> topWidth_{};
};

}  // namespace brookpass
