// The fixture of the participants tests.
#include "deelnemerhulp.h"

#include "app/texts/tekstbestanden.h"
#include "database/schema.h"

namespace club::test {

DeelnemerTest::DeelnemerTest()
{
    p.db.open(t.path(QStringLiteral("deelnemers.sqlite")));
    schema::CreateSchema(p.db);
    VulTekstTabel(p.db, QStringLiteral(TM_DATA_DIR "/Teksten.xml"), false);
    p.sel.HuidigJaar = Jaar;
    p.sel.HuidigeGroep = 1;
    p.sel.HuidigeTaal = TaalNederlands;
    p.Formaatinstellingen.DecimalSeparator = QLatin1Char(',');
    p.Jaargegevens.AantalGroepen = 2;
    p.Jaargegevens.StandaardGroep = 1;
    for (int groep : {1, 2}) {
        TGroepgegRij& c = competitie(groep);
        c.CompetitieNaam = QStringLiteral("Competitie %1").arg(groep);
        c.PuntenWinst = 1;
        c.PuntenRemise = 0.5;
        c.MaxAantalRonden = 9;
        bewaarCompetitie(groep);
    }
}

void DeelnemerTest::bewaarCompetitie(int groep)
{
    ASSERT_TRUE(p.Competitiegegevens.Write(p.db, p.sel, p.Jaargegevens.AantalGroepen, groep));
}

void DeelnemerTest::lid(int lidnr, const QString& voornaam, const QString& naam, int bondsRating, int typeLid)
{
    p.db.insertRow(QStringLiteral("Spelers"), {{"Spelernummer", lidnr}, {"Voornaam", voornaam}, {"Naam", naam},
                                               {"BondsRating", bondsRating}});
    p.db.insertRow(QStringLiteral("Leden"), {{"LidNummer", lidnr}, {"Spelernummer", lidnr}, {"Jaar", Jaar},
                                             {"TypeLid", typeLid}, {"SpeeltIntern", true}});
}

void DeelnemerTest::team(int lidnr, int teamnr, const QString& naam, int borden)
{
    p.db.insertRow(QStringLiteral("CompetitieTeams"), {{"Teamnummer", teamnr}, {"TeamNaam", naam}, {"AantalBorden", borden},
                                                       {"BeginJaar", Jaar}});
    p.db.insertRow(QStringLiteral("Leden"), {{"LidNummer", lidnr}, {"Teamnummer", teamnr}, {"Jaar", Jaar}, {"TypeLid", 2},
                                             {"SpeeltIntern", true}});
}

void DeelnemerTest::deelnemer(int lidnr, int groep, bool speelt)
{
    p.db.insertRow(QStringLiteral("LedenGrp"), {{"LidNummer", lidnr}, {"Groep", groep}, {"Jaar", Jaar}, {"Speelt", speelt},
                                                {"RondeVanStartPunten", 1}});
}

void DeelnemerTest::uitslag(int lidnr, int ronde, int groep, int soort)
{
    p.db.insertRow(QStringLiteral("RndUitsl"), {{"Jaar", Jaar}, {"Groep", groep}, {"Ronde", ronde}, {"Lidnummer", lidnr},
                                                {"WedstrijdType", soort}});
}

void DeelnemerTest::afgelint(int lidnr, int groep)
{
    p.db.insertRow(QStringLiteral("Afgelint"), {{"Lidnummer", lidnr}, {"Groep", groep}, {"Jaar", Jaar}});
}

int DeelnemerTest::aantal(const QString& tabel, int groep)
{
    return p.db.count(tabel, {{QStringLiteral("Groep"), groep}});
}

} // namespace club::test
