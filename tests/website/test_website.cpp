// The website of the scenario's season: every page of every competition passes tidy, every link
// and frame resolves to a page of the site, a member named like markup stays text everywhere, the
// bytes are in the charset the pages declare; and the site reaches a real FTP and SMTP server.
#include "../scenario/seizoen.h"
#include "lijstbestanden.h"
#include "testservers.h"

#include "website/website.h"

#include "app/lists/bestandversturen.h"
#include "competition/pairing/tabellen/indeling.h"
#include "competition/roundlists/rondelijsten.h"
#include "competition/ronden.h"
#include "seasons/seizoen.h"
#include "tekst/website.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

using namespace club;
using namespace club::test;

namespace {

const QString Script = QStringLiteral("<script>alert(1)</script>");
const QString Vijandig = QStringLiteral("Zomer & <b>Winter</b>");
const QDateTime Moment(QDate(2024, 10, 1), QTime(20, 15));

// Every address a page links to or shows in a frame.
QStringList Adressen(const QString& html)
{
    static const QRegularExpression adres(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
    QStringList uit;
    for (auto it = adres.globalMatch(html); it.hasNext();)
        uit << it.next().captured(1);
    return uit;
}

struct WebsiteSeizoen : ::testing::Test {
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        s = new Seizoen(dir->path());
        ASSERT_NO_FATAL_FAILURE(s->Begin());
        for (int r = 1; r <= 3; ++r)
            ASSERT_NO_FATAL_FAILURE(s->SpeelRonde(r));
        Programma& p = s->p;
        // A member named like a script, another with letters outside Latin-1, names of competitions
        // and teams that look like markup.
        const auto persoon = [&](int lid) {
            return p.db.scalar(QStringLiteral("Select Spelernummer From Leden Where LidNummer = :L"), {{QStringLiteral("L"), lid}}).toInt();
        };
        p.db.exec(QStringLiteral("Update Spelers Set Naam = :N Where Spelernummer = :S"),
                  {{QStringLiteral("N"), Script}, {QStringLiteral("S"), persoon(s->leden[0])}});
        p.db.exec(QStringLiteral("Update Spelers Set Voornaam = :N Where Spelernummer = :S"),
                  {{QStringLiteral("N"), QStringLiteral("Łukasz Ölçer")}, {QStringLiteral("S"), persoon(s->leden[1])}});
        p.db.exec(QStringLiteral("Update Groepgeg Set Competitienaam = :N"), {{QStringLiteral("N"), Vijandig}});
        p.db.exec(QStringLiteral("Update CompetitieTeams Set TeamNaam = :N || TeamNummer"), {{QStringLiteral("N"), Vijandig}});
        ASSERT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(p), p.sel, s->d));
        TAlgemeen& a = p.AlgemeneGegevens;
        a.Kruistabelopwebsite = true;
        a.Scoretabelopwebsite = true;
        a.Indelingopwebsite = true;
        a.RanglijstPerRondeOpWebsite = true;
        a.AantalUitslagenRondenPerRegel = 2;
    }
    static void TearDownTestSuite()
    {
        delete s;
        delete dir;
    }

    static website::Site Site(int groep)
    {
        Programma& p = s->p;
        p.sel.HuidigeGroep = groep;
        BepaalStartenEindronde(p.Competitiegegevens.Gegevens[groep], p.sel);
        return website::MaakSite(LijstOmgeving::Van(p), Moment);
    }

    static QTemporaryDir* dir;
    static Seizoen* s;
};
QTemporaryDir* WebsiteSeizoen::dir = nullptr;
Seizoen* WebsiteSeizoen::s = nullptr;

TEST_F(WebsiteSeizoen, EveryPageIsValidEveryLinkResolvesAndNamesStayText)
{
    for (const bool utf8 : {true, false}) {
        s->p.AlgemeneGegevens.HTMLCharsetUTF8 = utf8;
        for (int groep : {Keizer, Zwitsers, Teams}) {
            SCOPED_TRACE(groep);
            SCOPED_TRACE(utf8);
            const website::Site site = Site(groep);
            const int rondes = s->p.sel.EindRonde - s->p.sel.StartRonde + 1;
            ASSERT_EQ(rondes, 3);
            QStringList namen;
            int spelers = 0, uitslagen = 0;
            for (const website::Pagina& pagina : site.paginas) {
                namen << pagina.naam;
                spelers += pagina.soort == website::PaginaSoort::Speler;
                uitslagen += pagina.soort == website::PaginaSoort::Uitslagen;
            }
            EXPECT_GT(spelers, 5);
            EXPECT_EQ(uitslagen, 3);
            for (website::PaginaSoort soort : {website::PaginaSoort::Kruistabel, website::PaginaSoort::Scoretabel,
                                               website::PaginaSoort::Ranglijst, website::PaginaSoort::RanglijstRonde,
                                               website::PaginaSoort::Menu, website::PaginaSoort::Index})
                EXPECT_TRUE(std::any_of(site.paginas.begin(), site.paginas.end(), [&](const website::Pagina& p) { return p.soort == soort; }))
                    << int(soort);
            EXPECT_EQ(namen.size(), QSet<QString>(namen.begin(), namen.end()).size()) << "two pages share a name";
            bool scriptGezien = false;
            if (const QString map = qEnvironmentVariable("TM_WEBSITE_MAP"); !map.isEmpty())
                website::SchrijfSite(site, map + (utf8 ? QStringLiteral("/utf8") : QStringLiteral("/latin1")));
            for (const website::Pagina& pagina : site.paginas) {
                SCOPED_TRACE(pagina.naam.toStdString());
                EXPECT_TRUE(QRegularExpression(QStringLiteral("^C\\d+(-\\d+)?[A-Za-z0-9_-]+\\.htm$")).match(pagina.naam).hasMatch());
                ASSERT_NO_FATAL_FAILURE(TidyZonderFouten(pagina.inhoud));
                // The charset the head declares is the one the bytes are in.
                QString tekst;
                if (utf8) {
                    EXPECT_TRUE(pagina.inhoud.contains("charset=UTF-8"));
                    QStringDecoder d(QStringDecoder::Utf8);
                    tekst = d.decode(pagina.inhoud);
                    EXPECT_FALSE(d.hasError());
                } else {
                    EXPECT_TRUE(pagina.inhoud.contains("charset=ISO-8859-1"));
                    tekst = QString::fromLatin1(pagina.inhoud);
                    if (tekst.contains(QStringLiteral("ukasz")))
                        EXPECT_TRUE(tekst.contains(QStringLiteral("&#321;ukasz Ölçer")));
                }
                // Names are text: no markup of a name reaches a page.
                EXPECT_FALSE(tekst.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
                EXPECT_FALSE(tekst.contains(QStringLiteral("<b>Winter")));
                scriptGezien = scriptGezien || tekst.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;"));
                // Every link resolves to a page of the site; the standings of earlier rounds were sent
                // with the sites of those rounds.
                for (const QString& a : Adressen(tekst)) {
                    if (a.startsWith(QStringLiteral("http")))
                        continue;
                    const bool eerdereStand = QRegularExpression(QStringLiteral("^%1R[12]Ranglijst\\.htm$").arg(site.prefix)).match(a).hasMatch();
                    EXPECT_TRUE(eerdereStand || site.Zoek(a)) << a.toStdString();
                }
            }
            if (groep == Keizer) // the member named like a script plays there
                EXPECT_TRUE(scriptGezien) << "the member named like a script is shown as text";
        }
    }
}

// The site makes every round's lines from the rows it read for the player pages, and finds their
// earlier meetings there: each round's lines are those the round results list reads alone. An empty
// opponent (rows of an older version or an import) counts as none, as the list's own reading takes
// it, and neither reading changes the rows.
TEST_F(WebsiteSeizoen, EveryRoundMadeFromTheRowsReadHasTheLinesOfTheRoundReadAlone)
{
    Programma& p = s->p;
    int leeg = 0;
    for (const bool leegTegenstander : {false, true}) {
        for (const int groep : {Keizer, Zwitsers, Teams}) {
            SCOPED_TRACE(groep);
            SCOPED_TRACE(leegTegenstander);
            p.sel.HuidigeGroep = groep;
            BepaalStartenEindronde(p.Competitiegegevens.Gegevens[groep], p.sel);
            const LijstOmgeving o = LijstOmgeving::Van(p);
            const db::Values sleutel{{QStringLiteral("J"), p.sel.HuidigJaar}, {QStringLiteral("G"), groep}};
            const QString zonder = QStringLiteral("Select Count(*) From RndUitsl Where Jaar = :J and Groep = :G "
                                                  "and LidnummerTegenstander Is Null");
            int n = 0;
            if (leegTegenstander) // the rows without an opponent lose the 0 they have
                leeg += n = p.db.exec(QStringLiteral("Update RndUitsl Set LidnummerTegenstander = Null Where Jaar = :J and Groep = :G "
                                                     "and LidnummerTegenstander = 0"),
                                      sleutel);
            const roundlists::RondeLijnInvoer in = roundlists::LaadRondeLijnen(o, groep);
            const roundlists::PartijenPerLid partijen = roundlists::PartijenVan(in.rijen);
            const std::map<int, std::vector<UitslagRegel>> samen = roundlists::RondenUitslagen(o, groep, 1, 3, in, partijen);
            EXPECT_EQ(p.db.scalar(zonder, sleutel).toInt(), n) << "the site's reading writes nothing";
            for (int ronde = 1; ronde <= 3; ++ronde) {
                const std::vector<UitslagRegel> alleen = roundlists::LeesRondeUitslagen(o, groep, ronde);
                ASSERT_FALSE(alleen.empty()) << ronde;
                ASSERT_TRUE(samen.count(ronde)) << ronde;
                EXPECT_EQ(samen.at(ronde), alleen) << ronde;
            }
            EXPECT_EQ(samen.size(), 3u);
            // The list's reading writes nothing either.
            EXPECT_EQ(p.db.scalar(zonder, sleutel).toInt(), n);
            // Only the range asked for.
            EXPECT_EQ(roundlists::RondenUitslagen(o, groep, 2, 2, in, partijen).size(), 1u);
        }
    }
    EXPECT_GT(leeg, 0) << "some rows had no opponent";
}

// A site written over an earlier one replaces every page whole and leaves nothing else in the folder.
TEST_F(WebsiteSeizoen, WritingTheSiteAgainReplacesEveryPageWhole)
{
    const website::Site site = Site(Keizer);
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString eerste = QDir(map.path()).filePath(site.paginas.front().naam);
    {
        QFile oud(eerste);
        ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
        oud.write(QByteArray(3 * site.paginas.front().inhoud.size() + 100, 'x')); // longer than the page
    }
    SchrijfFout fout;
    ASSERT_TRUE(website::SchrijfSite(site, map.path(), &fout)) << fout.systeem.toStdString();
    ASSERT_TRUE(website::SchrijfSite(site, map.path(), &fout)) << fout.systeem.toStdString();
    const QStringList bestanden = QDir(map.path()).entryList(QDir::Files);
    EXPECT_EQ(bestanden.size(), qsizetype(site.paginas.size()));
    for (const website::Pagina& pagina : site.paginas) {
        QFile f(QDir(map.path()).filePath(pagina.naam));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pagina.naam.toStdString();
        EXPECT_EQ(f.readAll(), pagina.inhoud) << pagina.naam.toStdString();
    }
    // A folder that cannot be made is told by its first page's file, under a file.
    const QString bestand = QDir(map.path()).filePath(site.paginas.front().naam);
    EXPECT_FALSE(website::SchrijfSite(site, bestand + QStringLiteral("/sub"), &fout));
    EXPECT_EQ(fout.bestand, bestand + QStringLiteral("/sub/") + site.paginas.front().naam);
    EXPECT_EQ(WatBeletSchrijven(fout.bestand).soort, SchrijfBeletsel::GeenMap);
}

// The website's folder where no page can be written (under a file; a folder of /proc that is not there):
// the copy tells the page's file and what stood in its way, as every file the program writes, and no
// word of success; in a folder that can be written it says where the pages went.
TEST_F(WebsiteSeizoen, ACopyIntoAFolderThatCannotBeWrittenIsTold)
{
    const website::Site site = Site(Keizer);
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString gewoon = QDir(map.path()).filePath(QStringLiteral("gewoon"));
    {
        QFile f(gewoon);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    Programma& p = s->p;
    const QString eerste = site.paginas.front().naam;
    const QString proc = QStringLiteral("/proc/tesmar-bestaat-niet");
    for (const auto& [doel, reden] :
         {std::pair{gewoon + QStringLiteral("/web"), p.Bericht(tekst::Woorden::GeenMap).arg(gewoon)},
          std::pair{proc, p.Bericht(tekst::Woorden::MapBestaatNiet).arg(proc)}}) {
        s->ui.messages.clear();
        EXPECT_FALSE(website::WebsiteVersturen(LijstOmgeving::Van(p)).Kopieer(site, doel));
        ASSERT_EQ(s->ui.messages.size(), 1u);
        EXPECT_EQ(s->ui.messages[0].first, MessageKind::Error);
        EXPECT_EQ(s->ui.messages[0].second,
                  p.Bericht(tekst::Woorden::NietGeschreven).arg(doel + QLatin1Char('/') + eerste) + QLatin1Char('\n') + reden);
    }
    s->ui.messages.clear();
    const QString web = QDir(map.path()).filePath(QStringLiteral("web"));
    EXPECT_TRUE(website::WebsiteVersturen(LijstOmgeving::Van(p)).Kopieer(site, web));
    ASSERT_EQ(s->ui.messages.size(), 1u);
    EXPECT_EQ(s->ui.messages[0].first, MessageKind::Information);
    EXPECT_TRUE(QFile::exists(QDir(web).filePath(eerste)));
}

// A copy of the site into a folder others may make entries in goes nowhere else: a link planted under each page's
// name (to a file outside, or to a name outside that is not there) is replaced by the page, and one planted under
// the name a page used to be written through first ("C1Index.htm.nieuw") is left as it stands; outside the folder
// nothing is made or changed. The pages may be read as the user's new files are, to be served from there.
TEST_F(WebsiteSeizoen, ALinkPlantedInTheSitesFolderIsReplacedNeverWrittenThrough)
{
    const website::Site site = Site(Keizer);
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir web(tmp.filePath(QStringLiteral("web"))), buiten(tmp.filePath(QStringLiteral("buiten")));
    ASSERT_TRUE(QDir().mkpath(web.path()) && QDir().mkpath(buiten.path()));
    {
        QFile anders(buiten.filePath(QStringLiteral("anders")));
        ASSERT_TRUE(anders.open(QIODevice::WriteOnly));
        anders.write("van een ander\n");
    }
    QStringList geplant;
    for (const website::Pagina& pagina : site.paginas) {
        const bool even = geplant.size() % 4 == 0;
        ASSERT_TRUE(QFile::link(buiten.filePath(even ? QStringLiteral("anders") : pagina.naam), web.filePath(pagina.naam)));
        ASSERT_TRUE(QFile::link(buiten.filePath(QStringLiteral("anders")), web.filePath(pagina.naam + QStringLiteral(".nieuw"))));
        geplant << pagina.naam << pagina.naam + QStringLiteral(".nieuw");
    }
    const mode_t masker = ::umask(022);
    Programma& p = s->p;
    s->ui.messages.clear();
    EXPECT_TRUE(website::WebsiteVersturen(LijstOmgeving::Van(p)).Kopieer(site, web.path()));
    ::umask(masker);
    ASSERT_EQ(s->ui.messages.size(), 1u);
    EXPECT_EQ(s->ui.messages[0].first, MessageKind::Information) << s->ui.messages[0].second.toStdString();
    for (const website::Pagina& pagina : site.paginas) {
        SCOPED_TRACE(pagina.naam.toStdString());
        const QFileInfo f(web.filePath(pagina.naam));
        EXPECT_TRUE(f.isFile() && !f.isSymLink());
        EXPECT_TRUE(f.permissions().testFlag(QFile::ReadOther));
        QFile g(f.filePath());
        ASSERT_TRUE(g.open(QIODevice::ReadOnly));
        EXPECT_EQ(g.readAll(), pagina.inhoud);
        EXPECT_EQ(QFileInfo(web.filePath(pagina.naam + QStringLiteral(".nieuw"))).symLinkTarget(), buiten.filePath(QStringLiteral("anders")));
    }
    QFile anders(buiten.filePath(QStringLiteral("anders")));
    ASSERT_TRUE(anders.open(QIODevice::ReadOnly));
    EXPECT_EQ(anders.readAll(), QByteArray("van een ander\n"));
    EXPECT_EQ(buiten.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{QStringLiteral("anders")});
    geplant.sort();
    EXPECT_EQ(web.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Name), geplant);
}

TEST_F(WebsiteSeizoen, TheStandingsLinkEveryNameToItsPlayerPage)
{
    s->p.AlgemeneGegevens.HTMLCharsetUTF8 = true;
    const website::Site site = Site(Keizer);
    const website::Pagina* stand = site.Zoek(QStringLiteral("C%1Ranglijst.htm").arg(Keizer));
    ASSERT_TRUE(stand);
    const QString html = QString::fromUtf8(stand->inhoud);
    const QStringList adressen = Adressen(html);
    EXPECT_GE(adressen.size(), s->p.db.scalar(QStringLiteral("Select Count(*) From Afgelint Where Groep = :G And RangNummerIntern > 0"),
                                             {{QStringLiteral("G"), Keizer}}).toInt());
    for (const QString& a : adressen)
        EXPECT_TRUE(a.startsWith(QStringLiteral("C%1P").arg(Keizer))) << a.toStdString();
    // The index shows the menu above and the standings below.
    const QString index = QString::fromUtf8(site.Zoek(QStringLiteral("C%1Index.htm").arg(Keizer))->inhoud);
    EXPECT_EQ(Adressen(index), (QStringList{QStringLiteral("C%1Menu.htm").arg(Keizer), stand->naam}));
}

// In either language a player's page is titled with the words of the menus ("Round overview" in English,
// not "Roundoverview") and heads the Buchholz points as the standings do ("BH" in English, not "WP"),
// and the cross table's grey diagonal says "X" where the player earned nothing without an opponent, as
// the screen and the text file do.
TEST_F(WebsiteSeizoen, PageTitlesSayTheMenusWordsAndTheCrossTableMarksItsDiagonal)
{
    Programma& p = s->p;
    p.AlgemeneGegevens.HTMLCharsetUTF8 = true;
    const int taal = p.sel.HuidigeTaal;
    static const QRegularExpression weerstand(QStringLiteral(">(WP|BH)<"));
    for (const auto& [code, titel, wp] : {std::tuple{TaalNederlands, "Rondeoverzicht - ", "WP"}, std::tuple{TaalEngels, "Round overview - ", "BH"}}) {
        SCOPED_TRACE(titel);
        p.sel.HuidigeTaal = code;
        const website::Site site = Site(Zwitsers);
        int spelers = 0;
        for (const website::Pagina& pagina : site.paginas)
            if (pagina.soort == website::PaginaSoort::Speler) {
                ++spelers;
                const QString html = QString::fromUtf8(pagina.inhoud);
                EXPECT_TRUE(html.contains(QStringLiteral("<title>") + QString::fromUtf8(titel))) << pagina.naam.toStdString();
                EXPECT_EQ(weerstand.match(html).captured(1).toStdString(), wp) << pagina.naam.toStdString();
            }
        EXPECT_GT(spelers, 5);
        const auto kruis = std::find_if(site.paginas.begin(), site.paginas.end(),
                                        [](const website::Pagina& pagina) { return pagina.soort == website::PaginaSoort::Kruistabel; });
        ASSERT_NE(kruis, site.paginas.end());
        static const QRegularExpression diagonaal(QStringLiteral("background-color: Gray;[^>]*>([^<]*)</td>"));
        QStringList cellen;
        for (auto it = diagonaal.globalMatch(QString::fromUtf8(kruis->inhoud)); it.hasNext();)
            cellen << it.next().captured(1);
        EXPECT_TRUE(cellen.contains(QStringLiteral("X"))) << cellen.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(cellen.contains(QStringLiteral("&nbsp;"))) << cellen.join(QLatin1Char('|')).toStdString();
    }
    p.sel.HuidigeTaal = taal;
}

TEST_F(WebsiteSeizoen, TheStoredPairingOfTheNextRoundIsAPageOfTheMenu)
{
    Programma& p = s->p;
    p.AlgemeneGegevens.HTMLCharsetUTF8 = true;
    const std::vector<IndelingRij> ronde3 = LeesIndelingRijen(p.db, Jaar, Zwitsers, 3);
    ASSERT_FALSE(ronde3.empty());
    EXPECT_FALSE(Site(Zwitsers).Zoek(QStringLiteral("C%1Indeling.htm").arg(Zwitsers))) << "no pairing stored beyond the last round";

    // Round 4 paired as round 3 was.
    for (const IndelingRij& r : ronde3)
        VoegIndelingRijToe(p.db, Jaar, Zwitsers, 4, r);
    TGroepgegRij& c = p.Competitiegegevens.Gegevens[Zwitsers];
    const int bewaard = c.LaatstIngedeeldeRonde;
    c.LaatstIngedeeldeRonde = 4;
    const website::Site site = Site(Zwitsers);
    c.LaatstIngedeeldeRonde = bewaard;
    VerwijderIndelingVanRonde(p.db, Jaar, Zwitsers, 4);

    if (const QString map = qEnvironmentVariable("TM_WEBSITE_MAP"); !map.isEmpty())
        website::SchrijfSite(site, map + QStringLiteral("/indeling"));
    const website::Pagina* indeling = site.Zoek(QStringLiteral("C%1Indeling.htm").arg(Zwitsers));
    ASSERT_TRUE(indeling);
    ASSERT_NO_FATAL_FAILURE(TidyZonderFouten(indeling->inhoud));
    const QString html = QString::fromUtf8(indeling->inhoud);
    EXPECT_GE(Adressen(html).size(), 2);
    for (const QString& a : Adressen(html))
        EXPECT_TRUE(site.Zoek(a)) << a.toStdString();
    EXPECT_TRUE(QString::fromUtf8(site.Zoek(QStringLiteral("C%1Menu.htm").arg(Zwitsers))->inhoud).contains(indeling->naam));
}

TEST_F(WebsiteSeizoen, TheUploadSendsEveryPageAndOnlyOverTlsWhenRequired)
{
    if (const QString why = FtpTestServer::unavailable(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    FtpTestServer ftp(QStringLiteral("club"), QStringLiteral("geheim"));
    ASSERT_TRUE(ftp.start()) << ftp.error().toStdString();
    ASSERT_TRUE(ftp.makeFolder(QStringLiteral("web")));
    s->p.AlgemeneGegevens.HTMLCharsetUTF8 = true;
    const website::Site site = Site(Zwitsers);
    website::FtpVelden velden{QStringLiteral("club"), QStringLiteral("geheim"), ftp.host(), QStringLiteral("web")};

    // Required TLS from a server without it: nothing is sent, not even the password.
    s->p.AlgemeneGegevens.FTPTLSVerplicht = true;
    s->ui.messages.clear();
    EXPECT_FALSE(website::WebsiteVersturen(LijstOmgeving::Van(s->p)).Upload(site, velden));
    ASSERT_EQ(s->ui.messages.size(), 1u);
    EXPECT_TRUE(s->ui.messages[0].second.startsWith(s->p.teksten.LeesMessageBoxTekst(s->p.sel.HuidigeTaal, tekst::OpslaanVersturen::GeenTLS)));
    EXPECT_FALSE(ftp.commands().join(' ').contains(QStringLiteral("PASS")));
    EXPECT_FALSE(ftp.read(QStringLiteral("web/") + site.paginas.front().naam));

    s->p.AlgemeneGegevens.FTPTLSVerplicht = false;
    s->ui.messages.clear();
    EXPECT_TRUE(website::WebsiteVersturen(LijstOmgeving::Van(s->p)).Upload(site, velden));
    ASSERT_EQ(s->ui.messages.size(), 1u);
    EXPECT_EQ(s->ui.messages[0].first, MessageKind::Information);
    EXPECT_EQ(velden.Directory, QStringLiteral("/web")) << "the folder as the server reports it";
    for (const website::Pagina& pagina : site.paginas)
        EXPECT_EQ(ftp.read(QStringLiteral("web/") + pagina.naam), pagina.inhoud) << pagina.naam.toStdString();
}

// The server's list of pages is read only as large as a site's can be: a larger one (lines of a page name and a
// mark, as the last upload wrote it, to more than 4 MiB) is not read, a warning names it, every page is sent and the
// list on the server is the site's own again.
TEST_F(WebsiteSeizoen, AListOfPagesOnTheServerLargerThanASitesIsNotRead)
{
    if (const QString why = FtpTestServer::unavailable(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    FtpTestServer ftp(QStringLiteral("club"), QStringLiteral("geheim"));
    ASSERT_TRUE(ftp.start()) << ftp.error().toStdString();
    Programma& p = s->p;
    p.AlgemeneGegevens.FTPTLSVerplicht = false;
    const website::Site site = Site(Zwitsers);
    const QString lijst = website::KenmerkenBestand(site.prefix);
    // The site's own list, as an upload writes it: by name.
    std::map<QString, QByteArray> kenmerken;
    for (const website::Pagina& pagina : site.paginas)
        kenmerken[pagina.naam] = site.Kenmerk(pagina);
    QByteArray groot;
    for (const auto& [naam, kenmerk] : kenmerken)
        groot += naam.toUtf8() + '\t' + kenmerk + '\n';
    const QByteArray eigen = groot;
    while (groot.size() <= 4 * 1024 * 1024)
        groot += "C9P" + QByteArray::number(groot.size()) + ".htm\t0123456789abcdef\n";
    ASSERT_TRUE(ftp.write(QStringLiteral("web/") + lijst, groot));
    website::FtpVelden velden{QStringLiteral("club"), QStringLiteral("geheim"), ftp.host(), QStringLiteral("web")};
    s->ui.messages.clear();
    int verstuurd = -1;
    EXPECT_TRUE(website::WebsiteVersturen(LijstOmgeving::Van(p)).Upload(site, velden, &verstuurd));
    ASSERT_EQ(s->ui.messages.size(), 2u);
    EXPECT_EQ(s->ui.messages[0].first, MessageKind::Warning);
    EXPECT_EQ(s->ui.messages[0].second, p.Bericht(tekst::Website::KenmerkenTeGroot).arg(lijst));
    EXPECT_EQ(s->ui.messages[1].first, MessageKind::Information);
    EXPECT_EQ(verstuurd, int(site.paginas.size())) << "every page, though the list named them all";
    EXPECT_EQ(ftp.read(QStringLiteral("web/") + lijst), eigen);
}

TEST_F(WebsiteSeizoen, ASecondUploadSendsOnlyThePagesThatChanged)
{
    if (const QString why = FtpTestServer::unavailable(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    FtpTestServer ftp(QStringLiteral("club"), QStringLiteral("geheim"));
    ASSERT_TRUE(ftp.start()) << ftp.error().toStdString();
    ASSERT_TRUE(ftp.makeFolder(QStringLiteral("web")));
    Programma& p = s->p;
    p.AlgemeneGegevens.HTMLCharsetUTF8 = true;
    p.AlgemeneGegevens.FTPTLSVerplicht = false;
    const auto stors = [&] { return ftp.commands().filter(QRegularExpression(QStringLiteral("^STOR "))).size(); };
    const auto upload = [&](const website::Site& site, int* verstuurd) {
        website::FtpVelden velden{QStringLiteral("club"), QStringLiteral("geheim"), ftp.host(), QStringLiteral("web")};
        std::vector<int> stappen;
        website::WebsiteVersturen v(LijstOmgeving::Van(p));
        v.Stappen = [&](int gedaan, int totaal) {
            EXPECT_EQ(totaal, int(site.paginas.size()));
            stappen.push_back(gedaan);
        };
        EXPECT_TRUE(v.Upload(site, velden, verstuurd));
        EXPECT_EQ(int(stappen.size()), int(site.paginas.size())) << "a step for every page, sent or not";
    };

    const website::Site eerste = Site(Zwitsers);
    int verstuurd = -1;
    upload(eerste, &verstuurd);
    EXPECT_EQ(verstuurd, int(eerste.paginas.size()));
    EXPECT_EQ(stors(), verstuurd + 1) << "the pages and their list";
    ASSERT_TRUE(ftp.read(QStringLiteral("web/") + website::KenmerkenBestand(eerste.prefix)));

    // The same pages made a day later differ only in the moment below them: nothing is sent.
    p.sel.HuidigeGroep = Zwitsers;
    BepaalStartenEindronde(p.Competitiegegevens.Gegevens[Zwitsers], p.sel);
    const website::Site later = website::MaakSite(LijstOmgeving::Van(p), Moment.addDays(1));
    upload(later, &verstuurd);
    EXPECT_EQ(verstuurd, 0);
    EXPECT_EQ(stors(), int(eerste.paginas.size()) + 1);

    // One game of round 3 gets another result: the pages that show it go, the others stay.
    const QString rij = QStringLiteral("(Select rowid From RndUitsl Where Jaar = :J And Groep = :G And Ronde = 3 And Kleur = 'W' "
                                       "And WedstrijdType = 0 And Score = 2 Limit 1)");
    const int rowid = p.db.scalar(QStringLiteral("Select ") + rij, {{QStringLiteral("J"), Jaar}, {QStringLiteral("G"), Zwitsers}}).toInt();
    ASSERT_GT(rowid, 0);
    p.db.exec(QStringLiteral("Update RndUitsl Set Score = 1 Where rowid = :R"), {{QStringLiteral("R"), rowid}});
    const website::Site gewijzigd = website::MaakSite(LijstOmgeving::Van(p), Moment.addDays(2));
    p.db.exec(QStringLiteral("Update RndUitsl Set Score = 2 Where rowid = :R"), {{QStringLiteral("R"), rowid}});
    const int voor = stors();
    upload(gewijzigd, &verstuurd);
    EXPECT_GT(verstuurd, 0);
    EXPECT_LT(verstuurd, int(gewijzigd.paginas.size()) / 2);
    EXPECT_EQ(stors() - voor, verstuurd + 1);
    const QString ronde3 = QStringLiteral("C%1R3Uitslagen.htm").arg(Zwitsers), ronde1 = QStringLiteral("C%1R1Uitslagen.htm").arg(Zwitsers);
    EXPECT_EQ(ftp.read(QStringLiteral("web/") + ronde3), gewijzigd.Zoek(ronde3)->inhoud) << "the round that changed is sent";
    EXPECT_EQ(ftp.read(QStringLiteral("web/") + ronde1), eerste.Zoek(ronde1)->inhoud) << "an earlier round is not sent again";
    // Every page on the server says what the site says.
    for (const website::Pagina& pagina : gewijzigd.paginas) {
        const website::Pagina* oud = eerste.Zoek(pagina.naam);
        const std::optional<QByteArray> daar = ftp.read(QStringLiteral("web/") + pagina.naam);
        EXPECT_TRUE(daar == pagina.inhoud || (oud && eerste.Kenmerk(*oud) == gewijzigd.Kenmerk(pagina) && daar == oud->inhoud)) << pagina.naam.toStdString();
    }
}

TEST_F(WebsiteSeizoen, APageMarkIsTheHashOfThePageWithoutTheLineBelowIt)
{
    const website::Site site = Site(Zwitsers);
    Programma& p = s->p;
    const website::Site later = website::MaakSite(LijstOmgeving::Van(p), Moment.addDays(1).addSecs(3));
    ASSERT_FALSE(site.voetregel.isEmpty());
    ASSERT_NE(site.voetregel, later.voetregel);
    ASSERT_EQ(site.paginas.size(), later.paginas.size());
    int metVoetregel = 0;
    for (const website::Pagina& pagina : site.paginas) {
        const QByteArray kenmerk = site.Kenmerk(pagina);
        metVoetregel += pagina.inhoud.contains(site.voetregel);
        // Worked out on a copy without the line, as a server's list of marks holds it.
        const QByteArray zonder = QByteArray(pagina.inhoud).replace(site.voetregel, QByteArray());
        EXPECT_EQ(kenmerk, QCryptographicHash::hash(zonder, QCryptographicHash::Sha1).toHex()) << pagina.naam.toStdString();
        // The same page made later says the same.
        const website::Pagina* dan = later.Zoek(pagina.naam);
        ASSERT_NE(dan, nullptr) << pagina.naam.toStdString();
        if (pagina.inhoud.contains(site.voetregel))
            EXPECT_NE(dan->inhoud, pagina.inhoud) << pagina.naam.toStdString();
        EXPECT_EQ(later.Kenmerk(*dan), kenmerk) << pagina.naam.toStdString();
    }
    EXPECT_GE(metVoetregel, int(site.paginas.size()) - 1) << "every page but the index has the line below it";
    // A page that says something else has another mark.
    website::Pagina anders = site.paginas.front();
    anders.inhoud.replace(site.voetregel, QByteArrayLiteral("<p>x</p>"));
    EXPECT_NE(site.Kenmerk(anders), site.Kenmerk(site.paginas.front()));
}

TEST_F(WebsiteSeizoen, MemberPagesListTheRoundsToComeAndTheScheduleATablePerRound)
{
    s->p.AlgemeneGegevens.HTMLCharsetUTF8 = true;
    const website::Site site = Site(Teams);
    // The round-robin schedule: a table per round to come that has its stored pairing.
    const TGroepgegRij& c = s->p.Competitiegegevens.Gegevens[Teams];
    int geplande = 0;
    for (int r = c.LaatstIngevoerdeRonde + 1; r <= c.MaxAantalRonden; ++r)
        geplande += !LeesIndelingRijen(s->p.db, Jaar, Teams, r).empty();
    ASSERT_GT(geplande, 1);
    const website::Pagina* indeling = site.Zoek(QStringLiteral("C%1Indeling.htm").arg(Teams));
    ASSERT_TRUE(indeling);
    EXPECT_EQ(indeling->inhoud.count("<table"), geplande);
    EXPECT_EQ(indeling->inhoud.count("<!DOCTYPE"), 1);

    // A team's page: nine columns (Swiss), a line per round entered and per round to come.
    const auto speler = std::find_if(site.paginas.begin(), site.paginas.end(),
                                     [](const website::Pagina& p) { return p.soort == website::PaginaSoort::Speler; });
    ASSERT_NE(speler, site.paginas.end());
    const QString html = QString::fromUtf8(speler->inhoud);
    EXPECT_TRUE(html.contains(QStringLiteral("colspan=\"9\"")));
    EXPECT_EQ(html.count(QStringLiteral("<td class=\"wrap\" align=\"right\">%1</td>").arg(Ronden)), 1) << "the last round to come";
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;Winter")));
}

TEST_F(WebsiteSeizoen, TheMailCarriesEveryPageAndHidesTheBlindCopies)
{
    if (const QString why = SmtpTestServer::unavailable(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    SmtpTestServer smtp;
    ASSERT_TRUE(smtp.start()) << smtp.error().toStdString();
    s->p.AlgemeneGegevens.SMTPServer = smtp.host() + QLatin1Char(':') + QString::number(smtp.port());
    const website::Site site = Site(Keizer);
    s->ui.messages.clear();
    const website::EmailVelden velden{QStringLiteral("web@club.nl"), QStringLiteral("geheim@club.nl"), QStringLiteral("wl@club.nl"),
                                      QStringLiteral("Website"), QStringLiteral("De pagina's")};
    EXPECT_TRUE(website::WebsiteVersturen(LijstOmgeving::Van(s->p)).Email(site, velden));
    const std::vector<ReceivedMail> mails = smtp.messages();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_TRUE(mails[0].recipients.contains(QStringLiteral("geheim@club.nl")));
    EXPECT_FALSE(mails[0].headerBlock().contains("geheim@club.nl"));
    for (const website::Pagina& pagina : site.paginas)
        EXPECT_TRUE(mails[0].data.contains(pagina.naam.toUtf8())) << pagina.naam.toStdString();
}

// The pages are mailed over TLS whenever the club's server offers it: a server that offers STARTTLS with a
// certificate the machine does not trust gets nothing, in clear neither, and the user hears the mail did not go.
TEST_F(WebsiteSeizoen, AServerOfferingTlsWithACertificateNotTrustedGetsNoPagesInClear)
{
    if (const QString why = SmtpTestServer::unavailable() + SmtpTestServer::tlsUnavailable(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    SmtpTestServer smtp;
    smtp.offerTls();
    ASSERT_TRUE(smtp.start()) << smtp.error().toStdString();
    s->p.AlgemeneGegevens.SMTPServer = smtp.host() + QLatin1Char(':') + QString::number(smtp.port());
    s->ui.messages.clear();
    const website::EmailVelden velden{QStringLiteral("web@club.nl"), {}, QStringLiteral("wl@club.nl"), QStringLiteral("Website"), {}};
    EXPECT_FALSE(website::WebsiteVersturen(LijstOmgeving::Van(s->p)).Email(Site(Keizer), velden));
    ASSERT_EQ(s->ui.messages.size(), 1u);
    EXPECT_EQ(s->ui.messages[0].first, MessageKind::Error);
    EXPECT_TRUE(s->ui.messages[0].second.contains(QLatin1String("certificate"))) << s->ui.messages[0].second.toStdString();
    EXPECT_TRUE(smtp.messages().empty());
}

} // namespace
