#pragma once

#include "core/ui/kit/controls.h"
#include "core/ui/kit/grid_view.h"

#include <optional>

namespace zumiro {

/// `{"Suma", 80, &Datorie::SUMA, {.decimals = 2}}`, or a lambda of the row in place of the member.
/// The width is the least the column gets, in pixels.
template <class Row>
struct GridColumn {
    template <class Getter>
    GridColumn(QString title, int width, Getter getter, CellFormat format = {})
        : title(std::move(title)),
          width(width),
          format(format),
          value(reader(std::move(getter))),
          sortKey(value)
    {
    }

    /// Sorts by something other than what is shown.
    template <class Getter>
    GridColumn sortedBy(Getter getter) &&
    {
        sortKey = reader(std::move(getter));
        return std::move(*this);
    }

    /// Lets the user type a number here, as in a `TNumericF`.
    GridColumn typedAsNumber(int maskInt, int maskZec, std::function<void(Row&, Fixed)> set) &&
    {
        editor = [=] { return ui::numericF("CellEditor", maskInt, maskZec); };
        store = [set](Row& row, const QString& text) { set(row, Fixed::parse(text).value_or(0)); };
        return std::move(*this);
    }

    /// Lets the user type a text here. When `set` throws, its error is shown.
    GridColumn typedAsText(int maxLength, std::function<void(Row&, const QString&)> set) &&
    {
        editor = [=] { return ui::textEdit("CellEditor", maxLength); };
        store = std::move(set);
        return std::move(*this);
    }

    QString title;
    int width;
    CellFormat format;
    std::function<Value(const Row&)> value;
    std::function<Value(const Row&)> sortKey;
    std::function<QLineEdit*()> editor;
    std::function<void(Row&, const QString&)> store;

private:
    template <class Getter>
    static auto reader(Getter getter)
    {
        return [getter](const Row& row) -> Value {
            const auto& value = std::invoke(getter, row);
            if constexpr (requires { value.has_value(); })
                return value ? Value(*value) : Value();
            else
                return value;
        };
    }
};

/// Shows a vector of rows, reading only the cells on the screen. `Row` may be a pointer into a list
/// that is kept elsewhere, which makes filtering cheap.
template <class Row>
class Grid : public GridView {
public:
    explicit Grid(std::vector<GridColumn<Row>> columns)
        : GridView(headingsOf(columns)), columns_(std::move(columns))
    {
    }

    /// In the order shown.
    const std::vector<Row>& rows() const { return rows_; }
    /// Null in an empty grid. Copy the row before doing anything that may replace the rows.
    const Row* current() const { return position() < 0 ? nullptr : &rows_[position()]; }

    /// Pass `position()` to stay at the same place.
    void setRows(std::vector<Row> rows, int position = 0)
    {
        replaceRows([&] {
            rows_ = std::move(rows);
            return int(rows_.size());
        });
        setPosition(position);
    }

    void setRow(int position, Row row)
    {
        rows_.at(position) = std::move(row);
        refresh();
    }

    /// Makes the first row that matches current, if there is one.
    bool locate(const std::function<bool(const Row&)>& matches)
    {
        const auto found = std::ranges::find_if(rows_, matches);
        if (found != rows_.end())
            setPosition(int(found - rows_.begin()));
        return found != rows_.end();
    }

    void setRowLook(std::function<ui::Look(const Row&)> look) { rowLook_ = std::move(look); }

private:
    static std::vector<Heading> headingsOf(const std::vector<GridColumn<Row>>& columns)
    {
        std::vector<Heading> headings;
        for (const auto& column : columns)
            headings.push_back({column.title, column.width, column.format, column.editor});
        return headings;
    }

    Value cell(int row, int column) const override { return columns_[column].value(rows_[row]); }
    Value sortKey(int row, int column) const override { return columns_[column].sortKey(rows_[row]); }
    ui::Look rowLook(int row) const override { return rowLook_ ? rowLook_(rows_[row]) : ui::Look(); }
    void store(int row, int column, const QString& typed) override
    {
        columns_[column].store(rows_[row], typed);
    }

    void reorder(const std::vector<int>& order) override
    {
        std::vector<Row> sorted;
        sorted.reserve(order.size());
        for (const int row : order)
            sorted.push_back(std::move(rows_[row]));
        rows_ = std::move(sorted);
    }

    std::vector<GridColumn<Row>> columns_;
    std::vector<Row> rows_;
    std::function<ui::Look(const Row&)> rowLook_;
};

namespace ui {

template <class Row>
Grid<Row>* grid(const QString& name, std::vector<GridColumn<Row>> columns)
{
    return named(new Grid<Row>(std::move(columns)), name);
}

} // namespace ui

} // namespace zumiro
