#pragma once

#include "core/ui/kit.h"
#include "register/rules/fees.h"

namespace zumiro {

/// Asks what a whole locality is to get: a fee, or a quantity of one of the assessment's other fees.
class TFAddTaxaFixa : public Dialog {
public:
    enum class Mode { Fee, Quantity };

    explicit TFAddTaxaFixa(Desktop& desktop);

    bool ShowTaxaFixa(Mode mode, const QString& locality);

    /// For a quantity only `GRUPA` and `value` count.
    LocalityFee fee() const;
    /// The position of the chosen fee in the list, from 0.
    int feeIndex() const { return Taxa->currentIndex(); }
    QString valueText() const { return Cant->text(); }

private:
    bool check() override;

    QLabel* const Localit = ui::styled(ui::label("Localit"), {.bold = true});
    QComboBox* const Taxa = ui::combo("Taxa");
    QDateEdit* const DinData = ui::dateEdit("DinData");
    QLabel* const Label1 = ui::label("Label1");
    TNumericF* const Cant = ui::numericF("Cant", 6, 2);
    QCheckBox* const CuCase = ui::checkBox("CuCase", "Adauga numai gospodariilor cu case");
    QCheckBox* const PeMp = ui::checkBox("PeMp", "Valoarea este per mp constructie");
    QCheckBox* const CuVarsta = ui::checkBox("CuVarsta", "Adauga numai persoanelor nascute in perioada");
    QDateEdit* const Varsta0 = ui::dateEdit("Varsta0");
    QDateEdit* const Varsta1 = ui::dateEdit("Varsta1");
    QCheckBox* const CuSex = ui::checkBox("CuSex", "Adauga doar persoanelor de sex");
    QComboBox* const Sex = ui::combo("Sex", {"Masculin", "Feminin"});
    QCheckBox* const CuMembri =
        ui::checkBox("CuMembri", "Pretul este per membru de gospodarie (numai pers.fizice)");
    QCheckBox* const FaraMembri = ui::checkBox("FaraMembri", "Adauga numai gospodariilor fara niciun membru");
};

} // namespace zumiro
