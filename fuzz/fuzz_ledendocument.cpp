// Any bytes through the member document's reader, both forms, and through the cut of a member document
// at the head of a competition document. It either gives a document or throws
// its reading error; a document it gives is written again and must read back the same. The bytes are then
// imported into a season (importseizoen.h): refused with every row as it was, or stored keeping every rule.
#include "importseizoen.h"

#include "exchange/engine/conventies.h"
#include "exchange/engine/leesfout.h"
#include "exchange/members/engine/ledendocument.h"

#include <cstddef>
#include <cstdio>
#include <cstdint>

using namespace club::uitwisseling;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const bool vanuitImpLeden : {true, false}) {
        leden::LedenDocument d;
        try {
            d = leden::Lees(bytes, leden::LeesOpties{vanuitImpLeden});
        } catch (const LeesFout& f) {
            if (f.regel < 0)
                __builtin_trap();
            continue;
        }
        // What was read, written in the tag form, reads back to the same tag document.
        const QByteArray tag = NaarBestand(leden::TagRegels(d));
        leden::LedenDocument terug;
        try {
            terug = leden::Lees(tag, leden::LeesOpties{vanuitImpLeden});
        } catch (const LeesFout& f) {
            fprintf(stderr, "%d %d %s %s\n%s\n", int(f.reden), f.regel, qPrintable(f.veld), qPrintable(f.waarde), tag.constData());
            __builtin_trap();
        }
        const QByteArray opnieuw = NaarBestand(leden::TagRegels(terug));
        if (opnieuw != tag) {
            fprintf(stderr, "%s\n----\n%s\n", tag.constData(), opnieuw.constData());
            __builtin_trap();
        }
    }
    // The member document at the head of a competition document: a part of the bytes, read as one.
    for (const Soort soort : {Soort::Intern, Soort::Extern}) {
        const std::optional<QByteArray> kop = leden::LedenKop(bytes, soort);
        if (!kop)
            continue;
        if (kop->size() > bytes.size() || !bytes.startsWith(*kop))
            __builtin_trap();
        try {
            (void)leden::Lees(*kop, leden::LeesOpties{false});
        } catch (const LeesFout&) {
        }
    }
    // The member import, as the menu and the command line run it.
    club::fuzz::ImportSeizoen& s = club::fuzz::ImportSeizoen::Gedeeld();
    s.Probeer("the member import", [&] { return ImporteerLeden(s.Leden(), bytes, club::fuzz::FuzzJaar).Geslaagd(); });
    return 0;
}
