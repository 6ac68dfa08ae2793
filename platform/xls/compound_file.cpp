/*
 * Unpacks a compound file into its directory entries with their contents, and packs them again
 * around a workbook stream. Reading goes from the header to the allocation table, then along its
 * chains to the directory, the mini table and the mini stream, and last to each stream's content.
 * A sector reader marks what it hands out, and the chains read through it share those marks.
 * Writing puts the contents first, then the mini stream, its table and the directory, and the
 * allocation table last, when the number of other sectors is known.
 */
#include "platform/xls/compound_file.h"

#include "platform/xls/bytes.h"

#include <algorithm>
#include <limits>

namespace zumiro::xls {
namespace {

constexpr quint64 signature = 0xE11AB1A1'E011CFD0;
constexpr u32 freeSector = 0xFFFFFFFF, endOfChain = 0xFFFFFFFE, fatSector = 0xFFFFFFFD,
              difatSector = 0xFFFFFFFC;
constexpr u32 noEntry = 0xFFFFFFFF;
constexpr qsizetype sectorSize = 512, miniSectorSize = 64, miniStreamLimit = 4096, entrySize = 128;
constexpr qsizetype linksPerSector = sectorSize / 4, fatsInHeader = 109;

// Byte offsets in the header. The 109 links from FirstFats on reach exactly to its end: 76 + 4 *
// 109 = 512.
enum HeaderOffset {
    SectorShift = 30,
    FatCount = 44,
    Directory = 48,
    MiniFat = 60,
    Difat = 68,
    FirstFats = 76
};
// Byte offsets in a directory entry. Left, Right and Child are indexes of other entries, so the
// entries must keep their order.
enum EntryOffset { NameSize = 64, Kind = 66, Left = 68, Right = 72, Child = 76, Start = 116, Size = 120 };
enum EntryKind : u8 { Unused = 0, Stream = 2, Root = 5 };

using Links = std::vector<u32>;
using Entry = CompoundFile::Entry;

qsizetype unitsFor(qsizetype amount, qsizetype unit)
{
    // Rounds up: 1000 bytes need (1000 + 511) / 512 = 2 sectors, and an amount of 0 needs none.
    return (amount + unit - 1) / unit;
}

Links linksOf(QByteArrayView bytes)
{
    // One to three bytes at the end, too few for a link, are left out.
    Links links(bytes.size() / 4);
    for (ByteReader reader(bytes); u32 & link : links)
        link = reader.read<u32>();
    return links;
}

/// Filled up with free sectors to a multiple of the unit.
QByteArray bytesOf(Links links, qsizetype unit)
{
    links.resize(unitsFor(links.size(), unit) * unit, freeSector);
    QByteArray bytes;
    for (const u32 link : links)
        put(bytes, link);
    return bytes;
}

/// Hands out each sector once only, so that no loop or shared chain can multiply a small file.
class SectorReader {
public:
    SectorReader(QByteArrayView bytes, qsizetype size)
        : bytes_(bytes), size_(size), taken_(unitsFor(bytes.size(), size))
    {
    }

    QByteArrayView take(u32 sector)
    {
        if (sector >= taken_.size() || taken_[sector])
            damaged();
        taken_[sector] = true;
        const QByteArrayView rest = bytes_.sliced(sector * size_);
        // The last sector is shorter when the bytes end inside it, so callers can't count on a
        // full one.
        return rest.first(std::min(rest.size(), size_));
    }

    // Follows the table from link to link. endOfChain lies beyond the table and so stops the loop,
    // as does any other link that points outside. A chain that ends before `most` gives a shorter
    // content and no error.
    QByteArray chain(const Links& table, u32 sector, qsizetype most = std::numeric_limits<qsizetype>::max())
    {
        QByteArray content;
        while (sector < table.size() && content.size() < most) {
            content.append(take(sector));
            sector = table[sector];
        }
        content.truncate(most);
        return content;
    }

private:
    QByteArrayView bytes_;
    qsizetype size_;
    std::vector<bool> taken_;
};

Links readFat(QByteArrayView file, SectorReader& sectors)
{
    const u32 count = fieldAt<u32>(file, FatCount);
    Links places = linksOf(file.sliced(FirstFats, 4 * fatsInHeader));
    // The header lists the first 109 table sectors. Each further list sector holds more places
    // and, as its last link, the number of the next list sector. A count too high for the file
    // fails in take(), which gives no sector twice.
    for (u32 next = fieldAt<u32>(file, Difat); places.size() < count;) {
        const Links more = linksOf(sectors.take(next));
        if (more.empty())
            damaged();
        places.insert(places.end(), more.begin(), more.end() - 1);
        next = more.back();
    }
    QByteArray fat;
    for (u32 i = 0; i < count; ++i)
        fat.append(sectors.take(places[i]));
    return linksOf(fat);
}

QByteArray describe(const QString& name, EntryKind kind, u32 child)
{
    QByteArray description;
    putCharacters(description, name, true);
    description.append(NameSize - description.size(), 0);
    const bool used = kind != Unused;
    // The name's size is in bytes and includes the closing zero: "Workbook" gets 2 * 8 + 2 = 18.
    // Start and size are left 0 here, and saveAround() writes them.
    put(description, u16(used ? 2 * name.size() + 2 : 0), u8(kind), u8(used), noEntry, noEntry, child);
    return description.append(entrySize - description.size(), 0);
}

bool isStream(const Entry& entry)
{
    return entry.description[Kind] == Stream;
}

/// Looks only among the root's children: an embedded object may hold a workbook of its own.
std::size_t findWorkbook(const std::vector<Entry>& entries)
{
    std::vector<bool> seen(entries.size());
    // Follows only Left and Right, which join the children of one parent; Child is read from the
    // root alone. noEntry drops out as an index past the end, and `seen` stops loops.
    for (Links pending{fieldAt<u32>(entries[0].description, Child)}; !pending.empty();) {
        const u32 index = pending.back();
        pending.pop_back();
        if (index >= entries.size() || seen[index])
            continue;
        seen[index] = true;
        const QByteArray& description = entries[index].description;
        // Nine characters take in the zero after the eight letters, so a longer name such as
        // "Workbook2" doesn't match.
        const QString name = ByteReader(description).characters(9, true).toUpper();
        if (isStream(entries[index]) && name == QStringView(u"WORKBOOK", 9))
            return index;
        pending.insert(pending.end(), {fieldAt<u32>(description, Left), fieldAt<u32>(description, Right)});
    }
    damaged();
}

/// Lays contents one after another, each in a chain of whole sectors.
struct SectorWriter {
    qsizetype size;
    QByteArray bytes;
    Links table;

    u32 add(QByteArrayView content)
    {
        bytes.append(content);
        return chainLast(content.size());
    }

    /// Makes a chain of the content with which `bytes` ends.
    u32 chainLast(qsizetype length)
    {
        if (length == 0)
            return endOfChain;
        const u32 start = table.size();
        const qsizetype count = unitsFor(length, size);
        // The bytes before the content must already fill whole sectors, or the numbers in the
        // table would be wrong; the zeros keep this true for the next content. With 1000 bytes,
        // sectors of 512 and a start of 5, 24 zeros follow and the table gets 6 and endOfChain.
        bytes.append(count * size - length, 0);
        for (qsizetype i = 1; i <= count; ++i)
            table.push_back(i < count ? start + i : endOfChain);
        return start;
    }
};

/// Appends the allocation table and the list of its sectors, and tells the header where they are.
void finishFat(SectorWriter& file)
{
    qsizetype fats = 0;
    qsizetype difats = 0;
    // The table needs links for its own sectors and for the list sectors too, so one more sector
    // can call for another. With 128 sectors in use, one table sector has room for 128 links but
    // 129 are needed, so there will be two. List sectors begin with the 110th table sector.
    while (fats * linksPerSector < qsizetype(file.table.size()) + fats + difats)
        difats = unitsFor(std::max<qsizetype>(++fats - fatsInHeader, 0), linksPerSector - 1);
    const u32 firstFat = file.table.size();
    const u32 firstDifat = firstFat + fats;
    file.table.insert(file.table.end(), fats, fatSector);
    file.table.insert(file.table.end(), difats, difatSector);
    file.bytes.append(bytesOf(file.table, linksPerSector));

    qsizetype listed = 0;
    // Goes on where the last call stopped, so the header must take its 109 places before the list
    // sectors take 127 each.
    const auto nextFats = [&](qsizetype room) {
        Links places;
        while (listed < fats && qsizetype(places.size()) < room)
            places.push_back(firstFat + listed++);
        return bytesOf(places, room);
    };
    file.bytes.replace(FirstFats, 4 * fatsInHeader, nextFats(fatsInHeader));
    for (qsizetype i = 1; i <= difats; ++i)
        file.bytes.append(nextFats(linksPerSector - 1))
            .append(pack(u32(i < difats ? firstDifat + i : endOfChain)));
    patch(file.bytes, FatCount, u32(fats));
    file.bytes.replace(Difat, 8, pack(difats > 0 ? firstDifat : endOfChain, u32(difats)));
}

} // namespace

CompoundFile::CompoundFile()
    : entries_{{describe("Root Entry", Root, 1)}, {describe("Workbook", Stream, noEntry)}}, workbook_(1)
{
}

CompoundFile::CompoundFile(const QByteArray& file)
{
    const u16 shift = fieldAt<u16>(file, SectorShift);
    if (fieldAt<quint64>(file, 0) != signature || (shift != 9 && shift != 12) || file.size() < 1 << shift)
        damaged();
    // The header fills one whole sector, of 512 or 4096 bytes, and sector 0 comes after it.
    SectorReader sectors(QByteArrayView(file).sliced(1 << shift), 1 << shift);
    const Links fat = readFat(file, sectors);
    const QByteArray directory = sectors.chain(fat, fieldAt<u32>(file, Directory));
    const Links miniFat = linksOf(sectors.chain(fat, fieldAt<u32>(file, MiniFat)));
    // The root entry's start and size are those of the mini stream, from which the streams below
    // 4096 bytes are cut.
    const QByteArray miniStream =
        sectors.chain(fat, fieldAt<u32>(directory, Start), fieldAt<u32>(directory, Size));
    SectorReader miniSectors(miniStream, miniSectorSize);

    for (ByteReader reader(directory); reader.left() >= entrySize;) {
        Entry entry{reader.take(entrySize).toByteArray()};
        const u32 start = fieldAt<u32>(entry.description, Start);
        const u32 size = fieldAt<u32>(entry.description, Size);
        if (isStream(entry))
            entry.content = size < miniStreamLimit ? miniSectors.chain(miniFat, start, size)
                                                   : sectors.chain(fat, start, size);
        // Unused entries are kept too, because Left, Right and Child count them.
        entries_.push_back(std::move(entry));
    }
    if (entries_.empty() || entries_[0].description[Kind] != Root)
        damaged();
    workbook_ = findWorkbook(entries_);
}

QByteArray CompoundFile::save() const
{
    return saveAround(QByteArray(headerSize, 0) + entries_[workbook_].content);
}

QByteArray CompoundFile::saveAround(QByteArray bytes) const
{
    const qsizetype workbookSize = bytes.size() - headerSize;
    SectorWriter file{sectorSize, std::move(bytes)};
    SectorWriter mini{miniSectorSize};
    u32 workbookStart = 0;
    // The workbook must go first, while it ends `bytes`. A large one stays in place and gets its
    // chain from sector 0; a small one moves to the mini stream and leaves only the header behind.
    if (workbookSize < miniStreamLimit) {
        workbookStart = mini.add(file.bytes.last(workbookSize));
        file.bytes.chop(workbookSize);
    } else {
        workbookStart = file.chainLast(workbookSize);
    }

    QByteArray directory;
    for (const Entry& entry : entries_) {
        directory.append(entry.description.first(Start));
        SectorWriter& place = entry.content.size() < miniStreamLimit ? mini : file;
        // The workbook's size comes from `bytes`, and the content in its own entry isn't written.
        // Entries that aren't streams get a start of 0.
        if (&entry == &entries_[workbook_])
            put(directory, workbookStart, quint64(workbookSize));
        else
            put(directory, isStream(entry) ? place.add(entry.content) : 0, quint64(entry.content.size()));
    }
    while (directory.size() % sectorSize != 0)
        directory.append(describe({}, Unused, noEntry));
    // The mini stream is complete only now. Its start and size go into the first entry, the root,
    // before the directory is added, since add() copies the bytes.
    directory.replace(Start, 8, pack(file.add(mini.bytes), u32(mini.bytes.size())));
    const u32 miniFat = file.add(bytesOf(mini.table, linksPerSector));
    const u32 directoryStart = file.add(directory);

    // These fields end at byte 68, where Difat begins. They must be in place before finishFat(),
    // because the 0 at FatCount would otherwise overwrite the count that it writes.
    const QByteArray header =
        pack(signature, quint64(0), quint64(0), u16(0x3E), u16(3), u16(0xFFFE), u16(9), u16(6), u16(0),
             quint64(0), u32(0), directoryStart, u32(0), u32(miniStreamLimit), miniFat,
             u32(unitsFor(mini.table.size(), linksPerSector)));
    file.bytes.replace(0, header.size(), header);
    finishFat(file);
    return std::move(file.bytes);
}

} // namespace zumiro::xls
