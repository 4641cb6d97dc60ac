// Fuzz target: the external competition document's readers (tag and fixed-column form) on any bytes.
#include "exchange/competitie/engine/documenten.h"
#include "exchange/engine/conventies.h"

#include <cstddef>
#include <cstdint>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace club::competitiedoc;
    const QString tekst = club::uitwisseling::UitBestand(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const auto gelezen = LeesExtern(tekst);
    if (const ExternDocument* d = std::get_if<ExternDocument>(&gelezen)) {
        (void)SchrijfExternTag(*d);
        (void)SchrijfExternVast(*d);
    }
    return 0;
}
