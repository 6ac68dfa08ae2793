#pragma once

#include "platform/dbase/header.h"

#include <map>
#include <unordered_map>

namespace zumiro::dbase {

/// Which records bear each value of a key column. It covers the first size() records of its table,
/// deleted ones included, so that appending and deleting never make it stale.
class KeyIndex {
public:
    RecordNo size() const { return RecordNo(keys_.size()); }
    Fixed lastKey() const { return Fixed::fromRaw(keys_.back()); }

    /// Notes the key of the next record.
    void append(Fixed key);
    void truncate(RecordNo size);
    /// In the order of the file.
    std::vector<RecordNo> find(Fixed key) const;

    /// The content of an ".mdx" file. The format is our own, and the file can always be thrown away.
    QByteArray save(const QString& column, std::uint64_t stamp) const;
    /// Empty unless the file was saved for this column and this stamp, and is whole.
    static KeyIndex load(const QByteArray& file, const QString& column, std::uint64_t stamp);

private:
    static constexpr RecordNo none = ~RecordNo(0);

    /// Keys are whole numbers, mostly given in turn and looked up in the same order. Hashed by their
    /// whole part, neighbouring keys fall into neighbouring buckets, and a job that takes the taxpayers
    /// in turn finds the bucket of the next one in the cache; a hash that scattered them would miss it
    /// on every look-up.
    struct ByWhole {
        std::size_t operator()(std::int64_t raw) const { return std::size_t(raw / Fixed::scale); }
    };

    std::vector<std::int64_t> keys_;
    /// The records of one key form a chain from the last to the first.
    std::unordered_map<std::int64_t, RecordNo, ByWhole> last_;
    std::vector<RecordNo> previous_;
};

/// The indexes of one table, by column, kept from one transaction to the next.
struct TableIndexes {
    std::uint64_t stamp = 0;
    std::map<QString, KeyIndex> byColumn;
};

} // namespace zumiro::dbase
