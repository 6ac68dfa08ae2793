#pragma once

#include "platform/dbase/file_change.h"
#include "platform/dbase/key_index.h"
#include "platform/os/file.h"

namespace zumiro::dbase {

/// One table as a transaction sees it: the file, overlaid with the changes not yet committed.
/// Nothing here writes to the disk.
class Table {
public:
    /// Walks over the records that are not deleted, in the order of the file.
    class Cursor {
    public:
        /// Moves to the first or the next record; false after the last.
        bool next();
        RecordNo number() const { return number_; }
        /// Valid until next().
        const char* record() const { return record_; }

    private:
        friend class Table;
        Cursor(const Table& table, RecordNo first);
        bool advance();

        const Table* table_;
        RecordNo position_;
        RecordNo end_;
        /// When set, positions count in this list instead of in the file.
        std::optional<std::vector<RecordNo>> chosen_;
        const Field* filtered_ = nullptr;
        Value wanted_;

        QByteArray buffer_;
        RecordNo bufferFirst_ = 0;
        RecordNo bufferEnd_ = 0;
        RecordNo number_ = 0;
        const char* record_ = nullptr;
    };

    /// Opens the file at `path`, which stands for the table `name`.
    Table(QString name, const QString& path, TableIndexes& indexes);
    /// A new, empty table.
    Table(QString name, const std::vector<Field>& fields, TableIndexes& indexes);
    Table(const Table&) = delete;
    ~Table();

    const QString& name() const { return name_; }
    const std::vector<Field>& fields() const { return header_.fields(); }
    /// Names are matched without regard to case. findField gives null where field throws Error.
    const Field* findField(const QString& name) const;
    const Field& field(const QString& name) const;
    /// Deleted records included.
    RecordNo recordCount() const { return header_.recordCount(); }
    int recordLength() const { return header_.recordLength(); }

    Cursor scan() const { return {*this, 0}; }
    /// The records whose field equals the value: by index for a key, otherwise by reading them all.
    Cursor find(const Field& field, const Value& value);

    QByteArray blankRecord() const;
    /// One record or several, one after the other.
    void append(QByteArrayView records);
    /// Replaces the cursor's current record.
    void replace(const Cursor& at, const QByteArray& record);
    void remove(const Cursor& at);
    /// Closes the gaps that deleted records have left.
    void pack();

    /// Flags the table as indexed and gives the content of its index file.
    QByteArray saveIndex(const Field& key);
    void clearIndexFlag();
    /// "Datorii.mdx" for "Datorii.dbf".
    static QString indexFileOf(const QString& table) { return table.chopped(4) + ".mdx"; }

    bool isChanged() const { return isChanged_; }
    /// Adds the pending changes to what the commit does to the file.
    void describeChanges(FileChange& change);
    void markCommitted() { isChanged_ = false; }

private:
    void readRecords(RecordNo first, RecordNo count, QByteArray& buffer) const;
    void readStored(std::int64_t offset, std::span<char> bytes) const;
    KeyIndex& index(const Field& key);
    KeyIndex savedIndex(const Field& key) const;
    void invalidateIndexes();

    QString name_;
    std::optional<os::File> file_;
    Header header_;
    TableIndexes& indexes_;

    /// The part of the file read ahead, and where the latest read ended.
    mutable QByteArray ahead_;
    mutable std::int64_t aheadOffset_ = 0;
    mutable std::int64_t readEnd_ = 0;

    /// Records below this number lie in the file or in replaced_, the others in appended_.
    RecordNo storedCount_ = 0;
    std::map<RecordNo, QByteArray> replaced_;
    QByteArray appended_;
    bool isChanged_ = false;
    bool tailChanged_ = false;
};

} // namespace zumiro::dbase
