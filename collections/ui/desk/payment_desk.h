#pragma once

#include "collections/rules/posting.h"
#include "core/ui/kit.h"

namespace zumiro {

class DueGrids;
class TaxpayerCard;

/// The cash desk: what one taxpayer owes on a chosen day, and what is paid of it.
class TGospodarieF : public Dialog {
public:
    explicit TGospodarieF(Desktop& desktop);

    /// Gives the arrears that the taxpayer is left with, for the search list.
    Lei ShowIncasari(Id IDGOS);

    /// Reads the account again and works out the grids; what was typed is lost.
    void CalcOm();

    // For the documents that are issued from the open desk.
    const Account& account() const { return account_; }
    AmountsDue grids() const;
    QDate date() const { return LaData->date(); }
    OverdueDebts ExportDatorii() const;

    // What their buttons and menu entries do; app/wiring sets them.
    ui::Handler PagRolClick;      ///< "Pagina de ROL"
    ui::Handler CertifClick;      ///< "Certificat Fiscal"
    ui::Handler NoteClick;        ///< "Note de plata"
    ui::Handler SomatiiClick;     ///< "Somatii / Titlu executorii", with the desk set back to today
    ui::Handler PopririClick;     ///< "Popriri"
    ui::Handler SistareClick;     ///< "Sistare urmarire"
    ui::Handler InstiintareClick; ///< "Instiintare de plata"
    ui::Handler AvizClick;        ///< "Aviz de inspectie fiscala"
    ui::Handler AngajamentClick;  ///< "Angajament de plata"

private:
    QLayout* makeButtons();
    void makeMenus();
    void makeFooter();
    void goToToday();
    void showTyped();

    /// "OPEREAZA". The desk stays open for the next payment.
    bool check() override;
    void OperButClick();
    void post(const Posting& posting);

    void AddTaxaClick();
    void IstClick();
    void FaraDebClick();

    Account account_;
    Lei arrears_;

    QLabel* const NumePL;
    QLabel* const ROLL = ui::styled(ui::label("ROLL"), {.bold = true, .pixels = 16});
    TaxpayerCard* const card_;
    DueGrids* const grids_;
    QDateEdit* const LaData = ui::dateEdit("LaData");
    QLabel* const TotPlata1 = ui::label("TotPlata1", "0");
    QLabel* const TotalAchitatL = ui::label("TotalAchitatL", "0");
    QPushButton* const SomBut = ui::button("SomBut", "Executare silita", Icon::Law);
    QPushButton* const AlteForm = ui::button("AlteForm", "Alte formulare", Icon::Document);
    QPushButton* OperBut = nullptr;
    QPushButton* AddTaxaB = nullptr;
    QPushButton* CertifBut = nullptr;
    QPushButton* FaraDebB = nullptr;
};

} // namespace zumiro
