/*
 * Fills two menus from fixed tables: one for the document templates, one for the laws. A template
 * entry leads to `ModelEdit`, which opens the file in the data folder, or to `RefaModel`, which
 * puts the initial file back after a question; both test the user's right when the entry is
 * chosen, not when the menu is filled. A law entry leads to `LegeShow`, which needs no right and
 * opens a temporary copy of a file that the program carries. A new document therefore needs only a
 * new row in its table.
 */
#include "core/ui/main/document_menus.h"

#include "core/documents/templates.h"
#include "core/store/output_files.h"
#include "core/ui/kit/controls.h"
#include "core/ui/kit/message.h"
#include "core/ui/rights.h"
#include "platform/os/file.h"
#include "platform/os/shell.h"

namespace zumiro {

namespace {

struct TemplateEntry {
    const char* group;
    const char* caption;
    const char* file;
    // A row that names no kind gets both editing and restoring.
    enum { EditOnly, Restorable } kind = Restorable;
};

constexpr auto EditOnly = TemplateEntry::EditOnly;

// The menu follows the order of the rows, and a group's submenu stands where its first row does.
// An empty group puts the entry directly into the menu.
constexpr TemplateEntry templateEntries[] = {
    {"Model Declaratie de impunere", "Persoane fizice", "DeclImpPF.rtf"},
    {"Model Declaratie de impunere", "Persoane juridice", "DeclImpPJ.rtf"},
    {"", "Model Nota de plata", "NotaPlata.xls"},
    {"", "Model Borderou Note de plata", "BordInstiintari.xls"},
    {"Modele Executare silita", "Somatie - Titlu executoriu", "Titlu.rtf", EditOnly},
    {"Modele Executare silita", "Poprire Angajator", "PopAngaj2.rtf", EditOnly},
    {"Modele Executare silita", "Poprire Banca", "PopBanca2.rtf", EditOnly},
    {"Modele Executare silita", "Sistare urmarire", "Sistare.rtf"},
    {"", "Model Borderou Somatii si Titluri", "BordSomatii.xls"},
    {"Model Certificat Fiscal", "Persoane fizice", "CFiscal4.rtf"},
    {"Model Certificat Fiscal", "Persoane juridice", "CFiscalPJ.rtf"},
    // The letters that set up a garnishment are these two, under their older names.
    {"", "Model Adresa de infiintare poprire", "PopBanca2.rtf", EditOnly},
    {"", "Model Aferent Adresa de infiintare poprire", "PopAngaj2.rtf", EditOnly},
    {"", "Model Confirmarea de primire a debitelor", "ConfirmareD.rtf", EditOnly},
    {"", "Model Lista plati - Registrul de casa", "ListPlat.xls", EditOnly},
    {"", "Model Registru de casa", "RegCasa.xls", EditOnly},
    {"Modele alte formulare", "Instiintare de plata", "Formular1.xls"},
    {"Modele alte formulare", "Aviz Control fiscal", "Aviz.rtf"},
    {"Modele alte formulare", "Angajament de plata", "Angajament.rtf"},
    {"Detalii Auto", "Declaratie/PV luare in evidenta Auto", "PVAutoIn.rtf"},
    {"Detalii Auto", "PV scoatere din evidenta Auto", "PVAutoOut.rtf"},
    {"Detalii Auto", "Declaratie scoatere din evidenta Auto", "ITL016.rtf"},
};

// The files all end in ".pdf", the extension that `LegeShow` gives to the temporary copy.
constexpr struct {
    const char* caption;
    const char* file;
} laws[] = {
    {"Legea 277 / 2015", "COD2016.pdf"},
    {"Adresa M.F.2021 - Reevaluare cladiri PJ", "ANAF.pdf"},
    {"Legea 239 / 2025", "L239.pdf"},
    {"OUG 9 / 2026", "OUG9.pdf"},
};

void ModelEdit(const Session& session, const QString& file)
{
    if (refusedAtThisLevel(session, Restricted::ModeleListare))
        return;
    const QString path = os::actualPath(session.folders.CaleDate + '/' + file);
    // A template that is not in the data folder opens nothing and shows no message.
    if (os::exists(path))
        os::openDocument(path);
}

void RefaModel(const Session& session, const QString& file)
{
    if (refusedAtThisLevel(session, Restricted::ModeleListare))
        return;
    const QString title = "Refacere model initial";
    if (!askBeforeHarm(title, "Doriti sa punem inapoi modelul initial?"))
        return;
    if (restoreTemplate(session.folders.CaleDate, file))
        showInfo(title, "Modelul a fost reinitializat!");
    else
        showError(title, "Modelul este in utilizare!\nInchideti-l si reincercati!");
}

void LegeShow(const Folders& folders, const QString& caption, const QString& file)
{
    // Tested before the extraction, so that a law left out of this copy of the program gives a
    // message and no temporary file.
    if (!carriesTemplate(file)) {
        showInfo("Legislatie",
                 QString("Documentul \"%1\" nu este inclus in aceasta copie a programului!").arg(caption));
        return;
    }
    const QString path = FisierTemporar(folders, "Lege", ".pdf");
    ExtrageModel(file, path);
    os::openDocument(path);
}

} // namespace

void fillTemplateMenu(QMenu* menu, const Session& session)
{
    // Seeded with the menu itself under the empty name, so rows without a group need no case of
    // their own.
    std::map<QString, QMenu*> groups = {{"", menu}};
    for (const TemplateEntry& entry : templateEntries) {
        // A reference to the slot in the map: a new group starts as null there, and the submenu
        // made for it is found again by the group's later rows.
        QMenu*& group = groups[entry.group];
        if (!group)
            group = menu->addMenu(entry.group);
        const QString file = entry.file;
        // The file name is copied, since it ends with this turn of the loop, but the session is
        // held by reference and must outlive the menu.
        const auto edit = [&session, file] { ModelEdit(session, file); };
        // "ListPlat.xls" becomes a single entry that opens the file; "NotaPlata.xls" becomes a
        // submenu with one entry to edit and one to restore.
        if (entry.kind == EditOnly) {
            ui::addEntry(group, "ModelEdit " + file, entry.caption, edit);
        } else {
            QMenu* choices = group->addMenu(entry.caption);
            ui::addEntry(choices, "ModelEdit " + file, "Editare model", edit, Icon::Edit);
            ui::addEntry(
                choices, "RefaModel " + file, "Refa modelul initial",
                [&session, file] { RefaModel(session, file); }, Icon::Undo);
        }
    }
}

void fillLegislationMenu(QMenu* menu, const Folders& folders)
{
    // Here the folders are copied into each entry, so the caller's object need not outlive the
    // menu.
    for (const auto& law : laws)
        ui::addEntry(menu, QString("LegeShow ") + law.file, law.caption,
                     [folders, law] { LegeShow(folders, law.caption, law.file); });
}

} // namespace zumiro
