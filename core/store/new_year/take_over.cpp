#include "core/store/new_year/take_over.h"

#include "core/rules/edition.h"
#include "core/store/new_year/opening_balances.h"
#include "core/store/new_year/property_transfers.h"
#include "core/store/settings_file.h"
#include "core/store/settings_store.h"
#include "core/store/users_file.h"
#include "platform/base/dates.h"
#include "platform/base/error.h"
#include "platform/dbase/work_folder.h"
#include "platform/os/clock.h"
#include "platform/os/registry.h"

#include <QDir>

namespace zumiro {
namespace {

constexpr int lastYear = AnFiscal - 1;

const QStringList settingFiles = {"DefZone.DBF", "Ini.dbf",      "CODCL.dbf",
                                  "s.mpg",       "Gospodar.dbf", "Zumiro.set"};
const QStringList registerFiles = {"Pag1.dbf",        "Pag2.dbf",    "Pag4.dbf",    "Pag7.dbf",
                                   "Pag8.dbf",        "AutoDet.dbf", "Somatii.dbf", "SomDet.dbf",
                                   "Instiintari.dbf", "CONFIRM.dbf", "Popriri.dbf", "Executoriu.rtf",
                                   "Instiintare.rtf", "Somatie.rtf"};

/// Takes the previous year's folder as its own programs do: the lock rolls back what a cashier who
/// died inside a commit left, and what is read is then one state of the year, which no receipt
/// committed meanwhile can leave half read. A folder held past the lock's deadline refuses the
/// whole take-over, which has changed nothing yet.
void lockLastYear(std::optional<ReadTransaction>& tx, Database& previous)
{
    try {
        tx.emplace(previous);
    } catch (const Error& error) {
        throw Error(QString("Datele anului %1 nu pot fi citite acum, deci nu au fost preluate:\n%2")
                        .arg(lastYear)
                        .arg(error.message()));
    }
}

/// What the take-over needs of the previous year.
struct LastYear {
    /// Those of the files to take over that it has, copied into the work folder.
    QStringList files;
    std::vector<Debit> transfers;
    std::optional<LastYearDebts> debts;
};

/// All in one read under the previous year's lock, which its cashiers wait for; so nothing here
/// shows progress, which would let events in while the lock is held.
LastYear readLastYear(const QString& folder, const QString& copy, ImportChoices choices)
{
    Database previous(folder);
    std::optional<ReadTransaction> tx;
    lockLastYear(tx, previous);
    LastYear year;
    for (const QStringList& names : {settingFiles, registerFiles}) {
        for (const QString& name : names) {
            if (tx->exists(name)) {
                os::File to(copy + '/' + name, os::File::Mode::Replace);
                os::copyBytes(os::File(folder + '/' + name, os::File::Mode::Read), to);
                year.files << name;
            }
        }
    }
    year.transfers = loadTransfers(*tx);
    if (choices.arrears || choices.fees)
        year.debts = loadLastYearDebts(*tx, choices.fees);
    return year;
}

void requireEmpty(Transaction& tx)
{
    if (!tx.isEmpty<Gospodar>())
        throw Error("Baza de date are deja numere de ROL. Datele anului trecut nu au fost preluate!");
}

void copyIn(WriteTransaction& tx, const QString& folder, const QStringList& names)
{
    for (const QString& name : names) {
        tx.copyFile(folder + '/' + name, name);
        // Index files stay behind. This also reads the header, so a damaged table stops the take-over.
        if (name.endsWith(".dbf", Qt::CaseInsensitive))
            tx.StergeIndex(name);
    }
}

void dropWhatHasLeft(WriteTransaction& tx)
{
    // "No date" is stored as a blank, or as a day around the start of the day numbers.
    tx.removeIf<Pag2>({"DATAOUT"},
                      [](const Pag2& building) { return building.DATAOUT > QDate(1900, 12, 31); });
    tx.removeIf<AutoDet>({"DataOut"}, [](const AutoDet& vehicle) { return vehicle.DataOut > 10'000; });
}

/// Where a year notes the folder of the year that is taking it over.
QString takenOverKey(int year)
{
    return "PRELUARE" + QString::number(year + 1);
}

/// A key of section SERVER in another year's folder. Its cashiers may be drawing ids from the same
/// file, so it is read and written under that folder's own lock and journal, as they do. Empty when
/// it cannot be read.
QString otherYearSetting(const QString& folder, const QString& key)
{
    try {
        Database year(folder);
        return CitesteSet(year, serverSection, key);
    } catch (const Error&) {
        return {};
    }
}

bool saysYes(const QString& value)
{
    return value.trimmed().toUpper() == u"DA";
}

/// Gives the reason when it cannot. Only the key changes: a counter committed there meanwhile stays.
QString writePreviousYear(const QString& folder, const QString& key, const QString& value)
{
    try {
        Database year(folder);
        ScrieSet(year, serverSection, key, value);
        return {};
    } catch (const Error& error) {
        return error.message();
    }
}

/// What the administrator must correct or confirm among the rates taken over, which the next start reads.
void reportRates(Session& session, ImportReport& report)
{
    try {
        ReadTransaction tx(session.db);
        const Settings taken = storedSettings(tx, session);
        report.unacceptedRates = unacceptedSettings(taken);
        report.outsideLegalInterval = ratesOutsideLegalIntervalList(taken);
    } catch (const Error& error) {
        report.unacceptedRates = error.message();
    }
}

QString closePreviousYear(const QString& folder)
{
    return writePreviousYear(folder, closedYearKey(lastYear), "DA");
}

/// Gives the log's path when it could be written.
QString appendToLog(const Folders& folders, const QStringList& lines)
{
    QString text = QString("%1 Import date %2\r\n").arg(dateText(os::today())).arg(lastYear);
    text += lines.join("\r\n") + "\r\n";
    try {
        os::File log(folders.CaleProgram + "/ZumiroLog.txt", os::File::Mode::Create);
        log.write(log.size(), CodePage::windows1250().encode(text));
        return log.path();
    } catch (const Error&) {
        return {};
    }
}

} // namespace

QString finishClosingOfYears(Session& session)
{
    // This year, taken over by the next one, which stopped before closing it.
    const QString next =
        QDir::fromNativeSeparators(CitesteSet(session.db, serverSection, takenOverKey(AnFiscal)));
    if (!next.isEmpty() && !saysYes(CitesteSet(session.db, serverSection, closedYearKey(AnFiscal))) &&
        os::exists(next) && saysYes(otherYearSetting(next, closedYearKey(AnFiscal))))
        ScrieSet(session.db, serverSection, closedYearKey(AnFiscal), "DA");

    // The previous year, which this one took over. Only the take-over's commit notes it closed here.
    const auto previous = CaleAnAnterior();
    if (!previous || !saysYes(CitesteSet(session.db, serverSection, closedYearKey(lastYear))) ||
        saysYes(otherYearSetting(*previous, closedYearKey(lastYear))))
        return {};
    return closePreviousYear(*previous);
}

std::optional<QString> CaleAnAnterior()
{
    const QString program = QDir::fromNativeSeparators(os::CitesteReg(previousEdition, "Cale").trimmed());
    const QString data = os::actualPath(QDir::cleanPath(program + "/Data"));
    return !program.isEmpty() && QFileInfo(data).isDir() ? std::optional(data) : std::nullopt;
}

ImportReport FacImport(Session& session, const QString& FolderAnterior, ImportChoices choices,
                       Progress& progress)
{
    if (QDir(FolderAnterior) == QDir(session.folders.CaleDate))
        throw Error("Datele anului trecut nu pot fi preluate din directorul de date al acestui an!");
    {
        ReadTransaction tx(session.db);
        requireEmpty(tx);
    }

    // The files taken over come from the copy, and none of the previous year's is read again.
    const dbase::WorkFolder copy(session.db, "Preluare-");
    progress.start("Preiau setarile...", 0);
    LastYear year = readLastYear(FolderAnterior, copy.path(), choices);
    std::optional<OpeningBalances> balances;
    if (year.debts)
        balances = RamasiteAnNou(*year.debts, progress);

    progress.start(QString("Operez debite %1...").arg(lastYear), 0);
    WriteTransaction tx(session.db);
    requireEmpty(tx);
    // So that the previous year, should this end between the commit and its closing, learns at its
    // next start where to look whether it was taken over. Without that note nothing is taken over.
    if (const QString reason = writePreviousYear(FolderAnterior, takenOverKey(lastYear),
                                                 QDir::toNativeSeparators(session.folders.CaleDate));
        !reason.isEmpty())
        throw Error(
            QString("Anul %1 nu a putut fi notat ca preluat, deci datele lui nu au fost preluate:\n%2")
                .arg(lastYear)
                .arg(reason));
    copyIn(tx, copy.path(), year.files);
    protectPasswords(tx);
    // The settings are the previous year's, whose note of the take-over is no concern of this year.
    ScrieSet(tx, serverSection, takenOverKey(lastYear), "");
    ScrieSet(tx, serverSection, closedYearKey(lastYear), "DA");
    ImportReport report{.skipped = AplicaCumparariVanzari(tx, year.transfers)};
    dropWhatHasLeft(tx);
    if (balances)
        storeOpeningBalances(tx, std::move(*balances));
    tx.commit();

    report.notClosed = closePreviousYear(FolderAnterior);
    reportRates(session, report);
    if (!report.skipped.isEmpty())
        report.log = appendToLog(session.folders, report.skipped);
    return report;
}

} // namespace zumiro
