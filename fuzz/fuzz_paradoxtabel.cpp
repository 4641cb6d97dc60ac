// Any bytes through the reader of an old Paradox table. It either gives a table or throws its
// reading error; a table it gives has a value for every column in every row. Nothing the library takes
// is left behind, also after a failed open: the leak checker reports it.
#include "database/paradox/paradoxtabel.h"

#include <cstddef>
#include <cstdint>

using namespace club::paradox;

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
