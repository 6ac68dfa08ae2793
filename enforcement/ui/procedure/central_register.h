#pragma once

#include "core/ui/kit.h"
#include "enforcement/store/procedure/summonses.h"

namespace zumiro {

/// The summonses of all taxpayers, where their delivery and their cancellation are recorded.
class TSomTitList : public Dialog {
public:
    explicit TSomTitList(Desktop& desktop);

    void ArataCentralizator();

private:
    void reloadAt(Id IDSOM);
    void print();
    void cancel();
    void confirmDelivery();
    void exportGrid();

    Grid<ListedSummons>* const Sx;
};

/// Asks for a period and a folder, and writes the declaration there.
void ExportF2201(Desktop& desktop);

} // namespace zumiro
