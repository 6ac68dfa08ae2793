/*
 * Shows three folders in read-only fields, each with a button that chooses it and one that clears
 * it. A chosen folder is tested before it is stored, so a refused one leaves the earlier choice in
 * force, and clearing stores an empty folder after a question. The backup and register folders are
 * set through the session, from which reload fills the fields after each button's work. The server
 * folder is stored apart from the session and ends in the restart handler.
 */
#include "core/ui/admin/folders_panel.h"

#include "core/rules/setting_keys.h"
#include "core/store/chosen_folders.h"
#include "core/store/maintenance.h"

#include <QDir>

namespace zumiro {
namespace {

const QString nothingToClear = QStringLiteral("Nu aveti ce sterge.");
const QString startAgain = QStringLiteral("\nPorniti programul din nou !");

/// Without a separator at its end, unless that is all there is.
std::optional<QString> askFolder(const QString& title)
{
    QString folder = ui::chooseFolder(title);
    // An empty answer means that the user cancelled, which the callers pass over in silence.
    if (folder.isEmpty())
        return std::nullopt;
    // cleanPath turns the separators into forward slashes, so the test below needs to look for one
    // kind only. The native ones are put back on return.
    folder = QDir::cleanPath(folder);
    if (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    return QDir::toNativeSeparators(folder);
}

void showFolder(QLineEdit* field, const QString& folder)
{
    // The dash marks a folder that is not set. The tooltip gives the path in full when the field
    // is too narrow for it.
    field->setText(folder.isEmpty() ? "-" : QDir::toNativeSeparators(folder));
    field->setToolTip(folder);
}

} // namespace

FoldersPanel::FoldersPanel(Session& session, ui::Handler restart)
    : session_(session), restart_(std::move(restart))
{
    ui::fill(
        this,
        ui::table({
            {"Cale Server :", ui::grow(CaleServer),
             smallButton("BitBtn1", "Modificare cale server.", Icon::Folder, &FoldersPanel::chooseServer),
             smallButton("BitBtn2", "Stergere cale server. Lucru local.", Icon::Delete,
                         &FoldersPanel::clearServer)},
            {settingKey("CaleSalvari").caption, CaleSalvari,
             smallButton("BitBtn3", "Modificare cale salvari automate.", Icon::Folder,
                         &FoldersPanel::chooseBackups),
             smallButton("BitBtn4", "Stergere cale salvari automate.", Icon::Delete,
                         &FoldersPanel::clearBackups)},
            {settingKey("CaleRA").caption, CaleRA,
             smallButton("BitBtn6", "Modificare cale Reg.Agr.", Icon::Folder,
                         &FoldersPanel::chooseAgricultural),
             smallButton("BitBtn7", "Stergere cale Reg.Agr.", Icon::Delete,
                         &FoldersPanel::clearAgricultural)},
        }));
}

// Makes a button that runs one of the panel's methods and then reloads the fields, even when the
// method returned early because the user cancelled or the folder was refused.
QPushButton* FoldersPanel::smallButton(const QString& name, const QString& hint, Icon icon,
                                       void (FoldersPanel::*work)())
{
    QPushButton* button = ui::button(name, {}, icon, [this, work] {
        (this->*work)();
        reload();
    });
    button->setToolTip(hint);
    // The button has a picture and no caption, so the hint also serves as its name for screen
    // readers.
    button->setAccessibleName(hint);
    button->setFixedSize(32, CaleServer->sizeHint().height());
    return button;
}

void FoldersPanel::reload()
{
    // The data folder is shown in network mode alone; when working locally the field has the dash.
    showFolder(CaleServer, session_.folders.networkMode() ? session_.folders.CaleDate : QString());
    showFolder(CaleSalvari, session_.settings.text("CaleSalvari"));
    showFolder(CaleRA, session_.settings.text("CaleRA"));
}

void FoldersPanel::chooseServer()
{
    const auto folder = askFolder("Indicati baza de date din retea");
    if (!folder)
        return;
    // Tested before it is stored, so that the next start is not pointed at a folder without a
    // complete database.
    if (!isCompleteDataFolder(*folder)) {
        showError("Conectare server",
                  "Baza de date " + *folder +
                      "\nNU este accesibila!\nVerificati conexiunea si reporniti programul!");
        return;
    }
    setServerFolder(*folder);
    // setServerFolder is not given the session that reload reads, so the field is filled here to
    // show the new folder behind the message.
    showFolder(CaleServer, *folder);
    showInfo("Conectat la server", "Conectarea la server a reusit!" + startAgain);
    // Comes last, once the message has been read, because in the administration window it closes
    // the dialog.
    restart_();
}

void FoldersPanel::clearServer()
{
    // Looks at the stored choice and not at the session, which may still be working with another
    // folder.
    ui::require(!serverFolder().isEmpty(), CaleServer, nothingToClear);
    if (!askBeforeHarm("Stergere cale server", "Doriti sa va deconectati de la server?"))
        return;
    setServerFolder({});
    showFolder(CaleServer, {});
    showInfo("Deconectat de la server", "Sunteti deconectat de la server!" + startAgain);
    restart_();
}

void FoldersPanel::chooseBackups()
{
    // Refused before a folder is asked for, as a computer working on the server's data makes no
    // automatic backups.
    if (session_.folders.networkMode()) {
        showError("Salvare Automata", "Numai Serverul poate salva automat!");
        return;
    }
    const auto folder = askFolder("Indicati calea salvarilor automate");
    if (!folder)
        return;
    // The place is judged before the right to write there: a backup put in a folder that the
    // program empties would be lost, however writable the folder is.
    if (isEmptiedByProgram(session_.folders, *folder)) {
        showError("Stabilire cale salvari",
                  "\nNu puteti salva aici!\nProgramul goleste sau inlocuieste acest director."
                  "\nAlegeti alta cale decat baza de date, directoarele ei, DataBAK sau Temp!");
        return;
    }
    // Tried now, so that the user learns of a folder without write access while choosing it and
    // not at a later backup.
    if (!canWriteIn(*folder)) {
        showError("Stabilire cale salvari",
                  "Nu pot scrie in " + *folder + " !\nAlegeti alta cale, unde sa pot scrie!");
        return;
    }
    setBackupFolder(session_, *folder);
    showInfo("Salvari automate", "Calea pentru Salvari Automate este acum\n" + *folder + ".");
}

void FoldersPanel::clearBackups()
{
    ui::require(!session_.settings.text("CaleSalvari").isEmpty(), CaleSalvari, nothingToClear);
    if (!askBeforeHarm("Stergere cale salvari", "Doriti sa dezactivati salvarea automata?"))
        return;
    // An empty folder is what turns the automatic backup off.
    setBackupFolder(session_, {});
    showInfo("Salvare Automata", "Salvarea automata a fost dezactivata!");
}

void FoldersPanel::chooseAgricultural()
{
    const auto folder = askFolder("Indicati baza de date Pelvoni 2025-2029");
    // Three ways out: a recognised folder is stored without a message, another one is refused with
    // an error, and a cancelled choice does nothing.
    if (folder && isAgriculturalFolder(*folder))
        setAgriculturalFolder(session_, *folder);
    else if (folder)
        showError("Cale Baza de date Pelvoni 2025", "\nCalea indicata nu este corecta!");
}

void FoldersPanel::clearAgricultural()
{
    // With no folder stored there is nothing to ask about, so the refusal comes before the
    // question.
    ui::require(!session_.settings.text("CaleRA").isEmpty(), CaleRA, nothingToClear);
    if (!askBeforeHarm("Stergere cale Reg.Agr.", "\nDoriti sa stergeti calea Reg.Agr.?"))
        return;
    setAgriculturalFolder(session_, {});
    showInfo("Cale Reg.Agr.", "\nLegatura cu Reg.Agricol a fost dezactivata!");
}

} // namespace zumiro
