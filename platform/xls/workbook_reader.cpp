/*
 * Reads a workbook's bytes into a BookContent. readWorkbook takes the stream out of its container,
 * passes the global records up to Eof to readGlobal, and then reads the sheets at the offsets that
 * the BoundSheet records gave. Kinds that the program interprets go into tables of their own;
 * other records stay in book.globals in their order, except for two kinds that are dropped.
 */
#include "platform/base/error.h"
#include "platform/xls/reader.h"

#include <algorithm>

namespace zumiro::xls {
namespace {

/// A few bytes can claim a sheet of 65,536 rows, so their number is bounded.
constexpr std::size_t maxSheets = 255;

/// Where each sheet begins in the stream.
using SheetOffsets = std::map<qsizetype, SheetContent*>;

void readSheetEntry(BookContent& book, const Record& record, SheetOffsets& offsets)
{
    ByteReader reader(record.data);
    SheetContent& sheet = *book.sheets.emplace_back(std::make_unique<SheetContent>());
    // Two entries with the same offset would read the same sheet twice, so emplace() must find
    // each offset new.
    if (!offsets.emplace(reader.read<u32>(), &sheet).second || offsets.size() > maxSheets)
        damaged();
    sheet.listing = reader.read<u16>();
    sheet.name = reader.text(reader.read<u8>());
}

void readLinks(BookContent& book, const QByteArray& data)
{
    ByteReader reader(data);
    for (u16 count = reader.read<u16>(); count > 0; --count)
        book.links.push_back({reader.read<u16>(), reader.read<u16>(), reader.read<u16>()});
}

DefinedName readName(const QByteArray& data)
{
    ByteReader reader(data);
    DefinedName name{.flags = reader.read<u16>(), .shortcut = reader.read<u8>()};
    const u8 length = reader.read<u8>();
    const u16 tokensSize = reader.read<u16>();
    reader.take(2);
    name.sheet = reader.read<u16>();
    name.helpLengths = reader.read<u32>();
    name.name = reader.text(length);
    name.formula = Formula::decode(reader.take(reader.left()), tokensSize);
    return name;
}

void readGlobal(BookContent& book, Record record, SheetOffsets& offsets)
{
    constexpr int daysTo1904 = 1462;
    switch (record.id) {
    case Id::FilePass: throw Error("Fisierul XLS este protejat cu parola!");
    case Id::TabIds:
    case Id::ExtSst: return;
    case Id::ExternSheet: return readLinks(book, record.joined());
    case Id::Name: return book.names.push_back(readName(record.joined()));
    case Id::Font:
    case Id::Format:
    case Id::Xf: book.styles.read(record); break;
    case Id::BoundSheet: readSheetEntry(book, record, offsets); break;
    case Id::Sst: book.strings.read(record); break;
    case Id::Date1904: book.dateOffset = fieldAt<u16>(record.data, 0) ? daysTo1904 : 0; [[fallthrough]];
    default: return book.globals.push_back(std::move(record));
    }
    // A font, format, cell format, sheet entry or text table leaves one empty record at its first
    // place. Twenty Font records thus become one mark, at which the writer puts all fonts.
    if (!findRecord(book.globals, record.id))
        book.globals.push_back({record.id});
}

} // namespace

void readWorkbook(BookContent& book, const QByteArray& file)
{
    book.container = CompoundFile(file);
    // The stream is moved out rather than copied, and the container keeps what surrounds it for
    // the next save.
    const QByteArray stream = std::exchange(book.container.workbookStream(), {});
    RecordReader globals(stream, 0);
    if (globals.substream() != Substream::Globals)
        damaged();
    book.globals = {globals.bof()};
    SheetOffsets offsets;
    for (Record record = globals.next(); record.id != Id::Eof; record = globals.next())
        readGlobal(book, std::move(record), offsets);
    if (offsets.empty() || !findRecord(book.globals, Id::Xf))
        damaged();

    if (!findRecord(book.globals, Id::Format))
        book.globals.insert(book.globals.begin() + placeAfter(book.globals, {Id::Bof, Id::Font}),
                            {Id::Format});
    if (!findRecord(book.globals, Id::Sst))
        book.globals.push_back({Id::Sst});
    const auto own = std::ranges::find_if(book.globals, standsForOwnBook);
    // Counts the SupBook records before the workbook's own. When it has none, own is the end and
    // all are counted: after two others the index is 2, the place that the writer gives to the
    // entry it adds.
    book.ownBook = std::ranges::count(book.globals.begin(), own, Id::SupBook, &Record::id);

    qsizetype end = globals.offset();
    for (const auto& [offset, sheet] : offsets) {
        // The map is sorted by offset, so this test ensures that no sheet starts inside the
        // globals or inside the sheet before it.
        if (offset < end)
            damaged();
        RecordReader reader(stream, offset);
        readSheet(book, *sheet, reader);
        end = reader.offset();
    }
}

} // namespace zumiro::xls
