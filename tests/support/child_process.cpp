/*
 * Runs named pieces of test code in a second process started from the same executable.
 * Constructing a ChildProgram registers its body under a name; start() passes the flag and that
 * name to the new process, where runIfAsked() finds the body and calls it. The name must be
 * registered before main() in both processes, hence the objects at namespace scope.
 */
#include "tests/support/child_process.h"

#include "platform/os/file.h"

#include <QCoreApplication>

#include <cstdlib>
#include <iostream>
#include <map>

namespace zumiro::test {
namespace {

constexpr std::string_view childFlag = "--child";
/// What a child prints before it does anything else.
constexpr auto greeting = "running";

// Built on first use, so ChildProgram objects in different source files can register before main()
// in whatever order they are initialised.
std::map<QString, ChildProgram::Body>& bodies()
{
    static std::map<QString, ChildProgram::Body> byName;
    return byName;
}

} // namespace

ChildProgram::ChildProgram(const QString& name, Body body) : name_(name)
{
    bodies()[name] = std::move(body);
}

std::unique_ptr<QProcess> ChildProgram::start(const QStringList& arguments) const
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QCoreApplication::applicationFilePath(), QStringList{childFlag.data(), name_} + arguments);
    return process;
}

int ChildProgram::wait(QProcess& process)
{
    process.waitForFinished(240'000);
    // -1 stands for a timeout, a crash or a failed launch.
    return process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit &&
                   process.error() != QProcess::FailedToStart
               ? process.exitCode()
               : -1;
}

int ChildProgram::run(const QStringList& arguments) const
{
    constexpr int mostStarts = 3;
    for (int starts = 1;; ++starts) {
        const auto process = start(arguments);
        const int exitCode = wait(*process);
        // Code 1 alone does not prove that the body ran; the greeting does.
        const bool ran =
            exitCode == 0 || exitCode == diedCode || process->readAllStandardOutput().contains(greeting);
        if (ran || starts == mostStarts)
            return exitCode;
        std::cerr << "the child did not start (" << exitCode << "): " << qPrintable(process->errorString())
                  << '\n';
    }
}

void ChildProgram::die()
{
    std::_Exit(diedCode);
}

std::optional<int> ChildProgram::runIfAsked(int argc, char** argv)
{
    if (argc < 3 || argv[1] != childFlag)
        return std::nullopt;
    const QCoreApplication application(argc, argv);
    // std::endl flushes, so the greeting gets out even if the body then crashes.
    std::cout << greeting << std::endl;
    try {
        // An unknown name makes at() throw, which ends in exit code 1.
        bodies().at(argv[2])(QCoreApplication::arguments().sliced(3));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << argv[2] << ": " << error.what() << '\n';
        return 1;
    }
}

void atFileOperation(int n, std::function<void()> fault, bool lasting)
{
    os::setFileHook([=, count = 0](os::FileOperation, const QString&) mutable {
        if (++count == n || (lasting && count > n))
            fault();
    });
}

} // namespace zumiro::test
