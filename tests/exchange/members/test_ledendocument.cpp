// The member document as values: both forms written and read back, the layout of the fixed columns,
// the earlier layout, and damaged files refused with their line and field.
#include "exchange/engine/conventies.h"
#include "exchange/engine/leesfout.h"
#include "exchange/members/engine/ledendocument.h"
#include "lijstbestanden.h"

#include <QElapsedTimer>
#include <QFile>
#include <tuple>
#include <gtest/gtest.h>

using namespace club::uitwisseling;
using namespace club::uitwisseling::leden;

namespace {

LedenDocument Voorbeeld()
{
    LedenDocument d;
    d.Jaar = 2009;
    d.Taal = 1;
    SpelerRecord a;
    a.Lidnummer = 12;
    a.Spelernummer = 40;
    a.VoorNaam = QStringLiteral("Jan-Willem");
    a.Voorvoegsel = QStringLiteral("van der");
    a.Voorletters = QStringLiteral("J.W.");
    a.Naam = QStringLiteral("Berg & <Zn>");
    a.Geslacht = 1;
    a.Adres = QStringLiteral("Lange Laan 1234567890123456789"); // 30 characters exactly
    a.Postcode = QStringLiteral("1234 AB");
    a.Plaats = QStringLiteral("Oud-\u00c9ndegeest");
    a.Telefoon = QStringLiteral("0123-456789");
    a.EMail = QStringLiteral("jw@example.org");
    a.Geboortedatum = QDate(1970, 2, 3);
    a.SoortLid = club::SoortLid::Jeugd;
    a.SpeeltIntern = true;
    a.SpeeltExtern = true;
    a.MobieleTelefoonnummer = QStringLiteral("06-12345678");
    a.Datumbondslid = QDate(1990, 9, 1);
    a.Bondsrating = 1850;
    a.BeginJaar = 1988;
    a.Bijzonderheden = QStringLiteral("bestuur");
    a.Titel = 2;
    SpelerRecord b;
    b.Lidnummer = -3;
    b.Spelernummer = -3;
    b.Naam = QStringLiteral("Voorlopig");
    b.Opgezegd = true;
    SpelerRecord c;
    c.Lidnummer = 10001;
    c.Spelernummer = 77;
    c.VoorNaam = QStringLiteral("Gast");
    c.Naam = QStringLiteral("Toernooispeler");
    c.TypeLid = club::TypeLid::Toernooispeler;
    d.spelers = {a, b, c};
    TeamLidRecord t;
    t.Lidnummer = 20001;
    t.Teamnummer = 1;
    t.SpeeltIntern = true;
    d.teamleden = {t};
    d.teams = {TeamRecord{1, QStringLiteral("De Torens"), 4, 2005, 0}};
    d.lidmaatschappen = {LidmaatschapRecord{40, QDate(1988, 9, 1), std::nullopt, 0},
                         LidmaatschapRecord{40, QDate(1980, 1, 1), QDate(1984, 6, 30), 0}};
    d.metLijsten = true;
    LijstItemRecord i;
    i.HoofdMenu = 2;
    i.Menu = 1;
    i.SubMenu = 1;
    i.Volgnummer = 3;
    i.InLijst = true;
    i.AsciiLengte = 25;
    i.Tekst = QStringLiteral("Naam");
    LijstItemRecord j = i;
    j.Volgnummer = 4;
    j.Tekst = QString();
    d.lijsten = {i, j};
    return d;
}

// What a read gives back of what was written, with the record lines cleared.
LedenDocument ZonderRegels(LedenDocument d)
{
    for (auto& s : d.spelers)
        s.regel = 0;
    for (auto& t : d.teamleden)
        t.regel = 0;
    for (auto& t : d.teams)
        t.regel = 0;
    for (auto& l : d.lidmaatschappen)
        l.regel = 0;
    for (auto& i : d.lijsten)
        i.regel = 0;
    return d;
}

void VerwachtGelijk(const LedenDocument& a, const LedenDocument& b)
{
    ASSERT_EQ(a.spelers.size(), b.spelers.size());
    for (size_t i = 0; i < a.spelers.size(); ++i) {
        const SpelerRecord &x = a.spelers[i], &y = b.spelers[i];
        EXPECT_EQ(x.Lidnummer, y.Lidnummer);
        EXPECT_EQ(x.Spelernummer, y.Spelernummer);
        EXPECT_EQ(x.VoorNaam, y.VoorNaam);
        EXPECT_EQ(x.Voorvoegsel, y.Voorvoegsel);
        EXPECT_EQ(x.Naam, y.Naam);
        EXPECT_EQ(x.Adres, y.Adres);
        EXPECT_EQ(x.Plaats, y.Plaats);
        EXPECT_EQ(x.Geboortedatum, y.Geboortedatum);
        EXPECT_EQ(x.Datumbondslid, y.Datumbondslid);
        EXPECT_EQ(x.SoortLid, y.SoortLid);
        EXPECT_EQ(x.SpeeltIntern, y.SpeeltIntern);
        EXPECT_EQ(x.SpeeltExtern, y.SpeeltExtern);
        EXPECT_EQ(x.Opgezegd, y.Opgezegd);
        EXPECT_EQ(x.TypeLid, y.TypeLid);
        EXPECT_EQ(x.Bondsrating, y.Bondsrating);
        EXPECT_EQ(x.Titel, y.Titel);
        EXPECT_EQ(x.BeginJaar, y.BeginJaar);
        EXPECT_EQ(x.Bijzonderheden, y.Bijzonderheden);
        EXPECT_EQ(x.MobieleTelefoonnummer, y.MobieleTelefoonnummer);
    }
    ASSERT_EQ(a.teamleden.size(), b.teamleden.size());
    EXPECT_EQ(a.teamleden[0].Teamnummer, b.teamleden[0].Teamnummer);
    EXPECT_EQ(a.teamleden[0].SpeeltIntern, b.teamleden[0].SpeeltIntern);
    EXPECT_EQ(a.teamleden[0].TypeLid, b.teamleden[0].TypeLid);
    ASSERT_EQ(a.teams.size(), b.teams.size());
    EXPECT_EQ(a.teams[0].Teamnaam, b.teams[0].Teamnaam);
    ASSERT_EQ(a.lidmaatschappen.size(), b.lidmaatschappen.size());
    EXPECT_EQ(a.lidmaatschappen[1].Einddatum, b.lidmaatschappen[1].Einddatum);
    EXPECT_EQ(a.lidmaatschappen[0].Einddatum, b.lidmaatschappen[0].Einddatum);
    ASSERT_EQ(a.lijsten.size(), b.lijsten.size());
    EXPECT_EQ(a.lijsten[0].Tekst, b.lijsten[0].Tekst);
    EXPECT_EQ(a.lijsten[1].Tekst.value_or(QString()), b.lijsten[1].Tekst.value_or(QString()));
}

TEST(Ledendocument, BeideVormenLezenTerugWatGeschrevenIs)
{
    const LedenDocument d = Voorbeeld();
    for (const bool tag : {true, false}) {
        SCOPED_TRACE(tag ? "tag" : "vast");
        const QByteArray bestand = NaarBestand(tag ? TagRegels(d) : VasteRegels(d));
        if (tag) // the file's bytes written straight are those of the lines
            EXPECT_EQ(TagBestand(d), bestand);
        const LedenDocument terug = Lees(bestand);
        EXPECT_EQ(terug.Jaar, 2009);
        EXPECT_EQ(terug.Vergelijking, VersieVergelijking::Gelijk);
        EXPECT_TRUE(terug.metLijsten);
        VerwachtGelijk(ZonderRegels(d), ZonderRegels(terug));
        // Written again, the same bytes.
        EXPECT_EQ(NaarBestand(tag ? TagRegels(terug) : VasteRegels(terug)), bestand);
        // Another document's reader takes no list layouts.
        EXPECT_TRUE(Lees(bestand, LeesOpties{false}).lijsten.empty());
    }
}

// A document with a value in every field of every record, texts longer than the document writes them, a control
// character, a letter beyond ASCII, a kind of member the fixed-column form leaves out, and list items with a long
// heading, an empty one and none.
LedenDocument Vol()
{
    LedenDocument d = Voorbeeld();
    SpelerRecord& a = d.spelers[0];
    a.VoorNaam = QStringLiteral("Maximiliaan-Alexander");
    a.Voorvoegsel = QStringLiteral("van den Hoogenband");
    a.Voorletters = QStringLiteral("M.A.B.C.D.E.");
    a.Naam = QStringLiteral("Berg & <Zn> van Oud-\u00c9ndegeest");
    a.Postcode = QStringLiteral("1234 ABCD");
    a.Plaats = QStringLiteral("Oud-\u00c9ndegeest aan den Rijn");
    a.Faxnummer = QStringLiteral("0123-456780");
    a.Bondsnummer = QStringLiteral("8123456");
    a.Afgevoerd = true;
    a.Soort2Lid = club::Soort2Lid::Hoofdlid;
    a.Bijzonderheden = QStringLiteral("be\tstuur\x07 \u00e9");
    a.Teamnummer = 1;
    a.Titel = 3;
    SpelerRecord& c = d.spelers[2];
    c.SoortLid = club::AlsSoortLid(-1);
    c.SpeeltExtern = true;
    c.Teamnummer = 2;
    TeamLidRecord t2 = d.teamleden[0];
    t2.Lidnummer = 20002;
    t2.Teamnummer = 2;
    t2.SpeeltIntern = false;
    t2.Opgezegd = true;
    t2.SoortLid = club::SoortLid::Jeugd;
    d.teamleden.push_back(t2);
    d.teams.push_back(TeamRecord{2, QStringLiteral("Het Tweede Team van de Schaakvereniging De Torens!"), 8, 2011, 0}); // 50: the longest stored
    LijstItemRecord lang = d.lijsten[0];
    lang.Volgnummer = 5;
    lang.Verplicht = true;
    lang.Uitlijnen = 1;
    lang.VolgNrInLijst = 2;
    lang.AantalCijfersAchterKomma = 1;
    lang.Programma = 4;
    lang.Tekst = QStringLiteral("Een kop die langer is dan vijftig tekens, met \u00e9\u00e9n blank   op de plaats van de snede");
    LijstItemRecord zonder = d.lijsten[0];
    zonder.Volgnummer = 6;
    zonder.Tekst.reset();
    d.lijsten.push_back(lang);
    d.lijsten.push_back(zonder);
    return d;
}

// The bytes of tests/data/<pad>, compared byte for byte with `gemaakt` (TM_WRITE_GOLDEN writes them anew).
void ZelfdeBytes(const QByteArray& gemaakt, const QString& pad)
{
    club::test::VergelijkGolden(gemaakt, pad);
    if (qEnvironmentVariableIsSet("TM_WRITE_GOLDEN"))
        return;
    QFile f(club::test::testData(pad));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll() == gemaakt) << pad.toStdString();
}

// The bytes both forms are written in are those stored files and other installations hold: compared byte for byte
// with tests/data/exchange/ledendocument_{tag,vast}.exp. And what the reader makes of those files, every field, is
// what it made of them when they were written: the records read, written in the tag form (which carries every field),
// are compared with ledendocument_{tag,vast}_gelezen.exp.
TEST(Ledendocument, GeschrevenBytesBlijvenGelijk)
{
    const LedenDocument d = Vol();
    for (const bool tag : {true, false}) {
        SCOPED_TRACE(tag ? "tag" : "vast");
        const QString pad = tag ? QStringLiteral("exchange/ledendocument_tag") : QStringLiteral("exchange/ledendocument_vast");
        const QByteArray bestand = NaarBestand(tag ? TagRegels(d) : VasteRegels(d));
        if (tag)
            EXPECT_EQ(TagBestand(d), bestand);
        ZelfdeBytes(bestand, pad + QStringLiteral(".exp"));
        const LedenDocument terug = Lees(bestand);
        ZelfdeBytes(TagBestand(terug), pad + QStringLiteral("_gelezen.exp"));
        EXPECT_FALSE(terug.spelers[0].Soort2Lid.has_value()); // read only where a file gives it
    }
}

// What an import compares before it writes over a stored member, person or team is what the writers and the
// reader make of the stored record, in both forms: blanks around a text, a control character, a character the
// code page lacks, a name longer than the document writes it, what the fixed-column form does not carry (a
// tournament player playing externally, a negative kind of member) and neither does (a competition team's
// member playing externally).
TEST(Ledendocument, GedragenIsWatDeLezerTerugleest)
{
    LedenDocument d = Voorbeeld();
    d.metLijsten = false;
    d.lijsten.clear();
    SpelerRecord& a = d.spelers[0];
    a.Naam = QStringLiteral("Berg ");
    a.VoorNaam = QStringLiteral("Jan-Willem Johannes"); // 19 letters, written as 16
    a.Adres = QStringLiteral(" Laan 1");
    a.Bijzonderheden = QStringLiteral("be\x07stuur \u0141");
    a.SoortLid = club::AlsSoortLid(-1);
    d.spelers[2].SpeeltExtern = true;
    d.teamleden[0].SpeeltExtern = true;
    d.teams[0].Teamnaam = QStringLiteral("De Torens ");
    for (const bool tag : {true, false}) {
        SCOPED_TRACE(tag ? "tag" : "vast");
        const Vorm vorm = tag ? Vorm::Tag : Vorm::VasteKolommen;
        const LedenDocument terug = Lees(NaarBestand(tag ? TagRegels(d) : VasteRegels(d)));
        EXPECT_EQ(terug.vorm, vorm);
        LedenDocument gedragen = terug;
        for (size_t i = 0; i < d.spelers.size(); ++i)
            gedragen.spelers[i] = Gedragen(d.spelers[i], vorm);
        gedragen.teamleden[0] = Gedragen(d.teamleden[0], vorm);
        gedragen.teams[0] = Gedragen(d.teams[0], vorm);
        // The tag form writes every field as it stands: the two documents written alike hold the same records.
        EXPECT_EQ(TagRegels(ZonderRegels(gedragen)), TagRegels(ZonderRegels(terug)));
        EXPECT_EQ(gedragen.spelers[0].Naam, tag ? QStringLiteral("Berg ") : QStringLiteral("Berg"));
        EXPECT_EQ(gedragen.spelers[0].VoorNaam, QStringLiteral("Jan-Willem Johan"));
        EXPECT_EQ(gedragen.spelers[2].SpeeltExtern, tag);
        // Neither form carries a team's playing externally: the tag form leaves it out, the fixed-column form
        // reads it for a club member's number alone.
        EXPECT_FALSE(gedragen.teamleden[0].SpeeltExtern);
        EXPECT_EQ(gedragen.teamleden[0].SpeeltExtern, terug.teamleden[0].SpeeltExtern);
    }
}

// Names whose bytes in the code page happen to be UTF-8 (the fuzzer's "0\u00ef\u00bb\u00bf", read from a
// fixed-column file in the code page): with no other letter beyond ASCII in the file, the tag form reads
// them back as written, not as the UTF-8 characters their bytes would spell.
TEST(Ledendocument, NamenMetDeBytesVanUtf8LezenTerugZoalsGeschreven)
{
    for (const QString& naam : {QStringLiteral("0\u00ef\u00bb\u00bf"), QStringLiteral("\u00c3\u00a9ric"), QStringLiteral("Bos \u00e2\u20ac\u2122")}) {
        SCOPED_TRACE(naam.toStdString());
        LedenDocument d = Voorbeeld();
        d.spelers[0].Naam = naam;
        d.spelers[0].Plaats = QStringLiteral("Oegstgeest");
        const QByteArray bestand = NaarBestand(TagRegels(d));
        EXPECT_EQ(TagBestand(d), bestand);
        const LedenDocument terug = Lees(bestand);
        VerwachtGelijk(ZonderRegels(d), ZonderRegels(terug));
        EXPECT_EQ(NaarBestand(TagRegels(terug)), bestand);
    }
}

TEST(Ledendocument, VasteKolommen)
{
    LedenDocument d = Voorbeeld();
    d.spelers[0].VoorNaam = QStringLiteral("Maximiliaan-Alexander"); // 21: cut to 16
    d.spelers[1].Geboortedatum.reset();
    d.metLijsten = false;
    const QStringList r = VasteRegels(d);
    EXPECT_EQ(r[0], QStringLiteral("2009 led  556  1"));
    const QString a = r[1];
    EXPECT_EQ(a.size(), 301);
    EXPECT_EQ(a.mid(0, 5), QStringLiteral("12   "));
    EXPECT_EQ(a.mid(10, 16), QStringLiteral("Maximiliaan-Alex"));
    EXPECT_EQ(a.mid(76, 30), d.spelers[0].Adres);
    EXPECT_EQ(a.mid(106, 7), QStringLiteral("1234 AB"));
    EXPECT_EQ(a.mid(205, 10), QStringLiteral("03-02-1970"));
    EXPECT_EQ(a.mid(222, 1), QStringLiteral("J"));
    EXPECT_EQ(a.mid(276, 5), QStringLiteral("0    "));
    EXPECT_EQ(a.mid(296, 5), QStringLiteral("0    "));
    EXPECT_EQ(r[2].mid(205, 10), QString(10, QLatin1Char(' ')));
    // The team member: its person's columns blank.
    const QString t = r[4];
    EXPECT_EQ(t.mid(0, 5), QStringLiteral("20001"));
    EXPECT_EQ(t.mid(5, 212).trimmed(), QString());
    EXPECT_EQ(t.mid(296, 5), QStringLiteral("1    "));
    EXPECT_EQ(r[5], QStringLiteral("//  de lidmaatschapsgegevens"));
    EXPECT_EQ(r[6], QStringLiteral("40   01-09-1988          "));
    EXPECT_EQ(r[8], QStringLiteral("//  de competitieteams"));
    EXPECT_EQ(r[9].size(), 65);
    EXPECT_EQ(r.last(), QStringLiteral("//"));
    // A language beyond the stored numbers reads as 1, which the tag form writes and reads again.
    QStringList taal = r;
    taal[0] = QStringLiteral("2009 led  556  200005");
    const LedenDocument gelezen = Lees(NaarBestand(taal));
    EXPECT_EQ(gelezen.Taal, 1);
    EXPECT_EQ(Lees(NaarBestand(TagRegels(gelezen))).Taal, 1);

    d.metLijsten = true;
    const QStringList m = VasteRegels(d);
    EXPECT_EQ(m[10], QStringLiteral("//  de ItemsInLijstgegevens"));
    EXPECT_EQ(m[11].size(), 59);
    EXPECT_EQ(m[11].mid(55), QStringLiteral("Naam"));
    EXPECT_EQ(m[12].size(), 55); // without a heading the line ends at position 55
}

TEST(Ledendocument, TagVormZonderGeboortedatumEnIngekort)
{
    LedenDocument d = Voorbeeld();
    d.spelers[1].Geboortedatum.reset();
    d.spelers[0].Naam = QString(30, QLatin1Char('x'));
    const QStringList r = TagRegels(d);
    EXPECT_TRUE(r.contains(QStringLiteral("      <Geboortedatum></Geboortedatum>")));
    EXPECT_TRUE(r.contains(QStringLiteral("      <Naam>") + QString(25, QLatin1Char('x')) + QStringLiteral("</Naam>")));
    EXPECT_TRUE(r.contains(QStringLiteral("  <CompetitieTeams>")));
    // An embedded document has no list layouts.
    d.metLijsten = false;
    EXPECT_FALSE(TagRegels(d).contains(QStringLiteral("  <ItemsInLijst>")));
    // A season without members: every section present.
    LedenDocument leeg;
    leeg.Jaar = 2010;
    const QStringList l = TagRegels(leeg);
    for (const char* s : {"  <Spelers>", "  </Spelers>", "  <CompetitieTeams>", "  <Lidmaatschap>", "  </Lidmaatschap>"})
        EXPECT_TRUE(l.contains(QString::fromLatin1(s))) << s;
}

TEST(Ledendocument, VroegereIndeling)
{
    // Header of 10 characters: names at 11-20, 21-30, 31-40, 41-56; the rest 15 positions to the left.
    QString regel(286, QLatin1Char(' '));
    auto zet = [&](int pos, const QString& w) { regel.replace(pos - 1, w.size(), w); };
    zet(1, QStringLiteral("7"));
    zet(6, QStringLiteral("9"));
    zet(11, QStringLiteral("Piet"));
    zet(41, QStringLiteral("Jansen"));
    zet(191, QStringLiteral("01-01-1960"));
    zet(208, QStringLiteral("J"));
    zet(282, QStringLiteral("3"));
    const QByteArray bestand =
        NaarBestand({QStringLiteral("2009 led"), regel, QStringLiteral("//"), QStringLiteral("//"), QStringLiteral("3    Het Derde").leftJustified(65)});
    const LedenDocument d = Lees(bestand);
    EXPECT_EQ(d.Versie, VroegeVasteVersie);
    EXPECT_EQ(d.Vergelijking, VersieVergelijking::Ouder);
    ASSERT_EQ(d.spelers.size(), 1u);
    EXPECT_EQ(d.spelers[0].VoorNaam, QStringLiteral("Piet"));
    EXPECT_EQ(d.spelers[0].Naam, QStringLiteral("Jansen"));
    EXPECT_EQ(d.spelers[0].Geboortedatum, QDate(1960, 1, 1));
    EXPECT_TRUE(d.spelers[0].SpeeltIntern);
    EXPECT_EQ(d.spelers[0].Teamnummer, 3);
    EXPECT_FALSE(d.metLijsten);
}

// A damaged file: the error names the line and the field.
TEST(Ledendocument, BeschadigdeBestandenGevenRegelEnVeld)
{
    const QByteArray goed = NaarBestand(TagRegels(Voorbeeld()));
    auto fout = [](const QByteArray& b, LeesOpties o = {}) -> std::optional<LeesFout> {
        try {
            Lees(b, o);
        } catch (const LeesFout& f) {
            return f;
        }
        return std::nullopt;
    };
    struct Geval {
        const char* naam;
        QByteArray bestand;
        LeesReden reden;
        int regel;
        const char* veld;
    };
    QByteArray slechtNummer = goed;
    slechtNummer.replace("<Lidnummer>12</Lidnummer>", "<Lidnummer>1x2</Lidnummer>");
    QByteArray slechteDatum = goed;
    slechteDatum.replace("<Geboortedatum>03-02-1970<", "<Geboortedatum>31-02-1970<");
    QByteArray groot = goed;
    groot.replace("<Spelernummer>40</Spelernummer>", "<Spelernummer>99999</Spelernummer>");
    QByteArray vreemd = goed;
    vreemd.replace("  <Lidmaatschap>", "  <Iets>\r\n  </Iets>\r\n  <Lidmaatschap>");
    QByteArray jaar = goed;
    jaar.replace("<Jaar>2009</Jaar>", "<Jaar>twee</Jaar>");
    const QByteArray afgebroken = goed.left(goed.indexOf("<CompetitieTeams>"));
    const QByteArray naamRegel = "<Naam>Berg &#38; &#60;Zn&#62;</Naam>";
    const auto metNaam = [&](const QByteArray& regel) { return QByteArray(goed).replace(naamRegel, regel); };
    QByteArray kortDatum = goed;
    kortDatum.replace("<Geboortedatum>03-02-1970<", "<Geboortedatum>3-2-70<");
    QByteArray vreemdRecord = goed;
    vreemdRecord.replace("<Team>", "<Ploeg>").replace("</Team>", "</Ploeg>");
    QByteArray zonderTeam = goed;
    zonderTeam.remove(zonderTeam.indexOf("    <Team>"), zonderTeam.indexOf("  </CompetitieTeams>") - zonderTeam.indexOf("    <Team>"));
    const int regels = int(goed.count('\n'));
    // Two member files put together: the second says something else.
    const QByteArray tweeAnders = goed + metNaam("<Naam>Vries</Naam>");
    // A fixed-column file cut right after its teams' heading: its team member names team 1.
    const QByteArray vast = NaarBestand(VasteRegels(Voorbeeld()));
    const QByteArray vastZonderTeams = vast.left(vast.indexOf("//  de competitieteams\r\n") + 24);
    QByteArray vastAnders = NaarBestand(VasteRegels(Voorbeeld()));
    vastAnders.replace("Berg & <Zn>", "Berg & Zn  ");
    const int vasteRegels = int(vast.count('\n'));
    const Geval gevallen[] = {
        {"nummer", slechtNummer, LeesReden::OngeldigGetal, 13, "Lidnummer"},
        {"datum", slechteDatum, LeesReden::OngeldigeDatum, 28, "Geboortedatum"},
        {"groot", groot, LeesReden::OngeldigGetal, 14, "Spelernummer"},
        {"sectie", vreemd, LeesReden::OnbekendeRegel, 0, "Iets"},
        {"jaar", jaar, LeesReden::OnleesbaarJaar, 8, "Jaar"},
        {"afgebroken", afgebroken, LeesReden::AfgebrokenDocument, 0, ""},
        {"geen markering", QByteArray("<Tesmar Intern>\r\n</Tesmar Intern>\r\n"), LeesReden::GeenMarkering, 0, "Tesmar Leden"},
        {"andere code", QByteArray("2009 int  556\r\n"), LeesReden::GeenMarkering, 1, "led"},
        {"vast jaar", QByteArray("20x9 led  556  1\r\n"), LeesReden::OnleesbaarJaar, 1, "Jaar"},
        {"vaste regel", QByteArray("2009 led  556  1\r\nabc\r\n"), LeesReden::OngeldigGetal, 2, "Lidnummer"},
        {"waarde over twee regels", metNaam("<Naam>Vr\r\nies</Naam>"), LeesReden::OpenVeld, 18, "Naam"},
        {"sluittag op de volgende regel", metNaam("<Naam>Vries\r\n      </Naam>"), LeesReden::OpenVeld, 18, "Naam"},
        {"veld in kleine letters", metNaam("<naam>Vries</naam>"), LeesReden::OnbekendeRegel, 18, "naam"},
        {"veld met attribuut", metNaam("<Naam lang=\"nl\">Vries</Naam>"), LeesReden::OpenVeld, 18, "Naam lang=\"nl\""},
        {"onbekend veld", metNaam("<Naam>Vries</Naam><Bijnaam>Piet</Bijnaam>"), LeesReden::OnbekendeRegel, 18, "Bijnaam"},
        {"onbekend record", vreemdRecord, LeesReden::OnbekendeRegel, 0, "Ploeg"},
        {"tekst na een veld", metNaam("<Naam>Vries</Naam>sen"), LeesReden::OnbekendeRegel, 18, "Naam"},
        {"veld twee keer", metNaam("<Naam>Vries</Naam>\r\n      <Naam>Berg</Naam>"), LeesReden::DubbelVeld, 19, "Naam"},
        // Two names alike in length and in their first and last characters are two fields; one of them twice is refused.
        {"veld twee keer naast een gelijkend", metNaam("<Naam>Vries</Naam>\r\n      <SpeeltExtern>Nee</SpeeltExtern>"),
         LeesReden::DubbelVeld, 0, "SpeeltExtern"},
        {"regel zonder tags", metNaam("<Naam>Vries</Naam>\r\n      Jansen"), LeesReden::OnbekendeRegel, 19, "Naam"},
        {"datum die geen datum is", kortDatum, LeesReden::OngeldigeDatum, 28, "Geboortedatum"},
        {"leeg", QByteArray(), LeesReden::LeegBestand, 0, ""},
        // A line before the marker that opens a tag it never closes is the fault, not the document's end.
        {"xml-declaratie", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n" + goed, LeesReden::OnbekendeRegel, 1, ""},
        {"alleen witruimte", QByteArray("\xEF\xBB\xBF \r\n\r\n"), LeesReden::LeegBestand, 0, ""},
        {"team ontbreekt", zonderTeam, LeesReden::OntbrekendTeam, 102, "Teamnummer"},
        {"vast afgebroken na de kop van de teams", vastZonderTeams, LeesReden::OntbrekendTeam, 5, "Teamnummer"},
        {"twee verschillende ledendelen", tweeAnders, LeesReden::AnderLedendeel, regels + 1, "Tesmar Leden"},
        {"vast twee verschillende ledendelen", vast + vastAnders, LeesReden::AnderLedendeel, vasteRegels + 1, "Tesmar Leden"},
        {"vast tweede ledendeel beschadigd", vast + vastAnders.left(vastAnders.indexOf("//")) + "x\r\n", LeesReden::OngeldigGetal,
         vasteRegels + 6, "Lidnummer"},
    };
    for (const Geval& g : gevallen) {
        const std::optional<LeesFout> f = fout(g.bestand);
        ASSERT_TRUE(f.has_value()) << g.naam;
        EXPECT_EQ(f->reden, g.reden) << g.naam;
        if (g.regel)
            EXPECT_EQ(f->regel, g.regel) << g.naam;
        EXPECT_EQ(f->veld, QString::fromLatin1(g.veld)) << g.naam;
    }
    // Another document's reader refuses a section it does not know just as well.
    ASSERT_TRUE(fout(vreemd, LeesOpties{false}).has_value());
    EXPECT_EQ(fout(vreemd, LeesOpties{false})->veld, QStringLiteral("Iets"));
    // The same member document twice (two files put together) is one document.
    for (const QByteArray& tweemaal : {goed + goed, vast + vast}) {
        EXPECT_FALSE(fout(tweemaal).has_value());
        EXPECT_EQ(Lees(tweemaal).spelers.size(), 3u);
    }
}

// A document that contradicts itself is refused whole, in both forms, at the later record and the first
// field that differs: one member number twice with other values (the last would win, and the first person
// be left without his membership), one person under two member numbers with other names or data, one
// competition team twice with other values. Said twice alike, a record reads; so does one person under
// two member numbers (a club member who plays a tournament too).
TEST(Ledendocument, EenDocumentDatZichzelfTegensprektWordtGeweigerd)
{
    const LedenDocument basis = Voorbeeld();
    const SpelerRecord& jan = basis.spelers[0];
    // The line of the n-th record line `regel` of `regels`, counted from 1.
    const auto lijn = [](const QStringList& regels, const QString& regel, int n) {
        for (qsizetype i = 0; i < regels.size(); ++i)
            if (regels[i] == regel && --n == 0)
                return int(i + 1);
        return 0;
    };
    struct Geval {
        const char* naam;
        LedenDocument d;
        LeesReden reden;
        int record;     // the record at fault, counted among the records of its kind (players and team
                        // members together; teams)
        const char* veld;
        const char* waarde;
        bool alleenTag = false;
    };
    const auto met = [&basis](auto wijzig) {
        LedenDocument d = basis;
        wijzig(d);
        return d;
    };
    std::vector<Geval> gevallen = {
        {"lidnummer twee keer", met([&](LedenDocument& d) {
             SpelerRecord ander = jan;
             ander.Spelernummer = 41;
             ander.Naam = QStringLiteral("Vries");
             d.spelers.push_back(ander);
         }),
         LeesReden::TweeKeerAnders, 4, "Spelernummer", "41"},
        {"lidnummer twee keer, de tweede opgezegd", met([&](LedenDocument& d) {
             SpelerRecord weg = jan;
             weg.Opgezegd = true;
             d.spelers.insert(d.spelers.begin() + 1, weg);
         }),
         LeesReden::TweeKeerAnders, 2, "Opgezegd", "J"},
        // (Only the tag form can say it: a fixed-column line of a team's number is a team member's.)
        {"lidnummer van een speler en een teamlid", met([&](LedenDocument& d) {
             SpelerRecord speler = jan;
             speler.Lidnummer = d.teamleden[0].Lidnummer;
             d.spelers.push_back(speler);
         }),
         LeesReden::TweeKeerAnders, 5, "Lidnummer", "20001", true},
        {"persoon onder twee lidnummers met een andere naam", met([&](LedenDocument& d) {
             SpelerRecord toernooi = jan;
             toernooi.Lidnummer = 10002;
             toernooi.TypeLid = club::TypeLid::Toernooispeler;
             toernooi.VoorNaam = QStringLiteral("Jan");
             d.spelers.push_back(toernooi);
         }),
         LeesReden::AnderePersoonsgegevens, 4, "VoorNaam", "Jan"},
        {"persoon onder twee lidnummers met een ander adres", met([&](LedenDocument& d) {
             SpelerRecord toernooi = jan;
             toernooi.Lidnummer = 10002;
             toernooi.Adres = QStringLiteral("Korte Laan 1");
             d.spelers.push_back(toernooi);
         }),
         LeesReden::AnderePersoonsgegevens, 4, "Adres", "Korte Laan 1"},
        {"team twee keer met een andere naam", met([](LedenDocument& d) {
             d.teams.push_back(TeamRecord{1, QStringLiteral("De Pionnen"), 4, 2005, 0});
         }),
         LeesReden::TeamTweeKeerAnders, 2, "Teamnaam", "De Pionnen"},
    };
    for (const Geval& g : gevallen) {
        for (const bool tag : {true, false}) {
            if (!tag && g.alleenTag)
                continue;
            const QStringList regels = tag ? TagRegels(g.d) : VasteRegels(g.d);
            const bool team = g.reden == LeesReden::TeamTweeKeerAnders;
            // Tag form: the record's opening line; fixed-column form: its line among the player lines, or
            // the team lines after the teams' heading.
            const int regel = tag ? lijn(regels, team ? QStringLiteral("    <Team>") : QStringLiteral("    <Speler>"), g.record)
                              : team ? int(regels.indexOf(QStringLiteral("//  de competitieteams"))) + 1 + g.record
                                     : 1 + g.record;
            try {
                Lees(NaarBestand(regels));
                ADD_FAILURE() << g.naam << (tag ? " (tag)" : " (vast)") << ": read";
            } catch (const LeesFout& f) {
                EXPECT_EQ(std::tuple(f.reden, f.regel, f.veld, f.waarde),
                          std::tuple(g.reden, regel, QString::fromLatin1(g.veld), QString::fromLatin1(g.waarde)))
                    << g.naam << (tag ? " (tag)" : " (vast)");
            }
        }
    }

    // Said twice alike (a date left out contradicts none), and one person as a club member and a tournament
    // player: read, in both forms.
    LedenDocument zelfde = basis;
    SpelerRecord nogEens = jan;
    nogEens.Geboortedatum.reset();
    zelfde.spelers.push_back(nogEens);
    SpelerRecord toernooi = jan;
    toernooi.Lidnummer = 10002;
    toernooi.TypeLid = club::TypeLid::Toernooispeler;
    toernooi.SpeeltExtern = false;
    zelfde.spelers.push_back(toernooi);
    zelfde.teams.push_back(zelfde.teams[0]);
    for (const QByteArray& b : {NaarBestand(TagRegels(zelfde)), NaarBestand(VasteRegels(zelfde))}) {
        try {
            EXPECT_EQ(Lees(b).spelers.size(), 5u);
        } catch (const LeesFout& f) {
            ADD_FAILURE() << "refused at line " << f.regel << " " << f.veld.toStdString();
        }
    }
}

// Files that other programs wrote or that came to harm on the way, per form: what is kept (markup,
// UTF-8) and what is left out (control characters) reads whole; a text longer than its field, and a
// fixed-column file that ends early, are refused with line and field.
TEST(Ledendocument, VreemdeEnBeschadigdeBestanden)
{
    const QByteArray tag = NaarBestand(TagRegels(Voorbeeld()));
    const QByteArray vast = NaarBestand(VasteRegels(Voorbeeld()));
    const QByteArray naamRegel = "<Naam>Berg &#38; &#60;Zn&#62;</Naam>";
    ASSERT_TRUE(tag.contains(naamRegel));
    auto metNaam = [&](const QByteArray& naam) {
        QByteArray b = tag;
        b.replace(naamRegel, "<Naam>" + naam + "</Naam>");
        return b;
    };
    // A fixed-column file with player line 2 changed in the positions of a column.
    auto vastMet = [&](int positie, const QByteArray& waarde) {
        QList<QByteArray> regels = vast.split('\n');
        regels[1].replace(positie - 1, waarde.size(), waarde);
        return regels.join('\n');
    };
    const QString utf8Tekst = QString::fromLatin1(tag).replace(QStringLiteral("Berg &#38; &#60;Zn&#62;"),
                                                               QStringLiteral("\u00d6l\u00e7er \u0160ari\u0107"));
    const QByteArray metCodepagina =
        "\xEF\xBB\xBF" + QByteArray(utf8Tekst.toUtf8()).replace(QStringLiteral("\u00d6l\u00e7er \u0160ari\u0107").toUtf8(), "Vri\xe9s");
    QByteArray vastMetDatum = vastMet(206, "3-2-1970  ");
    struct Gelezen {
        const char* naam;
        QByteArray bestand;
        QString verwacht; // the first player's surname
        QString adres = QStringLiteral("Lange Laan 1234567890123456789");
        std::optional<QDate> geboren = QDate(1970, 2, 3);
    };
    const Gelezen gelezen[] = {
        {"hexadecimaal", metNaam("Vri&#x65;s"), QStringLiteral("Vries")},
        {"losse CR", metNaam("Vr\ries"), QStringLiteral("Vries")},
        {"gecodeerde CR en tab", metNaam("Vr&#13;&#9;ies"), QStringLiteral("Vries")},
        {"tab", metNaam("Vr\ties"), QStringLiteral("Vries")},
        {"utf-8 met bom en een byte van de codepagina", metCodepagina, QStringLiteral("Vri\u00e9s")},
        {"vast met CR in het adres", vastMet(80, "\r"), QStringLiteral("Berg & <Zn>"), QStringLiteral("Lane Laan 1234567890123456789")},
        {"vast met tab in het adres", vastMet(80, "\t"), QStringLiteral("Berg & <Zn>"), QStringLiteral("Lan e Laan 1234567890123456789")},
        {"korte datum", QByteArray(tag).replace("03-02-1970", "3-2-1970"), QStringLiteral("Berg & <Zn>")},
        {"vast korte datum", vastMetDatum, QStringLiteral("Berg & <Zn>")},
        {"opmaak", metNaam("Bos & <b>Zonen</b>"), QStringLiteral("Bos & <b>Zonen</b>")},
        {"script", metNaam("<script>x</script>"), QStringLiteral("<script>x</script>")},
        {"stuurtekens", metNaam(QByteArray("Jan\x07sen\x1b&#0;&#27;")), QStringLiteral("Jansen")},
        {"utf-8", utf8Tekst.toUtf8(), QStringLiteral("\u00d6l\u00e7er \u0160ari\u0107")},
        {"utf-8 met bom", "\xEF\xBB\xBF" + utf8Tekst.toUtf8(), QStringLiteral("\u00d6l\u00e7er \u0160ari\u0107")},
        {"codepagina", metNaam("\xd6l\xe7" "er"), QStringLiteral("\u00d6l\u00e7er")},
        {"vast met NUL", vastMet(48, QByteArray("x\0y", 3)), QStringLiteral("Bxy & <Zn>")},
    };
    for (const Gelezen& g : gelezen) {
        try {
            const LedenDocument d = Lees(g.bestand);
            ASSERT_FALSE(d.spelers.empty()) << g.naam;
            EXPECT_EQ(d.spelers[0].Naam, g.verwacht) << g.naam;
            EXPECT_EQ(d.spelers[0].Adres, g.adres) << g.naam;
            EXPECT_EQ(d.spelers[0].Geboortedatum, g.geboren) << g.naam;
            for (const QChar c : d.spelers[0].Naam + d.spelers[0].Adres)
                EXPECT_TRUE(c.unicode() >= 0x20 && c != QChar::ReplacementCharacter) << g.naam;
            EXPECT_EQ(d.spelers[1].Naam, QStringLiteral("Voorlopig")) << g.naam;
            EXPECT_EQ(d.teams.size(), 1u) << g.naam;
        } catch (const LeesFout& f) {
            ADD_FAILURE() << g.naam << ": refused at line " << f.regel << " " << f.veld.toStdString();
        }
    }

    const qsizetype lidmaatschap = vast.indexOf("//  de lidmaatschapsgegevens");
    const qsizetype teams = vast.indexOf("//  de competitieteams");
    struct Geweigerd {
        const char* naam;
        QByteArray bestand;
        LeesReden reden;
        int regel;
        const char* veld;
    };
    const Geweigerd geweigerd[] = {
        {"naam te lang", metNaam(QByteArray(26, 'x')), LeesReden::OngeldigeWaarde, 18, "Naam"},
        {"naam van 1 MB", metNaam(QByteArray(1 << 20, 'x')), LeesReden::OngeldigeWaarde, 18, "Naam"},
        {"vast telefoon te lang", vastMet(134, "012345678901"), LeesReden::OngeldigeWaarde, 2, "Telefoon"},
        {"vast zonder lidmaatschap", vast.left(lidmaatschap), LeesReden::AfgebrokenDocument, 0, ""},
        {"vast zonder teams", vast.left(teams), LeesReden::AfgebrokenDocument, 0, ""},
        {"vast midden in een regel", vast.left(vast.size() - 5), LeesReden::AfgebrokenDocument, 0, ""},
    };
    for (const Geweigerd& g : geweigerd) {
        QElapsedTimer klok;
        klok.start();
        try {
            Lees(g.bestand);
            ADD_FAILURE() << g.naam << ": read";
        } catch (const LeesFout& f) {
            EXPECT_EQ(f.reden, g.reden) << g.naam;
            if (g.regel)
                EXPECT_EQ(f.regel, g.regel) << g.naam;
            EXPECT_EQ(f.veld, QString::fromLatin1(g.veld)) << g.naam;
            EXPECT_LE(f.waarde.size(), 60) << g.naam;
        }
        // Reading stays linear in the file's size: a megabyte is read and refused at once.
        EXPECT_LT(klok.elapsed(), 3000) << g.naam;
    }
}

} // namespace
