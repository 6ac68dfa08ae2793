/*
 * Checks the cash sheet and the summaries of receipts against one sample day of collections. The
 * fixture posts that day, a test asks for a document and gets the path of a workbook, and rowsOf
 * or cells turn a sheet into text to compare. The figures are chosen to agree across documents:
 * 323 + 12 and 400 lei of cash receipts give the 735 of several lists, and the register's 210 +
 * 400 is the 610 of the list by levy. A change to the sample day therefore moves numbers in many
 * tests.
 */
#include "collections/documents/cash_book/cash_sheet.h"
#include "collections/documents/cash_book/summaries.h"
#include "core/documents/xls_fillers.h"
#include "tests/collections/sample_cash_day.h"
#include "tests/support/workbooks.h"

#include <QRegularExpression>

namespace zumiro::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct CashBook : testing::Test, Office {
    CashBook() { postSampleDay(*this); }

    /// The rows from `first` on, with one "|" for every run of blank cells.
    static QStringList rowsOf(const QString& path, int first, int sheet = 1)
    {
        // Checks the whole workbook for unfilled cells, whichever rows the caller asks for.
        EXPECT_THAT(leftoverCells(path), IsEmpty());
        // The first row is counted from 1, as in the sheet. Blank rows are dropped after the cut,
        // so positions in the result do not match row numbers in the sheet.
        QStringList rows = sheetRows(path, sheet).mid(first - 1);
        rows.removeAll(QString());
        return rows.replaceInStrings(QRegularExpression("\\|+"), "|");
    }

    /// So many cells of a row, blanks and all.
    static QString cells(const QString& path, int row, int first, int count)
    {
        // Row and column count from 1, but the list and section() count from 0: first 8 with count
        // 7 takes sections 7 to 13, which are columns 8 to 14. A row past the end gives empty
        // text.
        return sheetRows(path).value(row - 1).section('|', first - 1, first + count - 2);
    }

    // With no INCANUME the sheet covers the operators together; a name narrows it to one of them.
    QString cashSheet(QDate on, const QString& INCANUME = {})
    {
        return showCashSheet(session, cashDay(loadCashRegister(db).rows, on, INCANUME));
    }

    const SummaryScope day{{march15, march15}};
    const SummaryScope dayWithTransfers{.period = day.period, .withTransfers = true};
    const SummaryScope emptyDay{{june15, june15}, "ADMIN"};
};

// The balance runs down the rows, 1000 + 210 + 5 - 70 + 400 = 1545, and the totals must lead to
// the same figure: 1000 + 615 - 70.
TEST_F(CashBook, TheRegisterNetsEachOperatorsCashAndCarriesTheBalance)
{
    // ADMIN: 323 + 12 taken, 25 refunded, 100 paid out.
    EXPECT_THAT(rowsOf(cashSheet(march15), 3),
                ElementsAre("U.A.T. COMUNA VALEA MARE|15|3|2027", testing::_,
                            "|Report / Sold ziua precedenta|1000", "1|-|Centralizator zilnic|210|0|1210",
                            "2|-|PLUS DE CASA|5|0|1215", "3|8|DEPUNERE|0|70|1145",
                            "4|-|Centralizator zilnic|400|0|1545", "|TOTAL|615|70|X", "|De reportat|1545",
                            testing::_, " |IONESCU ANA"));
    // MARIA's balance is 1000 + 400. The 145 lei that separate it from 1545 are the day's other
    // lines, 210 + 5 - 70.
    EXPECT_THAT(rowsOf(cashSheet(june15, "MARIA"), 5),
                ElementsAre("|Report / Sold ziua precedenta|1400", "|TOTAL|0|0|X", "|De reportat|1400",
                            testing::_, "MARIA|IONESCU ANA"));

    xls::Workbook day = openWorkbook(cashSheet(march15));
    EXPECT_EQ(day.sheet(1).value(5, 8), Value(QString("1000"))) << "the balance before, as text";

    // A negative total must land in the payments column as 30, and the balance goes from 1545 to
    // 1515.
    add(Chitante{.IDGOS = 5, .DATAI = june15, .INCANUME = "ADMIN", .TOTAL = -30, .TIP = paymentOrder});
    EXPECT_THAT(rowsOf(cashSheet(june15), 6), Contains("1|-|Centralizator zilnic|0|30|1515"));
}

TEST_F(CashBook, CollectionsByLevyAgreeWithTheRegister)
{
    // Six lines fill rows 12 to 17, so the totals stand in row 18. Transfers add two lines and
    // push the totals down to row 20.
    const QString list = showCollectionsByLevy(session, day);
    EXPECT_THAT(rowsOf(list, 12),
                ElementsAre("1|101|POP ION|C|AB|41|15.03.2027|100|10|200|-20|3|293|0|0|0|0|0|0|0|30|30|323",
                            "2|102|AGRO SRL|C|CS|2|15.03.2027|0|400|400|0|0|0|0|0|0|400",
                            "3|103|POP ION|C|AB|42|15.03.2027|0|0|0|0|0|0|0|0",
                            "4|105|POP ION|D| -|3|15.03.2027|-25|-25|0|0|0|0|0|0|0|-25",
                            "5|VOICU ILIE|C|AB|43|15.03.2027|0|0|0|0|0|0|0|0|12|12|12",
                            "6|VOICU ILIE|D|1|15.03.2027|0|0|0|0|0|0|0|0|-100|-100|-100", testing::_));
    // The two accounts of the same tax start six columns apart, at columns 8 and 14.
    EXPECT_EQ(cells(list, 9, 8, 7), "0700.F||||||0700.J");
    // The refund of 25 counts against its account: 200 - 25 = 175, and 293 - 25 = 268.
    EXPECT_EQ(cells(list, 18, 8, 12), "100|10|175|-20|3|268|0|0|400|0|0|400");
    // The fee block nets 30 + 12 - 100 = -58, and 268 + 400 - 58 = 610.
    EXPECT_EQ(cells(list, 18, 56, 4), "0|-58|-58|610"); // the register's 210 + 400
    EXPECT_EQ(cells(showCollectionsByLevy(session, dayWithTransfers), 20, 59, 1), "679"); // + 60 + 9
}

TEST_F(CashBook, ALongListOfCollectionsReadsLikeAShortOne)
{
    const QStringList shortList = sheetRows(showCollectionsByLevy(session, day));
    // 2500 lines of 901 lei make 2252500, and with the 610 of the short list 2253110.
    std::vector<Chitante> more(2500, {.DATAI = march15,
                                      .GRUPA = impozitTransport,
                                      .TIPF = "J",
                                      .CURENT = 900,
                                      .MAJOR = 1,
                                      .TOTAL = 901,
                                      .TIP = cashReceipt});
    // Different ids keep the lines apart as 2500 payments, so the totals move from row 18 to row
    // 2518.
    for (Id id = 100; Chitante & line : more)
        line.IDCHIT = id++;
    add(more);

    const QString longList = showCollectionsByLevy(session, day);
    // Headings and sample lines, the first 17 rows, must not change when the list grows.
    EXPECT_EQ(sheetRows(longList).first(17), shortList.first(17));
    EXPECT_EQ(cells(longList, 18 + 2500, 52, 8), "2250000|0|2500|2252500|0|-58|-58|2253110");
}

TEST_F(CashBook, EachFeeOfThePeriodGetsABlockInOrderOfName)
{
    add(Chitante{.IDCHIT = 90, .DATAI = march15, .GRUPA = "Amenzi", .RESTANTA = 4, .TOTAL = 4, .TIP = "O"});
    const QString list = showCollectionsByLevy(session, dayWithTransfers);
    // A fee's block takes three columns. Amenzi sorts before Paza, so Paza moves from column 56 to
    // 59 and the grand total from 59 to 62.
    EXPECT_EQ(cells(list, 7, 56, 7), "Amenzi|||Paza|||TOTAL GENERAL");
    // The added fee has no CODCLAS, and its heading shows a dash instead.
    EXPECT_EQ(cells(list, 9, 56, 4), "-|||1802.F");
    // One more line puts the totals in row 21. With transfers Paza is -58 + 9 = -49, and the grand
    // total is 679 + 4 = 683.
    EXPECT_EQ(cells(list, 21, 56, 7), "4|0|4|0|-49|-49|683");

    // MARIA's receipts hold no fee, so there is no fee block and the grand total takes column 56.
    EXPECT_EQ(cells(showCollectionsByLevy(session, {day.period, "MARIA"}), 13, 56, 2), "400");
}

TEST_F(CashBook, TheSummariesOfCashReceiptsAgreeWithEachOther)
{
    // 323 + 400 + 12
    const QString byAccount = showReceiptsByAccount(session, day);
    EXPECT_THAT(rowsOf(byAccount, 7),
                ElementsAre("R.O.L.|Titular|Nr.chit.|0700.F|0700.J|1802.F|TOTAL", testing::_,
                            "101|POP ION|AB 41 /15.03.2027|200|20|3|100|10|293|30|323",
                            "103|POP ION|AB 42 /15.03.2027|0", "|VOICU ILIE|AB 43 /15.03.2027|12|12",
                            "102|AGRO SRL|CS 2 /15.03.2027|400|400|400",
                            "|Totaluri :|200|20|3|100|10|293|400|0|0|0|0|400|42|735"));
    // AB 42, whose total is 0, has a row in the list by account but none here.
    EXPECT_THAT(rowsOf(showIssuedReceipts(session, day), 8),
                ElementsAre("1|AB|41|15.03.2027|ADMIN|323", "2|AB|43|15.03.2027|ADMIN|12",
                            "3|CS|2|15.03.2027|MARIA|400", "|TOTAL|735"));
    EXPECT_THAT(rowsOf(showCollectorTotals(session, day), 6),
                ElementsAre(testing::_, "1|Impozit pe cladiri|0700.F|F|ADMIN|293", "TOTAL|293", testing::_,
                            "1|Impozit pe cladiri|0700.J|J|MARIA|400", "TOTAL|400", testing::_,
                            "1|Paza|1802.F|F|ADMIN|42", "TOTAL|42", "TOTAL GENERAL|735", "|Contabil,"));
    // The second amount is a reduction and is subtracted: 642 - 20 + 3 + 100 + 10 = 735.
    EXPECT_THAT(rowsOf(showBudgetAccountTotals(session, day), 9),
                ElementsAre("0700.F|200|20|3|100|10|293", "0700.J|400|400", "1802.F|42|42",
                            "TOTAL|642|20|3|100|10|735", "|Contabil,", "|IONESCU ANA"));
    // The transfers add 60 + 9 = 69 both to the first column, 642 to 711, and to the total, 735 to
    // 804.
    EXPECT_THAT(rowsOf(showBudgetAccountTotals(session, dayWithTransfers), 9),
                Contains("TOTAL|711|20|3|100|10|804"));
    // ADMIN's 335 lei are 323 + 12, split here into 222 + 100 + 13.
    EXPECT_THAT(rowsOf(showServiceNote(session, {day.period, "ADMIN"}), 1), Contains("1|3|335|222|100|13"));
}

TEST_F(CashBook, ReceiptsByAccountKeepEachPaymentWholeWhateverItsNumberAccountsAndOrder)
{
    // NR is left at 0 for these payments, so IDCHIT alone can tell them apart. Payment 90 has 100
    // + 2 under VECHI and 10 + 20 + 1 under 1802.F, which makes 133 in one row.
    const auto card = [](Id IDCHIT, const char* CODCLAS, Lei CURENT, Lei MAJOR) {
        return Chitante{.IDCHIT = IDCHIT,
                        .SERIA = "-",
                        .DATAI = june15,
                        .CODCLAS = CODCLAS,
                        .CURENT = CURENT,
                        .MAJOR = MAJOR,
                        .TOTAL = CURENT + MAJOR,
                        .TIP = bankPayment};
    };
    // A line written later to an older payment still joins its row.
    add(card(90, "1802.F", 10, 0), card(91, "1802.F", 5, 0), card(90, "1802.F", 20, 1),
        card(90, "VECHI", 100, 2));
    EXPECT_THAT(rowsOf(showReceiptsByAccount(session, {{june15, june15}, {}, true}), 7),
                ElementsAre("R.O.L.|Titular|Nr.chit.|VECHI|1802.F|TOTAL", testing::_,
                            "|Disp.plata - 0 /15.06.2027|102|31|133", "|Disp.plata - 0 /15.06.2027|5|5",
                            "|Totaluri :|102|36|138"));
}

TEST_F(CashBook, CollectorTotalsPassAMillionAndShowUncodedLinesInEveryBlock)
{
    const auto fee = [](const char* CODCLAS, const char* INCANUME, Lei TOTAL) {
        return Chitante{.DATAI = june15,
                        .GRUPA = "Paza",
                        .CODCLAS = CODCLAS,
                        .TIPF = "F",
                        .INCANUME = INCANUME,
                        .CURENT = TOTAL,
                        .TOTAL = TOTAL,
                        .TIP = cashReceipt};
    };
    // The line without a code gets a block of its own and is repeated under 1802.F, whose block
    // therefore ends at 1700007. The grand total must count its 7 lei once.
    add(fee("1802.F", "ANA", 900'000), fee("1802.F", "ANA", 800'000), fee("", "MARIA", 7));
    EXPECT_THAT(rowsOf(showCollectorTotals(session, {{june15, june15}}), 7),
                ElementsAre("1|Paza|F|MARIA|7", "TOTAL|7", testing::_, "1|Paza|1802.F|F|ANA|1700000",
                            "2|Paza|F|MARIA|7", "TOTAL|1700007", "TOTAL GENERAL|1700007", "|Contabil,"));

    // A changed copy of CCI.xls in the data folder must be the one that the report is built from;
    // the new heading in the result shows it.
    TExportXLSModel own(session.folders, "CCI.xls");
    own.sheet().set(2, 1, "Biroul de taxe");
    own.saveAs(session.folders.CaleDate + "/CCI.xls");
    EXPECT_THAT(rowsOf(showCollectorTotals(session, day), 1), Contains("Biroul de taxe"));
}

TEST_F(CashBook, EveryPaymentIsListedAsAPositiveAmount)
{
    // The refund that the list by levy shows as -25 appears here as 25, and the total is 70 + 25 +
    // 100 = 195.
    EXPECT_THAT(rowsOf(showCashPayments(session, day), 6),
                ElementsAre("1|15.03.2027|DEPUNERE|70", "2|15.03.2027|Disp. plata|25",
                            "3|15.03.2027|Disp. plata|100", "TOTAL|195"));
    EXPECT_THAT(rowsOf(showCashPayments(session, {day.period, "MARIA"}), 6), ElementsAre("TOTAL|0"));
}

TEST_F(CashBook, CompensationsStandApartFromTheMoneyTaken)
{
    const QString notes = showCompensations(session, day);
    EXPECT_THAT(rowsOf(notes, 5), Contains("|in data de 15.03.2027"));
    EXPECT_EQ(cells(notes, 7, 9, 7),
              "Impozit pe cladiri - 0700.F - PF||||||Impozit pe teren intravilan - 0701.F - PF");
    // The two sides of the note agree: 40 in column 11 against 39 + 1 in columns 15 and 19.
    EXPECT_EQ(cells(notes, 10, 1, 20), "1|104|F|POP ION| -|7|15.03.2027|ADMIN|||40||||39||||1");
    EXPECT_EQ(cells(notes, 11, 9, 12), "0|0|40|0|0|0|39|0|0|0|1|0");

    const Chitante transfer{.NR = 5,
                            .DATAI = march15,
                            .SATUL = "VALEA MARE",
                            .ROL = "99",
                            .GRUPA = impozitCladiri,
                            .TIPF = "F",
                            .MAJOREST = 2,
                            .TOTAL = 2,
                            .TIP = bankPayment};
    Chitante elsewhere = transfer;
    elsewhere.NR = 6;
    elsewhere.SATUL = "DEALU";
    elsewhere.ROL = "200";
    // The transfer added twice must come out as one row of 2 + 2 = 4 lei. Roll 99 has to precede
    // 101, which an order by text would reverse.
    add(transfer, transfer, elsewhere);
    const QString arrears = showArrearsCollected(session, day);
    // By locality first, then by the roll's number.
    EXPECT_THAT(rowsOf(arrears, 8),
                ElementsAre("1|DEALU|F|200|Virament|6|15.03.2027|Impozit pe cladiri|2",
                            "2|VALEA MARE|F|99|Virament|5|15.03.2027|Impozit pe cladiri|4",
                            "3|VALEA MARE|F|101|Chitanta|41|15.03.2027|Impozit pe cladiri|100|10",
                            "TOTAL|100|16"));
    EXPECT_THAT(rowsOf(arrears, 8, 2),
                ElementsAre("1|VALEA MARE|F|104|Nota contab.|7|15.03.2027|Impozit pe teren intravilan|39",
                            "TOTAL|39|0"));
}

TEST_F(CashBook, APeriodWithoutReceiptsLeavesNoMarker)
{
    // With no receipts to fill in, a template marker that is not cleared would stay in the sheet,
    // and leftoverCells would report it. The functions share one signature, which lets them sit in
    // one list.
    for (const auto show :
         {showCollectionsByLevy, showReceiptsByAccount, showIssuedReceipts, showCollectorTotals,
          showBudgetAccountTotals, showCashPayments, showArrearsCollected})
        EXPECT_THAT(leftoverCells(show(session, emptyDay)), IsEmpty());
    EXPECT_THAT(rowsOf(showServiceNote(session, emptyDay), 1), Contains("1|0|0"));
}

} // namespace
} // namespace zumiro::test
