#include "core/ui/kit/handlers.h"

#include "core/ui/kit/balloon.h"
#include "core/ui/kit/date_edit.h"
#include "core/ui/kit/message.h"
#include "core/ui/kit/number_edits.h"
#include "platform/base/error.h"
#include "platform/os/shell.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTabWidget>

namespace zumiro::ui {

namespace {

struct FieldProblem {
    QWidget* control;
    QString text;
};

class EnterFilter : public QObject {
public:
    EnterFilter(QWidget* control, Handler handler) : QObject(control), handler_(std::move(handler))
    {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A date that names no day, and a number whose typing stopped, keep Enter for their balloon.
        const auto* date = dynamic_cast<DateEdit*>(watched);
        const auto* number = dynamic_cast<KeyedEdit*>(watched);
        if (!isEnter(event) || (date && !date->isComplete()) || (number && number->isStopped()))
            return false;
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            guarded(handler_);
        event->accept();
        return true;
    }

private:
    Handler handler_;
};

} // namespace

bool guarded(const Handler& work)
{
    try {
        work();
        return true;
    } catch (const os::NotOpened&) {
        reportFailure();
        return true;
    } catch (...) {
        reportFailure();
        return false;
    }
}

bool guarded(const QString& title, const Handler& work)
{
    try {
        work();
        return true;
    } catch (const os::NotOpened& unopened) {
        showInfo(title, unopened.message());
        return true;
    } catch (const Error& error) {
        showError(title, error.message());
    } catch (...) {
        reportFailure();
    }
    return false;
}

void reportFailure()
{
    QString text;
    try {
        throw;
    } catch (const FieldProblem& problem) {
        ArataProblema(problem.text, problem.control);
        return;
    } catch (const os::NotOpened& unopened) {
        // The document was written; only showing it failed, and the message says where it is.
        showInfo("Document salvat", unopened.message());
        return;
    } catch (const Error& error) {
        text = error.message();
    } catch (const std::bad_alloc&) {
        text = "Memoria calculatorului nu ajunge pentru aceasta operatiune!";
    } catch (const std::exception& error) {
        text = "Operatiunea a fost oprita de o eroare neasteptata!\n" + QString::fromLocal8Bit(error.what());
    } catch (...) {
        text = "Operatiunea a fost oprita de o eroare neasteptata!";
    }

    // A failure that repeats while its box is open (in a timer, in painting) must not pile up boxes.
    static bool showing = false;
    if (!showing) {
        const QScopedValueRollback once(showing, true);
        showError("Operatiunea nu a reusit", text);
    }
}

void require(bool condition, QWidget* control, const QString& problem)
{
    if (!condition)
        throw FieldProblem{control, problem};
}

void requireFinishedTyping(const QWidget& scope)
{
    QList<QLineEdit*> lines = scope.findChildren<QLineEdit*>();
    if (auto* itself = qobject_cast<QLineEdit*>(const_cast<QWidget*>(&scope)))
        lines.prepend(itself);
    for (QLineEdit* line : lines) {
        auto* edit = dynamic_cast<KeyedEdit*>(line);
        if (edit && edit->isStopped() && edit->isEnabled() && !edit->isReadOnly() && isShownButForTabs(*edit))
            require(false, edit, edit->refusal());
    }
    for (QDateEdit* picker : scope.findChildren<QDateEdit*>()) {
        if (auto* date = dynamic_cast<DateEdit*>(picker); date && date->isVisible() && date->isEnabled())
            require(date->isComplete(), date, "Data incorecta!");
    }
}

void onClick(QAbstractButton* button, Handler handler)
{
    on(button, &QAbstractButton::clicked, [handler = std::move(handler), busy = std::make_shared<bool>()] {
        if (*busy)
            return;
        const QScopedValueRollback running(*busy, true);
        handler();
    });
}

void onChange(QWidget* control, const Handler& handler)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        on(edit, &QLineEdit::textChanged, handler);
    else if (auto* list = qobject_cast<QComboBox*>(control); list && list->isEditable())
        on(list, &QComboBox::editTextChanged, handler);
    else if (list)
        on(list, &QComboBox::currentIndexChanged, handler);
    else if (auto* box = qobject_cast<QAbstractButton*>(control))
        on(box, &QAbstractButton::toggled, handler);
    else if (auto* date = qobject_cast<QDateEdit*>(control))
        on(date, &QDateEdit::dateChanged, handler);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        on(memo, &QPlainTextEdit::textChanged, handler);
    else if (auto* pages = qobject_cast<QTabWidget*>(control))
        on(pages, &QTabWidget::currentChanged, handler);
    else
        throw std::logic_error("onChange: this kind of control holds no value");
}

void onChange(std::initializer_list<QWidget*> controls, const Handler& handler)
{
    for (QWidget* control : controls)
        onChange(control, handler);
}

void onKey(QWidget* window, const QKeySequence& key, Handler handler)
{
    auto* shortcut = new QShortcut(key, window);
    shortcut->setAutoRepeat(false);
    on(shortcut, &QShortcut::activated, std::move(handler));
}

void onEnter(QWidget* control, Handler handler)
{
    new EnterFilter(control, std::move(handler));
}

bool isEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace zumiro::ui
