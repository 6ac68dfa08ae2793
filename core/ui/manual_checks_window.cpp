/*
 * Shows the raw records of a debts or balances table for editing, above a grid that lists doubled
 * rows. A button calls openTable, which loads the table for the roll typed in RolX and rebuilds
 * the upper grid to match its fields. table_ remembers what is open, so that a change of RolX can
 * reload it.
 */
#include "core/ui/manual_checks_window.h"

#include "core/ui/rights.h"

#include <QSplitter>

namespace zumiro {

TFVerificari::TFVerificari(Desktop& desktop)
    : Dialog(desktop, "Taxe si Impozite", {960, 600}), splitter_(new QSplitter(Qt::Vertical))
{
    setHeading("Verificari / Modificari manuale", Icon::Tools);
    splitter_->addWidget(Tx);
    splitter_->addWidget(Sx);
    splitter_->setSizes({300, 130});
    splitter_->setChildrenCollapsible(false);
    setBody(ui::column({
        ui::row({
            "ROL",
            RolX,
            ui::button("Verif1B", "Baza Datorii", Icon::Table,
                       [this] { openTable("Datorii.dbf", "Baza de date cu datoriile ..."); }),
            ui::button("ConvexBtn1", "Baza Solduri", Icon::Table,
                       [this] { openTable("SoldCalc.dbf", "Baza de date cu soldurile ..."); }),
            ui::stretch,
            ui::button("DubluriDatP", "Dubluri Datorii", Icon::Search,
                       [this] { Sx->setRows(repeatedDebts(db())); }),
            ui::button("DubluriSold", "Dubluri Solduri", Icon::Search,
                       [this] { Sx->setRows(repeatedBalances(db())); }),
        }),
        ExplicP,
        ui::grow(splitter_),
    }));
    ui::onChange(RolX, [this] { RolXChange(); });
}

void TFVerificari::ArataVerificari()
{
    if (refusedAtThisLevel(session(), Restricted::VerificareBaze))
        return;
    ExplicP->clear();
    run();
    // Forgets the table once the dialog has closed, so that the next opening starts empty and
    // typing in RolX loads nothing.
    table_.clear();
    showColumns({});
    Sx->setRows({});
}

void TFVerificari::done(int result)
{
    // Finishes a cell still being edited before the dialog goes away.
    Tx->commitEdit();
    Dialog::done(result);
}

void TFVerificari::openTable(const QString& table, const QString& explanation)
{
    // Must come first: showColumns deletes the grid that holds the unfinished edit.
    Tx->commitEdit();
    RawTable raw = loadRawTable(db(), table, RolX->text());
    table_ = table;
    ExplicP->setText(explanation);
    showColumns(raw.fields);
    Tx->setRows(std::move(raw.records));
}

void TFVerificari::showColumns(const std::vector<dbase::Field>& fields)
{
    std::vector<GridColumn<QByteArray>> columns;
    for (const dbase::Field& field : fields) {
        const int length = field.isNumber() || field.isDate() ? 16 : field.length;
        // A text field of length 10 gets 30 + 50 = 80 pixels; one of length 40 would need 230 and
        // is cut to 220.
        const int width = field.isDate() ? 90 : field.isNumber() ? 64 : std::min(30 + 5 * length, 220);
        // The field is captured by value, because the columns outlive the list they were built
        // from.
        const auto read = [field](const QByteArray& record) { return rawValue(field, record); };
        const auto store = [this, field](QByteArray& record, const QString& typed) {
            // Text left as it was does not reach correctRecord, so leaving a cell unchanged does
            // not touch the record.
            if (typed != toText(rawValue(field, record)))
                record = correctRecord(db(), field, record, typed);
        };
        columns.push_back(GridColumn<QByteArray>(field.name, width, read).typedAsText(length, store));
    }
    Tx = ui::grid<QByteArray>("Tx", std::move(columns));
    // replaceWidget hands back the old grid, which must be deleted here. Pointers to the previous
    // Tx are invalid from this point.
    delete splitter_->replaceWidget(0, Tx);
}

void TFVerificari::RolXChange()
{
    // Keeps the columns and swaps just the records, since the table is the same.
    if (!table_.isEmpty())
        Tx->setRows(loadRawTable(db(), table_, RolX->text()).records);
}

} // namespace zumiro
