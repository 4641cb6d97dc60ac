// The persons the e-mail address picker offers and how picked addresses join a field.
#include "app/lists/emailadressen.h"
#include "listuihulp.h"
#include "clubbouwer.h"

#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

namespace {

// The fixture gives the test its own Installatie, and persoon() writes rows straight into that
// database through ClubBouwer. The joining test below works on plain strings and needs neither, so
// it uses TEST instead of TEST_F.
struct ListuiEmailAdressen : ::testing::Test {
    Installatie inst;
    void persoon(int nr, const QString& voornaam, const QString& voorvoegsel, const QString& naam, const QString& email,
                 bool afgevoerd = false)
    {
        ClubBouwer(inst.p.db).persoon({.nummer = nr, .voornaam = voornaam, .naam = naam, .voorvoegsel = voorvoegsel, .email = email,
                                       .overige = {{"Afgevoerd", afgevoerd}}});
    }
};

// The person number is 0 for each picked person, so the joining cases can tell persons apart only
// by name and address.
EmailPersoon p(const char* voornaam, const char* naam, const char* email)
{
    return {0, QString::fromUtf8(voornaam), QString::fromUtf8(naam), QString::fromUtf8(email)};
}

} // namespace

TEST_F(ListuiEmailAdressen, EveryPersonBySurnameThenFirstName)
{
    // Neither the order of insertion (3, 1, 2, 4) nor the numbers give the expected 2, 1, 4, 3.
    // The prefix "de" takes no part in the sorting: as "de Vries" this person would come first, as
    // "Vries" he comes after "Van". The blanks around the address must be gone after reading.
    persoon(3, QStringLiteral("Piet"), QStringLiteral("de"), QStringLiteral("Vries"), QStringLiteral("  piet@club.nl "));
    persoon(1, QStringLiteral("Jan"), {}, QStringLiteral("Jansen"), QStringLiteral("jan@club.nl"));
    persoon(2, QStringLiteral("Anna"), {}, QStringLiteral("jansen"), {}, true);
    persoon(4, QStringLiteral("Karel"), {}, QStringLiteral("Van Oldenbarneveldt-Tot"), QStringLiteral("k@club.nl"));

    const auto personen = LeesEmailPersonen(inst.p.db);
    // This one is an ASSERT because the checks below index up to element 3.
    ASSERT_EQ(personen.size(), 4u);
    EXPECT_EQ(personen[0].Spelernummer, 2); // removed persons too; surnames compared without case
    EXPECT_EQ(personen[1].Spelernummer, 1);
    EXPECT_EQ(personen[2].Spelernummer, 4);
    EXPECT_EQ(personen[2].Naam, QStringLiteral("Van Oldenbarneve")); // 16 characters
    EXPECT_EQ(personen[3].Voornaam, QStringLiteral("Piet de"));
    EXPECT_EQ(personen[3].Email, QStringLiteral("piet@club.nl"));
}

TEST(ListuiVoegAdressenToe, NewAddressesFollowThePresentOnes)
{
    struct Geval {
        const char* voor;
        std::vector<EmailPersoon> gekozen;
        const char* na;
        bool toegevoegd;
        const char* naam;
    };
    const std::vector<Geval> gevallen = {
        {"", {p("Jan", "Jansen", "jan@club.nl"), p("Piet de", "Vries", "piet@club.nl")}, "jan@club.nl;piet@club.nl", true, "Piet de Vries"},
        // Already present (blanks around the present ones do not count): nothing changes.
        {"jan@club.nl; piet@club.nl", {p("Piet de", "Vries", "piet@club.nl")}, "jan@club.nl; piet@club.nl", false, "Piet de Vries"},
        // Letter case counts.
        {"jan@club.nl", {p("Jan", "Jansen", "Jan@Club.nl")}, "jan@club.nl;Jan@Club.nl", true, "Jan Jansen"},
        // No address: the name is still the last person picked.
        {"jan@club.nl", {p("Anna", "Jansen", "")}, "jan@club.nl", false, "Anna Jansen"},
        {"x@y.nl", {}, "x@y.nl", false, "vorige"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.voor);
        QString adressen = QString::fromUtf8(g.voor);
        // A recognisable earlier name shows that an empty choice leaves the name alone.
        QString naam = QStringLiteral("vorige");
        // Both strings are changed in place. The result speaks of the addresses only: picking
        // someone without an address returns false and still changes the name.
        EXPECT_EQ(VoegAdressenToe(adressen, naam, g.gekozen), g.toegevoegd);
        EXPECT_EQ(adressen, QString::fromUtf8(g.na));
        EXPECT_EQ(naam, QString::fromUtf8(g.naam));
    }
}
