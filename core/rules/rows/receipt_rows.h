#pragma once

#include "core/rules/units.h"

#include <QDate>
#include <QString>

namespace zumiro {

/// A line of a receipt; the lines of one receipt share IDCHIT.
struct Chitante {
    Id IDCHIT = 0;
    Id IDGOS = 0;  ///< -1 on a receipt without debit
    Id IDANUL = 0; ///< key of the balances saved before the posting
    QString SERIA;
    std::int64_t NR = 0;
    QDate DATAI;
    QString SATUL;
    QString ROL;
    QString GRUPA;
    QString DENUM;
    QString CODCLAS;
    QString NUMEP;
    QString CNP;
    QString STRADA;
    QString ADRESA;
    QString TIPF;     ///< "F" natural person, "J" legal person
    QString PLATNUME; ///< the payer; "ANULAT" once cancelled
    QString INCANUME; ///< the cashier
    QString LEGITIMA;
    Lei RESTANTA;
    Lei MAJOREST;
    Lei DEPOZIT;
    Lei CURENT;
    Lei MAJOR;
    Lei REDUCERE;
    Lei TOTAL;
    QString TIP; ///< "C" cash, "V" transfer or card, "N" compensation, "D" paid out

    bool operator==(const Chitante&) const = default;
};

/// A line of a cancelled receipt, with the amounts that it had. IDANUL is not stored.
struct ChitAnul : Chitante {};

/// A Datorii row as it was before a posting.
struct UndelDat {
    Id IDANUL = 0;
    Id IDGOS = 0;
    Id IDDAT = 0;
    Lei SUMA;
    Lei REST;
    Lei REDUC;
    Lei SUMA2;
    Lei RESTINI;

    bool operator==(const UndelDat&) const = default;
};

/// A SoldCalc row as it was before a posting.
struct UndelSold {
    Id IDANUL = 0;
    Id IDGOS = 0;
    Id IDRES = 0;
    Lei SUMA;
    Lei REST;
    Lei REDUC;
    Lei SCUTIRE;
    Lei DATOR;
    Lei DEPOZ;
    Lei MAJOR;
    Lei DATORI;
    Lei DEPOZI;
    Lei MAJORI;

    bool operator==(const UndelSold&) const = default;
};

/// A Debit row as it was before a posting.
struct UndelDebit {
    Id IDANUL = 0;
    Id IDGOS = 0;
    Id IDDEB = 0;
    Lei SUMAINI;
    Lei SUMAC;

    bool operator==(const UndelDebit&) const = default;
};

/// A manual entry of the cash register.
struct RegCasa {
    Id IDRC = 0;
    QDate DATAI;
    QString DOCJUS;
    std::int64_t NR = 0;
    QString INCANUME;
    Lei PLATIT;
    Lei INCASAT;

    bool operator==(const RegCasa&) const = default;
};

} // namespace zumiro
