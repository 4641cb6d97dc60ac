// Fuzz target: the federation's member file, filter and rating list readers on any bytes. Whatever they
// are given, they give values or a refusal with its line; the first byte chooses the file's name.
#include "exchange/bond/engine/bondsbestanden.h"
#include "exchange/engine/conventies.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace club::bondsbestand;
    if (size == 0)
        return 0;
    static const char* namen[] = {"LID123.CSV", "Ledenlijst.csv", "ClubLEDENLIJST.CSV", "20240101KNSB.csv"};
    const QString naam = QString::fromLatin1(namen[data[0] % 4]);
    const QString tekst = club::uitwisseling::UitBestand(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    const LedenUitkomst l = LeesLedenbestand(naam, tekst);
    if (l.bestand)
        for (const BondsLid& lid : l.bestand->leden)
            (void)SplitsVolledigeNaam(lid.Naam);
    (void)LeesRatingbestand(naam, tekst);
    (void)FilterNummers(tekst);
    return 0;
}
