// The fixture of the round results tests.
#include "uitslaghulp.h"
#include "clubbouwer.h"
#include "app/records/competitiecodes.h"

#include "programmateksten.h"

namespace club::test {

// The database has to be there before the texts, competitions and members are written to it. The
// selection and the number of groups are set before the competitions, because each save passes
// them on.
UitslagTest::UitslagTest()
{
    ClubBouwer::NieuweDatabase(p.db, t.path(QStringLiteral("uitslagen.sqlite")));
    VulProgrammaTeksten(p.db);
    p.sel.HuidigJaar = Jaar;
    p.sel.HuidigeGroep = 1;
    p.sel.HuidigeRonde = 1;
    p.sel.HuidigeTaal = TaalNederlands;
    p.Vandaag = QDate(2024, 10, 1);
    p.Jaargegevens.AantalGroepen = 2;
    // Both pointers lead into `p`, which is declared before `diensten` and so outlives it. They
    // see later changes of the selection and the settings without being set again.
    diensten.sel = &p.sel;
    diensten.competities = &p.Competitiegegevens;
    for (int groep : {1, 2}) {
        TGroepgegRij& c = competitie(groep);
        c.CompetitieNaam = QStringLiteral("Competitie %1").arg(groep);
        c.PuntenWinst = 1;
        c.PuntenRemise = 0.5;
        c.PuntenOneven = 1;
        c.MaxAantalRonden = 9;
        bewaarCompetitie(groep);
    }
    ClubBouwer club(p.db, Jaar);
    club.spelers(8);
    for (int n = 1; n <= 8; ++n) {
        deelnemer(n, 1);
        deelnemer(n, 2);
    }
}

void UitslagTest::bewaarCompetitie(int groep)
{
    // A failed ASSERT returns from this helper only; the caller goes on with the test marked as
    // failed.
    ASSERT_TRUE(p.Competitiegegevens.Write(p.db, p.sel, p.Jaargegevens.AantalGroepen, groep));
}

TGroepgegRij UitslagTest::opgeslagen(int groep)
{
    // Read into a fresh object instead of `p.Competitiegegevens`, so a change made in memory but
    // not saved does not show up.
    TCompetitiegeg c;
    EXPECT_TRUE(c.Read(p.db, p.sel, p.Jaargegevens.AantalGroepen));
    return c.Gegevens[groep];
}

void UitslagTest::lid(int lidnr, const QString& voornaam, const QString& naam)
{
    ClubBouwer(p.db, Jaar).speler(lidnr, voornaam, naam);
}

void UitslagTest::deelnemer(int lidnr, int groep, bool speelt)
{
    ClubBouwer(p.db, Jaar).deelnemer({.lidnr = lidnr, .groep = groep, .speelt = speelt});
}

void UitslagTest::indeling(int ronde, int nr, int wit, int zwart, int soort, int groep)
{
    ClubBouwer(p.db, Jaar).indeling(groep, ronde, nr, wit, zwart, WedstrijdType(soort));
}

std::vector<std::string> UitslagTest::rijen(int ronde, int groep)
{
    std::vector<std::string> uit;
    for (const db::Row& r : p.db.query(QStringLiteral("Select * From RndUitsl Where Jaar = :J and Groep = :G and Ronde = :R "
                                                      "Order by Nr, Kleur, Lidnummer"))
                                .bind(QStringLiteral("J"), Jaar)
                                .bind(QStringLiteral("G"), groep)
                                .bind(QStringLiteral("R"), ronde)
                                .all()) {
        // Board points are printed in their short form: 0.5 stays "0.5" and 1.0 becomes "1".
        // Expected strings have to follow that.
        QString s = QStringLiteral("%1:%2:%3:%4:%5:%6")
                        .arg(r.getInt(u"Lidnummer"))
                        .arg(r.getInt(u"WedstrijdType"))
                        .arg(r.getInt(u"Score"))
                        .arg(r.getString(u"Kleur"))
                        .arg(r.getInt(u"LidnummerTegenstander"))
                        .arg(r.getDouble(u"BordPunten"));
        if (r.getBool(u"GeenUitslag"))
            s += QStringLiteral(":none");
        if (r.getBool(u"Afgebroken"))
            s += QStringLiteral(":adj");
        uit.push_back(s.toStdString());
    }
    return uit;
}

// Counts over all seasons and rounds of the group; `tabel` must have a Groep column.
int UitslagTest::aantal(const QString& tabel, int groep)
{
    return p.db.count(tabel, {{QStringLiteral("Groep"), groep}});
}

// SQLite allows no bound parameters in a trigger, hence the number in the text. Abort undoes the
// failing statement but leaves an open transaction open, so what was written earlier in it goes
// only when the code under test rolls back. Updates are not refused. The trigger's name is fixed,
// so a second call on the same database fails.
void UitslagTest::weigerRijVan(int lid)
{
    p.db.exec(QStringLiteral("Create Trigger weiger Before Insert On RndUitsl When New.Lidnummer = %1 "
                             "Begin Select Raise(Abort, 'refused for the test'); End")
                  .arg(lid));
}

UitslagRegel UitslagTest::Regel(int wit, int zwart, int soort, Uitslag u, int score, double bp)
{
    UitslagRegel r;
    r.Witspeler = wit;
    r.ZwartSpeler = zwart;
    r.Wedstrijd = soort;
    r.uitslag = u;
    // An external line holds the member's own score; a game line white's.
    r.Score = soort == WedstrijdType::Extern ? score : ScoreVan(u, score);
    r.Bordpunten = bp;
    return r;
}

} // namespace club::test
