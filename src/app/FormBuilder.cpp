/*
 * Turns positions given in twips into Qt controls and gives the input forms their common look and
 * size. Each creating method of FormBuilder makes a control as the child of the form, or of a
 * given label parent or option frame, and has it named and placed in pixels; lines are placed
 * directly and get no name. The free functions work on a form whose controls exist: they convert
 * captions, colour text, scroll boxes and fit the size. SetUpInputDialog ties the pieces together
 * for a modal dialog.
 */
#include "app/FormBuilder.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "model/Messages.h"
#include "model/NumberText.h"

namespace brookpass {

namespace {

// The frame a window manager draws around a dialog: a border on each side
// and a caption bar above, in twips.
constexpr int FrameWidthTwips = 90;
constexpr int FrameHeightTwips = 375;
// Room kept free beyond the last control, in twips.
constexpr int ControlMarginTwips = 120;
constexpr int LineThickness = 2;  // pixels
const QColor FormGrey(192, 192, 192);

}  // namespace

// The position counts from the corner of the control's parent, so the parent must be set before
// the numbers mean anything.
void FormBuilder::Place(QWidget* control, const char* name, int left, int top, int width,
                        int height) {
    control->setObjectName(name);
    control->setGeometry(twips_.Rect(left, top, width, height));
}

QLabel* FormBuilder::Label(const char* name, const QString& caption, int left, int top, int width,
                           int height, QWidget* parent) {
    auto* label = new QLabel(caption, parent != nullptr ? parent : form_);
    Place(label, name, left, top, width, height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLineEdit* FormBuilder::Box(const char* name, int left, int top, int width, int height) {
    auto* box = new QLineEdit(form_);
    Place(box, name, left, top, width, height);
    box->setTextMargins(0, 0, 0, 0);
    return box;
}

QPushButton* FormBuilder::Button(const char* name, const QString& caption, int left, int top,
                                 int width, int height) {
    auto* button = new QPushButton(caption, form_);
    Place(button, name, left, top, width, height);
    // In a dialog Qt makes push buttons auto-default, so that Enter in a box could press one of
    // them; this turns that off.
    button->setAutoDefault(false);
    return button;
}

QComboBox* FormBuilder::List(const char* name, int left, int top, int width, int height) {
    auto* list = new QComboBox(form_);
    Place(list, name, left, top, width, height);
    list->setEditable(false);
    return list;
}

QGroupBox* FormBuilder::Frame(const char* name, const QString& caption, int left, int top,
                              int width, int height) {
    auto* frame = new QGroupBox(caption, form_);
    Place(frame, name, left, top, width, height);
    return frame;
}

QRadioButton* FormBuilder::Option(QGroupBox* frame, const char* name, const QString& caption,
                                  int left, int top, int width, int height) {
    // The frame as parent does two things: left and top count from the frame's corner, and Qt
    // makes radio buttons with the same parent exclude one another, so each frame holds its own
    // choice.
    auto* option = new QRadioButton(caption, frame);
    Place(option, name, left, top, width, height);
    return option;
}

QFrame* FormBuilder::Line(int x1, int y1, int x2, int y2) {
    auto* line = new QFrame(form_);
    const QRect from = twips_.Rect(x1, y1, x2 - x1, y2 - y1);
    // Equal y values mean a horizontal line; anything else is drawn as a vertical one. From (120,
    // 600) to (120, 2400) the width would be 0, so LineThickness replaces it and the height comes
    // from the 1800 twips between the ends. The first point must be the left or upper one, or the
    // length is negative.
    const bool horizontal = y1 == y2;
    line->setGeometry(from.left(), from.top(), horizontal ? from.width() : LineThickness,
                      horizontal ? LineThickness : from.height());
    line->setFrameShape(horizontal ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setLineWidth(1);
    return line;
}

QString CaptionInUnits(const char* caption, UnitSystem units) {
    return QString::fromStdString(LabelInUnits(caption, units));
}

QString FieldCaption(InputField field, UnitSystem units) {
    return CaptionInUnits(FieldRowOf(field).caption, units);
}

// Call this after the boxes are filled, since setting a text moves the cursor to its end and
// scrolls a long number there. The search goes through nested children too, so boxes inside frames
// are included.
void ShowBeginnings(QWidget* form, UnitSystem units) {
    if (units == UnitSystem::SI) {
        return;
    }
    for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
        box->setCursorPosition(0);
    }
}

void SetTextColour(QWidget* control, const QColor& colour) {
    // The palette is copied, changed in one role and set again, which leaves the control's other
    // colours as they were.
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

void FitForm(QWidget* form, const Twips& twips, int outerWidth, int outerHeight) {
    const QRect used = form->childrenRect();
    const int margin = twips.ToPixels(ControlMarginTwips);
    // An outer width of 6000 twips leaves 5910 inside the frame. If the rightmost control plus its
    // margin needs more pixels than that, the controls win; the height is settled the same way.
    const int width = std::max(twips.ToPixels(outerWidth - FrameWidthTwips), used.right() + margin);
    const int height =
        std::max(twips.ToPixels(outerHeight - FrameHeightTwips), used.bottom() + margin);
    form->setFixedSize(width, height);
}

QSize InnerSize(const Twips& twips, const QSize& outer) {
    return outer - twips.Size(FrameWidthTwips, FrameHeightTwips);
}

void PaintFormGrey(QWidget* form) {
    // A child widget does not paint its own background by default, so without this the grey in the
    // palette might not show.
    form->setAutoFillBackground(true);
    QPalette grey = form->palette();
    grey.setColor(QPalette::Window, FormGrey);
    form->setPalette(grey);
}

QString BoxText(double value, bool zeroShown) {
    return QString::fromStdString(BoxNumberText(value, zeroShown));
}

bool ShowFailure(Platform& platform, QWidget* parent, const CommandOutcome& outcome) {
    if (outcome.ok()) {
        return false;
    }
    platform.ShowStop(parent, QString::fromStdString(outcome.title),
                      QString::fromStdString(outcome.message));
    return true;
}

void SetUpInputDialog(QDialog* dialog, const char* name, const char* title, const Twips& twips,
                      const Platform& platform, int outerWidth, int outerHeight,
                      const std::function<void()>& build) {
    dialog->setObjectName(name);
    dialog->setWindowTitle(title);
    // CustomizeWindowHint keeps Qt from adding its default title bar buttons, leaving just the
    // title asked for.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog->setModal(true);
    dialog->setFont(FormFont());
    PaintFormGrey(dialog);
    // The order matters from here on: FitForm measures the controls that build has placed, and the
    // centring needs the final size that FitForm sets.
    build();
    FitForm(dialog, twips, outerWidth, outerHeight);
    dialog->move(CentredIn(platform.ScreenSize(), dialog->size()).topLeft());
}

}  // namespace brookpass
