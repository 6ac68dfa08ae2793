/*
 * Locates files in and beside the source tree, reads whole folders and captures the output of
 * external programs.
 */
#include "tests/support/files.h"

#include "platform/os/file.h"

#include <QDir>
#include <QProcess>

namespace zumiro::test {

QString sourcePath(const QString& relative)
{
    return QDir::cleanPath(ZUMIRO_SOURCE_DIR "/" + relative);
}

QString samplePath(const QString& relative)
{
    const QString path = sourcePath("../shared/samples/" + relative);
    return QFileInfo::exists(path) ? path : QString();
}

std::map<QString, QByteArray> filesOf(const QString& folder)
{
    // Sorted by name, so two folders can be compared with ==.
    std::map<QString, QByteArray> files;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
        files[file.fileName()] = os::readFile(file.filePath());
    return files;
}

QString outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Needed beside the exit code: a program that never started also reports code 0 and a normal
    // exit, but here waitForFinished() gives false.
    const bool ended = process.waitForFinished(240'000);
    EXPECT_TRUE(ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace zumiro::test
