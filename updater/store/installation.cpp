/*
 * Finds the installed program through its recorded folder and version, tells whether it is
 * running, replaces its file and records the new version. Replacing and recording are separate
 * steps, and the caller records only after the file is in place.
 */
#include "updater/store/installation.h"

#include "core/rules/edition.h"
#include "platform/base/error.h"
#include "platform/os/file.h"
#include "platform/os/program_file.h"
#include "platform/os/registry.h"
#include "platform/os/single_instance.h"

#include <QFile>

namespace zumiro::updater {

std::optional<Installation> findInstallation()
{
    const QString folder = os::CitesteReg(IdEditie, "CALE");
    const QString version = os::CitesteReg(IdEditie, "VER");
    if (folder.trimmed().isEmpty() || version.isEmpty())
        return std::nullopt;
    // "abc" gives version 0, which still counts as installed and can be updated.
    return Installation{.folder = folder, .version = Fixed::parse(version).value_or(0)};
}

bool isRunning(const QString& programFile)
{
    // The lock knows this user's copy, from whatever file it runs; the file knows the other users'.
    return os::isRunning(programTitle()) || os::isBeingRun(programFile);
}

void ExtrageProgram(const QString& resource, const QString& programFile)
{
    QFile carried(resource);
    if (!carried.open(QIODevice::ReadOnly))
        throw Error("Actualizarea nu contine programul!");

    // The new content is completed under a second name in the same folder, so programFile changes
    // only at the final rename.
    const QString beside = programFile + ".nou";
    try {
        os::writeFile(beside, carried.readAll());
        os::makeExecutable(beside);
        os::renameFile(beside, programFile);
    } catch (const Error&) {
        QFile::remove(beside);
        throw;
    }
}

void recordVersion()
{
    os::ScrieReg(IdEditie, "VER", VersiuneProgram.toString(4));
}

} // namespace zumiro::updater
