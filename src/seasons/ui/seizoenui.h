// What the season dialogs share: the season operations' context from the program state, and the
// session a dialog of the season settings works in.
#pragma once

#include "app/state/programma.h"
#include "app/state/veldinvoer.h"
#include "seasons/jaargegsessie.h"
#include "seasons/seizoenomgeving.h"

#include <memory>

namespace club {

// The season operations' context on the program's records, with a copy of its current selection.
inline SeizoenOmgeving SeizoenVan(Programma& p)
{
    return SeizoenOmgeving{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens,
                           p.Poulegegevens, p.ClubTeamGegevens};
}

// The session a small dialog of the season settings works in: the session of the settings dialog
// that opened it (whose store writes what the small dialog changed), or, opened on its own, one of
// its own that the dialog stores as soon as its change is made.
class SessieVanDialoog {
public:
    SessieVanDialoog(Programma& p, JaargegSessie* opener)
        : p_(p), eigen_(opener ? nullptr : std::make_unique<JaargegSessie>(SeizoenVan(p))), s_(opener ? *opener : *eigen_)
    {
    }
    JaargegSessie& operator*() const { return s_; }
    JaargegSessie* operator->() const { return &s_; }
    // A session of its own is stored and the program takes its records: false when the store failed
    // (the user was told). The opener's session is left to its dialog: true.
    bool Bewaar()
    {
        if (!eigen_)
            return true;
        if (!eigen_->Opslaan())
            return false;
        NeemOver(*eigen_, SeizoenVan(p_), p_.sel);
        return true;
    }

private:
    Programma& p_;
    std::unique_ptr<JaargegSessie> eigen_;
    JaargegSessie& s_;
};

// What a dialog's boxes over the fields of R hold for a row not typed yet: every box empty.
template <class R>
VeldInvoer<R> LeegInvoer(const FormatSettings& fs)
{
    VeldInvoer<R> in;
    in.Vul(R{}, fs);
    for (auto& [veld, vak] : in.Teksten)
        vak = InvoerTekst{};
    return in;
}

// Whether every box holds the same text in `a` as in `b`, typed or not: what a dialog asks about
// before it closes.
template <class R>
bool ZelfdeTeksten(const VeldInvoer<R>& a, const VeldInvoer<R>& b)
{
    for (const auto& [veld, vak] : a.Teksten) {
        const auto ander = b.Teksten.find(veld);
        if (ander == b.Teksten.end() || ander->second.tekst != vak.tekst)
            return false;
    }
    return a.Vinkjes == b.Vinkjes && a.Keuzes == b.Keuzes;
}

} // namespace club
