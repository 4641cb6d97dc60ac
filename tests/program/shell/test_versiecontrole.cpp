// The maker's update server: the report lines, their upload, the version check of the start-up
// with its announce rule, and the version dialog's check, against a real FTP server.
#include "program/shell/opstart.h"
#include "seasons/seizoen.h"
#include "program/shell/versiecontrole.h"
#include "kerntest.h"
#include "testservers.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSettings>
#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

TEST(AnnounceRule, EveryStepOfTenOnce)
{
    struct Geval {
        int V;
        int laatst;
        bool melden;
    };
    // The cases fit two conditions: the version is newer than the program's own 5560, and its
    // number without the last digit is higher than that of the version last announced. So 5579
    // after 5570 stays silent (557 and 557), 5580 after 5579 is told (558 and 557), and 5560 after
    // 5500 is not, being no newer than the program.
    const Geval gevallen[] = {
        {5570, 5560, true},  {5570, 5570, false}, {5571, 5570, false}, {5579, 5570, false},
        {5580, 5570, true},  {5580, 5579, true},  {5560, 5500, false}, {5565, 5500, true},
        {5569, 5560, false}, {6000, 0, true},     {5571, 5560, true},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(NieuweVersieMelden(g.V, g.laatst), g.melden) << g.V << " after " << g.laatst;
}

TEST(VersionFile, TheFirstFourCharactersOfTheFirstLine)
{
    // A leading space is allowed, so " 556" gives 556, but "55 70" is cut to "55 7", which is no
    // number. The text after the fourth character does not count, and an empty first line is not
    // skipped in search of a number.
    const std::pair<const char*, std::optional<int>> gevallen[] = {
        {"5570\n", 5570},           {"5571 Tesmar 5.57.1\r\nmore\n", 5571}, {" 556\n", 556},
        {"5580", 5580},             {"abcd\n", std::nullopt},             {"", std::nullopt},
        {"\n5570\n", std::nullopt}, {"55 70", std::nullopt},
    };
    for (const auto& [inhoud, V] : gevallen)
        EXPECT_EQ(LeesVersieBestand(QByteArray(inhoud)), V) << inhoud;
    // The number is shown in thousandths with at least two decimals: 5570 becomes 5.57, 5571 keeps
    // its third decimal as 5.571, and 6000 is filled up to 6.00.
    EXPECT_EQ(VersieTekst(5570), QStringLiteral("5.57"));
    EXPECT_EQ(VersieTekst(5571), QStringLiteral("5.571"));
    EXPECT_EQ(VersieTekst(6000), QStringLiteral("6.00"));
    EXPECT_EQ(VersieTekst(556), QStringLiteral("0.556"));
}

TEST(ReportLines, ExactFormats)
{
    RapportGegevens g;
    // A fixed moment with single digits in the day, month, minutes and seconds shows that these
    // are padded with a zero.
    g.nu = QDateTime(QDate(2025, 3, 7), QTime(21, 5, 9));
    g.DataBaseVersie = QStringLiteral("118");
    g.Clubnaam = QStringLiteral("SV De Toren");
    g.OS = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    g.DBPath = QStringLiteral("/home/secretaris/Documents/Tesmar/");
    FormatSettings fs = ProgramFormatSettings(FormatSettings{});
    EXPECT_EQ(VersieMsgRegel(g, fs, QStringLiteral("Versiecontrole.")),
              QStringLiteral("07-03-2025 21:05:09 Versie: 5560; DBversie: 118; Clubnaam: SV De Toren; "
                             "OS: Debian GNU/Linux 12 (bookworm);Geen Admin; Database map: /home/secretaris/Documents/Tesmar/; "
                             "Versiecontrole."));
    g.Admin = true;
    EXPECT_EQ(VersieMsgRegel(g, fs, QStringLiteral("Melding van versie: 5570.")),
              QStringLiteral("07-03-2025 21:05:09 Versie: 5560; DBversie: 118; Clubnaam: SV De Toren; "
                             "OS: Debian GNU/Linux 12 (bookworm);Admin; Database map: /home/secretaris/Documents/Tesmar/; "
                             "Melding van versie: 5570."));
    // Admin is still true here, yet the error line has no such part: it goes straight from the OS
    // to the database folder.
    EXPECT_EQ(ErrorMsgRegel(g, fs, QStringLiteral("Programma kan database niet aanmaken.")),
              QStringLiteral("07-03-2025 21:05:09 Versie: 5560; DBversie: 118; Clubnaam: SV De Toren; "
                             "OS: Debian GNU/Linux 12 (bookworm); Database map: /home/secretaris/Documents/Tesmar/; "
                             "Programma kan database niet aanmaken."));
    // A message with line breaks stays one line.
    g.Clubnaam.clear();
    // The cleared club name leaves "Clubnaam: ;" in place, so the parts of a line keep their order
    // and number.
    EXPECT_TRUE(ErrorMsgRegel(g, fs, QStringLiteral("regel een\nregel twee")).endsWith(QStringLiteral("Clubnaam: ; OS: Debian GNU/Linux 12 (bookworm); Database map: /home/secretaris/Documents/Tesmar/; regel een regel twee")));
}

namespace {

// The fixture gives a test its own FTP server, a working connection and an installation whose
// update server settings point at that FTP server. SetUp also stores what a report line quotes,
// such as the club name and the database folder, so the tests can compare complete lines.
class Maker : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_SKIP in SetUp also keeps the body of the test from running, so no test has to
        // check for the server itself.
        if (const QString why = FtpTestServer::unavailable(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        ASSERT_TRUE(ftp.start()) << ftp.error().toStdString();
        i.p->sel.HuidigeTaal = 1;
        // This row also holds LaatstGetoondeVersie, which CheckVersie updates and gemeld reads
        // back. It has to exist before Read and before either of those.
        VoegVolledigeRijToe(i.db(), QStringLiteral("Algemeen"), StandaardAlgemeen(*i.p));
        i.p->AlgemeneGegevens.Read(i.db());
        i.p->Formaatinstellingen = ProgramFormatSettings(FormatSettings{});
        i.db().insertRow(QStringLiteral("Clubgeg"), {{"Clubnaam", QStringLiteral("SV De Toren")}});
        i.p->mappen.DBPath = QStringLiteral("/srv/club/");
        i.p->MakerServer.Host = ftp.host();
        i.p->MakerServer.User = QStringLiteral("maker");
        i.p->MakerServer.Password = QStringLiteral("geheim");
        i.p->MakerServer.ProductPageNL = QStringLiteral("https://tesmar.example/nl/");
        i.p->MakerServer.ProductPageEN = QStringLiteral("https://tesmar.example/en/");
    }

    // A file that is not on the server reads as "<missing>", which makes a comparison fail with a
    // clear text instead of reading an empty optional.
    QString bestand(const QString& naam) const { return QString::fromUtf8(ftp.read(naam).value_or("<missing>")); }
    // The value is read from the table and not from the loaded settings, so it shows what the next
    // start will find. The row is there because SetUp inserts it.
    int gemeld() const { return i.db().findRow(QStringLiteral("Algemeen"), {})->getInt(QStringLiteral("LaatstGetoondeVersie")); }

    // Members are destroyed in reverse order, so the installation goes first and the server it
    // talks to goes last.
    FtpTestServer ftp{QStringLiteral("maker"), QStringLiteral("geheim")};
    Verbinding online{true};
    // It is mutable because gemeld is const and still has to go through i.db().
    mutable Installatie i;
};

} // namespace

TEST_F(Maker, ReportsAreAppendedAsOneLineEach)
{
    // Two reports go to one file and the third to another. A second report that replaced the first
    // instead of being added would leave one line in MsgVersie.
    SaveVersieMsg(*i.p, QStringLiteral("Versiecontrole."));
    SaveVersieMsg(*i.p, QStringLiteral("Programma geupdated van versie: 5550."));
    SaveErrorMsg(*i.p, QStringLiteral("Programma kan database niet aanmaken."));
    const QStringList regels = bestand(QStringLiteral("MsgVersie")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(regels.size(), 2);
    // Whether the tests run with administrator rights depends on the machine, so the expected part
    // is chosen here. It is escaped below because it becomes part of a regular expression.
    const QString admin = IsWindowsAdmin() ? QStringLiteral(";Admin; ") : QStringLiteral(";Geen Admin; ");
    // The time and the name of the operating system differ from run to run and are matched by
    // form; the remaining parts are compared literally.
    const QRegularExpression vorm(QStringLiteral("^\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d Versie: 5560; DBversie: 118; "
                                                 "Clubnaam: SV De Toren; OS: .+%1Database map: /srv/club/; ")
                                      .arg(QRegularExpression::escape(admin)));
    EXPECT_TRUE(vorm.match(regels[0]).hasMatch()) << regels[0].toStdString();
    EXPECT_TRUE(regels[0].endsWith(QStringLiteral("; Versiecontrole.")));
    EXPECT_TRUE(regels[1].endsWith(QStringLiteral("; Programma geupdated van versie: 5550.")));
    const QString fout = bestand(QStringLiteral("MsgError")).trimmed();
    EXPECT_FALSE(fout.contains(QLatin1Char('\n')));
    EXPECT_TRUE(fout.contains(QStringLiteral("; OS: ") + OSNaam() + QStringLiteral("; Database map: /srv/club/; Programma kan database niet aanmaken.")));
    EXPECT_FALSE(fout.contains(QStringLiteral("Admin")));
    // The busy sign must have come on at least once for each of the three uploads, and must be off
    // again at the end.
    EXPECT_GE(i.ui.bezigAan, 3);
    EXPECT_FALSE(i.ui.bezig);
}

TEST_F(Maker, NothingIsSentOfflineOrWithoutAServer)
{
    {
        // The connection is down inside this block only. When the object goes, the fixture's
        // connection counts again, so the call after the block is held back by the empty host
        // alone.
        Verbinding offline(false);
        SaveVersieMsg(*i.p, QStringLiteral("Versiecontrole."));
        CheckVersie(*i.p);
    }
    i.p->MakerServer.Host.clear();
    SaveErrorMsg(*i.p, QStringLiteral("fout"));
    EXPECT_FALSE(ftp.read(QStringLiteral("MsgVersie")).has_value());
    EXPECT_FALSE(ftp.read(QStringLiteral("MsgError")).has_value());
    EXPECT_TRUE(i.ui.messages.empty());
}

TEST_F(Maker, ANewerVersionIsAnnouncedOncePerStepOfTen)
{
    ASSERT_TRUE(ftp.write(QStringLiteral("versie.txt"), "5570 Tesmar 5.57\n"));
    CheckVersie(*i.p);
    ASSERT_EQ(i.ui.messages.size(), 1u);
    EXPECT_EQ(i.ui.messages[0].first, MessageKind::Information);
    EXPECT_EQ(i.ui.messages[0].second, i.tekst(tekst::Versiecontrole::NieuweVersie) + QStringLiteral(" 5.57\n") + i.tekst(tekst::Versiecontrole::MeerInformatie)
                                           + QStringLiteral("\nhttps://tesmar.example/nl/"));
    // The announced version is stored, and this is what keeps the following checks silent.
    EXPECT_EQ(gemeld(), 5570);
    EXPECT_TRUE(bestand(QStringLiteral("MsgVersie")).trimmed().endsWith(QStringLiteral("; Melding van versie: 5570.")));

    // The file still says 5570, which has just been announced. After that 5571 is newer but falls
    // in the same step of ten, so neither adds a message or changes the stored number.
    CheckVersie(*i.p); // the next start
    ftp.write(QStringLiteral("versie.txt"), "5571\n");
    CheckVersie(*i.p);
    EXPECT_EQ(i.ui.messages.size(), 1u);
    EXPECT_EQ(gemeld(), 5570);

    ftp.write(QStringLiteral("versie.txt"), "5580\n");
    // The language is changed between two checks, so both the text and the product page must be
    // chosen at the moment of the message. The step from 5570 to 5580 makes it appear again.
    i.p->sel.HuidigeTaal = 2;
    CheckVersie(*i.p);
    ASSERT_EQ(i.ui.messages.size(), 2u);
    EXPECT_TRUE(i.ui.messages[1].second.startsWith(i.p->teksten.LeesMessageBoxTekst(TaalEngels, tekst::Versiecontrole::NieuweVersie) + QStringLiteral(" 5.58\n")));
    EXPECT_TRUE(i.ui.messages[1].second.endsWith(QStringLiteral("https://tesmar.example/en/")));
    EXPECT_EQ(gemeld(), 5580);
}

TEST_F(Maker, TheStartUpCheckIsSilentWhenAnythingFails)
{
    CheckVersie(*i.p); // no version file on the server
    // None of these cases stores or reports anything, so they can follow each other on the same
    // installation and be checked together at the end.
    ftp.write(QStringLiteral("versie.txt"), "nieuw\n");
    CheckVersie(*i.p); // not a number
    ftp.write(QStringLiteral("versie.txt"), " 556\n");
    CheckVersie(*i.p); // older
    i.p->MakerServer.Password = QStringLiteral("fout");
    CheckVersie(*i.p); // refused
    // The port comes from freePort, so nothing is expected to listen there and the connection
    // itself fails, unlike the refused password before it.
    i.p->MakerServer.Host = QStringLiteral("127.0.0.1:%1").arg(freePort());
    QElapsedTimer klok;
    klok.start();
    CheckVersie(*i.p); // nobody there
    // The check is part of the start-up, so a server that does not answer may not hold the program
    // up for long.
    EXPECT_LT(klok.elapsed(), 5000);
    EXPECT_TRUE(i.ui.messages.empty());
    // 5560 is the value the settings row started with; a failed check must not count as an
    // announcement.
    EXPECT_EQ(gemeld(), 5560);
    EXPECT_FALSE(ftp.read(QStringLiteral("MsgVersie")).has_value());
}

TEST_F(Maker, TheDialogsCheckGivesTheResultOrTheMessageToShow)
{
    ftp.write(QStringLiteral("versie.txt"), "5571\n");
    VersieControleUitkomst u = ControleerVersie(*i.p);
    // The outcome holds either a Melding, for a check that failed, or a version with the text to
    // show.
    EXPECT_EQ(u.Melding, std::nullopt);
    EXPECT_TRUE(u.DownloadTonen);
    EXPECT_EQ(u.Versie, 5571);
    EXPECT_EQ(u.Resultaat, i.tekst(tekst::Versiecontrole::NieuweVersie) + QStringLiteral(" 5.571\n"));
    auto status = [&](tekst::Status s) { return i.p->teksten.LeesStatusBarTekst(TaalNederlands, s); };
    namespace v = tekst::Versiecontrole;
    // The statuses must come in this order and end with an empty one, which clears the status bar
    // when the check is over.
    EXPECT_EQ(i.ui.statuses, (std::vector<QString>{status(v::Verbinden), status(v::Ophalen), status(v::Gecontroleerd), QString()}));
    EXPECT_TRUE(bestand(QStringLiteral("MsgVersie")).trimmed().endsWith(QStringLiteral("; Versiecontrole.")));
    EXPECT_EQ(gemeld(), 5560); // the dialog does not change what the start-up announced

    // The server offers the version that is already running, so there is nothing to download and
    // the text says that this is the newest one.
    ftp.write(QStringLiteral("versie.txt"), "5560\n");
    u = ControleerVersie(*i.p);
    EXPECT_FALSE(u.DownloadTonen);
    EXPECT_EQ(u.Resultaat, i.tekst(tekst::Versiecontrole::NieuwsteVersie) + QStringLiteral(" 5.56\n"));

    // Four characters that form no number are kept apart from a file that could not be fetched:
    // the dialog gets a different message for each.
    ftp.write(QStringLiteral("versie.txt"), "????\n");
    EXPECT_EQ(ControleerVersie(*i.p).Melding, tekst::Versiecontrole::GeenVersienummer);

    // A version file larger than one can be is not read, however it begins (the start-up's check is silent).
    ftp.write(QStringLiteral("versie.txt"), "5590\n" + QByteArray(64 * 1024, 'x'));
    EXPECT_EQ(ControleerVersie(*i.p).Melding, tekst::Versiecontrole::VersiebestandTeGroot);
    // The two sizes enclose the limit: 5 bytes and 64 KB is refused although it begins with a good
    // number, 5 bytes and 60 KB is still read.
    ftp.write(QStringLiteral("versie.txt"), "5590\n" + QByteArray(60 * 1024, 'x'));
    EXPECT_EQ(ControleerVersie(*i.p).Versie, 5590);

    ASSERT_TRUE(QFile::remove(ftp.path(QStringLiteral("versie.txt"))));
    // The earlier checks left their statuses in the list, which would spoil the comparison of the
    // sequence below.
    i.ui.statuses.clear();
    u = ControleerVersie(*i.p);
    EXPECT_EQ(u.Melding, tekst::Versiecontrole::VersiebestandNietOpgehaald);
    // After a failed download the step that reports a finished check is left out, but the status
    // bar is still cleared.
    EXPECT_EQ(i.ui.statuses, (std::vector<QString>{status(v::Verbinden), status(v::Ophalen), QString()}));

    i.p->MakerServer.Host = QStringLiteral("127.0.0.1:%1").arg(freePort());
    EXPECT_EQ(ControleerVersie(*i.p).Melding, tekst::Versiecontrole::ServerOnbereikbaar);
    {
        // The host set above is still unreachable, yet the answer is GeenInternet: a missing
        // connection is recognised before the server is tried.
        Verbinding offline(false);
        EXPECT_EQ(ControleerVersie(*i.p).Melding, tekst::Versiecontrole::GeenInternet);
    }
    i.p->MakerServer.Host.clear();
    EXPECT_EQ(ControleerVersie(*i.p).Melding, tekst::Versiecontrole::GeenServer);
    namespace v = tekst::Versiecontrole;
    // These are the messages the dialog can be handed above. An empty text would leave the user
    // with a blank box, so the test asks for the words of each one.
    for (const tekst::Bericht b : {v::GeenInternet, v::ServerOnbereikbaar, v::VersiebestandNietOpgehaald, v::VersiebestandTeGroot,
                                   v::GeenVersienummer, v::GeenServer})
        EXPECT_FALSE(i.tekst(b).isEmpty()) << b.VolgNr();
    EXPECT_TRUE(i.ui.messages.empty()); // the dialog shows the messages itself
    EXPECT_FALSE(i.ui.bezig);
}

TEST(UpdateServer, SettingsLiveInTheirOwnGroupAndStartEmpty)
{
    QTemporaryDir dir;
    SettingsFile instellingen(dir.filePath(QStringLiteral("Tesmar.ini")));
    instellingen.setValue(SettingsFile::DBPath, QStringLiteral("/data/"));
    // The first read finds no update settings and writes the keys to the file with empty values,
    // so that they can be found and filled in there. The setting made before it must survive this.
    UpdateServer u = LeesUpdateServer(instellingen);
    EXPECT_FALSE(u.Ingesteld());
    EXPECT_EQ(instellingen.value(SettingsFile::DBPath), QStringLiteral("/data/"));
    // A second QSettings on the same file stands for someone who edits it outside the program.
    QSettings s(instellingen.path(), QSettings::IniFormat);
    EXPECT_TRUE(s.contains(QStringLiteral("Update/Host")));
    EXPECT_TRUE(s.contains(QStringLiteral("Update/DownloadPageEN")));
    s.setValue(QStringLiteral("Update/Host"), QStringLiteral("ftp.maker.example"));
    s.setValue(QStringLiteral("Update/User"), QStringLiteral("tesmar"));
    s.setValue(QStringLiteral("Update/DownloadPageNL"), QStringLiteral("https://maker.example/nl/download"));
    // The values have to be on disk before LeesUpdateServer reads again; without sync they could
    // still be held in this object.
    s.sync();
    u = LeesUpdateServer(instellingen);
    EXPECT_TRUE(u.Ingesteld());
    EXPECT_EQ(u.User, QStringLiteral("tesmar"));
    EXPECT_EQ(u.DownloadPage(1), QStringLiteral("https://maker.example/nl/download"));
    EXPECT_EQ(u.DownloadPage(2), QStringLiteral("https://maker.example/nl/download")); // no English page: the Dutch one
}
