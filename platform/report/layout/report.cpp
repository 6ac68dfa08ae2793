/*
 * Builds bands from positioned labels, rules and pictures, and stacks them on pages. Each addition
 * raises the band's height to cover its box, and row() starts at that height, so a table grows
 * downwards call by call. paginate() works from the finished heights and keeps pointers to the
 * bands, so the report must outlive the pages and stay unchanged meanwhile.
 */
#include "platform/report/layout/report.h"

#include <algorithm>

namespace zumiro::report {

Band& Band::text(Box box, QString text, Style style)
{
    height = std::max(height, box.y + box.height);
    labels.push_back({box, std::move(text), style});
    return *this;
}

Band& Band::rule(Box box, bool dashed)
{
    height = std::max(height, box.y + box.height);
    rules.push_back({box, dashed});
    return *this;
}

Band& Band::picture(Box box, QByteArray image)
{
    height = std::max(height, box.y + box.height);
    pictures.push_back({box, std::move(image)});
    return *this;
}

Band& Band::headings(std::span<const Column> columns, double rowHeight, double points)
{
    std::vector<Column> centred;
    QStringList cells;
    for (const Column& column : columns) {
        centred.push_back({.width = column.width, .align = Align::Centre});
        cells << column.heading;
    }
    return row(centred, cells, rowHeight, {.points = points, .bold = true, .framed = true, .shaded = true});
}

Band& Band::row(std::span<const Column> columns, const QStringList& cells, double rowHeight, Style style)
{
    // The top is fixed before the loop, because text() raises height with the first cell.
    Box box{.y = height, .height = rowHeight};
    for (qsizetype index = 0; const Column& column : columns) {
        // The exchange yields the previous cell's width, so widths 20, 30 and 15 put the cells at
        // x 0, 20 and 50.
        box.x += std::exchange(box.width, column.width);
        style.align = column.align;
        // A row with too few cells gets empty ones, whose frames are still drawn.
        text(box, cells.value(index++), style);
    }
    return *this;
}

Box footerBox(const Report& report)
{
    const double height = report.pageNumbers ? 6 : 0;
    // Portrait with page numbers gives 297 - 24 - 6 = 267 mm below the top margin, which
    // paginate() also takes as the lower limit for bands.
    return {.y = (report.landscape ? 210 : 297) - 2 * margin - height,
            .width = report.landscape ? landscapeWidth : portraitWidth,
            .height = height};
}

std::vector<Page> paginate(const Report& report)
{
    std::vector<Page> pages(1);
    double top = 0;
    const auto place = [&](const Band& band) {
        pages.back().push_back({&band, top});
        top += band.height;
    };
    place(report.title);
    place(report.pageHeader);

    const double bottom = footerBox(report).y;
    for (auto band = report.bands.begin(); band != report.bands.end(); ++band) {
        const bool withNext = band->keepWithNext && band + 1 != report.bands.end();
        const double needed = band->height + (withNext ? band[1].height : 0);
        // With the limit at 267, a heading of 8 mm at 255 would fit alone, but kept with a row of
        // 5 it needs 268 and moves to a new page. The first band stays under the title whatever
        // its height.
        if (top + needed > bottom && band != report.bands.begin()) {
            pages.emplace_back();
            top = 0;
            place(report.pageHeader);
        }
        place(*band);
    }
    return pages;
}

} // namespace zumiro::report
