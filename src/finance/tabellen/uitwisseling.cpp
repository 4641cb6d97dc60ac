#include "uitwisseling.h"
#include "pentoegang.h"

#include <algorithm>
#include <optional>

namespace club::financien {

namespace {

struct Tabel {
    const char* naam;
    const char* volgorde;
};

Tabel TabelVan(SeizoensTabel t)
{
    switch (t) {
    case SeizoensTabel::Rekening: return {"Rekening", "Rekeningnummer"};
    case SeizoensTabel::Boeking: return {"Boeking", "Dagboeknummer, Boekstuknummer, Regelnummer"};
    case SeizoensTabel::Dagboek: return {"Dagboek", "Dagboeknummer"};
    case SeizoensTabel::Boekstuk: return {"Boekstuk", "Dagboeknummer, Boekstuknummer"};
    case SeizoensTabel::DebCredt: return {"DebCredt", "Relatienummer"};
    case SeizoensTabel::Relaties: return {"Relaties", "Relatienummer"};
    case SeizoensTabel::Betalingsagenda: return {"Betalingsagenda", "Rekeningnummer, Volgnummer"};
    }
    return {"Rekening", "Rekeningnummer"};
}

// The tables whose rows make the closings and the relations' items.
bool TeltInOvergang(SeizoensTabel t)
{
    return t == SeizoensTabel::Rekening || t == SeizoensTabel::Boeking || t == SeizoensTabel::Dagboek || t == SeizoensTabel::Relaties;
}

// A row of the season that `rij` names (its column Jaar) is read in: the season's closings and items are read
// before it.
void VoorRijVan(Boekenpen& pen, SeizoensTabel tabel, const db::Values& rij)
{
    if (!TeltInOvergang(tabel))
        return;
    for (const auto& [kolom, waarde] : rij)
        if (kolom.compare(QLatin1String("Jaar"), Qt::CaseInsensitive) == 0 && !waarde.isNull())
            pen.VoorHeleWijziging(waarde.toInt());
}

// Whether a write of `kolommen` of an account can change the seasons made from another (which account takes over
// from which season, and whether its amount was noted).
bool RaaktOvergang(SeizoensTabel tabel, const db::Values& kolommen)
{
    return tabel == SeizoensTabel::Rekening && std::any_of(kolommen.begin(), kolommen.end(), [](const auto& k) {
               return k.first.compare(QLatin1String("OvergedragenVan"), Qt::CaseInsensitive) == 0
                   || k.first.compare(QLatin1String("Overgedragen"), Qt::CaseInsensitive) == 0;
           });
}

// Whether the values name column `kolom`.
bool Noemt(const db::Values& waarden, const char* kolom)
{
    return std::any_of(waarden.begin(), waarden.end(), [kolom](const auto& w) { return w.first.compare(QLatin1String(kolom), Qt::CaseInsensitive) == 0; });
}

// A booking line's key columns (day book, season, document, line) and those of what it hands on.
constexpr const char* RegelSleutelKolommen[] = {"Dagboeknummer", "Jaar", "Boekstuknummer", "Regelnummer"};
constexpr const char* SaldoKolommen[] = {"Rekeningnummer", "Relatienummer", "Debet", "Credit"};

// A booking line's key out of values that name it whole; none where they do not.
std::optional<db::Values> RegelSleutel(const db::Values& waarden)
{
    db::Values k;
    for (const char* kolom : RegelSleutelKolommen) {
        const auto w = std::find_if(waarden.begin(), waarden.end(),
                                    [kolom](const auto& x) { return x.first.compare(QLatin1String(kolom), Qt::CaseInsensitive) == 0; });
        if (w == waarden.end() || w->second.isNull())
            return std::nullopt;
        k.emplace_back(QLatin1String(kolom), w->second);
    }
    return k;
}

// A booking line is what its season hands on by its account, relation and amounts alone: a write of one whose key
// names it whole is noted as the line as stored going (-1) before it, or coming (1) after it, so that the season's
// closings and items need not be summed before and after. Where its key is not whole, or names another season, the
// season's closings and items are read before the write (VoorHeleWijziging).
void NoteerRegel(Boekenpen& pen, int jaar, const db::Values& sleutel, int teken)
{
    if (!pen.HeeftVolgers(jaar))
        return;
    if (const std::optional<db::Row> r = Pentoegang::db(pen).findRow(QStringLiteral("Boeking"), sleutel))
        pen.Regel(jaar, r->getInt64(u"Rekeningnummer"), r->getInt(u"Relatienummer"), r->getCurrency(u"Debet"), r->getCurrency(u"Credit"), teken);
}
// The key of a line of season `jaar` that a write can note line by line.
std::optional<db::Values> RegelVanSeizoen(SeizoensTabel tabel, int jaar, const db::Values& waarden)
{
    if (tabel != SeizoensTabel::Boeking)
        return std::nullopt;
    std::optional<db::Values> k = RegelSleutel(waarden);
    if (k && (*k)[1].second.toInt() != jaar)
        return std::nullopt;
    return k;
}
// Whether a write of these columns of a booking line changes what its season hands on, and whether it moves the line
// to another key.
bool RaaktSaldi(const db::Values& kolommen)
{
    return std::any_of(std::begin(SaldoKolommen), std::end(SaldoKolommen), [&](const char* kolom) { return Noemt(kolommen, kolom); });
}
bool RaaktSleutel(const db::Values& kolommen)
{
    return std::any_of(std::begin(RegelSleutelKolommen), std::end(RegelSleutelKolommen), [&](const char* kolom) { return Noemt(kolommen, kolom); });
}

} // namespace

std::vector<db::Row> RijenVanSeizoen(db::Database& db, SeizoensTabel tabel, int jaar, bool inVolgorde)
{
    const Tabel t = TabelVan(tabel);
    const QString volgorde = inVolgorde ? QStringLiteral(" ORDER BY ") + QLatin1String(t.volgorde) : QString();
    return db.query(QStringLiteral("SELECT * FROM %1 WHERE Jaar = :Jaar").arg(QLatin1String(t.naam)) + volgorde)
        .bind(QStringLiteral("Jaar"), jaar)
        .all();
}

db::Query LeesRijenVanSeizoen(db::Database& db, SeizoensTabel tabel, int jaar)
{
    db::Query q = db.query(QStringLiteral("SELECT * FROM %1 WHERE Jaar = :Jaar").arg(QLatin1String(TabelVan(tabel).naam)));
    q.bind(QStringLiteral("Jaar"), jaar).exec();
    return q;
}

void VerwijderRijenVanSeizoen(Boekenpen& pen, SeizoensTabel tabel, int jaar)
{
    if (TeltInOvergang(tabel))
        pen.VoorHeleWijziging(jaar);
    Pentoegang::db(pen).exec(QStringLiteral("DELETE FROM %1 WHERE Jaar = :Jaar").arg(QLatin1String(TabelVan(tabel).naam)), {{QStringLiteral("Jaar"), jaar}});
}

void VoegRijToe(Boekenpen& pen, SeizoensTabel tabel, const db::Values& rij)
{
    const std::optional<db::Values> regel = tabel == SeizoensTabel::Boeking ? RegelSleutel(rij) : std::nullopt;
    if (!regel)
        VoorRijVan(pen, tabel, rij);
    Pentoegang::db(pen).insertRow(QLatin1String(TabelVan(tabel).naam), rij);
    if (regel)
        NoteerRegel(pen, (*regel)[1].second.toInt(), *regel, 1);
    if (RaaktOvergang(tabel, rij))
        pen.OvergangenGewijzigd();
}

void VerwijderRij(Boekenpen& pen, SeizoensTabel tabel, int jaar, const db::Values& sleutel)
{
    if (const std::optional<db::Values> regel = RegelVanSeizoen(tabel, jaar, sleutel))
        NoteerRegel(pen, jaar, *regel, -1);
    else if (TeltInOvergang(tabel))
        pen.VoorHeleWijziging(jaar);
    Pentoegang::db(pen).deleteRows(QLatin1String(TabelVan(tabel).naam), sleutel);
    if (tabel == SeizoensTabel::Rekening)
        pen.OvergangenGewijzigd();
}

void WijzigRij(Boekenpen& pen, SeizoensTabel tabel, int jaar, const db::Values& sleutel, const db::Values& kolommen)
{
    if (kolommen.empty())
        return;
    // A line's description, date or kind hands nothing on; a change of its account, relation or amounts is noted as
    // the line as it stood going and as it stands coming.
    const std::optional<db::Values> regel = RaaktSleutel(kolommen) ? std::nullopt : RegelVanSeizoen(tabel, jaar, sleutel);
    const bool saldi = regel && RaaktSaldi(kolommen);
    if (saldi)
        NoteerRegel(pen, jaar, *regel, -1);
    else if (!regel && TeltInOvergang(tabel))
        pen.VoorHeleWijziging(jaar);
    Pentoegang::db(pen).updateRows(QLatin1String(TabelVan(tabel).naam), sleutel, kolommen);
    if (saldi)
        NoteerRegel(pen, jaar, *regel, 1);
    if (RaaktOvergang(tabel, kolommen))
        pen.OvergangenGewijzigd();
}

std::map<int, int> RelatienummersBuitenSeizoen(db::Database& db, int jaar, const std::set<int>& nummers)
{
    std::map<int, int> uit;
    if (nummers.empty())
        return uit;
    QStringList lijst;
    for (const int n : nummers)
        lijst << QString::number(n);
    for (const db::Row& r : db.query(QStringLiteral("SELECT Relatienummer, Coalesce(Jaar, 0) FROM Relaties WHERE Relatienummer IN "
                                                     "(SELECT value FROM json_each(:nummers)) AND (Jaar <> :Jaar OR Jaar IS NULL) "
                                                     "UNION SELECT Relatienummer, Coalesce(Jaar, 0) FROM DebCredt WHERE Relatienummer IN "
                                                     "(SELECT value FROM json_each(:nummers)) AND (Jaar <> :Jaar OR Jaar IS NULL)"))
                                .bind(QStringLiteral("Jaar"), jaar)
                                .bind(QStringLiteral("nummers"), QLatin1Char('[') + lijst.join(QLatin1Char(',')) + QLatin1Char(']'))
                                .all())
        uit.emplace(r.getInt(0), r.getInt(1));
    return uit;
}

std::set<int> SeizoenenMetBoekenVoor(db::Database& db, int jaar)
{
    std::set<int> uit;
    for (const db::Row& r : db.query(QStringLiteral("SELECT DISTINCT Jaar FROM Rekening WHERE Jaar < :Jaar")).bind(QStringLiteral("Jaar"), jaar).all())
        uit.insert(r.getInt(0));
    return uit;
}

} // namespace club::financien
