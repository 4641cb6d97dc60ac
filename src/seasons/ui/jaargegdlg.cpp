// The season settings dialog.
#include "jaargegdlg.h"
#include "seasons/seizoenwerk.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/hoofdvenster.h"
#include "app/state/programma.h"
#include "seasons/seizoen.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/veldbesturing.h"
#include "competition/standings/competitiewaarden.h"
#include "platform/format.h"
#include "seasons/competitiebeheer.h"
#include "seasons/competitieopslag.h"
#include "seasons/jaargegopties.h"
#include "seasons/jaargegpaginas.h"
#include "seasons/ui/competitiedialogen.h"
#include "seasons/ui/cyclusnaamform.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace club {

struct TPagesJaarGegDlg::Rij {
    char soort;
    int nr;
    int label;
    QString tekst;
};

namespace {
using Rij = TPagesJaarGegDlg::Rij;
#include "jaargegrijen.inc"

using G = TGroepgegRij;

// The whole-number boxes of the competition page and the column each edits.
const std::map<int, int G::*>& GeheleVelden()
{
    static const std::map<int, int G::*> v{
        {2, &G::MaxAantalRonden}, {3, &G::AantalCycli}, {55, &G::AantalSubgroepen},
        {94, &G::AantalBordenPerpartij}, {68, &G::RondenTotVolgendeIndeling}, {147, &G::AantPartijenTotVolgendeIndeling},
        {69, &G::MaxAantalZelfdeKleur}, {96, &G::MaxKleurSaldo}, {97, &G::MaxRangVerschil},
        {75, &G::MinAantalVoorRanglijst}, {5, &G::MaxAantalAfzeggingen}, {128, &G::MaxAantalAfzPerCyclus},
        {6, &G::MaxAantalAfzLaatsteCyclus}, {105, &G::AantalLaatsteRondenMaxAfz}, {106, &G::MaxAantalAfzLaatsteRonden},
        {16, &G::BarrierePunten},
        // Keizer, then Alkmaar: a column both pages show takes the Alkmaar page's value.
        {61, &G::FactorWinst}, {62, &G::FactorRemise}, {63, &G::FactorVerlies}, {64, &G::FactorWinstExtern},
        {82, &G::FactorRemiseExtern}, {83, &G::FactorVerliesExtern}, {86, &G::FactorOneven}, {85, &G::FactorAfgezegd},
        {87, &G::FactorNGBS}, {88, &G::FactorVergetenAfzeggen}, {89, &G::FactorVrijgesteld},
        {90, &G::FactorNietGespRonden}, {56, &G::FactorNaMaxAfzeggingen}, {93, &G::MaxAantalAfzKeizer},
        {91, &G::HoogsteWaarde}, {92, &G::WaardeVerschil}, {151, &G::FactorBovenStartrating},
        {152, &G::StartratingAfzeggen}, {84, &G::FactorStartwrdMeetellen}, {1, &G::AantalRondenAfbStartptn},
        {74, &G::AantalHerberekeningen},
        {107, &G::FactorWinst}, {108, &G::FactorRemise}, {109, &G::FactorVerlies}, {110, &G::FactorWinstExtern},
        {111, &G::FactorRemiseExtern}, {112, &G::FactorVerliesExtern}, {115, &G::FactorOneven},
        {113, &G::FactorAfgezegd}, {116, &G::FactorNGBS}, {117, &G::FactorVergetenAfzeggen},
        {118, &G::FactorVrijgesteld}, {121, &G::FactorNietGespRonden}, {114, &G::FactorNaMaxAfzeggingen},
        {122, &G::MaxAantalAfzKeizer}, {119, &G::HoogsteWaardeAlkmaar}, {120, &G::WaardeVerschil},
        {126, &G::RatingWaardeBarrierePunten}, {127, &G::RatingWaardeBarriereFactor}, {166, &G::ExtraBarrierePunten},
        {145, &G::MaxAantAfzVoorTeam}, {73, &G::PercentageTegenstanders},
    };
    return v;
}
// The Keizer page's boxes come before the Alkmaar page's in this order of reading.
const std::vector<int>& LeesVolgorde()
{
    static const std::vector<int> v = [] {
        std::vector<int> r;
        for (const auto& [nr, veld] : GeheleVelden())
            if (!(nr >= 107 && nr <= 127) && nr != 166 && nr != 145)
                r.push_back(nr);
        for (int nr : {107, 108, 109, 110, 111, 112, 115, 113, 116, 117, 118, 121, 114, 122, 119, 120, 126, 127, 166, 145})
            r.push_back(nr);
        return r;
    }();
    return v;
}
// Points in the club's own decimals (Swiss) and with one decimal (the other systems).
const std::map<int, double G::*>& PuntVelden()
{
    static const std::map<int, double G::*> v{
        {153, &G::PuntenAfzLaatsteRondeCyclus}, {7, &G::PuntenWinst}, {8, &G::PuntenRemise}, {9, &G::PuntenVerlies},
        {10, &G::PuntenOneven}, {11, &G::PuntenAfgezegd}, {12, &G::PuntenVergetenAfzeggen}, {13, &G::PuntenNGBS},
        {14, &G::PuntenVrijgesteld}, {15, &G::PuntenNaMaxAfzeggingen}, {58, &G::PuntenWinstExtern},
        {59, &G::PuntenRemiseExtern}, {60, &G::PuntenVerliesExtern}, {146, &G::PuntenNietGespRonden},
    };
    return v;
}
const std::map<int, double G::*>& EenDecimaalVelden()
{
    static const std::map<int, double G::*> v{
        {98, &G::PuntenWinstKeizer}, {99, &G::PuntenRemiseKeizer}, {100, &G::PuntenVerliesKeizer},
        {123, &G::PuntenWinstKeizer}, {124, &G::PuntenRemiseKeizer}, {125, &G::PuntenVerliesKeizer},
        {70, &G::PuntenWinstBeunder}, {71, &G::PuntenRemiseBeunder}, {72, &G::PuntenVerliesBeunder},
    };
    return v;
}
const std::map<int, bool G::*>& VinkVelden()
{
    static const std::map<int, bool G::*> v{
        {1, &G::RangNummerInclVoorlopig}, {11, &G::RangNummerInclAfgevoerden}, {12, &G::MinAantInclExternePartijen},
        {4, &G::KleurExternMeetellen}, {17, &G::OnevenVorigSeizoenMeetellen}, {18, &G::StartSorterenOpEindVorigSeizoen},
        {20, &G::InterneplusExterneUislagenPerRonde}, {21, &G::VorigeWaardePuntenMeetellen},
        {22, &G::BordpuntenInclOneven}, {23, &G::AantalInternInclReglementair}, {9, &G::CompetitiePerCyclus},
        {15, &G::Wisselkleur}, {10, &G::KnockoutCompetitie}, {14, &G::WPvoorAfzeggen}, {16, &G::WPbijGeenUitslag},
        {3, &G::StartpuntenMeetellen}, {19, &G::PercKeizerInclExt}, {8, &G::VorigeRondenHerberekenen},
        {13, &G::SorterenOpSubgroep},
    };
    return v;
}
// The lists that hold a code of the competition; the lists built per system are filled apart.
const std::map<int, int G::*>& KeuzeVelden()
{
    static const std::map<int, int G::*> v{
        {30, &G::PuntenSysteem}, {31, &G::SubgroepenOp}, {32, &G::IndelenOp}, {33, &G::KleurHoogsteSpeler},
        {34, &G::BarriereOp}, {37, &G::ExtKeizer}, {39, &G::Soortcompetitie}, {45, &G::RemisePresentatie},
        {62, &G::RemisePresentatieKeizer}, {56, &G::SoortWP}, {57, &G::WPBijNietgespeeld},
        {44, &G::RatingWaardeMaxRating}, {38, &G::StartWaardeOp}, {26, &G::SorterenOp}, {27, &G::Sorteren2Op},
        {40, &G::Sorteren3Op}, {41, &G::Sorteren4Op}, {28, &G::SorterenMinOp}, {29, &G::SorterenMin2Op},
        {42, &G::SorterenMin3Op}, {43, &G::SorterenMin4Op},
    };
    return v;
}
constexpr std::array<bool G::*, 7> PercVelden{&G::PercAfgezegd, &G::PercAfgezegdNaMax, &G::PercOneven,
                                              &G::PercVrijgesteld, &G::PercNietGespeeld, &G::PercVergetenAfz,
                                              &G::PercExtern};

// The team and poule columns: team poule list, team number; poule teams, boards, class, colour, number.
struct Kolom {
    int teamLijst, teamLabel, teams, borden, klasse, kleur, pouleLabel;
};
Kolom KolomNamen(int k)
{
    if (k <= 10)
        return {5 + k, 48 + k, 24 + k, 34 + k, 44 + k, 15 + k, 58 + k};
    if (k <= 15)
        return {35 + k, 148 + k, 118 + k, 123 + k, 128 + k, 40 + k, 153 + k};
    if (k == 16)
        return {58, 183, 148, 149, 150, 59, 184};
    return {46 + k, 176 + k, 137 + k, 141 + k, 145 + k, 50 + k, 180 + k};
}

// The Keizer and Beunder points take one decimal.
constexpr Decimaalveld EenDecimaalveld{1, true};
// The contribution boxes, by SoortKontributie.
constexpr int Bedragvelden[AantalKontributies] = {77, 101, 79, 78, 102, 80, 81};

// Decimals of the Swiss points: as many as the stored points need, at most 2.
int CijfersPunten(const G& g)
{
    int c = 0;
    for (const auto& [nr, veld] : PuntVelden()) {
        const double v = g.*veld;
        if (qAbs(v * 10 - qRound(v * 10)) > 1e-9)
            c = 2;
        else if (qAbs(v - qRound(v)) > 1e-9)
            c = std::max(c, 1);
    }
    return c;
}

constexpr int Hmnu = 1, Mnu = 3, Smnu = 1, Prog = 0;

} // namespace

TPagesJaarGegDlg::TPagesJaarGegDlg(Programma& p, Diensten& d, QWidget* parent) : QDialog(parent), p_(p), d_(d)
{
    // Without its work begun the dialog still works; what it writes then stays at once.
    werk_ = std::make_unique<SeizoenWerk>(p_.db, p_.ui);
    setObjectName(QStringLiteral("PagesJaarGegDlg"));
    setWindowTitle(QStringLiteral("Jaargegevens"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);
    auto* Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* balk = new QHBoxLayout(Panel1);
    balk->setContentsMargins(0, 0, 0, 0);
    auto knop = [this](int nr, QWidget* ouder, QStyle::StandardPixmap plaatje) {
        auto* b = new QPushButton(ouder);
        b->setObjectName(QStringLiteral("BitBtn%1").arg(nr));
        b->setIcon(StandaardIcoon(this, plaatje));
        b->setAutoDefault(false);
        knoppen_[nr] = b;
        return b;
    };
    knop(1, Panel1, QStyle::SP_DialogSaveButton)->setText(QStringLiteral("Sla op en sluit af"));
    knop(2, Panel1, QStyle::SP_DialogHelpButton)->setIcon(HelpIcoon());
    knop(3, Panel1, QStyle::SP_DialogCancelButton)->setText(QStringLiteral("Annuleer"));
    BitBtn(1)->setDefault(true);
    balk->addWidget(BitBtn(1));
    balk->addWidget(BitBtn(2));
    balk->addWidget(BitBtn(3));
    balk->addStretch(1);
    v->addWidget(Panel1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    v->addWidget(PageControl1, 1);
    auto pagina = [this](int nr, const char* titel, void (TPagesJaarGegDlg::*bouw)(QWidget*)) {
        auto* rol = new QScrollArea(PageControl1);
        rol->setObjectName(QStringLiteral("TabSheet%1").arg(nr));
        rol->setWidgetResizable(true);
        rol->setFrameShape(QFrame::NoFrame);
        auto* inhoud = new QWidget(rol);
        (this->*bouw)(inhoud);
        rol->setWidget(inhoud);
        PageControl1->addTab(rol, QString::fromUtf8(titel));
    };
    pagina(1, "&Competities", &TPagesJaarGegDlg::bouwCompetities);
    pagina(2, "&Bondscompetitie", &TPagesJaarGegDlg::bouwBonds);
    pagina(3, "&Financieel", &TPagesJaarGegDlg::bouwFinancieel);
    pagina(7, "&Rating", &TPagesJaarGegDlg::bouwRating);

    // Number boxes refuse as typed what their fields cannot store.
    const FormatSettings& fs = p_.Formaatinstellingen;
    for (const auto& [nr, veld] : GeheleVelden())
        Edit(nr)->setValidator(new GetalValidator({-32768, 32767}, Edit(nr)));
    for (const auto& [nr, veld] : PuntVelden())
        BeperkDecimaal(Edit(nr), Puntenveld, fs);
    for (const auto& [nr, veld] : EenDecimaalVelden())
        BeperkDecimaal(Edit(nr), EenDecimaalveld, fs);
    for (int nr : {19, 20, 21, 22, 23, 24})
        BeperkDecimaal(Edit(nr), BondsPuntenveld, fs);
    for (int nr : Bedragvelden)
        BeperkDecimaal(Edit(nr), Bedragveld, fs);

    // Option lists that do not follow the competition shown.
    vulOpties(MyComboBox(4), OptiesVan(optiebericht::Valuta, 3), p_.Jaargegevens.Valuta);
    vulOpties(MyComboBox(35), OptiesVan(optiebericht::ExternSorteren, 2), 0);
    vulOpties(MyComboBox(36), OptiesVan(optiebericht::ExternSorteren, 2), 0);
    vulOpties(MyComboBox(61), OptiesVan(optiebericht::SorterenBondsPartijen, 2), 0);
    for (int k = 1; k <= MaxTeamsPoules; ++k)
        vulOpties(MyComboBox(KolomNamen(k).kleur), OptiesVan(optiebericht::Kleur1eBord, 2), 1);

    // The rules.
    connect(BitBtn(1), &QPushButton::clicked, this, &TPagesJaarGegDlg::BitBtn1Click);
    connect(BitBtn(3), &QPushButton::clicked, this, &TPagesJaarGegDlg::reject);
    connect(BitBtn(2), &QPushButton::clicked, this,
            [this] { d_.ToonHelp(HelpBestandsnaam(HelpOnderwerp::Jaargegevens)); });
    connect(BitBtn(4), &QPushButton::clicked, this, [this] { KiesCompetitie(p_.sel.HuidigeGroep - 1); });
    connect(BitBtn(5), &QPushButton::clicked, this, [this] { KiesCompetitie(p_.sel.HuidigeGroep + 1); });
    connect(MyComboBox(5), &QComboBox::activated, this,
            [this](int i) { KiesCompetitie(MyComboBox(5)->itemData(i).toInt()); });
    connect(Edit(2), &QLineEdit::editingFinished, this, &TPagesJaarGegDlg::rondenPerCyclus);
    connect(Edit(3), &QLineEdit::editingFinished, this, &TPagesJaarGegDlg::cycliVerlaten);
    connect(Edit(94), &QLineEdit::editingFinished, this, &TPagesJaarGegDlg::bordenVerlaten);
    connect(Edit(75), &QLineEdit::editingFinished, this, &TPagesJaarGegDlg::minimumVerlaten);
    connect(Edit(55), &QLineEdit::editingFinished, this, [this] {
        if (RegelsActief)
            pasOptiesAan();
    });
    connect(MyComboBox(30), &QComboBox::activated, this, [this] {
        if (!RegelsActief)
            return;
        pasOptiesAan();
        // A round robin already paired cannot stay when the system is chosen again.
        const G& g = p_.Competitiegegevens.Gegevens[p_.sel.HuidigeGroep];
        if (g.LaatstIngedeeldeRonde > 0 && code(MyComboBox(32)) == IndelingsMethode::Meerkamp && g.PuntenSysteem == int(PuntenSysteem::Zwitsers)
            && code(MyComboBox(30)) == int(PuntenSysteem::Zwitsers) && g.IndelenOp != IndelingsMethode::Meerkamp) {
            waarschuw(45);
            MyComboBox(32)->setCurrentIndex(0);
            toonSysteem();
        }
    });
    // A choice that leaves a Swiss type's preset makes it no longer that type.
    for (int nr : {27, 29, 32})
        connect(MyComboBox(nr), &QComboBox::activated, this, [this, nr] {
            if (!RegelsActief)
                return;
            const int type = RadioGroup(4)->ItemIndex();
            const int c = code(MyComboBox(nr));
            const int verwacht = nr == 32 ? 1 : (type == 1 ? 2 : 0);
            if ((type == 0 || type == 1) && c != verwacht && !(nr == 27 && type == 1 && c == 2)) {
                RadioGroup(4)->setItemIndex(-1);
                RadioGroup(5)->setItemIndex(-1);
            }
        });
    connect(MyComboBox(32), &QComboBox::activated, this, &TPagesJaarGegDlg::indelenGewijzigd);
    connect(CheckBox(10), &QCheckBox::clicked, this, &TPagesJaarGegDlg::knockoutGeklikt);
    connect(CheckBox(9), &QCheckBox::toggled, this, [this] { toonCycli(); });
    connect(CheckBox(3), &QCheckBox::clicked, this, [this](bool aan) {
        for (QWidget* w : {static_cast<QWidget*>(Edit(84)), static_cast<QWidget*>(Edit(1)),
                           static_cast<QWidget*>(MyComboBox(38))})
            w->setEnabled(aan);
        if (aan)
            CheckBox(21)->setChecked(false);
    });
    connect(CheckBox(21), &QCheckBox::clicked, this, [this](bool aan) {
        if (aan)
            CheckBox(3)->setChecked(false);
    });
    connect(CheckBox(20), &QCheckBox::clicked, this, [this](bool aan) {
        if (!aan || !RegelsActief)
            return;
        if (Edit(94)->text().trimmed() != QLatin1String("1")) {
            p_.ui.message(MessageKind::Warning, p_.Bericht(Hmnu, Mnu, Smnu, Prog, 64));
            CheckBox(20)->setChecked(false);
            return;
        }
        CheckBox(10)->setChecked(false);
    });
    connect(CheckBox(6), &QCheckBox::toggled, this, [this](bool aan) {
        RadioGroup(2)->setEnabled(aan);
        Edit(95)->setEnabled(aan);
    });
    connect(CheckBox(22), &QCheckBox::clicked, this, [this](bool aan) {
        // The board points of the stored results follow the switch at once.
        if (!RegelsActief)
            return;
        if (!ZetBordpuntenInclOneven(p_, p_.sel.HuidigeGroep, aan))
            CheckBox(22)->setChecked(!aan);
    });
    connect(MyComboBox(37), &QComboBox::currentIndexChanged, this, [this] {
        const bool teamBord = code(MyComboBox(37)) == 1;
        Label(132)->setVisible(teamBord);
        BitBtn(7)->setVisible(teamBord);
    });
    connect(RadioGroup(4), &TRadioGroup::clicked, this, &TPagesJaarGegDlg::typeZwitsers);
    connect(Edit(18), &QLineEdit::editingFinished, this, [this] {
        if (!RegelsActief)
            return;
        const GeheelGetal t = LeesGeheelGetal(Edit(18)->text().trimmed());
        if (!t.geldig)
            return;
        if (t.waarde < 0 || t.waarde > MaxTeamsPoules) {
            p_.ui.message(MessageKind::Warning, p_.Bericht(Hmnu, Mnu, Smnu, Prog, jaargegbericht::TeVeelTeams)
                                                    + QStringLiteral(" 20"));
            Edit(18)->setText(QString::number(p_.Jaargegevens.AantalTeams));
            return;
        }
        const GeheelGetal q = LeesGeheelGetal(Edit(66)->text().trimmed());
        int poules = q.geldig ? int(q.waarde) : p_.Jaargegevens.AantalPoules;
        if (t.waarde < poules) {
            poules = int(t.waarde);
            Edit(66)->setText(QString::number(poules));
            Edit(66)->setModified(true);
        }
        toonTeamsPoules(int(t.waarde), poules);
    });
    connect(Edit(66), &QLineEdit::editingFinished, this, [this] {
        if (!RegelsActief)
            return;
        const GeheelGetal q = LeesGeheelGetal(Edit(66)->text().trimmed());
        if (!q.geldig)
            return;
        const GeheelGetal t = LeesGeheelGetal(Edit(18)->text().trimmed());
        const int teams = t.geldig ? int(t.waarde) : p_.Jaargegevens.AantalTeams;
        if (q.waarde < 0 || q.waarde > teams) {
            if (teams <= 0)
                p_.ui.message(MessageKind::Warning, p_.Bericht(Hmnu, Mnu, Smnu, Prog, jaargegbericht::GeenTeams));
            else
                p_.ui.message(MessageKind::Warning, p_.Bericht(Hmnu, Mnu, Smnu, Prog, jaargegbericht::TeVeelPoules)
                                                        + QLatin1Char(' ') + QString::number(teams));
            Edit(66)->setText(QString::number(p_.Jaargegevens.AantalPoules));
            return;
        }
        toonTeamsPoules(std::clamp(teams, 0, MaxTeamsPoules), int(q.waarde));
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, &TPagesJaarGegDlg::pagina);
    // A count left empty is 0.
    for (int nr : {2, 3, 55, 68, 69, 96, 97})
        connect(Edit(nr), &QLineEdit::editingFinished, this, [this, nr] {
            if (RegelsActief && Edit(nr)->text().trimmed().isEmpty()) {
                Edit(nr)->setText(QStringLiteral("0"));
                Edit(nr)->setModified(true);
            }
        });
    // F5 and F6 move to the previous and the next competition, as the buttons say.
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this, [this] {
        if (PageControl1->currentIndex() == 0 && p_.sel.HuidigeGroep > 1)
            KiesCompetitie(p_.sel.HuidigeGroep - 1);
    });
    connect(new QShortcut(QKeySequence(Qt::Key_F6), this), &QShortcut::activated, this, [this] {
        if (PageControl1->currentIndex() == 0 && p_.sel.HuidigeGroep < p_.Jaargegevens.AantalGroepen)
            KiesCompetitie(p_.sel.HuidigeGroep + 1);
    });
    connect(MyComboBox(26), &QComboBox::activated, this, [this] { eersteSortering(false); });
    connect(MyComboBox(28), &QComboBox::activated, this, [this] { eersteSortering(true); });
    connect(Edit(69), &QLineEdit::editingFinished, this, [this] {
        if (RegelsActief && LeesGeheelGetal(Edit(69)->text().trimmed()).waarde == 1
            && LeesGeheelGetal(Edit(69)->text().trimmed()).geldig)
            waarschuw(38);
    });
    connect(Edit(73), &QLineEdit::textEdited, this, [this] {
        const GeheelGetal g = LeesGeheelGetal(Edit(73)->text().trimmed());
        if (RegelsActief && g.geldig && (g.waarde < 0 || g.waarde > 100)) {
            waarschuw(39);
            Edit(73)->setText(QString::number(p_.Competitiegegevens.Gegevens[p_.sel.HuidigeGroep].PercentageTegenstanders));
        }
    });
    connect(Edit(55), &QLineEdit::editingFinished, this, [this] {
        // Sub-groups switched on while players have none yet.
        const GeheelGetal n = LeesGeheelGetal(Edit(55)->text().trimmed());
        if (!RegelsActief || !n.geldig || n.waarde < 2
            || p_.Competitiegegevens.Gegevens[p_.sel.HuidigeGroep].AantalSubgroepen > 1)
            return;
        if (AantalZonderSubgroep(p_.db, p_.sel.HuidigJaar, p_.sel.HuidigeGroep) > 0)
            waarschuw(53);
    });
    connect(CheckBox(9), &QCheckBox::clicked, this, [this](bool aan) {
        if (aan && RegelsActief)
            p_.ui.message(MessageKind::Information, p_.Bericht(Hmnu, Mnu, Smnu, Prog, 55));
    });
    connect(CheckBox(17), &QCheckBox::clicked, this, [this](bool aan) {
        if (!aan || !RegelsActief)
            return;
        NeemOnevenVorigSeizoenOver(FoutMelding{p_.ui, p_.Bericht(Hmnu, Mnu, Smnu, Prog, jaargegbericht::NietOpgeslagen)}, p_.db,
                                   p_.sel.HuidigJaar, p_.sel.HuidigeGroep);
    });
    connect(MyComboBox(39), &QComboBox::activated, this, [this] {
        // A competition with tournament players or teams stays an open tournament.
        if (!RegelsActief || code(MyComboBox(39)) != int(SoortCompetitie::Clubcompetitie) || !heeftGasten())
            return;
        MyComboBox(39)->setCurrentIndex(MyComboBox(39)->findData(int(SoortCompetitie::OpenToernooi)));
        MyComboBox(39)->setEnabled(false);
        waarschuw(65);
    });

    // The sub-dialogs. A competition added or deleted changes what the dialog shows; a changed
    // absence reason or team/board value changes the standings of the competition.
    connect(BitBtn(8), &QPushButton::clicked, this, [this] {
        if (!SlaGroepgegevensOp(true))
            return;
        TCompetitieToevoegenForm f(p_, d_, this);
        if (f.exec() != QDialog::Accepted)
            return;
        // The dialog goes on with the competition just added.
        p_.sel.HuidigeGroep = p_.Jaargegevens.AantalGroepen;
        p_.sel.HuidigeRonde = p_.Competitiegegevens.Gegevens[p_.sel.HuidigeGroep].LaatstIngevoerdeRonde;
        FormShow();
    });
    connect(BitBtn(9), &QPushButton::clicked, this, [this] {
        if (!SlaGroepgegevensOp(true))
            return;
        TCompetitieVerwijderenForm f(p_, d_, this);
        if (f.exec() == QDialog::Accepted)
            FormShow();
    });
    for (int nr : {6, 10, 11})
        connect(BitBtn(nr), &QPushButton::clicked, this, [this] {
            TAfwRedenLijstForm f(p_, d_, this);
            if (f.exec() == QDialog::Accepted)
                markeerSorteren();
        });
    connect(BitBtn(7), &QPushButton::clicked, this, [this] {
        TExtKeizerForm f(p_, d_, this);
        if (f.exec() == QDialog::Accepted)
            markeerSorteren();
    });
    connect(BitBtn(12), &QPushButton::clicked, this, [this] {
        // The names of as many cycles as the page shows now.
        TGroepgegRij& g = p_.Competitiegegevens.Gegevens[p_.sel.HuidigeGroep];
        const int bewaard = g.AantalCycli;
        const GeheelGetal c = LeesGeheelGetal(Edit(3)->text().trimmed());
        if (c.geldig && c.waarde >= 0 && c.waarde <= 32767)
            g.AantalCycli = int(c.waarde);
        TCyclusnaamForm f(p_, d_, this);
        f.exec();
        p_.Competitiegegevens.Gegevens[p_.sel.HuidigeGroep].AantalCycli = bewaard;
    });

    // The size: the whole dialog fits on the screen; the pages scroll where it is too small.
    QSize maat(1300, 940);
    if (const QScreen* s = screen()) {
        const QRect r = s->availableGeometry();
        maat = maat.boundedTo(QSize(r.width() - 10, r.height() - 40));
    }
    resize(maat);
    FormShow();
}

QWidget* TPagesJaarGegDlg::bouwKolommen(const std::vector<std::vector<Rij>>& kolommen, QWidget* ouder)
{
    auto* blok = new QWidget(ouder);
    auto* h = new QHBoxLayout(blok);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(14);
    for (const std::vector<Rij>& kolom : kolommen) {
        auto* kolomWidget = new QWidget(blok);
        auto* kv = new QVBoxLayout(kolomWidget);
        kv->setContentsMargins(0, 0, 0, 0);
        QWidget* doel = kolomWidget;
        QGridLayout* raster = nullptr;
        int rij = 0;
        auto nieuwRaster = [&](QWidget* in, QVBoxLayout* vl) {
            raster = new QGridLayout();
            raster->setHorizontalSpacing(4);
            raster->setVerticalSpacing(3);
            raster->setColumnStretch(2, 1);
            vl->addLayout(raster);
            rij = 0;
            (void)in;
        };
        QVBoxLayout* huidig = kv;
        nieuwRaster(doel, huidig);
        for (const Rij& r : kolom) {
            if (r.soort == 'G') {
                auto* box = new QGroupBox(r.tekst, kolomWidget);
                box->setObjectName(QStringLiteral("GroupBox%1").arg(r.nr));
                groepen_[r.nr] = box;
                kv->addWidget(box);
                huidig = new QVBoxLayout(box);
                huidig->setContentsMargins(6, 4, 6, 4);
                nieuwRaster(box, huidig);
                doel = box;
                continue;
            }
            if (r.soort == 'g') {
                huidig = kv;
                doel = kolomWidget;
                nieuwRaster(doel, huidig);
                continue;
            }
            QLabel* label = nullptr;
            if (r.label) {
                label = new QLabel(r.tekst, doel);
                label->setObjectName(QStringLiteral("Label%1").arg(r.label));
                label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // Long captions break over two lines rather than widen the page.
                label->setWordWrap(true);
                label->setMinimumWidth(std::min(label->fontMetrics().horizontalAdvance(r.tekst) + 4, 150));
                label->setMaximumWidth(210);
                labels_[r.label] = label;
            }
            QWidget* veld = nullptr;
            switch (r.soort) {
            case 'E': {
                auto* e = new QLineEdit(doel);
                e->setObjectName(QStringLiteral("Edit%1").arg(r.nr));
                e->setMaximumWidth(r.nr == 57 ? 200 : 60);
                edits_[r.nr] = e;
                veld = e;
                break;
            }
            case 'C': {
                auto* c = new TMyComboBox(doel);
                c->setObjectName(QStringLiteral("MyComboBox%1").arg(r.nr));
                c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
                c->setMaximumWidth(190);
                combos_[r.nr] = c;
                veld = c;
                break;
            }
            case 'K': {
                auto* k = new QCheckBox(doel);
                k->setObjectName(QStringLiteral("CheckBox%1").arg(r.nr));
                checks_[r.nr] = k;
                veld = k;
                break;
            }
            case 'B': {
                auto* b = new QPushButton(QStringLiteral("..."), doel);
                b->setObjectName(QStringLiteral("BitBtn%1").arg(r.nr));
                b->setAutoDefault(false);
                b->setMaximumWidth(40);
                knoppen_[r.nr] = b;
                veld = b;
                break;
            }
            case 'L': {
                CheckListBox1 = new TCheckListBox(doel);
                CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
                CheckListBox1->setMaximumHeight(7 * 17 + 6);
                CheckListBox1->setMinimumWidth(150);
                veld = CheckListBox1;
                break;
            }
            case 'R': {
                auto* g = new TRadioGroup(doel);
                g->setObjectName(QStringLiteral("RadioGroup%1").arg(r.nr));
                radios_[r.nr] = g;
                raster->addWidget(g, rij++, 0, 1, 3);
                continue;
            }
            }
            if (r.soort == 'L' && label) {
                label->setBuddy(veld);
                label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
                raster->addWidget(label, rij++, 0, 1, 3);
                raster->addWidget(veld, rij++, 0, 1, 3);
                continue;
            }
            if (label) {
                label->setBuddy(veld);
                raster->addWidget(label, rij, 0);
            }
            raster->addWidget(veld, rij, 1, Qt::AlignLeft);
            ++rij;
        }
        kv->addStretch(1);
        h->addWidget(kolomWidget, 0, Qt::AlignTop);
    }
    h->addStretch(1);
    return blok;
}

void TPagesJaarGegDlg::bouwCompetities(QWidget* pagina)
{
    auto* v = new QVBoxLayout(pagina);
    auto* GroupBox1 = new QGroupBox(pagina);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* kop = new QHBoxLayout(GroupBox1);
    auto* l1 = new QLabel(QStringLiteral("Competitie:"), GroupBox1);
    l1->setObjectName(QStringLiteral("Label298"));
    labels_[298] = l1;
    kop->addWidget(l1);
    auto klein = [this, GroupBox1](int nr, const QString& tekst) {
        auto* b = new QPushButton(tekst, GroupBox1);
        b->setObjectName(QStringLiteral("BitBtn%1").arg(nr));
        b->setAutoDefault(false);
        b->setFixedWidth(30);
        knoppen_[nr] = b;
        return b;
    };
    kop->addWidget(klein(4, QStringLiteral("<")));
    auto* c5 = new TMyComboBox(GroupBox1);
    c5->setObjectName(QStringLiteral("MyComboBox5"));
    c5->setMinimumWidth(200);
    combos_[5] = c5;
    kop->addWidget(c5);
    kop->addWidget(klein(5, QStringLiteral(">")));
    auto* l2 = new QLabel(QStringLiteral("Soort competitie:"), GroupBox1);
    l2->setObjectName(QStringLiteral("Label299"));
    labels_[299] = l2;
    kop->addSpacing(12);
    kop->addWidget(l2);
    auto* c39 = new TMyComboBox(GroupBox1);
    c39->setObjectName(QStringLiteral("MyComboBox39"));
    combos_[39] = c39;
    kop->addWidget(c39);
    kop->addWidget(klein(8, QStringLiteral("+")));
    kop->addWidget(klein(9, QStringLiteral("-")));
    kop->addStretch(1);
    v->addWidget(GroupBox1);
    auto* types = new QHBoxLayout();
    for (int nr : {4, 5}) {
        auto* g = new TRadioGroup(pagina);
        g->setObjectName(QStringLiteral("RadioGroup%1").arg(nr));
        g->setColumns(3);
        radios_[nr] = g;
        types->addWidget(g, 1);
    }
    v->addLayout(types);

    auto* GroupBox4 = new QGroupBox(QStringLiteral("Gegevens competitie 1"), pagina);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    groepen_[4] = GroupBox4;
    auto* g4 = new QVBoxLayout(GroupBox4);
    g4->addWidget(bouwKolommen(RijenAlgemeen, GroupBox4));
    // The cycle names beside the competition name, "Nr:" beside the pairing method.
    auto* rasterNaam = static_cast<QGridLayout*>(Edit(57)->parentWidget()->layout()->itemAt(0)->layout());
    (void)rasterNaam;
    auto* b12 = new QPushButton(QStringLiteral("..."), Edit(57)->parentWidget());
    b12->setObjectName(QStringLiteral("BitBtn12"));
    b12->setAutoDefault(false);
    b12->setFixedWidth(25);
    knoppen_[12] = b12;
    if (auto* r = qobject_cast<QGridLayout*>(Edit(57)->parentWidget()->layout()->itemAt(0)->layout()))
        r->addWidget(b12, 0, 2, Qt::AlignLeft);
    auto* lNr = new QLabel(QStringLiteral("Nr:"), MyComboBox(32)->parentWidget());
    lNr->setObjectName(QStringLiteral("Label185"));
    labels_[185] = lNr;
    auto* c60 = new TMyComboBox(MyComboBox(32)->parentWidget());
    c60->setObjectName(QStringLiteral("MyComboBox60"));
    combos_[60] = c60;
    for (int i = 1; i <= 4; ++i)
        c60->addItem(QString::number(i), i);
    if (auto* r = qobject_cast<QGridLayout*>(MyComboBox(32)->parentWidget()->layout()->itemAt(0)->layout())) {
        // Below the pairing method, in the rows of the column.
        r->addWidget(lNr, 20, 0, Qt::AlignRight);
        r->addWidget(c60, 20, 1, Qt::AlignLeft);
        lNr->setBuddy(c60);
    }
    auto* c12 = new QCheckBox(QStringLiteral("Incl. ext:"), Edit(75)->parentWidget());
    c12->setObjectName(QStringLiteral("CheckBox12"));
    c12->setLayoutDirection(Qt::RightToLeft);
    checks_[12] = c12;
    if (auto* r = qobject_cast<QGridLayout*>(Edit(75)->parentWidget()->layout()->itemAt(0)->layout()))
        r->addWidget(c12, 6, 2, Qt::AlignLeft);

    PageControl2 = new QTabWidget(GroupBox4);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    auto sub = [this](int nr, const char* titel, const std::vector<std::vector<Rij>>& rijen) {
        auto* blad = new QWidget(PageControl2);
        blad->setObjectName(QStringLiteral("TabSheet%1").arg(nr));
        auto* bv = new QVBoxLayout(blad);
        bv->addWidget(bouwKolommen(rijen, blad));
        bv->addStretch(1);
        PageControl2->addTab(blad, QString::fromUtf8(titel));
    };
    sub(4, "Zwitsers", RijenZwitsers);
    sub(5, "Keizer", RijenKeizer);
    sub(8, "Alkmaar", RijenAlkmaar);
    sub(6, "Beunder", RijenBeunder);
    g4->addWidget(PageControl2, 1);
    v->addWidget(GroupBox4, 1);
    Edit(67)->setReadOnly(true);
    Edit(144)->setMaxLength(1);
    Edit(57)->setMaxLength(60);
    Edit(57)->setMinimumWidth(180);
}

void TPagesJaarGegDlg::bouwBonds(QWidget* pagina)
{
    auto* v = new QVBoxLayout(pagina);
    auto* GroupBox2 = new QGroupBox(pagina);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* g2 = new QVBoxLayout(GroupBox2);
    g2->addWidget(bouwKolommen(RijenBonds, GroupBox2));
    auto* Panel2 = new QWidget(GroupBox2);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* raster = new QGridLayout(Panel2);
    raster->setHorizontalSpacing(2);
    raster->setVerticalSpacing(3);
    const char* koppen[] = {"Team:", "Poule:", "Aantal teams:", "Aantal borden:", "Klasse:", "Kleur 1e bord:"};
    for (int i = 0; i < 6; ++i) {
        auto* l = new QLabel(QString::fromUtf8(koppen[i]), Panel2);
        l->setObjectName(QStringLiteral("Label%1").arg(441 + i));
        labels_[441 + i] = l;
        raster->addWidget(l, i == 0 ? 1 : i + 2, 0, Qt::AlignRight);
    }
    for (int k = 1; k <= MaxTeamsPoules; ++k) {
        const Kolom n = KolomNamen(k);
        auto label = [&](int nr, int rij) {
            auto* l = new QLabel(QString::number(k), Panel2);
            l->setObjectName(QStringLiteral("Label%1").arg(nr));
            l->setAlignment(Qt::AlignCenter);
            labels_[nr] = l;
            raster->addWidget(l, rij, k);
        };
        label(n.teamLabel, 0);
        auto* c = new TMyComboBox(Panel2);
        c->setObjectName(QStringLiteral("MyComboBox%1").arg(n.teamLijst));
        c->setFixedWidth(62);
        combos_[n.teamLijst] = c;
        raster->addWidget(c, 1, k);
        label(n.pouleLabel, 3);
        int rij = 4;
        for (int e : {n.teams, n.borden, n.klasse}) {
            auto* ed = new QLineEdit(Panel2);
            ed->setObjectName(QStringLiteral("Edit%1").arg(e));
            ed->setFixedWidth(62);
            edits_[e] = ed;
            raster->addWidget(ed, rij++, k);
        }
        Edit(n.klasse)->setMaxLength(5);
        auto* kl = new TMyComboBox(Panel2);
        kl->setObjectName(QStringLiteral("MyComboBox%1").arg(n.kleur));
        kl->setFixedWidth(62);
        combos_[n.kleur] = kl;
        raster->addWidget(kl, rij, k);
    }
    raster->setColumnStretch(MaxTeamsPoules + 1, 1);
    raster->setRowMinimumHeight(2, 10);
    g2->addWidget(Panel2);
    g2->addStretch(1);
    v->addWidget(GroupBox2);
    for (int e : {18, 66, 4, 17, 65})
        Edit(e)->setValidator(new GetalValidator({0, 32767}, Edit(e)));
}

void TPagesJaarGegDlg::bouwFinancieel(QWidget* pagina)
{
    auto* v = new QVBoxLayout(pagina);
    auto* GroupBox3 = new QGroupBox(pagina);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto* raster = new QGridLayout(GroupBox3);
    auto label = [&](int nr, const char* tekst, int rij, int kolom, Qt::Alignment a = Qt::AlignRight | Qt::AlignVCenter) {
        auto* l = new QLabel(QString::fromUtf8(tekst), GroupBox3);
        l->setObjectName(QStringLiteral("Label%1").arg(nr));
        l->setAlignment(a);
        labels_[nr] = l;
        raster->addWidget(l, rij, kolom);
    };
    label(451, "Senioren:", 0, 1, Qt::AlignCenter);
    label(452, "Jeugd:", 0, 2, Qt::AlignCenter);
    label(453, "Overige:", 0, 3, Qt::AlignCenter);
    label(454, "Normale contributie:", 1, 0);
    label(455, "Speciale contributie:", 2, 0);
    label(456, "Dubbellid contributie:", 3, 0);
    const int velden[3][3] = {{77, 78, 81}, {79, 80, 0}, {101, 102, 0}};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) {
            if (!velden[r][k])
                continue;
            auto* e = new QLineEdit(GroupBox3);
            e->setObjectName(QStringLiteral("Edit%1").arg(velden[r][k]));
            e->setFixedWidth(80);
            e->setAlignment(Qt::AlignRight);
            edits_[velden[r][k]] = e;
            raster->addWidget(e, r + 1, k + 1, Qt::AlignCenter);
        }
    label(457, "Grootboekrekeningnummers contributie:", 4, 0, Qt::AlignLeft | Qt::AlignBottom);
    const char* soorten[] = {"Senioren:", "Jeugd:", "Overige:"};
    for (int i = 0; i < 3; ++i) {
        label(458 + i, soorten[i], 5 + i, 0);
        auto* c = new TMyComboBox(GroupBox3);
        c->setObjectName(QStringLiteral("MyComboBox%1").arg(i + 1));
        c->setMinimumWidth(300);
        combos_[i + 1] = c;
        raster->addWidget(c, 5 + i, 1, 1, 3);
    }
    label(461, "Valuta:", 8, 0);
    auto* c4 = new TMyComboBox(GroupBox3);
    c4->setObjectName(QStringLiteral("MyComboBox4"));
    combos_[4] = c4;
    raster->addWidget(c4, 8, 1, Qt::AlignLeft);
    raster->setColumnStretch(4, 1);
    v->addWidget(GroupBox3);
    v->addStretch(1);
}

void TPagesJaarGegDlg::bouwRating(QWidget* pagina)
{
    auto* v = new QVBoxLayout(pagina);
    v->addWidget(bouwKolommen(RijenRating, pagina));
    v->addStretch(1);
    RadioGroup(1)->setItems({QStringLiteral("Vaste factor"), QStringLiteral("KNSB methode")});
    RadioGroup(2)->setItems({QStringLiteral("Vaste k-factor"), QStringLiteral("KNSB methode"),
                             QStringLiteral("2xKNSB methode")});
    RadioGroup(3)->setItems({QStringLiteral("Individueel"), QStringLiteral("Cumulatief")});
    for (int e : {76, 103, 95, 104})
        Edit(e)->setValidator(new GetalValidator({-32768, 32767}, Edit(e)));
}

void TPagesJaarGegDlg::vulOpties(TMyComboBox* c, const std::vector<Optie>& opties, int keuze)
{
    const QSignalBlocker stil(c);
    c->clear();
    for (const Optie& o : opties) {
        const QStringList stukken = OptieTeksten(o.bericht);
        c->addItem(o.stuk < stukken.size() ? stukken[o.stuk] : QString::number(o.code), o.code);
    }
    c->setCurrentIndex(OptiePositie(opties, keuze));
}

int TPagesJaarGegDlg::code(const TMyComboBox* c) const
{
    return c->currentIndex() < 0 ? -1 : c->currentData().toInt();
}

QStringList TPagesJaarGegDlg::OptieTeksten(int bericht) const
{
    // The message as stored: its ";" parts the entries (a message shown turns them into lines).
    return Stukken(p_.teksten.Lees(p_.sel.HuidigeTaal, Hmnu, Mnu, Smnu, Prog, soorttekst::MessageBox, bericht).Tekst);
}

QLabel* TPagesJaarGegDlg::LabelVan(const QWidget* veld) const
{
    for (const auto& [nr, l] : labels_)
        if (l->buddy() == veld)
            return l;
    return nullptr;
}

void TPagesJaarGegDlg::pasOptiesAan()
{
    const G& g = p_.Competitiegegevens.Gegevens[p_.sel.HuidigeGroep];
    const bool dammen = p_.SoortApplicatie == TProgramma::Dammen;
    int systeem = code(MyComboBox(30));
    if (systeem < 0)
        systeem = g.PuntenSysteem;
    const GeheelGetal b = LeesGeheelGetal(Edit(94)->text().trimmed());
    const int borden = b.geldig && b.waarde >= 1 ? int(b.waarde) : std::max(g.AantalBordenPerpartij, 1);
    const GeheelGetal s = LeesGeheelGetal(Edit(55)->text().trimmed());
    const int subgroepen = s.geldig ? int(s.waarde) : g.AantalSubgroepen;
    auto houd = [this](int nr, int stored) {
        const int c = code(MyComboBox(nr));
        return c >= 0 ? c : stored;
    };
    vulOpties(MyComboBox(30), PuntensysteemOpties(dammen), systeem);
    vulOpties(MyComboBox(31), SubgroepenOpOpties(systeem, borden), houd(31, g.SubgroepenOp));
    vulOpties(MyComboBox(32), IndelenOpOpties(systeem), houd(32, g.IndelenOp));
    const int eerste = houd(26, g.SorterenOp);
    const int eersteMin = houd(28, g.SorterenMinOp);
    vulOpties(MyComboBox(26), EersteSorteringOpties(systeem, borden), eerste);
    vulOpties(MyComboBox(28), EersteSorteringOpties(systeem, borden), eersteMin);
    // A first criterion the list no longer offers falls back to the points.
    if (MyComboBox(26)->currentIndex() < 0)
        MyComboBox(26)->setCurrentIndex(0);
    if (MyComboBox(28)->currentIndex() < 0)
        MyComboBox(28)->setCurrentIndex(0);
    for (int nr : {27, 40, 41})
        vulOpties(MyComboBox(nr), VolgendeSorteringOpties(code(MyComboBox(26)), borden, subgroepen, false),
                  houd(nr, 0));
    for (int nr : {29, 42, 43})
        vulOpties(MyComboBox(nr), VolgendeSorteringOpties(code(MyComboBox(28)), borden, subgroepen, true),
                  houd(nr, 0));
    for (int nr : {27, 40, 41, 29, 42, 43})
        if (MyComboBox(nr)->currentIndex() < 0)
            MyComboBox(nr)->setCurrentIndex(0);
    MyComboBox(31)->setEnabled(subgroepen >= 2);
    CheckBox(13)->setEnabled(subgroepen >= 2);
    toonSysteem();
}

void TPagesJaarGegDlg::toonSysteem()
{
    const int systeem = code(MyComboBox(30));
    const bool zwitsers = systeem == int(PuntenSysteem::Zwitsers);
    RadioGroup(4)->setVisible(zwitsers);
    RadioGroup(5)->setVisible(zwitsers);
    RadioGroup(5)->setEnabled(zwitsers);
    const int blad[] = {0, 1, 2, 3};
    if (systeem >= 0 && systeem <= 3)
        PageControl2->setCurrentIndex(blad[systeem]);
    const bool beunder = systeem == int(PuntenSysteem::Beunder);
    for (int nr : {1, 4}) {
        CheckBox(nr)->setVisible(!beunder);
        if (QLabel* l = LabelVan(CheckBox(nr)))
            l->setVisible(!beunder);
    }
    const bool meerkamp = zwitsers && code(MyComboBox(32)) == IndelingsMethode::Meerkamp;
    Label(185)->setVisible(meerkamp);
    MyComboBox(60)->setVisible(meerkamp);
}

void TPagesJaarGegDlg::toonCycli()
{
    const GeheelGetal c = LeesGeheelGetal(Edit(3)->text().trimmed());
    const bool cycli = c.geldig && c.waarde >= 2;
    CheckBox(9)->setEnabled(cycli);
    BitBtn(12)->setVisible(cycli && CheckBox(9)->isChecked());
    for (int e : {128, 6, 153}) {
        Edit(e)->setVisible(cycli);
        if (QLabel* l = LabelVan(Edit(e)))
            l->setVisible(cycli);
    }
}

void TPagesJaarGegDlg::toonTeamsPoules(int teams, int poules)
{
    if (teams < 0 || teams > MaxTeamsPoules || poules < 0 || poules > MaxTeamsPoules)
        return;
    for (int k = 1; k <= MaxTeamsPoules; ++k) {
        const Kolom n = KolomNamen(k);
        const bool team = k <= teams;
        TMyComboBox* c = MyComboBox(n.teamLijst);
        const int gekozen = c->currentIndex() >= 0 ? c->currentData().toInt()
                                                   : p_.ClubTeamGegevens.Gegevens[k].Poule;
        std::vector<Optie> o;
        QStringList namen;
        {
            const QSignalBlocker stil(c);
            c->clear();
            for (int q = 1; q <= poules; ++q)
                c->addItem(QString::number(q), q);
            const int pos = c->findData(gekozen);
            c->setCurrentIndex(pos >= 0 ? pos : (poules > 0 ? 0 : -1));
        }
        c->setVisible(team);
        Label(n.teamLabel)->setVisible(team);
        const bool poule = k <= poules;
        for (int e : {n.teams, n.borden, n.klasse})
            Edit(e)->setVisible(poule);
        MyComboBox(n.kleur)->setVisible(poule);
        Label(n.pouleLabel)->setVisible(poule);
    }
}

void TPagesJaarGegDlg::vulCompetitieKeuze()
{
    // The competitions of the season by number, with the names as stored.
    const QSignalBlocker stil(MyComboBox(5));
    MyComboBox(5)->clear();
    const QStringList regels = CompetitieRegels(p_.Competitiegegevens, p_.Jaargegevens.AantalGroepen);
    for (const QString& r : regels)
        MyComboBox(5)->addItem(r, CompetitieUitRegel(r));
    MyComboBox(5)->setCurrentIndex(std::max(0, MyComboBox(5)->findData(p_.sel.HuidigeGroep)));
    MyComboBox(5)->StartSearch();
    MyComboBox(5)->SetStartPos(1);
}

void TPagesJaarGegDlg::FormShow()
{
    RegelsActief = false;
    BusyCursor bezig(p_.ui, BusyCursor::ClearsStatus);
    p_.ui.status(p_.teksten.LeesStatusBarTekst(p_.sel.HuidigeTaal, Hmnu, Mnu, Smnu, Prog, 1));
    LeesObjectTekst(p_, Hmnu, Mnu, Smnu, Prog, this);
    const TJaargeg& j = p_.Jaargegevens;
    const int groep = p_.sel.HuidigeGroep;
    const G& g = p_.Competitiegegevens.Gegevens[groep];
    const bool dammen = p_.SoortApplicatie == TProgramma::Dammen;
    const FormatSettings& fs = p_.Formaatinstellingen;

    // What the season and the edition show.
    const bool remise = p_.sel.HuidigeTaal != TaalEngels && !dammen;
    for (int nr : {45, 62}) {
        MyComboBox(nr)->setVisible(remise);
        if (QLabel* l = LabelVan(MyComboBox(nr)))
            l->setVisible(remise);
    }
    CheckBox(5)->setVisible(j.AantalGroepen > 1);
    if (QLabel* l = LabelVan(CheckBox(5)))
        l->setVisible(j.AantalGroepen > 1);
    PageControl2->setTabVisible(3, dammen);

    vulCompetitieKeuze();
    BitBtn(4)->setEnabled(groep > 1);
    BitBtn(5)->setEnabled(groep < j.AantalGroepen);
    if (auto* box = qobject_cast<QGroupBox*>(groepen_[4])) {
        const TekstRegel t = p_.teksten.Lees(p_.sel.HuidigeTaal, Hmnu, Mnu, Smnu, Prog, soorttekst::GroupBox, 4);
        box->setTitle((t.gevonden ? t.Tekst : QStringLiteral("Gegevens competitie")) + QLatin1Char(' ')
                      + QString::number(groep));
    }

    // The competition.
    const QSignalBlocker s39(MyComboBox(39));
    Edit(57)->setText(g.CompetitieNaam);
    Edit(144)->setText(g.CharSubgroepEerste);
    for (const auto& [nr, veld] : GeheleVelden())
        Edit(nr)->setText(QString::number(g.*veld));
    const int cijfers = CijfersPunten(g);
    for (const auto& [nr, veld] : PuntVelden())
        Edit(nr)->setText(ToonDecimaal(g.*veld, Decimaalveld{cijfers, true}, fs));
    for (const auto& [nr, veld] : EenDecimaalVelden())
        Edit(nr)->setText(ToonDecimaal(g.*veld, EenDecimaalveld, fs));
    for (const auto& [nr, veld] : VinkVelden())
        CheckBox(nr)->setChecked(g.*veld);
    vulOpties(MyComboBox(33), OptiesVan(optiebericht::KleurHoogsteSpeler, 4), g.KleurHoogsteSpeler);
    vulOpties(MyComboBox(34), OptiesVan(optiebericht::BarriereOp, 5), g.BarriereOp);
    vulOpties(MyComboBox(37), OptiesVan(optiebericht::ExtKeizer, 2), g.ExtKeizer);
    vulOpties(MyComboBox(39), OptiesVan(optiebericht::SoortCompetitie, 2), g.Soortcompetitie);
    vulOpties(MyComboBox(45), OptiesVan(optiebericht::RemisePresentatie, 3), g.RemisePresentatie);
    vulOpties(MyComboBox(62), OptiesVan(optiebericht::RemisePresentatie, 2), g.RemisePresentatieKeizer);
    // A stored "no result counts as own resistance points" of 2 is none of the choices: both
    // lists start at their first and a withdrawal earns resistance points.
    const bool wpTwee = g.WPBijNietgespeeld == 2;
    vulOpties(MyComboBox(56), OptiesVan(optiebericht::SoortWP, 2), wpTwee ? 0 : g.SoortWP);
    vulOpties(MyComboBox(57), OptiesVan(optiebericht::WPBijNietgespeeld, 2), wpTwee ? 0 : g.WPBijNietgespeeld);
    if (wpTwee)
        CheckBox(14)->setChecked(true);
    vulOpties(MyComboBox(44), OptiesVan(optiebericht::RatingWaardeMaxRating, 5), g.RatingWaardeMaxRating);
    vulOpties(MyComboBox(38), OptiesVan(optiebericht::StartWaardeOp, 3), g.StartWaardeOp);
    MyComboBox(60)->setCurrentIndex(MyComboBox(60)->findData(g.SchemaNr));
    {
        const QSignalBlocker s30(MyComboBox(30));
        for (int nr : {30, 31, 32, 26, 27, 40, 41, 28, 29, 42, 43})
            MyComboBox(nr)->setCurrentIndex(-1);
        vulOpties(MyComboBox(30), PuntensysteemOpties(dammen), g.PuntenSysteem);
        vulOpties(MyComboBox(31), SubgroepenOpOpties(g.PuntenSysteem, g.AantalBordenPerpartij), g.SubgroepenOp);
        vulOpties(MyComboBox(32), IndelenOpOpties(g.PuntenSysteem), g.IndelenOp);
        vulOpties(MyComboBox(26), EersteSorteringOpties(g.PuntenSysteem, g.AantalBordenPerpartij), g.SorterenOp);
        vulOpties(MyComboBox(28), EersteSorteringOpties(g.PuntenSysteem, g.AantalBordenPerpartij), g.SorterenMinOp);
        const int eerste[2] = {g.SorterenOp, g.SorterenMinOp};
        const int volgende[6] = {g.Sorteren2Op, g.Sorteren3Op, g.Sorteren4Op,
                                 g.SorterenMin2Op, g.SorterenMin3Op, g.SorterenMin4Op};
        const int nrs[6] = {27, 40, 41, 29, 42, 43};
        for (int i = 0; i < 6; ++i)
            vulOpties(MyComboBox(nrs[i]),
                      VolgendeSorteringOpties(eerste[i / 3], g.AantalBordenPerpartij, g.AantalSubgroepen, i >= 3),
                      volgende[i]);
    }
    CheckListBox1->setItems(OptieTeksten(optiebericht::PercentageAfwezig));
    for (int i = 0; i < int(PercVelden.size()) && i < CheckListBox1->count(); ++i)
        CheckListBox1->setChecked(i, g.*PercVelden[i]);
    if (CheckListBox1->count() > 0)
        CheckListBox1->setCurrentRow(0);
    RadioGroup(4)->setItemIndex(g.TypeZwitsers < 0 ? -1 : std::min(g.TypeZwitsers, RadioGroup(4)->count() - 1));
    RadioGroup(5)->setItemIndex(g.TypeZwitsers < 0 || g.Indeling1eRonde < 0
                                    ? -1
                                    : std::min(g.Indeling1eRonde, RadioGroup(5)->count() - 1));
    // A competition with tournament players or teams is an open tournament.
    MyComboBox(39)->setEnabled(true);
    if (heeftGasten()) {
        MyComboBox(39)->setEnabled(false);
        if (code(MyComboBox(39)) != int(SoortCompetitie::OpenToernooi)) {
            MyComboBox(39)->setCurrentIndex(MyComboBox(39)->findData(int(SoortCompetitie::OpenToernooi)));
            p_.Competitiegegevens.Gegevens[groep].Soortcompetitie = int(SoortCompetitie::OpenToernooi);
            p_.ui.message(MessageKind::Warning, p_.Bericht(Hmnu, Mnu, Smnu, Prog, 65));
        }
    }
    for (QWidget* w : {static_cast<QWidget*>(Edit(84)), static_cast<QWidget*>(Edit(1)),
                       static_cast<QWidget*>(MyComboBox(38))})
        w->setEnabled(g.StartpuntenMeetellen);
    // Swiss on rating sorts second on the rating; with the resistance points there it is the
    // standard Swiss system.
    if (g.PuntenSysteem == int(PuntenSysteem::Zwitsers) && g.TypeZwitsers == 1 && g.Sorteren2Op == 0)
        RadioGroup(4)->setItemIndex(0);
    const bool teamBord = g.ExtKeizer == 1;
    Label(132)->setVisible(teamBord);
    BitBtn(7)->setVisible(teamBord);

    // "&Bondscompetitie".
    const BondsPagina b = LaadBondsPagina(p_);
    Edit(18)->setText(b.aantalTeams.tekst);
    Edit(66)->setText(b.aantalPoules.tekst);
    CheckBox(2)->setChecked(b.afbreken);
    CheckBox(7)->setChecked(b.nietBondsleden);
    const std::pair<int, const InvoerTekst*> bondsvelden[] = {
        {19, &b.winstTeams}, {20, &b.remiseTeams}, {21, &b.verliesTeams}, {22, &b.winstSpeler},
        {23, &b.remiseSpeler}, {24, &b.verliesSpeler}, {4, &b.maxHogerTeam}, {17, &b.minEigenTeam},
        {65, &b.minExtRang}};
    for (const auto& [nr, t] : bondsvelden)
        Edit(nr)->setText(t->tekst);
    MyComboBox(35)->setCurrentIndex(MyComboBox(35)->findData(b.sorteren1));
    MyComboBox(36)->setCurrentIndex(MyComboBox(36)->findData(b.sorteren2));
    MyComboBox(61)->setCurrentIndex(MyComboBox(61)->findData(b.partijenSorteren));
    for (int k = 1; k <= MaxTeamsPoules; ++k) {
        const Kolom n = KolomNamen(k);
        MyComboBox(n.teamLijst)->setCurrentIndex(-1);
        MyComboBox(n.teamLijst)->clear();
        MyComboBox(n.teamLijst)->addItem(QString::number(b.teamPoule[k - 1]), b.teamPoule[k - 1]);
        MyComboBox(n.teamLijst)->setCurrentIndex(0);
        const BondsPoule& bp = b.poules[k - 1];
        Edit(n.teams)->setText(bp.teams.tekst);
        Edit(n.borden)->setText(bp.borden.tekst);
        Edit(n.klasse)->setText(bp.klasse.tekst);
        MyComboBox(n.kleur)->setCurrentIndex(MyComboBox(n.kleur)->findData(bp.kleur));
    }
    toonTeamsPoules(j.AantalTeams, j.AantalPoules);

    // "&Financieel".
    const FinancieelPagina f = LaadFinancieelPagina(p_);
    for (int k = 0; k < AantalKontributies; ++k)
        Edit(Bedragvelden[k])->setText(f.bedragen[k].tekst);
    for (int i = 0; i < 3; ++i) {
        TMyComboBox* c = MyComboBox(i + 1);
        c->clear();
        c->addItem(p_.Bericht(Hmnu, Mnu, Smnu, Prog, 49), 0);
        for (const auto& [nr, oms] : f.keuzes)
            c->addItem(RekeningRegel(nr, oms), nr);
        c->setCurrentIndex(c->findData(f.rekeningen[i]));
    }
    MyComboBox(4)->setCurrentIndex(MyComboBox(4)->findData(f.valuta));

    // "&Rating".
    const RatingPagina r = LaadRatingPagina(p_);
    RadioGroup(1)->setItemIndex(std::min(r.soortIntern, RadioGroup(1)->count() - 1));
    RadioGroup(2)->setItemIndex(std::min(r.soortExtern, RadioGroup(2)->count() - 1));
    RadioGroup(3)->setItemIndex(std::min(r.bepaling, RadioGroup(3)->count() - 1));
    Edit(103)->setText(r.winstOneven.tekst);
    Edit(104)->setText(r.winstExtern.tekst);
    Edit(76)->setText(r.factor.tekst);
    Edit(95)->setText(r.factorExtern.tekst);
    CheckBox(5)->setChecked(r.totaal);
    CheckBox(6)->setChecked(r.extern_);
    RadioGroup(2)->setEnabled(r.extern_);
    Edit(95)->setEnabled(r.extern_);

    // What follows from what is shown.
    rondenPerCyclus();
    toonCycli();
    minimumVerlaten();
    toonSysteem();
    for (auto& [nr, e] : edits_)
        e->setModified(false);
    RegelsActief = true;
}

bool TPagesJaarGegDlg::leesCompetitie(TGroepgegRij& uit, bool melden) const
{
    const G& oud = p_.Competitiegegevens.Gegevens[p_.sel.HuidigeGroep];
    uit = oud;
    if (Edit(57)->isModified())
        uit.CompetitieNaam = Edit(57)->text();
    if (Edit(144)->isModified())
        uit.CharSubgroepEerste = Edit(144)->text().left(1);
    for (int nr : LeesVolgorde()) {
        QLineEdit* e = Edit(nr);
        if (!e->isModified() && nr != 94)
            continue;
        const GeheelGetal w = LeesGeheelGetal(e->text().trimmed());
        if (!w.geldig)
            continue; // a text that is no whole number leaves the stored value
        if (w.waarde < -32768 || w.waarde > 32767) {
            if (melden)
                p_.ui.message(MessageKind::Warning,
                              p_.Bericht(Hmnu, Mnu, Smnu, Prog, jaargegbericht::OngeldigGetal).arg(e->text().trimmed()));
            return false;
        }
        uit.*GeheleVelden().at(nr) = int(w.waarde);
    }
    auto reeel = [this, melden](const std::map<int, double G::*>& velden, Decimaalveld soort, G& r) {
        for (const auto& [nr, veld] : velden) {
            QLineEdit* e = Edit(nr);
            if (!e->isModified())
                continue;
            const QString t = e->text().trimmed();
            double v = 0;
            if (!t.isEmpty() && BeoordeelDecimaal(t, soort, p_.Formaatinstellingen, v) != Decimaaloordeel::Genomen) {
                if (melden)
                    p_.ui.message(MessageKind::Warning,
                                  p_.Bericht(Hmnu, Mnu, Smnu, Prog, jaargegbericht::OngeldigGetal).arg(t));
                return false;
            }
            r.*veld = v;
        }
        return true;
    };
    if (!reeel(PuntVelden(), Puntenveld, uit) || !reeel(EenDecimaalVelden(), EenDecimaalveld, uit))
        return false;
    for (const auto& [nr, veld] : VinkVelden())
        uit.*veld = CheckBox(nr)->isChecked();
    for (const auto& [nr, veld] : KeuzeVelden()) {
        const int c = code(MyComboBox(nr));
        if (c >= 0)
            uit.*veld = c;
    }
    if (MyComboBox(60)->currentIndex() >= 0)
        uit.SchemaNr = MyComboBox(60)->currentData().toInt();
    for (int i = 0; i < int(PercVelden.size()) && i < CheckListBox1->count(); ++i)
        uit.*PercVelden[i] = CheckListBox1->Checked(i);
    uit.TypeZwitsers = RadioGroup(4)->ItemIndex() == 2 ? 0 : RadioGroup(4)->ItemIndex();
    uit.Indeling1eRonde = RadioGroup(5)->ItemIndex();
    return true;
}

BondsPagina TPagesJaarGegDlg::leesBonds() const
{
    BondsPagina b = LaadBondsPagina(p_);
    auto tekst = [](const QLineEdit* e) { return InvoerTekst{e->text(), e->isModified()}; };
    b.aantalTeams = tekst(Edit(18));
    b.aantalPoules = tekst(Edit(66));
    b.afbreken = CheckBox(2)->isChecked();
    b.nietBondsleden = CheckBox(7)->isChecked();
    b.winstTeams = tekst(Edit(19));
    b.remiseTeams = tekst(Edit(20));
    b.verliesTeams = tekst(Edit(21));
    b.winstSpeler = tekst(Edit(22));
    b.remiseSpeler = tekst(Edit(23));
    b.verliesSpeler = tekst(Edit(24));
    b.maxHogerTeam = tekst(Edit(4));
    b.minEigenTeam = tekst(Edit(17));
    b.minExtRang = tekst(Edit(65));
    for (auto [nr, veld] : {std::pair{35, &BondsPagina::sorteren1}, std::pair{36, &BondsPagina::sorteren2},
                            std::pair{61, &BondsPagina::partijenSorteren}})
        if (code(MyComboBox(nr)) >= 0)
            b.*veld = code(MyComboBox(nr));
    for (int k = 1; k <= MaxTeamsPoules; ++k) {
        const Kolom n = KolomNamen(k);
        const int c = code(MyComboBox(n.teamLijst));
        b.teamPoule[k - 1] = c >= 0 ? c : 0;
        BondsPoule& bp = b.poules[k - 1];
        bp.teams = tekst(Edit(n.teams));
        bp.borden = tekst(Edit(n.borden));
        bp.klasse = tekst(Edit(n.klasse));
        if (code(MyComboBox(n.kleur)) >= 0)
            bp.kleur = code(MyComboBox(n.kleur));
    }
    return b;
}

FinancieelPagina TPagesJaarGegDlg::leesFinancieel() const
{
    FinancieelPagina f;
    for (int k = 0; k < AantalKontributies; ++k)
        f.bedragen[k] = InvoerTekst{Edit(Bedragvelden[k])->text(), Edit(Bedragvelden[k])->isModified()};
    for (int i = 0; i < 3; ++i) {
        const TMyComboBox* c = MyComboBox(i + 1);
        f.rekeningen[i] = c->currentIndex() < 0 ? FinancieelPagina::GeenKeuze : qint32(c->currentData().toInt());
    }
    f.valuta = code(MyComboBox(4));
    return f;
}

RatingPagina TPagesJaarGegDlg::leesRating() const
{
    RatingPagina r;
    r.soortIntern = RadioGroup(1)->ItemIndex();
    r.soortExtern = RadioGroup(2)->ItemIndex();
    r.bepaling = RadioGroup(3)->ItemIndex();
    auto tekst = [](const QLineEdit* e) { return InvoerTekst{e->text(), e->isModified()}; };
    r.winstOneven = tekst(Edit(103));
    r.winstExtern = tekst(Edit(104));
    r.factor = tekst(Edit(76));
    r.factorExtern = tekst(Edit(95));
    r.totaal = CheckBox(5)->isChecked();
    r.extern_ = CheckBox(6)->isChecked();
    return r;
}

namespace {
bool Vergrendeld(const Programma& p) { return p.AlgemeneGegevens.JaargegVergrendeld; }
} // namespace

bool TPagesJaarGegDlg::SlaGroepgegevensOp(bool Vragen)
{
    if (Vergrendeld(p_))
        return true;
    const int groep = p_.sel.HuidigeGroep;
    TGroepgegRij nieuw;
    if (!leesCompetitie(nieuw))
        return false;
    const bool dammen = p_.SoortApplicatie == TProgramma::Dammen;
    const CompetitieBeoordeling w = BeoordeelCompetitie(p_.Competitiegegevens.Gegevens[groep], nieuw, dammen);
    if (w.weigering == 0 && w.vragen && NietOpslaan(Vragen))
        return true;
    if (w.weigering != 0) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(Hmnu, Mnu, Smnu, Prog, w.weigering));
        return false;
    }
    if (!club::SlaGroepgegevensOp(p_, d_, groep, w, code(MyComboBox(34))))
        return false;
    for (auto& [nr, e] : edits_)
        e->setModified(false);
    vulCompetitieKeuze(); // a new name shows in the chooser at once
    return true;
}

bool TPagesJaarGegDlg::NietOpslaan(bool Vragen)
{
    if (!Vragen
        || p_.ui.question(MessageKind::Warning, p_.Bericht(Hmnu, Mnu, Smnu, Prog, jaargegbericht::Opslaan),
                          Buttons::YesNo)
            == Answer::Yes)
        return false;
    FormShow();
    return true;
}

bool TPagesJaarGegDlg::SlaBondscompetitiegegevensOp(bool Vragen)
{
    if (Vergrendeld(p_))
        return true;
    const BondsPagina b = leesBonds();
    if (!BondsPaginaGewijzigd(p_, b))
        return true;
    if (NietOpslaan(Vragen))
        return true;
    const BondsOpslag uit = club::SlaBondscompetitiegegevensOp(p_, b);
    // The federation teams and players are ranked again by the federation competition, which
    // follows the season record when it ranks them next.
    if (uit.gelukt && uit.afbrekenGewijzigd)
        d_.ZetMenuToestand(BepaalMenuToestand(p_));
    return uit.gelukt;
}

bool TPagesJaarGegDlg::SlaFinancielegegevensOp(bool Vragen)
{
    if (Vergrendeld(p_))
        return true;
    const FinancieelPagina f = leesFinancieel();
    if (!FinancieelPaginaGewijzigd(p_, f))
        return true;
    if (NietOpslaan(Vragen))
        return true;
    if (!club::SlaFinancielegegevensOp(p_, f))
        return false;
    for (int e : {77, 78, 79, 80, 81, 101, 102})
        Edit(e)->setModified(false);
    return true;
}

bool TPagesJaarGegDlg::SlaRatinggegevensOp(bool Vragen)
{
    if (Vergrendeld(p_))
        return true;
    const RatingPagina r = leesRating();
    if (!RatingPaginaGewijzigd(p_, r))
        return true;
    if (NietOpslaan(Vragen))
        return true;
    if (!club::SlaRatinggegevensOp(p_, r))
        return false;
    for (int e : {76, 95, 103, 104})
        Edit(e)->setModified(false);
    return true;
}

TPagesJaarGegDlg::~TPagesJaarGegDlg() = default;

bool TPagesJaarGegDlg::Gewijzigd() const
{
    if (Vergrendeld(p_))
        return false;
    if (werk_ && werk_->Gewijzigd())
        return true;
    TGroepgegRij nieuw;
    if (!leesCompetitie(nieuw, false))
        return true; // a number that cannot be read is an unsaved change too
    const CompetitieBeoordeling w = BeoordeelCompetitie(p_.Competitiegegevens.Gegevens[p_.sel.HuidigeGroep], nieuw,
                                                        p_.SoortApplicatie == TProgramma::Dammen);
    const CompetitieVlaggen& v = w.vlaggen;
    return w.weigering != 0 || v.W || v.R || v.G || v.B || v.V || BondsPaginaGewijzigd(p_, leesBonds())
        || FinancieelPaginaGewijzigd(p_, leesFinancieel()) || RatingPaginaGewijzigd(p_, leesRating());
}

void TPagesJaarGegDlg::BitBtn1Click()
{
    if (Vergrendeld(p_)) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(Hmnu, Mnu, Smnu, Prog, jaargegbericht::GeblokkeerdOpslaan));
        QDialog::reject();
        return;
    }
    if (!SlaRatinggegevensOp(false) || !SlaFinancielegegevensOp(false) || !SlaBondscompetitiegegevensOp(false)
        || !SlaGroepgegevensOp(false))
        return;
    d_.ZetMenuToestand(BepaalMenuToestand(p_));
    accept();
}

void TPagesJaarGegDlg::reject()
{
    // Saved, the dialog ends Accepted; not saved, done() undoes what it wrote.
    SluitMetVraag(*this, p_.ui, Gewijzigd(), p_.Bericht(Hmnu, Mnu, Smnu, Prog, 72), [this] {
        if (!SlaRatinggegevensOp(false) || !SlaFinancielegegevensOp(false) || !SlaBondscompetitiegegevensOp(false)
            || !SlaGroepgegevensOp(false))
            return false;
        d_.ZetMenuToestand(BepaalMenuToestand(p_));
        return true;
    });
}

void TPagesJaarGegDlg::done(int r)
{
    if (r == QDialog::Accepted && werk_) {
        if (!werk_->Bevestig(p_.Bericht(Hmnu, Mnu, Smnu, Prog, jaargegbericht::NietOpgeslagen)))
            return;
        werk_.reset();
    } else if (r != QDialog::Accepted) {
        // Whatever the dialog wrote goes, and what the pages hold unsaved: the season is read again.
        if (werk_)
            werk_->Verwerp();
        werk_.reset();
        const int groep = p_.sel.HuidigeGroep;
        InitJaarGegevens(p_, d_);
        p_.sel.HuidigeGroep = std::clamp(groep, 1, std::max(1, p_.Jaargegevens.AantalGroepen));
        d_.ZetMenuToestand(BepaalMenuToestand(p_));
    }
    QDialog::done(r);
}

bool TPagesJaarGegDlg::heeftGasten() const
{
    return HeeftGasten(p_.db, p_.sel.HuidigJaar, p_.sel.HuidigeGroep);
}

void TPagesJaarGegDlg::waarschuw(int bericht)
{
    p_.ui.message(MessageKind::Warning, p_.Bericht(Hmnu, Mnu, Smnu, Prog, bericht));
}

void TPagesJaarGegDlg::eersteSortering(bool tweedeGroep)
{
    if (!RegelsActief)
        return;
    const int f = code(MyComboBox(tweedeGroep ? 28 : 26));
    if (!tweedeGroep) {
        const GeheelGetal m = LeesGeheelGetal(Edit(75)->text().trimmed());
        const GeheelGetal b = LeesGeheelGetal(Edit(94)->text().trimmed());
        if (m.geldig && m.waarde > 0 && b.geldig && b.waarde == 1
            && code(MyComboBox(30)) == int(PuntenSysteem::Zwitsers) && f == 2) {
            waarschuw(47);
            Edit(75)->setText(QStringLiteral("0"));
            Edit(75)->setModified(true);
            minimumVerlaten();
        }
        const int methode = code(MyComboBox(32));
        if ((f == 1 || f == 3) && (methode == IndelingsMethode::HelftPlus1 || methode == IndelingsMethode::BovenTegenOnder)) {
            waarschuw(29);
            MyComboBox(26)->setCurrentIndex(MyComboBox(26)->findData(0));
        }
    }
    pasOptiesAan();
    // Another first criterion than the points is none of the Swiss types.
    if (code(MyComboBox(tweedeGroep ? 28 : 26)) != 0) {
        RadioGroup(4)->setItemIndex(-1);
        RadioGroup(5)->setItemIndex(-1);
    }
}

void TPagesJaarGegDlg::markeerSorteren()
{
    MarkeerSorteren(p_, p_.sel.HuidigeGroep);
}

void TPagesJaarGegDlg::KiesCompetitie(int groep)
{
    if (groep < 1 || groep > p_.Jaargegevens.AantalGroepen) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(Hmnu, Mnu, Smnu, Prog, 35) + QLatin1Char(' ')
                                                + QString::number(p_.Jaargegevens.AantalGroepen));
        FormShow();
        return;
    }
    if (groep == p_.sel.HuidigeGroep)
        return;
    if (!SlaGroepgegevensOp(true)) {
        const QSignalBlocker stil(MyComboBox(5));
        MyComboBox(5)->setCurrentIndex(MyComboBox(5)->findData(p_.sel.HuidigeGroep));
        return;
    }
    p_.sel.HuidigeGroep = groep;
    p_.sel.HuidigeRonde = p_.Competitiegegevens.Gegevens[groep].LaatstIngevoerdeRonde;
    FormShow();
    MyComboBox(5)->setFocus();
}

void TPagesJaarGegDlg::pagina(int nieuw)
{
    // The page left is saved first (with the question); what it shows then comes from the store.
    const int oud = paginaNu_;
    paginaNu_ = nieuw;
    if (!RegelsActief || oud == nieuw)
        return;
    bool gelukt = true;
    switch (oud) {
    case 0: gelukt = SlaGroepgegevensOp(true); break;
    case 1: gelukt = SlaBondscompetitiegegevensOp(true); break;
    case 2: gelukt = SlaFinancielegegevensOp(true); break;
    case 3: gelukt = SlaRatinggegevensOp(true); break;
    }
    if (!gelukt) {
        const QSignalBlocker stil(PageControl1);
        PageControl1->setCurrentIndex(oud);
        paginaNu_ = oud;
    }
}

void TPagesJaarGegDlg::rondenPerCyclus()
{
    const GeheelGetal r = LeesGeheelGetal(Edit(2)->text().trimmed());
    const GeheelGetal c = LeesGeheelGetal(Edit(3)->text().trimmed());
    const qint64 ronden = r.geldig ? r.waarde : 0;
    qint64 cycli = c.geldig ? c.waarde : 0;
    if (ronden == 0 && cycli > 1) {
        Edit(3)->setText(QStringLiteral("1"));
        Edit(3)->setModified(true);
        cycli = 1;
    }
    if (cycli <= 0) {
        Edit(67)->clear();
    } else if (ronden > 0 && ronden < cycli) {
        if (RegelsActief)
            p_.ui.message(MessageKind::Warning, p_.Bericht(Hmnu, Mnu, Smnu, Prog, 46));
        Edit(3)->setText(QStringLiteral("1"));
        Edit(3)->setModified(true);
        Edit(67)->clear();
    } else if (ronden <= 0) {
        Edit(67)->clear();
    } else {
        Edit(67)->setText(QString::number(RoundHalfEven(double(ronden) / double(cycli))));
    }
}

void TPagesJaarGegDlg::cycliVerlaten()
{
    if (!RegelsActief)
        return;
    const G& g = p_.Competitiegegevens.Gegevens[p_.sel.HuidigeGroep];
    const GeheelGetal c = LeesGeheelGetal(Edit(3)->text().trimmed());
    if (Edit(3)->text().trimmed().isEmpty())
        Edit(3)->setText(QStringLiteral("0"));
    if (c.geldig && c.waarde > 1) {
        int bericht = 0;
        if (CheckBox(10)->isChecked())
            bericht = 63;
        else if (code(MyComboBox(32)) == IndelingsMethode::Meerkamp && code(MyComboBox(30)) == int(PuntenSysteem::Zwitsers))
            bericht = 57;
        if (bericht) {
            p_.ui.message(MessageKind::Warning, p_.Bericht(Hmnu, Mnu, Smnu, Prog, bericht));
            Edit(3)->setText(QString::number(g.AantalCycli));
        }
    }
    rondenPerCyclus();
    toonCycli();
}

void TPagesJaarGegDlg::bordenVerlaten()
{
    if (!RegelsActief)
        return;
    const G& g = p_.Competitiegegevens.Gegevens[p_.sel.HuidigeGroep];
    const GeheelGetal b = LeesGeheelGetal(Edit(94)->text().trimmed());
    if (b.geldig && b.waarde == g.AantalBordenPerpartij)
        return;
    int bericht = 0;
    const int spelers = AantalDeelnemers(p_.db, p_.sel.HuidigJaar, p_.sel.HuidigeGroep);
    if (spelers > 0)
        bericht = 60;
    else if (g.LaatstIngevoerdeRonde > 0)
        bericht = 42;
    else if (!b.geldig || b.waarde < 1 || b.waarde > 10)
        bericht = 43;
    if (bericht) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(Hmnu, Mnu, Smnu, Prog, bericht));
        Edit(94)->setText(QString::number(g.AantalBordenPerpartij));
        Edit(94)->setModified(false);
        Edit(94)->setFocus();
        return;
    }
    const bool meer = b.waarde > 1;
    pasOptiesAan();
    if (meer) {
        // Several boards: points, then the board points, the resistance points and Sonneborn-Berger.
        for (auto [lijst, c] : {std::pair{26, 0}, std::pair{28, 0}})
            MyComboBox(lijst)->setCurrentIndex(MyComboBox(lijst)->findData(c));
        pasOptiesAan();
        for (auto [lijst, c] : {std::pair{27, 9}, std::pair{40, 0}, std::pair{41, 1}, std::pair{29, 9},
                                std::pair{42, 0}, std::pair{43, 1}})
            MyComboBox(lijst)->setCurrentIndex(std::max(0, MyComboBox(lijst)->findData(c)));
    }
}

void TPagesJaarGegDlg::minimumVerlaten()
{
    const GeheelGetal m = LeesGeheelGetal(Edit(75)->text().trimmed());
    if (RegelsActief && m.geldig && m.waarde > 0) {
        int bericht = 0;
        const GeheelGetal b = LeesGeheelGetal(Edit(94)->text().trimmed());
        const int eerste = code(MyComboBox(26));
        if (b.geldig && b.waarde == 1 && code(MyComboBox(30)) == int(PuntenSysteem::Zwitsers)
            && (eerste == 2 || eerste == 3))
            bericht = 47;
        else if (code(MyComboBox(32)) == IndelingsMethode::HelftPlus1 || code(MyComboBox(32)) == IndelingsMethode::BovenTegenOnder)
            bericht = 56;
        if (bericht) {
            p_.ui.message(MessageKind::Warning, p_.Bericht(Hmnu, Mnu, Smnu, Prog, bericht));
            Edit(75)->setText(QStringLiteral("0"));
            Edit(75)->setModified(true);
        }
    }
    const GeheelGetal n = LeesGeheelGetal(Edit(75)->text().trimmed());
    const bool tweede = n.geldig && n.waarde > 0;
    Label(103)->setVisible(tweede);
    for (int nr : {28, 29, 42, 43})
        MyComboBox(nr)->setVisible(tweede);
    Label(16)->setText(tweede ? p_.Bericht(Hmnu, Mnu, Smnu, Prog, 44)
                              : p_.teksten.LeesLabelTekst(p_.sel.HuidigeTaal, Hmnu, Mnu, Smnu, Prog, 16));
}

void TPagesJaarGegDlg::knockoutGeklikt()
{
    if (!RegelsActief)
        return;
    const G& g = p_.Competitiegegevens.Gegevens[p_.sel.HuidigeGroep];
    const bool aan = CheckBox(10)->isChecked();
    int bericht = 0;
    QString achter;
    const GeheelGetal c = LeesGeheelGetal(Edit(3)->text().trimmed());
    if (aan && code(MyComboBox(32)) == IndelingsMethode::Meerkamp && code(MyComboBox(30)) == int(PuntenSysteem::Zwitsers))
        bericht = 59;
    else if (aan && c.geldig && c.waarde > 1)
        bericht = 63;
    else if (!aan && g.KnockoutCompetitie && g.StartrondeKnockoutComp < g.LaatstIngevoerdeRonde) {
        bericht = 58;
        achter = QLatin1Char(' ') + QString::number(g.StartrondeKnockoutComp);
    }
    if (bericht) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(Hmnu, Mnu, Smnu, Prog, bericht) + achter);
        CheckBox(10)->setChecked(g.KnockoutCompetitie);
        return;
    }
    if (aan) {
        CheckBox(11)->setChecked(false);
        CheckBox(20)->setChecked(false);
    } else {
        CheckBox(11)->setChecked(g.RangNummerInclAfgevoerden);
    }
}

void TPagesJaarGegDlg::indelenGewijzigd()
{
    if (!RegelsActief)
        return;
    const G& g = p_.Competitiegegevens.Gegevens[p_.sel.HuidigeGroep];
    const int methode = code(MyComboBox(32));
    const bool zwitsers = code(MyComboBox(30)) == int(PuntenSysteem::Zwitsers);
    auto terug = [this, &g] { MyComboBox(32)->setCurrentIndex(std::max(0, MyComboBox(32)->findData(g.IndelenOp))); };
    if (g.IndelenOp != IndelingsMethode::Meerkamp && g.LaatstIngedeeldeRonde > 0 && methode == IndelingsMethode::Meerkamp && zwitsers
        && g.PuntenSysteem == int(PuntenSysteem::Zwitsers)) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(Hmnu, Mnu, Smnu, Prog, 45));
        terug();
    } else if (methode == IndelingsMethode::HelftPlus1 || methode == IndelingsMethode::BovenTegenOnder) {
        const GeheelGetal m = LeesGeheelGetal(Edit(75)->text().trimmed());
        if (code(MyComboBox(30)) == int(PuntenSysteem::Keizer)) {
            p_.ui.message(MessageKind::Warning, p_.Bericht(Hmnu, Mnu, Smnu, Prog, 50));
        } else if (m.geldig && m.waarde > 0) {
            p_.ui.message(MessageKind::Warning, p_.Bericht(Hmnu, Mnu, Smnu, Prog, 56));
            terug();
        } else if (code(MyComboBox(26)) == SorterenOpPercentage) {
            p_.ui.message(MessageKind::Warning, p_.Bericht(Hmnu, Mnu, Smnu, Prog, 29));
            terug();
        }
    }
    if (code(MyComboBox(32)) == IndelingsMethode::Meerkamp && zwitsers)
        CheckBox(10)->setChecked(false);
    toonSysteem();
}

void TPagesJaarGegDlg::typeZwitsers(int keuze)
{
    if (!RegelsActief)
        return;
    // "Zwitsers op WP" is the standard Swiss system.
    if (keuze != 1)
        RadioGroup(4)->setItemIndex(keuze = 0);
    RadioGroup(5)->setEnabled(true);
    RadioGroup(5)->setItemIndex(1);
    auto zet = [this](int lijst, int c) { MyComboBox(lijst)->setCurrentIndex(std::max(0, MyComboBox(lijst)->findData(c))); };
    zet(26, 0);
    zet(28, 0);
    pasOptiesAan();
    if (keuze == 0) {
        zet(27, 0), zet(40, 1), zet(41, 2), zet(29, 0), zet(42, 1), zet(43, 2);
        CheckBox(14)->setChecked(true);
        zet(33, 0);
    } else {
        zet(27, 2), zet(40, 0), zet(41, 1), zet(29, 2), zet(42, 0), zet(43, 1);
        zet(33, 2);
    }
    zet(32, 1);
    zet(56, 0);
    zet(57, 1);
    for (auto [e, t] : {std::pair{3, "1"}, std::pair{69, "2"}, std::pair{96, "2"}}) {
        Edit(e)->setText(QString::fromLatin1(t));
        Edit(e)->setModified(true);
    }
    rondenPerCyclus();
    toonCycli();
    toonSysteem();
}

} // namespace club
