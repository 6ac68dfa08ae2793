/*
 * Fills the RTF templates of the enforcement papers: the summons with its title, the garnishment
 * and the confirmation of debit. Each function first finds its template, then gathers pairs of
 * marker and value, and writes the result to a new file whose path it returns. The summons and the
 * garnishment share titleFields for the common part and addTable for the tables, and differ in how
 * they find the account of a levy. Nothing is written to the database here.
 */
#include "enforcement/documents/procedure/enforcement_papers.h"

#include "core/documents/rtf_replace.h"
#include "core/rules/grouping.h"
#include "core/rules/taxes.h"
#include "core/rules/texts.h"
#include "core/store/lookups.h"
#include "core/store/output_files.h"
#include "enforcement/rules/procedure/summonses.h"
#include "platform/base/dates.h"
#include "platform/base/error.h"
#include "platform/os/file.h"

namespace zumiro {

namespace {

// How many rows the tables of an edited template may have.
constexpr std::size_t summonsRows = 300;
// Has to cover the rows of markers in the garnishment templates; a marker beyond it would get no
// value and stay in the paper when there are fewer lines.
constexpr std::size_t garnishmentRows = 60;

// Called before anything else in each paper, so a missing template stops the work before any file
// is made.
QString editableTemplate(const Session& session, const QString& name)
{
    const QString path = session.folders.CaleDate + '/' + name;
    if (!os::exists(path))
        throw Error("Fisierul \\DATA\\" + name + " nu exista!\nActualizati programul!");
    return path;
}

QString paperName(const Session& session, const QString& prefix)
{
    return freeFileName(session.folders.CaleProgram, prefix, ".rtf");
}

/// A table is the markers "[NA1]", "[NA2]"... of each of its columns. The rows left over show dashes.
template <class Cells>
void addTable(RtfFields& fields, const QStringList& columns, std::span<const SomDet> lines,
              std::size_t capacity, Cells cellsOf)
{
    // Lines beyond the capacity still get their fields. With 2 lines and a capacity of 300, [NA1]
    // and [NA2] get values, while [NA3] to [NA300] get dashes.
    for (std::size_t row = 0; row < std::max(lines.size(), capacity); ++row) {
        // cellsOf must give one value for each column, in the same order, because the loop below
        // indexes both lists together.
        const std::vector<Value> cells =
            row < lines.size() ? cellsOf(lines[row]) : std::vector<Value>(columns.size(), QString("  -"));
        for (qsizetype column = 0; column < columns.size(); ++column)
            fields.push_back({QString("[%1%2]").arg(columns[column]).arg(row + 1), cells[column]});
    }
}

/// What every enforcement title says: who issues it, against whom, and for which debts.
template <class AccountOf>
RtfFields titleFields(const Session& session, const Somatii& title, const QString& SATUL,
                      std::span<const SomDet> lines, std::size_t capacity, AccountOf accountOf)
{
    // The totals are summed from the same lines that fill the table, so the two agree. The caller
    // adds the fields that only its own paper has.
    const Settings& office = session.settings;
    RtfFields fields{
        {"[JUDET]", office.text("JudetulLab")},
        {"[COMUNA]", office.text("LocalitateaLab")},
        {"[CUI]", office.text("CUILab")},
        {"[PRIMAR]", office.text("PrimarLab")},
        {"[INTOCMIT]", session.UtilizatorCurent.NUME},
        {"[CONTABIL]", office.text("ContabilLab")},
        {"[NR]", title.NR},
        {"[DATA]", title.DINDATA},
        {"[NUMEP]", title.NUMEP},
        {"[CNP]", title.CNP},
        {"[ROL]", title.ROL},
        {"[ADRESA]", AdresaCompleta(title.STRADA, title.ADRESA)},
        {"[SAT]", SATUL},
        {"[TD]", sumOf(lines, debitOf)},
        {"[TA]", sumOf(lines, &SomDet::ACCESORII)},
        {"[TT]", sumOf(lines, [](const SomDet& line) { return totalOf(line); })},
    };
    addTable(fields, {"NA", "NAT", "D", "A", "T", "IB"}, lines, capacity, [&](const SomDet& line) {
        return std::vector<Value>{line.GRUPA.trimmed(), line.DOCJUS,   debitOf(line),
                                  line.ACCESORII,       totalOf(line), accountOf(line)};
    });
    return fields;
}

} // namespace

QString ListeazaSomatie(Session& session, const SummonsFile& file)
{
    const QString model = editableTemplate(session, "Titlu.rtf");
    const std::vector<CODCL> levies = loadLevies(session.db);
    // The levies are loaded once and searched for each line. A levy without an account shows a
    // dash, so that the cell is not left blank.
    const auto accountOf = [&](const SomDet& line) {
        const QString account = CodClasificare(levies, line.GRUPA, isNaturalPerson(file.taxpayer));
        return account.isEmpty() ? QString("-") : account;
    };

    RtfFields fields =
        titleFields(session, file.summons, file.taxpayer.SATUL, file.lines, summonsRows, accountOf);
    // Only the summons splits the debit into arrears and current; the shared fields have just [TD]
    // for both.
    fields.push_back({"[TR]", sumOf(file.lines, &SomDet::RAMASITA)});
    fields.push_back({"[TC]", sumOf(file.lines, &SomDet::CURENT)});
    // A second table, with one row for each levy, after the one with a row for each debt.
    addTable(
        fields, {"NO", "RM", "DC", "AC", "TO"}, sumsByLevy(file.lines), summonsRows, [](const SomDet& levy) {
            return std::vector<Value>{levy.GRUPA, levy.RAMASITA, levy.CURENT, levy.ACCESORII, totalOf(levy)};
        });

    const QString path = paperName(session, "SomTit");
    fillRtfAfter("JUDE", model, path, fields);
    return path;
}

QString ListeazaPoprire(Session& session, const Popriri& garnishment, const Gospodar& taxpayer,
                        std::span<const SomDet> lines)
{
    // Any type other than "ANGAJATOR" gets the bank's template.
    const QString model =
        editableTemplate(session, garnishment.TIP == u"ANGAJATOR" ? "PopAngaj2.rtf" : "PopBanca2.rtf");
    const std::vector<CODCL> levies = loadLevies(session.db);
    // Of a levy that the nomenclator holds twice, the greater account counts.
    const auto accountOf = [&](const SomDet& line) {
        // An empty text is less than any other, so the first match always replaces it. The
        // comparison is between texts, not numbers. With no match the account stays empty.
        QString account;
        for (const CODCL& levy : levies) {
            if (levy.GRUPA == line.GRUPA)
                account = std::max(account, isNaturalPerson(taxpayer) ? levy.CODCLF : levy.CODCLJ);
        }
        return account;
    };

    // Made only to hand the garnishment's data to titleFields, which takes a Somatii.
    const Somatii title =
        newSummons(taxpayer, garnishment.NRTITLU, garnishment.DINDATA, garnishment.SUMA, garnishment.OPERAT);
    RtfFields fields = titleFields(session, title, taxpayer.SATUL, lines, garnishmentRows, accountOf);
    fields.push_back({"[NRT]", title.NR});
    fields.push_back({"[NUMETERT]", garnishment.TERT});
    fields.push_back({"[SEDIUTERT]", garnishment.SEDIU});

    // Both tables below are filled from these sums, so row n speaks of the same levy in each.
    const std::vector<SomDet> sums = sumsByLevy(lines);
    addTable(fields, {"NO", "DC", "AC", "TO"}, sums, garnishmentRows, [](const SomDet& levy) {
        return std::vector<Value>{levy.GRUPA, debitOf(levy), levy.ACCESORII, totalOf(levy)};
    });
    // The number and date of the title, the same on every row that has a levy.
    const QString reference = QString::number(title.NR) + '/' + dateText(title.DINDATA);
    addTable(fields, {"GR", "TNRD", "CSD", "CONTV"}, sums, garnishmentRows, [&](const SomDet& levy) {
        return std::vector<Value>{levy.GRUPA, reference, totalOf(levy), accountOf(levy)};
    });

    const QString path = paperName(session, "Pop");
    fillRtfAfter("JUDE", model, path, fields);
    return path;
}

QString ListeazaConfirmare(const Session& session, const Confirm& confirmation)
{
    const QString model = editableTemplate(session, "ConfirmareD.rtf");
    const QString path = paperName(session, "Confirm");
    // There are no tables here, so each marker has a single value. The amount in words comes from
    // the same SUMA as the figure, which keeps the two in agreement.
    fillRtf(model, path,
            {
                {"[JUDET]", session.settings.text("JudetulLab")},
                {"[LOCALITATEA]", session.settings.text("LocalitateaLab")},
                {"[CF]", session.settings.text("CUILab")},
                {"[NRCONF]", confirmation.NRCONF},
                {"[DATACONF]", confirmation.DATACONF},
                {"[BORDNR]", confirmation.BORDNR},
                {"[BORDATA]", confirmation.BORDATA},
                {"[CODCL]", confirmation.CODCL},
                {"[NATCL]", confirmation.NATCL},
                {"[NUMEDEST]", confirmation.NUMEDEST},
                {"[ADRDEST]", confirmation.ADRDEST},
                {"[LOCDEST]", confirmation.LOCDEST},
                {"[ROL]", confirmation.ROL},
                {"[NUMEP]", confirmation.NUMEP},
                {"[SATUL]", confirmation.SATUL},
                {"[ADRESA]", AdresaCompleta(confirmation.STRADA, confirmation.ADRESA)},
                {"[SUMA]", confirmation.SUMA},
                {"[SUMATEXT]", SumaInLitere(confirmation.SUMA)},
                {"[ADRNR]", confirmation.ADRNR},
                {"[ADRDATA]", confirmation.ADRDATA},
            });
    return path;
}

} // namespace zumiro
