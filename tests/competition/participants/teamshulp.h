// The fixture of the team, team player and promotion tests: a program state over a new database with the shipped texts,
// season 2024 with two competitions, and helpers that write members, teams, participant rows,
// standings rows and results straight into the tables.
#pragma once

#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "competition/participants/omgeving.h"
#include "tekst/teams.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace club::test {

struct TeamTest : ::testing::Test {
    ScriptedUi ui;
    TempDb t;
    Programma p{TProgramma::Schaken, ui};

    static constexpr int Jaar = 2024;

    TeamTest();

    TGroepgegRij& competitie(int groep) { return p.Competitiegegevens.Gegevens[groep]; }
    // The participants' context over the program state, with a copy of its current selection.
    DeelnemersOmgeving om() { return {Omgeving::Van(p), p.Competitiegegevens, p.Jaargegevens}; }
    void bewaarCompetitie(int groep);

    // A person with his member row of season `jaar`.
    void lid(int lidnr, const QString& voornaam, const QString& naam, int jaar = Jaar, const QString& voorvoegsel = {});
    // A team with its member row `lidnr` of season `jaar` (none when lidnr is 0).
    void team(int nummer, const QString& naam, int lidnr, int jaar = Jaar, int borden = 4);
    void deelnemer(int lidnr, int groep, bool speelt = true, int speeltInTeam = 0, int startRating = 0);
    // A standings row: rank, current rating, cancellations, round of the last bye.
    void stand(int lidnr, int groep, int rang, int rating = 0, int afzeggingen = 0, int oneven = 0);
    void uitslag(int lidnr, int groep, int ronde, int tegen = 0);
    void indeling(int groep, int ronde, int wit, int zwart);

    // Every row of a table as text, in key order, for before/after comparisons.
    QStringList rijen(const QString& tabel, const QString& volgorde);
    // The texts of the messages shown so far, which it then forgets.
    QStringList neemMeldingen();
    QString bericht(tekst::Bericht b) const { return p.Bericht(b); }
};

} // namespace club::test
