/*
 * Shows the register of taxpayer files as a filtered list and runs the adding, changing and
 * deleting of a file. readRegister loads the files into Gx, and PuneFiltru gives the grid pointers
 * to the rows that match, so Gx may be replaced only while the grid is empty. A move in the grid
 * refreshes the details below it and then calls onMove_. After a file is added, changed or
 * deleted, reopenAt reads the register again and looks for the file to stand on.
 */
#include "register/ui/window/list_page.h"

#include "core/rules/texts.h"
#include "core/store/lookups.h"
#include "core/ui/kit/column_bands.h"
#include "register/rules/observations.h"
#include "register/store/taxpayers.h"
#include "register/ui/closed_year.h"
#include "register/ui/taxpayer_dialog.h"

namespace zumiro {
namespace {

// The order counts: the constructor lays the band \"Scutiri\" over columns 8 to 12, counted from
// 0, which are \"Clad.\" to \"Auto\". A column put in before them has to shift the band as well.
std::vector<GridColumn<const Gospodar*>> listColumns()
{
    return {
        {"Localitatea", 100, &Gospodar::SATUL},   {"ROL", 54, &Gospodar::ROL, {.align = Qt::AlignRight}},
        {"Nume/Denumire", 196, &Gospodar::NUMEP}, {"TIP", 68, &Gospodar::TIP},
        {"Nr.\npers.", 30, &Gospodar::NRPERS},    {"C.N.P. /C.U.I.", 112, &Gospodar::CNP},
        {"Strada", 92, &Gospodar::STRADA},        {"Adresa", 64, &Gospodar::ADRESA},
        {"Clad.", 30, &Gospodar::SCCLAD},         {"C.\ncon", 34, &Gospodar::SCCC},
        {"T.\nextr.", 30, &Gospodar::SCTE},       {"T.\nintrv", 30, &Gospodar::SCTI},
        {"Auto", 30, &Gospodar::SCAUTO},
    };
}

/// Room for so many lines of a long text, so that the list keeps its height as one moves through it.
QLabel* wrapped(QLabel* label, int lines)
{
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With its own width ignored, a long text wraps within the page instead of widening it.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Two lines at a spacing of 16 pixels, for example, reserve 32 pixels even when the text is
    // empty.
    label->setMinimumHeight(lines * label->fontMetrics().lineSpacing());
    return label;
}

// Asks up to four questions and stops at the first refusal, so a file is deleted only after four
// agreements. Refusing one of the first three ends quietly, refusing the last also shows a
// message.
bool confirmsDeletion(const Gospodar& taxpayer)
{
    const QString title = "Stergere gospodarie";
    const auto insists = [&](const QString& question) {
        return askBeforeHarm(title, question, TipMesaj::Atentie);
    };
    if (!askBeforeHarm(title, QString("Doriti sa stergeti gospodaria cu \nnr.ROL %1 din %2?")
                                  .arg(taxpayer.ROL, taxpayer.SATUL)) ||
        !insists("Stergem toata istoria omului din calculator ?!") ||
        !insists("\nSe sterg toate chitantele omului de-a lungul vremii !!!\n"
                 "Va dati seama ca se modifica toate soldurile ?!"))
        return false;
    if (insists("Deci va asumati riscul sa schimbati toate rapoartele de pana acum ?!"))
        return true;
    showInfo("Emotii mari", "Bine ati revenit cu picioarele pe pamant !");
    return false;
}

} // namespace

TaxpayerListPage::TaxpayerListPage(Desktop& desktop, ui::Handler onMove)
    : desktop_(desktop), onMove_(std::move(onMove)), SMDBGrid3(ui::grid("SMDBGrid3", listColumns()))
{
    setObjectName("IdentificareP");
    ui::fill(this, ui::column({
                       ui::group("Cautare dupa:", ui::row({"Localitatea", SatCombo, "Nr.ROL unic", ROLEd,
                                                           "Nume/Denumire", ui::grow(NumeEd)})),
                       ui::grow(ui::withBands(SMDBGrid3, {{"Scutiri", 8, 12}})),
                       ui::form({{"Mostenitori:", wrapped(MostLab, 1)}, {"Observatii:", wrapped(ObsLab, 2)}}),
                       ui::row({
                           ui::button("AddROLB", "&Adauga ROL", Icon::Add, [this] { AddGospodarie(); }),
                           ui::button("EditROLB", "&Modifica ROL", Icon::Edit, [this] { EditGospodarie(); }),
                           ui::button("DelROLB", "&Sterge ROL", Icon::Delete, [this] { DelGospodarie(); }),
                           ui::stretch,
                           MajLab,
                           MajDB,
                           ui::stretch,
                           "Total gospodarii afisate:",
                           TotalLab,
                       }),
                   }));
    // Focus given to the page lands in the name field, ready for a search.
    setFocusProxy(NumeEd);

    ui::onChange({SatCombo, ROLEd, NumeEd}, [this] { PuneFiltru(); });
    SMDBGrid3->steerFrom({ROLEd, NumeEd});
    SMDBGrid3->onCurrentChange([this] { GxAfterScroll(); });
    SMDBGrid3->onTitleClick([this](int column) {
        if (current())
            SMDBGrid3->sortBy(column);
    });
}

void TaxpayerListPage::open()
{
    for (QLabel* ofPenalties : {MajLab, MajDB})
        ofPenalties->setVisible(desktop_.session().settings.FaraMajorari);
    // Emptied before the filter is cleared, so that a pass of PuneFiltru set off by the changing
    // fields has no rows to go through.
    release();
    SMDBGrid3->sortBy(-1);
    clearFilter();
    readRegister();
}

// The grid lets go of its pointers first. In the other order they would for a moment point to rows
// that no longer exist.
void TaxpayerListPage::release()
{
    SMDBGrid3->setRows({});
    Gx = {};
}

QStringList TaxpayerListPage::localities() const
{
    // Starts at 1 because entry 0 is the one that stands for any locality.
    QStringList names;
    for (int i = 1; i < SatCombo->count(); ++i)
        names << SatCombo->itemText(i);
    return names;
}

void TaxpayerListPage::readRegister()
{
    // The files and the zones are both read before anything on the page is touched, so a failed
    // read leaves the old list in place.
    TaxpayerRegister files = loadRegister(db());
    QStringList names, ofZones;
    for (const std::size_t file : files.order) {
        // Compares with the last name alone, so files of one locality that follow each other add
        // it once: BRAD, BRAD, VALEA MARE gives two names.
        if (names.isEmpty() || names.last() != files.rows[file].SATUL)
            names << files.rows[file].SATUL;
    }
    for (const DefZone& zone : loadZones(db()))
        ofZones << zone.LOCALIT;
    ofZones.sort();

    // Noted before the combo is refilled and then sought again by its text. If the locality is
    // gone, findText gives -1, which becomes 0, the entry for any locality.
    const QString chosen = chosenLocality();
    release();
    ui::setItems(SatCombo, {anyLocality});
    UmpleCombo(SatCombo, names + ofZones);
    SatCombo->setCurrentIndex(std::max(0, SatCombo->findText(chosen)));
    // Moved in while the grid is empty, after release, and shown by the one call that follows.
    Gx = std::move(files);
    PuneFiltru();
}

/// A filter that hides the file gives way, or the next entry would go into somebody else's pages.
void TaxpayerListPage::reopenAt(Id IDGOS)
{
    const auto locate = [&] {
        return SMDBGrid3->locate([&](const Gospodar* row) { return row->IDGOS == IDGOS; });
    };
    readRegister();
    // Zero means that there is no file to return to, and the filter then stays as it is.
    if (IDGOS != 0 && !locate()) {
        clearFilter();
        locate();
    }
}

// Changes the fields only. The new rows come through the change handlers that the constructor ties
// to PuneFiltru.
void TaxpayerListPage::clearFilter()
{
    SatCombo->setCurrentIndex(0);
    ROLEd->clear();
    NumeEd->clear();
}

// An empty field lets all files through. The locality is compared without regard to case, the roll
// number must be equal as a whole, and the name needs only its beginning: roll 12 does not bring
// up 120, but POP brings up POPA.
void TaxpayerListPage::PuneFiltru()
{
    const QString locality = chosenLocality();
    const QString roll = ROLEd->text().trimmed();
    const QString name = NumeEd->text().trimmed();
    std::vector<const Gospodar*> shown;
    for (const std::size_t file : Gx.order) {
        const Gospodar& row = Gx.rows[file];
        if ((locality.isEmpty() || row.SATUL.compare(locality, Qt::CaseInsensitive) == 0) &&
            (roll.isEmpty() || row.ROL == roll) && (name.isEmpty() || row.NUMEP.startsWith(name)))
            shown.push_back(&row);
    }
    SMDBGrid3->setRows(std::move(shown));
}

void TaxpayerListPage::GxAfterScroll()
{
    // An empty list gives a blank taxpayer, which clears the details of the file shown before.
    const Gospodar taxpayer = current() ? *current() : Gospodar();
    MostLab->setText(taxpayer.MOST.simplified());
    ObsLab->setText(observationsOf(taxpayer).simplified());
    MajDB->setText(taxpayer.NOTAX);
    TotalLab->setText(QString::number(SMDBGrid3->count()));
    onMove_();
}

void TaxpayerListPage::AddGospodarie()
{
    if (refusedInClosedYear(desktop_.session().settings))
        return;
    const QStringList names = localities();
    // Without a chosen locality the first one is proposed, and with no localities at all value(0)
    // gives an empty text.
    const Gospodar blank = {.SATUL = chosenLocality().isEmpty() ? names.value(0) : chosenLocality(),
                            .NRPERS = 1,
                            .TIP = "FIZICA"};
    if (const auto added = desktop_.window<TAddGosF>().ArataGospodarie(blank, names))
        reopenAt(*added);
}

void TaxpayerListPage::EditGospodarie()
{
    if (refusedInClosedYear(desktop_.session().settings))
        return;
    ui::require(current(), SMDBGrid3, "Nu aveti ce modifica!");
    // The list may be hours old, and the dialog writes every column back.
    const Gospodar taxpayer = loadTaxpayer(db(), current()->IDGOS);
    if (desktop_.window<TAddGosF>().ArataGospodarie(taxpayer, localities()))
        reopenAt(taxpayer.IDGOS);
}

void TaxpayerListPage::DelGospodarie()
{
    if (refusedInClosedYear(desktop_.session().settings))
        return;
    ui::require(current(), SMDBGrid3, "Nu aveti ce sterge!");
    if (!confirmsDeletion(*current()))
        return;
    // Picks the file to stand on afterwards, while the old list is still there: position 5 gives
    // 4, and position 0 gives 1, the file below. In a list of one file, 1 is not below the count,
    // so `next` becomes 0 and reopenAt looks for nothing.
    const int neighbour = SMDBGrid3->position() > 0 ? SMDBGrid3->position() - 1 : 1;
    const Id next = neighbour < SMDBGrid3->count() ? SMDBGrid3->rows()[neighbour]->IDGOS : 0;
    {
        const TContor contor("Sterg gospodaria...");
        deleteTaxpayer(db(), current()->IDGOS);
    }
    reopenAt(next);
}

} // namespace zumiro
