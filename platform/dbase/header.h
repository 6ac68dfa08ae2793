#pragma once

#include "platform/base/error.h"
#include "platform/dbase/field.h"

#include <vector>

namespace zumiro::dbase {

/// The position of a record in its file, from 0. It holds only within one transaction.
using RecordNo = std::uint32_t;

/// The start of a table file. We write dBase III, and read and update III, IV, 5 and 7.
class Header {
public:
    /// The part that every level has in common, and the only one that ever changes.
    static constexpr int fixedLength = 32;

    static Header create(const QString& table, const std::vector<Field>& fields);
    /// `bytes` begin with the header. Throws Error for a damaged one and for other dialects.
    static Header parse(const QString& table, QByteArray bytes);
    /// The length of the header whose fixed part is given.
    static int announcedLength(const QByteArray& fixedPart);

    const QByteArray& bytes() const { return bytes_; }
    const std::vector<Field>& fields() const { return fields_; }
    int recordLength() const { return recordLength_; }
    std::int64_t offsetOf(RecordNo record) const
    {
        return bytes_.size() + std::int64_t(record) * recordLength_;
    }

    RecordNo recordCount() const;
    void setRecordCount(RecordNo count);
    void setLastUpdate(QDate date);
    bool hasIndex() const;
    void setHasIndex(bool has);

    /// Changes whenever records move or keys change, which is when indexes go stale.
    /// It lies in the bytes that dBase reserves for use on a network.
    std::uint64_t stamp() const;
    void renewStamp();

private:
    QByteArray bytes_;
    std::vector<Field> fields_;
    int recordLength_ = 0;
};

/// A table file whose own bytes cannot be read as a table, unlike one that is only out of reach.
struct DamagedTable : Error {
    using Error::Error;
};

/// Throws DamagedTable.
[[noreturn]] void failDamaged(const QString& table);

} // namespace zumiro::dbase
