// Names compare one way: the program's one order and key of names (src/platform/nameorder.h: CompareNames,
// ComparePersons, NameBefore and NameFold, and the collation NAMES of the queries) is the only way a source
// orders, compares or looks up a person's or a team's name. No source compares a name with QString::compare or
// localeAwareCompare, folds one with toLower, toUpper or toCaseFolded (or looks it up without case), orders two
// names with <, >, <=, >= or <=> (a sort's own comparison, a std::tie of names), sorts a list of names without
// the comparer, or orders a query by a name column without "Collate Names". A name is a member or column that
// holds one: Naam, Voornaam, Voorvoegsel, Voorletters, Achternaam, TeamNaam (in any of their spellings) and a
// member `naam`; and for a comparison or a fold, a copy of one too: a local given a name, and a parameter of a lambda
// or of a function of the same file that a call hands one. Equality is no order: a store that tells whether a name
// changed compares it as it stands.

#include "bronbestanden.h"
#include "bronregel.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

// One test program holds all the checks over the sources; each keeps its helpers to itself.
namespace test_namenvolgorde {

namespace {

// The functions that may break the rule, each by its file and name with its reason. A function on it that no longer
// breaks the rule fails the test: the list holds only what still needs its place. Another function of the same file
// is held to the rule.
struct Toegestaan {
    QString bestand;
    QString functie;
    const char* reden;
};
const std::vector<Toegestaan> ToegestaneFuncties = {
    {QStringLiteral("exchange/engine/conventies.cpp"), QStringLiteral("HerkenBestandsNaam"),
     "a kind of exchange file is found by the start of the file's name without case (SoortInfo::naam): no person's name"},
    {QStringLiteral("platform/nameorder.cpp"), QStringLiteral("CompareNames"), "the comparer itself, of the names it is handed"},
};

using bron::Lijst;
using bron::Vondst;

using bron::Ontleed;
using bron::Tekst;

// A name (in the text without strings): a member that holds one, a variable or function named for one. `naam`
// alone is a name only as a member: as a variable it is as often a file's, a table's or a column's name. A
// member pointer (`&Speler::Naam`) is no value.
const QRegularExpression& NaamVeld()
{
    static const QRegularExpression r(QStringLiteral(
        R"((?<![\w:])(?:Naam|VoorNaam|Voornaam|Achternaam|Voorvoegsel|Voorletters|VoorLetters|TeamNaam|Teamnaam|)"
        R"(voornaam\w*|achternaam|voorvoegsel|voorletters|teamnaam|spelerNaam|spelerVoornaam|)"
        R"(\w*(?:Volledige|Persoons|Spelers?|Lid|Leden)Naam)\b|(?:\.|->)\s*naam\b)"));
    return r;
}
// A name column asked of a row by its name (`getString(u"Naam")`), in the text with its strings. A column's name
// alone (`kolom.compare(QLatin1String("Naam"))`) is no name.
const QRegularExpression& NaamKolom()
{
    static const QRegularExpression r(QStringLiteral(
        R"re(\b(?:getString|value)\s*\(\s*u?"(?:Naam|VoorNaam|Voornaam|Achternaam|Voorvoegsel|Voorletters|VoorLetters|TeamNaam|Teamnaam)"\s*\))re"));
    return r;
}

// Whether the stretch [van, tot) holds a name.
bool HeeftNaam(const Tekst& t, qsizetype van, qsizetype tot)
{
    return NaamVeld().match(t.kaal.mid(van, tot - van)).hasMatch() || NaamKolom().match(t.code.mid(van, tot - van)).hasMatch();
}

// Whether the operand [van, tot) of an order is a name: it ends on a member or a row's column that holds one (its
// text trimmed or in other capitals alike: `a.Naam`, `b->voornaam.trimmed()`, `r.getString(u"Naam")`), or is a
// tuple of values that holds one (`std::tie(a.Naam, a.Voornaam)`). A variable of its own is not taken (a template's
// brackets make `QList<QString> voornaam` look like an order), nor a value made from a name (`a.Naam.size()`,
// `CompareNames(a.Naam, b.Naam)`).
bool IsNaamOperand(const Tekst& t, qsizetype van, qsizetype tot)
{
    static const QRegularExpression bewerking(
        QStringLiteral(R"((?:\.|->)\s*(?:trimmed|simplified|toLower|toUpper|toCaseFolded|left|mid|right|chopped)\s*\([^()]*\)\s*$)"));
    static const QRegularExpression lid(QStringLiteral(
        R"((?:\.|->)\s*(?:Naam|VoorNaam|Voornaam|Achternaam|Voorvoegsel|Voorletters|VoorLetters|TeamNaam|Teamnaam|)"
        R"(naam|voornaam\w*|achternaam|voorvoegsel|voorletters|teamnaam|spelerNaam|spelerVoornaam)\s*$)"));
    static const QRegularExpression kolom(QStringLiteral(
        R"re((?:\.|->)\s*(?:getString|value)\s*\(\s*u?"(?:Naam|VoorNaam|Voornaam|Achternaam|Voorvoegsel|Voorletters|VoorLetters|TeamNaam|Teamnaam)"\s*\)\s*$)re"));
    static const QRegularExpression tupel(QStringLiteral(R"(^\s*std\s*::\s*(?:tie|make_tuple|forward_as_tuple|make_pair)\s*\()"));
    QString kaal = t.kaal.mid(van, tot - van);
    QString code = t.code.mid(van, tot - van);
    if (tupel.match(kaal).hasMatch())
        return HeeftNaam(t, van, tot);
    for (QRegularExpressionMatch m = bewerking.match(kaal); m.hasMatch(); m = bewerking.match(kaal)) {
        kaal.truncate(m.capturedStart(0));
        code.truncate(m.capturedStart(0));
    }
    return lid.match(kaal).hasMatch() || kolom.match(code).hasMatch();
}

bool IsWoordteken(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// From a bracket at `i`, the place after its partner (forward) or of it (backward); the text's end or start when
// it has none.
qsizetype Partner(const QString& s, qsizetype i, bool vooruit)
{
    const QChar open = s[i];
    const QChar sluit = open == u'(' ? u')' : open == u'[' ? u']' : open == u')' ? u'(' : u'[';
    int diepte = 0;
    for (qsizetype k = i; vooruit ? k < s.size() : k >= 0; k += vooruit ? 1 : -1) {
        if (s[k] == open)
            ++diepte;
        else if (s[k] == sluit && --diepte == 0)
            return vooruit ? k + 1 : k;
    }
    return vooruit ? s.size() : 0;
}

// The start of the chain of members, calls and indexes that ends before position `eind`
// (`l.Naam.trimmed()`, `(n + p.Naam)`, `std::tie(a.Naam, a.Voornaam)`).
qsizetype KetenBegin(const QString& s, qsizetype eind)
{
    qsizetype i = eind;
    for (;;) {
        qsizetype k = i;
        while (k > 0 && s[k - 1].isSpace())
            --k;
        if (k > 0 && (s[k - 1] == u')' || s[k - 1] == u']')) {
            k = Partner(s, k - 1, false);
            i = k;
            // The name of a call before its brackets.
            qsizetype w = k;
            while (w > 0 && IsWoordteken(s[w - 1]))
                --w;
            i = w;
        } else if (k > 0 && IsWoordteken(s[k - 1])) {
            while (k > 0 && IsWoordteken(s[k - 1]))
                --k;
            i = k;
        } else {
            return i;
        }
        // On along the chain after `.`, `->` or `::`.
        qsizetype v = i;
        while (v > 0 && s[v - 1].isSpace())
            --v;
        if (v > 0 && s[v - 1] == u'.')
            i = v - 1;
        else if (v > 1 && ((s[v - 1] == u'>' && s[v - 2] == u'-') || (s[v - 1] == u':' && s[v - 2] == u':')))
            i = v - 2;
        else
            return i;
    }
}

// The end of the chain that begins at `begin` (an operand after an operator: `b.Naam`, `std::tie(b.Naam)`).
qsizetype KetenEinde(const QString& s, qsizetype begin)
{
    qsizetype i = begin;
    while (i < s.size() && (s[i].isSpace() || s[i] == u'&' || s[i] == u'*' || s[i] == u'!'))
        ++i;
    for (;;) {
        if (i < s.size() && (s[i] == u'(' || s[i] == u'['))
            i = Partner(s, i, true);
        else if (i < s.size() && IsWoordteken(s[i]))
            while (i < s.size() && IsWoordteken(s[i]))
                ++i;
        else
            return i;
        if (i < s.size() && (s[i] == u'(' || s[i] == u'['))
            continue;
        if (i < s.size() && s[i] == u'.')
            ++i;
        else if (i + 1 < s.size() && ((s[i] == u'-' && s[i + 1] == u'>') || (s[i] == u':' && s[i + 1] == u':')))
            i += 2;
        else
            return i;
    }
}

// The parts of a list of arguments or parameters (`a, f(b, c), d`), split at its commas outside brackets (and,
// in parameters, outside a template's), each with where it begins in the text.
std::vector<std::pair<qsizetype, QString>> Delen(const QString& s, qsizetype begin, qsizetype eind, bool parameters)
{
    std::vector<std::pair<qsizetype, QString>> uit;
    int diepte = 0;
    qsizetype van = begin;
    for (qsizetype i = begin; i <= eind; ++i) {
        const QChar c = i < eind ? s[i] : QChar(u',');
        if (c == u'(' || c == u'[' || c == u'{' || (parameters && c == u'<'))
            ++diepte;
        else if (c == u')' || c == u']' || c == u'}' || (parameters && c == u'>'))
            --diepte;
        else if (c == u',' && diepte <= 0) {
            uit.emplace_back(van, s.mid(van, i - van));
            van = i + 1;
        }
    }
    return uit;
}

// A copy of a name: a word that holds one in a stretch of the text.
struct Kopie {
    qsizetype van = 0;
    qsizetype tot = 0;
    QString woord;
};

// The copies of names in a text: a local declared with a name (`const QString a = p.Naam.trimmed();`) in the
// function that declares it, and a parameter of a lambda held in a name or of a function of the same file in its
// body, where a call there hands it a name (`zelfde(p.Naam, s.Naam)`).
std::vector<Kopie> Kopieen(const Tekst& t)
{
    const QString& k = t.kaal;
    const std::vector<bron::Functie> functies = bron::Functies(k);
    std::vector<Kopie> uit;
    static const QRegularExpression lokaal(QStringLiteral(R"(\b(?:QString|QStringView|auto)\s*&{0,2}\s*(\w+)\s*[=({]([^;]*);)"));
    for (auto it = lokaal.globalMatch(k); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!HeeftNaam(t, m.capturedStart(2), m.capturedEnd(2)))
            continue;
        const bron::Functie* f = bron::FunctieBij(functies, m.capturedStart());
        uit.push_back({f ? f->romp : 0, f ? f->eind : k.size(), m.captured(1)});
    }
    // What may be called with names: the lambdas held in a name and the functions of the text, each with its
    // parameters and its body, and where its own head names it.
    struct Aanroepbaar {
        QString naam;
        QString parameters;
        qsizetype kop;
        qsizetype romp;
        qsizetype eind;
    };
    std::vector<Aanroepbaar> aanroepbaar;
    for (const bron::Functie& f : functies)
        aanroepbaar.push_back({f.naam, f.parameters, f.naamBegin, f.romp, f.eind});
    static const QRegularExpression lambda(QStringLiteral(R"(\b(\w+)\s*=\s*\[[^\]]*\]\s*\(([^)]*)\)[^{;]*\{)"));
    for (auto it = lambda.globalMatch(k); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype romp = m.capturedEnd();
        qsizetype eind = romp;
        for (int open = 1; eind < k.size() && open > 0; ++eind)
            open += k[eind] == u'{' ? 1 : k[eind] == u'}' ? -1 : 0;
        aanroepbaar.push_back({m.captured(1), m.captured(2), m.capturedStart(1), romp, eind});
    }
    static const QRegularExpression laatsteWoord(QStringLiteral(R"((\w+)\s*(?:\[\s*\])?\s*$)"));
    for (const Aanroepbaar& a : aanroepbaar) {
        const std::vector<std::pair<qsizetype, QString>> parameters = Delen(a.parameters, 0, a.parameters.size(), true);
        const QRegularExpression aanroep(QStringLiteral(R"((?<![\w.>:])%1\s*\()").arg(QRegularExpression::escape(a.naam)));
        for (auto it = aanroep.globalMatch(k); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.capturedStart() == a.kop)
                continue;
            const qsizetype open = m.capturedEnd() - 1;
            const std::vector<std::pair<qsizetype, QString>> argumenten = Delen(k, open + 1, Partner(k, open, true) - 1, false);
            for (size_t i = 0; i < argumenten.size() && i < parameters.size(); ++i) {
                const auto& [van, tekst] = argumenten[i];
                const QRegularExpressionMatch w = laatsteWoord.match(parameters[i].second.section(u'=', 0, 0));
                if (w.hasMatch() && HeeftNaam(t, van, van + tekst.size()))
                    uit.push_back({a.romp, a.eind, w.captured(1)});
            }
        }
    }
    return uit;
}

// Whether the stretch [van, tot) holds a copy of a name that holds there.
bool HeeftKopie(const Tekst& t, const std::vector<Kopie>& kopieen, qsizetype van, qsizetype tot)
{
    const QString stuk = t.kaal.mid(van, tot - van);
    for (const Kopie& c : kopieen)
        if (c.van <= van && van < c.tot && stuk.contains(QRegularExpression(QStringLiteral(R"((?<![\w.>:])%1\b)").arg(c.woord))))
            return true;
    return false;
}

// The line of each place of a text, found from where its lines begin.
class Regels {
public:
    explicit Regels(const QString& s)
    {
        begin_.push_back(0);
        for (qsizetype i = 0; i < s.size(); ++i)
            if (s[i] == u'\n')
                begin_.push_back(i + 1);
    }
    int Van(qsizetype pos) const { return int(std::upper_bound(begin_.begin(), begin_.end(), pos) - begin_.begin()); }

private:
    std::vector<qsizetype> begin_;
};

std::vector<Vondst> ZoekNamenVergelijkingen(const QString& naam, const QString& bron)
{
    const Tekst t = Ontleed(bron);
    const QString& k = t.kaal;
    std::vector<Vondst> uit;
    const QStringList regels = bron.split(u'\n');
    const Regels regelVan(k);
    // A line is told once, of the first kind found on it.
    const std::vector<bron::Functie> functies = bron::Functies(k);
    auto meld = [&](qsizetype pos, const char* soort) {
        const int r = regelVan.Van(pos);
        for (const Vondst& v : uit)
            if (v.regel == r)
                return;
        const bron::Functie* f = bron::FunctieBij(functies, pos);
        uit.push_back({naam, r, regels.value(r - 1).trimmed(), QLatin1String(soort), f ? f->naam : QString()});
    };

    // A comparison of texts that is not the comparer: its receiver or its arguments a name, or a copy of one.
    const std::vector<Kopie> kopieen = Kopieen(t);
    const auto naamOfKopie = [&](qsizetype van, qsizetype tot) { return HeeftNaam(t, van, tot) || HeeftKopie(t, kopieen, van, tot); };
    static const QRegularExpression vergelijking(QStringLiteral(R"((\.|->|::)\s*(compare|localeAwareCompare)\s*\()"));
    for (auto it = vergelijking.globalMatch(k); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype begin = m.captured(1) == QLatin1String("::") ? m.capturedStart(0) : KetenBegin(k, m.capturedStart(0));
        if (naamOfKopie(begin, Partner(k, m.capturedEnd(0) - 1, true)))
            meld(m.capturedStart(0), "vergelijking");
    }
    // A name folded past NameFold: in other capitals, or sought without case.
    static const QRegularExpression vouw(QStringLiteral(R"((\.|->)\s*(toLower|toUpper|toCaseFolded)\s*\(\s*\))"));
    for (auto it = vouw.globalMatch(k); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (naamOfKopie(KetenBegin(k, m.capturedStart(0)), m.capturedStart(0)))
            meld(m.capturedStart(0), "vouw");
    }
    static const QRegularExpression zoek(QStringLiteral(R"((\.|->)\s*(startsWith|endsWith|contains|indexOf|lastIndexOf)\s*\()"));
    for (auto it = zoek.globalMatch(k); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype eind = Partner(k, m.capturedEnd(0) - 1, true);
        if (k.mid(m.capturedEnd(0), eind - m.capturedEnd(0)).contains(QLatin1String("CaseInsensitive"))
            && naamOfKopie(KetenBegin(k, m.capturedStart(0)), eind))
            meld(m.capturedStart(0), "vouw");
    }
    // Two names ordered by the operators of QString (a sort's own comparison): a member or a row's column on
    // either side. `<<`, `>>` and `->` are no order.
    static const QRegularExpression orde(QStringLiteral(R"(<=>|<=|>=|(?<![<\-])<(?![<=])|(?<![>\-])>(?![>=]))"));
    for (auto it = orde.globalMatch(k); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype links = KetenBegin(k, m.capturedStart(0));
        const qsizetype rechts = KetenEinde(k, m.capturedEnd(0));
        if (IsNaamOperand(t, links, m.capturedStart(0)) || IsNaamOperand(t, m.capturedEnd(0), rechts))
            meld(m.capturedStart(0), "ordening");
    }
    // A list of names sorted without the comparer.
    static const QRegularExpression sortering(
        QStringLiteral(R"(\bstd::(?:ranges::)?(?:sort|stable_sort|partial_sort)\s*\(\s*\w*[Nn]amen\b|\b\w*[Nn]amen\s*(?:\.|->)\s*sort\s*\()"));
    static const QRegularExpression vergelijker(QStringLiteral(R"(\b(CompareNames|CompareNamesUtf8|ComparePersons|NameBefore)\b)"));
    for (auto it = sortering.globalMatch(k); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype open = k.indexOf(u'(', m.capturedStart(0));
        if (!vergelijker.match(k.mid(open, Partner(k, open, true) - open)).hasMatch())
            meld(m.capturedStart(0), "sortering");
    }
    // A query ordered by a name column without the collation of names: the SQL of one statement, its literals
    // joined.
    static const QRegularExpression orderBy(
        QStringLiteral(R"(\border\s+by\s+(.*?)(?=\b(?:limit|union|having|select|from|where)\b|\)\s*$|$))"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression naamKolom(
        QStringLiteral(R"(^\s*(\w+\.)?(naam|voornaam|achternaam|voorvoegsel|teamnaam)\b(?!\s*\.)(?!.*\bcollate\s+names\b))"),
        QRegularExpression::CaseInsensitiveOption);
    for (const bron::Sql& q : bron::SqlPerOpdracht(t))
        for (auto it = orderBy.globalMatch(q.tekst); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            for (const QString& deel : m.captured(1).split(u','))
                if (naamKolom.match(deel).hasMatch())
                    meld(q.plaats.front(), "query");
        }
    std::stable_sort(uit.begin(), uit.end(), [](const Vondst& a, const Vondst& b) { return a.regel < b.regel; });
    return uit;
}

TEST(NamenVolgorde, DeBronnenVergelijkenNamenAlleenDoorDeEneVergelijker)
{
    std::vector<Vondst> v;
    std::set<std::pair<QString, QString>> nodig; // the functions on the list that still break the rule
    for (const bron::Bestand& b : bron::Bestanden(QStringLiteral(TM_SOURCE_DIR "/src")))
        for (const Vondst& x : ZoekNamenVergelijkingen(b.naam, b.inhoud)) {
            if (std::any_of(ToegestaneFuncties.begin(), ToegestaneFuncties.end(),
                            [&](const Toegestaan& t) { return t.bestand == x.bestand && t.functie == x.functie; }))
                nodig.insert({x.bestand, x.functie});
            else
                v.push_back(x);
        }
    EXPECT_TRUE(v.empty()) << "Compare, order and look up names through src/platform/nameorder.h (CompareNames, "
                              "ComparePersons, NameBefore, NameFold) and order queries by them with \"Collate Names\":\n"
                           << Lijst(v);
    for (const Toegestaan& t : ToegestaneFuncties)
        EXPECT_TRUE(nodig.count({t.bestand, t.functie})) << t.bestand.toStdString() << " (" << t.functie.toStdString()
                                                         << ") no longer needs its place on the list (" << t.reden << ")";
}

// The planted file holds one breach per line marked "fout: <kind>" and the allowed forms on the other lines;
// every breach is found, on its line and of its kind, and nothing else.
TEST(NamenVolgorde, EenGeplanteFoutWordtGevonden)
{
    const QString pad = QStringLiteral(TM_TEST_DATA "/namenvolgorde/geplant.cpp");
    const bron::Geplant g = bron::LeesGeplant(pad);
    ASSERT_FALSE(g.tekst.isNull()) << pad.toStdString();
    const QString& tekst = g.tekst;
    const std::vector<std::pair<int, std::string>>& verwacht = g.verwacht;
    ASSERT_GE(verwacht.size(), 10u);

    EXPECT_EQ(bron::RegelsEnSoorten(ZoekNamenVergelijkingen(QStringLiteral("geplant.cpp"), tekst)), verwacht);
}

} // namespace

} // namespace test_namenvolgorde
