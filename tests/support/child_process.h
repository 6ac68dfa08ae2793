#pragma once

#include <QProcess>

#include <functional>
#include <memory>

namespace zumiro::test {

/// Work that a test runs in another process, standing for another computer. Declare it at
/// namespace scope; the test program starts itself again to run it.
class ChildProgram {
public:
    using Body = std::function<void(const QStringList& arguments)>;

    static constexpr int diedCode = 86;

    ChildProgram(const QString& name, Body body);

    std::unique_ptr<QProcess> start(const QStringList& arguments) const;
    /// Waits for the end. The exit code is 0, diedCode, or 1 after an exception.
    static int wait(QProcess& process);
    /// Starts it and waits. A process that ends before it has reached our code is started again.
    int run(const QStringList& arguments) const;

    /// Ends this process as a power cut would: nothing is unwound or flushed.
    [[noreturn]] static void die();

    /// For main(): runs the child that the arguments name, if they name one.
    static std::optional<int> runIfAsked(int argc, char** argv);

private:
    QString name_;
};

/// From now on the Nth file operation of this process, counting from 1, calls `fault`; and with
/// `lasting` so does every later one.
void atFileOperation(int n, std::function<void()> fault, bool lasting = false);

} // namespace zumiro::test
