#include "platform/os/word_processor.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace zumiro::os {
namespace {

/// The Windows installer does not put it on the search path.
QString findLibreOffice()
{
    QString program = QStandardPaths::findExecutable("soffice");
    for (const char* programs : {"ProgramFiles", "ProgramFiles(x86)"}) {
        if (program.isEmpty() && qEnvironmentVariableIsSet(programs))
            program = QStandardPaths::findExecutable(
                "soffice", {qEnvironmentVariable(programs) + "/LibreOffice/program"});
    }
    return program;
}

/// With the user's own profile the work would go to the copy that the user has open, unawaited.
QString profileArgument()
{
    const QString settings = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return "-env:UserInstallation=" +
           QUrl::fromLocalFile(settings + "/Corvanta/pdf").toString(QUrl::FullyEncoded);
}

} // namespace

std::optional<QString> convertToPdf(const QString& path, std::chrono::milliseconds limit)
{
    const QFileInfo document(path);
    const QString pdf = document.dir().filePath(document.completeBaseName() + ".pdf");
    const QString program = findLibreOffice();
    // An earlier PDF of that name must not pass for the result.
    if (program.isEmpty() || (QFile::exists(pdf) && !QFile::remove(pdf)))
        return std::nullopt;

    QProcess process;
    process.start(program, {profileArgument(), "--headless", "--norestore", "--convert-to", "pdf", "--outdir",
                            QDir::toNativeSeparators(document.absolutePath()),
                            QDir::toNativeSeparators(document.absoluteFilePath())});
    if (!process.waitForFinished(int(limit.count()))) {
        // Asked politely, the launcher also ends the program that it started.
        process.terminate();
        if (!process.waitForFinished(2000)) {
            process.kill();
            process.waitForFinished(2000);
        }
        return std::nullopt;
    }
    const bool done = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return done && QFileInfo(pdf).size() > 0 ? std::optional(pdf) : std::nullopt;
}

} // namespace zumiro::os
