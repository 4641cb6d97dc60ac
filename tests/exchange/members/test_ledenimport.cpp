// The member export and import over databases: the round trip into a new installation gives the same
// file in both forms, the golden files, damaged and foreign files that leave the database byte for byte
// as it was, and what an import does to members who stop, leave and to provisional members.
#include "clubbouwer.h"
#include "lijstbestanden.h"

#include "competition/participants/tabellen/ledengrp.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "exchange/members/ledenuitwisseling.h"
#include "members/tabellen/leden.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace club::test {

namespace {

using namespace club::uitwisseling;

constexpr int Jaar = 2024;

struct Installatie {
    QTemporaryDir map;
    db::Database db;
    QString pad;
    Installatie()
    {
        pad = map.filePath(QStringLiteral("club.sqlite"));
        ClubBouwer::NieuweDatabase(db, pad);
    }
    LedenOmgeving Omgeving(bool tag = true)
    {
        LedenOmgeving o{db};
        o.ExportXML = tag;
        o.KontributieSenioren = db::Currency::fromWhole(100);
        o.KontributieJeugd = db::Currency::fromWhole(50);
        o.KontributieOverigeSpelers = db::Currency::fromWhole(10);
        return o;
    }
    // The database file as it stands on disk (its journal included).
    QByteArray Bytes()
    {
        QByteArray uit;
        for (const QString& p : {pad, pad + QStringLiteral("-wal"), pad + QStringLiteral("-journal")}) {
            QFile f(p);
            if (f.open(QIODevice::ReadOnly))
                uit += f.readAll();
        }
        return uit;
    }
};

// The club whose members travel: persons with every field, a resigned member, a tournament player, a
// competition team, membership periods.
void VulBron(db::Database& db)
{
    ClubBouwer b(db, Jaar);
    b.seizoen();
    NieuwePersoon jan{1, QStringLiteral("Jan"), QStringLiteral("Berg")};
    jan.voorvoegsel = QStringLiteral("van den");
    jan.email = QStringLiteral("jan@example.org");
    jan.bondsRating = 1850;
    jan.overige = {{QStringLiteral("Adres"), QStringLiteral("Laan 1 <achter>")},
                   {QStringLiteral("Geboortedatum"), QDate(1970, 2, 3)},
                   {QStringLiteral("Bijzonderheden"), QStringLiteral("a & b")}};
    b.persoon(jan);
    NieuwLid lid1{1};
    lid1.speeltIntern = true;
    lid1.speeltExtern = true;
    b.lid(lid1);
    NieuwLid lid2{2};
    lid2.soortLid = 1;
    lid2.opgezegd = true;
    b.speler(2, QStringLiteral("Els"), QStringLiteral("\u00c9lst"), lid2);
    b.toernooiSpeler(10001, QStringLiteral("Gast"), QStringLiteral("Speler"));
    b.team(1, QStringLiteral("De Torens"), 20001, 4);
    b.lidmaatschap(1, QDate(2001, 9, 1));
    b.lidmaatschap(2, QDate(1990, 1, 1), QDate(2023, 12, 31));
}

TEST(LedenImport, RondreisGeeftHetzelfdeBestandInBeideVormen)
{
    Installatie bron;
    VulBron(bron.db);
    for (const bool tag : {true, false}) {
        SCOPED_TRACE(tag ? "tag" : "vast");
        const QByteArray bestand = ExporteerLeden(bron.Omgeving(tag), Jaar, true);
        VergelijkGolden(bestand, tag ? QStringLiteral("exchange/Leden24_tag.exp") : QStringLiteral("exchange/Leden24_vast.exp"));
        Installatie doel;
        const LedenImportUitkomst u = ImporteerLeden(doel.Omgeving(tag), bestand, Jaar);
        ASSERT_TRUE(u.Geslaagd());
        EXPECT_EQ(u.nieuweLeden, 3);
        EXPECT_EQ(ExporteerLeden(doel.Omgeving(tag), Jaar, true), bestand);
        // A second import of the same file changes nothing more.
        ASSERT_TRUE(ImporteerLeden(doel.Omgeving(tag), bestand, Jaar).Geslaagd());
        EXPECT_EQ(ExporteerLeden(doel.Omgeving(tag), Jaar, true), bestand);
    }
}

TEST(LedenImport, BeschadigdOfVreemdBestandVerandertNiets)
{
    Installatie bron;
    VulBron(bron.db);
    const QByteArray goed = ExporteerLeden(bron.Omgeving(), Jaar, false);
    const QByteArray vast = ExporteerLeden(bron.Omgeving(false), Jaar, false);

    Installatie doel;
    ClubBouwer b(doel.db, Jaar);
    b.seizoen();
    b.speler(5, QStringLiteral("Piet"), QStringLiteral("Eigen"));
    // Member 2 of the file is another person here.
    NieuwLid ander{2};
    ander.spelernummer = 5;
    b.lid(ander);
    const QByteArray voor = doel.Bytes();

    QByteArray afgebroken = goed.left(goed.indexOf("<Lidmaatschap>"));
    QByteArray slechteDatum = goed;
    slechteDatum.replace("03-02-1970", "31-02-1970");
    QByteArray vijandig = goed;
    vijandig.replace("<Lidnummer>1</Lidnummer>", "<Lidnummer>1'; DROP TABLE Leden; --</Lidnummer>");
    QByteArray ander2024 = goed;
    ander2024.replace("<Jaar>2024</Jaar>", "<Jaar>2023</Jaar>");
    QByteArray omgedraaid = vast;
    omgedraaid.replace("//  de lidmaatschapsgegevens", "xx  de lidmaatschapsgegevens");
    struct Geval {
        const char* naam;
        QByteArray bestand;
        ImportWeigering weigering;
    };
    const Geval gevallen[] = {
        {"afgebroken", afgebroken, ImportWeigering::Beschadigd},
        {"datum", slechteDatum, ImportWeigering::Beschadigd},
        {"vijandig", vijandig, ImportWeigering::Beschadigd},
        {"ander seizoen", ander2024, ImportWeigering::AnderSeizoen},
        {"vaste kolommen door elkaar", omgedraaid, ImportWeigering::Beschadigd},
        {"andere persoon", goed, ImportWeigering::AnderePersoon},
        {"leeg", QByteArray(), ImportWeigering::Beschadigd},
        {"binair", QByteArray("\x00\xff<\x01>\xfe", 6), ImportWeigering::Beschadigd},
    };
    for (const Geval& g : gevallen) {
        const LedenImportUitkomst u = ImporteerLeden(doel.Omgeving(), g.bestand, Jaar);
        EXPECT_EQ(u.weigering, g.weigering) << g.naam;
        EXPECT_EQ(doel.Bytes(), voor) << g.naam;
    }
    const LedenImportUitkomst u = ImporteerLeden(doel.Omgeving(), slechteDatum, Jaar);
    ASSERT_TRUE(u.fout.has_value());
    EXPECT_EQ(u.fout->veld, QStringLiteral("Geboortedatum"));
    EXPECT_GT(u.fout->regel, 10);
}

TEST(LedenImport, StoppendeLedenEnVoorlopigeLeden)
{
    Installatie bron;
    VulBron(bron.db);
    const QByteArray bestand = ExporteerLeden(bron.Omgeving(), Jaar, false);

    Installatie doel;
    ClubBouwer b(doel.db, Jaar);
    b.seizoen();
    // A provisional member for Jan (person 1) with a result and a place in the competition, and member 2
    // (who resigned in the file) in the competition without results.
    b.persoon({1, QStringLiteral("Jan"), QStringLiteral("Berg")});
    NieuwLid voorlopig{-1};
    voorlopig.spelernummer = 1;
    voorlopig.speeltIntern = true;
    b.lid(voorlopig);
    b.speler(2, QStringLiteral("Els"), QStringLiteral("Elst"), NieuwLid{2, {}, {}, 0, 0, true});
    b.speler(3, QStringLiteral("Kees"), QStringLiteral("Derde"), NieuwLid{3, {}, {}, 0, 0, true});
    b.deelnemers(1, -1, -1);
    b.deelnemers(1, 3, 2);
    b.partij(1, 1, 1, -1, 3, 1);
    ASSERT_TRUE(LidHeeftUitslagen(doel.db, -1));

    const LedenImportUitkomst u = ImporteerLeden(doel.Omgeving(), bestand, Jaar);
    ASSERT_TRUE(u.Geslaagd());
    ASSERT_EQ(u.vervangen.size(), 1u);
    EXPECT_EQ(u.vervangen[0], std::make_pair(-1, 1));
    EXPECT_FALSE(LidBestaat(doel.db, -1));
    EXPECT_TRUE(LidHeeftUitslagen(doel.db, 1));
    EXPECT_FALSE(LidHeeftUitslagen(doel.db, -1));
    // Els resigned: without results she leaves the competition.
    EXPECT_EQ(TelDeelnemers(doel.db, Jaar, 1), 2);
    EXPECT_TRUE(DeelnemerGroepen(doel.db, 2, 99, false).empty());
}

} // namespace

} // namespace club::test
