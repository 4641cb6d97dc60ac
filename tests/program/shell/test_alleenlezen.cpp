// A database the user may only read, at start, while he looks at it and tries to change it, and at the end:
// it opens as its notice says, every change is refused in one message that names the file, and its bytes stay
// as they were. The administrator may write any file, so the database is opened to be read alone here; the
// process tests (test_opstartproces.cpp) meet it through the file's rights.
#include "clubbouwer.h"
#include "kerntest.h"
#include "qstringprint.h"

#include "app/lists/lijstomgeving.h"
#include "app/texts/importeren.h"
#include "app/texts/teksten.h"
#include "app/texts/teksttabellen.h"
#include "competition/ronden.h"
#include "database/upgrade/upgrade.h"
#include "program/shell/afsluiten.h"
#include "program/shell/clubgegevens.h"
#include "program/shell/foutmelding.h"
#include "program/shell/opdrachtregel.h"
#include "program/shell/opstart.h"
#include "program/shell/opstartteksten.h"
#include "tekst/appdialogs.h"
#include "shippedtexts.h"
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

// A club database of language `taal` as an earlier version leaves it: of database version 117 (before step 118's
// column) and without the column added later, its texts of version 5500, the other language's texts fewer than this
// version ships and a few of its own missing, and the old data the readers once mended as they read it: a bye
// without an opponent, a playing participant starting in round 0, no club row. Closed.
QString MaakOudeClub(Installatie& i, int taal)
{
    EXPECT_TRUE(OpenDataBase(*i.p, i.d));
    ClubBouwer(i.db(), 2025).samen([](ClubBouwer& club) {
        club.spelers(5).deelnemers(1, 5);
        club.partij(1, 1, 1, 1, 2, 2).partij(1, 1, 2, 3, 4, 1);
        club.uitslag({.lidnr = 5, .ronde = 1, .soort = WedstrijdType::Oneven, .score = 2, .nr = 3});
    });
    i.db().exec(QStringLiteral("UPDATE LedenGrp SET RondeVanStartPunten = 0 WHERE LidNummer = 3"));
    i.db().exec(QStringLiteral("DELETE FROM Clubgeg"));
    i.db().dropColumn(QStringLiteral("Algemeen"), QStringLiteral("RanglijstPerRondeOpWebsite"));
    i.db().dropColumn(QStringLiteral("Algemeen"), QStringLiteral("FTPTLSVerplicht"));
    i.zetAlgemeen(QStringLiteral("DataBaseVersie"), QStringLiteral("117"));
    for (const char* veld : {"TekstVersie", "TekstVersieNL", "TekstVersieEN"})
        i.zetAlgemeen(QLatin1String(veld), QStringLiteral("5500"));
    i.zetAlgemeen(QStringLiteral("Taal"), taal);
    const int ander = taal == TaalEngels ? TaalNederlands : TaalEngels;
    i.db().exec(QStringLiteral("DELETE FROM Teksten WHERE Taal = %1 AND rowid % 3 = 0").arg(ander));
    i.db().exec(QStringLiteral("DELETE FROM Teksten WHERE Taal = %1 AND SoortTekstItem <> %2 AND rowid % 500 = 0")
                    .arg(taal)
                    .arg(soorttekst::ItemInLijst));
    const QString bestand = i.db().path();
    i.db().close();
    i.ui.messages.clear();
    i.d.log.clear();
    return bestand;
}

// The window's work at a start that brings a database up to date, done for real: the upgrade, and the imports of
// the program's list layouts and texts in the database's language.
void WerkBij(Installatie& i)
{
    i.d.bijAanroep = [&i](const QString& naam) {
        Programma& p = *i.p;
        const QString map = QStringLiteral(TM_DATA_DIR "/");
        if (naam.startsWith(QLatin1String("DatabaseUpdate"))) {
            Omgeving o = Omgeving::Van(p);
            i.d.databaseUpdate = upgrade::WerkDatabaseBij(o, {}).gelukt;
        } else if (naam == QLatin1String("ImporteerLijsten")) {
            i.d.lijstenImport = ImporteerLijsten(p.db, map + QStringLiteral("Lijsten.xml"), p.sel.HuidigeTaal, p.ui);
        } else if (naam == QLatin1String("ImporteerTeksten")) {
            i.d.tekstenImport = ImporteerTeksten(p.db, map + QStringLiteral("Teksten.xml"), p.sel.HuidigeTaal,
                                                 VorigeTekstVersie(p.AlgemeneGegevens, p.sel.HuidigeTaal, p.Formaatinstellingen), p.ui);
        }
    };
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

// A database that would have to be written before it could be used is refused, in words that say what it needs
// and that nothing changed; the start ends and the file is as it was.
TEST(ReadOnlyStart, ADatabaseThatMustFirstBeWrittenIsRefusedUnchanged)
{
    const auto geenTekst = [](Installatie& i, int taal) {
        i.db().exec(QStringLiteral("DELETE FROM Teksten WHERE rowid = (SELECT min(rowid) FROM Teksten WHERE Taal = %1 "
                                   "AND SoortTekstItem <> %2)")
                        .arg(taal)
                        .arg(soorttekst::ItemInLijst));
    };
    const struct {
        const char* geval;
        std::function<void(Installatie&)> wijzig;
        OpstartTekst reden;
    } gevallen[] = {
        {"an older database", [](Installatie& i) { i.zetAlgemeen(QStringLiteral("DataBaseVersie"), QStringLiteral("117")); },
         OpstartTekst::AlleenLezenBijwerken},
        {"a column added later",
         [](Installatie& i) { i.db().dropColumn(QStringLiteral("Algemeen"), QStringLiteral("FTPTLSVerplicht")); },
         OpstartTekst::AlleenLezenBijwerken},
        {"older texts", [](Installatie& i) { i.zetAlgemeen(QStringLiteral("TekstVersieNL"), QStringLiteral("5500")); },
         OpstartTekst::AlleenLezenTeksten},
        {"a text of its language missing", [&](Installatie& i) { geenTekst(i, TaalNederlands); }, OpstartTekst::AlleenLezenTeksten},
        {"no general settings", [](Installatie& i) { i.db().exec(QStringLiteral("DELETE FROM Algemeen")); },
         OpstartTekst::AlleenLezenNietIngericht},
        {"no season", [](Installatie& i) { i.db().exec(QStringLiteral("DELETE FROM Jaargeg")); }, OpstartTekst::AlleenLezenGeenSeizoen},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geval);
        Installatie i;
        const QString bestand = MaakClub(i, g.wijzig);
        const QByteArray voor = Inhoud(bestand);
        i.db().open(bestand, false, db::Access::ReadOnly);
        EXPECT_FALSE(OpenDataBase(*i.p, i.d));
        EXPECT_EQ(i.meldingen(), QStringList{AlleenLezenGeweigerd(g.reden, bestand, TaalNederlands)});
        EXPECT_TRUE(i.meldingen().value(0).contains(QStringLiteral("Het programma heeft niets veranderd en stopt.")));
        EXPECT_TRUE(i.p->GereedBestand.isEmpty());
        for (const char* gevraagd : {"DatabaseUpdate 117", "ImporteerLijsten", "ImporteerTeksten", "NieuwSeizoenDialoog"})
            EXPECT_FALSE(i.d.log.contains(QLatin1String(gevraagd))) << gevraagd;
        Afsluiten(*i.p);
        EXPECT_EQ(Inhoud(bestand), voor);
    }

    // The texts of the other language count for nothing: the start imports only the database's own.
    Installatie i;
    const QString bestand = MaakClub(i, [&](Installatie& j) {
        j.db().exec(QStringLiteral("DELETE FROM Teksten WHERE Taal = %1").arg(TaalEngels));
    });
    const QByteArray voor = Inhoud(bestand);
    i.db().open(bestand, false, db::Access::ReadOnly);
    EXPECT_TRUE(OpenDataBase(*i.p, i.d));
    EXPECT_EQ(i.meldingen(), QStringList{OpstartBericht(OpstartTekst::AlleenLezenBestand, TaalNederlands).arg(bestand, Werking())});
    Afsluiten(*i.p);
    EXPECT_EQ(Inhoud(bestand), voor);
}

// A database an earlier version left, in either language: refused read-only for what it truly needs, brought up to
// date by one start that may write (the old data mended there once), then found up to date by every start after
// it: one that may write loads nothing and writes nothing, one that may only read opens it to be looked at.
TEST(ReadOnlyStart, ADatabaseOfAnEarlierVersionOnceThisVersionOpenedItOpensToBeLookedAt)
{
    for (const int taal : {TaalNederlands, TaalEngels}) {
        SCOPED_TRACE(taal);
        Installatie i;
        const QString bestand = MaakOudeClub(i, taal);
        const QByteArray oud = Inhoud(bestand);
        const auto tel = [&i](const char* sql) { return i.db().scalar(QLatin1String(sql)).toInt(); };
        const QStringList geladen{QStringLiteral("DatabaseUpdate 117"), QStringLiteral("ImporteerLijsten"),
                                  QStringLiteral("ImporteerTeksten")};

        // Read alone, as the earlier version left it: what it needs first is an upgrade.
        i.db().open(bestand, false, db::Access::ReadOnly);
        EXPECT_FALSE(OpenDataBase(*i.p, i.d));
        EXPECT_EQ(i.meldingen(), QStringList{AlleenLezenGeweigerd(OpstartTekst::AlleenLezenBijwerken, bestand, taal)});
        i.db().close();
        EXPECT_EQ(Inhoud(bestand), oud);

        // The first start that may write brings it up to date and mends the old data.
        i.ui.messages.clear();
        i.d.log.clear();
        WerkBij(i);
        i.db().open(bestand, false);
        ASSERT_TRUE(OpenDataBase(*i.p, i.d)) << i.meldingen().join(QStringLiteral("; ")).toStdString();
        for (const QString& stap : geladen)
            EXPECT_EQ(i.d.aantal(stap), 1) << stap.toStdString();
        EXPECT_EQ(i.p->AlgemeneGegevens.DataBaseVersie, QStringLiteral("118"));
        EXPECT_EQ(teksttabellen::AantalTekstenVanTaal(i.db(), taal), ShippedLanguageTextRows);
        EXPECT_LT(i.db().count(QStringLiteral("Teksten")), ShippedTextRows) << "the other language is left as it was";
        EXPECT_EQ(tel("SELECT count(*) FROM RndUitsl WHERE LidnummerTegenstander IS NULL"), 0);
        EXPECT_EQ(tel("SELECT count(*) FROM LedenGrp WHERE RondeVanStartPunten < 1"), 0);
        EXPECT_EQ(tel("SELECT count(*) FROM Clubgeg"), 1);
        i.db().close();
        const QByteArray bijgewerkt = Inhoud(bestand);

        // The next start that may write finds it up to date: nothing loaded, not a byte written.
        i.ui.messages.clear();
        i.d.log.clear();
        i.db().open(bestand, false);
        ASSERT_TRUE(OpenDataBase(*i.p, i.d)) << i.meldingen().join(QStringLiteral("; ")).toStdString();
        for (const QString& stap : geladen)
            EXPECT_FALSE(i.d.log.contains(stap)) << stap.toStdString();
        EXPECT_EQ(Wijzigingen(i.db()), 0);
        EXPECT_TRUE(i.meldingen().isEmpty()) << i.meldingen().join(QStringLiteral("; ")).toStdString();
        i.db().close();
        EXPECT_EQ(Inhoud(bestand), bijgewerkt);

        // Read alone, it opens to be looked at, with the notice alone, and keeps its bytes.
        i.ui.messages.clear();
        i.d.log.clear();
        i.db().open(bestand, false, db::Access::ReadOnly);
        ASSERT_TRUE(OpenDataBase(*i.p, i.d)) << i.meldingen().join(QStringLiteral("; ")).toStdString();
        EXPECT_EQ(i.meldingen(), QStringList{OpstartBericht(OpstartTekst::AlleenLezenBestand, taal)
                                                 .arg(bestand, OpstartBericht(OpstartTekst::AlleenLezenWerking, taal))});
        EXPECT_EQ(i.p->sel.HuidigeTaal, taal);
        for (const QString& stap : geladen)
            EXPECT_FALSE(i.d.log.contains(stap)) << stap.toStdString();
        Afsluiten(*i.p);
        EXPECT_EQ(Inhoud(bestand), bijgewerkt);
    }
}
