/*
 * Maps the fields of the register's row types to the columns of its dBase tables. Each columnsOf
 * binds one row's members to column names, and the matching layoutOf joins that list to the
 * table's file name. The pointer that layoutOf takes merely picks the overload by its type.
 * loadYearsLand decodes rows through such a layout.
 */
#include "register/store/agriculture/register_tables.h"

#include "core/rules/edition.h"

namespace zumiro {

using namespace dbase;

namespace {

constexpr int firstYearOfRegister = 2025;

Columns columnsOf(RaHousehold& row)
{
    Columns columns = {
        number("IDID", row.IDID, 10),  number("IDVOL", row.IDVOL, 10), text("ROL", row.ROL, 9),
        text("ANULAT", row.ANULAT, 2), text("NUME1", row.NUME1, 40),   text("CNP1", row.CNP1, 13),
        text("NUME3", row.NUME3, 40),  text("NUME4", row.NUME4, 40),   text("NUIR", row.NUIR, 13),
    };
    // Element 0 belongs to the columns STRADA1 and NR1.
    for (std::size_t i = 0; i < row.STRADA.size(); ++i) {
        columns.push_back(text("STRADA" + QString::number(i + 1), row.STRADA[i], 40));
        columns.push_back(text("NR" + QString::number(i + 1), row.NR[i], 10));
    }
    return columns;
}

Columns columnsOf(RaVolume& row)
{
    return {number("IDVOL", row.IDVOL, 10), text("LOCALIT", row.LOCALIT, 40), number("TIPRA", row.TIPRA, 1)};
}

Columns columnsOf(RaLand& row)
{
    Columns columns = {number("IDID", row.IDID, 10), number("ANUL", row.ANUL, 4)};
    // Element 0 has no column and is not filled. INTRA is indexed up to the size of EXTRA, so it
    // must be at least as long.
    for (std::size_t category = 1; category < row.EXTRA.size(); ++category) {
        columns.push_back(number("EXTRA" + QString::number(category), row.EXTRA[category], 10, 2));
        columns.push_back(number("INTRA" + QString::number(category), row.INTRA[category], 10, 2));
    }
    return columns;
}

Columns columnsOf(RaBuilding& row)
{
    // Each year has its own columns, numbered from the register's first: for 2025 the area is in
    // SUPRAF1, for 2027 in SUPRAF3.
    const QString year = QString::number(AnFiscal - firstYearOfRegister + 1);
    return {number("IDID", row.IDID, 10), number("RAND", row.RAND, 4),
            number("SUPRAF" + year, row.SUPRAF, 10, 2), text("TIP" + year, row.TIP, 6),
            number("ANULT" + year, row.ANULT, 4)};
}

} // namespace

const RowLayout& layoutOf(const RaHousehold*)
{
    // Built on the first call and kept, since callers get a reference to it.
    static const auto layout = RowLayout::of<RaHousehold>("Identificare.dbf", columnsOf);
    return layout;
}

const RowLayout& layoutOf(const RaVolume*)
{
    static const auto layout = RowLayout::of<RaVolume>("Volume.dbf", columnsOf);
    return layout;
}

const RowLayout& layoutOf(const RaLand*)
{
    static const auto layout = RowLayout::of<RaLand>("Cap2A.dbf", columnsOf);
    return layout;
}

const RowLayout& layoutOf(const RaBuilding*)
{
    static const auto layout = RowLayout::of<RaBuilding>("CAP11.dbf", columnsOf);
    return layout;
}

std::vector<RaLand> loadYearsLand(Transaction& registerTx)
{
    Table& table = registerTx.table<RaLand>();
    RowCodec codec(rowLayout<RaLand>(), table);
    std::vector<RaLand> rows;
    // Rows of other years are not decoded. RaBackup has CurataBazaRA check the table and this
    // column beforehand.
    for (auto cursor = table.find(table.field("ANUL"), Fixed(AnFiscal)); cursor.next();)
        codec.read(cursor, &rows.emplace_back());
    return rows;
}

} // namespace zumiro
