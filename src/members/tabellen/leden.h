// The member rows of a season as stored: Leden (one row per member number and season), with the
// member's contribution (LedenFin) and federation teams (LedenExt). Typed reads and writes for the
// members core and every other subsystem.
#pragma once

#include "members/woorden/ledencodes.h"
#include "platform/db/currency.h"
#include "platform/db/database.h"

#include <QString>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace club {

// ---- The owner's fragments ---------------------------------------------------------------------

// The list queries of other subsystems that join member or person rows take these fragments and never
// name the tables: the tables for a FROM clause ("Leden l", "Spelers s") and the joins by number
// (" JOIN Leden l ON l.LidNummer = <lidKolom> ", " JOIN Spelers s ON s.Spelernummer = <spelerKolom> ";
// LEFT JOIN when `links`).
QString LedenTabel(const QString& alias = QStringLiteral("l"));
QString SpelersTabel(const QString& alias = QStringLiteral("s"));
QString LidJoin(const QString& lidKolom, bool links = false, const QString& alias = QStringLiteral("l"));
QString PersoonJoin(const QString& spelerKolom = QStringLiteral("l.Spelernummer"), bool links = false,
                    const QString& alias = QStringLiteral("s"));
// The federation teams of the members for a FROM clause ("LedenExt e"), and joined to a member
// (" JOIN LedenExt e ON e.Lidnummer = <lidKolom> ").
QString LedenExtTabel(const QString& alias = QStringLiteral("e"));
QString LedenExtJoin(const QString& lidKolom, bool links = false, const QString& alias = QStringLiteral("e"));
// Persons by name for an "Order by": surname, then first name, in the program's order of names, which
// the lists and selectors that sort in memory share through ComparePersons (platform/nameorder.h)
// ("s.Naam Collate Names, s.Voornaam Collate Names"; both descending when `aflopend`). An empty alias
// names the bare columns.
QString OpNaam(const QString& alias = QStringLiteral("s"), bool aflopend = false);

// ---- Leden: the member rows -------------------------------------------------------------------

class LidnummerReeks;

// A member number the numbering (nummering.h) handed out, or took over from a member file, for a member row: a
// club member number is noted as handed out over all seasons (the settings row's HoogsteLidnummer) as it is made.
// A member row is added, or takes another number, only under such a number, and nothing but the numbering's own
// functions makes one: a number worked out elsewhere does not compile where a row is written.
namespace uitwisseling::leden {
class GelezenLidnummer; // exchange/members/engine/ledendocument.h
}

class ToegekendLidnummer {
public:
    operator int() const { return nummer_; }
    // Copied as a whole, never as its bytes: a copy of its own keeps it from being trivially copyable, so that no
    // std::bit_cast makes one of any int.
    ToegekendLidnummer(const ToegekendLidnummer& ander) : nummer_(ander.nummer_) {}
    ToegekendLidnummer& operator=(const ToegekendLidnummer& ander)
    {
        nummer_ = ander.nummer_;
        return *this;
    }

private:
    explicit ToegekendLidnummer(int nummer) : nummer_(nummer) {}
    int nummer_;

    friend class LidnummerReeks;
    friend std::optional<ToegekendLidnummer> NieuwLidnummer(db::Database& db, bool ledenregistratie);
    friend std::optional<ToegekendLidnummer> DefinitiefLidnummer(db::Database& db);
    friend std::optional<ToegekendLidnummer> NieuwToernooinummer(db::Database& db);
    friend std::optional<ToegekendLidnummer> NieuwTeamLidnummer(db::Database& db);
    friend ToegekendLidnummer OvergenomenLidnummer(db::Database& db, const uitwisseling::leden::GelezenLidnummer& nummer);
};

struct LidRij {
    int LidNummer = 0;
    int Spelernummer = 0;
    int Jaar = 0;
    club::SoortLid SoortLid = club::SoortLid::Senior;
    club::TypeLid TypeLid = club::TypeLid::Clublid; // what the row stands for (TypeLid)
    bool SpeeltIntern = false;
    bool SpeeltExtern = false;
    bool Opgezegd = false;
    std::optional<int> Teamnummer; // the team a team's row (TypeLid::Team) stands for; empty for the others
};

// Adds member row `lid` under `nummer` (its own LidNummer is not written).
void VoegLidToe(db::Database& db, const ToegekendLidnummer& nummer, const LidRij& lid);
// These columns of member `lid`'s row get these values; nothing is written when none is given. His number is the
// row's key: a change that names it (LidNummer) is refused (std::invalid_argument), here as in SchrijfLid,
// GeefLidNummer and WijzigKontributie.
void WijzigLid(db::Database& db, int lid, const db::Values& kolommen);
// Writes member row `nummer` of season `jaar` and person `speler` (0 for a competition team's, which has none) with
// the columns `kolommen` beside them (those a member document carries, by the columns its description names): over
// the stored row of that number when `bestaat` (the caller read which rows are there), else added. One statement.
void SchrijfLid(db::Database& db, const ToegekendLidnummer& nummer, int speler, int jaar, const db::Values& kolommen,
                bool bestaat);
// Member row `oud` goes on under `nummer`, with these columns changed beside it; what refers to `oud` is the
// caller's to move (members/vervangleden.h).
void GeefLidNummer(db::Database& db, int oud, const ToegekendLidnummer& nummer, const db::Values& kolommen = {});
// Whether member `lid` plays in the internal competitions becomes `speelt`.
void ZetSpeeltIntern(db::Database& db, int lid, bool speelt);
// Whether member number `lid` has a row (in any season).
bool LidBestaat(db::Database& db, int lid);
// Those of member numbers `leden` that have a row (in any season), in one query.
std::set<int> BestaandeLeden(db::Database& db, const std::vector<int>& leden);
// The season of the row of each of member numbers `leden` that has one, in one query.
std::map<int, int> SeizoenVanLeden(db::Database& db, const std::vector<int>& leden);
// Whether team `team` has a member row in season `jaar`.
bool TeamHeeftSeizoenLid(db::Database& db, int team, int jaar);
// The member row of number `lid`; nullopt when there is none.
std::optional<db::Row> ZoekLidRij(db::Database& db, int lid);
// Removes the member row of number `lid` (the caller removes what refers to it first).
void VerwijderLidRij(db::Database& db, int lid);
// Member `lid`'s second kind (Soort2Lid), which a new row of another subsystem sets to Soort2Lid::Hoofdlid.
void ZetSoort2Lid(db::Database& db, int lid, Soort2Lid soort2Lid);

// What the member dialogs edit of a member's row: his two kinds and whether he plays in the
// federation's competition, plays in the club's competitions and has cancelled. The members core
// describes these fields (fieldsOf<LidKenmerken>, members/lidtoevoegen.h).
struct LidKenmerken {
    club::SoortLid SoortLid = club::SoortLid::Senior;  // a code of SoortLidTabel (SoortLidKeuzes)
    club::Soort2Lid Soort2Lid = club::Soort2Lid::Hoofdlid; // a choice of Soort2LidWoorden
    bool SpeeltIntern = false;
    bool SpeeltExtern = false;
    bool Opgezegd = false;
    friend bool operator==(const LidKenmerken&, const LidKenmerken&) = default;
};
// Member `lid`'s person and what the member dialogs edit of his row; nullopt when he has none.
struct LidKenmerkRij {
    int Spelernummer = 0;
    LidKenmerken kenmerken;
};
std::optional<LidKenmerkRij> LeesLidKenmerken(db::Database& db, int lid);
// Member `lid`'s two kinds, whether he plays in the federation's competition, whether he cancelled
// (ZetSpeeltIntern above: whether he plays in the club's).
void ZetSoortenLid(db::Database& db, int lid, SoortLid soort, Soort2Lid soort2);
void ZetSpeeltExtern(db::Database& db, int lid, bool speelt);
void ZetOpgezegd(db::Database& db, int lid, bool opgezegd);
// Whether person `speler` has a member row (of any kind) in season `jaar`.
bool PersoonHeeftLidRij(db::Database& db, int speler, int jaar);
// The members of season `jaar` who stay: club members (TypeLid::Clublid) who did not cancel, by number.
std::vector<LidRij> BlijvendeLeden(db::Database& db, int jaar);
// The persons with a cancelled membership in season `jaar`.
std::vector<int> OpgezegdePersonen(db::Database& db, int jaar);

// Provisional members carry a negative number until they are numbered.
int TelVoorlopigeLeden(db::Database& db);
// Their numbers, lowest first.
std::vector<int> VoorlopigeLeden(db::Database& db);
// The highest club member number in use (1..HoogsteClubLidnummer); 0 when none.
int HoogsteGebruikteClubLidnummer(db::Database& db);
// The tournament players (TypeLid::Toernooispeler) of season `jaar` numbered below `eerste`, lowest first.
std::vector<int> ToernooiLedenOnder(db::Database& db, int jaar, int eerste);

// ---- LedenFin: the contribution of a member ----------------------------------------------------
// Every write of a member's contribution row is one of these (the walks over the tables as data, a season moved
// or deleted and a member renumbered, call them too); no other code writes the row.

// Whether member `lid` has a contribution row (in any season).
bool HeeftKontributie(db::Database& db, int lid);
// The members of season `jaar` with a contribution row, by number.
std::vector<int> LedenMetKontributie(db::Database& db, int jaar);

// Every member of season `jaar` whose contribution is of kind `soort` pays `bedrag`.
void ZetKontributieVanSoort(db::Database& db, int jaar, int soort, const db::Currency& bedrag);

// A member's contribution row: its kind and amount.
struct LidKontributie {
    int SoortKontributie = 0;
    db::Currency Kontributie;
};
// The contribution rows of the members of season `jaar` (whatever season a row names), by member number, read once.
std::map<int, LidKontributie> KontributieRijenVanLeden(db::Database& db, int jaar);
// The contribution row of member `oudNr` (looked up in `oud`, the rows of his season) goes along to member
// `nieuwNr` of season `nieuwJaar`: its kind and amount, 0 and nothing when the old member had no row.
void KopieerKontributie(db::Database& db, const std::map<int, LidKontributie>& oud, int oudNr, int nieuwNr, int nieuwJaar);

// The contribution row of member `lid` goes (his debtor relation was deleted).
void VerwijderKontributie(db::Database& db, int lid);
// The contributions' table, for the description of the fields another subsystem's editor edits of it.
QString KontributieTabel();

// A member with his contribution, as the books' contributions read him: his member row (when found),
// his person's name (when found) and his contribution row (when he has one).
struct KontributieLid {
    int Lidnummer = 0;
    bool lid = false; // the member row exists
    club::TypeLid TypeLid = club::TypeLid::Clublid;
    club::SoortLid SoortLid = club::SoortLid::Senior;
    club::Soort2Lid Soort2Lid = club::Soort2Lid::Hoofdlid;
    bool persoon = false; // the person row exists
    QString Voornaam, Voorvoegsel, Naam;
    bool kontributie = false; // the contribution row exists
    std::optional<int> SoortKontributie; // empty when the row holds no kind
    db::Currency Kontributie;
};
// Member `lid` with his contribution (of any season); nullopt when he has neither a member row nor a
// contribution row.
std::optional<KontributieLid> KontributieLidVan(db::Database& db, int lid);
// The club members (TypeLid::Clublid) of season `jaar` without a contribution row, by number.
std::vector<KontributieLid> LedenZonderKontributie(db::Database& db, int jaar);
// The contribution rows of season `jaar` with their member and person, by member number.
std::vector<KontributieLid> KontributiesVanSeizoen(db::Database& db, int jaar);
// Those of member numbers `leden` that have a contribution row of another season than `jaar`, with that season; each
// found by its number, in one query.
std::map<int, int> KontributiesBuitenSeizoen(db::Database& db, int jaar, const std::vector<int>& leden);
// Member `lid` of season `jaar` gets a contribution row of kind `soort` and amount `bedrag`.
void VoegKontributieToe(db::Database& db, int lid, int jaar, int soort, const db::Currency& bedrag);
// Member `lid`'s contribution row gets kind `soort` and amount `bedrag`.
void ZetKontributie(db::Database& db, int lid, int soort, const db::Currency& bedrag);
// Member `lid`'s contribution row is of season `jaar` and gets kind `soort` and amount `bedrag` (a member added
// anew whose row was there).
void VernieuwKontributie(db::Database& db, int lid, int jaar, int soort, const db::Currency& bedrag);
// These columns of member `lid`'s contribution row get these values; nothing is written when none is given.
void WijzigKontributie(db::Database& db, int lid, const db::Values& kolommen);
// The contribution rows of season `van` become rows of season `naar` (a season moved).
void VerplaatsKontributies(db::Database& db, int van, int naar);
// The contribution rows of season `jaar` go (a season deleted).
void VerwijderKontributiesVanSeizoen(db::Database& db, int jaar);
// Member `oud`'s contribution row becomes member `nieuw`'s; when `nieuw` has one, his stays and `oud`'s goes (a
// member renumbered or replaced by another).
void NeemKontributieOver(db::Database& db, int oud, int nieuw);

// ---- LedenExt: the federation teams of a member ------------------------------------------------

// The members of season `jaar` in a federation team numbered above `teams` (as a federation or as a
// club player).
int TelExternBovenTeam(db::Database& db, int jaar, int teams);
// Those members move to team `teams`.
void VerlaagExternNaarTeam(db::Database& db, int jaar, int teams);

// A member's federation teams.
struct LidTeams {
    int TeamBond = 0;
    int TeamClub = 0;
};
// The federation rows of the members of season `jaar` (whatever season a row names), by member number, read once.
std::map<int, LidTeams> ExterneRijenVanLeden(db::Database& db, int jaar);
// The federation teams of member `oudNr` (looked up in `oud`, the rows of his season) go along to member `nieuwNr`
// of season `nieuwJaar` (team 0 when the old member had no row).
void KopieerExternLid(db::Database& db, const std::map<int, LidTeams>& oud, int oudNr, int nieuwNr, int nieuwJaar);

// The members of season `jaar` that have a federation row, with their person's name: Voornaam,
// Voorvoegsel, Naam, Lidnummer, SpeeltExtern.
std::vector<db::Row> ExterneLedenMetNaam(db::Database& db, int jaar);

// A member's federation row with what the federation players' recalculation needs of his member and
// person rows.
struct ExternLid {
    int Lidnummer = 0;
    int Jaar = 0;
    int TeamBond = 0;
    int TeamClub = 0;
    bool HeeftLid = false;      // his Leden row exists
    bool SpeeltExtern = false;
    bool HeeftPersoon = false;  // his Spelers row exists
    QString Voornaam, Naam;
};
// The table of the federation rows, for a field description that names it.
QString ExterneTeamsTabel();
// Every federation row of season `jaar`, by member number.
std::vector<ExternLid> ExterneLeden(db::Database& db, int jaar);
// The federation row of member `lid`, whatever its season.
std::optional<ExternLid> LeesExternLid(db::Database& db, int lid);
// Member `lid` of season `jaar` plays for these teams (his row made when missing).
void SchrijfExterneTeams(db::Database& db, int lid, int jaar, int teamBond, int teamClub);
// His federation row goes.
void VerwijderExternLid(db::Database& db, int lid);
// Whether member `lid` has a federation row.
bool HeeftExternLid(db::Database& db, int lid);

} // namespace club
