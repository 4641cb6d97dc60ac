// Promotion and relegation between two competitions of a season: the best players of the source go up
// into the target and, when asked, as many of the lowest-ranked players of the target go down into the
// source. Every check and every question comes first; only when all were answered Yes does anything
// move, all of it in one transaction, and both competitions are then marked for recalculation.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace club {

struct DeelnemersOmgeving;
struct TGroepgegRij;

namespace promotie {

// The stretch of rounds the receiving competition has played: F its first round (the first round of
// the current cycle when it restarts per cycle, else 1), R the rounds of it already entered.
struct Strek {
    int F = 1;
    int R = 0;
};
Strek GespeeldeStrek(const TGroepgegRij& doel);

// What one moved player gets in the competition he enters.
struct Verplaatsing {
    int LidNummer = 0;
    QString Naam;             // as the questions show it
    int Van = 0, Naar = 0;    // the competition he leaves and the one he enters
    bool HeeftRij = false;    // he has a participant row in Naar
    bool SpeeltAl = false;    // ... and plays there already
    int RondeVanStartPunten = 1;
    int StartRating = 0;
    int StandaardAfwReden = 0;
    int StartAfzeggingen = 0;
    int StartRondeOneven = 0;
    int LidVolgnummer = 0;
    std::optional<double> BeginPunten; // set only where the scoring system computes it
    std::optional<int> StartWaarde;
};

// The start values in `doel` for a player with start rating v.StartRating (Swiss: a draw for every
// round of the stretch played; Alkmaar: the rating value and its points for those rounds; Keizer and
// Beunder: left as they are).
void BerekenStartWaarden(const TGroepgegRij& doel, Verplaatsing& v);

struct Opdracht {
    int Bron = 0;               // S: the competition promoted players leave
    int Doel = 0;               // T: the competition they enter
    bool Degraderen = true;     // also relegate
    bool ActueleRating = false; // the current rating becomes the new start rating
};

struct Plan {
    std::vector<Verplaatsing> promoties;
    std::vector<Verplaatsing> degradaties;
};

enum class Uitkomst {
    Uitgevoerd, // moved; both competitions marked for recalculation
    Gestopt,    // a check or an answer stopped it; nothing changed
    Sluiten     // source and target are the same competition: the dialog closes
};

// Checks the pair and asks every question; the plan when all was answered Yes.
std::optional<Plan> MaakPlan(const DeelnemersOmgeving& om, const Opdracht& o, Uitkomst* uitkomst = nullptr);
// Carries out a plan in one transaction and marks both competitions for recalculation (stored).
// False (told) when the database refused; nothing changed then.
bool VoerUit(const DeelnemersOmgeving& om, const Opdracht& o, const Plan& plan);
// Both steps.
Uitkomst Promoveer(const DeelnemersOmgeving& om, const Opdracht& o, Plan* uitgevoerd = nullptr);

// Stores how many players competition `groep` promotes. False (told) when the database refused;
// the loaded competition then keeps its number.
bool ZetAantalTePromoveren(const DeelnemersOmgeving& om, int groep, int aantal);

} // namespace promotie
} // namespace club
