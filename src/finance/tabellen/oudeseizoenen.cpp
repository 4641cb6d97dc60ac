#include "oudeseizoenen.h"
#include "pentoegang.h"

#include "boeken.h"
#include "finance/woorden/financiecodes.h"
#include "relaties.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace club::financien {

namespace {

QString OudSql(const char* s) { return QString::fromLatin1(s); }

// The ledger accounts of season `jaar`'s day books of kind `soort`.
std::set<qint64> DagboekRekeningenVan(db::Database& db, int jaar, SoortDagboek soort)
{
    db::Query q = db.query(OudSql("SELECT DISTINCT GrootboekRekening FROM Dagboek WHERE Jaar = :jaar AND Soort = :soort"));
    q.bind(OudSql("jaar"), jaar).bind(OudSql("soort"), int(soort));
    std::set<qint64> uit;
    for (const db::Row& r : q.all())
        uit.insert(r.getInt64(0));
    return uit;
}

// One side of the open items: the accounts that hold them and the kinds of relation whose items they are.
struct PostKant {
    std::set<qint64> rekeningen;
    std::set<int> soorten;
};

// What season `jaar`'s accounts `rekeningen` hold beyond the lines of relations: their openings and their
// lines without a relation (credit side positive).
db::Currency BuitenRelatiesOm(db::Database& db, int jaar, const std::set<qint64>& rekeningen)
{
    if (rekeningen.empty())
        return {};
    std::vector<int> nummers(rekeningen.begin(), rekeningen.end());
    const QString lijst = db::inList(nummers);
    const db::Values w{{OudSql("jaar"), jaar}};
    const qint64 open =
        db.scalar(OudSql("SELECT COALESCE(SUM(Startbedrag), 0) FROM Rekening WHERE Jaar = :jaar AND Rekeningnummer IN ") + lijst, w).toLongLong();
    const qint64 los = db.scalar(OudSql("SELECT COALESCE(SUM(COALESCE(Credit, 0) - COALESCE(Debet, 0)), 0) FROM Boeking "
                                        "WHERE Jaar = :jaar AND COALESCE(Relatienummer, 0) <= 0 AND Rekeningnummer IN ")
                                     + lijst,
                                 w)
                           .toLongLong();
    return db::Currency::fromUnits(open + los);
}

// The relations of season `jaar` that `waar` chooses, by number.
std::vector<db::Row> RelatiesWaar(db::Database& db, int jaar, const char* waar)
{
    db::Query q = db.query(OudSql("SELECT * FROM Relaties WHERE Jaar = :jaar AND ") + OudSql(waar) + OudSql(" ORDER BY Relatienummer"));
    q.bind(OudSql("jaar"), jaar);
    return q.all();
}

// Whether two relations without a member are the same creditor or other debtor, as a new season copies them.
bool ZelfdeKopie(const db::Row& a, const db::Row& b)
{
    for (const char* k : {"SoortRelatie", "SoortDebiteur"})
        if (a.getInt(QString::fromLatin1(k)) != b.getInt(QString::fromLatin1(k)))
            return false;
    for (const char* k : {"Naam", "Voornaam", "Voorvoegsel"})
        if (a.getString(QString::fromLatin1(k)) != b.getString(QString::fromLatin1(k)))
            return false;
    return true;
}

// Each relation of season `naar` follows its relation of season `van`: the member's debtor of the same person,
// and the creditor or other debtor of the same kind and name (the first not taken, in the order of the numbers,
// as a new season copies them). A relation that already follows one keeps it.
void KoppelOudeRelaties(Boekenpen& pen, int van, int naar, const LedenOvergang& leden)
{
    db::Database& db = Pentoegang::db(pen);
    std::set<int> gevolgd;
    for (const db::Row& r : RelatiesWaar(db, naar, "COALESCE(VorigeRelatie, 0) <> 0"))
        gevolgd.insert(r.getInt(u"Relatienummer"));
    std::vector<db::Row> zonderLid = RelatiesWaar(db, naar, "COALESCE(Lidnummer, 0) = 0 AND COALESCE(VorigeRelatie, 0) = 0");
    for (const db::Row& vorige : RelatiesWaar(db, van, "1 = 1")) {
        const int nummer = vorige.getInt(u"Relatienummer");
        if (const int lid = vorige.getInt(u"Lidnummer"); lid != 0) {
            const std::optional<int> nieuwLid = leden.lidIn ? leden.lidIn(lid, naar) : std::nullopt;
            const std::optional<int> volger = nieuwLid ? RelatieVanLid(db, *nieuwLid, naar) : std::nullopt;
            if (volger && gevolgd.insert(*volger).second)
                ZetVorigeRelatie(pen, *volger, nummer);
            continue;
        }
        const auto kopie = std::find_if(zonderLid.begin(), zonderLid.end(), [&](const db::Row& r) { return ZelfdeKopie(vorige, r); });
        if (kopie == zonderLid.end())
            continue;
        ZetVorigeRelatie(pen, kopie->getInt(u"Relatienummer"), nummer);
        zonderLid.erase(kopie);
    }
}

} // namespace

std::vector<OudeOvergang> OngekoppeldeSeizoenen(db::Database& db)
{
    db::Query q = db.query(OudSql("SELECT Jaar, MAX(COALESCE(OvergedragenVan, 0) <> 0) FROM Rekening GROUP BY Jaar ORDER BY Jaar"));
    std::vector<OudeOvergang> uit;
    std::optional<int> vorig;
    for (const db::Row& r : q.all()) {
        const int jaar = r.getInt(0);
        if (vorig && r.getInt(1) == 0)
            uit.push_back({*vorig, jaar});
        vorig = jaar;
    }
    return uit;
}

bool PostenAlGeboekt(db::Database& db, int van, int naar)
{
    const std::map<int, db::Currency> posten = Relatiesaldi(db, van);
    if (posten.empty())
        return false;
    // The debtors' items stand on the sales day book's account, the creditors' on the purchase day book's.
    std::vector<PostKant> kanten{{DagboekRekeningenVan(db, naar, SoortDagboek::Verkoop), {int(SoortRelatie::Debiteur)}},
                                 {DagboekRekeningenVan(db, naar, SoortDagboek::Inkoop), {int(SoortRelatie::Crediteur)}}};
    const bool gedeeld = std::any_of(kanten[1].rekeningen.begin(), kanten[1].rekeningen.end(),
                                     [&](qint64 r) { return kanten[0].rekeningen.count(r) > 0; });
    if (gedeeld) {
        kanten[0].rekeningen.insert(kanten[1].rekeningen.begin(), kanten[1].rekeningen.end());
        kanten[0].soorten.insert(int(SoortRelatie::Crediteur));
        kanten.pop_back();
    }
    std::map<int, int> soortVan;
    for (const db::Row& r : RelatiesWaar(db, van, "1 = 1"))
        soortVan[r.getInt(u"Relatienummer")] = r.getInt(u"SoortRelatie");
    qint64 zonder = 0, met = 0;
    for (const PostKant& k : kanten) {
        const db::Currency buiten = BuitenRelatiesOm(db, naar, k.rekeningen);
        db::Currency over;
        for (const auto& [relatie, saldo] : posten)
            if (k.soorten.count(soortVan[relatie]))
                over += saldo;
        zonder += std::llabs(buiten.units);
        met += std::llabs((buiten - over).units);
    }
    return met >= zonder;
}

Koppeling KoppelOudSeizoen(Boekenpen& pen, int van, int naar, const LedenOvergang& leden)
{
    db::Database& db = Pentoegang::db(pen);
    if (PostenAlGeboekt(db, van, naar))
        return Koppeling::PostenAlGeboekt;
    const std::map<qint64, db::Currency> slot = Slotsaldi(db, van);
    for (const Rekening& r : Rekeningen(db, naar)) {
        if (!RekeningBestaat(db, van, r.Rekeningnummer))
            continue;
        // The opening as it stands counts as taken over: the next change to season `van` carries the closings as
        // they are then, what the older version left behind with them.
        if (slot.count(r.Rekeningnummer))
            MarkeerGekoppeld(pen, naar, r.Rekeningnummer, van);
        else
            MarkeerOvergedragen(pen, naar, r.Rekeningnummer, van, db::Currency());
    }
    KoppelOudeRelaties(pen, van, naar, leden);
    DraagPostenOver(pen, van, naar, leden);
    return Koppeling::Gekoppeld;
}

} // namespace club::financien
