/*
 * Lists the payment notes or the summonses of one taxpayer, and adds or deletes them. One window
 * serves both kinds: kind_ decides the captions, the rows loaded and the way a document is issued
 * or deleted. Both ways of issuing ask for a number and date, produce the paper and meet in
 * finishIssuing(), which logs, opens and reloads. A summons also passes a check for blocking ones
 * and TSomConfirm, where the user accepts the amounts.
 */
#include "enforcement/ui/procedure/taxpayer_register.h"

#include "collections/ui/document_number_dialog.h"
#include "core/ui/log_done.h"
#include "enforcement/documents/procedure/enforcement_papers.h"
#include "enforcement/documents/procedure/payment_notes.h"
#include "enforcement/documents/procedure/recorded_paper.h"
#include "enforcement/store/procedure/payment_notes.h"
#include "enforcement/ui/procedure/issuing.h"
#include "enforcement/ui/procedure/note_issuing.h"
#include "platform/base/dates.h"

namespace zumiro {

TAddInstiintari::TAddInstiintari(Desktop& desktop) : Dialog(desktop, {}, {640, 400})
{
    setBody(Ix);
    // The kind is tested at the click, not here, because the same window can be shown again for
    // the other kind. The missing title and captions are set by ArataDocumente() for the same
    // reason.
    AddInsB = addButton("AddInsB", {}, Icon::Add, [this] { showsNotes() ? issueNote() : issueSummons(); });
    DelInsB = addButton("DelInsB", {}, Icon::Delete, [this] { DelInsBClick(); });
    addCancel("CloseBut", "&Inchide");
}

void TAddInstiintari::ArataDocumente(EnforcementKind kind, Id IDGOS)
{
    // Both values are stored before anything else, since reload() reads them.
    kind_ = kind;
    IDGOS_ = IDGOS;
    setWindowTitle(showsNotes() ? "Note de plata" : "Somatii/Titluri");
    setHeading(showsNotes() ? "Lista notelor de plata eliberate" : "Lista somatiilor eliberate",
               showsNotes() ? Icon::Mail : Icon::Law);
    AddInsB->setText("Adauga " + documentWord());
    DelInsB->setText("Sterge " + documentWord());
    reload();
    run();
}

void TAddInstiintari::reload()
{
    Ix->setRows(loadTaxpayerDocuments(db(), kind_, IDGOS_));
    Ix->setPosition(Ix->count() - 1);
    // With no rows there is no current document for DelInsBClick() to read, so the button is
    // disabled.
    DelInsB->setEnabled(Ix->count() > 0);
}

void TAddInstiintari::issueSummons()
{
    Debtor debtor;
    // The search for a blocking summons runs first, and a failure there skips the work at the
    // desk. The debtor is declared outside because the second step fills it in from within its
    // lambda.
    if (!ui::guarded("Adaugare Somatie si Titlu", [&] { requireNoBlockingSummons(db(), IDGOS_); }) ||
        !ui::guarded("Somatie - Titlu", [&] { debtor = debtorAtDesk(desktop()); }))
        return;
    TAddInsF& asked = desktop().window<TAddInsF>();
    // The amounts are confirmed before a number is asked for; refusing either one ends the issue
    // with nothing written.
    if (!desktop().window<TSomConfirm>().ConfirmaSume(debtor.lines) || !asked.CereNumarNotaSomatie(kind_))
        return;

    // The same file goes to the paper and to the database, so both carry the same number, date,
    // total and lines.
    const SummonsFile file{newSummons(debtor.taxpayer, asked.number(), asked.date(), debtor.total,
                                      session().UtilizatorCurent.NUME),
                           debtor.lines, debtor.taxpayer};
    const QString paper = ListeazaSomatie(session(), file);
    recordOrDiscard(paper, [&] { addSummons(db(), file); });
    finishIssuing(debtor.taxpayer.ROL, asked.number(), asked.date(), paper);
}

void TAddInstiintari::issueNote()
{
    TAddInsF& asked = desktop().window<TAddInsF>();
    if (!asked.CereNumarNotaSomatie(kind_))
        return;
    // The note is worked out for the date just typed, so the number and date are asked for even
    // when it then turns out that nothing is due.
    const PaymentNote note = loadPaymentNote(db(), IDGOS_, asked.date());
    if (!isWorthSending(note, documentWord()))
        return;
    // The generator takes a list of notes and a progress object. Here the list is this one note,
    // and the progress is not shown.
    Progress unseen;
    const QString paper = GenereazaNotePlata(session(), {&note, 1}, {asked.number(), asked.date()}, unseen);
    finishIssuing(note.taxpayer.ROL, asked.number(), asked.date(), paper);
}

void TAddInstiintari::finishIssuing(const QString& ROL, std::int64_t NR, QDate date, const QString& paper)
{
    // Logged before the paper is opened, so the entry exists even if no program can show it.
    logDone(session(), ROL, "Adaugare " + documentReference(documentWord(), NR, date));
    openRecorded(paper);
    reload();
}

void TAddInstiintari::DelInsBClick()
{
    // Copied from the grid because the number, date and ROL are still needed for the log once the
    // document is deleted. The function that deletes it is picked by kind, as in issuing.
    const IssuedDocument document = *Ix->current();
    if (!askBeforeHarm("Stergere " + documentWord(),
                       "\nDoriti sa stergeti " + documentWord() + " selectata?"))
        return;
    (showsNotes() ? deletePaymentNote : deleteSummons)(db(), document.id);
    logDone(session(), document.ROL,
            "Stergere " + documentReference(documentWord(), document.NR, document.DINDATA));
    reload();
}

// Shows the lines that a summons is to include, with their sum, for the user to accept. TERMEN is
// a day number and is turned into a date for display; the line total is computed by totalOf().
TSomConfirm::TSomConfirm(Desktop& desktop)
    : Dialog(desktop, "Confirmare Somatie - Titlu", {880, 460}),
      Sume(ui::grid<SomDet>(
          "Sume",
          {
              {"Denumire restanta", 220, &SomDet::GRUPA},
              {"Document justificativ", 160, &SomDet::DOCJUS},
              {"Termen de plata", 115, [](const SomDet& line) { return fromDayNumber(line.TERMEN); }},
              {"Ramasita", 80, &SomDet::RAMASITA},
              {"Curent", 80, &SomDet::CURENT},
              {"Accesorii", 80, &SomDet::ACCESORII},
              {"Total", 80, [](const SomDet& line) { return totalOf(line); }, {.look = {.bold = true}}},
          }))
{
    setHeading("Sumele incluse in Somatie - Titlu", Icon::Law);
    setBody(ui::column({ui::grow(Sume), ui::row({ui::stretch, "TOTAL :", TotalL})}));
    addConfirm("MemoBut", "Continuare", Icon::Next);
    addCancel();
    Sume->onActivate([this] { confirm(); });
}

bool TSomConfirm::ConfirmaSume(const std::vector<SomDet>& lines)
{
    Sume->setRows(lines);
    // Adds up the same totalOf() that fills the last column, so the figure below agrees with the
    // lines above.
    TotalL->setText(sumOf(lines, [](const SomDet& line) { return totalOf(line); }).toString() + " lei.");
    return run();
}

bool TSomConfirm::check()
{
    // Twenty lines pass without a question. From 21 on the user is warned, and may still go on.
    constexpr int linesOnForm = 20;
    return Sume->count() <= linesOnForm ||
           askYesNo("Somatie - Titlu",
                    QString("Pe formular incap maxim 20 linii!\nDvs. aveti %1 linii!\nContinuati?")
                        .arg(Sume->count()),
                    TipMesaj::Atentie);
}

} // namespace zumiro
