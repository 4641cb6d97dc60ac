// The website dialog offscreen over a played season, in Dutch and English: its words come from the
// text table, the competition keys step, the pages of the chosen competition are copied into the
// folder chosen and uploaded to a real FTP server, whose folder the dialog then shows. Set
// TM_SCHERMEN to a folder to keep a picture of the dialog in each language there.
#include "../../scenario/seizoen.h"
#include "testservers.h"

#include "website/ui/websiteform.h"

#include "app/ui/kit/competitiekeuze.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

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
    for (const auto& t : talen) {
        p.sel.HuidigeTaal = t.taal;
        TWebsiteForm f(p, s.d);
        Afdruk(f, QStringLiteral("websiteform-%1").arg(t.taal == TaalEngels ? QStringLiteral("en") : QStringLiteral("nl")));
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8(t.titel));
        EXPECT_EQ(f.BitBtn9->text(), QString::fromUtf8(t.upload));
        EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("Label8"))->text(), QString::fromUtf8(t.bcc));
        EXPECT_EQ(f.PageControl1->tabText(1), QStringLiteral("&E-mail"));
        EXPECT_EQ(f.Edit8->text(), p.AlgemeneGegevens.ServerDir);
        EXPECT_EQ(f.Groep(), Keizer);
        EXPECT_FALSE(f.Site()) << "no page is made before it is sent";
    }
    p.sel.HuidigeTaal = TaalNederlands;

    TWebsiteForm f(p, s.d);
    f.show();
    QApplication::processEvents();
    // F6 steps to the next competition, F5 back; the buttons do the same.
    QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
    QApplication::sendEvent(&f, &f6);
    EXPECT_EQ(f.Groep(), Keizer + 1);
    EXPECT_EQ(f.MyComboBox1->Groep(), Keizer + 1);
    f.BitBtn4Click();
    EXPECT_EQ(f.Groep(), Keizer);
    f.BitBtn5Click();
    ASSERT_EQ(f.Groep(), Zwitsers);

    // Copy: the folder chosen becomes the website folder; the pages of the competition shown are in it.
    QTemporaryDir web;
    f.KiesMap = [&](const QString&) { return web.path(); };
    s.ui.messages.clear();
    f.BitBtn3Click();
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
    f.Edit5->setText(QStringLiteral("club"));
    f.Edit6->setText(QStringLiteral("geheim"));
    f.Edit7->setText(ftp.host());
    f.Edit8->setText(QStringLiteral("web"));
    f.BitBtn9Click();
    EXPECT_EQ(f.Edit8->text(), QStringLiteral("/web"));
    EXPECT_TRUE(ftp.read(QStringLiteral("web/C%1Index.htm").arg(Zwitsers)));
}

} // namespace
