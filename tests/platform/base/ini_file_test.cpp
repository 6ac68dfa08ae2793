/*
 * Checks that IniFile edits a settings file in place, refuses bytes that are not text, and can
 * read back whatever it wrote.
 */
#include "platform/base/ini_file.h"
#include "tests/support/printers.h"

namespace zumiro {
namespace {

TEST(IniFile, ChangesOnlyWhatItIsTold)
{
    IniFile ini("x.set", "; note\r\n[Server]\r\nIdDeb = 7\nodd line\r\n\r\n[ION POP]\r\nSistare urmarire=3");
    EXPECT_EQ(ini.value("SERVER", "IDDEB"), "7");
    EXPECT_EQ(ini.value("ion pop", "Sistare urmarire"), "3");
    EXPECT_EQ(ini.value("ION POP", "IDDEB"), "");

    // The key is found whatever its case and keeps its spelling, IdDeb. The new key CALE goes
    // before the blank line that ends its section, and an unknown section goes to the end of the
    // file.
    ini.setValue("SERVER", "IDDEB", "8");
    ini.setValue("SERVER", "CALE", "\\\\pc\\date=x");
    // The line break must become a blank, or the rest of the value would open a section of its
    // own.
    ini.setValue("ȘTEFAN", "SERIA", "A\n[SERVER]");
    EXPECT_EQ(ini.bytes(),
              QByteArray("; note\r\n[Server]\r\nIdDeb=8\r\nodd line\r\nCALE=\\\\pc\\date=x\r\n\r\n"
                         "[ION POP]\r\nSistare urmarire=3\r\n[\xAATEFAN]\r\nSERIA=A [SERVER]\r\n"));
    EXPECT_EQ(IniFile("x.set", ini.bytes()).value("ȘTEFAN", "SERIA"), "A [SERVER]");
}

TEST(IniFile, BytesThatAreNotTextAreRefused)
{
    QByteArray everyByteButNul;
    for (int byte = 1; byte < 256; ++byte)
        everyByteButNul += char(byte);
    const QByteArray sound = "[SERVER]\r\nIDGOS=12\r\n";
    // One control character after sound text is enough for a refusal.
    for (const QByteArray& bytes : {QByteArray(64, '\0'), everyByteButNul, sound + "\x01", sound + '\x1b'})
        EXPECT_THAT([&] { IniFile("x.set", bytes); }, FailsWith("Fisierul x.set este deteriorat!"))
            << bytes.toHex().left(32).toStdString();

    // What the program writes it reads back: a character that no text holds becomes a blank.
    IniFile ini("x.set", "[SERVER]\r\nNUME=ION\tPOP\r\n");
    EXPECT_EQ(ini.value("SERVER", "NUME"), "ION\tPOP");
    // The literal is split after \x01 because the compiler would read \x01B as one escape. Each of
    // the three control characters becomes a blank, hence two before the C.
    ini.setValue("SERVER", "SERIA",
                 QString("A\x01"
                         "B\x1b") +
                     QChar(0x7) + 'C');
    EXPECT_EQ(IniFile("x.set", ini.bytes()).value("SERVER", "SERIA"), "A B  C");
}

} // namespace
} // namespace zumiro
