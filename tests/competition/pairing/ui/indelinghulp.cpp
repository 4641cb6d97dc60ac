// The fixture of the pairing dialog tests.
#include "indelinghulp.h"

#include "app/texts/tekstbestanden.h"
#include "database/schema.h"

namespace club::test {

IndelingTest::IndelingTest(int leden)
{
    p.db.open(t.path(QStringLiteral("indeling.sqlite")));
    schema::CreateSchema(p.db);
    VulTekstTabel(p.db, QStringLiteral(TM_DATA_DIR "/Teksten.xml"), false);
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
    const char* namen[] = {"Anna", "Bram", "Cees", "Dirk", "Eva", "Frits", "Gijs", "Hanna"};
    for (int n = 1; n <= leden; ++n) {
        lid(n, n <= 8 ? QLatin1String(namen[n - 1]) : QStringLiteral("Voornaam%1").arg(n), QStringLiteral("Speler%1").arg(n));
        deelnemer(n, Keizer);
        deelnemer(n, Zwitsers);
    }
}

void IndelingTest::bewaarCompetitie(int groep)
{
    ASSERT_TRUE(p.Competitiegegevens.Write(p.db, p.sel, p.Jaargegevens.AantalGroepen, groep));
}

TGroepgegRij IndelingTest::opgeslagen(int groep)
{
    TCompetitiegeg c;
    EXPECT_TRUE(c.Read(p.db, p.sel, p.Jaargegevens.AantalGroepen));
    return c.Gegevens[groep];
}

void IndelingTest::lid(int lidnr, const QString& voornaam, const QString& naam)
{
    p.db.insertRow(QStringLiteral("Spelers"), {{"Spelernummer", lidnr}, {"Voornaam", voornaam}, {"Naam", naam}});
    p.db.insertRow(QStringLiteral("Leden"), {{"LidNummer", lidnr}, {"Spelernummer", lidnr}, {"Jaar", Jaar}});
}

void IndelingTest::deelnemer(int lidnr, int groep)
{
    p.db.insertRow(QStringLiteral("LedenGrp"), {{"LidNummer", lidnr}, {"Groep", groep}, {"Jaar", Jaar}, {"Speelt", true},
                                                {"LidVolgnummer", lidnr}});
    p.db.insertRow(QStringLiteral("Afgelint"), {{"Lidnummer", lidnr}, {"Groep", groep}, {"Jaar", Jaar}, {"RangNummerIntern", lidnr},
                                                {"RatingRangNummer", lidnr}, {"TPRRangNummer", lidnr}});
}

void IndelingTest::uitslag(int groep, int ronde, int lid, int tegen, const char* kleur, int score)
{
    p.db.insertRow(QStringLiteral("RndUitsl"), {{"Lidnummer", lid}, {"Groep", groep}, {"Ronde", ronde}, {"Jaar", Jaar}, {"Nr", 1},
                                                {"WedstrijdType", 0}, {"LidnummerTegenstander", tegen},
                                                {"Kleur", QString::fromLatin1(kleur)}, {"Score", score}, {"BordPunten", score / 2.0}});
}

std::vector<std::string> IndelingTest::opgeslagenLijnen(int groep, int ronde)
{
    std::vector<std::string> uit;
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
    return p.db.scalar(QStringLiteral("Select Count(*) From %1").arg(tabel)).toInt();
}

} // namespace club::test
