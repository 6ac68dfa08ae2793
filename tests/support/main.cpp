#include "core/ui/kit/application.h"
#include "tests/support/child_process.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    if (const auto exitCode = zumiro::test::ChildProgram::runIfAsked(argc, argv))
        return *exitCode;

    // No test needs a display, or may touch the settings and locks of whoever runs it.
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");

    // The offscreen platform remarks on every window that it has no window manager.
    static const QtMessageHandler print =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith("This plugin does not support"))
                print(type, context, text);
        });

    testing::InitGoogleMock(&argc, argv);
    const zumiro::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
