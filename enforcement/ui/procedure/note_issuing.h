#pragma once

#include "core/ui/kit.h"
#include "enforcement/rules/procedure/payment_notes.h"

namespace zumiro {

/// Chooses the taxpayers of a run of payment notes.
class TSelectPer : public Dialog {
public:
    explicit TSelectPer(Desktop& desktop);

    bool CereSelectieNote(const QString& title);

    // As last accepted.
    NoteSelection selection() const;
    NoteRegistration registration() const { return {NrInreg->whole(), DataInreg->date()}; }

private:
    void PregatesteSelectie();
    bool check() override;

    QComboBox* const SATUL = ui::combo("SATUL");
    TNumericEdit* const ROL0 = ui::numericEdit("ROL0", 999'999'999, 9);
    TNumericEdit* const ROL1 = ui::numericEdit("ROL1", 999'999'999, 9);
    QDateEdit* const DataAzi = ui::dateEdit("DataAzi");
    QComboBox* const IndOp = ui::combo("IndOp");
    QCheckBox* const SumLim = ui::checkBox("SumLim", "Doar cu datorii de la");
    TNumericF* const SumMin = ui::numericF("SumMin", -9, 0);
    TNumericF* const SumMax = ui::numericF("SumMax", -9, 0);
    TNumericEdit* const NrInreg = ui::numericEdit("NrInreg", 999'999'999, 9);
    QDateEdit* const DataInreg = ui::dateEdit("DataInreg");
};

/// Asks for whom, then issues and shows their notes.
void issueNoteRun(Desktop& desktop);

/// Asks for a number and a date, then shows the taxpayer's payment notice.
void AdaugaFormular1(Desktop& desktop, Id IDGOS);

/// When nothing is due, tells the user so under the title.
bool isWorthSending(const PaymentNote& note, const QString& title);

/// As the log names a document: "Somatia nr.57/15.10.2027".
QString documentReference(const QString& name, std::int64_t NR, QDate date);

} // namespace zumiro
