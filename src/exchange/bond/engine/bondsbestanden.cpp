// The federation's member, filter and rating files read into plain values.
#include "bondsbestanden.h"

#include <QFileInfo>
#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

namespace club::bondsbestand {

namespace {

bool IsDataregel(const QString& r)
{
    return r.size() >= 2 && r.at(1).isDigit() && r.at(0) != QLatin1Char(';');
}

QString Basisnaam(const QString& bestandsnaam)
{
    return QFileInfo(bestandsnaam).completeBaseName().toUpper();
}

bool IsCsv(const QString& bestandsnaam)
{
    return QFileInfo(bestandsnaam).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
}

// The columns the header lines name (counted from 0); a later line overwrites an earlier one.
std::map<QString, int> Kolommen(const std::vector<QString>& kop)
{
    std::map<QString, int> k;
    for (const QString& r : kop) {
        const std::vector<QString> v = Velden(r);
        for (int i = 0; i < int(v.size()); ++i)
            if (!v[size_t(i)].isEmpty())
                k[v[size_t(i)]] = i;
    }
    return k;
}

std::optional<int> Kolom(const std::map<QString, int>& k, const char* naam)
{
    const auto i = k.find(QString::fromLatin1(naam));
    return i == k.end() ? std::nullopt : std::optional<int>(i->second);
}

QString Veld(const std::vector<QString>& v, std::optional<int> kolom)
{
    return kolom && *kolom < int(v.size()) ? v[size_t(*kolom)] : QString();
}

// The first field of a line longer than MaxVeldLengte, with its number (from 1).
template <typename Veldtekst>
std::optional<std::pair<int, QString>> TeLangVeldIn(const std::vector<Veldtekst>& velden)
{
    for (size_t i = 0; i < velden.size(); ++i)
        if (velden[i].size() > MaxVeldLengte)
            return std::pair<int, QString>{int(i) + 1, QStringView(velden[i]).left(20).toString()};
    return std::nullopt;
}

// The lines of a text as views into it, without their line ends (CR LF, LF or CR).
std::vector<QStringView> RegelsIn(QStringView tekst)
{
    std::vector<QStringView> uit;
    qsizetype begin = 0;
    const qsizetype n = tekst.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = tekst.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            uit.push_back(tekst.mid(begin, i - begin));
            if (c == QLatin1Char('\r') && i + 1 < n && tekst.at(i + 1) == QLatin1Char('\n'))
                ++i;
            begin = i + 1;
        }
    }
    if (begin < n)
        uit.push_back(tekst.mid(begin));
    return uit;
}

// A line's fields as views into it, into `uit` (emptied first), as Velden gives them: a long file
// is read without a string per field.
void VeldenIn(QStringView regel, std::vector<QStringView>& uit)
{
    uit.clear();
    qsizetype begin = 0;
    for (;;) {
        const qsizetype eind = regel.indexOf(QLatin1Char(';'), begin);
        QStringView d = regel.mid(begin, (eind < 0 ? regel.size() : eind) - begin).trimmed();
        if (d.size() >= 2 && d.startsWith(QLatin1Char('"')) && d.endsWith(QLatin1Char('"')))
            d = d.mid(1, d.size() - 2);
        else if (d.startsWith(QLatin1Char('"')))
            d = d.mid(1);
        uit.push_back(d.trimmed());
        if (eind < 0)
            break;
        begin = eind + 1;
    }
    if (!uit.empty() && uit.back().isEmpty() && regel.endsWith(QLatin1Char(';')))
        uit.pop_back();
}

// A data line of a file whose lines hold `breedte` fields (its header's, or its first data line's) and whose reader
// takes the columns up to `nodig` (from 0): a field past them that holds anything is a second line run into this one,
// and a line without a separator before column `nodig` is broken off (a closing ";" adds no field, so the count is the
// separators'). `namen`: the header's column names, for the column the line lacks.
template <typename Veldtekst>
std::optional<LeesFout> RegelBuitenVorm(QStringView regel, const std::vector<Veldtekst>& velden, int nummer, size_t breedte,
                                        int nodig, const std::vector<QString>& namen)
{
    for (size_t i = breedte; i < velden.size(); ++i)
        if (!velden[i].isEmpty())
            return LeesFout(LeesReden::TekstNaVelden, nummer, QString::number(i + 1), QStringView(velden[i]).toString());
    const int aantal = int(regel.count(QLatin1Char(';'))) + 1;
    if (aantal <= nodig)
        return LeesFout(LeesReden::RegelTeKort, nummer,
                        size_t(aantal) < namen.size() && !namen[size_t(aantal)].isEmpty() ? namen[size_t(aantal)] : QString::number(aantal + 1));
    return std::nullopt;
}

QStringView VeldIn(const std::vector<QStringView>& v, std::optional<int> kolom)
{
    return kolom && *kolom < int(v.size()) ? v[size_t(*kolom)] : QStringView();
}

bool AlleenCijfersIn(QStringView s)
{
    for (const QChar c : s)
        if (!c.isDigit() || c.unicode() > 127)
            return false;
    return true;
}

// A federation number (digits only, at most BondsnummerLengte) as one whole number: its length beside
// its value, so that "0123" stays another number than "123".
quint64 NummerSleutel(QStringView nummer)
{
    quint64 waarde = 0;
    for (const QChar c : nummer)
        waarde = waarde * 10 + (c.unicode() - u'0');
    return (quint64(nummer.size()) << 32) | waarde;
}

} // namespace

std::vector<QString> Regels(const QString& tekst)
{
    std::vector<QString> uit;
    for (const QStringView r : RegelsIn(tekst))
        uit.push_back(r.toString());
    return uit;
}

std::vector<QString> Velden(const QString& regel)
{
    std::vector<QStringView> delen;
    VeldenIn(regel, delen);
    std::vector<QString> uit;
    uit.reserve(delen.size());
    for (const QStringView d : delen)
        uit.push_back(d.toString());
    return uit;
}

bool IsLedenlijst(const QString& bestandsnaam)
{
    const QString b = Basisnaam(bestandsnaam);
    return IsCsv(bestandsnaam) && (b.startsWith(QLatin1String("LEDENLIJST")) || b.endsWith(QLatin1String("LEDENLIJST")));
}

Naamdelen SplitsVolledigeNaam(const QString& volledig)
{
    Naamdelen d;
    const qsizetype komma = volledig.indexOf(QLatin1Char(','));
    const qsizetype haak = volledig.indexOf(QLatin1Char('('), komma < 0 ? 0 : komma);
    const qsizetype naamEind = komma >= 0 ? komma : (haak >= 0 ? haak : volledig.size());
    d.Naam = volledig.left(naamEind).trimmed();
    if (komma >= 0) {
        const QString midden = volledig.mid(komma + 1, (haak >= 0 ? haak : volledig.size()) - komma - 1);
        const qsizetype punt = midden.lastIndexOf(QLatin1Char('.'));
        d.Voorletters = midden.left(punt + 1).trimmed();
        d.Voorvoegsel = midden.mid(punt + 1).trimmed();
    }
    if (haak >= 0) {
        const qsizetype sluit = volledig.indexOf(QLatin1Char(')'), haak + 1);
        d.Voornaam = volledig.mid(haak + 1, (sluit >= 0 ? sluit : volledig.size()) - haak - 1).trimmed();
    }
    return d;
}

LedenUitkomst LeesLedenbestand(const QString& bestandsnaam, const QString& tekst)
{
    LedenUitkomst u;
    const QString b = Basisnaam(bestandsnaam);
    std::optional<LedenSoort> soort;
    if (IsLedenlijst(bestandsnaam))
        soort = LedenSoort::Ledenlijst;
    else if (IsCsv(bestandsnaam) && b.startsWith(QLatin1String("LID")))
        soort = LedenSoort::Ledenbestand;
    if (!soort) {
        u.fout = LeesFout(LeesReden::GeenLedenbestand, 1, {}, QFileInfo(bestandsnaam).fileName());
        return u;
    }
    const std::vector<QString> regels = Regels(tekst);
    size_t eerste = 0;
    while (eerste < regels.size() && !IsDataregel(regels[eerste]))
        ++eerste;
    // A line that reads as no data line is a header line: an over-long field there is damage as much as in a
    // data line (a data line whose first field is all letters reads as a header), and refuses the file.
    for (size_t i = 0; i < eerste; ++i)
        if (const auto lang = TeLangVeldIn(Velden(regels[i]))) {
            u.fout = LeesFout(LeesReden::TeLangVeld, int(i) + 1, QString::number(lang->first), lang->second);
            return u;
        }
    const std::map<QString, int> k = Kolommen(std::vector<QString>(regels.begin(), regels.begin() + qsizetype(eerste)));
    const bool l = *soort == LedenSoort::Ledenbestand;
    const std::optional<int> nummer = Kolom(k, "Relatienummer");
    const char* naamKop = l ? "Achternaam" : "Volledige naam";
    const std::optional<int> naam = Kolom(k, naamKop);
    const int kopRegel = int(eerste > 0 ? eerste : 1);
    if (!nummer) {
        u.fout = LeesFout(LeesReden::GeenRelatienummer, kopRegel, QStringLiteral("Relatienummer"), {});
        return u;
    }
    if (!naam) {
        u.fout = LeesFout(LeesReden::GeenNaamkolom, kopRegel, QString::fromLatin1(naamKop), {});
        return u;
    }
    // Kind L gives its fields by position (the federation's fixed layout); the gender and rating columns
    // its header names win over their places.
    const std::optional<int> geslacht = Kolom(k, "Geslacht") ? Kolom(k, "Geslacht") : (l ? std::optional<int>(8) : std::nullopt);
    const char* ratingKop = l ? "KNSBRating" : "KNSB-rating";
    const std::optional<int> rating = Kolom(k, ratingKop) ? Kolom(k, ratingKop) : (l ? std::optional<int>(11) : std::nullopt);

    // A line holds the fields its header names: the widest header line's; the reader takes the columns up to the
    // last it reads.
    size_t breedte = 0;
    std::vector<QString> namen;
    for (size_t i = 0; i < eerste; ++i)
        if (std::vector<QString> v = Velden(regels[i]); v.size() > breedte) {
            breedte = v.size();
            namen = std::move(v);
        }
    int nodig = std::max(*nummer, *naam);
    for (const std::optional<int> kolom : {geslacht, rating})
        if (kolom)
            nodig = std::max(nodig, *kolom);
    if (l)
        nodig = std::max(nodig, 6); // the name's parts by place
    else
        for (const char* kop : {"Email", "Telefoonnummer 1", "Telefoonnummer 2", "Adres", "Postcode", "Plaatsnaam"})
            if (const std::optional<int> kolom = Kolom(k, kop))
                nodig = std::max(nodig, *kolom);

    Ledenbestand best;
    best.soort = *soort;
    best.zoekBegin = l ? 15 : 8;
    for (size_t i = eerste; i < regels.size(); ++i) {
        const QString r = regels[i].trimmed();
        if (r.isEmpty() || r.startsWith(QLatin1Char(';')))
            continue;
        const std::vector<QString> v = Velden(r);
        if (const auto lang = TeLangVeldIn(v)) {
            u.fout = LeesFout(LeesReden::TeLangVeld, int(i) + 1, QString::number(lang->first), lang->second);
            return u;
        }
        if (std::optional<LeesFout> f = RegelBuitenVorm(r, v, int(i) + 1, breedte, nodig, namen)) {
            u.fout = std::move(f);
            return u;
        }
        BondsLid m;
        m.regel = int(i) + 1;
        m.tekst = r;
        m.Bondsnummer = l ? Veld(v, 0) : Veld(v, nummer);
        if (m.Bondsnummer.size() > BondsnummerLengte || !AlleenCijfersIn(m.Bondsnummer)) {
            u.fout = LeesFout(LeesReden::OngeldigBondsnummer, m.regel, QStringLiteral("Relatienummer"), m.Bondsnummer);
            return u;
        }
        if (l) {
            m.Naam = Veld(v, 3);
            m.Voorvoegsel = Veld(v, 4);
            m.Voornaam = Veld(v, 5);
            m.Voorletters = Veld(v, 6);
        } else {
            const Naamdelen d = SplitsVolledigeNaam(Veld(v, naam));
            m.Naam = d.Naam;
            m.Voorvoegsel = d.Voorvoegsel;
            m.Voornaam = d.Voornaam;
            m.Voorletters = d.Voorletters;
            m.EMail = Veld(v, Kolom(k, "Email"));
            m.Telefoon1 = Veld(v, Kolom(k, "Telefoonnummer 1"));
            m.Telefoon2 = Veld(v, Kolom(k, "Telefoonnummer 2"));
            m.Adres = Veld(v, Kolom(k, "Adres"));
            m.Postcode = Veld(v, Kolom(k, "Postcode"));
            m.Plaats = Veld(v, Kolom(k, "Plaatsnaam"));
        }
        if (m.Naam.isEmpty()) {
            u.fout = LeesFout(LeesReden::GeenAchternaam, m.regel, QString::fromLatin1(naamKop), l ? m.Naam : Veld(v, naam));
            return u;
        }
        const QString g = Veld(v, geslacht).toUpper();
        m.Geslacht = g == QLatin1String("M") ? 1 : g == QLatin1String("V") ? 2 : 0;
        const QString rt = Veld(v, rating);
        if (!rt.isEmpty() && rt != QLatin1String("-")) {
            bool ok = false;
            const int w = rt.toInt(&ok);
            if (!ok || w < 0 || w > 9999) {
                u.fout = LeesFout(LeesReden::OngeldigeRating, m.regel, QString::fromLatin1(ratingKop), rt);
                return u;
            }
            m.Rating = w;
        }
        best.leden.push_back(std::move(m));
    }
    u.bestand = std::move(best);
    return u;
}

std::vector<QString> FilterNummers(const QString& tekst)
{
    std::vector<QString> uit;
    for (const QString& r : Regels(tekst)) {
        qsizetype n = 0;
        while (n < r.size() && r.at(n).isDigit() && r.at(n).unicode() < 128)
            ++n;
        if (n > 0)
            uit.push_back(r.left(n));
    }
    return uit;
}

RatingUitkomst LeesRatingbestand(const QString& bestandsnaam, const QString& tekst)
{
    RatingUitkomst u;
    const QString b = QFileInfo(bestandsnaam).fileName().toUpper();
    // The lines and their fields are views into the text: the federation's list has tens of thousands
    // of lines, and only a line's number is kept of it.
    const std::vector<QStringView> regels = RegelsIn(tekst);
    std::optional<int> nummer, rating;
    QString ratingKop = QStringLiteral("5");
    std::vector<QString> namen; // the header's columns, where the file names them
    if (IsLedenlijst(bestandsnaam)) {
        if (!regels.empty())
            namen = Velden(regels.front().toString());
        const std::map<QString, int> k = Kolommen(regels.empty() ? std::vector<QString>{} : std::vector<QString>{regels.front().toString()});
        nummer = Kolom(k, "Relatienummer");
        rating = Kolom(k, "KNSB-rating");
        ratingKop = QStringLiteral("KNSB-rating");
        if (!nummer) {
            u.fout = LeesFout(LeesReden::GeenRelatienummer, 1, QStringLiteral("Relatienummer"), {});
            return u;
        }
        if (!rating) {
            u.fout = LeesFout(LeesReden::GeenRatingkolom, 1, ratingKop, {});
            return u;
        }
    } else if (IsCsv(bestandsnaam) && b.mid(8, 4) == QLatin1String("KNSB")) {
        nummer = 0;
        rating = 4;
    } else {
        u.fout = LeesFout(LeesReden::GeenRatingbestand, 1, {}, QFileInfo(bestandsnaam).fileName());
        return u;
    }
    // The lines before the first data line are passed over, but an over-long field refuses the file there
    // as anywhere: a data line whose first field is all letters would otherwise be passed over unseen.
    std::vector<QStringView> v;
    size_t i = 0;
    for (; i < regels.size() && !(regels[i].size() >= 2 && regels[i].at(1).isDigit()); ++i) {
        VeldenIn(regels[i], v);
        if (const auto lang = TeLangVeldIn(v)) {
            u.fout = LeesFout(LeesReden::TeLangVeld, int(i) + 1, QString::number(lang->first), lang->second);
            return u;
        }
    }
    // A line wrapped in double quotes as a whole stands for what it wraps.
    const auto inhoud = [](QStringView r) {
        r = r.trimmed();
        return r.startsWith(QLatin1Char('"')) && r.endsWith(QLatin1Char('"')) && r.count(QLatin1Char('"')) == 2 ? r.mid(1, r.size() - 2) : r;
    };
    // A line holds the fields of the member list's header; a rating list's every line as many as its narrowest that
    // reaches the rating (a line run into another holds more, and the list names no columns to count).
    const int nodig = std::max(*nummer, *rating);
    size_t breedte = namen.size();
    if (namen.empty()) {
        breedte = std::numeric_limits<size_t>::max();
        for (size_t j = i; j < regels.size(); ++j)
            if (!regels[j].trimmed().isEmpty())
                breedte = std::min(breedte, std::max(size_t(inhoud(regels[j]).count(QLatin1Char(';'))) + 1, size_t(nodig) + 1));
    }
    u.ratings.reserve(regels.size() - i);
    // The line that named each federation number: a number named twice would leave which rating counts
    // to chance.
    std::unordered_map<quint64, int> gezien;
    gezien.reserve(regels.size() - i);
    for (; i < regels.size(); ++i) {
        if (regels[i].trimmed().isEmpty())
            continue;
        const QStringView r = inhoud(regels[i]);
        VeldenIn(r, v);
        const int regel = int(i) + 1;
        if (const auto lang = TeLangVeldIn(v)) {
            u.fout = LeesFout(LeesReden::TeLangVeld, regel, QString::number(lang->first), lang->second);
            return u;
        }
        if (std::optional<LeesFout> f = RegelBuitenVorm(r, v, regel, breedte, nodig, namen)) {
            u.fout = std::move(f);
            return u;
        }
        const QStringView nr = VeldIn(v, nummer);
        if (nr.isEmpty())
            continue;
        if (nr.size() > BondsnummerLengte || !AlleenCijfersIn(nr)) {
            u.fout = LeesFout(LeesReden::OngeldigBondsnummer, regel, QStringLiteral("Relatienummer"), nr.toString());
            return u;
        }
        if (const auto [plek, nieuw] = gezien.emplace(NummerSleutel(nr), regel); !nieuw) {
            u.fout = LeesFout(LeesReden::DubbelBondsnummer, regel, QStringLiteral("Relatienummer"), nr.toString());
            u.fout->eerder = plek->second;
            return u;
        }
        Rating x;
        x.regel = regel;
        x.Bondsnummer = nr.toString();
        const QStringView rt = VeldIn(v, rating);
        if (!rt.isEmpty() && rt != QLatin1String("****")) {
            bool ok = false;
            const int w = rt.toInt(&ok);
            if (!ok) {
                u.fout = LeesFout(LeesReden::OngeldigeRating, regel, ratingKop, rt.toString());
                return u;
            }
            if (w >= LaagsteRating && w <= HoogsteRating)
                x.rating = w;
        }
        u.ratings.push_back(std::move(x));
    }
    return u;
}

} // namespace club::bondsbestand
