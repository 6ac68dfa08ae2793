/*
 * Builds the two menus of the main window from flat tables of lines. Each line carries its depth,
 * and fill turns the sequence into nested menus by keeping a stack of the menus that are open. The
 * object names given here are the link to the main window: TForm3 finds entries by name to give
 * them work, enable them or hide them by the user's rights. The submenus Modele and Legislatie are
 * created empty and receive their content from the main window afterwards.
 */
#include "core/ui/main/main_menus.h"

#include "core/rules/edition.h"
#include "core/ui/kit/controls.h"

namespace zumiro {

namespace {

/// A line without a caption is a separator.
struct MenuLine {
    // Counts the submenus around the line; 0 puts it directly in the menu passed to fill.
    int depth = 0;
    QString caption;
    // Becomes the object name by which TForm3 looks the entry up, so it must be unique in the
    // window, while captions such as "Persoane Fizice" may repeat.
    QString name;
    Icon icon = Icon::None;
    bool opensMenu = false;
};

// Its depth is 0, so it also ends whatever submenu was being filled and lands in the top menu.
const MenuLine separator;

// The icon comes before the name here, the reverse of MenuLine, because most submenus are never
// looked up and need no name.
MenuLine submenu(int depth, const QString& caption, Icon icon = Icon::None, const QString& name = {})
{
    return {depth, caption, name, icon, true};
}

// The stack holds the top menu at index 0 and the submenu open at depth n at index n. A line may
// be at most as deep as the stack allows: one deeper than a submenu line just before it, otherwise
// no deeper than its predecessor.
void fill(QMenu* top, const std::vector<MenuLine>& lines)
{
    std::vector<QMenu*> open = {top};
    for (const MenuLine& line : lines) {
        // Dropping the deeper menus closes them. After submenu(1, "Registru Partizi") the stack
        // has three menus, so a line of depth 2 goes into that submenu; the next line of depth 1
        // cuts the stack to two and goes into "Rapoarte Control". A depth that skipped a level
        // would pad the stack with null menus.
        open.resize(line.depth + 1);
        QMenu* menu = open.back();
        if (line.caption.isEmpty())
            menu->addSeparator();
        else if (line.opensMenu)
            open.push_back(ui::named(menu->addMenu(ui::icon(line.icon), line.caption), line.name));
        else
            ui::addEntry(menu, line.name, line.caption, {}, line.icon)->setEnabled(false);
    }
}

} // namespace

// The order of the lines is the order on the screen, and the indentation merely mirrors the depth
// numbers. When a name changes, the code that binds or looks up that name must change with it, or
// TForm3::entry throws.
void fillListsMenu(QMenu* menu)
{
    // clang-format off
    fill(menu, {
        {0, "Declaratii de impunere", "Declaratiideimpunere1", Icon::Document},
        submenu(0, "Note de plata", Icon::Mail),
            {1, "Adaugare Note de plata", "AddInstiintari"},
            {1, "Listare Borderou note de plata", "ListeazaBorderouinstiintari1"},
        submenu(0, "Somatii - Titluri executorii", Icon::Warning),
            {1, "Evidenta centralizata", "SomCentraliz"},
            {1, "Listare Borderou somatii", "ListareBorderousomatii1"},
            {1, "F.2201 - ANAF", "F2201ANAF1"},
        {0, "Confirmare de primire debite", "ConfirmareDebite"},
        {0, "Situatia executarilor silite", "Situatiaexecutarilorsilite1"},
        submenu(0, "Amenzi / Taxe"),
            {1, "Lista amenzi / taxe", "Listaamenzilor1"},
        separator,
        submenu(0, "Registrul de ROL", Icon::Book),
            {1, "Listare directa", "RegistruRolListare", Icon::Print},
            {1, "Export in Excel", "RegistruRolExcel", Icon::Table},
        submenu(0, "Registrul Matricol", Icon::List),
            {1, "Terenuri", "Terenuri1", Icon::Land},
            {1, "Cladiri", "LocuinteAnexe1", Icon::House},
            {1, "Mijloace de transport", "Mijloacedetransport1", Icon::Car},
            {1, "Cumulat", "Cumulat1"},
            {1, "PSI / Paza", "PSIPaza1"},
        submenu(0, "Lista cu Ramasite / Plusuri"),
            {1, "Lista cu Ramasite", "ListaRamasite"},
            {1, "Lista cu Plusuri", "ListaPlusuri"},
            {1, "Lista Ramasite - Adresa", "ListaRamasiteAdresa1"},
        submenu(0, "Lista de incasat", Icon::Money),
            {1, "Detaliata", "ListadeincasatDet"},
            {1, "Rezumat", "rezumat1"},
            {1, QString("Pe conturi la 01.01.%1").arg(AnFiscal), "ListaInc2"},
            {1, "Gradul de colectare impozite", "GradRec"},
            {1, "Plusuri pe conturi", "Plusuripeconturi1"},
        submenu(0, "Borderouri Debite / Scadere", Icon::Table),
            {1, "Lista Scutiri impozit", "ScutiriVeterani1"},
            {1, "Lista borderouri", "BordDet"},
            {1, "Centralizator", "CentrBord"},
            {1, "Borderouri cumulate", "Listacompleta1"},
        {0, "Centralizator compensari", "CentralizatorNC1"},
        {0, "Lista Auto", "ListaAuto1", Icon::Car},
        submenu(0, "Cladiri care trebuiesc Reevaluate", Icon::House),
            {1, "Persoane Fizice", "CladExpiraPF"},
            {1, "Persoane Juridice", "CladExpiraPJ"},
        submenu(0, "Alte Centralizatoare", Icon::Chart),
            {1, "Terenuri Intrari-Iesiri", "TEMisc"},
            {1, "Auto peste 12t pentru C.J.", "Autopeste12tCJ1"},
            submenu(1, "Lista persoane fizice/juridice"),
                {2, "Fizice", "Fizice1"},
                {2, "Juridice", "Juridice1"},
            {1, "Lista numar persoane", "Listanumarpersoane1"},
            {1, "Situatie analitica conturi pe ROL", "SituatieanaliticaconturipeROL1"},
        submenu(0, "Anexe Curtea de conturi", Icon::Bank),
            {1, "Anexa A8 si A11 - TSV", "Anexa81"},
            {1, "Anexele A1..A10 - XLS", "AnexeleA1A10XLS1"},
        submenu(0, "Rapoarte Control", Icon::Search),
            submenu(1, "Registru Partizi"),
                {2, "Persoane Fizice", "PartiziPF"},
                {2, "Persoane Juridice", "PartiziPJ"},
                {2, "Cumulat", "PartiziCumulat"},
            submenu(1, "Cladiri neevaluate"),
                {2, "Persoane Fizice", "NeevPF"},
                {2, "Persoane Juridice", "NeevPJ"},
        {0, "XML P2000 - ANAF", "XMLPatrimVenANAF1", Icon::Export},
        separator,
        {0, "Chitante anulate", "Listediverse1", Icon::Receipt},
        separator,
        submenu(0, "Legislatie", Icon::Law, "Legislatie"),
    });
    // clang-format on
}

// TForm3 refers to several of these names itself: it binds Contulmeu1, IstModGen and IstModLocal,
// fills Modele, and shows or hides three entries by the user's rights.
void fillToolsMenu(QMenu* menu)
{
    // clang-format off
    fill(menu, {
        {0, "Salvare - Restaurare Baza de date", "SalvareRestaurareBazadedate1", Icon::Archive},
        {0, "Preluare date din Registru Agricol 2025-2029", "PreluarePelvoni2020", Icon::Import},
        {0, "Compara Terenurile cu Registrul Agricol", "ComparaTeren", Icon::Land},
        separator,
        submenu(0, "Modele listare - Editare", Icon::Edit, "Modele"),
        separator,
        {0, "Contul meu", "Contulmeu1", Icon::User},
        separator,
        {0, "Verificare baze", "Verificarebaze1", Icon::Search},
        submenu(0, "Istoric modificari", Icon::History),
            {1, "General", "IstModGen"},
            {1, "De pe acest calculator", "IstModLocal"},
    });
    // clang-format on
}

} // namespace zumiro
