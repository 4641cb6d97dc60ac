// Saving the club data dialog: what is taken over, when it is written, and the refused number.
#include "app/core/clubgegevens.h"
#include "kerntest.h"

#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

namespace {

// Checks a save of the club data from three sides: the result flags, the stored record and the
// record in memory. The fixture first stores a known club, with number 1234, through the same
// connection. A test then fills in the input fields it wants to change, calls SlaClubgegevensOp
// and compares the outcome with what was there before. The change counter shows whether the
// database was written at all.
struct Club : Installatie {
    Club()
    {
        p->sel.HuidigeTaal = 1;
        p->Clubgegevens.Clubnaam = QStringLiteral("SV De Toren");
        p->Clubgegevens.ClubnaamKort = QStringLiteral("Toren");
        p->Clubgegevens.Bondsnummer = 1234;
        p->Clubgegevens.Telefoon = QStringLiteral("010-1234567");
        p->Clubgegevens.Write(db());
    }
    TClubgeg opgeslagen()
    {
        TClubgeg c;
        // Read from the database again, so that a change made only in memory does not pass for a
        // saved one.
        c.Read(db());
        return c;
    }
};

} // namespace

TEST(ClubData, NothingModifiedWritesNothing)
{
    Club c;
    // Counted after the fixture's own Write, which would otherwise show up as a change.
    const qint64 voor = Wijzigingen(c.db());
    const ClubgegevensOpslag u = SlaClubgegevensOp(*c.p, {});
    EXPECT_TRUE(u.Sluiten);
    EXPECT_FALSE(u.Geschreven);
    EXPECT_FALSE(u.TitelVernieuwen);
    EXPECT_EQ(Wijzigingen(c.db()), voor);
}

TEST(ClubData, ModifiedEditsAreWrittenOnceAndTheNameRefreshesTheCaption)
{
    Club c;
    ClubgegevensInvoer telefoon;
    telefoon.Telefoon = QStringLiteral("06-12345678");
    qint64 voor = Wijzigingen(c.db());
    ClubgegevensOpslag u = SlaClubgegevensOp(*c.p, telefoon);
    EXPECT_TRUE(u.Sluiten && u.Geschreven);
    EXPECT_FALSE(u.TitelVernieuwen);
    // Exactly one changed row: the whole record is written at once and not written a second time.
    EXPECT_EQ(Wijzigingen(c.db()) - voor, 1);
    EXPECT_EQ(c.opgeslagen().Telefoon, QStringLiteral("06-12345678"));

    ClubgegevensInvoer alles;
    alles.Clubnaam = QStringLiteral("Schaakvereniging De Toren");
    alles.ClubnaamKort = QStringLiteral("De Toren");
    // Blanks around and inside the number are dropped, so this text is stored as 12345.
    alles.Bondsnummer = QStringLiteral(" 12 345 ");
    alles.Lokaal = QStringLiteral("Buurthuis");
    alles.Adres = QStringLiteral("Dorpsstraat 1");
    alles.Postcode = QStringLiteral("1234 AB");
    alles.Plaats = QStringLiteral("Ergens");
    u = SlaClubgegevensOp(*c.p, alles);
    EXPECT_TRUE(u.TitelVernieuwen);
    const TClubgeg o = c.opgeslagen();
    EXPECT_EQ(o.Clubnaam, QStringLiteral("Schaakvereniging De Toren"));
    EXPECT_EQ(o.Bondsnummer, 12345);
    EXPECT_EQ(o.Postcode, QStringLiteral("1234 AB"));
    // The second input leaves the telephone unset, which keeps the number saved by the first one.
    EXPECT_EQ(o.Telefoon, QStringLiteral("06-12345678"));
    EXPECT_EQ(c.p->Clubgegevens, o);
}

TEST(ClubData, ANegativeFederationNumberIsRefusedAndNothingChanges)
{
    Club c;
    ClubgegevensInvoer invoer;
    invoer.Clubnaam = QStringLiteral("Nieuwe naam");
    invoer.ClubnaamKort = QStringLiteral("Nieuw");
    invoer.Bondsnummer = QStringLiteral("-5");
    invoer.Plaats = QStringLiteral("Elders");
    const TClubgeg voor = c.p->Clubgegevens;
    const qint64 wijzigingen = Wijzigingen(c.db());
    const ClubgegevensOpslag u = SlaClubgegevensOp(*c.p, invoer);
    EXPECT_FALSE(u.Sluiten);
    EXPECT_FALSE(u.Geschreven);
    EXPECT_FALSE(u.TitelVernieuwen);
    // The result carries the stored number as text, in place of the refused -5.
    EXPECT_EQ(u.Bondsnummer, QStringLiteral("1234"));
    // ASSERT rather than EXPECT, because the lines below index the first message.
    ASSERT_EQ(c.ui.messages.size(), 1u);
    EXPECT_EQ(c.ui.messages[0].first, MessageKind::Warning);
    EXPECT_EQ(c.ui.messages[0].second, c.tekst(1, 2, 1, 0, 2));
    // Two empty texts would also be equal, so this proves that the warning says something.
    EXPECT_FALSE(c.ui.messages[0].second.isEmpty());
    EXPECT_EQ(c.p->Clubgegevens, voor); // the names are not taken over either
    EXPECT_EQ(Wijzigingen(c.db()), wijzigingen);
}

TEST(ClubData, AFederationNumberThatIsNoNumberKeepsTheStoredOne)
{
    // No digits, an empty text, a letter after digits, and a number above 2147483647, the largest
    // 32-bit int.
    for (const char* tekst : {"abc", "", "12a", "99999999999"}) {
        SCOPED_TRACE(tekst);
        // A new club for each text, so that a hall or message from the previous round cannot
        // decide the result.
        Club c;
        ClubgegevensInvoer invoer;
        invoer.Bondsnummer = QString::fromLatin1(tekst);
        // A real change beside the unusable number, to show that the rest of the input is still
        // saved.
        invoer.Lokaal = QStringLiteral("Sporthal");
        const ClubgegevensOpslag u = SlaClubgegevensOp(*c.p, invoer);
        EXPECT_TRUE(u.Sluiten && u.Geschreven);
        EXPECT_EQ(c.opgeslagen().Bondsnummer, 1234);
        EXPECT_EQ(c.opgeslagen().Lokaal, QStringLiteral("Sporthal"));
        EXPECT_TRUE(c.ui.messages.empty());
    }
}
