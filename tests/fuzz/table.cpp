/*
 * Opens arbitrary bytes as a table, then reads, rewrites, appends and packs it. An Error is an
 * accepted refusal at any step.
 */
#include "platform/base/error.h"
#include "platform/dbase/transaction.h"

#include <QTemporaryDir>

using namespace zumiro;

namespace {

void useEveryField(dbase::Table& table)
{
    for (const dbase::Field& field : table.fields()) {
        // Caught for each field, so that one unreadable column does not keep the others from being
        // tried.
        try {
            for (auto cursor = field.isKey() ? table.find(field, 1) : table.scan(); cursor.next();) {
                // The record is copied whole because replace takes a full record, while only this
                // field is written anew.
                QByteArray record(cursor.record(), table.recordLength());
                field.write(record.data(), field.read(cursor.record()));
                table.replace(cursor, record);
            }
        } catch (const Error&) {
        }
    }
    table.append(table.blankRecord());
    table.pack();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir folder;
    const QString path = folder.filePath("fuzz.dbf");
    os::File(path, os::File::Mode::Replace).write(0, {reinterpret_cast<const char*>(data), size});
    try {
        dbase::TableIndexes indexes;
        dbase::Table table("fuzz.dbf", path, indexes);
        useEveryField(table);
    } catch (const Error&) {
    }
    return 0;
}
