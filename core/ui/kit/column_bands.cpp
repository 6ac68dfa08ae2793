/*
 * Draws group titles above a grid by asking the grid for its column positions at every paint, so
 * the strip stores no geometry of its own. Resizing a column or scrolling sideways only requests a
 * repaint.
 */
#include "core/ui/kit/column_bands.h"

#include "core/ui/kit/layouts.h"
#include "core/ui/kit/look.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

namespace zumiro::ui {
namespace {

class BandStrip : public QWidget {
public:
    BandStrip(QTableView* grid, std::vector<ColumnBand> bands) : grid_(grid), bands_(std::move(bands))
    {
        setLook(this, {.bold = true, .pixels = 12});
        setFixedHeight(fontMetrics().height() + 4);
        const auto follow = [this] { update(); };
        connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, follow);
        connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, follow);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(colour::navy);
        for (const auto& [title, first, last] : bands_) {
            // Positions count from the grid's viewport, hence the added frame width, and go
            // negative once scrolled past. With columns of 100, a frame of 1 and a scroll of 50, a
            // band over columns 1 to 2 starts at 51 and is 198 wide. Cutting it to the strip
            // centres the title in the visible part.
            const int left = grid_->columnViewportPosition(first);
            const int right = grid_->columnViewportPosition(last) + grid_->columnWidth(last);
            const QRect band = QRect(grid_->frameWidth() + left, 0, right - left - 2, height()) & rect();
            painter.fillRect(band, colour::paleBlue);
            painter.drawText(band, Qt::AlignCenter, title);
        }
    }

private:
    QTableView* grid_;
    std::vector<ColumnBand> bands_;
};

} // namespace

QWidget* withBands(QTableView* grid, std::vector<ColumnBand> bands)
{
    QBoxLayout* layout = column({new BandStrip(grid, std::move(bands)), grow(grid)});
    layout->setSpacing(0);
    return panel({}, layout);
}

} // namespace zumiro::ui
