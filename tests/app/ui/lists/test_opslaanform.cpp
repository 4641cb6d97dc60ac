// The save-and-send dialog and the e-mail address picker, offscreen, on a new installation's texts.
#include "app/ui/lists/emailadressenform.h"
#include "app/ui/lists/opslaanform.h"
#include "app/ui/kit/mycontrols.h"
#include "listuihulp.h"
#include "clubbouwer.h"
#include "platform/net/connectionstate.h"
#include "testservers.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace club;
using namespace club::test;
namespace t = club::tekst::OpslaanVersturen;

namespace {

// Drives the save-and-send dialog and the address picker without a user: a test builds a form on
// an installation of its own, puts lambdas where the form would open a file or address dialog, and
// calls a slot or clicks a button. It then reads the outcome from the form's fields, the files on
// disk, the settings and the messages and questions gathered in inst.ui. A form shows its fields
// after FormShow, and the picker its rows after VulListView or show, so settings must be in place
// before that. Messages pile up within a test, so the counts are running totals. These bytes are
// the list that is saved, mailed and uploaded, compared whole afterwards.
const QByteArray OpslaanLijst = "Ledenlijst\n\nJansen    Jan\n";

// The forms are locals of the tests, so they are gone before the installation and the services
// they refer to. The settings filled in here are the ones FormShow copies into the two pages; a
// test that needs a real server overwrites one of them before it builds its form.
struct ListuiOpslaanForm : ::testing::Test {
    Installatie inst;
    NepDiensten d;
    // The source is called "Asclijst" while the tests propose other names through DestinationFile,
    // so a mix-up of the two names shows at once.
    QString bron;
    void SetUp() override
    {
        TAlgemeen& a = inst.p.AlgemeneGegevens;
        a.Gebruiker = QStringLiteral("club");
        a.Wachtwoord = QStringLiteral("geheim");
        a.WebsiteURL = QStringLiteral("ftp.club.nl");
        a.ServerDir = QStringLiteral("www/lijsten");
        a.EmailAdressen = QStringLiteral("bestuur@club.nl");
        a.EigenEmail = QStringLiteral("secretaris@club.nl");
        a.SMTPServer = QStringLiteral("smtp.club.nl");
        bron = schrijfBestand(inst.p.mappen.FilePath + QStringLiteral("Asclijst"), OpslaanLijst);
        // The connection is declared present, so what these tests expect does not hang on the
        // network of the machine they run on.
        net::SetInternetVerbinding(true);
    }
    // The forced state is set through a free function and is not held by the fixture. Googletest
    // calls TearDown even after a failed ASSERT in the test body, so the state does not carry over
    // into the tests that follow.
    void TearDown() override { net::SetInternetVerbinding(std::nullopt); }
};

} // namespace

TEST_F(ListuiOpslaanForm, ShowingFillsTheFieldsFromTheSettingsWithTheWebsitePageInFront)
{
    TOpslaanForm f(inst.p, d);
    f.SourceFile = bron;
    f.DestinationFile = QStringLiteral("Ledenlijst.txt");
    f.FormShow();
    // Every text of the dialog found its control.
    EXPECT_TRUE(inst.ui.messages.empty()) << (inst.ui.messages.empty() ? "" : inst.ui.messages[0].second.toStdString());
    EXPECT_EQ(f.windowTitle(), inst.p.teksten.LeesFormTekst(1, 0, 2, 0, 0, 0));
    const WebsiteVelden upload = f.Paginas->Upload();
    EXPECT_EQ(upload.Gebruiker, QStringLiteral("club"));
    EXPECT_EQ(upload.Wachtwoord, QStringLiteral("geheim"));
    // The control is looked up by the record member it shows. The box hides the password on the
    // screen, while Upload() above still gives it back in plain characters.
    EXPECT_EQ(qobject_cast<QLineEdit*>(f.Paginas->UploadVelden().Besturing<&WebsiteVelden::Wachtwoord>())->echoMode(), QLineEdit::Password);
    EXPECT_EQ(upload.Bestandsnaam, QStringLiteral("Ledenlijst.txt"));
    EXPECT_EQ(upload.Host, QStringLiteral("ftp.club.nl"));
    EXPECT_EQ(upload.Directory, QStringLiteral("www/lijsten"));
    const EmailVelden mail = f.Paginas->Email();
    EXPECT_EQ(mail.Naar, QStringLiteral("bestuur@club.nl"));
    // The fixture fills in no address for copies, so this field starts empty; the addresses in
    // EmailAdressen go to Naar alone.
    EXPECT_EQ(mail.CC, QString());
    EXPECT_EQ(mail.Afzender, QStringLiteral("secretaris@club.nl"));
    EXPECT_EQ(mail.Bestandsnaam, QStringLiteral("Ledenlijst.txt"));
    EXPECT_EQ(f.Paginas->currentWidget(), f.Paginas->WebsitePagina);
    // The mail server has no box on the e-mail page, so it is checked on the object that does the
    // sending.
    EXPECT_EQ(f.Versturen()->SMTPServer, QStringLiteral("smtp.club.nl"));
    // Enter presses the button of the page shown.
    EXPECT_TRUE(f.Paginas->UploadKnop->isDefault());
    f.Paginas->setCurrentWidget(f.Paginas->EmailPagina);
    EXPECT_TRUE(f.Paginas->VerstuurKnop->isDefault());
    EXPECT_FALSE(f.Paginas->UploadKnop->isDefault());

    f.Help();
    EXPECT_EQ(d.help, QStringList{QStringLiteral("BestOpslaan.htm")});
}

// The pages show and give back every field through its description: what is shown is what is read,
// lines of the message included, and the boxes the dialog names are the ones its form texts know.
TEST_F(ListuiOpslaanForm, ThePagesGiveBackWhatTheyShow)
{
    TOpslaanForm f(inst.p, d);
    f.DestinationFile = QStringLiteral("x.txt");
    f.FormShow();
    // The values hold what a careless conversion would spoil: a space, semicolon, ampersand and
    // angle brackets in the password, a port behind the host, and letters outside ASCII in the
    // folder. The mail below adds quotes and a message with an empty line, which must come back as
    // "\n\n".
    const WebsiteVelden upload{QStringLiteral("wedstrijd leider"), QStringLiteral("g;e h&e<i>m"), QStringLiteral("Uitslagen ronde 3.htm"),
                               QStringLiteral("ftp.example.org:2121"), QStringLiteral("/www/ça va")};
    const EmailVelden mail{QStringLiteral("a@club.nl;b@club.nl"), QStringLiteral("archief@club.nl"), QStringLiteral("Ørsted <sec@club.nl>"),
                           QStringLiteral("Ronde 3: \"uitslagen\""), QStringLiteral("Ronde3.htm"),
                           QStringLiteral("Beste leden,\nzie de bijlage.\n\nHet bestuur")};
    // Both records are shown before either is read back, so a page that wrote into a box of the
    // other would be caught.
    f.Paginas->Toon(upload);
    f.Paginas->Toon(mail);
    const WebsiteVelden u = f.Paginas->Upload();
    const EmailVelden m = f.Paginas->Email();
    // The members are listed by hand, here and for the mail below. A member added to a record must
    // be added to its list too, or its value is not compared; the size checks further down tell
    // only that it has a box.
    for (auto veld : {&WebsiteVelden::Gebruiker, &WebsiteVelden::Wachtwoord, &WebsiteVelden::Bestandsnaam, &WebsiteVelden::Host,
                      &WebsiteVelden::Directory})
        EXPECT_EQ(u.*veld, upload.*veld);
    for (auto veld : {&EmailVelden::Naar, &EmailVelden::CC, &EmailVelden::Afzender, &EmailVelden::Onderwerp, &EmailVelden::Bestandsnaam,
                      &EmailVelden::Bericht})
        EXPECT_EQ(m.*veld, mail.*veld);
    // Every field of both records has its box here, under the name the form texts key on.
    EXPECT_EQ(f.Paginas->UploadVelden().Velden().size(), fieldsOf<WebsiteVelden>().fields.size());
    EXPECT_EQ(f.Paginas->MailVelden().Velden().size(), fieldsOf<EmailVelden>().fields.size());
    EXPECT_EQ(f.Paginas->UploadVelden().Besturing<&WebsiteVelden::Host>()->objectName(), QStringLiteral("Edit9"));
    EXPECT_EQ(f.Paginas->MailVelden().Besturing<&EmailVelden::Bericht>()->objectName(), QStringLiteral("Memo1"));
}

TEST_F(ListuiOpslaanForm, TheEnglishTextsComeFromTheTextTable)
{
    // The language is chosen before the form exists, so it holds for texts taken in the
    // constructor as well as in FormShow.
    inst.p.sel.HuidigeTaal = TaalEngels;
    TOpslaanForm f(inst.p, d);
    f.DestinationFile = QStringLiteral("x.txt");
    f.FormShow();
    EXPECT_TRUE(inst.ui.messages.empty());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Saving and sending the file"));
    EXPECT_EQ(f.Paginas->UploadKnop->text(), QStringLiteral("&Upload"));
    EXPECT_EQ(f.Paginas->tabText(1), QStringLiteral("&E-mail"));
}

TEST_F(ListuiOpslaanForm, SavingACopyUsesTheKindsFilterAndRemembersTheFolder)
{
    // Three saves in a row on one form: the first succeeds and moves the list folder, the second
    // shows that the next proposal starts in that new folder, and the third is cancelled.
    TOpslaanForm f(inst.p, d);
    f.SourceFile = bron;
    f.DestinationFile = QStringLiteral("C1R3Ranglijst.htm");
    f.FormShow();
    // The closing slash matters: folder and file name are joined without a separator, and the
    // remembered folder is compared with this very text.
    const QString elders = inst.pad(QStringLiteral("website/"));
    QDir().mkpath(elders);
    QString gevraagdStart, gevraagdFilter;
    f.KiesOpslaanBestand = [&](const QString& start, const QString& filter) {
        gevraagdStart = start;
        gevraagdFilter = filter;
        return elders + QStringLiteral("ranglijst.htm");
    };
    // Copied beforehand, because a successful SlaKopieOp changes FilePath and the proposal must be
    // compared with the folder as it was.
    const QString lijstenMap = inst.p.mappen.FilePath;
    f.SlaKopieOp();
    EXPECT_EQ(gevraagdStart, lijstenMap + QStringLiteral("C1R3Ranglijst.htm"));
    EXPECT_EQ(gevraagdFilter, OpslaanFilter(Omgeving::Van(inst.p), SoortBestand::Html));
    EXPECT_EQ(leesBestand(elders + QStringLiteral("ranglijst.htm")), OpslaanLijst);
    EXPECT_EQ(inst.p.mappen.FilePath, elders);
    EXPECT_EQ(inst.p.instellingen->value(SettingsFile::FilePath), elders);
    ASSERT_EQ(inst.ui.messages.size(), 1u);
    EXPECT_EQ(inst.ui.messages[0].second, inst.opslaanBericht(t::Opgeslagen));

    // A browsed attachment lends only its name to the save dialog, which starts in the list folder.
    EmailVelden bijlage = f.Paginas->Email();
    // This file is never made: the path is cut down to "bijlage.htm", and the lambda returns an
    // empty name, so nothing is copied.
    bijlage.Bestandsnaam = inst.pad(QStringLiteral("eigen/bijlage.htm"));
    f.Paginas->Toon(bijlage);
    f.KiesOpslaanBestand = [&](const QString& start, const QString&) {
        gevraagdStart = start;
        return QString();
    };
    f.SlaKopieOp();
    EXPECT_EQ(gevraagdStart, elders + QStringLiteral("bijlage.htm"));

    // A cancelled save dialog saves and remembers nothing.
    f.KiesOpslaanBestand = [&](const QString&, const QString&) { return QString(); };
    f.SlaKopieOp();
    // Still the one message of the first save; neither of the two cancelled ones added any.
    EXPECT_EQ(inst.ui.messages.size(), 1u);
    EXPECT_EQ(inst.p.mappen.FilePath, elders);
}

// An export (or a tournament report) saved where no file can be made: told with the file and what stood
// in its way, and the file counts as not handed out, so the caller records nothing as sent.
TEST_F(ListuiOpslaanForm, ACopyThatCannotBeWrittenIsToldAndNotCountedAsSent)
{
    TOpslaanForm f(inst.p, d);
    f.SourceFile = bron;
    f.DestinationFile = QStringLiteral("Leden25.exp");
    f.FormShow();
    // A plain file stands where the path needs a folder, so creating "gewoon/Leden25.exp" fails
    // whatever rights the user has.
    const QString gewoon = schrijfBestand(inst.pad(QStringLiteral("gewoon")), "een bestand");
    f.KiesOpslaanBestand = [&](const QString&, const QString&) { return gewoon + QStringLiteral("/Leden25.exp"); };
    f.SlaKopieOp();
    EXPECT_FALSE(f.Verstuurd);
    ASSERT_EQ(inst.ui.messages.size(), 1u);
    EXPECT_EQ(inst.ui.messages[0].first, MessageKind::Error);
    // Two lines are expected in one message: the first names the full path that was not written,
    // the second the part of it, "gewoon", that is no folder.
    EXPECT_EQ(inst.ui.messages[0].second, inst.opslaanBericht(tekst::Woorden::NietGeschreven).arg(gewoon + QStringLiteral("/Leden25.exp"))
                                              + QLatin1Char('\n') + inst.opslaanBericht(tekst::Woorden::GeenMap).arg(gewoon));
    EXPECT_EQ(leesBestand(gewoon), QByteArray("een bestand"));
}

TEST_F(ListuiOpslaanForm, BrowsingAndPickingFillTheFieldsOnly)
{
    TOpslaanForm f(inst.p, d);
    f.SourceFile = bron;
    f.DestinationFile = QStringLiteral("Intern25.KZR");
    f.FormShow();
    const QString eigen = schrijfBestand(inst.pad(QStringLiteral("eigen.KZR")), "van de gebruiker");
    QString filter;
    // This is the chooser for an existing file, apart from KiesOpslaanBestand, which asks where to
    // save.
    f.KiesBestand = [&](const QString&, const QString& fl) {
        filter = fl;
        return eigen;
    };
    f.Paginas->BladerUploadKnop->click();
    EXPECT_EQ(f.Paginas->Upload().Bestandsnaam, eigen);
    // Built from another name with the same extension: "Intern25.KZR" and "x.KZR" must give the
    // same filter, so the extension decides and the rest of the name does not. It is checked
    // before the second button is clicked, as that click may overwrite the captured filter.
    EXPECT_EQ(filter, BladerFilter(Omgeving::Van(inst.p), QStringLiteral("x.KZR")));
    f.Paginas->BladerBijlageKnop->click();
    EXPECT_EQ(f.Paginas->Email().Bestandsnaam, eigen);
    EXPECT_EQ(leesBestand(eigen), QByteArray("van de gebruiker"));

    f.KiesAdressen = [](const QString& a) -> std::optional<QString> { return a + QStringLiteral(";jan@club.nl"); };
    f.Paginas->KiesNaarKnop->click();
    EXPECT_EQ(f.Paginas->Email().Naar, QStringLiteral("bestuur@club.nl;jan@club.nl"));
    // No value stands for a cancelled picker, and the copy field keeps what it had, here nothing.
    f.KiesAdressen = [](const QString&) -> std::optional<QString> { return std::nullopt; };
    f.Paginas->KiesKopieKnop->click();
    EXPECT_EQ(f.Paginas->Email().CC, QString());
    // Nothing typed in the dialog goes back to the settings.
    EXPECT_EQ(inst.p.AlgemeneGegevens.EmailAdressen, QStringLiteral("bestuur@club.nl"));
}

TEST_F(ListuiOpslaanForm, TheEmailButtonSendsWhatTheFieldsSay)
{
    // A machine that cannot run the test server skips the test with the reason, so this does not
    // count as a failure.
    if (const QString why = SmtpTestServer::unavailable(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    SmtpTestServer smtp;
    ASSERT_TRUE(smtp.start()) << smtp.error().toStdString();
    // The port is known once the server has started, and the setting must be in place before the
    // form takes it over.
    inst.p.AlgemeneGegevens.SMTPServer = QStringLiteral("127.0.0.1:%1").arg(smtp.port());

    TOpslaanForm f(inst.p, d);
    f.SourceFile = bron;
    f.DestinationFile = QStringLiteral("Ledenlijst.txt");
    f.FormShow();
    // Starting from what the page shows keeps the recipient and the sender from the settings; the
    // members set below are the ones that differ.
    EmailVelden velden = f.Paginas->Email();
    velden.CC = QStringLiteral("archief@club.nl");
    velden.Onderwerp = QStringLiteral("De ledenlijst");
    velden.Bericht = QStringLiteral("Zie de bijlage.");
    // No file of this name exists. It is the name the attachment gets, while its bytes come from
    // SourceFile.
    velden.Bestandsnaam = QStringLiteral("Leden.txt");
    f.Paginas->Toon(velden);
    f.Paginas->VerstuurKnop->click();
    ASSERT_EQ(inst.ui.messages.size(), 1u);
    EXPECT_EQ(inst.ui.messages[0].second, inst.opslaanBericht(t::Verzonden));
    const auto m = smtp.messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].recipients, (QStringList{"bestuur@club.nl", "archief@club.nl"}));
    const ParsedMail mail = parseMail(m[0].data);
    EXPECT_EQ(mail.header(QStringLiteral("Subject")), QStringLiteral("De ledenlijst"));
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].fileName, QStringLiteral("Leden.txt"));
    EXPECT_EQ(mail.attachments[0].data, OpslaanLijst);
    // The copy address received the mail as a recipient in the SMTP envelope, checked above, yet
    // the headers must not name it to the other recipients.
    EXPECT_FALSE(m[0].headerBlock().contains("archief@club.nl"));
}

TEST_F(ListuiOpslaanForm, TheUploadButtonShowsTheServersFolderAfterwards)
{
    if (const QString why = FtpTestServer::unavailable(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    // The same name and password as in the fixture's settings, so the form logs in with what
    // FormShow filled in.
    FtpTestServer ftp(QStringLiteral("club"), QStringLiteral("geheim"));
    ASSERT_TRUE(ftp.start()) << ftp.error().toStdString();
    ASSERT_TRUE(ftp.makeFolder(QStringLiteral("www/lijsten")));
    inst.p.AlgemeneGegevens.WebsiteURL = ftp.host();

    TOpslaanForm f(inst.p, d);
    f.SourceFile = bron;
    f.DestinationFile = QStringLiteral("Ledenlijst.txt");
    f.FormShow();
    f.Paginas->UploadKnop->click();
    // The read gives an optional, so a file that is not there differs from one that arrived empty.
    EXPECT_EQ(ftp.read(QStringLiteral("www/lijsten/Ledenlijst.txt")), std::optional<QByteArray>(OpslaanLijst));
    // The setting was "www/lijsten", without a leading slash. The slash shows that the field was
    // refreshed after the upload and no longer holds the text typed or filled in.
    EXPECT_EQ(f.Paginas->Upload().Directory, QStringLiteral("/www/lijsten"));
    ASSERT_EQ(inst.ui.messages.size(), 1u);
    EXPECT_EQ(inst.ui.messages[0].second, inst.opslaanBericht(t::UploadBeeindigd));
}

// ---- the address picker ----

struct ListuiEmailPicker : ::testing::Test {
    Installatie inst;
    NepDiensten d;
    void persoon(int nr, const QString& voornaam, const QString& naam, const QString& email)
    {
        ClubBouwer(inst.p.db).persoon({.nummer = nr, .voornaam = voornaam, .naam = naam, .email = email});
    }
    // Entered in another order than the list shows. The rows are sorted by surname: Bakker (3) is
    // row 0, Jansen (2) row 1 and Vries (1) row 2, so a row index is not a person's number. Bakker
    // has no address, for the cases where a choice yields nothing.
    void SetUp() override
    {
        persoon(1, QStringLiteral("Piet"), QStringLiteral("Vries"), QStringLiteral("piet@club.nl"));
        persoon(2, QStringLiteral("Jan"), QStringLiteral("Jansen"), QStringLiteral("jan@club.nl"));
        persoon(3, QStringLiteral("Anna"), QStringLiteral("Bakker"), QString());
    }
};

TEST_F(ListuiEmailPicker, TheSelectedPersonsAddressesJoinTheFieldsAndTheDialogSaysYes)
{
    TEmailadressenForm f(inst.p, d);
    f.Adressen = QStringLiteral("bestuur@club.nl");
    f.VulListView();
    EXPECT_TRUE(inst.ui.messages.empty());
    ASSERT_EQ(f.personenLijst->topLevelItemCount(), 3);
    EXPECT_EQ(f.personenLijst->topLevelItem(0)->text(1), QStringLiteral("Bakker"));
    EXPECT_EQ(f.personenLijst->headerItem()->text(2), QStringLiteral("Email adres"));
    EXPECT_EQ(f.personenLijst->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_FALSE(f.wijzigPersoonKnop->isVisibleTo(&f)); // no person edit dialog in this build

    // The picker selects a row by itself when it fills, so the selection is emptied before the
    // test makes its own.
    f.personenLijst->clearSelection();
    for (int i : {0, 1, 2})
        f.personenLijst->topLevelItem(i)->setSelected(true);
    f.Kies();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // The addresses are added in row order behind what was there. Bakker, though selected, adds
    // neither an address nor an empty piece between semicolons.
    EXPECT_EQ(f.Adressen, QStringLiteral("bestuur@club.nl;jan@club.nl;piet@club.nl"));
    EXPECT_EQ(f.Naam, QStringLiteral("Piet Vries"));

    TEmailadressenForm een(inst.p, d);
    een.MultiSelect = false;
    een.Adressen = QStringLiteral("piet@club.nl");
    een.VulListView();
    EXPECT_EQ(een.personenLijst->selectionMode(), QAbstractItemView::SingleSelection);
    een.personenLijst->clearSelection();
    een.personenLijst->topLevelItem(2)->setSelected(true);
    een.Kies();
    // Rejected is also the result a QDialog starts with, so this says that Kies did not accept:
    // Vries's address was in the field already and there was nothing to add.
    EXPECT_EQ(een.result(), QDialog::Rejected); // already present
    EXPECT_EQ(een.Adressen, QStringLiteral("piet@club.nl"));
}

// "Annuleer", Escape and the close box ask first when the user chose persons whose addresses the field
// lacks: Cancel keeps the picker open, No drops the choice, Yes takes it.
TEST_F(ListuiEmailPicker, ClosingWithAChoiceNotTakenAsksFirst)
{
    const QString vraag = inst.p.Bericht(tekst::Emailadressen::Overnemen);
    // Chooses by surname, in column 1, after dropping the picker's own selection. A name that is
    // not in the list leaves nothing selected and gives no error, so the tests must use names from
    // the fixture.
    auto kies = [](TEmailadressenForm& f, const QString& naam) {
        f.personenLijst->clearSelection();
        for (int i = 0; i < f.personenLijst->topLevelItemCount(); ++i)
            if (f.personenLijst->topLevelItem(i)->text(1) == naam)
                f.personenLijst->topLevelItem(i)->setSelected(true);
    };
    struct Manier {
        const char* naam;
        // A plain function pointer suffices because the lambdas below capture nothing; each gets
        // the form to close as its argument.
        void (*sluit)(TEmailadressenForm&);
    };
    const Manier manieren[] = {
        {"Escape",
         [](TEmailadressenForm& f) {
             // Sent to the list and not to the form, as when the user works in the list with the
             // keyboard: the key has to find its way from there to the dialog.
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(f.personenLijst, &esc);
         }},
        {"close box", [](TEmailadressenForm& f) { f.close(); }},
        {"Annuleer", [](TEmailadressenForm& f) { f.annuleerKnop->click(); }},
    };
    for (const Manier& m : manieren) {
        SCOPED_TRACE(m.naam);
        // The row the picker selects itself, and a person without an address, are no choice to keep.
        for (const QString& naam : {QString(), QStringLiteral("Bakker")}) {
            TEmailadressenForm f(inst.p, d);
            // VulListView is not called in this test; the rows are there once the form is shown,
            // so show() must come before kies.
            f.show();
            if (!naam.isEmpty())
                kies(f, naam);
            m.sluit(f);
            EXPECT_TRUE(inst.ui.questions.empty());
            EXPECT_EQ(f.result(), QDialog::Rejected);
            EXPECT_FALSE(f.isVisible());
        }
        // Each answer gets a new form, because the result and the addresses of the previous one
        // would otherwise remain.
        for (const Answer antwoord : {Answer::Cancel, Answer::No, Answer::Yes}) {
            SCOPED_TRACE(int(antwoord));
            TEmailadressenForm f(inst.p, d);
            f.Adressen = QStringLiteral("bestuur@club.nl");
            f.show();
            kies(f, QStringLiteral("Jansen"));
            inst.ui.questions.clear();
            inst.ui.answers = {antwoord};
            m.sluit(f);
            // Exactly one question. QDialog's own handling of a close calls reject(), so asking in
            // both places would put the question twice for the close box.
            EXPECT_EQ(inst.ui.questions, std::vector<QString>{vraag});
            EXPECT_EQ(f.isVisible(), antwoord == Answer::Cancel);
            if (antwoord == Answer::Yes) {
                EXPECT_EQ(f.result(), QDialog::Accepted);
                EXPECT_EQ(f.Adressen, QStringLiteral("bestuur@club.nl;jan@club.nl"));
            } else {
                EXPECT_EQ(f.result(), QDialog::Rejected);
                EXPECT_EQ(f.Adressen, QStringLiteral("bestuur@club.nl"));
            }
        }
        // The question of the last answer is still there, and the next way of closing begins by
        // expecting none.
        inst.ui.questions.clear();
    }
}

TEST_F(ListuiEmailPicker, TheEditButtonOpensThePersonDialogAndShowsTheChangeAtOnce)
{
    int gevraagd = 0;
    // Stands in for the edit dialog: it notes which person was asked for, changes the address
    // straight in the database and returns the number. The picker gets no new address from it, so
    // the row can be right only if it is read again.
    RegistreerWijzigSpelerDialoog([&](QWidget*, int nr) -> std::optional<int> {
        gevraagd = nr;
        inst.p.db.updateRows(QStringLiteral("Spelers"), {{"Spelernummer", nr}}, {{"EMail", "nieuw@club.nl"}});
        return nr;
    });
    TEmailadressenForm f(inst.p, d);
    f.VulListView();
    EXPECT_TRUE(f.wijzigPersoonKnop->isVisibleTo(&f));
    f.personenLijst->clearSelection();
    f.personenLijst->setCurrentItem(f.personenLijst->topLevelItem(1));
    f.WijzigPersoon();
    // Row 1 is Jansen, whose number is 2, so the dialog was given the person's number and not the
    // row.
    EXPECT_EQ(gevraagd, 2);
    EXPECT_EQ(f.personenLijst->topLevelItem(1)->text(2), QStringLiteral("nieuw@club.nl"));
    // Refreshing the list must leave the user on the same row.
    EXPECT_EQ(f.personenLijst->currentItem(), f.personenLijst->topLevelItem(1));

    inst.p.db.exec(QStringLiteral("DELETE FROM Spelers"));
    f.VulListView();
    // Set back from 2, so that a call for the emptied list would show.
    gevraagd = 0;
    f.WijzigPersoon();
    EXPECT_EQ(gevraagd, 0);
    ASSERT_EQ(inst.ui.messages.size(), 1u);
    EXPECT_EQ(inst.ui.messages[0].first, MessageKind::Warning);
    EXPECT_EQ(inst.ui.messages[0].second, inst.p.Bericht(tekst::Emailadressen::GeenSpelers));
    // An empty function withdraws the dialog. It is registered outside the fixture and refers to
    // locals of this test, and the first picker test expects the edit button hidden.
    RegistreerWijzigSpelerDialoog({});
}
