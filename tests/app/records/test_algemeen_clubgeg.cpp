// The club data and general settings records: the single row of Clubgeg and of Algemeen.
#include "app/records/algemeen.h"
#include "app/records/clubgeg.h"
#include "recordtest.h"

using namespace club;
using namespace club::db;

namespace {

// Checks that two single-row settings tables and their records agree in both directions. The lists
// below pair members with columns; expectCoversTable holds a list against the schema,
// expectRoundTrips sends samples through Write, the raw row and Read, and expectTextsCut does so
// with over-long texts. The other tests settle what round trips leave open: an empty table, a
// second write, blanks, line breaks and a refused number. Each test starts from a new database
// whose two tables are still empty.
const QString Algemeen = QStringLiteral("Algemeen");
const QString Clubgeg = QStringLiteral("Clubgeg");

// The position in this list is the sample index. An int at position 3 gets 1003 in round 0 and
// 1203 in round 1; a yes/no member there is set in rounds 0 to 2 and clear in rounds 3 to 7.
// Rounds 1 to 7 tell yes/no members apart up to position 127; positions 0 and 128 would get the
// same values throughout.
std::vector<test::Member<TAlgemeen>> algemeenMembers()
{
    return {
        TM_MEMBER(TAlgemeen, Maand),
        TM_MEMBER(TAlgemeen, Ledenregistratie),
        TM_MEMBER(TAlgemeen, Internecompetitie),
        TM_MEMBER(TAlgemeen, Externecompetitie),
        TM_MEMBER(TAlgemeen, Financieleregistratie),
        TM_MEMBER(TAlgemeen, Printvoorbeeld),
        TM_MEMBER(TAlgemeen, LetterGrootte),
        TM_MEMBER(TAlgemeen, LetterGrootteKop),
        TM_MEMBER(TAlgemeen, AantalRegels),
        TM_MEMBER(TAlgemeen, AantalRegelsPerGroep),
        TM_MEMBER(TAlgemeen, AantalKolommen),
        TM_MEMBER(TAlgemeen, AantalMMBovenmarge),
        TM_MEMBER(TAlgemeen, AantalMMLinkermarge),
        TM_MEMBER(TAlgemeen, AantalMMHoogte),
        TM_MEMBER(TAlgemeen, LetterGrootteEtiket),
        TM_MEMBER(TAlgemeen, Voorplaat),
        TM_MEMBER(TAlgemeen, AantalMMBovenmargeAccept),
        TM_MEMBER(TAlgemeen, AantalMMLinkermargeAccept),
        TM_MEMBER(TAlgemeen, AcceptGiroTekst),
        TM_MEMBER(TAlgemeen, HTMLBackgrnd),
        TM_MEMBER(TAlgemeen, LetterGrootteHTML),
        TM_MEMBER(TAlgemeen, DataBaseVersie),
        TM_MEMBER(TAlgemeen, Gebruiker),
        TM_MEMBER(TAlgemeen, Wachtwoord),
        TM_MEMBER(TAlgemeen, WebsiteURL),
        TM_MEMBER(TAlgemeen, SMTPServer),
        TM_MEMBER(TAlgemeen, EmailAdressen),
        TM_MEMBER(TAlgemeen, EigenEmail),
        TM_MEMBER(TAlgemeen, ServerDir),
        TM_MEMBER(TAlgemeen, JaargegVergrendeld),
        TM_MEMBER(TAlgemeen, Taal),
        TM_MEMBER(TAlgemeen, ExportXML),
        TM_MEMBER(TAlgemeen, TekstVersie),
        TM_MEMBER(TAlgemeen, AantalSchermRegels),
        TM_MEMBER(TAlgemeen, LeeftijdSeniorenVanaf),
        TM_MEMBER(TAlgemeen, StartSorterenOp),
        TM_MEMBER(TAlgemeen, HTMLTransparant),
        TM_MEMBER(TAlgemeen, HTMLHeaderBackgrnd),
        TM_MEMBER(TAlgemeen, HTMLHeaderKleurisLijstKleur),
        TM_MEMBER(TAlgemeen, HTMLBorder),
        TM_MEMBER(TAlgemeen, HTMLHeaderLetterGrootte),
        TM_MEMBER(TAlgemeen, HTMLHeaderFontName),
        TM_MEMBER(TAlgemeen, HTMLHeaderFontStyle),
        TM_MEMBER(TAlgemeen, HTMLLijstFontName),
        TM_MEMBER(TAlgemeen, HTMLLijstFontStyle),
        TM_MEMBER(TAlgemeen, AlleenPartijenPrinten),
        TM_MEMBER(TAlgemeen, AlleenPartijenInHTML),
        TM_MEMBER(TAlgemeen, GeenKopInHTML),
        TM_MEMBER(TAlgemeen, HTMLWebsiteBackgrnd),
        TM_MEMBER(TAlgemeen, HTMLEvenBackgrnd),
        TM_MEMBER(TAlgemeen, TekstVersieNL),
        TM_MEMBER(TAlgemeen, TekstVersieEN),
        TM_MEMBER(TAlgemeen, HTMLCharsetUTF8),
        TM_MEMBER(TAlgemeen, Scoretabelopwebsite),
        TM_MEMBER(TAlgemeen, Kruistabelopwebsite),
        TM_MEMBER(TAlgemeen, HTMLWebsiteHeaderFontColor),
        TM_MEMBER(TAlgemeen, HTMLWebsiteLijstFontColor),
        TM_MEMBER(TAlgemeen, PrintLijstKopFontName),
        TM_MEMBER(TAlgemeen, PrintLijstKopFontStyle),
        TM_MEMBER(TAlgemeen, PrintLijstFontName),
        TM_MEMBER(TAlgemeen, PrintLijstFontStyle),
        TM_MEMBER(TAlgemeen, AllePartijenVanDatumPrinten),
        TM_MEMBER(TAlgemeen, AllePartijenVanDatumInHTML),
        TM_MEMBER(TAlgemeen, LaatstGetoondeVersie),
        TM_MEMBER(TAlgemeen, Indelingopwebsite),
        TM_MEMBER(TAlgemeen, VoorlopigeIndelingopwebsite),
        TM_MEMBER(TAlgemeen, RuimteTussenCellen),
        TM_MEMBER(TAlgemeen, SoortIndelingOpPrintout),
        TM_MEMBER(TAlgemeen, AantalUitslagenRondenPerRegel),
        TM_MEMBER(TAlgemeen, BackupHistorisch),
        TM_MEMBER(TAlgemeen, InclRedenAfwezig),
        TM_MEMBER(TAlgemeen, ToonWachtwoord),
        TM_MEMBER(TAlgemeen, KruistabelMetBordpunten),
        TM_MEMBER(TAlgemeen, RanglijstPerRondeOpWebsite),
        TM_MEMBER(TAlgemeen, FTPTLSVerplicht),
    };
}

// Clubnaam, at position 0, gets a text that starts with "0.3." in round 3 and goes on with letters
// from e until the column is full.
std::vector<test::Member<TClubgeg>> clubgegMembers()
{
    return {
        TM_MEMBER(TClubgeg, Clubnaam),
        TM_MEMBER(TClubgeg, ClubnaamKort),
        TM_MEMBER(TClubgeg, Bondsnummer),
        TM_MEMBER(TClubgeg, Lokaal),
        TM_MEMBER(TClubgeg, Adres),
        TM_MEMBER(TClubgeg, Postcode),
        TM_MEMBER(TClubgeg, Plaats),
        TM_MEMBER(TClubgeg, Telefoon),
    };
}

using RecordClubAlgemeen = test::RecordDb;

// Every text member set one character per column position too long; each must come back as
// the column's length, through Write (which cuts) and through Read of a row written by hand.
template <class R>
void expectTextsCut(Database& db, const QString& table, const std::vector<test::Member<R>>& members)
{
    const db::TableDef* def = schema::Table(table);
    // An ASSERT leaves only this helper, not the test that called it, so a failure for one table
    // still lets the call for the next one run.
    ASSERT_NE(def, nullptr);
    R r{};
    std::vector<std::pair<QString, QString>> texts; // column, over-long value
    for (size_t i = 0; i < members.size(); ++i) {
        const int length = test::columnLength(table, members[i].column);
        if (length == 0)
            continue;
        // Five characters more than the column takes. At position 12 with a column of 3 the sample
        // is "12.0.rst", of which "12." should remain, the same text that a sample of length 3
        // gives.
        members[i].fill(r, int(i), 0, length + 5);
        texts.emplace_back(members[i].column, test::sample<QString>(int(i), 0, length + 5));
    }
    // Without this, a table in which no text column was found would pass with nothing compared.
    ASSERT_FALSE(texts.empty());
    ASSERT_TRUE(r.Write(db));
    const Row row = test::storedRow(db, table, {});
    for (const auto& [column, value] : texts)
        EXPECT_EQ(row.getString(column), value.left(test::columnLength(table, column))) << column.toStdString();

    // Write would cut the texts itself and leave Read nothing to do, hence the direct SQL. The
    // column name is put into the statement because SQL binds values, not identifiers; with no
    // WHERE the update reaches the one row that Write made.
    for (const auto& [column, value] : texts)
        db.exec(QStringLiteral("UPDATE %1 SET %2 = :v").arg(table, column), {{QStringLiteral("v"), value}});
    R back{};
    ASSERT_TRUE(back.Read(db));
    // As a second read of the same row, expected matches back in every non-text member by
    // construction. The loop then gives the text members samples of exactly the column length, so
    // only the texts are put to the test.
    R expected{};
    ASSERT_TRUE(expected.Read(db)); // the non-text members as stored
    for (size_t i = 0; i < members.size(); ++i) {
        const int length = test::columnLength(table, members[i].column);
        if (length > 0)
            members[i].fill(expected, int(i), 0, length);
    }
    for (const auto& m : members)
        EXPECT_TRUE(m.equal(back, expected)) << m.column.toStdString();
}

} // namespace

// The cover check has to accompany the round trips, since those look at listed members only and
// would not notice a column that has none.
TEST_F(RecordClubAlgemeen, EveryGeneralSettingRoundTripsThroughItsOwnColumn)
{
    const auto members = algemeenMembers();
    ASSERT_EQ(members.size(), 75u);
    // The highest member number handed out stands beside the record, written by the numbering alone, and so do
    // the mark of the older seasons linked and the start's notices not yet told, written by the start alone.
    test::expectCoversTable(members, Algemeen,
                            {QStringLiteral("HoogsteLidnummer"), QStringLiteral("OudeSeizoenenGekoppeld"), QStringLiteral("TeMelden")});
    test::expectRoundTrips<TAlgemeen>(
        members, Algemeen, [&](const TAlgemeen& r) { EXPECT_TRUE(r.Write(db)); },
        [&] { return test::storedRow(db, Algemeen, {}); },
        [&] {
            // A fresh record each round: a member that Read forgets stays at its default and
            // differs from the sample, already in round 0, where every yes/no member is set.
            TAlgemeen back;
            EXPECT_TRUE(back.Read(db));
            return back;
        });
    // Eight rounds have written by now, and all must have landed in the same row.
    EXPECT_EQ(db.count(Algemeen), 1);
}

// No key columns are passed, so every column of this table must have a member.
TEST_F(RecordClubAlgemeen, EveryClubFieldRoundTripsThroughItsOwnColumn)
{
    const auto members = clubgegMembers();
    test::expectCoversTable(members, Clubgeg, {});
    test::expectRoundTrips<TClubgeg>(
        members, Clubgeg, [&](const TClubgeg& r) { EXPECT_TRUE(r.Write(db)); },
        [&] { return test::storedRow(db, Clubgeg, {}); },
        [&] {
            TClubgeg back;
            EXPECT_TRUE(back.Read(db));
            return back;
        });
    EXPECT_EQ(db.count(Clubgeg), 1);
}

TEST_F(RecordClubAlgemeen, TextsAreCutToTheirColumns)
{
    expectTextsCut(db, Algemeen, algemeenMembers());
    expectTextsCut(db, Clubgeg, clubgegMembers());
}

TEST_F(RecordClubAlgemeen, AnEmptyClubTableReadsAsItsEmptyRowWhichTheFirstWriteStores)
{
    TClubgeg c;
    c.Clubnaam = QStringLiteral("Vorige");
    c.Bondsnummer = 12;
    // Read has to succeed without a row and put defaults over the earlier values; if it left the
    // record alone, Vorige and 12 would remain.
    ASSERT_TRUE(c.Read(db));
    EXPECT_TRUE(c == TClubgeg{});
    EXPECT_EQ(db.count(Clubgeg), 0) << "reading writes nothing";

    ASSERT_TRUE(c.Write(db));
    ASSERT_EQ(db.count(Clubgeg), 1);
    const Row row = test::storedRow(db, Clubgeg, {});
    // Null is ruled out separately, so the row is known to hold a real 0. The name check is
    // looser: in Qt a null and an empty QString compare equal.
    EXPECT_FALSE(row.value(u"Bondsnummer").isNull());
    EXPECT_EQ(row.getInt(u"Bondsnummer"), 0);
    EXPECT_EQ(row.getString(u"Clubnaam"), QString());
}

TEST_F(RecordClubAlgemeen, AnEmptyGeneralTableReadsAsDefaultsAndItsRowComesWithTheFirstWrite)
{
    TAlgemeen a;
    a.Maand = 8;
    a.Taal = 2;
    a.AcceptGiroTekst = {QStringLiteral("x")};
    ASSERT_TRUE(a.Read(db));
    EXPECT_TRUE(a == TAlgemeen{});
    EXPECT_EQ(db.count(Algemeen), 0);

    a.Maand = 8;
    ASSERT_TRUE(a.Write(db));
    // This Write meets the row made by the one before and must change it; a second insert would
    // show in the count.
    a.Maand = 9;
    ASSERT_TRUE(a.Write(db));
    EXPECT_EQ(db.count(Algemeen), 1);
    TAlgemeen back;
    ASSERT_TRUE(back.Read(db));
    EXPECT_EQ(back.Maand, 9);
}

TEST_F(RecordClubAlgemeen, ClubDataWrittenTwiceKeepsOneRow)
{
    TClubgeg c;
    c.Clubnaam = QStringLiteral("Schaakclub De Toren");
    ASSERT_TRUE(c.Write(db));
    c.Clubnaam = QStringLiteral("Schaakclub De Loper");
    ASSERT_TRUE(c.Write(db));
    EXPECT_EQ(db.count(Clubgeg), 1);
    TClubgeg back;
    ASSERT_TRUE(back.Read(db));
    EXPECT_EQ(back.Clubnaam, QStringLiteral("Schaakclub De Loper"));
}

TEST_F(RecordClubAlgemeen, FontNamesAreReadWithoutSurroundingBlanks)
{
    // Inserted directly, so the blanks are in the table whatever Write would do with them. Blanks
    // on both sides, after and before are covered, and a tab; those inside a name must stay. Read
    // must also cope with the columns not given here.
    db.insertRow(Algemeen, {{QStringLiteral("HTMLHeaderFontName"), QStringLiteral("  Arial  ")},
                            {QStringLiteral("HTMLLijstFontName"), QStringLiteral("Courier New   ")},
                            {QStringLiteral("PrintLijstKopFontName"), QStringLiteral(" Times New Roman")},
                            {QStringLiteral("PrintLijstFontName"), QStringLiteral("\tVerdana ")},
                            {QStringLiteral("Voorplaat"), QStringLiteral(" plaat.jpg ")}});
    TAlgemeen a;
    ASSERT_TRUE(a.Read(db));
    EXPECT_EQ(a.HTMLHeaderFontName, QStringLiteral("Arial"));
    EXPECT_EQ(a.HTMLLijstFontName, QStringLiteral("Courier New"));
    EXPECT_EQ(a.PrintLijstKopFontName, QStringLiteral("Times New Roman"));
    EXPECT_EQ(a.PrintLijstFontName, QStringLiteral("Verdana"));
    EXPECT_EQ(a.Voorplaat, QStringLiteral(" plaat.jpg ")) << "only the font names are trimmed";
}

TEST_F(RecordClubAlgemeen, TheAcceptgiroTextIsStoredAsLinesEachEndedByCrLf)
{
    TAlgemeen a;
    a.AcceptGiroTekst = {QStringLiteral("Contributie seizoen 2024"), QStringLiteral("Schaakclub De Toren"),
                         QStringLiteral("Graag voor 1 oktober voldoen")};
    ASSERT_TRUE(a.Write(db));
    EXPECT_EQ(test::storedRow(db, Algemeen, {}).getString(u"AcceptGiroTekst"),
              QStringLiteral("Contributie seizoen 2024\r\nSchaakclub De Toren\r\nGraag voor 1 oktober voldoen\r\n"));
    TAlgemeen back;
    ASSERT_TRUE(back.Read(db));
    EXPECT_EQ(back.AcceptGiroTekst, a.AcceptGiroTekst);

    // Texts written elsewhere may break lines with a bare CR or LF, or omit the last break.
    const std::pair<const char*, QStringList> stored[] = {
        {"een\ntwee\rdrie", {QStringLiteral("een"), QStringLiteral("twee"), QStringLiteral("drie")}},
        {"een\r\n\r\ndrie\r\n", {QStringLiteral("een"), QString(), QStringLiteral("drie")}},
        {"", {}},
    };
    // The first text gives three lines though it ends without a break. In the second, CR LF counts
    // as one break, the empty middle line is kept and the closing break adds no fourth line. The
    // third gives an empty list, not one empty line; as back is reused, Read must also drop the
    // lines of the previous text.
    for (const auto& [text, lines] : stored) {
        db.updateRows(Algemeen, {}, {{QStringLiteral("AcceptGiroTekst"), QString::fromLatin1(text)}});
        ASSERT_TRUE(back.Read(db));
        EXPECT_EQ(back.AcceptGiroTekst, lines) << text;
    }
}

TEST_F(RecordClubAlgemeen, ANumberOutOfRangeLeavesTheRowAsItWas)
{
    TAlgemeen a;
    a.Maand = 9;
    ASSERT_TRUE(a.Write(db));
    // Both changes go out in one Write. The 10 would be accepted alone, but 70000 makes the whole
    // write throw, so Maand must still read 9 and LetterGrootte the 0 of the first write.
    a.Maand = 10;
    a.LetterGrootte = 70000;
    EXPECT_THROW(a.Write(db), DbError);
    TAlgemeen back;
    ASSERT_TRUE(back.Read(db));
    EXPECT_EQ(back.Maand, 9);
    EXPECT_EQ(back.LetterGrootte, 0);
}
