#pragma once

#include "core/rules/rows.h"
#include "core/ui/kit.h"

namespace zumiro {

/// One page of the building dialog: what is asked about a building of one use and one kind of owner.
/// A person's building is described by its area, a company's by its evaluation, and a person's
/// non-residential one by both.
class BuildingFields : public QWidget {
public:
    BuildingFields(bool naturalPerson, bool residential);

    void load(const Pag2& building, bool isNew);
    /// Points the balloon at the first wrong field.
    void check() const;
    /// Sets every column that depends on the page, also those that it does not ask for.
    void store(Pag2& building, const Settings& settings) const;

private:
    QWidget* makeAreaFields(const QString& page);
    QWidget* makeEvaluationFields(const QString& page);
    void Neeval2Click();
    bool isEvaluated() const { return DataEval && !(Neeval && Neeval->isChecked()); }

    bool naturalPerson_;
    bool residential_;

    QComboBox* Destinatie = nullptr;
    // The others are null on the pages that do not have them.
    TNumericF* SuprafD = nullptr;
    TNumericF* Anul = nullptr;
    QComboBox* CodMat = nullptr;
    QComboBox* CuUtil = nullptr;
    QComboBox* Zona = nullptr;
    QComboBox* Rang = nullptr;
    QCheckBox* Apt8 = nullptr;
    QCheckBox* Neeval = nullptr;
    QDateEdit* DataEval = nullptr;
    TNumericF* Valoare = nullptr;
    QComboBox* ActAgr = nullptr;
};

} // namespace zumiro
