/*
 * Creates, opens, changes and saves workbooks on top of one BookContent. A Sheet that is handed
 * out refers to content that the Workbook owns, so it must not outlive it. save() changes that
 * same content before the writer turns it into bytes.
 */
#include "platform/xls/workbook.h"

#include "platform/base/error.h"
#include "platform/xls/calculator.h"
#include "platform/xls/continuation.h"
#include "platform/xls/page_layout.h"
#include "platform/xls/reader.h"
#include "platform/xls/writer.h"

namespace zumiro::xls {
namespace {

Records standardGlobals()
{
    constexpr u16 utf16 = 1200, scrollBarsAndTabs = 0x38, tabsShare = 600, builtInNormal = 0x8000;
    // The records without data are marks: the writer puts all fonts, formats, cell formats, sheet
    // entries or texts where the mark stands, so the order here is the order in the file.
    return {
        bofRecord(Substream::Globals),
        {Id::CodePage, pack(utf16)},
        {Id::Window1, pack(u32(0), u16(20'000), u16(12'000), scrollBarsAndTabs, u32(0), u16(1), tabsShare)},
        {Id::Date1904, pack(u16(0))},
        {Id::Font},
        {Id::Format},
        {Id::Xf},
        {Id::Style, pack(builtInNormal, u8(0), u8(0xFF))},
        StyleTable::palette(),
        {Id::BoundSheet},
        {Id::Sst},
    };
}

SheetContent& contentOf(BookContent& book, int number)
{
    if (number < 1 || number > std::ssize(book.sheets))
        throw Error(QString("Fisierul XLS nu are foaia %1!").arg(number));
    return *book.sheets[number - 1];
}

} // namespace

Workbook::Workbook() : content_(std::make_unique<BookContent>())
{
    content_->globals = standardGlobals();
    content_->styles = StyleTable::standard();
    addSheet("Foaie1");
}

Workbook::Workbook(const QByteArray& file) : content_(std::make_unique<BookContent>())
{
    readWorkbook(*content_, file);
}

Workbook::Workbook(Workbook&&) noexcept = default;
Workbook& Workbook::operator=(Workbook&&) noexcept = default;
Workbook::~Workbook() = default;

int Workbook::sheetCount() const
{
    return content_->sheets.size();
}

Sheet Workbook::sheet(int number)
{
    return {*content_, contentOf(*content_, number)};
}

Sheet Workbook::addSheet(const QString& name)
{
    return {*content_, content_->insertSheet(sheetCount() + 1, newSheet(name))};
}

Sheet Workbook::copySheet(int number, const QString& name)
{
    const SheetContent& source = contentOf(*content_, number);
    SheetContent copy = source;
    copy.name = name;
    copy.tail = source.emptyCopy().tail;
    SheetContent& added = content_->insertSheet(sheetCount() + 1, std::move(copy));
    // Heading rows are kept by the workbook, not in the SheetContent, so the copy above lacks them
    // and they can be set only once the new sheet has its place.
    if (const auto headings = content_->headingRows(source))
        content_->setHeadingRows(added, *headings);
    return {*content_, added};
}

QByteArray Workbook::save()
{
    // The formulas are computed while each sheet is still whole. The loop comes after the split,
    // so that the added sheets pass through both of its steps too.
    calculate(*content_);
    continueLongSheets(*content_);
    for (const auto& sheet : content_->sheets) {
        fitRowHeights(*content_, *sheet);
        keepPrintLegible(*sheet);
    }
    return writeWorkbook(*content_);
}

} // namespace zumiro::xls
