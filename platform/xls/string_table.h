#pragma once

#include "platform/xls/records.h"

#include <QHash>

#include <deque>

namespace zumiro::xls {

/// The texts of a workbook's cells, each held once.
class StringTable {
public:
    /// Adds the texts of an Sst record under the indexes that they have there.
    void read(const Record& sst);
    u32 add(const QString& text);

    u32 size() const { return texts_.size(); }
    /// The reference outlives later additions.
    const QString& operator[](u32 index) const { return texts_[index]; }

    /// The Sst record of these texts, to which so many cells refer.
    void write(QByteArray& out, const std::vector<u32>& indexes, u32 cellCount) const;

private:
    std::deque<QString> texts_;
    QHash<QString, u32> plainIndexes_;
    /// The changes of font inside the few texts that have any.
    QHash<u32, QByteArray> fontRuns_;
};

/// The text of a String record, which holds a formula's result.
QString readStringRecord(const Record& record);

} // namespace zumiro::xls
