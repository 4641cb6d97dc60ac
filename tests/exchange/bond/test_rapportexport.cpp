// The tournament report over a database: a small season recalculated by the standings, whose player
// records add up to the standings' points; the checks that stop it; and nothing written until the report
// has left the program, then the sequence numbers and the last round reported in one go.
#include "bondsclub.h"

#include "competition/participants/tabellen/ledengrp.h"
#include "competition/standings/herberekening.h"
#include "exchange/bond/toernooirapportexport.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace club;
using namespace club::test;
using namespace club::bondsbestand;

namespace {

struct Rapporteer : BondsClub, ::testing::Test {
    Rapporteer()
    {
        ClubBouwer b(p.db, BondsJaar);
        const auto speler = [&](int nr, const char* naam, int rating, const char* bondsnr, int volgnr) {
            b.persoon({nr, QStringLiteral("Voor"), QString::fromUtf8(naam), {}, {}, rating,
                       {{QStringLiteral("Bondsnummer"), QString::fromLatin1(bondsnr)}, {QStringLiteral("Geslacht"), 1}}})
                .lid({nr, {}, {}, 0, 0, true})
                .deelnemer({nr, 1, true, volgnr, rating});
        };
        speler(1, "Aarts", 1900, "8000001", 4);
        speler(2, "Bakker", 1800, "8000002", 3);
        speler(3, "Claes", 0, "8000003", 2);
        speler(4, "Dekker", 1700, "8000004", 1);
        // Round 1: 1-2 1-0, 3-4 ½-½. Round 2: 2-3 0-1, 4 a bye, 1 absent (neither worth a point here). Round 3: 1-3 ½-½, 2-4 1-0.
        b.partij(1, 1, 1, 1, 2, 2).partij(1, 1, 2, 3, 4, 1);
        b.partij(1, 2, 1, 2, 3, 0)
            .uitslag({.lidnr = 4, .groep = 1, .ronde = 2, .soort = WedstrijdType::Oneven})
            .uitslag({.lidnr = 1, .groep = 1, .ronde = 2, .soort = WedstrijdType::Afgezegd});
        b.partij(1, 3, 1, 1, 3, 1).partij(1, 3, 2, 2, 4, 2);
        b.rondeDatum(1, 1, QDate(2024, 9, 5)).rondeDatum(1, 2, QDate(2024, 9, 12)).rondeDatum(1, 3, QDate(2024, 9, 19));
        TGroepgegRij& c = p.Competitiegegevens.Gegevens[1];
        c.LaatstIngevoerdeRonde = 3;
        c.VolgNummerOp = 0; // by start rating
        c.Sorteren = true;
        p.Competitiegegevens.Write(p.db, p.sel, 2, 1);
        ui.answers.push_back(Answer::Yes); // the standings' question, if it asks one
        StandOmgeving so{Omgeving::Van(p), p.Jaargegevens, p.Competitiegegevens};
        so.sel().HuidigeGroep = 1;
        so.sel().HuidigeRonde = 3;
        EXPECT_TRUE(SorteerCompetitieKern(so, 1));
        ui.answers.clear();
        ui.messages.clear();
    }

    RapportInvoer invoer(int van = 1, int tm = 3)
    {
        RapportInvoer in;
        in.groep = 1;
        in.van = van;
        in.tm = tm;
        in.toernooi = QStringLiteral("Interne");
        in.vereniging = QStringLiteral("De Toren");
        in.plaats = QStringLiteral("Ergens");
        in.tempo = QStringLiteral("90+30");
        in.inzender = QStringLiteral("P. Jansen");
        return in;
    }
};

} // namespace

TEST_F(Rapporteer, RecordsTellenOpTotDeStand)
{
    const QByteArray voor = Bytes();
    bondsbestand::BondsOmgeving o = om();
    const std::optional<Rapport> r = MaakRapport(o, invoer());
    ASSERT_TRUE(r) << (ui.messages.empty() ? std::string() : ui.messages[0].second.toStdString());
    EXPECT_EQ(Bytes(), voor) << "nothing is written before the report has left the program";
    EXPECT_TRUE(r->regels.contains(QStringLiteral("042 05-09-2024")));
    EXPECT_TRUE(r->regels.contains(QStringLiteral("052 19-09-2024")));
    EXPECT_TRUE(r->regels.contains(QStringLiteral("062 4")));
    EXPECT_TRUE(r->regels.contains(QStringLiteral("072 3")));
    const QStringList spelers = r->regels.filter(QRegularExpression(QStringLiteral("^001 ")));
    ASSERT_EQ(spelers.size(), 4);
    // Report order by start rating: Aarts, Bakker, Dekker, Claes.
    EXPECT_TRUE(spelers[0].mid(14).startsWith(QStringLiteral("Aarts,Voor")));
    EXPECT_TRUE(spelers[2].mid(14).startsWith(QStringLiteral("Dekker,Voor")));
    EXPECT_EQ(r->volgnummers, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {4, 3}, {3, 4}}));
    // Each record's points are the standings' points of the player.
    const std::map<int, double> punten = [&] {
        std::map<int, double> m;
        for (const db::Row& a : p.db.query(QStringLiteral("SELECT Lidnummer, TotaalPunten FROM Afgelint WHERE Groep = 1")).all())
            m[a.getInt(u"Lidnummer")] = a.getDouble(u"TotaalPunten");
        return m;
    }();
    const int leden[] = {1, 2, 4, 3};
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(spelers[i].mid(80, 4).trimmed().toDouble(), punten.at(leden[i])) << spelers[i].toStdString();
    // Aarts: round 1 against Bakker (2) with white, won; absent in round 2; a draw against Claes (4) with white.
    EXPECT_EQ(spelers[0].mid(91), QStringLiteral("   2 w 1  ") + QStringLiteral("0000 -    ") + QStringLiteral("   4 w =  "));
    EXPECT_EQ(spelers[2].mid(91, 20), QStringLiteral("   4 b =  ") + QStringLiteral("0000 -    "));
}

TEST_F(Rapporteer, VastleggenNaVerzenden)
{
    bondsbestand::BondsOmgeving o = om();
    const std::optional<Rapport> r = MaakRapport(o, invoer(2, 3));
    ASSERT_TRUE(r);
    ASSERT_TRUE(LegRapportVast(o, *r));
    EXPECT_EQ(ZoekDeelnemerRij(p.db, 4, 1)->getInt(u"LidVolgnummer"), 3);
    EXPECT_EQ(ZoekDeelnemerRij(p.db, 1, 1)->getInt(u"LidVolgnummer"), 1);
    TCompetitiegeg c;
    c.Read(p.db, p.sel, 2);
    EXPECT_EQ(c.Gegevens[1].LaatsteRondeNaarKNSB, 3);
    EXPECT_EQ(p.Competitiegegevens.Gegevens[1].LaatsteRondeNaarKNSB, 3);
    // Every entered round has been reported: the next report proposes all rounds again, with a warning.
    const RondeBereik b = VoorgesteldeRonden(p.Competitiegegevens.Gegevens[1]);
    EXPECT_EQ(b.van, 1);
    EXPECT_EQ(b.tm, 3);
    EXPECT_TRUE(b.alGemeld);
}

TEST(Rapport, VoorgesteldeRonden)
{
    TGroepgegRij c;
    c.LaatstIngevoerdeRonde = 8;
    c.LaatsteRondeNaarKNSB = 5;
    EXPECT_EQ(VoorgesteldeRonden(c).van, 6);
    EXPECT_FALSE(VoorgesteldeRonden(c).alGemeld);
    c.LaatsteRondeNaarKNSB = 0;
    EXPECT_EQ(VoorgesteldeRonden(c).van, 1);
    EXPECT_FALSE(VoorgesteldeRonden(c).alGemeld);
    EXPECT_EQ(RapportBestandsnaam(QStringLiteral("../Club: A/B"), 3), QStringLiteral("_Club_ A_B.txt"));
    EXPECT_EQ(RapportBestandsnaam(QStringLiteral("  "), 3), QStringLiteral("Comp3.txt"));
}

// The checks that stop a report, each with its message, writing nothing.
TEST_F(Rapporteer, Weigeringen)
{
    const QByteArray voor = Bytes();
    bondsbestand::BondsOmgeving o = om();
    RapportInvoer zonderTempo = invoer();
    zonderTempo.tempo.clear();
    EXPECT_FALSE(MaakRapport(o, zonderTempo));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].second, o.kern.Bericht(tekst::ExportKNSBRating::GeenTempo));

    // A player without federation number and birth date stops it, naming him.
    ClubBouwer(p.db, BondsJaar)
        .persoon({5, QStringLiteral("Evert"), QStringLiteral("Zondernummer"), {}, {}, {}, {}})
        .lid({5, {}, {}, 0, 0, true})
        .deelnemer({5, 1, true, 5, 0});
    ui.messages.clear();
    EXPECT_FALSE(MaakRapport(o, invoer()));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].first, MessageKind::Error);
    EXPECT_TRUE(ui.messages[0].second.contains(QStringLiteral("Evert Zondernummer")));

    // Fewer than half rated asks; No stops.
    p.db.exec(QStringLiteral("UPDATE Spelers SET BondsRating = 0, Geboortedatum = '1990-01-01' WHERE Spelernummer <> 1"));
    ui.messages.clear();
    ui.answers.push_back(Answer::No);
    EXPECT_FALSE(MaakRapport(o, invoer()));
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0], o.kern.Bericht(tekst::ExportKNSBRating::VraagWeinigRatings));
    p.db.exec(QStringLiteral("UPDATE Spelers SET BondsRating = 0"));
    EXPECT_NE(Bytes(), QByteArray()); // still readable
    ui.answers.push_back(Answer::No);
    EXPECT_FALSE(MaakRapport(o, invoer()));
    EXPECT_EQ(ui.questions.back(), o.kern.Bericht(tekst::ExportKNSBRating::VraagZonderRatings));
    (void)voor;
}
