// The session of an editor of one row: the row's boxes (`VeldInvoer<R>`) as the dialog opened them and as
// typed, and the owner's store of them. Every box counts: the session holds a change as soon as any box,
// check box or choice differs from what was shown (VeldInvoer::Gewijzigd, the one rule). The dialog closes
// through the kit's SessieSluiter over it, as every editor does.
#pragma once

#include "platform/bewerksessie.h"
#include "veldinvoer.h"

#include <functional>
#include <utility>

namespace club {

template <class R>
class RijSessie : public BewerkSessie {
public:
    // The store of the boxes: writes them in one transaction through the owner's functions, or refuses
    // (told through the context's interface) and returns false, leaving the data as they were.
    using Opslag = std::function<bool(const VeldInvoer<R>&)>;

    RijSessie(VeldInvoer<R> bijOpenen, Opslag opslag)
        : invoer(bijOpenen), bijOpenen_(std::move(bijOpenen)), opslag_(std::move(opslag))
    {
    }

    // The boxes as typed.
    VeldInvoer<R> invoer;

    bool Gewijzigd() const override { return invoer.Gewijzigd(bijOpenen_); }
    bool Opslaan() override
    {
        if (!opslag_(invoer))
            return false;
        bijOpenen_ = invoer;
        return true;
    }
    void Annuleer() override { invoer = bijOpenen_; }

    // Another row to edit (a dialog that steps through a list): what it holds counts as unchanged.
    void Begin(VeldInvoer<R> rij)
    {
        invoer = rij;
        bijOpenen_ = std::move(rij);
    }
    // The boxes as shown when the row was opened or last stored.
    const VeldInvoer<R>& BijOpenen() const { return bijOpenen_; }

private:
    VeldInvoer<R> bijOpenen_;
    Opslag opslag_;
};

} // namespace club
