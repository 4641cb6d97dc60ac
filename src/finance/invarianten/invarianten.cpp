#include "finance/invarianten/invarianten.h"

#include "members/tabellen/leden.h"
#include "platform/db/database.h"

#include "tekst/finance.h"

#include <QByteArray>
#include <QStringList>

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

// Every document is in a day book of its season.
const Invariant BoekstukZonderDagboek{
    "BoekstukZonderDagboek", regel::BoekstukZonderDagboek,
    "Select k.Dagboeknummer, k.Boekstuknummer, k.Dagboeknummer, k.Boekstuknummer, "
    "'Boekstuk:' || k.Dagboeknummer || '/' || k.Boekstuknummer As Regelbron "
    "From Boekstuk k Where k.Jaar = :Jaar "
    "And Not Exists (Select 1 From Dagboek d Where d.Dagboeknummer = k.Dagboeknummer And d.Jaar = k.Jaar) "
    "Order By k.Dagboeknummer, k.Boekstuknummer",
    2};

// Every booking line is a line of a document (its head) that exists; named once per document.
const Invariant BoekingZonderBoekstuk{
    "BoekingZonderBoekstuk", regel::BoekingZonderBoekstuk,
    "Select b.Dagboeknummer, b.Boekstuknummer, " TM_DAGBOEK("b.Dagboeknummer") ", b.Boekstuknummer, "
    "'Boeking:' || b.Dagboeknummer || '/' || b.Boekstuknummer || '/' || Min(b.Regelnummer) As Regelbron "
    "From Boeking b " TM_DAGBOEK_VAN("b") "Where b.Jaar = :Jaar "
    "And Not Exists (Select 1 From Boekstuk k Where k.Dagboeknummer = b.Dagboeknummer And k.Jaar = b.Jaar "
    "And k.Boekstuknummer = b.Boekstuknummer) "
    "Group By b.Dagboeknummer, b.Boekstuknummer Order By b.Dagboeknummer, b.Boekstuknummer",
    2};

// A booking line books on an account of its season (the line of a memorial document on the control
// account has none).
const Invariant BoekingZonderRekening{
    "BoekingZonderRekening", regel::BoekingZonderRekening,
    "Select b.Dagboeknummer, b.Boekstuknummer, b.Regelnummer, " TM_DAGBOEK("b.Dagboeknummer") ", b.Boekstuknummer, "
    "b.Regelnummer, b.Rekeningnummer, "
    "'Boeking:' || b.Dagboeknummer || '/' || b.Boekstuknummer || '/' || b.Regelnummer As Regelbron "
    "From Boeking b " TM_DAGBOEK_VAN("b") "Where b.Jaar = :Jaar And Coalesce(b.Rekeningnummer, 0) <> 0 "
    "And Not Exists (Select 1 From Rekening r Where r.Rekeningnummer = b.Rekeningnummer And r.Jaar = b.Jaar) "
    "Order By b.Dagboeknummer, b.Boekstuknummer, b.Regelnummer",
    3};

// A booking line's relation, when it has one, is a relation of its season (the relations' totals are
// kept by relation number over all seasons).
const Invariant BoekingZonderRelatie{
    "BoekingZonderRelatie", regel::BoekingZonderRelatie,
    "Select b.Dagboeknummer, b.Boekstuknummer, b.Regelnummer, " TM_DAGBOEK("b.Dagboeknummer") ", b.Boekstuknummer, "
    "b.Regelnummer, b.Relatienummer, "
    "'Boeking:' || b.Dagboeknummer || '/' || b.Boekstuknummer || '/' || b.Regelnummer As Regelbron "
    "From Boeking b " TM_DAGBOEK_VAN("b") "Where b.Jaar = :Jaar And Coalesce(b.Relatienummer, 0) <> 0 "
    "And Not Exists (Select 1 From Relaties r Where r.Relatienummer = b.Relatienummer And r.Jaar = b.Jaar) "
    "Order By b.Dagboeknummer, b.Boekstuknummer, b.Regelnummer",
    3, {}, nullptr, &ZonderRelatie};

// The lines of a document balance: their debit and credit are equal, but for the rounding of each amount
// to cents that an exchange file makes (a line holds its amount on one side, which moves by at most half a
// cent, so n lines that balanced stay less than n half cents apart). Amounts are stored in ten-thousandths.
const Invariant BoekstukNietInEvenwicht{
    "BoekstukNietInEvenwicht", regel::BoekstukNietInEvenwicht,
    "Select b.Dagboeknummer, b.Boekstuknummer, " TM_DAGBOEK("b.Dagboeknummer") ", b.Boekstuknummer, "
    "'Boeking:' || b.Dagboeknummer || '/' || b.Boekstuknummer || '/' || Min(b.Regelnummer) As Regelbron "
    "From Boeking b " TM_DAGBOEK_VAN("b") "Where b.Jaar = :Jaar "
    "Group By b.Dagboeknummer, b.Boekstuknummer "
    "Having Sum(Coalesce(b.Debet, 0)) <> Sum(Coalesce(b.Credit, 0)) "
    "And Abs(Sum(Coalesce(b.Debet, 0)) - Sum(Coalesce(b.Credit, 0))) "
    ">= 50 * Count(*) "
    "Order By b.Dagboeknummer, b.Boekstuknummer",
    2};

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

#undef TM_DAGBOEK
#undef TM_DAGBOEK_VAN
#undef TM_RELATIE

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
    return {&BoekstukZonderDagboek, &BoekingZonderBoekstuk, &BoekingZonderRekening, &BoekingZonderRelatie, &BoekstukNietInEvenwicht,
            &BetalingZonderRekening, &BetalingZonderRelatie, &BetalingZonderDagboek, &DebCredtZonderRelatie, &RelatieZonderLid(),
            &LidMetTweeRelaties};
}

} // namespace club::invariant
