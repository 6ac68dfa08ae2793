#include "core/store/settings_store.h"

#include "core/rules/edition.h"
#include "core/rules/setting_keys.h"
#include "core/store/settings_file.h"
#include "platform/os/registry.h"

#include <QSet>

#include <algorithm>

namespace zumiro {
namespace {

const QString ownForm = QStringLiteral("FORM4");

/// Older folders keep the rates over 12 tonnes under forms of their own.
bool holdsSetting(const Ini& row)
{
    return row.FORMA == ownForm || row.FORMA == u"FR12" || row.FORMA == u"FRCOMB";
}

bool hasIniTable(Transaction& tx)
{
    return tx.exists(dbase::rowLayout<Ini>().table());
}

/// The setting that a row of Ini holds, if any.
const SettingKey* keyOf(const Ini& row)
{
    static const auto byName = [] {
        QHash<QString, const SettingKey*> keys;
        for (const SettingKey& key : settingKeys()) {
            if (key.hasIniRow())
                keys.insert(key.name.toUpper(), &key);
        }
        return keys;
    }();
    return holdsSetting(row) ? byName.value(row.NUME.toUpper()) : nullptr;
}

QString sectionOf(const SettingKey& key, const Session& session)
{
    if (key.section != SettingSection::User)
        return key.section == SettingSection::Server ? serverSection : "CONST";
    return session.UtilizatorCurent.NUME.isEmpty() ? "ADMIN" : session.UtilizatorCurent.NUME;
}

QString fromIniRow(const SettingKey& key, const QString& stored)
{
    if (key.kind == SettingKind::Choice)
        return key.choices.contains(stored.toUpper()) ? stored.toUpper() : QString();
    return key.kind == SettingKind::Amount || key.kind == SettingKind::Rate ? stored.trimmed() : stored;
}

QString fromSettingsFile(const SettingKey& key, const QString& stored, const Settings& settings)
{
    if (key.kind == SettingKind::Switch)
        return stored == u"DA" ? "DA" : "NU";
    if (key.kind == SettingKind::Folder)
        return stored;
    // A value that is no number is kept as it stands, so that it is named, and not replaced by the
    // default in silence.
    if (key.name == u"EvalPJAni") {
        // Whole years, as the window saves them; without a value here, those of the table Ini.
        const QString years = stored.trimmed().isEmpty() ? settings.text(key.name) : stored.trimmed();
        const auto number = Fraction::parse(years);
        return number ? QString::number(number->truncated().whole()) : years;
    }
    const auto number = Fraction::parse(stored);
    if (number)
        return number->toString();
    return stored.trimmed().isEmpty() ? key.whenAbsent : stored.trimmed();
}

void loadIniRows(Transaction& tx, Settings& settings)
{
    std::vector<Ini> rows = tx.all<Ini>();
    std::ranges::stable_sort(rows, {}, &Ini::FORMA);
    for (const Ini& row : rows) {
        if (const SettingKey* key = keyOf(row))
            settings.set(key->name, fromIniRow(*key, row.VALOARE));
    }
}

/// Writes out the keys that are switched by editing the file, so that they can be found there.
void writeMissingKeys(WriteTransaction& tx)
{
    const auto whenMissing = [&](const QString& section, const QString& key, const QString& value) {
        if (CitesteSet(tx, section, key).trimmed().isEmpty())
            ScrieSet(tx, section, key, value);
    };
    whenMissing(serverSection, "FARAMAJORARI", "NU");
    whenMissing(serverSection, closedYearKey(AnFiscal), "NU");
    // Before the indexing had switches, a rate of inflation meant that homes were indexed.
    if (Fixed::parse(CitesteSet(tx, serverSection, "RATAINF")).value_or(0) > 0)
        whenMissing("CONST", "RATAINFPF", "DA");
}

void saveIniRows(WriteTransaction& tx, const Settings& settings)
{
    QSet<const SettingKey*> saved;
    tx.updateAll<Ini>([&](Ini& row) {
        if (const SettingKey* key = keyOf(row)) {
            row.VALOARE = settings.text(key->name);
            saved << key;
        }
    });
    std::vector<Ini> missing;
    for (const SettingKey& key : settingKeys()) {
        if (key.hasIniRow() && !saved.contains(&key))
            missing.push_back({ownForm, key.name, settings.text(key.name)});
    }
    tx.insert(missing);
}

} // namespace

QString closedYearKey(int year)
{
    return "ADMINBLOCAT" + QString::number(year);
}

void IncarcaSetari(Session& session)
{
    WriteTransaction tx(session.db);
    if (!hasIniTable(tx))
        return;
    writeMissingKeys(tx);
    Settings settings = storedSettings(tx, session);
    tx.commit();

    settings.set("CaleSalvari", os::CitesteReg(IdEditie, "CALESALVARI"));
    settings.declinedRates = session.settings.declinedRates;
    session.settings = std::move(settings);
}

Settings storedSettings(Transaction& tx, const Session& session)
{
    Settings settings;
    if (!hasIniTable(tx))
        return settings;
    loadIniRows(tx, settings);
    for (const SettingKey& key : settingKeys()) {
        if (key.section != SettingSection::None)
            settings.set(key.name, fromSettingsFile(key, CitesteSet(tx, sectionOf(key, session), key.fileKey),
                                                    settings));
    }
    const auto saysYes = [&](const QString& key) {
        return CitesteSet(tx, serverSection, key).trimmed().toUpper() == u"DA";
    };
    settings.FaraMajorari = saysYes("FARAMAJORARI");
    settings.AnBlocat = saysYes(closedYearKey(AnFiscal));
    return settings;
}

void SalveazaSetari(Session& session, const Settings& settings)
{
    WriteTransaction tx(session.db);
    if (hasIniTable(tx))
        saveIniRows(tx, settings);
    else
        CreeazaIni(tx, settings);
    for (const SettingKey& key : settingKeys()) {
        if (key.section == SettingSection::None || key.kind == SettingKind::Folder)
            continue;
        const bool isSwitch = key.kind == SettingKind::Switch;
        ScrieSet(tx, sectionOf(key, session), key.fileKey,
                 isSwitch ? settings.text(key.name) : settings.exact(key.name).toString());
    }
    tx.commit();
    session.settings = settings;
}

void CreeazaIni(WriteTransaction& tx, const Settings& settings)
{
    tx.createTable<Ini>();
    saveIniRows(tx, settings);
    // A missing switch reads as off, but a new installation shows its receipts before printing them.
    if (const SettingKey& preview = settingKey("PreviewC");
        CitesteSet(tx, serverSection, preview.fileKey).isEmpty())
        ScrieSet(tx, serverSection, preview.fileKey, settings.text(preview.name));
}

} // namespace zumiro
