/*
 * Puts a taxpayer's land, buildings and vehicles into Romanian phrases. The land phrases are made
 * first and serve both as certificate text and as choices; buildings and vehicles are then gone
 * through one by one, and those still owned get a second, differently worded phrase for the
 * certificate. Optional values pass through the part functions, which drop the surrounding words
 * together with an empty value. The word lists are read by position, so their order is tied to the
 * stored codes and areas.
 */
#include "collections/rules/certificate/property_texts.h"

#include "register/rules/building_tax.h"
#include "register/rules/buildings.h"

#include <algorithm>

namespace zumiro {
namespace {

// One name for each row of property.intravilan.AL, in the same order: landTexts walks through both
// together and indexes this list directly, so it may not be shorter than the rows.
const QStringList intravilanCategories = {"teren arabil", "pasune",      "faneata", "vie",
                                          "livada",       "neproductiv", "padure",  "teren cu ape"};
// Tied in the same way to the rows of property.extravilan.L.
const QStringList extravilanCategories = {"teren arabil",
                                          "pasuni-fanete",
                                          "vie pe rod",
                                          "vie pana la intrare pe rod",
                                          "livada pe rod",
                                          "livada pana la intrare pe rod",
                                          "padure",
                                          "teren de constructii",
                                          "teren neproductiv",
                                          "teren cu apa fara amenajari",
                                          "teren cu amenajari piscicole"};
// By DESTINATIE, which counts from 1.
const QStringList destinations = {"cladire de locuit", "cladire-anexa", "mansarda/subsol locuit",
                                  "mansarda/subsol nelocuit"};
/// By AutoDet::Inmatric.
const QStringList registrations = {", neinmatriculat,", ", inmatriculat,", ", inregistrat,"};

/// Nothing when there is no value.
QString part(const QString& before, const QString& value, const QString& after = {})
{
    // Only the value is trimmed; the words around it bring their own spaces and commas. The value
    // " Str. Morii " between ", adresa " and "," gives ", adresa Str. Morii,".
    return value.trimmed().isEmpty() ? QString() : before + value.trimmed() + after;
}

QString part(const QString& before, int value, const QString& after = {})
{
    // Zero and negative numbers count as no value, so a vehicle with AnulF 0 gets no year at all
    // rather than a year 0.
    return value > 0 ? before + QString::number(value) + after : QString();
}

QStringList landTexts(const Property& property, const Settings& settings)
{
    QStringList texts;
    // The wording takes the zone, the rank and the area; `family` begins the names of the first two.
    const auto add = [&](const QString& wording, std::span<const Fixed> areas, const QString& family) {
        // The column advances for empty areas too, which keeps the number tied to the zone: the
        // third area reads the settings TIZ3 and TIR3 even when the first two are zero.
        for (int column = 1; const Fixed area : areas) {
            const QString number = QString::number(column++);
            if (area > 0)
                texts << wording.arg(settings.text(family + 'Z' + number),
                                     settings.text(family + 'R' + number), area.toString(2));
        }
    };
    add("teren curti cu constructii zona %1 rang %2, cu suprafata de %3 mp", property.intravilan.CC, "TI");
    // The places are filled by their number, not by where they stand, so this wording can name the
    // area before the zone. A category without land adds no text but still uses up its name.
    for (int category = 0; const auto& areas : property.intravilan.AL)
        add(intravilanCategories[category++] +
                " intravilan, cu suprafata de %3 ha, incadrat in zona %1 rangul %2",
            areas, "TI");
    for (int category = 0; const auto& areas : property.extravilan.L)
        add(extravilanCategories[category++] +
                " extravilan, cu suprafata de %3 ha incadrat in zona %1 rangul %2",
            areas, "TE");
    return texts;
}

// The phrases of one building. It keeps a reference to the building, which must outlive it, and
// works out the use and the taxable value once for both phrases.
class BuildingTexts {
public:
    BuildingTexts(const Pag2& building, bool naturalPerson, const Settings& settings)
        : building_(building),
          naturalPerson_(naturalPerson),
          residential_(buildingUse(building) == BuildingUse::Residential),
          value_(CalcImpozitCladire(building, naturalPerson, settings).VALIMPOZ)
    {
    }

    // Names the destination of any building and puts the address in the middle, unlike the
    // certificate, which names it for dwellings alone and ends with the address.
    QString asChoice() const
    {
        return "cladire" + use() + part(", adresa ", building_.ADRESA, ",") + destination() +
               valuation(building_.CODMAT == 0 ? "din beton/caramida arsa" : "din lemn/caramida nearsa");
    }

    QString inCertificate() const
    {
        // CODMAT 0 takes the first material and any other code the second.
        return "Cladire" + use() + (residential_ ? destination() : QString()) +
               valuation(buildingMaterials[building_.CODMAT == 0 ? 0 : 1]) +
               part(" situata in ", building_.ADRESA);
    }

private:
    QString use() const
    {
        // A mixed dwelling reads " mixta rezidentiala".
        return QString(isMixedPart(building_) ? " mixta" : "") +
               (residential_ ? " rezidentiala" : " nerezidentiala");
    }

    QString destination() const
    {
        // DESTINATIE 1 gives the first text. For 0 or 5 the index falls outside the list, value
        // returns an empty string and the whole phrase is dropped.
        return part(" cu destinatia ", destinations.value(building_.DESTINATIE - 1));
    }

    /// Only a natural person's dwelling is valued by its age, material and area.
    QString valuation(const QString& material) const
    {
        const QString value = "valoarea impozabila de " + value_.toString(2) + " lei";
        if (!naturalPerson_ || !residential_)
            return " cu " + value;
        // All four values go into one arg call, so a percent sign inside the material cannot be
        // taken for a place to fill.
        return QString(", din anul %1, %2, avand suprafata construita desfasurata de %3 mp si %4")
            .arg(QString::number(building_.ANUL), material, building_.SUPRAFD.toString(2), value);
    }

    const Pag2& building_;
    bool naturalPerson_;
    bool residential_;
    Lei value_;
};

// The engine phrase comes from the caller, because a choice and the certificate word it
// differently.
QString vehicleText(const AutoDet& vehicle, const QString& engine)
{
    return vehicle.TipAuto.trimmed().replace("Autoturisme", "Autoturism") + part(" marca ", vehicle.Marca) +
           engine + part(" anul fab. ", vehicle.AnulF) + part(" capacitate ", vehicle.Capacit, " cmc") +
           part(" serie sasiu ", vehicle.Serie) + part(" serie motor ", vehicle.SerieM);
}

} // namespace

// The property is taken by value because its buildings are sorted here.
PropertyTexts describeProperty(Property property, bool naturalPerson, const Settings& settings)
{
    PropertyTexts texts{.land = landTexts(property, settings)};
    texts.choices << " * toate proprietatile *" << texts.land;

    std::ranges::stable_sort(property.buildings, {}, &Pag2::IDMANUAL);
    for (const Pag2& building : property.buildings) {
        const BuildingTexts described(building, naturalPerson, settings);
        texts.choices << described.asChoice();
        // A DATAOUT this early stands for a building that has not left the owner; an invalid QDate
        // also compares as earlier.
        if (building.DATAOUT < QDate(1910, 1, 1))
            texts.buildings << described.inCertificate();
    }
    for (const AutoDet& vehicle : property.vehicles) {
        // A vehicle without a type appears neither among the choices nor in the certificate.
        if (vehicle.TipAuto.trimmed().isEmpty())
            continue;
        texts.choices << vehicleText(vehicle, part(" combustibil: ", vehicle.Combus));
        // DataOut is a number here, and a small one means still owned. An Inmatric outside 0 to 2
        // adds no registration text.
        if (vehicle.DataOut < 100)
            texts.vehicles << vehicleText(vehicle, part(" combustibil ", vehicle.Combus) + " EURO " +
                                                       QString::number(vehicle.Euro) +
                                                       registrations.value(vehicle.Inmatric));
    }
    return texts;
}

} // namespace zumiro
