/*
 * Times the exchanges with other registers and authorities: the agricultural import, the land
 * comparison, the patrimony XML and the declarations. The first two need an agricultural register,
 * which makeRegister derives from the town's own tables, with some land changed on purpose. The
 * import gets it packed as an archive, the comparison as a plain folder.
 */
#include "bench/support.h"
#include "core/documents/templates.h"
#include "core/rules/edition.h"
#include "core/rules/taxes.h"
#include "core/store/backup/archive.h"
#include "platform/os/clock.h"
#include "register/documents/declarations/declarations.h"
#include "register/documents/patrimony/patrimony_xml.h"
#include "register/rules/agriculture/conversion.h"
#include "register/store/agriculture/comparison.h"
#include "register/store/agriculture/import.h"
#include "register/store/agriculture/register_tables.h"

namespace zumiro::bench {
namespace {

// Sums one value over its zones, taking the elements as they are.
Fixed total(const auto& byZone)
{
    return sumOf(byZone, std::identity());
}

/// The town's own land, but for a field of every tenth household.
RaLand registeredLand(const Pag1& outside, const Pag4& inside)
{
    RaLand land{.IDID = outside.IDGOS};
    // From hectares to square metres, so 1.5 becomes 15000. The yards further down are copied
    // without this step.
    const auto m2 = [](const auto& byZone) { return total(byZone) * squareMetresPerHectare; };
    // Gives the comparison something to find: household 20 gets 2500 square metres more than the
    // town has for it, household 21 gets none.
    land.EXTRA[1] = m2(outside.L[0]) + (land.IDID % 10 == 0 ? 2500 : 0);
    land.EXTRA[2] = m2(outside.L[1]);
    // The same area goes into two rows of the chapter, here and again for rows 7 and 8.
    land.EXTRA[4] = land.EXTRA[5] = m2(outside.L[2]);
    land.EXTRA[7] = land.EXTRA[8] = m2(outside.L[4]);
    land.EXTRA[11] = m2(outside.L[6]);
    land.INTRA[1] = m2(inside.AL[0]);
    land.INTRA[5] = m2(inside.AL[3]);
    land.INTRA[8] = m2(inside.AL[4]);
    land.INTRA[raYards] = total(inside.CC);
    return land;
}

void addHouseholds(WriteTransaction& tx, const std::vector<Gospodar>& taxpayers)
{
    // One volume for each pair of locality and person type, with the number it was given.
    std::map<std::pair<QString, int>, Id> volumes;
    for (const Gospodar& t : taxpayers) {
        const int type = isNaturalPerson(t) ? 1 : 3;
        // The number is worked out before the insertion, so the first pair gets 1 and the next new
        // one 2. A pair seen before keeps its number, and its volume is not inserted again.
        const auto [volume, isNew] = volumes.try_emplace({t.SATUL, type}, std::ssize(volumes) + 1);
        if (isNew)
            tx.insert(RaVolume{volume->second, t.SATUL, type});
        RaHousehold household{t.IDGOS, volume->second, t.ROL, "NU", t.NUMEP, t.CNP, t.NUMEP, {}, t.CNP};
        // The type also picks the slot: 1 for a natural person gives index 0, 3 for a legal one
        // gives index 2.
        household.STRADA[type - 1] = t.STRADA;
        // The last word of the address is taken as the house number: "Lunga 12" gives "12".
        household.NR[type - 1] = t.ADRESA.section(' ', -1);
        tx.insert(household);
    }
}

/// The data folder of an agricultural register of the same town, with three years of land.
QString makeRegister(Town& town)
{
    const QString folder = town.scratch("RA");
    os::makeFolder(folder);
    // A second database in its own folder, so the town is only read while the register is written.
    Database tables(folder);
    ReadTransaction ours(town.db);
    WriteTransaction tx(tables);
    tx.createTable<RaHousehold>();
    tx.createTable<RaVolume>();
    tx.createTable<RaLand>();
    tx.createTable<RaBuilding>();
    // Created without rows; nothing below fills it.
    tx.createTable("CAP7.dbf", {dbase::Field::number("ANUL", 4)});

    addHouseholds(tx, ours.all<Gospodar>());
    // Indexed by taxpayer, so each row of outside land finds its inside land without another pass
    // over the table.
    const ByTaxpayer inside(ours.all<Pag4>());
    ours.forEach<Pag1>({}, [&](const Pag1& outside) {
        RaLand land = registeredLand(outside, inside.one(outside.IDGOS));
        // The year field is itself the loop variable, so one land record is inserted three times:
        // for a fiscal year 2020 as 2018, 2019 and 2020.
        for (land.ANUL = AnFiscal - 2; land.ANUL <= AnFiscal; ++land.ANUL)
            tx.insert(land);
    });
    ours.forEach<Pag2>({}, [&](const Pag2& building) {
        tx.insert(RaBuilding{building.IDGOS, 1, building.SUPRAFD, building.DESTINATIE == 2 ? "D" : "A11",
                             building.ANUL});
    });
    tx.commit();
    return folder;
}

/// Onto the files that the town already has, every one of which changes.
void AgriImport(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // A new town for each pass, because the import changes its files and a second import would
        // start from other data. Building it and packing the register are not timed.
        auto town = std::make_unique<Town>(state);
        Progress silent;
        ScrieArhiva(makeRegister(*town), town->scratch("town.vkp"), silent);
        state.ResumeTiming();

        RaBackup backup(town->scratch("town.vkp"), silent);
        backup.CurataBazaRA(silent);
        benchmark::DoNotOptimize(VerificaROLDublate(backup.taxpayers()));
        ImportaDateRA(town->session, backup, {}, silent);

        state.PauseTiming();
        // Destroyed by hand while the timer is stopped; left to the end of the scope, the clean-up
        // would be timed.
        town.reset();
        state.ResumeTiming();
    }
}
TOWN_BENCHMARK(AgriImport);

void LandCompare(benchmark::State& state)
{
    Town town(state);
    const QString folder = makeRegister(town);
    Progress silent;
    // The counter is overwritten at each pass, so it shows the differences of one comparison and
    // not a sum.
    for (auto _ : state)
        state.counters["differences"] = double(findLandDifferences(town.session, folder, silent).size());
}
TOWN_BENCHMARK(LandCompare);

void PatrimonyXml(benchmark::State& state)
{
    Town town(state);
    const PatrimonyRequest request{{"POPA", "ANA", "INSPECTOR"}, false, os::today()};
    Progress silent;
    for (auto _ : state) {
        // The loading stands inside the loop, so the time covers reading the tables, making the
        // report and writing the file.
        const auto report = patrimonyReport(loadPatrimony(town.db), town.session.settings, request, silent);
        os::writeFile(town.scratch("P2000.xml"), report.xml);
        state.counters["bytes"] = double(report.xml.size());
    }
}
TOWN_BENCHMARK(PatrimonyXml);

/// Both kinds of person, each in its own document.
void Declarations(benchmark::State& state)
{
    Town town(state);
    // Called ahead of the loop to keep its work out of the timing.
    VerificaModele(town.db.folder());
    Progress silent;
    for (auto _ : state) {
        for (const PersonType type : {PersonType::Natural, PersonType::Legal}) {
            const DeclarationSelection selection{.taxpayers = {.type = type}, .NrAct = 1};
            // The document is removed in the timed part, so the deletion counts as well.
            os::removeFile(writeDeclarations(town.session, loadDeclaredDebts(town.db, selection), selection,
                                             os::today(), silent));
        }
    }
}
TOWN_BENCHMARK(Declarations);

} // namespace
} // namespace zumiro::bench
