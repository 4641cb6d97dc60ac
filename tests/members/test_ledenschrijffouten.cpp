// The member register's writes that touch the books, on a full disk and on a database another program holds through a
// second name of its file: the user is told once, in his language, what could not be done, that nothing changed and
// why in the program's own words, and no byte of the file changes.
#include "algemeenhulp.h"
#include "schrijfacties.h"

#include "ledenfixture.h"
#include "members/lidbewerken.h"
#include "members/lidtoevoegen.h"
#include "members/opzeggen.h"
#include "members/verwijderpersoon.h"
#include "tekst/memberlists.h"
#include "tekst/members.h"

#include <functional>
#include <optional>
#include <vector>
#include <gtest/gtest.h>

namespace club::test {
namespace {

// The disk that can fill up is the system's from before the program's database opens.
struct VolleSchijfMogelijk {
    VolleSchijfMogelijk() { SchijfDieVolKan(); }
};

struct Register : VolleSchijfMogelijk {
    AlgemeenOmgeving o;
    Programma& p = *o.p;

    Register()
    {
        TAlgemeen& a = p.AlgemeneGegevens;
        a.Ledenregistratie = a.Internecompetitie = a.Externecompetitie = a.Financieleregistratie = true;
        const int jaar = p.sel.HuidigJaar;
        ClubBouwer club(p.db, jaar);
        // A paying member with his debtor, a person to make a member, and one to remove.
        club.persoon({.nummer = 1, .voornaam = QStringLiteral("Jan"), .naam = QStringLiteral("Dam")})
            .lid({.lidnr = 1, .soortLid = 0, .speeltIntern = false})
            .lidmaatschap(1, QDate(jaar, 9, 1));
        p.db.insertRow(QStringLiteral("LedenFin"), {{"Lidnummer", 1}, {"Jaar", jaar}});
        club.relatie({.Relatienummer = 4, .Lidnummer = 1});
        club.persoon({.nummer = 2, .voornaam = QStringLiteral("Els"), .naam = QStringLiteral("Berg")});
        club.persoon({.nummer = 3, .voornaam = QStringLiteral("Oud"), .naam = QStringLiteral("Lid")});
        // A member of the season before, with his debtor: removing him removes that relation.
        ClubBouwer(p.db, jaar - 1).lid({.lidnr = 30, .spelernummer = 3}).relatie({.Relatienummer = 9, .Lidnummer = 30, .Jaar = jaar - 1});
        p.Vandaag = QDate(jaar + 1, 3, 1);
    }
    LedenOmgeving om() { return RegisterVan(p); }
};

TEST(LedenSchrijffouten, ElkeSchrijfactieDieDeBoekenRaaktZegtWatNietLukteEnDatNietsVeranderde)
{
    Register r;
    Programma& p = r.p;
    const int jaar = p.sel.HuidigJaar;
    const Schrijfactie acties[] = {
        {"a paying member added", tekst::LedenToevoegen::Mislukt, {},
         [&] {
             LedenToevoegenInvoer in;
             in.personen = {2};
             in.Begindatum = QStringLiteral("1-9-%1").arg(jaar);
             LedenOmgeving o = r.om();
             return MaakLeden(o, in).gelukt;
         }},
        {"a person removed", tekst::Spelerlijst::VerwijderenMislukt, {Answer::Yes},
         [&] {
             return leden::VoerSpelersAf(r.om(), p.ClubTeamGegevens, {3}) == std::vector<leden::AfvoerUitkomst>{leden::AfvoerUitkomst::Verwijderd};
         }},
        {"a member's kind changed", tekst::WijzigLid::Mislukt, {},
         [&] {
             LedenOmgeving o = r.om();
             const std::optional<LidWeergave> w = LeesLid(o, 1);
             EXPECT_TRUE(w);
             if (!w)
                 return false;
             LidBewerking b = w->opgeslagen;
             b.SoortLid = SoortLid::Jeugd;
             return SlaGegevensOp(o, *w, b).gelukt;
         }},
        {"a member cancelled", tekst::Ledenlijst::OpzeggenMislukt, {},
         [&] { return leden::ZegLidmaatschapOp(r.om(), 1, p.Vandaag).gevonden; }},
    };
    ElkeSchrijfactieZegtWatNietLukte(p, r.o.ui, acties);
    // Free again, each write is done (the member cancelled last).
    for (const auto& a : acties) {
        SCOPED_TRACE(a.actie);
        r.o.ui.messages.clear();
        r.o.ui.answers = a.antwoorden;
        EXPECT_TRUE(a.schrijf());
    }
    EXPECT_FALSE(p.db.exists(QStringLiteral("Relaties"), {{QStringLiteral("Relatienummer"), 9}}));
}

} // namespace
} // namespace club::test
