/*
 * Compares SearchList with a plain sort and filter over the same 500 files. Town fills both from
 * one seeded draw; byName works out the expected ids, and found asks the list for them, checking
 * each entry against its file on the way.
 */
#include "register/rules/search_list.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

namespace zumiro {
namespace {

/// A town whose names begin alike for longer than a sort key holds, repeat, differ by case or by one
/// letter at the end, and whose capitals may be longer than the name.
struct Town {
    std::vector<Gospodar> files;
    SearchList list;

    Town()
    {
        const QString names[] = {
            "",
            "POP",
            "POP ",
            "Pop",
            "POPA",
            "POPESCU A. MARI",
            "POPESCU A. MARIA",
            "POPESCU A. MARIAN",
            "POPESCU A. MARIAA",
            "POPESCU A. MARIA DANA",
            "POPESCU A. MARIA ELENA",
            "POPESCU A. MARIA ELENA ",
            QString("POP") + QChar(0),
            QString("POP") + QChar(0) + "A",
            "\u0218TEFAN ION",
            "\u015ETEFAN ION",
            "STRAU\u00DF",
            "STRAUSS",
            "pop ion",
        };
        const QString villages[] = {"VALEA", "DEAL", ""};
        std::mt19937 dice(7);
        SearchFiles loaded;
        for (Id IDGOS = 1; IDGOS <= 500; ++IDGOS) {
            // Braces evaluate in order and the generator is used without a distribution, so the
            // draws are the same with every compiler. Ids run from 1 without gaps, which lets
            // found() take IDGOS - 1 as an index.
            files.push_back({.IDGOS = IDGOS,
                             .SATUL = villages[dice() % std::size(villages)],
                             .ROL = QString::number(IDGOS),
                             .NUMEP = names[dice() % std::size(names)],
                             .STRADA = villages[dice() % std::size(villages)] + " NOUA"});
            loaded.add(files.back(), Lei(IDGOS));
        }
        list = SearchList(std::move(loaded));
    }

    /// The files whose capitals hold `part`, as ids in the order of their names.
    std::vector<Id> byName(const QString& part) const
    {
        std::vector<Gospodar> sorted = files;
        // Names compare by code unit, so "Pop" comes after "POPESCU". The sort must be stable to
        // leave equal names in the order of their ids.
        std::ranges::stable_sort(sorted, {}, [](const Gospodar& file) { return QStringView(file.NUMEP); });
        std::vector<Id> ids;
        for (const Gospodar& file : sorted) {
            // Capitals can be longer than the name: "STRAUß" becomes "STRAUSS" and so matches
            // "SS".
            if (file.NUMEP.toUpper().contains(part))
                ids.push_back(file.IDGOS);
        }
        return ids;
    }

    std::vector<Id> found(const QString& part) const
    {
        std::vector<Id> ids;
        for (const SearchEntry* entry : list.find({.namePart = part})) {
            const Gospodar& file = files.at(entry->IDGOS - 1);
            EXPECT_EQ(entry->NUMEP, file.NUMEP);
            EXPECT_EQ(entry->SATUL, file.SATUL);
            EXPECT_EQ(entry->ROL, file.ROL);
            EXPECT_EQ(entry->TDATOR, Lei(entry->IDGOS));
            ids.push_back(entry->IDGOS);
        }
        return ids;
    }
};

TEST(SearchList, ListsByNameAsTheTextsCompareAndEqualNamesAsRead)
{
    const Town town;
    for (const QString part : {"", "POPESCU A. MARIA", "SS", "\u015ETEFAN", "ZZ"})
        EXPECT_EQ(town.found(part), town.byName(part)) << part.toStdString();
    // Two empty results would also be equal, so this makes sure that the comparison above had
    // something to compare.
    EXPECT_THAT(town.found("SS"), testing::Not(testing::IsEmpty()));
}

TEST(SearchList, OffersTheLocalitiesAndStreetsOnceEachInOrder)
{
    const Town town;
    // The empty village is left out of the localities, but its street " NOUA" stays, and its
    // leading space sorts it first.
    EXPECT_EQ(town.list.localities(), (QStringList{"DEAL", "VALEA"}));
    EXPECT_EQ(town.list.streets(), (QStringList{" NOUA", "DEAL NOUA", "VALEA NOUA"}));
}

} // namespace
} // namespace zumiro
