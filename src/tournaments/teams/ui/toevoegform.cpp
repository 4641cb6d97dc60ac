// Entering competition teams in the season as tournament teams.
#include "toevoegform.h"

#include "tournaments/teams/toernooiteams.h"
#include "tournaments/teams/ui/teamkeuze.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/rijkleuren.h"
#include "competition/participants/poorten.h"
#include "tournaments/poorten.h"
#include "platform/utils.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace club {

using namespace toernooiteams;

TToernooiTeamsToevoegenForm::TToernooiTeamsToevoegenForm(Programma& p, Diensten& d, QWidget* parent, const Selectie* selectie)
    : QDialog(parent), p_(p), d_(d), om_{Omgeving::Van(p), p.Competitiegegevens, p.Jaargegevens},
      bericht_(p, {Hmnu, Mnu, Smnu, ToevoegenProg})
{
    if (selectie)
        om_.kern.sel = *selectie;
    setObjectName(QStringLiteral("ToernooiTeamsToevoegenForm"));
    const double schaal = logicalDpiX() / 96.0;
    auto S = [schaal](int px) { return qRound(px * schaal); };
    auto* v = new QVBoxLayout(this);
    auto* midden = new QHBoxLayout;
    MyListView1 = benoemd::VasteLijst(this);
    MyListView1->setColumnCount(1);
    MyListView1->setHeaderLabels({QStringLiteral("Naam")});
    MyListView1->setColumnWidth(0, S(200));
    MyListView1->setMinimumWidth(S(204) + MyListView1->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    MyListView1->setMinimumHeight(S(10 * 20 + 28));
    midden->addWidget(MyListView1, 1);

    auto* rechts = new QVBoxLayout;
    competities_ = TeamCompetities(om_);
    const TeamKeuzeVelden keuze = BouwTeamKeuze(this, rechts, p.Competitiegegevens, competities_);
    Label1 = keuze.naam;
    CheckBox1 = keuze.speelt;
    CheckListBox1 = keuze.competities;
    rechts->addStretch(1);
    midden->addLayout(rechts, 1);
    v->addLayout(midden, 1);

    auto* balk = new QHBoxLayout;
    BitBtn1 = benoemd::Knop(this, 1, QStyle::SP_DialogCloseButton, QStringLiteral("Sluit af"));
    BitBtn2 = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton, QStringLiteral("Help"));
    BitBtn3 = benoemd::Knop(this, 3, QStyle::SP_DialogApplyButton, QStringLiteral("Voeg toe"));
    BitBtn4 = benoemd::Knop(this, 4, QStyle::SP_FileDialogNewFolder, QStringLiteral("Nieuw team"));
    BitBtn3->setDefault(true);
    for (QPushButton* k : {BitBtn3, BitBtn4, BitBtn2, BitBtn1})
        balk->addWidget(k);
    balk->addStretch(1);
    v->addLayout(balk);

    // The current competition ticked and current.
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (competities_[size_t(i)] == om_.kern.sel.HuidigeGroep) {
            CheckListBox1->item(i)->setCheckState(Qt::Checked);
            CheckListBox1->setCurrentRow(i);
        }

    LeesObjectTekst(p, Hmnu, Mnu, Smnu, ToevoegenProg, this);
    setWindowTitle(windowTitle() + QLatin1Char(' ') + SeizoenTekst(om_.kern.sel.HuidigJaar, om_.kern.sel.BeginMaand));
    HelpBij(BitBtn2, d_, HelpOnderwerp::ToernooiTeamsToevoegen);
    connect(BitBtn1, &QPushButton::clicked, this, &TToernooiTeamsToevoegenForm::reject);
    connect(BitBtn3, &QPushButton::clicked, this, &TToernooiTeamsToevoegenForm::VoegToe);
    connect(BitBtn4, &QPushButton::clicked, this, &TToernooiTeamsToevoegenForm::NieuwTeam);
    BitBtn4->setEnabled(Heeft(d_, participants::CompetitieTeamsToevoegen));
    connect(MyListView1, &QTreeWidget::currentItemChanged, this, [this] { KiesTeam(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { SpeeltGeklikt(); });
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (item->checkState() == Qt::Checked)
            Vink(CheckListBox1->row(item));
    });
    VulLijst();
    resize(layout()->sizeHint());
}

void TToernooiTeamsToevoegenForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (competities_.empty() && !gemeld_) {
        gemeld_ = true;
        bericht_.Meld(MessageKind::Warning, toevoegbericht::GeenCompetitie);
        QTimer::singleShot(0, this, [this] { reject(); });
    }
}

void TToernooiTeamsToevoegenForm::reject()
{
    done(int(toegevoegd_ > 0 ? toernooien::ToevoegAfloop::Toegevoegd : toernooien::ToevoegAfloop::Geannuleerd));
}

void TToernooiTeamsToevoegenForm::VulLijst()
{
    BusyCursor bezig(p_.ui);
    teams_ = TeamsBuitenSeizoen(om_);
    const QSignalBlocker stil(MyListView1);
    MyListView1->clear();
    for (const teams::TeamRij& t : teams_) {
        auto* item = new QTreeWidgetItem(MyListView1, {t.TeamNaam});
        item->setData(0, Qt::UserRole, t.Teamnummer);
    }
    MyListView1->SetStartPos(1, 1);
    MyListView1->StartSearch();
    if (!teams_.empty()) {
        rij_ = std::clamp(rij_, 0, int(teams_.size()) - 1);
        KiesRij(MyListView1, rij_);
    }
    KiesTeam();
    MyListView1->setFocus();
}

void TToernooiTeamsToevoegenForm::KiesTeam()
{
    gekozen_ = {};
    Label1->clear();
    const int nummer = GekozenNummer(MyListView1);
    if (nummer != 0) {
        rij_ = std::max(0, GekozenPositie(MyListView1));
        gekozen_ = teams::LeesTeam(om_, nummer);
        if (gekozen_.Teamnummer == 0)
            bericht_.Meld(MessageKind::Error, toevoegbericht::TeamWeg, QString::number(nummer));
    }
    const bool gekozen = gekozen_.Teamnummer != 0;
    Label1->setText(gekozen_.TeamNaam);
    CheckBox1->setChecked(gekozen);
    const QSignalBlocker stil(CheckListBox1);
    for (int i = 0; i < CheckListBox1->count(); ++i)
        CheckListBox1->item(i)->setCheckState(gekozen && BordenPassen(om_, gekozen_, competities_[size_t(i)]) ? Qt::Checked
                                                                                                         : Qt::Unchecked);
    CheckListBox1->setEnabled(gekozen);
}

void TToernooiTeamsToevoegenForm::SpeeltGeklikt()
{
    const bool speelt = CheckBox1->isChecked() && gekozen_.Teamnummer != 0;
    CheckBox1->setChecked(speelt);
    const QSignalBlocker stil(CheckListBox1);
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (!speelt)
            CheckListBox1->item(i)->setCheckState(Qt::Unchecked);
        else if (BordenPassen(om_, gekozen_, competities_[size_t(i)]))
            CheckListBox1->item(i)->setCheckState(Qt::Checked);
    CheckListBox1->setEnabled(speelt);
}

void TToernooiTeamsToevoegenForm::Vink(int item)
{
    if (gekozen_.Teamnummer != 0 && BordenPassen(om_, gekozen_, competities_[size_t(item)]))
        return;
    if (gekozen_.Teamnummer != 0)
        bericht_.Meld(MessageKind::Error, toevoegbericht::BordenVerschillen);
    const QSignalBlocker stil(CheckListBox1);
    CheckListBox1->item(item)->setCheckState(Qt::Unchecked);
}

std::vector<int> TToernooiTeamsToevoegenForm::Gekozen() const
{
    std::vector<int> uit;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->item(i)->checkState() == Qt::Checked)
            uit.push_back(competities_[size_t(i)]);
    return uit;
}

void TToernooiTeamsToevoegenForm::VoegToe()
{
    if (gekozen_.Teamnummer == 0) {
        bericht_.Meld(MessageKind::Error, toevoegbericht::GeenTeam);
        return;
    }
    std::optional<Toevoeging> t;
    {
        BusyCursor bezig(p_.ui);
        t = VoegToernooiTeamToe(om_, gekozen_.Teamnummer, CheckBox1->isChecked(), Gekozen());
    }
    if (!t)
        return;
    ++toegevoegd_;
    // Each new entry is completed in the participant editor of its competition; cancelled, the
    // team does not play there.
    const std::vector<int> geannuleerd = OpenDeelnemerEditors(p_, d_, this, om_.kern.sel, t->lid, t->competities);
    NaDeelnemerEditors(om_, t->lid, geannuleerd);
    VulLijst();
}

void TToernooiTeamsToevoegenForm::NieuwTeam()
{
    const std::optional<Afloop> a = Open(d_, participants::CompetitieTeamsToevoegen, this, GeenArgument{}, om_.kern.sel);
    if (a && *a == Afloop::Bevestigd) {
        // The team stored last has the highest number: it becomes the chosen row.
        VulLijst();
        int hoogste = 0;
        for (const teams::TeamRij& t : teams_)
            hoogste = std::max(hoogste, t.Teamnummer);
        for (int i = 0; i < MyListView1->topLevelItemCount(); ++i)
            if (MyListView1->topLevelItem(i)->data(0, Qt::UserRole).toInt() == hoogste) {
                rij_ = i;
                VulLijst();
                break;
            }
    }
    MyListView1->setFocus();
    MyListView1->StartSearch();
}

} // namespace club
