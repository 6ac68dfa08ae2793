/*
 * Converts a debit document between the form that the clerk types and the stored row, in both
 * directions. BuildDebitList picks the page and fills the CAMP and VAL pairs through writeLand or
 * writeVehicle, and describeDebit undoes this through readLand or readVehicle. Each writer and its
 * reader must keep the same column names and the same order of pairs. changedDebit uses both
 * directions to replace a row without losing its keys or what was collected.
 */
#include "register/rules/debits.h"

#include "core/rules/taxes.h"
#include "register/rules/debit_vehicles.h"
#include "register/rules/property.h"

namespace zumiro {
namespace {

/// The column of Pag4 or Pag1 without its zone: "CC", "AL3", "L11".
QString landColumn(DebitTax tax, int category)
{
    // Categories count from 0 but columns from 1: category 10 outside the built-up area is L11.
    // Inside it the yards take category 0, so category 3 is already AL3.
    if (tax == DebitTax::Extravilan)
        return "L" + QString::number(category + 1);
    return category == 0 ? "CC" : "AL" + QString::number(category);
}

void writeLand(Debit& debit, const DescriereDebit& typed)
{
    debit.FISIER = typed.tax == DebitTax::Extravilan ? "PAG1" : "PAG4";
    // readLand takes the last character as the zone, so a zone must be exactly one character: L11
    // in zone B is stored as "L11B".
    debit.CAMP[0] = landColumn(typed.tax, typed.category) + typed.zone;
    debit.VAL[0] = typed.area.toString();
}

void writeVehicle(Debit& debit, const DescriereDebit& typed)
{
    const DebitVehicle& vehicle = debitVehicles().at(typed.category);
    debit.FISIER = vehicle.FISIER;
    // Advances only past a key that exists, so a kind that asks for pieces alone has them in the
    // first pair. readVehicle counts the same way.
    int pair = 0;
    for (const auto& [key, quantity] :
         {std::pair(vehicle.capacityKey, typed.capacity), std::pair(vehicle.piecesKey, typed.pieces)}) {
        if (!key.isEmpty()) {
            debit.CAMP[pair] = key;
            debit.VAL[pair++] = quantity.toString();
        }
    }
}

Fixed quantity(const Debit& debit, int pair)
{
    // A text that does not parse as a number reads as 0.
    return Fixed::parse(debit.VAL[pair]).value_or(0);
}

/// The column tells the category even where the text is not one of ours.
void readLand(DescriereDebit& typed, const Debit& debit)
{
    const QString& column = debit.CAMP[0];
    // A matching column overrides the category found by name; without a match that one stays.
    // Names are compared whole, so "L11B" yields L11 and not L1.
    for (int category = 0; category < debitCategories(typed.tax).size(); ++category) {
        if (landColumn(typed.tax, category) == column.left(column.size() - 1))
            typed.category = category;
    }
    typed.zone = column.right(1);
    typed.area = quantity(debit, 0);
}

void readVehicle(DescriereDebit& typed, const Debit& debit)
{
    // Needs a category that was found, because the vehicle's keys decide which pair holds which
    // quantity.
    const DebitVehicle& vehicle = debitVehicles().at(typed.category);
    int pair = 0;
    if (!vehicle.capacityKey.isEmpty())
        typed.capacity = quantity(debit, pair++);
    if (!vehicle.piecesKey.isEmpty())
        typed.pieces = quantity(debit, pair);
}

bool isLand(DebitTax tax)
{
    return tax == DebitTax::Intravilan || tax == DebitTax::Extravilan;
}

int categoryNamed(DebitTax tax, const QString& DENUM)
{
    const QStringList texts = debitCategories(tax);
    // Blanks and case are ignored because the stored text may have lost the padding of the offered
    // one.
    const auto found = std::ranges::find_if(texts, [&](const QString& text) {
        return text.trimmed().compare(DENUM.trimmed(), Qt::CaseInsensitive) == 0;
    });
    return found == texts.end() ? -1 : static_cast<int>(found - texts.begin());
}

} // namespace

QStringList debitCategories(DebitTax tax)
{
    QStringList texts;
    switch (tax) {
    case DebitTax::Unknown: break;
    case DebitTax::Buildings: texts << buildingsLineName; break;
    case DebitTax::Intravilan:
        texts << "Curti-constructii" << QStringList(intravilanLineNames.begin(), intravilanLineNames.end());
        break;
    case DebitTax::Extravilan:
        texts << QStringList(extravilanLineNames.begin(), extravilanLineNames.end());
        break;
    case DebitTax::Vehicles:
        for (const DebitVehicle& vehicle : debitVehicles())
            texts << vehicle.text;
    }
    return texts;
}

Debit BuildDebitList(const DescriereDebit& typed)
{
    // From here on the sign carries the direction: 120 typed for a "Vanzare" is stored as -120.
    // The tax must be known and the category in range, as both serve as an index below.
    const Lei amount = isDecrease(typed.CATEG) ? -typed.amount : typed.amount;
    Debit debit{
        .GRUPA = GrupeImpozite.at(static_cast<int>(typed.tax)),
        .DOCJUS = typed.DOCJUS,
        .NR = typed.NR,
        .CATEG = typed.CATEG,
        .DENUM = debitCategories(typed.tax).at(typed.category),
        .DINDATA = typed.DINDATA,
        // The taxpayer has the whole of the next month to pay.
        .PENDATA = QDate(typed.DINDATA.year(), typed.DINDATA.month(), 1).addMonths(2),
        .SUMAINI = amount,
        .SUMAC = amount,
    };
    if (isLand(typed.tax))
        writeLand(debit, typed);
    else if (typed.tax == DebitTax::Vehicles)
        writeVehicle(debit, typed);
    else
        debit.FISIER = "PAG2";
    return debit;
}

DescriereDebit describeDebit(const Debit& debit)
{
    // Only "Majorare" keeps its stored sign. A "Vanzare" of -120 comes back as 120, which
    // BuildDebitList turns negative again.
    DescriereDebit typed{
        .DINDATA = debit.DINDATA,
        .tax = isTax(debit.GRUPA) ? static_cast<DebitTax>(IndexGrupa(debit.GRUPA) - 1) : DebitTax::Unknown,
        .CATEG = debit.CATEG,
        .DOCJUS = debit.DOCJUS,
        .NR = debit.NR,
        .amount = debit.CATEG == u"Majorare" ? debit.SUMAINI : debit.SUMAINI.abs(),
    };
    // Buildings have a single category, so it stays 0 whatever the stored text says.
    if (typed.tax != DebitTax::Buildings)
        typed.category = categoryNamed(typed.tax, debit.DENUM);
    if (isLand(typed.tax))
        readLand(typed, debit);
    else if (typed.tax == DebitTax::Vehicles && typed.category >= 0)
        readVehicle(typed, debit);
    return typed;
}

Debit changedDebit(const Debit& old, const DescriereDebit& typed)
{
    Debit debit = BuildDebitList(typed);
    debit.IDDEB = old.IDDEB;
    debit.IDGOS = old.IDGOS;
    // The new row starts with nothing collected, so the collected part is taken off again. With
    // 100 at first and 60 left, 40 were collected; a new amount of 150 leaves 110.
    debit.SUMAC -= old.SUMAINI - old.SUMAC;
    // The land comparison finds its documents again by its own name for the category.
    const DescriereDebit before = describeDebit(old);
    // Under another tax or category the old name would be wrong, so the standard text stays.
    if (isLand(typed.tax) && before.tax == typed.tax && before.category == typed.category)
        debit.DENUM = old.DENUM;
    return debit;
}

} // namespace zumiro
