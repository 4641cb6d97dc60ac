// The shared parts of a website's pages, its menu and its index.
#include "paginas.h"

#include "app/listkit/htmlpage.h"
#include "app/records/algemeen.h"
#include "platform/format.h"

#include <algorithm>

namespace club::website {

using listkit::Alignment;
using listkit::HtmlCell;

// " Stand  A/B " becomes "Stand-AB": the outer blanks go, the two inner ones give a single hyphen
// and the slash is dropped.
QString VeiligWoord(const QString& woord, const QString& standaard)
{
    QString uit;
    for (const QChar c : woord.trimmed()) {
        const char16_t u = c.unicode();
        // Tested by ranges and not with isLetter, which would also let accented letters through;
        // "Café" gives "Caf".
        if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'-' || u == u'_')
            uit += c;
        else if (c.isSpace() && !uit.isEmpty() && !uit.endsWith(QLatin1Char('-')))
            uit += QLatin1Char('-');
    }
    // A hyphen can be left at the end when what followed it was dropped: "Stand /" gives "Stand-"
    // and then "Stand". A word of hyphens alone ends up empty and yields standaard.
    while (uit.endsWith(QLatin1Char('-')))
        uit.chop(1);
    return uit.isEmpty() ? standaard : uit;
}

// With prefix "C1", member 12 gives "C1P12.htm" and the results of round 3 give
// "C1R3Uitslagen.htm". The pages that exist once per site ignore nummer. The results and the
// standings of a round differ in their word alone, so those two words must not be equal.
QString Bestandsnaam(const QString& prefix, PaginaSoort soort, int nummer, const PaginaWoorden& w)
{
    const QString n = QString::number(nummer);
    QString naam;
    switch (soort) {
    case PaginaSoort::Speler: naam = QLatin1Char('P') + n; break;
    case PaginaSoort::Uitslagen: naam = QLatin1Char('R') + n + w.uitslagen; break;
    case PaginaSoort::Indeling: naam = w.indeling; break;
    case PaginaSoort::Kruistabel: naam = w.kruistabel; break;
    case PaginaSoort::Scoretabel: naam = w.scoretabel; break;
    case PaginaSoort::Ranglijst: naam = w.ranglijst; break;
    case PaginaSoort::RanglijstRonde: naam = QLatin1Char('R') + n + w.ranglijst; break;
    // IndexPagina writes the menu's file name out itself, so a change here has to be made there
    // too.
    case PaginaSoort::Menu: naam = QStringLiteral("Menu"); break;
    case PaginaSoort::Index: naam = QStringLiteral("Index"); break;
    }
    return prefix + naam + QStringLiteral(".htm");
}

QString Voetregel(const QString& gemaaktMet, bool dammen, int versie, const QString& op, const QDateTime& moment)
{
    return gemaaktMet + QLatin1Char(' ') + (dammen ? QStringLiteral("Dorvalen") : QStringLiteral("Tesmar")) + QLatin1Char(' ')
        + QString::number(versie) + QLatin1Char(' ') + op + QLatin1Char(' ')
        + moment.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"));
}

int MenuRegels(int rondes, int perRegel)
{
    if (rondes <= 0)
        return 0;
    const int k = std::max(1, perRegel);
    // Division rounded up: 20 rounds at 10 a row give 19 / 10 + 1 = 2 rows, 21 rounds give 3.
    return (rondes - 1) / k + 1;
}

namespace {

// The link of a round in the menu: the round's number (narrow numbers padded so that every link is
// as wide), to its page when there is one.
HtmlCell RondeLink(int ronde, const QString& pagina, const QString& doel)
{
    HtmlCell c;
    c.text = ronde > 9 ? QString::number(ronde) : QChar(0x00A0) + QString::number(ronde) + QChar(0x00A0);
    c.align = Alignment::Centre;
    c.link = pagina;
    c.target = doel;
    return c;
}

} // namespace

QByteArray MenuPagina(const MenuInhoud& m, const TAlgemeen& s)
{
    // The same name as the second frame in IndexPagina; if they differ, the links no longer open
    // in that frame.
    const QString doel = m.prefix + QStringLiteral("Lijst");
    const int perRegel = std::max(1, m.perRegel);
    const int regels = MenuRegels(m.rondes, perRegel);
    // One column for the label plus the longer of a full row of rounds and the row of lists. With
    // 23 rounds at 10 a row and 4 lists this is 11; with 6 rounds it is 7.
    const int breedte = 1 + std::max({regels > 0 ? std::min(m.rondes, perRegel) : 0, int(m.lijsten.size()), 1});

    listkit::HtmlPage pagina(s);
    pagina.styleLinks();
    pagina.begin(m.titel);
    pagina.beginTable(false);
    pagina.titleRow(m.titel, breedte);
    const auto rondeRijen = [&](const QString& label, PaginaSoort soort, const std::vector<bool>& bestaat) {
        for (int r = 0; r < regels; ++r) {
            // The label stands in the first row alone; following rows get an empty cell so that
            // their links stay in line.
            std::vector<HtmlCell> cellen{{r == 0 ? label : QString()}};
            const int eerste = r * perRegel + 1, laatste = std::min(m.rondes, (r + 1) * perRegel);
            for (int i = eerste; i <= laatste; ++i) {
                // Round i is at index i - 1. A vector shorter than the number of rounds counts as
                // no page for the rest.
                const bool pagina_ = size_t(i - 1) < bestaat.size() && bestaat[size_t(i - 1)];
                cellen.push_back(RondeLink(i, pagina_ ? Bestandsnaam(m.prefix, soort, i, m.woorden) : QString(), doel));
            }
            // Fills a short row to the full width: of 23 rounds the third row holds 21 to 23, so
            // one cell spans the other 7 columns.
            if (laatste - eerste + 1 < breedte - 1)
                cellen.push_back({QString(), Alignment::Left, breedte - 1 - (laatste - eerste + 1)});
            pagina.row(listkit::HtmlRow::Heading, cellen, pagina.headingItalic());
        }
    };
    rondeRijen(m.rondeLabel, PaginaSoort::Uitslagen, m.rondeMetPagina);
    if (m.standPerRonde)
        rondeRijen(m.standLabel, PaginaSoort::RanglijstRonde, m.standMetPagina);
    std::vector<HtmlCell> lijsten{{QString()}};
    for (const auto& [tekst, naam] : m.lijsten) {
        HtmlCell c{tekst};
        c.link = naam;
        c.target = doel;
        lijsten.push_back(c);
    }
    // The row of lists is filled up in the same way, its empty first cell included in the count.
    if (int(lijsten.size()) < breedte)
        lijsten.push_back({QString(), Alignment::Left, breedte - int(lijsten.size())});
    pagina.row(listkit::HtmlRow::Heading, lijsten, pagina.headingItalic());
    pagina.endTable();
    pagina.footer(m.voetregel);
    pagina.end();
    return pagina.bytes();
}

// With letter size 10 and 3 rows of rounds: 2.2 * 10 * 6 = 132, plus 27 is 159. Standings per
// round repeat the rows of links and add 66.
int MenuHoogte(const IndexInhoud& i, const TAlgemeen& s)
{
    const int H = s.HTMLHeaderLetterGrootte;
    int h = int(RoundHalfEven(2.2 * H * (i.menuRegels + 3))) + 27;
    if (i.standPerRonde)
        h += int(RoundHalfEven(2.2 * H * i.menuRegels));
    return h;
}

// The longer of the standings and a page with a line per round decides. With 20 ranked and 9
// rounds that is 32 lines: 70.4 rounds to 70, times letter size 10 is 700, plus 22 for a heading
// of size 10 gives 722.
int LijstHoogte(const IndexInhoud& i, const TAlgemeen& s)
{
    const int rijen = std::max(i.ranglijst + 12, i.rondes + 7);
    const double h = RoundHalfEven(2.2 * rijen);
    return int(RoundHalfEven(h * s.LetterGrootteHTML + 2.2 * s.HTMLHeaderLetterGrootte));
}

QByteArray IndexPagina(const IndexInhoud& i, const TAlgemeen& s)
{
    listkit::HtmlPage pagina(s);
    pagina.framesPage(i.titel, {{i.prefix + QStringLiteral("Menu.htm"), i.prefix + QStringLiteral("Menu"), MenuHoogte(i, s)},
                                {i.eerstePagina, i.prefix + QStringLiteral("Lijst"), LijstHoogte(i, s)}});
    return pagina.bytes();
}

} // namespace club::website
