/*
 * Shows rows that a derived class holds, reading them through virtual calls, and adds sorting,
 * typing in cells and steering by keyboard. Model stores nothing: it passes Qt's requests to
 * cell() and rowLook(), and typed text to store(). Rows change through replaceRows, which resets
 * the model, or through reorder(), so an open editor has to be closed before either. The row count
 * in count_ bounds the model and the cursor. A typingColumn_ below zero means that no column takes
 * typing, and it decides how Enter, typed characters and the tint of the current row behave.
 */
#include "core/ui/kit/grid_view.h"

#include "core/ui/kit/balloon.h"
#include "core/ui/kit/number_edits.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace zumiro {

namespace {

constexpr int rowPixels = 24;

QString shownText(const Value& value, const CellFormat& format)
{
    const auto* number = std::get_if<Fixed>(&value);
    // Blanking comes before formatting, so a zero with two decimals and blankZero shows as
    // nothing, not as 0.00. Negative decimals leave the number to toText.
    if (number && format.blankZero && *number == 0)
        return {};
    return number && format.decimals >= 0 ? number->toString(format.decimals) : toText(value);
}

Qt::Alignment alignmentOf(const Value& value, const CellFormat& format)
{
    if (format.align)
        return format.align;
    if (std::holds_alternative<Fixed>(value))
        return Qt::AlignRight;
    return std::holds_alternative<QDate>(value) ? Qt::AlignHCenter : Qt::AlignLeft;
}

QVariant firstValid(const QColor& a, const QColor& b)
{
    // When neither colour is set, the empty QVariant leaves the choice to the view's palette.
    return a.isValid() ? QBrush(a) : b.isValid() ? QBrush(b) : QVariant();
}

void notify(const ui::Handler& handler)
{
    if (handler)
        ui::guarded(handler);
}

} // namespace

// Qt keeps the reset calls protected; they are made public here so that replaceRows can change the
// rows between them.
class GridView::Model : public QAbstractTableModel {
public:
    explicit Model(GridView* grid) : QAbstractTableModel(grid), grid_(*grid) {}

    using QAbstractTableModel::beginResetModel;
    using QAbstractTableModel::endResetModel;

    int rowCount(const QModelIndex&) const override { return grid_.count_; }
    int columnCount(const QModelIndex&) const override { return int(grid_.headings_.size()); }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        return orientation == Qt::Horizontal && role == Qt::DisplayRole ? grid_.headings_[section].title
                                                                        : QVariant();
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        const bool typed = index.isValid() && grid_.headings_[index.column()].editor;
        return QAbstractTableModel::flags(index) | (typed ? Qt::ItemIsEditable : Qt::NoItemFlags);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const CellFormat& format = grid_.headings_[index.column()].format;
        const auto value = [&] { return grid_.cell(index.row(), index.column()); };
        const auto rowLook = [&] { return grid_.rowLook(index.row()); };
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return shownText(value(), format);
        case Qt::TextAlignmentRole: return int(alignmentOf(value(), format) | Qt::AlignVCenter);
        case Qt::ForegroundRole: return firstValid(rowLook().text, format.look.text);
        // The column's background wins over the row's, while for the text colour above the row
        // wins over the column.
        case Qt::BackgroundRole: return firstValid(format.look.background, rowLook().background);
        case Qt::FontRole: {
            QFont font = grid_.font();
            font.setBold(format.look.bold || rowLook().bold);
            return font;
        }
        default: return {};
        }
    }

    bool setData(const QModelIndex& index, const QVariant& typed, int) override
    {
        // A store that throws gives false, and then edited_ is not told. The repaint happens
        // either way and covers the whole viewport, since storing one cell may change what others
        // in the row show.
        const bool stored = ui::guarded([&] { grid_.store(index.row(), index.column(), typed.toString()); });
        grid_.refresh();
        if (stored)
            notify(grid_.edited_);
        return stored;
    }

private:
    GridView& grid_;
};

class GridView::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(GridView* grid) : QStyledItemDelegate(grid), grid_(*grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        QLineEdit* editor = grid_.headings_[index.column()].editor();
        editor->setParent(parent);
        // Width limits that the control brought from its factory are lifted, or it could not be
        // fitted to the cell.
        editor->setMinimumWidth(0);
        editor->setMaximumWidth(QWIDGETSIZE_MAX);
        return editor;
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override
    {
        editor->setGeometry(option.rect);
    }

protected:
    /// Qt would keep the typed value only later, after the window has acted on Enter.
    bool eventFilter(QObject* editor, QEvent* event) override
    {
        // A number whose typing stopped at a refused key keeps Tab for its balloon, and stays open when
        // the focus goes elsewhere, so that no button takes the number that the key cut short.
        const auto* keyed = dynamic_cast<KeyedEdit*>(editor);
        const bool tab =
            event->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab ||
                                                  static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backtab);
        const bool kept = tab || event->type() == QEvent::FocusOut;
        // Enter bypasses Qt's delegate handling, which leaves the commit to enterPressed.
        if (ui::isEnter(event) || (kept && keyed && keyed->isStopped()))
            return false;
        return QStyledItemDelegate::eventFilter(editor, event);
    }

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Where nothing is typed the whole row is the unit, so a single cell is not marked as
        // focused.
        if (grid_.typingColumn_ < 0)
            option->state &= ~QStyle::State_HasFocus;
        // The current row is tinted, not painted over, so that the colours of its cells still tell.
        const bool typedHere = option->state & QStyle::State_HasFocus;
        // A grid without typing keeps the stronger tint even without the focus, because the arrow
        // keys of a control given to steerFrom may be moving it. A grid for typing turns pale when
        // the focus leaves it.
        const bool followed = grid_.typingColumn_ < 0 || grid_.hasFocus();
        option->palette.setColor(QPalette::Highlight, typedHere  ? QColor(0x9C, 0xC6, 0xF5)
                                                      : followed ? QColor(0xC4, 0xDD, 0xFA)
                                                                 : ui::colour::paleBlue);
        // The base call has put the cell's own colour into the text role. Copying it keeps, for
        // example, a red amount red when its row is selected.
        option->palette.setColor(QPalette::HighlightedText, option->palette.text().color());
    }

private:
    GridView& grid_;
};

GridView::GridView(std::vector<Heading> headings) : headings_(std::move(headings)), model_(new Model(this))
{
    setModel(model_);
    setItemDelegate(new Delegate(this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed);
    setHorizontalScrollMode(ScrollPerPixel);
    setAlternatingRowColors(true);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(rowPixels);

    QHeaderView* titles = horizontalHeader();
    titles->setHighlightSections(false);
    titles->setSectionsClickable(false);
    titles->setMinimumHeight(rowPixels + 2);
    ui::setLook(titles, {.text = ui::colour::navy, .bold = true, .pixels = 12});
    for (int column = 0; column < std::ssize(headings_); ++column) {
        Heading& heading = headings_[column];
        // Measured after setLook, because the bold titles are wider. The raised width is written
        // back for fitColumns and sizeHint: a title of 90 pixels over a column asked at 80 makes
        // it 104.
        heading.width = std::max(heading.width, titles->fontMetrics().size(0, heading.title).width() + 14);
        setColumnWidth(column, heading.width);
        if (heading.editor)
            typingColumn_ = column;
    }
    ui::on(this, &QTableView::doubleClicked, [this] {
        // A double click on a cell with an editor opens that editor, so it must not activate the
        // row as well.
        if (!headings_[currentIndex().column()].editor)
            notify(activated_);
    });
}

int GridView::count() const
{
    return count_;
}

void GridView::setPosition(int position)
{
    if (count_ == 0)
        return;
    // The cursor stays in its column. When nothing is current, as after a reset, it goes to the
    // typing column, or to the first if there is none.
    const int column = currentIndex().isValid() ? currentIndex().column() : std::max(typingColumn_, 0);
    const int sideways = horizontalScrollBar()->value();
    // Positions out of range are clamped: with 5 rows, 9 selects row 4 and -1 selects row 0.
    setCurrentIndex(model_->index(std::clamp(position, 0, count_ - 1), column));
    scrollTo(currentIndex());
    // Bringing the current cell into view can also scroll sideways, so the earlier horizontal
    // place is restored.
    horizontalScrollBar()->setValue(sideways);
}

void GridView::onTitleClick(std::function<void(int column)> handler)
{
    horizontalHeader()->setSectionsClickable(true);
    // QTableView would select the column, and so move to the first row.
    disconnect(horizontalHeader(), SIGNAL(sectionPressed(int)), this, nullptr);
    disconnect(horizontalHeader(), SIGNAL(sectionEntered(int)), this, nullptr);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [handler = std::move(handler)](int column) { ui::guarded([&] { handler(column); }); });
}

void GridView::sortOnTitleClick()
{
    onTitleClick([this](int column) {
        // A second click on the same title turns ascending into descending, and a third turns it
        // back; another column starts ascending.
        const bool again = column == sortColumn_ && sortOrder_ == Qt::AscendingOrder;
        sortBy(column, again ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
}

void GridView::sortBy(int column, Qt::SortOrder order)
{
    sortColumn_ = column;
    sortOrder_ = order;
    horizontalHeader()->setSortIndicatorShown(column >= 0);
    horizontalHeader()->setSortIndicator(column, order);
    // A negative column ends sorting: the rows stay as they are, and later replacements keep the
    // order in which they come.
    if (column < 0)
        return;
    // The editor belongs to a place in the grid. Were it still open after the reordering, its text
    // would be stored in whichever row had moved there.
    commitEdit();
    const std::vector<int> rows = sortedOrder();
    reorder(rows);
    // The list gives the old row for each new place. Keys 30, 10, 20 in ascending order give 1, 2,
    // 0, so a cursor on row 0 moves to place 2 and stays with its row.
    setPosition(int(std::ranges::find(rows, position()) - rows.begin()));
    refresh();
}

std::vector<int> GridView::sortedOrder() const
{
    // Each key is read once, not again at every comparison.
    std::vector<Value> keys(count_);
    std::vector<int> order(count_);
    for (int row = 0; row < count_; ++row) {
        keys[row] = sortKey(row, sortColumn_);
        order[row] = row;
    }
    const bool ascending = sortOrder_ == Qt::AscendingOrder;
    // Descending swaps the operands instead of reversing the result, so rows with equal keys keep
    // their present order in both directions.
    std::ranges::stable_sort(order,
                             [&](int a, int b) { return ascending ? keys[a] < keys[b] : keys[b] < keys[a]; });
    return order;
}

void GridView::replaceRows(const std::function<int()>& replace)
{
    // What is being typed is dropped, not stored, because its row is about to be replaced.
    cancelEdit();
    model_->beginResetModel();
    count_ = replace();
    // Sorting inside the reset means that the view never sees the new rows unsorted.
    if (sortColumn_ >= 0)
        reorder(sortedOrder());
    model_->endResetModel();
    // The reset leaves no current row. When there are rows, the setPosition that follows in
    // Grid::setRows reports the new one; an empty grid has no such step, so the change is reported
    // here.
    if (count_ == 0)
        notify(currentChanged_);
}

void GridView::steerFrom(std::initializer_list<QWidget*> controls)
{
    for (QWidget* control : controls) {
        steering_.push_back(control);
        control->installEventFilter(this);
    }
}

bool GridView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && std::ranges::count(steering_, watched) > 0) {
        auto* press = static_cast<QKeyEvent*>(event);
        const int key = press->key();
        // Only these four keys are taken from the control. Left, Right, Home and End still move
        // its caret, and Enter keeps its meaning there.
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            QTableView::keyPressEvent(press);
            return true;
        }
    }
    return QTableView::eventFilter(watched, event);
}

void GridView::commitEdit()
{
    // The widget found at the current index is the open editor, or null when nothing is being
    // typed. Committing leads through the delegate to Model::setData; the editor closes afterwards
    // even if the store failed.
    if (QWidget* editor = indexWidget(currentIndex()))
        commitData(editor);
    cancelEdit();
}

void GridView::cancelEdit()
{
    if (QWidget* editor = indexWidget(currentIndex()))
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void GridView::refresh()
{
    viewport()->update();
}

QSize GridView::sizeHint() const
{
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (const Heading& heading : headings_)
        width += heading.width;
    return {width, 8 * rowPixels};
}

void GridView::keepRowsShown(int rows)
{
    const QHeaderView& titles = *horizontalHeader();
    const int titlesHeight = std::max(titles.sizeHint().height(), titles.minimumHeight());
    // Room for the horizontal scroll bar is always counted, so that its appearance does not cover
    // the last of the promised rows.
    setMinimumHeight(2 * frameWidth() + titlesHeight + rows * rowPixels +
                     horizontalScrollBar()->sizeHint().height());
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    if (ui::isEnter(event)) {
        enterPressed(event);
        return;
    }
    const bool types = !event->text().isEmpty() && event->text()[0].isPrint();
    // A character typed in a column without an editor moves the cursor to the typing column first,
    // and the base call then opens the editor there with that character.
    if (types && typingColumn_ >= 0 && count_ > 0 && !headings_[currentIndex().column()].editor)
        setCurrentIndex(currentIndex().siblingAtColumn(typingColumn_));
    QTableView::keyPressEvent(event);
}

/// Where the user types, Enter goes down the column; from the last row it is the window's key again.
void GridView::enterPressed(QKeyEvent* event)
{
    // Read before the commit, which closes the editor and would make the answer false.
    const bool wasTyping = state() == EditingState;
    commitEdit();
    // A held key still stores the value but goes no further, so it cannot run down the column or
    // activate one row after another.
    if (event->isAutoRepeat())
        return;
    // Enter that ends typing moves down even when activated_ is set; pressed on a cell that is not
    // being edited, it activates the row.
    if (activated_ && count_ > 0 && !wasTyping)
        notify(activated_);
    else if (typingColumn_ >= 0 && position() + 1 < count_)
        setPosition(position() + 1);
    else
        event->ignore();
}

/// A click on another cell would store the number of a stopped typing, cut short; the balloon says so.
bool GridView::keepsStoppedTyping()
{
    // The cast gives null both when no editor is open and when the editor is of another kind, and
    // the click then goes on as usual. Otherwise the callers drop the click, so the cell and its
    // editor stay as they are.
    auto* editor = dynamic_cast<KeyedEdit*>(indexWidget(currentIndex()));
    if (!editor || !editor->isStopped())
        return false;
    ArataProblema(editor->refusal(), editor);
    return true;
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    if (!keepsStoppedTyping())
        QTableView::mousePressEvent(event);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!keepsStoppedTyping())
        QTableView::mouseDoubleClickEvent(event);
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

/// Spare room is shared in proportion to the widths asked for; no column gets less than it asked.
void GridView::fitColumns()
{
    int asked = 0;
    for (int column = 0; column < std::ssize(headings_); ++column)
        asked += isColumnHidden(column) ? 0 : headings_[column].width;
    // When the viewport is narrower than the widths asked for, the columns keep those widths and
    // the grid scrolls sideways.
    int room = std::max(viewport()->width(), asked);
    for (int column = 0; column < std::ssize(headings_); ++column) {
        if (isColumnHidden(column))
            continue;
        // Both room and asked shrink to what is left for the remaining columns. Widths of 100 and
        // 200 in 450 pixels give 100 * 450 / 300 = 150, then 200 * 300 / 200 = 300. The last
        // visible column takes the whole remainder, so rounding leaves no gap. The divisor is not
        // zero, since each width is at least the 14 pixels added to its title.
        const int width = headings_[column].width * room / asked;
        setColumnWidth(column, width);
        room -= width;
        asked -= headings_[column].width;
    }
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // Moving sideways within a row is not reported, because the handler follows rows and not
    // cells.
    if (current.row() != previous.row())
        notify(currentChanged_);
}

} // namespace zumiro
