#include "opzoekplannen.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace club::test {

namespace {

using Re = QRegularExpression;
constexpr auto Ci = QRegularExpression::CaseInsensitiveOption;

struct Tabel {
    std::vector<QStringList> indexen; // the key among them, by their columns in order
    QSet<QString> kolommen;
};

// Each table's indexes and columns; all names in lower case.
QHash<QString, Tabel> Tabellen(db::Database& db)
{
    QHash<QString, Tabel> tabellen;
    for (const db::Row& t : db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")).all()) {
        const QString naam = t.getString(0);
        Tabel& tabel = tabellen[naam.toLower()];
        for (const db::Row& i : db.query(QStringLiteral("PRAGMA index_list(\"%1\")").arg(naam)).all()) {
            QStringList kolommen;
            for (const db::Row& k : db.query(QStringLiteral("PRAGMA index_info(\"%1\")").arg(i.getString(1))).all())
                kolommen << k.getString(2).toLower();
            tabel.indexen.push_back(kolommen);
        }
        for (const db::Row& k : db.query(QStringLiteral("PRAGMA table_info(\"%1\")").arg(naam)).all()) {
            tabel.kolommen.insert(k.getString(1).toLower());
            // A key that is the row's number has no index of its own.
            if (k.getInt(5) == 1 && k.getString(2).compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                tabel.indexen.push_back({k.getString(1).toLower(), QStringLiteral("rowid")});
        }
    }
    return tabellen;
}

// The tables a statement reads or writes, by the names it gives them (a table named as itself too).
QHash<QString, QString> Namen(const QString& sql, const QHash<QString, Tabel>& tabellen)
{
    // The name after the table is looked at, not taken: it may be the keyword that names the next table.
    static const Re tabel(QStringLiteral(R"((?:\b(?:FROM|JOIN|UPDATE|INTO)\s+|,\s*)(\w+)(?=(?:\s+(?:AS\s+)?(\w+))?))"), Ci);
    static const QSet<QString> woorden = {
        QStringLiteral("where"), QStringLiteral("on"),    QStringLiteral("join"),   QStringLiteral("left"),  QStringLiteral("inner"),
        QStringLiteral("cross"), QStringLiteral("set"),   QStringLiteral("values"), QStringLiteral("group"), QStringLiteral("order"),
        QStringLiteral("limit"), QStringLiteral("union"), QStringLiteral("using"),  QStringLiteral("from"),  QStringLiteral("natural"),
        QStringLiteral("as"),    QStringLiteral("and"),   QStringLiteral("or"),     QStringLiteral("having"), QStringLiteral("select")};
    QHash<QString, QString> namen;
    for (auto m = tabel.globalMatch(sql); m.hasNext();) {
        const QRegularExpressionMatch g = m.next();
        const QString naam = g.captured(1).toLower(), alias = g.captured(2).toLower();
        if (!tabellen.contains(naam))
            continue;
        namen.insert(naam, naam);
        if (!alias.isEmpty() && !woorden.contains(alias))
            namen.insert(alias, naam);
    }
    return namen;
}

// The columns of `alias` (a name of `tabel`) that the statement compares for equality with a value known when it is
// read: a parameter, a constant, a subquery, or a column of a name in `eerder` (read before it). A column without a
// name before it is the table's where no other table the statement names has it. A unary plus, which keeps an index
// out, or a collation, which keeps out an index of another, does not make a comparison none.
//
// In `bereik` the columns it compares with such a value otherwise than for equality, as an index's next column serves
// them: a range (<, <=, >, >=, BETWEEN) or a LIKE or GLOB of a pattern that begins with no wildcard.
QSet<QString> Gelijken(const QString& sql, const QString& alias, const QString& tabel, const QHash<QString, QString>& namen,
                       const QHash<QString, Tabel>& tabellen, const QSet<QString>& eerder, QSet<QString>* bereik = nullptr)
{
    static const QString term = QStringLiteral(R"((?:(\w+)\.(\w+)|:\w+|\?|-?\d+\b|'[^']*'|(\w+)))");
    static const Re gelijk(QStringLiteral(R"((?<![\w.:'])%1\s*(?:==|=|\bIS\b(?!\s+NOT\b))\s*%1(?![\w.(]))").arg(term), Ci);
    static const Re in(QStringLiteral(R"((?<![\w.:'])(?:(\w+)\.)?(\w+)\s+IN\s*\(([^()]*))"), Ci);
    static const Re genoemd(QStringLiteral(R"((\w+)\.)"));
    const auto vanHem = [&](const QString& naam, const QString& kolom) {
        if (!naam.isEmpty())
            return naam.compare(alias, Qt::CaseInsensitive) == 0;
        const QString k = kolom.toLower();
        if (!tabellen.value(tabel).kolommen.contains(k))
            return false;
        for (const QString& ander : namen)
            if (ander != tabel && tabellen.value(ander).kolommen.contains(k))
                return false;
        return true;
    };
    // A value: no column but a qualified one read before.
    const auto waarde = [&](const QRegularExpressionMatch& g, int eerste) {
        if (!g.captured(eerste + 2).isEmpty())
            return false;
        return g.captured(eerste).isEmpty() || eerder.contains(g.captured(eerste).toLower());
    };
    // A comparison beside an OR seeks nothing alone: the rows of the other side are read too.
    static const Re ofVoor(QStringLiteral(R"(\bOR[\s(]*$)"), Ci);
    static const Re ofNa(QStringLiteral(R"(^[\s)]*OR\b)"), Ci);
    const auto naastOf = [&](qsizetype begin, qsizetype eind) {
        return ofVoor.match(sql.left(begin)).hasMatch() || ofNa.match(sql.mid(eind)).hasMatch();
    };
    // The columns of the table compared by `vorm` (a term, an operator, a term) with a value, on either side.
    const auto vergeleken = [&](const Re& vorm, QSet<QString>& uit) {
        for (auto m = vorm.globalMatch(sql); m.hasNext();) {
            const QRegularExpressionMatch g = m.next();
            if (naastOf(g.capturedStart(), g.capturedEnd()))
                continue;
            for (const auto& [links, rechts] : {std::pair{1, 4}, std::pair{4, 1}}) {
                const QString kolom = g.captured(links + 1).isEmpty() ? g.captured(links + 2) : g.captured(links + 1);
                if (!kolom.isEmpty() && vanHem(g.captured(links), kolom) && waarde(g, rechts))
                    uit.insert(kolom.toLower());
            }
        }
    };
    QSet<QString> kolommen;
    vergeleken(gelijk, kolommen);
    for (auto m = in.globalMatch(sql); m.hasNext();) {
        const QRegularExpressionMatch g = m.next();
        if (!vanHem(g.captured(1), g.captured(2)))
            continue;
        // The list or subquery ends at its closing parenthesis.
        qsizetype eind = g.capturedStart(3);
        for (int diepte = 1; eind < sql.size() && diepte > 0; ++eind)
            diepte += sql[eind] == u'(' ? 1 : sql[eind] == u')' ? -1 : 0;
        if (naastOf(g.capturedStart(), eind))
            continue;
        bool bekend = true;
        if (!g.captured(3).trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive))
            for (auto n = genoemd.globalMatch(g.captured(3)); n.hasNext();)
                bekend = bekend && eerder.contains(n.next().captured(1).toLower());
        if (bekend)
            kolommen.insert(g.captured(2).toLower());
    }
    if (bereik) {
        static const Re kleiner(QStringLiteral(R"((?<![\w.:'])%1\s*(?:<=|>=|<(?![>=])|>(?!=))\s*%1(?![\w.(]))").arg(term), Ci);
        static const Re tussen(QStringLiteral(R"((?<![\w.:'])(?:(\w+)\.)?(\w+)\s+BETWEEN\s+%1\s+AND\s+%1(?![\w.(]))").arg(term), Ci);
        static const Re patroon(QStringLiteral(R"((?<![\w.:'])(?:(\w+)\.)?(\w+)\s+(?:LIKE|GLOB)\s+'[^%_*?\['])"), Ci);
        vergeleken(kleiner, *bereik);
        for (auto m = tussen.globalMatch(sql); m.hasNext();) {
            const QRegularExpressionMatch g = m.next();
            if (!naastOf(g.capturedStart(), g.capturedEnd()) && vanHem(g.captured(1), g.captured(2)) && waarde(g, 3) && waarde(g, 6))
                bereik->insert(g.captured(2).toLower());
        }
        for (auto m = patroon.globalMatch(sql); m.hasNext();) {
            const QRegularExpressionMatch g = m.next();
            if (!naastOf(g.capturedStart(), g.capturedEnd()) && vanHem(g.captured(1), g.captured(2)))
                bereik->insert(g.captured(2).toLower());
        }
    }
    return kolommen;
}

// How deep in parentheses `alias` is named after FROM or JOIN (-1: not so named): a table of a subquery of another
// depth is no table joined to it, whose order the planner could choose.
int Diepte(const QString& sql, const QString& alias)
{
    const QRegularExpression genoemd(
        QStringLiteral(R"((?:\b(?:FROM|JOIN)\s+|,\s*)\w+(?:\s+(?:AS\s+)?%1)?\b(?=\s|$|\)|,))").arg(QRegularExpression::escape(alias)),
        QRegularExpression::CaseInsensitiveOption);
    for (auto m = genoemd.globalMatch(sql); m.hasNext();) {
        const QRegularExpressionMatch g = m.next();
        const QString naam = g.captured(0).section(QRegularExpression(QStringLiteral("\\s+")), -1).remove(u',');
        if (naam.compare(alias, Qt::CaseInsensitive) != 0)
            continue;
        int diepte = 0;
        for (qsizetype i = 0; i < g.capturedStart(); ++i)
            diepte += sql[i] == u'(' ? 1 : sql[i] == u')' ? -1 : 0;
        return diepte;
    }
    return -1;
}

// How many columns, the season not counted, of the longest beginning of `index` that `kolommen` holds, and the one
// after it where `bereik` holds that (a range alone, `vooraan`, only where the index begins with it: a range is no
// look-up that an equality elsewhere should give way to, but a table read whole could have been read by it); in
// `lengte` the beginning's length with the season.
int Gezocht(const QStringList& index, const QSet<QString>& kolommen, int* lengte = nullptr, const QSet<QString>& bereik = {},
            bool vooraan = false)
{
    int n = 0, zonderSeizoen = 0;
    for (; n < index.size() && kolommen.contains(index[n]); ++n)
        zonderSeizoen += index[n] != QLatin1String("jaar");
    if ((n > 0 || vooraan) && n < index.size() && bereik.contains(index[n]))
        zonderSeizoen += index[n++] != QLatin1String("jaar");
    if (lengte)
        *lengte = n;
    return zonderSeizoen;
}

} // namespace

Opzoekplannen LeesOpzoekplannen(db::Database& db, const QStringList& teksten)
{
    static const Re soort(QStringLiteral(R"(^\s*(SELECT|WITH|UPDATE|DELETE|INSERT|REPLACE)\b)"), Ci);
    static const Re stapVorm(QStringLiteral(R"(^(SCAN|SEARCH) (\w+)(.*)$)"));
    static const Re gebruikt(QStringLiteral(R"((\w+)(?:=|>|<|>=|<=)\?)"));
    const auto tabellen = Tabellen(db);
    Opzoekplannen uit;
    for (const QString& sql : teksten) {
        // A statement of a file attached for a while (the program's texts read in) is no look-up of the database.
        if (!soort.match(sql).hasMatch() || sql.contains(QLatin1String("sjabloon.")))
            continue;
        std::vector<db::Row> plan;
        try {
            plan = db.query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql).all();
        } catch (const db::DbError&) {
            continue;
        }
        ++uit.bekeken;
        const QHash<QString, QString> namen = Namen(sql, tabellen);
        QSet<QString> eerder;
        for (const db::Row& r : plan) {
            const QString stap = r.getString(3);
            const QRegularExpressionMatch s = stapVorm.match(stap);
            if (!s.hasMatch())
                continue;
            const QString alias = s.captured(2).toLower(), tabel = namen.value(alias, alias);
            const bool scan = s.captured(1) == QLatin1String("SCAN") || s.captured(3).contains(QLatin1String("AUTOMATIC"));
            if (tabellen.contains(tabel)) {
                QSet<QString> bereik;
                const QSet<QString> kolommen = Gelijken(sql, alias, tabel, namen, tabellen, eerder, &bereik);
                QSet<QString> gezocht;
                if (!scan)
                    for (auto g = gebruikt.globalMatch(s.captured(3)); g.hasNext();)
                        gezocht.insert(g.next().captured(1).toLower());
                int beste = 0, langste = 0;
                QStringList dient; // the index that would serve, by its columns
                for (const QStringList& index : tabellen.value(tabel).indexen) {
                    int lengte = 0, gelezen = 0;
                    const int n = Gezocht(index, kolommen, &lengte, bereik);
                    Gezocht(index, kolommen, &gelezen, bereik, true);
                    if (n > beste || (n == beste && std::max(lengte, gelezen) > langste))
                        dient = index.mid(0, std::max(lengte, gelezen));
                    beste = std::max(beste, n);
                    langste = std::max({langste, lengte, gelezen});
                }
                int zonderSeizoen = 0;
                for (const QString& k : gezocht)
                    zonderSeizoen += k != QLatin1String("jaar");
                if ((scan && langste > 0) || zonderSeizoen < beste)
                    uit.fouten << stap + QStringLiteral(" (an index on %1 serves) in: ").arg(dient.join(u',')) + sql.simplified();
                else if (scan)
                    // Read whole before a table it is joined to that an index would find by known values: that
                    // table, sought first, would have found this one's rows by the join.
                    for (auto n = namen.cbegin(); n != namen.cend(); ++n) {
                        const QString& ander = n.key();
                        if (ander == alias || eerder.contains(ander) || !tabellen.contains(n.value())
                            || Diepte(sql, ander) != Diepte(sql, alias))
                            continue;
                        const QRegularExpression samen(QStringLiteral(R"(\b%1\.\w+\s*=\s*%2\.\w+|\b%2\.\w+\s*=\s*%1\.\w+)")
                                                           .arg(QRegularExpression::escape(alias), QRegularExpression::escape(ander)),
                                                       Ci);
                        if (!samen.match(sql).hasMatch())
                            continue;
                        const QSet<QString> bekend = Gelijken(sql, ander, n.value(), namen, tabellen, {});
                        int lengte = 0;
                        for (const QStringList& index : tabellen.value(n.value()).indexen)
                            if (Gezocht(index, bekend, &lengte) >= 0 && lengte > 0)
                                break;
                        if (lengte > 0) {
                            uit.fouten << stap + QStringLiteral(" (%1, joined to it, is found by an index first) in: ").arg(ander)
                                              + sql.simplified();
                            break;
                        }
                    }
            }
            eerder.insert(alias);
        }
    }
    return uit;
}

} // namespace club::test
