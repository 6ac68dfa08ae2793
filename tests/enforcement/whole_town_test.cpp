#include "bench/town/town.h"
#include "collections/rules/receipt.h"
#include "collections/store/statement/statements.h"
#include "core/store/settings_file.h"
#include "core/store/settings_store.h"
#include "enforcement/documents/audit/audit_reports.h"
#include "enforcement/store/audit/audit_tables.h"
#include "platform/os/file.h"
#include "register/store/assessment.h"
#include "tests/support/office.h"
#include "tests/support/workbooks.h"

#include <QCryptographicHash>
#include <QDir>

#include <gtest/gtest.h>

#include <iostream>

// The whole-town jobs on a generated town of a few hundred taxpayers, where every kind of row and
// every branch of the reports occurs. What they produce must not change when they are made faster.

namespace zumiro {
namespace {

struct GeneratedTown : test::Office {
    explicit GeneratedTown(int taxpayers)
    {
        sample::makeTown(session.folders, taxpayers);
        setToday(today);
        IncarcaSetari(session);
        settings.set("CUILab", "42");
    }

    static inline const QDate today{2027, 11, 15};
};

/// The rows that the assessment writes, and the counters of their keys.
struct Assessed {
    std::vector<Datorii> lines;
    std::vector<SoldCalc> balances;
    std::vector<ScVeterani> waived;
    std::vector<std::int64_t> counters;

    explicit Assessed(test::Office& town)
        : lines(town.all<Datorii>()), balances(town.all<SoldCalc>()), waived(town.all<ScVeterani>())
    {
        for (const char* counter : {"IDDAT", "IDRES", "IDSCUT"})
            counters.push_back(CitesteContor(town.db, serverSection, counter));
    }

    bool operator==(const Assessed&) const = default;
};

/// Changes the property and the rates of a town that was assessed, so that assessing it again adds,
/// changes and removes rows.
void changeSinceTheAssessment(GeneratedTown& town)
{
    town.settings.set("CotaCRPF", "0.2");
    town.settings.set("ICCB", "0.123456");
    WriteTransaction tx(town.db);
    tx.removeIf<AutoDet>({"IDGOS"}, [](const AutoDet& vehicle) { return vehicle.IDGOS % 7 == 0; });
    tx.removeIf<Pag2>({"IDGOS"}, [](const Pag2& building) { return building.IDGOS % 5 == 0; });
    tx.removeIf<Datorii>({"IDGOS", "TIP"},
                         [](const Datorii& line) { return line.IDGOS % 3 == 0 && line.TIP == u"A"; });
    tx.removeIf<SoldCalc>({"IDGOS"}, [](const SoldCalc& balance) { return balance.IDGOS % 4 == 0; });
    tx.commit();
}

TEST(WholeTown, IsAssessedAsEachOfItsFilesAlone)
{
    // Each file alone is a commit of its own: a town large enough, but no larger.
    constexpr int taxpayers = 80;
    GeneratedTown whole(taxpayers);
    GeneratedTown alone(taxpayers);
    const Assessed before(whole);
    changeSinceTheAssessment(whole);
    changeSinceTheAssessment(alone);

    qsizetype batches = 0;
    for (TownAssessment run(whole.db, whole.settings); !run.finished(); ++batches)
        EXPECT_TRUE(run.assessBatch().isEmpty());
    EXPECT_GE(batches, 1);
    for (const Gospodar& taxpayer : alone.all<Gospodar>())
        CalcDebite(alone.db, taxpayer.IDGOS, alone.settings);

    const Assessed assessed(whole);
    EXPECT_NE(assessed, before);
    EXPECT_TRUE(assessed == Assessed(alone));
}

/// Every leu that the year's receipts moved, the bonus of a tax paid from its credit included, shows in
/// annex A11 and in the account statement. A11 takes only cash and bank receipts for collections: what
/// a compensation note moves between levies and what a refund pays out have no column there, so an
/// account that one of them touched closes once that is put back. ZUMIRO_TOWN sets a larger town.
TEST(WholeTown, EveryLeuThatMovesShowsInA11AndInTheStatement)
{
    GeneratedTown town(
        qEnvironmentVariableIntValue("ZUMIRO_TOWN") > 0 ? qEnvironmentVariableIntValue("ZUMIRO_TOWN") : 300);
    const AccountBooks books = loadAccountBooks(town.db);
    std::map<std::pair<Id, QString>, Lei> notCollected;
    for (const PaidLine& line : books.receipts) {
        if ((line.TIP == compensationNote || line.TIP == paymentOrder) && line.IDGOS != withoutDebit)
            notCollected[{line.IDGOS, line.GRUPA}] +=
                line.RESTANTA + line.CURENT + line.DEPOZIT - line.REDUCERE;
    }

    Progress quiet;
    int accounts = 0;
    int touched = 0;
    int open = 0;
    for (const TaxpayerLevyAccount& a : taxpayerAccounts(books, PersonType::Any, town.today, quiet)) {
        const Lei debited = a.LRAVANS + a.LR + a.DEBIT + a.BD + a.BS;
        const Lei settled = a.INCDEB + a.INCLR + a.INCBON;
        const Lei moved = a.taxpayer ? notCollected[{a.taxpayer->IDGOS, a.GRUPA}] : Lei();
        ++accounts;
        touched += moved != 0 ? 1 : 0;
        open += debited - settled != a.SOLDDEB + a.SOLDLR + a.SOLDAVANS ? 1 : 0;
        EXPECT_EQ(debited - settled - moved, a.SOLDDEB + a.SOLDLR + a.SOLDAVANS)
            << a.ROL.toStdString() << ' ' << a.GRUPA.toStdString();
    }
    EXPECT_GT(touched, 0) << "the town has notes and refunds";
    std::cout << "A11: " << accounts << " accounts, " << touched << " touched by a note or a refund, " << open
              << " of which do not close by themselves\n";

    // Penalties go to the credit side of the statement of a taxpayer excused from them.
    const TownStatements statements = loadTownStatements(town.db);
    for (const Gospodar& taxpayer : statements.taxpayers) {
        const Account account = books.accounts.of(taxpayer);
        const Statement statement = statements.of(taxpayer);
        for (const SoldCalc& tax : account.balances) {
            if (account.noPenalties())
                break;
            Lei owed = tax.REST + tax.DATOR - tax.DEPOZ;
            for (const Debit& debit : account.debits)
                owed += debit.GRUPA == tax.GRUPA ? debit.SUMAC : Lei();
            const auto section =
                std::ranges::find(statement.sections, tax.GRUPA.toUpper(), &StatementSection::GRUPA);
            ASSERT_NE(section, statement.sections.end());
            EXPECT_EQ(section->lines.back().SOLD, owed)
                << taxpayer.ROL.toStdString() << ' ' << tax.GRUPA.toStdString();
        }
    }
}

std::string digestOf(const QStringList& lines)
{
    return QCryptographicHash::hash(lines.join('\n').toUtf8(), QCryptographicHash::Sha256)
        .toHex()
        .left(16)
        .toStdString();
}

/// A digest of the lines of each report: a change to what one shows must change its digest here too,
/// knowingly. What the lines mean, the other tests of the audit show on a town small enough to read.
TEST(WholeTown, AuditReportsStayAsTheyWere)
{
    GeneratedTown town(300);
    Progress quiet;
    std::map<std::string, std::string> digests;
    for (const auto& [type, name] : {std::pair(PersonType::Any, "register"),
                                     {PersonType::Natural, "register PF"},
                                     {PersonType::Legal, "register PJ"}})
        digests[name] = digestOf(test::sheetRows(RegistruPartizi(town.session, type, town.today, quiet)));

    const QString folder = town.scratch("Anexe");
    os::makeFolder(folder);
    writeTextAnnexes(town.session, folder, town.today, quiet);
    writeWorkbookAnnexes(town.session, folder, quiet);
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
        const QStringList lines = file.suffix() == u"tsv"
                                      ? QString::fromLatin1(os::readFile(file.filePath())).split("\r\n")
                                      : test::sheetRows(file.filePath());
        digests[file.completeBaseName().toStdString()] = digestOf(lines);
    }

    const std::map<std::string, std::string> expected = {
        {"A1 a Matricola teren extravilan", "98f73386c7d0d167"},
        {"A1 b Matricola teren intravilan", "902cc1b1d608807c"},
        {"A10 Situatia chitantelor anulate", "80e9750e82293f3d"},
        {"A11_2027_42", "f383911d55d8a229"},
        {"A2 Matricola cladiri PF", "06b5fa7856ab51d8"},
        {"A3 Matricola cladiri PJ", "06b409edc1728b55"},
        {"A4 Matricola autoturisme", "d6386655e4aca6ba"},
        {"A5 Matricola amenzi", "79801c6fb55f5d0a"},
        {"A6 Lista ramasite la 31 decembrie", "2ccd62a3bb7f7521"},
        {"A7 Situatia incasarilor numerar", "d11f8e9b28ef1469"},
        {"A8_2027_42", "86dfc56c0bdf3425"},
        {"A9 Borderou debite_scaderi", "efbd39f426476171"},
        {"register", "e0f2dbd6f685ab46"},
        {"register PF", "5fc98da2d9857330"},
        {"register PJ", "5aa796867e64c216"},
    };
    EXPECT_EQ(digests, expected);
}

} // namespace
} // namespace zumiro
