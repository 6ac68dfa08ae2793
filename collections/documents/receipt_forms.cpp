/*
 * Lays out a receipt as a page with two copies, fills the same texts into an RTF template, and
 * lists cancelled receipts in a landscape table. Both receipt paths start from a ReceiptTexts, so
 * paper and document agree. On paper, copyOf stacks letterhead, payer, lines and cashier in one
 * band; that order matters, because each later part starts from the height the earlier ones left.
 * For the document, fieldsOf turns the texts into markers.
 */
#include "collections/documents/receipt_forms.h"

#include "collections/documents/receipt_texts.h"
#include "core/documents/rtf_replace.h"
#include "core/documents/templates.h"
#include "core/store/output_files.h"

namespace zumiro {

namespace {

using report::Align;
using report::Band;

constexpr double width = report::portraitWidth;
/// Each copy takes half of the page, so that the sheet is cut where it folds.
constexpr double copyHeight = 297 / 2.0 - report::margin;

constexpr report::Style caption = {.points = 7, .align = Align::Centre, .framed = true, .shaded = true};
constexpr report::Style filledIn = {.points = 10, .bold = true, .align = Align::Centre, .framed = true};

// Only this part takes its `top` from the caller; the others follow from the band's height. The
// side blocks cover 0 to 78 and 108 to 186, and the picture stands between them.
void addLetterhead(Band& copy, const ReceiptTexts& texts, double top)
{
    copy.text({0, top, 78, 5}, texts.county);
    copy.text({0, top + 5, 78, 5}, texts.townHall, {.points = 10, .bold = true});
    copy.text({0, top + 10, 78, 5}, texts.fiscalCode, {.points = 8});
    copy.text({0, top + 15, 78, 5}, texts.locality);
    copy.picture({width / 2 - 10, top, 20, 20}, templateBytes("Stema.png"));
    copy.text({108, top, 78, 6}, "Seria " + texts.series + "  nr. " + texts.number,
              {.points = 12, .bold = true, .align = Align::Centre});
    copy.text({108, top + 6, 78, 9}, "CHITANTA", {.points = 20, .bold = true, .align = Align::Centre});
    copy.text({108, top + 15, 78, 5}, "PENTRU CREANTE ALE BUGETELOR LOCALE", {.align = Align::Centre});
}

void addPayer(Band& copy, const ReceiptTexts& texts)
{
    // Read once, before anything is added, since the band grows with its contents and the
    // positions below all count from this value. The box on the left ends at 5 + 19 = 24 and the
    // cells on the right at 5 + 7 + 5 + 7 = 24, so a height changed on one side has to change on
    // the other.
    const double top = copy.height + 2;
    copy.text({0, top, 110, 5}, "ELEMENTE DE IDENTIFICARE A PLATITORULUI", caption);
    copy.text({0, top + 5, 110, 19}, {}, {.framed = true});
    copy.text({1, top + 6, 25, 5}, "CONTRIBUABIL:", {.points = 8});
    copy.text({26, top + 6, 83, 5}, texts.taxpayer, {.points = 10, .bold = true});
    copy.text({26, top + 11, 83, 7}, texts.address, {.points = 8});
    copy.text({1, top + 18, 25, 5}, "PLATITOR:", {.points = 8});
    copy.text({26, top + 18, 83, 5}, texts.payer, {.bold = true});

    copy.text({110, top, 76, 5}, "NR.DE ROL NOMINAL UNIC", caption);
    copy.text({110, top + 5, 14, 7}, texts.personKind, filledIn);
    copy.text({124, top + 5, 62, 7}, texts.rol, filledIn);
    copy.text({110, top + 12, 38, 5}, "Cod numeric personal", caption);
    copy.text({148, top + 12, 38, 5}, "Cod unic de inregistrare", caption);
    copy.text({110, top + 17, 38, 7}, texts.personalCode, filledIn);
    copy.text({148, top + 17, 38, 7}, texts.companyCode, filledIn);
}

void addLines(Band& copy, const ReceiptTexts& texts)
{
    static const report::Column columns[] = {
        {"DENUMIREA CREANTEI\nBUGETULUI LOCAL", 68},
        {"CODUL\ndin clasificatia bugetara", 42, Align::Centre},
        {"Curente", 15, Align::Right},
        {"Restante", 15, Align::Right},
        {"Majorari", 15, Align::Right},
        {"Bonificatie", 15, Align::Right},
        {"TOTAL", 16, Align::Right},
    };
    const double top = copy.height + 2;
    copy.text({110, top, 76, 4.5}, "SUMELE INCASATE                      - lei -", caption);
    double left = 0;
    // Right alignment is what marks an amount column here. Its heading starts 4.5 lower and is 4.5
    // high, to fit under the shared caption, while the first two columns take the full 9. The
    // caption begins at 68 + 42 = 110 and spans the amounts, 4 * 15 + 16 = 76.
    for (const report::Column& column : columns) {
        const double below = column.align == Align::Right ? 4.5 : 0;
        copy.text({left, top + below, column.width, 9 - below}, column.heading, caption);
        left += column.width;
    }
    // Each slot is printed, even one without a levy, so the table is equally high on every
    // receipt.
    for (const QStringList& line : texts.lines)
        copy.row(columns, line, 5, {.points = 8, .framed = true});
    copy.row(columns, QStringList{"T O T A L ", ""} + texts.totals, 6,
             {.points = 10, .bold = true, .framed = true});
}

void addCashier(Band& copy, const ReceiptTexts& texts)
{
    const double top = copy.height;
    copy.text({0, top, 125, 6},
              "Datele dvs. personale sunt prelucrate conform Regulamentului European UE 679/2016.",
              {.points = 7, .italic = true});
    copy.text({126, top, 60, 6}, "DATA INCASARII : " + texts.date, {.bold = true, .align = Align::Right});
    copy.text({0, top + 6, 44, 12}, "ELEMENTE DE IDENTIFICARE\nA INCASATORULUI  ==>", caption);
    copy.text({44, top + 6, 36, 4}, "LEGITIMATIA NR.:", caption);
    copy.text({44, top + 10, 36, 8}, texts.cashierCard, filledIn);
    copy.text({80, top + 6, 60, 4}, "NUMELE SI PRENUMELE", caption);
    copy.text({80, top + 10, 60, 8}, texts.cashier, filledIn);
    copy.text({140, top + 6, 46, 4}, "SEMNATURA,", caption);
    // The empty text still draws its frame, which leaves a box to sign in.
    copy.text({140, top + 10, 46, 8}, {}, filledIn);
}

Band copyOf(const ReceiptTexts& texts, double top)
{
    Band copy;
    addLetterhead(copy, texts, top);
    addPayer(copy, texts);
    addLines(copy, texts);
    addCashier(copy, texts);
    return copy;
}

RtfFields fieldsOf(const ReceiptTexts& texts)
{
    RtfFields fields = {
        {"[JudC1]", texts.county},     {"[LocC1]", texts.townHall},  {"[CUIC1]", texts.fiscalCode},
        {"[LocCL1]", texts.locality},  {"[SeriaC1]", texts.series},  {"[NrC1]", texts.number},
        {"[TipF1]", texts.personKind}, {"[ROLC1]", texts.rol},       {"[CNPC1]", texts.personalCode},
        {"[CUI1]", texts.companyCode}, {"[NumeT1]", texts.taxpayer}, {"[AdresaT1]", texts.address},
        {"[Platitor1]", texts.payer},  {"[DataInc1]", texts.date},   {"[Leg1]", texts.cashierCard},
        {"[IncA1]", texts.cashier},
    };
    // Values are taken by the index of the name, so there must be at least as many values as
    // names. The suffix ends the marker: "I1" becomes [I11] for the first line and [I12] for the
    // second, and "TCur" becomes [TCur1].
    const auto add = [&](const QStringList& names, const QString& suffix, const QStringList& values) {
        for (int i = 0; i < names.size(); ++i)
            fields.push_back({'[' + names[i] + suffix + ']', values[i]});
    };
    // Unused slots are added too, with their dashes, so that their markers also get a value.
    for (std::size_t line = 0; line < texts.lines.size(); ++line)
        add({"I1", "C1", "Cur1", "Res1", "Dob1", "Bon1", "Tot1"}, QString::number(line + 1),
            texts.lines[line]);
    add({"TCur", "TRes", "TDob", "TBon", "TTot"}, "1", texts.totals);
    return fields;
}

} // namespace

report::Report ChitL(const Receipt& receipt, const Settings& settings)
{
    const ReceiptTexts texts(receipt, settings);
    report::Report page{.name = "Chitanta " + texts.series + ' ' + texts.number, .pageNumbers = false};
    page.bands = {copyOf(texts, 0), copyOf(texts, 10)};
    // The rule belongs to the first band, so its position counts from the top margin: half the
    // sheet is 148.5, less the margin already passed.
    page.bands.front().rule({0, copyHeight, width, 0}, true);
    return page;
}

QString receiptDocument(const Session& session, const Receipt& receipt)
{
    TRTFReplace RTF1(FisierTemporar(session.folders, "ModelChit", ".rtf"),
                     FisierTemporar(session.folders, "Chitanta", ".rtf"));
    // The template must be in the source file before fillRtf reads it. RTFDest is read only after
    // SalveazaPDF, because the file to hand over may by then be the PDF.
    ExtrageModel("Chitanta.rtf", RTF1.RTFSursa);
    fillRtf(RTF1.RTFSursa, RTF1.RTFDest, fieldsOf({receipt, session.settings}));
    RTF1.SalveazaPDF();
    return RTF1.RTFDest;
}

report::Report LRapAnul(std::span<const Receipt> cancelled, const Settings& settings)
{
    static const report::Column columns[] = {
        {"Nr.\ncrt.", 12, Align::Right},
        {"Document justificativ", 66},
        {"Localitatea", 42},
        {"ROL", 18, Align::Right},
        {"Titular", 72},
        {"Operator", 41},
        {"Suma", 22, Align::Right},
    };
    report::Report list{.name = "Chitante anulate", .landscape = true};
    list.title.text({0, 0, report::landscapeWidth, 6}, "Primaria " + settings.text("PrimariaLab"),
                    {.points = 10, .bold = true});
    list.title.text({0, 6, report::landscapeWidth, 14}, "CENTRALIZATOR CHITANTE ANULATE",
                    {.points = 14, .bold = true, .align = Align::Centre});
    list.pageHeader.headings(columns);
    for (const Receipt& receipt : cancelled) {
        const Chitante& head = receipt.head();
        // Taken before emplace_back adds the band. Inside the call below, the new band would
        // already count and the first receipt would get number 2.
        const QString position = QString::number(list.bands.size() + 1);
        list.bands.emplace_back().row(columns, {position, receipt.DOCJUS(), head.SATUL, head.ROL, head.NUMEP,
                                                head.INCANUME, receipt.total().toString()});
    }
    return list;
}

} // namespace zumiro
