#include "register/store/assessment.h"

#include "core/store/settings_file.h"
#include "platform/base/error.h"
#include "register/store/taxpayers.h"
#include "register/store/vehicles.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <atomic>
#include <thread>

namespace zumiro {
namespace {

using namespace Qt::StringLiterals;

/// About as long as a cashier on another computer may have to wait, the commit aside. The commit
/// syncs what the batch wrote, and takes the longer the more files a batch gets through.
constexpr std::chrono::milliseconds batchTime(100);

/// A batch reads, assesses and writes this many files at a time, and looks at the clock in between.
constexpr qsizetype filesAtOnce = 128;
/// Assessing a file and making its records takes about as long as reading it, so that two helpers
/// keep up with the reading without the thread that reads having to wait for them.
constexpr unsigned assessingThreads = 2;

const QString owner = u"IDGOS"_s;

/// The keys of the rows that a transaction adds. Each counter is read when it is first drawn from and
/// written back once, before the commit: a batch of many files would otherwise rewrite them for each.
class NewKeys {
public:
    explicit NewKeys(WriteTransaction& tx) : tx_(tx) {}

    Id draw(const QString& counter, std::int64_t count)
    {
        auto drawn = std::ranges::find(next_, counter, &Counter::name);
        if (drawn == next_.end())
            drawn = next_.insert(drawn, {counter, CitesteContor(tx_, serverSection, counter)});
        return std::exchange(drawn->next, drawn->next + count);
    }

    void store() const
    {
        for (const auto& [name, next] : next_)
            ScrieContor(tx_, serverSection, name, next);
    }

private:
    struct Counter {
        QString name;
        std::int64_t next;
    };
    WriteTransaction& tx_;
    std::vector<Counter> next_;
};

template <class Page>
Page pageOf(Transaction& tx, Id IDGOS)
{
    return tx.first<Page>(owner, IDGOS).value_or(Page{.IDGOS = IDGOS});
}

/// A table whose rows the assessment writes, and how it keys them.
template <class Row>
struct KeyedTable {
    KeyedTable(WriteTransaction& tx, Id Row::*key, const QString& counter)
        : maker(tx.recordMaker<Row>(counter)), key(key), counter(counter)
    {
    }

    dbase::RecordMaker<Row> maker;
    Id Row::*key;
    /// Also the name of the key column.
    QString counter;
};

struct AssessedTables {
    explicit AssessedTables(WriteTransaction& tx)
        : lines(tx, &Datorii::IDDAT, u"IDDAT"_s),
          balances(tx, &SoldCalc::IDRES, u"IDRES"_s),
          waived(tx, &ScVeterani::IDSCUT, u"IDSCUT"_s)
    {
    }

    KeyedTable<Datorii> lines;
    KeyedTable<SoldCalc> balances;
    KeyedTable<ScVeterani> waived;
};

/// A taxpayer's rows of one table as they are to be, with their records made ahead, where the rows
/// that have no key yet have 0.
template <class Row>
struct WantedRows {
    WantedRows() = default;
    WantedRows(std::vector<Row> wanted, const KeyedTable<Row>& table) : rows(std::move(wanted))
    {
        for (const Row& row : rows)
            table.maker.add(row, records);
    }

    std::vector<Row> rows;
    QByteArray records;
};

/// Turns the taxpayer's `stored` rows into the `wanted` ones, touching only those that differ.
/// A row without a key gets one from the counter.
template <class Row>
void replaceRows(WriteTransaction& tx, Id IDGOS, const std::vector<Row>& stored, WantedRows<Row> wanted,
                 const KeyedTable<Row>& table, NewKeys& keys)
{
    if (stored == wanted.rows)
        return;

    auto added = wanted.rows.begin();
    if (!stored.empty()) {
        tx.remove<Row>(owner, IDGOS, [&](const Row& row) {
            const bool stays =
                added != wanted.rows.end() && row.*table.key != 0 && row.*table.key == (*added).*table.key;
            added += stays;
            return !stays;
        });
        auto kept = wanted.rows.begin();
        tx.update<Row>(owner, IDGOS, [&](Row& row) { row = *kept++; });
    }

    if (added == wanted.rows.end())
        return;
    const qsizetype length = wanted.records.size() / std::ssize(wanted.rows);
    const qsizetype first = added - wanted.rows.begin();
    Id next = keys.draw(table.counter, std::ranges::count(added, wanted.rows.end(), 0, table.key));
    for (qsizetype i = first; i < std::ssize(wanted.rows); ++i) {
        if (wanted.rows[i].*table.key == 0)
            table.maker.key().writeNumber(wanted.records.data() + i * length, next++);
    }
    tx.insertRecords<Row>(QByteArrayView(wanted.records).sliced(first * length));
}

/// A file as it stands before its assessment.
struct StoredFile {
    Gospodar taxpayer;
    Property property;
    AssessedDebts debts;
    std::vector<ScVeterani> waived;
};

StoredFile loadFile(Transaction& tx, const Gospodar& taxpayer)
{
    const Id IDGOS = taxpayer.IDGOS;
    return {taxpayer,
            loadProperty(tx, IDGOS),
            {tx.where<Datorii>(owner, IDGOS), tx.where<SoldCalc>(owner, IDGOS)},
            tx.where<ScVeterani>(owner, IDGOS)};
}

/// What the rules make of a file: its rows as they are to be stored, the keys of the new ones aside.
struct AssessedFile {
    WantedRows<Datorii> lines;
    WantedRows<SoldCalc> balances;
    WantedRows<ScVeterani> waived;
};

/// Pure, like the rules, so that the files of a batch can be assessed on another thread.
AssessedFile assessFile(const StoredFile& file, const AssessmentRates& rates, const AssessedTables& tables)
{
    AssessedDebts debts = assessProperty(file.taxpayer, file.property, file.debts, rates);
    std::vector<ScVeterani> waived;
    if (debts.waivesAnything()) {
        debts.waived.IDSCUT = file.waived.empty() ? 0 : file.waived.front().IDSCUT;
        waived.push_back(debts.waived);
    }
    return {{std::move(debts.lines), tables.lines},
            {std::move(debts.balances), tables.balances},
            {std::move(waived), tables.waived}};
}

void storeFile(WriteTransaction& tx, const StoredFile& file, AssessedFile assessed,
               const AssessedTables& tables, NewKeys& keys)
{
    const Id IDGOS = file.taxpayer.IDGOS;
    replaceRows(tx, IDGOS, file.debts.lines, std::move(assessed.lines), tables.lines, keys);
    replaceRows(tx, IDGOS, file.debts.balances, std::move(assessed.balances), tables.balances, keys);
    replaceRows(tx, IDGOS, file.waived, std::move(assessed.waived), tables.waived, keys);
}

/// A file of a batch on its way from the tables back to them.
struct PendingFile {
    StoredFile stored;
    AssessedFile assessed;
    std::exception_ptr failure;
};

/// Files read together, in the order of the run.
struct FileGroup {
    std::vector<PendingFile> files;
    std::vector<Id> owners;
    /// The register lists its files by their keys, nearly always rising, so that a file is mostly
    /// known to be none of these by its key alone.
    Id largest = 0;

    void add(StoredFile file)
    {
        owners.push_back(file.taxpayer.IDGOS);
        largest = std::max(largest, file.taxpayer.IDGOS);
        files.push_back({.stored = std::move(file)});
    }
    bool holds(Id IDGOS) const
    {
        return IDGOS <= largest && std::ranges::find(owners, IDGOS) != owners.end();
    }
    void clear()
    {
        files.clear();
        owners.clear();
        largest = 0;
    }
};

QString lacksRoll(const Gospodar& taxpayer)
{
    return taxpayer.NUMEP + " nu are trecut ROL-ul si a fost respins.";
}

/// The first search of a table builds its index. Done all in the first batch, that would keep the
/// folder locked for too long.
template <class... Rows>
void buildIndexes(Database& db)
{
    const auto search = [&]<class Row>(const Row*) { ReadTransaction(db).where<Row>(owner, 0); };
    (search(static_cast<const Rows*>(nullptr)), ...);
}

} // namespace

Property loadProperty(Transaction& tx, Id IDGOS)
{
    return {pageOf<Pag1>(tx, IDGOS), tx.where<Pag2>(owner, IDGOS), pageOf<Pag4>(tx, IDGOS),
            loadVehicles(tx, IDGOS), pageOf<Pag7>(tx, IDGOS),      pageOf<Pag8>(tx, IDGOS)};
}

void CalcDebite(Database& db, Id IDGOS, const Settings& settings)
{
    const AssessmentRates rates(settings);
    WriteTransaction tx(db);
    const Gospodar taxpayer = requireTaxpayer(tx, IDGOS);
    if (taxpayer.ROL.isEmpty())
        throw Error(lacksRoll(taxpayer));
    NewKeys keys(tx);
    const AssessedTables tables(tx);
    const StoredFile file = loadFile(tx, taxpayer);
    storeFile(tx, file, assessFile(file, rates, tables), tables, keys);
    keys.store();
    tx.commit();
}

TownAssessment::TownAssessment(Database& db, const Settings& settings) : db_(db), rates_(settings)
{
    ReadTransaction(db).forEach<Gospodar>({owner}, [&](const Gospodar& row) { files_.push_back(row.IDGOS); });
    buildIndexes<Gospodar, Pag1, Pag2, Pag4, AutoDet, Pag7, Pag8, Datorii, SoldCalc, ScVeterani>(db);
}

QStringList TownAssessment::assessBatch()
{
    WriteTransaction tx(db_);
    const QDeadlineTimer deadline(batchTime);
    // A counter that cannot be read is no fault of the first file that draws from it.
    for (const char* counter : {"IDDAT", "IDRES", "IDSCUT"})
        CitesteContor(tx, serverSection, counter);
    NewKeys keys(tx);
    const AssessedTables tables(tx);

    QStringList rejections;
    qsizetype next = done_;
    qsizetype added = 0;
    const auto readSome = [&](FileGroup& group, const FileGroup& before) {
        group.clear();
        const qsizetype first = next;
        // A file is read after what was written for the files before it, which matters only when
        // the register lists it twice.
        for (; next < total() && std::ssize(group.files) < filesAtOnce && !before.holds(files_[next]) &&
               !group.holds(files_[next]);
             ++next) {
            const auto taxpayer = tx.first<Gospodar>(owner, files_[next]);
            if (!taxpayer)
                continue; // deleted since the run began
            if (taxpayer->ROL.isEmpty())
                rejections << lacksRoll(*taxpayer);
            else if (const auto refusal = refusals_.find(taxpayer->IDGOS); refusal != refusals_.end())
                rejections << refusal->second;
            else
                group.add(loadFile(tx, *taxpayer));
        }
        return next != first;
    };
    const auto hasTime = [&] { return next < total() && (next == done_ || !deadline.hasExpired()); };

    // While helpers assess the files read last, this thread reads the next ones; then it writes the
    // assessed ones. The rules are pure, while the tables are read and written by the one
    // transaction, on this thread alone.
    FileGroup assessing, ahead;
    for (bool more = hasTime() && readSome(assessing, ahead); more; std::swap(assessing, ahead)) {
        {
            std::atomic<std::size_t> taken = 0;
            const auto assessSome = [&] {
                for (std::size_t i; (i = taken++) < assessing.files.size();) {
                    PendingFile& file = assessing.files[i];
                    try {
                        file.assessed = assessFile(file.stored, rates_, tables);
                    } catch (...) {
                        file.failure = std::current_exception();
                    }
                }
            };
            std::vector<std::jthread> helpers;
            for (unsigned helper = 0; helper < assessingThreads; ++helper)
                helpers.emplace_back(assessSome);
            more = hasTime() && readSome(ahead, assessing);
        }
        for (PendingFile& file : assessing.files) {
            const Gospodar& taxpayer = file.stored.taxpayer;
            try {
                if (file.failure)
                    std::rethrow_exception(file.failure);
                storeFile(tx, file.stored, std::move(file.assessed), tables, keys);
                ++added;
            } catch (const Error& error) {
                // One amount that is too large must not hold up the town. The file may be half
                // written, so the batch is dropped; the next one does it again without this file.
                refusals_[taxpayer.IDGOS] = QString("%1 (ROL %2) a fost respins.\n%3")
                                                .arg(taxpayer.NUMEP, taxpayer.ROL, error.message());
                return {};
            }
        }
    }
    keys.store();
    tx.commit();

    done_ = next;
    added_ += added;
    rejected_ += rejections.size();
    return rejections;
}

} // namespace zumiro
