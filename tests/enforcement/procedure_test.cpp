/*
 * Checks the papers of debt enforcement from the choice of taxpayers to the finished document:
 * payment notes, summonses, garnishments, postal lists, the F2201 file and the export of grids.
 * The first tests store accounts or documents in an office with an open cash desk, run the real
 * generator and read back the workbook, RTF or XML it wrote. For payment notes they also compare
 * the recorded rows and the number counter, since these must agree with the paper. The grid tests
 * need no office: they turn a grid into bytes and, for formats a spreadsheet can open, let
 * LibreOffice read them.
 */
#include "core/documents/templates.h"
#include "enforcement/documents/procedure/enforcement_papers.h"
#include "enforcement/documents/procedure/grid_export.h"
#include "enforcement/documents/procedure/payment_notes.h"
#include "enforcement/documents/procedure/period_reports.h"
#include "enforcement/store/procedure/issued_documents.h"
#include "enforcement/store/procedure/payment_notes.h"
#include "platform/base/error.h"
#include "platform/os/file.h"
#include "tests/collections/sample_accounts.h"
#include "tests/support/documents.h"
#include "tests/support/files.h"
#include "tests/support/workbooks.h"

#include <QDir>
#include <QRegularExpression>

namespace zumiro::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Procedure : testing::Test, Office {
    Procedure()
    {
        openCashDesk(*this);
        VerificaModele(session.folders.CaleDate);
        // The reports print this name in their heading, as in "U.A.T. VALEA MARE".
        settings.set("PrimariaLab", "VALEA MARE");
    }

    // Selects the notes afresh, numbers them from 100 and dates them 15 October. Each call starts
    // again at 100, whatever an earlier run has used. The path of the workbook is returned.
    QString issueNotes(const NoteSelection& selection)
    {
        Progress unseen;
        return GenereazaNotePlata(session, loadPaymentNotes(db, selection), {100, october15}, unseen);
    }
};

TEST_F(Procedure, SelectsTheTaxpayersOfARun)
{
    // A DEPOZ is a credit, so roll 20 stands at -30, and roll 1 owes nothing.
    const std::pair<const char*, SoldCalc> files[] = {{"10", {.REST = 50}},  {"9", {.REST = 70}},
                                                      {"20", {.DEPOZ = 30}}, {"21", {.REST = 5}},
                                                      {"7A", {.REST = 9}},   {"1", {}}};
    Id IDGOS = 0;
    for (const auto& [ROL, balance] : files) {
        Account account = accountWith({balance}, {}, {}, ++IDGOS);
        account.taxpayer.ROL = ROL;
        // Roll 9, the second file, is the only one of operator B, and roll 21, the fourth, the
        // only one in DEALU.
        account.taxpayer.INDOP = IDGOS == 2 ? "B" : "A";
        account.taxpayer.SATUL = IDGOS == 4 ? "DEALU" : "VALEA MARE";
        addAccount(*this, account);
    }
    // With no amounts given, only those who owe are chosen, rolls that are not numbers first and
    // the rest in numeric order. A range of 0 to 1 does not limit anything. A real range lets 7A
    // pass, but a single roll, 9 to 9, does not. Amounts include both ends and replace the rule
    // that something must be owed, so -100 to 0 finds rolls 1 and 20.
    const std::pair<NoteSelection, const char*> cases[] = {
        {{}, "7A 9 10 21"},
        {{.SATUL = "VALEA MARE", .rolls = {0, 1}}, "7A 9 10"},
        {{.rolls = {10, 20}}, "7A 10"},
        {{.rolls = {9, 9}}, "9"},
        {{.INDOP = "B"}, "9"},
        {{.amounts = {{-100, 0}}}, "1 20"},
        {{.amounts = {{9, 50}}}, "7A 10"},
    };
    // Each case is copied, because the date is filled in on the copy.
    for (auto [selection, expected] : cases) {
        selection.DataAzi = march15;
        QStringList rolls;
        for (const PaymentNote& note : loadPaymentNotes(db, selection))
            rolls << note.taxpayer.ROL;
        EXPECT_EQ(rolls.join(' '), expected);
    }
    EXPECT_THAT(
        [&] {
            issueNotes({.rolls = {3, 3}});
        },
        FailsWith("Nu exista nici un ROL in conditiile alese!"));
}

TEST_F(Procedure, EachNoteOfARunHasItsOwnLinesAndTheirSumIsTheDebt)
{
    // The four balances are buildings, the two kinds of land and vehicles. The fee of 2026 goes
    // wholly to arrears, 30 + 5 = 35. The one of this year keeps 5 as arrears and shows 30 - 10 =
    // 20 as current.
    addAccount(
        *this,
        accountWith(
            {{.SUMA = 200, .REST = 200, .REDUC = 20, .DATOR = 100}, {.DEPOZ = 30}, {.MAJOR = 4}, {}},
            {{.DINDATA = QDate(2026, 5, 1), .DENUM = "Paza 2026", .SUMA = 30, .REST = 5},
             {.DINDATA = march15, .GRUPA = "Altceva", .DENUM = "Noua", .SUMA = 30, .REST = 5, .REDUC = 10}},
            {{.DOCJUS = "CV 1", .CATEG = "Vanzare", .DINDATA = march15, .SUMAC = -40}}));
    // This taxpayer owes nothing and gets no note, so the firm's note follows the first directly
    // and takes number 101.
    addAccount(*this, accountWith({{}}, {}, {}, 2));
    Account firm = accountWith({{.SUMA = 60, .REST = 60, .MAJOR = 9}}, {}, {}, 3);
    firm.taxpayer.TIP = "JURIDICA";
    // With NOTAX set, the 9 of MAJOR is not asked for and the firm's note comes to 60.
    firm.taxpayer.NOTAX = "DA";
    addAccount(*this, firm);

    const QString path = issueNotes({.DataAzi = march15});
    const QStringList rows = sheetRows(path);
    // The total adds up both ways: 100 - 30 + 35 + 5 = 110, 200 + 20 - 40 = 180 and 3 + 4 = 7,
    // which together make 297.
    EXPECT_THAT(rows.mid(16, 8),
                ElementsAre("Impozit pe cladiri|0700.F|100|200|3|303",
                            "Impozit pe teren intravilan|0701.F|-30|-|-|-30",
                            "Impozit pe teren extravilan|0702.F|-|-|4|4",
                            "Impozit pe mijloace de transport|0703.F|-|-|-|0", "Paza 2026|1802.F|35|-|-|35",
                            "Noua|-|5|20|-|25", "Impozit pe cladiri-CV 1|0700.F|-|-40|-|-40",
                            "TOTAL GENERAL|X|110|180|7|297"));
    // The 24 rows of the first note grew by six.
    const QStringList second = rows.mid(30);
    // The firm has one balance and so one line, which fits the 24 rows without adding any.
    ASSERT_EQ(second.size(), 24);
    EXPECT_EQ(second[0], rows[0]);
    EXPECT_EQ(second[3], "||||Nr.101 / 15.10.2027");
    EXPECT_THAT(second.mid(13, 2), ElementsAre("Contribuabilul:|POP ION - C.F.1800101221144",
                                               "Domiciliul fiscal:|VALEA MARE, str.Morii nr. 5"));
    EXPECT_THAT(second.mid(16, 2),
                ElementsAre("Impozit pe cladiri|0700.J|-|60|-|60", "TOTAL GENERAL|X|0|60|0|60"));
    EXPECT_THAT(leftoverCells(path), IsEmpty());

    std::vector<std::tuple<Id, Id, std::int64_t, Lei>> recorded;
    for (const Instiintari& note : all<Instiintari>())
        recorded.emplace_back(note.IDINS, note.IDGOS, note.NR, note.SUMA);
    // The rows record the totals printed on the notes, under the numbers printed there.
    EXPECT_THAT(recorded, ElementsAre(std::tuple(1, 1, 100, 297), std::tuple(2, 3, 101, 60)));
    EXPECT_EQ(CitesteContor(db, "ADMIN", "NRINS"), 102);

    const QStringList notice =
        sheetRows(ListeazaFormular1(session, loadPaymentNote(db, 1, march15), {7, march15}));
    // This form puts arrears and current tax in one column, so buildings show 100 + 200 = 300. It
    // must still end in the 297 of the note.
    EXPECT_THAT(notice.mid(15, 8),
                ElementsAre("1|Impozit pe cladiri|0700.F|300|0|3",
                            "2|Impozit pe teren intravilan|0701.F|-30|0|-",
                            "3|Impozit pe teren extravilan|0702.F|-|0|4", "4|Paza 2026|1802.F|35|0|-",
                            "5|Noua|-|25|0|-", "6|Impozit pe cladiri-CV 1|0700.F|-40|0|-", "TOTAL|||290|0|7",
                            "TOTAL DE PLATA|||297"));

    // A single roll that owes nothing gives an empty workbook, not an error. The counter becomes
    // the first number of the run plus the notes written: 100 + 2 = 102 above, 100 + 0 = 100 here.
    EXPECT_THAT(sheetRows(issueNotes({.rolls = {102, 102}, .DataAzi = march15})), IsEmpty());
    EXPECT_EQ(CitesteContor(db, "ADMIN", "NRINS"), 100);
}

TEST_F(Procedure, AFailedRunLeavesNoWorkbookNoRowAndNoUsedNumber)
{
    addAccount(*this, accountWith({{.REST = 60}}));
    // The first failure hits the writing of the workbook, the second the writing of the records,
    // so both halves of a run are shown to be undone.
    for (const char* failing : {"XLSTmp", "Instiintari"}) {
        bool failed = false;
        os::setFileHook([&](os::FileOperation operation, const QString& path) {
            // Only the first matching write fails. Later ones go through, so that the clean-up
            // after the error can do its work.
            if (operation == os::FileOperation::Write && path.contains(failing) &&
                !std::exchange(failed, true))
                throw Error("Disc plin!");
        });
        EXPECT_THROW(issueNotes({.DataAzi = march15}), Error) << failing;
        // The hook refers to a variable of this pass of the loop, so it must be removed before the
        // pass ends.
        os::setFileHook({});
        EXPECT_THAT(all<Instiintari>(), IsEmpty());
        EXPECT_EQ(CitesteContor(db, "ADMIN", "NRINS"), 1);
        EXPECT_THAT(QDir(session.folders.CaleTemp).entryList({"*.xls"}), IsEmpty());
    }
}

TEST_F(Procedure, TitlesPrintTheLinesThatFitAndTheTotalOfAll)
{
    Gospodar firm = accountWith({}).taxpayer;
    firm.TIP = "JURIDICA";
    // Each line is 1 + 2 + 4 = 7, so 24 of them make 168. The other line adds 10, which gives the
    // 178 of the summons.
    std::vector<SomDet> lines(24,
                              {.GRUPA = "Paza", .RAMASITA = 1, .CURENT = 2, .ACCESORII = 4, .DOCJUS = "PV"});
    lines.insert(lines.begin(), {.GRUPA = "Strain", .CURENT = 10});

    const QString summons =
        rtfText(ListeazaSomatie(session, {newSummons(firm, 57, october15, 178, "ADMIN"), lines, firm}));
    // The first table sums by group and fills its unused row with dashes. The second has room for
    // 20 of the 25 lines, yet its total covers them all: 24 + 58 = 82, and 82 + 96 = 178.
    for (const char* part :
         {"1|Paza|24|48|96|168|", "2|Strain|0|10|0|10|", "3|  -|  -|", "TOTAL|24|58|96|178|",
          "1|Strain||10|0|10|-|", "20|Paza|PV|3|4|7|1802.J|\n|TOTAL||82|96|178|"})
        EXPECT_THAT(summons.toStdString(), HasSubstr(part));
    EXPECT_THAT(leftoverMarkers(summons), IsEmpty());

    // TIP decides which wording the garnishment uses, for a bank or for an employer.
    for (const auto& [TIP, wording] :
         {std::pair("BANCA", "conturile dumneavoastra"), {"ANGAJATOR", "salariului"}}) {
        const QString paper = rtfText(ListeazaPoprire(
            session, {.NRTITLU = 9, .DINDATA = october15, .TIP = TIP, .TERT = "TERT SA"}, firm, lines));
        for (const char* part : {wording, "TERT SA", "1|Paza|9/15.10.2027|168|1802.J|",
                                 "2|Strain|9/15.10.2027|10||", "TOTAL:||178|"})
            EXPECT_THAT(paper.toStdString(), HasSubstr(part));
        EXPECT_THAT(leftoverMarkers(paper), IsEmpty());
    }
}

TEST_F(Procedure, BorderouriListTheOperatorsLettersAndTheSituationWhatStillStands)
{
    Gospodar firm = accountWith({}, {}, {}, 2).taxpayer;
    firm.TIP = "JURIDICA";
    const Gospodar person = accountWith({}).taxpayer;
    Somatii cancelled = newSummons(person, 4, june15, 10, "ADMIN");
    cancelled.ANULAT = "DA";
    // Each record tests one reason to be left out: another operator, cancelled, a firm, or a date
    // after the period. The two dates of the period itself both count.
    add(person, firm, newSummons(person, 5, june15, 10, "ANA"), cancelled,
        newSummons(firm, 6, march15, 10, "ADMIN"), newSummons(person, 7, october15, 10, "ADMIN"),
        Popriri{.IDGOS = 1, .NRTITLU = 8, .DINDATA = march15},
        Instiintari{
            .IDGOS = 1, .NR = 3, .DINDATA = june15, .ROL = "101", .NUMEP = "POP ION", .OPERAT = "ADMIN"});
    const Period spring{march15, june15};

    showPostalBorderou(session, EnforcementKind::Summons, spring);
    // The postal list keeps the cancelled summons 4 but not number 5, which ANA issued.
    EXPECT_THAT(sheetRows(opened.last()).mid(5, 3),
                ElementsAre("1|POP ION|102|nr. 5|6|15.03.2027", "2|POP ION|101|nr. 5|4|15.06.2027", ""));
    showPostalBorderou(session, EnforcementKind::PaymentNote, spring);
    EXPECT_THAT(sheetRows(opened.last()).mid(5, 2), ElementsAre("1|POP ION|101||3|15.06.2027", ""));

    SituatieExecutari(session, spring, PersonType::Natural);
    const QStringList situation = sheetRows(opened.last());
    EXPECT_EQ(situation[0], "U.A.T. VALEA MARE");
    EXPECT_EQ(situation[3], "in perioada 15.03.2027 - 15.06.2027");
    // Here it is the other way round: summons 5 counts whoever issued it, while the cancelled 4
    // and the firm's 6 are gone. Rows go by kind of document, not by date, and each kind has its
    // own columns.
    EXPECT_THAT(situation.mid(7), ElementsAre("1|POP ION|101|3|15.06.2027", "2|POP ION|101|||5|15.06.2027",
                                              "3|POP ION|101|||||8|15.03.2027"));
}

TEST_F(Procedure, F2201HasOneElementForEachDebtorAndIsWellFormedWhateverTheyAreCalled)
{
    const auto summons = [](const char* CNP, const char* TIP, int NR, QDate date, const char* ANULAT = "NU") {
        return Somatii{.NR = NR, .DINDATA = date, .ANULAT = ANULAT, .CNP = CNP, .TIP = TIP};
    };
    // One person has four summonses, of which the cancelled one and the one after the period do
    // not count. The same code under another TIP is another debtor, which makes three with the
    // last.
    add(summons("1", "FIZICA", 9, march15), summons("1", "FIZICA", 4, june15),
        summons("1", "FIZICA", 30, june15, "DA"), summons("1", "FIZICA", 31, october15),
        summons("1", "JURIDICA", 2, june15), summons("<&\"'\x01>", "FIZICA", 12, june15));
    // The folder name has characters that XML and a command line treat specially, to show that the
    // path is passed on unchanged.
    const QString folder = scratch("A & <B>");
    os::makeFolder(folder);
    writeF2201(folder, loadF2201Persons(db, {march15, june15}), "RO\"1&",
               QDateTime(QDate(2027, 1, 1), QTime(6, 0)));

    // The elements belong to a namespace, where plain names in XPath would not match, so the
    // queries go by position.
    const auto select = [&](const char* path) {
        return outputOf("xmllint", {"--xpath", path, folder + "/F2201.xml"}).trimmed();
    };
    EXPECT_EQ(select("count(/*/*)"), "3");
    EXPECT_EQ(select("namespace-uri(/*)"), "mfp:anaf:dgti:primarii:formulare:v1");
    EXPECT_EQ(select("string(/*/@Req_id)"), "443612500000") << "(46388.25 - 2027) x 10,000,000";
    EXPECT_EQ(select("concat(/*/@Cui_primarie, /*/@Data_creare_mesaj)"), "RO\"1&202701010600");
    EXPECT_EQ(select("string(/*/*[1]/@venituri_fara_sume)"), "1");
    // Number and date are each the highest found, even from different summonses: 9 is from March
    // and 15.06.2027 is the date of number 4.
    EXPECT_EQ(select("/*/*[2]"),
              R"(<persoane cif="1" motiv="1" nr_dosar="9" data_dosar="15.06.2027" banci="1" )"
              R"(venituri_cu_sume="0" venituri_fara_sume="0" bunuri="1"/>)");
    // XML 1.0 has no way to write the control character, so it is dropped. The others come back as
    // they were.
    EXPECT_EQ(select("string(/*/*[3]/@cif)"), "<&\"'>");
}

TEST(GridExport, EachFormatKeepsItsOwnSpecialCharacters)
{
    // One text holds a quote, angle brackets, a comma, a semicolon and a backslash, each of which
    // is special in at least one format.
    const ExportedGrid grid{{QString("Nume"), QString("Suma")}, {QString("A \"<B>\", C;\\"), Fixed(12)}};
    const std::map<std::string, const char*> expected{
        {"HTML", "<td>A &quot;&lt;B&gt;&quot;, C;\\</td><td>12</td>"},
        {"Text", "Nume          Suma\r\nA \"<B>\", C;\\    12\r\n"},
        {"Text separat prin virgula", R"("A ""<B>"", C;\",12)"},
        {"Text separat prin TAB", "C;\\\t12\r\n"},
        {"RTF", R"(C;\\\cell)"},
        {"DIF", "1,0\r\n\"A \"\"<B>\"\", C;\\\"\r\n0,12\r\nV\r\n-1,0\r\nEOD"},
        {"SYLK", "C;;\\\"\r\nC;Y2;X2;K12\r\nE"},
    };
    for (const auto& [name, part] : expected) {
        const auto format = std::ranges::find(gridFormats(), name, &GridFormat::name);
        EXPECT_THAT(format->write(grid).toStdString(), HasSubstr(part)) << name;
    }
}

/// The cells of the last row as LibreOffice Calc reads the file, a text in quotes and a number as it
/// is ("'=1+1"|-5.0): it saves the file as a workbook, which xlrd then reads.
QString asCalcReads(const QByteArray& bytes, const QString& fileName, const QString& inputFilter)
{
    QTemporaryDir folder;
    os::writeFile(folder.filePath(fileName), bytes);
    const QString workbook = savedByLibreOffice(folder.filePath(fileName), "xls", folder.path(), inputFilter);
    // Quotes mark the cells that are texts. Had Calc run "=1+1", the line would show 2.0 without
    // quotes, and that is how the tests tell the two apart.
    const char* script =
        "import sys, xlrd\n"
        "sheet = xlrd.open_workbook(sys.argv[1]).sheets()[0]\n"
        "row = sheet.row(sheet.nrows - 1)\n"
        "print(*('\"' + c.value + '\"' if c.ctype == xlrd.XL_CELL_TEXT else c.value for c in row),"
        " sep='|')";
    return outputOf("/usr/bin/python3", {"-c", script, workbook}).trimmed();
}

QString asLibreOfficeReads(const QByteArray& text, char separator)
{
    // The filter takes the separator as a character code: 44 for a comma, 9 for a tab. 34 is the
    // double quote around texts.
    return asCalcReads(text, "grid.csv", QString("CSV:%1,34,33").arg(int(separator)));
}

TEST(GridExport, ATextThatASpreadsheetWouldRunStaysTextAndANumberANumber)
{
    // The texts begin with each sign that can start a formula, also behind a tab, a line break or
    // a blank. The text "-2" stands against the number -5, and a lone "-" is harmless.
    const ExportedGrid grid{
        {QString(R"(=HYPERLINK("http://x";"y"))"), QString("=1+1"), QString("+40"), QString("-2"),
         QString("@SUM(1)"), QString("\t=1+1"), QString("\r=1+1"), QString(" =1+1"), QString("-"), Fixed(-5),
         QString("POP\nION")},
    };
    const auto bytesOf = [&](std::string_view name, const ExportedGrid* cells = nullptr) {
        return std::ranges::find(gridFormats(), name, &GridFormat::name)->write(cells ? *cells : grid);
    };
    const QByteArray csv = bytesOf("Text separat prin virgula");
    // Texts that begin with a sign, a tab or a carriage return get an apostrophe. The one with a
    // leading blank, the lone dash and the number do not.
    EXPECT_EQ(csv, R"x("'=HYPERLINK(""http://x"";""y"")","'=1+1","'+40","'-2","'@SUM(1)",)x"
                   "\"'\t=1+1\",\"'\r=1+1\",\" =1+1\",\"-\",-5,\"POP\nION\"\r\n");
    // It keeps a line break in a cell, as LF.
    EXPECT_EQ(asLibreOfficeReads(csv, ','),
              R"x("'=HYPERLINK("http://x";"y")"|"'=1+1"|"'+40"|"'-2"|"'@SUM(1)"|)x"
              "\"'\t=1+1\"|\"'\n=1+1\"|\" =1+1\"|\"-\"|-5.0|\"POP\nION\"");

    // The copy that is pasted, and the file: a tab or a line break in a cell would start another.
    const QByteArray tabs = bytesOf("Text separat prin TAB");
    EXPECT_EQ(tabs,
              "'=HYPERLINK(\"http://x\";\"y\")\t'=1+1\t'+40\t'-2\t'@SUM(1)\t' =1+1\t' =1+1\t =1+1\t-\t-5\t"
              "POP ION\r\n");
    // What is copied to be pasted must equal the file byte for byte.
    EXPECT_EQ(tabSeparated(grid).toLatin1(), tabs);
    EXPECT_EQ(
        asLibreOfficeReads(tabs, '\t'),
        R"x("'=HYPERLINK("http://x";"y")"|"'=1+1"|"'+40"|"'-2"|"'@SUM(1)"|"' =1+1"|"' =1+1"|" =1+1"|"-"|-5.0|)x"
        R"("POP ION")");

    // The aligned text has no separators. Read with none, a line is one cell, which a formula in the
    // first would run ("=1+1  -5" is -3); split at the blanks, each word is a cell, whose leading
    // blanks go, so the apostrophe stays with the sign.
    const ExportedGrid formulaFirst{{QString("=1+1"), Fixed(-5)}};
    const QByteArray line = bytesOf("Text", &formulaFirst);
    EXPECT_EQ(line, "'=1+1  -5\r\n");
    EXPECT_EQ(asLibreOfficeReads(line, '\t'), "\"'=1+1  -5\"");
    const QByteArray text = bytesOf("Text");
    EXPECT_EQ(text, "'=HYPERLINK(\"http://x\";\"y\")  '=1+1  '+40  '-2  '@SUM(1)   '=1+1   '=1+1   '=1+1  -  "
                    "-5  POP ION\r\n");
    EXPECT_EQ(asLibreOfficeReads(text, '\t'), '"' + text.trimmed() + '"');
    // Here blanks separate the cells and runs of them count as one, so "POP ION" falls into two
    // cells while no sign loses its apostrophe.
    EXPECT_EQ(asCalcReads(text, "grid.csv", "CSV:32/MRG,34,33"),
              R"x("'=HYPERLINK("http://x";"y")"|"'=1+1"|"'+40"|"'-2"|"'@SUM(1)"|"'=1+1"|"'=1+1"|"'=1+1"|)x"
              R"("-"|-5.0|"POP"|"ION")");

    // A page folds the blanks a cell begins with and the line breaks in it, and marks the texts that a
    // spreadsheet would run as texts, so they keep no apostrophe.
    ExportedGrid titled = grid;
    // The first row of a grid is written as headings, so a title row is put on top to have the
    // texts tested as ordinary cells too.
    titled.insert(titled.begin(), std::vector<Value>(grid.front().size(), QString("=Titlu")));
    const QByteArray page =
        std::ranges::find(gridFormats(), std::string_view("HTML"), &GridFormat::name)->write(titled);
    EXPECT_THAT(page.toStdString(), HasSubstr(R"(<th sdnum="1033;0;@">=Titlu</th>)"));
    EXPECT_THAT(page.toStdString(), HasSubstr(R"(<td sdnum="1033;0;@">=1+1</td>)"));
    EXPECT_THAT(page.toStdString(), HasSubstr("<td>-</td><td>-5</td><td>POP\nION</td>"));
    EXPECT_EQ(asCalcReads(page, "grid.html", "HTML (StarCalc)"),
              R"x("=HYPERLINK("http://x";"y")"|"=1+1"|"+40"|"-2"|"@SUM(1)"|"=1+1"|"=1+1"|"=1+1"|"-"|-5.0|)x"
              R"("POP ION")");
}

} // namespace
} // namespace zumiro::test
