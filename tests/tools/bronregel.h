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

// The SQL of one statement: its string literals joined (with a blank between two), and where each of its characters
// stands in the file.
struct Sql {
    QString tekst;
    std::vector<qsizetype> plaats;
};

// The SQL of each statement of a text (the text between two semicolons) that holds a string literal. A literal of
// one identifier alone is a column's or a table's name handed to a function (`getInt(u"TypeLid")`,
// `db::byName("Naam")`), no SQL: it stands as "?".
inline std::vector<Sql> SqlPerOpdracht(const Tekst& t)
{
    static const QRegularExpression literaal(QStringLiteral(R"re("[^"\n]*")re"));
    static const QRegularExpression eenWoord(QStringLiteral(R"(^\s*[A-Za-z_]\w*\s*$)"));
    const QString& k = t.kaal;
    std::vector<Sql> uit;
    for (qsizetype van = 0; van < k.size();) {
        qsizetype tot = k.indexOf(u';', van);
        if (tot < 0)
            tot = k.size();
        Sql sql;
        // The literals found where the text without strings keeps their quotes, read from the text with them.
        for (auto it = literaal.globalMatch(k.mid(van, tot - van)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const qsizetype begin = van + m.capturedStart(0) + 1;
            const QString stuk = t.code.mid(begin, m.capturedLength(0) - 2);
            if (eenWoord.match(stuk).hasMatch()) {
                sql.tekst += u'?';
                sql.plaats.push_back(begin);
            } else {
                sql.tekst += stuk;
                for (qsizetype i = 0; i < stuk.size(); ++i)
                    sql.plaats.push_back(begin + i);
            }
            sql.tekst += u' ';
            sql.plaats.push_back(begin + m.capturedLength(0) - 2);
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
