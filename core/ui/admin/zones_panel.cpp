#include "core/ui/admin/zones_panel.h"

#include "core/rules/texts.h"
#include "core/store/lookups.h"
#include "core/store/zones.h"

namespace zumiro {

ZonesPanel::ZonesPanel(Desktop& desktop, SettingControls& controls)
    : desktop_(desktop),
      ComboBox2(qobject_cast<QComboBox*>(controls.make("ComboBox2"))),
      ComboBox3(qobject_cast<QComboBox*>(controls.make("ComboBox3")))
{
    ui::fill(this, ui::column({
                       ui::row({settingKey("ComboBox2").caption, ComboBox2, settingKey("ComboBox3").caption,
                                ComboBox3, ui::stretch}),
                       ui::grow(SMDBGrid1),
                       ui::row({AddBut, ModBut, DelBut, ui::stretch}),
                   }));
    SMDBGrid1->onActivate([this] { ModButClick(); });
}

void ZonesPanel::reload()
{
    std::vector<DefZone> zones = loadZones(desktop_.session().db);
    std::ranges::sort(zones, {}, &DefZone::LOCALIT);
    SMDBGrid1->setRows(std::move(zones), SMDBGrid1->position());
}

void ZonesPanel::edit(const QString& title, const DefZone& zone)
{
    if (const auto id = desktop_.window<TAddZonaF>().EditZona(title, zone)) {
        reload();
        SMDBGrid1->locate([&](const DefZone& row) { return row.ID == id; });
    }
}

void ZonesPanel::AddButClick()
{
    edit("Adaugare zona", {.ZONA = ComboBox2->currentText(), .RANG = ComboBox3->currentText()});
}

void ZonesPanel::ModButClick()
{
    ui::require(SMDBGrid1->current(), ModBut, "Nu aveti ce modifica!");
    edit("Modificare zona", *SMDBGrid1->current());
}

void ZonesPanel::DelButClick()
{
    ui::require(SMDBGrid1->current(), DelBut, "Nu aveti ce sterge!");
    if (askBeforeHarm("Stergere localitate", "Sunteti sigur ca vreti sa stergeti localitatea?")) {
        deleteZone(desktop_.session().db, SMDBGrid1->current()->ID);
        reload();
    }
}

TAddZonaF::TAddZonaF(Desktop& desktop) : Dialog(desktop, "Constante de calcul")
{
    setBody(ui::form(
        {{"Localitatea", TarlaEdit}, {"Zona", ui::sized(ZonaBox, 70)}, {"Rangul", ui::sized(RangBox, 70)}}));
    addConfirm();
    addCancel();
    askBeforeDroppingTyping();
}

std::optional<Id> TAddZonaF::EditZona(const QString& title, const DefZone& zone)
{
    setHeading(title, Icon::Land);
    id_ = zone.ID;
    if (id_ != 0)
        TarlaEdit->setText(zone.LOCALIT);
    SelecteazaCombo(ZonaBox, zone.ZONA);
    SelecteazaCombo(RangBox, zone.RANG);
    return run() ? std::optional(id_) : std::nullopt;
}

bool TAddZonaF::check()
{
    TarlaEdit->setText(CurataSpatii(TarlaEdit->text()));
    ui::require(!TarlaEdit->text().isEmpty(), TarlaEdit, "Nu ati specificat localitatea!");
    const auto id = saveZone(db(), {id_, TarlaEdit->text(), ZonaBox->currentText(), RangBox->currentText()});
    ui::require(id.has_value(), TarlaEdit, "Localitatea specificat exista deja!");
    id_ = *id;
    return true;
}

} // namespace zumiro
