#include "core/ui/kit/icons.h"

#include "core/ui/kit/look.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

#include <sstream>

namespace zumiro::ui {

namespace {

using namespace colour;

/// Drawn on a square of 24 units: `body` is outlined and tinted, `lines` only stroked.
struct Drawing {
    Icon icon;
    QColor colour;
    const char* body;
    const char* lines;
};

constexpr const char* disc = "O12 12 9.5";
constexpr const char* sheet = "M5 2.5 H14 L19 7.5 V21.5 H5 Z";
constexpr const char* tray = "M3 15 H8 L9.5 17.5 H14.5 L16 15 H21 V21 H3 Z";

constexpr Drawing drawings[] = {
    {Icon::Add, green, disc, "M12 7.5 V16.5 M7.5 12 H16.5"},
    {Icon::Archive, amber, "R2.5 4 19 5 1 M4 9 V20 H20 V9 Z", "M9.5 13 H14.5"},
    {Icon::Bank, navy, "M3 9 L12 3 L21 9 Z", "M5.5 12 V18 M10 12 V18 M14 12 V18 M18.5 12 V18 M3 21 H21"},
    {Icon::Boat, blue, "M2.5 15.5 H21.5 L18 20.5 H6 Z M11 3 L18.5 12.5 H11 Z", "M11 12.5 V15.5"},
    {Icon::Book, blue, "M12 6 Q8 3 2.5 4.5 V19 Q8 17.5 12 20.5 Q16 17.5 21.5 19 V4.5 Q16 3 12 6 Z",
     "M12 6 V20"},
    {Icon::Calculator, blue, "R4.5 2.5 15 19 2",
     "R8 6 8 3.5 0 M8 13.5 H8.5 M11.8 13.5 H12.2 M15.5 13.5 H16 M8 17.5 H8.5 M11.8 17.5 H12.2 M15.5 17.5 H16"},
    {Icon::Calendar, blue, "R3 5 18 16 2",
     "M3 10 H21 M8 2.5 V7 M16 2.5 V7 M7.5 14 H9 M11.5 14 H13 M7.5 17.5 H9"},
    {Icon::Cancel, red, "", "M6 6 L18 18 M18 6 L6 18"},
    {Icon::Car, blue, "M2.5 17 V12.5 L4.5 11 L6.5 5.5 H17.5 L19.5 11 L21.5 12.5 V17 Z",
     "M4.5 11 H19.5 M6 14 H7.5 M16.5 14 H18 R4.5 17 3 3 1 R16.5 17 3 3 1"},
    {Icon::CashRegister, amber, "M2.5 17 L5 9 H19 L21.5 17 V21.5 H2.5 Z R11 2.5 8 3.5 0.5",
     "M15 6 V9 M2.5 17 H21.5 M8 13 H8.5 M11.8 13 H12.2 M15.5 13 H16 M6.5 9 V5"},
    {Icon::Certificate, green, sheet, "M8.5 7 H11 O12 13 2.6 M10.5 15.5 L10 18.5 M13.5 15.5 L14 18.5"},
    {Icon::Chart, blue, "R4 13 4 8 0.5 R10 4 4 17 0.5 R16 9 4 12 0.5", ""},
    {Icon::Cloud, blue, "M7 19 C1 19 1 11 6.5 10.5 C7 3.5 16.5 3.5 17.5 10 C23.5 10.5 23 19 17 19 Z",
     "M12 16 V10.5 M9.5 13 L12 10.5 L14.5 13"},
    {Icon::Delete, red, "M5.5 6.5 L6.5 21 H17.5 L18.5 6.5 Z",
     "M3.5 6.5 H20.5 M9 6.5 V3 H15 V6.5 M10 11 V17 M14 11 V17"},
    {Icon::Document, blue, sheet, "M14 2.5 V7.5 H19 M8.5 12.5 H15.5 M8.5 16.5 H15.5"},
    {Icon::Edit, amber, "M3.5 20.5 L4.5 15.5 L16.5 3.5 L20.5 7.5 L8.5 19.5 Z", "M14 6 L18 10"},
    {Icon::Error, red, disc, "M8.5 8.5 L15.5 15.5 M15.5 8.5 L8.5 15.5"},
    {Icon::Exit, red, "M13 7.5 V3 H4 V21 H13 V16.5", "M9.5 12 H21.5 M18 8.5 L21.5 12 L18 15.5"},
    {Icon::Export, green, tray, "M12 13 V3 M8 7 L12 3 L16 7"},
    {Icon::Filter, blue, "M3 4 H21 L14 12.5 V20.5 L10 18.5 V12.5 Z", ""},
    {Icon::Folder, amber, "M2.5 4.5 H9.5 L11.5 7.5 H21.5 V19.5 H2.5 Z", "M2.5 11 H21.5"},
    {Icon::History, blue, disc, "M12 6.5 V12 L16 14.5"},
    {Icon::House, blue, "M5 10 L12 3.5 L19 10 V21 H5 Z",
     "M2 12.8 L5 10 M22 12.8 L19 10 M10 21 V14.5 H14 V21"},
    {Icon::Import, blue, tray, "M12 3 V13 M8 9 L12 13 L16 9"},
    {Icon::Info, blue, disc, "M12 11 V17 O12 7.5 0.3"},
    {Icon::Key, amber, "O8 16 5", "M11.5 12.5 L20.5 3.5 M17.5 6.5 L20.5 9.5 M14.5 9.5 L16.5 11.5"},
    {Icon::Land, green, "M2.5 6 L9 3.5 L15 6 L21.5 3.5 V18 L15 20.5 L9 18 L2.5 20.5 Z",
     "M9 3.5 V18 M15 6 V20.5"},
    {Icon::Law, navy, "M2 14 L5.5 6.5 L9 14 Q5.5 17.5 2 14 Z M15 14 L18.5 6.5 L22 14 Q18.5 17.5 15 14 Z",
     "M12 3 V21 M7.5 21 H16.5 M4 6 H20"},
    {Icon::List, blue, "R4 2.5 16 19 2",
     "M7.5 7.5 H8 M11 7.5 H16.5 M7.5 12 H8 M11 12 H16.5 M7.5 16.5 H8 M11 16.5 H16.5"},
    {Icon::Lorry, blue, "R2 5 12.5 11 1 M14.5 8.5 H19 L22 12.5 V16 H14.5 Z", "O6.5 18.2 2 O17.5 18.2 2"},
    {Icon::Mail, blue, "R2.5 5 19 14 2", "M3 6.5 L12 13 L21 6.5"},
    {Icon::Money, green, "R2 8 20 12 1.5", "O12 14 2.8 M5.5 14 H6 M18 14 H18.5 M5 4.5 H19"},
    {Icon::Next, blue, "", "M9 5 L16 12 L9 19"},
    {Icon::Ok, green, "", "M4.5 12.5 L9.5 17.5 L19.5 6.5"},
    {Icon::Previous, blue, "", "M15 5 L8 12 L15 19"},
    {Icon::Print, navy, "M7 17.5 H2.5 V8.5 H21.5 V17.5 H17 V13.5 H7 Z",
     "M7 8.5 V3 H17 V8.5 M7 17.5 V21 H17 V17.5"},
    {Icon::Question, blue, disc, "M9 9.5 C9 5.5 15 5.5 15 9.5 C15 11.5 12 11.5 12 13.8 O12 17 0.3"},
    {Icon::Receipt, green, "M5 2.5 H19 V21.5 L15.5 19.5 L12 21.5 L8.5 19.5 L5 21.5 Z",
     "M8.5 7 H15.5 M8.5 11 H15.5 M8.5 15 H12"},
    {Icon::Refresh, green, "",
     "M4 10.5 C5.5 3 16 1.5 20 9 M20.5 4 V9 H15.5 M20 13.5 C18.5 21 8 22.5 4 15 M3.5 20 V15 H8.5"},
    {Icon::Save, blue, "M3.5 3.5 H17 L20.5 7 V20.5 H3.5 Z",
     "M7.5 3.5 V8.5 H14.5 V3.5 M7.5 20.5 V13.5 H16.5 V20.5"},
    {Icon::Search, blue, "O10.5 10.5 7", "M15.8 15.8 L21 21"},
    {Icon::Settings, navy, "O8 5.5 2.5 O16 12 2.5 O10 18.5 2.5",
     "M3 5.5 H5.5 M10.5 5.5 H21 M3 12 H13.5 M18.5 12 H21 M3 18.5 H7.5 M12.5 18.5 H21"},
    {Icon::Table, green, "R3 4 18 16 1.5", "M3 9.5 H21 M3 14.8 H21 M9.5 4 V20"},
    {Icon::Tools, muted,
     "M3.5 17.5 L10.8 10.2 C9 5 13.5 1.5 17.8 3.2 L14.3 6.7 L17.3 9.7 L20.8 6.2 C22.5 10.5 19 15 13.8 13.2 L6.5 20.5 C4.5 22 2 19.5 3.5 17.5 Z",
     ""},
    {Icon::Undo, amber, "", "M8.5 4 L3.5 9 L8.5 14 M3.5 9 H14 C22.5 9 22.5 20 14 20 H9"},
    {Icon::User, blue, "O12 7.5 4.2 M4 21 C4 12.5 20 12.5 20 21 Z", ""},
    {Icon::Users, blue, "O9 8 3.6 M2.5 20.5 C2.5 13 15.5 13 15.5 20.5 Z",
     "M15.5 4.6 C19.5 5.2 19.5 10.8 15.5 11.4 M18 15 Q21.5 16.5 21.5 20.5"},
    {Icon::Warning, amber, "M12 3 L22 20.5 H2 Z", "M12 9.5 V14 O12 17.3 0.3"},
};

/// M, L, H, V, Q, C and Z as in SVG; "O x y radius" is a circle, "R x y width height radius" a box.
QPainterPath pathOf(const char* commands)
{
    std::istringstream in(commands);
    in.imbue(std::locale::classic());
    const auto number = [&] {
        double value = 0;
        in >> value;
        return value;
    };
    const auto point = [&] { return QPointF{number(), number()}; };

    QPainterPath path;
    for (char command = 0; in >> command;) {
        if (command == 'Z') {
            path.closeSubpath();
        } else if (command == 'H') {
            path.lineTo(number(), path.currentPosition().y());
        } else if (command == 'V') {
            path.lineTo(path.currentPosition().x(), number());
        } else if (const QPointF first = point(); command == 'M') {
            path.moveTo(first);
        } else if (command == 'L') {
            path.lineTo(first);
        } else if (command == 'O') {
            const double radius = number();
            path.addEllipse(first, radius, radius);
        } else if (const QPointF second = point(); command == 'Q') {
            path.quadTo(first, second);
        } else if (command == 'C') {
            path.cubicTo(first, second, point());
        } else {
            const double radius = number();
            path.addRoundedRect(QRectF(first, first + second), radius, radius);
        }
    }
    return path;
}

QPen roundPen(const QColor& colour, qreal width)
{
    return {colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

class DrawnIcon : public QIconEngine {
public:
    /// Paints on the square of 24 units.
    using Artist = std::function<void(QPainter&, bool enabled)>;

    explicit DrawnIcon(Artist artist) : artist_(std::move(artist)) {}

    QIconEngine* clone() const override { return new DrawnIcon(artist_); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {{16, 16}, {32, 32}, {64, 64}}; }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const qreal side = std::min(rect.width(), rect.height());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(QRectF(rect).center() - QPointF(side / 2, side / 2));
        painter->scale(side / 24, side / 24);
        artist_(*painter, mode != QIcon::Disabled);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, picture.rect(), mode, state);
        return picture;
    }

private:
    Artist artist_;
};

} // namespace

QIcon icon(Icon which, QColor colour)
{
    const auto* drawing = std::ranges::find(drawings, which, &Drawing::icon);
    if (drawing == std::end(drawings))
        return {};
    return QIcon(new DrawnIcon([drawing, colour](QPainter& painter, bool enabled) {
        QColor ink = !enabled ? line.darker(115) : colour.isValid() ? colour : drawing->colour;
        painter.setPen(roundPen(ink, 1.7));
        painter.strokePath(pathOf(drawing->lines), painter.pen());
        ink.setAlpha(44);
        painter.setBrush(ink);
        painter.drawPath(pathOf(drawing->body));
    }));
}

QIcon programIcon()
{
    return QIcon(new DrawnIcon([](QPainter& painter, bool) {
        painter.fillPath(pathOf("R0.5 0.5 23 23 5"), blue);
        painter.fillPath(pathOf("M4 9 L12 3.5 L20 9 Z"), QColor(0xFF, 0xD1, 0x54));
        painter.strokePath(pathOf("M8 11.8 H16 L8 19.2 H16"), roundPen(white, 2.2));
    }));
}

} // namespace zumiro::ui
