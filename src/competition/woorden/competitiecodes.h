// The competition's words: the codes that the settings, pairing and result rows store, by name;
// the absence-reason numbers and how they are stored; and the ranges of member numbers. Every
// subsystem says these things in these words, and only here are they numbers. The stored numbers
// never change. Plain values only (no Qt, no records), so that the engines share them; the
// predicates on a competition's settings row are in app/records/competitiecodes.h.
//
// A stored code compares equal to its name (`c.PuntenSysteem == PuntenSysteem::Keizer`); a switch
// turns the stored number into the name first (`switch (PuntenSysteem(c.PuntenSysteem))`), and a
// write stores `int(name)`.
#pragma once

namespace club {

// ---- Codes of a competition's settings (table Groepgeg) ----------------------------------------

// The scoring system (PuntenSysteem).
enum class PuntenSysteem : int {
    Zwitsers = 0,
    Keizer = 1,
    Alkmaar = 2,
    Beunder = 3, // draughts only
};

// The kind of competition (Soortcompetitie): a club competition takes club members only, an open
// tournament also tournament players.
enum class SoortCompetitie : int { Clubcompetitie = 0, OpenToernooi = 1 };

// The pairing method (IndelenOp, and the method chosen in the pairing dialog). Method 7 means one
// thing under the Swiss system and another under Keizer; each has its name.
enum class IndelingsMethode : int {
    Ranglijst = 0,             // "1-2, 3-4, 5-6,..." down the standings
    HelftPlus1 = 1,            // "1-(½n+1), 2-(½n+2),..."
    BovenTegenOnder = 2,       // "1-n, 2-(n-1), 3-(n-2),..."
    Random = 3,
    Ratinglijst = 4,           // "1-2, 3-4, ..." down the rating list
    RatinglijstHelftPlus1 = 5, // "1-(½n+1), ..." down the rating list
    Toernooiprestatie = 6,     // down the performance ratings
    Meerkamp = 7,              // Swiss: the round-robin schedule (SchemaNr)
    Startwaarde = 7,           // Keizer: by start value
};

// Whether a stored number is one of the scoring systems.
constexpr bool IsBekendPuntenSysteem(int code) { return code >= int(PuntenSysteem::Zwitsers) && code <= int(PuntenSysteem::Beunder); }

// The colour of the higher-ranked player of a pair whose colours are level (KleurHoogsteSpeler):
// always white, always black, or turning after every pair down the pairing from white or from black.
enum class KleurHoogste : int {
    Wit = 0,
    Zwart = 1,
    WitZwartWisselend = 2, // W, Z, W, ...
    ZwartWitWisselend = 3, // Z, W, Z, ...
};
// Whether the first pair's higher player has black.
constexpr bool HoogsteBegintMetZwart(int code)
{
    return code == int(KleurHoogste::Zwart) || code == int(KleurHoogste::ZwartWitWisselend);
}
// Whether the higher player's colour turns after every pair.
constexpr bool KleurHoogsteWisselt(int code)
{
    return code == int(KleurHoogste::WitZwartWisselend) || code == int(KleurHoogste::ZwartWitWisselend);
}

// The first sort criterion of a Swiss competition's standings (SorterenOp, and SorterenMinOp for the
// players below the minimum number of games).
enum class EersteSortering : int {
    Punten = 0,
    Percentage = 1,
    BordpuntenOfSubgroep = 2, // board points with several boards per game, else the sub-group, then points
    SubgroepEnPercentage = 3, // the sub-group, then the percentage
};
// Whether the first criterion ranks on the sub-group first (without boards, or then the percentage).
constexpr bool SubgroepEerst(int code)
{
    return code == int(EersteSortering::BordpuntenOfSubgroep) || code == int(EersteSortering::SubgroepEnPercentage);
}

// A further sort criterion of the standings (Sorteren2Op to Sorteren4Op, SorterenMin2Op to
// SorterenMin4Op); the pairing orders a sub-group's score groups by the same criteria.
enum class Sorteercriterium : int {
    Weerstandspunten = 0,
    SonnebornBerger = 1,
    Rating = 2,
    Stijging = 3,
    PercentageOfPunten = 4, // the percentage after points, the points after the percentage
    Rangnummer = 5,         // the rank after the previous round
    AantalPartijen = 6,     // fewer games played first
    Volgnummer = 7,         // the participant's sequence number
    StartRating = 8,
    BordpuntenSubgroepOfOnderling = 9, // board points, else the sub-group, else the mutual result
};
// Whether a criterion is one value of the player's own standings or participant row (0 to 8); the
// last one depends on the competition and the tie.
constexpr bool IsEigenWaardeCriterium(int code)
{
    return code >= int(Sorteercriterium::Weerstandspunten) && code <= int(Sorteercriterium::StartRating);
}

// ---- The kind of a pairing line and of a result row --------------------------------------------

// The game kind (WedstrijdType of Indeling and RndUitsl; the same coding holds StandaardAfwReden of
// LedenGrp and Reden of AfwRonden). An own absence reason is stored as a code of its own, see
// EigenRedenCode; a team/board reason never is (see TegenstanderVanReden).
enum class WedstrijdType : int {
    Partij = 0,               // a game of the competition
    Extern = 1,               // a federation game
    Afgezegd = 2,             // apologies
    Oneven = 3,               // the bye
    Vrijgesteld = 4,          // exempted from the round
    ReglementairGewonnen = 5, // won by default (result rows only)
    ReglementairVerloren = 6, // lost by default, the player forgot to cancel (result rows only)
    OverigeReden = 7,         // other reasons (result rows only): earns nothing and counts nowhere
};

// The score of a result (Score of RndUitsl, BrdUitsl and TmUitsl): half points from the row's own side,
// a game's or a match's. Both editions store the same scores; the draughts edition shows a game's
// points doubled ("2-0", "1-1").
enum class Uitslagscore : int { Verlies = 0, Remise = 1, Winst = 2 };
// Whether a stored number is one of the scores.
constexpr bool IsUitslagscore(int score) { return score >= int(Uitslagscore::Verlies) && score <= int(Uitslagscore::Winst); }

// StandaardAfwReden and AfwRonden.Reden: 0 or less is no reason.
constexpr int GeenAfwReden = 0;

// ---- Absence reasons (AfwReden.RedenNr) -----------------------------------------------------------

// A competition's own reasons are numbered 1..LaatsteEigenReden and stored in a line or result row
// as the game kind EigenRedenCode(RedenNr).
constexpr int EigenRedenBasis = 10;
constexpr int LaatsteEigenReden = 9999;
constexpr int EigenRedenCode(int redenNr) { return EigenRedenBasis + redenNr; }
// Whether a game kind is an own reason (codes 11 and up), and which.
constexpr bool IsEigenRedenCode(int code) { return code > EigenRedenBasis; }
constexpr int RedenNrVanCode(int code) { return code - EigenRedenBasis; }
// Whether a stored game kind is one a result row can hold: one of the kinds above, or an own reason's
// code (the competition must hold that reason).
constexpr bool IsUitslagSoort(int code)
{
    return (code >= int(WedstrijdType::Partij) && code <= int(WedstrijdType::OverigeReden))
        || (IsEigenRedenCode(code) && RedenNrVanCode(code) <= LaatsteEigenReden);
}

// The values per club team and board of federation games in a Keizer competition are reasons
// numbered TeamBordRedenNr(team, board) = 10000 + 10 × (team − 1) + board, team and board 1 to 10.
// An external game valued so holds minus that number as its opponent.
constexpr int TeamBordRedenBasis = 10000;
constexpr int MaxTeamBordTeams = 10;
constexpr int MaxTeamBordBorden = 10;
constexpr int TeamBordRedenNr(int team, int bord) { return TeamBordRedenBasis + MaxTeamBordBorden * (team - 1) + bord; }
// Whether a reason number is a team/board reason (10001 and up), or one of the own reasons.
constexpr bool IsTeamBordReden(int redenNr) { return redenNr > TeamBordRedenBasis; }
constexpr bool IsEigenRedenNr(int redenNr) { return redenNr < TeamBordRedenBasis; }
// The opponent number that refers to a team/board reason, and back.
constexpr int TegenstanderVanReden(int redenNr) { return -redenNr; }
constexpr int RedenNrVanTegenstander(int tegenstander) { return -tegenstander; }
// Whether an opponent number refers to a team/board reason (-10001 and below).
constexpr bool IsTeamBordTegenstander(int tegenstander) { return IsTeamBordReden(RedenNrVanTegenstander(tegenstander)); }
// The team/board reasons as the old program numbered them, from 1001 up (an old database's conversion moves
// them up to this numbering; the fixed-column form of the internal document keeps the old one, which fits its
// five positions), and back.
constexpr int OudeTeamBordRedenBasis = 1000;
constexpr int OudeTeamBordRedenNr(int redenNr) { return redenNr - (TeamBordRedenBasis - OudeTeamBordRedenBasis); }
constexpr int TeamBordRedenNrVanOud(int oudNr) { return oudNr + (TeamBordRedenBasis - OudeTeamBordRedenBasis); }
// Whether an opponent number refers to a team/board reason in the old numbering (-1001 to -9999).
constexpr bool IsOudeTeamBordTegenstander(int tegenstander)
{
    return RedenNrVanTegenstander(tegenstander) > OudeTeamBordRedenBasis && RedenNrVanTegenstander(tegenstander) < TeamBordRedenBasis;
}

// ---- Member numbers (Leden.LidNummer) ------------------------------------------------------------

// Club members are numbered 1..10000 (provisional ones below 0), tournament players 10001..20000,
// the teams of the internal team competitions from 20001.
constexpr int HoogsteClubLidnummer = 10000;
constexpr int EersteToernooiNummer = 10001;
constexpr int LaatsteToernooiNummer = 20000;
constexpr int EersteTeamNummer = 20001;
constexpr bool IsTeamNummer(int lid) { return lid >= EersteTeamNummer; }

// A number that stands for a member (club members, tournament players, teams, and provisional
// members below 0), as opposed to 0 (nobody) and the opponent number of a team/board reason.
constexpr bool IsLidnummer(int n) { return n != 0 && n > -TeamBordRedenBasis; }

// ---- A stored code and its name -------------------------------------------------------------------

constexpr bool operator==(int code, PuntenSysteem s) { return code == static_cast<int>(s); }
constexpr bool operator==(int code, SoortCompetitie s) { return code == static_cast<int>(s); }
constexpr bool operator==(int code, IndelingsMethode m) { return code == static_cast<int>(m); }
constexpr bool operator==(int code, KleurHoogste k) { return code == static_cast<int>(k); }
constexpr bool operator==(int code, EersteSortering s) { return code == static_cast<int>(s); }
constexpr bool operator==(int code, Sorteercriterium s) { return code == static_cast<int>(s); }
constexpr bool operator==(int code, WedstrijdType t) { return code == static_cast<int>(t); }
constexpr bool operator==(int score, Uitslagscore s) { return score == static_cast<int>(s); }

} // namespace club
