/*
 * Maps four row types to their dBase files. For each type a columnsOf lists the columns, pairing a
 * name and a width with the member of the row that holds the value, and layoutOf turns that list
 * into a RowLayout on first use. All the columnsOf functions share one name, and the row type
 * given to RowLayout::of selects the one that is meant.
 */
#include "core/store/database.h"

namespace zumiro {

using namespace dbase;

namespace {

// GRUPA is as wide as in CODCL, so the name of a levy fits here whole. CANT is the only column
// with decimals: 4 within a width of 9.
Columns columnsOf(Datorii& row)
{
    return {
        number("IDDAT", row.IDDAT, 10),
        number("IDGOS", row.IDGOS, 10),
        date("DINDATA", row.DINDATA),
        text("SATUL", row.SATUL, 32),
        text("ROL", row.ROL, 9),
        text("GRUPA", row.GRUPA, 60),
        text("DENUM", row.DENUM, 50),
        text("DOCJUS", row.DOCJUS, 50),
        number("NR", row.NR, 10),
        number("SUMA", row.SUMA, 6),
        number("REST", row.REST, 6),
        number("REDUC", row.REDUC, 6),
        text("UM", row.UM, 8),
        number("CANT", row.CANT, 9, 4),
        number("REDUCP", row.REDUCP, 6),
        number("SCUTIT", row.SCUTIT, 6),
        text("TIP", row.TIP, 1),
        number("SUMA2", row.SUMA2, 6),
        number("RESTINI", row.RESTINI, 6),
    };
}

// The amounts from SUMA to MAJORI appear again in UndelSold under the same names and widths.
// Change a width in both, or a value that fits one table may not fit the other.
Columns columnsOf(SoldCalc& row)
{
    return {
        number("IDRES", row.IDRES, 10),  number("IDGOS", row.IDGOS, 10),  text("SATUL", row.SATUL, 32),
        text("ROL", row.ROL, 9),         text("GRUPA", row.GRUPA, 60),    number("SUMA", row.SUMA, 6),
        number("REST", row.REST, 6),     number("REDUC", row.REDUC, 6),   number("SCUTIRE", row.SCUTIRE, 6),
        number("DATOR", row.DATOR, 6),   number("DEPOZ", row.DEPOZ, 6),   number("MAJOR", row.MAJOR, 6),
        number("DATORI", row.DATORI, 6), number("DEPOZI", row.DEPOZI, 6), number("MAJORI", row.MAJORI, 6),
        text("TIP", row.TIP, 1),
    };
}

// The list cannot be written in one piece, because the pairs in the middle depend on the size of
// an array in the row.
Columns columnsOf(Debit& row)
{
    Columns columns = {
        number("IDDEB", row.IDDEB, 10), number("IDGOS", row.IDGOS, 10), text("GRUPA", row.GRUPA, 60),
        text("DOCJUS", row.DOCJUS, 50), number("NR", row.NR, 10),       text("CATEG", row.CATEG, 9),
        text("DENUM", row.DENUM, 50),   date("DINDATA", row.DINDATA),   date("PENDATA", row.PENDATA),
        text("FISIER", row.FISIER, 8),
    };
    // Arrays count from 0 and column names from 1, with each pair kept together: CAMP1, VAL1,
    // CAMP2, VAL2 and so on. The size of CAMP rules the loop, so VAL must have at least as many
    // elements.
    for (std::size_t i = 0; i < row.CAMP.size(); ++i) {
        columns.push_back(text("CAMP" + QString::number(i + 1), row.CAMP[i], 6));
        columns.push_back(text("VAL" + QString::number(i + 1), row.VAL[i], 10));
    }
    // Added after the loop so that the two amounts stay behind the last pair.
    columns.push_back(number("SUMAINI", row.SUMAINI, 6));
    columns.push_back(number("SUMAC", row.SUMAC, 6));
    return columns;
}

Columns columnsOf(ScVeterani& row)
{
    return {
        number("IDSCUT", row.IDSCUT, 10), number("IDGOS", row.IDGOS, 10), number("SCCLAD", row.SCCLAD, 6),
        number("SCCC", row.SCCC, 6),      number("SCTI", row.SCTI, 6),    number("SCAUTO", row.SCAUTO, 6),
        number("SCTE", row.SCTE, 6),
    };
}

} // namespace

const RowLayout& layoutOf(const Datorii*)
{
    // A local static is initialized once, even when threads arrive together, and lives until the
    // program ends, so callers may keep the reference.
    static const auto layout = RowLayout::of<Datorii>("Datorii.dbf", columnsOf);
    return layout;
}

const RowLayout& layoutOf(const SoldCalc*)
{
    static const auto layout = RowLayout::of<SoldCalc>("SoldCalc.dbf", columnsOf);
    return layout;
}

const RowLayout& layoutOf(const Debit*)
{
    static const auto layout = RowLayout::of<Debit>("Debit.dbf", columnsOf);
    return layout;
}

const RowLayout& layoutOf(const ScVeterani*)
{
    static const auto layout = RowLayout::of<ScVeterani>("ScVeterani.dbf", columnsOf);
    return layout;
}

} // namespace zumiro
