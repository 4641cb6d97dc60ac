// Fuzz target: the external competition document's readers (tag and fixed-column form) on any bytes, and the
// checks of a document they give against itself (and a season of members 1 to 10).
#include "exchange/competitie/engine/controle.h"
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
        (void)ControleerExtern(*d, ExternHier{.lid = [](int lid) { return lid >= 1 && lid <= 10; }, .hoogsteTeam = 20, .hoogstePoule = 20});
    }
    return 0;
}
