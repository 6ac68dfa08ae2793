/*
 * Shows a table as raw records, changes one field of one record, and counts roll numbers that
 * repeat a row. The bytes that loadRawTable gave are also what correctRecord finds the record by,
 * so the caller must hand them back unaltered. A successful correction gives new bytes, which
 * replace the old ones for the next change.
 */
#include "core/store/manual_checks.h"

#include "core/rules/taxes.h"
#include "platform/base/error.h"

namespace zumiro {
namespace {

// Text passes as typed, blanks included. A blank number or date gives an empty value, and dates go
// day first: 5.3.2024 is 5 March.
Value typedValue(const dbase::Field& field, const QString& typed)
{
    if (!field.isNumber() && !field.isDate())
        return typed;
    if (typed.trimmed().isEmpty())
        return {};
    if (const QDate date = QDate::fromString(typed.trimmed(), "d.M.yyyy"); field.isDate() && date.isValid())
        return date;
    if (const auto number = Fixed::parse(typed); field.isNumber() && number)
        return *number;
    throw Error(QString("Valoarea %1 nu este potrivita pentru coloana %2!\nModificarea nu a fost memorata.")
                    .arg(typed, field.name));
}

template <class Row>
std::vector<RepeatedRoll> repeated(Database& db, const QString& column, QString Row::*member,
                                   const QString& value)
{
    // The value must match exactly. The map sorts roll numbers as text, so "10" comes before "9".
    std::map<QString, int> counts;
    ReadTransaction(db).forEach<Row>({"ROL", column}, [&](const Row& row) {
        if (row.*member == value)
            ++counts[row.ROL];
    });
    std::vector<RepeatedRoll> rolls;
    for (const auto& [ROL, count] : counts) {
        if (count > 1)
            rolls.push_back({ROL, count});
    }
    return rolls;
}

} // namespace

RawTable loadRawTable(Database& db, const QString& table, const QString& ROL)
{
    ReadTransaction tx(db);
    dbase::Table& stored = tx.table(table);
    RawTable raw{.fields = stored.fields()};
    // With a roll number given, the table must have a ROL column. The bytes are copied, as the
    // cursor moves on.
    for (auto cursor = ROL.isEmpty() ? stored.scan() : stored.find(stored.field("ROL"), ROL); cursor.next();)
        raw.records.emplace_back(cursor.record(), stored.recordLength());
    return raw;
}

Value rawValue(const dbase::Field& field, const QByteArray& record)
{
    try {
        return field.read(record.data());
    } catch (const Error&) {
        return field.codePage->decode(field.bytes(record.data()));
    }
}

QByteArray correctRecord(Database& db, const dbase::Field& field, const QByteArray& record,
                         const QString& typed)
{
    // The value is converted and written into a copy before the transaction opens, so an
    // unsuitable one throws without touching the table.
    QByteArray corrected = record;
    field.write(corrected.data(), typedValue(field, typed));

    WriteTransaction tx(db);
    dbase::Table& stored = tx.table(field.table);
    // Found by its content, because another computer's packing may have moved it.
    for (auto cursor = stored.scan(); cursor.next();) {
        // The whole record must be equal, so a change to any of its fields elsewhere ends in the
        // error below. Of identical records only the first is changed.
        if (QByteArrayView(cursor.record(), stored.recordLength()) == record) {
            stored.replace(cursor, corrected);
            tx.commit();
            return corrected;
        }
    }
    throw Error(
        "Randul a fost schimbat intre timp!\nModificarea nu a fost memorata. Deschideti baza din nou.");
}

std::vector<RepeatedRoll> repeatedDebts(Database& db)
{
    return repeated(db, "DENUM", &Datorii::DENUM, "Vapoare");
}

std::vector<RepeatedRoll> repeatedBalances(Database& db)
{
    return repeated(db, "GRUPA", &SoldCalc::GRUPA, impozitCladiri);
}

} // namespace zumiro
