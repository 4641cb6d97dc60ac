// The rule for dialogs, checked over the sources.
#include "dialogrule.h"
#include "bronbestanden.h"

#include <QRegularExpression>
#include <algorithm>

namespace club::test {

namespace {

// The text with its comments blanked out (line breaks kept, so that line numbers stay), string and
// character literals left as they are.
QString ZonderCommentaar(const QString& s)
{
    QString uit = s;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s[i];
        if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('/')) {
            while (i < n && s[i] != QLatin1Char('\n'))
                uit[i++] = QLatin1Char(' ');
        } else if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
            const qsizetype eind = s.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype tot = eind < 0 ? n : eind + 2;
            for (; i < tot; ++i)
                if (s[i] != QLatin1Char('\n'))
                    uit[i] = QLatin1Char(' ');
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // A string literal stays; a character literal is blanked, so that '"' opens no string.
            const bool teken = c == QLatin1Char('\'');
            const qsizetype begin = i++;
            while (i < n && s[i] != c && s[i] != QLatin1Char('\n')) {
                if (s[i] == QLatin1Char('\\'))
                    ++i;
                ++i;
            }
            ++i;
            if (teken)
                for (qsizetype k = begin; k < std::min(i, n); ++k)
                    uit[k] = QLatin1Char(' ');
        } else {
            ++i;
        }
    }
    return uit;
}

struct Letterlijk {
    qsizetype begin = 0;
    QString tekst;
};

// The string literals of a text, adjacent ones ("Select a " "From b") joined as the compiler joins them.
std::vector<Letterlijk> Letterlijken(const QString& s)
{
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
    std::vector<Letterlijk> uit;
    qsizetype vorigEind = -1;
    for (auto it = literal.globalMatch(s); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const bool aansluitend = vorigEind >= 0 && s.mid(vorigEind, m.capturedStart() - vorigEind).trimmed().isEmpty();
        if (aansluitend && !uit.empty())
            uit.back().tekst += m.captured(1);
        else
            uit.push_back({m.capturedStart(), m.captured(1)});
        vorigEind = m.capturedEnd();
    }
    return uit;
}

bool IsSql(const QString& tekst)
{
    static const QRegularExpression::PatternOption i = QRegularExpression::CaseInsensitiveOption;
    static const QRegularExpression patronen[] = {
        QRegularExpression(QStringLiteral(R"(\bselect\b[\s\S]*\bfrom\b)"), i),
        QRegularExpression(QStringLiteral(R"(^\s*select\s*$)"), i),
        QRegularExpression(QStringLiteral(R"(^\s*select\s+(\*|distinct\b|count\s*\(|max\s*\(|min\s*\(|sum\s*\())"), i),
        QRegularExpression(QStringLiteral(R"(\binsert\s+into\b)"), i),
        QRegularExpression(QStringLiteral(R"(\bupdate\s+\w+\s+set\b)"), i),
        QRegularExpression(QStringLiteral(R"(\bdelete\s+from\b)"), i),
        QRegularExpression(QStringLiteral(R"(\b(create|drop|alter)\s+(table|index|trigger|view)\b)"), i),
        QRegularExpression(QStringLiteral(R"(\bwhere\s+[\w.]+\s*(=|<>|<|>|\bis\b|\bin\b|\blike\b|\bbetween\b))"), i),
        QRegularExpression(QStringLiteral(R"(\border\s+by\s+[\w.]+)"), i),
    };
    for (const QRegularExpression& p : patronen)
        if (p.match(tekst).hasMatch())
            return true;
    return false;
}

int RegelVan(const QString& s, qsizetype positie)
{
    return int(s.left(positie).count(QLatin1Char('\n'))) + 1;
}

// Whether a file (its path relative to the folder searched) is ui code: under a ui/ folder (the dialog
// kit's among them), or of the main window (program/window).
bool IsUiCode(const QString& relatief)
{
    const QStringList delen = relatief.split(QLatin1Char('/'));
    if (delen.contains(QStringLiteral("ui")))
        return true;
    for (qsizetype i = 0; i + 1 < delen.size(); ++i)
        if (delen[i] == QLatin1String("program") && delen[i + 1] == QLatin1String("window"))
            return true;
    return false;
}

} // namespace

std::vector<DialoogOvertreding> OvertredingenIn(const QString& bestand, const QString& inhoud)
{
    static const QRegularExpression insluiting(QStringLiteral(R"(^\s*#\s*include\s*["<]platform/db/)"));
    static const QRegularExpression vangst(QStringLiteral(R"(\bcatch\s*\(\s*(const\s+)?(club::)?db::DbError\b)"));
    static const QRegularExpression naam(QStringLiteral(R"(\bdb::)"));
    // A call on a database handle, the handle a member (p.db.query) or an accessor's (x.db().exec).
    static const QRegularExpression aanroep(QStringLiteral(R"(\bdb_?\s*(\(\s*\)\s*)?(\.|->)\s*[A-Za-z_]\w*\s*\()"));
    // Any database handle handed on, to a core, a table function or a variable: the program's (p_.db,
    // programma_->db), a context's (kern.db), an accessor's (x.db()) or the member that holds it named
    // (&Programma::db, a pointer to it). The core takes the context.
    static const QRegularExpression doorgegeven(
        QStringLiteral(R"((\.|->)\s*db_?\b(?!\s*(\(\s*\)\s*)?(\.|->))|\b\w+\s*::\s*db_?\b(?!\s*::))"));
    // A recalculation mark set on a record: the store that owes the recalculation writes it in its own
    // transaction, so a mark a dialog sets in memory alone would be lost with a crash.
    static const QRegularExpression markering(QStringLiteral(R"((\.|->)\s*(Sorteren|BondsspelersSorteren|BondsteamsSorteren)\s*=(?!=))"));

    std::vector<DialoogOvertreding> uit;
    const QString code = ZonderCommentaar(inhoud);
    const QStringList regels = code.split(QLatin1Char('\n'));
    const QStringList origineel = inhoud.split(QLatin1Char('\n'));
    for (int r = 0; r < regels.size(); ++r) {
        // The line without its string literals, so that a text that names "db::" is no breach.
        QString regel = regels[r];
        static const QRegularExpression letterlijk(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
        regel.replace(letterlijk, QStringLiteral("\"\""));
        auto meld = [&](const QString& soort) { uit.push_back({bestand, r + 1, soort, origineel.value(r).trimmed()}); };
        if (insluiting.match(regels[r]).hasMatch())
            meld(QStringLiteral("include"));
        if (vangst.match(regel).hasMatch())
            meld(QStringLiteral("catch"));
        else if (naam.match(regel).hasMatch())
            meld(QStringLiteral("db::"));
        if (aanroep.match(regel).hasMatch())
            meld(QStringLiteral("db call"));
        else if (doorgegeven.match(regel).hasMatch())
            meld(QStringLiteral("db handed on"));
        if (markering.match(regel).hasMatch())
            meld(QStringLiteral("mark"));
    }
    for (const Letterlijk& l : Letterlijken(code))
        if (IsSql(l.tekst)) {
            const int r = RegelVan(code, l.begin);
            uit.push_back({bestand, r, QStringLiteral("sql"), origineel.value(r - 1).trimmed()});
        }
    return uit;
}

std::vector<DialoogOvertreding> DialoogRegelOvertredingen(const QString& map)
{
    std::vector<DialoogOvertreding> uit;
    for (const bron::Bestand& b : bron::Bestanden(map)) {
        if (!IsUiCode(b.naam))
            continue;
        for (DialoogOvertreding& o : OvertredingenIn(b.naam, b.inhoud))
            uit.push_back(std::move(o));
    }
    return uit;
}

} // namespace club::test
