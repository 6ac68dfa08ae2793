/*
 * Builds the administration window from a list of sections and the pages it turns, and runs it as
 * a dialog. The page builders register their fields in one shared SettingControls, which is filled
 * from the session's settings at each opening and read back into a copy of them on saving. Saving
 * passes through check, which asks about the building rates, then tests the limits, then stores.
 * The users, folders and zones panels are reloaded at each opening too. Choosing another data
 * folder closes the dialog with an outcome that tells the caller to end the program.
 */
#include "core/ui/admin/admin_window.h"

#include "core/store/settings_store.h"
#include "core/ui/admin/folders_panel.h"
#include "core/ui/admin/legal_intervals.h"
#include "core/ui/admin/rate_pages.h"
#include "core/ui/admin/rate_table.h"
#include "core/ui/admin/users_panel.h"
#include "core/ui/admin/zones_panel.h"
#include "core/ui/rights.h"

#include <QListWidget>
#include <QTabBar>

namespace zumiro {
namespace {

/// The place in the list of the heading over the rates, which has no page.
constexpr int headingRow = 2;
/// The width of the column that the settings are stored in.
constexpr int longestText = 40;

QLayout* inflationHistory(SettingControls& controls)
{
    std::vector<ui::Item> years;
    // Counts down, so the row reads from Inf7 at the left to Inf0 at the right.
    for (int k = 7; k >= 0; --k) {
        const QString name = "Inf" + QString::number(k);
        years.insert(years.end(),
                     {ui::styled(ui::label({}, settingKey(name).caption + ':'), {.text = ui::colour::muted}),
                      controls.make(name), ui::stretch});
    }
    QBoxLayout* line = ui::row(years);
    line->setSpacing(4);
    return ui::above("Istoric Rata inflatie luata in calcul (%):", line);
}

} // namespace

// Members are built in the order of the class, so controls_ exists before the zones panel takes
// it, and the three panels exist before addSections puts them on their pages.
TForm4::TForm4(Desktop& desktop)
    : Dialog(desktop, "Administrator program"),
      ListView1(ui::named(new QListWidget, "ListView1")),
      users_(new UsersPanel(desktop)),
      folders_(new FoldersPanel(session(),
                                [this] {
                                    // Set before the dialog closes, since ArataAdministrare reads
                                    // it as soon as run returns.
                                    outcome_ = Outcome::EndProgram;
                                    reject();
                                })),
      zones_(new ZonesPanel(desktop, controls_))
{
    addSections();
    ListView1->setIconSize({20, 20});
    // Tinted, so that the picture of the chosen section can still be seen.
    QPalette tinted;
    tinted.setColor(QPalette::Highlight, QColor(0xC4, 0xDD, 0xFA));
    tinted.setColor(QPalette::HighlightedText, ui::colour::navy);
    ListView1->setPalette(tinted);
    // Measured from the entries, so it must come after addSections has filled the list.
    ListView1->setFixedWidth(ListView1->sizeHintForColumn(0) + 12);
    // The list at the left does the choosing in place of the tabs.
    PageControl1->tabBar()->hide();
    PageControl1->setFixedSize(700, 570);
    setBody(ui::row({ListView1, PageControl1}));
    addToButtonRow(ui::mainButton("SaveB", "Salveaza si inchide", Icon::Save, [this] { confirm(); }));
    addCancel("Button1");
    askBeforeDroppingTyping();
    followSelection();
}

TForm4::Outcome TForm4::ArataAdministrare()
{
    if (refusedAtThisLevel(session(), Restricted::Administrare))
        return Outcome::CarryOn;
    // Another computer may have saved since, and what it saved must not be written over.
    IncarcaSetari(session());
    controls_.show(settings());
    users_->reload();
    folders_->reload();
    zones_->reload();
    // The window can be shown again, so the outcome of an earlier run must not linger.
    outcome_ = Outcome::CarryOn;
    run();
    // Read again after saving and after cancelling alike. This is skipped when the program is to
    // end, as the newly chosen folder waits for the next start.
    if (outcome_ == Outcome::CarryOn)
        IncarcaSetari(session());
    return outcome_;
}

QWidget* TForm4::generalPage()
{
    // Each call makes and registers a new control, so a name is to be used once in the window.
    const auto field = [&](const QString& name) { return ui::grow(controls_.make(name)); };
    const auto caption = [](const QString& name) { return settingKey(name).caption; };
    QLayout* identity = ui::table({
        {caption("PrimariaLab"), field("PrimariaLab"), caption("LocalitateaLab"), field("LocalitateaLab")},
        {caption("CUILab"), ui::row({controls_.make("CUILab"), ui::stretch}), caption("JudetulLab"),
         field("JudetulLab")},
        {caption("PrimarLab"), field("PrimarLab"), caption("ContabilLab"), field("ContabilLab")},
    });
    QLayout* switches = ui::table({
        {field("PreviewC"), field("Bonificatie50")},
        {field("FormatPDF"), field("BonifPJ")},
        {field("InExcel")},
    });
    return ui::panel("PGen", ui::column({identity, ui::grow(ui::group("Gestiune utilizatori", users_)),
                                         switches, folders_, inflationHistory(controls_)}));
}

// With a page, adds a list entry and a tab; without one, adds a bold heading to the list alone.
// The page must already have its layout, whose margins are set here.
void TForm4::addSection(const QString& caption, Icon icon, QWidget* page)
{
    auto* entry = new QListWidgetItem(ui::icon(icon), caption, ListView1);
    entry->setSizeHint({fontMetrics().horizontalAdvance(caption) + 40, 32});
    if (page) {
        page->layout()->setContentsMargins(12, 10, 12, 10);
        PageControl1->addTab(page, caption);
        return;
    }
    QFont bold = font();
    bold.setBold(true);
    entry->setFont(bold);
    entry->setForeground(ui::colour::navy);
    entry->setBackground(ui::colour::footer);
}

void TForm4::addSections()
{
    addSection("   - general", Icon::Settings, generalPage());
    addSection("   - definirea zonelor", Icon::Table,
               adminPage("PdefZ", "Definirea zonelor", {ui::grow(zones_)}));
    // Two sections stand before this heading, which puts it at row 2. Adding or moving a section
    // above it means changing headingRow as well.
    addSection(" IMPOZITE si TAXE - Valori fixate", Icon::None, nullptr);
    addSection("   - teren extravilan", Icon::Land, extravilanRatesPage(controls_));
    addSection("   - cladiri", Icon::House, buildingRatesPage(controls_));
    addSection("   - teren intravilan", Icon::Land, intravilanRatesPage(controls_));
    addSection("   - mijloace de transport", Icon::Car, registeredVehicleRatesPage(controls_));
    addSection("   - auto inregistrate", Icon::Car, recordedVehicleRatesPage(controls_));
    addSection("   - alte taxe", Icon::Money, otherFeesPage(controls_));
    addSection("   - mijloace transp. peste 12 tone", Icon::Lorry, lorryRatesPage(controls_));
    addSection("   - combinatii auto peste 12 tone", Icon::Lorry, roadTrainRatesPage(controls_));
    addSection("   - mijloace de transport pe apa", Icon::Boat, boatRatesPage(controls_));
}

/// The list turns the pages, and follows when a balloon has turned to the page of its field.
void TForm4::followSelection()
{
    ListView1->setCurrentRow(0);
    ui::on(ListView1, &QListWidget::currentRowChanged, [this] {
        // Below the heading the rows run one ahead of the pages: row 1 turns to page 1, row 3 to
        // page 2. Choosing the heading itself leaves the page as it was.
        if (const int row = ListView1->currentRow(); row != headingRow)
            PageControl1->setCurrentIndex(row < headingRow ? row : row - 1);
    });
    ui::onChange(PageControl1, [this] {
        const int page = PageControl1->currentIndex();
        // The reverse step: page 2 selects row 3. The two handlers do not chase each other,
        // because setting the row or page that is already current gives no signal.
        ListView1->setCurrentRow(page < headingRow ? page : page + 1);
    });
}

// The name must belong to a NumberEdit already placed in this window; another kind of line edit
// throws std::bad_cast.
NumberEdit* TForm4::number(const QString& name) const
{
    return &dynamic_cast<NumberEdit&>(*findChild<QLineEdit*>(name));
}

bool TForm4::buildingRatesAccepted()
{
    // A copy, so that a NU leaves the session's settings as they were.
    Settings typed = settings();
    controls_.readInto(typed);
    if (ratesOutsideLegalInterval(typed).isEmpty())
        return true;
    // Turned to before the questions, so that the rates they speak of are in view behind them.
    PageControl1->setCurrentWidget(findChild<QWidget*>("Pag2"));
    return askAboutLegalIntervals(typed, AfterNo::Stop).isEmpty();
}

void TForm4::requireLimits()
{
    // Saved as whole years and as plain numbers. A text that is no number, which only a damaged
    // settings file can put here, stays as it is, to be named.
    const auto reprint = [](NumberEdit* edit, Fixed value) {
        if (Fixed::parse(edit->text()))
            edit->setValoare(value);
    };
    reprint(number("EvalPJAni"), number("EvalPJAni")->whole());
    for (NumberEdit* percent : {number("RataInfE"), number("MajHCL")})
        reprint(percent, percent->Valoare());

    // The settings of limitedSettings are tested first and the remaining ones after them, without
    // repeats. This order decides which refusal the user meets when several values are wrong.
    QStringList checked = limitedSettings();
    for (const SettingKey& key : settingKeys()) {
        if (!checked.contains(key.name))
            checked << key.name;
    }
    for (const QString& name : checked) {
        // Names whose control is not a NumberEdit, or which have no line edit in the window, are
        // passed over.
        if (auto* edit = dynamic_cast<NumberEdit*>(findChild<QLineEdit*>(name))) {
            const QString refusal = refusedValue(settingKey(name), edit->text());
            ui::require(refusal.isEmpty(), edit, refusal);
        }
    }

    for (const SettingKey& key : settingKeys()) {
        // Only keys that allow more than the column holds need this test. With a limit of 60, for
        // example, a text of 40 characters passes and one of 41 is refused at its field.
        if (auto* edit = key.maxLength > longestText ? findChild<QLineEdit*>(key.name) : nullptr)
            ui::require(edit->text().size() <= longestText, edit,
                        QString("Textul poate avea cel mult %1 de caractere!").arg(longestText));
    }
}

// The window closes on true. A false, or a refusal in requireLimits, keeps it open with nothing
// stored.
bool TForm4::check()
{
    if (!buildingRatesAccepted())
        return false;
    requireLimits();

    Settings edited = settings();
    // Read after requireLimits, so that the numbers it reprinted are the ones stored.
    controls_.readInto(edited);
    // Each was answered DA just now.
    for (const QString& name : ratesOutsideLegalInterval(edited))
        edited.declinedRates.remove(name);
    TContor contor("Salvare Constante", 10);
    contor.step(6);
    SalveazaSetari(session(), edited);
    contor.step(4);
    return true;
}

} // namespace zumiro
