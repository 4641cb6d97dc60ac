// The tournament report's records as values: the golden report of a small competition, and each column
// where a reader of the format would refuse what the rating office's own layout once wrote.
#include "exchange/bond/engine/toernooirapport.h"
#include "lijstbestanden.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace club::bondsbestand;

namespace {

RapportRonde Partij(int tegen, bool wit, int score) { return {RapportUitslag::Partij, tegen, wit, score}; }
RapportRonde Soort(RapportUitslag s) { return {s, 0, false, 0}; }

RapportKop Kop()
{
    RapportKop k;
    k.toernooi = QStringLiteral("Interne competitie");
    k.vereniging = QStringLiteral("SV De Toren");
    k.plaats = QStringLiteral("Ergens");
    k.tempo = QStringLiteral("90 min + 30 s");
    k.inzender = QStringLiteral("P. Jansen");
    k.email = QStringLiteral("p@toren.nl");
    k.eersteRonde = QDate(2024, 9, 5);
    k.laatsteRonde = QDate(2024, 9, 19);
    k.rondeDatums = {QDate(2024, 9, 12), QDate(), QDate(2024, 9, 19)}; // rounds 2 to 4, round 3 without a date
    return k;
}

std::vector<RapportSpeler> Spelers()
{
    RapportSpeler a;
    a.Geslacht = 2;
    a.Titel = 3;
    a.Naam = QStringLiteral("Berg");
    a.Voorvoegsel = QStringLiteral("van den");
    a.Voornaam = QStringLiteral("Anna");
    a.Bondsnummer = QStringLiteral("8012345");
    a.Rating = 1850;
    a.Geboortedatum = QDate(1990, 3, 7);
    a.rang = 1;
    a.ronden = {Partij(2, true, 2), Soort(RapportUitslag::ReglementairGewonnen), Partij(3, false, 1)};
    RapportSpeler b;
    b.Geslacht = 1;
    b.Naam = QStringLiteral("Bartholomeus-Vanderwaterschoot-Uitgeest"); // longer than the name field
    b.Voornaam = QStringLiteral("Jan");
    b.Rating = 3050; // above the range: written as 0
    b.Geboortedatum = QDate(1980, 12, 31);
    b.ronden = {Partij(1, false, 0), Soort(RapportUitslag::Niet), Soort(RapportUitslag::Geen)};
    RapportSpeler c;
    c.Naam = QStringLiteral("Smit");
    c.Bondsnummer = QStringLiteral("8012346");
    c.Rating = 1600;
    c.ronden = {Soort(RapportUitslag::ReglementairVerloren), Partij(0, true, 2), Partij(1, true, 1)};
    return {a, b, c};
}

} // namespace

TEST(Toernooirapport, Golden)
{
    const QStringList regels = SchrijfToernooirapport(Kop(), Spelers());
    club::test::VergelijkGolden((regels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(),
                                QStringLiteral("bondsbestanden/rapport.txt"));
}

// The columns a reader of the format counts on.
TEST(Toernooirapport, Kolommen)
{
    const std::vector<RapportSpeler> spelers = Spelers();
    const QStringList regels = SchrijfToernooirapport(Kop(), spelers);
    // 062 counts every player, 072 the rated ones (3050 is no rating).
    EXPECT_TRUE(regels.contains(QStringLiteral("062 3")));
    EXPECT_TRUE(regels.contains(QStringLiteral("072 2")));
    const QStringList spelerRegels = regels.filter(QRegularExpression(QStringLiteral("^001 ")));
    ASSERT_EQ(spelerRegels.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QString& r = spelerRegels[i];
        EXPECT_EQ(r.size(), 91 + 3 * 10) << i;
        EXPECT_EQ(r.mid(4, 4).trimmed().toInt(), i + 1);
        EXPECT_EQ(r.at(47), QLatin1Char(' ')) << "the name never runs into the rating";
        EXPECT_EQ(r.mid(53, 3), QStringLiteral("NED"));
        // The points are the sum of the results the record holds.
        double som = 0;
        for (int k = 0; k < 3; ++k) {
            const QChar u = r.at(91 + 10 * k + 7);
            som += u == QLatin1Char('1') || u == QLatin1Char('+') ? 1 : u == QLatin1Char('=') ? 0.5 : 0;
        }
        EXPECT_EQ(r.mid(80, 4).trimmed().toDouble(), som) << i;
        // An opponent who is absent is "0000", never "   0".
        for (int k = 0; k < 3; ++k)
            EXPECT_NE(r.mid(91 + 10 * k, 4), QStringLiteral("   0")) << i << " " << k;
        EXPECT_FALSE(r.mid(85, 4).trimmed().isEmpty()) << "every player has a rank";
    }
    EXPECT_EQ(spelerRegels[1].mid(14, 33), QStringLiteral("Bartholomeus-Vanderwaterschoot-Ui"));
    EXPECT_EQ(spelerRegels[1].mid(48, 4), QStringLiteral("   0"));
    EXPECT_EQ(spelerRegels[0].mid(9, 4), QStringLiteral("v wf"));
    // Without a standings rank the report's own points rank the player: 2.5, 0 and 1.5 points.
    EXPECT_EQ(spelerRegels[1].mid(85, 4), QStringLiteral("   3"));
    EXPECT_EQ(spelerRegels[2].mid(85, 4), QStringLiteral("   2"));
}

TEST(Toernooirapport, ZonderDatums)
{
    RapportKop k = Kop();
    k.eersteRonde = QDate();
    k.laatsteRonde = QDate();
    const QStringList regels = SchrijfToernooirapport(k, {});
    EXPECT_TRUE(regels.contains(QStringLiteral("042 ")));
    EXPECT_TRUE(regels.filter(QRegularExpression(QStringLiteral("^052"))).isEmpty());
    EXPECT_TRUE(regels.contains(QStringLiteral("062 0")));
}
