#include "register/rules/search_list.h"

#include "platform/base/code_page.h"

#include <QSet>

#include <algorithm>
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

qint64 leadingNumber(const QString& text)
{
    const auto digits = std::ranges::find_if_not(text, [](QChar c) { return c.isDigit(); }) - text.begin();
    return digits > 0 ? QStringView(text).left(digits).toLongLong() : std::numeric_limits<qint64>::max();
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

auto asText(QString SearchEntry::*column)
{
    return [column](const SearchEntry& entry) { return QStringView(entry.*column); };
}

auto asNumber(QString SearchEntry::*column)
{
    return [column](const SearchEntry& entry) {
        return std::pair(leadingNumber(entry.*column), QStringView(entry.*column));
    };
}

QStringList distinct(const std::vector<SearchEntry>& entries, QString SearchEntry::*column)
{
    QSet<QString> seen;
    for (const SearchEntry& entry : entries)
        seen.insert(entry.*column);
    seen.remove({});
    QStringList texts = seen.values();
    texts.sort();
    return texts;
}

} // namespace

SearchList::SearchList(std::vector<SearchEntry> entries) : order_(positions(entries.size()))
{
    entries_.reserve(entries.size());
    for (const std::size_t at : orderOf(entries, asText(&SearchEntry::NUMEP))) {
        names_ += entries[at].NUMEP.toUpper();
        nameStarts_.push_back(names_.size());
        entries_.push_back(std::move(entries[at]));
    }
}

QStringView SearchList::upperName(std::size_t at) const
{
    return QStringView(names_).sliced(nameStarts_[at], nameStarts_[at + 1] - nameStarts_[at]);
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
        if ((name.isEmpty() || upperName(at).contains(name)) && matches(entries_[at]))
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

QStringList SearchList::localities() const
{
    return distinct(entries_, &SearchEntry::SATUL);
}

QStringList SearchList::streets() const
{
    return distinct(entries_, &SearchEntry::STRADA);
}

} // namespace zumiro
