#pragma once

#include <QPointer>
#include <QWidget>

class QDialog;

namespace zumiro::ui {

/// The window in which the user is working, if any.
QWidget* frontWindow();

void centreOnScreen(QWidget& window, const QWidget* neighbour = nullptr);

/// While it lives, a window that is about to be shown belongs to the one now in front: it is centred on
/// that screen and stays above it. Afterwards the keyboard goes back there.
class InFront {
public:
    explicit InFront(QWidget& window);
    InFront(const InFront&) = delete;
    ~InFront();

private:
    QWidget& window_;
    QPointer<QWidget> behind_;
};

/// Shows the dialog in front and waits; true when it was accepted.
bool runModal(QDialog& dialog);

} // namespace zumiro::ui
