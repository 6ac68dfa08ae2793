#pragma once

#include <QString>

#include <vector>

namespace zumiro {

struct SettingKey {
    QString name;
    QString initial;
};

/// Every setting there is.
const std::vector<SettingKey>& settingKeys();

} // namespace zumiro
