/*
 * Runs three dialogs that turn the user's choices into selection values for lists and reports.
 * Each asking method refills its lists, shows or hides the optional fields and calls run(); a
 * refusal gives an empty optional, otherwise the widgets are read into a plain struct. The widgets
 * are members and keep their state between openings, so the result must leave out what this
 * opening did not show.
 */
#include "enforcement/ui/selection_dialogs.h"

#include "core/rules/texts.h"
#include "core/store/lookups.h"
#include "core/ui/selection_fields.h"
#include "platform/os/clock.h"

namespace zumiro {

TFAlegeROL::TFAlegeROL(Desktop& desktop) : Dialog(desktop, "Listare")
{
    setHeading("Alegeti ROL-urile", Icon::Filter)->setObjectName("Label2");
    setBody(ui::column({
        ui::form({
            {"Localitatea", SatulX},
            {"Tip persoana", TipPers},
            {"incepand cu numarul de ROL", ROL0},
            {"pana la numarul de ROL", ROL1},
        }),
        SiZero,
        AdresaSort,
    }));
    addConfirm("MemoBut", "Listeaza", Icon::List);
    addCancel();
}

std::optional<RollSelection> TFAlegeROL::CereIntervalROL(const QString& title, const QString& optionCaption,
                                                         Shown shown)
{
    setHeading(title);
    SiZero->setText(optionCaption);
    SiZero->setVisible(shown.option);
    AdresaSort->setVisible(shown.addressSort);
    ui::showField(TipPers, shown.personType);
    ui::setItems(SatulX, QStringList(allLocalitiesEntry) + taxpayerLocalities(db()));
    if (!run())
        return {};
    // Each optional field is combined with its shown flag. With personType false the result is
    // PersonType::Any, even if TipPers still reads "JURIDICA" from an earlier opening.
    return RollSelection{{restrictionIn(SatulX),
                          shown.personType ? personTypeIn(TipPers) : PersonType::Any,
                          {ROL0->whole(), ROL1->whole()}},
                         shown.option && SiZero->isChecked(),
                         shown.addressSort && AdresaSort->isChecked()};
}

bool TFAlegeROL::check()
{
    requireRollRange(ROL0, ROL1);
    return true;
}

TAddListDeInc::TAddListDeInc(Desktop& desktop) : Dialog(desktop, "Lista de incasat")
{
    setHeading("Lista de incasat", Icon::Money);
    setBody(ui::column({
        ui::form({{"Localitatea", SatulX}, {"Tip persoana", TipPers}, {"Indicativ operator", IndOp}}),
        SiPlusuri,
        SiZero,
        SumPanel,
    }));
    addConfirm("MemoBut", "Arata Lista", Icon::List);
    addCancel();
    ui::onChange(SumLim, [this] { SumLimClick(); });
    // Gives the two amount fields their enabled state at construction, before the user has touched
    // the check box.
    SumLimClick();
}

std::optional<CollectCriteria> TAddListDeInc::CereCriteriiIncasat(bool showPersonType, bool showAmountRange)
{
    ui::showField(TipPers, showPersonType);
    SumPanel->setVisible(showAmountRange);
    ui::setItems(SatulX, QStringList(anyLocality) + taxpayerLocalities(db()));
    ui::setItems(IndOp, QStringList{anyOperatorEntry, noOperatorEntry} + operatorIndicators(db()));
    // Taken before run(), so that check() can compare it with the clock again. A dialog opened at
    // 23:50 and accepted at 00:10 holds yesterday's date and is refused.
    DataC = os::today();
    if (!run())
        return {};

    CollectCriteria criteria{
        .taxpayers = {restrictionIn(SatulX), showPersonType ? personTypeIn(TipPers) : PersonType::Any},
        .DataC = DataC,
        .IndOp = IndOp->currentText(),
        .SiPlusuri = SiPlusuri->isChecked(),
        .SiZero = SiZero->isChecked()};
    // limitsAmounts() also asks whether the panel is shown, so a tick left from an earlier opening
    // has no effect when showAmountRange is false. It uses isVisibleTo(this), which still answers
    // correctly once the dialog itself has closed.
    if (limitsAmounts())
        criteria.SumLim = {SumMin->Valoare(), SumMax->Valoare()};
    return criteria;
}

bool TAddListDeInc::check()
{
    ui::require(!SatulX->currentText().isEmpty(), SatulX, "Nu ati ales satul!");
    // The date has no field of its own in this dialog, so the message is tied to SatulX.
    ui::require(DataC >= os::today(), SatulX, "Data aleasa nu poate fi din trecut!");
    // Equal bounds pass, so 100 to 100 is a valid range. Without a limit the two amounts are not
    // compared.
    ui::require(!limitsAmounts() || SumMin->Valoare() <= SumMax->Valoare(), SumMax, "Sume incorecte!");
    return true;
}

void TAddListDeInc::SumLimClick()
{
    SumMin->setEnabled(SumLim->isChecked());
    SumMax->setEnabled(SumLim->isChecked());
}

TSelGrupa::TSelGrupa(Desktop& desktop) : Dialog(desktop, "Alegeti Grupa")
{
    setHeading("Alegeti Grupa", Icon::Filter);
    setBody(ui::form({{"Grupa", Grupa}, {"Tip persoana", TipPers}, {"", DoarCuSold}}));
    addConfirm("Button2", "Raporteaza", Icon::List);
    addCancel();
}

std::optional<LevySelection> TSelGrupa::CereGrupa(const QString& title)
{
    if (!ask(title, levyNames(db(), Levies::Fees), true))
        return {};
    return LevySelection{Grupa->currentText(), personTypeIn(TipPers), DoarCuSold->isChecked()};
}

std::optional<LevySelection> TSelGrupa::CereGrupaAnalitica(const QStringList& levies)
{
    if (!ask("Situatia analitica", QStringList(" * indiferent *") + levies, false))
        return {};
    // The balance option was hidden for this question, so its state is not read and that member
    // keeps the default of LevySelection.
    return LevySelection{restrictionIn(Grupa), personTypeIn(TipPers)};
}

// Common path of both public questions. The answer of run() is handed back, and the callers read
// the widgets only when it is true.
bool TSelGrupa::ask(const QString& title, const QStringList& entries, bool showBalanceOption)
{
    setWindowTitle(title);
    ui::showField(DoarCuSold, showBalanceOption);
    ui::setItems(Grupa, entries);
    Grupa->setFocus();
    return run();
}

} // namespace zumiro
