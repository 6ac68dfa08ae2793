/*
 * Runs the strip that is the program's main window, and the cycle of logging in and out. The
 * constructor builds both panels, hangs menus under two tiles and starts logged out;
 * RuleazaPrincipal then blocks in running_ until closeEvent or endProgram ends that loop.
 * Meanwhile LogButClick and the exit tile switch between the login panel and the tiles through
 * showLoggedIn. The user in session_.UtilizatorCurent is shared state, from which the title and
 * the visible commands are drawn. Widgets are found by object name, so the names in the tables and
 * in the calls to bind must agree.
 */
#include "core/ui/main/main_window.h"

#include "core/rules/edition.h"
#include "core/rules/taxes.h"
#include "core/rules/texts.h"
#include "core/store/login.h"
#include "core/store/schema.h"
#include "core/ui/main/account_dialog.h"
#include "core/ui/main/document_menus.h"
#include "core/ui/main/history_window.h"
#include "core/ui/main/main_menus.h"
#include "core/ui/main/tile.h"
#include "platform/base/dates.h"
#include "platform/os/clock.h"
#include "platform/os/file.h"

#include <QScreen>

namespace zumiro {

namespace {

// One row for each tile, from left to right. The name is the key for bind, applyRights and the
// function keys; the caption and hint are just for display.
constexpr struct {
    const char* name;
    const char* caption;
    Icon icon;
    const char* hint;
} tiles[] = {
    {"MBut1", "Incasari", Icon::Money, "Incasari taxe si impozite. Vizualizare. Adaugare."},
    {"MButCasa", "Registru de Casa", Icon::CashRegister, "Registrul de casa pe conturi."},
    {"MButGosp", "Gospodarii -Roluri-", Icon::House, "Adaugare numere de ROL."},
    {"MBut2", "Liste si Formulare", Icon::List, "Diverse rapoarte."},
    {"MButAdm", "Administrare", Icon::Settings, "Administrare program."},
    {"UtilBut", "Utilitare", Icon::Tools, "Utilitare program."},
    {"ToolButton1", "Iesire", Icon::Exit, "Inchide programul."},
};

QLabel* whiteLabel(const QString& text)
{
    return ui::styled(ui::label({}, text), {.text = Qt::white});
}

QWidget* makeBanner()
{
    QLabel* title = ui::styled(whiteLabel(programTitle()), {.text = Qt::white, .bold = true, .pixels = 22});
    return ui::panel({}, ui::row({ui::picture(ui::programIcon(), 56), title}));
}

} // namespace

// Members are initialised in the order of their declaration, not of this list. UserName and Parola
// must therefore stay declared before Panel2, whose makeLoginPanel uses them, and the panels exist
// before the body below lays them out.
TForm3::TForm3(Desktop& desktop)
    : desktop_(desktop),
      session_(desktop.session()),
      BazaGoala_(BazaGoala(session_.db)),
      Label1(ui::styled(ui::label("Label1"), {.text = Qt::white, .bold = true, .pixels = 28})),
      banner_(makeBanner())
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* strip = new ui::Band;
    QBoxLayout* content = ui::row({banner_, Panel1, ui::stretch, Panel2, Label1});
    content->setSpacing(28);
    ui::fill(strip, content);
    content->setContentsMargins(8, 6, 20, 6);
    // The window's height is fixed in showEvent, while the tiles are still hidden. Reserving 72 +
    // 12 = 84 pixels, a tile plus the margins of 6 above and below, leaves room for them when
    // Panel1 appears.
    strip->setMinimumHeight(Tile::side + 12);
    QLabel* status =
        ui::styled(ui::label("StatusBar1", "F1 - Incasari"), {.text = ui::colour::muted, .pixels = 12});
    status->setContentsMargins(10, 2, 10, 3);
    ui::fill(this, ui::column({strip, status}));
    layout()->setSpacing(0);

    // Must follow the layout calls above: findChild sees just the descendants of this window, and
    // the panels become such when they are laid out in it.
    bindOwnEntries();
    showLoggedIn(false);
}

QWidget* TForm3::makeButtonPanel()
{
    QBoxLayout* row = ui::row({});
    row->setSpacing(6);
    for (const auto& [name, caption, icon, hint] : tiles) {
        Tile* tile = ui::named(new Tile(caption, icon), name);
        tile->setToolTip(hint);
        // Stays disabled until bind, or menuUnder for the two tiles with menus, enables it, so a
        // tile without work cannot be clicked.
        tile->setEnabled(false);
        row->addWidget(tile);
    }
    return ui::panel("Panel1", row);
}

QWidget* TForm3::makeLoginPanel()
{
    UserName->setText("ADMIN");
    QPushButton* LogBut = ui::button("LogBut", "Start", Icon::Key, [this] { LogButClick(); });
    ui::onEnter(UserName, [this] { Parola->setFocus(Qt::TabFocusReason); });
    // Goes through the button, so that Enter and a mouse click take the same path into
    // LogButClick.
    ui::onEnter(Parola, [LogBut] { LogBut->click(); });
    QWidget* panel = ui::panel(
        "Panel2", ui::table({{whiteLabel("Numele"), UserName}, {whiteLabel("Parola"), Parola, LogBut}}));
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return panel;
}

// The order matters: Modele and Legislatie are created by the two calls that fill the menus, and
// the entries bound below come from there too.
void TForm3::bindOwnEntries()
{
    // These tiles open a menu instead of running a handler, so they are enabled here and do not
    // pass through bind.
    const auto menuUnder = [this](const QString& name) {
        auto* button = findChild<QAbstractButton*>(name);
        button->setEnabled(true);
        return ui::dropDownMenu(button);
    };
    fillListsMenu(ui::named(menuUnder("MBut2"), "PopupMenu2"));
    fillToolsMenu(ui::named(menuUnder("UtilBut"), "PopupMenu1"));
    fillTemplateMenu(findChild<QMenu*>("Modele"), session_.folders);
    fillLegislationMenu(findChild<QMenu*>("Legislatie"), session_.folders);

    // Leaving by this tile logs the user out and brings back the login panel; the window and its
    // event loop go on.
    bind("ToolButton1", [this] { showLoggedIn(false); });
    bind("Contulmeu1", [this] { Contulmeu1Click(); });
    bind("IstModGen", [this] { desktop_.window<TLogView>().ArataIstoric(LogScope::General); });
    bind("IstModLocal", [this] { desktop_.window<TLogView>().ArataIstoric(LogScope::ThisComputer); });

    for (const auto& [key, name] : {std::pair{Qt::Key_F1, "MBut1"}, {Qt::Key_F2, "MBut2"}}) {
        ui::onKey(this, key, [button = findChild<QAbstractButton*>(name)] {
            // The tiles are hidden while nobody is logged in, so the function keys do nothing
            // then.
            if (button->isVisible())
                button->click();
        });
    }
}

// Buttons are tried first, then menu entries; a name that matches neither ends in the exception
// thrown by entry.
void TForm3::bind(const QString& name, ui::Handler work)
{
    auto* button = findChild<QAbstractButton*>(name);
    if (!button) {
        entry(name)->setEnabled(true);
        ui::on(entry(name), &QAction::triggered, std::move(work));
        return;
    }
    button->setEnabled(true);
    ui::onClick(button, [this, button, work = std::move(work)] {
        // The right is tested at each click and not when binding, because the current user changes
        // with every login while the binding stays.
        const bool allowed = button->objectName() != "MButAdm" || session_.UtilizatorCurent.EsteAdmin();
        ui::require(allowed, button, "Nu aveti treaba aici.");
        work();
    });
}

// Throws on an unknown name, so a mismatch with the menu tables shows up with the name in the
// message instead of as a null pointer.
QAction* TForm3::entry(const QString& name) const
{
    auto* found = findChild<QAction*>(name);
    if (!found)
        throw std::logic_error("the main window has no entry " + name.toStdString());
    return found;
}

void TForm3::RuleazaPrincipal()
{
    show();
    // Blocks here until the window has closed. The backup waits until after the loop, and
    // backupAsked_ can be true only if mayClose found a handler in backUpAtClose.
    running_.exec();
    if (backupAsked_)
        ui::guarded(backUpAtClose);
}

// Hides the window instead of closing it, so closeEvent and its questions are bypassed. The flag
// tells LogButClick to stop when this was called from within offerPreviousYear.
void TForm3::endProgram()
{
    ending_ = true;
    hide();
    running_.quit();
}

// Spans the available width of the screen at its top edge; on a screen with 1920 usable pixels the
// window is fixed at 1920. The date is set at each showing.
void TForm3::showEvent(QShowEvent*)
{
    Label1->setText(dateText(os::today()));
    const QRect room = screen()->availableGeometry();
    setFixedSize(room.width(), sizeHint().height());
    move(room.topLeft());
}

void TForm3::closeEvent(QCloseEvent* event)
{
    event->setAccepted(mayClose());
    // Closing the window does not end a QEventLoop by itself; without this call RuleazaPrincipal
    // would not return.
    if (event->isAccepted())
        running_.quit();
}

// Offers a backup where one is possible, otherwise asks a plain yes or no. No backup is offered
// without a handler, in network mode, or when the folder in CaleSalvari is unset or absent.
bool TForm3::mayClose()
{
    const QString backupFolder = session_.settings.text("CaleSalvari");
    if (!backUpAtClose || session_.folders.networkMode() || backupFolder.isEmpty() ||
        !os::exists(backupFolder))
        return askYesNo("Inchidere program", "Doriti sa inchideti programul?");

    const Raspuns answer = Mesaj("Salvare Automata", "Doriti sa facem o copie la datele de azi?",
                                 TipMesaj::Confirmare, ButoaneMesaj::DaNu);
    // Three answers are told apart: Da closes and asks for the backup, Nu closes without one, and
    // Renunt keeps the window open. Each attempt overwrites the flag, so an abandoned one leaves
    // no backup pending.
    backupAsked_ = answer == Raspuns::Da;
    return answer != Raspuns::Renunt;
}

void TForm3::LogButClick()
{
    UserName->setText(CurataSpatii(UserName->text()));
    // Comes before the check of the name and password, so that a first start has a user to check
    // against and the password is announced before the attempt is judged.
    if (const auto password = createUsersFileIfMissing(session_))
        announceFirstStart(*password);
    const auto user = VerificaUtilizator(session_.db, UserName->text(), Parola->text());
    if (!user)
        return;

    // Stored before the handler below runs, since code such as offerNewYear reads the user's
    // rights from the session. showLoggedIn needs it as well, for the title and the rights.
    session_.UtilizatorCurent = *user;
    if (BazaGoala_ && user->EsteAdmin() && offerPreviousYear)
        offerPreviousYear();
    // The handler may have called endProgram; going on would show the tiles and log a start in a
    // program that is ending.
    if (ending_)
        return;
    showLoggedIn(true);
    LogActiune(session_, {}, "Pornire program.");
    warnOfTheDate();
}

/// On a computer whose clock is wrong, or before or after the year, receipts must be dated by hand.
void TForm3::warnOfTheDate()
{
    const QDate today = os::today();
    if (!inFiscalYear(today)) {
        showWarning(QString("Anul fiscal %1").arg(AnFiscal),
                    QString("Data de azi, %1, nu este in anul fiscal %2!\n"
                            "Chitantele se pot opera numai cu date din %2.")
                        .arg(dateText(today))
                        .arg(AnFiscal));
    }
}

/// Whoever deletes the users file of a working town hall must not be handed the password.
void TForm3::announceFirstStart(const QString& password)
{
    const QString told = BazaGoala(session_.db)
                             ? password
                             : QString("cea din cheia %1 a fisierului Local.set").arg(initialPasswordKey);
    showInfo("PRIMA PORNIRE", "Numele este ADMIN si parola este " + told +
                                  ".\nPuteti modifica parola de la Utilitare > Contul meu");
}

// Serves both directions. Logging out also forgets the user and the typed password, and selects
// the name so that typing replaces it.
void TForm3::showLoggedIn(bool loggedIn)
{
    Panel1->setVisible(loggedIn);
    Panel2->setVisible(!loggedIn);
    banner_->setVisible(!loggedIn);
    if (loggedIn) {
        setWindowTitle(programTitleAndVersion() + "  >> " + session_.UtilizatorCurent.NUME);
        applyRights();
        // The login fields are hidden by now, so the window itself takes the focus.
        setFocus();
    } else {
        setWindowTitle(programTitleAndVersion());
        session_.UtilizatorCurent = {};
        Parola->clear();
        UserName->setFocus();
        UserName->selectAll();
    }
}

// Sets visibility both ways at every login, so nothing hidden for one user stays hidden for the
// next. Someone who is neither cashier nor administrator still sees MButAdm, but the check in bind
// meets the click.
void TForm3::applyRights()
{
    const TUtilizator& user = session_.UtilizatorCurent;
    for (const char* name : {"MButAdm", "MButGosp"})
        findChild<QWidget*>(name)->setVisible(!user.EsteCasier());
    entry("SalvareRestaurareBazadedate1")->setVisible(!user.EsteCasier());
    // A hidden entry is disabled too.
    for (const char* name : {"Verificarebaze1", "PreluarePelvoni2020"})
        entry(name)->setVisible(user.EsteAdmin());
}

void TForm3::Contulmeu1Click()
{
    const auto account =
        desktop_.window<TForm5>().EditCont({Parola->text(), session_.UtilizatorCurent.LEGIT});
    if (!account)
        return;
    if (ScrieUtilizator(session_, Parola->text(), account->password, account->LEGIT)) {
        // Parola serves as the old password in the next change, so it must follow what was just
        // written. After a failure it keeps the previous one.
        Parola->setText(account->password);
        showInfo("Schimbare cont", "Modificarile au fost memorate cu succes!");
    } else {
        showError("Schimbare cont", "Modificarile nu pot fi memorate!");
    }
}

} // namespace zumiro
