#pragma once

#include "platform/xls/records.h"
#include "platform/xls/style.h"

#include <map>
#include <string>
#include <string_view>

namespace zumiro::xls {

/// The index of a cell format (an Xf record).
using StyleIndex = u16;
constexpr StyleIndex defaultStyle = 15;

/// A workbook's fonts, number formats and cell formats.
class StyleTable {
public:
    /// The entries with which every workbook begins.
    static StyleTable standard();
    /// The colours of a new workbook, among them our light shade.
    static Record palette();

    /// Both for the records Font, Format and Xf.
    void read(const Record& record);
    void write(QByteArray& out, Id id) const;

    StyleIndex indexOf(std::string_view words);
    /// The same look for a date: a general number format becomes our date format.
    StyleIndex forDate(StyleIndex style);

    bool showsDate(StyleIndex style) const;
    /// Whether a long text goes on in lines below.
    bool wraps(StyleIndex style) const;
    /// In points.
    double fontSize(StyleIndex style) const;

private:
    StyleIndex add(const Style& style);
    u16 formatIndex(const QString& format);
    QByteArrayView xf(StyleIndex style) const;

    std::vector<QByteArray> fonts_;
    std::map<u16, QString> formats_;
    std::vector<QByteArray> xfs_;
    std::map<std::string, StyleIndex, std::less<>> byWords_;
    std::map<StyleIndex, StyleIndex> dateStyles_;
};

} // namespace zumiro::xls
