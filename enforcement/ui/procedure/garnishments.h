/*
 * Declares the list of a taxpayer's garnishments and the form that asks for the title of a new
 * one. The list owns the whole act of issuing; the form only returns a partly filled row, or
 * nothing when it is not accepted.
 */
#pragma once

#include "core/rules/rows.h"
#include "core/ui/kit.h"

namespace zumiro {

/// The garnishments of the taxpayer at the desk.
class TPopriri : public Dialog {
public:
    explicit TPopriri(Desktop& desktop);

    // The taxpayer must be the one at the desk: issue() takes the debtor from there, while the
    // list and the log entry for a deletion use the taxpayer given here.
    void ArataPopriri(const Gospodar& taxpayer);

private:
    void reload();
    void issue();
    void remove();

    Grid<Popriri>* const Ix =
        ui::grid<Popriri>("Ix", {
                                    {"Nr. titlu", 70, &Popriri::NRTITLU},
                                    {"Din data", 90, &Popriri::DINDATA},
                                    {"Catre", 95, &Popriri::TIP},
                                    {"Tert poprit", 200, &Popriri::TERT},
                                    {"Sediu/Adresa", 200, &Popriri::SEDIU},
                                    {"Suma", 70, &Popriri::SUMA, {.look = {.bold = true}}},
                                    {"Operator", 110, &Popriri::OPERAT},
                                });
    // Set in the constructor; reload() uses it without a null test.
    QPushButton* DelBut = nullptr;
    Gospodar taxpayer_;
};

class TAddNrTitlu : public Dialog {
public:
    explicit TAddNrTitlu(Desktop& desktop);

    /// A garnishment with its title and its garnishee, but no debtor yet.
    std::optional<Popriri> CereTitlu();

private:
    bool check() override;

    TNumericEdit* const NrTitlu = ui::numericEdit("NrTitlu", 9'999'999'999, 10);
    QDateEdit* const DinData = ui::dateEdit("DinData");
    QComboBox* const Tip = ui::combo("Tip", {"BANCA", "ANGAJATOR"});
    QLineEdit* const Tert = ui::upperEdit("Tert", 40);
    QLineEdit* const Sediu = ui::textEdit("Sediu", 100);
};

} // namespace zumiro
