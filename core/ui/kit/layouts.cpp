/*
 * Builds Qt layouts and containers out of nested lists of items, so that a window's body can be
 * written as one expression. row and column share box; above and fill lean on column, and group,
 * pages and panel on fill, which is where a layout is finally given to a widget. Until then the
 * controls may have no parent, so showField works only on a control that already sits in a
 * container.
 */
#include "core/ui/kit/layouts.h"

#include "core/ui/kit/controls.h"
#include "core/ui/kit/look.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QScrollArea>
#include <QTabWidget>

namespace zumiro::ui {

namespace {

constexpr int gap = 8;

// An item with neither widget nor layout becomes a stretch of factor 1, whatever its share says.
QBoxLayout* box(QBoxLayout::Direction direction, const std::vector<Item>& items)
{
    auto* layout = new QBoxLayout(direction);
    layout->setSpacing(gap);
    for (const Item& item : items) {
        if (item.widget)
            layout->addWidget(item.widget, item.share);
        else if (item.layout)
            layout->addLayout(item.layout, item.share);
        else
            layout->addStretch(1);
    }
    return layout;
}

// Descends through nested layouts but not into a widget's own layout, so a control inside a panel
// is not found through the panel. A null item, as an empty place in a form gives, holds nothing.
bool holds(QLayoutItem* item, const QWidget* control)
{
    if (!item || !item->layout())
        return item && item->widget() == control;
    for (int i = 0; i < item->layout()->count(); ++i) {
        if (holds(item->layout()->itemAt(i), control))
            return true;
    }
    return false;
}

} // namespace

Item::Item(const QString& text) : widget(label({}, text)) {}

Item grow(Item item, int share)
{
    item.share = share;
    return item;
}

QBoxLayout* row(const std::vector<Item>& items)
{
    return box(QBoxLayout::LeftToRight, items);
}

QBoxLayout* column(const std::vector<Item>& items)
{
    return box(QBoxLayout::TopToBottom, items);
}

QFormLayout* form(const std::vector<Captioned>& lines)
{
    auto* layout = new QFormLayout;
    layout->setHorizontalSpacing(gap + 2);
    layout->setVerticalSpacing(gap - 2);
    layout->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const auto& [caption, field] : lines) {
        QLabel* text = caption.isEmpty() ? nullptr : label({}, caption);
        if (field.layout)
            layout->addRow(text, field.layout);
        else
            layout->addRow(text, field.widget);
    }
    return layout;
}

QGridLayout* table(const std::vector<std::vector<Item>>& rows)
{
    auto* layout = new QGridLayout;
    layout->setHorizontalSpacing(gap);
    layout->setVerticalSpacing(gap / 2);
    for (int r = 0; r < std::ssize(rows); ++r) {
        for (int c = 0; c < std::ssize(rows[r]); ++c) {
            const Item& item = rows[r][c];
            if (item.widget)
                layout->addWidget(item.widget, r, c);
            else if (item.layout)
                layout->addLayout(item.layout, r, c);
            // The share belongs to the whole column, so when several rows give one, the lowest row
            // wins: 1 in the first row and 3 in the second leave the column at 3.
            if (item.share > 0)
                layout->setColumnStretch(c, item.share);
        }
    }
    return layout;
}

QBoxLayout* above(const QString& caption, Item field)
{
    QBoxLayout* layout = column({styled(label({}, caption), {.text = colour::muted}), field});
    // Replaces the gap of 8 that column has set, so that the caption stays close to its field.
    layout->setSpacing(2);
    return layout;
}

QGroupBox* group(const QString& title, Item content)
{
    auto* frame = new QGroupBox(title);
    fill(frame, content, gap + 2);
    return frame;
}

QTabWidget* pages(const QString& name, const std::vector<Captioned>& tabs)
{
    auto* widget = named(new QTabWidget, name);
    for (const auto& [caption, content] : tabs) {
        auto* page = new QWidget;
        fill(page, content, gap + 2);
        widget->addTab(page, caption);
    }
    return widget;
}

QWidget* panel(const QString& name, Item content)
{
    auto* widget = named(new QWidget, name);
    fill(widget, content);
    return widget;
}

QWidget* scrolled(Item content)
{
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(panel({}, content));
    // QScrollArea::setWidget turns the filling of the background on, so it has to be turned off
    // after that call.
    area->widget()->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    // Qt follows only Tab into view, not Enter.
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* focused) {
        if (focused && area->isAncestorOf(focused))
            area->ensureWidgetVisible(focused);
    });
    return area;
}

void fill(QWidget* container, Item content, int margin)
{
    // A bare widget or a stretch is first wrapped in a column; a layout is used as it is, and its
    // own margins are overwritten.
    QLayout* layout = content.layout ? content.layout : column({content});
    layout->setContentsMargins(margin, margin, margin, margin);
    container->setLayout(layout);
}

void showField(QWidget* control, bool shown)
{
    for (auto* layout : control->parentWidget()->findChildren<QFormLayout*>()) {
        for (int line = 0; line < layout->rowCount(); ++line) {
            if (holds(layout->itemAt(line, QFormLayout::FieldRole), control))
                layout->setRowVisible(line, shown);
        }
    }
    // Also covers a control that stands on no form line, or one that was hidden by itself before
    // its line is shown again.
    control->setVisible(shown);
}

} // namespace zumiro::ui
