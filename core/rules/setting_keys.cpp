#include "core/rules/setting_keys.h"

namespace zumiro {

const std::vector<SettingKey>& settingKeys()
{
    static const std::vector<SettingKey> keys = {
        {"PrimariaLab", ""}, {"LocalitateaLab", ""}, {"JudetulLab", ""},
        {"CUILab", ""},      {"PrimarLab", ""},      {"ContabilLab", ""},
    };
    return keys;
}

} // namespace zumiro
