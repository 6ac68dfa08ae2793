/*
 * Checks the printed receipt in its three outcomes: a print job, a PDF that is opened, and an RTF
 * document when no word processor can be found. The fixture fills in the office's details and a
 * fake printer collects the jobs. longReceipt() supplies a receipt with more rows than one copy
 * can hold, so the tests can check both the rows shown and the totals. Texts are expected twice
 * because one page carries two copies.
 */
#include "collections/documents/receipt_forms.h"
#include "collections/ui/receipts/receipt_printing.h"
#include "tests/collections/sample_accounts.h"
#include "tests/support/documents.h"

namespace zumiro::test {
namespace {

struct PrintedReceipt : testing::Test, Office {
    PrintedReceipt()
    {
        settings.set("JudetulLab", "ALBA");
        settings.set("PrimariaLab", "COMUNA VALEA MARE");
        settings.set("LocalitateaLab", "Valea Mare");
        settings.set("CUILab", "4562150");
        settings.turn("PreviewC", false);
    }

    /// Of a company: a tax in two rows, and nine fees of 10 lei.
    static Receipt longReceipt()
    {
        // The values are positional and must follow the order of the members of Chitante; TIP is
        // set by name afterwards.
        Chitante line = {1,
                         1,
                         1,
                         "AB",
                         41,
                         march15,
                         "VALEA MARE",
                         "101",
                         impozitCladiri,
                         {},
                         "21070201020000",
                         "MOARA SRL",
                         "14399840",
                         "Morii",
                         "nr. 5",
                         "J",
                         "POP ION",
                         "MARIA"};
        line.TIP = cashReceipt;
        std::vector<Chitante> lines(11, line);
        ReceiptParts{.DEPOZIT = 5, .CURENT = 200, .REDUCERE = 20}.writeTo(lines[0]);
        ReceiptParts{.RESTANTA = 30, .MAJOREST = 3, .MAJOR = 1}.writeTo(lines[10]);
        for (int fee = 1; fee <= 9; ++fee) {
            lines[fee].GRUPA = QString("Taxa %1").arg(fee);
            lines[fee].DENUM = "PV";
            ReceiptParts{.CURENT = 10}.writeTo(lines[fee]);
        }
        return receiptsOf(lines).front();
    }

    FakePrinter printer;
};

TEST_F(PrintedReceipt, HasTwoCopiesOnOnePageAndCountsTheLinesThatFindNoRoom)
{
    ListeazaChitanta(session, longReceipt());
    ASSERT_EQ(printer.jobs.size(), 1u);
    // A form feed ends a page of the extracted text, so one of them means one page.
    EXPECT_EQ(pdfText(printer.jobs[0].pdf).count('\f'), 1);

    // Nine fees of 10 lei bring the totals to 205 + 90 = 295 and 219 + 90 = 309, although the last
    // two fees are not printed.
    const QString text = reportText(printer.jobs[0].report);
    for (const char* part :
         {"Judetul ALBA", "(C.U.I.):4562150", "Seria AB  nr. 41", "str.Morii nr. 5", "PJ|101|",
          " - |14399840|", "Impozit pe cladiri - |21070201020000|205|30|4|20|219|", "Taxa 7 - PV",
          "T O T A L ||295|30|4|20|309|", "DATA INCASARII : 15.03.2027"})
        EXPECT_EQ(text.count(part), 2) << part;
    EXPECT_FALSE(text.contains("Taxa 8"));
}

TEST_F(PrintedReceipt, IsOnlyForCashAndCards)
{
    // The last figure is the number of jobs so far, since the printer is shared by the cases: it
    // stays at 0 until the card payment adds the first one.
    const std::tuple<QString, QString, std::size_t> cases[] = {
        {"N", "-", 0}, {"D", "-", 0}, {"V", "O.P.", 0}, {"V", "ONLINE", 0}, {"V", "CARD BANCA", 1}};
    for (const auto& [TIP, SERIA, jobs] : cases) {
        ListeazaChitanta(session, {{{.SERIA = SERIA, .TIP = TIP}}});
        EXPECT_EQ(printer.jobs.size(), jobs) << SERIA.toStdString();
    }
}

TEST_F(PrintedReceipt, BecomesAPdfOfOnePage)
{
    settings.turn("FormatPDF", true);
    ListeazaChitanta(session, longReceipt());
    ASSERT_EQ(opened.size(), 1);
    const QString text = pdfText(opened[0]);
    EXPECT_EQ(text.count('\f'), 1);
    EXPECT_EQ(text.count("MOARA SRL"), 2);
    EXPECT_TRUE(printer.jobs.empty());
}

TEST_F(PrintedReceipt, StaysADocumentWithoutAWordProcessor)
{
    // PATH points to a folder without programs while the document is made. It is restored before
    // the first ASSERT, which could leave the test early and pass the changed PATH on to later
    // tests.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", scratch("nothing").toLocal8Bit());
    const QString document = receiptDocument(session, longReceipt());
    qputenv("PATH", path);

    ASSERT_TRUE(document.endsWith(".rtf"));
    const QString text = rtfText(document);
    EXPECT_EQ(leftoverMarkers(text), QStringList());
    for (const char* part :
         {"|21070201020000|205|30|4|20|219|", "T O T A L |295|30|4|20|309|", "..........|MARIA|"})
        EXPECT_EQ(text.count(part), 2) << part;
}

} // namespace
} // namespace zumiro::test
