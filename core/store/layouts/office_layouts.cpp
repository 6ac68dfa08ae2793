/*
 * Maps four row types to their dBase files through a columnsOf that lists the columns and a
 * layoutOf that builds the layout once from that list. The overloads of columnsOf are told apart
 * by the row type given to RowLayout::of.
 */
#include "core/store/database.h"

namespace zumiro {

using namespace dbase;

namespace {

// VALOARE is text, so a setting of any other kind has to be turned into text of at most 40
// characters.
Columns columnsOf(Ini& row)
{
    return {
        text("FORMA", row.FORMA, 12),
        text("NUME", row.NUME, 32),
        text("VALOARE", row.VALOARE, 40),
    };
}

// CODCLF and CODCLJ are as wide as CODCLAS in Chitante, into which changeAccounts copies them.
Columns columnsOf(CODCL& row)
{
    return {
        number("IDCOD", row.IDCOD, 10), text("GRUPA", row.GRUPA, 60), text("CODCLF", row.CODCLF, 24),
        text("CODCLJ", row.CODCLJ, 24), text("TIP", row.TIP, 1),
    };
}

// RANG is text here but a number in Pag2, so comparing the two needs a conversion.
Columns columnsOf(DefZone& row)
{
    return {
        number("ID", row.ID, 10),
        text("LOCALIT", row.LOCALIT, 32),
        text("ZONA", row.ZONA, 1),
        text("RANG", row.RANG, 3),
    };
}

// The time is kept as text in ORA, apart from the date in DATAA.
Columns columnsOf(Log& row)
{
    return {
        date("DATAA", row.DATAA), text("ORA", row.ORA, 12),          text("UTILIZATOR", row.UTILIZATOR, 20),
        text("ROL", row.ROL, 9),  text("ACTIUNE", row.ACTIUNE, 120),
    };
}

} // namespace

const RowLayout& layoutOf(const Ini*)
{
    static const auto layout = RowLayout::of<Ini>("Ini.dbf", columnsOf);
    return layout;
}

const RowLayout& layoutOf(const CODCL*)
{
    static const auto layout = RowLayout::of<CODCL>("CODCL.dbf", columnsOf);
    return layout;
}

const RowLayout& layoutOf(const DefZone*)
{
    static const auto layout = RowLayout::of<DefZone>("DefZone.DBF", columnsOf);
    return layout;
}

const RowLayout& layoutOf(const Log*)
{
    static const auto layout = RowLayout::of<Log>("Log.dbf", columnsOf);
    return layout;
}

} // namespace zumiro
