/*
 * Finds unused numbers for members, teams, persons and relations by asking the tables which
 * numbers they hold. The searches for a free number rest on one query over a fixed list of
 * columns, so a number still referred to anywhere in that list is passed over. NieuwLidnummer
 * first tries the number above the highest handed out and otherwise falls back on a
 * LidnummerReeks, which keeps the used numbers in memory and so can give several different numbers
 * before a row is written. An exhausted range gives nullopt, which the caller has to handle.
 */
#include "nummering.h"
#include "app/records/algemeen.h"
#include "finance/tabellen/relaties.h"

#include <algorithm>

namespace club {

const std::vector<LidnummerKolom>& LidnummerKolommen()
{
    // A table that refers to members twice, such as an opponent beside the player, needs a row for
    // each column. A column left out here would let a number it still holds be given to somebody
    // else.
    static const std::vector<LidnummerKolom> kolommen{
        {"Leden", "LidNummer", false},
        {"LedenGrp", "LidNummer", true},
        {"RndUitsl", "Lidnummer", false},
        {"RndUitsl", "LidnummerTegenstander", false},
        {"Indeling", "LidNummerWitSpeler", false},
        {"Indeling", "LidNummerZwartSpeler", false},
        {"AfwRonden", "Lidnummer", true},
        {"VerbodenInd", "LidNr", true},
        {"VerbodenInd", "LidNrTegenstander", true},
        {"Afgelint", "Lidnummer", true},
        {"Afgelext", "Lidnummer", true},
        {"LedenExt", "LidNummer", true},
        {"BrdUitsl", "LidNummer", false},
        {"LedenFin", "Lidnummer", true},
        {"Relaties", "Lidnummer", false},
        {"ParPTeam", "Lidnummer", true},
    };
    return kolommen;
}

namespace {

// Every number between `van` and `tot` that some column refers to.
std::set<int> Bezet(db::Database& db, int van, int tot)
{
    // Table and column names cannot be bound as parameters, so they go into the text from the
    // fixed list; the bounds are bound once and serve every part of the UNION.
    QStringList delen;
    for (const LidnummerKolom& k : LidnummerKolommen())
        delen << QStringLiteral("SELECT %2 AS n FROM %1 WHERE %2 BETWEEN :van AND :tot")
                     .arg(QLatin1String(k.tabel), QLatin1String(k.kolom));
    db::Query q = db.query(delen.join(QLatin1String(" UNION ")));
    q.bind(QStringLiteral("van"), van).bind(QStringLiteral("tot"), tot);
    std::set<int> s;
    while (q.next())
        s.insert(q.row().value(0).toInt());
    return s;
}

} // namespace

bool LidnummerInGebruik(db::Database& db, int nr)
{
    return !Bezet(db, nr, nr).empty();
}

// Gives the lowest gap: with 1, 2 and 4 in use between 1 and 5 the answer is 3. An empty range
// (van above tot) gives nullopt.
std::optional<int> EersteVrijLidnummer(db::Database& db, int van, int tot)
{
    const std::set<int> bezet = Bezet(db, van, tot);
    for (int n = van; n <= tot; ++n)
        if (!bezet.count(n))
            return n;
    return std::nullopt;
}

std::optional<int> NieuwToernooinummer(db::Database& db)
{
    return EersteVrijLidnummer(db, EersteToernooiNummer, LaatsteToernooiNummer);
}

std::optional<int> NieuwLidnummer(db::Database& db, bool ledenregistratie)
{
    // With the register on, the number above the highest handed out is the one unless something still refers to
    // it: one check. The numbers in use are read whole only when it is taken, or past the club's range.
    if (ledenregistratie) {
        const int n = std::max(HoogsteUitgegevenClubLidnummer(db), 0) + 1;
        if (n <= HoogsteClubLidnummer && !LidnummerInGebruik(db, n)) {
            // Noted at once, so the next call starts above this number even when no member row has
            // been written yet.
            NoteerUitgegevenLidnummer(db, n);
            return n;
        }
    }
    return LidnummerReeks(db, ledenregistratie).Volgende();
}

int HoogsteUitgegevenClubLidnummer(db::Database& db)
{
    // The noted number can lie above every number in use once the last member's row is gone;
    // taking the larger keeps his number from being handed out again straight away.
    return std::max(UitgegevenLidnummer(db), HoogsteGebruikteClubLidnummer(db));
}

void NoteerLidnummersVanSeizoen(db::Database& db, int jaar)
{
    const int hoogste = db.scalar(QStringLiteral("SELECT COALESCE(MAX(LidNummer), 0) FROM Leden WHERE Jaar = :jaar AND LidNummer BETWEEN 1 AND :grens"),
                                  {{QStringLiteral("jaar"), jaar}, {QStringLiteral("grens"), HoogsteClubLidnummer}})
                            .toInt();
    // A season without club numbers gives 0, which is not noted.
    if (hoogste > 0)
        NoteerUitgegevenLidnummer(db, hoogste);
}

// The extreme is the highest number handed out with the register on, and the lowest member number
// without it, where new numbers run downwards from -1.
LidnummerReeks::LidnummerReeks(db::Database& db, bool ledenregistratie)
    : db_(db),
      register_(ledenregistratie),
      uiterste_(ledenregistratie ? HoogsteUitgegevenClubLidnummer(db)
                                 : db.scalar(QStringLiteral("SELECT COALESCE(MIN(LidNummer), 0) FROM Leden")).toInt()),
      bezet_(ledenregistratie ? Bezet(db, 1, HoogsteClubLidnummer) : Bezet(db, LaagsteVoorlopigLidnummer, -1))
{
}

std::optional<int> LidnummerReeks::Volgende()
{
    std::optional<int> n;
    if (register_) {
        // Numbers above the extreme come first: with 10 as the highest and 9 free, 11 is given.
        // The gap at 9 is used only when nothing above is left up to the limit.
        if (uiterste_ < HoogsteClubLidnummer)
            for (int i = std::max(uiterste_, 0) + 1; i <= HoogsteClubLidnummer && !n; ++i)
                if (!bezet_.count(i))
                    n = i;
        for (int i = 1; i <= HoogsteClubLidnummer && !n; ++i)
            if (!bezet_.count(i))
                n = i;
        // A number that fills a gap lies below the extreme and leaves the noted highest as it is.
        if (n && *n > uiterste_) {
            uiterste_ = *n;
            NoteerUitgegevenLidnummer(db_, *n);
        }
    } else {
        // A lowest number of -4 gives -5; a lowest of 0 or higher gives -1. When the bottom is
        // reached, the next loop looks for gaps from -1 down.
        for (int i = uiterste_ < 0 ? uiterste_ - 1 : -1; i >= LaagsteVoorlopigLidnummer && !n; --i)
            if (!bezet_.count(i))
                n = i;
        for (int i = -1; i >= LaagsteVoorlopigLidnummer && !n; --i)
            if (!bezet_.count(i))
                n = i;
        if (n)
            uiterste_ = std::min(uiterste_, *n);
    }
    // Without this a second call on the same series could give the same number, as the set was
    // read once in the constructor.
    if (n)
        bezet_.insert(*n);
    return n;
}

std::optional<int> NieuwTeamLidnummer(db::Database& db)
{
    const int hoogste = db.scalar(QStringLiteral("SELECT COALESCE(MAX(LidNummer), 0) FROM Leden")).toInt();
    // The first team gets EersteTeamNummer even when all members have lower numbers; past the
    // largest number the lowest gap in the team range is taken.
    const int n = std::max(hoogste + 1, EersteTeamNummer);
    if (n <= GrootsteNummer)
        return n;
    return EersteVrijLidnummer(db, EersteTeamNummer, GrootsteNummer);
}

std::optional<int> NieuwSpelernummer(db::Database& db, bool ledenregistratie)
{
    if (ledenregistratie) {
        const int hoogste = db.scalar(QStringLiteral("SELECT COALESCE(MAX(Spelernummer), 0) FROM Spelers")).toInt();
        const int n = std::max(hoogste, 0) + 1;
        return n <= GrootsteNummer ? std::optional<int>(n) : std::nullopt;
    }
    const int laagste = db.scalar(QStringLiteral("SELECT COALESCE(MIN(Spelernummer), 0) FROM Spelers")).toInt();
    // Without the register persons count downwards: a lowest of 5 or 0 gives -1, a lowest of -3
    // gives -4. Gaps are not filled in either direction, so the end of the range gives nullopt.
    const int n = laagste - 1 >= 0 ? -1 : laagste - 1;
    return n >= KleinsteNummer ? std::optional<int>(n) : std::nullopt;
}

std::optional<int> NieuwRelatienummer(db::Database& db)
{
    const int hoogste = financien::HoogsteRelatienummer(db);
    const int n = std::max(hoogste, 0) + 1;
    return n <= GrootsteNummer ? std::optional<int>(n) : std::nullopt;
}

} // namespace club
