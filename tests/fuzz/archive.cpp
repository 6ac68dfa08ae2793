/*
 * Has DesfaArhiva unpack arbitrary bytes; an Error is an accepted outcome, a file operation
 * outside the scratch paths aborts.
 */
#include "core/store/backup/archive.h"

#include "tests/fuzz/scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zumiro::test::unpackInScratch(data, size, [](const QString& file, const QString& folder) {
        zumiro::Progress silent;
        zumiro::DesfaArhiva(file, folder, silent);
    });
    return 0;
}
