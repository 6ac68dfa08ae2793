/*
 * Keeps what one fiscal certificate leaves for the next: settings in the server section and a text
 * file of purposes. loadCertificateDefaults reads them under one transaction, and
 * recordCertificate writes the purposes, the tax and the counter under another. Both parse the
 * file through readPurposes. The property texts are not remembered but worked out from the
 * taxpayer's stored property on each call.
 */
#include "collections/store/certificate/certificates.h"

#include "core/store/settings_file.h"
#include "platform/base/code_page.h"
#include "register/store/assessment.h"

namespace zumiro {
namespace {

const QString purposesFile = QStringLiteral("CFServeste.txt");

std::optional<QStringList> readPurposes(Transaction& tx)
{
    const std::optional<QByteArray> bytes = tx.readFile(purposesFile);
    if (!bytes)
        return {};
    // Carriage returns go first, so both common line ends split alike, and blank lines never
    // become purposes.
    return CodePage::windows1250().decode(*bytes).remove('\r').split('\n', Qt::SkipEmptyParts);
}

} // namespace

CertificateDefaults loadCertificateDefaults(Database& db)
{
    ReadTransaction tx(db);
    return {CitesteContor(tx, serverSection, "CFNR"), CitesteSet(tx, serverSection, "CFTAXAT"),
            CitesteSet(tx, serverSection, "CFDINRA") == u"DA", readPurposes(tx)};
}

QStringList recordCertificate(Database& db, const QString& stampTax, const QString& purpose,
                              const QStringList& offered)
{
    const CodePage& codePage = CodePage::windows1250();
    // As it will be read back, or a purpose with comma-below letters would be new every time.
    const QString stored = codePage.decode(codePage.encode(purpose));

    WriteTransaction tx(db);
    // A file that exists but is empty gives an empty list, not the offered one. A purpose that
    // differs from a listed one only in letter case is not added again.
    QStringList purposes = readPurposes(tx).value_or(offered);
    if (!stored.isEmpty() && !purposes.contains(stored, Qt::CaseInsensitive))
        purposes << stored;
    tx.writeFile(purposesFile, codePage.encode((purposes + QStringList{""}).join("\r\n")));
    ScrieSet(tx, serverSection, "CFTAXAT", stampTax);
    // Called for its effect on the counter, so the number it gives is dropped.
    UrmatorulID(tx, serverSection, "CFNR");
    tx.commit();
    return purposes;
}

void storeLandSource(Database& db, bool CFDINRA)
{
    ScrieSet(db, serverSection, "CFDINRA", CFDINRA ? "DA" : "NU");
}

PropertyTexts loadPropertyTexts(Session& session, const Gospodar& taxpayer)
{
    ReadTransaction tx(session.db);
    return describeProperty(loadProperty(tx, taxpayer.IDGOS), isNaturalPerson(taxpayer), session.settings);
}

} // namespace zumiro
