// The settings of one competition of a season as plain values (a row of table Groepgeg): what the
// rules, the engines and the records share. The record that reads and writes them is TCompetitiegeg
// (app/records/competitiegeg.h).
#pragma once

#include <QString>

namespace club {

// The settings of one competition. Each field is stored in the column of its name. Codes are
// small enumerations held in 16-bit columns; the sort criteria are codes from which the
// standings calculation derives the kind of standings list.
struct TGroepgegRij {
    QString CompetitieNaam;                          // name of the competition, at most 60 characters
    bool VerantwoordelijkVoorGroep = false;          // the club administers this competition in this installation
    int AantalSubgroepen = 0;                        // number of sub-groups; below 1 the sub-group functions are hidden
    int LaatstIngevoerdeRonde = 0;                   // last round whose results have been entered
    int LaatstIngedeeldeRonde = 0;                   // last round that has a stored pairing
    bool Sorteren = false;                           // the standings must be recalculated; set when results change, cleared by the recalculation
    int MaxAantalRonden = 0;                         // number of rounds played in the season
    int AantalCycli = 0;                             // number of cycles the season is divided into; 0 = no division
    bool AfbrekenToegestaan = false;                 // adjourned games are allowed
    int MaxAantalAfzeggingen = 0;                    // number of cancellations for which the points for a cancellation are awarded
    int MaxAantalAfzLaatsteCyclus = 0;               // the same number within the last cycle
    double PuntenWinst = 0;                          // points for a win
    double PuntenRemise = 0;                         // points for a draw
    double PuntenVerlies = 0;                        // points for a loss
    double PuntenOneven = 0;                         // points for a bye
    double PuntenAfgezegd = 0;                       // points for a cancelled game
    double PuntenVergetenAfzeggen = 0;               // points for a loss by default (the player forgot to cancel)
    double PuntenNGBS = 0;                           // points for a game not played through no fault of the player (win by default)
    double PuntenVrijgesteld = 0;                    // points for a player exempted from the round (for example as team captain)
    double PuntenNaMaxAfzeggingen = 0;               // points for a cancellation beyond the maximum number
    int SorterenOp = 0;                              // first sort criterion (EersteSortering) for players with at least the minimum number of games
    int IndelenOp = 0;                               // pairing method 0..7 (7: multi-round scheme SchemaNr in Swiss, start value in Keizer)
    int BarriereOp = 0;                              // barrier points by 0 fixed, 1 sub-group, 2 player, 3 score group, 4 opponent score
    int SubgroepenOp = 0;                            // sub-groups by 0 standings, 1 rating, 2 performance, 3 birth date, 4 start value
    int BarrierePunten = 0;                          // maximum barrier points (for the highest player, sub-group or score group)
    double PuntenWinstExtern = 0;                    // internal-competition points for a won federation game
    double PuntenRemiseExtern = 0;                   // for a drawn federation game
    double PuntenVerliesExtern = 0;                  // for a lost federation game
    int KleurHoogsteSpeler = 0;                      // colour of the higher player when colours are level (KleurHoogste)
    int PuntenSysteem = 0;                           // 0 "Zwitsers", 1 "Keizer", 2 "Alkmaar", 3 "Beunder" (draughts only)
    int FactorWinst = 0;                             // Keizer and Alkmaar factor for a win
    int FactorRemise = 0;                            // factor for a draw
    int FactorVerlies = 0;                           // factor for a loss
    int FactorAfbreken = 0;                          // factor for an adjourned game
    int FactorOneven = 0;                            // factor for a bye
    int FactorAfgezegd = 0;                          // factor for a cancellation
    int FactorVergetenAfzeggen = 0;                  // factor for a loss by default
    int FactorNGBS = 0;                              // factor for a game not played through no fault of the player
    int FactorVrijgesteld = 0;                       // factor for an exemption
    int FactorWinstExtern = 0;                       // factor for a won federation game
    int FactorRemiseExtern = 0;                      // factor for a drawn federation game
    int FactorVerliesExtern = 0;                     // factor for a lost federation game
    int FactorNietGespRonden = 0;                    // factor for the rounds not played
    int FactorNaMaxAfzeggingen = 0;                  // factor for a cancellation beyond the maximum number
    int MaxAantalAfzKeizer = 0;                      // number of cancellations for which the cancellation factor is used (Keizer and Alkmaar)
    int HoogsteWaarde = 0;                           // Keizer value of the player at the top of the standings
    int WaardeVerschil = 0;                          // value step between neighbours in the standings (Keizer) or rating groups (Alkmaar)
    bool StartpuntenMeetellen = false;               // start values count in the total points
    int RondenTotVolgendeIndeling = 0;               // minimum number of rounds between two meetings of the same players; 0 = no minimum
    int MaxAantalZelfdeKleur = 0;                    // maximum number of games in a row with the same colour; 0 = no maximum
    int MaxKleurSaldo = 0;                           // maximum difference between the numbers of games played with white and with black
    double PuntenWinstBeunder = 0;                   // Beunder points for a win
    double PuntenRemiseBeunder = 0;                  // Beunder points for a draw
    double PuntenVerliesBeunder = 0;                 // Beunder points for a loss
    int PercentageTegenstanders = 0;                 // share, in percent, of the opponents' average in a player's Beunder total
    int AantalHerberekeningen = 0;                   // number of recalculation passes after the last round (Keizer)
    bool KleurExternMeetellen = false;               // colours of federation games count in the internal colour balance
    int SorterenMinOp = 0;                           // first sort criterion for players below the minimum number of games
    int MinAantalVoorRanglijst = 0;                  // minimum number of internal games to rank among the championship candidates
    bool PercAfgezegd = false;                       // cancelled games count in a player's percentage
    bool PercAfgezegdNaMax = false;                  // cancellations beyond the maximum count in the percentage
    bool PercOneven = false;                         // byes count in the percentage
    bool PercVrijgesteld = false;                    // exemptions count in the percentage
    bool PercNietGespeeld = false;                   // games not played through no fault of the player count in the percentage
    bool PercVergetenAfz = false;                    // losses by default count in the percentage
    bool PercExtern = false;                         // federation games count in the percentage
    int Sorteren2Op = 0;                             // second sort criterion (Sorteercriterium), at least the minimum number of games
    int SorterenMin2Op = 0;                          // second sort criterion, below the minimum number of games
    int ExtKeizer = 0;                               // Keizer value of federation games: 0 "Eigen waarde", 1 "Team/Bord" (values per team and board)
    int AantalBordenPerpartij = 0;                   // boards per game; above 1 the competition is played by teams
    int VolgNummerOp = 0;                            // basis of the players' sequence numbers
    bool RangNummerInclVoorlopig = false;            // provisional results count in ranks and ratings
    int StartWaardeOp = 0;                           // basis of the players' start values (Keizer)
    int MaxRangVerschil = 0;                         // maximum difference in rank between two paired players
    int Soortcompetitie = 0;                         // kind of competition: 0 "Clubcompetitie", 1 "Open toernooi"
    double PuntenWinstKeizer = 0;                    // Keizer system: points for a win
    double PuntenRemiseKeizer = 0;                   // Keizer system: points for a draw
    double PuntenVerliesKeizer = 0;                  // Keizer system: points for a loss
    bool VorigeRondenHerberekenen = false;           // earlier rounds are recalculated with the current values (Keizer)
    int FactorStartwrdMeetellen = 0;                 // factor of the start value in the total
    int AantalRondenAfbStartptn = 0;                 // number of rounds over which the start value is reduced to nothing
    int Sorteren3Op = 0;                             // third sort criterion, at least the minimum number of games
    int SorterenMin3Op = 0;                          // third sort criterion, below the minimum
    int Sorteren4Op = 0;                             // fourth sort criterion, at least the minimum
    int SorterenMin4Op = 0;                          // fourth sort criterion, below the minimum
    int TypeZwitsers = 0;                            // kind of Swiss system: 0 "Standaard Zwitsers", 1 "Zwitsers op rating", 2 "Zwitsers op WP"
    int Indeling1eRonde = 0;                         // pairing of the first round: 0 "1-2, 3-4, 5-6, ...", 1 "1-(½n+1), ...", 2 "1-n, 2-(n-1), ..."
    int AantalLaatsteRondenMaxAfz = 0;               // number of final rounds with a maximum of their own for cancellations
    int MaxAantalAfzLaatsteRonden = 0;               // maximum number of cancellations in those final rounds
    int LaatsteRondeNaarKNSB = 0;                    // last round already reported to the federation in a rating report
    int RatingWaardeMaxRating = 0;                   // Alkmaar: the rating step from which a player gets the highest value
    int RatingWaardeBarriereFactor = 0;              // Alkmaar: barrier points added per step on top of the base
    int RatingWaardeBarrierePunten = 0;              // Alkmaar: base barrier points
    int RemisePresentatie = 0;                       // how a draw is shown in the result lists: 0 "rem", 1 "½-½", 2 "1/2"
    int MaxAantalAfzPerCyclus = 0;                   // number of cancellations in every cycle for which cancellation points are awarded
    QString CharSubgroepEerste;                      // the letter that designates the first sub-group, at most 1 characters
    bool CompetitiePerCyclus = false;                // standings are made per cycle
    bool KnockoutCompetitie = false;                 // the competition is a knock-out competition
    int AantalTePromoveren = 0;                      // number of players promoted to the next group
    bool RangNummerInclAfgevoerden = false;          // withdrawn players keep a rank in the standings
    bool MinAantInclExternePartijen = false;         // the minimum number of games counts federation games too
    int MaxAantAfzVoorTeam = 0;                      // maximum number of cancellations for playing in a federation team
    bool SorterenOpSubgroep = false;                 // standings, and with them the pairing, are made per sub-group
    double PuntenNietGespRonden = 0;                 // points per round not played
    int AantPartijenTotVolgendeIndeling = 0;         // minimum number of games between two pairings of the same players
    int SoortWP = 0;                                 // how an opponent's resistance points are determined: 0 "Remise punten", 1 "Werkelijke punten"
    int WPBijNietgespeeld = 0;                       // resistance points used for a game not played: 0 "Eigen WP", 1 "Remise punten"
    bool WPvoorAfzeggen = false;                     // resistance points are counted for cancellations
    bool Wisselkleur = false;                        // colours are swapped in the next cycle
    bool WPbijGeenUitslag = false;                   // resistance points are counted for games without result
    int StartrondeKnockoutComp = 0;                  // round in which the knock-out stage starts
    int SchemaNr = 0;                                // number, 1 to 4, of the multi-round pairing scheme (pairing method 7 in Swiss competitions)
    int FactorBovenStartrating = 0;                  // cancellation factor for players whose start rating is at least StartratingAfzeggen
    int StartratingAfzeggen = 0;                     // start rating from which FactorBovenStartrating applies
    bool OnevenVorigSeizoenMeetellen = false;        // players who had a bye in the previous season get no bye this season
    double PuntenAfzLaatsteRondeCyclus = 0;          // points for a cancellation of the last round of a cycle
    bool StartSorterenOpEindVorigSeizoen = false;    // the first round starts from the final standings of the previous season
    int HoogsteWaardeAlkmaar = 0;                    // Alkmaar: the value of the highest rating group, given from that rating step upwards
    int RemisePresentatieKeizer = 0;                 // how a draw is shown in Keizer result lists: 0 "rem", 1 "½-½"
    bool PercKeizerInclExt = false;                  // the Keizer percentage includes federation games
    int ExtraBarrierePunten = 0;                     // Alkmaar: extra barrier points
    bool InterneplusExterneUislagenPerRonde = false; // a player may have both an internal and a federation game in one round
    bool VorigeWaardePuntenMeetellen = false;        // the value points of the previous calculation count (Keizer)
    bool BordpuntenInclOneven = false;               // board points are also awarded for a bye, an exemption and a win by default
    bool AantalInternInclReglementair = false;       // the number of internal games includes results by default

    friend bool operator==(const TGroepgegRij&, const TGroepgegRij&) = default;
};

} // namespace club
