// The season-wide pages of the season settings: the federation competition (teams, poules,
// points, limits and sort orders), the contributions with their accounts and currency, and the
// rating settings; and the follow-up of a saved competition. Each page is a plain value as the
// dialog holds it, so that every refusal, question and change is testable without a window.
// Every save checks the whole page first and then makes its change a step of the dialog's session
// (jaargegsessie.h), which writes when the user stores: a refusal or a database error leaves the
// session's records and the database as they were. The saves that take the program state instead
// are for a caller without a session: they store at once, in one transaction.
#pragma once

#include "app/records/jaargeg.h"
#include "app/records/poulegeg.h"
#include "app/state/veldinvoer.h"
#include "competitieopslag.h"
#include "jaargegsessie.h"
#include "platform/db/foutmelding.h"

#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace club {

class Diensten;

constexpr int MaxTeamsPoules = 20;

// ---- "&Bondscompetitie" ----

// What the page edits: of the season row the fields BondsVelden() names (the counts of teams and
// poules, the points, limits and sort orders); the poule of every team; and of each poule the fields
// PouleVelden() names (its teams, boards, class and colour of board 1).
struct BondsPagina {
    VeldInvoer<TJaargeg> seizoen;
    std::array<int, MaxTeamsPoules> teamPoule{};                 // team t at [t - 1]: the poule chosen for it
    std::array<VeldInvoer<TPoulegegRij>, MaxTeamsPoules> poules; // poule p at [p - 1]
};
const std::vector<const Field<TJaargeg>*>& BondsVelden();
const std::vector<const Field<TPoulegegRij>*>& PouleVelden();

// The page as the session's records give it, nothing edited. A team whose poule lies outside the
// season's poules shows the first poule. The teams and poules beyond the season's counts show what
// raising a count brings back: the rows kept from an earlier, larger count (a team in its kept poule),
// or a new team in the poule of its own number and a new poule; after a database failure (told), what
// the session holds.
BondsPagina LaadBondsPagina(const JaargegSessie& s);
// Whether the user changed anything on the page.
bool BondsPaginaGewijzigd(const JaargegSessie& s, const BondsPagina& b);

struct BondsOpslag {
    bool gelukt = false;          // false: refused (the user was told why) or nothing could be written
    bool sorteerTeams = false;    // the federation teams' standings must be made again
    bool sorteerSpelers = false;  // the federation players' ranking must be made again
    bool afbrekenGewijzigd = false;
};

// Takes the page into the session. Refused, with its message (tekst::JaarGeg), before anything changes:
// a number of teams that is no whole number (OngeldigGetal) or any whole number outside 0..20
// (TeVeelTeams), of poules likewise (OngeldigGetal) or outside 0..teams (TeVeelPoules, or GeenTeams
// without teams), a team put or left in a poule the season does not have (OngeldigePoule; GeenPoules while it has none), the teams of a
// poule changed after its schedule was made (PouleHeeftSchema), its boards changed after one of its teams
// has board results (PouleHeeftBorduitslagen), a club team put in a poule with fewer boards than its board
// results use (ClubteamBordenTeKlein), or whose teams play fewer rounds than its board results lie in
// (ClubteamRondenTeVeel: a double round robin), a poule's boards or the game points lowered below the board points
// of one of its team results (PouleBordpuntenTeHoog: boards times the season's Bordwaarde), a box its field
// cannot take (its field's message: OngeldigGetal for a number that does not read or lies outside what the
// field takes). A class longer than its column is cut to it.
// Fewer teams while federation players are registered for a dropped team asks (TeamsVerlagen) whether they
// move to the last team; the rows of the dropped teams and poules stay. A raised count brings back the rows
// an earlier, larger count left (captain, federation team, rounds, a poule's boards and class), and starts a
// team or poule without one anew (TClubTeamGeg::NieuwTeam, TPoulegeg::NieuwePoule); the page's boxes and
// choices for them are taken over those. A changed colour of board 1 reverses the colours of the board
// results of the poule's teams.
BondsOpslag SlaBondscompetitiegegevensOp(JaargegSessie& s, const BondsPagina& b);

// ---- "&Financieel" ----

// The contribution kinds (LedenFin.SoortKontributie), each with its own amount of the season.
enum SoortKontributie : int {
    Senioren = 0, SeniorenDubbellid = 1, SeniorenSpeciaal = 2, Jeugd = 3, JeugdDubbellid = 4, JeugdSpeciaal = 5,
    Overige = 6
};
constexpr int AantalKontributies = 7;
// The field of the season row that holds the amount of a contribution kind.
const Field<TJaargeg>& KontributieVeld(int soort);

// What the page edits: the contributions (KontributieVeld) and the currency of the season row, and
// the revenue accounts.
struct FinancieelPagina {
    VeldInvoer<TJaargeg> seizoen;
    // The season's accounts that may be credited by default, to choose from: number and description.
    std::vector<std::pair<qint32, QString>> keuzes;
    // The revenue accounts of seniors, youth and others: an account number, 0 for none, and
    // GeenKeuze when the list has no selection (the stored account stays).
    static constexpr qint32 GeenKeuze = -1;
    std::array<qint32, 3> rekeningen{GeenKeuze, GeenKeuze, GeenKeuze};

    // The box of the amount of a contribution kind.
    InvoerTekst& Bedrag(int soort) { return seizoen.Tekst(KontributieVeld(soort)); }
};
// The fields of the season row the page edits in its boxes and lists (the accounts aside), and the
// fields of the revenue accounts of seniors, youth and others.
const std::vector<const Field<TJaargeg>*>& FinancieelVelden();
const std::array<const Field<TJaargeg>*, 3>& RekeningVelden();

// The page as the session holds it, with the accounts to choose from; a database failure is reported
// and leaves that list empty.
FinancieelPagina LaadFinancieelPagina(const JaargegSessie& s);
bool FinancieelPaginaGewijzigd(const JaargegSessie& s, const FinancieelPagina& f);
// The account number at the start of an account list's line (its first 10 characters), or
// GeenKeuze when they hold none.
qint32 RekeningUitRegel(const QString& regel);
// The line of an account in the lists: the number padded to 11 places and the description.
QString RekeningRegel(qint32 nummer, const QString& omschrijving);

// Takes the page into the session. Every amount is read first (its field's message, 70, refuses the page); a list
// without a chosen currency keeps the stored one. Each changed amount asks
// (9 to 13) whether the season's members of its kind pay the new amount.
bool SlaFinancielegegevensOp(JaargegSessie& s, const FinancieelPagina& f);

// ---- "&Rating" ----

// What the page edits: the rating fields of the season row (RatingVelden); a radio group showing
// none of its items (-1) keeps the stored choice.
struct RatingPagina {
    VeldInvoer<TJaargeg> seizoen;
};
const std::vector<const Field<TJaargeg>*>& RatingVelden();

RatingPagina LaadRatingPagina(const JaargegSessie& s);
bool RatingPaginaGewijzigd(const JaargegSessie& s, const RatingPagina& r);
// Takes the page into the session; any change marks every competition of the season for
// recalculation. A box its field cannot take refuses the page with the field's message (OngeldigGetal).
bool SlaRatinggegevensOp(JaargegSessie& s, const RatingPagina& r);

// ---- "&Competities" ----

// What the page edits of competition row `g`: the fields `velden` (those the page shows), nothing
// modified. The Swiss points show as many decimals as the row's points need (at most 2, the same
// for each of them); the others as their description says.
VeldInvoer<TGroepgegRij> LaadCompetitieInvoer(const TGroepgegRij& g, const std::vector<const Field<TGroepgegRij>*>& velden,
                                               const FormatSettings& fs);
// The page's row over the stored one: every box the user changed, every check box and choice, taken
// over by the one rule of an editor's save (a number that does not read or that its column cannot
// hold is refused with OngeldigGetal, a text too long with TeLang, and told when `regels` has a user).
// "Zwitsers op WP" (Swiss type 2) is the standard Swiss system and is stored as such (0). nullopt
// after a refusal.
std::optional<TGroepgegRij> LeesCompetitieInvoer(const VeldInvoer<TGroepgegRij>& in, const TGroepgegRij& oud,
                                                 const Invoerregels& regels);

// The byes of last season: every player of competition `groep` of season `jaar` gets the byes
// he had in the same competition the season before (found through his person), others 0. One
// transaction; a database error propagates and nothing changes.
void NeemOnevenVorigSeizoenOver(db::Database& db, int jaar, int groep);
// The same as a step of the session; false after a database failure (told).
bool NeemOnevenVorigSeizoenOver(JaargegSessie& s, int groep);

// The switch "board points include byes" of competition `groep`, with the board points of its stored
// results made to follow it; the competition is marked for recalculation. A step of the session;
// false when the database refused (the user told with NietOpgeslagen): nothing changed.
bool ZetBordpuntenInclOneven(JaargegSessie& s, int groep, bool aan);
// Marks competition `groep` for recalculation, a step of the session; false (user told) when refused.
bool MarkeerSorteren(JaargegSessie& s, int groep);

// What the competition page's rules ask of the stored players of competition `groep` of season `jaar`:
// how many take part, how many of those who play internally have no sub-group, and whether any
// tournament player or team takes part.
int AantalDeelnemers(db::Database& db, int jaar, int groep);
int AantalZonderSubgroep(db::Database& db, int jaar, int groep);
bool HeeftGasten(db::Database& db, int jaar, int groep);

// Takes competition `groep` as judged by BeoordeelCompetitie (which must have accepted it) into the
// session; a maximum number of rounds below the highest round with results or a pairing is refused first
// (MaximumOnderRonden, with the competition's name and that round), and a lowered maximum drops the
// absences announced for the rounds beyond it and their dates (up to the round after the last entered).
// Then it asks whether to make the sub-groups (Subgroepen), barrier points (Barrierepunten) and
// start values (Startwaarden) again when a change calls for them and makes what the user agrees to a
// step too; once stored, the Keizer highest value is tested and the season recalculated (NaOpslaan). A database error is
// reported (NietOpgeslagen) and gives false. `barriereKeuze` is the kind the barrier list shows (-1: none;
// nothing given: the stored kind). When it lies below the stored kind, the barrier work agreed to is
// dropped, unless the user confirms it for a stored kind per points group, per player or per sub-group
// (BarrierePerPuntengroep, BarrierePerSpeler, BarrierePerSubgroep).
bool SlaGroepgegevensOp(JaargegSessie& s, int groep, const CompetitieBeoordeling& w,
                        std::optional<int> barriereKeuze = std::nullopt);

// What follows a stored session (`doel`: the program's records, which have taken the session's;
// `sel`: the program's selection): the highest value of every competition saved is tested (a
// competition whose value the user changes there is marked for recalculation) and, when a
// competition was saved, the season recalculated from the round last entered.
void NaOpslaan(JaargegSessie& s, Diensten& d, const SeizoenOmgeving& doel, Selectie& sel);

// ---- Without a session ---------------------------------------------------------------------------
// Each page's save for a caller without the dialog: a session of its own on the records `o` refers to,
// stored at once and taken over by them and the selection `sel` (with the follow-up of NaOpslaan for a
// competition).
BondsPagina LaadBondsPagina(const SeizoenOmgeving& o);
BondsOpslag SlaBondscompetitiegegevensOp(const SeizoenOmgeving& o, Selectie& sel, const BondsPagina& b);
FinancieelPagina LaadFinancieelPagina(const SeizoenOmgeving& o);
bool SlaFinancielegegevensOp(const SeizoenOmgeving& o, Selectie& sel, const FinancieelPagina& f);
RatingPagina LaadRatingPagina(const SeizoenOmgeving& o);
bool SlaRatinggegevensOp(const SeizoenOmgeving& o, Selectie& sel, const RatingPagina& r);
bool SlaGroepgegevensOp(const SeizoenOmgeving& o, Selectie& sel, Diensten& d, int groep, const CompetitieBeoordeling& w,
                        std::optional<int> barriereKeuze = std::nullopt);

// ---- At the edge of a dialog ----------------------------------------------------------------------
// The same operations for the dialog that starts them: a database failure is told through `m`
// and gives nothing back (false for an operation without a result); nothing was then written.
template <typename... A>
bool NeemOnevenVorigSeizoenOver(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { NeemOnevenVorigSeizoenOver(std::forward<A>(a)...); });
}

} // namespace club
