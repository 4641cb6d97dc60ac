// The fixture of the participant tests.
#include "teamshulp.h"

#include "app/texts/tekstbestanden.h"
#include "database/schema.h"

namespace club::test {

TeamTest::TeamTest()
{
    p.db.open(t.path(QStringLiteral("deelnemers.sqlite")));
    schema::CreateSchema(p.db);
    VulTekstTabel(p.db, QStringLiteral(TM_DATA_DIR "/Teksten.xml"), false);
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
    ASSERT_TRUE(p.Competitiegegevens.Write(p.db, p.sel, p.Jaargegevens.AantalGroepen, groep));
}

void TeamTest::lid(int lidnr, const QString& voornaam, const QString& naam, int jaar, const QString& voorvoegsel)
{
    p.db.insertRow(QStringLiteral("Spelers"), {{"Spelernummer", lidnr}, {"Voornaam", voornaam}, {"Naam", naam},
                                               {"Voorvoegsel", voorvoegsel}});
    p.db.insertRow(QStringLiteral("Leden"), {{"LidNummer", lidnr}, {"Spelernummer", lidnr}, {"Jaar", jaar}, {"Teamnummer", 0}});
}

void TeamTest::team(int nummer, const QString& naam, int lidnr, int jaar, int borden)
{
    if (!p.db.exists(QStringLiteral("CompetitieTeams"), {{"Teamnummer", nummer}}))
        p.db.insertRow(QStringLiteral("CompetitieTeams"), {{"Teamnummer", nummer}, {"TeamNaam", naam}, {"AantalBorden", borden},
                                                           {"Afgevoerd", false}, {"BeginJaar", jaar}});
    if (lidnr)
        p.db.insertRow(QStringLiteral("Leden"), {{"LidNummer", lidnr}, {"Spelernummer", 0}, {"Jaar", jaar}, {"TypeLid", 2},
                                                 {"Teamnummer", nummer}, {"SpeeltIntern", true}});
}

void TeamTest::deelnemer(int lidnr, int groep, bool speelt, int speeltInTeam, int startRating)
{
    p.db.insertRow(QStringLiteral("LedenGrp"), {{"LidNummer", lidnr}, {"Groep", groep}, {"Jaar", Jaar}, {"Speelt", speelt},
                                                {"SpeeltInTeam", speeltInTeam}, {"StartRating", startRating},
                                                {"LidVolgnummer", lidnr % 100}});
}

void TeamTest::stand(int lidnr, int groep, int rang, int rating, int afzeggingen, int oneven)
{
    p.db.insertRow(QStringLiteral("Afgelint"), {{"Lidnummer", lidnr}, {"Groep", groep}, {"Jaar", Jaar}, {"RangNummerIntern", rang},
                                                {"Rating", rating}, {"AantalAfzeggingen", afzeggingen}, {"RondeOneven", oneven}});
}

void TeamTest::uitslag(int lidnr, int groep, int ronde, int tegen)
{
    p.db.insertRow(QStringLiteral("RndUitsl"), {{"Lidnummer", lidnr}, {"Groep", groep}, {"Ronde", ronde}, {"Jaar", Jaar},
                                                {"LidnummerTegenstander", tegen}, {"WedstrijdType", 0}, {"Score", 1}});
}

void TeamTest::indeling(int groep, int ronde, int wit, int zwart)
{
    const int nr = p.db.count(QStringLiteral("Indeling"), {{"Groep", groep}, {"Ronde", ronde}}) + 1;
    p.db.insertRow(QStringLiteral("Indeling"), {{"Jaar", Jaar}, {"Groep", groep}, {"Ronde", ronde}, {"Nr", nr},
                                                {"LidNummerWitSpeler", wit}, {"LidNummerZwartSpeler", zwart},
                                                {"WedstrijdType", 0}});
}

QStringList TeamTest::rijen(const QString& tabel, const QString& volgorde)
{
    QStringList uit;
    for (const db::Row& r : p.db.query(QStringLiteral("Select * From %1 Order by %2").arg(tabel, volgorde)).all()) {
        QString s;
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
    ui.messages.clear();
    return uit;
}

} // namespace club::test
