// Hostile names through every kind of output: the names of the list tests (markup, quotes,
// ampersands) with NUL, BEL, ESC, DEL, the C1 controls NEL and CSI and the line and paragraph
// separators in them. A representative list of each writer (a round's results over the database, a
// cross table, a pairing with its own text, HTML, hand list and print, address labels, an e-mail)
// is written, and each output is read back as its reader would: no control character survives,
// no markup from the data does either, and the visible part of each name is still there.
#include "app/listkit/filenames.h"
#include "app/listkit/listprinter.h"
#include "app/listkit/listwriters.h"
#include "app/lists/lijstmaten.h"
#include "competition/pairing/afdrukmodellen.h"
#include "competition/pairing/lijsten.h"
#include "competition/results/rondeweergave.h"
#include "competition/roundlists/rondelijsten.h"
#include "competition/standingslists/tabeluitvoer.h"
#include "members/labels.h"
#include "platform/controlchars.h"
#include "platform/net/mail.h"
#include "testservers.h"
#include "uitslaghulp.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <climits>

namespace club::test {
namespace {

// The names: the list tests' markup, and every kind of control character between the letters (as
// long as the database's columns take: 16 and 25 characters).
const QString Voornaam = QStringLiteral("<b>Jan") + QChar(0) + QChar(7) + QStringLiteral("&\"Piet\"");
const QString Naam = QChar(0x1B) + QStringLiteral("<script>") + QChar(0x7F) + QChar(0x85) + QStringLiteral("x</script>")
    + QChar(0x2028) + QChar(0x2029) + QChar(0x9B);
// What a reader sees of them.
const QString ZichtbareVoornaam = QStringLiteral("<b>Jan&\"Piet\"");
const QString ZichtbareNaam = QStringLiteral("<script>x</script>");

std::string str(const QString& s)
{
    return s.toStdString();
}

// The control characters still in a text, as "U+0007 at 12" for the failure message.
QString Stuurtekens(const QString& tekst)
{
    QStringList gevonden;
    for (qsizetype i = 0; i < tekst.size(); ++i)
        if (isDroppedControl(tekst[i].unicode()))
            gevonden << QStringLiteral("U+%1 at %2").arg(tekst[i].unicode(), 4, 16, QLatin1Char('0')).arg(i);
    return gevonden.join(QLatin1String(", "));
}

// An HTML page as a browser reads its characters: the bytes in the page's charset, numeric
// references resolved (a control character may hide in "&#7;" too).
QString HtmlTekens(const QByteArray& pagina)
{
    QString tekst = pagina.contains("charset=UTF-8") ? QString::fromUtf8(pagina) : QString::fromLatin1(pagina);
    static const QRegularExpression verwijzing(QStringLiteral("&#(x?)([0-9a-fA-F]+);"));
    QString uit;
    qsizetype vanaf = 0;
    for (auto it = verwijzing.globalMatch(tekst); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        uit += tekst.mid(vanaf, m.capturedStart() - vanaf);
        uit += QChar::fromUcs4(m.captured(2).toUInt(nullptr, m.captured(1).isEmpty() ? 10 : 16));
        vanaf = m.capturedEnd();
    }
    return uit + tekst.mid(vanaf);
}

// A paint device that keeps the texts drawn on it instead of drawing them: what a printer, a PDF
// writer or a picture would get.
class TekstOpname : public QPaintDevice {
public:
    QStringList teksten() const { return engine_.teksten; }
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 794;
        case PdmHeight: return 1123;
        case PdmWidthMM: return 210;
        case PdmHeightMM: return 297;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        QStringList teksten;
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { teksten << item.text(); }
        Type type() const override { return QPaintEngine::User; }
    };
    mutable Engine engine_;
};

// Every page of a print, drawn through `schilder`, as the texts drawn.
QString Afgedrukt(int paginas, const std::function<void(QPainter&, int)>& schilder)
{
    TekstOpname opname;
    {
        QPainter painter(&opname);
        for (int i = 0; i < paginas; ++i)
            schilder(painter, i);
    }
    return opname.teksten().join(QLatin1Char('\n'));
}

// One output checked: no control character, no markup from the data, and the names still readable
// (as far as the output shows them: `delen` are the parts it must hold).
void Controleer(const char* uitvoer, const QString& tekst, const QStringList& delen, bool html = false)
{
    SCOPED_TRACE(uitvoer);
    EXPECT_TRUE(Stuurtekens(tekst).isEmpty()) << Stuurtekens(tekst).toStdString() << "\n" << str(tekst);
    if (html)
        EXPECT_FALSE(tekst.contains(QLatin1String("<script>"))) << str(tekst);
    for (const QString& deel : delen)
        EXPECT_TRUE(tekst.contains(deel)) << str(deel) << " not in\n" << str(tekst);
}

QString Escaped(const QString& tekst)
{
    return listkit::htmlEscape(tekst);
}

TAlgemeen Algemeen(bool utf8)
{
    TAlgemeen s;
    s.HTMLCharsetUTF8 = utf8;
    s.HTMLLijstFontName = s.HTMLHeaderFontName = QStringLiteral("Arial");
    s.HTMLBackgrnd = s.HTMLEvenBackgrnd = s.HTMLHeaderBackgrnd = QStringLiteral("FFFFFF");
    s.HTMLWebsiteLijstFontColor = s.HTMLWebsiteHeaderFontColor = QStringLiteral("000000");
    s.PrintLijstFontName = s.PrintLijstKopFontName = QStringLiteral("Arial");
    s.LetterGrootte = 10;
    s.LetterGrootteKop = 14;
    s.AantalRegels = 60;
    s.LetterGrootteEtiket = 10;
    s.AantalKolommen = 3;
    s.AantalMMHoogte = 38;
    return s;
}

// The writers of a list-kit list: text, HTML in both charsets, CSV and the printed pages.
void ControleerLijst(const listkit::ListDescription& d, const QStringList& delen)
{
    Controleer("text", QString::fromUtf8(listkit::textList(d)), delen);
    QStringList escaped;
    for (const QString& deel : delen)
        escaped << Escaped(deel);
    for (bool utf8 : {true, false}) {
        SCOPED_TRACE(utf8 ? "UTF-8" : "ISO-8859-1");
        Controleer("HTML", HtmlTekens(listkit::htmlList(d, Algemeen(utf8))), escaped, true);
    }
    QStringList inCsv; // a quote in a field is doubled
    for (const QString& deel : delen)
        inCsv << QString(deel).replace(QLatin1Char('"'), QLatin1String("\"\""));
    Controleer("CSV", QString::fromUtf8(listkit::csvList(d)), inCsv);
    const listkit::ListPrinter printer(d, Algemeen(true), listkit::PageHeader{QImage(), Naam, QStringLiteral("1-10-2024")});
    Controleer("print", Afgedrukt(printer.pageCount(), [&](QPainter& p, int i) { printer.paintPage(p, i); }), delen);
}

struct Uitvoer : UitslagTest {
    Uitvoer()
    {
        p.db.updateRows(QStringLiteral("Spelers"), {{"Spelernummer", 3}}, {{"Voornaam", Voornaam}, {"Naam", Naam}});
    }
    void partij(int ronde, int wit, int zwart, int score, int nr)
    {
        for (const auto& [lid, tegen, s, kleur] :
             {std::tuple{wit, zwart, score, "W"}, std::tuple{zwart, wit, 2 - score, "Z"}})
            p.db.insertRow(QStringLiteral("RndUitsl"), {{"Jaar", Jaar}, {"Groep", 1}, {"Ronde", ronde}, {"Lidnummer", lid},
                                                        {"WedstrijdType", 0}, {"LidnummerTegenstander", tegen},
                                                        {"Score", s}, {"Kleur", kleur}, {"Nr", nr}});
    }
};

} // namespace

// The rule itself: which characters go, and that everything else stays as it was.
TEST(Stuurtekens, TheRuleDropsControlsAndKeepsTabsAndLineBreaks)
{
    struct Geval {
        QString in;
        QString uit;
    };
    const Geval gevallen[] = {
        {QStringLiteral("Jan Bakker"), QStringLiteral("Jan Bakker")},
        {QString(), QString()},
        {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), QStringLiteral("ab")},                    // NUL
        {QStringLiteral("a") + QChar(7) + QChar(8) + QStringLiteral("b"), QStringLiteral("ab")},         // BEL, BS
        {QChar(0x1B) + QStringLiteral("[31mrood"), QStringLiteral("[31mrood")},                          // ESC
        {QStringLiteral("a") + QChar(0x0B) + QChar(0x0C) + QStringLiteral("b"), QStringLiteral("ab")},   // VT, FF
        {QStringLiteral("a") + QChar(0x1F) + QChar(0x7F) + QStringLiteral("b"), QStringLiteral("ab")},   // US, DEL
        {QStringLiteral("a") + QChar(0x80) + QChar(0x85) + QChar(0x9B) + QChar(0x9F) + QStringLiteral("b"),
         QStringLiteral("ab")},                                                                          // C1, NEL, CSI
        {QStringLiteral("a") + QChar(0x2028) + QChar(0x2029) + QStringLiteral("b"), QStringLiteral("ab")}, // separators
        {QStringLiteral("a\tb\r\nc\nd\re"), QStringLiteral("a\tb\r\nc\nd\re")},                          // kept
        {QString::fromUtf8("Zoë Ångström € \u00A0 \u00A1 \u2027 \u202A 😀"),
         QString::fromUtf8("Zoë Ångström € \u00A0 \u00A1 \u2027 \u202A 😀")},                              // kept
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(str(g.in.toUtf8().toPercentEncoding()));
        EXPECT_EQ(withoutControls(g.in), g.uit);
    }
    for (char16_t c = 0; c < 0x3000; ++c) {
        const bool verwacht = (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || (c >= 0x7F && c <= 0x9F)
            || c == 0x2028 || c == 0x2029;
        EXPECT_EQ(isDroppedControl(c), verwacht) << int(c);
    }
    // A file name proposed from a title also loses them, as it loses tabs and line breaks.
    EXPECT_EQ(listkit::fileNameWord(QStringLiteral("Stand") + QChar(0x85) + QStringLiteral("\t2024/25") + QChar(0x2028)),
              QStringLiteral("Stand2024-25"));
}

// A round's results over the database, through the list kit's writers; the padded text file still
// lines up (each cell is cleaned before it is padded to its column).
TEST_F(Uitvoer, TheRoundResultsList)
{
    partij(1, 1, 2, 2, 1);
    partij(1, 3, 4, 1, 2);
    competitie().LaatstIngevoerdeRonde = 1;
    bewaarCompetitie();
    p.sel.HuidigeRonde = 1;
    p.sel.StartRonde = 1;
    const std::vector<UitslagRegel> regels = roundlists::LeesRondeUitslagen(LijstOmgeving::Van(p), 1, 1);
    ASSERT_EQ(regels.size(), 2u);
    RondeWeergave w(LijstOmgeving::Van(p), 1, BepaalUitslagTekst(LijstOmgeving::Van(p)), NaamBreedtes{0, 0, 40, 60, 100});
    listkit::ListDescription d = UitslagenLijst(LijstOmgeving::Van(p), w, regels, QStringLiteral("Ronde 1") + QChar(7));
    d.title += QChar(0x1B);
    ControleerLijst(d, {ZichtbareVoornaam, ZichtbareNaam});

    const QStringList regelsTekst = QString::fromUtf8(listkit::textList(d)).split(QLatin1Char('\n'));
    QStringList rijen;
    for (const QString& r : regelsTekst)
        if (r.contains(QLatin1String("Speler2")) || r.contains(QLatin1String("Speler4")))
            rijen << r;
    ASSERT_EQ(rijen.size(), 2) << str(regelsTekst.join(u'|'));
    EXPECT_EQ(rijen[0].size(), rijen[1].size()) << str(rijen.join(u'|'));
}

// The cross table: the list kit's text and print, and its own HTML page.
TEST(UitvoerTabel, TheCrossTableAndItsOwnPage)
{
    using namespace standingslists;
    KruistabelInvoer in;
    for (int lid : {11, 12, 13}) {
        TabelSpeler s;
        s.Lidnummer = lid;
        s.Voornaam = lid == 12 ? Voornaam : QStringLiteral("Anna");
        s.Naam = lid == 12 ? Naam : QStringLiteral("Speler%1").arg(lid);
        s.Speelt = true;
        s.HeeftStand = true;
        s.TotaalPunten = 14 - lid;
        in.spelers.push_back(s);
    }
    auto rij = [](int lid, int tegen, double punten, const char* kleur) {
        standings::Uitslag u;
        u.Lidnummer = lid;
        u.Ronde = 1;
        u.LidnummerTegenstander = tegen;
        u.Punten = punten;
        u.BordPunten = punten;
        u.Kleur = QString::fromLatin1(kleur);
        return u;
    };
    in.uitslagen = {rij(11, 12, 1, "W"), rij(12, 11, 0, "Z")};
    in.StartRonde = in.EindRonde = 1;
    in.opmaak.BreedtePunten = 5;
    TabelKop kop;
    kop.titel = QStringLiteral("Kruistabel") + QChar(0) + QStringLiteral(" ronde 1");
    kop.lijstNaam = QStringLiteral("Kruistabel") + QChar(0x1B);
    kop.BreedteVoornaam = 40;
    kop.BreedteNaam = 60;
    const Kruistabel t = BouwKruistabel(in);
    const TabelPrintModel model = KruistabelPrintModel(t.n, 10, kop, in.opmaak.BreedtePunten);
    const listkit::ListDescription d = KruistabelLijst(t, in.spelers, kop, in.opmaak, model);
    Controleer("text", QString::fromUtf8(listkit::textList(d)), {ZichtbareVoornaam, ZichtbareNaam});
    const listkit::ListPrinter printer(d, Algemeen(true), listkit::PageHeader{});
    Controleer("print", Afgedrukt(printer.pageCount(), [&](QPainter& p, int i) { printer.paintPage(p, i); }),
               {ZichtbareVoornaam, ZichtbareNaam});
    for (bool utf8 : {true, false}) {
        SCOPED_TRACE(utf8 ? "UTF-8" : "ISO-8859-1");
        Controleer("own HTML page", HtmlTekens(KruistabelHtml(t, in.spelers, kop, in.opmaak, Algemeen(utf8), 1)),
                   {Escaped(ZichtbareVoornaam), Escaped(ZichtbareNaam)}, true);
    }
}

// The pairing's own writers: text, HTML, the list for pairing by hand and the printed list.
TEST(UitvoerIndeling, ThePairingsOwnWriters)
{
    using namespace pairing;
    LijstGegevens g;
    g.BasisTitel = QStringLiteral("Indeling");
    g.RondeOmschrijving = QStringLiteral("Ronde 3") + QChar(0x85);
    g.IndelingsRonde = 3;
    g.CompetitieNaam = QStringLiteral("Interne") + QChar(7);
    g.Groep = 1;
    g.SeizoenTekst = QStringLiteral("24/25");
    g.BreedteVoornaam = 40;
    g.BreedteNaam = 60;
    g.KolomWit = QStringLiteral("Wit");
    g.KolomZwart = QStringLiteral("Zwart");
    g.Woord = [](tekst::Bericht b) { return QStringLiteral("w%1").arg(b.VolgNr()); };
    g.Namen[1] = IndelingsLid{1, 1, Voornaam, Naam};
    g.Namen[2] = IndelingsLid{2, 2, QStringLiteral("Anna"), QStringLiteral("Speler2")};
    g.Namen[3] = IndelingsLid{3, 3, QStringLiteral("Bram"), QStringLiteral("Speler3") + QChar(0)};
    g.Redenen[25] = QStringLiteral("Vakantie") + QChar(0x1B);
    Indeling ind;
    ind.regels = {Regel{1, 2}, Regel{3, 0, 35}};
    // The text file shows the names cut to their widths.
    const QString voornaamInTekst = ZichtbareVoornaam.left(g.BreedteVoornaam);

    Controleer("text", QString::fromUtf8(listkit::textBytes(IndelingAlsTekst(ind, g))), {voornaamInTekst, ZichtbareNaam});
    for (bool utf8 : {true, false}) {
        SCOPED_TRACE(utf8 ? "UTF-8" : "ISO-8859-1");
        const QStringList html = IndelingAlsHtml(ind, g, Algemeen(utf8));
        Controleer("HTML", HtmlTekens(listkit::htmlBytes(html.join(QLatin1Char('\n')), Algemeen(utf8))),
                   {Escaped(ZichtbareNaam)}, true);
    }

    Instellingen inst;
    inst.IndelingsRonde = 2;
    inst.groep.LaatstIngevoerdeRonde = 1;
    std::vector<Lid> leden;
    for (int i = 1; i <= 3; ++i) {
        Lid l;
        l.Lidnummer = i;
        l.Voornaam = i == 1 ? Voornaam : QStringLiteral("V%1").arg(i);
        l.Naam = i == 1 ? Naam : QStringLiteral("Lid%1").arg(i);
        l.stand = Stand{};
        l.deelname = Deelname{};
        l.deelname->LidVolgnummer = i;
        l.uitslagen.resize(2);
        leden.push_back(l);
    }
    const QStringList hand = HandIndelingLijst(inst, leden, g, HandLijstGegevens{Naam, QStringLiteral("Ronde 3"), Voornaam, {}});
    Controleer("hand list", QString::fromUtf8(listkit::textBytes(hand)), {ZichtbareNaam});

    afdruk::IndelingAfdrukInvoer in;
    afdruk::Ronde ronde;
    ronde.g = g;
    ronde.regels = ind.regels;
    in.rondes = {ronde};
    in.label = [](int n) { return QStringLiteral("label%1").arg(n) + QChar(0x9B); };
    in.a = Algemeen(true);
    in.kop.clubnaam = Naam;
    const afdruk::Afdruk a = afdruk::IndelingAfdruk(in);
    Controleer("print", Afgedrukt(a.pageCount(), [&](QPainter& p, int i) { listkit::paintPage(p, a, i); }),
               {ZichtbareNaam});
}

// Address labels, printed and as pictures (both paint the same pages).
TEST(UitvoerEtiketten, AddressLabels)
{
    const leden::EtiketPrinter printer({leden::EtiketTekst{Voornaam + QLatin1Char(' ') + Naam, QStringLiteral("Dorpsstraat 1") + QChar(0x2028),
                                             QStringLiteral("1234 AB  ") + QChar(7) + QStringLiteral("DORP")}},
                                Algemeen(true));
    Controleer("labels", Afgedrukt(printer.pageCount(), [&](QPainter& p, int i) { printer.paintPage(p, i); }),
               {QStringLiteral("Dorpsstraat 1"), QStringLiteral("1234 AB  DORP")});
}

// An e-mail: its subject, its body and its attachment's name, as a mail program reads them.
TEST(UitvoerEmail, SubjectBodyAndAttachmentName)
{
    if (const QString why = SmtpTestServer::unavailable(); !why.isEmpty())
        GTEST_SKIP() << str(why);
    SmtpTestServer smtp;
    ASSERT_TRUE(smtp.start()) << str(smtp.error());
    QTemporaryDir dir;
    const QString bijlage = dir.filePath(QStringLiteral("lijst.txt"));
    ASSERT_TRUE(putFile(bijlage, "stand\n"));

    net::MailSettings s;
    s.host = smtp.host();
    s.port = smtp.port();
    net::MailMessage m;
    m.from = QStringLiteral("secretaris@club.nl");
    m.to = QStringLiteral("leden@club.nl");
    m.subject = QStringLiteral("Stand ") + Naam;
    m.body = QStringLiteral("Beste ") + Voornaam + QStringLiteral(",\n\tde stand") + QChar(0x1B) + QStringLiteral(".\n");
    m.attachments.push_back({bijlage, QStringLiteral("stand") + QChar(0x85) + QChar(0) + QStringLiteral(".txt")});
    const net::Result r = net::sendMail(s, m);
    ASSERT_TRUE(r.ok) << str(r.error);
    const auto ontvangen = smtp.messages();
    ASSERT_EQ(ontvangen.size(), 1u);
    const ParsedMail mail = parseMail(ontvangen[0].data);
    ASSERT_TRUE(mail.error.isEmpty()) << str(mail.error);
    EXPECT_TRUE(mail.defects.isEmpty()) << str(mail.defects.join(u'\n'));
    Controleer("subject", mail.header(QStringLiteral("Subject")), {QStringLiteral("Stand ") + ZichtbareNaam});
    Controleer("body", mail.body, {QStringLiteral("Beste ") + ZichtbareVoornaam + QStringLiteral(",\n\tde stand.\n")});
    ASSERT_EQ(mail.attachments.size(), 1u);
    Controleer("attachment name", mail.attachments[0].fileName, {QStringLiteral("stand.txt")});
}

} // namespace club::test
