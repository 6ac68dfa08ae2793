#pragma once

#include "platform/xls/records.h"

#include <QHash>

#include <deque>
#include <vector>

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
    /// Where an added text stands, found by its hash. A list adds hundreds of thousands of texts, so a
    /// slot is small and keeps the hash: growing the slots reads no text again.
    struct Slot {
        u32 hash = 0;
        u32 indexAfter = 0;
    };
    void grow();

    std::deque<QString> texts_;
    /// Open addressing over a power of two, at most three quarters full: a large workbook's slots outgrow
    /// the processor's cache, and the fewer bytes they take, the fewer look-ups wait for memory. The hash
    /// in each slot keeps the longer probes from reading texts.
    std::vector<Slot> slots_;
    std::size_t added_ = 0;
    /// The changes of font inside the few texts that have any.
    QHash<u32, QByteArray> fontRuns_;
};

/// The text of a String record, which holds a formula's result.
QString readStringRecord(const Record& record);

} // namespace zumiro::xls
