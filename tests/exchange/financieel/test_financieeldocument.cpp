// The financial document of the exchange files: both forms written and read back exactly (export,
// import, export give the same bytes), behind the member document as a file holds them; the golden
// lines of the forms; damaged files refused with their line and field; a value too wide for its
// columns refused by the fixed-column writer.
#include "exchange/engine/conventies.h"
#include "exchange/financieel/engine/financieeldocument.h"
#include "platform/codec.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <tuple>

namespace club::uitwisseling::financieel {
namespace {

db::Currency E(qint64 centen) { return db::Currency::fromUnits(centen * 100); }

// A season of every kind of row, with texts that a file must carry unharmed, made from the season before (an account
// took over its closing, a relation follows one of it with the item it took over).
Document Voorbeeld()
{
    Document d;
    d.jaar = 2024;
    d.taal = 1;
    d.jaargegevens = {E(15000), E(7500), E(10000), E(6000), E(3000), E(4000), E(2500), 8000, 8100, 9000, 1};
    d.leden = {{7, 0, E(15000)}, {12, 3, E(6000)}};
    d.rekeningen = {{1000, 0, QStringLiteral("Kas"), E(-25000), false, 1, 0, 2023, E(-24000)},
                    {8000, 1, QStringLiteral("Contributie <senioren> & co"), {}, true, 3, 0, 2023}};
    d.boekingen = {{2, 1, -1, 1200, QDate(2024, 9, 10), 3, E(15000), {}, QStringLiteral("Contributie Jan de Vries"), 0},
                   {2, 1, 1, 8000, QDate(2024, 9, 10), 0, {}, E(15000), QStringLiteral("Bijdrage ëén €"), 0},
                   {5, 1, -1, 0, QDate(), 0, {}, {}, QString(), 0}};
    d.dagboeken = {{2, 1200, QStringLiteral("NL91ABNA0417164300"), 1, QStringLiteral("Verkoop"), 1, 0}};
    d.boekstukken = {{2, 1, QDate(2024, 9, 10), E(15000), {}, {}, 1, 0}, {4, 12, QDate(2024, 10, 1), E(-2050), E(125000), E(122950), 1, 12}};
    d.debcrediteuren = {{3, QDate(2024, 10, 15), E(15000), E(10000), QStringLiteral("Contributie")}};
    d.relaties = {{3, 0, 0, 7, QStringLiteral("Jan"), QStringLiteral("de"), QStringLiteral("J."), QStringLiteral("Vries"), 1,
                   QStringLiteral("Dorpsstraat 1"), QStringLiteral("1234 AB"), QStringLiteral("Ons Dorp"), QStringLiteral("010-1234567"), {}, {},
                   QStringLiteral("jan@example.org"), 0, {}, {}, {}, {}, 2, E(-5000)},
                  {4, 1, 1, 0, {}, {}, {}, QStringLiteral("Drukkerij Bos & Zn"), 0, {}, {}, {}, {}, {}, {}, {}, 4000, QStringLiteral("Piet"), {},
                   QStringLiteral("P."), QStringLiteral("Bos")}};
    d.betalingen = {{1, 1100, QDate(2024, 11, 1), 4, 4050, E(-12000), QStringLiteral("Clubblad"), 1, 2, 3, 0, 0, 1}};
    return d;
}

// A file as the export writes it: the member document first, then the financial document.
QByteArray Bestand(const QStringList& leden, const QStringList& financieel) { return NaarBestand(leden + financieel); }
const QStringList TagLeden = {QStringLiteral("<Tesmar Leden>"), QStringLiteral("  <Algemeen>"), QStringLiteral("    <Jaar>2024</Jaar>"),
                              QStringLiteral("  </Algemeen>"), QStringLiteral("</Tesmar Leden>")};
const QStringList VasteLeden = {QStringLiteral("2024 led  556  1"), QStringLiteral("    7Vries"), QStringLiteral("//")};

TEST(FinancieelDocument, BeideVormenHeenEnTerug)
{
    const Document d = Voorbeeld();
    const QByteArray tag = Bestand(TagLeden, SchrijfTag(d));
    const Document t = LeesTag(UitBestand(tag));
    EXPECT_EQ(t, d);
    EXPECT_EQ(Bestand(TagLeden, SchrijfTag(t)), tag);

    const QByteArray vast = Bestand(VasteLeden, SchrijfVast(d));
    const Document v = LeesVast(UitBestand(vast));
    EXPECT_EQ(v, d);
    EXPECT_EQ(Bestand(VasteLeden, SchrijfVast(v)), vast);

    // A description whose bytes in the code page happen to be UTF-8 (the fuzzer's "\u00ef\u00bb\u00bf"), the only
    // text beyond ASCII in the file: the tag form reads it back as written.
    Document u = d;
    u.boekingen[1].Omschrijving = QStringLiteral("Bijdrage");
    u.dagboeken[0].Omschrijving = QStringLiteral("Kasb 0.00\u00ef\u00bb\u00bf");
    EXPECT_EQ(LeesTag(UitBestand(Bestand(TagLeden, SchrijfTag(u)))), u);
}

// What an import compares before it writes over a stored row of the books is what the writers and readers make
// of the stored record, in both forms: amounts finer than cents, blanks around a text, a control character.
TEST(FinancieelDocument, GedragenIsWatDeLezerTerugleest)
{
    Document d = Voorbeeld();
    d.jaargegevens.KontributieJeugd = db::Currency::fromUnits(600049);
    d.leden[0].Kontributie = db::Currency::fromUnits(1500051);
    d.rekeningen[0].Omschrijving = QStringLiteral("Kas ");
    d.rekeningen[0].Startbedrag = db::Currency::fromUnits(-2500049);
    d.boekingen[0].Omschrijving = QStringLiteral(" Contributie\x07");
    d.dagboeken[0].IBAN = QString();
    d.relaties[0].Plaats = QStringLiteral("Ons Dorp ");
    d.betalingen[0].TotaalBedrag = db::Currency::fromUnits(-1200001);
    for (const bool tag : {true, false}) {
        SCOPED_TRACE(tag ? "tag" : "vast");
        const Document t = tag ? LeesTag(UitBestand(Bestand(TagLeden, SchrijfTag(d)))) : LeesVast(UitBestand(Bestand(VasteLeden, SchrijfVast(d))));
        EXPECT_EQ(Gedragen(d.jaargegevens, tag), t.jaargegevens);
        const auto elk = [tag](const auto& oud, const auto& terug) {
            ASSERT_EQ(oud.size(), terug.size());
            for (size_t i = 0; i < oud.size(); ++i)
                EXPECT_TRUE(Gedragen(oud[i], tag) == terug[i]) << i;
        };
        elk(d.leden, t.leden);
        elk(d.rekeningen, t.rekeningen);
        elk(d.boekingen, t.boekingen);
        elk(d.dagboeken, t.dagboeken);
        elk(d.boekstukken, t.boekstukken);
        elk(d.debcrediteuren, t.debcrediteuren);
        elk(d.relaties, t.relaties);
        elk(d.betalingen, t.betalingen);
        EXPECT_EQ(Gedragen(d.rekeningen[0], tag).Omschrijving, tag ? QStringLiteral("Kas ") : QStringLiteral("Kas"));
        EXPECT_EQ(Gedragen(d.rekeningen[0], tag).Startbedrag, db::Currency::fromUnits(-2500000));
    }
}

TEST(FinancieelDocument, DeRegelsVanBeideVormen)
{
    Document d = Voorbeeld();
    d.boekingen[0].Debet = db::Currency::fromUnits(101234); // 10.1234 is written with two decimals
    const QStringList tag = SchrijfTag(d);
    EXPECT_EQ(tag.first(), QStringLiteral("<Tesmar Financieel>"));
    EXPECT_EQ(tag.last(), QStringLiteral("</Tesmar Financieel>"));
    EXPECT_TRUE(tag.contains(QStringLiteral("      <Debet>10.12</Debet>")));
    EXPECT_TRUE(tag.contains(QStringLiteral("      <Invoerdatum></Invoerdatum>")));
    EXPECT_TRUE(tag.contains(QStringLiteral("      <Omschrijving>Contributie &#60;senioren&#62; &#38; co</Omschrijving>")));
    EXPECT_TRUE(tag.contains(QStringLiteral("    <KontributieSenioren>150.00</KontributieSenioren>")));
    EXPECT_TRUE(tag.contains(QStringLiteral("      <OvergedragenVan>2023</OvergedragenVan>")));
    EXPECT_TRUE(tag.contains(QStringLiteral("      <Beginsaldo>-50.00</Beginsaldo>")));

    const QStringList vast = SchrijfVast(d);
    EXPECT_EQ(vast[0], QStringLiteral("2024 fin  556  1"));
    EXPECT_EQ(vast[1], QStringLiteral("// jaargegevens financiele registratie"));
    EXPECT_EQ(vast[2].size(), 105);
    // What a season made from another took over, at the end of its account and relation lines.
    const QString rekening = vast[vast.indexOf(QStringLiteral("//  de rekeninggegevens")) + 1];
    EXPECT_EQ(rekening.size(), 95);
    EXPECT_EQ(rekening.mid(80), QStringLiteral("2023 -240.00   "));
    const QString relatie = vast[vast.indexOf(QStringLiteral("//  de relaties")) + 1];
    EXPECT_EQ(relatie.size(), 315);
    EXPECT_EQ(relatie.mid(300), QStringLiteral("2    -50.00    "));
    const QString boeking = vast[vast.indexOf(QStringLiteral("//  de boekingsgegevens")) + 1];
    EXPECT_EQ(boeking.mid(41, 10), QStringLiteral("10.12     "));
    EXPECT_EQ(boeking.mid(26, 10), QStringLiteral("10-09-2024"));
    EXPECT_EQ(vast[vast.indexOf(QStringLiteral("//  de boekingsgegevens")) + 3].mid(26, 10), QString(10, u' '));
    EXPECT_EQ(vast.indexOf(QStringLiteral("//  de debiteur/crediteuradmninstratie")), vast.indexOf(QStringLiteral("//  de boekstukgegevens")) + 3);

    // A season without rows: each section opens and closes; each comment line follows the last.
    const QStringList leeg = SchrijfVast(Document{2019, 1});
    EXPECT_EQ(leeg.size(), 11);
    EXPECT_TRUE(SchrijfTag(Document{2019, 1}).contains(QStringLiteral("  <Leden>")));
}

TEST(FinancieelDocument, EenTeBreedGetalWordtGeweigerd)
{
    Document d = Voorbeeld();
    d.boekingen[1].Credit = E(1234567890); // 12345678.90: eleven characters in ten columns
    try {
        SchrijfVast(d);
        FAIL() << "written";
    } catch (const TeBreed& f) {
        EXPECT_EQ(f.record, QStringLiteral("Boeking"));
        EXPECT_EQ(f.veld, QStringLiteral("Credit"));
    }
    EXPECT_EQ(LeesTag(UitBestand(NaarBestand(SchrijfTag(d)))).boekingen[1].Credit, E(1234567890));
}

// A field added to its record later (what a season made from another took over) is carried only by a record that
// gives it a value: an older file's tag record without it, its fixed-column line that ends before it, or a value left
// empty, say nothing of it, in both forms. One the fixed-column form cannot hold is left empty there and noted, not
// refused; the tag form carries it whole.
TEST(FinancieelDocument, EenLaterVeldDraagtAlleenWatHetGeeft)
{
    const Document d = Voorbeeld();
    const QStringList tag = TagLeden + SchrijfTag(d);
    const QStringList vast = VasteLeden + SchrijfVast(d);
    const auto zonder = [](QStringList regels, const QString& weg) {
        regels.removeIf([&weg](const QString& r) { return r.contains(weg); });
        return regels;
    };
    const auto leeg = [](QStringList regels, const QString& veld) {
        for (QString& r : regels)
            if (r.contains(u'<' + veld + u'>'))
                r = QStringLiteral("      <%1></%1>").arg(veld);
        return regels;
    };
    const auto vastTot = [&vast](int rekening, int relatie) {
        QStringList regels = vast;
        for (const auto& [kop, lengte] : {std::pair(QStringLiteral("//  de rekeninggegevens"), rekening), std::pair(QStringLiteral("//  de relaties"), relatie)})
            for (qsizetype i = regels.indexOf(kop) + 1; i < regels.size() && !regels[i].startsWith(u"//"); ++i)
                regels[i] = regels[i].left(lengte);
        return regels;
    };
    struct Geval {
        const char* wat;
        QStringList regels;
        bool tagVorm, draagt;
    };
    const Geval gevallen[] = {
        {"whole tag records", tag, true, true},
        {"tag records without them", zonder(zonder(zonder(zonder(tag, QStringLiteral("<OvergedragenVan>")), QStringLiteral("<Overgedragen>")),
                                                   QStringLiteral("<VorigeRelatie>")),
                                            QStringLiteral("<Beginsaldo>")),
         true, false},
        {"tag records with them empty", leeg(leeg(leeg(leeg(tag, QStringLiteral("OvergedragenVan")), QStringLiteral("Overgedragen")), QStringLiteral("VorigeRelatie")),
                                             QStringLiteral("Beginsaldo")),
         true, false},
        {"whole fixed-column lines", vast, false, true},
        {"fixed-column lines of an older writer", vastTot(80, 300), false, false},
        {"fixed-column lines with them blank", vastTot(95, 315).replaceInStrings(QStringLiteral("2023 -240.00   "), QString(15, u' '))
                                                   .replaceInStrings(QStringLiteral("2    -50.00    "), QString(15, u' ')),
         false, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const QString tekst = g.regels.join(QStringLiteral("\r\n"));
        const Document gelezen = g.tagVorm ? LeesTag(tekst) : LeesVast(tekst);
        const Rekening& kas = gelezen.rekeningen.at(0);
        const Relatie& jan = gelezen.relaties.at(0);
        for (const char* veld : {"OvergedragenVan", "Overgedragen"})
            EXPECT_EQ(Draagt(kas, QString::fromLatin1(veld), g.tagVorm), g.draagt) << veld;
        for (const char* veld : {"VorigeRelatie", "Beginsaldo"})
            EXPECT_EQ(Draagt(jan, QString::fromLatin1(veld), g.tagVorm), g.draagt) << veld;
        // What the records do give is read as ever.
        EXPECT_EQ(kas.Startbedrag, E(-25000));
        EXPECT_EQ(jan.Naam, QStringLiteral("Vries"));
        if (g.draagt) {
            EXPECT_EQ(std::tuple(kas.OvergedragenVan, kas.Overgedragen), std::tuple(2023, E(-24000)));
            EXPECT_EQ(std::tuple(jan.VorigeRelatie, jan.Beginsaldo), std::tuple(2, E(-5000)));
        }
    }

    // An item of 12345678.90 has no place in ten columns: left empty and named, where the opening's amount is refused.
    Document groot = Voorbeeld();
    groot.relaties[0].Beginsaldo = E(-1234567890);
    std::vector<NietHeel> niet;
    const QStringList regels = SchrijfVast(groot, &niet);
    EXPECT_EQ(niet, (std::vector<NietHeel>{{QStringLiteral("//  de relaties"), QStringLiteral("Beginsaldo"), QStringLiteral("Relatienummer 3"),
                                            QStringLiteral("-12345678.90"), {}}}));
    EXPECT_EQ(regels[regels.indexOf(QStringLiteral("//  de relaties")) + 1].mid(300), QStringLiteral("2              "));
    const Document terug = LeesVast((VasteLeden + regels).join(QStringLiteral("\r\n")));
    EXPECT_FALSE(Draagt(terug.relaties[0], u"Beginsaldo", false));
    EXPECT_TRUE(Draagt(terug.relaties[0], u"VorigeRelatie", false));
    EXPECT_EQ(LeesTag(UitBestand(NaarBestand(TagLeden + SchrijfTag(groot)))).relaties[0].Beginsaldo, E(-1234567890));
}

// The fault a reader finds in `bestand`: its reason, line and field.
std::tuple<LeesReden, int, QString> Fout(const QString& bestand, bool tag)
{
    try {
        tag ? LeesTag(bestand) : LeesVast(bestand);
    } catch (const LeesFout& f) {
        return {f.reden, f.regel, f.veld};
    }
    return {LeesReden::GeenMarkering, -1, QStringLiteral("read")};
}

TEST(FinancieelDocument, EenBeschadigdBestandZegtWaar)
{
    const QStringList tag = TagLeden + SchrijfTag(Voorbeeld());
    const QStringList vast = VasteLeden + SchrijfVast(Voorbeeld());
    const auto vervang = [](QStringList regels, const QString& oud, const QString& nieuw) {
        const qsizetype i = regels.indexOf(oud);
        EXPECT_GE(i, 0) << oud.toStdString();
        regels[i] = nieuw;
        return regels;
    };
    const auto regelVan = [&tag](const QString& r) { return int(tag.indexOf(r) + 1); };
    struct Geval {
        QString naam;
        QString bestand;
        bool tag;
        std::tuple<LeesReden, int, QString> fout;
    };
    const QString debet = QStringLiteral("      <Debet>150.00</Debet>");
    const QString omschrijving = QStringLiteral("      <Omschrijving>Contributie Jan de Vries</Omschrijving>");
    const QString valuta = QStringLiteral("    <Valuta>1</Valuta>");
    const int vastRelatie = int(vast.indexOf(QStringLiteral("//  de relaties")) + 2);
    QString langeTelefoon = vast[vastRelatie - 1];
    langeTelefoon.replace(148, 12, QStringLiteral("010-12345678")); // twelve characters for a telephone of eleven
    const QString datum = QStringLiteral("      <Invoerdatum>01-11-2024</Invoerdatum>");
    const int vastBoeking = int(vast.indexOf(QStringLiteral("//  de boekingsgegevens")) + 2);
    QString kapotteBoeking = vast[vastBoeking - 1];
    kapotteBoeking.replace(41, 10, QStringLiteral("12,50     "));
    QString fijnBedrag = vast[vastBoeking - 1];
    fijnBedrag.replace(41, 10, QStringLiteral("12.505    "));
    // A description of 41 characters where its columns hold 40: the document type after it moves.
    const QString langeOmschrijving = vast[vastBoeking - 1].left(61) + QString(41, u'x') + vast[vastBoeking - 1].mid(101);
    // A name an editor wrote in UTF-8 into a file of the code page: read by the code page, each letter two characters.
    QString cyrillischeNaam = vast[vastRelatie - 1];
    const qsizetype naam = cyrillischeNaam.indexOf(QStringLiteral("Vries"));
    EXPECT_GT(naam, 0);
    cyrillischeNaam.replace(naam, 5, decodeCp1252(QStringLiteral("\u0412\u0440\u0438\u0441").toUtf8()) + u' ');
    const Geval gevallen[] = {
        {QStringLiteral("afgebroken"), tag.mid(0, tag.size() - 8).join(u'\n'), true, {LeesReden::AfgebrokenDocument, int(tag.size() - 8), {}}},
        {QStringLiteral("geen markering"), TagLeden.join(u'\n'), true, {LeesReden::GeenMarkering, 0, {}}},
        {QStringLiteral("bedrag"), vervang(tag, debet, QStringLiteral("      <Debet>1x0</Debet>")).join(u'\n'), true,
         {LeesReden::OngeldigBedrag, regelVan(debet), QStringLiteral("Debet")}},
        {QStringLiteral("datum"), vervang(tag, datum, QStringLiteral("      <Invoerdatum>31-02-2024</Invoerdatum>")).join(u'\n'), true,
         {LeesReden::OngeldigeDatum, regelVan(datum), QStringLiteral("Invoerdatum")}},
        {QStringLiteral("onbekend veld"), vervang(tag, debet, QStringLiteral("      <Debit>150.00</Debit>")).join(u'\n'), true,
         {LeesReden::OnbekendeRegel, regelVan(debet), QStringLiteral("Debit")}},
        {QStringLiteral("veld twee keer"), vervang(tag, debet, debet + QStringLiteral("\n      <Debet>15.00</Debet>")).join(u'\n'), true,
         {LeesReden::DubbelVeld, regelVan(debet) + 1, QStringLiteral("Debet")}},
        {QStringLiteral("vast bedrag"), vervang(vast, vast[vastBoeking - 1], kapotteBoeking).join(u'\n'), false,
         {LeesReden::OngeldigBedrag, vastBoeking, QStringLiteral("Debet")}},
        {QStringLiteral("vaste kop ontbreekt"), VasteLeden.join(u'\n'), false, {LeesReden::GeenMarkering, 0, {}}},
        {QStringLiteral("onbekende sectie"), vervang(vast, QStringLiteral("//  de relaties"), QStringLiteral("//  de leden")).join(u'\n'), false,
         {LeesReden::OnbekendeRegel, int(vast.indexOf(QStringLiteral("//  de relaties")) + 1), {}}},
        // A description whose closing tag stands on the next line is refused where it begins, never cut.
        {QStringLiteral("omschrijving over twee regels"),
         vervang(tag, omschrijving, QStringLiteral("      <Omschrijving>Contributie Jan de Vries\n      </Omschrijving>")).join(u'\n'), true,
         {LeesReden::OpenVeld, regelVan(omschrijving), QStringLiteral("Omschrijving")}},
        // Texts and numbers the books cannot store whole are refused where they stand.
        {QStringLiteral("omschrijving te lang"),
         vervang(tag, omschrijving, QStringLiteral("      <Omschrijving>") + QString(41, u'x') + QStringLiteral("</Omschrijving>")).join(u'\n'),
         true, {LeesReden::TeLang, regelVan(omschrijving), QStringLiteral("Omschrijving")}},
        {QStringLiteral("vast telefoon te lang"), vervang(vast, vast[vastRelatie - 1], langeTelefoon).join(u'\n'), false,
         {LeesReden::TeLang, vastRelatie, QStringLiteral("Telefoon")}},
        // A text run on past its columns is told, not the field after it that it moved.
        {QStringLiteral("vast omschrijving een teken te lang"), vervang(vast, vast[vastBoeking - 1], langeOmschrijving).join(u'\n'), false,
         {LeesReden::TeLang, vastBoeking, QStringLiteral("Omschrijving")}},
        {QStringLiteral("vaste naam in letters die de codetabel niet kent"), vervang(vast, vast[vastRelatie - 1], cyrillischeNaam).join(u'\n'), false,
         {LeesReden::TeLang, vastRelatie, QStringLiteral("Naam")}},
        // The books keep cents.
        {QStringLiteral("bedrag met drie decimalen"), vervang(tag, debet, QStringLiteral("      <Debet>150.005</Debet>")).join(u'\n'), true,
         {LeesReden::TeVeelDecimalen, regelVan(debet), QStringLiteral("Debet")}},
        {QStringLiteral("vast bedrag met drie decimalen"), vervang(vast, vast[vastBoeking - 1], fijnBedrag).join(u'\n'), false,
         {LeesReden::TeVeelDecimalen, vastBoeking, QStringLiteral("Debet")}},
        {QStringLiteral("getal buiten 16 bits"), vervang(tag, valuta, QStringLiteral("    <Valuta>40000</Valuta>")).join(u'\n'), true,
         {LeesReden::OngeldigGetal, regelVan(valuta), QStringLiteral("Valuta")}},
        {QStringLiteral("tekst tussen de velden"), vervang(tag, omschrijving, omschrijving + QStringLiteral(" zaal")).join(u'\n'), true,
         {LeesReden::OnbekendeRegel, regelVan(omschrijving), QStringLiteral("Omschrijving")}},
        {QStringLiteral("leeg"), QString(), true, {LeesReden::LeegBestand, 0, {}}},
        {QStringLiteral("vast leeg"), QStringLiteral("\r\n  \r\n"), false, {LeesReden::LeegBestand, 0, {}}},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(Fout(g.bestand, g.tag), g.fout) << g.naam.toStdString();
}

// A document that contradicts itself or what the season holds is refused, in both forms, with the line of
// the record at fault and the field: a key twice, a contribution of no member of the season and one of a
// provisional member who waits for the season's own. (What the records name in the books and whether a
// document balances are the stored books' rules, which the import checks after its writes.)
TEST(FinancieelDocument, EenDocumentDatZichzelfOfHetSeizoenTegensprekt)
{
    // The members of the season: 7 and 12; provisional member -3 of the file waits.
    const Bekend hier{{7, 12}, {-3}};
    struct Geval {
        const char* naam;
        std::function<void(Document&)> wijzig;
        LeesReden reden;
        const char* record; // the tag of the record at fault, and which of its section's records it is
        int nummer;
        const char* veld;
        const char* waarde;
    };
    const Geval gevallen[] = {
        {"rekening twee keer", [](Document& d) { d.rekeningen.push_back({1000, 1, QStringLiteral("Bank")}); }, LeesReden::DubbeleSleutel,
         "Rekening", 3, "Rekeningnummer", "1000"},
        // Of two keys given twice, the one whose second record comes first in the file.
        {"twee rekeningen twee keer", [](Document& d) { d.rekeningen.push_back({8000, 1, QStringLiteral("Bank")}); d.rekeningen.push_back({1000, 1, QStringLiteral("Kas")}); },
         LeesReden::DubbeleSleutel, "Rekening", 3, "Rekeningnummer", "8000"},
        {"boekingsregel twee keer", [](Document& d) { d.boekingen.push_back(d.boekingen[2]); }, LeesReden::DubbeleSleutel, "Boeking", 4,
         "Regelnummer", "-1"},
        {"relatie twee keer", [](Document& d) { d.relaties.push_back(d.relaties[1]); }, LeesReden::DubbeleSleutel, "Relatie", 3,
         "Relatienummer", "4"},
        {"twee relaties volgen een relatie", [](Document& d) { d.relaties[1].VorigeRelatie = 2; }, LeesReden::DubbeleSleutel, "Relatie", 2,
         "VorigeRelatie", "2"},
        {"contributie van een niet-lid", [](Document& d) { d.leden[1].Lidnummer = 99; }, LeesReden::OnbekendLid, "Lid", 2,
         "Lidnummer", "99"},
        {"contributie van een wachtend voorlopig lid", [](Document& d) { d.leden[1].Lidnummer = -3; }, LeesReden::WachtendLid, "Lid", 2,
         "Lidnummer", "-3"},
        {"relatie van een wachtend voorlopig lid", [](Document& d) { d.relaties[0].LidNummer = -3; }, LeesReden::WachtendLid, "Relatie", 1,
         "LidNummer", "-3"},
    };
    // The fixed-column form's comment line of each record's section.
    const std::map<QString, QString> commentaar{{QStringLiteral("Rekening"), QStringLiteral("//  de rekeninggegevens")},
                                                {QStringLiteral("Boeking"), QStringLiteral("//  de boekingsgegevens")},
                                                {QStringLiteral("Relatie"), QStringLiteral("//  de relaties")},
                                                {QStringLiteral("Lid"), QStringLiteral("// ledendebiteuren gegevens")}};
    const auto controleer = [&hier](const Document& d) {
        ControleerSamenhang(d);
        ControleerVerwijzingen(d, hier);
    };
    for (const Geval& g : gevallen) {
        Document d = Voorbeeld();
        g.wijzig(d);
        for (const bool tag : {true, false}) {
            SCOPED_TRACE(std::string(g.naam) + (tag ? " (tag)" : " (vast)"));
            const QStringList regels = (tag ? TagLeden : VasteLeden) + (tag ? SchrijfTag(d) : SchrijfVast(d));
            int regel = 0;
            if (tag) {
                for (int i = 0, n = g.nummer; i < regels.size() && regel == 0; ++i)
                    if (regels[i] == QStringLiteral("    <%1>").arg(QString::fromLatin1(g.record)) && --n == 0)
                        regel = i + 1;
            } else {
                regel = int(regels.indexOf(commentaar.at(QString::fromLatin1(g.record)))) + 1 + g.nummer;
            }
            const QString tekst = regels.join(QStringLiteral("\r\n"));
            const Document gelezen = tag ? LeesTag(tekst) : LeesVast(tekst);
            try {
                controleer(gelezen);
                ADD_FAILURE() << "passed";
            } catch (const LeesFout& f) {
                EXPECT_EQ(std::tuple(f.reden, f.regel, f.veld, f.waarde),
                          std::tuple(g.reden, regel, QString::fromLatin1(g.veld), QString::fromLatin1(g.waarde)));
            }
        }
    }
    // The example itself holds together with what the season holds.
    EXPECT_NO_THROW(controleer(Voorbeeld()));
}

// Control characters (tab and line breaks too, coded or not) are left out of every text, a tab of the
// fixed-column form standing for a blank; a hexadecimal reference reads as a decimal one; a date with a
// day or month of one digit reads as a date field reads it.
TEST(FinancieelDocument, StuurtekensHexadecimaalEnKorteDatums)
{
    QString tag = UitBestand(Bestand(TagLeden, SchrijfTag(Voorbeeld())));
    tag.replace(QStringLiteral("<Omschrijving>Kas</Omschrijving>"), QStringLiteral("<Omschrijving>K\ra&#13;&#x73;\t</Omschrijving>"));
    tag.replace(QStringLiteral("<Invoerdatum>01-11-2024</Invoerdatum>"), QStringLiteral("<Invoerdatum>1-11-2024</Invoerdatum>"));
    const Document t = LeesTag(tag);
    EXPECT_EQ(t.rekeningen[0].Omschrijving, QStringLiteral("Kas"));
    EXPECT_EQ(t.betalingen[0].Invoerdatum, QDate(2024, 11, 1));

    QStringList vast = VasteLeden + SchrijfVast(Voorbeeld());
    const qsizetype rekening = vast.indexOf(QStringLiteral("//  de rekeninggegevens")) + 1;
    ASSERT_GT(rekening, 0);
    ASSERT_EQ(vast[rekening].mid(15, 3), QStringLiteral("Kas"));
    vast[rekening].replace(15, 3, QStringLiteral("K\rs"));
    EXPECT_EQ(LeesVast(vast.join(QStringLiteral("\r\n"))).rekeningen[0].Omschrijving, QStringLiteral("Ks"));
    vast[rekening].replace(15, 3, QStringLiteral("K\ts"));
    EXPECT_EQ(LeesVast(vast.join(QStringLiteral("\r\n"))).rekeningen[0].Omschrijving, QStringLiteral("K s"));
}

// Seeded random damage (characters changed, removed, lines cut) is read or refused, never more.
TEST(FinancieelDocument, WillekeurigBeschadigdeBestandenWordenGelezenOfGeweigerd)
{
    const QString tag = UitBestand(Bestand(TagLeden, SchrijfTag(Voorbeeld())));
    const QString vast = UitBestand(Bestand(VasteLeden, SchrijfVast(Voorbeeld())));
    std::mt19937 rnd(36);
    const QString tekens = QStringLiteral("<>/&#;0123456789-. \r\nJNabc\u00e9");
    int geweigerd = 0;
    for (int i = 0; i < 400; ++i) {
        QString b = i % 2 ? tag : vast;
        for (int k = 0; k < 1 + i % 5; ++k) {
            const int plaats = std::uniform_int_distribution<int>(0, int(b.size()) - 1)(rnd);
            switch (rnd() % 3) {
            case 0: b[plaats] = tekens[int(rnd() % tekens.size())]; break;
            case 1: b.remove(plaats, 1 + int(rnd() % 40)); break;
            default: b.truncate(plaats); break;
            }
            if (b.isEmpty())
                break;
        }
        try {
            i % 2 ? LeesTag(b) : LeesVast(b);
        } catch (const LeesFout& f) {
            ++geweigerd;
            EXPECT_GE(f.regel, 0);
        }
    }
    EXPECT_GT(geweigerd, 100);
}

} // namespace
} // namespace club::uitwisseling::financieel
