#pragma once

#include "collections/rules/amounts_due.h"
#include "collections/rules/certificate/property_texts.h"
#include "core/store/session.h"

#include <optional>

namespace zumiro {

/// What the clerk types for a certificate.
struct CertificateRequest {
    QString CFNr;
    QDate CFData;
    QString CereNr; ///< the taxpayer's application
    QDate CereData;
    QString CITip; ///< the identity card
    QString CISeria;
    QString CINr;
    /// The one property that is asked about; nothing for all the buildings.
    std::optional<QString> TipSup;
    QString SupPoz;
    bool ImpRA = false; ///< the land comes from the agricultural register
    QString Serveste;
    QString TimbruVal; ///< the stamp tax and its receipt
    QString TaxaChitNr;
    QDate TaxaChitData;
};

/// Fills the data folder's template for the kind of person into "Temp", and gives the file.
QString writeFiscalCertificate(const Session& session, const Gospodar& taxpayer,
                               const PropertyTexts& property, const AmountsDue& due,
                               const CertificateRequest& request);

} // namespace zumiro
