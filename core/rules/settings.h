#pragma once

#include "core/rules/units.h"

#include <QHash>
#include <QString>

namespace zumiro {

/// The rates, the switches and the town hall's identity, by the names of their controls in the
/// administration window: "CotaCRPF", "EC3ZB", "PrimariaLab", "BonifPJ".
/// A name that is no setting is a programming error, and throws.
class Settings {
public:
    /// The values of a new installation.
    Settings();

    const QString& text(const QString& name) const { return entry(name).text; }
    /// 0 when the text is not a number.
    Fixed number(const QString& name) const { return entry(name).number; }
    /// Without the limit of four decimals, which the rates per square metre pass.
    const Fraction& exact(const QString& name) const { return entry(name).exact; }
    bool isOn(const QString& name) const { return text(name) == u"DA"; }

    void set(const QString& name, const QString& text);
    void turn(const QString& name, bool on) { set(name, on ? "DA" : "NU"); }

    /// The year was closed when the next was started from it, and takes no more changes.
    bool AnBlocat = false;
    /// Whether the windows show a taxpayer's "Fara majorari" indicator.
    bool FaraMajorari = false;
    /// The rates outside their legal interval that were answered NU at the start, each with the
    /// text it had then. Nothing is assessed on them in this run while they keep that text.
    QHash<QString, QString> declinedRates;

private:
    struct Entry {
        QString text;
        Fixed number;
        Fraction exact;
    };

    static Entry entryOf(const QString& text);
    const Entry& entry(const QString& name) const;

    QHash<QString, Entry> entries_;
};

/// What the administrator is told of the typed numbers that the administration window would not
/// save, and of the rates declined at the start: each with its value, where it is kept and why. Empty
/// when there is none. Nothing else is put in their place, so the assessment refuses to run until
/// they are corrected.
QString unacceptedSettings(const Settings& settings);
inline const QString unacceptedSettingsTitle = QStringLiteral("Setari incorecte");

/// Throws Error with the message above, when there is one.
void requireAcceptedSettings(const Settings& settings);

/// The building tax rates outside their legal interval, in the order of the window's questions.
QStringList ratesOutsideLegalInterval(const Settings& settings);
/// Those rates as the take-over's report lists them: each with its value and where it is kept.
/// Empty when there is none.
QString ratesOutsideLegalIntervalList(const Settings& settings);

} // namespace zumiro
