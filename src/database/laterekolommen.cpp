// The columns the schema gained after the first databases were made, and their addition to such a
// database when it is opened.
#include "schema.h"

#include <utility>
#include <vector>

namespace club {

namespace {

struct LatereKolom {
    const char* tabel;
    const char* kolom;
};

// In the order they came; each is also in its table in schematables.cpp, where its type is fixed.
constexpr LatereKolom LatereKolommen[] = {
    {"Algemeen", "FTPTLSVerplicht"},
    // The federation recalculations a season still owes (the marks beside the competitions' Sorteren).
    {"Jaargeg", "BondsspelersSorteren"},
    {"Jaargeg", "BondsteamsSorteren"},
    // The books carried into a season made from another: what each account and relation took over.
    {"Rekening", "OvergedragenVan"},
    {"Rekening", "Overgedragen"},
    {"Relaties", "VorigeRelatie"},
    {"Relaties", "Beginsaldo"},
    // The highest club member number ever handed out, which deleting a season does not lower.
    {"Algemeen", "HoogsteLidnummer"},
    // Whether the seasons an older version made have been linked to the seasons before them (once).
    {"Algemeen", "OudeSeizoenenGekoppeld"},
    // The notices of the start not yet told, so that a start killed before it told one tells it at the next.
    {"Algemeen", "TeMelden"},
};

} // namespace

bool IsLatereKolom(const QString& tabelEnKolom)
{
    for (const LatereKolom& k : LatereKolommen)
        if (tabelEnKolom.compare(QLatin1String(k.tabel) + QLatin1Char('.') + QLatin1String(k.kolom), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

namespace {

// Each later column the database lacks, with its schema definition.
std::vector<std::pair<QString, db::FieldDef>> OntbrekendeKolommen(db::Database& db)
{
    std::vector<std::pair<QString, db::FieldDef>> ontbrekend;
    for (const LatereKolom& k : LatereKolommen) {
        const QString tabel = QString::fromLatin1(k.tabel);
        const QString kolom = QString::fromLatin1(k.kolom);
        // A missing table is not ours to make here: the check of the database finds it.
        if (!db.hasTable(tabel) || db.describe(tabel).field(kolom))
            continue;
        const db::TableDef* def = schema::Table(tabel);
        const db::FieldDef* veld = def ? def->field(kolom) : nullptr;
        if (!veld)
            throw db::DbError(db::ErrorKind::Schema, QStringLiteral("The schema has no column %1.%2").arg(tabel, kolom));
        ontbrekend.emplace_back(tabel, *veld);
    }
    return ontbrekend;
}

} // namespace

int OntbrekendeLatereKolommen(db::Database& db)
{
    return int(OntbrekendeKolommen(db).size());
}

int VoegLatereKolommenToe(db::Database& db)
{
    const std::vector<std::pair<QString, db::FieldDef>> ontbrekend = OntbrekendeKolommen(db);
    if (ontbrekend.empty())
        return 0;
    db::Transaction t(db);
    for (const auto& [tabel, veld] : ontbrekend)
        db.addColumn(tabel, veld);
    t.commit();
    return int(ontbrekend.size());
}

} // namespace club
