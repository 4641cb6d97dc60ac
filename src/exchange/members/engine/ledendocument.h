// The member document as values: one season's persons with their member rows, the member rows of the
// competition teams, the teams, the membership periods and, from the member export itself, the layouts
// of the member lists. Its writers give the lines of both forms; its reader takes either form whole into
// these values, or throws a LeesFout that says where the file is damaged. Each record's fields are described
// once (ledenbeschrijving.h: tag, member, fixed columns, stored width, stored row and column), and the writers, the
// reader, the checks and Gedragen walk those descriptions. Nothing here sees a database.
#pragma once

#include "exchange/engine/conventies.h"
#include "members/woorden/ledencodes.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace club::uitwisseling::leden {

// A club member or tournament player: the member row of the season joined with its person.
struct SpelerRecord {
    int Lidnummer = 0;
    int Spelernummer = 0;
    QString VoorNaam, Voorvoegsel, Voorletters, Naam;
    int Geslacht = 0;
    int Titel = 0;
    QString Adres, Postcode, Plaats, Telefoon, Faxnummer, Bondsnummer, EMail;
    // Written empty when not set; read: nothing when the file leaves the stored date as it is.
    std::optional<QDate> Geboortedatum;
    bool Afgevoerd = false;
    club::SoortLid SoortLid = club::SoortLid::Senior;
    std::optional<club::Soort2Lid> Soort2Lid; // read when a file of the tag form carries it; never written
    bool SpeeltIntern = false;
    bool SpeeltExtern = false;
    bool Opgezegd = false;
    QString MobieleTelefoonnummer;
    std::optional<QDate> Datumbondslid;
    club::TypeLid TypeLid = club::TypeLid::Clublid;
    int Bondsrating = 0;
    int BeginJaar = 0;
    QString Bijzonderheden;
    int Teamnummer = 0;
    int regel = 0; // the line of the file the record began on (read only)
    // The fields (a bit by each field's place in SpelerVelden()) the record does not carry: those a tag record leaves
    // out, and those a fixed-column line ends before (an earlier version's line is shorter than today's:
    // uitwisseling::Draagt). The record holds a field's value of nothing there (0, empty; the type of member its
    // number says); an import takes the stored value (Aangevuld). None where the record was made.
    std::uint32_t ontbrekend = 0;
};

// The member row of a competition team (its number above 20000).
struct TeamLidRecord {
    int Lidnummer = 0;
    int Teamnummer = 0;
    club::SoortLid SoortLid = club::SoortLid::Senior;
    bool SpeeltIntern = false;
    bool SpeeltExtern = false;
    bool Opgezegd = false;
    club::TypeLid TypeLid = club::TypeLid::Team;
    int regel = 0;
    // The fields (a bit by each field's place in the record's tag fields) a tag record leaves out or a fixed-column
    // line ends before, as of a player.
    std::uint32_t ontbrekend = 0;
};

struct TeamRecord {
    int Teamnummer = 0;
    QString Teamnaam;
    int AantalBorden = 0;
    int BeginJaar = 0;
    int regel = 0;
    std::uint32_t ontbrekend = 0; // as of a team's member record
};

struct LidmaatschapRecord {
    int Spelernummer = 0;
    QDate Begindatum;
    std::optional<QDate> Einddatum; // written empty while the period is open; read as the date rule says
    int regel = 0;
};

// A column of a member list's layout with its heading in the document's language.
struct LijstItemRecord {
    int HoofdMenu = 0, Menu = 0, SubMenu = 0, Programma = 0, Volgnummer = 0;
    bool InLijst = false;
    bool Verplicht = false;
    int Uitlijnen = 0, AsciiLengte = 0, VolgNrInLijst = 0, AantalCijfersAchterKomma = 0;
    std::optional<QString> Tekst; // nothing: no heading stored
    int regel = 0;
    std::uint32_t ontbrekend = 0; // as of a team's member record
};

struct LedenDocument;
struct LeesOpties;

// A member number as the reader read it from a member document: only the reader makes one (Lees), so a number taken
// over into the database as another installation handed it out (OvergenomenLidnummer, members/tabellen/nummering.h)
// is one a file brought, never one worked out.
class GelezenLidnummer {
public:
    operator int() const { return nummer_; }
    // Copied as a whole, never as its bytes: a copy of its own keeps it from being trivially copyable, so that no
    // std::bit_cast makes one of any int.
    GelezenLidnummer(const GelezenLidnummer& ander) : nummer_(ander.nummer_) {}
    GelezenLidnummer& operator=(const GelezenLidnummer& ander)
    {
        nummer_ = ander.nummer_;
        return *this;
    }

private:
    explicit GelezenLidnummer(int nummer) : nummer_(nummer) {}
    int nummer_;

    friend LedenDocument Lees(const QByteArray& bestand, const LeesOpties& opties);
};

struct LedenDocument {
    int Jaar = 0;
    int Taal = 1;
    Vorm vorm = Vorm::Tag; // of a file read: the form it was read in
    int Versie = 0; // of a file read: its version (tag form: major*100+minor*10+fix; fixed form: major*10+minor)
    VersieVergelijking Vergelijking = VersieVergelijking::Gelijk;
    std::vector<SpelerRecord> spelers;
    std::vector<TeamLidRecord> teamleden;
    std::vector<TeamRecord> teams;
    std::vector<LidmaatschapRecord> lidmaatschappen;
    bool metLijsten = false; // the list-layout part is (to be) written, or was read
    std::vector<LijstItemRecord> lijsten;
    // Of a file read: the member numbers of its players and teams' member rows, as the reader read them.
    std::map<int, GelezenLidnummer> gelezen;
};

// The lines of the document in the tag form and in the fixed-column form; the list layouts only with
// `metLijsten` of the document. An embedded member document (at the head of another document) is written
// without them.
QStringList TagRegels(const LedenDocument& document);
QStringList VasteRegels(const LedenDocument& document);
// The tag form's bytes as a file holds them (NaarBestand of TagRegels), written straight into one buffer.
QByteArray TagBestand(const LedenDocument& document);

struct LeesOpties {
    // The member import itself reads the file (not another document's reader): the list layouts are read.
    bool vanuitImpLeden = true;
};

// Reads a member document of either form (told from the first line) whole. The fixed-column header's
// code must be "led"; the season is given back in Jaar for the caller to compare. Throws LeesFout, also
// for an empty file, a section, record or field the reader does not know, a member that names a team
// the file does not hold, and a second member document in the file that does not say the same as the
// first (two files put together).
LedenDocument Lees(const QByteArray& bestand, const LeesOpties& opties = {});

// A record as a member document of form `vorm` carries it: written by its writer and read back by its reader
// (names cut to their width, a number where the record holds none, blanks around a text of the fixed-column form
// left out; a player's second kind of member, where the record holds one, as the tag form carries it when a file
// gives it: the fixed-column form never does). What an import compares with the document's record before it writes
// over the stored rows. Throws LeesFout where the reader would refuse the record.
SpelerRecord Gedragen(const SpelerRecord& s, Vorm vorm);
TeamLidRecord Gedragen(const TeamLidRecord& t, Vorm vorm);
TeamRecord Gedragen(const TeamRecord& t, Vorm vorm);
LijstItemRecord Gedragen(const LijstItemRecord& i, Vorm vorm);

// Record `s` with the fields it does not carry (`ontbrekend`: its tag record left them out, or its line ended before
// them) taken from `anders`: what an import reads such a record as, with `anders` the stored member and person (or
// what a new row gets).
SpelerRecord Aangevuld(const SpelerRecord& s, const SpelerRecord& anders);
// The same of a competition team's member record, a competition team and a list layout's item, whose tag records may
// leave a field out too.
TeamLidRecord Aangevuld(const TeamLidRecord& t, const TeamLidRecord& anders);
TeamRecord Aangevuld(const TeamRecord& t, const TeamRecord& anders);
LijstItemRecord Aangevuld(const LijstItemRecord& i, const LijstItemRecord& anders);

// The member document at the head of a document of kind `soort` (an internal, external or financial
// one): the file's bytes up to that document's own part (its marker or header), so that the lines keep
// their numbers; nothing when the file does not begin with a member document.
std::optional<QByteArray> LedenKop(const QByteArray& bestand, Soort soort);

// The field names of the player record in the order of the tag form (also the names a LeesFout gives).
const QStringList& SpelerVelden();

} // namespace club::uitwisseling::leden
