// The recalculation of the federation players: from the board results of the club's teams, each
// player's figures (all games, games for his own team, games for a higher team), his games per club team,
// the team he is fixed in after too many games for higher teams, and his rank. Values in, values out.
//
// Running it twice on its own output gives the same rows: which team a player is fixed in depends only
// on his federation team and his games, and his own-team figures are counted against the own team he
// has at the end of the run (the one the run stores), never against the one he had when a game was read.
#pragma once

#include "competition/woorden/competitiecodes.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace club::bond::motor {

inline constexpr int MaxClubTeams = 20;

// What a board result stored in WedstrijdType is.
enum class BordWedstrijdType : int {
    BordBondswedstrijd = 0, // a game (played, to be played or adjourned)
    BordReglWinst = 1,      // won by default
    BordReglVerlies = 2,    // lost by default
};

// One board of a club team's match as the recalculation reads it.
struct BordRij {
    int Team = 0;
    int Ronde = 0;
    int Bord = 0;
    int LidNummer = 0;
    std::optional<int> Score; // an Uitslagscore; empty on a board without result
    bool Wit = false;         // Kleur "W"
    bool Afgebroken = false;
    bool GeenUitslag = false;
    int WedstrijdType = int(BordWedstrijdType::BordBondswedstrijd);
};

// A counted game: a game with a result (an adjourned one counts, as a draw).
bool TeltMee(const BordRij& b);

// What the ranking ranks on.
enum class SorteerOp { Bordpunten, BordPercentage };
// Which games the ranking counts.
enum class PartijBasis { AllePartijen, EigenTeamPartijen };

struct Instellingen {
    int AantalTeams = 0;
    double PuntenWinst = 1;
    double PuntenRemise = 0.5;
    double PuntenVerlies = 0;
    int MaxAantalHogerTeam = 0;
    int MinAantalExtRang = 0;
    SorteerOp Sorteren1Op = SorteerOp::Bordpunten; // players with fewer than MinAantalExtRang games
    SorteerOp Sorteren2Op = SorteerOp::Bordpunten; // players with at least MinAantalExtRang games
    PartijBasis Basis = PartijBasis::AllePartijen;
    // The last round with board results of each club team (index = team, 1..AantalTeams).
    std::array<int, MaxClubTeams + 1> LaatsteBordRonde{};
};

// A federation player as the recalculation reads him.
struct BondsSpeler {
    int Lidnummer = 0;
    int TeamBond = 0; // registered at the federation
    int TeamClub = 0; // his own team
    bool InRanglijst = false;
    bool HeeftPersoon = false; // names known
    QString Naam;
    QString Voornaam;
};

// A player's score for his own team as a whole percentage: `halvePunten` half points in `partijen` games,
// halves rounded to even, exactly; none without games. The ranking lists and the player's figures show
// it through this one rounding.
std::optional<int> EigenTeamProcent(int halvePunten, int partijen);

// A player's figures, as stored per player (names as the table's fields).
struct Statistiek {
    int LaagsteTeam = 0;
    double TotaalExtern = 0;
    double TotaalEigenTeam = 0;
    int ScoreMetWitEigenTeam = 0;
    int ScoreMetZwartEigenTeam = 0;
    int AantalPartijenExtern = 0;
    int AantalMetWitExtern = 0;
    int AantalWinstMetWitExt = 0, AantalRemiseMetWitExt = 0, AantalVerliesMetWitExt = 0;
    int AantalWinstMetZwartExt = 0, AantalRemiseMetZwartExt = 0, AantalVerliesMetZwartExt = 0;
    int AantalVoorEigenTeam = 0;
    int AantalMetWitEigenTeam = 0;
    int AantalWinstMetWitEt = 0, AantalRemiseMetWitEt = 0, AantalVerliesMetWitEt = 0;
    int AantalWinstMetZwartEt = 0, AantalRemiseMetZwartEt = 0, AantalVerliesMetZwartEt = 0;
    int AantalVoorHogerTeam = 0;
    int AantalMetWitHogerTeam = 0;
    int AantalWinstMetWitHt = 0, AantalRemiseMetWitHt = 0, AantalVerliesMetWitHt = 0;
    int AantalWinstMetZwartHt = 0, AantalRemiseMetZwartHt = 0, AantalVerliesMetZwartHt = 0;
    int AantalAfgebrokenExtern = 0;

    friend bool operator==(const Statistiek&, const Statistiek&) = default;
};

struct SpelerUitkomst {
    int Lidnummer = 0;
    int TeamBond = 0; // put in range 1..AantalTeams
    int TeamClub = 0; // moved up to the team he is fixed in
    Statistiek stat;
    std::vector<int> PartijenPerTeam;  // index = team, 1..AantalTeams (index 0 unused)
    std::optional<int> RangNummer;     // empty: outside the ranking (keeps the rank it had)

    friend bool operator==(const SpelerUitkomst&, const SpelerUitkomst&) = default;
};

// The ranking key of one player, compared field by field.
struct RangSleutel {
    int Klasse = 0;                  // 0 no game on the basis, 1 fewer than MinAantalExtRang, 2 enough
    qint64 Criterium1 = 0;           // tenths (points or percentage), higher first
    qint64 Criterium2 = 0;
    int Zwart = 0;                   // games with black on the basis, more first
    int Ander = 0;                   // games on the other basis, more first
    QString Naam, Voornaam;          // then by name
    int Lidnummer = 0;               // then the lower number first
};
inline constexpr qint64 GeenPercentage = -1; // a percentage that cannot be computed ranks below every one

RangSleutel SleutelVan(const Instellingen& s, const SpelerUitkomst& u, const BondsSpeler& sp);
// Whether `a` ranks above `b`.
bool RanktHoger(const RangSleutel& a, const RangSleutel& b);

// The percentage of the ranking's basis (empty when it cannot be computed).
std::optional<double> Percentage(const Instellingen& s, const Statistiek& st);

// Every player of `spelers`, in the same order, recalculated from `borden` (every board of the season;
// boards of other members are skipped).
std::vector<SpelerUitkomst> Herbereken(const Instellingen& s, const std::vector<BondsSpeler>& spelers,
                                       const std::vector<BordRij>& borden);

} // namespace club::bond::motor
