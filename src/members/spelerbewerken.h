// Persons (Spelers): adding one, saving the changes of one, and what the dialogs show of one.
#pragma once

#include "ledenomgeving.h"
#include "platform/db/foutmelding.h"

#include <QString>
#include <optional>
#include <vector>

namespace club {

// A person as the dialogs show and take it: texts as typed, the two choices by index.
struct SpelerGegevens {
    QString Voornaam, Voorvoegsel, Naam, Voorletters, Adres, Postcode, Plaats, Telefoon, MobieleTelefoonnummer,
        Faxnummer, EMail, Bondsnummer, Bijzonderheden;
    QString DatumBondslid, Geboortedatum; // in the program's date format, empty for none
    QString BondsRating;                  // empty for none
    int Geslacht = 0;
    int Titel = 0;
    bool Afgevoerd = false;
    friend bool operator==(const SpelerGegevens&, const SpelerGegevens&) = default;
};

// The text fields of a person: the column, the member, the column's length.
struct SpelerTekstVeld {
    const char* kolom;
    QString SpelerGegevens::*veld;
    int lengte;
};
const std::vector<SpelerTekstVeld>& SpelerTekstVelden();

// The fixed choices (the same in both editions).
const QStringList& GeslachtKeuzes();
const QStringList& TitelKeuzes();

// What failed, so that the dialog can put the cursor there.
enum class SpelerVeld { Geen, Voornaam, Naam, DatumBondslid, Geboortedatum, BondsRating, Afgevoerd, Tekst };

struct SpelerUitkomst {
    bool gelukt = false;
    SpelerVeld veld = SpelerVeld::Geen;
    int nummer = 0;            // the person added
    bool geschreven = false;   // something was written
    const SpelerTekstVeld* tekstVeld = nullptr; // the text that does not fit
};

// Reads person `nummer`; nullopt when it is not there.
std::optional<SpelerGegevens> LeesSpeler(db::Database& db, int nummer);

// Adds a person under the next number (the register setting decides its sign). The names must
// not be empty, the dates and the rating must read; a person of the same name is added only when
// the user says so. Every refusal is told and writes nothing.
SpelerUitkomst VoegSpelerToe(LedenOmgeving& o, const SpelerGegevens& g);
// The person added last: the highest number with the member register, the lowest (provisional
// numbers count down) without it; 0 when there is none.
int NieuwstePersoon(const LedenOmgeving& o);

// Saves the fields of person `nummer` that differ from what was shown (`getoond`). The names must
// not be empty (refused as adding refuses them). A person who is a running club member or
// tournament player of the season cannot be marked as gone.
SpelerUitkomst SlaGegevensOp(LedenOmgeving& o, int nummer, const SpelerGegevens& getoond, const SpelerGegevens& nieuw);

// The full name: first name, prefix and surname joined by single blanks.
QString VolledigeNaam(const QString& voornaam, const QString& voorvoegsel, const QString& naam);

// ---- At the edge of a dialog ----------------------------------------------------------------------
// The same operations for the dialog that starts them: a database failure is told through `m`
// and gives nothing back (false for an operation without a result); nothing was then written.
template <typename... A>
std::optional<SpelerUitkomst> VoegSpelerToe(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { return VoegSpelerToe(std::forward<A>(a)...); });
}
template <typename... A>
std::optional<SpelerUitkomst> SlaGegevensOp(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { return SlaGegevensOp(std::forward<A>(a)...); });
}

} // namespace club
