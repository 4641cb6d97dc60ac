// The records of the text and list-layout files.
#include "tekstrecords.h"

#include "bestandfout.h"
#include "tagreader.h"

namespace club::tekstrecords {

namespace {

using V = VeldSoort;

// The kinds stand in the order LeesTekstItems reads them: seven numbers at positions 0 to 6, then
// the two texts at 7 and 8. A field added or moved here needs the same change in the positions
// used there. The object is built on the first call and shared by later ones.
const RecordSoort& tekstItemSoort()
{
    static const RecordSoort s{QStringLiteral("TekstItem"),
                               {V::Geheel, V::Geheel, V::Geheel, V::Geheel, V::Geheel, V::Geheel, V::Geheel, V::Tekst, V::Tekst},
                               250};
    return s;
}

const RecordSoort& lijstSoort()
{
    static const RecordSoort s{QStringLiteral("Lijst"), {V::Geheel, V::Geheel, V::Geheel, V::Geheel, V::Geheel}, 0};
    return s;
}

// Position 1 is the yes/no field, so LeesLijstItems reads it with b() and its neighbours with i().
const RecordSoort& lijstItemSoort()
{
    static const RecordSoort s{QStringLiteral("LijstItem"), {V::Geheel, V::JaNee, V::Geheel}, 0};
    return s;
}

// Eleven fields: the five key numbers at 0 to 4, the yes/no fields at 5 and 6, and four more
// numbers at 7 to 10.
const RecordSoort& itemInLijstSoort()
{
    static const RecordSoort s{QStringLiteral("ItemInLijst"),
                               {V::Geheel, V::Geheel, V::Geheel, V::Geheel, V::Geheel, V::JaNee, V::JaNee, V::Geheel,
                                V::Geheel, V::Geheel, V::Geheel},
                               0};
    return s;
}

// `n` counts from 0 and is not checked, so it must stay below the number of fields in the
// RecordSoort the record was read with. The same holds for b() and s().
int i(const GelezenRecord& r, int n)
{
    return r.waarden[size_t(n)].toInt();
}

bool b(const GelezenRecord& r, int n)
{
    return r.waarden[size_t(n)].toBool();
}

QString s(const GelezenRecord& r, int n)
{
    return r.waarden[size_t(n)].toString();
}

// Lijst and ItemInLijst have the same five key columns. In ItemInLijst the VolgNr is the number of
// an item, the one LijstItem calls ItemNr.
db::Values lijstSleutel(int h, int m, int sm, int p, int v)
{
    return {{QStringLiteral("Hoofdmenu"), h}, {QStringLiteral("Menu"), m}, {QStringLiteral("Submenu"), sm},
            {QStringLiteral("Prog"), p}, {QStringLiteral("VolgNr"), v}};
}

} // namespace

// One place can hold texts of several kinds, each with its own numbering, so the kind belongs to
// the key as much as the number does.
db::Values TekstItem::sleutel() const
{
    return {{QStringLiteral("Taal"), Taal}, {QStringLiteral("Hoofdmenu"), HoofdMenu}, {QStringLiteral("Menu"), Menu},
            {QStringLiteral("Submenu"), SubMenu}, {QStringLiteral("Prog"), Prog},
            {QStringLiteral("SoortTekstItem"), SoortTekstItem}, {QStringLiteral("VolgNr"), VolgNr}};
}

// Starting from the key gives VoegToe a complete row, and the key columns in it cannot differ from
// those of sleutel().
db::Values TekstItem::waarden() const
{
    db::Values v = sleutel();
    v.emplace_back(QStringLiteral("Tekst"), Tekst);
    v.emplace_back(QStringLiteral("HintTekst"), HintTekst);
    return v;
}

db::Values Lijst::sleutel() const
{
    return lijstSleutel(HoofdMenu, Menu, SubMenu, Prog, VolgNr);
}

// The number alone is the key: an item is described once, whichever lists use it.
db::Values LijstItem::sleutel() const
{
    return {{QStringLiteral("ItemNr"), ItemNr}};
}

db::Values LijstItem::waarden() const
{
    return {{QStringLiteral("ItemNr"), ItemNr}, {QStringLiteral("CijfersAchterKomma"), CijfersAchterKomma},
            {QStringLiteral("DefAsciiLengte"), DefAsciiLengte}};
}

db::Values ItemInLijst::sleutel() const
{
    return lijstSleutel(HoofdMenu, Menu, SubMenu, Prog, VolgNr);
}

db::Values ItemInLijst::waarden() const
{
    db::Values v = sleutel();
    v.emplace_back(QStringLiteral("InLijst"), InLijst);
    v.emplace_back(QStringLiteral("Verplicht"), Verplicht);
    v.emplace_back(QStringLiteral("Uitlijnen"), Uitlijnen);
    v.emplace_back(QStringLiteral("AsciiLengte"), AsciiLengte);
    v.emplace_back(QStringLiteral("VolgNrInLijst"), VolgNrInLijst);
    v.emplace_back(QStringLiteral("AantalCijfersAchterKomma"), AantalCijfersAchterKomma);
    return v;
}

// The braces fill TekstItem by position. Its member order, the positions in tekstItemSoort and the
// arguments here must agree, and since most are plain numbers the compiler does not notice two
// that are swapped. The line number goes along so that a later VoegToe can name it.
std::vector<TekstItem> LeesTekstItems(const QStringList& regels, const QString& bestand)
{
    std::vector<TekstItem> out;
    for (const GelezenRecord& r : LeesRecordSoort(regels, tekstItemSoort(), bestand))
        out.push_back({i(r, 0), i(r, 1), i(r, 2), i(r, 3), i(r, 4), i(r, 5), i(r, 6), s(r, 7), s(r, 8), r.regel});
    return out;
}

std::vector<Lijst> LeesLijsten(const QStringList& regels, const QString& bestand)
{
    std::vector<Lijst> out;
    for (const GelezenRecord& r : LeesRecordSoort(regels, lijstSoort(), bestand))
        out.push_back({i(r, 0), i(r, 1), i(r, 2), i(r, 3), i(r, 4), r.regel});
    return out;
}

std::vector<LijstItem> LeesLijstItems(const QStringList& regels, const QString& bestand)
{
    std::vector<LijstItem> out;
    for (const GelezenRecord& r : LeesRecordSoort(regels, lijstItemSoort(), bestand))
        out.push_back({i(r, 0), b(r, 1), i(r, 2), r.regel});
    return out;
}

std::vector<ItemInLijst> LeesItemsInLijst(const QStringList& regels, const QString& bestand)
{
    std::vector<ItemInLijst> out;
    for (const GelezenRecord& r : LeesRecordSoort(regels, itemInLijstSoort(), bestand))
        out.push_back({i(r, 0), i(r, 1), i(r, 2), i(r, 3), i(r, 4), b(r, 5), b(r, 6), i(r, 7), i(r, 8), i(r, 9), i(r, 10), r.regel});
    return out;
}

// The same lines are gone through three times, once for each kind of record. An exception from one
// of the passes leaves the caller with no partly filled result.
LijstBestand LeesLijstBestand(const QStringList& regels, const QString& bestand)
{
    LijstBestand l;
    l.lijsten = LeesLijsten(regels, bestand);
    l.items = LeesLijstItems(regels, bestand);
    l.itemsInLijst = LeesItemsInLijst(regels, bestand);
    // Only the first empty kind is named, in this order: with lists present but both other kinds
    // empty, the message speaks of LijstItem. A null pointer means that all three have records.
    const char* leeg = l.lijsten.empty() ? "Lijst" : l.items.empty() ? "LijstItem" : l.itemsInLijst.empty() ? "ItemInLijst" : nullptr;
    if (leeg)
        throw BestandFout(BestandFout::Soort::GeenGegevens,
                          QStringLiteral("The file %1 holds no %2 records").arg(bestand, QLatin1String(leeg)));
    return l;
}

void VoegToe(db::Database& db, const QString& tabel, const db::Values& waarden, const QString& bestand, int regel)
{
    try {
        db.insertRow(tabel, waarden);
    } catch (const db::DbError& e) {
        // Other database errors say nothing about the file and go on to the caller unchanged.
        if (e.kind() != db::ErrorKind::KeyViolation)
            throw;
        // This conclusion holds only when the table had no rows with the file's keys before the
        // filling began. A row left from earlier would be reported as a record given twice.
        throw BestandFout(BestandFout::Soort::Beschadigd,
                          QStringLiteral("The file %1 is damaged at line %2: the record is given twice").arg(bestand).arg(regel),
                          regel);
    }
}

} // namespace club::tekstrecords
