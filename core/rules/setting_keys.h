#pragma once

#include <QStringList>

#include <cstdint>
#include <vector>

namespace zumiro {

enum class SettingKind : std::uint8_t {
    Text,
    UpperCaseText,
    /// One of `choices`, or empty.
    Choice,
    /// An amount, typed in a TNumericEdit.
    Amount,
    /// A rate, typed in a TNumericF.
    Rate,
    /// "DA" or "NU".
    Switch,
    /// Set by law for this edition: shown, never stored.
    Constant,
    /// Empty when none is chosen. It is stored as soon as it is chosen, not with the others.
    Folder,
};

/// The sections of Zumiro.set that hold settings.
enum class SettingSection : std::uint8_t { None, Server, Const, User };

struct SettingKey {
    QString name;
    SettingKind kind = SettingKind::Text;
    /// What a new installation has.
    QString initial;
    /// In a table of rates, the caption of the row.
    QString caption;

    int digits = 0;
    int decimals = 0;
    int maxLength = 0;
    QStringList choices;

    /// Its place in Zumiro.set, if it has one. A value there wins over the one in the table Ini.
    SettingSection section = SettingSection::None;
    QString fileKey;
    /// What a rate becomes when Zumiro.set lacks it.
    QString whenAbsent;

    /// Whatever is typed or picked from a list has a row in the table Ini.
    bool hasIniRow() const { return kind <= SettingKind::Rate; }
};

/// Every setting there is. This one table drives the window, the loading and the saving.
const std::vector<SettingKey>& settingKeys();

/// Why the administration window would not save `text` as the value of a typed number, in the words
/// of its balloon; empty when it would, and for a setting that is no typed number. A building rate
/// outside its legal interval passes: the window asks `legalIntervalQuestion`, and saves it on DA.
QString refusedValue(const SettingKey& key, const QString& text);
/// The numbers that have limits besides what their fields let be typed, in the order in which the
/// window checks them, before all the others.
const QStringList& limitedSettings();

/// That a building tax rate lies outside its legal interval, in the administration window's words;
/// empty for a rate inside it, for a text that is no number and for every other setting.
QString outsideLegalInterval(const QString& name, const QString& text);
/// What the window asks before it saves such a rate. Whatever uses the rates asks the same, since
/// such a rate is used only on DA.
QString legalIntervalQuestion(const QString& name, const QString& text);
inline const QString legalIntervalTitle = QStringLiteral("Cote H.C.L.");
/// The rates that have a legal interval, in the order in which the window asks about them.
const QStringList& legallyBoundedRates();
/// A name that is no setting is a programming error, and throws.
const SettingKey& settingKey(const QString& name);

inline const QStringList zoneNames = {"A", "B", "C", "D"};
inline const QStringList rankNames = {"0", "I", "II", "III", "IV", "V"};
const QStringList& countyNames();

/// The 11 categories of land outside the built-up area: c of the rates "EC<c>Z<A..E>" is index + 1.
const QStringList& extravilanCategories();
/// The 8 categories inside it, besides the yards: r of the rates "IA<r><1..6>" is index + 1.
const QStringList& intravilanCategories();

/// Vehicles over 12 tonnes with the same axles: the rates `first`, `first` + 1... of their family.
struct AxleGroup {
    QString caption;
    int first = 0;
    /// The mass in tonnes above which each rate applies, up to the next one.
    std::vector<int> masses;
};
/// Of the rates "G<n>A" and "G<n>B".
const std::vector<AxleGroup>& lorryGroups();
/// Of the rates "GC<n>A" and "GC<n>B".
const std::vector<AxleGroup>& roadTrainGroups();

} // namespace zumiro
