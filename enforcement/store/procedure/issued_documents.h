#pragma once

#include "collections/rules/enforcement_kind.h"
#include "core/store/database.h"
#include "enforcement/rules/procedure/summonses.h"

// What was issued, as the registers and the reports list it.

namespace zumiro {

/// What a payment note and a summons have in common.
struct IssuedDocument {
    Id id = 0; ///< IDINS or IDSOM
    std::int64_t NR = 0;
    QDate DINDATA;
    Lei SUMA;
    QString ROL;
    QString NUMEP;
    QString ADRESA;
    QString OPERAT;
};

/// By date.
std::vector<IssuedDocument> loadTaxpayerDocuments(Database& db, EnforcementKind kind, Id IDGOS);

/// By date and number, cancelled summonses included.
std::vector<IssuedDocument> loadOperatorDocuments(Database& db, EnforcementKind kind, const QString& OPERAT,
                                                  const Period& period);

/// One note, summons or garnishment; the numbers and dates of the other two kinds are empty.
struct EnforcementMeasure {
    QString NUMEP;
    QString ROL;
    std::int64_t NRI = 0;
    QDate DATAI;
    std::int64_t NRS = 0;
    QDate DATAS;
    std::int64_t NRP = 0;
    QDate DATAP;
    QString OBS;
};

/// By name, and for one name in the order of the procedure. Cancelled summonses are left out.
std::vector<EnforcementMeasure> loadEnforcementMeasures(Database& db, const Period& period, PersonType type);

std::vector<F2201Person> loadF2201Persons(Database& db, const Period& period);

} // namespace zumiro
