/*
 * Writes a taxpayer's fiscal certificate from an RTF template. A Draft gathers two things: the
 * template text, which may still be changed, and the values for its markers. The amounts and the
 * land both edit the text, so they must be finished before it is parsed into an RtfTemplate; the
 * filler then puts the values in and the result is saved as a temporary file. Land comes from the
 * agricultural register when the request asks for it, as a table if there are parcels, and
 * otherwise from the property texts.
 */
#include "collections/documents/certificate/fiscal_certificate.h"

#include "collections/documents/certificate/letters.h"
#include "collections/store/certificate/parcels.h"
#include "core/rules/edition.h"
#include "core/store/output_files.h"
#include "platform/base/error.h"
#include "platform/os/file.h"

#include <QRegularExpression>

namespace zumiro {
namespace {

const QString landMarker = QStringLiteral("[CAP2B]");
const QString vehicleMarker = QStringLiteral("[AUTO]");
const QString noLand = QStringLiteral("Nu detine terenuri.");

/// Rows of the table of amounts that get dashes when unused; a town hall may lengthen its own so far.
constexpr int amountRows = 15;

/// The template's text, which the land table may add to, and the values of its markers.
struct Draft {
    QString model;
    RtfFields fields;

    // Case is ignored, so [Auto] and [AUTO] count as the same marker.
    bool holds(const QString& marker) const { return model.contains(marker, Qt::CaseInsensitive); }

    void addEach(const QString& marker, const QStringList& values)
    {
        for (const QString& value : values)
            fields.push_back({marker, value});
    }
};

/// The first digit of a personal code tells the sex.
QString formOfAddress(const Gospodar& taxpayer)
{
    if (!isNaturalPerson(taxpayer))
        return "persoana juridica";
    const QString code = taxpayer.CNP.trimmed();
    // An empty code is addressed as a man.
    return code.isEmpty() || code.startsWith('1') || code.startsWith('5') ? "domnul" : "doamna";
}

RtfFields headingFields(const Session& session, const Gospodar& taxpayer, const CertificateRequest& request)
{
    return letterFields(session.settings, taxpayer,
                        {{"[PRIMAR]", session.settings.text("PrimarLab")},
                         {"[DL]", formOfAddress(taxpayer)},
                         {"[CERTNR]", request.CFNr},
                         {"[CERTDATA]", request.CFData},
                         {"[CERENR]", request.CereNr},
                         {"[CEREDATA]", request.CereData},
                         {"[CITIP]", request.CITip},
                         {"[CISERIA]", request.CISeria},
                         {"[CINR]", request.CINr},
                         {"[UTILIZATOR]", session.UtilizatorCurent.NUME},
                         {"[SUPPOZ]", request.SupPoz},
                         {"[SERVESTE]", request.Serveste},
                         {"[TAXA]", request.TimbruVal},
                         {"[CHITNR]", request.TaxaChitNr},
                         {"[CHITDATA]", request.TaxaChitData}});
}

/// The table's markers are written ".DEN1.", to fit narrow cells; the filler knows only bracketed ones.
void addAmounts(Draft& draft, const AmountsDue& due)
{
    static const QRegularExpression dotted(R"((\.(DEN|[CRMT])\d+\.))",
                                           QRegularExpression::CaseInsensitiveOption);
    // Turns ".DEN1." into "[.DEN1.]", keeping the dots, which is the form of the names that addRow
    // builds.
    draft.model.replace(dotted, R"([\1])");

    int row = 0;
    const auto addRow = [&](const std::array<Value, 5>& cells) {
        ++row;
        for (int column = 0; const char* name : {"DEN", "C", "R", "M", "T"})
            draft.fields.push_back({QString("[.%1%2.]").arg(name).arg(row), cells[column++]});
    };
    Lei total;
    // Adds one claim as a row and to the total. Debits have no arrears and fees no penalties, so
    // those cells are passed as zero.
    const auto addClaim = [&](const QString& GRUPA, Lei current, Lei arrears, Lei penalties) {
        const Lei owed = current + arrears + penalties;
        addRow({GRUPA, current, arrears, penalties, owed});
        total += owed;
    };
    for (const TaxDue& tax : due.Ti)
        addClaim(tax.GRUPA, tax.CUR1, tax.RAM1, tax.MAJOR1);
    for (const DebitDue& debit : due.Td)
        addClaim(debit.GRUPA, debit.SUMAC, 0, debit.MAJOR);
    for (const FeeDue& fee : due.Tt)
        addClaim(fee.GRUPA, fee.SUMA - fee.REDUC, fee.REST1, 0);
    // With four claims, rows 5 to 15 get dashes.
    while (row < amountRows)
        addRow({"-", "-", "-", "-", "-"});
    draft.fields.push_back({"[TOTAL]", total});
}

QString tableRow(const QStringList& cells, int topBorder, int otherBorders, bool bold = false)
{
    QString row = R"({\trowd\trgaph108\trleft-142)";
    // One right edge for each of the eight columns, so cells must hold eight texts.
    for (const int rightEdge : {2268, 3119, 4111, 5245, 6096, 7513, 8789, 10065}) {
        row += QString(R"(\clvertalc\clbrdrt\brdrs\brdrw%1\clbrdrl%2\clbrdrb%2\clbrdrr%2\cellx%3)")
                   .arg(topBorder)
                   .arg(R"(\brdrs\brdrw)" + QString::number(otherBorders))
                   .arg(rightEdge);
    }
    return row + R"(\pard\plain\intbl\qc\fs16)" + (bold ? R"(\b )" : " ") + cells.join(R"(\cell )") +
           "\\cell\\row}\n";
}

/// Gives the table's text, and the draft the values of its cells.
QString parcelTable(Draft& draft, const std::vector<Cap2B>& parcels)
{
    // Categories count from 1, so CATEG 1 is the first name here. A number outside the list gives
    // an empty text.
    static const QStringList categories = {"arabil",      "pasuni",      "fanete", "vii",
                                           "livezi",      "gradini",     "paduri", "drumuri",
                                           "constructii", "neproductiv", "ape"};
    QString table = tableRow({"Denumire tarla", "Tarla numar", "Parcela numar", "Numar cadastral",
                              "Bloc fizic", "Categoria", "Suprafata (ha)", "Incadrare"},
                             20, 20, true);
    for (int row = 1; const Cap2B& parcel : parcels) {
        QStringList markers;
        for (const QString& value :
             QStringList{parcel.TARLA, parcel.NRTARLA, parcel.NRPARC, parcel.NRCAD, parcel.BLOCF,
                         categories.value(parcel.CATEG - 1), (parcel.SUPIN + parcel.SUPEX).toString(),
                         parcel.SUPIN > 0 ? "intravilan" : "extravilan"}) {
            // The table's text holds markers such as [L2C3], for the third cell of the second
            // parcel, and the values travel with the other fields. The number is taken before the
            // marker is added, so columns start at 1.
            markers << QString("[L%1C%2]").arg(row).arg(markers.size() + 1);
            draft.fields.push_back({markers.back(), value});
        }
        table += tableRow(markers, row++ < std::ssize(parcels) ? 20 : 10, 10);
    }
    return table;
}

/// Puts the table below the land marker's text, and below it a place for vehicles that have none.
void addParcels(Draft& draft, const std::vector<Cap2B>& parcels, bool hasVehicles)
{
    const qsizetype marker = draft.model.indexOf(landMarker, 0, Qt::CaseInsensitive);
    draft.fields.push_back({landMarker, "Terenuri in proprietate"});
    // A template without the land marker gets no table.
    if (marker < 0)
        return;
    QString inserted = "\\par\n" + parcelTable(draft, parcels);
    // This place is made only when there are vehicles and the template has none for them.
    // addLandAndVehicles looks for the marker afterwards, and so finds the one added here.
    if (hasVehicles && !draft.holds(vehicleMarker))
        inserted += "{\\pard\\plain\\qj\\li567\\fi-142\\sb60\\fs20 - [Auto]\\par}\n";
    // Looks from the marker for the first closing brace, paragraph end or end of text. A brace is
    // stepped over, so the table lands outside the group, while \par stays behind the table. The
    // word boundary keeps \pard from matching.
    static const QRegularExpression endOfText(R"(\}|(?=\\par\b)|$)");
    draft.model.insert(endOfText.match(draft.model, marker).capturedEnd(), inserted + "\\pard ");
}

/// Tells whether the land became a table.
bool addLandAndVehicles(Draft& draft, const Settings& settings, const Gospodar& taxpayer,
                        const PropertyTexts& property, bool ImpRA)
{
    // Three results are told apart: no value when the register was not asked for or gave none, an
    // empty list when it has no land for this taxpayer, and a list of parcels.
    const auto parcels = ImpRA ? loadParcels(settings.text("CaleRA"), taxpayer) : std::nullopt;
    const bool asTable = parcels && !parcels->empty();
    if (asTable)
        addParcels(draft, *parcels, !property.vehicles.isEmpty());
    else if (parcels)
        draft.fields.push_back(
            {landMarker, QString("Nu are terenuri inscrise in Registrul Agricol pe anul %1.").arg(AnFiscal)});
    else
        draft.fields.push_back(
            {landMarker, ImpRA || property.land.isEmpty() ? noLand : property.land.join("; ")});

    // Must follow addParcels, which may have added the marker. Without the register, or without
    // such a place, the vehicles are listed at the land marker.
    const bool vehiclesApart = ImpRA && draft.holds(vehicleMarker);
    draft.addEach(vehiclesApart ? vehicleMarker : landMarker, property.vehicles);
    // A place that stays unused is left blank.
    if (!vehiclesApart || property.vehicles.isEmpty())
        draft.fields.push_back({vehicleMarker, " "});
    return asTable;
}

} // namespace

QString writeFiscalCertificate(const Session& session, const Gospodar& taxpayer,
                               const PropertyTexts& property, const AmountsDue& due,
                               const CertificateRequest& request)
{
    const QString name = isNaturalPerson(taxpayer) ? "CFiscal4.rtf" : "CFiscalPJ.rtf";
    // Latin-1 maps each byte to one character, so the template's bytes come back unchanged when
    // the text is converted again below.
    Draft draft{QString::fromLatin1(os::readFile(session.folders.CaleDate + '/' + name)),
                headingFields(session, taxpayer, request)};
    const QString buildings =
        property.buildings.isEmpty() ? "0 mp construiti" : property.buildings.join("; ");
    // A text given in the request replaces the list of buildings.
    draft.fields.push_back({"[SUP]", request.TipSup.value_or(buildings)});
    addAmounts(draft, due);
    const bool landTable = addLandAndVehicles(draft, session.settings, taxpayer, property, request.ImpRA);

    const RtfTemplate model(draft.model.toLatin1());
    // Checked before the output file is named and written, so a bad template leaves none.
    if (!model.hasBody())
        throw Error(QString("Modelul %1 este gol sau nu este un document RTF!").arg(name));
    QByteArray document = model.header();
    model.appendBody(document, draft.fields);
    const QString path = FisierTemporar(session.folders, landTable ? "Certif" : "Cert", ".rtf");
    // The brace closes the RTF group that the header opened.
    os::writeFile(path, document + "}\r\n");
    return path;
}

} // namespace zumiro
