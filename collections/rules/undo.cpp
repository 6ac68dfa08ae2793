/*
 * Saves the figures that a posting is about to change and puts them back when it is cancelled. The
 * snapshot keeps the columns that a payment moves beside the assessed ones, and the restore
 * overloads use the change in the latter to carry a later assessment over. The copy for ChitAnul
 * has to be made before the line is marked cancelled, as marking overwrites its payer and amounts.
 */
#include "collections/rules/undo.h"

namespace zumiro {

namespace {

template <class Row>
bool holdsKey(const std::vector<Row>& rows, const Row& row, Id Row::*key)
{
    return std::ranges::find(rows, row.*key, key) != rows.end();
}

} // namespace

UndoSnapshot snapshotOf(const Posting& posting, Id IDANUL)
{
    UndoSnapshot snapshot;
    for (const SoldCalc& row : posting.account.balances) {
        snapshot.balances.push_back({IDANUL, row.IDGOS, row.IDRES, row.SUMA, row.REST, row.REDUC, row.SCUTIRE,
                                     row.DATOR, row.DEPOZ, row.MAJOR, row.DATORI, row.DEPOZI, row.MAJORI});
    }
    for (const Datorii& row : posting.account.fees) {
        // The allocation only tells, by key, which rows are touched; the figures saved are those
        // of the account.
        if (holdsKey(posting.allocation.fees, row, &Datorii::IDDAT))
            snapshot.fees.push_back(
                {IDANUL, row.IDGOS, row.IDDAT, row.SUMA, row.REST, row.REDUC, row.SUMA2, row.RESTINI});
    }
    for (const Debit& row : posting.account.debits) {
        if (holdsKey(posting.allocation.debits, row, &Debit::IDDEB))
            snapshot.debits.push_back({IDANUL, row.IDGOS, row.IDDEB, row.SUMAINI, row.SUMAC});
    }
    return snapshot;
}

void restore(SoldCalc& row, const UndelSold& before)
{
    // Saved with REST 100 of SUMA 300, a row since assessed at 350 gets REST 150, whatever the
    // payment had made of it.
    row.REST = before.REST + row.SUMA - before.SUMA;
    row.DATOR = before.DATOR + row.DATORI - before.DATORI;
    row.DEPOZ = before.DEPOZ + row.DEPOZI - before.DEPOZI;
    row.MAJOR = before.MAJOR + row.MAJORI - before.MAJORI;
}

void restore(Datorii& row, const UndelDat& before)
{
    row.SUMA = before.SUMA + row.SUMA2 - before.SUMA2;
    row.REST = before.REST + row.RESTINI - before.RESTINI;
}

void restore(Debit& row, const UndelDebit& before)
{
    row.SUMAC = before.SUMAC + row.SUMAINI - before.SUMAINI;
}

void markCancelled(Chitante& line)
{
    line.PLATNUME = cancelledPayer;
    ReceiptParts().writeTo(line);
}

std::vector<ChitAnul> cancelledCopy(const Receipt& receipt)
{
    std::vector<ChitAnul> copy;
    for (const Chitante& line : receipt.lines) {
        copy.push_back({line});
        copy.back().DENUM.clear();
    }
    return copy;
}

} // namespace zumiro
