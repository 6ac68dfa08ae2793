/*
 * Binds the list entries of the main window in two groups, the register lists and the balance
 * lists. A typical handler asks for a range, a period or a group in a dialog, stops if nothing was
 * chosen, and then makes the list from the session. Lists that report progress go through produce,
 * which opens the progress window only after the dialog has been answered.
 */
#include "enforcement/documents/lists/lists.h"

#include "app/wiring/produce.h"
#include "app/wiring/wiring.h"
#include "collections/ui/period_dialogs.h"
#include "core/ui/admin/legal_intervals.h"
#include "enforcement/rules/lists/levy_totals.h"
#include "enforcement/ui/selection_dialogs.h"
#include "register/ui/locality_chooser.h"

namespace zumiro {

namespace {

void wireRegisterLists(Desktop& desktop, TForm3& main)
{
    // The handlers capture this reference and run long after the function has returned; they reach
    // the desktop's own session, not a local copy.
    Session& session = desktop.session();
    main.bind("Fizice1", [&] { ListaPersoane(session, PersonType::Natural); });
    main.bind("Juridice1", [&] { ListaPersoane(session, PersonType::Legal); });
    main.bind("ScutiriVeterani1", [&] { ListareScutiri(session); });
    main.bind("ListaAuto1", [&] { ListareAuto(session); });
    main.bind("Autopeste12tCJ1", [&] { AutoPeste12t(session); });
    main.bind("Listanumarpersoane1", [&] {
        // The chooser is named in the condition because its locality is read after the dialog has
        // been accepted.
        if (auto& chooser = desktop.window<TSelSat>();
            chooser.AlegeLocalitate("Lista ROL-uri - numar de persoane"))
            ListaNumarPersoane(session, chooser.locality());
    });
    main.bind("Listaamenzilor1", [&] {
        if (const auto chosen = desktop.window<TSelGrupa>().CereGrupa("Lista Amenzi / Taxe"))
            ListaAmenzi(session, *chosen);
    });
    main.bind("Mijloacedetransport1", [&] {
        static const QString title = "Matricola Auto";
        // Asked before the dialog, so that refused rates cost the user no needless choice of a
        // range.
        if (!ratesAcceptedForDocument(session.settings, title))
            return;
        // Guarded directly and not through produce, since this list takes no Progress to report
        // to.
        if (const auto chosen = desktop.window<TFAlegeROL>().CereIntervalROL(
                "Registrul Matricol", "Inclusiv gospodariile fara patrimoniu", {}))
            ui::guarded(title, [&] { MatricolaAuto(session, *chosen); });
    });
    main.bind("PSIPaza1", [&] {
        const QString title = "Matricola PSI/Paza";
        if (const auto chosen =
                desktop.window<TFAlegeROL>().CereIntervalROL(title, "Inclusiv gospodariile fara datorii", {}))
            produce(title, [&](Progress& progress) { MatricolaPSIPaza(session, *chosen, progress); });
    });
    main.bind("TEMisc", [&] {
        if (const auto period = desktop.window<TFAlegePerioada>().AlegePerioada(false))
            produce("Terenuri Intrari-Iesiri",
                    [&](Progress& progress) { TerenIntrariIesiri(session, *period, progress); });
    });
}

// One function for both sides of the balance. With the word "Ramasite" the dialog is titled "Lista
// cu Ramasite" and its option reads "Excludem ROL-urile fara Ramasite", while the list runs under
// "Lista cu ramasite", in lower case. Of the range dialogs here, this one alone sets addressSort.
void listOpeningBalances(Desktop& desktop, OpeningSide side, const QString& word)
{
    const auto chosen = desktop.window<TFAlegeROL>().CereIntervalROL(
        "Lista cu " + word, "Excludem ROL-urile fara " + word, {.addressSort = true});
    if (chosen)
        produce("Lista cu " + word.toLower(),
                [&](Progress& progress) { ListaRamasite(desktop.session(), side, *chosen, progress); });
}

// The data is loaded before the user is asked, because the levies offered in the dialog are worked
// out of it. The same loaded data then serves the report, so it is read once.
void listAnalyticSituation(Desktop& desktop)
{
    TContor contor("Creez raportul...");
    const ListSources town = loadAnalyticSources(desktop.session());
    const QStringList levies = analyticLevies(town);
    // Hidden before the dialog opens, so that the progress window does not stand in its way; the
    // writing gets a window of its own.
    contor.AscundeContor();
    if (const auto chosen = desktop.window<TSelGrupa>().CereGrupaAnalitica(levies)) {
        const TContor writing("Creez raportul...");
        SituatieAnalitica(desktop.session(), town, *chosen);
    }
}

void wireBalanceLists(Desktop& desktop, TForm3& main)
{
    // Static, because the handlers use it after this function has returned and a lambda reaches a
    // static without capturing it.
    static const QString toCollect = "Lista de incasat";
    Session& session = desktop.session();
    main.bind("ListaRamasite", [&] { listOpeningBalances(desktop, OpeningSide::Arrears, "Ramasite"); });
    main.bind("ListaPlusuri", [&] { listOpeningBalances(desktop, OpeningSide::Overpayments, "Plusuri"); });
    main.bind("ListaRamasiteAdresa1", [&] {
        if (const auto chosen = desktop.window<TFAlegeROL>().CereIntervalROL(
                "Lista cu Ramasite - Adresa", "Excludem ROL-urile fara Ramasite", {}))
            produce("Lista cu ramasite",
                    [&](Progress& progress) { ListaRamasiteAdresa(session, *chosen, progress); });
    });
    main.bind("ListadeincasatDet", [&] {
        // The detailed list and the summary below share this dialog; the second flag is true here
        // and false there.
        if (const auto criteria = desktop.window<TAddListDeInc>().CereCriteriiIncasat(true, true))
            produce(toCollect, [&](Progress& progress) { ListaDeIncasat(session, *criteria, progress); });
    });
    main.bind("rezumat1", [&] {
        if (const auto criteria = desktop.window<TAddListDeInc>().CereCriteriiIncasat(true, false))
            produce(toCollect, [&](Progress& progress) { RezumatIncasari(session, *criteria, progress); });
    });
    // These lists need no choice. The session is bound as first argument, and produce supplies the
    // Progress as the last. Without std::ref, bind_front would try to store a copy of the session.
    main.bind("ListaInc2", [&] { produce(toCollect, std::bind_front(RezumatLa0101, std::ref(session))); });
    main.bind("GradRec", [&] { produce(toCollect, std::bind_front(GradColectare, std::ref(session))); });
    main.bind("Plusuripeconturi1",
              [&] { produce("Lista de plusuri", std::bind_front(PlusuriPeConturi, std::ref(session))); });
    main.bind("SituatieanaliticaconturipeROL1", [&] { listAnalyticSituation(desktop); });
}

} // namespace

void wireLists(Desktop& desktop, TForm3& main)
{
    wireRegisterLists(desktop, main);
    wireBalanceLists(desktop, main);
}

} // namespace zumiro
