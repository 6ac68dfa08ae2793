/*
 * Builds a whole sample town in a folder. The tables come first, then the stages on one session,
 * since later ones such as the receipts load what earlier ones stored.
 */
#include "bench/town/town.h"

#include "core/store/schema.h"
#include "platform/os/file.h"

namespace zumiro::sample {

void makeTown(const Folders& folders, int taxpayers)
{
    os::makeFolder(folders.CaleDate);
    Session session(folders);
    session.UtilizatorCurent = {.NUME = "ADMIN", .GRAD = Grad::Admin};
    CreeazaTabele(session.db);

    setRates(session);
    addTaxpayers(session, taxpayers);
    addProperty(session);
    addDebts(session);
    addDocuments(session);
    addReceipts(session);
    addEnforcement(session);
}

} // namespace zumiro::sample
