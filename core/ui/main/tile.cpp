/*
 * Draws the tile entirely by itself, with the picture in the upper part and the caption from 38
 * pixels down. Clicks, the pressed state and enabling come from QAbstractButton, whose state the
 * painting reads.
 */
#include "core/ui/main/tile.h"

#include "core/ui/kit/handlers.h"
#include "core/ui/kit/look.h"

#include <QKeyEvent>
#include <QPainter>

namespace zumiro {

Tile::Tile(const QString& caption, Icon icon)
{
    setText(caption);
    setIcon(ui::icon(icon));
    ui::setLook(this, {.pixels = 12});
    // Measured on one fixed word, so that all tiles are equally wide and at least 72 pixels.
    setFixedSize(std::max(side, fontMetrics().horizontalAdvance("Administrare") + 14), side);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void Tile::paintEvent(QPaintEvent*)
{
    using namespace ui::colour;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(hasFocus() ? QPen(amber, 2) : Qt::NoPen);
    // Pressed wins over hovered, and a disabled tile does not light up under the mouse.
    painter.setBrush(isDown() ? line : isEnabled() && underMouse() ? paleYellow : white);
    painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 7, 7);

    icon().paint(&painter, QRect(0, 6, width(), 32), Qt::AlignCenter,
                 isEnabled() ? QIcon::Normal : QIcon::Disabled);
    QString caption = text();
    // The last blank becomes the line break: "Registru de Casa" is drawn as "Registru de" above
    // "Casa".
    if (const qsizetype lastBlank = caption.lastIndexOf(' '); lastBlank > 0)
        caption[lastBlank] = '\n';
    painter.setPen(palette().buttonText().color());
    painter.drawText(rect().adjusted(4, 38, -4, -2), Qt::AlignCenter, caption);
}

void Tile::keyPressEvent(QKeyEvent* event)
{
    // Holding Enter down clicks once, as repeated key events are passed on.
    if (ui::isEnter(event) && !event->isAutoRepeat())
        click();
    else
        QAbstractButton::keyPressEvent(event);
}

} // namespace zumiro
