/*
 * Turns the allocation made at the desk into a posting that the cashier has confirmed.
 * ConfirmaChitanta() fills posting_, the cash counter and the fields, then runs the dialog;
 * TipDocChange() ties the series and the number to the chosen kind, and check() validates the
 * fields and copies them into posting_. The grid shows the lines of posting_ next to live values
 * from the widgets, so a change in either must be followed by a refresh or by new rows. The
 * confirmed posting goes back to the caller, and no receipt is written here.
 */
#include "collections/ui/receipts/confirmation_dialog.h"

#include "collections/store/posting.h"
#include "collections/ui/receipts/breakdown_dialog.h"
#include "collections/ui/receipts/receipt_columns.h"
#include "collections/ui/receipts/receipt_day.h"
#include "core/rules/taxes.h"
#include "core/rules/texts.h"
#include "core/store/lookups.h"
#include "core/ui/levy_nomenclator.h"

namespace zumiro {

namespace {

/// The first of each list is the office's own document; the others go through a bank.
QStringList documentsOf(const QString& TIP)
{
    if (TIP == cashReceipt)
        return {"CHITANTA", "VIRAMENT", "CARD BANCAR", portalSeries};
    if (TIP == paymentOrder)
        return {"DISPOZITIE DE PLATA", "VIRAMENT"};
    return {"Nota contabila"};
}

// An empty result means that the document has no bank series, as for CHITANTA or DISPOZITIE DE
// PLATA.
QString bankSeriesOf(const QString& document)
{
    static const QHash<QString, QString> series = {
        {"VIRAMENT", transferSeries}, {"CARD BANCAR", cardSeries}, {portalSeries, portalSeries}};
    return series.value(document);
}

} // namespace

/// The lines as they will be written, with the document that the dialog shows; the total in view.
Grid<AllocatedLine>* TChitantaF::linesGrid()
{
    using Line = AllocatedLine;
    // The document columns read the widgets whenever a value is asked for, since kind, series and
    // number belong to the whole document and not to a line. They go stale on screen unless the
    // grid is refreshed when a widget changes.
    std::vector<GridColumn<Line>> columns = withAmounts<Line>(
        {
            {"Denumire creanta", 170, &Line::GRUPA},
            {"Document", 90, [this](const Line&) { return TipDoc->currentText(); }},
            {"Seria", 56, [this](const Line&) { return SeriaL->text(); }},
            {"Nr.", 50, [this](const Line&) { return Fixed(NumarC->whole()); }},
            {"Explicatii", 90, &Line::DENUM},
        },
        &Line::parts);
    // Goes in just before the last column that withAmounts() made, so the order of the columns it
    // returns matters here.
    columns.insert(columns.end() - 1,
                   GridColumn<Line>("Tip", 30, [this](const Line&) { return posting_.receiptKind(); }));
    columns.emplace_back("Cont", 190, &Line::CODCLAS);
    // The position comes from the line's address within rows(): the third line lies 2 past the
    // start and gets 3. The grid must therefore pass its own elements, as a copied line would give
    // a meaningless number.
    columns.emplace_back("Nr. crt.", 50,
                         [this](const Line& line) { return Fixed(&line - SMDBGrid2->rows().data() + 1); });
    return ui::grid("SMDBGrid2", std::move(columns));
}

TChitantaF::TChitantaF(Desktop& desktop) : Dialog(desktop, "Operare", {1060, 520}), SMDBGrid2(linesGrid())
{
    setHeading("Confirmati documentul", Icon::Receipt);
    addToHeading(ui::styled(ui::label("TotalCaption", "TOTAL:"), {.bold = true, .pixels = 16}));
    addToHeading(TotalL);
    AdresaL->setWordWrap(true);
    setBody(ui::column({
        ui::row({
            ui::group("Documentul", ui::form({
                                        {"Tip document", TipDoc},
                                        {"Seria", ui::row({ui::grow(SeriaL), "Nr.", NumarC})},
                                        {"din data", ui::row({DinData, ui::stretch})},
                                        {"Cine plateste", PlatitorE},
                                    })),
            ui::grow(ui::group("Contribuabilul",
                               ui::form({
                                   {"Titular", TitularL},
                                   {"ROL", ui::row({ui::grow(ROLL), "CNP / CUI", ui::grow(CNPL, 2)})},
                                   {"Localitatea", LocalitL},
                                   {"Strada", StradaL},
                                   {"Adresa", AdresaL},
                               }))),
        }),
        ui::grow(SMDBGrid2),
    }));
    addButton("DetModifP", "Detalii / &Modificari", Icon::Edit, [this] { DetModifP(); });
    addButton("CodClasifP", "Coduri clasificare", Icon::List, [this] { CodClasifP(); });
    OperButP = addConfirm("OperButP", "&OPEREAZA");
    addCancel();

    skipOnEnter(SMDBGrid2);
    SMDBGrid2->onActivate([this] { DetModifP(); });
    ui::onChange(TipDoc, [this] { TipDocChange(); });
    ui::onChange(NumarC, [this] { SMDBGrid2->refresh(); });
}

std::optional<Posting> TChitantaF::ConfirmaChitanta(const Account& account, Allocation allocation,
                                                    QDate deskDate)
{
    // A first line without GRUPA counts as no operation at all, the same as an empty list.
    if (allocation.lines.empty() || allocation.lines.front().GRUPA.isEmpty()) {
        showError("Operare", "Nu ati facut nici o operatiune!\nNu aveti ce opera...");
        return {};
    }
    posting_ = {account, std::move(allocation)};
    // Read before the kinds are filled in below, because TipDocChange() takes the series and
    // number of a cash receipt from nextCash_.
    nextCash_ = nextCashReceipt(db(), session().UtilizatorCurent);
    reloadAccountCodes();
    showTaxpayer();
    TotalL->setText(posting_.allocation.total().toString());
    // Cleared ahead of the kind list: done later, it would wipe the number that TipDocChange()
    // enters for a cash receipt.
    NumarC->clear();
    ui::setItems(TipDoc, documentsOf(posting_.allocation.TIP));
    DinData->setDate(deskDate);
    PlatitorE->setEnabled(posting_.allocation.TIP != compensationNote);
    // The cashier has checked the lines at the desk: Enter posts them as the office's own document, and
    // another kind is a choice made in its list.
    OperButP->setFocus();
    return run() ? std::optional(posting_) : std::nullopt;
}

void TChitantaF::showTaxpayer()
{
    const Gospodar& taxpayer = posting_.account.taxpayer;
    TitularL->setText(taxpayer.NUMEP);
    PlatitorE->setText(taxpayer.NUMEP);
    LocalitL->setText(taxpayer.SATUL);
    ROLL->setText(taxpayer.ROL);
    CNPL->setText(taxpayer.CNP);
    StradaL->setText(taxpayer.STRADA);
    AdresaL->setText(taxpayer.ADRESA);
}

void TChitantaF::reloadAccountCodes()
{
    // The levies are loaded afresh, so codes added in the nomenclator since the last call are
    // found.
    setAccountCodes(posting_.allocation, loadLevies(db()), isNaturalPerson(posting_.account.taxpayer));
    SMDBGrid2->setRows(posting_.allocation.lines);
}

void TChitantaF::TipDocChange()
{
    // The posting gets its series first, since the cash test below is asked of the posting and not
    // of the list.
    posting_.bankSeries = bankSeriesOf(TipDoc->currentText());
    NumarC->setEnabled(!posting_.isCashReceipt());
    if (posting_.isCashReceipt()) {
        SeriaL->setText(nextCash_.SERIA);
        NumarC->setValoare(nextCash_.NR);
    } else {
        SeriaL->setText(posting_.bankSeries.isEmpty() ? "-" : posting_.bankSeries);
    }
    SMDBGrid2->refresh();
}

bool TChitantaF::check()
{
    const auto checkDay = [this] { requireOpenDay(db(), DinData->date()); };
    if (!ui::guarded("Memorare chitanta", checkDay))
        return false;

    NumarC->setValoare(NumarC->whole());
    // The first kind in the list needs a number; the others may go without one, so VIRAMENT with 0
    // passes while CHITANTA with 0 is refused.
    ui::require(NumarC->whole() != 0 || TipDoc->currentIndex() > 0, NumarC, "Numar incorect!");
    PlatitorE->setText(CurataSpatii(PlatitorE->text()));
    ui::require(!PlatitorE->text().isEmpty(), PlatitorE, "Nu ati scris Platitorul!");
    ui::require(!isReservedPayer(PlatitorE->text()), PlatitorE, reservedPayerProblem);
    // Stops at a line without an account code, so an accepted posting has a code on each of its
    // lines.
    for (const AllocatedLine& line : posting_.allocation.lines) {
        ui::require(!line.CODCLAS.isEmpty(), SMDBGrid2,
                    "Nu aveti Contul la " + line.GRUPA +
                        "!\nApasati pe butonul Coduri clasificare si adaugati-l!");
    }

    posting_.NR = NumarC->whole();
    posting_.DATAI = DinData->date();
    posting_.PLATNUME = PlatitorE->text();
    // The counter and duplicate checks below concern cash receipts; other documents are accepted
    // at this point.
    if (!posting_.isCashReceipt())
        return true;
    const bool unused = ui::guarded("Verificare de dubluri", [this] {
        const TContor contor("Verific dubluri la chitanta...");
        // The cashier's counter may have been mended, or used on another computer, meanwhile.
        nextCash_ = nextCashReceipt(db(), session().UtilizatorCurent);
        TipDocChange();
        requireUnusedNumber(db(), nextCash_);
    });
    // The date is looked at only once the number has proved unused.
    return unused && mayDateCashReceipt(posting_.DATAI, DinData);
}

void TChitantaF::DetModifP()
{
    const QString title = "Detalii / Modificari";
    const int position = SMDBGrid2->position();
    if (position < 0)
        return showError(title, "Nu aveti ce modifica!");
    // Copied, so that the line does not depend on the grid's rows, which are replaced below.
    const AllocatedLine line = *SMDBGrid2->current();
    // An empty code for GRUPA is the sign that the line cannot be split here.
    if (CodClasificare(loadLevies(db()), line.GRUPA, true).isEmpty()) {
        return showError(title, "De aici puteti modifica numai impozitele!\n"
                                "Pentru alte taxe si amenzi, folositi butonul \"Modificare taxa / amenda\"\n"
                                "sau verificati daca ati trecut conturile la impozite !");
    }

    const auto parts = desktop().window<TFModificare>().EditDetalii(line, posting_.allocation.noPenalties);
    if (parts) {
        splitLine(posting_.allocation, position, *parts);
        SMDBGrid2->setRows(posting_.allocation.lines, position);
    }
}

void TChitantaF::CodClasifP()
{
    desktop().window<TFClasificare>().ArataNomenclator();
    // The nomenclator may have been edited, so the codes are worked out again however it was
    // closed.
    reloadAccountCodes();
}

} // namespace zumiro
