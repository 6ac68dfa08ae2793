#pragma once

#include "core/ui/kit/handlers.h"
#include "core/ui/kit/look.h"
#include "platform/base/value.h"

#include <QTableView>

class QLineEdit;

namespace zumiro {

struct CellFormat {
    int decimals = -1; ///< of numbers; -1 shows as few as needed
    bool blankZero = false;
    Qt::Alignment align; ///< when unset: numbers right, dates centred, texts left
    ui::Look look;
};

/// What a grid does whatever its rows are. Windows use `Grid<Row>`.
class GridView : public QTableView {
public:
    int count() const;
    /// The position of the current row; -1 in an empty grid.
    int position() const { return currentIndex().row(); }
    /// Makes a row current, the nearest when there is none at that position, and scrolls to it.
    void setPosition(int position);

    /// On a double click or Enter on a row.
    void onActivate(ui::Handler handler) { activated_ = std::move(handler); }
    /// After the user or the program moved to another row, or the rows were replaced.
    void onCurrentChange(ui::Handler handler) { currentChanged_ = std::move(handler); }
    /// After the user changed a cell.
    void onEdit(ui::Handler handler) { edited_ = std::move(handler); }
    void onTitleClick(std::function<void(int column)> handler);

    /// A click on a title sorts by its column, a second click the other way.
    void sortOnTitleClick();
    /// Sorts these rows and those set later; -1 leaves the rows as they come.
    void sortBy(int column, Qt::SortOrder order = Qt::AscendingOrder);

    /// Lets Up, Down, Page Up and Page Down move through the rows while the user types in a filter.
    void steerFrom(std::initializer_list<QWidget*> controls);

    /// End the typing in a cell, keeping or dropping what was typed.
    void commitEdit();
    void cancelEdit();
    /// Repaints after something that the cells show has changed.
    void refresh();

    QSize sizeHint() const override;
    /// Never lower than needed to show so many rows whole, below the titles and above a scroll bar.
    void keepRowsShown(int rows);

protected:
    struct Heading {
        QString title;
        int width = 0;
        CellFormat format;
        std::function<QLineEdit*()> editor; ///< only where the user may type
    };

    explicit GridView(std::vector<Heading> headings);

    virtual Value cell(int row, int column) const = 0;
    virtual Value sortKey(int row, int column) const = 0;
    virtual ui::Look rowLook(int row) const = 0;
    virtual void store(int row, int column, const QString& typed) = 0;
    /// The row now at `order[i]` goes to position i.
    virtual void reorder(const std::vector<int>& order) = 0;

    /// `replace` swaps the rows and tells how many there are now.
    void replaceRows(const std::function<int()>& replace);

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    class Model;
    class Delegate;

    std::vector<int> sortedOrder() const;
    void enterPressed(QKeyEvent* event);
    bool keepsStoppedTyping();
    void fitColumns();

    std::vector<Heading> headings_;
    Model* model_;
    int count_ = 0;
    int typingColumn_ = -1;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    std::vector<QObject*> steering_;
    ui::Handler activated_;
    ui::Handler currentChanged_;
    ui::Handler edited_;
};

} // namespace zumiro
