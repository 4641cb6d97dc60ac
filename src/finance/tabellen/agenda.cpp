/*
 * Answers the payment agenda's questions with fixed SQL and changes or removes planned rows. A
 * list goes from its bound query through one collecting helper, a single row through a key lookup,
 * and both end in row converters, mostly the ones shared with the ledger tables. Reads take the
 * database itself; the two writes take a Boekenpen and get its database from Pentoegang. Nothing
 * is kept between calls and no transaction is opened, so a caller that reads a number and then
 * writes with it must hold both in one transaction.
 */
#include "agenda.h"
#include "pentoegang.h"

namespace club::financien {

namespace {

QString AgendaVeld(const char* naam) { return QString::fromLatin1(naam); }

PlanRelatie PlanRelatieUitRij(const db::Row& r)
{
    PlanRelatie p;
    p.Relatienummer = r.getInt(u"Relatienummer");
    p.SoortRelatie = r.getInt(u"SoortRelatie");
    p.SoortDebiteur = r.getInt(u"SoortDebiteur");
    p.Lidnummer = r.getInt(u"Lidnummer");
    p.Naam = r.getString(u"Naam");
    p.Voornaam = r.getString(u"Voornaam");
    p.Voorvoegsel = r.getString(u"Voorvoegsel");
    p.StandGrootboekRekening = r.getInt64(u"StandGrootboekRekening");
    return p;
}

// T has to be named by the caller, because it cannot be deduced from the converter. The query is
// taken by value and moved in with its parameters already bound; rows keep the order of the SQL,
// and no rows give an empty vector.
template <class T, class F>
std::vector<T> AgendaAlle(db::Query q, F uitRij)
{
    std::vector<T> uit;
    for (const db::Row& r : q.all())
        uit.push_back(uitRij(r));
    return uit;
}

// Sequence numbers are counted per season, so the number alone does not identify a planned row.
// Read, change and delete share this key.
db::Values BetalingSleutel(int jaar, int volgnummer)
{
    return {{AgendaVeld("Jaar"), jaar}, {AgendaVeld("Volgnummer"), volgnummer}};
}

} // namespace

std::vector<Rekening> RekeningenMetDagboek(db::Database& db, int jaar, SoortDagboek soort1, SoortDagboek soort2)
{
    // EXISTS instead of a join keeps an account single when it controls several day books: a join
    // would return it once per day book. Passing the same kind twice simply asks for that one
    // kind.
    db::Query q = db.query(QStringLiteral(
        "SELECT r.* FROM Rekening r WHERE r.Jaar = :DefJaar AND EXISTS (SELECT 1 FROM Dagboek d WHERE d.Jaar = r.Jaar "
        "AND d.GrootboekRekening = r.Rekeningnummer AND (d.Soort = :DefSoort1 OR d.Soort = :DefSoort2)) "
        "ORDER BY r.Rekeningnummer"));
    q.bind(QStringLiteral("DefJaar"), jaar).bind(QStringLiteral("DefSoort1"), int(soort1)).bind(QStringLiteral("DefSoort2"), int(soort2));
    return AgendaAlle<Rekening>(std::move(q), RekeningVanRij);
}

std::vector<Dagboek> DagboekenMetRekening(db::Database& db, int jaar, SoortDagboek soort, qint64 rekening)
{
    db::Query q = db.query(QStringLiteral("SELECT * FROM Dagboek WHERE Jaar = :DefJaar AND Soort = :DefSoort "
                                          "AND GrootboekRekening = :DefRekening ORDER BY Dagboeknummer"));
    q.bind(QStringLiteral("DefJaar"), jaar).bind(QStringLiteral("DefSoort"), int(soort)).bind(QStringLiteral("DefRekening"), rekening);
    return AgendaAlle<Dagboek>(std::move(q), DagboekVanRij);
}

std::vector<Boekingsregel> RegelsVoor(db::Database& db, int jaar, qint64 rekening, const QDate& datum)
{
    // The strict < pairs with the >= in RegelsVanaf, so one date splits an account's dated lines
    // without overlap: for 1 January, a line of 31 December comes from here and one of 1 January
    // from there. There is no ORDER BY, so callers may not rely on the order.
    db::Query q = db.query(QStringLiteral("SELECT * FROM Boeking WHERE Jaar = :DefJaar AND Rekeningnummer = :DefRekening "
                                          "AND Invoerdatum < :DefDate"));
    q.bind(QStringLiteral("DefJaar"), jaar).bind(QStringLiteral("DefRekening"), rekening).bind(QStringLiteral("DefDate"), datum);
    return AgendaAlle<Boekingsregel>(std::move(q), RegelVanRij);
}

std::vector<Boekingsregel> RegelsVanaf(db::Database& db, int jaar, qint64 rekening, const QDate& datum)
{
    // The date alone does not settle the order of lines of one day; day book, document and line
    // number make the sequence the same on every read, which a running balance needs.
    db::Query q = db.query(QStringLiteral("SELECT * FROM Boeking WHERE Jaar = :DefJaar AND Rekeningnummer = :DefRekening "
                                          "AND Invoerdatum >= :DefDate "
                                          "ORDER BY Invoerdatum, Dagboeknummer, Boekstuknummer, Regelnummer"));
    q.bind(QStringLiteral("DefJaar"), jaar).bind(QStringLiteral("DefRekening"), rekening).bind(QStringLiteral("DefDate"), datum);
    return AgendaAlle<Boekingsregel>(std::move(q), RegelVanRij);
}

std::optional<Boekingsregel> LeesRegel(db::Database& db, int jaar, int dagboek, int boekstuk, int regel)
{
    // All four key parts are needed, as line numbers start again in each document. Passing -1 as
    // `regel` fetches the control line that Tegenregels leaves out.
    const std::optional<db::Row> r = db.findRow(AgendaVeld("Boeking"), {{AgendaVeld("Dagboeknummer"), dagboek},
                                                                         {AgendaVeld("Jaar"), jaar},
                                                                         {AgendaVeld("Boekstuknummer"), boekstuk},
                                                                         {AgendaVeld("Regelnummer"), regel}});
    return r ? std::optional<Boekingsregel>(RegelVanRij(*r)) : std::nullopt;
}

std::vector<Boekingsregel> Tegenregels(db::Database& db, int jaar, int dagboek, int boekstuk)
{
    db::Query q = db.query(QStringLiteral("SELECT * FROM Boeking WHERE Jaar = :DefJaar AND Dagboeknummer = :DefDagboek "
                                          "AND Boekstuknummer = :DefBoekstuk AND Regelnummer >= 1 ORDER BY Regelnummer"));
    q.bind(QStringLiteral("DefJaar"), jaar).bind(QStringLiteral("DefDagboek"), dagboek).bind(QStringLiteral("DefBoekstuk"), boekstuk);
    return AgendaAlle<Boekingsregel>(std::move(q), RegelVanRij);
}

std::vector<PlanRelatie> PlanRelaties(db::Database& db, int jaar)
{
    db::Query q = db.query(QStringLiteral("SELECT * FROM Relaties WHERE Jaar = :DefJaar ORDER BY Relatienummer"));
    q.bind(QStringLiteral("DefJaar"), jaar);
    return AgendaAlle<PlanRelatie>(std::move(q), PlanRelatieUitRij);
}

std::optional<PlanRelatie> LeesPlanRelatie(db::Database& db, int relatie)
{
    // The lookup goes by relation number alone, without a season, unlike the list in PlanRelaties.
    const std::optional<db::Row> r = db.findRow(AgendaVeld("Relaties"), {{AgendaVeld("Relatienummer"), relatie}});
    return r ? std::optional<PlanRelatie>(PlanRelatieUitRij(*r)) : std::nullopt;
}

std::vector<AgendaRij> Betalingen(db::Database& db, int jaar, qint64 rekening)
{
    db::Query q = db.query(QStringLiteral("SELECT * FROM Betalingsagenda WHERE Jaar = :DefJaar AND Rekeningnummer = :DefRekening "
                                          "ORDER BY Invoerdatum, Volgnummer"));
    q.bind(QStringLiteral("DefJaar"), jaar).bind(QStringLiteral("DefRekening"), rekening);
    return AgendaAlle<AgendaRij>(std::move(q), BetalingVanRij);
}

std::vector<AgendaRij> AlleBetalingen(db::Database& db, int jaar)
{
    db::Query q = db.query(QStringLiteral("SELECT * FROM Betalingsagenda WHERE Jaar = :DefJaar ORDER BY Volgnummer"));
    q.bind(QStringLiteral("DefJaar"), jaar);
    return AgendaAlle<AgendaRij>(std::move(q), BetalingVanRij);
}

std::optional<AgendaRij> LeesBetaling(db::Database& db, int jaar, int volgnummer)
{
    const std::optional<db::Row> r = db.findRow(AgendaVeld("Betalingsagenda"), BetalingSleutel(jaar, volgnummer));
    return r ? std::optional<AgendaRij>(BetalingVanRij(*r)) : std::nullopt;
}

std::optional<AgendaRij> EersteBetalingVanRelatie(db::Database& db, int relatie)
{
    // The season is left out of the condition on purpose of the result: one hit anywhere shows
    // that the relation is named. The earliest season sorts first, and the row's own Jaar tells
    // the caller which one it was.
    db::Query q = db.query(QStringLiteral("SELECT * FROM Betalingsagenda WHERE Relatienummer = :DefRelatie "
                                          "ORDER BY Jaar, Invoerdatum, Volgnummer LIMIT 1"));
    q.bind(QStringLiteral("DefRelatie"), relatie);
    std::vector<AgendaRij> r = AgendaAlle<AgendaRij>(std::move(q), BetalingVanRij);
    return r.empty() ? std::nullopt : std::optional<AgendaRij>(r.front());
}

int HoogsteVolgnummer(db::Database& db, int jaar)
{
    // MAX over no rows is NULL; COALESCE makes it 0, so a caller that adds one starts an empty
    // season at 1.
    return db.scalar(QStringLiteral("SELECT COALESCE(MAX(Volgnummer), 0) FROM Betalingsagenda WHERE Jaar = :DefJaar"),
                     {{AgendaVeld("DefJaar"), jaar}})
        .toInt();
}

std::optional<int> BetalingVanBoekstuk(db::Database& db, int jaar, int dagboek, int boekstuk)
{
    // MIN returns one row even when nothing matches, so the NULL test decides between no payment
    // and a number; with several matches the lowest number wins. Rows without a document hold 0 in
    // both columns after OntkoppelAgenda, so 0 and 0 must not be passed as a document.
    const QVariant v = db.scalar(QStringLiteral("SELECT MIN(Volgnummer) FROM Betalingsagenda WHERE Jaar = :DefJaar "
                                                "AND Dagboeknummer = :DefDagboek AND Boekstuknummer = :DefBoekstuk"),
                                 {{AgendaVeld("DefJaar"), jaar}, {AgendaVeld("DefDagboek"), dagboek}, {AgendaVeld("DefBoekstuk"), boekstuk}});
    return v.isNull() || !v.isValid() ? std::nullopt : std::optional<int>(v.toInt());
}

void WijzigBetaling(Boekenpen& pen, const AgendaRij& a)
{
    // Jaar and Volgnummer only select the row, so a planned payment cannot move to another season
    // or number this way; that takes a delete and an insert. Every other field is overwritten, so
    // `a` should start from the stored row. No amount is reported to the pen, since this is a plan
    // and not a booking line.
    Pentoegang::db(pen).updateRows(AgendaVeld("Betalingsagenda"), BetalingSleutel(a.Jaar, a.Volgnummer),
                             {{AgendaVeld("Rekeningnummer"), a.Rekeningnummer},
                              {AgendaVeld("Invoerdatum"), a.Invoerdatum},
                              {AgendaVeld("Relatienummer"), a.Relatienummer},
                              {AgendaVeld("TegenRekening"), a.TegenRekening},
                              {AgendaVeld("TotaalBedrag"), QVariant::fromValue(a.TotaalBedrag)},
                              {AgendaVeld("Omschrijving"), a.Omschrijving},
                              {AgendaVeld("DebetCredit"), a.DebetCredit},
                              {AgendaVeld("SoortBoeking"), a.SoortBoeking},
                              {AgendaVeld("Frequentie"), a.Frequentie},
                              {AgendaVeld("Dagboeknummer"), a.Dagboeknummer},
                              {AgendaVeld("Boekstuknummer"), a.Boekstuknummer},
                              {AgendaVeld("OorsprongVolgnr"), a.OorsprongVolgnr}});
}

void VerwijderBetaling(Boekenpen& pen, int jaar, int volgnummer)
{
    // Just this one row goes: repeats that name it in OorsprongVolgnr stay and keep that number.
    Pentoegang::db(pen).deleteRows(AgendaVeld("Betalingsagenda"), BetalingSleutel(jaar, volgnummer));
}

std::vector<AgendaRij> ReeksHerhalingen(db::Database& db, int jaar, int oorsprong)
{
    // The first row may carry its own number as origin, hence the inequality. With rows 5, 6 and 7
    // all of origin 5, asking for 5 gives 6 and 7. The parameter appears twice in the SQL but is
    // bound once by name.
    db::Query q = db.query(QStringLiteral("SELECT * FROM Betalingsagenda WHERE Jaar = :DefJaar AND VolgNummer <> :DefOorsprongNr "
                                          "AND OorsprongVolgNr = :DefOorsprongNr ORDER BY Volgnummer"));
    q.bind(QStringLiteral("DefJaar"), jaar).bind(QStringLiteral("DefOorsprongNr"), oorsprong);
    return AgendaAlle<AgendaRij>(std::move(q), BetalingVanRij);
}

} // namespace club::financien
