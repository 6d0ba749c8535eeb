#include "app/AccessKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>

namespace brookpass {

namespace {

// The caption whose access letter a control shows: a label that moves the
// focus to its buddy, or a button.
QString AccessCaption(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->buddy() != nullptr ? label->text() : QString();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    return QString();
}

// What the control does for its access key when no other claims it: a
// label moves the focus to its buddy, a button is clicked.
void UseAccessKey(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        control = label->buddy();
        if (control->focusPolicy() != Qt::NoFocus) {
            control->setFocus(Qt::ShortcutFocusReason);
        }
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->animateClick();
    }
}

}  // namespace

FormAccessKeys::FormAccessKeys(QWidget* form) : QObject(form), form_(form) {
    qApp->installEventFilter(this);
}

QWidget* FormAccessKeys::Claimant(const QKeyEvent& key) const {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) {
        return nullptr;
    }
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || !form_->isAncestorOf(focus) || !form_->isActiveWindow()) {
        return nullptr;
    }
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key.key())));
    for (QWidget* control : form_->findChildren<QWidget*>()) {
        const QString caption = AccessCaption(control);
        if (!caption.isEmpty() && control->isVisible() && control->isEnabled() &&
            QKeySequence::mnemonic(caption) == pressed) {
            return control;
        }
    }
    return nullptr;
}

// The override asks whether the key is the form's before any shortcut sees
// it; the key press that follows is then the form's own.
bool FormAccessKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    QWidget* control = Claimant(*key);
    if (control == nullptr) {
        return QObject::eventFilter(watched, event);
    }
    key->accept();
    if (event->type() == QEvent::KeyPress) {
        UseAccessKey(control);
    }
    return true;
}

}  // namespace brookpass
