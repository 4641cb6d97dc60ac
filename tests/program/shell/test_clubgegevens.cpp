// Saving the club data dialog: what is taken over, when it is written, and the refused number.
#include "program/shell/clubgegevens.h"
#include "kerntest.h"

#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

namespace {

// Every test starts from a new installation with one stored club record, fills the dialog's input
// from it, changes some, all or none of the texts, and saves. The outcome is checked in three
// places: the returned flags, the record in memory, and the record read back from the database.
// Wijzigingen is taken before and after a save where it matters whether the database was touched.
struct Club : Installatie {
    Club()
    {
        p->sel.HuidigeTaal = 1;
        p->Clubgegevens.Clubnaam = QStringLiteral("SV De Toren");
        p->Clubgegevens.ClubnaamKort = QStringLiteral("Toren");
        p->Clubgegevens.Bondsnummer = 1234;
        p->Clubgegevens.Telefoon = QStringLiteral("010-1234567");
        // Writing the record here makes memory and database start out equal. The tests take their
        // change count after construction, so this write is not in it.
        p->Clubgegevens.Write(db());
    }
    TClubgeg opgeslagen()
    {
        // A new record is read, not p->Clubgegevens, so the answer is what the database holds even
        // when memory differs.
        TClubgeg c;
        c.Read(db());
        return c;
    }
};

} // namespace

TEST(ClubData, NothingModifiedWritesNothing)
{
    Club c;
    const ClubgegevensInvoer in = VulClubgegevensInvoer(*c.p);
    // There must be one text for each field of the record, so a field added to TClubgeg needs its
    // input as well.
    EXPECT_EQ(in.Teksten.size(), fieldsOf<TClubgeg>().fields.size());
    EXPECT_EQ(in.Tekst(fieldOf<&TClubgeg::Bondsnummer>()).tekst, QStringLiteral("1234"));
    const qint64 voor = Wijzigingen(c.db());
    const ClubgegevensOpslag u = SlaClubgegevensOp(*c.p, in);
    EXPECT_TRUE(u.Sluiten);
    EXPECT_FALSE(u.Geschreven);
    EXPECT_FALSE(u.TitelVernieuwen);
    EXPECT_EQ(Wijzigingen(c.db()), voor);
}

TEST(ClubData, ModifiedEditsAreWrittenOnceAndTheNameRefreshesTheCaption)
{
    Club c;
    ClubgegevensInvoer telefoon = VulClubgegevensInvoer(*c.p);
    telefoon.Tekst<&TClubgeg::Telefoon>().zet(QStringLiteral("06-12345678"));
    qint64 voor = Wijzigingen(c.db());
    ClubgegevensOpslag u = SlaClubgegevensOp(*c.p, telefoon);
    EXPECT_TRUE(u.Sluiten && u.Geschreven);
    // The telephone number is not in the caption, so a save can write without asking for a new
    // one.
    EXPECT_FALSE(u.TitelVernieuwen);
    EXPECT_EQ(Wijzigingen(c.db()) - voor, 1);
    EXPECT_EQ(c.opgeslagen().Telefoon, QStringLiteral("06-12345678"));

    // The input is filled again after the first save. It now carries the new telephone number,
    // which this round leaves alone and which must survive it.
    ClubgegevensInvoer alles = VulClubgegevensInvoer(*c.p);
    alles.Tekst<&TClubgeg::Clubnaam>().zet(QStringLiteral("Schaakvereniging De Toren"));
    alles.Tekst<&TClubgeg::ClubnaamKort>().zet(QStringLiteral("De Toren"));
    // Blanks around and between the digits are dropped, so " 12 345 " must be stored as 12345.
    alles.Tekst<&TClubgeg::Bondsnummer>().zet(QStringLiteral(" 12 345 "));
    alles.Tekst<&TClubgeg::Lokaal>().zet(QStringLiteral("Buurthuis"));
    alles.Tekst<&TClubgeg::Adres>().zet(QStringLiteral("Dorpsstraat 1"));
    alles.Tekst<&TClubgeg::Postcode>().zet(QStringLiteral("1234 AB"));
    alles.Tekst<&TClubgeg::Plaats>().zet(QStringLiteral("Ergens"));
    u = SlaClubgegevensOp(*c.p, alles);
    EXPECT_TRUE(u.TitelVernieuwen);
    const TClubgeg o = c.opgeslagen();
    EXPECT_EQ(o.Clubnaam, QStringLiteral("Schaakvereniging De Toren"));
    EXPECT_EQ(o.Bondsnummer, 12345);
    EXPECT_EQ(o.Postcode, QStringLiteral("1234 AB"));
    EXPECT_EQ(o.Telefoon, QStringLiteral("06-12345678"));
    EXPECT_EQ(c.p->Clubgegevens, o);
}

// A federation number the field cannot take (below 0, or beyond what its column holds) is refused
// with the field's message: nothing is taken over, not even the names before it.
TEST(ClubData, AFederationNumberOutsideItsRangeIsRefusedAndNothingChanges)
{
    // One text is below 0, one is just past the largest signed 32-bit value (2147483647), and one
    // is far past it.
    for (const char* tekst : {"-5", "2147483648", "99999999999"}) {
        SCOPED_TRACE(tekst);
        Club c;
        ClubgegevensInvoer invoer = VulClubgegevensInvoer(*c.p);
        invoer.Tekst<&TClubgeg::Clubnaam>().zet(QStringLiteral("Nieuwe naam"));
        invoer.Tekst<&TClubgeg::ClubnaamKort>().zet(QStringLiteral("Nieuw"));
        invoer.Tekst<&TClubgeg::Bondsnummer>().zet(QString::fromLatin1(tekst));
        invoer.Tekst<&TClubgeg::Plaats>().zet(QStringLiteral("Elders"));
        const TClubgeg voor = c.p->Clubgegevens;
        const qint64 wijzigingen = Wijzigingen(c.db());
        const ClubgegevensOpslag u = SlaClubgegevensOp(*c.p, invoer);
        EXPECT_FALSE(u.Sluiten);
        EXPECT_FALSE(u.Geschreven);
        EXPECT_FALSE(u.TitelVernieuwen);
        // The addresses are compared, so the save must point at the field description fieldOf
        // itself refers to, not at a copy.
        EXPECT_EQ(u.Veld, &fieldOf<&TClubgeg::Bondsnummer>());
        EXPECT_EQ(u.Herstel, QStringLiteral("1234"));
        // This is an ASSERT because the next lines read messages[0], which does not exist in an
        // empty list.
        ASSERT_EQ(c.ui.messages.size(), 1u);
        EXPECT_EQ(c.ui.messages[0].first, MessageKind::Warning);
        EXPECT_EQ(c.ui.messages[0].second, c.tekst(tekst::Clubgegevens::BondsnummerOngeldig));
        // If the text were missing, both sides of the comparison above could be empty and still be
        // equal.
        EXPECT_FALSE(c.ui.messages[0].second.isEmpty());
        EXPECT_EQ(c.p->Clubgegevens, voor);
        EXPECT_EQ(Wijzigingen(c.db()), wijzigingen);
    }
}

// What the dialog's validator lets no one type: a text that is no whole number but whose leading
// digits fit leaves the stored number, and the other changes are saved.
TEST(ClubData, AFederationNumberThatIsNoNumberKeepsTheStoredOne)
{
    // "12a" must leave 1234 in place and not be stored as 12.
    for (const char* tekst : {"abc", "", "12a"}) {
        SCOPED_TRACE(tekst);
        Club c;
        ClubgegevensInvoer invoer = VulClubgegevensInvoer(*c.p);
        invoer.Tekst<&TClubgeg::Bondsnummer>().zet(QString::fromLatin1(tekst));
        invoer.Tekst<&TClubgeg::Lokaal>().zet(QStringLiteral("Sporthal"));
        const ClubgegevensOpslag u = SlaClubgegevensOp(*c.p, invoer);
        EXPECT_TRUE(u.Sluiten && u.Geschreven);
        EXPECT_EQ(c.opgeslagen().Bondsnummer, 1234);
        EXPECT_EQ(c.opgeslagen().Lokaal, QStringLiteral("Sporthal"));
        EXPECT_TRUE(c.ui.messages.empty());
    }
}
