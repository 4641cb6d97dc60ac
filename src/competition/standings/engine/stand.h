// The standings engine: the stored results of one internal competition turned into its standings
// rows, with no window and no database. Settings, participants, result rows, absence reasons and the
// earlier standings go in as values; the new standings rows, the points and ratings of every result
// row and the warnings come out. The driver (standings/standdb.h) loads and stores around it, so a failed
// recalculation never leaves half-written standings.
#pragma once

#include "app/values/competitiecodes.h"
#include "app/values/groepgegrij.h"

#include <QString>
#include <map>
#include <tuple>
#include <vector>

namespace club::standings {

// One participant of the competition as the standings engine takes him: the values of his LedenGrp
// row that count, with the person's names.
struct StandDeelnemer {
    int Lidnummer = 0;
    int Spelernummer = 0;
    club::TypeLid TypeLid = club::TypeLid::Clublid;
    bool Speelt = true;
    QString Subgroep;
    double BeginPunten = 0;
    int RondeVanStartPunten = 0;
    double BarrierePunten = 0;
    int StartRating = 0;
    int StartRondeOneven = 0;
    int StartWaarde = 0;
    int BeginPuntenBeunder = 0;
    int LidVolgnummer = 0;
    int RatingwaardeBarrierePunten = 0;
    double BeginPuntenKeizer = 0;
    bool HeeftNaam = false; // a Spelers row exists
    QString Naam;
    QString Voornaam;
};

// One stored result row (RndUitsl) of the competition.
struct Uitslag {
    int Lidnummer = 0;
    int Ronde = 0;
    int LidnummerTegenstander = 0;
    int Score = 0; // half points from the player's side: 2, 1, 0
    QString Kleur; // "W" or "Z"
    bool Afgebroken = false; // provisional result
    int WedstrijdType = 0;
    bool GeenUitslag = false;
    double Punten = 0;
    double VoorlopigePunten = 0;
    double BordPunten = 0;
    int Rating = 0;
    int RatingTegenstander = 0;

    friend bool operator==(const Uitslag&, const Uitslag&) = default;
};

// One standings row (Afgelint). Field names are the column names.
struct AfgelintRij {
    int Lidnummer = 0;
    int Groep = 0;
    int Jaar = 0;
    double TotaalPunten = 0;
    double WaardePunten = 0;
    double Stijging = 0;
    double WeerstandsPunten = 0;
    double SonnebornBergerPunten = 0;
    int Rating = 0;
    int RondeOneven = 0;
    int AantalIntPartijen = 0;
    double PuntenIntern = 0;
    int AantalMetWit = 0;
    int ScoreMetWit = 0;
    int ScoreMetZwart = 0;
    int AantalWinstMetWit = 0;
    int AantalRemiseMetWit = 0;
    int AantalVerliesMetWit = 0;
    int AantalWinstMetZwart = 0;
    int AantalRemiseMetZwart = 0;
    int AantalVerliesMetZwart = 0;
    double Percentage = 0;
    int AantalAfzeggingen = 0;
    int AantalVrijstellingen = 0;
    int AantalAfgebroken = 0;
    int AantalOneven = 0;
    int AantalExtPartijen = 0;
    double PuntenExtern = 0;
    int AantalNietGespeeld = 0;
    int Toernooiprestatie = 0;
    QString SubgroepsEerste = QStringLiteral("N");
    int RangNummerIntern = 0;
    int RatingRangNummer = 0;
    int StijgerRangNummer = 0;
    int TPRRangNummer = 0;
    QString AantalLaatsteKleur;
    int AantalExtMetWit = 0;
    int ScoreExtMetWit = 0;
    int ScoreExtMetZwart = 0;
    int AantalExtWinstMetWit = 0;
    int AantalExtRemiseMetWit = 0;
    int AantalExtVerliesMetWit = 0;
    int AantalExtWinstMetZwart = 0;
    int AantalExtRemiseMetZwart = 0;
    int AantalExtVerliesMetZwart = 0;
    int VorigRangNummer = 0;
    QString ScoreUitAantal;
    int AantalNietAfgezegd = 0;
    double Bordpunten = 0;
    int CompetitieRating = 0;
    double WSTotaalPunten = 0;
    int AantalAfwReden[10] = {};
    int RangNummerIndelen = 0;
    double VoorlopigeTotaalPunten = 0;
    double VoorlopigeWSTotaalPunten = 0;
    QString KleurHistorie;
    int AantalAfgezegdLaatsteCyclus = 0;
    int AantalAfgezegdLaatsteRonden = 0;
    int ToernooiprestatieIntern = 0;
    int ToernooiprestatieExtern = 0;
    int HoogsteBondsteam = 0;
    double OnderlingResultaat = 0;
    double VorigeWaardePunten = 0;

    friend bool operator==(const AfgelintRij&, const AfgelintRij&) = default;
};

// The season's rating settings (TJaargeg).
struct RatingInstellingen {
    int RatingFactor = 0;
    int SoortRatingFactorIntern = 0;
    int RatingBepaling = 0;
    bool RatingExtern = false;
    int RatingFactorExtern = 0;
    int SoortRatingFactorExtern = 0;
    int RatingWinstBijExtern = 0;
    int RatingWinstBijOneven = 0;
    bool RatingTotaal = false;
};

struct StandInvoer {
    TGroepgegRij groep;
    int Groep = 0;
    int Jaar = 0;
    int HuidigeRonde = 0;
    RatingInstellingen rating;
    bool Dammen = false;            // the draughts edition (scores as whole half points)
    bool VorigSeizoenBestaat = false; // the competition existed in the previous season
    bool TeamSpelersSorteren = false;
    std::vector<StandDeelnemer> deelnemers; // loading order: by member number
    std::vector<Uitslag> uitslagen;         // rows with Ronde <= HuidigeRonde + 1, any order
    std::map<int, double> redenen;          // own reasons and team/board values: RedenNr -> Punten
    std::vector<AfgelintRij> vorigeRijen; // the competition's standings rows before this recalculation
    // Other competitions' rating changes of each member (CompetitieRating - StartRating), for a
    // season whose ratings are shared.
    std::map<int, std::vector<int>> andereRatingVerschillen;
};

enum class Waarschuwing { GeenSpelers };

struct UitslagUpdate {
    int index = 0; // into StandInvoer::uitslagen
    double Punten = 0;
    double VoorlopigePunten = 0;
    double BordPunten = 0;
    int Rating = 0;
};

struct StandUitvoer {
    std::vector<AfgelintRij> rijen;       // one per participant, in loading order
    std::vector<UitslagUpdate> uitslagen; // the rows whose points or rating were recomputed
    int HuidigeRonde = 0;                 // limited to the last entered round
};

// The whole recalculation of one competition.
StandUitvoer BerekenStand(const StandInvoer& invoer);

// The standings of a competition after an earlier round, worked out in memory for the lists that look
// back at that round or at an earlier cycle: the rows a recalculation of that round would store, and
// the competition's result rows it read with the points and ratings it gives them. Nothing of it is
// stored: the standings table keeps those of the last entered round.
class RondeStand {
public:
    RondeStand() = default;
    // The recalculation `uit` of `invoer` (its HuidigeRonde the round asked for).
    RondeStand(const StandInvoer& invoer, const StandUitvoer& uit);

    int Groep() const { return groep_; }
    int Jaar() const { return jaar_; }
    // The round asked for; the standings describe it, limited to the last entered round.
    int Ronde() const { return ronde_; }
    bool TeamSpelers() const { return teamSpelers_; }

    // Whether the recalculation covers member `lid`: in a team competition its teams, or (TeamSpelers)
    // its teams' players; in another every member. What it does not cover stands as stored.
    bool Dekt(int lid) const;
    // The standings row of member `lid`; nullptr when he has none (a covered member then has no row).
    const AfgelintRij* Rij(int lid) const;
    const std::map<int, AfgelintRij>& Rijen() const { return rijen_; }
    // Result row `u` (found by member, round and kind of game) with the points and rating the
    // recalculation gives it; a row it did not read stays as it is.
    void Werk(Uitslag& u) const;

private:
    int groep_ = 0, jaar_ = 0, ronde_ = 0;
    bool teamCompetitie_ = false, teamSpelers_ = false;
    std::map<int, AfgelintRij> rijen_;
    std::map<std::tuple<int, int, int>, Uitslag> uitslagen_; // by member, round, kind of game
};

// Only the competition ratings, for refreshing the other competitions of a season whose ratings
// are shared: the rows' slot ratings and each participant's CompetitieRating.
struct RatingUitvoer {
    std::vector<UitslagUpdate> uitslagen;
    std::map<int, std::pair<int, int>> ratings; // by member number: CompetitieRating and Rating
};
RatingUitvoer BerekenRatings(const StandInvoer& invoer);

// Expected score of a player rated d points above the opponent (a rational approximation of the
// normal curve, with a straight tail that reaches 1 at 700).
double BerekenVerwachtescore(int verschil);
// The K factor by rating: 30 below 2000, sliding to 10 from 2400.
int KFactorOpRating(int rating);

} // namespace club::standings
