// Rounds and cycles of an internal competition.
#include "ronden.h"

#include <algorithm>

namespace club {

int CyclusLengte(const TGroepgegRij& groep)
{
    // Half to even: 9 rounds in 2 cycles give cycles of 4, 11 rounds cycles of 6.
    return CyclusLengte(groep.MaxAantalRonden, groep.AantalCycli);
}

int Cyclus(const TGroepgegRij& groep, int ronde)
{
    return Cyclus(groep.MaxAantalRonden, groep.AantalCycli, ronde);
}

int EersteRondeVanCyclus(const TGroepgegRij& groep, int cyclus)
{
    return EersteRondeVanCyclus(groep.MaxAantalRonden, groep.AantalCycli, cyclus);
}

int LaatsteRondeVanCyclus(const TGroepgegRij& groep, int cyclus)
{
    return LaatsteRondeVanCyclus(groep.MaxAantalRonden, groep.AantalCycli, cyclus);
}

void BepaalStartenEindronde(const TGroepgegRij& groep, Selectie& selectie)
{
    selectie.HuidigeRonde = groep.LaatstIngevoerdeRonde;
    selectie.HuidigeCyclus = 1;
    selectie.StartRonde = 1;
    selectie.EindRonde = groep.LaatstIngevoerdeRonde;
    if (groep.AantalCycli < 2)
        return;
    selectie.HuidigeCyclus = Cyclus(groep, selectie.HuidigeRonde);
    if (groep.CompetitiePerCyclus) {
        selectie.StartRonde = EersteRondeVanCyclus(groep, selectie.HuidigeCyclus);
        selectie.EindRonde = std::min(LaatsteRondeVanCyclus(groep, selectie.HuidigeCyclus), groep.LaatstIngevoerdeRonde);
    }
}

bool CyclusBegonnen(const TGroepgegRij& groep, int cyclus)
{
    return cyclus >= 1 && cyclus <= std::max(1, groep.AantalCycli)
        && (EersteRondeVanCyclus(groep, cyclus) <= groep.LaatstIngevoerdeRonde || cyclus == 1);
}

int ZetCyclus(const TGroepgegRij& groep, Selectie& selectie, int cyclus)
{
    selectie.HuidigeCyclus = cyclus;
    selectie.StartRonde = EersteRondeVanCyclus(groep, cyclus);
    selectie.EindRonde = std::min(LaatsteRondeVanCyclus(groep, cyclus), groep.LaatstIngevoerdeRonde);
    return cyclus == groep.AantalCycli ? groep.LaatstIngevoerdeRonde : selectie.EindRonde;
}

int BepaalRatingWaarde(const TGroepgegRij& groep, int rating)
{
    // Trunc of a division: toward zero, as integer division in C++ does.
    const int waarde = (rating / 100 - 18 - groep.RatingWaardeMaxRating) * groep.WaardeVerschil + groep.HoogsteWaardeAlkmaar;
    const int laagste = groep.HoogsteWaardeAlkmaar - 7 * groep.WaardeVerschil;
    const int hoogste = groep.HoogsteWaardeAlkmaar;
    // A negative WaardeVerschil turns the range round; clamp within whichever bounds it has.
    return std::clamp(waarde, std::min(laagste, hoogste), std::max(laagste, hoogste));
}

} // namespace club
