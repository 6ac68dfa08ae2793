#pragma once

#include "core/rules/rows.h"
#include "core/ui/kit.h"

namespace zumiro {

/// The levies with their budget accounts. Those who may not change them only look a levy up.
class TFClasificare : public Dialog {
public:
    explicit TFClasificare(Desktop& desktop);

    /// True when a levy was added, changed or deleted, so that the caller refills its lists.
    bool ArataNomenclator();

private:
    void AddP();
    void EditP();
    void DelP();
    void edit(const QString& title, const CODCL& levy);
    void reload();
    bool mayChange() const;

    Grid<CODCL>* const SMDBGrid2 =
        ui::grid<CODCL>("SMDBGrid2", {
                                         {"Denumirea creantei", 230, &CODCL::GRUPA},
                                         {"Cod persoane fizice", 215, &CODCL::CODCLF},
                                         {"Cod persoane juridice", 215, &CODCL::CODCLJ},
                                     });
    std::vector<QPushButton*> changers_;
    bool changed_ = false;
};

class TFAddCODCL : public Dialog {
public:
    explicit TFAddCODCL(Desktop& desktop);

    /// Lets the user complete the levy, which is new when it has no IDCOD, and stores it: a changed
    /// account goes into the past receipt lines of the levy too.
    std::optional<Id> ArataCodClasificare(const QString& title, const CODCL& levy);

private:
    bool check() override;

    QLineEdit* const CreantaL = ui::textEdit("CreantaL", 60);
    QLineEdit* const TrezFL = ui::upperEdit("TrezFL", 24);
    QLineEdit* const TrezJL = ui::upperEdit("TrezJL", 24);
    Id id_ = 0;
};

} // namespace zumiro
