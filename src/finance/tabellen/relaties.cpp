#include "relaties.h"
#include "pentoegang.h"

#include "boeken.h"

#include <QStringList>
#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <stdexcept>
#include <tuple>

namespace club::financien {

namespace relatiessql {

// The relations of the member numbers in `lijst`, for an IN clause; a relation without a member counts
// for none.
QString RelatiesVan(const QString& lijst)
{
    return QStringLiteral("(SELECT Relatienummer FROM Relaties WHERE Lidnummer IN %1 AND Lidnummer <> 0)").arg(lijst);
}

} // namespace relatiessql

int HoogsteRelatienummer(db::Database& db)
{
    return db.scalar(QStringLiteral("SELECT COALESCE(MAX(Relatienummer), 0) FROM Relaties")).toInt();
}

std::optional<int> RelatieVanLid(db::Database& db, int lid, int jaar)
{
    const std::optional<db::Row> r =
        db.findRow(QStringLiteral("Relaties"), {{QStringLiteral("Lidnummer"), lid}, {QStringLiteral("Jaar"), jaar}});
    if (!r)
        return std::nullopt;
    return r->getInt(u"Relatienummer");
}

std::map<int, int> RelatiesVanLeden(db::Database& db, int jaar)
{
    // Of a member's relations the first in the file, as the look-up by member and season finds it.
    db::Query q = db.query(QStringLiteral("SELECT Lidnummer, Relatienummer FROM Relaties WHERE Jaar = :jaar AND Lidnummer <> 0 ORDER BY rowid"));
    q.bind(QStringLiteral("jaar"), jaar);
    q.exec();
    std::map<int, int> uit;
    while (q.next())
        uit.emplace(int(q.integer(0)), int(q.integer(1)));
    return uit;
}

std::optional<int> LidVanRelatie(db::Database& db, int relatie)
{
    const std::optional<db::Row> r = db.findRow(QStringLiteral("Relaties"), {{QStringLiteral("Relatienummer"), relatie}});
    if (!r)
        return std::nullopt;
    return r->getInt(u"Lidnummer");
}

void VoegRelatieToe(Boekenpen& pen, const Relatie& r)
{
    Pentoegang::db(pen).insertRow(QStringLiteral("Relaties"), {{QStringLiteral("Relatienummer"), r.Relatienummer},
                                                         {QStringLiteral("SoortRelatie"), r.SoortRelatie},
                                                         {QStringLiteral("SoortDebiteur"), r.SoortDebiteur},
                                                         {QStringLiteral("Jaar"), r.Jaar},
                                                         {QStringLiteral("Lidnummer"), r.Lidnummer ? QVariant(r.Lidnummer) : QVariant()},
                                                         {QStringLiteral("Naam"), r.Naam.isEmpty() ? QVariant() : QVariant(r.Naam)},
                                                         {QStringLiteral("Voornaam"), r.Voornaam.isEmpty() ? QVariant() : QVariant(r.Voornaam)},
                                                         {QStringLiteral("Voorvoegsel"), r.Voorvoegsel.isEmpty() ? QVariant() : QVariant(r.Voorvoegsel)},
                                                         {QStringLiteral("EMail"), r.EMail.isEmpty() ? QVariant() : QVariant(r.EMail)},
                                                         {QStringLiteral("StandGrootboekRekening"),
                                                          r.StandGrootboekRekening ? QVariant(r.StandGrootboekRekening) : QVariant()}});
}

void VoegLidRelatieToe(Boekenpen& pen, int relatie, int lid, int jaar)
{
    VoegRelatieToe(pen, {.Relatienummer = relatie, .Lidnummer = lid, .Jaar = jaar});
}

void VoegVolgendeLidRelatieToe(Boekenpen& pen, int relatie, int lid, int jaar, int vorige, db::Currency beginsaldo)
{
    const Relatie r{.Relatienummer = relatie, .Lidnummer = lid, .Jaar = jaar};
    Pentoegang::db(pen).insertRow(QStringLiteral("Relaties"), {{QStringLiteral("Relatienummer"), r.Relatienummer},
                                              {QStringLiteral("SoortRelatie"), r.SoortRelatie},
                                              {QStringLiteral("SoortDebiteur"), r.SoortDebiteur},
                                              {QStringLiteral("Jaar"), r.Jaar},
                                              {QStringLiteral("Lidnummer"), r.Lidnummer},
                                              {QStringLiteral("VorigeRelatie"), vorige ? QVariant(vorige) : QVariant()},
                                              {QStringLiteral("Beginsaldo"), beginsaldo == db::Currency() ? QVariant() : QVariant::fromValue(beginsaldo)}});
    if (beginsaldo != db::Currency())
        pen.Beginsaldo(jaar, relatie, beginsaldo);
}

namespace {

// The items relations `relaties` (an IN list) took over go with them.
void VergeetBeginsaldi(Boekenpen& pen, const QString& relaties, const db::Values& waarden = {})
{
    db::Query q = Pentoegang::db(pen).query(
                   QStringLiteral("SELECT Relatienummer, Jaar, Beginsaldo FROM Relaties WHERE Relatienummer IN %1 AND COALESCE(Beginsaldo, 0) <> 0").arg(relaties));
    for (const auto& [naam, waarde] : waarden)
        q.bind(naam, waarde);
    for (const db::Row& r : q.all())
        pen.Beginsaldo(r.getInt(1), r.getInt(0), db::Currency() - r.getCurrency(2));
}

} // namespace

void VerwijderRelatie(Boekenpen& pen, int relatie)
{
    db::Database& db = Pentoegang::db(pen);
    VergeetBeginsaldi(pen, QStringLiteral("(:r)"), {{QStringLiteral("r"), relatie}});
    db.deleteRows(QStringLiteral("Relaties"), {{QStringLiteral("Relatienummer"), relatie}});
    db.deleteRows(QStringLiteral("DebCredt"), {{QStringLiteral("Relatienummer"), relatie}});
}

void VerwijderRelatiesVanLeden(Boekenpen& pen, const std::vector<int>& leden)
{
    if (leden.empty())
        return;
    db::Database& db = Pentoegang::db(pen);
    const QString relaties = relatiessql::RelatiesVan(db::inList(leden));
    VergeetBeginsaldi(pen, relaties);
    db.exec(QStringLiteral("DELETE FROM DebCredt WHERE Relatienummer IN %1").arg(relaties));
    db.exec(QStringLiteral("DELETE FROM Relaties WHERE Relatienummer IN %1").arg(relaties));
}

void NeemRelatieOver(Boekenpen& pen, int oud, int nieuw)
{
    db::Database& db = Pentoegang::db(pen);
    if (!db.exists(QStringLiteral("Relaties"), {{QStringLiteral("Lidnummer"), oud}}))
        return;
    VergeetBeginsaldi(pen, QStringLiteral("(SELECT Relatienummer FROM Relaties WHERE Lidnummer = :nieuw)"), {{QStringLiteral("nieuw"), nieuw}});
    db.exec(QStringLiteral("DELETE FROM Relaties WHERE Lidnummer = :nieuw"), {{QStringLiteral("nieuw"), nieuw}});
}

std::map<int, int> KopieerRelatiesZonderLid(Boekenpen& pen, int van, int naar)
{
    db::Database& db = Pentoegang::db(pen);
    std::map<int, int> nieuw;
    const int hoogste = HoogsteRelatienummer(db);
    const QString welke = QStringLiteral("FROM Relaties WHERE Jaar = :oud AND (SoortRelatie = 1 OR (SoortRelatie = 0 AND SoortDebiteur = 1))");
    db::Query q = db.query(QStringLiteral("SELECT Relatienummer %1 ORDER BY Relatienummer").arg(welke));
    q.bind(QStringLiteral("oud"), van);
    q.exec();
    int relatieNr = hoogste;
    while (q.next())
        nieuw[int(q.integer(0))] = ++relatieNr;
    if (nieuw.empty())
        return nieuw;
    // All of them in one statement, numbered on in the order of their old numbers; every other column as it was.
    QStringList kolommen, waarden;
    for (const db::FieldDef& f : db.describe(QStringLiteral("Relaties")).fields) {
        const auto is = [&](const char* naam) { return f.name.compare(QLatin1String(naam), Qt::CaseInsensitive) == 0; };
        kolommen << QLatin1Char('"') + f.name + QLatin1Char('"');
        if (is("Relatienummer"))
            waarden << QStringLiteral(":hoogste + ROW_NUMBER() OVER (ORDER BY Relatienummer)");
        else if (is("Jaar"))
            waarden << QStringLiteral(":naar");
        else if (is("Lidnummer"))
            waarden << QStringLiteral("0");
        else if (is("VorigeRelatie"))
            waarden << QStringLiteral("Relatienummer");
        else if (is("Beginsaldo"))
            waarden << QStringLiteral("NULL");
        else
            waarden << QLatin1Char('"') + f.name + QLatin1Char('"');
    }
    db.exec(QStringLiteral("INSERT INTO Relaties (%1) SELECT %2 %3 ORDER BY Relatienummer").arg(kolommen.join(QLatin1String(", ")), waarden.join(QLatin1String(", ")), welke),
            {{QStringLiteral("oud"), van}, {QStringLiteral("naar"), naar}, {QStringLiteral("hoogste"), hoogste}});
    return nieuw;
}

bool RelatieGeboekt(db::Database& db, int relatie, int jaar)
{
    return db.exists(QStringLiteral("Boeking"), {{QStringLiteral("Relatienummer"), relatie}, {QStringLiteral("Jaar"), jaar}})
        || db.scalar(QStringLiteral("SELECT 1 FROM Relaties WHERE Relatienummer = :r AND Jaar = :j AND COALESCE(Beginsaldo, 0) <> 0"),
                     {{QStringLiteral("r"), relatie}, {QStringLiteral("j"), jaar}})
               .isValid();
}

bool RelatieGepland(db::Database& db, int relatie)
{
    return db.exists(QStringLiteral("Betalingsagenda"), {{QStringLiteral("Relatienummer"), relatie}});
}

std::optional<Opvolger> VolgerVan(db::Database& db, int relatie)
{
    if (relatie == 0)
        return std::nullopt;
    db::Query q = db.query(QStringLiteral("SELECT Relatienummer, Jaar FROM Relaties WHERE VorigeRelatie = :r AND Relatienummer <> :r "
                                          "ORDER BY Jaar, Relatienummer LIMIT 1"));
    q.bind(QStringLiteral("r"), relatie);
    if (!q.next())
        return std::nullopt;
    return Opvolger{int(q.integer(0)), int(q.integer(1))};
}

bool RelatieBlijft(db::Database& db, int relatie, int jaar)
{
    return RelatieGeboekt(db, relatie, jaar) || RelatieGepland(db, relatie) || VolgerVan(db, relatie).has_value();
}

bool LedenGeboektOfGepland(db::Database& db, const std::vector<int>& leden)
{
    if (leden.empty())
        return false;
    const QString relaties = relatiessql::RelatiesVan(db::inList(leden));
    for (const char* tabel : {"Boeking", "Betalingsagenda"})
        if (db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Relatienummer IN %2 LIMIT 1").arg(QLatin1String(tabel), relaties)).isValid())
            return true;
    // An item taken over from the season before is as much his as a booking, and so is a relation that follows
    // one of his without being his: its link and item hang on his.
    return db.scalar(QStringLiteral("SELECT 1 FROM Relaties WHERE (Relatienummer IN %1 AND COALESCE(Beginsaldo, 0) <> 0) "
                                    "OR (VorigeRelatie IN %1 AND Relatienummer NOT IN %1) LIMIT 1")
                         .arg(relaties))
        .isValid();
}

namespace {

// The relations' rows written from what their totals are made of (`bron`, a query giving per relation its number,
// season, date, debit, credit and description; `voor` what it takes before the write, a WITH clause), with `w`
// bound: a row in place, and only where a value differs.
void TotalenSchrijven(Boekenpen& pen, const QString& voor, const QString& bron, const db::Values& w)
{
    Pentoegang::db(pen).exec(voor + QStringLiteral("INSERT INTO DebCredt (Relatienummer, Jaar, Invoerdatum, Debet, Credit, Omschrijving) ") + bron
        + QStringLiteral(" ON CONFLICT(Relatienummer) DO UPDATE SET Jaar = excluded.Jaar, Invoerdatum = excluded.Invoerdatum, "
                         "Debet = excluded.Debet, Credit = excluded.Credit, Omschrijving = excluded.Omschrijving "
                         "WHERE DebCredt.Jaar IS NOT excluded.Jaar OR DebCredt.Invoerdatum IS NOT excluded.Invoerdatum "
                         "OR DebCredt.Debet IS NOT excluded.Debet OR DebCredt.Credit IS NOT excluded.Credit "
                         "OR DebCredt.Omschrijving IS NOT excluded.Omschrijving"),
        w);
}

// Where a relation's latest line -1 stands in the order the totals take it by: its date, day book and document,
// each latest first. A field as SQLite orders it: nothing before a number, a number before a text (of which
// the date's is compared byte by byte).
struct Volgorde {
    struct Veld {
        bool leeg = true;
        qint64 getal = 0;
        QByteArray tekst;
    };
    Veld datum, dagboek, boekstuk;
};

int Vergelijk(const Volgorde::Veld& a, const Volgorde::Veld& b, bool tekst)
{
    if (a.leeg || b.leeg)
        return int(!a.leeg) - int(!b.leeg);
    if (!tekst)
        return a.getal < b.getal ? -1 : a.getal > b.getal ? 1 : 0;
    const int n = std::memcmp(a.tekst.constData(), b.tekst.constData(), size_t(std::min(a.tekst.size(), b.tekst.size())));
    return n != 0 ? n : a.tekst.size() < b.tekst.size() ? -1 : a.tekst.size() > b.tekst.size() ? 1 : 0;
}

int Vergelijk(const Volgorde& a, const Volgorde& b)
{
    if (const int d = Vergelijk(a.datum, b.datum, true))
        return d;
    if (const int d = Vergelijk(a.dagboek, b.dagboek, false))
        return d;
    return Vergelijk(a.boekstuk, b.boekstuk, false);
}

// What a relation's totals are made of: the sums of its lines on the accounts of the items with its item taken over,
// and its latest line -1 (its place in the file, 0 for none).
struct Opbouw {
    qint64 debet = 0, credit = 0;
    bool rijen = false;
    qint64 regel = 0;
    Volgorde volgorde;
};

// An integer field as SQLite stores it; none for any other kind, and for nothing unless `leegMag`.
bool Geheel(const db::Query& q, int kolom, qint64& uit, bool leegMag)
{
    if (const std::optional<qint64> v = q.storedInteger(kolom)) {
        uit = *v;
        return true;
    }
    uit = 0;
    return leegMag && q.isNull(kolom);
}

// The totals of relations `alleen` (bound as a list with `w`) summed in the program from one walk over the season's
// lines on the accounts of the items, as the statement of HerbouwTotalen sums them: for a list of many of the season's
// relations, whose lines are most of those lines, a walk through the index by season in the order of the file costs
// less than the lines of each relation looked up in turn. Gives their rows, as the upsert takes them (a JSON list of
// [relation, debit, credit, place of the latest line -1]) with the relations left with none (a list of their numbers), or
// none where a value is not as the program writes it (a
// number stored as a real or a text, a sum beyond 64 bits, two latest lines -1 in the same place): there the
// statement sums them.
struct Opgeteld {
    QString totalen, zonder;
};
std::optional<Opgeteld> TotalenUitDeRegels(db::Database& db, const std::vector<int>& alleen, const db::Values& w)
{
    std::map<int, Opbouw> op;
    for (const int r : alleen) {
        if (r <= 0)
            return std::nullopt;
        op.emplace(r, Opbouw{});
    }
    const auto tel = [](Opbouw& o, qint64 debet, qint64 credit) {
        o.rijen = true;
        return !__builtin_add_overflow(o.debet, debet, &o.debet) && !__builtin_add_overflow(o.credit, credit, &o.credit);
    };
    // A read with the season, the day and the list bound.
    const auto lees = [&](const QString& sql) {
        db::Query q = db.query(sql);
        for (const auto& [naam, waarde] : w)
            q.bind(naam, waarde);
        q.exec();
        return q;
    };
    db::Query regels = lees(QStringLiteral("SELECT b.Relatienummer, b.Debet, b.Credit FROM Boeking b WHERE b.Jaar = :jaar AND b.Relatienummer > 0 "
                                           "AND b.Rekeningnummer IN ")
                            + PostrekeningenSql(QStringLiteral("jaar")));
    while (regels.next()) {
        qint64 relatie = 0, debet = 0, credit = 0;
        if (!Geheel(regels, 0, relatie, false) || !Geheel(regels, 1, debet, true) || !Geheel(regels, 2, credit, true))
            return std::nullopt;
        const auto o = op.find(int(relatie));
        if (o == op.end() || o->first != relatie)
            continue;
        if (!tel(o->second, debet, credit))
            return std::nullopt;
    }
    // An item taken over counts as a debit where it is negative and as a credit where it is positive.
    db::Query posten = lees(QStringLiteral("SELECT r.Relatienummer, r.Beginsaldo FROM Relaties r WHERE +r.Jaar = :jaar "
                                           "AND COALESCE(r.Beginsaldo, 0) <> 0 AND r.Relatienummer IN (SELECT value FROM json_each(:relaties))"));
    while (posten.next()) {
        qint64 relatie = 0, post = 0;
        if (!Geheel(posten, 0, relatie, false) || !Geheel(posten, 1, post, false) || post == std::numeric_limits<qint64>::min()
            || !op.count(int(relatie)))
            return std::nullopt;
        if (!tel(op[int(relatie)], std::max<qint64>(0, -post), std::max<qint64>(0, post)))
            return std::nullopt;
    }
    db::Query laatste = lees(QStringLiteral("SELECT o.rowid, o.Relatienummer, o.Invoerdatum, o.Dagboeknummer, o.Boekstuknummer FROM Boeking o "
                                            "WHERE o.Relatienummer IN (SELECT value FROM json_each(:relaties)) AND o.Jaar = :jaar AND o.Regelnummer = -1"));
    while (laatste.next()) {
        qint64 plaats = 0, relatie = 0;
        Volgorde v;
        if (!Geheel(laatste, 0, plaats, false) || !Geheel(laatste, 1, relatie, false) || !op.count(int(relatie)))
            return std::nullopt;
        if (!laatste.isNull(2)) {
            if (laatste.kind(2) != db::Query::Kind::Text)
                return std::nullopt;
            v.datum.leeg = false;
            v.datum.tekst = laatste.bytes(2).toByteArray();
        }
        v.dagboek.leeg = laatste.isNull(3);
        v.boekstuk.leeg = laatste.isNull(4);
        if (!Geheel(laatste, 3, v.dagboek.getal, true) || !Geheel(laatste, 4, v.boekstuk.getal, true))
            return std::nullopt;
        Opbouw& o = op[int(relatie)];
        const int d = o.regel ? Vergelijk(v, o.volgorde) : 1;
        if (d == 0)
            return std::nullopt;
        if (d > 0) {
            o.regel = plaats;
            o.volgorde = std::move(v);
        }
    }
    QString lijst;
    QStringList zonder;
    lijst.reserve(int(op.size()) * 32 + 2);
    lijst += QLatin1Char('[');
    for (const auto& [relatie, o] : op) {
        if (!o.rijen) {
            zonder << QString::number(relatie);
            continue;
        }
        if (lijst.size() > 1)
            lijst += QLatin1Char(',');
        lijst += QLatin1Char('[') + QString::number(relatie) + QLatin1Char(',') + QString::number(o.debet) + QLatin1Char(',') + QString::number(o.credit)
            + QLatin1Char(',') + (o.regel ? QString::number(o.regel) : QStringLiteral("null")) + QLatin1Char(']');
    }
    lijst += QLatin1Char(']');
    return Opgeteld{lijst, QLatin1Char('[') + zonder.join(QLatin1Char(',')) + QLatin1Char(']')};
}

// The totals of the relations of season `jaar` (of the relations `alleen` alone when given, bound as a list)
// in one pass over the season's lines: per relation the sums of its lines on the accounts of the items with
// the item it took over from the season before, and the description of its latest line -1. The relations of a
// list are found by their numbers (the season's lines on the accounts of the items, or its relations, are
// many more), and each relation's latest line -1 by its own lines alone; a list of a good part of the season's
// relations is summed in the program from the season's lines on those accounts (TotalenUitDeRegels). A row is
// written in place, and only where a value differs; the row of a relation left with no line on those accounts
// and no item taken over goes.
void HerbouwTotalen(Boekenpen& pen, int jaar, const std::vector<int>* alleen)
{
    db::Database& db = Pentoegang::db(pen);
    db::Values w{{QStringLiteral("jaar"), jaar}, {QStringLiteral("vandaag"), pen.vandaag()}};
    std::optional<Opgeteld> opgeteld;
    if (alleen) {
        QStringList nummers;
        for (const int r : *alleen)
            nummers << QString::number(r);
        w.emplace_back(QStringLiteral("relaties"), QLatin1Char('[') + nummers.join(QLatin1Char(',')) + QLatin1Char(']'));
        // A quarter of the season's relations or more.
        if (alleen->size() * 4 >= size_t(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Relaties WHERE Jaar = :jaar"), {w[0]}).toLongLong()))
            opgeteld = TotalenUitDeRegels(db, *alleen, w);
    }
    const auto waar = [alleen](const char* kolom) {
        return alleen ? QStringLiteral(" AND %1 IN (SELECT value FROM json_each(:relaties))").arg(QLatin1String(kolom)) : QString();
    };
    // A unary plus keeps an index on the column from being chosen.
    const auto perRelatie = [alleen](const char* kolom) { return (alleen ? QStringLiteral("+") : QString()) + QLatin1String(kolom); };
    // Summed in the program, the relations left with nothing are known: only theirs can go.
    if (opgeteld && opgeteld->zonder.size() > 2)
        w[2].second = opgeteld->zonder;
    if (!opgeteld || opgeteld->zonder.size() > 2)
        db.exec(QStringLiteral("DELETE FROM DebCredt WHERE Jaar = :jaar") + waar("Relatienummer")
                    + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM Boeking b WHERE b.Relatienummer = DebCredt.Relatienummer AND b.Jaar = :jaar "
                                     "AND b.Relatienummer > 0 AND +b.Rekeningnummer IN ")
                    + PostrekeningenSql(QStringLiteral("jaar"))
                    + QStringLiteral(") AND NOT EXISTS (SELECT 1 FROM Relaties r WHERE r.Relatienummer = DebCredt.Relatienummer AND +r.Jaar = :jaar "
                                     "AND COALESCE(r.Beginsaldo, 0) <> 0)"),
                w);
    if (opgeteld) {
        w.emplace_back(QStringLiteral("totalen"), opgeteld->totalen);
        TotalenSchrijven(pen, QString(),
                         QStringLiteral("SELECT json_extract(t.value, '$[0]'), :jaar, :vandaag, json_extract(t.value, '$[1]'), "
                                        "json_extract(t.value, '$[2]'), (SELECT o.Omschrijving FROM Boeking o WHERE o.rowid = json_extract(t.value, '$[3]')) "
                                        "FROM json_each(:totalen) t WHERE true ORDER BY t.key"),
                         w);
        return;
    }
    TotalenSchrijven(pen,
                     QStringLiteral("WITH x AS (SELECT b.Relatienummer, COALESCE(b.Debet, 0) AS Debet, COALESCE(b.Credit, 0) AS Credit "
                                    "FROM Boeking b WHERE b.Jaar = :jaar AND b.Relatienummer > 0 AND %1 IN ")
                             .arg(perRelatie("b.Rekeningnummer"))
                         + PostrekeningenSql(QStringLiteral("jaar")) + waar("b.Relatienummer")
                         + QStringLiteral(" UNION ALL SELECT r.Relatienummer, MAX(0, -r.Beginsaldo), MAX(0, r.Beginsaldo) FROM Relaties r "
                                          "WHERE %1 = :jaar AND COALESCE(r.Beginsaldo, 0) <> 0")
                               .arg(perRelatie("r.Jaar"))
                         + waar("r.Relatienummer") + QStringLiteral(") "),
                     QStringLiteral("SELECT x.Relatienummer, :jaar, :vandaag, SUM(x.Debet), SUM(x.Credit), "
                                    "(SELECT o.Omschrijving FROM Boeking o WHERE o.Relatienummer = x.Relatienummer AND o.Jaar = :jaar "
                                    "AND o.Regelnummer = -1 ORDER BY o.Invoerdatum DESC, o.Dagboeknummer DESC, o.Boekstuknummer DESC LIMIT 1) "
                                    "FROM x WHERE true GROUP BY x.Relatienummer"),
                     w);
}

} // namespace

void HerbouwRelatieTotalen(Boekenpen& pen, int jaar)
{
    HerbouwTotalen(pen, jaar, nullptr);
}

void HerbouwRelatieTotalen(Boekenpen& pen, int jaar, const std::vector<int>& relaties)
{
    if (!relaties.empty())
        HerbouwTotalen(pen, jaar, &relaties);
}

void TelRegelsBijTotalen(Boekenpen& pen, int jaar, const std::vector<Boekingsregel>& regels)
{
    db::Database& db = Pentoegang::db(pen);
    // What the lines bring each relation they name: their debit and credit on the accounts of the items, and the
    // latest of its lines -1 among them (by date, day book and document, as HerbouwTotalen orders them).
    struct Bij {
        qint64 debet = 0, credit = 0;
        bool opPost = false, zeker = true;
        qint64 rij = 0; // where the relation's row stands in the file, 0 for none
        const Boekingsregel* laatste = nullptr;
        qint64 plaats = 0; // where the latest line -1 written stands in the file
        Volgorde volgorde; // and where it stands in the order of the lines -1
    };
    std::map<int, Bij> bij;
    std::vector<qint64> posten;
    // An account stored otherwise than as a whole number is matched as SQLite compares it: there the statement sums.
    bool postenZeker = true;
    {
        db::Query q = db.query(QStringLiteral("SELECT * FROM ") + PostrekeningenSql(QStringLiteral("jaar")));
        q.bind(QStringLiteral("jaar"), jaar);
        q.exec();
        while (q.next()) {
            if (const std::optional<qint64> rekening = q.storedInteger(0))
                posten.push_back(*rekening);
            else if (!q.isNull(0))
                postenZeker = false;
        }
    }
    const auto laterDan = [](const Boekingsregel& a, const Boekingsregel& b) {
        return std::tie(a.Invoerdatum, a.Dagboeknummer, a.Boekstuknummer) > std::tie(b.Invoerdatum, b.Dagboeknummer, b.Boekstuknummer);
    };
    for (const Boekingsregel& r : regels) {
        if (r.Relatienummer <= 0)
            continue;
        Bij& b = bij[r.Relatienummer];
        b.zeker = b.zeker && postenZeker;
        if (std::find(posten.begin(), posten.end(), r.Rekeningnummer) != posten.end()) {
            b.opPost = true;
            if (__builtin_add_overflow(b.debet, r.Debet.units, &b.debet) || __builtin_add_overflow(b.credit, r.Credit.units, &b.credit))
                b.zeker = false;
        }
        if (r.Regelnummer != -1)
            continue;
        // A date as the lines store it, "yyyy-mm-dd", compared as its text.
        if (!r.Invoerdatum.isValid() || r.Invoerdatum.year() < 1 || r.Invoerdatum.year() > 9999)
            b.zeker = false;
        else if (!b.laatste || laterDan(r, *b.laatste))
            b.laatste = &r;
        else if (!laterDan(*b.laatste, r))
            b.zeker = false; // two of them in the same place
    }
    if (bij.empty())
        return;
    QString relaties;
    // The earliest date of the lines -1 written: no line -1 dated before it can stand later than one of them.
    QDate vroegste;
    // The run's lines -1 share a day: its text made once for each day in turn.
    QDate dag;
    QByteArray dagtekst;
    relaties += QLatin1Char('[');
    for (auto& [relatie, b] : bij) {
        if (!b.opPost || !b.laatste)
            b.zeker = false;
        if (!b.zeker)
            continue;
        if (relaties.size() > 1)
            relaties += QLatin1Char(',');
        relaties += QString::number(relatie);
        if (!vroegste.isValid() || b.laatste->Invoerdatum < vroegste)
            vroegste = b.laatste->Invoerdatum;
        if (b.laatste->Invoerdatum != dag) {
            dag = b.laatste->Invoerdatum;
            dagtekst = dag.toString(Qt::ISODate).toLatin1();
        }
        b.volgorde.datum = {false, 0, dagtekst};
        b.volgorde.dagboek = {false, b.laatste->Dagboeknummer, {}};
        b.volgorde.boekstuk = {false, b.laatste->Boekstuknummer, {}};
    }
    relaties += QLatin1Char(']');
    if (relaties.size() > 2) {
        // The rows as they stand: of the season, and each value a whole number.
        db::Query rijen = db.query(QStringLiteral("SELECT c.Relatienummer, c.Jaar, c.Debet, c.Credit, c.rowid FROM DebCredt c "
                                                  "WHERE c.Relatienummer IN (SELECT value FROM json_each(:relaties))"));
        rijen.bind(QStringLiteral("relaties"), relaties);
        rijen.exec();
        while (rijen.next()) {
            const std::optional<qint64> relatie = rijen.storedInteger(0), seizoen = rijen.storedInteger(1), debet = rijen.storedInteger(2),
                                        credit = rijen.storedInteger(3);
            if (!relatie)
                continue;
            const auto b = bij.find(int(*relatie));
            if (b == bij.end() || b->first != *relatie)
                continue;
            Bij& o = b->second;
            const qint64 plaats = rijen.integer(4);
            if (o.rij || plaats <= 0)
                o.zeker = false;
            o.rij = plaats;
            if (!seizoen || *seizoen != jaar || !debet || !credit || __builtin_add_overflow(o.debet, *debet, &o.debet)
                || __builtin_add_overflow(o.credit, *credit, &o.credit))
                o.zeker = false;
        }
        // A line -1 of its own that stands later than the one written keeps its description: the statement sums. A
        // field as SQLite orders it (Volgorde): nothing and a number before a text, so that a line -1 dated before the
        // earliest written, or not dated by a text, is never later. The one written is the only line -1 in its place
        // (a document has one), so later is strictly later; its place in the file is where the description is read.
        db::Query eigen = db.query(QStringLiteral("SELECT o.Relatienummer, o.Invoerdatum, o.Dagboeknummer, o.Boekstuknummer, o.rowid FROM Boeking o "
                                                  "WHERE o.Relatienummer IN (SELECT value FROM json_each(:relaties)) AND o.Jaar = :jaar "
                                                  "AND o.Regelnummer = -1 AND o.Invoerdatum >= :vroegste"));
        eigen.bind(QStringLiteral("relaties"), relaties).bind(QStringLiteral("jaar"), jaar).bind(QStringLiteral("vroegste"), vroegste);
        eigen.exec();
        while (eigen.next()) {
            qint64 relatie = 0;
            if (!Geheel(eigen, 0, relatie, false))
                continue;
            const auto b = bij.find(int(relatie));
            if (b == bij.end() || b->first != relatie)
                continue;
            Bij& o = b->second;
            Volgorde v;
            if (eigen.kind(1) != db::Query::Kind::Text || !Geheel(eigen, 2, v.dagboek.getal, true) || !Geheel(eigen, 3, v.boekstuk.getal, true)) {
                o.zeker = false;
                continue;
            }
            v.datum.leeg = false;
            v.datum.tekst = eigen.bytes(1).toByteArray();
            v.dagboek.leeg = eigen.isNull(2);
            v.boekstuk.leeg = eigen.isNull(3);
            if (const int d = Vergelijk(v, o.volgorde); d > 0 || (d == 0 && o.plaats))
                o.zeker = false;
            else if (d == 0 && !Geheel(eigen, 4, o.plaats, false))
                o.zeker = false;
        }
    }
    QString totalen;
    std::vector<int> opnieuw;
    totalen += QLatin1Char('[');
    for (const auto& [relatie, b] : bij) {
        if (!b.zeker || !b.rij || !b.plaats) {
            opnieuw.push_back(relatie);
            continue;
        }
        if (totalen.size() > 1)
            totalen += QLatin1Char(',');
        totalen += QLatin1Char('[') + QString::number(b.rij) + QLatin1Char(',') + QString::number(b.debet) + QLatin1Char(',')
            + QString::number(b.credit) + QLatin1Char(',') + QString::number(b.plaats) + QLatin1Char(']');
    }
    totalen += QLatin1Char(']');
    if (totalen.size() > 2)
        // Each row in its place, found by where it stands, as the description of the latest line -1 (read once for the
        // row), and only where a value differs.
        db.exec(QStringLiteral("UPDATE DebCredt SET Invoerdatum = n.Invoerdatum, Debet = n.Debet, Credit = n.Credit, Omschrijving = n.Omschrijving "
                               "FROM (SELECT json_extract(t.value, '$[0]') AS Rij, :vandaag AS Invoerdatum, json_extract(t.value, '$[1]') AS Debet, "
                               "json_extract(t.value, '$[2]') AS Credit, o.Omschrijving AS Omschrijving "
                               "FROM json_each(:totalen) t LEFT JOIN Boeking o ON o.rowid = json_extract(t.value, '$[3]')) AS n WHERE DebCredt.rowid = n.Rij "
                               "AND (DebCredt.Invoerdatum IS NOT n.Invoerdatum OR DebCredt.Debet IS NOT n.Debet OR DebCredt.Credit IS NOT n.Credit "
                               "OR DebCredt.Omschrijving IS NOT n.Omschrijving)"),
                {{QStringLiteral("vandaag"), pen.vandaag()}, {QStringLiteral("totalen"), totalen}});
    HerbouwRelatieTotalen(pen, jaar, opnieuw);
}

void VerschuifRelatieTotalen(Boekenpen& pen, int jaar, const std::vector<PostVerschuiving>& verschuivingen)
{
    if (!verschuivingen.empty())
        VerschuifRelatieTotalen(pen, {{jaar, verschuivingen}});
}

void VerschuifRelatieTotalen(Boekenpen& pen, const std::map<int, std::vector<PostVerschuiving>>& perSeizoen)
{
    // An item counts as a debit when it is negative and as a credit when it is positive (HerbouwTotalen). Each
    // row is found by its relation's number: a unary plus keeps the index by season from being chosen.
    const auto debet = [](db::Currency c) { return std::max<qint64>(0, -c.units); };
    const auto credit = [](db::Currency c) { return std::max<qint64>(0, c.units); };
    QString lijst;
    lijst += QLatin1Char('[');
    for (const auto& [jaar, verschuivingen] : perSeizoen)
        for (const PostVerschuiving& v : verschuivingen) {
            if (v.oud == db::Currency() || v.nieuw == db::Currency())
                throw std::logic_error("a relation's totals are moved only between two items");
            if (lijst.size() > 1)
                lijst += QLatin1Char(',');
            lijst += QLatin1Char('[') + QString::number(v.relatie) + QLatin1Char(',') + QString::number(debet(v.nieuw) - debet(v.oud))
                + QLatin1Char(',') + QString::number(credit(v.nieuw) - credit(v.oud)) + QLatin1Char(',') + QString::number(jaar)
                + QLatin1Char(']');
        }
    if (lijst.size() == 1)
        return;
    lijst += QLatin1Char(']');
    Pentoegang::db(pen).exec(QStringLiteral("UPDATE DebCredt SET Debet = DebCredt.Debet + d.Debet, Credit = DebCredt.Credit + d.Credit, Invoerdatum = :vandaag FROM "
                                 "(SELECT json_extract(value, '$[0]') AS Relatienummer, json_extract(value, '$[1]') AS Debet, "
                                 "json_extract(value, '$[2]') AS Credit, json_extract(value, '$[3]') AS Jaar FROM json_each(:lijst)) AS d "
                                 "WHERE DebCredt.Relatienummer = d.Relatienummer AND +DebCredt.Jaar = d.Jaar"),
                  {{QStringLiteral("vandaag"), pen.vandaag()}, {QStringLiteral("lijst"), lijst}});
}

} // namespace club::financien
