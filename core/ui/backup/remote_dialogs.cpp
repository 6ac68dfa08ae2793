/*
 * Two modal questions with one line of text each: the line is emptied before the dialog runs, and
 * its text reaches the caller cleaned by CurataSpatii.
 */
#include "core/ui/backup/remote_dialogs.h"

#include "core/rules/texts.h"

namespace zumiro {

TEditPassF::TEditPassF(Desktop& desktop) : Dialog(desktop, "Schimbare parola")
{
    setBody(ui::form({{"Parola noua", PassN}}));
    addConfirm();
    addCancel();
}

std::optional<QString> TEditPassF::ParolaNoua()
{
    PassN->clear();
    return run() ? std::optional(PassN->text()) : std::nullopt;
}

bool TEditPassF::check()
{
    // The cleaned text is written back, since ParolaNoua() reads the field once more after the
    // dialog has closed.
    PassN->setText(CurataSpatii(PassN->text()));
    ui::require(!PassN->text().isEmpty(), PassN, "Nu ati scris nicio parola!");
    return true;
}

ArchiveCommentDialog::ArchiveCommentDialog(Desktop& desktop) : Dialog(desktop, "Transmitere salvare")
{
    setBody(ui::above("Observatii", ui::sized(comment_, 400)));
    addConfirm("MemoBut", "OK");
    addCancel();
}

QString ArchiveCommentDialog::ask()
{
    comment_->clear();
    // Giving up and leaving the line empty end alike: both give "***".
    const QString typed = run() ? CurataSpatii(comment_->text()).left(120) : QString();
    return typed.isEmpty() ? "***" : typed;
}

} // namespace zumiro
