/*
 * Sets up the application object first, because the program folder is asked of Qt, and turns the
 * run's result into the exit code.
 */
#include "app/run_program.h"
#include "core/ui/kit/application.h"

int main(int argc, char** argv)
{
    const zumiro::Application application(argc, argv);
    return zumiro::runProgram(QCoreApplication::applicationDirPath()) ? EXIT_SUCCESS : EXIT_FAILURE;
}
