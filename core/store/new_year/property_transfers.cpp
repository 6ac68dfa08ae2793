#include "core/store/new_year/property_transfers.h"

#include "platform/base/dates.h"
#include "platform/base/error.h"

#include <algorithm>

namespace zumiro {
namespace {

/// The last two pairs of a document do not describe the register.
constexpr int registerPairs = 6;

struct Assignment {
    const dbase::Field* column;
    QString value;
};

dbase::Table* targetOf(WriteTransaction& tx, const Debit& transfer)
{
    static const QStringList pages = {"Pag1", "Pag2", "Pag4", "Pag7", "Pag8"};
    const QString file = transfer.FISIER + ".dbf";
    return pages.contains(transfer.FISIER, Qt::CaseInsensitive) && tx.exists(file) ? &tx.table(file)
                                                                                   : nullptr;
}

std::vector<Assignment> assignmentsOf(const Debit& transfer, const dbase::Table& target)
{
    std::vector<Assignment> assignments;
    for (int pair = 0; pair < registerPairs; ++pair) {
        const QString name = transfer.CAMP[pair].trimmed().toUpper();
        QString value = transfer.VAL[pair].trimmed();
        const dbase::Field* column = target.findField(name);
        if (value.isEmpty() || value == u"0" || !column || name == u"INV1" || name == u"IDGOS")
            continue;
        assignments.push_back({column, value.front().isDigit() ? value.replace(',', '.') : value});
    }
    return assignments;
}

/// Gives the reason when the column would be left below 0: a sale takes off only what the register
/// holds, or the new year would assess negative areas and taxes.
std::optional<QString> assign(QByteArray& record, const Assignment& assignment, bool bought)
{
    const auto& [column, value] = assignment;
    const auto number = Fixed::parse(value);
    if (!number) {
        column->write(record.data(), value);
        return std::nullopt;
    }
    const Fixed held = column->readNumber(record.data());
    const Fixed after = bought ? held + *number : held - *number;
    if (after < 0)
        return QString("%1 are %2 si ar ajunge la %3").arg(column->name, held.toString(), after.toString());
    column->write(record.data(), after);
    return std::nullopt;
}

/// Changes all of the taxpayer's rows, or none and tells why: a value that is not a number where one
/// is wanted, a column left below 0, or no row to change. A table that cannot be read still throws.
std::optional<QString> apply(dbase::Table& target, const Debit& transfer)
{
    const std::vector<Assignment> assignments = assignmentsOf(transfer, target);
    if (assignments.empty())
        return std::nullopt;
    const auto rows = [&] { return target.find(target.field("IDGOS"), transfer.IDGOS); };

    std::vector<QByteArray> records;
    for (auto cursor = rows(); cursor.next();)
        records.emplace_back(cursor.record(), target.recordLength());
    if (records.empty())
        return QString("gospodaria nu are rand in %1").arg(transfer.FISIER);
    try {
        for (QByteArray& record : records) {
            for (const Assignment& assignment : assignments) {
                if (auto problem = assign(record, assignment, transfer.CATEG == u"Cumparare"))
                    return problem;
            }
        }
    } catch (const Error& error) {
        return error.message();
    }
    auto record = records.begin();
    for (auto cursor = rows(); cursor.next();)
        target.replace(cursor, *record++);
    return std::nullopt;
}

} // namespace

std::vector<Debit> loadTransfers(Transaction& previous)
{
    std::vector<Debit> transfers;
    previous.forEach<Debit>({}, [&](const Debit& debit) {
        if (debit.CATEG == u"Cumparare" || debit.CATEG == u"Vanzare")
            transfers.push_back(debit);
    });
    std::ranges::stable_sort(transfers, {}, &Debit::IDGOS);
    return transfers;
}

QStringList AplicaCumparariVanzari(WriteTransaction& tx, const std::vector<Debit>& transfers)
{
    QStringList skipped;
    for (const Debit& transfer : transfers) {
        dbase::Table* target = targetOf(tx, transfer);
        if (const auto problem = target ? apply(*target, transfer) : std::nullopt) {
            const QString ROL = tx.first<Gospodar>("IDGOS", transfer.IDGOS).value_or(Gospodar()).ROL;
            skipped << QString("ROL %1, %2 nr. %3 din %4: %5")
                           .arg(ROL, transfer.CATEG, QString::number(transfer.NR), dateText(transfer.DINDATA),
                                *problem);
        }
    }
    return skipped;
}

} // namespace zumiro
