#pragma once

#include "core/rules/rows.h"

#include <algorithm>
#include <functional>
#include <optional>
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

/// Sorts by a key that is computed once for each row. Rows with equal keys keep their order.
template <class Row, class Key>
void sortByKey(std::vector<Row>& rows, Key key)
{
    using KeyType = std::decay_t<std::invoke_result_t<Key&, const Row&>>;
    std::vector<std::pair<KeyType, std::size_t>> order;
    order.reserve(rows.size());
    for (const Row& row : rows)
        order.emplace_back(std::invoke(key, row), order.size());
    std::ranges::stable_sort(order, [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    for (const auto& entry : order)
        sorted.push_back(std::move(rows[entry.second]));
    rows = std::move(sorted);
}

/// Roll "9" comes before roll "10".
void sortByRoll(std::vector<Gospodar>& taxpayers);
void sortByLocalityAndRoll(std::vector<Gospodar>& taxpayers);

/// Those that the filter admits, in the order given.
std::vector<Gospodar> selectTaxpayers(std::vector<Gospodar> taxpayers, const TaxpayerFilter& filter);

} // namespace zumiro
