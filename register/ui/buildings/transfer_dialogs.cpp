/*
 * Offers the two sides of a building's sale: TCladCumpF picks one from the list of sold buildings,
 * and TCladVanzF records a sale. The first only chooses and writes nothing. The second saves in
 * check, so the row that ShowVanzare gives is already stored. Both give nothing when cancelled.
 */
#include "register/ui/buildings/transfer_dialogs.h"

#include "core/rules/texts.h"
#include "platform/os/clock.h"

namespace zumiro {
namespace {

std::vector<GridColumn<SoldBuilding>> soldColumns()
{
    // Each row joins a seller and a building. These helpers turn a column of either into a getter
    // for the grid: seller(&Gospodar::ROL) reads row.seller.ROL.
    const auto seller = [](auto column) {
        return [column](const SoldBuilding& row) { return row.seller.*column; };
    };
    const auto building = [](auto column) {
        return [column](const SoldBuilding& row) { return row.building.*column; };
    };
    return {
        {"Tip persoana", 80, seller(&Gospodar::TIP)},
        {"Localitatea", 110, seller(&Gospodar::SATUL)},
        {"ROL", 60, seller(&Gospodar::ROL)},
        {"Nume si prenume / Denumire", 200, seller(&Gospodar::NUMEP)},
        {"Tip Clad.", 50, building(&Pag2::TIPC), {.align = Qt::AlignHCenter}},
        {"Strada", 100, seller(&Gospodar::STRADA)},
        {"Adresa", 90, seller(&Gospodar::ADRESA)},
        {"Data vanzarii", 90, building(&Pag2::DATAVANZ)},
        {"Data iesirii din evidenta", 90, building(&Pag2::DATAOUT)},
        {"Document justifiativ", 140, building(&Pag2::OBSOUT)},
    };
}

} // namespace

TCladCumpF::TCladCumpF(Desktop& desktop)
    : Dialog(desktop, "Cumparare Constructie", {1200, 460}), SMDBGrid2(ui::grid("SMDBGrid2", soldColumns()))
{
    setHeading("Alegeti constructia cumparata", Icon::House);
    setBody(SMDBGrid2);
    addConfirm("MemoBut", "Am ales");
    addCancel();
    // Activating a row confirms the dialog, as the button does.
    SMDBGrid2->onActivate([this] { confirm(); });
}

std::optional<Pag2> TCladCumpF::AlegeCladireVanduta()
{
    SMDBGrid2->setRows(loadSoldBuildings(db()));
    // With no rows the dialog is not opened, so a confirmed choice has a row to take the building
    // from.
    if (SMDBGrid2->count() == 0) {
        showError("Cumparare constructie", "\nNicio constructie nu figureaza ca vanduta!\n"
                                           "Mergeti la Vanzator si modificati Data iesirii din evidenta!");
        return {};
    }
    return run() ? std::optional(SMDBGrid2->current()->building) : std::nullopt;
}

TCladVanzF::TCladVanzF(Desktop& desktop) : Dialog(desktop, "Vanzare Constructie")
{
    setHeading("Completati datele vanzarii", Icon::House);
    setBody(
        ui::form({{"Data vanzarii", ui::row({DataVanz, ui::stretch})}, {"Document / Observatii", ObsOut}}));
    addConfirm("MemoBut", "Am ales");
    addCancel();
    askBeforeDroppingTyping();
}

std::optional<Pag2> TCladVanzF::ShowVanzare(const Pag2& building)
{
    // Kept because check needs the row as it was before the sale; after saving it holds the stored
    // one.
    building_ = building;
    DataVanz->setDate(os::today());
    ObsOut->clear();
    return run() ? std::optional(building_) : std::nullopt;
}

bool TCladVanzF::check()
{
    ui::require(DataVanz->date() <= os::today(), DataVanz, "Data vanzarii este incorecta!");
    Pag2 sold = building_;
    sold.DATAVANZ = DataVanz->date();
    // The exit is dated today, not on the day of sale: a sale of 3 March entered on 10 March gets
    // DATAVANZ 3 March and DATAOUT 10 March.
    sold.DATAOUT = os::today();
    sold.OBSOUT = CurataSpatii(ObsOut->text());
    building_ = changeBuilding(db(), building_, sold);
    return true;
}

} // namespace zumiro
