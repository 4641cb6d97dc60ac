// The participants of the competitions as stored (LedenGrp): one row per member number and
// competition, with the member's start values in it. Typed reads and writes for every subsystem
// outside the participants core.
#pragma once

#include "platform/db/database.h"

#include <QDate>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace club {

// ---- The owner's fragments ---------------------------------------------------------------------

// The list queries of other subsystems that join participant rows take these fragments and never name
// the table: the table for a FROM clause ("LedenGrp g"), the join of a member's row in a competition
// (" JOIN LedenGrp g ON g.LidNummer = <lidKolom> AND g.Groep = <groepKolom> [AND g.Jaar = <jaarKolom>] ";
// LEFT JOIN when `links`), and the member numbers of one competition for an IN clause
// ("(SELECT LidNummer FROM LedenGrp WHERE Jaar = :<jaar> AND Groep = :<groep>)").
QString DeelnemersTabel(const QString& alias = QStringLiteral("g"));
QString DeelnemerJoin(const QString& lidKolom, const QString& groepKolom, const QString& jaarKolom = {}, bool links = false,
                      const QString& alias = QStringLiteral("g"));
QString DeelnemerNummers(const QString& jaarParameter = QStringLiteral("DefJaar"),
                         const QString& groepParameter = QStringLiteral("DefGroep"));

// ---- LedenGrp: the participant rows ------------------------------------------------------------

// A new participant row: the key, and the columns given; the columns left out stay empty.
struct NieuweDeelnemerRij {
    int LidNummer = 0;
    int Groep = 0;
    int Jaar = 0;
    std::optional<bool> Speelt;
    std::optional<QString> Subgroep;
    std::optional<double> BeginPunten;
    std::optional<int> RondeVanStartPunten;
    std::optional<double> BarrierePunten;
    std::optional<int> StartRating;
    std::optional<int> StartWaarde;
    std::optional<int> BeginPuntenBeunder;
    std::optional<int> LidVolgnummer;
    std::optional<int> RatingwaardeBarrierePunten;
    std::optional<int> AantalOnevenVorigSeizoen;
    std::optional<int> SpeeltInTeam;
    std::optional<double> BeginPuntenKeizer;
    std::optional<bool> MagNietOneven;
    std::optional<int> StartAfzeggingen;
    std::optional<int> StartRondeOneven;
    std::optional<int> StandaardAfwReden;
    std::optional<int> AantalExtraBarrierepunten;
};
void VoegDeelnemerRijToe(db::Database& db, const NieuweDeelnemerRij& rij);


// Every participant row of competition `groep` of season `jaar` (all columns), by member number.
std::vector<db::Row> DeelnemerRijen(db::Database& db, int jaar, int groep);
// The members who take part in any of competitions 1..`totGroep` of season `jaar`, each once, by number.
std::vector<int> DeelnemerNummersVanSeizoen(db::Database& db, int jaar, int totGroep);
// The participant row of member `lid` in competition `groep` (with `jaar` when given); nullopt when
// there is none.
std::optional<db::Row> ZoekDeelnemerRij(db::Database& db, int lid, int groep, std::optional<int> jaar = std::nullopt);
// Whether member `lid` has a row in competition `groep` (a playing one when `alleenSpelend`).
bool IsDeelnemer(db::Database& db, int lid, int groep, bool alleenSpelend = false);
// The participants of competition `groep` of season `jaar` who play.
int TelSpelendeDeelnemers(db::Database& db, int jaar, int groep);

// The participants of competition `groep` of season `jaar` who stopped playing.
std::vector<int> GestopteDeelnemers(db::Database& db, int jaar, int groep);

// Whether each participant of competition `groep` of season `jaar` plays: (member, plays).
std::vector<std::pair<int, bool>> DeelnemersSpelend(db::Database& db, int jaar, int groep);

// Whether member `lid` plays in competition `groep` of season `jaar` becomes `speelt`; the rows changed.
int ZetDeelnemerSpeelt(db::Database& db, int jaar, int groep, int lid, bool speelt);
// The participants of competition `groep` of season `jaar`.
int TelDeelnemers(db::Database& db, int jaar, int groep);
// The highest sequence number among them; 0 when there is none.
int HoogsteVolgnummer(db::Database& db, int jaar, int groep);
// The start rating of member `lid` in the last competition (by number) he has a row in; 0 when none.
int LaatsteStartRating(db::Database& db, int lid);
// The competitions 1..`totGroep` member `lid` has a row in (a playing one when `alleenSpelend`), by number.
std::vector<int> DeelnemerGroepen(db::Database& db, int lid, int totGroep, bool alleenSpelend);
// Whether a participant of competition `groep` of season `jaar` has absence code `code` as his standing reason.
bool StandaardRedenInGebruik(db::Database& db, int jaar, int groep, int code);

// Member `lid` stops playing in every competition (1..`totGroep` when given); the rows changed.
int ZetNietSpelend(db::Database& db, int lid, std::optional<int> totGroep = std::nullopt);
// The players of team member `team` no longer play for it (in every competition); the rows changed.
int MaakTeamspelersLos(db::Database& db, int team);
// The rows of member `lid` go: in competition `groep` alone, or in every competition (1..`totGroep` when given).
int VerwijderDeelnemerRij(db::Database& db, int lid, int groep);
int VerwijderDeelnemerRijen(db::Database& db, int lid, std::optional<int> totGroep = std::nullopt);
// Every participant row of season `jaar` goes (what an earlier member import of a season left); the rows changed.
int VerwijderDeelnemersVanSeizoen(db::Database& db, int jaar);

// The participants of competition `van` of season `jaar` take part in the new competition `naar` too, with
// whether they play, their start rating, sequence number and subgroup, their start values at 0; gives their
// numbers, in the order of their sequence numbers.
std::vector<int> KopieerDeelnemers(db::Database& db, int jaar, int van, int naar);

// Member `lid`, who replaces the provisional member `voorlopig`, takes over the start values of the
// provisional member's entries in the competitions both are in; neither keeps Keizer begin points or
// the ban on byes.
void NeemDeelnamesOver(db::Database& db, int voorlopig, int lid);

// The byes of the previous season in competition `groep` count in season `jaar`: per participant the most
// byes a member of the same person had in that competition the season before (unchanged for those without).
void ZetOnevenVorigSeizoen(db::Database& db, int jaar, int groep);

// Sets the given columns of the row of member `lid` in competition `groep`; the rows changed.
int WijzigDeelnemerRij(db::Database& db, int lid, int groep, const db::Values& waarden);

// A participant of a competition with the person of his member, as the federation's files read him.
struct DeelnemerMetPersoon {
    int LidNummer = 0;
    bool Speelt = false;
    int StartWaarde = 0;
    int LidVolgnummer = 0;
    int StartRating = 0;
    bool heeftLid = false;     // his member row exists
    bool heeftPersoon = false; // and its person row
    QString Voornaam, Voorvoegsel, Naam, Bondsnummer;
    int Geslacht = 0;
    int Titel = 0;
    std::optional<int> BondsRating; // empty when not stored
    QDate Geboortedatum;
    std::optional<int> Rang; // the standings' RangNummerIntern when stored (DeelnemersMetStand only)
};

// The playing participants of competition `groep` of season `jaar`, by start value (highest first),
// sequence number and member number; also those whose member or person row is missing.
std::vector<DeelnemerMetPersoon> SpelendeDeelnemersOpStartwaarde(db::Database& db, int jaar, int groep);

// The order of DeelnemersMetStand: by start rating, by rating in the standings, by rank, by name, by
// date of birth and name; any other value by member number.
enum class DeelnemerVolgorde { StartRating = 0, StandRating = 1, Rang = 2, Naam = 3, Geboortedatum = 5 };
// Every participant of competition `groep` of season `jaar` with a member and person row, with his
// rank in the standings, in `volgorde` (the competition's stored code) and then by member number.
std::vector<DeelnemerMetPersoon> DeelnemersMetStand(db::Database& db, int jaar, int groep, int volgorde);

} // namespace club
