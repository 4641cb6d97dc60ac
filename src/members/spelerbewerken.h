// Persons (Spelers): the row and its fields, described once; adding one, saving the changes of one.
// The person dialogs edit a `VeldInvoer<Speler>` (what each box holds); the saves take it over by
// the fields' rules (NeemOver), so a box refuses as typed what the save would refuse.
#pragma once

#include "ledenomgeving.h"
#include "app/records/fields.h"
#include "app/state/veldinvoer.h"
#include "platform/db/foutmelding.h"

#include <QDate>
#include <QString>
#include <optional>

namespace club {

// One Spelers row, keyed by its Spelernummer (the caller's). A missing value reads as 0, false, ""
// or none.
struct Speler {
    QString Voornaam, Voorvoegsel, Naam, Voorletters;
    int Geslacht = 0; // a choice of GeslachtKeuzes
    QString Adres, Postcode, Plaats, Telefoon, MobieleTelefoonnummer, Faxnummer, EMail, Bondsnummer;
    QDate DatumBondslid, Geboortedatum; // null: none
    QString Bijzonderheden;
    bool Afgevoerd = false;
    std::optional<int> BondsRating; // none: no rating
    int Titel = 0;                  // a choice of TitelKeuzes
    int BeginJaar = 0;              // the season in which the person was entered
    friend bool operator==(const Speler&, const Speler&) = default;
};

} // namespace club

namespace club {
// The fields of a person: column, length, range, how each is typed and the message of the add
// dialog (2,2,1,1) that refuses a box.
template <>
const FieldTable<Speler>& fieldsOf<Speler>();
} // namespace club

namespace club {

using SpelerInvoer = VeldInvoer<Speler>;

// The fixed choices (the same in both editions).
const QStringList& GeslachtKeuzes();
const QStringList& TitelKeuzes();

// The dialog a save or a refusal speaks for: the add dialog (2,2,1,1) or the edit dialog (2,2,1,2),
// which tell the same refusals each with their own messages.
enum class SpelerDialoog { Toevoegen, Wijzigen };
// The rules of the person boxes in that dialog: the program's formats, today, the dialog's messages
// and the user.
Invoerregels SpelerRegels(const LedenOmgeving& o, SpelerDialoog d);

struct SpelerUitkomst {
    bool gelukt = false;
    const Field<Speler>* veld = nullptr; // what failed, so that the dialog can put the cursor there
    int nummer = 0;                      // the person added
    bool geschreven = false;             // something was written
};

// Reads person `nummer`; nullopt when it is not there.
std::optional<Speler> LeesSpeler(db::Database& db, int nummer);
inline std::optional<Speler> LeesSpeler(const LedenOmgeving& o, int nummer) { return LeesSpeler(o.kern.db, nummer); }
// The boxes of person `s` as the dialogs show them (dates in the program's format).
SpelerInvoer SpelerInvoerVan(const Speler& s, const FormatSettings& fs);

// Adds a person under the next number (the register setting decides its sign) from every box of
// `in`. The names must not be empty, every box must read by its field's rule; a person of the same
// name is added only when the user says so. Every refusal is told and writes nothing.
SpelerUitkomst VoegSpelerToe(LedenOmgeving& o, const SpelerInvoer& in);
// The person added last: the highest number with the member register, the lowest (provisional
// numbers count down) without it; 0 when there is none.
int NieuwstePersoon(const LedenOmgeving& o);

// Saves the boxes of person `nummer` that differ from what was shown (`getoond`), each by its
// field's rule. The names must not be empty (refused as adding refuses them). A person who is a
// running club member or tournament player of the season cannot be marked as gone.
SpelerUitkomst SlaGegevensOp(LedenOmgeving& o, int nummer, const SpelerInvoer& getoond, const SpelerInvoer& nieuw);

// The full name: first name, prefix and surname joined by single blanks.
QString VolledigeNaam(const QString& voornaam, const QString& voorvoegsel, const QString& naam);
inline QString VolledigeNaam(const Speler& s) { return VolledigeNaam(s.Voornaam, s.Voorvoegsel, s.Naam); }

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
