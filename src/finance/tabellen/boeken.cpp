/*
 * Stores and reads a season's ledger: accounts, day books, documents with their booking lines, and
 * part of the payment agenda. Reads need only the database, while changes take a Boekenpen and get
 * its database from Pentoegang. Where a change affects balances the pen is told as well: amounts
 * go through Regel or Startbedrag, and a change that no single amount describes calls
 * VoorHeleWijziging before the rows are touched. A document passes its check, is shaped into a
 * head and lines and is inserted in that order; reading reverses this. No transaction is started
 * here, so callers must hold one around changes of several steps.
 */
#include "boeken.h"
#include "pentoegang.h"

#include <algorithm>
#include <map>

namespace club::financien {

namespace {

// The season is not part of the result, so callers must carry `jaar` alongside an account. The
// columns OvergedragenVan and Overgedragen are not carried either; code that needs them has to
// keep the row itself.
Rekening RekeningUitRij(const db::Row& r)
{
    Rekening k;
    k.Rekeningnummer = r.getInt64(u"Rekeningnummer");
    k.Soort = r.getInt(u"Soort");
    k.Type = r.getInt(u"Type");
    k.Omschrijving = r.getString(u"Omschrijving");
    k.Startbedrag = r.getCurrency(u"Startbedrag");
    k.CreditStandaard = r.getBool(u"CreditStandaard");
    k.Verdichting = r.getInt(u"Verdichting");
    k.BTWStandaard = r.getInt(u"BTWStandaard");
    return k;
}

// This converter does fill in the season, unlike the others beside it: a planned payment can be
// found across seasons, and VoegBetalingToe takes the season from the row instead of a parameter.
AgendaRij AgendaUitRij(const db::Row& r)
{
    AgendaRij a;
    a.Jaar = r.getInt(u"Jaar");
    a.Volgnummer = r.getInt(u"Volgnummer");
    a.Rekeningnummer = r.getInt64(u"Rekeningnummer");
    a.Invoerdatum = r.getDate(u"Invoerdatum");
    a.Relatienummer = r.getInt(u"Relatienummer");
    a.TegenRekening = r.getInt64(u"TegenRekening");
    a.TotaalBedrag = r.getCurrency(u"TotaalBedrag");
    a.Omschrijving = r.getString(u"Omschrijving");
    a.DebetCredit = r.getInt(u"DebetCredit");
    a.SoortBoeking = r.getInt(u"SoortBoeking");
    a.Frequentie = r.getInt(u"Frequentie");
    a.Dagboeknummer = r.getInt(u"Dagboeknummer");
    a.Boekstuknummer = r.getInt(u"Boekstuknummer");
    a.OorsprongVolgnr = r.getInt(u"OorsprongVolgnr");
    return a;
}

Dagboek DagboekUitRij(const db::Row& r)
{
    Dagboek d;
    d.Dagboeknummer = r.getInt(u"Dagboeknummer");
    d.GrootboekRekening = r.getInt(u"GrootboekRekening");
    d.Soort = r.getInt(u"Soort");
    d.Omschrijving = r.getString(u"Omschrijving");
    d.Laatstingevoerdeboekstuk = r.getInt(u"Laatstingevoerdeboekstuk");
    d.Laatstingevoerdeafschrift = r.getInt(u"Laatstingevoerdeafschrift");
    d.IBAN = r.getString(u"IBAN");
    return d;
}

Boekstukkop KopUitRij(const db::Row& r)
{
    Boekstukkop k;
    k.Dagboeknummer = r.getInt(u"Dagboeknummer");
    k.Boekstuknummer = r.getInt(u"Boekstuknummer");
    k.Invoerdatum = r.getDate(u"Invoerdatum");
    k.TotaalBedrag = r.getCurrency(u"TotaalBedrag");
    k.BeginBedrag = r.getCurrency(u"BeginBedrag");
    k.EindBedrag = r.getCurrency(u"EindBedrag");
    k.Valuta = r.getInt(u"Valuta");
    k.Afschriftnummer = r.getInt(u"Afschriftnummer");
    return k;
}

Boekingsregel RegelUitRij(const db::Row& r)
{
    Boekingsregel b;
    b.Dagboeknummer = r.getInt(u"Dagboeknummer");
    b.Boekstuknummer = r.getInt(u"Boekstuknummer");
    b.Regelnummer = r.getInt(u"Regelnummer");
    b.Rekeningnummer = r.getInt64(u"Rekeningnummer");
    b.Invoerdatum = r.getDate(u"Invoerdatum");
    b.Relatienummer = r.getInt(u"Relatienummer");
    b.Debet = r.getCurrency(u"Debet");
    b.Credit = r.getCurrency(u"Credit");
    b.Omschrijving = r.getString(u"Omschrijving");
    b.SoortBoeking = r.getInt(u"SoortBoeking");
    b.DebCredRekening = r.getInt(u"DebCredRekening");
    return b;
}

// The same pair of columns also occurs in Boekstuk, so this key selects either one day book or all
// documents in it, depending on the table it is used with.
db::Values DagboekSleutel(int jaar, int dagboek)
{
    return {{QStringLiteral("Dagboeknummer"), dagboek}, {QStringLiteral("Jaar"), jaar}};
}

// Document numbers are only meaningful within a day book and a season. On Boekstuk this key names
// one head; on Boeking it names all lines of that document, as the line number is left out.
db::Values BoekstukSleutel(int jaar, int dagboek, int boekstuk)
{
    return {{QStringLiteral("Dagboeknummer"), dagboek}, {QStringLiteral("Jaar"), jaar}, {QStringLiteral("Boekstuknummer"), boekstuk}};
}

QString Fout(BoekstukFout f)
{
    // There is no default label, so a compiler can warn when a new value of BoekstukFout gets no
    // text. Geen leaves the switch and gives an empty string, which SchrijfBoekstuk does not reach
    // because it asks only after a failed check.
    switch (f) {
    case BoekstukFout::Geen: break;
    case BoekstukFout::TeWeinigRegels: return QStringLiteral("the document has too few lines");
    case BoekstukFout::TeVeelRegels: return QStringLiteral("the document has too many lines");
    case BoekstukFout::TweeZijden: return QStringLiteral("a line of the document has an amount on both sides");
    case BoekstukFout::GeenRekening: return QStringLiteral("a line of the document has no account");
    case BoekstukFout::NietInEvenwicht: return QStringLiteral("the lines of the document do not add up to its amount");
    }
    return {};
}

// Whether a day book of kind `soort` holds the relations' items on its account (PostrekeningenSql).
bool IsPostdagboek(int soort)
{
    return soort == int(SoortDagboek::Inkoop) || soort == int(SoortDagboek::Verkoop);
}

// Whether an account of a season linked at start took over its opening as it stands with no amount noted
// (MarkeerGekoppeld): a hand change of the opening notes the opening before it as taken over.
bool GekoppeldOngenoteerd(const db::Row& r)
{
    // Both columns are needed: the first shows that the opening came from another season, the
    // second whether an amount was already noted. Once an amount is noted this is false, so later
    // changes of the opening leave the first noted amount in place.
    return !r.value(QStringLiteral("OvergedragenVan")).isNull() && r.value(QStringLiteral("Overgedragen")).isNull();
}

// Boeking has the same two columns, so this key also finds the booking lines on an account, as
// RekeningGeboekt does.
db::Values RekeningSleutel(int jaar, qint64 rekening)
{
    return {{QStringLiteral("Rekeningnummer"), rekening}, {QStringLiteral("Jaar"), jaar}};
}

} // namespace

// These four give the converters above to other code that runs its own queries, so that each table
// has one mapping from columns to fields. Columns are read by name, so such a query must select
// all columns the converter asks for, as SELECT * does.
Rekening RekeningVanRij(const db::Row& r) { return RekeningUitRij(r); }
AgendaRij BetalingVanRij(const db::Row& r) { return AgendaUitRij(r); }
Dagboek DagboekVanRij(const db::Row& r) { return DagboekUitRij(r); }
Boekingsregel RegelVanRij(const db::Row& r) { return RegelUitRij(r); }

std::vector<Rekening> Rekeningen(db::Database& db, int jaar)
{
    db::Query q = db.query(QStringLiteral("SELECT * FROM Rekening WHERE Jaar = :jaar ORDER BY Rekeningnummer"));
    q.bind(QStringLiteral("jaar"), jaar);
    std::vector<Rekening> uit;
    for (const db::Row& r : q.all())
        uit.push_back(RekeningUitRij(r));
    return uit;
}

std::optional<Rekening> LeesRekening(db::Database& db, int jaar, qint64 rekening)
{
    const std::optional<db::Row> r = db.findRow(QStringLiteral("Rekening"), RekeningSleutel(jaar, rekening));
    if (!r)
        return std::nullopt;
    return RekeningUitRij(*r);
}

void WijzigRekening(Boekenpen& pen, int jaar, const Rekening& r)
{
    db::Database& db = Pentoegang::db(pen);
    // The raw row is kept next to the converted account because the test for a linked opening
    // needs columns that Rekening does not have. A missing account ends the call before the pen
    // hears of anything.
    const std::optional<db::Row> rij = db.findRow(QStringLiteral("Rekening"), RekeningSleutel(jaar, r.Rekeningnummer));
    if (!rij)
        return;
    // The stored values decide what the pen is told. With kind and grouping unchanged it gets the
    // difference: an opening going from 100.00 to 130.00 is reported as 30.00, and an unchanged
    // one as zero. When either differs, the whole-change call replaces this, so the difference is
    // not reported as well.
    const Rekening oud = RekeningUitRij(*rij);
    // Another kind or grouping moves the account's closing, or the year's result, whole.
    if (oud.Soort != r.Soort || oud.Verdichting != r.Verdichting)
        pen.VoorHeleWijziging(jaar);
    else
        pen.Startbedrag(jaar, r.Rekeningnummer, r.Startbedrag - oud.Startbedrag);
    // Type and BTWStandaard are not written, so what the caller has in those fields of `r` is
    // ignored and the stored values stay.
    db::Values w{{QStringLiteral("Soort"), r.Soort},
                 {QStringLiteral("Omschrijving"), r.Omschrijving},
                 {QStringLiteral("Startbedrag"), QVariant::fromValue(r.Startbedrag)},
                 {QStringLiteral("CreditStandaard"), r.CreditStandaard},
                 {QStringLiteral("Verdichting"), r.Verdichting}};
    // The old opening is noted, not the new one, and only when the amount really changes: editing
    // just the description must not mark a linked opening as changed by hand.
    if (r.Startbedrag != oud.Startbedrag && GekoppeldOngenoteerd(*rij))
        w.emplace_back(QStringLiteral("Overgedragen"), QVariant::fromValue(oud.Startbedrag));
    db.updateRows(QStringLiteral("Rekening"), RekeningSleutel(jaar, r.Rekeningnummer), w);
}

void VerwijderRekening(Boekenpen& pen, int jaar, qint64 rekening)
{
    db::Database& db = Pentoegang::db(pen);
    // The pen is told while the account still exists. Nothing here checks whether the account is
    // in use; RekeningGeboekt and RekeningInGebruik answer that and have to be asked beforehand.
    pen.VoorHeleWijziging(jaar);
    db.deleteRows(QStringLiteral("Rekening"), RekeningSleutel(jaar, rekening));
}

bool RekeningGeboekt(db::Database& db, int jaar, qint64 rekening)
{
    return db.exists(QStringLiteral("Boeking"), RekeningSleutel(jaar, rekening));
}

bool RekeningInGebruik(db::Database& db, int jaar, qint64 rekening)
{
    const db::Values w{{QStringLiteral("jaar"), jaar}, {QStringLiteral("nr"), rekening}};
    // A planned payment can use an account in two ways, as the account it is planned on or as its
    // counter account, and either one counts. Booking lines are not looked at here, so a caller
    // that wants to delete an account must ask RekeningGeboekt too.
    return db.scalar(QStringLiteral("SELECT EXISTS(SELECT 1 FROM Dagboek WHERE Jaar = :jaar AND GrootboekRekening = :nr) "
                                    "OR EXISTS(SELECT 1 FROM Betalingsagenda WHERE Jaar = :jaar "
                                    "AND (Rekeningnummer = :nr OR TegenRekening = :nr))"),
                     w)
        .toBool();
}

bool RekeningBestaat(db::Database& db, int jaar, qint64 rekening)
{
    return db.exists(QStringLiteral("Rekening"), RekeningSleutel(jaar, rekening));
}

void VoegRekeningToe(Boekenpen& pen, int jaar, const Rekening& r)
{
    db::Database& db = Pentoegang::db(pen);
    // A new account is announced as a whole change even when its opening is zero; its opening is
    // therefore not passed to Startbedrag separately.
    pen.VoorHeleWijziging(jaar);
    db.insertRow(QStringLiteral("Rekening"), {{QStringLiteral("Rekeningnummer"), r.Rekeningnummer},
                                              {QStringLiteral("Jaar"), jaar},
                                              {QStringLiteral("Soort"), r.Soort},
                                              {QStringLiteral("Type"), r.Type},
                                              {QStringLiteral("Omschrijving"), r.Omschrijving},
                                              {QStringLiteral("Startbedrag"), QVariant::fromValue(r.Startbedrag)},
                                              {QStringLiteral("CreditStandaard"), r.CreditStandaard},
                                              {QStringLiteral("Verdichting"), r.Verdichting},
                                              {QStringLiteral("BTWStandaard"), r.BTWStandaard}});
}

void TelBijStartbedrag(Boekenpen& pen, int jaar, qint64 rekening, db::Currency bedrag)
{
    // The amount is added to the stored opening, so repeating the call adds it again. For an
    // account that does not exist, nothing is written and the pen is not told.
    db::Database& db = Pentoegang::db(pen);
    const db::Values k = RekeningSleutel(jaar, rekening);
    const std::optional<db::Row> r = db.findRow(QStringLiteral("Rekening"), k);
    if (!r)
        return;
    const db::Currency nu = r->getCurrency(u"Startbedrag");
    // For a linked account with an opening of 100.00 and nothing noted, adding 25.00 stores 125.00
    // and notes 100.00 as taken over. Adding another 10.00 stores 135.00 and leaves the note at
    // 100.00, because the test then fails.
    db::Values w{{QStringLiteral("Startbedrag"), QVariant::fromValue(nu + bedrag)}};
    if (GekoppeldOngenoteerd(*r))
        w.emplace_back(QStringLiteral("Overgedragen"), QVariant::fromValue(nu));
    db.updateRows(QStringLiteral("Rekening"), k, w);
    // The pen gets the added amount and not the new total, in line with the difference that
    // WijzigRekening reports.
    pen.Startbedrag(jaar, rekening, bedrag);
}

std::vector<std::pair<qint32, QString>> CreditRekeningen(db::Database& db, int jaar)
{
    std::vector<std::pair<qint32, QString>> k;
    // CreditStandaard is itself the condition, so only accounts whose normal side is credit come
    // back.
    db::Query q = db.query(QStringLiteral("SELECT Rekeningnummer, Omschrijving FROM Rekening WHERE Jaar = "
                                          ":DefJaar AND CreditStandaard ORDER BY Rekeningnummer"));
    q.bind(QStringLiteral("DefJaar"), jaar);
    while (q.next())
        k.emplace_back(q.row().getInt(u"Rekeningnummer"), q.row().getString(u"Omschrijving"));
    return k;
}

bool HeeftBoeken(db::Database& db)
{
    // Both tables are counted over all seasons, so an old season's accounts are enough to say that
    // there are books. The day books are counted only when there is no account at all.
    return db.count(QStringLiteral("Rekening")) > 0 || db.count(QStringLiteral("Dagboek")) > 0;
}

bool DagboekBestaat(db::Database& db, int jaar, int dagboek)
{
    return db.exists(QStringLiteral("Dagboek"), DagboekSleutel(jaar, dagboek));
}

std::optional<Dagboek> LeesDagboek(db::Database& db, int jaar, int dagboek)
{
    const std::optional<db::Row> r = db.findRow(QStringLiteral("Dagboek"), DagboekSleutel(jaar, dagboek));
    if (!r)
        return std::nullopt;
    return DagboekUitRij(*r);
}

void ZetTellers(Boekenpen& pen, int jaar, int dagboek, int laatsteBoekstuk, std::optional<int> laatsteAfschrift)
{
    db::Database& db = Pentoegang::db(pen);
    // The document counter is always set, to a lower value too if that is given. Without a
    // statement number its column stays out of the update, so the stored statement counter
    // survives; passing 0 would overwrite it.
    db::Values w{{QStringLiteral("Laatstingevoerdeboekstuk"), laatsteBoekstuk}};
    if (laatsteAfschrift)
        w.emplace_back(QStringLiteral("Laatstingevoerdeafschrift"), *laatsteAfschrift);
    db.updateRows(QStringLiteral("Dagboek"), DagboekSleutel(jaar, dagboek), w);
}

void VoegDagboekToe(Boekenpen& pen, int jaar, const Dagboek& d)
{
    db::Database& db = Pentoegang::db(pen);
    // A purchase or sales day book's account holds the relations' items.
    if (IsPostdagboek(d.Soort))
        pen.VoorHeleWijziging(jaar);
    db.insertRow(QStringLiteral("Dagboek"), {{QStringLiteral("Dagboeknummer"), d.Dagboeknummer},
                                             {QStringLiteral("Jaar"), jaar},
                                             {QStringLiteral("GrootboekRekening"), d.GrootboekRekening},
                                             {QStringLiteral("Soort"), d.Soort},
                                             {QStringLiteral("Omschrijving"), d.Omschrijving},
                                             {QStringLiteral("Laatstingevoerdeboekstuk"), d.Laatstingevoerdeboekstuk},
                                             {QStringLiteral("Laatstingevoerdeafschrift"), d.Laatstingevoerdeafschrift},
                                             {QStringLiteral("IBAN"), d.IBAN}});
}

std::vector<Dagboek> Dagboeken(db::Database& db, int jaar)
{
    // Sorting by kind first keeps day books of one kind together, and the number settles the order
    // within a kind.
    db::Query q = db.query(QStringLiteral("SELECT * FROM Dagboek WHERE Jaar = :jaar ORDER BY Soort, Dagboeknummer"));
    q.bind(QStringLiteral("jaar"), jaar);
    std::vector<Dagboek> uit;
    for (const db::Row& r : q.all())
        uit.push_back(DagboekUitRij(r));
    return uit;
}

std::optional<Dagboek> DagboekVanSoort(db::Database& db, int jaar, int soort)
{
    db::Query q = db.query(QStringLiteral("SELECT * FROM Dagboek WHERE Jaar = :jaar AND Soort = :soort ORDER BY Dagboeknummer LIMIT 1"));
    q.bind(QStringLiteral("jaar"), jaar).bind(QStringLiteral("soort"), soort);
    // LIMIT 1 leaves at most one row, so the loop either returns the lowest numbered day book of
    // the kind at once or is skipped.
    for (const db::Row& r : q.all())
        return DagboekUitRij(r);
    return std::nullopt;
}

QString PostrekeningenSql(const QString& jaarParameter)
{
    // The parentheses belong to the text, so it can stand after IN or after FROM as a subquery.
    // The parameter name is given without its colon: "jaar" yields "Jaar = :jaar", and the query
    // that embeds it must bind that name. The kinds are filled in from the enum and must stay the
    // same two as in IsPostdagboek.
    return QStringLiteral("(SELECT GrootboekRekening FROM Dagboek WHERE Jaar = :%1 AND Soort IN (%2, %3))")
        .arg(jaarParameter)
        .arg(int(SoortDagboek::Inkoop))
        .arg(int(SoortDagboek::Verkoop));
}

std::vector<qint64> Postrekeningen(db::Database& db, int jaar)
{
    // Several purchase or sales day books may share one account; DISTINCT returns it once, so a
    // caller that adds up per account does not count it double.
    db::Query q = db.query(QStringLiteral("SELECT DISTINCT * FROM ") + PostrekeningenSql(QStringLiteral("jaar")));
    q.bind(QStringLiteral("jaar"), jaar);
    std::vector<qint64> uit;
    for (const db::Row& r : q.all())
        uit.push_back(r.value(0).toLongLong());
    return uit;
}

int HoogsteDagboeknummer(db::Database& db, int jaar)
{
    // The 0 for a season without day books comes from COALESCE, as MAX alone would give NULL.
    return db.scalar(QStringLiteral("SELECT COALESCE(MAX(Dagboeknummer), 0) FROM Dagboek WHERE Jaar = :jaar"), {{QStringLiteral("jaar"), jaar}})
        .toInt();
}

void WijzigDagboek(Boekenpen& pen, int jaar, const Dagboek& d)
{
    db::Database& db = Pentoegang::db(pen);
    const std::optional<Dagboek> oud = LeesDagboek(db, jaar, d.Dagboeknummer);
    // A whole change is announced only if the kind or account differs and the day book holds
    // relations' items before or after the change. Turning a Memoriaal book into a Verkoop book
    // qualifies, and so does giving a Verkoop book another account; a new description or a moved
    // counter does not. The stored day book has to be read first, since the update would erase the
    // old kind.
    if (oud && (oud->Soort != d.Soort || oud->GrootboekRekening != d.GrootboekRekening) && (IsPostdagboek(oud->Soort) || IsPostdagboek(d.Soort)))
        pen.VoorHeleWijziging(jaar);
    db.updateRows(QStringLiteral("Dagboek"), DagboekSleutel(jaar, d.Dagboeknummer),
                  {{QStringLiteral("GrootboekRekening"), d.GrootboekRekening},
                   {QStringLiteral("Soort"), d.Soort},
                   {QStringLiteral("Omschrijving"), d.Omschrijving},
                   {QStringLiteral("Laatstingevoerdeboekstuk"), d.Laatstingevoerdeboekstuk},
                   {QStringLiteral("Laatstingevoerdeafschrift"), d.Laatstingevoerdeafschrift},
                   {QStringLiteral("IBAN"), d.IBAN}});
}

void VerwijderDagboek(Boekenpen& pen, int jaar, int dagboek)
{
    db::Database& db = Pentoegang::db(pen);
    // The kind is needed to decide whether the pen must know, and it can only be read while the
    // row is there. Documents of the day book are not removed or checked; DagboekHeeftBoekstukken
    // tells whether it has some.
    if (const std::optional<Dagboek> oud = LeesDagboek(db, jaar, dagboek); oud && IsPostdagboek(oud->Soort))
        pen.VoorHeleWijziging(jaar);
    db.deleteRows(QStringLiteral("Dagboek"), DagboekSleutel(jaar, dagboek));
}

void KopieerDagboeken(Boekenpen& pen, int van, int naar)
{
    // The season told to the pen is the one that receives the day books; the source season is only
    // read.
    pen.VoorHeleWijziging(naar);
    // Both counters start at 0 instead of being copied, so numbering in the new season begins at 1
    // while it has no documents. Account numbers are copied as they are, so the new season needs
    // accounts with the same numbers for its day books to refer to.
    Pentoegang::db(pen).exec(QStringLiteral("INSERT INTO Dagboek (Dagboeknummer, Jaar, GrootboekRekening, Soort, Omschrijving, "
                                      "Laatstingevoerdeboekstuk, Laatstingevoerdeafschrift, IBAN) "
                                      "SELECT Dagboeknummer, :nieuw, GrootboekRekening, Soort, Omschrijving, 0, 0, IBAN "
                                      "FROM Dagboek WHERE Jaar = :oud"),
                       {{QStringLiteral("oud"), van}, {QStringLiteral("nieuw"), naar}});
}

std::vector<std::pair<int, QString>> DagboekNamen(db::Database& db, int jaar)
{
    std::vector<std::pair<int, QString>> uit;
    // The number as second key keeps the order fixed when two day books share a kind.
    db::Query q = db.query(QStringLiteral("SELECT Dagboeknummer, Omschrijving FROM Dagboek d "
                                          "WHERE d.Jaar = :DefJaar ORDER BY d.Soort, d.Dagboeknummer"));
    q.bind(QStringLiteral("DefJaar"), jaar).exec();
    while (q.next()) {
        const db::Row r = q.row();
        uit.emplace_back(r.getInt(u"Dagboeknummer"), r.getString(u"Omschrijving"));
    }
    return uit;
}

void VoegBoekingToe(Boekenpen& pen, int jaar, const Boekingsregel& b)
{
    // The pen receives the line's account, relation and both amounts along with the insert;
    // inserting into Boeking in another way would leave the pen without them. The line is not
    // checked for balance here, which SchrijfBoekstuk does for a document as a whole.
    pen.Regel(jaar, b.Rekeningnummer, b.Relatienummer, b.Debet, b.Credit);
    Pentoegang::db(pen).insertRow(QStringLiteral("Boeking"), {{QStringLiteral("Dagboeknummer"), b.Dagboeknummer},
                                                        {QStringLiteral("Jaar"), jaar},
                                                        {QStringLiteral("Boekstuknummer"), b.Boekstuknummer},
                                                        {QStringLiteral("Regelnummer"), b.Regelnummer},
                                                        {QStringLiteral("Rekeningnummer"), b.Rekeningnummer},
                                                        {QStringLiteral("Invoerdatum"), b.Invoerdatum},
                                                        {QStringLiteral("Relatienummer"), b.Relatienummer},
                                                        {QStringLiteral("Debet"), QVariant::fromValue(b.Debet)},
                                                        {QStringLiteral("Credit"), QVariant::fromValue(b.Credit)},
                                                        {QStringLiteral("Omschrijving"), b.Omschrijving},
                                                        {QStringLiteral("SoortBoeking"), b.SoortBoeking},
                                                        {QStringLiteral("DebCredRekening"), b.DebCredRekening}});
}

void SchrijfBoekstuk(Boekenpen& pen, int jaar, const Boekstuk& b)
{
    db::Database& db = Pentoegang::db(pen);
    // The check comes before the first insert, so a refused document writes nothing and reports
    // nothing to the pen; the caller gets a DbError of kind Value with the reason as its text.
    if (const Controle c = Controleer(b); !c)
        throw db::DbError(db::ErrorKind::Value, Fout(c.fout));
    // From here on the shaped rows are used and not `b`, so the head and the lines stored come
    // from one and the same result.
    const BoekstukRijen rijen = Vorm(b);
    const Boekstukkop& k = rijen.Kop;
    db.insertRow(QStringLiteral("Boekstuk"), {{QStringLiteral("Dagboeknummer"), k.Dagboeknummer},
                                              {QStringLiteral("Jaar"), jaar},
                                              {QStringLiteral("Boekstuknummer"), k.Boekstuknummer},
                                              {QStringLiteral("Invoerdatum"), k.Invoerdatum},
                                              {QStringLiteral("TotaalBedrag"), QVariant::fromValue(k.TotaalBedrag)},
                                              {QStringLiteral("BeginBedrag"), QVariant::fromValue(k.BeginBedrag)},
                                              {QStringLiteral("EindBedrag"), QVariant::fromValue(k.EindBedrag)},
                                              {QStringLiteral("Valuta"), k.Valuta},
                                              {QStringLiteral("Afschriftnummer"), k.Afschriftnummer}});
    // Each line goes through VoegBoekingToe so that the pen hears of it. If one fails, the head
    // and earlier lines have already been inserted, and only the caller's transaction can take
    // them back.
    for (const Boekingsregel& r : rijen.Regels)
        VoegBoekingToe(pen, jaar, r);
}

bool VerwijderBoekstuk(Boekenpen& pen, int jaar, int dagboek, int boekstuk)
{
    db::Database& db = Pentoegang::db(pen);
    const db::Values k = BoekstukSleutel(jaar, dagboek, boekstuk);
    // The lines must be read before they are deleted, because their amounts have to be taken back.
    // The final -1 makes each call the counterpart of the one in VoegBoekingToe. When the pen
    // reports no followers for the season, this reading is skipped and the rows are deleted
    // directly.
    if (pen.HeeftVolgers(jaar)) {
        db::Query q = db.query(QStringLiteral("SELECT Rekeningnummer, Relatienummer, Debet, Credit FROM Boeking "
                                              "WHERE Dagboeknummer = :dagboek AND Jaar = :jaar AND Boekstuknummer = :boekstuk"));
        q.bind(QStringLiteral("dagboek"), dagboek).bind(QStringLiteral("jaar"), jaar).bind(QStringLiteral("boekstuk"), boekstuk);
        for (const db::Row& r : q.all())
            pen.Regel(jaar, r.getInt64(0), r.getInt(1), r.getCurrency(2), r.getCurrency(3), -1);
    }
    // The lines go before their head. The result tells only whether a head was there: lines
    // without a head are deleted too, yet give false. A planned payment that points at this
    // document is released separately, by OntkoppelAgenda.
    db.deleteRows(QStringLiteral("Boeking"), k);
    return db.deleteRows(QStringLiteral("Boekstuk"), k) > 0;
}

std::optional<BoekstukRijen> LeesBoekstukRijen(db::Database& db, int jaar, int dagboek, int boekstuk)
{
    const db::Values k = BoekstukSleutel(jaar, dagboek, boekstuk);
    // The head decides whether the document exists; a head without lines gives a result with an
    // empty list, and lines without a head give nullopt.
    const std::optional<db::Row> kop = db.findRow(QStringLiteral("Boekstuk"), k);
    if (!kop)
        return std::nullopt;
    BoekstukRijen uit;
    uit.Kop = KopUitRij(*kop);
    db::Query q = db.query(QStringLiteral("SELECT * FROM Boeking WHERE Dagboeknummer = :dagboek AND Jaar = :jaar "
                                          "AND Boekstuknummer = :boekstuk ORDER BY Regelnummer"));
    q.bind(QStringLiteral("dagboek"), dagboek).bind(QStringLiteral("jaar"), jaar).bind(QStringLiteral("boekstuk"), boekstuk);
    for (const db::Row& r : q.all())
        uit.Regels.push_back(RegelUitRij(r));
    return uit;
}

std::optional<Boekstuk> LeesBoekstuk(db::Database& db, int jaar, int dagboek, int boekstuk)
{
    // The day book is needed besides the document's rows because the kind and the control account
    // are stored there and not in the head. If either is missing there is no document to return.
    const std::optional<Dagboek> d = LeesDagboek(db, jaar, dagboek);
    if (!d)
        return std::nullopt;
    const std::optional<BoekstukRijen> rijen = LeesBoekstukRijen(db, jaar, dagboek, boekstuk);
    if (!rijen)
        return std::nullopt;
    Boekstuk b;
    // A stored number that is no known kind is read as Memoriaal, so that the cast cannot produce
    // a value outside the enum.
    b.Soort = IsBekendeSoortDagboek(d->Soort) ? SoortDagboek(d->Soort) : SoortDagboek::Memoriaal;
    b.Dagboeknummer = dagboek;
    b.Boekstuknummer = boekstuk;
    b.Tegenrekening = d->GrootboekRekening;
    b.Invoerdatum = rijen->Kop.Invoerdatum;
    b.Bedrag = rijen->Kop.TotaalBedrag;
    b.BeginBedrag = rijen->Kop.BeginBedrag;
    b.EindBedrag = rijen->Kop.EindBedrag;
    b.Afschriftnummer = rijen->Kop.Afschriftnummer;
    b.Valuta = rijen->Kop.Valuta;
    for (const Boekingsregel& r : rijen->Regels) {
        // The control line is folded back into the document: it supplies the description and the
        // relation and does not appear in Regels. Only lines numbered above 0 become lines of the
        // document, in the number order of the query.
        if (r.Regelnummer == TegenRegel) {
            b.Omschrijving = r.Omschrijving;
            b.Relatienummer = r.Relatienummer;
        } else if (r.Regelnummer > 0) {
            b.Regels.push_back(r);
        }
    }
    return b;
}

std::vector<BoekstukRij> BoekstukkenVan(db::Database& db, int jaar, int dagboek)
{
    // The left join keeps a document in the list when it has no control line. The line number
    // belongs in the join condition: in WHERE it would drop exactly those documents. The alias
    // tells the line's description apart from the head's own columns.
    db::Query q = db.query(QStringLiteral("SELECT s.*, b.Omschrijving AS Tegenomschrijving FROM Boekstuk s "
                                          "LEFT JOIN Boeking b ON b.Dagboeknummer = s.Dagboeknummer AND b.Jaar = s.Jaar "
                                          "AND b.Boekstuknummer = s.Boekstuknummer AND b.Regelnummer = -1 "
                                          "WHERE s.Jaar = :jaar AND s.Dagboeknummer = :dagboek "
                                          "ORDER BY s.Invoerdatum, s.Boekstuknummer"));
    q.bind(QStringLiteral("jaar"), jaar).bind(QStringLiteral("dagboek"), dagboek);
    std::vector<BoekstukRij> uit;
    for (const db::Row& r : q.all())
        uit.push_back({KopUitRij(r), r.getString(u"Tegenomschrijving")});
    return uit;
}

bool DagboekHeeftBoekstukken(db::Database& db, int jaar, int dagboek)
{
    return db.exists(QStringLiteral("Boekstuk"), DagboekSleutel(jaar, dagboek));
}

int HoogsteBoekstuk(db::Database& db, int jaar, int dagboek)
{
    return db.scalar(QStringLiteral("SELECT COALESCE(MAX(Boekstuknummer), 0) FROM Boekstuk WHERE Dagboeknummer = :dagboek AND Jaar = :jaar"),
                     {{QStringLiteral("dagboek"), dagboek}, {QStringLiteral("jaar"), jaar}})
        .toInt();
}

db::Currency BeginVanAfschrift(db::Database& db, int jaar, int dagboek)
{
    // The last document's head alone: its lines say nothing of where it ends.
    if (const std::optional<db::Row> kop = db.findRow(QStringLiteral("Boekstuk"), BoekstukSleutel(jaar, dagboek, HoogsteBoekstuk(db, jaar, dagboek))))
        return KopUitRij(*kop).EindBedrag;
    // Before the first document the balance comes from the control account. A stored opening of
    // -250.00, a debit, gives a beginning balance of 250.00; a missing day book or account gives
    // zero.
    const std::optional<Dagboek> d = LeesDagboek(db, jaar, dagboek);
    const std::optional<Rekening> r = d ? LeesRekening(db, jaar, d->GrootboekRekening) : std::nullopt;
    // An opening is kept on the credit side; the bank's money is its debit.
    return r ? db::Currency() - r->Startbedrag : db::Currency();
}

int VolgendBoekstuknummer(db::Database& db, int jaar, int dagboek)
{
    const std::optional<Dagboek> d = LeesDagboek(db, jaar, dagboek);
    // The counter and the stored documents can differ, so the higher one counts. A counter of 12
    // with document 15 present gives 16; a counter of 20 with 15 as the highest gives 21, so
    // numbers of deleted documents are not handed out again while the counter stands. Nothing is
    // reserved: the caller stores the counter with ZetTellers.
    return std::max(d ? d->Laatstingevoerdeboekstuk : 0, HoogsteBoekstuk(db, jaar, dagboek)) + 1;
}

void OntkoppelAgenda(Boekenpen& pen, int jaar, int dagboek, int boekstuk)
{
    // The planned payment itself stays; both numbers go to 0, which stands for no document, so
    // BetalingVanBoekstuk no longer finds it for this one. The day book and document numbers are
    // in both the key and the new values, so a second call matches nothing.
    Pentoegang::db(pen).updateRows(QStringLiteral("Betalingsagenda"),
                             {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Dagboeknummer"), dagboek}, {QStringLiteral("Boekstuknummer"), boekstuk}},
                             {{QStringLiteral("Dagboeknummer"), 0}, {QStringLiteral("Boekstuknummer"), 0}});
}

Totalen BoekingTotalen(db::Database& db, int jaar, qint64 rekening)
{
    const db::Values w{{QStringLiteral("oud"), jaar}, {QStringLiteral("nr"), rekening}};
    Totalen t;
    // SUM delivers a plain integer in the currency's own units, so it is wrapped with fromUnits
    // and no fraction passes through floating point. An account without lines gives zero on both
    // sides.
    t.Debet = db::Currency::fromUnits(
        db.scalar(QStringLiteral("SELECT COALESCE(SUM(Debet), 0) FROM Boeking WHERE Jaar = :oud AND Rekeningnummer = :nr"), w)
            .toLongLong());
    t.Credit = db::Currency::fromUnits(
        db.scalar(QStringLiteral("SELECT COALESCE(SUM(Credit), 0) FROM Boeking WHERE Jaar = :oud AND Rekeningnummer = :nr"), w)
            .toLongLong());
    return t;
}

Totalen Proefbalans(db::Database& db, int jaar)
{
    db::Query q = db.query(QStringLiteral("SELECT COALESCE(SUM(Debet), 0) AS D, COALESCE(SUM(Credit), 0) AS C FROM Boeking WHERE Jaar = :jaar"));
    q.bind(QStringLiteral("jaar"), jaar);
    Totalen t;
    // An aggregate without GROUP BY gives exactly one row, so the loop runs once, also for a
    // season without lines. The account openings are not included, only booking lines.
    for (const db::Row& r : q.all()) {
        t.Debet = r.getCurrency(u"D");
        t.Credit = r.getCurrency(u"C");
    }
    return t;
}

std::vector<std::pair<qint64, Totalen>> TotalenPerRekening(db::Database& db, int jaar)
{
    // One pass over the season's lines, added up here: grouping in SQL walks the account index with a
    // look-up of every line.
    db::Query q = db.query(QStringLiteral("SELECT Rekeningnummer, Debet, Credit FROM Boeking WHERE Jaar = :jaar"));
    q.bind(QStringLiteral("jaar"), jaar);
    q.exec();
    std::map<qint64, Totalen> sommen;
    // Rows are taken one at a time, so the season's lines are not all held in memory together. An
    // account's first line creates its entry with the default totals, after which both sides are
    // added up.
    while (q.next()) {
        const db::Row r = q.row();
        Totalen& t = sommen[r.getInt64(0)];
        t.Debet += r.getCurrency(1);
        t.Credit += r.getCurrency(2);
    }
    // The map puts the result in order of account number. Accounts without a booking line are
    // absent, so a caller must take a missing account as zero.
    return {sommen.begin(), sommen.end()};
}

std::vector<AgendaRij> HerhaaldeBetalingen(db::Database& db, int jaar)
{
    // Only rows with a frequency of at least 1 repeat; a single payment with 0 is left out.
    // Sorting on the origin within an account brings the rows of one series together, in the order
    // of their numbers.
    db::Query q = db.query(QStringLiteral("SELECT * FROM Betalingsagenda WHERE Jaar = :oud AND Frequentie >= 1 "
                                          "ORDER BY Rekeningnummer, OorsprongVolgnr, Volgnummer"));
    q.bind(QStringLiteral("oud"), jaar);
    std::vector<AgendaRij> uit;
    for (const db::Row& r : q.all())
        uit.push_back(AgendaUitRij(r));
    return uit;
}

void VoegBetalingToe(Boekenpen& pen, const AgendaRij& a)
{
    // The caller chooses the sequence number, for which HoogsteVolgnummer gives the highest in
    // use. The pen serves only to reach the database here: a planned payment adds nothing to an
    // account until a document is booked for it.
    Pentoegang::db(pen).insertRow(QStringLiteral("Betalingsagenda"),
                            {{QStringLiteral("Jaar"), a.Jaar},
                             {QStringLiteral("Volgnummer"), a.Volgnummer},
                             {QStringLiteral("Rekeningnummer"), a.Rekeningnummer},
                             {QStringLiteral("Invoerdatum"), a.Invoerdatum},
                             {QStringLiteral("Relatienummer"), a.Relatienummer},
                             {QStringLiteral("TegenRekening"), a.TegenRekening},
                             {QStringLiteral("TotaalBedrag"), QVariant::fromValue(a.TotaalBedrag)},
                             {QStringLiteral("Omschrijving"), a.Omschrijving},
                             {QStringLiteral("DebetCredit"), a.DebetCredit},
                             {QStringLiteral("SoortBoeking"), a.SoortBoeking},
                             {QStringLiteral("Frequentie"), a.Frequentie},
                             {QStringLiteral("Dagboeknummer"), a.Dagboeknummer},
                             {QStringLiteral("Boekstuknummer"), a.Boekstuknummer},
                             {QStringLiteral("OorsprongVolgnr"), a.OorsprongVolgnr}});
}

} // namespace club::financien
