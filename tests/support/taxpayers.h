#pragma once

#include "core/store/settings_file.h"
#include "tests/support/office.h"

namespace zumiro::test {

/// A natural person of VALEA MARE, not yet stored.
inline Gospodar household(const QString& ROL, const QString& NUMEP)
{
    return {.SATUL = "VALEA MARE", .ROL = ROL, .NUMEP = NUMEP, .NRPERS = 1, .TIP = "FIZICA", .NOTAX = "NU"};
}

/// Stores a taxpayer file under a new key, which it gives, with any of its rows: pages, buildings,
/// vehicles, debts. They get the file's IDGOS, and the pages not given are zeros.
template <class... Rows>
Id addFile(Office& office, Gospodar taxpayer, Rows... rows)
{
    WriteTransaction tx(office.db);
    const Id IDGOS = UrmatorulID(tx, "IDGOS");
    const auto insert = [&](auto row) {
        row.IDGOS = IDGOS;
        tx.insert(row);
    };
    const auto insertUnlessGiven = [&]<class Page>(Page zeros) {
        if (!(std::is_same_v<Page, Rows> || ...))
            insert(zeros);
    };
    insert(taxpayer);
    (insert(rows), ...);
    std::apply([&](auto... pages) { (insertUnlessGiven(pages), ...); }, std::tuple<Pag1, Pag4, Pag7, Pag8>());
    tx.commit();
    return IDGOS;
}

/// A brick house in a village of zone B, valued at 2,677 lei a square metre.
inline Pag2 house(Fixed squareMetres)
{
    return {.APT8 = "NU",
            .TIPC = "R",
            .ACTAGR = "NU",
            .DATAEVAL = QDate(2000, 1, 1),
            .DESTINATIE = 1,
            .ZONA = "B",
            .RANG = 5,
            .SUPRAFD = squareMetres,
            .ANUL = 2000,
            .CUUTIL = "DA",
            .DATADOB = QDate(2010, 1, 1),
            .DATAIN = QDate(2010, 1, 1),
            .DATAVANZ = QDate(1900, 1, 1),
            .DATAOUT = QDate(1900, 1, 1)};
}

} // namespace zumiro::test
