/*
 * Describes a window that lists the debits of one taxpayer in a single grid, to be looked at and
 * closed.
 */
#pragma once

#include "collections/rules/debit_details.h"
#include "core/ui/kit.h"

namespace zumiro {

/// Everything that a taxpayer was debited with this year.
class TFDetaliiDebite : public Dialog {
public:
    explicit TFDetaliiDebite(Desktop& desktop);

    // Returns when the window is closed. The title is only displayed; IDGOS alone selects the
    // rows.
    void ShowDetaliiDebite(const QString& title, Id IDGOS);

private:
    // The widths add up to 970, within the 1120 that the constructor asks for. The last two
    // headings share their first line and differ in the second.
    Grid<DebitDetail>* const SMDBGrid1 =
        ui::grid<DebitDetail>("SMDBGrid1", {
                                               {"Din data", 85, &DebitDetail::DINDATA},
                                               {"Grupa", 215, &DebitDetail::GRUPA},
                                               {"Denumirea", 215, &DebitDetail::DENUM},
                                               {"Nr.", 45, &DebitDetail::NR, {.blankZero = true}},
                                               {"Explicatii", 140, &DebitDetail::DOCJUS},
                                               {"U.M.", 45, &DebitDetail::UM},
                                               {"Cant.", 65, &DebitDetail::CANT},
                                               {"VALOARE INITIALA\nRamas.", 80, &DebitDetail::RESTINI},
                                               {"VALOARE INITIALA\nCurent", 80, &DebitDetail::SUMA2},
                                           });
};

} // namespace zumiro
