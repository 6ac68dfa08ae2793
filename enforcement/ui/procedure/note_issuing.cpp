/*
 * Chooses taxpayers for a run of payment notes, issues that run, and issues the payment notice of
 * a single taxpayer. TSelectPer checks the input and turns it into a NoteSelection and a
 * registration, which issueNoteRun() reads from the window after it was accepted. The two helpers
 * at the end are shared by the windows that issue and log documents.
 */
#include "enforcement/ui/procedure/note_issuing.h"

#include "collections/ui/document_number_dialog.h"
#include "core/store/lookups.h"
#include "core/store/settings_file.h"
#include "core/ui/log_done.h"
#include "core/ui/selection_fields.h"
#include "enforcement/documents/procedure/payment_notes.h"
#include "enforcement/store/procedure/payment_notes.h"
#include "enforcement/ui/procedure/issuing.h"
#include "platform/base/dates.h"
#include "platform/os/shell.h"

namespace zumiro {

TSelectPer::TSelectPer(Desktop& desktop) : Dialog(desktop, "Rapoarte")
{
    setHeading("ESC - iesire", Icon::Mail)->setObjectName("TitlulL");
    setBody(ui::column({
        ui::form({
            {"Localitatea", SATUL},
            {"Numerele de ROL de la", ui::row({ROL0, "pana la", ROL1})},
            {"Situatia se va calcula la data de", ui::row({DataAzi, ui::stretch})},
            {"Indicativ operator", IndOp},
        }),
        ui::row({SumLim, SumMin, "pana la", SumMax, "lei."}),
        ui::group("Numere de inregistrare", ui::row({"incepand cu nr.", NrInreg, "din data", DataInreg})),
    }));
    addConfirm("MemoBut", "&Arata");
    addCancel();

    const auto followFilter = [this] {
        SumMin->setEnabled(SumLim->isChecked());
        SumMax->setEnabled(SumLim->isChecked());
    };
    ui::onChange(SumLim, followFilter);
    // Called once by hand, so that the limits match the box before the user first touches it.
    followFilter();
}

bool TSelectPer::CereSelectieNote(const QString& title)
{
    setHeading(title);
    PregatesteSelectie();
    return run();
}

void TSelectPer::PregatesteSelectie()
{
    // The counter is kept per operator, so the number proposed depends on who is logged in. The
    // localities and the operators are also read again at each showing.
    NrInreg->setValoare(CitesteContor(db(), session().UtilizatorCurent.NUME, "NRINS"));
    SATUL->clear();
    UmpleCombo(SATUL, assessedLocalities(db()));
    ui::setItems(IndOp, QStringList{"* indiferent *"} + operatorIndicators(db()));
}

NoteSelection TSelectPer::selection() const
{
    NoteSelection chosen{
        SATUL->currentText(), {ROL0->whole(), ROL1->whole()}, restrictionIn(IndOp), DataAzi->date()};
    // Without the tick the amounts stay unset, whatever the two disabled fields still hold.
    if (SumLim->isChecked())
        chosen.amounts.emplace(SumMin->whole(), SumMax->whole());
    return chosen;
}

bool TSelectPer::check()
{
    // Each field is rewritten with its whole value before the checks, so the user sees the very
    // number that selection() will take.
    ROL0->setValoare(ROL0->whole());
    ROL1->setValoare(ROL1->whole());
    ui::require(SATUL->currentIndex() >= 0, SATUL, "Nu aveti nici o localitate selectata!");
    requireRollRange(ROL0, ROL1);
    // The limits are compared only when they apply; equal ones are accepted.
    ui::require(!SumLim->isChecked() || SumMin->Valoare() <= SumMax->Valoare(), SumMax, "Sume incorecte!");

    // The question comes only above a difference of 25 and with "InExcel" on; otherwise the form
    // is accepted straight away. The estimate takes 5 seconds a roll, in whole minutes: rolls 1 to
    // 27 differ by 26, and 26 * 5 / 60 gives 2.
    const std::int64_t rolls = ROL1->whole() - ROL0->whole();
    return rolls <= 25 || !settings().isOn("InExcel") ||
           askYesNo("Generare formulare",
                    QString("Aceasta operatie poate dura cam %1 minute.\nContinuati ?").arg(rolls * 5 / 60),
                    TipMesaj::Atentie);
}

void issueNoteRun(Desktop& desktop)
{
    TSelectPer& asked = desktop.window<TSelectPer>();
    if (!asked.CereSelectieNote("Note de plata"))
        return;
    ui::guarded("Listare Formular", [&] {
        Session& session = desktop.session();
        TContor progress("Generare Note de plata...");
        const std::vector<PaymentNote> notes = loadPaymentNotes(session.db, asked.selection());
        const QString paper = GenereazaNotePlata(session, notes, asked.registration(), progress);
        // The progress display is hidden before the paper opens, since the object itself lives
        // until the end of the block.
        progress.AscundeContor();
        openRecorded(paper);
    });
}

void AdaugaFormular1(Desktop& desktop, Id IDGOS)
{
    const QString title = "Instiintare de plata";
    TAddInsF& asked = desktop.window<TAddInsF>();
    if (!asked.CereNumar(title))
        return;
    Session& session = desktop.session();
    // The debt is worked out for the date typed in the dialog, so it cannot be loaded before the
    // dialog is accepted.
    const PaymentNote notice = loadPaymentNote(session.db, IDGOS, asked.date());
    if (!isWorthSending(notice, title))
        return;
    const QString paper = ListeazaFormular1(session, notice, {asked.number(), asked.date()});
    // The paper exists whether or not a program shows it, so it is logged first.
    logDone(session, notice.taxpayer.ROL,
            "Adaugare " + documentReference("Formular 1", asked.number(), asked.date()));
    os::openDocument(paper);
}

bool isWorthSending(const PaymentNote& note, const QString& title)
{
    // Besides testing, this shows the message itself, so callers simply stop on false.
    if (note.total <= 0)
        showError(title, "Nu exista sume de plata la acest ROL!");
    return note.total > 0;
}

QString documentReference(const QString& name, std::int64_t NR, QDate date)
{
    return name + " nr." + QString::number(NR) + '/' + dateText(date);
}

} // namespace zumiro
