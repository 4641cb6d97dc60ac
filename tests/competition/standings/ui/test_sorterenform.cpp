// The recalculation dialog over a started program: its texts, a recalculation, a failure.
#include "algemeenhulp.h"
#include "clubbouwer.h"

#include "app/ui/kit/formteksten.h"
#include "competition/standings/ui/sorterenform.h"
#include "tekst/standings.h"

#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace club::test {
namespace {

// Four members of the current season in competition 1, one round played.
void VulCompetitie(Programma& p)
{
    // The members and results go into the database through the builder, while the competition row
    // and the current round are set in memory at the end.
    ClubBouwer club(p.db, p.sel.HuidigJaar);
    for (int lid = 1; lid <= 4; ++lid)
        club.persoon({.nummer = lid, .naam = QStringLiteral("Speler%1").arg(lid)})
            .lid({.lidnr = lid})
            .deelnemer({.lidnr = lid, .groep = 1, .speelt = true, .startRating = 1500});
    // Each game becomes two rows, one seen from either player, with opposite colours and scores
    // that add up to 2. White wins both games: members 1 and 3 get score 2 with W, members 2 and 4
    // get score 0 with Z.
    for (auto [wit, zwart] : {std::pair{1, 2}, {3, 4}})
        for (auto [lid, tegen, score, kleur] : {std::tuple{wit, zwart, 2, "W"}, {zwart, wit, 0, "Z"}})
            club.uitslag({.lidnr = lid, .ronde = 1, .soort = WedstrijdType::Partij, .tegenstander = tegen,
                          .kleur = QString::fromLatin1(kleur), .score = score});
    TGroepgegRij& g = p.Competitiegegevens.Gegevens[1];
    g.LaatstIngevoerdeRonde = 1;
    // Marks the standings as due for recalculation. The tests below read this flag back: cleared
    // after a run that succeeds, still set after one that fails.
    g.Sorteren = true;
    p.sel.HuidigeRonde = 1;
}

TEST(SorterenForm, TekstenInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        TSorterenForm f(*o.p, 1);
        const tekst::Plaats plaats = tekst::SorterenIntern::plaats;
        // The title is the form text from the table followed by a space and the number of the
        // competition passed to the constructor.
        EXPECT_EQ(f.windowTitle(), o.p->teksten.Lees(taal, plaats.Hmnu(), plaats.Mnu(), plaats.Smnu(), plaats.Prog(), soorttekst::Form, 0).Tekst + QStringLiteral(" 1"));
        EXPECT_EQ(LeesObjectTekst(*o.p, plaats, &f), 0); // every text of the dialog is in the table
        EXPECT_EQ(f.Stap->text(), o.p->teksten.Lees(taal, plaats.Hmnu(), plaats.Mnu(), plaats.Smnu(), plaats.Prog(), soorttekst::Label, 1).Tekst);
        // These texts belong to the steps of a run, which this test does not start, so they are
        // looked up directly; a missing one is reported by its sequence number.
        for (tekst::Status s : {tekst::SorterenIntern::UitslagenInlezen, tekst::SorterenIntern::PuntenBerekenen, tekst::SorterenIntern::PrestatiesBerekenen, tekst::SorterenIntern::RatingsBerekenen,
                                tekst::SorterenIntern::WeerstandspuntenBerekenen, tekst::SorterenIntern::RangnummersBepalen, tekst::SorterenIntern::UitslagenOpslaan,
                                tekst::SorterenIntern::HerberekenenCompetitie, tekst::SorterenIntern::Gereed})
            EXPECT_FALSE(o.p->teksten.LeesStatusBarTekst(taal, s).isEmpty()) << s.VolgNr();
        EXPECT_TRUE(o.ui.messages.empty());
    }
}

TEST(SorterenForm, HerberekentEnSluit)
{
    AlgemeenOmgeving o;
    VulCompetitie(*o.p);
    TSorterenForm f(*o.p, 1);
    EXPECT_EQ(f.exec(), QDialog::Accepted); // the timer's tick does the work and closes the dialog
    EXPECT_TRUE(o.ui.messages.empty());
    EXPECT_FALSE(o.p->Competitiegegevens.Gegevens[1].Sorteren);
    // One standings row for each of the four members, so the two losers are stored as well.
    EXPECT_EQ(o.p->db.count(QStringLiteral("Afgelint"), {{"Groep", 1}}), 4);
    EXPECT_EQ(f.Balk->value(), f.Balk->maximum());
    EXPECT_EQ(f.Stap->text(), o.p->teksten.LeesStatusBarTekst(TaalNederlands, tekst::SorterenIntern::Gereed));
}

TEST(SorterenForm, FoutWordtGemeldEnDeStandBlijft)
{
    AlgemeenOmgeving o;
    VulCompetitie(*o.p);
    // The trigger aborts an insert into the standings table with the text 'vol', which makes the
    // run fail inside the database while storing.
    o.p->db.exec(QStringLiteral("Create Trigger weiger Before Insert On Afgelint Begin Select Raise(Abort, 'vol'); End"));
    TSorterenForm f(*o.p, 1);
    // Called directly instead of through exec, so no event loop or timer is involved and the
    // outcome can be read on the next line.
    f.Voer();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].first, MessageKind::Error);
    // Only the part of the message before its first % is compared, because what follows the
    // placeholder is filled in at run time. The next check finds the database's own text in it.
    EXPECT_TRUE(o.ui.messages[0].second.startsWith(o.p->Bericht(tekst::SorterenIntern::NietHerberekend).section(QLatin1Char('%'), 0, 0)));
    EXPECT_TRUE(o.ui.messages[0].second.contains(QStringLiteral("vol")));
    // The flag stays set and no standings row is left behind, so the competition still counts as
    // due for recalculation.
    EXPECT_TRUE(o.p->Competitiegegevens.Gegevens[1].Sorteren);
    EXPECT_EQ(o.p->db.count(QStringLiteral("Afgelint"), {{"Groep", 1}}), 0);
}

} // namespace
} // namespace club::test
