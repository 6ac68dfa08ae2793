/*
 * Fills a new Settings object with the town hall's details, tax rates and land values, then saves
 * it through the session in one call. Plain values come from a table; those for land are worked
 * out by column.
 */
#include "bench/town/town.h"
#include "core/rules/setting_keys.h"
#include "core/store/settings_store.h"
#include "register/rules/land_tax.h"

namespace zumiro::sample {

void setRates(Session& session)
{
    const std::pair<const char*, const char*> values[] = {
        {"PrimariaLab", "COMUNA VALEA MARE"},
        {"LocalitateaLab", "VALEA MARE"},
        {"CUILab", "4280450"},
        {"PrimarLab", "Ion Munteanu"},
        {"ContabilLab", "Maria Oprea"},
        {"CotaCRPF", "0.1"},
        {"CotaCNPF", "0.4"},
        {"CotaCRPJ", "0.2"},
        {"CotaCNPJ", "1.3"},
        {"RedC", "10"},
        {"AUTO14", "12"},
        {"AUTO15", "47"},
        {"Alte2", "12"},
        {"Alte3", "96"},
        {"Alte4", "15"},
        {"Alte5", "30"},
        {"Alte6", "60"},
    };
    Settings settings;
    for (const auto& [name, value] : values)
        settings.set(name, value);
    settings.set("JudetulLab", countyNames().at(2));

    // Land is the cheaper the further its classification is from the centre.
    const int leiPerHectare[] = {42, 32, 32, 69, 80, 0, 42, 22};
    for (int column = 0; column < 6; ++column) {
        // Each column is worth a tenth of the first less than the one before, from 1 down to 0.5.
        // A category at 42 lei runs 42, 37.8, 33.6 and so on to 21, and the yard rate falls from
        // 0.12 to 0.06.
        const Fixed share = 1 - 0.1_fx * column;
        settings.set(yardKey(column), (0.12_fx * share).toString());
        // The position in leiPerHectare is the category number in the key, so the order of that
        // array matters.
        for (int category = 0; category < std::ssize(leiPerHectare); ++category)
            settings.set(intravilanKey(category, column), (leiPerHectare[category] * share).toString());
    }
    SalveazaSetari(session, settings);
}

} // namespace zumiro::sample
