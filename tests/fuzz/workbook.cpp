#include "platform/xls/workbook.h"

#include "platform/base/error.h"
#include "platform/xls/compound_file.h"

using namespace zumiro;

namespace {

void editAndSave(const QByteArray& file)
{
    try {
        xls::Workbook book(file);
        xls::Sheet sheet = book.sheet(1);
        sheet.set(2, 2, sheet.value(1, 1));
        sheet.set(3, 1, QDate(2027, 3, 31), "cell");
        sheet.repeatRows(2, 3, 3);
        sheet.repeatColumns(2, 2, 2);
        sheet.deleteRows(1, 1);
        book.save();
    } catch (const Error&) {
    }
}

} // namespace

/// Bytes that begin with a record are put into a sound container, so that changes of length reach
/// the records too.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    const QByteArray bytes(data, size);
    if (bytes.startsWith("\x09\x08")) {
        xls::CompoundFile container;
        container.workbookStream() = bytes;
        editAndSave(container.save());
    } else {
        editAndSave(bytes);
    }
    return 0;
}
