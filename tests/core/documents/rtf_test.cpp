/*
 * Fills small RTF templates through fillRtf, fillRtfAfter or TRTFReplace and compares the bytes
 * that come out, or the text LibreOffice reads from them. A one-call fill takes a model, an output
 * path and a list of marker and value pairs. The object is driven in steps: begin the document,
 * add fields, write a body or replace after an anchor, then close. The fixture gives each test its
 * own folder with one model file and one output file, which later steps of that test write over.
 */
#include "core/documents/rtf_replace.h"
#include "platform/base/error.h"
#include "platform/os/file.h"
#include "platform/os/word_processor.h"
#include "tests/support/documents.h"
#include "tests/support/files.h"

#include <QScopeGuard>

namespace zumiro {
namespace {

using testing::HasSubstr;

class Rtf : public testing::Test {
protected:
    // The file name is fixed, so a second call in the same test replaces the template behind a
    // path returned earlier.
    QString modelOf(const QByteArray& text)
    {
        os::writeFile(folder.filePath("model.rtf"), text);
        return folder.filePath("model.rtf");
    }

    QTemporaryDir folder;
    // Initialised from folder, so it has to stay declared after it.
    const QString out = folder.filePath("out.rtf");
};

TEST_F(Rtf, BodyLinesFollowTheMarkerRules)
{
    // Three values for one marker and one for the other: a line holding [Auto] comes out three
    // times, and [ROL] repeats its 77 on each copy.
    const RtfFields cars = {{"[ROL]", "77"}, {"[AUTO]", "x"}, {"[AUTO]", "y"}, {"[AUTO]", "z"}};
    // Two markers on a line take two values at a time: x, y, z in "[AUTO]+[AUTO]" give X+Y and
    // then Z+Z, since the last value is used again when they run out. The next line starts over
    // from x. An empty value prints ten dots, and a marker without a field stays as typed. Braces
    // in a value turn into parentheses and a backslash is doubled, so that a value cannot change
    // the markup. In a "- " list the copies are joined by \line, and the closing brace comes once,
    // after the last.
    const struct {
        QByteArray line;
        RtfFields fields;
        QByteArray expected;
    } cases[] = {
        {"[NUMEP] [NumeP] [NR]", {{"[NUMEP]", "abc"}, {"[NR]", "bis"}}, "ABC abc bis"},
        {"[A] [B] [[A]]", {{"[A]", ""}}, ".......... [B] [..........]"},
        {"[A] [B]", {{"[A]", 12.5_fx}, {"[B]", QDate(2027, 3, 1)}}, "12.5 01.03.2027"},
        {"[A]", {{"[A]", "a{b}\\par"}}, "a(b)\\\\par"},
        {"[NUMEP]", {{"[NUMEP]", "Ștă€я"}}, "{\\uc1\\u350\\'aa}T{\\uc1\\u259\\'e3\\u8364\\'80\\u1103\\'3f}"},
        {"\\b[ROL]", cars, "\\b 77"},
        {"row [Auto] [ROL]", cars, "row x 77\r\nrow y 77\r\nrow z 77"},
        {"[AUTO]+[AUTO]\n[Auto]", cars, "X+Y\r\nZ+Z\r\nx\r\ny\r\nz"},
        {"[A][B]", {{"[A]", "1"}, {"[A]", "2"}, {"[B]", "x"}, {"[B]", "y"}, {"[B]", "z"}}, "1x\r\n2y\r\n2z"},
        {"{\\b\n- [Auto]}", cars, "{\\b\r\n- x\\line - y\\line - z}"},
        {"[SerieM] [Serie]", {{"[SERIEM]", "a"}, {"[SERIE]", "b"}, {"[SERIEM]", "c"}}, "a b"},
        // A value is text, whatever markers were typed into it.
        {"[A] [B]", {{"[A]", "[a]<[B]>"}, {"[B]", "[A]b"}}, "[a]<[B]> [A]b"},
        {"[NUMEP] [TOTAL]",
         {{"[NUMEP]", "Pop [Adresa] [TOTAL]"}, {"[ADRESA]", "Morii 5"}, {"[TOTAL]", 1200_fx}},
         "POP [ADRESA] [TOTAL] 1200"},
        {"a \\} [ROL]\n\nb", cars, "a \\} 77\r\nb"},
    };
    for (const auto& [line, fields, expected] : cases) {
        // The first line holds [ROL] as well and must keep it even when the fields have a value:
        // filling starts at \pard. Line ends come out as CR LF whatever the template has.
        fillRtf(modelOf("{\\rtf1 [ROL]\n\\pard\n" + line + "\n}\n"), out, fields);
        EXPECT_EQ(os::readFile(out), "{\\rtf1 [ROL]\r\n\\pard\r\n" + expected + "\r\n}\r\n");
    }
}

TEST_F(Rtf, LettersReadRightWhateverTheTemplateTellsReadersToSkip)
{
    // A word processor writes each letter with as many stand-ins after it as "\\ucN" says.
    const QString model =
        modelOf("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}\n"
                "\\pard\\plain\\fs28\\uc0 zero [NumeP]|\\u536 ?\\par\n"
                "{\\uc2 two [NumeP]|\\u536\\'aa\\'aa\\par}\n"
                "\\pard\\plain\\fs28 one [NumeP]|\\par\n}\n");
    const QString name = "Ţăran Ştefan, Îndrăzneţ şi Âmbră";
    fillRtf(model, out, {{"[NUMEP]", name}});

    const QString expected = "zero " + name + "|Ș?\ntwo " + name + "|Ș\none " + name + "|\n";
    const QString text = test::savedByLibreOffice(out, "txt", folder.path());
    EXPECT_EQ(QString::fromUtf8(os::readFile(text)).remove('\r').remove(QChar(0xFEFF)), expected);
    // SalveazaPDF converts the output already filled above and leaves the path of the PDF in
    // RTFDest.
    TRTFReplace document(model, out);
    ASSERT_TRUE(document.SalveazaPDF());
    EXPECT_EQ(test::pdfText(document.RTFDest).remove('\f').trimmed(), expected.trimmed());
}

TEST_F(Rtf, WritesAPageForEachRecord)
{
    // The first \pard lies inside the header group, so the body has to begin where that group
    // opens, or each page would get half of it.
    TRTFReplace document(modelOf("{\\rtf1{\\fonttbl} {\\header\\pard x}\\pard [N][M]}"), out);
    document.IncepeDoc();
    QString expected;
    for (int page = 0; page < 40000; ++page) { // more than is kept in memory at once
        // Added before the new page, so AdaugaPagina drops it and [M] stays in the text of each
        // page.
        document.AdaugaCamp("[M]", "dropped");
        document.AdaugaPagina();
        document.AdaugaCamp("[N]", QString::number(page));
        document.ScrieCorp();
        expected += QString(" \\par \\page \r\n{\\header\\pard x}\\pard %1[M]\r\n").arg(page);
    }
    document.InchideDoc();
    // Compared inside EXPECT_TRUE because a failing EXPECT_EQ would print both texts, each well
    // over a megabyte.
    EXPECT_TRUE(os::readFile(out) == "{\\rtf1{\\fonttbl}\r\n" + expected.toLatin1() + "}\r\n");
}

TEST_F(Rtf, AfterTheAnchorValuesGoInAsTheyAre)
{
    // The anchor is matched by case, so the line with "jude" keeps its marker. Markers after it
    // match in any case.
    const QString model = modelOf("{\\pard [NUMEP] jude\nJUDE [NUMEP][E] [x]\n\n[numep]}");
    const RtfFields fields = {{"[NUMEP]", "a[NUMEP]"}, {"[NUMEP]", "b"}, {"[E]", ""}};
    TRTFReplace document(model, out);
    document.IncepeDoc();
    document.AdaugaCampuri(fields);
    // Unlike the body rules, this mode takes only the first value, "a[NUMEP]", keeps its small
    // letters under a marker in capitals, puts nothing for an empty value and keeps blank lines.
    document.InlocuiesteDupa("JUDE");
    document.InchideDoc();
    EXPECT_EQ(os::readFile(out), "{\\pard [NUMEP] jude\r\nJUDE a[NUMEP] [x]\r\n\r\na[NUMEP]}\r\n}\r\n");

    // Without the anchor nothing is filled, and the template is copied with its line ends turned
    // into CR LF.
    fillRtfAfter("absent", model, out, fields);
    EXPECT_EQ(os::readFile(out), os::readFile(model).replace("\n", "\r\n") + "\r\n");
}

TEST_F(Rtf, ABadTemplateIsAnErrorAndLeavesNoDocument)
{
    EXPECT_THROW(fillRtf(folder.filePath("missing.rtf"), out, {}), Error);
    // An empty file, one without \pard, and one where \pard comes only after the outer group has
    // closed: none has a body to fill.
    for (const char* text : {"", "{\\rtf1 no paragraph}", "{}\\pard"})
        EXPECT_THROW(fillRtf(modelOf(text), out, {}), Error) << text;
    EXPECT_FALSE(os::exists(out));
}

TEST_F(Rtf, ChoosesANameThatNobodyIsReading)
{
    os::makeFolder(folder.filePath("Confirm0.rtf")); // cannot be deleted, like a file open in Word
    os::writeFile(folder.filePath("Confirm1.rtf"), "from an earlier day");

    TRTFReplace document;
    ASSERT_TRUE(document.AlegeDest(folder.filePath("Confirm")));
    EXPECT_EQ(document.RTFDest, folder.filePath("Confirm1.rtf"));
    // This file could be deleted, unlike the folder above, but its name was already handed out, so
    // the next choice has to pass over it.
    os::writeFile(document.RTFDest, "on the screen");
    ASSERT_TRUE(document.AlegeDest(folder.filePath("Confirm")));
    EXPECT_EQ(document.RTFDest, folder.filePath("Confirm2.rtf"));
}

TEST_F(Rtf, TheSkeletonFillsAlsoAfterLibreOfficeSavedIt)
{
    RtfFields fields = {{"[BUNURI]", "casa"}, {"[BUNURI]", "teren"}, {"[ADRESA]", "Ştefan Vodă \\2"}};
    const QString skeleton = test::sourcePath("docs/skeleton.rtf");
    // Every marker found in the skeleton gets its own name in small letters as a value, [TOTAL]
    // becoming total, so any marker left afterwards is one the filling missed.
    for (const QString& marker : test::leftoverMarkers(test::rtfText(skeleton)))
        fields.push_back({marker, marker.mid(1).chopped(1).toLower()});

    // LibreOffice writes the markup anew when it saves, so the second model checks that markers
    // are found in markup laid out by another program.
    for (const QString& model : {skeleton, test::savedByLibreOffice(skeleton, "rtf", folder.path())}) {
        fillRtfAfter("ROM", model, out, fields);
        EXPECT_EQ(test::leftoverMarkers(test::rtfText(out)), QStringList());

        fillRtf(model, out, fields);
        EXPECT_THAT(test::rtfText(out).toStdString(), HasSubstr("- casa\n- teren\n"));
        TRTFReplace document(model, out);
        ASSERT_TRUE(document.SalveazaPDF());
        // Once the PDF is made the RTF is removed, and RTFDest names the PDF from then on.
        EXPECT_FALSE(os::exists(out));
        EXPECT_THAT(test::pdfText(document.RTFDest).simplified().toStdString(),
                    testing::AllOf(HasSubstr("NUMEP, cu domiciliul in Ştefan Vodă \\2,"),
                                   HasSubstr("na2 s2 TOTAL total"), HasSubstr("contabil intocmit")));
    }
}

TEST_F(Rtf, WithoutAWorkingWordProcessorTheDocumentStays)
{
    // Copies PATH before it is changed and puts it back even when an assertion fails, since the
    // variable is shared by the whole process.
    const auto restore = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
    qputenv("PATH", folder.path().toLocal8Bit());
    TRTFReplace document({}, modelOf("{\\rtf1}"));
    EXPECT_FALSE(document.SalveazaPDF());

    // PATH holds only the test folder, so this script is the one found as soffice, and the
    // commands in it need full paths.
    const auto install = [&](const QByteArray& script) {
        os::writeFile(folder.filePath("soffice"), "#!/bin/sh\n" + script);
        QFile::setPermissions(folder.filePath("soffice"), QFile::ReadOwner | QFile::ExeOwner);
    };
    install("exit 0");
    // A converter that reports success without writing anything must not have a PDF from an
    // earlier run taken for its result.
    os::writeFile(folder.filePath("model.pdf"), "another taxpayer's receipt");
    EXPECT_FALSE(document.SalveazaPDF());
    // With exec the sleep takes the place of the shell, so ending the started process ends the
    // sleep too.
    install("exec /bin/sleep 600");
    EXPECT_FALSE(os::convertToPdf(document.RTFDest, std::chrono::milliseconds(50)));
    EXPECT_TRUE(os::exists(document.RTFDest));
}

} // namespace
} // namespace zumiro
