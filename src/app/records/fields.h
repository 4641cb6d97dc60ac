// How a record describes its fields: once, in one line per field beside the member that holds it.
// The settings records and the entity rows (a person, a member, a participant) alike: the record's
// Read and Write, the values of a newly made row, the checks of an editor's save and the editor's
// controls (their kind, validator, decimals and length) all walk this one description, so a field
// is added in one line of its record's table (plus its texts and its control).
#pragma once

#include "app/texts/tekstsleutel.h"
#include "platform/db/currency.h"
#include "platform/db/database.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace club {

// What a field holds, as a dialog needs to know to edit and check it.
enum class FieldKind : quint8 {
    Number,  // a whole number: an edit box that takes digits
    Decimal, // a number with a fraction
    Money,   // an amount (db::Currency)
    Text,    // a text of at most `length` characters
    Lines,   // a memo of lines, stored each followed by CR LF
    YesNo,   // a check box
    Colour,  // six hexadecimal digits, red, green and blue
    File,    // the name of a file, taken without the blanks around it
    Choice,  // one of a fixed list, stored as its number (an enumeration or a combo box)
    Date,    // a date, typed and shown in the program's date format; empty for none
};

// One field of record R: its column and everything the code around the record needs to know of it.
template <class R>
struct Field {
    QString column;
    FieldKind kind = FieldKind::Number;
    int length = 0;           // Text, Colour and File: the column's length; longer texts are cut
    bool trim = false;        // texts: leading and trailing blanks are dropped on reading
    bool zeroInNewSeason = false; // a progress or link column: a new season's copy of the entry starts it at 0
    QVariant initial;         // the value of a newly made row; none for 0, false or ""
    // Numbers: the range the field's dialog accepts. Without one, the field takes whatever its
    // column can hold.
    bool ranged = false;
    qint64 min = 0;
    qint64 max = 0;
    std::optional<tekst::Bericht> message; // the message that refuses a number outside the range
    std::optional<tekst::Bericht> refusal; // the message that refuses what does not read (a number, a date) or is too long
    // Numbers with a fraction and amounts: the decimals a box takes (trailing zeros aside) and
    // whether it shows exactly those (otherwise as many as the value needs).
    int decimals = 2;
    bool fixedDecimals = true;
    bool upper = false; // texts: typed and stored in upper case
    bool none = false;  // numbers: an empty box is none (an empty column), not 0
    std::optional<tekst::Bericht> name; // the text that names the field in a message, where it has one

    // The member the field is held in (see fieldOf), and its access by value.
    const void* member = nullptr;
    void (*read)(R&, const db::Row&, const Field&) = nullptr;
    QVariant (*value)(const R&, const Field&) = nullptr;
    void (*assign)(R&, const QVariant&, const Field&) = nullptr;

    // The steps a description line may add to what the member's type implies.
    Field& text(int n)
    {
        length = n;
        return *this;
    }
    Field& colour()
    {
        kind = FieldKind::Colour;
        length = 6;
        return *this;
    }
    Field& file(int n)
    {
        kind = FieldKind::File;
        length = n;
        return *this;
    }
    Field& trimmed()
    {
        trim = true;
        return *this;
    }
    Field& choice()
    {
        kind = FieldKind::Choice;
        return *this;
    }
    Field& within(qint64 lo, qint64 hi)
    {
        ranged = true;
        min = lo;
        max = hi;
        return *this;
    }
    // The range with the message that refuses a number outside it.
    Field& within(qint64 lo, qint64 hi, tekst::Bericht buiten)
    {
        within(lo, hi);
        message = buiten;
        return *this;
    }
    // The message that refuses what the field cannot take otherwise: a number that does not read,
    // a date that is none, a text too long. Without one, the range's message does.
    Field& refusedWith(tekst::Bericht weigering)
    {
        refusal = weigering;
        return *this;
    }
    Field& decimalsShown(int n, bool fixed = true)
    {
        decimals = n;
        fixedDecimals = fixed;
        return *this;
    }
    Field& upperCase()
    {
        upper = true;
        return *this;
    }
    Field& named(tekst::Bericht naam)
    {
        name = naam;
        return *this;
    }
    Field& initially(const QVariant& v)
    {
        initial = v;
        return *this;
    }
    // A column of progress or a link within the season (a last round, a captain, a team number): a
    // new season made as a copy of the loaded one starts it at 0 (zeroForNewSeason). A store writes
    // what the entry holds, also into a row it inserts.
    Field& startsAtZero()
    {
        zeroInNewSeason = true;
        return *this;
    }

    // The value of a newly made row in the type the column takes (an amount as db::Currency, a
    // text cut to its length); invalid when the field has none.
    QVariant initialValue() const
    {
        if (!initial.isValid())
            return {};
        R r{};
        assign(r, initial, *this);
        return value(r, *this);
    }
};

// The description of record R: its table, the key columns the record leaves to its caller and its
// fields, each with its messages by name. The general settings list theirs in the order the settings
// dialog checks them; an editor's save checks the fields in the order of their description.
template <class R>
struct FieldTable {
    QString table;
    QStringList keys;
    std::vector<Field<R>> fields;

    const Field<R>* find(const QString& column) const
    {
        for (const Field<R>& f : fields)
            if (f.column.compare(column, Qt::CaseInsensitive) == 0)
                return &f;
        return nullptr;
    }
};

// Each record's description, defined beside the record (its header declares the specialisation).
template <class R>
const FieldTable<R>& fieldsOf();

// Entry `r` as a new season's copy of it starts: every field that starts at zero set to 0.
template <class R>
void zeroForNewSeason(R& r)
{
    for (const Field<R>& f : fieldsOf<R>().fields)
        if (f.zeroInNewSeason)
            f.assign(r, QVariant(0), f);
}

// A newly made entry of R: every field that has a value of a newly made row holds it, the others
// what R starts with.
template <class R>
R initialEntry()
{
    R r{};
    for (const Field<R>& f : fieldsOf<R>().fields)
        if (f.initial.isValid())
            f.assign(r, f.initial, f);
    return r;
}

// The values of a newly made row of R by column, for every field that has one.
template <class R>
QVariantMap initialValues()
{
    QVariantMap m;
    for (const Field<R>& f : fieldsOf<R>().fields)
        if (f.initial.isValid())
            m.insert(f.column, f.initialValue());
    return m;
}

namespace detail {

// Cuts a text to `length` characters without leaving half of a surrogate pair behind.
QString cut(const QString& text, int length);
// The memo form of a list of lines: each line followed by CR LF (no lines: an empty text).
QString joinLines(const QStringList& lines);
// Lines split at CR LF, CR or LF; a break at the very end starts no further line.
QStringList splitLines(const QString& text);

// Reading one column into a member of each kind; an empty column reads as 0, false or "".
inline void readValue(int& m, const db::Row& row, const QString& c, int, bool) { m = row.getInt(c); }
inline void readValue(bool& m, const db::Row& row, const QString& c, int, bool) { m = row.getBool(c); }
inline void readValue(qint64& m, const db::Row& row, const QString& c, int, bool) { m = row.getInt64(c); }
inline void readValue(double& m, const db::Row& row, const QString& c, int, bool) { m = row.getDouble(c); }
inline void readValue(db::Currency& m, const db::Row& row, const QString& c, int, bool) { m = row.getCurrency(c); }
inline void readValue(QStringList& m, const db::Row& row, const QString& c, int, bool) { m = splitLines(row.getString(c)); }
inline void readValue(QDate& m, const db::Row& row, const QString& c, int, bool) { m = row.getDate(c); }
// A number that may be none: an empty column.
inline void readValue(std::optional<int>& m, const db::Row& row, const QString& c, int, bool)
{
    m = row.isNull(c) ? std::nullopt : std::optional<int>(row.getInt(c));
}
inline void readValue(QString& m, const db::Row& row, const QString& c, int length, bool trim)
{
    const QString s = row.getString(c);
    m = cut(trim ? s.trimmed() : s, length);
}
// Enumerations are held in one byte; a stored number that no byte can hold reads as the first value.
template <class E>
    requires std::is_enum_v<E>
void readValue(E& m, const db::Row& row, const QString& c, int, bool)
{
    const qint64 n = row.getInt64(c);
    m = (n >= 0 && n <= 255) ? static_cast<E>(n) : E{};
}

// The value written for a member of each kind. Texts are cut to the column's length: the
// data layer refuses a longer text, and the dialogs may hold one.
inline QVariant writeValue(int m, int) { return m; }
inline QVariant writeValue(bool m, int) { return m; }
inline QVariant writeValue(qint64 m, int) { return m; }
inline QVariant writeValue(double m, int) { return m; }
inline QVariant writeValue(const db::Currency& m, int) { return QVariant::fromValue(m); }
inline QVariant writeValue(const QStringList& m, int) { return joinLines(m); }
inline QVariant writeValue(const QDate& m, int) { return m.isValid() ? QVariant(m) : QVariant(); }
inline QVariant writeValue(const std::optional<int>& m, int) { return m ? QVariant(*m) : QVariant(); }
inline QVariant writeValue(const QString& m, int length) { return cut(m, length); }
template <class E>
    requires std::is_enum_v<E>
QVariant writeValue(E m, int)
{
    return int(m);
}

// A member from a plain value: a number, a text, an amount or a list of lines.
inline void assignValue(int& m, const QVariant& v) { m = v.toInt(); }
inline void assignValue(bool& m, const QVariant& v) { m = v.toBool(); }
inline void assignValue(qint64& m, const QVariant& v) { m = v.toLongLong(); }
inline void assignValue(double& m, const QVariant& v) { m = v.toDouble(); }
inline void assignValue(db::Currency& m, const QVariant& v)
{
    m = v.metaType() == QMetaType::fromType<db::Currency>() ? v.value<db::Currency>() : db::Currency::fromDouble(v.toDouble());
}
inline void assignValue(QString& m, const QVariant& v) { m = v.toString(); }
inline void assignValue(QStringList& m, const QVariant& v)
{
    m = v.metaType() == QMetaType::fromType<QStringList>() ? v.toStringList() : splitLines(v.toString());
}
inline void assignValue(QDate& m, const QVariant& v) { m = v.toDate(); }
inline void assignValue(std::optional<int>& m, const QVariant& v)
{
    m = v.isNull() ? std::nullopt : std::optional<int>(v.toInt());
}
template <class E>
    requires std::is_enum_v<E>
void assignValue(E& m, const QVariant& v)
{
    m = static_cast<E>(v.toInt());
}

// The kind a member's type implies; texts, colours, files and choices of plain numbers are
// named in the description line.
template <class T>
constexpr FieldKind kindOf()
{
    if constexpr (std::is_same_v<T, bool>)
        return FieldKind::YesNo;
    else if constexpr (std::is_same_v<T, double>)
        return FieldKind::Decimal;
    else if constexpr (std::is_same_v<T, db::Currency>)
        return FieldKind::Money;
    else if constexpr (std::is_same_v<T, QString>)
        return FieldKind::Text;
    else if constexpr (std::is_same_v<T, QStringList>)
        return FieldKind::Lines;
    else if constexpr (std::is_same_v<T, QDate>)
        return FieldKind::Date;
    else if constexpr (std::is_enum_v<T>)
        return FieldKind::Choice;
    else
        return FieldKind::Number;
}

template <class>
struct MemberOf;
template <class R, class T>
struct MemberOf<T R::*> {
    using Record = R;
    using Type = T;
};

// One address per member: what a description line and fieldOf<M>() recognise each other by.
template <auto M>
struct MemberKey {
    static constexpr char id = 0;
};

} // namespace detail

template <auto M>
using RecordOf = typename detail::MemberOf<decltype(M)>::Record;

// The description line of member M, stored in `column`.
template <auto M>
Field<RecordOf<M>> field(const char* column)
{
    using R = RecordOf<M>;
    using T = typename detail::MemberOf<decltype(M)>::Type;
    Field<R> f;
    f.column = QString::fromLatin1(column);
    f.kind = detail::kindOf<T>();
    f.none = std::is_same_v<T, std::optional<int>>;
    f.member = &detail::MemberKey<M>::id;
    f.read = [](R& r, const db::Row& row, const Field<R>& self) {
        detail::readValue(r.*M, row, self.column, self.length, self.trim);
    };
    f.value = [](const R& r, const Field<R>& self) { return detail::writeValue(r.*M, self.length); };
    f.assign = [](R& r, const QVariant& v, const Field<R>&) { detail::assignValue(r.*M, v); };
    return f;
}

// The description of member M: the field by which the code around a record names one of its
// settings. Throws std::logic_error when the record's table does not describe M.
template <auto M>
const Field<RecordOf<M>>& fieldOf()
{
    using R = RecordOf<M>;
    static const Field<R>* const found = [] {
        for (const Field<R>& f : fieldsOf<R>().fields)
            if (f.member == &detail::MemberKey<M>::id)
                return &f;
        throw std::logic_error("a record member without a description line");
    }();
    return *found;
}

} // namespace club

// The description line of a member stored in the column of its own name. The data layer matches
// column names exactly, so a member whose name differs from its column's, if only in letter case,
// names the column with TM_COLUMN.
#define TM_FIELD(Record, member) ::club::field<&Record::member>(#member)
#define TM_COLUMN(Record, member, column) ::club::field<&Record::member>(column)
