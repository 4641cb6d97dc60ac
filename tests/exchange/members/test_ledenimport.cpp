// The member export and import over databases: the round trip into a new installation gives the same
// file in both forms, the golden files, damaged and foreign files that leave the database byte for byte
// as it was, and what an import does to members who stop, leave and to provisional members.
#include "beschadigd.h"
#include "clubbouwer.h"
#include "app/records/recordtabellen.h"
#include "lijstbestanden.h"
#include "qstringprint.h"
#include "schrijfspoor.h"
#include "testsupport.h"

#include "competition/pairing/tabellen/indeling.h"
#include "competition/participants/tabellen/competitieteams.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "exchange/members/engine/ledenbeschrijving.h"
#include "exchange/members/ledenuitwisseling.h"
#include "database/schema.h"
#include "exchange/engine/overschrijven.h"
#include "finance/tabellen/relaties.h"
#include "finance/woorden/financiecodes.h"
#include "members/tabellen/nummering.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/uitwisseling.h"
#include "app/state/omgeving.h"
#include "app/texts/teksten.h"
#include "app/texts/teksttabellen.h"
#include "seasons/seizoenbeheer.h"
#include "programmateksten.h"

#include "tekst/exchange.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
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
    // What reading `bestand` writes here, in the form `tag` says; the import takes it.
    Geschreven Importeer(const QByteArray& bestand, bool tag = true, const LedenImportOpties& opties = {})
    {
        return Schrijft(db, [&] {
            const LedenImportUitkomst u = ImporteerLeden(Omgeving(tag), bestand, Jaar, opties);
            EXPECT_TRUE(u.Geslaagd()) << ImportMelding(u, [](tekst::Bericht b) { return QString::number(b.VolgNr()); }).toStdString();
        });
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

// A sending installation that holds the club of VulBron and a receiving one, both with the program's texts and the
// layouts of its lists.
void VulMetLijsten(Installatie& bron, Installatie& doel)
{
    for (Installatie* i : {&bron, &doel}) {
        VulProgrammaTeksten(i->db);
        VulProgrammaLijsten(i->db);
    }
    VulBron(bron.db);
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

// A member number is handed out once over all seasons. The secretary's installation deletes an old season that
// the captain's still holds; the members it then makes (tournament players numbered above them, the season that had
// the highest club numbers gone too) get none of the deleted seasons' numbers, so the captain's installation takes
// the next member file, in either form.
TEST(LedenImport, NaHetVerwijderenVanEenSeizoenNeemtDeAndereInstallatieHetLedenbestand)
{
    for (const bool tag : {true, false}) {
        SCOPED_TRACE(tag ? "tag" : "vast");
        Installatie secretaris, captain;
        TAlgemeen a;
        a.Ledenregistratie = true;
        ASSERT_TRUE(a.Write(secretaris.db));
        ClubBouwer(secretaris.db, Jaar - 2).seizoen().spelers(3);
        ClubBouwer(secretaris.db, Jaar - 1).seizoen().lid({.lidnr = 4, .spelernummer = 1}).lid({.lidnr = 5, .spelernummer = 2});
        ClubBouwer(secretaris.db, Jaar).seizoen().lid({.lidnr = 6, .spelernummer = 1}).toernooiSpeler(10001, QStringLiteral("Ida"), QStringLiteral("Toernooi"));
        for (const int jaar : {Jaar - 2, Jaar - 1, Jaar}) {
            ClubBouwer(captain.db, jaar).seizoen();
            ASSERT_TRUE(ImporteerLeden(captain.Omgeving(tag), ExporteerLeden(secretaris.Omgeving(tag), jaar, false), jaar).Geslaagd());
        }

        VerwijderSeizoen(secretaris.db, Jaar - 2);
        VerwijderSeizoen(secretaris.db, Jaar - 1);
        // The add dialog's numbers for persons 2 and 3, in a run and one by one.
        LidnummerReeks reeks(secretaris.db, true);
        const std::optional<int> tweede = reeks.Volgende();
        ASSERT_EQ(tweede, 7);
        ClubBouwer(secretaris.db, Jaar).lid({.lidnr = *tweede, .spelernummer = 2});
        const std::optional<int> derde = NieuwLidnummer(secretaris.db, true);
        ASSERT_EQ(derde, 8);
        ClubBouwer(secretaris.db, Jaar).lid({.lidnr = *derde, .spelernummer = 3});

        const LedenImportUitkomst u = ImporteerLeden(captain.Omgeving(tag), ExporteerLeden(secretaris.Omgeving(tag), Jaar, false), Jaar);
        EXPECT_TRUE(u.Geslaagd()) << ImportMelding(u, [](tekst::Bericht b) { return QString::number(b.VolgNr()); }).toStdString();
        EXPECT_EQ(captain.db.scalar(QStringLiteral("SELECT group_concat(LidNummer) FROM (SELECT LidNummer FROM Leden WHERE Jaar = :j ORDER BY LidNummer)"),
                                    {{QStringLiteral("j"), Jaar}})
                      .toString(),
                  QStringLiteral("6,7,8,10001"));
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
    b.persoon({5, QStringLiteral("Piet"), QStringLiteral("Eigen")});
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
    // Cut right after the teams' heading: its team member names team 1, which the file no longer holds.
    const QByteArray zonderTeams = vast.left(vast.indexOf("//  de competitieteams\r\n") + 24);
    QByteArray anderLid = goed;
    anderLid.replace("<Naam>Berg</Naam>", "<Naam>Bergen</Naam>");
    QByteArray kleineLetters = goed;
    kleineLetters.replace("<Naam>Berg</Naam>", "<naam>Berg</naam>");
    QByteArray tweeRegels = goed;
    tweeRegels.replace("<Naam>Berg</Naam>", "<Naam>Be\r\nrg</Naam>");
    QByteArray korteDatum = goed;
    korteDatum.replace("03-02-1970", "3-2-70");
    // Documents that contradict themselves or this database, written as a writer writes them.
    const leden::LedenDocument gelezen = leden::Lees(goed);
    const auto met = [&](bool tag, auto wijzig) {
        leden::LedenDocument d = gelezen;
        wijzig(d);
        return LedenBestand(bron.Omgeving(tag), d);
    };
    const auto lidTweeKeer = [](leden::LedenDocument& d) {
        leden::SpelerRecord ander = d.spelers[0];
        ander.Spelernummer = 7;
        d.spelers.push_back(ander);
    };
    const auto persoonTweeKeer = [](leden::LedenDocument& d) {
        leden::SpelerRecord toernooi = d.spelers[0];
        toernooi.Lidnummer = 10002;
        toernooi.Naam = QStringLiteral("Bergen");
        d.spelers.push_back(toernooi);
    };
    const auto teamTweeKeer = [](leden::LedenDocument& d) { d.teams.push_back({1, QStringLiteral("De Pionnen"), 4, 0, 0}); };
    // (Member 2 renumbered, as member 2 is another person here.)
    const auto lidmaatschapVanNiemand = [](leden::LedenDocument& d) {
        d.spelers[1].Lidnummer = 3;
        d.lidmaatschappen.push_back({999, QDate(2000, 1, 1), std::nullopt, 0});
    };
    struct Geval {
        const char* naam;
        QByteArray bestand;
        ImportWeigering weigering;
        std::optional<tekst::Bericht> bericht = {}; // the member import's message that tells it (ImportMelding)
    };
    namespace m = tekst::ImportLeden;
    const Geval gevallen[] = {
        {"afgebroken", afgebroken, ImportWeigering::Beschadigd, m::GeenLedenbestand},
        {"datum", slechteDatum, ImportWeigering::Beschadigd, m::Onleesbaar},
        {"vijandig", vijandig, ImportWeigering::Beschadigd, m::OngeldigLidnummer},
        {"ander seizoen", ander2024, ImportWeigering::AnderSeizoen, m::AnderJaar},
        {"vaste kolommen door elkaar", omgedraaid, ImportWeigering::Beschadigd},
        {"andere persoon", goed, ImportWeigering::AnderePersoon, m::AnderePersoon},
        {"leeg", QByteArray(), ImportWeigering::Beschadigd, m::LeegBestand},
        {"binair", QByteArray("\x00\xff<\x01>\xfe", 6), ImportWeigering::Beschadigd},
        {"vast zonder teams", zonderTeams, ImportWeigering::Beschadigd, m::OntbrekendTeam},
        {"twee verschillende ledendelen", goed + anderLid, ImportWeigering::Beschadigd, m::AnderLedendeel},
        {"onbekend veld", kleineLetters, ImportWeigering::Beschadigd, m::Onleesbaar},
        {"waarde over twee regels", tweeRegels, ImportWeigering::Beschadigd, m::Onleesbaar},
        {"datum niet te lezen", korteDatum, ImportWeigering::Beschadigd, m::Onleesbaar},
        {"lidnummer twee keer", met(true, lidTweeKeer), ImportWeigering::Beschadigd, m::LidTweeKeer},
        {"vast lidnummer twee keer", met(false, lidTweeKeer), ImportWeigering::Beschadigd, m::LidTweeKeer},
        {"persoon onder twee lidnummers", met(true, persoonTweeKeer), ImportWeigering::Beschadigd, m::PersoonTweeKeer},
        {"vast persoon onder twee lidnummers", met(false, persoonTweeKeer), ImportWeigering::Beschadigd, m::PersoonTweeKeer},
        {"team twee keer", met(true, teamTweeKeer), ImportWeigering::Beschadigd, m::TeamTweeKeer},
        {"vast team twee keer", met(false, teamTweeKeer), ImportWeigering::Beschadigd, m::TeamTweeKeer},
        {"lidmaatschap van niemand", met(true, lidmaatschapVanNiemand), ImportWeigering::Onmogelijk, m::Onmogelijk},
        {"vast lidmaatschap van niemand", met(false, lidmaatschapVanNiemand), ImportWeigering::Onmogelijk, m::Onmogelijk},
        {"xml-declaratie", "<?xml version=\"1.0\"?>\r\n" + goed, ImportWeigering::Beschadigd, m::Onleesbaar},
    };
    // Each message as a mark of its number, every one of the member import's; where: "(line, field)".
    const auto merk = [](tekst::Bericht t) { return QStringLiteral("[%1]").arg(t.VolgNr()); };
    // (A breach of what the stored data may never hold is told in its rule's words, here the person and the date of a
    // period of nobody: LedenImport.TegenstrijdigBestandVerandertNiets.)
    const auto bericht = [&merk](tekst::Bericht t) {
        if (t.plaats() != m::plaats)
            return QStringLiteral("%1 %2");
        return t == m::Plaats ? QStringLiteral("(%1, %2)") : t == m::Onmogelijk ? merk(t) + QStringLiteral(" %1") : merk(t);
    };
    for (const Geval& g : gevallen) {
        const LedenImportUitkomst u = ImporteerLeden(doel.Omgeving(), g.bestand, Jaar);
        EXPECT_EQ(u.weigering, g.weigering) << g.naam;
        EXPECT_EQ(doel.Bytes(), voor) << g.naam;
        if (g.bericht)
            EXPECT_TRUE(ImportMelding(u, bericht).startsWith(merk(*g.bericht))) << g.naam << ": " << ImportMelding(u, bericht).toStdString();
    }
    // An empty file has no line to tell.
    EXPECT_EQ(ImportMelding(ImporteerLeden(doel.Omgeving(), QByteArray("\r\n"), Jaar), bericht), merk(m::LeegBestand));
    EXPECT_EQ(ImportMelding(ImporteerLeden(doel.Omgeving(), tweeRegels, Jaar), bericht), merk(m::Onleesbaar) + QStringLiteral(" (18, Naam)"));
    // The fault's own line: the declaration, not the document's end.
    EXPECT_EQ(ImportMelding(ImporteerLeden(doel.Omgeving(), "<?xml version=\"1.0\"?>\r\n" + goed, Jaar), bericht),
              merk(m::Onleesbaar) + QStringLiteral(" (1, -)"));
    const LedenImportUitkomst u = ImporteerLeden(doel.Omgeving(), slechteDatum, Jaar);
    ASSERT_TRUE(u.fout.has_value());
    EXPECT_EQ(u.fout->veld, QStringLiteral("Geboortedatum"));
    EXPECT_GT(u.fout->regel, 10);
}

// A fixed-column line is exactly its fields: two lines run together, a line end inside a record, text past a record,
// a byte of a key changed, in every part of the file, the competition teams' member lines and the teams' lines among
// them. Each refuses the file whole, though the import would otherwise have taken the first record and let the member
// or team whose line it passed over leave: the database file stays as it was, and the message names the line and the
// field.
TEST(LedenImport, BeschadigdeVasteRegelVerandertNiets)
{
    using namespace beschadigd;
    Installatie bron;
    VulBron(bron.db);
    ClubBouwer(bron.db, Jaar).team(2, QStringLiteral("De Lopers"), 20002, 6);
    const QByteArray vast = ExporteerLeden(bron.Omgeving(false), Jaar, false);
    Installatie doel;
    ClubBouwer(doel.db, Jaar).seizoen();
    ASSERT_TRUE(ImporteerLeden(doel.Omgeving(false), vast, Jaar).Geslaagd());
    const QByteArray voor = doel.Bytes();
    const int lidmaatschap = RegelMet(vast, "//  de lidmaatschapsgegevens"), teams = RegelMet(vast, "//  de competitieteams");
    // After the header, the three players and the two teams' members; after the teams' heading the two teams.
    ASSERT_EQ(lidmaatschap, 7);
    ASSERT_EQ(RegelMet(vast, "20001"), lidmaatschap - 2);
    ASSERT_EQ(RegelMet(vast, "//", teams), teams + 3);
    namespace m = tekst::ImportLeden;
    struct Geval {
        const char* wat;
        QByteArray bestand;
        tekst::Bericht bericht;
        int regel;
        const char* veld;
    };
    const Geval gevallen[] = {
        {"the header run into the first member", Samengevoegd(vast, 1), m::TekstNaVelden, 1, "22"},
        {"two members on one line", Samengevoegd(vast, 2), m::TekstNaVelden, 2, "302"},
        {"a member broken in his address", Gebroken(vast, 2, 100), m::RegelTeKort, 2, "Adres"},
        {"a team's member broken", Gebroken(vast, lidmaatschap - 1, 240), m::RegelTeKort, lidmaatschap - 1, "MobieleTelefoonnummer"},
        {"a letter in a member number", Veranderd(vast, 3, 1, 'x'), m::OngeldigLidnummer, 3, "Lidnummer"},
        {"the memberships' heading run into the first", Samengevoegd(vast, lidmaatschap), m::TekstNaVelden, lidmaatschap, "29"},
        {"a membership run into the teams' heading", Samengevoegd(vast, teams - 1), m::TekstNaVelden, teams - 1, "26"},
        {"a membership broken in its end", Gebroken(vast, teams - 1, 20), m::RegelTeKort, teams - 1, "Einddatum"},
        {"two teams' members on one line", Samengevoegd(vast, lidmaatschap - 2), m::TekstNaVelden, lidmaatschap - 2, "302"},
        {"a team's member run into the memberships' heading", Samengevoegd(vast, lidmaatschap - 1), m::TekstNaVelden,
         lidmaatschap - 1, "302"},
        {"a team's member too long", Verlengd(vast, lidmaatschap - 2, "3"), m::TekstNaVelden, lidmaatschap - 2, "302"},
        {"a letter in a team's member's team", Veranderd(vast, lidmaatschap - 1, 297, 'x'), m::OngeldigSpelernummer,
         lidmaatschap - 1, "Teamnummer"},
        {"a team broken in its name", Gebroken(vast, teams + 1, 20), m::RegelTeKort, teams + 1, "Teamnaam"},
        {"a letter in a team number", Veranderd(vast, teams + 1, 1, 'x'), m::OngeldigSpelernummer, teams + 1, "Teamnummer"},
        {"two teams on one line", Samengevoegd(vast, teams + 1), m::TekstNaVelden, teams + 1, "66"},
        {"the last team run into the closing line", Samengevoegd(vast, teams + 2), m::TekstNaVelden, teams + 2, "66"},
        {"a team too long", Verlengd(vast, teams + 2, "12"), m::TekstNaVelden, teams + 2, "66"},
    };
    const auto bericht = [](tekst::Bericht t) { return t == m::Plaats ? QStringLiteral("(%1, %2)") : QStringLiteral("[%1]").arg(t.VolgNr()); };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const LedenImportUitkomst u = ImporteerLeden(doel.Omgeving(false), g.bestand, Jaar);
        EXPECT_EQ(u.weigering, ImportWeigering::Beschadigd);
        EXPECT_EQ(doel.Bytes(), voor);
        EXPECT_EQ(ImportMelding(u, bericht), QStringLiteral("[%1] (%2, %3)").arg(g.bericht.VolgNr()).arg(g.regel).arg(QLatin1String(g.veld)));
    }
}

// Well-formed documents that contradict themselves or this database: each would leave the register holding
// what no dialog lets it hold. Refused whole, told in the club's words with the document's line, and the
// database is byte for byte as it was.
TEST(LedenImport, TegenstrijdigBestandVerandertNiets)
{
    Installatie bron;
    VulBron(bron.db);
    const leden::LedenDocument gelezen = leden::Lees(ExporteerLeden(bron.Omgeving(), Jaar, false));

    Installatie doel;
    VulProgrammaTeksten(doel.db);
    ClubBouwer b(doel.db, Jaar);
    b.seizoen();
    b.speler(5, QStringLiteral("Piet"), QStringLiteral("Eigen"));
    b.lidmaatschap(5, QDate(2010, 1, 1));
    // A bye keeps him in the season when the file no longer holds him.
    b.deelnemer({.lidnr = 5, .groep = 1, .speelt = true, .volgnummer = 1});
    b.uitslag({.lidnr = 5, .ronde = 1, .soort = WedstrijdType::Oneven, .tegenstander = 0, .kleur = QStringLiteral("W"), .score = 0, .nr = 1});
    ScriptedUi ui;
    TekstTabel teksten(doel.db);
    Omgeving kern{doel.db, ui, teksten};
    kern.sel.HuidigeTaal = 1;
    // The base document is read as it is.
    {
        db::Transaction t(doel.db); // never committed
        ASSERT_TRUE(ImporteerLeden(doel.Omgeving(), LedenBestand(bron.Omgeving(), gelezen), Jaar).Geslaagd());
    }
    const QByteArray voor = doel.Bytes();

    const leden::SpelerRecord piet = [] {
        leden::SpelerRecord s;
        s.Lidnummer = 6;
        s.Spelernummer = 5;
        s.VoorNaam = QStringLiteral("Piet");
        s.Naam = QStringLiteral("Eigen");
        return s;
    }();
    struct Geval {
        const char* naam;
        std::function<void(leden::LedenDocument&)> wijzig;
        const char* regel;              // the rule it breaks
        const char* woorden;            // what the message names
        std::function<int(const leden::LedenDocument&)> lijn; // the line told: a record of the document read back
    };
    const auto lidRegel = [](int lid) {
        return [lid](const leden::LedenDocument& d) {
            for (const leden::SpelerRecord& s : d.spelers)
                if (s.Lidnummer == lid)
                    return s.regel;
            return -1;
        };
    };
    const auto periodeRegel = [](int speler, QDate begin) {
        return [speler, begin](const leden::LedenDocument& d) {
            for (const leden::LidmaatschapRecord& l : d.lidmaatschappen)
                if (l.Spelernummer == speler && l.Begindatum == begin)
                    return l.regel;
            return -1;
        };
    };
    const Geval gevallen[] = {
        {"een persoon onder twee clubnummers",
         [](leden::LedenDocument& d) {
             leden::SpelerRecord ander = d.spelers[0];
             ander.Lidnummer = 9;
             d.spelers.push_back(ander);
         },
         "PersoonTweeKeerLid", "Jan van den Berg heeft in dit seizoen meer dan een lidnummer", lidRegel(9)},
        {"een lid van de database met een uitslag onder een tweede nummer", [&](leden::LedenDocument& d) { d.spelers.push_back(piet); },
         "PersoonTweeKeerLid", "Piet Eigen heeft", lidRegel(6)},
        {"overlappende perioden",
         [](leden::LedenDocument& d) { d.lidmaatschappen.push_back({1, QDate(2005, 1, 1), QDate(2006, 1, 1), 0}); },
         "PeriodenOverlappen", "van Jan van den Berg die op 01-09-2001 en op 01-01-2005 beginnen", periodeRegel(1, QDate(2005, 1, 1))},
        {"een periode over een periode van de database",
         [&](leden::LedenDocument& d) {
             leden::SpelerRecord p = piet;
             p.Lidnummer = 5;
             d.spelers.push_back(p);
             d.lidmaatschappen.push_back({5, QDate(2015, 1, 1), std::nullopt, 0});
         },
         "PeriodenOverlappen", "van Piet Eigen die op 01-01-2010 en op 01-01-2015 beginnen", periodeRegel(5, QDate(2015, 1, 1))},
        {"een periode die voor haar begin eindigt",
         [](leden::LedenDocument& d) { d.lidmaatschappen.push_back({2, QDate(2024, 5, 1), QDate(2024, 1, 1), 0}); },
         "PeriodeEindigtVoorBegin", "van Els \u00c9lst die op 01-05-2024 begint, eindigt op 01-01-2024", periodeRegel(2, QDate(2024, 5, 1))},
        {"een periode van niemand", [](leden::LedenDocument& d) { d.lidmaatschappen.push_back({999, QDate(2000, 1, 1), std::nullopt, 0}); },
         "PeriodeZonderPersoon", "op 01-01-2000 begint, is van speler 999", periodeRegel(999, QDate(2000, 1, 1))},
        {"een onbekende soort lid", [](leden::LedenDocument& d) { d.spelers[0].SoortLid = AlsSoortLid(7); },
         "OnbekendeSoortLid", "Lid 1 (Jan van den Berg) is van een soort die het programma niet kent (soort lid 7", lidRegel(1)},
        {"een onbekend type lid", [](leden::LedenDocument& d) { d.spelers[1].TypeLid = AlsTypeLid(4); },
         "OnbekendeSoortLid", "type 4)", lidRegel(2)},
    };
    for (const bool tag : {true, false}) {
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(std::string(g.naam) + (tag ? " (tag)" : " (vast)"));
            leden::LedenDocument d = gelezen;
            g.wijzig(d);
            const QByteArray bestand = LedenBestand(bron.Omgeving(tag), d);
            const LedenImportUitkomst u = ImporteerLeden(doel.Omgeving(), bestand, Jaar);
            ASSERT_EQ(u.weigering, ImportWeigering::Onmogelijk);
            EXPECT_EQ(doel.Bytes(), voor);
            EXPECT_STREQ(u.schending->regel->naam, g.regel);
            const QString melding = ImportMelding(u, [&kern](tekst::Bericht t) { return kern.Bericht(t); });
            EXPECT_TRUE(melding.contains(QString::fromUtf8(g.woorden))) << melding.toStdString();
            const int lijn = g.lijn(leden::Lees(bestand));
            EXPECT_TRUE(melding.endsWith(QStringLiteral("(regel %1, veld %2)").arg(lijn).arg(u.veld))) << melding.toStdString();
            EXPECT_EQ(u.regel, lijn);
        }
    }
}

// What the register held before the document (old data) and the document leaves as it was refuses nothing:
// a database whose person has two overlapping periods reads a file of its members as they stand. Into a database
// that did not hold them, the same file brings them in and is refused. The season's own export leaves the later
// period out, and reads there.
TEST(LedenImport, OudeGegevensDieHetBestandLaatZoalsZeWarenWordenGelezen)
{
    Installatie hier;
    VulBron(hier.db);
    hier.db.exec(QStringLiteral("Insert Into Lidmschp (Spelernummer, Begindatum, Einddatum) Values (1, '2003-01-01', '2004-01-01')"));
    const QByteArray bestand = LedenBestand(hier.Omgeving(), LeesLedenDocument(hier.Omgeving(), Jaar, false));
    const LedenImportUitkomst u = ImporteerLeden(hier.Omgeving(), bestand, Jaar);
    EXPECT_TRUE(u.Geslaagd()) << ImportMelding(u, [](tekst::Bericht b) { return QString::number(b.VolgNr()); }).toStdString();

    Installatie elders;
    const LedenImportUitkomst v = ImporteerLeden(elders.Omgeving(), bestand, Jaar);
    ASSERT_EQ(v.weigering, ImportWeigering::Onmogelijk);
    EXPECT_STREQ(v.schending->regel->naam, "PeriodenOverlappen");
    EXPECT_FALSE(LidBestaat(elders.db, 1));

    invariant::Weggelaten weg;
    const QByteArray eigen = ExporteerLeden(hier.Omgeving(), Jaar, false, &weg);
    ASSERT_EQ(weg.weggelaten.size(), 1u);
    EXPECT_STREQ(weg.weggelaten[0].regel->naam, "PeriodenOverlappen");
    const LedenImportUitkomst w = ImporteerLeden(elders.Omgeving(), eigen, Jaar);
    EXPECT_TRUE(w.Geslaagd()) << ImportMelding(w, [](tekst::Bericht b) { return QString::number(b.VolgNr()); }).toStdString();
    EXPECT_TRUE(LidBestaat(elders.db, 1));
    EXPECT_EQ(hier.db.count(QStringLiteral("Lidmschp"), {{QStringLiteral("Spelernummer"), 1}}),
              elders.db.count(QStringLiteral("Lidmschp"), {{QStringLiteral("Spelernummer"), 1}}) + 1);
}

// A membership period without a begin date, or whose begin is no date (old data: the table holds one, no dialog makes
// one), has no form in the member document, whose import refuses an empty begin date: the export leaves it out and
// names it, in either form, before the periods it would seem to overlap are compared with it. The file is the file of
// the season without it; it reads into the database it came from writing nothing (the period stays there), and into a
// new installation, which then reads it again writing nothing.
TEST(LedenImport, EenPeriodeZonderBegindatumBlijftUitHetBestandEnLeestTerug)
{
    for (const bool tag : {true, false}) {
        SCOPED_TRACE(tag ? "tag" : "vast");
        Installatie hier, zonder;
        VulBron(hier.db);
        VulBron(zonder.db);
        hier.db.exec(QStringLiteral("Insert Into Lidmschp (Spelernummer, Begindatum, Einddatum) Values (1, Null, '2000-06-30'), "
                                    "(2, '', Null), (1, 'onbekend', Null), (2, '31-12-1989 00:00', '1989-12-31')"));
        const int perioden = hier.db.count(QStringLiteral("Lidmschp"));
        invariant::Weggelaten weg;
        const QByteArray bestand = ExporteerLeden(hier.Omgeving(tag), Jaar, false, &weg);
        EXPECT_EQ(bestand, ExporteerLeden(zonder.Omgeving(tag), Jaar, false));
        std::multiset<std::string> genoemd;
        for (const invariant::Schending& s : weg.weggelaten)
            genoemd.insert(std::string(s.regel->naam) + " " + s.sleutel.join(QLatin1Char('/')).toStdString());
        EXPECT_EQ(genoemd, (std::multiset<std::string>{"PeriodeZonderBegin 1/", "PeriodeZonderBegin 2/", "PeriodeZonderBegin 1/onbekend",
                                                            "PeriodeZonderBegin 2/31-12-1989 00:00"}));
        EXPECT_TRUE(weg.herschreven.empty());
        EXPECT_TRUE(weg.gebleven.empty());

        const auto importeer = [&](Installatie& i) { return i.Importeer(bestand, tag); };
        EXPECT_EQ(importeer(hier), Geschreven{});
        EXPECT_EQ(hier.db.count(QStringLiteral("Lidmschp")), perioden);
        Installatie nieuw;
        importeer(nieuw);
        EXPECT_EQ(nieuw.db.count(QStringLiteral("Lidmschp")), 2);
        EXPECT_EQ(importeer(nieuw), Geschreven{});
    }
}

// An earlier version's fixed-column member line ends before the fields added since, and does not carry them. Read
// over the stored member (his federation date, notes, rating, title and start year set), it leaves them as stored and
// writes nothing; a new member from it gets what a new member gets there (no title, rating or notes, the season as his
// start year) and the file's values of the fields it reaches.
TEST(LedenImport, EenKorteRegelDraagtAlleenDeVeldenDieZeBereikt)
{
    Installatie hier;
    VulBron(hier.db);
    WijzigPersoon(hier.db, 1, {{QStringLiteral("Titel"), 2}, {QStringLiteral("BeginJaar"), 1995}, {QStringLiteral("DatumBondslid"), QDate(1990, 5, 1)}});
    const QByteArray vast = ExporteerLeden(hier.Omgeving(false), Jaar, false);
    // Jan's line, the first after the header, whole before it is cut: a file of another shape fails here.
    const qsizetype regel = vast.indexOf('\n') + 1;
    const qsizetype einde = regel > 0 ? vast.indexOf("\r\n", regel) : -1;
    ASSERT_GT(einde, regel) << "a line after the header";
    ASSERT_EQ(einde - regel, 301) << "Jan's line is whole";
    // The file with Jan's line cut to `lengte` positions.
    const auto ingekort = [&](int lengte) { return QByteArray(vast).remove(regel + lengte, einde - regel - lengte); };
    // Jan's person: federation date, notes, rating, title, start year; none, a failure, where he is not there.
    using Persoon = std::tuple<QString, QString, int, int, int>;
    const auto jan = [](Installatie& i) -> Persoon {
        const std::optional<db::Row> p = PersoonRij(i.db, 1);
        if (!p) {
            ADD_FAILURE() << "Jan's person is not there";
            return {};
        }
        return Persoon{p->getString(u"DatumBondslid"), p->getString(u"Bijzonderheden"), p->getInt(u"BondsRating"), p->getInt(u"Titel"),
                       p->getInt(u"BeginJaar")};
    };
    const Persoon heel{QStringLiteral("1990-05-01"), QStringLiteral("a & b"), 1850, 2, 1995};
    ASSERT_EQ(jan(hier), heel);
    struct Geval {
        int lengte;
        Persoon nieuw; // Jan in a new installation
    };
    const Geval gevallen[] = {
        {246, {QString(), QString(), 0, 0, Jaar}}, // ends after the mobile number
        {276, {QStringLiteral("1990-05-01"), QStringLiteral("a & b"), 0, 0, Jaar}}, // after the notes
        {286, {QStringLiteral("1990-05-01"), QStringLiteral("a & b"), 1850, 0, Jaar}}, // after the rating
        {291, {QStringLiteral("1990-05-01"), QStringLiteral("a & b"), 1850, 2, Jaar}}, // after the title
        {296, heel}, // after the start year, before the team
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.lengte);
        const QByteArray bestand = ingekort(g.lengte);
        const auto importeer = [&](Installatie& i) { return i.Importeer(bestand, false); };
        EXPECT_EQ(importeer(hier), Geschreven{});
        EXPECT_EQ(jan(hier), heel);
        Installatie nieuw;
        importeer(nieuw);
        EXPECT_EQ(jan(nieuw), g.nieuw);
        const std::optional<db::Row> lid = ZoekLidRij(nieuw.db, 1);
        ASSERT_TRUE(lid) << "Jan is a member there";
        EXPECT_EQ(lid->getInt(u"TypeLid"), int(TypeLid::Clublid));
        EXPECT_EQ(importeer(nieuw), Geschreven{});
    }
}

namespace {

bool IsSpeler(const QByteArray& record) { return record.contains("<Spelernummer>"); }
bool IsTeamlid(const QByteArray& record) { return !IsSpeler(record); }
bool Elk(const QByteArray&) { return true; }

// The tag-form member file `bestand` with the field `veld` of each record of section `sectie` that `neem` takes (a
// player's by default) left out, or given `waarde` where that is given.
QByteArray MetVeld(const QByteArray& bestand, const QByteArray& veld, const char* waarde, const QByteArray& sectie = "Spelers",
                   bool (*neem)(const QByteArray& record) = IsSpeler)
{
    QByteArray uit, record;
    bool binnen = false;
    for (const QByteArray& regel : bestand.split('\n')) {
        const QByteArray tekst = regel.trimmed();
        if (tekst == '<' + sectie + '>' || tekst == "</" + sectie + '>') {
            binnen = tekst.startsWith("<" + sectie);
            uit += regel + '\n';
            continue;
        }
        if (!binnen) {
            uit += regel + '\n';
            continue;
        }
        record += regel + '\n';
        if (!regel.startsWith("    </")) // the record goes on
            continue;
        if (neem(record)) {
            QByteArray ander;
            for (const QByteArray& r : record.chopped(1).split('\n')) {
                if (!r.trimmed().startsWith('<' + veld + '>'))
                    ander += r + '\n';
                else if (waarde)
                    ander += "      <" + veld + '>' + waarde + "</" + veld + ">\r\n";
            }
            record = ander;
        }
        uit += record;
        record.clear();
    }
    uit.chop(1);
    return uit;
}

} // namespace

// A tag record that leaves a field out does not carry it, as a fixed-column line that ends before it. Read over the
// stored members (each field of Jan's holding another value than a new member's), a file whose player records all
// leave out one field writes nothing; into a new installation it gives them there what a new member gets (nothing, 0,
// no; the type his number says; the season as his start year) and the file's values elsewhere, and read again there
// writes nothing.
TEST(LedenImport, EenTagRecordDraagtAlleenDeVeldenDieHetGeeft)
{
    Installatie hier;
    VulBron(hier.db);
    WijzigPersoon(hier.db, 1,
                  {{QStringLiteral("Voorletters"), QStringLiteral("J.")}, {QStringLiteral("Geslacht"), 1}, {QStringLiteral("Titel"), 2},
                   {QStringLiteral("Postcode"), QStringLiteral("1234 AB")}, {QStringLiteral("Plaats"), QStringLiteral("Dorp")},
                   {QStringLiteral("Telefoon"), QStringLiteral("0101234567")}, {QStringLiteral("Faxnummer"), QStringLiteral("0107654321")},
                   {QStringLiteral("Bondsnummer"), QStringLiteral("8123456")}, {QStringLiteral("Afgevoerd"), true},
                   {QStringLiteral("MobieleTelefoonnummer"), QStringLiteral("0612345678")},
                   {QStringLiteral("DatumBondslid"), QDate(1990, 5, 1)}, {QStringLiteral("BeginJaar"), 1995}});
    WijzigLid(hier.db, 1, {{QStringLiteral("SoortLid"), 1}, {QStringLiteral("Opgezegd"), true}, {QStringLiteral("Teamnummer"), 1}});
    const QByteArray tag = ExporteerLeden(hier.Omgeving(), Jaar, false);
    struct Geval {
        const char* veld;
        const char* nieuw; // what a new member gets; none: the file's own (Jan's, Els's and the guest's type, by number)
    };
    const Geval gevallen[] = {
        {"VoorNaam", ""}, {"Voorvoegsel", ""}, {"Voorletters", ""}, {"Naam", ""}, {"Geslacht", "0"}, {"Titel", "0"},
        {"Adres", ""}, {"Postcode", ""}, {"Plaats", ""}, {"Telefoon", ""}, {"Faxnummer", ""}, {"Bondsnummer", ""},
        {"EMail", ""}, {"Geboortedatum", ""}, {"Afgevoerd", "N"}, {"SoortLid", "0"}, {"SpeeltIntern", "N"},
        {"SpeeltExtern", "N"}, {"Opgezegd", "N"}, {"MobieleTelefoonnummer", ""}, {"Datumbondslid", ""}, {"TypeLid", nullptr},
        {"Bondsrating", "0"}, {"BeginJaar", "2024"}, {"Bijzonderheden", ""}, {"Teamnummer", "0"},
    };
    // Every field of a player record but the two that make it one.
    ASSERT_EQ(std::size(gevallen) + 2, size_t(leden::SpelerVelden().size()));
    const auto importeer = [&](Installatie& i, const QByteArray& bestand) { return i.Importeer(bestand, true); };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.veld);
        EXPECT_TRUE(leden::SpelerVelden().contains(QLatin1String(g.veld)));
        const QByteArray bestand = MetVeld(tag, g.veld, nullptr);
        ASSERT_EQ(bestand.count(QByteArray("<") + g.veld + '>'), tag.count(QByteArray("<") + g.veld + '>') - 3);
        EXPECT_EQ(importeer(hier, bestand), Geschreven{});
        EXPECT_EQ(ExporteerLeden(hier.Omgeving(), Jaar, false), tag);
        Installatie nieuw;
        importeer(nieuw, bestand);
        EXPECT_EQ(ExporteerLeden(nieuw.Omgeving(), Jaar, false), g.nieuw ? MetVeld(tag, g.veld, g.nieuw) : tag);
        EXPECT_EQ(importeer(nieuw, bestand), Geschreven{});
    }
}

// A competition team's member record, a competition team and a list layout's item of the tag form that leave a field
// out do not carry it either. Read over the stored rows (each field holding another value than a new row's), a file
// whose records of that kind all leave out one field writes nothing; into a new installation it gives a team's member
// row and a team there what a new row gets (kind 0, not playing; no name, no boards, the season as its start year),
// and read again there writes nothing.
TEST(LedenImport, EenTagRecordVanTeamOfLijstDraagtAlleenDeVeldenDieHetGeeft)
{
    const LedenImportOpties metLijsten{.lijstenOvernemen = true};
    Installatie hier;
    VulProgrammaTeksten(hier.db);
    VulProgrammaLijsten(hier.db);
    VulBron(hier.db);
    WijzigLid(hier.db, 20001, {{QStringLiteral("SoortLid"), 4}, {QStringLiteral("SpeeltIntern"), true}});
    WijzigCompetitieTeam(hier.db, 1, {{QStringLiteral("BeginJaar"), 2001}});
    const leden::LijstItemRecord item = leden::Lees(ExporteerLeden(hier.Omgeving(), Jaar, true)).lijsten.front();
    teksttabellen::ItemRij anders;
    anders.ItemNr = item.Volgnummer;
    anders.InLijst = true;
    anders.Uitlijnen = 2;
    anders.AsciiLengte = 33;
    anders.VolgNrInLijst = 9;
    anders.AantalCijfersAchterKomma = 1;
    ASSERT_TRUE(teksttabellen::SchrijfItem(hier.db, {item.HoofdMenu, item.Menu, item.SubMenu, item.Programma}, anders));
    const QByteArray tag = ExporteerLeden(hier.Omgeving(), Jaar, true), zonderLijsten = ExporteerLeden(hier.Omgeving(), Jaar, false);
    struct Geval {
        const char* sectie;
        bool (*neem)(const QByteArray&);
        const char* veld;
        const char* nieuw; // what a new row gets; none: a new installation is not asked (its own list layouts)
    };
    const Geval gevallen[] = {
        {"Spelers", IsTeamlid, "SoortLid", "0"},
        {"Spelers", IsTeamlid, "SpeeltIntern", "N"},
        {"Spelers", IsTeamlid, "TypeLid", "2"},
        {"CompetitieTeams", Elk, "Teamnaam", ""},
        {"CompetitieTeams", Elk, "AantalBorden", "0"},
        {"CompetitieTeams", Elk, "BeginJaar", "2024"},
        {"ItemsInLijst", Elk, "InLijst", nullptr},
        {"ItemsInLijst", Elk, "Uitlijnen", nullptr},
        {"ItemsInLijst", Elk, "AsciiLengte", nullptr},
        {"ItemsInLijst", Elk, "VolgNrInLijst", nullptr},
        {"ItemsInLijst", Elk, "AantalCijfersAchterKomma", nullptr},
        {"ItemsInLijst", Elk, "Tekst", nullptr},
    };
    const auto importeer = [&](Installatie& i, const QByteArray& bestand) { return i.Importeer(bestand, true, metLijsten); };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.veld);
        const QByteArray bestand = MetVeld(tag, g.veld, nullptr, g.sectie, g.neem);
        ASSERT_LT(bestand.size(), tag.size());
        EXPECT_EQ(importeer(hier, bestand), Geschreven{});
        EXPECT_EQ(ExporteerLeden(hier.Omgeving(), Jaar, true), tag);
        if (!g.nieuw)
            continue;
        Installatie nieuw;
        importeer(nieuw, bestand);
        EXPECT_EQ(ExporteerLeden(nieuw.Omgeving(), Jaar, false), MetVeld(zonderLijsten, g.veld, g.nieuw, g.sectie, g.neem));
        EXPECT_EQ(importeer(nieuw, bestand), Geschreven{});
    }
}

namespace {

// The table of each stored row the member document's description names (the owners' modules name them in their SQL).
QString TabelVan(leden::Opslag opslag)
{
    switch (opslag) {
    case leden::Opslag::Lid: return QStringLiteral("Leden");
    case leden::Opslag::Persoon: return QStringLiteral("Spelers");
    case leden::Opslag::Team: return QStringLiteral("CompetitieTeams");
    case leden::Opslag::Periode: return QStringLiteral("Lidmschp");
    case leden::Opslag::Item: return QStringLiteral("ItemsInLijst");
    case leden::Opslag::Kop: return QStringLiteral("Teksten");
    }
    return {};
}

// The schema's type of a column that holds a record's member of type M.
template <class M>
db::FieldType SchemaType()
{
    if constexpr (std::is_same_v<M, bool>)
        return db::FieldType::YesNo;
    else if constexpr (std::is_same_v<M, QString> || std::is_same_v<M, std::optional<QString>>)
        return db::FieldType::Text;
    else if constexpr (std::is_same_v<M, QDate> || std::is_same_v<M, std::optional<QDate>>)
        return db::FieldType::Date;
    else // a number or a code
        return db::FieldType::Short;
}

// Every field of description `velden` names a column of its stored row as the schema spells it, of the type its member
// holds, a text in the width the register stores it in; the fields that find the row are its key.
template <class R>
void HoudTegenSchema(const leden::Beschrijving<R>& velden)
{
    for (const leden::Veld<R>& v : velden) {
        SCOPED_TRACE(v.naam.toStdString());
        const db::TableDef* tabel = schema::Table(TabelVan(v.opslag));
        ASSERT_NE(tabel, nullptr);
        const auto kolom = std::find_if(tabel->fields.begin(), tabel->fields.end(), [&v](const db::FieldDef& f) { return f.name == v.kolomnaam; });
        ASSERT_NE(kolom, tabel->fields.end()) << tabel->name.toStdString() << " has no column " << v.kolomnaam.toStdString();
        std::visit([&](auto lid) { EXPECT_EQ(kolom->type, SchemaType<std::remove_cvref_t<decltype(R().*lid)>>()); }, v.lid);
        if (v.breedte > 0)
            EXPECT_EQ(kolom->size, v.breedte);
        const db::IndexDef* sleutel = tabel->index(QStringLiteral("Primary"));
        ASSERT_NE(sleutel, nullptr);
        EXPECT_EQ(v.Is(leden::Sleutelkolom), sleutel->fields.contains(v.kolomnaam));
    }
}

// Another value than `stond` (as the row holds it) of a column that holds a member of type M, which the rules let the
// register hold; and a value as the row holds it, written back as its member's type.
template <class M>
QVariant AndereWaarde(const QVariant& stond)
{
    if constexpr (std::is_same_v<M, bool>) {
        return !stond.toBool();
    } else if constexpr (std::is_same_v<M, QString> || std::is_same_v<M, std::optional<QString>>) {
        return QStringLiteral("QQQ");
    } else if constexpr (std::is_same_v<M, QDate> || std::is_same_v<M, std::optional<QDate>>) {
        const QDate d = QDate::fromString(stond.toString().left(10), Qt::ISODate);
        return d.isValid() ? d.addDays(1) : QDate(2024, 6, 30);
    } else { // a number or a code: the next one
        return stond.toInt() + 1;
    }
}

template <class M>
QVariant AlsOpgeslagen(const QVariant& stond)
{
    if (stond.isNull())
        return QVariant();
    if constexpr (std::is_same_v<M, bool>)
        return stond.toBool();
    else if constexpr (std::is_same_v<M, QString> || std::is_same_v<M, std::optional<QString>>)
        return stond.toString();
    else if constexpr (std::is_same_v<M, QDate> || std::is_same_v<M, std::optional<QDate>>)
        return QDate::fromString(stond.toString().left(10), Qt::ISODate);
    else
        return stond.toInt();
}

// A stored row of the fixture, its column read and written by the name a description gives it.
struct Plek {
    std::function<QVariant(db::Database&, const QString&)> lees;
    std::function<void(db::Database&, const QString&, const QVariant&)> schrijf;
};

// Each field of description `velden` but the keys (and `overslaan`) changed in turn in the stored row of `bron`'s record
// (`plekVan` its row of each kind) travels by the member document of form `tag` into `doel`, which held what `bron`
// held: the export reads it (a form that carries the field writes another file) and the import writes it (the field's
// column in `doel` takes the value, one an import does not take keeps its own). Then both are as they were.
template <class R>
void ElkVeldGaatMee(const leden::Beschrijving<R>& velden, bool tag, Installatie& bron, Installatie& doel,
                    const std::function<Plek(leden::Opslag)>& plekVan, const std::set<QString>& overslaan = {})
{
    const LedenImportOpties metLijsten{.lijstenOvernemen = true};
    const auto export_ = [&] { return ExporteerLeden(bron.Omgeving(tag), Jaar, true); };
    const QByteArray ervoor = export_();
    for (const leden::Veld<R>& v : velden) {
        if (v.Is(leden::Sleutelkolom) || overslaan.contains(v.naam))
            continue;
        SCOPED_TRACE(v.naam.toStdString());
        const Plek plek = plekVan(v.opslag);
        ASSERT_TRUE(plek.lees) << "no row of the fixture for the field's stored row";
        const bool gedragen = !v.Is(leden::NooitGeschreven) && (tag ? v.InTag() : v.kolom.breedte > 0);
        const bool genomen = gedragen && !v.Is(leden::NietOvergenomen);
        const QVariant stond = plek.lees(bron.db, v.kolomnaam), stondDaar = plek.lees(doel.db, v.kolomnaam);
        std::visit(
            [&](auto lid) {
                using M = std::remove_cvref_t<decltype(R().*lid)>;
                plek.schrijf(bron.db, v.kolomnaam, AndereWaarde<M>(stond));
                ASSERT_FALSE(ZelfdeWaarde(plek.lees(bron.db, v.kolomnaam), stond));
                const QByteArray bestand = export_();
                EXPECT_EQ(bestand != ervoor, gedragen);
                doel.Importeer(bestand, tag, metLijsten);
                EXPECT_TRUE(ZelfdeWaarde(plek.lees(doel.db, v.kolomnaam), genomen ? plek.lees(bron.db, v.kolomnaam) : stondDaar))
                    << plek.lees(doel.db, v.kolomnaam).toString().toStdString();
                plek.schrijf(bron.db, v.kolomnaam, AlsOpgeslagen<M>(stond));
                plek.schrijf(doel.db, v.kolomnaam, AlsOpgeslagen<M>(stondDaar));
            },
            v.lid);
    }
}

} // namespace

// The member document's description names for every field the column of the stored row it comes from and goes to,
// as the schema has it: its spelling, its type, a text's width (the reader refuses a longer one, which the register
// could not store) and whether it is part of the row's key, by which the import finds the row and which it never
// writes over.
TEST(LedenImport, DeBeschrijvingNoemtDeKolommenZoalsHetSchemaZeHeeft)
{
    HoudTegenSchema(leden::SpelerBeschrijving());
    HoudTegenSchema(leden::TeamLidBeschrijving());
    HoudTegenSchema(leden::TeamBeschrijving());
    HoudTegenSchema(leden::LidmaatschapBeschrijving());
    HoudTegenSchema(leden::LijstItemBeschrijving());
}

// The export reads and the import writes every field of the member document by its description: each field of each
// record, changed in the sending installation (a person's, a member row's, a competition team's member row's, a
// team's, a period's, a list item's and its heading), reaches the receiving one through either form that carries it,
// and only there. A field added to the description (with its column in the schema) travels without a word more.
TEST(LedenImport, ElkVeldVanDeBeschrijvingGaatDoorExportEnImport)
{
    const LedenImportOpties metLijsten{.lijstenOvernemen = true};
    for (const bool tag : {true, false}) {
        SCOPED_TRACE(tag ? "tag" : "vast");
        Installatie bron, doel;
        VulMetLijsten(bron, doel);
        ClubBouwer(bron.db, Jaar).team(2, QStringLiteral("De Lopers"), 0, 6); // a team the team's member row may move to
        doel.Importeer(ExporteerLeden(bron.Omgeving(tag), Jaar, true), tag, metLijsten);
        const leden::LijstItemRecord item = leden::Lees(ExporteerLeden(bron.Omgeving(tag), Jaar, true)).lijsten.front();
        const teksttabellen::LijstSleutel lijst{item.HoofdMenu, item.Menu, item.SubMenu, item.Programma};
        const int taal = bron.Omgeving().Taal;

        const auto lid = [](int nummer) {
            return Plek{[nummer](db::Database& db, const QString& k) { return LedenRijen(db, {nummer}).at(0).value(k); },
                        [nummer](db::Database& db, const QString& k, const QVariant& w) { WijzigLid(db, nummer, {{k, w}}); }};
        };
        const Plek persoon{[](db::Database& db, const QString& k) { return PersonenRijen(db, {1}).at(0).value(k); },
                           [](db::Database& db, const QString& k, const QVariant& w) { WijzigPersoon(db, 1, {{k, w}}); }};
        const Plek team{[](db::Database& db, const QString& k) {
                            for (const db::Row& t : AlleCompetitieTeams(db))
                                if (t.getInt(u"Teamnummer") == 1)
                                    return t.value(k);
                            return QVariant();
                        },
                        [](db::Database& db, const QString& k, const QVariant& w) { WijzigCompetitieTeam(db, 1, {{k, w}}); }};
        const Plek periode{[](db::Database& db, const QString& k) {
                               for (const db::Row& p : PeriodeRijen(db, {1}))
                                   if (p.getString(u"Begindag") == QLatin1String("2001-09-01"))
                                       return p.value(k);
                               return QVariant();
                           },
                           [](db::Database& db, const QString& k, const QVariant& w) { WijzigPeriode(db, 1, QDate(2001, 9, 1), {{k, w}}); }};
        const Plek itemPlek{[&](db::Database& db, const QString& k) {
                                for (const db::Row& i : teksttabellen::ItemRijen(db, lijst))
                                    if (i.getInt(u"VolgNr") == item.Volgnummer)
                                        return i.value(k);
                                return QVariant();
                            },
                            [&](db::Database& db, const QString& k, const QVariant& w) { teksttabellen::WijzigItem(db, lijst, item.Volgnummer, {{k, w}}); }};
        const Plek kop{[&](db::Database& db, const QString& k) { return teksttabellen::KolomTekstRij(db, taal, lijst, item.Volgnummer)->value(k); },
                       [&](db::Database& db, const QString& k, const QVariant& w) {
                           teksttabellen::WijzigKolomTekst(db, taal, lijst, item.Volgnummer, {{k, w}});
                       }};
        using leden::Opslag;
        ElkVeldGaatMee(leden::SpelerBeschrijving(), tag, bron, doel,
                       [&](Opslag o) { return o == Opslag::Lid ? lid(1) : o == Opslag::Persoon ? persoon : Plek{}; });
        // A competition team's member row is of the type team alone.
        ElkVeldGaatMee(leden::TeamLidBeschrijving(), tag, bron, doel, [&](Opslag o) { return o == Opslag::Lid ? lid(20001) : Plek{}; },
                       {QStringLiteral("TypeLid")});
        ElkVeldGaatMee(leden::TeamBeschrijving(), tag, bron, doel, [&](Opslag o) { return o == Opslag::Team ? team : Plek{}; });
        ElkVeldGaatMee(leden::LidmaatschapBeschrijving(), tag, bron, doel, [&](Opslag o) { return o == Opslag::Periode ? periode : Plek{}; });
        ElkVeldGaatMee(leden::LijstItemBeschrijving(), tag, bron, doel,
                       [&](Opslag o) { return o == Opslag::Item ? itemPlek : o == Opslag::Kop ? kop : Plek{}; });
    }
}

// A membership period whose begin old data holds with a time part ("2001-09-01 00:00:00") begins on that day, as the
// file carries it (in either form): read back, the file writes nothing and adds no second period, and a file that ends
// the period writes its end into that row, whose begin stays as stored. A period that ends or begins on the day such a
// period begins shares that day with it: the export leaves the later one out and names it, so that its file reads back
// writing nothing and into a new installation.
TEST(LedenImport, EenBegindatumMetTijdIsDieDag)
{
    for (const bool tag : {true, false}) {
        SCOPED_TRACE(tag ? "tag" : "vast");
        Installatie hier, zonderTijd;
        VulBron(hier.db);
        VulBron(zonderTijd.db);
        hier.db.exec(QStringLiteral("Update Lidmschp Set Begindatum = Begindatum || ' 00:00:00'"));
        const auto perioden = [](Installatie& i) {
            QStringList p;
            for (const db::Row& r : i.db.query(QStringLiteral("Select * From Lidmschp Order By Spelernummer, Begindatum")).all())
                p << r.getString(u"Spelernummer") + QLatin1Char('/') + r.getString(u"Begindatum") + QLatin1Char('/') + r.getString(u"Einddatum");
            return p;
        };
        const QStringList stond = perioden(hier);
        ASSERT_EQ(stond, (QStringList{"1/2001-09-01 00:00:00/", "2/1990-01-01 00:00:00/2023-12-31"}));
        invariant::Weggelaten weg;
        const QByteArray bestand = ExporteerLeden(hier.Omgeving(tag), Jaar, false, &weg);
        EXPECT_TRUE(weg.Leeg());
        EXPECT_EQ(bestand, ExporteerLeden(zonderTijd.Omgeving(tag), Jaar, false));
        const auto importeer = [&](Installatie& i, const QByteArray& b) { return i.Importeer(b, tag); };
        EXPECT_EQ(importeer(hier, bestand), Geschreven{});
        EXPECT_EQ(perioden(hier), stond);

        leden::LedenDocument d = leden::Lees(bestand);
        ASSERT_EQ(d.lidmaatschappen.front().Spelernummer, 1);
        d.lidmaatschappen.front().Einddatum = QDate(2024, 6, 30);
        // The period, and the mark of the federation players' figures the members make owed.
        EXPECT_EQ(importeer(hier, LedenBestand(hier.Omgeving(tag), d)), (Geschreven{{QStringLiteral("lidmschp"), QStringLiteral("jaargeg")}, 2}));
        EXPECT_EQ(perioden(hier), (QStringList{"1/2001-09-01 00:00:00/2024-06-30", "2/1990-01-01 00:00:00/2023-12-31"}));

        // A period that shares its day with it: the export leaves the later one out (by its begin as stored), and reads
        // back writing nothing; a new installation gets the other.
        struct Geval {
            const char* periode;
            QStringList sleutel; // of the overlap named
            QStringList nieuw;   // the periods of a new installation
        };
        const Geval gevallen[] = {
            {"(1, '1995-01-01', '2001-09-01')", {"1", "1995-01-01", "2001-09-01 00:00:00"}, {"1/1995-01-01/2001-09-01", "2/1990-01-01/2023-12-31"}},
            {"(1, '2001-09-01', '2002-06-30')", {"1", "2001-09-01", "2001-09-01 00:00:00"}, {"1/2001-09-01/2002-06-30", "2/1990-01-01/2023-12-31"}},
        };
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(g.periode);
            hier.db.exec(QStringLiteral("Insert Into Lidmschp Values ") + QLatin1String(g.periode));
            const QStringList metPeriode = perioden(hier);
            const QByteArray zonderOverlap = ExporteerLeden(hier.Omgeving(tag), Jaar, false, &weg);
            ASSERT_EQ(weg.weggelaten.size(), 1u);
            EXPECT_STREQ(weg.weggelaten[0].regel->naam, "PeriodenOverlappen");
            EXPECT_EQ(weg.weggelaten[0].sleutel, g.sleutel);
            EXPECT_EQ(importeer(hier, zonderOverlap), Geschreven{});
            EXPECT_EQ(perioden(hier), metPeriode);
            Installatie nieuw;
            importeer(nieuw, zonderOverlap);
            EXPECT_EQ(perioden(nieuw), g.nieuw);
            hier.db.exec(QStringLiteral("Delete From Lidmschp Where Begindatum = '") + QLatin1String(g.sleutel[1].toLatin1()) + QLatin1Char('\''));
        }
    }
}

// An end date old data holds as a text no date reads from ("opgezegd") has no form in the file, whose empty end is a
// period that runs: the export leaves the period out and names it (in either form), so that a new installation does
// not open the membership the club ended; the file reads back into the database it came from writing nothing. An end
// with a time part is the date it begins with, written as any other.
TEST(LedenImport, EenEinddatumDieGeenDatumIsBlijftUitHetBestand)
{
    for (const bool tag : {true, false}) {
        SCOPED_TRACE(tag ? "tag" : "vast");
        Installatie hier;
        VulBron(hier.db);
        hier.db.exec(QStringLiteral("Update Lidmschp Set Einddatum = 'opgezegd' Where Spelernummer = 2"));
        hier.db.exec(QStringLiteral("Insert Into Lidmschp Values (1, '1980-01-01', '1985-06-30 00:00:00')"));
        invariant::Weggelaten weg;
        const QByteArray bestand = ExporteerLeden(hier.Omgeving(tag), Jaar, false, &weg);
        ASSERT_EQ(weg.weggelaten.size(), 1u);
        EXPECT_STREQ(weg.weggelaten[0].regel->naam, "PeriodeEindeGeenDatum");
        EXPECT_EQ(weg.weggelaten[0].sleutel, (QStringList{"2", "1990-01-01"}));
        EXPECT_TRUE(weg.herschreven.empty());
        EXPECT_TRUE(weg.gebleven.empty());
        const auto importeer = [&](Installatie& i) { return i.Importeer(bestand, tag); };
        EXPECT_EQ(importeer(hier), Geschreven{});
        EXPECT_EQ(hier.db.count(QStringLiteral("Lidmschp")), 3);
        Installatie nieuw;
        importeer(nieuw);
        const auto perioden = nieuw.db.query(QStringLiteral("Select Spelernummer, Begindatum, Einddatum From Lidmschp Order By 1, 2")).all();
        ASSERT_EQ(perioden.size(), 2u);
        EXPECT_EQ(std::tuple(perioden[0].getInt(0), perioden[0].getString(1), perioden[0].getString(2)),
                  std::tuple(1, QStringLiteral("1980-01-01"), QStringLiteral("1985-06-30")));
        EXPECT_EQ(std::tuple(perioden[1].getInt(0), perioden[1].getString(1), perioden[1].getString(2)),
                  std::tuple(1, QStringLiteral("2001-09-01"), QString()));
        EXPECT_EQ(importeer(nieuw), Geschreven{});
    }
}

// A member whom the season holds as not playing internally, or as cancelled, but who still has his rows in a
// competition and in the federation competition (old data can hold them): the import of the season's own
// member document leaves them as they were, with results or without; he did not play as stored, so he does
// not stop. A member the file makes stop leaves his competition (StoppendeLedenEnVoorlopigeLeden).
TEST(LedenImport, WieAlsOpgeslagenNietSpeeldeStoptNiet)
{
    for (const bool tag : {true, false}) {
        SCOPED_TRACE(tag);
        Installatie hier;
        ClubBouwer b(hier.db, Jaar);
        b.seizoen();
        b.speler(1, QStringLiteral("Ad"), QStringLiteral("Niet-intern"));
        b.speler(2, QStringLiteral("Bo"), QStringLiteral("Opgezegd"),
                 {.lidnr = 2, .speeltIntern = true, .speeltExtern = true, .opgezegd = true});
        b.speler(3, QStringLiteral("Cor"), QStringLiteral("Speler"), {.lidnr = 3, .speeltIntern = true});
        b.deelnemers(1, 3);
        b.partij(1, 1, 1, 1, 3, 2);
        b.bondsLid(2, 1, 1);
        const LedenImportUitkomst u = ImporteerLeden(hier.Omgeving(tag), ExporteerLeden(hier.Omgeving(tag), Jaar, false), Jaar);
        ASSERT_TRUE(u.Geslaagd()) << ImportMelding(u, [](tekst::Bericht b) { return QString::number(b.VolgNr()); }).toStdString();
        for (const int lid : {1, 2, 3}) {
            const std::optional<db::Row> r = ZoekDeelnemerRij(hier.db, lid, 1);
            ASSERT_TRUE(r) << lid;
            EXPECT_TRUE(r->getBool(u"Speelt")) << lid;
        }
        EXPECT_TRUE(HeeftLedenExt(hier.db, 2));
        EXPECT_TRUE(u.competities.empty());
    }
}

// A stored value of another kind than its column's (old data: a yes/no as a text, a number as a real, a name as a
// blob) reads as it always did: the season's own file reads back writing nothing, in either form, and the values stay
// as they are stored.
TEST(LedenImport, WaardenVanEenAnderSoortLezenZoalsZeStaan)
{
    for (const bool tag : {true, false}) {
        SCOPED_TRACE(tag ? "tag" : "vast");
        Installatie hier;
        VulBron(hier.db);
        const QByteArray bestand = ExporteerLeden(hier.Omgeving(tag), Jaar, false);
        hier.db.exec(QStringLiteral("Update Leden Set SpeeltIntern = 'True' Where LidNummer = 1"));
        hier.db.exec(QStringLiteral("Update Leden Set SoortLid = SoortLid + 0.5 Where LidNummer = 2"));
        hier.db.exec(QStringLiteral("Update Spelers Set Naam = Cast(Naam As Blob) Where Spelernummer = 2"));
        const auto soorten = [&] {
            return hier.db
                .query(QStringLiteral("Select (Select Typeof(SpeeltIntern) || Typeof(SoortLid) From Leden Where LidNummer = 1) || "
                                      "(Select Typeof(SoortLid) From Leden Where LidNummer = 2) || "
                                      "(Select Typeof(Naam) From Spelers Where Spelernummer = 2)"))
                .scalar()
                .toString();
        };
        ASSERT_EQ(soorten(), QStringLiteral("textintegerrealblob"));
        EXPECT_EQ(hier.Importeer(bestand, tag), Geschreven{});
        EXPECT_EQ(soorten(), QStringLiteral("textintegerrealblob"));
    }
}

// Every exchange file the export tests keep as their golden copy, with a member document at its head
// (both forms of the member, financial and external files), passes the member checks into an empty
// installation, where it finds nothing of its own: no check refuses what the program's export wrote.
TEST(LedenImport, ElkExportbestandDoorstaatDeControles)
{
    int gecontroleerd = 0;
    // (The round trips' golden copies: "Leden24_tag.exp" ... "Financ24_vast.exp", those of the financial document an earlier
    // version wrote among them.)
    QDirIterator it(testData(QStringLiteral("exchange")), {QStringLiteral("*[0-9][0-9]_tag.exp"), QStringLiteral("*[0-9][0-9]_vast.exp")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pad = it.next();
        const QString naam = QFileInfo(pad).fileName().toLower();
        SCOPED_TRACE(naam.toStdString());
        const Soort soort = naam.startsWith(u"financ")   ? Soort::Financieel
                            : naam.startsWith(u"extern") ? Soort::Extern
                            : naam.startsWith(u"intern") ? Soort::Intern
                                                         : Soort::Leden;
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bestand = f.readAll();
        const std::optional<QByteArray> deel = soort == Soort::Leden ? bestand : leden::LedenKop(bestand, soort);
        if (!deel)
            continue;
        const LedenImportOpties opties{soort == Soort::Leden, false};
        int jaar = 0;
        try {
            jaar = leden::Lees(*deel, leden::LeesOpties{opties.vanuitImpLeden}).Jaar;
        } catch (const LeesFout& fout) {
            ADD_FAILURE() << "refused at line " << fout.regel << ", field " << fout.veld.toStdString() << ": " << fout.waarde.toStdString();
            continue;
        }
        Installatie doel;
        const LedenImportUitkomst u = ControleerLeden(doel.Omgeving(), *deel, jaar, opties, nullptr);
        EXPECT_TRUE(u.Geslaagd()) << ImportMelding(u, [](tekst::Bericht b) { return QString::number(b.VolgNr()); }).toStdString();
        ++gecontroleerd;
    }
    EXPECT_EQ(gecontroleerd, 8);
}

// What the import writes is held against the rules in every season whose rows it wrote: the provisional member
// replaced takes his rows of every season along, and where an older season held rows of both numbers (old data),
// that brings a second result of one round into that season. The file is refused with that season named, and
// nothing changes; without those rows it reads.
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

    constexpr int Ouder = Jaar - 4;
    b.uitslag({.lidnr = 1, .ronde = 2, .soort = WedstrijdType::Partij, .tegenstander = 4, .kleur = QStringLiteral("W"), .score = 2, .nr = 1,
               .jaar = Ouder});
    b.uitslag({.lidnr = 4, .ronde = 2, .soort = WedstrijdType::Partij, .tegenstander = 1, .kleur = QStringLiteral("Z"), .score = 0, .nr = 1,
               .jaar = Ouder});
    b.uitslag({.lidnr = -1, .ronde = 2, .soort = WedstrijdType::Afgezegd, .score = 0, .jaar = Ouder});
    const QByteArray voor = doel.Bytes();
    const LedenImportUitkomst geweigerd = ImporteerLeden(doel.Omgeving(), bestand, Jaar);
    EXPECT_EQ(geweigerd.weigering, ImportWeigering::Onmogelijk);
    ASSERT_TRUE(geweigerd.schending);
    EXPECT_STREQ(geweigerd.schending->regel->naam, "EenUitslagPerRonde");
    EXPECT_EQ(geweigerd.schending->jaar, Ouder);
    const auto lees = [](tekst::Bericht t) {
        return t == tekst::Woorden::InSeizoen ? QStringLiteral("<%1> %2") : QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9");
    };
    EXPECT_TRUE(ImportMelding(geweigerd, lees).startsWith(QStringLiteral("<%1> ").arg(Ouder))) << ImportMelding(geweigerd, lees).toStdString();
    EXPECT_EQ(doel.Bytes(), voor);
    doel.db.exec(QStringLiteral("Delete From RndUitsl Where Jaar = %1").arg(Ouder));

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

// Who plays may change with the members: the import marks every competition of the season (within its
// count) for recalculation in its own transaction, another season's not. Under a competition document,
// which marks the competitions it replaces itself, the members mark only the competitions whose participant
// rows they changed: the provisional member whose place resigned Els takes, who then leaves his competition 1,
// and Otto, who left the season, from competition 2 (and 4, beyond the count: no mark). Jan plays on in 3.
TEST(LedenImport, DeCompetitiesVanHetSeizoenWordenMetDeLedenGemarkeerd)
{
    Installatie bron;
    VulBron(bron.db);
    const QByteArray bestand = ExporteerLeden(bron.Omgeving(), Jaar, false);
    for (const bool markeren : {true, false}) {
        SCOPED_TRACE(markeren);
        Installatie doel;
        ClubBouwer b(doel.db, Jaar);
        b.seizoen(3);
        for (int g = 1; g <= 4; ++g)
            b.competitie(g, TGroepgegRij{});
        ClubBouwer(doel.db, Jaar - 1).seizoen(1).competitie(1, TGroepgegRij{});
        b.persoon({2, QStringLiteral("Els"), QStringLiteral("Elst")});
        b.lid(NieuwLid{-1, 2, {}, 0, 0, true});
        b.speler(1, QStringLiteral("Jan"), QStringLiteral("Berg"), NieuwLid{1, {}, {}, 0, 0, true});
        b.speler(4, QStringLiteral("Otto"), QStringLiteral("Oud"), NieuwLid{4, {}, {}, 0, 0, true});
        b.deelnemers(1, -1, -1).deelnemers(2, 4, 4).deelnemers(4, 4, 4).deelnemers(3, 1, 1);
        LedenImportOpties opties;
        opties.competitiesMarkeren = markeren;
        const LedenImportUitkomst u = ImporteerLeden(doel.Omgeving(), bestand, Jaar, opties);
        ASSERT_TRUE(u.Geslaagd());
        ASSERT_EQ(u.vervangen, (std::vector<std::pair<int, int>>{{-1, 2}}));
        EXPECT_EQ(u.verwijderd, std::vector<int>{4});
        EXPECT_TRUE(DeelnemerGroepen(doel.db, 2, 99, false).empty());
        EXPECT_TRUE(IsDeelnemer(doel.db, 1, 3, true));
        EXPECT_EQ(u.competities, (std::set<int>{1, 2, 4}));
        const std::vector<int> verwacht = markeren ? std::vector<int>{1, 2, 3} : std::vector<int>{1, 2};
        EXPECT_EQ(recordtabellen::GemarkeerdeCompetities(doel.db, Jaar), verwacht);
        EXPECT_FALSE(doel.db.findRow(QStringLiteral("Groepgeg"), {{"Jaar", Jaar}, {"Groep", 4}})->getBool(u"Sorteren"))
            << "beyond the season's count";
        EXPECT_TRUE(recordtabellen::GemarkeerdeCompetities(doel.db, Jaar - 1).empty());
    }
}

// An installation that holds part of the file already, in other values: its rows take the file's values
// (the member row, the person, the period that gets its end), what it lacks is added once, and a second
// import adds nothing.
TEST(LedenImport, BestaandeRijenKrijgenDeWaardenVanHetBestand)
{
    Installatie bron;
    VulBron(bron.db);
    const QByteArray bestand = ExporteerLeden(bron.Omgeving(), Jaar, true);

    Installatie doel;
    ClubBouwer b(doel.db, Jaar);
    b.seizoen();
    NieuwePersoon jan{1, QStringLiteral("Jantje"), QStringLiteral("Bergh")};
    jan.overige = {{QStringLiteral("Adres"), QStringLiteral("Oude Laan 9")}};
    b.persoon(jan); // a person without member row
    b.speler(2, QStringLiteral("Els"), QStringLiteral("Anders"), NieuwLid{2, {}, {}, 0, 0, true});
    b.lidmaatschap(2, QDate(1990, 1, 1)); // still open here

    for (const int keer : {1, 2}) {
        SCOPED_TRACE(keer);
        const LedenImportUitkomst u = ImporteerLeden(doel.Omgeving(), bestand, Jaar);
        ASSERT_TRUE(u.Geslaagd());
        EXPECT_EQ(u.nieuweLeden, keer == 1 ? 2 : 0); // members 1 and 10001; member 2 was there
        // The same members with the file's values (member 2's row, made here first, stands first).
        const leden::LedenDocument verwacht = leden::Lees(bestand), hier = LeesLedenDocument(doel.Omgeving(), Jaar, false);
        ASSERT_EQ(hier.spelers.size(), verwacht.spelers.size());
        for (const leden::SpelerRecord& v : verwacht.spelers) {
            const auto h = std::find_if(hier.spelers.begin(), hier.spelers.end(),
                                        [&](const leden::SpelerRecord& r) { return r.Lidnummer == v.Lidnummer; });
            ASSERT_NE(h, hier.spelers.end()) << v.Lidnummer;
            EXPECT_EQ(h->Spelernummer, v.Spelernummer);
            EXPECT_EQ(QStringList({h->VoorNaam, h->Voorvoegsel, h->Naam, h->Adres, h->EMail, h->Bijzonderheden}),
                      QStringList({v.VoorNaam, v.Voorvoegsel, v.Naam, v.Adres, v.EMail, v.Bijzonderheden}));
            EXPECT_EQ(h->Geboortedatum, v.Geboortedatum);
            EXPECT_EQ(std::tuple(h->SoortLid, h->TypeLid, h->Opgezegd, h->SpeeltIntern, h->Bondsrating),
                      std::tuple(v.SoortLid, v.TypeLid, v.Opgezegd, v.SpeeltIntern, v.Bondsrating));
        }
        ASSERT_EQ(hier.lidmaatschappen.size(), 2u);
        for (size_t i = 0; i < 2; ++i)
            EXPECT_EQ(std::tuple(hier.lidmaatschappen[i].Spelernummer, hier.lidmaatschappen[i].Begindatum, hier.lidmaatschappen[i].Einddatum),
                      std::tuple(verwacht.lidmaatschappen[i].Spelernummer, verwacht.lidmaatschappen[i].Begindatum,
                                 verwacht.lidmaatschappen[i].Einddatum));
        EXPECT_EQ(doel.db.count(QStringLiteral("Lidmschp")), 2);
        EXPECT_EQ(doel.db.count(QStringLiteral("Spelers")), 3);
        EXPECT_EQ(doel.db.count(QStringLiteral("Leden")), 4);
    }
}

// Every write of the member import by the one rule, seen in the write trace (the tables and rows written): the
// season's own member document with its list layouts, taken along, read back into the database that wrote it writes
// nothing, in either form; into a receiving installation the next state's document after the previous one writes
// the rows it says otherwise of alone (a person's address, a member who stops playing, a period's end, a team's name,
// a list column's width and heading, and the recalculation marks the members make owed), and read again, nothing.
TEST(LedenImport, WatHetBestandHetzelfdeZegtWordtNietGeschreven)
{
    const LedenImportOpties metLijsten{.lijstenOvernemen = true};
    for (const bool tag : {true, false}) {
        SCOPED_TRACE(tag ? "tag" : "vast");
        Installatie bron, doel;
        VulMetLijsten(bron, doel);
        const auto importeer = [&](Installatie& i, const QByteArray& bestand) {
            return Schrijft(i.db, [&] { EXPECT_TRUE(ImporteerLeden(i.Omgeving(tag), bestand, Jaar, metLijsten).Geslaagd()); });
        };
        const QByteArray eerste = ExporteerLeden(bron.Omgeving(tag), Jaar, true);
        ASSERT_TRUE(leden::Lees(eerste).metLijsten);
        ASSERT_FALSE(leden::Lees(eerste).lijsten.empty());
        EXPECT_EQ(importeer(bron, eerste), Geschreven{});
        importeer(doel, eerste);

        WijzigPersoon(bron.db, 1, {{QStringLiteral("Adres"), QStringLiteral("Laan 2")}});
        WijzigLid(bron.db, 1, {{QStringLiteral("SpeeltIntern"), false}});
        SchrijfPeriode(bron.db, 1, QDate(2001, 9, 1), {{QStringLiteral("Einddatum"), QDate(2024, 6, 30)}}, true);
        WijzigCompetitieTeam(bron.db, 1, {{QStringLiteral("TeamNaam"), QStringLiteral("De Lopers")}});
        const leden::LijstItemRecord item = leden::Lees(eerste).lijsten.front();
        const teksttabellen::LijstSleutel lijst{item.HoofdMenu, item.Menu, item.SubMenu, item.Programma};
        teksttabellen::ItemRij breder;
        breder.ItemNr = item.Volgnummer;
        breder.InLijst = item.InLijst;
        breder.Verplicht = item.Verplicht;
        breder.Uitlijnen = item.Uitlijnen;
        breder.AsciiLengte = item.AsciiLengte + 3;
        breder.VolgNrInLijst = item.VolgNrInLijst;
        breder.AantalCijfersAchterKomma = item.AantalCijfersAchterKomma;
        ASSERT_TRUE(teksttabellen::SchrijfItem(bron.db, lijst, breder));
        ASSERT_TRUE(teksttabellen::KolomTekst(bron.db, bron.Omgeving().Taal, lijst, item.Volgnummer).has_value());
        teksttabellen::SchrijfKolomTekst(bron.db, bron.Omgeving().Taal, lijst, item.Volgnummer, QStringLiteral("Kop"));
        const QByteArray tweede = ExporteerLeden(bron.Omgeving(tag), Jaar, true);
        EXPECT_EQ(importeer(doel, tweede),
                  (Geschreven{{QStringLiteral("spelers"), QStringLiteral("leden"), QStringLiteral("lidmschp"), QStringLiteral("competitieteams"),
                               QStringLiteral("itemsinlijst"), QStringLiteral("teksten")},
                              6}));
        EXPECT_EQ(importeer(doel, tweede), Geschreven{});
        EXPECT_EQ(ExporteerLeden(doel.Omgeving(tag), Jaar, true), tweede);
    }
}

// A member's second kind goes by the rule too: the tag form carries it where a file gives it (the program's writers
// do not), the fixed-column form never. A file that says of it what the row holds writes nothing, one that says
// otherwise that column of that row alone (once), a row the file adds takes it, and a fixed-column file leaves the
// stored kind as it is.
TEST(LedenImport, DeTweedeSoortLidGaatDoorDeRegel)
{
    Installatie bron;
    VulBron(bron.db);
    const QByteArray tag = ExporteerLeden(bron.Omgeving(true), Jaar, false), vast = ExporteerLeden(bron.Omgeving(false), Jaar, false);
    // Jan's record, the first, gives his second kind.
    QByteArray metSoort2 = tag;
    const qsizetype soort = metSoort2.indexOf("      <SoortLid>0</SoortLid>\r\n");
    ASSERT_GT(soort, 0);
    metSoort2.insert(soort, "      <Soort2Lid>1</Soort2Lid>\r\n");
    ASSERT_EQ(leden::Lees(metSoort2).spelers.front().Soort2Lid, std::optional(club::Soort2Lid::Dubbellid));
    const auto soort2 = [](Installatie& i) { return ZoekLidRij(i.db, 1)->value(u"Soort2Lid"); };

    Installatie doel;
    ASSERT_TRUE(ImporteerLeden(doel.Omgeving(), metSoort2, Jaar).Geslaagd());
    EXPECT_EQ(soort2(doel), QVariant(1));
    struct Geval {
        const char* wat;
        std::optional<int> hier; // the kind stored before the file
        QByteArray bestand;
        Geschreven geschreven;
        QVariant na;
    };
    const Geval gevallen[] = {
        {"the tag form, the kind stored", 1, metSoort2, {}, 1},
        {"the tag form, another kind", 2, metSoort2, {{QStringLiteral("leden")}, 1}, 1},
        {"the tag form, no kind stored", std::nullopt, metSoort2, {{QStringLiteral("leden")}, 1}, 1},
        {"the tag form without it", 2, tag, {}, 2},
        {"the fixed-column form", 2, vast, {}, 2},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        WijzigLid(doel.db, 1, {{QStringLiteral("Soort2Lid"), g.hier ? QVariant(*g.hier) : QVariant()}});
        const bool vorm = !g.bestand.startsWith("<") ? false : true;
        EXPECT_EQ(Schrijft(doel.db, [&] { EXPECT_TRUE(ImporteerLeden(doel.Omgeving(vorm), g.bestand, Jaar).Geslaagd()); }), g.geschreven);
        EXPECT_EQ(soort2(doel), g.na);
        EXPECT_EQ(Schrijft(doel.db, [&] { EXPECT_TRUE(ImporteerLeden(doel.Omgeving(vorm), g.bestand, Jaar).Geslaagd()); }), Geschreven{});
    }
}

// A membership period without a begin date (old data can hold one; no file does, as the reader refuses an empty begin
// date) is a period as any other to a document that gives it: one that ends it where it ends as stored writes nothing,
// one that ends it otherwise writes that end into that row, and one the person lacks is added, each once.
TEST(LedenImport, EenPeriodeZonderBegindatumGaatDoorDeRegel)
{
    Installatie i;
    VulBron(i.db);
    leden::LedenDocument d = leden::Lees(ExporteerLeden(i.Omgeving(), Jaar, false));
    i.db.exec(QStringLiteral("INSERT INTO Lidmschp (Spelernummer, Begindatum, Einddatum) VALUES (1, NULL, '2000-06-30')"));
    d.lidmaatschappen.push_back({1, QDate(), QDate(2000, 6, 30)});
    // As a document the member document heads applies it, under that document's watch: the writes alone.
    LedenImportOpties opties;
    opties.bewaken = false;
    const auto pas = [&] {
        return Schrijft(i.db, [&] {
            LedenImportUitkomst u;
            PasLedenToe(i.Omgeving(), d, Jaar, opties, u);
        });
    };
    const auto einde = [&i](int speler) {
        return i.db.scalar(QStringLiteral("SELECT group_concat(Einddatum) FROM Lidmschp WHERE Begindatum IS NULL AND Spelernummer = :s"),
                           {{QStringLiteral("s"), speler}})
            .toString();
    };
    EXPECT_EQ(pas(), Geschreven{});
    d.lidmaatschappen.back().Einddatum = QDate(2000, 7, 31);
    d.lidmaatschappen.push_back({2, QDate(), std::nullopt});
    // The two periods, and the mark of the federation players' figures the members make owed.
    EXPECT_EQ(pas(), (Geschreven{{QStringLiteral("lidmschp"), QStringLiteral("jaargeg")}, 3}));
    EXPECT_EQ(einde(1), QStringLiteral("2000-07-31"));
    EXPECT_EQ(i.db.scalar(QStringLiteral("SELECT count(*) FROM Lidmschp WHERE Begindatum IS NULL AND Spelernummer = 2")).toInt(), 1);
    EXPECT_EQ(pas(), Geschreven{});
    EXPECT_EQ(i.db.count(QStringLiteral("Lidmschp")), 4);
}

// Members of the season the file no longer holds go with everything that hangs on them (one with nothing beside his
// member row too), unless their history keeps them (named with the reason); the provisional members left over that have no history
// go after the link dialog, also one who is only paired or announced absent keeps nothing behind.
TEST(LedenImport, LedenBuitenHetBestandEnVoorlopigeLedenDieOverblijven)
{
    Installatie bron;
    VulBron(bron.db);
    const QByteArray bestand = ExporteerLeden(bron.Omgeving(), Jaar, false);

    Installatie doel;
    ClubBouwer b(doel.db, Jaar);
    b.seizoen();
    b.speler(4, QStringLiteral("Otto"), QStringLiteral("Oud"), NieuwLid{4, {}, {}, 0, 0, true, true});
    b.speler(5, QStringLiteral("Vera"), QStringLiteral("Vijf"), NieuwLid{5, {}, {}, 0, 0, true});
    b.speler(7, QStringLiteral("Zeno"), QStringLiteral("Zeven"), NieuwLid{7, {}, {}, 0, 0, false, true});
    b.speler(6, QStringLiteral("Sara"), QStringLiteral("Zes"), NieuwLid{6, {}, {}, 0, 0, false, false, true});
    b.toernooiSpeler(10009, QStringLiteral("Toos"), QStringLiteral("Toernooi"));
    b.persoon({-9, QStringLiteral("Ida"), QStringLiteral("Ingedeeld")});
    b.lid(NieuwLid{-1, -9, {}, 0, 0, true});
    b.persoon({-8, QStringLiteral("Uri"), QStringLiteral("Uitslag")});
    b.lid(NieuwLid{-2, -8, {}, 0, 0, true});
    b.persoon({-7, QStringLiteral("Aad"), QStringLiteral("Afwezig")});
    b.lid(NieuwLid{-4, -7, {}, 0, 0, true});
    b.deelnemers(1, 5, 4).deelnemers(1, -1, -2).deelnemers(1, -4, -4);
    b.bondsLid(4, 0, 0).bondsLid(7, 0, 0);
    b.partij(1, 1, 1, 5, -2, 2);
    b.indeling(1, 2, 1, -1, 5);
    b.afwezig(-4, 1, 2, std::nullopt);
    bond::BordUitslag bord;
    bord.Jaar = Jaar;
    bord.Team = 1;
    bord.Ronde = 1;
    bord.Bord = 1;
    bord.LidNummer = 7;
    bord.Kleur = QStringLiteral("W");
    b.bordUitslag(bord);

    const LedenImportUitkomst u = ImporteerLeden(doel.Omgeving(), bestand, Jaar);
    ASSERT_TRUE(u.Geslaagd());
    EXPECT_TRUE(u.ledenAanwezig);
    // Otto went with his competition and federation rows, Sara (resigned) and Toos (a tournament player) with their
    // member rows alone; their persons stay.
    EXPECT_EQ(u.verwijderd, (std::vector<int>{4, 6, 10009}));
    for (const int lid : {4, 6, 10009})
        EXPECT_FALSE(LidBestaat(doel.db, lid)) << lid;
    EXPECT_TRUE(PersoonRij(doel.db, 6).has_value());
    EXPECT_FALSE(HeeftLedenExt(doel.db, 4));
    EXPECT_TRUE(DeelnemerGroepen(doel.db, 4, 99, false).empty());
    EXPECT_TRUE(PersoonRij(doel.db, 4).has_value());
    // Vera has results, Zeno board results: both stay, named.
    ASSERT_EQ(u.behouden.size(), 2u);
    EXPECT_EQ(u.behouden[0].lid, 5);
    EXPECT_EQ(u.behouden[0].bericht, tekst::ImportLeden::BlijftUitslagen);
    EXPECT_EQ(u.behouden[0].naam, QStringLiteral("Vera Vijf"));
    EXPECT_EQ(u.behouden[1].lid, 7);
    EXPECT_EQ(u.behouden[1].bericht, tekst::ImportLeden::BlijftBordUitslagen);
    EXPECT_TRUE(LidBestaat(doel.db, 5));
    EXPECT_TRUE(HeeftLedenExt(doel.db, 7));

    // Nobody in the file is one of the provisional members: all are left, and the new members by name.
    EXPECT_EQ(u.voorlopigOver, (std::vector<int>{-1, -2, -4}));
    EXPECT_EQ(u.nieuwOver, (std::vector<int>{1, 2, 10001}));
    EXPECT_EQ(u.nieuwExtern, std::vector<int>{1});
    EXPECT_EQ(u.nieuwFinancieel, std::vector<int>{1});

    // Ida is paired, Uri has a result: they stay. Aad only announced an absence: he goes with it.
    EXPECT_EQ(RuimVoorlopigeLedenOp(doel.Omgeving(), Jaar, u.voorlopigOver), std::vector<int>{-4});
    EXPECT_TRUE(LidBestaat(doel.db, -1));
    EXPECT_TRUE(LidBestaat(doel.db, -2));
    EXPECT_FALSE(LidBestaat(doel.db, -4));
    EXPECT_TRUE(AfwRondenVanaf(doel.db, Jaar, 1, 0).empty());
    EXPECT_TRUE(PersoonRij(doel.db, -7).has_value());
}

// The file's provisional member -3 (person -3, with a membership period) waits while the season has a
// provisional member of its own: nothing of him is stored, not his period either (here person -3 is
// somebody else, of an earlier season, or nobody at all), and his number may be one of the season's own.
// Once the season's own are gone the second pass takes him with his period; while one stays, nothing. The
// documents a member document heads ask which of the file's members wait (WachtendeVoorlopigeLeden): the
// same ones, and none once the season has no provisional members of its own.
TEST(LedenImport, VoorlopigeLedenVanHetBestandWachtenOpDeEigen)
{
    Installatie bron;
    {
        ClubBouwer b(bron.db, Jaar);
        b.seizoen();
        b.speler(1, QStringLiteral("Jan"), QStringLiteral("Berg"), NieuwLid{1, {}, {}, 0, 0, true});
        b.persoon({-3, QStringLiteral("Pim"), QStringLiteral("Voorlopig")}).lid(NieuwLid{-3, -3, {}, 0, 0, true});
        b.lidmaatschap(1, QDate(2001, 9, 1)).lidmaatschap(-3, QDate(2020, 9, 1));
    }
    const auto perioden = [](db::Database& db, int persoon) {
        return db.count(QStringLiteral("Lidmschp"), {{QStringLiteral("Spelernummer"), persoon}});
    };
    for (const bool tag : {true, false}) {
        SCOPED_TRACE(tag ? "tag" : "vast");
        const QByteArray bestand = ExporteerLeden(bron.Omgeving(tag), Jaar, false);
        ASSERT_EQ(leden::Lees(bestand).spelers.size(), 2u);

        // Here: person -3 is Ans of an earlier season; the season's own provisional member -1 has a result.
        Installatie hier;
        ClubBouwer h(hier.db, Jaar);
        h.seizoen();
        h.persoon({-3, QStringLiteral("Ans"), QStringLiteral("Ander")}).lid(NieuwLid{-2, -3, Jaar - 1});
        h.persoon({-5, QStringLiteral("Kees"), QStringLiteral("Eigen")}).lid(NieuwLid{-1, -5, {}, 0, 0, true});
        h.speler(7, QStringLiteral("Vera"), QStringLiteral("Vijf"), NieuwLid{7, {}, {}, 0, 0, true});
        h.deelnemers(1, 7, 7).deelnemers(1, -1, -1);
        h.partij(1, 1, 1, 7, -1, 2);
        EXPECT_EQ(WachtendeVoorlopigeLeden(hier.Omgeving(tag), leden::Lees(bestand), Jaar), std::set<int>{-3});
        const LedenImportUitkomst u = ImporteerLeden(hier.Omgeving(tag), bestand, Jaar);
        ASSERT_TRUE(u.Geslaagd());
        ASSERT_EQ(u.overgeslagen.spelers.size(), 1u);
        EXPECT_EQ(u.overgeslagen.spelers[0].Lidnummer, -3);
        EXPECT_EQ(u.overgeslagen.lidmaatschappen.size(), 1u);
        EXPECT_FALSE(LidBestaat(hier.db, -3));
        EXPECT_EQ(perioden(hier.db, -3), 0);
        EXPECT_EQ(PersoonRij(hier.db, -3)->getString(u"Naam"), QStringLiteral("Ander"));
        EXPECT_EQ(perioden(hier.db, 1), 1);
        EXPECT_TRUE(RuimVoorlopigeLedenOp(hier.Omgeving(tag), Jaar, u.voorlopigOver).empty()); // -1 has a result
        EXPECT_TRUE(NeemOvergeslagenVoorlopigeLedenOver(hier.Omgeving(tag), Jaar, u).empty());
        EXPECT_FALSE(LidBestaat(hier.db, -3));
        EXPECT_EQ(perioden(hier.db, -3), 0);

        // There: the season's own provisional member has the file's number -3 but another person, and no
        // history. The file is not refused; once -3 of this season is gone, the file's -3 comes.
        Installatie daar;
        ClubBouwer d(daar.db, Jaar);
        d.seizoen();
        d.persoon({-5, QStringLiteral("Kees"), QStringLiteral("Eigen")}).lid(NieuwLid{-3, -5});
        const LedenImportUitkomst v = ImporteerLeden(daar.Omgeving(tag), bestand, Jaar);
        ASSERT_TRUE(v.Geslaagd());
        EXPECT_EQ(ZoekLidRij(daar.db, -3)->getInt(u"Spelernummer"), -5);
        EXPECT_FALSE(PersoonRij(daar.db, -3).has_value());
        EXPECT_EQ(perioden(daar.db, -3), 0); // not a period of nobody
        EXPECT_EQ(RuimVoorlopigeLedenOp(daar.Omgeving(tag), Jaar, v.voorlopigOver), std::vector<int>{-3});
        EXPECT_TRUE(WachtendeVoorlopigeLeden(daar.Omgeving(tag), leden::Lees(bestand), Jaar).empty());
        EXPECT_EQ(NeemOvergeslagenVoorlopigeLedenOver(daar.Omgeving(tag), Jaar, v), std::vector<int>{-3});
        EXPECT_EQ(ZoekLidRij(daar.db, -3)->getInt(u"Spelernummer"), -3);
        EXPECT_EQ(PersoonRij(daar.db, -3)->getString(u"Naam"), QStringLiteral("Voorlopig"));
        EXPECT_EQ(perioden(daar.db, -3), 1);
        EXPECT_EQ(LeesLedenDocument(daar.Omgeving(tag), Jaar, false).spelers.size(), 2u);

        // Elsewhere person -3 has a period of his own that the file's would overlap: when the file's -3 comes,
        // nothing of him is taken, and the refusal names the file's period.
        Installatie elders;
        ClubBouwer e(elders.db, Jaar);
        e.seizoen();
        e.persoon({-3, QStringLiteral("Pim"), QStringLiteral("Voorlopig")}).lidmaatschap(-3, QDate(2021, 1, 1));
        e.persoon({-5, QStringLiteral("Kees"), QStringLiteral("Eigen")}).lid(NieuwLid{-1, -5});
        const LedenImportUitkomst w = ImporteerLeden(elders.Omgeving(tag), bestand, Jaar);
        ASSERT_TRUE(w.Geslaagd());
        EXPECT_EQ(RuimVoorlopigeLedenOp(elders.Omgeving(tag), Jaar, w.voorlopigOver), std::vector<int>{-1});
        LedenImportUitkomst weigering;
        EXPECT_TRUE(NeemOvergeslagenVoorlopigeLedenOver(elders.Omgeving(tag), Jaar, w, &weigering).empty());
        ASSERT_EQ(weigering.weigering, ImportWeigering::Onmogelijk);
        EXPECT_STREQ(weigering.schending->regel->naam, "PeriodenOverlappen");
        for (const leden::LidmaatschapRecord& l : leden::Lees(bestand).lidmaatschappen)
            if (l.Spelernummer == -3)
                EXPECT_EQ(weigering.regel, l.regel);
        EXPECT_FALSE(LidBestaat(elders.db, -3));
        EXPECT_EQ(perioden(elders.db, -3), 1);
    }
}

// A provisional member of the file whom the season holds already as the same person (his member number,
// person number and names: an earlier file of the installation that handed the number out brought him) is
// the file's member: taken as any (his address follows the file), neither offered for linking nor cleared
// away as left over with the competition rows he has here, and he makes the file's other provisional members
// wait for nothing. An own provisional member of another number still makes them wait, until he is gone; one
// of the same number and person under other names is another person, and waits.
TEST(LedenImport, VoorlopigLidDatHierAlDezelfdePersoonIs)
{
    Installatie bron;
    {
        ClubBouwer b(bron.db, Jaar);
        b.seizoen();
        b.speler(1, QStringLiteral("Jan"), QStringLiteral("Berg"), NieuwLid{1, {}, {}, 0, 0, true});
        NieuwePersoon pim{-1, QStringLiteral("Pim"), QStringLiteral("Voorlopig")};
        pim.overige = {{QStringLiteral("Adres"), QStringLiteral("Nieuwe weg 2")}};
        b.persoon(pim).lid(NieuwLid{-1, -1, {}, 0, 0, true});
        b.persoon({-3, QStringLiteral("Nora"), QStringLiteral("Nieuw")}).lid(NieuwLid{-3, -3, {}, 0, 0, true});
    }
    struct Geval {
        const char* naam;
        QString voornaamHier;     // the first name of person -1 here
        bool eigenVanAnderNummer; // the season has its own provisional member -4 besides
        std::set<int> wachtend;
    };
    const Geval gevallen[] = {
        {"the same person", QStringLiteral("pim"), false, {}},
        {"the same person, his name in other accents", QStringLiteral("P\u00EDm"), false, {}},
        {"the same person beside an own one", QStringLiteral("Pim"), true, {-3}},
        {"another person of the same numbers", QStringLiteral("Piet"), false, {-1, -3}},
    };
    for (const bool tag : {true, false}) {
        const QByteArray bestand = ExporteerLeden(bron.Omgeving(tag), Jaar, false);
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(std::string(g.naam) + (tag ? " (tag)" : " (fixed)"));
            Installatie hier;
            ClubBouwer h(hier.db, Jaar);
            h.seizoen();
            h.persoon({-1, g.voornaamHier, QStringLiteral("Voorlopig")}).lid(NieuwLid{-1, -1, {}, 0, 0, true});
            h.deelnemers(1, -1, -1);
            if (g.eigenVanAnderNummer)
                h.persoon({-5, QStringLiteral("Kees"), QStringLiteral("Eigen")}).lid(NieuwLid{-4, -5});
            const bool zelfde = g.wachtend.count(-1) == 0;
            EXPECT_EQ(WachtendeVoorlopigeLeden(hier.Omgeving(tag), leden::Lees(bestand), Jaar), g.wachtend);
            const LedenImportUitkomst u = ImporteerLeden(hier.Omgeving(tag), bestand, Jaar);
            ASSERT_TRUE(u.Geslaagd());
            std::set<int> overgeslagen;
            for (const leden::SpelerRecord& s : u.overgeslagen.spelers)
                overgeslagen.insert(s.Lidnummer);
            EXPECT_EQ(overgeslagen, g.wachtend);
            EXPECT_EQ(u.voorlopigInBestand, zelfde ? std::vector<int>{-1} : std::vector<int>{});
            EXPECT_EQ(PersoonRij(hier.db, -1)->getString(u"Adres"), zelfde ? QStringLiteral("Nieuwe weg 2") : QString());
            // Left over for linking and clearing away: the season's own only.
            std::vector<int> eigen;
            if (!zelfde)
                eigen.push_back(-1);
            if (g.eigenVanAnderNummer)
                eigen.push_back(-4);
            EXPECT_EQ(u.voorlopigOver, eigen);
            EXPECT_EQ(RuimVoorlopigeLedenOp(hier.Omgeving(tag), Jaar, u.voorlopigOver), eigen);
            EXPECT_EQ(IsDeelnemer(hier.db, -1, 1), zelfde);
            // The second pass takes those who waited once the season's own are gone.
            const std::vector<int> genomen = NeemOvergeslagenVoorlopigeLedenOver(hier.Omgeving(tag), Jaar, u);
            EXPECT_EQ(std::set<int>(genomen.begin(), genomen.end()), g.wachtend);
            EXPECT_EQ(ZoekLidRij(hier.db, -3)->getInt(u"Spelernummer"), -3);
        }
    }
}

// The link dialog's rows: the season's provisional club members by name, the first name cut to seven
// letters and the prefix to four; a new member without member row or person is passed over.
// A write of the import or of what follows it that would leave the books what they may never hold is refused whole,
// told in the program's words, and the database stays byte for byte as it was: the file's member who is a provisional
// member's person, or a member the provisional one is linked with by hand, would take the two relations older data left
// the provisional member (a member has one relation a season); a provisional member cleared away would leave totals of
// no relation, in his own season or the one before (a trigger of the connection plants that fault in the removal; the
// file holds nothing of it). Without the breach each goes through.
TEST(LedenImport, EenSchrijfactieDieDeBoekenBreektVerandertNiets)
{
    Installatie bron; // the file: member 3, whose person is 7
    ClubBouwer(bron.db, Jaar).seizoen().persoon({7, QStringLiteral("Sam"), QStringLiteral("Drie")}).lid(NieuwLid{3, 7});
    const QByteArray bestand = ExporteerLeden(bron.Omgeving(), Jaar, false);

    const auto weesTotalen = [](int jaar) {
        return QStringLiteral("CREATE TEMP TRIGGER Wees AFTER DELETE ON main.Leden BEGIN "
                              "INSERT INTO DebCredt (Relatienummer, Jaar, Debet, Credit) VALUES (99, %1, 0, 0); END")
            .arg(jaar);
    };
    struct Geval {
        const char* wat;
        QString breuk, herstel; // the statement that plants the breach, and the one that takes it away
        // The write, as the caller tells its refusal (empty: it went through); and what it did when it went through.
        std::function<QString(Installatie&, const Omgeving&)> schrijf;
        std::function<void(Installatie&)> gedaan;
        const char* woorden; // what the message says
    };
    const auto lees = [](const Omgeving& kern) { return [&kern](tekst::Bericht t) { return kern.Bericht(t); }; };
    const auto importeer = [&](Installatie& i, const Omgeving& kern) {
        const LedenImportUitkomst u = ImporteerLeden(i.Omgeving(), bestand, Jaar);
        if (u.Geslaagd())
            return QString();
        EXPECT_EQ(u.weigering, ImportWeigering::Onmogelijk);
        return ImportMelding(u, lees(kern));
    };
    const auto koppel = [](Installatie& i, const Omgeving& kern) {
        TClubTeamGeg teams;
        Selectie ander;
        ander.HuidigJaar = Jaar + 1;
        std::optional<invariant::Schending> geweigerd;
        const std::vector<int> doorgedragen = KoppelVoorlopigLid(i.Omgeving(), Jaar, -3, 10, {ander, 0, teams}, &geweigerd);
        EXPECT_TRUE(doorgedragen.empty());
        return geweigerd ? invariant::Melding(kern, *geweigerd) : QString();
    };
    const auto ruimOp = [](Installatie& i, const Omgeving& kern) {
        std::optional<invariant::Schending> geweigerd;
        const std::vector<int> weg = RuimVoorlopigeLedenOp(i.Omgeving(), Jaar, {-3}, &geweigerd);
        EXPECT_EQ(weg, geweigerd ? std::vector<int>{} : std::vector<int>{-3});
        return geweigerd ? invariant::Melding(kern, *geweigerd) : QString();
    };
    const QString tweede = QStringLiteral("DELETE FROM Relaties WHERE Relatienummer = 71");
    const Geval gevallen[] = {
        {"the file's member who is the provisional member's person", {}, tweede, importeer,
         [](Installatie& i) {
             EXPECT_FALSE(LidBestaat(i.db, -3));
             EXPECT_EQ(financien::RelatieVanLid(i.db, 3, Jaar), 70);
         },
         "Lidnummer 3 heeft in dit seizoen twee relaties: 70 en 71"},
        {"the provisional member linked by hand", {}, tweede, koppel,
         [](Installatie& i) {
             EXPECT_FALSE(LidBestaat(i.db, -3));
             EXPECT_EQ(financien::RelatieVanLid(i.db, 10, Jaar), 70);
         },
         "Lidnummer 10 heeft in dit seizoen twee relaties: 70 en 71"},
        {"the provisional member cleared away, totals left in his season", weesTotalen(Jaar), QStringLiteral("DROP TRIGGER temp.Wees"), ruimOp,
         [](Installatie& i) { EXPECT_FALSE(LidBestaat(i.db, -3)); },
         "De debiteuren en crediteuren hebben totalen van relatie 99, die in dit seizoen niet bestaat"},
        {"the provisional member cleared away, totals left in the season before", weesTotalen(Jaar - 1),
         QStringLiteral("DROP TRIGGER temp.Wees"), ruimOp, [](Installatie& i) { EXPECT_FALSE(LidBestaat(i.db, -3)); },
         "In seizoen 2023: De debiteuren en crediteuren hebben totalen van relatie 99"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        Installatie doel;
        VulProgrammaTeksten(doel.db);
        ClubBouwer b(doel.db, Jaar);
        b.seizoen();
        b.persoon({7, QStringLiteral("Sam"), QStringLiteral("Drie")}).lid(NieuwLid{-3, 7});
        b.speler(10, QStringLiteral("Eva"), QStringLiteral("Eerste"));
        for (const int relatie : {70, 71})
            b.relatie({.Relatienummer = relatie, .SoortDebiteur = int(financien::SoortDebiteur::Lid), .Lidnummer = -3});
        if (!g.breuk.isEmpty()) { // a provisional member with one relation, whose removal leaves totals of none
            doel.db.exec(tweede);
            doel.db.exec(g.breuk);
        }
        ScriptedUi ui;
        TekstTabel teksten(doel.db);
        Omgeving kern{doel.db, ui, teksten};
        kern.sel.HuidigeTaal = 1;
        const QByteArray voor = doel.Bytes();
        const QString melding = g.schrijf(doel, kern);
        EXPECT_TRUE(melding.contains(QString::fromUtf8(g.woorden))) << melding.toStdString();
        EXPECT_EQ(doel.Bytes(), voor);
        EXPECT_TRUE(LidBestaat(doel.db, -3));

        doel.db.exec(g.herstel);
        EXPECT_EQ(g.schrijf(doel, kern), QString());
        g.gedaan(doel);
    }
}

TEST(LedenImport, KoppelRijen)
{
    Installatie doel;
    ClubBouwer b(doel.db, Jaar);
    b.seizoen();
    NieuwePersoon lang{-5, QStringLiteral("Karel-Jan"), QStringLiteral("Zand")};
    lang.voorvoegsel = QStringLiteral("van der");
    b.persoon(lang).lid(NieuwLid{-1, -5});
    b.persoon({-6, QStringLiteral("Piet"), QStringLiteral("Akker")}).lid(NieuwLid{-2, -6});
    // A provisional tournament player and one of another season are not offered.
    b.persoon({-7, QStringLiteral("Toos"), QStringLiteral("Toernooi")}).lid(NieuwLid{-3, -7, {}, 1});
    b.persoon({-8, QStringLiteral("Vorig"), QStringLiteral("Jaar")}).lid(NieuwLid{-4, -8, Jaar - 1});
    b.speler(12, QStringLiteral("Nel"), QStringLiteral("Nieuw"));
    const std::vector<KoppelRij> links = VoorlopigeKoppelRijen(doel.Omgeving(), Jaar);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].lid, -2);
    EXPECT_EQ(links[1].lid, -1);
    EXPECT_EQ(links[1].voornaam, QStringLiteral("Karel-J van "));
    EXPECT_EQ(links[1].naam, QStringLiteral("Zand"));
    const std::vector<KoppelRij> rechts = NieuweKoppelRijen(doel.Omgeving(), {12, 99});
    ASSERT_EQ(rechts.size(), 1u);
    EXPECT_EQ(rechts[0].voornaam, QStringLiteral("Nel"));
}

} // namespace

} // namespace club::test
