/*
 * Builds the pages for land, buildings and other fees out of setting names put together from a
 * prefix and a suffix. Each name becomes a control registered in the SettingControls passed in, so
 * the window can fill and read these pages without knowing their fields. The land pages lay their
 * rates in a RateTable over a shared footer; the other two use plain forms.
 */
#include "core/ui/admin/rate_pages.h"
#include "core/ui/admin/rate_table.h"

namespace zumiro {
namespace {

/// A setting for each of the suffixes: "ICC" and "ABC" give ICCA, ICCB and ICCC.
QStringList family(const QString& prefix, const QString& suffixes)
{
    QStringList names;
    for (const QChar suffix : suffixes)
        names << prefix + suffix;
    return names;
}

void ExplicatiiB()
{
    showInfo("Explicatii", "Nivelul impozitelor se calculeaza inmultind valoarea din lege\n"
                           "cu coeficientul stabilit de consiliul local si cu\n"
                           "coeficientii de zona si rang.");
}

QLayout* landFooter(SettingControls& controls, const QString& bonus)
{
    // The last two letters keep the button names apart: RedTE gives ExplicatiiTE and RedTI gives
    // ExplicatiiTI.
    return ui::row({ui::grow(ui::form({controls.line(bonus, "%")})),
                    ui::button("Explicatii" + bonus.right(2), "Explicatii", Icon::Info, ExplicatiiB)});
}

} // namespace

QWidget* extravilanRatesPage(SettingControls& controls)
{
    // The table object ends with this function, while its grid lives on in the page.
    RateTable table(controls);
    table.row(family("TEZ", "12345"));
    table.row(family("TER", "12345"));
    table.heading("Nivel impozit pe categorii  - lei / ha");
    // One row for each category, numbered from 1: the first holds EC1ZA to EC1ZE. A category added
    // to the list therefore needs its five settings too.
    for (int c = 1; c <= extravilanCategories().size(); ++c)
        table.row(family(QString("EC%1Z").arg(c), "ABCDE"));
    return adminPage("Pag1", "Impozit pentru terenul extravilan",
                     {table.layout(), landFooter(controls, "RedTE")});
}

QWidget* intravilanRatesPage(SettingControls& controls)
{
    RateTable table(controls);
    table.row(family("TIZ", "123456"));
    table.row(family("TIR", "123456"));
    table.heading("Nivel impozit stabilit - lei / mp");
    table.row(family("ICC", "ABCDEF"));
    table.heading("Alte categorii de folosinta - lei / ha");
    // The row number comes before the column number, so row 2 holds IA21 to IA26.
    for (int r = 1; r <= intravilanCategories().size(); ++r)
        table.row(family("IA" + QString::number(r), "123456"));
    return adminPage("Pag4", "Impozit pe teren intravilan", {table.layout(), landFooter(controls, "RedTI")});
}

QWidget* buildingRatesPage(SettingControls& controls)
{
    // TForm4 looks this page up by the name Pag2 when a building rate needs a question, so the
    // name must stay the same in both places.
    return adminPage(
        "Pag2", "Impozit pe cladiri",
        {
            ui::group("Persoane fizice",
                      ui::column({ui::form({controls.line("CotaCRPF", "%"), controls.line("CotaCNPF", "%")}),
                                  controls.make("RataInfPFR"), controls.make("RataInfPFN")})),
            ui::group("Persoane juridice",
                      ui::column({ui::form({controls.line("CotaCRPJ", "%"), controls.line("CotaCNPJ", "%")}),
                                  controls.make("RataInfPJ")})),
            ui::form({controls.line("EvalPJAni", "ani."), controls.line("MajHCL", "%"),
                      controls.line("RataInfE", "%"), controls.line("RedC", "%")}),
        });
}

QWidget* otherFeesPage(SettingControls& controls)
{
    std::vector<ui::Captioned> lines;
    for (const QString& name : family("Alte", "123456"))
        lines.push_back(controls.line(name));
    return adminPage("Pag7", "Alte taxe", {ui::form(lines)});
}

} // namespace zumiro
