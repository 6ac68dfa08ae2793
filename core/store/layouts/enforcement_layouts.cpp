/*
 * Maps five row types to their dBase files: a columnsOf for each gives the names, widths and
 * members of its columns, and layoutOf builds the RowLayout from it once and hands out the same
 * one afterwards. Several tables carry the taxpayer's particulars in columns of their own beside
 * IDGOS, so a row can be read without looking up the Gospodar row. Equal names do not promise
 * equal types or widths across these tables.
 */
#include "core/store/database.h"

namespace zumiro {

using namespace dbase;

namespace {

// SUMA has a width of 6 here but 10 in the four tables below. ROL, NUMEP, STRADA, ADRESA and SATUL
// are as wide as in Gospodar, so that values copied from there fit.
Columns columnsOf(Confirm& row)
{
    return {
        number("IDCONF", row.IDCONF, 10),
        number("IDGOS", row.IDGOS, 10),
        number("NRCONF", row.NRCONF, 10),
        date("DATACONF", row.DATACONF),
        number("BORDNR", row.BORDNR, 10),
        date("BORDATA", row.BORDATA),
        text("ROL", row.ROL, 9),
        text("CODCL", row.CODCL, 24),
        text("NUMEDEST", row.NUMEDEST, 40),
        text("ADRDEST", row.ADRDEST, 40),
        text("LOCDEST", row.LOCDEST, 32),
        number("ADRNR", row.ADRNR, 10),
        date("ADRDATA", row.ADRDATA),
        number("SUMA", row.SUMA, 6),
        text("NATCL", row.NATCL, 60),
        text("NUMEP", row.NUMEP, 40),
        text("STRADA", row.STRADA, 40),
        text("ADRESA", row.ADRESA, 160),
        text("SATUL", row.SATUL, 32),
    };
}

// DATACONF is a number of width 6 here, while Confirm has a true date under the same name, so one
// cannot be assigned to the other without conversion. ROL, NUMEP, CNP, STRADA and ADRESA keep the
// widths that they have in Gospodar.
Columns columnsOf(Somatii& row)
{
    return {
        number("IDSOM", row.IDSOM, 10),   number("IDGOS", row.IDGOS, 10),
        number("NR", row.NR, 10),         date("DINDATA", row.DINDATA),
        number("SUMA", row.SUMA, 10),     number("DATACONF", row.DATACONF, 6),
        text("TIPCONF", row.TIPCONF, 12), text("ANULAT", row.ANULAT, 2),
        text("OBS", row.OBS, 32),         text("ROL", row.ROL, 9),
        text("NUMEP", row.NUMEP, 40),     text("CNP", row.CNP, 13),
        text("STRADA", row.STRADA, 40),   text("ADRESA", row.ADRESA, 160),
        text("TIP", row.TIP, 8),          text("OPERAT", row.OPERAT, 32),
    };
}

// This table has no number of its own: IDSOM is the column that it shares with Somatii. The three
// amounts are as wide as SUMA there.
Columns columnsOf(SomDet& row)
{
    return {
        number("IDSOM", row.IDSOM, 10),         number("IDGOS", row.IDGOS, 10),
        text("GRUPA", row.GRUPA, 60),           number("TERMEN", row.TERMEN, 6),
        number("RAMASITA", row.RAMASITA, 10),   number("CURENT", row.CURENT, 10),
        number("ACCESORII", row.ACCESORII, 10), text("DOCJUS", row.DOCJUS, 50),
    };
}

// The taxpayer columns have the same widths as in Somatii and Gospodar; widen them in all three
// together.
Columns columnsOf(Instiintari& row)
{
    return {
        number("IDINS", row.IDINS, 10),  number("IDGOS", row.IDGOS, 10), number("NR", row.NR, 10),
        date("DINDATA", row.DINDATA),    number("SUMA", row.SUMA, 10),   text("ROL", row.ROL, 9),
        text("NUMEP", row.NUMEP, 40),    text("CNP", row.CNP, 13),       text("STRADA", row.STRADA, 40),
        text("ADRESA", row.ADRESA, 160), text("OPERAT", row.OPERAT, 32),
    };
}

// TIP is 10 wide here and 8 in Somatii, so their values are not interchangeable.
Columns columnsOf(Popriri& row)
{
    return {
        number("IDPOP", row.IDPOP, 10), number("IDGOS", row.IDGOS, 10), number("NRTITLU", row.NRTITLU, 10),
        date("DINDATA", row.DINDATA),   text("TIP", row.TIP, 10),       text("TERT", row.TERT, 40),
        text("SEDIU", row.SEDIU, 100),  number("SUMA", row.SUMA, 10),   text("OPERAT", row.OPERAT, 32),
    };
}

} // namespace

const RowLayout& layoutOf(const Confirm*)
{
    // The file name is in capitals, unlike the others here. Keep the spelling, since it counts
    // wherever the file system distinguishes case.
    static const auto layout = RowLayout::of<Confirm>("CONFIRM.dbf", columnsOf);
    return layout;
}

const RowLayout& layoutOf(const Somatii*)
{
    static const auto layout = RowLayout::of<Somatii>("Somatii.dbf", columnsOf);
    return layout;
}

const RowLayout& layoutOf(const SomDet*)
{
    static const auto layout = RowLayout::of<SomDet>("SomDet.dbf", columnsOf);
    return layout;
}

const RowLayout& layoutOf(const Instiintari*)
{
    static const auto layout = RowLayout::of<Instiintari>("Instiintari.dbf", columnsOf);
    return layout;
}

const RowLayout& layoutOf(const Popriri*)
{
    static const auto layout = RowLayout::of<Popriri>("Popriri.dbf", columnsOf);
    return layout;
}

} // namespace zumiro
