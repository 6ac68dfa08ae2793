#include "core/ui/backup/remote_copy_window.h"

#include "core/rules/email.h"
#include "core/rules/texts.h"
#include "core/ui/backup/archive_steps.h"
#include "core/ui/backup/remote_dialogs.h"
#include "core/ui/kit.h"
#include "core/ui/rights.h"
#include "platform/base/error.h"
#include "platform/os/file.h"

#include <QScopeGuard>

namespace zumiro {

bool TNetF::ArataCopieDistanta(const QString& archivePath)
{
    // The remembered account would let anybody send, fetch and change the password.
    if (refusedAtThisLevel(session(), Restricted::CopieLaDistanta))
        return false;
    ArhivaDeTrimis = archivePath;
    restored_ = false;
    Panel3->hide();

    const std::optional<Credentials> remembered = rememberedCredentials(session().folders);
    MemoCheck->setChecked(remembered.has_value());
    Email->setText(remembered ? remembered->email : QString());
    Pass->setText(remembered ? remembered->password : QString());

    ArataPanouri(Step::Login);
    run();
    return restored_;
}

void TNetF::done(int result)
{
    service_.stop();
    Dialog::done(result);
}

void TNetF::LoginBClick()
{
    Email->setText(CurataSpatii(Email->text()));
    ui::require(EmailValid(Email->text()), Email, "Email incorect!!");
    Pass->setText(CurataSpatii(Pass->text()));
    ui::require(!Pass->text().isEmpty(), Pass, "Lipseste parola!!");
    rememberAccount();
    if (!request({"/INFO"}))
        return;

    CodConf->setValoare(0);
    SendPassB->hide();
    EmailL->setText(Email->text());
    ArataPanouri(needsVerification_ ? Step::Verification : Step::Actions);
    if (!needsVerification_ && !ArhivaDeTrimis.isEmpty())
        SaveButClick();
}

void TNetF::CheckCodBClick()
{
    ui::require(CodConf->text().size() < 7, CodConf, "Cod incorect!");
    if (!request({"/CHECKCOD " + QString::number(CodConf->whole()).rightJustified(6, '0'), "/INFO"}))
        return;
    if (needsVerification_)
        showError("Verificare Cod", "\nCodul introdus este incorect!");
    else
        ArataPanouri(Step::Actions);
}

void TNetF::SendPassBClick()
{
    SendPassB->hide();
    request({"/EMAIL_PASS"});
}

void TNetF::PassChangeBClick()
{
    const std::optional<QString> password = desktop().window<TEditPassF>().ParolaNoua();
    if (password && request({"/SET_PASS " + *password})) {
        Pass->setText(*password);
        rememberAccount();
    }
}

void TNetF::SaveButClick()
{
    bool sent = false;
    ui::guarded([&] { sent = sendArchive(); });
    if (!sent)
        return showError("Salvare pe server", "\nSalvarea nu s-a facut!");
    if (!ArhivaDeTrimis.isEmpty())
        return accept();
    Descr->setText("Terminat.");
    Panel3->show();
}

bool TNetF::sendArchive()
{
    if (!ArhivaDeTrimis.isEmpty())
        return request({"/PUT_FILE Salvare la inchiderea programului."}, ArhivaDeTrimis).has_value();

    const QString comment = desktop().window<ArchiveCommentDialog>().ask();
    const QString archive = session().folders.CaleTemp + "/Srv";
    const auto cleanUp = qScopeGuard([&] { QFile::remove(archive); });
    return saveArchive(session(), archive) && request({"/PUT_FILE " + comment}, archive);
}

void TNetF::LoadButClick()
{
    if (const auto response = request({"/GET_STOC"}))
        showArchives(takeStoredArchives(session().folders, *response), 0);
}

void TNetF::DelSBClick()
{
    const std::int64_t id = archives_->current()->IDSTOC;
    if (!askBeforeHarm("Stergere Salvare", "\nDoriti sa stergeti salvarea selectata?", TipMesaj::Atentie) ||
        !request({"/DEL " + QString::number(id)}))
        return;
    std::vector<StoredArchive> left = archives_->rows();
    std::erase_if(left, [id](const StoredArchive& archive) { return archive.IDSTOC == id; });
    const int last = int(left.size()) - 1;
    showArchives(std::move(left), last);
}

void TNetF::LoadSBClick()
{
    const QString id = QString::number(archives_->current()->IDSTOC);
    if (!askBeforeHarm("Incarcare date", "\nDoriti sa inlocuim datele cu cele din Salvarea selectata?",
                       TipMesaj::Atentie))
        return;
    // Should the service attach nothing, a file fetched earlier must not be restored in its place.
    const QString archive = session().folders.CaleTemp + '/' + id;
    os::removeFile(archive);
    if (!request({"/GET_FILE " + id}))
        return;
    restored_ = RestaureazaArhiva(session(), archive);
    if (restored_)
        accept();
}

void TNetF::rememberAccount()
{
    rememberCredentials(session().folders, MemoCheck->isChecked() ? std::optional(account()) : std::nullopt);
}

std::optional<ServiceResponse> TNetF::request(const QStringList& commands, const QString& archivePath)
{
    ServiceResponse response;
    try {
        response = exchange(commands, archivePath);
    } catch (const Error& error) {
        showError("Transmitere date", '\n' + error.message());
        return std::nullopt;
    }

    needsVerification_ = response.needsVerification.value_or(needsVerification_);
    DataInL->setText(response.createdOn.value_or(DataInL->text()));
    for (const QString& message : response.messages)
        showInfo("Mesaj de la Server", '\n' + message);
    if (!response.wrongPassword)
        return response;

    SendPassB->show();
    ArataPanouri(Step::Login);
    showError("Conectare la server", "\nParola este incorecta!");
    return std::nullopt;
}

ServiceResponse TNetF::exchange(const QStringList& commands, const QString& archivePath)
{
    // Events are processed meanwhile: no second exchange may start, but Esc still stops this one.
    QWidget* focused = focusWidget();
    panels_->setEnabled(false);
    Panel3->show();
    const auto afterwards = qScopeGuard([&] {
        Panel3->hide();
        panels_->setEnabled(true);
        if (focused)
            focused->setFocus();
    });
    return service_.Transmite(account(), commands, *this, archivePath);
}

} // namespace zumiro
