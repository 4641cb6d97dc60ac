// The new-season dialog: its texts, the year field and its refusals, the question, and the
// dialog as the start-up offers it when the current season is missing.
#include "algemeenhulp.h"
#include "tekst/seasons.h"
#include "clubbouwer.h"

#include "seasons/seizoen.h"
#include "program/shell/seizoenstart.h"
#include "app/ui/kit/formteksten.h"
#include "seasons/seizoenbeheer.h"
#include "seasons/ui/jaarnieuwform.h"
#include "seasons/ui/seizoenkeuze.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace club::test {

namespace {

void JaarnieuwToets(QWidget& w, Qt::Key toets)
{
    QKeyEvent e(QEvent::KeyPress, toets, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

QString Veld(const Programma& p, int jaar)
{
    return p.sel.BeginMaand > 1 ? QStringLiteral("%1/%2").arg(jaar).arg(jaar + 1) : QString::number(jaar);
}

// The main window's answer to the start-up: the registered dialog, answered by a user who makes
// the season.
class StartDiensten : public AlgemeenDiensten {
public:
    Programma* p = nullptr;
    ScriptedUi* ui = nullptr;
    bool NieuwSeizoenDialoog() override
    {
        log << QStringLiteral("NieuwSeizoenDialoog");
        TJaarnieuwForm f(*p, *this);
        f.show();
        EXPECT_EQ(f.jaarVak->text().left(4).toInt(), p->sel.HuidigJaar + 1);
        ui->answers = {Answer::Ok};
        f.maakKnop->click();
        return f.result() == QDialog::Accepted;
    }
};

} // namespace

TEST(SeasonsUiNieuw, TextsInBothLanguages)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        TJaarnieuwForm f(*o.p, o.d);
        EXPECT_EQ(LeesObjectTekst(*o.p, tekst::Jaarnieuw::plaats, &f), 0);
        const tekst::Plaats& pl = tekst::Jaarnieuw::plaats;
        auto tekstVan = [&](int soort, int nr) { return o.p->teksten.Lees(taal, pl.Hmnu(), pl.Mnu(), pl.Smnu(), pl.Prog(), soort, nr); };
        EXPECT_EQ(f.windowTitle(), tekstVan(7, 0).Tekst);
        EXPECT_EQ(f.seizoenGroep->title(), tekstVan(2, 1).Tekst);
        EXPECT_EQ(f.jaarVak->toolTip(), tekstVan(6, 1).HintTekst);
        EXPECT_EQ(f.maakKnop->text(), tekstVan(5, 1).Tekst);
        namespace jn = tekst::Jaarnieuw;
        for (const tekst::Bericht b : {jn::BuitenBereik, jn::GeenJaar, jn::VraagMaken, jn::BestaatAl, jn::GeenJaarVolgend,
                                       jn::NietGemaakt, jn::GeenVrijLidnummer})
            EXPECT_FALSE(o.p->Bericht(b).isEmpty()) << b.VolgNr();
        EXPECT_TRUE(o.ui.messages.empty());
    }
}

TEST(SeasonsUiNieuw, TheYearIsCheckedAndTheSeasonMadeOnlyAfterOk)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    const int huidig = p.sel.HuidigJaar;
    TJaarnieuwForm f(p, o.d);
    f.show();
    EXPECT_EQ(f.jaarVak->text(), Veld(p, huidig + 1));
    JaarnieuwToets(f, Qt::Key_F2);
    EXPECT_EQ(f.jaarVak->text(), Veld(p, huidig + 2));
    JaarnieuwToets(f, Qt::Key_F1);
    JaarnieuwToets(f, Qt::Key_F1);
    EXPECT_EQ(f.jaarVak->text(), Veld(p, huidig));

    struct Geval {
        QString invoer;
        tekst::Bericht bericht;
    };
    namespace jn = tekst::Jaarnieuw;
    for (const Geval& g : {Geval{Veld(p, huidig), jn::BestaatAl}, Geval{QStringLiteral("abcd"), jn::GeenJaar},
                           Geval{QStringLiteral("1979"), jn::BuitenBereik}, Geval{QStringLiteral("2101"), jn::BuitenBereik}}) {
        SCOPED_TRACE(g.invoer.toStdString());
        f.jaarVak->setText(g.invoer);
        f.maakKnop->click();
        ASSERT_EQ(o.ui.messages.size(), 1u);
        EXPECT_EQ(o.ui.messages[0].second, p.Bericht(g.bericht));
        o.ui.messages.clear();
        EXPECT_TRUE(f.isVisible());
    }
    EXPECT_EQ(f.jaarVak->text(), Veld(p, huidig + 1)); // a refused number puts the next season back

    o.ui.answers = {Answer::Cancel};
    f.maakKnop->click();
    EXPECT_EQ(o.ui.questions, std::vector<QString>{p.Bericht(tekst::Jaarnieuw::VraagMaken)});
    EXPECT_FALSE(SeizoenBestaat(p.db, huidig + 1));
    EXPECT_TRUE(f.isVisible());

    const TJaargeg geladen = p.Jaargegevens;
    o.ui.answers = {Answer::Ok};
    f.maakKnop->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(SeizoenBestaat(p.db, huidig + 1));
    EXPECT_EQ(p.sel.HuidigJaar, huidig);
    EXPECT_EQ(p.Jaargegevens, geladen);
    EXPECT_TRUE(o.ui.messages.empty());
}

// The main window, recording which competitions' highest values it was asked for, and whether a
// transaction was open then; it gives none.
class HoogsteWaardeDiensten : public AlgemeenDiensten {
public:
    Programma* p = nullptr;
    QStringList gevraagd;
    std::optional<int> VraagHoogsteWaarde(int groep, int aantalSpelers) override
    {
        gevraagd << QStringLiteral("%1/%2: %3%4").arg(p->sel.HuidigJaar).arg(groep).arg(aantalSpelers).arg(p->db.inTransaction() ? " in a transaction" : "");
        return std::nullopt;
    }
    bool TestHoogsteWaarde(int groep) override
    {
        ADD_FAILURE() << "highest value of competition " << groep << " tested while the new season is written";
        return false;
    }
};

TEST(SeasonsUiNieuw, MadeWithoutTheRegisterItNumbersByTheRegisterTestsTheHighestValueAndCloses)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    o.zetAlgemeen([](TAlgemeen& a) { a.Ledenregistratie = false; });
    const int jaar = p.sel.HuidigJaar;
    // Two provisional members who play in competition 1; the first played an external game valued per
    // team and board.
    ClubBouwer club(p.db, jaar);
    for (int lid : {-1, -2})
        club.lid({.lidnr = lid, .spelernummer = -lid, .speeltIntern = true}).deelnemer({.lidnr = lid, .speelt = true});
    club.uitslag({.lidnr = -1, .ronde = 1, .soort = WedstrijdType::Extern, .tegenstander = TegenstanderVanReden(TeamBordRedenNr(1, 4))});
    // A Keizer competition whose highest value leaves no room for its two players.
    p.Competitiegegevens.Gegevens[1].PuntenSysteem = int(PuntenSysteem::Keizer);
    p.Competitiegegevens.Gegevens[1].HoogsteWaarde = 1;
    p.Competitiegegevens.Gegevens[1].WaardeVerschil = 2;
    HoogsteWaardeDiensten d;
    d.p = &p;
    TJaarnieuwForm f(p, d);
    f.show();
    o.ui.answers = {Answer::Ok};
    f.maakKnop->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(d.gevraagd, QStringList{QStringLiteral("%1/1: 2").arg(jaar + 1)});
    QList<int> nummers;
    for (const db::Row& r : p.db.query(QStringLiteral("SELECT LidNummer FROM Leden WHERE Jaar = %1 ORDER BY Spelernummer")
                                           .arg(jaar + 1))
                                .all())
        nummers << r.getInt(u"LidNummer");
    EXPECT_EQ(nummers, (QList<int>{-4, -3}));
    EXPECT_TRUE(o.ui.messages.empty());
}

// A member number is handed out once over all seasons, through the dialogs and in either language: a season deleted
// with "Delete season data" (its members numbered 1 and 12, beyond the current season's 5) gives none of its numbers
// to the member "Make new season data" then carries over, though a tournament player is numbered above them all.
TEST(SeasonsUiNieuw, ADeletedSeasonsNumbersAreNotHandedOutAgain)
{
    for (const int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        o.zetAlgemeen([](TAlgemeen& a) { a.Ledenregistratie = true; });
        const int jaar = p.sel.HuidigJaar;
        ClubBouwer(p.db, jaar - 1).seizoen().spelers(1).speler(12, QStringLiteral("Lena"), QStringLiteral("Speler12"));
        ClubBouwer(p.db, jaar).lid({.lidnr = 5, .spelernummer = 1}).toernooiSpeler(10001, QStringLiteral("Ida"), QStringLiteral("Toernooi"));

        TJaarVerwijderForm weg(p, o.d);
        weg.show();
        JaarnieuwToets(weg, Qt::Key_F1); // the season before
        o.ui.answers = {Answer::Ok};
        weg.actieKnop->click();
        ASSERT_EQ(weg.result(), QDialog::Accepted);
        ASSERT_FALSE(SeizoenBestaat(p.db, jaar - 1));

        HoogsteWaardeDiensten d;
        d.p = &p;
        TJaarnieuwForm f(p, d);
        f.show();
        o.ui.answers = {Answer::Ok};
        f.maakKnop->click();
        ASSERT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(p.db.scalar(QStringLiteral("SELECT group_concat(LidNummer) FROM Leden WHERE Jaar = %1").arg(jaar + 1)).toString(),
                  QStringLiteral("13"));
    }
}

TEST(SeasonsUiNieuw, TheStartUpOffersItWhenTheCurrentSeasonIsMissing)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    const int vorig = p.sel.HuidigJaar;
    ClubBouwer(p.db, vorig).lid({.lidnr = 1});
    StartDiensten d;
    d.p = &p;
    d.ui = &o.ui;
    // A start one season later: the current season is missing, the one before exists.
    p.sel.HuidigJaar = vorig + 1;
    ASSERT_TRUE(InitJaar(p, d));
    EXPECT_EQ(d.log.count(QStringLiteral("NieuwSeizoenDialoog")), 1);
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].second, p.Bericht(tekst::Hoofdvenster::GeenSeizoenGegevens));
    EXPECT_EQ(p.sel.HuidigJaar, vorig + 1);
    // The season was made from the one before, its member carried, not the first-season rows.
    EXPECT_EQ(p.db.count(QStringLiteral("Leden"), {{QStringLiteral("Jaar"), vorig + 1}, {QStringLiteral("Spelernummer"), 1}}), 1);
}

} // namespace club::test
