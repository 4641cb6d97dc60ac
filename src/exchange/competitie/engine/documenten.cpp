#include "documenten.h"
#include "kolommen.h"

#include "competition/woorden/competitiecodes.h"
#include "exchange/engine/conventies.h"
#include "exchange/engine/leesfout.h"
#include "exchange/engine/overschrijven.h"
#include "exchange/engine/tagdocument.h"
#include "exchange/engine/vastekolommen.h"
#include "exchange/engine/waarden.h"
#include "platform/codec.h"

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace club::competitiedoc {

namespace {

namespace uw = club::uitwisseling;

// ---- Values as text ----------------------------------------------------------------------------

// A value as its column's form writes it; points in the fixed-column form (`breedte`: its column's positions) with
// the decimals that fit, in the tag form (0) with all they have.
QString Tekst(const QVariant& v, const Kolom& k, int breedte = 0)
{
    if (!v.isValid() || v.isNull())
        return k.vorm == Vorm::JaNee ? QStringLiteral("N") : k.vorm == Vorm::Punten ? QStringLiteral("0.0") : QString();
    switch (k.vorm) {
    case Vorm::Geheel:
        return uw::GetalTekst(v.toLongLong());
    case Vorm::Tekst:
        return k.maxTekst > 0 ? v.toString().left(k.maxTekst) : v.toString();
    case Vorm::Teken:
        return v.toString().left(1);
    case Vorm::JaNee:
        return uw::JaNee(v.toBool());
    case Vorm::Punten:
        return breedte > 0 ? uw::PuntenTekst(v.toDouble(), breedte) : uw::PuntenTekst(v.toDouble());
    case Vorm::Datum:
        return uw::DatumTekst(v.toDate());
    }
    return {};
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
        const std::optional<int> n = uw::LeesGetal(t);
        if (!n || *n < std::numeric_limits<qint16>::min() || *n > std::numeric_limits<qint16>::max())
            return std::nullopt;
        return QVariant(*n);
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
        // The fixed-column form looks at the column's first position only.
        return QVariant(tagVorm ? uw::LeesJaNee(t) : t.startsWith(u'J'));
    case Vorm::Punten: {
        if (t.isEmpty())
            return QVariant(); // no value: read as 0, or as the column's own rule says
        const std::optional<double> d = uw::LeesPunten(t);
        if (!d || !std::isfinite(*d) || std::fabs(*d) >= 1e9)
            return std::nullopt;
        return QVariant(*d);
    }
    case Vorm::Datum: {
        const uw::GelezenDatum d = uw::LeesDatum(t);
        if (d.staat == uw::GelezenDatum::Ongeldig)
            return std::nullopt;
        return d.staat == uw::GelezenDatum::Genomen ? QVariant(d.datum) : QVariant();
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

// ---- Older fixed-column layouts ----------------------------------------------------------------

// A competition line of a file before version 506 holds a name of 30 positions (6-35); every later column
// lies 30 positions further left. Widened to today's layout.
QString CompetitieRegelVanNu(const QString& regel, int versie)
{
    if (versie >= EersteVasteIndeling || regel.size() <= 35)
        return regel;
    return regel.left(35) + QString(30, u' ') + regel.mid(35);
}

// A team line of the older layout (shorter than 36 positions) holds the name in 11-30 and the penalty
// points in 31-35; widened to today's (name 11-35, points 36-40).
QString TeamRegelVanNu(const QString& regel)
{
    if (regel.size() >= 36)
        return regel;
    return regel.left(30).leftJustified(30, u' ') + QString(5, u' ') + regel.mid(30);
}

// A competition line that ends before a block of its later columns (an older program wrote fewer) gives
// that block's settings the values they had before the program knew them; the block's other settings keep
// what the installation has. A block is missing when its first column was not read.
void VulOntbrekendeBlokken(Rij& rij, const std::vector<bool>& gelezen)
{
    const Sectie& s = CompetitieSectie();
    struct Blok {
        const char* eerste;
        std::vector<std::pair<const char*, QVariant>> waarden;
    };
    static const std::vector<Blok> blokken{
        {"PuntenSysteem", {{"PuntenSysteem", 0}, {"KleurHoogsteSpeler", 0}, {"RondenTotVolgendeIndeling", 0}, {"MaxAantalZelfdeKleur", 2}}},
        {"AantalHerberekeningen", {{"AantalHerberekeningen", 0}}},
        {"KleurExternMeetellen",
         {{"KleurExternMeetellen", false}, {"SorterenMinOp", 0}, {"SorterenMin2Op", 0}, {"MinAantalVoorRanglijst", 0},
          {"PercOneven", true}, {"PercAfgezegd", false}, {"PercAfgezegdNaMax", false}, {"PercVrijgesteld", false},
          {"PercNietGespeeld", false}, {"PercVergetenAfz", false}, {"PercExtern", false}}},
        {"ExtKeizer", {{"ExtKeizer", 0}}},
        {"AantalBordenPerpartij", {{"AantalBordenPerpartij", 1}}},
        {"VolgNummerOp", {{"VolgNummerOp", 0}}},
        {"MaxKleurSaldo", {{"MaxKleurSaldo", 0}}},
        {"StartWaardeOp", {{"StartWaardeOp", 0}}},
        {"MaxRangVerschil", {{"MaxRangVerschil", 0}}},
        {"Soortcompetitie", {{"Soortcompetitie", 0}, {"PuntenWinstKeizer", 2.0}, {"PuntenRemiseKeizer", 1.0}, {"PuntenVerliesKeizer", 0.0}}},
        {"VorigeRondenHerberekenen", {{"VorigeRondenHerberekenen", false}, {"TypeZwitsers", 0}, {"Indeling1eRonde", 0}}},
        {"AantalLaatsteRondenMaxAfz", {{"AantalLaatsteRondenMaxAfz", 0}, {"MaxAantalAfzLaatsteRonden", 0}}},
        {"LaatsteRondeNaarKNSB", {{"LaatsteRondeNaarKNSB", 0}, {"RemisePresentatie", 0}, {"MaxAantalAfzPerCyclus", 0}}},
        {"CharSubgroepEerste", {{"CharSubgroepEerste", QStringLiteral("*")}, {"CompetitiePerCyclus", false}}},
        {"KnockoutCompetitie",
         {{"KnockoutCompetitie", false}, {"AantalTePromoveren", 2}, {"RangNummerInclAfgevoerden", false}, {"MinAantInclExternePartijen", false}}},
        {"MaxAantAfzVoorTeam", {{"MaxAantAfzVoorTeam", 0}, {"SorterenOpSubgroep", false}}},
        {"PuntenNietGespRonden", {{"PuntenNietGespRonden", 0.0}}},
        {"AantPartijenTotVolgendeIndeling", {{"AantPartijenTotVolgendeIndeling", 0}}},
        {"SoortWP", {{"SoortWP", 0}, {"WPBijNietgespeeld", 0}, {"WPvoorAfzeggen", false}}},
        {"Wisselkleur", {{"Wisselkleur", true}}},
        {"WPbijGeenUitslag", {{"WPbijGeenUitslag", false}, {"StartrondeKnockoutComp", 1}}},
        {"SchemaNr", {{"SchemaNr", 1}}},
        {"FactorBovenStartrating", {{"FactorBovenStartrating", 3}, {"StartratingAfzeggen", 0}, {"OnevenVorigSeizoenMeetellen", false}}},
    };
    // Without the external points the internal ones count for external games too.
    if (!gelezen[s.Plek("PuntenWinstExtern")])
        for (const auto& [extern_, intern] : {std::pair{"PuntenWinstExtern", "PuntenWinst"}, std::pair{"PuntenRemiseExtern", "PuntenRemise"},
                                              std::pair{"PuntenVerliesExtern", "PuntenVerlies"}})
            rij[s.Plek(extern_)] = rij[s.Plek(intern)];
    for (const Blok& b : blokken)
        if (!gelezen[s.Plek(b.eerste)])
            for (const auto& [kolom, waarde] : b.waarden)
                rij[s.Plek(kolom)] = waarde;
}

// Files up to version 416 hold the sort orders in old codes: code 4 (before 416 also 3) is by points
// then by the opponents' points, any other code is its second order after points.
void ZetOudeSorteercodesOm(Rij& rij, const std::vector<bool>& gelezen, int versie)
{
    if (versie > 416)
        return;
    const Sectie& s = CompetitieSectie();
    const auto zetOm = [&](const char* eerste, const char* tweede, bool drieIsVier) {
        const size_t i = s.Plek(eerste);
        if (!gelezen[i] || !rij[i].isValid())
            return;
        int c = rij[i].toInt();
        if (drieIsVier && c == 3)
            c = 4;
        rij[i] = c == 4 ? 1 : 0;
        // A second order the line carries itself (a later block) stands.
        if (!gelezen[s.Plek(tweede)])
            rij[s.Plek(tweede)] = c == 4 ? 3 : c;
    };
    zetOm("SorterenOp", "Sorteren2Op", versie < 416);
    zetOm("SorterenMinOp", "SorterenMin2Op", false);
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

// The settings of a record as the general block's further fields (the columns without a tag are the
// fixed-column form's alone).
std::vector<std::pair<QString, QString>> Velden(const Sectie& s, const Rij& rij)
{
    std::vector<std::pair<QString, QString>> uit;
    for (size_t i = 0; i < s.kolommen.size(); ++i)
        if (!s.kolommen[i].tag.isEmpty())
            uit.emplace_back(s.kolommen[i].tag, Tekst(rij.at(i), s.kolommen[i]));
    return uit;
}

// A section with its records and their fields; every section has its tags, also without records.
void SchrijfSectie(uw::TagSchrijver& w, const Sectie& s, const Sectierijen& r)
{
    w.Open(s.tag);
    for (const Rij& rij : r.rijen) {
        w.Open(s.element);
        for (size_t i = 0; i < s.kolommen.size(); ++i)
            w.Veld(s.kolommen[i].tag, Tekst(rij.at(i), s.kolommen[i]));
        w.Sluit(s.element);
    }
    w.Sluit(s.tag);
}

// One line of a tag document: a lone opening or closing tag, or a field.
struct TagRegel {
    enum Soort { Open, Sluit, Veld } soort = Open;
    QStringView naam; // in the text the reader walks
    QString waarde;
};

// A line through the line model of every tag reader; anything but one lone tag or one field that its own
// closing tag ends is refused. The line is read where it stands: only a field's value is copied out of it.
std::optional<TagRegel> LeesTagRegel(QStringView regel)
{
    const QStringView t = regel.trimmed();
    if (!t.startsWith(u'<') || !t.endsWith(u'>'))
        return std::nullopt;
    // The name runs from after "<" (or "</") to the first ">" (uw::LeesTag).
    const bool sluitend = t[1] == u'/';
    const qsizetype begin = sluitend ? 2 : 1;
    const qsizetype eind = t.indexOf(u'>', begin);
    if (eind < 0)
        return std::nullopt;
    const QStringView naam = t.sliced(begin, eind - begin);
    if (naam.isEmpty() || naam.contains(u'<'))
        return std::nullopt;
    const bool alleenTag = eind == t.size() - 1;
    if (sluitend)
        return alleenTag ? std::optional<TagRegel>(TagRegel{TagRegel::Sluit, naam, {}}) : std::nullopt;
    if (alleenTag)
        return TagRegel{TagRegel::Open, naam, {}};
    // A field: everything between its tag and its own closing tag at the end of the line, a "<" in the
    // text included (a program that did not code it wrote "Bos & <b>Zonen</b>").
    const qsizetype sluit = naam.size() + 3; // "</" naam ">"
    if (t.size() - sluit < eind + 1)
        return std::nullopt;
    const QStringView staart = t.last(sluit);
    if (staart[0] != u'<' || staart[1] != u'/' || staart.sliced(2, naam.size()) != naam)
        return std::nullopt;
    return TagRegel{TagRegel::Veld, naam, uw::DecodeerTagWaarde(t.sliced(eind + 1, t.size() - sluit - eind - 1))};
}

// The field (or tag) a damaged line begins with, to tell the user where: the name after its "<" (or
// "</") up to the first ">" or "<"; empty when the line begins otherwise.
QString NaamVanRegel(QStringView regel)
{
    QStringView t = regel.trimmed();
    if (!t.startsWith(u'<'))
        return {};
    t = t.sliced(t.startsWith(u"</") ? 2 : 1);
    qsizetype eind = 0;
    while (eind < t.size() && t[eind] != u'>' && t[eind] != u'<')
        ++eind;
    return t.left(eind).toString();
}

// The lines of a text as Regels() gives them, as views into the text (which outlives them).
std::vector<QStringView> TagRegelsIn(const QString& tekst)
{
    std::vector<QStringView> r;
    const QStringView t(tekst);
    qsizetype begin = 0;
    for (;;) {
        const qsizetype eind = t.indexOf(u'\n', begin);
        QStringView regel = t.sliced(begin, (eind < 0 ? t.size() : eind) - begin);
        if (regel.endsWith(u'\r'))
            regel.chop(1);
        r.push_back(regel);
        if (eind < 0)
            break;
        begin = eind + 1;
    }
    if (!r.empty() && r.back().isEmpty())
        r.pop_back();
    return r;
}

// Walks a tag document line by line; every refusal names the line and the field.
class TagLezer {
public:
    // `tekst` outlives the reader: its lines are read where they stand.
    explicit TagLezer(const QString& tekst) : regels_(TagRegelsIn(tekst)) {}

    // The next line that holds something (its number in `regel`); nullopt at the end of the file.
    std::optional<TagRegel> Volgende()
    {
        while (i_ < regels_.size()) {
            // Trimmed once: the line model reads the line without the blanks around it.
            const QStringView r = regels_[i_++].trimmed();
            if (r.isEmpty())
                continue;
            regel_ = int(i_);
            const std::optional<TagRegel> t = LeesTagRegel(r);
            if (!t)
                throw LeesFout{LeesReden::OnleesbareRegel, regel_, NaamVanRegel(r)};
            return t;
        }
        return std::nullopt;
    }
    TagRegel Nodig()
    {
        std::optional<TagRegel> t = Volgende();
        if (!t)
            throw LeesFout{LeesReden::AfgebrokenDocument, int(regels_.size()), {}};
        return *t;
    }
    // Passes the lines up to and including the opening tag `marker`; false when the file has none.
    bool ZoekMarker(const QString& marker)
    {
        const QString gezocht = u'<' + marker + u'>';
        while (i_ < regels_.size()) {
            if (regels_[i_++].trimmed() == gezocht) {
                regel_ = int(i_);
                return true;
            }
        }
        return false;
    }
    int Regel() const { return regel_; }

    // A record of section `s`: its fields up to the element's closing tag, converted; a key missing or
    // not a whole number refuses the file with its message. `gelezen` tells the columns the record held.
    Rij Record(const Sectie& s, std::vector<bool>& gelezen, std::vector<int>& veldregels)
    {
        const int begin = regel_;
        Rij rij(s.kolommen.size());
        gelezen.assign(s.kolommen.size(), false);
        veldregels.assign(s.kolommen.size(), 0);
        for (;;) {
            const TagRegel t = Nodig();
            if (t.soort == TagRegel::Sluit) {
                if (t.naam != s.element)
                    throw LeesFout{LeesReden::OnleesbareRegel, regel_, t.naam.toString()};
                break;
            }
            if (t.soort == TagRegel::Open)
                throw LeesFout{LeesReden::OnbekendeRegel, regel_, t.naam.toString()};
            veldregels[Veld(s, t, rij, gelezen)] = regel_;
        }
        for (size_t i = 0; i < s.kolommen.size(); ++i)
            if (s.kolommen[i].sleutel && (!gelezen[i] || !rij[i].isValid()))
                throw LeesFout{*s.kolommen[i].sleutel, begin, s.kolommen[i].tag};
        return rij;
    }
    // A field of section `s` into `rij` (its column given back); a field of another name (another
    // spelling, an attribute in its tag) refuses the file, as its value would be lost.
    size_t Veld(const Sectie& s, const TagRegel& t, Rij& rij, std::vector<bool>& gelezen)
    {
        for (size_t i = 0; i < s.kolommen.size(); ++i) {
            const Kolom& k = s.kolommen[i];
            if (k.tag.isEmpty() || k.tag != t.naam)
                continue;
            // A field twice in one record: one of its values would be lost.
            if (gelezen[i])
                throw LeesFout{LeesReden::DubbelVeld, regel_, k.tag};
            const std::optional<QVariant> v = Lees(t.waarde, k, true);
            if (!v || (k.sleutel && !v->isValid()))
                throw LeesFout{k.sleutel.value_or(LeesReden::OngeldigeWaarde), regel_, k.tag};
            if (ingekort && k.vorm == Vorm::Tekst && k.maxTekst > 0 && t.waarde.size() > k.maxTekst)
                ingekort->push_back(Ingekort{regel_, k.tag, v->toString()});
            rij[i] = *v;
            gelezen[i] = true;
            return i;
        }
        throw LeesFout{LeesReden::OnbekendeRegel, regel_, t.naam.toString()};
    }
    // The records of a section whose opening tag has just been read, up to its closing tag.
    void Records(const Sectie& s, Sectierijen& uit, const std::function<void(Rij&, const std::vector<bool>&)>& na = {})
    {
        uit.aanwezig = true;
        for (;;) {
            const TagRegel t = Nodig();
            if (t.soort == TagRegel::Sluit) {
                if (t.naam != s.tag)
                    throw LeesFout{LeesReden::OnleesbareRegel, regel_, t.naam.toString()};
                return;
            }
            if (t.soort == TagRegel::Veld || t.naam != s.element)
                throw LeesFout{LeesReden::OnbekendeRegel, regel_, t.naam.toString()};
            const int regel = regel_;
            std::vector<bool> gelezen;
            std::vector<int> veldregels;
            Rij rij = Record(s, gelezen, veldregels);
            if (na)
                na(rij, gelezen);
            uit.Voeg(std::move(rij), regel);
            uit.veldregels.insert(uit.veldregels.end(), veldregels.begin(), veldregels.end());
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
            bool ok = false;
            const int n = t.waarde.trimmed().toInt(&ok);
            if (t.soort == TagRegel::Veld && t.naam == QLatin1String("Major"))
                major = ok ? n : 53;
            else if (t.soort == TagRegel::Veld && (t.naam == QLatin1String("Minor") || t.naam == QLatin1String("Fix"))) {
                if (!ok && !t.waarde.trimmed().isEmpty())
                    throw LeesFout{LeesReden::OngeldigeWaarde, regel_, t.naam.toString()};
                (t.naam == QLatin1String("Minor") ? minor : fix) = ok ? n : 0;
            } else {
                throw LeesFout{LeesReden::OnbekendeRegel, regel_, t.naam.toString()};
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
            if (t.soort == TagRegel::Open)
                throw LeesFout{LeesReden::OnbekendeRegel, regel_, t.naam.toString()};
            bool ok = false;
            const int n = t.waarde.trimmed().toInt(&ok);
            if (t.naam == QLatin1String("Jaar")) {
                if (!ok)
                    throw LeesFout{LeesReden::OnleesbaarJaar, regel_, t.naam.toString()};
                jaar = n;
                jaarGelezen = true;
            } else if (t.naam == QLatin1String("Taal")) {
                if (!ok)
                    throw LeesFout{LeesReden::OngeldigeWaarde, regel_, t.naam.toString()};
                taal = n;
            } else if (s) {
                Veld(*s, t, *rij, gelezen);
            } else {
                throw LeesFout{LeesReden::OnbekendeRegel, regel_, t.naam.toString()};
            }
        }
        if (!jaarGelezen)
            throw LeesFout{LeesReden::OnleesbaarJaar, regel_, QStringLiteral("Jaar")};
    }

    // Where the names cut to their fields are noted (none: not noted).
    std::vector<Ingekort>* ingekort = nullptr;

private:
    std::vector<QStringView> regels_;
    size_t i_ = 0;
    int regel_ = 0;
};

// ---- The fixed-column form ---------------------------------------------------------------------

// The record's key as its columns and values ("Groep 1, Ronde 3").
QString Sleutel(const Sectie& s, const Rij& rij)
{
    QStringList delen;
    for (size_t i = 0; i < s.kolommen.size() && i < rij.size(); ++i)
        if (s.kolommen[i].sleutel)
            delen << s.kolommen[i].kolom + u' ' + rij[i].toString();
    return delen.join(QStringLiteral(", "));
}

// One line of values at their positions, each column filled with blanks to its end (a line whose last
// column is open ends after its value); a text is cut to its column, a number longer than its column
// refuses the document. Points with more decimals than their column takes are written rounded to it and
// noted in `afgerond` (when given).
std::optional<TeLangeWaarde> VasteRegel(const Sectie& s, const Rij& rij, QString& regel, std::vector<Afgerond>* afgerond)
{
    int lengte = 0;
    for (const Kolom& k : s.kolommen)
        lengte += k.breedte;
    uw::VasteRegel r(lengte);
    int begin = 1;
    for (size_t i = 0; i < s.kolommen.size(); ++i) {
        const Kolom& k = s.kolommen[i];
        const QString w = Tekst(rij.at(i), k, k.breedte);
        if (k.vorm != Vorm::Tekst && k.vorm != Vorm::Teken && !uw::Past({begin, k.breedte}, w.size()))
            return TeLangeWaarde{s.commentaar, k.kolom, w};
        if (afgerond && k.vorm == Vorm::Punten && rij.at(i).isValid() && !rij.at(i).isNull()) {
            const QString exact = Tekst(rij.at(i), k);
            if (exact != w)
                afgerond->push_back({s.commentaar, k.kolom, Sleutel(s, rij), exact, w});
        }
        r.Zet({begin, k.breedte}, w);
        begin += k.breedte;
    }
    regel = r.Tekst();
    if (s.laatsteOpen) {
        const qsizetype open = lengte - s.kolommen.back().breedte;
        qsizetype eind = regel.size();
        while (eind > open && regel[eind - 1] == u' ')
            --eind;
        regel.truncate(eind);
    }
    return std::nullopt;
}

class VastSchrijver {
public:
    explicit VastSchrijver(std::vector<Afgerond>* afgerond) : afgerond_(afgerond) {}
    void Regel(const QString& r) { regels_ << r; }
    std::optional<TeLangeWaarde> Rijen(const Sectie& s, const Sectierijen& r)
    {
        regels_ << s.commentaar;
        QString regel;
        for (const Rij& rij : r.rijen) {
            if (std::optional<TeLangeWaarde> f = VasteRegel(s, rij, regel, afgerond_))
                return f;
            regels_ << regel;
        }
        return std::nullopt;
    }
    std::optional<TeLangeWaarde> Eén(const Sectie& s, const Rij& rij)
    {
        QString regel;
        if (std::optional<TeLangeWaarde> f = VasteRegel(s, rij, regel, afgerond_))
            return f;
        regels_ << regel;
        return std::nullopt;
    }
    QStringList Alles(const QStringList& voor) const { return voor + regels_; }

private:
    std::vector<Afgerond>* afgerond_;
    QStringList regels_;
};

// Reads a fixed-column document: blank lines are passed over, leading blanks dropped.
class VastLezer {
public:
    explicit VastLezer(const QString& tekst) : regels_(Regels(tekst)) {}

    // Passes the lines before the one with `soort` in positions 6-8 and reads that header: the season
    // and the version (400 for a header without one).
    void Kop(uw::Soort soort, int& jaar, int& versie)
    {
        if (regels_.isEmpty() || regels_.front().size() < 6)
            throw LeesFout{LeesReden::GeenMarkering, 1, {}};
        while (i_ < regels_.size() && regels_[i_].mid(5, 3).trimmed() != uw::Code(soort))
            ++i_;
        if (i_ >= regels_.size())
            throw LeesFout{LeesReden::GeenMarkering, 0, {}};
        regel_ = int(i_) + 1;
        uw::GelezenKop kop;
        try {
            kop = uw::LeesVasteKop(regels_[i_++], false, regel_);
        } catch (const uw::LeesFout& f) {
            if (f.reden != LeesReden::OngeldigGetal)
                throw;
            throw LeesFout{LeesReden::OngeldigeWaarde, regel_, QStringLiteral("11")};
        }
        const std::optional<int> j = uw::LeesGetal(kop.jaar);
        if (!j)
            throw LeesFout{LeesReden::OnleesbaarJaar, regel_, QStringLiteral("1")};
        jaar = *j;
        versie = kop.versie;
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
            throw LeesFout{LeesReden::AfgebrokenDocument, int(regels_.size()), {}};
        return *r;
    }
    // A line of section `s`: exactly its columns (none a line always holds left out, nothing past the last);
    // every column converted; a later column beyond the line's end is not read (`gelezen` false, no value).
    Rij Lijn(const Sectie& s, const QString& regel, std::vector<bool>& gelezen)
    {
        int ontbreekt = 1; // the first column the line does not reach to its end
        for (const Kolom& k : s.kolommen) {
            if (ontbreekt + k.breedte - 1 > regel.size())
                break;
            ontbreekt += k.breedte;
        }
        uw::ControleerVasteRegel(regel, regel_, s.VasteLengte(), s.Lengte(), QString::number(ontbreekt));
        Rij rij(s.kolommen.size());
        gelezen.assign(s.kolommen.size(), false);
        int pos = 0;
        for (size_t i = 0; i < s.kolommen.size(); ++i) {
            const Kolom& k = s.kolommen[i];
            if (pos < regel.size()) {
                const std::optional<QVariant> v = Lees(uw::LeesKolom(regel, {pos + 1, k.breedte}), k, false);
                if (!v || (k.sleutel && !v->isValid()))
                    throw LeesFout{k.sleutel.value_or(LeesReden::OngeldigeWaarde), regel_, QString::number(pos + 1)};
                rij[i] = *v;
                gelezen[i] = true;
            } else if (k.sleutel) {
                throw LeesFout{*k.sleutel, regel_, QString::number(pos + 1)};
            }
            pos += k.breedte;
        }
        return rij;
    }
    // The lines of a section up to its "//" line (which must come: a file that ends before it is cut short).
    // `vorm` gives a line of an older layout the columns of today's.
    void Rijen(const Sectie& s, Sectierijen& uit, const std::function<void(Rij&, const std::vector<bool>&)>& na = {},
               const std::function<QString(const QString&)>& vorm = {})
    {
        uit.aanwezig = true;
        for (;;) {
            const QString ruw = Nodig();
            if (uw::IsScheiding(ruw)) {
                uw::ControleerScheiding(ruw, regel_);
                return;
            }
            const QString r = vorm ? vorm(ruw) : ruw;
            std::vector<bool> gelezen;
            Rij rij = Lijn(s, r, gelezen);
            if (na)
                na(rij, gelezen);
            uit.Voeg(std::move(rij), regel_);
        }
    }
    // The lines of a section the file's version holds in a layout of its own, passed over up to its "//" line.
    void Overslaan()
    {
        QString r = Nodig();
        while (!uw::IsScheiding(r))
            r = Nodig();
        uw::ControleerScheiding(r, regel_);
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

// A whole document in the form its first character tells, or the refusal that ended its reading.
template <class Document>
std::variant<Document, LeesFout> LeesDocument(const QString& tekst, Document (*tag)(const QString&), Document (*vast)(const QString&))
{
    try {
        if (uw::IsLeeg(tekst))
            throw LeesFout{LeesReden::LeegBestand, 0, {}};
        return tekst.startsWith(u'<') ? tag(tekst) : vast(tekst);
    } catch (const LeesFout& f) {
        return f;
    }
}

// The head of a fixed-column part: its header (season, version), the comment line, the season's settings
// line of `seizoen` and the comment line of the first section.
Rij VasteKopEnSeizoen(VastLezer& l, uw::Soort soort, const Sectie& seizoen, int& jaar, int& versie)
{
    l.Kop(soort, jaar, versie);
    const QString commentaar = l.Nodig(); // the season's comment line
    uw::ControleerScheiding(commentaar, l.Regel());
    std::vector<bool> gelezen;
    Rij rij = l.Lijn(seizoen, l.Nodig(), gelezen);
    const QString scheiding = l.Nodig();
    if (!uw::IsScheiding(scheiding))
        throw LeesFout{LeesReden::OnleesbareRegel, l.Regel(), {}};
    uw::ControleerScheiding(scheiding, l.Regel());
    return rij;
}

// ---- The tag form straight into a file's bytes ----------------------------------------------------

// Writes the lines the tag writer (uw::TagSchrijver) gives, as uw::NaarBestand turns them into a file:
// each ended by CR LF, in the files' code page. A document holds a line for every value; here each goes
// into one growing buffer without a text of its own.
class TagBytes {
public:
    // The bytes gather in a buffer of the writer's own, which Klaar() appends to `uit` at once: a value's few
    // bytes are appended inline, without a call into QByteArray's general insert.
    explicit TagBytes(QByteArray& uit) : doel_(uit) { uit_.reserve(size_t(1) << 16); }

    void Regels(const QStringList& regels) { Bytes(uw::NaarBestand(regels)); }
    void Klaar()
    {
        doel_.append(uit_.data(), qsizetype(uit_.size()));
        uit_.clear();
    }
    void Niveau(int niveau) { niveau_ = niveau; }
    void Open(const QByteArray& tag)
    {
        Inspringen();
        uit_ += '<';
        Bytes(tag);
        uit_ += ">\r\n";
        ++niveau_;
    }
    void Sluit(const QByteArray& tag)
    {
        --niveau_;
        Inspringen();
        uit_ += "</";
        Bytes(tag);
        uit_ += ">\r\n";
    }
    // A field of column `k` with value `v`, the value written as Tekst() gives it.
    void Veld(const QByteArray& tag, const QVariant& v, const Kolom& k)
    {
        Inspringen();
        uit_ += '<';
        Bytes(tag);
        uit_ += '>';
        Waarde(v, k);
        uit_ += "</";
        Bytes(tag);
        uit_ += ">\r\n";
    }

private:
    void Inspringen() { uit_.append(size_t(2 * niveau_), ' '); }
    void Bytes(const QByteArray& b) { uit_.append(b.constData(), size_t(b.size())); }
    void Getal(qint64 n)
    {
        char buffer[24];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, n);
        uit_.append(buffer, size_t(r.ptr - buffer));
    }
    void Cijfers(int n, int breedte)
    {
        char buffer[8];
        for (int i = breedte - 1; i >= 0; --i, n /= 10)
            buffer[i] = char('0' + n % 10);
        uit_.append(buffer, size_t(breedte));
    }
    void Waarde(const QVariant& v, const Kolom& k)
    {
        if (!v.isValid() || v.isNull()) {
            if (k.vorm == Vorm::JaNee)
                uit_ += 'N';
            else if (k.vorm == Vorm::Punten)
                uit_ += "0.0";
            return;
        }
        switch (k.vorm) {
        case Vorm::Geheel: Getal(v.toLongLong()); return;
        case Vorm::JaNee: uit_ += v.toBool() ? 'J' : 'N'; return;
        case Vorm::Punten: Latin1(uw::PuntenTekst(v.toDouble())); return;
        case Vorm::Datum: {
            const QDate d = v.toDate();
            if (!d.isValid())
                return;
            if (d.year() < 1 || d.year() > 9999) {
                Tekst(uw::DatumTekst(d));
                return;
            }
            Cijfers(d.day(), 2);
            uit_ += '-';
            Cijfers(d.month(), 2);
            uit_ += '-';
            Cijfers(d.year(), 4);
            return;
        }
        case Vorm::Tekst: Tekst(k.maxTekst > 0 ? v.toString().left(k.maxTekst) : v.toString()); return;
        case Vorm::Teken: Tekst(v.toString().left(1)); return;
        }
    }
    // A text value as the tag writer codes it and the file's code page holds it.
    void Tekst(const QString& t)
    {
        if (uw::TagWaardeOngewijzigd(t)) {
            Latin1(t);
            return;
        }
        const QString gecodeerd = uw::CodeerTagWaarde(t);
        if (std::all_of(gecodeerd.begin(), gecodeerd.end(), [](QChar c) { return EigenTeken(c.unicode()); }))
            Latin1(gecodeerd);
        else
            Bytes(encodeCp1252(gecodeerd));
    }
    // A character the code page holds under its own number.
    static bool EigenTeken(char16_t u) { return u < 0x80 || (u >= 0xA0 && u <= 0xFF); }
    void Latin1(const QString& t)
    {
        const size_t begin = uit_.size();
        uit_.resize(begin + size_t(t.size()));
        char* d = uit_.data() + begin;
        for (const QChar c : t)
            *d++ = char(c.unicode());
    }

    QByteArray& doel_;
    std::string uit_;
    int niveau_ = 0;
};

// A section with its records and their fields, as SchrijfSectie writes it.
void SchrijfSectieBytes(TagBytes& w, const Sectie& s, const Sectierijen& r)
{
    const QByteArray sectie = s.tag.toLatin1(), element = s.element.toLatin1();
    std::vector<QByteArray> tags;
    tags.reserve(s.kolommen.size());
    for (const Kolom& k : s.kolommen)
        tags.push_back(k.tag.toLatin1());
    w.Open(sectie);
    for (const Rij& rij : r.rijen) {
        w.Open(element);
        for (size_t i = 0; i < s.kolommen.size(); ++i)
            w.Veld(tags[i], rij.at(i), s.kolommen[i]);
        w.Sluit(element);
    }
    w.Sluit(sectie);
}

} // namespace

// ---- The internal competition document ---------------------------------------------------------

void SchrijfInternTagBestand(const InternDocument& d, QByteArray& uit)
{
    // The head (marker, version and general block) and the closing marker as the tag writer makes them.
    QStringList kop = uw::TagSchrijver(uw::Soort::Intern, d.jaar, d.taal, Velden(SeizoenSectie(), d.seizoen)).Regels();
    const QString slot = kop.takeLast();
    TagBytes w(uit);
    w.Regels(kop);
    w.Niveau(1);
    for (const auto& [sectie, rijen] : {std::pair{&CompetitieSectie, &d.competities}, {&DeelnemerSectie, &d.deelnemers},
                                        {&RondeSectie, &d.ronden}, {&UitslagSectie, &d.uitslagen}, {&IndelingSectie, &d.indelingen},
                                        {&RedenSectie, &d.redenen}, {&AfwezigSectie, &d.afwezig}, {&ItemSectie, &d.items}})
        SchrijfSectieBytes(w, sectie(), *rijen);
    w.Regels({slot});
    w.Klaar();
}

QStringList SchrijfInternTag(const InternDocument& d, const QStringList& leden)
{
    uw::TagSchrijver w(uw::Soort::Intern, d.jaar, d.taal, Velden(SeizoenSectie(), d.seizoen));
    SchrijfSectie(w, CompetitieSectie(), d.competities);
    SchrijfSectie(w, DeelnemerSectie(), d.deelnemers);
    SchrijfSectie(w, RondeSectie(), d.ronden);
    SchrijfSectie(w, UitslagSectie(), d.uitslagen);
    SchrijfSectie(w, IndelingSectie(), d.indelingen);
    SchrijfSectie(w, RedenSectie(), d.redenen);
    SchrijfSectie(w, AfwezigSectie(), d.afwezig);
    SchrijfSectie(w, ItemSectie(), d.items);
    return leden + w.Regels();
}

namespace {

// The fixed-column form's opponent columns hold five positions. An external game's opponent and an external
// pairing line's players that are a team/board reason, stored negated from -10001 down (competition/woorden),
// are written in the old program's numbering of those reasons (-1001 to -9999), and read back so, as the
// conversion of an old database takes them: an external game is never against a member.
bool IsExternRij(const Rij& r, const Sectie& s)
{
    return r[size_t(s.Index(QStringLiteral("WedstrijdType")))].toInt() == int(WedstrijdType::Extern);
}

// The columns of a section that hold such a reason: an external game's opponent, an external pairing line's players.
std::vector<const char*> TeamBordKolommen(const Sectie& s)
{
    if (&s == &UitslagSectie())
        return {"LidnummerTegenstander"};
    if (&s == &IndelingSectie())
        return {"LidNummerWitSpeler", "LidNummerZwartSpeler"};
    return {};
}

Sectierijen MetOudeTeamBordNummers(const Sectierijen& rijen, const Sectie& s)
{
    Sectierijen uit = rijen;
    for (Rij& r : uit.rijen)
        if (IsExternRij(r, s))
            for (const char* kolom : TeamBordKolommen(s)) {
                QVariant& w = r[s.Plek(kolom)];
                if (!w.isValid() || !IsTeamBordTegenstander(w.toInt()))
                    continue;
                const int oud = TegenstanderVanReden(OudeTeamBordRedenNr(RedenNrVanTegenstander(w.toInt())));
                if (IsOudeTeamBordTegenstander(oud))
                    w = oud;
            }
    return uit;
}

void VanOudeTeamBordNummers(Rij& r, const Sectie& s)
{
    if (!IsExternRij(r, s))
        return;
    for (const char* kolom : TeamBordKolommen(s)) {
        QVariant& w = r[s.Plek(kolom)];
        if (w.isValid() && IsOudeTeamBordTegenstander(w.toInt()))
            w = TegenstanderVanReden(TeamBordRedenNrVanOud(RedenNrVanTegenstander(w.toInt())));
    }
}

} // namespace

std::variant<QStringList, TeLangeWaarde> SchrijfInternVast(const InternDocument& d, std::vector<Afgerond>* afgerond)
{
    const Sectierijen uitslagen = MetOudeTeamBordNummers(d.uitslagen, UitslagSectie());
    const Sectierijen indelingen = MetOudeTeamBordNummers(d.indelingen, IndelingSectie());
    VastSchrijver w(afgerond);
    w.Regel(uw::VasteKop(uw::Soort::Intern, d.jaar, std::nullopt));
    w.Regel(SeizoenSectie().commentaar);
    std::optional<TeLangeWaarde> f = w.Eén(SeizoenSectie(), d.seizoen);
    for (const auto& [s, r] : {std::pair{&DeelnemerSectie(), &d.deelnemers}, {&CompetitieSectie(), &d.competities},
                               {&RondeSectie(), &d.ronden}, {&UitslagSectie(), &uitslagen},
                               {&IndelingSectie(), &indelingen}, {&ItemSectie(), &d.items},
                               {&RedenSectie(), &d.redenen}, {&AfwezigSectie(), &d.afwezig}})
        if (!f)
            f = w.Rijen(*s, *r);
    if (f)
        return *f;
    w.Regel(QStringLiteral("//"));
    return w.Alles({});
}

namespace {

InternDocument LeesInternTag(const QString& tekst)
{
    InternDocument d;
    d.tagVorm = true;
    d.seizoen.assign(SeizoenSectie().kolommen.size(), QVariant());
    TagLezer l(tekst);
    l.ingekort = &d.ingekort;
    if (!l.ZoekMarker(uw::Markering(uw::Soort::Intern)))
        throw LeesFout{LeesReden::GeenMarkering, 0, {}};
    bool algemeen = false;
    VolgnummerTeller teller;
    for (;;) {
        const TagRegel t = l.Nodig();
        if (t.soort == TagRegel::Sluit && t.naam == uw::Markering(uw::Soort::Intern))
            break;
        if (t.soort != TagRegel::Open)
            throw LeesFout{LeesReden::OnleesbareRegel, l.Regel(), t.naam.toString()};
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
            throw LeesFout{LeesReden::OnbekendeRegel, l.Regel(), t.naam.toString()};
        }
    }
    if (!algemeen)
        throw LeesFout{LeesReden::OnleesbaarJaar, 0, QStringLiteral("Jaar")};
    for (const Rij& r : d.competities.rijen)
        d.inBestand.insert(Groep(r, CompetitieSectie()));
    return d;
}

InternDocument LeesInternVast(const QString& tekst)
{
    InternDocument d;
    d.tagVorm = false;
    VastLezer l(tekst);
    d.seizoen = VasteKopEnSeizoen(l, uw::Soort::Intern, SeizoenSectie(), d.jaar, d.versie);
    VolgnummerTeller teller;
    l.Rijen(DeelnemerSectie(), d.deelnemers, std::ref(teller));
    const int versie = d.versie;
    l.Rijen(
        CompetitieSectie(), d.competities,
        [versie](Rij& rij, const std::vector<bool>& g) {
            VulOntbrekendeBlokken(rij, g);
            ZetOudeSorteercodesOm(rij, g, versie);
            VulAfzeggenLaatsteRonde(rij, g);
        },
        [versie](const QString& r) { return CompetitieRegelVanNu(r, versie); });
    l.Rijen(RondeSectie(), d.ronden);
    l.Rijen(UitslagSectie(), d.uitslagen, [](Rij& rij, const std::vector<bool>&) {
        // A blank board-points column holds half the score.
        const Sectie& s = UitslagSectie();
        const size_t bord = size_t(s.Index(QStringLiteral("BordPunten")));
        if (!rij[bord].isValid())
            rij[bord] = rij[size_t(s.Index(QStringLiteral("Score")))].toInt() / 2.0;
        VanOudeTeamBordNummers(rij, s);
    });
    l.Rijen(IndelingSectie(), d.indelingen, [](Rij& rij, const std::vector<bool>&) {
        VanOudeTeamBordNummers(rij, IndelingSectie());
    });
    // The list layouts of a file before version 500 stand in an older layout, which no import takes.
    if (d.versie >= 500)
        l.Rijen(ItemSectie(), d.items);
    else
        l.Overslaan();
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
    return LeesDocument(tekst, LeesInternTag, LeesInternVast);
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

namespace {

void SchrijfExternDelen(uw::TagSchrijver& w, const ExternDocument& d)
{
    w.Open(ExternSeizoenSectie().tag);
    for (const auto& [naam, waarde] : Velden(ExternSeizoenSectie(), d.seizoen))
        w.Veld(naam, waarde);
    w.Sluit(ExternSeizoenSectie().tag);
    for (const ExternDeel& deel : ExterneDelen())
        SchrijfSectie(w, *deel.sectie, d.*deel.rijen);
}

} // namespace

QStringList SchrijfExternTag(const ExternDocument& d, const QStringList& leden)
{
    uw::TagSchrijver w(uw::Soort::Extern, d.jaar, d.taal);
    SchrijfExternDelen(w, d);
    return leden + w.Regels();
}

QByteArray SchrijfExternTagBestand(const ExternDocument& d, QByteArray leden)
{
    uw::TagSchrijver w(std::move(leden), uw::Soort::Extern, d.jaar, d.taal);
    SchrijfExternDelen(w, d);
    return w.Bestand();
}

std::variant<QStringList, TeLangeWaarde> SchrijfExternVast(const ExternDocument& d, const QStringList& leden,
                                                          std::vector<Afgerond>* afgerond)
{
    VastSchrijver w(afgerond);
    w.Regel(uw::VasteKop(uw::Soort::Extern, d.jaar, std::nullopt));
    w.Regel(ExternSeizoenSectie().commentaar);
    std::optional<TeLangeWaarde> f = w.Eén(ExternSeizoenSectie(), d.seizoen);
    for (const ExternDeel& deel : ExterneDelen())
        if (!f)
            f = w.Rijen(*deel.sectie, d.*deel.rijen);
    if (f)
        return *f;
    w.Regel(QStringLiteral("//"));
    return w.Alles(leden);
}

namespace {

ExternDocument LeesExternTag(const QString& tekst)
{
    ExternDocument d;
    d.tagVorm = true;
    d.seizoen.assign(ExternSeizoenSectie().kolommen.size(), QVariant());
    TagLezer l(tekst);
    l.ingekort = &d.ingekort;
    if (!l.ZoekMarker(uw::Markering(uw::Soort::Extern)))
        throw LeesFout{LeesReden::GeenMarkering, 0, {}};
    bool algemeen = false;
    for (;;) {
        const TagRegel t = l.Nodig();
        if (t.soort == TagRegel::Sluit && t.naam == uw::Markering(uw::Soort::Extern))
            break;
        if (t.soort != TagRegel::Open)
            throw LeesFout{LeesReden::OnleesbareRegel, l.Regel(), t.naam.toString()};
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
            d.seizoenRegel = l.Regel();
            std::vector<bool> gelezen(ExternSeizoenSectie().kolommen.size(), false);
            for (;;) {
                const TagRegel v = l.Nodig();
                if (v.soort == TagRegel::Sluit)
                    break;
                if (v.soort == TagRegel::Open)
                    throw LeesFout{LeesReden::OnbekendeRegel, l.Regel(), v.naam.toString()};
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
            throw LeesFout{LeesReden::OnbekendeRegel, l.Regel(), t.naam.toString()};
    }
    if (!algemeen)
        throw LeesFout{LeesReden::OnleesbaarJaar, 0, QStringLiteral("Jaar")};
    return d;
}

ExternDocument LeesExternVast(const QString& tekst)
{
    ExternDocument d;
    d.tagVorm = false;
    VastLezer l(tekst);
    d.seizoen = VasteKopEnSeizoen(l, uw::Soort::Extern, ExternSeizoenSectie(), d.jaar, d.versie);
    d.seizoenRegel = l.Regel() - 1; // the season's line, before its part's "//" line
    for (const ExternDeel& deel : ExterneDelen())
        l.Rijen(*deel.sectie, d.*deel.rijen, {}, deel.sectie == &TeamSectie() ? TeamRegelVanNu : std::function<QString(const QString&)>{});
    return d;
}

} // namespace

std::variant<ExternDocument, LeesFout> LeesExtern(const QString& tekst)
{
    return LeesDocument(tekst, LeesExternTag, LeesExternVast);
}

Rij Gedragen(const Rij& opgeslagen, const Sectie& s, bool tagVorm)
{
    Rij rij = opgeslagen;
    const bool oudeNummers = !tagVorm && !TeamBordKolommen(s).empty();
    if (oudeNummers) {
        Sectierijen een;
        een.Voeg(opgeslagen);
        rij = MetOudeTeamBordNummers(een, s).rijen.front();
    }
    for (size_t i = 0; i < s.kolommen.size() && i < rij.size(); ++i) {
        const Kolom& k = s.kolommen[i];
        const QString gelezen =
            uw::ZoalsGelezen(Tekst(rij[i], k, tagVorm ? 0 : k.breedte), tagVorm ? uw::Vorm::Tag : uw::Vorm::VasteKolommen, k.breedte);
        // A value the reader would refuse leaves the document, which was read, saying something else.
        rij[i] = Lees(gelezen, k, tagVorm).value_or(opgeslagen[i]);
    }
    if (oudeNummers)
        VanOudeTeamBordNummers(rij, s);
    return rij;
}

} // namespace club::competitiedoc
