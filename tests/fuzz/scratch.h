#pragma once

#include "platform/base/error.h"
#include "platform/os/file.h"

#include <QTemporaryDir>

namespace zumiro::test {

/// Has `unpack(file, folder)` read the bytes as a file, and aborts if it touches anything but that
/// file and what lies in the folder (a reader may keep its parts in a folder of its own there).
inline void unpackInScratch(const std::uint8_t* data, std::size_t size, auto unpack)
{
    static const QTemporaryDir scratch;
    static const QString input = scratch.filePath("input");
    static const QString folder = scratch.filePath("out");
    os::setFileHook([](os::FileOperation, const QString& path) {
        if (path != input && !QDir::cleanPath(path).startsWith(folder + '/'))
            std::abort();
    });

    os::File(input, os::File::Mode::Replace).write(0, {reinterpret_cast<const char*>(data), size});
    os::makeFolder(folder);
    try {
        unpack(input, folder);
    } catch (const Error&) {
    }
    QDir(folder).removeRecursively();
}

} // namespace zumiro::test
