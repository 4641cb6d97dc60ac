// Loading the season at start: the first season of an empty database with its default rows, the
// road through the new-season dialog, the season that cannot be made, and reloading a season.
#include "program/shell/opstart.h"
#include "seasons/seizoen.h"
#include "program/shell/seizoenstart.h"
#include "kerntest.h"
#include "testservers.h"

#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

namespace {

// The row comes back as a map from column name to value. When no row matches, the map is empty, so
// a missing row fails on the column count in VergelijkRij instead of being dereferenced here.
QVariantMap SeizoenRij(db::Database& db, const QString& tabel, const db::Values& waar)
{
    QVariantMap m;
    if (const auto rij = db.findRow(tabel, waar))
        for (int i = 0; i < rij->count(); ++i)
            m.insert(rij->name(i), rij->value(i));
    return m;
}

// Every column of the row equals the expected value; columns not named are 0, false or empty.
void VergelijkRij(const QVariantMap& rij, const QVariantMap& verwacht, int kolommen)
{
    // The count pins the width of the table: a column added to it fails here until the number is
    // raised. A failing ASSERT leaves this helper but not the test that called it, which goes on
    // with its next comparison.
    ASSERT_EQ(rij.size(), kolommen);
    // The loop below walks the columns of the row, so it would not notice an expected name that
    // the row lacks. This one catches a misspelled or dropped column first.
    for (auto it = verwacht.cbegin(); it != verwacht.cend(); ++it)
        ASSERT_TRUE(rij.contains(it.key())) << it.key().toStdString();
    for (auto it = rij.cbegin(); it != rij.cend(); ++it) {
        // An invalid QVariant marks a column the test did not name, which must then be 0, false or
        // empty.
        const QVariant v = verwacht.value(it.key(), QVariant());
        if (v.isValid()) {
            // The type of the expected value chooses the comparison: 2.0 is compared as a number,
            // so that its spelling as text does not matter, while 2 and "Competitie 1" are
            // compared as text.
            if (v.typeId() == QMetaType::Double)
                EXPECT_DOUBLE_EQ(it.value().toDouble(), v.toDouble()) << it.key().toStdString();
            else
                EXPECT_EQ(it.value().toString(), v.toString()) << it.key().toStdString();
        } else {
            // Empty text also covers NULL, which QVariant turns into an empty string; the second
            // half accepts 0, 0.0 and false.
            EXPECT_TRUE(it.value().toString().isEmpty() || it.value().toDouble() == 0.0)
                << it.key().toStdString() << " = " << it.value().toString().toStdString();
        }
    }
}

// The database of a new installation with its general settings read, as InitJaar finds it.
struct SeizoenStart : Installatie {
    explicit SeizoenStart(int taal = 1, TProgramma editie = TProgramma::Schaken) : Installatie(editie)
    {
        p->sel.HuidigeTaal = taal;
        // The row has to be in the table before Read, which fetches the general settings from it.
        VoegVolledigeRijToe(db(), QStringLiteral("Algemeen"), StandaardAlgemeen(*p));
        p->AlgemeneGegevens.Read(db());
        // The tests look up their rows under this fixed year, and VorigSeizoen depends on it being
        // one later than its own 2024.
        p->sel.HuidigJaar = 2025;
        p->sel.BeginMaand = 8;
    }
};

} // namespace

TEST(FirstSeason, AnEmptyDatabaseGetsTheDefaultRowsOfEveryTable)
{
    SeizoenStart s;
    // Nothing but the general settings exists yet, neither this season nor the one before. That is
    // why InitJaar may make the default rows without a message and without opening the dialog, as
    // the checks on both show.
    ASSERT_TRUE(InitJaar(*s.p, s.d));
    EXPECT_EQ(s.p->sel.HuidigJaar, 2025);
    EXPECT_TRUE(s.ui.messages.empty());
    EXPECT_EQ(s.d.aantal(QStringLiteral("NieuwSeizoenDialoog")), 0);

    // The map names 18 of the 43 columns, so the other 25 must be 0, false or empty. A default
    // changed in the program has to be changed here as well.
    VergelijkRij(SeizoenRij(s.db(), QStringLiteral("Jaargeg"), {{"Jaar", 2025}}),
                 {{"Jaar", 2025}, {"AantalGroepen", 1}, {"StandaardGroep", 1}, {"AantalTeams", 1}, {"AantalPoules", 1},
                  {"PuntenWinstTeams", 2.0}, {"PuntenRemiseTeams", 1.0}, {"PuntenWinstExternSpeler", 1.0},
                  {"PuntenRemiseExternSpeler", 0.5}, {"MaxAantalHogerTeam", 2}, {"MinAantalEigenTeam", 2},
                  {"MinAantalExtRang", 6}, {"Valuta", 1}, {"RatingFactor", 20}, {"RatingFactorExtern", 20},
                  {"RatingBepaling", 1}, {"SorterenBondsPartijen", 1}, {"StandaardTeam", 1}},
                 43);
    VergelijkRij(SeizoenRij(s.db(), QStringLiteral("Groepgeg"), {{"Jaar", 2025}, {"Groep", 1}}),
                 {{"Jaar", 2025}, {"Groep", 1}, {"Competitienaam", "Competitie 1"}, {"VerantwoordelijkVoorGroep", 1},
                  {"MaxAantalAfzeggingen", 99}, {"MaxAantalAfzLaatsteCyclus", 99}, {"MaxAantalAfzKeizer", 99},
                  {"MaxAantalAfzPerCyclus", 99}, {"PuntenWinst", 2.0}, {"PuntenOneven", 2.0}, {"PuntenNGBS", 2.0},
                  {"PuntenVrijgesteld", 2.0}, {"PuntenWinstExtern", 2.0}, {"PuntenWinstBeunder", 2.0},
                  {"PuntenWinstKeizer", 2.0}, {"PuntenRemise", 1.0}, {"PuntenAfgezegd", 1.0}, {"PuntenRemiseExtern", 1.0},
                  {"PuntenRemiseBeunder", 1.0}, {"PuntenRemiseKeizer", 1.0}, {"PuntenNietGespRonden", 1.0},
                  {"PuntenAfzLaatsteRondeCyclus", 1.0}, {"FactorWinst", 6}, {"FactorWinstExtern", 6}, {"FactorRemise", 3},
                  {"FactorAfgezegd", 3}, {"FactorRemiseExtern", 3}, {"FactorBovenStartrating", 3}, {"FactorAfbreken", 4},
                  {"FactorOneven", 4}, {"FactorNGBS", 4}, {"FactorVrijgesteld", 4}, {"RatingWaardeBarriereFactor", 4},
                  {"FactorNietGespRonden", 1}, {"WaardeVerschil", 1}, {"AantalBordenPerPartij", 1},
                  {"FactorStartwrdMeetellen", 1}, {"Sorteren3Op", 1}, {"SorterenMin3Op", 1}, {"StartrondeKnockoutComp", 1},
                  {"SchemaNr", 1}, {"RemisePresentatieKeizer", 1}, {"HoogsteWaarde", 50}, {"HoogsteWaardeAlkmaar", 12},
                  {"PercentageTegenstanders", 75}, {"Sorteren4Op", 7}, {"SorterenMin4Op", 7}, {"RatingWaardeMaxRating", 2},
                  {"AantalTePromoveren", 2}, {"CharSubgroepEerste", "*"}, {"RangNummerInclVoorlopig", 1},
                  {"VorigeRondenHerberekenen", 1}, {"WPvoorAfzeggen", 1}, {"Wisselkleur", 1}},
                 127);
    // Three of the seven columns are named; the remaining four, whatever a club fills in later,
    // start out empty or 0.
    VergelijkRij(SeizoenRij(s.db(), QStringLiteral("ClubTeam"), {{"Jaar", 2025}, {"Team", 1}}),
                 {{"Jaar", 2025}, {"Team", 1}, {"Poule", 1}}, 7);
    VergelijkRij(SeizoenRij(s.db(), QStringLiteral("Poulegeg"), {{"Jaar", 2025}, {"Poule", 1}}),
                 {{"Jaar", 2025}, {"Poule", 1}, {"AantalTeamsInPoule", 8}, {"AantalBordenPerTeam", 8}, {"Kleur1eBord", 1}},
                 8);

    // The records hold the new season: a Swiss competition with the first pairing method.
    EXPECT_EQ(s.p->Jaargegevens.AantalGroepen, 1);
    EXPECT_EQ(s.p->Competitiegegevens.Gegevens[1].CompetitieNaam, QStringLiteral("Competitie 1"));
    EXPECT_EQ(s.p->Competitiegegevens.Gegevens[1].PuntenSysteem, 0);
    EXPECT_EQ(s.p->Competitiegegevens.Gegevens[1].IndelenOp, 0);
    EXPECT_EQ(s.p->Poulegegevens.Gegevens[1].AantalBordenPerTeam, 8);
    EXPECT_EQ(s.p->sel.HuidigeGroep, 1);
    EXPECT_EQ(s.p->sel.HuidigTeam, 1);
    EXPECT_EQ(s.p->sel.HuidigePoule, 1);
}

TEST(FirstSeason, TheCompetitionIsNamedInTheUsersLanguage)
{
    // Language 2 is the only difference from the test above, where the same default row is called
    // "Competitie 1".
    SeizoenStart s(2);
    ASSERT_TRUE(InitJaar(*s.p, s.d));
    EXPECT_EQ(s.p->Competitiegegevens.Gegevens[1].CompetitieNaam, QStringLiteral("Competition 1"));
}

TEST(FirstSeason, ExistingCompetitionTeamAndPouleRowsAreKept)
{
    // There is a competition row for 2025 but no Jaargeg row, so InitJaar still has a season to
    // make while part of it is already there.
    SeizoenStart s;
    QVariantMap eigen = StandaardGroepgeg(2025, QStringLiteral("eigen"));
    // The value 80 differs from the default 50. If InitJaar replaced the row by the default one,
    // the last check would find 50.
    eigen[QStringLiteral("HoogsteWaarde")] = 80;
    VoegVolledigeRijToe(s.db(), QStringLiteral("Groepgeg"), eigen);
    ASSERT_TRUE(InitJaar(*s.p, s.d));
    EXPECT_EQ(s.db().count(QStringLiteral("Groepgeg")), 1);
    EXPECT_EQ(s.p->Competitiegegevens.Gegevens[1].CompetitieNaam, QStringLiteral("Eigen 1"));
    EXPECT_EQ(s.p->Competitiegegevens.Gegevens[1].HoogsteWaarde, 80);
}

namespace {

// Last season (2024) with three competitions exists; this one (2025) does not.
struct VorigSeizoen : SeizoenStart {
    VorigSeizoen()
    {
        // The standard competition is 2 and not 1, so that a test can tell a standard that was
        // taken over from a fall back to the first competition.
        QVariantMap jaar = StandaardJaargeg(2024);
        jaar[QStringLiteral("AantalGroepen")] = 3;
        jaar[QStringLiteral("StandaardGroep")] = 2;
        VoegVolledigeRijToe(db(), QStringLiteral("Jaargeg"), jaar);
        for (int g = 1; g <= 3; ++g) {
            QVariantMap c = StandaardGroepgeg(2024, QStringLiteral("groep"));
            c[QStringLiteral("Groep")] = g;
            // The letter follows from the number: g = 1 gives "Groep A" and g = 3 gives 'A' + 2,
            // "Groep C".
            c[QStringLiteral("Competitienaam")] = QStringLiteral("Groep %1").arg(QChar(QLatin1Char('A' + g - 1)));
            // The last entered rounds are 11, 12 and 13. They differ so that the current round
            // shows which competition it was read from.
            c[QStringLiteral("LaatstIngevoerdeRonde")] = 10 + g;
            VoegVolledigeRijToe(db(), QStringLiteral("Groepgeg"), c);
        }
        VoegVolledigeRijToe(db(), QStringLiteral("Poulegeg"), StandaardPoulegeg(2024));
        VoegVolledigeRijToe(db(), QStringLiteral("ClubTeam"), StandaardClubTeam(2024));
    }
};

} // namespace

TEST(NewSeason, WhenOnlyLastSeasonExistsTheUserIsSentToTheNewSeasonDialog)
{
    VorigSeizoen s;
    int jaarInDialoog = 0;
    QString competitieInDialoog;
    // The state is recorded inside the callback because InitJaar has moved on to 2025 by the time
    // it returns, and what the user saw behind the dialog can no longer be read.
    s.d.nieuwSeizoen = [&] {
        jaarInDialoog = s.p->sel.HuidigJaar;
        competitieInDialoog = s.p->Competitiegegevens.Gegevens[3].CompetitieNaam;
        return false; // cancelled
    };
    ASSERT_TRUE(InitJaar(*s.p, s.d));
    // An ASSERT, because the next line indexes the first message.
    ASSERT_EQ(s.meldingen(), QStringList{s.tekst(tekst::Hoofdvenster::GeenSeizoenGegevens)});
    EXPECT_EQ(s.ui.messages[0].first, MessageKind::Warning);
    EXPECT_EQ(s.d.aantal(QStringLiteral("NieuwSeizoenDialoog")), 1);
    // The dialog is shown over last season, loaded.
    EXPECT_EQ(jaarInDialoog, 2024);
    EXPECT_EQ(competitieInDialoog, QStringLiteral("Groep C"));
    // Cancelled: this season starts from the default rows.
    EXPECT_EQ(s.p->sel.HuidigJaar, 2025);
    EXPECT_EQ(s.p->Jaargegevens.AantalGroepen, 1);
    EXPECT_EQ(s.p->Competitiegegevens.Gegevens[1].CompetitieNaam, QStringLiteral("Competitie 1"));
    // Entries of last season do not linger beyond this season's count.
    EXPECT_EQ(s.p->Competitiegegevens.Gegevens[3].CompetitieNaam, QString());
    // Cancelling must leave the stored rows of last season alone.
    EXPECT_TRUE(s.db().exists(QStringLiteral("Jaargeg"), {{"Jaar", 2024}}));
}

TEST(NewSeason, ASeasonMadeInTheDialogIsACopyOfLastSeason)
{
    VorigSeizoen s;
    s.d.nieuwSeizoen = [&] {
        // What the seasons subsystem does on confirmation.
        ++s.p->sel.HuidigJaar;
        // CreateJaarGegevens writes the records in memory under the year of the selection. With
        // 2024 loaded and the year raised to 2025, the copy lands in 2025; the year is then
        // lowered again, so that InitJaar finds the selection as it was when the dialog opened.
        CreateJaarGegevens(SeizoenOmgevingVan(*s.p), s.p->sel);
        --s.p->sel.HuidigJaar;
        return true;
    };
    ASSERT_TRUE(InitJaar(*s.p, s.d));
    EXPECT_EQ(s.p->sel.HuidigJaar, 2025);
    EXPECT_EQ(s.p->Jaargegevens.AantalGroepen, 3);
    EXPECT_EQ(s.db().count(QStringLiteral("Groepgeg"), {{"Jaar", 2025}}), 3);
    EXPECT_EQ(s.p->Competitiegegevens.Gegevens[3].CompetitieNaam, QStringLiteral("Groep C"));
    // The standard competition of the copy is current, with its last entered round (a new
    // season's rows start without entered rounds).
    EXPECT_EQ(s.p->sel.HuidigeGroep, 2);
    // Competition 2 had 12 as its last entered round in 2024. A 12 here would mean that the round
    // was copied along or left over from the season loaded before.
    EXPECT_EQ(s.p->sel.HuidigeRonde, 0);
    // The last menu state is the one that counts. With three competitions there is another one to
    // change to or promote to; the season with one competition in the next test has the first of
    // these switched off.
    EXPECT_TRUE(s.d.menus.back().Veranderenvangroep);
    EXPECT_TRUE(s.d.menus.back().Promoveerspelers);
}

TEST(SeasonLoad, OneCompetitionIsAlwaysTheCurrentOne)
{
    SeizoenStart s;
    QVariantMap jaar = StandaardJaargeg(2025);
    // The default season has one competition, so a standard of 4 points at none. Loading has to
    // correct this in memory, while the stored row keeps its 4.
    jaar[QStringLiteral("StandaardGroep")] = 4;
    VoegVolledigeRijToe(s.db(), QStringLiteral("Jaargeg"), jaar);
    QVariantMap c = StandaardGroepgeg(2025, QStringLiteral("groep"));
    c[QStringLiteral("LaatstIngevoerdeRonde")] = 6;
    VoegVolledigeRijToe(s.db(), QStringLiteral("Groepgeg"), c);
    ASSERT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(*s.p), s.p->sel, s.d));
    EXPECT_EQ(s.p->sel.HuidigeGroep, 1);
    EXPECT_EQ(s.p->Jaargegevens.StandaardGroep, 1);
    // The empty condition is enough to find the row, since the table holds just the one inserted
    // above.
    EXPECT_EQ(s.db().findRow(QStringLiteral("Jaargeg"), {})->getInt(QStringLiteral("StandaardGroep")), 4); // not written
    EXPECT_EQ(s.p->sel.HuidigeRonde, 6);
    ASSERT_FALSE(s.d.menus.empty());
    EXPECT_FALSE(s.d.menus.back().Veranderenvangroep);
    EXPECT_EQ(s.d.aantal(QStringLiteral("SorterenIntern")), 1);
}

TEST(SeasonLoad, AStandardCompetitionOutsideTheSeasonFallsBackToTheFirst)
{
    VorigSeizoen s;
    s.p->sel.HuidigJaar = 2024;
    // Competition 7 does not exist among the three. The statement needs no WHERE, because 2024 is
    // the only season in the table.
    s.db().exec(QStringLiteral("UPDATE Jaargeg SET StandaardGroep = 7"));
    ASSERT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(*s.p), s.p->sel, s.d));
    EXPECT_EQ(s.p->sel.HuidigeGroep, 1);
    // Round 11 is 10 + 1, the round of competition 1. A 12 would mean that the round still came
    // from competition 2, the standard before the update.
    EXPECT_EQ(s.p->sel.HuidigeRonde, 11);
}

TEST(SeasonLoad, AMissingSeasonChangesNothing)
{
    VorigSeizoen s;
    s.p->sel.HuidigJaar = 2024;
    // A season is loaded first, so that there are filled records to compare with after the failed
    // load.
    ASSERT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(*s.p), s.p->sel, s.d));
    const TCompetitiegeg voor = s.p->Competitiegegevens;
    // Both copies are values, taken before the year changes. Afterwards the selection cannot be
    // compared as a whole, because the test itself sets its year to 2030, so the current
    // competition stands for it.
    const Selectie selVoor = s.p->sel;
    s.p->sel.HuidigJaar = 2030;
    EXPECT_FALSE(InitJaarGegevens(SeizoenOmgevingVan(*s.p), s.p->sel, s.d));
    EXPECT_EQ(s.p->Competitiegegevens, voor);
    EXPECT_EQ(s.p->sel.HuidigeGroep, selVoor.HuidigeGroep);
}

TEST(SeasonLoad, CreateJaarGegevensWritesTheLoadedSeasonUnderAnotherYear)
{
    VorigSeizoen s;
    s.p->sel.HuidigJaar = 2024;
    ASSERT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(*s.p), s.p->sel, s.d));
    // The target is neither the loaded year nor the next one, which shows that the rows go to
    // whatever year the selection holds.
    s.p->sel.HuidigJaar = 1995;
    CreateJaarGegevens(SeizoenOmgevingVan(*s.p), s.p->sel);
    EXPECT_EQ(s.db().count(QStringLiteral("Groepgeg"), {{"Jaar", 1995}}), 3);
    EXPECT_EQ(s.db().count(QStringLiteral("Poulegeg"), {{"Jaar", 1995}}), 1);
    EXPECT_EQ(s.db().count(QStringLiteral("ClubTeam"), {{"Jaar", 1995}}), 1);
    // Reading the new year back through the normal load shows that the rows written are complete
    // enough to open as a season. The names must come from 1995, since that is the year now
    // selected.
    ASSERT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(*s.p), s.p->sel, s.d));
    EXPECT_EQ(s.p->Competitiegegevens.Gegevens[2].CompetitieNaam, QStringLiteral("Groep B"));
    EXPECT_EQ(s.p->Jaargegevens.AantalGroepen, 3);
}

TEST(SeasonLoad, ASeasonThatCannotBeMadeIsShownAndReported)
{
    // Where the test server cannot run, the test is skipped with the reason instead of failing.
    if (const QString why = FtpTestServer::unavailable(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    FtpTestServer ftp(QStringLiteral("maker"), QStringLiteral("geheim"));
    ASSERT_TRUE(ftp.start()) << ftp.error().toStdString();
    Verbinding online(true);

    SeizoenStart s;
    s.p->MakerServer.Host = ftp.host();
    s.p->MakerServer.User = QStringLiteral("maker");
    s.p->MakerServer.Password = QStringLiteral("geheim");
    s.p->sel.HuidigJaar = 40000; // beyond what a season column holds
    EXPECT_FALSE(InitJaar(*s.p, s.d));
    EXPECT_EQ(s.p->sel.HuidigJaar, 40000);
    // The message on screen may go on after the year, hence startsWith, while the report line must
    // end with exactly this text.
    const QString tekst = s.tekst(tekst::Hoofdvenster::SeizoenOnleesbaar) + QStringLiteral(" 40000");
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_TRUE(s.ui.messages[0].second.startsWith(tekst));
    EXPECT_EQ(s.db().count(QStringLiteral("Jaargeg")), 0); // nothing half-made
    // The report is read back from the server's own file, which proves that it was sent. Trimming
    // removes the line end before the comparison with the tail.
    const auto rapport = ftp.read(QStringLiteral("MsgError"));
    ASSERT_TRUE(rapport.has_value());
    EXPECT_TRUE(QString::fromUtf8(*rapport).trimmed().endsWith(QStringLiteral("; ") + tekst)) << rapport->toStdString();
}
