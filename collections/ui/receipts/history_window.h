#pragma once

#include "collections/rules/receipt.h"
#include "core/ui/kit.h"

namespace zumiro {

/// The receipts of one taxpayer, or those without debit: to print again, correct, cancel or delete.
class TFIstoricChit : public Dialog {
public:
    explicit TFIstoricChit(Desktop& desktop);

    /// `IDGOS` may be `withoutDebit`. True when a receipt was cancelled.
    bool ShowIstoricChit(const QString& title, Id IDGOS);

private:
    void IncarcaIstoric();
    void FiltruF();
    void FiltreazaDx();
    void ModiChitBClick();
    void AnulChitBClick();
    void DelChitBClick();
    void reloadAt(Id IDCHIT);

    Id taxpayer_ = 0;
    std::vector<Receipt> receipts_;
    bool cancelled_ = false;

    QComboBox* const PlatitorF = ui::combo("PlatitorF");
    QComboBox* const CasierF = ui::combo("CasierF");
    Grid<Receipt>* const Cx;
    Grid<Chitante>* const Dx;
    QPushButton* ListChitB = nullptr;
    QPushButton* ModiChitB = nullptr;
    QPushButton* AnulChitB = nullptr;
    QPushButton* DelChitB = nullptr;
};

/// "Istoric chitante fara debit", of the search and of the desk.
void showHistoryWithoutDebit(Desktop& desktop);

} // namespace zumiro
