/*
 * Writes one RTF document from the town hall's form, with a filled copy of it for each taxpayer
 * whose debts add up to at least 1. writeDeclarations looks up once which numbered lines the form
 * has. For each taxpayer it then works out the lines of debt, fits them to that number and adds
 * the fields to the document. ScrieCorp comes last, when the fields of the page are complete.
 */
#include "register/documents/declarations/declarations.h"

#include "core/documents/rtf_replace.h"
#include "core/rules/edition.h"
#include "core/rules/texts.h"
#include "core/store/output_files.h"
#include "platform/base/dates.h"
#include "register/rules/declarations/declaration_lines.h"

namespace zumiro {
namespace {

constexpr int mostLines = 50;
const QString dash = QStringLiteral("-");

struct LineMarkers {
    QString name;
    QString amount;
    QString deadline;
    QString account;
};

/// The town hall may edit the form, so the form itself tells which lines it has.
std::vector<LineMarkers> linesOfForm(const QString& templatePath)
{
    // Latin-1 maps each byte to one character, so the markers are found whatever else the form
    // holds, and upper case lets [cat1] match too.
    const QString form = QString::fromLatin1(os::readFile(templatePath)).toUpper();
    std::vector<LineMarkers> lines;
    for (int k = 1; k <= mostLines; ++k) {
        const auto marker = [k](const char* prefix) { return QString("[%1%2]").arg(prefix).arg(k); };
        if (form.contains(marker("CAT")) || form.contains(marker("S")))
            lines.push_back({marker("CAT"), marker("S"), marker("T"), marker("C")});
    }
    return lines;
}

RtfFields townHallFields(const Settings& settings, QDate today)
{
    return {{"[ANUL]", Fixed(AnFiscal)},
            {"[COMUNA]", settings.text("PrimariaLab")},
            {"[CUI]", settings.text("CUILab")},
            {"[ADRESAP]", settings.text("LocalitateaLab")},
            {"[JUDET]", settings.text("JudetulLab")},
            {"[CONTABIL]", settings.text("ContabilLab")},
            {"[DATA]", dateText(today)}};
}

RtfFields taxpayerFields(const Gospodar& taxpayer, std::int64_t actNumber, Lei total)
{
    return {{"[NRACT]", Fixed(actNumber)},
            {"[NUMEP]", taxpayer.NUMEP},
            {"[CNP]", taxpayer.CNP},
            {"[SATUL]", taxpayer.SATUL},
            {"[ROL]", taxpayer.ROL},
            {"[ADRESA]", AdresaCompleta(taxpayer.STRADA, taxpayer.ADRESA)},
            {"[SCUT]", largestExemption(taxpayer)},
            {"[TOT]", total}};
}

void addLines(TRTFReplace& document, std::span<const LineMarkers> form,
              std::span<const DeclarationLine> lines, std::span<const CODCL> levies, bool legalPerson)
{
    const auto account = legalPerson ? &CODCL::CODCLJ : &CODCL::CODCLF;
    // The form must have at least as many entries as there are lines, since form[i] and the
    // subspan below rely on it; the caller runs fitDeclarationLines first for this.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const DeclarationLine& line = lines[i];
        const auto levy = std::ranges::find(levies, line.GRUPA, &CODCL::GRUPA);
        document.AdaugaCamp(form[i].name, line.name);
        document.AdaugaCamp(form[i].amount, line.amount);
        document.AdaugaCamp(form[i].deadline, line.deadline.isValid() ? dateText(line.deadline) : dash);
        document.AdaugaCamp(form[i].account, levy == levies.end() ? dash : (*levy).*account);
    }
    // Lines of the form without a debt get dashes, so that their markers do not stay in the
    // finished page.
    for (const LineMarkers& unused : form.subspan(lines.size())) {
        for (const QString* marker : {&unused.name, &unused.amount, &unused.deadline, &unused.account})
            document.AdaugaCamp(*marker, dash);
    }
}

} // namespace

QString writeDeclarations(const Session& session, const DeclaredDebts& debts,
                          const DeclarationSelection& selection, QDate today, Progress& progress)
{
    const bool legalPersons = selection.taxpayers.type == PersonType::Legal;
    TRTFReplace document(session.folders.CaleDate + (legalPersons ? "/DeclImpPJ.rtf" : "/DeclImpPF.rtf"),
                         FisierTemporar(session.folders, "DeclImp", ".rtf"));
    const std::vector<LineMarkers> form = linesOfForm(document.RTFSursa);
    const RtfFields townHall = townHallFields(session.settings, today);

    progress.start("Creez declaratiile...", std::ssize(debts.taxpayers));
    document.IncepeDoc();
    std::int64_t actNumber = selection.NrAct;
    for (const Gospodar& taxpayer : debts.taxpayers) {
        progress.step();
        std::vector<DeclarationLine> lines = declarationLines(
            debts.taxes.of(taxpayer.IDGOS), debts.fees.of(taxpayer.IDGOS), debts.SalubTermen);
        // Summed before fitDeclarationLines changes the lines, and tested before a number is used
        // up: with NrAct 100 and a second taxpayer who owes nothing, the first and third get 100
        // and 101.
        const Lei total = sumOf(lines, &DeclarationLine::amount);
        if (total < 1)
            continue;
        fitDeclarationLines(lines, form.size());

        // The number has moved on only if a page was written, so no page break comes before the
        // first page.
        if (actNumber != selection.NrAct)
            document.AdaugaPagina();
        document.AdaugaCampuri(townHall);
        document.AdaugaCampuri(taxpayerFields(taxpayer, actNumber++, total));
        addLines(document, form, lines, debts.levies, legalPersons);
        document.ScrieCorp();
    }
    document.InchideDoc();
    return document.RTFDest;
}

} // namespace zumiro
