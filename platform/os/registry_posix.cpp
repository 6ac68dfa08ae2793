/*
 * Keeps each edition's values in an INI file of its own, loaded afresh on each call and rewritten
 * whole on each write. Values are percent-encoded on the way in and decoded on the way out, so the
 * two functions must change together.
 */
#include "platform/base/ini_file.h"
#include "platform/os/file.h"
#include "platform/os/registry.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace zumiro::os {
namespace {

const QString section = QStringLiteral("General");

QString pathOf(int edition)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QString("/Corvanta/%1.ini").arg(edition);
}

IniFile load(const QString& path)
{
    return exists(path) ? IniFile(path, readFile(path)) : IniFile();
}

} // namespace

// The values are folders, whose names need not fit the file's code page.

QString CitesteReg(int edition, const QString& name)
{
    return QString::fromUtf8(
        QByteArray::fromPercentEncoding(load(pathOf(edition)).value(section, name).toUtf8()));
}

void ScrieReg(int edition, const QString& name, const QString& value)
{
    const QString path = pathOf(edition);
    IniFile key = load(path);
    // Slashes, colons and spaces stay readable, while a percent sign becomes %25, so decoding
    // gives back the same text.
    key.setValue(section, name, value.toUtf8().toPercentEncoding("/\\: "));
    makeFolder(QFileInfo(path).path());
    writeFile(path, key.bytes());
}

} // namespace zumiro::os
