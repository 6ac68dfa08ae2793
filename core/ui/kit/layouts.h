#pragma once

#include <QString>

#include <initializer_list>
#include <vector>

class QBoxLayout;
class QFormLayout;
class QGridLayout;
class QGroupBox;
class QLayout;
class QTabWidget;
class QWidget;

// A window's body is one nested expression of these. Tab and Enter follow the order in which the
// controls are written.

namespace zumiro::ui {

/// What a layout holds: a control, another layout, a text (it becomes a label) or `ui::stretch`.
struct Item {
    constexpr Item() = default;
    Item(QWidget* control) : widget(control) {}
    Item(QLayout* inner) : layout(inner) {}
    Item(const QString& text);
    Item(const char* text) : Item(QString(text)) {}

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int share = 0;
};

/// Takes the room that is left; in `ui::table`, an empty cell.
inline constexpr Item stretch;

/// Gives the item the spare room of its row or column, in proportion to `share`.
Item grow(Item item, int share = 1);

QBoxLayout* row(const std::vector<Item>& items);
QBoxLayout* column(const std::vector<Item>& items);

struct Captioned {
    QString caption;
    Item item;
};

/// Labels at the left, fields at the right. A line with an empty caption has no label.
QFormLayout* form(const std::vector<Captioned>& lines);

/// Items aligned in rows and columns.
QGridLayout* table(const std::vector<std::vector<Item>>& rows);

/// A field with its label above it.
QBoxLayout* above(const QString& caption, Item field);

QGroupBox* group(const QString& title, Item content);
QTabWidget* pages(const QString& name, const std::vector<Captioned>& tabs);

/// Makes one widget of its content, to be hidden or disabled together.
QWidget* panel(const QString& name, Item content);

/// Scrolls its content when the window is too small for it.
QWidget* scrolled(Item content);

/// Lays the content out over the whole of a widget that has no layout yet.
void fill(QWidget* container, Item content, int margin = 0);

/// Shows or hides a control together with the rest of its line of a `ui::form`.
void showField(QWidget* control, bool shown);

} // namespace zumiro::ui
