#pragma once

#include "core/rules/rows.h"
#include "core/store/session.h"
#include "core/ui/admin/legal_intervals.h"
#include "core/ui/kit.h"
#include "platform/os/shell.h"

namespace zumiro {

/// A page of the register window that shows one part of a taxpayer's file. It remembers whose
/// values it holds, so that they can never be written into another file.
class FilePage : public QWidget {
public:
    /// When the loading fails, the page is still that of the file that it showed before.
    void IncarcaPagina(const Gospodar& taxpayer)
    {
        load(taxpayer);
        taxpayer_ = taxpayer;
    }

    virtual bool hasUnsavedChanges() const { return false; }
    /// False when the save was refused, and the user told why.
    virtual bool SalveazaPagina() { return true; }
    virtual void dropChanges() {}

protected:
    FilePage(Desktop& desktop, const QString& name) : desktop_(desktop) { setObjectName(name); }

    /// Reads everything before it shows anything.
    virtual void load(const Gospodar& taxpayer) = 0;
    void reload() { load(taxpayer_); }

    const Gospodar& taxpayer() const { return taxpayer_; }
    Desktop& desktop() const { return desktop_; }
    Session& session() const { return desktop_.session(); }
    dbase::Database& db() const { return session().db; }
    const Settings& settings() const { return session().settings; }

    /// A calculation sheet works the tax out of the rates, so it first asks what the assessment asks.
    void openCalculationSheet(const std::function<QString()>& write) const
    {
        if (ratesAcceptedForDocument(settings(), "Fisa de calcul"))
            os::openDocument(write());
    }

    static QLabel* title(const QString& text)
    {
        return ui::styled(ui::label({}, text), {.text = ui::colour::navy, .bold = true, .pixels = 15});
    }

private:
    Desktop& desktop_;
    Gospodar taxpayer_;
};

} // namespace zumiro
