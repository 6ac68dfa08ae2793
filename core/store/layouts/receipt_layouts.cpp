/*
 * Maps six row types to their dBase files, with a columnsOf to list the columns of each and a
 * layoutOf to build the layout once. ChitAnul takes its columns from Chitante instead of listing
 * them again. The three Undel tables pair IDANUL with the number of a row in Datorii, SoldCalc or
 * Debit and repeat amounts of that row, so their columns must stay in step with the debt layouts.
 */
#include "core/store/database.h"

namespace zumiro {

using namespace dbase;

namespace {

// The taxpayer's name and address are held in the row itself, at the widths of Gospodar.
// changeAccounts finds these rows by GRUPA and picks the account for CODCLAS by TIPF, "F" or "J".
Columns columnsOf(Chitante& row)
{
    return {
        number("IDCHIT", row.IDCHIT, 10),
        number("IDGOS", row.IDGOS, 10),
        number("IDANUL", row.IDANUL, 10),
        text("SERIA", row.SERIA, 10),
        number("NR", row.NR, 10),
        date("DATAI", row.DATAI),
        text("SATUL", row.SATUL, 32),
        text("ROL", row.ROL, 9),
        text("GRUPA", row.GRUPA, 60),
        text("DENUM", row.DENUM, 50),
        text("CODCLAS", row.CODCLAS, 24),
        text("NUMEP", row.NUMEP, 40),
        text("CNP", row.CNP, 13),
        text("STRADA", row.STRADA, 40),
        text("ADRESA", row.ADRESA, 160),
        text("TIPF", row.TIPF, 1),
        text("PLATNUME", row.PLATNUME, 40),
        text("INCANUME", row.INCANUME, 32),
        text("LEGITIMA", row.LEGITIMA, 32),
        number("RESTANTA", row.RESTANTA, 6),
        number("MAJOREST", row.MAJOREST, 6),
        number("DEPOZIT", row.DEPOZIT, 6),
        number("CURENT", row.CURENT, 6),
        number("MAJOR", row.MAJOR, 6),
        number("REDUCERE", row.REDUCERE, 6),
        number("TOTAL", row.TOTAL, 6),
        text("TIP", row.TIP, 1),
    };
}

// A column added to Chitante appears here too, so both files change together.
Columns columnsOf(ChitAnul& row)
{
    // The cast selects the overload for the base type; without it the function would call itself
    // without end.
    Columns columns = columnsOf(static_cast<Chitante&>(row));
    // The member is still inherited but has no column in this table. Of the 27 columns of Chitante
    // 26 remain, in the same order.
    std::erase_if(columns, [](const Column& column) { return column.field.name == "IDANUL"; });
    return columns;
}

// IDDAT is the number that Datorii uses, and the five amounts have the same names and widths as
// there.
Columns columnsOf(UndelDat& row)
{
    return {
        number("IDANUL", row.IDANUL, 10), number("IDGOS", row.IDGOS, 10),    number("IDDAT", row.IDDAT, 10),
        number("SUMA", row.SUMA, 6),      number("REST", row.REST, 6),       number("REDUC", row.REDUC, 6),
        number("SUMA2", row.SUMA2, 6),    number("RESTINI", row.RESTINI, 6),
    };
}

// IDRES is the number that SoldCalc uses. All ten amounts of that table are repeated, but not its
// texts, such as SATUL and GRUPA.
Columns columnsOf(UndelSold& row)
{
    return {
        number("IDANUL", row.IDANUL, 10),  number("IDGOS", row.IDGOS, 10),  number("IDRES", row.IDRES, 10),
        number("SUMA", row.SUMA, 6),       number("REST", row.REST, 6),     number("REDUC", row.REDUC, 6),
        number("SCUTIRE", row.SCUTIRE, 6), number("DATOR", row.DATOR, 6),   number("DEPOZ", row.DEPOZ, 6),
        number("MAJOR", row.MAJOR, 6),     number("DATORI", row.DATORI, 6), number("DEPOZI", row.DEPOZI, 6),
        number("MAJORI", row.MAJORI, 6),
    };
}

// Of the columns of Debit only its number, IDGOS and the two amounts are repeated; the CAMP and
// VAL pairs are not.
Columns columnsOf(UndelDebit& row)
{
    return {
        number("IDANUL", row.IDANUL, 10),  number("IDGOS", row.IDGOS, 10), number("IDDEB", row.IDDEB, 10),
        number("SUMAINI", row.SUMAINI, 6), number("SUMAC", row.SUMAC, 6),
    };
}

// PLATIT and INCASAT are 8 wide, against 6 for the amounts on a receipt, which leaves room for
// larger sums.
Columns columnsOf(RegCasa& row)
{
    return {
        number("IDRC", row.IDRC, 10),       date("DATAI", row.DATAI),
        text("DOCJUS", row.DOCJUS, 50),     number("NR", row.NR, 10),
        text("INCANUME", row.INCANUME, 32), number("PLATIT", row.PLATIT, 8),
        number("INCASAT", row.INCASAT, 8),
    };
}

} // namespace

const RowLayout& layoutOf(const Chitante*)
{
    static const auto layout = RowLayout::of<Chitante>("Chitante.dbf", columnsOf);
    return layout;
}

const RowLayout& layoutOf(const ChitAnul*)
{
    // The argument deduces nothing from the base: naming ChitAnul here is what brings in the
    // shortened list of columns.
    static const auto layout = RowLayout::of<ChitAnul>("ChitAnul.dbf", columnsOf);
    return layout;
}

const RowLayout& layoutOf(const UndelDat*)
{
    static const auto layout = RowLayout::of<UndelDat>("UndelDat.dbf", columnsOf);
    return layout;
}

const RowLayout& layoutOf(const UndelSold*)
{
    static const auto layout = RowLayout::of<UndelSold>("UndelSold.dbf", columnsOf);
    return layout;
}

const RowLayout& layoutOf(const UndelDebit*)
{
    static const auto layout = RowLayout::of<UndelDebit>("UndelDebit.dbf", columnsOf);
    return layout;
}

const RowLayout& layoutOf(const RegCasa*)
{
    static const auto layout = RowLayout::of<RegCasa>("RegCasa.dbf", columnsOf);
    return layout;
}

} // namespace zumiro
