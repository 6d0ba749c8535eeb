// Access keys of a form that lives inside the main window. The menu bar
// claims Alt and the first letter of each menu for the whole window, so a
// form's caption marking the same letter would share the key with a menu and
// each press would go to the other one. While the focus is in the form, Alt
// and a letter that one of its shown, enabled controls marks goes to that
// control alone; the menus stay reachable with Alt alone, F10 and every
// letter no control of the form claims.
#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace brookpass {

class FormAccessKeys : public QObject {
    Q_OBJECT
  public:
    // Watches the application's key events for as long as the form lives.
    explicit FormAccessKeys(QWidget* form);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The control of the form whose caption marks the key's letter, or
    // nothing; a letter marked twice goes to the first control.
    QWidget* Claimant(const QKeyEvent& key) const;

    QWidget* form_;
};

}  // namespace brookpass
