// Reading source lines in the checks over the sources.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace bron {

// The line without its line comment; a "//" inside a string literal stays.
inline QString ZonderCommentaar(const QString& regel)
{
    bool inTekst = false;
    for (qsizetype i = 0; i + 1 < regel.size(); ++i) {
        if (regel[i] == u'"' && (i == 0 || regel[i - 1] != u'\\'))
            inTekst = !inTekst;
        else if (!inTekst && regel[i] == u'/' && regel[i + 1] == u'/')
            return regel.left(i);
    }
    return regel;
}

// The line with every string literal blanked, its quotes too.
inline QString ZonderTekst(const QString& regel)
{
    QString uit = regel;
    bool inTekst = false;
    for (qsizetype i = 0; i < uit.size(); ++i) {
        const bool quote = uit[i] == u'"' && (i == 0 || uit[i - 1] != u'\\');
        if (quote)
            inTekst = !inTekst;
        if (quote || inTekst)
            uit[i] = u' ';
    }
    return uit;
}

// The text with its comments blanked (`code`) and with the insides of its string literals blanked too (`kaal`);
// both keep every character's place, so a position in one is the same in the other and in the file.
struct Tekst {
    QString code;
    QString kaal;
};

inline Tekst Ontleed(const QString& bron)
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

// How many wrappers that make a string of a literal stand open just before it (`QStringLiteral(`,
// `QString::fromLatin1(QLatin1String(`), given the code before it.
inline int Omhulsels(const QString& ervoor)
{
    static const QRegularExpression open(QStringLiteral(
        R"((?:(?:QStringLiteral|QLatin1String|QLatin1StringView|QString::fromLatin1|QString::fromUtf8|QString|QStringView|L)\s*\(\s*)*(?:u8|u|U|L)?$)"));
    return int(open.match(ervoor).captured(0).count(u'('));
}

// Whether the code between two string literals makes them one string: nothing but blanks (literals the compiler
// joins), or a `+` between them, once the wrappers the first stands in (`open`, Omhulsels) are closed
// (`QStringLiteral("UPDATE Boek") + QStringLiteral("ing")`, `"DELETE FROM Leden" + QString("Fin")`).
inline bool Aaneen(const QString& tussen, int open)
{
    static const QRegularExpression samen(QStringLiteral(R"(^\s*((?:\)\s*)*)(\+)?\s*$)"));
    const int wrappers = Omhulsels(tussen);
    const QString rest = tussen.left(tussen.size() - [&] {
        static const QRegularExpression open(QStringLiteral(
            R"((?:(?:QStringLiteral|QLatin1String|QLatin1StringView|QString::fromLatin1|QString::fromUtf8|QString|QStringView|L)\s*\(\s*)*(?:u8|u|U|L)?$)"));
        return open.match(tussen).capturedLength(0);
    }());
    const QRegularExpressionMatch m = samen.match(rest);
    if (!m.hasMatch())
        return false;
    const int sluit = int(m.captured(1).count(u')'));
    if (m.captured(2).isEmpty())
        return sluit == 0 && wrappers == 0 && open == 0;
    return sluit == open;
}

// A string of the text as the program makes it: its literals that stand joined (Aaneen) read as one, where its first
// quote stands, and where each of its characters stands in the file.
struct Literaal {
    qsizetype begin = 0;
    QString tekst;
    std::vector<qsizetype> plaats;
};

// The strings of `t.kaal[van, tot)`, read from the text with them.
inline std::vector<Literaal> Literalen(const Tekst& t, qsizetype van = 0, qsizetype tot = -1)
{
    static const QRegularExpression literaal(QStringLiteral(R"re("[^"\n]*")re"));
    const QString& k = t.kaal;
    if (tot < 0)
        tot = k.size();
    std::vector<Literaal> uit;
    qsizetype vorigEind = -1;
    int open = 0;
    for (auto it = literaal.globalMatch(k.mid(van, tot - van)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype quote = van + m.capturedStart(0);
        const qsizetype begin = quote + 1;
        const QString stuk = t.code.mid(begin, m.capturedLength(0) - 2);
        const QString ervoor = k.mid(vorigEind < 0 ? van : vorigEind, quote - (vorigEind < 0 ? van : vorigEind));
        if (uit.empty() || vorigEind < 0 || !Aaneen(ervoor, open))
            uit.push_back({quote, QString(), {}});
        open = Omhulsels(ervoor);
        Literaal& l = uit.back();
        l.tekst += stuk;
        for (qsizetype i = 0; i < stuk.size(); ++i)
            l.plaats.push_back(begin + i);
        vorigEind = quote + m.capturedLength(0);
    }
    return uit;
}

// The SQL of one statement: its strings (Literalen) joined (with a blank between two), and where each of its
// characters stands in the file.
struct Sql {
    QString tekst;
    std::vector<qsizetype> plaats;
};

// The SQL of each statement of a text (the text between two semicolons) that holds a string literal. A string of
// one identifier alone is a column's or a table's name handed to a function (`getInt(u"TypeLid")`,
// `db::byName("Naam")`), no SQL: it stands as "?".
inline std::vector<Sql> SqlPerOpdracht(const Tekst& t)
{
    static const QRegularExpression eenWoord(QStringLiteral(R"(^\s*[A-Za-z_]\w*\s*$)"));
    const QString& k = t.kaal;
    std::vector<Sql> uit;
    for (qsizetype van = 0; van < k.size();) {
        qsizetype tot = k.indexOf(u';', van);
        if (tot < 0)
            tot = k.size();
        Sql sql;
        for (const Literaal& l : Literalen(t, van, tot)) {
            if (eenWoord.match(l.tekst).hasMatch()) {
                sql.tekst += u'?';
                sql.plaats.push_back(l.begin + 1);
            } else {
                sql.tekst += l.tekst;
                sql.plaats.insert(sql.plaats.end(), l.plaats.begin(), l.plaats.end());
            }
            sql.tekst += u' ';
            sql.plaats.push_back(l.plaats.empty() ? l.begin + 1 : l.plaats.back() + 1);
        }
        if (!sql.tekst.isEmpty())
            uit.push_back(std::move(sql));
        van = tot + 1;
    }
    return uit;
}

// A function's body in a text: the place and the name of the function, whether its head says `override`,
// where the body begins (just after its '{') and where it ends (at its '}'), and its parameters' text.
struct Functie {
    qsizetype naamBegin = 0;
    QString naam;
    bool overschrijft = false;
    qsizetype romp = 0;
    qsizetype eind = 0;
    QString parameters;
};

// Every function body of a text (its comments and strings blanked), a lambda's left to the caller. A head is
// known by its end: the ')' that closes its parameters, then only what may follow there (const, noexcept,
// override, final, a trailing return type) before the '{', and a name before the matching '('; whatever stands
// before the name (a return type of any form, attributes such as [[nodiscard]], static, a template head) does
// not matter. A branch's or a loop's head is no function's.
inline std::vector<Functie> Functies(const QString& code)
{
    static const QRegularExpression einde(
        QStringLiteral(R"(\)((?:\s*(?:const|volatile|noexcept|override|final|&&?|->\s*[\w:<>*& ]+?))*)\s*\{)"));
    static const QRegularExpression naamVoor(QStringLiteral(R"(([\w:~]+)\s*$)"));
    static const QStringList geenFunctie{"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype",
                                         "noexcept", "requires", "foreach", "Q_FOREACH"};
    std::vector<Functie> uit;
    for (auto it = einde.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        int diepte = 0;
        qsizetype k = m.capturedStart();
        for (; k >= 0; --k) {
            if (code[k] == u')')
                ++diepte;
            else if (code[k] == u'(' && --diepte == 0)
                break;
        }
        if (k <= 0)
            continue;
        const QString voor = code.left(k).right(200);
        const QRegularExpressionMatch n = naamVoor.match(voor);
        if (!n.hasMatch())
            continue;
        const QString naam = n.captured(1).section(QLatin1String("::"), -1);
        if (naam.isEmpty() || geenFunctie.contains(naam))
            continue;
        qsizetype eind = m.capturedEnd();
        for (int open = 1; eind < code.size() && open > 0; ++eind) {
            if (code[eind] == u'{')
                ++open;
            else if (code[eind] == u'}')
                --open;
        }
        uit.push_back({k - voor.size() + n.capturedStart(1), naam, m.captured(1).contains(QLatin1String("override")),
                       m.capturedEnd(), eind, code.mid(k + 1, m.capturedStart() - k - 1)});
    }
    return uit;
}

// The innermost function of `functies` whose body holds `positie`; nullptr outside every function.
inline const Functie* FunctieBij(const std::vector<Functie>& functies, qsizetype positie)
{
    const Functie* binnenste = nullptr;
    for (const Functie& f : functies)
        if (f.romp <= positie && positie < f.eind && (!binnenste || f.romp > binnenste->romp))
            binnenste = &f;
    return binnenste;
}

// The body of a block whose '{' stands just before `begin`: up to its matching '}'.
inline QString Blok(const QString& s, qsizetype begin)
{
    int diepte = 1;
    qsizetype i = begin;
    for (; i < s.size() && diepte > 0; ++i) {
        if (s[i] == u'{')
            ++diepte;
        else if (s[i] == u'}')
            --diepte;
    }
    return s.mid(begin, i - begin - 1);
}

} // namespace bron
