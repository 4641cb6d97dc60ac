#include "vervangleden.h"
#include "app/records/recordtabellen.h"

#include "nummering.h"

namespace club {

namespace {

const db::Values Paar(int oud, int nieuw)
{
    return {{QStringLiteral("oud"), oud}, {QStringLiteral("nieuw"), nieuw}};
}

// The competition entries of `voorlopig` that `lid` takes over: these columns are copied into an
// entry `lid` has already.
const char* const OvergenomenGrpKolommen[] = {
    "Jaar", "Speelt", "Subgroep", "BeginPunten", "RondeVanStartPunten", "BarrierePunten", "StartAfzeggingen",
    "StartRating", "StartRondeOneven", "StartWaarde", "BeginPuntenBeunder", "StandaardAfwReden", "LidVolgnummer",
    "RatingwaardeBarrierePunten", "AantalOnevenVorigSeizoen", "SpeeltInTeam"};

void NeemDeelnamesOver(db::Database& db, int voorlopig, int lid)
{
    QStringList zet;
    for (const char* k : OvergenomenGrpKolommen)
        zet << QStringLiteral("%1 = (SELECT v.%1 FROM LedenGrp v WHERE v.LidNummer = :oud AND v.Groep = LedenGrp.Groep)")
                   .arg(QLatin1String(k));
    zet << QStringLiteral("BeginPuntenKeizer = 0") << QStringLiteral("MagNietOneven = 0");
    db.exec(QStringLiteral("UPDATE LedenGrp SET %1 WHERE LidNummer = :nieuw AND Groep IN "
                           "(SELECT Groep FROM LedenGrp WHERE LidNummer = :oud)")
                .arg(zet.join(QLatin1String(", "))),
            Paar(voorlopig, lid));
    db.exec(QStringLiteral("UPDATE LedenGrp SET BeginPuntenKeizer = 0, MagNietOneven = 0 WHERE LidNummer = :oud"),
            Paar(voorlopig, lid));
}

void ZetVerwijzingenOm(db::Database& db, int oud, int nieuw)
{
    const db::Values w = Paar(oud, nieuw);
    // A member's relation: the one of `oud` replaces a former one of `nieuw`.
    if (db.exists(QStringLiteral("Relaties"), {{QStringLiteral("Lidnummer"), oud}}))
        db.exec(QStringLiteral("DELETE FROM Relaties WHERE Lidnummer = :nieuw"), {{QStringLiteral("nieuw"), nieuw}});
    for (const LidnummerKolom& k : LidnummerKolommen()) {
        const QString tabel = QLatin1String(k.tabel), kolom = QLatin1String(k.kolom);
        if (tabel == QLatin1String("Leden"))
            continue;
        if (k.samenvoegen) {
            db.exec(QStringLiteral("UPDATE OR IGNORE %1 SET %2 = :nieuw WHERE %2 = :oud").arg(tabel, kolom), w);
            db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = :oud").arg(tabel, kolom), {{QStringLiteral("oud"), oud}});
        } else {
            db.exec(QStringLiteral("UPDATE %1 SET %2 = :nieuw WHERE %2 = :oud").arg(tabel, kolom), w);
        }
    }
}

} // namespace

void VervangLidnummer(db::Database& db, int oud, int nieuw)
{
    if (oud == nieuw)
        return;
    db::Transaction t(db);
    ZetVerwijzingenOm(db, oud, nieuw);
    t.commit();
}

bool HernummerLid(db::Database& db, int oud, int nieuw)
{
    if (oud == nieuw)
        return db.exists(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), oud}});
    if (!db.exists(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), oud}}) || LidnummerInGebruik(db, nieuw))
        return false;
    db::Transaction t(db);
    db.exec(QStringLiteral("UPDATE Leden SET LidNummer = :nieuw WHERE LidNummer = :oud"), Paar(oud, nieuw));
    ZetVerwijzingenOm(db, oud, nieuw);
    t.commit();
    return true;
}

bool VervangVoorlopigeLeden(db::Database& db, int jaar, int voorlopig, int lid)
{
    if (voorlopig == lid)
        return false;
    db::Transaction t(db);
    NeemDeelnamesOver(db, voorlopig, lid);
    ZetVerwijzingenOm(db, voorlopig, lid);

    bool teamleider = false;
    const std::optional<db::Row> oud = db.findRow(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), voorlopig}});
    if (oud) {
        const int P = oud->getInt(QStringLiteral("Spelernummer"));
        db.deleteRows(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), voorlopig}});
        const std::optional<db::Row> nieuw = db.findRow(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), lid}});
        const int S = nieuw ? nieuw->getInt(QStringLiteral("Spelernummer")) : P;
        // The provisional person goes, unless it is the person of the member it joins.
        if (P < 0 && P != S) {
            db.deleteRows(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), P}});
            db.deleteRows(QStringLiteral("Lidmschp"), {{QStringLiteral("Spelernummer"), P}});
        }
        if (nieuw && P != S)
            teamleider = recordtabellen::HernummerTeamleider(db, P, S) > 0;
        if (nieuw) {
            const db::Values l{{QStringLiteral("lid"), lid}};
            const bool uitslagen = db.exists(QStringLiteral("RndUitsl"), {{QStringLiteral("Lidnummer"), lid}});
            const bool bordUitslagen = db.exists(QStringLiteral("BrdUitsl"), {{QStringLiteral("LidNummer"), lid}});
            if (nieuw->getBool(QStringLiteral("Opgezegd"))) {
                if (uitslagen)
                    db.exec(QStringLiteral("UPDATE LedenGrp SET Speelt = 0 WHERE LidNummer = :lid"), l);
                else
                    db.exec(QStringLiteral("DELETE FROM LedenGrp WHERE LidNummer = :lid"), l);
                if (!bordUitslagen)
                    db.exec(QStringLiteral("DELETE FROM LedenExt WHERE LidNummer = :lid"), l);
                const std::optional<db::Row> rel = db.findRow(
                    QStringLiteral("Relaties"), {{QStringLiteral("Lidnummer"), lid}, {QStringLiteral("Jaar"), jaar}});
                if (rel) {
                    const int R = rel->getInt(QStringLiteral("Relatienummer"));
                    if (!db.exists(QStringLiteral("Boeking"), {{QStringLiteral("Relatienummer"), R}, {QStringLiteral("Jaar"), jaar}})) {
                        db.exec(QStringLiteral("DELETE FROM LedenFin WHERE Lidnummer = :lid"), l);
                        db.deleteRows(QStringLiteral("Relaties"), {{QStringLiteral("Relatienummer"), R}});
                        db.deleteRows(QStringLiteral("DebCredt"), {{QStringLiteral("Relatienummer"), R}});
                    }
                }
            } else {
                if (!nieuw->getBool(QStringLiteral("SpeeltIntern")))
                    db.exec(QStringLiteral("UPDATE LedenGrp SET Speelt = 0 WHERE LidNummer = :lid"), l);
                if (!nieuw->getBool(QStringLiteral("SpeeltExtern")) && !bordUitslagen)
                    db.exec(QStringLiteral("DELETE FROM LedenExt WHERE LidNummer = :lid"), l);
            }
        }
    }
    t.commit();
    return teamleider;
}

} // namespace club
