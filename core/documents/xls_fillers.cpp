/*
 * Adds to XlsDocument the ways to replace a marker one call at a time and the two endings of a
 * document, a temporary file or a numbered report. Each ending saves first, which closes the
 * workbook, and then may show the file, so filling must be over by then.
 */
#include "core/documents/xls_fillers.h"

#include "core/store/output_files.h"
#include "platform/os/file.h"
#include "platform/os/shell.h"

namespace zumiro {

bool TExpXLSOLE::DeschideXLS(const QString& path)
{
    // A second document thus gets a name of its own instead of overwriting the first. A caller
    // that wants a certain file must set it after opening.
    FisierLucru.clear();
    return open(path);
}

void TExpXLSOLE::InlocuiesteTot(const QString& marker, const Value& value)
{
    xls::Sheet active = sheet();
    active.visitTexts(1, [&](int row, int column, const QString& text) {
        if (text.compare(marker, Qt::CaseInsensitive) == 0)
            active.set(row, column, value);
        else if (text.contains(marker, Qt::CaseInsensitive))
            active.set(row, column, QString(text).replace(marker, toText(value), Qt::CaseInsensitive));
        return xls::Sheet::Visit::Next;
    });
}

void TExpXLSOLE::InlocuiesteDeLa(const QString& marker, const Value& value, int fromRow)
{
    xls::Sheet active = sheet();
    active.visitTexts(fromRow, [&](int row, int column, const QString& text) {
        const qsizetype at = text.indexOf(marker, 0, Qt::CaseInsensitive);
        if (at < 0)
            return xls::Sheet::Visit::Next;
        // The marker was found in the text, so equal sizes mean that it is the whole cell, and the
        // value keeps its type.
        active.set(row, column,
                   text.size() == marker.size() ? value
                                                : QString(text).replace(at, marker.size(), toText(value)));
        return xls::Sheet::Visit::Stop;
    });
}

QString TExpXLSOLE::InchideXLS(bool show)
{
    if (FisierLucru.isEmpty())
        FisierLucru = FisierTemporar(folders_, "XLSTmp", ".xls");
    saveAs(FisierLucru);
    if (show)
        os::openDocument(FisierLucru);
    return FisierLucru;
}

QString TExportXLSModel::SalveazaSiArata()
{
    // Saving closes the workbook, so a second call also ends here, with an empty name.
    if (!ModelDeschis())
        return {};
    const QString FisierRaport = freeFileName(folders_.CaleProgram, "Rap", ".xls");
    saveAs(FisierRaport);
    os::openDocument(FisierRaport);
    return FisierRaport;
}

QString showXlsList(const Folders& folders, const QString& templateName, const XlsMarkers& markers,
                    const XlsRecords& records)
{
    TExportXLSModel list(folders, templateName);
    // Markers come before the records, so that a bracketed text in a record is not taken for one.
    list.replace(markers);
    list.UmpleDinDataSet(records);
    return list.SalveazaSiArata();
}

QString showWorkbook(const Folders& folders, const QString& prefix, xls::Workbook workbook)
{
    const QString path = FisierTemporar(folders, prefix, ".xls");
    os::writeFile(path, workbook.save());
    os::openDocument(path);
    return path;
}

} // namespace zumiro
