#pragma once

#include "core/store/session.h"
#include "core/ui/kit/controls.h"
#include "core/ui/kit/desktop.h"
#include "core/ui/kit/layouts.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QPointer>
#include <QTabWidget>

namespace zumiro {

/// A modal window: a heading band, a body and a row of buttons. Esc closes it; Enter moves to the next
/// field and, after the last, presses the confirming button.
class Dialog : public QDialog {
public:
    /// Shows the window and waits; true when the user confirmed. The focus starts on the first field,
    /// unless another was given it beforehand.
    bool run();

    void done(int result) override;

protected:
    /// Without a size the window fits its content; with one it starts so and can be resized.
    Dialog(Desktop& desktop, const QString& caption, QSize size = {});

    Desktop& desktop() const { return desktop_; }
    Session& session() const { return desktop_.session(); }
    dbase::Database& db() const { return session().db; }
    Settings& settings() const { return session().settings; }

    /// Shows the heading band, or changes its text; an icon, once given, stays. Its label is returned.
    QLabel* setHeading(const QString& text, Icon icon = Icon::None);
    /// Puts a control at the right of the heading band; labels are white there.
    void addToHeading(QWidget* control);
    void setBody(ui::Item content);

    /// At the left of the button row.
    QPushButton* addButton(const QString& name, const QString& caption, Icon icon, ui::Handler handler);
    void addToButtonRow(QWidget* control);
    /// At the right of the button row, in the order of the calls.
    QPushButton* addConfirm(const QString& name = "MemoBut", const QString& caption = "&Memoreaza",
                            Icon icon = Icon::Ok);
    QPushButton* addCancel(const QString& name = "CloseBut", const QString& caption = "&Renunt");

    /// Runs when the user confirms; the window closes only on true. Check the fields with `ui::require`.
    /// Work done here that throws shows its error and leaves the window open with what was typed.
    virtual bool check() { return true; }
    /// As the confirming button does. Nothing happens when the window is already confirming or closed.
    void confirm();

    /// Moves the focus to the field after the current one, or confirms when there is none.
    void EnterTab();
    /// Leaves a control out of the sequence of Enter; Tab still reaches it.
    static void skipOnEnter(QWidget* control);
    /// For a window that gathers typing: once a field differs from what the window was shown with, Esc
    /// asks before it throws that away, with NU under Enter, so that a key pressed by habit keeps it.
    void askBeforeDroppingTyping() { guardsTyping_ = true; }
    /// Whether the window holds typing beside its fields, such as the lines put on a receipt, that Esc
    /// would throw away as well.
    virtual bool holdsTypedLines() const { return false; }

    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* fieldAfter(QWidget* control);
    /// What each control holds: its text, choice, date or tick.
    std::vector<std::pair<QPointer<QWidget>, QVariant>> fieldValues() const;
    bool wasTyped() const;

    Desktop& desktop_;
    QWidget* heading_;
    QLabel* headingIcon_;
    QLabel* headingText_;
    QWidget* body_;
    QWidget* footer_;
    QBoxLayout* leftButtons_;
    QBoxLayout* rightButtons_;
    QPushButton* confirmButton_ = nullptr;
    bool confirming_ = false;
    bool guardsTyping_ = false;
    std::vector<std::pair<QPointer<QWidget>, QVariant>> shown_;
};

} // namespace zumiro
