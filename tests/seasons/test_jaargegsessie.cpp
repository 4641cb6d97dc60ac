// The session of the season settings: its changes stay in memory (and are read back as the season
// will be) until it is stored, then all are written in one transaction; a dropped session leaves no
// trace, also after competitions were added and deleted; a failing store leaves the database as it
// was and says why; no lock is held while the session waits.
#include "algemeenhulp.h"
#include "seizoentest.h"

#include "seasons/jaargegpaginas.h"
#include "seasons/jaargegsessie.h"

#include <gtest/gtest.h>

namespace club::test {

namespace {

// The season context on the program's records.
SeizoenOmgeving Seizoen(Programma& p)
{
    return SeizoenOmgeving{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens,
                           p.Poulegegevens, p.ClubTeamGegevens};
}

TCompetitiegeg OpgeslagenCompetities(Programma& p, int aantal)
{
    TCompetitiegeg c;
    Selectie sel = p.sel;
    c.Read(p.db, sel, aantal);
    return c;
}

NieuweCompetitie Kopie(const char* naam)
{
    NieuweCompetitie n;
    n.naam = QString::fromLatin1(naam);
    return n;
}

// Competition 2 added and renamed through its page, a reason and cycle names for it, the season's
// rating settings changed.
void Wijzig(JaargegSessie& s)
{
    ASSERT_EQ(VoegCompetitieToe(s, Kopie("Snelschaak")), CompetitieToevoegen::Toegevoegd);
    TGroepgegRij nieuw = s.Competities().Gegevens[2];
    nieuw.CompetitieNaam = QStringLiteral("Rapid");
    const CompetitieBeoordeling w = BeoordeelCompetitie(s.Competities().Gegevens[2], nieuw, false);
    ASSERT_TRUE(SlaGroepgegevensOp(s, 2, w));
    ASSERT_EQ(VoegAfwRedenToe(s, 2, QStringLiteral("Ziek"), 0.5, false), AfwRedenUitkomst::Gelukt);
    ASSERT_TRUE(SlaCyclusnamenOp(s, 2, {QStringLiteral("Herfst"), QStringLiteral("Winter")}));
    RatingPagina r = LaadRatingPagina(s);
    r.seizoen.Tekst<&TJaargeg::RatingWinstBijOneven>().zet(QStringLiteral("7"));
    ASSERT_TRUE(SlaRatinggegevensOp(s, r));
}

} // namespace

TEST(JaargegSessie, ChangesStayInMemoryUntilStoredAndAreThenWrittenAll)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    const int jaar = p.sel.HuidigJaar;
    const auto voor = AlleInhoud(p.db);
    JaargegSessie s(Seizoen(p));
    Wijzig(s);
    EXPECT_TRUE(s.Gewijzigd());
    EXPECT_EQ(AlleInhoud(p.db), voor) << "nothing written before the store";
    EXPECT_EQ(p.Jaargegevens.AantalGroepen, 1) << "the program's records wait for the store too";
    // What the dialogs read is the season as the session holds it.
    EXPECT_EQ(s.Jaar().AantalGroepen, 2);
    EXPECT_EQ(s.Competities().Gegevens[2].CompetitieNaam, QStringLiteral("Rapid"));
    ASSERT_TRUE(s.LeesSeizoen(LeesAfwRedenen, 2).has_value());
    EXPECT_EQ(s.LeesSeizoen(LeesAfwRedenen, 2)->size(), 1u);
    EXPECT_EQ(s.LeesSeizoen(LeesCyclusnamen, 2, 2), QStringList({"Herfst", "Winter"}));
    EXPECT_EQ(AlleInhoud(p.db), voor) << "a read leaves nothing behind";

    ASSERT_TRUE(s.Opslaan());
    EXPECT_FALSE(s.Gewijzigd());
    const TCompetitiegeg c = OpgeslagenCompetities(p, 2);
    EXPECT_EQ(c.Gegevens[2].CompetitieNaam, QStringLiteral("Rapid"));
    EXPECT_TRUE(c.Gegevens[1].Sorteren) << "the rating change marked every competition";
    EXPECT_EQ(LeesAfwRedenen(p.db, jaar, 2).size(), 1u);
    EXPECT_EQ(LeesCyclusnamen(p.db, jaar, 2, 2), QStringList({"Herfst", "Winter"}));
    TJaargeg j;
    TClubTeamGeg teams;
    Selectie sel = p.sel;
    ASSERT_TRUE(j.Read(p.db, sel, teams));
    EXPECT_EQ(j.AantalGroepen, 2);
    EXPECT_EQ(j.RatingWinstBijOneven, 7);
    // The program takes the records when it is told to.
    NeemOver(s, Seizoen(p), p.sel);
    EXPECT_EQ(p.Jaargegevens, s.Jaar());
    EXPECT_EQ(p.Competitiegegevens.Gegevens[2].CompetitieNaam, QStringLiteral("Rapid"));
    EXPECT_TRUE(o.ui.messages.empty());
}

// Adding and deleting competitions renumbers ten tables; dropped, the session leaves every table as
// it was. While it waits, it holds no lock: another connection writes.
TEST(JaargegSessie, ADroppedSessionLeavesTheDatabaseAsItWas)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    const int jaar = p.sel.HuidigJaar;
    const TJaargeg jaarVoor = p.Jaargegevens;
    const auto voor = AlleInhoud(p.db);
    {
        JaargegSessie s(Seizoen(p));
        Wijzig(s);
        ASSERT_EQ(VoegCompetitieToe(s, Kopie("Jeugd")), CompetitieToevoegen::Toegevoegd);
        ASSERT_EQ(VerwijderCompetitie(s, 1), CompetitieVerwijderen::Verwijderd);
        ASSERT_EQ(s.Jaar().AantalGroepen, 2);
        EXPECT_EQ(s.Competities().Gegevens[1].CompetitieNaam, QStringLiteral("Rapid"));
        EXPECT_EQ(s.LeesSeizoen(LeesAfwRedenen, 1)->size(), 1u) << "the reason moved down with its competition";

        db::Database ander;
        ander.setBusyTimeout(0);
        ander.open(p.db.path(), false);
        EXPECT_NO_THROW(ander.exec(QStringLiteral("CREATE TABLE Proef (x INTEGER)")));
        EXPECT_NO_THROW(ander.exec(QStringLiteral("DROP TABLE Proef")));
    }
    EXPECT_EQ(AlleInhoud(p.db), voor);
    EXPECT_EQ(p.Jaargegevens, jaarVoor);
    EXPECT_TRUE(LeesAfwRedenen(p.db, jaar, 1).empty());
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST(JaargegSessie, AFailingStoreLeavesEverythingAsItWasAndSaysWhy)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    const int jaar = p.sel.HuidigJaar;
    JaargegSessie s(Seizoen(p));
    Wijzig(s);
    // The last step's table refuses every new row from now on.
    p.db.exec(QStringLiteral("CREATE TRIGGER Weiger BEFORE INSERT ON CyclusGeg BEGIN SELECT RAISE(ABORT, 'vol'); END"));
    const auto voor = AlleInhoud(p.db);
    EXPECT_FALSE(s.Opslaan());
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].first, MessageKind::Error);
    const QString melding = p.Bericht(tekst::JaarGeg::NietOpgeslagen);
    EXPECT_TRUE(o.ui.messages[0].second.startsWith(melding.left(melding.indexOf(QLatin1String("%1")))))
        << o.ui.messages[0].second.toStdString();
    EXPECT_EQ(AlleInhoud(p.db), voor) << "the competition added first is not there either";
    EXPECT_TRUE(s.Gewijzigd()) << "the session still holds its changes";

    // Once the cause is gone, the same session stores all of it.
    p.db.exec(QStringLiteral("DROP TRIGGER Weiger"));
    ASSERT_TRUE(s.Opslaan());
    EXPECT_EQ(OpgeslagenCompetities(p, 2).Gegevens[2].CompetitieNaam, QStringLiteral("Rapid"));
    EXPECT_EQ(LeesCyclusnamen(p.db, jaar, 2, 2), QStringList({"Herfst", "Winter"}));
}

// The program stays at the competition and round the user had when the session opened, whatever was
// added or deleted: a competition after it moved down keeps it under its new number; when its own
// competition goes, the one now under that number takes over at its last entered round. Annuleer
// gives the session back as it was read.
TEST(JaargegSessie, TheProgramStaysAtTheCompetitionTheUserHad)
{
    struct Geval {
        int huidig;    // the program's competition of three when the session opens
        int verwijder; // the competition deleted
        int daarna;    // the program's competition after the store
        int ronde;     // and its round
    };
    for (const Geval& g : {Geval{3, 1, 2, 4}, Geval{2, 3, 2, 4}, Geval{2, 2, 2, 6}, Geval{3, 3, 2, 5}}) {
        SCOPED_TRACE(testing::Message() << g.huidig << " less " << g.verwijder);
        AlgemeenOmgeving o;
        Programma& p = *o.p;
        o.voegCompetitieToe(QStringLiteral("Rapid"), true);
        o.voegCompetitieToe(QStringLiteral("Blitz"), true);
        for (int groep = 1; groep <= 3; ++groep)
            p.Competitiegegevens.Gegevens[groep].LaatstIngevoerdeRonde = 3 + groep;
        p.sel.HuidigeGroep = g.huidig;
        p.sel.HuidigeRonde = 4; // a round the user looks at, not the last entered one
        p.Jaargegevens.StandaardGroep = g.huidig;
        JaargegSessie s(Seizoen(p));
        ASSERT_EQ(VerwijderCompetitie(s, g.verwijder), CompetitieVerwijderen::Verwijderd);
        ASSERT_EQ(VoegCompetitieToe(s, Kopie("Jeugd")), CompetitieToevoegen::Toegevoegd);
        p.sel.HuidigeGroep = 3; // a dialog showed another competition meanwhile
        ASSERT_TRUE(s.Opslaan());
        NeemOver(s, Seizoen(p), p.sel);
        EXPECT_EQ(p.sel.HuidigeGroep, g.daarna);
        EXPECT_EQ(p.sel.HuidigeRonde, g.verwijder == g.huidig ? g.ronde : 4);
        EXPECT_EQ(p.Jaargegevens.StandaardGroep, g.daarna) << "the default follows the same way";
    }
}

TEST(JaargegSessie, AnnuleerDropsEveryChange)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    JaargegSessie s(Seizoen(p));
    const SeizoenRecords gelezen = s.Records();
    Wijzig(s);
    s.Annuleer();
    EXPECT_FALSE(s.Gewijzigd());
    EXPECT_EQ(s.Jaar(), gelezen.jaar);
    EXPECT_EQ(s.Competities(), gelezen.competities);
    EXPECT_TRUE(s.TeTesten().empty());
    EXPECT_FALSE(s.Herberekenen());
    const auto voor = AlleInhoud(p.db);
    ASSERT_TRUE(s.Opslaan());
    EXPECT_EQ(AlleInhoud(p.db), voor) << "nothing is left to store";
}

// A competition needs a name: every list and the status bar name it so. A name that is empty once
// trimmed is refused with the season settings' message before the session keeps anything.
TEST(JaargegSessie, ACompetitionWithoutANameIsRefused)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    JaargegSessie s(Seizoen(p));
    for (const char* naam : {"", "   "}) {
        TGroepgegRij nieuw = s.Competities().Gegevens[1];
        nieuw.CompetitieNaam = QString::fromLatin1(naam);
        const CompetitieBeoordeling w = BeoordeelCompetitie(s.Competities().Gegevens[1], nieuw, false);
        EXPECT_EQ(w.weigering, tekst::JaarGeg::GeenCompetitienaam);
        EXPECT_FALSE(SlaGroepgegevensOp(s, 1, w));
        EXPECT_FALSE(s.Gewijzigd());
    }
    EXPECT_FALSE(s.Competities().Gegevens[1].CompetitieNaam.isEmpty());
    EXPECT_FALSE(p.Bericht(tekst::JaarGeg::GeenCompetitienaam).isEmpty());
}

} // namespace club::test
