/*
 * Has ParseazaRaspuns read arbitrary bytes under the guard of unpackInScratch.
 */
#include "core/store/backup/command_file.h"
#include "tests/fuzz/scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zumiro::test::unpackInScratch(data, size, zumiro::ParseazaRaspuns);
    return 0;
}
