// Address labels.
#include "labels.h"

#include "app/listkit/listprinter.h"
#include "platform/controlchars.h"
#include "platform/db/database.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>

namespace club::leden {

namespace {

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
    m.bovenmarge = std::clamp(Mm(a.AantalMMBovenmarge, dpi), 0, m.paginaHoogte / 2);
    m.linkermarge = std::clamp(Mm(a.AantalMMLinkermarge, dpi), 0, m.paginaBreedte / 2);
    m.kolomBreedte = (m.paginaBreedte - m.linkermarge) / m.kolommen;
    const int F = std::max(1, a.LetterGrootteEtiket);
    m.regelHoogte = int(std::trunc(dpi * F * 1.6 / 96));
    m.hoogte = std::max(Mm(std::max(1, a.AantalMMHoogte), dpi), m.regelHoogte);
    m.rijenPerPagina = std::max(1, (m.paginaHoogte - m.bovenmarge) / m.hoogte);
    m.inspringen = Mm(3, dpi);
    const int H = m.hoogte;
    m.regelTop[0] = int(std::trunc(H / 8.0));
    m.regelTop[1] = int(std::trunc(3.0 * H / 8 - F / 2.0));
    m.regelTop[2] = int(std::trunc(5.0 * H / 8 - F));
    return m;
}

EtiketPlek PlekVanEtiket(const EtiketMaten& m, int index)
{
    EtiketPlek p;
    p.pagina = index / m.perPagina();
    const int opPagina = index % m.perPagina();
    const int rij = opPagina / m.kolommen;
    const int kolom = opPagina % m.kolommen;
    p.rechthoek = QRect(m.linkermarge + kolom * m.kolomBreedte, m.bovenmarge + rij * m.hoogte, m.kolomBreedte, m.hoogte);
    return p;
}

int AantalPaginas(const EtiketMaten& m, int aantalEtiketten)
{
    return aantalEtiketten <= 0 ? 0 : (aantalEtiketten + m.perPagina() - 1) / m.perPagina();
}

EtiketTekst TekstVanEtiket(const db::Row& r)
{
    EtiketTekst t;
    QStringList naam;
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

std::vector<EtiketTekst> KiesEtiketten(Programma& p, EtiketSoort soort, const std::vector<GekozenRij>& gekozen)
{
    std::vector<EtiketTekst> etiketten;
    for (const GekozenRij& g : gekozen) {
        const std::optional<db::Row> persoon = p.db.findRow(QStringLiteral("Spelers"), {{"Spelernummer", g.Spelernummer}});
        if (!persoon)
            continue;
        if (soort != EtiketSoort::Personen) {
            const int TypeLid = soort == EtiketSoort::Leden ? 0 : 1;
            db::Query q = p.db.query(QStringLiteral("Select LidNummer, Opgezegd From Leden Where Spelernummer = :S "
                                                    "and Jaar = :J and coalesce(TypeLid, 0) = :T"));
            q.bind(QStringLiteral("S"), g.Spelernummer).bind(QStringLiteral("J"), p.sel.HuidigJaar).bind(QStringLiteral("T"), TypeLid);
            if (!q.next())
                continue;
            const db::Row lid = q.row();
            if (lid.getInt(u"LidNummer") != g.Lidnummer)
                continue;
            if (soort == EtiketSoort::Leden && lid.getBool(u"Opgezegd"))
                continue;
        }
        etiketten.push_back(TekstVanEtiket(*persoon));
    }
    return etiketten;
}

EtiketPrinter::EtiketPrinter(std::vector<EtiketTekst> etiketten, const TAlgemeen& a, int dpi)
    : etiketten_(std::move(etiketten)), maten_(BerekenEtiketMaten(a, dpi))
{
    font_ = listkit::printFont(a.PrintLijstFontName, std::max(1, a.LetterGrootteEtiket), a.PrintLijstFontStyle);
    // Sized in the layout's pixels, so that the painter's scale alone brings it to the device.
    font_.setPixelSize(std::max(1, int(std::lround(std::max(1, a.LetterGrootteEtiket) * dpi / 72.0))));
}

void EtiketPrinter::paintPage(QPainter& painter, int index) const
{
    painter.save();
    painter.setFont(font_);
    painter.setPen(Qt::black);
    const int eerste = index * maten_.perPagina();
    const int laatste = std::min(int(etiketten_.size()), eerste + maten_.perPagina());
    for (int i = eerste; i < laatste; ++i) {
        const QRect r = PlekVanEtiket(maten_, i).rechthoek;
        const EtiketTekst& t = etiketten_[size_t(i)];
        const QString regels[3] = {t.naam, t.adres, t.plaats};
        for (int k = 0; k < 3; ++k) {
            const QRect regel(r.left() + maten_.inspringen, r.top() + maten_.regelTop[k],
                              r.width() - 2 * maten_.inspringen, maten_.regelHoogte);
            painter.drawText(regel, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             painter.fontMetrics().elidedText(withoutControls(regels[k]), Qt::ElideRight, regel.width()));
        }
    }
    painter.restore();
}

void EtiketPrinter::preparePrinter(QPagedPaintDevice& device) const
{
    const QPageLayout wanted(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                             QPageLayout::Millimeter);
    if (!device.setPageLayout(wanted)) {
        device.setPageSize(QPageSize(QPageSize::A4));
        device.setPageOrientation(QPageLayout::Portrait);
    }
}

bool EtiketPrinter::print(QPagedPaintDevice& device, int fromPage, int toPage) const
{
    const int first = std::max(1, fromPage);
    const int last = toPage > 0 ? std::min(toPage, pageCount()) : pageCount();
    if (first > last)
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double scale = double(device.logicalDpiX()) / maten_.dpi;
    // A printer that keeps margins of its own paints from inside them: move back to the paper's corner.
    const QRectF papier = device.pageLayout().fullRectPixels(device.logicalDpiX());
    const QRectF binnen = device.pageLayout().paintRectPixels(device.logicalDpiX());
    for (int n = first; n <= last; ++n) {
        if (n > first)
            device.newPage();
        painter.save();
        painter.translate(papier.topLeft() - binnen.topLeft());
        painter.scale(scale, scale);
        paintPage(painter, n - 1);
        painter.restore();
    }
    return painter.end();
}

QImage EtiketPrinter::pageImage(int index) const
{
    QImage beeld(maten_.paginaBreedte, maten_.paginaHoogte, QImage::Format_RGB32);
    beeld.setDotsPerMeterX(int(std::lround(maten_.dpi / 0.0254)));
    beeld.setDotsPerMeterY(int(std::lround(maten_.dpi / 0.0254)));
    beeld.fill(Qt::white);
    QPainter painter(&beeld);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintPage(painter, index);
    painter.end();
    return beeld;
}

} // namespace club::leden
