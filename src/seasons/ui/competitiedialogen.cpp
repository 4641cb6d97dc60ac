// The small dialogs of the season settings.
#include "competitiedialogen.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "seasons/seizoen.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/veldbesturing.h"
#include "platform/format.h"
#include "platform/utils.h"
#include "seasons/afwezigheid.h"
#include "seasons/competitiebeheer.h"
#include "seasons/jaargegsessie.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

using benoemd::Label;

namespace {

// The season after the caption: " seizoen 2026/2027".
QString SeizoenAchter(const Programma& p)
{
    return QLatin1Char(' ') + p.Seizoen();
}

// A competition chooser with previous and next buttons, on the season's competitions.
TCompetitieKeuze* CompetitieDialoogKeuze(
    const Programma& p, const JaargegSessie& s, QWidget* ouder, QVBoxLayout* v, int labelNr, const QString& label)
{
    v->addWidget(Label(ouder, labelNr, label));
    auto* rij = new QHBoxLayout();
    auto* vorige = benoemd::Knop(ouder, 4, QStringLiteral("<"));
    auto* c = new TCompetitieKeuze(ouder);
    c->setObjectName(QStringLiteral("MyComboBox%1").arg(labelNr == 2 ? 2 : 1));
    c->Vul(s.Competities(), s.Jaar().AantalGroepen, p.sel.HuidigeGroep);
    if (c->currentIndex() < 0 && c->count() > 0)
        c->setCurrentIndex(0);
    auto* volgende = benoemd::Knop(ouder, 5, QStringLiteral(">"));
    vorige->setFixedWidth(30);
    volgende->setFixedWidth(30);
    rij->addWidget(vorige);
    rij->addWidget(c, 1);
    rij->addWidget(volgende);
    v->addLayout(rij);
    QObject::connect(vorige, &QPushButton::clicked, c, [c] { c->setCurrentIndex(std::max(0, c->currentIndex() - 1)); });
    QObject::connect(volgende, &QPushButton::clicked, c,
                     [c] { c->setCurrentIndex(std::min(c->count() - 1, c->currentIndex() + 1)); });
    return c;
}

QHBoxLayout* Knoppenbalk(QWidget* ouder, std::initializer_list<QPushButton*> rechts, QPushButton* help)
{
    auto* balk = new QHBoxLayout();
    balk->addWidget(help);
    balk->addStretch(1);
    for (QPushButton* b : rechts)
        balk->addWidget(b);
    return balk;
}

// The messages of the season settings, which these dialogs share.
Formberichten Jaargegberichten(const Programma& p)
{
    return {p, {1, 3, 1, 0}};
}

bool CompetitieVergrendeld(Programma& p)
{
    if (!p.AlgemeneGegevens.JaargegVergrendeld)
        return false;
    Jaargegberichten(p).Meld(MessageKind::Warning, 41);
    return true;
}

} // namespace

// ---- adding a competition ----

TCompetitieToevoegenForm::TCompetitieToevoegenForm(Programma& p, Diensten& d, QWidget* parent, JaargegSessie* sessie)
    : QDialog(parent), p_(p), d_(d), s_(p, sessie)
{
    setObjectName(QStringLiteral("CompetitieToevoegenForm"));
    setWindowTitle(QStringLiteral("Toevoegen van een competitie"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(Label(this, 1, QStringLiteral("Type competitie:")));
    soortKeuze = new TMyComboBox(this);
    soortKeuze->setObjectName(QStringLiteral("MyComboBox1"));
    v->addWidget(soortKeuze);
    modelKeuze = CompetitieDialoogKeuze(p, *s_, this, v, 2, QStringLiteral("Overnemen van competitie:"));
    voegToeKnop = benoemd::Knop(this, 3, QStyle::SP_FileDialogNewFolder, QStringLiteral("Voeg competitie toe"));
    auto* sluit = benoemd::Knop(this, 1, QStyle::SP_DialogCloseButton, QStringLiteral("Sluit af"));
    auto* help = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton);
    v->addLayout(Knoppenbalk(this, {voegToeKnop, sluit}, help));
    LeesObjectTekst(p, 1, 3, 1, 5, this);
    const QStringList soorten = Stukken(p.teksten.Lees(p.sel.HuidigeTaal, 1, 3, 1, 0, 11, 115).Tekst);
    for (int i = 0; i < soorten.size(); ++i)
        soortKeuze->addItem(soorten[i], i);
    soortKeuze->setCurrentIndex(0);
    setWindowTitle(windowTitle() + SeizoenAchter(p));
    connect(voegToeKnop, &QPushButton::clicked, this, &TCompetitieToevoegenForm::VoegToe);
    connect(sluit, &QPushButton::clicked, this, &QDialog::reject);
    HelpBij(help, d_, HelpOnderwerp::CompToevoegen);
}

void TCompetitieToevoegenForm::VoegToe()
{
    if (CompetitieVergrendeld(p_)) {
        reject();
        return;
    }
    NieuweCompetitie n;
    n.model = modelKeuze->Groep().value_or(0);
    n.soort = SoortCompetitie(std::max(0, soortKeuze->currentData().toInt()));
    n.naam = StandaardCompetitieNaam(EersteHoofdletter(p_.Woord(7)), s_->Jaar().AantalGroepen + 1);
    if (p_.AlgemeneGegevens.Internecompetitie)
        n.verantwoordelijk = p_.ui.question(MessageKind::Warning,
                                            Jaargegberichten(p_)(2) + QLatin1Char(' ')
                                                + QString::number(s_->Jaar().AantalGroepen + 1)
                                                + QLatin1Char('?'),
                                            Buttons::YesNo)
            == Answer::Yes;
    TGroepgegRij nieuw = s_->Competities().Gegevens[std::clamp(n.model, 1, TCompetitiegeg::MaxGroepen)];
    nieuw.Soortcompetitie = int(n.soort);
    if (SpelersOvernemenAanbieden(nieuw, s_->Competities().Gegevens[std::clamp(n.model, 1, TCompetitiegeg::MaxGroepen)]))
        n.spelersOvernemen = bericht_.Bevestigd(MessageKind::Information, 2);
    const int aantal = s_->Jaar().AantalGroepen;
    const auto u = VoegCompetitieToe(*s_, n);
    if (!u)
        return;
    switch (*u) {
    case CompetitieToevoegen::Toegevoegd:
        if (s_.Bewaar())
            accept();
        return;
    case CompetitieToevoegen::Vol: bericht_.Meld(MessageKind::Warning, 3); return;
    case CompetitieToevoegen::OngeldigModel:
        bericht_.Meld(MessageKind::Warning, 1, QString::number(aantal));
        return;
    }
}

// ---- deleting a competition ----

TCompetitieVerwijderenForm::TCompetitieVerwijderenForm(Programma& p, Diensten& d, QWidget* parent, JaargegSessie* sessie)
    : QDialog(parent), p_(p), d_(d), s_(p, sessie)
{
    setObjectName(QStringLiteral("CompetitieVerwijderenForm"));
    setWindowTitle(QStringLiteral("Verwijderen van een competitie"));
    auto* v = new QVBoxLayout(this);
    competitieKeuze = CompetitieDialoogKeuze(p, *s_, this, v, 1, QStringLiteral("Competitie:"));
    verwijderKnop = benoemd::Knop(this, 3, QStyle::SP_TrashIcon, QStringLiteral("Verwijder competitie"));
    auto* sluit = benoemd::Knop(this, 1, QStyle::SP_DialogCloseButton, QStringLiteral("Sluit af"));
    auto* help = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton);
    v->addLayout(Knoppenbalk(this, {verwijderKnop, sluit}, help));
    LeesObjectTekst(p, 1, 3, 1, 6, this);
    setWindowTitle(windowTitle() + SeizoenAchter(p));
    connect(verwijderKnop, &QPushButton::clicked, this, &TCompetitieVerwijderenForm::Verwijder);
    connect(sluit, &QPushButton::clicked, this, &QDialog::reject);
    HelpBij(help, d_, HelpOnderwerp::CompVerwijderen);
}

void TCompetitieVerwijderenForm::Verwijder()
{
    if (CompetitieVergrendeld(p_)) {
        reject();
        return;
    }
    if (s_->Jaar().AantalGroepen <= 1) {
        bericht_.Meld(MessageKind::Warning, 3);
        return;
    }
    if (p_.ui.question(MessageKind::Warning,
                       bericht_(1) + QLatin1Char(' ') + competitieKeuze->currentText().simplified()
                           + QStringLiteral(" ?"),
                       Buttons::YesNo)
        != Answer::Yes)
        return;
    std::optional<CompetitieVerwijderen> u;
    {
        BusyCursor bezig(p_.ui);
        u = VerwijderCompetitie(*s_, competitieKeuze->Groep().value_or(0));
    }
    if (u == CompetitieVerwijderen::Verwijderd && s_.Bewaar())
        accept();
}

// ---- absence reasons ----

namespace {
bool TeltFactoren(const Programma& p, const JaargegSessie& sessie)
{
    const int s = sessie.Competities().Gegevens[p.sel.HuidigeGroep].PuntenSysteem;
    return s == int(PuntenSysteem::Keizer) || s == int(PuntenSysteem::Alkmaar);
}
} // namespace

TAfwRedenLijstForm::TAfwRedenLijstForm(Programma& p, Diensten& d, QWidget* parent, JaargegSessie* sessie)
    : QDialog(parent), p_(p), d_(d), s_(p, sessie)
{
    setObjectName(QStringLiteral("AfwRedenLijstForm"));
    setWindowTitle(QStringLiteral("Andere afwezigheidsredenen"));
    auto* v = new QVBoxLayout(this);
    redenLijst = new TMyListView(this);
    redenLijst->setObjectName(QStringLiteral("MyListView1"));
    redenLijst->setColumnCount(2);
    redenLijst->setHeaderLabels({QStringLiteral("Reden"), TeltFactoren(p, *s_) ? QStringLiteral("Factor")
                                                                              : QStringLiteral("Punten")});
    redenLijst->setRootIsDecorated(false);
    redenLijst->setColumnWidth(0, 200);
    redenLijst->header()->setStretchLastSection(true);
    redenLijst->setMinimumSize(320, 240);
    v->addWidget(redenLijst, 1);
    auto* voeg = benoemd::Knop(this, 3, QStringLiteral("Voeg reden toe"));
    auto* wijzig = benoemd::Knop(this, 4, QStringLiteral("Wijzig reden"));
    auto* verwijder = benoemd::Knop(this, 5, QStringLiteral("Verwijder reden"));
    auto* rij = new QHBoxLayout();
    rij->addWidget(voeg);
    rij->addWidget(wijzig);
    rij->addWidget(verwijder);
    v->addLayout(rij);
    auto* sluit = benoemd::Knop(this, 1, QStyle::SP_DialogCloseButton, QStringLiteral("Sluit af"));
    auto* help = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton);
    v->addLayout(Knoppenbalk(this, {sluit}, help));
    LeesObjectTekst(p, 1, 3, 1, 1, this);
    setWindowTitle(windowTitle() + SeizoenAchter(p));
    // The second column holds points under Swiss, a factor under Keizer and Alkmaar.
    redenLijst->setHeaderLabels({bericht_(4), bericht_(TeltFactoren(p, *s_) ? 6 : 5)});
    connect(voeg, &QPushButton::clicked, this, &TAfwRedenLijstForm::Toevoegen);
    connect(wijzig, &QPushButton::clicked, this, &TAfwRedenLijstForm::Wijzigen);
    connect(redenLijst, &QTreeWidget::itemDoubleClicked, this, &TAfwRedenLijstForm::Wijzigen);
    connect(verwijder, &QPushButton::clicked, this, &TAfwRedenLijstForm::Verwijderen);
    connect(sluit, &QPushButton::clicked, this, &TAfwRedenLijstForm::reject);
    HelpBij(help, d_, HelpOnderwerp::AfwReden);
    Vul();
}

void TAfwRedenLijstForm::Vul()
{
    const int rij = std::max(0, GekozenPositie(redenLijst));
    redenLijst->clear();
    const auto redenen = s_->LeesSeizoen(LeesAfwRedenen, p_.sel.HuidigeGroep);
    for (const AfwReden& r : redenen.value_or(std::vector<AfwReden>{})) {
        auto* item = new QTreeWidgetItem(redenLijst, {r.Omschrijving, ToonDecimaal(r.Punten, Puntenveld, p_.Formaatinstellingen)});
        item->setData(0, Qt::UserRole, r.RedenNr);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (const int n = redenLijst->topLevelItemCount())
        redenLijst->setCurrentItem(redenLijst->topLevelItem(std::min(rij, n - 1)));
}

void TAfwRedenLijstForm::Toevoegen()
{
    TAfwRedenForm f(p_, d_, 0, this, &*s_);
    f.exec();
    s_.Bewaar(); // on its own: what was added
    Vul();
}

void TAfwRedenLijstForm::Wijzigen()
{
    const int nr = GekozenNummer(redenLijst);
    if (nr == 0) {
        bericht_.Meld(MessageKind::Information, 1);
        return;
    }
    TAfwRedenForm f(p_, d_, nr, this, &*s_);
    if (f.exec() == QDialog::Accepted && s_.Bewaar()) {
        gewijzigd_ = true;
        Vul();
    }
}

void TAfwRedenLijstForm::Verwijderen()
{
    const int nr = GekozenNummer(redenLijst);
    if (nr == 0) {
        bericht_.Meld(MessageKind::Information, 1);
        return;
    }
    const int groep = p_.sel.HuidigeGroep;
    const std::optional<bool> inGebruik = s_->LeesSeizoen(AfwRedenInGebruik, groep, nr);
    if (!inGebruik)
        return;
    if (*inGebruik) {
        bericht_.Meld(MessageKind::Information, 2);
        return;
    }
    if (!bericht_.Bevestigd(MessageKind::Warning, 3))
        return;
    if (VerwijderAfwReden(*s_, groep, nr) == AfwRedenUitkomst::Gelukt)
        s_.Bewaar();
    Vul();
}

void TAfwRedenLijstForm::reject()
{
    // A changed reason changes the standings: the caller has the competition recalculated.
    if (gewijzigd_)
        accept();
    else
        QDialog::reject();
}

TAfwRedenForm::TAfwRedenForm(Programma& p, Diensten& d, int nr, QWidget* parent, JaargegSessie* sessie)
    : QDialog(parent), p_(p), d_(d), s_(p, sessie), nr_(nr)
{
    const int prog = nr == 0 ? 2 : 3;
    setObjectName(nr == 0 ? QStringLiteral("AfwRedenToevoegenForm") : QStringLiteral("AfwRedenWijzigenForm"));
    setWindowTitle(nr == 0 ? QStringLiteral("Afwezigheidsreden toevoegen") : QStringLiteral("Afwezigheidsreden wijzigen"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(Label(this, 1, QStringLiteral("Omschrijving:")));
    omschrijving = new QLineEdit(this);
    omschrijving->setObjectName(QStringLiteral("Edit1"));
    v->addWidget(omschrijving);
    const bool factor = TeltFactoren(p, *s_);
    QLabel* puntenLabel = Label(this, 2, QStringLiteral("Aantal punten:"));
    QLabel* factorLabel = Label(this, 3, QStringLiteral("Factor:"));
    v->addWidget(puntenLabel);
    v->addWidget(factorLabel);
    puntenLabel->setVisible(!factor);
    factorLabel->setVisible(factor);
    punten = new QLineEdit(this);
    punten->setObjectName(QStringLiteral("Edit2"));
    punten->setMaximumWidth(80);
    v->addWidget(punten);
    opslaanKnop = benoemd::Knop(this, nr == 0 ? 3 : 1, QStyle::SP_DialogSaveButton,
                                nr == 0 ? QStringLiteral("Voeg reden toe") : QStringLiteral("Sla op"));
    auto* sluit = benoemd::Knop(this, nr == 0 ? 1 : 3, QStyle::SP_DialogCancelButton,
                                nr == 0 ? QStringLiteral("Sluit af") : QStringLiteral("Annuleer"));
    auto* help = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton);
    v->addLayout(Knoppenbalk(this, {opslaanKnop, sluit}, help));
    LeesObjectTekst(p, 1, 3, 1, prog, this);
    setWindowTitle(windowTitle() + SeizoenAchter(p));
    velden_ = std::make_unique<Veldbesturing<AfwReden>>(*this, std::vector<Besturingsregel<AfwReden>>{
        Bestuur<&AfwReden::Omschrijving>("Edit1"), Bestuur<&AfwReden::Punten>("Edit2")});
    velden_->Beperk(JaargegRegels(s_->Kern()));
    // A new reason starts with empty boxes; a reason changed with what it holds.
    bijOpenen_ = LeegInvoer<AfwReden>(p.Formaatinstellingen);
    if (nr != 0) {
        const auto redenen = s_->LeesSeizoen(LeesAfwRedenen, p.sel.HuidigeGroep);
        for (const AfwReden& r : redenen.value_or(std::vector<AfwReden>{}))
            if (r.RedenNr == nr)
                bijOpenen_.Vul(r, p.Formaatinstellingen);
    }
    velden_->Toon(bijOpenen_);
    connect(opslaanKnop, &QPushButton::clicked, this, [this] {
        if (Opslaan() && nr_ != 0)
            accept();
    });
    connect(sluit, &QPushButton::clicked, this, &TAfwRedenForm::reject);
    HelpBij(help, d_, nr_ == 0 ? HelpOnderwerp::AfwRedenToev : HelpOnderwerp::AfwRedenWijz);
    omschrijving->setFocus();
}

VeldInvoer<AfwReden> TAfwRedenForm::Invoer() const
{
    VeldInvoer<AfwReden> in = bijOpenen_;
    velden_->Lees(in);
    return in;
}

bool TAfwRedenForm::Gewijzigd() const
{
    return !ZelfdeTeksten(Invoer(), bijOpenen_);
}

void TAfwRedenForm::reject()
{
    // Adding: message 4; changing: message 3.
    SluitMetVraag(*this, p_.ui, Gewijzigd(), bericht_(nr_ == 0 ? 4 : 3), [this] { return Opslaan(); });
}

bool TAfwRedenForm::Opslaan()
{
    const VeldInvoer<AfwReden> in = Invoer();
    if (AfwRedenOnvolledig(in)) {
        bericht_.Meld(MessageKind::Information, 1);
        return false;
    }
    AfwReden r;
    if (NeemOver(in, r, JaargegRegels(s_->Kern()), true))
        return false;
    const bool factor = TeltFactoren(p_, *s_);
    const int groep = p_.sel.HuidigeGroep;
    const std::optional<AfwRedenUitkomst> u =
        nr_ == 0 ? VoegAfwRedenToe(*s_, groep, r.Omschrijving, r.Punten, factor)
                 : WijzigAfwReden(*s_, groep, nr_, r.Omschrijving, r.Punten, factor);
    if (!u)
        return false;
    switch (*u) {
    case AfwRedenUitkomst::Gelukt:
        if (!s_.Bewaar())
            return false;
        // Adding: the boxes empty for the next reason; changing: what is stored now.
        bijOpenen_ = nr_ == 0 ? LeegInvoer<AfwReden>(p_.Formaatinstellingen) : in;
        if (nr_ == 0) {
            velden_->Toon(bijOpenen_);
            omschrijving->setFocus();
        }
        return true;
    case AfwRedenUitkomst::GeenGeheel: bericht_.Meld(MessageKind::Information, 2); break;
    // Full: the adding form's message, also when changing.
    case AfwRedenUitkomst::Vol: Formberichten{p_, {1, 3, 1, 2}}.Meld(MessageKind::Information, 3); break;
    default: bericht_.Meld(MessageKind::Information, 1); break;
    }
    return false;
}

// ---- values per team and board ----

TExtKeizerForm::TExtKeizerForm(Programma& p, Diensten& d, QWidget* parent, JaargegSessie* sessie)
    : QDialog(parent), p_(p), d_(d), s_(p, sessie)
{
    setObjectName(QStringLiteral("ExtKeizerForm"));
    setWindowTitle(QStringLiteral("Waarden per team en bord"));
    auto* v = new QVBoxLayout(this);
    auto* boven = new QHBoxLayout();
    boven->addWidget(Label(this, 1, QStringLiteral("Aantal teams:")));
    teamKeuze = new TMyComboBox(this);
    teamKeuze->setObjectName(QStringLiteral("MyComboBox1"));
    for (int t = 1; t <= MaxTeamBordTeams; ++t)
        teamKeuze->addItem(QString::number(t), t);
    boven->addWidget(teamKeuze);
    boven->addStretch(1);
    v->addLayout(boven);
    auto* raster = new QGridLayout();
    raster->addWidget(Label(this, 2, QStringLiteral("Team:")), 0, 0, Qt::AlignRight);
    raster->addWidget(Label(this, 3, QStringLiteral("Waarde 1e bord:")), 1, 0, Qt::AlignRight);
    raster->addWidget(Label(this, 4, QStringLiteral("Waardeverschil:")), 2, 0, Qt::AlignRight);
    for (int t = 1; t <= MaxTeamBordTeams; ++t) {
        QLabel* l = Label(this, 4 + t, QString::number(t));
        l->setAlignment(Qt::AlignCenter);
        teamKoppen.push_back(l);
        raster->addWidget(l, 0, t);
        for (int rij : {1, 2}) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QStringLiteral("Edit%1").arg(rij == 1 ? t : 10 + t));
            e->setFixedWidth(50);
            (rij == 1 ? waarden : verschillen).push_back(e);
            raster->addWidget(e, rij, t);
        }
    }
    v->addLayout(raster);
    opslaanKnop = benoemd::Knop(this, 1, QStyle::SP_DialogSaveButton, QStringLiteral("Sla op"));
    auto* sluit = benoemd::Knop(this, 3, QStyle::SP_DialogCancelButton, QStringLiteral("Annuleer"));
    auto* help = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton);
    v->addLayout(Knoppenbalk(this, {opslaanKnop, sluit}, help));
    LeesObjectTekst(p, 1, 3, 1, 4, this);
    setWindowTitle(windowTitle() + SeizoenAchter(p));

    // Team t's boxes: "Edit<t>" the value of board 1, "Edit<10 + t>" the step.
    static const char* const eerste[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5",
                                         "Edit6", "Edit7", "Edit8", "Edit9", "Edit10"};
    static const char* const stap[] = {"Edit11", "Edit12", "Edit13", "Edit14", "Edit15",
                                       "Edit16", "Edit17", "Edit18", "Edit19", "Edit20"};
    const TeamBordStand stand = s_->LeesSeizoen(LeesTeamBordWaarden, p.sel.HuidigeGroep)
                                    .value_or(TeamBordStand{std::vector<std::optional<TeamBordWaarde>>(MaxTeamBordTeams), 0});
    for (int t = 1; t <= MaxTeamBordTeams; ++t) {
        auto& velden = velden_[size_t(t - 1)];
        velden = std::make_unique<Veldbesturing<TeamBordWaarde>>(*this, std::vector<Besturingsregel<TeamBordWaarde>>{
            Bestuur<&TeamBordWaarde::eersteBord>(eerste[t - 1]), Bestuur<&TeamBordWaarde::verschil>(stap[t - 1])});
        velden->Beperk(JaargegRegels(s_->Kern()));
        // A team without values shows empty boxes.
        VeldInvoer<TeamBordWaarde>& in = bijOpenen_[size_t(t - 1)];
        in = LeegInvoer<TeamBordWaarde>(p.Formaatinstellingen);
        if (const auto& w = stand.teams[t - 1])
            in.Vul(*w, p.Formaatinstellingen);
        velden->Toon(in);
    }
    aantalBijOpenen_ = stand.aantalTeams > 0 ? stand.aantalTeams : std::clamp(s_->Jaar().AantalTeams, 1, MaxTeamBordTeams);
    teamKeuze->setCurrentIndex(aantalBijOpenen_ - 1);
    ToonTeams(aantalBijOpenen_);
    connect(teamKeuze, &QComboBox::activated, this, [this](int i) { ToonTeams(i + 1); });
    connect(opslaanKnop, &QPushButton::clicked, this, &TExtKeizerForm::SlaOpEnSluitAf);
    connect(sluit, &QPushButton::clicked, this, &TExtKeizerForm::reject);
    HelpBij(help, d_, HelpOnderwerp::WaardenPerTeamBord);
}

void TExtKeizerForm::ToonTeams(int aantal)
{
    for (int t = 1; t <= MaxTeamBordTeams; ++t) {
        teamKoppen[t - 1]->setVisible(t <= aantal);
        waarden[t - 1]->setVisible(t <= aantal);
        verschillen[t - 1]->setVisible(t <= aantal);
    }
}

int TExtKeizerForm::AantalTeams() const
{
    return teamKeuze->currentIndex() + 1;
}

bool TExtKeizerForm::Gewijzigd() const
{
    if (AantalTeams() != aantalBijOpenen_)
        return true;
    for (int t = 1; t <= AantalTeams(); ++t) {
        VeldInvoer<TeamBordWaarde> in = bijOpenen_[size_t(t - 1)];
        Velden(t).Lees(in);
        if (!ZelfdeTeksten(in, bijOpenen_[size_t(t - 1)]))
            return true;
    }
    return false;
}

void TExtKeizerForm::reject()
{
    SluitMetVraag(*this, p_.ui, Gewijzigd(), bericht_(4), [this] { return Opslaan(); });
}

void TExtKeizerForm::SlaOpEnSluitAf()
{
    if (Opslaan())
        accept();
}

bool TExtKeizerForm::Opslaan()
{
    const int aantal = AantalTeams();
    std::vector<VeldInvoer<TeamBordWaarde>> in;
    for (int t = 1; t <= aantal; ++t) {
        in.push_back(bijOpenen_[size_t(t - 1)]);
        Velden(t).Lees(in.back());
    }
    TeamBordVak geweigerd;
    const auto w = LeesTeamBordInvoer(in, JaargegRegels(s_->Kern()), bericht_(1), &geweigerd);
    if (!w) {
        if (QWidget* vak = Velden(geweigerd.team).Besturing(*geweigerd.veld))
            vak->setFocus();
        return false;
    }
    std::vector<int> pouleVanTeam(TClubTeamGeg::MaxTeams + 1), bordenVanPoule(TPoulegeg::MaxPoules + 1);
    for (int t = 1; t <= TClubTeamGeg::MaxTeams; ++t)
        pouleVanTeam[t] = s_->Teams().Gegevens[t].Poule;
    for (int q = 1; q <= TPoulegeg::MaxPoules; ++q)
        bordenVanPoule[q] = s_->Poules().Gegevens[q].AantalBordenPerTeam;
    const std::vector<int> borden = BordenPerTeam(aantal, s_->Jaar().AantalTeams, pouleVanTeam, bordenVanPoule);
    const QString team = bericht_(2), bord = bericht_(3);
    const std::function<QString(int, int)> omschrijving = [team, bord](int t, int b) {
        return team + QLatin1Char(' ') + QString::number(t) + QLatin1Char(' ') + bord + QLatin1Char(' ') + QString::number(b);
    };
    return SlaTeamBordWaardenOp(*s_, p_.sel.HuidigeGroep, *w, borden, omschrijving) && s_.Bewaar();
}

} // namespace club

#include "moc_competitiedialogen.cpp"
