/*
 * Makes the control that suits the kind of each setting, and remembers the pair of key and
 * control. show and readInto walk these pairs to carry values from the settings to the window and
 * back, so a setting takes part once make has been called for it.
 */
#include "core/ui/admin/setting_controls.h"

namespace zumiro {
namespace {

constexpr int numberWidth = 76;

QWidget* controlOf(const SettingKey& key)
{
    switch (key.kind) {
    case SettingKind::Text: return ui::textEdit(key.name, key.maxLength);
    case SettingKind::UpperCaseText: return ui::upperEdit(key.name, key.maxLength);
    case SettingKind::Choice: return ui::combo(key.name, key.choices);
    case SettingKind::Switch: return ui::checkBox(key.name, key.caption);
    case SettingKind::Rate:
        return ui::sized(ui::numericF(key.name, key.digits, key.decimals, key.maxLength), numberWidth);
    case SettingKind::Amount: {
        // Writes the greatest amount as nines: 4 digits and 2 decimals give 9999.99, the upper
        // limit of the field.
        const QString mask = QString(key.digits, '9') + '.' + QString(key.decimals, '9');
        return ui::sized(ui::numericEdit(key.name, Fixed::parse(mask).value(), key.maxLength), numberWidth);
    }
    default: {
        QLabel* label = ui::valueLabel(key.name, key.initial);
        label->setAlignment(Qt::AlignCenter);
        return label;
    }
    }
}

} // namespace

QWidget* SettingControls::make(const QString& name)
{
    const SettingKey& key = settingKey(name);
    // The address of the key is kept, so settingKey must give a reference that outlives these
    // controls.
    return controls_.emplace_back(&key, controlOf(key)).second;
}

ui::Captioned SettingControls::line(const QString& name, const QString& unit)
{
    const SettingKey& key = settingKey(name);
    // A text takes the full width and shows no unit; other kinds keep their own width, with the
    // unit beside them.
    if (key.kind == SettingKind::Text)
        return {key.caption, make(name)};
    return {key.caption, ui::row({make(name), unit, ui::stretch})};
}

void SettingControls::show(const Settings& settings)
{
    // A plain label matches none of the three casts and keeps the value it was made with.
    for (const auto& [key, control] : controls_) {
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->setText(settings.text(key->name));
        else if (auto* list = qobject_cast<QComboBox*>(control))
            SelecteazaCombo(list, settings.text(key->name));
        else if (auto* box = qobject_cast<QCheckBox*>(control))
            box->setChecked(settings.isOn(key->name));
    }
}

// Writes only the settings that have an editable control, so the caller passes a full copy for the
// rest to keep their values.
void SettingControls::readInto(Settings& settings) const
{
    for (const auto& [key, control] : controls_) {
        if (const auto* edit = qobject_cast<QLineEdit*>(control))
            settings.set(key->name, edit->text());
        else if (const auto* list = qobject_cast<QComboBox*>(control))
            settings.set(key->name, list->currentText());
        else if (const auto* box = qobject_cast<QCheckBox*>(control))
            settings.turn(key->name, box->isChecked());
    }
}

} // namespace zumiro
