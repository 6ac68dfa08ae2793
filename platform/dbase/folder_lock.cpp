#include "platform/dbase/folder_lock.h"

#include "platform/base/error.h"

#include <QThread>

namespace zumiro::dbase {
namespace {

// Whoever waits for the data holds the gate. So a long job that commits in batches cannot take the
// lock again ahead of a waiting cashier, and a stream of readers cannot keep a writer out.
constexpr std::int64_t gateByte = 0;
constexpr std::int64_t dataByte = 1;

bool waitFor(os::File& file, std::int64_t byte, os::File::Lock kind, QDeadlineTimer deadline)
{
    while (!file.tryLock(byte, kind)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

} // namespace

FolderLock::FolderLock(const QString& lockFile, os::File::Lock kind, QDeadlineTimer deadline)
    : file_(lockFile, os::File::Mode::Create)
{
    bool locked = waitFor(file_, gateByte, os::File::Lock::Exclusive, deadline);
    if (locked) {
        locked = waitFor(file_, dataByte, kind, deadline);
        file_.unlock(gateByte);
    }
    if (!locked)
        throw Error("Baza de date este ocupata de alt calculator! Incercati din nou.");
}

FolderLock::~FolderLock()
{
    file_.unlock(dataByte); // Windows may be slow to release the locks of a file that is merely closed
}

} // namespace zumiro::dbase
