#include "platform/xls/continuation.h"

#include <algorithm>
#include <numeric>

namespace zumiro::xls {
namespace {

/// A round number of pages, just below the 1026 breaks that a sheet may have.
constexpr int maxPages = 1000;
/// Further up than this, a page break, an empty row or a heading is no longer worth the rows it costs.
constexpr int nearRows = 500;

/// The last row of the part that begins at `first`: if possible the end of a page or of a block.
int endOfPart(const SheetContent& sheet, int first, int room, int rowCount)
{
    const int limit = std::min(first + room - 1, rowCount);
    for (int row = first + 1, pages = 1; row <= limit; ++row) {
        if (sheet.rows[row - 1].breakBefore && ++pages > maxPages)
            return row - 1;
    }
    if (limit == rowCount)
        return limit;
    for (int row = limit; row > limit - nearRows; --row) {
        if (sheet.rows[row].breakBefore)
            return row;
    }
    for (int row = limit; row > limit - nearRows; --row) {
        if (sheet.rows[row - 1].cells.empty() && sheet.rows[row - 2].cells.empty())
            return row;
    }
    return limit;
}

/// Rows of the long sheet that stand in one sheet, below so many heading rows.
struct Part {
    int headings;
    Span rows;

    /// Where these rows stand in that sheet; none unless all do.
    std::optional<Span> place(Span span) const
    {
        if (span.last <= headings)
            return span;
        return rows.contains(span) ? std::optional(span.moved(headings + 1 - rows.first)) : std::nullopt;
    }
};

void settleFormulas(BookContent& book, SheetContent& sheet, const Part& part)
{
    sheet.visitFormulas([&](Position, Cell& cell, Formula& formula) {
        for (Reference& reference : formula.references) {
            const auto rows = part.place(reference.area.rows);
            if (!rows && !reference.deleted)
                return book.freeze(sheet, cell);
            reference.area.rows = rows.value_or(reference.area.rows);
        }
    });
}

/// The merged areas of a long sheet, looked up by their first row. A long list has a merge on most of its
/// rows, and going through all of them for each part would take time that grows with the square of the
/// rows.
class MergesByRow {
    const std::vector<Area>& merges_;
    /// Indices into the merges, by their first row.
    std::vector<std::size_t> order_;

    int firstRow(std::size_t index) const { return merges_[index].rows.first; }

public:
    explicit MergesByRow(const std::vector<Area>& merges) : merges_(merges), order_(merges.size())
    {
        std::iota(order_.begin(), order_.end(), std::size_t(0));
        std::ranges::stable_sort(order_, {}, [this](std::size_t index) { return firstRow(index); });
    }

    /// Those that stand whole in the part, in the sheet's order.
    std::vector<Area> of(const Part& part) const
    {
        std::vector<std::size_t> found;
        const auto beginningIn = [&](int first, int last) {
            if (first > last)
                return;
            const auto row = [this](std::size_t index) { return firstRow(index); };
            found.insert(found.end(), std::ranges::lower_bound(order_, first, {}, row),
                         std::ranges::upper_bound(order_, last, {}, row));
        };
        beginningIn(1, part.headings);
        beginningIn(std::max(part.rows.first, part.headings + 1), part.rows.last);
        std::ranges::sort(found);

        std::vector<Area> merges;
        for (const std::size_t index : found) {
            if (const auto rows = part.place(merges_[index].rows))
                merges.push_back({*rows, merges_[index].columns});
        }
        return merges;
    }
};

SheetContent takePart(BookContent& book, SheetContent& sheet, const Part& part, const MergesByRow& merges)
{
    SheetContent next = sheet.emptyCopy();
    next.rows.reserve(part.headings + part.rows.size());
    next.rows.assign(sheet.rows.begin(), sheet.rows.begin() + part.headings);
    std::move(sheet.rows.begin() + part.rows.first - 1, sheet.rows.begin() + part.rows.last,
              std::back_inserter(next.rows));
    next.rows[part.headings].breakBefore = false;
    for (std::size_t index = 0; index < next.rows.size(); ++index) {
        fetchCellsAhead(next.rows, index);
        for (Cell& cell : next.rows[index].cells)
            cell = next.adopt(cell, sheet);
    }
    next.merges = merges.of(part);
    settleFormulas(book, next, part);
    return next;
}

void freezeLinksTo(BookContent& book, const SheetContent& target)
{
    for (const auto& sheet : book.sheets) {
        sheet->visitFormulas([&](Position, Cell& cell, Formula& formula) {
            const auto pointsThere = [&](const Reference& reference) {
                return book.target(reference, nullptr) == &target;
            };
            if (std::ranges::any_of(formula.references, pointsThere))
                book.freeze(*sheet, cell);
        });
    }
}

void continueSheet(BookContent& book, SheetContent& sheet)
{
    const int rowCount = sheet.rowCount();
    const Part own{0, {1, endOfPart(sheet, 1, maxRows, rowCount)}};
    if (own.rows.last == rowCount)
        return;
    freezeLinksTo(book, sheet);
    auto headings = book.headingRows(sheet);
    if (headings && (headings->size() < 1 || headings->last > std::min(nearRows, own.rows.last)))
        headings.reset();

    const MergesByRow merges(sheet.merges);
    int number = book.numberOf(sheet);
    for (Part part{headings ? headings->last : 0, own.rows}; part.rows.last < rowCount;) {
        const int first = part.rows.last + 1;
        part.rows = {first, endOfPart(sheet, first, maxRows - part.headings, rowCount)};
        const SheetContent& next = book.insertSheet(++number, takePart(book, sheet, part, merges));
        if (headings)
            book.setHeadingRows(next, *headings);
    }
    sheet.rows.resize(own.rows.last);
    sheet.rows.shrink_to_fit();
    sheet.merges = merges.of(own);
    settleFormulas(book, sheet, own);
}

} // namespace

void continueLongSheets(BookContent& book)
{
    for (std::size_t index = book.sheets.size(); index-- > 0;)
        continueSheet(book, *book.sheets[index]);
}

} // namespace zumiro::xls
