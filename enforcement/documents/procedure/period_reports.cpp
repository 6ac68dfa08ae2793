/*
 * Makes the outputs that cover a period or a set of debtors: two lists and one XML request. The
 * lists load their rows from the database, turn each into a record and hand them with a template
 * to showXlsList. The request reads no table: its persons come from the caller, and it is built in
 * memory before the file is written.
 */
#include "enforcement/documents/procedure/period_reports.h"

#include "core/documents/xls_fillers.h"
#include "enforcement/store/procedure/issued_documents.h"
#include "platform/base/dates.h"
#include "platform/os/file.h"

#include <QXmlStreamWriter>

namespace zumiro {

namespace {

/// Grows with time: the day number less the year, in ten-millionths of a day.
std::int64_t requestId(const QDateTime& now)
{
    // The time of day is scaled to the same unit as the days: 06:00 is 21,600,000 ms, times
    // 10,000,000 and divided by 86,400,000, which gives 2,500,000. The multiplication comes first
    // because integer division would otherwise drop the fraction; its product stays under 10^15
    // and fits in 64 bits.
    constexpr std::int64_t perDay = 10'000'000;
    constexpr std::int64_t millisecondsPerDay = 86'400'000;
    return (dayNumber(now.date()) - now.date().year()) * perDay +
           now.time().msecsSinceStartOfDay() * perDay / millisecondsPerDay;
}

} // namespace

void showPostalBorderou(Session& session, EnforcementKind kind, const Period& period)
{
    const auto letters = loadOperatorDocuments(session.db, kind, session.UtilizatorCurent.NUME, period);
    showXlsList(
        session.folders, kind == EnforcementKind::PaymentNote ? "BordInstiintari.xls" : "BordSomatii.xls",
        {{"[UAT]", session.settings.text("PrimariaLab")}},
        XlsRecords({"NUMEP", "ROL", "ADRESA", "NR", "DINDATA"}, letters, [](const IssuedDocument& letter) {
            // The values go by position, so they must keep the order of the field names above.
            return XlsRecords::Record{letter.NUMEP, letter.ROL, letter.ADRESA, letter.NR, letter.DINDATA};
        }));
}

void SituatieExecutari(Session& session, const Period& period, PersonType type)
{
    const auto measures = loadEnforcementMeasures(session.db, period, type);
    const XlsRecords records({"NUMEP", "ROL", "NRI", "DATAI", "NRS", "DATAS", "NRP", "DATAP", "OBS"},
                             measures, [](const EnforcementMeasure& row) {
                                 return XlsRecords::Record{row.NUMEP, row.ROL, row.NRI,   row.DATAI, row.NRS,
                                                           row.DATAS, row.NRP, row.DATAP, row.OBS};
                             });
    showXlsList(session.folders, "SITEXEC.xls",
                {{"[UAT]", "U.A.T. " + session.settings.text("PrimariaLab")},
                 {"#PERIOADA", "in perioada " + period.text()}},
                records);
}

void writeF2201(const QString& folder, std::span<const F2201Person> persons, const QString& CUI,
                const QDateTime& now)
{
    const QString forms = "mfp:anaf:dgti:primarii:formulare:v1";
    QByteArray content;
    QXmlStreamWriter xml(&content);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("F2201");
    xml.writeAttribute("xmlns", forms);
    xml.writeAttribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    xml.writeAttribute("xsi:schemaLocation", forms + " file:/" + folder + "/F2201_1.xsd");
    xml.writeAttribute("Req_id", QString::number(requestId(now)));
    xml.writeAttribute("Cui_primarie", CUI);
    xml.writeAttribute("Data_creare_mesaj", now.toString("yyyyMMddHHmm"));
    for (const F2201Person& person : persons) {
        // Attributes written after writeEmptyElement still belong to that element, and the next
        // element or the end of the document closes it, so no end call is needed.
        xml.writeEmptyElement("persoane");
        xml.writeAttribute("cif", person.CNP);
        xml.writeAttribute("motiv", "1");
        xml.writeAttribute("nr_dosar", QString::number(person.NR));
        xml.writeAttribute("data_dosar", dateText(person.DINDATA));
        xml.writeAttribute("banci", "1");
        xml.writeAttribute("venituri_cu_sume", "0");
        // Any TIP other than exactly FIZICA, an empty one included, gives 1.
        xml.writeAttribute("venituri_fara_sume", person.TIP == u"FIZICA" ? "0" : "1");
        xml.writeAttribute("bunuri", "1");
    }
    xml.writeEndDocument();
    os::writeFile(folder + "/F2201.xml", content);
}

} // namespace zumiro
