// The fixture of the participants tests.
#include "deelnemerhulp.h"

#include "clubbouwer.h"

#include "programmateksten.h"

namespace club::test {

DeelnemerTest::DeelnemerTest()
{
    ClubBouwer::NieuweDatabase(p.db, t.path(QStringLiteral("deelnemers.sqlite")));
    VulProgrammaTeksten(p.db);
    p.sel.HuidigJaar = Jaar;
    p.sel.HuidigeGroep = 1;
    p.sel.HuidigeTaal = TaalNederlands;
    p.Formaatinstellingen.DecimalSeparator = QLatin1Char(',');
    // These counts are set in memory alone: the builder's seizoen() is not called here, so code
    // that reads the season's settings from the database does not get them from this fixture.
    p.Jaargegevens.AantalGroepen = 2;
    p.Jaargegevens.StandaardGroep = 1;
    for (int groep : {1, 2}) {
        // A reference into the program state, so the values set below land both there and, through
        // the builder, in the database. A test that changes competitie() later must call
        // bewaarCompetitie() to bring the two level again.
        TGroepgegRij& c = competitie(groep);
        c.CompetitieNaam = QStringLiteral("Competitie %1").arg(groep);
        c.PuntenWinst = 1;
        c.PuntenRemise = 0.5;
        c.MaxAantalRonden = 9;
        ClubBouwer(p.db, Jaar).competitie(groep, c);
    }
}

void DeelnemerTest::bewaarCompetitie(int groep)
{
    // A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_TRUE(p.Competitiegegevens.Write(p.db, p.sel, p.Jaargegevens.AantalGroepen, groep));
}

void DeelnemerTest::lid(int lidnr, const QString& voornaam, const QString& naam, int bondsRating, int typeLid)
{
    // The rating is always passed, so the default is stored as 0 and not left empty.
    ClubBouwer(p.db, Jaar)
        .persoon({.nummer = lidnr, .voornaam = voornaam, .naam = naam, .bondsRating = bondsRating})
        .lid({.lidnr = lidnr, .typeLid = typeLid, .speeltIntern = true});
}

void DeelnemerTest::team(int lidnr, int teamnr, const QString& naam, int borden)
{
    // The builder takes the team number first, this helper the member number; with lidnr 0 only
    // the team is written.
    ClubBouwer(p.db, Jaar).team(teamnr, naam, lidnr, borden);
}

void DeelnemerTest::deelnemer(int lidnr, int groep, bool speelt)
{
    ClubBouwer(p.db, Jaar).deelnemer({.lidnr = lidnr, .groep = groep, .speelt = speelt, .rondeVanStartPunten = 1});
}

void DeelnemerTest::uitslag(int lidnr, int ronde, int groep, int soort)
{
    // Opponent, colour and score stay empty.
    ClubBouwer(p.db, Jaar).uitslag({.lidnr = lidnr, .groep = groep, .ronde = ronde, .soort = WedstrijdType(soort)});
}

void DeelnemerTest::afgelint(int lidnr, int groep)
{
    ClubBouwer(p.db, Jaar).stand({.lidnr = lidnr, .groep = groep});
}

int DeelnemerTest::aantal(const QString& tabel, int groep)
{
    // Filters on the competition alone, so rows of other seasons count too.
    return p.db.count(tabel, {{QStringLiteral("Groep"), groep}});
}

} // namespace club::test
