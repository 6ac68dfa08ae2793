#pragma once

#include "core/rules/rows.h"
#include "core/store/session.h"
#include "core/ui/kit.h"
#include "register/store/taxpayers.h"

namespace zumiro {

/// The first page of the register window: the list of taxpayer files, its filter, and the buttons
/// that add, change and delete a file.
class TaxpayerListPage : public QWidget {
public:
    /// `onMove` runs whenever another file becomes the current one.
    TaxpayerListPage(Desktop& desktop, ui::Handler onMove);

    /// Reads the register anew, in its usual order and without a filter.
    void open();
    /// Gives back the memory of the list.
    void release();

    /// Null while the list is empty.
    const Gospodar* current() const { return SMDBGrid3->current() ? *SMDBGrid3->current() : nullptr; }
    void goToFirst() { SMDBGrid3->setPosition(0); }
    QComboBox* localityFilter() const { return SatCombo; }
    QWidget* rollFilter() const { return ROLEd; }

private:
    /// Empty when the filter is on every locality.
    QString chosenLocality() const
    {
        return SatCombo->currentIndex() > 0 ? SatCombo->currentText() : QString();
    }
    QStringList localities() const;
    void readRegister();
    void reopenAt(Id IDGOS);
    void clearFilter();
    void PuneFiltru();
    void GxAfterScroll();

    void AddGospodarie();
    void EditGospodarie();
    void DelGospodarie();

    dbase::Database& db() const { return desktop_.session().db; }

    Desktop& desktop_;
    ui::Handler onMove_;
    /// The whole register. The grid points into its rows.
    TaxpayerRegister Gx;

    QComboBox* const SatCombo = ui::sized(ui::combo("SatCombo"), 200);
    QLineEdit* const ROLEd = ui::sized(ui::upperEdit("ROLEd", 9), 100);
    QLineEdit* const NumeEd = ui::upperEdit("NumeEd", 40);
    Grid<const Gospodar*>* const SMDBGrid3;
    QLabel* const MostLab = ui::label("MostLab");
    QLabel* const ObsLab = ui::label("ObsLab");
    QLabel* const MajLab = ui::label("MajLab", "Scutit de majorari");
    QLabel* const MajDB = ui::valueLabel("MajDB");
    QLabel* const TotalLab = ui::valueLabel("TotalLab");
};

} // namespace zumiro
