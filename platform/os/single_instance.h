#pragma once

#include "platform/os/file.h"

#include <functional>
#include <memory>

class QLocalServer;

namespace zumiro::os {

/// Claims a name for the one copy of a program that this user may run. The claim is a file lock, so it
/// ends with the process however that ends.
class SingleInstance {
public:
    explicit SingleInstance(const QString& name);
    ~SingleInstance();

    bool isFirst() const { return server_ != nullptr; }
    /// In the first copy: what to do when a later one calls.
    void onCall(std::function<void()> handler);
    /// In a later copy: asks the first to show itself.
    void callFirst() const;

private:
    File lock_;
    std::unique_ptr<QLocalServer> server_;
};

/// Whether some copy holds the name now.
bool isRunning(const QString& name);

} // namespace zumiro::os
