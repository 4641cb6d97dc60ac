// What the benchmarks of a club's history share: a new installation with its settings rows, and the
// seeded rounds of a competition written as the program stores them.
#pragma once

#include "clubbouwer.h"

#include <QDate>
#include <QString>
#include <random>
#include <vector>

namespace club {
struct Programma;
struct UitslagRegel;
struct TGroepgegRij;
} // namespace club

namespace club::bench {

// The pairing and results of one round: a seeded shuffle of the participants, paired in turn.
std::vector<UitslagRegel> Partijen(std::vector<int> deelnemers, std::mt19937& gen);

// The database of a new installation in folder `map` (made when missing), made on `vandaag` as the
// program makes it, with its general settings row (the texts those the program ships, the season
// starting in September) and the club's row; the path of its file.
QString NieuweInstallatie(const QString& map, const QDate& vandaag);

// Persons 1 to `aantal` ("Voornaam<n> Achternaam<n>"), in one transaction.
void Personen(db::Database& db, int aantal);

// The settings row of competition `g` of season `jaar`: "Competitie <g>", points system
// `puntenSysteem`, at most `maxRonden` rounds, `gespeeld` rounds entered and paired, to be recalculated.
void CompetitieRij(db::Database& db, int jaar, int g, int puntenSysteem, int maxRonden, int gespeeld);

// Rounds 1 to `ronden` of competition `g` (settings `comp`) of the builder's season between
// `deelnemers`: each round's date, pairing and result rows (Partijen).
void SpeelRonden(test::ClubBouwer& club, const TGroepgegRij& comp, int g, const std::vector<int>& deelnemers, int ronden,
                 std::mt19937& gen);

// The standings list, the cross table and the score table of the program's last entered round of
// competition 1 as HTML pages, each read from the database as its dialog reads it; the size of the pages.
// Not inlined, so that a profiler names it.
[[gnu::noinline]] qsizetype LijstenVanDeRonde(Programma& p);

} // namespace club::bench
