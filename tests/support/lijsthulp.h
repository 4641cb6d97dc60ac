// The fixture of the list tests: a program state over a temporary database made as a new
// installation makes it (the schema, the shipped list layouts and texts), with season 2024 and
// competition 1 selected, and rows written straight into the person, member, participant and
// standings tables.
#pragma once

#include "app/state/programma.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <vector>

namespace club::test {

struct LijstTest : ::testing::Test {
    ScriptedUi ui;
    TempDb t;
    Programma p{TProgramma::Schaken, ui};

    static constexpr int Jaar = 2024;

    LijstTest();

    // Competition 1 of the season: stored through the record and selected.
    void competitie(const TGroepgegRij& c);
    // A Swiss competition with win 1, draw ½, loss 0.
    static TGroepgegRij Zwitsers();

    void speler(int spelernr, const QString& voornaam, const QString& voorvoegsel, const QString& naam,
                const db::Values& meer = {});
    void lid(int lidnr, int spelernr, const db::Values& meer = {});
    void deelnemer(int lidnr, const db::Values& meer = {}, int groep = 1);
    void stand(int lidnr, const db::Values& meer = {}, int groep = 1);
    void afwReden(int redenNr, const QString& omschrijving, double punten = 0);
    void lidmaatschap(int spelernr, const QString& begin, const QString& eind = {});
    // A text of the text table in both languages.
    void tekst(int h, int m, int s, int prog, int soort, int volgNr, const QString& tekst);

    // The rows of the standings list of competition 1 as its dialog queries them, individual players
    // or, with `teams`, the teams of a team competition; in rank order.
    std::vector<db::Row> ranglijst(bool teams = false);
    // The rows of the member list of the season.
    std::vector<db::Row> ledenlijst();
};

} // namespace club::test
