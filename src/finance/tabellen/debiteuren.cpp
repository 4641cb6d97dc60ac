/*
 * Reads and writes whole rows of Relaties and reads the booking lines that belong to a relation or
 * a document. Rows become structs through one converter for relations and one helper for lines, so
 * the queries differ only in their filter and order. The single write goes through the pen, which
 * must hear of a change of season before the row changes. Reads need only the database.
 */
#include "debiteuren.h"
#include "pentoegang.h"

#include "finance/tabellen/boeken.h"

namespace club::financien {

namespace {

QString L(const char* t) { return QString::fromLatin1(t); }

// A field added to Relatiegegevens belongs here and in the list of SchrijfRelatiegegevens. Written
// but not read here, it would replace the stored value by its default whenever a caller reads a
// relation, edits it and writes it back.
Relatiegegevens RelatieUitRij(const db::Row& r)
{
    Relatiegegevens g;
    g.Relatienummer = r.getInt(u"Relatienummer");
    g.SoortRelatie = r.getInt(u"SoortRelatie");
    g.SoortDebiteur = r.getInt(u"SoortDebiteur");
    g.Lidnummer = r.getInt(u"Lidnummer");
    g.Jaar = r.getInt(u"Jaar");
    g.Naam = r.getString(u"Naam");
    g.Voornaam = r.getString(u"Voornaam");
    g.Voorvoegsel = r.getString(u"Voorvoegsel");
    g.VoorLetters = r.getString(u"VoorLetters");
    g.Geslacht = r.getInt(u"Geslacht");
    g.Adres = r.getString(u"Adres");
    g.Postcode = r.getString(u"Postcode");
    g.Plaats = r.getString(u"Plaats");
    g.Telefoon = r.getString(u"Telefoon");
    g.Faxnummer = r.getString(u"Faxnummer");
    g.TelefoonPrive = r.getString(u"TelefoonPrive");
    g.EMail = r.getString(u"EMail");
    g.StandGrootboekRekening = r.getInt64(u"StandGrootboekRekening");
    g.NaamContactpersoon = r.getString(u"NaamContactpersoon");
    g.VoornaamContactpersoon = r.getString(u"VoornaamContactpersoon");
    g.VoorvoegselContactpersoon = r.getString(u"VoorvoegselContactpersoon");
    g.VoorLettersContactpersoon = r.getString(u"VoorLettersContactpersoon");
    return g;
}

// Empty text and the number 0 are stored as NULL, so SQL that compares such a column with 0 or ''
// does not find them. Reading gives 0 again for the number.
QVariant Tekst(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }
QVariant Getal(qint64 g) { return g ? QVariant(g) : QVariant(); }

// Expects a query with its values bound, and keeps the order of its ORDER BY.
std::vector<Boekingsregel> Regels(db::Query q)
{
    std::vector<Boekingsregel> uit;
    for (const db::Row& r : q.all())
        uit.push_back(RegelVanRij(r));
    return uit;
}

} // namespace

std::vector<Relatiegegevens> RelatiesVanSoort(db::Database& db, int jaar, int soort)
{
    // The relation number settles the order of equal names, so a list does not change order
    // between two reads.
    db::Query q = db.query(L("SELECT * FROM Relaties WHERE SoortRelatie = :soort AND Jaar = :DefJaar ORDER BY Naam COLLATE NAMES, Relatienummer"));
    q.bind(L("soort"), soort).bind(L("DefJaar"), jaar);
    std::vector<Relatiegegevens> uit;
    for (const db::Row& r : q.all())
        uit.push_back(RelatieUitRij(r));
    return uit;
}

std::optional<Relatiegegevens> LeesRelatiegegevens(db::Database& db, int relatie)
{
    const std::optional<db::Row> r = db.findRow(L("Relaties"), {{L("Relatienummer"), relatie}});
    return r ? std::optional<Relatiegegevens>(RelatieUitRij(*r)) : std::nullopt;
}

// Updates the row when the number exists, else inserts it under the number the caller chose.
// Beginsaldo and VorigeRelatie are not among the fields: an update leaves what the relation took
// over and from whom as it stands.
void SchrijfRelatiegegevens(Boekenpen& pen, const Relatiegegevens& g)
{
    db::Database& db = Pentoegang::db(pen);
    // Kept apart from the key, since the update finds its row by the key and sets only these; the
    // insert below joins the two.
    const db::Values velden{{L("SoortRelatie"), g.SoortRelatie},
                            {L("SoortDebiteur"), g.SoortDebiteur},
                            {L("Lidnummer"), Getal(g.Lidnummer)},
                            {L("Jaar"), g.Jaar},
                            {L("Naam"), Tekst(g.Naam)},
                            {L("Voornaam"), Tekst(g.Voornaam)},
                            {L("Voorvoegsel"), Tekst(g.Voorvoegsel)},
                            {L("VoorLetters"), Tekst(g.VoorLetters)},
                            {L("Geslacht"), g.Geslacht},
                            {L("Adres"), Tekst(g.Adres)},
                            {L("Postcode"), Tekst(g.Postcode)},
                            {L("Plaats"), Tekst(g.Plaats)},
                            {L("Telefoon"), Tekst(g.Telefoon)},
                            {L("Faxnummer"), Tekst(g.Faxnummer)},
                            {L("TelefoonPrive"), Tekst(g.TelefoonPrive)},
                            {L("EMail"), Tekst(g.EMail)},
                            {L("StandGrootboekRekening"), Getal(g.StandGrootboekRekening)},
                            {L("NaamContactpersoon"), Tekst(g.NaamContactpersoon)},
                            {L("VoornaamContactpersoon"), Tekst(g.VoornaamContactpersoon)},
                            {L("VoorvoegselContactpersoon"), Tekst(g.VoorvoegselContactpersoon)},
                            {L("VoorLettersContactpersoon"), Tekst(g.VoorLettersContactpersoon)}};
    const db::Values sleutel{{L("Relatienummer"), g.Relatienummer}};
    if (const std::optional<db::Row> oud = db.findRow(L("Relaties"), sleutel)) {
        // A relation moved to another season takes its lines' items along.
        if (oud->getInt(u"Jaar") != g.Jaar) {
            // Both seasons are read before the update, as the item in Beginsaldo counts in the
            // season of its row. With 25.00 moved from 2023 to 2024, the items of 2023 lose 25.00
            // and those of 2024 gain it; read after the update, neither difference would show.
            pen.VoorHeleWijziging(oud->getInt(u"Jaar"));
            pen.VoorHeleWijziging(g.Jaar);
        }
        db.updateRows(L("Relaties"), sleutel, velden);
        return;
    }
    db::Values alle = sleutel;
    alle.insert(alle.end(), velden.begin(), velden.end());
    db.insertRow(L("Relaties"), alle);
}

std::vector<Boekingsregel> RegelsVanRelatie(db::Database& db, int jaar, int relatie)
{
    // Line -1 is included here. Document numbers can recur across day books, so the day book comes
    // before the line number: on one date, document 5 of day book 1 is listed whole before
    // document 5 of day book 2.
    db::Query q = db.query(L("SELECT * FROM Boeking WHERE Jaar = :DefJaar AND Relatienummer = :relatie "
                             "ORDER BY Invoerdatum, Boekstuknummer, Dagboeknummer, Regelnummer"));
    q.bind(L("DefJaar"), jaar).bind(L("relatie"), relatie);
    return Regels(std::move(q));
}

std::vector<Boekingsregel> TegenregelsVanRelatie(db::Database& db, int jaar, int dagboek, int relatie)
{
    db::Query q = db.query(L("SELECT * FROM Boeking WHERE Jaar = :DefJaar AND Relatienummer = :relatie AND Dagboeknummer = :dagboek "
                             "AND Regelnummer = -1 ORDER BY Invoerdatum, Boekstuknummer"));
    q.bind(L("DefJaar"), jaar).bind(L("relatie"), relatie).bind(L("dagboek"), dagboek);
    return Regels(std::move(q));
}

// Does not filter on a relation, so lines of the document that carry none come along; line -1 is
// left out. A document without such lines gives an empty list.
std::vector<Boekingsregel> Boekstukregels(db::Database& db, int jaar, int dagboek, int boekstuk)
{
    db::Query q = db.query(L("SELECT * FROM Boeking WHERE Jaar = :DefJaar AND Dagboeknummer = :dagboek AND Boekstuknummer = :boekstuk "
                             "AND Regelnummer > 0 ORDER BY Regelnummer"));
    q.bind(L("DefJaar"), jaar).bind(L("dagboek"), dagboek).bind(L("boekstuk"), boekstuk);
    return Regels(std::move(q));
}

} // namespace club::financien
