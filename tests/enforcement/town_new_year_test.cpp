/*
 * Takes a generated town of 5,000 taxpayers over into a new year with FacImport, then assesses it.
 * The rows of the old year are kept in maps by IDGOS, so that each taxpayer's land can be compared
 * before and after, and each sale looked up among the report's skipped lines. The assessment comes
 * last because its balances are worked out from the property that the take-over left.
 */
#include "bench/town/town.h"
#include "core/store/new_year/take_over.h"
#include "core/store/settings_store.h"
#include "platform/base/dates.h"
#include "register/store/assessment.h"
#include "tests/support/office.h"

#include <gtest/gtest.h>

// The take-over of a generated town, whose year of purchases and sales was never checked against
// what each taxpayer holds.

namespace zumiro {
namespace {

template <class Row>
std::map<Id, Row> byTaxpayer(std::vector<Row> rows)
{
    std::map<Id, Row> found;
    // The first row of an IDGOS wins: try_emplace leaves a later duplicate out, so the comparisons
    // rest on one row for each taxpayer.
    for (Row& row : rows)
        found.try_emplace(row.IDGOS, std::move(row));
    return found;
}

bool anyBelowZero(const Pag1& land)
{
    return std::ranges::any_of(land.L, [](const auto& row) {
        return std::ranges::any_of(row, [](Fixed area) { return area < 0; });
    });
}

bool anyBelowZero(const Pag4& land)
{
    const auto below = [](Fixed area) { return area < 0; };
    return std::ranges::any_of(land.CC, below) ||
           std::ranges::any_of(land.AL, [&](const auto& row) { return std::ranges::any_of(row, below); });
}

TEST(TownNewYear, OpensWithNoNegativeAreaOrTaxAndListsEachSaleNotApplied)
{
    test::Office oldYear;
    sample::makeTown(oldYear.session.folders, 5'000);
    const std::vector<Debit> documents = oldYear.all<Debit>();
    const auto rollOf = byTaxpayer(oldYear.all<Gospodar>());
    const auto outsideBefore = byTaxpayer(oldYear.all<Pag1>());
    const auto insideBefore = byTaxpayer(oldYear.all<Pag4>());

    test::Office newYear;
    Progress silent;
    const ImportReport report = FacImport(newYear.session, oldYear.db.folder(), {}, silent);
    const auto outside = byTaxpayer(newYear.all<Pag1>());
    const auto inside = byTaxpayer(newYear.all<Pag4>());
    for (const auto& [IDGOS, land] : outside)
        EXPECT_FALSE(anyBelowZero(land)) << "Pag1 of IDGOS " << IDGOS;
    for (const auto& [IDGOS, land] : inside)
        EXPECT_FALSE(anyBelowZero(land)) << "Pag4 of IDGOS " << IDGOS;

    // A taxpayer with one purchase or sale of land has it applied, or listed with his rows as they were.
    std::map<Id, int> transfers;
    // Counts purchases and sales of every kind, not only of land. With two transfers one could be
    // applied and the other listed, and the rows would no longer tell which, so such taxpayers are
    // passed over below.
    for (const Debit& document : documents)
        transfers[document.IDGOS] += document.CATEG == u"Cumparare" || document.CATEG == u"Vanzare";
    int salesListed = 0;
    for (const Debit& document : documents) {
        const bool ofLand = document.FISIER == u"PAG1" || document.FISIER == u"PAG4";
        if (document.CATEG != u"Vanzare" || !ofLand || transfers[document.IDGOS] != 1)
            continue;
        const QString line = QString("ROL %1, Vanzare nr. %2 din %3: ")
                                 .arg(rollOf.at(document.IDGOS).ROL)
                                 .arg(document.NR)
                                 .arg(dateText(document.DINDATA));
        // Only the start of a skipped line is compared, since the text after the colon is not
        // known here.
        const bool listed = std::ranges::any_of(
            report.skipped, [&](const QString& skipped) { return skipped.startsWith(line); });
        const bool unchanged = document.FISIER == u"PAG1"
                                   ? outside.at(document.IDGOS) == outsideBefore.at(document.IDGOS)
                                   : inside.at(document.IDGOS) == insideBefore.at(document.IDGOS);
        // Fails both for a sale that vanished (rows unchanged, nothing listed) and for one that
        // was applied and listed as well.
        EXPECT_EQ(listed, unchanged) << line.toStdString();
        salesListed += listed;
    }
    // Without a single listed sale the loop above would have proved only half of its rule.
    EXPECT_GT(salesListed, 0);

    IncarcaSetari(newYear.session);
    for (TownAssessment run(newYear.db, newYear.settings); !run.finished();)
        EXPECT_TRUE(run.assessBatch().isEmpty());
    for (const SoldCalc& balance : newYear.all<SoldCalc>())
        EXPECT_GE(balance.SUMA, 0) << balance.GRUPA.toStdString() << " of IDGOS " << balance.IDGOS;
}

} // namespace
} // namespace zumiro
