/*
 * Declares the form for a debit document together with the small questions its methods share.
 * `tax`, `movesProperty` and `landPage` read the boxes anew on each call, so no copy of the choice
 * is kept that could fall out of step with the screen.
 */
#pragma once

#include "core/ui/kit.h"
#include "register/rules/debits.h"

class QStackedWidget;

namespace zumiro {

/// One debit or decrease document: `GolesteImpozit`, perhaps `fill`, `ShowDebit`, and then `typed`.
class TAddImpozit : public Dialog {
public:
    explicit TAddImpozit(Desktop& desktop);

    /// The tax, the kind, the categories and the borderou's number stay for the next document.
    void GolesteImpozit();
    // Sets only the page of the document's tax, so `GolesteImpozit` should have cleared the others
    // first.
    void fill(const DescriereDebit& document);
    bool ShowDebit(const QString& title);
    DescriereDebit typed() const;

private:
    // The fields that both land pages have, so that filling, reading and checking are written once
    // for the two.
    struct LandPage {
        QComboBox* category;
        QComboBox* zone;
        TNumericF* area;
    };

    bool check() override;
    void checkLand(const LandPage& page) const;
    void checkVehicle() const;

    void addPages();
    void showWhatApplies();
    // Holds only while the items of `ImpozitBox` stand in the order of the enum's values. With
    // nothing chosen it casts -1, which `check` expects to be `Unknown`.
    DebitTax tax() const { return static_cast<DebitTax>(ImpozitBox->currentIndex()); }
    bool movesProperty() const { return isPurchaseOrSale(CategBox->currentText()); }
    /// Null unless the chosen tax is on land.
    const LandPage* landPage() const;

    QDateEdit* const DINDATA = ui::dateEdit("DINDATA");
    QComboBox* const ImpozitBox = ui::combo("ImpozitBox");
    QComboBox* const CategBox = ui::combo("CategBox", debitKinds);
    QComboBox* const DOCJUS = ui::editableCombo("DOCJUS", 50);
    QLabel* const Label18 = ui::valueLabel("Label18");
    TNumericF* const Nr = ui::numericF("Nr", 10, 0);
    QStackedWidget* const pages_;
    TNumericF* const SUMA = ui::numericF("SUMA", 5, 0);

    QLabel* const CladExplic;
    // This land has five zones, the other one four.
    const LandPage intravilan_{ui::combo("TICategBox", debitCategories(DebitTax::Intravilan)),
                               ui::combo("Zona3", {"A", "B", "C", "D", "E"}), ui::numericF("Supraf3", 9, 4)};
    QLabel* const UMLab = ui::label("UMLab");
    const LandPage extravilan_{ui::combo("TECategBox", debitCategories(DebitTax::Extravilan)),
                               ui::combo("Zona4", {"A", "B", "C", "D"}), ui::numericF("Supraf4", 9, 4)};
    QComboBox* const ITMCategBox = ui::combo("ITMCategBox", debitCategories(DebitTax::Vehicles));
    TNumericF* const Capac = ui::numericF("Capac", 5, 0);
    QLabel* const UM5 = ui::label("UM5");
    TNumericF* const BucE = ui::numericF("BucE", 2, 0);
};

} // namespace zumiro
