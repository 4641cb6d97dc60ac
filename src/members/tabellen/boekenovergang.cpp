/*
 * Answers two questions about a member through callbacks in the returned object: which number the
 * same person has as a club member in another season, and what that person is called. Both
 * callbacks hold the database by reference, so it must outlive the object.
 */
#include "boekenovergang.h"

#include "bondspersonen.h"
#include "leden.h"
#include "spelers.h"

namespace club {

financien::LedenOvergang BoekenLedenOvergang(db::Database& db)
{
    financien::LedenOvergang o;
    o.lidIn = [&db](int lid, int jaar) -> std::optional<int> {
        const std::optional<db::Row> r = ZoekLidRij(db, lid);
        if (!r)
            return std::nullopt;
        return LidnummerVanPersoon(db, r->getInt(u"Spelernummer"), jaar, TypeLid::Clublid);
    };
    o.naam = [&db](int lid) {
        financien::Relatie n;
        const std::optional<db::Row> r = ZoekLidRij(db, lid);
        // Without a member row or a person, the name fields stay as constructed.
        if (const std::optional<db::Row> p = r ? ZoekPersoon(db, r->getInt(u"Spelernummer")) : std::nullopt) {
            n.Naam = p->getString(u"Naam");
            n.Voornaam = p->getString(u"Voornaam");
            n.Voorvoegsel = p->getString(u"Voorvoegsel");
        }
        return n;
    };
    return o;
}

} // namespace club
