/*
 * Shows what is installed in a memo and, on a click, replaces the program and reports the outcome
 * in a message box. The constructor builds the controls and then looks up the installation once,
 * which decides whether the button is enabled. The click refuses while the program runs, then
 * extracts the file, and records the version only after that has succeeded.
 */
#include "updater/ui/update_window.h"

#include "core/rules/edition.h"
#include "platform/base/error.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace zumiro::updater {
namespace {

constexpr auto look = R"(
    #TForm1 { background: black; }
    #Panel1 { background: #D9DCE1; }
    #Memo1 { background: white; color: black; border: none; }
)";

// Returns the control it was given, so naming fits inside an initializer. The "#" selectors of the
// style sheet match these object names, so a renamed control loses its look.
template <class Control>
Control* named(Control* control, const char* name)
{
    control->setObjectName(name);
    return control;
}

// Blocks until the user closes the box.
void tell(QWidget* window, QMessageBox::Icon icon, const QString& text, const QString& reason = {})
{
    QMessageBox box(icon, "Actualizare " + programTitle(), text, QMessageBox::Ok, window);
    box.setInformativeText(reason);
    box.exec();
}

} // namespace

TForm1::TForm1(Payload payload)
    : QWidget(nullptr,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      payload_(std::move(payload)),
      Memo1(named(new QPlainTextEdit, "Memo1")),
      Button2(named(new QPushButton("Cautare..."), "Button2"))
{
    setObjectName("TForm1");
    setWindowTitle(programTitle() + " - UpGrade v." + VersiuneProgram.toString());
    setStyleSheet(look);
    setFixedSize(441, 179);

    auto* LbSpeedButton1 = named(new QPushButton("Inchide"), "LbSpeedButton1");
    for (QPushButton* button : {Button2, LbSpeedButton1}) {
        button->setMinimumHeight(30);
        // Outside a dialog a push button ignores Enter unless it is auto default; this lets Enter
        // press the focused one.
        button->setAutoDefault(true);
    }
    Memo1->setReadOnly(true);
    // Keeps the memo out of the Tab order, while its text can still be clicked and selected.
    Memo1->setFocusPolicy(Qt::ClickFocus);

    auto* panel = named(new QWidget, "Panel1");
    auto* grid = new QGridLayout(panel);
    grid->addWidget(Memo1, 0, 0, 1, 2);
    grid->addWidget(Button2, 1, 0);
    grid->addWidget(LbSpeedButton1, 1, 1);
    grid->setColumnStretch(0, 1);
    auto* frame = new QGridLayout(this);
    frame->setContentsMargins(2, 2, 2, 2);
    frame->addWidget(panel);

    // Uses the fixed size set above, so the size has to be set before this.
    move(screen()->availableGeometry().center() - rect().center());

    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(LbSpeedButton1, &QPushButton::clicked, this, &QWidget::close);
    showInstallation();
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // Escape arrives here once the focused child has ignored it.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

void TForm1::showInstallation()
{
    try {
        installation_ = findInstallation();
    } catch (const Error& error) {
        // Goes on with installation_ still empty, so the memo shows the reason followed by the
        // line that nothing is installed.
        Memo1->appendPlainText(error.message());
    }
    // Button2Click reads installation_ without checking it and relies on the button being disabled
    // when there is none.
    Button2->setEnabled(installation_.has_value());
    if (!installation_) {
        Memo1->appendPlainText("Programul " + programTitle() + " NU este instalat aici!");
        return;
    }
    Memo1->appendPlainText("Cale " + programTitle() + "   : " + installation_->folder);
    Memo1->appendPlainText("Versiune instalata : " + installation_->version.toString());
    // The same version may be written again, to mend a damaged file.
    if (installation_->version >= VersiuneProgram)
        Memo1->appendPlainText("Aveti deja ultima versiune!");
    // Reached only with an installation; otherwise the button keeps its first caption.
    Button2->setText("Actualizare la versiunea " + VersiuneProgram.toString());
}

void TForm1::Button2Click()
{
    const QString programFile = installation_->folder + '/' + payload_.fileName;
    // An error while checking for a running program is reported like a failed extraction, and in
    // both cases nothing is recorded.
    try {
        if (isRunning(programFile))
            return tell(this, QMessageBox::Critical, "Inchideti mai intai " + programTitle() + "!");
        ExtrageProgram(payload_.resource, programFile);
    } catch (const Error& error) {
        return tell(this, QMessageBox::Critical, "Nu pot extrage noul program!", error.message());
    }

    Memo1->appendPlainText("Versiune actualizata.");
    // Built before recording because both outcomes below show it: the new program is already in
    // place.
    const QString done =
        programTitle() + " a fost actualizat la versiunea " + VersiuneProgram.toString() + ".";
    // A failure to record the version no longer undoes the update, so it only turns the message
    // into a warning that carries the reason.
    try {
        recordVersion();
        tell(this, QMessageBox::Information, done);
    } catch (const Error& error) {
        tell(this, QMessageBox::Warning, done, error.message());
    }
}

} // namespace zumiro::updater
