// Old data that earlier versions left in a database of the current version, mended once as the start brings the
// database up to date.
#include "upgrade.h"

#include "stap.h"

#include "competition/woorden/competitiecodes.h"

#include <vector>

namespace club::upgrade {

namespace {

// What one mending changes: the rows it finds and what they get.
struct Herstel {
    const QString& tabel;
    QString waar; // the rows to mend
    QString zet;  // what they get
};

// A result of a kind that earns its points by the kind alone (an apology, a bye, an exemption, another reason)
// holds a loss as the results entry stores it: an older version left a bye scored 2, which no standings
// calculation reads, no import takes and the documents write as 0.
const QString AfwezigheidMetScore = QStringLiteral("WedstrijdType IN (%1, %2, %3, %4) AND COALESCE(Score, %5) <> %5")
                                        .arg(int(WedstrijdType::Afgezegd))
                                        .arg(int(WedstrijdType::Oneven))
                                        .arg(int(WedstrijdType::Vrijgesteld))
                                        .arg(int(WedstrijdType::OverigeReden))
                                        .arg(int(Uitslagscore::Verlies));
const QString ScoreVerlies = QStringLiteral("Score = %1").arg(int(Uitslagscore::Verlies));

// A round result without an opponent has none (0), as every reader counts it; a playing participant plays from
// round 1 at the earliest.
const Herstel Herstellingen[] = {
    {tabel::RndUitsl, QStringLiteral("LidnummerTegenstander IS NULL"), QStringLiteral("LidnummerTegenstander = 0")},
    {tabel::LedenGrp, QStringLiteral("Speelt <> 0 AND COALESCE(RondeVanStartPunten, 0) < 1"), QStringLiteral("RondeVanStartPunten = 1")},
    {tabel::RndUitsl, AfwezigheidMetScore, ScoreVerlies},
};

} // namespace

int HerstelOudeGegevens(db::Database& db)
{
    std::vector<const Herstel*> nodig;
    for (const Herstel& h : Herstellingen)
        if (db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE %2)").arg(h.tabel, h.waar)).toBool())
            nodig.push_back(&h);
    if (nodig.empty())
        return 0;
    db::Transaction t(db);
    int rijen = 0;
    for (const Herstel* h : nodig)
        rijen += db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(h->tabel, h->zet, h->waar));
    t.commit();
    return rijen;
}

} // namespace club::upgrade
