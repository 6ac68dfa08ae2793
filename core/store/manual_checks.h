#pragma once

#include "core/store/database.h"

// The tables as they lie in their files, for the administrator who has to mend one by hand.

namespace zumiro {

/// Records stay undecoded, so that one with a damaged value can still be seen and put right.
struct RawTable {
    std::vector<dbase::Field> fields;
    std::vector<QByteArray> records;
};

/// The records of one roll number, or all when it is empty.
RawTable loadRawTable(Database& db, const QString& table, const QString& ROL);

/// Bytes that are no value of the field's type are given as text.
Value rawValue(const dbase::Field& field, const QByteArray& record);

/// Stores what was typed into one field and gives the new record. Throws when it is no value for the
/// field, or when the record is no longer as it was loaded.
QByteArray correctRecord(Database& db, const dbase::Field& field, const QByteArray& record,
                         const QString& typed);

struct RepeatedRoll {
    QString ROL;
    Fixed NR;
};

/// The roll numbers that have more than once a row which every taxpayer has just once.
std::vector<RepeatedRoll> repeatedDebts(Database& db);
std::vector<RepeatedRoll> repeatedBalances(Database& db);

} // namespace zumiro
