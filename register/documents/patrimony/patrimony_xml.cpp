/*
 * Builds the tax agency's XML report of what a town's owners hold, and the text file that lists
 * the rolls left out of it. patrimonyReport counts the elements first, because the head that
 * carries the total is written before them, then goes through the owners three times, for
 * vehicles, land and buildings. Elements appends everything to one XmlLines and keeps the running
 * count and the owners without a code. Tags are written in pieces, a line that opens the tag, its
 * attributes, then a line that ends it, so the order of the calls is the structure of the report.
 */
#include "register/documents/patrimony/patrimony_xml.h"

#include "core/rules/taxes.h"
#include "core/rules/texts.h"
#include "core/store/output_files.h"
#include "platform/base/dates.h"
#include "register/documents/patrimony/xml_lines.h"
#include "register/rules/agriculture/conversion.h"
#include "register/rules/building_tax.h"
#include "register/rules/vehicle_types.h"

#include <QSet>

namespace zumiro {
namespace {

// The agency's codes for the rows of Pag1::L, for Pag4::CC and for the rows of Pag4::AL.
constexpr int extravilanCodes[] = {1, 9, 16, 15, 5, 4, 8, 12, 13, 11, 10};
constexpr int yardsCode = 12;
constexpr int intravilanCodes[] = {1, 9, 3, 16, 5, 13, 8, 11};

constexpr int longestActNumber = 20;

// One positive cell of a land page. The column counts the zones from 0, as the lists of zone names
// do.
struct Parcel {
    bool extravilan;
    std::size_t column;
    int code;
    Fixed squareMetres;
};

/// Into `parcels`, which is kept for its capacity.
void parcelsOf(const TownPatrimony& town, Id IDGOS, std::vector<Parcel>& parcels)
{
    parcels.clear();
    // The unit is the number of square metres in one unit of the page: 0.25 ha of arable land
    // times 10'000 gives 2500, while 300 of yards times 1 stays 300. Zero and negative cells give
    // no parcel.
    const auto add = [&](bool extravilan, std::span<const Fixed> areas, int code, Fixed unit) {
        for (std::size_t column = 0; column < areas.size(); ++column) {
            if (areas[column] > 0)
                parcels.push_back({extravilan, column, code, areas[column] * unit});
        }
    };
    for (const Pag1& page : town.extravilan.of(IDGOS)) {
        // The row picks the code by its position, so the table needs a code for each row of the
        // page, in the same order.
        for (std::size_t row = 0; row < page.L.size(); ++row)
            add(true, page.L[row], extravilanCodes[row], squareMetresPerHectare);
    }
    for (const Pag4& page : town.intravilan.of(IDGOS)) {
        add(false, page.CC, yardsCode, 1);
        for (std::size_t row = 0; row < page.AL.size(); ++row)
            add(false, page.AL[row], intravilanCodes[row], squareMetresPerHectare);
    }
}

/// Whom the agency can identify.
bool hasCode(const Gospodar& owner)
{
    // A code made of nothing but spaces counts as missing.
    return !owner.CNP.trimmed().isEmpty();
}

/// Of the types that the agency knows.
bool isReported(const AutoDet& vehicle)
{
    // Position 0 stands for a type outside the list. The position itself is later written as
    // Tip_mijloc_auto.
    return vehicleTypePosition(vehicle.TipAuto) != 0;
}

/// The elements that the report will hold, which its head, written first, gives.
int elementCount(const TownPatrimony& town)
{
    // The tests here must stay the same as those of the functions that add the elements, or the
    // total in the head no longer matches what follows. An owner with a code, two vehicles of
    // known types, five parcels and one building counts for 2 + 1 + 1 = 4.
    int count = 0;
    std::vector<Parcel> parcels;
    for (const Gospodar& owner : town.owners) {
        if (!hasCode(owner))
            continue;
        count += int(std::ranges::count_if(town.vehicles.of(owner.IDGOS), isReported));
        parcelsOf(town, owner.IDGOS, parcels);
        count += parcels.empty() ? 0 : 1;
        count += int(town.buildings.of(owner.IDGOS).size());
    }
    return count;
}

/// The agency takes no empty date, so a missing one is written as day 0.
QString dayText(std::int64_t day)
{
    // Days are counted from 30 December 1899, so day 2 is 1 January 1900.
    return dateText(QDate(1899, 12, 30).addDays(day));
}

// The settings number the columns from 1 and the list from 0: with the prefix TEZ, entry 0 is the
// text of TEZ1.
QStringList columnZones(const Settings& settings, const QString& prefix, std::size_t columns)
{
    QStringList zones;
    for (std::size_t column = 1; column <= columns; ++column)
        zones << settings.text(prefix + QString::number(column));
    return zones;
}

/// The elements under the root.
class Elements {
public:
    Elements(const Settings& settings, const PatrimonyRequest& request)
        : settings_(settings), request_(request)
    {
    }

    // To be called once and before the others, since the XML only grows at its end.
    void addHead(int elements);
    void addVehicles(const Gospodar& owner, std::span<const AutoDet> vehicles);
    void addLand(const Gospodar& owner, std::span<const Parcel> parcels);
    void addBuildings(const Gospodar& owner, std::span<const Pag2> buildings);

    XmlLines xml;
    int count = 0;
    QStringList leftOut;

private:
    /// False, and noted, for an owner whom the agency could not identify.
    bool admit(const Gospodar& owner);
    // Starts an element and writes its registry entry. The caller then adds the data and the
    // owner, and ends with close.
    void open(QByteArrayView tag, QStringView kind, const QString& id, const QString& changedOn,
              const Gospodar& owner);
    void close(QByteArrayView tag);
    void addVehicleOwner(const Gospodar& owner, const AutoDet& vehicle);
    void addBuildingData(const Gospodar& owner, const Pag2& building);
    // Leaves its tag unfinished, so that the attributes added next belong to the owner until close
    // ends it.
    void openOwner(const Gospodar& owner);
    void addName(const Gospodar& owner);
    void addResidence(const Gospodar& owner, const QString& locality);
    void addStreet(QByteArrayView name, const Gospodar& owner);

    // The constants below are initialised from these two references, so the two must stay declared
    // before them. Both objects must outlive this one.
    const Settings& settings_;
    const PatrimonyRequest& request_;
    const QString county_ = settings_.text("JudetulLab");
    const QString townHallLocality_ = settings_.text("LocalitateaLab");
    const QString yesterday_ = dateText(request_.today.addDays(-1));
    const QString yearsStart_ = dateText(PrimaZiAn());
    const QString lastYearsEnd_ = dateText(PrimaZiAn().addDays(-1));
    const QStringList extravilanZones_ = columnZones(settings_, "TEZ", Pag1().L.front().size());
    const QStringList intravilanZones_ = columnZones(settings_, "TIZ", Pag4().CC.size());
    // The rolls already in leftOut, since an owner without a code can be met again in the next
    // sections.
    QSet<QString> noted_;
};

void Elements::addVehicles(const Gospodar& owner, std::span<const AutoDet> vehicles)
{
    // The order of the two tests matters: an owner with no vehicles is passed over before admit
    // can note the roll as left out.
    if (vehicles.empty() || !admit(owner))
        return;
    for (const AutoDet& vehicle : vehicles) {
        if (!isReported(vehicle))
            continue;
        // A vehicle that was disposed of gives its DataOut as the day of the change, any other
        // gives yesterday. The day reaches the XML only in a correction.
        open("<Auto>", u"auto", QString::number(vehicle.IDDETA),
             vehicle.DataInstr > 0 ? dayText(vehicle.DataOut) : yesterday_, owner);
        xml.line("<Date_auto");
        xml.optionalAttribute("Marca_auto", vehicle.Marca);
        xml.attribute("Tip_mijloc_auto", vehicleTypePosition(vehicle.TipAuto));
        xml.attribute("Capacitate_cilindrica", vehicle.Capacit);
        xml.optionalAttribute("Serie_motor", vehicle.SerieM);
        xml.optionalAttribute("Serie_sasiu_caroserie", vehicle.Serie);
        xml.line("/>");
        addVehicleOwner(owner, vehicle);
        close("</Auto>");
    }
}

void Elements::addVehicleOwner(const Gospodar& owner, const AutoDet& vehicle)
{
    // A blank number gives no attribute, and a long one keeps its first 20 characters.
    const auto addAct = [&](QByteArrayView name, const QString& number) {
        if (!number.trimmed().isEmpty())
            xml.attribute(name, number.left(longestActNumber));
    };
    openOwner(owner);
    xml.attribute("Cnp_cui", owner.CNP);
    addName(owner);
    addResidence(owner, townHallLocality_);
    xml.attribute("Data_dobandire", dayText(vehicle.DataDob));
    addAct("Numar_act_dobandire", vehicle.NrActD);
    // Without a day of disposal, neither that date nor the number of its act is written.
    if (vehicle.DataInstr > 0) {
        xml.attribute("Data_instrainare", dayText(vehicle.DataInstr));
        addAct("Numar_act_instrainare", vehicle.NrActV);
    }
    xml.attribute("Proc_scu_transport", owner.SCAUTO);
}

void Elements::addLand(const Gospodar& owner, std::span<const Parcel> parcels)
{
    if (parcels.empty() || !admit(owner))
        return;
    // All the land of an owner makes one element, so it bears the roll number, where vehicles and
    // buildings bear keys of their own.
    open("<Teren>", u"teren", owner.ROL, yearsStart_, owner);
    for (const Parcel& parcel : parcels) {
        const QString area = parcel.squareMetres.toString(2);
        xml.line("<Date_teren");
        xml.attribute("Intrav_extrav", parcel.extravilan ? u"1" : u"0");
        // The column picks the name from the list of its own kind of page. A zone left blank in
        // the settings gives no attribute.
        xml.optionalAttribute("Zona_teren",
                              (parcel.extravilan ? extravilanZones_ : intravilanZones_)[parcel.column]);
        xml.attribute("Categorie_teren", parcel.code);
        xml.attribute("Suprafata_totala_teren", area);
        xml.attribute("Suprafata_ocupata_teren", area);
        xml.line("/>");
    }
    openOwner(owner);
    addName(owner);
    addResidence(owner, townHallLocality_);
    xml.attribute("Cnp_cui", owner.CNP);
    xml.attribute("Data_dobandire", lastYearsEnd_);
    // SCTI is taken once it reaches 1, otherwise SCTE: 0 and 50 give 50, while 30 and 50 give 30.
    xml.attribute("Proc_scu_teren", owner.SCTI >= 1 ? owner.SCTI : owner.SCTE);
    close("</Teren>");
}

void Elements::addBuildings(const Gospodar& owner, std::span<const Pag2> buildings)
{
    if (buildings.empty() || !admit(owner))
        return;
    for (const Pag2& building : buildings) {
        open("<Cladire>", u"cladire", QString::number(building.IDCLAD), dayText(dayNumber(building.DATAIN)),
             owner);
        addBuildingData(owner, building);
        // The owner's attributes come in another order here than for vehicles and land, and the
        // locality is the owner's SATUL instead of the town hall's. The agency's reader relies on
        // the order, so these steps must not be brought into line with the others.
        openOwner(owner);
        addResidence(owner, owner.SATUL);
        xml.attribute("Cnp_cui", owner.CNP.trimmed());
        addName(owner);
        xml.attribute("Data_dobandire", dayText(dayNumber(building.DATADOB)));
        xml.attribute("Proc_scu_cladiri", owner.SCCLAD);
        close("</Cladire>");
    }
}

void Elements::addBuildingData(const Gospodar& owner, const Pag2& building)
{
    const bool nonResidential = building.TIPC == u"N";
    // The taxable value comes from the tax calculation itself, which depends on the kind of owner
    // and on the settings.
    const Lei value = CalcImpozitCladire(building, isNaturalPerson(owner), settings_).VALIMPOZ;
    xml.line("<Date_cladire");
    xml.attribute("Corp_anexa", building.DESTINATIE == 1 ? u"1" : u"0");
    xml.attribute("Tip_asezare", u"2");
    // CODMAT counts from 0 and the report from 1, so material 0 is written as 1.
    xml.attribute("Tip_pereti", building.CODMAT + 1);
    xml.attribute("Destinatie_cladire", nonResidential ? u"2" : u"1");
    xml.attribute("Tip_supr", u"1");
    xml.attribute("Supr_cladire", building.SUPRAFD);
    // Above 2, the built area is written a second time under this name; otherwise the attribute is
    // 0.
    xml.attribute("Supr_mansarda", building.DESTINATIE > 2 ? building.SUPRAFD : 0);
    xml.attribute("Supr_subsol", u"0");
    xml.attribute("Supr_piv", u"0");
    // A non-residential building gives 1 January of its year ANUL, any other the day of DATAEVAL.
    xml.attribute("Data_constr_clad", nonResidential ? "01.01." + QString::number(building.ANUL)
                                                     : dayText(dayNumber(building.DATAEVAL)));
    // Rounds to a whole number with a half going up: 1234.50 becomes 1235 and 1234.49 becomes
    // 1234.
    xml.attribute("Valoare_de_impunere_cladire", (value + 0.5_fx).truncated());
    xml.attribute("CTGPJ", u"0");
    xml.optionalAttribute("Zona_amplasare", building.ZONA);
    xml.line("/>");
}

bool Elements::admit(const Gospodar& owner)
{
    if (hasCode(owner))
        return true;
    // A roll is noted when first met, so the list follows the order of the sections and, within a
    // section, that of the owners.
    if (!noted_.contains(owner.ROL))
        leftOut << *noted_.insert(owner.ROL);
    return false;
}

void Elements::open(QByteArrayView tag, QStringView kind, const QString& id, const QString& changedOn,
                    const Gospodar& owner)
{
    // Vehicles, land and buildings all start here, which makes this the one place to count. The
    // result is compared with elementCount at the end.
    ++count;
    xml.line(tag);
    xml.line("<Registru");
    xml.attribute("Id_Registru", id);
    xml.attribute("Rec", request_.initial ? u"0" : u"1");
    xml.attribute("Denumire_prop", kind);
    // A first report changes nothing that was sent before, so it carries no date of change.
    if (!request_.initial)
        xml.attribute("Data_modif", changedOn);
    xml.attribute("Den_loc_prop", owner.SATUL);
    addStreet("Den_art_prop", owner);
    xml.line("/>");
}

/// Ends the owner, which comes last in every element, and the element.
void Elements::close(QByteArrayView tag)
{
    // Ends the tag that openOwner left unfinished, so the owner's attributes must all be written
    // by now.
    xml.line("/>");
    xml.line(tag);
}

void Elements::openOwner(const Gospodar& owner)
{
    xml.line("<Proprietar");
    xml.attribute("Id_proprietar", owner.ROL);
    xml.attribute("Tip_prop", u"1");
}

void Elements::addName(const Gospodar& owner)
{
    // A company's name goes out whole. A person's is split after the first word, so that a name of
    // three words gives one to nume and two to prenume.
    if (!isNaturalPerson(owner))
        return xml.attribute("denumire_firma", owner.NUMEP);
    xml.attribute("nume", PrimulCuvant(owner.NUMEP));
    xml.attribute("prenume", RestCuvinte(owner.NUMEP));
}

void Elements::addResidence(const Gospodar& owner, const QString& locality)
{
    xml.attribute("Denumire_judet", county_);
    xml.attribute("Denumire_localitate", locality);
    addStreet("Denumire_artera", owner);
    xml.attribute("Cota", u"100");
}

void Elements::addStreet(QByteArrayView name, const Gospodar& owner)
{
    // The attribute is written for every owner, so a street that is missing or blank becomes
    // PRINCIPALA.
    const QStringView street = QStringView(owner.STRADA).trimmed();
    xml.attribute(name, street.isEmpty() ? QStringView(u"PRINCIPALA") : street);
}

void Elements::addHead(int elements)
{
    xml.line(R"(<?xml version="1.0" encoding="UTF-8"?>)");
    // The root tag stays open for the attributes below. The last of them, totalPlata_A, is written
    // as raw markup because it also brings the closing bracket.
    xml.line(R"(<Patrimoniu xmlns="mfp:anaf:patrimoniu:v1")");
    xml.attribute("xmlns:xsi", u"http://www.w3.org/2001/XMLSchema-instance");
    xml.attribute("Cui_primarie", settings_.text("CUILab"));
    xml.attribute("Data_raportarii", dateText(request_.today));
    xml.attribute("nume_declar", request_.declarant.surname);
    xml.attribute("prenume_declar", request_.declarant.givenName);
    xml.attribute("functie_declar", request_.declarant.position);
    xml.line("totalPlata_A=\"" + QByteArray::number(elements) + "\">");
}

} // namespace

PatrimonyReport patrimonyReport(const TownPatrimony& town, const Settings& settings,
                                const PatrimonyRequest& request, Progress& progress)
{
    Elements elements(settings, request);
    const int count = elementCount(town);
    elements.addHead(count);
    // One buffer serves all owners; parcelsOf refills it before each call of addLand.
    std::vector<Parcel> parcels;
    // Steps once for each owner, also for those who add nothing, so that the progress reaches the
    // number announced at its start.
    const auto section = [&](const QString& text, const auto& add) {
        progress.start(text, std::ssize(town.owners));
        for (const Gospodar& owner : town.owners) {
            add(owner);
            progress.step();
        }
    };
    section("Export Auto...",
            [&](const Gospodar& owner) { elements.addVehicles(owner, town.vehicles.of(owner.IDGOS)); });
    section("Export Terenurile...", [&](const Gospodar& owner) {
        parcelsOf(town, owner.IDGOS, parcels);
        elements.addLand(owner, parcels);
    });
    section("Export Cladiri...",
            [&](const Gospodar& owner) { elements.addBuildings(owner, town.buildings.of(owner.IDGOS)); });
    elements.xml.line("</Patrimoniu>");
    // The head is already written and cannot be corrected, so a mismatch can only be reported.
    // Release builds of Qt code usually compile this check out.
    Q_ASSERT(elements.count == count);
    // The bytes are moved out, so nothing may be added to the elements after this.
    return {elements.xml.take(), elements.leftOut};
}

QString writeLeftOutRolls(const Folders& folders, const QStringList& rolls)
{
    // The heading, a rule of 39 stars and a line with one space come before the rolls, which keep
    // the order of the list.
    QStringList lines = {"ROL-uri fara CNP/CUI excluse din raport", QString(39, '*'), " "};
    for (const QString& ROL : rolls)
        lines << "ROL : " + ROL;
    const QString path = FisierTemporar(folders, "Erori", ".txt");
    // Lines end in CR LF, the last one too.
    os::writeFile(path, (lines.join("\r\n") + "\r\n").toUtf8());
    return path;
}

} // namespace zumiro
