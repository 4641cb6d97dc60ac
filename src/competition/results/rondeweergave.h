// A round as the results entry shows it: the members of the member list, the lines read from the
// pairing or from the stored rows, the texts of each line (names, sequence numbers, reason, result)
// and the results list for the list kit. Reads the database, writes nothing.
#pragma once

#include "uitslagrijen.h"

#include "app/listkit/listdescription.h"
#include "app/lists/lijstmaten.h"
#include "app/lists/lijstomgeving.h"
#include "app/texts/tekstsleutel.h"

#include <QHash>
#include <functional>
#include <map>
#include <vector>

namespace club {

struct LijstLid {
    int Lidnummer = 0;
    int VolgNummer = 0;  // LidVolgNummer; below 1: none
    QString Voornaam;    // first name and prefix (empty for a team)
    QString Naam;        // surname, or the team's name
};

// The members the entry lists for round `ronde`: those who play, or who have a row in that round,
// and whose first round is not later; by surname, by member number in a team competition and in a
// Swiss competition paired by start value.
std::vector<LijstLid> LeesLeden(const LijstOmgeving& o, int groep, int ronde);

// The lines of a round that has no results yet, from its pairing ("Order by WedstrijdType, Nr").
std::vector<UitslagRegel> LeesIndeling(const LijstOmgeving& o, int groep, int ronde);
// The lines of an entered round, from its stored rows: one per game (from white's row), external
// game and absence. An empty opponent counts as none; reading writes nothing.
std::vector<UitslagRegel> LeesUitslagen(const LijstOmgeving& o, int groep, int ronde);

// A stored result row as the lines of its round are made from it (the columns of RndUitsl they use).
struct RondeRij {
    int Lidnummer = 0, Ronde = 0, LidnummerTegenstander = 0, WedstrijdType = 0, Score = 0, Nr = 0, RatingTegenstander = 0;
    QString Kleur;
    bool GeenUitslag = false, Afgebroken = false;
    double BordPunten = 0;
};
// The lines of every round among `rijen` (rows of competition `groep` held in memory, of members
// with a member row), by round (a round without rows is not in it): each round's lines as
// LeesUitslagen makes them from the same rows, in its order. An empty opponent counts as none.
std::map<int, std::vector<UitslagRegel>> UitslagenVanRijen(const LijstOmgeving& o, int groep, std::vector<RondeRij> rijen);

// The members with a stored row in a round.
std::vector<int> LedenMetRij(const LijstOmgeving& o, int groep, int ronde);

// The word of the shared pool that names an absence of kind `soort` (Afgezegd to
// ReglementairVerloren): apologies, bye, exempt, win or loss by default.
tekst::Bericht AfwezigheidsWoord(int soort);

// The texts of a line in the results list's columns.
struct RegelTekst {
    QString Nr, WitVolgnr, Wit, Scheiding, ZwartVolgnr, Zwart, Uitslag;
};

class RondeWeergave {
public:
    RondeWeergave(const LijstOmgeving& o, int groep, const UitslagTeksten& teksten, const NaamBreedtes& breedtes);

    // A member whose name (`gevonden`: his person or team was found) and sequence number were read
    // already, with the same rules as this one reads them: he is not read again.
    void Ken(int lid, const QString& voornaam, const QString& naam, int volgnr, bool gevonden);

    // The name cell of a member: first name and prefix in BreedteVoornaam + 1 characters, then the
    // surname; a team's name. Empty for an unknown member.
    QString NaamCel(int lid);
    // The full name, first name, prefix and surname separated by single blanks.
    QString VolleNaam(int lid);
    QString VolgNr(int lid);
    // The text the result column shows: seen from white, the board points in a team competition.
    QString UitslagTekst(const UitslagRegel& r) const;
    // The board-point result of item `i` of the board-point list (all boards for white first).
    QString BordpuntenTekst(double witBordpunten) const;
    // The reason or external opponent a line shows in place of the other player.
    QString RedenTekst(int soort, int tegenstander);
    // Every column of a line; `partijNr` numbers game lines (0: none).
    RegelTekst Tekst(const UitslagRegel& r, int partijNr);

    const UitslagTeksten& Teksten() const { return teksten_; }
    const NaamBreedtes& Breedtes() const { return breedtes_; }

private:
    struct Persoon {
        QString voornaam, naam;
        int volgnr = 0;
        bool gevonden = false;
        // The texts of a line, made once: every round shows the member again.
        QString volgnrTekst, naamCel, volleNaam;
    };
    const Persoon& Zoek(int lid);
    const Persoon& Bewaar(int lid, Persoon pers);

    Omgeving kern_;
    int groep_;
    TGroepgegRij c_;
    UitslagTeksten teksten_;
    NaamBreedtes breedtes_;
    QHash<int, Persoon> personen_;
};

// The results list of a round for the list kit: the games, then, after a heading line, the
// absences; title, subtitle (cycle, description, date, season) and the proposed name
// "C<competition>[-<cycle>]R<round in cycle><word>". The HTML page writes the games and full names
// without the mark, each absentee's reason over the result column, and with AlleenPartijenInHTML of
// the absentees only the byes; on paper AlleenPartijenPrinten leaves the absentees and the games by
// default out.
// On a website `link` gives the address of a member's own page, to which the names on the HTML page
// link (none where it gives an empty address).
listkit::ListDescription UitslagenLijst(const LijstOmgeving& o, RondeWeergave& w, const std::vector<UitslagRegel>& regels,
                                        const QString& omschrijving, const std::function<QString(int)>& link = {});

} // namespace club
