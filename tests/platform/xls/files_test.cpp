/*
 * Saves workbooks as .xls and has programs other than the one under test read them: xlrd for
 * cells, merges and layout, LibreOffice for printed pages. This catches files that only the
 * library itself could read back. The WorkbookFiles fixture writes the bytes to a temporary file
 * and hands its path to the other program; some tests also reopen the bytes with Workbook.
 * SampleWorkbooks adds tests on ready-made files and skips them where those are absent.
 */
#include "platform/base/error.h"
#include "platform/os/file.h"
#include "platform/xls/template_compiler.h"
#include "tests/support/documents.h"
#include "tests/support/files.h"
#include "tests/support/workbooks.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zumiro::xls {
namespace {

using testing::ElementsAre;

class WorkbookFiles : public testing::Test {
protected:
    // Each call overwrites the same Lista.xls, so a path returned earlier shows the newest bytes.
    // Let the other program finish reading before calling this again.
    QString fileOf(const QByteArray& bytes)
    {
        const QString path = folder.filePath("Lista.xls");
        os::writeFile(path, bytes);
        return path;
    }

    // Gives the lines that dump.py prints, such as "cell A102 100.0 ...". Tests search for the
    // start of a line, with a space after the value so that 100.0 does not match a longer number.
    QStringList asXlrdReads(const QByteArray& bytes)
    {
        return test::outputOf("/usr/bin/python3",
                              {test::sourcePath("tests/platform/xls/dump.py"), fileOf(bytes)})
            .split('\n');
    }

    QTemporaryDir folder;
};

TEST_F(WorkbookFiles, EachTotalOfALongListIsThatOfItsOwnColumn)
{
    // Packed and full numbers, a text to pass over and formulas to compute, under a row of totals.
    Workbook book(compileTemplate("sheet A\nheading | a | b | c | d | e\ncell | 1 | 0.125 | 3 | 4 | =A@*2\n"
                                  "total | =SUM | =SUM | =SUM | =SUM | =SUM"));
    Sheet sheet = book.sheet(1);
    // The cell row becomes rows 2 to 101 and the totals move to row 102. C50 turns into text,
    // leaving 99*3 = 297; D60 becomes 1+1000, so D gives 99*4+1001 = 1397. E is computed from A in
    // each row: 100*2 = 200.
    sheet.repeatRows(2, 2, 100);
    sheet.set(50, 3, "text");
    sheet.setFormula(60, 4, "A60+1000");

    const QStringList lines = asXlrdReads(book.save());
    for (const char* total : {"A102 100.0 ", "B102 12.5 ", "C102 297.0 ", "D102 1397.0 ", "E102 200.0 "})
        EXPECT_EQ(lines.filter(QString("cell ") + total).size(), 1) << total;
}

class SampleWorkbooks : public WorkbookFiles {
protected:
    // A skip in SetUp keeps the test's body from running, so the bodies may take the samples for
    // granted.
    void SetUp() override
    {
        if (test::samplePath("xls").isEmpty())
            GTEST_SKIP() << "the sample workbooks are absent";
    }
};

TEST_F(WorkbookFiles, AnotherReaderSeesValuesResultsAndLayout)
{
    Workbook book(compileTemplate("sheet Lista\ncolumns 20 9:money 7\ntitle | T\nheading | Nume | Cont | <\n"
                                  "cell | a | 1 | 2\ntotal | | =SUM | =IF(B@>1,\"da\",\"nu\")"));
    Sheet sheet = book.sheet(1);
    sheet.repeatColumns(2, 3, 2);
    sheet.repeatRows(3, 3, 2);
    sheet.set(3, 1, QDate(2027, 1, 1));
    // Given through set, this stays a text although it begins with an equals sign; formulas from
    // code go through setFormula.
    sheet.set(4, 1, "=Ș");
    sheet.set(3, 2, 1'234'567'890.1234_fx);
    sheet.set(4, 2, -0.12_fx);
    sheet.set(4, 4, "");
    sheet.breakPageBefore(4);
    // A second title row above the first pushes everything down by one, after the values and the
    // break were set. The date is therefore expected in A4, the break before row 5 and the
    // repeated heading in row 3.
    sheet.copyRows(1, 1, 1, 1);

    const QStringList lines = asXlrdReads(book.save());
    // B6 is 1234567890.1234 - 0.12 = 1234567890.0034, so no digit may be lost. In D6 the empty
    // text adds nothing to 1, and since 1 is not above 1, E6 says "nu".
    for (const char* cell : {"A4 46388.0 'dd", "A5 '=\\u0218'", "B4 1234567890.1234 '#,##0'", "B5 -0.12 ",
                             "D5 '' '#,##0'", "B6 1234567890.0034", "C6 'da'", "D6 1.0", "E6 'nu'"})
        EXPECT_EQ(lines.filter(QString("cell ") + cell).size(), 1) << cell;
    EXPECT_THAT(lines.filter("merge"),
                ElementsAre("merge A1 E1", "merge A2 E2", "merge B3 C3", "merge D3 E3"));
    EXPECT_THAT(lines.filter("width"),
                ElementsAre("width A 20", "width B 9", "width C 7", "width D 9", "width E 7"));
    EXPECT_THAT(lines.filter("break"), ElementsAre("break 5"));
    EXPECT_THAT(lines.filter("Print_Titles"), ElementsAre("name Print_Titles 0 'Lista!$A$3:$IV$3'"));
}

TEST_F(WorkbookFiles, RowsGrowToShowTheirTextsAndShrinkAgain)
{
    Workbook book(
        compileTemplate("sheet A\ncolumns 12 12\ncell | #UN MARCAJ PREA LUNG\ncell | a\nparagraph | [TEXT]\n"
                        "heading height=14 | Cont\nheight=4 | |"));
    // The first row gets a text shorter than its marker and must shrink; the others get four
    // groups of digits and must grow, even the heading with a height of its own.
    for (int row = 1; row <= 4; ++row)
        book.sheet(1).set(row, 1, QString("0123456789 ").repeated(row == 1 ? 1 : 4).trimmed());
    // Row heights in the file are in twentieths of a point.
    const QString script =
        "import sys, xlrd; sheet = xlrd.open_workbook(sys.argv[1], formatting_info=True).sheets()[0];"
        "print(*(row.height // 20 for row in sheet.rowinfo_map.values()))";
    // One line; four of 9 points; two of 10 across the merge; four again; the spacer as it was.
    EXPECT_EQ(test::outputOf("/usr/bin/python3", {"-c", script, fileOf(book.save())}).trimmed(),
              "12 46 27 46 4");
}

TEST_F(WorkbookFiles, TextsOfAnyLengthSurviveInAFileOfManyMegabytes)
{
    // Over 7 MB, where the container needs a second level of tables.
    const auto textOf = [](int row) { return QString(row % 2 ? "ab%1" : "ță%1").arg(row).repeated(row * 5); };
    Workbook book;
    for (int row = 1; row <= 700; ++row)
        book.sheet(1).set(row, 1, textOf(row));
    const QByteArray file = book.save();
    // The header of the container has room for 109 allocation sectors, each covering 128 sectors
    // of 512 bytes, about 7.1 MB. A smaller file would pass without testing the second level.
    ASSERT_GT(file.size(), 8'000'000);

    Workbook read(file);
    for (int row = 1; row <= 700; ++row)
        ASSERT_TRUE(read.sheet(1).value(row, 1) == Value(textOf(row))) << row;
    EXPECT_TRUE(asXlrdReads(file).at(699).startsWith("cell A699 '" + textOf(699) + "'"));
}

TEST_F(WorkbookFiles, EqualTextsAreKeptOnce)
{
    // Enough texts for the table that finds them to grow many times over.
    const auto textOf = [](int row) { return QString("ț%1").arg(row % 5'000); };
    Workbook book;
    // The texts repeat every 5,000 rows and wander over three columns, so equal ones lie far
    // apart.
    for (int row = 1; row <= 20'000; ++row)
        book.sheet(1).set(row, 1 + row % 3, textOf(row));
    const QByteArray file = book.save();

    Workbook read(file);
    for (int row = 1; row <= 20'000; ++row)
        ASSERT_TRUE(read.sheet(1).value(row, 1 + row % 3) == Value(textOf(row))) << row;
    // The count of different texts in the table of shared strings, as another reader finds it.
    const QString differentTexts = R"(
import struct, sys, xlrd.compdoc
stream = xlrd.compdoc.CompDoc(open(sys.argv[1], "rb").read(), sys.stderr).get_named_stream("Workbook")
at = 0
while struct.unpack_from("<H", stream, at)[0] != 0xFC:
    at += 4 + struct.unpack_from("<H", stream, at + 2)[0]
print(struct.unpack_from("<I", stream, at + 8)[0])
)";
    // The script steps over the records by the length in each four-byte header until it meets type
    // 0xFC, the shared strings. There the count of all uses comes first and the count of different
    // texts second, at offset 8.
    EXPECT_EQ(test::outputOf("/usr/bin/python3", {"-c", differentTexts, fileOf(file)}).trimmed(), "5000");
}

TEST_F(WorkbookFiles, ALongSheetGoesOnUnderItsHeadingsWithTheMergesOfItsRows)
{
    Workbook book;
    Sheet sheet = book.sheet(1);
    sheet.set(1, 1, "Titlu");
    sheet.merge(1, 1, 1, 2);
    sheet.set(2, 1, "Nume");
    // Both rows are to be repeated on top of the second sheet, the title with its merge.
    sheet.setHeadingRows(1, 2);
    for (int row = 1'000; row <= 70'000; row += 1'000) {
        sheet.set(row, 1, Fixed(row));
        sheet.merge(row, 1, row, 2);
    }
    // Across the last row that a sheet may have: the second sheet begins above it.
    sheet.merge(65'530, 3, 65'540, 3);

    // Each sheet's lines, as the other reader lists them.
    std::vector<QStringList> sheets;
    for (const QString& line : asXlrdReads(book.save())) {
        if (line.startsWith("sheet "))
            sheets.emplace_back();
        else if (!sheets.empty())
            sheets.back() << line;
    }
    ASSERT_EQ(sheets.size(), 2u);
    // The first holds the heading and 65 rows of a thousand; the second the heading, the merge across
    // the limit and the other five, from row 65,530 on.
    EXPECT_EQ(sheets[0].filter("merge").size(), 66);
    // Below two heading rows, row 65,530 becomes row 3, so 65,527 is taken off each number: 66,000
    // becomes 473, and the merge down to 65,540 ends at 13.
    EXPECT_THAT(sheets[1].filter("merge"),
                ElementsAre("merge A1 B1", "merge C3 C13", "merge A473 B473", "merge A1473 B1473",
                            "merge A2473 B2473", "merge A3473 B3473", "merge A4473 B4473"));
    for (const char* merge : {"merge A1 B1", "merge A1000 B1000", "merge A65000 B65000"})
        EXPECT_TRUE(sheets[0].contains(merge)) << merge;
    EXPECT_TRUE(sheets[0].filter("merge C").isEmpty());
    EXPECT_EQ(sheets[1].filter("cell A473 66000.0 ").size(), 1);
}

TEST_F(WorkbookFiles, LibreOfficePrintsEveryPageWithItsHeading)
{
    Workbook book(compileTemplate(
        "sheet A\ncolumns 60 60 12:money\nheading | Titular | | Suma\ncell | a | | 40\ntotal | TOTAL | < | =SUM"));
    book.sheet(1).repeatRows(2, 2, 3);
    // The three cell rows are 2 to 4, so two of them go on the first page and the last one with
    // the total of 120 on the second.
    book.sheet(1).breakPageBefore(4);
    const QString text = test::pdfText(test::savedByLibreOffice(fileOf(book.save()), "pdf", folder.path()));
    QStringList pages = text.split('\f', Qt::SkipEmptyParts);
    for (QString& page : pages)
        page = page.simplified();
    EXPECT_THAT(pages,
                ElementsAre("Titular Suma a 40 a 40 pag. 1/2", "Titular Suma a 40 TOTAL 120 pag. 2/2"));
}

TEST_F(SampleWorkbooks, KeepTheirCellsThroughOpenAndSave)
{
    // Both dumps go through the same file, one after the other, and must agree line by line.
    for (const auto& [name, bytes] : test::filesOf(test::samplePath("xls/poi")))
        EXPECT_EQ(asXlrdReads(Workbook(bytes).save()), asXlrdReads(bytes)) << name.toStdString();
}

TEST_F(SampleWorkbooks, KeepTheirPicturesThroughEditing)
{
    Workbook book = test::openWorkbook(test::samplePath("xls/poi/SimpleWithImages.xls"));
    book.sheet(1).set(1, 1, "Primaria", "title");
    // Two more rows on top move what lies below, pictures included; at least two must still reach
    // the PDF.
    book.sheet(1).repeatRows(1, 1, 3);
    const QString pdf = test::savedByLibreOffice(fileOf(book.save()), "pdf", folder.path());
    EXPECT_GE(test::outputOf("pdfimages", {"-list", pdf}).count(" image "), 2);
}

TEST_F(SampleWorkbooks, HostileOnesOpenOrGiveAnError)
{
    QStringList refused;
    for (const auto& [name, bytes] : test::filesOf(test::samplePath("xls/hostile"))) {
        try {
            // Saving belongs to the trial, as damage may come to light only there. An exception
            // other than Error is not caught here and fails the test.
            Workbook(bytes).save();
        } catch (const Error&) {
            refused << name;
        }
    }
    // The two named must be refused; the rest may open or be refused.
    EXPECT_THAT(refused, testing::IsSupersetOf({"password.xls", "testEXCEL_5.xls"}));
}

} // namespace
} // namespace zumiro::xls
