#include "documenten.h"

#include <QDate>
#include <QStringList>
#include <cmath>
#include <limits>
#include <optional>

namespace club::competitiedoc {

namespace {

const QString Crlf = QStringLiteral("\r\n");
const QString DatumVorm = QStringLiteral("dd-MM-yyyy");

// ---- Values as text ----------------------------------------------------------------------------

// One decimal, "." between, halves away from zero after rounding to 15 significant digits, as the
// documents have always written points ("2.0", "0.5", "-1.5").
QString PuntenTekst(double v)
{
    const qint64 tienden = std::llround(QString::number(v * 10.0, 'g', 15).toDouble());
    const qint64 a = tienden < 0 ? -tienden : tienden;
    return QString::fromLatin1(tienden < 0 ? "-" : "") + QString::number(a / 10) + u'.' + QString::number(a % 10);
}

QString Tekst(const QVariant& v, const Kolom& k)
{
    if (!v.isValid() || v.isNull())
        return k.vorm == Vorm::JaNee ? QStringLiteral("N") : k.vorm == Vorm::Punten ? QStringLiteral("0.0") : QString();
    switch (k.vorm) {
    case Vorm::Geheel:
        return QString::number(v.toLongLong());
    case Vorm::Tekst:
        return k.maxTekst > 0 ? v.toString().left(k.maxTekst) : v.toString();
    case Vorm::Teken:
        return v.toString().left(1);
    case Vorm::JaNee:
        return v.toBool() ? QStringLiteral("J") : QStringLiteral("N");
    case Vorm::Punten:
        return PuntenTekst(v.toDouble());
    case Vorm::Datum:
        return v.toDate().isValid() ? v.toDate().toString(DatumVorm) : QString();
    }
    return {};
}

// A text in the tag form: "&", "<" and ">" as character references, which every reader turns back.
QString Omzet(const QString& s)
{
    QString uit;
    uit.reserve(s.size());
    for (const QChar c : s) {
        if (c == u'&')
            uit += QStringLiteral("&#38;");
        else if (c == u'<')
            uit += QStringLiteral("&#60;");
        else if (c == u'>')
            uit += QStringLiteral("&#62;");
        else
            uit += c;
    }
    return uit;
}

// The value of a field: "&#" with a decimal number and ";" is that character (no character when the
// number does not read); anything else stands for itself.
QString Terug(const QString& s)
{
    QString uit;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == u'&' && i + 1 < s.size() && s[i + 1] == u'#') {
            int eind = s.indexOf(u';', i + 2);
            if (eind < 0)
                eind = s.size();
            bool ok = false;
            const uint code = s.mid(i + 2, eind - i - 2).toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF) {
                const char32_t c = code;
                uit += QString::fromUcs4(&c, 1);
            }
            i = eind;
            continue;
        }
        uit += s[i];
    }
    return uit;
}

// A value read as its column's form: the value, or nothing when it does not read (an invalid QVariant
// stands for a column without a value).
std::optional<QVariant> Lees(const QString& ruw, const Kolom& k, bool tagVorm)
{
    const QString t = ruw.trimmed();
    switch (k.vorm) {
    case Vorm::Geheel: {
        if (t.isEmpty())
            return QVariant();
        bool ok = false;
        const int n = t.toInt(&ok);
        if (!ok || n < std::numeric_limits<qint16>::min() || n > std::numeric_limits<qint16>::max())
            return std::nullopt;
        return QVariant(n);
    }
    case Vorm::Tekst: {
        QString s = tagVorm ? ruw : t;
        if (k.maxTekst > 0)
            s = s.left(k.maxTekst);
        return QVariant(s);
    }
    case Vorm::Teken:
        return t.isEmpty() ? QVariant() : QVariant(t.left(1));
    case Vorm::JaNee:
        return QVariant(t.startsWith(u'J') && (!tagVorm || t == QLatin1String("J")));
    case Vorm::Punten: {
        if (t.isEmpty())
            return QVariant(); // no value: read as 0, or as the column's own rule says
        bool ok = false;
        const double d = t.toDouble(&ok); // QString::toDouble reads "." alone, never the user's separators
        if (!ok || !std::isfinite(d) || std::fabs(d) >= 1e9)
            return std::nullopt;
        return QVariant(d);
    }
    case Vorm::Datum: {
        if (t.size() != 10)
            return QVariant();
        const QDate d = QDate::fromString(t, DatumVorm);
        if (!d.isValid())
            return std::nullopt;
        return QVariant(d);
    }
    }
    return std::nullopt;
}

// An empty value of PuntenAfzLaatsteRondeCyclus (or a line that ends before it) takes the points for a
// cancelled game of the same competition.
void VulAfzeggenLaatsteRonde(Rij& rij, const std::vector<bool>& gelezen)
{
    const Sectie& s = CompetitieSectie();
    const int laatste = s.Index(QStringLiteral("PuntenAfzLaatsteRondeCyclus"));
    const int afgezegd = s.Index(QStringLiteral("PuntenAfgezegd"));
    if (!gelezen[size_t(laatste)] || !rij[size_t(laatste)].isValid())
        rij[size_t(laatste)] = rij[size_t(afgezegd)];
}

// ---- Lines -------------------------------------------------------------------------------------

QStringList Regels(const QString& tekst)
{
    QStringList r = tekst.split(u'\n');
    for (QString& s : r)
        if (s.endsWith(u'\r'))
            s.chop(1);
    if (!r.isEmpty() && r.back().isEmpty())
        r.pop_back();
    return r;
}

// ---- The tag form ------------------------------------------------------------------------------

class TagSchrijver {
public:
    void Open(int niveau, const QString& naam) { regels_ << Inspring(niveau) + u'<' + naam + u'>'; }
    void Sluit(int niveau, const QString& naam) { regels_ << Inspring(niveau) + QStringLiteral("</") + naam + u'>'; }
    void Veld(int niveau, const QString& naam, const QString& waarde)
    {
        regels_ << Inspring(niveau) + u'<' + naam + u'>' + Omzet(waarde) + QStringLiteral("</") + naam + u'>';
    }
    void Kop(const QString& marker, int jaar, int taal)
    {
        Open(0, marker);
        Open(1, QStringLiteral("Versie"));
        Veld(2, QStringLiteral("Major"), QString::number(VersieMajor));
        Veld(2, QStringLiteral("Minor"), QString::number(VersieMinor));
        Veld(2, QStringLiteral("Fix"), QStringLiteral("0"));
        Sluit(1, QStringLiteral("Versie"));
        Open(1, QStringLiteral("Algemeen")); // not a table
        Veld(2, QStringLiteral("Jaar"), QString::number(jaar));
        Veld(2, QStringLiteral("Taal"), QString::number(taal));
    }
    // The fields of a settings row at level 2 (the columns without a tag are the fixed form's alone).
    void Velden(const Sectie& s, const Rij& rij)
    {
        for (size_t i = 0; i < s.kolommen.size(); ++i)
            if (!s.kolommen[i].tag.isEmpty())
                Veld(2, s.kolommen[i].tag, Tekst(rij.at(i), s.kolommen[i]));
    }
    void Sectie_(const Sectie& s, const Sectierijen& r)
    {
        Open(1, s.tag);
        for (const Rij& rij : r.rijen) {
            Open(2, s.element);
            for (size_t i = 0; i < s.kolommen.size(); ++i)
                Veld(3, s.kolommen[i].tag, Tekst(rij.at(i), s.kolommen[i]));
            Sluit(2, s.element);
        }
        Sluit(1, s.tag);
    }
    QString Tekst_(const QString& voor) const { return voor + regels_.join(Crlf) + Crlf; }

private:
    static QString Inspring(int niveau) { return QString(2 * niveau, u' '); }
    QStringList regels_;
};

// One line of a tag document: a lone opening or closing tag, or a field.
struct TagRegel {
    enum Soort { Open, Sluit, Veld } soort = Open;
    QString naam;
    QString waarde;
};

std::optional<TagRegel> LeesTagRegel(const QString& regel)
{
    const QString t = regel.trimmed();
    if (!t.startsWith(u'<') || !t.endsWith(u'>'))
        return std::nullopt;
    if (t.startsWith(QLatin1String("</"))) {
        const QString naam = t.mid(2, t.size() - 3);
        if (naam.isEmpty() || naam.contains(u'<') || naam.contains(u'>'))
            return std::nullopt;
        return TagRegel{TagRegel::Sluit, naam, {}};
    }
    const int dicht = t.indexOf(u'>');
    const QString naam = t.mid(1, dicht - 1);
    if (naam.isEmpty() || naam.contains(u'<') || naam.contains(u'/'))
        return std::nullopt;
    const QString rest = t.mid(dicht + 1);
    if (rest.isEmpty())
        return TagRegel{TagRegel::Open, naam, {}};
    const QString eind = QStringLiteral("</") + naam + u'>';
    if (!rest.endsWith(eind))
        return std::nullopt;
    const QString waarde = rest.left(rest.size() - eind.size());
    if (waarde.contains(u'<') || waarde.contains(u'>'))
        return std::nullopt;
    return TagRegel{TagRegel::Veld, naam, Terug(waarde)};
}

// Walks a tag document line by line; every refusal names the line and the field.
class TagLezer {
public:
    explicit TagLezer(const QString& tekst) : regels_(Regels(tekst)) {}

    // The next line that holds something (its number in `regel`); nullopt at the end of the file.
    std::optional<TagRegel> Volgende()
    {
        while (i_ < regels_.size()) {
            const QString& r = regels_[i_++];
            if (r.trimmed().isEmpty())
                continue;
            regel_ = int(i_);
            const std::optional<TagRegel> t = LeesTagRegel(r);
            if (!t)
                throw LeesFout{RegelOnleesbaar, regel_, {}};
            return t;
        }
        return std::nullopt;
    }
    TagRegel Nodig()
    {
        std::optional<TagRegel> t = Volgende();
        if (!t)
            throw LeesFout{DocumentOntbreekt, int(regels_.size()), {}};
        return *t;
    }
    // Passes the lines up to and including the opening tag `marker`; false when the file has none.
    bool ZoekMarker(const QString& marker)
    {
        while (i_ < regels_.size()) {
            const QString t = regels_[i_++].trimmed();
            if (t == u'<' + marker + u'>') {
                regel_ = int(i_);
                return true;
            }
        }
        return false;
    }
    // Passes an element that nobody reads, up to its closing tag.
    void SlaOver(const QString& naam)
    {
        int diep = 1;
        while (diep > 0) {
            const TagRegel t = Nodig();
            if (t.soort == TagRegel::Open)
                ++diep;
            else if (t.soort == TagRegel::Sluit)
                --diep;
            (void)naam;
        }
    }
    int Regel() const { return regel_; }

    // A record of section `s`: its fields up to the element's closing tag, converted; a key missing or
    // not a whole number refuses the file with its message. `gelezen` tells the columns the record held.
    Rij Record(const Sectie& s, std::vector<bool>& gelezen)
    {
        const int begin = regel_;
        Rij rij(s.kolommen.size());
        gelezen.assign(s.kolommen.size(), false);
        for (;;) {
            const TagRegel t = Nodig();
            if (t.soort == TagRegel::Sluit) {
                if (t.naam != s.element)
                    throw LeesFout{RegelOnleesbaar, regel_, t.naam};
                break;
            }
            if (t.soort == TagRegel::Open) {
                SlaOver(t.naam);
                continue;
            }
            Veld(s, t, rij, gelezen);
        }
        for (size_t i = 0; i < s.kolommen.size(); ++i)
            if (s.kolommen[i].sleutel != 0 && (!gelezen[i] || !rij[i].isValid()))
                throw LeesFout{s.kolommen[i].sleutel, begin, s.kolommen[i].tag};
        return rij;
    }
    // A field of section `s` into `rij` (a field of another name is passed over).
    void Veld(const Sectie& s, const TagRegel& t, Rij& rij, std::vector<bool>& gelezen)
    {
        for (size_t i = 0; i < s.kolommen.size(); ++i) {
            const Kolom& k = s.kolommen[i];
            if (k.tag.isEmpty() || k.tag != t.naam)
                continue;
            const std::optional<QVariant> v = Lees(t.waarde, k, true);
            if (!v || (k.sleutel != 0 && !v->isValid()))
                throw LeesFout{k.sleutel != 0 ? k.sleutel : int(WaardeOnleesbaar), regel_, k.tag};
            rij[i] = *v;
            gelezen[i] = true;
            return;
        }
    }
    // The records of a section whose opening tag has just been read, up to its closing tag.
    void Records(const Sectie& s, Sectierijen& uit, const std::function<void(Rij&, const std::vector<bool>&)>& na = {})
    {
        uit.aanwezig = true;
        for (;;) {
            const TagRegel t = Nodig();
            if (t.soort == TagRegel::Sluit) {
                if (t.naam != s.tag)
                    throw LeesFout{RegelOnleesbaar, regel_, t.naam};
                return;
            }
            if (t.soort == TagRegel::Veld)
                continue;
            if (t.naam != s.element) {
                SlaOver(t.naam);
                continue;
            }
            const int regel = regel_;
            std::vector<bool> gelezen;
            Rij rij = Record(s, gelezen);
            if (na)
                na(rij, gelezen);
            uit.Voeg(std::move(rij), regel);
        }
    }
    // The version block: Major * 100 + Minor * 10 + Fix (an empty or unreadable Major counts as 53).
    int Versie()
    {
        int major = 53, minor = 0, fix = 0;
        for (;;) {
            const TagRegel t = Nodig();
            if (t.soort == TagRegel::Sluit)
                break;
            if (t.soort == TagRegel::Open) {
                SlaOver(t.naam);
                continue;
            }
            bool ok = false;
            const int n = t.waarde.trimmed().toInt(&ok);
            if (t.naam == QLatin1String("Major"))
                major = ok ? n : 53;
            else if (t.naam == QLatin1String("Minor") || t.naam == QLatin1String("Fix")) {
                if (!ok && !t.waarde.trimmed().isEmpty())
                    throw LeesFout{WaardeOnleesbaar, regel_, t.naam};
                (t.naam == QLatin1String("Minor") ? minor : fix) = ok ? n : 0;
            }
        }
        return major * 100 + minor * 10 + fix;
    }
    // The general block: Jaar and Taal, and the settings of `s` that stand beside them; false when the
    // season was missing.
    void Algemeen(int& jaar, int& taal, const Sectie* s, Rij* rij)
    {
        bool jaarGelezen = false;
        std::vector<bool> gelezen;
        if (s)
            gelezen.assign(s->kolommen.size(), false);
        for (;;) {
            const TagRegel t = Nodig();
            if (t.soort == TagRegel::Sluit)
                break;
            if (t.soort == TagRegel::Open) {
                SlaOver(t.naam);
                continue;
            }
            bool ok = false;
            const int n = t.waarde.trimmed().toInt(&ok);
            if (t.naam == QLatin1String("Jaar")) {
                if (!ok)
                    throw LeesFout{JaarGeenGetal, regel_, t.naam};
                jaar = n;
                jaarGelezen = true;
            } else if (t.naam == QLatin1String("Taal")) {
                if (!ok)
                    throw LeesFout{WaardeOnleesbaar, regel_, t.naam};
                taal = n;
            } else if (s) {
                Veld(*s, t, *rij, gelezen);
            }
        }
        if (!jaarGelezen)
            throw LeesFout{JaarGeenGetal, regel_, QStringLiteral("Jaar")};
    }

private:
    QStringList regels_;
    qsizetype i_ = 0;
    int regel_ = 0;
};

// ---- The fixed-column form ---------------------------------------------------------------------

// One line of values at their positions, each column filled with blanks to its end; a number longer
// than its column refuses the document.
std::optional<TeLangeWaarde> VasteRegel(const Sectie& s, const Rij& rij, QString& regel)
{
    regel.clear();
    int eind = 0;
    for (size_t i = 0; i < s.kolommen.size(); ++i) {
        const Kolom& k = s.kolommen[i];
        QString w = Tekst(rij.at(i), k);
        if ((k.vorm == Vorm::Tekst || k.vorm == Vorm::Teken) && w.size() > k.breedte)
            w.truncate(k.breedte);
        if (w.size() > k.breedte)
            return TeLangeWaarde{s.commentaar, k.kolom, w};
        regel += w;
        eind += k.breedte;
        if (!(s.laatsteOpen && i + 1 == s.kolommen.size()))
            regel = regel.leftJustified(eind, u' ');
    }
    return std::nullopt;
}

// The header of a part: the season in positions 1-5, the kind in 6-8, the version from 11.
QString Kopregel(int jaar, const char* soort)
{
    return QString::number(jaar).leftJustified(5, u' ') + QLatin1String(soort) + QStringLiteral("  ") + QString::number(VastVersie);
}

class VastSchrijver {
public:
    void Regel(const QString& r) { regels_ << r; }
    std::optional<TeLangeWaarde> Rijen(const Sectie& s, const Sectierijen& r)
    {
        regels_ << s.commentaar;
        QString regel;
        for (const Rij& rij : r.rijen) {
            if (std::optional<TeLangeWaarde> f = VasteRegel(s, rij, regel))
                return f;
            regels_ << regel;
        }
        return std::nullopt;
    }
    std::optional<TeLangeWaarde> Eén(const Sectie& s, const Rij& rij)
    {
        QString regel;
        if (std::optional<TeLangeWaarde> f = VasteRegel(s, rij, regel))
            return f;
        regels_ << regel;
        return std::nullopt;
    }
    QString Tekst_(const QString& voor) const { return voor + regels_.join(Crlf) + Crlf; }

private:
    QStringList regels_;
};

// Reads a fixed-column document: blank lines are passed over, leading blanks dropped.
class VastLezer {
public:
    explicit VastLezer(const QString& tekst) : regels_(Regels(tekst)) {}

    // Passes the lines before the one with `soort` in positions 6-8 and reads that header: the season
    // and the version (400 for a header without one).
    void Kop(const char* soort, int& jaar, int& versie)
    {
        if (regels_.isEmpty() || regels_.front().size() < 6)
            throw LeesFout{DocumentOntbreekt, 1, {}};
        while (i_ < regels_.size() && regels_[i_].mid(5, 3).trimmed() != QLatin1String(soort))
            ++i_;
        if (i_ >= regels_.size())
            throw LeesFout{DocumentOntbreekt, 0, {}};
        const QString kop = regels_[i_++];
        regel_ = int(i_);
        bool ok = false;
        jaar = kop.left(5).trimmed().toInt(&ok);
        if (!ok)
            throw LeesFout{JaarGeenGetal, regel_, QStringLiteral("1")};
        versie = 400;
        if (kop.size() >= 11) {
            versie = kop.mid(10, 5).trimmed().toInt(&ok);
            if (!ok)
                throw LeesFout{WaardeOnleesbaar, regel_, QStringLiteral("11")};
        }
    }
    // The next line that holds something, without its leading blanks; nullopt at the end.
    std::optional<QString> Volgende()
    {
        while (i_ < regels_.size()) {
            const QString r = regels_[i_++];
            qsizetype b = 0;
            while (b < r.size() && r[b].isSpace())
                ++b;
            if (b == r.size())
                continue;
            regel_ = int(i_);
            return r.mid(b);
        }
        return std::nullopt;
    }
    QString Nodig()
    {
        std::optional<QString> r = Volgende();
        if (!r)
            throw LeesFout{DocumentOntbreekt, int(regels_.size()), {}};
        return *r;
    }
    // A line of section `s`: every column converted; a column beyond the line's end is not read
    // (`gelezen` false, no value).
    Rij Lijn(const Sectie& s, const QString& regel, std::vector<bool>& gelezen)
    {
        Rij rij(s.kolommen.size());
        gelezen.assign(s.kolommen.size(), false);
        int pos = 0;
        for (size_t i = 0; i < s.kolommen.size(); ++i) {
            const Kolom& k = s.kolommen[i];
            if (pos < regel.size()) {
                const std::optional<QVariant> v = Lees(regel.mid(pos, k.breedte), k, false);
                if (!v || (k.sleutel != 0 && !v->isValid()))
                    throw LeesFout{k.sleutel != 0 ? k.sleutel : int(WaardeOnleesbaar), regel_, QString::number(pos + 1)};
                rij[i] = *v;
                gelezen[i] = true;
            } else if (k.sleutel != 0) {
                throw LeesFout{k.sleutel, regel_, QString::number(pos + 1)};
            }
            pos += k.breedte;
        }
        return rij;
    }
    // The lines of a section up to its "//" line (which must come: a file that ends before it is cut short).
    void Rijen(const Sectie& s, Sectierijen& uit, const std::function<void(Rij&, const std::vector<bool>&)>& na = {})
    {
        uit.aanwezig = true;
        for (;;) {
            const QString r = Nodig();
            if (r.startsWith(QLatin1String("//")))
                return;
            std::vector<bool> gelezen;
            Rij rij = Lijn(s, r, gelezen);
            if (na)
                na(rij, gelezen);
            uit.Voeg(std::move(rij), regel_);
        }
    }
    int Regel() const { return regel_; }

private:
    QStringList regels_;
    qsizetype i_ = 0;
    int regel_ = 0;
};

// The players of a competition are numbered in file order when the file gives no sequence number.
struct VolgnummerTeller {
    std::map<int, int> teller;
    void operator()(Rij& rij, const std::vector<bool>& gelezen)
    {
        const Sectie& s = DeelnemerSectie();
        const size_t groep = size_t(s.Index(QStringLiteral("Groep")));
        const size_t volg = size_t(s.Index(QStringLiteral("LidVolgnummer")));
        const int n = ++teller[rij[groep].toInt()];
        if (!gelezen[volg])
            rij[volg] = n;
    }
};

int Groep(const Rij& rij, const Sectie& s)
{
    return rij[size_t(s.Index(QStringLiteral("Groep")))].toInt();
}

} // namespace

// ---- The internal competition document ---------------------------------------------------------

QString SchrijfInternTag(const InternDocument& d, const QString& leden)
{
    TagSchrijver w;
    w.Kop(QStringLiteral("Tesmar Intern"), d.jaar, d.taal);
    w.Velden(SeizoenSectie(), d.seizoen);
    w.Sluit(1, QStringLiteral("Algemeen")); // not a table
    w.Sectie_(CompetitieSectie(), d.competities);
    w.Sectie_(DeelnemerSectie(), d.deelnemers);
    w.Sectie_(RondeSectie(), d.ronden);
    w.Sectie_(UitslagSectie(), d.uitslagen);
    w.Sectie_(IndelingSectie(), d.indelingen);
    w.Sectie_(RedenSectie(), d.redenen);
    w.Sectie_(AfwezigSectie(), d.afwezig);
    w.Sectie_(ItemSectie(), d.items);
    w.Sluit(0, QStringLiteral("Tesmar Intern"));
    return w.Tekst_(leden);
}

std::variant<QString, TeLangeWaarde> SchrijfInternVast(const InternDocument& d)
{
    VastSchrijver w;
    w.Regel(Kopregel(d.jaar, "int"));
    w.Regel(SeizoenSectie().commentaar);
    std::optional<TeLangeWaarde> f = w.Eén(SeizoenSectie(), d.seizoen);
    for (const auto& [s, r] : {std::pair{&DeelnemerSectie(), &d.deelnemers}, {&CompetitieSectie(), &d.competities},
                               {&RondeSectie(), &d.ronden}, {&UitslagSectie(), &d.uitslagen},
                               {&IndelingSectie(), &d.indelingen}, {&ItemSectie(), &d.items},
                               {&RedenSectie(), &d.redenen}, {&AfwezigSectie(), &d.afwezig}})
        if (!f)
            f = w.Rijen(*s, *r);
    if (f)
        return *f;
    w.Regel(QStringLiteral("//"));
    return w.Tekst_({});
}

namespace {

InternDocument LeesInternTag(const QString& tekst)
{
    InternDocument d;
    d.tagVorm = true;
    d.seizoen.assign(SeizoenSectie().kolommen.size(), QVariant());
    TagLezer l(tekst);
    if (!l.ZoekMarker(QStringLiteral("Tesmar Intern")))
        throw LeesFout{DocumentOntbreekt, 0, {}};
    bool algemeen = false;
    VolgnummerTeller teller;
    for (;;) {
        const TagRegel t = l.Nodig();
        if (t.soort == TagRegel::Sluit && t.naam == QLatin1String("Tesmar Intern"))
            break;
        if (t.soort != TagRegel::Open)
            throw LeesFout{RegelOnleesbaar, l.Regel(), t.naam};
        if (t.naam == QLatin1String("Versie")) {
            d.versie = l.Versie();
        } else if (t.naam == QLatin1String("Algemeen")) { // not a table
            l.Algemeen(d.jaar, d.taal, &SeizoenSectie(), &d.seizoen);
            algemeen = true;
        } else if (t.naam == CompetitieSectie().tag) {
            l.Records(CompetitieSectie(), d.competities, VulAfzeggenLaatsteRonde);
        } else if (t.naam == DeelnemerSectie().tag) {
            l.Records(DeelnemerSectie(), d.deelnemers, std::ref(teller));
        } else if (t.naam == RondeSectie().tag) {
            l.Records(RondeSectie(), d.ronden);
        } else if (t.naam == UitslagSectie().tag) {
            l.Records(UitslagSectie(), d.uitslagen);
        } else if (t.naam == IndelingSectie().tag) {
            l.Records(IndelingSectie(), d.indelingen);
        } else if (t.naam == RedenSectie().tag) {
            l.Records(RedenSectie(), d.redenen);
        } else if (t.naam == AfwezigSectie().tag) {
            l.Records(AfwezigSectie(), d.afwezig);
        } else if (t.naam == ItemSectie().tag) {
            l.Records(ItemSectie(), d.items);
        } else {
            throw LeesFout{OnbekendeSectie, l.Regel(), t.naam};
        }
    }
    if (!algemeen)
        throw LeesFout{JaarGeenGetal, 0, QStringLiteral("Jaar")};
    for (const Rij& r : d.competities.rijen)
        d.inBestand.insert(Groep(r, CompetitieSectie()));
    return d;
}

InternDocument LeesInternVast(const QString& tekst)
{
    InternDocument d;
    d.tagVorm = false;
    VastLezer l(tekst);
    l.Kop("int", d.jaar, d.versie);
    if (d.versie < EersteVasteIndeling)
        throw LeesFout{OudeIndeling, l.Regel(), QStringLiteral("11")};
    l.Nodig(); // the season's comment line
    std::vector<bool> gelezen;
    d.seizoen = l.Lijn(SeizoenSectie(), l.Nodig(), gelezen);
    if (!l.Nodig().startsWith(QLatin1String("//")))
        throw LeesFout{RegelOnleesbaar, l.Regel(), {}};
    VolgnummerTeller teller;
    l.Rijen(DeelnemerSectie(), d.deelnemers, std::ref(teller));
    l.Rijen(CompetitieSectie(), d.competities, [](Rij& rij, const std::vector<bool>& g) {
        VulAfzeggenLaatsteRonde(rij, g);
    });
    l.Rijen(RondeSectie(), d.ronden);
    l.Rijen(UitslagSectie(), d.uitslagen, [](Rij& rij, const std::vector<bool>&) {
        // A blank board-points column holds half the score.
        const Sectie& s = UitslagSectie();
        const size_t bord = size_t(s.Index(QStringLiteral("BordPunten")));
        if (!rij[bord].isValid())
            rij[bord] = rij[size_t(s.Index(QStringLiteral("Score")))].toInt() / 2.0;
    });
    l.Rijen(IndelingSectie(), d.indelingen);
    l.Rijen(ItemSectie(), d.items);
    l.Rijen(RedenSectie(), d.redenen);
    if (d.versie >= 521)
        l.Rijen(AfwezigSectie(), d.afwezig);
    for (const Rij& r : d.deelnemers.rijen)
        d.inBestand.insert(Groep(r, DeelnemerSectie()));
    return d;
}

} // namespace

std::variant<InternDocument, LeesFout> LeesIntern(const QString& tekst)
{
    try {
        if (tekst.startsWith(u'<'))
            return LeesInternTag(tekst);
        return LeesInternVast(tekst);
    } catch (const LeesFout& f) {
        return f;
    }
}

// ---- The external competition document ---------------------------------------------------------

namespace {

struct ExternDeel {
    const Sectie* sectie;
    Sectierijen ExternDocument::*rijen;
};

const std::vector<ExternDeel>& ExterneDelen()
{
    static const std::vector<ExternDeel> d{
        {&ExternLidSectie(), &ExternDocument::leden},       {&PouleSectie(), &ExternDocument::poules},
        {&ClubteamSectie(), &ExternDocument::clubteams},    {&BordSectie(), &ExternDocument::borden},
        {&TeamSectie(), &ExternDocument::teams},            {&TeamIndelingSectie(), &ExternDocument::teamindeling},
        {&TeamUitslagSectie(), &ExternDocument::teamuitslagen}};
    return d;
}

} // namespace

QString SchrijfExternTag(const ExternDocument& d, const QString& leden)
{
    TagSchrijver w;
    w.Kop(QStringLiteral("Tesmar Extern"), d.jaar, d.taal);
    w.Sluit(1, QStringLiteral("Algemeen")); // not a table
    w.Open(1, ExternSeizoenSectie().tag);
    w.Velden(ExternSeizoenSectie(), d.seizoen);
    w.Sluit(1, ExternSeizoenSectie().tag);
    for (const ExternDeel& deel : ExterneDelen())
        w.Sectie_(*deel.sectie, d.*deel.rijen);
    w.Sluit(0, QStringLiteral("Tesmar Extern"));
    return w.Tekst_(leden);
}

std::variant<QString, TeLangeWaarde> SchrijfExternVast(const ExternDocument& d, const QString& leden)
{
    VastSchrijver w;
    w.Regel(Kopregel(d.jaar, "ext"));
    w.Regel(ExternSeizoenSectie().commentaar);
    std::optional<TeLangeWaarde> f = w.Eén(ExternSeizoenSectie(), d.seizoen);
    for (const ExternDeel& deel : ExterneDelen())
        if (!f)
            f = w.Rijen(*deel.sectie, d.*deel.rijen);
    if (f)
        return *f;
    w.Regel(QStringLiteral("//"));
    return w.Tekst_(leden);
}

namespace {

ExternDocument LeesExternTag(const QString& tekst)
{
    ExternDocument d;
    d.tagVorm = true;
    d.seizoen.assign(ExternSeizoenSectie().kolommen.size(), QVariant());
    TagLezer l(tekst);
    if (!l.ZoekMarker(QStringLiteral("Tesmar Extern")))
        throw LeesFout{DocumentOntbreekt, 0, {}};
    bool algemeen = false;
    for (;;) {
        const TagRegel t = l.Nodig();
        if (t.soort == TagRegel::Sluit && t.naam == QLatin1String("Tesmar Extern"))
            break;
        if (t.soort != TagRegel::Open)
            throw LeesFout{RegelOnleesbaar, l.Regel(), t.naam};
        if (t.naam == QLatin1String("Versie")) {
            d.versie = l.Versie();
            continue;
        }
        if (t.naam == QLatin1String("Algemeen")) { // not a table
            l.Algemeen(d.jaar, d.taal, nullptr, nullptr);
            algemeen = true;
            continue;
        }
        if (t.naam == ExternSeizoenSectie().tag) {
            std::vector<bool> gelezen(ExternSeizoenSectie().kolommen.size(), false);
            for (;;) {
                const TagRegel v = l.Nodig();
                if (v.soort == TagRegel::Sluit)
                    break;
                if (v.soort == TagRegel::Open)
                    l.SlaOver(v.naam);
                else
                    l.Veld(ExternSeizoenSectie(), v, d.seizoen, gelezen);
            }
            continue;
        }
        bool gevonden = false;
        for (const ExternDeel& deel : ExterneDelen())
            if (t.naam == deel.sectie->tag) {
                l.Records(*deel.sectie, d.*deel.rijen);
                gevonden = true;
                break;
            }
        if (!gevonden)
            throw LeesFout{OnbekendeSectie, l.Regel(), t.naam};
    }
    if (!algemeen)
        throw LeesFout{JaarGeenGetal, 0, QStringLiteral("Jaar")};
    return d;
}

ExternDocument LeesExternVast(const QString& tekst)
{
    ExternDocument d;
    d.tagVorm = false;
    VastLezer l(tekst);
    l.Kop("ext", d.jaar, d.versie);
    l.Nodig(); // the season's comment line
    std::vector<bool> gelezen;
    d.seizoen = l.Lijn(ExternSeizoenSectie(), l.Nodig(), gelezen);
    if (!l.Nodig().startsWith(QLatin1String("//")))
        throw LeesFout{RegelOnleesbaar, l.Regel(), {}};
    for (const ExternDeel& deel : ExterneDelen())
        l.Rijen(*deel.sectie, d.*deel.rijen);
    return d;
}

} // namespace

std::variant<ExternDocument, LeesFout> LeesExtern(const QString& tekst)
{
    try {
        if (tekst.startsWith(u'<'))
            return LeesExternTag(tekst);
        return LeesExternVast(tekst);
    } catch (const LeesFout& f) {
        return f;
    }
}

} // namespace club::competitiedoc
