// Promotion and relegation between a Swiss and an Alkmaar competition: the start values the moved
// players get, and every refused step (a check, a No, a database refusal) leaving both competitions
// as they were.
#include "app/records/competitiecodes.h"
#include "teamshulp.h"

#include "competition/participants/promotie.h"
#include "tekst/teams.h"
#include "competition/standings/stand.h"

#include <functional>

namespace club::test {
namespace {

TEST(Promotie, StartWaardenUitDeGespeeldeRonden)
{
    // One case: the settings of the target competition and the player's rating, then the expected
    // results. An empty optional expects that no value is set, which differs from an expected 0.
    struct PromotieGeval {
        int systeem, laatste, max, cycli;
        bool perCyclus;
        double remise;
        int factor, rating;
        int F, R;
        std::optional<double> beginPunten;
        std::optional<int> startWaarde;
    };
    // Swiss gives a draw for each round: 5 rounds of 1 make 5. In the Alkmaar cases 2400 is worth
    // 40 and 2250 is worth 36, and the points are 4 x 36 = 144 and 4 x 32 = 128, so a round counts
    // 4 less than the rating value. With 20 rounds in 2 cycles, played per cycle, round 13 lies in
    // the cycle that starts at round 11, so only 3 rounds count. Keizer gets neither value.
    const PromotieGeval gevallen[] = {
        {int(PuntenSysteem::Zwitsers), 5, 9, 0, false, 1, 0, 1800, 1, 5, 5.0, std::nullopt},
        {int(PuntenSysteem::Zwitsers), 0, 9, 0, false, 0.5, 0, 1800, 1, 0, 0.0, std::nullopt},
        {int(PuntenSysteem::Alkmaar), 4, 9, 0, false, 0, 2, 2400, 1, 4, 144.0, 40},
        {int(PuntenSysteem::Alkmaar), 4, 9, 0, false, 0, 2, 2250, 1, 4, 128.0, 36},
        {int(PuntenSysteem::Zwitsers), 13, 20, 2, true, 1, 0, 1800, 11, 3, 3.0, std::nullopt},
        {int(PuntenSysteem::Zwitsers), 13, 20, 2, false, 1, 0, 1800, 1, 13, 13.0, std::nullopt},
        {int(PuntenSysteem::Keizer), 13, 20, 2, true, 1, 0, 1800, 11, 3, std::nullopt, std::nullopt},
    };
    for (const PromotieGeval& g : gevallen) {
        TGroepgegRij doel;
        doel.PuntenSysteem = g.systeem;
        doel.LaatstIngevoerdeRonde = g.laatste;
        doel.MaxAantalRonden = g.max;
        doel.AantalCycli = g.cycli;
        doel.CompetitiePerCyclus = g.perCyclus;
        doel.PuntenRemise = g.remise;
        doel.FactorNietGespRonden = g.factor;
        // The three Alkmaar settings are filled in for every case, so the empty start values of
        // the other systems come from the system and not from missing settings.
        doel.HoogsteWaardeAlkmaar = 40;
        doel.WaardeVerschil = 2;
        doel.RatingWaardeMaxRating = 6;
        const promotie::Strek s = promotie::GespeeldeStrek(doel);
        EXPECT_EQ(s.F, g.F);
        EXPECT_EQ(s.R, g.R);
        promotie::Verplaatsing v;
        // The rating has to be in place before the calculation, which reads it from the same
        // object that it writes the start values to.
        v.StartRating = g.rating;
        promotie::BerekenStartWaarden(doel, v);
        // Both sides are optionals, so the second case tells a start of 0.0 points from no start
        // points at all.
        EXPECT_EQ(v.BeginPunten, g.beginPunten) << g.laatste << " " << g.rating;
        EXPECT_EQ(v.StartWaarde, g.startWaarde);
    }
}

// Competition 1: Alkmaar, 4 rounds entered, members 5 to 8; competition 2: Swiss, 5 rounds entered,
// members 1 to 4. Member 1 once played in competition 1.
struct PromotieTest : TeamTest {
    PromotieTest()
    {
        TGroepgegRij& T = competitie(1);
        T.PuntenSysteem = int(PuntenSysteem::Alkmaar);
        // The last paired and the last entered round must be equal. A paired round beyond the
        // entered one makes Promoveer refuse, as two cases further on show.
        T.LaatstIngevoerdeRonde = T.LaatstIngedeeldeRonde = 4;
        T.HoogsteWaardeAlkmaar = 40;
        T.WaardeVerschil = 2;
        T.RatingWaardeMaxRating = 6;
        T.FactorNietGespRonden = 2;
        bewaarCompetitie(1);
        TGroepgegRij& S = competitie(2);
        S.PuntenSysteem = int(PuntenSysteem::Zwitsers);
        S.LaatstIngevoerdeRonde = S.LaatstIngedeeldeRonde = 5;
        S.PuntenRemise = 1;
        S.AantalTePromoveren = 2;
        bewaarCompetitie(2);
        const char* namen[] = {"Appel", "Bos", "Claes", "Dekker", "Eik", "Fuik", "Gans", "Hoek"};
        // Everything derives from l, so a moved player's values can be traced. Member 7, for
        // example, has start rating 1907, rank 3 in competition 1, standings rating 2350, and 7 %
        // 3 = 1 and 7 % 4 = 3 for the last two figures.
        for (int l = 1; l <= 8; ++l) {
            lid(l, QStringLiteral("V%1").arg(l), QLatin1String(namen[l - 1]), Jaar, l == 2 ? QStringLiteral("van") : QString());
            deelnemer(l, l <= 4 ? 2 : 1, true, 0, 1900 + l);
            stand(l, l <= 4 ? 2 : 1, l <= 4 ? l : l - 4, 2000 + 50 * l, l % 3, l % 4);
        }
        // This leaves member 1 a row in competition 1 that is not playing, so the promotion meets
        // an existing row for him and none for member 2.
        deelnemer(1, 1, false);
        // Reason 2 is expected to move along with member 2, while reason 13 of member 7 has to
        // become 0 in the other competition.
        p.db.updateRows(QStringLiteral("LedenGrp"), {{"LidNummer", 2}, {"Groep", 2}}, {{"StandaardAfwReden", 2}});
        p.db.updateRows(QStringLiteral("LedenGrp"), {{"LidNummer", 7}, {"Groep", 1}}, {{"StandaardAfwReden", 13}});
        // Ratings 2400 and 2250 give the rating values 40 and 36 in competition 1.
        p.db.updateRows(QStringLiteral("Afgelint"), {{"Lidnummer", 1}}, {{"Rating", 2400}});
        p.db.updateRows(QStringLiteral("Afgelint"), {{"Lidnummer", 2}}, {{"Rating", 2250}});
    }

    // The full text of the participant rows and the competition settings in a fixed order, so two
    // snapshots are equal only if none of these rows changed. Standings are not part of it.
    QStringList toestand()
    {
        return rijen(QStringLiteral("LedenGrp"), QStringLiteral("LidNummer, Groep"))
            + rijen(QStringLiteral("Groepgeg"), QStringLiteral("Jaar, Groep"));
    }
    QString b(tekst::Bericht nr) const { return p.Bericht(nr); }
    // Dereferences the search result without a check, so the row must exist.
    db::Row rij(int lid, int groep) { return *p.db.findRow(QStringLiteral("LedenGrp"), {{"LidNummer", lid}, {"Groep", groep}}); }
};

TEST_F(PromotieTest, PromoveertEnDegradeertMetStartwaarden)
{
    ui.answers = {Answer::Yes, Answer::Yes};
    promotie::Plan plan;
    // The last flag decides which rating goes along. With true member 1 starts on the standings
    // rating 2400; the next test passes false and gets the start rating 1901.
    ASSERT_EQ(promotie::Promoveer(om(), {2, 1, true, true}, &plan), promotie::Uitkomst::Uitgevoerd);
    ASSERT_EQ(ui.questions.size(), 2u);
    EXPECT_EQ(ui.questions[0], b(tekst::Promotie::BevestigPromotie) + "\n\nV1 Appel\nV2 van Bos");
    // As many go down as come up: members 7 and 8 hold ranks 3 and 4, the last two places of
    // competition 1.
    EXPECT_EQ(ui.questions[1], b(tekst::Promotie::BevestigDegradatie) + "\n\nV7 Gans\nV8 Hoek");
    EXPECT_TRUE(ui.messages.empty());

    // The expected row in the new competition. The start points belong to the round after the last
    // one entered, 4 + 1 = 5 or 5 + 1 = 6, and afz and oneven are the figures from the standings
    // of the competition left behind.
    struct Verwacht {
        int lid, groep;
        bool speelt;
        int ronde, rating, reden, afz, oneven, volgnr;
        double beginPunten;
        int startWaarde;
    };
    const Verwacht verwacht[] = {
        // Into the Alkmaar competition: current rating, its rating value, 4 rounds of it; member 1's old
        // row is taken back, member 2 gets a new one. Numbered on after the highest number there (8).
        {1, 1, true, 5, 2400, 0, 1, 1, 9, 144, 40},
        {2, 1, true, 5, 2250, 2, 2, 2, 10, 128, 36},
        // Into the Swiss competition: a draw for each of its 5 rounds; an own absence reason of the
        // competition left behind does not go along. Numbered on after 4.
        {7, 2, true, 6, 2350, 0, 1, 3, 5, 5, 0},
        {8, 2, true, 6, 2400, 0, 2, 0, 6, 5, 0},
    };
    for (const Verwacht& v : verwacht) {
        const db::Row r = rij(v.lid, v.groep);
        EXPECT_EQ(r.getBool(u"Speelt"), v.speelt) << v.lid;
        EXPECT_EQ(r.getInt(u"RondeVanStartPunten"), v.ronde) << v.lid;
        EXPECT_EQ(r.getInt(u"StartRating"), v.rating) << v.lid;
        EXPECT_EQ(r.getInt(u"StandaardAfwReden"), v.reden) << v.lid;
        EXPECT_EQ(r.getInt(u"StartAfzeggingen"), v.afz) << v.lid;
        EXPECT_EQ(r.getInt(u"StartRondeOneven"), v.oneven) << v.lid;
        EXPECT_EQ(r.getInt(u"LidVolgnummer"), v.volgnr) << v.lid;
        EXPECT_DOUBLE_EQ(r.getDouble(u"BeginPunten"), v.beginPunten) << v.lid;
        EXPECT_EQ(r.getInt(u"StartWaarde"), v.startWaarde) << v.lid;
        EXPECT_EQ(r.getInt(u"Jaar"), Jaar);
        // 3 - groep turns 1 into 2 and 2 into 1. The row left behind must still exist, only no
        // longer playing.
        EXPECT_FALSE(rij(v.lid, 3 - v.groep).getBool(u"Speelt")) << v.lid << " left the other competition";
    }
    for (int l : {3, 4, 5, 6})
        EXPECT_TRUE(rij(l, l <= 4 ? 2 : 1).getBool(u"Speelt"));
    // Read into a fresh object to prove that the mark was stored for both competitions; the last
    // check looks at the copy in memory.
    TCompetitiegeg opgeslagen;
    ASSERT_TRUE(opgeslagen.Read(p.db, p.sel, 2));
    EXPECT_TRUE(opgeslagen.Gegevens[1].Sorteren);
    EXPECT_TRUE(opgeslagen.Gegevens[2].Sorteren);
    EXPECT_TRUE(p.Competitiegegevens.Gegevens[1].Sorteren);
}

TEST_F(PromotieTest, MeerTePromoverenDanSpelersBegrenstDeDegradatieNietEnPromovendiGaanNietTerug)
{
    // Three are asked for, but with members 3 and 4 switched off only 1 and 2 can go up. The
    // number going down stays 3 and does not shrink to the number promoted.
    competitie(2).AantalTePromoveren = 3;
    p.db.updateRows(QStringLiteral("LedenGrp"), {{"Groep", 2}, {"LidNummer", 3}}, {{"Speelt", false}});
    p.db.updateRows(QStringLiteral("LedenGrp"), {{"Groep", 2}, {"LidNummer", 4}}, {{"Speelt", false}});
    // Member 2 already plays in the target and stands last there: asked about, and not relegated.
    deelnemer(2, 1, true);
    // Rank 9 puts member 2 below everyone in the target, where a plain choice from the bottom
    // would send him straight back.
    stand(2, 1, 9);
    p.db.exec(QStringLiteral("Delete From Afgelint Where Lidnummer = 2 and Groep = 2"));
    stand(2, 2, 2, 2250);
    // The extra Yes is for the question about member 2, which comes between the promotion and the
    // relegation.
    ui.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
    promotie::Plan plan;
    ASSERT_EQ(promotie::Promoveer(om(), {2, 1, true, false}, &plan), promotie::Uitkomst::Uitgevoerd);
    ASSERT_EQ(plan.promoties.size(), 2u);
    ASSERT_EQ(plan.degradaties.size(), 3u);
    EXPECT_EQ(ui.questions[1], "V2 van Bos " + b(tekst::Promotie::SpeeltAlInDoel));
    for (const promotie::Verplaatsing& v : plan.degradaties)
        EXPECT_NE(v.LidNummer, 2);
    EXPECT_EQ(rij(1, 1).getInt(u"StartRating"), 1901) << "the start rating of the competition left";
}

TEST_F(PromotieTest, EenGeweigerdeStapLaatBeideCompetitiesZoalsZeWaren)
{
    deelnemer(2, 1, true); // member 2 already plays in the target: message 4
    // Taken after member 2's extra row is added, so that row belongs to the state each refusal
    // must leave behind.
    const QStringList voor = toestand();
    // An empty zet means the settings stay as they are, and vragen is the number of questions
    // asked before the step ended.
    struct PromotieGeval {
        const char* wat;
        std::function<void(PromotieTest&)> zet;
        promotie::Opdracht opdracht;
        std::deque<Answer> antwoorden;
        promotie::Uitkomst uitkomst;
        std::optional<tekst::Bericht> bericht; // none: no message
        size_t vragen;
    };
    // The first three cases stop one question later each time. The others fail a check on the
    // settings, which has to happen before anything is asked, hence 0 questions. Choosing the same
    // competition twice has its own outcome, Sluiten, where the other refusals give Gestopt.
    const PromotieGeval gevallen[] = {
        {"No to the promotion", {}, {2, 1}, {Answer::No}, promotie::Uitkomst::Gestopt, std::nullopt, 1},
        {"No to the player who plays there", {}, {2, 1}, {Answer::Yes, Answer::No}, promotie::Uitkomst::Gestopt, std::nullopt, 2},
        {"No to the relegation", {}, {2, 1}, {Answer::Yes, Answer::Yes, Answer::No}, promotie::Uitkomst::Gestopt, std::nullopt, 3},
        {"the same competition", {}, {2, 2}, {}, promotie::Uitkomst::Sluiten, tekst::Promotie::Zelfde, 0},
        {"nobody to promote", [](PromotieTest& t) { t.competitie(2).AantalTePromoveren = 0; }, {2, 1}, {},
         promotie::Uitkomst::Gestopt, tekst::Promotie::Niemand, 0},
        {"a negative number", [](PromotieTest& t) { t.competitie(2).AantalTePromoveren = -2; }, {2, 1}, {},
         promotie::Uitkomst::Gestopt, tekst::Promotie::Niemand, 0},
        {"the source has a paired round", [](PromotieTest& t) { t.competitie(2).LaatstIngedeeldeRonde = 6; }, {2, 1}, {},
         promotie::Uitkomst::Gestopt, tekst::Promotie::BronOpen, 0},
        {"the target has a paired round", [](PromotieTest& t) { t.competitie(1).LaatstIngedeeldeRonde = 5; }, {2, 1}, {},
         promotie::Uitkomst::Gestopt, tekst::Promotie::DoelOpen, 0},
        {"teams and single boards", [](PromotieTest& t) { t.competitie(1).AantalBordenPerpartij = 4; }, {2, 1}, {},
         promotie::Uitkomst::Gestopt, tekst::Promotie::TeamEnEnkel, 0},
    };
    // zet changes the settings in memory, so each case starts from this copy. Without it the 0
    // players to promote would carry over and hide the checks that follow.
    const TCompetitiegeg instellingen = p.Competitiegegevens;
    for (const PromotieGeval& g : gevallen) {
        p.Competitiegegevens = instellingen;
        // Calling an empty std::function throws, and the cases without a change have one.
        if (g.zet)
            g.zet(*this);
        ui.questions.clear();
        ui.answers = g.antwoorden;
        EXPECT_EQ(promotie::Promoveer(om(), g.opdracht), g.uitkomst) << g.wat;
        EXPECT_EQ(neemMeldingen(), g.bericht ? QStringList{b(*g.bericht)} : QStringList{}) << g.wat;
        EXPECT_EQ(ui.questions.size(), g.vragen) << g.wat;
        EXPECT_EQ(toestand(), voor) << g.wat;
    }
}

TEST_F(PromotieTest, EenWeigeringVanDeDatabaseLaatAllesZoalsHetWas)
{
    // Member 8 has no row in competition 2, so relegating him needs an insert, which this trigger
    // aborts. The moves of members 1, 2 and 7 belong to the same step and have to be undone with
    // it.
    p.db.exec(QStringLiteral("Create Trigger weiger Before Insert On LedenGrp When NEW.LidNummer = 8 "
                             "Begin Select Raise(Abort, 'geweigerd'); End"));
    const QStringList voor = toestand();
    ui.answers = {Answer::Yes, Answer::Yes};
    EXPECT_EQ(promotie::Promoveer(om(), {2, 1, true, false}), promotie::Uitkomst::Gestopt);
    const QStringList meldingen = neemMeldingen();
    ASSERT_EQ(meldingen.size(), 1);
    // Only the start is compared, which leaves room for further text after the fixed message.
    EXPECT_TRUE(meldingen[0].startsWith(b(tekst::Promotie::NietUitgevoerd)));
    EXPECT_EQ(toestand(), voor);
    // The mark in memory is not covered by a database rollback, so it is checked separately.
    EXPECT_FALSE(p.Competitiegegevens.Gegevens[1].Sorteren);
}

} // namespace
} // namespace club::test
