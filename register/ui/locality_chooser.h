#pragma once

#include "core/ui/kit.h"

namespace zumiro {

/// Asks which locality a list is to be made for.
class TSelSat : public Dialog {
public:
    explicit TSelSat(Desktop& desktop);

    /// True when the user chose.
    bool AlegeLocalitate(const QString& title);

    /// The choice as it was shown, for a heading.
    QString text() const { return Localit->currentText(); }
    /// The choice as a condition: empty for every locality.
    QString locality() const { return Localit->currentIndex() > 0 ? text() : QString(); }

private:
    QComboBox* const Localit = ui::combo("Localit");
};

} // namespace zumiro
