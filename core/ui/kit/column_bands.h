#pragma once

#include <QString>

#include <vector>

class QTableView;
class QWidget;

namespace zumiro::ui {

/// A title over the columns `first` to `last`, counted from 0.
struct ColumnBand {
    QString title;
    int first;
    int last;
};

/// The grid under a strip of titles that follow its columns as they are resized and scrolled.
QWidget* withBands(QTableView* grid, std::vector<ColumnBand> bands);

} // namespace zumiro::ui
