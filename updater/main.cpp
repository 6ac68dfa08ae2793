/*
 * Starts the Qt application, shows the updater's window and runs the event loop.
 */
#include "core/rules/edition.h"
#include "updater/ui/update_window.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv)
{
    using namespace zumiro;

    const QApplication application(argc, argv);
    QApplication::setApplicationName("Actualizare " + programTitle());
    QApplication::setStyle("Fusion");
    QApplication::setFont(QFont(QStringList{"Segoe UI", "Liberation Sans", "Arial"}, 9));

    // The leading ":" makes Qt read the payload from its resource system, not from disk.
    updater::TForm1 window({.resource = ":/program/UpGrade", .fileName = ZUMIRO_FILE_NAME});
    window.show();
    return QApplication::exec();
}
