/*
 * Builds the input controls of the windows and gives them a common behaviour at the keyboard. The
 * factories create a control, set its limits and width, and hang validators and event filters on
 * it; these helpers are children of the control they serve and are deleted with it. Text typed in
 * upper-case fields and editable lists is converted to the letters of the stored code page, so it
 * can be compared with stored names. The functions at the end fill lists and set values in
 * controls that already exist.
 */
#include "core/ui/kit/controls.h"

#include "core/ui/kit/date_edit.h"
#include "core/ui/kit/look.h"
#include "platform/base/code_page.h"
#include "platform/base/dates.h"
#include "platform/os/clock.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QSet>
#include <QStringListModel>

namespace zumiro {

namespace ui {

namespace {

/// A keyboard types S and T with a comma below, and the files hold them with a cedilla. Names that are
/// typed to be compared with stored ones must have the stored letters.
QChar asStored(QChar letter)
{
    // The letter goes to the code page and back, which leaves the form that the files hold. An
    // encoded '?' is taken as "no such letter" and the letter stays as typed; a real question mark
    // comes out the same.
    const CodePage& page = CodePage::windows1250();
    const char byte = page.encode(letter);
    return byte == '?' ? letter : page.decode(QByteArray(1, byte)).front();
}

// Rewrites the text instead of refusing it: the line edit takes over what validate() leaves in the
// string. One character replaces one character, so the length and the caret position stay valid.
class UpperCase : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int&) const override
    {
        for (QChar& letter : text)
            letter = asStored(letter.toUpper());
        return Acceptable;
    }
};

/// The suggestions of a list swallow Enter, and what is typed next would land one field too early.
class EnterMovesOn : public QObject {
public:
    explicit EnterMovesOn(QComboBox* list) : QObject(list), list_(list) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The event is posted, not sent, so the suggestions first finish taking the choice and the
        // window sees Enter afterwards. A copy is needed because the queue deletes what is posted
        // to it, and the original belongs to Qt.
        if (isEnter(event))
            QCoreApplication::postEvent(list_->window(), event->clone());
        return false;
    }

private:
    QComboBox* list_;
};

/// A completion offered in the line is taken by Enter as it stands, and Enter then moves on as it does
/// in any other field; the line would otherwise keep Enter for itself.
class EnterTakesCompletion : public QObject {
public:
    explicit EnterTakesCompletion(QComboBox* list) : QObject(list), list_(list) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The completed part stands selected in the line: with "ION" typed and "IONESCU" offered,
        // "ESCU" is selected. Dropping the selection keeps the whole name.
        if (isEnter(event) && list_->lineEdit())
            list_->lineEdit()->deselect();
        return false;
    }

private:
    QComboBox* list_;
};

class Button : public QPushButton {
protected:
    bool event(QEvent* event) override
    {
        // The second press of a double click arrives as this event; swallowing it makes a double
        // click run the handler once. Buttons that repeat need their quick presses.
        if (event->type() == QEvent::MouseButtonDblClick && !autoRepeat())
            return true;
        if (isEnter(event)) {
            // Holding Enter down clicks once. The repeats are still accepted below, so they do not
            // travel on to the window.
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
                click();
            event->accept();
            return true;
        }
        // Qt would click a tenth of a second later, after whatever was typed meanwhile.
        if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            // Taking the focus first lets the field being left finish its editing before the click
            // is handled. A shortcut shared by several controls is ambiguous and goes to Qt, which
            // does not click for it.
            setFocus();
            click();
            return true;
        }
        return QPushButton::event(event);
    }
};

/// A key that would step a closed list to another item opens it instead, and the wheel passes it by:
/// what the list holds changes only by a choice made in the open list.
class ChoiceOnlyWhenOpen : public QObject {
public:
    using QObject::QObject;

    // Wants to be installed on a QComboBox and nothing else, since the watched object is cast
    // without a check.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel)
            return true;
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        static const QSet<int> steps = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                        Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        const bool letter = !key->text().isEmpty() && key->text().front().isLetterOrNumber();
        // Combinations with Alt or Ctrl pass, so shortcuts keep working. A letter or digit counts
        // as a step because a closed list would jump to the item that begins with it.
        if ((key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) ||
            (!steps.contains(key->key()) && !letter))
            return false;
        static_cast<QComboBox*>(watched)->showPopup();
        // The key is used up by opening the list: it does not also move the selection.
        return true;
    }
};

/// Wide enough for a short field's whole text, and for the usual text of a long one.
void fitTo(QWidget* field, int characters)
{
    if (characters <= 0)
        return;
    // With an 'N' of 10 pixels, 8 characters give a fixed 104. For 40 the count is capped at 28,
    // giving 304, and the minimum becomes min(304, 240) = 240; such a field may still grow with
    // the window.
    const int width = field->fontMetrics().horizontalAdvance('N') * std::min(characters, 28) + 24;
    if (characters <= 13)
        field->setFixedWidth(width);
    else
        field->setMinimumWidth(std::min(width, 120 + 3 * std::min(characters, 50)));
}

void limit(QPlainTextEdit* memo, int maxLength)
{
    on(memo, &QPlainTextEdit::textChanged, [=] {
        // The document counts one closing paragraph mark that the user did not type, hence the 1.
        const int excess = memo->document()->characterCount() - 1 - maxLength;
        if (excess <= 0)
            return;
        // What was just typed or pasted ends at the caret.
        QTextCursor cursor = memo->textCursor();
        // A caret too near the start cannot have the excess before it, so the cut is made at the
        // end of the text.
        if (cursor.position() < excess)
            cursor.movePosition(QTextCursor::End);
        // With a limit of 100 and 98 characters present, pasting 5 at position 50 leaves the caret
        // at 55 and an excess of 3: positions 52 to 55 go, and the first two pasted characters
        // stay. The removal raises textChanged again, which then finds no excess.
        cursor.setPosition(cursor.position() - excess, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    });
}

} // namespace

QLabel* label(const QString& name, const QString& text)
{
    auto* control = named(new QLabel(text), name);
    // Qt would otherwise guess the format, and a text that looks like HTML would be shown as
    // markup.
    control->setTextFormat(Qt::PlainText);
    return control;
}

QLabel* valueLabel(const QString& name, const QString& text)
{
    return styled(label(name, text), {.text = colour::navy, .bold = true});
}

QLabel* note(const QString& text)
{
    QLabel* control = styled(label({}, text), {.text = colour::muted});
    control->setWordWrap(true);
    return control;
}

QLabel* picture(const QIcon& icon, int side)
{
    auto* control = new QLabel;
    control->setPixmap(icon.pixmap(side));
    control->setFixedSize(side, side);
    return control;
}

QLineEdit* textEdit(const QString& name, int maxLength)
{
    auto* edit = named(new QLineEdit, name);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    fitTo(edit, maxLength);
    return edit;
}

QLineEdit* upperEdit(const QString& name, int maxLength)
{
    QLineEdit* edit = textEdit(name, maxLength);
    edit->setValidator(new UpperCase(edit));
    return edit;
}

QLineEdit* secret(QLineEdit* edit)
{
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QLineEdit* readOnlyEdit(const QString& name)
{
    QLineEdit* edit = styled(textEdit(name), {.background = colour::window});
    edit->setReadOnly(true);
    // Tab passes the field by, while a click still allows its text to be selected and copied.
    edit->setFocusPolicy(Qt::ClickFocus);
    return edit;
}

QPlainTextEdit* memo(const QString& name, int lines, int maxLength)
{
    auto* edit = named(new QPlainTextEdit, name);
    edit->setTabChangesFocus(true);
    edit->setFixedHeight(lines * edit->fontMetrics().lineSpacing() + 14);
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (maxLength > 0)
        limit(edit, maxLength);
    return edit;
}

TNumericEdit* numericEdit(const QString& name, Fixed maska, int maxLength)
{
    return named(new TNumericEdit(maska, maxLength), name);
}

TNumericF* numericF(const QString& name, int maskInt, int maskZec, int maxLength)
{
    return named(new TNumericF(maskInt, maskZec, maxLength), name);
}

TCNPEdit* cnpEdit(const QString& name, bool acceptGol)
{
    return named(new TCNPEdit(acceptGol), name);
}

QDateEdit* dateEdit(const QString& name)
{
    return named(new DateEdit(os::today()), name);
}

QComboBox* combo(const QString& name, const QStringList& items)
{
    auto* list = named(new QComboBox, name);
    list->setMaxVisibleItems(20);
    list->addItems(items);
    if (items.isEmpty()) {
        // Filled later from the data, which must not decide the size of the window.
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(16);
    }
    return list;
}

QComboBox* choiceCombo(const QString& name, const QStringList& items)
{
    QComboBox* list = combo(name, items);
    // The filter watches the list itself, not its popup, so the keys work as usual once the list
    // is open.
    list->installEventFilter(new ChoiceOnlyWhenOpen(list));
    return list;
}

QComboBox* editableCombo(const QString& name, int maxLength)
{
    QComboBox* list = combo(name);
    // Must come first: the completer and the line edit used below exist only in an editable list,
    // and a validator set earlier would be lost.
    list->setEditable(true);
    // Enter would otherwise add the typed text to the items.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setValidator(new UpperCase(list));
    list->completer()->setCompletionMode(QCompleter::PopupCompletion);
    list->completer()->popup()->installEventFilter(new EnterMovesOn(list));
    if (maxLength > 0) {
        list->lineEdit()->setMaxLength(maxLength);
        list->setMinimumContentsLength(std::min(maxLength, 16));
    }
    return list;
}

void completeFrom(QComboBox* list, const QStringList& names)
{
    QCompleter* completer = list->completer();
    // The mode also tells whether this list was prepared before, so repeated calls change the
    // names without adding a second filter. The list must be editable, or it has no completer.
    if (completer->completionMode() != QCompleter::InlineCompletion) {
        completer->setCompletionMode(QCompleter::InlineCompletion);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        list->installEventFilter(new EnterTakesCompletion(list));
    }
    // The completer owns the model and deletes its previous one when a new one is set.
    completer->setModel(new QStringListModel(names, completer));
}

QCheckBox* checkBox(const QString& name, const QString& caption, bool checked)
{
    auto* box = named(new QCheckBox(caption), name);
    box->setChecked(checked);
    return box;
}

QPushButton* button(const QString& name, const QString& caption, Icon icon, Handler handler)
{
    QPushButton* control = named(new Button, name);
    control->setText(caption);
    control->setIcon(ui::icon(icon));
    control->setIconSize({18, 18});
    // In a dialog, push buttons are auto-default, and Enter pressed in a field could click one of
    // them.
    control->setAutoDefault(false);
    control->setCursor(Qt::PointingHandCursor);
    if (handler)
        onClick(control, std::move(handler));
    return control;
}

QPushButton* mainButton(const QString& name, const QString& caption, Icon icon, Handler handler)
{
    // Created without an icon, since the usual one is replaced by a white one that shows on the
    // blue background.
    QPushButton* control = button(name, caption, Icon::None, std::move(handler));
    control->setIcon(ui::icon(icon, colour::white));
    return styled(control, {.text = colour::white, .background = colour::blue, .bold = true});
}

QMenu* dropDownMenu(QAbstractButton* button)
{
    auto* menu = new QMenu(button);
    onClick(button, [=] { menu->popup(button->mapToGlobal(QPoint(0, button->height()))); });
    return menu;
}

QAction* addEntry(QMenu* menu, const QString& name, const QString& caption, Handler handler, Icon icon)
{
    QAction* entry = named(menu->addAction(ui::icon(icon), caption), name);
    if (handler)
        on(entry, &QAction::triggered, std::move(handler));
    return entry;
}

void setItems(QComboBox* list, const QStringList& items)
{
    // The earlier choice is lost with the items; the first new item normally becomes the current
    // one.
    list->clear();
    list->addItems(items);
}

} // namespace ui

void UmpleCombo(QComboBox* list, const QStringList& values)
{
    // Comparison ignores case, and new values join the set as they are taken. With "Cluj" in the
    // list, the values "CLUJ", " ", "Iasi" and "IASI" add only "Iasi".
    QSet<QString> known;
    for (int i = 0; i < list->count(); ++i)
        known.insert(list->itemText(i).toUpper());

    QStringList fresh;
    for (const QString& value : values) {
        if (!value.trimmed().isEmpty() && !known.contains(value.toUpper())) {
            known.insert(value.toUpper());
            fresh.append(value);
        }
    }
    list->addItems(fresh);
}

void SelecteazaCombo(QComboBox* list, const QString& text)
{
    // The whole text must match, in any case. When nothing matches, findText() gives -1 and the
    // list is left without a choice.
    list->setCurrentIndex(list->findText(text, Qt::MatchFixedString));
}

void SetData(QDateEdit* picker, QDate date)
{
    // QDateEdit ignores an invalid date and would go on showing the previous one, so a fixed date
    // takes its place.
    picker->setDate(date.isValid() ? date : fromDayNumber(1));
}

} // namespace zumiro
