// What the season dialogs share: the season operations' context from the program state, and the
// session a dialog of the season settings works in.
#pragma once

#include "app/state/programma.h"
#include "app/ui/kit/formteksten.h"
#include "app/state/veldinvoer.h"
#include "seasons/deelsessies.h"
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

// The entries of an option list of the season settings (jaargegopties.h) as its message holds them:
// the message as stored, cut at its ";" (a message shown turns them into lines).
inline QStringList OptieTeksten(const Programma& p, tekst::Bericht b)
{
    return Stukken(p.teksten.LeesBerichtRegel(p.sel.HuidigeTaal, b).Tekst);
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

} // namespace club
