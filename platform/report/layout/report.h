#pragma once

#include <QByteArray>
#include <QStringList>

#include <span>
#include <vector>

// A printed report as plain data: bands of labels, stacked down A4 pages. Lengths are millimetres
// from the top left corner of the band. platform/report/ui paints it.

namespace zumiro::report {

inline constexpr double margin = 12;
/// What the margins leave of the paper's width.
inline constexpr double portraitWidth = 210 - 2 * margin;
inline constexpr double landscapeWidth = 297 - 2 * margin;

enum class Align { Left, Centre, Right };

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct Style {
    double points = 9;
    bool bold = false;
    bool italic = false;
    Align align = Align::Left;
    bool framed = false;
    bool shaded = false;
};

/// Text is wrapped in its box and centred on its height; what does not fit is made smaller, never cut.
struct Label {
    Box box;
    QString text;
    Style style;
};

/// A line from the top left corner of the box to the opposite one.
struct Rule {
    Box box;
    bool dashed = false;
};

/// A PNG or JPEG picture, centred in its box with its proportions kept.
struct Picture {
    Box box;
    QByteArray image;
};

struct Column {
    QString heading;
    double width = 0;
    Align align = Align::Left;
};

/// A strip of the page that is never split between two pages.
struct Band {
    /// Grows with what is added; raise it to leave space below.
    double height = 0;
    /// A group's heading is not left alone at the foot of a page.
    bool keepWithNext = false;
    std::vector<Label> labels;
    std::vector<Rule> rules;
    std::vector<Picture> pictures;

    Band& text(Box box, QString text, Style style = {});
    Band& rule(Box box, bool dashed = false);
    Band& picture(Box box, QByteArray image);

    /// Adds the shaded headings of a table below what the band holds.
    Band& headings(std::span<const Column> columns, double rowHeight = 9, double points = 8);
    /// Adds a row of a table below what the band holds, each cell aligned as its column.
    Band& row(std::span<const Column> columns, const QStringList& cells, double rowHeight = 5,
              Style style = {.framed = true});
};

struct Report {
    /// Names the preview window and the print job.
    QString name;
    bool landscape = false;
    bool pageNumbers = true;

    /// At the top of the first page.
    Band title;
    /// At the top of every page, below the title on the first.
    Band pageHeader;
    std::vector<Band> bands;
};

/// A band of the report, and how far below the top margin it starts.
struct PlacedBand {
    const Band* band;
    double top;
};
using Page = std::vector<PlacedBand>;

/// At least one page. The pages point into the report.
std::vector<Page> paginate(const Report& report);

/// Where the page number stands, below the bands.
Box footerBox(const Report& report);

} // namespace zumiro::report
