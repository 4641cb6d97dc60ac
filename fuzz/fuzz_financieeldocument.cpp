// Any bytes through the financial document's readers, both forms. Each either gives a document or throws
// its reading error; a document it gives is checked (refused at a line, or passed), written in the tag form,
// read back and written again to the same lines, and written in the fixed-column form or refused as too wide.
// The bytes are then imported into a season (importseizoen.h): refused with every row as it was, or stored
// keeping every rule.
#include "importseizoen.h"

#include "exchange/engine/conventies.h"
#include "exchange/financieel/financieeluitwisseling.h"
#include "exchange/engine/leesfout.h"
#include "exchange/financieel/engine/financieeldocument.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

using namespace club::uitwisseling;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString tekst = UitBestand(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (const bool tagVorm : {true, false}) {
        financieel::Document d;
        QStringList secties;
        try {
            d = tagVorm ? financieel::LeesTag(tekst, &secties) : financieel::LeesVast(tekst, &secties);
        } catch (const LeesFout& f) {
            if (f.regel < 0)
                __builtin_trap();
            continue;
        }
        // The checks of what the document says of itself and of the season (here: of nothing) refuse at
        // a line of the file, or pass.
        for (const bool verwijzingen : {false, true}) {
            try {
                verwijzingen ? financieel::ControleerVerwijzingen(d, {}) : financieel::ControleerSamenhang(d);
            } catch (const LeesFout& f) {
                if (f.regel < 1)
                    __builtin_trap();
            }
        }
        const QByteArray tag = NaarBestand(financieel::SchrijfTag(d));
        financieel::Document terug;
        try {
            terug = financieel::LeesTag(UitBestand(tag));
        } catch (const LeesFout& f) {
            fprintf(stderr, "%d %d %s %s\n%s\n", int(f.reden), f.regel, qPrintable(f.veld), qPrintable(f.waarde), tag.constData());
            __builtin_trap();
        }
        const QByteArray opnieuw = NaarBestand(financieel::SchrijfTag(terug));
        if (opnieuw != tag) {
            fprintf(stderr, "%s\n----\n%s\n", tag.constData(), opnieuw.constData());
            __builtin_trap();
        }
        try {
            (void)financieel::SchrijfVast(d);
        } catch (const financieel::TeBreed&) {
        }
    }
    // The import, with the member document at the file's head, into a season.
    club::fuzz::ImportSeizoen& s = club::fuzz::ImportSeizoen::Gedeeld();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    s.Probeer("the financial import", [&] {
        club::FinancieleUitwisselingOmgeving o = s.Financieel();
        const std::optional<club::GelezenFinancieelBestand> b = club::LeesFinancieelBestand(o.kern, bytes);
        return b && club::PasFinancieelToe(o, *b);
    });
    return 0;
}
