// The checked writes: every value checked against its field (type, range, length) before anything is written,
// and the statement of each kind of write on a table and its list of fields made once (a plan) and kept.
#include "connection.h"
#include "database.h"

#include "platform/format.h"

#include <cmath>
#include <limits>

namespace club::db {

namespace {

bool isIntegral(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char: case QMetaType::SChar:
    case QMetaType::UChar: case QMetaType::Long: case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

// The whole number a value of an integral kind holds: the common kinds read in place, the others as Qt converts
// them.
qint64 wholeNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: return *static_cast<const int*>(v.constData());
    case QMetaType::LongLong: return *static_cast<const qlonglong*>(v.constData());
    case QMetaType::UInt: return *static_cast<const uint*>(v.constData());
    default: return v.toLongLong();
    }
}

// A value as a field stores it, after the checks on write.
struct Checked {
    enum Kind { Null, Integer, Real, Text } kind = Null;
    qint64 integer = 0;
    double real = 0;
    QString text;

    static Checked of(qint64 n) { Checked c; c.kind = Integer; c.integer = n; return c; }
    static Checked of(double d) { Checked c; c.kind = Real; c.real = d; return c; }
    static Checked of(const QString& s) { Checked c; c.kind = Text; c.text = s; return c; }

    QVariant variant() const
    {
        switch (kind) {
        case Integer: return QVariant::fromValue<qlonglong>(integer);
        case Real: return QVariant(real);
        case Text: return QVariant(text);
        default: return QVariant();
        }
    }
    int bind(sqlite3_stmt* s, int i) const
    {
        switch (kind) {
        case Integer: return sqlite3_bind_int64(s, i, integer);
        case Real: return sqlite3_bind_double(s, i, real);
        case Text: return text.isNull() ? sqlite3_bind_null(s, i) : bindText(s, i, text);
        default: return sqlite3_bind_null(s, i);
        }
    }
};

Checked checkedValue(const QString& table, const FieldDef& f, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    auto bad = [&](const QString& why) -> DbError {
        return DbError(ErrorKind::Value, QStringLiteral("Field %1.%2 (%3): %4")
                                             .arg(table, f.name, QLatin1String(fieldTypeName(f.type)), why));
    };
    auto integer = [&](qint64 lo, qint64 hi) -> Checked {
        qint64 n = 0;
        if (isIntegral(value)) {
            n = wholeNumber(value);
        } else if (value.typeId() == QMetaType::Bool) {
            n = value.toBool() ? 1 : 0;
        } else if (value.typeId() == QMetaType::Double) {
            const double d = value.toDouble();
            if (d != std::floor(d) || !std::isfinite(d))
                throw bad(QStringLiteral("%1 is not a whole number").arg(d));
            n = qint64(d);
        } else if (value.typeId() == QMetaType::QString) {
            bool ok = false;
            n = value.toString().trimmed().toLongLong(&ok);
            if (!ok)
                throw bad(QStringLiteral("\"%1\" is not a whole number").arg(value.toString()));
        } else {
            throw bad(QStringLiteral("a %1 is not a whole number").arg(QLatin1String(value.typeName())));
        }
        if (n < lo || n > hi)
            throw bad(QStringLiteral("%1 lies outside %2..%3").arg(n).arg(lo).arg(hi));
        return Checked::of(n);
    };
    switch (f.type) {
    case FieldType::Short: return integer(-32768, 32767);
    case FieldType::Long: return integer(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    case FieldType::Byte: return integer(0, 255);
    case FieldType::YesNo:
        if (value.typeId() == QMetaType::Bool)
            return Checked::of(qint64(value.toBool() ? 1 : 0));
        if (isIntegral(value) && (wholeNumber(value) == 0 || wholeNumber(value) == 1))
            return Checked::of(wholeNumber(value));
        throw bad(QStringLiteral("\"%1\" is not a yes/no value").arg(value.toString()));
    case FieldType::Float: {
        bool ok = false;
        const double d = value.typeId() == QMetaType::Double ? (ok = true, value.toDouble())
            : value.typeId() == QMetaType::QString           ? value.toString().trimmed().toDouble(&ok)
                                                             : value.toDouble(&ok);
        if (!ok || !std::isfinite(d) || value.typeId() == QMetaType::QDate)
            throw bad(QStringLiteral("\"%1\" is not a number").arg(value.toString()));
        return Checked::of(storedReal(d));
    }
    case FieldType::Currency:
        if (value.typeId() == QMetaType::fromType<Currency>().id())
            return Checked::of(qint64(value.value<Currency>().units));
        if (isIntegral(value))
            return Checked::of(qint64(wholeNumber(value) * Currency::Scale));
        throw bad(QStringLiteral("an amount must be a Currency or a whole number, not %1").arg(QLatin1String(value.typeName())));
    case FieldType::Date:
        if (value.typeId() == QMetaType::QDate) {
            const QDate d = *static_cast<const QDate*>(value.constData());
            if (!d.isValid())
                return {};
            // "yyyy-MM-dd" as the ISO form writes it, made here: a run of documents writes a date in every line (its
            // parts worked out of the day number once).
            int jaar = 0, maand = 0, dag = 0;
            d.getDate(&jaar, &maand, &dag);
            if (jaar >= 1 && jaar <= 9999) {
                const int delen[] = {jaar / 1000, jaar / 100 % 10, jaar / 10 % 10, jaar % 10, -1,
                                     maand / 10, maand % 10, -1, dag / 10, dag % 10};
                char tekst[10];
                for (int i = 0; i < 10; ++i)
                    tekst[i] = delen[i] < 0 ? '-' : char('0' + delen[i]);
                return Checked::of(QString::fromLatin1(tekst, 10));
            }
            return Checked::of(d.toString(Qt::ISODate));
        }
        if (value.typeId() == QMetaType::QString) {
            const QString s = value.toString();
            if (s.isEmpty())
                return {};
            if (QDate::fromString(s, Qt::ISODate).isValid() && s.size() == 10)
                return Checked::of(s);
        }
        throw bad(QStringLiteral("\"%1\" is not a date").arg(value.toString()));
    case FieldType::Text: {
        if (value.typeId() != QMetaType::QString && !isIntegral(value))
            throw bad(QStringLiteral("a %1 is not a text").arg(QLatin1String(value.typeName())));
        const QString s = value.typeId() == QMetaType::QString ? *static_cast<const QString*>(value.constData())
                                                              : value.toString();
        if (s.size() > f.size)
            throw bad(QStringLiteral("\"%1\" is longer than %2 characters").arg(s).arg(f.size));
        return Checked::of(s);
    }
    case FieldType::Memo:
        if (value.typeId() != QMetaType::QString)
            throw bad(QStringLiteral("a %1 is not a text").arg(QLatin1String(value.typeName())));
        return Checked::of(value.toString());
    }
    return {};
}

// A hash of a plan's kind, table and field names: their lengths and outer letters suffice to
// tell the plans of a program apart, and a hit is compared in full.
size_t planHash(int soort, const QString& table, const Values& set, const Values& where, std::vector<bool>& whereNull)
{
    size_t h = size_t(soort) * 0x9E3779B97F4A7C15ull;
    auto mix = [&h](size_t v) { h = (h ^ v) * 1099511628211ull; };
    auto naam = [&](const QString& n) {
        mix(size_t(n.size()));
        if (!n.isEmpty())
            mix(size_t(n.front().unicode()) << 16 | n.back().unicode());
    };
    naam(table);
    for (const auto& [n, v] : set)
        naam(n);
    mix(0xFFFF);
    whereNull.resize(where.size());
    for (size_t i = 0; i < where.size(); ++i) {
        naam(where[i].first);
        // An empty value is matched with IS NULL, so it asks for another statement.
        whereNull[i] = toBindable(where[i].second).isNull();
        mix(whereNull[i] ? 2 : 1);
    }
    return h;
}

bool sameNames(const std::vector<QString>& a, const Values& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const QString& x = a[i];
        const QString& y = b[i].first;
        if (x.size() != y.size() || (x.constData() != y.constData() && x != y))
            return false;
    }
    return true;
}

} // namespace

// A whole number, or one of a few sixteenths, below 10^11 has at most 15 digits already and is kept as
// it is, without the detour through its decimal digits (the points of a standings row mostly are such
// numbers).
double storedReal(double d)
{
    if (d == 0.0)
        return 0.0;
    const double zestienden = d * 16.0;
    if (std::fabs(d) < 1e11 && zestienden == std::floor(zestienden))
        return d;
    return RoundTo15Significant(d);
}

QVariant Database::checkValue(const QString& table, const FieldDef& f, const QVariant& value) const
{
    return checkedValue(table, f, value).variant();
}

WritePlan& Database::plan(Soort soort, const QString& table, const Values& set, const Values& where)
{
    std::vector<bool> whereNull;
    const size_t h = planHash(int(soort), table, set, where, whereNull);
    const auto [van, tot] = plans_.equal_range(h);
    for (auto it = van; it != tot; ++it) {
        WritePlan& p = *it->second;
        if (p.soort == int(soort) && p.table == table && p.whereNull == whereNull && sameNames(p.setNames, set)
            && sameNames(p.whereNames, where))
            return p;
    }
    // Plans for changing lists of fields (a row copied field by field) would grow without end.
    if (plans_.size() > 500)
        plans_.clear();

    auto p = std::make_unique<WritePlan>();
    p->soort = int(soort);
    p->table = table;
    p->whereNull = whereNull;
    const TableDef& def = cachedDef(table);
    p->storedTable = def.name;
    // Most writers name the fields in the table's order: each is looked for first where the one
    // before it was found, then by name.
    size_t volgend = 0;
    auto vind = [&](const QString& name, int plaats) -> const FieldDef* {
        const FieldDef* f = volgend < def.fields.size() && def.fields[volgend].name.compare(name, Qt::CaseInsensitive) == 0
            ? &def.fields[volgend]
            : def.field(name);
        if (f)
            volgend = size_t(f - def.fields.data()) + 1;
        else if (p->missing < 0) {
            p->missing = plaats;
            p->missingName = name;
        }
        return f;
    };
    std::vector<const FieldDef*> whereFields;
    for (size_t i = 0; i < set.size(); ++i) {
        p->setNames.push_back(set[i].first);
        const FieldDef* f = vind(set[i].first, int(i));
        p->setFields.push_back(f ? *f : FieldDef{});
        if (f && f->name.compare(QLatin1String("Jaar"), Qt::CaseInsensitive) == 0)
            p->seasonAt = int(i);
        else if (f && f->name.compare(QLatin1String("Groep"), Qt::CaseInsensitive) == 0)
            p->groupAt = int(i);
    }
    const int off = int(set.size());
    for (size_t i = 0; i < where.size(); ++i) {
        p->whereNames.push_back(where[i].first);
        whereFields.push_back(vind(where[i].first, off + int(i)));
    }
    if (p->missing < 0) {
        // The statement's text in one string: names quoted, the set values :p0.. and the condition's
        // after them, an empty condition value as IS NULL.
        QString& sql = p->sql;
        sql.reserve(48 + 32 * (off + int(where.size())));
        auto naam = [&sql](const QString& n) {
            sql += u'"';
            sql += n.contains(u'"') ? QString(n).replace(QLatin1Char('"'), QLatin1String("\"\"")) : n;
            sql += u'"';
        };
        auto parameter = [&sql](int i) {
            sql += QLatin1String(":p");
            sql += QString::number(i);
        };
        auto voorwaarde = [&] {
            for (size_t i = 0; i < where.size(); ++i) {
                sql += i == 0 ? QLatin1String(" WHERE ") : QLatin1String(" AND ");
                naam(whereFields[i]->name);
                if (whereNull[i]) {
                    sql += QLatin1String(" IS NULL");
                } else {
                    sql += QLatin1String(" = ");
                    parameter(off + int(i));
                }
            }
        };
        switch (soort) {
        case Soort::Insert:
            sql += QLatin1String("INSERT INTO ");
            naam(def.name);
            sql += QLatin1String(" (");
            for (int i = 0; i < off; ++i) {
                if (i)
                    sql += u',';
                naam(p->setFields[size_t(i)].name);
            }
            sql += QLatin1String(") VALUES (");
            for (int i = 0; i < off; ++i) {
                if (i)
                    sql += u',';
                parameter(i);
            }
            sql += u')';
            break;
        case Soort::Update:
            sql += QLatin1String("UPDATE ");
            naam(def.name);
            sql += QLatin1String(" SET ");
            for (int i = 0; i < off; ++i) {
                if (i)
                    sql += u',';
                naam(p->setFields[size_t(i)].name);
                sql += QLatin1String(" = ");
                parameter(i);
            }
            voorwaarde();
            break;
        case Soort::Delete:
            sql += QLatin1String("DELETE FROM ");
            naam(def.name);
            voorwaarde();
            break;
        case Soort::Select:
            sql += QLatin1String("SELECT * FROM ");
            naam(def.name);
            voorwaarde();
            sql += QLatin1String(" LIMIT 1");
            break;
        case Soort::Count:
            sql += QLatin1String("SELECT count(*) FROM ");
            naam(def.name);
            voorwaarde();
            break;
        }
    }
    return *plans_.emplace(h, std::move(p))->second;
}

Query Database::run(WritePlan& p, const Values& set, const Values& where)
{
    // Every value is checked before anything is written, and an unknown field is refused where
    // it stands among them.
    const size_t off = set.size();
    std::vector<Checked> values;
    values.reserve(off);
    for (size_t i = 0; i < off; ++i) {
        if (int(i) == p.missing)
            throw DbError(ErrorKind::Schema, QStringLiteral("Table %1 has no field %2").arg(p.storedTable, p.missingName));
        values.push_back(checkedValue(p.storedTable, p.setFields[i], set[i].second));
    }
    if (p.missing >= 0)
        throw DbError(ErrorKind::Schema, QStringLiteral("Table %1 has no field %2").arg(p.storedTable, p.missingName));
    requireOpen();
    if (!p.statement || !p.statement->stmt)
        p.statement = prepare(p.sql, true);
    // The plan keeps its statement; a nested use of the same plan gets one of its own.
    Query q(*this, p.statement.use_count() > 1 ? prepare(p.sql, false) : p.statement);
    sqlite3_stmt* s = q.st_->stmt;
    int n = 0;
    for (const Checked& c : values)
        if (const int rc = c.bind(s, ++n); rc != SQLITE_OK)
            fail(*conn_, rc, p.sql);
    for (size_t i = 0; i < where.size(); ++i)
        if (!p.whereNull[i])
            q.bindAt(++n, toBindable(where[i].second));
    if (traces_.empty() || p.soort != int(Soort::Insert)) {
        q.exec();
        return q;
    }
    // A whole number or an empty value is stored as it is bound: the traces take the row's season and group from
    // here. Another kind the column's type may turn into a number: the hook reads the row.
    InsertKeys& k = conn_->inserting;
    k = {};
    const auto neem = [&](int at, int& waarde, bool& gezet, bool& leeg) {
        if (at < 0)
            return;
        const Checked& c = values[size_t(at)];
        gezet = c.kind == Checked::Integer || c.kind == Checked::Null || (c.kind == Checked::Text && c.text.isNull());
        leeg = gezet && c.kind != Checked::Integer;
        waarde = gezet && !leeg ? int(c.integer) : 0;
    };
    neem(p.seasonAt, k.season, k.setsSeason, k.seasonEmpty);
    neem(p.groupAt, k.group, k.setsGroup, k.groupEmpty);
    k.statement = q.st_.get();
    try {
        q.exec();
    } catch (...) {
        k = {};
        throw;
    }
    k = {};
    return q;
}

void Database::insertRow(const QString& table, const Values& values)
{
    run(plan(Soort::Insert, table, values, {}), values, {});
}

int Database::updateRows(const QString& table, const Values& where, const Values& values)
{
    if (values.empty())
        return 0;
    return run(plan(Soort::Update, table, values, where), values, where).rowsAffected();
}

int Database::deleteRows(const QString& table, const Values& where)
{
    return run(plan(Soort::Delete, table, {}, where), {}, where).rowsAffected();
}

std::optional<Row> Database::replaceRow(const QString& table, const Values& key, const Values& values)
{
    try {
        insertRow(table, values);
        return std::nullopt;
    } catch (const DbError& e) {
        if (e.kind() != ErrorKind::KeyViolation)
            throw;
    }
    std::optional<Row> was = findRow(table, key);
    deleteRows(table, key);
    insertRow(table, values);
    return was;
}

std::optional<Row> Database::findRow(const QString& table, const Values& where)
{
    Query q = run(plan(Soort::Select, table, {}, where), {}, where);
    if (q.next())
        return q.row();
    return std::nullopt;
}

bool Database::exists(const QString& table, const Values& where)
{
    return findRow(table, where).has_value();
}

int Database::count(const QString& table, const Values& where)
{
    return run(plan(Soort::Count, table, {}, where), {}, where).scalar().toInt();
}

} // namespace club::db
