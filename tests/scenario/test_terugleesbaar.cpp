// Every exchange document the program writes, read back by its import: the member, internal, external and
// financial documents of every kind of database the program or its conversions make (a club with every kind
// of row, that club in a database of every older version brought up to date, the old installations' Paradox
// tables converted at the start, the season and the club's year of the scenarios), in both forms, into the
// same database (whose derived rows stay as a recalculation makes them), into a new installation of that
// season and into one that is a season on, where the command line makes the season for them.
#include "boekjaar.h"
#include "clubjaar.h"
#include "naimport.h"
#include "oudedatabase.h"
#include "oudeparadox.h"
#include "regelhulp.h"
#include "rijkeboeken.h"
#include "rijkseizoen.h"
#include "seizoen.h"

#include "database/upgrade/upgrade.h"
#include "exchange/competitie/competitiedocumenten.h"
#include "exchange/engine/conventies.h"
#include "exchange/financieel/financieeluitwisseling.h"
#include "exchange/members/ledenuitwisseling.h"
#include "program/shell/opdrachtregel.h"
#include "tekst/competitiedocumenten.h"
#include "tekst/exchange.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

using namespace club;
using namespace club::test;

namespace {

// The user who says yes to the questions the imports ask (to import, to make the season, to take the list
// layouts along): each is kept. Any other question fails the test.
class JaUi : public ScriptedUi {
public:
    std::vector<QString> verwacht; // the texts of the questions expected, up to their first argument

    Answer question(MessageKind kind, const QString& text, Buttons) override
    {
        questions.push_back(text);
        questionKinds.push_back(kind);
        if (std::none_of(verwacht.begin(), verwacht.end(), [&](const QString& v) { return text.startsWith(v); }))
            ADD_FAILURE() << "a question no import asks: " << text.toStdString();
        return Answer::Yes;
    }
    std::string Laatste() const
    {
        std::string s;
        for (const auto& [soort, tekst] : messages)
            if (soort == MessageKind::Error || soort == MessageKind::Warning)
                s += "\n  " + tekst.toStdString();
        return s;
    }
};

// The program over the database file `pad`, in season `jaar` with its records loaded. It takes every document
// a file brings (the member register, the competitions and the books are kept elsewhere), and writes its
// documents in the tag form (`tag`) or the fixed-column form.
struct Installatie {
    JaUi ui;
    StilleDiensten d;
    Programma p;

    Installatie(const QString& pad, int jaar, TProgramma editie, bool tag) : p(editie, ui)
    {
        p.db.open(pad, false);
        p.DBFile = pad;
        if (p.db.count(QStringLiteral("Algemeen")) > 0)
            EXPECT_TRUE(p.AlgemeneGegevens.Read(p.db));
        p.AlgemeneGegevens.ExportXML = tag;
        p.AlgemeneGegevens.Ledenregistratie = false;
        p.AlgemeneGegevens.Internecompetitie = false;
        p.AlgemeneGegevens.Externecompetitie = false;
        p.AlgemeneGegevens.Financieleregistratie = false;
        p.sel.HuidigJaar = jaar;
        p.sel.HuidigeTaal = TaalNederlands;
        for (const tekst::Bericht& b : {tekst::Hoofdvenster::VraagImportLeden, tekst::Hoofdvenster::VraagImportIntern,
                                        tekst::Hoofdvenster::VraagImportExtern, tekst::Hoofdvenster::VraagImportFinancieel,
                                        tekst::Hoofdvenster::VraagSeizoenAanmaken, tekst::ImportIntern::LijstenVraag})
            ui.verwacht.push_back(p.Bericht(b).section(QLatin1Char('%'), 0, 0));
        Laad();
    }

    void Laad()
    {
        EXPECT_TRUE(p.Jaargegevens.Read(p.db, p.sel, p.ClubTeamGegevens)) << p.sel.HuidigJaar;
        p.Competitiegegevens.Read(p.db, p.sel, std::min(p.Jaargegevens.AantalGroepen, TCompetitiegeg::MaxGroepen));
        p.Poulegegevens.Read(p.db, p.sel, p.Jaargegevens.AantalPoules);
        p.ClubTeamGegevens.Read(p.db, p.sel, p.Jaargegevens.AantalTeams);
    }

    CompetitieDocumentOmgeving Documenten()
    {
        return {Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens, p.Poulegegevens, p.ClubTeamGegevens};
    }
};

// The four documents of season `jaar` of the database at `pad`, as its export writes them, by kind.
std::map<uitwisseling::Soort, QByteArray> Exporteer(const QString& pad, int jaar, TProgramma editie, bool tag)
{
    using uitwisseling::Soort;
    std::map<Soort, QByteArray> uit;
    Installatie i(pad, jaar, editie, tag);
    uit[Soort::Leden] =
        uitwisseling::ExporteerLeden(uitwisseling::LedenOmgevingUit(i.p.db, i.p.AlgemeneGegevens, i.p.Jaargegevens, i.p.sel.HuidigeTaal), jaar, true);
    const std::optional<QByteArray> intern = MaakInternBestand(i.Documenten());
    const std::optional<QByteArray> extern_ = MaakExternBestand(i.Documenten());
    const std::optional<QByteArray> financieel = MaakFinancieelBestand({Omgeving::Van(i.p), i.p.AlgemeneGegevens, i.p.Jaargegevens});
    EXPECT_TRUE(intern && extern_ && financieel) << i.ui.Laatste();
    uit[Soort::Intern] = intern.value_or(QByteArray());
    uit[Soort::Extern] = extern_.value_or(QByteArray());
    uit[Soort::Financieel] = financieel.value_or(QByteArray());
    for (const auto& [soort, _] : i.ui.messages)
        EXPECT_NE(soort, MessageKind::Error) << i.ui.Laatste();
    return uit;
}

// The documents into the installation, in the order a new installation takes them (the members first), each
// as the command line reads a file of its name: every one is read.
void Importeer(Installatie& i, const std::map<uitwisseling::Soort, QByteArray>& documenten, int jaar, const QString& map)
{
    for (const auto& [soort, inhoud] : documenten) {
        SCOPED_TRACE(uitwisseling::BestandsNaam(soort, jaar).toStdString());
        const QString pad = map + QLatin1Char('/') + uitwisseling::BestandsNaam(soort, jaar);
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
        f.close();
        i.ui.messages.clear();
        EXPECT_TRUE(ImporteerVanOpdrachtregel(i.p, i.d, {pad})) << i.ui.Laatste();
    }
}

// The lines of `a` and `b` that the other lacks, a few of each; of two lines that begin alike (the same row)
// the fields that differ.
std::string Verschil(const QString& a, const QString& b)
{
    const QStringList x = a.split(QLatin1Char('\n')), y = b.split(QLatin1Char('\n'));
    const auto sleutel = [](const QString& r) { return r.section(QLatin1Char(' '), 0, 1); };
    std::string s;
    int n = 0;
    for (const QString& r : x) {
        if (y.contains(r) || n++ >= 6)
            continue;
        const auto ander = std::find_if(y.begin(), y.end(), [&](const QString& t) { return sleutel(t) == sleutel(r); });
        if (ander == y.end()) {
            s += "\n- " + r.toStdString();
            continue;
        }
        const QStringList v = r.split(QLatin1Char(' ')), w = ander->split(QLatin1Char(' '));
        s += "\n~ " + sleutel(r).toStdString() + ":";
        for (qsizetype i = 0; i < std::min(v.size(), w.size()); ++i)
            if (v[i] != w[i])
                s += " " + v[i].toStdString() + " -> " + w[i].toStdString();
    }
    for (const QString& r : y)
        if (!x.contains(r) && std::none_of(x.begin(), x.end(), [&](const QString& t) { return sleutel(t) == sleutel(r); }))
            s += "\n+ " + r.toStdString();
    return s;
}

QString Kopie(const QString& van, const QString& naar)
{
    QFile::remove(naar);
    EXPECT_TRUE(QFile::copy(van, naar)) << van.toStdString();
    return naar;
}

// A temporary folder in memory where the machine has it: the readings store many transactions.
QString Sjabloon()
{
    const QString ram = QStringLiteral("/dev/shm");
    return (QFileInfo(ram).isWritable() ? ram : QDir::tempPath()) + QStringLiteral("/tm-terug-XXXXXX");
}

// A database to export: its file, the season exported and the edition.
struct Bron {
    QString pad;
    int jaar = 0;
    TProgramma editie = TProgramma::Schaken;
};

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

// A new installation of the scenarios' kind started in `map` on a day of season `jaar` (with an old
// installation's Paradox tables in its database folder when `oud` writes them, which the start converts and
// brings up to date): its database file.
QString Start(const QString& map, int jaar, TProgramma editie, const std::function<bool(const QString&)>& oud = {})
{
    Seizoen s(map, editie);
    s.p.Vandaag = QDate(jaar, 9, 2);
    if (oud) {
        const QString docs = map + QStringLiteral("/docs/") + EditieNaam(editie);
        EXPECT_TRUE(QDir().mkpath(docs));
        EXPECT_TRUE(oud(docs));
    }
    EXPECT_TRUE(Opstarten(s.p, s.d, QLocale(QLocale::Dutch, QLocale::Netherlands)))
        << (s.ui.messages.empty() ? std::string() : s.ui.messages.back().second.toStdString());
    EXPECT_EQ(s.p.sel.HuidigJaar, jaar);
    s.ui.messages.clear();
    return s.p.DBFile;
}

// The new installation of season `jaar` in the edition, made once.
const QString& NieuweInstallatie(int jaar, TProgramma editie)
{
    static QTemporaryDir map(Sjabloon());
    static std::map<std::pair<int, TProgramma>, QString> paden;
    QString& pad = paden[{jaar, editie}];
    if (pad.isEmpty())
        pad = Start(map.filePath(QStringLiteral("%1-%2").arg(jaar).arg(EditieNaam(editie))), jaar, editie);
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
    for (const Bron& bron : bronnen) {
        SCOPED_TRACE(bron.pad.toStdString());
        for (const bool tag : {true, false}) {
            SCOPED_TRACE(tag ? "tag form" : "fixed-column form");
            const std::map<uitwisseling::Soort, QByteArray> documenten = Exporteer(bron.pad, bron.jaar, bron.editie, tag);
            if (::testing::Test::HasFailure())
                return;
            const QString bestanden = map.filePath(tag ? QStringLiteral("tag") : QStringLiteral("vast"));
            ASSERT_TRUE(QDir().mkpath(bestanden));
            {
                SCOPED_TRACE("the same database");
                Installatie i(Kopie(bron.pad, bestanden + QStringLiteral("/zelfde.sqlite")), bron.jaar, bron.editie, tag);
                const QString voor = naimport::AfgeleidVers(i.p, bron.jaar);
                i.Laad();
                Importeer(i, documenten, bron.jaar, bestanden);
                const QString na = naimport::AfgeleidVers(i.p, bron.jaar);
                EXPECT_TRUE(na == voor) << Verschil(voor, na);
            }
            for (const int seizoen : {bron.jaar, bron.jaar + 1}) {
                SCOPED_TRACE(seizoen == bron.jaar ? "a new installation of the season" : "a new installation a season on");
                Installatie i(Kopie(NieuweInstallatie(seizoen, bron.editie), bestanden + QStringLiteral("/nieuw%1.sqlite").arg(seizoen)),
                              seizoen, bron.editie, tag);
                Importeer(i, documenten, bron.jaar, bestanden);
                HoudtElkeRegel(i.p, "the documents read", bron.jaar);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Databases, Terugleesbaar, ::testing::ValuesIn(Bronnen()),
                         [](const ::testing::TestParamInfo<std::pair<std::string, Bouwer>>& i) { return i.param.first; });

} // namespace
