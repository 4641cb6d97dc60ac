// The internal and external competition documents through a database: export, import into a new
// installation with the same members, export again (identical), and files that must change nothing.
#include "beschadigd.h"
#include "clubbouwer.h"
#include "lijstbestanden.h"
#include "naimport.h"
#include "rijkseizoen.h"
#include "schrijfspoor.h"
#include "testsupport.h"

#include "app/records/fields.h"
#include "app/state/programma.h"
#include "programmateksten.h"
#include "app/texts/teksttabellen.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "database/upgrade/upgrade.h"
#include "exchange/competitie/competitiedocumenten.h"
#include "exchange/competitie/documentkader.h"
#include "exchange/competitie/engine/controle.h"
#include "exchange/engine/conventies.h"
#include "exchange/members/ledenuitwisseling.h"
#include "federation/tabellen/bordspelers.h"
#include "federation/tabellen/teamronden.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/uitwisseling.h"
#include "platform/codec.h"
#include "tekst/competitiedocumenten.h"
#include "tekst/exchange.h"

#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

namespace {

constexpr int Jaar = 2024;

// One installation: a database with the season's members (and, when `gevuld`, its competitions).
struct Installatie {
    ScriptedUi ui;
    TempDb t;
    Programma p{TProgramma::Schaken, ui};

    explicit Installatie(bool gevuld, bool metLeden = true)
    {
        ClubBouwer::NieuweDatabase(p.db, t.path(QStringLiteral("club.sqlite")));
        VulProgrammaTeksten(p.db);
        VulProgrammaLijsten(p.db);
        p.sel.HuidigJaar = Jaar;
        p.sel.HuidigeTaal = TaalNederlands;
        ClubBouwer b(p.db, Jaar);
        b.seizoen(gevuld ? 2 : 1);
        if (metLeden)
            b.spelers(8);
        if (gevuld)
            Vul(b);
        Laad();
    }

    void Vul(ClubBouwer& b)
    {
        TGroepgegRij a;
        a.CompetitieNaam = QStringLiteral("Dinsdag & <avond>");
        a.MaxAantalRonden = 9;
        a.PuntenWinst = 1;
        a.PuntenRemise = 0.5;
        a.PuntenAfgezegd = 1.0 / 3.0;
        a.LaatstIngevoerdeRonde = 2;
        a.LaatstIngedeeldeRonde = 3;
        a.CharSubgroepEerste = QStringLiteral("*");
        TGroepgegRij k = a;
        k.CompetitieNaam = QStringLiteral("Keizer");
        k.PuntenSysteem = int(PuntenSysteem::Keizer);
        k.LaatstIngevoerdeRonde = 1;
        b.competitie(1, a).competitie(1, a).competitie(2, k).competitie(2, k);
        b.deelnemers(1, 6).deelnemers(2, 8, 3);
        b.partij(1, 1, 1, 1, 2, 2).partij(1, 1, 2, 3, 4, 1).partij(1, 2, 1, 2, 3, 0).partij(2, 1, 1, 5, 6, 1);
        b.indeling(1, 3, 1, 1, 4).indeling(1, 3, 2, 2, 5);
        b.rondeDatum(1, 1, QDate(2024, 9, 3), QStringLiteral("Eerste ronde")).rondeDatum(1, 2, {}, QStringLiteral("Zonder datum"));
        b.afwReden(1, 1, QStringLiteral("Vakantie"), {{QStringLiteral("Punten"), 0.5}});
        b.afwezig(6, 1, 3, 1);
        b.bondsTeam(21001, QStringLiteral("Eigen 1"), 1).bondsTeam(21002, QStringLiteral("Tegenstander"), 1);
        b.poule(1, 2, 8).clubTeam(1, 1, 21001);
        b.teamWedstrijd(1, 1, 21001, 21002, QDate(2024, 10, 5));
        b.teamUitslag(bond::TeamUitslag{21001, 1, Jaar, 1, 21002, QStringLiteral("T"), false, false, 2, 2.5, QDate(2024, 10, 5)});
        b.teamUitslag(bond::TeamUitslag{21002, 1, Jaar, 1, 21001, QStringLiteral("U"), false, false, 0, 1.5, QDate(2024, 10, 5)});
        b.bordUitslag(bond::BordUitslag{Jaar, 1, 1, 1, 1, 2, QStringLiteral("W"), false, false, 1850, 0});
        b.bondsLid(1, 1, 1).bondsLid(2, 1, 1);
    }

    // The season's records, as the program loads them.
    void Laad()
    {
        ASSERT_TRUE(p.Jaargegevens.Read(p.db, p.sel, p.ClubTeamGegevens));
        p.Competitiegegevens.Read(p.db, p.sel, p.Jaargegevens.AantalGroepen);
        p.Poulegegevens.Read(p.db, p.sel, p.Jaargegevens.AantalPoules);
        p.ClubTeamGegevens.Read(p.db, p.sel, p.Jaargegevens.AantalTeams);
    }

    CompetitieDocumentOmgeving om()
    {
        return {Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens, p.Poulegegevens, p.ClubTeamGegevens};
    }

    QString bestand(const QString& naam) { return t.path(naam); }

    QByteArray DatabaseBytes()
    {
        QFile f(t.path(QStringLiteral("club.sqlite")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

QByteArray Lees(const QString& pad)
{
    QFile f(pad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void Schrijf(const QString& pad, const QByteArray& b)
{
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

struct Vorm : ::testing::TestWithParam<bool> {};

// Export, import into a new installation, export again: the same bytes, in both forms.
TEST_P(Vorm, InternRondreisGeeftHetzelfdeBestand)
{
    Installatie bron(true), doel(false);
    bron.p.AlgemeneGegevens.ExportXML = GetParam();
    doel.p.AlgemeneGegevens.ExportXML = GetParam();
    const QString eerste = bron.bestand(QStringLiteral("Intern24.exp"));
    ASSERT_TRUE(ExporteerIntern(bron.om(), eerste));
    CompetitieDocumentOmgeving o = doel.om();
    doel.ui.answers.push_back(Answer::Yes); // the list layouts of the standings lists are taken over
    const ImportUitkomst u = ImporteerIntern(o, eerste);
    ASSERT_TRUE(u.geslaagd) << (doel.ui.messages.empty() ? std::string() : doel.ui.messages.back().second.toStdString());
    EXPECT_EQ(u.vervangen, (std::set<int>{1, 2}));
    EXPECT_EQ(doel.p.Jaargegevens.AantalGroepen, 2);
    EXPECT_EQ(doel.p.Competitiegegevens.Gegevens[1].LaatstIngedeeldeRonde, 3);
    // The replaced competitions are marked for the recalculation, which clears the marks again.
    doel.Laad();
    for (int g : {1, 2}) {
        EXPECT_TRUE(doel.p.Competitiegegevens.Gegevens[g].Sorteren);
        doel.p.Competitiegegevens.Gegevens[g].Sorteren = false;
    }
    const QString tweede = doel.bestand(QStringLiteral("Intern24b.exp"));
    ASSERT_TRUE(ExporteerIntern(doel.om(), tweede));
    EXPECT_EQ(Lees(eerste).toStdString(), Lees(tweede).toStdString());
    EXPECT_TRUE(IsDeelnemer(doel.p.db, 8, 2));
    // The layouts of the standings lists travel with their headings.
    EXPECT_TRUE(Lees(eerste).contains(GetParam() ? "<Item>" : "\r\n3    2    1    "));
}

TEST_P(Vorm, ExternRondreisGeeftHetzelfdeBestand)
{
    Installatie bron(true), doel(false);
    bron.p.AlgemeneGegevens.ExportXML = GetParam();
    doel.p.AlgemeneGegevens.ExportXML = GetParam();
    bron.p.Jaargegevens.PuntenRemiseExtSpeler = 0.5;
    const QString eerste = bron.bestand(QStringLiteral("Extern24.exp"));
    ASSERT_TRUE(ExporteerExtern(bron.om(), eerste));
    CompetitieDocumentOmgeving o = doel.om();
    ASSERT_TRUE(ImporteerExtern(o, eerste).geslaagd)
        << (doel.ui.messages.empty() ? std::string() : doel.ui.messages.back().second.toStdString());
    doel.Laad();
    const QString tweede = doel.bestand(QStringLiteral("Extern24b.exp"));
    ASSERT_TRUE(ExporteerExtern(doel.om(), tweede));
    EXPECT_EQ(Lees(eerste).toStdString(), Lees(tweede).toStdString());
}

// Into a new installation without members: the member document at the head of the file brings them
// first (the internal document's fixed-column form carries none), in the same transaction; exported
// again, the file is the same, and so are the member tables.
TEST_P(Vorm, RondreisInEenNieuweInstallatieNeemtDeLedenMee)
{
    const bool tag = GetParam();
    using Maak = bool (*)(const CompetitieDocumentOmgeving&, const QString&, const QStringList&);
    using Importeer = ImportUitkomst (*)(CompetitieDocumentOmgeving&, const QString&);
    struct Document {
        const char* naam;
        Maak maak;
        Importeer importeer;
    };
    const Document documenten[] = {{"Intern", ExporteerIntern, ImporteerIntern}, {"Extern", ExporteerExtern, ImporteerExtern}};
    for (const Document& doc : documenten) {
        SCOPED_TRACE(doc.naam);
        if (!tag && doc.maak == ExporteerIntern)
            continue;
        Installatie bron(true), doel(false, false);
        bron.p.AlgemeneGegevens.ExportXML = doel.p.AlgemeneGegevens.ExportXML = tag;
        const QString naam = QString::fromLatin1(doc.naam) + (tag ? QStringLiteral("24_tag.exp") : QStringLiteral("24_vast.exp"));
        const QString eerste = bron.bestand(naam);
        ASSERT_TRUE(doc.maak(bron.om(), eerste, {}));
        // The golden files of the whole external file (the internal one's member document is the same).
        if (doc.maak == ExporteerExtern)
            VergelijkGolden(Lees(eerste), QStringLiteral("exchange/competitie/") + naam);
        CompetitieDocumentOmgeving o = doel.om();
        if (doc.maak == ExporteerIntern)
            doel.ui.answers.push_back(Answer::Yes); // the standings lists' layouts
        const ImportUitkomst u = doc.importeer(o, eerste);
        ASSERT_TRUE(u.geslaagd) << (doel.ui.messages.empty() ? std::string() : doel.ui.messages.back().second.toStdString());
        ASSERT_TRUE(u.leden.has_value());
        EXPECT_EQ(u.leden->nieuweLeden, 8);
        EXPECT_TRUE(LidBestaat(doel.p.db, 8));
        doel.Laad();
        for (int g = 1; g <= doel.p.Jaargegevens.AantalGroepen; ++g)
            doel.p.Competitiegegevens.Gegevens[g].Sorteren = false;
        const QString tweede = doel.bestand(naam);
        ASSERT_TRUE(doc.maak(doel.om(), tweede, {}));
        EXPECT_EQ(Lees(eerste).toStdString(), Lees(tweede).toStdString());
        const auto leden = [](Installatie& i) {
            return uitwisseling::ExporteerLeden(uitwisseling::LedenOmgevingUit(i.p.db, i.p.AlgemeneGegevens, i.p.Jaargegevens, TaalNederlands, i.p.Vandaag),
                                                Jaar, false);
        };
        EXPECT_EQ(leden(doel).toStdString(), leden(bron).toStdString());
    }
}

// Every setting the documents carry from a settings record names a field of that record: one it does not
// name would be written empty and read into nothing (the federation game points once were).
TEST(Documenten, ElkeInstellingHeeftHaarVeld)
{
    const auto velden = [](const competitiedoc::Sectie& s, const auto& tabel, const QStringList& behalve) {
        for (const competitiedoc::Kolom& k : s.kolommen)
            EXPECT_TRUE(behalve.contains(k.kolom) || tabel.find(k.kolom)) << s.tag.toStdString() << ": " << k.kolom.toStdString();
    };
    velden(competitiedoc::SeizoenSectie(), fieldsOf<TJaargeg>(), {});
    velden(competitiedoc::ExternSeizoenSectie(), fieldsOf<TJaargeg>(), {});
    velden(competitiedoc::CompetitieSectie(), fieldsOf<TGroepgegRij>(), {QStringLiteral("Groep")});
}

// One import into a season that has none of the file's poules, teams or results yet: the records the
// import leaves in its context are those it stored, so the recalculations it owes, run on them as the
// program runs them after an import, derive what they derive on the records read afresh (team 21001 with
// 2 points, 5.5 board points and 1 match; 21004 with its draw less its penalty point; the players with the
// file's points per game), and nothing stays owed.
TEST_P(Vorm, NaEenExterneImportRekenenDeHerberekeningenMetWatHetOpsloeg)
{
    Installatie bron(false), doel(false);
    bron.p.AlgemeneGegevens.ExportXML = doel.p.AlgemeneGegevens.ExportXML = GetParam();
    naimport::VulBondsSeizoen(bron.p.db, Jaar);
    bron.Laad();
    const QString pad = bron.bestand(QStringLiteral("Extern24.exp"));
    ASSERT_TRUE(ExporteerExtern(bron.om(), pad));
    CompetitieDocumentOmgeving o = doel.om();
    ASSERT_TRUE(ImporteerExtern(o, pad).geslaagd) << (doel.ui.messages.empty() ? std::string() : doel.ui.messages.back().second.toStdString());
    EXPECT_TRUE(naimport::Verschuldigd(doel.p.db, Jaar));

    const naimport::VerseRecords vers(doel.p, Jaar);
    ASSERT_EQ(doel.p.Jaargegevens.AantalPoules, 1);
    ASSERT_EQ(doel.p.Jaargegevens.AantalTeams, 1);
    EXPECT_EQ(doel.p.Poulegegevens.Gegevens[1], vers.poules.Gegevens[1]);
    EXPECT_EQ(doel.p.Poulegegevens.Gegevens[1].LaatstIngevoerdeTeamRonde, 1);
    EXPECT_EQ(doel.p.ClubTeamGegevens.Gegevens[1], vers.teams.Gegevens[1]);
    EXPECT_EQ(doel.p.ClubTeamGegevens.Gegevens[1].LaatstIngevoerdeBordRonde, 1);

    Omgeving kern = Omgeving::Van(doel.p);
    ASSERT_TRUE(SorteerTeams(kern, doel.p.Jaargegevens, doel.p.Poulegegevens));
    ASSERT_TRUE(bond::HerberekenBondsspelers(bond::BondsSpelersOmgeving{kern, doel.p.Jaargegevens, doel.p.ClubTeamGegevens}));
    EXPECT_FALSE(naimport::Verschuldigd(doel.p.db, Jaar));
    const QString na = naimport::BondsAfgeleid(doel.p.db, Jaar);
    EXPECT_EQ(na.toStdString(), naimport::BondsVers(doel.p, Jaar).toStdString());
    const auto stand = [&](int team) {
        const std::optional<db::Row> r = doel.p.db.findRow(QStringLiteral("Afgtmgeg"), {{"TeamNummer", team}});
        return r ? std::tuple{r->getDouble(u"AantalPunten"), r->getDouble(u"AantalBordPunten"), r->getInt(u"AantalGespeeld")}
                 : std::tuple{-99.0, -99.0, -99};
    };
    EXPECT_EQ(stand(21001), std::tuple(2.0, 5.5, 1));
    EXPECT_EQ(stand(21004), std::tuple(0.0, 4.0, 1));
    // The federation game points come with the file: a win of member 1, a draw of member 4.
    const auto punten = [&](int lid) {
        const std::optional<db::Row> r = doel.p.db.findRow(QStringLiteral("Afgelext"), {{"Lidnummer", lid}, {"Jaar", Jaar}});
        return r ? std::pair{r->getDouble(u"TotaalExtern"), r->getInt(u"AantalPartijenExtern")} : std::pair{-99.0, -99};
    };
    EXPECT_EQ(punten(1), std::pair(1.0, 1));
    EXPECT_EQ(punten(4), std::pair(0.5, 1));
}

// The same for the internal document: the standings the program makes of the competitions the import
// marked, on the records it left, are those made on the records read afresh; so are the federation players'
// figures that the member document at the head of the tag form left owed (it gives a member back his name).
TEST_P(Vorm, NaEenInterneImportRekentDeStandMetWatHetOpsloeg)
{
    Installatie bron(true), doel(false);
    bron.p.AlgemeneGegevens.ExportXML = doel.p.AlgemeneGegevens.ExportXML = GetParam();
    const QString pad = bron.bestand(QStringLiteral("Intern24.exp"));
    ASSERT_TRUE(ExporteerIntern(bron.om(), pad));
    WijzigPersoon(doel.p.db, 1, {{QStringLiteral("Naam"), QStringLiteral("Anders")}});
    CompetitieDocumentOmgeving o = doel.om();
    doel.ui.answers.push_back(Answer::No); // the standings lists' layouts stay
    const ImportUitkomst u = ImporteerIntern(o, pad);
    ASSERT_TRUE(u.geslaagd) << (doel.ui.messages.empty() ? std::string() : doel.ui.messages.back().second.toStdString());
    EXPECT_TRUE(naimport::Verschuldigd(doel.p.db, Jaar));
    EXPECT_EQ(u.leden.has_value() && u.leden->bondsspelers, GetParam());
    if (u.leden && u.leden->bondsspelers)
        ASSERT_TRUE(HerberekenBonds(o));

    StandOmgeving s{Omgeving::Van(doel.p), doel.p.Jaargegevens, doel.p.Competitiegegevens};
    for (int g = 1; g <= doel.p.Jaargegevens.AantalGroepen; ++g) {
        if (!doel.p.Competitiegegevens.Gegevens[g].Sorteren)
            continue;
        s.kern.sel.HuidigeGroep = g;
        s.kern.sel.HuidigeRonde = doel.p.Competitiegegevens.Gegevens[g].LaatstIngevoerdeRonde;
        ASSERT_TRUE(SorteerCompetitieKern(s, g));
    }
    EXPECT_FALSE(naimport::Verschuldigd(doel.p.db, Jaar));
    const QString na = naimport::Afgeleid(doel.p.db, Jaar);
    EXPECT_FALSE(naimport::StandAfgeleid(doel.p.db, Jaar).isEmpty());
    EXPECT_EQ(na.toStdString(), naimport::AfgeleidVers(doel.p, Jaar).toStdString());
}

INSTANTIATE_TEST_SUITE_P(TagEnVast, Vorm, ::testing::Bool());

// The member document at a document's head says a member stops playing: he leaves every competition of the
// season, also the one this club runs itself (2, which the internal document does not replace and the external
// one does not carry at all). That competition is marked in the import's transaction and in the context's
// record, so the recalculation that follows ranks him no longer there and derives what a fresh recalculation
// derives: member 8 without results loses his rows (in 2 only), member 5 with results stays not playing (in 1
// and 2). A member document that changes nobody's playing marks only what the document replaces.
TEST(DocumentImport, EenLidDatStoptVerlaatOokDeEigenCompetitie)
{
    struct Document {
        const char* naam;
        bool intern, tag;
    };
    const Document intern{"internal", true, true}, extern_{"external, fixed", false, false};
    for (const auto& [doc, stopt] : {std::pair{intern, 8}, std::pair{intern, 5}, std::pair{intern, 0}, std::pair{extern_, 5}}) {
        SCOPED_TRACE(std::string(doc.naam) + ", member " + std::to_string(stopt));
        Installatie bron(true), doel(true);
        bron.p.AlgemeneGegevens.ExportXML = doc.tag;
        for (int lid = 1; lid <= 8; ++lid) {
            ZetSpeeltIntern(bron.p.db, lid, lid != stopt);
            ZetSpeeltIntern(doel.p.db, lid, true); // here each plays, as the member dialog stores a competition's players
        }
        const QString pad = bron.bestand(QStringLiteral("Document24.exp"));
        ASSERT_TRUE(doc.intern ? ExporteerIntern(bron.om(), pad) : ExporteerExtern(bron.om(), pad));

        // This club runs competition 2 itself; its standings are up to date and nothing is owed.
        doel.p.AlgemeneGegevens.Internecompetitie = true;
        doel.p.Competitiegegevens.Gegevens[2].VerantwoordelijkVoorGroep = true;
        ASSERT_TRUE(doel.p.Competitiegegevens.Write(doel.p.db, doel.p.sel, 2, 2));
        naimport::StandVers(doel.p, Jaar);
        doel.Laad();
        const auto rang = [&](int lid, int groep) {
            const std::optional<db::Row> r = doel.p.db.findRow(QStringLiteral("Afgelint"), {{"Lidnummer", lid}, {"Groep", groep}, {"Jaar", Jaar}});
            return r ? r->getInt(u"RangNummerIntern") : 0;
        };
        ASSERT_GT(rang(8, 2), 0);
        ASSERT_GT(rang(5, 2), 0);
        ASSERT_TRUE(recordtabellen::GemarkeerdeCompetities(doel.p.db, Jaar).empty());

        CompetitieDocumentOmgeving o = doel.om();
        if (doc.intern)
            doel.ui.answers.push_back(Answer::No); // the standings lists' layouts stay
        const ImportUitkomst u = doc.intern ? ImporteerIntern(o, pad) : ImporteerExtern(o, pad);
        ASSERT_TRUE(u.geslaagd) << (doel.ui.messages.empty() ? std::string() : doel.ui.messages.back().second.toStdString());
        ASSERT_TRUE(u.leden.has_value());
        const std::set<int> leden = stopt == 8 ? std::set<int>{2} : stopt == 5 ? std::set<int>{1, 2} : std::set<int>{};
        EXPECT_EQ(u.leden->competities, leden);
        std::set<int> verwacht = leden;
        if (doc.intern)
            verwacht.insert(1); // replaced
        EXPECT_EQ(recordtabellen::GemarkeerdeCompetities(doel.p.db, Jaar), std::vector<int>(verwacht.begin(), verwacht.end()));
        for (const int g : {1, 2})
            EXPECT_EQ(doel.p.Competitiegegevens.Gegevens[g].Sorteren, verwacht.contains(g)) << g;

        // The window's recalculation of what the record holds marked.
        StandOmgeving s{Omgeving::Van(doel.p), doel.p.Jaargegevens, doel.p.Competitiegegevens};
        for (int g = 1; g <= doel.p.Jaargegevens.AantalGroepen; ++g) {
            if (!doel.p.Competitiegegevens.Gegevens[g].Sorteren)
                continue;
            s.kern.sel.HuidigeGroep = g;
            s.kern.sel.HuidigeRonde = doel.p.Competitiegegevens.Gegevens[g].LaatstIngevoerdeRonde;
            ASSERT_TRUE(SorteerCompetitieKern(s, g));
        }
        EXPECT_TRUE(recordtabellen::GemarkeerdeCompetities(doel.p.db, Jaar).empty());
        if (stopt)
            EXPECT_EQ(rang(stopt, 2), 0);
        EXPECT_EQ(IsDeelnemer(doel.p.db, 8, 2), stopt != 8);
        const QString na = naimport::StandAfgeleid(doel.p.db, Jaar);
        EXPECT_EQ(na.toStdString(), naimport::StandVers(doel.p, Jaar).toStdString());
    }
}

// A damaged member document at the head refuses the whole file: nothing changes and the message gives
// the member import's words with the line and field.
TEST(ExternImport, BeschadigdLedendocumentVerandertNiets)
{
    Installatie bron(true), doel(false, false);
    bron.p.AlgemeneGegevens.ExportXML = true;
    const QString pad = bron.bestand(QStringLiteral("Extern24.exp"));
    ASSERT_TRUE(ExporteerExtern(bron.om(), pad));
    QByteArray inhoud = Lees(pad);
    const qsizetype plek = inhoud.indexOf("<Spelernummer>3</Spelernummer>");
    ASSERT_GT(plek, 0);
    ASSERT_LT(plek, inhoud.indexOf("<Tesmar Extern>"));
    inhoud.replace(plek, 30, "<Spelernummer>3x</Spelernummer>");
    Schrijf(pad, inhoud);
    const QByteArray voor = doel.DatabaseBytes();
    CompetitieDocumentOmgeving o = doel.om();
    EXPECT_FALSE(ImporteerExtern(o, pad).geslaagd);
    EXPECT_EQ(doel.DatabaseBytes(), voor);
    ASSERT_EQ(doel.ui.messages.size(), 1u);
    EXPECT_TRUE(doel.ui.messages[0].second.contains(QStringLiteral("Spelernummer"))) << doel.ui.messages[0].second.toStdString();
    EXPECT_FALSE(LidBestaat(doel.p.db, 3));
}

// A damaged, cut, reordered, wrongly encoded or foreign file is refused whole: the database stays byte for
// byte as it was and the message says where.
TEST(InternImport, BeschadigdBestandVerandertNiets)
{
    for (const bool tag : {true, false}) {
        Installatie bron(true), doel(true);
        bron.p.AlgemeneGegevens.ExportXML = tag;
        const QString pad = bron.bestand(QStringLiteral("Intern24.exp"));
        ASSERT_TRUE(ExporteerIntern(bron.om(), pad));
        const QByteArray goed = Lees(pad);
        const QList<QByteArray> regels = goed.split('\n');
        QByteArray omgedraaid = goed;
        // The lines of two sections swapped in place: a result line where a player line belongs.
        {
            QList<QByteArray> r = regels;
            const int a = int(r.indexOf(tag ? regels[regels.indexOf("  <Leden>\r") + 2] : regels[4]));
            const int b = int(r.size() - 3);
            std::swap(r[a], r[b]);
            omgedraaid = r.join('\n');
        }
        const std::vector<std::pair<const char*, QByteArray>> gevallen{
            {"cut", goed.left(goed.size() * 2 / 3)},
            {"reordered", omgedraaid},
            {"utf-16", QByteArray(reinterpret_cast<const char*>(decodeCp1252(goed).utf16()), goed.size() * 2)},
            {"other season", QByteArray(goed).replace(tag ? "<Jaar>2024</Jaar>" : "2024 int", tag ? "<Jaar>2023</Jaar>" : "2023 int")},
            {"letters in a key", QByteArray(goed).replace(tag ? "<Rondenummer>2</Rondenummer>" : "1    2    ", tag ? "<Rondenummer>x</Rondenummer>" : "1    x    ")},
            {"points that do not read", QByteArray(goed).replace(tag ? "<PuntenWinst>1.0</PuntenWinst>" : "1.0  0.5", tag ? "<PuntenWinst>1,0</PuntenWinst>" : "1,0  0.5")},
            {"empty", QByteArray()},
        };
        for (const auto& [naam, inhoud] : gevallen) {
            SCOPED_TRACE(std::string(naam) + (tag ? " (tag)" : " (fixed)"));
            ASSERT_NE(inhoud, goed);
            Schrijf(pad, inhoud);
            const QByteArray voor = doel.DatabaseBytes();
            doel.ui.messages.clear();
            CompetitieDocumentOmgeving o = doel.om();
            EXPECT_FALSE(ImporteerIntern(o, pad).geslaagd);
            EXPECT_EQ(doel.DatabaseBytes(), voor);
            ASSERT_FALSE(doel.ui.messages.empty());
            EXPECT_EQ(doel.ui.messages.back().first, MessageKind::Error);
        }
    }
}

namespace {

// Writes a pattern over the stack below its caller's frame, where a function the caller called and that has returned
// kept its locals: whatever still refers to one of them reads the pattern there.
[[gnu::noinline]] void OverschrijfStapel(int diepte)
{
    volatile unsigned char vuil[16384];
    for (size_t i = 0; i < sizeof vuil; ++i)
        vuil[i] = 0xA5;
    if (diepte > 0)
        OverschrijfStapel(diepte - 1);
    vuil[0] = 0; // the frame stays until the deeper ones are written
}

} // namespace

// The import's parts write after the function that made them has returned (in the import's frame), so each holds
// what it writes through by value: made, the stack they were made on written over, then run, they write what the file
// says as the import does (a row the file does not name removed), and the season's document is the file's again.
TEST(DocumentImport, DelenSchrijvenNaDeFunctieDieZeMaakte)
{
    Installatie bron(true), doel(true);
    bron.p.AlgemeneGegevens.ExportXML = doel.p.AlgemeneGegevens.ExportXML = true;
    // The rows here the file does not name: a pairing and a round of competition 1, a member's federation row.
    ClubBouwer(doel.p.db, Jaar).indeling(1, 3, 3, 3, 6).rondeDatum(1, 3, QDate(2024, 9, 17), QStringLiteral("Derde")).bondsLid(3, 1, 1);
    const QString pad = bron.bestand(QStringLiteral("Document24.exp"));
    ASSERT_TRUE(ExporteerIntern(bron.om(), pad));
    const QByteArray intern = Lees(pad);
    ASSERT_TRUE(ExporteerExtern(bron.om(), pad));
    const QByteArray extern_ = Lees(pad);
    const auto i = competitiedoc::LeesIntern(uitwisseling::UitBestand(intern));
    const auto e = competitiedoc::LeesExtern(uitwisseling::UitBestand(extern_));
    ASSERT_TRUE(std::holds_alternative<competitiedoc::InternDocument>(i) && std::holds_alternative<competitiedoc::ExternDocument>(e));
    const competitiedoc::InternDocument& id = std::get<competitiedoc::InternDocument>(i);
    const competitiedoc::ExternDocument& ed = std::get<competitiedoc::ExternDocument>(e);
    CompetitieDocumentOmgeving o = doel.om();
    for (const bool isIntern : {true, false}) {
        SCOPED_TRACE(isIntern ? "intern" : "extern");
        std::vector<competitiedocumenten::ImportDeel> delen;
        if (isIntern) {
            delen = competitiedocumenten::InternDelen(o, id, id.inBestand);
            delen.push_back(competitiedocumenten::ItemDeel(o, id));
        } else {
            delen = competitiedocumenten::ExternDelen(doel.p.db, ed);
        }
        OverschrijfStapel(3);
        db::Transaction t(doel.p.db);
        competitiedocumenten::SchrijfDelen(delen, Jaar, true, isIntern ? id.versie : ed.versie);
        t.commit();
        const QString terug = doel.bestand(QStringLiteral("Terug24.exp"));
        ASSERT_TRUE(isIntern ? ExporteerIntern(o, terug) : ExporteerExtern(o, terug));
        EXPECT_EQ(Lees(terug), isIntern ? intern : extern_);
    }
}

// A fixed-column line is exactly its fields, in both documents and in the member document at their head: two lines
// run together, a line end inside a record, a byte of a key changed, a section's heading run into its first record.
// Each refuses the file whole, though the import would otherwise have taken the first record and removed the row of
// the record it passed over: the database file stays as it was, and the user is told the line and the field.
TEST(DocumentImport, BeschadigdeVasteRegelVerandertNiets)
{
    using namespace beschadigd;
    Installatie bron(true), doel(true);
    bron.p.AlgemeneGegevens.ExportXML = false;
    const QString pad = doel.bestand(QStringLiteral("Document24.exp"));
    ASSERT_TRUE(ExporteerIntern(bron.om(), pad));
    const QByteArray intern = Lees(pad);
    ASSERT_TRUE(ExporteerExtern(bron.om(), pad));
    const QByteArray extern_ = Lees(pad);
    // Read as written, each writes what the file holds (the import would remove a row no record names).
    for (const QByteArray& bestand : {intern, extern_}) {
        Schrijf(pad, bestand);
        if (bestand == intern)
            doel.ui.answers = {Answer::No}; // the list layouts here stay
        CompetitieDocumentOmgeving o = doel.om();
        ASSERT_TRUE((bestand == intern ? ImporteerIntern(o, pad) : ImporteerExtern(o, pad)).geslaagd) << doel.ui.messages.back().second.toStdString();
    }
    const Omgeving k = Omgeving::Van(doel.p);
    const auto melding = [&k](tekst::Bericht bericht, tekst::Bericht plaats, int regel, const char* veld) {
        return k.Bericht(bericht) + QLatin1Char(' ') + k.Bericht(plaats).arg(regel).arg(QLatin1String(veld));
    };
    namespace i = tekst::ImportIntern;
    namespace e = tekst::ImportExtern;
    namespace l = tekst::ImportLeden;
    const int speler = RegelMet(intern, "// interne ledengegevens per groep") + 1, uitslagen = RegelMet(intern, "// Rondeuitslagen");
    const int bondsleden = RegelMet(extern_, "// externe ledengegevens"), borden = RegelMet(extern_, "// Borduitslagen");
    const int team = RegelMet(extern_, "// Teamgegevens") + 1;
    ASSERT_GT(RegelMet(extern_, "2024 ext"), 2); // the member document stands at the head
    struct Geval {
        const char* wat;
        bool isIntern;
        QByteArray bestand;
        QString melding;
    };
    const Geval gevallen[] = {
        {"two players on one line", true, Samengevoegd(intern, speler), melding(i::TekstNaVelden, i::Plaats, speler, "101")},
        {"a result broken in its colour", true, Gebroken(intern, uitslagen + 1, 30), melding(i::RegelTeKort, i::Plaats, uitslagen + 1, "31")},
        {"a letter in a round number", true, Veranderd(intern, uitslagen + 1, 11, 'x'), melding(i::Rondenummer, i::Plaats, uitslagen + 1, "11")},
        {"the results' heading run into the first", true, Samengevoegd(intern, uitslagen), melding(i::TekstNaVelden, i::Plaats, uitslagen, "18")},
        {"two members on one line at the head", false, Samengevoegd(extern_, 2), melding(l::TekstNaVelden, l::Plaats, 2, "302")},
        {"a member at the head broken", false, Gebroken(extern_, 2, 100), melding(l::RegelTeKort, l::Plaats, 2, "Adres")},
        {"two federation members on one line", false, Samengevoegd(extern_, bondsleden + 1), melding(e::TekstNaVelden, e::Plaats, bondsleden + 1, "16")},
        {"the federation members' heading run into the first", false, Samengevoegd(extern_, bondsleden),
         melding(e::TekstNaVelden, e::Plaats, bondsleden, "25")},
        {"a board result broken in its score", false, Gebroken(extern_, borden + 1, 20), melding(e::RegelTeKort, e::Plaats, borden + 1, "21")},
        {"a letter in a team number", false, Veranderd(extern_, team, 1, 'x'), melding(e::Teamnummer, e::Plaats, team, "1")},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        Schrijf(pad, g.bestand);
        doel.ui.messages.clear();
        const QByteArray voor = doel.DatabaseBytes();
        CompetitieDocumentOmgeving o = doel.om();
        EXPECT_FALSE((g.isIntern ? ImporteerIntern(o, pad) : ImporteerExtern(o, pad)).geslaagd);
        EXPECT_EQ(doel.DatabaseBytes(), voor);
        ASSERT_EQ(doel.ui.messages.size(), 1u);
        EXPECT_EQ(doel.ui.messages[0].first, MessageKind::Error);
        EXPECT_EQ(doel.ui.messages[0].second, g.melding);
    }
}

// The season export's route (the member document's bytes given, the internal document written straight into
// the file's bytes) gives the member document followed by the lines the tag writer makes, and the file the
// single export makes; each list layout carries the heading its own look-up gives (cut to 50 and trimmed).
TEST(InternExport, BytesMetLedenZijnDeRegelsVanDeSchrijver)
{
    Installatie bron(true);
    bron.p.AlgemeneGegevens.ExportXML = true;
    const CompetitieDocumentOmgeving o = bron.om();
    const competitiedoc::InternDocument voor = LeesInternDocument(o);
    ASSERT_FALSE(voor.items.rijen.empty());
    const competitiedoc::Sectie& is = competitiedoc::ItemSectie();
    const auto waarde = [&is](const competitiedoc::Rij& r, const char* kolom) { return r[size_t(is.Index(QLatin1String(kolom)))].toInt(); };
    const auto lijst = [&](const competitiedoc::Rij& r) {
        return teksttabellen::LijstSleutel{waarde(r, "Hoofdmenu"), waarde(r, "Menu"), waarde(r, "Submenu"), waarde(r, "Prog")};
    };
    // A heading longer than its field with blanks around it and characters the tag form codes.
    const competitiedoc::Rij& eerste = voor.items.rijen.front();
    teksttabellen::SchrijfKolomTekst(bron.p.db, TaalNederlands, lijst(eerste), waarde(eerste, "VolgNr"),
                                     QStringLiteral("  Caf\u00e9 & <punten> \u20ac") + QString(60, u'x'));
    const competitiedoc::InternDocument d = LeesInternDocument(o);
    ASSERT_EQ(d.items.rijen.size(), voor.items.rijen.size());
    for (const competitiedoc::Rij& r : d.items.rijen) {
        const std::optional<QString> kop = teksttabellen::KolomTekst(bron.p.db, TaalNederlands, lijst(r), waarde(r, "VolgNr"));
        EXPECT_EQ(r[size_t(is.Index(QStringLiteral("Tekst")))].toString(), kop ? kop->left(50).trimmed() : QString());
    }
    EXPECT_TRUE(d.items.rijen.front()[size_t(is.Index(QStringLiteral("Tekst")))].toString().startsWith(QStringLiteral("Caf\u00e9 & <")));

    const uitwisseling::LedenOmgeving lo = uitwisseling::LedenOmgevingUit(bron.p.db, bron.p.AlgemeneGegevens, bron.p.Jaargegevens, TaalNederlands, bron.p.Vandaag);
    const QByteArray leden = uitwisseling::LedenBestand(lo, uitwisseling::LeesLedenDocument(lo, Jaar, false));
    const std::optional<QByteArray> bytes = MaakInternBestandMetLeden(o, leden);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->toStdString(), (leden + uitwisseling::NaarBestand(competitiedoc::SchrijfInternTag(d))).toStdString());
    EXPECT_EQ(bytes->toStdString(), MaakInternBestand(o).value_or(QByteArray()).toStdString());
    EXPECT_TRUE(bytes->contains("Caf\xe9 &#38; &#60;punten&#62; \x80"));
}

// The standings lists' layouts of another installation's document, taken over: a layout the file says the same of,
// as the document carries it, keeps its row and its heading whole (one of the 250 letters the layout dialog takes,
// where the document writes 50, and one with blanks around it); a heading the file says otherwise of replaces this
// installation's, and a column the file says otherwise of is written over the layout's row, which keeps its row id.
TEST_P(Vorm, LijstindelingDieHetBestandGelijkLaatBlijftHeel)
{
    Installatie bron(true), doel(true);
    bron.p.AlgemeneGegevens.ExportXML = GetParam();
    const competitiedoc::Sectie& is = competitiedoc::ItemSectie();
    const auto waarde = [&is](const competitiedoc::Rij& r, const char* kolom) { return r[is.Plek(kolom)].toInt(); };
    const auto lijst = [&](const competitiedoc::Rij& r) {
        return teksttabellen::LijstSleutel{waarde(r, "Hoofdmenu"), waarde(r, "Menu"), waarde(r, "Submenu"), waarde(r, "Prog")};
    };
    const std::vector<competitiedoc::Rij> items = LeesInternDocument(bron.om()).items.rijen;
    ASSERT_GE(items.size(), 4u);
    const auto kop = [&](Installatie& i, const competitiedoc::Rij& r, const QString& tekst) {
        teksttabellen::SchrijfKolomTekst(i.p.db, TaalNederlands, lijst(r), waarde(r, "VolgNr"), tekst);
    };
    const QString lang = QStringLiteral("Punten na ") + QString(240, u'x');
    kop(bron, items[0], lang);
    kop(doel, items[0], lang);
    kop(bron, items[1], QStringLiteral("Naam"));
    kop(doel, items[1], QStringLiteral("  Naam "));
    kop(bron, items[2], QStringLiteral("Nieuwe kop"));
    kop(doel, items[2], QStringLiteral("Oude kop"));
    const QString rij3 = QStringLiteral("Hoofdmenu = %1 And Menu = %2 And Submenu = %3 And Prog = %4 And VolgNr = %5")
                             .arg(waarde(items[3], "Hoofdmenu"))
                             .arg(waarde(items[3], "Menu"))
                             .arg(waarde(items[3], "Submenu"))
                             .arg(waarde(items[3], "Prog"))
                             .arg(waarde(items[3], "VolgNr"));
    ASSERT_EQ(bron.p.db.exec(QStringLiteral("Update ItemsInLijst Set Uitlijnen = Uitlijnen + 1 Where ") + rij3), 1);
    // The layout rows by row id.
    const auto indeling = [](Installatie& i) {
        std::map<qint64, QString> rijen;
        for (const db::Row& r : i.p.db.query(QStringLiteral("SELECT rowid, * FROM ItemsInLijst")).all()) {
            QStringList w;
            for (int c = 1; c < r.count(); ++c)
                w << r.value(c).toString();
            rijen.emplace(r.getInt64(0), w.join(QLatin1Char('|')));
        }
        return rijen;
    };
    std::map<qint64, QString> verwacht = indeling(doel);
    const qint64 id3 = doel.p.db.scalar(QStringLiteral("SELECT rowid FROM ItemsInLijst Where ") + rij3).toLongLong();
    verwacht[id3] = indeling(bron).at(bron.p.db.scalar(QStringLiteral("SELECT rowid FROM ItemsInLijst Where ") + rij3).toLongLong());

    const QString bestand = bron.bestand(QStringLiteral("Intern24.exp"));
    ASSERT_TRUE(ExporteerIntern(bron.om(), bestand));
    CompetitieDocumentOmgeving o = doel.om();
    doel.ui.answers.push_back(Answer::Yes); // the list layouts of the standings lists are taken over
    ASSERT_TRUE(ImporteerIntern(o, bestand).geslaagd) << (doel.ui.messages.empty() ? std::string() : doel.ui.messages.back().second.toStdString());
    const auto kopVan = [&](const competitiedoc::Rij& r) {
        return teksttabellen::KolomTekst(doel.p.db, TaalNederlands, lijst(r), waarde(r, "VolgNr")).value_or(QString());
    };
    EXPECT_EQ(kopVan(items[0]), lang);
    EXPECT_EQ(kopVan(items[1]), QStringLiteral("  Naam "));
    EXPECT_EQ(kopVan(items[2]), QStringLiteral("Nieuwe kop"));
    EXPECT_EQ(indeling(doel), verwacht);
}

// A stored row of another season with the key of a row of the file: the key is found without its season, so
// taking the file's row would take that season's. The file is refused with the line, member number and season,
// and nothing changes.
TEST(InternImport, RijVanEenAnderSeizoenMetDeSleutelVanHetBestand)
{
    Installatie bron(true), doel(false);
    bron.p.AlgemeneGegevens.ExportXML = true;
    const QString pad = bron.bestand(QStringLiteral("Intern24.exp"));
    ASSERT_TRUE(ExporteerIntern(bron.om(), pad));
    ClubBouwer(doel.p.db, Jaar).uitslag({.lidnr = 1, .groep = 1, .ronde = 1, .soort = WedstrijdType::Partij, .score = 1, .jaar = Jaar - 1});
    const QByteArray voor = doel.DatabaseBytes();

    CompetitieDocumentOmgeving o = doel.om();
    doel.ui.answers.push_back(Answer::No); // the standings lists' layouts
    EXPECT_FALSE(ImporteerIntern(o, pad).geslaagd);
    EXPECT_EQ(doel.DatabaseBytes(), voor);
    ASSERT_FALSE(doel.ui.messages.empty());
    const QString melding = doel.ui.messages.back().second;
    EXPECT_TRUE(melding.contains(QStringLiteral("Lidnummer 1 ")) && melding.contains(QString::number(Jaar - 1))) << melding.toStdString();
}

// A player who is no member of the season refuses the file before anything changes; a competition this
// club runs itself is told once and kept.
TEST(InternImport, OnbekendLidEnEigenCompetitie)
{
    Installatie bron(true), doel(true);
    bron.p.AlgemeneGegevens.ExportXML = true;
    const QString pad = bron.bestand(QStringLiteral("Intern24.exp"));
    ASSERT_TRUE(ExporteerIntern(bron.om(), pad));

    Installatie leeg(false);
    // The member registration is kept here: the file's member document is not read.
    leeg.p.AlgemeneGegevens.Ledenregistratie = true;
    VerwijderLidRij(leeg.p.db, 8);
    const QByteArray voor = leeg.DatabaseBytes();
    CompetitieDocumentOmgeving o = leeg.om();
    EXPECT_FALSE(ImporteerIntern(o, pad).geslaagd);
    EXPECT_EQ(leeg.DatabaseBytes(), voor);
    ASSERT_EQ(leeg.ui.messages.size(), 1u);
    EXPECT_TRUE(leeg.ui.messages[0].second.contains(QStringLiteral(" 8 "))) << leeg.ui.messages[0].second.toStdString();

    doel.p.AlgemeneGegevens.Internecompetitie = true;
    doel.p.Competitiegegevens.Gegevens[2].VerantwoordelijkVoorGroep = true;
    doel.p.Competitiegegevens.Gegevens[2].CompetitieNaam = QStringLiteral("Eigen keizer");
    ZetDeelnemerSpeelt(doel.p.db, Jaar, 2, 8, false);
    CompetitieDocumentOmgeving d = doel.om();
    doel.ui.answers.push_back(Answer::No);
    const ImportUitkomst u = ImporteerIntern(d, pad);
    ASSERT_TRUE(u.geslaagd);
    EXPECT_EQ(u.vervangen, std::set<int>{1});
    EXPECT_EQ(std::count_if(doel.ui.messages.begin(), doel.ui.messages.end(),
                            [](const auto& m) { return m.first == MessageKind::Warning; }),
              1);
    EXPECT_EQ(doel.p.Competitiegegevens.Gegevens[2].CompetitieNaam, QStringLiteral("Eigen keizer"));
    EXPECT_FALSE(IsDeelnemer(doel.p.db, 8, 2, true));
}

} // namespace

namespace {

// The external document: a member who is no member of the season, and a file cut short, refuse the file
// before any federation row changes.
TEST(ExternImport, OnbekendLidOfAfgebrokenBestandVerandertNiets)
{
    for (const bool tag : {true, false}) {
        SCOPED_TRACE(tag ? "tag" : "fixed");
        Installatie bron(true), doel(true);
        bron.p.AlgemeneGegevens.ExportXML = tag;
        const QString pad = bron.bestand(QStringLiteral("Extern24.exp"));
        ASSERT_TRUE(ExporteerExtern(bron.om(), pad));
        const QByteArray goed = Lees(pad);
        // The member registration is kept here: the file's member document is not read.
        doel.p.AlgemeneGegevens.Ledenregistratie = true;
        VerwijderLidRij(doel.p.db, 2);
        for (const QByteArray& inhoud : {goed, goed.left(goed.size() - 40)}) {
            Schrijf(pad, inhoud);
            const QByteArray voor = doel.DatabaseBytes();
            doel.ui.messages.clear();
            CompetitieDocumentOmgeving o = doel.om();
            EXPECT_FALSE(ImporteerExtern(o, pad).geslaagd);
            EXPECT_EQ(doel.DatabaseBytes(), voor);
            ASSERT_EQ(doel.ui.messages.size(), 1u);
            EXPECT_EQ(doel.ui.messages[0].first, MessageKind::Error);
        }
    }
}

// A poule or club team number beyond the entries a season holds would be stored and never read again: refused
// with its line and field, nothing changed; one beyond the counts but within the entries is a row the season
// kept when its count was lowered, stored as it is. A name cut to its field is told in one message after the
// import.
TEST(ExternImport, NummerBuitenHetSeizoenEnIngekorteNamen)
{
    Installatie bron(true), doel(true);
    competitiedoc::ExternDocument goed = LeesExternDocument(bron.om());
    goed.versie = uitwisseling::TagVersie; // as a file of this version gives it: no word about versions
    // The file's season has two poules and two club teams.
    for (const char* aantal : {"AantalPoules", "AantalTeams"})
        goed.seizoen[size_t(competitiedoc::ExternSeizoenSectie().Index(QLatin1String(aantal)))] = 2;
    goed.seizoenRegel = 12;
    const int poules = doel.p.Jaargegevens.AantalPoules, teams = doel.p.Jaargegevens.AantalTeams;
    const auto rij = [](const competitiedoc::Sectie& s, std::initializer_list<std::pair<const char*, int>> waarden) {
        competitiedoc::Rij r(s.kolommen.size());
        for (const auto& [kolom, waarde] : waarden)
            r[size_t(s.Index(QLatin1String(kolom)))] = waarde;
        return r;
    };
    struct Geval {
        const char* naam;
        std::function<void(competitiedoc::ExternDocument&)> maak;
        const char* veld;
    };
    const Geval gevallen[] = {
        {"poule 99", [&](auto& d) { d.poules.Voeg(rij(competitiedoc::PouleSectie(), {{"Poule", 99}}), 12); }, "Poulenummer"},
        {"clubteam 500", [&](auto& d) { d.clubteams.Voeg(rij(competitiedoc::ClubteamSectie(), {{"Team", 500}}), 12); }, "Teamnummer"},
        {"clubteam in poule 21",
         [&](auto& d) { d.clubteams.Voeg(rij(competitiedoc::ClubteamSectie(), {{"Team", 1}, {"Poule", 21}}), 12); }, "Poulenummer"},
        {"21 poules", [&](auto& d) { d.seizoen[size_t(competitiedoc::ExternSeizoenSectie().Index(QStringLiteral("AantalPoules")))] = 21; },
         "AantalPoules"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        competitiedoc::ExternDocument d = goed;
        d.poules.aanwezig = d.clubteams.aanwezig = true;
        g.maak(d);
        const QByteArray voor = doel.DatabaseBytes();
        doel.ui.messages.clear();
        CompetitieDocumentOmgeving o = doel.om();
        EXPECT_FALSE(PasExternToe(o, d).geslaagd);
        EXPECT_EQ(doel.DatabaseBytes(), voor);
        ASSERT_EQ(doel.ui.messages.size(), 1u);
        EXPECT_EQ(doel.ui.messages[0].first, MessageKind::Error);
        EXPECT_TRUE(doel.ui.messages[0].second.contains(QStringLiteral("12")) && doel.ui.messages[0].second.contains(QLatin1String(g.veld)))
            << doel.ui.messages[0].second.toStdString();
    }
    EXPECT_EQ(doel.p.Jaargegevens.AantalPoules, poules);
    EXPECT_EQ(doel.p.Jaargegevens.AantalTeams, teams);

    // Within the entries the file is taken (the season's poule 1 and club team 1 with two more each, the last
    // beyond the counts), and the names the reader cut are told once, each with its place.
    competitiedoc::ExternDocument d = goed;
    for (int n : {2, 3}) {
        d.poules.Voeg(rij(competitiedoc::PouleSectie(), {{"Poule", n}, {"AantalBordenPerTeam", 8}}), 12);
        d.clubteams.Voeg(rij(competitiedoc::ClubteamSectie(), {{"Team", n}, {"Poule", n}}), 12);
    }
    d.ingekort = {{7, QStringLiteral("TeamNaam"), QString(25, u't')}, {9, QStringLiteral("TeamNaam"), QString(25, u'u')}};
    doel.ui.messages.clear();
    CompetitieDocumentOmgeving o = doel.om();
    ASSERT_TRUE(PasExternToe(o, d).geslaagd);
    ASSERT_EQ(doel.ui.messages.size(), 1u);
    EXPECT_EQ(doel.ui.messages[0].first, MessageKind::Information);
    EXPECT_TRUE(doel.ui.messages[0].second.contains(QString(25, u't')) && doel.ui.messages[0].second.contains(QString(25, u'u')));
    EXPECT_EQ(doel.p.Jaargegevens.AantalPoules, 2);
    EXPECT_TRUE(doel.p.db.exists(QStringLiteral("Poulegeg"), {{QStringLiteral("Jaar"), Jaar}, {QStringLiteral("Poule"), 3}}));
    EXPECT_TRUE(doel.p.db.exists(QStringLiteral("ClubTeam"), {{QStringLiteral("Jaar"), Jaar}, {QStringLiteral("Team"), 3}}));
}

// A board result takes the kind of game the external document carries (won or lost by default, or played). A file of
// an earlier version does not carry it: the stored kind stays while the document names the same player with the same
// score on its board; another player or score there is another game, which gets what a new installation gets (a game
// played, 0, as the board results entry stores one). A document that says what the season holds owes the federation's
// recalculations nothing.
TEST_P(Vorm, BordNeemtDeSoortPartijDieHetDocumentDraagt)
{
    struct Geval {
        const char* wat;
        int lid, score;
        QVariant bestand; // the kind the file carries (none: an earlier version's file)
        QVariant soort;   // the kind stored after the import, where the season held the game as won by default
    };
    const Geval gevallen[] = {
        {"the same game, won by default", 1, 2, 1, 1},
        {"the same player and score, played", 1, 2, 0, 0},
        {"another player, lost by default", 2, 0, 2, 2},
        {"an earlier version's file, the same game", 1, 2, QVariant(), 1},
        {"an earlier version's file, another score", 1, 1, QVariant(), 0},
        {"an earlier version's file, another player", 2, 2, QVariant(), 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        Installatie i(true);
        // The season's document as its file carries it.
        const competitiedoc::ExternDocument eigen = LeesExternDocument(i.om());
        const auto gelezen = competitiedoc::LeesExtern(
            uitwisseling::UitBestand(GetParam() ? competitiedoc::SchrijfExternTagBestand(eigen)
                                                : uitwisseling::NaarBestand(std::get<QStringList>(competitiedoc::SchrijfExternVast(eigen)))));
        ASSERT_TRUE(std::holds_alternative<competitiedoc::ExternDocument>(gelezen));
        competitiedoc::ExternDocument d = std::get<competitiedoc::ExternDocument>(gelezen);
        i.p.db.exec(QStringLiteral("Update BrdUitsl Set WedstrijdType = 1 Where Jaar = %1").arg(Jaar));
        for (const auto markering : {recordtabellen::BondsMarkering::Spelers, recordtabellen::BondsMarkering::Teams})
            recordtabellen::ZetBondsMarkering(i.p.db, Jaar, markering, false);
        competitiedoc::Rij& bord = d.borden.rijen.at(0);
        bord[competitiedoc::BordSectie().Plek("LidNummer")] = g.lid;
        bord[competitiedoc::BordSectie().Plek("Score")] = g.score;
        bord[competitiedoc::BordSectie().Plek("WedstrijdType")] = g.bestand;
        CompetitieDocumentOmgeving o = i.om();
        ASSERT_TRUE(PasExternToe(o, d).geslaagd) << (i.ui.messages.empty() ? std::string() : i.ui.messages.back().second.toStdString());
        const std::optional<db::Row> r = i.p.db.findRow(QStringLiteral("BrdUitsl"), {{"Jaar", Jaar}, {"Team", 1}, {"Ronde", 1}, {"Bord", 1}});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->getInt(u"LidNummer"), g.lid);
        EXPECT_EQ(r->isNull(u"WedstrijdType") ? QVariant() : QVariant(r->getInt(u"WedstrijdType")), g.soort);
        bool bondsVerschuldigd = false;
        for (const recordtabellen::OpenstaandeHerberekening& h : recordtabellen::OpenstaandeHerberekeningen(i.p.db))
            bondsVerschuldigd = bondsVerschuldigd || (h.jaar == Jaar && (h.bondsspelers || h.bondsteams));
        EXPECT_EQ(bondsVerschuldigd, !(g.lid == 1 && g.score == 2 && g.soort == QVariant(1)));
    }
}

// An older version left a bye scored as a win (and an apology scored as a draw), which no standings calculation
// reads and no import takes. Mended once, as the start brings old data up to date, the standings stay as they were,
// and the season's own internal document, in either form, reads back into it without writing a row.
TEST_P(Vorm, EenOudeByeMetScoreIsHersteldEnLeestZonderSchrijvenTerug)
{
    Installatie i(true);
    i.p.AlgemeneGegevens.ExportXML = GetParam();
    upgrade::HerstelOudeGegevens(i.p.db); // what the fixture itself leaves of old data
    ClubBouwer(i.p.db, Jaar)
        .uitslag({.lidnr = 5, .ronde = 1, .soort = WedstrijdType::Oneven, .tegenstander = 0, .score = 2})
        .uitslag({.lidnr = 6, .ronde = 1, .soort = WedstrijdType::Afgezegd, .tegenstander = 0, .score = 1});
    const QString stand = naimport::StandVers(i.p, Jaar);
    const QString scores = QStringLiteral("SELECT group_concat(Score) FROM (SELECT Score FROM RndUitsl WHERE Groep = 1 AND Ronde = 1 "
                                          "AND Lidnummer IN (5, 6) ORDER BY Lidnummer)");
    EXPECT_EQ(i.p.db.scalar(scores).toString(), QStringLiteral("2,1"));
    EXPECT_EQ(upgrade::HerstelOudeGegevens(i.p.db), 2);
    EXPECT_EQ(i.p.db.scalar(scores).toString(), QStringLiteral("0,0"));
    i.Laad();
    EXPECT_EQ(naimport::StandVers(i.p, Jaar).toStdString(), stand.toStdString());
    i.Laad();
    for (int g = 1; g <= i.p.Jaargegevens.AantalGroepen; ++g)
        i.p.Competitiegegevens.Gegevens[g].Sorteren = false;

    const QString pad = i.bestand(QStringLiteral("Intern24.exp"));
    ASSERT_TRUE(ExporteerIntern(i.om(), pad));
    CompetitieDocumentOmgeving o = i.om();
    i.ui.answers.push_back(Answer::No); // the list layouts stay as they are
    const Geschreven geschreven = Schrijft(i.p.db, [&] { EXPECT_TRUE(ImporteerIntern(o, pad).geslaagd); });
    // The fixed-column form implies that its players play in the internal competition, which the fixture's member
    // rows do not say: only those are written.
    const Geschreven alleenLeden{{QStringLiteral("leden")}, geschreven.rijen};
    EXPECT_EQ(geschreven, GetParam() ? Geschreven{} : alleenLeden);
    EXPECT_EQ(i.p.db.scalar(scores).toString(), QStringLiteral("0,0"));
}

// ---- Documents that contradict themselves or this season -------------------------------------------

// Everything this program writes reads through the checks, in both editions: exported, imported into an
// installation with the same members, exported again, the same file.
TEST_P(Vorm, ElkeSoortRijLeestTerug)
{
    for (const TProgramma editie : {TProgramma::Schaken, TProgramma::Dammen}) {
        SCOPED_TRACE(editie == TProgramma::Dammen ? "draughts" : "chess");
        Installatie bron(false, false), doel(false, false);
        for (Installatie* i : {&bron, &doel}) {
            i->p.SoortApplicatie = editie;
            i->p.AlgemeneGegevens.ExportXML = GetParam();
            ClubBouwer b(i->p.db, Jaar);
            b.competities(2);
            RijkeLeden(b);
        }
        ClubBouwer b(bron.p.db, Jaar);
        RijkSeizoen(b, editie == TProgramma::Dammen);
        bron.Laad();
        doel.Laad();
        using Exporteer = bool (*)(const CompetitieDocumentOmgeving&, const QString&, const QStringList&);
        using Importeer = ImportUitkomst (*)(CompetitieDocumentOmgeving&, const QString&);
        using Document = std::tuple<const char*, Exporteer, Importeer>;
        for (const auto& [naam, exporteer, importeer] :
             {Document{"Intern24.exp", ExporteerIntern, ImporteerIntern}, Document{"Extern24.exp", ExporteerExtern, ImporteerExtern}}) {
            SCOPED_TRACE(naam);
            const QString eerste = bron.bestand(QLatin1String(naam));
            ASSERT_TRUE(exporteer(bron.om(), eerste, {}));
            CompetitieDocumentOmgeving o = doel.om();
            if (importeer == ImporteerIntern)
                doel.ui.answers.push_back(Answer::No); // the standings lists' layouts
            ASSERT_TRUE(importeer(o, eerste).geslaagd)
                << (doel.ui.messages.empty() ? std::string() : doel.ui.messages.back().second.toStdString());
            const uitwisseling::Soort soort = importeer == ImporteerIntern ? uitwisseling::Soort::Intern : uitwisseling::Soort::Extern;
            EXPECT_TRUE(ControleerDocument(doel.om(), eerste, soort, Jaar));
            doel.Laad();
            for (int g = 1; g <= doel.p.Jaargegevens.AantalGroepen; ++g)
                doel.p.Competitiegegevens.Gegevens[g].Sorteren = false;
            const QString tweede = doel.bestand(QStringLiteral("tweede.exp"));
            ASSERT_TRUE(exporteer(doel.om(), tweede, {}));
            EXPECT_EQ(Lees(eerste).toStdString(), Lees(tweede).toStdString());
        }
    }
}

// Through the drivers, in both forms: a file that names what neither it nor this season holds, on the menu's
// import (a member, a member of another season, an own reason the competitions here lack) or checked before
// the command line makes its season, is refused with its message, value, line and field, and nothing changes;
// a member the file's member document brings reads.
TEST_P(Vorm, TegenspraakVerandertNiets)
{
    const bool tag = GetParam();
    struct Geval {
        const char* naam;
        bool intern;
        QByteArray van, naar; // tag form; the fixed-column form: the same values at their positions
        QByteArray vastVan, vastNaar;
        QString melding; // empty: the file reads
    };
    const Geval gevallen[] = {
        {"a win against member 4242", true, "<LidnummerTegenstander>2</LidnummerTegenstander>",
         "<LidnummerTegenstander>4242</LidnummerTegenstander>",
         "1    1    1    0    2    2    ", "1    1    1    0    4242 2    ", QStringLiteral("Lid 4242 in het bestand is geen lid")},
        {"a member of another season", true, "<LidnummerTegenstander>2</LidnummerTegenstander>",
         "<LidnummerTegenstander>77</LidnummerTegenstander>",
         "1    1    1    0    2    2    ", "1    1    1    0    77   2    ",
         QStringLiteral("Lidnummer 77 uit het bestand hoort hier bij een rij van seizoen %1.").arg(Jaar - 1)},
        {"a board of member 4242", false, "<Lidnummer>1</Lidnummer>\r\n      <Score>", "<Lidnummer>4242</Lidnummer>\r\n      <Score>",
         "1    1    1    1    2    W", "1    1    1    4242 2    W", QStringLiteral("Lid 4242 in het bestand is geen lid")},
    };
    Installatie bron(true);
    bron.p.AlgemeneGegevens.ExportXML = tag;
    ClubBouwer(bron.p.db, Jaar - 1).seizoen().speler(77, QStringLiteral("Ander"), QStringLiteral("Seizoen"));
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Installatie doel(true);
        doel.p.AlgemeneGegevens.ExportXML = tag;
        ClubBouwer(doel.p.db, Jaar - 1).seizoen().speler(77, QStringLiteral("Ander"), QStringLiteral("Seizoen"));
        const QString pad = bron.bestand(g.intern ? QStringLiteral("Intern24.exp") : QStringLiteral("Extern24.exp"));
        ASSERT_TRUE(g.intern ? ExporteerIntern(bron.om(), pad) : ExporteerExtern(bron.om(), pad));
        QByteArray b = Lees(pad);
        const QByteArray van = tag ? g.van : g.vastVan, naar = tag ? g.naar : g.vastNaar;
        // The document's own part, after the member document at its head.
        const QByteArray deel = tag ? (g.intern ? "<Tesmar Intern>" : "<Tesmar Extern>") : (g.intern ? " int  " : " ext  ");
        const qsizetype plek = b.indexOf(van, b.indexOf(deel));
        ASSERT_GT(plek, 0) << b.toStdString();
        b.replace(plek, van.size(), naar);
        const int regel = int(b.left(plek).count('\n')) + 1;
        Schrijf(pad, b);
        const QByteArray voor = doel.DatabaseBytes();
        CompetitieDocumentOmgeving o = doel.om();
        const auto soort = g.intern ? uitwisseling::Soort::Intern : uitwisseling::Soort::Extern;
        EXPECT_FALSE(ControleerDocument(o, pad, soort, Jaar));
        EXPECT_FALSE((g.intern ? ImporteerIntern(o, pad) : ImporteerExtern(o, pad)).geslaagd);
        EXPECT_EQ(doel.DatabaseBytes(), voor);
        ASSERT_EQ(doel.ui.messages.size(), 2u);
        for (const auto& [soortMelding, tekst] : doel.ui.messages) {
            EXPECT_EQ(soortMelding, MessageKind::Error);
            EXPECT_TRUE(tekst.startsWith(g.melding)) << tekst.toStdString();
            EXPECT_TRUE(tekst.contains(QStringLiteral("(regel %1, veld ").arg(regel))) << tekst.toStdString() << " " << regel;
        }
    }
}

// The file's provisional member -3 waits while this season has provisional members of its own (the member
// document at the file's head passes him over: nothing of him is stored). His competition rows would be
// stored for nobody, or for the season's own provisional member -3, another person: the whole file is
// refused at his first row, with its line and field, on the menu's import and checked before the command line
// makes its season, and nothing changes. Into a season without provisional members of its own the same file
// reads as it always did, -3 with his rows; so it does into a season whose provisional member -3 is the
// file's (an earlier file brought him: the same person number and names). Both documents in both forms, the
// internal one's fixed-column form with a member document at its head as well.
TEST_P(Vorm, VoorlopigLidDatWachtWeigertHetBestand)
{
    const bool tag = GetParam();
    Installatie bron(true);
    bron.p.AlgemeneGegevens.ExportXML = tag;
    {
        ClubBouwer b(bron.p.db, Jaar);
        b.persoon({-3, QStringLiteral("Pim"), QStringLiteral("Voorlopig")}).lid(NieuwLid{-3, -3, {}, 0, 0, true, true});
        b.deelnemer({.lidnr = -3, .groep = 1, .speelt = true, .volgnummer = 7}).partij(1, 2, 2, -3, 5, 1);
        b.bondsLid(-3, 1, 1).bordUitslag(bond::BordUitslag{Jaar, 1, 1, 2, -3, 1, QStringLiteral("Z"), false, false, 1700, 0});
    }
    const uitwisseling::LedenOmgeving lo = uitwisseling::LedenOmgevingUit(bron.p.db, bron.p.AlgemeneGegevens, bron.p.Jaargegevens, TaalNederlands, bron.p.Vandaag);
    struct Document {
        const char* naam;
        uitwisseling::Soort soort;
        ImportUitkomst (*importeer)(CompetitieDocumentOmgeving&, const QString&);
    };
    const Document documenten[] = {{"Intern24.exp", uitwisseling::Soort::Intern, ImporteerIntern},
                                   {"Extern24.exp", uitwisseling::Soort::Extern, ImporteerExtern}};
    // The season here: a provisional member -3 of its own (another person), one of another number, none, and
    // the file's -3 as an earlier file brought him.
    struct Hier {
        std::optional<int> lid;
        NieuwePersoon persoon;
        bool leest;
    };
    const Hier gevallen[] = {
        {-3, {-5, QStringLiteral("Kees"), QStringLiteral("Eigen")}, false},
        {-1, {-5, QStringLiteral("Kees"), QStringLiteral("Eigen")}, false},
        {std::nullopt, {}, true},
        {-3, {-3, QStringLiteral("Pim"), QStringLiteral("Voorlopig")}, true},
    };
    for (const Document& doc : documenten) {
        const bool intern = doc.soort == uitwisseling::Soort::Intern;
        const QString pad = bron.bestand(QLatin1String(doc.naam));
        ASSERT_TRUE(intern ? ExporteerIntern(bron.om(), pad) : ExporteerExtern(bron.om(), pad));
        // This program writes the internal document's fixed-column form without members; the member file put
        // before it reads as the member document at its head.
        if (intern && !tag)
            Schrijf(pad, uitwisseling::ExporteerLeden(lo, Jaar, false) + Lees(pad));
        const QList<QByteArray> regels = Lees(pad).split('\n');
        for (const Hier& hier : gevallen) {
            const std::optional<int> eigen = hier.lid;
            SCOPED_TRACE(std::string(doc.naam) + " own provisional member " + (eigen ? std::to_string(*eigen) : "none") + " "
                         + hier.persoon.naam.toStdString());
            Installatie doel(true);
            doel.p.AlgemeneGegevens.ExportXML = tag;
            if (eigen) {
                ClubBouwer b(doel.p.db, Jaar);
                b.persoon(hier.persoon).lid(NieuwLid{*eigen, hier.persoon.nummer, {}, 0, 0, true, true});
                b.deelnemer({.lidnr = *eigen, .groep = 1, .speelt = true, .volgnummer = 9});
            }
            CompetitieDocumentOmgeving o = doel.om();
            if (hier.leest) {
                if (intern)
                    doel.ui.answers.push_back(Answer::No); // the standings lists' layouts
                const ImportUitkomst u = doc.importeer(o, pad);
                ASSERT_TRUE(u.geslaagd) << (doel.ui.messages.empty() ? std::string() : doel.ui.messages.back().second.toStdString());
                ASSERT_TRUE(u.leden.has_value());
                EXPECT_TRUE(u.leden->overgeslagen.spelers.empty());
                EXPECT_EQ(u.leden->voorlopigInBestand, eigen ? std::vector<int>{-3} : std::vector<int>{});
                EXPECT_EQ(ZoekLidRij(doel.p.db, -3)->getInt(u"Spelernummer"), -3);
                if (intern) {
                    EXPECT_TRUE(IsDeelnemer(doel.p.db, -3, 1));
                    EXPECT_TRUE(LidHeeftUitslagenIn(doel.p.db, -3, 1));
                } else {
                    EXPECT_TRUE(HeeftLedenExt(doel.p.db, -3));
                    EXPECT_TRUE(bond::HeeftBordUitslagen(doel.p.db, -3));
                }
                continue;
            }
            const QByteArray voor = doel.DatabaseBytes();
            EXPECT_FALSE(ControleerDocument(o, pad, doc.soort, Jaar));
            EXPECT_FALSE(doc.importeer(o, pad).geslaagd);
            EXPECT_EQ(doel.DatabaseBytes(), voor);
            EXPECT_FALSE(LidHeeftUitslagen(doel.p.db, -3));
            ASSERT_EQ(doel.ui.messages.size(), 2u);
            for (const auto& [soortMelding, tekst] : doel.ui.messages) {
                EXPECT_EQ(soortMelding, MessageKind::Error);
                EXPECT_TRUE(tekst.startsWith(QStringLiteral("Lid -3 in het bestand is een voorlopig lid uit het bestand"))) << tekst.toStdString();
                // The line it names holds the member.
                const QRegularExpressionMatch plek = QRegularExpression(QStringLiteral("\\(regel (\\d+), veld ")).match(tekst);
                ASSERT_TRUE(plek.hasMatch()) << tekst.toStdString();
                const int regel = plek.captured(1).toInt();
                ASSERT_GT(regel, 0);
                ASSERT_LE(regel, regels.size());
                EXPECT_TRUE(regels[regel - 1].contains("-3")) << regels[regel - 1].toStdString();
            }
        }
    }
}

} // namespace

// ---- Documents whose rows the stored data may never hold ---------------------------------------------

namespace {

namespace cd = competitiedoc;

// A column of a record of section `s`.
QVariant& Veld(cd::Rij& r, const cd::Sectie& s, const char* kolom)
{
    return r[size_t(s.Index(QLatin1String(kolom)))];
}

// The first record of section `s` whose columns hold the values given; -1 when none does.
int RecordMet(const cd::Sectierijen& rijen, const cd::Sectie& s, std::initializer_list<std::pair<const char*, int>> waarden)
{
    for (size_t i = 0; i < rijen.rijen.size(); ++i)
        if (std::all_of(waarden.begin(), waarden.end(), [&](const auto& w) {
                return rijen.rijen[i][size_t(s.Index(QLatin1String(w.first)))].toInt() == w.second;
            }))
            return int(i);
    return -1;
}

// The result record of member `lid` in round `ronde` of competition `groep`.
cd::Rij& UitslagVan(cd::InternDocument& d, int lid, int groep, int ronde)
{
    const int i = RecordMet(d.uitslagen, cd::UitslagSectie(), {{"Lidnummer", lid}, {"Groep", groep}, {"Ronde", ronde}});
    EXPECT_GE(i, 0) << lid << " " << groep << " " << ronde;
    return d.uitslagen.rijen[size_t(std::max(i, 0))];
}

// A result record like member 1's game of round 1, of member `lid` in round `ronde` of competition 1: kind
// `soort` against `tegen` with score `score`.
void VoegUitslag(cd::InternDocument& d, int lid, int ronde, WedstrijdType soort, int tegen, int score)
{
    cd::Rij r = UitslagVan(d, 1, 1, 1);
    const cd::Sectie& s = cd::UitslagSectie();
    Veld(r, s, "Lidnummer") = lid;
    Veld(r, s, "Ronde") = ronde;
    Veld(r, s, "WedstrijdType") = int(soort);
    Veld(r, s, "LidnummerTegenstander") = tegen;
    Veld(r, s, "Score") = score;
    Veld(r, s, "Nr") = 9;
    d.uitslagen.Voeg(r);
}

// A pairing line of competition 1 like its first one.
void VoegIndeling(cd::InternDocument& d, int ronde, int nr, int wit, int zwart)
{
    cd::Rij r = d.indelingen.rijen.front();
    const cd::Sectie& s = cd::IndelingSectie();
    Veld(r, s, "Groep") = 1;
    Veld(r, s, "Ronde") = ronde;
    Veld(r, s, "Nr") = nr;
    Veld(r, s, "LidNummerWitSpeler") = wit;
    Veld(r, s, "LidNummerZwartSpeler") = zwart;
    Veld(r, s, "WedstrijdType") = int(WedstrijdType::Partij);
    d.indelingen.Voeg(r);
}

// The file of document `d` in the tag or the fixed-column form.
QByteArray BestandVan(const cd::InternDocument& d, bool tag)
{
    if (tag)
        return uitwisseling::NaarBestand(cd::SchrijfInternTag(d));
    const auto vast = cd::SchrijfInternVast(d);
    EXPECT_TRUE(std::holds_alternative<QStringList>(vast));
    return std::holds_alternative<QStringList>(vast) ? uitwisseling::NaarBestand(std::get<QStringList>(vast)) : QByteArray();
}

// The season's own document, without the list layouts (whose import is a question of its own).
cd::InternDocument EigenDocument(Installatie& i)
{
    cd::InternDocument d = LeesInternDocument(i.om());
    d.items.rijen.clear();
    d.items.regels.clear();
    return d;
}

// Every row of every table, each table's sorted: what a refused import must leave as it was (the file itself
// may differ: a transaction rolled back still counts as a change of the file).
QStringList AlleRijen(db::Database& db)
{
    QStringList uit;
    for (const QString& t : db.tables()) {
        QStringList rijen;
        for (const db::Row& r : db.query(QStringLiteral("SELECT * FROM ") + t).all()) {
            QStringList w;
            for (int k = 0; k < r.count(); ++k)
                w << r.value(k).toString();
            rijen << w.join(u'|');
        }
        rijen.sort();
        uit << t << rijen;
    }
    return uit;
}

// A record that a refusal may name by its line: of a section, by the values of its key columns in their order (a
// result: member, competition, round, kind; a pairing line: competition, round, number; an announced absence:
// member, competition, round); and the field the refusal names beside the line, where it names one.
struct Herkomst {
    const cd::Sectie& (*sectie)();
    int a, b, c, d;
    const char* veld = nullptr;
};

// An announced absence of member `lid` in round `ronde` of competition 1, for reason `reden`.
void VoegAfwezigheid(cd::InternDocument& d, int lid, int ronde, int reden)
{
    const cd::Sectie& s = cd::AfwezigSectie();
    cd::Rij r(s.kolommen.size());
    Veld(r, s, "Lidnummer") = lid;
    Veld(r, s, "Groep") = 1;
    Veld(r, s, "Ronde") = ronde;
    Veld(r, s, "Reden") = reden;
    d.afwezig.aanwezig = true;
    d.afwezig.Voeg(r);
}

// Well-formed internal documents that contradict themselves, as a hand-edited or half-merged file does, in
// both forms: each is refused whole, the database stays byte for byte as it was, and the one message says what
// is impossible in the club's words (the members by name, the round, the competition) with the line of the
// record that brought it; a key given twice the document's check refuses before anything changes. The
// season's own document reads.
TEST_P(Vorm, DocumentDatZichzelfTegensprektVerandertNiets)
{
    const bool tag = GetParam();
    using W = WedstrijdType;
    const QString dinsdag = QStringLiteral(" van competitie Dinsdag & <avond>");
    struct Geval {
        const char* naam;
        std::function<void(cd::InternDocument&)> maak;
        QString melding;             // empty: the document reads
        std::vector<Herkomst> records; // the records whose line the message may give (none: a document's check)
    };
    const auto zet = [](int lid, int ronde, const char* kolom, QVariant v) {
        return [=](cd::InternDocument& d) { Veld(UitslagVan(d, lid, 1, ronde), cd::UitslagSectie(), kolom) = v; };
    };
    const auto beide = [](auto... stappen) { return [=](cd::InternDocument& d) { (stappen(d), ...); }; };
    const Herkomst partij1{cd::UitslagSectie, 1, 1, 1, int(W::Partij)};
    const Geval gevallen[] = {
        {"the season's own document", [](cd::InternDocument&) {}, {}, {}},
        {"both players white", zet(2, 1, "Kleur", QStringLiteral("W")),
         QStringLiteral("Anna Speler1 en Bram Speler2 spelen hun partij in ronde 1") + dinsdag
             + QStringLiteral(" niet de een met wit en de ander met zwart."),
         {partij1}},
        {"one side of a game without the other",
         [](cd::InternDocument& d) {
             const int i = RecordMet(d.uitslagen, cd::UitslagSectie(), {{"Lidnummer", 2}, {"Groep", 1}, {"Ronde", 1}});
             d.uitslagen.rijen.erase(d.uitslagen.rijen.begin() + i);
             d.uitslagen.regels.erase(d.uitslagen.regels.begin() + i);
         },
         QStringLiteral("De partij van Anna Speler1 tegen Bram Speler2 in ronde 1") + dinsdag + QStringLiteral(" staat niet bij Bram Speler2."),
         {partij1}},
        {"a game and a bye for one player in one round", [](cd::InternDocument& d) { VoegUitslag(d, 1, 1, W::Oneven, 0, 0); },
         QStringLiteral("Anna Speler1 heeft in ronde 1") + dinsdag + QStringLiteral(" meer dan een partij of afwezigheid."),
         {partij1, {cd::UitslagSectie, 1, 1, 1, int(W::Oneven)}}},
        {"a game won by default with score 0",
         beide(zet(1, 1, "WedstrijdType", int(W::ReglementairGewonnen)), zet(1, 1, "Score", 0),
               zet(2, 1, "WedstrijdType", int(W::ReglementairVerloren))),
         QStringLiteral("De uitslag van Anna Speler1 in ronde 1") + dinsdag
             + QStringLiteral(" kan niet worden ingevoerd (wedstrijdtype 5, score 0)."),
         {{cd::UitslagSectie, 1, 1, 1, int(W::ReglementairGewonnen)}}},
        {"both won", zet(2, 1, "Score", 2),
         QStringLiteral("De uitslagen van Anna Speler1 en Bram Speler2 van hun partij in ronde 1") + dinsdag
             + QStringLiteral(" passen niet bij elkaar."),
         {partij1}},
        {"both won by default",
         beide(zet(1, 1, "WedstrijdType", int(W::ReglementairGewonnen)), zet(2, 1, "WedstrijdType", int(W::ReglementairGewonnen)),
               zet(2, 1, "Score", 2)),
         QStringLiteral("De uitslagen van Anna Speler1 en Bram Speler2 van hun partij in ronde 1") + dinsdag
             + QStringLiteral(" passen niet bij elkaar."),
         {{cd::UitslagSectie, 1, 1, 1, int(W::ReglementairGewonnen)}}},
        {"an absence with a win", [](cd::InternDocument& d) { VoegUitslag(d, 5, 1, W::Oneven, 0, 2); },
         QStringLiteral("De uitslag van Eva Speler5 in ronde 1") + dinsdag + QStringLiteral(" kan niet worden ingevoerd (wedstrijdtype 3, score 2)."),
         {{cd::UitslagSectie, 5, 1, 1, int(W::Oneven)}}},
        {"an own reason the competition lacks", [](cd::InternDocument& d) { VoegUitslag(d, 5, 1, W(EigenRedenCode(7)), 0, 0); },
         QStringLiteral("De uitslag van Eva Speler5 in ronde 1") + dinsdag + QStringLiteral(" kan niet worden ingevoerd (wedstrijdtype 17, score 0)."),
         {{cd::UitslagSectie, 5, 1, 1, EigenRedenCode(7)}}},
        {"a result of a member who does not take part", [](cd::InternDocument& d) { VoegUitslag(d, 7, 1, W::Afgezegd, 0, 0); },
         QStringLiteral("Gijs Speler7 heeft uitslagen in competitie Dinsdag & <avond>, maar neemt er niet aan deel."),
         {{cd::UitslagSectie, 7, 1, 1, int(W::Afgezegd)}}},
        {"a pairing that contradicts the round's results", [](cd::InternDocument& d) { VoegIndeling(d, 1, 1, 1, 3); },
         QStringLiteral(" in ronde 1") + dinsdag + QStringLiteral(" spreekt zijn uitslag van die ronde tegen."), {{cd::IndelingSectie, 1, 1, 1, 0}}},
        {"a game against nobody where the results hold a game against another", [](cd::InternDocument& d) { VoegIndeling(d, 1, 1, 1, 0); },
         QStringLiteral("Anna Speler1 in ronde 1") + dinsdag + QStringLiteral(" spreekt zijn uitslag van die ronde tegen."), {{cd::IndelingSectie, 1, 1, 1, 0}}},
        {"a player paired twice in a round", [](cd::InternDocument& d) { VoegIndeling(d, 3, 3, 1, 6); },
         QStringLiteral("Anna Speler1 is in ronde 3") + dinsdag + QStringLiteral(" twee keer ingedeeld."),
         {{cd::IndelingSectie, 1, 3, 1, 0}, {cd::IndelingSectie, 1, 3, 3, 0}}},
        {"a bye against a player who plays another", [](cd::InternDocument& d) { VoegUitslag(d, 5, 1, W::Oneven, 1, 0); },
         QStringLiteral("Eva Speler5 is in ronde 1") + dinsdag + QStringLiteral(" oneven tegen Anna Speler1, die die ronde tegen Bram Speler2 speelt."),
         {{cd::UitslagSectie, 5, 1, 1, int(W::Oneven), "LidnummerTegenstander"}}},
        {"a bye against a player who plays nobody", [](cd::InternDocument& d) { VoegUitslag(d, 5, 1, W::Oneven, 7, 0); }, {}, {}},
        {"an absence of a kind the program does not know", [](cd::InternDocument& d) { VoegAfwezigheid(d, 5, 3, 9); },
         QStringLiteral("Eva Speler5 is in ronde 3") + dinsdag + QStringLiteral(" afwezig om een reden die het programma niet kent (code 9)."),
         {{cd::AfwezigSectie, 5, 1, 3, 0, "Reden"}}},
        {"an absence for an own reason the competition lacks", [](cd::InternDocument& d) { VoegAfwezigheid(d, 5, 3, EigenRedenCode(7)); },
         QStringLiteral("Eva Speler5 is in ronde 3") + dinsdag + QStringLiteral(" afwezig om eigen afwezigheidsreden 7, die de competitie niet heeft."),
         {{cd::AfwezigSectie, 5, 1, 3, 0, "Reden"}}},
        {"an absence of apologies", [](cd::InternDocument& d) { VoegAfwezigheid(d, 5, 3, int(W::Afgezegd)); }, {}, {}},
        {"a pairing line number twice", [](cd::InternDocument& d) { VoegIndeling(d, 3, 1, 3, 6); },
         QStringLiteral("Het bestand geeft een competitie, speler, ronde, uitslag, indeling of reden twee keer (waarde 1)."), {}},
        {"a result given twice", [](cd::InternDocument& d) { d.uitslagen.Voeg(UitslagVan(d, 3, 1, 1)); },
         QStringLiteral("Het bestand geeft een competitie, speler, ronde, uitslag, indeling of reden twee keer (waarde 3)."), {}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Installatie i(true);
        cd::InternDocument d = EigenDocument(i);
        g.maak(d);
        const QByteArray bestand = BestandVan(d, tag);
        const QString pad = i.bestand(QStringLiteral("Intern24.exp"));
        Schrijf(pad, bestand);
        const QStringList voor = AlleRijen(i.p.db);
        CompetitieDocumentOmgeving o = i.om();
        const ImportUitkomst u = ImporteerIntern(o, pad);
        if (g.melding.isEmpty()) {
            EXPECT_TRUE(u.geslaagd) << (i.ui.messages.empty() ? std::string() : i.ui.messages.back().second.toStdString());
            continue;
        }
        EXPECT_FALSE(u.geslaagd);
        EXPECT_EQ(AlleRijen(i.p.db), voor);
        ASSERT_EQ(i.ui.messages.size(), 1u);
        EXPECT_EQ(i.ui.messages[0].first, MessageKind::Error);
        const QString melding = i.ui.messages[0].second;
        EXPECT_TRUE(melding.contains(g.melding)) << melding.toStdString();
        EXPECT_TRUE(melding.contains(QStringLiteral("Er is niets veranderd."))) << melding.toStdString();
        if (g.records.empty())
            continue;
        // The line of a record that brought the breach, and the field where the breach lies in one of its fields.
        const auto gelezen = cd::LeesIntern(uitwisseling::UitBestand(bestand));
        ASSERT_TRUE(std::holds_alternative<cd::InternDocument>(gelezen));
        const cd::InternDocument& terug = std::get<cd::InternDocument>(gelezen);
        QStringList regels;
        for (const Herkomst& r : g.records) {
            const cd::Sectie& s = r.sectie();
            const cd::Sectierijen& rijen = &s == &cd::UitslagSectie() ? terug.uitslagen : &s == &cd::IndelingSectie() ? terug.indelingen : terug.afwezig;
            const int waarden[] = {r.a, r.b, r.c, r.d};
            int k = -1;
            for (size_t i = 0; i < rijen.rijen.size() && k < 0; ++i) {
                bool zelfde = true;
                for (size_t j = 0; j < s.kolommen.size() && s.kolommen[j].sleutel; ++j)
                    zelfde = zelfde && rijen.rijen[i][j].toInt() == waarden[j];
                if (zelfde)
                    k = int(i);
            }
            ASSERT_GE(k, 0);
            if (!r.veld) {
                regels << QStringLiteral("(regel %1)").arg(rijen.regels[size_t(k)]);
                continue;
            }
            const auto [regel, veld] = cd::VeldPlaats(tag, terug.versie, rijen, s, size_t(k), size_t(s.Index(QLatin1String(r.veld))));
            if (tag)
                EXPECT_EQ(veld, s.kolommen[size_t(s.Index(QLatin1String(r.veld)))].tag);
            regels << QStringLiteral("(regel %1, veld %2)").arg(regel).arg(veld);
        }
        EXPECT_TRUE(std::any_of(regels.begin(), regels.end(), [&](const QString& r) { return melding.contains(g.melding + QLatin1Char(' ') + r); }))
            << melding.toStdString() << " " << regels.join(u' ').toStdString();
    }
}

// Old data: a season that holds a game stored on one side only (a version before this one could leave it)
// reads its own document, which carries that row as it was; a document that brings a breach of its own
// beside it is refused, and the message names the new breach alone.
TEST_P(Vorm, OudeSchendingLeestEenNieuweNiet)
{
    const bool tag = GetParam();
    Installatie i(true);
    const auto rij = [&i](int lid) {
        return db::Values{{QStringLiteral("Lidnummer"), lid}, {QStringLiteral("Groep"), 1}, {QStringLiteral("Ronde"), 1},
                          {QStringLiteral("WedstrijdType"), int(WedstrijdType::Partij)}};
    };
    i.p.db.deleteRows(QStringLiteral("RndUitsl"), rij(2));
    const cd::InternDocument eigen = EigenDocument(i);
    const QString pad = i.bestand(QStringLiteral("Intern24.exp"));
    Schrijf(pad, BestandVan(eigen, tag));
    CompetitieDocumentOmgeving o = i.om();
    ASSERT_TRUE(ImporteerIntern(o, pad).geslaagd) << (i.ui.messages.empty() ? std::string() : i.ui.messages.back().second.toStdString());
    EXPECT_TRUE(i.p.db.exists(QStringLiteral("RndUitsl"), rij(1)));
    EXPECT_FALSE(i.p.db.exists(QStringLiteral("RndUitsl"), rij(2)));

    cd::InternDocument d = eigen;
    Veld(UitslagVan(d, 4, 1, 1), cd::UitslagSectie(), "Kleur") = QStringLiteral("W");
    Schrijf(pad, BestandVan(d, tag));
    i.ui.messages.clear();
    const QStringList voor = AlleRijen(i.p.db);
    CompetitieDocumentOmgeving o2 = i.om();
    EXPECT_FALSE(ImporteerIntern(o2, pad).geslaagd);
    EXPECT_EQ(AlleRijen(i.p.db), voor);
    ASSERT_EQ(i.ui.messages.size(), 1u);
    EXPECT_TRUE(i.ui.messages[0].second.contains(QStringLiteral("Cees Speler3 en Dirk Speler4 spelen hun partij in ronde 1")))
        << i.ui.messages[0].second.toStdString();
    EXPECT_FALSE(i.ui.messages[0].second.contains(QStringLiteral("Bram Speler2"))) << i.ui.messages[0].second.toStdString();
}

} // namespace
