// The pairing program's document: the golden file of a small Keizer competition read from a database
// (players by start value, a participant without a person left out, every kind of result, the team
// and board values, a round without date), the factors' number form and a name that holds "<".
#include "bondsclub.h"
#include "lijstbestanden.h"

#include "competition/participants/tabellen/ledengrp.h"
#include "exchange/bond/keizerexport.h"
#include "exchange/bond/keizerimport.h"
#include "members/tabellen/bondspersonen.h"
#include "members/tabellen/lidmschp.h"
#include "seasons/tabellen/afwreden.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace club;
using namespace club::test;
using namespace club::bondsbestand;

TEST(Keizerbestand, Factoren)
{
    EXPECT_EQ(KeizerFactor(6), QStringLiteral("1.000000000E+00"));
    EXPECT_EQ(KeizerFactor(3), QStringLiteral("5.000000000E-01"));
    EXPECT_EQ(KeizerFactor(0), QStringLiteral("0.000000000E+00"));
    EXPECT_EQ(KeizerFactor(-2), QStringLiteral("-3.333333333E-01"));
    EXPECT_EQ(KeizerFactor(90), QStringLiteral("1.500000000E+01"));
}

namespace {

struct Keizer : BondsClub, ::testing::Test {
    Keizer()
    {
        p.Jaargegevens.AantalTeams = 1;
        p.Jaargegevens.RatingFactor = 32;
        TGroepgegRij c = CompetitieInstellingen(QStringLiteral("Keizer <A>"), PuntenSysteem::Keizer, IndelingsMethode::Startwaarde);
        c.LaatstIngevoerdeRonde = 2;
        c.HoogsteWaarde = 40;
        c.WaardeVerschil = 1;
        c.ExtKeizer = 1;
        c.FactorWinst = 6;
        c.FactorRemise = 3;
        c.FactorOneven = 4;
        c.FactorAfgezegd = 2;
        c.FactorVergetenAfzeggen = -1;
        c.MaxAantalZelfdeKleur = 3;
        ClubBouwer b(p.db, BondsJaar);
        b.competitie(1, c);
        b.persoon({1, QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("van den"), {}, 1800,
                   {{QStringLiteral("Bondsnummer"), QStringLiteral("8000001")}, {QStringLiteral("Geslacht"), 2},
                    {QStringLiteral("Geboortedatum"), QDate(1990, 3, 7)}}})
            .lid({1, {}, {}, 0, 0, true})
            .deelnemer({1, 1, true, 1, 1800, {}, {}, {}, {}, {}, {{QStringLiteral("StartWaarde"), 40}}})
            .persoon({2, QStringLiteral("Jan"), QStringLiteral("Smit"), {}, {}, {}, {}})
            .lid({2, {}, {}, 0, 0, true})
            .deelnemer({2, 1, true, 2, 0, {}, {}, {}, {}, {}, {{QStringLiteral("StartWaarde"), 39}}})
            .deelnemer({3, 1, true, 3, 0, {}, {}, {}, {}, {}, {{QStringLiteral("StartWaarde"), 38}}}) // no member row
            .persoon({4, QStringLiteral("Piet"), QStringLiteral("Vos"), {}, {}, {}, {}})
            .lid({4, {}, {}, 0, 0, true})
            .deelnemer({4, 1, true, 4, 0, {}, {}, {}, {}, {}, {{QStringLiteral("StartWaarde"), 37}}});
        // Round 1: Berg-Smit 1-0, Vos a bye. Round 2: Smit-Berg provisional, Vos external with black for
        // team 1 board 2, won.
        b.partij(1, 1, 1, 1, 2, 2).uitslag({.lidnr = 4, .groep = 1, .ronde = 1, .soort = WedstrijdType::Oneven});
        const db::Values afgebroken{{QStringLiteral("Afgebroken"), true}};
        b.uitslag({.lidnr = 2, .groep = 1, .ronde = 2, .soort = WedstrijdType::Partij, .tegenstander = 1, .kleur = QStringLiteral("W"),
                   .score = 1, .overige = afgebroken})
            .uitslag({.lidnr = 1, .groep = 1, .ronde = 2, .soort = WedstrijdType::Partij, .tegenstander = 2,
                      .kleur = QStringLiteral("Z"), .score = 1, .overige = afgebroken});
        b.uitslag({.lidnr = 4, .groep = 1, .ronde = 2, .soort = WedstrijdType::Extern, .tegenstander = -TeamBordRedenNr(1, 2),
                   .kleur = QStringLiteral("Z"), .score = 2});
        b.rondeDatum(1, 1, QDate(2024, 9, 5));
        b.afwReden(1, TeamBordRedenNr(1, 1), QStringLiteral("team 1 bord 1"), {{QStringLiteral("Punten"), 45}});
        p.Competitiegegevens.Read(p.db, p.sel, 2);
        p.Clubgegevens.Clubnaam = QStringLiteral("SV De Toren & Co");
        p.Clubgegevens.Plaats = QStringLiteral("Ergens");
    }
};

} // namespace

TEST_F(Keizer, Golden)
{
    const QByteArray voor = Bytes();
    bondsbestand::BondsOmgeving o = om();
    const std::optional<KeizerDocument> d = LeesKeizerDocument(o, 1);
    ASSERT_TRUE(d);
    // The participant without a person gets neither a record nor a number.
    EXPECT_EQ(d->aantalSpelers, 3);
    ASSERT_EQ(d->spelers.size(), 3u);
    EXPECT_EQ(d->spelers[2]->naam, QStringLiteral("Piet Vos"));
    EXPECT_EQ(d->spelers[0]->naam, QStringLiteral("Anna van den Berg"));
    VergelijkGolden(KeizerBestand(*d), QStringLiteral("bondsbestanden/keizer.kzr"));
    EXPECT_EQ(Bytes(), voor) << "the export changes nothing";
    EXPECT_EQ(KeizerBestandsnaam(QStringLiteral("Keizer <A>"), 1), QStringLiteral("Keizer _A_.kzr"));
    EXPECT_EQ(KeizerBestandsnaam(QString(), 3), QStringLiteral("Comp3.kzr"));
}

TEST_F(Keizer, AlleenKeizer)
{
    bondsbestand::BondsOmgeving o = om();
    EXPECT_FALSE(LeesKeizerDocument(o, 2));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].second, o.kern.Bericht(tekst::ExportSysteemKeizer::GeenKeizer));
}

namespace {

QString ZonderDatums(const QByteArray& b)
{
    QString s = QString::fromLatin1(b);
    static const QRegularExpression datum(QStringLiteral(" *<Datum>[^<]*</Datum>"));
    return s.replace(datum, QStringLiteral("<Datum/>"));
}

} // namespace

// Exported, read back into an empty Keizer competition and exported again: the same document but for
// the round dates, which the import leaves alone. The persons are found again by their whole names.
TEST_F(Keizer, HeenEnTerug)
{
    bondsbestand::BondsOmgeving o = om();
    const QByteArray heen = KeizerBestand(*LeesKeizerDocument(o, 1));
    const int personen = int(AllePersonen(p.db).size());
    const std::optional<KeizerImportUitkomst> u = ImporteerKeizer(o, 2, heen);
    ASSERT_TRUE(u) << (ui.messages.empty() ? std::string() : ui.messages.back().second.toStdString());
    EXPECT_EQ(u->nieuwePersonen, 0);
    EXPECT_EQ(u->spelers, 3);
    EXPECT_EQ(int(AllePersonen(p.db).size()), personen);
    EXPECT_TRUE(p.Competitiegegevens.Gegevens[2].Sorteren);
    EXPECT_EQ(p.Competitiegegevens.Gegevens[2].PuntenSysteem, int(PuntenSysteem::Keizer));
    EXPECT_EQ(p.Competitiegegevens.Gegevens[2].FactorVrijgesteld, p.Competitiegegevens.Gegevens[1].FactorOneven);
    const QByteArray terug = KeizerBestand(*LeesKeizerDocument(o, 2));
    EXPECT_EQ(ZonderDatums(terug).toStdString(), ZonderDatums(heen).toStdString());
    // A competition with players is refused.
    EXPECT_FALSE(ImporteerKeizer(o, 2, heen));
    EXPECT_EQ(ui.messages.back().second, o.kern.Bericht(tekst::ImportSysteemKeizer::HeeftSpelers));
}

// The pairing program's document is that program's own: what the import does not use (a section of a later version,
// 200,000 of them nested one in the other, a field beside the known ones of a section and of a player's record) is
// passed over, and the document reads as it would without it.
TEST_F(Keizer, WatDeImportNietGebruiktWordtOvergeslagen)
{
    bondsbestand::BondsOmgeving o = om();
    const QByteArray heen = KeizerBestand(*LeesKeizerDocument(o, 1));
    QByteArray meer = heen;
    QByteArray genest;
    constexpr int Diepte = 200000;
    for (int i = 0; i < Diepte; ++i)
        genest += "<Later>\r\n";
    genest += "<Spelers><Speler><Naam>Niemand</Naam></Speler></Spelers>\r\n";
    for (int i = 0; i < Diepte; ++i)
        genest += "</Later>\r\n";
    ASSERT_TRUE(meer.contains("  <CompetitieEigenschappen>"));
    meer.replace("  <CompetitieEigenschappen>", genest + "  <CompetitieEigenschappen><Kleur>rood</Kleur>");
    ASSERT_TRUE(meer.contains("<Naam>Piet Vos</Naam>"));
    meer.replace("<Naam>Piet Vos</Naam>", "<Naam>Piet Vos</Naam><Bijnaam>Pietje</Bijnaam>");
    const std::optional<KeizerImportUitkomst> u = ImporteerKeizer(o, 2, meer);
    ASSERT_TRUE(u) << (ui.messages.empty() ? std::string() : ui.messages.back().second.toStdString());
    EXPECT_EQ(u->spelers, 3);
    EXPECT_EQ(ZonderDatums(KeizerBestand(*LeesKeizerDocument(o, 2))).toStdString(), ZonderDatums(heen).toStdString());
}

// The document's rating settings become the season's. Every competition's rating changes follow them:
// a document that changes them marks every competition, in the record and in its stored row, so that
// the recalculation (or the next start, after a crash) makes them again; a document with the season's
// own settings marks its competition alone.
TEST_F(Keizer, AndereRatinginstellingenMarkerenElkeCompetitie)
{
    struct Geval {
        const char* naam;
        const char* van;
        const char* naar;
        int factor, bepaling;
        bool alle;
    };
    const Geval gevallen[] = {
        {"the season's own settings", "", "", 32, 0, false},
        {"another win factor", "<Winstfaktor> 32</Winstfaktor>", "<Winstfaktor> 24</Winstfaktor>", 24, 0, true},
        {"another rating method", "<MethodeELOberekening> 1</MethodeELOberekening>",
         "<MethodeELOberekening> 2</MethodeELOberekening>", 32, 1, true},
    };
    bondsbestand::BondsOmgeving o = om();
    const QByteArray heen = KeizerBestand(*LeesKeizerDocument(o, 1));
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Competition 2 empty, nothing marked, the season's settings those the document was written with.
        p.db.exec(QStringLiteral("DELETE FROM LedenGrp WHERE Jaar = :J AND Groep = 2"), {{"J", BondsJaar}});
        p.Jaargegevens.RatingFactor = 32;
        p.Jaargegevens.RatingBepaling = 0;
        ASSERT_TRUE(p.Jaargegevens.Write(p.db, p.sel));
        for (int groep : {1, 2})
            p.Competitiegegevens.Gegevens[groep].Sorteren = false;
        ASSERT_TRUE(p.Competitiegegevens.Write(p.db, p.sel, 2, 0));

        QByteArray bestand = heen;
        ASSERT_TRUE(bestand.contains(g.van)) << g.van;
        bestand.replace(g.van, g.naar);
        ASSERT_TRUE(ImporteerKeizer(o, 2, bestand));
        EXPECT_EQ(p.Jaargegevens.RatingFactor, g.factor);
        EXPECT_EQ(p.Jaargegevens.RatingBepaling, g.bepaling);
        const db::Row seizoen = *p.db.findRow(QStringLiteral("Jaargeg"), {{"Jaar", BondsJaar}});
        EXPECT_EQ(seizoen.getInt(u"RatingFactor"), g.factor);
        EXPECT_EQ(seizoen.getInt(u"RatingBepaling"), g.bepaling);
        TCompetitiegeg opgeslagen;
        ASSERT_TRUE(opgeslagen.Read(p.db, p.sel, 2));
        for (const TCompetitiegeg* c : {&p.Competitiegegevens, &opgeslagen}) {
            EXPECT_TRUE(c->Gegevens[2].Sorteren);
            EXPECT_EQ(c->Gegevens[1].Sorteren, g.alle);
        }
    }
}

// A new player becomes a person with his membership, a player the register has by the letters of his name
// (other capitals, accents or blanks) is found; a damaged document is refused with its place and changes
// nothing, byte for byte.
TEST_F(Keizer, NieuweSpelerEnBeschadigdeBestanden)
{
    bondsbestand::BondsOmgeving o = om();
    QByteArray heen = KeizerBestand(*LeesKeizerDocument(o, 1));
    heen.replace("<Naam>Jan Smit</Naam>", "<Naam>Karel Nieuw</Naam>");
    struct Schade {
        const char* van;
        const char* naar;
        const char* veld;
    };
    const Schade schades[] = {
        {"<Zwartspeler> 2</Zwartspeler>", "<Zwartspeler> 7</Zwartspeler>", "Zwartspeler"},
        {"<Witspeler> 3</Witspeler>", "<Witspeler> 0</Witspeler>", "Witspeler"},
        {"<CodeUitslag> 1</CodeUitslag>", "<CodeUitslag> 9</CodeUitslag>", "CodeUitslag"},
        {"<AantalSpelers> 3</AantalSpelers>", "<AantalSpelers> 2</AantalSpelers>", "AantalSpelers"},
        {"<StartELO> 1800</StartELO>", "<StartELO> 18x0</StartELO>", "StartELO"},
        {"<Zwartspeler> 2001</Zwartspeler>", "<Zwartspeler> 2009</Zwartspeler>", "Zwartspeler"},
        {"<Naam>Piet Vos</Naam>", "<Naam>Pieter Cornelis Vos van Oudshoorn</Naam>", "Naam"},
        {"<KNSBnummer>8000001</KNSBnummer>", "<KNSBnummer>800000123</KNSBnummer>", "KNSBnummer"}, // beyond its column
        {"<Waarde04>6.666666667E-01</Waarde04>", "<Waarde04>-1E13</Waarde04>", "Waarde04"}, // beyond a factor's column
        {"<Bordwaardering01> 45</Bordwaardering01>", "<Bordwaardering01> inf</Bordwaardering01>", "Bordwaardering01"},
        {"<MethodeELOberekening> 1</MethodeELOberekening>", "<MethodeELOberekening> 7</MethodeELOberekening>", "MethodeELOberekening"},
        // A line end inside a record's value, a letter in the number that names a result's player.
        {"<Naam>Piet Vos</Naam>", "<Naam>Piet\r\nVos</Naam>", "Naam"},
        {"<Witspeler> 3</Witspeler>", "<Witspeler> 3l</Witspeler>", "Witspeler"},
    };
    const QByteArray voor = Bytes();
    for (const Schade& s : schades) {
        QByteArray kapot = heen;
        ASSERT_TRUE(kapot.contains(s.van)) << s.van;
        kapot.replace(s.van, s.naar);
        ui.messages.clear();
        EXPECT_FALSE(ImporteerKeizer(o, 2, kapot)) << s.naar;
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_TRUE(ui.messages[0].second.contains(QString::fromLatin1(s.veld))) << s.naar << " " << ui.messages[0].second.toStdString();
    }
    // Cut anywhere, the document is refused and nothing waits for tags that never come.
    for (const int lengte : {0, 100, 2000, int(heen.size()) - 20}) {
        ui.messages.clear();
        EXPECT_FALSE(ImporteerKeizer(o, 2, heen.left(lengte))) << lengte;
        EXPECT_EQ(ui.messages.size(), 1u);
    }
    EXPECT_EQ(Bytes(), voor);

    heen.replace("<Naam>Piet Vos</Naam>", "<Naam>PIET  VOS</Naam>");
    p.db.exec(QString::fromUtf8("Update Spelers Set Naam = 'Vös' Where Spelernummer = 4"));
    ui.messages.clear();
    const std::optional<KeizerImportUitkomst> u = ImporteerKeizer(o, 2, heen);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->nieuwePersonen, 1) << "Piet Vös is found as \"PIET  VOS\"";
    int nieuw = 0;
    for (const BondsPersoon& b : AllePersonen(p.db))
        if (b.Naam == QStringLiteral("Karel Nieuw"))
            nieuw = b.Spelernummer;
    ASSERT_NE(nieuw, 0);
    EXPECT_EQ(LeesPerioden(p.db, nieuw), (std::vector<Periode>{{QDate(2024, 10, 1), QDate()}}));
    // A person found again keeps his membership as it was: Anna has none and gets none.
    EXPECT_TRUE(LeesPerioden(p.db, 1).empty());
}

// Every setting and number the document carries is held to what the program's dialogs store: a value
// outside its field's range, or one the season settings' save would not keep, refuses the document with the
// line and the element it stands on and the value, in the refusal of a damaged file, and changes nothing.
TEST_F(Keizer, InstellingenBuitenWatDeDialogenOpslaan)
{
    bondsbestand::BondsOmgeving o = om();
    const QByteArray heen = KeizerBestand(*LeesKeizerDocument(o, 1));
    struct Geval {
        std::vector<std::pair<const char*, const char*>> vervang;
        const char* veld;
        const char* waarde;
    };
    const Geval gevallen[] = {
        // Two cycles of -3 rounds: a maximum of -6 rounds beside the results of rounds 1 and 2.
        {{{"<TypeIndeling> 1", "<TypeIndeling> 2"}, {"<IndelingPeriodeAWP> 8", "<IndelingPeriodeAWP> -3"}}, "IndelingPeriodeAWP", "-3"},
        // 200 cycles of 200 rounds: more rounds than the maximum holds.
        {{{"<TypeIndeling> 1", "<TypeIndeling> 2"}, {"<IndelingPeriodeAWP> 8", "<IndelingPeriodeAWP> 200"},
          {"<IndelingMaxMaalTegen> 2", "<IndelingMaxMaalTegen> 200"}},
         "IndelingMaxMaalTegen", "200"},
        {{{"<KNSBRating>1800", "<KNSBRating>99999"}}, "KNSBRating", "99999"},
        {{{"<KNSBRating>1800", "<KNSBRating>-1"}}, "KNSBRating", "-1"},
        {{{"<StartELO> 1800", "<StartELO> 40000"}}, "StartELO", "40000"},
        {{{"<AantalRonden> 2", "<AantalRonden> -1"}}, "AantalRonden", "-1"},
        // The season settings keep a value step of 0 to 10 only.
        {{{"<WaardeVerschil> 1", "<WaardeVerschil> 12"}}, "WaardeVerschil", "12"},
        {{{"<ExterneWaardering> 1", "<ExterneWaardering> 2"}}, "ExterneWaardering", "2"},
        {{{"<Waarde05>3.333333333E-01", "<Waarde05>1.0E+04"}}, "Waarde05", "1.0E+04"},
        {{{"<Bordwaardering02> 44", "<Bordwaardering02> 44.125"}}, "Bordwaardering02", "44.125"},
        {{{"<Winstfaktor> 32", "<Winstfaktor> 40000"}}, "Winstfaktor", "40000"},
    };
    const QByteArray voor = Bytes();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.veld);
        QByteArray bestand = heen;
        for (const auto& [van, naar] : g.vervang) {
            ASSERT_TRUE(bestand.contains(van)) << van;
            bestand.replace(van, naar);
        }
        const int regel = int(bestand.left(bestand.indexOf(QByteArray("<") + g.veld + '>')).count('\n')) + 1;
        ui.messages.clear();
        EXPECT_FALSE(ImporteerKeizer(o, 2, bestand));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].first, MessageKind::Error);
        EXPECT_EQ(ui.messages[0].second,
                  o.kern.Bericht(tekst::ImportSysteemKeizer::Beschadigd).arg(regel).arg(QString::fromLatin1(g.veld), QString::fromLatin1(g.waarde)));
        EXPECT_EQ(Bytes(), voor);
    }
    // At the edges of their ranges they are taken.
    QByteArray rand = heen;
    rand.replace("<WaardeVerschil> 1", "<WaardeVerschil> 10").replace("<KNSBRating>1800", "<KNSBRating>32767");
    ui.messages.clear();
    EXPECT_TRUE(ImporteerKeizer(o, 2, rand)) << (ui.messages.empty() ? std::string() : ui.messages.back().second.toStdString());
    EXPECT_EQ(p.Competitiegegevens.Gegevens[2].WaardeVerschil, 10);
}

// A document that would bring the season what no dialog lets it hold is refused whole: the breach in the
// program's words with the line of the record that brought it, and the database as it was, byte for byte.
// The lines are those of the records in the exported document (keizer.kzr): round 1 at lines 180 (Berg
// against Smit) and 190 (Vos's bye), round 2 at 203 and 213.
TEST_F(Keizer, RegelsWeigerenHetBestand)
{
    bondsbestand::BondsOmgeving o = om();
    const QByteArray heen = KeizerBestand(*LeesKeizerDocument(o, 1));
    struct Breuk {
        std::vector<std::pair<const char*, const char*>> vervang;
        const char* melding;
        int regel;
    };
    const Breuk breuken[] = {
        // A game of Berg against herself.
        {{{"<Zwartspeler> 2</Zwartspeler>", "<Zwartspeler> 1</Zwartspeler>"}},
         "De partij van Anna van den Berg tegen Anna van den Berg in ronde 1 van competitie Open",
         180},
        // Berg twice in round 1: the bye after her game takes its place, and Smit's game against her is left
        // one-sided.
        {{{"<Witspeler> 3</Witspeler>\r\n      <Zwartspeler> 2001", "<Witspeler> 1</Witspeler>\r\n      <Zwartspeler> 2001"}},
         "De partij van Jan Smit tegen Anna van den Berg in ronde 1 van competitie Open staat niet bij Anna van den Berg",
         180},
        // One cycle of one round: round 2 lies beyond the competition's rounds.
        {{{"<TypeIndeling> 1", "<TypeIndeling> 2"}, {"<IndelingPeriodeAWP> 8", "<IndelingPeriodeAWP> 1"},
          {"<IndelingMaxMaalTegen> 2", "<IndelingMaxMaalTegen> 1"}},
         "Competitie Open heeft uitslagen, indelingen of afwezigheden in ronde 2, buiten haar 1 ronden",
         213},
    };
    const QByteArray voor = Bytes();
    for (const Breuk& b : breuken) {
        QByteArray bestand = heen;
        for (const auto& [van, naar] : b.vervang) {
            ASSERT_TRUE(bestand.contains(van)) << van;
            bestand.replace(van, naar);
        }
        ui.messages.clear();
        EXPECT_FALSE(ImporteerKeizer(o, 2, bestand)) << b.melding;
        ASSERT_EQ(ui.messages.size(), 1u) << b.melding;
        EXPECT_EQ(ui.messages[0].first, MessageKind::Error);
        const QString m = ui.messages[0].second;
        EXPECT_TRUE(m.contains(QString::fromUtf8(b.melding))) << m.toStdString();
        EXPECT_TRUE(m.contains(o.kern.Bericht(tekst::ImportSysteemKeizer::Regel).arg(b.regel))) << b.regel << " " << m.toStdString();
        EXPECT_EQ(Bytes(), voor) << b.melding;
        EXPECT_FALSE(p.Competitiegegevens.Gegevens[2].Sorteren);
    }
    // The document as it was exported is read.
    EXPECT_TRUE(ImporteerKeizer(o, 2, heen));
}
