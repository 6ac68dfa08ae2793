#pragma once

#include "core/store/database.h"

#include <tuple>

namespace zumiro {

/// Calls `visit(const Row*)` for each of the 25 tables that the program makes, in the order it makes them.
template <class Visit>
void forEachTableMade(Visit visit)
{
    using Made = std::tuple<Ini, CODCL, DefZone, Gospodar, Pag1, Pag2, Pag4, AutoDet, Pag7, Pag8, Datorii,
                            SoldCalc, Debit, Chitante, UndelDat, UndelSold, UndelDebit, ChitAnul, RegCasa,
                            Confirm, Somatii, SomDet, Instiintari, ScVeterani, Popriri>;
    [&]<class... Rows>(std::tuple<Rows...>*) {
        (visit(static_cast<const Rows*>(nullptr)), ...);
    }(static_cast<Made*>(nullptr));
}

/// Makes those of the tables that are missing. An existing table is never altered.
void CreeazaTabele(Database& db);

/// Notes in the data folder that this version has opened it, unless a later one has.
void VerificaVersiune(Database& db);

/// Whether there is no taxpayer file yet.
bool BazaGoala(Database& db);

} // namespace zumiro
