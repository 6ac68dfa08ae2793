/*
 * Declares the dialog that redistributes one line's amounts among its parts while keeping their
 * sum.
 */
#pragma once

#include "collections/rules/allocation.h"
#include "core/ui/kit.h"

namespace zumiro {

/// Lets the cashier split a line's total in another way.
class TFModificare : public Dialog {
public:
    explicit TFModificare(Desktop& desktop);

    // Empty when the dialog was not accepted. The line itself is left alone; the caller applies
    // the result.
    std::optional<ReceiptParts> EditDetalii(const AllocatedLine& line, bool noPenalties);

private:
    bool check() override;
    ReceiptParts typed() const;

    // Total of the line being edited, set by EditDetalii() before check() can need it.
    Lei total_;
    QLabel* const GrupaL;
    TNumericF* const Restanta = ui::numericF("Restanta", -6, 0);
    TNumericF* const Majorest = ui::numericF("Majorest", -6, 0);
    TNumericF* const Depozit = ui::numericF("Depozit", -6, 0);
    TNumericF* const Curent = ui::numericF("Curent", -6, 0);
    TNumericF* const Reducere = ui::numericF("Reducere", -6, 0);
    TNumericF* const Major = ui::numericF("Major", -6, 0);
};

} // namespace zumiro
