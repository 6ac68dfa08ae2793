#pragma once

#include "core/store/manual_checks.h"
#include "core/ui/kit.h"

class QSplitter;

namespace zumiro {

/// Lets the administrator correct debts and balances by hand, and find doubled rows.
class TFVerificari : public Dialog {
public:
    explicit TFVerificari(Desktop& desktop);

    void ArataVerificari();
    void done(int result) override;

private:
    void openTable(const QString& table, const QString& explanation);
    void showColumns(const std::vector<dbase::Field>& fields);
    void RolXChange();

    QLineEdit* const RolX = ui::textEdit("RolX", 9);
    QLabel* const ExplicP = ui::valueLabel("ExplicP");
    /// Made anew for each table, with the columns that its file has.
    Grid<QByteArray>* Tx = ui::grid<QByteArray>("Tx", {});
    Grid<RepeatedRoll>* const Sx =
        ui::grid<RepeatedRoll>("Sx", {{"ROL", 100, &RepeatedRoll::ROL}, {"NR", 100, &RepeatedRoll::NR}});
    QSplitter* const splitter_;
    /// Empty while none is open.
    QString table_;
};

} // namespace zumiro
