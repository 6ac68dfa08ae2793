/*
 * Writes the desk's letters by filling an RTF template from the data folder with pairs of marker
 * and value. Each public writer names its template, its file prefix and its own markers, and
 * writeLetter does the rest: it takes a temporary path, has letterFields put the common markers
 * before the letter's own, fills the template and returns the path.
 */
#include "collections/documents/certificate/letters.h"

#include "core/rules/texts.h"
#include "core/store/output_files.h"

namespace zumiro {
namespace {

QString writeLetter(const Session& session, const QString& model, const QString& prefix,
                    const Gospodar& taxpayer, const RtfFields& own)
{
    const QString path = FisierTemporar(session.folders, prefix, ".rtf");
    fillRtf(session.folders.CaleDate + '/' + model, path, letterFields(session.settings, taxpayer, own));
    return path;
}

} // namespace

RtfFields letterFields(const Settings& settings, const Gospodar& taxpayer, const RtfFields& own)
{
    RtfFields fields = {{"[JUDET]", settings.text("JudetulLab")},
                        {"[PRIMARIA]", settings.text("PrimariaLab")},
                        {"[COMUNA]", settings.text("LocalitateaLab")},
                        {"[CUI]", settings.text("CUILab")},
                        {"[CNP]", taxpayer.CNP.trimmed()},
                        {"[NUMEP]", taxpayer.NUMEP},
                        {"[SAT]", taxpayer.SATUL},
                        {"[ADRESA]", AdresaCompleta(taxpayer.STRADA, taxpayer.ADRESA)},
                        {"[ROL]", taxpayer.ROL}};
    // The document's own markers go after the common ones and nothing is removed, so a marker
    // named in both lists stays in twice, with the common value first.
    fields.insert(fields.end(), own.begin(), own.end());
    return fields;
}

QString writeInspectionNotice(const Session& session, const Gospodar& taxpayer)
{
    return writeLetter(session, "Aviz.rtf", "Aviz", taxpayer,
                       {{"[UAT]", session.settings.text("PrimariaLab")}});
}

QString writePaymentUndertaking(const Session& session, const Gospodar& taxpayer, Lei debt, QDate today)
{
    // The debt and the date are handed over as Lei and QDate, not as text made here, so how they
    // look in the letter is not settled in this function.
    return writeLetter(session, "Angajament.rtf", "Angaj", taxpayer, {{"[TOTAL]", debt}, {"[AZI]", today}});
}

QString writeEnforcementLifting(const Session& session, const Gospodar& taxpayer, QDate today)
{
    // Here, unlike in the certificate, templates take [PRIMAR] for the town hall and not for the mayor.
    return writeLetter(session, "Sistare.rtf", "Sistare", taxpayer,
                       {{"[PRIMAR]", session.settings.text("PrimariaLab")},
                        {"[CONTABIL]", session.settings.text("ContabilLab")},
                        {"[INTOCMIT]", session.UtilizatorCurent.NUME},
                        {"[AZI]", today}});
}

} // namespace zumiro
