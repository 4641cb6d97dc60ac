// The member file named on the command line: the question first, the season made only after its own
// question, a damaged file refused with nothing changed, the season worked in current again afterwards;
// the internal competition document the same way. A name without kind and season is told, and what is no
// regular file or holds an over-long line is refused at once, of every kind.
#include "boekenpen.h"
#include "app/records/recordtabellen.h"
#include "clubbouwer.h"
#include "exchange/competitie/competitiedocumenten.h"
#include "exchange/financieel/financieeluitwisseling.h"
#include "finance/tabellen/boeken.h"
#include "tekst/financieeluitwisseling.h"
#include "exchange/members/ledenuitwisseling.h"
#include "kerntest.h"
#include "tekst/competitiedocumenten.h"
#include "tekst/exchange.h"
#include "members/tabellen/leden.h"
#include "program/shell/opdrachtregel.h"
#include "program/shell/opstart.h"
#include "program/shell/seizoenstart.h"
#include "seasons/seizoen.h"
#include "seasons/seizoenbeheer.h"

#include "platform/leesbestand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace club::test {

namespace {

struct Opdrachtregel : Installatie {
    Opdrachtregel()
    {
        p->sel.HuidigeTaal = 1;
        VoegVolledigeRijToe(db(), QStringLiteral("Algemeen"), StandaardAlgemeen(*p));
        p->AlgemeneGegevens.Read(db());
        // The member register is kept elsewhere: this installation takes the member files in.
        p->AlgemeneGegevens.Ledenregistratie = false;
        p->sel.HuidigJaar = 2025;
        InitJaar(*p, d);
    }
    // A member file of `jaar` with one member, written where the file manager would hand it over.
    QString Bestand(int jaar, const QByteArray& vervang = {}, const QByteArray& door = {})
    {
        uitwisseling::leden::LedenDocument doc;
        doc.Jaar = jaar;
        uitwisseling::leden::SpelerRecord s;
        s.Lidnummer = 7;
        s.Spelernummer = 7;
        s.Naam = QStringLiteral("Zeven");
        doc.spelers.push_back(s);
        QByteArray inhoud = uitwisseling::NaarBestand(uitwisseling::leden::TagRegels(doc));
        if (!vervang.isEmpty())
            inhoud.replace(vervang, door);
        const QString pad = this->pad(uitwisseling::BestandsNaam(uitwisseling::Soort::Leden, jaar));
        QFile f(pad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
        return pad;
    }
};

} // namespace

TEST(Opdrachtregel, LedenbestandVanEenNieuwSeizoen)
{
    Opdrachtregel o;
    const QString bestand = o.Bestand(2024);
    // No to the question: nothing happens.
    o.ui.answers = {Answer::No};
    EXPECT_FALSE(ImporteerVanOpdrachtregel(*o.p, o.d, {bestand}));
    EXPECT_FALSE(SeizoenBestaat(o.db(), 2024));
    // Yes to the import, No to making the season: still nothing.
    o.ui.answers = {Answer::Yes, Answer::No};
    EXPECT_FALSE(ImporteerVanOpdrachtregel(*o.p, o.d, {bestand}));
    EXPECT_FALSE(SeizoenBestaat(o.db(), 2024));
    EXPECT_FALSE(LidBestaat(o.db(), 7));
    // Yes twice: the season is made, the member imported, and 2025 is current again.
    o.ui.answers = {Answer::Yes, Answer::Yes};
    EXPECT_TRUE(ImporteerVanOpdrachtregel(*o.p, o.d, {bestand}));
    EXPECT_TRUE(SeizoenBestaat(o.db(), 2024));
    EXPECT_TRUE(LidBestaat(o.db(), 7));
    EXPECT_EQ(o.p->sel.HuidigJaar, 2025);
    EXPECT_TRUE(o.ui.messages.empty()) << (o.ui.messages.empty() ? std::string() : o.ui.messages[0].second.toStdString());
}

TEST(Opdrachtregel, BeschadigdBestandEnWeigeringen)
{
    Opdrachtregel o;
    // A path the shell split at its blank is put together again.
    const QString bestand = o.Bestand(2025, "<Lidnummer>7</Lidnummer>", "<Lidnummer>zeven</Lidnummer>");
    o.ui.answers = {Answer::Yes};
    EXPECT_FALSE(ImporteerVanOpdrachtregel(*o.p, o.d, bestand.split(QLatin1Char(' '))));
    EXPECT_FALSE(LidBestaat(o.db(), 7));
    ASSERT_EQ(o.ui.messages.size(), 1u);
    // The member import's own message of a member number that does not read (the exchange's texts).
    EXPECT_TRUE(o.ui.messages[0].second.startsWith(o.tekst(tekst::ImportLeden::OngeldigLidnummer))) << o.ui.messages[0].second.toStdString();

    // The member register kept here: refused with message 24, nothing asked.
    o.ui.messages.clear();
    o.p->AlgemeneGegevens.Ledenregistratie = true;
    EXPECT_FALSE(ImporteerVanOpdrachtregel(*o.p, o.d, {o.Bestand(2025)}));
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].second, o.tekst(tekst::Hoofdvenster::LedenHierBijgehouden));
}

// A file whose name does not give the kind and the season is not imported, whatever it holds: the user is
// told what the name must say, with a name of the season worked in as the example. Nothing is asked.
TEST(Opdrachtregel, NaamZonderSoortEnSeizoen)
{
    Opdrachtregel o;
    const QByteArray leden = Inhoud(o.Bestand(2025));
    for (const char* naam : {"A.exp", "Leden.exp", "mijnleden.exp", "Leden2x.exp", "notities.txt"}) {
        SCOPED_TRACE(naam);
        const QString bestand = o.pad(QString::fromLatin1(naam));
        QFile f(bestand);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(leden);
        f.close();
        o.ui.messages.clear();
        EXPECT_FALSE(ImporteerVanOpdrachtregel(*o.p, o.d, {bestand}));
        EXPECT_TRUE(o.ui.questions.empty());
        ASSERT_EQ(o.ui.messages.size(), 1u);
        EXPECT_EQ(o.ui.messages[0].first, MessageKind::Warning);
        EXPECT_EQ(o.ui.messages[0].second,
                  o.tekst(tekst::Hoofdvenster::NaamZonderSoort).arg(QString::fromLatin1(naam), QStringLiteral("Leden25.exp")));
        EXPECT_FALSE(LidBestaat(o.db(), 7));
    }
    // A relative name is taken from the working folder, as the file manager's own start has it.
    const QString werkmap = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QFileInfo(o.pad(QStringLiteral("A.exp"))).path()));
    EXPECT_EQ(OpdrachtregelBestand({QStringLiteral("mijn"), QStringLiteral("Leden25.exp")}), QDir::current().filePath(QStringLiteral("mijn Leden25.exp")));
    QDir::setCurrent(werkmap);
    EXPECT_TRUE(OpdrachtregelBestand({}).isEmpty());
}

// Of every kind, a name that is no regular file (a pipe without a writer, a link to /dev/zero) and a file
// with a line longer than any document holds are refused at once after the question, with the file named;
// no season is made and the database file is as it was.
TEST(Opdrachtregel, GeenGewoonBestandEnTeLangeRegel)
{
    Opdrachtregel o;
    o.p->AlgemeneGegevens.Internecompetitie = false;
    o.p->AlgemeneGegevens.Externecompetitie = false;
    o.p->AlgemeneGegevens.Financieleregistratie = false;
    QTemporaryDir map;
    for (const uitwisseling::Soort soort :
         {uitwisseling::Soort::Leden, uitwisseling::Soort::Intern, uitwisseling::Soort::Extern, uitwisseling::Soort::Financieel}) {
        const QString bestand = map.filePath(uitwisseling::BestandsNaam(soort, 2023));
        for (const char* vorm : {"pipe", "/dev/zero", "long line"}) {
            SCOPED_TRACE(bestand.toStdString() + ": " + vorm);
            QFile::remove(bestand);
            const QString zo = QString::fromLatin1(vorm);
            if (zo == QStringLiteral("pipe")) {
                ASSERT_EQ(::mkfifo(QFile::encodeName(bestand).constData(), 0600), 0);
            } else if (zo == QStringLiteral("/dev/zero")) {
                ASSERT_TRUE(QFile::link(zo, bestand));
            } else {
                QFile f(bestand);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write("<Tesmar Leden>\r\n  <Versie>\r\n    <Major>" + QByteArray(LangsteBestandsregel + 1, '5') + "</Major>\r\n");
            }
            o.ui.messages.clear();
            o.ui.questions.clear();
            const QByteArray voor = Inhoud(o.db().path());
            o.ui.answers = {Answer::Yes};
            EXPECT_FALSE(ImporteerVanOpdrachtregel(*o.p, o.d, {bestand}));
            EXPECT_EQ(o.ui.questions.size(), 1u); // the import's question, not the season's
            ASSERT_EQ(o.ui.messages.size(), 1u);
            EXPECT_EQ(o.ui.messages[0].first, MessageKind::Error);
            EXPECT_EQ(o.ui.messages[0].second, zo == QStringLiteral("long line")
                                                   ? o.tekst(tekst::Woorden::RegelTeLang).arg(bestand).arg(3)
                                                   : o.tekst(tekst::Woorden::GeenGewoonBestand).arg(bestand));
            EXPECT_FALSE(SeizoenBestaat(o.db(), 2023));
            EXPECT_EQ(Inhoud(o.db().path()), voor);
            EXPECT_EQ(o.p->sel.HuidigJaar, 2025);
        }
    }
}

// The internal competition document of this season, exported and taken in again from the command line; a
// damaged one is refused with the driver's message; an installation that runs a single internal
// competition itself refuses it with message 25 before asking.
TEST(Opdrachtregel, InterneCompetitie)
{
    Opdrachtregel o;
    o.p->AlgemeneGegevens.Internecompetitie = false;
    const QString bestand = o.pad(uitwisseling::BestandsNaam(uitwisseling::Soort::Intern, 2025));
    const CompetitieDocumentOmgeving c{Omgeving::Van(*o.p), o.p->AlgemeneGegevens, o.p->Jaargegevens,
                                       o.p->Competitiegegevens, o.p->Poulegegevens, o.p->ClubTeamGegevens};
    ASSERT_TRUE(ExporteerIntern(c, bestand));
    QFile f(bestand);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray goed = f.readAll();
    f.close();

    o.ui.answers = {Answer::No};
    EXPECT_FALSE(ImporteerVanOpdrachtregel(*o.p, o.d, {bestand}));
    ASSERT_EQ(o.ui.questions.size(), 1u);
    EXPECT_EQ(o.ui.questions[0], o.tekst(tekst::Hoofdvenster::VraagImportIntern).arg(QFileInfo(bestand).fileName()));
    // Yes to the import, No to the list layouts the file carries.
    o.ui.answers = {Answer::Yes, Answer::No};
    EXPECT_TRUE(ImporteerVanOpdrachtregel(*o.p, o.d, {bestand}));
    EXPECT_TRUE(o.ui.messages.empty()) << (o.ui.messages.empty() ? std::string() : o.ui.messages[0].second.toStdString());
    EXPECT_EQ(o.p->sel.HuidigJaar, 2025);

    // Cut off halfway: refused, and the database file is as it was.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(goed.left(goed.size() / 2));
    f.close();
    const QByteArray voor = Inhoud(o.db().path());
    o.ui.answers = {Answer::Yes};
    EXPECT_FALSE(ImporteerVanOpdrachtregel(*o.p, o.d, {bestand}));
    EXPECT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(Inhoud(o.db().path()), voor);

    o.ui.messages.clear();
    o.p->AlgemeneGegevens.Internecompetitie = true;
    o.p->Jaargegevens.AantalGroepen = 1;
    EXPECT_FALSE(ImporteerVanOpdrachtregel(*o.p, o.d, {bestand}));
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].second, o.tekst(tekst::Hoofdvenster::InternHierBijgehouden));
}

// The financial document of another season from the command line: the question first, the season made
// after its own question and left again afterwards; a damaged one refused with the database file as it
// was; an installation that keeps its own books refuses it with message 27 before asking.
TEST(Opdrachtregel, FinancieleGegevens)
{
    Opdrachtregel o;
    o.p->AlgemeneGegevens.ExportXML = false;
    // The books are kept elsewhere: this installation takes the financial files in.
    o.p->AlgemeneGegevens.Financieleregistratie = false;
    financien::VoegRekeningToe(test::Pen(o.db()), 2025, {4711, 0, 0, QStringLiteral("Bank"), {}, false, 0, 0});
    const std::optional<QByteArray> goed = MaakFinancieelBestand({Omgeving::Van(*o.p), o.p->AlgemeneGegevens, o.p->Jaargegevens});
    ASSERT_TRUE(goed.has_value());
    // The same books as season 2024's file.
    QByteArray ander = *goed;
    ander.replace("2025 led", "2024 led").replace("2025 fin", "2024 fin");
    const QString bestand = o.pad(uitwisseling::BestandsNaam(uitwisseling::Soort::Financieel, 2024));
    auto schrijf = [&bestand](const QByteArray& b) {
        QFile f(bestand);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
    };
    schrijf(ander);

    o.ui.answers = {Answer::Yes, Answer::Yes};
    EXPECT_TRUE(ImporteerVanOpdrachtregel(*o.p, o.d, {bestand}));
    EXPECT_TRUE(o.ui.messages.empty()) << (o.ui.messages.empty() ? std::string() : o.ui.messages[0].second.toStdString());
    ASSERT_EQ(o.ui.questions.size(), 2u);
    EXPECT_EQ(o.ui.questions[0], o.tekst(tekst::Hoofdvenster::VraagImportFinancieel).arg(QFileInfo(bestand).fileName()));
    EXPECT_TRUE(financien::RekeningBestaat(o.db(), 2024, 4711));
    EXPECT_EQ(o.p->sel.HuidigJaar, 2025);

    // Cut off in a line: refused, and the database file is as it was.
    schrijf(ander.left(ander.size() - 20));
    const QByteArray voor = Inhoud(o.db().path());
    o.ui.answers = {Answer::Yes};
    EXPECT_FALSE(ImporteerVanOpdrachtregel(*o.p, o.d, {bestand}));
    EXPECT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(Inhoud(o.db().path()), voor);

    // Well formed, but a planned payment on an account the season does not have: refused whole with what
    // cannot be and its line, and the database file is as it was.
    QByteArray plan = ander;
    ASSERT_GE(plan.indexOf("//  de betalingsagenda\r\n"), 0);
    const QByteArray regel = "1    " "9999      " "01-10-2024" "0    " "0         " "-9.95     " "Huur                                    "
                                                   "0    0    2    0    0     0    \r\n";
    plan.replace("//  de betalingsagenda\r\n", "//  de betalingsagenda\r\n" + regel);
    schrijf(plan);
    o.ui.messages.clear();
    o.ui.answers = {Answer::Yes};
    EXPECT_FALSE(ImporteerVanOpdrachtregel(*o.p, o.d, {bestand}));
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_TRUE(o.ui.messages[0].second.contains(QStringLiteral("9999"))) << o.ui.messages[0].second.toStdString();
    EXPECT_TRUE(o.ui.messages[0].second.contains(o.tekst(tekst::ImportFinancieel::RegelVanBestand).arg(plan.left(plan.indexOf(regel)).count('\n') + 1)))
        << o.ui.messages[0].second.toStdString();
    EXPECT_EQ(Inhoud(o.db().path()), voor);

    o.ui.messages.clear();
    o.p->AlgemeneGegevens.Financieleregistratie = true;
    EXPECT_FALSE(ImporteerVanOpdrachtregel(*o.p, o.d, {bestand}));
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].second, o.tekst(tekst::Hoofdvenster::FinancienHierBijgehouden));
}

// A member file and a financial file of the season worked in, each bringing a new member: the members mark its
// competitions with the import's commit, and the command line recalculates them on the record that took the marks
// as stored.
TEST(Opdrachtregel, ImportenMetLedenHerberekenenWatZeMarkeerden)
{
    for (const bool financieel : {false, true}) {
        SCOPED_TRACE(financieel);
        Opdrachtregel o;
        o.p->AlgemeneGegevens.Financieleregistratie = false;
        QString bestand = o.Bestand(2025);
        if (financieel) {
            const std::optional<QByteArray> b = MaakFinancieelBestand({Omgeving::Van(*o.p), o.p->AlgemeneGegevens, o.p->Jaargegevens});
            ASSERT_TRUE(b.has_value());
            // The member file's document at its head, instead of the season's own.
            const qsizetype eigen = uitwisseling::leden::LedenKop(*b, uitwisseling::Soort::Financieel).value_or(QByteArray()).size();
            QFile leden(bestand);
            ASSERT_TRUE(leden.open(QIODevice::ReadOnly));
            bestand = o.pad(uitwisseling::BestandsNaam(uitwisseling::Soort::Financieel, 2025));
            QFile f(bestand);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(leden.readAll() + b->mid(eigen));
        }
        o.p->Competitiegegevens.Gegevens[1].Sorteren = false; // as a recalculation leaves it
        ASSERT_TRUE(o.p->Competitiegegevens.Write(o.db(), o.p->sel, 1, 1));
        std::vector<bool> gemarkeerd; // the record's mark at each recalculation
        o.d.bijAanroep = [&](const QString& naam) {
            if (naam == QLatin1String("SorterenIntern"))
                gemarkeerd.push_back(o.p->Competitiegegevens.Gegevens[1].Sorteren);
        };
        o.ui.answers = {Answer::Yes};
        ASSERT_TRUE(ImporteerVanOpdrachtregel(*o.p, o.d, {bestand}));
        EXPECT_EQ(gemarkeerd, std::vector<bool>{true});
        // Owed in the database until the window's recalculation (here it only notes it) clears it.
        EXPECT_EQ(recordtabellen::GemarkeerdeCompetities(o.db(), 2025), std::vector<int>{1});
        EXPECT_TRUE(o.ui.messages.empty()) << (o.ui.messages.empty() ? std::string() : o.ui.messages[0].second.toStdString());
    }
}

// The external competition document of this season, exported and taken in again from the command line;
// a damaged one is refused with the driver's
// message and changes nothing; an installation that runs the federation competition itself refuses it
// with message 26 before asking.
TEST(Opdrachtregel, ExterneCompetitie)
{
    Opdrachtregel o;
    o.p->AlgemeneGegevens.Externecompetitie = false;
    const QString bestand = o.pad(uitwisseling::BestandsNaam(uitwisseling::Soort::Extern, 2025));
    const CompetitieDocumentOmgeving c{Omgeving::Van(*o.p), o.p->AlgemeneGegevens, o.p->Jaargegevens,
                                       o.p->Competitiegegevens, o.p->Poulegegevens, o.p->ClubTeamGegevens};
    ASSERT_TRUE(ExporteerExtern(c, bestand));
    QFile f(bestand);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray goed = f.readAll();
    f.close();

    o.ui.answers = {Answer::Yes};
    EXPECT_TRUE(ImporteerVanOpdrachtregel(*o.p, o.d, {bestand}));
    ASSERT_EQ(o.ui.questions.size(), 1u);
    EXPECT_EQ(o.ui.questions[0], o.tekst(tekst::Hoofdvenster::VraagImportExtern).arg(QFileInfo(bestand).fileName()));
    EXPECT_TRUE(o.ui.messages.empty()) << (o.ui.messages.empty() ? std::string() : o.ui.messages[0].second.toStdString());

    // Cut short: refused, and the database file is as it was.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(goed.left(goed.size() - 20));
    f.close();
    const QByteArray voor = Inhoud(o.db().path());
    o.ui.answers = {Answer::Yes};
    EXPECT_FALSE(ImporteerVanOpdrachtregel(*o.p, o.d, {bestand}));
    EXPECT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(Inhoud(o.db().path()), voor);

    o.ui.messages.clear();
    o.ui.questions.clear();
    o.p->AlgemeneGegevens.Externecompetitie = true;
    EXPECT_FALSE(ImporteerVanOpdrachtregel(*o.p, o.d, {bestand}));
    EXPECT_TRUE(o.ui.questions.empty());
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].second, o.tekst(tekst::Hoofdvenster::ExternHierBijgehouden));
}

// A damaged member, internal or external file named for a season the database lacks is read and checked
// whole first: refused with its line and field before the season's question, and no season is made. A
// member name longer than its field is one such damage (the database would refuse it), never an abort.
TEST(Opdrachtregel, BeschadigdBestandVanEenOntbrekendSeizoen)
{
    Opdrachtregel o;
    o.p->AlgemeneGegevens.Internecompetitie = false;
    o.p->AlgemeneGegevens.Externecompetitie = false;
    o.p->AlgemeneGegevens.ExportXML = true;
    const CompetitieDocumentOmgeving c{Omgeving::Van(*o.p), o.p->AlgemeneGegevens, o.p->Jaargegevens,
                                       o.p->Competitiegegevens, o.p->Poulegegevens, o.p->ClubTeamGegevens};
    // Season 2025's documents, as season 2023's.
    auto document = [&](uitwisseling::Soort soort) {
        const QString pad = o.pad(QStringLiteral("bron.exp"));
        EXPECT_TRUE(soort == uitwisseling::Soort::Intern ? ExporteerIntern(c, pad) : ExporteerExtern(c, pad));
        return Inhoud(pad).replace("<Jaar>2025</Jaar>", "<Jaar>2023</Jaar>");
    };
    const QByteArray intern = document(uitwisseling::Soort::Intern), extern_ = document(uitwisseling::Soort::Extern);
    QByteArray leden = Inhoud(o.Bestand(2023));
    struct Geval {
        const char* naam;
        uitwisseling::Soort soort;
        QByteArray inhoud;
        QString melding = {}; // how the message begins, when it matters
    };
    const Geval gevallen[] = {
        {"member name too long", uitwisseling::Soort::Leden,
         QByteArray(leden).replace("<Naam>Zeven</Naam>", "<Naam>" + QByteArray(26, 'z') + "</Naam>")},
        // Files of another club that lost or would lose a value on the way: refused with line and field.
        {"empty member file", uitwisseling::Soort::Leden, QByteArray(), o.tekst(tekst::ImportLeden::LeegBestand)},
        {"member name over two lines", uitwisseling::Soort::Leden, QByteArray(leden).replace("<Naam>Zeven</Naam>", "<Naam>Ze\r\nven</Naam>"),
         o.tekst(tekst::ImportLeden::Onleesbaar)},
        {"member field of another spelling", uitwisseling::Soort::Leden,
         QByteArray(leden).replace("<Naam>Zeven</Naam>", "<naam>Zeven</naam>"), o.tekst(tekst::ImportLeden::Onleesbaar)},
        {"member birth date unreadable", uitwisseling::Soort::Leden,
         QByteArray(leden).replace("<Geboortedatum></Geboortedatum>", "<Geboortedatum>5-3-70</Geboortedatum>"), o.tekst(tekst::ImportLeden::Onleesbaar)},
        {"two member documents that differ", uitwisseling::Soort::Leden,
         leden + QByteArray(leden).replace("<Naam>Zeven</Naam>", "<Naam>Acht</Naam>"), o.tekst(tekst::ImportLeden::AnderLedendeel)},
        {"empty internal document", uitwisseling::Soort::Intern, QByteArray("\r\n"), o.tekst(tekst::ImportIntern::LeegBestand)},
        {"member file cut", uitwisseling::Soort::Leden, leden.left(leden.size() - 30)},
        {"internal document cut", uitwisseling::Soort::Intern, intern.left(intern.size() / 2)},
        {"internal document's member part damaged", uitwisseling::Soort::Intern,
         QByteArray(intern).replace(intern.indexOf("<Jaar>2023</Jaar>"), 17, "<Jaar>twee</Jaar>")},
        {"external document cut", uitwisseling::Soort::Extern, extern_.left(extern_.size() - 20)},
        {"external document of another season", uitwisseling::Soort::Extern,
         QByteArray(extern_).replace("<Jaar>2023</Jaar>", "<Jaar>2022</Jaar>")},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QString bestand = o.pad(uitwisseling::BestandsNaam(g.soort, 2023));
        QFile f(bestand);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(g.inhoud);
        f.close();
        o.ui.messages.clear();
        o.ui.questions.clear();
        const QByteArray voor = Inhoud(o.db().path());
        o.ui.answers = {Answer::Yes};
        EXPECT_FALSE(ImporteerVanOpdrachtregel(*o.p, o.d, {bestand}));
        EXPECT_EQ(o.ui.questions.size(), 1u); // the import's question, not the season's
        ASSERT_EQ(o.ui.messages.size(), 1u);
        EXPECT_EQ(o.ui.messages[0].first, MessageKind::Error);
        EXPECT_TRUE(o.ui.messages[0].second.startsWith(g.melding)) << o.ui.messages[0].second.toStdString();
        EXPECT_FALSE(SeizoenBestaat(o.db(), 2023));
        EXPECT_EQ(Inhoud(o.db().path()), voor);
        EXPECT_EQ(o.p->sel.HuidigJaar, 2025);
    }
}

// A document of a season that is not here, well-formed but holding what the stored data may never hold (a game
// both players played with white): only the import's own transaction finds that, after the season was made for
// it. The file is refused with what is impossible, the season made for it goes again, and the season worked in
// is current again.
TEST(Opdrachtregel, OnmogelijkDocumentVanEenOntbrekendSeizoenMaaktGeenSeizoen)
{
    Opdrachtregel o;
    o.p->AlgemeneGegevens.Internecompetitie = false;
    o.p->AlgemeneGegevens.ExportXML = true;
    {
        ClubBouwer b(o.db(), 2025);
        b.spelers(8, 7).competitie(1, CompetitieInstellingen(QStringLiteral("Dinsdag"))).deelnemers(1, 8, 7).partij(1, 1, 1, 7, 8, 2);
    }
    o.p->Competitiegegevens.Read(o.db(), o.p->sel, o.p->Jaargegevens.AantalGroepen);
    const CompetitieDocumentOmgeving c{Omgeving::Van(*o.p), o.p->AlgemeneGegevens, o.p->Jaargegevens,
                                       o.p->Competitiegegevens, o.p->Poulegegevens, o.p->ClubTeamGegevens};
    const QString bron = o.pad(QStringLiteral("bron.exp"));
    ASSERT_TRUE(ExporteerIntern(c, bron));
    // Member numbers are handed out once over all seasons: the file's members may not be this season's here.
    for (const char* tabel : {"RndUitsl", "LedenGrp", "Leden"})
        o.db().exec(QStringLiteral("Delete From %1 Where Jaar = 2025").arg(QLatin1String(tabel)));
    QByteArray inhoud = Inhoud(bron).replace("<Jaar>2025</Jaar>", "<Jaar>2023</Jaar>");
    ASSERT_EQ(inhoud.count("<Kleur>Z</Kleur>"), 1);
    inhoud.replace("<Kleur>Z</Kleur>", "<Kleur>W</Kleur>");
    const QString bestand = o.pad(uitwisseling::BestandsNaam(uitwisseling::Soort::Intern, 2023));
    QFile f(bestand);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
    f.close();

    o.ui.answers = {Answer::Yes, Answer::Yes, Answer::No}; // the import, the season, the list layouts
    EXPECT_FALSE(ImporteerVanOpdrachtregel(*o.p, o.d, {bestand}));
    EXPECT_EQ(o.ui.questions.size(), 3u);
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].first, MessageKind::Error);
    EXPECT_TRUE(o.ui.messages[0].second.contains(QStringLiteral("Gijs Speler7 en Hanna Speler8 spelen hun partij in ronde 1")))
        << o.ui.messages[0].second.toStdString();
    EXPECT_FALSE(SeizoenBestaat(o.db(), 2023));
    EXPECT_EQ(o.p->sel.HuidigJaar, 2025);
}

// The provisional members' steps follow every import from the command line that took members in: the
// member file, and the financial document with its member document at the head.
TEST(Opdrachtregel, VoorlopigeLedenNaElkeImport)
{
    Opdrachtregel o;
    std::vector<std::pair<int, int>> gezien; // season, new members
    const NaLedenImport na = [&gezien](int jaar, const uitwisseling::LedenImportUitkomst& u) { gezien.emplace_back(jaar, u.nieuweLeden); };
    o.ui.answers = {Answer::Yes, Answer::Yes};
    EXPECT_TRUE(ImporteerVanOpdrachtregel(*o.p, o.d, {o.Bestand(2024)}, na));
    EXPECT_EQ(gezien, (std::vector<std::pair<int, int>>{{2024, 1}}));

    gezien.clear();
    o.p->AlgemeneGegevens.Financieleregistratie = false;
    const std::optional<QByteArray> fin = MaakFinancieelBestand({Omgeving::Van(*o.p), o.p->AlgemeneGegevens, o.p->Jaargegevens});
    ASSERT_TRUE(fin.has_value());
    const QString bestand = o.pad(uitwisseling::BestandsNaam(uitwisseling::Soort::Financieel, 2025));
    QFile f(bestand);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(*fin);
    f.close();
    o.ui.answers = {Answer::Yes};
    EXPECT_TRUE(ImporteerVanOpdrachtregel(*o.p, o.d, {bestand}, na));
    EXPECT_EQ(gezien, (std::vector<std::pair<int, int>>{{2025, 0}}));
}

} // namespace club::test
