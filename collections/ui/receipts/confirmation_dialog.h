#pragma once

#include "collections/rules/posting.h"
#include "core/ui/kit.h"

namespace zumiro {

/// Shows the lines of a payment, and asks for the kind of its document, the number, the date and the payer.
class TChitantaF : public Dialog {
public:
    explicit TChitantaF(Desktop& desktop);

    /// Nothing when the cashier gave up.
    std::optional<Posting> ConfirmaChitanta(const Account& account, Allocation allocation, QDate deskDate);

private:
    Grid<AllocatedLine>* linesGrid();
    bool check() override;
    void showTaxpayer();
    void reloadAccountCodes();
    void TipDocChange();
    void DetModifP();
    void CodClasifP();

    Posting posting_;
    ReceiptNumber nextCash_;

    QComboBox* const TipDoc = ui::choiceCombo("TipDoc");
    QLabel* const SeriaL = ui::valueLabel("SeriaL");
    TNumericF* const NumarC = ui::numericF("NumarC", 10, 0);
    QDateEdit* const DinData = ui::dateEdit("DinData");
    QLineEdit* const PlatitorE = ui::upperEdit("PlatitorE", 40);
    QLabel* const TitularL = ui::valueLabel("TitularL");
    QLabel* const LocalitL = ui::valueLabel("LocalitL");
    QLabel* const StradaL = ui::valueLabel("StradaL");
    QLabel* const AdresaL = ui::valueLabel("AdresaL");
    QLabel* const ROLL = ui::valueLabel("ROLL");
    QLabel* const CNPL = ui::valueLabel("CNPL");
    QLabel* const TotalL = ui::styled(ui::label("TotalL"), {.bold = true, .pixels = 24});
    Grid<AllocatedLine>* const SMDBGrid2;
    QPushButton* OperButP = nullptr;
};

} // namespace zumiro
