// The website dialog offscreen over a played season, in Dutch and English: its words come from the
// text table, the competition keys step, the pages of the chosen competition are copied into the
// folder chosen and uploaded to a real FTP server, whose folder the dialog then shows. Set
// TM_SCHERMEN to a folder to keep a picture of the dialog in each language there.
#include "../../scenario/seizoen.h"
#include "afgekapt.h"
#include "testservers.h"

#include "website/ui/websiteform.h"

#include "app/texts/teksten.h"
#include "app/ui/kit/competitiekeuze.h"
#include "competition/ronden.h"
#include "competition/standings/ui/standui.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <tuple>

using namespace club;
using namespace club::test;

namespace {

void Afdruk(QWidget& w, const QString& naam)
{
    w.show();
    QApplication::processEvents();
    const QImage beeld = w.grab().toImage();
    EXPECT_FALSE(beeld.isNull()) << naam.toStdString();
    if (const QString map = qEnvironmentVariable("TM_SCHERMEN"); !map.isEmpty())
        beeld.save(map + QLatin1Char('/') + naam + QStringLiteral(".png"));
}

TEST(WebsiteForm, InBothLanguagesCopiesAndUploadsTheChosenCompetition)
{
    QTemporaryDir dir;
    Seizoen s(dir.path());
    ASSERT_NO_FATAL_FAILURE(s.Begin());
    ASSERT_NO_FATAL_FAILURE(s.SpeelRonde(1));
    Programma& p = s.p;
    p.sel.HuidigeGroep = Keizer;

    const struct {
        int taal;
        const char* titel;
        const char* upload;
        const char* bcc;
    } talen[] = {{TaalNederlands, "Maak bestanden voor de website", "&Upload", "BCC:"},
                 {TaalEngels, "Make files for the website", "&Upload", "BCC:"}};
    // A competition named with the 60 letters its name takes (the widest letter) stands whole in the
    // closed box, its next button after the box and inside the window.
    const QString naam(60, QLatin1Char('W'));
    const QString keizerNaam = p.Competitiegegevens.Gegevens[Keizer].CompetitieNaam;
    p.Competitiegegevens.Gegevens[Keizer].CompetitieNaam = naam;
    for (const auto& t : talen) {
        p.sel.HuidigeTaal = t.taal;
        TWebsiteForm f(p, s.d);
        Afdruk(f, QStringLiteral("websiteform-%1").arg(t.taal == TaalEngels ? QStringLiteral("en") : QStringLiteral("nl")));
        EXPECT_TRUE(f.competitieKeuze->currentText().endsWith(naam));
        EXPECT_EQ(KeuzeTekort(*f.competitieKeuze), 0) << "the name is cut";
        EXPECT_GT(f.volgendeCompetitieKnop->x(), f.competitieKeuze->geometry().right());
        EXPECT_LE(f.volgendeCompetitieKnop->geometry().right(), f.width());
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8(t.titel));
        EXPECT_EQ(f.Paginas->UploadKnop->text(), QString::fromUtf8(t.upload));
        EXPECT_EQ(ZonderAmpersand(f.findChild<QLabel*>(QStringLiteral("Label8"))->text()), QString::fromUtf8(t.bcc));
        EXPECT_EQ(f.Paginas->tabText(1), QStringLiteral("&E-mail"));
        EXPECT_EQ(f.Paginas->Upload().Directory, p.AlgemeneGegevens.ServerDir);
        EXPECT_EQ(f.Groep(), Keizer);
        EXPECT_FALSE(f.Site()) << "no page is made before it is sent";
    }
    p.sel.HuidigeTaal = TaalNederlands;
    p.Competitiegegevens.Gegevens[Keizer].CompetitieNaam = keizerNaam;

    TWebsiteForm f(p, s.d);
    f.show();
    QApplication::processEvents();
    // F6 steps to the next competition, F5 back; the buttons do the same.
    QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
    QApplication::sendEvent(&f, &f6);
    EXPECT_EQ(f.Groep(), Keizer + 1);
    EXPECT_EQ(f.competitieKeuze->Groep(), Keizer + 1);
    f.vorigeCompetitieKnop->click();
    EXPECT_EQ(f.Groep(), Keizer);
    f.volgendeCompetitieKnop->click();
    ASSERT_EQ(f.Groep(), Zwitsers);

    // Copy: the folder chosen becomes the website folder; the pages of the competition shown are in it.
    QTemporaryDir web;
    f.KiesMap = [&](const QString&) { return web.path(); };
    s.ui.messages.clear();
    f.KopieerNaarMap();
    ASSERT_TRUE(f.Site());
    EXPECT_EQ(p.mappen.WebsitePath, web.path() + QLatin1Char('/'));
    for (const website::Pagina& pagina : f.Site()->paginas) {
        EXPECT_TRUE(pagina.naam.startsWith(QStringLiteral("C%1").arg(Zwitsers))) << pagina.naam.toStdString();
        EXPECT_TRUE(QFile::exists(web.filePath(pagina.naam))) << pagina.naam.toStdString();
    }
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_EQ(s.ui.messages[0].first, MessageKind::Information);

    // Upload: the folder the server reports replaces what was typed.
    if (const QString why = FtpTestServer::unavailable(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    FtpTestServer ftp(QStringLiteral("club"), QStringLiteral("geheim"));
    ASSERT_TRUE(ftp.start()) << ftp.error().toStdString();
    ASSERT_TRUE(ftp.makeFolder(QStringLiteral("web")));
    p.AlgemeneGegevens.FTPTLSVerplicht = false;
    f.Paginas->Toon(WebsiteVelden{QStringLiteral("club"), QStringLiteral("geheim"), QString(), ftp.host(), QStringLiteral("web")});
    f.Paginas->UploadKnop->click();
    EXPECT_EQ(f.Paginas->Upload().Directory, QStringLiteral("/web"));
    EXPECT_TRUE(ftp.read(QStringLiteral("web/C%1Index.htm").arg(Zwitsers)));
}

// The dialog's eight boxes and its message go through the fields of the upload and the e-mail: the
// general settings' proposal at opening, each field in the box the form texts name, and back unchanged;
// the dialog has no file name of its own on either page, and the address picker fills "to".
TEST(WebsiteForm, TheBoxesGoThroughTheFieldsBothWays)
{
    QTemporaryDir dir;
    Seizoen s(dir.path());
    ASSERT_NO_FATAL_FAILURE(s.Begin());
    Programma& p = s.p;
    p.AlgemeneGegevens.Gebruiker = QStringLiteral("club");
    p.AlgemeneGegevens.EmailAdressen = QStringLiteral("leden@club.nl");
    p.AlgemeneGegevens.EigenEmail = QStringLiteral("secretaris@club.nl");
    TWebsiteForm f(p, s.d);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.Paginas->Upload().Gebruiker, QStringLiteral("club"));
    EXPECT_EQ(f.Paginas->Email().Naar, QStringLiteral("leden@club.nl"));
    EXPECT_EQ(f.Paginas->Email().Afzender, QStringLiteral("secretaris@club.nl"));
    EXPECT_TRUE(f.Paginas->Email().Onderwerp.isEmpty());
    EXPECT_EQ(f.Paginas->currentWidget(), f.Paginas->WebsitePagina);
    EXPECT_FALSE(f.Paginas->BladerUploadKnop);
    EXPECT_FALSE(f.Paginas->BladerBijlageKnop);

    const WebsiteVelden upload{QStringLiteral("w.leider"), QStringLiteral("ge heim;&"), QString(), QStringLiteral("ftp.club.nl"),
                               QStringLiteral("www/uitslagen")};
    const EmailVelden mail{QStringLiteral("a@club.nl;b@club.nl"), QStringLiteral("archief@club.nl"), QStringLiteral("Ørsted <o@club.nl>"),
                           QStringLiteral("Stand na ronde 3"), QString(), QStringLiteral("Beste leden,\n\nde stand.")};
    f.Paginas->Toon(upload);
    f.Paginas->Toon(mail);
    const std::pair<const char*, QString> vakken[] = {
        {"Edit5", upload.Gebruiker}, {"Edit6", upload.Wachtwoord}, {"Edit7", upload.Host}, {"Edit8", upload.Directory},
        {"Edit1", mail.Naar},        {"Edit2", mail.CC},           {"Edit3", mail.Afzender}, {"Edit4", mail.Onderwerp}};
    for (const auto& [naam, tekst] : vakken) {
        auto* vak = f.Paginas->findChild<QLineEdit*>(QString::fromLatin1(naam));
        ASSERT_TRUE(vak) << naam;
        EXPECT_EQ(vak->text(), tekst) << naam;
    }
    const WebsiteVelden u = f.Paginas->Upload();
    const EmailVelden m = f.Paginas->Email();
    EXPECT_EQ(std::tie(u.Gebruiker, u.Wachtwoord, u.Host, u.Directory), std::tie(upload.Gebruiker, upload.Wachtwoord, upload.Host, upload.Directory));
    EXPECT_EQ(std::tie(m.Naar, m.CC, m.Afzender, m.Onderwerp, m.Bericht), std::tie(mail.Naar, mail.CC, mail.Afzender, mail.Onderwerp, mail.Bericht));

    f.KiesAdressen = [](const QString& a) -> std::optional<QString> { return a + QStringLiteral(";c@club.nl"); };
    f.Paginas->KiesNaarKnop->click();
    EXPECT_EQ(f.Paginas->Email().Naar, QStringLiteral("a@club.nl;b@club.nl;c@club.nl"));
    f.Paginas->setCurrentWidget(f.Paginas->EmailPagina);
    EXPECT_TRUE(f.Paginas->VerstuurKnop->isDefault());
    // Nothing typed in the dialog goes back to the settings.
    EXPECT_EQ(p.AlgemeneGegevens.EmailAdressen, QStringLiteral("leden@club.nl"));
    f.close();
}

TEST(WebsiteForm, ACycleChosenIsMadeForItsRoundsAndItsStandingsAreNeverStored)
{
    QTemporaryDir dir;
    Seizoen s(dir.path());
    ASSERT_NO_FATAL_FAILURE(s.Begin());
    for (int r = 1; r <= 8; ++r)
        ASSERT_NO_FATAL_FAILURE(s.SpeelRonde(r));
    Programma& p = s.p;
    // Fourteen rounds in two cycles of seven, played per cycle; round 8 began the second.
    TGroepgegRij& c = p.Competitiegegevens.Gegevens[Keizer];
    c.CompetitiePerCyclus = true;
    ASSERT_EQ(c.LaatstIngevoerdeRonde, 8);
    p.sel.HuidigeGroep = Keizer;
    BepaalStartenEindronde(c, p.sel);
    {
        StandOmgeving o = StandOmgevingVan(p, p.sel);
        HerberekenLaatsteRonde(o);
    }
    const auto stand = [&] {
        return p.db.scalar(QStringLiteral("Select Sum(TotaalPunten) From Afgelint Where Groep = :G"), {{QStringLiteral("G"), Keizer}}).toDouble();
    };
    const double na8 = stand();

    // In both languages: the cycle's label, and the progress bar while the pages are copied.
    for (const auto& [taal, cyclus, code] : {std::tuple{TaalNederlands, "Cyclus:", "nl"}, std::tuple{TaalEngels, "Cycle:", "en"}}) {
        p.sel.HuidigeTaal = taal;
        TWebsiteForm f(p, s.d);
        Afdruk(f, QStringLiteral("websiteform-cyclus-%1").arg(QLatin1String(code)));
        EXPECT_EQ(ZonderAmpersand(f.cyclusLabel->text()), QString::fromUtf8(cyclus));
        QTemporaryDir web;
        f.KiesMap = [&](const QString&) { return web.path(); };
        bool gezien = false;
        // The window is painted while the pages are made: a timer fires in between.
        QTimer::singleShot(0, &f, [&] {
            gezien = f.voortgangsbalk->isVisible();
            Afdruk(f, QStringLiteral("websiteform-voortgang-%1").arg(QLatin1String(code)));
        });
        f.KopieerNaarMap();
        EXPECT_TRUE(gezien) << "the progress bar shows while the pages are made";
    }
    p.sel.HuidigeTaal = TaalNederlands;

    TWebsiteForm f(p, s.d);
    f.show();
    ASSERT_TRUE(f.cyclusKeuze->isVisible());
    EXPECT_EQ(f.cyclusKeuze->count(), 2);
    EXPECT_EQ(f.cyclusKeuze->currentText(), QStringLiteral("2"));
    EXPECT_EQ(f.Cyclus(), 2);
    EXPECT_FALSE(f.voortgangsbalk->isVisible()) << "no progress while nothing is under way";

    // F7: the first cycle, its standings after its last round.
    QKeyEvent f7(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
    QApplication::sendEvent(&f, &f7);
    EXPECT_EQ(f.Cyclus(), 1);
    EXPECT_EQ(f.Keuze().StartRonde, 1);
    EXPECT_EQ(f.Keuze().EindRonde, 7);
    EXPECT_EQ(f.Keuze().HuidigeRonde, 7);
    EXPECT_DOUBLE_EQ(stand(), na8) << "the first cycle's standings are worked out in memory";
    QTemporaryDir web;
    f.KiesMap = [&](const QString&) { return web.path(); };
    f.KopieerNaarMap();
    ASSERT_TRUE(f.Site());
    EXPECT_EQ(f.Site()->prefix, QStringLiteral("C%1-1").arg(Keizer));
    EXPECT_FALSE(f.Site()->Zoek(QStringLiteral("C%1-1Indeling.htm").arg(Keizer))) << "a finished cycle announces no pairing";
    EXPECT_TRUE(f.Site()->Zoek(QStringLiteral("C%1-1R7Uitslagen.htm").arg(Keizer)));
    EXPECT_FALSE(f.voortgangsbalk->isVisible());
    EXPECT_EQ(f.voortgangsbalk->value(), int(f.Site()->paginas.size())) << "the bar followed the copy to its last page";

    // A cycle that has not begun is refused; F8 goes back to the second.
    s.ui.messages.clear();
    f.KiesCyclus(3);
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_EQ(s.ui.messages[0].first, MessageKind::Warning);
    QKeyEvent f8(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
    QApplication::sendEvent(&f, &f8);
    EXPECT_EQ(f.Cyclus(), 2);
    EXPECT_EQ(f.Keuze().StartRonde, 8);
    f.VorigeCyclus();
    ASSERT_EQ(f.Cyclus(), 1);

    // The first cycle's pages were made and sent; the standings table still holds round 8's.
    f.close();
    EXPECT_DOUBLE_EQ(stand(), na8);
}

} // namespace
