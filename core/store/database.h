/*
 * Ties each row type to the dBase table that stores it, and brings the transaction names into
 * zumiro for the store functions. The overloads differ only in the type of their pointer: the
 * definitions never read it, so it serves to name the row type and may be null. Each returns a
 * reference to a layout that is built on the first call and then kept. A new table needs a
 * declaration here and a definition among the layouts.
 */
#pragma once

#include "core/rules/rows.h"
#include "platform/dbase/transaction.h"

// What every store function includes: the transactions, and the tables that they can load.

namespace zumiro {

using dbase::Database;
using dbase::ReadTransaction;
using dbase::Transaction;
using dbase::WriteTransaction;

const dbase::RowLayout& layoutOf(const Ini*);
const dbase::RowLayout& layoutOf(const CODCL*);
const dbase::RowLayout& layoutOf(const DefZone*);
const dbase::RowLayout& layoutOf(const Log*);
const dbase::RowLayout& layoutOf(const Gospodar*);
const dbase::RowLayout& layoutOf(const Pag1*);
const dbase::RowLayout& layoutOf(const Pag2*);
const dbase::RowLayout& layoutOf(const Pag4*);
const dbase::RowLayout& layoutOf(const AutoDet*);
const dbase::RowLayout& layoutOf(const Pag7*);
const dbase::RowLayout& layoutOf(const Pag8*);
const dbase::RowLayout& layoutOf(const Datorii*);
const dbase::RowLayout& layoutOf(const SoldCalc*);
const dbase::RowLayout& layoutOf(const Debit*);
const dbase::RowLayout& layoutOf(const ScVeterani*);
const dbase::RowLayout& layoutOf(const Chitante*);
// ChitAnul derives from Chitante, so without an overload of its own its pointer would convert and
// silently pick the layout of Chitante.dbf.
const dbase::RowLayout& layoutOf(const ChitAnul*);
const dbase::RowLayout& layoutOf(const UndelDat*);
const dbase::RowLayout& layoutOf(const UndelSold*);
const dbase::RowLayout& layoutOf(const UndelDebit*);
const dbase::RowLayout& layoutOf(const RegCasa*);
const dbase::RowLayout& layoutOf(const Confirm*);
const dbase::RowLayout& layoutOf(const Somatii*);
const dbase::RowLayout& layoutOf(const SomDet*);
const dbase::RowLayout& layoutOf(const Instiintari*);
const dbase::RowLayout& layoutOf(const Popriri*);

} // namespace zumiro
