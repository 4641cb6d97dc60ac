// Every box of a number with a fraction in the season dialogs, on every page and in both editions, in
// Dutch on an English system and in English on a Dutch one, typed key by key as a user types: a number as
// the program's language writes it is taken as typed, stored and shown back the same way. Anything else
// is told by the box (a letter at once; a text of a number's characters as soon as no key mends it, or
// when the box is left) and stays as typed, never a part of it taken for another number ("1.234,50" in
// English is no 1.23), so that the save refuses it whole, says the box by its name and stores nothing.
#include "algemeenhulp.h"
#include "getalgevallen.h"
#include "noothulp.h"

#include "app/ui/kit/mycontrols.h"
#include "seasons/afwezigheid.h"
#include "seasons/ui/competitiedialogen.h"
#include "seasons/ui/jaargegdlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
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
    // The box's name in the store's refusal, in Dutch and in English: the words the dialog shows by it.
    std::pair<const char*, const char*> vaknaam;
    std::function<void(AlgemeenOmgeving&)> bereid = [](AlgemeenOmgeving&) {}; // what the dialog edits
    TProgramma editie = TProgramma::Schaken;
};

TPagesJaarGegDlg& Jaargeg(QDialog& d) { return static_cast<TPagesJaarGegDlg&>(d); }

// The dialog shown on the page and the sub-page that hold box `vak`, as the user's clicks on their tabs
// show them.
template <class Dialoog>
std::unique_ptr<QDialog> MetVak(std::unique_ptr<Dialoog> d, QLineEdit* (*vak)(QDialog&))
{
    d->show();
    for (QWidget* w = vak(*d); w; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
            tabs && tabs->indexOf(w) >= 0)
            tabs->setCurrentWidget(w);
    return d;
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
                    std::pair<const char*, const char*> vaknaam, bool vraagtBijWijziging = false)
{
    return {naam, decimalen, getoond,
            [](AlgemeenOmgeving& o) { return MetVak(std::make_unique<TPagesJaarGegDlg>(*o.p, o.d), &JaargegVak<M>); },
            &JaargegVak<M>,
            [vraagtBijWijziging](AlgemeenOmgeving& o, QDialog& d, bool nieuw) {
                if (vraagtBijWijziging && nieuw)
                    o.ui.answers.push_back(Answer::No); // the members keep the contribution they pay
                Jaargeg(d).SlaOpEnSluitAf();
                return d.result() == QDialog::Accepted;
            },
            std::move(opgeslagen), vaknaam};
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
    std::vector<Getalvak> v = {
        // The competition's points show the decimals they need, all of them (the others are whole here).
        Jaargegvak<&TGroepgegRij::PuntenWinst>("points of a win", 2, Getoond::Nodig, [](AlgemeenOmgeving& o) { return Competitie(o).PuntenWinst; },
                                               {"Punten voor winst", "Points for a win"}),
        Jaargegvak<&TGroepgegRij::PuntenWinstKeizer>("Keizer points of a win", 1, Getoond::Een,
                                                     [](AlgemeenOmgeving& o) { return Competitie(o).PuntenWinstKeizer; },
                                                     {"Punten voor winst", "Points for a win"}),
        Jaargegvak<&TJaargeg::PuntenWinstTeams>("match points of a won match", 1, Getoond::Een,
                                               [](AlgemeenOmgeving& o) { return Seizoen(o).PuntenWinstTeams; },
                                               {"Punten winst teams", "Match points win"}),
        // The contributions stand in a table: a box is said by its row and its column.
        Jaargegvak<&TJaargeg::KontributieSenioren>("contribution of a senior", 2, Getoond::Twee,
                                                  [](AlgemeenOmgeving& o) { return Seizoen(o).KontributieSenioren.toDouble(); },
                                                  {"Normale contributie (Seniorleden)", "Normal contribution (Senior members)"}, true),
        Jaargegvak<&TJaargeg::KontributieJeugdDubbellid>(
            "contribution of a junior dual member", 2, Getoond::Twee,
            [](AlgemeenOmgeving& o) { return Seizoen(o).KontributieJeugdDubbellid.toDouble(); },
            {"Dubbellid contributie (Jeugdleden)", "Dual member contribution (Junior members)"}, true),
        {"points of an absence reason", 2, Getoond::Nodig,
         [](AlgemeenOmgeving& o) -> std::unique_ptr<QDialog> {
             auto f = std::make_unique<TAfwRedenForm>(*o.p, o.d, 1);
             f->show();
             return f;
         },
         [](QDialog& d) { return static_cast<TAfwRedenForm&>(d).punten; },
         [](AlgemeenOmgeving&, QDialog& d, bool) { return static_cast<TAfwRedenForm&>(d).Opslaan(); },
         [](AlgemeenOmgeving& o) { return LeesAfwRedenen(o.p->db, o.p->sel.HuidigJaar, 1).at(0).Punten; },
         {"Aantal punten", "Points"},
         [](AlgemeenOmgeving& o) {
             EXPECT_EQ(VoegAfwRedenToe(o.p->db, o.p->sel.HuidigJaar, 1, QStringLiteral("Ziek"), 1, false),
                       AfwRedenUitkomst::Gelukt);
         }},
        {"value of the first board of a team", 2, Getoond::Nodig,
         [](AlgemeenOmgeving& o) -> std::unique_ptr<QDialog> {
             auto f = std::make_unique<TExtKeizerForm>(*o.p, o.d);
             f->teamKeuze->setCurrentIndex(0);
             f->ToonTeams(1);
             f->verschillen[0]->setText(QStringLiteral("0"));
             f->show();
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
         },
         {"Waarde 1e bord (Team 1)", "Value board 1 (Team 1)"}},
    };
    // The draughts edition's own page.
    Getalvak beunder = Jaargegvak<&TGroepgegRij::PuntenWinstBeunder>(
        "Beunder points of a win", 1, Getoond::Een, [](AlgemeenOmgeving& o) { return Competitie(o).PuntenWinstBeunder; },
        {"Punten bij winst", "Points for a win"});
    beunder.editie = TProgramma::Dammen;
    v.push_back(beunder);
    return v;
}

// Whether `tekst` is written in the characters of a number alone (digits, separators, a sign).
bool GetalTekens(const QString& tekst)
{
    return std::all_of(tekst.begin(), tekst.end(), [](QChar c) {
        return c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char('-');
    });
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
            o.p->SoortApplicatie = v.editie;
            v.bereid(o);
            const QString vaknaam = QString::fromUtf8(taal == TaalEngels ? v.vaknaam.second : v.vaknaam.first);
            for (const Getalgeval& g : Getalgevallen(taal, v.decimalen)) {
                SCOPED_TRACE(std::string(v.naam) + ", " + (taal == TaalEngels ? "English" : "Dutch") + ": "
                             + g.tekst.toStdString());
                const double voor = v.opgeslagen(o);
                {
                    // Typed key by key into the emptied box, as the user types.
                    const auto d = v.open(o);
                    d->activateWindow();
                    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
                    QLineEdit* e = v.vak(*d);
                    ASSERT_TRUE(e->isVisible());
                    e->setFocus();
                    e->selectAll();
                    QTest::keyClick(e, Qt::Key_Delete);
                    QTest::keyClicks(e, g.tekst);
                    if (g.waarde || GetalTekens(g.tekst)) {
                        // What was typed stays as typed.
                        EXPECT_EQ(e->text(), g.tekst);
                        EXPECT_EQ(e->hasAcceptableInput(), g.waarde.has_value());
                    } else {
                        EXPECT_NE(e->text(), g.tekst);
                        EXPECT_TRUE(NootGetoond(*d)) << "a key refused without a word";
                    }
                    if (!g.waarde && GetalTekens(g.tekst)) {
                        // Left for the next box, the box says why its number does not stand.
                        QTest::keyClick(e, Qt::Key_Tab);
                        EXPECT_FALSE(e->hasFocus());
                        EXPECT_TRUE(NootGetoond(*d)) << "left without a word";
                        EXPECT_EQ(NootFouten(*d), QStringList{});
                    }
                    // The save reads the whole text as it stands (pasted past the box's keys, say).
                    if (e->text() != g.tekst) {
                        e->setText(g.tekst);
                        e->setModified(true);
                        emit e->textEdited(g.tekst);
                    }
                    o.ui.messages.clear();
                    const bool genomen = v.sla(o, *d, g.waarde && *g.waarde != voor);
                    EXPECT_EQ(genomen, g.waarde.has_value());
                    ASSERT_EQ(o.ui.messages.size(), g.waarde ? 0u : 1u);
                    if (!g.waarde) {
                        // Told once, naming the box, and the box's note stays by it.
                        const QString bericht = o.ui.messages.front().second;
                        EXPECT_TRUE(bericht.contains(QLatin1Char('"') + vaknaam + QLatin1Char('"')))
                            << bericht.toStdString() << " does not name " << vaknaam.toStdString();
                        EXPECT_TRUE(bericht.contains(g.tekst.trimmed()) || bericht.contains(QString::number(v.decimalen)))
                            << bericht.toStdString();
                        EXPECT_EQ(e->text(), g.tekst);
                        EXPECT_TRUE(NootGetoond(*d));
                    }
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
