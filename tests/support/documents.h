#pragma once

#include "platform/report/layout/report.h"

#include <QTemporaryDir>

namespace zumiro::test {

/// What a reader of the RTF file sees: "\n" after a paragraph or a row, "|" after a cell, "\f" for a
/// new page. The test fails when the file's groups are left open or text follows its end.
QString rtfText(const QString& path);

/// The text of a PDF, laid out as on the page; "\f" ends each page.
QString pdfText(const QString& path);

/// The labels of a report, page by page: "|" after each, "\n" where the next lies on another line.
QString reportText(const report::Report& report);

/// The markers such as "[NUMEP]" that are still in a document's text.
QStringList leftoverMarkers(const QString& text);

/// Has LibreOffice open the file and save it into the folder, as a clerk editing a template does.
/// `format` is an extension: "rtf", "xls", "txt" or "pdf"; `inputFilter` how to read the file, such
/// as "CSV:44,34,33" for a text split by commas. Gives the new file.
QString savedByLibreOffice(const QString& path, const QString& format, const QString& folder,
                           const QString& inputFilter = {});

/// Stands in for the printer while it lives; each job becomes a PDF.
class FakePrinter {
public:
    struct Job {
        report::Report report;
        QString pdf;
    };

    FakePrinter();
    ~FakePrinter();

    std::vector<Job> jobs;
    /// Set to have the jobs fail.
    bool broken = false;

private:
    QTemporaryDir folder_;
};

} // namespace zumiro::test
