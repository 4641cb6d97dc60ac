// Helpers of the text-table tests: a database with the schema, rows written directly, and the whole
// contents of the text and list tables for "nothing changed" comparisons.
#pragma once

#include "testsupport.h"

#include <QStringList>

namespace club::test {

// A temporary database holding every table of the schema.
struct TekstDb : TempDb {
    TekstDb();
    void tekst(int taal, int h, int m, int s, int p, int soort, int volgNr, const QString& tekst, const QString& hint = {});
    void lijstItem(int itemNr, int defAsciiLengte);
    void itemInLijst(int h, int m, int s, int p, int volgNr, int asciiLengte);
    QString leesTekst(int taal, int h, int m, int s, int p, int soort, int volgNr); // "<none>" when absent
};

// Every row of Teksten, Lijsten, LijstItems and ItemsInLijst, as sorted text.
QStringList inhoud(db::Database& db);

// Writes `regels` to `naam` in `dir`, lines ended by LF, and returns the path.
QString schrijf(const QTemporaryDir& dir, const QString& naam, const QByteArray& inhoud);

} // namespace club::test
