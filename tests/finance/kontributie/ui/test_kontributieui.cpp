// The contributions' dialogs offscreen over a started program, in both languages: every text has its
// control; a member's contribution changed through its editor (the amount as the language types it, a
// kind proposing its amount, closing asks first); the contribution run (every kind of member charged,
// an aspirant and a pupil on the others' account, nobody left out) and the relations' totals from
// their progress dialogs; and the member dialogs opening the contribution editor of a new member.
#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "elkvak.h"

#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "finance/kontributie/ui/kontributieform.h"
#include "finance/kontributie/ui/voortgangforms.h"
#include "finance/poorten.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/relaties.h"
#include "members/tabellen/leden.h"
#include "members/ui/lidtoevoegenform.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace club::test {
namespace {

using namespace financien;

// A started program whose season books seniors on 8000 and youth on 8100, with two members.
void Leden(Programma& p)
{
    p.Jaargegevens.RekeningSenioren = 8000;
    p.Jaargegevens.RekeningJeugd = 8100;
    p.Jaargegevens.KontributieSenioren = db::Currency::fromWhole(120);
    p.Jaargegevens.KontributieSeniorenSpec = db::Currency::fromWhole(80);
    ClubBouwer c(p.db, p.sel.HuidigJaar);
    c.speler(1, QStringLiteral("Anna"), QStringLiteral("Berg"), {.lidnr = 1, .soortLid = 0});
    c.speler(2, QStringLiteral("Bram"), QStringLiteral("Dijk"), {.lidnr = 2, .soortLid = 1});
}

TEST(KontributieUi, VerplichtingenEnKontributieInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        SCOPED_TRACE(taal);
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        Leden(p);
        // An aspirant and a pupil, charged the others' contribution on the others' account.
        p.Jaargegevens.RekeningOverige = 9000;
        p.Jaargegevens.KontributieOverigeSpelers = db::Currency::fromWhole(40);
        ClubBouwer(p.db, p.sel.HuidigJaar)
            .speler(3, QStringLiteral("Cor"), QStringLiteral("Vos"), {.lidnr = 3, .soortLid = int(SoortLid::Aspirant)})
            .speler(4, QStringLiteral("Daan"), QStringLiteral("Wit"), {.lidnr = 4, .soortLid = int(SoortLid::Pupil)});
        {
            TProlongerenForm f(p, o.d);
            const tekst::Plaats run = tekst::Prolongeren::plaats;
            EXPECT_EQ(LeesObjectTekst(p, run, &f), 0);
            EXPECT_EQ(f.windowTitle(), p.teksten.Lees(taal, run.Hmnu(), run.Mnu(), run.Smnu(), run.Prog(), 7, 0).Tekst);
            f.show();
            QTRY_VERIFY(!f.isVisible());
            EXPECT_EQ(f.result(), QDialog::Accepted);
        }
        const int relatie = *RelatieVanLid(p.db, 1, p.sel.HuidigJaar);
        EXPECT_EQ(LeesBoekstuk(p.db, p.sel.HuidigJaar, 2, 1)->Relatienummer, relatie);
        EXPECT_EQ(LeesBoekstuk(p.db, p.sel.HuidigJaar, 2, 1)->Bedrag, db::Currency::fromWhole(120));
        for (int stuk : {3, 4}) {
            const std::optional<Boekstuk> b = LeesBoekstuk(p.db, p.sel.HuidigJaar, 2, stuk);
            ASSERT_TRUE(b && b->Regels.size() == 1u) << stuk;
            EXPECT_EQ(b->Bedrag, db::Currency::fromWhole(40)) << stuk;
            EXPECT_EQ(b->Regels.front().Rekeningnummer, 9000) << stuk;
        }
        {
            TWijzigFinSpelerForm f(p, o.d, 1);
            EXPECT_EQ(LeesObjectTekst(p, tekst::WijzigFinSpeler::plaats, &f), 0);
            f.show();
            EXPECT_EQ(f.naamVak->text(), QStringLiteral("Anna Berg"));
            EXPECT_TRUE(f.naamVak->isReadOnly());
            EXPECT_EQ(f.soortKeuze->count(), 7);
            EXPECT_EQ(f.bedragVak->text(), taal == TaalNederlands ? QStringLiteral("120,00") : QStringLiteral("120.00"));
            // Another kind proposes its amount; the box takes only what the language writes.
            f.soortKeuze->setCurrentIndex(2);
            emit f.soortKeuze->activated(2);
            EXPECT_EQ(f.bedragVak->text(), taal == TaalNederlands ? QStringLiteral("80,00") : QStringLiteral("80.00"));
            f.bedragVak->selectAll();
            QTest::keyClicks(f.bedragVak, taal == TaalNederlands ? QStringLiteral("85,5x") : QStringLiteral("85.5x"));
            EXPECT_EQ(f.bedragVak->text(), taal == TaalNederlands ? QStringLiteral("85,5") : QStringLiteral("85.5"));
            // Closing asks; Cancel stays, Yes stores.
            o.ui.questions.clear();
            o.ui.answers = {Answer::Cancel};
            f.reject();
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(o.ui.questions, std::vector<QString>{p.Bericht(tekst::WijzigFinSpeler::Opslaan)});
            o.ui.answers = {Answer::Yes};
            f.reject();
            EXPECT_EQ(f.result(), QDialog::Accepted);
        }
        EXPECT_EQ(KontributieLidVan(p.db, 1)->SoortKontributie, 2);
        EXPECT_EQ(LeesBoekstuk(p.db, p.sel.HuidigJaar, 2, 1)->Bedrag, db::Currency::fromUnits(855000));
        {
            // Nothing changed: closes without asking, as not stored.
            TWijzigFinSpelerForm f(p, o.d, 2);
            f.show();
            f.opslaanKnop->click();
            EXPECT_EQ(f.result(), QDialog::Rejected);
        }
        {
            TDCAdminForm f(p, o.d);
            EXPECT_EQ(LeesObjectTekst(p, tekst::DCAdmin::plaats, &f), 0);
            f.show();
            QTRY_VERIFY(!f.isVisible());
            EXPECT_EQ(f.result(), QDialog::Accepted);
        }
        EXPECT_EQ(p.db.findRow(QStringLiteral("DebCredt"), {{QStringLiteral("Relatienummer"), relatie}})->getCurrency(u"Debet"),
                  db::Currency::fromUnits(855000));
        EXPECT_TRUE(o.neemMeldingen().isEmpty());
    }
}

// Closing a member's contribution asks whenever its kind or its amount was changed.
TEST(KontributieUi, ElkVakTeltBijSluiten)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    Leden(p);
    {
        TProlongerenForm f(p, o.d);
        f.show();
        QTRY_VERIFY(!f.isVisible());
    }
    o.ui.messages.clear();
    const QStringList vakken = ElkVakVraagtBijSluiten(o.ui, [&] { return std::make_unique<TWijzigFinSpelerForm>(p, o.d, 1); });
    EXPECT_EQ(vakken.size(), 2);
    EXPECT_TRUE(vakken.contains(QStringLiteral("MyComboBox1")));
    EXPECT_TRUE(vakken.contains(QStringLiteral("Edit2")));
    EXPECT_EQ(KontributieLidVan(p.db, 1)->Kontributie, db::Currency::fromWhole(120));
}

// The window's services with the contribution editor recorded; over program `echt` the editor itself
// opens, and what its amount box shows is recorded before it is stored unchanged.
class KontributieDiensten : public AlgemeenDiensten {
public:
    std::vector<int> geopend; // the members it was opened on
    Programma* echt = nullptr;
    QStringList getoond;
    bool HeeftDialoog(const QString& klasse) const override { return klasse == WijzigFinSpeler.Klasse(); }
    std::optional<int> ToonDialoog(const QString& klasse, QWidget* eigenaar, int Tag, StapLijst*, const Selectie*) override
    {
        if (!HeeftDialoog(klasse))
            return std::nullopt;
        geopend.push_back(Tag);
        if (!echt)
            return int(Afloop::Gesloten);
        TWijzigFinSpelerForm f(*echt, *this, Tag, eigenaar);
        f.show();
        getoond << f.bedragVak->text();
        f.opslaanKnop->click();
        return f.result();
    }
};

// The contribution editor shows its amount as the program's language writes it every time it opens, on
// a system whose own locale writes amounts the other way: made by the member add dialog, opened again,
// another kind stored, and opened twice more.
TEST(KontributieUi, BedragInDeTaalBijElkeOpening)
{
    for (const auto& [taal, systeem] : {std::pair{TaalNederlands, QLocale(QLocale::English, QLocale::UnitedStates)},
                                        std::pair{TaalEngels, QLocale(QLocale::Dutch, QLocale::Netherlands)}}) {
        SCOPED_TRACE(taal);
        AlgemeenOmgeving o(taal, systeem);
        Programma& p = *o.p;
        const bool nl = taal == TaalNederlands;
        o.zetAlgemeen([](TAlgemeen& a) { a.Financieleregistratie = true; });
        p.Jaargegevens.KontributieSenioren = db::Currency::fromWhole(120);
        p.Jaargegevens.KontributieSeniorenSpec = db::Currency::fromUnits(805000);
        ClubBouwer(p.db, p.sel.HuidigJaar).persoon({.nummer = 1, .voornaam = QStringLiteral("Anna"), .naam = QStringLiteral("Berg")});
        KontributieDiensten d;
        d.echt = &p;
        {
            TLedenToevoegenForm f(p, d);
            f.show();
            f.voegToeKnop->click();
        }
        ASSERT_EQ(d.geopend.size(), 1u);
        const int lid = d.geopend.front();
        EXPECT_EQ(d.getoond, QStringList{nl ? QStringLiteral("120,00") : QStringLiteral("120.00")});
        for (int keer = 0; keer < 3; ++keer) {
            SCOPED_TRACE(keer);
            TWijzigFinSpelerForm f(p, o.d, lid);
            f.show();
            if (keer == 0) {
                EXPECT_EQ(f.bedragVak->text(), nl ? QStringLiteral("120,00") : QStringLiteral("120.00"));
                f.soortKeuze->setCurrentIndex(2);
                emit f.soortKeuze->activated(2);
            }
            EXPECT_EQ(f.bedragVak->text(), nl ? QStringLiteral("80,50") : QStringLiteral("80.50"));
            f.opslaanKnop->click();
            EXPECT_EQ(f.result(), keer == 0 ? QDialog::Accepted : QDialog::Rejected);
        }
        EXPECT_EQ(KontributieLidVan(p.db, lid)->Kontributie, db::Currency::fromUnits(805000));
        EXPECT_TRUE(o.neemMeldingen().isEmpty());
    }
}

TEST(KontributieUi, NieuwLidOpentDeKontributie)
{
    for (bool financieel : {false, true}) {
        SCOPED_TRACE(financieel);
        AlgemeenOmgeving o;
        Programma& p = *o.p;
        o.zetAlgemeen([financieel](TAlgemeen& a) { a.Financieleregistratie = financieel; });
        p.Competitiegegevens.Gegevens[1].AantalBordenPerpartij = 1;
        ClubBouwer(p.db, p.sel.HuidigJaar).persoon({.nummer = 1, .voornaam = QStringLiteral("Anna"), .naam = QStringLiteral("Bakker")});
        KontributieDiensten d;
        TLedenToevoegenForm f(p, d);
        f.show();
        f.voegToeKnop->click();
        const int lid = p.db.scalar(QStringLiteral("SELECT LidNummer FROM Leden")).toInt();
        ASSERT_GT(lid, 0);
        EXPECT_EQ(d.geopend, financieel ? std::vector<int>{lid} : std::vector<int>{});
        EXPECT_EQ(KontributieLidVan(p.db, lid)->kontributie, financieel);
    }
}

} // namespace
} // namespace club::test
