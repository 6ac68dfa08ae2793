/*
 * Chooses rows from the tables of a ListSources, joins them to their taxpayers and sorts them for
 * printing. ListSources::owned leaves out rows whose taxpayer is gone; landMovements looks owners
 * up itself and keeps such rows. Heavy vehicles and the two fees are summed in maps, whose key
 * order becomes the order of the list. Apart from the fee sums, the results point into the
 * ListSources, which must outlive them and stay unchanged meanwhile.
 */
#include "enforcement/rules/lists/register_lists.h"

#include "core/rules/taxes.h"
#include "platform/base/dates.h"

#include <map>

namespace zumiro {

namespace {

// Goes by the wording of the description alone. After "Vehicule " everything counts except what
// goes on with "nein"; after "Auto " only a text that also has " axe, " in it.
bool isHeavyVehicle(const QString& DENUM)
{
    if (DENUM.startsWith(u"Vehicule "))
        return !DENUM.startsWith(u"Vehicule nein");
    return DENUM.startsWith(u"Auto ") && DENUM.contains(u" axe, ");
}

/// The place of a category among the five of the list; none for any other.
std::optional<int> farmlandCategory(const QString& name)
{
    // The order is that of the columns in LandMovement::hectares, so a group may not be moved
    // without them. Names must match in full, letter case included.
    static const QStringList categories[] = {
        {"Teren arabil"},
        {"Vie", "Vie pe rod", "Vie pana la intrarea pe rod"},
        {"Pasune", "Faneata", "Pasuni - fanete"},
        {"Padure", "Fond forestier sau alt teren"},
        {"Livada", "Livada pe rod", "Livada pana la intrarea pe rod"},
    };
    for (int category = 0; category < std::ssize(categories); ++category) {
        if (categories[category].contains(name))
            return category;
    }
    return {};
}

// Land with these names is left out of the list altogether, while a name in neither table is still
// listed.
bool isNotFarmland(const QString& name)
{
    static const QStringList names = {
        "Curti-constructii",           "Neproductiv",       "Teren cu ape",
        "Teren de constructii",        "Teren neproductiv", "Teren cu apa, fara amenajari piscicole",
        "Teren cu amenajari piscicole"};
    return names.contains(name);
}

} // namespace

std::vector<const Gospodar*> personsByName(const ListSources& town, const TaxpayerFilter& filter)
{
    auto persons = admittedTaxpayers(town.taxpayers, filter);
    sortByKey(persons, [](const Gospodar* person) { return QStringView(person->NUMEP); });
    return persons;
}

std::vector<OwnedRow<ScVeterani>> exemptionLines(const ListSources& town)
{
    auto lines = town.owned(town.exemptions);
    sortByKey(lines, [](const auto& line) {
        return std::tuple(line.owner->TIP, line.owner->SATUL, line.owner->NUMEP);
    });
    return lines;
}

// DataOut is a day number, and one below 10000, zero included, stands for no date.
QDate deregisteredOn(const AutoDet& vehicle)
{
    return vehicle.DataOut < 10000 ? QDate() : fromDayNumber(vehicle.DataOut);
}

std::vector<OwnedRow<AutoDet>> allVehicles(const ListSources& town)
{
    auto lines = town.owned(town.vehicles);
    const std::vector<std::size_t> type =
        ranksOf(lines, [](const auto& line) { return QStringView(line.owner->TIP); });
    // The keys are views of texts held by the taxpayers, not by the lines, so they stay valid
    // while the lines are moved.
    std::vector<std::pair<std::size_t, QStringView>> keys;
    keys.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        keys.emplace_back(type[i], lines[i].owner->ROL);
    // keys[i] describes lines[i] only until the lines are permuted, so the whole order is worked
    // out first.
    permute(lines, keyOrder::sortedOrder(keys, [&](std::size_t i) {
                return std::pair(keys[i].first, keyOrder::leadingLetters(keys[i].second));
            }));
    return lines;
}

std::vector<OwnedRow<AutoDet>> vehiclesOfRoll(const ListSources& town, const TaxpayerFilter& filter)
{
    auto lines = town.owned(town.vehicles);
    std::erase_if(lines, [&](const auto& line) {
        // A vehicle entered on 1 January is left out, as it was not yet there when the year began.
        // One removed on 1 January stays, and one removed the day before does not.
        const QDate removed = deregisteredOn(*line.row);
        return !filter.admits(*line.owner) || line.row->DataIn >= dayNumber(PrimaZiAn()) ||
               (removed.isValid() && removed < PrimaZiAn());
    });
    sortByLocalityAndRollOf(
        lines, [](const auto& line) -> const Gospodar& { return *line.owner; },
        [](const auto& line) { return line.owner->IDGOS; });
    return lines;
}

std::vector<HeavyVehiclesLine> heavyVehicleLines(const ListSources& town)
{
    // Taxpayer records that agree in roll number, name and person type share a line, whose owner
    // is the one met last.
    std::map<std::tuple<QString, QString, QString>, HeavyVehiclesLine, keyOrder::Less> owners;
    for (const auto& [owner, debt] : town.owned(town.debts)) {
        if (debt->GRUPA != impozitTransport || debt->SUMA2 <= 0 || !isHeavyVehicle(debt->DENUM))
            continue;
        HeavyVehiclesLine& line = owners[{owner->ROL, owner->NUMEP, owner->TIP}];
        line.owner = owner;
        line.NRX += debt->CANT;
        line.IMP += debt->SUMA2;
    }
    return valuesOf(std::move(owners));
}

std::vector<LandMovement> landMovements(const ListSources& town, Period period)
{
    std::vector<LandMovement> movements;
    for (const Debit& debit : town.debits) {
        const bool extravilan = debit.GRUPA == impozitExtravilan;
        const bool sale = debit.CATEG == u"Vanzare";
        const QString name = debit.DENUM.trimmed();
        if ((!extravilan && debit.GRUPA != impozitIntravilan) || (!sale && debit.CATEG != u"Cumparare") ||
            !period.contains(debit.DINDATA) || isNotFarmland(name))
            continue;

        // The null result is allowed for here: the movement is kept with an empty locality and
        // roll number.
        const Gospodar* owner = town.ownerOf(debit.IDGOS);
        LandMovement movement{owner ? owner->SATUL : QString(), owner ? owner->ROL : QString(), &debit};
        // Land of a category that we do not know is listed without its area, for the clerk to look up.
        if (const auto category = farmlandCategory(name)) {
            // Each category has two neighbouring cells. A vineyard is category 1, so its
            // extravilan area goes to 2 * 1 + 1 = 3, and a sale of 0.5 is entered as -0.5. A text
            // that cannot be parsed counts as 0.
            const Fixed area = Fixed::parse(debit.VAL[0]).value_or(0);
            movement.hectares[2 * *category + extravilan] = sale ? -area : area;
        }
        movements.push_back(std::move(movement));
    }
    sortByKey(movements, [](const LandMovement& m) {
        return std::tuple(m.debit->DENUM, m.debit->CATEG, m.SATUL, m.ROL);
    });
    return movements;
}

std::vector<PsiPazaLine> psiPazaLines(const ListSources& town, const RollSelection& selection)
{
    std::map<std::pair<QString, QString>, PsiPazaLine, keyOrder::Less> rolls;
    for (const auto& [owner, fee] : town.owned(town.debts)) {
        const bool psi = fee->GRUPA == u"PSI";
        // PSI must be written exactly so, PAZA may be in any letter case. Rows without a date or
        // dated after 1 January are no part of the opening position.
        if ((!psi && fee->GRUPA.compare(u"PAZA", Qt::CaseInsensitive) != 0) || !fee->DINDATA.isValid() ||
            fee->DINDATA > PrimaZiAn() || (!selection.SiZero && fee->SUMA2 == 0 && fee->RESTINI == 0))
            continue;
        // Locality and roll number are tested on the fee row, the person type on its owner. The
        // sums are then kept under the owner's locality and roll number.
        if (!selection.admitsLocality(fee->SATUL) || !selection.rolls.admitsStrictly(fee->ROL) ||
            !selection.admitsType(owner->TIP))
            continue;

        PsiPazaLine& line =
            rolls.try_emplace({owner->SATUL, owner->ROL}, PsiPazaLine{owner->SATUL, owner->ROL})
                .first->second;
        // Only a fee dated 1 January itself has a current part. With SUMA2 100 and RESTINI 20 it
        // gives 100 current and 20 rest; with an earlier date, 0 and 120.
        const Lei current = fee->DINDATA == PrimaZiAn() ? fee->SUMA2 : 0;
        (psi ? line.PSICURENT : line.PAZACURENT) += current;
        (psi ? line.PSIREST : line.PAZAREST) += fee->RESTINI + fee->SUMA2 - current;
    }
    return valuesOf(std::move(rolls));
}

std::vector<OwnedRow<Datorii>> fineLines(const ListSources& town, const LevySelection& selection)
{
    const TaxpayerFilter filter{.type = selection.type};
    auto lines = town.owned(town.debts);
    // A row needs a positive SUMA2 or RESTINI to be listed at all. DoarCuSold asks in addition for
    // a positive SUMA or REST.
    std::erase_if(lines, [&](const auto& line) {
        const Datorii& fine = *line.row;
        return fine.GRUPA != selection.Grupa || (fine.SUMA2 <= 0 && fine.RESTINI <= 0) ||
               (selection.DoarCuSold && fine.SUMA <= 0 && fine.REST <= 0) || !filter.admits(*line.owner);
    });
    sortByKey(lines,
              [](const auto& line) { return std::pair(line.owner->SATUL, rollNumber(line.row->ROL)); });
    return lines;
}

// Finds the mark anywhere in the text, with or without one blank before the H and in either letter
// case, as in "achitat 48 h".
bool paidWithin48Hours(const Datorii& fine)
{
    return fine.DOCJUS.contains(u"48H", Qt::CaseInsensitive) ||
           fine.DOCJUS.contains(u"48 H", Qt::CaseInsensitive);
}

} // namespace zumiro
