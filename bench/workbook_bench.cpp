/*
 * Measures how long it takes to fill a wide list with one row for each taxpayer and save it. The
 * template is compiled and the records are made before the timed loop, so a round covers opening
 * the template, filling it and writing the result.
 */
#include "bench/support.h"
#include "core/documents/xls_fillers.h"
#include "platform/os/file.h"
#include "platform/xls/template_compiler.h"

namespace zumiro::bench {
namespace {

constexpr int amounts = 15;

/// Five fields that describe the taxpayer, then the amounts with their totals by row and by column.
QByteArray listSource(const QStringList& fields)
{
    // The row number and five fields take columns A to F, so the 15 amounts stand in G to U and
    // the row total in V. Another number of amounts needs another range in the formula.
    return QString("sheet Lista\ncolumns 6 8 30 14 40 11:date 16*10:money\nheading | Nr. | %1 | TOTAL\n"
                   "cell | %NRCRT | #%2 | =SUM(G@:U@) | #DBF\ntotal | TOTAL | < | < | < | < | <%3")
        .arg(fields.join(" | "), fields.join(" | #"), QString(" | =SUM").repeated(amounts + 1))
        .toUtf8();
}

XlsRecords::Record recordOf(int number)
{
    const QString rol = QString::number(number);
    XlsRecords::Record record{rol, "POPESCU ION " + rol, QString::number(1'700'101'000'000 + number),
                              "str. Principala nr. " + rol, QDate(2027, 1, 1).addDays(number % 365)};
    // Gives varied amounts below 997 that repeat on each run: taxpayer 100 has 3 as the tenth.
    for (int i = 1; i <= amounts; ++i)
        record.push_back(Fixed(number * i % 997));
    return record;
}

void XlsFill(benchmark::State& state)
{
    Town town(state);
    QStringList fields{"ROL", "NUMEP", "CNP", "ADRESA", "DATAI"};
    for (int i = 1; i <= amounts; ++i)
        fields << "S" + QString::number(i);
    const QString model = town.scratch("Lista.xls");
    os::writeFile(model, xls::compileTemplate(listSource(fields)));
    XlsRecords records(fields);
    for (int number = 1; number <= town.taxpayers; ++number)
        records.add(recordOf(number));

    for (auto _ : state) {
        TExportXLSModel list(town.session.folders);
        list.DeschideModel(model);
        list.UmpleDinDataSet(records);
        list.SalveazaSiArata();
    }
}
TOWN_BENCHMARK(XlsFill);

} // namespace
} // namespace zumiro::bench
