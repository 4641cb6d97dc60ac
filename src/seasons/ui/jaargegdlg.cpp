// The season settings dialog.
#include "jaargegdlg.h"

#include "federation/poorten.h"
#include "seasons/jaargegsessie.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/hoofdvenster.h"
#include "app/state/programma.h"
#include "seasons/seizoen.h"
#include "seasons/ui/seizoenui.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/veldbesturing.h"
#include "competition/standings/competitiewaarden.h"
#include "federation/poorten.h"
#include "platform/format.h"
#include "seasons/competitiebeheer.h"
#include "seasons/competitieopslag.h"
#include "seasons/jaargegopties.h"
#include "seasons/jaargegpaginas.h"
#include "seasons/ui/competitiedialogen.h"
#include "seasons/ui/cyclusnaamform.h"
#include "tekst/seasons.h"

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

// How a row of a page shows: the control of a field (its form by the field's kind), a field's choice
// among radio buttons, the box that shows a figure, a button, the check list of yes/no fields, the
// start and the end of a frame around rows.
enum class JaargegVorm { Veld, Keuzerondjes, Uitkomst, Knop, Vinklijst, Groep, GroepEind };
// What a page's button opens.
enum class JaargegKnop : int { Geen, Afwezigheidsredenen, TeamBordWaarden, Cyclusnamen };

template <class R>
struct JaargegRij {
    JaargegVorm vorm;
    const Field<R>* veld = nullptr; // the field its control edits
    int nr = 0;                     // the control's number in its name ("Edit57")
    int label = 0;                  // the number of its label, 0 for none
    const char* tekst = "";         // the label's built-in caption (beside a box: the tick's own)
    JaargegKnop actie = JaargegKnop::Geen;
    std::vector<const Field<R>*> items; // the check list's fields, item by item
    bool naast = false;                 // beside the control of the row before, in the column's third cell
};

namespace {

using G = TGroepgegRij;
using JR = TJaargeg;
using PR = TPoulegegRij;

template <auto M>
JaargegRij<RecordOf<M>> JgVeld(const char* tekst, int nr, int label = 0)
{
    return {JaargegVorm::Veld, &fieldOf<M>(), nr, label, tekst};
}
template <auto M>
JaargegRij<RecordOf<M>> JgKeuzerondjes(int nr)
{
    return {JaargegVorm::Keuzerondjes, &fieldOf<M>(), nr};
}
template <class R>
JaargegRij<R> JgUitkomst(const char* tekst, int nr, int label)
{
    return {JaargegVorm::Uitkomst, nullptr, nr, label, tekst};
}
template <class R>
JaargegRij<R> JgKnop(JaargegKnop actie, const char* tekst, int nr, int label = 0)
{
    return {JaargegVorm::Knop, nullptr, nr, label, tekst, actie};
}
template <class R>
JaargegRij<R> JgVinklijst(const char* tekst, int nr, int label, std::vector<const Field<R>*> items)
{
    return {JaargegVorm::Vinklijst, nullptr, nr, label, tekst, JaargegKnop::Geen, std::move(items)};
}
template <class R>
JaargegRij<R> JgGroep(const char* tekst, int nr)
{
    return {JaargegVorm::Groep, nullptr, nr, 0, tekst};
}
template <class R>
JaargegRij<R> JgGroepEind()
{
    return {JaargegVorm::GroepEind};
}
template <class R>
JaargegRij<R> JgNaast(JaargegRij<R> r)
{
    r.naast = true;
    return r;
}

#include "jaargegrijen.inc"

// The numbers of the controls of team and poule column k, as the form texts know them: the team's
// poule list and number label; the poule's teams, boards, class, colour and number label.
struct Kolom {
    int teamLijst, teamLabel, teams, borden, klasse, kleur, pouleLabel;
};
Kolom KolomNummers(int k)
{
    if (k <= 10)
        return {5 + k, 48 + k, 24 + k, 34 + k, 44 + k, 15 + k, 58 + k};
    if (k <= 15)
        return {35 + k, 148 + k, 118 + k, 123 + k, 128 + k, 40 + k, 153 + k};
    if (k == 16)
        return {58, 183, 148, 149, 150, 59, 184};
    return {46 + k, 176 + k, 137 + k, 141 + k, 145 + k, 50 + k, 180 + k};
}

} // namespace

template <auto M>
TMyComboBox* TPagesJaarGegDlg::lijst() const
{
    return qobject_cast<TMyComboBox*>(competitie_->Besturing<M>());
}

template <auto M>
QCheckBox* TPagesJaarGegDlg::vink() const
{
    return qobject_cast<QCheckBox*>(competitie_->Besturing<M>());
}

template <auto M>
TRadioGroup* TPagesJaarGegDlg::radio() const
{
    return qobject_cast<TRadioGroup*>(competitie_->Besturing<M>());
}

template <auto M>
TMyComboBox* TPagesJaarGegDlg::seizoenLijst() const
{
    return qobject_cast<TMyComboBox*>(seizoen_->Besturing<M>());
}

template <auto M>
GeheelGetal TPagesJaarGegDlg::getal() const
{
    return LeesGeheelGetal(vak<M>()->text().trimmed());
}

template <auto M>
void TPagesJaarGegDlg::kies(int c) const
{
    TMyComboBox* l = lijst<M>();
    l->setCurrentIndex(std::max(0, l->findData(c)));
}

template <auto M>
void TPagesJaarGegDlg::zet(const QString& tekst) const
{
    vak<M>()->setText(tekst);
    vak<M>()->setModified(true);
}

// The season read once; the pages and the dialogs they open change it in memory.
TPagesJaarGegDlg::TPagesJaarGegDlg(Programma& p, Diensten& d, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), sessie_(std::make_unique<JaargegSessie>(SeizoenVan(p_))), berichten_(sessie_->Kern())
{
    setObjectName(QStringLiteral("PagesJaarGegDlg"));
    setWindowTitle(QStringLiteral("Jaargegevens"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);
    bouwKnoppenbalk(v);
    bouwPaginas(v);
    maakVeldtabellen();
    vulVasteOpties();
    verbindKnoppen();
    verbindCompetitieTellingen();
    verbindCompetitieKeuzes();
    verbindSeizoenRegels();
    verbindDeeldialogen();
    zetMaat();
    FormShow();
}

void TPagesJaarGegDlg::bouwKnoppenbalk(QVBoxLayout* v)
{
    auto* Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* balk = new QHBoxLayout(Panel1);
    balk->setContentsMargins(0, 0, 0, 0);
    opslaanKnop = benoemd::Knop(Panel1, 1, QStyle::SP_DialogSaveButton, QStringLiteral("Sla op en sluit af"));
    helpKnop = benoemd::Knop(Panel1, 2, QStyle::SP_DialogHelpButton);
    annuleerKnop = benoemd::Knop(Panel1, 3, QStyle::SP_DialogCancelButton, QStringLiteral("Annuleer"));
    opslaanKnop->setDefault(true);
    for (QPushButton* b : {opslaanKnop, helpKnop, annuleerKnop})
        balk->addWidget(b);
    balk->addStretch(1);
    v->addWidget(Panel1);
}

void TPagesJaarGegDlg::bouwPaginas(QVBoxLayout* v)
{
    paginas = new QTabWidget(this);
    paginas->setObjectName(QStringLiteral("PageControl1"));
    v->addWidget(paginas, 1);
    auto pagina = [this](int nr, const char* titel, void (TPagesJaarGegDlg::*bouw)(QWidget*)) {
        auto* rol = new QScrollArea(paginas);
        rol->setObjectName(QStringLiteral("TabSheet%1").arg(nr));
        rol->setWidgetResizable(true);
        rol->setFrameShape(QFrame::NoFrame);
        auto* inhoud = new QWidget(rol);
        (this->*bouw)(inhoud);
        rol->setWidget(inhoud);
        paginas->addTab(rol, QString::fromUtf8(titel));
    };
    pagina(1, "&Competities", &TPagesJaarGegDlg::bouwCompetities);
    pagina(2, "&Bondscompetitie", &TPagesJaarGegDlg::bouwBonds);
    pagina(3, "&Financieel", &TPagesJaarGegDlg::bouwFinancieel);
    pagina(7, "&Rating", &TPagesJaarGegDlg::bouwRating);
}

void TPagesJaarGegDlg::maakVeldtabellen()
{
    // The tables of the controls the pages' rows made; each box refuses as typed what its field cannot
    // store and says so at once. The dialog opens in the competition's name.
    competitie_ = std::make_unique<Veldbesturing<G>>(*this, std::move(competitieRegels_));
    competitie_->Beperk(regels(true));
    competitie_->BeginBij(fieldOf<&G::CompetitieNaam>());
    seizoen_ = std::make_unique<Veldbesturing<JR>>(*this, std::move(seizoenRegels_));
    seizoen_->Beperk(regels(true));
    static_assert(std::tuple_size_v<decltype(poules_)> == MaxTeamsPoules);
    for (int k = 1; k <= MaxTeamsPoules; ++k) {
        poules_[k - 1] = std::make_unique<Veldbesturing<PR>>(*this, std::move(pouleRegels_[k - 1]));
        poules_[k - 1]->Beperk(regels(true));
    }
}

void TPagesJaarGegDlg::vulVasteOpties()
{
    // Option lists that do not follow the competition shown.
    vulOpties(seizoenLijst<&JR::Valuta>(), OptiesVan(tekst::JaarGeg::Valuta, 3), sessie_->Jaar().Valuta);
    vulOpties(seizoenLijst<&JR::ExternSorteren1Op>(), OptiesVan(tekst::JaarGeg::ExternSorteren, 2), 0);
    vulOpties(seizoenLijst<&JR::ExternSorteren2Op>(), OptiesVan(tekst::JaarGeg::ExternSorteren, 2), 0);
    vulOpties(seizoenLijst<&JR::SorterenBondsPartijen>(), OptiesVan(tekst::JaarGeg::SorterenBondsPartijen, 2), 0);
    for (const auto& poule : poules_)
        vulOpties(qobject_cast<TMyComboBox*>(poule->Besturing<&PR::Kleur1eBord>()),
                  OptiesVan(tekst::JaarGeg::Kleur1eBord, 2), 1);
    // The round robin's schedules.
    for (int i = 1; i <= 4; ++i)
        lijst<&G::SchemaNr>()->addItem(QString::number(i), i);
    // The rating's methods (the form texts give them in the program's language).
    qobject_cast<TRadioGroup*>(seizoen_->Besturing<&JR::SoortRatingFactorIntern>())
        ->setItems({QStringLiteral("Vaste factor"), QStringLiteral("KNSB methode")});
    qobject_cast<TRadioGroup*>(seizoen_->Besturing<&JR::SoortRatingFactorExtern>())
        ->setItems({QStringLiteral("Vaste k-factor"), QStringLiteral("KNSB methode"), QStringLiteral("2xKNSB methode")});
    qobject_cast<TRadioGroup*>(seizoen_->Besturing<&JR::RatingBepaling>())
        ->setItems({QStringLiteral("Individueel"), QStringLiteral("Cumulatief")});
}

// Store, cancel, help, and moving between the competitions and the pages.
void TPagesJaarGegDlg::verbindKnoppen()
{
    connect(opslaanKnop, &QPushButton::clicked, this, &TPagesJaarGegDlg::SlaOpEnSluitAf);
    VerbindAnnuleer(*this, annuleerKnop);
    HelpBij(helpKnop, d_, HelpOnderwerp::Jaargegevens);
    connect(vorigeKnop, &QPushButton::clicked, this, [this] { KiesCompetitie(p_.sel.HuidigeGroep - 1); });
    connect(volgendeKnop, &QPushButton::clicked, this, [this] { KiesCompetitie(p_.sel.HuidigeGroep + 1); });
    connect(competitieKeuze, &QComboBox::activated, this,
            [this](int i) { KiesCompetitie(competitieKeuze->itemData(i).toInt()); });
    connect(paginas, &QTabWidget::currentChanged, this, &TPagesJaarGegDlg::pagina);
    // F5 and F6 move to the previous and the next competition, as the buttons say.
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this, [this] {
        if (paginas->currentIndex() == 0 && p_.sel.HuidigeGroep > 1)
            KiesCompetitie(p_.sel.HuidigeGroep - 1);
    });
    connect(new QShortcut(QKeySequence(Qt::Key_F6), this), &QShortcut::activated, this, [this] {
        if (paginas->currentIndex() == 0 && p_.sel.HuidigeGroep < sessie_->Jaar().AantalGroepen)
            KiesCompetitie(p_.sel.HuidigeGroep + 1);
    });
}

// The rules of the competition page's counts as the user leaves or types them.
void TPagesJaarGegDlg::verbindCompetitieTellingen()
{
    connect(vak<&G::MaxAantalRonden>(), &QLineEdit::editingFinished, this, &TPagesJaarGegDlg::rondenPerCyclus);
    connect(vak<&G::AantalCycli>(), &QLineEdit::editingFinished, this, &TPagesJaarGegDlg::cycliVerlaten);
    connect(vak<&G::AantalBordenPerpartij>(), &QLineEdit::editingFinished, this, &TPagesJaarGegDlg::bordenVerlaten);
    connect(vak<&G::MinAantalVoorRanglijst>(), &QLineEdit::editingFinished, this, &TPagesJaarGegDlg::minimumVerlaten);
    connect(vak<&G::AantalSubgroepen>(), &QLineEdit::editingFinished, this, [this] {
        if (RegelsActief)
            pasOptiesAan();
    });
    // A count left empty is 0.
    for (const Field<G>* f : {&fieldOf<&G::MaxAantalRonden>(), &fieldOf<&G::AantalCycli>(), &fieldOf<&G::AantalSubgroepen>(),
                              &fieldOf<&G::RondenTotVolgendeIndeling>(), &fieldOf<&G::MaxAantalZelfdeKleur>(),
                              &fieldOf<&G::MaxKleurSaldo>(), &fieldOf<&G::MaxRangVerschil>()}) {
        auto* e = qobject_cast<QLineEdit*>(competitie_->Besturing(*f));
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            if (RegelsActief && e->text().trimmed().isEmpty()) {
                e->setText(QStringLiteral("0"));
                e->setModified(true);
            }
        });
    }
    connect(vak<&G::MaxAantalZelfdeKleur>(), &QLineEdit::editingFinished, this, [this] {
        const GeheelGetal n = getal<&G::MaxAantalZelfdeKleur>();
        if (RegelsActief && n.geldig && n.waarde == 1)
            berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::EenKeerZelfdeKleur);
    });
    connect(vak<&G::PercentageTegenstanders>(), &QLineEdit::textEdited, this, [this] {
        const GeheelGetal g = getal<&G::PercentageTegenstanders>();
        if (RegelsActief && g.geldig && (g.waarde < 0 || g.waarde > 100)) {
            berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::PercentageBuitenBereik);
            vak<&G::PercentageTegenstanders>()->setText(
                QString::number(sessie_->Competities().Gegevens[p_.sel.HuidigeGroep].PercentageTegenstanders));
        }
    });
    connect(vak<&G::AantalSubgroepen>(), &QLineEdit::editingFinished, this, [this] {
        // Sub-groups switched on while players have none yet.
        const GeheelGetal n = getal<&G::AantalSubgroepen>();
        if (!RegelsActief || !n.geldig || n.waarde < 2
            || sessie_->Competities().Gegevens[p_.sel.HuidigeGroep].AantalSubgroepen > 1)
            return;
        if (sessie_->LeesSeizoen(AantalZonderSubgroep, p_.sel.HuidigeGroep).value_or(0) > 0)
            berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::NietAllenSubgroep);
    });
}

// The rules of the competition page's lists and ticks.
void TPagesJaarGegDlg::verbindCompetitieKeuzes()
{
    connect(lijst<&G::PuntenSysteem>(), &QComboBox::activated, this, [this] {
        if (!RegelsActief)
            return;
        pasOptiesAan();
        // A round robin already paired cannot stay when the system is chosen again.
        const G& g = sessie_->Competities().Gegevens[p_.sel.HuidigeGroep];
        if (g.LaatstIngedeeldeRonde > 0 && keuze<&G::IndelenOp>() == IndelingsMethode::Meerkamp && g.PuntenSysteem == int(PuntenSysteem::Zwitsers)
            && keuze<&G::PuntenSysteem>() == int(PuntenSysteem::Zwitsers) && g.IndelenOp != IndelingsMethode::Meerkamp) {
            berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::MeerkampNaIndeling);
            lijst<&G::IndelenOp>()->setCurrentIndex(0);
            toonSysteem();
        }
    });
    // A choice that leaves a Swiss type's preset makes it no longer that type: the preset pairs
    // by halves, and sorts second on the resistance points (the rating in Swiss on rating).
    auto verlaatPreset = [this](int c, int verwacht, bool ratingMag) {
        if (!RegelsActief)
            return;
        const int type = radio<&G::TypeZwitsers>()->ItemIndex();
        if ((type == 0 || type == 1) && c != verwacht && !(ratingMag && type == 1 && c == 2)) {
            radio<&G::TypeZwitsers>()->setItemIndex(-1);
            radio<&G::Indeling1eRonde>()->setItemIndex(-1);
        }
    };
    connect(lijst<&G::Sorteren2Op>(), &QComboBox::activated, this, [this, verlaatPreset] {
        verlaatPreset(keuze<&G::Sorteren2Op>(), radio<&G::TypeZwitsers>()->ItemIndex() == 1 ? 2 : 0, true);
    });
    connect(lijst<&G::SorterenMin2Op>(), &QComboBox::activated, this, [this, verlaatPreset] {
        verlaatPreset(keuze<&G::SorterenMin2Op>(), radio<&G::TypeZwitsers>()->ItemIndex() == 1 ? 2 : 0, false);
    });
    connect(lijst<&G::IndelenOp>(), &QComboBox::activated, this,
            [this, verlaatPreset] { verlaatPreset(keuze<&G::IndelenOp>(), int(IndelingsMethode::HelftPlus1), false); });
    connect(lijst<&G::IndelenOp>(), &QComboBox::activated, this, &TPagesJaarGegDlg::indelenGewijzigd);
    connect(vink<&G::KnockoutCompetitie>(), &QCheckBox::clicked, this, &TPagesJaarGegDlg::knockoutGeklikt);
    connect(vink<&G::CompetitiePerCyclus>(), &QCheckBox::toggled, this, [this] { toonCycli(); });
    connect(vink<&G::StartpuntenMeetellen>(), &QCheckBox::clicked, this, [this](bool aan) {
        for (const Field<G>* f : {&fieldOf<&G::FactorStartwrdMeetellen>(), &fieldOf<&G::AantalRondenAfbStartptn>(),
                                  &fieldOf<&G::StartWaardeOp>()})
            competitie_->Besturing(*f)->setEnabled(aan);
        if (aan)
            vink<&G::VorigeWaardePuntenMeetellen>()->setChecked(false);
    });
    connect(vink<&G::VorigeWaardePuntenMeetellen>(), &QCheckBox::clicked, this, [this](bool aan) {
        if (aan)
            vink<&G::StartpuntenMeetellen>()->setChecked(false);
    });
    connect(vink<&G::InterneplusExterneUislagenPerRonde>(), &QCheckBox::clicked, this, [this](bool aan) {
        if (!aan || !RegelsActief)
            return;
        if (vak<&G::AantalBordenPerpartij>()->text().trimmed() != QLatin1String("1")) {
            berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::InternEnBondEenBord);
            vink<&G::InterneplusExterneUislagenPerRonde>()->setChecked(false);
            return;
        }
        vink<&G::KnockoutCompetitie>()->setChecked(false);
    });
    connect(vink<&G::BordpuntenInclOneven>(), &QCheckBox::clicked, this, [this](bool aan) {
        // The board points of the stored results follow the switch at once.
        if (!RegelsActief)
            return;
        if (!ZetBordpuntenInclOneven(*sessie_, p_.sel.HuidigeGroep, aan))
            vink<&G::BordpuntenInclOneven>()->setChecked(!aan);
    });
    connect(lijst<&G::ExtKeizer>(), &QComboBox::currentIndexChanged, this, [this] {
        const bool teamBord = keuze<&G::ExtKeizer>() == 1;
        LabelVan(teamBordWaardenKnop)->setVisible(teamBord);
        teamBordWaardenKnop->setVisible(teamBord);
    });
    connect(radio<&G::TypeZwitsers>(), &TRadioGroup::clicked, this, &TPagesJaarGegDlg::typeZwitsers);
    connect(lijst<&G::SorterenOp>(), &QComboBox::activated, this, [this] { eersteSortering(false); });
    connect(lijst<&G::SorterenMinOp>(), &QComboBox::activated, this, [this] { eersteSortering(true); });
    connect(vink<&G::CompetitiePerCyclus>(), &QCheckBox::clicked, this, [this](bool aan) {
        if (aan && RegelsActief)
            berichten_.Meld(MessageKind::Information, tekst::JaarGeg::CycliNoemen);
    });
    connect(vink<&G::OnevenVorigSeizoenMeetellen>(), &QCheckBox::clicked, this, [this](bool aan) {
        if (!aan || !RegelsActief)
            return;
        NeemOnevenVorigSeizoenOver(*sessie_, p_.sel.HuidigeGroep);
    });
    connect(lijst<&G::Soortcompetitie>(), &QComboBox::activated, this, [this] {
        // A competition with tournament players or teams stays an open tournament.
        if (!RegelsActief || keuze<&G::Soortcompetitie>() != int(SoortCompetitie::Clubcompetitie) || !heeftGasten())
            return;
        kies<&G::Soortcompetitie>(int(SoortCompetitie::OpenToernooi));
        lijst<&G::Soortcompetitie>()->setEnabled(false);
        berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::OpenToernooi);
    });
}

// The rules of the season row: the federation's teams and poules, the rating of federation games.
void TPagesJaarGegDlg::verbindSeizoenRegels()
{
    connect(qobject_cast<QCheckBox*>(seizoen_->Besturing<&JR::RatingExtern>()), &QCheckBox::toggled, this,
            [this](bool aan) {
        seizoen_->Besturing<&JR::SoortRatingFactorExtern>()->setEnabled(aan);
        seizoen_->Besturing<&JR::RatingFactorExtern>()->setEnabled(aan);
    });
    connect(seizoen_->Vak<&JR::AantalTeams>(), &QLineEdit::editingFinished, this, [this] {
        if (!RegelsActief)
            return;
        const GeheelGetal t = LeesGeheelGetal(seizoen_->Vak<&JR::AantalTeams>()->text().trimmed());
        if (!t.geldig)
            return;
        if (t.waarde < 0 || t.waarde > MaxTeamsPoules) {
            berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::TeVeelTeams, QStringLiteral("20"));
            seizoen_->Vak<&JR::AantalTeams>()->setText(QString::number(sessie_->Jaar().AantalTeams));
            return;
        }
        const GeheelGetal q = LeesGeheelGetal(seizoen_->Vak<&JR::AantalPoules>()->text().trimmed());
        int poules = q.geldig ? int(q.waarde) : sessie_->Jaar().AantalPoules;
        if (t.waarde < poules) {
            poules = int(t.waarde);
            seizoen_->Vak<&JR::AantalPoules>()->setText(QString::number(poules));
            seizoen_->Vak<&JR::AantalPoules>()->setModified(true);
        }
        toonTeamsPoules(int(t.waarde), poules);
    });
    connect(seizoen_->Vak<&JR::AantalPoules>(), &QLineEdit::editingFinished, this, [this] {
        if (!RegelsActief)
            return;
        const GeheelGetal q = LeesGeheelGetal(seizoen_->Vak<&JR::AantalPoules>()->text().trimmed());
        if (!q.geldig)
            return;
        const GeheelGetal t = LeesGeheelGetal(seizoen_->Vak<&JR::AantalTeams>()->text().trimmed());
        const int teams = t.geldig ? int(t.waarde) : sessie_->Jaar().AantalTeams;
        if (q.waarde < 0 || q.waarde > teams) {
            if (teams <= 0)
                berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::GeenTeams);
            else
                berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::TeVeelPoules, QString::number(teams));
            seizoen_->Vak<&JR::AantalPoules>()->setText(QString::number(sessie_->Jaar().AantalPoules));
            return;
        }
        toonTeamsPoules(std::clamp(teams, 0, MaxTeamsPoules), int(q.waarde));
    });
}

void TPagesJaarGegDlg::verbindDeeldialogen()
{
    // The page's buttons are joined as they are made (verbindKnop).
    connect(toevoegenKnop, &QPushButton::clicked, this, &TPagesJaarGegDlg::voegCompetitieToe);
    connect(verwijderKnop, &QPushButton::clicked, this, &TPagesJaarGegDlg::verwijderCompetitie);
}

// The sub-dialogs. A competition added or deleted changes what the dialog shows; a changed absence
// reason or team/board value changes the standings of the competition.
void TPagesJaarGegDlg::voegCompetitieToe()
{
    if (!SlaGroepgegevensOp(true))
        return;
    TCompetitieToevoegenForm f(p_, d_, this, sessie_.get());
    if (f.exec() != QDialog::Accepted)
        return;
    // The dialog goes on with the competition just added.
    p_.sel.HuidigeGroep = sessie_->Jaar().AantalGroepen;
    p_.sel.HuidigeRonde = sessie_->Competities().Gegevens[p_.sel.HuidigeGroep].LaatstIngevoerdeRonde;
    FormShow();
}

void TPagesJaarGegDlg::verwijderCompetitie()
{
    if (!SlaGroepgegevensOp(true))
        return;
    TCompetitieVerwijderenForm f(p_, d_, this, sessie_.get());
    if (f.exec() != QDialog::Accepted)
        return;
    p_.sel.HuidigeGroep = std::clamp(p_.sel.HuidigeGroep, 1, std::max(1, sessie_->Jaar().AantalGroepen));
    p_.sel.HuidigeRonde = sessie_->Competities().Gegevens[p_.sel.HuidigeGroep].LaatstIngevoerdeRonde;
    FormShow();
}

void TPagesJaarGegDlg::afwezigheidsredenen()
{
    TAfwRedenLijstForm f(p_, d_, this, sessie_.get());
    if (f.exec() == QDialog::Accepted)
        markeerSorteren();
}

void TPagesJaarGegDlg::teamBordWaarden()
{
    TExtKeizerForm f(p_, d_, this, sessie_.get());
    if (f.exec() == QDialog::Accepted)
        markeerSorteren();
}

void TPagesJaarGegDlg::cyclusnamen()
{
    // The names of as many cycles as the page shows now.
    std::optional<int> aantal;
    const GeheelGetal c = getal<&G::AantalCycli>();
    if (c.geldig && c.waarde >= 0 && c.waarde <= 32767)
        aantal = int(c.waarde);
    TCyclusnaamForm f(p_, d_, this, sessie_.get(), aantal);
    f.exec();
}

void TPagesJaarGegDlg::verbindKnop(QPushButton* knop, JaargegKnop actie)
{
    switch (actie) {
    case JaargegKnop::Afwezigheidsredenen:
        afwezigheidsKnoppen.push_back(knop);
        connect(knop, &QPushButton::clicked, this, &TPagesJaarGegDlg::afwezigheidsredenen);
        break;
    case JaargegKnop::TeamBordWaarden:
        teamBordWaardenKnop = knop;
        connect(knop, &QPushButton::clicked, this, &TPagesJaarGegDlg::teamBordWaarden);
        break;
    case JaargegKnop::Cyclusnamen:
        cyclusnamenKnop = knop;
        connect(knop, &QPushButton::clicked, this, &TPagesJaarGegDlg::cyclusnamen);
        break;
    case JaargegKnop::Geen: break;
    }
}

void TPagesJaarGegDlg::zetMaat()
{
    // The size: the whole dialog fits on the screen; the pages scroll where it is too small.
    QSize maat(1300, 940);
    if (const QScreen* s = screen()) {
        const QRect r = s->availableGeometry();
        maat = maat.boundedTo(QSize(r.width() - 10, r.height() - 40));
    }
    resize(maat);
}

TPagesJaarGegDlg::~TPagesJaarGegDlg() = default;

template <class R>
QWidget* TPagesJaarGegDlg::maakBesturing(const JaargegRij<R>& r, QWidget* ouder, std::vector<Besturingsregel<R>>& tabel)
{
    switch (r.vorm) {
    case JaargegVorm::Veld: {
        QWidget* w = nullptr;
        if (r.veld->kind == FieldKind::YesNo) {
            // Beside a box a tick carries its caption itself, after it.
            auto* k = new QCheckBox(r.naast ? QString::fromUtf8(r.tekst) : QString(), ouder);
            k->setObjectName(QStringLiteral("CheckBox%1").arg(r.nr));
            if (r.naast)
                k->setLayoutDirection(Qt::RightToLeft);
            w = k;
        } else if (r.veld->kind == FieldKind::Choice) {
            w = benoemd::Keuze(ouder, r.nr, {});
        } else {
            QLineEdit* e = benoemd::Edit(ouder, r.nr);
            vakken_.push_back(e);
            w = e;
        }
        tabel.push_back(Bestuur(*r.veld, w));
        return w;
    }
    case JaargegVorm::Keuzerondjes: {
        auto* g = new TRadioGroup(ouder);
        g->setObjectName(QStringLiteral("RadioGroup%1").arg(r.nr));
        tabel.push_back(Bestuur(*r.veld, static_cast<QWidget*>(g)));
        return g;
    }
    case JaargegVorm::Uitkomst: {
        rondenPerCyclusVak = benoemd::Edit(ouder, r.nr);
        rondenPerCyclusVak->setReadOnly(true);
        vakken_.push_back(rondenPerCyclusVak);
        return rondenPerCyclusVak;
    }
    case JaargegVorm::Knop: {
        QPushButton* b = benoemd::Knop(ouder, r.nr, QStringLiteral("..."));
        verbindKnop(b, r.actie);
        return b;
    }
    case JaargegVorm::Vinklijst: {
        percentagesLijst = new TCheckListBox(ouder);
        percentagesLijst->setObjectName(QStringLiteral("CheckListBox%1").arg(r.nr));
        for (size_t i = 0; i < r.items.size(); ++i)
            tabel.push_back(Bestuur(*r.items[i], static_cast<QWidget*>(percentagesLijst), int(i)));
        return percentagesLijst;
    }
    case JaargegVorm::Groep:
    case JaargegVorm::GroepEind: break;
    }
    return nullptr;
}

QLabel* TPagesJaarGegDlg::maakLabel(int nr, const char* tekst, QWidget* ouder, QWidget* veld)
{
    QLabel* l = benoemd::Label(ouder, nr, QString::fromUtf8(tekst), veld);
    labelBij_[veld] = l;
    return l;
}

template <class R>
QWidget* TPagesJaarGegDlg::bouwKolommen(const std::vector<std::vector<JaargegRij<R>>>& kolommen, QWidget* ouder,
                                        std::vector<Besturingsregel<R>>& tabel)
{
    auto* blok = new QWidget(ouder);
    auto* h = new QHBoxLayout(blok);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(14);
    for (const std::vector<JaargegRij<R>>& kolom : kolommen) {
        auto* kolomWidget = new QWidget(blok);
        auto* kv = new QVBoxLayout(kolomWidget);
        kv->setContentsMargins(0, 0, 0, 0);
        // The rows stand in a grid of label, control and what stands beside the control; a frame
        // starts a grid of its own.
        QWidget* doel = kolomWidget;
        QGridLayout* raster = nullptr;
        int rij = 0;
        auto nieuwRaster = [&](QVBoxLayout* vl) {
            raster = new QGridLayout();
            raster->setHorizontalSpacing(4);
            raster->setVerticalSpacing(3);
            raster->setColumnStretch(2, 1);
            vl->addLayout(raster);
            rij = 0;
        };
        nieuwRaster(kv);
        for (const JaargegRij<R>& r : kolom) {
            if (r.vorm == JaargegVorm::Groep) {
                auto* box = new QGroupBox(QString::fromUtf8(r.tekst), kolomWidget);
                box->setObjectName(QStringLiteral("GroupBox%1").arg(r.nr));
                kv->addWidget(box);
                auto* binnen = new QVBoxLayout(box);
                binnen->setContentsMargins(6, 4, 6, 4);
                nieuwRaster(binnen);
                doel = box;
                continue;
            }
            if (r.vorm == JaargegVorm::GroepEind) {
                doel = kolomWidget;
                nieuwRaster(kv);
                continue;
            }
            QWidget* veld = maakBesturing(r, doel, tabel);
            if (r.naast) {
                raster->addWidget(veld, rij - 1, 2, Qt::AlignLeft);
                if (auto* b = qobject_cast<QPushButton*>(veld))
                    b->setFixedWidth(25);
                continue;
            }
            // A name is wider than a number; a button shows "...".
            if (auto* e = qobject_cast<QLineEdit*>(veld)) {
                const bool naam = r.veld && r.veld->kind == FieldKind::Text && r.veld->length > 10;
                e->setMaximumWidth(naam ? 200 : 60);
                if (naam)
                    e->setMinimumWidth(180);
            } else if (auto* c = qobject_cast<TMyComboBox*>(veld)) {
                c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
                c->setMaximumWidth(190);
            } else if (auto* b = qobject_cast<QPushButton*>(veld)) {
                b->setMaximumWidth(40);
            } else if (veld == percentagesLijst) {
                percentagesLijst->setMaximumHeight(7 * 17 + 6);
                percentagesLijst->setMinimumWidth(150);
            }
            if (r.vorm == JaargegVorm::Keuzerondjes) {
                raster->addWidget(veld, rij++, 0, 1, 3);
                continue;
            }
            QLabel* label = r.label ? maakLabel(r.label, r.tekst, doel, veld) : nullptr;
            if (label) {
                label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // Long captions break over two lines rather than widen the page.
                label->setWordWrap(true);
                label->setMinimumWidth(std::min(label->fontMetrics().horizontalAdvance(label->text()) + 4, 150));
                label->setMaximumWidth(210);
            }
            if (r.vorm == JaargegVorm::Vinklijst && label) {
                label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
                raster->addWidget(label, rij++, 0, 1, 3);
                raster->addWidget(veld, rij++, 0, 1, 3);
                continue;
            }
            if (label)
                raster->addWidget(label, rij, 0);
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
    // The head: the competition shown, its kind, adding and deleting a competition.
    auto* GroupBox1 = new QGroupBox(pagina);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* kop = new QHBoxLayout(GroupBox1);
    QLabel* competitieLabel = benoemd::Label(GroupBox1, 298, QStringLiteral("Competitie:"));
    vorigeKnop = benoemd::Knop(GroupBox1, 4, QStringLiteral("<"));
    competitieKeuze = benoemd::Keuze(GroupBox1, 5, {});
    competitieKeuze->setMinimumWidth(200);
    volgendeKnop = benoemd::Knop(GroupBox1, 5, QStringLiteral(">"));
    QWidget* soort = maakBesturing(JgVeld<&G::Soortcompetitie>("", 39), GroupBox1, competitieRegels_);
    QLabel* soortLabel = maakLabel(299, "Soort competitie:", GroupBox1, soort);
    toevoegenKnop = benoemd::Knop(GroupBox1, 8, QStringLiteral("+"));
    verwijderKnop = benoemd::Knop(GroupBox1, 9, QStringLiteral("-"));
    for (QPushButton* b : {vorigeKnop, volgendeKnop, toevoegenKnop, verwijderKnop})
        b->setFixedWidth(30);
    kop->addWidget(competitieLabel);
    kop->addWidget(vorigeKnop);
    kop->addWidget(competitieKeuze);
    kop->addWidget(volgendeKnop);
    kop->addSpacing(12);
    kop->addWidget(soortLabel);
    kop->addWidget(soort);
    kop->addWidget(toevoegenKnop);
    kop->addWidget(verwijderKnop);
    kop->addStretch(1);
    v->addWidget(GroupBox1);
    // The Swiss system's type and the pairing of its first round.
    auto* types = new QHBoxLayout();
    for (const JaargegRij<G>& r : {JgKeuzerondjes<&G::TypeZwitsers>(4), JgKeuzerondjes<&G::Indeling1eRonde>(5)}) {
        auto* g = static_cast<TRadioGroup*>(maakBesturing(r, pagina, competitieRegels_));
        g->setColumns(3);
        types->addWidget(g, 1);
    }
    v->addLayout(types);

    competitieGroep_ = new QGroupBox(QStringLiteral("Gegevens competitie 1"), pagina);
    competitieGroep_->setObjectName(QStringLiteral("GroupBox4"));
    auto* g4 = new QVBoxLayout(competitieGroep_);
    g4->addWidget(bouwKolommen(RijenAlgemeen(), competitieGroep_, competitieRegels_));

    // A sub-page per scoring system, in the order of the systems' codes.
    puntensysteemPaginas = new QTabWidget(competitieGroep_);
    puntensysteemPaginas->setObjectName(QStringLiteral("PageControl2"));
    const struct {
        int nr;
        const char* titel;
        std::vector<std::vector<JaargegRij<G>>> rijen;
    } systemen[] = {{4, "Zwitsers", RijenZwitsers()}, {5, "Keizer", RijenKeizer()}, {8, "Alkmaar", RijenAlkmaar()},
                    {6, "Beunder", RijenBeunder()}};
    for (const auto& systeem : systemen) {
        auto* blad = new QWidget(puntensysteemPaginas);
        blad->setObjectName(QStringLiteral("TabSheet%1").arg(systeem.nr));
        auto* bv = new QVBoxLayout(blad);
        bv->addWidget(bouwKolommen(systeem.rijen, blad, competitieRegels_));
        bv->addStretch(1);
        puntensysteemPaginas->addTab(blad, QString::fromUtf8(systeem.titel));
    }
    g4->addWidget(puntensysteemPaginas, 1);
    v->addWidget(competitieGroep_, 1);
}

void TPagesJaarGegDlg::bouwBonds(QWidget* pagina)
{
    auto* v = new QVBoxLayout(pagina);
    auto* GroupBox2 = new QGroupBox(pagina);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* g2 = new QVBoxLayout(GroupBox2);
    g2->addWidget(bouwKolommen(RijenBonds(), GroupBox2, seizoenRegels_));
    // The teams' and the poules' columns under their heads.
    auto* Panel2 = new QWidget(GroupBox2);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* raster = new QGridLayout(Panel2);
    raster->setHorizontalSpacing(2);
    raster->setVerticalSpacing(3);
    const char* koppen[] = {"Team:", "Poule:", "Aantal teams:", "Aantal borden:", "Klasse:", "Kleur 1e bord:"};
    for (int i = 0; i < 6; ++i)
        raster->addWidget(benoemd::Label(Panel2, 441 + i, QString::fromUtf8(koppen[i])), i == 0 ? 1 : i + 2, 0,
                          Qt::AlignRight);
    for (int k = 1; k <= MaxTeamsPoules; ++k) {
        const Kolom n = KolomNummers(k);
        teamLabels_[k - 1] = benoemd::Label(Panel2, n.teamLabel, QString::number(k));
        teamPoules[k - 1] = benoemd::Keuze(Panel2, n.teamLijst, {});
        teamPoules[k - 1]->setFixedWidth(62);
        pouleLabels_[k - 1] = benoemd::Label(Panel2, n.pouleLabel, QString::number(k));
        for (QLabel* l : {teamLabels_[k - 1], pouleLabels_[k - 1]})
            l->setAlignment(Qt::AlignCenter);
        raster->addWidget(teamLabels_[k - 1], 0, k);
        raster->addWidget(teamPoules[k - 1], 1, k);
        raster->addWidget(pouleLabels_[k - 1], 3, k);
        // The poule's fields down its column.
        int rij = 4;
        for (const JaargegRij<PR>& r : {JgVeld<&PR::AantalTeamsInPoule>("", n.teams), JgVeld<&PR::AantalBordenPerTeam>("", n.borden),
                                        JgVeld<&PR::Klasse>("", n.klasse), JgVeld<&PR::Kleur1eBord>("", n.kleur)}) {
            QWidget* w = maakBesturing(r, Panel2, pouleRegels_[k - 1]);
            w->setFixedWidth(62);
            raster->addWidget(w, rij++, k);
        }
    }
    raster->setColumnStretch(MaxTeamsPoules + 1, 1);
    raster->setRowMinimumHeight(2, 10);
    g2->addWidget(Panel2);
    g2->addStretch(1);
    v->addWidget(GroupBox2);
}

void TPagesJaarGegDlg::bouwFinancieel(QWidget* pagina)
{
    auto* v = new QVBoxLayout(pagina);
    auto* GroupBox3 = new QGroupBox(pagina);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto* raster = new QGridLayout(GroupBox3);
    const auto kop = [&](int nr, const char* tekst, int rij, int kolom, Qt::Alignment a) {
        QLabel* l = benoemd::Label(GroupBox3, nr, QString::fromUtf8(tekst));
        l->setAlignment(a);
        raster->addWidget(l, rij, kolom);
    };
    const Qt::Alignment rechts = Qt::AlignRight | Qt::AlignVCenter;
    kop(451, "Senioren:", 0, 1, Qt::AlignCenter);
    kop(452, "Jeugd:", 0, 2, Qt::AlignCenter);
    kop(453, "Overige:", 0, 3, Qt::AlignCenter);
    kop(454, "Normale contributie:", 1, 0, rechts);
    kop(455, "Speciale contributie:", 2, 0, rechts);
    kop(456, "Dubbellid contributie:", 3, 0, rechts);
    // The contributions: seniors, youth and others across, normal, special and double membership down.
    const JaargegRij<JR> geen{JaargegVorm::Veld}; // a cell without a field
    const JaargegRij<JR> bedragen[3][3] = {
        {JgVeld<&JR::KontributieSenioren>("", 77), JgVeld<&JR::KontributieJeugd>("", 78),
         JgVeld<&JR::KontributieOverigeSpelers>("", 81)},
        {JgVeld<&JR::KontributieSeniorenSpec>("", 79), JgVeld<&JR::KontributieJeugdSpec>("", 80), geen},
        {JgVeld<&JR::KontributieSeniorenDubbellid>("", 101), JgVeld<&JR::KontributieJeugdDubbellid>("", 102), geen},
    };
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) {
            if (!bedragen[r][k].veld)
                continue;
            auto* e = static_cast<QLineEdit*>(maakBesturing(bedragen[r][k], GroupBox3, seizoenRegels_));
            e->setFixedWidth(80);
            e->setAlignment(Qt::AlignRight);
            raster->addWidget(e, r + 1, k + 1, Qt::AlignCenter);
        }
    kop(457, "Grootboekrekeningnummers contributie:", 4, 0, Qt::AlignLeft | Qt::AlignBottom);
    const char* soorten[] = {"Senioren:", "Jeugd:", "Overige:"};
    for (int i = 0; i < 3; ++i) {
        kop(458 + i, soorten[i], 5 + i, 0, rechts);
        rekeningLijsten[i] = benoemd::Keuze(GroupBox3, i + 1, {});
        rekeningLijsten[i]->setMinimumWidth(300);
        raster->addWidget(rekeningLijsten[i], 5 + i, 1, 1, 3);
    }
    QWidget* valuta = maakBesturing(JgVeld<&JR::Valuta>("", 4), GroupBox3, seizoenRegels_);
    QLabel* valutaLabel = maakLabel(461, "Valuta:", GroupBox3, valuta);
    valutaLabel->setAlignment(rechts);
    raster->addWidget(valutaLabel, 8, 0);
    raster->addWidget(valuta, 8, 1, Qt::AlignLeft);
    raster->setColumnStretch(4, 1);
    v->addWidget(GroupBox3);
    v->addStretch(1);
}

void TPagesJaarGegDlg::bouwRating(QWidget* pagina)
{
    auto* v = new QVBoxLayout(pagina);
    v->addWidget(bouwKolommen(RijenRating(), pagina, seizoenRegels_));
    v->addStretch(1);
}

void TPagesJaarGegDlg::vulOpties(TMyComboBox* c, const std::vector<Optie>& opties, int keuze)
{
    const QSignalBlocker stil(c);
    c->clear();
    for (const Optie& o : opties) {
        const QStringList stukken = OptieTeksten(p_, o.bericht);
        c->addItem(o.stuk < stukken.size() ? stukken[o.stuk] : QString::number(o.code), o.code);
    }
    c->setCurrentIndex(OptiePositie(opties, keuze));
}

int TPagesJaarGegDlg::code(const TMyComboBox* c) const
{
    return c->currentIndex() < 0 ? -1 : c->currentData().toInt();
}

Invoerregels TPagesJaarGegDlg::regels(bool melden) const
{
    return JaargegRegels(sessie_->Kern(), melden);
}

QLabel* TPagesJaarGegDlg::LabelVan(const QWidget* veld) const
{
    const auto l = labelBij_.find(veld);
    return l == labelBij_.end() ? nullptr : l->second;
}

void TPagesJaarGegDlg::nietsGetypt()
{
    for (QLineEdit* e : vakken_)
        e->setModified(false);
}

void TPagesJaarGegDlg::pasOptiesAan()
{
    const G& g = sessie_->Competities().Gegevens[p_.sel.HuidigeGroep];
    const bool dammen = p_.SoortApplicatie == TProgramma::Dammen;
    int systeem = keuze<&G::PuntenSysteem>();
    if (systeem < 0)
        systeem = g.PuntenSysteem;
    const GeheelGetal b = getal<&G::AantalBordenPerpartij>();
    const int borden = b.geldig && b.waarde >= 1 ? int(b.waarde) : std::max(g.AantalBordenPerpartij, 1);
    const GeheelGetal s = getal<&G::AantalSubgroepen>();
    const int subgroepen = s.geldig ? int(s.waarde) : g.AantalSubgroepen;
    // Each list keeps the choice it shows where it still offers it, the stored one where it shows none.
    auto houd = [this](TMyComboBox* l, int opgeslagen) {
        const int c = code(l);
        return c >= 0 ? c : opgeslagen;
    };
    vulOpties(lijst<&G::PuntenSysteem>(), PuntensysteemOpties(dammen), systeem);
    vulOpties(lijst<&G::SubgroepenOp>(), SubgroepenOpOpties(systeem, borden), houd(lijst<&G::SubgroepenOp>(), g.SubgroepenOp));
    vulOpties(lijst<&G::IndelenOp>(), IndelenOpOpties(systeem), houd(lijst<&G::IndelenOp>(), g.IndelenOp));
    TMyComboBox* eersteLijst = lijst<&G::SorterenOp>();
    TMyComboBox* eersteMinLijst = lijst<&G::SorterenMinOp>();
    const int eerste = houd(eersteLijst, g.SorterenOp);
    const int eersteMin = houd(eersteMinLijst, g.SorterenMinOp);
    vulOpties(eersteLijst, EersteSorteringOpties(systeem, borden), eerste);
    vulOpties(eersteMinLijst, EersteSorteringOpties(systeem, borden), eersteMin);
    // A first criterion the list no longer offers falls back to the points.
    for (TMyComboBox* l : {eersteLijst, eersteMinLijst})
        if (l->currentIndex() < 0)
            l->setCurrentIndex(0);
    const std::vector<TMyComboBox*> volgende{lijst<&G::Sorteren2Op>(), lijst<&G::Sorteren3Op>(), lijst<&G::Sorteren4Op>()};
    const std::vector<TMyComboBox*> volgendeMin{lijst<&G::SorterenMin2Op>(), lijst<&G::SorterenMin3Op>(),
                                                lijst<&G::SorterenMin4Op>()};
    for (TMyComboBox* l : volgende)
        vulOpties(l, VolgendeSorteringOpties(code(eersteLijst), borden, subgroepen, false), houd(l, 0));
    for (TMyComboBox* l : volgendeMin)
        vulOpties(l, VolgendeSorteringOpties(code(eersteMinLijst), borden, subgroepen, true), houd(l, 0));
    for (const auto& rij : {volgende, volgendeMin})
        for (TMyComboBox* l : rij)
            if (l->currentIndex() < 0)
                l->setCurrentIndex(0);
    lijst<&G::SubgroepenOp>()->setEnabled(subgroepen >= 2);
    vink<&G::SorterenOpSubgroep>()->setEnabled(subgroepen >= 2);
    toonSysteem();
}

void TPagesJaarGegDlg::toonSysteem()
{
    const int systeem = keuze<&G::PuntenSysteem>();
    const bool zwitsers = systeem == int(PuntenSysteem::Zwitsers);
    radio<&G::TypeZwitsers>()->setVisible(zwitsers);
    radio<&G::Indeling1eRonde>()->setVisible(zwitsers);
    radio<&G::Indeling1eRonde>()->setEnabled(zwitsers);
    // The sub-pages stand in the order of the systems' codes.
    if (systeem >= 0 && systeem <= 3)
        puntensysteemPaginas->setCurrentIndex(systeem);
    const bool beunder = systeem == int(PuntenSysteem::Beunder);
    for (QWidget* w : {static_cast<QWidget*>(vink<&G::RangNummerInclVoorlopig>()),
                       static_cast<QWidget*>(vink<&G::KleurExternMeetellen>())}) {
        w->setVisible(!beunder);
        if (QLabel* l = LabelVan(w))
            l->setVisible(!beunder);
    }
    const bool meerkamp = zwitsers && keuze<&G::IndelenOp>() == IndelingsMethode::Meerkamp;
    LabelVan(lijst<&G::SchemaNr>())->setVisible(meerkamp);
    lijst<&G::SchemaNr>()->setVisible(meerkamp);
}

void TPagesJaarGegDlg::toonCycli()
{
    const GeheelGetal c = getal<&G::AantalCycli>();
    const bool cycli = c.geldig && c.waarde >= 2;
    vink<&G::CompetitiePerCyclus>()->setEnabled(cycli);
    cyclusnamenKnop->setVisible(cycli && vink<&G::CompetitiePerCyclus>()->isChecked());
    for (QLineEdit* e : {vak<&G::MaxAantalAfzPerCyclus>(), vak<&G::MaxAantalAfzLaatsteCyclus>(),
                         vak<&G::PuntenAfzLaatsteRondeCyclus>()}) {
        e->setVisible(cycli);
        if (QLabel* l = LabelVan(e))
            l->setVisible(cycli);
    }
}

void TPagesJaarGegDlg::toonTeamsPoules(int teams, int poules)
{
    if (teams < 0 || teams > MaxTeamsPoules || poules < 0 || poules > MaxTeamsPoules)
        return;
    for (int k = 1; k <= MaxTeamsPoules; ++k) {
        const bool team = k <= teams;
        TMyComboBox* c = teamPoules[k - 1];
        const int gekozen = c->currentIndex() >= 0 ? c->currentData().toInt()
                                                   : sessie_->Teams().Gegevens[k].Poule;
        {
            const QSignalBlocker stil(c);
            c->clear();
            for (int q = 1; q <= poules; ++q)
                c->addItem(QString::number(q), q);
            const int pos = c->findData(gekozen);
            c->setCurrentIndex(pos >= 0 ? pos : (poules > 0 ? 0 : -1));
        }
        c->setVisible(team);
        teamLabels_[k - 1]->setVisible(team);
        const bool poule = k <= poules;
        for (const Field<PR>* f : PouleVelden())
            poules_[k - 1]->Besturing(*f)->setVisible(poule);
        pouleLabels_[k - 1]->setVisible(poule);
    }
}

void TPagesJaarGegDlg::vulCompetitieKeuze()
{
    // The competitions of the season by number, with the names as stored.
    const QSignalBlocker stil(competitieKeuze);
    competitieKeuze->clear();
    const QStringList regels = CompetitieRegels(sessie_->Competities(), sessie_->Jaar().AantalGroepen);
    for (const QString& r : regels)
        competitieKeuze->addItem(r, CompetitieUitRegel(r));
    competitieKeuze->setCurrentIndex(std::max(0, competitieKeuze->findData(p_.sel.HuidigeGroep)));
    competitieKeuze->StartSearch();
    competitieKeuze->SetStartPos(1);
}

void TPagesJaarGegDlg::FormShow()
{
    RegelsActief = false;
    BusyCursor bezig(p_.ui, BusyCursor::ClearsStatus);
    p_.ui.status(p_.Statustekst(tekst::JaarGeg::Laden));
    LeesObjectTekst(p_, tekst::JaarGeg::plaats, this);
    const TJaargeg& j = sessie_->Jaar();
    const int groep = p_.sel.HuidigeGroep;
    const G& g = sessie_->Competities().Gegevens[groep];
    const bool dammen = p_.SoortApplicatie == TProgramma::Dammen;
    const FormatSettings& fs = p_.Formaatinstellingen;

    // What the season and the edition show.
    const bool remise = p_.sel.HuidigeTaal != TaalEngels && !dammen;
    for (QWidget* w : {static_cast<QWidget*>(lijst<&G::RemisePresentatie>()),
                       static_cast<QWidget*>(lijst<&G::RemisePresentatieKeizer>())}) {
        w->setVisible(remise);
        if (QLabel* l = LabelVan(w))
            l->setVisible(remise);
    }
    seizoen_->Besturing<&JR::RatingTotaal>()->setVisible(j.AantalGroepen > 1);
    if (QLabel* l = LabelVan(seizoen_->Besturing<&JR::RatingTotaal>()))
        l->setVisible(j.AantalGroepen > 1);
    puntensysteemPaginas->setTabVisible(3, dammen);

    vulCompetitieKeuze();
    vorigeKnop->setEnabled(groep > 1);
    volgendeKnop->setEnabled(groep < j.AantalGroepen);
    {
        const tekst::Plaats& plaats = tekst::JaarGeg::plaats;
        const TekstRegel t = p_.teksten.Lees(p_.sel.HuidigeTaal, plaats.Hmnu, plaats.Mnu, plaats.Smnu, plaats.Prog,
                                             soorttekst::GroupBox, 4);
        competitieGroep_->setTitle((t.gevonden ? t.Tekst : QStringLiteral("Gegevens competitie")) + QLatin1Char(' ')
                                   + QString::number(groep));
    }

    // The competition: the lists get the entries its system, boards and sub-groups offer, then
    // every control shows its field.
    const QSignalBlocker s39(lijst<&G::Soortcompetitie>());
    vulOpties(lijst<&G::KleurHoogsteSpeler>(), OptiesVan(tekst::JaarGeg::KleurHoogsteSpeler, 4), g.KleurHoogsteSpeler);
    vulOpties(lijst<&G::BarriereOp>(), OptiesVan(tekst::JaarGeg::BarriereOp, 5), g.BarriereOp);
    vulOpties(lijst<&G::ExtKeizer>(), OptiesVan(tekst::JaarGeg::ExtKeizer, 2), g.ExtKeizer);
    vulOpties(lijst<&G::Soortcompetitie>(), OptiesVan(tekst::JaarGeg::SoortCompetitie, 2), g.Soortcompetitie);
    vulOpties(lijst<&G::RemisePresentatie>(), OptiesVan(tekst::JaarGeg::RemisePresentatie, 3), g.RemisePresentatie);
    vulOpties(lijst<&G::RemisePresentatieKeizer>(), OptiesVan(tekst::JaarGeg::RemisePresentatie, 2), g.RemisePresentatieKeizer);
    vulOpties(lijst<&G::SoortWP>(), OptiesVan(tekst::JaarGeg::SoortWP, 2), g.SoortWP);
    vulOpties(lijst<&G::WPBijNietgespeeld>(), OptiesVan(tekst::JaarGeg::WPBijNietgespeeld, 2), g.WPBijNietgespeeld);
    vulOpties(lijst<&G::RatingWaardeMaxRating>(), OptiesVan(tekst::JaarGeg::RatingWaardeMaxRating, 5), g.RatingWaardeMaxRating);
    vulOpties(lijst<&G::StartWaardeOp>(), OptiesVan(tekst::JaarGeg::StartWaardeOp, 3), g.StartWaardeOp);
    {
        const QSignalBlocker s30(lijst<&G::PuntenSysteem>());
        for (TMyComboBox* l : {lijst<&G::PuntenSysteem>(), lijst<&G::SubgroepenOp>(), lijst<&G::IndelenOp>(),
                               lijst<&G::SorterenOp>(), lijst<&G::Sorteren2Op>(), lijst<&G::Sorteren3Op>(),
                               lijst<&G::Sorteren4Op>(), lijst<&G::SorterenMinOp>(), lijst<&G::SorterenMin2Op>(),
                               lijst<&G::SorterenMin3Op>(), lijst<&G::SorterenMin4Op>()})
            l->setCurrentIndex(-1);
        vulOpties(lijst<&G::PuntenSysteem>(), PuntensysteemOpties(dammen), g.PuntenSysteem);
        vulOpties(lijst<&G::SubgroepenOp>(), SubgroepenOpOpties(g.PuntenSysteem, g.AantalBordenPerpartij), g.SubgroepenOp);
        vulOpties(lijst<&G::IndelenOp>(), IndelenOpOpties(g.PuntenSysteem), g.IndelenOp);
        vulOpties(lijst<&G::SorterenOp>(), EersteSorteringOpties(g.PuntenSysteem, g.AantalBordenPerpartij), g.SorterenOp);
        vulOpties(lijst<&G::SorterenMinOp>(), EersteSorteringOpties(g.PuntenSysteem, g.AantalBordenPerpartij),
                  g.SorterenMinOp);
        for (TMyComboBox* l : {lijst<&G::Sorteren2Op>(), lijst<&G::Sorteren3Op>(), lijst<&G::Sorteren4Op>()})
            vulOpties(l, VolgendeSorteringOpties(g.SorterenOp, g.AantalBordenPerpartij, g.AantalSubgroepen, false), 0);
        for (TMyComboBox* l : {lijst<&G::SorterenMin2Op>(), lijst<&G::SorterenMin3Op>(), lijst<&G::SorterenMin4Op>()})
            vulOpties(l, VolgendeSorteringOpties(g.SorterenMinOp, g.AantalBordenPerpartij, g.AantalSubgroepen, true), 0);
        percentagesLijst->setItems(OptieTeksten(p_, tekst::JaarGeg::PercentageAfwezig));
        if (percentagesLijst->count() > 0)
            percentagesLijst->setCurrentRow(0);
        competitie_->Toon(LaadCompetitieInvoer(g, competitie_->Velden(), fs));
    }
    // A competition with tournament players or teams is an open tournament.
    lijst<&G::Soortcompetitie>()->setEnabled(true);
    if (heeftGasten()) {
        lijst<&G::Soortcompetitie>()->setEnabled(false);
        if (keuze<&G::Soortcompetitie>() != int(SoortCompetitie::OpenToernooi)) {
            kies<&G::Soortcompetitie>(int(SoortCompetitie::OpenToernooi));
            sessie_->Corrigeer([groep](SeizoenRecords& r) {
                r.competities.Gegevens[groep].Soortcompetitie = int(SoortCompetitie::OpenToernooi);
            });
            berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::OpenToernooi);
        }
    }
    for (const Field<G>* f : {&fieldOf<&G::FactorStartwrdMeetellen>(), &fieldOf<&G::AantalRondenAfbStartptn>(),
                              &fieldOf<&G::StartWaardeOp>()})
        competitie_->Besturing(*f)->setEnabled(g.StartpuntenMeetellen);
    const bool teamBord = g.ExtKeizer == 1;
    LabelVan(teamBordWaardenKnop)->setVisible(teamBord);
    teamBordWaardenKnop->setVisible(teamBord);

    // "&Bondscompetitie".
    const BondsPagina b = LaadBondsPagina(*sessie_);
    seizoen_->Toon(b.seizoen);
    for (int k = 1; k <= MaxTeamsPoules; ++k) {
        TMyComboBox* lijst = teamPoules[k - 1];
        lijst->setCurrentIndex(-1);
        lijst->clear();
        lijst->addItem(QString::number(b.teamPoule[k - 1]), b.teamPoule[k - 1]);
        lijst->setCurrentIndex(0);
        poules_[k - 1]->Toon(b.poules[k - 1]);
    }
    toonTeamsPoules(j.AantalTeams, j.AantalPoules);

    // "&Financieel".
    const FinancieelPagina f = LaadFinancieelPagina(*sessie_);
    seizoen_->Toon(f.seizoen);
    for (int i = 0; i < 3; ++i) {
        TMyComboBox* c = rekeningLijsten[i];
        c->clear();
        c->addItem(berichten_(tekst::JaarGeg::GeenRekening), 0);
        for (const auto& [nr, oms] : f.keuzes)
            c->addItem(RekeningRegel(nr, oms), nr);
        c->setCurrentIndex(c->findData(f.rekeningen[i]));
    }

    // "&Rating".
    const RatingPagina r = LaadRatingPagina(*sessie_);
    seizoen_->Toon(r.seizoen);
    seizoen_->Besturing<&JR::SoortRatingFactorExtern>()->setEnabled(j.RatingExtern);
    seizoen_->Besturing<&JR::RatingFactorExtern>()->setEnabled(j.RatingExtern);

    // What follows from what is shown.
    rondenPerCyclus();
    toonCycli();
    minimumVerlaten();
    toonSysteem();
    nietsGetypt();
    RegelsActief = true;
}

bool TPagesJaarGegDlg::leesCompetitie(TGroepgegRij& uit, bool melden) const
{
    const G& oud = sessie_->Competities().Gegevens[p_.sel.HuidigeGroep];
    VeldInvoer<G> in = LaadCompetitieInvoer(oud, competitie_->Velden(), p_.Formaatinstellingen);
    competitie_->Lees(in);
    const std::optional<G> gelezen = LeesCompetitieInvoer(in, oud, regels(melden));
    if (!gelezen)
        return false;
    uit = *gelezen;
    return true;
}

BondsPagina TPagesJaarGegDlg::leesBonds() const
{
    BondsPagina b = LaadBondsPagina(*sessie_);
    seizoen_->Lees(b.seizoen);
    for (int k = 1; k <= MaxTeamsPoules; ++k) {
        const int c = code(teamPoules[k - 1]);
        b.teamPoule[k - 1] = c >= 0 ? c : 0;
        poules_[k - 1]->Lees(b.poules[k - 1]);
    }
    return b;
}

FinancieelPagina TPagesJaarGegDlg::leesFinancieel() const
{
    FinancieelPagina f;
    f.seizoen.Vul(sessie_->Jaar(), FinancieelVelden(), p_.Formaatinstellingen);
    seizoen_->Lees(f.seizoen);
    for (int i = 0; i < 3; ++i) {
        const TMyComboBox* c = rekeningLijsten[i];
        f.rekeningen[i] = c->currentIndex() < 0 ? FinancieelPagina::GeenKeuze : qint32(c->currentData().toInt());
    }
    return f;
}

RatingPagina TPagesJaarGegDlg::leesRating() const
{
    RatingPagina r = LaadRatingPagina(*sessie_);
    seizoen_->Lees(r.seizoen);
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
    const CompetitieBeoordeling w = BeoordeelCompetitie(sessie_->Competities().Gegevens[groep], nieuw, dammen);
    if (!w.weigering && w.vragen && NietOpslaan(Vragen))
        return true;
    if (w.weigering) {
        berichten_.Meld(MessageKind::Warning, *w.weigering);
        return false;
    }
    if (!club::SlaGroepgegevensOp(*sessie_, groep, w, keuze<&G::BarriereOp>()))
        return false;
    nietsGetypt();
    vulCompetitieKeuze(); // a new name shows in the chooser at once
    return true;
}

bool TPagesJaarGegDlg::NietOpslaan(bool Vragen)
{
    if (!Vragen || berichten_.Bevestigd(MessageKind::Warning, tekst::JaarGeg::Opslaan))
        return false;
    FormShow();
    return true;
}

bool TPagesJaarGegDlg::SlaBondscompetitiegegevensOp(bool Vragen)
{
    if (Vergrendeld(p_))
        return true;
    const BondsPagina b = leesBonds();
    if (!BondsPaginaGewijzigd(*sessie_, b))
        return true;
    if (NietOpslaan(Vragen))
        return true;
    // The federation teams and players are ranked again once the session is stored (Bewaar).
    const BondsOpslag opslag = club::SlaBondscompetitiegegevensOp(*sessie_, b);
    if (!opslag.gelukt)
        return false;
    teamsSorteren_ = teamsSorteren_ || opslag.sorteerTeams;
    bondsspelersSorteren_ = bondsspelersSorteren_ || opslag.sorteerSpelers;
    // What the page holds now is what the session holds: nothing on it is changed any more.
    for (const Field<JR>* v : BondsVelden())
        if (auto* e = qobject_cast<QLineEdit*>(seizoen_->Besturing(*v)))
            e->setModified(false);
    for (const auto& poule : poules_)
        for (const Field<PR>* v : PouleVelden())
            if (auto* e = qobject_cast<QLineEdit*>(poule->Besturing(*v)))
                e->setModified(false);
    return true;
}

bool TPagesJaarGegDlg::SlaFinancielegegevensOp(bool Vragen)
{
    if (Vergrendeld(p_))
        return true;
    const FinancieelPagina f = leesFinancieel();
    if (!FinancieelPaginaGewijzigd(*sessie_, f))
        return true;
    if (NietOpslaan(Vragen))
        return true;
    if (!club::SlaFinancielegegevensOp(*sessie_, f))
        return false;
    for (const Field<JR>* v : FinancieelVelden())
        if (auto* e = qobject_cast<QLineEdit*>(seizoen_->Besturing(*v)))
            e->setModified(false);
    return true;
}

bool TPagesJaarGegDlg::SlaRatinggegevensOp(bool Vragen)
{
    if (Vergrendeld(p_))
        return true;
    const RatingPagina r = leesRating();
    if (!RatingPaginaGewijzigd(*sessie_, r))
        return true;
    if (NietOpslaan(Vragen))
        return true;
    if (!club::SlaRatinggegevensOp(*sessie_, r))
        return false;
    for (const Field<JR>* v : RatingVelden())
        if (auto* e = qobject_cast<QLineEdit*>(seizoen_->Besturing(*v)))
            e->setModified(false);
    return true;
}

bool TPagesJaarGegDlg::Gewijzigd() const
{
    if (Vergrendeld(p_))
        return false;
    if (sessie_->Gewijzigd())
        return true;
    TGroepgegRij nieuw;
    if (!leesCompetitie(nieuw, false))
        return true; // a number that cannot be read is an unsaved change too
    const CompetitieBeoordeling w = BeoordeelCompetitie(sessie_->Competities().Gegevens[p_.sel.HuidigeGroep], nieuw,
                                                        p_.SoortApplicatie == TProgramma::Dammen);
    const CompetitieVlaggen& v = w.vlaggen;
    return w.weigering || v.W || v.R || v.G || v.B || v.V || BondsPaginaGewijzigd(*sessie_, leesBonds())
        || FinancieelPaginaGewijzigd(*sessie_, leesFinancieel()) || RatingPaginaGewijzigd(*sessie_, leesRating());
}

void TPagesJaarGegDlg::SlaOpEnSluitAf()
{
    if (Vergrendeld(p_)) {
        berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::GeblokkeerdOpslaan);
        QDialog::reject();
        return;
    }
    if (!SlaRatinggegevensOp(false) || !SlaFinancielegegevensOp(false) || !SlaBondscompetitiegegevensOp(false)
        || !SlaGroepgegevensOp(false))
        return;
    accept();
}

void TPagesJaarGegDlg::reject()
{
    // Yes: the pages into the session, the dialog ends Accepted and stores it (done); No: the session
    // is dropped. The pages' boxes not yet in the session count as changes.
    SessieSluiter(*this, p_.ui, *sessie_, berichten_(tekst::JaarGeg::VraagOpslaan))
        .NogInVak([this] { return Gewijzigd(); })
        .Opslag([this] {
            return SlaRatinggegevensOp(false) && SlaFinancielegegevensOp(false) && SlaBondscompetitiegegevensOp(false)
                && SlaGroepgegevensOp(false);
        })
        .Sluit();
}

bool TPagesJaarGegDlg::Bewaar()
{
    if (!sessie_->Opslaan())
        return false;
    const SeizoenOmgeving programma = SeizoenVan(p_);
    NeemOver(*sessie_, programma, p_.sel);
    NaOpslaan(*sessie_, d_, programma, p_.sel);
    d_.ZetMenuToestand(BepaalMenuToestand(p_));
    // The federation teams, then the federation players, ranked again on the settings now stored.
    if (teamsSorteren_)
        Open(d_, bond::TeamsSorteren, this, GeenArgument{});
    if (bondsspelersSorteren_)
        Open(d_, bond::ExterneSpelersSorteren, this);
    teamsSorteren_ = false;
    bondsspelersSorteren_ = false;
    return true;
}

void TPagesJaarGegDlg::done(int r)
{
    if (r == QDialog::Accepted) {
        if (!Bewaar())
            return; // told; the dialog stays open with what it holds
    } else {
        // The session's changes go: nothing was written, the program's records are as they were, and
        // the program is back at the competition and round the user had.
        sessie_->Annuleer();
        p_.sel.HuidigeGroep = sessie_->Sel().HuidigeGroep;
        p_.sel.HuidigeRonde = sessie_->Sel().HuidigeRonde;
    }
    QDialog::done(r);
}

bool TPagesJaarGegDlg::heeftGasten() const
{
    return sessie_->LeesSeizoen(HeeftGasten, p_.sel.HuidigeGroep).value_or(false);
}

void TPagesJaarGegDlg::eersteSortering(bool tweedeGroep)
{
    if (!RegelsActief)
        return;
    const int f = tweedeGroep ? keuze<&G::SorterenMinOp>() : keuze<&G::SorterenOp>();
    if (!tweedeGroep) {
        const GeheelGetal m = getal<&G::MinAantalVoorRanglijst>();
        const GeheelGetal b = getal<&G::AantalBordenPerpartij>();
        if (m.geldig && m.waarde > 0 && b.geldig && b.waarde == 1
            && keuze<&G::PuntenSysteem>() == int(PuntenSysteem::Zwitsers) && f == 2) {
            berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::MinimumNietMetSubgroepen);
            zet<&G::MinAantalVoorRanglijst>(QStringLiteral("0"));
            minimumVerlaten();
        }
        const int methode = keuze<&G::IndelenOp>();
        if ((f == 1 || f == 3) && (methode == IndelingsMethode::HelftPlus1 || methode == IndelingsMethode::BovenTegenOnder)) {
            berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::HelftNietMetPercentage);
            lijst<&G::SorterenOp>()->setCurrentIndex(lijst<&G::SorterenOp>()->findData(0));
        }
    }
    pasOptiesAan();
    // Another first criterion than the points is none of the Swiss types.
    if ((tweedeGroep ? keuze<&G::SorterenMinOp>() : keuze<&G::SorterenOp>()) != 0) {
        radio<&G::TypeZwitsers>()->setItemIndex(-1);
        radio<&G::Indeling1eRonde>()->setItemIndex(-1);
    }
}

void TPagesJaarGegDlg::markeerSorteren()
{
    MarkeerSorteren(*sessie_, p_.sel.HuidigeGroep);
}

void TPagesJaarGegDlg::KiesCompetitie(int groep)
{
    if (groep < 1 || groep > sessie_->Jaar().AantalGroepen) {
        berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::CompetitieBuitenBereik, QString::number(sessie_->Jaar().AantalGroepen));
        FormShow();
        return;
    }
    if (groep == p_.sel.HuidigeGroep)
        return;
    if (!SlaGroepgegevensOp(true)) {
        const QSignalBlocker stil(competitieKeuze);
        competitieKeuze->setCurrentIndex(competitieKeuze->findData(p_.sel.HuidigeGroep));
        return;
    }
    p_.sel.HuidigeGroep = groep;
    p_.sel.HuidigeRonde = sessie_->Competities().Gegevens[groep].LaatstIngevoerdeRonde;
    FormShow();
    competitieKeuze->setFocus();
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
        const QSignalBlocker stil(paginas);
        paginas->setCurrentIndex(oud);
        paginaNu_ = oud;
    }
}

void TPagesJaarGegDlg::rondenPerCyclus()
{
    const GeheelGetal r = getal<&G::MaxAantalRonden>();
    const GeheelGetal c = getal<&G::AantalCycli>();
    const qint64 ronden = r.geldig ? r.waarde : 0;
    qint64 cycli = c.geldig ? c.waarde : 0;
    if (ronden == 0 && cycli > 1) {
        zet<&G::AantalCycli>(QStringLiteral("1"));
        cycli = 1;
    }
    if (cycli <= 0) {
        rondenPerCyclusVak->clear();
    } else if (ronden > 0 && ronden < cycli) {
        if (RegelsActief)
            berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::TeVeelCycli);
        zet<&G::AantalCycli>(QStringLiteral("1"));
        rondenPerCyclusVak->clear();
    } else if (ronden <= 0) {
        rondenPerCyclusVak->clear();
    } else {
        rondenPerCyclusVak->setText(QString::number(RoundHalfEven(double(ronden) / double(cycli))));
    }
}

void TPagesJaarGegDlg::cycliVerlaten()
{
    if (!RegelsActief)
        return;
    const G& g = sessie_->Competities().Gegevens[p_.sel.HuidigeGroep];
    const GeheelGetal c = getal<&G::AantalCycli>();
    if (vak<&G::AantalCycli>()->text().trimmed().isEmpty())
        vak<&G::AantalCycli>()->setText(QStringLiteral("0"));
    if (c.geldig && c.waarde > 1) {
        std::optional<tekst::Bericht> bericht;
        if (vink<&G::KnockoutCompetitie>()->isChecked())
            bericht = tekst::JaarGeg::KnockoutEenCyclus;
        else if (keuze<&G::IndelenOp>() == IndelingsMethode::Meerkamp && keuze<&G::PuntenSysteem>() == int(PuntenSysteem::Zwitsers))
            bericht = tekst::JaarGeg::MeerkampEenCyclus;
        if (bericht) {
            berichten_.Meld(MessageKind::Warning, *bericht);
            vak<&G::AantalCycli>()->setText(QString::number(g.AantalCycli));
        }
    }
    rondenPerCyclus();
    toonCycli();
}

void TPagesJaarGegDlg::bordenVerlaten()
{
    if (!RegelsActief)
        return;
    const G& g = sessie_->Competities().Gegevens[p_.sel.HuidigeGroep];
    const GeheelGetal b = getal<&G::AantalBordenPerpartij>();
    if (b.geldig && b.waarde == g.AantalBordenPerpartij)
        return;
    std::optional<tekst::Bericht> bericht;
    const int spelers = sessie_->LeesSeizoen(AantalDeelnemers, p_.sel.HuidigeGroep).value_or(0);
    if (spelers > 0)
        bericht = tekst::JaarGeg::BordenNaSpelers;
    else if (g.LaatstIngevoerdeRonde > 0)
        bericht = tekst::JaarGeg::BordenNaRonden;
    else if (!b.geldig || b.waarde < 1 || b.waarde > 10)
        bericht = tekst::JaarGeg::BordenBuitenBereik;
    if (bericht) {
        berichten_.Meld(MessageKind::Warning, *bericht);
        QLineEdit* e = vak<&G::AantalBordenPerpartij>();
        e->setText(QString::number(g.AantalBordenPerpartij));
        e->setModified(false);
        e->setFocus();
        return;
    }
    const bool meer = b.waarde > 1;
    pasOptiesAan();
    if (meer) {
        // Several boards: points, then the board points, the resistance points and Sonneborn-Berger.
        kies<&G::SorterenOp>(0);
        kies<&G::SorterenMinOp>(0);
        pasOptiesAan();
        kies<&G::Sorteren2Op>(9);
        kies<&G::Sorteren3Op>(0);
        kies<&G::Sorteren4Op>(1);
        kies<&G::SorterenMin2Op>(9);
        kies<&G::SorterenMin3Op>(0);
        kies<&G::SorterenMin4Op>(1);
    }
}

void TPagesJaarGegDlg::minimumVerlaten()
{
    const GeheelGetal m = getal<&G::MinAantalVoorRanglijst>();
    if (RegelsActief && m.geldig && m.waarde > 0) {
        std::optional<tekst::Bericht> bericht;
        const GeheelGetal b = getal<&G::AantalBordenPerpartij>();
        const int eerste = keuze<&G::SorterenOp>();
        const int methode = keuze<&G::IndelenOp>();
        if (b.geldig && b.waarde == 1 && keuze<&G::PuntenSysteem>() == int(PuntenSysteem::Zwitsers)
            && (eerste == 2 || eerste == 3))
            bericht = tekst::JaarGeg::MinimumNietMetSubgroepen;
        else if (methode == IndelingsMethode::HelftPlus1 || methode == IndelingsMethode::BovenTegenOnder)
            bericht = tekst::JaarGeg::HelftNietMetMinimum;
        if (bericht) {
            berichten_.Meld(MessageKind::Warning, *bericht);
            zet<&G::MinAantalVoorRanglijst>(QStringLiteral("0"));
        }
    }
    const GeheelGetal n = getal<&G::MinAantalVoorRanglijst>();
    const bool tweede = n.geldig && n.waarde > 0;
    // Below the minimum number of games the players have sort criteria of their own.
    LabelVan(lijst<&G::SorterenMinOp>())->setVisible(tweede);
    for (TMyComboBox* l : {lijst<&G::SorterenMinOp>(), lijst<&G::SorterenMin2Op>(), lijst<&G::SorterenMin3Op>(),
                           lijst<&G::SorterenMin4Op>()})
        l->setVisible(tweede);
    const tekst::Plaats& plaats = tekst::JaarGeg::plaats;
    LabelVan(lijst<&G::SorterenOp>())->setText(tweede ? berichten_(tekst::JaarGeg::SorterenOpMinimum)
                                                      : p_.teksten.LeesLabelTekst(p_.sel.HuidigeTaal, plaats.Hmnu, plaats.Mnu,
                                                                                  plaats.Smnu, plaats.Prog, 16));
}

void TPagesJaarGegDlg::knockoutGeklikt()
{
    if (!RegelsActief)
        return;
    const G& g = sessie_->Competities().Gegevens[p_.sel.HuidigeGroep];
    QCheckBox* knockout = vink<&G::KnockoutCompetitie>();
    const bool aan = knockout->isChecked();
    std::optional<tekst::Bericht> bericht;
    QString achter;
    const GeheelGetal c = getal<&G::AantalCycli>();
    if (aan && keuze<&G::IndelenOp>() == IndelingsMethode::Meerkamp && keuze<&G::PuntenSysteem>() == int(PuntenSysteem::Zwitsers))
        bericht = tekst::JaarGeg::MeerkampGeenKnockout;
    else if (aan && c.geldig && c.waarde > 1)
        bericht = tekst::JaarGeg::KnockoutEenCyclus;
    else if (!aan && g.KnockoutCompetitie && g.StartrondeKnockoutComp < g.LaatstIngevoerdeRonde) {
        bericht = tekst::JaarGeg::KnockoutBegonnen;
        achter = QString::number(g.StartrondeKnockoutComp);
    }
    if (bericht) {
        berichten_.Meld(MessageKind::Warning, *bericht, achter);
        knockout->setChecked(g.KnockoutCompetitie);
        return;
    }
    if (aan) {
        vink<&G::RangNummerInclAfgevoerden>()->setChecked(false);
        vink<&G::InterneplusExterneUislagenPerRonde>()->setChecked(false);
    } else {
        vink<&G::RangNummerInclAfgevoerden>()->setChecked(g.RangNummerInclAfgevoerden);
    }
}

void TPagesJaarGegDlg::indelenGewijzigd()
{
    if (!RegelsActief)
        return;
    const G& g = sessie_->Competities().Gegevens[p_.sel.HuidigeGroep];
    const int methode = keuze<&G::IndelenOp>();
    const bool zwitsers = keuze<&G::PuntenSysteem>() == int(PuntenSysteem::Zwitsers);
    auto terug = [this, &g] { kies<&G::IndelenOp>(g.IndelenOp); };
    if (g.IndelenOp != IndelingsMethode::Meerkamp && g.LaatstIngedeeldeRonde > 0 && methode == IndelingsMethode::Meerkamp && zwitsers
        && g.PuntenSysteem == int(PuntenSysteem::Zwitsers)) {
        berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::MeerkampNaIndeling);
        terug();
    } else if (methode == IndelingsMethode::HelftPlus1 || methode == IndelingsMethode::BovenTegenOnder) {
        const GeheelGetal m = getal<&G::MinAantalVoorRanglijst>();
        if (keuze<&G::PuntenSysteem>() == int(PuntenSysteem::Keizer)) {
            berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::OngebruikelijkOnderKeizer);
        } else if (m.geldig && m.waarde > 0) {
            berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::HelftNietMetMinimum);
            terug();
        } else if (keuze<&G::SorterenOp>() == SorterenOpPercentage) {
            berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::HelftNietMetPercentage);
            terug();
        }
    }
    if (keuze<&G::IndelenOp>() == IndelingsMethode::Meerkamp && zwitsers)
        vink<&G::KnockoutCompetitie>()->setChecked(false);
    toonSysteem();
}

void TPagesJaarGegDlg::typeZwitsers(int keuze)
{
    if (!RegelsActief)
        return;
    // "Zwitsers op WP" is the standard Swiss system.
    if (keuze != 1)
        radio<&G::TypeZwitsers>()->setItemIndex(keuze = 0);
    radio<&G::Indeling1eRonde>()->setEnabled(true);
    radio<&G::Indeling1eRonde>()->setItemIndex(1);
    kies<&G::SorterenOp>(0);
    kies<&G::SorterenMinOp>(0);
    pasOptiesAan();
    // The preset's sort criteria: resistance points, Sonneborn-Berger and the rating, or under Swiss
    // on rating the rating first.
    if (keuze == 0) {
        kies<&G::Sorteren2Op>(0), kies<&G::Sorteren3Op>(1), kies<&G::Sorteren4Op>(2);
        kies<&G::SorterenMin2Op>(0), kies<&G::SorterenMin3Op>(1), kies<&G::SorterenMin4Op>(2);
        vink<&G::WPvoorAfzeggen>()->setChecked(true);
        kies<&G::KleurHoogsteSpeler>(0);
    } else {
        kies<&G::Sorteren2Op>(2), kies<&G::Sorteren3Op>(0), kies<&G::Sorteren4Op>(1);
        kies<&G::SorterenMin2Op>(2), kies<&G::SorterenMin3Op>(0), kies<&G::SorterenMin4Op>(1);
        kies<&G::KleurHoogsteSpeler>(2);
    }
    kies<&G::IndelenOp>(int(IndelingsMethode::HelftPlus1));
    kies<&G::SoortWP>(0);
    kies<&G::WPBijNietgespeeld>(1);
    zet<&G::AantalCycli>(QStringLiteral("1"));
    zet<&G::MaxAantalZelfdeKleur>(QStringLiteral("2"));
    zet<&G::MaxKleurSaldo>(QStringLiteral("2"));
    rondenPerCyclus();
    toonCycli();
    toonSysteem();
}

} // namespace club

#include "moc_jaargegdlg.cpp"
