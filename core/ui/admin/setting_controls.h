#pragma once

#include "core/rules/setting_keys.h"
#include "core/rules/settings.h"
#include "core/ui/kit.h"

namespace zumiro {

/// Makes the control of each setting as its key describes it, and moves the values in and out.
class SettingControls {
public:
    /// Named like the setting; the layout that it is put in takes it over.
    QWidget* make(const QString& name);
    /// A line of a form: the setting's caption, its control and what follows it.
    ui::Captioned line(const QString& name, const QString& unit = {});

    void show(const Settings& settings);
    /// Overwrites the settings that can be edited with what their controls hold.
    void readInto(Settings& settings) const;

private:
    std::vector<std::pair<const SettingKey*, QWidget*>> controls_;
};

} // namespace zumiro
