// The kinds of member (Leden.SoortLid) in one table: what each kind is called, in which group the lists,
// the debtors list and the contributions take it, which contribution a member of the kind gets, on which
// of the season's accounts his contribution is booked and what choosing it in the add dialog does. Every
// place that shows, offers, checks, filters on or books by a member's kind reads it here (the members'
// rule, the member dialogs and import, the contribution run, the documents and the payment agenda); the
// engines, which know no texts, are given the group.
#pragma once

#include "finance/woorden/financiecodes.h"
#include "members/woorden/ledencodes.h"
#include "tekst/listwords.h"

#include <optional>

namespace club {

// The season's revenue account a kind's contribution is booked on (RekeningSenioren, RekeningJeugd,
// RekeningOverige of the season settings): aspirants and pupils are among the others, as their
// contribution is. None only for a code no kind has.
enum class KontributieRekening : int { Geen, Senioren, Jeugd, Overige };

// What choosing the kind in the add dialog does to its "plays in the competitions" box.
enum class SpeeltBijKeuze : int { Aanvinken, Uitvinken, Laten };

struct SoortLidRegel {
    SoortLid code;
    tekst::Bericht woorden;
    LedenGroep groep;
    // The contribution a main member of the kind gets, which is also what a new member gets in the member
    // dialogs and the member import; and a dual member's in the contribution run. A family member gets the
    // other contribution whatever his kind.
    financien::SoortKontributie kontributie;
    financien::SoortKontributie dubbellid;
    KontributieRekening rekening;
    SpeeltBijKeuze speelt;
};

// Every kind of member in the order of its code, as the member dialogs offer them.
inline constexpr SoortLidRegel SoortLidTabel[] = {
    {SoortLid::Senior, tekst::Woorden::Seniorlid, LedenGroep::Senioren, financien::SoortKontributie::Senioren,
     financien::SoortKontributie::SeniorenDubbellid, KontributieRekening::Senioren, SpeeltBijKeuze::Aanvinken},
    {SoortLid::Jeugd, tekst::Woorden::Jeugdlid, LedenGroep::Jeugd, financien::SoortKontributie::Jeugd,
     financien::SoortKontributie::JeugdDubbellid, KontributieRekening::Jeugd, SpeeltBijKeuze::Aanvinken},
    {SoortLid::Aspirant, tekst::Woorden::Aspirantlid, LedenGroep::Overige, financien::SoortKontributie::Overig,
     financien::SoortKontributie::Overig, KontributieRekening::Overige, SpeeltBijKeuze::Laten},
    {SoortLid::Pupil, tekst::Woorden::Pupil, LedenGroep::Overige, financien::SoortKontributie::Overig,
     financien::SoortKontributie::Overig, KontributieRekening::Overige, SpeeltBijKeuze::Laten},
    {SoortLid::Overig, tekst::Woorden::Overige, LedenGroep::Overige, financien::SoortKontributie::Overig,
     financien::SoortKontributie::Overig, KontributieRekening::Overige, SpeeltBijKeuze::Uitvinken},
};

// The kind of stored code `code`; nullptr for a code no kind has.
constexpr const SoortLidRegel* SoortLidRegelVan(SoortLid code)
{
    for (const SoortLidRegel& r : SoortLidTabel)
        if (r.code == code)
            return &r;
    return nullptr;
}

// Whether `code` is the code of a kind of member: what the members' rule holds every member row to.
constexpr bool IsBekendeSoortLid(SoortLid code)
{
    return SoortLidRegelVan(code) != nullptr;
}

// The group of a member of kind `code`: a code no kind has is among the others.
constexpr LedenGroep GroepVan(SoortLid code)
{
    const SoortLidRegel* r = SoortLidRegelVan(code);
    return r ? r->groep : LedenGroep::Overige;
}

// The contribution account of a member of kind `code`: none for a code no kind has.
constexpr KontributieRekening KontributieRekeningVan(SoortLid code)
{
    const SoortLidRegel* r = SoortLidRegelVan(code);
    return r ? r->rekening : KontributieRekening::Geen;
}

// The contribution the member dialogs and the member import give a new member of kind `soortLid`: his
// kind's; the other contribution for a code no kind has.
constexpr financien::SoortKontributie KontributieVanNieuwLid(SoortLid soortLid)
{
    const SoortLidRegel* r = SoortLidRegelVan(soortLid);
    return r ? r->kontributie : financien::SoortKontributie::Overig;
}

// The contribution the contribution run gives a member of kind `soortLid` and second kind `soort2Lid`:
// a main member his kind's, a dual member his kind's dual one, a family member (and a member of a code
// no kind has) the other contribution.
constexpr financien::SoortKontributie KontributieVan(SoortLid soortLid, Soort2Lid soort2Lid)
{
    const SoortLidRegel* r = SoortLidRegelVan(soortLid);
    if (r && soort2Lid == Soort2Lid::Hoofdlid)
        return r->kontributie;
    if (r && soort2Lid == Soort2Lid::Dubbellid)
        return r->dubbellid;
    return financien::SoortKontributie::Overig;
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
