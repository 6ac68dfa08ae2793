/*
 * Gives a running program a work folder under the control folder, with a locked ".in-use" file
 * beside it as its sign of life. The lock ends with the program, even after a crash, so
 * removeAbandonedWork() can tell leftovers by being able to lock their holder. heldWork() counts
 * folders in use by the same test.
 */
#include "platform/dbase/work_folder.h"

#include "platform/base/error.h"

#include <QDir>
#include <QRandomGenerator>

#include <cstring>

namespace zumiro::dbase {
namespace {

constexpr auto holderSuffix = ".in-use";
constexpr std::int64_t heldByte = 0;

/// The holder is made and locked before its folder, so no folder is ever found unheld by mistake.
os::File holderFor(const QString& control, const QString& prefix, QString& path)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = QString("%1/%2%3")
                   .arg(control, prefix)
                   .arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0'));
        if (os::exists(path) || os::exists(path + holderSuffix))
            continue;
        os::File holder(path + holderSuffix, os::File::Mode::Create);
        // The folder is looked for again under the lock, as another program may have made it since
        // the first check.
        if (holder.tryLock(heldByte, os::File::Lock::Exclusive) && !os::exists(path))
            return holder;
    }
    throw Error(QString("Directorul %1 nu poate fi creat!").arg(QDir::toNativeSeparators(control)));
}

} // namespace

// holderFor() fills path_ while holder_ is being initialised, so path_ must be declared before
// holder_.
WorkFolder::WorkFolder(const Database& db, const QString& prefix)
    : holder_(holderFor(db.folder() + '/' + Database::controlFolder, prefix, path_))
{
    if (!QDir().mkpath(path_)) {
        const QString holderPath = holder_->path();
        // The destructor will not run after the throw, so the holder is closed and deleted here.
        holder_.reset();
        QFile::remove(holderPath);
        throw Error(QString("Directorul %1 nu poate fi creat!")
                        .arg(QDir::toNativeSeparators(QFileInfo(path_).path())));
    }
}

WorkFolder::~WorkFolder()
{
    // Done while the lock is held, so no sweep elsewhere works on the same folder.
    QDir(path_).removeRecursively();
    const QString holderPath = holder_->path();
    holder_->unlock(heldByte);
    holder_.reset();
    QFile::remove(holderPath);
}

void removeAbandonedWork(const QString& controlFolder)
{
    const QDir control(controlFolder);
    for (const QString& name : control.entryList({QString('*') + holderSuffix}, QDir::Files | QDir::Hidden)) {
        const QString holderPath = control.filePath(name);
        try {
            os::File holder(holderPath, os::File::Mode::Write);
            // A refused lock means that the owner is still running.
            if (!holder.tryLock(heldByte, os::File::Lock::Exclusive))
                continue;
            // The folder goes first: a holder without a folder is left over, never a folder without one.
            QDir(holderPath.chopped(qsizetype(std::strlen(holderSuffix)))).removeRecursively();
            holder.unlock(heldByte);
        } catch (const Error&) {
            continue; // being removed by another computer
        }
        // The holder was closed at the end of the try block. If deletion fails, a later sweep
        // finds the file again.
        QFile::remove(holderPath);
    }
}

int heldWork(const QString& controlFolder, const QString& prefix, const WorkFolder* own)
{
    const QDir control(controlFolder);
    int held = 0;
    for (const QString& name : control.entryList({prefix + '*' + holderSuffix}, QDir::Files | QDir::Hidden)) {
        const QString holderPath = control.filePath(name);
        // Matched by text, so `controlFolder` must be spelled as it was when the folder was made.
        if (own && own->path() + holderSuffix == holderPath)
            continue;
        try {
            os::File holder(holderPath, os::File::Mode::Write);
            // The lock is taken just to test it, so the count is true for that moment only.
            if (holder.tryLock(heldByte, os::File::Lock::Exclusive))
                holder.unlock(heldByte);
            else
                ++held;
        } catch (const Error&) {
            continue; // removed meanwhile
        }
    }
    return held;
}

} // namespace zumiro::dbase
