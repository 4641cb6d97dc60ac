// Every box of a number with a fraction in the season dialogs, in Dutch on an English system and in
// English on a Dutch one: a number as the program's language writes it is taken as typed, stored and
// shown back the same way; anything else is refused as it is typed and again by the save, which then
// stores nothing.
#include "algemeenhulp.h"
#include "getalgevallen.h"

#include "app/ui/kit/mycontrols.h"
#include "seasons/afwezigheid.h"
#include "seasons/ui/competitiedialogen.h"
#include "seasons/ui/jaargegdlg.h"

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <type_traits>
#include <gtest/gtest.h>

namespace club::test {

namespace {

enum class Getoond { Een, Twee, Nodig };

struct Getalvak {
    const char* naam;
    int decimalen; // what the box takes
    Getoond getoond;
    std::function<std::unique_ptr<QDialog>(AlgemeenOmgeving&)> open;
    std::function<QLineEdit*(QDialog&)> vak;
    // Saves what the dialog holds; whether the dialog took it. `nieuw`: a changed number is expected.
    std::function<bool(AlgemeenOmgeving&, QDialog&, bool nieuw)> sla;
    std::function<double(AlgemeenOmgeving&)> opgeslagen;
    std::function<void(AlgemeenOmgeving&)> bereid = [](AlgemeenOmgeving&) {}; // what the dialog edits
};

TPagesJaarGegDlg& Jaargeg(QDialog& d) { return static_cast<TPagesJaarGegDlg&>(d); }

std::unique_ptr<QDialog> OpenJaargeg(AlgemeenOmgeving& o)
{
    auto f = std::make_unique<TPagesJaarGegDlg>(*o.p, o.d);
    f->show();
    return f;
}

// The box of field M of the competition's row or of the season's.
template <auto M>
QLineEdit* JaargegVak(QDialog& d)
{
    if constexpr (std::is_same_v<RecordOf<M>, TGroepgegRij>)
        return Jaargeg(d).Competitievelden().Vak<M>();
    else
        return Jaargeg(d).Seizoenvelden().Vak<M>();
}

template <auto M>
Getalvak Jaargegvak(const char* naam, int decimalen, Getoond getoond, std::function<double(AlgemeenOmgeving&)> opgeslagen,
                    bool vraagtBijWijziging = false)
{
    return {naam, decimalen, getoond, OpenJaargeg, [](QDialog& d) { return JaargegVak<M>(d); },
            [vraagtBijWijziging](AlgemeenOmgeving& o, QDialog& d, bool nieuw) {
                if (vraagtBijWijziging && nieuw)
                    o.ui.answers.push_back(Answer::No); // the members keep the contribution they pay
                Jaargeg(d).SlaOpEnSluitAf();
                return d.result() == QDialog::Accepted;
            },
            std::move(opgeslagen)};
}

TGroepgegRij Competitie(AlgemeenOmgeving& o)
{
    TCompetitiegeg c;
    c.Read(o.p->db, o.p->sel, o.p->Jaargegevens.AantalGroepen);
    return c.Gegevens[1];
}

TJaargeg Seizoen(AlgemeenOmgeving& o)
{
    TJaargeg j;
    TClubTeamGeg teams;
    Selectie sel = o.p->sel;
    EXPECT_TRUE(j.Read(o.p->db, sel, teams));
    return j;
}

std::vector<Getalvak> Getalvakken()
{
    return {
        // The competition's points show the decimals they need, all of them (the others are whole here).
        Jaargegvak<&TGroepgegRij::PuntenWinst>("points of a win", 2, Getoond::Nodig, [](AlgemeenOmgeving& o) { return Competitie(o).PuntenWinst; }),
        Jaargegvak<&TGroepgegRij::PuntenWinstKeizer>("Keizer points of a win", 1, Getoond::Een,
                   [](AlgemeenOmgeving& o) { return Competitie(o).PuntenWinstKeizer; }),
        Jaargegvak<&TJaargeg::PuntenWinstTeams>("match points of a won match", 1, Getoond::Een,
                   [](AlgemeenOmgeving& o) { return Seizoen(o).PuntenWinstTeams; }),
        Jaargegvak<&TJaargeg::KontributieSenioren>("contribution of a senior", 2, Getoond::Twee,
                   [](AlgemeenOmgeving& o) { return Seizoen(o).KontributieSenioren.toDouble(); }, true),
        {"points of an absence reason", 2, Getoond::Nodig,
         [](AlgemeenOmgeving& o) { return std::make_unique<TAfwRedenForm>(*o.p, o.d, 1); },
         [](QDialog& d) { return static_cast<TAfwRedenForm&>(d).punten; },
         [](AlgemeenOmgeving&, QDialog& d, bool) { return static_cast<TAfwRedenForm&>(d).Opslaan(); },
         [](AlgemeenOmgeving& o) { return LeesAfwRedenen(o.p->db, o.p->sel.HuidigJaar, 1).at(0).Punten; },
         [](AlgemeenOmgeving& o) {
             EXPECT_EQ(VoegAfwRedenToe(o.p->db, o.p->sel.HuidigJaar, 1, QStringLiteral("Ziek"), 1, false),
                       AfwRedenUitkomst::Gelukt);
         }},
        {"value of the first board of a team", 2, Getoond::Nodig,
         [](AlgemeenOmgeving& o) {
             auto f = std::make_unique<TExtKeizerForm>(*o.p, o.d);
             f->teamKeuze->setCurrentIndex(0);
             f->ToonTeams(1);
             f->verschillen[0]->setText(QStringLiteral("0"));
             return f;
         },
         [](QDialog& d) { return static_cast<TExtKeizerForm&>(d).waarden[0]; },
         [](AlgemeenOmgeving&, QDialog& d, bool) {
             static_cast<TExtKeizerForm&>(d).SlaOpEnSluitAf();
             return d.result() == QDialog::Accepted;
         },
         [](AlgemeenOmgeving& o) {
             const auto t = LeesTeamBordWaarden(o.p->db, o.p->sel.HuidigJaar, 1).teams[0];
             return t ? t->eersteBord : 0.0;
         }},
    };
}

} // namespace

TEST(SeasonsUiGetalvelden, EveryNumberBoxTakesTheNumbersOfTheProgramsLanguage)
{
    const std::pair<int, QLocale> talen[] = {
        {TaalNederlands, QLocale(QLocale::English, QLocale::UnitedStates)},
        {TaalEngels, QLocale(QLocale::Dutch, QLocale::Netherlands)},
    };
    for (const auto& [taal, systeem] : talen) {
        for (const Getalvak& v : Getalvakken()) {
            AlgemeenOmgeving o(taal, systeem);
            v.bereid(o);
            for (const Getalgeval& g : Getalgevallen(taal, v.decimalen)) {
                SCOPED_TRACE(std::string(v.naam) + ", " + (taal == TaalEngels ? "English" : "Dutch") + ": "
                             + g.tekst.toStdString());
                const double voor = v.opgeslagen(o);
                {
                    // Typed key by key: the box holds a refused text never as a number.
                    const auto d = v.open(o);
                    QLineEdit* e = v.vak(*d);
                    e->clear();
                    QTest::keyClicks(e, g.tekst);
                    if (g.waarde) {
                        EXPECT_EQ(e->text(), g.tekst);
                        EXPECT_TRUE(e->hasAcceptableInput());
                    } else {
                        EXPECT_FALSE(e->text() == g.tekst && e->hasAcceptableInput()) << e->text().toStdString();
                    }
                    // The save reads the whole text as it stands (pasted past the box, say).
                    e->setText(g.tekst);
                    e->setModified(true);
                    o.ui.messages.clear();
                    const bool genomen = v.sla(o, *d, g.waarde && *g.waarde != voor);
                    EXPECT_EQ(genomen, g.waarde.has_value());
                    EXPECT_EQ(o.ui.messages.size(), g.waarde ? 0u : 1u);
                }
                if (!g.waarde) {
                    EXPECT_EQ(v.opgeslagen(o), voor);
                    continue;
                }
                EXPECT_DOUBLE_EQ(v.opgeslagen(o), *g.waarde);
                const auto d = v.open(o);
                const QString getoond = v.getoond == Getoond::Een ? g.een : v.getoond == Getoond::Twee ? g.twee : g.nodig;
                EXPECT_EQ(v.vak(*d)->text(), getoond);
            }
            EXPECT_TRUE(o.ui.answers.empty());
        }
    }
}

} // namespace club::test
