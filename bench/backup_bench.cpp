/*
 * Times the backup and the restore of a town, next to plain compression of the same data folder as
 * a yardstick. A backup that takes much longer than Deflate spends the rest on its own work.
 */
#include "bench/support.h"
#include "core/store/backup/archive.h"
#include "core/store/backup/data_backup.h"
#include "platform/os/file.h"

#include <zlib.h>

namespace zumiro::bench {
namespace {

/// What a backup cannot do without: reading the files and compressing them at the default level.
void Deflate(benchmark::State& state)
{
    Town town(state);
    for (auto _ : state) {
        // Starts from zero at each pass, so the counter gives the size of one town.
        double compressed = 0;
        for (const QString& name : ListeazaFisiere(town.db.folder())) {
            const QByteArray content = os::readFile(town.db.folder() + '/' + name);
            // Goes in as the room in the buffer, the most that compression can need, and comes out
            // of compress as the length really written.
            uLongf size = compressBound(uLong(content.size()));
            // Left uninitialised, since filling it with zeros would be timed too.
            const auto output = std::make_unique_for_overwrite<Bytef[]>(size);
            compress(output.get(), &size, reinterpret_cast<const Bytef*>(content.constData()),
                     uLong(content.size()));
            compressed += double(size);
        }
        state.counters["bytes"] = compressed;
    }
}
TOWN_BENCHMARK(Deflate);

void Backup(benchmark::State& state)
{
    Town town(state);
    Progress silent;
    for (auto _ : state)
        CreeazaArhiva(town.session, town.scratch("town.zmr"), silent);
    // Read after the loop, from the archive of the last pass, as they share one name.
    state.counters["bytes"] = double(QFile(town.scratch("town.zmr")).size());
}
TOWN_BENCHMARK(Backup);

void Restore(benchmark::State& state)
{
    Town town(state);
    Progress silent;
    // Made once and not timed; each pass restores from this same archive.
    CreeazaArhiva(town.session, town.scratch("town.zmr"), silent);
    for (auto _ : state)
        restoreDataFolder(town.session, town.scratch("town.zmr"), silent);
}
TOWN_BENCHMARK(Restore);

} // namespace
} // namespace zumiro::bench
