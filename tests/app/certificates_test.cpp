/*
 * Fills the documents handed out at the payment desk, which are the certificate, the letters and
 * the printed statement, and reads their text back. The fixture prepares templates, town settings
 * and one household whose land, houses, cars and debts reappear in the expected lines. Control
 * goes from atTheDesk, which opens the desk for IDGOS, through dialogs queued on clerk, to
 * document, which takes the opened file and checks that no marker is left in it. A second database
 * in folder RA stands beside the main one when land comes from the agricultural register.
 */
#include "collections/store/certificate/certificates.h"
#include "collections/store/certificate/parcels.h"
#include "collections/ui/certificate/certificate_dialog.h"
#include "collections/ui/desk/payment_desk.h"
#include "collections/ui/document_number_dialog.h"
#include "core/documents/templates.h"
#include "platform/os/file.h"
#include "platform/report/ui/preview_window.h"
#include "register/store/agriculture/register_tables.h"
#include "tests/app/program.h"
#include "tests/support/documents.h"
#include "tests/support/taxpayers.h"

#include <QDir>

namespace zumiro::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Looks for every part by itself; their order in the text is not checked.
void expectParts(const std::string& text, std::initializer_list<const char*> parts)
{
    for (const char* part : parts)
        EXPECT_THAT(text, HasSubstr(part));
}

struct DeskDocuments : testing::Test, Program {
    DeskDocuments()
    {
        VerificaModele(session.folders.CaleDate);
        // Zone and rank settings count from 1 where the land arrays count from 0: CC[5] takes TIZ6
        // and TIR6 and prints as zona D rang V, while the two areas of L[0] take TEZ1 with TER1
        // and TEZ2 with TER2.
        for (const auto& [name, text] : {std::pair{"PrimariaLab", "Comuna Valea Mare"},
                                         {"LocalitateaLab", "Valea Mare"},
                                         {"JudetulLab", "Olt"},
                                         {"CUILab", "4455667"},
                                         {"TIZ6", "D"},
                                         {"TIR6", "V"},
                                         {"TEZ1", "A"},
                                         {"TER1", "IV"},
                                         {"TEZ2", "B"},
                                         {"TER2", "V"}})
            settings.set(name, text);

        Gospodar owner = household("12", "POP ANA");
        owner.CNP = "2800101221144";
        owner.STRADA = "Morii";
        owner.ADRESA = "nr. 5";
        Pag4 yards;
        yards.CC[5] = 500;
        Pag1 fields;
        fields.L[0] = {1.5_fx, 0.25_fx};
        Pag2 home = house(80);
        home.TIPC.clear();
        // An address of its own, so the certificate has to print the house's street and not the
        // owner's.
        home.ADRESA = "Curtii 3";
        // This house of 33 mp and the OLTCIT below have left the household: they can still be
        // chosen by name but must not appear among what is owned.
        Pag2 sold = house(33);
        sold.DATAOUT = QDate(2027, 1, 20);
        // The debts make up the total of 362: buildings 200 + 100 and 2 more that is not stored
        // here, transport 40, and Paza 30 less its reduction of 10.
        IDGOS = addFile(
            *this, owner, yards, fields, home, sold,
            AutoDet{.TipAuto = "Autoturisme",
                    .Marca = "DACIA",
                    .Euro = 5,
                    .Inmatric = 1,
                    .AnulF = 2015,
                    .Capacit = 1461},
            AutoDet{.TipAuto = "Autoturisme", .Marca = "OLTCIT", .DataOut = 46000},
            SoldCalc{.GRUPA = impozitCladiri, .SUMA = 200, .REST = 200, .DATOR = 100, .DATORI = 100},
            Datorii{.DINDATA = PrimaZiAn(),
                    .GRUPA = impozitCladiri,
                    .DENUM = "Cladiri",
                    .UM = "mp",
                    .CANT = 80,
                    .SUMA2 = 200},
            Datorii{.DINDATA = PrimaZiAn(), .GRUPA = "Paza", .SUMA = 30, .REDUC = 10, .SUMA2 = 30},
            Debit{.GRUPA = impozitTransport, .DINDATA = QDate(2027, 2, 1), .SUMAINI = 40, .SUMAC = 40});
    }

    // IDGOS is read at the call, so a test may first point it at another household.
    void atTheDesk(const std::function<void(TGospodarieF&)>& work)
    {
        clerk.expect<TGospodarieF>(work);
        desktop.window<TGospodarieF>().ShowIncasari(IDGOS);
    }

    /// The text of the one document opened since the last call, which must be wholly filled.
    std::string document(const QString& prefix)
    {
        EXPECT_EQ(opened.size(), 1);
        // Emptying opened lets the next call count only its own document; value(0) gives an empty
        // path, instead of reading past the end, when there was none.
        const QString path = std::exchange(opened, {}).value(0);
        EXPECT_THAT(QFileInfo(path).fileName().toStdString(),
                    testing::MatchesRegex(prefix.toStdString() + "[0-9]+.rtf"));
        const QString text = rtfText(path);
        EXPECT_THAT(leftoverMarkers(text), IsEmpty());
        EXPECT_FALSE(text.contains(".DEN") || text.contains('['));
        return text.toStdString();
    }

    // Two callbacks nest: the inner one is queued from within the desk, before CertifBut opens the
    // dialog.
    void askForCertificate(const std::function<void(TCFiscDet&)>& work)
    {
        atTheDesk([&](TGospodarieF& desk) {
            clerk.expect<TCFiscDet>(work);
            test::click(desk, "CertifBut");
        });
    }

    std::string certificate(const QString& prefix = "Cert")
    {
        askForCertificate([](TCFiscDet& w) { test::click(w, "MemoBut"); });
        return document(prefix);
    }

    /// Roll 12 is household 1 in another village, and household 2 in the taxpayer's.
    void keepAgriculturalRegister(const std::vector<Cap2B>& parcels)
    {
        QDir().mkpath(scratch("RA"));
        Database agricultural(scratch("RA"));
        WriteTransaction tx(agricultural);
        tx.createTable<RaVolume>();
        tx.createTable<RaHousehold>();
        tx.createTable<Cap2B>();
        tx.insert(std::vector<RaVolume>{{1, "DEALU"}, {2, "VALEA MARE"}});
        tx.insert(std::vector<RaHousehold>{{1, 1, "12"}, {2, 2, "12"}});
        tx.insert(parcels);
        tx.commit();
        // Only after the commit is the folder made known and chosen as the source of land, so the
        // desk meets complete tables.
        settings.set("CaleRA", scratch("RA"));
        storeLandSource(db, true);
    }

    Id IDGOS = 0;
};

TEST_F(DeskDocuments, TheCertificateStatesWhatIsOwnedAndOwed)
{
    askForCertificate([](TCFiscDet& w) {
        // No register folder is set yet, so the choice of taking land from it is absent.
        EXPECT_FALSE(isOffered(w, "ImpRA"));
        // Three plots, two houses and two cars, with one entry besides.
        EXPECT_EQ(itemsOf(w, "TipSup").size(), 1 + 3 + 2 + 2); // sold ones too
        press(w, Qt::Key_Escape);
        type(w, "CFNr", "77");
        // Extra spaces go, in the document as in the list offered next time.
        type(w, "Serveste", " notar,  vanzare");
        type(w, "TimbruVal", "5");
        type(w, "TaxaChitNr", "31");
        typeKeys(w, "\n\n");
    });
    const std::string text = document("Cert");
    expectParts(
        text,
        {"Nr. 77 din 15.02.2027", "cu domiciliul in comuna Valea Mare, satul VALEA MARE, str.Morii nr. 5,",
         "servi la: notar, vanzare", "5 lei a fost achitata cu chitanta nr. 31",
         "- Cladire rezidentiala cu destinatia cladire de locuit, din anul 2000, beton, caramida arsa",
         "80.00 mp si valoarea impozabila de", "lei situata in Curtii 3, in localitatea VALEA MARE",
         "- teren curti cu constructii zona D rang V, cu suprafata de 500.00 mp; "
         "teren arabil extravilan, cu suprafata de 1.50 ha incadrat in zona A rangul IV; "
         "teren arabil extravilan, cu suprafata de 0.25 ha incadrat in zona B rangul V\n"
         "- Autoturism marca DACIA EURO 5, inmatriculat, anul fab. 2015 capacitate 1461 cmc\n",
         "1|IMPOZIT PE CLADIRI|200|100|2|302|", "2|IMPOZIT PE MIJLOACE DE TRANSPORT|40|0|0|40|",
         "3|PAZA|20|0|0|20|", "4|-|-|-|-|-|", "TOTAL|362|"});
    EXPECT_THAT(text, Not(testing::AnyOf(HasSubstr("33.00"), HasSubstr("OLTCIT"))));

    askForCertificate([](TCFiscDet& w) {
        // The numbering goes on from the program's own count, 1 and then 2, not from the 77 typed
        // over it; the stamp value is kept.
        EXPECT_EQ(textOf(w, "CFNr"), "2");
        EXPECT_EQ(textOf(w, "TimbruVal"), "5");
        EXPECT_THAT(itemsOf(w, "Serveste"), ElementsAre("notar, vanzare"));
        choose(w, "TipSup", "Autoturism marca OLTCIT");
        test::click(w, "MemoBut");
    });
    EXPECT_THAT(document("Cert"), HasSubstr("- Autoturism marca OLTCIT, in localitatea"));
}

TEST_F(DeskDocuments, ACompanyWithNothingGetsItsOwnForm)
{
    // No street, no property and no debts: the form fills the gaps with dots, sentences or dashes,
    // and prints CNP as C.U.I.
    IDGOS = addFile(*this,
                    {.SATUL = "DEALU", .ROL = "3", .NUMEP = "AGRO SRL", .CNP = "123456", .TIP = "JURIDICA"});
    expectParts(certificate(),
                {"persoane juridice", "cu sediul in comuna Valea Mare, satul DEALU, ..........,",
                 "C.U.I. 123456", "0 mp construiti", "Nu detine terenuri.", "1|-|-|-|-|-|", "TOTAL|0|",
                 "ADMIN"});
}

TEST_F(DeskDocuments, TheAgriculturalRegistersParcelsMakeATableFollowedByTheVehicles)
{
    // Only the first two parcels belong on the certificate: the third is of 2026, the fourth of
    // the household with the same roll in DEALU. They print in the order of their third value,
    // ACASA before LUNCA, with the two areas added up, 0.05 + 0.01 = 0.06.
    keepAgriculturalRegister({{2, 2027, 2, "Lunca", "7", "41/2", "50123", "88", 1, 0, 1.25_fx},
                              {2, 2027, 1, "Acasa", "1", "9", "", "3", 9, 0.05_fx, 0.01_fx},
                              {2, 2026, 1, "Anul trecut"},
                              {1, 2027, 1, "Alt sat"}});
    const auto expectTable = [&] {
        expectParts(certificate("Certif"),
                    {"- Terenuri in proprietate\nDenumire tarla|",
                     "Incadrare|\nACASA|1|9|..........|3|CONSTRUCTII|0.06|INTRAVILAN|\n"
                     "LUNCA|7|41/2|50123|88|ARABIL|1.25|EXTRAVILAN|\n- Autoturism marca DACIA",
                     "TOTAL|362|"});
    };
    expectTable();

    const QString model = session.folders.CaleDate + "/CFiscal4.rtf";
    // Saved again by LibreOffice, the same model may be written in quite different RTF, and the
    // table must still come out alike.
    os::writeFile(model, os::readFile(savedByLibreOffice(model, "rtf", scratch("edited"))));
    expectTable();
}

TEST_F(DeskDocuments, ATemplateWithAPlaceForVehiclesNeverShowsItsMarker)
{
    // Without the register the vehicles take the place of [Cap2B] and the [Auto] marker must
    // vanish; with an empty register each marker gets its own text.
    os::writeFile(session.folders.CaleDate + "/CFiscal4.rtf",
                  "{\\rtf1\n\\pard [DL]\\par\n\\pard T: [Cap2B]\\par\n\\pard V: [Auto]\\par\n}");
    expectParts(certificate(), {"doamna", "T: Autoturism marca DACIA"});
    keepAgriculturalRegister({});
    expectParts(
        certificate(),
        {"T: Nu are terenuri inscrise in Registrul Agricol pe anul 2027.\nV: Autoturism marca DACIA"});
}

TEST_F(DeskDocuments, AnUnreadableRegisterGivesAMessageAndUsesUpNoNumber)
{
    for (const char* table : {"RA/Identificare.dbf", "RA/Volume.dbf", "RA/Cap2B.dbf"}) {
        // Each round starts over, since the tables are created anew and the one damaged before
        // would still be there.
        QDir(scratch("RA")).removeRecursively();
        keepAgriculturalRegister({{2, 2027, 1, "Lunca"}});
        os::writeFile(scratch(table), "damaged");
        askForCertificate([&](TCFiscDet& w) {
            test::click(w, "MemoBut");
            EXPECT_THAT(clerk.said(), HasSubstr("Registrul Agricol")) << table;
            // The untick is remembered although the dialog is closed without a certificate,
            // whereas the next number stays 1.
            setChecked(w, "ImpRA", false);
            test::click(w, "CloseBut");
        });
    }
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_EQ(loadCertificateDefaults(db).CFNR, 1);
    EXPECT_FALSE(loadCertificateDefaults(db).CFDINRA);
}

TEST_F(DeskDocuments, LettersAreFilledOnceTheirNumberIsAccepted)
{
    atTheDesk([&](TGospodarieF& desk) {
        // The button decides how the number dialog ends: AddInsB accepts and the letter is made,
        // CloseBut gives up and nothing opens.
        const auto numbered = [&](const char* entry, const char* button) {
            clerk.expect<TAddInsF>([=](TAddInsF& w) { test::click(w, button); });
            test::click(desk, entry);
        };
        test::click(desk, "Aviz");
        expectParts(document("Aviz"), {"COMUNA VALEA MARE", "POP ANA", "satul VALEA MARE, str.Morii nr. 5"});
        numbered("Angajament", "AddInsB");
        const QString undertaking = QString::fromStdString(document("Angaj"));
        EXPECT_EQ(undertaking.count("suma de 362 lei"), 2);
        numbered("Sistare", "CloseBut");
        EXPECT_THAT(opened, IsEmpty());
        numbered("Sistare", "AddInsB");
        expectParts(document("Sistare"), {"POP ANA", "2800101221144", "ADMIN"});
    });
}

TEST_F(DeskDocuments, TheStatementIsPreviewedBeforeItIsPrinted)
{
    FakePrinter printer;
    atTheDesk([&](TGospodarieF& desk) {
        clerk.expect<report::PreviewWindow>([](report::PreviewWindow& preview) { typeKeys(preview, "\n"); });
        test::click(desk, "PagRolB");
    });
    // The first job is read below, so the test must stop here if nothing was printed.
    ASSERT_EQ(printer.jobs.size(), 1u);
    expectParts(reportText(printer.jobs[0].report).toStdString(),
                {"ANUL : 2027", "ROL: 12", "CNP/CUI: 2800101221144", "Cladiri = 80 mp; ",
                 "Debit 2027|200|0|300|0|", "BD 0/01.02.2027|40|0|40|0|"});
}

} // namespace
} // namespace zumiro::test
