#pragma once

#include "collections/rules/without_debit.h"
#include "core/ui/kit.h"

#include <QRadioButton>

namespace zumiro {

/// Takes or pays money that no account knows of. The kind of operation and the date are kept between uses.
class TFFaraDebit : public Dialog {
public:
    explicit TFFaraDebit(Desktop& desktop);

    /// The receipt, once it is stored.
    std::optional<Receipt> IncasareFaraDebit(const ReceiptHolder& holder);

private:
    bool check() override;
    bool holdsTypedLines() const override { return SMDBGrid1->count() > 0; }
    void layOut();
    void fillLevies();
    void TipOperatiuneChange();
    void AddRowChit();
    void DelRowChit();
    void showLines(std::vector<LineWithoutDebit> lines);
    ReceiptHolder typedHolder() const;

    std::optional<Receipt> posted_;
    /// What ChitNr was filled with; another number there is the user's own.
    QString proposedNumber_;

    QComboBox* const TipOperatiune = ui::combo("TipOperatiune");
    QLabel* const Label4 = ui::label("Label4");
    QLabel* const ChitSeria = ui::valueLabel("ChitSeria");
    TNumericF* const ChitNr = ui::numericF("ChitNr", 10, 0);
    QDateEdit* const DataOperatiune = ui::dateEdit("DataOperatiune");
    QLineEdit* const NUMEP = ui::upperEdit("NUMEP", 40);
    TCNPEdit* const CNP = ui::cnpEdit("CNP", true);
    QLineEdit* const Strada = ui::textEdit("Strada", 40);
    QLineEdit* const Adresa = ui::textEdit("Adresa", 160);
    QLineEdit* const Platitor = ui::upperEdit("Platitor", 40);
    QRadioButton* const PersFiz = ui::named(new QRadioButton("Fizica"), "PersFiz");
    QRadioButton* const PersJur = ui::named(new QRadioButton("Juridica"), "PersJur");
    QComboBox* const Grupa = ui::combo("Grupa");
    QLineEdit* const Explic = ui::textEdit("Explic", 50);
    TNumericF* const Suma = ui::numericF("Suma", -6, 0);
    QLabel* const TotalL = ui::styled(ui::label("TotalL"), {.bold = true, .pixels = 24});
    QPushButton* const AddRow =
        ui::button("AddRow", "&Adauga pe chitanta", Icon::Add, [this] { AddRowChit(); });
    QPushButton* const DelRow =
        ui::button("DelRow", "&Sterge de pe chitanta", Icon::Delete, [this] { DelRowChit(); });
    Grid<LineWithoutDebit>* const SMDBGrid1 = ui::grid<LineWithoutDebit>(
        "SMDBGrid1", {
                         {"Denumire creanta", 300, &LineWithoutDebit::GRUPA},
                         {"Detalii", 300, &LineWithoutDebit::DENUM},
                         {"Suma", 80, &LineWithoutDebit::amount, {.look = {.bold = true}}},
                     });
};

/// "Incasari fara debit", of the search and of the desk: the dialog, and then the printed receipt.
void takePaymentWithoutDebit(Desktop& desktop, const ReceiptHolder& holder = {});

} // namespace zumiro
