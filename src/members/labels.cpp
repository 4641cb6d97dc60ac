// Address labels.
#include "labels.h"

#include "members/woorden/ledencodes.h"
#include "platform/db/database.h"

#include <cmath>

namespace club::leden {

namespace {

// Rounds to the nearest whole pixel, with 25.4 mm to the inch: at 96 dpi the A4 width of 210 mm
// gives 794 and the height of 297 mm gives 1123.
int Mm(double mm, int dpi)
{
    return int(std::lround(dpi / 25.4 * mm));
}

} // namespace

EtiketMaten BerekenEtiketMaten(const TAlgemeen& a, int dpi)
{
    EtiketMaten m;
    m.dpi = dpi;
    m.paginaBreedte = Mm(210, dpi);
    m.paginaHoogte = Mm(297, dpi);
    m.kolommen = std::max(1, a.AantalKolommen);
    // Each margin is held between 0 and half the sheet, so a negative setting counts as none and
    // an oversized one still leaves room for labels.
    m.bovenmarge = std::clamp(Mm(a.AantalMMBovenmarge, dpi), 0, m.paginaHoogte / 2);
    m.linkermarge = std::clamp(Mm(a.AantalMMLinkermarge, dpi), 0, m.paginaBreedte / 2);
    // Whole-number division: pixels that do not divide evenly stay blank at the right edge.
    m.kolomBreedte = (m.paginaBreedte - m.linkermarge) / m.kolommen;
    const int F = std::max(1, a.LetterGrootteEtiket);
    m.regelHoogte = int(std::trunc(dpi * F * 1.6 / 96));
    // Needs regelHoogte from the step above, since a label is never lower than one line of text.
    m.hoogte = std::max(Mm(std::max(1, a.AantalMMHoogte), dpi), m.regelHoogte);
    // The floor of 1 keeps perPagina() above zero even when a label is taller than the space under
    // the margin; PlekVanEtiket and AantalPaginas divide by it.
    m.rijenPerPagina = std::max(1, (m.paginaHoogte - m.bovenmarge) / m.hoogte);
    m.inspringen = Mm(3, dpi);
    const int H = m.hoogte;
    // With a label 136 pixels high and font size 10, the three tops are 17, 46 and 75.
    m.regelTop[0] = int(std::trunc(H / 8.0));
    m.regelTop[1] = int(std::trunc(3.0 * H / 8 - F / 2.0));
    m.regelTop[2] = int(std::trunc(5.0 * H / 8 - F));
    return m;
}

EtiketPlek PlekVanEtiket(const EtiketMaten& m, int index)
{
    EtiketPlek p;
    // With 3 columns and 8 rows a page holds 24 labels, so index 25 lands on page 1, row 0, column
    // 1.
    p.pagina = index / m.perPagina();
    const int opPagina = index % m.perPagina();
    const int rij = opPagina / m.kolommen;
    const int kolom = opPagina % m.kolommen;
    p.rechthoek = QRect(m.linkermarge + kolom * m.kolomBreedte, m.bovenmarge + rij * m.hoogte, m.kolomBreedte, m.hoogte);
    return p;
}

int AantalPaginas(const EtiketMaten& m, int aantalEtiketten)
{
    // Rounds up, so a partly filled sheet counts: 25 labels at 24 a page make 2 pages.
    return aantalEtiketten <= 0 ? 0 : (aantalEtiketten + m.perPagina() - 1) / m.perPagina();
}

EtiketTekst TekstVanEtiket(const db::Row& r)
{
    EtiketTekst t;
    QStringList naam;
    // Blank parts are skipped before joining, so a person without a prefix gets one space between
    // first name and surname, not two.
    for (const char16_t* veld : {u"Voornaam", u"Voorvoegsel", u"Naam"}) {
        const QString deel = r.getString(veld).trimmed();
        if (!deel.isEmpty())
            naam << deel;
    }
    t.naam = naam.join(QLatin1Char(' '));
    t.adres = r.getString(u"Adres");
    t.plaats = r.getString(u"Postcode") + QStringLiteral("  ") + r.getString(u"Plaats").toUpper();
    return t;
}

std::vector<EtiketTekst> KiesEtiketten(const LedenOmgeving& o, EtiketSoort soort, const std::vector<GekozenRij>& gekozen)
{
    std::vector<EtiketTekst> etiketten;
    for (const GekozenRij& g : gekozen) {
        // The person is read afresh for each row, so the label shows the stored address. A person
        // selected twice gets two labels.
        const std::optional<db::Row> persoon = o.kern.db.findRow(QStringLiteral("Spelers"), {{"Spelernummer", g.Spelernummer}});
        if (!persoon)
            continue;
        if (soort != EtiketSoort::Personen) {
            const TypeLid type = soort == EtiketSoort::Leden ? TypeLid::Clublid : TypeLid::Toernooispeler;
            // A membership without a stored type counts as type 0.
            db::Query q = o.kern.db.query(QStringLiteral("Select LidNummer, Opgezegd From Leden Where Spelernummer = :S "
                                                    "and Jaar = :J and coalesce(TypeLid, 0) = :T"));
            q.bind(QStringLiteral("S"), g.Spelernummer).bind(QStringLiteral("J"), o.kern.sel.HuidigJaar).bind(QStringLiteral("T"), int(type));
            if (!q.next())
                continue;
            const db::Row lid = q.row();
            // The number shown in the list must still be the one in the season's row, otherwise
            // the person gets no label.
            if (lid.getInt(u"LidNummer") != g.Lidnummer)
                continue;
            // Cancellation is tested for the member list alone; a cancelled tournament player
            // keeps his label.
            if (soort == EtiketSoort::Leden && lid.getBool(u"Opgezegd"))
                continue;
        }
        etiketten.push_back(TekstVanEtiket(*persoon));
    }
    return etiketten;
}

// Lays out the whole document at once; painting and printing afterwards only read it.
EtiketPrinter::EtiketPrinter(std::vector<EtiketTekst> etiketten, const TAlgemeen& a, int dpi)
    : etiketten_(std::move(etiketten)), maten_(BerekenEtiketMaten(a, dpi))
{
    document_.dpi = dpi;
    document_.usableWidth = document_.paperWidth = maten_.paginaBreedte;
    document_.usableHeight = document_.paperHeight = maten_.paginaHoogte;
    document_.margin = 0;
    document_.marginMm = 0;
    // Sized in the layout's pixels, so that the painter's scale alone brings it to the device.
    const int grootte = std::max(1, a.LetterGrootteEtiket);
    // The last value is the font height in pixels, from points at 72 to the inch: size 10 at 96
    // dpi gives 13.
    const listkit::PrintFont font{a.PrintLijstFontName.trimmed(), grootte, a.PrintLijstFontStyle,
                                  std::max(1, int(std::lround(grootte * dpi / 72.0)))};
    const int paginas = AantalPaginas(maten_, int(etiketten_.size()));
    // The pages must exist before the loop, which indexes them by the page PlekVanEtiket returns;
    // both counts rest on the same perPagina().
    document_.pages.resize(size_t(paginas));
    for (int i = 0; i < int(etiketten_.size()); ++i) {
        const EtiketPlek plek = PlekVanEtiket(maten_, i);
        const QRect& r = plek.rechthoek;
        const EtiketTekst& t = etiketten_[size_t(i)];
        const QString regels[3] = {t.naam, t.adres, t.plaats};
        for (int k = 0; k < 3; ++k) {
            listkit::PrintElement e;
            // The indent is taken off both sides, so the text keeps clear of the neighbouring
            // column as well.
            e.box = QRect(r.left() + maten_.inspringen, r.top() + maten_.regelTop[k], r.width() - 2 * maten_.inspringen,
                          maten_.regelHoogte);
            e.text = regels[k];
            e.flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
            e.font = font;
            e.elide = true;
            document_.pages[size_t(plek.pagina)].elements.push_back(std::move(e));
        }
    }
}

} // namespace club::leden
