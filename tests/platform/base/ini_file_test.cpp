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

    ini.setValue("SERVER", "IDDEB", "8");
    ini.setValue("SERVER", "CALE", "\\\\pc\\date=x");
    ini.setValue("ȘTEFAN", "SERIA", "A\n[SERVER]");
    EXPECT_EQ(ini.bytes(),
              QByteArray("; note\r\n[Server]\r\nIdDeb=8\r\nodd line\r\nCALE=\\\\pc\\date=x\r\n\r\n"
                         "[ION POP]\r\nSistare urmarire=3\r\n[\xAATEFAN]\r\nSERIA=A [SERVER]\r\n"));
    EXPECT_EQ(IniFile("x.set", ini.bytes()).value("ȘTEFAN", "SERIA"), "A [SERVER]");
}

TEST(IniFile, BytesThatAreNotTextAreRefused)
{
    EXPECT_THAT([] { IniFile("x.set", QByteArray(64, '\0')); }, FailsWith("x.set"));
}

} // namespace
} // namespace zumiro
