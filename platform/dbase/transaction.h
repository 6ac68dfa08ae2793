#pragma once

#include "platform/base/ini_file.h"
#include "platform/dbase/database.h"
#include "platform/dbase/folder_lock.h"
#include "platform/dbase/journal.h"
#include "platform/dbase/row_layout.h"
#include "platform/dbase/table.h"

#include <memory>

namespace zumiro::dbase {

template <class Row>
const RowLayout& rowLayout()
{
    return layoutOf(static_cast<const Row*>(nullptr));
}

/// What can be read while the folder is locked. Transactions do not nest: a function that is part
/// of an operation takes a Transaction&. Names of files and columns are matched in any letter case.
///
/// Rows come in the order of the file. `only` names the columns to load, which makes a whole-town
/// load several times faster; the other members keep their defaults.
class Transaction {
public:
    Transaction(const Transaction&) = delete;

    template <class Row>
    std::vector<Row> all(const QStringList& only = {})
    {
        std::vector<Row> rows;
        rows.reserve(table<Row>().recordCount());
        collect(table<Row>().scan(), only, rows);
        return rows;
    }

    /// Calls `visit(const Row&)` for every row, without keeping any.
    template <class Row, class Visit>
    void forEach(const QStringList& only, Visit visit)
    {
        std::optional<RowCodec> some;
        RowCodec& codec = codecOf(rowLayout<Row>(), only, some);
        Row row;
        for (auto cursor = table<Row>().scan(); cursor.next();) {
            codec.read(cursor, &row);
            visit(std::as_const(row));
        }
    }

    /// As forEach, for the rows that `keeps(const Row&)` accepts after reading only the columns `tested`;
    /// the columns `only` are read for those alone, which spares decoding most of a large table.
    template <class Row, class Keeps, class Visit>
    void forEachWhere(const QStringList& tested, Keeps keeps, const QStringList& only, Visit visit)
    {
        RowCodec test(rowLayout<Row>(), table<Row>(), tested);
        RowCodec rest(rowLayout<Row>(), table<Row>(), only);
        Row row;
        for (auto cursor = table<Row>().scan(); cursor.next();) {
            test.read(cursor, &row);
            if (!keeps(std::as_const(row)))
                continue;
            rest.read(cursor, &row);
            visit(std::as_const(row));
        }
    }

    /// The rows whose column equals the value. Immediate for the keys (ID..., NR).
    template <class Row>
    std::vector<Row> where(const QString& column, const Value& value)
    {
        std::vector<Row> rows;
        collect(find<Row>(column, value), {}, rows);
        return rows;
    }

    template <class Row>
    std::optional<Row> first(const QString& column, const Value& value)
    {
        std::vector<Row> rows = where<Row>(column, value);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    template <class Row>
    bool isEmpty()
    {
        return !table<Row>().scan().next();
    }

    /// The largest value of a whole-number column; 0 when none is above that.
    template <class Row>
    std::int64_t largest(const QString& column)
    {
        return largest(table<Row>(), column);
    }

    /// For what the typed calls cannot say, such as a table whose layout is not known.
    Table& table(const QString& name);
    template <class Row>
    Table& table()
    {
        return table(rowLayout<Row>().table());
    }

    bool exists(const QString& name);
    /// Nothing when the file is missing.
    std::optional<QByteArray> readFile(const QString& name);
    /// Empty when the file is missing.
    const IniFile& ini(const QString& name);

    const QString& folder() const { return db_.folder(); }

protected:
    /// A file that the transaction has looked at.
    struct OpenFile {
        QString name;
        /// A table copied in has no claim on the indexes of the one that it replaces.
        TableIndexes indexesOfCopy;
        std::unique_ptr<Table> table;
        std::optional<IniFile> ini;
        bool iniEdited = false;
        /// Its removal or its replacement as a whole, if either was asked for.
        std::optional<FileChange> change;
        /// Where setAside moves the old file, whatever is done to the name afterwards.
        QString keptAs;
        /// Whole rows of the table, as the layout of `codec` has them. A job that takes the taxpayers
        /// in turn reads a few rows at a time, and would otherwise bind the columns again each time.
        std::unique_ptr<RowCodec> codec;
        const RowLayout* codecLayout = nullptr;
    };

    Transaction(Database& db, os::File::Lock kind);
    ~Transaction();

    template <class Row>
    Table::Cursor find(const QString& column, const Value& value)
    {
        Table& rows = table<Row>();
        return rows.find(rows.field(column), value);
    }

    OpenFile& open(const QString& name);
    /// For whole rows the codec that the table keeps, otherwise one made in `some`.
    RowCodec& codecOf(const RowLayout& layout, const QStringList& only, std::optional<RowCodec>& some);
    TableIndexes& indexesOf(const QString& name) { return db_.indexes_[name.toLower()]; }
    /// Lets go of the files and the lock; nothing can be read afterwards.
    void finish();
    /// The replacement mark that this transaction wrote, which this run takes for its own once it
    /// commits.
    std::optional<QByteArray> newReplacementMark_;
    void adoptReplacementMark() { db_.replacementMarkSeen_ = newReplacementMark_; }

    std::optional<Journal> journal_;
    std::map<QString, OpenFile> files_;
    /// The file that open() found last by the address of its name.
    OpenFile* recent_ = nullptr;

private:
    template <class Row>
    void collect(Table::Cursor cursor, const QStringList& only, std::vector<Row>& rows)
    {
        std::optional<RowCodec> some;
        RowCodec& codec = codecOf(rowLayout<Row>(), only, some);
        while (cursor.next())
            codec.read(cursor, &rows.emplace_back());
    }

    static std::int64_t largest(const Table& table, const QString& column);
    void lock(os::File::Lock kind, QDeadlineTimer deadline);
    /// Throws Error for a write once the folder's data have been replaced since this run began.
    void requireDataOfThisRun(os::File::Lock kind);

    Database& db_;
    std::optional<FolderLock> lock_;
    bool finished_ = false;
};

/// Makes the records of one table out of rows, as WriteTransaction::insert would, so that a job can
/// make them on another thread while the transaction goes on reading. It holds on to the table as the
/// transaction has it, and must not outlive the transaction, nor a createTable or copyFile of the table.
template <class Row>
class RecordMaker {
public:
    /// Adds the row's record to `records`.
    void add(const Row& row, QByteArray& records) const { codec_.append(&row, blank_, records); }
    /// The key column, whose value a record may be given once the key is known.
    const Field& key() const { return key_; }

private:
    friend class WriteTransaction;
    RecordMaker(const Table& table, const QString& key)
        : codec_(rowLayout<Row>(), table), blank_(table.blankRecord()), key_(table.field(key))
    {
    }

    RowCodec codec_;
    QByteArray blank_;
    const Field& key_;
};

/// Sees one state of the whole folder. Others may read meanwhile, but nobody writes.
class ReadTransaction : public Transaction {
public:
    explicit ReadTransaction(Database& db) : Transaction(db, os::File::Lock::Shared) {}
};

/// Has the folder to itself. Its changes wait in memory, where its own reads see them, until
/// commit() writes them all or none.
class WriteTransaction : public Transaction {
public:
    explicit WriteTransaction(Database& db) : Transaction(db, os::File::Lock::Exclusive) {}

    /// Also releases the lock.
    void commit();

    template <class Row>
    void insert(const Row& row)
    {
        append(rowLayout<Row>(), &row, 1, sizeof(Row));
    }

    template <class Row>
    void insert(const std::vector<Row>& rows)
    {
        append(rowLayout<Row>(), rows.data(), rows.size(), sizeof(Row));
    }

    template <class Row>
    RecordMaker<Row> recordMaker(const QString& key)
    {
        return {table<Row>(), key};
    }

    /// Inserts the records that a RecordMaker of this transaction made.
    template <class Row>
    void insertRecords(QByteArrayView records)
    {
        table<Row>().append(records);
    }

    /// Calls `edit(Row&)` for the rows whose column equals the value, stores what it changed, and
    /// tells how many rows there were.
    template <class Row, class Edit>
    int update(const QString& column, const Value& value, Edit edit)
    {
        return updateAt<Row>(find<Row>(column, value), edit);
    }

    template <class Row, class Edit>
    int updateAll(Edit edit)
    {
        return updateAt<Row>(table<Row>().scan(), edit);
    }

    /// Deletes the rows whose column equals the value, and tells how many.
    template <class Row>
    int remove(const QString& column, const Value& value)
    {
        return removeAt<Row>(find<Row>(column, value), {}, [](const Row&) { return true; });
    }

    /// Likewise, but only those for which `doomed(const Row&)` holds.
    template <class Row, class Predicate>
    int remove(const QString& column, const Value& value, Predicate doomed)
    {
        return removeAt<Row>(find<Row>(column, value), {}, doomed);
    }

    template <class Row, class Predicate>
    int removeIf(const QStringList& only, Predicate doomed)
    {
        return removeAt<Row>(table<Row>().scan(), only, doomed);
    }

    /// Makes an empty table, in place of any that has the name.
    Table& createTable(const QString& name, const std::vector<Field>& fields);
    template <class Row>
    void createTable()
    {
        createTable(rowLayout<Row>().table(), rowLayout<Row>().fields());
    }

    /// Drops the table's index file and the records marked as deleted.
    void PackTabel(const QString& name);
    /// Saves the index of a key column, which spares each computer its first reading of the table.
    void AdaugaIndex(const QString& column, const QString& name);
    /// Clears the table's index flag and deletes its index file.
    void StergeIndex(const QString& name);

    IniFile& editIni(const QString& name);
    /// For small files; a table comes in through copyFile.
    void writeFile(const QString& name, const QByteArray& content);
    /// The file takes the content of `sourcePath`, which must stay until the commit. A table copied
    /// in can be read and changed at once.
    void copyFile(const QString& sourcePath, const QString& name);
    /// Likewise, but the file is deleted and the source is moved in, when it is on the same volume, or
    /// copied; another name of the old file keeps the old content.
    void replaceFile(const QString& sourcePath, const QString& name);
    void removeFile(const QString& name);
    /// Removes the file by moving it to `keptAs`, a path under the folder whose folders exist, which
    /// a rollback moves it back from: however large, it costs the journal nothing. The name can then
    /// be given another file by replaceFile, and by nothing else.
    void setAside(const QString& name, const QString& keptAs);
    /// Tells every other run of the program that began on the folder's data that they are replaced
    /// as a whole, once this transaction commits: from then on they write nothing. Gives the new
    /// mark, a plain name unlike any before.
    QByteArray markDataReplaced();

private:
    template <class Row, class Edit>
    int updateAt(Table::Cursor cursor, Edit edit)
    {
        Table& rows = table<Row>();
        std::optional<RowCodec> some;
        RowCodec& codec = codecOf(rowLayout<Row>(), {}, some);
        int count = 0;
        for (Row before; cursor.next(); ++count) {
            codec.read(cursor, &before);
            Row after = before;
            edit(after);
            QByteArray record(cursor.record(), rows.recordLength());
            if (codec.write(&after, record.data(), &before))
                rows.replace(cursor, record);
        }
        return count;
    }

    template <class Row, class Predicate>
    int removeAt(Table::Cursor cursor, const QStringList& only, Predicate doomed)
    {
        Table& rows = table<Row>();
        std::optional<RowCodec> some;
        RowCodec& codec = codecOf(rowLayout<Row>(), only, some);
        int count = 0;
        for (Row row; cursor.next();) {
            codec.read(cursor, &row);
            if (doomed(std::as_const(row))) {
                rows.remove(cursor);
                ++count;
            }
        }
        return count;
    }

    void append(const RowLayout& layout, const void* rows, std::size_t count, std::size_t rowSize);
    /// Forgets what was read of the file and what was to be done to it.
    OpenFile& reopen(const QString& name);
};

} // namespace zumiro::dbase
