#include "collections/rules/cash_book/receipt_tables.h"

#include "core/rules/taxes.h"

#include <QVarLengthArray>

#include <algorithm>
#include <deque>
#include <map>
#include <unordered_map>

namespace zumiro {

namespace {

/// Receipt lines gathered by document. Which columns the table has is known only after the last
/// line, so each line waits as a share of its row until `spread` is told where they are.
class Pivot {
public:
    /// Whether two lines of one IDCHIT share a row.
    using SameRow = bool (*)(const ReceiptTableRow&, const Chitante&);

    struct Share : ReceiptParts {
        Lei TOTAL;
        std::size_t row = 0;
        /// The first column of its account.
        const int* column = nullptr;
    };

    Pivot(const ReceiptScan& scan, const ReceiptQuery& query, SameRow sameRow)
    {
        scan(query, [&](const Chitante& line) {
            const std::size_t row = rowOf(line, sameRow);
            rows_[row].TOTAL += line.TOTAL;
            shares_.push_back(
                {ReceiptParts::of(line), line.TOTAL, row, &firstColumns[RevenueAccount::of(line)]});
        });
    }

    /// The accounts that occur. The caller gives each its column.
    std::map<RevenueAccount, int> firstColumns;

    /// Gives the table its rows. `amountsOf(share)` gives what the share adds to the columns of its
    /// account.
    template <class AmountsOf>
    void spread(int width, AmountsOf amountsOf, ReceiptTable& table)
    {
        const auto start = [&](std::size_t row) { return std::size_t(width) * row; };
        table.amounts.assign(start(rows_.size()), Lei());
        for (const Share& share : shares_) {
            Lei* cell = table.amounts.data() + start(share.row) + *share.column;
            for (const Lei amount : amountsOf(share))
                *cell++ += amount;
        }
        for (std::size_t row = 0; row < rows_.size(); ++row)
            rows_[row].amounts = std::span(table.amounts).subspan(start(row), width);
        table.rows = std::move(rows_);
    }

private:
    std::size_t rowOf(const Chitante& line, SameRow sameRow)
    {
        if (!indexed_ && !rows_.empty() && line.IDCHIT < rows_.back().IDCHIT)
            index();
        if (indexed_) {
            const auto [first, last] = rowsById_.equal_range(line.IDCHIT);
            for (auto known = first; known != last; ++known) {
                if (sameRow(rows_[known->second], line))
                    return known->second;
            }
            rowsById_.emplace(line.IDCHIT, rows_.size());
        } else {
            for (std::size_t row = rows_.size(); row-- > 0 && rows_[row].IDCHIT == line.IDCHIT;) {
                if (sameRow(rows_[row], line))
                    return row;
            }
        }
        rows_.push_back({line.IDCHIT, line.TIP, line.SERIA, line.NR, line.DATAI, line.ROL, line.NUMEP,
                         line.TIPF, line.INCANUME});
        return rows_.size() - 1;
    }

    /// Lines come in the order of their receipts, but for those written later to an older receipt.
    /// Until such a line comes, the rows of a receipt are the last ones, and no index is needed.
    void index()
    {
        for (std::size_t row = 0; row < rows_.size(); ++row)
            rowsById_.emplace(rows_[row].IDCHIT, row);
        indexed_ = true;
    }

    std::vector<ReceiptTableRow> rows_;
    bool indexed_ = false;
    std::unordered_multimap<Id, std::size_t> rowsById_;
    std::deque<Share> shares_;
};

using Amounts = QVarLengthArray<Lei, 6>;

/// Receipts are mostly read in the order of the key already, and then need no sorting.
template <class Key>
void sortRows(std::vector<ReceiptTableRow>& rows, Key key)
{
    if (!std::ranges::is_sorted(rows, {}, key))
        sortByKey(rows, key);
}

bool sameNumber(const ReceiptTableRow& row, const Chitante& line)
{
    return row.NR == line.NR && row.SERIA == line.SERIA;
}

/// Each line of a receipt without debit may have a holder and a date of its own.
bool sameHeader(const ReceiptTableRow& row, const Chitante& line)
{
    return sameNumber(row, line) && row.DATAI == line.DATAI && row.TIP == line.TIP && row.ROL == line.ROL &&
           row.NUMEP == line.NUMEP;
}

/// Those of the taxes, then those of the other levies.
std::vector<ReceiptsByAccount::Block> budgetAccounts(std::vector<CODCL> levies)
{
    std::vector<ReceiptsByAccount::Block> accounts;
    for (const QString& tax : std::span(GrupeImpozite).first(4)) {
        for (const bool naturalPerson : {true, false})
            accounts.push_back({CodClasificare(levies, tax, naturalPerson), true});
    }
    std::ranges::stable_sort(levies, {}, &CODCL::CODCLF);
    for (const CODCL& levy : levies) {
        if (levy.TIP != u"I")
            accounts.insert(accounts.end(), {{levy.CODCLF}, {levy.CODCLJ}});
    }
    return accounts;
}

} // namespace

CollectionsByLevy collectionsByLevy(const ReceiptScan& scan)
{
    using Table = CollectionsByLevy;
    Pivot pivot(scan, {"CD", "OV", {"IDCHIT", "SERIA", "NR", "ROL", "NUMEP", "GRUPA", "TIPF"}}, sameHeader);

    Table table;
    for (auto& [account, column] : pivot.firstColumns) {
        if (isTax(account.GRUPA)) {
            column = (2 * (IndexGrupa(account.GRUPA) - 1) + (account.TIPF == u"J" ? 1 : 0)) * Table::taxWidth;
            continue;
        }
        if (!table.fees.contains(account.GRUPA))
            table.fees << account.GRUPA;
        column = Table::taxColumns + Table::feeWidth * int(table.fees.size() - 1);
    }

    const int width = Table::taxColumns + Table::feeWidth * int(table.fees.size());
    pivot.spread(
        width,
        [](const Pivot::Share& s) {
            return *s.column < Table::taxColumns
                       ? Amounts{s.RESTANTA, s.MAJOREST, s.CURENT + s.DEPOZIT, -s.REDUCERE, s.MAJOR}
                       : Amounts{s.RESTANTA, s.CURENT + s.DEPOZIT, s.TOTAL};
        },
        table);
    std::erase_if(table.rows, [](const ReceiptTableRow& row) { return row.NR < 0; });
    sortRows(table.rows, &ReceiptTableRow::IDCHIT);
    return table;
}

CompensationTable compensationTable(const ReceiptScan& scan)
{
    Pivot pivot(scan, {"N", {}, {"IDCHIT", "SERIA", "NR", "ROL", "NUMEP", "GRUPA", "CODCLAS", "TIPF"}},
                [](const ReceiptTableRow& row, const Chitante& line) {
                    return sameHeader(row, line) && row.INCANUME == line.INCANUME && row.TIPF == line.TIPF;
                });

    CompensationTable table;
    for (const auto& [account, column] : pivot.firstColumns)
        table.accounts.push_back(account);
    sortByKey(table.accounts, [](const RevenueAccount& a) { return std::tuple(a.GRUPA, a.TIPF, a.CODCLAS); });
    int width = 0;
    for (const RevenueAccount& account : table.accounts)
        pivot.firstColumns[account] = std::exchange(width, width + CompensationTable::width);

    pivot.spread(
        width,
        [](const Pivot::Share& s) {
            return Amounts{s.RESTANTA, s.MAJOREST, -s.DEPOZIT, s.CURENT, s.MAJOR, -s.REDUCERE};
        },
        table);
    sortRows(table.rows, [](const ReceiptTableRow& row) { return std::tuple(row.DATAI, row.SERIA, row.NR); });
    return table;
}

ReceiptsByAccount receiptsByAccount(const ReceiptScan& scan, std::vector<CODCL> levies)
{
    using Block = ReceiptsByAccount::Block;
    Pivot pivot(scan, {"CO", "V", {"IDCHIT", "SERIA", "NR", "ROL", "NUMEP", "CODCLAS"}}, sameNumber);

    // Accounts that the nomenclator no longer has come first.
    const std::vector<Block> known = budgetAccounts(std::move(levies));
    std::multimap<std::ptrdiff_t, Block> ordered;
    for (const auto& [account, column] : pivot.firstColumns) {
        const auto found = std::ranges::find(known, account.CODCLAS, &Block::CODCLAS);
        if (found == known.end())
            ordered.emplace(-1, Block{account.CODCLAS});
        else
            ordered.emplace(found - known.begin(), *found);
    }

    ReceiptsByAccount table;
    std::vector<bool> isTaxColumn;
    for (const auto& [position, block] : ordered) {
        table.blocks.push_back(block);
        pivot.firstColumns[{.CODCLAS = block.CODCLAS}] = int(isTaxColumn.size());
        isTaxColumn.insert(isTaxColumn.end(), block.width(), block.ofTax);
    }

    pivot.spread(
        int(isTaxColumn.size()),
        [&](const Pivot::Share& s) {
            return isTaxColumn[*s.column]
                       ? Amounts{s.CURENT + s.DEPOZIT, s.REDUCERE, s.MAJOR, s.RESTANTA, s.MAJOREST, s.TOTAL}
                       : Amounts{s.TOTAL};
        },
        table);
    sortRows(table.rows, [](const ReceiptTableRow& row) { return std::pair(row.SERIA, row.NR); });
    return table;
}

} // namespace zumiro
