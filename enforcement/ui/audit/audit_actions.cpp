/*
 * Runs the auditors' reports from the menu. The register is a single workbook, made and then
 * opened. The two sets of annexes share makeAnnexes: it gets a fresh folder from the user, lets
 * the given writer fill it while a progress window shows, and opens the folder at the end. Giving
 * up at any question ends the action without a message.
 */
#include "enforcement/ui/audit/audit_actions.h"

#include "core/rules/edition.h"
#include "core/store/output_files.h"
#include "core/ui/admin/legal_intervals.h"
#include "core/ui/kit.h"
#include "enforcement/documents/audit/audit_reports.h"
#include "platform/base/dates.h"
#include "platform/os/clock.h"
#include "platform/os/file.h"
#include "platform/os/shell.h"

#include <QDir>

namespace zumiro {
namespace {

// What differs between the annexes in freshFolder's questions and errors. The advice is added to
// the message shown when the old folder cannot be deleted.
struct FolderTexts {
    QString question;
    QString namePrefix;
    QString title;
    QString adviceWhenInUse;
};

/// Today's folder, new and empty, inside one that the user chooses; nothing when the user gives up.
std::optional<QString> freshFolder(const FolderTexts& texts)
{
    const QString parent = ui::chooseFolder(texts.question);
    if (parent.isEmpty())
        return {};
    // The name joins the prefix, the fiscal year and today's date: "Anexa8_11_" in fiscal year
    // 2024 begins "Anexa8_11_2024_". A second run on the same day therefore meets the folder of
    // the first.
    const QString folder =
        QDir(parent).filePath(texts.namePrefix + QString::number(AnFiscal) + '_' + dateText(os::today()));

    if (os::exists(folder)) {
        const QString exists = QDir::toNativeSeparators(folder) + " exista!\n";
        if (!askBeforeHarm(texts.title, "\nDirectorul " + exists + "Il inlocuim?", TipMesaj::Atentie))
            return {};
        // The old folder is removed whole, so no annex of an earlier run stays among the new ones.
        // If that fails, nothing is written.
        if (!StergeDirector(folder)) {
            showError(texts.title, "\nNu pot sterge directorul " + exists + texts.adviceWhenInUse);
            return {};
        }
    }
    os::makeFolder(folder);
    return folder;
}

void makeAnnexes(const FolderTexts& texts, const std::function<void(const QString&, Progress&)>& write)
{
    const std::optional<QString> folder = freshFolder(texts);
    if (!folder)
        return;
    TContor contor;
    write(*folder, contor);
    contor.AscundeContor();
    // Reached only when the writer has returned; an exception from it leaves before the folder is
    // opened.
    ui::guarded(texts.title, [&] { os::openDocument(*folder); });
}

} // namespace

void PartiziPFClick(Session& session, PersonType type)
{
    TContor contor;
    const QString workbook = RegistruPartizi(session, type, os::today(), contor);
    contor.AscundeContor();
    os::openDocument(workbook);
}

void Anexa81Click(Session& session)
{
    makeAnnexes(
        {"Unde punem raportul?", "Anexa8_11_", "Raport CC", "Inchideti toate fisierele XLS si reincercati."},
        [&](const QString& folder, Progress& progress) {
            writeTextAnnexes(session, folder, os::today(), progress);
        });
}

// The rates are asked about first, so refusing them ends the action before a folder is chosen or
// replaced.
void AnexeleA1A10XLS1Click(Session& session)
{
    // A1 to A3 show the land and the buildings at the rates, and A4 shares the vehicle tax by them.
    if (!ratesAcceptedForDocument(session.settings, "Anexe CC"))
        return;
    makeAnnexes(
        {"Unde punem Anexele?", "Anexa1_10_", "Anexe CC", "Inchideti toate fisierele XLS si reincercati!"},
        [&](const QString& folder, Progress& progress) { writeWorkbookAnnexes(session, folder, progress); });
}

} // namespace zumiro
