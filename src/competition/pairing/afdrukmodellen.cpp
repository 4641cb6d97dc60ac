// The printed pairing outputs as documents of the list kit's print engine: pages of bands and elements.
#include "afdrukmodellen.h"
#include "app/records/competitiecodes.h"

#include "app/listkit/listprinter.h"
#include "app/listkit/pagelayout.h"
#include "platform/format.h"
#include "tekst/appcore.h"
#include "tekst/pairingprint.h"
#include "tekst/results.h"

#include <algorithm>

namespace club::pairing::afdruk {

namespace {

namespace woord = tekst::Woorden;

// The leading FF byte is the alpha: Vlak builds its colour with fromRgba, which keeps alpha, so a
// value without it would come out fully transparent.
constexpr QRgb Grijs = 0xFFDFDFDF;   // page header and competition heading
constexpr QRgb Getint = 0xFFEFEFEF;  // every other line of the absence block
// These equal Qt's own alignment flags, and Tekst combines them with Qt::TextSingleLine or
// Qt::TextWordWrap in one integer, so they cannot be renumbered on their own.
constexpr int AlignLinks = 0x0001, AlignRechts = 0x0002, AlignMidden = 0x0004, AlignVMidden = 0x0080,
              AlignBoven = 0x0020;

int Rond(double x)
{
    return int(RoundHalfEven(x));
}

// The floor of 1 keeps every height derived from the letter size from starting at zero or a
// negative size when the setting is empty.
int LG(const TAlgemeen& a)
{
    return std::max(1, a.LetterGrootte);
}

// The character width u.
int U(const TAlgemeen& a)
{
    // Letter size 10 gives 8 and size 9 gives 7 (7.2 rounded). Size 1 would give 0.8, and the
    // floor keeps the column widths, which are multiples of u, above zero.
    return std::max(1, Rond(LG(a) * 0.8));
}

// The page header is as high as the list kit's: the title line and one line of the list font.
int KopHoogte(const TAlgemeen& a)
{
    return listkit::bandHeights(a).header;
}

// The fonts a page uses: the list font, the heading font, the names on a card, and small print.
enum class Letter { Lijst, Kop, Naam, Klein };

// Bundles the print fonts so that a call such as L(Letter::Kop, false) picks one.
struct Letters {
    listkit::PrintFonts f;
    listkit::PrintFont operator()(Letter letter, bool vet) const
    {
        // This is a copy, so setting the bold bit below changes one element's font and leaves the
        // shared set in f as it was. An unlisted Letter falls back to the list font.
        listkit::PrintFont l = letter == Letter::Kop    ? f.heading
                             : letter == Letter::Naam ? f.name
                             : letter == Letter::Klein ? f.small
                                                       : f.list;
        if (vet)
            l.style |= 1;
        return l;
    }
};

// A text in its box; small print wraps over lines, every other text stays on one line.
Element Tekst(const Letters& L, QRect vak, QString tekst, int uitlijning = AlignLinks | AlignVMidden,
              Letter letter = Letter::Lijst, bool vet = false)
{
    Element e;
    e.kind = Element::Kind::Text;
    e.box = vak;
    e.text = std::move(tekst);
    e.flags = uitlijning | (letter == Letter::Klein ? Qt::TextWordWrap : Qt::TextSingleLine);
    e.font = L(letter, vet);
    return e;
}

// Also serves as the pen for every rule and writing line in these prints: a line is a filled box
// one to four pixels thick, black unless a colour is given.
Element Vlak(QRect vak, QRgb kleur = 0xFF000000)
{
    Element e;
    e.kind = Element::Kind::Fill;
    e.box = vak;
    e.colour = QColor::fromRgba(kleur);
    return e;
}

Element Kader(QRect vak)
{
    Element e;
    e.kind = Element::Kind::Frame;
    e.box = vak;
    return e;
}

Element Logo(QRect vak, const QImage& logo)
{
    Element e;
    e.kind = Element::Kind::Picture;
    e.box = vak;
    e.picture = logo;
    return e;
}

// Lines one pixel wide.
void Horizontaal(Pagina& p, int x1, int x2, int y)
{
    // x2 is exclusive: from 0 to W covers pixels 0 to W - 1, which is why the right-hand vertical
    // lines stand at W - 1. An empty or reversed range still gives one pixel.
    p.elements.push_back(Vlak(QRect(x1, y, std::max(1, x2 - x1), 1)));
}
void Verticaal(Pagina& p, int x, int y1, int y2)
{
    p.elements.push_back(Vlak(QRect(x, y1, 1, std::max(1, y2 - y1))));
}

// Records where a strip of the page lies and what it stands for; it draws nothing, so callers push
// the elements themselves. `regel` is the index in the caller's input rows, with -1 for a strip
// that belongs to no row, and `nummer` 0 means no printed number.
void VoegBandToe(Pagina& p, BandSoort soort, int top, int hoogte, int groep = 0, int regel = -1, int nummer = 0,
                 QString tekst = {})
{
    Band b;
    b.kind = soort;
    b.top = top;
    b.height = hoogte;
    b.group = groep;
    b.row = regel;
    b.number = nummer;
    b.text = std::move(tekst);
    p.bands.push_back(std::move(b));
}

// A text that must read whole with the longest names the dialogs take: smaller where its box is too
// narrow, never cut.
Element Heel(Element e)
{
    e.whole = true;
    return e;
}

// The page header of a list print: grey, framed, the logo with the club's name under it at the left, the
// title centred in the heading font, the subtitle centred on its last line, page and date at the right.
// The title and the subtitle keep clear of what stands beside them and are printed smaller where they
// must be to stay whole.
int PlaatsPaginakop(const Letters& L, Pagina& p, int W, const TAlgemeen& a, const Kop& kop, const QString& titel,
                    const QString& subtitel, int blad)
{
    // Returns this height so the caller can set its running top to it. The pairing list and the
    // forbidden pairings also feed KopHoogte to Regellimiet, so the header drawn here and the
    // height they reckon with must stay the same.
    const int h = KopHoogte(a);
    const int regel = Rond(LG(a) * 1.8);
    // Top of the header's last line, which holds the club's name, the subtitle and the date; the
    // title gets everything above it.
    const int onder = h - regel;
    constexpr int Links = 4, LogoBreedte = 30, ClubBreedte = 120, Rechts = 4, Dpi = 96;
    const listkit::PrintFont lijst = L(Letter::Lijst, false);
    const QString bladTekst = (kop.blad.isEmpty() ? QString() : kop.blad + QLatin1Char(' ')) + QString::number(blad);
    const QString datumTekst = (kop.datumWoord.isEmpty() ? QString() : kop.datumWoord + QLatin1Char(' ')) + kop.datum;
    p.elements.push_back(Vlak(QRect(0, 0, W, h), Grijs));
    p.elements.push_back(Kader(QRect(0, 0, W, h)));
    p.elements.push_back(Logo(QRect(Links, 2, LogoBreedte, LogoBreedte), kop.logo));
    p.elements.push_back(Tekst(L, QRect(Links, onder, ClubBreedte, regel), kop.clubnaam, AlignLinks | AlignVMidden));
    p.elements.back().fit = true;
    // The title stays between the logo's right edge (4 + 30 = 34) and the measured start of the
    // page number, so a longer page word narrows its room.
    p.elements.push_back(listkit::headerLine(QRect(0, 0, W, onder), Links + LogoBreedte,
                                             W - Rechts - listkit::printedWidth(bladTekst, lijst, Dpi), titel, L(Letter::Kop, false),
                                             Dpi, U(a)));
    // The name's box is 120 wide, so a longer measured width counts as 120: a name of 90 ends at
    // 94, one of 200 at 124. Without a name the subtitle may use the line from 0.
    const int clubEinde = kop.clubnaam.isEmpty() ? 0 : Links + std::min(ClubBreedte, listkit::printedWidth(kop.clubnaam, lijst, Dpi));
    p.elements.push_back(listkit::headerLine(QRect(0, onder, W, regel), clubEinde,
                                             W - Rechts - listkit::printedWidth(datumTekst, lijst, Dpi), subtitel, lijst, Dpi, U(a)));
    // From W - 200 with width 196 the box ends at W - 4, the same right margin that the two limits
    // above reckon with.
    p.elements.push_back(Tekst(L, QRect(W - 200, 2, 196, regel), bladTekst, AlignRechts | AlignVMidden));
    p.elements.push_back(Tekst(L, QRect(W - 200, onder, 196, regel), datumTekst, AlignRechts | AlignVMidden));
    VoegBandToe(p, BandSoort::Paginakop, 0, h);
    return h;
}

QString Reden(const LijstGegevens& g, int redenNr)
{
    // A reason number that is not in the table gives an empty text, so the cell stays blank.
    const auto it = g.Redenen.find(redenNr);
    return it == g.Redenen.end() ? QString() : it->second;
}

// Looks up a player's names; null both for a code that is not a member number and for a member
// missing from Namen. The pointer refers into g.Namen, so it holds only as long as that table is
// left alone. Voornaam and Achternaam accept the null.
const IndelingsLid* Zoek(const LijstGegevens& g, int lid)
{
    if (!IsLidnummer(lid))
        return nullptr;
    const auto it = g.Namen.find(lid);
    return it == g.Namen.end() ? nullptr : &it->second;
}

QString Voornaam(const LijstGegevens& g, const IndelingsLid* d)
{
    if (!d)
        return {};
    // A team has one name, which goes into the first-name cell, cut at 32 characters, while
    // Achternaam returns nothing. KolommenVan matches this by giving teams one wide column and a
    // surname column of width 0.
    return g.Teams ? d->Naam.left(32) : d->Voornaam;
}

QString Achternaam(const LijstGegevens& g, const IndelingsLid* d)
{
    return d && !g.Teams ? d->Naam : QString();
}

QString GroepNaam(const LijstGegevens& g)
{
    // Trimming is only for the test: a name of nothing but spaces counts as missing and becomes
    // the word for competition with the group number, while a real name is returned as stored.
    return g.CompetitieNaam.trimmed().isEmpty() ? g.Tekst(woord::Competitie) + QLatin1Char(' ') + QString::number(g.Groep)
                                                : g.CompetitieNaam;
}

// The four texts of a printed line: white's first name and surname, black's first name (or the reason of
// an absence) and surname.
struct Cellen {
    QString witVoornaam, witNaam, zwartVoornaam, zwartNaam, scheiding;
};

// Turns a line into its texts. Members go through Zoek; what is not a member gets a word or a
// reason, depending on the kind of line. An unknown player in an ordinary game leaves blank cells.
Cellen CellenVan(const Regel& r, const LijstGegevens& g)
{
    Cellen c;
    c.scheiding = r.Wedstrijd == WedstrijdType::Partij && r.markering == Markering::EerderGespeeld ? QStringLiteral("+")
                                                                                          : QStringLiteral("-");
    const IndelingsLid* wit = Zoek(g, r.Witspeler);
    c.witVoornaam = Voornaam(g, wit);
    c.witNaam = Achternaam(g, wit);
    // For an external game without a known white member the text goes into the surname cell, next
    // to the separator; on the black side the matching text goes into the first-name cell, which
    // is likewise the one next to the separator.
    if (!wit && r.Wedstrijd == WedstrijdType::Extern)
        c.witNaam = IsTeamBordTegenstander(r.Witspeler) ? Reden(g, RedenNrVanTegenstander(r.Witspeler)) : g.Tekst(woord::Extern);
    const IndelingsLid* zwart = Zoek(g, r.ZwartSpeler);
    switch (WedstrijdType(r.Wedstrijd)) {
    case WedstrijdType::Partij:
        c.zwartVoornaam = Voornaam(g, zwart);
        c.zwartNaam = Achternaam(g, zwart);
        break;
    case WedstrijdType::Extern:
        // The team-board test comes first, so such an opponent code prints its reason text; a
        // member number prints the member's names, and anything else the general word for an
        // external game.
        if (IsTeamBordTegenstander(r.ZwartSpeler))
            c.zwartVoornaam = Reden(g, RedenNrVanTegenstander(r.ZwartSpeler));
        else if (IsLidnummer(r.ZwartSpeler))
            c.zwartVoornaam = Voornaam(g, zwart), c.zwartNaam = Achternaam(g, zwart);
        else
            c.zwartVoornaam = g.Tekst(woord::Extern);
        break;
    // Every other kind is a member without a game, and black's cell holds the reason. A code for
    // the competition's own reason replaces the general word, even by an empty text when that
    // reason is not in the table.
    default:
        c.zwartVoornaam = g.AfwezigWoord(r.Wedstrijd);
        if (IsEigenRedenCode(r.Wedstrijd))
            c.zwartVoornaam = Reden(g, RedenNrVanCode(r.Wedstrijd));
        break;
    }
    return c;
}

bool IsPartijRegel(const Regel& r)
{
    // Decides the line's layout: these lines are the tall ones that count as two towards the page
    // limit, the others are low and count as one.
    return r.Wedstrijd == WedstrijdType::Partij || r.Wedstrijd == WedstrijdType::Extern;
}

// The columns of a pairing list for one competition's names.
struct Kolommen {
    int nr = 0, nrBreedte = 0;
    int witVn = 0, vnBreedte = 0, witNaam = 0, naamBreedte = 0;
    int scheiding = 0, scheidingBreedte = 0;
    int zwartVn = 0, zwartNaam = 0;
    int balk = 0, uitslag = 0, uitslagBreedte = 0;
    // Right edge of black's surname. Liggend compares it with `balk`, the bar before the result
    // column, to choose the page's orientation.
    int Einde() const { return zwartNaam + naamBreedte; }
};

Kolommen KolommenVan(const LijstGegevens& g, int u, int W)
{
    // With u 8, first names of 10 and surnames of 20 characters: witVn 34, witNaam 34 + 72 = 106,
    // scheiding 106 + 144 = 250, zwartVn 250 + 16 + 5 = 271, zwartNaam 343, Einde 487. The result
    // column is measured from the right edge instead: on a width of 700, uitslag is 636 and balk
    // 628.
    Kolommen k;
    k.nr = 4;
    k.nrBreedte = 3 * u;
    k.witVn = k.nr + k.nrBreedte + 6;
    if (g.Teams) {
        k.vnBreedte = 27 * u;
        k.naamBreedte = 0;
    } else {
        // White's column heading sets a minimum, so short first names do not leave the column
        // narrower than the heading.
        k.vnBreedte = std::max(int(g.KolomWit.size() * 0.9 * u), int(g.BreedteVoornaam * 0.9 * u));
        k.naamBreedte = int(g.BreedteNaam * 0.9 * u);
    }
    k.witNaam = k.witVn + k.vnBreedte;
    k.scheiding = k.witNaam + k.naamBreedte;
    k.scheidingBreedte = 2 * u;
    k.zwartVn = k.scheiding + k.scheidingBreedte + 5;
    k.zwartNaam = k.zwartVn + k.vnBreedte;
    k.uitslagBreedte = 8 * u;
    k.uitslag = W - 8 * u;
    k.balk = k.uitslag - u;
    return k;
}

} // namespace

// The limit is in half lines, since a game adds 2 to a page's count and an absence 1. With height
// 1000, header 60, headings 20 and lines of 30, 920 / 30 = 30 lines fit, so the limit is 60. A
// setting of 40 gives 40, one of 100 stays at 60, and 0 or less means as many as fit.
int Regellimiet(int AantalRegels, int hoogte, int kop, int kolomkoppen, int detail)
{
    // The inner floor prevents a division by zero; the outer one keeps the fitted count at one
    // line or more, even if the headers fill the page.
    const int past = 2 * std::max(1, (hoogte - kop - kolomkoppen) / std::max(1, detail));
    return AantalRegels > 0 ? std::min(AantalRegels, past) : past;
}

QString MethodeTekst(const TGroepgegRij& groep, int ronde, const Labels& label)
{
    // Indexed both by Indeling1eRonde and by IndelenOp. The texts contain a non-ASCII fraction,
    // which is why they are read with fromUtf8.
    static const char* const Eerste[] = {" 1-2, 3-4, 5-6,...", " 1-(\u00bdn+1), 2-(\u00bdn+2),...",
                                         " 1-n, 2-(n-1), 3-(n-2),..."};
    // Puts the space in front itself, because Titels appends the result straight after a colon.
    // Without a label function the text is empty.
    auto L = [&](int n) { return label ? QLatin1Char(' ') + label(n) : QString(); };
    // A TypeZwitsers of 0 or more takes precedence over IndelenOp. Round 1 shows its own
    // first-round method, or nothing for a code above 2; with a negative first-round code it falls
    // through to the type's label, as later rounds do: type 0 gives label 9, type 2 label 11.
    if (groep.TypeZwitsers >= 0) {
        if (ronde == 1 && groep.Indeling1eRonde >= 0 && groep.Indeling1eRonde <= 2)
            return QString::fromUtf8(Eerste[groep.Indeling1eRonde]);
        if (ronde == 1 && groep.Indeling1eRonde >= 0)
            return {};
        if (groep.TypeZwitsers <= 2)
            return L(9 + groep.TypeZwitsers);
        return {};
    }
    switch (IndelingsMethode(groep.IndelenOp)) {
    // These three cases use the value of IndelenOp as a position in Eerste, so their enum values
    // must stay valid positions in that array and in its order.
    case IndelingsMethode::Ranglijst:
    case IndelingsMethode::HelftPlus1:
    case IndelingsMethode::BovenTegenOnder: return QString::fromUtf8(Eerste[groep.IndelenOp]);
    case IndelingsMethode::Random: return L(12);
    case IndelingsMethode::Ratinglijst:
    case IndelingsMethode::RatinglijstHelftPlus1: return L(13);
    case IndelingsMethode::Toernooiprestatie: return L(14);
    // Only here does the points system matter: Swiss and Keizer each have a label of their own,
    // any other system prints no method.
    case IndelingsMethode::Meerkamp: return groep.PuntenSysteem == PuntenSysteem::Zwitsers ? L(15) : groep.PuntenSysteem == PuntenSysteem::Keizer ? L(16) : QString();
    default: return {};
    }
}

// ---- Pairing list -------------------------------------------------------------------------------------

namespace {

// The pairing list, written page by page: its measures, its title lines and where the page has got to.
class IndelingslijstSchrijver {
public:
    // Keeps a reference to the input, which must therefore outlive the writer. Two or more rounds
    // make it a date print, with a heading per competition; one round puts the competition in the
    // title. Without rounds eerste_ is null, and the title functions have to allow for that.
    explicit IndelingslijstSchrijver(const IndelingAfdrukInvoer& in)
        : in_(in), a_(in.a), L_{listkit::printFonts(in.a)}, lg_(LG(a_)), u_(U(a_)), kop_(KopHoogte(a_)), kolomkop_(int(2.0 * lg_)),
          detail_(int(3.0 * lg_)), afwezig_(Rond(lg_ * 1.5)), tekstRegel_(Rond(lg_ * 1.8)), datumModus_(in.rondes.size() >= 2),
          eerste_(in.rondes.empty() ? nullptr : &in.rondes.front())
    {
    }

    // Meant for one call, since it moves uit_ out at the end. The order matters: the paper gives
    // W_ and H_, these give the line limit, and the titles must exist before the first page
    // because each page header prints them.
    Afdruk Schrijf()
    {
        listkit::setA4(uit_, Liggend() ? listkit::Orientation::Landscape : listkit::Orientation::Portrait);
        W_ = uit_.usableWidth;
        H_ = uit_.usableHeight;
        limiet_ = Regellimiet(a_.AantalRegels, H_, kop_, kolomkop_, detail_);
        Titels();
        const std::vector<std::vector<int>> volgorde = Volgorde();
        // The total over all competitions is counted beforehand, so that reaching the page limit
        // on the very last line can be told from reaching it earlier.
        for (const std::vector<int>& v : volgorde)
            teGaan_ += int(v.size());
        for (size_t c = 0; c < in_.rondes.size(); ++c)
            SchrijfCompetitie(in_.rondes[c], volgorde[c]);
        if (uit_.pages.empty()) {
            // Nothing to print (no competition chosen): the page with its header.
            NieuwePagina();
        }
        // Closes the frame under the last line. pagina_ is set here: an empty print has just
        // opened a page, and SchrijfCompetitie lets go of a page only while lines remain.
        Horizontaal(*pagina_, 0, W_, top_);
        return std::move(uit_);
    }

private:
    QString LabelTekst(int n) const { return in_.label ? in_.label(n) : QString(); }

    // Landscape when the black names of any competition would run into the result column.
    bool Liggend() const
    {
        // Measured on the portrait width. With u 8, first names of 10 and surnames of 30
        // characters Einde is 631, and on a width of 700 the bar stands at 628, so the print
        // turns. One such competition turns all pages, after which SchrijfCompetitie works out the
        // columns again for the real width.
        for (const Ronde& r : in_.rondes) {
            const Kolommen k = KolommenVan(r.g, u_, PaginaBreedte);
            if (k.Einde() > k.balk)
                return true;
        }
        return false;
    }

    void Titels()
    {
        titel_ = LabelTekst(4);
        if (datumModus_) {
            titel_ += QLatin1Char(' ') + eerste_->g.Tekst(woord::Van) + QLatin1Char(' ') + in_.datum.toString(QStringLiteral("dd-MM-yyyy"));
            subtitel_ = eerste_->g.Tekst(woord::Seizoen) + QLatin1Char(' ') + eerste_->g.SeizoenTekst;
        } else if (eerste_) {
            const LijstGegevens& g = eerste_->g;
            // A named cycle takes the place of the competition's name in the title only if the
            // competition is run per cycle and has more than one. Otherwise the cycle's number
            // goes in front of the season in the subtitle.
            const bool cyclusNaam = g.AantalCycli > 1 && g.CompetitiePerCyclus && !g.CyclusNaam.trimmed().isEmpty();
            titel_ += QLatin1Char(' ') + (cyclusNaam ? g.CyclusNaam : GroepNaam(g)) + QLatin1Char(' ') + LabelTekst(3) + QLatin1Char(' ')
                + QString::number(g.IndelingsRonde);
            if (g.AantalCycli > 1 && !cyclusNaam)
                subtitel_ = g.Tekst(woord::Cyclus).toLower() + QLatin1Char(' ') + QString::number(g.HuidigeCyclus) + QLatin1Char(' ');
            subtitel_ += g.Tekst(woord::Seizoen) + QLatin1Char(' ') + g.SeizoenTekst;
        }
        // No space follows the colon, because every text MethodeTekst returns starts with one or
        // is empty.
        if (a_.SoortIndelingOpPrintout && eerste_) {
            const Ronde& r = in_.rondes.back();
            subtitel_ += QStringLiteral("  ") + LabelTekst(4).toLower() + QStringLiteral(":") + MethodeTekst(r.groep, r.g.IndelingsRonde, in_.label);
        }
        uit_.title = titel_;
    }

    // The lines that print, per competition: games, external games, then the members without a game by kind.
    std::vector<std::vector<int>> Volgorde() const
    {
        // Holds indexes into `regels` rather than copies, so each printed band can still carry the
        // place of its line in the input.
        std::vector<std::vector<int>> volgorde(in_.rondes.size());
        for (size_t c = 0; c < in_.rondes.size(); ++c) {
            const std::vector<Regel>& regels = in_.rondes[c].regels;
            std::vector<int>& v = volgorde[c];
            for (int i = 0; i < int(regels.size()); ++i) {
                const int w = regels[size_t(i)].Wedstrijd;
                // With AlleenPartijenPrinten only games played here remain. Otherwise external
                // games and every code above them come along too.
                if (w == WedstrijdType::Partij
                    || (!a_.AlleenPartijenPrinten && (w == WedstrijdType::Extern || w > int(WedstrijdType::Extern))))
                    v.push_back(i);
            }
            // The sort is stable, so lines of one kind keep their input order, and with it the
            // game numbers. SchrijfCompetitie relies on the games coming first: it writes the
            // absence heading once and expects no game after it.
            std::stable_sort(v.begin(), v.end(),
                             [&](int x, int y) { return regels[size_t(x)].Wedstrijd < regels[size_t(y)].Wedstrijd; });
        }
        return volgorde;
    }

    void NieuwePagina()
    {
        // The page is added first, so that its own number is in the header. pagina_ is taken
        // afresh afterwards, because adding a page may move the earlier ones; a reference to an
        // older page must not be used past this call.
        uit_.pages.emplace_back();
        pagina_ = &uit_.pages.back();
        top_ = PlaatsPaginakop(L_, *pagina_, W_, a_, in_.kop, titel_, subtitel_, uit_.pageCount());
        kolomkoppenNodig_ = true;
    }

    // The column headings under the page header: the game columns, or the absence columns when the page
    // starts with a member without a game.
    void Kolomkoppen(const Kolommen& k, bool partijen)
    {
        // The positions come from the competition that opens the page, the texts for white and
        // black from the first competition. Clearing kolomkoppenNodig_ at the end makes this
        // happen once per page.
        Pagina& p = *pagina_;
        Horizontaal(p, 0, W_, top_ + kolomkop_ - 1);
        Verticaal(p, 0, top_, top_ + kolomkop_);
        Verticaal(p, W_ - 1, top_, top_ + kolomkop_);
        if (partijen) {
            p.elements.push_back(Tekst(L_, QRect(k.nr, top_, k.nrBreedte, kolomkop_), LabelTekst(7), AlignRechts | AlignVMidden));
            p.elements.push_back(Tekst(L_, QRect(k.witVn, top_, k.vnBreedte + k.naamBreedte, kolomkop_), eerste_->g.KolomWit));
            p.elements.push_back(Tekst(L_, QRect(k.zwartVn, top_, k.vnBreedte + k.naamBreedte, kolomkop_), eerste_->g.KolomZwart));
            p.elements.push_back(Tekst(L_, QRect(k.uitslag, top_, k.uitslagBreedte, kolomkop_), LabelTekst(8), AlignMidden | AlignVMidden));
        } else {
            p.elements.push_back(Tekst(L_, QRect(k.witVn, top_, k.vnBreedte + k.naamBreedte, kolomkop_), LabelTekst(5)));
            p.elements.push_back(Tekst(L_, QRect(k.zwartVn, top_, W_ - k.zwartVn, kolomkop_), LabelTekst(6)));
        }
        VoegBandToe(p, BandSoort::Kolomkoppen, top_, kolomkop_);
        top_ += kolomkop_;
        kolomkoppenNodig_ = false;
    }

    // A date print names each competition above its lines.
    void Competitiekop(Pagina& p, const Ronde& r, const Kolommen& k)
    {
        p.elements.push_back(Vlak(QRect(0, top_, W_, kolomkop_), Grijs));
        Horizontaal(p, 0, W_, top_);
        Verticaal(p, 0, top_, top_ + kolomkop_);
        Verticaal(p, W_ - 1, top_, top_ + kolomkop_);
        p.elements.push_back(Tekst(L_, QRect(k.witVn, top_, W_ - k.witVn, kolomkop_), GroepNaam(r.g), AlignLinks | AlignVMidden,
                                   Letter::Lijst, true));
        VoegBandToe(p, BandSoort::Competitiekop, top_, kolomkop_, r.g.Groep, -1, 0, GroepNaam(r.g));
        top_ += kolomkop_;
    }

    // The headings of the members without a game; a page that starts with them has them as its column headings.
    void Afwezigenkop(Pagina& p, const Ronde& r, const Kolommen& k)
    {
        // No lines yet means the line about to be written opened this page, so Kolomkoppen has
        // already printed the absence headings.
        if (p.lines == 0)
            return;
        p.elements.push_back(Kader(QRect(0, top_, W_, kolomkop_)));
        p.elements.push_back(Tekst(L_, QRect(k.witVn, top_, k.vnBreedte + k.naamBreedte, kolomkop_), LabelTekst(5)));
        p.elements.push_back(Tekst(L_, QRect(k.zwartVn, top_, W_ - k.zwartVn, kolomkop_), LabelTekst(6)));
        VoegBandToe(p, BandSoort::Afwezigenkop, top_, kolomkop_, r.g.Groep);
        top_ += kolomkop_;
    }

    void SchrijfCompetitie(const Ronde& r, const std::vector<int>& v)
    {
        if (v.empty())
            return;
        // Recomputed per competition, because the name widths differ between competitions on the
        // same page.
        const Kolommen k = KolommenVan(r.g, u_, W_);
        bool afwezigenKopGedaan = false;
        for (size_t n = 0; n < v.size(); ++n) {
            const Regel& regel = r.regels[size_t(v[n])];
            const bool partij = IsPartijRegel(regel);
            const int hoogte = partij ? detail_ : afwezig_;
            const bool competitiekop = datumModus_ && n == 0;
            const bool afwezigenkop = !partij && !afwezigenKopGedaan;
            // What goes before the line must stand on the same page as the line.
            int nodig = hoogte + (competitiekop ? kolomkop_ : 0) + (afwezigenkop ? kolomkop_ : 0) + (kolomkoppenNodig_ ? kolomkop_ : 0);
            // A page without lines is kept even if the line does not fit, since a fresh page would
            // offer no more room.
            if (!pagina_ || (top_ + nodig > H_ && pagina_->lines > 0))
                NieuwePagina();
            if (kolomkoppenNodig_)
                Kolomkoppen(k, partij);
            // Taken only after a possible NieuwePagina, so that it refers to the page now being
            // filled.
            Pagina& p = *pagina_;
            if (competitiekop)
                Competitiekop(p, r, k);
            if (afwezigenkop) {
                afwezigenKopGedaan = true;
                Afwezigenkop(p, r, k);
            }
            SchrijfRegel(p, r, k, regel, v[n]);
            --teGaan_;
            // Setting pagina_ to null makes the next line, possibly of the next competition, open
            // a page. The limit is checked after the line, so an odd one can be passed by one:
            // with 41, a page of games ends at 42, after 21 games. The teGaan_ test keeps the last
            // page for Schrijf, which still draws on it.
            if (p.lines >= limiet_ && teGaan_ > 0) {
                Horizontaal(p, 0, W_, top_ - 1);
                pagina_ = nullptr;
            }
        }
    }

    // One game (numbered when played here) or one member without a game, with every other such line tinted.
    void SchrijfRegel(Pagina& p, const Ronde& r, const Kolommen& k, const Regel& regel, int index)
    {
        const bool partij = IsPartijRegel(regel);
        const int hoogte = partij ? detail_ : afwezig_;
        const Cellen cel = CellenVan(regel, r.g);
        // A game's text starts 8 below the line's top and must fit in what is left. Letter size 10
        // gives a height of 30 and text of 18; size 5 gives 15 and text of min(9, 7) = 7.
        const int y = partij ? top_ + 8 : top_;
        const int th = partij ? std::min(tekstRegel_, hoogte - 8) : hoogte;
        if (partij) {
            p.lines += 2;
            // Only games played here get a number, and the count runs on over pages and
            // competitions. An external game takes the same room and the same two counts, but no
            // number.
            if (regel.Wedstrijd == WedstrijdType::Partij)
                ++nummer_;
            Horizontaal(p, 0, W_, top_);
            p.elements.push_back(Vlak(QRect(k.balk, top_, 4, hoogte)));
            if (regel.Wedstrijd == WedstrijdType::Partij)
                p.elements.push_back(
                    Tekst(L_, QRect(k.nr, y, k.nrBreedte, th), QString::number(nummer_).rightJustified(3), AlignRechts | AlignVMidden));
        } else {
            p.lines += 1;
            // Games add two and so leave the parity alone: on each page the first absence stays
            // white, the second is tinted, and so on, whatever number of games precedes them.
            if (p.lines % 2 == 0)
                p.elements.push_back(Vlak(QRect(1, top_, W_ - 2, hoogte), Getint));
        }
        Verticaal(p, 0, top_, top_ + hoogte);
        Verticaal(p, W_ - 1, top_, top_ + hoogte);
        p.elements.push_back(Tekst(L_, QRect(k.witVn, y, k.vnBreedte, th), cel.witVoornaam));
        p.elements.push_back(Tekst(L_, QRect(k.witNaam, y, k.naamBreedte, th), cel.witNaam));
        p.elements.push_back(Tekst(L_, QRect(k.scheiding, y, k.scheidingBreedte, th), cel.scheiding, AlignMidden | AlignVMidden));
        // An absence has no surname cell and no bar, so its reason may run on to where the result
        // column would begin.
        const int zwartBreedte = partij ? k.vnBreedte : (k.balk - k.zwartVn);
        p.elements.push_back(Tekst(L_, QRect(k.zwartVn, y, zwartBreedte, th), cel.zwartVoornaam));
        if (partij)
            p.elements.push_back(Tekst(L_, QRect(k.zwartNaam, y, k.naamBreedte, th), cel.zwartNaam));
        VoegBandToe(p, partij ? BandSoort::Partij : BandSoort::Afwezig, top_, hoogte, r.g.Groep, index,
                    regel.Wedstrijd == WedstrijdType::Partij ? nummer_ : 0);
        top_ += hoogte;
    }

    const IndelingAfdrukInvoer& in_;
    const TAlgemeen& a_;
    const Letters L_;
    // Members are initialised in the order they are declared here, and the heights after lg_ are
    // computed from it, so lg_ has to stay in front of them.
    const int lg_, u_, kop_, kolomkop_, detail_, afwezig_, tekstRegel_;
    const bool datumModus_;
    const Ronde* eerste_;
    Afdruk uit_;
    int W_ = 0, H_ = 0, limiet_ = 0;
    QString titel_, subtitel_;
    // The page being filled; null means the next line must open a new one.
    Pagina* pagina_ = nullptr;
    // The first free y on the page; every heading and line moves it down by its own height.
    int top_ = 0;
    bool kolomkoppenNodig_ = true;
    int teGaan_ = 0;  // lines still to print, over all competitions
    int nummer_ = 0;  // the last game's number
};

} // namespace

Afdruk IndelingAfdruk(const IndelingAfdrukInvoer& in)
{
    return IndelingslijstSchrijver(in).Schrijf();
}

// ---- Pairing cards ------------------------------------------------------------------------------------

Afdruk KaartenAfdruk(const KaartenInvoer& in)
{
    // A missing label function gives empty texts, so the cards still print with their boxes and
    // names.
    auto label = [&](int n) { return in.label ? in.label(n) : QString(); };
    const LijstGegevens& g = in.ronde.g;
    Afdruk uit;
    const Letters L{listkit::printFonts(in.a)};
    uit.title = label(9);
    // Cards start at 1 and the division rounds down, so the last one ends inside the page: at
    // height 1000 with 4 cards, each is 249 high, they start at 1, 250, 499 and 748, and the last
    // ends at 997.
    const int kaartHoogte = (PaginaHoogte - 2) / KaartenPerPagina;
    // Without a valid round date the season's text takes its place.
    const QString datum = g.RondeDatum.isValid() ? g.RondeDatum.toString(QStringLiteral("dd-MM-yyyy")) : g.SeizoenTekst;
    const QString kaartTitel = label(1) + QLatin1Char(' ') + g.CompetitieNaam;
    const int regel = Rond(LG(in.a) * 1.8);

    // Joins both names in one cell; without a first name, as a team may have, the leading space is
    // left out as well.
    auto naam = [&](int lid) {
        const IndelingsLid* d = Zoek(g, lid);
        if (!d)
            return QString();
        return d->Voornaam.isEmpty() ? d->Naam : d->Voornaam + QLatin1Char(' ') + d->Naam;
    };

    int kaart = 0;
    const std::vector<Regel>& regels = in.ronde.regels;
    for (int i = 0; i < int(regels.size()); ++i) {
        const Regel& r = regels[size_t(i)];
        if (r.Wedstrijd != WedstrijdType::Partij)
            continue;
        // Tested before the counter goes up, so card 0 opens the first page and back() below
        // always has a page. A round without games gives no pages at all.
        if (kaart % KaartenPerPagina == 0)
            uit.pages.emplace_back();
        Pagina& p = uit.pages.back();
        // Counts the games in input order, as the pairing list does within a competition, so in a
        // list of just this round the card and the game carry the same number.
        ++kaart;
        // % and * bind equally and work from left to right: first the card's place on its page,
        // then times the height.
        const int t = 1 + (kaart - 1) % KaartenPerPagina * kaartHoogte;
        // x is on the page, y is measured from the top of this card.
        auto at = [&](int x, int y, int w, int h) { return QRect(x, t + y, w, h); };
        p.elements.push_back(Kader(at(0, 0, PaginaBreedte, kaartHoogte)));
        p.elements.push_back(Heel(Tekst(L, at(40, 17, 529, 33), kaartTitel, AlignLinks | AlignVMidden, Letter::Kop)));
        p.elements.push_back(Logo(at(636, 4, 45, 45), in.kop.logo));
        p.elements.push_back(Heel(Tekst(L, at(600, 53, 118, regel), in.kop.clubnaam, AlignMidden | AlignVMidden)));
        p.elements.push_back(Tekst(L, at(40, 53, 300, regel), label(4) + QLatin1Char(' ') + QString::number(g.IndelingsRonde)));
        p.elements.push_back(Tekst(L, at(40, 75, 300, regel), label(5) + QLatin1Char(' ') + QString::number(kaart)));
        p.elements.push_back(Tekst(L, at(421, 75, 260, regel), label(2) + QStringLiteral("  ") + datum, AlignRechts | AlignVMidden));
        p.elements.push_back(Tekst(L, at(40, 97, 201, regel), label(6)));
        p.elements.push_back(Tekst(L, at(323, 97, 209, regel), label(7)));
        p.elements.push_back(Tekst(L, at(600, 97, 110, regel), label(3), AlignMidden | AlignVMidden));
        p.elements.push_back(Tekst(L, at(40, 120, 280, 30), naam(r.Witspeler), AlignLinks | AlignVMidden, Letter::Naam));
        p.elements.push_back(Tekst(L, at(323, 120, 280, 30), naam(r.ZwartSpeler), AlignLinks | AlignVMidden, Letter::Naam));
        p.elements.push_back(Vlak(at(633, 147, 48, 2)));
        p.elements.push_back(Tekst(L, at(40, 161, 280, regel), label(11)));
        p.elements.push_back(Tekst(L, at(323, 161, 280, regel), label(12)));
        p.elements.push_back(Vlak(at(40, 226, 200, 2)));
        p.elements.push_back(Vlak(at(323, 226, 200, 2)));
        // The small print gets the rest of the card, from 232 down to one pixel above its bottom
        // edge, and wraps within it.
        p.elements.push_back(Tekst(L, at(40, 232, 660, kaartHoogte - 233), label(8), AlignLinks | AlignBoven, Letter::Klein));
        VoegBandToe(p, BandSoort::Kaart, t, kaartHoogte, g.Groep, i, kaart);
    }
    return uit;
}

// ---- Team match forms ---------------------------------------------------------------------------------

int BordAfstand(int borden)
{
    // At least two boards are reckoned with here, in FormulierHoogte and in FormulierenAfdruk; the
    // three must keep the same minimum or the rows and the frame no longer agree.
    const int n = std::max(2, borden);
    // Below the page header there is room for the form's fixed part and the board rows.
    const int ruimte = PaginaHoogte - 270 - 80;
    // Rows are 30 apart until they no longer fit. With 700 of room, 10 boards keep 30, while 40
    // boards get 17; rounding down keeps the total within the room.
    return std::min(30, ruimte / n);
}

int FormulierHoogte(int borden)
{
    const int n = std::max(2, borden);
    // The fixed part plus the board rows: 8 boards at 30 apart give 270 + 240 = 510.
    return 270 + BordAfstand(n) * n;
}

Afdruk FormulierenAfdruk(const FormulierenInvoer& in)
{
    auto label = [&](int n) { return in.label ? in.label(n) : QString(); };
    const LijstGegevens& g = in.ronde.g;
    const TAlgemeen& a = in.a;
    Afdruk uit;
    const Letters L{listkit::printFonts(a)};
    const int W = PaginaBreedte;
    const int n = std::max(2, in.ronde.groep.AantalBordenPerpartij);
    const int stap = BordAfstand(n);
    const int hoogte = FormulierHoogte(n);
    const int regel = Rond(LG(a) * 1.8);
    const QString datum = g.RondeDatum.isValid() ? g.RondeDatum.toString(QStringLiteral("dd-MM-yyyy")) : g.SeizoenTekst;
    const QString titel = label(4) + QLatin1Char(' ') + GroepNaam(g);
    const QString subtitel = label(3) + QLatin1Char(' ') + QString::number(g.IndelingsRonde) + QLatin1Char(' ')
        + g.Tekst(woord::Seizoen) + QLatin1Char(' ') + g.SeizoenTekst;
    uit.title = titel;
    // Unlike Voornaam in the lists this does not cut a long team name, because Heel prints it
    // smaller instead.
    auto team = [&](int lid) {
        const IndelingsLid* d = Zoek(g, lid);
        return d ? d->Naam : QString();
    };

    Pagina* pagina = nullptr;
    int top = 0;
    const std::vector<Regel>& regels = in.ronde.regels;
    for (int i = 0; i < int(regels.size()); ++i) {
        const Regel& r = regels[size_t(i)];
        if (r.Wedstrijd != WedstrijdType::Partij)
            continue;
        // The extra 1 is the gap between two forms. At most one page is opened per form, so a form
        // taller than the room left under a header is still placed and the loop goes on.
        if (!pagina || top + hoogte + 1 > uit.usableHeight) {
            uit.pages.emplace_back();
            pagina = &uit.pages.back();
            top = PlaatsPaginakop(L, *pagina, W, a, in.kop, titel, subtitel, uit.pageCount());
        }
        Pagina& p = *pagina;
        const int t = top;
        auto at = [&](int x, int y, int w, int h) { return QRect(x, t + y, w, h); };
        p.elements.push_back(Kader(at(0, 0, W, hoogte)));
        p.elements.push_back(Heel(Tekst(L, at(16, 5, W - 32, 30), in.clubnaam, AlignLinks | AlignVMidden, Letter::Kop)));
        p.elements.push_back(Tekst(L, at(16, 40, 54, regel), label(7), AlignLinks | AlignVMidden, Letter::Lijst, true));
        p.elements.push_back(Tekst(L, at(74, 40, 60, regel), QString::number(g.IndelingsRonde), AlignLinks | AlignVMidden,
                                    Letter::Lijst, true));
        p.elements.push_back(Heel(Tekst(L, at(140, 40, W - 280, regel), g.CompetitieNaam + QLatin1Char(' ') + datum,
                                         AlignMidden | AlignVMidden, Letter::Lijst, true)));
        p.elements.push_back(Heel(Tekst(L, at(16, 62, 270, regel), team(r.Witspeler), AlignLinks | AlignVMidden, Letter::Lijst, true)));
        p.elements.push_back(Heel(Tekst(L, at(297, 62, 270, regel), team(r.ZwartSpeler), AlignLinks | AlignVMidden, Letter::Lijst, true)));
        p.elements.push_back(Tekst(L, at(600, 62, 100, regel), label(9), AlignMidden | AlignVMidden, Letter::Lijst, true));
        p.elements.push_back(Vlak(at(0, 84, W, 2)));
        // The writing line lies two thirds down the row, with the board's label above it: 20 at a
        // distance of 30, 11 at 17. The floor keeps the label's box from vanishing with very many
        // boards.
        const int lijnOnder = std::max(1, stap * 2 / 3);
        for (int b = 1; b <= n; ++b) {
            // Board 1 starts at 100, and at 30 apart board 3 starts at 160.
            const int y = 100 + stap * (b - 1);
            const QString bord = label(8) + QLatin1Char(' ') + QString::number(b) + QLatin1Char(':');
            p.elements.push_back(Tekst(L, at(16, y, 56, lijnOnder), bord, AlignLinks | AlignBoven));
            p.elements.push_back(Tekst(L, at(296, y, 58, lijnOnder), bord, AlignLinks | AlignBoven));
            p.elements.push_back(Vlak(at(72, y + lijnOnder, 210, 1)));
            p.elements.push_back(Vlak(at(355, y + lijnOnder, 210, 1)));
            p.elements.push_back(Vlak(at(607, y + lijnOnder, 83, 1)));
        }
        // Everything under the boards moves down by their total height. With 8 boards at 30 apart
        // this is 240: the closing rule comes at 355 and the lowest lines at 490, within the
        // form's height of 510.
        const int verschuiving = stap * n;
        p.elements.push_back(Vlak(at(0, 115 + verschuiving, 717, 2)));
        p.elements.push_back(Tekst(L, at(549, 140 + verschuiving - regel / 2, 58, regel), label(6)));
        p.elements.push_back(Tekst(L, at(16, 150 + verschuiving, 260, regel), label(5)));
        p.elements.push_back(Tekst(L, at(296, 150 + verschuiving, 260, regel), label(5)));
        p.elements.push_back(Vlak(at(607, 160 + verschuiving, 83, 1)));
        p.elements.push_back(Vlak(at(16, 250 + verschuiving, 210, 1)));
        p.elements.push_back(Vlak(at(296, 250 + verschuiving, 210, 1)));
        VoegBandToe(p, BandSoort::Formulier, t, hoogte, g.Groep, i);
        top += hoogte + 1;
    }
    return uit;
}

// ---- Forbidden pairings overview ----------------------------------------------------------------------

Afdruk VerbodenAfdruk(const VerbodenAfdrukInvoer& in)
{
    const TAlgemeen& a = in.a;
    const int lg = LG(a), u = U(a);
    const int kop = KopHoogte(a);
    const int kolomkop = int(2.0 * lg);
    const int detail = int(lg * 1.8);
    Afdruk uit;
    const Letters L{listkit::printFonts(a)};
    uit.title = in.titel;
    const int W = uit.usableWidth, H = uit.usableHeight;
    const int limiet = Regellimiet(a.AantalRegels, H, kop, kolomkop, detail);
    // First name and surname in columns of their own (a team's name only), "-" between the two players.
    const int vn = in.teams ? 0 : std::max(int(in.kolomSpeler.size() * 0.9 * u), int(in.BreedteVoornaam * 0.9 * u));
    const int nm = int((in.teams ? in.BreedteSpelersnaam : in.BreedteNaam) * 0.9 * u);
    // With u 8, first names of 10 and surnames of 20 characters, vn is 72 and nm 144, so the dash
    // stands at 25 + 216 = 241 and the opponent at 241 + 8 + 5 = 254.
    const int links = 25, scheiding = links + vn + nm, rechts = scheiding + u + 5;
    const int kolom = vn + nm;
    Pagina* pagina = nullptr;
    int top = 0;
    // Works on pagina and top of the enclosing function. The column headings are repeated on each
    // page and are therefore part of opening one.
    auto nieuwePagina = [&] {
        uit.pages.emplace_back();
        pagina = &uit.pages.back();
        top = PlaatsPaginakop(L, *pagina, W, a, in.kop, in.titel, in.subtitel, uit.pageCount());
        Horizontaal(*pagina, 0, W, top + kolomkop - 1);
        Verticaal(*pagina, 0, top, top + kolomkop);
        Verticaal(*pagina, W - 1, top, top + kolomkop);
        pagina->elements.push_back(Tekst(L, QRect(links, top, kolom, kolomkop), in.kolomSpeler));
        pagina->elements.push_back(Tekst(L, QRect(rechts, top, kolom, kolomkop), in.kolomTegenspeler));
        VoegBandToe(*pagina, BandSoort::Kolomkoppen, top, kolomkop);
        top += kolomkop;
    };
    int vorigeGroep = -1;
    for (int i = 0; i < int(in.rijen.size()); ++i) {
        const VerbodenRij& rij = in.rijen[size_t(i)];
        // A heading appears whenever the group differs from the row before, so the rows must
        // arrive grouped or a competition is announced more than once. A page break within a group
        // does not repeat the heading.
        const bool nieuweGroep = in.alleCompetities && rij.groep != vorigeGroep;
        vorigeGroep = rij.groep;
        // The room for a competition heading is counted together with its first row, so the two
        // stay on one page.
        if (!pagina || top + detail + (nieuweGroep ? kolomkop : 0) > H)
            nieuwePagina();
        Pagina& p = *pagina;
        if (nieuweGroep) {
            // Without a function for the names, the group's number serves as the heading.
            const QString naam = in.competitieNaam ? in.competitieNaam(rij.groep) : QString::number(rij.groep);
            p.elements.push_back(Vlak(QRect(0, top, W, kolomkop), Grijs));
            Horizontaal(p, 0, W, top + kolomkop - 1);
            Verticaal(p, 0, top, top + kolomkop);
            Verticaal(p, W - 1, top, top + kolomkop);
            p.elements.push_back(Tekst(L, QRect(links, top, W - links, kolomkop), naam, AlignLinks | AlignVMidden, Letter::Lijst, true));
            VoegBandToe(p, BandSoort::Competitiekop, top, kolomkop, rij.groep, -1, 0, naam);
            top += kolomkop;
        }
        // Each row counts as two, the unit Regellimiet uses, so a setting of 40 gives at most 20
        // rows on a page. Competition headings are not counted.
        p.lines += 2;
        Verticaal(p, 0, top, top + detail);
        Verticaal(p, W - 1, top, top + detail);
        Horizontaal(p, 0, W, top + detail - 1);
        p.elements.push_back(Tekst(L, QRect(links, top, vn, detail), rij.spelerVoornaam));
        p.elements.push_back(Tekst(L, QRect(links + vn, top, nm, detail), rij.spelerNaam));
        p.elements.push_back(Tekst(L, QRect(scheiding, top, u, detail), QStringLiteral("-"), AlignMidden | AlignVMidden));
        p.elements.push_back(Tekst(L, QRect(rechts, top, vn, detail), rij.tegenVoornaam));
        p.elements.push_back(Tekst(L, QRect(rechts + vn, top, nm, detail), rij.tegenNaam));
        VoegBandToe(p, BandSoort::Rij, top, detail, rij.groep, i);
        top += detail;
        // Null makes the next row open a page. After the last row there is nothing left to place,
        // so the page stays current.
        if (p.lines >= limiet && i + 1 < int(in.rijen.size()))
            pagina = nullptr;
    }
    return uit;
}

} // namespace club::pairing::afdruk
