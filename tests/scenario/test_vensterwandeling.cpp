// Every dialog of the program opened over a played season whose names look like markup: a label that
// shows a name shows it as it stands (never bold, never a link), and a help, print or JPG button shows
// the program's own picture of its command.
#include "seizoen.h"

#include "program/window/dialoogregister.h"
#include "app/ui/kit/knopiconen.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

using namespace club;
using namespace club::test;

namespace {

const QString Vijandig = QStringLiteral("Bos & <b>Zonen</b>");

bool ZelfdeBeeld(const QIcon& a, const QIcon& b)
{
    return a.pixmap(24, 24).toImage() == b.pixmap(24, 24).toImage();
}

} // namespace

TEST(ScenarioVensters, NamesShowAsTheyStandAndHelpAndPrintShowTheirPictures)
{
    QTemporaryDir dir;
    Seizoen s(dir.path());
    ASSERT_NO_FATAL_FAILURE(s.Begin());
    ASSERT_NO_FATAL_FAILURE(s.SpeelRonde(1));
    Programma& p = s.p;
    const int lid = s.leden[0];
    const int persoon = p.db.scalar(QStringLiteral("Select Spelernummer From Leden Where LidNummer = :L"), {{QStringLiteral("L"), lid}}).toInt();
    const int team = s.teamLeden[0];
    // The member's surname, every competition's name, every team's name and the club's name.
    const db::Values naam{{QStringLiteral("N"), Vijandig}};
    p.db.exec(QStringLiteral("Update Spelers Set Naam = :N Where Spelernummer = :S"), {{QStringLiteral("N"), Vijandig}, {QStringLiteral("S"), persoon}});
    p.db.exec(QStringLiteral("Update Groepgeg Set Competitienaam = :N"), naam);
    p.db.exec(QStringLiteral("Update CompetitieTeams Set TeamNaam = :N"), naam);
    p.db.exec(QStringLiteral("Update Clubgeg Set Clubnaam = :N"), naam);
    ASSERT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(p), p.sel, s.d));
    p.sel.HuidigeGroep = Keizer;
    p.sel.HuidigeRonde = p.Competitiegegevens.Gegevens[Keizer].LaatstIngevoerdeRonde;

    const QString helpHint = p.teksten.Lees(p.sel.HuidigeTaal, 2, 2, 1, 0, soorttekst::BitBtn, 2).HintTekst;
    const QString printHint = p.teksten.Lees(p.sel.HuidigeTaal, 2, 2, 1, 0, soorttekst::BitBtn, 8).HintTekst;
    const QString jpgHint = p.teksten.Lees(p.sel.HuidigeTaal, 2, 2, 1, 0, soorttekst::BitBtn, 9).HintTekst;
    ASSERT_EQ(helpHint, QStringLiteral("Help"));
    ASSERT_EQ(printHint, QStringLiteral("Print lijst"));
    ASSERT_EQ(jpgHint, QStringLiteral("Sla printlijst op als JPG"));

    // The dialogs with the Tag each is opened with: a member, a person, a team, a menu.
    const struct {
        const char* klasse;
        int Tag;
    } vensters[] = {
        {"TAlgemeenForm", 0},          {"TWaardepuntenForm", 0},       {"TBarrierepuntenForm", 0},
        {"TSubgroepenForm", 0},        {"TVolgnrVolgordeForm", 0},     {"TUitslagenForm", 0},
        {"TWyzigRondeGegForm", 0},     {"TVerwijderRondenForm", 0},    {"TJaarnieuwForm", 0},
        {"TVeranderJaarForm", 0},      {"TJaarVerwijderForm", 0},      {"TVeranderGroepForm", 0},
        {"TPagesJaarGegDlg", 0},       {"TCyclusnaamForm", 0},         {"TCrossTableForm", 0},
        {"TScoreTableForm", 0},        {"TCompetitieTeamsForm", 0},    {"TCompTeamtoevoegenForm", 0},
        {"TCompTeamWijzigenForm", team}, {"TCompetitieTeamSpelersForm", team}, {"TTeamSpelersToevoegenForm", team},
        {"TPromotieForm", 0},          {"TVerbodenIndForm", lid},      {"TAfwRondenForm", lid},
        {"TVerbodenIndLijstForm", 0},  {"TIndelenForm", 0},            {"TRanglijstForm", 0},
        {"TRatinglijstForm", 0},       {"TStijgerlijstForm", 0},       {"TTPRlijstForm", 0},
        {"TLidmaatschapForm", 0},      {"TLedenToevoegenForm", 0},     {"TSpelerToevoegenForm", 0},
        {"TWijzigSpelerForm", persoon}, {"TSpelergegevensForm", persoon}, {"TWijzigLidForm", lid},
        {"TSpelerlijstForm", 0},       {"TLedenlijstForm", 0},         {"TLidgegevensForm", lid},
        {"TIntSpelerWijzigenForm", 0}, {"TCopyRatingForm", 0},         {"TToevoegenAanGroepForm", 0},
        {"TWijzigIntSpelerForm", lid}, {"TIntSpelergegevensForm", lid}, {"TUitslagenLijstForm", 0},
        {"TAfweziglijstForm", 0},      {"TAfgebrokenForm", 0},         {"TGeenUitslagForm", 0},
        {"TRondegegevensForm", 0},     {"TAfzeggingenLijstForm", 0},   {"TIntRondegegevensForm", lid},
        {"TLijstenindelingForm", 3},
    };
    const DialoogRegister register_ = ProgrammaDialogen();
    QStringList metNaam;
    int knoppen = 0;
    for (const auto& v : vensters) {
        SCOPED_TRACE(v.klasse);
        const DialoogFabriek maak = register_.Fabriek(QLatin1String(v.klasse));
        ASSERT_TRUE(maak);
        std::unique_ptr<QDialog> f = maak(DialoogContext{p, s.d, nullptr, v.Tag});
        ASSERT_TRUE(f);
        f->show();
        QApplication::processEvents();
        bool gezien = false;
        for (const QLabel* l : f->findChildren<QLabel*>())
            if (l->text().contains(QStringLiteral("<b>Zonen</b>"))) {
                gezien = true;
                EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->objectName().toStdString() << " reads the name as markup";
            }
        if (gezien)
            metNaam << QLatin1String(v.klasse);
        for (const QPushButton* k : f->findChildren<QPushButton*>()) {
            if (k->icon().isNull())
                continue; // a button with a caption only
            if (k->toolTip() == helpHint) {
                ++knoppen;
                EXPECT_TRUE(ZelfdeBeeld(k->icon(), HelpIcoon())) << k->objectName().toStdString() << " is help";
            } else if (k->toolTip() == printHint) {
                ++knoppen;
                EXPECT_TRUE(ZelfdeBeeld(k->icon(), PrintIcoon())) << k->objectName().toStdString() << " prints";
            } else if (k->toolTip() == jpgHint) {
                ++knoppen;
                EXPECT_TRUE(ZelfdeBeeld(k->icon(), JpgIcoon())) << k->objectName().toStdString() << " saves pictures";
            }
        }
        f->hide();
    }
    // The name reached the labels of the dialogs that show one person.
    for (const char* klasse : {"TSpelergegevensForm", "TWijzigLidForm", "TLidgegevensForm", "TIntRondegegevensForm"})
        EXPECT_TRUE(metNaam.contains(QLatin1String(klasse))) << klasse << " shows no name; seen in: "
                                                             << metNaam.join(QStringLiteral(", ")).toStdString();
    EXPECT_GT(knoppen, 40);
    for (const auto& [soort, tekst] : s.ui.messages)
        EXPECT_NE(soort, MessageKind::Error) << tekst.toStdString();
}
