/*
 * Runs the import of an agricultural register and its comparison with the tax files, end to end
 * through the application's windows. Register tables are kept as short text rows, written out as
 * real dBase files, and then either packed into an archive or reached through a folder setting.
 * Replies to file pickers, dialogs and questions are queued on the clerk before the click that
 * needs them. The outcome is then read back from the database, the messages, the grid and the
 * exported sheet.
 */
#include "core/store/action_log.h"
#include "core/store/backup/archive.h"
#include "register/ui/agriculture/differences_window.h"
#include "register/ui/agriculture/import_dialog.h"
#include "tests/app/program.h"
#include "tests/support/taxpayers.h"
#include "tests/support/workbooks.h"

#include <QDir>

namespace zumiro {
namespace {

using dbase::Field;
using testing::ElementsAre;
using testing::HasSubstr;

/// A table of the agricultural register; a row is written as "IDID=1;ROL=12".
struct RegisterTable {
    std::vector<Field> fields;
    QStringList rows;
};
using RegisterTables = std::map<QString, RegisterTable>;

/// Names in another letter case, and columns in another order and width, than our code knows.
RegisterTables emptyRegister()
{
    const auto number = [](const QString& name) { return Field::number(name, 12, 2); };
    RegisterTables tables = {
        {"IDENTIFICARE.DBF", {{number("IDVOL"), number("IDID")}}},
        {"volume.dbf", {{number("IDVOL"), Field::text("Localit", 40), number("TIPRA")}}},
        {"CAP2a.dbf", {{number("IDID"), number("ANUL")}}},
        {"cap2B.dbf", {{number("IDID")}}},
        {"Cap7.dbf", {{number("ANUL")}}},
        {"Cap11.dbf",
         {{number("IDID"), number("RAND"), number("SUPRAF2"), number("SUPRAF3"), Field::text("TIP3", 6),
           number("ANULT3")}}},
    };
    // These text columns are appended in this order, so NR4 ends up last. The test for a missing
    // NR4 column relies on that when it pops the last field.
    for (const QString& name :
         QString("ROL ANULAT NUME1 CNP1 NUME3 NUME4 NUIR STRADA1 STRADA2 STRADA3 STRADA4 NR1 NR2 NR3 NR4")
             .split(' '))
        tables["IDENTIFICARE.DBF"].fields.push_back(Field::text(name, 50));
    for (const QString side : {"INTRA", "EXTRA"}) {
        for (int category = 1; category <= 16; ++category)
            tables["CAP2a.dbf"].fields.push_back(number(side + QString::number(category)));
    }
    return tables;
}

// Keeps the register in memory until writeRegister() turns it into files. The row lists are
// references into the map, so tables has to be declared before them, and they hold good while
// their entries are neither erased nor replaced. The keys are case-sensitive: another spelling of
// a table name would create a new entry without columns.
struct Agriculture : testing::Test, test::Program {
    RegisterTables tables = emptyRegister();
    QStringList& households = tables["IDENTIFICARE.DBF"].rows;
    QStringList& volumes = tables["volume.dbf"].rows;
    QStringList& land = tables["CAP2a.dbf"].rows;
    QStringList& buildings = tables["Cap11.dbf"].rows;
    const QString folder = scratch("RA");

    // Puts VALEA MARE in zone B with rank V, which the stored buildings show as B5. Localities
    // without such a row come out as A4.
    Agriculture() { add(DefZone{1, "VALEA MARE", "B", "V"}); }

    // Writes the tables as they stand now, so a test changes the rows first and calls this
    // afterwards, as often as it likes.
    void writeRegister()
    {
        // Starts from an empty folder; otherwise a table erased from the map would survive from
        // the previous call.
        QDir(folder).removeRecursively();
        os::makeFolder(folder);
        Database other(folder);
        WriteTransaction tx(other);
        for (const auto& [name, content] : tables) {
            dbase::Table& table = tx.createTable(name, content.fields);
            for (const QString& row : content.rows) {
                // Columns the row doesn't name stay blank. Cells are written from left to right,
                // so a repeated name overrides the earlier one: "ROL=13;ROL=1234567890" stores the
                // long number. Tests use this to spoil a row by appending to it.
                QByteArray record = table.blankRecord();
                for (const QString& cell : row.split(';')) {
                    const Field& field = table.field(cell.section('=', 0, 0));
                    const QString text = cell.section('=', 1);
                    field.write(record.data(), field.isNumber() ? Value(*Fixed::parse(text)) : Value(text));
                }
                table.append(record);
            }
        }
        tx.commit();
        // Leaves just the tables behind, so that a later check for this folder shows what the
        // comparison did and not what this writer did.
        QDir(folder + '/' + Database::controlFolder).removeRecursively();
    }
};

struct AgriImport : Agriculture {
    const QString archive = scratch("salvare.vkp");

    AgriImport()
    {
        // There is one volume for each TIPRA from 1 to 4. The third locality has 39 characters,
        // which fit the 40 of this column, but the imported file keeps it just up to DECAT.
        volumes = {"IDVOL=1;LOCALIT=VALEA MARE;TIPRA=1", "IDVOL=2;LOCALIT=VALEA MARE;TIPRA=2",
                   "IDVOL=3;LOCALIT=UN SAT CU NUMELE MAI LUNG DECAT COLOANA;TIPRA=3",
                   "IDVOL=4;LOCALIT=LUNCA;TIPRA=4"};
        // The volume's TIPRA decides which columns count: NUME1, CNP1 and STRADA1 for 1, STRADA2
        // instead for 2, NUME3, NUIR and STRADA3 for 3, NUME4 and STRADA4 for 4. ALTA and ALTUL
        // sit in the columns that must be ignored. Households 1 and 3 share ROL 10 in different
        // localities, which is allowed. The last three, one annulled, one with ROL 012 and one
        // without a ROL, must not be imported.
        households = {"IDID=1;IDVOL=1;ROL=10;NUME1=POP ION;CNP1=150;STRADA1= MORII;NR1= 5;STRADA2=ALTA",
                      "IDID=2;IDVOL=2;ROL=11;ANULAT=NU;NUME1=RUS ANA;CNP1=250;STRADA1=ALTA;STRADA2=GARII",
                      "IDID=3;IDVOL=3;ROL=10;NUME3=AGRO SRL;NUME4=ALTUL;NUIR=77;STRADA3=NOUA;NR3=1A",
                      "IDID=4;IDVOL=4;ROL=13;NUME3=ALTUL;NUME4=LEMN SA;NUIR=88;STRADA4=VECHE;NR4=9",
                      "IDID=5;IDVOL=1;ROL=10;ANULAT=DA",
                      "IDID=6;IDVOL=1;ROL=012",
                      "IDID=7;IDVOL=1"};
        // Household 1 also has a row for 2026, whose 99 must not turn up in the result.
        land = {"IDID=1;ANUL=2027;EXTRA1=10000.5;EXTRA9=2001.5;EXTRA2=20;EXTRA3=30.6;EXTRA4=3000;EXTRA5=1000;"
                "EXTRA6=500;EXTRA7=70;EXTRA8=80;EXTRA10=9;EXTRA11=11;EXTRA14=14;EXTRA15=15;EXTRA16=16;"
                "INTRA1=2500;INTRA9=500;INTRA2=2;INTRA3=3;INTRA4=4;INTRA5=5;INTRA8=8;INTRA12=12;"
                "INTRA14=450.25;INTRA15=15;INTRA16=16",
                "IDID=1;ANUL=2026;EXTRA1=99", "IDID=3;ANUL=2027;EXTRA1=5000"};
        // The rows of household 1 are stored against their RAND order, and the imported buildings
        // must follow RAND. The building of household 2 has SUPRAF2 but no SUPRAF3 and is not
        // brought over, so three remain.
        buildings = {"IDID=3;RAND=1;SUPRAF3=300;TIP3=B;ANULT3=2001",
                     "IDID=1;RAND=2;SUPRAF3=20;TIP3=C1;ANULT3=1995",
                     "IDID=1;RAND=1;SUPRAF3=85.5;TIP3=A11;ANULT3=1980", "IDID=2;RAND=1;SUPRAF2=40;TIP3=A"};
    }

    void pack()
    {
        writeRegister();
        Progress silent;
        ScrieArhiva(folder, archive, silent);
    }

    /// Gives the messages.
    std::string import(bool reachesOptions = true)
    {
        clerk.pick({archive});
        // Pass false when the import must stop before the options window opens, since no reply is
        // then queued for it.
        if (reachesOptions)
            clerk.expect<TPelvoni2020Sel>([](TPelvoni2020Sel& w) { test::click(w, "MemoBut"); });
        click("PreluarePelvoni2020");
        return clerk.said();
    }

    std::vector<QString> files()
    {
        std::vector<QString> lines;
        for (const Gospodar& g : all<Gospodar>())
            lines.push_back(QStringList{QString::number(g.IDGOS), g.SATUL, g.ROL, g.NUMEP, g.CNP, g.STRADA,
                                        g.ADRESA, g.TIP, g.NOTAX, g.SCCLAD.toString(), g.OBS}
                                .join('|'));
        return lines;
    }

    // Joins zone and rank into one mark, such as B5, so that a single line shows both how the
    // locality was looked up and how the building type was translated.
    std::vector<QString> storedBuildings()
    {
        std::vector<QString> lines;
        for (const Pag2& b : all<Pag2>())
            lines.push_back(QString("%1|%2|%3|%4 m2|%5|dest %6|mat %7|%8")
                                .arg(b.IDGOS)
                                .arg(b.IDCLAD)
                                .arg(b.ZONA + QString::number(b.RANG), b.SUPRAFD.toString())
                                .arg(b.ANUL)
                                .arg(b.DESTINATIE)
                                .arg(b.CODMAT)
                                .arg(b.CUUTIL));
        return lines;
    }
};

TEST_F(AgriImport, BringsHouseholdsLandAndBuildingsOnce)
{
    // This file matches household 1 by locality and ROL. The import must replace its name, land
    // and house and set NOTAX to NU, yet keep its number, SCCLAD and OBS.
    Gospodar known = test::household("10", "NUME VECHI");
    known.SCCLAD = 50;
    known.OBS = "veteran";
    known.NOTAX = "DA";
    Pag1 oldLand;
    oldLand.L[9][4] = 7;
    test::addFile(*this, known, oldLand, test::house(60));
    add(Gospodar{.IDGOS = 90, .SATUL = "POIANA", .ROL = "10"}); // without its pages
    pack();

    QString workFolder;
    // Set after pack(), so that the volume.dbf written for the register itself is not caught. The
    // first match is the unpacked copy, whose folder must be closed to group and others while the
    // import runs and be gone afterwards.
    os::setFileHook([&](os::FileOperation, const QString& path) {
        if (path.endsWith("/volume.dbf") && workFolder.isEmpty()) {
            workFolder = QFileInfo(path).path();
            EXPECT_FALSE(QFileInfo(workFolder).permissions() & (QFile::ReadGroup | QFile::ReadOther));
        }
    });
    EXPECT_EQ(import(), "Informatie: Preluare date: Preluarea s-a incheiat cu succes !\n");
    EXPECT_FALSE(workFolder.isEmpty() || os::exists(workFolder));
    EXPECT_EQ(test::textOf(desktop.window<TPelvoni2020Sel>(), "NrPozitii"), "4");
    EXPECT_EQ(loadLog(session, LogScope::General).back().ROL, "X");

    const auto imported = files();
    // New files take the numbers 2, 3 and 4 although 90 is in use, and they stand after it in the
    // table. File 90 has the same ROL in another locality and is left alone.
    EXPECT_THAT(imported,
                ElementsAre("1|VALEA MARE|10|POP ION|150|MORII|nr.5|FIZICA|NU|50|veteran",
                            "90|POIANA|10|||||||0|", "2|VALEA MARE|11|RUS ANA|250|GARII||FIZICA|NU|0|",
                            "3|UN SAT CU NUMELE MAI LUNG DECAT|10|AGRO SRL|77|NOUA|nr.1A|JURIDICA|NU|0|",
                            "4|LUNCA|13|LEMN SA|88|VECHE|nr.9|JURIDICA|NU|0|"));

    // 10000.5 and 2001.5 go to the even 10000 and 2002; a negative difference is written as it comes.
    Pag1 outside{.IDGOS = 1};
    // Column 1 belongs to zone B. Pages hold hectares with four decimals, so square metres serve
    // as raw units: 10000 + 2002 = 12002 is 1.2002 ha. The second row is 20 + 31, with 30.6
    // rounded up, and the sixth is 70 - 80 = -10.
    for (int row = 0;
         const int m2 : {12'002, 20 + 31, 1000, 3000 - 1000 - 500, 80, 70 - 80, 11, 14, 15, 0, 16})
        outside.L[row++][1] = Fixed::fromRaw(m2);
    // Unlike the other areas, INTRA14 stays in square metres: 450.25 is stored as it is, not
    // divided by 10000.
    Pag4 inside{.IDGOS = 1, .CC = {0, 450.25_fx}};
    for (int row = 0; const int m2 : {2500 + 500, 2, 3, 5, 8, 15, 12, 16})
        inside.AL[row++][1] = Fixed::fromRaw(m2);
    // Whole pages are compared, so the 7 that stood in the old land page must be gone as well.
    EXPECT_TRUE(all<Pag1>().front() == outside);
    EXPECT_TRUE(all<Pag4>().front() == inside);
    EXPECT_EQ(ReadTransaction(db).first<Pag1>("IDGOS", 3)->L[0][0], 0.5_fx) << "the default zone";
    EXPECT_THAT(storedBuildings(),
                ElementsAre("1|1|B5|85.5 m2|1980|dest 1|mat 0|DA", "1|2|B5|20 m2|1995|dest 2|mat 0|NU",
                            "3|3|A4|300 m2|2001|dest 1|mat 1|NU"));
    EXPECT_EQ(all<Pag2>().front().DATAIN, QDate(2026, 12, 31));

    // A second import must recognise its own files, including the one whose locality was cut
    // short, and replace the buildings instead of adding them again. Each page table ends with
    // five rows, one per file, although file 90 began without pages.
    EXPECT_THAT(import(), HasSubstr("cu succes"));
    EXPECT_EQ(files(), imported);
    EXPECT_THAT((std::vector{all<Pag1>().size(), all<Pag4>().size(), all<Pag7>().size(), all<Pag8>().size(),
                             all<Pag2>().size()}),
                ElementsAre(5, 5, 5, 5, 3));
}

TEST_F(AgriImport, TakesOnlyWhatIsTicked)
{
    Pag1 oldLand{.IDGOS = 1};
    oldLand.L[0][0] = 7;
    test::addFile(*this, test::household("10", "POP ION"), oldLand);
    pack();
    clerk.pick({archive});
    // With both boxes cleared, the button shows a balloon and the window stays open, so the same
    // script can tick one box and press again. The old land must then survive while the three
    // buildings arrive.
    clerk.expect<TPelvoni2020Sel>([&](TPelvoni2020Sel& w) {
        test::setChecked(w, "Terenuri", false);
        test::setChecked(w, "Constructii", false);
        test::click(w, "MemoBut");
        EXPECT_EQ(clerk.balloon(), "Terenuri: Nu ati selectat nimic!");
        test::setChecked(w, "Constructii");
        test::click(w, "MemoBut");
    });
    click("PreluarePelvoni2020");
    EXPECT_THAT(clerk.said(), HasSubstr("cu succes"));
    EXPECT_TRUE(all<Pag1>().front() == oldLand);
    EXPECT_EQ(all<Pag2>().size(), 3U);
}

TEST_F(AgriImport, ABadBackupIsRefusedAndChangesNothing)
{
    test::addFile(*this, test::household("10", "NUME VECHI"), test::house(60));
    const auto before = test::filesOf(db.folder());
    const RegisterTables sound = tables;
    // Looks the rows up afresh on each call. The fixture's own references can't be used here,
    // because assigning to tables replaces the entries they point into.
    const auto rowsOf = [&](const char* table) -> QStringList& { return tables[table].rows; };
    const struct {
        const char* message;
        bool reachesOptions;
        std::function<void()> spoil;
    } cases[] = {
        {"nu contine tabela CAP7", false, [&] { tables.erase("Cap7.dbf"); }},
        {"nu contine tabela CAP11", true, [&] { tables.erase("Cap11.dbf"); }},
        {"nu are coloana NR4", false,
         [&] {
             // The fourth household is the one that fills NR4, so it has to go together with the
             // column; otherwise writeRegister() would look up a field that no longer exists.
             tables["IDENTIFICARE.DBF"].fields.pop_back();
             rowsOf("IDENTIFICARE.DBF").removeAt(3);
         }},
        {"tip necunoscut: 5", false, [&] { rowsOf("volume.dbf")[3] += ";TIPRA=5"; }},
        {"mai mult de 9 caractere", false, [&] { rowsOf("IDENTIFICARE.DBF")[3] += ";ROL=1234567890"; }},
        {"nu incape in coloana CCA a tabelei Pag4.dbf!\nLocalitatea LUNCA, ROL 13.", true,
         [&] { rowsOf("CAP2a.dbf") << "IDID=4;ANUL=2027;INTRA14=10000"; }},
        {"nu incape in coloana CCB a tabelei Pag4.dbf!\nLocalitatea VALEA MARE, ROL 10.", true,
         [&] { rowsOf("CAP2a.dbf")[0] += ";INTRA14=10000"; }},
        {"este goala", false, [&] { rowsOf("IDENTIFICARE.DBF").remove(0, 4); }},
        {"RA 2 de ROL-uri dublate!!\nDe exemplu, localitatea  ROL 7!", true,
         [&] {
             // Makes two duplicated ROLs: household 8 repeats ROL 10 of VALEA MARE, and households
             // 9 and 10 share ROL 7. Volume 5 has no locality, hence the two spaces before ROL in
             // the expected message.
             rowsOf("volume.dbf") << "IDVOL=5;TIPRA=1";
             rowsOf("IDENTIFICARE.DBF") << "IDID=8;IDVOL=2;ROL=10"
                                        << "IDID=9;IDVOL=5;ROL=7"
                                        << "IDID=10;IDVOL=5;ROL=7";
         }},
    };
    // Each case starts again from the sound tables, so the damage doesn't add up. The flag also
    // records when a fault is noticed: a missing CAP7 stops the import before the options window,
    // a missing CAP11 after it.
    for (const auto& [message, reachesOptions, spoil] : cases) {
        tables = sound;
        spoil();
        pack();
        EXPECT_THAT(import(reachesOptions), HasSubstr(message));
    }

    // The archive left by the last case still reached the options window; without its final nine
    // bytes it has to fail before that.
    os::writeFile(archive, os::readFile(archive).chopped(9));
    EXPECT_THAT(import(false), HasSubstr("Preluare esuata !"));
    // The bytes are the same as in the step before, so the different message comes from the name
    // alone.
    os::renameFile(archive, scratch("alta.VKP"));
    clerk.pick({scratch("alta.VKP")});
    click("PreluarePelvoni2020");
    EXPECT_THAT(clerk.said(), HasSubstr("Fisierul alta.VKP nu este salvare"));
    // One comparison with the snapshot taken at the start covers all the refused imports above.
    EXPECT_TRUE(test::filesOf(db.folder()) == before);
}

// Sets up tax files and register households that meet by ROL. The households get no IDVOL and so
// no locality, which is why two files with the same ROL in different localities compete for one
// household.
struct LandCompare : Agriculture {
    void addFile(const QString& ROL, Fixed arable, const QString& locality = "VALEA MARE")
    {
        Gospodar file = test::household(ROL, "POP ION");
        file.SATUL = locality;
        Pag1 page;
        // Splits the area over two columns of the row, for example 0.5 and 1 for 1.5, so the
        // comparison has to add the columns up to get it right.
        page.L[0] = {arable - 1, 0, 0, 0, 1};
        test::addFile(*this, file, page);
    }

    // Extra cells can ride along in ROL, as in "6;ANULAT=DA". The 2026 row holds 777 in EXTRA2,
    // which would show up as a further difference if the wrong year were read.
    void addHousehold(const QString& ROL, const QString& areas)
    {
        const QString key = QString("IDID=%1;").arg(households.size() + 1);
        households << key + "ROL=" + ROL;
        land << key + "ANUL=2027;" + areas << key + "ANUL=2026;EXTRA2=777";
    }

    // An empty script means that no window is expected, just a message.
    void compare(const std::function<void(TDifTRA&)>& script)
    {
        writeRegister();
        settings.set("CaleRA", folder);
        if (script)
            clerk.expect<TDifTRA>(script);
        click("ComparaTeren");
    }

    std::vector<QString> documents()
    {
        std::vector<QString> lines;
        for (const Debit& d : all<Debit>())
            lines.push_back(QStringList{QString::number(d.IDGOS), d.DOCJUS, QString::number(d.NR), d.CATEG,
                                        d.GRUPA, d.DENUM, d.FISIER, d.CAMP[0], d.VAL[0]}
                                .join('|'));
        return lines;
    }
};

TEST_F(LandCompare, DifferencesBecomeBorderouriAndThenDisappear)
{
    // Arable land is 1.5 in the file against (10000 + 2000) / 10000 = 1.2 in the register, a
    // difference of 0.3. The 900 of EXTRA4 is listed whole as 0.09, although the import takes
    // EXTRA5 and EXTRA6 off it.
    addFile("1", 1.5_fx);
    addHousehold("1", "EXTRA1=10000;EXTRA9=2000;INTRA14=450;EXTRA4=900;EXTRA6=100;EXTRA16=30");
    addFile("10", 1.2001_fx);
    addHousehold("10", "EXTRA1=12000");
    addFile("2", 1.2_fx);
    addHousehold("2", "EXTRA1=12000.5"); // less than the files can hold
    addFile("3", 1);
    addFile("3", 2, "LUNCA");
    addHousehold("3", "EXTRA1=10000");
    addHousehold("4", "INTRA12=2500");
    addHousehold("5A", "INTRA2=100");
    addHousehold("6;ANULAT=DA", "EXTRA1=100");

    // The two files with ROL 3 are added up, 1 + 2 = 3, against 1 in the register. With two files
    // to choose from, no document is made and the row stays in the list.
    const QString shared = "3|extravilan|Teren arabil|3.0000|1.0000|2.0000";
    const QString registerOnly = "4|intravilan|Padure|0.0000|0.2500|-0.2500";
    const QString notANumber = "5A|intravilan|Pasune|0.0000|0.0100|-0.0100";
    compare([&](TDifTRA& w) {
        // Rows are ordered by ROL as text, so 10 comes before 3. ROL 2 is absent because half a
        // square metre is below the fourth decimal, and ROL 6 because it is annulled.
        EXPECT_THAT(test::gridRows(w, "SMDBGrid1"),
                    ElementsAre("1|extravilan|Teren arabil|1.5000|1.2000|0.3000",
                                "1|extravilan|Vie pana la intrarea pe rod|0.0000|0.0900|-0.0900",
                                "1|extravilan|Teren cu apa, fara amenajari piscicole|0.0000|0.0030|-0.0030",
                                "1|intravilan|Curti-constructii|0.0000|450.0000|-450.0000",
                                "10|extravilan|Teren arabil|1.2001|1.2000|0.0001", shared, registerOnly,
                                notANumber));
        test::click(w, "Button2");
        EXPECT_EQ(test::sheetRows(opened.last())[1], "la data de 15.02.2027");
        EXPECT_EQ(test::sheetRows(opened.last())[5],
                  "1|POP ION|VALEA MARE|1|extravilan|Teren arabil|1.5|1.2|0.3");
        EXPECT_THAT(test::leftoverCells(opened.last()), testing::IsEmpty());

        test::click(w, "BDBut");
        EXPECT_EQ(clerk.balloon(), "BDNr: Lipsa Numar borderou!");
        test::type(w, "BDNr", "7");
        // Answering no must leave no document behind, and the window must still accept a second
        // attempt with the same number.
        clerk.answer("cu Debite", Raspuns::Nu);
        test::click(w, "BDBut");
        EXPECT_TRUE(all<Debit>().empty());
        clerk.answer("cu Debite", Raspuns::Da);
        test::click(w, "BDBut");
        EXPECT_THAT(clerk.said(), HasSubstr("Borderoul 7 a fost operat!"));
        clerk.answer("cu Scazaminte", Raspuns::Da);
        // The line break acts as the Enter key and starts the operation without a click on BSBut,
        // so the answer has to be queued first.
        test::type(w, "BSNr", "8\n");
        EXPECT_THAT(clerk.said(), HasSubstr("Borderoul BS 8 a fost operat!"));
        EXPECT_THAT(test::gridRows(w, "SMDBGrid1"), ElementsAre(shared, notANumber));
        // The rows left are an ambiguous ROL and one that isn't a number. Neither can become a
        // document, so both buttons are withdrawn.
        EXPECT_FALSE(test::isOffered(w, "BDBut") || test::isOffered(w, "BSBut"));
    });
    // Negative differences, where the register has more, become BD; positive ones become BS.
    // Values lose their sign, so -0.0900 is written as 0.09. The column letter follows the file's
    // zone, B here, while ROL 4 has no file and gets number -1 and column A.
    EXPECT_THAT(
        documents(),
        ElementsAre(
            "1|BD|7|Cumparare|Impozit pe teren extravilan|Vie pana la intrarea pe rod|PAG1|L4B|0.09",
            "1|BD|7|Cumparare|Impozit pe teren extravilan|Teren cu apa, fara amenajari piscicole|PAG1|L10B|0.003",
            "1|BD|7|Cumparare|Impozit pe teren intravilan|Curti-constructii|PAG4|CCB|450",
            "-1|BD|7|Cumparare|Impozit pe teren intravilan|Padure|PAG4|AL7A|0.25",
            "1|BS|8|Vanzare|Impozit pe teren extravilan|Teren arabil|PAG1|L1B|0.3",
            "2|BS|8|Vanzare|Impozit pe teren extravilan|Teren arabil|PAG1|L1B|0.0001"));
    EXPECT_EQ(all<Debit>().front().PENDATA, QDate(2027, 3, 15));
    EXPECT_EQ(loadLog(session, LogScope::General).back().ACTIUNE, "A fost adaugat BS 8 diferente Taxe-RA.");
    EXPECT_FALSE(os::exists(folder + '/' + Database::controlFolder)) << "the register's folder is only read";

    // With the register unchanged, the differences booked on real files are gone. ROL 4 returns
    // because its document is not tied to any file.
    compare([&](TDifTRA& w) {
        EXPECT_THAT(test::gridRows(w, "SMDBGrid1"), ElementsAre(shared, registerOnly, notANumber));
        EXPECT_EQ(test::textOf(w, "BDNr"), "7");
        EXPECT_FALSE(test::isOffered(w, "BSBut"));
    });
}

TEST_F(LandCompare, SaysWhyThereIsNoList)
{
    click("ComparaTeren");
    EXPECT_THAT(clerk.said(), HasSubstr("Alegeti de la Adminitrare"));
    // This folder exists and holds tables, but not those of the register, so the message differs
    // from the one for a missing setting.
    settings.set("CaleRA", db.folder());
    click("ComparaTeren");
    EXPECT_THAT(clerk.said(), HasSubstr("nu este corecta!"));

    WriteTransaction tx(db);
    // Adds a page whose fields were never filled in. With an empty register it must not count as a
    // difference, and after the run its AL8F must read as 0.
    tx.table<Pag4>().append(tx.table<Pag4>().blankRecord());
    tx.commit();
    compare({});
    EXPECT_THAT(clerk.said(), HasSubstr("Nu exista nicio diferenta!"));

    ReadTransaction after(db);
    auto page = after.table<Pag4>().scan();
    ASSERT_TRUE(page.next());
    EXPECT_EQ(after.table<Pag4>().field("AL8F").readText(page.record()), "0");
}

} // namespace
} // namespace zumiro
