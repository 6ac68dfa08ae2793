#include "core/documents/templates.h"
#include "platform/base/error.h"
#include "platform/os/file.h"
#include "tests/support/files.h"

#include <QScopeGuard>
#include <QTemporaryDir>

namespace zumiro {
namespace {

TEST(Templates, EveryFileIsCarriedAsItIs)
{
    for (const auto& [name, content] : test::filesOf(test::sourcePath("templates")))
        EXPECT_TRUE(templateBytes(name.toUpper()) == content) << qPrintable(name);
    EXPECT_FALSE(carriesTemplate("Absent.pdf"));
    EXPECT_THROW(templateBytes("Absent.pdf"), Error);
}

} // namespace
} // namespace zumiro
