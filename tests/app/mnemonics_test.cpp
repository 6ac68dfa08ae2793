/*
 * Looks through the windows of the program for two controls that answer to the same Alt letter
 * while they can be on screen together. The letter of a control is read from its caption, pages of
 * one stack are allowed to repeat letters, and each clash becomes one line of text. The single
 * test makes the windows through the desktop, gathers these lines and expects none. Nothing is
 * clicked: the windows are only built and searched.
 */
#include "collections/ui/cash_book/entry_dialog.h"
#include "collections/ui/cash_book/register_window.h"
#include "collections/ui/certificate/certificate_dialog.h"
#include "collections/ui/desk/debit_details_window.h"
#include "collections/ui/desk/payment_desk.h"
#include "collections/ui/document_number_dialog.h"
#include "collections/ui/period_dialogs.h"
#include "collections/ui/receipts/breakdown_dialog.h"
#include "collections/ui/receipts/cancelled_window.h"
#include "collections/ui/receipts/confirmation_dialog.h"
#include "collections/ui/receipts/header_dialog.h"
#include "collections/ui/receipts/history_window.h"
#include "collections/ui/receipts/without_debit_dialog.h"
#include "core/ui/admin/admin_window.h"
#include "core/ui/admin/users_panel.h"
#include "core/ui/admin/zones_panel.h"
#include "core/ui/backup/backup_window.h"
#include "core/ui/backup/remote_copy_window.h"
#include "core/ui/backup/remote_dialogs.h"
#include "core/ui/levy_nomenclator.h"
#include "core/ui/main/account_dialog.h"
#include "core/ui/main/history_window.h"
#include "core/ui/manual_checks_window.h"
#include "core/ui/new_year.h"
#include "enforcement/ui/borderou_chooser.h"
#include "enforcement/ui/procedure/central_register.h"
#include "enforcement/ui/procedure/confirmation_dialogs.h"
#include "enforcement/ui/procedure/confirmations.h"
#include "enforcement/ui/procedure/garnishments.h"
#include "enforcement/ui/procedure/grid_export_dialog.h"
#include "enforcement/ui/procedure/note_issuing.h"
#include "enforcement/ui/procedure/summons_dialogs.h"
#include "enforcement/ui/procedure/taxpayer_register.h"
#include "enforcement/ui/selection_dialogs.h"
#include "register/ui/agriculture/differences_window.h"
#include "register/ui/agriculture/import_dialog.h"
#include "register/ui/buildings/building_dialog.h"
#include "register/ui/buildings/transfer_dialogs.h"
#include "register/ui/debits/debit_dialog.h"
#include "register/ui/declaration_chooser.h"
#include "register/ui/fees/fee_dialog.h"
#include "register/ui/fees/locality_fee_dialog.h"
#include "register/ui/locality_chooser.h"
#include "register/ui/patrimony/declarant_dialog.h"
#include "register/ui/register_window.h"
#include "register/ui/search_window.h"
#include "register/ui/taxpayer_dialog.h"
#include "register/ui/vehicles/vehicle_dialog.h"
#include "register/ui/vehicles/vehicle_register.h"
#include "tests/app/program.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>

namespace zumiro::test {
namespace {

/// The letter after the "&" of a caption, in upper case; none without one.
QChar mnemonicIn(QString caption)
{
    // A doubled && is a literal ampersand and is removed first; the index then refers to the
    // shortened caption. For example, "Print && &Close" becomes "Print  &Close" and gives C. A
    // marker at the very end has no letter after it and gives none.
    const qsizetype marker = caption.remove("&&").indexOf('&');
    return marker < 0 || marker + 1 == caption.size() ? QChar() : caption[marker + 1].toUpper();
}

/// The letter that Alt takes to the control, or none.
QChar mnemonicOf(const QWidget& control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return mnemonicIn(button->text());
    // A label cannot take the focus by its letter; Qt passes it to the buddy, so a label without
    // one has no letter that counts.
    if (const auto* label = qobject_cast<const QLabel*>(&control); label && label->buddy())
        return mnemonicIn(label->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(&control); group && group->isCheckable())
        return mnemonicIn(group->title());
    return {};
}

/// Controls on two pages of one stack are never shown together.
bool onOtherPages(const QWidget& one, const QWidget& other)
{
    // Climbs from one control to the nearest widget that also contains the other. If that is the
    // stack itself, the two sit on different pages. Two controls on the same page meet at the page
    // or deeper, which is not a stack, and the answer is false. The pages of a QTabWidget are
    // covered too, since it keeps them in a QStackedWidget.
    const QWidget* holder = one.parentWidget();
    while (holder && !holder->isAncestorOf(&other))
        holder = holder->parentWidget();
    // The cast also gives null for a null holder, so controls with no common ancestor count as
    // shown together.
    return qobject_cast<const QStackedWidget*>(holder) != nullptr;
}

/// "window: letter: one control, another" for each letter that two controls which can be shown together
/// share, so that Alt and the letter only moves between them. A tab shares with every control.
QStringList sharedMnemonics(const QWidget& window)
{
    // Letters met so far with the widget that holds them. The tab bars go in first, so that each
    // control examined later is compared with them.
    std::vector<std::pair<QChar, const QWidget*>> taken;
    for (const QTabBar* tabs : window.findChildren<QTabBar*>()) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (const QChar letter = mnemonicIn(tabs->tabText(tab)); !letter.isNull())
                taken.emplace_back(letter, tabs);
        }
    }
    QStringList shared;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // findChildren also returns the children of other windows owned by this one. Their letters
        // work only in their own window, so they are skipped.
        const QChar letter = mnemonicOf(*control);
        if (letter.isNull() || control->window() != &window)
            continue;
        // Comparing with earlier holders alone reports a pair once. Three controls with one letter
        // still give three lines: the second against the first, then the third against both.
        for (const auto& [other, holder] : taken) {
            // A tab is visible whichever page is shown, so for a tab bar the test for other pages
            // is skipped.
            if (other == letter && (qobject_cast<const QTabBar*>(holder) || !onOtherPages(*control, *holder)))
                shared << QString("%1: %2: %3, %4")
                              .arg(window.windowTitle(), letter, holder->objectName(), control->objectName());
        }
        // Added after the comparison, so that a control never clashes with itself.
        taken.emplace_back(letter, control);
    }
    return shared;
}

/// Makes each of these windows, as the program would, and looks through it.
template <class... Windows>
QStringList sharedIn(Desktop& desktop)
{
    // The fold over the comma runs from left to right, so the lines come in the order of the
    // template arguments.
    QStringList shared;
    ((shared += sharedMnemonics(desktop.window<Windows>())), ...);
    return shared;
}

struct Mnemonics : testing::Test, Program {};

// A window is examined only if it is named in the list below, so a new one has to be added there
// by hand, along with its header. Alphabetical order makes a gap easier to spot.
TEST_F(Mnemonics, NoTwoControlsShownTogetherShareALetter)
{
    // The main window and every window that the program makes through the desktop.
    const QStringList shared =
        sharedMnemonics(main) +
        sharedIn<ArchiveCommentDialog, GridExportDialog, TANAFF, TAddGosF, TAddImpozit, TAddInsF,
                 TAddInstiintari, TAddListDeInc, TAddNrTitlu, TAddZonaF, TAlegeROLF, TAvansatSearch,
                 TBordSelect, TCFiscDet, TChitantaF, TCladAddF, TCladCumpF, TCladVanzF, TConFRSet, TConfDeb,
                 TConfirmareF, TDetAutoF, TDetaliiAutoF, TDifTRA, TEditPassF, TFAddCODCL, TFAddOper,
                 TFAddTaxaFixa, TFAddUser, TFAlegePerioada, TFAlegeROL, TFChitAnul, TFClasificare,
                 TFDetaliiDebite, TFFaraDebit, TFIstoricChit, TFModiChit, TFModificare, TFRegCasa, TFTaxe,
                 TFVerificari, TGospodarieF, TGospodarii, TImportSelect, TLogView, TNetF, TPopriri, TSelGrupa,
                 TSelPerPF, TSelROL, TSelSat, TSelectPer, TSomAnul, TSomConfirm, TSomTitList, TForm21, TForm4,
                 TForm5, TPelvoni2020Sel>(desktop);
    // Comparing the joined text instead of the number of lines makes a failure print the windows,
    // letters and controls involved.
    EXPECT_EQ(shared.join('\n').toStdString(), "");
}

} // namespace
} // namespace zumiro::test
