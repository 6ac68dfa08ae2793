#pragma once

#include "core/store/database.h"
#include "platform/base/error.h"

// A debt is changed or deleted only while it still is what the user saw: in the meantime a cashier on
// another computer may have taken a payment on it.

namespace zumiro {

inline Error changedMeanwhile()
{
    return Error("Creanta a fost intre timp incasata sau modificata de pe alt calculator!\n"
                 "Verificati lista si reluati operatiunea.");
}

template <class Row>
void replaceShown(Database& db, const Row& shown, const Row& replacement)
{
    WriteTransaction tx(db);
    bool found = false;
    tx.update<Row>("IDGOS", shown.IDGOS, [&](Row& stored) {
        if (stored == shown) {
            stored = replacement;
            found = true;
        }
    });
    if (!found)
        throw changedMeanwhile();
    tx.commit();
}

template <class Row>
void removeShown(Database& db, const Row& shown)
{
    WriteTransaction tx(db);
    if (tx.remove<Row>("IDGOS", shown.IDGOS, [&](const Row& stored) { return stored == shown; }) == 0)
        throw changedMeanwhile();
    tx.commit();
}

} // namespace zumiro
