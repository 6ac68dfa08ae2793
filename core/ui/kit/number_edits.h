#pragma once

#include "platform/base/fraction.h"

#include <QDate>
#include <QLineEdit>

namespace zumiro {

/// An edit whose text the user changes only one checked key at a time: nothing is pasted or dropped.
class KeyedEdit : public QLineEdit {
public:
    QSize sizeHint() const override;

    /// After a character that a number field refuses, with the balloon: the typing stops there until
    /// the user erases, moves the caret or types over a selection, since what follows would make
    /// another number of the digits around it ("7.5" is not 75). Until then the keys that would leave
    /// the field (Enter, Tab, Up, Down) only show the balloon again: a clerk who types without looking
    /// would otherwise put the rest of the number into the next field, and the next field's value
    /// after it. Nothing saves or posts meanwhile (`ui::requireFinishedTyping`). The stop outlives a
    /// turned page of tabs, whose fields the window saves with the rest, and ends when the window closes.
    bool isStopped() const { return !stopped_.isEmpty(); }
    /// What the balloon says of a stopped typing: why it stopped, and how to go on. Empty when it did not.
    QString refusal() const;
    /// For a window that closes: a field on a page of tabs not shown hears nothing of it.
    void forgetStop() { stopped_.clear(); }

protected:
    /// The text and the caret while a key is being applied.
    struct Typing {
        QString text;
        int caret = 0;
        bool erasedSelection = false;

        void insert(QChar character) { text.insert(caret++, character); }
        /// Backspace or Delete.
        void erase(QChar key);
        /// Why a character was refused.
        QString problem;
    };
    static constexpr QChar backspace = u'\b';
    static constexpr QChar del = u'\x7F';

    /// `maxLength` bounds typing only: a longer value that the program sets is never cut.
    KeyedEdit(int maxLength, int usualLength, bool stopsAtRefusal = false);

    /// What a key leaves: the edit as it was; the text without the selection that the key was typed
    /// over, and nothing more; or the typing as `apply` made it.
    enum class Outcome { Refused, SelectionGone, Applied };

    /// Applies a character, `backspace` or `del` to the text, from which the selection is already gone.
    virtual Outcome apply(Typing& typing, QChar key) const = 0;
    bool isFull(const Typing& typing) const { return maxLength_ > 0 && typing.text.size() >= maxLength_; }

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    /// Whether a key that leaves the field is kept for the balloon of a stopped typing.
    bool keepsLeaving();

    int maxLength_;
    int usualLength_;
    bool stopsAtRefusal_;
    QString stopped_;
    bool typing_ = false;
};

class NumberEdit : public KeyedEdit {
public:
    /// 0 when the text is not a number.
    Fixed Valoare() const;
    /// The same with all its decimals, for the few rates that have six.
    Fraction exact() const;
    std::int64_t whole() const { return Valoare().whole(); }

    void setValoare(Fixed value) { setText(value.toString()); }

protected:
    NumberEdit(int maxLength, int usualLength);
};

/// An amount or a rate. Of its mask only the sign, the printed length and the decimals matter.
class TNumericEdit : public NumberEdit {
public:
    explicit TNumericEdit(Fixed maska = 0, int maxLength = 0);

    void Initializeaza(const QString& text);
    const QString& Initial() const { return initial_; }
    bool Intact() const;

private:
    Outcome apply(Typing& typing, QChar key) const override;
    bool DepasesteMasca(const QString& candidate) const { return !maskProblem(candidate).isEmpty(); }
    /// Why the mask refuses the candidate; empty when it does not.
    QString maskProblem(const QString& candidate) const;

    Fixed maska_;
    QString initial_ = "0";
};

/// A number of at most |maskInt| whole digits and `maskZec` decimals, unlimited when both are 0.
/// A positive `maskInt` forbids the minus sign.
class TNumericF : public NumberEdit {
public:
    explicit TNumericF(int maskInt = 0, int maskZec = 0, int maxLength = 10);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Outcome apply(Typing& typing, QChar key) const override;
    bool accepts(Typing& typing, QChar key) const;
    bool refuses(Typing& typing, const char* problem) const;
    bool acceptsBackspace(Typing& typing) const;
    bool RespectaMasca(QString text) const;

    int maskInt_;
    int maskZec_;
    bool enteredByClick_ = false;
};

namespace ui {

/// Shown, or hidden only because the page of tabs that holds it is not the one shown, in a window that
/// is: a page that the user turns, whose fields wait for the window's save with the rest.
bool isShownButForTabs(const QWidget& control);

} // namespace ui

/// A personal numeric code.
class TCNPEdit : public KeyedEdit {
public:
    explicit TCNPEdit(bool acceptGol = false);

    bool Corect() const;
    QString Sex() const;
    QDate NascutLa() const;

    /// Whether an empty text is `Corect`.
    bool AcceptGol;

private:
    Outcome apply(Typing& typing, QChar key) const override;
};

} // namespace zumiro
