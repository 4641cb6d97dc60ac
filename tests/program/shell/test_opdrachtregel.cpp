// The member file named on the command line: the question first, the season made only after its own
// question, a damaged file refused with nothing changed, the season worked in current again afterwards.
#include "exchange/members/ledenuitwisseling.h"
#include "kerntest.h"
#include "members/tabellen/leden.h"
#include "program/shell/opdrachtregel.h"
#include "program/shell/opstart.h"
#include "program/shell/seizoenstart.h"
#include "seasons/seizoen.h"
#include "seasons/seizoenbeheer.h"

#include <QFile>
#include <gtest/gtest.h>

namespace club::test {

namespace {

struct Opdrachtregel : Installatie {
    Opdrachtregel()
    {
        p->sel.HuidigeTaal = 1;
        VoegVolledigeRijToe(db(), QStringLiteral("Algemeen"), StandaardAlgemeen(*p));
        p->AlgemeneGegevens.Read(db());
        // The member register is kept elsewhere: this installation takes the member files in.
        p->AlgemeneGegevens.Ledenregistratie = false;
        p->sel.HuidigJaar = 2025;
        InitJaar(*p, d);
    }
    // A member file of `jaar` with one member, written where the file manager would hand it over.
    QString Bestand(int jaar, const QByteArray& vervang = {}, const QByteArray& door = {})
    {
        uitwisseling::leden::LedenDocument doc;
        doc.Jaar = jaar;
        uitwisseling::leden::SpelerRecord s;
        s.Lidnummer = 7;
        s.Spelernummer = 7;
        s.Naam = QStringLiteral("Zeven");
        doc.spelers.push_back(s);
        QByteArray inhoud = uitwisseling::NaarBestand(uitwisseling::leden::TagRegels(doc));
        if (!vervang.isEmpty())
            inhoud.replace(vervang, door);
        const QString pad = this->pad(uitwisseling::BestandsNaam(uitwisseling::Soort::Leden, jaar));
        QFile f(pad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
        return pad;
    }
};

} // namespace

TEST(Opdrachtregel, LedenbestandVanEenNieuwSeizoen)
{
    Opdrachtregel o;
    const QString bestand = o.Bestand(2024);
    // No to the question: nothing happens.
    o.ui.answers = {Answer::No};
    EXPECT_FALSE(ImporteerVanOpdrachtregel(*o.p, o.d, {bestand}));
    EXPECT_FALSE(SeizoenBestaat(o.db(), 2024));
    // Yes to the import, No to making the season: still nothing.
    o.ui.answers = {Answer::Yes, Answer::No};
    EXPECT_FALSE(ImporteerVanOpdrachtregel(*o.p, o.d, {bestand}));
    EXPECT_FALSE(SeizoenBestaat(o.db(), 2024));
    EXPECT_FALSE(LidBestaat(o.db(), 7));
    // Yes twice: the season is made, the member imported, and 2025 is current again.
    o.ui.answers = {Answer::Yes, Answer::Yes};
    EXPECT_TRUE(ImporteerVanOpdrachtregel(*o.p, o.d, {bestand}));
    EXPECT_TRUE(SeizoenBestaat(o.db(), 2024));
    EXPECT_TRUE(LidBestaat(o.db(), 7));
    EXPECT_EQ(o.p->sel.HuidigJaar, 2025);
    EXPECT_TRUE(o.ui.messages.empty()) << (o.ui.messages.empty() ? std::string() : o.ui.messages[0].second.toStdString());
}

TEST(Opdrachtregel, BeschadigdBestandEnWeigeringen)
{
    Opdrachtregel o;
    // A path the shell split at its blank is put together again.
    const QString bestand = o.Bestand(2025, "<Lidnummer>7</Lidnummer>", "<Lidnummer>zeven</Lidnummer>");
    o.ui.answers = {Answer::Yes};
    EXPECT_FALSE(ImporteerVanOpdrachtregel(*o.p, o.d, bestand.split(QLatin1Char(' '))));
    EXPECT_FALSE(LidBestaat(o.db(), 7));
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_TRUE(o.ui.messages[0].second.startsWith(o.tekst(1, 6, 1, 0, 4))) << o.ui.messages[0].second.toStdString();

    // The member register kept here: refused with message 24, nothing asked.
    o.ui.messages.clear();
    o.p->AlgemeneGegevens.Ledenregistratie = true;
    EXPECT_FALSE(ImporteerVanOpdrachtregel(*o.p, o.d, {o.Bestand(2025)}));
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].second, o.tekst(0, 0, 0, 0, 24));
    // A name of no kind: passed over in silence.
    EXPECT_FALSE(ImporteerVanOpdrachtregel(*o.p, o.d, {o.pad(QStringLiteral("notities.txt"))}));
    EXPECT_EQ(o.ui.messages.size(), 1u);
}

} // namespace club::test
