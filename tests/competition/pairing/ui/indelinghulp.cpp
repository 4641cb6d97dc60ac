// The fixture of the pairing dialog tests.
#include "indelinghulp.h"

#include "clubbouwer.h"

#include "programmateksten.h"

namespace club::test {

// Builds the state the pairing dialogs start from and offers helpers that add to it or read back
// what was stored. The database and its texts come first, then the season and the number of
// competitions, because bewaarCompetitie passes both on when it writes. Members are created before
// they are entered in the two competitions.
IndelingTest::IndelingTest(int leden)
{
    ClubBouwer::NieuweDatabase(p.db, t.path(QStringLiteral("indeling.sqlite")));
    VulProgrammaTeksten(p.db);
    p.sel.HuidigJaar = Jaar;
    p.sel.HuidigeGroep = Keizer;
    p.sel.HuidigeTaal = TaalNederlands;
    p.Vandaag = QDate(2024, 9, 6);
    p.mappen.FilePath = t.dir.path();
    p.Jaargegevens.AantalGroepen = 2;
    for (int groep : {Keizer, Zwitsers}) {
        TGroepgegRij& c = competitie(groep);
        c.CompetitieNaam = groep == Keizer ? QStringLiteral("Keizercompetitie") : QStringLiteral("Zwitserse competitie");
        c.PuntenSysteem = groep == Keizer ? 1 : 0;
        c.PuntenWinst = 1;
        c.PuntenRemise = 0.5;
        c.PuntenWinstKeizer = 1;
        c.PuntenRemiseKeizer = 0.5;
        c.MaxAantalRonden = 9;
        bewaarCompetitie(groep);
    }
    ClubBouwer(p.db, Jaar).spelers(leden);
    for (int n = 1; n <= leden; ++n) {
        deelnemer(n, Keizer);
        deelnemer(n, Zwitsers);
    }
}

void IndelingTest::bewaarCompetitie(int groep)
{
    // A failed assertion leaves only this method; the caller carries on with the competition not
    // stored.
    ASSERT_TRUE(p.Competitiegegevens.Write(p.db, p.sel, p.Jaargegevens.AantalGroepen, groep));
}

TGroepgegRij IndelingTest::opgeslagen(int groep)
{
    // Reads into a new record, so the answer is what the database holds and not what p has in
    // memory.
    TCompetitiegeg c;
    EXPECT_TRUE(c.Read(p.db, p.sel, p.Jaargegevens.AantalGroepen));
    return c.Gegevens[groep];
}

void IndelingTest::lid(int lidnr, const QString& voornaam, const QString& naam)
{
    ClubBouwer(p.db, Jaar).speler(lidnr, voornaam, naam);
}

void IndelingTest::deelnemer(int lidnr, int groep)
{
    // Sequence number and all three rankings equal the member number, so member 3 stands third
    // whichever ranking is used.
    ClubBouwer(p.db, Jaar)
        .deelnemer({.lidnr = lidnr, .groep = groep, .speelt = true, .volgnummer = lidnr})
        .stand({.lidnr = lidnr, .groep = groep, .rang = lidnr,
                .overige = {{QStringLiteral("RatingRangNummer"), lidnr}, {QStringLiteral("TPRRangNummer"), lidnr}}});
}

void IndelingTest::uitslag(int groep, int ronde, int lid, int tegen, const char* kleur, int score)
{
    // Stores one player's side, so a game takes two calls. Dividing by 2.0 keeps the half point:
    // score 1 gives 0.5, where whole-number division would give 0.
    ClubBouwer(p.db, Jaar).uitslag({.lidnr = lid, .groep = groep, .ronde = ronde, .soort = WedstrijdType::Partij,
                                    .tegenstander = tegen, .kleur = QString::fromLatin1(kleur), .score = score,
                                    .bordPunten = score / 2.0, .nr = 1});
}

std::vector<std::string> IndelingTest::opgeslagenLijnen(int groep, int ronde)
{
    std::vector<std::string> uit;
    // Tests compare the lines in order, hence the sort on Nr. A game reads 1-2/0, and a member
    // with apologies 3-0/2.
    for (const db::Row& r : p.db.query(QStringLiteral("Select * From Indeling Where Jaar = :J and Groep = :G and Ronde = :R Order by Nr"))
                                .bind(QStringLiteral("J"), Jaar)
                                .bind(QStringLiteral("G"), groep)
                                .bind(QStringLiteral("R"), ronde)
                                .all())
        uit.push_back(std::to_string(r.getInt(u"LidNummerWitSpeler")) + "-" + std::to_string(r.getInt(u"LidNummerZwartSpeler")) + "/"
                      + std::to_string(r.getInt(u"WedstrijdType")));
    return uit;
}

int IndelingTest::aantal(const QString& tabel)
{
    // A table name cannot be bound as a value, so it goes into the text. The count covers all
    // seasons and competitions.
    return p.db.scalar(QStringLiteral("Select Count(*) From %1").arg(tabel)).toInt();
}

} // namespace club::test
