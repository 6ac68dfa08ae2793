#include "platform/base/error.h"
#include "platform/os/file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zumiro::os {
namespace {

using testing::EndsWith;
using testing::ThrowsMessage;

/// The clerk reads why a file failed in Romanian, whatever the system said.
TEST(SystemFile, SaysInRomanianWhyItFailed)
{
    const QTemporaryDir folder;
    QFile::link(folder.filePath("bucla"), folder.filePath("bucla"));
    const struct {
        QString name;
        const char* reason;
    } cases[] = {
        {QString(300, 'a') + ".dbf", "deschis: numele este prea lung!"},
        // One that has no text of ours.
        {"bucla", "deschis: eroarea de sistem 40!"},
    };
    for (const auto& [name, reason] : cases) {
        EXPECT_THAT([&] { File(folder.filePath(name), File::Mode::Create); },
                    ThrowsMessage<Error>(EndsWith(reason)))
            << name.toStdString();
    }
}

} // namespace
} // namespace zumiro::os
