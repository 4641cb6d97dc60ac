// The club data record.
#include "clubgeg.h"

#include "recordfields.h"

namespace club {

namespace {

const QString Tabel = QStringLiteral("Clubgeg");

const std::vector<detail::Field<TClubgeg>>& velden()
{
    static const std::vector<detail::Field<TClubgeg>> v{
        TM_FIELD(TClubgeg, Clubnaam, 50),
        TM_FIELD(TClubgeg, ClubnaamKort, 20),
        TM_FIELD(TClubgeg, Bondsnummer),
        TM_FIELD(TClubgeg, Lokaal, 50),
        TM_FIELD(TClubgeg, Adres, 50),
        TM_FIELD(TClubgeg, Postcode, 7),
        TM_FIELD(TClubgeg, Plaats, 50),
        TM_FIELD(TClubgeg, Telefoon, 11),
    };
    return v;
}

} // namespace

bool TClubgeg::Read(db::Database& db)
{
    std::optional<db::Row> row = db.findRow(Tabel, {});
    if (!row) {
        // The empty row: texts empty, federation number 0.
        db::Transaction transaction(db);
        db::Values leeg;
        for (const auto& f : velden())
            leeg.emplace_back(f.column, f.length > 0 ? QVariant(QString()) : QVariant(0));
        db.insertRow(Tabel, leeg);
        transaction.commit();
        row = db.findRow(Tabel, {});
    }
    detail::readFields(*this, *row, velden());
    return true;
}

bool TClubgeg::Write(db::Database& db) const
{
    db::Transaction transaction(db);
    const db::Values values = detail::fieldValues(*this, velden());
    // The table holds one row; the first write creates it.
    if (db.updateRows(Tabel, {}, values) == 0)
        db.insertRow(Tabel, values);
    transaction.commit();
    return true;
}

} // namespace club
