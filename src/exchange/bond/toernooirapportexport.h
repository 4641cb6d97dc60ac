// A competition's tournament report for the federation's rating office: the rounds to propose, the
// checks, the report read from the database (engine/toernooirapport.h writes its records), and what the
// report leaves behind once it has been saved or sent: the players' sequence numbers in report order and
// the last round reported. Nothing is written before the report has left the program.
#pragma once

#include "exchange/bond/bondsomgeving.h"

#include <QByteArray>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace club::bondsbestand {

// The rounds a report of competition `c` proposes: after the last one reported up to the last one
// entered; from round 1 again (`alGemeld`) when every entered round has been reported.
struct RondeBereik {
    int van = 1, tm = 0;
    bool alGemeld = false;
};
RondeBereik VoorgesteldeRonden(const TGroepgegRij& c);

struct RapportInvoer {
    int groep = 1;
    int van = 1, tm = 0;
    QString toernooi, vereniging, plaats, tempo, inzender, email;
};

struct Rapport {
    int groep = 0, tm = 0;
    QStringList regels;
    std::vector<std::pair<int, int>> volgnummers; // (member, sequence number): the report's order
};

// Checks the competition, the boxes and the players, asking where the report may go on (no rated player,
// fewer than half rated), and reads the report. Writes nothing; nullopt when it stopped, the user told why.
std::optional<Rapport> MaakRapport(BondsOmgeving& o, const RapportInvoer& in);

// The report as a file: Windows-1252, CR LF after every record.
QByteArray RapportBestand(const Rapport& r);

// The name the report is proposed under: the competition's name with ".txt" (at most 64 characters in
// all, without characters a file name cannot hold), "Comp<n>.txt" without a name.
QString RapportBestandsnaam(const QString& competitienaam, int groep);

// After the report was saved or sent: the reported players take their sequence numbers in report
// order and the competition remembers the last round reported, in one transaction. False after a
// failure, which the user has been told; the settings record then stays as it was.
bool LegRapportVast(BondsOmgeving& o, const Rapport& r);

} // namespace club::bondsbestand
