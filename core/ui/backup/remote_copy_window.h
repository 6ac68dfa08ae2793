#pragma once

#include "core/store/backup/remote_service.h"
#include "core/ui/kit/dialog.h"
#include "core/ui/kit/grid.h"

class QProgressBar;

namespace zumiro {

/// The town hall's account with the remote backup service, and the archives kept there.
class TNetF : public Dialog, private Progress {
public:
    explicit TNetF(Desktop& desktop);

    /// A given archive is sent right after the login. True when the data was restored from the
    /// service: the program must then end.
    bool ArataCopieDistanta(const QString& archivePath);

    void done(int result) override;

private:
    enum class Step { Login, Verification, Actions, StoredArchives };

    QWidget* makeLoginPanel();
    QWidget* makeVerificationPanel();
    QWidget* makeAccountPanel();
    QWidget* makeActionsPanel();
    QWidget* makeArchivesPanel();
    void ArataPanouri(Step step);
    void showArchives(std::vector<StoredArchive> archives, int position);

    void LoginBClick();
    void CheckCodBClick();
    void SendPassBClick();
    void PassChangeBClick();
    void SaveButClick();
    bool sendArchive();
    void LoadButClick();
    void DelSBClick();
    void LoadSBClick();

    Credentials account() const { return {Email->text(), Pass->text()}; }
    void rememberAccount();
    /// One exchange. Nothing when it failed or the password was refused, which the user has been told.
    std::optional<ServiceResponse> request(const QStringList& commands, const QString& archivePath = {});
    ServiceResponse exchange(const QStringList& commands, const QString& archivePath);

    void start(QString text, qint64 steps) override;
    bool step(qint64 count) override;

    RemoteService service_{session()};
    QString ArhivaDeTrimis;
    bool needsVerification_ = true;
    bool restored_ = false;
    qint64 bytesInAll_ = 0;
    qint64 bytesDone_ = 0;

    QLineEdit* const Email = ui::textEdit("Email", 100);
    QLineEdit* const Pass = ui::secret(ui::upperEdit("Pass", 40));
    QCheckBox* const MemoCheck = ui::checkBox("MemoCheck", "Memoreaza-mi datele");
    TNumericF* const CodConf = ui::numericF("CodConf", 8, 0, 8);
    QLabel* const EmailL = ui::valueLabel("EmailL");
    QLabel* const DataInL = ui::valueLabel("DataInL");
    QLabel* const Descr = ui::label("Descr");
    QProgressBar* Bar1;
    QPushButton* SendPassB;
    QPushButton* SaveBut;
    QPushButton* LoadBut;
    QPushButton* LoadSB;
    QPushButton* DelSB;
    Grid<StoredArchive>* archives_;

    QWidget* Panel2; ///< login
    QWidget* Panel1; ///< verification
    QWidget* Panel4; ///< account
    QWidget* Panel5; ///< actions
    QWidget* Panel6; ///< stored archives
    QWidget* Panel3; ///< progress
    QWidget* panels_;
};

} // namespace zumiro
