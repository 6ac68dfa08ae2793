/*
 * Runs a dialog over the window in use and hands the keyboard back afterwards. runModal creates an
 * InFront before exec: it notes the front window while the dialog is still hidden, centres the
 * dialog on that screen and ties the two together, and its destructor undoes the tie once exec has
 * returned.
 */
#include "core/ui/kit/modal.h"

#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QScreen>
#include <QWindow>

namespace zumiro::ui {

QWidget* frontWindow()
{
    QWidget* front = QApplication::activeModalWidget();
    if (!front)
        front = QApplication::activeWindow();
    return front && front->isVisible() ? front : nullptr;
}

void centreOnScreen(QWidget& window, const QWidget* neighbour)
{
    constexpr int titleBar = 32;
    // Polishing and activating the layout come first, so that the size read below is up to date.
    window.ensurePolished();
    if (window.layout())
        window.layout()->activate();
    if (window.isMaximized())
        return;
    const QRect room =
        (neighbour ? neighbour : &window)->screen()->availableGeometry().adjusted(0, 0, 0, -titleBar);
    window.resize(window.size().boundedTo(room.size()));
    const QPoint corner = room.center() - window.rect().center();
    // A window that stays larger than the room keeps its top left corner on the screen.
    window.move(std::max(corner.x(), room.left()), std::max(corner.y(), room.top()));
}

InFront::InFront(QWidget& window) : window_(window), behind_(frontWindow())
{
    centreOnScreen(window, behind_);
    // Creates the native window, without which windowHandle would be null.
    window.winId();
    if (behind_)
        window.windowHandle()->setTransientParent(behind_->windowHandle());
}

InFront::~InFront()
{
    if (window_.windowHandle())
        window_.windowHandle()->setTransientParent(nullptr);
    if (behind_ && behind_->isVisible())
        behind_->activateWindow();
}

bool runModal(QDialog& dialog)
{
    if (dialog.isVisible())
        return false;
    dialog.setModal(true);
    const InFront inFront(dialog);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace zumiro::ui
