/*
 * Holds the SQL on the member rows in Leden, their contributions in LedenFin and their external
 * teams in LedenExt, together with join and order fragments for building other queries. The member
 * number links the three tables. For a copy to another season, the old rows are first read into
 * maps by member number, from which the Kopieer functions write a row under each new number.
 * Functions that take a free list of columns first refuse one that names the member number, so
 * that in Leden it changes only through GeefLidNummer.
 */
#include "leden.h"
#include "app/records/competitiecodes.h"

#include <stdexcept>

namespace club {

namespace {

// The literals passed here must be plain ASCII, as fromLatin1 makes a separate character of each
// byte.
QString L(const char* s) { return QString::fromLatin1(s); }

} // namespace

QString LedenTabel(const QString& alias)
{
    return L("Leden ") + alias;
}

QString SpelersTabel(const QString& alias)
{
    return L("Spelers ") + alias;
}

QString OpNaam(const QString& alias, bool aflopend)
{
    // An empty alias drops the dot as well, for a query on one table. The direction is repeated
    // after both terms because desc in SQL applies to a single term: without the first one,
    // surnames would rise while first names fall.
    const QString voor = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    const QString richting = aflopend ? L(" desc") : QString();
    return db::byName(voor + L("Naam")) + richting + L(", ") + db::byName(voor + L("Voornaam")) + richting;
}

QString LidJoin(const QString& lidKolom, bool links, const QString& alias)
{
    // With lidKolom "x.Lid" and alias "l" this gives " JOIN Leden l ON l.LidNummer = x.Lid ", with
    // spaces at both ends so that it fits between other pieces. The alias must not be empty, since
    // the condition starts with it. lidKolom becomes part of the SQL text, so it must be a column
    // expression and not a value.
    return (links ? L(" LEFT JOIN ") : L(" JOIN ")) + LedenTabel(alias) + L(" ON ") + alias + L(".LidNummer = ") + lidKolom
        + L(" ");
}

QString PersoonJoin(const QString& spelerKolom, bool links, const QString& alias)
{
    // The inner form drops rows whose person is missing; with `links` they stay, with the person's
    // columns NULL.
    return (links ? L(" LEFT JOIN ") : L(" JOIN ")) + SpelersTabel(alias) + L(" ON ") + alias + L(".Spelernummer = ")
        + spelerKolom + L(" ");
}

QString LedenExtTabel(const QString& alias)
{
    return L("LedenExt ") + alias;
}

QString LedenExtJoin(const QString& lidKolom, bool links, const QString& alias)
{
    return (links ? L(" LEFT JOIN ") : L(" JOIN ")) + L("LedenExt ") + alias + L(" ON ") + alias + L(".Lidnummer = ") + lidKolom
        + L(" ");
}

namespace {

// The columns of member row `lid` beside its number, as VoegLidToe writes them.
db::Values LidWaarden(const LidRij& lid)
{
    // An absent Teamnummer is written as NULL and not as 0. Soort2Lid is not among these columns;
    // ZetSoort2Lid and ZetSoortenLid write it.
    return {{L("Spelernummer"), lid.Spelernummer},
            {L("Jaar"), lid.Jaar},
            {L("SoortLid"), int(lid.SoortLid)},
            {L("SpeeltIntern"), lid.SpeeltIntern},
            {L("SpeeltExtern"), lid.SpeeltExtern},
            {L("Opgezegd"), lid.Opgezegd},
            {L("TypeLid"), int(lid.TypeLid)},
            {L("Teamnummer"), lid.Teamnummer ? QVariant(*lid.Teamnummer) : QVariant()}};
}

} // namespace

namespace {

// A member's number is his row's key: it changes only through GeefLidNummer, under a number the numbering made, never
// as one column among the others a change writes.
void ZonderLidnummer(const db::Values& kolommen)
{
    // SQL takes column names without regard to case, and the queries here spell this one both
    // LidNummer and Lidnummer, so the comparison ignores case too. Callers run this check before
    // their write, so a refused change leaves the row untouched.
    for (const auto& [kolom, waarde] : kolommen)
        if (kolom.compare(L("LidNummer"), Qt::CaseInsensitive) == 0)
            throw std::invalid_argument("a member's number is not changed as a column (GeefLidNummer)");
}

} // namespace

void WijzigLid(db::Database& db, int lid, const db::Values& kolommen)
{
    ZonderLidnummer(kolommen);
    // An UPDATE needs at least one column to set, so an empty list ends here without a statement.
    if (!kolommen.empty())
        db.updateRows(L("Leden"), {{L("LidNummer"), lid}}, kolommen);
}

void VoegLidToe(db::Database& db, const ToegekendLidnummer& nummer, const LidRij& lid)
{
    // The row gets `nummer`; the number that `lid` itself carries, such as the old one in a row
    // from BlijvendeLeden, is not written.
    db::Values rij{{L("LidNummer"), int(nummer)}};
    const db::Values waarden = LidWaarden(lid);
    rij.insert(rij.end(), waarden.begin(), waarden.end());
    db.insertRow(L("Leden"), rij);
}

void SchrijfLid(db::Database& db, const ToegekendLidnummer& nummer, int speler, int jaar, const db::Values& kolommen,
                bool bestaat)
{
    ZonderLidnummer(kolommen);
    // Person and season come from the parameters, so `kolommen` must not name them as well, or a
    // column would stand twice in one statement.
    db::Values rij{{L("Spelernummer"), speler}, {L("Jaar"), jaar}};
    rij.insert(rij.end(), kolommen.begin(), kolommen.end());
    // `bestaat` is taken on the caller's word and not looked up. If it is true while the number
    // has no row, the update changes nothing and that is not reported.
    if (bestaat) {
        db.updateRows(L("Leden"), {{L("LidNummer"), int(nummer)}}, rij);
        return;
    }
    rij.insert(rij.begin(), {L("LidNummer"), int(nummer)});
    db.insertRow(L("Leden"), rij);
}

void GeefLidNummer(db::Database& db, int oud, const ToegekendLidnummer& nummer, const db::Values& kolommen)
{
    ZonderLidnummer(kolommen);
    // The old number selects the row while the new one is among the values set, so the number and
    // the other columns change in one statement. That statement names Leden alone;
    // NeemKontributieOver does the matching step for LedenFin.
    db::Values w{{L("LidNummer"), int(nummer)}};
    w.insert(w.end(), kolommen.begin(), kolommen.end());
    db.updateRows(L("Leden"), {{L("LidNummer"), oud}}, w);
}

void ZetSpeeltIntern(db::Database& db, int lid, bool speelt)
{
    db.updateRows(L("Leden"), {{L("LidNummer"), lid}}, {{L("SpeeltIntern"), speelt}});
}

bool LidBestaat(db::Database& db, int lid)
{
    return db.exists(L("Leden"), {{L("LidNummer"), lid}});
}

std::set<int> BestaandeLeden(db::Database& db, const std::vector<int>& leden)
{
    std::set<int> bestaand;
    if (leden.empty())
        return bestaand;
    // The set takes out duplicates before the IN list is built. Asked for 12, 12 and 99 where only
    // 12 has a row, the function returns just 12.
    const std::set<int> uniek(leden.begin(), leden.end());
    db::Query q = db.query(L("Select LidNummer From Leden Where LidNummer in ") + db::inList({uniek.begin(), uniek.end()}));
    while (q.next())
        bestaand.insert(q.row().getInt(0));
    return bestaand;
}

namespace {

// Member numbers bound as one value, a list for json_each.
QString NummerLijst(const std::vector<int>& leden)
{
    // The numbers 12 and 34 become "[12,34]", which json_each in SQLite unfolds into rows. The SQL
    // text and its single bound value thus stay the same however long the list is.
    QStringList nummers;
    for (const int l : leden)
        nummers << QString::number(l);
    return QLatin1Char('[') + nummers.join(QLatin1Char(',')) + QLatin1Char(']');
}

} // namespace

std::map<int, int> SeizoenVanLeden(db::Database& db, const std::vector<int>& leden)
{
    std::map<int, int> seizoen;
    if (leden.empty())
        return seizoen;
    // A number given twice does no harm, since IN only tests whether a row's number is in the
    // list. A number without a row is missing from the map.
    db::Query q = db.query(L("SELECT LidNummer, Jaar FROM Leden WHERE LidNummer IN (SELECT value FROM json_each(:leden))"));
    q.bind(L("leden"), NummerLijst(leden));
    while (q.next())
        seizoen.emplace(q.row().getInt(0), q.row().getInt(1));
    return seizoen;
}

bool TeamHeeftSeizoenLid(db::Database& db, int team, int jaar)
{
    // Neither the kind of member nor a cancellation is tested, so one cancelled member of the team
    // is enough.
    return db.scalar(QStringLiteral("Select count(*) From Leden l Where l.Teamnummer = :T and l.Jaar = :J"),
                     {{QStringLiteral("T"), team}, {QStringLiteral("J"), jaar}})
               .toInt()
        > 0;
}

std::optional<db::Row> ZoekLidRij(db::Database& db, int lid)
{
    return db.findRow(L("Leden"), {{L("LidNummer"), lid}});
}

void VerwijderLidRij(db::Database& db, int lid)
{
    // This statement names Leden alone; VerwijderKontributie and VerwijderExternLid remove the
    // rows of the same number in the other two tables.
    db.exec(L("Delete From Leden Where LidNummer = :Lid"), {{L("Lid"), lid}});
}

void ZetSoort2Lid(db::Database& db, int lid, Soort2Lid soort2Lid)
{
    db.updateRows(L("Leden"), {{L("LidNummer"), lid}}, {{L("Soort2Lid"), int(soort2Lid)}});
}

std::optional<LidKenmerkRij> LeesLidKenmerken(db::Database& db, int lid)
{
    const std::optional<db::Row> r = db.findRow(L("Leden"), {{L("LidNummer"), lid}});
    // Ends here so that the default traits of an empty LidKenmerkRij are not mistaken for those of
    // a real member.
    if (!r)
        return std::nullopt;
    LidKenmerkRij k;
    k.Spelernummer = r->getInt(u"Spelernummer");
    k.kenmerken.SoortLid = AlsSoortLid(r->getInt(u"SoortLid"));
    k.kenmerken.Soort2Lid = AlsSoort2Lid(r->getInt(u"Soort2Lid"));
    k.kenmerken.SpeeltIntern = r->getBool(u"SpeeltIntern");
    k.kenmerken.SpeeltExtern = r->getBool(u"SpeeltExtern");
    k.kenmerken.Opgezegd = r->getBool(u"Opgezegd");
    return k;
}

void ZetSoortenLid(db::Database& db, int lid, SoortLid soort, Soort2Lid soort2)
{
    // Both kinds go into one update, so that the new SoortLid never stands beside the old
    // Soort2Lid.
    db.updateRows(L("Leden"), {{L("LidNummer"), lid}}, {{L("SoortLid"), int(soort)}, {L("Soort2Lid"), int(soort2)}});
}

void ZetSpeeltExtern(db::Database& db, int lid, bool speelt)
{
    db.updateRows(L("Leden"), {{L("LidNummer"), lid}}, {{L("SpeeltExtern"), speelt}});
}

void ZetOpgezegd(db::Database& db, int lid, bool opgezegd)
{
    db.updateRows(L("Leden"), {{L("LidNummer"), lid}}, {{L("Opgezegd"), opgezegd}});
}

bool PersoonHeeftLidRij(db::Database& db, int speler, int jaar)
{
    // Any row of the person in that season counts, whatever its kind and even if it is cancelled.
    return db.exists(L("Leden"), {{L("Spelernummer"), speler}, {L("Jaar"), jaar}});
}

std::vector<LidRij> BlijvendeLeden(db::Database& db, int jaar)
{
    // A NULL TypeLid counts as code 0 and a NULL Opgezegd as not cancelled, so rows with gaps are
    // judged like filled ones.
    db::Query q = db.query(L("SELECT * FROM Leden WHERE Jaar = :oud AND COALESCE(TypeLid, 0) = :type AND COALESCE(Opgezegd, 0) = 0 "
                             "ORDER BY LidNummer"));
    q.bind(L("oud"), jaar).bind(L("type"), int(TypeLid::Clublid));
    std::vector<LidRij> uit;
    // The values are given by position and must follow the order of the fields in LidRij.
    // Teamnummer is not filled, so the old season's team does not come along with these rows.
    for (const db::Row& r : q.all())
        uit.push_back({r.getInt(L("LidNummer")), r.getInt(L("Spelernummer")), r.getInt(L("Jaar")), AlsSoortLid(r.getInt(L("SoortLid"))),
                       AlsTypeLid(r.getInt(L("TypeLid"))), r.getBool(L("SpeeltIntern")), r.getBool(L("SpeeltExtern")),
                       r.getBool(L("Opgezegd"))});
    return uit;
}

std::vector<int> OpgezegdePersonen(db::Database& db, int jaar)
{
    // A NULL Opgezegd fails this test and so counts as not cancelled, as in BlijvendeLeden. The
    // kind is not tested here, so a person with a cancelled tournament row and a running club row
    // is in both results.
    db::Query q = db.query(L("SELECT DISTINCT Spelernummer FROM Leden WHERE Jaar = :oud AND Opgezegd <> 0"));
    q.bind(L("oud"), jaar);
    std::vector<int> uit;
    for (const db::Row& r : q.all())
        uit.push_back(r.getInt(L("Spelernummer")));
    return uit;
}

int TelVoorlopigeLeden(db::Database& db)
{
    // The sign of the number alone makes a member provisional. VoorlopigeLeden uses the same test,
    // and the two must stay equal for the count to match the list.
    return db.scalar(L("SELECT COUNT(*) FROM Leden WHERE LidNummer < 0")).toInt();
}

std::vector<int> VoorlopigeLeden(db::Database& db)
{
    std::vector<int> uit;
    // Ascending order puts the number furthest from zero first: -3, -2, -1.
    db::Query q = db.query(L("SELECT LidNummer FROM Leden WHERE LidNummer < 0 ORDER BY LidNummer"));
    while (q.next())
        uit.push_back(q.row().getInt(L("LidNummer")));
    return uit;
}

int HoogsteGebruikteClubLidnummer(db::Database& db)
{
    // The range keeps provisional negative numbers and those above HoogsteClubLidnummer out of the
    // maximum. With -2, 7 and 12 in use, and 12 within the range, the answer is 12; with no number
    // in the range it is 0.
    return db.scalar(L("SELECT COALESCE(MAX(LidNummer), 0) FROM Leden WHERE LidNummer BETWEEN 1 AND :Hoogste"),
                     {{L("Hoogste"), HoogsteClubLidnummer}})
        .toInt();
}

std::vector<int> ToernooiLedenOnder(db::Database& db, int jaar, int eerste)
{
    std::vector<int> uit;
    // `eerste` itself is not included. With a positive `eerste`, provisional negative numbers of
    // tournament players are listed too.
    db::Query q = db.query(L("SELECT LidNummer FROM Leden WHERE TypeLid = :type AND Jaar = :j AND LidNummer < :eerste "
                             "ORDER BY LidNummer"));
    q.bind(L("type"), int(TypeLid::Toernooispeler)).bind(L("j"), jaar).bind(L("eerste"), eerste);
    while (q.next())
        uit.push_back(q.row().getInt(L("LidNummer")));
    return uit;
}

void ZetKontributieVanSoort(db::Database& db, int jaar, int soort, const db::Currency& bedrag)
{
    // Every row of this season and kind gets the amount, including one that held a different
    // amount. The season is the one in LedenFin itself, not that of the member row.
    db.exec(L("UPDATE LedenFin SET Kontributie = :k WHERE Jaar = :DefJaar AND SoortKontributie = :s"),
            {{L("k"), QVariant::fromValue(bedrag)}, {L("DefJaar"), jaar}, {L("s"), soort}});
}

void VerwijderKontributie(db::Database& db, int lid)
{
    db.deleteRows(L("LedenFin"), {{L("Lidnummer"), lid}});
}

namespace {

// The rows of `tabel` of the members of season `jaar` (whatever season a row names), by member number (the column
// `nummer`), each made by `maak`.
template <class T, class Maak>
std::map<int, T> RijenVanLeden(db::Database& db, const QString& tabel, const QString& nummer, int jaar, Maak maak)
{
    // Table and column names cannot be bound as values, so they are filled into the text and must
    // come from code; the season is bound.
    db::Query q = db.query(L("SELECT * FROM %1 WHERE %2 IN (SELECT LidNummer FROM Leden WHERE Jaar = :jaar)").arg(tabel, nummer));
    q.bind(L("jaar"), jaar);
    std::map<int, T> uit;
    // Should a number occur twice, emplace keeps the first row read.
    for (const db::Row& r : q.all())
        uit.emplace(r.getInt(nummer), maak(r));
    return uit;
}

} // namespace

std::map<int, LidKontributie> KontributieRijenVanLeden(db::Database& db, int jaar)
{
    return RijenVanLeden<LidKontributie>(db, L("LedenFin"), L("Lidnummer"), jaar, [](const db::Row& r) {
        return LidKontributie{r.getInt(L("SoortKontributie")), r.getCurrency(L("Kontributie"))};
    });
}

void KopieerKontributie(db::Database& db, const std::map<int, LidKontributie>& oud, int oudNr, int nieuwNr, int nieuwJaar)
{
    // A member without an old row still gets a new one, with the values of a default
    // LidKontributie. `oudNr` only serves to look up the map; the old row itself is left as it is.
    const auto f = oud.find(oudNr);
    const LidKontributie rij = f != oud.end() ? f->second : LidKontributie{};
    db.insertRow(L("LedenFin"), {{L("Lidnummer"), nieuwNr},
                                 {L("Jaar"), nieuwJaar},
                                 {L("SoortKontributie"), rij.SoortKontributie},
                                 {L("Kontributie"), QVariant::fromValue(rij.Kontributie)}});
}

QString KontributieTabel()
{
    return L("LedenFin");
}

namespace {

// The member, person and contribution columns of a KontributieLid, after "SELECT ".
QString KontributieKolommen()
{
    // Nummer falls back on the contribution's number where the member row is missing. The three
    // columns ending in Gevonden are the keys of the joined tables, and a NULL there means that
    // the join found nothing. A query that uses this list must name its tables l, s and f.
    return L("COALESCE(l.LidNummer, f.Lidnummer) AS Nummer, l.LidNummer AS LidGevonden, l.TypeLid, l.SoortLid, l.Soort2Lid, "
             "s.Spelernummer AS PersoonGevonden, s.Voornaam, s.Voorvoegsel, s.Naam, f.Lidnummer AS KontributieGevonden, "
             "f.SoortKontributie, f.Kontributie ");
}

KontributieLid KontributieLidUitRij(const db::Row& r)
{
    KontributieLid k;
    k.Lidnummer = r.getInt(u"Nummer");
    // Presence is read from the key and not from the other columns, since those can be empty in a
    // row that does exist.
    k.lid = !r.isNull(u"LidGevonden");
    k.TypeLid = AlsTypeLid(r.getInt(u"TypeLid"));
    k.SoortLid = AlsSoortLid(r.getInt(u"SoortLid"));
    k.Soort2Lid = AlsSoort2Lid(r.getInt(u"Soort2Lid"));
    k.persoon = !r.isNull(u"PersoonGevonden");
    k.Voornaam = r.getString(u"Voornaam");
    k.Voorvoegsel = r.getString(u"Voorvoegsel");
    k.Naam = r.getString(u"Naam");
    k.kontributie = !r.isNull(u"KontributieGevonden");
    // A NULL kind leaves the field at its default, instead of being read as a number.
    if (!r.isNull(u"SoortKontributie"))
        k.SoortKontributie = r.getInt(u"SoortKontributie");
    k.Kontributie = r.getCurrency(u"Kontributie");
    return k;
}

std::vector<KontributieLid> KontributieLeden(db::Database& db, const QString& sql, const db::Values& w)
{
    db::Query q = db.query(sql);
    // The names are given without the colon they have in the SQL text.
    for (const auto& [naam, waarde] : w)
        q.bind(naam, waarde);
    std::vector<KontributieLid> uit;
    for (const db::Row& r : q.all())
        uit.push_back(KontributieLidUitRij(r));
    return uit;
}

} // namespace

std::optional<KontributieLid> KontributieLidVan(db::Database& db, int lid)
{
    // The subquery x supplies the asked number as one row, and both tables are left joined to it,
    // so a member without a contribution is found as well as a contribution without a member. For
    // a number 50 that stands only in LedenFin, the result has Lidnummer 50, `lid` false and
    // `kontributie` true. The WHERE drops the row when neither table knows the number, which gives
    // nullopt below.
    const std::vector<KontributieLid> v = KontributieLeden(
        db,
        L("SELECT ") + KontributieKolommen()
            + L("FROM (SELECT :lid AS n) x LEFT JOIN Leden l ON l.LidNummer = x.n LEFT JOIN LedenFin f ON f.Lidnummer = x.n "
                "LEFT JOIN Spelers s ON s.Spelernummer = l.Spelernummer WHERE l.LidNummer IS NOT NULL OR f.Lidnummer IS NOT NULL"),
        {{L("lid"), lid}});
    if (v.empty())
        return std::nullopt;
    return v.front();
}

std::vector<KontributieLid> LedenZonderKontributie(db::Database& db, int jaar)
{
    // The left join fills f.Lidnummer with NULL where no contribution exists, and the condition
    // keeps just those members. The contribution's season is not compared, so a row naming another
    // season also counts as having one.
    return KontributieLeden(db,
                            L("SELECT ") + KontributieKolommen()
                                + L("FROM Leden l LEFT JOIN LedenFin f ON f.Lidnummer = l.LidNummer "
                                    "LEFT JOIN Spelers s ON s.Spelernummer = l.Spelernummer "
                                    "WHERE l.Jaar = :jaar AND l.TypeLid = :type AND f.Lidnummer IS NULL ORDER BY l.LidNummer"),
                            {{L("jaar"), jaar}, {L("type"), int(TypeLid::Clublid)}});
}

std::vector<KontributieLid> KontributiesVanSeizoen(db::Database& db, int jaar)
{
    // Starts from LedenFin, so a contribution whose member row is gone stays in the list, with
    // `lid` and `persoon` false. The season is the contribution's own, whereas
    // KontributieRijenVanLeden goes by the season of the member row.
    return KontributieLeden(db,
                            L("SELECT ") + KontributieKolommen()
                                + L("FROM LedenFin f LEFT JOIN Leden l ON l.LidNummer = f.Lidnummer "
                                    "LEFT JOIN Spelers s ON s.Spelernummer = l.Spelernummer "
                                    "WHERE f.Jaar = :jaar ORDER BY f.Lidnummer"),
                            {{L("jaar"), jaar}});
}

std::map<int, int> KontributiesBuitenSeizoen(db::Database& db, int jaar, const std::vector<int>& leden)
{
    std::map<int, int> uit;
    if (leden.empty())
        return uit;
    // NULL <> :jaar is not true in SQL, hence the separate test for NULL. Asked for 2024, a row of
    // 2023 comes out with 2023, one without a season with 0, and a row of 2024 is left out.
    db::Query q = db.query(L("SELECT Lidnummer, Coalesce(Jaar, 0) FROM LedenFin WHERE Lidnummer IN (SELECT value FROM json_each(:leden)) "
                             "AND (Jaar <> :jaar OR Jaar IS NULL)"));
    q.bind(L("jaar"), jaar).bind(L("leden"), NummerLijst(leden));
    while (q.next())
        uit.emplace(q.row().getInt(0), q.row().getInt(1));
    return uit;
}

void VoegKontributieToe(db::Database& db, int lid, int jaar, int soort, const db::Currency& bedrag)
{
    db.insertRow(L("LedenFin"), {{L("Lidnummer"), lid},
                                 {L("Jaar"), jaar},
                                 {L("SoortKontributie"), soort},
                                 {L("Kontributie"), QVariant::fromValue(bedrag)}});
}

void ZetKontributie(db::Database& db, int lid, int soort, const db::Currency& bedrag)
{
    // Jaar stays as it was; VernieuwKontributie is the form that sets the season too. Neither adds
    // a row for a member who has none.
    db.updateRows(L("LedenFin"), {{L("Lidnummer"), lid}}, {{L("SoortKontributie"), soort}, {L("Kontributie"), QVariant::fromValue(bedrag)}});
}

void VernieuwKontributie(db::Database& db, int lid, int jaar, int soort, const db::Currency& bedrag)
{
    db.updateRows(L("LedenFin"), {{L("Lidnummer"), lid}},
                  {{L("Jaar"), jaar}, {L("SoortKontributie"), soort}, {L("Kontributie"), QVariant::fromValue(bedrag)}});
}

bool HeeftKontributie(db::Database& db, int lid)
{
    return db.exists(L("LedenFin"), {{L("Lidnummer"), lid}});
}

std::vector<int> LedenMetKontributie(db::Database& db, int jaar)
{
    std::vector<int> uit;
    for (const db::Row& r : db.query(L("SELECT Lidnummer FROM LedenFin WHERE Jaar = :j ORDER BY Lidnummer")).bind(L("j"), jaar).all())
        uit.push_back(r.getInt(0));
    return uit;
}

void WijzigKontributie(db::Database& db, int lid, const db::Values& kolommen)
{
    // This table spells its key Lidnummer, which the check catches as well because it ignores
    // case.
    ZonderLidnummer(kolommen);
    if (!kolommen.empty())
        db.updateRows(L("LedenFin"), {{L("Lidnummer"), lid}}, kolommen);
}

void VerplaatsKontributies(db::Database& db, int van, int naar)
{
    // Rows that `naar` already had stay in place, and afterwards the moved ones cannot be told
    // apart from them.
    db.exec(L("UPDATE LedenFin SET Jaar = :nieuw WHERE Jaar = :oud"), {{L("nieuw"), naar}, {L("oud"), van}});
}

void VerwijderKontributiesVanSeizoen(db::Database& db, int jaar)
{
    db.exec(L("DELETE FROM LedenFin WHERE Jaar = :jaar"), {{L("jaar"), jaar}});
}

void NeemKontributieOver(db::Database& db, int oud, int nieuw)
{
    // OR IGNORE skips the change where it would break a unique key, that is where `nieuw` already
    // has a contribution. That one then stays, and the delete clears away the row left under
    // `oud`. The delete must come second, or the contribution would be lost before it could move.
    // The two numbers must differ, because with equal ones the delete would remove the very row to
    // be kept.
    db.exec(L("UPDATE OR IGNORE LedenFin SET Lidnummer = :nieuw WHERE Lidnummer = :oud"), {{L("nieuw"), nieuw}, {L("oud"), oud}});
    db.exec(L("DELETE FROM LedenFin WHERE Lidnummer = :oud"), {{L("oud"), oud}});
}

int TelExternBovenTeam(db::Database& db, int jaar, int teams)
{
    // A row counts once even when both its teams lie above the limit: with `teams` 4, TeamBond 5
    // and TeamClub 6 add one to the count.
    return db.query(L("SELECT COUNT(*) FROM LedenExt WHERE Jaar = :DefJaar AND (TeamBond > :e OR TeamClub > :e2)"))
        .bind(L("DefJaar"), jaar)
        .bind(L("e"), teams)
        .bind(L("e2"), teams)
        .scalar()
        .toInt();
}

void VerlaagExternNaarTeam(db::Database& db, int jaar, int teams)
{
    const db::Values w{{L("DefJaar"), jaar}, {L("e"), teams}, {L("e2"), teams}};
    // Each column is lowered on its own condition, hence two statements: with `teams` 4, a row
    // with TeamBond 6 and TeamClub 2 ends as 4 and 2. Both use the same names, so that one list of
    // values serves them.
    db.exec(L("UPDATE LedenExt SET TeamBond = :e WHERE Jaar = :DefJaar AND TeamBond > :e2"), w);
    db.exec(L("UPDATE LedenExt SET TeamClub = :e WHERE Jaar = :DefJaar AND TeamClub > :e2"), w);
}

std::map<int, LidTeams> ExterneRijenVanLeden(db::Database& db, int jaar)
{
    return RijenVanLeden<LidTeams>(db, L("LedenExt"), L("LidNummer"), jaar,
                                   [](const db::Row& r) { return LidTeams{r.getInt(L("TeamBond")), r.getInt(L("TeamClub"))}; });
}

void KopieerExternLid(db::Database& db, const std::map<int, LidTeams>& oud, int oudNr, int nieuwNr, int nieuwJaar)
{
    // As in KopieerKontributie, a member without an old row still gets a new one, here with the
    // default LidTeams.
    const auto e = oud.find(oudNr);
    const LidTeams teams = e != oud.end() ? e->second : LidTeams{};
    db.insertRow(L("LedenExt"), {{L("LidNummer"), nieuwNr}, {L("Jaar"), nieuwJaar}, {L("TeamBond"), teams.TeamBond}, {L("TeamClub"), teams.TeamClub}});
}

std::vector<db::Row> ExterneLedenMetNaam(db::Database& db, int jaar)
{
    // These joins are inner, so a row appears only if member, person and external row all exist,
    // unlike in ExterneLeden. The season tested is that of the member row. No order is asked for,
    // so callers must not count on one.
    return db.query(L("Select s.Voornaam, s.Voorvoegsel, s.Naam, l.Lidnummer, l.SpeeltExtern "
                      "From Spelers s, Leden l, LedenExt e "
                      "Where l.Spelernummer = s.Spelernummer and l.Lidnummer = e.Lidnummer and l.Jaar = :DefJaar"))
        .bind(L("DefJaar"), jaar)
        .all();
}

namespace {
ExternLid ExternLidVan(const db::Row& r)
{
    ExternLid e;
    e.Lidnummer = r.getInt(u"LidNummer");
    e.Jaar = r.getInt(u"Jaar");
    e.TeamBond = r.getInt(u"TeamBond");
    e.TeamClub = r.getInt(u"TeamClub");
    // LidJaar is the season of the joined member row, renamed because LedenExt has a Jaar of its
    // own. It is NULL when the join found no member, which makes it the marker for HeeftLid.
    e.HeeftLid = !r.isNull(u"LidJaar");
    e.SpeeltExtern = r.getBool(u"SpeeltExtern");
    e.HeeftPersoon = !r.isNull(u"Spelernummer");
    e.Voornaam = r.getString(u"Voornaam");
    e.Naam = r.getString(u"Naam");
    return e;
}
// Ends before the WHERE, with a space, so that each caller can add its own condition. The left
// joins keep external rows whose member or person is missing, and ExternLidVan turns those gaps
// into its two flags.
const char* const ExternLidSelect =
    "SELECT e.LidNummer, e.Jaar, e.TeamBond, e.TeamClub, l.Jaar AS LidJaar, l.SpeeltExtern, s.Spelernummer, "
    "s.Voornaam, s.Naam FROM LedenExt e LEFT JOIN Leden l ON l.Lidnummer = e.LidNummer "
    "LEFT JOIN Spelers s ON s.Spelernummer = l.Spelernummer ";
} // namespace

QString ExterneTeamsTabel()
{
    return L("LedenExt");
}

std::vector<ExternLid> ExterneLeden(db::Database& db, int jaar)
{
    std::vector<ExternLid> uit;
    for (const db::Row& r : db.query(QString::fromLatin1(ExternLidSelect) + L("WHERE e.Jaar = :DefJaar ORDER BY e.LidNummer"))
                                .bind(L("DefJaar"), jaar)
                                .all())
        uit.push_back(ExternLidVan(r));
    return uit;
}

std::optional<ExternLid> LeesExternLid(db::Database& db, int lid)
{
    const auto rijen = db.query(QString::fromLatin1(ExternLidSelect) + L("WHERE e.LidNummer = :l")).bind(L("l"), lid).all();
    if (rijen.empty())
        return std::nullopt;
    return ExternLidVan(rijen.front());
}

void SchrijfExterneTeams(db::Database& db, int lid, int jaar, int teamBond, int teamClub)
{
    const db::Values sleutel{{L("LidNummer"), lid}};
    const db::Values w{{L("Jaar"), jaar}, {L("TeamBond"), teamBond}, {L("TeamClub"), teamClub}};
    // A result of 0 is taken to mean that the member has no row yet, and the same values are then
    // inserted with the key in front. This way one call serves both a new and an existing external
    // member.
    if (db.updateRows(L("LedenExt"), sleutel, w) == 0) {
        db::Values nieuw = sleutel;
        nieuw.insert(nieuw.end(), w.begin(), w.end());
        db.insertRow(L("LedenExt"), nieuw);
    }
}

void VerwijderExternLid(db::Database& db, int lid)
{
    db.deleteRows(L("LedenExt"), {{L("LidNummer"), lid}});
}

bool HeeftExternLid(db::Database& db, int lid)
{
    return db.exists(L("LedenExt"), {{L("LidNummer"), lid}});
}

} // namespace club
