// The fixture of the participants tests: a program state over a new database with the shipped
// texts, season 2024 with two competitions and a few members, and helpers that write members,
// participant rows and results straight into the tables.
#pragma once

#include "app/state/programma.h"
#include "competition/participants/omgeving.h"
#include "stillediensten.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace club::test {

// The window's services as far as the participants use them: recalculations are counted.
using DeelnemerDiensten = StilleDiensten;

struct DeelnemerTest : ::testing::Test {
    ScriptedUi ui;
    TempDb t;
    Programma p{TProgramma::Schaken, ui};
    DeelnemerDiensten diensten;

    static constexpr int Jaar = 2024;

    DeelnemerTest();

    TGroepgegRij& competitie(int groep = 1) { return p.Competitiegegevens.Gegevens[groep]; }
    // The participants' context over the program state, with a copy of its current selection.
    DeelnemersOmgeving om() { return {Omgeving::Van(p), p.Competitiegegevens, p.Jaargegevens}; }
    void bewaarCompetitie(int groep = 1);

    // A person with a member row of the season; `typeLid` 1 makes a tournament player.
    void lid(int lidnr, const QString& voornaam, const QString& naam, int bondsRating = 0, int typeLid = 0);
    // A team with its member row.
    void team(int lidnr, int teamnr, const QString& naam, int borden);
    void deelnemer(int lidnr, int groep = 1, bool speelt = true);
    void uitslag(int lidnr, int ronde, int groep = 1, int soort = 0);
    void afgelint(int lidnr, int groep = 1);
    int aantal(const QString& tabel, int groep = 1);
};

} // namespace club::test
