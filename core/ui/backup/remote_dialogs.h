#pragma once

#include "core/ui/kit/dialog.h"

namespace zumiro {

/// Asks for a new password of the account with the backup service.
class TEditPassF : public Dialog {
public:
    explicit TEditPassF(Desktop& desktop);

    /// Nothing when the user gives up.
    std::optional<QString> ParolaNoua();

private:
    bool check() override;

    QLineEdit* const PassN = ui::secret(ui::upperEdit("PassN", 40));
};

/// Asks for the words under which the service lists an archive.
class ArchiveCommentDialog : public Dialog {
public:
    explicit ArchiveCommentDialog(Desktop& desktop);

    /// Never empty.
    QString ask();

private:
    QLineEdit* const comment_ = ui::textEdit("Observatii");
};

} // namespace zumiro
