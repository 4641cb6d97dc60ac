// The competition players list: one row per participant of a competition who plays internally
// this season, read with one query, and the same rows as the list kit writes them (text, HTML,
// print, pictures, CSV). Screen and outputs show the same rows.
#pragma once

#include "deelnemers.h"

#include "omgeving.h"
#include "app/listkit/listdescription.h"
#include "platform/db/foutmelding.h"

#include <QStringList>
#include <vector>

namespace club::participants {

enum Kolom : int {
    KolVoornaam = 0,
    KolNaam,
    KolSpeelt,
    KolVanafRonde,
    KolStartrating,
    KolWaarde,
    KolStAfwReden,
    KolVolgAfwReden,
    KolVolgnr,
    KolNietOneven,
    KolSubgroep,
    AantalKolommen
};

struct SpelersRij {
    int LidNummer = 0;
    bool Speelt = false;
    QString cellen[AantalKolommen];
};

struct SpelersLijst {
    int groep = 0;
    bool team = false;       // the rows are teams
    bool subgroepen = false; // the sub-group column is shown
    QString kolomKoppen[AantalKolommen];
    std::vector<SpelersRij> rijen;
};

// The fixed absence reasons, "<Geen>" (0) to "Vrijgesteld" (4), in the current language.
QStringList VasteRedenTeksten(const DeelnemersOmgeving& om);

// Reads the list of competition `groep` of the current season. First names are cut to
// `breedteVoornaam` + 1 characters in a club competition, surnames to `breedteNaam`. A playing
// participant whose first round is stored below 1 shows round 1. Writes nothing.
SpelersLijst LeesSpelersLijst(const DeelnemersOmgeving& om, int groep, int breedteVoornaam, int breedteNaam);

// The list as the kit writes it: title with the competition and season, the proposed name
// "C<competition><title>", and the columns the list shows.
listkit::ListDescription SpelersLijstBeschrijving(const DeelnemersOmgeving& om, const SpelersLijst& lijst, int breedteVoornaam,
                                                  int breedteNaam, int breedteSpelersnaam);

// ---- At the edge of a dialog ----------------------------------------------------------------------
// The same operations for the dialog that starts them: a database failure is told through `m`
// and gives nothing back (false for an operation without a result); nothing was then written.
template <typename... A>
std::optional<SpelersLijst> LeesSpelersLijst(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { return LeesSpelersLijst(std::forward<A>(a)...); });
}

} // namespace club::participants
