// What the upgrade steps share: the context of one step and its ways of changing the database.
#pragma once

#include "app/state/omgeving.h"
#include "platform/db/database.h"

namespace club::upgrade {

// The tables the steps write in SQL, named once as data: the upgrade walks the whole database in
// the shapes of its earlier versions, which the owners' modules do not read.
namespace tabel {
inline const QString Algemeen = QStringLiteral("Algemeen");
inline const QString Groepgeg = QStringLiteral("Groepgeg");
inline const QString Jaargeg = QStringLiteral("Jaargeg");
inline const QString RndUitsl = QStringLiteral("RndUitsl");
inline const QString ItemsInLijst = QStringLiteral("ItemsInLijst");
inline const QString Teksten = QStringLiteral("Teksten");
inline const QString Spelers = QStringLiteral("Spelers");
inline const QString Leden = QStringLiteral("Leden");
inline const QString LedenGrp = QStringLiteral("LedenGrp");
inline const QString Betalingsagenda = QStringLiteral("Betalingsagenda");
inline const QString CompetitieTeams = QStringLiteral("CompetitieTeams");
} // namespace tabel

// One step at work, inside the transaction that also stores its version.
class Stap {
public:
    explicit Stap(Omgeving& o) : o(o), db(o.db) {}

    // Adds the column to the table in its type of the schema when the table lacks it, and gives
    // every row the value of `begin`, an expression over the row's own columns (nullptr leaves the
    // rows empty). Returns whether the column was added. `params` are bound in the expression.
    bool Kolom(const char* tabel, const char* kolom, const QString& begin, const db::Values& params = {});
    // The same for a column the schema no longer has, in the type given.
    bool OudeKolom(const char* tabel, const db::FieldDef& veld, const QString& begin, const db::Values& params = {});
    // Creates the table as the schema defines it when the database lacks it.
    void Tabel(const char* tabel);
    // Gives the column the type and length of the schema when it has another.
    void KolomType(const char* tabel, const char* kolom);
    // Whether the table has the column (any case).
    bool HeeftKolom(const char* tabel, const char* kolom) const;

    Omgeving& o;
    db::Database& db;
};

// The conversion of members and teams of step 107: tournament players get their own numbers, and
// the entries of competitions of several boards a game in the current season become teams.
void ZetToernooispelersEnTeamsOm(Stap& s);

} // namespace club::upgrade
