// Fuzz target: the external competition document's readers (tag and fixed-column form) on any bytes, and the
// checks of a document they give against itself (and a season of members 1 to 10). The bytes are then imported
// into a season (importseizoen.h): refused with every row as it was, or stored keeping every rule.
#include "importseizoen.h"

#include "exchange/competitie/competitiedocumenten.h"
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
        (void)ControleerExtern(*d, ExternHier{.lid = [](int lid) { return lid >= 1 && lid <= 10; }, .clubteamRijen = {1, 3}, .pouleRijen = {1, 3}});
    }
    // The import of the bytes as a file, with the member document at its head, into a season.
    club::fuzz::ImportSeizoen& s = club::fuzz::ImportSeizoen::Gedeeld();
    const QString pad = s.AlsBestand(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    s.Probeer("the external import", [&] {
        club::CompetitieDocumentOmgeving o = s.Competitie();
        return club::ImporteerExtern(o, pad).geslaagd;
    });
    return 0;
}
