// Places a form's controls at their positions in twips, each with its object
// name, caption and the forms' bold 8.25-point font.
#pragma once

#include <QColor>
#include <QString>
#include <functional>

#include "app/Platform.h"
#include "app/Twips.h"
#include "model/Fields.h"
#include "model/Outcome.h"
#include "model/Project.h"

class QComboBox;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace brookpass {

class FormBuilder {
  public:
    FormBuilder(QWidget* form, const Twips& twips) : form_(form), twips_(twips) {}

    QLabel* Label(const char* name, const QString& caption, int left, int top, int width,
                  int height, QWidget* parent = nullptr);
    QLineEdit* Box(const char* name, int left, int top, int width, int height);
    QPushButton* Button(const char* name, const QString& caption, int left, int top, int width,
                        int height);
    QComboBox* List(const char* name, int left, int top, int width, int height);
    QGroupBox* Frame(const char* name, const QString& caption, int left, int top, int width,
                     int height);
    QRadioButton* Option(QGroupBox* frame, const char* name, const QString& caption, int left,
                         int top, int width, int height);
    // A straight line two pixels wide from one point to another, horizontal
    // or vertical.
    QFrame* Line(int x1, int y1, int x2, int y2);

  private:
    void Place(QWidget* control, const char* name, int left, int top, int width, int height);

    QWidget* form_;
    const Twips& twips_;
};

// A caption of the message table with its unit, "(m)", named in the
// project's units.
QString CaptionInUnits(const char* caption, UnitSystem units);
// The caption of an input of the field table, in the project's units.
QString FieldCaption(InputField field, UnitSystem units);

// In units other than SI every box of the form shows the beginning of its
// text: a number converted from SI may be longer than its box.
void ShowBeginnings(QWidget* form, UnitSystem units);

// Sets the colour of a label's text.
void SetTextColour(QWidget* control, const QColor& colour);

// Sizes a form to its outer size in twips less the frame a window manager
// draws around it, but never smaller than what its controls need.
void FitForm(QWidget* form, const Twips& twips, int outerWidth, int outerHeight);

// The inner size of a window whose outer size, frame included, is given in
// pixels.
QSize InnerSize(const Twips& twips, const QSize& outer);

// An input box's text for a stored value: padded, blank for 0 unless zeros
// are shown.
QString BoxText(double value, bool zeroShown = false);

// A command's failure in its box (stop icon, OK); false when it succeeded.
bool ShowFailure(Platform& platform, QWidget* parent, const CommandOutcome& outcome);

// Gives a form the light grey background of the input forms.
void PaintFormGrey(QWidget* form);

// Makes a dialog one of the input forms' modal dialogs: its object name and
// title, a fixed single border without minimise, maximise or control-menu
// box, the forms' font and grey. `build` places its controls; the dialog is
// then sized to its outer size in twips and centred on the screen.
void SetUpInputDialog(QDialog* dialog, const char* name, const char* title, const Twips& twips,
                      const Platform& platform, int outerWidth, int outerHeight,
                      const std::function<void()>& build);

}  // namespace brookpass
