// The club data record.
#include "clubgeg.h"

#include "recordfields.h"
#include "tekst/appcore.h"
#include "tekst/appdialogs.h"

#include <limits>

namespace club {

// In the order of the club data dialog, which checks them in this order. A new club row holds
// empty texts and federation number 0. The dialog refuses a text too long for its column, and a
// federation number that does not read or does not fit, each with its message.
template <>
const FieldTable<TClubgeg>& fieldsOf<TClubgeg>()
{
    constexpr tekst::Bericht teLang = tekst::Clubgegevens::TekstTeLang;
    static const FieldTable<TClubgeg> t{
        QStringLiteral("Clubgeg"),
        {},
        {
            TM_FIELD(TClubgeg, Clubnaam).text(50).refusedWith(teLang),
            TM_FIELD(TClubgeg, ClubnaamKort).text(20).refusedWith(teLang),
            TM_FIELD(TClubgeg, Bondsnummer).within(0, std::numeric_limits<qint32>::max(), tekst::Clubgegevens::BondsnummerOngeldig),
            TM_FIELD(TClubgeg, Lokaal).text(50).refusedWith(teLang),
            TM_FIELD(TClubgeg, Adres).text(50).refusedWith(teLang),
            TM_FIELD(TClubgeg, Postcode).text(7).refusedWith(teLang),
            TM_FIELD(TClubgeg, Plaats).text(50).refusedWith(teLang),
            TM_FIELD(TClubgeg, Telefoon).text(11).refusedWith(teLang),
        },
    };
    return t;
}

bool TClubgeg::Read(db::Database& db)
{
    const FieldTable<TClubgeg>& t = fieldsOf<TClubgeg>();
    const std::optional<db::Row> row = db.findRow(t.table, {});
    if (!row) {
        // The empty row, which the first write stores.
        *this = TClubgeg{};
        return true;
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
