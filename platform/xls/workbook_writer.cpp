/*
 * Turns a BookContent into the bytes of an .xls file. writeWorkbook first numbers the texts that
 * cells use, since both the text table and the sheets need these numbers, then writes the globals
 * and after them each sheet. The sheets' offsets are not known while the globals are written, so
 * putGlobals leaves zeros there and returns their places for patching.
 */
#include "platform/xls/writer.h"

#include <algorithm>

namespace zumiro::xls {
namespace {

void putName(QByteArray& out, const DefinedName& name)
{
    QByteArray data = pack(name.flags, name.shortcut, u8(name.name.size()), name.formula.tokensSize, u16(0),
                           name.sheet, name.helpLengths);
    // The length already stands in the fixed part, so sliced(1) drops the one that packText puts
    // in front.
    putRecord(out, Id::Name, data + packText<u8>(name.name).sliced(1) + name.formula.encode());
}

void putOwnBook(QByteArray& out, const BookContent& book)
{
    putFields(out, Id::SupBook, u16(book.sheets.size()), ownBookMark);
}

void putLinksAndNames(QByteArray& out, const BookContent& book)
{
    if (!book.links.empty()) {
        // Links refer to a book by its position, so this workbook needs an entry among the books
        // before they are written. An entry that is in the globals already is rewritten at its old
        // place by putGlobals.
        if (std::ranges::none_of(book.globals, standsForOwnBook))
            putOwnBook(out, book);
        QByteArray data = pack(u16(book.links.size()));
        for (const Link& link : book.links)
            put(data, link.book, link.firstSheet, link.lastSheet);
        putRecord(out, Id::ExternSheet, data);
    }
    for (const DefinedName& name : book.names)
        putName(out, name);
}

Record showingFirstSheet(Record window)
{
    // The active sheet, the first tab in sight and the number of selected sheets.
    patch(window.data, 10, u32(0));
    patch(window.data, 14, u16(1));
    return window;
}

/// Returns the places at which each sheet's offset is still to be written.
std::vector<qsizetype> putGlobals(QByteArray& out, const BookContent& book, const UsedStrings& strings)
{
    // A count of records, not an index: links and names are written once that many records are
    // out, so that they come after the SupBook records to which the links point.
    const std::size_t linksPlace = placeAfter(
        book.globals, {Id::BoundSheet, Id::Country, Id::SupBook, Id::ExternName, Id::Xct, Id::Crn});
    std::vector<qsizetype> offsetPlaces;
    for (std::size_t place = 0; const Record& record : book.globals) {
        switch (record.id) {
        case Id::Font:
        case Id::Format:
        case Id::Xf: book.styles.write(out, record.id); break;
        case Id::Sst: book.strings.write(out, strings.indexes, strings.cellCount); break;
        case Id::Window1: putRecord(out, showingFirstSheet(record)); break;
        case Id::BoundSheet:
            for (const auto& sheet : book.sheets) {
                // Points past the record's header at the u32(0) that opens its data, the field
                // that writeWorkbook patches.
                offsetPlaces.push_back(out.size() + recordHeaderSize);
                putRecord(out, record.id, pack(u32(0), sheet->listing) + packText<u8>(sheet->name));
            }
            break;
        default: standsForOwnBook(record) ? putOwnBook(out, book) : putRecord(out, record);
        }
        if (++place == linksPlace)
            putLinksAndNames(out, book);
    }
    putRecord(out, Id::Eof);
    return offsetPlaces;
}

// Texts 7, 3 and 7 in three cells give the indexes {7, 3} and a cellCount of 3; text 7 becomes
// number 0 and text 3 number 1.
UsedStrings usedStrings(const BookContent& book)
{
    UsedStrings strings{std::vector<u32>(book.strings.size())};
    for (const auto& sheet : book.sheets) {
        for (std::size_t index = 0; index < sheet->rows.size(); ++index) {
            fetchCellsAhead(sheet->rows, index);
            for (const Cell& cell : sheet->rows[index].cells) {
                if (cell.kind == Cell::Kind::Text)
                    strings.add(cell.payload);
            }
        }
    }
    return strings;
}

/// Rather too much: room that stays unused costs little, while outgrowing it copies the whole file.
qsizetype likelySize(const BookContent& book, const UsedStrings& strings)
{
    constexpr qsizetype fixedPart = 0x10000, perRow = 24, perCell = 15, perFormula = 48, perText = 4;
    qsizetype size = fixedPart;
    for (const u32 index : strings.indexes)
        size += perText + book.strings[index].size();
    for (const auto& sheet : book.sheets) {
        size += perFormula * std::ssize(sheet->formulas);
        for (const RowContent& row : sheet->rows)
            size += perRow + perCell * std::ssize(row.cells);
    }
    return size;
}

} // namespace

QByteArray writeWorkbook(const BookContent& book)
{
    const UsedStrings strings = usedStrings(book);
    QByteArray file(CompoundFile::headerSize, 0);
    file.reserve(likelySize(book, strings));
    const std::vector<qsizetype> offsetPlaces = putGlobals(file, book, strings);
    for (std::size_t i = 0; i < book.sheets.size(); ++i) {
        // Offsets count from the start of the stream, so the room kept for the container's header
        // is taken off. The sheet must be written right after this, because its start is the
        // current end of the file.
        patch(file, offsetPlaces[i], u32(file.size() - CompoundFile::headerSize));
        putSheet(file, *book.sheets[i], i == 0, strings);
    }
    return book.container.saveAround(std::move(file));
}

} // namespace zumiro::xls
