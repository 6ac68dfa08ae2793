/*
 * Checks how settings are loaded, saved and judged. IncarcaSetari fills the session's settings
 * from defaults, the Ini table and the settings file, with the file winning, and SalveazaSetari
 * writes them back. Loading keeps a rate that cannot be used as it was typed, and
 * unacceptedSettings then names it. A rate outside its legal interval is a separate matter: it
 * raises a question and becomes unaccepted only after the answer NU. The tests of these rules and
 * of inflation need no data folder.
 */
#include "core/rules/inflation.h"
#include "core/rules/setting_keys.h"
#include "core/store/settings_file.h"
#include "core/store/settings_store.h"
#include "tests/support/office.h"

#include <gtest/gtest.h>

namespace zumiro {
namespace {

class SettingsStore : public testing::Test, public test::Office {};

TEST_F(SettingsStore, ANewInstallationHasTheLegalRatesAndTheDefaults)
{
    // Before loading, a rate has its design value 0, so the 0.1 below can only come from
    // IncarcaSetari.
    EXPECT_EQ(settings.text("CotaCRPF"), "0");
    IncarcaSetari(session);
    const std::pair<QString, QString> expected[] = {
        {"EC3ZB", "42"}, {"EC4ZA", "0"},     {"EC8ZE", "16"}, {"TER5", "IV"},      {"TIR3", "III"},
        {"A6E3", "319"}, {"A5E4", "172.8"},  {"A10", "40"},   {"CotaCRPF", "0.1"}, {"CotaCNPJ", "0.4"},
        {"RedC", "10"},  {"EvalPJAni", "5"}, {"G15B", "0"},   {"GC24A", "0"},      {"APA13", "0"},
        {"AUTO17", "0"}, {"PreviewC", "DA"}};
    for (const auto& [name, text] : expected)
        EXPECT_EQ(settings.text(name), text) << name.toStdString();
    EXPECT_EQ(CitesteSet(db, "SERVER", "FARAMAJORARI"), "NU");
    EXPECT_EQ(CitesteSet(db, "SERVER", "ADMINBLOCAT2027"), "NU");
}

TEST_F(SettingsStore, WhatIsSavedComesBackWhateverRowsIniHad)
{
    {
        WriteTransaction tx(db);
        // Saving must also work for a setting that has no row to update.
        tx.remove<Ini>("NUME", QString("ICCA"));
        tx.commit();
    }
    add(Ini{"FRCOMB", "GC1A", "7"}, Ini{"FR12", "g1a", "8"}, Ini{"FORM9", "APA1", "9"},
        Ini{"FORM4", "Necunoscut", "1"});
    IncarcaSetari(session);
    // GC1A and G1A are found, the latter despite its lower-case name, and give 7 and 8. The 9
    // stored for APA1 under FORM9 is not used, so APA1 stays at 0.
    EXPECT_EQ(settings.text("GC1A") + settings.text("G1A") + settings.text("APA1"), "780");

    const std::pair<QString, QString> changes[] = {{"ICCA", "0.123456"}, {"GC1A", "70"},
                                                   {"G1A", "80"},        {"CotaCNPF", "1.25"},
                                                   {"InExcel", "DA"},    {"JudetulLab", "OLT"}};
    Settings edited = settings;
    for (const auto& [name, text] : changes)
        edited.set(name, text);
    SalveazaSetari(session, edited);

    // A second session on the same folders has to read everything from the store, so nothing can
    // be right merely because it was still in memory.
    Session restarted(session.folders);
    IncarcaSetari(restarted);
    for (const auto& [name, text] : changes)
        EXPECT_EQ(restarted.settings.text(name), text);
    EXPECT_EQ(CitesteSet(db, "ADMIN", "INEXCEL"), "DA");
}

TEST_F(SettingsStore, TheSettingsFileWinsAndIsReadLeniently)
{
    add(Ini{"FR12", "CotaCRPF", "0.2"}, Ini{"FR12", "EvalPJAni", "3.7"}, Ini{"FR12", "TEZ1", "X"},
        Ini{"FR12", "TER1", "iv"});
    // COTACRPF stands in the table too, as 0.2, and the file's 0.150 wins. An empty REDC counts as
    // not set and gives the default 10.
    const std::pair<QString, QString> stored[] = {{"COTACRPF", "0.150"},  {"REDC", ""},
                                                  {"RATAINF", "5"},       {"BONIF50", "da"},
                                                  {"FARAMAJORARI", "da"}, {"ADMINBLOCAT2027", "Da"}};
    for (const auto& [key, value] : stored)
        ScrieSet(db, "SERVER", key, value);
    IncarcaSetari(session);

    // Numbers lose their trailing zeros, 3.7 years are cut to 3, and a zone is put in capitals or
    // emptied if it is unknown. A lower-case "da" does not switch on Bonificatie50, though it does
    // set the two flags checked below.
    const std::pair<QString, QString> expected[] = {
        {"CotaCRPF", "0.15"}, {"RedC", "10"},       {"EvalPJAni", "3"},  {"TEZ1", ""},
        {"TER1", "IV"},       {"RataInfPFR", "DA"}, {"RataInfPJ", "NU"}, {"Bonificatie50", "NU"}};
    for (const auto& [name, text] : expected)
        EXPECT_EQ(settings.text(name), text) << name.toStdString();
    EXPECT_TRUE(settings.FaraMajorari);
    EXPECT_TRUE(settings.AnBlocat);
}

TEST_F(SettingsStore, ARateThatTheWindowWouldNotSaveIsNamedAndNotReplaced)
{
    add(Ini{"FR12", "EC1ZA", "abc"});
    // The 0.5 is cut to 0 on loading, so the message further down quotes "0". The two rates are
    // quoted as they were typed.
    for (const auto& [key, value] : {std::pair("COTACRPF", "-5"), {"COTACNPF", "0,2"}, {"EvalPJAni", "0.5"}})
        ScrieSet(db, "SERVER", key, value);
    IncarcaSetari(session);

    EXPECT_EQ(settings.text("CotaCRPF") + ' ' + settings.text("CotaCNPF") + ' ' + settings.text("EC1ZA"),
              "-5 0,2 abc");
    EXPECT_EQ(
        unacceptedSettings(settings),
        "Setarile au valori pe care fereastra \"Administrator program\" nu le accepta:\n"
        "- EC1ZA, Teren arabil = \"abc\" (tabela Ini): Valoarea nu este un numar!\n"
        "- CotaCRPF, Cladiri Rezidentiale (0.08% - 0.2%) = \"-5\" (Zumiro.set, COTACRPF): Valoarea nu poate fi negativa!\n"
        "- CotaCNPF, Cladiri Nerezidentiale (0.2% - 1.3%) = \"0,2\" (Zumiro.set, COTACNPF): Valoarea nu este un numar!\n"
        "- EvalPJAni, Reevaloarea se face la = \"0\" (Zumiro.set, EvalPJAni): Numar ani incorect!\n"
        "Impozitele nu se calculeaza pana cand administratorul nu le corecteaza acolo.");
}

TEST(AcceptedRates, AreThoseThatTheAdministrationWindowSaves)
{
    // An empty refusal means that the value is accepted. CotaCRPF takes four decimals and ICCA
    // six, so 0.12345 fails for the one and 0.123456 passes for the other. PrimariaLab is no
    // number, so "-5" passes.
    const struct {
        const char *name, *text, *refusal;
    } cases[] = {
        {"CotaCRPF", "0.2", ""},
        {"CotaCRPF", "5", ""}, // outside the legal interval, which the window asks about
        {"CotaCRPF", "", ""},
        {"CotaCRPF", "-5", "Valoarea nu poate fi negativa!"},
        {"CotaCRPF", "0,2", "Valoarea nu este un numar!"},
        {"CotaCRPF", "0.12345", "Valoarea are prea multe cifre!"}, // one digit and four decimals
        {"CotaCRPF", "10", "Valoarea are prea multe cifre!"},
        {"ICCA", "0.123456", ""},
        {"EvalPJAni", "0.9", "Numar ani incorect!"},
        {"MajHCL", "100", ""},
        {"MajHCL", "100.5", "Valoarea maxima este 100% !"},
        {"HiRed", "31", "Valoarea maxima este 30% !"},
        {"EC1ZA", "1234567", ""}, // an amount's field counts the characters of its mask, 9999.99
        {"EC1ZA", "12345678", "Valoarea are prea multe cifre!"},
        {"EC1ZA", "1.234", "Valoarea are prea multe cifre!"},
        {"G1A", "12345", "Valoarea are prea multe cifre!"},
        {"PrimariaLab", "-5", ""},
    };
    for (const auto& [name, text, refusal] : cases)
        EXPECT_EQ(refusedValue(settingKey(name), text), refusal) << name << ' ' << text;
    EXPECT_EQ(unacceptedSettings(Settings()), "");
}

/// The window saves such a rate when told DA, so it is no refusal: each use of the rates asks again.
TEST(AcceptedRates, OutsideTheirLegalIntervalAreAskedAbout)
{
    const QString residential =
        "\nCota CotaCRPF nu se incadreaza in intervalul legal 0.08% - 0.2% !\nContinuam asa?";
    // An empty question means that nothing is asked. Both ends of an interval belong to it: 0.08
    // and 0.2 pass, while 0.0799 and 0.2001 are asked about. RedC has no legal interval, so even 0
    // passes.
    const struct {
        const char *name, *text;
        QString question;
    } cases[] = {
        {"CotaCRPF", "9.9", residential}, // 100 times the highest: 13,241 lei instead of 134
        {"CotaCRPF", "0", residential},
        {"CotaCRPF", "0.0001", residential},
        {"CotaCRPF", "", residential}, // saved as 0
        {"CotaCRPF", "0.0799", residential},
        {"CotaCRPF", "0.2001", residential},
        {"CotaCRPF", "0.08", ""},
        {"CotaCRPF", "0.2", ""},
        {"CotaCRPF", "0,2", ""}, // refused, as no number
        {"CotaCRPJ", "0.5",
         "\nCota CotaCRPJ nu se incadreaza in intervalul legal 0.08% - 0.2% !\nContinuam asa?"},
        {"CotaCNPF", "1.3", ""},
        {"CotaCNPJ", "0.1",
         "\nCota CotaCNPJ nu se incadreaza in intervalul legal 0.2% - 1.3% !\nContinuam asa?"},
        {"RedC", "0", ""},
    };
    for (const auto& [name, text, question] : cases) {
        EXPECT_EQ(legalIntervalQuestion(name, text), question) << name << ' ' << text;
        // A rate that raises the question must still be accepted as a value. Only "0,2" is
        // refused, and for that reason it raises no question.
        EXPECT_EQ(refusedValue(settingKey(name), text),
                  text == QString("0,2") ? "Valoarea nu este un numar!" : "")
            << name << ' ' << text;
    }

    // All four rates are set, because a rate left at 0 lies outside its interval and would be
    // listed as well.
    Settings settings; // with the window's design values, 0
    settings.set("CotaCNPF", "0.2");
    settings.set("CotaCRPJ", "0.2");
    settings.set("CotaCNPJ", "2");
    settings.set("CotaCRPF", "9.9");
    EXPECT_THAT(ratesOutsideLegalInterval(settings), testing::ElementsAre("CotaCRPF", "CotaCNPJ"));
    // Being outside the interval does not make a rate unaccepted as long as nobody has answered
    // NU.
    EXPECT_EQ(unacceptedSettings(settings), "");
    // Answered NU at the start, and so kept out of the assessment while it has that value.
    settings.declinedRates.insert("CotaCRPF", "9.9");
    EXPECT_EQ(
        unacceptedSettings(settings),
        "Setarile au valori pe care fereastra \"Administrator program\" nu le accepta:\n"
        "- CotaCRPF, Cladiri Rezidentiale (0.08% - 0.2%) = \"9.9\" (Zumiro.set, COTACRPF): Cota CotaCRPF "
        "nu se incadreaza in intervalul legal 0.08% - 0.2% ! (raspuns NU la pornire)\n"
        "Impozitele nu se calculeaza pana cand administratorul nu le corecteaza acolo.");
    // The answer was recorded together with the value 9.9, so it no longer counts once the rate is
    // something else.
    settings.set("CotaCRPF", "0.15");
    EXPECT_EQ(unacceptedSettings(settings), "");
}

TEST(Inflation, IsCompoundedOverAtMostFiveYears)
{
    // 1.138 * 1.104 * 1.056 = 1.326707712
    EXPECT_EQ(InflatieCumulata(2024).percent, Fraction(326707712) / 10000000);
    EXPECT_EQ(InflatieCumulata(2024).explanation, "13.8% + 10.4% + 5.6% = 32.6707712%");
    // Starting from 2010 adds only 2.6% and 5.1% to the three rates above, which makes the limit
    // of five.
    EXPECT_TRUE(InflatieCumulata(2010).explanation.startsWith("2.6% + 5.1% + 13.8%"));
    // From 2027 on there is nothing to add up: the percentage is 0 and the explanation is empty.
    EXPECT_EQ(InflatieCumulata(2027).percent, 0);
    EXPECT_EQ(InflatieCumulata(2030).explanation, "");
}

} // namespace
} // namespace zumiro
