/*
 * Shows a problem in a small window that points at the control it concerns. ArataProblema()
 * removes the previous balloon, brings the control into view, focuses it and only then creates the
 * new one, because the balloon computes its place and outline once, from where the control is on
 * the screen at that moment. After that the balloon looks after itself: it hides after a time, on
 * a click, when the control is hidden or when the user corrects the input.
 */
#include "core/ui/kit/balloon.h"

#include "core/ui/kit/controls.h"
#include "core/ui/kit/layouts.h"
#include "core/ui/kit/look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>

namespace zumiro {

namespace {

constexpr int panelWidth = 300;
constexpr int arrow = 10;
constexpr int milliseconds = 5000;

class Balloon : public QWidget {
public:
    // Qt::ToolTip makes this a window of its own, while the control remains its parent and deletes
    // it. Hiding does not delete the balloon; it stays until the next problem is shown or the
    // control goes.
    Balloon(const QString& text, QWidget* control) : QWidget(control, Qt::ToolTip)
    {
        setObjectName("Hint1");
        setFont(QApplication::font());
        QLabel* title = ui::styled(ui::label({}, "Problema !"), {.text = ui::colour::red, .bold = true});
        QLabel* problem = ui::styled(ui::label("Problema", text.trimmed()), {.text = ui::colour::text});
        problem->setWordWrap(true);
        ui::fill(this,
                 ui::column({ui::row({ui::picture(ui::icon(Icon::Error), 18), ui::grow(title)}), problem}),
                 10);
        // The height is asked of the layout, so the contents must be in place before this call.
        pointAt(*control);
        control->installEventFilter(this);
        hideOnCorrection(control);
        QTimer::singleShot(milliseconds, this, &QWidget::hide);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The balloon is a separate window and would stay on the screen when the control's page or
        // window is hidden. The result is false in every case, so the control still receives its
        // events.
        if (event->type() == QEvent::Hide || (dateControl_ && typesIntoDate(event)))
            hide();
        return false;
    }

    void mousePressEvent(QMouseEvent*) override { hide(); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xFF, 0xFB, 0xEA));
        painter.strokePath(outline_, QPen(ui::colour::red, 2));
    }

private:
    /// The problem is told of what the user typed or chose; once the user changes that, it is gone. What
    /// the window itself puts into the control leaves the balloon.
    void hideOnCorrection(QWidget* control)
    {
        // These signals come from the user's actions only; setText(), setCurrentIndex() and
        // setChecked() do not emit them.
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            connect(edit, &QLineEdit::textEdited, this, &QWidget::hide);
        else if (auto* list = qobject_cast<QComboBox*>(control))
            connect(list, &QComboBox::activated, this, &QWidget::hide);
        else if (auto* box = qobject_cast<QAbstractButton*>(control))
            connect(box, &QAbstractButton::clicked, this, &QWidget::hide);
        // An editable list needs both connections: one for a choice from the list, one for typing
        // in its line.
        if (auto* list = qobject_cast<QComboBox*>(control); list && list->lineEdit())
            connect(list->lineEdit(), &QLineEdit::textEdited, this, &QWidget::hide);
        // A date field's change signals also fire when the program sets the date, so the keys that
        // change it are watched instead.
        dateControl_ = qobject_cast<QDateTimeEdit*>(control) != nullptr;
    }

    static bool typesIntoDate(const QEvent* event)
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool digit = key->text().size() == 1 && key->text()[0].isDigit();
        return digit || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete ||
               key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
    }

    /// Above the control, or below it where the screen leaves no room.
    void pointAt(const QWidget& control)
    {
        const QRect room = control.screen()->availableGeometry();
        const QRect target(control.mapToGlobal(QPoint()), control.size());
        const int panelHeight = layout()->totalHeightForWidth(panelWidth);
        // The test is for the whole balloon, panel and arrow, to fit between the top of the screen
        // and the control.
        const bool above = target.top() - panelHeight - arrow >= room.top();
        // The balloon starts 10 pixels left of the control but is kept on the screen. With a right
        // edge at 1919, a control at 100 gives 90, and one at 1800 gives min(1790, 1619) = 1619.
        const int left = std::max(room.left(), std::min(target.left() - arrow, room.right() - panelWidth));
        setContentsMargins(0, above ? 0 : arrow, 0, above ? arrow : 0);
        setFixedSize(panelWidth, panelHeight + arrow);
        move(left, above ? target.top() - height() : target.bottom());

        // The tip aims 14 pixels inside the control's left edge, even when the panel was shifted:
        // for the control at 1800 and the panel at 1619 it is 195. The clamp keeps the arrow clear
        // of the rounded corners.
        const qreal tip = std::clamp(target.left() + 14 - left, 2 * arrow, panelWidth - 2 * arrow);
        // The arrow's base overlaps the panel by one pixel, so that united() joins the two shapes
        // into one outline.
        const qreal base = above ? panelHeight - 1 : arrow + 1;
        QPainterPath pointer;
        pointer.addPolygon(
            QPolygonF({{tip - arrow, base}, {tip, above ? height() : 0.0}, {tip + arrow, base}}));
        outline_.addRoundedRect(QRectF(0, above ? 0 : arrow, panelWidth, panelHeight), 5, 5);
        outline_ = outline_.united(pointer);
        setMask(outline_.toFillPolygon().toPolygon());
    }

    QPainterPath outline_;
    bool dateControl_ = false;
};

/// Turns to the page, and scrolls to the place, where the control is.
void reveal(QWidget* control)
{
    // The walk goes from the control up to its window, so nested tab pages and scroll areas are
    // each brought to show it.
    for (QWidget* holder = control; !holder->isWindow(); holder = holder->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(holder))
            area->ensureWidgetVisible(control);
        auto* pages = qobject_cast<QTabWidget*>(holder);
        for (int page = 0; pages && page < pages->count(); ++page) {
            if (pages->widget(page)->isAncestorOf(control))
                pages->setCurrentIndex(page);
        }
    }
}

} // namespace

void ArataProblema(const QString& text, QWidget* control)
{
    // The pointer becomes null when a balloon is deleted along with its control, and the delete
    // below then does nothing.
    static QPointer<QWidget> last;
    delete last;
    reveal(control);
    if (control->focusPolicy() != Qt::NoFocus)
        control->setFocus(Qt::TabFocusReason);
    last = new Balloon(text, control);
    last->show();
}

} // namespace zumiro
