// The fixture of the pairing dialog tests: a program state over a new database with the shipped texts,
// season 2024 with a Keizer competition (1) and a Swiss competition (2), members who play in both, and
// helpers that read the stored pairing back.
#pragma once

#include "stillediensten.h"
#include "app/state/programma.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace club::test {

// The window's services as far as the pairing uses them: recalculations are counted.
using TelDiensten = StilleDiensten;

struct IndelingTest : ::testing::Test {
    ScriptedUi ui;
    TempDb t;
    Programma p{TProgramma::Schaken, ui};
    TelDiensten diensten;

    static constexpr int Jaar = 2024;
    static constexpr int Keizer = 1, Zwitsers = 2;

    // `leden` members 1..n in both competitions.
    explicit IndelingTest(int leden = 8);
    void TestBody() override {}

    TGroepgegRij& competitie(int groep) { return p.Competitiegegevens.Gegevens[groep]; }
    void bewaarCompetitie(int groep);
    TGroepgegRij opgeslagen(int groep);
    void lid(int lidnr, const QString& voornaam, const QString& naam);
    void deelnemer(int lidnr, int groep);
    // A result row of an entered round: `lid` against `tegen` with `kleur` and his score 2, 1 or 0.
    void uitslag(int groep, int ronde, int lid, int tegen, const char* kleur, int score);

    // The stored lines of a round as "w-z/kind" in their order.
    std::vector<std::string> opgeslagenLijnen(int groep, int ronde);
    int aantal(const QString& tabel);
};

} // namespace club::test
