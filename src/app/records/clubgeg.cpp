// The club data record.
#include "clubgeg.h"

#include "recordfields.h"

#include <limits>

namespace club {

// In the order of the club data dialog, which checks them in this order. A new club row holds
// empty texts and federation number 0. The dialog (1,2,1,0) refuses a text too long for its column
// with message 5, a federation number that does not read or does not fit with 2.
template <>
const FieldTable<TClubgeg>& fieldsOf<TClubgeg>()
{
    static const FieldTable<TClubgeg> t{
        QStringLiteral("Clubgeg"),
        {},
        {
            TM_FIELD(TClubgeg, Clubnaam).text(50).refusedWith(5),
            TM_FIELD(TClubgeg, ClubnaamKort).text(20).refusedWith(5),
            TM_FIELD(TClubgeg, Bondsnummer).within(0, std::numeric_limits<qint32>::max(), 2),
            TM_FIELD(TClubgeg, Lokaal).text(50).refusedWith(5),
            TM_FIELD(TClubgeg, Adres).text(50).refusedWith(5),
            TM_FIELD(TClubgeg, Postcode).text(7).refusedWith(5),
            TM_FIELD(TClubgeg, Plaats).text(50).refusedWith(5),
            TM_FIELD(TClubgeg, Telefoon).text(11).refusedWith(5),
        },
        Berichtenblok{1, 2, 1, 0},
    };
    return t;
}

bool TClubgeg::Read(db::Database& db)
{
    const FieldTable<TClubgeg>& t = fieldsOf<TClubgeg>();
    std::optional<db::Row> row = db.findRow(t.table, {});
    if (!row) {
        db::Transaction transaction(db);
        db.insertRow(t.table, detail::fieldValues(TClubgeg{}, t.fields));
        transaction.commit();
        row = db.findRow(t.table, {});
    }
    detail::readFields(*this, *row, t.fields);
    return true;
}

bool TClubgeg::Write(db::Database& db) const
{
    const FieldTable<TClubgeg>& t = fieldsOf<TClubgeg>();
    db::Transaction transaction(db);
    const db::Values values = detail::fieldValues(*this, t.fields);
    // The table holds one row; the first write creates it.
    if (db.updateRows(t.table, {}, values) == 0)
        db.insertRow(t.table, values);
    transaction.commit();
    return true;
}

} // namespace club
