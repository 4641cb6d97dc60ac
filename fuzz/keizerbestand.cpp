// Fuzz target: the pairing program's document reader on any bytes. Whatever it is given, it gives the
// document's values or a refusal with its line, and stops at the end of the file.
#include "exchange/bond/engine/keizerbestand.h"
#include "exchange/engine/conventies.h"
#include "exchange/engine/leesfout.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace club::bondsbestand;
    const QString tekst = club::uitwisseling::UitBestand(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    try {
        const GelezenKeizer g = LeesKeizerbestand(tekst);
        for (const auto& ronde : g.ronden)
            for (const KeizerUitslag& u : ronde)
                if (u.wit < 1 || u.wit > int(g.spelers.size()))
                    __builtin_trap(); // a result the reader let through must name a player it read
    } catch (const club::uitwisseling::LeesFout&) {
    }
    return 0;
}
