#include "lidmaatschap.h"

namespace club {

namespace {

bool Overlapt(const Periode& a, const Periode& b)
{
    const QDate eindA = a.eind.isValid() ? a.eind : QDate(9999, 12, 31);
    const QDate eindB = b.eind.isValid() ? b.eind : QDate(9999, 12, 31);
    return a.begin <= eindB && b.begin <= eindA;
}

db::Values Sleutel(int speler, const QDate& begin)
{
    return {{QStringLiteral("Spelernummer"), speler}, {QStringLiteral("Begindatum"), begin}};
}

} // namespace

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

PeriodeUitkomst ToetsPeriode(db::Database& db, int speler, const Periode& p, std::optional<QDate> behalve)
{
    if (p.eind.isValid() && p.eind < p.begin)
        return PeriodeUitkomst::EindVoorBegin;
    for (const Periode& ander : LeesPerioden(db, speler)) {
        if (behalve && ander.begin == *behalve)
            continue;
        if (ander.begin == p.begin)
            return PeriodeUitkomst::BeginBestaat;
        if (Overlapt(ander, p))
            return PeriodeUitkomst::Overlap;
    }
    return PeriodeUitkomst::Gelukt;
}

PeriodeUitkomst VoegPeriodeToe(db::Database& db, int speler, const QDate& begin)
{
    const std::vector<Periode> v = LeesPerioden(db, speler);
    if (!v.empty()) {
        if (v.back().begin == begin)
            return PeriodeUitkomst::BeginsVandaag;
        if (!v.back().eind.isValid())
            return PeriodeUitkomst::NogOpen;
    }
    const Periode p{begin, QDate()};
    const PeriodeUitkomst u = ToetsPeriode(db, speler, p);
    if (u != PeriodeUitkomst::Gelukt)
        return u;
    db.insertRow(QStringLiteral("Lidmschp"), Sleutel(speler, begin));
    return PeriodeUitkomst::Gelukt;
}

PeriodeUitkomst WijzigPeriode(db::Database& db, int speler, const QDate& oudeBegin, const Periode& p)
{
    if (!db.exists(QStringLiteral("Lidmschp"), Sleutel(speler, oudeBegin)))
        return PeriodeUitkomst::Onbekend;
    const PeriodeUitkomst u = ToetsPeriode(db, speler, p, oudeBegin);
    if (u != PeriodeUitkomst::Gelukt)
        return u;
    db.updateRows(QStringLiteral("Lidmschp"), Sleutel(speler, oudeBegin),
                  {{QStringLiteral("Begindatum"), p.begin},
                   {QStringLiteral("Einddatum"), p.eind.isValid() ? QVariant(p.eind) : QVariant()}});
    return PeriodeUitkomst::Gelukt;
}

PeriodeUitkomst VerwijderPeriode(db::Database& db, int speler, const QDate& begin)
{
    return db.deleteRows(QStringLiteral("Lidmschp"), Sleutel(speler, begin)) > 0 ? PeriodeUitkomst::Gelukt
                                                                                   : PeriodeUitkomst::Onbekend;
}

} // namespace club
