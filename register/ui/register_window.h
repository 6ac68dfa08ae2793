#pragma once

#include "core/ui/kit.h"

class QListWidget;
class QStackedWidget;

namespace zumiro {

class FilePage;
class TaxpayerListPage;

/// The register of taxpayers: their list, and the pages of the file that is current in it.
///
/// The current file changes only while the list is shown, and a page comes into view only once it
/// has loaded that file.
class TGospodarii : public Dialog {
public:
    explicit TGospodarii(Desktop& desktop);

    void ShowGospodarii();
    void reject() override;

private:
    void addPages();
    void addButtons();
    void showCurrentFile();

    void ListView1SelectItem();
    void showPage(int page);
    void selectItemOfPage();
    /// Null while the list is shown.
    FilePage* shownPage() const;
    /// Asks about unsaved changes. False when they are still to be dealt with.
    bool settleChanges();

    void AddLaPlata();
    void AddAllPlata();
    void forLocality(void (*action)(Desktop&, QComboBox*));

    QLabel* const SatLab = ui::label("SatLab");
    QLabel* const NumeLab = ui::styled(ui::label("NumeLab"), {.bold = true, .pixels = 16});
    QLabel* const RolLab = ui::styled(ui::label("RolLab"), {.bold = true, .pixels = 16});
    QListWidget* const ListView1;
    QStackedWidget* const PageControl1;
    TaxpayerListPage* const IdentificareP;
};

} // namespace zumiro
