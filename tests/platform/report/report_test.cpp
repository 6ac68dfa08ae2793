/*
 * Lays out, prints and previews a small list report and compares the resulting text page by page.
 * listOf builds the report with a title, column headings and one band for each row; FakePrinter
 * keeps the print jobs as PDF, or fails when it is told to be broken.
 */
#include "platform/base/error.h"
#include "platform/report/ui/printing.h"
#include "tests/support/documents.h"
#include "tests/support/files.h"

#include <QTimer>

namespace zumiro::report {
namespace {

using testing::HasSubstr;

Report listOf(int rows)
{
    const Column columns[] = {{"Titular", 40}, {"Suma\n- lei -", 30, Align::Right}};
    Report list{.name = "Lista"};
    list.title.text({0, 0, portraitWidth, 12}, "TITLU", {.points = 14, .bold = true, .align = Align::Centre});
    list.pageHeader.headings(columns, 10);
    for (int row = 1; row <= rows; ++row)
        list.bands.emplace_back().row(columns, {QString("Nume %1").arg(row), QString::number(row * 10)});
    return list;
}

TEST(Report, BandsFlowOverPagesUnderTheHeadings)
{
    // 297 - 24 of margins - 6 of footer - 12 of title - 10 of headings leaves 49 rows of 5 mm.
    EXPECT_EQ(paginate(listOf(49)).size(), 1u);
    Report list = listOf(50);
    EXPECT_TRUE(test::reportText(list).endsWith("Nume 49|490|\n\fTitular|Suma\n- lei -|\nNume 50|500|\n\f"));
    // Index 48 is row 49. Kept with row 50, it leaves the first page, which now ends with row 48.
    list.bands[48].keepWithNext = true;
    EXPECT_THAT(test::reportText(list).toStdString(), HasSubstr("Nume 48|480|\n\f"));
}

TEST(Report, PrintsEveryPageOrFails)
{
    test::FakePrinter printer;
    Report list = listOf(60);
    // Too long for its column of 40 mm, the name must still be printed whole, down to its last
    // word.
    list.bands[0].labels[0].text = "Societatea Agricola Ştefăneşti de Sus si Asociatii";
    print(list);
    const QStringList pages = test::pdfText(printer.jobs.at(0).pdf).split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_THAT(pages[0].toStdString(), testing::AllOf(HasSubstr("Ştefăneşti"), HasSubstr("Asociatii")));
    EXPECT_THAT(pages[1].simplified().toStdString(), HasSubstr("Nume 60 600 Pagina 2 din 2"));

    printer.broken = true;
    EXPECT_THROW(print(list), Error);
}

TEST(Report, ThePreviewPrintsOnEnterAndClosesOnEsc)
{
    test::FakePrinter printer;
    const auto previewAndPress = [](Qt::Key key) {
        // The preview does not return until it is closed, so the key press is queued first and
        // delivered by the preview's own event loop.
        QTimer::singleShot(0,
                           [key] { QTest::keyClick(QApplication::activeModalWidget()->focusWidget(), key); });
        preview(listOf(60));
    };
    previewAndPress(Qt::Key_Escape);
    EXPECT_EQ(printer.jobs.size(), 0u);
    previewAndPress(Qt::Key_Return);
    EXPECT_EQ(printer.jobs.size(), 1u);
    printer.broken = true;
    // The printer's failure must come out through the preview to its caller.
    EXPECT_THROW(previewAndPress(Qt::Key_Return), Error);
}

} // namespace
} // namespace zumiro::report
