/*
 * Checks the ordering helpers that the selections rest on: moving rows into a given order, stable
 * sorting by a key, ranking texts, and finding a taxpayer's rows. The sorts are compared by row
 * numbers, not just by keys, because keeping equal keys in their first order is part of what they
 * promise.
 */
#include "core/rules/selection.h"
#include "tests/support/printers.h"

namespace zumiro {
namespace {

using testing::ElementsAre;

// ByTaxpayer is given no key function, so it relies on the IDGOS member. The defaults are what a
// lookup without a match returns.
struct Row {
    Id IDGOS = 0;
    QString name;
};

std::vector<QString> namesOf(std::span<const Row> rows)
{
    std::vector<QString> names;
    for (const Row& row : rows)
        names.push_back(row.name);
    return names;
}

std::vector<Id> idsOf(std::span<const Row> rows)
{
    std::vector<Id> ids;
    for (const Row& row : rows)
        ids.push_back(row.IDGOS);
    return ids;
}

// order[i] names the row that moves to place i: {1, 2, 3, 4, 0} gives "bcdea", while reading it
// the other way round would give "eabcd".
TEST(Permute, PutsEachRowWhereTheOrderSaysThroughEveryCycle)
{
    const std::pair<std::vector<std::size_t>, QString> cases[] = {
        {{0, 1, 2, 3, 4}, "abcde"}, {{4, 3, 2, 1, 0}, "edcba"},
        {{1, 2, 3, 4, 0}, "bcdea"}, // one cycle through all
        {{1, 0, 3, 4, 2}, "badec"}, // a pair and a cycle of three
        {{0, 2, 1, 3, 4}, "acbde"},
    };
    for (const auto& [order, expected] : cases) {
        // Made anew for each case, since permute changes the vector in place.
        std::vector<QString> letters = {"a", "b", "c", "d", "e"};
        permute(letters, order);
        EXPECT_EQ(QStringList(letters.begin(), letters.end()).join(""), expected);
    }
}

TEST(SortByKey, KeepsTheOrderOfEqualKeysAndComparesTuplesByTheirParts)
{
    std::vector<Row> rows = {{3, "DEALU"}, {1, "VALEA"}, {2, "DEALU"}, {4, ""}, {5, "VALEA"}, {6, {}}};
    // The second part splits equal names: of the two DEALU rows, 2 has remainder 0 and comes
    // before 3. Rows 1 and 5 agree in both parts and stay in their first order.
    sortByKey(rows, [](const Row& row) { return std::tuple(row.name, row.IDGOS % 2); });
    EXPECT_THAT(namesOf(rows), ElementsAre("", "", "DEALU", "DEALU", "VALEA", "VALEA"));
    // A null text and an empty one are equal, so those two keep their order.
    EXPECT_THAT(idsOf(rows), ElementsAre(4, 6, 2, 3, 1, 5));

    std::vector<QString> keys = {"b", "a", "b", "a"};
    std::vector<Row> keyed = {{1}, {2}, {3}, {4}};
    // Sorts the keys along with the rows, so the two stay matched afterwards.
    sortByKeys(keyed, keys);
    EXPECT_THAT(keys, ElementsAre("a", "a", "b", "b"));
    EXPECT_THAT(idsOf(keyed), ElementsAre(2, 4, 1, 3));
}

/// Texts are sorted by their first sixteen letters, and whole only where those are equal.
TEST(SortByKeys, OrdersTextsAsComparingThemWholeDoes)
{
    // Outside the 16-bit range, so stored as two surrogates starting with 0xD83D. Compared by code
    // unit it comes before U+FF01 below, though its code point is higher.
    const char32_t astral[] = {0x1F600, 0};
    const QString beyond16 = "POPESCU ION VASILE";
    // The long names agree in their first sixteen letters, "POPESCU ION VASI", so only the rest
    // can order them. "A" and "A" with a zero character after it differ only in length, which a
    // key padded with zeros would hide. The null and empty texts, and the long name given twice,
    // check that equal keys stay in place.
    std::vector<QString> keys = {beyond16 + "B",
                                 beyond16 + "A",
                                 beyond16,
                                 "POPESCU ION VASIL",
                                 "",
                                 QString(),
                                 "popescu",
                                 "POPESCU",
                                 QString::fromLatin1("A\0B", 3),
                                 "A",
                                 QString::fromLatin1("A\0", 2),
                                 QString(QChar(0xFF01)),
                                 QString::fromUcs4(astral),
                                 "Ștefan",
                                 "Stefan",
                                 beyond16 + "A"};
    std::vector<std::size_t> expected(keys.size());
    std::iota(expected.begin(), expected.end(), std::size_t(0));
    // A stable sort of row numbers by whole texts leaves just one right answer, equal texts
    // included, against which both helpers are held.
    std::ranges::stable_sort(expected, [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });

    std::vector<std::size_t> byView(keys.size());
    std::iota(byView.begin(), byView.end(), std::size_t(0));
    sortByKey(byView, [&](std::size_t row) { return QStringView(keys[row]); });
    EXPECT_EQ(byView, expected);

    std::vector<std::size_t> rows(keys.size());
    std::iota(rows.begin(), rows.end(), std::size_t(0));
    // Has to come last: it reorders keys, which the sorts above read by row number.
    sortByKeys(rows, keys);
    EXPECT_EQ(rows, expected);
}

TEST(Ranks, AreInTheOrderOfTheTextsAndOneForEqualOnes)
{
    // Ranks have no gaps: both VALEA get 2 and the next text gets 3. Capitals come before small
    // letters, so "dealu" is last.
    EXPECT_THAT(keyOrder::ranks(std::vector<QString>{"VALEA", "", "DEALU", QString(), "VALEA", "dealu"}),
                ElementsAre(2, 0, 1, 0, 2, 3));
}

TEST(ByTaxpayer, FindsEachTaxpayersRowsInTheTablesOrder)
{
    const ByTaxpayer<Row> rows(std::vector<Row>{{7, "a"}, {3, "b"}, {7, "c"}, {5, "d"}, {3, "e"}, {7, "f"}});
    EXPECT_THAT(namesOf(rows.of(7)), ElementsAre("a", "c", "f"));
    EXPECT_THAT(namesOf(rows.of(3)), ElementsAre("b", "e"));
    EXPECT_THAT(namesOf(rows.of(5)), ElementsAre("d"));
    // Numbers below, between and above those present, so a search that stops at a neighbour would
    // be caught.
    for (const Id missing : {0, 4, 6, 8})
        EXPECT_TRUE(rows.of(missing).empty()) << missing;
    EXPECT_EQ(rows.one(8).name, "");
    // All rows come grouped by rising IDGOS, and within a taxpayer in the order they were given.
    EXPECT_THAT(namesOf(rows.all()), ElementsAre("b", "e", "d", "a", "c", "f"));
    EXPECT_TRUE(ByTaxpayer<Row>().of(1).empty());
}

} // namespace
} // namespace zumiro
