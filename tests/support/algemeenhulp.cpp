/*
 * Builds the started program that the dialog tests work on. The first environment in a test
 * program runs a complete installation into a template folder; every environment then copies that
 * database into its own temporary folder and starts on the copy, so tests cannot see each other's
 * changes. The other methods bring the database and the records in memory to a wanted state
 * together, mostly by writing first and then loading the season again.
 */
#include "algemeenhulp.h"

#include "program/shell/opstart.h"
#include "seasons/seizoen.h"
#include "program/shell/seizoenstart.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace club::test {

namespace {

// A new installation is made once per test program; each test starts on its own copy.
QString SjabloonDatabase()
{
    // Static, so the folder and the database in it last until the test program ends; a local one
    // would be removed before the next test could copy from it.
    static QTemporaryDir sjabloon;
    static QString pad;
    if (pad.isEmpty()) {
        ScriptedUi ui;
        AlgemeenDiensten d;
        Programma p(TProgramma::Schaken, ui);
        p.instellingen = std::make_unique<SettingsFile>(sjabloon.filePath(QStringLiteral("config/Tesmar.ini")));
        p.mappen.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
        p.mappen.DocumentenMap = sjabloon.filePath(QStringLiteral("docs/"));
        QDir().mkpath(p.mappen.DocumentenMap);
        if (!Opstarten(p, d, QLocale(QLocale::Dutch, QLocale::Netherlands)))
            ADD_FAILURE() << "the template installation does not start";
        // The path is kept after the start because the start decides where the database goes. The
        // program itself is gone at the end of this block, before a copy is taken.
        pad = p.DBFile;
    }
    return pad;
}

} // namespace

AlgemeenOmgeving::AlgemeenOmgeving(int taal, const QLocale& systeem)
{
    const QString sjabloon = SjabloonDatabase();
    p = std::make_unique<Programma>(TProgramma::Schaken, ui);
    p->instellingen = std::make_unique<SettingsFile>(dir.filePath(QStringLiteral("config/Tesmar.ini")));
    p->mappen.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
    p->mappen.DocumentenMap = dir.filePath(QStringLiteral("docs/"));
    // QFile::copy does not make folders, so the target folder has to exist first.
    QDir().mkpath(p->mappen.DocumentenMap + QStringLiteral("Tesmar"));
    QFile::copy(sjabloon, p->mappen.DocumentenMap + QStringLiteral("Tesmar/Tesmar.sqlite"));
    // The start reads the language from the database, so it is set before Opstarten. The block
    // closes this connection before the program opens its own.
    if (taal != TaalNederlands) {
        db::Database db;
        db.open(p->mappen.DocumentenMap + QStringLiteral("Tesmar/Tesmar.sqlite"), false);
        db.exec(QStringLiteral("Update Algemeen Set Taal = :Taal"), {{QStringLiteral("Taal"), taal}});
    }
    EXPECT_TRUE(Opstarten(*p, d, systeem));
    EXPECT_EQ(p->sel.HuidigeTaal, taal);
    // What the start itself showed, asked or logged is forgotten, so a test can expect exactly one
    // message after its own action.
    ui.messages.clear();
    ui.questions.clear();
    ui.questionKinds.clear();
    d.log.clear();
}

// Reads into a new record instead of returning the one in memory, so a test can tell a saved
// setting from one that was only changed.
TAlgemeen AlgemeenOmgeving::opgeslagen() const
{
    TAlgemeen a;
    a.Read(p->db);
    return a;
}

void AlgemeenOmgeving::zetAlgemeen(const std::function<void(TAlgemeen&)>& wijzig)
{
    wijzig(p->AlgemeneGegevens);
    p->AlgemeneGegevens.Write(p->db);
}

void AlgemeenOmgeving::bondsPoule()
{
    Programma& q = *p;
    q.Jaargegevens.AantalPoules = 1;
    q.Jaargegevens.AantalTeams = 1;
    q.Jaargegevens.Write(q.db, q.sel);
    q.Poulegegevens.Gegevens[1].AantalTeamsInPoule = 4;
    q.Poulegegevens.Gegevens[1].AantalBordenPerTeam = 8;
    q.Poulegegevens.Write(q.db, q.sel, 1, 0);
    q.ClubTeamGegevens.Gegevens[1].Poule = 1;
    q.ClubTeamGegevens.Gegevens[1].ClubTeamNummer = 11;
    q.ClubTeamGegevens.Gegevens[1].LaatstIngevoerdeBordRonde = 1;
    q.ClubTeamGegevens.Write(q.db, q.sel, 1, 0);
}

void AlgemeenOmgeving::leesSeizoen()
{
    EXPECT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(*p), p->sel, d));
    // Set after the loading, which chooses the season's default competition itself.
    p->sel.HuidigeGroep = 1;
    p->sel.HuidigePoule = 1;
    p->sel.HuidigTeam = 1;
    ui.messages.clear();
}

void AlgemeenOmgeving::voegCompetitieToe(const QString& naam, bool verantwoordelijk)
{
    const int jaar = p->sel.HuidigJaar;
    QVariantMap rij = StandaardGroepgeg(jaar, QStringLiteral("competitie"));
    // Competitions are numbered from 1 without gaps: with one present the new one becomes 2. The
    // loading below brings the raised count into memory, so a second call gives 3.
    rij[QStringLiteral("Groep")] = p->Jaargegevens.AantalGroepen + 1;
    rij[QStringLiteral("Competitienaam")] = naam;
    rij[QStringLiteral("VerantwoordelijkVoorGroep")] = verantwoordelijk;
    VoegVolledigeRijToe(p->db, QStringLiteral("Groepgeg"), rij);
    p->db.exec(QStringLiteral("Update Jaargeg Set AantalGroepen = AantalGroepen + 1 Where Jaar = :Jaar"),
               {{QStringLiteral("Jaar"), jaar}});
    EXPECT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(*p), p->sel, d));
    d.log.clear();
}

QStringList AlgemeenOmgeving::neemMeldingen()
{
    return ui.neemMeldingen();
}

} // namespace club::test
