// The fixture of the tournament teams' tests: a program state over a new database with the shipped
// texts, season 2024 with a Swiss competition of four boards per game, one of two boards and a Keizer
// competition, three competition teams and a few persons.
#pragma once

#include "app/state/programma.h"
#include "competition/participants/omgeving.h"
#include "competition/results/uitslagomgeving.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace club::test {

struct ToernooiTeamTest : ::testing::Test {
    ScriptedUi ui;
    TempDb t;
    Programma p{TProgramma::Schaken, ui};

    static constexpr int Jaar = 2024;
    static constexpr int Vier = 1, Twee = 2, Keizer = 3; // the competitions
    static constexpr int TeamA = 1, TeamB = 2, TeamC = 3; // A and B of four boards, C of two

    ToernooiTeamTest();

    TGroepgegRij& competitie(int groep) { return p.Competitiegegevens.Gegevens[groep]; }
    DeelnemersOmgeving om() { return {Omgeving::Van(p), p.Competitiegegevens, p.Jaargegevens}; }
    UitslagOmgeving uom();
    void bewaarCompetitie(int groep);

    // Texts of the messages shown so far, which it then forgets.
    QStringList neemMeldingen();
    QString bericht(tekst::Bericht b) const { return p.Bericht(b); }
    // A value of one row, as text ("" when there is no row).
    QString waarde(const QString& sql);
};

} // namespace club::test
