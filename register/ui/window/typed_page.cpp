/*
 * Carries the editing for pages whose fields are bound to the numbers of one row. The list fields_
 * pairs an edit with the address of its number; takeTyped copies from the edits to the row, and
 * dropChanges copies back. The panel Modi is also the record of unsaved changes, since
 * hasUnsavedChanges asks whether it is hidden. A derived constructor has to create its fields
 * before it calls setContent, which uses the last of them.
 */
#include "register/ui/window/typed_page.h"

#include "register/ui/closed_year.h"

namespace zumiro {

TypedPage::TypedPage(Desktop& desktop, int number) : FilePage(desktop, QString("Pag%1").arg(number))
{
    const QString suffix = QString::number(number);
    QWidget* Memorare = ui::mainButton("Memorare" + suffix, "Memoreaza modificarile", Icon::Save, [this] {
        if (SalveazaPagina())
            reload(); // a column may keep fewer decimals than were typed
    });
    QWidget* Anulare =
        ui::button("Anulare" + suffix, "Anuleaza modificarile", Icon::Undo, [this] { reload(); });
    Modi = ui::panel("Modi" + suffix, ui::row({Memorare, Anulare}));

    // The fields must not jump when the buttons come.
    QSizePolicy keepsItsPlace = Modi->sizePolicy();
    keepsItsPlace.setRetainSizeWhenHidden(true);
    Modi->setSizePolicy(keepsItsPlace);
    Modi->hide();
}

TNumericEdit* TypedPage::field(const QString& name, Fixed maska, Fixed& stored)
{
    TNumericEdit* edit = ui::sized(ui::numericEdit(name, maska), 96);
    // Set before the change handler is attached, so that this first value does not bring up the
    // buttons.
    edit->setValoare(0);
    ui::onChange(edit, [this] { Modi->show(); });
    fields_.emplace_back(edit, &stored);
    return edit;
}

QLabel* TypedPage::columnTitle(const QString& name, const QString& text)
{
    QLabel* label = ui::styled(ui::label(name, text), {.text = ui::colour::navy, .bold = true});
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void TypedPage::setContent(const QString& heading, ui::Item fields, QWidget* sheetButton)
{
    QWidget* table = ui::scrolled(ui::column({ui::row({fields, ui::stretch}), ui::stretch}));
    QBoxLayout* buttons = ui::row({Modi, ui::stretch});
    if (sheetButton)
        buttons->addWidget(sheetButton);
    ui::fill(this, ui::column({title(heading), ui::grow(table), buttons}));
    ui::onEnter(fields_.back().first, [this] { focusNextChild(); });
}

void TypedPage::takeTyped()
{
    for (const auto& [edit, stored] : fields_)
        *stored = edit->Valoare();
}

void TypedPage::dropChanges()
{
    // Filling the fields can itself bring up the buttons, so they are hidden after the loop.
    // RowPage::load also ends here, to show a row just read.
    for (const auto& [edit, stored] : fields_)
        edit->setValoare(*stored);
    hideButtons();
}

/// Left to itself, the focus would go on to the button that assesses.
void TypedPage::hideButtons()
{
    if (Modi->isAncestorOf(window()->focusWidget()))
        fields_.front().first->setFocus();
    Modi->hide();
}

bool TypedPage::SalveazaPagina()
{
    if (refusedInClosedYear(settings())) {
        dropChanges();
        return false;
    }
    // When a step fails, `saved` is false, and the typed numbers and the buttons stay for another
    // try.
    const bool saved = ui::guarded([this] {
        ui::requireFinishedTyping(*this);
        checkFields();
        write();
    });
    if (saved) {
        // The write of RowPage puts the loaded row back after saving, so the row takes over the
        // typed numbers only here, once they are stored.
        takeTyped();
        hideButtons();
    }
    return saved;
}

} // namespace zumiro
