#pragma once

#include "collections/rules/cash_book/cash_register.h"
#include "collections/rules/cash_book/receipt_scan.h"
#include "core/ui/kit.h"

namespace zumiro {

/// The cash register, a day at a time, and the summaries of the receipts.
class TFRegCasa : public Dialog {
public:
    explicit TFRegCasa(Desktop& desktop);

    void ShowRegCasa();
    /// Of the main menu. It goes by the operator that this window was last left with.
    void CentralizatorNC();

private:
    // register_window.cpp
    void Filtru();
    void AddOpBClick();
    void ModiOpBClick();
    void DelOpBClick();
    RegCasa manualEntryFor(QWidget* button, const QString& whenNone, const QString& whenSummary);
    void showEntry(const RegCasa& entry);
    /// Empty for all operators.
    QString chosenOperator() const;
    /// Whether the user answers for the cash of the whole office.
    bool isSupervisor() const;

    // summary_buttons.cpp
    using Summary = QString (*)(Session&, const SummaryScope&);
    QWidget* summaryButtons();
    std::optional<SummaryScope> askScope(const QString& INCANUME, bool offerTransfers);
    void showSummary(Summary summary, const std::optional<SummaryScope>& scope, const QString& progress);
    QString ownOrChosenOperator() const;
    void BorderouNume();
    void GrupNrCont();
    void GrNrChitClick();
    void ContIncasTot();
    void ContTot();
    void ListaP();
    void IncRamB();
    void Button1Click();

    std::vector<RegCasa> rows_;
    CashDay page_;

    QDateEdit* const Data0 = ui::dateEdit("Data0");
    QComboBox* const Casier = ui::sized(ui::combo("Casier"), 200);
    QLabel* const Label1;
    QLabel* const Label3;
    QLabel* const Label7 = ui::valueLabel("Label7", "0");
    QLabel* const Label9 = ui::valueLabel("Label9", "0");
    Grid<RegCasa>* const SMDBGrid2;
    QPushButton* ModiOpB = nullptr;
    QPushButton* DelOpB = nullptr;
};

} // namespace zumiro
