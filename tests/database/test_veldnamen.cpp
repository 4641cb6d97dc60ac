// Field names read from a row are spelt as the schema spells them. A row finds a field by its exact
// name, so a name in another letter case fails only when that line runs; this reads the sources
// instead, so that a line no test reaches is held to the same spelling.
#include "database/schema.h"

#include "bronbestanden.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace club;

namespace {

// The schema's spellings of each column, by its name in lower case. A few names are spelt one way in
// one table and another way in another; either spelling is then accepted here.
QHash<QString, QStringList> SchemaSpellings()
{
    QHash<QString, QStringList> spellings;
    for (const db::TableDef& t : schema::Tables())
        for (const db::FieldDef& f : t.fields) {
            QStringList& s = spellings[f.name.toLower()];
            if (!s.contains(f.name))
                s << f.name;
        }
    return spellings;
}

// Every name given as a literal to a row's accessor that is a schema column in another letter case,
// as "line: name (spellings)". Names that are no schema column (the aliases of a query) are left alone.
QStringList Misspelt(const QString& text, const QHash<QString, QStringList>& spellings)
{
    static const QRegularExpression read(QStringLiteral(
        R"re(\b(?:getInt|getInt64|getString|getBool|getDouble|getDate|getCurrency|value|isNull|has|column)\(\s*)re"
        R"re((?:u|QStringLiteral\(\s*|QLatin1String\(\s*|QStringView\(\s*|L\(\s*)?"(\w+)")re"));
    QStringList found;
    for (const QRegularExpressionMatch& m : read.globalMatch(text)) {
        const QString name = m.captured(1);
        const auto it = spellings.constFind(name.toLower());
        if (it == spellings.cend() || it->contains(name))
            continue;
        const qsizetype line = text.left(m.capturedStart()).count(QLatin1Char('\n')) + 1;
        found << QStringLiteral("%1: %2 (%3)").arg(line).arg(name, it->join(QStringLiteral(" or ")));
    }
    return found;
}

} // namespace

TEST(FieldNames, AMisspeltLiteralIsFoundAndAnAliasLeftAlone)
{
    const QString source = QStringLiteral(
        "const int nr = r.getInt(u\"LidVolgnummer\");\n"          // the schema's spelling
        "const int volg = r.getInt(u\"LidVolgNummer\");\n"        // another case: found
        "const QString n = row.getString(QStringLiteral(\"naam\"));\n" // found
        "const int g = r.getInt(u\"Gevonden\");\n"                // an alias, no column
        "if (r.isNull(u\"Lidnummer\") || r.has(u\"LidNummer\"))\n" // spelt so in different tables
        "    x = q.value(\"HOOFDMENU\");\n");                      // found
    EXPECT_EQ(Misspelt(source, SchemaSpellings()),
              (QStringList{QStringLiteral("2: LidVolgNummer (LidVolgnummer)"), QStringLiteral("3: naam (Naam)"),
                           QStringLiteral("6: HOOFDMENU (Hoofdmenu)")}));
}

TEST(FieldNames, EveryFieldReadByNameIsSpeltAsTheSchemaSpellsIt)
{
    const QHash<QString, QStringList> spellings = SchemaSpellings();
    const QDir root(QStringLiteral(TM_SOURCE));
    // The program, its tests (a helper program a test starts hides its failure in a child process) and
    // the benchmarks. The data layer's own test reads names in other cases on purpose.
    const QStringList apart{QStringLiteral("tests/platform/test_database.cpp")};
    int files = 0;
    for (const QString& map : {QStringLiteral("src"), QStringLiteral("tests"), QStringLiteral("bench")}) {
        for (const bron::Bestand& b : bron::Bestanden(root.filePath(map))) {
            const QString naam = map + QLatin1Char('/') + b.naam;
            if (apart.contains(naam))
                continue;
            ASSERT_FALSE(b.inhoud.isNull()) << naam.toStdString();
            ++files;
            for (const QString& fout : Misspelt(b.inhoud, spellings))
                ADD_FAILURE() << naam.toStdString() << ':' << fout.toStdString();
        }
    }
    EXPECT_GT(files, 100); // the sources were found
}
