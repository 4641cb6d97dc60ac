// Step 107: member numbers by kind. Tournament players move to their own range, and each entry of a
// competition of several boards a game in the current season becomes a team with a member row of its
// own, as internal team competitions are kept since.
#include "stap.h"

#include "competition/woorden/competitiecodes.h"
#include "members/woorden/ledencodes.h"
#include "members/tabellen/nummering.h"
#include "finance/jaarovergang/boekentransactie.h"
#include "members/vervangleden.h"

namespace club::upgrade {

namespace {

const QString L(const char* s) { return QString::fromLatin1(s); }

// The tournament players renumbered, in every season: those below their range get the next free
// numbers of it, in the order of the member table, and every table that refers to them follows.
void NummerToernooispelersOm(Stap& s)
{
    std::vector<int> oud;
    db::Query q = s.db.query(QStringLiteral("SELECT LidNummer FROM %1 WHERE TypeLid = :type AND LidNummer < :eerste ORDER BY rowid").arg(tabel::Leden));
    q.bind(L("type"), int(TypeLid::Toernooispeler)).bind(L("eerste"), EersteToernooiNummer);
    while (q.next())
        oud.push_back(q.row().getInt(0));
    for (int nr : oud) {
        // Numbers in use are skipped, so a number already given (a database converted in part) is never handed out
        // twice; each takes the lowest free one, so they follow in the member table's order.
        const std::optional<ToegekendLidnummer> nieuw = NieuwToernooinummer(s.db);
        if (!nieuw)
            throw db::DbError(db::ErrorKind::Value, QStringLiteral("No tournament player number is left for member %1").arg(nr));
        // Not held to the books' rules: an upgrade step renumbering what older versions left, before the rules can hold.
        financien::BoekenTransactie boeken(s.o);
        if (!HernummerLid(s.db, boeken, nr, *nieuw))
            throw db::DbError(db::ErrorKind::KeyViolation, QStringLiteral("Member %1 cannot be renumbered to %2").arg(nr).arg(*nieuw));
        boeken.commit();
        s.db.exec(QStringLiteral("UPDATE %1 SET Soort2Lid = :soort2, SpeeltExtern = 0 WHERE LidNummer = :nr").arg(tabel::Leden),
                  {{L("soort2"), int(Soort2Lid::Hoofdlid)}, {L("nr"), int(*nieuw)}});
    }
}

// The columns that refer to a member within one competition: the tables with a Groep column. A
// member number belongs to one season, so the competition number and the member number find the rows.
struct Verwijzing {
    QString tabel, kolom;
};

std::vector<Verwijzing> VerwijzingenPerCompetitie(db::Database& db)
{
    std::vector<Verwijzing> v;
    for (const LidnummerKolom& k : LidnummerKolommen()) {
        const QString tabel = L(k.tabel);
        if (!db.hasTable(tabel))
            continue;
        const db::TableDef def = db.describe(tabel);
        if (def.field(L("Groep")) && def.field(L(k.kolom)))
            v.push_back({tabel, L(k.kolom)});
    }
    return v;
}

// The entries of the multi-board competitions made teams, in the current season: every entry of a
// competition of several boards a game becomes a team with a member row of its own, and the rows of that
// competition that refer to the entry follow.
void MaakBordcompetitiesTeams(Stap& s)
{
    const int jaar = s.o.sel.HuidigJaar;
    const std::optional<db::Row> seizoen = s.db.findRow(tabel::Jaargeg, {{L("Jaar"), jaar}});
    if (!seizoen)
        return;
    const std::vector<Verwijzing> verwijzingen = VerwijzingenPerCompetitie(s.db);
    int team = s.db.scalar(QStringLiteral("SELECT COALESCE(MAX(TeamNummer), 0) FROM %1").arg(tabel::CompetitieTeams)).toInt();
    const int groepen = seizoen->getInt(L("AantalGroepen"));
    for (int g = 1; g <= groepen; ++g) {
        const std::optional<db::Row> comp = s.db.findRow(tabel::Groepgeg, {{L("Jaar"), jaar}, {L("Groep"), g}});
        if (!comp || comp->getInt(L("AantalBordenPerPartij")) <= 1)
            continue;
        const int borden = comp->getInt(L("AantalBordenPerPartij"));
        if (comp->getInt(L("SoortCompetitie")) == SoortCompetitie::Clubcompetitie)
            s.db.updateRows(tabel::Groepgeg, {{L("Jaar"), jaar}, {L("Groep"), g}},
                            {{L("SoortCompetitie"), int(SoortCompetitie::OpenToernooi)}});

        std::vector<int> deelnemers;
        db::Query q = s.db.query(QStringLiteral("SELECT LidNummer FROM %1 WHERE Jaar = :jaar AND Groep = :g AND LidNummer < :grens ORDER BY rowid").arg(tabel::LedenGrp));
        q.bind(L("jaar"), jaar).bind(L("g"), g).bind(L("grens"), HoogsteClubLidnummer);
        while (q.next())
            deelnemers.push_back(q.row().getInt(0));

        for (int oud : deelnemers) {
            const std::optional<db::Row> lid = s.db.findRow(tabel::Leden, {{L("LidNummer"), oud}});
            const std::optional<db::Row> speler =
                lid ? s.db.findRow(tabel::Spelers, {{L("Spelernummer"), lid->getInt(L("Spelernummer"))}}) : std::nullopt;
            if (!speler)
                continue;
            const std::optional<int> M = NieuwTeamLidnummer(s.db);
            if (!M)
                throw db::DbError(db::ErrorKind::Value, QStringLiteral("No team member number is left for member %1").arg(oud));
            ++team;
            s.db.insertRow(tabel::Leden, {{L("LidNummer"), *M},
                                        {L("Spelernummer"), 0},
                                        {L("Jaar"), jaar},
                                        {L("SoortLid"), lid->value(L("SoortLid"))},
                                        {L("SpeeltIntern"), lid->value(L("SpeeltIntern"))},
                                        {L("Opgezegd"), lid->value(L("Opgezegd"))},
                                        {L("SpeeltExtern"), false},
                                        {L("TypeLid"), int(TypeLid::Team)},
                                        {L("Soort2Lid"), int(Soort2Lid::Hoofdlid)},
                                        {L("Teamnummer"), team}});
            s.db.insertRow(tabel::CompetitieTeams, {{L("TeamNummer"), team},
                                                  {L("TeamNaam"), speler->getString(L("Naam"))},
                                                  {L("AantalBorden"), borden},
                                                  {L("Afgevoerd"), false},
                                                  {L("BeginJaar"), jaar}});
            for (const Verwijzing& v : verwijzingen)
                s.db.exec(QStringLiteral("UPDATE %1 SET %2 = :nieuw WHERE %2 = :oud AND Groep = :g").arg(v.tabel, v.kolom),
                          {{L("nieuw"), *M}, {L("oud"), oud}, {L("g"), g}});
        }
    }
}

} // namespace

void ZetToernooispelersEnTeamsOm(Stap& s)
{
    NummerToernooispelersOm(s);
    MaakBordcompetitiesTeams(s);
}

} // namespace club::upgrade
