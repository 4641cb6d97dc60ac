// Writes a big club to try the long jobs by hand: the club of many seasons of the benchmarks (tienjarig.h)
// at the size given, its persons with federation numbers, and beside it the federation's rating list for
// those persons. Not part of the test run.
//
//   tm_grooteclub <folder> [seasons persons competitions players bank-documents [older-version]]
//
// writes <folder>/Tesmar.sqlite and <folder>/ratinglijst.csv; with an older version (75 to 118) the database
// is the club as a database of that version held it, for the upgrade at the next start.
#include "oudedatabase.h"
#include "tienjarig.h"

#include "platform/db/database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

using namespace club;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 2) {
        std::fprintf(stderr, "usage: tm_grooteclub <folder> [seasons persons competitions players bank-documents [older-version]]\n");
        return 2;
    }
    auto getal = [&](int i, int standaard) { return a.size() > i ? a[i].toInt() : standaard; };
    bench::Omvang o;
    o.seizoenen = getal(2, 2);
    o.personen = getal(3, 2500);
    o.competities = getal(4, 2);
    o.deelnemers = getal(5, 400);
    o.bankstukken = getal(6, 4000);
    o.kasstukken = o.bankstukken / 4;
    o.wisselingen = o.personen / 20;

    const QString map = a[1];
    QDir().mkpath(map);
    const QString doel = map + QStringLiteral("/Tesmar.sqlite");
    bench::TienjarigeClub club(o);
    {
        db::Database db;
        db.open(club.bron, false);
        // Federation numbers for the persons: 8000000 + the person's number.
        db.exec(QStringLiteral("UPDATE Spelers SET Bondsnummer = CAST(8000000 + Spelernummer AS TEXT)"));
        db.close();
    }
    QFile::remove(doel);
    if (const int oud = getal(7, 0); oud > 0) {
        db::Database db;
        db.open(doel);
        test::MaakOudeDatabase(db, oud);
        test::KopieerNaarOudeDatabase(db, club.bron);
        db.close();
    } else if (!QFile::copy(club.bron, doel)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(doel));
        return 1;
    }
    QFile rating(map + QStringLiteral("/ratinglijst.csv"));
    if (!rating.open(QIODevice::WriteOnly))
        return 1;
    QByteArray t = "Relatienummer;Naam;Vereniging;Land;Rating\r\n";
    for (int i = 1; i <= o.personen; ++i)
        t += QStringLiteral("%1;Achternaam%2;Club;NED;%3\r\n").arg(8000000 + i).arg(i).arg(1000 + (i * 7) % 1500).toUtf8();
    rating.write(t);
    std::printf("%s\n", qPrintable(doel));
    return 0;
}
