#include "bench/support.h"

#include "bench/town/town.h"
#include "core/rules/edition.h"
#include "core/store/settings_store.h"
#include "platform/os/clock.h"
#include "platform/os/file.h"
#include "platform/os/shell.h"

#include <QApplication>
#include <QDir>

#include <map>

namespace zumiro::bench {
namespace {

/// Each town is made once in a run, or once in all runs that name the same ZUMIRO_BENCH_TOWNS folder,
/// as scripts/bench-table does when it runs each benchmark in a process of its own.
Folders masterTown(int taxpayers)
{
    if (const QString shared = qEnvironmentVariable("ZUMIRO_BENCH_TOWNS"); !shared.isEmpty()) {
        const Folders folders = Folders::local(shared + '/' + QString::number(taxpayers));
        // Written last, so that a run broken off while making the town leaves none that looks whole.
        const QString made = folders.CaleProgram + "/made";
        if (!os::exists(made)) {
            QDir(folders.CaleProgram).removeRecursively();
            sample::makeTown(folders, taxpayers);
            os::writeFile(made, {});
        }
        return folders;
    }
    static std::map<int, QTemporaryDir> towns;
    const auto [town, isNew] = towns.try_emplace(taxpayers);
    const Folders folders = Folders::local(town->second.path());
    if (isNew)
        sample::makeTown(folders, taxpayers);
    return folders;
}

} // namespace

void forBothTowns(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(5'000)->Arg(50'000)->Unit(benchmark::kMillisecond);
}

Town::Town(const benchmark::State& state)
    : taxpayers(int(state.range(0))), session(Folders::local(folder_.filePath("Zumiro")))
{
    os::setClock(QDateTime(QDate(AnFiscal, 11, 15), QTime(10, 30)));
    os::makeFolder(session.folders.CaleDate);
    os::makeFolder(session.folders.CaleTemp);
    for (const QFileInfo& file : QDir(masterTown(taxpayers).CaleDate).entryInfoList(QDir::Files)) {
        // Synced now, or the first timed commit would pay for writing out the whole copy.
        const QString copy = session.folders.CaleDate + '/' + file.fileName();
        QFile::copy(file.filePath(), copy);
        os::File(copy, os::File::Mode::Write).sync();
    }
    session.UtilizatorCurent = {.NUME = "ADMIN", .GRAD = Grad::Admin};
    IncarcaSetari(session);
}

} // namespace zumiro::bench

int main(int argc, char** argv)
{
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    zumiro::os::setDocumentOpener([](const QString&) { return true; });

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
