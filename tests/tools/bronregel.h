// Reading source lines in the checks over the sources.
#pragma once

#include <QString>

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
