/*
 * Fills a database with an invented year of bookkeeping: accounts, day books and debtors first,
 * then the documents that refer to them, and last the counters and relation totals that follow
 * from those documents. SchrijfBoekjaar derives the amounts and numbers from loop indexes, so two
 * runs write the same books. BoekenSjabloon wraps it in one transaction on a fresh file and hands
 * out that file's path.
 */
#include "boekenpen.h"
#include "boekenjaar.h"

#include "clubbouwer.h"
#include "database/schema.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/relaties.h"

#include <QTemporaryDir>

namespace club::bench {

using namespace club::financien;

namespace {
QString F(const char* s) { return QString::fromLatin1(s); }
} // namespace

void SchrijfBoekjaar(db::Database& db, int jaar, int relatieVoor)
{
    test::ClubBouwer club(db, jaar);
    for (int r = 0; r < 40; ++r) {
        Rekening k;
        k.Rekeningnummer = 1000 + 100 * r;
        k.Omschrijving = QStringLiteral("Rekening %1").arg(r);
        k.Soort = r < 20 ? int(SoortRekening::Balans) : int(SoortRekening::Resultaat);
        k.CreditStandaard = r % 2 == 1;
        club.rekening(k);
    }
    const int tegen[] = {1100, 1200, 1000, 1300, 0};
    for (int d = 0; d < 5; ++d)
        club.dagboek({.Dagboeknummer = d + 1, .GrootboekRekening = tegen[d], .Soort = d, .Omschrijving = QStringLiteral("Dagboek %1").arg(d + 1)});
    for (int r = 1; r <= 50; ++r)
        club.relatie({.Relatienummer = relatieVoor + r, .SoortRelatie = int(SoortRelatie::Debiteur), .SoortDebiteur = int(SoortDebiteur::Overig),
                      .Naam = QStringLiteral("Debiteur %1").arg(r)});
    int nummers[5] = {};
    // 5000 / 4 gives 1,250 documents dealt in turn over books 1 to 4, so their counters end at
    // 313, 313, 312 and 312, and the fifth book's stays 0.
    for (int i = 0; i < JaarRegels / 4; ++i) {
        const int d = i % 4;
        Boekstuk b;
        b.Soort = SoortDagboek(d);
        b.Dagboeknummer = d + 1;
        b.Boekstuknummer = ++nummers[d];
        b.Tegenrekening = tegen[d];
        b.Invoerdatum = QDate(jaar, 7, 1).addDays(i % 365);
        b.Omschrijving = QStringLiteral("Boekstuk %1").arg(i);
        b.Relatienummer = d < 2 ? relatieVoor + 1 + i % 50 : 0;
        db::Currency saldo;
        for (int l = 0; l < 3; ++l) {
            Boekingsregel r;
            r.Rekeningnummer = 3000 + 100 * ((i + l) % 20);
            (l % 2 ? r.Debet : r.Credit) = db::Currency::fromUnits(10000 * (1 + (i * 7 + l) % 500));
            saldo += r.Credit - r.Debet;
            b.Regels.push_back(r);
        }
        b.Bedrag = saldo;
        b.EindBedrag = saldo;
        SchrijfBoekstuk(test::Pen(db), jaar, b);
    }
    for (int d = 0; d < 5; ++d)
        ZetTellers(test::Pen(db), jaar, d + 1, nummers[d]);
    HerbouwRelatieTotalen(test::Pen(db, QDate(jaar, 12, 31)), jaar);
}

const QString& BoekenSjabloon()
{
    // Static, so that the folder and the file in it last until the program ends.
    static QTemporaryDir dir;
    static QString pad;
    if (!pad.isEmpty())
        return pad;
    pad = dir.filePath(F("boeken.sqlite"));
    db::Database db;
    db.open(pad, true);
    schema::CreateSchema(db);
    db::Transaction t(db);
    SchrijfBoekjaar(db, BoekJaar);
    t.commit();
    return pad;
}

} // namespace club::bench
