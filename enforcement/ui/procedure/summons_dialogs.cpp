/*
 * Asks for the delivery of a summons or for the reason to cancel it. SummonsDialog supplies the
 * lines that identify the summons, and each derived dialog adds its own through setFields(). A
 * question first prepares its own fields and then calls ask(), which fills the common ones and
 * runs the dialog; nothing is stored here.
 */
#include "enforcement/ui/procedure/summons_dialogs.h"

#include "core/rules/texts.h"
#include "enforcement/store/procedure/summonses.h"
#include "platform/base/dates.h"

namespace zumiro {

void SummonsDialog::setFields(const std::vector<ui::Captioned>& fields)
{
    std::vector<ui::Captioned> lines{
        {"Nume si prenume", NumeP},
        {"ROL unic", ROL},
        {"Somatia Nr.", ui::row({NR, "din data", DinData, ui::stretch})},
    };
    // The common lines come first and the caller's follow. The buttons are added here as well, so
    // a derived constructor calls this once.
    lines.insert(lines.end(), fields.begin(), fields.end());
    NumeP->setMinimumWidth(280);
    setBody(ui::form(lines));
    addConfirm();
    addCancel();
    askBeforeDroppingTyping();
}

bool SummonsDialog::ask(const Somatii& summons)
{
    NumeP->setText(summons.NUMEP);
    ROL->setText(summons.ROL);
    NR->setText(QString::number(summons.NR));
    DinData->setText(dateText(summons.DINDATA));
    return run();
}

TConfirmareF::TConfirmareF(Desktop& desktop) : SummonsDialog(desktop, "Confirmare")
{
    setHeading("Confirmarea primirii somatiei", Icon::Mail);
    setFields({{"Data confirmarii", ui::row({DataConf, ui::stretch})},
               {"Mod de confirmare", ui::row({TipConf, ui::stretch})}});
}

std::optional<TConfirmareF::Delivery> TConfirmareF::CereConfirmare(const Somatii& summons)
{
    // Set before ask(), because check() compares with it. A summons of 10 March proposes 12 March
    // and refuses 11 March.
    earliest_ = summons.DINDATA.addDays(2);
    DataConf->setDate(earliest_);
    if (!ask(summons))
        return {};
    return Delivery{DataConf->date(), TipConf->currentText()};
}

bool TConfirmareF::check()
{
    ui::require(DataConf->date() >= earliest_, DataConf, "Data Confirmarii este incorecta!");
    return true;
}

TSomAnul::TSomAnul(Desktop& desktop) : SummonsDialog(desktop, "Anulare Somatie")
{
    setHeading("Anulare Somatie", Icon::Undo);
    setFields({{"Motivul anularii", Motiv}});
}

std::optional<QString> TSomAnul::CereMotiv(const Somatii& summons)
{
    Motiv->clear();
    UmpleCombo(Motiv, cancellationReasons(db()));
    // The reason already noted on the summons is set after the list is filled, so that filling
    // cannot replace it.
    Motiv->setEditText(summons.OBS);
    return ask(summons) ? std::optional(reason()) : std::nullopt;
}

bool TSomAnul::check()
{
    // At least three characters must remain after the clean-up: "ab" is refused, "abc" passes.
    ui::require(reason().size() > 2, Motiv, "Lipseste motivul!");
    return true;
}

// Used both for the check and for the result, so the text accepted is the text returned.
QString TSomAnul::reason() const
{
    return CurataSpatii(Motiv->currentText());
}

} // namespace zumiro
