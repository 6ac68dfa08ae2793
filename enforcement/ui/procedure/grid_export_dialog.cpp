/*
 * Sends a grid to the clipboard, to a temporary file that is opened at once, or to a file the user
 * chooses. The chosen entry of the Format list decides between the clipboard and a file format,
 * and the two radio buttons matter only for a file.
 */
#include "enforcement/ui/procedure/grid_export_dialog.h"

#include "core/store/output_files.h"
#include "core/store/session.h"
#include "platform/os/file.h"
#include "platform/os/shell.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRadioButton>

namespace zumiro {

GridExportDialog::GridExportDialog(Desktop& desktop)
    : Dialog(desktop, "Export Grila"),
      InFisier(ui::named(new QRadioButton("Export &in fisier"), "InFisier")),
      Vizualizare(ui::named(new QRadioButton("&Numai vizualizare"), "Vizualizare"))
{
    for (const GridFormat& format : gridFormats())
        Format->addItem(format.name);
    // This entry must stay last. The formats above keep their places in gridFormats(), so with
    // three formats the indexes 0 to 2 are files and 3 is the clipboard, as toClipboard() expects.
    Format->addItem("Clipboard");
    SelecteazaCombo(Format, "Excel");
    Vizualizare->setChecked(true);
    QLabel* caption = ui::label("FormatL", "Formatul e&xportat:");
    caption->setBuddy(Format);

    setHeading("Export Grila", Icon::Export);
    setBody(ui::column({ui::row({caption, ui::grow(Format)}), InFisier, Vizualizare}));
    addConfirm("MemoBut", "&Export", Icon::Export);
    addCancel();
    ui::onChange(Format, [this] {
        InFisier->setEnabled(!toClipboard());
        Vizualizare->setEnabled(!toClipboard());
    });
}

bool GridExportDialog::toClipboard() const
{
    return Format->currentIndex() == std::ssize(gridFormats());
}

void GridExportDialog::exportGrid(const ExportedGrid& grid, const QString& name)
{
    if (!run())
        return;
    // The clipboard has to be dealt with first, because its index lies one past the end of
    // gridFormats(), which is indexed below.
    if (toClipboard()) {
        QGuiApplication::clipboard()->setText(tabSeparated(grid));
        return showInfo(windowTitle(), "Tabelul a fost copiat in Clipboard!");
    }
    const GridFormat& format = gridFormats()[Format->currentIndex()];
    const QString path =
        Vizualizare->isChecked()
            ? FisierTemporar(session().folders, name, format.extension)
            : ui::chooseFileToSave(windowTitle(), QString("%1 (*%2)").arg(format.name, format.extension),
                                   name + format.extension);
    // No file was chosen, so nothing is written.
    if (path.isEmpty())
        return;
    {
        // The inner block ends the progress display before the document is opened.
        const TContor progress("Prelucrez...");
        os::writeFile(path, format.write(grid));
    }
    if (Vizualizare->isChecked())
        os::openDocument(path);
}

} // namespace zumiro
