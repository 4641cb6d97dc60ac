// The kinds of member (Leden.SoortLid) in one table: what each kind is called, in which group the lists,
// the debtors list and the contributions take it, on which of the season's accounts its contribution is
// booked and what choosing it in the add dialog does. Every place that shows, offers, filters on or books
// by a member's kind reads it here; the engines, which know no texts, are given the group.
#pragma once

#include "members/woorden/ledencodes.h"
#include "tekst/listwords.h"

#include <optional>

namespace club {

// The season's account a kind's contribution is booked on (RekeningSenioren, RekeningJeugd,
// RekeningOverige of the season settings); aspirants and pupils have none of their own.
enum class KontributieRekening : int { Geen, Senioren, Jeugd, Overige };

// What choosing the kind in the add dialog does to its "plays in the competitions" box.
enum class SpeeltBijKeuze : int { Aanvinken, Uitvinken, Laten };

struct SoortLidRegel {
    SoortLid code;
    tekst::Bericht woorden;
    LedenGroep groep;
    KontributieRekening rekening;
    SpeeltBijKeuze speelt;
};

// Every kind of member in the order of its code, as the member dialogs offer them.
inline constexpr SoortLidRegel SoortLidTabel[] = {
    {SoortLid::Senior, tekst::Woorden::Seniorlid, LedenGroep::Senioren, KontributieRekening::Senioren, SpeeltBijKeuze::Aanvinken},
    {SoortLid::Jeugd, tekst::Woorden::Jeugdlid, LedenGroep::Jeugd, KontributieRekening::Jeugd, SpeeltBijKeuze::Aanvinken},
    {SoortLid::Aspirant, tekst::Woorden::Aspirantlid, LedenGroep::Overige, KontributieRekening::Geen, SpeeltBijKeuze::Laten},
    {SoortLid::Pupil, tekst::Woorden::Pupil, LedenGroep::Overige, KontributieRekening::Geen, SpeeltBijKeuze::Laten},
    {SoortLid::Overig, tekst::Woorden::Overige, LedenGroep::Overige, KontributieRekening::Overige, SpeeltBijKeuze::Uitvinken},
};

// The kind of stored code `code`; nullptr for a code no kind has.
constexpr const SoortLidRegel* SoortLidRegelVan(int code)
{
    for (const SoortLidRegel& r : SoortLidTabel)
        if (int(r.code) == code)
            return &r;
    return nullptr;
}

// The group of a member of kind `code`: a code no kind has is among the others.
constexpr LedenGroep GroepVan(int code)
{
    const SoortLidRegel* r = SoortLidRegelVan(code);
    return r ? r->groep : LedenGroep::Overige;
}

// The contribution account of a member of kind `code`: none for a code no kind has.
constexpr KontributieRekening KontributieRekeningVan(int code)
{
    const SoortLidRegel* r = SoortLidRegelVan(code);
    return r ? r->rekening : KontributieRekening::Geen;
}

// The box "Soort leden:" of the member list and of a competition's candidates offers "Alle leden" and
// then each group in its order. The group of its item `positie`; nullopt for all members.
constexpr std::optional<LedenGroep> LedenGroepVanKeuze(int positie)
{
    if (positie <= 0 || positie > int(LedenGroep::Overige) + 1)
        return std::nullopt;
    return LedenGroep(positie - 1);
}

} // namespace club
