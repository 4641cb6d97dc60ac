/*
 * Moves or deletes everything stored under a member number. The three ways of moving share
 * ZetVerwijzingenOm, which first lets the books move through the pen and then walks the table of
 * member number columns; what becomes of the row in Leden is left to each caller. Each public
 * function that writes opens a transaction around all its steps, and leaving it before the commit
 * undoes them.
 */
#include "vervangleden.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "app/records/recordtabellen.h"

#include "competition/pairing/tabellen/indeling.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "competition/standings/tabellen/afgelint.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/uitwisseling.h"
#include "federation/tabellen/bordspelers.h"
#include "finance/tabellen/kontributie.h"
#include "finance/tabellen/jaarovergang.h"
#include "finance/tabellen/relaties.h"
#include "members/tabellen/nummering.h"

namespace club {

namespace {

const db::Values Paar(int oud, int nieuw)
{
    return {{QStringLiteral("oud"), oud}, {QStringLiteral("nieuw"), nieuw}};
}

void ZetVerwijzingenOm(db::Database& db, financien::Boekenpen& pen, int oud, int nieuw)
{
    const db::Values w = Paar(oud, nieuw);
    // A member's relations go along with their bookings, planned payments and totals; a relation of
    // `nieuw` in the same season joins the one of `oud`, so that no booking is left behind. The books'
    // own move, through the pen: the walk below leaves their table alone.
    financien::NeemLidOverInBoeken(pen, oud, nieuw);
    // The columns come from one shared list, so a column that is not in it keeps the old number.
    for (const LidnummerKolom& k : LidnummerKolommen()) {
        const QString tabel = QLatin1String(k.tabel), kolom = QLatin1String(k.kolom);
        // Leden is the caller's affair: HernummerLid renumbers the row beforehand,
        // VervangVoorlopigeLeden deletes it afterwards.
        if (tabel == QLatin1String("Leden") || financien::IsBoekentabel(tabel))
            continue;
        if (tabel == KontributieTabel()) {
            NeemKontributieOver(db, oud, nieuw);
            continue;
        }
        if (k.samenvoegen) {
            // Where `nieuw` already has a row with the same key, OR IGNORE skips the update and
            // the row stays under `oud`; the delete below then clears it. With oud 12 and nieuw
            // 40, a row of 12 that would collide with one of 40 disappears and the row of 40 is
            // kept.
            db.exec(QStringLiteral("UPDATE OR IGNORE %1 SET %2 = :nieuw WHERE %2 = :oud").arg(tabel, kolom), w);
            db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = :oud").arg(tabel, kolom), {{QStringLiteral("oud"), oud}});
        } else {
            db.exec(QStringLiteral("UPDATE %1 SET %2 = :nieuw WHERE %2 = :oud").arg(tabel, kolom), w);
        }
    }
}

} // namespace

void VervangLidnummer(db::Database& db, financien::Boekenpen& pen, int oud, int nieuw)
{
    if (oud == nieuw)
        return;
    db::Transaction t(db);
    ZetVerwijzingenOm(db, pen, oud, nieuw);
    t.commit();
}

bool HernummerLid(db::Database& db, financien::Boekenpen& pen, int oud, const ToegekendLidnummer& nieuw)
{
    // Nothing has to move, but the answer still tells whether the member exists.
    if (oud == nieuw)
        return LidBestaat(db, oud);
    if (!LidBestaat(db, oud) || LidnummerInGebruik(db, nieuw))
        return false;
    db::Transaction t(db);
    GeefLidNummer(db, oud, nieuw);
    ZetVerwijzingenOm(db, pen, oud, nieuw);
    t.commit();
    return true;
}

bool VervangVoorlopigeLeden(db::Database& db, financien::Boekenpen& pen, int jaar, int voorlopig, int lid)
{
    if (voorlopig == lid)
        return false;
    db::Transaction t(db);
    // Must come before the general move, in which an existing row of `lid` would win and the entry
    // of `voorlopig` would be lost.
    NeemDeelnamesOver(db, voorlopig, lid);
    ZetVerwijzingenOm(db, pen, voorlopig, lid);

    bool teamleider = false;
    // Without a member row for `voorlopig` the rest is skipped; the references moved above are
    // still committed and the answer is false.
    const std::optional<db::Row> oud = db.findRow(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), voorlopig}});
    if (oud) {
        // Read before the row is deleted, as the person and the team leader are settled with it
        // further on.
        const int P = oud->getInt(QStringLiteral("Spelernummer"));
        db.deleteRows(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), voorlopig}});
        const std::optional<db::Row> nieuw = db.findRow(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), lid}});
        // When `lid` has no member row, S equals P, so the person is kept and no team changes
        // leader.
        const int S = nieuw ? nieuw->getInt(QStringLiteral("Spelernummer")) : P;
        // The provisional person goes, unless it is the person of the member it joins.
        if (P < 0 && P != S) {
            // Provisional persons have negative numbers. With P = -3 and S = 25 person -3 is
            // deleted; with P = 18 and S = 25 person 18 stays, though a team he leads still passes
            // to 25.
            db.deleteRows(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), P}});
            db.deleteRows(QStringLiteral("Lidmschp"), {{QStringLiteral("Spelernummer"), P}});
        }
        if (nieuw && P != S)
            teamleider = recordtabellen::HernummerTeamleider(db, P, S) > 0;
        if (nieuw) {
            const db::Values l{{QStringLiteral("lid"), lid}};
            // Asked after the move, so results that came from `voorlopig` count as well.
            const bool uitslagen = LidHeeftUitslagen(db, lid);
            const bool bordUitslagen = bond::HeeftBordUitslagen(db, lid);
            if (nieuw->getBool(QStringLiteral("Opgezegd"))) {
                // A cancelled member with results keeps his entries, marked as not playing;
                // without results the entries themselves go.
                if (uitslagen)
                    ZetNietSpelend(db, lid);
                else
                    VerwijderDeelnemerRijen(db, lid);
                if (!bordUitslagen)
                    db.exec(QStringLiteral("DELETE FROM LedenExt WHERE LidNummer = :lid"), l);
                if (const std::optional<int> R = financien::RelatieVanLid(db, lid, jaar)) {
                    // The contribution and the relation of a cancelled member go together, and
                    // only when the relation need not stay for this season.
                    if (!financien::RelatieBlijft(db, *R, jaar)) {
                        VerwijderKontributie(db, lid);
                        financien::VerwijderRelatie(pen, *R);
                    }
                }
            } else {
                if (!nieuw->getBool(QStringLiteral("SpeeltIntern")))
                    ZetNietSpelend(db, lid);
                if (!nieuw->getBool(QStringLiteral("SpeeltExtern")) && !bordUitslagen)
                    db.exec(QStringLiteral("DELETE FROM LedenExt WHERE LidNummer = :lid"), l);
            }
        }
    }
    t.commit();
    return teamleider;
}

LidGeschiedenis GeschiedenisVanLid(db::Database& db, int lid)
{
    // The first check that holds decides: a member with both results and bookings gives Uitslagen,
    // and Geen means that none of them found anything.
    if (UitslagNoemtLid(db, lid) || LidIngedeeld(db, lid))
        return LidGeschiedenis::Uitslagen;
    if (bond::HeeftBordUitslagen(db, lid))
        return LidGeschiedenis::BordUitslagen;
    if (financien::LedenGeboektOfGepland(db, {lid}))
        return LidGeschiedenis::Boekingen;
    return LidGeschiedenis::Geen;
}

void VerwijderLidnummer(db::Database& db, financien::Boekenpen& pen, int lid)
{
    db::Transaction t(db);
    // The relations go first, through the pen, and the member row last, after the rows that refer
    // to it.
    financien::VerwijderRelatiesVanLeden(pen, {lid});
    VerwijderDeelnemerRijen(db, lid);
    standings::VerwijderStandenVanLid(db, lid);
    VerwijderAfwRondenVanLid(db, lid);
    VerwijderVerbodenVanLid(db, lid);
    bond::VerwijderBondsrijenVanLid(db, lid);
    VerwijderExternLid(db, lid);
    VerwijderKontributie(db, lid);
    VerwijderLidRij(db, lid);
    t.commit();
}

} // namespace club
