#include "core/rules/edition.h"
#include "updater/ui/update_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    using namespace zumiro;

    const QApplication application(argc, argv);
    QApplication::setApplicationName("Actualizare " + programTitle());
    QApplication::setStyle("Fusion");

    updater::TForm1 window({.resource = ":/program/UpGrade", .fileName = ZUMIRO_FILE_NAME});
    window.show();
    return QApplication::exec();
}
