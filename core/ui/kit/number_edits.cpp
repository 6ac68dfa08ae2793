#include "core/ui/kit/number_edits.h"

#include "core/rules/personal_code.h"

#include <QApplication>
#include <QKeyEvent>

namespace zumiro {

namespace {

bool isDigit(QChar key)
{
    return key >= u'0' && key <= u'9';
}

qsizetype decimalsOf(const QString& number)
{
    const qsizetype point = number.indexOf('.');
    return point < 0 ? 0 : number.size() - point - 1;
}

} // namespace

void KeyedEdit::Typing::erase(QChar key)
{
    if (erasedSelection)
        return;
    if (key == del)
        text.remove(caret, 1);
    else if (caret > 0)
        text.remove(--caret, 1);
}

KeyedEdit::KeyedEdit(int maxLength, int usualLength) : maxLength_(maxLength), usualLength_(usualLength)
{
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize KeyedEdit::sizeHint() const
{
    return {fontMetrics().horizontalAdvance('0') * std::max(usualLength_, 5) + 18,
            QLineEdit::sizeHint().height()};
}

void KeyedEdit::keyPressEvent(QKeyEvent* event)
{
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    QChar key =
        event->text().size() == 1 && event->text()[0].isPrint() && !command ? event->text()[0] : QChar();
    if (event->key() == Qt::Key_Backspace)
        key = backspace;
    else if (event->key() == Qt::Key_Delete)
        key = del;
    else if (key == ',' && (event->modifiers() & Qt::KeypadModifier))
        key = '.'; // the decimal key of a Romanian keypad

    if (key.isNull()) {
        const bool moves =
            event->key() >= Qt::Key_Return && event->key() <= Qt::Key_Right && event->key() != Qt::Key_Insert;
        if (moves || event == QKeySequence::Copy || event == QKeySequence::SelectAll)
            QLineEdit::keyPressEvent(event);
        else
            event->ignore();
        return;
    }

    Typing typing{text(), hasSelectedText() ? selectionStart() : cursorPosition(), hasSelectedText()};
    typing.text.remove(typing.caret, selectionLength());
    const Typing withoutSelection = typing;
    const Outcome outcome = isReadOnly() ? Outcome::Refused : apply(typing, key);
    if (outcome == Outcome::Refused || (outcome == Outcome::SelectionGone && !typing.erasedSelection))
        return;
    const Typing& result = outcome == Outcome::Applied ? typing : withoutSelection;
    setText(result.text);
    setCursorPosition(result.caret);
    setModified(true);
    emit textEdited(text());
}

NumberEdit::NumberEdit(int maxLength, int usualLength) : KeyedEdit(maxLength, usualLength)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setText("0");
}

Fixed NumberEdit::Valoare() const
{
    return Fixed::parse(text()).value_or(0);
}

Fraction NumberEdit::exact() const
{
    return Fraction::parse(text()).value_or(0);
}

TNumericEdit::TNumericEdit(Fixed maska, int maxLength)
    : NumberEdit(maxLength, maska == 0 ? 10 : int(maska.toString().size())), maska_(maska)
{
}

void TNumericEdit::Initializeaza(const QString& text)
{
    initial_ = text;
    setText(text);
}

bool TNumericEdit::Intact() const
{
    return text() == initial_ || (text().isEmpty() && Fixed::parse(initial_) == Fixed(0));
}

KeyedEdit::Outcome TNumericEdit::apply(Typing& typing, QChar key) const
{
    if (key == backspace || key == del) {
        typing.erase(key);
        return typing.erasedSelection || !DepasesteMasca(typing.text) ? Outcome::Applied : Outcome::Refused;
    }
    if (key == ',')
        key = '.';
    const bool hasDecimals = maska_ != maska_.truncated();
    if (!isDigit(key) && key != '-' && !(key == '.' && hasDecimals))
        return Outcome::Refused;
    if (typing.text == "0" && (isDigit(key) || key == '-')) {
        typing = {};
        if (key == '-')
            return Outcome::Applied;
    }

    // A key that cannot go in here has still typed over the selection.
    const bool beforeMinus = typing.text.mid(typing.caret).startsWith('-');
    const bool fits =
        isDigit(key) || (key == '-' && typing.caret == 0) || (key == '.' && !typing.text.contains('.'));
    if (!fits || beforeMinus || isFull(typing))
        return Outcome::SelectionGone;
    typing.insert(key);
    return DepasesteMasca(typing.text) ? Outcome::Refused : Outcome::Applied;
}

bool TNumericEdit::DepasesteMasca(const QString& candidate) const
{
    const QString mask = maska_.toString();
    return maska_ != 0 && ((maska_ > 0 && candidate.startsWith('-')) || candidate.size() > mask.size() ||
                           decimalsOf(candidate) > decimalsOf(mask));
}

TNumericF::TNumericF(int maskInt, int maskZec, int maxLength)
    : NumberEdit(maxLength, maskInt != 0 && std::abs(maskInt) + maskZec <= 4 ? 5 : std::max(maxLength, 10)),
      maskInt_(maskInt),
      maskZec_(maskZec)
{
}

void TNumericF::focusInEvent(QFocusEvent* event)
{
    NumberEdit::focusInEvent(event);
    enteredByClick_ = event->reason() == Qt::MouseFocusReason;
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        selectAll();
}

void TNumericF::mousePressEvent(QMouseEvent* event)
{
    if (!std::exchange(enteredByClick_, false))
        NumberEdit::mousePressEvent(event);
}

KeyedEdit::Outcome TNumericF::apply(Typing& typing, QChar key) const
{
    // Delete does nothing here, not even beep: only Backspace erases.
    if (key == del)
        return Outcome::Refused;
    const bool known = key == backspace || isDigit(key) || key == '-' || key == '.';
    const bool accepted = known && (key == backspace ? acceptsBackspace(typing) : accepts(typing, key));
    if (accepted)
        return Outcome::Applied;
    QApplication::beep();
    // Only a key of another kind leaves the selection; a refused one has already typed over it.
    return known ? Outcome::SelectionGone : Outcome::Refused;
}

bool TNumericF::accepts(Typing& typing, QChar key) const
{
    const QString& text = typing.text;
    const bool allowed = isDigit(key) || (key == '.' && maskZec_ > 0) || (key == '-' && maskInt_ <= 0);
    if (!allowed || (!isDigit(key) && text.contains(key)))
        return false;
    if ((text == "0" && key != '.') || (key == '-' && typing.caret == 1 && text.startsWith('0')))
        typing = {};

    const bool atFirstDigit = typing.caret == (text.startsWith('-') ? 1 : 0);
    const QChar next = typing.caret < text.size() ? text[typing.caret] : QChar();
    const bool leadingZero = key == '0' && atFirstDigit && isDigit(next);
    if ((key == '-' && typing.caret > 0) || next == '-' || leadingZero || isFull(typing))
        return false;
    typing.insert(key);
    return !isDigit(key) || RespectaMasca(text);
}

bool TNumericF::acceptsBackspace(Typing& typing) const
{
    if (typing.erasedSelection || typing.caret == 0)
        return true;
    typing.erase(backspace);
    if (typing.text.isEmpty()) {
        typing.insert('0');
        QApplication::beep();
    }
    return RespectaMasca(typing.text);
}

bool TNumericF::RespectaMasca(QString text) const
{
    text.remove('-');
    if (text.startsWith("00"))
        return false;
    return (maskInt_ == 0 && maskZec_ == 0) ||
           (text.section('.', 0, 0).size() <= std::abs(maskInt_) && decimalsOf(text) <= maskZec_);
}

TCNPEdit::TCNPEdit(bool acceptGol) : KeyedEdit(13, 14), AcceptGol(acceptGol) {}

bool TCNPEdit::Corect() const
{
    return text().isEmpty() ? AcceptGol : isValidCnp(text());
}

QString TCNPEdit::Sex() const
{
    return sexOfCnp(text());
}

QDate TCNPEdit::NascutLa() const
{
    return birthDateOfCnp(text());
}

KeyedEdit::Outcome TCNPEdit::apply(Typing& typing, QChar key) const
{
    if (key == backspace || key == del) {
        typing.erase(key);
        return Outcome::Applied;
    }
    if (!isDigit(key))
        return Outcome::Refused;
    if (typing.text == "0")
        typing = {};
    if (isFull(typing))
        return Outcome::SelectionGone;
    typing.insert(key);
    return Outcome::Applied;
}

} // namespace zumiro
