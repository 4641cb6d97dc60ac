#include "finance/invarianten/invarianten.h"

#include "finance/woorden/financiecodes.h"
#include "members/tabellen/leden.h"
#include "platform/db/database.h"

#include "tekst/finance.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace club::invariant {

namespace {

namespace regel = tekst::BoekenRegels;

// What the books' dialogs never let a season hold. Each query selects the breaches of season :Jaar; a
// number 0 (or empty) stands for none where the program allows none: a booking line without relation, the
// line of a memorial document on the control account (no account), a planned payment not booked yet (no
// day book). The last column, Regelbron, names the row a document brings ("Boeking:<day book>/<document>/
// <line>", "Boekstuk:<day book>/<document>", "Betaling:<number>", "DebCredt:<relation>", "Relatie:<relation>"),
// so that an import finds the line it came from.

// ---- How an export writes a breach (Invariant::uitvoer) ---------------------------------------------------

// An origin's kind and its numbers ("Boeking:1/2/3": "Boeking", {1, 2, 3}), as stored; empty when it is none of the
// books'.
std::pair<QString, QStringList> Bron(const QString& bron)
{
    const qsizetype dubbele = bron.indexOf(QLatin1Char(':'));
    if (dubbele < 0)
        return {};
    const QString soort = bron.left(dubbele);
    const QStringList nummers = bron.mid(dubbele + 1).split(QLatin1Char('/'));
    const int n = soort == QLatin1String("Boeking") ? 3 : soort == QLatin1String("Boekstuk") ? 2
        : soort == QLatin1String("Betaling") || soort == QLatin1String("DebCredt") || soort == QLatin1String("Relatie") ? 1 : 0;
    if (n == 0 || nummers.size() != n)
        return {};
    return {soort, nummers};
}

// Sets column `kolom` of the row an origin names ("Boeking:...", "Betaling:...", "Relatie:...") to 0: a link to a row
// the season lacks, written as no link where the program allows none (a booking line or planned payment without
// relation or counter account, a relation of no member).
bool ZetGeen(db::Database& db, int jaar, const Schending& s, const char* kolom)
{
    const auto [soort, n] = Bron(s.bron);
    const QString k = QLatin1String(kolom);
    const QString j = QStringLiteral("Jaar"), a = QStringLiteral("A");
    if (soort == QLatin1String("Boeking"))
        db.exec(QStringLiteral("Update Boeking Set %1 = 0 Where Jaar = :Jaar And Dagboeknummer = :A And Boekstuknummer = :B "
                               "And Regelnummer = :C").arg(k),
                {{j, jaar}, {a, n[0]}, {QStringLiteral("B"), n[1]}, {QStringLiteral("C"), n[2]}});
    else if (soort == QLatin1String("Betaling"))
        db.exec(QStringLiteral("Update Betalingsagenda Set %1 = 0 Where Jaar = :Jaar And Volgnummer = :A").arg(k), {{j, jaar}, {a, n[0]}});
    else if (soort == QLatin1String("Relatie"))
        db.exec(QStringLiteral("Update Relaties Set %1 = 0 Where Jaar = :Jaar And Relatienummer = :A").arg(k), {{j, jaar}, {a, n[0]}});
    else
        return false;
    return true;
}

bool ZonderRelatie(db::Database& db, int jaar, const Schending& s) { return ZetGeen(db, jaar, s, "Relatienummer"); }
bool ZonderLid(db::Database& db, int jaar, const Schending& s) { return ZetGeen(db, jaar, s, "Lidnummer"); }

// A planned payment whose account the season lacks is left out; one whose counter account it lacks has none.
bool ZonderTegenrekening(db::Database& db, int jaar, const Schending& s)
{
    const bool rekening = db.scalar(QStringLiteral("Select Count(*) From Betalingsagenda a Join Rekening r On r.Rekeningnummer = a.Rekeningnummer "
                                                   "And r.Jaar = a.Jaar Where a.Jaar = :Jaar And a.Volgnummer = :Nr"),
                                    {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Nr"), Bron(s.bron).second.value(0)}})
                              .toInt()
        > 0;
    if (rekening)
        return ZetGeen(db, jaar, s, "TegenRekening");
    BoekenBronWeg(db, jaar, s.bron);
    return false;
}

// A day book as the messages name it: its number, and its description where it has one.
#define TM_DAGBOEK(nummer) nummer " || Coalesce(' (' || Nullif(Trim(d.Omschrijving), '') || ')', '')"
#define TM_DAGBOEK_VAN(alias) "Left Join Dagboek d On d.Dagboeknummer = " alias ".Dagboeknummer And d.Jaar = " alias ".Jaar "
// A relation as the messages name it: its number, and its name where it has one.
#define TM_RELATIE(r)                                                                                                       \
    r ".Relatienummer || Coalesce(' (' || Nullif(Trim(Coalesce(Nullif(Trim(" r ".Voornaam), '') || ' ', '') || "             \
      "Coalesce(Nullif(Trim(" r ".Voorvoegsel), '') || ' ', '') || Coalesce(Trim(" r ".Naam), '')), '') || ')', '')"

// What a line or document of the books lacks, as the rules and their quick proofs ask it of the rows k (a document's
// head) and b (a booking line).
#define TM_GEEN_DAGBOEK "Not Exists (Select 1 From Dagboek d Where d.Dagboeknummer = k.Dagboeknummer And d.Jaar = k.Jaar)"
#define TM_GEEN_BOEKSTUK                                                                                                   \
    "Not Exists (Select 1 From Boekstuk k Where k.Dagboeknummer = b.Dagboeknummer And k.Jaar = b.Jaar "                   \
    "And k.Boekstuknummer = b.Boekstuknummer)"
#define TM_GEEN_REKENING                                                                                                   \
    "Coalesce(b.Rekeningnummer, 0) <> 0 "                                                                                  \
    "And Not Exists (Select 1 From Rekening r Where r.Rekeningnummer = b.Rekeningnummer And r.Jaar = b.Jaar)"
#define TM_GEEN_RELATIE                                                                                                    \
    "Coalesce(b.Relatienummer, 0) <> 0 "                                                                                   \
    "And Not Exists (Select 1 From Relaties r Where r.Relatienummer = b.Relatienummer And r.Jaar = b.Jaar)"
// Of a document's lines b, grouped: they do not balance.
#define TM_NIET_IN_EVENWICHT                                                                                               \
    "Sum(Coalesce(b.Debet, 0)) <> Sum(Coalesce(b.Credit, 0)) "                                                             \
    "And Abs(Sum(Coalesce(b.Debet, 0)) - Sum(Coalesce(b.Credit, 0))) >= 50 * Count(*)"
// Of the rows of table r of season :Jaar a change inserted (Ingevoegd): those of its season (a unary plus keeps the
// index by season, which walks the whole season, from being chosen).
#define TM_VAN_SEIZOEN(r) " And +" r ".Jaar = :Jaar"

// Row ids as a JSON list.
QString Lijst(const std::vector<long long>& rijen)
{
    QString lijst;
    lijst.reserve(int(rijen.size()) * 8 + 2);
    lijst += QLatin1Char('[');
    for (const long long r : rijen) {
        if (lijst.size() > 1)
            lijst += QLatin1Char(',');
        lijst += QString::number(r);
    }
    lijst += QLatin1Char(']');
    return lijst;
}

// The rows `rijen` (by row id) of the table of alias `r`, as a condition on its rows, whose values it adds to `w` under
// `naam`. Rows inserted one after another take the row ids after the last: where the list is one run of row ids, each
// one more than the one before, it is bound as its first and last (:<naam>Van, :<naam>Tot), a range that SQLite reads
// in the table's order; any other list as JSON (:<naam>), each row found by its row id.
QString Ingevoegd(const char* r, const std::vector<long long>& rijen, db::Values& w, const QString& naam = QStringLiteral("Rijen"))
{
    const auto gat = std::adjacent_find(rijen.begin(), rijen.end(), [](long long a, long long b) { return b != a + 1; });
    if (!rijen.empty() && gat == rijen.end()) {
        w.emplace_back(naam + QLatin1String("Van"), rijen.front());
        w.emplace_back(naam + QLatin1String("Tot"), rijen.back());
        return QStringLiteral("%1.rowid Between :%2Van And :%2Tot").arg(QLatin1String(r), naam);
    }
    w.emplace_back(naam, Lijst(rijen));
    return QStringLiteral("%1.rowid In (Select value From json_each(:%2))").arg(QLatin1String(r), naam);
}

// Whether query `voor` + the rows `rijen` of alias `r` + `na` of season :Jaar finds no row.
bool Geen(const Voorcontrole& v, const char* voor, const char* r, const std::vector<long long>& rijen, const char* na)
{
    if (rijen.empty())
        return true;
    db::Values w{{QStringLiteral("Jaar"), v.jaar}};
    const QString rij = Ingevoegd(r, rijen, w);
    return !v.db.scalar(QLatin1String(voor) + rij + QLatin1String(na), w).isValid();
}

// The quick proofs of a check of what a change brought in (Voorcontrole::aanwas): where the change did no more than
// insert booking lines or documents, and left the rows the new ones hang on as they were (or only added to them), a
// new breach lies in the rows it inserted; those rows alone are read.

// A document inserted into a day book of its season.
bool DocumentenInDagboek(Voorcontrole& v)
{
    const std::vector<long long>* nieuw = v.aanwas ? v.aanwas->AlleenIngevoegd(QStringLiteral("boekstuk")) : nullptr;
    return nieuw && v.aanwas->HooguitIngevoegd(QStringLiteral("dagboek"))
        && Geen(v, "Select 1 From Boekstuk k Where ", "k", *nieuw, TM_VAN_SEIZOEN("k") " And " TM_GEEN_DAGBOEK " Limit 1");
}

// Of the lines inserted: each of a document that exists, on an account and of a relation of its season, and the
// documents they went into in balance. Each is true where the proof fails: the rule's query then runs and says what
// it finds. They are read in one pass over the lines inserted; where one of them holds what the pass cannot weigh
// (a number stored as no whole number), the three are asked of each line in one query and the balance read of every
// line of the documents.
//
// The balance needs the lines inserted alone: where the change did no more to the lines than insert some, a document
// that balanced before it (its difference nought, or less than 50 for each of its n lines) and whose lines inserted
// balance among themselves (nought, or less than 50 for each of their m) balances after it, its difference at most the
// sum of the two and so nought or less than 50 for each of its n + m lines; one that did not balance before does not
// bring in a breach of its own.
struct NieuweRegelsZonder {
    bool boekstuk = true, rekening = true, relatie = true, evenwicht = true;
    // Of the lines with a relation (a number above 0) and an account: their sums of debit and credit by relation and
    // account, where the pass read them all (`perRelatie` true).
    bool perRelatie = false;
    std::map<std::pair<qint64, qint64>, std::pair<qint64, qint64>> opRekening;
};

// Whether a document that the lines inserted went into may not balance, every line of those documents read.
bool NieuweUitEvenwicht(const Voorcontrole& v, const std::vector<long long>& nieuw)
{
    return !Geen(v,
                 "Select 1 From Boeking b Where b.Jaar = :Jaar And (b.Dagboeknummer, b.Boekstuknummer) In "
                 "(Select n.Dagboeknummer, n.Boekstuknummer From Boeking n Where ",
                 "n", nieuw,
                 TM_VAN_SEIZOEN("n") ") Group By b.Dagboeknummer, b.Boekstuknummer Having " TM_NIET_IN_EVENWICHT " Limit 1");
}

// What the lines inserted lack, asked of each line in one query over them (the balance left unproved).
NieuweRegelsZonder NieuweRegelsPerRegel(const Voorcontrole& v, const std::vector<long long>& nieuw)
{
    db::Values w{{QStringLiteral("Jaar"), v.jaar}};
    const QString rijen = Ingevoegd("b", nieuw, w);
    db::Query q = v.db.query(QStringLiteral("Select Coalesce(Max(" TM_GEEN_BOEKSTUK "), 0), Coalesce(Max(" TM_GEEN_REKENING "), 0), "
                                            "Coalesce(Max(" TM_GEEN_RELATIE "), 0) From Boeking b Where ")
                             + rijen + QLatin1String(TM_VAN_SEIZOEN("b")));
    for (const auto& [naam, waarde] : w)
        q.bind(naam, waarde);
    NieuweRegelsZonder z;
    if (q.next()) {
        const db::Row r = q.row();
        z = {r.getInt(0) != 0, r.getInt(1) != 0, r.getInt(2) != 0, true};
    }
    return z;
}

// How many of the numbers `nummers` (distinct) name a row of `tabel` of season :Jaar by its column `kolom`.
qint64 GevondenVan(const Voorcontrole& v, const char* tabel, const char* kolom, const std::set<qint64>& nummers)
{
    QString lijst = QStringLiteral("[");
    for (const qint64 n : nummers) {
        if (lijst.size() > 1)
            lijst += QLatin1Char(',');
        lijst += QString::number(n);
    }
    lijst += QLatin1Char(']');
    return v.db
        .scalar(QStringLiteral("Select Count(Distinct t.%2) From %1 t Where t.%2 In (Select value From json_each(:Nummers)) And t.Jaar = :Jaar")
                    .arg(QLatin1String(tabel), QLatin1String(kolom)),
                {{QStringLiteral("Nummers"), lijst}, {QStringLiteral("Jaar"), v.jaar}})
        .toLongLong();
}

NieuweRegelsZonder LeesNieuweRegels(const Voorcontrole& v)
{
    const std::vector<long long>* nieuw = v.aanwas ? v.aanwas->AlleenIngevoegd(QStringLiteral("boeking")) : nullptr;
    if (!nieuw)
        return {};
    if (nieuw->empty())
        return {false, false, false, false};
    // The lines inserted of the season by their documents' day book and number: each document's sums and lines.
    struct Som {
        qint64 debet = 0, credit = 0, regels = 0;
    };
    std::map<std::pair<qint64, qint64>, Som> stukken;
    std::set<qint64> rekeningen, relaties;
    std::map<std::pair<qint64, qint64>, std::pair<qint64, qint64>> opRekening;
    {
        db::Values w{{QStringLiteral("Jaar"), v.jaar}};
        db::Query q = v.db.query(QStringLiteral("Select b.Dagboeknummer, b.Boekstuknummer, b.Rekeningnummer, b.Relatienummer, b.Debet, "
                                                "b.Credit From Boeking b Where ")
                                 + Ingevoegd("b", *nieuw, w) + QLatin1String(TM_VAN_SEIZOEN("b")));
        for (const auto& [naam, waarde] : w)
            q.bind(naam, waarde);
        q.exec();
        // A number as the rules' queries weigh it: an empty one as 0 (Coalesce); none where it is no whole number.
        const auto getal = [&q](int k) { return q.isNull(k) ? std::optional<qint64>(0) : q.storedInteger(k); };
        while (q.next()) {
            const std::optional<qint64> dagboek = q.storedInteger(0), stuk = q.storedInteger(1), rekening = getal(2), relatie = getal(3),
                                        debet = getal(4), credit = getal(5);
            const auto perRegel = [&] {
                NieuweRegelsZonder z = NieuweRegelsPerRegel(v, *nieuw);
                z.evenwicht = NieuweUitEvenwicht(v, *nieuw);
                return z;
            };
            if (!dagboek || !stuk || !rekening || !relatie || !debet || !credit)
                return perRegel();
            Som& som = stukken[{*dagboek, *stuk}];
            // Sums beyond a whole number are the query's to tell (SQLite's Sum fails on them).
            if (__builtin_add_overflow(som.debet, *debet, &som.debet) || __builtin_add_overflow(som.credit, *credit, &som.credit))
                return perRegel();
            ++som.regels;
            if (*relatie > 0 && !q.isNull(2)) {
                std::pair<qint64, qint64>& bij = opRekening[{*relatie, *rekening}];
                if (__builtin_add_overflow(bij.first, *debet, &bij.first) || __builtin_add_overflow(bij.second, *credit, &bij.second))
                    return perRegel();
            }
            if (*rekening != 0)
                rekeningen.insert(*rekening);
            if (*relatie != 0)
                relaties.insert(*relatie);
        }
    }
    NieuweRegelsZonder z{false, false, false, false, true, std::move(opRekening)};
    if (stukken.empty())
        return z;
    // The documents the change inserted (their heads) exist; a line of another document is asked of each line (a line
    // added to an old document, or one without its head).
    const std::vector<long long>* koppen = v.aanwas->AlleenIngevoegd(QStringLiteral("boekstuk"));
    std::set<std::pair<qint64, qint64>> nieuweStukken;
    if (koppen && !koppen->empty()) {
        db::Values w{{QStringLiteral("Jaar"), v.jaar}};
        db::Query q = v.db.query(QStringLiteral("Select k.Dagboeknummer, k.Boekstuknummer From Boekstuk k Where ")
                                 + Ingevoegd("k", *koppen, w) + QLatin1String(TM_VAN_SEIZOEN("k")));
        for (const auto& [naam, waarde] : w)
            q.bind(naam, waarde);
        q.exec();
        while (q.next())
            if (const std::optional<qint64> dagboek = q.storedInteger(0), stuk = q.storedInteger(1); dagboek && stuk)
                nieuweStukken.insert({*dagboek, *stuk});
    }
    for (const auto& [stuk, som] : stukken)
        if (!nieuweStukken.count(stuk)) {
            z.boekstuk = NieuweRegelsPerRegel(v, *nieuw).boekstuk;
            break;
        }
    // The accounts and relations the lines name, each asked once.
    z.rekening = !rekeningen.empty() && GevondenVan(v, "Rekening", "Rekeningnummer", rekeningen) != qint64(rekeningen.size());
    z.relatie = !relaties.empty() && GevondenVan(v, "Relaties", "Relatienummer", relaties) != qint64(relaties.size());
    // As TM_NIET_IN_EVENWICHT weighs a document's lines; a difference beyond a whole number as its query does.
    for (const auto& [stuk, som] : stukken) {
        qint64 verschil = 0;
        if (__builtin_sub_overflow(som.debet, som.credit, &verschil) || verschil == std::numeric_limits<qint64>::min()) {
            z.evenwicht = NieuweUitEvenwicht(v, *nieuw);
            break;
        }
        if (verschil != 0 && std::abs(verschil) >= 50 * som.regels) {
            z.evenwicht = true;
            break;
        }
    }
    return z;
}
// Whether the change only inserted lines and left the rows of `hangtAan` as they were, or only added to them.
bool NieuweRegels(const Voorcontrole& v, const char* hangtAan)
{
    return v.aanwas && v.aanwas->HooguitIngevoegd(QString::fromLatin1(hangtAan)) && v.aanwas->AlleenIngevoegd(QStringLiteral("boeking"));
}
bool RegelsInBoekstuk(Voorcontrole& v) { return NieuweRegels(v, "boekstuk") && !v.Gedeeld(&LeesNieuweRegels).boekstuk; }
bool RegelsOpRekening(Voorcontrole& v) { return NieuweRegels(v, "rekening") && !v.Gedeeld(&LeesNieuweRegels).rekening; }
bool RegelsVanRelatie(Voorcontrole& v) { return NieuweRegels(v, "relaties") && !v.Gedeeld(&LeesNieuweRegels).relatie; }

// The documents that lines were inserted into balance.
bool NieuweInEvenwicht(Voorcontrole& v)
{
    return v.aanwas && v.aanwas->AlleenIngevoegd(QStringLiteral("boeking")) && !v.Gedeeld(&LeesNieuweRegels).evenwicht;
}

// Every document is in a day book of its season.
const Invariant BoekstukZonderDagboek{
    "BoekstukZonderDagboek", regel::BoekstukZonderDagboek,
    "Select k.Dagboeknummer, k.Boekstuknummer, k.Dagboeknummer, k.Boekstuknummer, "
    "'Boekstuk:' || k.Dagboeknummer || '/' || k.Boekstuknummer As Regelbron "
    "From Boekstuk k Where k.Jaar = :Jaar And " TM_GEEN_DAGBOEK " "
    "Order By k.Dagboeknummer, k.Boekstuknummer",
    2, {}, &DocumentenInDagboek};

// Every booking line is a line of a document (its head) that exists; named once per document.
const Invariant BoekingZonderBoekstuk{
    "BoekingZonderBoekstuk", regel::BoekingZonderBoekstuk,
    "Select b.Dagboeknummer, b.Boekstuknummer, " TM_DAGBOEK("b.Dagboeknummer") ", b.Boekstuknummer, "
    "'Boeking:' || b.Dagboeknummer || '/' || b.Boekstuknummer || '/' || Min(b.Regelnummer) As Regelbron "
    "From Boeking b " TM_DAGBOEK_VAN("b") "Where b.Jaar = :Jaar And " TM_GEEN_BOEKSTUK " "
    "Group By b.Dagboeknummer, b.Boekstuknummer Order By b.Dagboeknummer, b.Boekstuknummer",
    2, {}, &RegelsInBoekstuk};

// A booking line books on an account of its season (the line of a memorial document on the control
// account has none).
const Invariant BoekingZonderRekening{
    "BoekingZonderRekening", regel::BoekingZonderRekening,
    "Select b.Dagboeknummer, b.Boekstuknummer, b.Regelnummer, " TM_DAGBOEK("b.Dagboeknummer") ", b.Boekstuknummer, "
    "b.Regelnummer, b.Rekeningnummer, "
    "'Boeking:' || b.Dagboeknummer || '/' || b.Boekstuknummer || '/' || b.Regelnummer As Regelbron "
    "From Boeking b " TM_DAGBOEK_VAN("b") "Where b.Jaar = :Jaar And " TM_GEEN_REKENING " "
    "Order By b.Dagboeknummer, b.Boekstuknummer, b.Regelnummer",
    3, {}, &RegelsOpRekening};

// A booking line's relation, when it has one, is a relation of its season (the relations' totals are
// kept by relation number over all seasons).
const Invariant BoekingZonderRelatie{
    "BoekingZonderRelatie", regel::BoekingZonderRelatie,
    "Select b.Dagboeknummer, b.Boekstuknummer, b.Regelnummer, " TM_DAGBOEK("b.Dagboeknummer") ", b.Boekstuknummer, "
    "b.Regelnummer, b.Relatienummer, "
    "'Boeking:' || b.Dagboeknummer || '/' || b.Boekstuknummer || '/' || b.Regelnummer As Regelbron "
    "From Boeking b " TM_DAGBOEK_VAN("b") "Where b.Jaar = :Jaar And " TM_GEEN_RELATIE " "
    "Order By b.Dagboeknummer, b.Boekstuknummer, b.Regelnummer",
    3, {}, &RegelsVanRelatie, &ZonderRelatie};

// The lines of a document balance: their debit and credit are equal, but for the rounding of each amount
// to cents that an exchange file makes (a line holds its amount on one side, which moves by at most half a
// cent, so n lines that balanced stay less than n half cents apart). Amounts are stored in ten-thousandths.
const Invariant BoekstukNietInEvenwicht{
    "BoekstukNietInEvenwicht", regel::BoekstukNietInEvenwicht,
    "Select b.Dagboeknummer, b.Boekstuknummer, " TM_DAGBOEK("b.Dagboeknummer") ", b.Boekstuknummer, "
    "'Boeking:' || b.Dagboeknummer || '/' || b.Boekstuknummer || '/' || Min(b.Regelnummer) As Regelbron "
    "From Boeking b " TM_DAGBOEK_VAN("b") "Where b.Jaar = :Jaar "
    "Group By b.Dagboeknummer, b.Boekstuknummer Having " TM_NIET_IN_EVENWICHT " "
    "Order By b.Dagboeknummer, b.Boekstuknummer",
    2, {}, &NieuweInEvenwicht};

// A planned payment is on an account of its season, and its counter account, when it has one, is one.
const Invariant BetalingZonderRekening{
    "BetalingZonderRekening", regel::BetalingZonderRekening,
    "Select a.Volgnummer, Trim(Coalesce(a.Omschrijving, '')), a.Volgnummer, "
    "Case When Exists (Select 1 From Rekening r Where r.Rekeningnummer = a.Rekeningnummer And r.Jaar = a.Jaar) "
    "Then a.TegenRekening Else Coalesce(a.Rekeningnummer, 0) End, "
    "'Betaling:' || a.Volgnummer As Regelbron "
    "From Betalingsagenda a Where a.Jaar = :Jaar "
    "And (Not Exists (Select 1 From Rekening r Where r.Rekeningnummer = a.Rekeningnummer And r.Jaar = a.Jaar) "
    "Or (Coalesce(a.TegenRekening, 0) <> 0 "
    "And Not Exists (Select 1 From Rekening r Where r.Rekeningnummer = a.TegenRekening And r.Jaar = a.Jaar))) "
    "Order By a.Volgnummer",
    1, {}, nullptr, &ZonderTegenrekening};

// A planned payment's relation, when it has one, is a relation of its season.
const Invariant BetalingZonderRelatie{
    "BetalingZonderRelatie", regel::BetalingZonderRelatie,
    "Select a.Volgnummer, Trim(Coalesce(a.Omschrijving, '')), a.Volgnummer, a.Relatienummer, "
    "'Betaling:' || a.Volgnummer As Regelbron "
    "From Betalingsagenda a Where a.Jaar = :Jaar And Coalesce(a.Relatienummer, 0) <> 0 "
    "And Not Exists (Select 1 From Relaties r Where r.Relatienummer = a.Relatienummer And r.Jaar = a.Jaar) "
    "Order By a.Volgnummer",
    1, {}, nullptr, &ZonderRelatie};

// A planned payment that was booked names a day book of its season.
const Invariant BetalingZonderDagboek{
    "BetalingZonderDagboek", regel::BetalingZonderDagboek,
    "Select a.Volgnummer, Trim(Coalesce(a.Omschrijving, '')), a.Volgnummer, a.Dagboeknummer, "
    "'Betaling:' || a.Volgnummer As Regelbron "
    "From Betalingsagenda a Where a.Jaar = :Jaar And Coalesce(a.Dagboeknummer, 0) <> 0 "
    "And Not Exists (Select 1 From Dagboek d Where d.Dagboeknummer = a.Dagboeknummer And d.Jaar = a.Jaar) "
    "Order By a.Volgnummer",
    1};

// A relation's debtor and creditor totals are those of a relation of their season.
const Invariant DebCredtZonderRelatie{
    "DebCredtZonderRelatie", regel::DebCredtZonderRelatie,
    "Select c.Relatienummer, c.Relatienummer, 'DebCredt:' || c.Relatienummer As Regelbron "
    "From DebCredt c Where c.Jaar = :Jaar "
    "And Not Exists (Select 1 From Relaties r Where r.Relatienummer = c.Relatienummer And r.Jaar = c.Jaar) "
    "Order By c.Relatienummer",
    1};

// A member's debtor relation is of a member of its season (the member register deletes a member's
// relation with him, or keeps him while his relation has bookings or planned payments).
const Invariant& RelatieZonderLid()
{
    static const QByteArray sql =
        (QStringLiteral("Select r.Relatienummer, " TM_RELATIE("r") ", r.Lidnummer, 'Relatie:' || r.Relatienummer As Regelbron "
                        "From Relaties r Where r.Jaar = :Jaar And Coalesce(r.Lidnummer, 0) <> 0 "
                        "And Not Exists (Select 1 From ")
         + LedenTabel() + QStringLiteral(" Where l.LidNummer = r.Lidnummer And l.Jaar = r.Jaar) Order By r.Relatienummer"))
            .toUtf8();
    static const Invariant r{"RelatieZonderLid", regel::RelatieZonderLid, sql.constData(), 1, {}, nullptr, &ZonderLid};
    return r;
}

// A member has one debtor relation in a season: the books find a member's relation by his number.
const Invariant LidMetTweeRelaties{
    "LidMetTweeRelaties", regel::LidMetTweeRelaties,
    "Select r.Lidnummer, r.Lidnummer, Min(r.Relatienummer), Max(r.Relatienummer), "
    "'Relatie:' || Max(r.Relatienummer) As Regelbron "
    "From Relaties r Where r.Jaar = :Jaar And Coalesce(r.Lidnummer, 0) <> 0 "
    "Group By r.Lidnummer Having Count(*) > 1 Order By r.Lidnummer",
    1, {}, nullptr, &ZonderLid};


// ---- The books across the turn of the year and the relations' totals -------------------------------------

QString L(const char* s) { return QString::fromLatin1(s); }

// The accounts that hold the relations' items in season `jaar` (an SQL expression of the season, e.g. ":Jaar"):
// those of the purchase and sales day books.
QString Postrekeningen(const QString& jaar)
{
    return L("(Select p.GrootboekRekening From Dagboek p Where p.Jaar = ") + jaar + L(" And p.Soort In (")
        + QString::number(int(financien::SoortDagboek::Inkoop)) + L(", ") + QString::number(int(financien::SoortDagboek::Verkoop)) + L("))");
}

// An amount stored in ten-thousandths as the documents write it: with two decimals, four where it is finer.
QString Bedrag(const QString& units)
{
    return L("Case When (") + units + L(") % 100 = 0 Then printf('%.2f', (") + units + L(") / 10000.0) Else printf('%.4f', (") + units
        + L(") / 10000.0) End");
}

// The season season `jaar` (an SQL expression) was made from: the one its accounts took over from; none (NULL) for a
// season made from none.
QString Oorsprong(const QString& jaar)
{
    return L("(Select Max(o.OvergedragenVan) From Rekening o Where o.Jaar = ") + jaar + L(" And o.OvergedragenVan < ") + jaar
        + L(" And Coalesce(o.OvergedragenVan, 0) <> 0)");
}

// Per relation of season :Jaar what its totals (DebCredt) hold and what its items and lines make of them: the sums
// of the debit and the credit of its lines on the accounts of the items, with the item it took over (a debit where
// it is negative, a credit where positive), as the totals are made (financien::HerbouwRelatieTotalen). A relation's
// lines are found by its number: a unary plus keeps the index by season and account, which walks every line of the
// season on the accounts of the items once for each relation, from being chosen.
QString Totalen()
{
    const QString lijnen = L("From Boeking b Where b.Jaar = :Jaar And b.Relatienummer = r.Relatienummer And b.Relatienummer > 0 "
                             "And +b.Rekeningnummer In ")
        + Postrekeningen(L(":Jaar"));
    return L("(Select r.Relatienummer, r.Voornaam, r.Voorvoegsel, r.Naam, c.Relatienummer As Totalen, Coalesce(c.Debet, 0) As Debet, "
             "Coalesce(c.Credit, 0) As Credit, "
             "Max(0, -Coalesce(r.Beginsaldo, 0)) + Coalesce((Select Sum(Coalesce(b.Debet, 0)) ")
        + lijnen + L("), 0) As NodigDebet, Max(0, Coalesce(r.Beginsaldo, 0)) + Coalesce((Select Sum(Coalesce(b.Credit, 0)) ") + lijnen
        + L("), 0) As NodigCredit From Relaties r Left Join DebCredt c On c.Relatienummer = r.Relatienummer And c.Jaar = r.Jaar "
            "Where r.Jaar = :Jaar)");
}

// A relation's totals written as its items and lines make them (an export of a season whose totals are off).
bool TotalenZoalsNodig(db::Database& db, int jaar, const Schending& s)
{
    db.exec(L("Insert Into DebCredt (Relatienummer, Jaar, Debet, Credit) Select t.Relatienummer, :Jaar, t.NodigDebet, t.NodigCredit From ")
                + Totalen() + L(" t Where t.Relatienummer = :Nr On Conflict(Relatienummer) Do Update Set Debet = excluded.Debet, "
                                "Credit = excluded.Credit"),
            {{L("Jaar"), jaar}, {L("Nr"), s.sleutel.value(0).toInt()}});
    return true;
}

// What the rules of the relations' totals find of a relation t of Totalen().
const char* const ZonderTotalen = "t.Totalen Is Null And (t.NodigDebet <> 0 Or t.NodigCredit <> 0)";
const char* const DebetWijktAf = "t.Totalen Is Not Null And t.Debet <> t.NodigDebet";
const char* const CreditWijktAf = "t.Totalen Is Not Null And t.Credit <> t.NodigCredit";

// A relation's totals hang on its row, its totals' row and its lines on the accounts of the items, of its season. Of a
// check of what a change brought in that did no more than insert lines, and insert or update relations and totals
// rows, without a row going, a relation or totals row taking another number or season, or a day book changing which
// accounts hold the items: the lists of the rows it wrote of them (bound as :Regels, :Relaties and :Totalen), whose
// relations alone may have come to break the rules of the totals. Where it wrote more rows than `VeleRijen` (a run
// over all members), the season's relations are read whole: reading them in one pass costs less than finding each;
// but not where the totals rows it updated stood before it with what they held then (`voor`): those are proved by what
// moved (LeesTotalenBreuken), and the others found by their numbers.
constexpr size_t VeleRijen = 100;
constexpr const char* TotalenVooraf[] = {"debcredt.debet", "debcredt.credit"};
struct GeraakteRijen {
    db::Values w;
    QString regels, relaties, totalen; // the rows written, as conditions on the rows b, r and c (Ingevoegd)
    const Aanwas::Rijen* voor = nullptr;   // the totals rows, where those updated hold what they held before
    std::vector<long long> nieuweRelaties; // and the relations the change inserted
};

std::optional<GeraakteRijen> GeraakteTotalen(const Voorcontrole& v)
{
    if (!v.aanwas)
        return std::nullopt;
    const Aanwas& a = *v.aanwas;
    const std::vector<long long>* regels = a.AlleenIngevoegd(L("boeking"));
    const auto dagboeken = a.tabellen.constFind(L("dagboek"));
    if (!regels || (dagboeken != a.tabellen.cend() && (!*dagboeken || !(*dagboeken)->ingevoegd.empty() || !(*dagboeken)->bijgewerkt.empty())))
        return std::nullopt;
    size_t geschreven = regels->size();
    GeraakteRijen g;
    g.regels = Ingevoegd("b", *regels, g.w, L("Regels"));
    for (const auto& [tabel, naam] : {std::pair{"relaties", "Relaties"}, std::pair{"debcredt", "Totalen"}}) {
        std::vector<long long> rijen;
        if (const auto t = a.tabellen.constFind(L(tabel)); t != a.tabellen.cend()) {
            const auto kolommen = a.kolommen.constFind(L(tabel));
            if (!*t || (kolommen != a.kolommen.cend() && (kolommen->contains(L("relatienummer")) || kolommen->contains(L("jaar")))))
                return std::nullopt;
            rijen = (*t)->ingevoegd;
            rijen.insert(rijen.end(), (*t)->bijgewerkt.begin(), (*t)->bijgewerkt.end());
            const std::vector<QString>& k = (*t)->kolommenVoor;
            if (naam == std::string_view("Relaties"))
                g.nieuweRelaties = (*t)->ingevoegd;
            else if (!(*t)->voor.empty() && std::count(k.begin(), k.end(), L("debet")) && std::count(k.begin(), k.end(), L("credit")))
                g.voor = &**t;
        }
        geschreven += rijen.size();
        (naam == std::string_view("Relaties") ? g.relaties : g.totalen) = Ingevoegd(naam == std::string_view("Relaties") ? "r" : "c", rijen, g.w, L(naam));
    }
    // What a relation took over moves what its totals need without a line: those moved are read whole.
    if (a.kolommen.value(L("relaties")).contains(L("beginsaldo")))
        g.voor = nullptr;
    if (!g.voor && geschreven > VeleRijen)
        return std::nullopt;
    return g;
}

// Of the totals rows a change updated that stood before it (GeraakteRijen::voor), on a relation row that stood: the
// relations whose totals moved by what the lines it inserted on the accounts of the items add to them, each amount a
// whole number. The rules find them after the change as they found them before: what their lines and item need moved
// by as much (no more was written of their lines, nor of the item they took over), so that their old lines need not
// be read. None where one moved by another amount: the proof then fails.
std::optional<std::vector<long long>> TotalenZoalsBewogen(const Voorcontrole& v, const GeraakteRijen& g)
{
    const Aanwas::Rijen& t = *g.voor;
    const auto plek = [&](const char* k) { return size_t(std::find(t.kolommenVoor.begin(), t.kolommenVoor.end(), L(k)) - t.kolommenVoor.begin()); };
    const size_t debetVoor = plek("debet"), creditVoor = plek("credit");
    // What the lines inserted add, by relation: from the pass over them where it read them, the accounts of the items
    // asked here (each a whole number, as the query weighs them; an empty one holds no line); else by the query.
    std::map<long long, std::pair<qint64, qint64>> bij;
    const NieuweRegelsZonder& gelezen = v.Gedeeld(&LeesNieuweRegels);
    std::optional<std::set<qint64>> posten;
    if (gelezen.perRelatie) {
        posten.emplace();
        db::Query q = v.db.query(L("Select * From ") + Postrekeningen(L(":Jaar")));
        q.bind(L("Jaar"), v.jaar);
        q.exec();
        while (posten && q.next()) {
            if (q.isNull(0))
                continue;
            if (const std::optional<qint64> p = q.storedInteger(0))
                posten->insert(*p);
            else
                posten.reset();
        }
    }
    if (posten) {
        for (const auto& [sleutel, som] : gelezen.opRekening) {
            if (!posten->count(sleutel.second))
                continue;
            std::pair<qint64, qint64>& b = bij[sleutel.first];
            if (__builtin_add_overflow(b.first, som.first, &b.first) || __builtin_add_overflow(b.second, som.second, &b.second))
                return std::nullopt;
        }
    } else {
        db::Query q = v.db.query(L("Select b.Relatienummer, Sum(Coalesce(b.Debet, 0)), Sum(Coalesce(b.Credit, 0)) From Boeking b Where ") + g.regels
                                 + L(" And +b.Jaar = :Jaar And b.Relatienummer > 0 And +b.Rekeningnummer In ") + Postrekeningen(L(":Jaar"))
                                 + L(" Group By b.Relatienummer"));
        q.bind(L("Jaar"), v.jaar);
        for (const auto& [naam, waarde] : g.w)
            q.bind(naam, waarde);
        q.exec();
        while (q.next()) {
            const std::optional<qint64> r = q.storedInteger(0), d = q.storedInteger(1), c = q.storedInteger(2);
            if (!r || !d || !c)
                return std::nullopt;
            bij[*r] = {*d, *c};
        }
    }
    std::set<long long> nieuw;
    if (!g.nieuweRelaties.empty()) {
        db::Values w;
        db::Query q = v.db.query(L("Select r.Relatienummer From Relaties r Where ") + Ingevoegd("r", g.nieuweRelaties, w));
        for (const auto& [naam, waarde] : w)
            q.bind(naam, waarde);
        q.exec();
        while (q.next())
            nieuw.insert(q.integer(0));
    }
    std::vector<long long> rijen;
    for (const auto& [rij, waarden] : t.voor)
        rijen.push_back(rij);
    // An amount: a whole number, none for an empty one.
    const auto bedrag = [](const std::optional<qint64>& n, bool leeg) -> std::optional<qint64> { return leeg ? 0 : n; };
    std::vector<long long> bewogen;
    db::Query q = v.db.query(L("Select c.rowid, c.Relatienummer, c.Jaar, c.Debet, c.Credit From DebCredt c Where c.rowid In "
                               "(Select value From json_each(:Rijen)) Order By c.rowid"));
    q.bind(L("Rijen"), Lijst(rijen));
    q.exec();
    auto voor = t.voor.begin();
    while (q.next()) {
        const long long rij = q.integer(0);
        while (voor != t.voor.end() && voor->first < rij)
            ++voor;
        const std::optional<qint64> relatie = q.storedInteger(1);
        if (voor == t.voor.end() || voor->first != rij || !relatie || q.integer(2) != v.jaar || q.kind(2) != db::Query::Kind::Integer
            || nieuw.count(*relatie))
            continue; // of another season, or read whole
        const QVariant& d0 = voor->second[debetVoor];
        const QVariant& c0 = voor->second[creditVoor];
        const std::optional<qint64> d1 = bedrag(q.storedInteger(3), q.isNull(3)), c1 = bedrag(q.storedInteger(4), q.isNull(4));
        const auto heel = [](const QVariant& w) { return w.isNull() || w.typeId() == QMetaType::LongLong; };
        if (!d1 || !c1 || !heel(d0) || !heel(c0))
            continue;
        const auto b = bij.find(*relatie);
        const std::pair<qint64, qint64> erbij = b == bij.end() ? std::pair<qint64, qint64>{0, 0} : b->second;
        if (*d1 - d0.toLongLong() != erbij.first || *c1 - c0.toLongLong() != erbij.second)
            return std::nullopt;
        bewogen.push_back(*relatie);
    }
    return bewogen;
}

// Whether some relation of the season breaks each rule of the totals: the three read in one pass over the season's
// relations (over those GeraakteTotalen names, where it names them, but for those TotalenZoalsBewogen proves), with
// the sums of their lines on the accounts of the items made in one pass over those lines (Totalen() makes them
// relation by relation, for the breaches' arguments).
struct TotalenBreuken {
    bool zonder = true, debet = true, credit = true;
};
TotalenBreuken LeesTotalenBreuken(const Voorcontrole& v)
{
    std::optional<GeraakteRijen> geraakt = GeraakteTotalen(v);
    QString bewogen = L("[]");
    if (geraakt && geraakt->voor) {
        const std::optional<std::vector<long long>> b = TotalenZoalsBewogen(v, *geraakt);
        if (!b)
            return {};
        bewogen = Lijst(*b);
    }
    // The relations found by their numbers: a unary plus keeps the indexes by season from being chosen.
    const QString relaties = geraakt ? L(" And +r.Jaar = :Jaar And r.Relatienummer In g") : L(" And r.Jaar = :Jaar");
    // The lines found by their relations' numbers, of those lines that have one: a line of no relation (a bank line on
    // a costs account) would have the search walk every such line of the season.
    const QString regels = geraakt ? L(" And b.Relatienummer In (Select Relatienummer From g Where Relatienummer > 0) And +b.Rekeningnummer In ")
                                   : L(" And b.Rekeningnummer In ");
    const QString sql = (geraakt ? L("With g(Relatienummer) As (Select b.Relatienummer From Boeking b Where ") + geraakt->regels
                                     + L(" Union Select r.Relatienummer From Relaties r Where ") + geraakt->relaties
                                     + L(" Union Select c.Relatienummer From DebCredt c Where ") + geraakt->totalen
                                     + L(" Except Select value From json_each(:Bewogen)) ")
                                 : QString())
        + L("Select Coalesce(Max(") + L(ZonderTotalen) + L("), 0), Coalesce(Max(") + L(DebetWijktAf) + L("), 0), Coalesce(Max(")
        + L(CreditWijktAf)
        + L("), 0) From (Select r.Relatienummer, c.Relatienummer As Totalen, Coalesce(c.Debet, 0) As Debet, Coalesce(c.Credit, 0) As Credit, "
            "Max(0, -Coalesce(r.Beginsaldo, 0)) + Coalesce(s.Debet, 0) As NodigDebet, Max(0, Coalesce(r.Beginsaldo, 0)) + Coalesce(s.Credit, 0) "
            "As NodigCredit From Relaties r Left Join DebCredt c On c.Relatienummer = r.Relatienummer And c.Jaar = r.Jaar Left Join "
            "(Select b.Relatienummer, Sum(Coalesce(b.Debet, 0)) As Debet, Sum(Coalesce(b.Credit, 0)) As Credit From Boeking b "
            "Where b.Jaar = :Jaar And b.Relatienummer > 0")
        + regels + Postrekeningen(L(":Jaar")) + L(" Group By b.Relatienummer) s On s.Relatienummer = r.Relatienummer Where true") + relaties
        + L(") t");
    db::Query q = v.db.query(sql);
    q.bind(L("Jaar"), v.jaar);
    if (geraakt) {
        for (const auto& [naam, waarde] : geraakt->w)
            q.bind(naam, waarde);
        q.bind(L("Bewogen"), bewogen);
    }
    TotalenBreuken b;
    if (q.next()) {
        const db::Row r = q.row();
        b = {r.getInt(0) != 0, r.getInt(1) != 0, r.getInt(2) != 0};
    }
    return b;
}
bool MetTotalen(Voorcontrole& v) { return !v.Gedeeld(&LeesTotalenBreuken).zonder; }
bool DebetZoalsNodig(Voorcontrole& v) { return !v.Gedeeld(&LeesTotalenBreuken).debet; }
bool CreditZoalsNodig(Voorcontrole& v) { return !v.Gedeeld(&LeesTotalenBreuken).credit; }

// A relation that follows none: the item it took over stands alone (an export writes the relation without one).
bool ZonderPost(db::Database& db, int jaar, const Schending& s) { return ZetGeen(db, jaar, s, "Beginsaldo"); }

constexpr tekst::Bericht VolgtSoorten[] = {regel::VorigeRelatieAndereSoort};

// The rules of the books across the turn of the year and of the relations' totals, built with the codes by name.
const Regels& Overgangsregels()
{
    static const Regels regels = [] {
        static Regelboek b;
        const QString relatie = L(TM_RELATIE("t"));
        // A relation with items and lines has its totals; the totals of a relation equal its items and lines.
        b.Voeg({"RelatieZonderTotalen", regel::RelatieZonderTotalen, nullptr, 1, {}, &MetTotalen, &TotalenZoalsNodig, nullptr, TotalenVooraf},
               L("Select t.Relatienummer, ") + relatie + L(", ") + Bedrag(L("t.NodigDebet")) + L(", ") + Bedrag(L("t.NodigCredit"))
                   + L(", 'Relatie:' || t.Relatienummer As Regelbron From ") + Totalen()
                   + L(" t Where ") + L(ZonderTotalen) + L(" Order By t.Relatienummer"));
        b.Voeg({"RelatieDebetWijktAf", regel::RelatieDebetWijktAf, nullptr, 1, {}, &DebetZoalsNodig, &TotalenZoalsNodig, "Debet", TotalenVooraf},
               L("Select t.Relatienummer, ") + relatie + L(", ") + Bedrag(L("t.Debet")) + L(", ") + Bedrag(L("t.NodigDebet"))
                   + L(", 'DebCredt:' || t.Relatienummer As Regelbron From ") + Totalen()
                   + L(" t Where ") + L(DebetWijktAf) + L(" Order By t.Relatienummer"));
        b.Voeg({"RelatieCreditWijktAf", regel::RelatieCreditWijktAf, nullptr, 1, {}, &CreditZoalsNodig, &TotalenZoalsNodig, "Credit", TotalenVooraf},
               L("Select t.Relatienummer, ") + relatie + L(", ") + Bedrag(L("t.Credit")) + L(", ") + Bedrag(L("t.NodigCredit"))
                   + L(", 'DebCredt:' || t.Relatienummer As Regelbron From ") + Totalen()
                   + L(" t Where ") + L(CreditWijktAf) + L(" Order By t.Relatienummer"));
        // A relation follows a relation of its own kind of the season its season was made from, where that season's
        // books are here (a new installation that takes the club from this season on holds none of them). The relations
        // read are all of season :Jaar: its origin is found once, not once for each relation and each use.
        b.Voeg({"VorigeRelatieNietInOorsprong", regel::VorigeRelatieNietInOorsprong, nullptr, 1, VolgtSoorten, nullptr, nullptr,
                "VorigeRelatie"},
               L("Select t.Relatienummer, ") + relatie + L(", t.VorigeRelatie, t.Oorsprong, "
                                                           "Case When v.Relatienummer Is Null Then 0 Else 1 End As Regelsoort, "
                                                           "'Relatie:' || t.Relatienummer As Regelbron "
                                                           "From (Select r.*, ")
                   + Oorsprong(L(":Jaar"))
                   + L(" As Oorsprong From Relaties r Where r.Jaar = :Jaar And Coalesce(r.VorigeRelatie, 0) <> 0) t "
                       "Left Join Relaties v On v.Relatienummer = t.VorigeRelatie And v.Jaar = t.Oorsprong "
                       "Where t.Oorsprong Is Not Null And Exists (Select 1 From Rekening h Where h.Jaar = t.Oorsprong) "
                       "And (v.Relatienummer Is Null Or Coalesce(v.SoortRelatie, 0) <> Coalesce(t.SoortRelatie, 0)) "
                       "Order By t.Relatienummer"));
        // No item is taken over without the relation it was taken over from.
        b.Voeg({"PostZonderVorigeRelatie", regel::PostZonderVorigeRelatie, nullptr, 1, {}, nullptr, &ZonderPost, "Beginsaldo"},
               L("Select t.Relatienummer, ") + relatie + L(", ") + Bedrag(L("t.Beginsaldo"))
                   + L(", 'Relatie:' || t.Relatienummer As Regelbron From Relaties t Where t.Jaar = :Jaar "
                       "And Coalesce(t.Beginsaldo, 0) <> 0 And Coalesce(t.VorigeRelatie, 0) = 0 Order By t.Relatienummer"));
        // A relation that a season made from this one follows stays in this one: the carry out of it finds the
        // follower's predecessor by its number.
        b.Voeg({"GevolgdeRelatieWeg", regel::GevolgdeRelatieWeg, nullptr, 2},
               L("Select t.Jaar, t.Relatienummer, t.VorigeRelatie, t.Jaar, ") + relatie
                   + L(" From Relaties t Where Coalesce(t.VorigeRelatie, 0) <> 0 And t.Jaar > :Jaar And ") + Oorsprong(L("t.Jaar"))
                   + L(" = :Jaar And Not Exists (Select 1 From Relaties v Where v.Relatienummer = t.VorigeRelatie And v.Jaar = :Jaar) "
                       "Order By t.Jaar, t.Relatienummer"));
        // So does an account whose closing a season made from this one took over.
        b.Voeg({"GevolgdeRekeningWeg", regel::GevolgdeRekeningWeg, nullptr, 2},
               L("Select t.Jaar, t.Rekeningnummer, t.Rekeningnummer, t.Jaar, ") + Bedrag(L("t.Overgedragen"))
                   + L(" From Rekening t Where t.OvergedragenVan = :Jaar And t.Jaar > :Jaar And Coalesce(t.Overgedragen, 0) <> 0 "
                       "And Not Exists (Select 1 From Rekening v Where v.Rekeningnummer = t.Rekeningnummer And v.Jaar = :Jaar) "
                       "Order By t.Jaar, t.Rekeningnummer"));
        return b.Alle();
    }();
    return regels;
}

#undef TM_DAGBOEK
#undef TM_DAGBOEK_VAN
#undef TM_RELATIE
#undef TM_GEEN_DAGBOEK
#undef TM_GEEN_BOEKSTUK
#undef TM_GEEN_REKENING
#undef TM_GEEN_RELATIE
#undef TM_NIET_IN_EVENWICHT
#undef TM_VAN_SEIZOEN

} // namespace

bool BoekenBronWeg(db::Database& db, int jaar, const QString& bron)
{
    const auto [soort, n] = Bron(bron);
    const QString j = QStringLiteral("Jaar"), a = QStringLiteral("A");
    if (soort == QLatin1String("Boeking") || soort == QLatin1String("Boekstuk")) {
        // A document is left out whole: its head and every line.
        const db::Values w{{j, jaar}, {a, n[0]}, {QStringLiteral("B"), n[1]}};
        db.exec(QStringLiteral("Delete From Boeking Where Jaar = :Jaar And Dagboeknummer = :A And Boekstuknummer = :B"), w);
        db.exec(QStringLiteral("Delete From Boekstuk Where Jaar = :Jaar And Dagboeknummer = :A And Boekstuknummer = :B"), w);
    } else if (soort == QLatin1String("Betaling")) {
        db.exec(QStringLiteral("Delete From Betalingsagenda Where Jaar = :Jaar And Volgnummer = :A"), {{j, jaar}, {a, n[0]}});
    } else if (soort == QLatin1String("DebCredt")) {
        db.exec(QStringLiteral("Delete From DebCredt Where Jaar = :Jaar And Relatienummer = :A"), {{j, jaar}, {a, n[0]}});
    } else if (soort == QLatin1String("Relatie")) {
        db.exec(QStringLiteral("Delete From Relaties Where Jaar = :Jaar And Relatienummer = :A"), {{j, jaar}, {a, n[0]}});
    } else {
        return false;
    }
    return true;
}

Regels BoekenRegels()
{
    Regels r{&BoekstukZonderDagboek, &BoekingZonderBoekstuk, &BoekingZonderRekening, &BoekingZonderRelatie, &BoekstukNietInEvenwicht,
             &BetalingZonderRekening, &BetalingZonderRelatie, &BetalingZonderDagboek, &DebCredtZonderRelatie, &RelatieZonderLid(),
             &LidMetTweeRelaties};
    const Regels& overgang = Overgangsregels();
    r.insert(r.end(), overgang.begin(), overgang.end());
    return r;
}

} // namespace club::invariant
