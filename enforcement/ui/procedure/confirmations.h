#pragma once

#include "core/rules/rows.h"
#include "core/ui/kit.h"

namespace zumiro {

/// The register of the confirmations of debits received from other authorities.
class TConfDeb : public Dialog {
public:
    explicit TConfDeb(Desktop& desktop);

    void ArataConfirmari();

private:
    void reload();
    void Filtru();
    void add();
    void remove();
    void print();

    std::vector<Confirm> all_;
    QLineEdit* const NumePF = ui::upperEdit("NumePF", 40);
    QLineEdit* const ROLF = ui::upperEdit("ROLF", 9);
    Grid<Confirm>* const Dx;
    QPushButton* DelBut = nullptr;
    QPushButton* ListBut = nullptr;
};

} // namespace zumiro
