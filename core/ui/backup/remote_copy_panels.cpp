#include "core/ui/backup/remote_copy_window.h"
#include "core/ui/kit.h"
#include "core/ui/kit/modal.h"

#include <QProgressBar>

// What the remote-copy window looks like; remote_copy_window.cpp has what it does.

namespace zumiro {
namespace {

constexpr int barSteps = 1000;

} // namespace

TNetF::TNetF(Desktop& desktop) : Dialog(desktop, "Copie / Recupereaza date la Distanta")
{
    Panel2 = makeLoginPanel();
    Panel1 = makeVerificationPanel();
    Panel4 = makeAccountPanel();
    Panel5 = makeActionsPanel();
    Panel6 = makeArchivesPanel();
    panels_ = ui::panel("Panels", ui::column({Panel2, Panel1, Panel4, Panel5, Panel6}));
    panels_->setMinimumWidth(480);

    Bar1 = ui::named(new QProgressBar, "Bar1");
    Bar1->setRange(0, barSteps);
    Bar1->setTextVisible(false);
    Panel3 = ui::panel("Panel3", ui::column({Descr, Bar1}));
    Panel3->hide();

    setHeading("Copie la Distanta", Icon::Cloud);
    setBody(ui::column({panels_, Panel3}));
}

QWidget* TNetF::makeLoginPanel()
{
    QPushButton* LoginB = ui::mainButton("LoginB", "Conectare la cont", Icon::Key, [this] { LoginBClick(); });
    SendPassB =
        ui::button("SendPassB", "Trimte-mi parola pe email !", Icon::Mail, [this] { SendPassBClick(); });
    Pass->setStyleSheet("QLineEdit { lineedit-password-character: 88 }"); // "X"
    ui::onEnter(MemoCheck, [LoginB] { LoginB->click(); });
    QWidget* panel =
        ui::group("Contul dvs.:", ui::column({
                                      ui::form({{"E-mail", Email}, {"Parola", Pass}, {"", MemoCheck}}),
                                      ui::row({SendPassB, ui::stretch, LoginB}),
                                  }));
    SendPassB->hide();
    return ui::named(panel, "Panel2");
}

QWidget* TNetF::makeVerificationPanel()
{
    QPushButton* CheckCodB =
        ui::mainButton("CheckCodB", "Verifica Codul", Icon::Ok, [this] { CheckCodBClick(); });
    ui::onEnter(CodConf, [CheckCodB] { CheckCodB->click(); });
    return ui::named(ui::group("Introduceti codul de verificare primit pe e-mail:",
                               ui::row({"Cod de verificare", CodConf, ui::stretch, CheckCodB})),
                     "Panel1");
}

QWidget* TNetF::makeAccountPanel()
{
    QPushButton* PassChangeB =
        ui::button("PassChangeB", "Schimba Parola", Icon::Key, [this] { PassChangeBClick(); });
    QLayout* details = ui::form(
        {{"E-mail", EmailL}, {"Parola", ui::valueLabel("PassL", "XXXXXXX")}, {"Data crearii", DataInL}});
    return ui::named(ui::group("Contul dvs.", ui::row({ui::grow(details), PassChangeB})), "Panel4");
}

QWidget* TNetF::makeActionsPanel()
{
    SaveBut =
        ui::mainButton("SaveBut", "Salveaza o copie a datelor", Icon::Export, [this] { SaveButClick(); });
    LoadBut = ui::button("LoadBut", "Incarca o salvare anterioara", Icon::Import, [this] { LoadButClick(); });
    return ui::panel("Panel5", ui::row({ui::grow(SaveBut), ui::grow(LoadBut)}));
}

QWidget* TNetF::makeArchivesPanel()
{
    archives_ = ui::grid<StoredArchive>(
        "Stoc",
        {
            {"Data", 90, [](const StoredArchive& archive) { return archive.DATAORA.date(); }},
            {"Ora", 70, [](const StoredArchive& archive) { return archive.DATAORA.toString("HH:mm:ss"); }},
            {"Observatii", 300, &StoredArchive::OBS},
        });
    archives_->setFixedHeight(220);
    LoadSB = ui::button("LoadSB", "Incarca datele in program", Icon::Import, [this] { LoadSBClick(); });
    DelSB = ui::button("DelSB", "Sterge salvarea", Icon::Delete, [this] { DelSBClick(); });
    QPushButton* BackBut =
        ui::button("BackBut", "Inapoi", Icon::Previous, [this] { ArataPanouri(Step::Actions); });
    return ui::panel("Panel6", ui::column({archives_, ui::row({LoadSB, DelSB, ui::stretch, BackBut})}));
}

void TNetF::ArataPanouri(Step step)
{
    Panel2->setVisible(step == Step::Login);
    Panel1->setVisible(step == Step::Verification);
    Panel4->setVisible(step != Step::Login);
    Panel5->setVisible(step == Step::Actions);
    Panel6->setVisible(step == Step::StoredArchives);
    switch (step) {
    case Step::Login: Email->setFocus(); break;
    case Step::Verification: CodConf->setFocus(); break;
    case Step::Actions: SaveBut->setFocus(); break;
    case Step::StoredArchives: archives_->setFocus(); break;
    }
    ui::centreOnScreen(*this);
}

void TNetF::showArchives(std::vector<StoredArchive> archives, int position)
{
    LoadSB->setEnabled(!archives.empty());
    DelSB->setEnabled(!archives.empty());
    archives_->setRows(std::move(archives), position);
    ArataPanouri(Step::StoredArchives);
}

void TNetF::start(QString text, qint64 steps)
{
    Descr->setText(text);
    Bar1->setValue(0);
    bytesInAll_ = steps;
    bytesDone_ = 0;
}

bool TNetF::step(qint64 count)
{
    bytesDone_ += count;
    Bar1->setValue(int(bytesDone_ * barSteps / bytesInAll_));
    return true;
}

} // namespace zumiro
