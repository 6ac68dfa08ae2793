/*
 * Turns a receipt and the town hall's settings into the finished texts of a receipt. The
 * constructor sorts a copy of the lines by levy, takes the data of payer and cashier from the
 * first one, then fills the printed slots and adds up the totals.
 */
#include "collections/documents/receipt_texts.h"

#include "core/rules/texts.h"
#include "platform/base/dates.h"

namespace zumiro {

namespace {

const QString nothing = QStringLiteral(" - ");

QStringList amountsOf(const ReceiptParts& parts)
{
    // The order is that of the amount columns. CURENT 100 with DEPOZIT 20 shows as 120 under
    // current.
    return {(parts.CURENT + parts.DEPOZIT).toString(), parts.RESTANTA.toString(),
            (parts.MAJOREST + parts.MAJOR).toString(), parts.REDUCERE.toString(), parts.total().toString()};
}

} // namespace

ReceiptTexts::ReceiptTexts(const Receipt& receipt, const Settings& settings)
    : county("Judetul " + settings.text("JudetulLab")),
      townHall(settings.text("PrimariaLab")),
      fiscalCode("Cod inregistrare fiscala (C.U.I.):" + settings.text("CUILab")),
      locality(settings.text("LocalitateaLab").toUpper())
{
    std::vector<Chitante> byLevy = receipt.lines;
    std::ranges::stable_sort(byLevy, {}, &Chitante::GRUPA);

    // The receipt must have at least one line, since front() needs one.
    const Chitante& head = byLevy.front();
    const bool naturalPerson = head.TIPF == u"F";
    series = head.SERIA;
    number = QString::number(head.NR);
    personKind = naturalPerson ? "PF" : "PJ";
    rol = head.ROL;
    // CNP holds either code; the kind of person decides which box gets it and which gets the dash.
    personalCode = naturalPerson ? head.CNP : nothing;
    companyCode = naturalPerson ? nothing : head.CNP;
    taxpayer = head.NUMEP;
    address = AdresaCompleta(head.STRADA, head.ADRESA);
    payer = head.PLATNUME;
    date = dateText(head.DATAI);
    cashierCard = head.LEGITIMA;
    cashier = head.INCANUME;

    lines.fill(QStringList(7, nothing));
    ReceiptParts sum;
    for (std::size_t i = 0; i < byLevy.size(); ++i) {
        const Chitante& line = byLevy[i];
        const ReceiptParts parts = ReceiptParts::of(line);
        sum += parts;
        if (i < lines.size())
            lines[i] = QStringList{line.GRUPA + " - " + line.DENUM, line.CODCLAS} + amountsOf(parts);
    }
    totals = amountsOf(sum);
}

} // namespace zumiro
