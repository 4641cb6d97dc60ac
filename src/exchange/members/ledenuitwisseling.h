// The member export and import over a database: the season's members read into the member document
// and written in the chosen form; a member file read and checked whole, then applied in one transaction,
// so that a damaged file, a file of another season or one whose member numbers belong to other persons
// or to members of another season here changes nothing.
#pragma once

#include "app/records/algemeen.h"
#include "app/records/clubteamgeg.h"
#include "app/records/competitiegeg.h"
#include "app/records/jaargeg.h"
#include "app/records/selectie.h"
#include "app/state/invarianten.h"
#include "exchange/invarianten/uitvoer.h"
#include "app/state/omgeving.h"
#include "app/texts/tekstsleutel.h"
#include "exchange/engine/leesfout.h"
#include "exchange/members/engine/ledendocument.h"
#include "platform/db/currency.h"
#include "platform/db/database.h"

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <optional>
#include <set>

namespace club::uitwisseling {

// What the member exchange needs of the installation.
struct LedenOmgeving {
    db::Database& db;
    // Today by the program's clock: the date of what the books make again when a member's relations move.
    QDate vandaag;
    int Taal = 1;          // the language of the list headings written and read
    bool ExportXML = true; // the tag form, else the fixed-column form
    // The modules kept here; none on counts as all on.
    bool Intern = false, Extern = false, Financieel = false;
    // The season's contributions for new club members by kind (senior, junior, others).
    db::Currency KontributieSenioren, KontributieJeugd, KontributieOverigeSpelers;

    bool InternDeel() const { return Intern || !(Intern || Extern || Financieel); }
    bool ExternDeel() const { return Extern || !(Intern || Extern || Financieel); }
    bool FinancieelDeel() const { return Financieel || !(Intern || Extern || Financieel); }
};

// The context from the general settings, the loaded season's record and the language.
LedenOmgeving LedenOmgevingUit(db::Database& db, const TAlgemeen& algemeen, const TJaargeg& seizoen, int taal, const QDate& vandaag);
// The same over a subsystem's context: its database, in the language of its selection.
LedenOmgeving LedenOmgevingUit(const Omgeving& kern, const TAlgemeen& algemeen, const TJaargeg& seizoen);

// The member document of season `jaar` as the database holds it (the list layouts of main menu 2 with
// `metLijsten`).
leden::LedenDocument LeesLedenDocument(const LedenOmgeving& o, int jaar, bool metLijsten);
// That document's bytes in the chosen form, of the season as the rules allow it (invariant::LeesToegestaan): what it
// leaves out or writes otherwise than the season holds it `weggelaten` receives (when given), for the caller to tell.
// `voortgang` (when given) hears the season read, then its file written.
QByteArray ExporteerLeden(const LedenOmgeving& o, int jaar, bool metLijsten, invariant::Weggelaten* weggelaten = nullptr,
                          const Progress& voortgang = {});
// A document's bytes in the chosen form.
QByteArray LedenBestand(const LedenOmgeving& o, const leden::LedenDocument& d);

// Why an import did not change anything.
enum class ImportWeigering {
    Geen,
    Beschadigd,    // the file does not read, or contradicts itself or this database: `fout` says where
    AnderSeizoen,  // the document is of another season than the one chosen
    AnderePersoon, // a member number of the file belongs here to another person: `regel`, `beschrijving`
    Onmogelijk,    // the document would leave what no dialog lets the data hold: `schending`, `regel`, `veld`
};

// A member of the season whom the document no longer holds but who stays because of his history: the
// member import's message that says which (results, board results, bookings), his name after it.
struct BehoudenLid {
    int lid = 0;
    tekst::Bericht bericht;
    QString naam;
};

struct LedenImportUitkomst {
    ImportWeigering weigering = ImportWeigering::Geen;
    std::optional<LeesFout> fout;
    int regel = 0;
    QString veld;           // with a breach: the field of the line the breach names (a member's or a period's)
    QString beschrijving;   // the person the member number belongs to here
    std::optional<invariant::Schending> schending; // the first breach the document brought in
    int bestandsJaar = 0;
    int importJaar = 0; // the season it was imported into
    VersieVergelijking versie = VersieVergelijking::Gelijk;
    int nieuweLeden = 0;          // member rows the file added
    std::vector<std::pair<int, int>> vervangen; // provisional member, new member who took his place
    // The file's provisional members passed over, as the season had provisional members of its own, with
    // the membership periods of their persons: nothing of them is stored (NeemOvergeslagenVoorlopigeLedenOver).
    leden::LedenDocument overgeslagen;
    // The season's provisional members whom the file holds as the same person (his member number, person
    // number and names): members of the document, taken as it takes any, neither replaced nor cleared away.
    std::vector<int> voorlopigInBestand;
    bool ledenAanwezig = false;    // the season had members before this document
    std::vector<int> voorlopigOver; // the season's provisional members no new member replaced
    std::vector<int> nieuwOver;     // the new club members (by name) who replaced no provisional member
    std::vector<int> nieuwExtern, nieuwFinancieel; // new members who got their external (contribution) row
    // The federation players' figures of the season owe their recalculation (marked with the members).
    bool bondsspelers = false;
    // The competitions whose participant rows the members changed: a member who stops playing or resigned
    // (kept there as not playing, or his rows gone), one who left the season, a provisional member whose
    // place a new member took. Each is marked for its recalculation with the members, also when the
    // season's other competitions are not.
    std::set<int> competities;
    std::vector<BehoudenLid> behouden; // members the document no longer holds who stay
    std::vector<int> verwijderd;        // members the document no longer holds who went
    // The seasons made from this one that followed what the members took along of the books (a provisional
    // member's relation joined with the new member's), for the caller to tell (financien::MeldDoorgedragen).
    std::vector<int> doorgedragen;
    bool Geslaagd() const { return weigering == ImportWeigering::Geen; }
};

struct LedenImportOpties {
    bool vanuitImpLeden = true; // the member import itself: list layouts may come along
    bool lijstenOvernemen = false; // take the document's list layouts over
    // The season's competitions are marked for their recalculation with the members (who plays may
    // change). Without it only those whose participants the members changed are (`competities` of the
    // outcome): a competition document marks the competitions it replaces itself.
    bool competitiesMarkeren = true;
    // The import checks what it wrote against what the stored data may never hold (SeizoensRegels) before
    // its commit. Off where a document the member document heads is imported in a transaction of its own
    // that keeps the same watch over everything.
    bool bewaken = true;
    // How far the import is, by its steps (none: not told).
    Progress voortgang;
};

// Reads `bestand` whole, checks it against season `jaar` and this database, then applies it in one
// transaction: persons, member rows, team member rows, teams, membership periods, list layouts, each stored row
// getting only what the file says otherwise than it holds (uitwisseling::Verschil); members
// who stop playing or resigned leave the competitions (kept with "not playing" when they have results)
// and the external competition; new club members get their external and contribution rows; a provisional
// member of this season is replaced by the new member of the file who is the same person, and the file's
// provisional members wait while the season has provisional members of its own; the season's competitions
// (as `opties` says: all, or those whose participants the members changed) and, where the external part is
// kept, the federation players' figures are marked for their recalculation, where the file changed anything
// (a file that says what the season holds owes nothing: `bondsspelers` stays false). Before its commit the season
// is checked against what the stored data may never hold (as `opties` says): a breach the document brought
// in (two member numbers of one person, overlapping periods, an unknown kind of member ...) refuses it whole
// (`Onmogelijk`, the first breach with the document's line). A database failure propagates and leaves
// everything as it was.
LedenImportUitkomst ImporteerLeden(const LedenOmgeving& o, const QByteArray& bestand, int jaar, const LedenImportOpties& opties = {});

// After an import that brought members into the season of `kern`'s selection: `competities`, the program's
// record of that season, takes the recalculation marks the import stored (a mark it holds stays), so that
// the window recalculates what is owed. A database error propagates.
void NeemCompetitieMarkeringenOver(const Omgeving& kern, TCompetitiegeg& competities);

// After the import into season `jaar` (and after the user linked what he wanted, each pair stored at once): the
// provisional members of `voorlopig` left over who have no history (results, pairings, board results, bookings) go
// with everything that hangs on them; their persons stay. One transaction, held to the books' rules in every season
// it wrote (financien::BoekenTransactie::HoudRegels): where it would break one, none goes and `weigering` (when
// given) receives the first breach. The members removed.
std::vector<int> RuimVoorlopigeLedenOp(const LedenOmgeving& o, int jaar, const std::vector<int>& voorlopig,
                                       std::optional<invariant::Schending>* weigering = nullptr);

// The second pass, after RuimVoorlopigeLedenOp: the file's provisional members that waited
// (`u.overgeslagen`) are taken as the import takes a member, with their membership periods, once season
// `jaar` has no provisional members of its own left (each replaced, linked or gone); while it still has
// one, nothing. One transaction, watched as the import's (`ImporteerLeden`): when what they bring in breaks
// what the stored data may never hold, nothing is taken and `weigering` (when given) tells why, as an
// import's refusal (`Onmogelijk`, with the document's line). The members taken.
std::vector<int> NeemOvergeslagenVoorlopigeLedenOver(const LedenOmgeving& o, int jaar, const LedenImportUitkomst& u,
                                                     LedenImportUitkomst* weigering = nullptr);

// The club teams of the program's loaded season (the season of `sel`, `aantal` teams), which a link reads
// again when it changed a team's leader.
struct GeladenClubteams {
    Selectie sel;
    int aantal = 0;
    TClubTeamGeg& teams;
};
// Joins provisional member `voorlopig` of season `jaar` with the new member `lid` at once, in one
// transaction (VervangVoorlopigeLeden: everything of the provisional member moves onto the new one), held to the
// books' rules in every season it wrote (financien::BoekenTransactie::HoudRegels): where the join would break one,
// nothing is joined and `weigering` (when given) receives the first breach. When the join changed a club team's
// leader in the loaded season, its club teams are read again. Gives the seasons made from this one that followed the
// books it joined, for the caller to tell.
std::vector<int> KoppelVoorlopigLid(const LedenOmgeving& o, int jaar, int voorlopig, int lid, GeladenClubteams geladen,
                                    std::optional<invariant::Schending>* weigering = nullptr);

// A row of the link dialog's lists: a member with his first name (at most 7 letters and a blank with at
// most 4 letters of the prefix) and his surname.
struct KoppelRij {
    int lid = 0;
    QString voornaam, naam;
};
// A member's name as the messages give it: first name, prefix and surname; empty without person.
QString LidNaam(const LedenOmgeving& o, int lid);
// The provisional club members of season `jaar`, by name.
std::vector<KoppelRij> VoorlopigeKoppelRijen(const LedenOmgeving& o, int jaar);
// The members of `leden` in that order, passing over one without member row or person.
std::vector<KoppelRij> NieuweKoppelRijen(const LedenOmgeving& o, const std::vector<int>& leden);

// Applies a document that ControleerLeden passed, as ImporteerLeden does, filling in `u` (ControleerLeden's
// outcome); one transaction, inside the caller's when there is one. Held before its commit as `opties.bewaken` says:
// a breach it brings in leaves `u` the refusal (`Onmogelijk`, as ImporteerLeden's) and nothing written; off, the
// caller holds these writes with its own.
void PasLedenToe(const LedenOmgeving& o, const leden::LedenDocument& d, int jaar, const LedenImportOpties& opties,
                 LedenImportUitkomst& u);

// The file's provisional members that an import of `d` into season `jaar` passes over while the season has
// provisional members of its own (their numbers may be the season's, as each installation hands them out):
// nothing of them is stored (PasLedenToe puts them in `overgeslagen`), so no row of the document the member
// document heads may name them. None when the season has no provisional members of its own besides those the
// file holds as the same person (`voorlopigInBestand`), who are the document's members and wait for nothing.
std::set<int> WachtendeVoorlopigeLeden(const LedenOmgeving& o, const leden::LedenDocument& d, int jaar);

// Person `s` (the fields of his person a player record holds) added to the register as the import adds a new member's
// person. One statement.
void VoegPersoonToe(db::Database& db, const leden::SpelerRecord& s);

// The members `leden` of season `jaar` play in the internal competitions: written into each of their member rows that
// says otherwise (a competition document of the fixed-column form, which carries no member's playing, plays them).
void SpelenIntern(const LedenOmgeving& o, int jaar, const std::vector<int>& leden);

// Only reads and checks (nothing is written): the document, or the refusal.
LedenImportUitkomst ControleerLeden(const LedenOmgeving& o, const QByteArray& bestand, int jaar,
                                    const LedenImportOpties& opties, leden::LedenDocument* document);

// The refusal of a file of season `bestand` imported into season `doel`: message `bericht` with both,
// the file's season in its first place marker and the season imported into in the next. The member
// import and the documents with a member document at their head say it alike.
QString AnderSeizoenTekst(const QString& bericht, int bestand, int doel);

// The user's words for a refused member import: the member import's message of its kind (`bericht` gives
// the text of a message in the caller's language), then where ("(line n, field f)") when the refusal has
// a line.
QString ImportMelding(const LedenImportUitkomst& u, const std::function<QString(tekst::Bericht)>& bericht);

} // namespace club::uitwisseling
