// The federation's files read as values: the kinds by their names, the member file by position and the
// member list by its columns, the full names taken apart, filters, ratings and every refusal with its place.
#include "exchange/bond/engine/bondsbestanden.h"

#include <gtest/gtest.h>

using namespace club::bondsbestand;

namespace {

const QString KopL = QStringLiteral("Relatienummer;VerenigingID;LidmaatschapTypeID;Achternaam;Tussenvoegsel;Voornaam;"
                                    "Voorletters;Geboren;Geslacht;x;y;KNSBRating\r\n");

} // namespace

// Reads a member file with two members and two lines that hold none, and checks that the lines
// without a member are passed over but still counted.
TEST(Ledenbestand, SoortL)
{
    const QString tekst = KopL
                          + QStringLiteral("8012345;123;1;Berg;van den;Anna;A.M.;1990;V;;;1850\r\n"
                                           ";regel die overgeslagen wordt\r\n"
                                           "\r\n"
                                           "8012346;123;1;Smit;;;J.;1980;M;;;-\r\n");
    // The kind follows from the name at the end of the path, and the text is handed over
    // separately.
    const LedenUitkomst u = LeesLedenbestand(QStringLiteral("/map/LID123.csv"), tekst);
    // Both the error and the file are optional values. The assertion stops the test here, because
    // the lines below dereference the file.
    ASSERT_FALSE(u.fout);
    ASSERT_EQ(u.bestand->leden.size(), 2u);
    EXPECT_EQ(u.bestand->soort, LedenSoort::Ledenbestand);
    EXPECT_EQ(u.bestand->zoekBegin, 15);
    const BondsLid& a = u.bestand->leden[0];
    EXPECT_EQ(a.Bondsnummer, QStringLiteral("8012345"));
    EXPECT_EQ(a.Naam, QStringLiteral("Berg"));
    EXPECT_EQ(a.Voorvoegsel, QStringLiteral("van den"));
    EXPECT_EQ(a.Voornaam, QStringLiteral("Anna"));
    EXPECT_EQ(a.Voorletters, QStringLiteral("A.M."));
    // The letter V is stored as 2 and M, for the second member, as 1.
    EXPECT_EQ(a.Geslacht, 2);
    EXPECT_EQ(a.Rating, 1850);
    // Line numbers start at 1 and include the header, so the first data row is 2.
    EXPECT_EQ(a.regel, 2);
    const BondsLid& b = u.bestand->leden[1];
    EXPECT_EQ(b.Geslacht, 1);
    // A dash stands for a member without a rating and leaves the value empty. Other text that is
    // no number, such as 12a in the refusals below, refuses the whole file.
    EXPECT_FALSE(b.Rating);
    EXPECT_EQ(b.regel, 5);
}

// Reads the member list, where every field stands in quotes and the whole name is one column that
// has to be taken apart.
TEST(Ledenbestand, SoortO)
{
    // The last row has no line end and must still be read. It also carries letters outside ASCII
    // and a dash as rating, with its remaining fields empty but quoted.
    const QString tekst = QStringLiteral(
        "\"Relatienummer\";\"Volledige naam\";\"Geslacht\";\"KNSB-rating\";\"Email\";\"Telefoonnummer 1\";"
        "\"Telefoonnummer 2\";\"Adres\";\"Postcode\";\"Plaatsnaam\"\n"
        "\"8000001\";\"Vries, J.K. de (Jan)\";\"M\";\"2011\";\"jan@voorbeeld.nl\";\"0201234567\";\"0612345678\";"
        "\"Dorpsstraat 1\";\"1234 AB\";\"Ergens\"\n"
        "\"8000002\";\"Ölçer, E. (Élise)\";\"V\";\"-\";\"\";\"\";\"\";\"\";\"\";\"\"");
    // The member list is known by its name's beginning as well as its end.
    for (const QString& naam : {QStringLiteral("ClubLedenlijst.CSV"), QStringLiteral("ledenlijst-2024.csv")}) {
        // One name ends in ledenlijst before its extension and the other begins with it, in
        // different letter case. Both must lead to the same kind and the same members.
        const LedenUitkomst u = LeesLedenbestand(naam, tekst);
        ASSERT_FALSE(u.fout) << naam.toStdString();
        ASSERT_EQ(u.bestand->leden.size(), 2u);
        EXPECT_EQ(u.bestand->soort, LedenSoort::Ledenlijst);
        const BondsLid& a = u.bestand->leden[0];
        // The one field "Vries, J.K. de (Jan)" fills four: the part before the comma, the initials
        // up to the next space, the prefix up to the parenthesis, and the first name within it.
        EXPECT_EQ(a.Naam, QStringLiteral("Vries"));
        EXPECT_EQ(a.Voorletters, QStringLiteral("J.K."));
        EXPECT_EQ(a.Voorvoegsel, QStringLiteral("de"));
        EXPECT_EQ(a.Voornaam, QStringLiteral("Jan"));
        EXPECT_EQ(a.Rating, 2011);
        EXPECT_EQ(a.EMail, QStringLiteral("jan@voorbeeld.nl"));
        EXPECT_EQ(a.Telefoon2, QStringLiteral("0612345678"));
        EXPECT_EQ(a.Plaats, QStringLiteral("Ergens"));
        EXPECT_EQ(u.bestand->leden[1].Naam, QStringLiteral("Ölçer"));
        EXPECT_FALSE(u.bestand->leden[1].Rating);
    }
}

// Takes full names apart without a file around them, including names that lack one of the
// separators.
TEST(Ledenbestand, VolledigeNaam)
{
    struct Geval {
        const char* tekst;
        const char *naam, *letters, *voorvoegsel, *voornaam;
    };
    // A missing part gives an empty string and never shifts the others: without a comma the
    // surname runs up to the parenthesis, and an unclosed parenthesis still gives the first name.
    // An empty text gives four empty parts.
    const Geval gevallen[] = {
        {"Vries, J.K. de (Jan)", "Vries", "J.K.", "de", "Jan"},
        {"Berg, A. van den (Anna)", "Berg", "A.", "van den", "Anna"},
        {"Smit, P. (Piet)", "Smit", "P.", "", "Piet"},
        {"Smit (Piet)", "Smit", "", "", "Piet"}, // no comma
        {"Smit, P.", "Smit", "P.", "", ""},      // no parentheses
        {"Smit, P. (Piet", "Smit", "P.", "", "Piet"},
        {"", "", "", "", ""},
    };
    for (const Geval& g : gevallen) {
        const Naamdelen d = SplitsVolledigeNaam(QString::fromUtf8(g.tekst));
        EXPECT_EQ(d.Naam, QString::fromUtf8(g.naam)) << g.tekst;
        EXPECT_EQ(d.Voorletters, QString::fromUtf8(g.letters)) << g.tekst;
        EXPECT_EQ(d.Voorvoegsel, QString::fromUtf8(g.voorvoegsel)) << g.tekst;
        EXPECT_EQ(d.Voornaam, QString::fromUtf8(g.voornaam)) << g.tekst;
    }
}

// Every refusal of the member import, each with the reason, the line and the field it must report.
TEST(Ledenbestand, Weigeringen)
{
    // The field is a column name where a column is missing or its value is wrong, but a position
    // counted from 1 where a field is too long.
    struct Geval {
        QString naam, tekst;
        LeesReden reden;
        int regel;
        QString veld;
    };
    const Geval gevallen[] = {
        {QStringLiteral("LID1.TXT"), KopL, LeesReden::GeenLedenbestand, 1, {}},
        {QStringLiteral("Leden.csv"), KopL, LeesReden::GeenLedenbestand, 1, {}},
        {QStringLiteral("LID1.csv"), QStringLiteral("Nummer;Achternaam\n10;Berg\n"), LeesReden::GeenRelatienummer, 1, QStringLiteral("Relatienummer")},
        {QStringLiteral("LID1.csv"), QStringLiteral("Relatienummer;Naam\n10;Berg\n"), LeesReden::GeenNaamkolom, 1, QStringLiteral("Achternaam")},
        {QStringLiteral("LEDENLIJST.csv"), QStringLiteral("Relatienummer;Naam\n10;Berg\n"), LeesReden::GeenNaamkolom, 1,
         QStringLiteral("Volledige naam")},
        {QStringLiteral("LID1.csv"), KopL + QStringLiteral("80;1;1;Berg;;;;;M;;;12a\n"), LeesReden::OngeldigeRating, 2, QStringLiteral("KNSBRating")},
        {QStringLiteral("LID1.csv"), KopL + QStringLiteral("8;1;1;A;;;;;M;;;1\n123456789;1;1;Berg;;;;;M;;;1\n"),
         LeesReden::OngeldigBondsnummer, 3, QStringLiteral("Relatienummer")},
        // A name of a megabyte: refused where it stands, before any list shows the line.
        {QStringLiteral("LID1.csv"), KopL + QStringLiteral("80;1;1;") + QString(1 << 20, u'x') + QStringLiteral(";;;;M;;;1\n"),
         LeesReden::TeLangVeld, 2, QStringLiteral("4")},
        {QStringLiteral("LEDENLIJST.csv"), QStringLiteral("Relatienummer;Volledige naam\n10;") + QString(300, u'y') + u'\n',
         LeesReden::TeLangVeld, 2, QStringLiteral("2")},
        // A line of 300 letters in every field reads as no data line, and is refused all the same.
        {QStringLiteral("LEDENLIJST.csv"),
         QStringLiteral("Relatienummer;Volledige naam\n") + QString(300, u'y') + u';' + QString(300, u'y') + u'\n',
         LeesReden::TeLangVeld, 2, QStringLiteral("1")},
        {QStringLiteral("LID1.csv"), KopL + QString(300, u'x') + u';' + QString(300, u'x') + u'\n', LeesReden::TeLangVeld, 2,
         QStringLiteral("1")},
        // A member without a surname.
        {QStringLiteral("LID1.csv"), KopL + QStringLiteral("80;1;1;Berg;;;;;M;;;1\n81;1;1;;;Jan;J.;;M;;;1\n"), LeesReden::GeenAchternaam, 3,
         QStringLiteral("Achternaam")},
        {QStringLiteral("LEDENLIJST.csv"), QStringLiteral("Relatienummer;Volledige naam\n10;, J. (Jan)\n"), LeesReden::GeenAchternaam, 2,
         QStringLiteral("Volledige naam")},
    };
    for (const Geval& g : gevallen) {
        const LedenUitkomst u = LeesLedenbestand(g.naam, g.tekst);
        ASSERT_TRUE(u.fout) << g.naam.toStdString() << " " << g.tekst.toStdString();
        // A refusal gives no members at all, not even the good rows read before the wrong one, so
        // a caller cannot import half a file.
        EXPECT_FALSE(u.bestand);
        EXPECT_EQ(u.fout->reden, g.reden) << g.tekst.toStdString();
        EXPECT_EQ(u.fout->regel, g.regel) << g.tekst.toStdString();
        EXPECT_EQ(u.fout->veld, g.veld) << g.tekst.toStdString();
    }
}

// A filter line counts by the digits it begins with, and nothing in it leads to a refusal.
TEST(Filterbestand, NummersVooraan)
{
    // The second line stops at its semicolon and 77x gives 77. The line with only a name and the
    // empty line give no number, and the last line needs no line end.
    const std::vector<QString> n = FilterNummers(QStringLiteral("8012345\r\n8012346;Smit;J.\r\nSmit\r\n\r\n77x"));
    EXPECT_EQ(n, (std::vector<QString>{QStringLiteral("8012345"), QStringLiteral("8012346"), QStringLiteral("77")}));
}

TEST(Ratingbestand, Ratinglijst)
{
    // Ratings from 300 to 3000 count; "****" and blank give none; an 8-digit number is read whole.
    const QString tekst = QStringLiteral("Ratinglijst\r\n"
                                         "Nummer;Naam;;;Rating\r\n"
                                         "8012345;Berg;;;300\r\n"
                                         "8012346;Smit;;;3000\r\n"
                                         "8012347;Jong;;;299\r\n"
                                         "8012348;Bos;;;3001\r\n"
                                         "8012349;Dam;;;****\r\n"
                                         "80123500;Vos;;;\r\n"
                                         "\"8012351;Wit;;;1700\"\r\n");
    // The two heading lines do not begin with a number and are passed over. The other seven lines
    // each give an entry, also where the rating is left empty.
    const RatingUitkomst u = LeesRatingbestand(QStringLiteral("20240101KNSB.csv"), tekst);
    ASSERT_FALSE(u.fout);
    ASSERT_EQ(u.ratings.size(), 7u);
    // A number outside the range, such as 299 or 3001, is no error: the player stays in the list
    // without a rating. The last line is quoted as a whole, so its quotes end up in the first and
    // last field and are stripped there.
    const std::optional<int> verwacht[] = {300, 3000, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 1700};
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(u.ratings[i].rating, verwacht[i]) << i;
    EXPECT_EQ(u.ratings[5].Bondsnummer, QStringLiteral("80123500"));
    EXPECT_EQ(u.ratings[6].Bondsnummer, QStringLiteral("8012351"));
}

// A rating list can also be a member list; the file name decides which way it is read.
TEST(Ratingbestand, LedenlijstEnWeigeringen)
{
    const QString lijst = QStringLiteral("\"Relatienummer\";\"Volledige naam\";\"KNSB-rating\"\n\"8000001\";\"Vries, J. (Jan)\";\"2011\"\n");
    const RatingUitkomst goed = LeesRatingbestand(QStringLiteral("LEDENLIJST.CSV"), lijst);
    ASSERT_FALSE(goed.fout);
    ASSERT_EQ(goed.ratings.size(), 1u);
    EXPECT_EQ(goed.ratings[0].rating, 2011);
    // The member list is known by the same name rule as in the member import.
    EXPECT_FALSE(LeesRatingbestand(QStringLiteral("ClubLEDENLIJST.CSV"), lijst).fout);

    // The text is the same one that was accepted above, so only the name can be the reason here.
    const RatingUitkomst geen = LeesRatingbestand(QStringLiteral("ratings.csv"), lijst);
    ASSERT_TRUE(geen.fout);
    EXPECT_EQ(geen.fout->reden, LeesReden::GeenRatingbestand);
    // The second rating is written with two letters O instead of zeros. Unlike the asterisks above
    // this is refused, and the error repeats the text as it stood.
    const RatingUitkomst slecht = LeesRatingbestand(QStringLiteral("20240101KNSB.csv"), QStringLiteral("8012345;B;;;1800\n8012346;S;;;18OO\n"));
    ASSERT_TRUE(slecht.fout);
    EXPECT_EQ(slecht.fout->reden, LeesReden::OngeldigeRating);
    EXPECT_EQ(slecht.fout->regel, 2);
    EXPECT_EQ(slecht.fout->waarde, QStringLiteral("18OO"));
    // The same header without a full name column gives the member import a missing name column;
    // here the missing rating column is what is reported.
    const RatingUitkomst kolom = LeesRatingbestand(QStringLiteral("LEDENLIJST.CSV"), QStringLiteral("Relatienummer;Naam\n1;B\n"));
    ASSERT_TRUE(kolom.fout);
    EXPECT_EQ(kolom.fout->reden, LeesReden::GeenRatingkolom);
}

// The field rule of every federation file: split at ";", each field trimmed, then without its enclosing
// double quotes, then trimmed again; a closing ";" adds no field. A rating list reads its lines by the
// same rule, with CR, LF and CR LF as line ends, and counts an empty line as a line.
TEST(Ratingbestand, VeldenEnRegeleinden)
{
    // The line is split before the quotes are looked at, so a quote that is never closed does not
    // swallow the next semicolon. With "a;;" only the last semicolon is dropped, leaving a and one
    // empty field; an empty line is one empty field, not none.
    const struct {
        const char* regel;
        std::vector<QString> velden;
    } gevallen[] = {
        {" a ;\"b\"; \" c \" ;", {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {"a;;", {QStringLiteral("a"), QString()}},
        {"\"x;y", {QStringLiteral("x"), QStringLiteral("y")}},
        {"", {QString()}},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(Velden(QString::fromLatin1(g.regel)), g.velden) << g.regel;

    const QString tekst = QStringLiteral("8012345 ;Berg;;;\" 1750 \";\r"
                                         "\"8012346\";Smit;;; 1800 \r\n"
                                         "\r\n"
                                         "8012347;Jong;;;1900\n");
    const RatingUitkomst u = LeesRatingbestand(QStringLiteral("20240101KNSB.csv"), tekst);
    ASSERT_FALSE(u.fout);
    ASSERT_EQ(u.ratings.size(), 3u);
    EXPECT_EQ(u.ratings[0].Bondsnummer, QStringLiteral("8012345"));
    EXPECT_EQ(u.ratings[0].rating, 1750);
    EXPECT_EQ(u.ratings[1].Bondsnummer, QStringLiteral("8012346"));
    EXPECT_EQ(u.ratings[1].rating, 1800);
    EXPECT_EQ(u.ratings[2].regel, 4);
    const RatingUitkomst fout = LeesRatingbestand(QStringLiteral("20240101KNSB.csv"), tekst + QStringLiteral("8012348;Bos;;;\"17 0\"\n"));
    ASSERT_TRUE(fout.fout);
    EXPECT_EQ(fout.fout->reden, LeesReden::OngeldigeRating);
    EXPECT_EQ(fout.fout->regel, 5);
    EXPECT_EQ(fout.fout->waarde, QStringLiteral("17 0"));
}

// One federation number twice: which rating would count is left to chance, so the list is refused with
// the line that names it again and the line that named it first; an over-long field is refused as well.
TEST(Ratingbestand, DubbelNummerEnTeLangVeld)
{
    const RatingUitkomst dubbel = LeesRatingbestand(QStringLiteral("20240101KNSB.csv"),
                                                    QStringLiteral("8012345;B;;;1800\n8012346;S;;;1900\n8012345;B;;;2100\n"));
    ASSERT_TRUE(dubbel.fout);
    EXPECT_EQ(dubbel.fout->reden, LeesReden::DubbelBondsnummer);
    EXPECT_EQ(dubbel.fout->regel, 3);
    EXPECT_EQ(dubbel.fout->eerder, 1);
    EXPECT_EQ(dubbel.fout->waarde, QStringLiteral("8012345"));
    const RatingUitkomst lijst = LeesRatingbestand(
        QStringLiteral("LEDENLIJST.CSV"), QStringLiteral("Relatienummer;Volledige naam;KNSB-rating\n10;A;1500\n20;B;1600\n10;C;1700\n"));
    ASSERT_TRUE(lijst.fout);
    EXPECT_EQ(lijst.fout->reden, LeesReden::DubbelBondsnummer);
    EXPECT_EQ(lijst.fout->regel, 4);
    EXPECT_EQ(lijst.fout->eerder, 2);
    const RatingUitkomst lang =
        LeesRatingbestand(QStringLiteral("20240101KNSB.csv"), QStringLiteral("8012345;") + QString(16 << 20, u'z') + QStringLiteral(";;;1800\n"));
    ASSERT_TRUE(lang.fout);
    EXPECT_EQ(lang.fout->reden, LeesReden::TeLangVeld);
    EXPECT_EQ(lang.fout->veld, QStringLiteral("2"));
    // The field holds 16 << 20, or 16,777,216, letters; the error carries at most 20 characters of
    // it, so a message can show the value.
    EXPECT_LE(lang.fout->waarde.size(), 20);
    // A line of 300 letters in every field is no data line by its start, yet refuses either list with its
    // line rather than leaving it with nothing read.
    const QString breed = QString(300, u'w') + u';' + QString(300, u'w') + u';' + QString(300, u'w') + u'\n';
    const struct {
        const char* naam;
        QString tekst;
    } breedGevallen[] = {
        {"20240101KNSB.csv", breed + QStringLiteral("8012345;B;;;1800\n")},
        {"LEDENLIJST.CSV", QStringLiteral("Relatienummer;Volledige naam;KNSB-rating\n") + breed},
    };
    // In the first text the wide line comes before a good row, which does not save the list; in
    // the second it is the only row after the header.
    for (const auto& g : breedGevallen) {
        const RatingUitkomst u = LeesRatingbestand(QString::fromLatin1(g.naam), g.tekst);
        ASSERT_TRUE(u.fout) << g.naam;
        EXPECT_EQ(u.fout->reden, LeesReden::TeLangVeld) << g.naam;
        EXPECT_EQ(u.fout->regel, g.tekst.startsWith(u'w') ? 1 : 2) << g.naam;
        EXPECT_EQ(u.fout->veld, QStringLiteral("1")) << g.naam;
    }
}
