#include "tabeluitvoer.h"

#include "app/listkit/listwriters.h"
#include "app/records/algemeen.h"

#include <cmath>

namespace club::standingslists {

using listkit::Alignment;
using listkit::Column;
using listkit::htmlEscape;
using listkit::Orientation;

QString WaardeTekst(const TabelSpeler& s, const TabelKop& kop, const CelOpmaak& opmaak)
{
    if (!s.HeeftStand)
        return {};
    return kop.perc ? PercentageTekst(s.Percentage, opmaak) : PuntenTekst(s.TotaalPunten, opmaak);
}

std::vector<int> TabelNummers(const std::vector<TabelSpeler>& spelers, bool perSubgroep)
{
    std::vector<int> nummers;
    nummers.reserve(spelers.size());
    int teller = 0;
    for (size_t i = 0; i < spelers.size(); ++i) {
        if (perSubgroep && (i == 0 || spelers[i].Subgroep != spelers[i - 1].Subgroep))
            teller = 0;
        nummers.push_back(++teller);
    }
    return nummers;
}

// ---- Print models ----------------------------------------------------------------------------------

namespace {

constexpr int PortretBreedte = 718;
constexpr int LandschapBreedte = 1047;
// The list kit places the first printed column this far from the left edge.
constexpr int KitLinks = 7;

int Karakterbreedte(int LetterGrootte)
{
    return int(RoundHalfEven(0.8 * std::max(1, LetterGrootte)));
}

// The name columns share what the fixed part leaves, in the proportion of their character widths.
void VerdeelNamen(TabelPrintModel& m, int rest, const TabelKop& kop)
{
    rest = std::max(0, rest);
    if (kop.team) {
        m.vast[1] = 0;
        m.vast[2] = rest;
        return;
    }
    const int bv = std::max(1, kop.BreedteVoornaam);
    const int bn = std::max(1, kop.BreedteNaam);
    m.vast[1] = rest * bv / (bv + bn);
    m.vast[2] = rest - m.vast[1];
}

void Beslis(TabelPrintModel& m)
{
    m.breedte = m.vasteBreedte + m.kolommen * m.kolomBreedte;
    m.orientatie = m.breedte > PortretBreedte ? Orientation::Landscape : Orientation::Portrait;
    if (m.kolommen > MaxPrintKolommen)
        m.bezwaar = PrintBezwaar::TeVeelKolommen;
    else if (m.breedte > LandschapBreedte)
        m.bezwaar = PrintBezwaar::TeBreed;
}

} // namespace

TabelPrintModel KruistabelPrintModel(int spelers, int LetterGrootte, const TabelKop& kop, int BreedtePunten)
{
    TabelPrintModel m;
    m.u = Karakterbreedte(LetterGrootte);
    m.kolomBreedte = m.u * std::max(1, BreedtePunten - 1);
    m.kolommen = std::max(0, spelers);
    m.vasteBreedte = 30 * m.u;
    m.vast[0] = 3 * m.u;
    m.vast[3] = 6 * m.u;
    m.vast[4] = 0;
    VerdeelNamen(m, m.vasteBreedte - KitLinks - m.vast[0] - m.vast[3], kop);
    Beslis(m);
    return m;
}

TabelPrintModel ScoretabelPrintModel(int rondes, int LetterGrootte, const TabelKop& kop, int BreedtePunten,
                                     int PuntenSysteem, bool waardeKolom)
{
    TabelPrintModel m;
    m.u = Karakterbreedte(LetterGrootte);
    const int tekens = PuntenSysteem == standings::Zwitsers ? BreedtePunten - 2
                       : PuntenSysteem == standings::Alkmaar ? BreedtePunten - 1
                                                             : BreedtePunten;
    m.kolomBreedte = m.u * std::max(1, tekens);
    m.kolommen = std::max(0, rondes);
    m.vasteBreedte = 28 * m.u + 8;
    m.vast[0] = 3 * m.u;
    m.vast[3] = 6 * m.u;
    m.vast[4] = waardeKolom ? 6 * m.u : 0;
    VerdeelNamen(m, m.vasteBreedte - KitLinks - m.vast[0] - m.vast[3] - m.vast[4], kop);
    Beslis(m);
    return m;
}

// ---- Shared HTML pieces ----------------------------------------------------------------------------

namespace {

constexpr int Vet = 1;
constexpr int Schuin = 2;

QString Instelling(const QString& waarde)
{
    return htmlEscape(waarde.trimmed());
}

QString TabelStart(const TAlgemeen& s, bool metKleur)
{
    QString uit = QStringLiteral("<table border");
    uit += s.HTMLBorder ? QLatin1String("=\"1\" cellspacing=\"") : QLatin1String("=\"0\" cellspacing=\"");
    uit += QString::number(s.RuimteTussenCellen) + QLatin1Char('"');
    uit += QLatin1String(" style=\"font-size:") + QString::number(s.LetterGrootteHTML) + QLatin1String("pt;");
    if (metKleur) {
        uit += QLatin1String(" color: #") + Instelling(s.HTMLWebsiteLijstFontColor) + QLatin1Char(';');
        if (s.HTMLLijstFontStyle & Vet)
            uit += QLatin1String(" font-weight:bold;");
    }
    uit += s.HTMLTransparant ? QStringLiteral(" background-color: transparent;\">\n")
                             : QLatin1String(" background-color: #") + Instelling(s.HTMLBackgrnd)
                                   + QLatin1String(";\">\n");
    return uit;
}

// Document head, table start and the title row spanning `kolommen` columns.
QString Kop(const TAlgemeen& s, const QString& lijstNaam, const QString& titel, int kolommen)
{
    QString uit;
    uit += QLatin1String("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                         "\"http://www.w3.org/TR/html4/loose.dtd\">\n");
    uit += QLatin1String("<html><head><title>") + htmlEscape(lijstNaam) + QLatin1String("</title>\n");
    uit += s.HTMLCharsetUTF8
        ? QLatin1String("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\n")
        : QLatin1String("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\">\n");
    uit += QLatin1String("<style type=\"text/css\">\n<!--\n.wrap {white-space:nowrap;}\n");
    uit += QLatin1String(".even {background-color:#") + Instelling(s.HTMLEvenBackgrnd) + QLatin1String("}\n");
    uit += QLatin1String("td {padding: 2px}\n-->\n</style>\n");
    uit += QLatin1String("</head><body style=\"font-family:") + Instelling(s.HTMLLijstFontName) + QLatin1String("\">\n");
    uit += TabelStart(s, true);

    const bool schuin = s.HTMLHeaderFontStyle & Schuin;
    uit += QLatin1String("<tr><td class=\"wrap\" align=\"center\" colspan=\"") + QString::number(kolommen)
        + QLatin1Char('"');
    uit += QLatin1String(" style=\"font-size:") + QString::number(s.HTMLHeaderLetterGrootte)
        + QLatin1String("pt; font-family:") + Instelling(s.HTMLHeaderFontName) + QLatin1Char(';');
    uit += QLatin1String(" color: #") + Instelling(s.HTMLWebsiteHeaderFontColor) + QLatin1Char(';');
    if (s.HTMLHeaderFontStyle & Vet)
        uit += QLatin1String(" font-weight:bold;");
    if (!s.HTMLHeaderKleurisLijstKleur && !s.HTMLTransparant)
        uit += QLatin1String(" background-color: #") + Instelling(s.HTMLHeaderBackgrnd) + QLatin1Char(';');
    uit += schuin ? QLatin1String("\"><i>") : QLatin1String("\">");
    uit += htmlEscape(titel);
    uit += schuin ? QLatin1String("</i></td></tr>\n") : QLatin1String("</td></tr>\n");
    return uit;
}

// The start tag of a heading row.
QString KopRij(const TAlgemeen& s)
{
    const bool achtergrond = !s.HTMLHeaderKleurisLijstKleur && !s.HTMLTransparant;
    if (s.HTMLHeaderFontStyle & Vet)
        return QLatin1String("<tr style=\"font-weight:bold")
            + (achtergrond ? QLatin1String("; background-color: #") + Instelling(s.HTMLHeaderBackgrnd) : QString())
            + QLatin1String("\">");
    if (achtergrond)
        return QLatin1String("<tr style=\"background-color: #") + Instelling(s.HTMLHeaderBackgrnd)
            + QLatin1String("\">");
    return QStringLiteral("<tr>");
}

QString Cel(const QString& attributen, const QString& tekst, bool schuin)
{
    QString inhoud = tekst.isEmpty() ? QStringLiteral("&nbsp;") : htmlEscape(tekst);
    if (schuin)
        inhoud = QLatin1String("<i>") + inhoud + QLatin1String("</i>");
    return QLatin1String("<td") + attributen + QLatin1Char('>') + inhoud + QLatin1String("</td>");
}

const QString Wrap = QStringLiteral(" class=\"wrap\"");
const QString WrapRechts = QStringLiteral(" class=\"wrap\" align=\"right\"");
const QString WrapMidden = QStringLiteral(" class=\"wrap\" align=\"center\"");

QString DataRijStart(int index, const TAlgemeen& s)
{
    return index % 2 == 1 && !s.HTMLTransparant ? QStringLiteral("<tr class=\"even\">") : QStringLiteral("<tr>");
}

// The text of a number cell: right-aligned in 3 characters on screen, trimmed in files.
QString Nummer(int nummer)
{
    return QString::number(nummer);
}

} // namespace

// ---- Cross table -----------------------------------------------------------------------------------

namespace {

const QColor Wit(255, 255, 255);
const QColor Zilver(192, 192, 192);
const QColor Grijs(128, 128, 128);

// The printed opponent cells of row i, after `vast` columns of names and points.
std::vector<listkit::PrintCell> KruisPrintCellen(const Kruistabel& t, int i, int vast)
{
    std::vector<listkit::PrintCell> cellen(size_t(vast + t.n));
    for (int j = 0; j < t.n; ++j) {
        listkit::PrintCell& c = cellen[size_t(vast + j)];
        c.framed = true;
        QString tekst = t.cel(i, j).trimmed();
        if (i == j) {
            c.background = Grijs;
            if (tekst == QLatin1String("X"))
                tekst.clear();
        } else {
            const bool eerstePartij = t.EenPartijPerPaar || (t.TweePartijenPerPaar && tekst.endsWith(QLatin1Char('|')));
            c.background = eerstePartij && t.kleur[size_t(i)][size_t(j)] == QLatin1Char('Z') ? Zilver : Wit;
        }
        c.smaller = tekst.size() >= 2 && !t.TweePartijenPerPaar;
        if (t.TweePartijenPerPaar && tekst.size() > 1 && tekst[1] == QLatin1Char('|')) {
            // One game played: its score in the left half, the right half covered.
            const QString tweede = tekst.mid(2).trimmed();
            c.halves = {listkit::CellHalf{tekst.left(1), QColor()},
                        listkit::CellHalf{tweede, tweede.isEmpty() ? Wit : QColor()}};
        }
        c.text = tekst;
    }
    return cellen;
}

} // namespace

listkit::ListDescription KruistabelLijst(const Kruistabel& t, const std::vector<TabelSpeler>& spelers,
                                         const TabelKop& kop, const CelOpmaak& opmaak, const TabelPrintModel& model)
{
    using listkit::PrintUnit;
    listkit::ListDescription d;
    const int bp = std::max(3, opmaak.BreedtePunten);
    // The number centred, so that it keeps a gap to the name beside it on paper.
    d.columns.push_back({kop.nrKop, 3, Alignment::Centre, double(model.vast[0]), PrintUnit::Pixels});
    if (!kop.team)
        d.columns.push_back(
            {kop.voornaamKop, kop.BreedteVoornaam, Alignment::Left, double(model.vast[1]), PrintUnit::Pixels});
    d.columns.push_back({kop.naamKop, kop.team ? kop.BreedteSpelersnaam : kop.BreedteNaam, Alignment::Left,
                         double(model.vast[2]), PrintUnit::Pixels});
    d.columns.push_back({kop.perc ? QStringLiteral("Perc.") : kop.puntenKop, std::max(6, bp + 1), Alignment::Right,
                         double(model.vast[3]), PrintUnit::Pixels});
    for (int k = 1; k <= t.n; ++k)
        d.columns.push_back({QString::number(k), bp, Alignment::Centre, double(model.kolomBreedte), PrintUnit::Pixels});

    auto rijen = std::make_shared<listkit::TableRows>();
    for (int i = 0; i < t.n && i < int(spelers.size()); ++i) {
        const TabelSpeler& s = spelers[size_t(i)];
        QStringList cellen{Nummer(i + 1)};
        if (!kop.team)
            cellen << s.Voornaam;
        cellen << s.Naam << WaardeTekst(s, kop, opmaak);
        const int vast = int(cellen.size());
        for (int j = 0; j < t.n; ++j)
            cellen << t.cel(i, j);
        rijen->add(std::move(cellen), QString(), QColor(), KruisPrintCellen(t, i, vast));
    }
    d.rows = std::move(rijen);
    d.title = kop.titel;
    d.labels = kop.labels;
    d.baseFileName = kop.basisnaam;
    d.print.kind = listkit::PrintKind::Fixed;
    d.print.headingFactor = 2;
    return d;
}

QByteArray KruistabelHtml(const Kruistabel& t, const std::vector<TabelSpeler>& spelers, const TabelKop& kop,
                          const CelOpmaak& opmaak, const TAlgemeen& s, int LaatstIngevoerdeRonde)
{
    if (t.n == 0)
        return {};
    const bool schuin = s.HTMLLijstFontStyle & Schuin;
    const bool kopSchuin = s.HTMLHeaderFontStyle & Schuin;
    const int w = int(RoundHalfEven(1.5 * s.LetterGrootteHTML));
    const bool kleurTonen = LaatstIngevoerdeRonde < t.n;

    QString uit;
    if (!s.GeenKopInHTML) {
        uit += Kop(s, kop.lijstNaam, kop.titel, t.n + (kop.team ? 4 : 5));
        uit += KopRij(s);
        uit += Cel(Wrap, kop.nrKop, kopSchuin);
        if (!kop.team)
            uit += Cel(Wrap, kop.voornaamKop, kopSchuin);
        uit += Cel(Wrap, kop.naamKop, kopSchuin);
        uit += Cel(WrapRechts, kop.perc ? QStringLiteral("Perc.") : kop.puntenKop, kopSchuin);
        for (int k = 1; k <= t.n; ++k) {
            // Narrow numbers keep the column as wide as the two-digit ones.
            const QString nummer = t.n > 9 && k < 10 ? QChar(0x00A0) + QString::number(k) + QChar(0x00A0)
                                                     : QString::number(k);
            uit += Cel(WrapMidden, nummer, kopSchuin);
        }
        uit += QLatin1String("</tr>\n");
    }

    for (int i = 0; i < t.n; ++i) {
        const TabelSpeler& speler = spelers[size_t(i)];
        uit += DataRijStart(i, s);
        uit += Cel(WrapRechts, Nummer(i + 1), schuin);
        if (!kop.team)
            uit += Cel(Wrap, speler.Voornaam, schuin);
        uit += Cel(Wrap, speler.Naam, schuin);
        uit += Cel(WrapRechts, WaardeTekst(speler, kop, opmaak), schuin);
        for (int j = 0; j < t.n; ++j) {
            QString tekst = t.cel(i, j);
            if (tekst.size() > 2 && tekst.endsWith(QLatin1String(" R")))
                tekst[tekst.size() - 2] = QChar(0x00A0);
            if (i == j) {
                if (tekst.trimmed() == QLatin1String("X"))
                    tekst.clear();
                uit += Cel(WrapMidden + QLatin1String(" style=\"background-color: Gray;\" width=\"")
                               + QString::number(w) + QLatin1Char('"'),
                           tekst, schuin);
            } else if (tekst.isEmpty()) {
                uit += QLatin1String("<td style=\"background-color: White;\" width=\"") + QString::number(w)
                    + QLatin1String("\">&nbsp;</td>");
            } else {
                if (tekst.trimmed() == QLatin1String("."))
                    tekst = QChar(0x00A0) + QStringLiteral(".");
                const bool kleur = (t.EenPartijPerPaar || tekst.endsWith(QLatin1Char('|'))) && kleurTonen
                    && t.kleur[size_t(i)][size_t(j)] == QLatin1Char('Z');
                uit += Cel(WrapMidden
                               + (kleur ? QLatin1String(" style=\"background-color: Silver;\"")
                                        : QLatin1String(" style=\"background-color: White;\"")),
                           tekst, schuin);
            }
        }
        uit += QLatin1String("</tr>\n");
    }
    if (!s.GeenKopInHTML)
        uit += QLatin1String("</table></body></html>\n");
    return listkit::htmlBytes(uit, s);
}

// ---- Score table -----------------------------------------------------------------------------------

std::optional<double> NietGespeeldWaarde(int PuntenSysteem, int StartWaarde, double FactorNietGespRonden)
{
    if (PuntenSysteem == standings::Keizer)
        return StartWaarde * FactorNietGespRonden / 6;
    if (PuntenSysteem == standings::Alkmaar)
        return StartWaarde + 4 * (FactorNietGespRonden - 3);
    return std::nullopt;
}

namespace {

QString RondeKop(const ScoretabelKop& kop, int k)
{
    return QString::number(kop.rondeInCyclus ? k + 1 : kop.StartRonde + k);
}

struct Kleur {
    const char* naam;
    bool midden;
};

Kleur KleurVan(RondeSoort soort)
{
    switch (soort) {
    case RondeSoort::Geen: return {"#FFFFC0", false};
    case RondeSoort::GeenUitslag: return {"Olive", false};
    case RondeSoort::Zwart: return {"Silver", true};
    case RondeSoort::Extern: return {"Teal", true};
    case RondeSoort::Afgezegd: return {"Lime", true};
    case RondeSoort::Oneven: return {"Yellow", true};
    case RondeSoort::Vrijgesteld: return {"Aqua", true};
    case RondeSoort::ReglementairGewonnen: return {"Fuchsia", true};
    case RondeSoort::ReglementairVerloren: return {"Red", true};
    case RondeSoort::EigenReden: return {"SkyBlue", true};
    default: return {"White", true};
    }
}

QString Hoofdletter(QString tekst)
{
    if (!tekst.isEmpty())
        tekst[0] = tekst[0].toUpper();
    return tekst;
}

// The legend of the printed table: the kinds that have a colour of their own beside white and silver.
std::vector<listkit::LegendEntry> PrintLegenda(const ScoretabelKop& kop)
{
    const auto& l = kop.legenda;
    std::vector<listkit::LegendEntry> uit;
    for (auto [soort, tekst] : {std::pair{RondeSoort::Extern, 3}, std::pair{RondeSoort::Afgezegd, 5},
                                std::pair{RondeSoort::Oneven, 4}, std::pair{RondeSoort::Vrijgesteld, 7},
                                std::pair{RondeSoort::ReglementairGewonnen, 6},
                                std::pair{RondeSoort::ReglementairVerloren, 8}, std::pair{RondeSoort::GeenUitslag, 9},
                                std::pair{RondeSoort::Geen, 11}})
        uit.push_back({PrintKleur(soort), Hoofdletter(l[size_t(tekst)])});
    if (kop.eigenRedenen)
        uit.push_back({PrintKleur(RondeSoort::EigenReden), Hoofdletter(l[10])});
    return uit;
}

} // namespace

QColor PrintKleur(RondeSoort soort)
{
    switch (soort) {
    case RondeSoort::Geen: return QColor(255, 255, 192);
    case RondeSoort::GeenUitslag: return QColor(128, 128, 0);
    case RondeSoort::Zwart: return Zilver;
    case RondeSoort::Extern: return QColor(0, 128, 128);
    case RondeSoort::Afgezegd: return QColor(0, 255, 0);
    case RondeSoort::Oneven: return QColor(255, 255, 0);
    case RondeSoort::Vrijgesteld: return QColor(0, 255, 255);
    case RondeSoort::ReglementairGewonnen: return QColor(255, 0, 255);
    case RondeSoort::ReglementairVerloren: return QColor(255, 0, 0);
    case RondeSoort::EigenReden: return QColor(166, 202, 240);
    default: return Wit;
    }
}

listkit::ListDescription ScoretabelLijst(const Scoretabel& t, const std::vector<TabelSpeler>& spelers,
                                         const ScoretabelKop& kop, const CelOpmaak& opmaak,
                                         const TabelPrintModel& model, const std::vector<int>& startWaarden)
{
    using listkit::PrintUnit;
    listkit::ListDescription d;
    const TabelKop& k = kop.kop;
    const int bp = std::max(3, opmaak.BreedtePunten);
    d.columns.push_back({k.nrKop, 3, Alignment::Centre, double(model.vast[0]), PrintUnit::Pixels});
    if (!k.team)
        d.columns.push_back(
            {k.voornaamKop, k.BreedteVoornaam, Alignment::Left, double(model.vast[1]), PrintUnit::Pixels});
    d.columns.push_back({k.naamKop, k.team ? k.BreedteSpelersnaam : k.BreedteNaam, Alignment::Left,
                         double(model.vast[2]), PrintUnit::Pixels});
    d.columns.push_back({k.puntenKop, std::max(6, bp + 1), Alignment::Right, double(model.vast[3]), PrintUnit::Pixels});
    const bool waarde = !kop.waardeKop.isEmpty();
    if (waarde)
        d.columns.push_back(
            {kop.waardeKop, std::max(6, int(kop.waardeKop.size())), Alignment::Right, double(model.vast[4]), PrintUnit::Pixels});
    for (int r = 0; r < t.rondes; ++r)
        d.columns.push_back({RondeKop(kop, r), bp, Alignment::Right, double(model.kolomBreedte), PrintUnit::Pixels});

    const std::vector<int> nummers = TabelNummers(spelers, kop.perSubgroep);
    auto rijen = std::make_shared<listkit::TableRows>();
    for (size_t i = 0; i < spelers.size() && i < t.cellen.size(); ++i) {
        const TabelSpeler& s = spelers[i];
        QStringList cellen{Nummer(nummers[i])};
        if (!k.team)
            cellen << s.Voornaam;
        cellen << s.Naam << WaardeTekst(s, k, opmaak);
        if (waarde)
            cellen << s.Waarde;
        std::vector<listkit::PrintCell> print(size_t(cellen.size()));
        for (const ScoreCel& c : t.cellen[i]) {
            cellen << c.tekst;
            listkit::PrintCell& pc = print.emplace_back();
            pc.framed = true;
            pc.align = Alignment::Centre;
            pc.background = PrintKleur(c.soort);
            if (c.soort == RondeSoort::Geen) {
                const auto v = i < startWaarden.size()
                    ? NietGespeeldWaarde(kop.PuntenSysteem, startWaarden[i], kop.FactorNietGespRonden)
                    : std::nullopt;
                pc.text = v ? PuntenTekst(*v, opmaak).trimmed() : QString();
            } else if (c.soort == RondeSoort::GeenUitslag) {
                const bool waardeVooraf = kop.PuntenSysteem == standings::Keizer || kop.PuntenSysteem == standings::Alkmaar;
                pc.text = waardeVooraf ? PuntenTekst(c.punten, opmaak).trimmed() : QString();
            }
        }
        rijen->add(std::move(cellen), kop.perSubgroep ? s.Subgroep : QString(), QColor(), std::move(print));
    }
    if (t.rondes > 0)
        d.legend = PrintLegenda(kop);
    d.rows = std::move(rijen);
    d.title = k.titel;
    d.subtitle = kop.cyclusRegel;
    d.labels = k.labels;
    d.baseFileName = k.basisnaam;
    d.print.kind = listkit::PrintKind::Fixed;
    d.print.perSubgroup = kop.perSubgroep;
    d.print.headingFactor = 2;
    return d;
}

QByteArray ScoretabelHtml(const Scoretabel& t, const std::vector<TabelSpeler>& spelers, const ScoretabelKop& kop,
                          const CelOpmaak& opmaak, const TAlgemeen& s, const std::vector<int>& startWaarden)
{
    if (spelers.empty())
        return {};
    const TabelKop& k = kop.kop;
    const bool schuin = s.HTMLLijstFontStyle & Schuin;
    const bool kopSchuin = s.HTMLHeaderFontStyle & Schuin;
    const bool waarde = !kop.waardeKop.isEmpty();
    const int vast = (k.team ? 2 : 3) + 1 + (waarde ? 1 : 0);
    const int kolommen = vast + t.rondes;

    QString uit;
    const auto kolomKoppen = [&] {
        QString rij = KopRij(s);
        rij += Cel(Wrap, k.nrKop, kopSchuin);
        if (!k.team)
            rij += Cel(Wrap, k.voornaamKop, kopSchuin);
        rij += Cel(Wrap, k.naamKop, kopSchuin);
        rij += Cel(WrapRechts, k.puntenKop, kopSchuin);
        if (waarde)
            rij += Cel(WrapRechts, kop.waardeKop, kopSchuin);
        for (int r = 0; r < t.rondes; ++r)
            rij += Cel(WrapMidden, RondeKop(kop, r), kopSchuin);
        return rij + QLatin1String("</tr>\n");
    };

    if (!s.GeenKopInHTML) {
        uit += Kop(s, k.lijstNaam, k.titel, kolommen);
        if (!kop.cyclusRegel.isEmpty() || t.rondes > 0) {
            uit += KopRij(s);
            uit += Cel(Wrap + QLatin1String(" colspan=\"") + QString::number(vast) + QLatin1Char('"'), kop.cyclusRegel,
                       kopSchuin);
            if (t.rondes > 0)
                uit += Cel(Wrap + QLatin1String(" colspan=\"") + QString::number(t.rondes) + QLatin1Char('"'),
                           kop.rondeKop, kopSchuin);
            uit += QLatin1String("</tr>\n");
        }
        if (!kop.perSubgroep)
            uit += kolomKoppen();
    }

    bool nietGespeeld = false, eigenReden = false;
    const std::vector<int> nummers = TabelNummers(spelers, kop.perSubgroep);
    for (size_t i = 0; i < spelers.size() && i < t.cellen.size(); ++i) {
        const TabelSpeler& sp = spelers[i];
        if (kop.perSubgroep && (i == 0 || sp.Subgroep != spelers[i - 1].Subgroep)) {
            uit += QLatin1String("<tr style=\"font-weight:bold\">")
                + Cel(Wrap + QLatin1String(" colspan=\"") + QString::number(kolommen) + QLatin1Char('"'),
                      kop.subgroepWoord + QLatin1Char(' ') + sp.Subgroep, schuin)
                + QLatin1String("</tr>\n");
            if (!s.GeenKopInHTML)
                uit += kolomKoppen();
        }
        uit += DataRijStart(int(i), s);
        uit += Cel(WrapRechts, Nummer(nummers[i]), schuin);
        if (!k.team)
            uit += Cel(Wrap, sp.Voornaam, schuin);
        uit += Cel(Wrap, sp.Naam, schuin);
        uit += Cel(WrapRechts, WaardeTekst(sp, k, opmaak), schuin);
        if (waarde)
            uit += Cel(WrapRechts, sp.Waarde, schuin);
        for (const ScoreCel& c : t.cellen[i]) {
            const Kleur kleur = KleurVan(c.soort);
            QString tekst = c.tekst;
            if (c.soort == RondeSoort::Geen) {
                nietGespeeld = true;
                const auto v = i < startWaarden.size()
                    ? NietGespeeldWaarde(kop.PuntenSysteem, startWaarden[i], kop.FactorNietGespRonden)
                    : std::nullopt;
                tekst = v ? QChar(0x00A0) + PuntenTekst(*v, opmaak) : QString();
            } else if (c.soort == RondeSoort::GeenUitslag) {
                const bool waardeVooraf
                    = kop.PuntenSysteem == standings::Keizer || kop.PuntenSysteem == standings::Alkmaar;
                tekst = waardeVooraf ? QChar(0x00A0) + PuntenTekst(c.punten, opmaak) : QString();
            }
            eigenReden = eigenReden || c.soort == RondeSoort::EigenReden;
            uit += Cel(Wrap + (kleur.midden ? QLatin1String(" align=\"center\"") : QString())
                           + QLatin1String(" style=\"background-color: ") + QLatin1String(kleur.naam)
                           + QLatin1String("; color: Black\""),
                       tekst, schuin);
        }
        uit += QLatin1String("</tr>\n");
    }

    if (!s.GeenKopInHTML) {
        uit += QLatin1String("</table><br>\n");
        uit += TabelStart(s, false);
        uit += KopRij(s) + Cel(WrapMidden + QLatin1String(" colspan=\"4\""), kop.legenda[0], kopSchuin)
            + QLatin1String("</tr>\n");
        const auto vakje = [&](const char* kleur, const QString& tekst, int breedte = 1) {
            return QLatin1String("<td class=\"wrap\" style=\"background-color: ") + QLatin1String(kleur)
                + QLatin1String("; color: Black\">&nbsp;&nbsp;</td>")
                + Cel(Wrap + (breedte > 1 ? QLatin1String(" colspan=\"") + QString::number(breedte) + QLatin1Char('"')
                                          : QString()),
                      Hoofdletter(tekst), schuin);
        };
        const auto& l = kop.legenda;
        uit += QLatin1String("<tr>") + vakje("White", l[1]) + vakje("Silver", l[2]) + QLatin1String("</tr>\n");
        uit += QLatin1String("<tr>") + vakje("Teal", l[3]) + vakje("Yellow", l[4]) + QLatin1String("</tr>\n");
        uit += QLatin1String("<tr>") + vakje("Lime", l[5]) + vakje("Fuchsia", l[6]) + QLatin1String("</tr>\n");
        uit += QLatin1String("<tr>") + vakje("Aqua", l[7]) + vakje("Red", l[8]) + QLatin1String("</tr>\n");
        uit += QLatin1String("<tr>") + (eigenReden ? vakje("Olive", l[9]) + vakje("SkyBlue", l[10]) : vakje("Olive", l[9], 3))
            + QLatin1String("</tr>\n");
        if (nietGespeeld)
            uit += QLatin1String("<tr>") + vakje("#FFFFC0", l[11], 3) + QLatin1String("</tr>\n");
        uit += QLatin1String("</table></body></html>\n");
    }
    return listkit::htmlBytes(uit, s);
}

} // namespace club::standingslists
