#pragma once

#include <QObject>

#include <functional>

class QAbstractButton;
class QWidget;

// Qt's widgets are not exception safe, so a failure is caught before it gets back into them. Connect
// through the functions below, not through QObject::connect.

namespace zumiro::ui {

using Handler = std::function<void()>;

/// Runs the work and tells whether it ended well. A failure is shown in the error box, a failed
/// `require` in the balloon. A document written but shown by no program (`os::NotOpened`) is no
/// failure: the user is told where it is.
bool guarded(const Handler& work);
/// The same, with an `Error` shown under this title.
bool guarded(const QString& title, const Handler& work);

/// Shows the exception that is being handled.
void reportFailure();

/// Unless the condition holds, leaves the running handler and points the balloon at the control.
void require(bool condition, QWidget* control, const QString& problem);
/// Leaves the running handler, with the balloon and the focus on the field, while a field of the scope
/// (the scope itself included) holds a typing cut short: a number stopped at a refused key, which holds
/// only what came before it, or a date that names no day. Every road that saves or posts what was typed
/// asks this first: a button, a key, a question answered DA.
void requireFinishedTyping(const QWidget& scope);

/// `ui::on(edit, &QLineEdit::editingFinished, [this] { ... })`
template <class Sender, class Signal>
void on(Sender* sender, Signal signal, Handler handler)
{
    QObject::connect(sender, signal, sender, [handler = std::move(handler)] { guarded(handler); });
}

/// A click that arrives while the handler still runs is dropped.
void onClick(QAbstractButton* button, Handler handler);

/// After every change of an edit, a list, a check box, a date, a memo or the page of a tab widget,
/// whether the user or the program made it.
void onChange(QWidget* control, const Handler& handler);
void onChange(std::initializer_list<QWidget*> controls, const Handler& handler);

/// A key that works anywhere in the window.
void onKey(QWidget* window, const QKeySequence& key, Handler handler);

/// What Enter does in this control, in place of moving on.
void onEnter(QWidget* control, Handler handler);

bool isEnter(const QEvent* event);

} // namespace zumiro::ui
