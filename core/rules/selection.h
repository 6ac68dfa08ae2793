#pragma once

#include "core/rules/grouping.h"
#include "core/rules/rows.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

// Whom and what days a list covers, and the order of its rows.

namespace zumiro {

/// Both days included.
struct Period {
    QDate Data0;
    QDate Data1;

    bool contains(QDate day) const { return day.isValid() && Data0 <= day && day <= Data1; }
    /// "01.03.2027 - 31.03.2027"
    QString text() const;
};

/// In the order of the entries of the lists that offer them.
enum class PersonType { Any, Natural, Legal };

/// As Gospodar::TIP holds it; empty for `Any`.
QString personTypeText(PersonType type);

/// Nothing for a roll number that is not a number. Those sort before all numbers.
inline std::optional<Fixed> rollNumber(const QString& ROL)
{
    return Fixed::parse(QStringView(ROL));
}

/// Two zeros stand for all roll numbers.
struct RollRange {
    std::int64_t ROL0 = 0;
    std::int64_t ROL1 = 0;

    /// The test of most lists: between the bounds, or not a number at all.
    bool admits(const QString& ROL) const;
    /// Each bound counts only when it is above 0, and then only a number passes it.
    bool admitsStrictly(const QString& ROL) const;
};

struct TaxpayerFilter {
    /// Empty for every locality.
    QString SATUL;
    PersonType type = PersonType::Any;
    RollRange rolls;

    bool admitsLocality(const QString& locality) const { return SATUL.isEmpty() || SATUL == locality; }
    bool admitsType(const QString& TIP) const;
    /// By locality, person type and `RollRange::admits`.
    bool admits(const Gospodar& taxpayer) const;
};

namespace keyOrder {

// Three ways at once: `<` on a tuple of texts compares each equal text twice.
inline int compare(const QString& a, const QString& b)
{
    // Equal texts read from one column often share their characters, as localities and person types do.
    if (a.constData() == b.constData() && a.size() == b.size())
        return 0;
    return QString::compare(a, b);
}
inline int compare(QStringView a, QStringView b)
{
    if (a.data() == b.data() && a.size() == b.size())
        return 0;
    return a.compare(b);
}
template <class T>
int compare(const T& a, const T& b);
template <class A, class B>
int compare(const std::pair<A, B>& a, const std::pair<A, B>& b);
template <class... T>
int compare(const std::tuple<T...>& a, const std::tuple<T...>& b);

template <class T>
int compare(const T& a, const T& b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}
template <class A, class B>
int compare(const std::pair<A, B>& a, const std::pair<A, B>& b)
{
    const int first = compare(a.first, b.first);
    return first != 0 ? first : compare(a.second, b.second);
}
template <class... T>
int compare(const std::tuple<T...>& a, const std::tuple<T...>& b)
{
    int result = 0;
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        static_cast<void>((((result = compare(std::get<I>(a), std::get<I>(b))) == 0) && ...));
    }
    (std::index_sequence_for<T...>());
    return result;
}

/// For a std::map: the order of `<`, found faster.
struct Less {
    template <class Key>
    bool operator()(const Key& a, const Key& b) const
    {
        return compare(a, b) < 0;
    }
};

/// The positions of the keys in their order; equal keys keep theirs.
template <class Key>
std::vector<std::size_t> sortedOrder(const std::vector<Key>& keys)
{
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::ranges::stable_sort(order,
                             [&](std::size_t a, std::size_t b) { return compare(keys[a], keys[b]) < 0; });
    return order;
}

/// The first sixteen UTF-16 units of a text, four to a number. Texts that differ there are in the
/// order of `compare` by these; one that ends early counts as followed by zeros.
inline std::array<std::uint64_t, 4> leadingLetters(QStringView text)
{
    std::array<std::uint64_t, 4> letters = {};
    for (qsizetype at = 0; at < 16; ++at)
        letters[at / 4] = letters[at / 4] << 16 | (at < text.size() ? text[at].unicode() : 0u);
    return letters;
}

/// For each key, the rank of its value among the distinct ones, in the order of `compare`. Cheap where
/// the values are few, as localities are.
template <class Key>
std::vector<std::size_t> ranks(const std::vector<Key>& keys)
{
    std::map<Key, std::size_t, Less> distinct;
    std::vector<typename decltype(distinct)::iterator> of;
    of.reserve(keys.size());
    for (const Key& key : keys)
        of.push_back(distinct.try_emplace(key).first);
    std::size_t rank = 0;
    for (auto& [value, itsRank] : distinct)
        itsRank = rank++;
    std::vector<std::size_t> result;
    result.reserve(keys.size());
    for (const auto& found : of)
        result.push_back(found->second);
    return result;
}

/// As `sortedOrder`, where `leading(i)` is a value that never orders keys[i] otherwise than `compare`
/// does and already tells most keys apart: only keys with equal leading values are compared whole.
/// Those values lie side by side, which spares the sort reading each key's texts wherever they are.
template <class Key, class Leading>
std::vector<std::size_t> sortedOrder(const std::vector<Key>& keys, Leading leading)
{
    using Value = std::decay_t<std::invoke_result_t<Leading&, std::size_t>>;
    std::vector<std::pair<Value, std::size_t>> led;
    led.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        led.emplace_back(leading(i), i);
    std::ranges::stable_sort(led, [&](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return compare(keys[a.second], keys[b.second]) < 0;
    });
    std::vector<std::size_t> order;
    order.reserve(led.size());
    for (const auto& [value, at] : led)
        order.push_back(at);
    return order;
}

/// As `sortedOrder`; texts are told apart by their first letters where those differ.
template <class Key>
std::vector<std::size_t> sortedOrderOf(const std::vector<Key>& keys)
{
    if constexpr (std::is_same_v<Key, QString> || std::is_same_v<Key, QStringView>)
        return sortedOrder(keys, [&](std::size_t i) { return leadingLetters(keys[i]); });
    else
        return sortedOrder(keys);
}

} // namespace keyOrder

/// Sorts the rows and their keys, one for each row, by the keys. Rows with equal keys keep their order.
template <class Row, class Key>
void sortByKeys(std::vector<Row>& rows, std::vector<Key>& keys)
{
    std::vector<std::size_t> order = keyOrder::sortedOrderOf(keys);
    permute(keys, order);
    permute(rows, std::move(order));
}

/// Sorts by a key that is computed once for each row. Rows with equal keys keep their order.
template <class Row, class Key>
void sortByKey(std::vector<Row>& rows, Key key)
{
    using KeyType = std::decay_t<std::invoke_result_t<Key&, const Row&>>;
    std::vector<KeyType> keys;
    keys.reserve(rows.size());
    for (const Row& row : rows)
        keys.push_back(std::invoke(key, row));
    std::vector<std::size_t> order = keyOrder::sortedOrderOf(keys);
    keys = {};
    permute(rows, std::move(order));
}

/// For each row, the rank of `value(row)` among the distinct values (see `keyOrder::ranks`): for values
/// that are few, as localities and person types are, so that a sort compares numbers and not texts.
template <class Row, class Value>
std::vector<std::size_t> ranksOf(const std::vector<Row>& rows, Value value)
{
    using Key = std::decay_t<std::invoke_result_t<Value&, const Row&>>;
    std::vector<Key> values;
    values.reserve(rows.size());
    for (const Row& row : rows)
        values.push_back(std::invoke(value, row));
    return keyOrder::ranks(values);
}

/// Sorts the rows by the locality and the roll's number of `owner(row)`, and then by `then(row)`. Rows
/// with equal keys keep their order.
template <class Row, class Owner, class Then>
void sortByLocalityAndRollOf(std::vector<Row>& rows, Owner owner, Then then)
{
    // A town has a few localities: their ranks order the rows without reading a name at each comparison.
    const std::vector<std::size_t> locality =
        ranksOf(rows, [&](const Row& row) { return QStringView(std::invoke(owner, row).SATUL); });
    using Tie = std::decay_t<std::invoke_result_t<Then&, const Row&>>;
    std::vector<std::tuple<std::size_t, std::optional<Fixed>, Tie>> keys;
    keys.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        keys.emplace_back(locality[i], rollNumber(std::invoke(owner, rows[i]).ROL),
                          std::invoke(then, rows[i]));
    permute(rows, keyOrder::sortedOrder(keys));
}

/// Roll "9" comes before roll "10".
void sortByRoll(std::vector<Gospodar>& taxpayers);
void sortByLocalityAndRoll(std::vector<Gospodar>& taxpayers);

/// Those that the filter admits, in the order given.
std::vector<Gospodar> selectTaxpayers(std::vector<Gospodar> taxpayers, const TaxpayerFilter& filter);

} // namespace zumiro
