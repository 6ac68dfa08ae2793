#pragma once

#include "collections/rules/certificate/property_texts.h"
#include "core/store/session.h"

#include <optional>

// What the office remembers from one fiscal certificate to the next.

namespace zumiro {

struct CertificateDefaults {
    std::int64_t CFNR = 1;
    /// The stamp tax last charged.
    QString CFTAXAT;
    /// Whether the land is taken from the agricultural register.
    bool CFDINRA = false;
    /// The lines of CFServeste.txt; nothing when the file is missing.
    std::optional<QStringList> purposes;
};

CertificateDefaults loadCertificateDefaults(dbase::Database& db);

/// Moves the stored number on by one, whatever number was printed, and remembers the tax and the
/// purpose. `offered` stands in for a missing file of purposes. Gives the purposes as they now are.
QStringList recordCertificate(dbase::Database& db, const QString& stampTax, const QString& purpose,
                              const QStringList& offered);

void storeLandSource(dbase::Database& db, bool CFDINRA);

PropertyTexts loadPropertyTexts(Session& session, const Gospodar& taxpayer);

} // namespace zumiro
