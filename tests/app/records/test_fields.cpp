// The descriptions of the six settings records against the schema, so that neither drifts from
// the other: every described column exists with a type its kind can be stored in, texts with the
// column's own length, ranges inside what the column holds, and every column but the keys is
// described. The initial values of a new row are stored and read back as described.
#include "recordtest.h"

#include "app/records/algemeen.h"
#include "app/records/clubgeg.h"
#include "app/records/clubteamgeg.h"
#include "app/records/competitiegeg.h"
#include "app/records/jaargeg.h"
#include "app/records/poulegeg.h"

#include <limits>
#include <type_traits>

namespace club::test {

namespace {

using db::FieldType;

// Whether a column of `type` stores a field of `kind`.
bool Past(FieldKind kind, FieldType type)
{
    switch (kind) {
    case FieldKind::Number: return type == FieldType::Short || type == FieldType::Long || type == FieldType::Byte;
    case FieldKind::Choice: return type == FieldType::Short || type == FieldType::Byte;
    case FieldKind::Decimal: return type == FieldType::Float;
    case FieldKind::Money: return type == FieldType::Currency;
    case FieldKind::Date: return type == FieldType::Date;
    case FieldKind::YesNo: return type == FieldType::YesNo;
    case FieldKind::Lines: return type == FieldType::Memo;
    case FieldKind::Text:
    case FieldKind::Colour:
    case FieldKind::File: return type == FieldType::Text;
    }
    return false;
}

// What a whole-number column holds.
std::pair<qint64, qint64> Bereik(FieldType type)
{
    switch (type) {
    case FieldType::Short: return {std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()};
    case FieldType::Long: return {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
    case FieldType::Byte: return {0, 255};
    default: return {0, 0};
    }
}

template <class R>
void ExpectAgreesWithSchema()
{
    const FieldTable<R>& t = fieldsOf<R>();
    SCOPED_TRACE(t.table.toStdString());
    const db::TableDef* def = schema::Table(t.table);
    ASSERT_NE(def, nullptr);
    QSet<QString> beschreven;
    for (const Field<R>& f : t.fields) {
        SCOPED_TRACE(f.column.toStdString());
        EXPECT_FALSE(beschreven.contains(f.column.toLower())) << "described twice";
        beschreven.insert(f.column.toLower());
        EXPECT_FALSE(t.keys.contains(f.column, Qt::CaseInsensitive)) << "a key column is the caller's";
        const db::FieldDef* kolom = def->field(f.column);
        ASSERT_NE(kolom, nullptr) << "no such column";
        EXPECT_EQ(f.column, kolom->name) << "spelt otherwise than the schema spells it";
        EXPECT_TRUE(Past(f.kind, kolom->type)) << "kind " << int(f.kind) << ", column type " << int(kolom->type);
        if (kolom->type == FieldType::Text) {
            EXPECT_EQ(f.length, kolom->size);
        } else {
            EXPECT_EQ(f.length, 0);
        }
        if (f.ranged) {
            const auto [laag, hoog] = Bereik(kolom->type);
            EXPECT_LE(f.min, f.max);
            EXPECT_GE(f.min, laag);
            EXPECT_LE(f.max, hoog);
        }
        EXPECT_FALSE(f.message && !f.ranged) << "a message without a range";
    }
    for (const db::FieldDef& kolom : def->fields) {
        // The highest member number handed out, the mark of the older seasons linked and the start's notices not yet
        // told stand beside the general settings, written by the numbering and the start alone.
        if (t.table == QLatin1String("Algemeen")
            && (kolom.name == QLatin1String("HoogsteLidnummer") || kolom.name == QLatin1String("OudeSeizoenenGekoppeld")
                || kolom.name == QLatin1String("TeMelden")))
            continue;
        if (t.keys.contains(kolom.name, Qt::CaseInsensitive)) {
            EXPECT_TRUE(kolom.type == FieldType::Short || kolom.type == FieldType::Long) << kolom.name.toStdString();
            continue;
        }
        EXPECT_TRUE(beschreven.contains(kolom.name.toLower())) << "column " << kolom.name.toStdString() << " undescribed";
    }
}

// The initial values stored as a row with its keys, read back through the record's own reading.
template <class R>
void ExpectInitialValuesReadBack(db::Database& db, const std::function<R()>& lees)
{
    const FieldTable<R>& t = fieldsOf<R>();
    SCOPED_TRACE(t.table.toStdString());
    db::Values rij;
    for (const QString& sleutel : t.keys)
        rij.emplace_back(sleutel, sleutel == QLatin1String("Jaar") ? 2025 : 1);
    const QVariantMap beginwaarden = initialValues<R>();
    for (auto it = beginwaarden.cbegin(); it != beginwaarden.cend(); ++it)
        rij.emplace_back(it.key(), it.value());
    if (!rij.empty()) // the club row has neither keys nor initial values: its record makes it empty
        db.insertRow(t.table, rij); // refused when a value does not suit its column
    const R r = lees();
    for (const Field<R>& f : t.fields) {
        const QVariant verwacht = f.initialValue();
        const QVariant gelezen = f.value(r, f);
        if (!verwacht.isValid()) {
            EXPECT_EQ(gelezen, f.value(R{}, f)) << f.column.toStdString() << " starts empty";
            continue;
        }
        EXPECT_EQ(gelezen, verwacht) << f.column.toStdString();
    }
}

// A description's messages are named: a key cannot be made from numbers (its constructors are the
// generated names'), nor taken for one, so none of these compiles; a named message does.
template <class F>
concept GebouwdeWeigering = requires(F f) { f.refusedWith({{5, 0, 0, 3}, 12}); };
template <class F>
concept GebouwdBereik = requires(F f) { f.within(0, 9, {{5, 0, 0, 3}, 12}); };
template <class F>
concept GenummerdeWoorden = requires(F f) { f.refusedWith(5); } || requires(F f) { f.within(0, 9, 2); }
                            || requires(F f) { f.named(21); };
template <class F>
concept BenoemdeWoorden = requires(F f, tekst::Bericht b) {
    f.refusedWith(b);
    f.within(0, 9, b);
    f.named(b);
};
static_assert(!GebouwdeWeigering<Field<TJaargeg>> && !GebouwdBereik<Field<TJaargeg>> && !GenummerdeWoorden<Field<TJaargeg>>);
static_assert(BenoemdeWoorden<Field<TJaargeg>>);
static_assert(!std::is_constructible_v<tekst::Bericht, tekst::Plaats, int> && !std::is_constructible_v<tekst::Status, tekst::Plaats, int>);
static_assert(!std::is_constructible_v<tekst::Plaats, int, int, int, int>);
// Nor is a place set afterwards: its coordinates are read only.
template <class P>
concept GezettePlaats = requires(P p) { p.Hmnu = 5; } || requires(P p) { p.Hmnu() = 5; };
static_assert(!GezettePlaats<tekst::Plaats>);
// Nor does a key number on from itself (`Bericht{}.Volgende(12)`): a series is walked from its own
// generated name, which no number makes either.
template <class S>
concept VerderGenummerd = requires(S s) { s.Volgende(12); };
static_assert(!VerderGenummerd<tekst::Bericht> && !VerderGenummerd<tekst::Status>);
static_assert(!std::is_constructible_v<tekst::BerichtReeks, tekst::Plaats, int, int> && !std::is_default_constructible_v<tekst::BerichtReeks>);

} // namespace

TEST(RecordFields, EveryDescriptionAgreesWithTheSchema)
{
    ExpectAgreesWithSchema<TJaargeg>();
    ExpectAgreesWithSchema<TClubgeg>();
    ExpectAgreesWithSchema<TAlgemeen>();
    ExpectAgreesWithSchema<TGroepgegRij>();
    ExpectAgreesWithSchema<TPoulegegRij>();
    ExpectAgreesWithSchema<TClubTeamRij>();
}

TEST_F(RecordDb, InitialValuesAreStoredAndReadBackAsDescribed)
{
    Selectie sel;
    sel.HuidigJaar = 2025;
    ExpectInitialValuesReadBack<TJaargeg>(db, [&] {
        TJaargeg j;
        Selectie s = sel;
        EXPECT_TRUE(j.Read(db, s, TClubTeamGeg{}));
        return j;
    });
    ExpectInitialValuesReadBack<TAlgemeen>(db, [&] {
        TAlgemeen a;
        a.Read(db);
        return a;
    });
    ExpectInitialValuesReadBack<TClubgeg>(db, [&] {
        TClubgeg c;
        c.Read(db);
        return c;
    });
    ExpectInitialValuesReadBack<TGroepgegRij>(db, [&] {
        TCompetitiegeg c;
        EXPECT_TRUE(c.Read(db, sel, 1));
        return c.Gegevens[1];
    });
    ExpectInitialValuesReadBack<TPoulegegRij>(db, [&] {
        TPoulegeg p;
        EXPECT_TRUE(p.Read(db, sel, 1));
        return p.Gegevens[1];
    });
    ExpectInitialValuesReadBack<TClubTeamRij>(db, [&] {
        TClubTeamGeg t;
        Selectie s = sel;
        EXPECT_TRUE(t.Read(db, s, 1));
        return t.Gegevens[1];
    });

    // The values that matter most to a new installation, as a user would first see them.
    TAlgemeen a;
    a.Read(db);
    EXPECT_EQ(a.AantalSchermRegels, 20);
    EXPECT_EQ(a.HTMLBackgrnd, QStringLiteral("FFFFFF"));
    EXPECT_EQ(a.ServerDir, QStringLiteral("/"));
    EXPECT_EQ(a.PrintLijstKopFontName, QStringLiteral("Arial"));
    EXPECT_TRUE(a.Ledenregistratie);
    EXPECT_FALSE(a.ToonWachtwoord);
    TCompetitiegeg c;
    c.Read(db, sel, 1);
    EXPECT_EQ(c.Gegevens[1].PuntenRemise, 1.0);
    EXPECT_EQ(c.Gegevens[1].CharSubgroepEerste, QStringLiteral("*"));
    EXPECT_EQ(c.Gegevens[1].MaxAantalAfzeggingen, 99);
}

TEST(RecordFields, EachMemberIsFoundByItsDescriptionLine)
{
    const Field<TJaargeg>& f = fieldOf<&TJaargeg::PuntenWinstExtSpeler>();
    EXPECT_EQ(f.column, QStringLiteral("PuntenWinstExternSpeler"));
    EXPECT_EQ(f.kind, FieldKind::Decimal);
    EXPECT_EQ(&fieldOf<&TAlgemeen::Maand>(), fieldsOf<TAlgemeen>().find(QStringLiteral("maand")));
    EXPECT_EQ(fieldOf<&TAlgemeen::HTMLBackgrnd>().kind, FieldKind::Colour);
    EXPECT_EQ(fieldOf<&TAlgemeen::Voorplaat>().kind, FieldKind::File);
    EXPECT_EQ(fieldOf<&TClubgeg::Bondsnummer>().min, 0);

    // Through the description a field is read and set as the member itself.
    TAlgemeen a;
    const Field<TAlgemeen>& maand = fieldOf<&TAlgemeen::Maand>();
    maand.assign(a, 7, maand);
    EXPECT_EQ(a.Maand, 7);
    EXPECT_EQ(maand.value(a, maand), QVariant(7));
    const Field<TAlgemeen>& giro = fieldOf<&TAlgemeen::AcceptGiroTekst>();
    giro.assign(a, QStringList{QStringLiteral("a"), QStringLiteral("b")}, giro);
    EXPECT_EQ(giro.value(a, giro), QVariant(QStringLiteral("a\r\nb\r\n")));
    TJaargeg j;
    const Field<TJaargeg>& sorteren = fieldOf<&TJaargeg::ExternSorteren2Op>();
    sorteren.assign(j, 1, sorteren);
    EXPECT_EQ(j.ExternSorteren2Op, TSorterenBondSpelers::OpBordPercentage);
}

} // namespace club::test
