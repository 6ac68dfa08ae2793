#include "core/documents/templates.h"

#include "platform/base/error.h"
#include "platform/os/file.h"
#include "platform/xls/template_compiler.h"

#include <QDir>
#include <QFile>

// Naming the resources makes the linker take them from the static library. Qt wants this done
// outside any namespace.
static void linkTemplates()
{
    Q_INIT_RESOURCE(templates);
}

namespace zumiro {
namespace {

// CFiscal4.rtf once served both kinds of person, so it is renewed when CFiscalPJ.rtf first appears.
constexpr EditableTemplate editable[] = {
    {"PopAngaj2.rtf", "PopAngaj.rtf"},
    {"PopBanca2.rtf", "PopBanca.rtf"},
    {"CFiscalPJ.rtf", "CFiscal4.rtf"},
    {"CFiscal4.rtf"},
    {"NotaPlata.xls", "Instiintare.rtf"},
    {"Titlu.rtf"},
    {"Sistare.rtf"},
    {"Angajament.rtf"},
    {"ConfirmareD.rtf"},
    {"BordInstiintari.xls"},
    {"BordSomatii.xls"},
    {"ListPlat.xls"},
    {"RegCasa.xls"},
    {"DeclImpPF.rtf"},
    {"DeclImpPJ.rtf"},
    {"Formular1.xls"},
    {"PVAutoIn.rtf"},
    {"PVAutoOut.rtf"},
    {"ITL016.rtf"},
    {"Aviz.rtf"},
};

/// A workbook is carried as its text source.
constexpr QLatin1String workbookSource(".sheet");

/// The resource that has this name in any letter case; empty when none has.
QString resourceNamed(const QString& name)
{
    static const QHash<QString, QString> resources = [] {
        linkTemplates();
        const QDir folder(":/templates");
        QHash<QString, QString> found;
        for (const QString& file : folder.entryList(QDir::Files))
            found.insert(file.toLower().replace(workbookSource, ".xls"), folder.filePath(file));
        return found;
    }();
    return resources.value(name.toLower());
}

/// Whether the file is gone afterwards.
bool tryToRemove(const QString& path)
{
    try {
        os::removeFile(path);
        return true;
    } catch (const Error&) {
        return false;
    }
}

} // namespace

bool carriesTemplate(const QString& name)
{
    return !resourceNamed(name).isEmpty();
}

QByteArray templateBytes(const QString& name)
{
    QFile resource(resourceNamed(name));
    if (!carriesTemplate(name) || !resource.open(QIODevice::ReadOnly))
        throw Error(QString("Modelul %1 nu este inclus in program!").arg(name));
    const QByteArray content = resource.readAll();
    return resource.fileName().endsWith(workbookSource) ? xls::compileTemplate(content) : content;
}

void ExtrageModel(const QString& name, const QString& path)
{
    os::writeFile(path, templateBytes(name));
}

std::span<const EditableTemplate> editableTemplates()
{
    return editable;
}

void VerificaModele(const QString& dataFolder)
{
    const QDir folder(dataFolder);
    for (const auto& [name, supersedes] : editable) {
        if (!carriesTemplate(name) || os::exists(folder.filePath(name)))
            continue;
        if (supersedes)
            tryToRemove(folder.filePath(supersedes));
        ExtrageModel(name, folder.filePath(name));
    }
}

bool restoreTemplate(const QString& dataFolder, const QString& name)
{
    const QByteArray initial = templateBytes(name);
    const QString path = QDir(dataFolder).filePath(name);
    if (!os::exists(path) || !tryToRemove(path))
        return false;
    os::writeFile(path, initial);
    VerificaModele(dataFolder);
    return true;
}

} // namespace zumiro
