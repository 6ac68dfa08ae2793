/*
 * Paints a paginated report on a QPrinter. setPaper() has to come first, because the coordinates
 * rely on its A4 size, orientation and full-page origin. paintReport() sets one transform for the
 * whole job, from small layout units to the printer's dots with the origin at the margins, and
 * each band shifts it by its own top. Within a band, labels lie over pictures and rules over both.
 */
#include "platform/report/ui/painting.h"

#include <QPainter>
#include <QPrinter>

namespace zumiro::report {
namespace {

// Fonts have whole pixel sizes, so the page is painted in small units and scaled to the printer.
constexpr double unitsPerMm = 40;
// A point is 1/72 inch, here 40 * 25.4 / 72 or about 14.1 units, so 9-point text gets a pixel size
// of 127.
constexpr double unitsPerPoint = unitsPerMm * 25.4 / 72;
constexpr double cellPadding = 1 * unitsPerMm;
constexpr double lineWidth = 0.15 * unitsPerMm;
constexpr double smallestPoints = 3;

QRectF rectOf(const Box& box)
{
    return {box.x * unitsPerMm, box.y * unitsPerMm, box.width * unitsPerMm, box.height * unitsPerMm};
}

int flagsOf(Align align)
{
    const Qt::Alignment across = align == Align::Left    ? Qt::AlignLeft
                                 : align == Align::Right ? Qt::AlignRight
                                                         : Qt::AlignHCenter;
    // Without clipping, text that is too big even at the smallest size runs past its box instead
    // of losing a part.
    return int(across | Qt::AlignVCenter) | Qt::TextWordWrap | Qt::TextDontClip;
}

void paintLabel(QPainter& painter, const Label& label)
{
    const Style& style = label.style;
    QRectF rect = rectOf(label.box);
    // The fill comes before the frame, or it would cover the inner half of the frame's line.
    if (style.shaded)
        painter.fillRect(rect, QColor(235, 235, 235));
    if (style.framed) {
        painter.drawRect(rect);
        rect.adjust(cellPadding, 0, -cellPadding, 0);
    }
    // An empty cell has its shading and frame by now and needs nothing more.
    if (label.text.isEmpty())
        return;

    QFont font({"Arial", "Liberation Sans"}, -1, style.bold ? QFont::Bold : QFont::Normal, style.italic);
    // Hinting would fit the glyphs to the device's pixels, and text could then wrap differently on
    // screen and on paper.
    font.setHintingPreference(QFont::PreferNoHinting);
    const int flags = flagsOf(style.align);
    // Goes down by half a point until the wrapped text fits: 9 points is 127 pixels, 8.5 is 120.
    // At 3 points or less the loop ends whether it fits or not.
    for (double points = style.points;; points -= 0.5) {
        font.setPixelSize(qRound(points * unitsPerPoint));
        painter.setFont(font);
        const QRectF needed = painter.boundingRect(rect, flags, label.text);
        if (points <= smallestPoints || (needed.width() <= rect.width() && needed.height() <= rect.height()))
            break;
    }
    painter.drawText(rect, flags, label.text);
}

void paintPicture(QPainter& painter, const Picture& picture)
{
    const QImage image = QImage::fromData(picture.image);
    const QRectF box = rectOf(picture.box);
    // A 200 x 100 image in a box of 40 x 40 mm, or 1600 x 1600 units, becomes 1600 x 800 and is
    // then centred.
    QRectF target({}, QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio));
    target.moveCenter(box.center());
    painter.drawImage(target, image);
}

void paintBand(QPainter& painter, const PlacedBand& placed)
{
    // Undoes both the shift and the pen set for the rules; otherwise a dashed rule would leave the
    // next band's frames dashed.
    painter.save();
    painter.translate(0, placed.top * unitsPerMm);
    for (const Picture& picture : placed.band->pictures)
        paintPicture(painter, picture);
    for (const Label& label : placed.band->labels)
        paintLabel(painter, label);
    for (const Rule& rule : placed.band->rules) {
        painter.setPen(QPen(Qt::black, lineWidth, rule.dashed ? Qt::DashLine : Qt::SolidLine));
        painter.drawLine(rectOf(rule.box).topLeft(), rectOf(rule.box).bottomRight());
    }
    painter.restore();
}

} // namespace

void setPaper(QPrinter& printer, const Report& report)
{
    printer.setDocName(report.name);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(report.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setFullPage(true);
}

bool paintReport(QPrinter& printer, const Report& report)
{
    const std::vector<Page> pages = paginate(report);
    const int count = int(pages.size());
    // The printer reports 0 for both ends when no range is chosen, which means all pages. A range
    // of 2 to 9 in a report of 5 pages paints 2 to 5.
    const int first = std::max(printer.fromPage(), 1);
    const int last = printer.toPage() > 0 ? std::min(printer.toPage(), count) : count;

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // At 600 dpi one unit is 600 / 25.4 / 40, about 0.59 dots. The margins are shifted after the
    // scaling because they are given in units.
    painter.scale(printer.logicalDpiX() / 25.4 / unitsPerMm, printer.logicalDpiY() / 25.4 / unitsPerMm);
    painter.translate(margin * unitsPerMm, margin * unitsPerMm);
    painter.setPen(QPen(Qt::black, lineWidth));
    for (int number = first; number <= last; ++number) {
        // begin() has already opened the first sheet, so a new one is asked for only between
        // pages.
        if (number > first && !printer.newPage())
            return false;
        for (const PlacedBand& band : pages[number - 1])
            paintBand(painter, band);
        if (report.pageNumbers)
            paintLabel(painter, {footerBox(report),
                                 QString("Pagina %1 din %2").arg(number).arg(count),
                                 {.points = 8, .align = Align::Right}});
    }
    // Some errors show only when the job is closed, so the printer's state is checked after end().
    return painter.end() && printer.printerState() != QPrinter::Error;
}

} // namespace zumiro::report
