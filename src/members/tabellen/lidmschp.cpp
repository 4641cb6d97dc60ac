#include "lidmschp.h"

namespace club {

namespace {

db::Values Sleutel(int speler, const QDate& begin)
{
    return {{QStringLiteral("Spelernummer"), speler}, {QStringLiteral("Begindatum"), begin}};
}

} // namespace

QString DagVanSql(const QString& kolom)
{
    return QStringLiteral("(Case When date(%1) = substr(%1, 1, 10) And substr(%1, 1, 4) <> '0000' Then date(%1) End)").arg(kolom);
}

std::vector<Periode> LeesPerioden(db::Database& db, int speler)
{
    db::Query q = db.query(QStringLiteral("SELECT Begindatum, Einddatum FROM Lidmschp WHERE Spelernummer = :s "
                                          "ORDER BY Begindatum"));
    q.bind(QStringLiteral("s"), speler);
    std::vector<Periode> v;
    while (q.next())
        v.push_back({q.row().getDate(QStringLiteral("Begindatum")), q.row().getDate(QStringLiteral("Einddatum"))});
    return v;
}

std::map<int, std::vector<Periode>> LeesAllePerioden(db::Database& db)
{
    db::Query q = db.query(QStringLiteral("SELECT Spelernummer, Begindatum, Einddatum FROM Lidmschp "
                                          "ORDER BY Spelernummer, Begindatum"));
    std::map<int, std::vector<Periode>> alle;
    while (q.next())
        alle[q.row().getInt(QStringLiteral("Spelernummer"))].push_back(
            {q.row().getDate(QStringLiteral("Begindatum")), q.row().getDate(QStringLiteral("Einddatum"))});
    return alle;
}

void VoegPeriodeRijToe(db::Database& db, int speler, const QDate& begin)
{
    db.insertRow(QStringLiteral("Lidmschp"), Sleutel(speler, begin));
}

void WijzigPeriodeRij(db::Database& db, int speler, const QDate& oudeBegin, const Periode& p)
{
    db.updateRows(QStringLiteral("Lidmschp"), Sleutel(speler, oudeBegin),
                  {{QStringLiteral("Begindatum"), p.begin},
                   {QStringLiteral("Einddatum"), p.eind.isValid() ? QVariant(p.eind) : QVariant()}});
}

bool VerwijderPeriodeRij(db::Database& db, int speler, const QDate& begin)
{
    return db.deleteRows(QStringLiteral("Lidmschp"), Sleutel(speler, begin)) > 0;
}

void VervangPerioden(db::Database& db, int speler, const std::vector<Periode>& perioden)
{
    db.deleteRows(QStringLiteral("Lidmschp"), {{QStringLiteral("Spelernummer"), speler}});
    for (const Periode& p : perioden) {
        db::Values rij = Sleutel(speler, p.begin);
        if (p.eind.isValid())
            rij.emplace_back(QStringLiteral("Einddatum"), p.eind);
        db.insertRow(QStringLiteral("Lidmschp"), rij);
    }
}

void SluitOpenPeriode(db::Database& db, int speler, const QDate& eind)
{
    db::Query open = db.query(QStringLiteral("SELECT Begindatum FROM Lidmschp WHERE Spelernummer = :speler "
                                             "AND (Einddatum IS NULL OR Einddatum = '') ORDER BY Begindatum LIMIT 1"));
    open.bind(QStringLiteral("speler"), speler);
    if (!open.next())
        return;
    db.updateRows(QStringLiteral("Lidmschp"), Sleutel(speler, open.row().getDate(QStringLiteral("Begindatum"))),
                  {{QStringLiteral("Einddatum"), eind}});
}

} // namespace club
