// The end of the program: the backup copy and its name, its refusal to write onto the database,
// the compaction, and the season's upload to the club's site.
#include "app/state/schrijfbestand.h"
#include "exchange/competitie/engine/documenten.h"
#include "exchange/engine/conventies.h"
#include "exchange/members/engine/ledendocument.h"
#include "program/shell/afsluiten.h"
#include "app/state/mappen.h"
#include "program/shell/opstart.h"
#include "seasons/seizoen.h"
#include "program/shell/seizoenstart.h"
#include "kerntest.h"
#include "testservers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace club;
using namespace club::test;

namespace {

// A started installation: the general settings row and a first season, backups into "backup/".
struct Einde : Installatie {
    // The order counts: the Algemeen row has to be in the table before Read can fetch it, and
    // HuidigJaar is set before InitJaar, which gets no year of its own and finds it in the
    // selection. The club's name is written last because most tests recognise a copy of the
    // database by it.
    explicit Einde(TProgramma editie = TProgramma::Schaken) : Installatie(editie)
    {
        p->sel.HuidigeTaal = 1;
        VoegVolledigeRijToe(db(), QStringLiteral("Algemeen"), StandaardAlgemeen(*p));
        p->AlgemeneGegevens.Read(db());
        p->sel.HuidigJaar = 2025;
        InitJaar(*p, d);
        p->Clubgegevens.Clubnaam = QStringLiteral("SV De Toren");
        p->Clubgegevens.Write(db());
        QDir(dir.path()).mkpath(QStringLiteral("backup"));
        // Paths put straight into mappen carry their closing slash; a folder given through the
        // settings file, as in the Opstart tests below, may stand there without one.
        p->mappen.DBBackupPath = pad(QStringLiteral("backup/"));
        // The number shows in the file's name only when BackupHistorisch is on: "Tesmar
        // (3).sqlite" with it, plain "Tesmar.sqlite" without.
        p->mappen.DBBackupNr = QStringLiteral("3");
        p->GereedBestand = p->db.path(); // as after a start that passed its checks
    }
};

// A failed ASSERT leaves only this helper, not the test that called it, so the caller runs on with
// the failure recorded. The file is closed when f goes out of scope and then exists with no bytes
// in it.
void MaakLeeg(const QString& pad)
{
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << pad.toStdString();
}

// Opens the file as a database of its own and reads the name from it, so a match proves that the
// copy is readable and holds the club's row, not merely that a file exists. The row must be there,
// since the result of findRow is used without a test.
QString ClubnaamIn(const QString& bestand)
{
    db::Database db;
    db.open(bestand, false);
    return db.findRow(QStringLiteral("Clubgeg"), {})->getString(QStringLiteral("Clubnaam"));
}

} // namespace

TEST(BackupName, NumberedOnlyWithTheHistoricSetting)
{
    EXPECT_EQ(BackupBestandsnaam(TProgramma::Schaken, QStringLiteral("3"), true), QStringLiteral("Tesmar (3).sqlite"));
    EXPECT_EQ(BackupBestandsnaam(TProgramma::Schaken, QStringLiteral("3"), false), QStringLiteral("Tesmar.sqlite"));
    EXPECT_EQ(BackupBestandsnaam(TProgramma::Dammen, QStringLiteral("9"), true), QStringLiteral("Dorvalen (9).sqlite"));
    // With no number the setting has nothing to add, so the plain name is used and not one with
    // empty brackets.
    EXPECT_EQ(BackupBestandsnaam(TProgramma::Dammen, QString(), true), QStringLiteral("Dorvalen.sqlite"));
}

// Each pass stands for one start of the program. Mappen is made afresh every time, so the count
// can live on only in the settings file, which all passes share.
TEST(BackupName, SuccessiveStartsGoRoundNineCopies)
{
    QTemporaryDir dir;
    SettingsFile instellingen(dir.filePath(QStringLiteral("Tesmar.ini")));
    QStringList namen;
    // Eleven starts are two more than a full round: starts 1 to 9 give the numbers 1 to 9, the
    // tenth (index 9) falls back to 1 and the eleventh (index 10) gives 2.
    for (int start = 0; start < 11; ++start) {
        Mappen m;
        m.ProgrammaMap = dir.path();
        m.DocumentenMap = dir.path();
        ASSERT_EQ(BepaalMappen(TProgramma::Schaken, instellingen, m), MappenFout::Geen);
        namen << BackupBestandsnaam(TProgramma::Schaken, m.DBBackupNr, true);
    }
    EXPECT_EQ(namen.first(), QStringLiteral("Tesmar (1).sqlite"));
    EXPECT_EQ(namen[8], QStringLiteral("Tesmar (9).sqlite"));
    EXPECT_EQ(namen[9], QStringLiteral("Tesmar (1).sqlite"));
    EXPECT_EQ(namen[10], QStringLiteral("Tesmar (2).sqlite"));
}

TEST(Backup, AConsistentCopyInTheBackupFolderUnderTheNumberedName)
{
    Einde e;
    e.p->AlgemeneGegevens.BackupHistorisch = true;
    // Read before Afsluiten, which leaves the database closed.
    const QString status = e.p->teksten.LeesStatusBarTekst(TaalNederlands, tekst::Hoofdvenster::ReservekopieMaken);
    Afsluiten(*e.p);
    EXPECT_FALSE(e.p->db.isOpen());
    const QString backup = e.pad(QStringLiteral("backup/Tesmar (3).sqlite"));
    ASSERT_TRUE(QFile::exists(backup));
    EXPECT_EQ(ClubnaamIn(backup), QStringLiteral("SV De Toren"));
    // Only one visible file may remain, so neither a second copy under the plain name nor a
    // working file is left beside it.
    EXPECT_EQ(QDir(e.pad(QStringLiteral("backup"))).entryList(QDir::Files), QStringList{QStringLiteral("Tesmar (3).sqlite")});
    ASSERT_FALSE(status.isEmpty());
    // Two statuses in this order: the text with its dots while the copy is made, then an empty one
    // that wipes it. The check on the front status guards against a missing text, which would
    // leave nothing but the dots.
    EXPECT_EQ(e.ui.statuses, (std::vector<QString>{status + QStringLiteral("..."), QString()}));
    EXPECT_FALSE(e.ui.statuses.front().startsWith(QStringLiteral("...")));
    // The busy state is switched on once for the whole closing and must be off again at the end.
    EXPECT_EQ(e.ui.bezigAan, 1);
    EXPECT_FALSE(e.ui.bezig);
    EXPECT_TRUE(e.ui.messages.empty());
}

TEST(Backup, WithoutTheHistoricSettingOneFileIsReplaced)
{
    Einde e;
    QFile oud(e.pad(QStringLiteral("backup/Tesmar.sqlite")));
    ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
    // These bytes are no database, so the name read back below can only come from a file that was
    // replaced as a whole.
    oud.write("an old copy");
    oud.close();
    Afsluiten(*e.p);
    EXPECT_EQ(ClubnaamIn(e.pad(QStringLiteral("backup/Tesmar.sqlite"))), QStringLiteral("SV De Toren"));
}

// The backup's name without a number is the database's own name, so a backup folder equal to the
// database folder would make source and target one file. The second pass reaches that same folder
// through a link, where comparing the two paths as text would find them different.
TEST(Backup, IsNeverWrittenOntoTheDatabaseItself)
{
    for (const bool viaLink : {false, true}) {
        SCOPED_TRACE(viaLink ? "backup folder is a link to the database folder" : "backup folder is the database folder");
        // A new installation for each pass, because Afsluiten closes the database of the one
        // before.
        Einde e;
        QString map = e.p->mappen.DBPath;
        if (viaLink) {
            map = e.pad(QStringLiteral("link/"));
            ASSERT_TRUE(QFile::link(e.p->mappen.DBPath, e.pad(QStringLiteral("link"))));
        }
        e.p->mappen.DBBackupPath = map;
        // Just the first line of the stored message is taken, before the database closes; the
        // file's name is looked for separately in the whole text.
        const QString kop = e.tekst(tekst::Hoofdvenster::ReservekopieMislukt).section(QLatin1Char('\n'), 0, 0);
        Afsluiten(*e.p);
        ASSERT_EQ(e.ui.messages.size(), 1u);
        EXPECT_EQ(e.ui.messages[0].first, MessageKind::Warning);
        EXPECT_TRUE(e.ui.messages[0].second.startsWith(kop));
        EXPECT_TRUE(e.ui.messages[0].second.contains(QStringLiteral("Tesmar.sqlite")));
        // The database is whole.
        EXPECT_EQ(ClubnaamIn(e.p->DBFile), QStringLiteral("SV De Toren"));
    }
}

TEST(Backup, AMissingFolderIsMadeAgain)
{
    Einde e;
    // Two levels are missing here, "stick" and "backups" inside it, so the folder has to be made
    // along its whole path and not only its last part.
    e.p->mappen.DBBackupPath = e.pad(QStringLiteral("stick/backups/"));
    Afsluiten(*e.p);
    EXPECT_TRUE(e.ui.messages.empty());
    EXPECT_EQ(ClubnaamIn(e.pad(QStringLiteral("stick/backups/Tesmar.sqlite"))), QStringLiteral("SV De Toren"));
}

TEST(Backup, AFolderThatCannotBeMadeIsReported)
{
    Einde e;
    // A plain file stands where a folder is needed, so "bestand/backups" cannot be made. Unlike a
    // folder without write permission, this stops an administrator too.
    QFile blokkade(e.pad(QStringLiteral("bestand")));
    ASSERT_TRUE(blokkade.open(QIODevice::WriteOnly));
    blokkade.close();
    e.p->mappen.DBBackupPath = e.pad(QStringLiteral("bestand/backups/"));
    const QString kop = e.tekst(tekst::Hoofdvenster::ReservekopieMislukt).section(QLatin1Char('\n'), 0, 0);
    // As every file the program writes: the backup's file, then what stood in its way.
    const QString bestand = e.tekst(tekst::Woorden::NietGeschreven).arg(e.pad(QStringLiteral("bestand/backups/Tesmar.sqlite")));
    // The reason names "bestand", the thing that is in the way, and not the folder that was asked
    // for.
    const QString reden = e.tekst(tekst::Woorden::GeenMap).arg(e.pad(QStringLiteral("bestand")));
    Afsluiten(*e.p);
    ASSERT_EQ(e.ui.messages.size(), 1u);
    EXPECT_EQ(e.ui.messages[0].second, kop + QLatin1Char('\n') + bestand + QLatin1Char('\n') + reden);
    // A failed backup is told but does not hold up the closing of the program's database.
    EXPECT_FALSE(e.p->db.isOpen());
}

TEST(Backup, NoFolderNoCopyAndNoStatus)
{
    Einde e;
    // An empty backup folder means that no backup is wanted. The "backup" folder of the
    // installation still exists, which lets the test show that nothing ends up there by default.
    e.p->mappen.DBBackupPath.clear();
    Afsluiten(*e.p);
    EXPECT_TRUE(e.ui.statuses.empty());
    EXPECT_TRUE(QDir(e.pad(QStringLiteral("backup"))).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(e.p->db.isOpen());
}

TEST(Backup, ADatabaseThatWasNeverOpenedIsNotCopiedOverTheLastBackup)
{
    Einde e;
    // From here on the program has no open database, while a good copy lies in the backup folder
    // and the database file itself is ruined. Closing must not put the ruined file over the good
    // copy, and skipping the backup is no reason for a message.
    e.p->db.close();
    QFile goed(e.pad(QStringLiteral("backup/Tesmar.sqlite")));
    ASSERT_TRUE(QFile::copy(e.p->DBFile, goed.fileName()));
    QFile kapot(e.p->DBFile);
    // Opening with WriteOnly empties the file first, so afterwards it holds just the word written
    // below.
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    kapot.write("damaged");
    kapot.close();
    Afsluiten(*e.p);
    EXPECT_EQ(ClubnaamIn(goed.fileName()), QStringLiteral("SV De Toren"));
    EXPECT_TRUE(e.ui.messages.empty());
}

// Two whole runs of the program over the same files. The first ends normally and leaves a good
// backup; then the database loses a table, the second start fails, and the closing after it must
// change neither file.
TEST(Backup, AFailedStartLeavesDatabaseAndBackupByteForByte)
{
    Opstart o;
    o.instellingen().setValue(SettingsFile::DBBackupPath, o.pad(QStringLiteral("backup")));
    ASSERT_TRUE(o.start());
    Afsluiten(*o.p);
    const QString backup = o.pad(QStringLiteral("backup/Tesmar.sqlite"));
    ASSERT_TRUE(QFile::exists(backup));
    {
        db::Database db; // the general settings table lost, the texts still there
        db.open(o.standaardBestand(), false);
        db.exec(QStringLiteral("DROP TABLE Algemeen"));
    }
    // Both files are read only after the block above has closed its connection, so these are the
    // final bytes on disk that the second run is measured against.
    const QByteArray database = Inhoud(o.standaardBestand());
    const QByteArray kopie = Inhoud(backup);

    o.volgendeRun();
    EXPECT_FALSE(o.start());
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_TRUE(o.ui.messages[0].second.startsWith(o.p->teksten.LeesMessageBoxTekst(TaalNederlands, tekst::Hoofdvenster::DatabaseOnleesbaar).section(QLatin1Char('\n'), 0, 0)));
    Afsluiten(*o.p);
    EXPECT_FALSE(o.p->db.isOpen());
    EXPECT_EQ(Inhoud(o.standaardBestand()), database);
    EXPECT_EQ(Inhoud(backup), kopie);
    // No status at all means that the backup was not even begun, rather than begun and given up.
    EXPECT_TRUE(o.ui.statuses.empty());
}

TEST(Backup, PartFilesOfAKilledBackupAreRemovedAndTheCopyIsPrivate)
{
    Einde e;
    // A part file has the backup's name with a dot in front and ".part" behind. The second one
    // carries a number that this run does not use, so the clearing must go by the edition's name
    // and not only by today's file name.
    const QStringList resten{QStringLiteral(".Tesmar.sqlite.part"), QStringLiteral(".Tesmar (7).sqlite.part")};
    for (const QString& naam : resten + QStringList{QStringLiteral(".Dorvalen.sqlite.part")})
        MaakLeeg(e.pad(QStringLiteral("backup/") + naam));
    Afsluiten(*e.p);
    // The other edition's part file may belong to a backup that is being made right now.
    EXPECT_EQ(QDir(e.pad(QStringLiteral("backup"))).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral(".Dorvalen.sqlite.part"), QStringLiteral("Tesmar.sqlite")}));
    // Qt reports the owner's rights and those of the current user as separate flags, so both pairs
    // are expected here. What counts is that no flag for the group or for others is present.
    EXPECT_EQ(QFile::permissions(e.pad(QStringLiteral("backup/Tesmar.sqlite"))),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    // The next start removes them as well, before anything else.
    Opstart o;
    o.instellingen().setValue(SettingsFile::DBBackupPath, o.pad(QStringLiteral("backup")));
    QDir().mkpath(o.pad(QStringLiteral("backup")));
    for (const QString& naam : resten)
        MaakLeeg(o.pad(QStringLiteral("backup/") + naam));
    ASSERT_TRUE(o.start());
    // Empty after a start that succeeded: the leftovers are gone and no new copy was made, since
    // that happens only at the end of the program.
    EXPECT_TRUE(QDir(o.pad(QStringLiteral("backup"))).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// SQLite keeps the pages of deleted rows inside the file for later use, so a DELETE alone does not
// make the file smaller. Only a compaction at closing can bring the size down.
TEST(Compaction, FreesTheSpaceOfDeletedRows)
{
    Einde e;
    e.p->mappen.DBBackupPath.clear();
    e.db().exec(QStringLiteral("DELETE FROM Teksten"));
    // Closed before measuring so that the deletion has reached the file, and opened again because
    // Afsluiten works on the program's open database.
    e.p->db.close();
    const qint64 voor = QFile(e.p->DBFile).size();
    e.p->db.open(e.p->DBFile, false);
    Afsluiten(*e.p);
    // The file must lose more than a quarter of its size: from 400 kB, for example, it has to come
    // below 300 kB. The multiplication comes first because this is whole-number arithmetic.
    EXPECT_LT(QFile(e.p->DBFile).size(), voor * 3 / 4);
}

TEST(Upload, NamesAndConditions)
{
    // The year goes into the name as its last two digits with a leading zero: 2005 gives 05, 1999
    // gives 99 and 2010 gives 10.
    EXPECT_EQ(ExportBestandsnaam(QStringLiteral("Leden"), 2005), QStringLiteral("Leden05.exp"));
    EXPECT_EQ(ExportBestandsnaam(QStringLiteral("Intern"), 1999), QStringLiteral("Intern99.exp"));
    EXPECT_EQ(ExportBestandsnaam(QStringLiteral("Intern"), 2010), QStringLiteral("Intern10.exp"));

    Einde e;
    e.p->AlgemeneGegevens.WebsiteURL = QStringLiteral("ftp.club.nl");
    // All conditions hold here. The checks that follow take away one at a time and put it back
    // before the next, so every refusal has a single cause.
    EXPECT_TRUE(UploadBijAfsluitenGewenst(*e.p, true));
    EXPECT_FALSE(UploadBijAfsluitenGewenst(*e.p, false));
    e.p->Competitiegegevens.Gegevens[1].VerantwoordelijkVoorGroep = false;
    EXPECT_FALSE(UploadBijAfsluitenGewenst(*e.p, true));
    e.p->Competitiegegevens.Gegevens[1].VerantwoordelijkVoorGroep = true;
    e.p->AlgemeneGegevens.Internecompetitie = false;
    EXPECT_FALSE(UploadBijAfsluitenGewenst(*e.p, true));
    e.p->AlgemeneGegevens.Internecompetitie = true;
    // An address of spaces alone counts as no address.
    e.p->AlgemeneGegevens.WebsiteURL = QStringLiteral("  ");
    EXPECT_FALSE(UploadBijAfsluitenGewenst(*e.p, true));
    e.p->AlgemeneGegevens.WebsiteURL = QStringLiteral("ftp.club.nl");
    e.p->Jaargegevens.AantalGroepen = 0; // a start that failed before the season was loaded
    EXPECT_FALSE(UploadBijAfsluitenGewenst(*e.p, true));

    // In this edition the same address is not enough: the upload is not wanted even with the
    // internal competition and the second argument as they were above.
    Einde dammen(TProgramma::Dammen);
    dammen.p->AlgemeneGegevens.WebsiteURL = QStringLiteral("ftp.club.nl");
    EXPECT_FALSE(UploadBijAfsluitenGewenst(*dammen.p, true));
}

// The exports for the upload: the season's member file and internal competition document in the exchange
// folder, each readable; the upload itself only when the settings file allows it (a new installation does not).
TEST(Upload, MemberExportAndTheSettingThatAllowsIt)
{
    Einde e;
    QTemporaryDir map;
    e.p->mappen.ExportPath = map.path() + QLatin1Char('/');
    const QStringList bestanden = ExporteerVoorUpload(*e.p);
    ASSERT_EQ(bestanden.size(), 2);
    EXPECT_EQ(QFileInfo(bestanden[0]).fileName(), ExportBestandsnaam(QStringLiteral("Leden"), e.p->sel.HuidigJaar));
    QFile f(bestanden[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is read back with the program's own reader, and its year shows that it belongs to
    // the current season.
    EXPECT_EQ(uitwisseling::leden::Lees(f.readAll()).Jaar, e.p->sel.HuidigJaar);
    EXPECT_EQ(QFileInfo(bestanden[1]).fileName(), ExportBestandsnaam(QStringLiteral("Intern"), e.p->sel.HuidigJaar));
    QFile intern(bestanden[1]);
    ASSERT_TRUE(intern.open(QIODevice::ReadOnly));
    const auto d = competitiedoc::LeesIntern(uitwisseling::UitBestand(intern.readAll()));
    // LeesIntern gives back a variant, which holds the document only when the reading succeeded,
    // so this has to be settled before std::get, which throws on another alternative.
    ASSERT_TRUE(std::holds_alternative<competitiedoc::InternDocument>(d));
    EXPECT_EQ(std::get<competitiedoc::InternDocument>(d).jaar, e.p->sel.HuidigJaar);

    if (!e.p->instellingen)
        e.p->instellingen = std::make_unique<SettingsFile>(map.filePath(QStringLiteral("instellingen.ini")));
    // A settings file without the value does not allow the upload; only the "1" stored below does.
    EXPECT_FALSE(UploadBijAfsluitenToegestaan(*e.p));
    e.p->instellingen->setValue(UploadBijAfsluitenWaarde, QStringLiteral("1"));
    EXPECT_TRUE(UploadBijAfsluitenToegestaan(*e.p));
}

// A member file for the upload that cannot be written is told, with the file and what stood in its way, and leaves
// nothing half-written: no part of it, no internal document beside it, and an older member file as it was. The
// folders: one no one may write in (the administrator too), one where the file's name is a folder's, and, for a user
// without the administrator's rights, one he may not write in that holds the last upload's member file.
TEST(Upload, AMemberFileThatCannotBeWrittenIsToldAndLeavesNothingHalfWritten)
{
    // Folder permissions do not stop an administrator on Linux, so the Dicht case cannot fail for
    // that user and is skipped.
    const bool beheerder = ::geteuid() == 0;
    enum class Map { Proc, NaamIsMap, Dicht };
    for (const Map soort : {Map::Proc, Map::NaamIsMap, Map::Dicht}) {
        if (soort == Map::Dicht && beheerder)
            continue;
        SCOPED_TRACE(int(soort));
        Einde e;
        const QString naam = ExportBestandsnaam(QStringLiteral("Leden"), e.p->sel.HuidigJaar);
        const QString map = soort == Map::Proc ? QStringLiteral("/proc") : e.pad(QStringLiteral("uitvoer"));
        if (soort != Map::Proc)
            ASSERT_TRUE(QDir().mkpath(map));
        if (soort == Map::NaamIsMap)
            ASSERT_TRUE(QDir(map).mkdir(naam));
        if (soort == Map::Dicht) {
            QFile oud(QDir(map).filePath(naam));
            ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
            oud.write("<Leden> of the last upload\n");
            oud.close();
            // Reading and entering stay allowed, writing does not: the folder can still be listed
            // and its file read, but nothing can be made, renamed or removed in it.
            QFile::setPermissions(map, QFile::ReadOwner | QFile::ExeOwner);
        }
        // What the folder holds (but /proc, whose entries come and go with the machine's processes).
        const auto inhoud = [&] {
            return soort == Map::Proc ? QString()
                                      : QDir(map).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(u'|');
        };
        const QString voor = inhoud();
        e.p->mappen.ExportPath = map + QLatin1Char('/');
        const QString bestand = QDir(map).filePath(naam);

        EXPECT_TRUE(ExporteerVoorUpload(*e.p).isEmpty());
        // One message for the two exports: after the member file fails, the internal document is
        // not tried and brings no second complaint.
        ASSERT_EQ(e.ui.messages.size(), 1u);
        EXPECT_EQ(e.ui.messages[0].first, MessageKind::Error);
        const QString gezegd = e.ui.messages[0].second;
        // Where the disk shows what stood in the way, the program says it in its own words; else the system's.
        if (soort == Map::Proc)
            EXPECT_EQ(gezegd.section(QLatin1Char('\n'), 0, 0),
                      MetWaarde(e.p->Bericht(tekst::Woorden::NietGeschreven), QDir::toNativeSeparators(bestand)));
        else
            EXPECT_EQ(gezegd, SchrijfFoutTekst(Omgeving::Van(*e.p), {bestand, QString()}));
        EXPECT_GT(gezegd.count(QLatin1Char('\n')), 0) << "the cause on the line after the file";
        EXPECT_EQ(inhoud().toStdString(), voor.toStdString());
        if (soort == Map::Dicht) {
            EXPECT_EQ(Inhoud(bestand), QByteArray("<Leden> of the last upload\n"));
            // The right to write is given back so that the temporary folder can be removed with
            // its contents.
            QFile::setPermissions(map, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
}

// The member file and internal document for the upload go into the export folder whatever another user planted
// there: a link under either name (to a file outside the folder, to a name outside that is not there yet) is
// replaced by the file, the file outside stays as it was and nothing is made beside it; each file is the user's
// alone, as the database it comes from.
TEST(Upload, ALinkPlantedUnderAnExportsNameIsReplacedAndTheFilesAreTheUsersAlone)
{
    Einde e;
    const QString map = e.pad(QStringLiteral("uitvoer")), buiten = e.pad(QStringLiteral("buiten"));
    ASSERT_TRUE(QDir().mkpath(map) && QDir().mkpath(buiten));
    e.p->mappen.ExportPath = map + QLatin1Char('/');
    // The member file is at index 0 and the internal document at index 1; the links and the
    // expected listing below rely on this order.
    const QStringList namen{ExportBestandsnaam(QStringLiteral("Leden"), e.p->sel.HuidigJaar),
                            ExportBestandsnaam(QStringLiteral("Intern"), e.p->sel.HuidigJaar)};
    {
        QFile anders(QDir(buiten).filePath(QStringLiteral("anders")));
        ASSERT_TRUE(anders.open(QIODevice::WriteOnly));
        anders.write("van een ander\n");
    }
    ASSERT_TRUE(QFile::link(QDir(buiten).filePath(QStringLiteral("anders")), QDir(map).filePath(namen[0])));
    // This link points to a name that does not exist. Writing through it would create "nieuw"
    // outside the export folder, which the listing of buiten further down would show.
    ASSERT_TRUE(QFile::link(QDir(buiten).filePath(QStringLiteral("nieuw")), QDir(map).filePath(namen[1])));

    const QStringList bestanden = ExporteerVoorUpload(*e.p);
    ASSERT_EQ(bestanden.size(), 2) << (e.ui.messages.empty() ? std::string() : e.ui.messages[0].second.toStdString());
    for (const QString& naam : namen) {
        SCOPED_TRACE(naam.toStdString());
        const QFileInfo f(QDir(map).filePath(naam));
        EXPECT_TRUE(f.isFile() && !f.isSymLink());
        // The flags for the current user are masked out, leaving owner, group and others to
        // compare: the owner may read and write, and nobody else has any right.
        EXPECT_EQ(f.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_FALSE(Inhoud(f.filePath()).isEmpty());
    }
    EXPECT_EQ(Inhoud(QDir(buiten).filePath(QStringLiteral("anders"))), QByteArray("van een ander\n"));
    EXPECT_EQ(QDir(buiten).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{QStringLiteral("anders")});
    // Sorted by name, "Intern" comes before "Leden", hence index 1 first. The System filter makes
    // the list include links whose target is missing, so a link left in place could not go unseen.
    EXPECT_EQ(QDir(map).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
              (QStringList{namen[1], namen[0]}));
}

TEST(Upload, FilesArriveInTheSitesFolderInTextMode)
{
    if (const QString why = FtpTestServer::unavailable(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    FtpTestServer ftp(QStringLiteral("club"), QStringLiteral("geheim"));
    ASSERT_TRUE(ftp.start()) << ftp.error().toStdString();
    ASSERT_TRUE(ftp.makeFolder(QStringLiteral("site/data")));
    // The file already on the server is longer than its replacement, so an upload that wrote over
    // it without cutting it off would leave the old tail behind and fail the comparison.
    ASSERT_TRUE(ftp.write(QStringLiteral("site/data/Leden25.exp"), "an older export, longer than the new one\n"));

    QTemporaryDir dir;
    // The file object closes when the lambda returns, so the contents are on disk before the
    // upload reads them; what comes back is the full path.
    auto maak = [&](const QString& naam, const QByteArray& inhoud) {
        QFile f(dir.filePath(naam));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
        return f.fileName();
    };
    const QStringList bestanden{maak(QStringLiteral("Leden25.exp"), "<Leden>\r\n<Lid>1</Lid>\r\n"),
                                maak(QStringLiteral("Intern25.exp"), "<Intern>\r\n")};
    TAlgemeen a;
    a.WebsiteURL = ftp.host();
    a.Gebruiker = QStringLiteral("club");
    a.Wachtwoord = QStringLiteral("geheim");
    a.ServerDir = QStringLiteral("/site/data");
    // The result counts the files that arrived. In text mode the line ends become those of the
    // server: "\r\n" on this side is read back there as "\n".
    EXPECT_EQ(UploadBestanden(a, bestanden), 2);
    EXPECT_EQ(ftp.read(QStringLiteral("site/data/Leden25.exp")), QByteArray("<Leden>\n<Lid>1</Lid>\n"));
    EXPECT_EQ(ftp.read(QStringLiteral("site/data/Intern25.exp")), QByteArray("<Intern>\n"));

    a.Wachtwoord = QStringLiteral("fout");
    EXPECT_EQ(UploadBestanden(a, bestanden), 0); // ignored, nothing stops
}

// With TLS required in the general settings, a server without it gets no file and never the
// password.
TEST(Upload, TlsRequiredSendsNothingToAServerWithoutIt)
{
    if (const QString why = FtpTestServer::unavailable(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    FtpTestServer ftp(QStringLiteral("club"), QStringLiteral("geheim"));
    ASSERT_TRUE(ftp.start()) << ftp.error().toStdString();
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("Leden25.exp")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<Leden>\r\n");
    f.close();
    TAlgemeen a;
    a.WebsiteURL = ftp.host();
    a.Gebruiker = QStringLiteral("club");
    a.Wachtwoord = QStringLiteral("geheim");
    a.FTPTLSVerplicht = true;
    EXPECT_EQ(UploadBestanden(a, {f.fileName()}), 0);
    EXPECT_EQ(ftp.read(QStringLiteral("Leden25.exp")), std::nullopt);
    const QStringList ontvangen = ftp.commands();
    // The client must have said something to the server; otherwise the loop below would pass
    // without having looked at a single command.
    EXPECT_FALSE(ontvangen.isEmpty());
    for (const QString& c : ontvangen)
        EXPECT_FALSE(c.startsWith(QLatin1String("USER ")) || c.startsWith(QLatin1String("PASS "))) << c.toStdString();
}
