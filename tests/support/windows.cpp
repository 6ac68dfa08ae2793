/*
 * Drives Qt windows through the object names of their controls and reads back what they show.
 * Actions on a named control pass through usable(), which activates the window and refuses what is
 * hidden or disabled; the reading functions work without that check. Keys go to whatever has the
 * focus at that moment, so one string can travel through several controls. What cannot be found or
 * used throws, and Clerk reports the exception as a failure of the test.
 */
#include "tests/support/windows.h"

#include <QDir>
#include <QHeaderView>
#include <QTest>

namespace zumiro::test {

namespace {

// A logic_error, so that FailsWith(), which accepts only runtime_error, cannot mistake a wrong
// step in the test for an error of the program.
[[noreturn]] void fail(const QString& reason)
{
    throw std::logic_error(reason.toStdString());
}

void activate(QWidget& window)
{
    if (!window.isVisible())
        fail("the window is not shown");
    // Compares the top-level window, as the caller may pass a widget inside it. Processing events
    // lets the activation take effect before keys are sent.
    if (QApplication::activeWindow() != window.window()) {
        window.activateWindow();
        QApplication::processEvents();
    }
}

template <class Control = QWidget>
Control& usable(QWidget& window, const QString& name)
{
    activate(window);
    if (!isOffered(window, name))
        fail(name + " is hidden or disabled");
    return find<Control>(window, name);
}

// An open popup, such as a menu or a list of suggestions, takes the keys ahead of the focused
// control, as it does for a user.
QWidget* keyTarget(QWidget& window)
{
    activate(window);
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return window.focusWidget() ? window.focusWidget() : &window;
}

/// The entry, the submenus above it and the button that drops them down.
bool isOffered(const QAction& entry)
{
    const auto isOn = [](const auto* item) { return item->isVisible() && item->isEnabled(); };
    const QObject* holder = entry.parent();
    // Climbs through the parents while they are menus. For an entry in a submenu of a button's
    // menu it checks the submenu, then the menu, and leaves the loop with the button as holder.
    for (; const auto* menu = qobject_cast<const QMenu*>(holder); holder = holder->parent()) {
        if (!isOn(menu->menuAction()))
            return false;
    }
    const auto* button = qobject_cast<const QAbstractButton*>(holder);
    return isOn(&entry) && (!button || isOn(button));
}

// Gives the model's column number, hidden columns included. Titles are compared with line breaks
// and repeated spaces reduced to single spaces, so a wrapped title matches its plain form.
int columnOf(const QTableView& grid, const QString& title)
{
    for (int column = 0; column < grid.model()->columnCount(); ++column) {
        if (grid.model()->headerData(column, Qt::Horizontal).toString().simplified() == title.simplified())
            return column;
    }
    fail("no column " + title);
}

QPoint clickCell(QTableView& grid, int row, int column)
{
    const QModelIndex cell = grid.model()->index(row, column);
    if (!cell.isValid())
        fail(QString("%1 has no row %2").arg(grid.objectName()).arg(row));
    // Scrolling must come first: visualRect() is relative to the viewport, and a cell outside it
    // could not be clicked.
    grid.scrollTo(cell);
    const QPoint place = grid.visualRect(cell).center();
    grid.setFocus();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, place);
    return place;
}

} // namespace

// Searches all levels below the window, so a control inside a tab or panel is found by its name
// alone.
QObject& findObject(const QWidget& window, const QString& name)
{
    QObject* found = window.findChild<QObject*>(name);
    if (!found)
        fail("no control named " + name);
    return *found;
}

// Replaces the whole content: Ctrl+A selects it and the first key overwrites it. Empty text
// becomes a backspace, which deletes the selection. A date is typed from its day section onwards
// instead.
void type(QWidget& window, const QString& name, const QString& text)
{
    QWidget& control = usable(window, name);
    control.setFocus(Qt::TabFocusReason);
    if (auto* date = qobject_cast<QDateEdit*>(&control))
        date->setSelectedSection(QDateTimeEdit::DaySection);
    else
        press(window, Qt::Key_A, Qt::ControlModifier);
    typeKeys(window, text.isEmpty() ? "\b" : text);
    // An open suggestion list would otherwise receive the keys meant for the next control.
    if (QWidget* suggestions = QApplication::activePopupWidget())
        suggestions->hide();
}

void typeKeys(QWidget& window, const QString& keys)
{
    // The target is looked up again for each key, so "12\t34" puts 12 into one control and 34 into
    // the next.
    for (const QChar key : keys) {
        if (key == '\n' || key == '\t' || key == '\b')
            press(window, key == '\n' ? Qt::Key_Return : key == '\t' ? Qt::Key_Tab : Qt::Key_Backspace);
        else
            QTest::sendKeyEvent(QTest::Click, keyTarget(window), Qt::Key(key.toUpper().unicode()), key, {});
    }
}

void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(keyTarget(window), key, modifiers);
}

void click(QWidget& window, const QString& name)
{
    QObject& target = usable<QObject>(window, name);
    if (auto* entry = qobject_cast<QAction*>(&target)) {
        // Submenus are popups of their own, so closing repeats until none is left. This comes
        // before trigger(), which may open a dialog and return only when that has ended.
        while (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
        entry->trigger();
        return;
    }
    auto& control = dynamic_cast<QWidget&>(target);
    // The control that loses the focus gets its focus-out event before the click acts.
    if (control.focusPolicy() & Qt::ClickFocus)
        control.setFocus();
    // A check box that its layout has stretched answers only near its box.
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(7, control.height() / 2));
}

void clickInto(QWidget& window, const QString& name, int at)
{
    QWidget& control = usable(window, name);
    // Composite controls, such as an editable combo box or a date field, keep their line edit as a
    // child.
    auto* edit = qobject_cast<QLineEdit*>(&control);
    if (!edit)
        edit = control.findChild<QLineEdit*>();
    if (!edit)
        fail(name + " has no text to click into");
    // The width of the first `at` characters, plus a few pixels for the margin, puts the click
    // next to that position. An `at` beyond the end measures the whole text.
    const int x = edit->fontMetrics().horizontalAdvance(edit->text().left(at)) + 4;
    QTest::mouseClick(edit, Qt::LeftButton, {}, {x, edit->height() / 2});
}

void setChecked(QWidget& window, const QString& name, bool checked)
{
    // Clicks only when the state differs, so the control's handlers run as for a user and a
    // repeated call does nothing.
    if (usable<QAbstractButton>(window, name).isChecked() != checked)
        click(window, name);
}

void choose(QWidget& window, const QString& name, const QString& item)
{
    QWidget& control = usable(window, name);
    const int index = int(itemsOf(window, name).indexOf(item));
    if (index < 0)
        fail(name + " does not offer " + item);
    if (auto* pages = qobject_cast<QTabWidget*>(&control)) {
        pages->setCurrentIndex(index);
        return;
    }
    auto& list = dynamic_cast<QComboBox&>(control);
    list.setFocus();
    list.setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a user's choice, so handlers
    // of that signal need it sent by hand. It is sent even if the item was already current.
    emit list.activated(index);
}

QString textOf(const QWidget& window, const QString& name)
{
    const QObject& control = findObject(window, name);
    // The first property that the control has decides: labels, buttons and line edits have "text",
    // combo boxes "currentText", text editors "plainText" and group boxes "title".
    for (const char* property : {"text", "currentText", "plainText", "title"}) {
        if (const QVariant text = control.property(property); text.isValid())
            return text.toString();
    }
    fail(name + " shows no text");
}

QStringList itemsOf(const QWidget& window, const QString& name)
{
    QStringList items;
    if (const auto* pages = qobject_cast<QTabWidget*>(&findObject(window, name))) {
        for (int i = 0; i < pages->count(); ++i)
            items.append(pages->tabText(i));
        return items;
    }
    const auto& list = find<QComboBox>(window, name);
    for (int i = 0; i < list.count(); ++i)
        items.append(list.itemText(i));
    return items;
}

bool isOffered(const QWidget& window, const QString& name)
{
    if (const auto* entry = qobject_cast<QAction*>(&findObject(window, name)))
        return isOffered(*entry);
    const QWidget& control = find(window, name);
    // Visibility is judged relative to the window, so the answer also holds for a window that is
    // not shown itself.
    return control.isVisibleTo(&window) && control.isEnabled();
}

QString focused(const QWidget& window)
{
    return window.focusWidget() ? window.focusWidget()->objectName() : QString();
}

std::vector<QString> gridRows(const QWidget& window, const QString& name)
{
    const auto& grid = find<QTableView>(window, name);
    std::vector<QString> rows;
    for (int row = 0; row < grid.model()->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid.model()->columnCount(); ++column) {
            // Only what the user can see is compared; gridColumn() reads a hidden column too.
            if (!grid.isColumnHidden(column))
                cells.append(grid.model()->index(row, column).data().toString());
        }
        rows.push_back(cells.join('|'));
    }
    return rows;
}

std::vector<QString> gridColumn(const QWidget& window, const QString& name, const QString& title)
{
    const auto& grid = find<QTableView>(window, name);
    const int column = columnOf(grid, title);
    std::vector<QString> cells;
    for (int row = 0; row < grid.model()->rowCount(); ++row)
        cells.push_back(grid.model()->index(row, column).data().toString());
    return cells;
}

void clickRow(QWidget& window, const QString& name, int row)
{
    clickCell(usable<QTableView>(window, name), row, 0);
}

void doubleClickRow(QWidget& window, const QString& name, int row)
{
    auto& grid = usable<QTableView>(window, name);
    // The argument is evaluated first, so the cell is scrolled into view and clicked once before
    // the double click.
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, clickCell(grid, row, 0));
}

void clickTitle(QWidget& window, const QString& name, const QString& title)
{
    auto& grid = usable<QTableView>(window, name);
    QHeaderView& titles = *grid.horizontalHeader();
    const int column = columnOf(grid, title);
    // The position takes the model's column number and allows for scrolled or moved columns.
    const QPoint place(titles.sectionViewportPosition(column) + titles.sectionSize(column) / 2,
                       titles.height() / 2);
    QTest::mouseClick(titles.viewport(), Qt::LeftButton, {}, place);
}

void typeInCell(QWidget& window, const QString& name, int row, const QString& title, const QString& keys)
{
    auto& grid = usable<QTableView>(window, name);
    clickCell(grid, row, columnOf(grid, title));
    // If the first key opens an editor in the cell, the following ones go to that editor, because
    // it then has the focus.
    typeKeys(window, keys);
}

void screenshot(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("ZUMIRO_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    // With the folder set, this may be called only while a test is running, since the test's name
    // becomes part of the file name.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const QString file = QString("%1.%2.png").arg(name, test.name()).replace('/', '-');
    QDir().mkpath(folder);
    // Layout changes wait in the event queue; without delivering them the picture could show
    // controls at their old places.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    window.grab().save(folder + '/' + file);
}

} // namespace zumiro::test
