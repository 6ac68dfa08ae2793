/*
 * Builds the vehicle table from a catalogue of column definitions keyed by name, from which the
 * caller picks a selection and an order. Cells read the AutoDet row directly, except for dates,
 * registration state and tax, which go through small functions. The tax is not part of the row: it
 * is worked out from the vehicle and the rates whenever the cell function is called.
 */
#include "register/ui/vehicles/vehicle_grid.h"

#include "platform/base/dates.h"
#include "register/rules/vehicle_entry.h"
#include "register/rules/vehicle_tax.h"
#include "register/rules/vehicle_types.h"

#include <map>

namespace zumiro {
namespace {

QString registrationText(const AutoDet& vehicle)
{
    // Every value other than the two named ones, unexpected ones included, reads "inreg.".
    switch (vehicle.Inmatric) {
    case neinmatriculat: return "neinmat.";
    case inmatriculat: return "inmat.";
    default: return "inreg.";
    }
}

// Turns a pointer to a day column into a cell function, so that both date columns share one way of
// showing a missing date.
auto dateIn(int AutoDet::*column)
{
    return [column](const AutoDet& vehicle) { return vehicleDateText(vehicle.*column); };
}

} // namespace

QString vehicleDateText(int day)
{
    const QDate date = vehicleDate(day);
    return date.isValid() ? dateText(date) : "-";
}

Grid<AutoDet>* vehicleGrid(const Settings& rates, const QStringList& columns)
{
    // Holds a reference to the rates, not a copy, so later changes to them reach the next
    // calculation.
    const auto tax = [&rates](const AutoDet& vehicle) {
        return CalcImpozitAuto(vehicle, rates).ImpozitDatorat;
    };
    const CellFormat centred{.align = Qt::AlignHCenter};
    const std::map<QString, GridColumn<AutoDet>> known = {
        {"NrDos", {"Nr. Dosar", 60, &AutoDet::NrDos}},
        {"DataInS", {"Data intrarii", 84, dateIn(&AutoDet::DataIn), centred}},
        {"DataOutS", {"Data iesirii", 84, dateIn(&AutoDet::DataOut), centred}},
        {"Scutit", {"Scutit %", 50, &AutoDet::Scutit}},
        {"InmatricS", {"Inmatric.", 66, registrationText}},
        {"TipAuto", {"Tip Auto", 320, &AutoDet::TipAuto}},
        {"Euro", {"Euro", 40, &AutoDet::Euro, centred}},
        {"Capacit", {"Capacit (cmc)", 60, &AutoDet::Capacit}},
        {"Combus", {"Combustibil", 130, &AutoDet::Combus}},
        {"Impozit",
         {"Impozit", 76, tax, {.decimals = 2, .look = {.text = ui::colour::maroon, .bold = true}}}},
        {"Tonaj", {"Tonaj", 50, &AutoDet::Tonaj}},
        {"Marca", {"Marca", 110, &AutoDet::Marca}},
        {"Serie", {"Serie caroserie", 160, &AutoDet::Serie}},
        {"SerieM", {"Serie Motor", 120, &AutoDet::SerieM}},
        {"Valoare", {"Valoare", 84, &AutoDet::Valoare, {.decimals = 2}}},
        {"AnulF", {"Anul fabricatiei", 60, &AutoDet::AnulF, centred}},
        {"NrInmat", {"Nr. inmatric.", 96, &AutoDet::NrInmat}},
    };

    std::vector<GridColumn<AutoDet>> chosen;
    // at() throws std::out_of_range for a name the catalogue lacks, so a misspelt column fails
    // here instead of vanishing. A name given twice yields two columns.
    for (const QString& name : columns)
        chosen.push_back(known.at(name));
    Grid<AutoDet>* grid = ui::grid("DetGrid", std::move(chosen));
    grid->setRowLook([](const AutoDet& vehicle) {
        return isRemoved(vehicle) ? ui::Look{.text = ui::colour::muted} : ui::Look();
    });
    return grid;
}

} // namespace zumiro
