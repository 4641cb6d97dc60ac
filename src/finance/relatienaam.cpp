/*
 * Turns a relation number into a display name: the relation row is read first, and a member's
 * debtor is followed by member number to the member row and from there to the person, each read
 * depending on the one before.
 */
#include "relatienaam.h"

#include "finance/tabellen/agenda.h"
#include "finance/woorden/financiecodes.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/spelers.h"

namespace club::financien {

QString KorteNaam(const QString& naam, const QString& voornaam, const QString& voorvoegsel)
{
    QString t = voornaam.isEmpty() ? naam.left(30) : naam.left(25) + QStringLiteral(", ") + voornaam.left(16);
    if (!voorvoegsel.isEmpty())
        t += QLatin1Char(' ') + voorvoegsel.left(10);
    return t;
}

QString Relatienaam(db::Database& db, int relatie)
{
    if (relatie == 0)
        return {};
    const std::optional<PlanRelatie> r = LeesPlanRelatie(db, relatie);
    if (!r)
        return {};
    // Both kinds must match before the member tables are consulted; the names in a member debtor's
    // own relation row are then ignored, even when the member is missing.
    if (r->SoortRelatie != int(SoortRelatie::Debiteur) || r->SoortDebiteur != int(SoortDebiteur::Lid))
        return KorteNaam(r->Naam, r->Voornaam, r->Voorvoegsel);
    const std::optional<db::Row> lid = ZoekLidRij(db, r->Lidnummer);
    if (!lid)
        return {};
    const std::optional<db::Row> p = ZoekPersoon(db, lid->getInt(u"Spelernummer"));
    return p ? KorteNaam(p->getString(u"Naam"), p->getString(u"Voornaam"), p->getString(u"Voorvoegsel")) : QString();
}

} // namespace club::financien
