// Saving, mailing and uploading the file a list hands over, against real SMTP and FTP servers on
// 127.0.0.1. Whatever happens, the file the user chose is never deleted or overwritten.
#include "app/lists/bestandversturen.h"
#include "app/ui/lists/opslaanform.h"
#include "listuihulp.h"
#include "platform/net/connectionstate.h"
#include "testservers.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace club;
using namespace club::test;
namespace t = club::tekst::OpslaanVersturen;

namespace {

std::string str(const QString& s)
{
    return s.toStdString();
}

// The two contents differ, so comparing a file with one of them shows whether the list or the
// user's own text ended up there.
const QByteArray Lijst = "Ranglijst na ronde 3\n\n 1 Jansen      4.5\n 2 de Vries    4.0\n";
const QByteArray Eigen = "Mijn eigen aantekeningen, niet overschrijven.\n";

// Base of the sending tests: an installation with a scratch file in its list folder, and checks on
// what the user was told and which files were touched. The mail and upload fixtures add a server
// to it.
struct ListuiVersturen : ::testing::Test {
    Installatie inst;
    QString bron; // the scratch file of the list
    void SetUp() override
    {
        ASSERT_TRUE(inst.dir.isValid());
        bron = schrijfBestand(inst.p.mappen.FilePath + QStringLiteral("Asclijst"), Lijst);
        net::SetInternetVerbinding(true);
    }
    // The setting is global and outlives the fixture; nullopt withdraws it so that it does not
    // leak into the next test. GoogleTest also runs TearDown when SetUp skipped or failed.
    void TearDown() override { net::SetInternetVerbinding(std::nullopt); }

    // The user's own file of the same name in another folder, to be left alone.
    QString eigenBestand(const QString& naam)
    {
        QDir().mkpath(inst.pad(QStringLiteral("eigen")));
        // Holds Eigen and not the list, so a test can see both an overwrite of this file and its
        // content being sent by mistake.
        return schrijfBestand(inst.pad(QStringLiteral("eigen/")) + naam, Eigen);
    }
    // Only the scratch file lies in the list folder, and nothing was left in the working folder.
    void geenAchtergeblevenKopieen(const QString& naam)
    {
        // Works only while FilePath still names the folder of the scratch file and that file still
        // holds Lijst. A test that calls OnthoudMap for a text file, or rewrites bron, breaks
        // these conditions and cannot use this check.
        EXPECT_EQ(QDir(inst.p.mappen.FilePath).entryList(QDir::Files), QStringList{QStringLiteral("Asclijst")});
        EXPECT_FALSE(QFile::exists(QDir::current().filePath(naam)));
        EXPECT_EQ(leesBestand(bron), Lijst);
    }
    // Takes the messages out of the installation, so each call judges only what came after the
    // previous one. Number, order and kind must match exactly. The text needs only to begin as
    // expected, because a cause may follow it; aanvulling is looked for in the last message alone.
    void verwachtBerichten(const std::vector<std::pair<MessageKind, tekst::Bericht>>& verwacht, const QString& aanvulling = {})
    {
        const auto berichten = inst.neemBerichten();
        // A failed ASSERT leaves this helper and not the test that called it, but it does keep the
        // loop below from reading past the end of berichten.
        ASSERT_EQ(berichten.size(), verwacht.size());
        for (size_t i = 0; i < verwacht.size(); ++i) {
            const QString tekst = inst.opslaanBericht(verwacht[i].second);
            // Every string starts with the empty string, so a text absent from the table would
            // make the startsWith check below pass for any message.
            EXPECT_FALSE(tekst.isEmpty()) << "message " << verwacht[i].second.VolgNr();
            EXPECT_EQ(berichten[i].first, verwacht[i].first) << "message " << verwacht[i].second.VolgNr();
            EXPECT_TRUE(berichten[i].second.startsWith(tekst)) << str(berichten[i].second);
            if (i + 1 == verwacht.size() && !aanvulling.isEmpty()) {
                EXPECT_TRUE(berichten[i].second.contains(aanvulling)) << str(berichten[i].second);
            }
        }
    }
};

} // namespace

// Capitals count and a dot is not needed: "C1R3Ranglijst.HTM" and "Intern25.KZR" fall back to
// Tekst, while the bare name "htm" is Html. An empty name, too short for three characters, is
// Tekst as well.
TEST(ListuiSoortBestand, TheLastThreeCharactersAsWritten)
{
    struct Geval {
        const char* naam;
        SoortBestand soort;
    } gevallen[] = {
        {"C1R3Ranglijst.htm", SoortBestand::Html}, {"C1R3Ranglijst.HTM", SoortBestand::Tekst},
        {"Leden25.exp", SoortBestand::Export},     {"Intern25.kzr", SoortBestand::Keizer},
        {"Intern25.KZR", SoortBestand::Tekst},     {"rnglst.txt", SoortBestand::Tekst},
        {"", SoortBestand::Tekst},                 {"htm", SoortBestand::Html},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(BepaalSoortBestand(QString::fromUtf8(g.naam)), g.soort) << g.naam;
}

TEST_F(ListuiVersturen, FiltersComeFromTheTextTableByKind)
{
    const QString alles = inst.opslaanBericht(t::FilterAlles);
    ASSERT_FALSE(alles.isEmpty());
    // Qt's file dialogs separate filters by two semicolons. The filter of the kind comes first and
    // the one for all files last.
    EXPECT_EQ(OpslaanFilter(Omgeving::Van(inst.p), SoortBestand::Html), inst.opslaanBericht(t::FilterHtml) + ";;" + alles);
    EXPECT_EQ(OpslaanFilter(Omgeving::Van(inst.p), SoortBestand::Keizer), inst.opslaanBericht(t::FilterKeizer) + ";;" + alles);
    EXPECT_EQ(OpslaanFilter(Omgeving::Van(inst.p), SoortBestand::Tekst), inst.opslaanBericht(t::FilterTekst) + ";;" + alles);
    // Browsing knows "htm" and the capitals "KZR" only.
    EXPECT_EQ(BladerFilter(Omgeving::Van(inst.p), QStringLiteral("Intern25.kzr")), OpslaanFilter(Omgeving::Van(inst.p), SoortBestand::Tekst));
    // Browsing and saving differ here: BepaalSoortBestand takes "kzr" for Keizer and "KZR" for
    // Tekst, whereas BladerFilter gives "kzr" the text filter and "KZR" a filter of its own.
    EXPECT_EQ(BladerFilter(Omgeving::Van(inst.p), QStringLiteral("Intern25.KZR")), inst.opslaanBericht(t::FilterKZR) + ";;" + alles);
    EXPECT_EQ(BladerFilter(Omgeving::Van(inst.p), QStringLiteral("lijst.htm")), OpslaanFilter(Omgeving::Van(inst.p), SoortBestand::Html));
}

TEST_F(ListuiVersturen, ASavedCopyRemembersItsFolderInMemoryAndInTheSettingsFile)
{
    BestandVersturen v(LijstOmgeving::Van(inst.p), bron, QStringLiteral("C1R3Ranglijst.txt"));
    const QString map = inst.pad(QStringLiteral("elders/"));
    QDir().mkpath(map);
    const QString doel = schrijfBestand(map + QStringLiteral("C1R3Ranglijst.txt"), Eigen); // replaced, as asked
    EXPECT_TRUE(v.SlaKopieOp(doel));
    // Saving the copy and remembering the folder are separate steps, and the caller does both. The
    // kind decides which setting changes: a text file sets FilePath, here to the part of doel up
    // to and including the slash after "elders".
    OnthoudMap(inst.p, v.Soort(), doel);
    EXPECT_EQ(leesBestand(doel), Lijst);
    EXPECT_EQ(leesBestand(bron), Lijst);
    verwachtBerichten({{MessageKind::Information, t::Opgeslagen}});
    EXPECT_EQ(inst.p.mappen.FilePath, map);
    EXPECT_EQ(inst.p.instellingen->value(SettingsFile::FilePath), map);
    // A text file must leave the export folder alone in the settings; the exp case further on does
    // the reverse and leaves FilePath as it is.
    EXPECT_TRUE(inst.p.instellingen->value(SettingsFile::ExportPath).isEmpty());

    // A copy that cannot be made is reported as every file the program writes, with its name and what
    // stood in its way; the chosen folder is remembered all the same, for an export file as ExportPath.
    BestandVersturen exp(LijstOmgeving::Van(inst.p), bron, QStringLiteral("Leden25.exp"));
    // The folder "bestaatniet" is never made, so the copy has nowhere to go.
    const QString onmogelijk = inst.pad(QStringLiteral("bestaatniet/Leden25.exp"));
    EXPECT_FALSE(exp.SlaKopieOp(onmogelijk));
    OnthoudMap(inst.p, exp.Soort(), onmogelijk);
    auto berichten = inst.neemBerichten();
    ASSERT_EQ(berichten.size(), 1u);
    EXPECT_EQ(berichten[0].first, MessageKind::Error);
    // The whole text is compared here, not just its beginning: a first line with the full file
    // name and a second with the cause. The folder in the cause has no closing slash, while the
    // remembered one below does.
    EXPECT_EQ(berichten[0].second, inst.opslaanBericht(tekst::Woorden::NietGeschreven).arg(onmogelijk) + QLatin1Char('\n')
                                       + inst.opslaanBericht(tekst::Woorden::MapBestaatNiet).arg(inst.pad(QStringLiteral("bestaatniet"))));
    EXPECT_EQ(inst.p.mappen.ExportPath, inst.pad(QStringLiteral("bestaatniet/")));
    EXPECT_EQ(inst.p.instellingen->value(SettingsFile::ExportPath), inst.pad(QStringLiteral("bestaatniet/")));
    EXPECT_EQ(inst.p.mappen.FilePath, map);

    // Saving onto the scratch file itself is refused and leaves it whole.
    EXPECT_FALSE(v.SlaKopieOp(bron));
    // Opening a file for writing empties it, so a copy onto itself would destroy the list before
    // it was read. The refusal has to come before that.
    EXPECT_EQ(leesBestand(bron), Lijst);
    berichten = inst.neemBerichten();
    ASSERT_EQ(berichten.size(), 1u);
    EXPECT_EQ(berichten[0].first, MessageKind::Error);
    EXPECT_TRUE(berichten[0].second.startsWith(inst.opslaanBericht(tekst::Woorden::NietGeschreven).arg(bron)));
}

TEST_F(ListuiVersturen, AMissingExportFolderStartsTheSaveDialogInTheDocumentsFolder)
{
    // This folder is never made, so OpslaanMap finds a setting that points nowhere.
    inst.p.mappen.ExportPath = inst.pad(QStringLiteral("weg/"));
    EXPECT_EQ(OpslaanMap(inst.p, SoortBestand::Export), inst.p.mappen.DocumentenMap);
    // OpslaanMap does more than answer: it also replaces the export folder in the shared state.
    EXPECT_EQ(inst.p.mappen.ExportPath, inst.p.mappen.DocumentenMap);
    EXPECT_TRUE(inst.p.instellingen->value(SettingsFile::ExportPath).isEmpty()); // in memory only
    // The list folder exists since the constructor made it, so no fallback happens for this kind.
    EXPECT_EQ(OpslaanMap(inst.p, SoortBestand::Html), inst.p.mappen.FilePath);
}

TEST_F(ListuiVersturen, EachActionChecksItsFieldsInTurn)
{
    BestandVersturen v(LijstOmgeving::Van(inst.p), bron, QStringLiteral("lijst.txt"));
    v.SMTPServer = QStringLiteral("127.0.0.1:1");
    const EmailVelden email{QStringLiteral("jan@club.nl"), {}, QStringLiteral("secretaris@club.nl"), {}, QStringLiteral("lijst.txt"), {}};
    struct EmailGeval {
        QString smtp;
        EmailVelden velden;
        tekst::Bericht bericht;
    };
    // The checks run in the order server, recipient, sender, and the first that fails is the one
    // reported. The first case has everything empty and still gives just the server message.
    // Fields with only spaces count as empty, as the second and fourth cases show.
    const std::vector<EmailGeval> emailGevallen = {
        {{}, {}, t::GeenSMTPServer},
        {QStringLiteral("  "), email, t::GeenSMTPServer},
        {QStringLiteral("smtp"), {{}, {}, QStringLiteral("a@b.nl"), {}, {}, {}}, t::GeenOntvanger},
        {QStringLiteral("smtp"), {QStringLiteral("a@b.nl"), {}, QStringLiteral(" "), {}, {}, {}}, t::GeenAfzender},
    };
    for (const EmailGeval& g : emailGevallen) {
        v.SMTPServer = g.smtp;
        EXPECT_FALSE(v.VerstuurEmail(g.velden));
        // One message is expected for each attempt, so a check that carried on after the first
        // empty field would fail here.
        verwachtBerichten({{MessageKind::Error, g.bericht}});
    }

    const WebsiteVelden web{QStringLiteral("club"), QStringLiteral("geheim"), QStringLiteral("lijst.txt"),
                            QStringLiteral("127.0.0.1:1"), {}};
    // The order is user, password, file name, host. The first three cases also empty a field that
    // is checked later, so they would report the wrong message if the order changed: with both the
    // user and the password empty, GeenGebruiker must come. The last case empties the host alone.
    std::vector<std::pair<WebsiteVelden, tekst::Bericht>> webGevallen;
    WebsiteVelden w = web;
    w.Gebruiker.clear();
    w.Wachtwoord.clear();
    webGevallen.emplace_back(w, t::GeenGebruiker);
    w = web;
    w.Wachtwoord.clear();
    w.Host.clear();
    webGevallen.emplace_back(w, t::GeenWachtwoord);
    w = web;
    w.Bestandsnaam = QStringLiteral(" ");
    w.Host.clear();
    webGevallen.emplace_back(w, t::GeenBestandsnaam);
    w = web;
    w.Host.clear();
    webGevallen.emplace_back(w, t::GeenHost);
    // Taken by plain reference because Upload may write to its argument: after a successful upload
    // the folder in it has changed.
    for (auto& [velden, bericht] : webGevallen) {
        EXPECT_FALSE(v.Upload(velden));
        verwachtBerichten({{MessageKind::Error, bericht}});
    }
    // An action refused on its fields stops before it sets a status text, not even an empty one.
    EXPECT_TRUE(inst.ui.statuses.empty());
}

TEST_F(ListuiVersturen, WithoutAConnectionNothingIsCopiedOrSent)
{
    // Overrides the answer given in SetUp; TearDown withdraws it again.
    net::SetInternetVerbinding(false);
    BestandVersturen v(LijstOmgeving::Van(inst.p), bron, QStringLiteral("lijst.txt"));
    v.SMTPServer = QStringLiteral("127.0.0.1:1");
    // The required fields are filled here and for the upload below, so both actions get past the
    // field checks and stop at the connection.
    EXPECT_FALSE(v.VerstuurEmail({QStringLiteral("jan@club.nl"), {}, QStringLiteral("s@club.nl"), {}, QStringLiteral("lijst.txt"), {}}));
    WebsiteVelden w{QStringLiteral("club"), QStringLiteral("geheim"), QStringLiteral("lijst.txt"), QStringLiteral("127.0.0.1:1"), {}};
    EXPECT_FALSE(v.Upload(w));
    verwachtBerichten({{MessageKind::Error, t::GeenInternet}, {MessageKind::Error, t::GeenInternet}});
    geenAchtergeblevenKopieen(QStringLiteral("lijst.txt"));
    // The status text shows while the action runs and is cleared after it.
    ASSERT_FALSE(inst.ui.statuses.empty());
    EXPECT_TRUE(inst.ui.statuses.back().isEmpty());
}

// Adds a running mail server. Each test points its BestandVersturen at it through server(), and
// reads back what arrived from smtp.messages().
struct ListuiEmail : ListuiVersturen {
    SmtpTestServer smtp;
    void SetUp() override
    {
        // The base goes first, since it writes the scratch file and fixes the connection setting
        // that the tests rely on.
        ListuiVersturen::SetUp();
        // A machine that cannot run the test server skips the test, with the reason, and does not
        // fail it.
        if (const QString why = SmtpTestServer::unavailable(); !why.isEmpty())
            GTEST_SKIP() << str(why);
        ASSERT_TRUE(smtp.start()) << str(smtp.error());
    }
    QString server() const { return smtp.host() + QStringLiteral(":%1").arg(smtp.port()); }
};

TEST_F(ListuiEmail, TheServerReceivesTheListUnderItsNameWithHiddenCopies)
{
    // The user browsed to a file of his own: it lends its name and stays as it is.
    const QString eigen = eigenBestand(QStringLiteral("C1R3Ranglijst.txt"));
    BestandVersturen v(LijstOmgeving::Van(inst.p), bron, QStringLiteral("C1R3Ranglijst.txt"));
    v.SMTPServer = server();
    EmailVelden e;
    // Addresses may be separated by a semicolon, as here, or by a comma, as in the CC field. In
    // the To header both forms would end up joined by a comma and a space.
    e.Naar = QStringLiteral("jan@voorbeeld.nl;piet@voorbeeld.nl");
    e.CC = QStringLiteral("bestuur@club.nl, archief@club.nl");
    e.Afzender = QStringLiteral("secretaris@club.nl");
    e.Onderwerp = QStringLiteral("Ranglijst ronde 3");
    e.Bericht = QStringLiteral("Beste leden,\nDe ranglijst staat in de bijlage.\n");
    // A full path is given, but its last part alone becomes the name of the attachment. The
    // content comes from bron, which the checks on the attachment and on eigen prove together.
    e.Bestandsnaam = eigen;
    ASSERT_TRUE(v.VerstuurEmail(e));
    verwachtBerichten({{MessageKind::Information, t::Verzonden}});

    const auto ontvangen = smtp.messages();
    ASSERT_EQ(ontvangen.size(), 1u);
    EXPECT_EQ(ontvangen[0].mailFrom, QStringLiteral("secretaris@club.nl"));
    // Everyone is in the envelope, the CC addresses too; the checks below show that those appear
    // in no header, so recipients cannot see them.
    EXPECT_EQ(ontvangen[0].recipients, (QStringList{"jan@voorbeeld.nl", "piet@voorbeeld.nl", "bestuur@club.nl", "archief@club.nl"}));
    const ParsedMail m = parseMail(ontvangen[0].data);
    ASSERT_TRUE(m.error.isEmpty()) << str(m.error);
    EXPECT_EQ(m.header(QStringLiteral("Subject")), QStringLiteral("Ranglijst ronde 3"));
    EXPECT_EQ(m.header(QStringLiteral("To")), QStringLiteral("jan@voorbeeld.nl, piet@voorbeeld.nl"));
    EXPECT_EQ(m.body, e.Bericht);
    ASSERT_EQ(m.attachments.size(), 1u);
    EXPECT_EQ(m.attachments[0].fileName, QStringLiteral("C1R3Ranglijst.txt"));
    EXPECT_EQ(m.attachments[0].data, Lijst);
    for (const char* verborgen : {"bestuur@club.nl", "archief@club.nl"})
        EXPECT_FALSE(ontvangen[0].headerBlock().contains(verborgen)) << verborgen;
    // The raw header block was searched above. The parsed headers are searched as well, because
    // encoding or folding could hide an address from a search in the raw bytes.
    for (const auto& [naam, waarde] : m.headers) {
        EXPECT_FALSE(waarde.contains(QStringLiteral("bestuur@club.nl"))) << str(naam);
        EXPECT_FALSE(waarde.contains(QStringLiteral("archief@club.nl"))) << str(naam);
    }

    EXPECT_EQ(leesBestand(eigen), Eigen);
    geenAchtergeblevenKopieen(QStringLiteral("C1R3Ranglijst.txt"));
    ASSERT_FALSE(inst.ui.statuses.empty());
    // The first status names the action and the last is empty, which clears the status bar when
    // the action ends.
    EXPECT_EQ(inst.ui.statuses.front(), inst.p.teksten.LeesStatusBarTekst(TaalNederlands, t::StatusEmail));
    EXPECT_TRUE(inst.ui.statuses.back().isEmpty());
}

// A list is mailed over TLS whenever the club's server offers it: a server that offers STARTTLS with a certificate
// the machine does not trust gets nothing, in clear neither, and the user hears that the mail did not go.
TEST_F(ListuiVersturen, AServerOfferingTlsWithACertificateNotTrustedGetsNoListInClear)
{
    // Both reasons are joined, so the test is skipped if either the server itself or its TLS side
    // cannot run.
    if (const QString why = SmtpTestServer::unavailable() + SmtpTestServer::tlsUnavailable(); !why.isEmpty())
        GTEST_SKIP() << str(why);
    // The test has its own server and is not built on ListuiEmail, whose SetUp has already started
    // one without TLS by the time the test body runs.
    SmtpTestServer smtp;
    smtp.offerTls();
    ASSERT_TRUE(smtp.start()) << str(smtp.error());
    BestandVersturen v(LijstOmgeving::Van(inst.p), bron, QStringLiteral("uitslag.txt"));
    v.SMTPServer = smtp.host() + QStringLiteral(":%1").arg(smtp.port());
    EXPECT_FALSE(v.VerstuurEmail({QStringLiteral("jan@voorbeeld.nl"), {}, QStringLiteral("s@club.nl"), QStringLiteral("Uitslag"),
                                  QStringLiteral("uitslag.txt"), {}}));
    // The cause after the program's own text must mention the certificate, so a connection that
    // failed for some other reason does not pass for this one.
    verwachtBerichten({{MessageKind::Error, t::SMTPVerbindingMislukt}}, QStringLiteral("certificate"));
    EXPECT_TRUE(smtp.messages().empty());
    geenAchtergeblevenKopieen(QStringLiteral("uitslag.txt"));
}

TEST_F(ListuiEmail, AServerThatIsDownIsReportedAndTheUsersFileStays)
{
    const QString eigen = eigenBestand(QStringLiteral("uitslag.txt"));
    // The server started in SetUp is stopped, and the address below uses a port from freePort in
    // its stead, so that no server answers.
    smtp.stop();
    BestandVersturen v(LijstOmgeving::Van(inst.p), bron, QStringLiteral("uitslag.txt"));
    v.SMTPServer = QStringLiteral("127.0.0.1:%1").arg(freePort());
    // Limits the wait to two seconds should the attempt hang and not be refused at once.
    v.EmailTimeOutMs = 2000;
    EXPECT_FALSE(v.VerstuurEmail({QStringLiteral("jan@voorbeeld.nl"), {}, QStringLiteral("s@club.nl"), QStringLiteral("Uitslag"), eigen, {}}));
    verwachtBerichten({{MessageKind::Error, t::SMTPVerbindingMislukt}});
    EXPECT_EQ(leesBestand(eigen), Eigen);
    geenAchtergeblevenKopieen(QStringLiteral("uitslag.txt"));
}

TEST_F(ListuiEmail, AnUnusableAddressIsAFailedSendNotAConnectionFailure)
{
    BestandVersturen v(LijstOmgeving::Van(inst.p), bron, QStringLiteral("uitslag.txt"));
    v.SMTPServer = server();
    // The second field is the address that has to appear in the error message, so the user can
    // tell which one to correct.
    struct Geval {
        EmailVelden velden;
        QString fout;
    };
    // One bad address in each field: a sender without an at sign, a second recipient without a
    // domain and a hidden copy with a space in it. The other addresses are in order, so the
    // message must name the bad one.
    const std::vector<Geval> gevallen = {
        {{QStringLiteral("jan@voorbeeld.nl"), {}, QStringLiteral("zonder-apenstaartje"), {}, QStringLiteral("uitslag.txt"), {}},
         QStringLiteral("zonder-apenstaartje")},
        {{QStringLiteral("jan@voorbeeld.nl;piet@"), {}, QStringLiteral("s@club.nl"), {}, QStringLiteral("uitslag.txt"), {}},
         QStringLiteral("piet@")},
        {{QStringLiteral("jan@voorbeeld.nl"), QStringLiteral("be stuur@club.nl"), QStringLiteral("s@club.nl"), {}, QStringLiteral("uitslag.txt"), {}},
         QStringLiteral("be stuur@club.nl")},
    };
    for (const Geval& g : gevallen) {
        EXPECT_FALSE(v.VerstuurEmail(g.velden));
        verwachtBerichten({{MessageKind::Error, t::VerzendenMislukt}}, g.fout);
    }
    EXPECT_TRUE(smtp.messages().empty());
    geenAchtergeblevenKopieen(QStringLiteral("uitslag.txt"));
}

// Adds a running FTP server with one login and the folder site/lijsten. The tests compare what the
// server holds afterwards with the scratch file.
struct ListuiUpload : ListuiVersturen {
    FtpTestServer ftp{QStringLiteral("club"), QStringLiteral("geheim")};
    void SetUp() override
    {
        ListuiVersturen::SetUp();
        if (const QString why = FtpTestServer::unavailable(); !why.isEmpty())
            GTEST_SKIP() << str(why);
        ASSERT_TRUE(ftp.start()) << str(ftp.error());
        // The folder has to be there beforehand, because an upload to a folder the server does not
        // have is refused and does not create it.
        ASSERT_TRUE(ftp.makeFolder(QStringLiteral("site/lijsten")));
    }
    WebsiteVelden velden(const QString& naam) const
    {
        // The folder is given without a leading slash, so a test can see whether Upload has
        // replaced it by the server's full path.
        return {QStringLiteral("club"), QStringLiteral("geheim"), naam, ftp.host(), QStringLiteral("site/lijsten")};
    }
};

TEST_F(ListuiUpload, TheFileArrivesInTheFolderUnderItsName)
{
    const QString eigen = eigenBestand(QStringLiteral("ranglijst.htm"));
    // A file of that name is already on the server, so this upload also shows that an older
    // version is replaced by exactly the new content.
    ASSERT_TRUE(ftp.write(QStringLiteral("site/lijsten/ranglijst.htm"), "oude versie, langer dan de nieuwe lijst op de server\n"));
    // This name differs from the one in the fields on purpose of the check below: "ranglijst.htm",
    // the last part of the path in velden, is the name under which the list arrives.
    BestandVersturen v(LijstOmgeving::Van(inst.p), bron, QStringLiteral("C1R3Ranglijst.htm"));
    WebsiteVelden w = velden(eigen);
    EXPECT_TRUE(v.Upload(w));
    verwachtBerichten({{MessageKind::Information, t::UploadBeeindigd}});
    EXPECT_EQ(ftp.read(QStringLiteral("site/lijsten/ranglijst.htm")), std::optional<QByteArray>(Lijst));
    // Upload writes the folder as the server reports it back into the fields: "site/lijsten" has
    // become "/site/lijsten".
    EXPECT_EQ(w.Directory, QStringLiteral("/site/lijsten"));
    EXPECT_EQ(leesBestand(eigen), Eigen);
    geenAchtergeblevenKopieen(QStringLiteral("ranglijst.htm"));

    const auto& s = inst.ui.statuses;
    const std::vector<tekst::Status> verwacht{t::StatusUpload, t::StatusVerbinden, t::StatusOverdracht, t::StatusVerbroken};
    // Four texts and the closing empty one make five. The size is checked first because the loop
    // indexes s by the length of verwacht.
    ASSERT_EQ(s.size(), verwacht.size() + 1);
    for (size_t i = 0; i < verwacht.size(); ++i)
        EXPECT_EQ(s[i], inst.p.teksten.LeesStatusBarTekst(TaalNederlands, verwacht[i]));
    EXPECT_TRUE(s.back().isEmpty());
}

TEST_F(ListuiUpload, AnExportFileTravelsByteForByte)
{
    // Holds line ends of both sorts and a byte that is not valid UTF-8 by itself. A transfer that
    // converts line ends, or a detour through text, would change it.
    const QByteArray exp = "<Leden>\r\n<Lid>Jansen</Lid>\r\n</Leden>\r\n\xe9\n";
    // The scratch file no longer holds Lijst after this, which is why geenAchtergeblevenKopieen is
    // not called in this test.
    schrijfBestand(bron, exp);
    BestandVersturen v(LijstOmgeving::Van(inst.p), bron, QStringLiteral("Leden25.exp"));
    WebsiteVelden w = velden(QStringLiteral("Leden25.exp"));
    EXPECT_TRUE(v.Upload(w));
    EXPECT_EQ(ftp.read(QStringLiteral("site/lijsten/Leden25.exp")), std::optional<QByteArray>(exp));
}

TEST_F(ListuiUpload, AWrongPasswordIsRefusedAndLeavesEverythingAsItWas)
{
    const QString eigen = eigenBestand(QStringLiteral("ranglijst.txt"));
    BestandVersturen v(LijstOmgeving::Van(inst.p), bron, QStringLiteral("ranglijst.txt"));
    WebsiteVelden w = velden(eigen);
    // Everything but the password is right, so the refusal can come from the login alone.
    w.Wachtwoord = QStringLiteral("fout");
    EXPECT_FALSE(v.Upload(w));
    verwachtBerichten({{MessageKind::Error, t::VerbindingMislukt}});
    // nullopt means that there is no such file; an empty file left by a broken upload would give
    // an empty array and fail here.
    EXPECT_EQ(ftp.read(QStringLiteral("site/lijsten/ranglijst.txt")), std::nullopt);
    // The folder keeps the form in which it was entered, since the login failed before the server
    // could report its own path.
    EXPECT_EQ(w.Directory, QStringLiteral("site/lijsten"));
    EXPECT_EQ(leesBestand(eigen), Eigen);
    geenAchtergeblevenKopieen(QStringLiteral("ranglijst.txt"));
    EXPECT_TRUE(inst.ui.statuses.back().isEmpty());
}

TEST_F(ListuiUpload, AMissingServerFolderIsReportedAndNothingIsStored)
{
    BestandVersturen v(LijstOmgeving::Van(inst.p), bron, QStringLiteral("ranglijst.txt"));
    WebsiteVelden w = velden(QStringLiteral("ranglijst.txt"));
    w.Directory = QStringLiteral("bestaat/niet");
    EXPECT_FALSE(v.Upload(w));
    // The message must name the folder as well, so the user sees which setting to correct.
    verwachtBerichten({{MessageKind::Error, t::MapNietGevonden}}, QStringLiteral("bestaat/niet"));
    // Not even the first part of the path may have been made on the server.
    EXPECT_FALSE(QDir(ftp.path(QStringLiteral("bestaat"))).exists());
    geenAchtergeblevenKopieen(QStringLiteral("ranglijst.txt"));
}

// The website's TLS setting at work. Required: a server that offers TLS gets the login and the file
// over it (the test's own authority trusted through FtpCaBestand, as only a test does); a server
// without TLS gets message 18, no user name, no password and no file. Not required: that server
// still gets the file, in clear.
TEST_F(ListuiVersturen, TheWebsitesTlsSettingDecidesWhatAServerWithoutTlsGets)
{
    if (const QString why = FtpTestServer::unavailable(); !why.isEmpty())
        GTEST_SKIP() << str(why);
    if (const QString why = FtpTestServer::tlsUnavailable(); !why.isEmpty())
        GTEST_SKIP() << str(why);
    // Two servers with the same login and folder that differ only in offering TLS, so any
    // difference in outcome comes from that and the setting.
    FtpTestServer metTls(QStringLiteral("club"), QStringLiteral("geheim"));
    // Has to be set before start, which the loop below calls.
    metTls.offerTls();
    FtpTestServer zonderTls(QStringLiteral("club"), QStringLiteral("geheim"));
    for (FtpTestServer* s : {&metTls, &zonderTls}) {
        ASSERT_TRUE(s->start()) << str(s->error());
        ASSERT_TRUE(s->makeFolder(QStringLiteral("site/lijsten")));
    }
    auto velden = [](const FtpTestServer& s) {
        return WebsiteVelden{QStringLiteral("club"), QStringLiteral("geheim"), QStringLiteral("stand.htm"), s.host(),
                             QStringLiteral("site/lijsten")};
    };
    // Picks from the server's log the commands with the given verb. The space after the verb keeps
    // a longer word with the same beginning out. In an entry such as "PASS tls clear" the second
    // word tells how the command connection ran and the third how the data connection was set.
    auto metWerkwoord = [](const FtpTestServer& s, const QString& werkwoord) {
        QStringList uit;
        for (const QString& c : s.commands())
            if (c.startsWith(werkwoord + QLatin1Char(' ')))
                uit << c;
        return uit;
    };

    // Set before each BestandVersturen is built from inst.p, so that the upload works with the new
    // value.
    inst.p.AlgemeneGegevens.FTPTLSVerplicht = true;
    {
        BestandVersturen v(LijstOmgeving::Van(inst.p), bron, QStringLiteral("C1R3Ranglijst.htm"));
        v.FtpCaBestand = metTls.caFile();
        WebsiteVelden w = velden(metTls);
        EXPECT_TRUE(v.Upload(w));
        verwachtBerichten({{MessageKind::Information, t::UploadBeeindigd}});
        EXPECT_EQ(metTls.read(QStringLiteral("site/lijsten/stand.htm")), std::optional<QByteArray>(Lijst));
        // The login already runs over TLS while the data connection is still clear; by the time of
        // STOR, below, that one has been made private too. The list itself therefore does not
        // travel in clear.
        EXPECT_EQ(metWerkwoord(metTls, QStringLiteral("PASS")), QStringList{QStringLiteral("PASS tls clear")});
        EXPECT_EQ(metWerkwoord(metTls, QStringLiteral("STOR")), QStringList{QStringLiteral("STOR tls private")});
    }
    {
        BestandVersturen v(LijstOmgeving::Van(inst.p), bron, QStringLiteral("C1R3Ranglijst.htm"));
        WebsiteVelden w = velden(zonderTls);
        EXPECT_FALSE(v.Upload(w));
        verwachtBerichten({{MessageKind::Error, t::GeenTLS}});
        EXPECT_EQ(zonderTls.read(QStringLiteral("site/lijsten/stand.htm")), std::nullopt);
        // The log proves that TLS was asked for and that the program stopped at the refusal,
        // before any login. A failure to connect at all would leave AUTH out of the log.
        EXPECT_FALSE(metWerkwoord(zonderTls, QStringLiteral("AUTH")).isEmpty());
        EXPECT_TRUE(metWerkwoord(zonderTls, QStringLiteral("USER")).isEmpty()) << str(zonderTls.commands().join(u','));
        EXPECT_TRUE(metWerkwoord(zonderTls, QStringLiteral("PASS")).isEmpty()) << str(zonderTls.commands().join(u','));
        EXPECT_TRUE(inst.ui.statuses.back().isEmpty());
    }
    inst.p.AlgemeneGegevens.FTPTLSVerplicht = false;
    {
        // The same server and the same fields as in the block above; the setting is the one thing
        // that changed.
        BestandVersturen v(LijstOmgeving::Van(inst.p), bron, QStringLiteral("C1R3Ranglijst.htm"));
        WebsiteVelden w = velden(zonderTls);
        EXPECT_TRUE(v.Upload(w));
        verwachtBerichten({{MessageKind::Information, t::UploadBeeindigd}});
        EXPECT_EQ(zonderTls.read(QStringLiteral("site/lijsten/stand.htm")), std::optional<QByteArray>(Lijst));
        // The log still covers the refused attempt above, so exactly one PASS also confirms that
        // the earlier upload sent no password.
        EXPECT_EQ(metWerkwoord(zonderTls, QStringLiteral("PASS")), QStringList{QStringLiteral("PASS clear clear")});
    }
    geenAchtergeblevenKopieen(QStringLiteral("stand.htm"));
}

// A file goes out under the name the user gave, without the control characters no output holds.
TEST_F(ListuiUpload, ControlCharactersNeverReachTheUploadedName)
{
    BestandVersturen v(LijstOmgeving::Van(inst.p), bron, QStringLiteral("ranglijst.txt"));
    // Four characters must go: 0x1b, 7, 0x85 and the tab. The printable rest stays, including
    // "[2J" and the space in "ronde 3", which gives "stand[2Jronde 3.txt".
    WebsiteVelden w = velden(QStringLiteral("stand") + QChar(0x1b) + QStringLiteral("[2J") + QChar(7) + QChar(0x85)
                             + QStringLiteral("\tronde 3.txt"));
    EXPECT_TRUE(v.Upload(w));
    verwachtBerichten({{MessageKind::Information, t::UploadBeeindigd}});
    // The whole folder is listed, so a second file under the unfiltered name would show up as
    // well.
    EXPECT_EQ(QDir(ftp.path(QStringLiteral("site/lijsten"))).entryList(QDir::Files), QStringList{QStringLiteral("stand[2Jronde 3.txt")});
}
