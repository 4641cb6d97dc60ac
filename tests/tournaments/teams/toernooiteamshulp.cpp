// The fixture of the tournament teams' tests.
#include "toernooiteamshulp.h"

#include "clubbouwer.h"

#include "programmateksten.h"

namespace club::test {

// Builds the same small season for every test: a new database, its texts, the selection, three
// competitions and three teams. The settings live in p and are written to the database as well, so
// code under test finds them either way. Messages gather in ui until a test takes them, which
// empties the list for its next check.
ToernooiTeamTest::ToernooiTeamTest()
{
    ClubBouwer::NieuweDatabase(p.db, t.path(QStringLiteral("toernooiteams.sqlite")));
    VulProgrammaTeksten(p.db);
    p.sel.HuidigJaar = Jaar;
    p.sel.HuidigeGroep = Vier;
    p.sel.HuidigeTaal = TaalNederlands;
    p.Jaargegevens.AantalGroepen = 3;
    const std::pair<PuntenSysteem, int> soorten[] = {{PuntenSysteem::Zwitsers, 4}, {PuntenSysteem::Zwitsers, 2}, {PuntenSysteem::Keizer, 1}};
    for (int g = 1; g <= 3; ++g) {
        // Competitions count from 1 and soorten from 0, so competition 2 takes soorten[1]: Swiss
        // with two boards.
        TGroepgegRij& c = competitie(g);
        c = CompetitieInstellingen(QStringLiteral("Competitie %1").arg(g), soorten[g - 1].first);
        c.AantalBordenPerpartij = soorten[g - 1].second;
        bewaarCompetitie(g);
    }
    ClubBouwer b(p.db, Jaar);
    b.team(TeamA, QStringLiteral("Ajax"), 0, 4).team(TeamB, QStringLiteral("Bever"), 0, 4).team(TeamC, QStringLiteral("Croes"), 0, 2);
}

UitslagOmgeving ToernooiTeamTest::uom()
{
    return UitslagOmgeving{LijstOmgeving::Van(p), p.Competitiegegevens};
}

void ToernooiTeamTest::bewaarCompetitie(int groep)
{
    // A failed ASSERT returns from this function only, so the constructor goes on with the next
    // competition.
    ASSERT_TRUE(p.Competitiegegevens.Write(p.db, p.sel, p.Jaargegevens.AantalGroepen, groep));
}

QStringList ToernooiTeamTest::neemMeldingen()
{
    QStringList uit;
    for (const auto& [soort, tekst] : ui.messages)
        uit << tekst;
    ui.messages.clear();
    return uit;
}

QString ToernooiTeamTest::waarde(const QString& sql)
{
    return p.db.scalar(sql).toString();
}

} // namespace club::test
