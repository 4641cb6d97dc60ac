// The team players dialogs.
#include "teamspelersform.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "deelnemersui.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "app/ui/kit/rijkleuren.h"
#include "app/ui/kit/schaal.h"
#include "platform/utils.h"
#include "tekst/teams.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

using benoemd::Knop;

namespace {

// Shows the players of one team and lets the user add members to it or remove them. Both dialogs
// work through their own om_, which can carry the competition of the dialog that opened them, and
// fill the same kind of name list from rijen_. The list dialog opens the add dialog through
// ToonToevoegen, notes in toegevoegd_ that players came in, and reads its rows again. The
// recalculation waits until the list dialog closes, so several additions in a row cost one. In
// both dialogs huidig_ carries the row position across a refill.
TMyListView* TeamSpelersNamenLijst(QWidget* ouder, const Schaal& S)
{
    auto* l = new TMyListView(ouder);
    l->setObjectName(QStringLiteral("MyListView1"));
    l->setRootIsDecorated(false);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setColumnCount(2);
    l->setHeaderLabels({QStringLiteral("Voornaam"), QStringLiteral("Naam")});
    l->setColumnWidth(0, S(120));
    l->setColumnWidth(1, S(120));
    // Two columns of 120 take 240 of the 244, which leaves 4 to spare. The scroll bar is added
    // separately because its width comes from the style and not from the scale.
    l->setMinimumWidth(S(244) + l->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    l->setMinimumHeight(S(200));
    ZetRijKleuren(l);
    return l;
}

// A provisional member (negative number) is tinted, as everywhere in the member lists.
void VulTeamSpelers(TMyListView* l, const std::vector<teamspelers::SpelerRij>& rijen)
{
    l->clear();
    for (const teamspelers::SpelerRij& s : rijen) {
        auto* item = new QTreeWidgetItem(l, {s.Voornaam, s.Naam});
        // The member number is kept in the item, because two members can have the same first and
        // last name.
        item->setData(0, Qt::UserRole, s.LidNummer);
        if (s.LidNummer < 0)
            for (int k = 0; k < 2; ++k)
                item->setBackground(k, QColor(0xEB, 0xEB, 0xAA));
    }
}

// Makes one row both current and the sole selection, which matters because the list allows several
// selected rows. A position outside the list gives no item and changes nothing.
void KiesTeamSpeler(TMyListView* l, int rij)
{
    if (QTreeWidgetItem* item = l->topLevelItem(rij)) {
        l->clearSelection();
        l->setCurrentItem(item);
        item->setSelected(true);
        l->scrollToItem(item);
    }
}

QString Seizoen(Programma& p)
{
    return p.Seizoen();
}

} // namespace

// ---- The team players list ----------------------------------------------------------------------

TCompetitieTeamSpelersForm::TCompetitieTeamSpelersForm(Programma& p, Diensten& d, int Tag, QWidget* parent,
                                                       const Selectie* selectie)
    : QDialog(parent), p_(p), om_(DeelnemersOmgevingVan(p)), d_(d), team_(Tag)
{
    // The passed competition has to be in place before the first read through om_. The team name
    // and the players would otherwise come from the program's current competition.
    if (selectie)
        om_.kern.sel = *selectie;
    setObjectName(QStringLiteral("CompetitieTeamSpelersForm"));
    const Schaal S(*this);
    auto* v = new QVBoxLayout(this);
    spelersLijst = TeamSpelersNamenLijst(this, S);
    v->addWidget(spelersLijst, 1);
    auto* balk = new QHBoxLayout;
    sluitKnop = Knop(this, 1, QStyle::SP_DialogCloseButton);
    helpKnop = Knop(this, 2, QStyle::SP_DialogHelpButton);
    helpKnop->setIcon(HelpIcoon());
    voegToeKnop = Knop(this, 3, QStyle::SP_FileDialogNewFolder);
    verwijderKnop = Knop(this, 4, QStyle::SP_TrashIcon);
    tekstKnop = Knop(this, 5, QStyle::SP_FileIcon);
    htmlKnop = Knop(this, 8, QStyle::SP_FileLinkIcon);
    printKnop = Knop(this, 6, PrintIcoon());
    jpgKnop = Knop(this, 7, JpgIcoon());
    for (QPushButton* k : {sluitKnop, helpKnop, voegToeKnop, verwijderKnop, tekstKnop, htmlKnop, printKnop, jpgKnop})
        balk->addWidget(k);
    balk->addStretch(1);
    v->addLayout(balk);

    uitvoer_ = std::make_unique<LijstUitvoer>(p, d, this, tekst::TeamSpelers::Leeg);
    uitvoer_->Lijstweergave = spelersLijst;
    LeesObjectTekst(p, tekst::TeamSpelers::plaats, this);
    // The caption is read after LeesObjectTekst, which supplies the form's texts. titel_ gets the
    // team name but not the season: the window caption adds that here, and Beschrijving gives it
    // to the outputs as a subtitle.
    titel_ = windowTitle();
    const QString naam = teamspelers::TeamNaam(om_, team_);
    // Without a name nothing is added, which avoids a double space before the season.
    if (!naam.isEmpty())
        titel_ += QLatin1Char(' ') + naam;
    setWindowTitle(titel_ + QLatin1Char(' ') + Seizoen(p));
    // At scale 1 with a scroll bar of 16 the list needs 244 + 16 + 25 = 285, so the 300 decides. A
    // wider scroll bar can make the list decide instead.
    resize(std::max(S(300), spelersLijst->minimumWidth() + S(25)), S(420));
    ToonToevoegen = [this](int team) {
        // The add dialog receives this dialog's selection, so both work on the same competition.
        // The pointer stays valid because the dialog is local and ends before this form does.
        TTeamSpelersToevoegenForm f(p_, d_, team, this, &om_.kern.sel);
        f.exec();
        return f.Toegevoegd();
    };

    // QDialog::reject is virtual, so this connection runs the override below with its
    // recalculation. The Escape key takes the same way.
    connect(sluitKnop, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpKnop, &QPushButton::clicked, this, [this] {
        ToonHelp(d_, HelpOnderwerp::TeamSpelers);
        spelersLijst->setFocus();
    });
    connect(voegToeKnop, &QPushButton::clicked, this, &TCompetitieTeamSpelersForm::VoegSpelersToe);
    connect(verwijderKnop, &QPushButton::clicked, this, &TCompetitieTeamSpelersForm::VerwijderSpelers);
    // A double click removes the selected players just as the button does. The lambda drops the
    // item and column that the signal brings.
    connect(spelersLijst, &QTreeWidget::itemDoubleClicked, this, [this] { VerwijderSpelers(); });
    connect(tekstKnop, &QPushButton::clicked, this, &TCompetitieTeamSpelersForm::MaakTekstbestand);
    connect(htmlKnop, &QPushButton::clicked, this, &TCompetitieTeamSpelersForm::MaakHTMLbestand);
    connect(printKnop, &QPushButton::clicked, this, &TCompetitieTeamSpelersForm::PrintLijst);
    connect(jpgKnop, &QPushButton::clicked, this, &TCompetitieTeamSpelersForm::SlaOpAlsJPG);
    VulListBox();
}

// The destructor is defined here because the header merely declares LijstUitvoer, and a unique_ptr
// needs the full type to delete it.
TCompetitieTeamSpelersForm::~TCompetitieTeamSpelersForm() = default;

void TCompetitieTeamSpelersForm::VulListBox()
{
    BusyCursor bezig(p_.ui);
    rijen_ = teamspelers::LeesTeamSpelers(om_, team_);
    VulTeamSpelers(spelersLijst, rijen_);
    spelersLijst->ZoekOpNaam(2, 1);
    spelersLijst->StartSearch();
    if (!rijen_.empty()) {
        // Keeps the position within the new list: with five players and the last one removed, 4
        // becomes 3. An empty list has to be skipped, since the upper bound would be -1, below the
        // lower bound of 0.
        huidig_ = std::clamp(huidig_, 0, int(rijen_.size()) - 1);
        KiesTeamSpeler(spelersLijst, huidig_);
    }
    spelersLijst->setFocus();
}

int TCompetitieTeamSpelersForm::HuidigeRij() const
{
    // A negative position, for no chosen row, becomes the first row.
    return std::max(0, GekozenPositie(spelersLijst));
}

// Having as many players as boards gives a question and not a ban. With 8 boards the seventh and
// eighth player go in without it, and from 8 players on the user has to answer Yes. A number of
// boards of 0 sets no limit.
void TCompetitieTeamSpelersForm::VoegSpelersToe()
{
    const int borden = teamspelers::AantalBorden(om_);
    if (borden > 0 && int(rijen_.size()) >= borden
        && p_.ui.question(MessageKind::Warning,
               p_.Bericht(tekst::TeamSpelers::TeamVol),
               Buttons::YesNo)
            != Answer::Yes)
        return;
    // The position is noted before the other dialog opens, because the refill below makes new
    // items and loses the selection.
    huidig_ = HuidigeRij();
    // The flag is set and not assigned, so cancelling a second visit does not wipe out an earlier
    // addition.
    if (ToonToevoegen && ToonToevoegen(team_))
        toegevoegd_ = true;
    VulListBox();
}

void TCompetitieTeamSpelersForm::VerwijderSpelers()
{
    if (rijen_.empty()) {
        p_.ui.message(MessageKind::Warning,
            p_.Bericht(tekst::TeamSpelers::Leeg));
        return;
    }
    // The position is taken before the removal; VulListBox then selects the player who moved up
    // into it, or the last one.
    huidig_ = HuidigeRij();
    teamspelers::Verwijder(om_, team_, GekozenNummers(spelersLijst));
    VulListBox();
}

void TCompetitieTeamSpelersForm::reject()
{
    // Players added marked the competition with their store; its players are recalculated now.
    if (toegevoegd_) {
        d_.SorterenIntern(Rangschikking::TeamSpelers);
        // Cleared after the recalculation, so closing the same form again does not repeat it.
        toegevoegd_ = false;
    }
    QDialog::reject();
}

// The headings come from the list on screen, so the outputs follow its column texts. The rows are
// those of the last VulListBox.
listkit::ListDescription TCompetitieTeamSpelersForm::Beschrijving() const
{
    QStringList koppen;
    for (int k = 0; k < spelersLijst->columnCount(); ++k)
        koppen << spelersLijst->headerItem()->text(k);
    listkit::ListDescription d = teamspelers::SpelersLijst(om_, rijen_, titel_, koppen);
    d.subtitle = EersteHoofdletter(Seizoen(p_));
    return d;
}

// This output and the three below build the description at the moment of the click, so it holds
// the players as they are then. The result is passed on unchanged.
bool TCompetitieTeamSpelersForm::MaakTekstbestand()
{
    return uitvoer_->MaakTekstbestand(Beschrijving());
}

bool TCompetitieTeamSpelersForm::MaakHTMLbestand()
{
    return uitvoer_->MaakHTMLbestand(Beschrijving());
}

bool TCompetitieTeamSpelersForm::PrintLijst()
{
    return uitvoer_->PrintLijst(Beschrijving());
}

bool TCompetitieTeamSpelersForm::SlaOpAlsJPG()
{
    return uitvoer_->SlaOpAlsJPG(Beschrijving());
}

// ---- Adding players to a team -------------------------------------------------------------------

TTeamSpelersToevoegenForm::TTeamSpelersToevoegenForm(Programma& p, Diensten& d, int Tag, QWidget* parent,
                                                     const Selectie* selectie)
    : QDialog(parent), p_(p), om_(DeelnemersOmgevingVan(p)), d_(d), team_(Tag)
{
    // Set before VulListBox, which reads both the team name and the candidates through om_.
    if (selectie)
        om_.kern.sel = *selectie;
    setObjectName(QStringLiteral("TeamSpelersToevoegenForm"));
    const Schaal S(*this);
    auto* v = new QVBoxLayout(this);
    auto* kop = new QHBoxLayout;
    ledenLabel = new QLabel(QStringLiteral("Leden:"), this);
    ledenLabel->setObjectName(QStringLiteral("Label1"));
    soortLabel = new QLabel(QStringLiteral("Soort leden:"), this);
    soortLabel->setObjectName(QStringLiteral("Label2"));
    soortKeuze = new TMyComboBox(this);
    soortKeuze->setObjectName(QStringLiteral("MyComboBox1"));
    soortKeuze->setMinimumWidth(S(100));
    soortLabel->setBuddy(soortKeuze);
    kop->addWidget(ledenLabel);
    kop->addStretch(1);
    kop->addWidget(soortLabel);
    kop->addWidget(soortKeuze);
    v->addLayout(kop);
    ledenLijst = TeamSpelersNamenLijst(this, S);
    ledenLabel->setBuddy(ledenLijst);
    v->addWidget(ledenLijst, 1);
    auto* balk = new QHBoxLayout;
    helpKnop = Knop(this, 2, QStyle::SP_DialogHelpButton);
    helpKnop->setIcon(HelpIcoon());
    voegToeKnop = Knop(this, 3, QStyle::SP_DialogSaveButton);
    sluitKnop = Knop(this, 1, QStyle::SP_DialogCloseButton);
    // The Enter key adds the chosen members; the question in VoegGekozenToe still stands between
    // the key and the change.
    voegToeKnop->setDefault(true);
    balk->addWidget(helpKnop);
    balk->addStretch(1);
    balk->addWidget(voegToeKnop);
    balk->addWidget(sluitKnop);
    v->addLayout(balk);
    LeesObjectTekst(p, tekst::TeamSpelersToevoegen::plaats, this);
    // The bare caption is kept, since VulListBox puts team and season behind it at each refill.
    basis_ = windowTitle();
    if (soortKeuze->count() > 0)
        soortKeuze->setCurrentIndex(0);
    resize(ledenLijst->minimumWidth() + S(50), S(460));

    connect(sluitKnop, &QPushButton::clicked, this, &QDialog::reject);
    HelpBij(helpKnop, d_, HelpOnderwerp::TeamSpelersToevoegen);
    connect(voegToeKnop, &QPushButton::clicked, this, &TTeamSpelersToevoegenForm::VoegGekozenToe);
    // Choosing a kind puts the position back at the top. Setting the index in code does not send
    // this signal, so the constructor fills the list itself at the end.
    connect(soortKeuze, &QComboBox::activated, this, [this] {
        huidig_ = 0;
        VulListBox();
    });
    VulListBox();
}

void TTeamSpelersToevoegenForm::VulListBox()
{
    BusyCursor bezig(p_.ui);
    // The caption is made anew from the form's own caption, so it never grows.
    setWindowTitle(basis_ + QLatin1Char(' ') + teamspelers::TeamNaam(om_, team_) + QLatin1Char(' ') + Seizoen(p_));
    rijen_ = teamspelers::LeesKandidaten(om_);
    VulTeamSpelers(ledenLijst, rijen_);
    ledenLijst->ZoekOpNaam(2, 1);
    ledenLijst->StartSearch();
    // Without candidates there is no row to select, and clamp would get an upper bound below its
    // lower one.
    if (!rijen_.empty()) {
        huidig_ = std::clamp(huidig_, 0, int(rijen_.size()) - 1);
        KiesTeamSpeler(ledenLijst, huidig_);
    }
    ledenLijst->setFocus();
}

void TTeamSpelersToevoegenForm::VoegGekozenToe()
{
    if (rijen_.empty()) {
        p_.ui.message(MessageKind::Error,
            p_.Bericht(tekst::TeamSpelersToevoegen::NietsTeKiezen));
        return;
    }
    // The position is noted before the question. After a No the dialog stays open and the
    // selection is untouched.
    huidig_ = std::max(0, GekozenPositie(ledenLijst));
    if (p_.ui.question(MessageKind::Information,
            p_.Bericht(tekst::TeamSpelersToevoegen::Toevoegen),
            Buttons::YesNo)
        != Answer::Yes)
        return;
    // If nothing could be added, the dialog stays open and toegevoegd_ stays false.
    if (!teamspelers::VoegToe(om_, team_, GekozenNummers(ledenLijst)))
        return;
    // The opener reads this through Toegevoegd after exec, and not the dialog result, so it has to
    // be set before the dialog closes.
    toegevoegd_ = true;
    accept();
}

} // namespace club

#include "moc_teamspelersform.cpp"
