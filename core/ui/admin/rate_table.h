#pragma once

#include "core/ui/admin/setting_controls.h"

namespace zumiro {

/// Rates in rows and columns, with a caption at the left of each row. Enter runs along the rows.
class RateTable {
public:
    RateTable(SettingControls& controls, const QStringList& columnTitles = {});

    /// A title over the rows that follow.
    void heading(const QString& text);
    /// The settings side by side, under the caption of the first, and a remark after them.
    void row(const QStringList& names, const QString& remark = {});
    /// A row for each of the settings `prefix` + `first` to `prefix` + `last`.
    void rows(const QString& prefix, int first, int last);

    QGridLayout* layout() const { return layout_; }

private:
    SettingControls& controls_;
    QGridLayout* const layout_ = ui::table({});
    int nextRow_ = 0;
};

/// A page of the administration window: its title, and its parts one under the other.
QWidget* adminPage(const QString& name, const QString& title, std::vector<ui::Item> parts);

} // namespace zumiro
