#include "register/rules/search_list.h"

#include "platform/base/code_page.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <numeric>

namespace zumiro {
namespace {

/// Empty when blank, and otherwise as a table would hold it: a keyboard types the letters with a
/// comma below, and the tables have those with a cedilla.
QString condition(const QString& typed)
{
    const CodePage& stored = CodePage::windows1250();
    return typed.trimmed().isEmpty() ? QString() : stored.decode(stored.encode(typed));
}

qint64 leadingNumber(QStringView text)
{
    const auto digits = std::ranges::find_if_not(text, [](QChar c) { return c.isDigit(); }) - text.begin();
    return digits > 0 ? text.left(digits).toLongLong() : std::numeric_limits<qint64>::max();
}

std::vector<std::size_t> positions(std::size_t count)
{
    std::vector<std::size_t> all(count);
    std::iota(all.begin(), all.end(), 0);
    return all;
}

/// Entries with equal keys keep their order.
template <class Key>
std::vector<std::size_t> orderOf(const std::vector<SearchEntry>& entries, Key key)
{
    std::vector<std::size_t> order = positions(entries.size());
    std::ranges::stable_sort(order, {}, [&](std::size_t at) { return key(entries[at]); });
    return order;
}

auto asText(QStringView SearchEntry::*column)
{
    return [column](const SearchEntry& entry) { return entry.*column; };
}

auto asNumber(QStringView SearchEntry::*column)
{
    return
        [column](const SearchEntry& entry) { return std::pair(leadingNumber(entry.*column), entry.*column); };
}

/// The texts of a file, in the order of `SearchEntry`.
enum Text : std::size_t { Locality, Roll, Name, Code, Street, Address, PersonType, textsPerFile };

/// Sorted, without blanks.
QStringList distinct(const TextRun& texts, std::size_t files, Text column)
{
    QSet<QStringView> seen;
    for (std::size_t file = 0; file < files; ++file) {
        if (const QStringView text = texts[file * textsPerFile + column]; !text.isEmpty())
            seen.insert(text);
    }
    std::vector<QStringView> sorted(seen.begin(), seen.end());
    std::ranges::sort(sorted);
    QStringList list;
    list.reserve(qsizetype(sorted.size()));
    for (const QStringView text : sorted)
        list.append(text.toString());
    return list;
}

/// A name as a sort compares it: its first `leadLength` UTF-16 units, the first one highest and a
/// missing one 0, then its length. Names whose leads differ are in the order of their leads, and
/// names no longer than a lead in the order of their lengths when their leads are the same, so that
/// the texts themselves are compared only for the long names that begin alike.
struct NameKey {
    static constexpr qsizetype leadLength = 16;

    NameKey(QStringView name, std::size_t file) : length(name.size()), file(file)
    {
        for (qsizetype at = 0; at < leadLength; ++at) {
            std::uint64_t& part = lead[at / 4];
            part = part << 16 | (at < name.size() ? name[at].unicode() : 0u);
        }
    }

    std::array<std::uint64_t, leadLength / 4> lead{};
    qsizetype length;
    std::size_t file;
};

} // namespace

void TextRun::reserve(qsizetype characters, std::size_t texts)
{
    all_.reserve(characters);
    starts_.reserve(texts + 1);
}

void TextRun::append(QStringView text)
{
    all_ += text;
    starts_.push_back(all_.size());
}

QStringView TextRun::operator[](std::size_t at) const
{
    return QStringView(all_).sliced(starts_[at], starts_[at + 1] - starts_[at]);
}

void SearchFiles::reserve(std::size_t files, qsizetype characters)
{
    ids_.reserve(files);
    arrears_.reserve(files);
    texts_.reserve(characters, files * textsPerFile);
}

void SearchFiles::add(const Gospodar& file, Lei TDATOR)
{
    ids_.push_back(file.IDGOS);
    arrears_.push_back(TDATOR);
    for (const QString* text :
         {&file.SATUL, &file.ROL, &file.NUMEP, &file.CNP, &file.STRADA, &file.ADRESA, &file.TIP})
        texts_.append(*text);
}

SearchList::SearchList(SearchFiles files)
    : texts_(std::move(files.texts_)),
      order_(positions(files.ids_.size())),
      localities_(distinct(texts_, files.ids_.size(), Locality)),
      streets_(distinct(texts_, files.ids_.size(), Street))
{
    const std::size_t count = files.ids_.size();
    const auto text = [&](std::size_t file, Text column) { return texts_[file * textsPerFile + column]; };

    // The names are read here in the order of the files, where they lie one after another; in the
    // order of names they would be fetched from all over the memory.
    qsizetype characters = 0;
    std::vector<NameKey> keys;
    keys.reserve(count);
    for (std::size_t file = 0; file < count; ++file) {
        characters += text(file, Name).size();
        keys.emplace_back(text(file, Name), file);
    }
    TextRun upperNames;
    upperNames.reserve(characters, count);
    for (std::size_t file = 0; file < count; ++file)
        upperNames.append(text(file, Name).toString().toUpper());

    // Entries with equal names keep their order.
    std::ranges::sort(keys, [&](const NameKey& left, const NameKey& right) {
        if (left.lead != right.lead)
            return left.lead < right.lead;
        if (std::max(left.length, right.length) > NameKey::leadLength) {
            if (const int order = text(left.file, Name).compare(text(right.file, Name)); order != 0)
                return order < 0;
        } else if (left.length != right.length) {
            return left.length < right.length;
        }
        return left.file < right.file;
    });

    entries_.reserve(count);
    upperNames_.reserve(characters, count);
    for (const NameKey& key : keys) {
        const std::size_t file = key.file;
        entries_.push_back({files.ids_[file], text(file, Locality), text(file, Roll), text(file, Name),
                            text(file, Code), text(file, Street), text(file, Address), text(file, PersonType),
                            files.arrears_[file]});
        upperNames_.append(upperNames[file]);
    }
}

std::vector<const SearchEntry*> SearchList::find(const SearchFilter& filter) const
{
    const QString name = condition(filter.namePart).toUpper();
    const QString code = condition(filter.codeStart);
    const QString roll = condition(filter.roll);
    const QString address = condition(filter.address);
    const auto matches = [&](const SearchEntry& entry) {
        return (roll.isEmpty() || entry.ROL == roll) && (code.isEmpty() || entry.CNP.startsWith(code)) &&
               (filter.locality.isEmpty() ||
                entry.SATUL.compare(filter.locality, Qt::CaseInsensitive) == 0) &&
               (filter.street.isEmpty() || entry.STRADA == filter.street) &&
               (filter.personType.isEmpty() || entry.TIP == filter.personType) &&
               (address.isEmpty() ||
                (filter.exactAddress ? entry.ADRESA == address : entry.ADRESA.contains(address)));
    };

    std::vector<const SearchEntry*> found;
    for (const std::size_t at : order_) {
        if ((name.isEmpty() || upperNames_[at].contains(name)) && matches(entries_[at]))
            found.push_back(&entries_[at]);
    }
    return found;
}

void SearchList::sortBy(SearchOrder order)
{
    switch (order) {
    case SearchOrder::Locality: order_ = orderOf(entries_, asText(&SearchEntry::SATUL)); break;
    case SearchOrder::Roll: order_ = orderOf(entries_, asNumber(&SearchEntry::ROL)); break;
    case SearchOrder::Name: order_ = positions(entries_.size()); break;
    case SearchOrder::Code: order_ = orderOf(entries_, asText(&SearchEntry::CNP)); break;
    case SearchOrder::Street: order_ = orderOf(entries_, asText(&SearchEntry::STRADA)); break;
    case SearchOrder::Address: order_ = orderOf(entries_, asNumber(&SearchEntry::ADRESA)); break;
    case SearchOrder::PersonType: order_ = orderOf(entries_, asText(&SearchEntry::TIP)); break;
    case SearchOrder::Arrears: order_ = orderOf(entries_, std::mem_fn(&SearchEntry::TDATOR)); break;
    }
}

void SearchList::setArrears(Id IDGOS, Lei TDATOR)
{
    if (const auto entry = std::ranges::find(entries_, IDGOS, &SearchEntry::IDGOS); entry != entries_.end())
        entry->TDATOR = TDATOR;
}

} // namespace zumiro
