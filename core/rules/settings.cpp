#include "core/rules/settings.h"

#include "core/rules/setting_keys.h"

#include <stdexcept>

namespace zumiro {

Settings::Settings()
{
    for (const SettingKey& key : settingKeys())
        entries_.insert(key.name, entryOf(key.initial));
}

Settings::Entry Settings::entryOf(const QString& text)
{
    const Fraction exact = Fraction::parse(text).value_or(0);
    return {text, exact.toFixed(), exact};
}

const Settings::Entry& Settings::entry(const QString& name) const
{
    const auto found = entries_.constFind(name);
    if (found == entries_.constEnd())
        throw std::logic_error("no such setting: " + name.toStdString());
    return *found;
}

void Settings::set(const QString& name, const QString& text)
{
    entry(name);
    entries_.insert(name, entryOf(text));
}

} // namespace zumiro
