// The main window's services as the import tests and pictures need them after an import: the marked
// competitions recalculated one after another as its "Recalculate and sort" does, and the federation's
// ranking dialogs opened as it opens them (they do their work and close), each logged.
#pragma once

#include "algemeenhulp.h"

#include "app/ui/kit/dialoogregister.h"
#include "competition/standings/herberekening.h"
#include "federation/players/ui/dialogen.h"
#include "federation/teamresults/ui/dialogen.h"

#include <gtest/gtest.h>

namespace club::test {

class HerberekenendeDiensten : public AlgemeenDiensten {
public:
    explicit HerberekenendeDiensten(Programma& p) : p_(p)
    {
        RegistreerTeamuitslagDialogen(register_);
        RegistreerBondsspelerDialogen(register_);
    }
    void SorterenIntern(Rangschikking wie) override
    {
        AlgemeenDiensten::SorterenIntern(wie);
        for (int g = 1; g <= std::min(p_.Jaargegevens.AantalGroepen, TCompetitiegeg::MaxGroepen); ++g) {
            if (!p_.Competitiegegevens.Gegevens[g].Sorteren)
                continue;
            StandOmgeving o{Omgeving::Van(p_), p_.Jaargegevens, p_.Competitiegegevens, wie};
            o.kern.sel.HuidigeGroep = g;
            o.kern.sel.HuidigeRonde = p_.Competitiegegevens.Gegevens[g].LaatstIngevoerdeRonde;
            EXPECT_TRUE(SorteerCompetitieKern(o, g));
        }
    }
    bool HeeftDialoog(const QString& klasse) const override { return register_.Heeft(klasse); }
    std::optional<int> ToonDialoog(const QString& klasse, QWidget* eigenaar, int Tag, StapLijst* lijst, const Selectie* selectie) override
    {
        if (!register_.Heeft(klasse))
            return AlgemeenDiensten::ToonDialoog(klasse, eigenaar, Tag, lijst, selectie);
        log << klasse;
        return register_.Fabriek(klasse)(DialoogContext{p_, *this, eigenaar, Tag, lijst, selectie})->exec();
    }

private:
    Programma& p_;
    DialoogRegister register_;
};

} // namespace club::test
