/*
 * Loads the property of the whole town for the report, and keeps the details of the person who
 * signs it. Property is grouped by taxpayer, so only the owners are sorted, and each owner's rows
 * are looked up by IDGOS. The signer's details live in the settings, and one table of keys drives
 * both loading and saving.
 */
#include "register/store/patrimony/patrimony.h"

#include "core/rules/selection.h"
#include "core/store/settings_file.h"

namespace zumiro {
namespace {

constexpr auto declarantSection = "VAR";
// Pairs each settings key with the member it fills, so a new entry here is both loaded and saved.
constexpr std::pair<const char*, QString PatrimonyDeclarant::*> declarantKeys[] = {
    {"NUMED", &PatrimonyDeclarant::surname},
    {"PRENUMED", &PatrimonyDeclarant::givenName},
    {"FUNCTIED", &PatrimonyDeclarant::position},
};

TownPatrimony loadTables(Database& db)
{
    ReadTransaction tx(db);
    // A key of 0 alone does not mark an empty row: an imported building with IDCLAD 0 and SUPRAFD
    // 80 stays.
    std::vector<Pag2> buildings = tx.all<Pag2>();
    // Older imports gave such a row to every file that had no building.
    std::erase_if(buildings, [](const Pag2& row) { return row.IDCLAD == 0 && row.SUPRAFD == 0; });
    return {tx.all<Gospodar>({"IDGOS", "SATUL", "ROL", "NUMEP", "CNP", "STRADA", "TIP", "SCCLAD", "SCTI",
                              "SCAUTO", "SCTE"}),
            ByTaxpayer(tx.all<AutoDet>({"IDGOS", "IDDETA", "TipAuto", "Marca", "Capacit", "Serie", "SerieM",
                                        "DataOut", "DataDob", "NrActD", "DataInstr", "NrActV"})),
            ByTaxpayer(tx.all<Pag1>()), ByTaxpayer(tx.all<Pag4>()), ByTaxpayer(std::move(buildings))};
}

} // namespace

TownPatrimony loadPatrimony(Database& db)
{
    TownPatrimony town = loadTables(db);
    // The roll number compares as text, so "10" comes before "9"; IDGOS settles ties.
    sortByKey(town.owners,
              [](const Gospodar& owner) { return std::tuple(owner.SATUL, owner.ROL, owner.IDGOS); });
    return town;
}

PatrimonyDeclarant loadDeclarant(Database& db)
{
    ReadTransaction tx(db);
    PatrimonyDeclarant declarant;
    for (const auto& [key, member] : declarantKeys)
        declarant.*member = CitesteSet(tx, declarantSection, key);
    return declarant;
}

void saveDeclarant(Database& db, const PatrimonyDeclarant& declarant)
{
    WriteTransaction tx(db);
    for (const auto& [key, member] : declarantKeys)
        ScrieSet(tx, declarantSection, key, declarant.*member);
    tx.commit();
}

} // namespace zumiro
