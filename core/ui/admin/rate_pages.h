#pragma once

#include "core/ui/admin/setting_controls.h"

// The pages of the administration window that hold nothing but rates.

namespace zumiro {

QWidget* extravilanRatesPage(SettingControls& controls);
QWidget* buildingRatesPage(SettingControls& controls);
QWidget* intravilanRatesPage(SettingControls& controls);
QWidget* otherFeesPage(SettingControls& controls);

QWidget* registeredVehicleRatesPage(SettingControls& controls);
QWidget* recordedVehicleRatesPage(SettingControls& controls);
QWidget* lorryRatesPage(SettingControls& controls);
QWidget* roadTrainRatesPage(SettingControls& controls);
QWidget* boatRatesPage(SettingControls& controls);

} // namespace zumiro
