#include "core/ui/admin/rate_pages.h"
#include "core/ui/admin/rate_table.h"

namespace zumiro {
namespace {

QLayout* axleTable(RateTable table, const QString& prefix, const std::vector<AxleGroup>& groups)
{
    for (const AxleGroup& group : groups) {
        table.heading(group.caption);
        for (int n = group.first; n < group.first + std::ssize(group.masses); ++n)
            table.row({prefix + QString::number(n) + 'A', prefix + QString::number(n) + 'B'});
    }
    return table.layout();
}

} // namespace

QWidget* registeredVehicleRatesPage(SettingControls& controls)
{
    RateTable engines(controls, {"Euro 0-3", "Euro 4", "Euro 5", "Euro 6", "Hibrid\nCO2>50g/Km"});
    engines.heading("Lei / 200 cmc sau fractiune");
    for (int r = 1; r <= 8; ++r) {
        QStringList names;
        for (int e = 3; e <= 7; ++e)
            names << QString("A%1E%2").arg(r).arg(e);
        engines.row(names);
    }
    engines.row({"A9"});
    engines.row({"A10"}, "lei / an");

    RateTable trailers(controls);
    trailers.heading("Remorci, semiremorci, rulote - lei / an");
    trailers.rows("AUTO", 14, 17);
    RateTable council(controls);
    council.heading("Hotararile consiliului local");
    for (const char* name : {"HiRed", "RataInfA1", "MajHCLA1", "RedA1"})
        council.row({name}, "%");
    return adminPage(
        "Pag5", "Impozit pe mijloacele de transport inmatriculate",
        {engines.layout(), ui::row({ui::grow(trailers.layout(), 9), ui::grow(council.layout(), 11)})});
}

QWidget* recordedVehicleRatesPage(SettingControls& controls)
{
    return adminPage("Pag6", "Impozit pe autovehicule inregistrate",
                     {ui::form({
                         controls.line("AI1", "( 2-4 ) lei/200 cmc"),
                         controls.line("AI2", "( 4-6 ) lei/200 cmc"),
                         controls.line("AI3", "( 50-150 ) lei/an"),
                         controls.line("RataInfA2", "%"),
                         controls.line("MajHCLA2", "%"),
                     })});
}

QWidget* lorryRatesPage(SettingControls& controls)
{
    return adminPage(
        "Pag8", "Mijloace de transport peste 12 t",
        {
            ui::note("Impozit - lei/an"),
            axleTable({controls, {"Cu sistem de\nsuspensie pneumatic", "Fara suspensie\npneumatica"}}, "G",
                      lorryGroups()),
            ui::form({controls.line("RataInfA3", "%"), controls.line("CotaHCLA3", "%")}),
        });
}

QWidget* roadTrainRatesPage(SettingControls& controls)
{
    return adminPage(
        "Pag9", "Combinatii autovehicule marfa peste 12 tone",
        {
            ui::note("Impozit - lei"),
            axleTable({controls,
                       {"Axa motoare\ncu suspensie\npneumatica", "Axa motoare\nfara suspensie\npneumatica"}},
                      "GC", roadTrainGroups()),
        });
}

QWidget* boatRatesPage(SettingControls& controls)
{
    RateTable table(controls, {"Impozit - lei"});
    table.rows("APA", 1, 5);
    table.heading("6. Remorchere si impingatoare");
    table.rows("APA", 6, 10);
    table.heading("8. Ceamuri, slepuri si barje fluviale:");
    table.rows("APA", 11, 13);
    return adminPage("Pag10", "Mijloace de transport pe apa", {table.layout()});
}

} // namespace zumiro
