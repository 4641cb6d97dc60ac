/*
 * Turns finished cross and score tables into a list description with print cells, an HTML page and
 * the measures of the printed sheet. A print model is made first: it fixes the column widths, the
 * orientation and a possible refusal, and the list functions then copy its widths into their
 * columns. The HTML functions work without a model. Both tables share the helpers for numbers,
 * names and values. In each output the headings and the cells of a row are built separately, so a
 * column added to one must be added to the other at the same place.
 */
#include "tabeluitvoer.h"
#include "app/records/competitiecodes.h"

#include "app/listkit/htmlpage.h"
#include "app/records/algemeen.h"

#include <cmath>

namespace club::standingslists {

using listkit::Alignment;
using listkit::Column;
using listkit::Orientation;

// A row without standings gives an empty text, so that it cannot be mistaken for a score of 0.
QString WaardeTekst(const TabelSpeler& s, const TabelKop& kop, const CelOpmaak& opmaak)
{
    if (!s.HeeftStand)
        return {};
    return kop.perc ? PercentageTekst(s.Percentage, opmaak) : PuntenTekst(s.TotaalPunten, opmaak);
}

// Only the row directly above is compared, so the rows must already be grouped: sub-groups A, A, B
// give 1, 2, 1, but A, B, A would give 1, 1, 1.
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

// The widest table, in pixels, that an upright sheet takes; the next constant is the same for a
// sheet on its side. A table of exactly this width still fits.
constexpr int PortretBreedte = 718;
constexpr int LandschapBreedte = 1047;
// The list kit places the first printed column this far from the left edge.
constexpr int KitLinks = 7;
// The number before the names: two figures centred with a gap on both sides (the measure of a character
// is narrower than a figure in the print font, so three would leave "16" against the first name).
constexpr int NummerBreedte = 4;

int Karakterbreedte(int LetterGrootte)
{
    // A letter size of 9 gives 7.2 and so 7 pixels. Sizes of 0 and below count as 1, which still
    // gives a width of 1, so no column measured in characters collapses to nothing.
    return int(RoundHalfEven(0.8 * std::max(1, LetterGrootte)));
}

// The name columns share what the fixed part leaves, in the proportion of their character widths.
void VerdeelNamen(TabelPrintModel& m, int rest, const TabelKop& kop)
{
    // The fixed columns may take more than there is; the names then get 0 instead of a negative
    // width.
    rest = std::max(0, rest);
    if (kop.team) {
        m.vast[1] = 0;
        m.vast[2] = rest;
        return;
    }
    // The larger of the set width and the longest name counts, and the 1 keeps the sum below from
    // being zero as a divisor.
    const int bv = std::max({1, kop.BreedteVoornaam, kop.LangsteVoornaam});
    const int bn = std::max({1, kop.BreedteNaam, kop.LangsteNaam});
    // The division rounds down and the surname column takes the remainder, so the two add up to
    // exactly rest: 100 pixels over widths 10 and 20 become 33 and 67.
    m.vast[1] = rest * bv / (bv + bn);
    m.vast[2] = rest - m.vast[1];
}

void Beslis(TabelPrintModel& m)
{
    // A width of 718 stays upright and 719 turns the sheet; above 1047 the table is refused as too
    // wide. The number of columns is tested first, so a table that fails on both counts is
    // reported for its columns.
    m.breedte = m.vasteBreedte + m.kolommen * m.kolomBreedte;
    m.orientatie = m.breedte > PortretBreedte ? Orientation::Landscape : Orientation::Portrait;
    if (m.kolommen > MaxPrintKolommen)
        m.bezwaar = PrintBezwaar::TeVeelKolommen;
    else if (m.breedte > LandschapBreedte)
        m.bezwaar = PrintBezwaar::TeBreed;
}

// The name columns widened into the room the page leaves beside the table, as far as the longest names
// ask (a character's width for each of their characters and a blank after each column): a long name
// then stands whole where the sheet has room for it. The sheet's orientation and the refusals stay as
// decided.
void RuimteVoorNamen(TabelPrintModel& m, const TabelKop& kop)
{
    if (m.bezwaar != PrintBezwaar::Geen)
        return;
    // Longest names of 12 and 18 characters ask for 32 characters, the two blanks included.
    const int tekens = kop.team ? kop.BreedteSpelersnaam + 1
                                : std::max(kop.BreedteVoornaam, kop.LangsteVoornaam) + std::max(kop.BreedteNaam, kop.LangsteNaam) + 2;
    const int nu = m.vast[1] + m.vast[2];
    const int pagina = m.orientatie == Orientation::Landscape ? LandschapBreedte : PortretBreedte;
    // The smaller of the room left and the room wanted. A table of 600 on an upright sheet leaves
    // 118; names that want 224 pixels and have 130 ask for 94, so 94 is added. Zero or less means
    // that the names already fit or the sheet is full.
    const int extra = std::min(pagina - m.breedte, tekens * m.u - nu);
    if (extra <= 0)
        return;
    VerdeelNamen(m, nu + extra, kop);
    // Both totals grow by the same amount, so breedte remains the fixed part plus the cell
    // columns.
    m.vasteBreedte += extra;
    m.breedte += extra;
}

} // namespace

TabelPrintModel KruistabelPrintModel(int spelers, int LetterGrootte, const TabelKop& kop, int BreedtePunten)
{
    TabelPrintModel m;
    m.u = Karakterbreedte(LetterGrootte);
    m.kolomBreedte = m.u * std::max(1, BreedtePunten - 1);
    m.kolommen = std::max(0, spelers);
    // At letter size 9 a character is 7 pixels, so the fixed part is 210. After the left margin of
    // 7, the number of 28 and the points of 42, the names share 133.
    m.vasteBreedte = 30 * m.u;
    m.vast[0] = NummerBreedte * m.u;
    m.vast[3] = 6 * m.u;
    m.vast[4] = 0;
    VerdeelNamen(m, m.vasteBreedte - KitLinks - m.vast[0] - m.vast[3], kop);
    // The order matters: Beslis needs the column count and both widths, and RuimteVoorNamen needs
    // the orientation, the total and the refusal that Beslis has set.
    Beslis(m);
    RuimteVoorNamen(m, kop);
    return m;
}

TabelPrintModel ScoretabelPrintModel(int rondes, int LetterGrootte, const TabelKop& kop, int BreedtePunten,
                                     int PuntenSysteem, bool waardeKolom)
{
    TabelPrintModel m;
    m.u = Karakterbreedte(LetterGrootte);
    // With BreedtePunten 4 a round column is 2 characters wide for Swiss, 3 for Alkmaar and 4 for
    // the other systems. The parameter bears the name of the enum, but before :: the language
    // looks only for a type or namespace, so the enum is found.
    const int tekens = PuntenSysteem == PuntenSysteem::Zwitsers ? BreedtePunten - 2
                       : PuntenSysteem == PuntenSysteem::Alkmaar ? BreedtePunten - 1
                                                             : BreedtePunten;
    m.kolomBreedte = m.u * std::max(1, tekens);
    m.kolommen = std::max(0, rondes);
    m.vasteBreedte = 28 * m.u + 8;
    m.vast[0] = NummerBreedte * m.u;
    m.vast[3] = 6 * m.u;
    // The value column is paid for by the names, as the fixed part stays the same. At letter size
    // 9 that part is 204 pixels, and the names get 127 without the column and 85 with it.
    m.vast[4] = waardeKolom ? 6 * m.u : 0;
    VerdeelNamen(m, m.vasteBreedte - KitLinks - m.vast[0] - m.vast[3] - m.vast[4], kop);
    Beslis(m);
    RuimteVoorNamen(m, kop);
    return m;
}

// ---- Shared HTML pieces ----------------------------------------------------------------------------

namespace {

using listkit::HtmlCell;

// The name cells just written (first name and name, or a team's name) link to the member's page.
void LinkNaarSpeler(std::vector<HtmlCell>& cellen, const TabelKop& kop, int lid)
{
    // Must be called right after the name cells are added and before the points cell, because it
    // finds them by counting back from the end: one cell for a team, two for a player.
    if (!kop.link)
        return;
    const QString adres = kop.link(lid);
    cellen.back().link = adres;
    if (!kop.team)
        cellen[cellen.size() - 2].link = adres;
}

// A cell of the page: its text, alignment and span.
HtmlCell Cel(QString tekst, Alignment uitlijning = Alignment::Left, int span = 1)
{
    HtmlCell c;
    c.text = std::move(tekst);
    c.align = uitlijning;
    c.span = span;
    return c;
}

// The text of a number cell: right-aligned in 3 characters on screen, trimmed in files.
QString Nummer(int nummer)
{
    return QString::number(nummer);
}

// On paper the last value before the framed cells keeps a blank's gap to their first line.
QString MetRuimte(const QString& waarde)
{
    return waarde.isEmpty() ? waarde : waarde + QLatin1Char(' ');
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
    // One print cell for each text cell of the row, at the same index. The first `vast` cells are
    // left at their defaults here, and the caller fills in the last of them.
    std::vector<listkit::PrintCell> cellen(size_t(vast + t.n));
    for (int j = 0; j < t.n; ++j) {
        listkit::PrintCell& c = cellen[size_t(vast + j)];
        c.framed = true;
        QString tekst = t.cel(i, j).trimmed();
        // On paper the grey background alone marks a diagonal without points; points earned
        // without a table opponent stay readable on it.
        if (i == j) {
            c.background = Grijs;
            if (tekst == QLatin1String("X"))
                tekst.clear();
        } else {
            // A colour is shown only where the cell stands for a single game: in the whole table
            // when no pair met twice, or while a split cell still reads "2|". Once it reads "2|0",
            // one background could not tell the colours of two games apart.
            const bool eerstePartij = t.EenPartijPerPaar || (t.TweePartijenPerPaar && tekst.endsWith(QLatin1Char('|')));
            c.background = eerstePartij && t.kleur[size_t(i)][size_t(j)] == QLatin1Char('Z') ? Zilver : Wit;
        }
        // Split cells are excepted, because each of their halves holds its own short text.
        c.smaller = tekst.size() >= 2 && !t.TweePartijenPerPaar;
        // The bar has to be the second character. "2|0" gives the halves "2" and "0"; "2|" gives
        // "2" and an empty half with a white background of its own.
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
    // At least three characters, the length of a split cell such as "2|0".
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
        // Taken before the opponents are added: 4 fixed cells for a player and 3 for a team. It is
        // also the offset of the first opponent in the print cells.
        const int vast = int(cellen.size());
        std::vector<listkit::PrintCell> print = KruisPrintCellen(t, i, vast);
        // Only the printed text gets the extra blank; the value in the row's text cells stays as
        // it is.
        print[size_t(vast - 1)].text = MetRuimte(cellen.back());
        for (int j = 0; j < t.n; ++j)
            cellen << t.cel(i, j);
        rijen->add(std::move(cellen), QString(), QColor(), std::move(print));
    }
    d.rows = std::move(rijen);
    d.title = kop.titel;
    if (!kop.printTitel.isEmpty()) {
        // The text file keeps the whole line.
        d.title = kop.printTitel;
        d.subtitle = kop.printOndertitel;
        d.textHeading = {kop.titel};
    }
    d.labels = kop.labels;
    d.baseFileName = kop.basisnaam;
    d.print.kind = listkit::PrintKind::Fixed;
    d.print.headingFactor = 2;
    d.print.spacing = false; // the grid runs on unbroken
    return d;
}

QByteArray KruistabelHtml(const Kruistabel& t, const std::vector<TabelSpeler>& spelers, const TabelKop& kop,
                          const CelOpmaak& opmaak, const TAlgemeen& s, int LaatstIngevoerdeRonde)
{
    // Without participants there is no page at all: the result is an empty byte array, not a
    // document with an empty table.
    if (t.n == 0)
        return {};
    const int w = int(RoundHalfEven(1.5 * s.LetterGrootteHTML));
    // Colours are shown as long as the last round entered is lower than the number of
    // participants: with 10 participants round 9 still shows them and round 10 does not.
    const bool kleurTonen = LaatstIngevoerdeRonde < t.n;

    listkit::HtmlPage pagina(s, listkit::HtmlMarkup::Tables);
    if (kop.link)
        pagina.styleLinks();
    pagina.begin(kop.lijstNaam);
    pagina.beginTable();
    pagina.titleRow(kop.titel, t.n + (kop.team ? 4 : 5));
    std::vector<HtmlCell> koppen{Cel(kop.nrKop)};
    if (!kop.team)
        koppen.push_back(Cel(kop.voornaamKop));
    koppen.push_back(Cel(kop.naamKop));
    koppen.push_back(Cel(kop.perc ? QStringLiteral("Perc.") : kop.puntenKop, Alignment::Right));
    for (int k = 1; k <= t.n; ++k) {
        // Narrow numbers keep the column as wide as the two-digit ones.
        const QString nummer = t.n > 9 && k < 10 ? QChar(0x00A0) + QString::number(k) + QChar(0x00A0) : QString::number(k);
        koppen.push_back(Cel(nummer, Alignment::Centre));
    }
    pagina.columnHeadings(koppen);

    for (int i = 0; i < t.n; ++i) {
        const TabelSpeler& speler = spelers[size_t(i)];
        std::vector<HtmlCell> cellen{Cel(Nummer(i + 1), Alignment::Right)};
        cellen.reserve(size_t(t.n) + 4);
        if (!kop.team)
            cellen.push_back(Cel(speler.Voornaam));
        cellen.push_back(Cel(speler.Naam));
        LinkNaarSpeler(cellen, kop, speler.Lidnummer);
        cellen.push_back(Cel(WaardeTekst(speler, kop, opmaak), Alignment::Right));
        for (int j = 0; j < t.n; ++j) {
            QString tekst = t.cel(i, j);
            // The blank before the R becomes a non-breaking one, so that the browser cannot put
            // the score and its R on separate lines.
            if (tekst.size() > 2 && tekst.endsWith(QLatin1String(" R")))
                tekst[tekst.size() - 2] = QChar(0x00A0);
            // The reference is valid only until the next cell is added, so the cell is completed
            // within this pass.
            HtmlCell& c = cellen.emplace_back();
            if (i == j) {
                // The grey cell says "X" as the screen and the text file do when it holds no points.
                if (tekst.trimmed() == QLatin1String("X"))
                    tekst = QStringLiteral("X");
                c = Cel(tekst, Alignment::Centre);
                c.background = QStringLiteral("Gray");
                c.width = w;
            } else if (tekst.isEmpty()) {
                // An empty cell has no text to give it a size, so it gets the fixed width that the
                // diagonal has too.
                c.wrap = false;
                c.upright = true;
                c.background = QStringLiteral("White");
                c.width = w;
            } else {
                // HTML drops an ordinary blank at the start of a cell; the non-breaking one keeps
                // the dot off the edge.
                if (tekst.trimmed() == QLatin1String("."))
                    tekst = QChar(0x00A0) + QStringLiteral(".");
                // The same rule as for the printed cell, with the limit on rounds added: the
                // background speaks for one game only.
                const bool kleur = (t.EenPartijPerPaar || tekst.endsWith(QLatin1Char('|'))) && kleurTonen
                    && t.kleur[size_t(i)][size_t(j)] == QLatin1Char('Z');
                // Replaces the whole cell, so the background has to be set after it.
                c = Cel(tekst, Alignment::Centre);
                c.background = kleur ? QStringLiteral("Silver") : QStringLiteral("White");
            }
        }
        pagina.dataRow(cellen, i % 2 == 1);
    }
    pagina.endTable();
    pagina.footer(kop.voetregel);
    pagina.end();
    return pagina.bytes();
}

// ---- Score table -----------------------------------------------------------------------------------

std::optional<double> NietGespeeldWaarde(int PuntenSysteem, int StartWaarde, double FactorNietGespRonden)
{
    // A start value of 60 with factor 2 gives 60 * 2 / 6 = 20. The factor is a double, so the
    // division keeps its fraction.
    if (PuntenSysteem == PuntenSysteem::Keizer)
        return StartWaarde * FactorNietGespRonden / 6;
    // Factor 3 leaves the start value as it is, and each whole step away from it counts four
    // points: a start value of 60 becomes 56 with factor 2 and 64 with factor 4.
    if (PuntenSysteem == PuntenSysteem::Alkmaar)
        return StartWaarde + 4 * (FactorNietGespRonden - 3);
    // No value is something else than 0: the callers then leave the cell blank.
    return std::nullopt;
}

namespace {

QString RondeKop(const ScoretabelKop& kop, int k)
{
    // k counts from 0. With StartRonde 8 the third column reads 10, or 3 when rounds are numbered
    // within the cycle.
    return QString::number(kop.rondeInCyclus ? k + 1 : kop.StartRonde + k);
}

struct Kleur {
    QString naam; // static text: a copy costs nothing
    bool midden;
};

Kleur KleurVan(RondeSoort soort)
{
    // PrintKleur makes the same choice for paper, so a new kind needs a case in both; without one
    // it turns white. The two kinds without a result are the only ones not centred.
    switch (soort) {
    case RondeSoort::Geen: return {QStringLiteral("#FFFFC0"), false};
    case RondeSoort::GeenUitslag: return {QStringLiteral("Olive"), false};
    case RondeSoort::Zwart: return {QStringLiteral("Silver"), true};
    case RondeSoort::Extern: return {QStringLiteral("Teal"), true};
    case RondeSoort::Afgezegd: return {QStringLiteral("Lime"), true};
    case RondeSoort::Oneven: return {QStringLiteral("Yellow"), true};
    case RondeSoort::Vrijgesteld: return {QStringLiteral("Aqua"), true};
    case RondeSoort::ReglementairGewonnen: return {QStringLiteral("Fuchsia"), true};
    case RondeSoort::ReglementairVerloren: return {QStringLiteral("Red"), true};
    case RondeSoort::EigenReden: return {QStringLiteral("SkyBlue"), true};
    default: return {QStringLiteral("White"), true};
    }
}

QString Hoofdletter(QString tekst)
{
    // An empty text has no first character to change and is returned as it came.
    if (!tekst.isEmpty())
        tekst[0] = tekst[0].toUpper();
    return tekst;
}

// The legend of the printed table: the kinds that have a colour of their own beside white and silver.
std::vector<listkit::LegendEntry> PrintLegenda(const ScoretabelKop& kop)
{
    const auto& l = kop.legenda;
    std::vector<listkit::LegendEntry> uit;
    // Each number is the place of the text in kop.legenda. ScoretabelHtml uses the same places, so
    // moving a text there means changing both functions.
    for (auto [soort, tekst] : {std::pair{RondeSoort::Extern, 3}, std::pair{RondeSoort::Afgezegd, 5},
                                std::pair{RondeSoort::Oneven, 4}, std::pair{RondeSoort::Vrijgesteld, 7},
                                std::pair{RondeSoort::ReglementairGewonnen, 6},
                                std::pair{RondeSoort::ReglementairVerloren, 8}, std::pair{RondeSoort::GeenUitslag, 9},
                                std::pair{RondeSoort::Geen, 11}})
        uit.push_back({PrintKleur(soort), Hoofdletter(l[size_t(tekst)])});
    // Here the heading data decide whether own reasons are listed; the HTML page lists them only
    // when such a cell occurred.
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
    // An empty heading means that there is no value column. The headings and the rows both go by
    // this one flag, and the model should be made with the same choice, as vast[4] is 0 without
    // the column.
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
        // Starts with a default print cell for each fixed column; every round then adds one text
        // cell and one print cell, so the two lists stay equally long.
        std::vector<listkit::PrintCell> print(size_t(cellen.size()));
        // The last fixed cell is the value column when it is shown and the points column
        // otherwise.
        print.back().text = MetRuimte(cellen.back());
        for (const ScoreCel& c : t.cellen[i]) {
            cellen << c.tekst;
            listkit::PrintCell& pc = print.emplace_back();
            pc.framed = true;
            pc.align = Alignment::Centre;
            pc.background = PrintKleur(c.soort);
            if (c.soort == RondeSoort::Geen) {
                // A row without a start value in the list gets no amount, and its cell stays
                // blank.
                const auto v = i < startWaarden.size()
                    ? NietGespeeldWaarde(kop.PuntenSysteem, startWaarden[i], kop.FactorNietGespRonden)
                    : std::nullopt;
                pc.text = v ? PuntenTekst(*v, opmaak).trimmed() : QString();
            } else if (c.soort == RondeSoort::GeenUitslag) {
                // Only Keizer and Alkmaar print the points a paired game holds in advance. In the
                // other systems the cell is left to its colour, since a number could be read as a
                // result.
                const bool waardeVooraf = kop.PuntenSysteem == PuntenSysteem::Keizer || kop.PuntenSysteem == PuntenSysteem::Alkmaar;
                pc.text = waardeVooraf ? PuntenTekst(c.punten, opmaak).trimmed() : QString();
            }
        }
        rijen->add(std::move(cellen), kop.perSubgroep ? s.Subgroep : QString(), QColor(), std::move(print));
    }
    // Without round columns there is no coloured cell to explain.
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
    d.print.spacing = false; // the grid runs on unbroken
    return d;
}

QByteArray ScoretabelHtml(const Scoretabel& t, const std::vector<TabelSpeler>& spelers, const ScoretabelKop& kop,
                          const CelOpmaak& opmaak, const TAlgemeen& s, const std::vector<int>& startWaarden)
{
    if (spelers.empty())
        return {};
    const TabelKop& k = kop.kop;
    const bool waarde = !kop.waardeKop.isEmpty();
    // Number, name and points, with a first name for players and the value column when shown: 4 or
    // 5 for players, 3 or 4 for teams. The cycle line spans this many columns, so the sum must
    // follow the headings below.
    const int vast = (k.team ? 2 : 3) + 1 + (waarde ? 1 : 0);
    const int kolommen = vast + t.rondes;

    std::vector<HtmlCell> kolomKoppen{Cel(k.nrKop)};
    if (!k.team)
        kolomKoppen.push_back(Cel(k.voornaamKop));
    kolomKoppen.push_back(Cel(k.naamKop));
    kolomKoppen.push_back(Cel(k.puntenKop, Alignment::Right));
    if (waarde)
        kolomKoppen.push_back(Cel(kop.waardeKop, Alignment::Right));
    for (int r = 0; r < t.rondes; ++r)
        kolomKoppen.push_back(Cel(RondeKop(kop, r), Alignment::Centre));

    listkit::HtmlPage pagina(s, listkit::HtmlMarkup::Tables);
    if (k.link)
        pagina.styleLinks();
    pagina.begin(k.lijstNaam);
    pagina.beginTable();
    pagina.titleRow(k.titel, kolommen);
    // A row above the headings, with the cycle line over the fixed columns and the word for the
    // rounds over the others. It is left out when both parts would be missing.
    if (!kop.cyclusRegel.isEmpty() || t.rondes > 0) {
        std::vector<HtmlCell> rondeRij{Cel(kop.cyclusRegel, Alignment::Left, vast)};
        if (t.rondes > 0)
            rondeRij.push_back(Cel(kop.rondeKop, Alignment::Left, t.rondes));
        pagina.columnHeadings(rondeRij);
    }
    // Per sub-group the headings are repeated under each sub-group's own line instead.
    if (!kop.perSubgroep)
        pagina.columnHeadings(kolomKoppen);

    // Set while the rows are written and read by the legend, which therefore has to come after
    // them.
    bool nietGespeeld = false, eigenReden = false;
    const std::vector<int> nummers = TabelNummers(spelers, kop.perSubgroep);
    for (size_t i = 0; i < spelers.size() && i < t.cellen.size(); ++i) {
        const TabelSpeler& sp = spelers[i];
        // The same test by which TabelNummers starts again, so the numbering begins at 1 under
        // each sub-group line.
        if (kop.perSubgroep && (i == 0 || sp.Subgroep != spelers[i - 1].Subgroep)) {
            pagina.row(listkit::HtmlRow::Bold, {Cel(kop.subgroepWoord + QLatin1Char(' ') + sp.Subgroep, Alignment::Left, kolommen)},
                       pagina.listItalic());
            pagina.columnHeadings(kolomKoppen);
        }
        std::vector<HtmlCell> cellen{Cel(Nummer(nummers[i]), Alignment::Right)};
        cellen.reserve(size_t(vast + t.rondes));
        if (!k.team)
            cellen.push_back(Cel(sp.Voornaam));
        cellen.push_back(Cel(sp.Naam));
        LinkNaarSpeler(cellen, k, sp.Lidnummer);
        cellen.push_back(Cel(WaardeTekst(sp, k, opmaak), Alignment::Right));
        if (waarde)
            cellen.push_back(Cel(sp.Waarde, Alignment::Right));
        for (const ScoreCel& c : t.cellen[i]) {
            const Kleur kleur = KleurVan(c.soort);
            QString tekst = c.tekst;
            if (c.soort == RondeSoort::Geen) {
                nietGespeeld = true;
                const auto v = i < startWaarden.size()
                    ? NietGespeeldWaarde(kop.PuntenSysteem, startWaarden[i], kop.FactorNietGespRonden)
                    : std::nullopt;
                // These cells are aligned left, and the non-breaking blank keeps the amount off
                // the border.
                tekst = v ? QChar(0x00A0) + PuntenTekst(*v, opmaak) : QString();
            } else if (c.soort == RondeSoort::GeenUitslag) {
                const bool waardeVooraf
                    = kop.PuntenSysteem == PuntenSysteem::Keizer || kop.PuntenSysteem == PuntenSysteem::Alkmaar;
                tekst = waardeVooraf ? QChar(0x00A0) + PuntenTekst(c.punten, opmaak) : QString();
            }
            eigenReden = eigenReden || c.soort == RondeSoort::EigenReden;
            HtmlCell& cel = cellen.emplace_back(Cel(tekst, kleur.midden ? Alignment::Centre : Alignment::Left));
            cel.background = kleur.naam;
            cel.colour = QStringLiteral("Black");
        }
        pagina.dataRow(cellen, i % 2 == 1);
    }

    if (!pagina.rowsOnly()) {
        // The legend, a table of its own below the rows.
        pagina.endTable();
        pagina.lineBreak();
        pagina.beginTable(false);
        pagina.columnHeadings({Cel(kop.legenda[0], Alignment::Centre, 4)});
        // A legend entry is two cells: a sample, filled with non-breaking blanks so that its
        // colour has a surface, and the text beside it.
        const auto vakje = [&](const char* kleur, const QString& tekst, int breedte = 1) {
            HtmlCell staal = Cel(QString(2, QChar(0x00A0)));
            staal.background = QLatin1String(kleur);
            staal.colour = QStringLiteral("Black");
            staal.upright = true;
            return std::vector<HtmlCell>{staal, Cel(Hoofdletter(tekst), Alignment::Left, breedte)};
        };
        // Each row has to fill the four columns of the legend: two entries of 1 + 1, or a single
        // entry whose text spans 3.
        const auto rij = [&](std::vector<HtmlCell> links, std::vector<HtmlCell> rechts = {}) {
            links.insert(links.end(), rechts.begin(), rechts.end());
            pagina.row(listkit::HtmlRow::Plain, links, pagina.listItalic());
        };
        const auto& l = kop.legenda;
        rij(vakje("White", l[1]), vakje("Silver", l[2]));
        rij(vakje("Teal", l[3]), vakje("Yellow", l[4]));
        rij(vakje("Lime", l[5]), vakje("Fuchsia", l[6]));
        rij(vakje("Aqua", l[7]), vakje("Red", l[8]));
        // The entry for own reasons appears only when a cell of that kind was written. Otherwise
        // the text beside Olive is widened to fill its place.
        if (eigenReden)
            rij(vakje("Olive", l[9]), vakje("SkyBlue", l[10]));
        else
            rij(vakje("Olive", l[9], 3));
        if (nietGespeeld)
            rij(vakje("#FFFFC0", l[11], 3));
    }
    // Closes the legend when there is one and otherwise the table of rows, so that each table
    // opened is closed once.
    pagina.endTable();
    pagina.footer(k.voetregel);
    pagina.end();
    return pagina.bytes();
}

} // namespace club::standingslists
