/*
 * Takes a workbook from template bytes to a saved file, holding it in book_ between the steps. The
 * constructor or open() loads it, replace() fills single markers across the active sheet,
 * fillDetailRow() turns the "#DBF" row into rows of records, and saveAs() closes it. Both ways of
 * filling reach the sheet through workbook(), which throws when nothing is open, so they belong
 * between opening and saving.
 */
#include "core/documents/xls_document.h"

#include "core/documents/templates.h"
#include "platform/base/error.h"
#include "platform/os/file.h"

#include <QDir>

#include <algorithm>

namespace zumiro {
namespace {

using Visit = xls::Sheet::Visit;

bool isMarker(QStringView text, QStringView marker)
{
    return text.trimmed().compare(marker, Qt::CaseInsensitive) == 0;
}

bool isEditable(const QString& name)
{
    return std::ranges::any_of(editableTemplates(), [&](const EditableTemplate& editable) {
        return name.compare(QLatin1String(editable.name), Qt::CaseInsensitive) == 0;
    });
}

/// None when the text holds no marker.
std::optional<Value> withMarkersReplaced(const QString& text, const XlsMarkers& markers)
{
    QString replaced;
    // How far the original text has been taken over. The search goes on from there and never looks
    // into `replaced`, so brackets inside an inserted value stay as they are. In "Nr. [ROL]." with
    // a value written "12", the marker is at 4, `replaced` becomes "Nr. 12", `copied` becomes 9,
    // and the last dot is added after the loop.
    qsizetype copied = 0;
    for (qsizetype at = text.indexOf('['); at >= 0; at = text.indexOf('[', std::max(at + 1, copied))) {
        const auto marker = std::ranges::find_if(markers, [&](const XlsMarker& candidate) {
            return QStringView(text).sliced(at).startsWith(candidate.name, Qt::CaseInsensitive);
        });
        if (marker == markers.end())
            continue;
        // Equal lengths mean that the text is nothing but the marker, so the value keeps its type.
        // Even a space beside the marker makes the result a text.
        if (marker->name.size() == text.size())
            return marker->value;
        replaced += text.sliced(copied, at - copied) + toText(marker->value);
        copied = at + marker->name.size();
    }
    if (copied > 0)
        return replaced + text.sliced(copied);
    // Reached only when no bracketed marker was replaced: a "#" marker counts just as the whole
    // cell, spaces around it aside.
    const auto whole =
        std::ranges::find_if(markers, [&](const XlsMarker& marker) { return isMarker(text, marker.name); });
    return whole == markers.end() ? std::nullopt : std::optional(whole->value);
}

/// Empties the "#DBF" cell and gives its row; 0 when there is none.
int claimDetailRow(xls::Sheet sheet)
{
    int found = 0;
    sheet.visitTexts(1, [&](int row, int column, const QString& text) {
        if (!isMarker(text, u"#DBF"))
            return Visit::Next;
        sheet.set(found = row, column, {});
        return Visit::Stop;
    });
    return found;
}

struct DetailCell {
    int column;
    /// None for the running number.
    std::optional<std::size_t> field;
};

std::vector<DetailCell> detailCells(xls::Sheet sheet, int detailRow, const QStringList& fields)
{
    std::vector<DetailCell> cells;
    sheet.visitTexts(detailRow, [&](int row, int column, const QString& text) {
        if (row > detailRow)
            return Visit::Stop;
        const QStringView marker = QStringView(text).trimmed();
        const auto field = std::ranges::find_if(fields, [&](const QString& name) {
            // The test for '#' comes first, so that an empty text is never sliced.
            return marker.startsWith('#') && isMarker(marker.sliced(1), name);
        });
        if (field != fields.end())
            cells.push_back({column, field - fields.begin()});
        else if (isMarker(marker, u"%NRCRT") || isMarker(marker, u"#NRCRT"))
            cells.push_back({column});
        return Visit::Next;
    });
    return cells;
}

} // namespace

XlsDocument::XlsDocument(Folders folders, const QString& templateName) : folders_(std::move(folders))
{
    // A missing copy falls back to the carried template, but one that cannot be read as a workbook
    // throws out of open().
    if (!isEditable(templateName) || !open(QDir(folders_.CaleDate).filePath(templateName)))
        book_.emplace(templateBytes(templateName));
}

bool XlsDocument::open(const QString& path)
{
    // Closed before anything can fail, so that after a failed opening no earlier workbook is
    // filled by mistake.
    book_.reset();
    activeSheet_ = 1;
    if (!os::exists(path))
        return false;
    const QByteArray file = os::readFile(path);
    try {
        book_.emplace(file);
    } catch (const Error& error) {
        throw Error(QString("Modelul %1 nu poate fi deschis!\n%2")
                        .arg(QDir::toNativeSeparators(path), error.message()));
    }
    return true;
}

xls::Workbook& XlsDocument::workbook()
{
    if (!book_)
        throw Error("Nu este deschis nici un model XLS!");
    return *book_;
}

void XlsDocument::replace(const XlsMarkers& markers)
{
    xls::Sheet active = sheet();
    active.visitTexts(1, [&](int row, int column, const QString& text) {
        if (const auto value = withMarkersReplaced(text, markers))
            active.set(row, column, *value);
        return Visit::Next;
    });
}

void XlsDocument::fillDetailRow(const XlsRecords& records, WhenEmpty whenEmpty)
{
    xls::Sheet active = sheet();
    const int first = claimDetailRow(active);
    if (first == 0)
        return;
    const std::vector<DetailCell> cells = detailCells(active, first, records.fields());
    // The markers go before the row is repeated, so that the copies start blank and a zero, which
    // is skipped below, leaves no marker showing.
    for (const DetailCell& cell : cells)
        active.set(first, cell.column, {});
    active.repeatRows(first, first, std::max(records.size(), whenEmpty == WhenEmpty::BlankRow ? 1 : 0));

    const Value zero = Fixed();
    // Room for records made on demand: `record` may refer to it, and holds only until the next
    // call of at().
    XlsRecords::Record made;
    for (int index = 0; index < records.size(); ++index) {
        const XlsRecords::Record& record = records.at(index, made);
        for (const auto& [column, field] : cells) {
            if (!field)
                active.set(first + index, column, Fixed(index + 1));
            else if (record.at(*field) != zero)
                active.set(first + index, column, record[*field]);
        }
    }
}

void XlsDocument::saveAs(const QString& path)
{
    const QByteArray file = workbook().save();
    // The bytes are complete by now. If writing them fails, the document is closed all the same
    // and must be opened again.
    book_.reset();
    os::writeFile(path, file);
}

} // namespace zumiro
