// Making persons club members of the season: the member row under a new number, a membership
// period, the team competitions, the federation and the contribution records. A person who is a
// tournament player of the season becomes a club member under a new number, which replaces the
// old one everywhere.
#pragma once

#include "ledenomgeving.h"
#include "app/records/fields.h"
#include "app/state/veldinvoer.h"
#include "members/poorten.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/lidmschp.h"
#include "platform/db/currency.h"
#include "platform/db/foutmelding.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace club {
// The fields of what the member dialogs edit of a member's row (LidKenmerken, members/tabellen/leden.h),
// and those of his membership period (Lidmschp) whose date the member dialogs type, with the add
// dialog's messages (2,5,1,1).
template <>
const FieldTable<LidKenmerken>& fieldsOf<LidKenmerken>();
template <>
const FieldTable<Periode>& fieldsOf<Periode>();
} // namespace club

namespace club {

// The dialog a refusal speaks for: adding members (2,5,1,1) or editing one (2,5,1,2), which tell a date
// that does not read each with their own message, followed by the date format.
enum class LidDialoog { Toevoegen, Wijzigen };
Invoerregels LidRegels(const LedenOmgeving& o, LidDialoog d);

// A kind of member as the member dialogs offer it: its stored code and its words.
struct SoortKeuze {
    SoortLid code = SoortLid::Senior;
    QString woorden;
};
// The kinds of members (SoortLidTabel) in the program's language, as the lists name them.
std::vector<SoortKeuze> SoortLidKeuzes(const LedenOmgeving& o); // senior, junior, cadet member, pupil, other
// What choosing kind `soortLid` in the add dialog does to its "plays in the competitions" box: ticks it
// (true), clears it (false) or leaves it (nullopt).
std::optional<bool> SpeeltBijKeuzeVan(SoortLid soortLid);
// The second kinds in the program's language (the stored value is the position).
QStringList Soort2LidWoorden(const LedenOmgeving& o); // main, dual, family member

// The competitions the member dialogs enter members in: played by teams (more than one board)
// under the Swiss system, in number order.
std::vector<int> TeamCompetities(const LedenOmgeving& o);

// The contribution of a kind of member.
struct Kontributie {
    int soort = 0;
    db::Currency bedrag;
};
Kontributie KontributieVoor(const TJaargeg& jaar, SoortLid soortLid);

// What becomes of a contribution record the member has already: a member made keeps it (a
// tournament player who becomes a member keeps what was agreed with him); a renewed membership
// takes the contribution of its kind afresh.
enum class BestaandeKontributie { Houden, Vernieuwen };

// Writes the member's contribution by his kind (inserted when missing; an existing record as
// `bestaand` says) and a member-debtor relation when the member has none in the season. True when the
// contribution was written (made or renewed): its editor is shown next.
bool MaakFinancieel(LedenOmgeving& o, int lid, SoortLid soortLid, BestaandeKontributie bestaand);

// A competition entry that was made or set playing again; the participant editor shows it next.
struct Inschrijving {
    int lid = 0;
    int groep = 0;
    friend bool operator==(const Inschrijving&, const Inschrijving&) = default;
};

// Enters member `lid` in competition `groep` of the season as a playing participant: the start
// rating given (0: the edition's default), the points of the rounds already played, the next
// sequence number. An entry that exists is set playing again. Marks the competition through
// `sorteren`, in the caller's transaction. False when the member was already playing there (nothing
// for the participant editor to show).
bool VoegDeelnemerToe(LedenOmgeving& o, TeSorteren& sorteren, int lid, int groep, int startRating);

// After the participant editor closed on an entry: a cancelled editor leaves the member in the
// competition, not playing, and marks the competition in the same transaction (the entry and the
// editor's save marked it already). The second form writes in the caller's transaction.
void NaDeelnemerEditor(LedenOmgeving& o, const Inschrijving& i, bool geannuleerd);
void NaDeelnemerEditor(LedenOmgeving& o, TeSorteren& sorteren, const Inschrijving& i, bool geannuleerd);

// Makes the start values of competition `groep` again, after its participant editor asked for it.
// One transaction; a database error propagates and nothing changes.
void MaakStartWaardenOpnieuw(LedenOmgeving& o, int groep);

// After the participant editors: a new member entered in team competitions (`gekozen`, the ticked
// ones) who plays in none of them, every editor having been cancelled, does not play internally.
// Without a ticked team competition the plays box stands as the user set it.
void ZetSpeeltInternNaInschrijving(LedenOmgeving& o, int lid, const std::vector<int>& gekozen);

// Takes member `lid` out of competition `groep`: with results in it the entry stays, not playing;
// without, it goes. Returns whether anything changed (the competition is then marked through
// `sorteren`, in the caller's transaction).
bool HaalDeelnemerWeg(LedenOmgeving& o, TeSorteren& sorteren, int lid, int groep);

// Age in whole years of 365.25 days; a person without a birth date counts from day zero of the
// calendar, so he is a senior.
int Leeftijd(const QDate& geboren, const QDate& vandaag);
bool IsSenior(const LedenOmgeving& o, const QDate& geboren);

// A person offered in a list: number, first name with prefix, surname, birth date.
struct Kandidaat {
    int nummer = 0;
    QString voornaam;
    QString naam;
    QDate geboren;
};
enum class Leeftijdsfilter { Alle, Senioren, Jeugd };

// The persons who may become members: not gone, without a club-member row in the season (a
// tournament player of the season stays in), by surname.
std::vector<Kandidaat> KandidaatLeden(LedenOmgeving& o, Leeftijdsfilter filter);
// The persons who may become tournament players: not gone, without any member row in the season (a
// club member, a cancelled member or a tournament player of the season stays out); by surname.
std::vector<Kandidaat> KandidaatToernooiSpelers(LedenOmgeving& o, Leeftijdsfilter filter);

// The persons of the membership periods dialog: the season's club members (all, seniors or
// juniors) or every person, never those who are gone; by surname.
enum class PeriodeSpelers { Actueel, Senioren, Jeugd, Alle };
std::vector<Kandidaat> LidmaatschapSpelers(LedenOmgeving& o, PeriodeSpelers soort);

// What the add dialog holds beside its list of persons: the same for every person chosen.
struct LedenToevoegenVakken {
    club::SoortLid SoortLid = club::SoortLid::Senior;
    club::Soort2Lid Soort2Lid = club::Soort2Lid::Hoofdlid;
    QString Begindatum;        // in the program's date format
    bool SpeeltExtern = false;
    bool SpeeltIntern = false;
    std::vector<int> competities; // the ticked team competitions
    friend bool operator==(const LedenToevoegenVakken&, const LedenToevoegenVakken&) = default;
};

struct LedenToevoegenInvoer : LedenToevoegenVakken {
    std::vector<int> personen; // the chosen persons, in list order
};

struct LedenToevoegenUitkomst {
    bool gelukt = false;
    std::vector<int> nummers; // the new member numbers, in the order of the persons
    bool competitiesGewijzigd = false;
    bool externGewijzigd = false;
    std::vector<Inschrijving> inschrijvingen; // for the participant editor, in order
    std::vector<int> competities;             // the ticked team competitions the members were entered in
    std::vector<int> nieuweBondsspelers;      // members whose federation row was made: their teams are chosen next
    std::optional<int> kontributieLid;        // the last member whose contribution was made: its editor is shown next
};

// Checks everything first (a chosen person, a date, free numbers, periods), then writes every
// person in one transaction; a refusal is told and writes nothing. The plays box is stored as
// shown; the ticked team competitions are entered and the others left.
LedenToevoegenUitkomst MaakLeden(LedenOmgeving& o, const LedenToevoegenInvoer& in);

// How the member dialogs end: what changed.
leden::LedenAfloop LedenResultaat(bool competities, bool extern_, bool anders);

// ---- At the edge of a dialog ----------------------------------------------------------------------
// The same operations for the dialog that starts them: a database failure is told through `m`
// and gives nothing back (false for an operation without a result); nothing was then written.
template <typename... A>
bool NaDeelnemerEditor(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { NaDeelnemerEditor(std::forward<A>(a)...); });
}
template <typename... A>
bool MaakStartWaardenOpnieuw(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { MaakStartWaardenOpnieuw(std::forward<A>(a)...); });
}
template <typename... A>
bool ZetSpeeltInternNaInschrijving(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { ZetSpeeltInternNaInschrijving(std::forward<A>(a)...); });
}

} // namespace club
