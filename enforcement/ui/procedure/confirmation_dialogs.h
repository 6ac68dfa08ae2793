/*
 * Declares two dialogs for confirmations: one takes the debtor and the data of a new confirmation
 * and records it, the other asks for the number the next one is to get. Both hand back an
 * optional, so a caller must allow for an empty answer before using the value. The fields are
 * created by member initialisers, which run before the constructor body, so the body can already
 * lay them out.
 */
#pragma once

#include "core/ui/kit.h"
#include "enforcement/store/procedure/confirmations.h"

namespace zumiro {

/// Asks for the debtor and the data of a new confirmation.
class TAlegeROLF : public Dialog {
public:
    explicit TAlegeROLF(Desktop& desktop);

    /// Records the confirmation, and gives its IDCONF.
    std::optional<Id> AlegeROLConfirmare(const QString& title);

private:
    /// An entry of `CodCLX`.
    struct LevyChoice {
        QString NATCL;
        QString CODCL;
    };

    void fillLevies();
    void fillDebtors();
    void showNumber();
    void changeNumber();
    bool check() override;
    Confirm typed() const;

    std::vector<DebtorChoice> debtors_;
    std::vector<LevyChoice> levies_;
    std::optional<Id> recorded_;

    QComboBox* const SatulX = ui::combo("SatulX");
    QComboBox* const TitularX = ui::combo("TitularX");
    QLabel* const NrConf = ui::valueLabel("NrConf");
    QDateEdit* const DataConf = ui::dateEdit("DataConf");
    // Ten digits do not fit in 32 bits, so this number has to be carried in a 64-bit integer.
    TNumericEdit* const BordNr = ui::numericEdit("BordNr", 9'999'999'999, 10);
    QDateEdit* const BordData = ui::dateEdit("BordData");
    QComboBox* const CodCLX = ui::combo("CodCLX");
    QLineEdit* const NumeDest = ui::upperEdit("NumeDest", 40);
    QLineEdit* const LocDest = ui::upperEdit("LocDest", 32);
    QLineEdit* const AdrDest = ui::upperEdit("AdrDest", 40);
    TNumericEdit* const AdrNr = ui::numericEdit("AdrNr", 9'999'999'999, 10);
    QDateEdit* const AdrData = ui::dateEdit("AdrData");
    TNumericEdit* const Suma = ui::numericEdit("Suma", 999'999, 6);
};

class TConFRSet : public Dialog {
public:
    explicit TConFRSet(Desktop& desktop);

    /// The number that the next confirmation is to get.
    std::optional<std::int64_t> StabilesteNumar();

private:
    bool check() override;

    TNumericEdit* const Numar = ui::numericEdit("Numar", 999'999'999, 9);
};

} // namespace zumiro
