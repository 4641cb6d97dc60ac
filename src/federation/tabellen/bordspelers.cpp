/*
 * Small statements on the board results, standings and games per team, each complete in itself and
 * keeping no state between calls. Removing a member's rows touches Afgelext and ParPTeam but
 * leaves BrdUitsl alone; the HeeftBordUitslagen pair tells whether results are stored there. The
 * variants for a list of members do their work with one IN list instead of a statement per member.
 */
#include "bordspelers.h"

namespace club::bond {

void VoegBordUitslagToe(db::Database& db, const BordUitslag& b)
{
    db.insertRow(QStringLiteral("BrdUitsl"), {{QStringLiteral("Jaar"), b.Jaar},
                                              {QStringLiteral("Team"), b.Team},
                                              {QStringLiteral("Ronde"), b.Ronde},
                                              {QStringLiteral("Bord"), b.Bord},
                                              {QStringLiteral("LidNummer"), b.LidNummer},
                                              {QStringLiteral("Score"), b.Score},
                                              {QStringLiteral("Kleur"), b.Kleur},
                                              {QStringLiteral("Afgebroken"), b.Afgebroken},
                                              {QStringLiteral("GeenUitslag"), b.GeenUitslag},
                                              {QStringLiteral("RatingTegenstander"), b.RatingTegenstander},
                                              {QStringLiteral("WedstrijdType"), b.WedstrijdType}});
}

bool HeeftBordUitslagen(db::Database& db, int lid)
{
    return db.exists(QStringLiteral("BrdUitsl"), {{QStringLiteral("LidNummer"), lid}});
}

bool HeeftBordUitslagen(db::Database& db, const std::vector<int>& leden)
{
    // An empty list is answered here, before an IN list is built from it.
    if (leden.empty())
        return false;
    // One row is enough for the answer, hence LIMIT 1; without a match the scalar comes back as an
    // invalid QVariant.
    return db.scalar(QStringLiteral("SELECT 1 FROM BrdUitsl WHERE LidNummer IN %1 LIMIT 1").arg(db::inList(leden)))
        .isValid();
}

void VerwijderBondsrijenVanLid(db::Database& db, int lid)
{
    db.deleteRows(QStringLiteral("Afgelext"), {{QStringLiteral("Lidnummer"), lid}});
    db.deleteRows(QStringLiteral("ParPTeam"), {{QStringLiteral("Lidnummer"), lid}});
}

void VerwijderBondsrijenVanLeden(db::Database& db, const std::vector<int>& leden)
{
    if (leden.empty())
        return;
    const QString lijst = db::inList(leden);
    db.exec(QStringLiteral("DELETE FROM Afgelext WHERE Lidnummer IN %1").arg(lijst));
    db.exec(QStringLiteral("DELETE FROM ParPTeam WHERE Lidnummer IN %1").arg(lijst));
}

void DraaiBordkleurenOm(db::Database& db, int jaar, int team)
{
    // Both colours turn in one statement because CASE looks at the old value; with two updates in
    // a row, the second would turn back the boards the first had just changed.
    db.exec(QStringLiteral("UPDATE BrdUitsl SET Kleur = CASE WHEN Kleur = 'W' THEN 'Z' ELSE 'W' END "
                           "WHERE Jaar = :DefJaar AND Team = :t"),
            {{QStringLiteral("DefJaar"), jaar}, {QStringLiteral("t"), team}});
}

int HoogsteIngevoerdeBordRonde(db::Database& db, int jaar, int team)
{
    // MAX over no rows gives NULL, which becomes 0 below. With results in rounds 1 and 2 and only
    // boards marked GeenUitslag in round 3, the answer is 2; an empty mark counts as a result
    // entered.
    const QVariant v = db.scalar(QStringLiteral("SELECT MAX(Ronde) FROM BrdUitsl WHERE Jaar = :DefJaar AND Team = :DefTeam "
                                                "AND COALESCE(GeenUitslag, 0) = 0"),
                                 {{QStringLiteral("DefJaar"), jaar}, {QStringLiteral("DefTeam"), team}});
    return v.isNull() ? 0 : v.toInt();
}

} // namespace club::bond
