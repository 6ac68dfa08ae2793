/*
 * Compares land areas with those in the agricultural register's folder and posts the differences
 * as debit or decrease borderouri. ComparaTerenClick checks the right and the folder, finds the
 * differences and hands them to the window. From then on the grid's rows are the working list:
 * post reads them back, posts those that its kind settles and shows the rest again.
 */
#include "register/ui/agriculture/differences_window.h"

#include "core/ui/kit/column_bands.h"
#include "core/ui/log_done.h"
#include "core/ui/rights.h"
#include "platform/os/clock.h"
#include "platform/os/shell.h"
#include "register/documents/agriculture/differences_list.h"
#include "register/store/agriculture/comparison.h"
#include "register/ui/closed_year.h"

#include <QDir>

namespace zumiro {
namespace {

// The %1 in done and logged is filled by post with the borderou's number.
struct BorderouTexts {
    const char* title;
    const char* question;
    const char* done;
    const char* logged;
};

/// In the order of LandBorderou.
constexpr BorderouTexts borderouTexts[] = {
    {"Borderou Debite", "\nDoriti adaugarea Borderoului cu Debite?", "\nBorderoul %1 a fost operat!",
     "A fost adaugat BD %1 diferente Taxe-RA."},
    {"Borderou Scsderi", "\nDoriti adaugarea Borderoului cu Scazaminte?", "\nBorderoul BS %1 a fost operat!",
     "A fost adaugat BS %1 diferente Taxe-RA."},
};

// Such a row stays in the list after both borderouri are posted. It is drawn grey, and one of them
// is enough to show GreyNote.
bool getsNoDocument(const LandDifference& difference)
{
    return !isSettledBy(difference, LandBorderou::Debit) && !isSettledBy(difference, LandBorderou::Decrease);
}

std::vector<GridColumn<LandDifference>> differenceColumns()
{
    return {
        {"ROL", 80, &LandDifference::ROL},
        {"Incadrare", 90, &LandDifference::TIP},
        {"Categoria", 260, &LandDifference::CATEG},
        {"Taxe", 95, &LandDifference::TSUP, {.decimals = 4}},
        {"Reg.agricol", 95, &LandDifference::RSUP, {.decimals = 4}},
        {"Diferenta", 95, &LandDifference::DIF, {.decimals = 4, .look = {.bold = true}}},
    };
}

} // namespace

void ComparaTerenClick(Desktop& desktop)
{
    if (refusedAtThisLevel(desktop.session(), Restricted::ComparaTerenuri))
        return;
    const QString title = "Compara terenuri";
    const QString folder = desktop.session().settings.text("CaleRA");
    // A setting of two characters or fewer, such as a bare "C:", counts as not chosen.
    if (folder.size() <= 2)
        return showError(title, "\nAlegeti de la Adminitrare Cale Data Reg.Agr.!");
    if (!holdsRegisterTables(folder))
        return showError(title, QString("\nCalea Data Reg.Agr. %1 nu este corecta!\n"
                                        "Verificati in Administrare Cale Data Reg.Agr.")
                                    .arg(QDir::toNativeSeparators(folder)));

    TContor progress;
    std::vector<LandDifference> differences = findLandDifferences(desktop.session(), folder, progress);
    // Hidden by hand because progress lives until this function returns, which is after the window
    // has been closed.
    progress.AscundeContor();
    desktop.window<TDifTRA>().ShowDiferente(std::move(differences));
}

TDifTRA::TDifTRA(Desktop& desktop)
    : Dialog(desktop, "Diferente Taxe - Reg.Agricol", {820, 580}),
      SMDBGrid1(ui::grid<LandDifference>("SMDBGrid1", differenceColumns()))
{
    setHeading("Diferente Taxe - Registru Agricol", Icon::Land);
    SMDBGrid1->setRowLook([](const LandDifference& difference) {
        return getsNoDocument(difference)
                   ? ui::Look{.text = ui::colour::muted, .background = ui::colour::footer}
                   : ui::Look();
    });
    setBody(ui::column({
        ui::grow(ui::withBands(SMDBGrid1, {{"Suprafete", 3, 4}})),
        GreyNote,
        ui::row({"Borderou Debit nr.", BD.number, BD.button, ui::stretch, "Borderou Scadere nr.", BS.number,
                 BS.button}),
    }));
    // The handlers keep a pointer to the members BD and BS, which live as long as the window.
    // Looping over copies, as is done elsewhere, would leave them pointing at something gone.
    for (const BorderouControls* borderou : {&BD, &BS}) {
        ui::onClick(borderou->button, [this, borderou] { post(*borderou); });
        ui::onEnter(borderou->number, [borderou] { borderou->button->click(); });
    }
    addButton("Button2", "Export in Excel", Icon::Table, [this] {
        os::openDocument(writeLandDifferences(session().folders, SMDBGrid1->rows(), os::today()));
    });
    addCancel("CloseBut", "&Inchide");
}

// The prefix makes the object names: "BD" gives BDNr and BDBut.
TDifTRA::BorderouControls TDifTRA::borderouControls(LandBorderou kind, const QString& prefix)
{
    return {kind, ui::numericF(prefix + "Nr", 9, 0, 9), ui::button(prefix + "But", ">> Opereaza")};
}

void TDifTRA::ShowDiferente(std::vector<LandDifference> differences)
{
    if (differences.empty())
        return showInfo("Diferente Taxe - Reg.Agr.", "\nNu exista nicio diferenta!");
    for (const BorderouControls& borderou : {BD, BS})
        borderou.number->setText(lastLandBorderou(db(), borderou.kind));
    showRows(std::move(differences));
    run();
    // The rows are needed only while the window is open.
    SMDBGrid1->setRows({});
}

// The order matters: the grey rows are sought before the list is moved away, and
// ActiveazaBorderouri reads the grid, so it must come after setRows.
void TDifTRA::showRows(std::vector<LandDifference> differences)
{
    GreyNote->setVisible(std::ranges::any_of(differences, getsNoDocument));
    SMDBGrid1->setRows(std::move(differences));
    ActiveazaBorderouri();
}

// A borderou can be posted only while some row is settled by it. Once its rows are posted and
// removed, its controls go grey, which keeps the same rows from being posted twice.
void TDifTRA::ActiveazaBorderouri()
{
    for (const BorderouControls& borderou : {BD, BS}) {
        const bool needed = std::ranges::any_of(SMDBGrid1->rows(), [&](const LandDifference& difference) {
            return isSettledBy(difference, borderou.kind);
        });
        borderou.number->setEnabled(needed);
        borderou.button->setEnabled(needed);
    }
}

void TDifTRA::post(const BorderouControls& borderou)
{
    // The closed year is tested here and not on opening, so in such a year the differences can
    // still be looked at.
    if (refusedAtThisLevel(session(), Restricted::ComparaTerenuri) || refusedInClosedYear(settings()))
        return;
    ui::requireFinishedTyping(*borderou.number);
    const BorderouTexts& texts = borderouTexts[int(borderou.kind)];
    const std::int64_t NR = borderou.number->whole();
    ui::require(NR >= 1, borderou.number, "Lipsa Numar borderou!");
    if (!askYesNo(texts.title, texts.question))
        return;

    std::vector<LandDifference> rows = SMDBGrid1->rows();
    {
        // The block closes the progress display before the messages below. If posting throws, the
        // rows stay in the grid.
        const TContor progress("Fac Borderoul...");
        postLandBorderou(db(), rows, borderou.kind, NR, os::today());
    }
    // The list is shortened without comparing again. With three debit rows, one decrease row and
    // one grey row, posting the debit leaves the last two.
    std::erase_if(rows, [&](const LandDifference& row) { return isSettledBy(row, borderou.kind); });
    // Focus moves to the grid first, since showRows is about to disable the button and number box
    // just used.
    SMDBGrid1->setFocus();
    showRows(std::move(rows));
    logDone(session(), {}, QString(texts.logged).arg(NR));
    showInfo("Adaugare Borderou", QString(texts.done).arg(NR));
}

} // namespace zumiro
