// The conventions of the exchange documents as values: names and kinds, the form of a file, versions,
// the value forms, the tag reader's line model and the tag writer's encoding, the fixed-column lines.
#include "exchange/engine/conventies.h"
#include "exchange/engine/leesfout.h"
#include "exchange/engine/overschrijven.h"
#include "exchange/engine/tagdocument.h"
#include "exchange/engine/vastekolommen.h"
#include "exchange/engine/waarden.h"
#include "platform/codec.h"

#include "platform/format.h"

#include <gtest/gtest.h>

using namespace club::uitwisseling;
using club::encodeCp1252;

namespace {

TEST(Conventies, BestandsnamenEnHunSoort)
{
    EXPECT_EQ(BestandsNaam(Soort::Leden, 2009), QStringLiteral("Leden09.exp"));
    EXPECT_EQ(BestandsNaam(Soort::Intern, 2010), QStringLiteral("Intern10.exp"));
    EXPECT_EQ(BestandsNaam(Soort::Financieel, 2000), QStringLiteral("Financ00.exp"));
    struct Geval {
        const char* naam;
        std::optional<Soort> soort;
        int jaar;
    };
    const Geval gevallen[] = {
        {"/home/club/LEDEN09.EXP", Soort::Leden, 2009},
        {"leden80.exp", Soort::Leden, 1980},
        {"Intern79.exp", Soort::Intern, 2079},
        {"externXY99.exp", Soort::Extern, 1999},
        {"Financ20.exp", Soort::Financieel, 2020},
        {"Spelers20.exp", std::nullopt, 0},
        {"Leden.exp", std::nullopt, 0},
        {"Ledenab.exp", std::nullopt, 0},
        {"x.exp", std::nullopt, 0},
    };
    for (const Geval& g : gevallen) {
        const auto a = HerkenBestandsNaam(QString::fromLatin1(g.naam));
        ASSERT_EQ(a.has_value(), g.soort.has_value()) << g.naam;
        if (a) {
            EXPECT_EQ(a->soort, *g.soort) << g.naam;
            EXPECT_EQ(a->jaar, g.jaar) << g.naam;
        }
    }
}

TEST(Conventies, VormVanDeEersteRegel)
{
    EXPECT_EQ(VormVan("<Tesmar Leden>\r\n"), Vorm::Tag);
    EXPECT_EQ(VormVan(" <Tesmar Leden>\r\n"), Vorm::VasteKolommen);
    EXPECT_EQ(VormVan("\r\n<Tesmar Leden>\r\n"), Vorm::VasteKolommen);
    EXPECT_EQ(VormVan(""), Vorm::VasteKolommen);
    EXPECT_EQ(VormVan("2020 led  556  1"), Vorm::VasteKolommen);
}

TEST(Conventies, Versies)
{
    EXPECT_EQ(LeesTagVersie(u"55", u"6", u"0").versie, 5560);
    EXPECT_EQ(LeesTagVersie(u"55", u"6", u"0").vergelijking, VersieVergelijking::Gelijk);
    // Fix takes no part in the comparison.
    EXPECT_EQ(LeesTagVersie(u"55", u"6", u"3").vergelijking, VersieVergelijking::Gelijk);
    EXPECT_EQ(LeesTagVersie(u"", u"", u"").versie, 5300);
    EXPECT_EQ(LeesTagVersie(u"abc", u"1", u"").versie, 5310);
    EXPECT_EQ(LeesTagVersie(u"", u"", u"").vergelijking, VersieVergelijking::Ouder);
    EXPECT_EQ(LeesTagVersie(u"56", u"0", u"0").vergelijking, VersieVergelijking::Nieuwer);
    EXPECT_EQ(LeesTagVersie(u"99999999999", u"0", u"").versie, 5300);
    EXPECT_EQ(VergelijkVasteVersie(556), VersieVergelijking::Gelijk);
    EXPECT_EQ(VergelijkVasteVersie(400), VersieVergelijking::Ouder);
    EXPECT_EQ(VergelijkVasteVersie(561), VersieVergelijking::Nieuwer);
}

TEST(Waarden, GetallenJaNeeDatums)
{
    EXPECT_EQ(LeesGetal(u"  -12 "), -12);
    EXPECT_EQ(LeesGetal(u"+7"), 7);
    EXPECT_EQ(LeesGetal(u"2147483647"), 2147483647);
    EXPECT_EQ(LeesGetal(u"-2147483648"), -2147483647 - 1);
    for (const char16_t* fout : {u"", u"-", u"12a", u"0x10", u"1 2", u"2147483648", u"99999999999999999999"})
        EXPECT_FALSE(LeesGetal(fout).has_value()) << QString::fromUtf16(fout).toStdString();
    EXPECT_TRUE(LeesJaNee(u"J"));
    EXPECT_FALSE(LeesJaNee(u"j"));
    EXPECT_FALSE(LeesJaNee(u""));
    EXPECT_FALSE(LeesJaNee(u"Ja"));

    EXPECT_EQ(DatumTekst(QDate(2009, 3, 7)), QStringLiteral("07-03-2009"));
    EXPECT_EQ(DatumTekst(QDate()), QString());
    // Empty: no date, the stored one stays. A day or month of one digit reads as a date field reads it;
    // anything else that is no date is an error of the file, never a date left empty.
    struct Datum {
        const char16_t* tekst;
        GelezenDatum::Staat staat;
        QDate datum;
    };
    const Datum datums[] = {
        {u"07-03-2009", GelezenDatum::Genomen, QDate(2009, 3, 7)},
        {u" 5-3-1970 ", GelezenDatum::Genomen, QDate(1970, 3, 5)},
        {u"7-03-2009", GelezenDatum::Genomen, QDate(2009, 3, 7)},
        {u"", GelezenDatum::Ongewijzigd, QDate()},
        {u"   ", GelezenDatum::Ongewijzigd, QDate()},
        {u"31-02-2009", GelezenDatum::Ongeldig, QDate()},
        {u"2009-03-07", GelezenDatum::Ongeldig, QDate()},
        {u"ab-cd-efgh", GelezenDatum::Ongeldig, QDate()},
        {u"5-3-70", GelezenDatum::Ongeldig, QDate()},
        {u"5-3", GelezenDatum::Ongeldig, QDate()},
        {u"5-3-1970-1", GelezenDatum::Ongeldig, QDate()},
        {u"005-3-1970", GelezenDatum::Ongeldig, QDate()},
        {u"5/3/1970", GelezenDatum::Ongeldig, QDate()},
    };
    for (const Datum& d : datums) {
        const GelezenDatum g = LeesDatum(d.tekst);
        EXPECT_EQ(g.staat, d.staat) << QString::fromUtf16(d.tekst).toStdString();
        EXPECT_EQ(g.datum, d.datum) << QString::fromUtf16(d.tekst).toStdString();
    }
}

TEST(Waarden, PuntenEnBedragenMetPunt)
{
    EXPECT_EQ(PuntenTekst(2), QStringLiteral("2.0"));
    EXPECT_EQ(PuntenTekst(0.5), QStringLiteral("0.5"));
    EXPECT_EQ(PuntenTekst(-1.5), QStringLiteral("-1.5"));
    EXPECT_EQ(LeesPunten(u"2.5"), 2.5);
    EXPECT_FALSE(LeesPunten(u"2,5").has_value());
    EXPECT_FALSE(LeesPunten(u"").has_value());
    EXPECT_FALSE(LeesPunten(u"1e3").has_value());
    EXPECT_FALSE(LeesPunten(u"-").has_value());

    // Points carry the decimals they have, in the fixed-column form those its column takes, rounded a half away
    // from zero; each text reads back as the value it stands for, and one decimal as older versions wrote it.
    struct Geval {
        double punten;
        const char* heel;
        const char* vijf; // in five positions
    };
    for (const Geval& g : {Geval{0.25, "0.25", "0.25"}, Geval{-0.25, "-0.25", "-0.25"}, Geval{0.05, "0.05", "0.05"},
                           Geval{12.75, "12.75", "12.75"}, Geval{0.125, "0.125", "0.125"}, Geval{-12.75, "-12.75", "-12.8"},
                           Geval{100.25, "100.25", "100.3"}, Geval{1.0 / 3.0, "0.333333333333333", "0.333"},
                           Geval{2.0 / 3.0, "0.666666666666667", "0.667"}, Geval{99.995, "99.995", "100.0"},
                           Geval{1000.25, "1000.25", "1000"}, Geval{-999.5, "-999.5", "-1000"}, Geval{-0.0, "0.0", "0.0"},
                           Geval{-0.04, "-0.04", "-0.04"}, Geval{123456.5, "123456.5", "123456.5"}}) {
        SCOPED_TRACE(g.heel);
        EXPECT_EQ(PuntenTekst(g.punten), QLatin1String(g.heel));
        EXPECT_EQ(PuntenTekst(g.punten, 5), QLatin1String(g.vijf));
        EXPECT_EQ(LeesPunten(QString::fromLatin1(g.heel)), club::RoundTo15Significant(g.punten));
    }
    EXPECT_EQ(PuntenTekst(-0.0004, 5), QStringLiteral("0.000")) << "no sign on a value that rounds to nothing";
    EXPECT_EQ(LeesPunten(u"0.3"), 0.3);
    EXPECT_EQ(LeesPunten(u"+0.25"), 0.25);

    using club::db::Currency;
    EXPECT_EQ(BedragTekst(Currency::fromUnits(123450)), QStringLiteral("12.35"));
    EXPECT_EQ(BedragTekst(Currency::fromUnits(-2500)), QStringLiteral("-0.25"));
    EXPECT_EQ(BedragTekst(Currency::fromWhole(1234567)), QStringLiteral("1234567.00"));
    // Exact: 0.1 + 0.2 is 0.3 to the ten-thousandth, no binary fraction in between.
    EXPECT_EQ(LeesBedrag(u"0.30"), Currency::fromUnits(3000));
    EXPECT_EQ(LeesBedrag(u"-12.5"), Currency::fromUnits(-125000));
    EXPECT_FALSE(LeesBedrag(u"12,50").has_value());
    EXPECT_FALSE(LeesBedrag(u"1,234.50").has_value());
    EXPECT_FALSE(LeesBedrag(u"").has_value());
}

// LeesTag and LeesItem over one line, positions from 1.
TEST(Regelmodel, LeesTagEnLeesItem)
{
    const QString regel = QStringLiteral("<Naam>Jan</Naam>");
    int index = 1, diep = 0;
    EXPECT_EQ(LeesTag(regel, index, diep), QStringLiteral("Naam"));
    EXPECT_EQ(diep, 1);
    EXPECT_EQ(index, 6);
    EXPECT_EQ(LeesItem(regel, index), QStringLiteral("Jan"));
    EXPECT_EQ(index, 10);
    EXPECT_EQ(LeesTag(regel, index, diep), QStringLiteral("Naam"));
    EXPECT_EQ(diep, 0);
    EXPECT_EQ(index, 16);

    // The marker's name holds a blank; names keep their letter case.
    index = 1, diep = 0;
    EXPECT_EQ(LeesTag(QStringLiteral("  <Tesmar Leden>"), index, diep), QStringLiteral("Tesmar Leden"));
    // A "<" as the line's last character starts no tag.
    index = 1, diep = 3;
    EXPECT_EQ(LeesTag(QStringLiteral("abc<"), index, diep), QString());
    EXPECT_EQ(diep, 3);
    EXPECT_GE(index, 4);

    struct Geval {
        const char* regel;
        const char16_t* waarde;
    };
    const Geval gevallen[] = {
        {"<N>Jan &#38; Piet</N>", u"Jan & Piet"},
        {"<N>a&b</N>", u"a&b"},
        {"<N>a&#abc;b</N>", u"ab"},
        {"<N>&#60;x&#62;</N>", u"<x>"},
        {"<N>&#8364;</N>", u"\u20ac"},
        {"<N>&#0;x</N>", u"x"},
        {"<N>&#99999999999;x</N>", u"x"},
        {"<N>&#-5;x</N>", u"x"},
        {"<N>&#55296;x</N>", u"x"},
        {"<N>Vri&#x65;s &#X20AC;&#x1F600;</N>", u"Vries \u20ac\U0001F600"}, // hexadecimal as the decimal ones
        {"<N>a&#x;b&#xg1;c&#x110000;d</N>", u"abcd"},
        {"<N>Ja&#13;&#10;&#9;n\r\tsen</N>", u"Jansen"}, // tab and line breaks are control characters too
        {"<N>&#65", u"A"}, // the number runs to the line's end
        {"<N>Jan", u"Ja"}, // without its closing tag the line's last character is lost
        {"<N></N>", u""},
        {"<N>a>b</N>", u"a>b"},
    };
    for (const Geval& g : gevallen) {
        const QString r = QString::fromLatin1(g.regel);
        int i = 1, d = 0;
        ASSERT_EQ(LeesTag(r, i, d), QStringLiteral("N")) << g.regel;
        EXPECT_EQ(LeesItem(r, i), QString::fromUtf16(g.waarde)) << g.regel;
    }
}

TEST(Regelmodel, RegelsSlaanWitruimteOver)
{
    Regels regels(QStringLiteral("  eerste\r\n\r\n   tweede\r\n\tderde  \r\n  \r\n"));
    QString r;
    ASSERT_TRUE(regels.Volgende(r));
    EXPECT_EQ(r, QStringLiteral("  eerste"));
    EXPECT_EQ(regels.Nummer(), 1);
    ASSERT_TRUE(regels.Volgende(r));
    EXPECT_EQ(r, QStringLiteral("tweede"));
    EXPECT_EQ(regels.Nummer(), 3);
    ASSERT_TRUE(regels.Volgende(r));
    EXPECT_EQ(r, QStringLiteral("derde  "));
    EXPECT_EQ(regels.Nummer(), 4);
    EXPECT_FALSE(regels.Meer());
    EXPECT_FALSE(regels.Volgende(r));

    Regels leeg(QString{});
    EXPECT_FALSE(leeg.Volgende(r));

    // A line is read where it stands in the file's text: no line is copied.
    const QString tekst = QStringLiteral("a\r\n  b\n");
    Regels plaats(tekst);
    QStringView v;
    ASSERT_TRUE(plaats.Volgende(v));
    EXPECT_EQ(v, u"a");
    EXPECT_EQ(v.data(), tekst.constData());
    ASSERT_TRUE(plaats.Volgende(v));
    EXPECT_EQ(v, u"b");
    EXPECT_EQ(v.data(), tekst.constData() + 5);
    EXPECT_FALSE(plaats.Volgende(v));
}

// The writer's document read back with the reader: the same tags, depths and values, also for texts
// that hold what the tag form cannot hold as it stands.
TEST(Tagdocument, SchrijvenEnTerugLezen)
{
    TagSchrijver w(Soort::Leden, 2009, 1);
    w.Open(QStringLiteral("Spelers"));
    w.Open(QStringLiteral("Speler"));
    const QString lastig = QStringLiteral("A<b>&#38; c\r\nregel 2 \u20ac \u0141\U0001F600");
    w.Veld(QStringLiteral("Naam"), lastig);
    w.Veld(QStringLiteral("Geboortedatum"), QString());
    w.Sluit(QStringLiteral("Speler"));
    w.Sluit(QStringLiteral("Spelers"));
    const QStringList regels = w.Regels();
    EXPECT_EQ(regels.mid(0, 11), (QStringList{
        QStringLiteral("<Tesmar Leden>"), QStringLiteral("  <Versie>"), QStringLiteral("    <Major>55</Major>"),
        QStringLiteral("    <Minor>6</Minor>"), QStringLiteral("    <Fix>0</Fix>"), QStringLiteral("  </Versie>"),
        QStringLiteral("  <Algemeen>"), QStringLiteral("    <Jaar>2009</Jaar>"), QStringLiteral("    <Taal>1</Taal>"),
        QStringLiteral("  </Algemeen>"), QStringLiteral("  <Spelers>")}));
    EXPECT_EQ(regels.last(), QStringLiteral("</Tesmar Leden>"));
    EXPECT_TRUE(regels.contains(QStringLiteral("      <Geboortedatum></Geboortedatum>")));

    const QByteArray bestand = NaarBestand(regels);
    EXPECT_TRUE(bestand.startsWith("<Tesmar Leden>\r\n  <Versie>\r\n"));
    EXPECT_TRUE(bestand.endsWith("</Tesmar Leden>\r\n"));

    TagLezer lezer(UitBestand(bestand));
    ASSERT_TRUE(lezer.ZoekMarkering(Soort::Leden));
    Tag tag;
    QString naam;
    int aantal = 0;
    while (lezer.Volgende(tag)) {
        ++aantal;
        if (tag.naam == QLatin1String("Naam") && !tag.sluitend) {
            EXPECT_EQ(tag.diep, 4);
            naam = lezer.Item();
        }
        if (tag.naam == QLatin1String("Tesmar Leden")) {
            EXPECT_TRUE(tag.sluitend);
            EXPECT_EQ(tag.diep, 0);
            EXPECT_EQ(tag.regel, int(regels.size()));
        }
    }
    // The line break inside is left out, as every control character is.
    EXPECT_EQ(naam, QString(lastig).remove(u'\r').remove(u'\n'));
    EXPECT_GT(aantal, 20);
}

// A field stands on one line, its value ended there by its own closing tag: a value broken over two
// lines, or without its closing tag, is refused at the field's line, never cut.
TEST(Tagdocument, EenVeldDatNietOpZijnRegelEindigtWordtGeweigerd)
{
    struct Geval {
        const char* tekst;
        int regel;
        const char* veld;
    };
    const Geval gevallen[] = {
        {"<Naam>Vr\r\nies</Naam>", 2, "Naam"},
        {"<Naam>Vries\r\n</Naam>", 2, "Naam"},
        {"<Naam>Vries</Naa\r\n", 2, "Naam"},
        {"<Naam>Vries<Adres>Laan 1</Adres>\r\n", 2, "Naam"},
        {"<Naam>&#86;ries\r\n", 2, "Naam"},
        {"<Naam lang=\"nl\">Vries</Naam>\r\n", 2, "Naam lang=\"nl\""},
    };
    for (const Geval& g : gevallen) {
        TagLezer lezer(QStringLiteral("<Tesmar Leden>\r\n") + QString::fromLatin1(g.tekst) + QStringLiteral("\r\n</Tesmar Leden>\r\n"));
        ASSERT_TRUE(lezer.ZoekMarkering(Soort::Leden));
        Tag tag;
        ASSERT_TRUE(lezer.Volgende(tag)) << g.tekst;
        try {
            const QString waarde = lezer.Item();
            ADD_FAILURE() << g.tekst << ": read as " << waarde.toStdString();
        } catch (const LeesFout& f) {
            EXPECT_EQ(f.reden, LeesReden::OpenVeld) << g.tekst;
            EXPECT_EQ(f.regel, g.regel) << g.tekst;
            EXPECT_EQ(f.veld, QString::fromLatin1(g.veld)) << g.tekst;
        }
    }
    // A value on the line after its tag is text between tags there, refused at that line; a tag that
    // ends its line has no value of its own.
    TagLezer later(QStringLiteral("<Tesmar Leden>\r\n<Naam>\r\nVries</Naam>\r\n</Tesmar Leden>\r\n"));
    ASSERT_TRUE(later.ZoekMarkering(Soort::Leden));
    Tag open;
    ASSERT_TRUE(later.Volgende(open));
    EXPECT_EQ(later.Item(), QString());
    try {
        later.Volgende(open);
        ADD_FAILURE() << "read over";
    } catch (const LeesFout& f) {
        EXPECT_EQ(f.reden, LeesReden::OnbekendeRegel);
        EXPECT_EQ(f.regel, 3);
        EXPECT_EQ(f.veld, QStringLiteral("Naam"));
    }

    // On one line with its closing tag, markup and all, the value reads whole.
    TagLezer heel(QStringLiteral("<Tesmar Leden>\r\n<Naam>Vries</Naam>  \r\n<Adres>a<b</Adres>\r\n</Tesmar Leden>"));
    ASSERT_TRUE(heel.ZoekMarkering(Soort::Leden));
    Tag tag;
    ASSERT_TRUE(heel.Volgende(tag));
    EXPECT_EQ(heel.Item(), QStringLiteral("Vries"));
    ASSERT_TRUE(heel.Volgende(tag));
    ASSERT_TRUE(heel.Volgende(tag));
    EXPECT_EQ(heel.Item(), QStringLiteral("a<b"));
}

// The writer of a file's bytes gives what the lines become in a file, after the bytes put before it,
// for every kind of value: plain, coded, in the code page beyond Latin-1, and a name of tag beyond it.
TEST(Tagdocument, BytesZijnDeRegelsAlsBestand)
{
    const QByteArray kop("<Tesmar Leden>\r\n</Tesmar Leden>\r\n");
    TagSchrijver regels(Soort::Extern, 2024, 2);
    TagSchrijver bytes(kop, Soort::Extern, 2024, 2);
    for (TagSchrijver* w : {&regels, &bytes}) {
        w->Open(QStringLiteral("Teams"));
        w->Open(QStringLiteral("Team"));
        w->Veld(QStringLiteral("Naam"), QStringLiteral("De \u00c9\u00e9n"));
        w->Veld(QStringLiteral("Bijzonder"), QStringLiteral("A<b>&#38; c\r\nregel 2 \u20ac \u0141\U0001F600\u0081"));
        w->Veld(QStringLiteral("Leeg"), QString());
        w->Veld(QStringLiteral("Prijs\u20ac"), QStringLiteral("\u20ac 5"));
        w->Sluit(QStringLiteral("Team"));
        w->Sluit(QStringLiteral("Teams"));
    }
    const QStringList r = regels.Regels();
    const QByteArray b = bytes.Bestand();
    EXPECT_EQ(b, kop + NaarBestand(r));
    EXPECT_TRUE(b.contains("      <Prijs\x80>\x80 5</Prijs\x80>\r\n"));
    EXPECT_TRUE(b.contains("&#321;&#128512;&#129;</Bijzonder>"));

    // The byte writer's lines are the same lines, its head in front.
    TagSchrijver alsRegels(kop, Soort::Extern, 2024, 2);
    alsRegels.Veld(QStringLiteral("Naam"), QStringLiteral("x\u20ac"));
    TagSchrijver gewoon(Soort::Extern, 2024, 2);
    gewoon.Veld(QStringLiteral("Naam"), QStringLiteral("x\u20ac"));
    EXPECT_EQ(alsRegels.Regels(), QStringList({QStringLiteral("<Tesmar Leden>"), QStringLiteral("</Tesmar Leden>")}) + gewoon.Regels());
}

TEST(Tagdocument, EenRegelMetAllesEnEenAfgebrokenBestand)
{
    // Tags need no lines of their own; blank lines and indentation mean nothing.
    TagLezer lezer(QStringLiteral("<Tesmar Leden><A><B>x</B></A>\r\n\r\n   <C>y</C>"));
    ASSERT_TRUE(lezer.ZoekMarkering(Soort::Leden));
    QStringList gezien;
    Tag tag;
    while (lezer.Volgende(tag))
        gezien << (tag.sluitend ? QStringLiteral("/") : QString()) + tag.naam + QString::number(tag.diep) + u'@' + QString::number(tag.regel);
    EXPECT_EQ(gezien, (QStringList{QStringLiteral("A2@1"), QStringLiteral("B3@1"), QStringLiteral("/B2@1"),
                                   QStringLiteral("/A1@1"), QStringLiteral("C2@3"), QStringLiteral("/C1@3")}));
    EXPECT_EQ(lezer.Diep(), 1); // the closing marker never came

    TagLezer zonder(QStringLiteral("<Tesmar Intern>\r\n</Tesmar Intern>"));
    EXPECT_FALSE(zonder.ZoekMarkering(Soort::Leden));
}

// The reading through views gives each field's value where it stands or decoded, and the tags after it, at the
// borders of a field's line: blanks after its closing tag, a second field on the line, text after the closing
// tag, markup and references in the value, an empty value and an empty name, the file's end after the tag.
TEST(Tagdocument, DeWaardeZoalsZeInDeRegelStaat)
{
    struct Geval {
        const char* regels;
        const char* verwacht;
    };
    const Geval gevallen[] = {
        {"<A>x</A>\r\n<B>y</B>\r\n", "A2@2=x /A1@2 B2@3=y /B1@3 /Tesmar Leden0@4"},
        {"<A>x</A>  \r\n<B>y</B>\t\r\n", "A2@2=x /A1@2 B2@3=y /B1@3 /Tesmar Leden0@4"},
        {"<A>x</A><B>y</B>\r\n", "A2@2=x /A1@2 B2@2=y /B1@2 /Tesmar Leden0@3"},
        {"<A>x</A>z\r\n", "A2@2=x /A1@2 !OnbekendeRegel@2"},
        {"<A>x</A> z\r\n", "A2@2=x /A1@2 !OnbekendeRegel@2"},
        {"<A>a<b</A>\r\n", "A2@2=a<b /A1@2 /Tesmar Leden0@3"},
        {"<A>a</A>b</A>\r\n", "A2@2=a</A>b /A1@2 /Tesmar Leden0@3"},
        {"<A>&#86;x&amp;</A>\r\n", "A2@2=Vx&amp; /A1@2 /Tesmar Leden0@3"},
        {"<A>x\ty</A>\r\n", "A2@2=xy /A1@2 /Tesmar Leden0@3"},
        {"<A></A>\r\n<></>\r\n", "A2@2= /A1@2 2@3= /1@3 /Tesmar Leden0@4"},
        {"<A>x</B>\r\n", "A2@2=!OpenVeld@2"},
        {"<A>x</A", "A2@2=!OpenVeld@2"},
        {"<A>x</A>", "A2@2=x /A1@2"},
    };
    for (const Geval& g : gevallen) {
        QString tekst = QStringLiteral("<Tesmar Leden>\r\n") + QString::fromLatin1(g.regels);
        if (tekst.endsWith(u'\n'))
            tekst += QStringLiteral("</Tesmar Leden>\r\n");
        TagLezer lezer(tekst);
        ASSERT_TRUE(lezer.ZoekMarkering(Soort::Leden));
        QStringList gezien;
        try {
            TagZicht tag;
            while (lezer.Volgende(tag)) {
                QString t = (tag.sluitend ? QStringLiteral("/") : QString()) + tag.naam.toString() + QString::number(tag.diep) + u'@' +
                            QString::number(tag.regel);
                if (!tag.sluitend && tag.diep == 2) {
                    t += u'=';
                    gezien << t;
                    gezien.last() += lezer.ItemZicht();
                } else {
                    gezien << t;
                }
            }
        } catch (const LeesFout& f) {
            const QString fout = (f.reden == LeesReden::OpenVeld ? QStringLiteral("!OpenVeld@") : f.reden == LeesReden::OnbekendeRegel ? QStringLiteral("!OnbekendeRegel@") : QStringLiteral("!?@")) + QString::number(f.regel);
            if (!gezien.isEmpty() && gezien.last().endsWith(u'='))
                gezien.last() += fout;
            else
                gezien << fout;
        }
        EXPECT_EQ(gezien.join(u' '), QString::fromLatin1(g.verwacht)) << g.regels;
    }
}

// A value read whole, whatever stands where in it: each character that ends or changes a value (a tag's "<", a
// reference, the control characters, among them those beyond ASCII) and each one taken as it stands (letters beyond
// ASCII, from the top of the character range too) at every place of a long value, under names long and short.
TEST(Tagdocument, EenTekenOpElkePlaatsVanEenLangeWaarde)
{
    const QString tekens[] = {QStringLiteral("<b>"), QStringLiteral("&#86;"), QStringLiteral("\t"), QStringLiteral("\x01"),
                              QStringLiteral("\u0085"), QStringLiteral("\u2028"), QStringLiteral("\u007f"), QStringLiteral("\u00e9"),
                              QStringLiteral("\u20ac"), QStringLiteral("\ufffd"), QStringLiteral("~")};
    for (const QString& teken : tekens)
        for (int plaats = 0; plaats <= 19; ++plaats)
            for (const int lengte : {1, 7, 8, 9, 17}) {
                const QString naam = QString(lengte, u'N');
                const QString waarde = QString(plaats, u'a') + teken + QString(19 - plaats, u'z');
                TagLezer lezer(QStringLiteral("<Tesmar Leden>\r\n<") + naam + u'>' + waarde + QStringLiteral("</") + naam +
                               QStringLiteral(">\r\n</Tesmar Leden>\r\n"));
                ASSERT_TRUE(lezer.ZoekMarkering(Soort::Leden));
                TagZicht tag;
                ASSERT_TRUE(lezer.Volgende(tag));
                EXPECT_EQ(tag.naam, naam);
                EXPECT_EQ(lezer.ItemZicht(), DecodeerTagWaarde(waarde)) << plaats << ' ' << lengte << ' ' << teken.toStdString();
                ASSERT_TRUE(lezer.Volgende(tag));
                EXPECT_TRUE(tag.sluitend && tag.naam == naam && tag.regel == 2) << plaats << ' ' << lengte;
            }
}

// Each tag gives its own name, whatever the names before it: fields in another order than the record before,
// names that begin with another, an empty name, and more names than the reader keeps.
TEST(Tagdocument, ElkeTagGeeftZijnEigenNaam)
{
    QStringList velden = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("AB"), QStringLiteral("B"), QStringLiteral("A"),
                          QStringLiteral("A"), QString(), QStringLiteral("AB"), QStringLiteral("A")};
    for (int i = 0; i < 1100; ++i)
        velden << QStringLiteral("N%1").arg(i);
    velden << QStringLiteral("B") << QStringLiteral("A") << QStringLiteral("N3") << QStringLiteral("B");
    QString tekst = QStringLiteral("<Tesmar Leden>\r\n<S>\r\n");
    QStringList verwacht = {QStringLiteral("S")};
    for (const QString& v : velden) {
        tekst += u'<' + v + QStringLiteral(">x</") + v + QStringLiteral(">\r\n");
        verwacht << v << u'/' + v;
    }
    tekst += QStringLiteral("</S>\r\n</Tesmar Leden>\r\n");
    verwacht << QStringLiteral("/S") << QStringLiteral("/Tesmar Leden");
    TagLezer lezer(tekst);
    ASSERT_TRUE(lezer.ZoekMarkering(Soort::Leden));
    QStringList gezien;
    Tag tag;
    while (lezer.Volgende(tag)) {
        gezien << (tag.sluitend ? QStringLiteral("/") : QString()) + tag.naam;
        if (!tag.sluitend && tag.diep == 3)
            EXPECT_EQ(lezer.Item(), QStringLiteral("x")) << tag.naam.toStdString();
    }
    EXPECT_EQ(gezien, verwacht);
}

// What stands before the marker closes every tag it opens (another document at the file's head does);
// a tag left open before it, or closed without being opened, would shift every depth after it and is
// refused at its own line, not at the document's end.
TEST(Tagdocument, WatVoorDeMarkeringStaatSluitZijnTags)
{
    struct Geval {
        const char* voor;
        int regel; // 0: read
    };
    const Geval gevallen[] = {
        {"", 0},
        {"<Tesmar Leden>\r\n  <Algemeen>\r\n  </Algemeen>\r\n</Tesmar Leden>\r\n", 0},
        {"<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n", 1},
        {"<Export>\r\n\r\n", 1},
        {"<Tesmar Leden>\r\n</Tesmar Leden>\r\n</Tesmar Leden>\r\n", 3},
        {"<Tesmar Leden>\r\n  <Spelers>\r\n</Tesmar Leden>\r\n", 1},
    };
    for (const Geval& g : gevallen) {
        const QString tekst = QString::fromLatin1(g.voor) + QStringLiteral("<Tesmar Extern>\r\n  <Teams>\r\n  </Teams>\r\n</Tesmar Extern>\r\n");
        TagLezer lezer(tekst);
        try {
            int regel = 0;
            ASSERT_TRUE(lezer.ZoekMarkering(Soort::Extern, &regel)) << g.voor;
            EXPECT_EQ(g.regel, 0) << g.voor << ": read";
            EXPECT_EQ(regel, int(QString::fromLatin1(g.voor).count(u'\n')) + 1) << g.voor;
            Tag tag;
            ASSERT_TRUE(lezer.Volgende(tag));
            EXPECT_EQ(tag.diep, 2) << g.voor; // the section opens at depth 2
        } catch (const LeesFout& f) {
            EXPECT_EQ(f.reden, LeesReden::OnbekendeRegel) << g.voor;
            EXPECT_EQ(f.regel, g.regel) << g.voor;
            EXPECT_TRUE(f.veld.isEmpty()) << g.voor;
        }
    }
}

TEST(VasteKolommen, RegelsEnKop)
{
    VasteRegel r(20);
    r.Zet({1, 5}, u"12");
    r.Zet({6, 4}, u"Janssen");
    r.Zet({10, 6}, u"a\r\nb");
    EXPECT_EQ(r.Tekst(), QStringLiteral("12   Jansa  b       "));
    EXPECT_EQ(r.Tekst().size(), 20);
    EXPECT_EQ(LeesKolom(r.Tekst(), {6, 4}), QStringLiteral("Jans"));
    EXPECT_EQ(LeesKolom(r.Tekst(), {16, 5}), QString());
    EXPECT_EQ(LeesKolom(u"12", {16, 5}), QString());
    EXPECT_TRUE(IsScheiding(u"//  de competitieteams"));
    EXPECT_FALSE(IsScheiding(u"/ x"));

    EXPECT_EQ(VasteKop(Soort::Leden, 2020, 1), QStringLiteral("2020 led  556  1"));
    EXPECT_EQ(VasteKop(Soort::Intern, 2020, std::nullopt), QStringLiteral("2020 int  556"));
    const GelezenKop kop = LeesVasteKop(u"2020 led  556  1   ", true);
    EXPECT_EQ(kop.jaar, QStringLiteral("2020"));
    EXPECT_EQ(kop.code, QStringLiteral("led"));
    EXPECT_EQ(kop.versie, 556);
    EXPECT_EQ(kop.taal, QStringLiteral("1"));
    EXPECT_EQ(LeesVasteKop(u"2020 led", true).versie, VroegeVasteVersie);
    try {
        LeesVasteKop(u"2020 led  5x6", true);
        ADD_FAILURE() << "no error";
    } catch (const LeesFout& f) {
        EXPECT_EQ(f.regel, 1);
        EXPECT_EQ(f.veld, QStringLiteral("Versie"));
        EXPECT_EQ(f.reden, LeesReden::OngeldigGetal);
    }
}

// A fixed-column line is exactly its fields: blanks may follow its last field, text may not (a second line run into
// it, told where it begins); a line that ends before a field every line holds is refused with that field; a section
// line in words passes, one a record ran into does not; a header takes nothing past its version or language.
TEST(VasteKolommen, EenRegelIsPreciesZijnVelden)
{
    struct Geval {
        QString regel;
        std::optional<LeesFout> fout;
    };
    const Geval gevallen[] = {
        {QStringLiteral("12   Jans "), std::nullopt},
        {QStringLiteral("12   Jans    \t "), std::nullopt},
        {QStringLiteral("12   Jans 13   Smit "), LeesFout(LeesReden::TekstNaVelden, 7, QStringLiteral("11"), QStringLiteral("13   Smit "))},
        {QStringLiteral("12   Ja"), LeesFout(LeesReden::RegelTeKort, 7, QStringLiteral("Naam"))},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.regel.toStdString());
        try {
            ControleerVasteRegel(g.regel, 7, 10, 10, QStringLiteral("Naam"));
            EXPECT_FALSE(g.fout);
        } catch (const LeesFout& f) {
            ASSERT_TRUE(g.fout);
            EXPECT_EQ(f, *g.fout);
        }
    }
    EXPECT_NO_THROW(ControleerScheiding(u"//  de competitieteams", 3));
    try {
        ControleerScheiding(u"//  de competitieteams1    De Torens", 3);
        ADD_FAILURE() << "no error";
    } catch (const LeesFout& f) {
        EXPECT_EQ(f, LeesFout(LeesReden::TekstNaVelden, 3, QStringLiteral("23"), QStringLiteral("1    De Torens")));
    }
    for (const auto& [kop, taal] : {std::pair{u"2020 led  556  11    1    Jan", true}, std::pair{u"2020 int  5561    1", false}}) {
        try {
            LeesVasteKop(kop, taal, 4);
            ADD_FAILURE() << "no error";
        } catch (const LeesFout& f) {
            EXPECT_EQ(f.reden, LeesReden::TekstNaVelden);
            EXPECT_EQ(f.regel, 4);
            EXPECT_EQ(f.veld, taal ? QStringLiteral("22") : QStringLiteral("19"));
        }
    }
}

TEST(Codepagina, Windows1252ZonderBom)
{
    const QByteArray b = NaarBestand({QStringLiteral("\u20ac\u00e9")});
    EXPECT_EQ(b, QByteArray("\x80\xe9\r\n"));
    EXPECT_EQ(UitBestand("\x80\xe9"), QStringLiteral("\u20ac\u00e9"));
    // A file of ASCII alone keeps every byte in its place, control characters and NULs (a UTF-16 file) too.
    const QByteArray ascii("<\0A\0>\0\t\x1b\x7f\r\n", 11);
    EXPECT_EQ(UitBestand(ascii), QString::fromUtf16(u"<\0A\0>\0\t\x1b\x7f\r\n", 11));
    // Every ASCII byte, and a longer file with one byte of the code page at any place, first and last among them.
    QByteArray alle;
    for (int c = 0; c < 0x80; ++c)
        alle += char(c);
    EXPECT_EQ(UitBestand(alle), QString::fromLatin1(alle));
    for (int plaats = 0; plaats < 40; ++plaats) {
        QByteArray b(40, 'a');
        b[plaats] = '\x80';
        EXPECT_EQ(UitBestand(b), QString(40, u'a').replace(plaats, 1, QStringLiteral("\u20ac"))) << plaats;
    }
}

// Texts whose bytes in the code page happen to be UTF-8 ("\u00ef\u00bb\u00bf" is UTF-8's byte-order mark,
// "\u00c3\u00a9" its "\u00e9"): a file of them alone would read as UTF-8. The tag writer codes the letter that
// begins such a sequence, so what it writes reads back as written; a value without one is written as it
// always was.
TEST(Codepagina, WatDeSchrijverMaaktLeestTerugZoalsGeschreven)
{
    struct Geval {
        QString tekst;
        QString tagWaarde; // as the tag writer writes it
    };
    const Geval gevallen[] = {
        {QStringLiteral("0\u00ef\u00bb\u00bf"), QStringLiteral("0&#239;\u00bb\u00bf")},
        {QStringLiteral("\u00c3\u00a9ric \u00c3\u00a9"), QStringLiteral("&#195;\u00a9ric &#195;\u00a9")},
        {QStringLiteral("\u00c2\u20ac 5"), QStringLiteral("&#194;\u20ac 5")},             // C2 80
        {QStringLiteral("\u00e2\u20ac\u2122"), QStringLiteral("&#226;\u20ac\u2122")},   // E2 80 99
        {QStringLiteral("\u00f0\u0178\u02dc\u20ac"), QStringLiteral("&#240;\u0178\u02dc\u20ac")}, // F0 9F 98 80
        // No UTF-8 sequence: as it stands.
        {QStringLiteral("\u00c9ndegeest \u00e0\u20ac\u2122 \u00c3"), QStringLiteral("\u00c9ndegeest \u00e0\u20ac\u2122 \u00c3")},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.tekst.toStdString());
        EXPECT_EQ(CodeerTagWaarde(g.tekst), g.tagWaarde);
        TagSchrijver w(Soort::Leden, 2009, 1);
        w.Veld(QStringLiteral("Naam"), g.tekst);
        const QStringList regels = w.Regels();
        const QByteArray tag = NaarBestand(regels);
        EXPECT_FALSE(IsUtf8(tag));
        EXPECT_TRUE(tag.contains(encodeCp1252(QStringLiteral("<Naam>") + g.tagWaarde + QStringLiteral("</Naam>"))));
        TagSchrijver b(QByteArray(), Soort::Leden, 2009, 1);
        b.Veld(QStringLiteral("Naam"), g.tekst);
        EXPECT_EQ(b.Bestand(), tag);
        TagLezer lezer(UitBestand(tag));
        Tag t;
        QString gelezen;
        while (lezer.Volgende(t))
            if (t.naam == QLatin1String("Naam") && !t.sluitend)
                gelezen = lezer.Item();
        EXPECT_EQ(gelezen, g.tekst);
    }
    // A NUL, which the writer leaves out, parts no such sequence.
    EXPECT_EQ(CodeerTagWaarde(QStringView(u"\u00ce\0\u00bb", 3)), QStringLiteral("&#206;\u00bb"));
}

// What other programs write: a UTF-8 file (with or without its byte-order mark) reads as UTF-8 and one in
// the code page as before; control characters are left out of every value, coded or not, and keep their
// positions in a fixed-column line; a field's markup between its two tags is its text, and its tags do not
// count; a file whose last line has no line end was cut off.
TEST(Codepagina, VreemdeBestanden)
{
    EXPECT_TRUE(IsUtf8("Ol\xc3\xa7" "er"));
    EXPECT_TRUE(IsUtf8("\xEF\xBB\xBF" "abc"));
    EXPECT_FALSE(IsUtf8("Ol\xe7" "er"));
    EXPECT_FALSE(IsUtf8("abc"));
    EXPECT_FALSE(IsUtf8("\xc3\xa7\xe7"));
    EXPECT_EQ(UitBestand("\xEF\xBB\xBF<a>\xc3\xa7"), QStringLiteral("<a>\u00e7"));
    // A byte of the code page among UTF-8 (the byte-order mark says UTF-8) reads by the code page, never
    // as the replacement character; so does a sequence cut short or overlong.
    EXPECT_EQ(UitBestand("\xEF\xBB\xBF" "Vri\xe9s \xc3\xa7 \x80 \xc3"), QStringLiteral("Vri\u00e9s \u00e7 \u20ac \u00c3"));
    EXPECT_EQ(UitBestand("\xEF\xBB\xBF" "\xc0\xaf\xed\xa0\x80\xf0\x9f\x98\x80"),
              QStringLiteral("\u00c0\u00af\u00ed\u00a0\u20ac\U0001F600"));
    EXPECT_EQ(UitBestand("\xc3\xa7\xe7"), QStringLiteral("\u00c3\u00a7\u00e7"));
    EXPECT_EQ(VormVan("\xEF\xBB\xBF<Tesmar Leden>"), Vorm::Tag);

    EXPECT_EQ(DecodeerTagWaarde(u"A&#7;B\x1b\u0007C&#38;&#0;&#127;"), QStringLiteral("ABC&"));
    // A coded U+FEFF is a character like any other, not a byte-order mark; one beyond the BMP is whole.
    EXPECT_EQ(DecodeerTagWaarde(u"&#65279;a&#128512;"), QStringLiteral("\ufeffa\U0001F600"));
    // A value without a reference or a control character stands as it is; an "&" that opens no reference is a letter.
    for (const auto& [waarde, gelezen] : {std::pair{u"Jansen", u"Jansen"}, std::pair{u"", u""}, std::pair{u"Bos & Zonen", u"Bos & Zonen"},
                                          std::pair{u"Bos &amp; Zonen&", u"Bos &amp; Zonen&"}, std::pair{u"ab\x1b", u"ab"}})
        EXPECT_EQ(DecodeerTagWaarde(waarde), QString::fromUtf16(gelezen)) << QString::fromUtf16(waarde).toStdString();
    EXPECT_EQ(LeesKolom(QStringView(u"ab\0cd  x", 8), {1, 6}), QStringLiteral("abcd"));
    EXPECT_EQ(LeesKolom(QStringView(u"ab\0cd  x", 8), {8, 2}), QStringLiteral("x"));
    // A carriage return is left out as well; a tab stands for the blank a writer would have written.
    EXPECT_EQ(LeesKolom(u"Lange\tLaan\r1 x", {1, 12}), QStringLiteral("Lange Laan1"));
    EXPECT_EQ(LeesKolom(u"\tLaan\t", {1, 6}), QStringLiteral("Laan"));

    for (const char* leeg : {"", "  \r\n\t\n", "\xEF\xBB\xBF\r\n"})
        EXPECT_TRUE(IsLeeg(QByteArrayView(leeg))) << leeg;
    EXPECT_FALSE(IsLeeg(QByteArrayView("\r\n x")));
    EXPECT_TRUE(IsLeeg(QStringView(u"\ufeff \r\n")));
    EXPECT_FALSE(IsLeeg(QStringView(u"\r\n//")));

    TagLezer lezer(QStringLiteral("<Tesmar Leden>\r\n  <Naam>Bos & <b>Zonen</b></Naam>\r\n  <Vrij>a<b</Vrij>\r\n"
                                  "  <Stuur>x\x07y</Stuur>\r\n</Tesmar Leden>\r\n"));
    ASSERT_TRUE(lezer.ZoekMarkering(Soort::Leden));
    QStringList gezien;
    Tag tag;
    while (lezer.Volgende(tag)) {
        QString t = (tag.sluitend ? QStringLiteral("/") : QString()) + tag.naam + QString::number(tag.diep);
        if (!tag.sluitend && tag.naam != QLatin1String("Tesmar Leden"))
            t += u'=' + lezer.Item();
        gezien << t;
    }
    EXPECT_EQ(gezien, (QStringList{QStringLiteral("Naam2=Bos & <b>Zonen</b>"), QStringLiteral("/Naam1"),
                                   QStringLiteral("Vrij2=a<b"), QStringLiteral("/Vrij1"), QStringLiteral("Stuur2=xy"),
                                   QStringLiteral("/Stuur1"), QStringLiteral("/Tesmar Leden0")}));

    EXPECT_TRUE(LaatsteRegelHeel("a\r\nb\r\n  \r\n"));
    EXPECT_TRUE(LaatsteRegelHeel(""));
    EXPECT_FALSE(LaatsteRegelHeel("a\r\nb"));
    EXPECT_FALSE(LaatsteRegelHeel("a\r\nb  "));
}

// A value as a reader takes it back is what the tag writer and reader, or a fixed-column line in a file of the
// code page, make of it: blanks, markup, control characters, characters the code page lacks, a value longer
// than its column.
TEST(Overschrijven, ZoalsGelezenIsWatDeLezerTerugkrijgt)
{
    const QString waarden[] = {QString(), QStringLiteral("Kas"), QStringLiteral("Kas "), QStringLiteral(" Kasboek"),
                               QStringLiteral("Bos & <b>Zonen</b>"), QStringLiteral("x\x07y"), QStringLiteral("a\tb\r\nc"),
                               QStringLiteral("\u0141\u00f3d\u017a"), QStringLiteral("&#38;"),
                               QStringLiteral("Tegenstander uit de hoofdklasse")};
    for (const QString& w : waarden) {
        SCOPED_TRACE(w.toStdString());
        TagSchrijver schrijver(Soort::Leden, 2024, 1);
        schrijver.Veld(QStringLiteral("Naam"), w);
        TagLezer lezer(UitBestand(NaarBestand(schrijver.Regels())));
        ASSERT_TRUE(lezer.ZoekMarkering(Soort::Leden));
        Tag tag;
        QString tagWaarde;
        while (lezer.Volgende(tag))
            if (!tag.sluitend && tag.naam == QLatin1String("Naam"))
                tagWaarde = lezer.Item();
        EXPECT_EQ(ZoalsGelezen(w, Vorm::Tag), tagWaarde);

        VasteRegel regel(30);
        regel.Zet({1, 25}, w);
        regel.Zet({26, 5}, QStringLiteral("7"));
        const QString gelezen = UitBestand(NaarBestand({QStringLiteral("x"), regel.Tekst()})).section(QStringLiteral("\r\n"), 1, 1);
        EXPECT_EQ(ZoalsGelezen(w, Vorm::VasteKolommen, 25), LeesKolom(gelezen, {1, 25}));
    }
    EXPECT_EQ(ZoalsGelezen(u"Tegenstander uit de hoofdklasse", Vorm::VasteKolommen, 25), QStringLiteral("Tegenstander uit de hoofd"));
    EXPECT_EQ(ZoalsGelezen(u" Kasboek ", Vorm::VasteKolommen, 9), QStringLiteral("Kasboek"));
    EXPECT_EQ(ZoalsGelezen(u" Kasboek ", Vorm::Tag), QStringLiteral(" Kasboek "));
    // A column with no place in the fixed-column form is not carried by it (the tag form carries what it names):
    // the value comes back as given, not read from a column as long as itself.
    EXPECT_FALSE(Draagt(Vorm::VasteKolommen, 0));
    EXPECT_TRUE(Draagt(Vorm::Tag, 0));
    EXPECT_EQ(ZoalsGelezen(u" Kasboek ", Vorm::VasteKolommen), QStringLiteral(" Kasboek "));
}

// What an import writes over a stored row: only the columns the document says otherwise (a column named in other
// capitals is the same column), so the stored row keeps every other column.
TEST(Overschrijven, AlleenWatHetDocumentAndersZegt)
{
    const QVariant niets;
    const Kolomwaarden gedragen{{QStringLiteral("Naam"), QStringLiteral("Kas")},
                                {QStringLiteral("Punten"), 1.3},
                                {QStringLiteral("Geslacht"), 0},
                                {QStringLiteral("Reden"), niets},
                                {QStringLiteral("Kleur"), QStringLiteral("W")}};
    struct Geval {
        const char* wat;
        Kolomwaarden document;
        Kolomwaarden verschil;
    };
    const Geval gevallen[] = {
        {"the same", {{QStringLiteral("NAAM"), QStringLiteral("Kas")}, {QStringLiteral("Punten"), 1.3}, {QStringLiteral("Reden"), niets}}, {}},
        {"an empty text is no text", {{QStringLiteral("Naam"), QStringLiteral("Kas")}, {QStringLiteral("Kleur"), QStringLiteral("W")}}, {}},
        {"other values",
         {{QStringLiteral("Punten"), 1.5}, {QStringLiteral("Geslacht"), 0}, {QStringLiteral("Reden"), 3}},
         {{QStringLiteral("Punten"), 1.5}, {QStringLiteral("Reden"), 3}}},
        {"a value where none was, and none where one was",
         {{QStringLiteral("Geslacht"), niets}, {QStringLiteral("Reden"), 0}},
         {{QStringLiteral("Geslacht"), niets}, {QStringLiteral("Reden"), 0}}},
        {"a column the stored row does not give", {{QStringLiteral("Bord"), 2}}, {{QStringLiteral("Bord"), 2}}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const Kolomwaarden v = Verschil(gedragen, g.document);
        ASSERT_EQ(v.size(), g.verschil.size());
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(v[i].first, g.verschil[i].first);
            EXPECT_TRUE(ZelfdeWaarde(v[i].second, g.verschil[i].second)) << v[i].first.toStdString();
        }
    }
    EXPECT_TRUE(ZelfdeWaarde(QVariant(), QVariant()));
    EXPECT_FALSE(ZelfdeWaarde(QVariant(), QVariant(0)));
    EXPECT_TRUE(ZelfdeWaarde(QVariant(QString()), QVariant(QStringLiteral(""))));

}

} // namespace
