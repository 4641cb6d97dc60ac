// The participants dialogs offscreen, in both languages: a member added to a competition through the
// add dialog and the editor, then changed, stepped through and removed from the players list.
#include "clubbouwer.h"
#include "deelnemerhulp.h"
#include "elkvak.h"
#include "getalgevallen.h"
#include "knopbeelden.h"

#include "program/shell/opstart.h"

#include "app/ui/kit/mycontrols.h"
#include "competition/participants/spelerslijst.h"
#include "competition/participants/ui/deelnemerform.h"
#include "competition/participants/ui/overigeforms.h"
#include "competition/participants/ui/spelerslijstform.h"
#include "tekst/participants.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace club::test {
namespace {

using namespace participants;

struct Dialogen : DeelnemerTest, ::testing::WithParamInterface<int> {
    Dialogen()
    {
        p.sel.HuidigeTaal = GetParam();
        lid(1, QStringLiteral("Anna"), QStringLiteral("Aalders"), 1850);
        lid(2, QStringLiteral("Bram"), QStringLiteral("Bos"), 1700);
        lid(3, QStringLiteral("Cees"), QStringLiteral("Claes"), 1600);
        deelnemer(1);
        deelnemer(3);
    }
    // Runs `stap` on the modal dialog that the next call opens.
    template <class Form>
    static void Straks(std::function<void(Form&)> stap)
    {
        QTimer::singleShot(0, [stap] {
            auto* f = qobject_cast<Form*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            stap(*f);
        });
    }
    static QPushButton* Knop(QWidget& f, int nr) { return f.findChild<QPushButton*>(QStringLiteral("BitBtn%1").arg(nr)); }
    static void Kies(TMyListView* l, int lid)
    {
        l->clearSelection();
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            if (l->topLevelItem(i)->data(0, Qt::UserRole).toInt() == lid) {
                l->setCurrentItem(l->topLevelItem(i));
                l->topLevelItem(i)->setSelected(true);
            }
    }
    static std::vector<int> Leden(TMyListView* l)
    {
        std::vector<int> uit;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            uit.push_back(l->topLevelItem(i)->data(0, Qt::UserRole).toInt());
        return uit;
    }
};

TEST_P(Dialogen, EenLidToevoegenWijzigenDoorlopenEnVerwijderen)
{
    TIntSpelerWijzigenForm lijst(p, diensten);
    EXPECT_EQ(Leden(lijst.spelersLijst), (std::vector<int>{1, 3}));
    EXPECT_FALSE(lijst.windowTitle().isEmpty());
    {
        TIntSpelergegevensForm overzicht(p, diensten, 1);
        TToevoegenAanGroepForm toevoegen(p, diensten);
    }
    EXPECT_TRUE(ui.messages.empty()); // every text found its control

    // Adding: the add dialog offers member 2 only; the editor proposes his values and stores them.
    Straks<TToevoegenAanGroepForm>([](TToevoegenAanGroepForm& t) {
        EXPECT_EQ(Leden(t.ledenLijst), (std::vector<int>{2}));
        Kies(t.ledenLijst, 2);
        Straks<TWijzigIntSpelerForm>([](TWijzigIntSpelerForm& e) {
            EXPECT_EQ(e.Lid(), 2);
            EXPECT_EQ(e.NaamVak->text(), QStringLiteral("Bram Bos"));
            EXPECT_EQ(e.StartratingVak->text(), QStringLiteral("1700"));
            EXPECT_TRUE(e.SpeeltVink->isChecked());
            EXPECT_FALSE(e.VorigeSpelerKnop->isVisible()); // opened for one member: no stepping
            e.StartafzeggingenVak->setText(QStringLiteral("2"));
            emit e.StartafzeggingenVak->textEdited(e.StartafzeggingenVak->text());
            e.SlaOpKnop->click();
        });
        t.voegToeKnop->click();
    });
    ui.answers.push_back(Answer::Yes); // add the selected members?
    lijst.Toevoegen();
    EXPECT_EQ(Leden(lijst.spelersLijst), (std::vector<int>{1, 2, 3}));
    const auto bram = LeesDeelnemer(p.db, 2, 1);
    ASSERT_TRUE(bram);
    EXPECT_EQ(bram->StartRating, 1700);
    EXPECT_EQ(bram->StartAfzeggingen, 2);
    EXPECT_EQ(bram->LidVolgnummer, 3);

    // Changing and stepping: a change to Anna is stored when the user steps on and says Yes, and the
    // competition is marked for recalculation with it, while the editor is still open.
    competitie().Sorteren = false;
    bewaarCompetitie();
    auto gemarkeerd = [this] { return p.db.findRow(QStringLiteral("Groepgeg"), {{"Jaar", Jaar}, {"Groep", 1}})->getBool(u"Sorteren"); };
    Kies(lijst.spelersLijst, 1);
    Straks<TWijzigIntSpelerForm>([this, gemarkeerd](TWijzigIntSpelerForm& e) {
        EXPECT_EQ(e.Lid(), 1);
        EXPECT_TRUE(e.VorigeSpelerKnop->isVisible());
        EXPECT_FALSE(e.VorigeSpelerKnop->isEnabled()); // the first row
        e.StartratingVak->setText(QStringLiteral("1900"));
        emit e.StartratingVak->textEdited(e.StartratingVak->text());
        EXPECT_FALSE(gemarkeerd());
        ui.answers.push_back(Answer::Yes); // store before stepping?
        e.VolgendeSpelerKnop->click();
        EXPECT_TRUE(gemarkeerd());
        EXPECT_EQ(e.Lid(), 2);
        e.VolgendeSpelerKnop->click(); // nothing changed: no question
        EXPECT_EQ(e.Lid(), 3);
        EXPECT_FALSE(e.VolgendeSpelerKnop->isEnabled()); // the last row
        e.AnnuleerKnop->click();
    });
    lijst.Wijzig();
    EXPECT_EQ(LeesDeelnemer(p.db, 1, 1)->StartRating, 1900);
    EXPECT_EQ(lijst.spelersLijst->currentItem()->data(0, Qt::UserRole).toInt(), 3); // the list followed
    EXPECT_TRUE(competitie().Sorteren);

    // Removing: Bram has a result and stays as not playing, Cees has none and goes.
    uitslag(2, 1);
    Kies(lijst.spelersLijst, 2);
    lijst.spelersLijst->topLevelItem(2)->setSelected(true);
    ui.answers.push_back(Answer::Yes); // remove the selected players?
    lijst.Verwijder();
    EXPECT_EQ(Leden(lijst.spelersLijst), (std::vector<int>{1, 2}));
    EXPECT_FALSE(LeesDeelnemer(p.db, 2, 1)->Speelt);
    EXPECT_FALSE(LeesDeelnemer(p.db, 3, 1));

    // Leaving recalculates the competition whose participants changed.
    lijst.reject();
    EXPECT_EQ(diensten.herberekeningen, 1);
}

// One value for none: a club member the editor enters (member 2, no row yet) and a participant whose
// row holds nothing in those columns (member 1: a tournament player's row as it was written, or a row of
// an older database) show the same 0, 0, 0 and no standing reason in the barrier points, the start
// round of a bye, the start apologies and the reason; the new member's row holds 0 in them, and the old
// row reads unchanged. The store and cancel buttons show their pictures, as in every editor.
TEST_P(Dialogen, GeenWaardeIsNulInDeVakkenEnInDeDatabase)
{
    ASSERT_TRUE(p.db.scalar(QStringLiteral("SELECT StartRondeOneven IS NULL AND StandaardAfwReden IS NULL FROM LedenGrp "
                                           "WHERE LidNummer = 1 AND Groep = 1")).toBool());
    const QString geen = VasteRedenTeksten(om()).value(GeenAfwReden);
    ASSERT_FALSE(geen.isEmpty());
    for (const int lid : {2, 1}) {
        SCOPED_TRACE(lid);
        TWijzigIntSpelerForm e(p, diensten, lid);
        EXPECT_EQ(e.BarriereVak->text(), QStringLiteral("0,0"));
        EXPECT_EQ(e.StartrondeOnevenVak->text(), QStringLiteral("0"));
        EXPECT_EQ(e.StartafzeggingenVak->text(), QStringLiteral("0"));
        EXPECT_EQ(e.RedenKeuze->currentData().toInt(), GeenAfwReden);
        EXPECT_EQ(e.RedenKeuze->currentText(), geen);
        EXPECT_EQ(BeeldNaam(*e.SlaOpKnop, e.SlaOpKnop->icon()), QStringLiteral("save"));
        EXPECT_EQ(BeeldNaam(*e.AnnuleerKnop, e.AnnuleerKnop->icon()), QStringLiteral("cross"));
        EXPECT_EQ(BeeldNaam(*e.HelpKnop, e.HelpKnop->icon()), QStringLiteral("help"));
        EXPECT_TRUE(KnopBeeldFouten(e).empty());
        if (lid == 2) {
            e.SlaOpKnop->click();
            EXPECT_NE(e.result(), 0);
        } else {
            e.reject(); // nothing to ask: the empty columns read as what the boxes show
            EXPECT_EQ(e.result(), Geannuleerd);
        }
    }
    EXPECT_EQ(p.db.scalar(QStringLiteral("SELECT COUNT(*) FROM LedenGrp WHERE LidNummer = 2 AND Groep = 1 AND BarrierePunten = 0 "
                                         "AND StartRondeOneven = 0 AND StartAfzeggingen = 0 AND StandaardAfwReden = 0")).toInt(), 1);
    EXPECT_TRUE(ui.messages.empty());
}

// Anna, without results, stands in the pairing of round 2: the list keeps her and says so, naming her and
// the round; Cees, in no pairing, goes.
TEST_P(Dialogen, WieInEenOpenIndelingStaatBlijftMetDieRonde)
{
    ClubBouwer(p.db, Jaar).indeling(1, 2, 1, 1, 2);
    TIntSpelerWijzigenForm lijst(p, diensten);
    Kies(lijst.spelersLijst, 1);
    lijst.spelersLijst->topLevelItem(1)->setSelected(true);
    ui.answers = {Answer::Yes}; // remove the selected players?
    lijst.Verwijder();
    EXPECT_EQ(Leden(lijst.spelersLijst), (std::vector<int>{1}));
    ASSERT_TRUE(LeesDeelnemer(p.db, 1, 1));
    EXPECT_TRUE(LeesDeelnemer(p.db, 1, 1)->Speelt);
    EXPECT_FALSE(LeesDeelnemer(p.db, 3, 1));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].second.contains(QStringLiteral("Anna Aalders"))) << ui.messages[0].second.toStdString();
    EXPECT_TRUE(ui.messages[0].second.contains(GetParam() == 1 ? QStringLiteral("ronde 2") : QStringLiteral("round 2")))
        << ui.messages[0].second.toStdString();
}

TEST_P(Dialogen, DeLegeLaatsteCompetitieMagWeg)
{
    lid(4, QStringLiteral("Dirk"), QStringLiteral("Dam"));
    deelnemer(4, 2);
    ClubBouwer(p.db, Jaar).afwezig(4, 2, 3, int(WedstrijdType::Afgezegd));
    p.sel.HuidigeGroep = 2;
    p.Jaargegevens.StandaardGroep = 2;
    TIntSpelerWijzigenForm lijst(p, diensten);
    ui.answers = {Answer::Yes, Answer::Yes}; // remove the player, then the emptied competition
    lijst.Verwijder();
    EXPECT_EQ(p.Jaargegevens.AantalGroepen, 1);
    EXPECT_EQ(p.Jaargegevens.StandaardGroep, 1);
    EXPECT_EQ(p.sel.HuidigeGroep, 1);
    EXPECT_EQ(Leden(lijst.spelersLijst), (std::vector<int>{1, 3}));
    // Nothing of the deleted competition stays behind for a later one of the same number.
    EXPECT_EQ(aantal(QStringLiteral("AfwRonden"), 2), 0);
    EXPECT_EQ(aantal(QStringLiteral("Groepgeg"), 2), 0);
}

TEST_P(Dialogen, HetEditorVeldWeigertEenFoutGetalEnBlijftOpen)
{
    TWijzigIntSpelerForm e(p, diensten, 1);
    e.VanafRondeVak->setText(QStringLiteral("0"));
    emit e.VanafRondeVak->textEdited(e.VanafRondeVak->text());
    e.SlaOpKnop->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].second.contains(p.Bericht(tekst::DeelnemerWijzigen::VeldSpeeltVanafRonde)));
    EXPECT_EQ(e.result(), 0); // still open
    // Closing asks before the change goes; No throws it away and nothing was saved.
    ui.answers.push_back(Answer::No);
    e.reject();
    EXPECT_EQ(e.result(), Geannuleerd);
    EXPECT_EQ(LeesDeelnemer(p.db, 1, 1)->RondeVanStartPunten, 1);
}

TEST_P(Dialogen, DePuntenvakkenNemenDeGetallenVanDeTaalVanHetProgramma)
{
    // The program's language on a system of the other language, as the start sets them.
    const int taal = GetParam();
    ZetFormaatinstellingen(p, taal == TaalEngels ? QLocale(QLocale::Dutch, QLocale::Netherlands)
                                                 : QLocale(QLocale::English, QLocale::UnitedStates));
    ZetGetalnotatie(p);
    struct Vak {
        const char* naam;
        QLineEdit* TWijzigIntSpelerForm::*vak;
        double Deelnemer::*veld;
    };
    const Vak vakken[] = {{"barrier points", &TWijzigIntSpelerForm::BarriereVak, &Deelnemer::BarrierePunten},
                          {"points of rounds not played", &TWijzigIntSpelerForm::NietGespeeldVak, &Deelnemer::BeginPunten},
                          {"start points", &TWijzigIntSpelerForm::StartpuntenVak, &Deelnemer::BeginPuntenKeizer}};
    for (const Vak& v : vakken) {
        for (const Getalgeval& g : Getalgevallen(taal, EditorPuntenveld.decimalen)) {
            SCOPED_TRACE(std::string(v.naam) + ": " + g.tekst.toStdString());
            const double voor = (*LeesDeelnemer(p.db, 1, 1)).*v.veld;
            {
                TWijzigIntSpelerForm e(p, diensten, 1);
                QLineEdit* vak = e.*v.vak;
                vak->clear();
                QTest::keyClicks(vak, g.tekst);
                if (g.waarde)
                    EXPECT_TRUE(vak->text() == g.tekst && vak->hasAcceptableInput());
                else
                    EXPECT_FALSE(vak->text() == g.tekst && vak->hasAcceptableInput()) << vak->text().toStdString();
                // The save reads the whole text as it stands.
                vak->setText(g.tekst);
                emit vak->textEdited(g.tekst);
                ui.messages.clear();
                e.SlaOpKnop->click();
                EXPECT_EQ(ui.messages.size(), g.waarde ? 0u : 1u);
                EXPECT_EQ(e.result() != 0, g.waarde.has_value()); // a refusal keeps the editor open
            }
            if (!g.waarde) {
                EXPECT_EQ((*LeesDeelnemer(p.db, 1, 1)).*v.veld, voor);
                continue;
            }
            EXPECT_DOUBLE_EQ((*LeesDeelnemer(p.db, 1, 1)).*v.veld, *g.waarde);
            TWijzigIntSpelerForm e(p, diensten, 1);
            EXPECT_EQ((e.*v.vak)->text(), g.een);
        }
    }
}

// In an Alkmaar competition the barrier box edits the rating value's barrier points, a whole number:
// a decimal is refused as it is typed, and what is stored lands in that field, not in the barrier
// points of the other scoring systems.
TEST_P(Dialogen, DeAlkmaarBarrierepuntenZijnDieVanDeRatingwaarde)
{
    competitie().PuntenSysteem = int(PuntenSysteem::Alkmaar);
    competitie().HoogsteWaardeAlkmaar = 20;
    competitie().RatingWaardeMaxRating = 4;
    competitie().WaardeVerschil = 1;
    bewaarCompetitie();
    const double barriereVoor = LeesDeelnemer(p.db, 1, 1)->BarrierePunten;
    TWijzigIntSpelerForm e(p, diensten, 1);
    QLineEdit* vak = e.Velden().Vak<&Deelnemer::RatingwaardeBarrierePunten>();
    ASSERT_NE(vak, nullptr);
    EXPECT_FALSE(vak->isHidden());
    EXPECT_TRUE(e.Velden().Vak<&Deelnemer::BarrierePunten>()->isHidden());

    vak->clear();
    ui.messages.clear();
    QTest::keyClicks(vak, QStringLiteral("4") + p.Formaatinstellingen.DecimalSeparator);
    EXPECT_EQ(vak->text(), QStringLiteral("4"));
    // The refusal is told beside the box with the whole numbers' message.
    const QString naam = p.Bericht(tekst::DeelnemerWijzigen::VeldBarrierepunten);
    const auto* noot = e.findChild<QLabel*>(QStringLiteral("Weigering"), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(noot && !noot->isHidden());
    EXPECT_EQ(noot->text(), p.Bericht(tekst::DeelnemerWijzigen::GeenGeheelGetal).arg(naam));
    EXPECT_TRUE(ui.messages.empty());
    vak->setText(QStringLiteral("46"));
    emit vak->textEdited(vak->text());
    ASSERT_TRUE(e.SlaGegevensOp());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(LeesDeelnemer(p.db, 1, 1)->RatingwaardeBarrierePunten, 46);
    EXPECT_EQ(LeesDeelnemer(p.db, 1, 1)->BarrierePunten, barriereVoor);
}

TEST_P(Dialogen, EenOnbekendLidMeldtDatErNietsIsOpgeslagen)
{
    TWijzigIntSpelerForm e(p, diensten, 77);
    e.SlaOpKnop->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].first, MessageKind::Error);
    EXPECT_EQ(e.result(), Geannuleerd);
}

TEST_P(Dialogen, KopieerRatingKopieertNaarDeGekozenCompetitie)
{
    deelnemer(1, 2);
    deelnemer(3, 2);
    TCopyRatingForm f(p, diensten);
    EXPECT_EQ(f.Van(), 1);
    EXPECT_EQ(f.Naar(), 2);
    // Both competition boxes show their competition whole (the source box showed "1     Inte").
    f.show();
    for (const TCompetitieKeuze* k : {f.vanKeuze, f.naarKeuze})
        EXPECT_GE(k->width(), k->sizeHint().width()) << k->currentText().toStdString();
    f.bronKeuze->setItemIndex(int(RatingBron::Bondsrating));
    ui.answers.push_back(Answer::Yes);
    f.kopieerKnop->click();
    EXPECT_EQ(LeesDeelnemer(p.db, 1, 2)->StartRating, 1850);
    EXPECT_EQ(LeesDeelnemer(p.db, 3, 2)->StartRating, 1600);
    EXPECT_EQ(diensten.herberekeningen, 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].second.contains(QLatin1String("2")));
}

TEST_P(Dialogen, ToetsenVanDeLijstEnDeCompetitiekeuze)
{
    lid(4, QStringLiteral("Dirk"), QStringLiteral("Dam"));
    deelnemer(4, 2);
    TIntSpelerWijzigenForm lijst(p, diensten);
    auto druk = [](QWidget* w, int toets, Qt::KeyboardModifiers mod) {
        QKeyEvent e(QEvent::KeyPress, toets, mod);
        QApplication::sendEvent(w, &e);
    };
    // The keypad's 5 and 6 step like F5 and F6, in the list and in the competition box; a 6 of the
    // main keyboard does not.
    const struct {
        QWidget* waar;
        int toets;
        Qt::KeyboardModifiers mod;
        int groep;
    } stappen[] = {
        {lijst.spelersLijst, Qt::Key_6, Qt::KeypadModifier, 2}, {lijst.spelersLijst, Qt::Key_5, Qt::KeypadModifier, 1},
        {lijst.competitieKeuze, Qt::Key_6, Qt::KeypadModifier, 2}, {lijst.competitieKeuze, Qt::Key_5, Qt::KeypadModifier, 1},
        {lijst.competitieKeuze, Qt::Key_F6, Qt::NoModifier, 2},    {lijst.spelersLijst, Qt::Key_F5, Qt::NoModifier, 1},
        {lijst.spelersLijst, Qt::Key_6, Qt::NoModifier, 1},
    };
    for (const auto& s : stappen) {
        druk(s.waar, s.toets, s.mod);
        EXPECT_EQ(lijst.Sel().HuidigeGroep, s.groep) << s.toets;
    }
    EXPECT_EQ(p.sel.HuidigeGroep, 1) << "the competition the list steps to is the list's own";
    // The keypad's decimal key removes the selected players, as Delete does.
    Kies(lijst.spelersLijst, 3);
    ui.answers.push_back(Answer::Yes); // remove the selected players?
    druk(lijst.spelersLijst, Qt::Key_Comma, Qt::KeypadModifier);
    EXPECT_EQ(Leden(lijst.spelersLijst), (std::vector<int>{1}));
    EXPECT_TRUE(ui.answers.empty());
}

// The editor closes through the session of the row shown: every box, tick and choice of the row that the
// user can reach counts, and closing asks before it goes; closing without a change asks nothing, also
// for a new participant's proposals; Yes stores what was typed.
TEST_P(Dialogen, DeEditorVraagtBijSluitenNaElkeWijziging)
{
    QStringList geprobeerd;
    TWijzigIntSpelerForm leeg(p, diensten, 1);
    for (size_t i = 0; i < leeg.Velden().Tabel().size(); ++i) {
        const QString naam = leeg.Velden().Besturing(i)->objectName();
        TWijzigIntSpelerForm e(p, diensten, 1);
        e.show();
        QWidget* w = e.Velden().Besturing(i);
        if (!w->isVisible() || !w->isEnabled())
            continue;
        SCOPED_TRACE(naam.toStdString());
        geprobeerd << naam;
        if (auto* vink = qobject_cast<QCheckBox*>(w))
            vink->click();
        else
            VeranderVak(e, naam);
        ui.answers = {Answer::No};
        e.reject();
        EXPECT_EQ(ui.questions.size(), 1u) << "changed, and closing did not ask";
        EXPECT_EQ(e.result(), Geannuleerd);
        ui.questions.clear();
        ui.messages.clear();
    }
    for (const char* vak : {"CheckBox1", "CheckBox2", "Edit12", "Edit5", "Edit7", "MyComboBox2"})
        EXPECT_TRUE(geprobeerd.contains(QLatin1String(vak))) << vak;
    EXPECT_EQ(LeesDeelnemer(p.db, 1, 1)->StartAfzeggingen, 0) << "nothing stored";

    for (int lid : {1, 2}) { // a stored participant and a new one
        TWijzigIntSpelerForm e(p, diensten, lid);
        e.reject();
        EXPECT_TRUE(ui.questions.empty()) << lid;
        EXPECT_EQ(e.result(), Geannuleerd) << lid;
    }
    EXPECT_FALSE(LeesDeelnemer(p.db, 2, 1)) << "the new participant's proposals were not stored";

    TWijzigIntSpelerForm e(p, diensten, 1);
    e.StartafzeggingenVak->setText(QStringLiteral("2"));
    emit e.StartafzeggingenVak->textEdited(e.StartafzeggingenVak->text());
    ui.answers = {Answer::Yes};
    e.reject();
    EXPECT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(e.result(), DataGewijzigd);
    EXPECT_EQ(LeesDeelnemer(p.db, 1, 1)->StartAfzeggingen, 2);
}

INSTANTIATE_TEST_SUITE_P(Talen, Dialogen, ::testing::Values(1, 2));

} // namespace
} // namespace club::test
