/*
 * Lets a date be typed over its own digits while QDateEdit still holds the parsed value, the
 * calendar and the limits. Characters go through keyPressEvent into overwrite, which edits the
 * line's text and calls setDate when the result names a day, so text() and date() can differ for a
 * while. As long as the text names no day, Tab is held in event and Enter in keyPressEvent, and
 * event also keeps Qt from replacing the text on a focus change. These paths share typedAnew_:
 * entry, a click or a refusal sets it, and the next overwriting key clears it.
 */
#include "core/ui/kit/date_edit.h"

#include "core/ui/kit/balloon.h"
#include "core/ui/kit/handlers.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace zumiro {

DateEdit::DateEdit(QDate date) : QDateEdit(date)
{
    setLocale(QLocale(QLocale::Romanian, QLocale::Romania));
    setDisplayFormat("dd.MM.yyyy");
    setMaximumDate({2199, 12, 31});
    setCalendarPopup(true);
    // Qt's validator would rewrite a date that is only half typed.
    lineEdit()->setValidator(nullptr);
    // Mouse presses land on the inner line edit and not on this widget, so they can be seen only
    // through a filter.
    lineEdit()->installEventFilter(this);
    setFixedWidth(fontMetrics().horizontalAdvance("00.00.0000") + 44);
}

bool DateEdit::requireComplete()
{
    if (isComplete())
        return true;
    ArataProblema("Data incorecta!", this);
    // The clerk types the date again, from its day.
    typedAnew_ = true;
    lineEdit()->setSelection(0, 2);
    return false;
}

bool DateEdit::event(QEvent* event)
{
    const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    // Tab is caught here because QWidget::event would turn it into a focus change before
    // keyPressEvent saw it. Shift is not excluded, so going backwards is held as well.
    const bool tab = key && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                     !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (tab && !requireComplete())
        return true;
    if (event->type() == QEvent::FocusIn)
        typedAnew_ = true;
    if ((event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) || isComplete())
        return QDateEdit::event(event);

    // Qt would quietly put another date in place of the mistyped one.
    const QString mistyped = text();
    QDateEdit::event(event);
    // Qt has just handled the focus change and may have altered the text. It is put back with the
    // line's signals blocked, so that Qt does not parse it again.
    const QSignalBlocker unparsed(lineEdit());
    lineEdit()->setText(mistyped);
    lineEdit()->setSelection(0, 2);
    return true;
}

bool DateEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress)
        typedAnew_ = true;
    return QDateEdit::eventFilter(watched, event);
}

void DateEdit::keyPressEvent(QKeyEvent* event)
{
    const QString key = event->text();
    // Alt with a letter that is no button's shortcut arrives as that letter.
    const bool command = event->modifiers() & Qt::ControlModifier && !(event->modifiers() & Qt::AltModifier);
    if (ui::isEnter(event) && !isComplete())
        requireComplete();
    else if (event->key() == Qt::Key_Backspace)
        lineEdit()->cursorBackward(false);
    else if (key.size() == 1 && !command && QString("0123456789.,/-").contains(key) && !isReadOnly())
        overwrite(key[0]);
    else if (event->key() != Qt::Key_Delete && (key.isEmpty() || !key[0].isPrint() || command))
        QDateEdit::keyPressEvent(event);
}

void DateEdit::overwrite(QChar key)
{
    QLineEdit& edit = *lineEdit();
    // Cutting or pasting can move the points, and overwriting would never put them back.
    const bool inShape = edit.text().size() == 10 && edit.text()[2] == '.' && edit.text()[5] == '.';
    // Typing 31012027 over 15.02.2024 passes through 35.02.2024 and 31.02.2024, which name no day
    // and leave date() alone, until the 1 of the month gives 31.01.2024.
    QString typed = inShape ? edit.text() : date().toString(displayFormat());
    int at = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
    if (!inShape || (key.isDigit() && typedAnew_))
        at = 0;
    typedAnew_ = false;
    const auto skipPoint = [&] { at += at < typed.size() && typed[at] == '.'; };
    skipPoint();
    if (key.isDigit() && at < typed.size()) {
        typed[at++] = key;
    } else if (at == 1 || at == 4) {
        // "5." is the day or month 05.
        typed[at] = typed[at - 1];
        typed[at++ - 1] = '0';
    }
    skipPoint();

    if (const QDate date = dateOf(typed); date.isValid())
        setDate(date);
    // The text is set after setDate, with signals held back, so that neither Qt's formatting nor
    // its parsing replaces a date that is half typed.
    const QSignalBlocker unparsed(edit);
    edit.setText(typed);
    edit.setSelection(at, 1);
}

QDate DateEdit::dateOf(const QString& text) const
{
    const QDate date = QDate::fromString(text, displayFormat());
    return date >= minimumDate() && date <= maximumDate() ? date : QDate();
}

} // namespace zumiro
