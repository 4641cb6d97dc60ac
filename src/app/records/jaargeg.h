// The settings of one season: its competitions, teams and poules, the points of federation
// matches and games, the contribution amounts with their accounts, and the rating settings.
#pragma once

#include "fields.h"
#include "selectie.h"

#include "platform/db/currency.h"

#include <QtGlobal>

namespace club {

namespace db {
class Database;
}

class TClubTeamGeg;

// What the federation players' ranking sorts on.
enum class TSorterenBondSpelers : quint8 {
    OpBordpunten,      // board points
    OpBordPercentage,  // percentage of the board points
};

// Which federation games the federation players' ranking counts.
enum class TSorterenBondsPartijen : quint8 {
    OpAllePartijen,       // every federation game
    OpEigenTeamPartijen,  // only the games for the player's own team
};

// One row of table Jaargeg per season. Numbers are held as int; the data layer refuses on write
// what the column cannot hold (16-bit columns: -32768..32767).
class TJaargeg {
public:
    int AantalGroepen = 0;                // internal competitions of the season, at most 99
    int StandaardGroep = 0;               // default competition, 1..AantalGroepen
    int AantalTeams = 0;                  // club teams in the federation competition, 0..20
    int AantalPoules = 0;                 // federation poules of those teams, 0..20
    double PuntenWinstTeams = 0;          // match points for a won match
    double PuntenRemiseTeams = 0;         // match points for a drawn match
    double PuntenVerliesTeams = 0;        // match points for a lost match
    double PuntenWinstExtSpeler = 0;      // a player's points for a won federation game
    double PuntenRemiseExtSpeler = 0;     // for a drawn federation game
    double PuntenVerliesExtSpeler = 0;    // for a lost federation game
    int MaxAantalHogerTeam = 0;           // times a player may play for a higher team
    int MinAantalEigenTeam = 0;           // games a player must play for his registered team
    int MinAantalExtRang = 0;             // federation games that split the ranking in two sort rules
    TSorterenBondSpelers ExternSorteren1Op = TSorterenBondSpelers::OpBordpunten; // below MinAantalExtRang
    TSorterenBondSpelers ExternSorteren2Op = TSorterenBondSpelers::OpBordpunten; // from MinAantalExtRang on
    db::Currency KontributieSenioren;       // normal contribution of a senior member
    db::Currency KontributieSeniorenSpec;   // special contribution of a senior member
    db::Currency KontributieJeugd;          // normal contribution of a youth member
    db::Currency KontributieJeugdSpec;      // special contribution of a youth member
    db::Currency KontributieOverigeSpelers; // contribution of other members
    qint32 RekeningSenioren = 0;          // ledger account of the senior contributions
    qint32 RekeningJeugd = 0;             // ledger account of the youth contributions
    qint32 RekeningOverige = 0;           // ledger account of the other members' contributions
    int Valuta = 0;                       // currency of bookings: 0 "HFL", 1 "EUR", 2 "BFR"
    bool ExternAfbrekenToegestaan = false; // adjourned federation games are allowed
    int RatingFactor = 0;                 // win factor of the rating of internal games
    bool RatingTotaal = false;            // the rating is computed over all competitions together
    bool RatingExtern = false;            // federation games count for the rating
    int RatingFactorExtern = 0;           // win factor of federation games
    int SoortRatingFactorIntern = 0;      // 0 fixed factor, 1 variable by the federation's method
    int SoortRatingFactorExtern = 0;      // 0 fixed, 1 variable, 2 twice the variable factor
    int RatingBepaling = 0;               // 0 individually, 1 cumulatively
    bool NietBondsledenExtern = false;    // non-federation members may play federation games
    db::Currency KontributieSeniorenDubbellid; // contribution of a senior double member
    db::Currency KontributieJeugdDubbellid;    // contribution of a youth double member
    int RatingWinstBijOneven = 0;         // rating points gained for a bye
    int RatingWinstBijExtern = 0;         // rating points gained for a counting federation game
    int IndexBetalingsAgenda = 0;         // last choice in the payment agenda's selector
    TSorterenBondsPartijen SorterenBondsPartijen = TSorterenBondsPartijen::OpAllePartijen;
    int StandaardTeam = 0;                // default club team of the season
    // The federation recalculations the season still owes: set in the transaction that stores what
    // they derive from (board results, team results, an external document), cleared in the one that
    // stores their rows; the start honours them. Read with the record, never written by Write (a
    // record read before a mark was set would undo it): recordtabellen::ZetBondsMarkering writes them.
    bool BondsspelersSorteren = false; // the federation players' figures and ranks
    bool BondsteamsSorteren = false;   // the poules' team standings

    // Loads the row of season sel.HuidigJaar. False when the season has no row; then neither the
    // record nor `sel` changes. Otherwise the season's defaults become current: HuidigeGroep is
    // StandaardGroep, HuidigTeam is StandaardTeam when that is one of the season's teams (else 1),
    // and HuidigePoule is the poule of that team in `teams` as it stands (0 when the season has
    // no teams).
    bool Read(db::Database& db, Selectie& sel, const TClubTeamGeg& teams);
    // Stores the record as the row of sel.HuidigJaar, inserting it when missing. StandaardTeam is
    // stored from sel.HuidigTeam: a season remembers the club team last current; the recalculation
    // marks are left as stored (a new row starts without them). Returns true;
    // a database error (a number out of its column's range) propagates and nothing is written.
    bool Write(db::Database& db, const Selectie& sel) const;
    // Stores the fields stored in `columns` alone (by their column names, in any letter case) into the row of
    // season `jaar`: every other column keeps what is stored, the recalculation marks and the standard team among
    // them. For a store that changes some settings of a season and leaves the rest as it finds them (an import).
    // False when the season has no row. A name that no field is stored under is the caller's fault
    // (std::logic_error); a database error propagates.
    bool WriteFields(db::Database& db, int jaar, const QStringList& columns) const;
    // Stores only the fields that differ from `opgeslagen` (the record as the row of sel.HuidigJaar holds it); a
    // record that differs in nothing is not written. The recalculation marks are never written, as by Write;
    // StandaardTeam is written as the record holds it, where it differs.
    void WriteChanges(db::Database& db, const Selectie& sel, const TJaargeg& opgeslagen) const;

    // The most one board of a federation match gives: the highest of a won, drawn and lost game's
    // points, and at least 1 (a season without its game points counts a board as one point). A team
    // result's board points lie within its poule's boards times this.
    double Bordwaarde() const;

    friend bool operator==(const TJaargeg&, const TJaargeg&) = default;
};

// The description of its fields (fields.h).
template <>
const FieldTable<TJaargeg>& fieldsOf<TJaargeg>();

} // namespace club
