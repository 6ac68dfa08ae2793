#include "core/rules/settings.h"

#include "core/rules/setting_keys.h"
#include "platform/base/error.h"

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

QString unacceptedSettings(const Settings& settings)
{
    constexpr int mostShown = 10;
    QStringList lines;
    for (const SettingKey& key : settingKeys()) {
        const QString& text = settings.text(key.name);
        if (const QString refusal = refusedValue(key, text); !refusal.isEmpty()) {
            const QString place = key.fileKey.isEmpty() ? "tabela Ini" : "Zumiro.set, " + key.fileKey;
            const QString caption = QString(key.caption).replace('\n', ' ');
            lines << QString("- %1, %2 = \"%3\" (%4): %5").arg(key.name, caption, text, place, refusal);
        }
    }
    if (lines.isEmpty())
        return {};
    if (lines.size() > mostShown)
        lines = lines.mid(0, mostShown) << QString("- si inca %1").arg(lines.size() - mostShown);
    return "Setarile au valori pe care fereastra \"Administrator program\" nu le accepta:\n" +
           lines.join('\n') +
           "\nImpozitele nu se calculeaza pana cand administratorul nu le corecteaza acolo.";
}

void requireAcceptedSettings(const Settings& settings)
{
    if (const QString refused = unacceptedSettings(settings); !refused.isEmpty())
        throw Error(refused);
}

} // namespace zumiro
