// The change and add dialogs of a register whose rows are records R with a field description (a
// team of the competition's teams, a federation team), on the kit's row editor: the boxes of the
// row's fields (Veldbesturing<R>) over what is stored. The change dialog shows the stored row (a row
// that is gone with its boxes empty), reads the boxes back over it, and stores them when they changed,
// showing the row as stored; the register says what is stored, what counts as a change and how a
// store goes. The add dialog reads its boxes over a new row.
#pragma once

#include "app/state/programma.h"
#include "rijbewerker.h"
#include "veldbesturing.h"

#include <memory>
#include <optional>

namespace club {

class Diensten;

template <class R>
class TRijWijzigForm : public TRijBewerker {
public:
    // The number of the row shown.
    int Nummer() const { return nummer_; }
    // The dialog's controls by the row's fields.
    const Veldbesturing<R>& Velden() const { return *velden_; }
    bool GegevensGewijzigd() const { return Gewijzigd(opgeslagen_, Invoer()); }
    // Stores what changed and shows the row as stored; false when refused (told).
    bool SlaOp() override
    {
        if (!GegevensGewijzigd())
            return true;
        if (!Bewaar(nummer_, Invoer()))
            return false;
        bewaard_ = true;
        ToonRij(nummer_);
        return true;
    }

protected:
    TRijWijzigForm(Programma& p, Diensten& d, QWidget* parent, const QString& naam)
        : TRijBewerker(parent, p.ui, true, naam, true), p_(p), d_(d)
    {
    }
    // Once the controls are made: the row numbered `Tag`, or (-1) the current row of `lijst`, stepping
    // through it.
    void Open(int Tag, TRegisterLijst* lijst)
    {
        if (Tag == -1)
            StapLangs(lijst);
        else
            ToonRij(Tag);
    }
    void ToonRij(int nummer) override
    {
        nummer_ = nummer;
        const std::optional<R> rij = LeesRij(nummer);
        opgeslagen_ = rij.value_or(R{});
        VeldInvoer<R> in = InvoerVan(opgeslagen_);
        if (!rij)
            for (auto& [veld, vak] : in.Teksten)
                vak = {};
        velden_->Toon(in);
    }
    bool Ingevuld() const override { return GegevensGewijzigd(); }
    // The boxes as typed, over the row as stored.
    VeldInvoer<R> Invoer() const
    {
        VeldInvoer<R> in = InvoerVan(opgeslagen_);
        velden_->Lees(in);
        return in;
    }
    static VeldInvoer<R> InvoerVan(const R& rij)
    {
        VeldInvoer<R> in;
        in.Vul(rij);
        return in;
    }

    // The stored row numbered `nummer`; none when it is gone.
    virtual std::optional<R> LeesRij(int nummer) const = 0;
    // Whether the boxes hold a change of the stored row.
    virtual bool Gewijzigd(const R& opgeslagen, const VeldInvoer<R>& in) const = 0;
    // Stores the boxes over row `nummer`; a refusal is told, and the box to put right has the focus.
    virtual bool Bewaar(int nummer, const VeldInvoer<R>& in) = 0;

    Programma& p_;
    Diensten& d_;
    std::unique_ptr<Veldbesturing<R>> velden_;

private:
    int nummer_ = 0;
    R opgeslagen_{};
};

template <class R>
class TRijToevoegForm : public TRijBewerker {
public:
    // The dialog's controls by the row's fields.
    const Veldbesturing<R>& Velden() const { return *velden_; }

protected:
    TRijToevoegForm(Programma& p, Diensten& d, QWidget* parent, const QString& naam)
        : TRijBewerker(parent, p.ui, false, naam), p_(p), d_(d)
    {
    }
    // The boxes as typed, over a new row.
    VeldInvoer<R> Invoer() const
    {
        VeldInvoer<R> in;
        in.Vul(R{});
        velden_->Lees(in);
        return in;
    }

    Programma& p_;
    Diensten& d_;
    std::unique_ptr<Veldbesturing<R>> velden_;
};

} // namespace club
