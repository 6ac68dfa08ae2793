/*
 * Runs a transaction over one database folder: it locks the folder, serves its files from one map
 * entry per name, and hands pending changes to the journal in one list. open() finds or makes the
 * entry that the other methods fill on first use. Writing methods leave an edited table or ini
 * file, or a FileChange, in the entry, so later reads of the transaction see them. commit() turns
 * the entries into changes. finish() ends the transaction after a commit or from the destructor,
 * and without a commit the pending changes go with the map.
 */
#include "platform/dbase/transaction.h"

#include "platform/base/error.h"
#include "platform/dbase/work_folder.h"

#include <QDir>
#include <QUuid>

namespace zumiro::dbase {

using Lock = os::File::Lock;

namespace {
// Upper bound for one batch of records in append(), unless a single record is longer.
constexpr std::size_t appendBytes = 32 * 1024;
} // namespace

// The lock comes first, because the journal and the replacement mark are read under it. Indexes
// kept from earlier transactions survive just when the journal's epoch equals the one last seen.
Transaction::Transaction(Database& db, Lock kind) : db_(db)
{
    if (db.inTransaction_)
        throw std::logic_error("a transaction is already open");

    if (db.owner_ == Database::Owner::Us) {
        lock(kind, QDeadlineTimer(db.patience_));
        requireDataOfThisRun(kind);
    } else if (kind == Lock::Exclusive)
        throw std::logic_error("another program's folder is only read");

    // Another program keeps no stamps, so nothing about its tables is known to have lasted.
    if (!journal_ || std::exchange(db.epoch_, journal_->epoch()) != journal_->epoch())
        db.indexes_.clear();
    // Set last: the destructor does not run when a constructor throws, so an earlier assignment
    // would leave the database marked as busy.
    db.inTransaction_ = true;
}

Transaction::~Transaction()
{
    finish();
}

// Returns with the journal not live. A reader that finds it live calls this again for an exclusive
// lock, where emplace drops the shared lock before asking for the new one. Someone else may mend
// the folder in between, so the journal is opened and tested again.
void Transaction::lock(Lock kind, QDeadlineTimer deadline)
{
    const QString control = folder() + '/' + Database::controlFolder;
    if (!db_.hasControlFolder_) {
        if (!os::exists(folder()))
            throw Error(QString("Directorul %1 nu este accesibil!").arg(QDir::toNativeSeparators(folder())));
        os::makeFolder(control);
        db_.hasControlFolder_ = true;
    }

    lock_.emplace(control + "/lock", kind, deadline);
    journal_.emplace(folder(), control + "/journal");
    // What a program that ended on the way left in `Control` goes at its next start, or with the
    // journal that it left live.
    if (!journal_->isLive()) {
        // One sweep per Database is enough. It may run under a shared lock, since it passes over
        // folders whose holder is locked.
        if (!std::exchange(db_.lookedForLeftWork_, true))
            removeAbandonedWork(control);
        return;
    }
    if (kind == Lock::Exclusive) {
        journal_->rollBack();
        db_.lookedForLeftWork_ = true;
        removeAbandonedWork(control);
    } else
        // A reader that has to mend the folder keeps it to itself this once. Its wait for that is part
        // of the one wait that a transaction may make, or a reader could wait twice as long.
        lock(Lock::Exclusive, deadline);
}

// The first transaction remembers the mark it finds. If another run then replaces it, the next
// write here throws, while reads go on without looking at the file again.
void Transaction::requireDataOfThisRun(Lock kind)
{
    if (db_.replacementMarkSeen_ && kind == Lock::Shared)
        return;
    std::optional<QByteArray> mark = readFile(Database::replacementMark);
    if (!db_.replacementMarkSeen_)
        db_.replacementMarkSeen_ = std::move(mark);
    else if (*db_.replacementMarkSeen_ != mark)
        throw Error("Datele au fost restaurate dintr-o salvare dupa pornirea programului!\n"
                    "Nu s-a scris nimic: porniti programul din nou!");
}

void Transaction::finish()
{
    if (std::exchange(finished_, true))
        return;
    // Points into files_, so it is cleared with it. Tables keep their files open and therefore go
    // before the lock, after which another program may change the folder.
    recent_ = nullptr;
    files_.clear();
    journal_.reset();
    lock_.reset();
    db_.inTransaction_ = false;
}

// Gives the one entry of a name, made on first request. Map nodes do not move, so the reference
// holds while other names are added. "Datorii.dbf" and "DATORII.DBF" share the key "datorii.dbf",
// and the entry keeps the first spelling.
Transaction::OpenFile& Transaction::open(const QString& name)
{
    if (finished_)
        throw std::logic_error("the transaction has ended");
    // A job asks for the same few names over and over, nearly always in the same spelling, and
    // mostly through the one string of a row's layout, which is known by its address alone; a read
    // asks for its table several times in a row.
    const auto isSameString = [&](const OpenFile& file) {
        // The entry's copy shares the caller's buffer and keeps it alive, so the address cannot
        // pass to another text meanwhile.
        return file.name.constData() == name.constData() && file.name.size() == name.size();
    };
    if (recent_ && isSameString(*recent_))
        return *recent_;
    // A restore asks for thousands of names, each once, which only the map finds quickly.
    constexpr std::size_t fewFiles = 32;
    if (files_.size() <= fewFiles) {
        for (auto& [key, file] : files_) {
            if (isSameString(file))
                return *(recent_ = &file);
        }
        // Comparing the text spares making a lower-case copy. recent_ stays as it is, since this
        // string has another address and would not match it next time.
        for (auto& [key, file] : files_) {
            if (file.name.size() == name.size() && file.name == name)
                return file;
        }
    }
    const auto [file, isNew] = files_.try_emplace(name.toLower());
    if (isNew && !isPlainFileName(name)) {
        // The entry must go again, or a second request would find it and skip the name check.
        files_.erase(file);
        throw Error(QString("Numele de fisier %1 nu este permis!").arg(name));
    }
    if (isNew)
        file->second.name = name;
    return file->second;
}

Table& Transaction::table(const QString& name)
{
    OpenFile& file = open(name);
    if (file.table)
        return *file.table;
    // An untouched file is read from the folder, a copied one straight from its source. A removal
    // or written content has no source and is refused.
    if (!file.change)
        file.table = std::make_unique<Table>(name, folder() + '/' + name, indexesOf(name));
    else if (!file.change->source.isEmpty())
        file.table = std::make_unique<Table>(name, file.change->source, file.indexesOfCopy);
    else
        throw std::logic_error("the table was removed or overwritten in this transaction");
    return *file.table;
}

// The result lives in `some` or in the entry. A kept codec lasts until another layout asks for the
// same table or reopen() drops it.
RowCodec& Transaction::codecOf(const RowLayout& layout, const QStringList& only,
                               std::optional<RowCodec>& some)
{
    Table& rows = table(layout.table());
    if (!only.isEmpty())
        return some.emplace(layout, rows, only);
    OpenFile& file = open(layout.table());
    if (!file.codec || file.codecLayout != &layout) {
        file.codec = std::make_unique<RowCodec>(layout, rows);
        file.codecLayout = &layout;
    }
    return *file.codec;
}

std::int64_t Transaction::largest(const Table& table, const QString& column)
{
    const Field& field = table.field(column);
    Fixed most = 0;
    for (auto cursor = table.scan(); cursor.next();)
        most = std::max(most, field.readNumber(cursor.record()));
    return most.whole();
}

bool Transaction::exists(const QString& name)
{
    const OpenFile& file = open(name);
    // An open table or edited ini file counts even if the disk has none yet; otherwise a pending
    // change decides before the disk does.
    return file.table || file.iniEdited ||
           (file.change ? !file.change->remove : os::exists(folder() + '/' + name));
}

std::optional<QByteArray> Transaction::readFile(const QString& name)
{
    const OpenFile& file = open(name);
    if (file.iniEdited)
        return file.ini->bytes();
    if (!exists(name))
        return std::nullopt;
    if (!file.change)
        return os::readFile(folder() + '/' + name);
    // A change without a source comes from writeFile(), whose single patch is the whole content;
    // removals have already returned above.
    return file.change->source.isEmpty() ? file.change->patches.front().bytes
                                         : os::readFile(file.change->source);
}

const IniFile& Transaction::ini(const QString& name)
{
    OpenFile& file = open(name);
    if (!file.ini)
        file.ini = IniFile(name, readFile(name).value_or(QByteArray()));
    return *file.ini;
}

// Everything is gathered and checked before the journal is called, so an error up to there leaves
// the disk untouched.
void WriteTransaction::commit()
{
    if (!journal_)
        throw std::logic_error("the transaction has ended");

    std::vector<FileChange> changes;
    for (auto& [key, file] : files_) {
        // The name already has its entry, so the map does not grow during this loop, and the
        // change made here is collected further down in the same pass.
        if (file.iniEdited)
            writeFile(file.name, file.ini->bytes());
        if (file.table && file.table->isChanged())
            file.table->describeChanges(file.change ? *file.change
                                                    : file.change.emplace(FileChange{.name = file.name}));
        if (!file.keptAs.isEmpty()) {
            if (!file.change || !(file.change->remove || file.change->fresh))
                throw std::logic_error("a file set aside can only be replaced");
            file.change->keptAs = file.keptAs;
        }
        if (file.change)
            changes.push_back(std::move(*file.change));
    }
    if (!changes.empty())
        journal_->commit(changes);
    // Only after the journal has succeeded. Without this, the run's own next write would be
    // refused as coming from before the replacement.
    if (newReplacementMark_)
        adoptReplacementMark();

    for (auto& [key, file] : files_) {
        if (file.table)
            file.table->markCommitted();
    }
    finish();
}

void WriteTransaction::append(const RowLayout& layout, const void* rows, std::size_t count,
                              std::size_t rowSize)
{
    Table& target = table(layout.table());
    std::optional<RowCodec> some;
    const RowCodec& codec = codecOf(layout, {}, some);
    // The records are made a few at a time in one buffer, which stays in the cache, and appended
    // together.
    const QByteArray blank = target.blankRecord();
    // Records of 200 bytes go 163 at a time. One longer than 32768 bytes would give 0, and the
    // loop would never advance, hence the minimum of 1.
    const std::size_t most = std::max<std::size_t>(1, appendBytes / blank.size());
    QByteArray records;
    for (std::size_t first = 0; first < count; first += most) {
        records.resize(0);
        for (std::size_t i = first; i < std::min(count, first + most); ++i)
            codec.append(static_cast<const char*>(rows) + i * rowSize, blank, records);
        target.append(records);
    }
}

// The codec is bound to the table and goes first. References to the old table or ini file end
// here. keptAs stays, so setAside() followed by replaceFile() still moves the old file away.
Transaction::OpenFile& WriteTransaction::reopen(const QString& name)
{
    OpenFile& file = open(name);
    file.codec.reset();
    file.table.reset();
    file.ini.reset();
    file.iniEdited = false;
    file.change.reset();
    file.indexesOfCopy = {};
    return file;
}

Table& WriteTransaction::createTable(const QString& name, const std::vector<Field>& fields)
{
    removeFile(Table::indexFileOf(name));
    OpenFile& file = reopen(name);
    file.table = std::make_unique<Table>(name, fields, indexesOf(name));
    return *file.table;
}

void WriteTransaction::PackTabel(const QString& name)
{
    // Packing renumbers records: once record 0 is dropped, record 1 becomes 0, and a saved index
    // would point to the wrong rows.
    StergeIndex(name);
    table(name).pack();
}

void WriteTransaction::AdaugaIndex(const QString& column, const QString& name)
{
    Table& indexed = table(name);
    // Writing the index reopens the entry of the index file, not of the table, so `indexed` stays
    // valid.
    writeFile(Table::indexFileOf(name), indexed.saveIndex(indexed.field(column)));
}

void WriteTransaction::StergeIndex(const QString& name)
{
    table(name).clearIndexFlag();
    removeFile(Table::indexFileOf(name));
}

IniFile& WriteTransaction::editIni(const QString& name)
{
    // Called to load the file into its entry; commit() then writes it even if the caller changes
    // nothing.
    ini(name);
    OpenFile& file = open(name);
    file.iniEdited = true;
    return *file.ini;
}

// A change names the file as the transaction first met it, in whatever case it is asked for since:
// two spellings of one name are one file.
void WriteTransaction::writeFile(const QString& name, const QByteArray& content)
{
    OpenFile& file = reopen(name);
    file.change = {.name = file.name, .patches = {{0, content}}, .size = content.size()};
}

void WriteTransaction::copyFile(const QString& sourcePath, const QString& name)
{
    // The old index describes other records. An index copied along must come after its table, or
    // this removes it again.
    if (name.endsWith(".dbf", Qt::CaseInsensitive))
        removeFile(Table::indexFileOf(name));
    OpenFile& file = reopen(name);
    file.change = {.name = file.name, .source = sourcePath};
}

void WriteTransaction::replaceFile(const QString& sourcePath, const QString& name)
{
    copyFile(sourcePath, name);
    open(name).change->fresh = true;
}

void WriteTransaction::removeFile(const QString& name)
{
    OpenFile& file = reopen(name);
    // The entry is now blank, so this asks the disk: a file that existed just in this transaction
    // leaves no change behind.
    if (exists(name))
        file.change = {.name = file.name, .remove = true};
}

QByteArray WriteTransaction::markDataReplaced()
{
    // Unlike any mark before, on any computer.
    newReplacementMark_ = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    writeFile(Database::replacementMark, *newReplacementMark_);
    return *newReplacementMark_;
}

void WriteTransaction::setAside(const QString& name, const QString& keptAs)
{
    if (!isPlainPath(keptAs))
        throw std::logic_error("a file is set aside under the folder");
    removeFile(name);
    OpenFile& file = open(name);
    // Without a change the file was missing, and there is nothing to move.
    if (file.change)
        file.keptAs = keptAs;
}

} // namespace zumiro::dbase
