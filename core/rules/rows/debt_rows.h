#pragma once

#include "core/rules/units.h"

#include <QDate>
#include <QString>

#include <array>

namespace zumiro {

/// One assessed item, fee or fine.
struct Datorii {
    Id IDDAT = 0;
    Id IDGOS = 0;
    QDate DINDATA;
    QString SATUL;
    QString ROL;
    QString GRUPA;
    QString DENUM;
    QString DOCJUS;
    std::int64_t NR = 0;
    Lei SUMA; ///< the year's amount as it stands now
    Lei REST; ///< arrears as they stand now
    Lei REDUC;
    QString UM;
    Fixed CANT;
    Fixed REDUCP;
    Lei SCUTIT;
    QString TIP; ///< "A" assessed, "M" typed in or carried over
    Lei SUMA2;   ///< SUMA as assessed or entered
    Lei RESTINI; ///< REST as assessed or entered

    bool operator==(const Datorii&) const = default;
};

/// The balance of one of a taxpayer's four taxes.
struct SoldCalc {
    Id IDRES = 0;
    Id IDGOS = 0;
    QString SATUL;
    QString ROL;
    QString GRUPA;
    Lei SUMA;    ///< the year's tax
    Lei REST;    ///< its unpaid part
    Lei REDUC;   ///< bonus for paying it all by the first deadline
    Lei SCUTIRE; ///< exempted amount
    Lei DATOR;   ///< arrears still due
    Lei DEPOZ;   ///< credit held for the taxpayer
    Lei MAJOR;   ///< carried penalties still due
    Lei DATORI;  ///< the last three as they were on 1 January
    Lei DEPOZI;
    Lei MAJORI;
    QString TIP;

    bool operator==(const SoldCalc&) const = default;
};

/// A debit or decrease document of the year.
struct Debit {
    Id IDDEB = 0;
    Id IDGOS = 0;
    QString GRUPA;
    QString DOCJUS;
    std::int64_t NR = 0;
    QString CATEG; ///< "Cumparare", "Vanzare", "Reducere", "Majorare" or "Taxa"
    QString DENUM;
    QDate DINDATA;
    QDate PENDATA; ///< penalties run from here
    QString FISIER;
    std::array<QString, 8> CAMP; ///< CAMP1 is CAMP[0], and likewise VAL
    std::array<QString, 8> VAL;
    Lei SUMAINI;
    Lei SUMAC; ///< what is left of SUMAINI to collect

    bool operator==(const Debit&) const = default;
};

/// The amounts that exemptions waived.
struct ScVeterani {
    Id IDSCUT = 0;
    Id IDGOS = 0;
    Lei SCCLAD;
    Lei SCCC;
    Lei SCTI;
    Lei SCAUTO;
    Lei SCTE;

    bool operator==(const ScVeterani&) const = default;
};

} // namespace zumiro
