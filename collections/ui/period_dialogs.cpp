/*
 * Runs a two-date dialog whose base class does the layout, the date check and the run, while the
 * subclasses supply an option widget and turn its state into their own result. ask() shows or
 * hides that option and gives an empty result on cancel, which the subclasses pass on.
 */
#include "collections/ui/period_dialogs.h"

#include "core/ui/selection_fields.h"

namespace zumiro {

PeriodDialog::PeriodDialog(Desktop& desktop, const QString& caption, const QString& confirmCaption,
                           const QString& optionCaption, QWidget* option)
    : Dialog(desktop, caption), option_(option)
{
    setHeading("Alegeti perioada", Icon::Calendar);
    setBody(ui::form({{"Incepand cu data", Data0}, {"terminand cu data", Data1}, {optionCaption, option}}));
    addConfirm("MemoBut", confirmCaption, Icon::List);
    addCancel();
    ui::onEnter(Data1, [this] { confirm(); });
}

void PeriodDialog::setPeriod(const Period& period)
{
    Data0->setDate(period.Data0);
    Data1->setDate(period.Data1);
}

std::optional<Period> PeriodDialog::ask(bool showOption)
{
    ui::showField(option_, showOption);
    Data0->setFocus();
    if (!run())
        return {};
    return Period{Data0->date(), Data1->date()};
}

bool PeriodDialog::check()
{
    // Equal days pass and give a period of one day.
    ui::require(Data0->date() <= Data1->date(), Data0, "Perioada incorecta!");
    return true;
}

TFAlegePerioada::TFAlegePerioada(Desktop& desktop)
    : PeriodDialog(desktop, "Taxe si Impozite", "Listeaza", {},
                   ui::checkBox("ViramInclusiv", "Inclusiv platile prin virament"))
{
}

std::optional<PeriodWithTransfers> TFAlegePerioada::AlegePerioada(bool showTransfers)
{
    const auto period = ask(showTransfers);
    if (!period)
        return {};
    // Nothing here clears the box between requests, so showTransfers is tested first; otherwise an
    // earlier tick would count in a request that did not show it. The cast holds because the
    // constructor passed a check box.
    return PeriodWithTransfers{*period, showTransfers && static_cast<QCheckBox*>(option_)->isChecked()};
}

TSelPerPF::TSelPerPF(Desktop& desktop)
    : PeriodDialog(desktop, "Situatie", "Arata", "Tip persoana", ui::combo("TipPF", {"FIZICA", "JURIDICA"}))
{
}

std::optional<PeriodWithPersonType> TSelPerPF::CerePerioadaTip(bool showPersonType)
{
    const auto period = ask(showPersonType);
    if (!period)
        return {};
    // The hidden list may still hold an earlier choice, which is ignored in favour of Any.
    return PeriodWithPersonType{
        *period, showPersonType ? definitePersonTypeIn(static_cast<QComboBox*>(option_)) : PersonType::Any};
}

} // namespace zumiro
