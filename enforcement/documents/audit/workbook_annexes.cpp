/*
 * Makes the money and property annexes as workbooks, one for each entry of a table. The entry
 * gives the progress text, template, file name, form of the roll number and the method that makes
 * the annex. That method loads its rows, has the rules turn them into lines, and hands them to one
 * shared writer with a maker of the annex's own fields. The writer adds the fields of the town
 * hall and the owner, then saves the book. The run keeps the town for all annexes, and debts and
 * receipts from the first annex that needs them.
 */
#include "core/documents/xls_fillers.h"
#include "core/rules/taxes.h"
#include "core/rules/texts.h"
#include "enforcement/documents/audit/audit_reports.h"
#include "enforcement/rules/audit/money_annexes.h"
#include "enforcement/rules/audit/property_annexes.h"
#include "enforcement/rules/audit/vehicle_annex.h"
#include "enforcement/store/audit/audit_tables.h"
#include "platform/base/dates.h"

namespace zumiro {
namespace {

using namespace Qt::StringLiterals;
using Record = XlsRecords::Record;

/// What the annexes write where there is no date, or no year.
const QString dash = QStringLiteral("-");

/// The registers mark a missing date with a small day number, each in its own way.
constexpr int firstBuildingDay = 1'000;
constexpr int firstVehicleDay = 10'000;

// A date with day number 999 gives a dash, one with 1000 gives its text.
QString buildingDate(QDate date)
{
    return dayNumber(date) >= firstBuildingDay ? dateText(date) : dash;
}

// Takes a bare day number, since vehicle rows hold no dates, and tests it before converting: 9999
// gives a dash and 10000 a date.
QString vehicleDayText(std::int64_t day)
{
    return day >= firstVehicleDay ? dateText(fromDayNumber(day)) : dash;
}

// Numbers from 1: prefix "CR" and count 3 give CR1, CR2, CR3. A count of zero gives an empty list.
QStringList numberedFields(const QString& prefix, int count)
{
    QStringList fields;
    for (int number = 1; number <= count; ++number)
        fields << prefix + QString::number(number);
    return fields;
}

/// Makes the workbooks one after the other. Each loads its rows when its turn comes.
class AnnexRun {
public:
    // Session and progress are kept by reference and must outlive the run. The town is loaded
    // here, once, because every annex matches its rows against it.
    AnnexRun(Session& session, QString folder, Progress& progress)
        : session_(session), folder_(std::move(folder)), progress_(progress), town_(loadAnnexTown(session.db))
    {
    }

    void extravilan();
    void intravilan();
    void buildingsOfPersons();
    void buildingsOfCompanies();
    void vehicles();
    void fines();
    void arrears();
    void cash();
    void borderouri();
    void cancelledReceipts();

    // Whether the ROL field is written as a number or as the text found in the register.
    enum class Roll { Number, Text };
    struct Annex {
        const char* progressText;
        const char* templateName;
        const char* fileName;
        Roll roll;
        void (AnnexRun::*make)();
    };

    // The annex must be noted before its method runs: the shared writer reads the template, file
    // name, progress text and form of the roll from it. Only the address is kept, so the entry has
    // to outlive the call.
    void make(const Annex& annex)
    {
        annex_ = &annex;
        progress_.start(annex.progressText, 0);
        (this->*annex.make)();
    }

private:
    // The maker returns the annex's own values for one line, in the order of the given fields.
    template <class Line, class Maker>
    void write(const std::vector<Line>& lines, const QStringList& fields, Maker recordOf);
    void writeLand(const std::vector<LandAnnexLine>& lines);
    template <class Maker>
    void writeBuildings(PersonType type, const QStringList& fields, Maker recordOf);

    // The account depends on the owner as well as on the levy: the same levy can have one account
    // for natural persons and another for legal ones.
    QString budgetAccount(const Gospodar& owner, const QString& GRUPA) const
    {
        return CodClasificare(town_.levies, GRUPA, isNaturalPerson(owner));
    }

    /// These two serve several annexes.
    const AnnexDebts& debts() { return debts_ ? *debts_ : debts_.emplace(loadAnnexDebts(session_.db)); }
    // Loads at the first call and returns the stored copy afterwards, so the cash and cancelled
    // receipts annexes share one load. The reference stays good as long as the run, since the
    // optional is never reset.
    const AnnexReceipts& receipts()
    {
        return receipts_ ? *receipts_ : receipts_.emplace(loadAnnexReceipts(session_.db));
    }

    Session& session_;
    QString folder_;
    Progress& progress_;
    AnnexTown town_;
    std::optional<AnnexDebts> debts_;
    std::optional<AnnexReceipts> receipts_;
    // Null until the first annex is started; the writer must not be called before that.
    const Annex* annex_ = nullptr;
};

/// Besides its own fields, which come first, each line has those of the town hall and of its owner.
template <class Line, class Maker>
void AnnexRun::write(const std::vector<Line>& lines, const QStringList& fields, Maker recordOf)
{
    // These names and the values appended below go in the same order; a field added to one must be
    // added at the same place in the other.
    const QStringList common = {"CUI", "IDGOS", "ROL", "NUMEP", "CNP", "TIPPF", "SATUL", "STRADA", "ADRESA"};
    const QString CUI = session_.settings.text("CUILab");
    const auto wholeRecord = [&](const Line& line) {
        const Gospodar& owner = *line.owner;
        const Value ROL = annex_->roll == Roll::Number ? Value(numericRoll(owner)) : Value(owner.ROL);
        // The maker must give exactly one value for each of its fields. With one too few, the
        // owner's values that follow would all stand one heading too early.
        Record record = recordOf(line);
        record.insert(record.end(),
                      {CUI, Fixed(owner.IDGOS), ROL, owner.NUMEP, owner.CNP,
                       isNaturalPerson(owner) ? u"PF"_s : u"PJ"_s, owner.SATUL, owner.STRADA, owner.ADRESA});
        progress_.step();
        return record;
    };

    // Restarts the progress that began without a total, now that the number of lines is known;
    // each record made is one step.
    progress_.start(annex_->progressText, lines.size());
    TExportXLSModel book(session_.folders, annex_->templateName);
    book.UmpleDinDataSet(XlsRecords(fields + common, lines, wholeRecord));
    book.saveAs(folder_ + '/' + annex_->fileName);
}

void AnnexRun::writeLand(const std::vector<LandAnnexLine>& lines)
{
    // CC stands at index 0, so each numbered field L has its own number as its index.
    const QStringList areas = QStringList{"CC"} + numberedFields("L", Pag1().L.size());
    const QString COMUNA = session_.settings.text("LocalitateaLab");
    write(lines, areas + QStringList{"COMUNA", "RANG", "ZONA", "SUMA"}, [&](const LandAnnexLine& line) {
        Record record(areas.size(), Fixed());
        // The category is used directly as an index: 0 puts the area under CC, 3 under L3. It must
        // not exceed the number of L fields. The other areas keep the default value.
        record[line.category] = line.area;
        record.insert(record.end(), {COMUNA, line.RANG, line.ZONA, line.SUMA});
        return record;
    });
}

void AnnexRun::extravilan()
{
    writeLand(extravilanAnnex(town_, loadAnnexExtravilan(session_.db), session_.settings));
}

void AnnexRun::intravilan()
{
    writeLand(intravilanAnnex(town_, loadAnnexIntravilan(session_.db), session_.settings));
}

template <class Maker>
void AnnexRun::writeBuildings(PersonType type, const QStringList& fields, Maker recordOf)
{
    // The lines point to their building rows, so this vector has to live until the book is
    // written.
    const std::vector<Pag2> buildings = loadAnnexBuildings(session_.db);
    write(buildingAnnex(town_, buildings, type, session_.settings),
          fields + QStringList{"IDCLAD", "ADRESAC", "ZONA", "TIPC", "COTAHCL", "SUMA", "DATAOUT"},
          [&](const BuildingAnnexLine& line) {
              // The maker's values come first and the common building values after them, the same
              // order in which the field lists are joined above.
              const Pag2& building = *line.row;
              Record record = recordOf(building, line.residential);
              record.insert(record.end(), {Fixed(building.IDMANUAL), building.ADRESA, building.ZONA,
                                           line.residential ? u"REZIDENTIALA"_s : u"NEREZIDENTIALA"_s,
                                           line.COTAHCL, line.SUMA, buildingDate(building.DATAOUT)});
              return record;
          });
}

void AnnexRun::buildingsOfPersons()
{
    // Two blocks of equal length, residential fields before the others, so a kind is found in the
    // second block by adding the length of the first.
    const QStringList kinds =
        numberedFields("CR", constructionKinds) + numberedFields("CN", constructionKinds);
    writeBuildings(PersonType::Natural, kinds + QStringList{"ANULR", "ANULN"},
                   [&](const Pag2& building, bool residential) {
                       Record record(kinds.size(), Fixed());
                       // Kinds count from 1 and indexes from 0. Kind 2 gives index 1: a
                       // residential building fills CR2, any other fills CN2, at constructionKinds
                       // + 1.
                       const int kind = constructionKind(building) - 1;
                       if (residential) {
                           record[kind] = building.SUPRAFD;
                           // A year of zero or less counts as missing and is written as a dash.
                           const QString year = building.ANUL > 0 ? QString::number(building.ANUL) : dash;
                           record.insert(record.end(), {year, dash});
                       } else {
                           record[constructionKinds + kind] = building.VALOAREN;
                           record.insert(record.end(), {dash, buildingDate(building.DATADOB)});
                       }
                       return record;
                   });
}

void AnnexRun::buildingsOfCompanies()
{
    writeBuildings(
        PersonType::Legal, {"ACTAGR", "DATAEVAL", "C1", "C2", "VR", "ANR", "VN", "ANN"},
        [](const Pag2& building, bool residential) -> Record {
            const QString day = buildingDate(building.DATAEVAL);
            // The year is cut from the end of the date text. A missing date is a single dash,
            // shorter than four characters, so it comes through unchanged as the year too.
            const QString year = day.right(4);
            if (residential)
                return {building.ACTAGR, day, u"DA"_s, u"NU"_s, building.VALOAREJR, year, Fixed(), dash};
            // The mirror of the residential case: the two marks change places, and value and year
            // move from VR and ANR to VN and ANN. Both returns must keep the order of the fields
            // above.
            return {building.ACTAGR, day, u"NU"_s, u"DA"_s, Fixed(), dash, building.VALOAREN, year};
        });
}

void AnnexRun::vehicles()
{
    const AnnexVehicles rows = loadAnnexVehicles(session_.db);
    // Stands in for the vehicle on lines that have none. Its acquisition day is the one before
    // PrimaZiAn(), and the other members keep their defaults.
    const AutoDet unknown = {.DataDob = int(dayNumber(PrimaZiAn().addDays(-1)))};
    write(vehicleAnnex(town_, rows.taxRows, rows.vehicles, session_.settings),
          {"TipAuto", "Categ", "SUMA", "Marca", "Capacit", "Serie", "SerieM", "Tonaj", "DATADOB", "DATAOUT"},
          [&](const VehicleAnnexLine& line) -> Record {
              // Type, category and sum come from the line itself, so they are written even when no
              // vehicle is attached.
              const AutoDet& v = line.vehicle ? *line.vehicle : unknown;
              return {line.TipAuto,
                      line.Categ,
                      line.SUMA,
                      v.Marca,
                      Fixed(v.Capacit),
                      v.Serie,
                      v.SerieM,
                      Fixed(v.Tonaj),
                      vehicleDayText(v.DataDob),
                      vehicleDayText(v.DataOut)};
          });
}

void AnnexRun::fines()
{
    // The first annex in the table to ask for the debts, so their loading happens here; arrears
    // and borderouri reuse them.
    write(finesAnnex(town_, debts().debts), {"DINDATA", "DOCJUS", "SUMA", "SUMAMIN", "ACHIT", "REDUC"},
          [](const FineAnnexLine& line) -> Record {
              return {line.row->DINDATA, line.row->DOCJUS, line.SUMA,
                      line.SUMAMIN,      line.ACHIT,       line.row->REDUC};
          });
}

void AnnexRun::arrears()
{
    write(arrearsAnnex(town_, debts().balances, debts().debts), {"TIPIMP", "CODCL", "SUMA", "PENAL", "TOTAL"},
          [&](const ArrearsAnnexLine& line) -> Record {
              // The total is not carried by the line but added here: a sum of 100 with penalties
              // of 20 gives 120.
              return {line.GRUPA, budgetAccount(*line.owner, line.GRUPA), line.SUMA, line.PENAL,
                      line.SUMA + line.PENAL};
          });
}

void AnnexRun::cash()
{
    write(cashAnnex(town_, receipts().lines),
          {"ADRESA", "DATAI", "SERIA", "NR", "GRUPA", "CODCL", "RESTANTA", "CURENT", "MAJOR", "REDUCERE"},
          [](const OwnedRow<Chitante>& line) -> Record {
              // Five amounts go into three of the fields. Deposits count as current, so CURENT 30
              // and DEPOZIT 5 give 35, and penalties on arrears are added to the current ones.
              // Only RESTANTA and REDUCERE are written as they stand.
              const auto& [owner, r] = line;
              return {CurataSpatii(annexAddress(*owner)),
                      r->DATAI,
                      r->SERIA,
                      Fixed(r->NR),
                      r->GRUPA,
                      r->CODCLAS,
                      r->RESTANTA,
                      r->CURENT + r->DEPOZIT,
                      r->MAJOREST + r->MAJOR,
                      r->REDUCERE};
          });
}

void AnnexRun::borderouri()
{
    write(borderouAnnex(town_, debts().debts, debts().documents),
          {"GRUPA", "CODCL", "TIPBD", "NR", "DATAI", "CURENT", "RESTANTA", "MAJOR"},
          [&](const BorderouAnnexLine& line) -> Record {
              // Decreases are marked BS and increases BD. MAJOR has no source in the line and gets
              // the default value, which keeps the record as long as its field list.
              return {line.GRUPA,
                      budgetAccount(*line.owner, line.GRUPA),
                      line.decrease ? u"BS"_s : u"BD"_s,
                      Fixed(line.NR),
                      line.DATAI,
                      line.CURENT,
                      line.RESTANTA,
                      Fixed()};
          });
}

void AnnexRun::cancelledReceipts()
{
    write(cancelledAnnex(town_, receipts().cancelled), {"NR", "DATAI", "SUMA", "OPERAT"},
          [](const CancelledAnnexLine& line) -> Record {
              // Trimming matters when the series is empty: number 15 would otherwise begin with a
              // blank.
              const QString number = line.row->SERIA + ' ' + QString::number(line.row->NR);
              return {number.trimmed(), line.row->DATAI, line.SUMA, line.row->INCANUME};
          });
}

using enum AnnexRun::Roll;

// The order here is the order in which the workbooks are made. The template must know the fields
// that the method writes.
const AnnexRun::Annex annexes[] = {
    {"Fac Anexa A1 a...", "A1a.xls", "A1 a Matricola teren extravilan.xls", Number, &AnnexRun::extravilan},
    {"Fac Anexa A1 b...", "A1b.xls", "A1 b Matricola teren intravilan.xls", Number, &AnnexRun::intravilan},
    {"Fac Anexa A2 PF...", "A2PF.xls", "A2 Matricola cladiri PF.xls", Number, &AnnexRun::buildingsOfPersons},
    {"Fac Anexa A3 PJ...", "A3.xls", "A3 Matricola cladiri PJ.xls", Number, &AnnexRun::buildingsOfCompanies},
    {"Fac Anexa A4 Auto...", "A4.xls", "A4 Matricola autoturisme.xls", Number, &AnnexRun::vehicles},
    {"Fac Anexa A5 Amenzi...", "A5.xls", "A5 Matricola amenzi.xls", Text, &AnnexRun::fines},
    {"Fac Anexa A6 Ramasite...", "A6.xls", "A6 Lista ramasite la 31 decembrie.xls", Text, &AnnexRun::arrears},
    {"Fac Anexa A7 Incasari numerar...", "A7.xls", "A7 Situatia incasarilor numerar.xls", Text,
     &AnnexRun::cash},
    {"Fac Anexa A9 Borderou debite scaderi...", "A9.xls", "A9 Borderou debite_scaderi.xls", Text,
     &AnnexRun::borderouri},
    {"Fac Anexa A10 Situatia chitantelor anulate...", "A10.xls", "A10 Situatia chitantelor anulate.xls", Text,
     &AnnexRun::cancelledReceipts},
};

} // namespace

void writeWorkbookAnnexes(Session& session, const QString& folder, Progress& progress)
{
    // A single run serves the whole table; a new one for each annex would load the town, debts and
    // receipts again.
    AnnexRun run(session, folder, progress);
    for (const AnnexRun::Annex& annex : annexes)
        run.make(annex);
}

} // namespace zumiro
