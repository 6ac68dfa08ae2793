#pragma once

#include "core/ui/kit.h"
#include "enforcement/documents/procedure/grid_export.h"

class QRadioButton;

namespace zumiro {

/// Saves a grid as a file, shows it in another program, or copies it to the clipboard.
class GridExportDialog : public Dialog {
public:
    explicit GridExportDialog(Desktop& desktop);

    /// `name` is the file's, without an extension.
    void exportGrid(const ExportedGrid& grid, const QString& name);

private:
    bool toClipboard() const;

    QComboBox* const Format = ui::combo("Format");
    QRadioButton* const InFisier;
    QRadioButton* const Vizualizare;
};

} // namespace zumiro
