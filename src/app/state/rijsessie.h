// The session of a dialog over its boxes: what they hold (`T`) as the dialog showed it and as typed, and
// the owner's store of them. An editor of one row holds the row's boxes (`RijSessie<R>`, a
// `VeldInvoer<R>`): every box counts, and the session holds a change as soon as any box, check box or
// choice differs from what was shown (VeldInvoer::Gewijzigd, the one rule). A dialog that adds what is
// chosen in its list (persons made members or tournament players, a team entered in the season) holds
// the boxes beside the list: choosing in the list is no change, a box set otherwise than the dialog
// showed it is, and the store adds the chosen rows with the boxes. The dialog closes through the kit's
// SessieSluiter over it, as every editor does.
#pragma once

#include "platform/bewerksessie.h"
#include "veldinvoer.h"

#include <functional>
#include <utility>

namespace club {

// Whether boxes holding `nu` differ from `bijOpenen`: a row's boxes by the one rule, others as values.
template <class T>
bool VerschiltVan(const T& nu, const T& bijOpenen)
{
    return !(nu == bijOpenen);
}
template <class R>
bool VerschiltVan(const VeldInvoer<R>& nu, const VeldInvoer<R>& bijOpenen)
{
    return nu.Gewijzigd(bijOpenen);
}

template <class T>
class InvoerSessie : public BewerkSessie {
public:
    // The store of the boxes: writes them in one transaction through the owner's functions, or refuses
    // (told through the context's interface) and returns false, leaving the data as they were.
    using Opslag = std::function<bool(const T&)>;

    InvoerSessie(T bijOpenen, Opslag opslag) : invoer(bijOpenen), bijOpenen_(std::move(bijOpenen)), opslag_(std::move(opslag)) {}

    // The boxes as typed.
    T invoer;

    bool Gewijzigd() const override { return VerschiltVan(invoer, bijOpenen_); }
    bool Opslaan() override
    {
        if (!opslag_(invoer))
            return false;
        bijOpenen_ = invoer;
        return true;
    }
    void Annuleer() override { invoer = bijOpenen_; }

    // Another row to edit (a dialog that steps through a list), or what a dialog shows by itself (an
    // add dialog on a row chosen, after an add): what it holds counts as unchanged.
    void Begin(T rij)
    {
        invoer = rij;
        bijOpenen_ = std::move(rij);
    }
    // The boxes as shown when the row was opened or last stored.
    const T& BijOpenen() const { return bijOpenen_; }

private:
    T bijOpenen_;
    Opslag opslag_;
};

template <class R>
using RijSessie = InvoerSessie<VeldInvoer<R>>;

} // namespace club
