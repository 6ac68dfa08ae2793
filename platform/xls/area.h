#pragma once

#include <compare>

namespace zumiro::xls {

constexpr int maxRows = 65'536;
constexpr int maxColumns = 256;
/// The last row of a whole column, however long the sheet grows in memory.
constexpr int endlessRow = 1 << 30;

enum class Axis { Rows, Columns };

/// Rows or columns, from 1, both ends included.
struct Span {
    int first = 0;
    int last = 0;

    int size() const { return last - first + 1; }
    bool contains(int place) const { return first <= place && place <= last; }
    bool contains(Span other) const { return first <= other.first && other.last <= last; }
    Span moved(int by) const { return {first + by, last + by}; }
    bool operator==(const Span&) const = default;
};

struct Area {
    Span rows;
    Span columns;

    Span& along(Axis axis) { return axis == Axis::Rows ? rows : columns; }
    Span along(Axis axis) const { return axis == Axis::Rows ? rows : columns; }
};

struct Position {
    int row = 0;
    int column = 0;

    int along(Axis axis) const { return axis == Axis::Rows ? row : column; }
    auto operator<=>(const Position&) const = default;
};

} // namespace zumiro::xls
