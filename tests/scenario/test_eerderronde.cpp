// An earlier round as the lists show it, over a played season: worked out in memory, the standings
// lists, the cross and score tables and the round lines read the same rows as after a recalculation of
// that round was stored, in every competition (Keizer, Swiss, a team competition's teams and its teams'
// players), and reading them, with the website of that round, leaves the database file as it was.
#include "seizoen.h"

#include "competition/roundlists/rondelijnen.h"
#include "competition/standings/herberekening.h"
#include "competition/standings/standomgeving.h"
#include "competition/standingslists/tabeldb.h"
#include "website/website.h"
#include "testsupport.h"

#include <QDateTime>
#include <QFile>

namespace club::test {
namespace {

// Puts the column name before every value, so a changed column name or column order shows up as a
// difference, just as a changed value does. A row with A = 1 and an empty B becomes "A=1|B=|" and
// a newline; a null and an empty string give the same text.
QString EerderRijen(const std::vector<db::Row>& rijen)
{
    QString s;
    for (const db::Row& r : rijen) {
        for (int i = 0; i < r.count(); ++i)
            s += r.name(i) + QLatin1Char('=') + r.value(i).toString() + QLatin1Char('|');
        s += QLatin1Char('\n');
    }
    return s;
}

// One result row as a line of text, shared by the tables and the round lines so that both are
// compared on the same ten fields. A floating-point field passes through arg's default format of
// six significant digits, so a smaller difference does not show.
QString EerderUitslag(const standings::Uitslag& u)
{
    return QStringLiteral("%1/%2/%3 tegen %4 %5 %6: %7 %8 %9 %10\n")
        .arg(u.Lidnummer)
        .arg(u.Ronde)
        .arg(u.WedstrijdType)
        .arg(u.LidnummerTegenstander)
        .arg(u.Kleur)
        .arg(u.Score)
        .arg(u.Punten)
        .arg(u.VoorlopigePunten)
        .arg(u.BordPunten)
        .arg(u.Rating);
}

// What the lists of competition `groep` read for the context's round, as text.
QString EerderGelezen(const LijstOmgeving& o, int groep)
{
    // Each part gets a heading with its list number or table flags, so a failed comparison shows
    // which reading differs.
    QString s;
    for (const standingslists::RanglijstSoort& soort : standingslists::RanglijstSoorten())
        s += QStringLiteral("lijst %1\n").arg(soort.LijstNummer) + EerderRijen(standingslists::LeesRanglijstRijen(o, soort));
    // Held for the rest of the function: the table questions below carry only the bare pointer
    // from stand.get(), so the standings have to outlive both loops.
    const std::shared_ptr<const standings::RondeStand> stand = StandNaRonde(o.kern, o.jaar, o.competities, groep, o.rangschikking);
    const TGroepgegRij& c = o.competities.Gegevens[groep];
    // All four combinations of ordering by name and splitting by subgroup, each with a fresh
    // question.
    for (const bool opNaam : {false, true})
        for (const bool perSubgroep : {false, true}) {
            standingslists::TabelVraag v;
            v.Jaar = o.kern.sel.HuidigJaar;
            v.Groep = groep;
            v.StartRonde = o.kern.sel.StartRonde;
            v.EindRonde = o.kern.sel.EindRonde;
            v.team = PerTeam(c, o.rangschikking);
            v.opNaam = opNaam;
            v.perSubgroep = perSubgroep;
            v.stand = stand.get();
            const standingslists::TabelGegevens g = standingslists::LaadTabel(o.kern.db, v);
            s += QStringLiteral("tabel %1 %2\n").arg(opNaam).arg(perSubgroep);
            // spelers and rangnummers run parallel: the rank at index i belongs to the player at
            // index i.
            for (size_t i = 0; i < g.spelers.size(); ++i) {
                const standingslists::TabelSpeler& t = g.spelers[i];
                s += QStringLiteral("%1 %2 %3 %4 %5 %6\n").arg(t.Lidnummer).arg(t.Naam, t.Subgroep).arg(t.TotaalPunten).arg(t.Percentage).arg(g.rangnummers[i]);
            }
            for (const standings::Uitslag& u : g.uitslagen)
                s += EerderUitslag(u);
        }
    const roundlists::RondeLijnInvoer in = roundlists::LaadRondeLijnen(o, groep);
    s += QStringLiteral("lijnen\n");
    for (const auto& [lid, w] : in.stand)
        s += QStringLiteral("%1: %2 %3 %4 %5 %6 %7 %8\n")
                 .arg(lid)
                 .arg(w.TotaalPunten)
                 .arg(w.WSTotaalPunten)
                 .arg(w.WaardePunten)
                 .arg(w.VorigeWaardePunten)
                 .arg(w.AantalIntPartijen)
                 .arg(w.Rating)
                 .arg(w.AantalAfzeggingen);
    for (const standings::Uitslag& u : in.rijen)
        s += EerderUitslag(u);
    return s;
}


} // namespace

// Each pass runs in a fixed order: read the earlier round from memory, compare the file, store
// that round's recalculation, read again, then put the last round back. The file comparison has to
// come before the storing, which does write, and the last step gives the next pass the season as
// played.
TEST(ScenarioEerdereRonde, ToontWatEenHerberekeningVanDieRondeZouOpslaanEnSchrijftNiets)
{
    // Declared before the season, so it is destroyed after it and the folder outlives the open
    // database.
    QTemporaryDir dir;
    Seizoen s(dir.path());
    ASSERT_NO_FATAL_FAILURE(s.Begin());
    for (int r = 1; r <= 4; ++r)
        ASSERT_NO_FATAL_FAILURE(s.SpeelRonde(r));
    Programma& p = s.p;
    s.ui.messages.clear(); // what playing the rounds said
    const QString pad = p.db.path();
    for (const auto& [groep, wie] : {std::pair{Keizer, Rangschikking::Teams}, std::pair{Zwitsers, Rangschikking::Teams},
                                    std::pair{Teams, Rangschikking::Teams}, std::pair{Teams, Rangschikking::TeamSpelers}}) {
        // Rounds 0 to 3 are looked back at and round 4 is left out, being the current state
        // already; four combinations of competition and ranking make 16 passes.
        const int laatste = p.Competitiegegevens.Gegevens[groep].LaatstIngevoerdeRonde;
        ASSERT_EQ(laatste, 4) << groep;
        for (int ronde = 0; ronde < laatste; ++ronde) {
            SCOPED_TRACE(QStringLiteral("competition %1 %2 round %3").arg(groep).arg(int(wie)).arg(ronde).toStdString());
            LijstOmgeving o = LijstOmgeving::Van(p);
            o.rangschikking = wie;
            Selectie& sel = o.kern.sel;
            sel.HuidigeGroep = groep;
            sel.StartRonde = 1;
            // Round 0 is the standing before any game: HuidigeRonde is 0 while the range stays at
            // 1 to 1, so it never ends before it starts.
            sel.EindRonde = std::max(1, ronde);
            sel.HuidigeRonde = ronde;
            const QByteArray voor = test::FileBytes(pad);
            const QString inGeheugen = EerderGelezen(o, groep);
            website::MaakSite(o, QDateTime(QDate(Jaar, 10, 1), QTime(20, 0)));
            EXPECT_EQ(test::FileBytes(pad), voor) << "looking back wrote to the database";

            // The round recalculated and stored as the last entered, then read as stored (the round is the last
            // the lists know).
            TCompetitiegeg competities = p.Competitiegegevens;
            // Set on the copy only. The program's own record keeps 4 as its last entered round,
            // which the restoring step at the end of the pass relies on.
            competities.Gegevens[groep].Sorteren = true;
            competities.Gegevens[groep].LaatstIngevoerdeRonde = ronde;
            standings::SorteerOpdracht opdracht;
            opdracht.Groep = groep;
            opdracht.AantalGroepen = p.Jaargegevens.AantalGroepen;
            // Has to follow the ranking under test, or the teams would be stored while the players
            // are read, or the other way round.
            opdracht.TeamSpelersSorteren = wie == Rangschikking::TeamSpelers;
            // The season's own rating settings, so that the stored recalculation works by the same
            // rules as the season.
            opdracht.rating.RatingFactor = p.Jaargegevens.RatingFactor;
            opdracht.rating.SoortRatingFactorIntern = p.Jaargegevens.SoortRatingFactorIntern;
            opdracht.rating.RatingBepaling = p.Jaargegevens.RatingBepaling;
            opdracht.rating.RatingExtern = p.Jaargegevens.RatingExtern;
            opdracht.rating.RatingFactorExtern = p.Jaargegevens.RatingFactorExtern;
            opdracht.rating.SoortRatingFactorExtern = p.Jaargegevens.SoortRatingFactorExtern;
            opdracht.rating.RatingWinstBijExtern = p.Jaargegevens.RatingWinstBijExtern;
            opdracht.rating.RatingWinstBijOneven = p.Jaargegevens.RatingWinstBijOneven;
            opdracht.rating.RatingTotaal = p.Jaargegevens.RatingTotaal;
            ASSERT_EQ(standings::SorteerGroep(p.db, sel, competities, opdracht), ronde);
            // Differs from the first reading's context only in the competition records, where this
            // round counts as the last entered.
            const LijstOmgeving opgeslagen{o.kern, o.algemeen, o.jaar, competities, o.club, o.programmaMap, wie};
            // Compared as std::string so that a failure prints readable text.
            EXPECT_EQ(EerderGelezen(opgeslagen, groep).toStdString(), inGeheugen.toStdString());

            // The last round's standings stored again, as the season holds them.
            StandOmgeving terug{Omgeving::Van(p), p.Jaargegevens, p.Competitiegegevens, wie};
            terug.kern.sel.HuidigeGroep = groep;
            HerberekenLaatsteRonde(terug);
        }
    }
    // The messages were cleared after the rounds were played, so anything here was said by the
    // readings, the website or the recalculations, and fails the test.
    for (const auto& [soort, tekst] : s.ui.messages)
        ADD_FAILURE() << "said: " << tekst.toStdString();
}

} // namespace club::test
