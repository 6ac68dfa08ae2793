#pragma once

#include "core/ui/kit.h"

#include <QRadioButton>

namespace zumiro {

class TANAFF : public Dialog {
public:
    explicit TANAFF(Desktop& desktop);

    /// Asks for the declarant, writes the patrimony XML, and lists those whom it had to leave out.
    void ShowXmlAnaf();

private:
    bool check() override;

    QLineEdit* const NumeD = ui::upperEdit("NumeD", 100);
    QLineEdit* const PrenumeD = ui::upperEdit("PrenumeD", 100);
    QLineEdit* const FunctieD = ui::upperEdit("FunctieD", 100);
    QRadioButton* const Initial = ui::named(new QRadioButton("Declaratie initiala"), "Initial");
};

} // namespace zumiro
