/*
 * Holds the rows of the enforcement documents: debit confirmations, summonses and their lines,
 * payment notes and garnishments. Each row names its taxpayer by IDGOS, so ByTaxpayer can group
 * them, and a summons is joined to its lines by IDSOM.
 */
#pragma once

#include "core/rules/units.h"

#include <QDate>
#include <QString>

namespace zumiro {

/// A confirmation of debits received from another authority.
struct Confirm {
    Id IDCONF = 0;
    Id IDGOS = 0;
    std::int64_t NRCONF = 0;
    QDate DATACONF;
    std::int64_t BORDNR = 0;
    QDate BORDATA;
    QString ROL;
    QString CODCL;
    QString NUMEDEST;
    QString ADRDEST;
    QString LOCDEST;
    std::int64_t ADRNR = 0;
    QDate ADRDATA;
    Lei SUMA;
    QString NATCL;
    QString NUMEP;
    QString STRADA;
    QString ADRESA;
    QString SATUL;

    // Compares every column, the key included: rows alike in all but IDCONF are not equal.
    bool operator==(const Confirm&) const = default;
};

/// A summons with its enforcement title.
struct Somatii {
    Id IDSOM = 0;
    Id IDGOS = 0;
    std::int64_t NR = 0;
    QDate DINDATA;
    Lei SUMA;
    // A plain number here, while the DATACONF of Confirm is a QDate; the two can't be compared
    // directly.
    int DATACONF = 0; ///< day number of the delivery
    QString TIPCONF;
    QString ANULAT;
    QString OBS;
    // The row holds its own values for these Gospodar columns, from ROL to ADRESA.
    QString ROL;
    QString NUMEP;
    QString CNP;
    QString STRADA;
    QString ADRESA;
    QString TIP;
    QString OPERAT;

    bool operator==(const Somatii&) const = default;
};

/// A line of a summons.
struct SomDet {
    // The same on all lines of one summons, so it does not identify a line.
    Id IDSOM = 0;
    Id IDGOS = 0;
    QString GRUPA;
    int TERMEN = 0; ///< day number
    Lei RAMASITA;
    Lei CURENT;
    Lei ACCESORII;
    QString DOCJUS;

    bool operator==(const SomDet&) const = default;
};

/// A payment note.
struct Instiintari {
    Id IDINS = 0;
    Id IDGOS = 0;
    std::int64_t NR = 0;
    QDate DINDATA;
    Lei SUMA;
    QString ROL;
    QString NUMEP;
    QString CNP;
    QString STRADA;
    QString ADRESA;
    QString OPERAT;

    bool operator==(const Instiintari&) const = default;
};

/// A garnishment.
struct Popriri {
    Id IDPOP = 0;
    // The only link to the taxpayer, as this row has no name or roll number.
    Id IDGOS = 0;
    std::int64_t NRTITLU = 0;
    QDate DINDATA;
    QString TIP;
    QString TERT;
    QString SEDIU;
    Lei SUMA;
    QString OPERAT;

    bool operator==(const Popriri&) const = default;
};

} // namespace zumiro
