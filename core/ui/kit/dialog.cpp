/*
 * Builds a window from a heading band, a body and a button row, and steers it by keyboard while
 * run() waits. Enter walks the focus chain through fieldAfter and ends in a click on the
 * confirming button, which leads through confirm() and check() to accept(). Esc goes on to
 * QDialog, after a question if guarded typing would be lost; what counts as typed is judged
 * against the values that run() put in shown_ before the window appeared. Accepting and rejecting
 * both end in done().
 */
#include "core/ui/kit/dialog.h"

#include "core/ui/kit/look.h"
#include "core/ui/kit/message.h"
#include "core/ui/kit/modal.h"

#include <QKeyEvent>
#include <QMetaProperty>
#include <QScopedValueRollback>
#include <QTabBar>

namespace zumiro {

namespace {

constexpr const char* skipped = "skipOnEnter";
constexpr int headingIconSide = 26;

// Decides where Enter may stop. A control that hands its focus to a proxy is passed over, since
// the proxy is judged on its own. Visibility is asked relative to the window, because run() looks
// for the first field before the window is on screen.
bool isField(QWidget* control, QWidget* window)
{
    const QWidget* target = control->focusProxy() ? control->focusProxy() : control;
    return target == control && (control->focusPolicy() & Qt::TabFocus) && control->isEnabled() &&
           control->isVisibleTo(window) && control->window() == window &&
           !control->property(skipped).toBool() && !control->property("readOnly").toBool() &&
           !qobject_cast<QPushButton*>(control) && !qobject_cast<QTabBar*>(control);
}

} // namespace

Dialog::Dialog(Desktop& desktop, const QString& caption, QSize size)
    : desktop_(desktop),
      heading_(new ui::Band),
      headingIcon_(ui::picture({}, headingIconSide)),
      headingText_(ui::styled(ui::label("Heading"), {.text = Qt::white, .bold = true, .pixels = 16})),
      body_(new QWidget),
      footer_(new ui::Band(ui::colour::footer, ui::colour::footer)),
      leftButtons_(ui::row({})),
      rightButtons_(ui::row({}))
{
    setWindowTitle(caption);
    QPalette onBand;
    onBand.setColor(QPalette::WindowText, Qt::white);
    heading_->setPalette(onBand);
    ui::fill(heading_, ui::row({headingIcon_, ui::grow(headingText_)}));
    heading_->layout()->setContentsMargins(14, 10, 14, 10);
    ui::fill(footer_, ui::row({leftButtons_, ui::stretch, rightButtons_}));
    footer_->layout()->setContentsMargins(14, 9, 14, 9);

    QBoxLayout* layout = ui::column({heading_, ui::grow(body_), footer_});
    layout->setSpacing(0);
    ui::fill(this, layout);
    // The bands appear only once setHeading or one of the button calls needs them, so a window
    // without a heading or buttons shows no empty strip.
    for (QWidget* unused : std::initializer_list<QWidget*>{heading_, headingIcon_, footer_})
        unused->hide();

    if (size.isValid()) {
        setWindowFlag(Qt::WindowMaximizeButtonHint);
        resize(size);
    } else {
        // The window is held to the size of its content; the strut keeps it at least 340 pixels
        // wide when the content is narrower.
        layout->addStrut(340);
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }
}

bool Dialog::run()
{
    QWidget* first = focusWidget();
    // A focus widget that has since been disabled or hidden does not count. If no field is found,
    // the confirming button takes the focus.
    if (!first || !first->isEnabled() || !first->isVisibleTo(this))
        first = fieldAfter(this) ? fieldAfter(this) : confirmButton_;
    if (first)
        first->setFocus(Qt::TabFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(first))
        edit->selectAll();
    // Taken anew on each run and before the window shows, so values that the program filled in
    // beforehand do not count as typing.
    if (guardsTyping_)
        shown_ = fieldValues();

    const bool accepted = ui::runModal(*this);
    // A window can be run again. A remembered focus widget would then look like one chosen on
    // purpose, so it is cleared and the next run starts on the first field.
    if (focusWidget())
        focusWidget()->clearFocus();
    return accepted;
}

void Dialog::done(int result)
{
    // A second Esc or click that was already on its way must not change the answer.
    if (!isVisible())
        return;
    for (QLineEdit* line : findChildren<QLineEdit*>()) {
        if (auto* edit = dynamic_cast<KeyedEdit*>(line))
            edit->forgetStop();
    }
    QDialog::done(result);
}

QLabel* Dialog::setHeading(const QString& text, Icon icon)
{
    headingText_->setText(text);
    if (icon != Icon::None) {
        headingIcon_->setPixmap(ui::icon(icon, Qt::white).pixmap(headingIconSide));
        headingIcon_->show();
    }
    heading_->show();
    return headingText_;
}

void Dialog::addToHeading(QWidget* control)
{
    // This does not show the band; setHeading does.
    heading_->layout()->addWidget(control);
}

void Dialog::setBody(ui::Item content)
{
    ui::fill(body_, content, 14);
}

QPushButton* Dialog::addButton(const QString& name, const QString& caption, Icon icon, ui::Handler handler)
{
    QPushButton* button = ui::button(name, caption, icon, std::move(handler));
    addToButtonRow(button);
    return button;
}

void Dialog::addToButtonRow(QWidget* control)
{
    leftButtons_->addWidget(control);
    footer_->show();
}

QPushButton* Dialog::addConfirm(const QString& name, const QString& caption, Icon icon)
{
    // If called more than once, the latest button is the one that Enter presses and that run()
    // falls back to.
    confirmButton_ = ui::mainButton(name, caption, icon, [this] { confirm(); });
    rightButtons_->addWidget(confirmButton_);
    footer_->show();
    return confirmButton_;
}

QPushButton* Dialog::addCancel(const QString& name, const QString& caption)
{
    // Rejects at once: the question about typing that would be lost is asked in keyPressEvent, for
    // Esc.
    QPushButton* button = ui::button(name, caption, Icon::Cancel, [this] { reject(); });
    rightButtons_->addWidget(button);
    footer_->show();
    return button;
}

void Dialog::confirm()
{
    if (confirming_ || !isVisible())
        return;
    // The flag stays set while check() runs, so a second confirmation in that time is dropped. It
    // is reset however the block is left, so a refused check can be tried again.
    const QScopedValueRollback once(confirming_, true);
    ui::guarded([this] {
        ui::requireFinishedTyping(*this);
        if (check())
            accept();
    });
}

void Dialog::EnterTab()
{
    if (QWidget* next = fieldAfter(focusWidget() ? focusWidget() : this)) {
        next->setFocus(Qt::TabFocusReason);
    } else if (confirmButton_ && confirmButton_->isVisible()) {
        // A click does nothing on a disabled button, so Enter cannot confirm while the window has
        // the button disabled; calling confirm() here would.
        confirmButton_->click();
    }
}

void Dialog::skipOnEnter(QWidget* control)
{
    control->setProperty(skipped, true);
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    // A key held down must not run through one window after another.
    if (event->isAutoRepeat())
        return;
    if (ui::isEnter(event)) {
        EnterTab();
        return;
    }
    // If the user chooses to keep the typing, the key ends here and the window stays open.
    if (event->matches(QKeySequence::Cancel) && guardsTyping_ && (wasTyped() || holdsTypedLines()) &&
        !askBeforeHarm(headingText_->text().isEmpty() ? windowTitle() : headingText_->text(),
                       "Datele completate nu au fost memorate.\nRenuntati la ele?", TipMesaj::Atentie))
        return;
    QDialog::keyPressEvent(event);
}

std::vector<std::pair<QPointer<QWidget>, QVariant>> Dialog::fieldValues() const
{
    std::vector<std::pair<QPointer<QWidget>, QVariant>> values;
    for (QWidget* control : findChildren<QWidget*>()) {
        // The user property is the one that Qt marks as a control's edited value, such as the text
        // of a line edit or the tick of a check box, so no control type has to be named here.
        // Controls without one are left out.
        if (const QMetaProperty value = control->metaObject()->userProperty(); value.isValid())
            values.emplace_back(control, value.read(control));
    }
    return values;
}

bool Dialog::wasTyped() const
{
    return std::ranges::any_of(shown_, [](const auto& field) {
        const auto& [control, value] = field;
        // A control deleted since the snapshot has become null and is skipped. Typing that was
        // changed back to the first value does not count as typed.
        return control && control->metaObject()->userProperty().read(control) != value;
    });
}

QWidget* Dialog::fieldAfter(QWidget* control)
{
    // The focus chain is a ring that runs through the window itself, so meeting the window means
    // that the last field has been passed. With fields A and B, a search from B returns null and
    // EnterTab goes on to confirm; a search from the window finds A.
    for (QWidget* next = control->nextInFocusChain(); next != this && next != control;
         next = next->nextInFocusChain()) {
        if (isField(next, this))
            return next;
    }
    return nullptr;
}

} // namespace zumiro
