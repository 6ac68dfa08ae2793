#pragma once

#include "platform/xls/sheet.h"

#include <QByteArray>

#include <memory>

namespace zumiro::xls {

/// A BIFF8 workbook (".xls") in memory. What it does not interpret, it writes back as it was read.
class Workbook {
public:
    /// One empty A4 sheet.
    Workbook();
    /// Throws Error when the bytes are damaged, encrypted or of another format.
    explicit Workbook(const QByteArray& file);
    Workbook(Workbook&&) noexcept;
    Workbook& operator=(Workbook&&) noexcept;
    ~Workbook();

    int sheetCount() const;
    /// From 1.
    Sheet sheet(int number);
    Sheet addSheet(const QString& name);
    /// Adds a copy after the last sheet. Pictures and comments are not copied.
    Sheet copySheet(int number, const QString& name);

    /// The file, opening at its first sheet, with every formula's result computed. A sheet with more
    /// rows or page breaks than the format allows is first split into several.
    QByteArray save();

private:
    std::unique_ptr<BookContent> content_;
};

} // namespace zumiro::xls
