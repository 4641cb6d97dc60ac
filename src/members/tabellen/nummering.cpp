/*
 * Finds the next number for a member, a team's member row, a person or a relation, and notes club
 * member numbers as handed out so that they are not given again while higher ones remain. Member
 * numbers are mostly tested against every column that refers to one, gathered by a single query
 * over a fixed list. Functions for one number search the database on each call, while
 * LidnummerReeks loads the numbers in use once and hands out many from memory, with Noteer to be
 * called after the last of them. An empty result means that the range searched is used up.
 */
#include "nummering.h"
#include "app/records/algemeen.h"
#include "exchange/members/engine/ledendocument.h"
#include "finance/tabellen/relaties.h"

#include <algorithm>

namespace club {

// Bezet makes one SELECT of each entry, so a column left out here would let a number it still
// holds pass for free. A table with two member columns has two entries.
const std::vector<LidnummerKolom>& LidnummerKolommen()
{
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
    // UNION drops the duplicates between the columns. The table and column names come from the
    // fixed list above; only the bounds are bound. With `van` above `tot` the result is empty.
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

std::optional<int> EersteVrijLidnummer(db::Database& db, int van, int tot)
{
    const std::set<int> bezet = Bezet(db, van, tot);
    for (int n = van; n <= tot; ++n)
        if (!bezet.count(n))
            return n;
    return std::nullopt;
}

// Takes the lowest free number, so one that nothing refers to any more is used again. It lies
// outside the register's count and is not noted.
std::optional<ToegekendLidnummer> NieuwToernooinummer(db::Database& db)
{
    const std::optional<int> n = EersteVrijLidnummer(db, EersteToernooiNummer, LaatsteToernooiNummer);
    return n ? std::optional(ToegekendLidnummer(*n)) : std::nullopt;
}

std::optional<ToegekendLidnummer> NieuwLidnummer(db::Database& db, bool ledenregistratie)
{
    // With the register on, the number above the highest handed out is the one unless something still refers to
    // it: one check. The numbers in use are read whole only when it is taken, or past the club's range.
    if (ledenregistratie) {
        const int n = std::max(HoogsteUitgegevenClubLidnummer(db), 0) + 1;
        if (n <= HoogsteClubLidnummer && !LidnummerInGebruik(db, n)) {
            // Noted before any row exists, so the number stays taken even when its row is later
            // removed.
            NoteerUitgegevenLidnummer(db, n);
            return ToegekendLidnummer(n);
        }
    }
    return LidnummerReeks(db, ledenregistratie).Volgende();
}

// Looks only above the highest number handed out and does not fall back on gaps below it, unlike
// Volgende. Once HoogsteClubLidnummer has been handed out, the range is empty and the result is
// nullopt.
std::optional<ToegekendLidnummer> DefinitiefLidnummer(db::Database& db)
{
    const std::optional<int> n = EersteVrijLidnummer(db, std::max(HoogsteUitgegevenClubLidnummer(db), 0) + 1, HoogsteClubLidnummer);
    if (!n)
        return std::nullopt;
    NoteerUitgegevenLidnummer(db, *n);
    return ToegekendLidnummer(*n);
}

ToegekendLidnummer OvergenomenLidnummer(db::Database& db, const uitwisseling::leden::GelezenLidnummer& gelezen)
{
    const int nummer = gelezen;
    // Numbers outside the club's range, such as negative provisional ones, are taken over without
    // being noted.
    if (nummer >= 1 && nummer <= HoogsteClubLidnummer)
        NoteerUitgegevenLidnummer(db, nummer);
    return ToegekendLidnummer(nummer);
}

int HoogsteUitgegevenClubLidnummer(db::Database& db)
{
    // Either can be ahead: with 120 noted and 118 the highest row left, the answer is 120.
    return std::max(UitgegevenLidnummer(db), HoogsteGebruikteClubLidnummer(db));
}

void NoteerLidnummersVanSeizoen(db::Database& db, int jaar)
{
    // BETWEEN keeps provisional, tournament and team numbers out of the maximum; a season without
    // club members gives 0 and notes nothing.
    const int hoogste = db.scalar(QStringLiteral("SELECT COALESCE(MAX(LidNummer), 0) FROM Leden WHERE Jaar = :jaar AND LidNummer BETWEEN 1 AND :grens"),
                                  {{QStringLiteral("jaar"), jaar}, {QStringLiteral("grens"), HoogsteClubLidnummer}})
                            .toInt();
    if (hoogste > 0)
        NoteerUitgegevenLidnummer(db, hoogste);
}

// `uiterste_` is where the series continues: the highest club number handed out with the register
// on, else the lowest number in Leden. With -7 as the lowest, the numbers in use are read from
// LaagsteVoorlopigLidnummer up to -8; with 0 or higher, up to -1.
LidnummerReeks::LidnummerReeks(db::Database& db, bool ledenregistratie)
    : db_(db),
      register_(ledenregistratie),
      uiterste_(ledenregistratie ? HoogsteUitgegevenClubLidnummer(db)
                                 : db.scalar(QStringLiteral("SELECT COALESCE(MIN(LidNummer), 0) FROM Leden")).toInt())
{
    // Only what lies beyond the numbers handed out, where the next ones come from: what the club's history holds
    // below them is read only when that runs out.
    if (register_ && uiterste_ < HoogsteClubLidnummer)
        bezet_ = Bezet(db, std::max(uiterste_, 0) + 1, HoogsteClubLidnummer);
    else if (!register_)
        bezet_ = Bezet(db, LaagsteVoorlopigLidnummer, uiterste_ < 0 ? uiterste_ - 1 : -1);
}

// Judges by `bezet_` alone, so the range asked for must have been loaded first.
std::optional<int> LidnummerReeks::EersteVrij(int van, int tot) const
{
    // Club members' numbers go up, provisional ones down.
    for (int i = van; register_ ? i <= tot : i >= tot; i += register_ ? 1 : -1)
        if (!bezet_.count(i))
            return i;
    return std::nullopt;
}

std::optional<ToegekendLidnummer> LidnummerReeks::Volgende()
{
    // The numbers beyond those handed out first; once they run out, the free ones of the whole range.
    const int eerste = register_ ? std::max(uiterste_, 0) + 1 : (uiterste_ < 0 ? uiterste_ - 1 : -1);
    const int laatste = register_ ? HoogsteClubLidnummer : LaagsteVoorlopigLidnummer;
    std::optional<int> n = register_ && uiterste_ >= HoogsteClubLidnummer ? std::nullopt : EersteVrij(eerste, laatste);
    if (!n) {
        if (!geheel_) {
            // Merged rather than replaced: `bezet_` also holds the numbers this series already
            // gave, which may not be in a row yet. `geheel_` keeps the whole range from being read
            // twice.
            bezet_.merge(register_ ? Bezet(db_, 1, HoogsteClubLidnummer) : Bezet(db_, LaagsteVoorlopigLidnummer, -1));
            geheel_ = true;
        }
        n = EersteVrij(register_ ? 1 : -1, laatste);
    }
    if (!n)
        return std::nullopt;
    // With 40 as the highest and 41 in use, 42 is given and becomes both the new highest and the
    // number to note. A gap filled below the highest changes neither.
    if (register_ && *n > uiterste_) {
        uiterste_ = *n;
        teNoteren_ = *n;
    } else if (!register_) {
        // A gap such as -3 found while the lowest is -9 leaves it at -9.
        uiterste_ = std::min(uiterste_, *n);
    }
    // Without this a later search of the whole range could give the same number twice.
    bezet_.insert(*n);
    return ToegekendLidnummer(*n);
}

// One write covers the whole series, since `teNoteren_` holds its highest new number. It is then
// cleared, so a second call writes nothing until Volgende goes higher again.
void LidnummerReeks::Noteer()
{
    if (teNoteren_ > 0)
        NoteerUitgegevenLidnummer(db_, teNoteren_);
    teNoteren_ = 0;
}

std::optional<ToegekendLidnummer> NieuwTeamLidnummer(db::Database& db)
{
    const int hoogste = db.scalar(QStringLiteral("SELECT COALESCE(MAX(LidNummer), 0) FROM Leden")).toInt();
    // Continues above the highest member number of all seasons, but not below EersteTeamNummer.
    // Gaps are searched only when that passes GrootsteNummer.
    const int n = std::max(hoogste + 1, EersteTeamNummer);
    if (n <= GrootsteNummer)
        return ToegekendLidnummer(n);
    const std::optional<int> vrij = EersteVrijLidnummer(db, EersteTeamNummer, GrootsteNummer);
    return vrij ? std::optional(ToegekendLidnummer(*vrij)) : std::nullopt;
}

std::optional<int> NieuwSpelernummer(db::Database& db, bool ledenregistratie)
{
    if (ledenregistratie) {
        const int hoogste = db.scalar(QStringLiteral("SELECT COALESCE(MAX(Spelernummer), 0) FROM Spelers")).toInt();
        const int n = std::max(hoogste, 0) + 1;
        return n <= GrootsteNummer ? std::optional<int>(n) : std::nullopt;
    }
    const int laagste = db.scalar(QStringLiteral("SELECT COALESCE(MIN(Spelernummer), 0) FROM Spelers")).toInt();
    // Without the register persons count down from -1: a lowest of 5 or 0 gives -1, a lowest of -6
    // gives -7.
    const int n = laagste - 1 >= 0 ? -1 : laagste - 1;
    return n >= KleinsteNummer ? std::optional<int>(n) : std::nullopt;
}

std::optional<int> NieuwRelatienummer(db::Database& db)
{
    const int hoogste = financien::HoogsteRelatienummer(db);
    // Gaps are not filled; the first relation gets 1, and past GrootsteNummer there is no number.
    const int n = std::max(hoogste, 0) + 1;
    return n <= GrootsteNummer ? std::optional<int>(n) : std::nullopt;
}

} // namespace club
