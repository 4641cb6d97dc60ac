// What used to end the program: a list that reads a damaged table, a failure inside a dialog, a
// season that names more competitions than it has, the end of a session during "Herbereken en
// sorteer", and a second installation on the database of a first. The program tells the user, and
// runs on or ends in its normal way.
#include "clubbouwer.h"
#include "vensterhulp.h"

#include "app/state/programma.h"
#include "app/state/rijsessie.h"
#include "app/ui/kit/sluitvraag.h"
#include "seasons/seizoen.h"
#include "program/shell/seizoenstart.h"
#include "program/window/afsluitsignalen.h"
#include "program/window/hoofdform.h"
#include "platform/db/database.h"
#include "platform/lockfile.h"
#include "platform/settingsfile.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>

using namespace club;
using namespace club::test;

namespace {

void RobuustWachtTot(const std::function<bool()>& klaar, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!klaar() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The boxes a test provoked that were failure reports ("QMessageBox: <text>").
QStringList Meldingen(const ModaleWachter& w)
{
    QStringList m;
    for (const QString& g : w.gezien)
        if (g.startsWith(QLatin1String("QMessageBox: ")))
            m << g.mid(13);
    return m;
}

// The season's competitions 2 .. n beside the first, each marked for recalculation.
void MaakCompetities(Programma& p, int n)
{
    ClubBouwer(p.db, p.sel.HuidigJaar).samen([n](ClubBouwer& club) {
        for (int g = 2; g <= n; ++g)
            club.competitie(g, StandaardGroepgeg(club.jaar(), QStringLiteral("competitie")));
        club.competities(n);
    });
}

// One member playing in competition 1 of the season, with a row of standings and a round played.
void MaakSpeler(Programma& p)
{
    ClubBouwer(p.db, p.sel.HuidigJaar).samen([](ClubBouwer& club) {
        club.persoon({.nummer = 1, .voornaam = QStringLiteral("Jan"), .naam = QStringLiteral("Jansen")})
            .lid({.lidnr = 1})
            .deelnemer({.lidnr = 1, .groep = 1, .speelt = true, .volgnummer = 1})
            .stand({.lidnr = 1, .groep = 1, .rang = 1, .totaalPunten = 1.0})
            .uitslag({.lidnr = 1, .groep = 1, .ronde = 1, .score = 2});
    });
}

// The registry of the program with the recalculation dialog counted.
DialoogRegister MetGeteldeHerberekening(int& getoond)
{
    DialoogRegister r = ProgrammaDialogen();
    const DialoogFabriek echt = r.Fabriek(QStringLiteral("TSorterenForm"));
    r.Registreer(QStringLiteral("TSorterenForm"), [echt, &getoond](const DialoogContext& c) {
        std::unique_ptr<QDialog> d = echt(c);
        QObject::connect(d.get(), &QDialog::finished, [&getoond] { ++getoond; });
        return d;
    });
    return r;
}

} // namespace

// The lists of the report, each opened after its table or field was damaged under the running
// program: the failure is told in plain words (without the statement), and the program goes on.
TEST(Robuustheid, LijstOpBeschadigdeTabelMeldtEnHetProgrammaLooptDoor)
{
    const struct {
        const char* item;
        const char* tabel;
        const char* veld; // empty: the table goes
    } gevallen[] = {
        {"RangLijst1", "Afgelint", ""},
        {"Wijzigspeler1", "LedenGrp", ""},
        {"Wijzigspeler1", "Spelers", ""},
        {"Wijzigspeler1", "Spelers", "Naam"},
        {"Rondegegevensperspeler1", "Afgelint", "TotaalPunten"},
        {"Uitslagen2", "RndUitsl", "Score"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.item) + " after " + g.tabel + "." + g.veld);
        Installatie installatie;
        auto venster = StartVenster(TProgramma::Schaken);
        Programma& p = venster->programma();
        MaakSpeler(p);
        {
            db::Database ander;
            ander.open(installatie.databaseBestand(TProgramma::Schaken), false);
            if (*g.veld)
                ander.dropColumn(QString::fromLatin1(g.tabel), QString::fromLatin1(g.veld));
            else
                ander.dropTable(QString::fromLatin1(g.tabel));
        }
        QAction* item = venster->MenuItem(QString::fromLatin1(g.item));
        ASSERT_TRUE(item && item->isEnabled());
        {
            ModaleWachter wachter;
            item->trigger();
            const QStringList m = Meldingen(wachter);
            ASSERT_FALSE(m.isEmpty()) << wachter.gezien.join(QStringLiteral(" | ")).toStdString();
            for (const QString& melding : m)
                for (const char* sql : {"SELECT", "FROM", "WHERE"})
                    EXPECT_FALSE(melding.contains(QLatin1String(sql))) << melding.toStdString();
        }
        // Running on: the database is open and the next command works.
        EXPECT_TRUE(p.db.isOpen());
        EXPECT_FALSE(venster->IsBezig());
        EXPECT_TRUE(venster->isVisible());
        ModaleWachter wachter;
        venster->MenuItem(QStringLiteral("Clubgegevens1"))->trigger();
        EXPECT_EQ(wachter.gezien.size(), 1);
        EXPECT_TRUE(wachter.gezien.value(0).startsWith(QLatin1String("club::TClubgegevensForm"))) << wachter.gezien.value(0).toStdString();
    }
}

// A failure inside an open dialog (a button whose action reads a broken table) reaches the same
// report: the dialog ends, its opener gets no result, and the program goes on.
TEST(Robuustheid, FoutInEenDialoogBeeindigtAlleenDieDialoog)
{
    Installatie installatie;
    DialoogRegister dialogen = ProgrammaDialogen();
    QPointer<QDialog> geopend;
    dialogen.Registreer(QStringLiteral("TProefForm"), [&geopend](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        auto d = std::make_unique<QDialog>(c.eigenaar);
        auto* knop = new QPushButton(QStringLiteral("Lees"), d.get());
        Programma& p = c.programma;
        QObject::connect(knop, &QPushButton::clicked, [&p] { p.db.query(QStringLiteral("SELECT * FROM Weg")).exec(); });
        QTimer::singleShot(0, knop, &QPushButton::click);
        geopend = d.get();
        return d;
    });
    // A dialog that fails while it is being shown.
    struct ToonFout : QDialog {
        using QDialog::QDialog;
        void showEvent(QShowEvent* e) override
        {
            QDialog::showEvent(e);
            throw db::DbError(db::ErrorKind::Schema, QStringLiteral("The row has no field Score"));
        }
    };
    dialogen.Registreer(QStringLiteral("TToonFoutForm"), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<ToonFout>(c.eigenaar);
    });
    // A dialog that edits, an entry typed in it, that fails: the failure ended what it was doing, so it ends unasked
    // and its entry goes.
    struct SessieFout : TSessieDialoog {
        SessieFout(QWidget* ouder, UserInterface& ui) : TSessieDialoog(ouder), ui_(ui)
        {
            sessie_.invoer = QStringLiteral("getypt");
            QTimer::singleShot(0, this, [] { throw std::runtime_error("vector::_M_range_check"); });
        }
        SessieSluiter Sluiter() override { return SessieSluiter(*this, ui_, sessie_, QStringLiteral("Opslaan?")); }
        UserInterface& ui_;
        InvoerSessie<QString> sessie_{QString(), [](const QString&) { return true; }};
    };
    // Its question, were it asked, answered No: the dialog ends either way.
    ScriptedUi vragen;
    dialogen.Registreer(QStringLiteral("TSessieFoutForm"), [&vragen](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<SessieFout>(c.eigenaar, vragen);
    });
    // A dialog that cannot be made at all.
    dialogen.Registreer(QStringLiteral("TKapotForm"), [](const DialoogContext&) -> std::unique_ptr<QDialog> {
        throw std::runtime_error("vector::_M_range_check");
    });
    auto venster = StartVenster(TProgramma::Schaken, std::move(dialogen));
    {
        ModaleWachter wachter;
        const std::optional<int> uitkomst = venster->ToonDialoog(QStringLiteral("TProefForm"), nullptr, 0);
        EXPECT_EQ(uitkomst, QDialog::Rejected);
        EXPECT_TRUE(geopend.isNull()); // ended and gone
        const QStringList m = Meldingen(wachter);
        ASSERT_EQ(m.size(), 1) << wachter.gezien.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(m[0].startsWith(QStringLiteral("De database kan niet worden gelezen of bijgewerkt.\n"))) << m[0].toStdString();
        EXPECT_TRUE(m[0].contains(QStringLiteral("no such table: Weg"))) << m[0].toStdString();
        EXPECT_FALSE(m[0].contains(QStringLiteral("SELECT"))) << m[0].toStdString();
    }
    {
        ModaleWachter wachter;
        EXPECT_EQ(venster->ToonDialoog(QStringLiteral("TToonFoutForm"), nullptr, 0), QDialog::Rejected);
        EXPECT_EQ(Meldingen(wachter), QStringList{QStringLiteral("De database kan niet worden gelezen of bijgewerkt.\n"
                                                                  "The row has no field Score")});
    }
    {
        ModaleWachter wachter;
        vragen.answers = {Answer::No};
        EXPECT_EQ(venster->ToonDialoog(QStringLiteral("TSessieFoutForm"), nullptr, 0), QDialog::Rejected);
        EXPECT_EQ(Meldingen(wachter), QStringList{QStringLiteral("De opdracht is onderbroken door een onverwachte fout.\n"
                                                                  "vector::_M_range_check")});
        EXPECT_TRUE(vragen.questions.empty()) << "asked " << vragen.questions.front().toStdString();
        vragen.answers.clear();
    }
    {
        ModaleWachter wachter;
        EXPECT_EQ(venster->ToonDialoog(QStringLiteral("TKapotForm"), nullptr, 0), QDialog::Rejected);
        EXPECT_EQ(Meldingen(wachter), QStringList{QStringLiteral("De opdracht is onderbroken door een onverwachte fout.\n"
                                                                  "vector::_M_range_check")});
    }
    EXPECT_TRUE(venster->programma().db.isOpen());
    EXPECT_FALSE(venster->IsBezig());
}

// A season that names 30000 competitions and holds one: the start says so, and "Herbereken en
// sorteer" recalculates the one competition there is.
TEST(Robuustheid, DertigduizendCompetitiesZijnEr1)
{
    Installatie installatie;
    StartVenster(TProgramma::Schaken)->close();
    {
        db::Database db;
        db.open(installatie.databaseBestand(TProgramma::Schaken), false);
        db.exec(QStringLiteral("UPDATE Jaargeg SET AantalGroepen = 30000"));
    }
    int getoond = 0;
    auto venster = std::make_unique<THoofdform>(TProgramma::Schaken, MetGeteldeHerberekening(getoond));
    venster->show();
    {
        ModaleWachter wachter;
        ASSERT_TRUE(venster->Start());
        EXPECT_EQ(Meldingen(wachter), QStringList{QStringLiteral("De instellingen van het seizoen noemen 30000 competities, maar "
                                                                  "de database bevat er 1. Het programma werkt met 1.")});
    }
    EXPECT_EQ(venster->programma().Jaargegevens.AantalGroepen, 1);
    getoond = 0;
    ModaleWachter wachter;
    venster->MenuItem(QStringLiteral("Sorteren1"))->trigger();
    EXPECT_EQ(getoond, 1);
    EXPECT_TRUE(Meldingen(wachter).isEmpty()) << wachter.gezien.join(QStringLiteral(" | ")).toStdString();
}

// While "Herbereken en sorteer" runs, its bar stands at the right of the status bar and the date beside
// it stays whole: the competition's panel gives up the room, and takes it back when the bar goes.
TEST(Robuustheid, HerberekenbalkLaatDeDatumHeel)
{
    Installatie installatie;
    struct Maat {
        QRect datum, balk;
        QString tekst;
        bool balkZichtbaar = false;
    };
    std::vector<Maat> gemeten;
    THoofdform* venster = nullptr;
    DialoogRegister r = ProgrammaDialogen();
    const DialoogFabriek echt = r.Fabriek(QStringLiteral("TSorterenForm"));
    r.Registreer(QStringLiteral("TSorterenForm"), [echt, &gemeten, &venster](const DialoogContext& c) {
        QCoreApplication::processEvents(); // the status bar laid out as the user sees it
        gemeten.push_back({venster->Paneel(5)->geometry(), venster->Voortgang()->geometry(), venster->Paneel(5)->text(),
                           venster->Voortgang()->isVisible()});
        return echt(c);
    });
    auto v = StartVenster(TProgramma::Schaken, std::move(r));
    venster = v.get();
    v->resize(1024, 700);
    Programma& p = v->programma();
    MaakCompetities(p, 2);
    ASSERT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(p), p.sel, *v));
    QCoreApplication::processEvents();
    const QRect zonderBalk = v->Paneel(5)->geometry();
    ModaleWachter wachter;
    v->MenuItem(QStringLiteral("Sorteren1"))->trigger();
    ASSERT_FALSE(gemeten.empty());
    for (const Maat& m : gemeten) {
        EXPECT_TRUE(m.balkZichtbaar);
        EXPECT_LE(m.datum.right(), m.balk.left()) << "the bar covers the date";
        EXPECT_GE(m.datum.width(), v->Paneel(5)->fontMetrics().horizontalAdvance(m.tekst)) << m.tekst.toStdString() << " is cut";
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(v->Voortgang()->isVisible());
    EXPECT_EQ(v->Paneel(5)->geometry(), zonderBalk) << "the panels as before the bar";
}

// The end of the session while "Herbereken en sorteer" runs through twelve competitions: the
// recalculation stops between two competitions, the menu command ends over an open database, and
// only then the window closes with its normal shutdown.
TEST(Robuustheid, SessieEindeTijdensHerberekenen)
{
    Installatie installatie;
    int getoond = 0;
    auto venster = StartVenster(TProgramma::Schaken, MetGeteldeHerberekening(getoond));
    Programma& p = venster->programma();
    MaakCompetities(p, 12);
    ASSERT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(p), p.sel, *venster));
    ASSERT_EQ(p.Jaargegevens.AantalGroepen, 12);

    AfsluitSignalen signalen(venster.get());
    QObject::connect(&signalen, &AfsluitSignalen::EindeGevraagd, venster.get(), &THoofdform::EindeGevraagd);
    bool gesloten = false;
    QObject::connect(&signalen, &AfsluitSignalen::Gesloten, [&gesloten] { gesloten = true; });
    signalen.Gereed();

    getoond = 0;
    bool klaar = false;
    bool openNaHerberekenen = false;
    QTimer::singleShot(0, venster.get(), [&] {
        QTimer::singleShot(250, [] { std::raise(SIGTERM); });
        venster->MenuItem(QStringLiteral("Sorteren1"))->trigger();
        openNaHerberekenen = p.db.isOpen();
        klaar = true;
    });
    RobuustWachtTot([&] { return gesloten; }, 30000);
    EXPECT_TRUE(klaar);
    EXPECT_TRUE(openNaHerberekenen);
    EXPECT_TRUE(gesloten);
    EXPECT_GE(getoond, 1);
    EXPECT_LT(getoond, 12);
    EXPECT_FALSE(venster->isVisible());
    EXPECT_FALSE(p.db.isOpen());
}

// The same end as a real program: twelve competitions marked for recalculation at its start, and
// the signal while it recalculates them. It ends normally and soon, its database whole, with the
// competitions it did not reach still marked.
TEST(Robuustheid, EchtProgrammaEindigtTijdensHerberekenen)
{
    Installatie installatie;
    {
        auto venster = StartVenster(TProgramma::Schaken);
        MaakCompetities(venster->programma(), 40);
        ClubBouwer(venster->programma().db, venster->programma().sel.HuidigJaar).teSorteren();
        venster->close();
    }
    QProcess programma;
    Stopper stop{programma};
    programma.setProcessEnvironment(ProgrammaOmgeving(installatie));
    programma.start(QStringLiteral(TM_BIN_DIR "/tesmar"), {});
    ASSERT_TRUE(programma.waitForStarted(5000));
    QByteArray log;
    // The recalculation runs during the start, a dialog of 100 ms at least per competition.
    ASSERT_TRUE(WachtOpLog(programma, log, "first copy, listening", 20000)) << log.toStdString();
    {
        // Two competitions done: the signal comes in the middle of the recalculation.
        db::Database db;
        db.open(installatie.databaseBestand(TProgramma::Schaken), false);
        RobuustWachtTot([&] { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Groepgeg WHERE Sorteren <> 0")).toInt() <= 38; }, 60000);
    }
    ASSERT_EQ(programma.state(), QProcess::Running);
    ASSERT_EQ(::kill(pid_t(programma.processId()), SIGTERM), 0);
    ASSERT_TRUE(programma.waitForFinished(30000));
    log += programma.readAllStandardError();
    EXPECT_EQ(programma.exitStatus(), QProcess::NormalExit) << log.toStdString();
    EXPECT_EQ(programma.exitCode(), 0) << log.toStdString();
    EXPECT_TRUE(log.contains("closed on signal")) << log.toStdString();

    db::Database db;
    db.open(installatie.databaseBestand(TProgramma::Schaken), false);
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    const int gemarkeerd = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Groepgeg WHERE Sorteren <> 0")).toInt();
    EXPECT_GT(gemarkeerd, 0);
    EXPECT_LT(gemarkeerd, 40);
}

// Two installations (two home and settings folders) whose settings name one database folder, as two
// users or two computers on a shared folder: the second program is told who works on the database
// and stays off it; once the first has gone, even killed, the second starts.
TEST(Robuustheid, TweedeInstallatieOpDezelfdeDatabase)
{
    Installatie eersteInstallatie;
    const QString database = eersteInstallatie.databaseBestand(TProgramma::Schaken);
    QProcess eerste;
    Stopper stopEerste{eerste};
    eerste.setProcessEnvironment(ProgrammaOmgeving(eersteInstallatie));
    eerste.start(QStringLiteral(TM_BIN_DIR "/tesmar"), {});
    ASSERT_TRUE(eerste.waitForStarted(5000));
    QByteArray log;
    ASSERT_TRUE(WachtOpLog(eerste, log, "main window shown", 60000)) << log.toStdString();
    const QString slot = QFileInfo(database).absolutePath() + QStringLiteral("/.Tesmar.sqlite.lock");
    EXPECT_TRUE(QFileInfo::exists(slot));

    Installatie tweedeInstallatie;
    QDir().mkpath(tweedeInstallatie.home() + QStringLiteral("/.config/tesmar"));
    ASSERT_TRUE(SettingsFile(tweedeInstallatie.home() + QStringLiteral("/.config/tesmar/Tesmar.ini"))
                    .setValue(SettingsFile::DBPath, QFileInfo(database).absolutePath() + QLatin1Char('/')));
    const QByteArray voor = [&] { return test::FileBytes(database); }();
    QProcess tweede;
    Stopper stopTweede{tweede};
    tweede.setProcessEnvironment(ProgrammaOmgeving(tweedeInstallatie));
    tweede.start(QStringLiteral(TM_BIN_DIR "/tesmar"), {});
    ASSERT_TRUE(tweede.waitForStarted(5000));
    QByteArray tweedeLog;
    ASSERT_TRUE(WachtOpLog(tweede, tweedeLog, "met de database.", 60000)) << tweedeLog.toStdString();
    const LockHolder ik = LockHolder::self(QString());
    EXPECT_TRUE(tweedeLog.contains(QStringLiteral("is in gebruik bij %1 op computer %2.").arg(ik.user, ik.host).toUtf8()))
        << tweedeLog.toStdString();
    // The question waits for an answer; the end of the session answers Stop.
    ASSERT_EQ(::kill(pid_t(tweede.processId()), SIGTERM), 0);
    ASSERT_TRUE(tweede.waitForFinished(30000));
    tweedeLog += tweede.readAllStandardError();
    EXPECT_EQ(tweede.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tweede.exitCode(), 1);
    EXPECT_FALSE(tweedeLog.contains("main window shown")) << tweedeLog.toStdString();
    EXPECT_EQ(eerste.state(), QProcess::Running);
    {
        QFile f(database);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), voor);
    }

    // The first copy dies; its lock goes with it.
    eerste.kill();
    ASSERT_TRUE(eerste.waitForFinished(10000));
    QProcess derde;
    Stopper stopDerde{derde};
    derde.setProcessEnvironment(ProgrammaOmgeving(tweedeInstallatie));
    derde.start(QStringLiteral(TM_BIN_DIR "/tesmar"), {});
    ASSERT_TRUE(derde.waitForStarted(5000));
    QByteArray derdeLog;
    EXPECT_TRUE(WachtOpLog(derde, derdeLog, "main window shown", 60000)) << derdeLog.toStdString();
    EXPECT_FALSE(derdeLog.contains("database question")) << derdeLog.toStdString();
    ASSERT_EQ(::kill(pid_t(derde.processId()), SIGTERM), 0);
    ASSERT_TRUE(derde.waitForFinished(30000));
    EXPECT_EQ(derde.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(slot)); // a normal end removes the file
}
