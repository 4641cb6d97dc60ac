// The standings list and its relatives over a started program: their texts in both languages, a
// competition with results shown, stepped to an earlier round and back (an earlier round shown as worked
// out in memory, the stored standings as they were throughout); the files they hand over and the
// participant editor reached through the window.
#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "competition/standings/ui/standui.h"

#include "app/listkit/listwriters.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "competition/standings/ui/sorterenform.h"
#include "competition/standingslists/ui/ranglijstforms.h"
#include "tekst/listwords.h"
#include "tekst/standingslists.h"

#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>
#include <tuple>

namespace club::test {
namespace {

// Five members in competition 1 of the current season, three of five rounds entered.
void RanglijstVulCompetitie(Programma& p)
{
    ClubBouwer club(p.db, p.sel.HuidigJaar);
    const char* namen[] = {"Aalders & Zn", "<Bakker>", "Claassen", "Dijkstra", "Evers"};
    for (int lid = 1; lid <= 5; ++lid)
        club.speler(lid, QStringLiteral("V"), QString::fromUtf8(namen[lid - 1]))
            .deelnemer({.lidnr = lid, .groep = 1, .speelt = true, .startRating = 1500 + 10 * lid});
    auto partij = [&](int ronde, int wit, int zwart, int score) {
        for (auto [lid, tegen, s, kleur] : {std::tuple{wit, zwart, score, "W"}, {zwart, wit, 2 - score, "Z"}})
            club.uitslag({.lidnr = lid, .ronde = ronde, .soort = WedstrijdType::Partij, .tegenstander = tegen,
                          .kleur = QString::fromLatin1(kleur), .score = s});
    };
    auto oneven = [&](int ronde, int lid) { club.uitslag({.lidnr = lid, .ronde = ronde, .soort = WedstrijdType::Oneven}); };
    partij(1, 1, 2, 2);
    partij(1, 3, 4, 1);
    oneven(1, 5);
    partij(2, 5, 1, 0);
    partij(2, 2, 3, 2);
    oneven(2, 4);
    partij(3, 4, 1, 0);
    partij(3, 3, 5, 2);
    oneven(3, 2);
    TGroepgegRij& g = p.Competitiegegevens.Gegevens[1];
    g.CompetitieNaam = QStringLiteral("Interne & co");
    g.MaxAantalRonden = 5;
    g.PuntenWinst = 1;
    g.PuntenRemise = 0.5;
    g.PuntenOneven = 1;
    g.LaatstIngevoerdeRonde = 3;
    g.Sorteren = true;
    p.sel.HuidigeGroep = 1;
    p.sel.HuidigeRonde = 3;
    ASSERT_TRUE(SorteerCompetitieKern(StandOmgevingVan(p), 1));
}

// Every field of a selection, to compare two.
auto RanglijstVelden(const Selectie& s)
{
    return std::tuple{s.HuidigJaar,   s.HuidigeGroep, s.HuidigeRonde, s.HuidigeCyclus, s.StartRonde,
                      s.EindRonde,    s.HuidigTeam,   s.HuidigePoule, s.HuidigeTaal,   s.BeginMaand};
}

QString RanglijstStand(Programma& p)
{
    QString s;
    for (const db::Row& r : p.db.query(QStringLiteral("Select * From Afgelint Order by Groep, Lidnummer")).all()) {
        for (int i = 0; i < r.count(); ++i)
            s += r.value(i).toString() + QLatin1Char('|');
        s += QLatin1Char('\n');
    }
    return s;
}

template <class Form>
void StapTerugEnSluit(int taal, tekst::Plaats plaats)
{
    SCOPED_TRACE(plaats.Smnu());
    AlgemeenOmgeving o(taal);
    RanglijstVulCompetitie(*o.p);
    Programma& p = *o.p;
    const QString voor = RanglijstStand(p);
    ASSERT_FALSE(voor.isEmpty());
    {
        Form f(p, o.d);
        EXPECT_TRUE(f.windowTitle().startsWith(p.teksten.Lees(taal, plaats.Hmnu(), plaats.Mnu(), plaats.Smnu(), plaats.Prog(), soorttekst::Form, 0).Tekst)) << f.windowTitle().toStdString();
        EXPECT_TRUE(f.windowTitle().contains("Interne & co"));
        EXPECT_EQ(LeesObjectTekst(p, plaats, &f), 0) << "every text of the dialog has its control";
        EXPECT_EQ(f.ranglijst->topLevelItemCount(), f.Lijst().Aantal());
        EXPECT_GT(f.Lijst().Aantal(), 0);
        EXPECT_EQ(f.rondeKeuze->count(), 4) << "rounds 0 to 3, the last entered";
        EXPECT_EQ(f.rondeKeuze->currentText(), "3");
        EXPECT_FALSE(f.deelnemerKnop->isEnabled()) << "no participant editor in this build";

        // Back to round 1 and forward to the last round: the list shows round 1's standings, then those
        // of round 3 again; the stored standings stay those of round 3 throughout.
        const auto tekst = [&f] { return listkit::textList(f.Lijst().Beschrijving(listkit::Output::Text)); };
        const QByteArray na3 = tekst();
        f.VorigeRonde();
        f.VorigeRonde();
        EXPECT_EQ(f.Sel().HuidigeRonde, 1);
        EXPECT_EQ(p.sel.HuidigeRonde, 3) << "the program's round stays";
        EXPECT_EQ(f.rondeKeuze->currentText(), "1");
        EXPECT_NE(tekst(), na3);
        EXPECT_EQ(RanglijstStand(p), voor);
        f.VolgendeRonde();
        f.KiesRonde(3);
        EXPECT_EQ(f.Sel().HuidigeRonde, 3);
        EXPECT_EQ(tekst(), na3);
        EXPECT_EQ(RanglijstStand(p), voor);

        // Round 0 is the lowest; beyond it nothing happens.
        f.KiesRonde(0);
        f.VorigeRonde();
        EXPECT_EQ(f.Sel().HuidigeRonde, 0);

        // The text file of round 0 holds every player of the list.
        QString naam;
        QString inhoud;
        f.Uitvoer().Overdragen = [&](const QString& bron, const QString& doel) {
            naam = doel;
            QFile bestand(bron);
            if (bestand.open(QIODevice::ReadOnly))
                inhoud = QString::fromLatin1(bestand.readAll());
        };
        EXPECT_EQ(f.Lijst().Aantal(), 5);
        EXPECT_TRUE(f.MaakTekstbestand());
        EXPECT_TRUE(naam.startsWith("C1R0")) << naam.toStdString();
        for (const char* speler : {"Aalders & Zn", "<Bakker>", "Claassen", "Dijkstra", "Evers"})
            EXPECT_TRUE(inhoud.contains(QLatin1String(speler))) << speler << "\n" << inhoud.toStdString();
        f.KiesRonde(2);
        f.reject(); // closing from an earlier round
    }
    EXPECT_EQ(p.sel.HuidigeRonde, 3);
    EXPECT_EQ(RanglijstStand(p), voor) << "looking back stored nothing";
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST(RanglijstForms, RanglijstInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels})
        StapTerugEnSluit<TRanglijstForm>(taal, tekst::Ranglijst::plaats);
}

TEST(RanglijstForms, RatinglijstInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels})
        StapTerugEnSluit<TRatinglijstForm>(taal, tekst::Ratinglijst::plaats);
}

TEST(RanglijstForms, StijgerlijstInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels})
        StapTerugEnSluit<TStijgerlijstForm>(taal, tekst::Stijgerlijst::plaats);
}

TEST(RanglijstForms, TPRlijstInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels})
        StapTerugEnSluit<TTPRlijstForm>(taal, tekst::TPRlijst::plaats);
}

// The window that has the participant editor: it is opened with the list's tag over the list,
// and its answer "recalculate" has the last entered round recalculated and stored.
class MetEditor : public AlgemeenDiensten {
public:
    QList<int> tags;
    int antwoord = 6;
    Programma* p = nullptr;
    std::size_t rijen = 0;
    std::vector<Selectie> selecties; // the selection each opening passed on
    std::optional<int> ToonDialoog(const QString& klasse, QWidget*, int Tag, StapLijst* lijst, const Selectie* sel) override
    {
        if (klasse != QLatin1String("TWijzigIntSpelerForm"))
            return std::nullopt;
        tags << Tag;
        if (sel)
            selecties.push_back(*sel);
        rijen = lijst ? lijst->nummers.size() : 0;
        p->Competitiegegevens.Gegevens[1].PuntenWinst = 3; // the editor changed what the standings rest on
        return antwoord;
    }
    bool HeeftDialoog(const QString& klasse) const override { return klasse == QLatin1String("TWijzigIntSpelerForm"); }
};

TEST(RanglijstForms, ParticipantEditorThroughTheWindow)
{
    AlgemeenOmgeving o;
    RanglijstVulCompetitie(*o.p);
    MetEditor d;
    d.p = o.p.get();
    TRanglijstForm f(*o.p, d);
    EXPECT_TRUE(f.deelnemerKnop->isEnabled());
    const QString voor = RanglijstStand(*o.p);
    f.ranglijst->setCurrentItem(f.ranglijst->topLevelItem(1));
    f.deelnemerKnop->click();
    // The editor opens on the chosen row's member and steps through the list's rows.
    EXPECT_EQ(d.tags, QList<int>{f.ranglijst->topLevelItem(1)->data(0, Qt::UserRole).toInt()});
    EXPECT_EQ(d.rijen, std::size_t(f.ranglijst->topLevelItemCount()));
    EXPECT_EQ(f.GekozenRij(), 1) << "the row stays chosen";
    EXPECT_EQ(f.ranglijst->currentItem(), f.ranglijst->topLevelItem(1));
    EXPECT_NE(RanglijstStand(*o.p), voor) << "recalculated with three points a win";
    // Any other answer changes nothing.
    d.antwoord = 2;
    const QString na = RanglijstStand(*o.p);
    f.deelnemerKnop->click();
    EXPECT_EQ(RanglijstStand(*o.p), na);
    EXPECT_TRUE(o.ui.messages.empty());
}

// Another competition after an earlier round of the first: the stored standings were never touched; a
// number beyond the competitions is refused.
TEST(RanglijstForms, AnotherCompetitionAfterAnEarlierRound)
{
    AlgemeenOmgeving o;
    o.voegCompetitieToe(QStringLiteral("Snelschaak"), false);
    RanglijstVulCompetitie(*o.p);
    Programma& p = *o.p;
    const QString voor = RanglijstStand(p);
    TRanglijstForm f(p, o.d);
    ASSERT_EQ(f.competitieKeuze->count(), 2);
    f.KiesRonde(1);
    EXPECT_EQ(RanglijstStand(p), voor);
    f.competitieStap.Volgende();
    EXPECT_EQ(f.Sel().HuidigeGroep, 2);
    EXPECT_EQ(RanglijstStand(p), voor);
    EXPECT_EQ(f.ranglijst->topLevelItemCount(), 0);
    f.MaakTekstbestand(); // an empty list: message 1, no file
    f.KiesCompetitie(3);
    const QStringList meldingen = o.neemMeldingen();
    ASSERT_EQ(meldingen.size(), 2);
    EXPECT_EQ(meldingen[0], p.Bericht(tekst::Ranglijst::Leeg));
    EXPECT_EQ(meldingen[1], p.Bericht(tekst::Ranglijst::BuitenBereik) + QStringLiteral(" 2"));
    f.competitieStap.Vorige();
    EXPECT_EQ(f.Sel().HuidigeGroep, 1);
    EXPECT_EQ(f.ranglijst->topLevelItemCount(), 5);
    f.reject();
}

// The lists look at another competition, round or cycle on a selection of their own: what the user
// chose there is gone when the dialog closes, and the program's current competition and round are
// those it had. The participant editor opened from the list gets the list's competition.
template <class Form>
void RanglijstEigenSelectie()
{
    AlgemeenOmgeving o;
    o.voegCompetitieToe(QStringLiteral("Snelschaak"), false);
    RanglijstVulCompetitie(*o.p);
    Programma& p = *o.p;
    MetEditor d;
    d.p = &p;
    d.antwoord = 2;
    const Selectie voor = p.sel;
    {
        Form f(p, d);
        f.KiesRonde(1);
        f.volgendeCompetitieKnop->click(); // the next competition
        ASSERT_EQ(f.Sel().HuidigeGroep, 2);
        EXPECT_EQ(f.competitieKeuze->Groep(), 2);
        EXPECT_EQ(RanglijstVelden(p.sel), RanglijstVelden(voor)) << "choosing in the list leaves the program's selection";
        f.vorigeCompetitieKnop->click();
        f.KiesRonde(2);
        EXPECT_EQ(f.Sel().HuidigeRonde, 2);
        f.ranglijst->setCurrentItem(f.ranglijst->topLevelItem(0));
        f.WijzigSpeler();
        ASSERT_EQ(d.selecties.size(), 1);
        EXPECT_EQ(d.selecties[0].HuidigeGroep, 1);
        EXPECT_EQ(d.selecties[0].HuidigeRonde, 2) << "the editor sees the round the list shows";
        f.volgendeCompetitieKnop->click();
        f.reject();
    }
    EXPECT_EQ(RanglijstVelden(p.sel), RanglijstVelden(voor)) << "closing leaves the program on its own competition and round";
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST(RanglijstForms, TheProgramsSelectionStaysAsItWas)
{
    RanglijstEigenSelectie<TRanglijstForm>();
    RanglijstEigenSelectie<TRatinglijstForm>();
    RanglijstEigenSelectie<TStijgerlijstForm>();
    RanglijstEigenSelectie<TTPRlijstForm>();
}

// A team competition shows its teams without the first-name column; the team button shows the
// players placed in a team, and back.
TEST(RanglijstForms, TeamsAndTheirPlayers)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    const int jaar = p.sel.HuidigJaar;
    ClubBouwer club(p.db, jaar);
    // The team's member row names its team alone (no kind).
    club.teamNaam(1, QStringLiteral("Paard & Toren"))
        .lid({.lidnr = 20001, .spelernummer = 0, .overige = {{"Teamnummer", 1}}})
        .deelnemer({.lidnr = 20001, .groep = 1, .speelt = true})
        .stand({.lidnr = 20001, .groep = 1, .rang = 1});
    for (int lid : {1, 2})
        club.persoon({.nummer = lid, .naam = QString::fromLatin1(lid == 1 ? "Speler" : "Reserve")})
            .lid({.lidnr = lid})
            .deelnemer({.lidnr = lid, .groep = 1, .speelt = true, .speeltInTeam = lid == 1 ? 1 : 0})
            .stand({.lidnr = lid, .groep = 1, .rang = lid});
    p.Competitiegegevens.Gegevens[1].PuntenSysteem = 0;
    p.Competitiegegevens.Gegevens[1].AantalBordenPerpartij = 4;
    TRanglijstForm f(p, o.d);
    EXPECT_EQ(f.Lijst().Om().rangschikking, Rangschikking::Teams) << "every list starts with the teams";
    EXPECT_TRUE(f.teamsKnop->isVisibleTo(&f));
    ASSERT_EQ(f.ranglijst->topLevelItemCount(), 1);
    int voornaam = -1, naam = -1;
    for (int k = 0; k < f.Lijst().Kolommen().AantalLijstKolommen(); ++k) {
        if (f.Lijst().Kolommen().Kolommen[size_t(k)].VolgNr == 1)
            voornaam = k;
        if (f.Lijst().Kolommen().Kolommen[size_t(k)].VolgNr == 2)
            naam = k;
    }
    ASSERT_GE(voornaam, 0);
    ASSERT_GE(naam, 0);
    EXPECT_TRUE(f.ranglijst->isColumnHidden(voornaam));
    EXPECT_EQ(f.ranglijst->topLevelItem(0)->text(naam), "Paard & Toren");
    EXPECT_EQ(f.ranglijst->headerItem()->text(naam), p.Bericht(tekst::Woorden::Team));

    f.teamsKnop->click();
    EXPECT_EQ(f.Lijst().Om().rangschikking, Rangschikking::TeamSpelers);
    ASSERT_EQ(f.ranglijst->topLevelItemCount(), 1) << "only the player placed in a team";
    EXPECT_EQ(f.ranglijst->topLevelItem(0)->data(0, Qt::UserRole).toInt(), 1);
    EXPECT_FALSE(f.ranglijst->isColumnHidden(voornaam));
    EXPECT_EQ(f.ranglijst->headerItem()->text(naam), p.Bericht(tekst::Woorden::Naam));
    f.teamsKnop->click();
    EXPECT_EQ(f.ranglijst->topLevelItem(0)->text(naam), "Paard & Toren");
    EXPECT_TRUE(o.ui.messages.empty());
}

} // namespace
} // namespace club::test
