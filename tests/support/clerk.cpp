/*
 * Plays the user for windows that appear while a test runs. An application-wide event filter
 * notices each modal dialog being shown, and a zero timer has attend() deal with it inside the
 * dialog's own event loop. Boxes named "Erori" are answered from a queue, other dialogs run the
 * script queued for their class, and choosers take their paths from a third queue. Entries left
 * unused at the end, and messages nobody expected, fail the test in the destructor.
 */
#include "tests/support/windows.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

namespace zumiro::test {

namespace {

/// The last name in the compiler's encoding of a class: "TForm3" of "N6zumiro6TForm3E".
QString className(const std::type_info& type)
{
    QString name;
    static const QRegularExpression length("\\d+");
    const QString encoded = type.name();
    // Each number is the length of the name after it. In "N6zumiro6TForm3E" the first 6 gives
    // "zumiro"; the search resumes behind that name, so the next 6 gives "TForm3" and its own
    // digit 3 is never taken for a length.
    for (auto found = length.match(encoded); found.hasMatch();
         found = length.match(encoded, found.capturedEnd() + name.size()))
        name = encoded.mid(found.capturedEnd(), found.captured().toInt());
    return name;
}

} // namespace

Clerk::Clerk()
{
    qApp->installEventFilter(this);
    ui::setChooser([this](const QString& title, const QString& start) {
        chooserStarts_ << start;
        if (picks_.empty()) {
            ADD_FAILURE() << "unexpected chooser: " << title.toStdString();
            return QStringList();
        }
        const QStringList paths = picks_.front();
        picks_.pop_front();
        return paths;
    });
}

Clerk::~Clerk()
{
    // The chooser holds this object's address, so it must not outlive it.
    ui::setChooser({});
    for (const Script& script : scripts_)
        ADD_FAILURE() << "this window never came: " << className(*script.type).toStdString();
    for (const auto& [part, answer] : answers_)
        ADD_FAILURE() << "this question never came: " << part.toStdString();
    EXPECT_TRUE(picks_.empty()) << "a chooser never came";
    EXPECT_EQ(said_, "") << "the test did not expect these messages";
}

void Clerk::answer(const QString& part, Raspuns answer)
{
    answers_.emplace_back(part, answer);
}

bool Clerk::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (window->objectName() == "Hint1") {
        balloon_ = (window->parent()->objectName() + ": " + textOf(*window, "Problema")).toStdString();
    } else if (window->objectName() == "Contor" && stopProgress_) {
        if (auto& stop = find<QPushButton>(*window, "Button1"); !stop.isHidden()) {
            screenshot(*window, "TContor");
            stop.click();
        }
    } else if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isModal()) {
        // From inside the dialog's own event loop, which has yet to start.
        QTimer::singleShot(0, this, [this, dialog = QPointer(dialog)] {
            if (dialog && dialog->isVisible())
                attend(*dialog);
        });
    }
    return false;
}

void Clerk::attend(QDialog& window)
{
    const QString name = className(typeid(window));
    screenshot(window, name);
    try {
        if (window.objectName() == "Erori")
            readMessage(window);
        else
            work(window);
    } catch (const std::exception& error) {
        ADD_FAILURE() << "in " << name.toStdString() << ": " << error.what();
    }
    // A dialog left open would keep its caller waiting in the event loop. The qualified call
    // bypasses an override of done() that might refuse to close.
    if (window.isVisible()) {
        screenshot(window, name + "-after");
        window.QDialog::done(QDialog::Rejected);
    }
}

void Clerk::readMessage(QDialog& box)
{
    const QString text = textOf(box, "Label1") + ": " + textOf(box, "EroText");
    if (box.findChildren<QPushButton*>().size() == 1 && box.findChild<QPushButton*>("BE4")) {
        said_ += (box.windowTitle() + ": " + text + '\n').toStdString();
        click(box, "BE4");
        return;
    }
    if (answers_.empty() && improvised_)
        return improvised_(box);
    // Answers are used strictly in order. On a mismatch the answer stays queued and attend()
    // rejects the box.
    if (answers_.empty() || !text.contains(answers_.front().first)) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return;
    }
    const std::optional<Raspuns> answer = answers_.front().second;
    answers_.pop_front();
    // An entry without an answer presses Return, leaving the choice to the box's default button.
    if (!answer)
        press(box, Qt::Key_Return);
    else if (answer == Raspuns::Renunt)
        press(box, Qt::Key_Escape);
    else
        click(box, answer == Raspuns::Da ? "BE1" : answer == Raspuns::Nu ? "BE2" : "BE4");
}

void Clerk::work(QDialog& window)
{
    const auto script =
        std::ranges::find_if(scripts_, [&](const Script& s) { return *s.type == typeid(window); });
    if (script == scripts_.end() && improvised_)
        return improvised_(window);
    if (script == scripts_.end())
        throw std::logic_error("the test did not expect this window");
    // Taken out of the list before it runs, because the steps may open another window that
    // searches the same list.
    const auto steps = std::move(script->work);
    scripts_.erase(script);
    steps(window);
}

} // namespace zumiro::test
