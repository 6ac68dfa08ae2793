#pragma once

#include "core/documents/xls_document.h"

namespace zumiro {

/// Fills a template into a working file in "Temp".
class TExpXLSOLE : public XlsDocument {
public:
    using XlsDocument::XlsDocument;

    /// Where the result is saved; when left empty, closing names it "XLSTmp" and a number.
    QString FisierLucru;

    /// False when the template is missing.
    bool DeschideXLS(const QString& path);

    int NrRanduri() { return sheet().rowCount(); }
    void StergeRanduri(int first, int last) { sheet().deleteRows(first, last); }
    void ScrieCelula(int row, int column, const Value& value) { sheet().set(row, column, value); }
    void CopiazaRand(int row, int copies) { sheet().copyRows(row, row, row, copies); }
    void CopiazaBloc(int first, int last, int at, int copies) { sheet().copyRows(first, last, at, copies); }
    void SaltPagina(int row) { sheet().breakPageBefore(row); }

    /// Replaces every occurrence. A cell that is only the marker becomes the value as it is.
    void InlocuiesteTot(const QString& marker, const Value& value);
    /// Replaces only the first occurrence from that row on.
    void InlocuiesteDeLa(const QString& marker, const Value& value, int fromRow);
    /// A row for each record in place of the first "#DBF" row; without records it stays, blank.
    /// A zero leaves its cell blank.
    void UmpleDinQuery(const XlsRecords& records) { fillDetailRow(records, WhenEmpty::BlankRow); }

    /// Saves, shows if asked, and gives the file.
    QString InchideXLS(bool show);
};

/// Fills a template into a report that stays in the program folder.
class TExportXLSModel : public XlsDocument {
public:
    using XlsDocument::XlsDocument;

    /// False when the template is missing.
    bool DeschideModel(const QString& path) { return open(path); }
    bool ModelDeschis() const { return isOpen(); }

    void InlocuiesteText(const QString& marker, const QString& text) { replace({{marker, text}}); }
    void InlocuiesteNumar(const QString& marker, Fixed amount) { replace({{marker, amount}}); }
    /// A row for each record in place of the first "#DBF" row; without records none.
    /// A zero leaves its cell blank.
    void UmpleDinDataSet(const XlsRecords& records) { fillDetailRow(records, WhenEmpty::NoRow); }

    /// Saves as "Rap" and a number, shows, and gives the file. Does nothing without a template.
    QString SalveazaSiArata();
};

/// All of a plain list, through TExportXLSModel. Gives the file.
QString showXlsList(const Folders& folders, const QString& templateName, const XlsMarkers& markers,
                    const XlsRecords& records);

/// Ends a workbook written cell by cell: saves it in "Temp" under the prefix, shows it, and gives the file.
QString showWorkbook(const Folders& folders, const QString& prefix, xls::Workbook workbook);

} // namespace zumiro
