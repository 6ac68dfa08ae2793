#pragma once

#include "core/rules/selection.h"
#include "core/ui/kit.h"

// What the dialogs that choose taxpayers have in common.

namespace zumiro {

/// Empty for the first entry, which stands for all.
inline QString restrictionIn(const QComboBox* list)
{
    return list->currentIndex() > 0 ? list->currentText() : QString();
}

/// Of a list of three entries: any, natural, legal.
inline PersonType personTypeIn(const QComboBox* list)
{
    return PersonType(list->currentIndex());
}

/// Of a list of two entries: natural, legal.
inline PersonType definitePersonTypeIn(const QComboBox* list)
{
    return PersonType(list->currentIndex() + 1);
}

inline void requireRollRange(NumberEdit* first, const NumberEdit* last)
{
    ui::require(first->Valoare() <= last->Valoare(), first, "Interval incorect!");
}

} // namespace zumiro
