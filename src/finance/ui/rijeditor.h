// The add and change dialogs of a row of the books (a ledger account, a day book): the kit's row
// editor with the row's boxes over its description (Veldbesturing) and the session of those boxes
// (RijSessie). Closing asks when any box differs from what the dialog last showed; Yes stores as the
// dialog's own button does (a refusal keeps it open at the box), No drops what was typed.
#pragma once

#include "app/state/rijsessie.h"
#include "app/ui/kit/rijbewerker.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/veldbesturing.h"

#include <memory>

namespace club::financien {

template <class R>
class TFinancieRijForm : public TRijBewerker {
public:
    // The boxes of the row's fields, limited as the description asks.
    const Veldbesturing<R>& Velden() const { return *velden_; }

protected:
    SessieSluiter Sluiter() override
    {
        return SessieSluiter(*this, gebruiker_, *sessie_, Sluitvraag())
            .VoorVraag([this] { NeemVakkenOver(); })
            .Opslag([this] { return IsWijziging() ? SlaOp() : VoegToe(); })
            .Uitkomst([this](SluitKeuze) { return toegevoegd_ || bewaard_ ? Accepted : Rejected; });
    }

    // `opslag`: the owner's store of the boxes (it tells a refusal).
    TFinancieRijForm(QWidget* parent, UserInterface& ui, bool wijzigen, const QString& naam, typename RijSessie<R>::Opslag opslag)
        : TRijBewerker(parent, ui, wijzigen, naam), sessie_(std::make_unique<RijSessie<R>>(VeldInvoer<R>{}, std::move(opslag))), gebruiker_(ui)
    {
    }

    // The boxes show `in`; what they show is the row as opened.
    void ToonVakken(const VeldInvoer<R>& in)
    {
        velden_->Toon(in);
        Getoond(in);
    }
    // What the boxes of the fields of `in` show now is the row as opened.
    void Getoond(VeldInvoer<R> in)
    {
        velden_->Lees(in);
        sessie_->Begin(std::move(in));
    }
    // What the boxes hold goes into the session.
    void NeemVakkenOver() const { velden_->Lees(sessie_->invoer); }
    // The boxes as typed, read into the session, stored through it; false (told) when refused.
    bool SlaVakkenOp()
    {
        NeemVakkenOver();
        return sessie_->Opslaan();
    }
    bool Ingevuld() const override
    {
        NeemVakkenOver();
        return sessie_->Gewijzigd();
    }

    std::unique_ptr<Veldbesturing<R>> velden_;
    std::unique_ptr<RijSessie<R>> sessie_;

private:
    UserInterface& gebruiker_;
};

} // namespace club::financien
