#pragma once

#include "register/store/pages.h"
#include "register/ui/window/file_page.h"

namespace zumiro {

/// A page whose fields are the numbers of one row, typed in place. Its two buttons show while it has
/// unsaved changes.
class TypedPage : public FilePage {
public:
    bool hasUnsavedChanges() const override { return !Modi->isHidden(); }
    bool SalveazaPagina() override;
    void dropChanges() override;

protected:
    /// `number` is the page's position in the window, which the names of its buttons end in.
    TypedPage(Desktop& desktop, int number);

    /// A field that shows `stored`, a member of the row as it was loaded.
    TNumericEdit* field(const QString& name, Fixed maska, Fixed& stored);
    static QLabel* columnTitle(const QString& name, const QString& text = {});
    /// Lays the page out. `sheetButton` may be null.
    void setContent(const QString& heading, ui::Item fields, QWidget* sheetButton = nullptr);

    /// Puts the typed numbers into the row.
    void takeTyped();
    virtual void checkFields() const {}
    virtual void write() = 0;

private:
    void hideButtons();

    std::vector<std::pair<TNumericEdit*, Fixed*>> fields_;
    QWidget* Modi;
};

template <class Row>
class RowPage : public TypedPage {
protected:
    using TypedPage::TypedPage;

    void load(const Gospodar& taxpayer) override
    {
        row_ = loadPage<Row>(db(), taxpayer.IDGOS);
        dropChanges();
    }

    /// The row as the fields show it, saved or not.
    Row typed()
    {
        const Row loaded = row_;
        takeTyped();
        return std::exchange(row_, loaded);
    }

    Row row_;

private:
    void write() override { savePage(db(), typed()); }
};

} // namespace zumiro
