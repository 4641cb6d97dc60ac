// Helpers of the text-table tests.
#include "tekstenhulp.h"

#include "database/schema.h"

#include <QFile>

namespace club::test {

TekstDb::TekstDb()
{
    schema::CreateSchema(db);
}

// The first seven values place a text; leesTekst looks for the same seven, so a row written here
// is read back with the same arguments.
void TekstDb::tekst(int taal, int h, int m, int s, int p, int soort, int volgNr, const QString& tekst, const QString& hint)
{
    db.insertRow(QStringLiteral("Teksten"), {{"Taal", taal}, {"Hoofdmenu", h}, {"Menu", m}, {"Submenu", s}, {"Prog", p},
                                             {"SoortTekstItem", soort}, {"VolgNr", volgNr}, {"Tekst", tekst}, {"HintTekst", hint}});
}

void TekstDb::lijstItem(int itemNr, int defAsciiLengte)
{
    db.insertRow(QStringLiteral("LijstItems"), {{"ItemNr", itemNr}, {"CijfersAchterKomma", false}, {"DefAsciiLengte", defAsciiLengte}});
}

// The values not asked for are fixed: in the list, not obligatory, and at list position 1, so
// several items of one list share that position.
void TekstDb::itemInLijst(int h, int m, int s, int p, int volgNr, int asciiLengte)
{
    db.insertRow(QStringLiteral("ItemsInLijst"), {{"Hoofdmenu", h}, {"Menu", m}, {"Submenu", s}, {"Prog", p}, {"VolgNr", volgNr},
                                                  {"InLijst", true}, {"Verplicht", false}, {"Uitlijnen", 0},
                                                  {"AsciiLengte", asciiLengte}, {"VolgNrInLijst", 1},
                                                  {"AantalCijfersAchterKomma", 0}});
}

QString TekstDb::leesTekst(int taal, int h, int m, int s, int p, int soort, int volgNr)
{
    const auto r = db.findRow(QStringLiteral("Teksten"), {{"Taal", taal}, {"Hoofdmenu", h}, {"Menu", m}, {"Submenu", s},
                                                          {"Prog", p}, {"SoortTekstItem", soort}, {"VolgNr", volgNr}});
    // The marker keeps a missing row apart from a row whose text is empty.
    return r ? r->getString(u"Tekst") : QStringLiteral("<none>");
}

QStringList inhoud(db::Database& db)
{
    QStringList rows;
    for (const char* tabel : {"Teksten", "Lijsten", "LijstItems", "ItemsInLijst"}) {
        db::Query q = db.query(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(tabel)));
        for (const db::Row& r : q.all()) {
            // The table's name leads, so that equal values in two tables still give different
            // lines.
            QStringList velden{QLatin1String(tabel)};
            // NULL is spelled out, or a column changed from NULL to an empty text would go
            // unnoticed.
            for (int i = 0; i < r.count(); ++i)
                velden << (r.value(i).isNull() ? QStringLiteral("NULL") : r.value(i).toString());
            rows << velden.join(QLatin1Char('|'));
        }
    }
    // The queries ask for no order, so sorting makes two readings comparable; duplicate rows
    // remain as separate lines.
    rows.sort();
    return rows;
}

QString schrijf(const QTemporaryDir& dir, const QString& naam, const QByteArray& inhoud)
{
    const QString pad = dir.filePath(naam);
    QFile f(pad);
    // Opened without the Text flag, so the bytes land as given on every platform; an existing file
    // of that name is replaced.
    if (f.open(QIODevice::WriteOnly))
        f.write(inhoud);
    return pad;
}

} // namespace club::test
