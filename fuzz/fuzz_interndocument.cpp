// Fuzz target: the internal competition document's readers (tag and fixed-column form) on any bytes.
// Whatever they are given, they give a document or a refusal with its line; a document they give is
// written again without failing, and checked against itself (and a season of members 1 to 10) without
// failing. The bytes are then imported into a season (importseizoen.h): refused with every row as it was, or
// stored keeping every rule.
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
    const auto gelezen = LeesIntern(tekst);
    if (const InternDocument* d = std::get_if<InternDocument>(&gelezen)) {
        (void)SchrijfInternTag(*d);
        (void)SchrijfInternVast(*d);
        (void)ControleerIntern(*d, InternHier{.lid = [](int lid) { return lid >= 1 && lid <= 10; }});
    }
    // The import of the bytes as a file, with the member document at its head, into a season.
    club::fuzz::ImportSeizoen& s = club::fuzz::ImportSeizoen::Gedeeld();
    const QString pad = s.AlsBestand(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    s.Probeer("the internal import", [&] {
        club::CompetitieDocumentOmgeving o = s.Competitie();
        return club::ImporteerIntern(o, pad).geslaagd;
    });
    return 0;
}
