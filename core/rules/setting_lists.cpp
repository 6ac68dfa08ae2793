/*
 * Supplies the fixed lists from which the settings table takes choices, captions and numbering.
 * Each function keeps its list in a local static, built at the first call, so KeyTable can use it
 * whatever the order of start-up. In the land and axle lists position fixes the names of settings,
 * so an entry put in the middle would shift those after it.
 */
#include "core/rules/setting_keys.h"

namespace zumiro {

const QStringList& countyNames()
{
    static const QStringList names = {
        "ALBA",     "ARAD",      "ARGES",     "BACAU",     "BIHOR",    "BISTRITA-NASAUD",
        "BOTOSANI", "BRASOV",    "BRAILA",    "BUZAU",     "CALARASI", "CARAS-SEVERIN",
        "CLUJ",     "CONSTANTA", "COVASNA",   "DAMBOVITA", "DOLJ",     "GALATI",
        "GIURGIU",  "GORJ",      "HARGHITA",  "HUNEDOARA", "IALOMITA", "IASI",
        "ILFOV",    "MARAMURES", "MEHEDINTI", "MURES",     "NEAMT",    "OLT",
        "PRAHOVA",  "SALAJ",     "SATU MARE", "SIBIU",     "SUCEAVA",  "TELEORMAN",
        "TIMIS",    "TULCEA",    "VASLUI",    "VALCEA",    "VRANCEA",  "MUNICIPIUL BUCURESTI"};
    return names;
}

const QStringList& extravilanCategories()
{
    // Index 2, Vie pe rod, captions EC3ZA to EC3ZE and pairs with the third row of amounts in
    // KeyTable, so the two have to be reordered together.
    static const QStringList names = {"Teren arabil",
                                      "Pasuni - fanete",
                                      "Vie pe rod",
                                      "Vie pana la intrarea pe rod",
                                      "Livada pe rod",
                                      "Livada pana la intrarea pe rod",
                                      "Fond forestier sau alt teren cu vegetatie forestiera",
                                      "Teren de constructii",
                                      "Teren neproductiv",
                                      "Teren cu apa, fara amenajari piscicole",
                                      "Teren cu amenajari piscicole"};
    return names;
}

const QStringList& intravilanCategories()
{
    static const QStringList names = {"Teren arabil", "Pasune",      "Faneata", "Vie",
                                      "Livada",       "Neproductiv", "Padure",  "Teren cu ape"};
    return names;
}

const std::vector<AxleGroup>& lorryGroups()
{
    // Each first continues the previous group: 1 + 4 = 5, then 5 + 6 = 11, ending at G15. An
    // overlap would give two settings one name.
    static const std::vector<AxleGroup> groups = {
        {"Vehicule cu doua axe", 1, {12, 13, 14, 15}},
        {"Vehicule cu trei axe", 5, {15, 17, 19, 21, 23, 25}},
        {"Vehicule cu patru axe", 11, {23, 25, 27, 29, 31}},
    };
    return groups;
}

const std::vector<AxleGroup>& roadTrainGroups()
{
    // Masses have to rise, as each closes the band before it: GC17 is over 36 and up to 38, GC18
    // over 38.
    static const std::vector<AxleGroup> groups = {
        {"Vehicule cu 2+1 axe", 1, {12, 14, 16, 18, 20, 22, 23, 25}},
        {"Vehicule cu 2+2 axe", 9, {23, 25, 26, 28, 29, 31, 33, 36}},
        {"Vehicule cu 2+3 axe", 17, {36, 38}},
        {"Vehicule cu 3+2 axe", 19, {36, 38, 40}},
        {"Vehicule cu 3+3 axe", 22, {36, 38, 40}},
    };
    return groups;
}

} // namespace zumiro
