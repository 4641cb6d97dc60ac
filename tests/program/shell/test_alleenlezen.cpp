// A database the user may only read, at start, while he looks at it and tries to change it, and at the end:
// it opens as its notice says, every change is refused in one message that names the file, and its bytes stay
// as they were. The administrator may write any file, so the database is opened to be read alone here; the
// process tests (test_opstartproces.cpp) meet it through the file's rights.
#include "clubbouwer.h"
#include "kerntest.h"
#include "qstringprint.h"

#include "app/lists/lijstomgeving.h"
#include "competition/ronden.h"
#include "program/shell/afsluiten.h"
#include "program/shell/clubgegevens.h"
#include "program/shell/foutmelding.h"
#include "program/shell/opdrachtregel.h"
#include "program/shell/opstart.h"
#include "program/shell/opstartteksten.h"
#include "tekst/appdialogs.h"
#include "website/website.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

namespace alleenlezen {

// A club database as its secretary left it, started once and used in season 2025, holding what the next start
// would write to it: a round whose counter lags, a tournament player numbered below 10001, competitions marked
// for recalculation, a main picture that is gone, no club row, a backup folder; `wijzig` changes it further.
// Then closed, with the next start a year later: season 2026 is not made yet.
QString MaakClub(Installatie& i, const std::function<void(Installatie&)>& wijzig = {})
{
    EXPECT_TRUE(OpenDataBase(*i.p, i.d));
    ClubBouwer(i.db(), 2025).samen([](ClubBouwer& club) {
        club.spelers(4).deelnemers(1, 4).toernooiSpeler(5, QStringLiteral("Toer"), QStringLiteral("Nooi"));
        club.partij(1, 1, 1, 1, 2, 2).partij(1, 1, 2, 3, 4, 1).teSorteren();
    });
    i.db().exec(QStringLiteral("UPDATE Groepgeg SET LaatstIngevoerdeRonde = 0"));
    i.zetAlgemeen(QStringLiteral("Voorplaat"), QStringLiteral("weg.jpg"));
    i.db().exec(QStringLiteral("DELETE FROM Clubgeg"));
    if (wijzig)
        wijzig(i);
    const QString bestand = i.db().path();
    i.db().close();
    i.p->mappen.DBBackupPath = i.pad(QStringLiteral("backup/"));
    i.p->mappen.ExportPath = i.pad(QStringLiteral("export/"));
    QDir().mkpath(i.p->mappen.ExportPath);
    i.p->Vandaag = QDate(2026, 10, 15);
    i.p->GereedBestand.clear();
    i.ui.messages.clear();
    i.d.log.clear();
    return bestand;
}

QString Werking()
{
    return OpstartBericht(OpstartTekst::AlleenLezenWerking, TaalNederlands);
}

QString Geweigerd(const QString& bestand)
{
    return OpstartBericht(OpstartTekst::AlleenLezenOpslag, TaalNederlands).arg(bestand);
}

} // namespace alleenlezen

using namespace alleenlezen;

TEST(ReadOnlyStart, TheClubIsShownAsStoredEveryChangeIsRefusedOnceAndNoByteChanges)
{
    Installatie i;
    const QString bestand = MaakClub(i);
    const QByteArray voor = Inhoud(bestand);
    i.db().open(bestand, false, db::Access::ReadOnly);

    ASSERT_TRUE(OpenDataBase(*i.p, i.d)) << i.meldingen().join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(i.meldingen(), QStringList{OpstartBericht(OpstartTekst::AlleenLezenBestand, TaalNederlands).arg(bestand, Werking())});
    EXPECT_EQ(i.p->GereedBestand, bestand);
    // The last season stored, nothing rolled over or made, and nothing the window was asked to write.
    EXPECT_EQ(i.p->sel.HuidigJaar, 2025);
    for (const char* gevraagd : {"NieuwSeizoenDialoog", "TestHoogsteWaarde 1", "ImporteerLijsten", "ImporteerTeksten"})
        EXPECT_FALSE(i.d.log.contains(QLatin1String(gevraagd))) << gevraagd;
    // What the start would have written is held in memory.
    EXPECT_EQ(i.p->Competitiegegevens.Gegevens[1].LaatstIngevoerdeRonde, 1);
    EXPECT_TRUE(i.p->Competitiegegevens.Gegevens[1].Sorteren) << "still owed, for a start that can write";
    EXPECT_NE(i.p->AlgemeneGegevens.Voorplaat, QStringLiteral("weg.jpg"));
    EXPECT_TRUE(i.p->Clubgegevens.Clubnaam.isEmpty());
    EXPECT_TRUE(i.db().exists(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), 5}}));

    // A look: the website of the competition, into a folder the user may write.
    Programma& p = *i.p;
    p.sel.HuidigeGroep = 1;
    BepaalStartenEindronde(p.Competitiegegevens.Gegevens[1], p.sel);
    const website::Site site = website::MaakSite(LijstOmgeving::Van(p), QDateTime(QDate(2026, 10, 15), QTime(20, 0)));
    ASSERT_TRUE(website::SchrijfSite(site, i.pad(QStringLiteral("site/"))));
    EXPECT_GE(QDir(i.pad(QStringLiteral("site/"))).entryList(QDir::Files).size(), 4);

    // A change: refused once, in words that name the file, and the session keeps what was typed.
    ClubgegevensSessie club(p);
    club.invoer.Tekst<&TClubgeg::Clubnaam>().zet(QStringLiteral("De Toren"));
    EXPECT_FALSE(club.Opslaan());
    ASSERT_EQ(i.ui.messages.size(), 2u);
    EXPECT_EQ(i.ui.messages.back().second, MetWaarde(p.Bericht(tekst::Clubgegevens::OpslaanMislukt), Geweigerd(bestand)));
    EXPECT_TRUE(club.Gewijzigd());

    // The menu's recalculation of every competition: one refusal, in the same words alone, before any competition.
    try {
        SorteerAlleCompetities(p, i.d);
        ADD_FAILURE() << "recalculated a database read alone";
    } catch (const db::DbError& e) {
        EXPECT_EQ(FoutTekst(p, e), Geweigerd(bestand));
    }
    EXPECT_EQ(i.d.aantal(QStringLiteral("SorterenIntern")), 1) << "only the season load's, which the window passes by";

    // The season's exports, as the end's upload writes them.
    const QStringList uitgevoerd = ExporteerVoorUpload(p);
    ASSERT_EQ(uitgevoerd.size(), 2);
    EXPECT_EQ(i.ui.messages.size(), 2u) << i.meldingen().join(QStringLiteral("; ")).toStdString();

    // An import named on the command line (of a club that keeps its members elsewhere) of a file that names a member
    // otherwise (its own file read back would write nothing): asked, then refused once in the same words.
    {
        QFile f(uitgevoerd.front());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray inhoud = f.readAll();
        ASSERT_TRUE(inhoud.contains("Nooi"));
        inhoud.replace("Nooi", "Noor");
        ASSERT_TRUE(f.seek(0));
        f.write(inhoud);
    }
    p.AlgemeneGegevens.Ledenregistratie = false;
    i.ui.answers = {Answer::Yes};
    QStringList gezegd;
    try {
        EXPECT_FALSE(ImporteerVanOpdrachtregel(p, i.d, {uitgevoerd.front()}));
    } catch (const db::DbError& e) {
        gezegd << FoutTekst(p, e); // what the window tells of a failure that reaches it (THoofdform::VoerUit)
    }
    gezegd = i.meldingen().mid(2) + gezegd;
    ASSERT_EQ(gezegd.size(), 1) << gezegd.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(gezegd.front().contains(Geweigerd(bestand))) << gezegd.front().toStdString();
    i.ui.messages.resize(2);

    // The end: no compaction, no backup, nothing said.
    Afsluiten(p);
    EXPECT_FALSE(i.db().isOpen());
    EXPECT_FALSE(QFileInfo::exists(i.pad(QStringLiteral("backup/Tesmar.sqlite"))));
    EXPECT_EQ(i.ui.messages.size(), 2u);
    EXPECT_EQ(Inhoud(bestand), voor);
    EXPECT_EQ(QDir(QFileInfo(bestand).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(bestand).fileName()});
}

// A database that would have to be written before it could be used is refused, in words that say so and that
// nothing changed; the start ends and the file is as it was.
TEST(ReadOnlyStart, ADatabaseThatMustFirstBeWrittenIsRefusedUnchanged)
{
    const struct {
        const char* geval;
        std::function<void(Installatie&)> wijzig;
    } gevallen[] = {
        {"an older database", [](Installatie& i) { i.zetAlgemeen(QStringLiteral("DataBaseVersie"), QStringLiteral("117")); }},
        {"older texts", [](Installatie& i) { i.zetAlgemeen(QStringLiteral("TekstVersieNL"), QStringLiteral("5500")); }},
        {"a column added later",
         [](Installatie& i) { i.db().dropColumn(QStringLiteral("Algemeen"), QStringLiteral("FTPTLSVerplicht")); }},
        {"no general settings", [](Installatie& i) { i.db().exec(QStringLiteral("DELETE FROM Algemeen")); }},
        {"no season", [](Installatie& i) { i.db().exec(QStringLiteral("DELETE FROM Jaargeg")); }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geval);
        Installatie i;
        const QString bestand = MaakClub(i, g.wijzig);
        const QByteArray voor = Inhoud(bestand);
        i.db().open(bestand, false, db::Access::ReadOnly);
        EXPECT_FALSE(OpenDataBase(*i.p, i.d));
        EXPECT_EQ(i.meldingen(), QStringList{OpstartBericht(OpstartTekst::AlleenLezenVerouderd, TaalNederlands).arg(bestand)});
        EXPECT_TRUE(i.p->GereedBestand.isEmpty());
        for (const char* gevraagd : {"DatabaseUpdate 117", "ImporteerLijsten", "ImporteerTeksten", "NieuwSeizoenDialoog"})
            EXPECT_FALSE(i.d.log.contains(QLatin1String(gevraagd))) << gevraagd;
        Afsluiten(*i.p);
        EXPECT_EQ(Inhoud(bestand), voor);
    }
}
