/*
 * Builds one table that describes the settings and judges typed values against it. KeyTable fills
 * a vector in its constructor, group by group, and settingKeys() keeps that single instance for
 * the whole run, with settingKey() to look up a name in it. A typed number goes through
 * refusedValue(), which tries the parse, then the field's mask, then the list of limits, and stops
 * at the first objection. Legal intervals are a second, softer check: outsideLegalInterval()
 * speaks up just for values that refusedValue() lets through, so a value gets a refusal or a
 * question, not both.
 */
#include "core/rules/setting_keys.h"

#include "core/rules/edition.h"
#include "platform/base/fraction.h"

#include <algorithm>
#include <stdexcept>

namespace zumiro {
namespace {

using enum SettingKind;
using enum SettingSection;

/// What can be typed into a number's field.
struct Mask {
    // Has to be Amount or Rate: refusedValue passes other kinds unchecked, and digits are counted
    // differently for the two.
    SettingKind kind;
    int digits;
    int decimals;
    // Counts the point as well: 0.1234 under finePercent is 1 + 1 + 4 = 6 characters.
    int maxLength;
};

constexpr Mask wholeLei{Amount, 4, 0, 4};
constexpr Mask bonusPercent{Amount, 2, 0, 2};
constexpr Mask finePercent{Rate, 1, 4, 6};
constexpr Mask percent{Rate, 3, 2, 6};
constexpr Mask twoDigits{Rate, 2, 0, 2};
constexpr Mask threeDigits{Rate, 3, 0, 3};

constexpr auto bonusCaption = "Reducere la plata integrala in avans";
constexpr auto inflationCaption = "Rata inflatiei luata in calcul";
constexpr auto surchargeCaption = "Cote aditionale cf.HCL-max.100%";

// Names must stay unique across the groups: settingKey returns the first match, while Settings
// would keep the initial value of the last.
class KeyTable {
public:
    KeyTable()
    {
        // The order of these calls is the order of the table, and so the order in which
        // unacceptedSettings lists faults; when more than ten values are wrong, it decides which
        // ten are shown.
        addIdentity();
        addSwitchesAndFolders();
        addInflation();
        addExtravilan();
        addBuildings();
        addIntravilan();
        addEngineRates();
        addOtherVehicles();
        addHeavyVehicles();
        addBoats();
        addOtherFees();
    }

    std::vector<SettingKey> keys;

private:
    // The returned reference is good until the next add, as the vector may move its elements when
    // it grows. Use it at once, as in add(...).maxLength = 50.
    SettingKey& add(SettingKind kind, const QString& name, const QString& caption,
                    const QString& initial = {})
    {
        return keys.emplace_back(
            SettingKey{.name = name, .kind = kind, .initial = initial, .caption = caption});
    }

    // Copies the mask into the key that add has just appended. The initial value is an int, so a
    // fractional start cannot be given here: the building rates start at 0 and carry 0.1 and 0.4
    // as their whenAbsent values.
    void number(Mask mask, const QString& name, const QString& caption, int initial = 0)
    {
        SettingKey& key = add(mask.kind, name, caption, QString::number(initial));
        key.digits = mask.digits;
        key.decimals = mask.decimals;
        key.maxLength = mask.maxLength;
    }

    /// A family of numbers, counted from `first`.
    void numbers(Mask mask, const QString& prefix, int first, const QStringList& captions)
    {
        // The number goes up by one with each caption: prefix AUTO, first 14 and four captions
        // give AUTO14 to AUTO17.
        for (const QString& caption : captions)
            number(mask, prefix + QString::number(first++), caption);
    }

    /// Gives the setting added last its place in Zumiro.set.
    void keptIn(SettingSection section, const QString& fileKey, const QString& whenAbsent = {})
    {
        // Works on the last element, so the call has to come straight after the one that added the
        // setting; another add in between would give this place to the wrong key.
        keys.back().section = section;
        keys.back().fileKey = fileKey;
        keys.back().whenAbsent = whenAbsent;
    }

    void toggle(const QString& name, const QString& caption, SettingSection section, const QString& fileKey,
                bool on = false)
    {
        // Settings::isOn compares with exactly DA, so a switch written in another way would read
        // as off.
        add(Switch, name, caption, on ? "DA" : "NU");
        keptIn(section, fileKey);
    }

    /// The zone and the rank that each column of a land table stands for.
    void classifications(const QString& prefix, const QStringList& zones, const QStringList& ranks)
    {
        // The length of zones sets the number of columns, so ranks needs at least as many entries.
        // Names count from 1: for TE, k = 4 gives TEZ5 with zone D and TER5 with rank IV.
        for (int k = 0; k < zones.size(); ++k) {
            add(Choice, prefix + "Z" + QString::number(k + 1), "Zona", zones[k]).choices = zoneNames;
            add(Choice, prefix + "R" + QString::number(k + 1), "Rangul", ranks[k]).choices = rankNames;
        }
    }

    void addIdentity()
    {
        add(Text, "PrimariaLab", "U.A.T.").maxLength = 50;
        add(Text, "LocalitateaLab", "Localitatea").maxLength = 50;
        add(UpperCaseText, "CUILab", "C.U.I.").maxLength = 12;
        add(Choice, "JudetulLab", "Judetul").choices = countyNames();
        add(Text, "PrimarLab", "Primar").maxLength = 50;
        add(Text, "ContabilLab", "Contabil").maxLength = 50;
        add(Choice, "ComboBox2", "Zona implicita", "A").choices = zoneNames;
        add(Choice, "ComboBox3", "Rangul implicit", "IV").choices = rankNames;
    }

    void addSwitchesAndFolders()
    {
        toggle("PreviewC", "Arata chitanta inainte de listare", Server, "PREVIEWL", true);
        toggle("FormatPDF", "Arata chitanta in format PDF", User, "FORMATPDF");
        toggle("InExcel", "Utilizez Excel 2010-2017", User, "INEXCEL");
        toggle("Bonificatie50", "Acorda bonificatie pentru sume sub 50 ron", Server, "BONIF50");
        toggle("BonifPJ", "Acorda bonificatie la persoane juridice", Server, "REDUCERE_JURIDICE");
        add(Folder, "CaleSalvari", "Cale Salvari :");
        add(Folder, "CaleRA", "Cale Data Reg.Agr. :");
        // Applies to CaleRA alone; CaleSalvari keeps section None and has no key in Zumiro.set.
        keptIn(Server, "CALE_RA");
    }

    /// In percent, from last year backwards.
    void addInflation()
    {
        // Position decides the year: Inf0 is captioned AnFiscal - 1 and holds 5.6, Inf7 is
        // captioned AnFiscal - 8 and holds 1.3. When AnFiscal moves on, a rate has to be put in
        // front, or the old ones appear under the wrong years.
        const QStringList rates = {"5.6", "10.4", "13.8", "5.1", "2.6", "3.8", "4.6", "1.3"};
        for (int k = 0; k < rates.size(); ++k)
            add(Constant, "Inf" + QString::number(k), QString::number(AnFiscal - 1 - k), rates[k]);
    }

    void addExtravilan()
    {
        // Row c holds the columns A to E of category c + 1. The empty rows and the three not
        // written out are filled with zeros, so EC4, EC6 and EC9 to EC11 start at 0.
        const int leiPerHectare[11][5] = {
            {40, 37, 35, 30, 30}, {22, 20, 18, 14, 14}, {44, 42, 40, 34, 34}, {}, {44, 42, 40, 34, 34}, {},
            {13, 11, 9, 6, 6},    {24, 22, 20, 16, 16},
        };
        for (int c = 0; c < 11; ++c) {
            // With c = 2 and k = 1 this adds EC3ZB, which starts at 42.
            for (int k = 0; k < 5; ++k)
                number({Amount, 4, 2, 8}, QString("EC%1Z%2").arg(c + 1).arg(QChar('A' + k)),
                       extravilanCategories()[c], leiPerHectare[c][k]);
        }
        classifications("TE", {"A", "B", "C", "D", "D"}, {"I", "II", "II", "II", "IV"});
        number(bonusPercent, "RedTE", bonusCaption, 10);
    }

    void addBuildings()
    {
        // The loop makes CotaCRPF, CotaCNPF, CotaCRPJ and CotaCNPJ, the four names that
        // legalIntervals() spells out. Renaming them here without doing so there would drop their
        // interval check.
        for (const QString person : {"PF", "PJ"}) {
            number(finePercent, "CotaCR" + person, "Cladiri Rezidentiale (0.08% - 0.2%)");
            keptIn(Server, "COTACR" + person, "0.1");
            number(finePercent, "CotaCN" + person, "Cladiri Nerezidentiale (0.2% - 1.3%)");
            keptIn(Server, "COTACN" + person, "0.4");
        }
        toggle("RataInfPFR", "La cladiri Rezidentiale se indexeaza cu rata inflatiei", Const, "RATAINFPF");
        toggle("RataInfPFN", "La cladiri Nerezidentiale se indexeaza cu rata inflatiei", Const, "RATAINFPFN");
        toggle("RataInfPJ", "Se indexeaza cu rata inflatiei", Const, "RATAINFPJ");
        // The mask has one digit before the point, which keeps the value under 10, and limits()
        // keeps it from going below 1.
        number(finePercent, "EvalPJAni", "Reevaloarea se face la", 5);
        keptIn(Server, "EvalPJAni");
        number(percent, "MajHCL", "La cladiri nerezidentiale se aplica majorare cf.HCL de");
        keptIn(Server, "MAJHCL", "0");
        number(percent, "RataInfE", inflationCaption);
        keptIn(Server, "RATAINF", "0");
        number(twoDigits, "RedC", bonusCaption);
        keptIn(Server, "REDC", "10");
    }

    void addIntravilan()
    {
        // k is the column, written A to F for the yards and 1 to 6 for the rest, and r is the
        // category: r = 3 and k = 1 give IA42, captioned Vie.
        for (int k = 0; k < 6; ++k) {
            // Six decimals are more than the four that Settings::number keeps, so these rates need
            // Settings::exact.
            number({Rate, 3, 6, 10}, QString("ICC") + QChar('A' + k), "Curti cu constructii");
            for (int r = 0; r < 8; ++r)
                number({Rate, 3, 4, 9}, QString("IA%1%2").arg(r + 1).arg(k + 1), intravilanCategories()[r]);
        }
        classifications("TI", {"A", "B", "C", "D", "D", "D"}, {"I", "II", "III", "III", "IV", "IV"});
        number(bonusPercent, "RedTI", bonusCaption, 10);
    }

    /// Lei per 200 cmc or fraction, for Euro 0-3, Euro 4, Euro 5, Euro 6 and hybrids.
    void addEngineRates()
    {
        const QStringList classes[] = {
            {"Vehicule pana in 1600 cmc", "19.5", "18.8", "17.6", "16.5", "16.2"},
            {"Motociclete, tricicluri peste 1600 cmc", "22.1", "21.3", "19.9", "18.7", "18.4"},
            {"Autoturisme 1601-2000 cmc", "29.7", "28.5", "26.7", "25.1", "24.6"},
            {"Autoturisme 2001-2600 cmc", "92.2", "88.6", "82.8", "77.8", "76.3"},
            {"Autoturisme 2601-3000 cmc", "182.9", "172.8", "154.1", "151.2", "149.8"},
            {"Autoturisme peste 3000 cmc", "319", "297.3", "294.4", "290", "275.5"},
            {"Autobuze, autocare, microbuze", "31.2", "30", "28.1", "26.4", "25.9"},
            {"Alte vehicule cu masa totala max. autorizata de pana la 12 t inclusiv", "39", "37.5", "35.1",
             "33", "32.4"},
        };
        for (int r = 0; r < 8; ++r) {
            // The number after E is e itself, and index 0 of a row is its caption, hence e - 2:
            // A3E5 takes classes[2][3], which is 26.7.
            for (int e = 3; e <= 7; ++e)
                add(Constant, QString("A%1E%2").arg(r + 1).arg(e), classes[r][0], classes[r][e - 2]);
        }
        add(Constant, "A9", "Tractoare inmatriculate", "18");
        add(Constant, "A10", "Autovehicul electric", "40");
    }

    void addOtherVehicles()
    {
        numbers({Amount, 3, 2, 6}, "AUTO", 14,
                {"pana la 1 tona inclusiv", "peste 1 tona - pana la 3 tone", "peste 3 tone - pana la 5 tone",
                 "peste 5 tone"});
        // Starts at its own ceiling: limits() lets 30 through and refuses 31.
        number(twoDigits, "HiRed", "Reducere HCL pt.hibride cu emisii CO2<=50g/km (max.30%)", 30);
        number(percent, "RataInfA1", inflationCaption);
        number(threeDigits, "MajHCLA1", surchargeCaption);
        number(bonusPercent, "RedA1", bonusCaption, 10);

        number({Rate, 1, 0, 1}, "AI1", "Capacitate cilindrica <=4.800 cmc", 2);
        number({Rate, 1, 0, 1}, "AI2", "capacitate cilindrica >4.800 cmc", 4);
        number(threeDigits, "AI3", "fara capacitate cilindrica evidentiata", 50);
        number(percent, "RataInfA2", inflationCaption);
        number(threeDigits, "MajHCLA2", surchargeCaption);
    }

    /// Column A is with air suspension, B without.
    void addAxleGroup(const QString& prefix, const AxleGroup& group)
    {
        // Each mass opens a band that the next one closes, and the last band has no upper end. For
        // first = 1 and masses 12, 13, 14, 15, i = 1 gives G2A and G2B, over 13 and up to 14
        // tonnes, while i = 3 says just over 15.
        for (std::size_t i = 0; i < group.masses.size(); ++i) {
            QString caption = QString("%1. Masa peste %2 tone").arg(i + 1).arg(group.masses[i]);
            if (i + 1 < group.masses.size())
                caption += QString(", dar nu mai mult de %1 tone").arg(group.masses[i + 1]);
            for (const QChar column : {'A', 'B'})
                number(wholeLei, prefix + QString::number(group.first + i) + column, caption);
        }
    }

    void addHeavyVehicles()
    {
        // G and GC are numbered apart, so G1A and GC1A are two settings.
        for (const AxleGroup& group : lorryGroups())
            addAxleGroup("G", group);
        for (const AxleGroup& group : roadTrainGroups())
            addAxleGroup("GC", group);
        number(percent, "RataInfA3", inflationCaption);
        number(threeDigits, "CotaHCLA3", surchargeCaption);
    }

    void addBoats()
    {
        // Names follow the position in this list, not the numbers in the captions, which skip 6:
        // the line for up to 500 CP is APA6, and 7. Vapoare is APA10. A caption inserted in the
        // middle would rename those after it.
        numbers(wholeLei, "APA", 1,
                {"1. Luntre, barci fara motor, scutere de apa, folosite\npentru uz si agrement personal",
                 "2. Barci fara motor, folosite in alte scopuri", "3. Barci cu motor",
                 "4. Nave de sport si agrement", "5. Scutere de apa", "a) Pana la 500 CP inclusiv",
                 "b) Peste 500 CP, dar nu peste 2.000 CP", "c) Peste 2.000 CP, dar nu peste 4.000 CP",
                 "d) Peste 4.000 CP", "7. Vapoare - pt.fiecare tdw sau fractiune din acesta",
                 "a) Cu cap.de incarcare pana la 1.500 t inclusiv",
                 "b) Cu cap.de incarcare peste 1.500 t, dar nu peste 3.000 t",
                 "c) Cu capacitate de incarcare de peste 3.000 tone"});
    }

    void addOtherFees()
    {
        numbers({Amount, 3, 2, 9}, "Alte", 1,
                {"Taxa pentru concesionari  ( lei / mp )", "Iluminat  ( lei / u.m.)", "Salubritate (lei/UM)",
                 "Taxa PSI", "Taxa pentru paza", "Taxa pe vehicule lente"});
    }
};

/// What the window checks when it saves, besides what the fields let be typed.
struct Limit {
    QString name;
    // Unset means no bound on that side. Entries of legalIntervals() need both, because
    // outsideLegalInterval reads them without checking.
    std::optional<Fixed> lowest;
    std::optional<Fixed> highest;
    QString refusal;

    bool excludes(const Fraction& number) const
    {
        return (lowest && number < Fraction(*lowest)) || (highest && number > Fraction(*highest));
    }
};

/// The building tax rates that the law bounds, both ends included. The council may still set one
/// outside, at its own risk: the window asks, and saves it on DA.
const std::vector<Limit>& legalIntervals()
{
    // The refusal stays empty, as outsideLegalInterval puts its message together from the name and
    // the two bounds.
    static const std::vector<Limit> all = {
        {"CotaCRPF", 0.08_fx, 0.2_fx, {}},
        {"CotaCNPF", 0.2_fx, 1.3_fx, {}},
        {"CotaCRPJ", 0.08_fx, 0.2_fx, {}},
        {"CotaCNPJ", 0.2_fx, 1.3_fx, {}},
    };
    return all;
}

const std::vector<Limit>& limits()
{
    const QString atMost100 = "Valoarea maxima este 100% !";
    // The order counts: limitedSettings() passes it on to the window as the order of its checks.
    static const std::vector<Limit> all = {
        {"EvalPJAni", 1, {}, "Numar ani incorect!"},
        {"MajHCL", {}, 100, atMost100},
        {"CotaHCLA3", {}, 100, atMost100},
        {"MajHCLA2", {}, 100, atMost100},
        {"MajHCLA1", {}, 100, atMost100},
        {"HiRed", {}, 30, "Valoarea maxima este 30% !"},
    };
    return all;
}

QStringList namesOf(const std::vector<Limit>& limits)
{
    QStringList names;
    for (const Limit& limit : limits)
        names << limit.name;
    return names;
}

/// What the field lets be typed: no minus sign, and so many digits. An amount's field counts the
/// characters of its mask, a rate's field the digits before and after the point.
QString refusedByField(const SettingKey& key, const QString& number)
{
    // The text is the parsed number as Fraction writes it, not what was typed, so the counts below
    // are of that form.
    if (number.startsWith('-'))
        return "Valoarea nu poate fi negativa!";
    const qsizetype point = number.indexOf('.');
    const qsizetype whole = point < 0 ? number.size() : point;
    const qsizetype decimals = point < 0 ? 0 : number.size() - point - 1;
    // With 4 digits and 2 decimals an Amount has room for 4 + 2 + 1 = 7 characters, so 1234567
    // fits as well as 1234.56. A Rate with 3 digits refuses 1000 whatever its decimals.
    const bool fits = key.kind == Amount
                          ? number.size() <= key.digits + (key.decimals > 0 ? key.decimals + 1 : 0)
                          : whole <= key.digits;
    if (!fits || decimals > key.decimals || (key.maxLength > 0 && number.size() > key.maxLength))
        return "Valoarea are prea multe cifre!";
    return {};
}

} // namespace

QString refusedValue(const SettingKey& key, const QString& text)
{
    // Blank text passes before it is parsed, and so does the value of a setting that is no typed
    // number.
    if ((key.kind != Amount && key.kind != Rate) || text.trimmed().isEmpty())
        return {};
    const std::optional<Fraction> number = Fraction::parse(text);
    if (!number)
        return "Valoarea nu este un numar!";
    // The mask is tried before the limit, which decides the wording: MajHCL at 1000 has too many
    // digits, while 150 fits the mask and is then stopped by the limit of 100.
    if (QString refusal = refusedByField(key, number->toString()); !refusal.isEmpty())
        return refusal;
    const auto limit = std::ranges::find(limits(), key.name, &Limit::name);
    if (limit != limits().end() && limit->excludes(*number))
        return limit->refusal;
    return {};
}

QString outsideLegalInterval(const QString& name, const QString& text)
{
    // For a name without an interval this is end(), which the condition below tests first. Nothing
    // is dereferenced then and settingKey is not reached, so even an unknown name gives an empty
    // answer instead of an exception.
    const auto interval = std::ranges::find(legalIntervals(), name, &Limit::name);
    // Judged by what the window would save: an empty field is saved as 0, while a text that is no
    // number is refused.
    const std::optional<Fraction> number = text.trimmed().isEmpty() ? Fraction(0) : Fraction::parse(text);
    // A value that the window refuses is named as such, and is not asked about.
    if (interval == legalIntervals().end() || !number || !interval->excludes(*number) ||
        !refusedValue(settingKey(name), text).isEmpty())
        return {};
    // CotaCRPF at 0.25 gets here, being above 0.2 and within its mask. At 12 it is above 0.2 too,
    // but the mask refuses two whole digits, so the answer is empty.
    return "Cota " + name + " nu se incadreaza in intervalul legal " + interval->lowest->toString() + "% - " +
           interval->highest->toString() + "% !";
}

QString legalIntervalQuestion(const QString& name, const QString& text)
{
    const QString outside = outsideLegalInterval(name, text);
    return outside.isEmpty() ? outside : '\n' + outside + "\nContinuam asa?";
}

const QStringList& legallyBoundedRates()
{
    static const QStringList names = namesOf(legalIntervals());
    return names;
}

const QStringList& limitedSettings()
{
    static const QStringList names = namesOf(limits());
    return names;
}

const std::vector<SettingKey>& settingKeys()
{
    // Built at the first call and then kept unchanged, so references to its keys stay good for the
    // rest of the run.
    static const KeyTable table;
    return table.keys;
}

const SettingKey& settingKey(const QString& name)
{
    // Scans from the start on each call, so code that already walks settingKeys() should use the
    // key in hand.
    const auto found = std::ranges::find(settingKeys(), name, &SettingKey::name);
    if (found == settingKeys().end())
        throw std::logic_error("no such setting: " + name.toStdString());
    return *found;
}

} // namespace zumiro
