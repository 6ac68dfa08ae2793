/*
 * Keeps the fonts, number formats and cell formats (XF) of a workbook as the bytes of their
 * records, and hands out indexes into them. A Style is encoded to bytes and compared with the
 * stored entries, so equal looks share one entry, whether read from a file or made here. An XF
 * refers to its font and format by number, which is why add() settles those two first. The queries
 * read the same bytes back at the XfOffset positions.
 */
#include "platform/xls/style_table.h"

#include <algorithm>

namespace zumiro::xls {
namespace {

enum XfOffset {
    XfFont = 0,
    XfFormat = 2,
    XfKind = 4,
    XfAlignment = 6,
    XfRotation = 7,
    XfUsedParts = 9,
    XfSize = 20
};
enum Colour : u32 {
    Black = 8,
    Purple = 20,
    Shade = 22,
    Foreground = 64,
    Background = 65,
    Automatic = 0x7FFF
};
constexpr u8 wrapBit = 0x08, allParts = 0xFC;
constexpr u16 firstCustomFormat = 164;
/// The format leaves out font number 4.
constexpr u16 missingFont = 4;

// Size is stored in twentieths of a point, so 10 becomes 200; fontSize() divides it again.
QByteArray fontData(const Style& style)
{
    return pack(u16(style.size * 20), u16(style.italic ? 2 : 0), u16(style.purple ? Purple : Automatic),
                u16(style.bold ? 700 : 400), u16(0), u8(style.underline), u8(0), u8(238), u8(0)) +
           packText<u8>(style.font);
}

// The order and widths of these fields must agree with XfOffset and add up to XfSize, since
// patch() and the queries work by offset.
QByteArray xfData(const Style& style, u16 font, u16 format)
{
    const auto line = [&](char side, int lineShift, int colourShift) {
        return style.borders.contains(side) ? 1u << lineShift | Black << colourShift : 0;
    };
    const u32 top = style.borders.contains('t'), bottom = style.borders.contains('b');
    return pack(font, format, u16(1),
                u8(int(style.across) | (style.fit == Style::Fit::Wrap ? wrapBit : 0) | int(style.down) << 4),
                u8(style.vertical ? 90 : 0), u8(style.fit == Style::Fit::Shrink ? 0x10 : 0), allParts,
                u32(line('l', 0, 16) | line('r', 4, 23) | top << 8 | bottom << 12),
                u32(top * Black | bottom * Black << 7 | u32(style.shaded) << 26),
                u16((style.shaded ? Shade : Foreground) | Background << 7));
}

std::size_t findOrAdd(std::vector<QByteArray>& entries, const QByteArray& entry)
{
    // If nothing matches, this is the old size, which is just the index that the new entry gets.
    const std::size_t index = std::ranges::find(entries, entry) - entries.begin();
    if (index == entries.size())
        entries.push_back(entry);
    return index;
}

} // namespace

StyleTable StyleTable::standard()
{
    StyleTable table;
    // Fills the places before the missing number, so that the first font added later is the first
    // to be shifted.
    table.fonts_.assign(missingFont, fontData({}));
    const QByteArray cellXf = xfData({}, 0, 0);
    QByteArray styleXf = cellXf;
    patch(styleXf, XfKind, u16(0xFFF5));
    patch(styleXf, XfUsedParts, u8(0));
    // The cell format lands at index defaultStyle, behind as many style formats. An unchanged
    // Style encodes to the same bytes, so add() finds it there.
    table.xfs_.assign(defaultStyle, styleXf);
    table.xfs_.push_back(cellXf);
    return table;
}

Record StyleTable::palette()
{
    // The first entry is colour number 8, as in Colour: Purple, 20, is entry 12, 0x800080, and
    // Shade, 22, is entry 14, 0xE8EBF0.
    constexpr u32 colours[] = {
        0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
        0x000080, 0x808000, 0x800080, 0x008080, 0xE8EBF0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
        0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
        0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
        0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
        0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};
    QByteArray data = pack(u16(std::size(colours)));
    for (const u32 rgb : colours)
        put(data, u8(rgb >> 16), u8(rgb >> 8), u8(rgb), u8(0));
    return {Id::Palette, data};
}

// Fonts and cell formats are known by their position alone, so records must come in file order.
// What is neither Font nor Xf is taken for a Format, which brings its own number.
void StyleTable::read(const Record& record)
{
    ByteReader reader(record.data);
    if (record.id == Id::Font) {
        fonts_.push_back(record.data);
    } else if (record.id == Id::Xf) {
        xfs_.push_back(reader.take(XfSize).toByteArray());
    } else {
        const u16 index = reader.read<u16>();
        formats_[index] = reader.text(reader.read<u16>());
    }
}

void StyleTable::write(QByteArray& out, Id id) const
{
    if (id == Id::Format) {
        for (const auto& [index, format] : formats_)
            putRecord(out, id, pack(index) + packText<u16>(format));
    } else {
        for (const QByteArray& data : id == Id::Font ? fonts_ : xfs_)
            putRecord(out, id, data);
    }
}

StyleIndex StyleTable::indexOf(std::string_view words)
{
    auto known = byWords_.find(words);
    // Words are parsed once for each spelling. "bold cell" and "cell bold" get two entries here,
    // but both lead to the same cell format.
    if (known == byWords_.end())
        known = byWords_.emplace(words, add(parseStyle(QString::fromUtf8(words.data(), words.size())))).first;
    return known->second;
}

StyleIndex StyleTable::add(const Style& style)
{
    const std::size_t font = findOrAdd(fonts_, fontData(style));
    // From position 4 on, a font's number is one higher than its position: the fifth font, at 4,
    // is number 5.
    return findOrAdd(xfs_, xfData(style, font + (font >= missingFont), formatIndex(style.format)));
}

u16 StyleTable::formatIndex(const QString& format)
{
    static const std::map<QString, u16> builtIn = {{"", 0},      {"0", 1},        {"0.00", 2},
                                                   {"#,##0", 3}, {"#,##0.00", 4}, {"@", 49}};
    if (const auto found = builtIn.find(format); found != builtIn.end())
        return found->second;
    u16 index = firstCustomFormat;
    // try_emplace leaves a taken number as it is and fills a free one, so the search stops at the
    // same format or at a new entry. If 164 holds another format and 165 is free, the result is
    // 165.
    while (formats_.try_emplace(index, format).first->second != format && index < 0xFFFF)
        ++index;
    return index;
}

QByteArrayView StyleTable::xf(StyleIndex style) const
{
    static constexpr char unformatted[XfSize] = {};
    // An index beyond the table reads as zeros, so the queries need no check of their own.
    return style < xfs_.size() ? QByteArrayView(xfs_[style]) : QByteArrayView(unformatted, XfSize);
}

StyleIndex StyleTable::forDate(StyleIndex style)
{
    // Entered as its own date style at first; this stays the answer for a style that already has a
    // format other than the general one.
    const auto [entry, isNew] = dateStyles_.try_emplace(style, style);
    if (isNew) {
        const u16 format = fieldAt<u16>(xf(style), XfFormat);
        const auto custom = formats_.find(format);
        if (format == 0 || (custom != formats_.end() && custom->second.toUpper() == u"GENERAL")) {
            QByteArray data = xf(style).toByteArray();
            patch(data, XfFormat, formatIndex(dateFormat.toString()));
            // The copied format may have these bits clear, so they are set along with the new
            // number format.
            patch(data, XfUsedParts, allParts);
            entry->second = findOrAdd(xfs_, data);
        }
    }
    return entry->second;
}

bool StyleTable::showsDate(StyleIndex style) const
{
    const u16 index = fieldAt<u16>(xf(style), XfFormat);
    const auto custom = formats_.find(index);
    // A format given by the workbook decides by its text, even under a number from 14 to 17.
    if (custom == formats_.end())
        return index >= 14 && index <= 17;
    return custom->second.contains(u"yy", Qt::CaseInsensitive);
}

bool StyleTable::wraps(StyleIndex style) const
{
    // Turned text does not count as wrapping, even with the bit set.
    return xf(style)[XfAlignment] & wrapBit && xf(style)[XfRotation] == 0;
}

double StyleTable::fontSize(StyleIndex style) const
{
    std::size_t font = fieldAt<u16>(xf(style), XfFont);
    // Undoes the shift made in add(): number 5 is position 4, while 0 to 3 stay as they are.
    font -= font > missingFont;
    return font < fonts_.size() ? fieldAt<u16>(fonts_[font], 0) / 20.0 : Style().size;
}

} // namespace zumiro::xls
