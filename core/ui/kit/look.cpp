/*
 * Gives the program its appearance in two layers. applyLook installs a style derived from Fusion,
 * then the palettes and the font for the whole program; setLook lets one control depart from them
 * through its own palette and font. The two meet in the style's drawing code, which reads a
 * button's fill from the palette it is given, so a dark background set with setLook also shapes
 * the hovered and pressed shades.
 */
#include "core/ui/kit/look.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolTip>

namespace zumiro::ui {

namespace {

constexpr int fieldHeight = 26;
constexpr int buttonHeight = 30;
constexpr int hintMilliseconds = 5000;

// The pen is centred on the path, so the path is drawn half a line width inside the rectangle:
// with a width of 2 it moves in by 1 and the stroke stays within the bounds.
void drawCard(QPainter& painter, const QRect& rect, const QColor& fill, const QColor& border, qreal width = 1)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border, width));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect).adjusted(width / 2, width / 2, -width / 2, -width / 2), 4, 4);
    painter.restore();
}

void drawButton(QPainter& painter, const QStyleOption& option)
{
    const bool enabled = option.state & QStyle::State_Enabled;
    QColor fill = option.palette.button().color();
    // A button counts as filled when its colour is dark, judged by lightness on a scale of 0 to
    // 255. colour::blue has (184 + 34) / 2 = 109 and is filled; the usual white has 255 and is
    // not.
    const bool filled = fill.lightness() < 160;
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        fill = filled ? fill.darker(125) : colour::paleBlue.darker(106);
    else if (enabled && (option.state & QStyle::State_MouseOver))
        fill = filled ? fill.lighter(112) : colour::paleBlue;

    if (!(option.state & QStyle::State_HasFocus)) {
        drawCard(painter, option.rect, fill, filled ? fill.darker(115) : colour::line.darker(108));
        return;
    }
    // The button that Enter presses must be told at a glance: a dark edge alone is lost on a dark
    // fill, so a filled button shows a white ring inside its edge.
    drawCard(painter, option.rect, fill, filled ? colour::navy : colour::blue, 2);
    if (filled)
        drawCard(painter, option.rect.adjusted(3, 3, -3, -3), Qt::transparent, colour::white, 1.5);
}

void drawGroup(QPainter& painter, const QStyleOptionGroupBox& group)
{
    drawCard(painter, group.rect, QColor(0xFB, 0xFC, 0xFE), colour::line);
    QFont font = painter.font();
    font.setBold(true);
    painter.save();
    painter.setFont(font);
    painter.setPen(group.state & QStyle::State_Enabled ? colour::navy : colour::muted);
    painter.drawText(group.rect.adjusted(11, 7, 0, 0), Qt::AlignTop | Qt::TextShowMnemonic,
                     group.text.trimmed());
    painter.restore();
}

/// Fusion, flatter and roomier. A style rather than a style sheet, so that palettes keep working.
class OfficeStyle : public QProxyStyle {
public:
    OfficeStyle() : QProxyStyle("Fusion") {}

    using QProxyStyle::polish;
    // The using line above keeps the other polish overloads visible, which this override would
    // otherwise hide.
    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        widget->setToolTipDuration(hintMilliseconds);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // drawButton marks the focus itself, so the usual focus rectangle is left out for push
        // buttons.
        if (element == PE_PanelButtonCommand)
            drawButton(*painter, *option);
        else if (element != PE_FrameFocusRect || !widget || !widget->inherits("QPushButton"))
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const QRect& rect = option->rect;
        if (element == CE_HeaderSection || element == CE_HeaderEmptyArea) {
            // The second fill spares the last pixel column and row, which remain as the dividing
            // lines.
            painter->fillRect(rect, colour::line);
            painter->fillRect(rect.adjusted(0, 0, -1, -1), colour::footer);
        } else if (const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
                   bar && element == CE_ProgressBar && bar->maximum > bar->minimum) {
            // The whole bar is drawn here, so no text appears on it. A range without extent, as a
            // busy bar has, goes to Fusion instead, which also keeps the divisor below from being
            // zero.
            drawCard(*painter, rect, colour::footer, colour::line);
            QRect done = rect;
            // The product is taken in 64 bits because a large range could overflow an int. At
            // width 400 and range 0 to 200, a progress of 50 gives 100; one below the minimum
            // gives no positive width, and nothing is drawn.
            done.setWidth(qint64(rect.width()) * (bar->progress - bar->minimum) /
                          (bar->maximum - bar->minimum));
            if (done.width() > 2)
                drawCard(*painter, done, bar->palette.highlight().color(), bar->palette.highlight().color());
        } else {
            QProxyStyle::drawControl(element, option, painter, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option))
            drawGroup(*painter, *group);
        else
            QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        switch (type) {
        case CT_PushButton: return QSize(contents.width() + 24, size.height()).expandedTo({84, buttonHeight});
        case CT_LineEdit:
        case CT_ComboBox:
        case CT_SpinBox: return size.expandedTo({0, fieldHeight});
        // Only items taller than 14 are raised to 24, so thin ones such as separators stay thin.
        case CT_MenuItem: return size.height() > 14 ? size.expandedTo({0, 24}) : size;
        case CT_GroupBox: return {size.width() * 11 / 10 + 16, size.height()}; // its title is bold
        case CT_TabBarTab: return size + QSize(4, 4);
        default: return size;
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        switch (hint) {
        case SH_ComboBox_Popup:
        case SH_EtchDisabledText:
        case SH_ItemView_ActivateItemOnSingleClick: return false;
        case SH_UnderlineShortcut: return true;
        case SH_LineEdit_PasswordCharacter: return '*';
        case SH_Table_GridLineColor: return static_cast<int>(colour::footer.rgb());
        default: return QProxyStyle::styleHint(hint, option, widget, result);
        }
    }
};

// Setting a role without a group writes it for all groups, so each Disabled colour must come after
// the general one or it would be overwritten.
QPalette officePalette()
{
    QPalette palette(colour::white, colour::window);
    for (const auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, colour::text);
        palette.setColor(QPalette::Disabled, role, QColor(0x93, 0x9E, 0xAC));
    }
    palette.setColor(QPalette::Base, colour::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xF6, 0xF9, 0xFD));
    palette.setColor(QPalette::Highlight, colour::blue);
    palette.setColor(QPalette::HighlightedText, colour::white);
    palette.setColor(QPalette::ToolTipBase, colour::white);
    palette.setColor(QPalette::PlaceholderText, colour::muted);
    palette.setColor(QPalette::Disabled, QPalette::Base, colour::window);
    palette.setColor(QPalette::Disabled, QPalette::Button, colour::window);
    return palette;
}

} // namespace

// Starts from a new palette and font, so each call replaces the previous look instead of adding to
// it. Only Active and Inactive are set: a disabled control keeps the program's disabled colours.
void setLook(QWidget* control, const Look& look)
{
    QPalette palette;
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        if (look.text.isValid()) {
            for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                palette.setColor(group, role, look.text);
        }
        if (look.background.isValid()) {
            for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
                palette.setColor(group, role, look.background);
        }
    }
    control->setPalette(palette);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        // A label does not fill its background unless told to; the margin keeps the letters off
        // the edge of the colour.
        label->setAutoFillBackground(look.background.isValid());
        label->setMargin(look.background.isValid() ? 4 : 0);
    }

    QFont font;
    font.setBold(look.bold);
    if (look.pixels > 0)
        font.setPixelSize(look.pixels);
    control->setFont(font);
}

// The gradient is rebuilt at each paint because it ends at the current width. The base is not
// called, so no frame is drawn.
void Band::paintEvent(QPaintEvent*)
{
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setStops({{0, left_}, {1, right_}});
    QPainter(this).fillRect(rect(), gradient);
}

// The order matters: a change of style may reset the palette, and a palette set without a class
// name overrides those set for a class, so the one for QMenu follows the general one.
void applyLook()
{
    QApplication::setStyle(new OfficeStyle);
    QApplication::setPalette(officePalette());
    // Pale, so that the icon of the entry under the mouse can still be seen.
    QPalette menus = officePalette();
    menus.setColor(QPalette::Highlight, colour::paleBlue);
    menus.setColor(QPalette::HighlightedText, colour::navy);
    QApplication::setPalette(menus, "QMenu");
    QToolTip::setPalette(officePalette());

    QFont font;
    font.setFamilies({"Segoe UI", "Liberation Sans", "Arial"});
    font.setPixelSize(13);
    QApplication::setFont(font);
}

} // namespace zumiro::ui
