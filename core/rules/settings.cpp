/*
 * Holds the current values of the settings and reports those that keep taxes from being
 * calculated. Each value is stored as its text with two numbers worked out from it, and set()
 * takes whatever text it is given for a known name. The judging comes later, when
 * unacceptedSettings() walks the settings table; requireAcceptedSettings() turns its report into
 * an exception, while the two functions on legal intervals just list rates.
 */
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
    // Text that does not parse counts as 0, but is itself kept, so unacceptedSettings can still
    // find and quote it.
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
    // Called for its exception alone: without it, insert would quietly create an unknown name.
    entry(name);
    entries_.insert(name, entryOf(text));
}

namespace {

/// A line that names a setting, its value, where it is kept and what is wrong with it.
QString settingLine(const SettingKey& key, const QString& text, const QString& fault)
{
    const QString place = key.fileKey.isEmpty() ? "tabela Ini" : "Zumiro.set, " + key.fileKey;
    const QString caption = QString(key.caption).replace('\n', ' ');
    // A single arg call fills the five places at once, so a %1 inside a value is not taken for a
    // place.
    return QString("- %1, %2 = \"%3\" (%4): %5").arg(key.name, caption, text, place, fault);
}

} // namespace

QString unacceptedSettings(const Settings& settings)
{
    constexpr int mostShown = 10;
    QStringList lines;
    for (const SettingKey& key : settingKeys()) {
        const QString& text = settings.text(key.name);
        // A declined rate is listed while its text stays the same: declined at 0.25 and then set
        // to 0.3, it drops out.
        if (const QString refusal = refusedValue(key, text); !refusal.isEmpty())
            lines << settingLine(key, text, refusal);
        else if (const auto declined = settings.declinedRates.constFind(key.name);
                 declined != settings.declinedRates.constEnd() && *declined == text)
            lines << settingLine(key, text,
                                 outsideLegalInterval(key.name, text) + " (raspuns NU la pornire)");
    }
    if (lines.isEmpty())
        return {};
    // With 13 faults, ten lines stay and an eleventh says that there are 3 more.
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

QStringList ratesOutsideLegalInterval(const Settings& settings)
{
    QStringList outside;
    for (const QString& name : legallyBoundedRates()) {
        // A rate that the window refuses outright gives an empty text here, and is reported by
        // unacceptedSettings instead.
        if (!outsideLegalInterval(name, settings.text(name)).isEmpty())
            outside << name;
    }
    return outside;
}

QString ratesOutsideLegalIntervalList(const Settings& settings)
{
    QStringList lines;
    for (const QString& name : ratesOutsideLegalInterval(settings))
        lines << settingLine(settingKey(name), settings.text(name),
                             outsideLegalInterval(name, settings.text(name)));
    if (lines.isEmpty())
        return {};
    return "Cote care nu se incadreaza in intervalul legal; fereastra \"Administrator program\" intreaba de "
           "ele, iar impozitele se calculeaza cu ele numai daca raspundeti DA:\n" +
           lines.join('\n');
}

} // namespace zumiro
