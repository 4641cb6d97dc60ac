// Moving a season to another year: every table that carries the season, one transaction, and the
// refusal of a year that already has data.
#include "boekenpen.h"
#include "database/schema.h"
#include "seasons/kopieerjaar.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

namespace {

// The season column of a table of the schema, empty when it carries none.
QString SeizoenKolom(const db::TableDef& t)
{
    for (const char* naam : {"Jaar", "BeginJaar"})
        if (t.field(QString::fromLatin1(naam)))
            return t.field(QString::fromLatin1(naam))->name;
    return QString();
}

struct SeasonsMove : ::testing::Test {
    TempDb t;
    SeasonsMove() { schema::CreateSchema(t.db); }

    // A row whose numbers are all `nummer` (so rows with different numbers have different keys)
    // and whose season column holds `jaar`.
    void rij(const db::TableDef& def, int nummer, int jaar)
    {
        const QString kolom = SeizoenKolom(def);
        db::Values v;
        for (const db::FieldDef& f : def.fields) {
            QVariant w;
            switch (f.type) {
            case db::FieldType::Text: w = QString::number(nummer).left(f.size); break;
            case db::FieldType::Memo: w = QStringLiteral("rij %1").arg(nummer); break;
            case db::FieldType::YesNo: w = true; break;
            case db::FieldType::Float: w = nummer + 0.5; break;
            case db::FieldType::Currency: w = QVariant::fromValue(db::Currency()); break;
            case db::FieldType::Date: w = QDate(2020, 1, nummer); break;
            default: w = nummer; break;
            }
            if (f.name.compare(kolom, Qt::CaseInsensitive) == 0)
                w = jaar;
            v.emplace_back(f.name, w);
        }
        t.db.insertRow(def.name, v);
    }
    int aantal(const SeizoenTabel& s, int jaar)
    {
        return t.db.count(s.tabel, {{s.kolom, jaar}});
    }
};

} // namespace

TEST_F(SeasonsMove, EveryTableOfTheSchemaThatCarriesASeasonIsMoved)
{
    // The list is the schema's: a table that gets a season column later is moved too.
    int metSeizoen = 0;
    for (const db::TableDef& def : schema::Tables()) {
        const QString kolom = SeizoenKolom(def);
        if (kolom.isEmpty())
            continue;
        ++metSeizoen;
        const auto& lijst = SeizoenTabellen();
        const bool gevonden = std::any_of(lijst.begin(), lijst.end(), [&](const SeizoenTabel& s) {
            return s.tabel.compare(def.name, Qt::CaseInsensitive) == 0 && s.kolom.compare(kolom, Qt::CaseInsensitive) == 0;
        });
        EXPECT_TRUE(gevonden) << qPrintable(def.name) << " carries " << qPrintable(kolom) << " but is not moved";
    }
    EXPECT_EQ(int(SeizoenTabellen().size()), metSeizoen);

    for (const db::TableDef& def : schema::Tables()) {
        if (SeizoenKolom(def).isEmpty())
            continue;
        rij(def, 1, 2024); // the season that moves
        rij(def, 2, 2023); // another season: stays
    }
    ASSERT_TRUE(KopieerJaar(t.db, test::Pen(t.db), 2024, 2025));
    for (const SeizoenTabel& s : SeizoenTabellen()) {
        SCOPED_TRACE(s.tabel.toStdString());
        EXPECT_EQ(aantal(s, 2024), 0);
        EXPECT_EQ(aantal(s, 2025), 1);
        EXPECT_EQ(aantal(s, 2023), 1);
        // Only the season changes: the moved row keeps its other values.
        const std::optional<db::Row> r = t.db.findRow(s.tabel, {{s.kolom, 2025}});
        ASSERT_TRUE(r);
        const db::TableDef* def = schema::Table(s.tabel);
        for (const db::FieldDef& f : def->fields) {
            if (f.type == db::FieldType::Short && f.name.compare(s.kolom, Qt::CaseInsensitive) != 0) {
                EXPECT_EQ(r->getInt(f.name), 1) << qPrintable(f.name);
            }
        }
    }

    // And back again, as a start month moved the other way does.
    ASSERT_TRUE(KopieerJaar(t.db, test::Pen(t.db), 2025, 2024));
    for (const SeizoenTabel& s : SeizoenTabellen()) {
        EXPECT_EQ(aantal(s, 2024), 1) << qPrintable(s.tabel);
        EXPECT_EQ(aantal(s, 2025), 0) << qPrintable(s.tabel);
    }
}

TEST_F(SeasonsMove, AYearThatHasASeasonIsRefusedAndNothingMoves)
{
    for (const SeizoenTabel& s : SeizoenTabellen())
        rij(*schema::Table(s.tabel), 1, 2024);
    rij(*schema::Table(QStringLiteral("Jaargeg")), 2, 2025);
    const qint64 voor = t.db.scalar(QStringLiteral("SELECT total_changes()")).toLongLong();
    EXPECT_FALSE(KopieerJaar(t.db, test::Pen(t.db), 2024, 2025));
    EXPECT_EQ(t.db.scalar(QStringLiteral("SELECT total_changes()")).toLongLong(), voor);
    for (const SeizoenTabel& s : SeizoenTabellen())
        EXPECT_EQ(aantal(s, 2024), 1) << qPrintable(s.tabel);
}

TEST_F(SeasonsMove, AClashInTheLastTableLeavesEveryTableAsItWas)
{
    for (const SeizoenTabel& s : SeizoenTabellen())
        rij(*schema::Table(s.tabel), 1, 2024);
    // A stray row of the new year in the last table whose key holds the season: the moved row
    // would get the same key.
    const auto& lijst = SeizoenTabellen();
    auto laatste = std::find_if(lijst.rbegin(), lijst.rend(), [](const SeizoenTabel& s) {
        const db::IndexDef* sleutel = schema::Table(s.tabel)->index(QStringLiteral("Primary"));
        return sleutel && sleutel->fields.contains(s.kolom, Qt::CaseInsensitive);
    });
    ASSERT_NE(laatste, lijst.rend());
    ASSERT_NE(laatste, lijst.rbegin() + int(lijst.size()) - 1) << "the clash must come after other tables moved";
    rij(*schema::Table(laatste->tabel), 1, 2025);

    EXPECT_THROW(KopieerJaar(t.db, test::Pen(t.db), 2024, 2025), db::DbError);
    for (const SeizoenTabel& s : lijst) {
        EXPECT_EQ(aantal(s, 2024), 1) << qPrintable(s.tabel);
        EXPECT_EQ(aantal(s, 2025), s.tabel == laatste->tabel ? 1 : 0) << qPrintable(s.tabel);
    }
}
