/*
 * Compiles small templates into workbooks, edits their sheets and checks the computed values,
 * partly after a round trip through save. Because formulas are evaluated again after each edit, a
 * reference that failed to follow its cells shows up as a wrong number.
 */
#include "platform/base/error.h"
#include "platform/xls/template_compiler.h"
#include "tests/support/printers.h"
#include "tests/support/workbooks.h"

#include <gmock/gmock.h>

namespace zumiro::xls {
namespace {

using test::sheetRows;
using testing::ElementsAre;

Workbook compiled(const QByteArray& rows)
{
    return Workbook(compileTemplate("sheet A\n" + rows));
}

TEST(Formulas, GiveTheResultsOfASpreadsheet)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1+2*3-8/4", "5"},           {"-(A1+1)*2", "-22"},      {"A1+C1", "10"},
        {"SUM(A1:D1,5)", "17.5"},     {"SUM(B1)", "0"},          {"A1+B1", "#EROARE"},
        {"A1/C1", "#EROARE"},         {"IF(C1=0,0,A1/C1)", "0"}, {"IF(A1>=10,\"DA\",\"NU\")", "DA"},
        {"IF(B1=\"TEXT\",1,2)", "1"}, {"INT(-D1)", "-3"},        {"INT(1500*(0.7/100)+0.5)", "11"},
        {"ROUND(-1.005,2)", "-1.01"},
    };
    for (const auto& [formula, result] : cases) {
        // The formula stands in E1, beside A1 = 10, B1 = text, C1 empty and D1 = 2.5. SUM passes
        // over the text, 10+2.5+5 = 17.5, where + gives an error; an empty cell counts as 0. INT
        // rounds down, and decimal fractions must not slip to 10 or -1.00 through their binary
        // form.
        Workbook book = compiled("| 10 | text | | 2.5 | =" + QByteArray(formula));
        EXPECT_EQ(toText(book.sheet(1).value(1, 5)), result) << formula;
    }
}

TEST(SheetEditing, ReferencesFollowCopiedAndDeletedRows)
{
    Workbook book = compiled("| 10\n| 1 | =A2*$A$1\n| 2 | =B2+A3\n| =SUM(A2:A3) | =A5\n| 7");
    Sheet sheet = book.sheet(1);
    // Two copies go in above row 2, so the originals become rows 6 and 7. The total, now in row 8,
    // sums A2:A7: 1+2+1+2+5+2 = 13.
    sheet.copyRows(2, 3, 2, 2);
    sheet.set(6, 1, 5);
    EXPECT_THAT(sheetRows(sheet),
                ElementsAre("10", "1|10", "2|12", "1|10", "2|12", "5|50", "2|52", "13|7", "7"));

    sheet.deleteRows(2, 5);
    // The copy lands above the cell that $A$1 names, so that reference moves to row 2 in the copy
    // and the original alike: 5*100 = 500.
    sheet.copyRows(2, 2, 1, 1);
    sheet.set(2, 1, 100);
    EXPECT_THAT(sheetRows(Workbook(book.save()).sheet(1)),
                ElementsAre("5|500", "100", "5|500", "2|502", "7|7", "7"));

    sheet.deleteRows(6, 6);
    EXPECT_EQ(sheetRows(Workbook(book.save()).sheet(1)).last(), "7|#EROARE");
}

TEST(SheetEditing, SumsGrowAndShrinkWithRepeatedColumns)
{
    const QByteArray pivot = "| a | 1 | 2 | =SUM(B1:C1)\n| T | =SUM(B1:B1) | =SUM(C1:C1) | =SUM(D1:D1)";
    Workbook book = compiled(pivot);
    // Columns B and C stand three times in all, B to G, and the total moves to H: 1+2+1+2+1+20 =
    // 27.
    book.sheet(1).repeatColumns(2, 3, 3);
    book.sheet(1).set(1, 7, 20);
    EXPECT_THAT(sheetRows(book.sheet(1)), ElementsAre("a|1|2|1|2|1|20|27", "T|1|2|1|2|1|20|27"));

    Sheet copy = book.copySheet(1, "a");
    // With its whole range deleted, a SUM gives 0 and not an error. The first sheet must keep its
    // 27.
    copy.deleteColumns(2, 7);
    EXPECT_EQ(copy.name(), "a (2)");
    EXPECT_THAT(sheetRows(Workbook(book.save()).sheet(2)), ElementsAre("a|0", "T|0"));
    EXPECT_EQ(book.sheet(1).value(2, 8), Value(27));
}

TEST(SheetEditing, MoreThan256ColumnsAreRefused)
{
    Workbook book = compiled("| a | b | c");
    Sheet sheet = book.sheet(1);
    // 1+255+1 columns are one too many, 1+254+1 just fit. The refused call must leave the sheet as
    // it was, or the last one would not fit.
    EXPECT_THROW(sheet.repeatColumns(2, 2, 255), Error);
    EXPECT_THROW(sheet.set(1, 257, 1), Error);
    sheet.repeatColumns(2, 2, 254);
    EXPECT_EQ(Workbook(book.save()).sheet(1).value(1, 256), Value("c"));
}

TEST(TemplateCompiler, AMistakeNamesItsLine)
{
    for (const char* line :
         {"colums 5", "columns wide", "boldd | a", "| < | a", "| =SUM(A1", "| =MAX(A1:A2)"}) {
        EXPECT_THAT([&] { compiled("// a comment\n" + QByteArray(line)); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("linia 3")))
            << line;
    }
}

} // namespace
} // namespace zumiro::xls
