// Every exchange document the program writes, read back by its import: the member, internal, external and
// financial documents of every kind of database the program or its conversions make (a club with every kind
// of row, that club in a database of every older version brought up to date, the old installations' Paradox
// tables converted at the start, the season and the club's year of the scenarios), in both forms, into the
// same database, into a new installation of that season and into one that is a season on, where the command
// line makes the season for them: in each the derived rows come out as a recalculation makes them in the source.
#include "boekjaar.h"
#include "clubjaar.h"
#include "oudedatabase.h"
#include "oudeparadox.h"
#include "rijkeboeken.h"
#include "rijkseizoen.h"
#include "seizoen.h"
#include "terugleesbaar.h"

#include "database/upgrade/upgrade.h"
#include "exchange/engine/conventies.h"

#include <QTemporaryDir>
#include <functional>
#include <map>
#include <set>
#include <vector>

using namespace club;
using namespace club::test;
using namespace club::test::terug;

namespace {

// ---- The databases ----------------------------------------------------------------------------------

constexpr int ClubJaar = 2024;

// A club with every kind of row the documents carry (RijkeLeden, RijkSeizoen, RijkeBoeken), in a new database
// with the shipped texts and list layouts.
void BouwRijkeClub(const QString& pad, TProgramma editie)
{
    db::Database db;
    ClubBouwer::NieuweInstallatie(pad, QStringLiteral(TM_DATA_DIR "/"));
    db.open(pad);
    ClubBouwer b(db, ClubJaar);
    b.samen([&](ClubBouwer& b) {
        b.seizoen(2);
        RijkeLeden(b);
        RijkSeizoen(b, editie == TProgramma::Dammen);
        RijkeBoeken(b);
    });
}

// The rich club of the chess edition, made once.
const QString& RijkeClub()
{
    static QTemporaryDir map(Sjabloon());
    static const QString pad = [] {
        const QString p = map.filePath(QStringLiteral("rijk.sqlite"));
        BouwRijkeClub(p, TProgramma::Schaken);
        return p;
    }();
    return pad;
}

// The kinds of database, each by its name: the databases of the kind, made in folder `map`.
using Bouwer = std::function<std::vector<Bron>(const QString& map)>;

std::vector<std::pair<std::string, Bouwer>> Bronnen()
{
    std::vector<std::pair<std::string, Bouwer>> b;
    for (const TProgramma editie : {TProgramma::Schaken, TProgramma::Dammen})
        b.emplace_back("RijkeClub" + EditieNaam(editie).toStdString(), [editie](const QString& map) {
            const QString pad = map + QStringLiteral("/club.sqlite");
            BouwRijkeClub(pad, editie);
            return std::vector{Bron{pad, ClubJaar, editie}};
        });
    // The rich club as a database of each older version held it, brought up to date: those whose documents
    // differ (the others read back as they do).
    b.emplace_back("OudeVersies", [](const QString& map) {
        std::vector<Bron> bronnen;
        std::set<QByteArray> gezien;
        for (int versie = upgrade::EersteStap - 1; versie < upgrade::LaatsteStap; ++versie) {
            SCOPED_TRACE(versie);
            const QString pad = map + QStringLiteral("/versie%1.sqlite").arg(versie);
            {
                db::Database db;
                db.open(pad);
                MaakOudeDatabase(db, versie);
                KopieerNaarOudeDatabase(db, RijkeClub());
                // A version before the competition teams' table held no team's member rows (the upgrade makes them
                // from the entries of a competition of several boards): the club's team competition is left out.
                if (versie < MaaktTabel(QStringLiteral("CompetitieTeams")))
                    for (const char* tabel : {"Leden", "LedenGrp", "RndUitsl"})
                        db.exec(QStringLiteral("DELETE FROM %1 WHERE LidNummer >= :T").arg(QLatin1String(tabel)), {{QStringLiteral("T"), EersteTeamNummer}});
                ScriptedUi ui;
                TekstTabel teksten{db};
                Omgeving o{db, ui, teksten};
                o.sel.HuidigJaar = ClubJaar;
                o.sel.HuidigeTaal = TaalNederlands;
                EXPECT_TRUE(upgrade::WerkDatabaseBij(o, {}).gelukt);
            }
            QByteArray documenten;
            for (const bool tag : {true, false})
                for (const auto& [soort, inhoud] : Exporteer(pad, ClubJaar, TProgramma::Schaken, tag))
                    documenten += inhoud;
            if (gezien.insert(documenten).second)
                bronnen.push_back({pad, ClubJaar, TProgramma::Schaken});
        }
        return bronnen;
    });
    // The old installations' Paradox tables, converted by the start: the season they held.
    // (The old program's member table holds the old set's players as members of its season, and its general
    // row of version 7,4 its language, as the old program wrote them.)
    b.emplace_back("ParadoxSet", [](const QString& map) {
        return std::vector{Bron{Start(map, ClubJaar, TProgramma::Schaken,
                                      [](const QString& docs) {
                                          return SchrijfOudeSet(docs)
                                              && paradoxtabel::Schrijf(docs + QStringLiteral("/Leden.db"),
                                                                       {{"Lidnummer", paradoxtabel::S, 2}, {"Spelernummer", paradoxtabel::S, 2},
                                                                        {"Jaar", paradoxtabel::S, 2}, {"SpeeltIntern", paradoxtabel::L, 1}},
                                                                       {{11, 11, 2003, true}, {12, 12, 2003, true}});
                                      }),
                                2003}};
    });
    b.emplace_back("ParadoxBoeken", [](const QString& map) {
        return std::vector{Bron{Start(map, ClubJaar, TProgramma::Schaken,
                                      [](const QString& docs) {
                                          return SchrijfOudeBoeken(docs)
                                              && paradoxtabel::Schrijf(docs + QStringLiteral("/Algemeen.db"),
                                                                       {{"DatabaseVersie", paradoxtabel::A, 4}, {"Taal", paradoxtabel::S, 2}},
                                                                       {{QStringLiteral("7,4"), TaalNederlands}});
                                      }),
                                2003}};
    });
    b.emplace_back("ParadoxClub", [](const QString& map) {
        return std::vector{Bron{Start(map, ClubJaar, TProgramma::Dammen, [](const QString& docs) { return SchrijfOudeClub(docs, ClubJaar - 1); }),
                                ClubJaar - 1, TProgramma::Dammen}};
    });
    // The season scenario: its start, two rounds of each competition, the books of the season and the next
    // season made from it (its members, relations and books carried).
    b.emplace_back("Seizoen", [](const QString& map) {
        Seizoen s(map);
        s.Begin();
        for (int r = 1; r <= 2; ++r)
            s.SpeelRonde(r);
        Boekjaar(s).Speel();
        EXPECT_EQ(ControleerNieuwSeizoen(SeizoenOmgevingVan(s.p), Jaar + 1), NieuwSeizoenKeuze::Goed);
        MaakNieuwSeizoen(SeizoenOmgevingVan(s.p), s.p.sel, s.d, Jaar + 1);
        return std::vector{Bron{s.p.DBFile, Jaar}};
    });
    // The club's year until its federation competition: the old installation's Paradox database converted at the
    // start, a round, the open tournament's players (one becomes a member) and the books from their opening
    // balance.
    b.emplace_back("Clubjaar", [](const QString& map) {
        Seizoen s(map);
        Clubjaar jaar(s);
        jaar.tidy = false;
        jaar.OudeClub();
        s.Begin();
        jaar.NaConversie();
        s.SpeelRonde(1);
        jaar.Toernooi();
        jaar.Beginbalans();
        Boekjaar(s).Speel();
        return std::vector{Bron{s.p.DBFile, Jaar}};
    });
    return b;
}

struct Terugleesbaar : ::testing::TestWithParam<std::pair<std::string, Bouwer>> {};

TEST_P(Terugleesbaar, ElkDocumentLeestTerug)
{
    QTemporaryDir map(Sjabloon());
    ASSERT_TRUE(QDir().mkpath(map.filePath(QStringLiteral("bron"))));
    const std::vector<Bron> bronnen = GetParam().second(map.filePath(QStringLiteral("bron")));
    ASSERT_FALSE(::testing::Test::HasFailure());
    for (const Bron& bron : bronnen)
        LeesTerug(bron, map.path());
}

INSTANTIATE_TEST_SUITE_P(Databases, Terugleesbaar, ::testing::ValuesIn(Bronnen()),
                         [](const ::testing::TestParamInfo<std::pair<std::string, Bouwer>>& i) { return i.param.first; });

} // namespace
