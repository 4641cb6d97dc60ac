// Any bytes through the reader of an old Paradox table. It either gives a table or throws its
// reading error; a table it gives has a value for every column in every row.
#include "database/paradox/paradoxtabel.h"

#include <cstddef>
#include <cstdint>

using namespace club::paradox;

// The leak checker's suppressions, built into the target: what pxlib allocates and keeps (a document
// that a failed open leaves behind, since closing it would free its header twice) is not reported;
// leaks of our own code still stop the fuzzer. LSAN_OPTIONS=suppressions=... adds to this list.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libpx.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const Tabel t = LeesTabel(bytes);
        for (const QVariantList& rij : t.rijen)
            if (rij.size() != t.kolommen.size())
                __builtin_trap();
    } catch (const ParadoxFout&) {
    }
    return 0;
}
