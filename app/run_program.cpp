/*
 * Runs the program in its first instance; a later one only calls the first, and that too counts as
 * success. The first prepares folders and data behind the start-up window, then wires the main
 * window and runs it until it closes. The temporary folder is deleted after that, once the windows
 * have finished their work.
 */
#include "app/run_program.h"

#include "app/wiring/wiring.h"
#include "core/rules/edition.h"
#include "core/store/output_files.h"
#include "core/ui/main/startup.h"
#include "core/ui/main/startup_window.h"
#include "platform/os/single_instance.h"

#include <QApplication>

namespace zumiro {

namespace {

void comeForward()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            // Clears the minimised flag alone, so a maximised window comes back maximised.
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->raise();
            window->activateWindow();
        }
    }
    // Raised last, so that the dialog ends up above the window it blocks.
    if (QWidget* front = QApplication::activeModalWidget()) {
        front->raise();
        front->activateWindow();
    }
}

void work(const QString& programFolder)
{
    TForm1 startupWindow;
    startupWindow.present();
    Session session(prepareFolders(programFolder));
    // An upkeep failure does not stop the start: it is kept here and shown after the main window
    // has closed, under its own guard, so the run still succeeds.
    const std::exception_ptr upkeepFailure = prepareData(session, startupWindow);

    Desktop desktop(session);
    TForm3& main = wireProgram(desktop);
    startupWindow.hide();
    main.RuleazaPrincipal();

    StergeDirector(session.folders.CaleTemp);
    if (upkeepFailure)
        ui::guarded([&] { std::rethrow_exception(upkeepFailure); });
}

} // namespace

bool runProgram(const QString& programFolder)
{
    return ui::guarded([&] {
        os::SingleInstance instance(programTitle());
        if (instance.isFirst()) {
            instance.onCall(comeForward);
            work(programFolder);
        } else {
            instance.callFirst();
        }
    });
}

} // namespace zumiro
