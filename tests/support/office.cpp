/*
 * Builds a temporary program folder with a logged-in session for one test. The clock, document
 * opener and file hook it works with lie outside the object, so the destructor resets them, and
 * two offices alive at once would disturb each other.
 */
#include "tests/support/office.h"

#include "core/store/schema.h"
#include "platform/os/clock.h"
#include "platform/os/shell.h"

#include <QFileInfo>

namespace zumiro::test {

namespace {

/// Whoever asks for pictures of the windows gets the documents too.
void keepForViewing(const QString& path)
{
    const QString folder = qEnvironmentVariable("ZUMIRO_SCREENSHOTS");
    // A slash in a parameterised test's name would act as a folder separator.
    if (const auto* test = testing::UnitTest::GetInstance()->current_test_info(); test && !folder.isEmpty())
        QFile::copy(path, folder + '/' + QString(test->name()).replace('/', '-') + '-' +
                              QFileInfo(path).fileName());
}

} // namespace

Office::Office() : session(Folders::local(folder_.filePath("Zumiro")))
{
    qputenv("XDG_CONFIG_HOME", scratch("config").toLocal8Bit());
    setToday(QDate(2027, 2, 15));
    os::setDocumentOpener([this](const QString& path) {
        opened << path;
        keepForViewing(path);
        return true;
    });

    os::makeFolder(session.folders.CaleDate);
    os::makeFolder(session.folders.CaleTemp);
    CreeazaTabele(db);
    session.UtilizatorCurent = {.NUME = "ADMIN", .GRAD = Grad::Admin};
}

Office::~Office()
{
    // Faults set by atFileOperation() end here, before the members are destroyed and the next test
    // begins.
    os::setFileHook({});
    os::setDocumentOpener({});
    os::setClock({});
}

void Office::setToday(QDate date)
{
    os::setClock(QDateTime(date, QTime(10, 30)));
}

} // namespace zumiro::test
