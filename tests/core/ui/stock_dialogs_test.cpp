/*
 * Opens the three file choosers, the report preview and the print dialog, gathers the words they
 * show and fails on any English one from a list. Scripts are queued in the order in which the
 * windows will open, and Escape closes them, so the choosers return an empty path. The first
 * chooser is also checked for how it shows sizes, times and column widths.
 */
#include "platform/os/file.h"
#include "platform/report/ui/preview_window.h"
#include "platform/report/ui/print_dialog.h"
#include "platform/report/ui/printing.h"
#include "tests/support/office.h"
#include "tests/support/windows.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTest>
#include <QTreeView>

// The file choosers and the print dialog, which the system or Qt would show in their own language.

namespace zumiro::test {
namespace {

/// What a window shows in words: its caption, labels, buttons and their tips, list items and titles.
QStringList shownTexts(const QWidget& window)
{
    QStringList texts = {window.windowTitle()};
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts << button->text() << button->toolTip();
    for (const QGroupBox* group : window.findChildren<QGroupBox*>())
        texts << group->title();
    for (const QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel& model = *view->model();
        // Counts and indexes are taken under the view's root, because a file list shows one folder
        // from inside a larger tree. From the top of the model, the rows read would not be those
        // on screen.
        for (int column = 0; column < model.columnCount(view->rootIndex()); ++column)
            texts << model.headerData(column, Qt::Horizontal).toString();
        for (int row = 0; row < model.rowCount(view->rootIndex()); ++row)
            texts << model.index(row, 0, view->rootIndex()).data().toString();
    }
    for (const QAction* action : window.findChildren<QAction*>())
        texts << action->text();
    // Many labels and buttons have no text; an empty QString equals a null one, so this drops
    // both.
    texts.removeAll({});
    return texts;
}

TEST(StockDialogs, SpeakRomanian)
{
    Office office;
    Clerk clerk;
    // Matches whole words and minds their case: "Open" is caught, "Opening" and "open" are not.
    static const QRegularExpression english(
        "\\b(Print|Printer|Options|Computer|Folder|Look in|File name|Files of type|Cancel|Open|Save|Choose|"
        "Name|Size|Type|Kind|Date Modified|Back|Forward|Parent|Directory|View|Copies|Pages|Properties)\\b");
    // Pending events run first, so that texts set late are read too. Escape then closes the
    // window, without which the call that opened it would not return.
    const auto speaksRomanian = [](QDialog& window) {
        QCoreApplication::processEvents();
        for (const QString& text : shownTexts(window))
            EXPECT_FALSE(text.contains(english)) << text.toStdString();
        press(window, Qt::Key_Escape);
    };
    // With an empty chooser set, the calls below open real QFileDialogs, which the scripts wait
    // for.
    ui::setChooser({});
    os::writeFile(office.scratch("iunie.zmr"), "arhiva");
    // Large enough to need a thousands separator, shown as a dot in 39.526.
    os::writeFile(office.scratch("iulie.zmr"), QByteArray(39'526, 'a'));
    QFile archive(office.scratch("iunie.zmr"));
    // A fixed time makes the date column comparable. setFileTime needs an open file, and ReadWrite
    // does not truncate it, so the size stays at 6 bytes.
    ASSERT_TRUE(archive.open(QIODevice::ReadWrite) &&
                archive.setFileTime(QDateTime({2026, 12, 30}, {13, 28}), QFileDevice::FileModificationTime));
    archive.close();
    clerk.expect<QFileDialog>([&](QDialog& window) {
        // The list is filled by a thread of its own.
        const QAbstractItemView& details = *window.findChild<QAbstractItemView*>("treeView");
        // Gives an empty text until the file has been listed, which is what the wait below goes
        // by. Column 3 holds the time.
        const auto modified = [&] {
            const QModelIndexList found = details.model()->match(
                details.model()->index(0, 0, details.rootIndex()), Qt::DisplayRole, "iunie.zmr");
            return found.isEmpty() ? QString() : found[0].siblingAtColumn(3).data().toString();
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return !modified().isEmpty(); }));
        EXPECT_EQ(modified(), "30.12.2026 13:28");
        // value(0) gives an invalid index when the name is not found, and the chain then ends in
        // an empty text instead of a crash.
        const auto size = [&](const QString& name) {
            return details.model()
                ->match(details.model()->index(0, 0, details.rootIndex()), Qt::DisplayRole, name)
                .value(0)
                .siblingAtColumn(1)
                .data()
                .toString();
        };
        EXPECT_EQ(size("iunie.zmr"), "6 octeti");
        EXPECT_EQ(size("iulie.zmr"), "39.526 octeti");
        // The size, the type and the time take the width of what they show.
        QCoreApplication::processEvents();
        const auto& header = *static_cast<const QTreeView&>(details).header();
        // Column 0, the name, is left out. The others must fit both their contents and their
        // titles.
        for (int column = 1; column < 4; ++column) {
            EXPECT_GE(header.sectionSize(column), details.sizeHintForColumn(column)) << column;
            EXPECT_GE(header.sectionSize(column), header.sectionSizeHint(column)) << column;
        }
        screenshot(window, "QFileDialog-details");
        // Also closes this chooser, so it has to come after the checks and the screenshot.
        speaksRomanian(window);
    });
    // Two more scripts, for the folder and the save chooser; the one above serves the first call.
    for (int chooser = 1; chooser < 3; ++chooser)
        clerk.expect<QFileDialog>(speaksRomanian);
    EXPECT_EQ(ui::chooseFile("Alegeti arhiva", "Arhive (*.zmr)", office.scratch("")), "");
    EXPECT_EQ(ui::chooseFolder("Alegeti directorul", office.scratch("")), "");
    EXPECT_EQ(ui::chooseFileToSave("Unde salvam?", "Arhive (*.zmr)", office.scratch("iulie.zmr")), "");

    report::Report list{.name = "Lista"};
    list.title.text({0, 0, 100, 10}, "Lista de proba");
    clerk.expect<report::PreviewWindow>([](report::PreviewWindow& w) { click(w, "ChoosePrinter"); });
    clerk.expect<report::PrintDialog>(speaksRomanian);
    // Giving up the choice of a printer comes back to the pages.
    clerk.expect<report::PreviewWindow>([](report::PreviewWindow& w) { press(w, Qt::Key_Escape); });
    // Comes last because it shows the preview, the print dialog and the preview again before it
    // returns, and their three scripts must be waiting by then.
    report::preview(list);
}

} // namespace
} // namespace zumiro::test
