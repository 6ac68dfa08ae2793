#pragma once

#include "core/ui/kit.h"
#include "tests/support/printers.h"

#include <deque>
#include <optional>

// Works the windows as a user does, with real keys and clicks; docs/windows.md has an example.
// Acting on a control that is missing, hidden or disabled fails the test.

namespace zumiro::test {

/// The line that the balloon of a number stopped at a refused key adds to the reason.
inline const std::string howToGoOn = "\nStergeti si scrieti din nou.";

/// The control or menu entry with this objectName. Throws when there is none.
QObject& findObject(const QWidget& window, const QString& name);

template <class Control = QWidget>
Control& find(const QWidget& window, const QString& name)
{
    return dynamic_cast<Control&>(findObject(window, name));
}

/// Types over the text of an edit, a memo, an editable list or a date ("31.03.2027").
void type(QWidget& window, const QString& name, const QString& text);
/// Types where the focus is. "\n" is Enter, "\t" Tab, "\b" Backspace.
void typeKeys(QWidget& window, const QString& keys);
void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// A button, a check box or a menu entry.
void click(QWidget& window, const QString& name);
/// Clicks into the text of an edit or a date, just before its character `at`.
void clickInto(QWidget& window, const QString& name, int at);
void setChecked(QWidget& window, const QString& name, bool checked = true);
/// An item of a list, or the page of a tab widget, by its text.
void choose(QWidget& window, const QString& name, const QString& item);

/// What a label, an edit, a memo, a list, a date or a button shows.
QString textOf(const QWidget& window, const QString& name);
QStringList itemsOf(const QWidget& window, const QString& name);
/// Whether a control or a menu entry is there for the user: shown and enabled.
bool isOffered(const QWidget& window, const QString& name);
/// The objectName of the control that has the focus.
QString focused(const QWidget& window);

/// Each row as its cells joined by "|".
std::vector<QString> gridRows(const QWidget& window, const QString& name);
std::vector<QString> gridColumn(const QWidget& window, const QString& name, const QString& title);
void clickRow(QWidget& window, const QString& name, int row);
void doubleClickRow(QWidget& window, const QString& name, int row);
void clickTitle(QWidget& window, const QString& name, const QString& title);
/// Clicks the cell and types; end the keys with "\n" to leave it.
void typeInCell(QWidget& window, const QString& name, int row, const QString& title, const QString& keys);

/// Saves a picture of the window when ZUMIRO_SCREENSHOTS names a folder. The Clerk does so for every
/// window, as it comes up and, if its script left it open, again then.
void screenshot(QWidget& window, const QString& name);

/// Stands ready for the modal windows that the test is about to open. A window or a question that it
/// was not told of fails the test and is closed; so does anything it was told of that never came, and
/// any message that the test did not read with `said`.
class Clerk : private QObject {
public:
    Clerk();
    ~Clerk() override;

    /// Works the next window of this class. If the script leaves it open, it is closed unconfirmed.
    template <class Window>
    void expect(std::function<void(Window&)> script)
    {
        scripts_.push_back(
            {&typeid(Window), [script](QWidget& window) { script(static_cast<Window&>(window)); }});
    }

    /// Works every window and question that nothing else was said of, instead of failing the test.
    void improvise(std::function<void(QDialog&)> script) { improvised_ = std::move(script); }

    /// Answers the next question, whose title or text must contain `part`. Renunt presses Esc.
    void answer(const QString& part, Raspuns answer);
    /// Presses Enter on the next question, as a hurried user would: its default button answers.
    void answerWithEnter(const QString& part) { answers_.emplace_back(part, std::nullopt); }
    /// What the next file or folder chooser gives; nothing for giving up.
    void pick(const QStringList& paths) { picks_.push_back(paths); }
    /// The folder or file that each chooser so far started from.
    const QStringList& chooserStarts() const { return chooserStarts_; }
    /// Presses "Opreste" as soon as a progress window offers it.
    void stopProgress(bool stop = true) { stopProgress_ = stop; }

    /// The messages with only OK since the last call, each as "Eroare: title: text\n".
    std::string said() { return std::exchange(said_, {}); }
    /// The latest balloon as "control: text"; empty when none came since the last call.
    std::string balloon() { return std::exchange(balloon_, {}); }

private:
    struct Script {
        const std::type_info* type;
        std::function<void(QWidget&)> work;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void attend(QDialog& window);
    void readMessage(QDialog& box);
    void work(QDialog& window);

    std::deque<Script> scripts_;
    std::function<void(QDialog&)> improvised_;
    std::deque<std::pair<QString, std::optional<Raspuns>>> answers_;
    std::deque<QStringList> picks_;
    QStringList chooserStarts_;
    std::string said_;
    std::string balloon_;
    bool stopProgress_ = false;
};

} // namespace zumiro::test
