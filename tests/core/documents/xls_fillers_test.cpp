/*
 * Compiles template texts into .xls files, fills them with made-up payments and reads the saved
 * workbooks back as rows of cells joined by "|". The list object opens a model, replaces markers,
 * takes the records and then saves and shows the result; the form object works on an open sheet
 * that can be filled page by page before it is closed. Both take their folders from the same test
 * office, which also records what was opened for the user.
 */
#include "core/documents/templates.h"
#include "core/documents/xls_fillers.h"
#include "platform/base/error.h"
#include "platform/os/file.h"
#include "platform/xls/template_compiler.h"
#include "tests/support/documents.h"
#include "tests/support/office.h"
#include "tests/support/workbooks.h"

#include <gmock/gmock.h>

namespace zumiro {
namespace {

using test::sheetRows;
using testing::ElementsAre;

// In the headings "<" joins a cell to the one on its left and "^" to the one above. The cell row
// is repeated for each record, with "@" standing for its row number, so each Total adds the two
// amounts of its own row.
constexpr char listSource[] = R"(
sheet Plati
columns 5:center 34 11:date 2*12:money 13:money:bold
title    | Lista [Rol]/[AN], rolul [ROL]
subtitle | #PERIOADA
heading  | Nr. crt. | Titular | Data   | Achitat | <        | Total
heading  | ^        | ^       | ^      | Debit   | Majorari | ^
cell     | %NRCRT   | #NUMEP  | #DATAI | #suma   | #MAJOR   | =SUM(D@:E@) | #DBF
total    | TOTAL    | <       | <      | =SUM    | =SUM     | =SUM
)";
// Joined cells read as empty, hence the gap after Achitat, and empty cells at the end of a row are
// left out.
constexpr char firstHeading[] = "Nr. crt.|Titular|Data|Achitat||Total";
constexpr char secondHeading[] = "|||Debit|Majorari";

class XlsFillers : public testing::Test {
protected:
    QString model(const char* source = listSource)
    {
        const QString path = office.scratch("Model.xls");
        os::writeFile(path, xls::compileTemplate(source));
        return path;
    }

    // Payment i is 10 * i with penalties of 1 when i is odd and 0 when it is even, so totals can
    // be worked out by formula. The names begin with "=" and must stay text instead of becoming
    // formulas. "Suma" differs in case from the template's "#suma".
    static XlsRecords payments(int count)
    {
        XlsRecords records({"NUMEP", "DATAI", "Suma", "MAJOR"});
        for (int i = 1; i <= count; ++i)
            records.add({QString("=Țăran %1").arg(i), QDate(2027, 3, 31), Fixed(10 * i), Fixed(i % 2)});
        return records;
    }

    void expectTwoPaymentsListed(const QString& path)
    {
        ASSERT_TRUE(list.DeschideModel(path));
        list.replace({{"[ROL]", "45"}, {"[an]", 2027}, {"#Perioada", "martie"}});
        // Penalties of 0 leave their cell empty, which is why the second payment reads "20||20".
        list.UmpleDinDataSet(payments(2));
        EXPECT_THAT(sheetRows(list.SalveazaSiArata()),
                    ElementsAre("Lista 45/2027, rolul 45", "martie", firstHeading, secondHeading,
                                "1|=Țăran 1|31.03.2027|10|1|11", "2|=Țăran 2|31.03.2027|20||20",
                                "TOTAL|||30|1|31"));
    }

    test::Office office;
    // Both fillers are built from the office's folders, so office has to be declared first.
    TExportXLSModel list{office.session.folders};
    TExpXLSOLE form{office.session.folders};
};

TEST_F(XlsFillers, AListIsFilledSavedInTheProgramFolderAndShown)
{
    expectTwoPaymentsListed(model());
    // The second list must get a file of its own, since the first may still be open on the screen.
    expectTwoPaymentsListed(model());
    const QString folder = office.session.folders.CaleProgram;
    EXPECT_THAT(office.opened, ElementsAre(folder + "/Rap0.xls", folder + "/Rap1.xls"));
}

TEST_F(XlsFillers, ATemplateSavedAgainByLibreOfficeStillFills)
{
    expectTwoPaymentsListed(test::savedByLibreOffice(model(), "xls", office.scratch("edited")));
}

TEST_F(XlsFillers, WithoutRecordsNoMarkerIsLeftAndTheTotalsAreZero)
{
    list.DeschideModel(model());
    list.UmpleDinDataSet(payments(0));
    // mid(4) skips the title, the subtitle and the two heading rows. The list drops its record row
    // when there are no records, while the form below keeps one with its fields emptied, whose sum
    // is 0.
    EXPECT_THAT(sheetRows(list.SalveazaSiArata()).mid(4), ElementsAre("TOTAL|||0|0|0"));

    form.DeschideXLS(model());
    form.UmpleDinQuery(payments(0));
    EXPECT_THAT(sheetRows(form.InchideXLS(false)).mid(4), ElementsAre("|||||0", "TOTAL|||0|0|0"));
    EXPECT_EQ(form.FisierLucru, office.session.folders.CaleTemp + "/XLSTmp0.xls");
    // The one opened file is the list's: InchideXLS(false) saves without showing.
    EXPECT_EQ(office.opened.size(), 1);
}

TEST_F(XlsFillers, MarkersTakeValuesAsTheyAreAndOnlyOnce)
{
    form.DeschideXLS(model("sheet A\n| [rol] | [A] [B] | [N] [N] | #ZZ | x #ZZ\n| [N] [N] | [N]"));
    form.InlocuiesteTot("[ROL]", 45);
    // A value put in by this call is not searched again by it, so "[A][B]" stays although [B] has
    // a value. It fills the cell that is just #ZZ and leaves "x #ZZ".
    form.replace({{"[A]", "[A][B]"}, {"[B]", "b"}, {"#zz", "#ZZ!"}});
    // A separate call does search what the last one wrote: "#ZZ!" becomes "(#ZZ)!", and the marker
    // inside "x #ZZ" is replaced too.
    form.InlocuiesteTot("#zz", "(#ZZ)");
    // Starts at row 2 and replaces a single marker, so the first row and the later [N] stay.
    form.InlocuiesteDeLa("[n]", "[N]1", 2);
    EXPECT_EQ(form.sheet().value(1, 1), Value(45));
    EXPECT_THAT(sheetRows(form.sheet()), ElementsAre("45|[A][B] b|[N] [N]|(#ZZ)!|x (#ZZ)", "[N]1 [N]|[N]"));
}

TEST_F(XlsFillers, ALongListGoesOnUnderTheSameHeadings)
{
    // An .xls sheet holds 65,536 rows. After 4 rows of titles and headings, 65,532 records fit,
    // and the other 468 go on the second sheet. The debit total is 21,780,330,000, more than 32
    // bits hold.
    constexpr qint64 count = 66'000;
    list.DeschideModel(model());
    list.UmpleDinDataSet(payments(count));
    xls::Workbook book = test::openWorkbook(list.SalveazaSiArata());

    ASSERT_EQ(book.sheetCount(), 2);
    EXPECT_EQ(book.sheet(1).value(65'536, 1), Value(65'532));
    EXPECT_EQ(book.sheet(2).name(), "Plati (2)");
    const QStringList rows = sheetRows(book.sheet(2));
    ASSERT_EQ(rows.size(), 4 + (count - 65'532) + 1);
    EXPECT_THAT(rows.mid(2, 3),
                ElementsAre(firstHeading, secondHeading, "65533|=Țăran 65533|31.03.2027|655330|1|655331"));
    const qint64 debit = 10 * count * (count + 1) / 2;
    // The total stands only at the end and covers both sheets, not just the rows above it.
    EXPECT_EQ(rows.last(), QString("TOTAL|||%1|%2|%3").arg(debit).arg(count / 2).arg(debit + count / 2));
}

TEST_F(XlsFillers, EachPageIsFilledByItselfAndAThousandMakeASheet)
{
    form.DeschideXLS(model());
    form.sheet().repeatAsPages(1'002, [&](int index) {
        form.replace({{"[ROL]", index}, {"[AN]", 2027}, {"#PERIOADA", "martie"}});
        // Pages with an even index have one payment and 6 rows, the odd ones two payments and 7
        // rows. The first 1000 pages thus take 500 * 13 = 6500 rows, and pages 1000 and 1001 go to
        // the second sheet.
        form.UmpleDinQuery(payments(1 + index % 2));
    });
    const QString path = form.InchideXLS(true);

    EXPECT_EQ(test::openWorkbook(path).sheet(1).rowCount(), 500 * (6 + 7));
    const QStringList rows = sheetRows(path, 2);
    EXPECT_THAT(rows.filter("Lista"),
                ElementsAre("Lista 1000/2027, rolul 1000", "Lista 1001/2027, rolul 1001"));
    EXPECT_THAT(rows.filter("TOTAL"), ElementsAre("TOTAL|||10|1|11", "TOTAL|||30|1|31"));
    EXPECT_THAT(test::leftoverCells(path), testing::IsEmpty());
}

TEST_F(XlsFillers, RowsAndBlocksAreCopiedInPlace)
{
    form.DeschideXLS(model("sheet A\n| a\n| b\n| c"));
    // Rows 1 to 2 go in twice before row 3, giving a b a b a b c. That puts c in row 7, which the
    // next call copies once; deleting the first two rows then leaves six.
    form.CopiazaBloc(1, 2, 3, 2);
    form.CopiazaRand(7, 1);
    form.StergeRanduri(1, 2);
    EXPECT_EQ(form.NrRanduri(), 6);
    EXPECT_THAT(sheetRows(form.sheet()), ElementsAre("a", "b", "a", "b", "c", "c"));
}

TEST_F(XlsFillers, FailuresAreTold)
{
    // A missing template is answered with false, and saving then gives an empty name, but
    // replacing text with no model open throws.
    EXPECT_FALSE(list.DeschideModel(office.scratch("Lipsa.xls")));
    EXPECT_EQ(list.SalveazaSiArata(), "");
    EXPECT_THROW(list.InlocuiesteText("#A", "a"), Error);

    os::writeFile(office.scratch("Text.xls"), "text");
    EXPECT_THAT([&] { form.DeschideXLS(office.scratch("Text.xls")); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("Text.xls")));

    list.DeschideModel(model());
    // Folders take all the names from Rap0 to Rap100 and cannot be replaced by a file, so saving
    // has to give up with an error and show nothing.
    for (int n = 0; n <= 100; ++n)
        os::makeFolder(office.session.folders.CaleProgram + QString("/Rap%1.xls").arg(n));
    EXPECT_THROW(list.SalveazaSiArata(), Error);
    EXPECT_THAT(office.opened, testing::IsEmpty());
}

TEST(XlsTemplates, EveryOneCompiles)
{
    for (const QFileInfo& source : QDir(test::sourcePath("templates")).entryInfoList({"*.sheet"})) {
        const QString name = source.completeBaseName() + ".xls";
        EXPECT_NO_THROW(xls::Workbook{templateBytes(name)}) << name.toStdString();
    }
}

} // namespace
} // namespace zumiro
