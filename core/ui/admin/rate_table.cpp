/*
 * Lays settings out in a grid that is filled from the top down, with captions in column 0 and
 * controls from column 1 on. Each heading or row takes the next free grid row, so the order of the
 * calls is the order on the page. adminPage then frames such a grid, or other parts, under a
 * title.
 */
#include "core/ui/admin/rate_table.h"

#include <QGridLayout>

namespace zumiro {

RateTable::RateTable(SettingControls& controls, const QStringList& columnTitles) : controls_(controls)
{
    layout_->setColumnStretch(0, 1);
    layout_->setContentsMargins(0, 0, 6, 0);
    for (int column = 0; column < columnTitles.size(); ++column) {
        QLabel* title = ui::styled(ui::label({}, columnTitles[column]),
                                   {.text = ui::colour::muted, .bold = true, .pixels = 12});
        title->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        title->setMinimumWidth(58);
        layout_->addWidget(title, 0, column + 1);
        // Titles take up grid row 0; without them the first row or heading goes there.
        nextRow_ = 1;
    }
}

void RateTable::heading(const QString& text)
{
    QLabel* band = ui::styled(ui::label({}, text),
                              {.text = ui::colour::navy, .background = ui::colour::paleBlue, .bold = true});
    band->setAutoFillBackground(true);
    band->setMargin(3);
    // A column span of -1 carries the band to the right edge, however many columns there are.
    layout_->addWidget(band, nextRow_++, 0, 1, -1);
}

void RateTable::row(const QStringList& names, const QString& remark)
{
    // The list must have at least one name, since the first gives the caption.
    QLabel* caption = ui::label({}, settingKey(names.front()).caption);
    caption->setWordWrap(true);
    layout_->addWidget(caption, nextRow_, 0);
    int column = 1;
    for (const QString& name : names) {
        QWidget* control = controls_.make(name);
        // Line edits are centred under their title, while other controls fill the cell.
        layout_->addWidget(control, nextRow_, column++,
                           qobject_cast<QLineEdit*>(control) ? Qt::AlignHCenter : Qt::Alignment());
    }
    if (!remark.isEmpty())
        layout_->addWidget(ui::styled(ui::label({}, remark), {.text = ui::colour::muted}), nextRow_, column,
                           1, -1);
    // Moved on only now, because the remark shares the row with the controls.
    ++nextRow_;
}

void RateTable::rows(const QString& prefix, int first, int last)
{
    for (int n = first; n <= last; ++n)
        row({prefix + QString::number(n)});
}

QWidget* adminPage(const QString& name, const QString& title, std::vector<ui::Item> parts)
{
    // When no part takes up the spare height, a stretch at the end keeps them together at the top.
    if (std::ranges::none_of(parts, &ui::Item::share))
        parts.push_back(ui::stretch);
    QLabel* heading =
        ui::styled(ui::label({}, title), {.text = ui::colour::navy, .bold = true, .pixels = 16});
    return ui::panel(name, ui::column({heading, ui::grow(ui::scrolled(ui::column(parts)))}));
}

} // namespace zumiro
