#pragma once

#include "core/ui/kit.h"
#include "enforcement/rules/selections.h"

// Each opening refills the lists of localities and levies; everything else stays as the user left it.

namespace zumiro {

class TFAlegeROL : public Dialog {
public:
    struct Shown {
        bool option = true;
        bool personType = true;
        bool addressSort = false;
    };

    explicit TFAlegeROL(Desktop& desktop);

    /// What is not shown is not chosen, whatever an earlier use left in it.
    std::optional<RollSelection> CereIntervalROL(const QString& title, const QString& optionCaption,
                                                 Shown shown);

private:
    bool check() override;

    QComboBox* const SatulX = ui::combo("SatulX");
    QComboBox* const TipPers = ui::combo("TipPers", {anyPersonEntry, "FIZICA", "JURIDICA"});
    TNumericEdit* const ROL0 = ui::numericEdit("ROL0", 999999, 6);
    TNumericEdit* const ROL1 = ui::numericEdit("ROL1", 999999, 6);
    QCheckBox* const SiZero = ui::checkBox("SiZero", "Inclusiv gospodariile fara patrimoniu");
    QCheckBox* const AdresaSort = ui::checkBox("AdresaSort", "Ordonare dupa adresa");
};

class TAddListDeInc : public Dialog {
public:
    explicit TAddListDeInc(Desktop& desktop);

    std::optional<CollectCriteria> CereCriteriiIncasat(bool showPersonType, bool showAmountRange);

private:
    bool check() override;
    void SumLimClick();
    bool limitsAmounts() const { return SumPanel->isVisibleTo(this) && SumLim->isChecked(); }

    /// The lists are computed on the day the dialog opened, which must not have passed by acceptance.
    QDate DataC;
    QComboBox* const SatulX = ui::combo("SatulX");
    QComboBox* const TipPers = ui::combo("TipPers", {anyPersonEntry, "Fizica", "Juridica"});
    QComboBox* const IndOp = ui::combo("IndOp");
    QCheckBox* const SiPlusuri = ui::checkBox("SiPlusuri", "Include si plusurile");
    QCheckBox* const SiZero = ui::checkBox("SiZero", "Include si gospodariile fara debite");
    QCheckBox* const SumLim = ui::checkBox("SumLim", "Doar datoriile de la");
    TNumericF* const SumMin = ui::numericF("SumMin", -10, 0);
    TNumericF* const SumMax = ui::numericF("SumMax", -10, 0);
    QWidget* const SumPanel = ui::panel("SumPanel", ui::row({SumLim, SumMin, "pana la", SumMax, "lei."}));
};

class TSelGrupa : public Dialog {
public:
    explicit TSelGrupa(Desktop& desktop);

    /// One of the fees and fines of the nomenclator.
    std::optional<LevySelection> CereGrupa(const QString& title);
    /// One of these levies, or all.
    std::optional<LevySelection> CereGrupaAnalitica(const QStringList& levies);

private:
    bool ask(const QString& title, const QStringList& entries, bool showBalanceOption);

    QComboBox* const Grupa = ui::sized(ui::combo("Grupa"), 320);
    QComboBox* const TipPers = ui::combo("TipPers", {anyPersonEntry, "FIZICA", "JURIDICA"});
    QCheckBox* const DoarCuSold = ui::checkBox("DoarCuSold", "Doar rolurile cu sold");
};

} // namespace zumiro
