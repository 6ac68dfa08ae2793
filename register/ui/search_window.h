#pragma once

#include "core/ui/kit.h"
#include "register/rules/search_list.h"

namespace zumiro {

/// Where the cashier picks the taxpayer before each payment. One cycle is `PregatireCautare`, then
/// `CautareROL` for as long as it gives true, then `InchidereCautare`.
class TAvansatSearch : public Dialog {
public:
    explicit TAvansatSearch(Desktop& desktop);

    /// Loads the list that serves the whole cycle.
    void PregatireCautare();
    /// True when a taxpayer was chosen.
    bool CautareROL();
    void InchidereCautare();

    /// Keeps the list in step with what was paid at the desk.
    void setArrears(Id IDGOS, Lei TDATOR) { list_.setArrears(IDGOS, TDATOR); }

    /// The taxpayer chosen last.
    QString SatulAles;
    QString RolAles;
    std::optional<Id> IdGosAles;

    /// "Incasari fara debit" and "Istoric chitante fara debit", which belong to the collections.
    ui::Handler FaraDebBClick = [] {};
    ui::Handler Button1Click = [] {};

private:
    bool check() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void layOut();
    void connectControls();
    void Filtrare();
    void TableSort(SearchOrder order);
    void locate(Id IDGOS);

    SearchList list_;
    /// Set while several fields change together, so that the list is filtered only once.
    bool resetting_ = false;

    QComboBox* const Satul = ui::combo("Satul");
    QLineEdit* const NumeP = ui::upperEdit("NumeP");
    TCNPEdit* const CNP = ui::cnpEdit("CNP", true);
    TNumericF* const ROL = ui::numericF("ROL", 7, 2);
    QComboBox* const Strada = ui::combo("Strada");
    QLineEdit* const Adresa = ui::textEdit("Adresa");
    QComboBox* const TIP = ui::combo("TIP", {"* indiferent *", "FIZICA", "JURIDICA"});
    QCheckBox* const AdresaExacta = ui::checkBox("AdresaExacta", "Adresa este exacta");
    QCheckBox* const KeepSearch = ui::checkBox("KeepSearch", "Pastreaza ultima cautare");
    Grid<const SearchEntry*>* const SMDBGrid1;
    QPushButton* FaraDebB = nullptr;
};

} // namespace zumiro
