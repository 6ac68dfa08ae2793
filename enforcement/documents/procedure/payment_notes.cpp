/*
 * Fills two workbook templates: NotaPlata.xls, where each note becomes a page, and Formular1.xls,
 * which holds a single notice. Both take the office and addressee markers from the same helpers,
 * then pour the levy lines in, a zero amount shown as a dash. Only the notes go on to the
 * database, and only once their workbook has been closed into a file.
 */
#include "enforcement/documents/procedure/payment_notes.h"

#include "core/documents/xls_fillers.h"
#include "core/rules/taxes.h"
#include "core/rules/texts.h"
#include "enforcement/documents/procedure/recorded_paper.h"
#include "enforcement/store/procedure/payment_notes.h"
#include "platform/base/dates.h"

namespace zumiro {

namespace {

XlsMarkers officeMarkers(const Session& session)
{
    const Settings& office = session.settings;
    return {{"[PRIMARIA]", office.text("PrimariaLab")},
            {"[CUI]", office.text("CUILab")},
            {"[ADRESAPRIM]", office.text("LocalitateaLab")},
            {"[JUD]", office.text("JudetulLab")},
            {"[USER]", session.UtilizatorCurent.NUME}};
}

XlsMarkers addresseeMarkers(const Gospodar& taxpayer, std::int64_t number, QDate date)
{
    return {
        {"[NRDATA]", "Nr." + QString::number(number) + " / " + dateText(date)},
        {"[ROL]", taxpayer.ROL},
        {"[ADRESA]", taxpayer.SATUL + ", " + AdresaCompleta(taxpayer.STRADA, taxpayer.ADRESA)},
        {"[NUMEP]", taxpayer.NUMEP + (isNaturalPerson(taxpayer) ? " - C.N.P." : " - C.F.") + taxpayer.CNP}};
}

/// A blank on a citizen's paper could be written in.
Value orDash(Lei amount)
{
    return amount == 0 ? Value(QStringLiteral("-")) : Value(amount);
}

} // namespace

QString GenereazaNotePlata(Session& session, std::span<const PaymentNote> notes,
                           const NoteRegistration& registration, Progress& progress)
{
    progress.start("Generare Note de plata...", std::ssize(notes));
    TExpXLSOLE book(session.folders, "NotaPlata.xls");
    book.replace(officeMarkers(session));
    const QStringList fields{"DENUM", "CONT", "REST", "CURENT", "PENAL"};
    // The page index is added to the first registration number: with NrInreg 120 and three notes,
    // the pages carry 120, 121 and 122. The order of the notes therefore decides who gets which
    // number, and addPaymentNotes below receives the same notes and registration.
    book.sheet().repeatAsPages(int(notes.size()), [&](int index) {
        const PaymentNote& note = notes[index];
        book.replace(addresseeMarkers(note.taxpayer, registration.NrInreg + index, registration.DataInreg));
        book.UmpleDinQuery(XlsRecords(fields, note.lines, [](const NoteLine& line) {
            return XlsRecords::Record{line.DENUM, line.CONT, orDash(line.REST), orDash(line.CURENT),
                                      orDash(line.PENAL)};
        }));
        progress.step();
    });

    const QString path = book.InchideXLS(false);
    recordOrDiscard(path,
                    [&] { addPaymentNotes(session.db, notes, registration, session.UtilizatorCurent.NUME); });
    return path;
}

QString ListeazaFormular1(const Session& session, const PaymentNote& notice,
                          const NoteRegistration& registration)
{
    XlsRecords lines({"DENUM", "CONT", "DEBIT", "PENAL"});
    for (const NoteLine& line : notice.lines) {
        // REST and CURENT are merged into one debit, and a line stays when either the debit or the
        // penalty is not zero. REST 50 with CURENT -50 and no penalty is left out; with a penalty
        // of 3 it shows a dash and 3.
        if (const Lei debit = line.REST + line.CURENT; debit != 0 || line.PENAL != 0)
            lines.add({line.DENUM, line.CONT, orDash(debit), orDash(line.PENAL)});
    }
    TExpXLSOLE book(session.folders, "Formular1.xls");
    book.replace(officeMarkers(session));
    book.replace(addresseeMarkers(notice.taxpayer, registration.NrInreg, registration.DataInreg));
    book.UmpleDinQuery(lines);
    return book.InchideXLS(false);
}

} // namespace zumiro
