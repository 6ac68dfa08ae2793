/*
 * Maps seven row types to their dBase files. Rows with plain members list their columns one by
 * one, while Pag1, Pag4, Pag7 and Pag8 hold arrays, whose columns addAreas and addNumbered
 * generate with names made from a prefix and a position. The array sizes in the row types
 * therefore decide how many columns those tables have, and changing a size changes the table.
 * IDGOS stands first in every table here. A dBase field name holds at most 10 characters, which
 * DESTINATIE and HIBpeste50 already fill.
 */
#include "core/store/database.h"

namespace zumiro {

using namespace dbase;

namespace {

/// One column for each classification: the prefix with A, B, C...
void addAreas(Columns& columns, const QString& prefix, std::span<Fixed> areas)
{
    // With the prefix "L1", element 0 becomes L1A and element 2 becomes L1C. Letters last for 26
    // elements; a 27th would get the character after Z. The width of 8 includes the decimal point,
    // so 4 decimals leave three digits before it, as in 999.9999.
    for (std::size_t i = 0; i < areas.size(); ++i)
        columns.push_back(number(prefix + QChar(int('A' + i)), areas[i], 8, 4));
}

// Appends one column of width 6 for each value, named from 1: with the prefix "LIN", element 0
// becomes LIN1. The span refers to the row's own array, so the columns are tied to its elements
// and not to copies.
void addNumbered(Columns& columns, const QString& prefix, std::span<Fixed> values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        columns.push_back(number(prefix + QString::number(i + 1), values[i], 6));
}

// Other tables repeat ROL, NUMEP, CNP, STRADA and ADRESA at these widths, so widening one here
// means widening it there. The five amounts from SCCLAD to SCTE also stand in ScVeterani, with the
// same names and widths.
Columns columnsOf(Gospodar& row)
{
    return {
        number("IDGOS", row.IDGOS, 10),  text("SATUL", row.SATUL, 32),    text("ROL", row.ROL, 9),
        text("NUMEP", row.NUMEP, 40),    text("CNP", row.CNP, 13),        text("STRADA", row.STRADA, 40),
        text("ADRESA", row.ADRESA, 160), text("MOST", row.MOST, 200),     number("NRPERS", row.NRPERS, 6),
        text("TIP", row.TIP, 8),         number("SCCLAD", row.SCCLAD, 6), number("SCCC", row.SCCC, 6),
        number("SCTI", row.SCTI, 6),     number("SCAUTO", row.SCAUTO, 6), number("SCTE", row.SCTE, 6),
        text("OBS", row.OBS, 240),       text("OBS2", row.OBS2, 240),     text("NOTAX", row.NOTAX, 2),
        text("INDOP", row.INDOP, 6),
    };
}

// L is an array of arrays: the outer position gives the number and the inner one the letter, so
// L[1][0] is stored in L2A. All the letters of one number come before the next number.
Columns columnsOf(Pag1& row)
{
    Columns columns = {number("IDGOS", row.IDGOS, 10)};
    for (std::size_t category = 0; category < row.L.size(); ++category)
        addAreas(columns, "L" + QString::number(category + 1), row.L[category]);
    return columns;
}

// IDCLAD tells apart the rows that share an IDGOS. The two values and SUPRAFD have 2 decimals
// within a width of 10, and the days are true date columns, unlike those of AutoDet.
Columns columnsOf(Pag2& row)
{
    return {
        number("IDGOS", row.IDGOS, 10),
        number("IDCLAD", row.IDCLAD, 10),
        text("ADRESA", row.ADRESA, 80),
        number("IDMANUAL", row.IDMANUAL, 10),
        text("MIXTA", row.MIXTA, 1),
        text("APT8", row.APT8, 2),
        text("TIPC", row.TIPC, 1),
        text("ACTAGR", row.ACTAGR, 2),
        date("DATAEVAL", row.DATAEVAL),
        number("VALOAREN", row.VALOAREN, 10, 2),
        number("DESTINATIE", row.DESTINATIE, 6),
        text("ZONA", row.ZONA, 1),
        number("RANG", row.RANG, 6),
        number("SUPRAFD", row.SUPRAFD, 10, 2),
        number("ANUL", row.ANUL, 6),
        number("CODMAT", row.CODMAT, 6),
        text("CUUTIL", row.CUUTIL, 2),
        number("VALOAREJR", row.VALOAREJR, 10, 2),
        date("DATADOB", row.DATADOB),
        date("DATAIN", row.DATAIN),
        text("OBSIN", row.OBSIN, 120),
        date("DATAVANZ", row.DATAVANZ),
        date("DATAOUT", row.DATAOUT),
        text("OBSOUT", row.OBSOUT, 120),
    };
}

// CC is a single array, so its names have no number: CCA, CCB and so on. AL is built like L in
// Pag1, and AL[0][1] is stored in AL1B.
Columns columnsOf(Pag4& row)
{
    Columns columns = {number("IDGOS", row.IDGOS, 10)};
    addAreas(columns, "CC", row.CC);
    for (std::size_t category = 0; category < row.AL.size(); ++category)
        addAreas(columns, "AL" + QString::number(category + 1), row.AL[category]);
    return columns;
}

// Column names are in mixed case here, in contrast to the other tables. DataIn, DataOut, DataDob,
// DataInstr and CertRadD are numbers of width 6, not date columns, so they cannot be exchanged
// with the dates of Pag2 as they are.
Columns columnsOf(AutoDet& row)
{
    return {
        number("IDGOS", row.IDGOS, 10),
        number("IDDETA", row.IDDETA, 10),
        text("NrDos", row.NrDos, 18),
        text("TipAuto", row.TipAuto, 100),
        text("Marca", row.Marca, 18),
        text("Combus", row.Combus, 18),
        number("Euro", row.Euro, 6),
        text("HIBpeste50", row.HIBpeste50, 1),
        text("NrInmat", row.NrInmat, 12),
        number("Inmatric", row.Inmatric, 6),
        number("Valoare", row.Valoare, 10, 2),
        number("AnulF", row.AnulF, 6),
        number("Capacit", row.Capacit, 6),
        text("Serie", row.Serie, 24),
        text("SerieM", row.SerieM, 24),
        text("OBS", row.OBS, 240),
        number("Tonaj", row.Tonaj, 6),
        number("DataIn", row.DataIn, 6),
        number("DataOut", row.DataOut, 6),
        number("PVInNr", row.PVInNr, 10),
        number("PVOutNr", row.PVOutNr, 10),
        number("DataDob", row.DataDob, 6),
        text("ActD", row.ActD, 60),
        text("NrActD", row.NrActD, 40),
        number("DataInstr", row.DataInstr, 6),
        text("ActV", row.ActV, 60),
        text("NrActV", row.NrActV, 40),
        text("CertRad", row.CertRad, 40),
        number("CertRadD", row.CertRadD, 6),
        text("NumeNou", row.NumeNou, 80),
        text("JudNou", row.JudNou, 24),
        text("LocNou", row.LocNou, 40),
        text("AdrNou", row.AdrNou, 80),
        number("Scutit", row.Scutit, 6),
    };
}

// Has as many LIN columns as the array in the row has elements.
Columns columnsOf(Pag7& row)
{
    Columns columns = {number("IDGOS", row.IDGOS, 10)};
    addNumbered(columns, "LIN", row.LIN);
    return columns;
}

// The three arrays follow one another whole, not interleaved as the pairs of Debit are: all of
// LIN, then all of PEN, then all of SOLD. Each is numbered from 1 again.
Columns columnsOf(Pag8& row)
{
    Columns columns = {number("IDGOS", row.IDGOS, 10)};
    addNumbered(columns, "LIN", row.LIN);
    addNumbered(columns, "PEN", row.PEN);
    addNumbered(columns, "SOLD", row.SOLD);
    return columns;
}

} // namespace

const RowLayout& layoutOf(const Gospodar*)
{
    static const auto layout = RowLayout::of<Gospodar>("Gospodar.dbf", columnsOf);
    return layout;
}

const RowLayout& layoutOf(const Pag1*)
{
    static const auto layout = RowLayout::of<Pag1>("Pag1.dbf", columnsOf);
    return layout;
}

const RowLayout& layoutOf(const Pag2*)
{
    static const auto layout = RowLayout::of<Pag2>("Pag2.dbf", columnsOf);
    return layout;
}

const RowLayout& layoutOf(const Pag4*)
{
    static const auto layout = RowLayout::of<Pag4>("Pag4.dbf", columnsOf);
    return layout;
}

const RowLayout& layoutOf(const AutoDet*)
{
    static const auto layout = RowLayout::of<AutoDet>("AutoDet.dbf", columnsOf);
    return layout;
}

const RowLayout& layoutOf(const Pag7*)
{
    static const auto layout = RowLayout::of<Pag7>("Pag7.dbf", columnsOf);
    return layout;
}

const RowLayout& layoutOf(const Pag8*)
{
    static const auto layout = RowLayout::of<Pag8>("Pag8.dbf", columnsOf);
    return layout;
}

} // namespace zumiro
