/*
 * Takes away the right to write a registry key and shows that ScrieReg then fails for a new value
 * but accepts the one already stored.
 */
#include "platform/base/error.h"
#include "platform/os/registry.h"
#include "platform/os/win32.h"
#include "tests/support/printers.h"

#include <QRandomGenerator>

#include <sddl.h>

namespace zumiro::os {
namespace {

TEST(Registry, WithoutTheRightToWriteOnlyAChangeIsAnError)
{
    // The registry outlasts the test and the key is not removed, so a random edition keeps runs
    // apart.
    const int edition = QRandomGenerator::global()->bounded(1'000, 2'000'000'000);
    ScrieReg(edition, "SERVER", "X:\\Date");

    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE,
                            wide(QString("Software\\Wow6432Node\\Corvanta\\%1").arg(edition)), 0, WRITE_DAC,
                            &key),
              ERROR_SUCCESS);
    PSECURITY_DESCRIPTOR everybodyReads = nullptr;
    // P shuts out inherited entries, which might still grant writing; the one entry left lets
    // everyone read.
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;;KR;;;WD)", SDDL_REVISION_1,
                                                                     &everybodyReads, nullptr));
    ASSERT_EQ(RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, everybodyReads), ERROR_SUCCESS);
    LocalFree(everybodyReads);
    RegCloseKey(key);

    EXPECT_NO_THROW(ScrieReg(edition, "SERVER", "X:\\Date"));
    EXPECT_THAT([&] { ScrieReg(edition, "SERVER", "Y:\\Date"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("ca administrator")));
    EXPECT_EQ(CitesteReg(edition, "SERVER"), "X:\\Date");
}

} // namespace
} // namespace zumiro::os
