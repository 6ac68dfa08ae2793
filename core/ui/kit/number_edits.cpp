/*
 * Text fields that judge each key before it reaches the text. KeyedEdit::keyPressEvent turns the
 * key into a character, builds a Typing with the selection already removed, and lets the
 * subclass's apply edit that copy; the Outcome decides whether the field takes the copy, loses
 * only its selection or stays as it was. In fields that stop at a refusal, stopped_ holds the
 * reason and blocks further typing and leaving by key until the user erases, types over a
 * selection or moves the caret, or the program sets a new text.
 */
#include "core/ui/kit/number_edits.h"

#include "core/rules/personal_code.h"
#include "core/ui/kit/balloon.h"
#include "core/ui/kit/handlers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTabWidget>

namespace zumiro {

namespace {

bool isDigit(QChar key)
{
    return key >= u'0' && key <= u'9';
}

// 12.50 gives 5 - 2 - 1 = 2; both 12 and a text that ends in the point give 0.
qsizetype decimalsOf(const QString& number)
{
    const qsizetype point = number.indexOf('.');
    return point < 0 ? 0 : number.size() - point - 1;
}

// Why a number field refuses a character.
constexpr const char* notANumber = "Aici se scrie doar un numar!";
constexpr const char* wholeNumber = "Aici se scrie un numar intreg, fara zecimale!";
constexpr const char* tooManyDigits = "Numarul are prea multe cifre!";
constexpr const char* tooManyDecimals = "Numarul are prea multe zecimale!";
constexpr const char* notNegative = "Numarul nu poate fi negativ!";
constexpr const char* misplaced = "Numar incorect!";
// A typing that stopped takes no key until it is put right, so the balloon says how: in an empty field
// as well, since a digit typed after a refused minus would make the number positive unseen.
constexpr const char* goOn = "Stergeti si scrieti din nou.";

} // namespace

// Climbs from the control to its window. A page that is not current is hidden inside the
// QStackedWidget of a QTabWidget, and such a hidden holder is passed over; any other hidden one
// makes the answer false.
bool ui::isShownButForTabs(const QWidget& control)
{
    for (const QWidget* holder = &control; !holder->isWindow(); holder = holder->parentWidget()) {
        const QWidget* parent = holder->parentWidget();
        const bool tabPage = qobject_cast<const QStackedWidget*>(parent) &&
                             qobject_cast<const QTabWidget*>(parent->parentWidget());
        if (holder->isHidden() && !tabPage)
            return false;
    }
    return control.window()->isVisible();
}

void KeyedEdit::Typing::erase(QChar key)
{
    if (erasedSelection)
        return;
    if (key == del)
        text.remove(caret, 1);
    else if (caret > 0)
        text.remove(--caret, 1);
}

KeyedEdit::KeyedEdit(int maxLength, int usualLength, bool stopsAtRefusal)
    : maxLength_(maxLength), usualLength_(usualLength), stopsAtRefusal_(stopsAtRefusal)
{
    // A text that the program sets is a new start.
    connect(this, &QLineEdit::textChanged, this, [this] {
        // keyPressEvent sets typing_ around its own setText, so only a text from elsewhere ends
        // the stop.
        if (!typing_)
            stopped_.clear();
    });
    // Text entered in these ways would not pass through keyPressEvent and apply.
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

QString KeyedEdit::refusal() const
{
    return isStopped() ? stopped_ + '\n' + goOn : QString();
}

// True means that the field holds the user back and has shown why.
bool KeyedEdit::keepsLeaving()
{
    if (!isStopped() || isReadOnly())
        return false;
    ArataProblema(refusal(), this);
    return true;
}

bool KeyedEdit::event(QEvent* event)
{
    // QWidget::event uses Tab to move the focus before keyPressEvent could see it, so Tab is
    // caught here.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && keepsLeaving())
            return true;
    }
    return QLineEdit::event(event);
}

void KeyedEdit::mousePressEvent(QMouseEvent* event)
{
    stopped_.clear(); // the caret is put somewhere by hand
    QLineEdit::mousePressEvent(event);
}

/// A window closed, or a field that no longer applies, leaves nothing to put right; a turned page of
/// tabs is still to be saved.
void KeyedEdit::hideEvent(QHideEvent* event)
{
    if (!ui::isShownButForTabs(*this))
        stopped_.clear();
    QLineEdit::hideEvent(event);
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
    else if (key == ',')
        key = '.'; // the decimal mark as clerks write it, and the decimal key of a Romanian keypad

    if (key.isNull()) {
        const bool leaves = ui::isEnter(event) || event->key() == Qt::Key_Up ||
                            event->key() == Qt::Key_Down || event->key() == Qt::Key_PageUp ||
                            event->key() == Qt::Key_PageDown;
        if (leaves && keepsLeaving())
            return;
        // The range follows Qt's key codes: it takes in Return, Enter, Home, End, Left, Up and
        // Right, while Down and the page keys lie past it. What is not let through is ignored and
        // goes on to the parent, the paste shortcut included.
        const bool moves =
            event->key() >= Qt::Key_Return && event->key() <= Qt::Key_Right && event->key() != Qt::Key_Insert;
        if (moves || event == QKeySequence::Copy || event == QKeySequence::SelectAll) {
            stopped_.clear();
            QLineEdit::keyPressEvent(event);
        } else {
            event->ignore();
        }
        return;
    }

    const bool erases = key == backspace || key == del;
    if (erases || hasSelectedText())
        stopped_.clear();
    if (isStopped() && !isReadOnly()) {
        ArataProblema(refusal(), this);
        return;
    }
    Typing typing{text(), hasSelectedText() ? selectionStart() : cursorPosition(), hasSelectedText()};
    typing.text.remove(typing.caret, selectionLength());
    const Typing withoutSelection = typing;
    const Outcome outcome = isReadOnly() ? Outcome::Refused : apply(typing, key);
    if (outcome != Outcome::Applied && !erases && stopsAtRefusal_ && !isReadOnly()) {
        stopped_ = typing.problem.isEmpty() ? QString(misplaced) : typing.problem;
        ArataProblema(refusal(), this);
        // The next key would type over a selection that the refused one left, and start afresh.
        deselect();
    }
    // A selection typed over by a misplaced key still goes: 125 with 25 selected and a minus typed
    // becomes 1. Without a selection there is nothing to change.
    if (outcome == Outcome::Refused || (outcome == Outcome::SelectionGone && !typing.erasedSelection))
        return;
    const Typing& result = outcome == Outcome::Applied ? typing : withoutSelection;
    // The flag keeps textChanged from clearing the stop just recorded. It also covers the handlers
    // of textEdited, so a text that they set does not end the stop either.
    const QScopedValueRollback<bool> own(typing_, true);
    setText(result.text);
    setCursorPosition(result.caret);
    // setText clears the modified flag and does not emit textEdited, so both are made up for here.
    setModified(true);
    emit textEdited(text());
}

NumberEdit::NumberEdit(int maxLength, int usualLength) : KeyedEdit(maxLength, usualLength, true)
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
    // A field that was emptied still counts as untouched if it began as zero.
    return text() == initial_ || (text().isEmpty() && Fixed::parse(initial_) == Fixed(0));
}

// The mask is a number whose own text sets the limits. A mask of 0 sets none in maskProblem, but
// the point is still refused, since 0 has no decimals.
KeyedEdit::Outcome TNumericEdit::apply(Typing& typing, QChar key) const
{
    if (key == backspace || key == del) {
        typing.erase(key);
        return typing.erasedSelection || !DepasesteMasca(typing.text) ? Outcome::Applied : Outcome::Refused;
    }
    const bool hasDecimals = maska_ != maska_.truncated();
    if (!isDigit(key) && key != '-' && key != '.') {
        typing.problem = notANumber;
        return Outcome::Refused;
    }
    if (key == '.' && !hasDecimals) {
        typing.problem = wholeNumber;
        return Outcome::Refused;
    }
    // A digit takes the place of a lone 0, so 0 followed by 5 reads 5 and not 05.
    if (typing.text == "0" && (isDigit(key) || key == '-')) {
        typing = {};
        if (key == '-')
            return Outcome::Applied;
    }

    // A key that cannot go in here has still typed over the selection.
    const bool beforeMinus = typing.text.mid(typing.caret).startsWith('-');
    const bool fits =
        isDigit(key) || (key == '-' && typing.caret == 0) || (key == '.' && !typing.text.contains('.'));
    if (!fits || beforeMinus || isFull(typing)) {
        typing.problem = isFull(typing) ? tooManyDigits : misplaced;
        return Outcome::SelectionGone;
    }
    typing.insert(key);
    // The check needs the text as it would become, so the key goes in first; on a refusal
    // keyPressEvent drops the changed copy.
    typing.problem = maskProblem(typing.text);
    return typing.problem.isEmpty() ? Outcome::Applied : Outcome::Refused;
}

// With a mask whose text is 999.99, a third decimal is too many, and so is a seventh character;
// the length counts the point and the minus too. A positive mask refuses the minus, a negative one
// allows it.
QString TNumericEdit::maskProblem(const QString& candidate) const
{
    const QString mask = maska_.toString();
    if (maska_ == 0)
        return {};
    if (maska_ > 0 && candidate.startsWith('-'))
        return notNegative;
    if (decimalsOf(candidate) > decimalsOf(mask))
        return tooManyDecimals;
    return candidate.size() > mask.size() ? tooManyDigits : QString();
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
    // Coming back from another window or from a popup keeps the caret and the selection as they
    // were.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        selectAll();
}

void TNumericF::mousePressEvent(QMouseEvent* event)
{
    // The click that brought the focus is swallowed, since the base would put the caret where it
    // fell and undo selectAll.
    if (!std::exchange(enteredByClick_, false))
        NumberEdit::mousePressEvent(event);
}

KeyedEdit::Outcome TNumericF::apply(Typing& typing, QChar key) const
{
    // Delete does nothing here, not even beep: only Backspace erases.
    if (key == del)
        return Outcome::Refused;
    const bool known = key == backspace || isDigit(key) || key == '-' || key == '.';
    if (!known)
        typing.problem = notANumber;
    const bool accepted = known && (key == backspace ? acceptsBackspace(typing) : accepts(typing, key));
    if (accepted)
        return Outcome::Applied;
    QApplication::beep();
    // Only a key of another kind leaves the selection; a refused one has already typed over it.
    return known ? Outcome::SelectionGone : Outcome::Refused;
}

bool TNumericF::refuses(Typing& typing, const char* problem) const
{
    typing.problem = problem;
    return false;
}

bool TNumericF::accepts(Typing& typing, QChar key) const
{
    const QString& text = typing.text;
    if (key == '.' && maskZec_ == 0)
        return refuses(typing, wholeNumber);
    if (key == '-' && maskInt_ > 0)
        return refuses(typing, notNegative);
    if (!isDigit(key) && text.contains(key))
        return refuses(typing, misplaced);
    if ((text == "0" && key != '.') || (key == '-' && typing.caret == 1 && text.startsWith('0')))
        typing = {};

    // A zero may not be put in front of another digit: neither at caret 0 in 5 nor at caret 1 in
    // -5.
    const bool atFirstDigit = typing.caret == (text.startsWith('-') ? 1 : 0);
    const QChar next = typing.caret < text.size() ? text[typing.caret] : QChar();
    const bool leadingZero = key == '0' && atFirstDigit && isDigit(next);
    if (isFull(typing))
        return refuses(typing, tooManyDigits);
    if ((key == '-' && typing.caret > 0) || next == '-' || leadingZero)
        return refuses(typing, misplaced);
    typing.insert(key);
    if (!isDigit(key) || RespectaMasca(text))
        return true;
    return refuses(typing, decimalsOf(text) > maskZec_ ? tooManyDecimals : tooManyDigits);
}

// Erasing the last character leaves 0 rather than an empty field. Erasing can also break the mask:
// with 3 digits and 2 decimals, taking the point out of 123.45 would leave 12345, which is
// refused.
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

// With 3 and 2, -123.45 passes because the minus is not counted, and 1234 fails with 4 digits
// before the point. Two zeros as the mask set no limit, but a text that starts with 00 is refused
// even then.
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
    // An empty field is right or wrong by AcceptGol alone; isValidCnp is not asked.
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

// Lets any run of digits be typed, so an unfinished code is not refused; whether the code is valid
// is left to Corect.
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
