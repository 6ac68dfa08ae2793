#pragma once

#include "core/rules/units.h"

#include <QDate>
#include <QString>

namespace zumiro {

/// The saved value of one setting.
struct Ini {
    QString FORMA; ///< "FORM4"; "FR12" and "FRCOMB" in older folders
    QString NUME;
    QString VALOARE;

    bool operator==(const Ini&) const = default;
};

/// A levy of the nomenclator.
struct CODCL {
    Id IDCOD = 0;
    QString GRUPA;
    QString CODCLF; ///< budget account for natural persons
    QString CODCLJ; ///< for legal persons
    QString TIP;    ///< "I" a tax, "T" a fee

    bool operator==(const CODCL&) const = default;
};

/// The zone and the rank of a locality.
struct DefZone {
    Id ID = 0;
    QString LOCALIT;
    QString ZONA;
    QString RANG;

    bool operator==(const DefZone&) const = default;
};

/// A line of the action log.
struct Log {
    QDate DATAA;
    QString ORA;
    QString UTILIZATOR;
    QString ROL;
    QString ACTIUNE;

    bool operator==(const Log&) const = default;
};

} // namespace zumiro
