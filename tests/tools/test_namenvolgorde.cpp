// Names compare one way: the program's one order and key of names (src/platform/nameorder.h: CompareNames,
// ComparePersons, NameBefore and NameFold, and the collation NAMES of the queries) is the only way a source
// orders, compares or looks up a person's or a team's name. No source compares a name with QString::compare or
// localeAwareCompare, folds one with toLower, toUpper or toCaseFolded (or looks it up without case), orders two
// names with <, >, <=, >= or <=> (a sort's own comparison, a std::tie of names), sorts a list of names without
// the comparer, or orders a query by a name column without "Collate Names". A name is a member or column that
// holds one: Naam, Voornaam, Voorvoegsel, Voorletters, Achternaam, TeamNaam (in any of their spellings) and a
// member `naam`. Equality is no order: a store that tells whether a name changed compares it as it stands.

#include "bronbestanden.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

// One test program holds all the checks over the sources; each keeps its helpers to itself.
namespace test_namenvolgorde {

namespace {

// The files that may break the rule, each with its reason. A file on it that no longer breaks the rule fails
// the test: the list holds only what still needs its place.
const std::map<QString, const char*> Toegestaan = {
    {QStringLiteral("exchange/engine/conventies.cpp"),
     "a kind of exchange file is found by the start of the file's name without case (SoortInfo::naam): no person's name"},
};

using bron::Lijst;
using bron::Vondst;

// The text with its comments blanked (`code`) and with the insides of its string literals blanked too (`kaal`);
// both keep every character's place, so a position in one is the same in the other and in the file.
struct Tekst {
    QString code;
    QString kaal;
};

Tekst Ontleed(const QString& bron)
{
    Tekst t{bron, bron};
    const qsizetype n = bron.size();
    auto blank = [&](qsizetype i, bool ookCode) {
        if (bron[i] == u'\n')
            return;
        t.kaal[i] = u' ';
        if (ookCode)
            t.code[i] = u' ';
    };
    for (qsizetype i = 0; i < n;) {
        const QChar c = bron[i];
        const QChar volgend = i + 1 < n ? bron[i + 1] : QChar();
        if (c == u'/' && volgend == u'/') {
            while (i < n && bron[i] != u'\n')
                blank(i++, true);
        } else if (c == u'/' && volgend == u'*') {
            const qsizetype eind = bron.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype tot = eind < 0 ? n : eind + 2;
            while (i < tot)
                blank(i++, true);
        } else if (c == u'R' && volgend == u'"' && (i == 0 || !(bron[i - 1].isLetterOrNumber() || bron[i - 1] == u'_'))) {
            // A raw string: R"delimiter( ... )delimiter".
            const qsizetype open = bron.indexOf(u'(', i + 2);
            if (open < 0)
                break;
            const QString sluit = u')' + bron.mid(i + 2, open - i - 2) + u'"';
            const qsizetype eind = bron.indexOf(sluit, open + 1);
            const qsizetype tot = eind < 0 ? n : eind + sluit.size();
            for (qsizetype k = open + 1; k < tot - sluit.size(); ++k)
                blank(k, false);
            i = tot;
        } else if (c == u'"' || c == u'\'') {
            qsizetype k = i + 1;
            while (k < n && bron[k] != c && bron[k] != u'\n') {
                if (bron[k] == u'\\' && k + 1 < n)
                    blank(k++, false);
                blank(k++, false);
            }
            i = k + 1;
        } else {
            ++i;
        }
    }
    return t;
}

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
    auto meld = [&](qsizetype pos, const char* soort) {
        const int r = regelVan.Van(pos);
        for (const Vondst& v : uit)
            if (v.regel == r)
                return;
        uit.push_back({naam, r, regels.value(r - 1).trimmed(), QLatin1String(soort)});
    };

    // A comparison of texts that is not the comparer: its receiver or its arguments a name.
    static const QRegularExpression vergelijking(QStringLiteral(R"((\.|->|::)\s*(compare|localeAwareCompare)\s*\()"));
    for (auto it = vergelijking.globalMatch(k); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype begin = m.captured(1) == QLatin1String("::") ? m.capturedStart(0) : KetenBegin(k, m.capturedStart(0));
        if (HeeftNaam(t, begin, Partner(k, m.capturedEnd(0) - 1, true)))
            meld(m.capturedStart(0), "vergelijking");
    }
    // A name folded past NameFold: in other capitals, or sought without case.
    static const QRegularExpression vouw(QStringLiteral(R"((\.|->)\s*(toLower|toUpper|toCaseFolded)\s*\(\s*\))"));
    for (auto it = vouw.globalMatch(k); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (HeeftNaam(t, KetenBegin(k, m.capturedStart(0)), m.capturedStart(0)))
            meld(m.capturedStart(0), "vouw");
    }
    static const QRegularExpression zoek(QStringLiteral(R"((\.|->)\s*(startsWith|endsWith|contains|indexOf|lastIndexOf)\s*\()"));
    for (auto it = zoek.globalMatch(k); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype eind = Partner(k, m.capturedEnd(0) - 1, true);
        if (k.mid(m.capturedEnd(0), eind - m.capturedEnd(0)).contains(QLatin1String("CaseInsensitive"))
            && HeeftNaam(t, KetenBegin(k, m.capturedStart(0)), eind))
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
    static const QRegularExpression literaal(QStringLiteral(R"re("[^"\n]*")re"));
    static const QRegularExpression orderBy(
        QStringLiteral(R"(\border\s+by\s+(.*?)(?=\b(?:limit|union|having|select|from|where)\b|\)\s*$|$))"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression naamKolom(
        QStringLiteral(R"(^\s*(\w+\.)?(naam|voornaam|achternaam|voorvoegsel|teamnaam)\b(?!\s*\.)(?!.*\bcollate\s+names\b))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression enkelWoord(QStringLiteral(R"(^\s*\w+\s*$)"));
    qsizetype van = 0;
    while (van < k.size()) {
        qsizetype tot = k.indexOf(u';', van);
        if (tot < 0)
            tot = k.size();
        QString sql;
        qsizetype eerste = -1;
        // The literals found where the text without strings keeps their quotes, read from the text with them.
        for (auto it = literaal.globalMatch(k.mid(van, tot - van)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (eerste < 0)
                eerste = van + m.capturedStart(0);
            // A literal of one word alone is a column's name handed to a function (`db::byName("Naam")`), no SQL.
            const QString stuk = t.code.mid(van + m.capturedStart(0) + 1, m.capturedLength(0) - 2);
            sql += (enkelWoord.match(stuk).hasMatch() ? QStringLiteral("?") : stuk) + u' ';
        }
        for (auto it = orderBy.globalMatch(sql); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            for (const QString& deel : m.captured(1).split(u','))
                if (naamKolom.match(deel).hasMatch())
                    meld(eerste, "query");
        }
        van = tot + 1;
    }
    std::stable_sort(uit.begin(), uit.end(), [](const Vondst& a, const Vondst& b) { return a.regel < b.regel; });
    return uit;
}

TEST(NamenVolgorde, DeBronnenVergelijkenNamenAlleenDoorDeEneVergelijker)
{
    std::vector<Vondst> v;
    std::map<QString, bool> nodig;
    for (const bron::Bestand& b : bron::Bestanden(QStringLiteral(TM_SOURCE_DIR "/src"))) {
        const std::vector<Vondst> gevonden = ZoekNamenVergelijkingen(b.naam, b.inhoud);
        if (Toegestaan.count(b.naam)) {
            nodig[b.naam] = !gevonden.empty();
            continue;
        }
        v.insert(v.end(), gevonden.begin(), gevonden.end());
    }
    EXPECT_TRUE(v.empty()) << "Compare, order and look up names through src/platform/nameorder.h (CompareNames, "
                              "ComparePersons, NameBefore, NameFold) and order queries by them with \"Collate Names\":\n"
                           << Lijst(v);
    for (const auto& [bestand, reden] : Toegestaan)
        EXPECT_TRUE(nodig[bestand]) << bestand.toStdString() << " no longer needs its place on the list (" << reden << ")";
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
