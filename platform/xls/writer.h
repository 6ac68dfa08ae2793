#pragma once

#include "platform/xls/content.h"

namespace zumiro::xls {

/// Numbers the texts as the cells use them, so that none that was replaced stays in the file.
struct UsedStrings {
    /// By index in the workbook's table: the number in the file plus one, or 0.
    std::vector<u32> numbersAfter;
    std::vector<u32> indexes;
    u32 cellCount = 0;

    void add(u32 index)
    {
        ++cellCount;
        if (numbersAfter[index] == 0) {
            indexes.push_back(index);
            numbersAfter[index] = indexes.size();
        }
    }
    u32 numberOf(u32 index) const { return numbersAfter[index] - 1; }
};

/// The bytes of the file. No sheet may be too long for it.
QByteArray writeWorkbook(const BookContent& book);
void putSheet(QByteArray& out, const SheetContent& sheet, bool selected, const UsedStrings& strings);

} // namespace zumiro::xls
