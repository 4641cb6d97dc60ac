// The fixture of the participant tests.
#include "teamshulp.h"

#include "clubbouwer.h"

#include "programmateksten.h"

namespace club::test {

// Builds a program state over a freshly made database file and gives tests short ways to fill its
// tables. The constructor creates the database first, because the texts and the two competition
// rows are then written into it. The row helpers go through a new ClubBouwer on that same
// database, and the two last methods turn stored rows and shown messages into text lists for
// comparison.
TeamTest::TeamTest()
{
    ClubBouwer::NieuweDatabase(p.db, t.path(QStringLiteral("deelnemers.sqlite")));
    VulProgrammaTeksten(p.db);
    p.sel.HuidigJaar = Jaar;
    p.sel.HuidigeGroep = 1;
    p.sel.HuidigeTaal = TaalNederlands;
    p.Jaargegevens.AantalGroepen = 2;
    for (int groep : {1, 2}) {
        TGroepgegRij& c = competitie(groep);
        c.CompetitieNaam = QStringLiteral("Groep %1").arg(groep);
        c.PuntenWinst = 1;
        c.PuntenRemise = 0.5;
        c.MaxAantalRonden = 9;
        c.AantalBordenPerpartij = 1;
        bewaarCompetitie(groep);
    }
}

void TeamTest::bewaarCompetitie(int groep)
{
    // ASSERT_TRUE needs a void function, so the constructor can use it only through this method; a
    // failure ends this method, not its caller.
    ASSERT_TRUE(p.Competitiegegevens.Write(p.db, p.sel, p.Jaargegevens.AantalGroepen, groep));
}

void TeamTest::lid(int lidnr, const QString& voornaam, const QString& naam, int jaar, const QString& voorvoegsel)
{
    ClubBouwer(p.db, jaar)
        .persoon({.nummer = lidnr, .voornaam = voornaam, .naam = naam, .voorvoegsel = voorvoegsel})
        .lid({.lidnr = lidnr, .overige = {{QStringLiteral("Teamnummer"), 0}}});
}

void TeamTest::team(int nummer, const QString& naam, int lidnr, int jaar, int borden)
{
    ClubBouwer(p.db, jaar).team(nummer, naam, lidnr, borden, std::nullopt, {{QStringLiteral("Afgevoerd"), false}});
}

void TeamTest::deelnemer(int lidnr, int groep, bool speelt, int speeltInTeam, int startRating)
{
    // The sequence number is the last two digits: team 20001 gets 1, as member 1 would.
    ClubBouwer(p.db, Jaar).deelnemer({.lidnr = lidnr, .groep = groep, .speelt = speelt, .volgnummer = lidnr % 100,
                                      .startRating = startRating, .speeltInTeam = speeltInTeam});
}

void TeamTest::stand(int lidnr, int groep, int rang, int rating, int afzeggingen, int oneven)
{
    ClubBouwer(p.db, Jaar).stand({.lidnr = lidnr, .groep = groep, .rang = rang, .rating = rating,
                                  .overige = {{QStringLiteral("AantalAfzeggingen"), afzeggingen}, {QStringLiteral("RondeOneven"), oneven}}});
}

void TeamTest::uitslag(int lidnr, int groep, int ronde, int tegen)
{
    ClubBouwer(p.db, Jaar).uitslag({.lidnr = lidnr, .groep = groep, .ronde = ronde, .soort = WedstrijdType::Partij,
                                    .tegenstander = tegen, .score = 1});
}

void TeamTest::indeling(int groep, int ronde, int wit, int zwart)
{
    // Counts the pairings already stored for this round, so the first gets number 1 and the second
    // 2.
    const int nr = p.db.count(QStringLiteral("Indeling"), {{"Groep", groep}, {"Ronde", ronde}}) + 1;
    ClubBouwer(p.db, Jaar).indeling(groep, ronde, nr, wit, zwart);
}

QStringList TeamTest::rijen(const QString& tabel, const QString& volgorde)
{
    QStringList uit;
    // The order must be complete, or tied rows may change places between two readings.
    for (const db::Row& r : p.db.query(QStringLiteral("Select * From %1 Order by %2").arg(tabel, volgorde)).all()) {
        QString s;
        // Each value ends in a bar, so an empty one keeps its place: 1, empty, 3 gives "1||3|".
        for (int i = 0; i < r.count(); ++i)
            s += r.value(i).toString() + QLatin1Char('|');
        uit << s;
    }
    return uit;
}

QStringList TeamTest::neemMeldingen()
{
    QStringList uit;
    for (const auto& [soort, tekst] : ui.messages)
        uit << tekst;
    // Without this the next call would return the same texts again.
    ui.messages.clear();
    return uit;
}

} // namespace club::test
