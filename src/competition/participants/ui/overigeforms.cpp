// A participant's overview, adding members to a competition and copying ratings.
#include "overigeforms.h"
#include "app/records/competitiecodes.h"

#include "deelnemerform.h"
#include "nieuwedeelnemer.h"

#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "deelnemersui.h"
#include "app/listkit/filenames.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "app/ui/kit/rijkleuren.h"
#include "competition/participants/spelerslijst.h"
#include "members/poorten.h"
#include "members/tabellen/soortenlid.h"
#include "competition/standings/competitiewaarden.h"
#include "competition/standings/stand.h"
#include "platform/utils.h"
#include "seasons/competitiebeheer.h"
#include "tekst/appcore.h"
#include "tekst/participants.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace club {

using benoemd::Knop;
using benoemd::Label;

using namespace participants;

namespace {

namespace overzicht = tekst::DeelnemerOverzicht;
namespace toevoegen = tekst::DeelnemersToevoegen;
namespace kopie = tekst::RatingsKopieren;

} // namespace

// ---- The overview ----------------------------------------------------------------------------

TIntSpelergegevensForm::TIntSpelergegevensForm(Programma& p, Diensten& d, int lid, QWidget* parent, const Selectie* selectie)
    : QDialog(parent)
{
    // The fields are built empty in the order of their index, so that the Ov... constants can
    // address koppen_ and waarden_ directly. Only then is the participant read and are the values
    // filled in.
    setObjectName(QStringLiteral("IntSpelergegevensForm"));
    auto* v = new QVBoxLayout(this);
    auto* raster = new QGridLayout;
    raster->setHorizontalSpacing(12);
    // Rounded up, so the left half takes the extra field when the count is odd: with 15 fields
    // helft is 8, field 7 ends the left half in row 7 and field 8 starts the right half in row 0.
    const int helft = (AantalOverzichtVelden + 1) / 2;
    for (int veld = 0; veld < AantalOverzichtVelden; ++veld) {
        QLabel* kop = Label(this, veld + 1, QString());
        auto* waarde = new QLabel(this);
        waarde->setObjectName(QStringLiteral("Waarde%1").arg(veld + 1));
        waarde->setMinimumWidth(50);
        waarde->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Captions stand in columns 0 and 3 with their values in 1 and 4. Column 2 holds nothing
        // and gets its width below, as the gap between the halves.
        const int kolom = veld < helft ? 0 : 3;
        raster->addWidget(kop, veld % helft, kolom);
        raster->addWidget(waarde, veld % helft, kolom + 1);
        // Both vectors grow together, one entry for each field. The accessors in the header index
        // them without a check, so a field must not be skipped here.
        koppen_.push_back(kop);
        waarden_.push_back(waarde);
    }
    raster->setColumnMinimumWidth(2, 25);
    v->addLayout(raster);
    auto* onder = new QHBoxLayout;
    onder->addStretch(1);
    QPushButton* sluit = Knop(this, 1, QStyle::SP_DialogCloseButton, QStringLiteral("Sluit af"));
    sluit->setDefault(true);
    onder->addWidget(sluit);
    v->addLayout(onder);
    connect(sluit, &QPushButton::clicked, this, &QDialog::accept);
    (void)d;

    // Comes before the captions and the title are adapted below: those lines build on the texts
    // that stand there by then, and reading the texts later could undo them.
    LeesObjectTekst(p, overzicht::plaats, this);
    DeelnemersOmgeving om = DeelnemersOmgevingVan(p);
    // Replaces the selection in the local context only, so looking at a participant of another
    // competition does not move the program's current one.
    if (selectie)
        om.kern.sel = *selectie;
    o_ = LeesOverzicht(om, lid, om.kern.sel.HuidigeGroep);
    if (!o_.zwitsers) {
        // The other systems show value points and the start value, and no Sonneborn-Berger points.
        koppen_[OvBarriereOfWaarde]->setText(p.Bericht(overzicht::KopWaarde));
        koppen_[OvWeerstandOfStartwaarde]->setText(p.Bericht(overzicht::KopStartwaarde));
        koppen_[OvSonnebornBerger]->hide();
        waarden_[OvSonnebornBerger]->hide();
    }
    // The name is added to the title that is already there, so this may run only once for a
    // dialog.
    setWindowTitle(windowTitle() + QLatin1Char(' ') + o_.naam);
    // The competition is shown even when the overview was not filled. The other values then stay
    // blank instead of showing figures that were not read.
    waarden_[OvCompetitie]->setText(o_.waarden[OvCompetitie]);
    if (o_.gevuld)
        for (int veld = 0; veld < AantalOverzichtVelden; ++veld)
            waarden_[size_t(veld)]->setText(o_.waarden[veld]);
}

// ---- Adding members --------------------------------------------------------------------------

TToevoegenAanGroepForm::TToevoegenAanGroepForm(Programma& p, Diensten& d, QWidget* parent, const Selectie* selectie)
    : QDialog(parent), p_(p), sel_(selectie ? *selectie : p.sel), d_(d)
{
    // Builds the controls, adapts them to the kind of competition in sel_ and ends with Vul, which
    // needs all of them. The selection was copied at the start, so the dialog stays with its
    // competition even if the program's current one changes meanwhile.
    setObjectName(QStringLiteral("ToevoegenAanGroepForm"));
    auto* v = new QVBoxLayout(this);
    auto* boven = new QHBoxLayout;
    sluitKnop = Knop(this, 1, QStyle::SP_DialogCloseButton, QStringLiteral("Sluit af"));
    helpKnop = Knop(this, 2, QStyle::SP_DialogHelpButton, QStringLiteral("Help"));
    voegToeKnop = Knop(this, 3, QStyle::SP_DialogSaveButton, QStringLiteral("Voeg toe"));
    nieuwLidKnop = Knop(this, 4, QStringLiteral("Nieuw lid"));
    tekstKnop = Knop(this, 5, QStringLiteral("Tekst"));
    voegToeKnop->setDefault(true);
    for (QPushButton* k : {sluitKnop, helpKnop, voegToeKnop, nieuwLidKnop, tekstKnop})
        boven->addWidget(k);
    boven->addStretch(1);
    QLabel* soortKop = Label(this, 1, QStringLiteral("Soort leden:"));
    soortKeuze = new TMyComboBox(this);
    soortKeuze->setObjectName(QStringLiteral("MyComboBox1"));
    // The order counts: Vul hands the index of the chosen entry to LedenGroepVanKeuze, so an entry
    // added or moved here needs the same change there.
    soortKeuze->addItems({QStringLiteral("Alle leden"), QStringLiteral("Seniorleden"), QStringLiteral("Jeugdleden"),
                           QStringLiteral("Overige leden")});
    boven->addWidget(soortKop);
    boven->addWidget(soortKeuze);
    boven->addWidget(Label(this, 2, QStringLiteral("Competitie:")));
    competitieVak = new QLineEdit(this);
    competitieVak->setObjectName(QStringLiteral("Edit1"));
    competitieVak->setReadOnly(true);
    competitieVak->setMaximumWidth(40);
    boven->addWidget(competitieVak);
    v->addLayout(boven);

    ledenLijst = new TMyListView(this);
    ledenLijst->setObjectName(QStringLiteral("MyListView1"));
    ledenLijst->setRootIsDecorated(false);
    // Several rows can be chosen at once; VoegToe then handles them one after the other.
    ledenLijst->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ledenLijst->setSelectionBehavior(QAbstractItemView::SelectRows);
    ledenLijst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ledenLijst->setColumnCount(5);
    ledenLijst->setHeaderLabels({QStringLiteral("Voornaam"), QStringLiteral("Naam"), QStringLiteral("Adres"),
                                  QStringLiteral("Plaats"), QStringLiteral("Telefoon")});
    ledenLijst->setMinimumSize(640, 360);
    ZetRijKleuren(ledenLijst);
    v->addWidget(ledenLijst, 1);

    // Lists without rows say so with the players list's own message.
    uitvoer_ = std::make_unique<LijstUitvoer>(p, d, this, tekst::Deelnemerslijst::LegeLijst);
    uitvoer_->Lijstweergave = ledenLijst;

    // Has to come before the heading of column 1 is set for teams, so that the general text does
    // not replace it.
    LeesObjectTekst(p_, toevoegen::plaats, this);
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep];
    if (IsTeamCompetitie(c))
        ledenLijst->headerItem()->setText(1, p_.Bericht(tekst::Deelnemerslijst::KopTeam));
    // Choosing a kind of member makes sense only for single players of a club competition.
    // Otherwise the chooser is hidden but keeps index 0, which Vul still reads.
    const bool kiesSoort = !IsTeamCompetitie(c) && c.Soortcompetitie == SoortCompetitie::Clubcompetitie;
    soortKop->setVisible(kiesSoort);
    soortKeuze->setVisible(kiesSoort);
    soortKeuze->setCurrentIndex(0);
    competitieVak->setText(QString::number(sel_.HuidigeGroep));
    // A new member, tournament player or team is made by the members or the tournaments dialogs.
    nieuwLidKnop->setEnabled(KanNieuweDeelnemerMaken(
        d_, NieuweDeelnemerVoor(c.Soortcompetitie == SoortCompetitie::Clubcompetitie, IsTeamCompetitie(c))));

    connect(sluitKnop, &QPushButton::clicked, this, &TToevoegenAanGroepForm::Sluit);
    HelpBij(helpKnop, d_, HelpOnderwerp::DeelnemersToevoegen);
    connect(voegToeKnop, &QPushButton::clicked, this, &TToevoegenAanGroepForm::VoegToe);
    connect(nieuwLidKnop, &QPushButton::clicked, this, &TToevoegenAanGroepForm::NieuwLid);
    connect(tekstKnop, &QPushButton::clicked, this, &TToevoegenAanGroepForm::MaakTekstbestand);
    // The activated signal comes from the user's choice and not from setCurrentIndex, so the list
    // is not read twice on opening. Another kind gives other rows, so the remembered row goes back
    // to the top.
    connect(soortKeuze, &QComboBox::activated, this, [this] {
        onthouden_ = 0;
        Vul();
    });
    connect(ledenLijst, &QTreeWidget::itemDoubleClicked, this, [this] { VoegToe(); });
    // The right mouse button shows the member's data (the members register's dialog).
    ledenLijst->setContextMenuPolicy(Qt::CustomContextMenu);
    // Works on the current row and does nothing without one, or when the members' dialog is not
    // available. The row is kept in onthouden_, so that a later Vul returns to it.
    connect(ledenLijst, &QWidget::customContextMenuRequested, this, [this] {
        QTreeWidgetItem* item = ledenLijst->currentItem();
        if (!item || !Heeft(d_, leden::Lidgegevens))
            return;
        ledenLijst->StartSearch();
        onthouden_ = ledenLijst->indexOfTopLevelItem(item);
        Open(d_, leden::Lidgegevens, this, Lidnummer{item->data(0, Qt::UserRole).toInt()});
    });
    Vul();
}

// Defined here because the header only declares LijstUitvoer, and the unique_ptr needs the
// complete type to delete it.
TToevoegenAanGroepForm::~TToevoegenAanGroepForm() = default;

QString TToevoegenAanGroepForm::Titel() const
{
    return p_.Bericht(toevoegen::KopKandidaten);
}

// Reads the candidates again and rebuilds the rows from them. The result stays in kandidaten_,
// from which Beschrijving makes the text file, so the two must be renewed together. The current
// row is restored by its position and not by its member, so after an insertion it may be someone
// else.
void TToevoegenAanGroepForm::Vul()
{
    BusyCursor bezig(p_.ui);
    // A freshly filled list may be asked about again; VoegToe clears this once the user has
    // agreed.
    vragen_ = true;
    const int groep = sel_.HuidigeGroep;
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[groep];
    kandidaten_ = LeesKandidaten(DeelnemersOmgevingVan(p_, sel_), groep, LedenGroepVanKeuze(soortKeuze->currentIndex()));
    ledenLijst->clear();
    const bool team = IsTeamCompetitie(c);
    // A team has only a name to show, so just column 1 stays visible. The columns are hidden
    // rather than removed, which keeps the indexes the same for both kinds.
    for (int k : {0, 2, 3, 4})
        ledenLijst->setColumnHidden(k, team);
    for (const Kandidaat& k : kandidaten_) {
        // A player's name is cut to 16 characters in the list only. The full name remains in
        // kandidaten_ and goes into the text file.
        auto* item = new QTreeWidgetItem(QStringList{k.Voornaam, team ? k.Naam : k.Naam.left(16), k.Adres, k.Plaats, k.Telefoon});
        // The member number travels with the row, in column 0 even when that is hidden. VoegToe
        // and the right mouse button read it back from there, so they do not depend on the row's
        // position.
        item->setData(0, Qt::UserRole, k.LidNummer);
        ledenLijst->addTopLevelItem(item);
    }
    // These are lower limits: a first name column whose contents need 90 pixels becomes 120 wide,
    // one that needs 150 stays at 150.
    const int breedtes[] = {120, team ? 240 : 120, 200, 120, 100};
    for (int k = 0; k < 5; ++k) {
        ledenLijst->resizeColumnToContents(k);
        ledenLijst->setColumnWidth(k, std::max(ledenLijst->columnWidth(k), breedtes[k]));
    }
    ledenLijst->ZoekOpNaam(2, 1);
    if (!kandidaten_.empty()) {
        // The list may have become shorter since the row was remembered: with 15 rows left and
        // onthouden_ at 18, the last row, 14, becomes current. An empty list is skipped, as the
        // limit would be -1.
        onthouden_ = std::min<int>(onthouden_, int(kandidaten_.size()) - 1);
        QTreeWidgetItem* item = ledenLijst->topLevelItem(onthouden_);
        // Making the row current normally selects it too, so VoegToe has a member to work on
        // without a click.
        ledenLijst->setCurrentItem(item);
        ledenLijst->scrollToItem(item);
    }
    ledenLijst->setFocus();
}

// Runs the participant editor for each selected member and then closes the dialog. It also closes
// when the user answers no or when there are no rows to ask about.
void TToevoegenAanGroepForm::VoegToe()
{
    if (ledenLijst->topLevelItemCount() > 0 && vragen_
        && p_.ui.question(MessageKind::Information, p_.Bericht(toevoegen::VraagToevoegen), Buttons::YesNo) == Answer::Yes) {
        vragen_ = false;
        // The numbers are gathered before the first editor opens. Each editor runs its own event
        // loop, and this way the work does not depend on the rows or the selection staying as they
        // were.
        std::vector<int> leden;
        for (int i = 0; i < ledenLijst->topLevelItemCount(); ++i)
            if (ledenLijst->topLevelItem(i)->isSelected())
                leden.push_back(ledenLijst->topLevelItem(i)->data(0, Qt::UserRole).toInt());
        for (int lid : leden) {
            // Without a navigation the editor stays with this one member. It gets the dialog's own
            // selection, so the row is made in the same competition the candidates were listed
            // for.
            TWijzigIntSpelerForm editor(p_, d_, lid, nullptr, this, &sel_);
            const int uitkomst = editor.exec();
            // Changed start values also count as an addition, but the recalculation is only noted
            // here. Sluit does it once: three members of whom two changed the start values give
            // one calculation, not two.
            if (uitkomst == StartwaardenGewijzigd)
                startwaarden_ = true;
            if (uitkomst == StartwaardenGewijzigd || uitkomst == DataGewijzigd)
                toegevoegd_ = true;
        }
    }
    Sluit();
}

// Has a new entrant made by the dialog that belongs to this competition, and lists the candidates
// again when that gave a result.
void TToevoegenAanGroepForm::NieuwLid()
{
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep];
    // This is only a warning; the dialog for the new entrant opens after it all the same.
    if (!p_.AlgemeneGegevens.Ledenregistratie)
        p_.ui.message(MessageKind::Warning, p_.Bericht(toevoegen::GeenRegistratie));
    const SoortNieuweDeelnemer nieuw
        = NieuweDeelnemerVoor(c.Soortcompetitie == SoortCompetitie::Clubcompetitie, IsTeamCompetitie(c));
    // A dialog that could not be opened counts as nobody added, so the list and the result of this
    // dialog stay unchanged.
    if (MaakNieuweDeelnemer(d_, nieuw, this, sel_).value_or(false)) {
        toegevoegd_ = true;
        Vul();
    }
}

// The one way out: the close button, VoegToe and, through reject, Escape and the window's close
// button all end here. That is why a postponed calculation cannot be missed by closing in another
// way.
void TToevoegenAanGroepForm::Sluit()
{
    if (startwaarden_) {
        DeelnemersOmgeving om = DeelnemersOmgevingVan(p_, sel_);
        MaakStartWaarden(FoutMelding{p_.ui, {}}, om, sel_.HuidigeGroep, standings::OpStartwaarde);
        startwaarden_ = false;
    }
    // Calls done and not reject, since reject is overridden to call Sluit and would come back here
    // without end. The result depends on what was added, not on the button used.
    done(toegevoegd_ ? QDialog::Accepted : Geannuleerd);
}

// Describes the list from kandidaten_ rather than from the rows on screen, so names are complete
// and the selection plays no part. Columns and cells are both cut to the range eerste to laatste
// and must stay in step.
listkit::ListDescription TToevoegenAanGroepForm::Beschrijving() const
{
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep];
    const bool team = IsTeamCompetitie(c);
    listkit::ListDescription l;
    auto rijen = std::make_shared<listkit::TableRows>();
    // Widths in characters, with 8 as the least. A longest first name of 11 gives a column of 13
    // with the two added below; when none is longer than 8 it is 10.
    int bv = 8, bn = 8;
    for (const Kandidaat& k : kandidaten_) {
        bv = std::max<int>(bv, k.Voornaam.size());
        bn = std::max<int>(bn, k.Naam.size());
    }
    // The headings come from the list itself, so the heading for teams set in the constructor is
    // used here as well.
    const QTreeWidgetItem* kop = ledenLijst->headerItem();
    const int eerste = team ? 1 : 0;
    const int laatste = team ? 1 : 4;
    const int breedtes[] = {bv + 2, bn + 2, 25, 20, 12};
    for (int k = eerste; k <= laatste; ++k)
        l.columns.push_back({kop->text(k), breedtes[k], listkit::Alignment::Left});
    for (const Kandidaat& k : kandidaten_) {
        const QStringList alle{k.Voornaam, k.Naam, k.Adres, k.Plaats, k.Telefoon};
        // For players this takes all five cells, mid(0, 5); for a team it is mid(1, 1), the name
        // alone.
        rijen->add(alle.mid(eerste, laatste - eerste + 1));
    }
    l.rows = rijen;
    // A competition without a name is called by the general word and its number, so the title
    // still tells which one it is.
    const QString naam = c.CompetitieNaam.isEmpty()
        ? p_.Bericht(tekst::Woorden::Competitie) + QLatin1Char(' ') + QString::number(sel_.HuidigeGroep)
        : c.CompetitieNaam;
    l.title = Titel() + QLatin1Char(' ') + naam;
    l.subtitle = p_.Seizoen();
    // The number keeps the files of different competitions apart: for competition 3 the name
    // starts with C3.
    l.baseFileName = QStringLiteral("C") + QString::number(sel_.HuidigeGroep) + listkit::fileNameWord(windowTitle());
    return l;
}

bool TToevoegenAanGroepForm::MaakTekstbestand()
{
    return uitvoer_->MaakTekstbestand(Beschrijving());
}

// ---- Copying ratings -------------------------------------------------------------------------

TCopyRatingForm::TCopyRatingForm(Programma& p, Diensten& d, QWidget* parent) : QDialog(parent), p_(p), d_(d)
{
    // Sets up the two choosers with van_ and naar_ behind them. Buttons, keys and lists all pass
    // through ZetVan and ZetNaar, which keep number and chooser equal; Kopieer reads only the
    // numbers.
    setObjectName(QStringLiteral("CopyRatingForm"));
    auto* v = new QVBoxLayout(this);
    auto* groep1 = new QGroupBox(QStringLiteral("Van:"), this);
    groep1->setObjectName(QStringLiteral("GroupBox1"));
    auto* g1 = new QVBoxLayout(groep1);
    auto* vanRij = new QHBoxLayout;
    vanKop_ = Label(groep1, 1, QStringLiteral("Van competitie:"));
    vorigeVanKnop = Knop(groep1, 4, QStringLiteral("<"));
    vanKeuze = new TCompetitieKeuze(groep1);
    vanKeuze->setObjectName(QStringLiteral("MyComboBox1"));
    vanKeuze->setDropDownFixedWidth(260);
    volgendeVanKnop = Knop(groep1, 5, QStringLiteral(">"));
    for (QWidget* w : std::initializer_list<QWidget*>{vanKop_, vorigeVanKnop, vanKeuze, volgendeVanKnop})
        vanRij->addWidget(w);
    vanRij->addStretch(1);
    g1->addLayout(vanRij);
    for (QPushButton* k : {vorigeVanKnop, volgendeVanKnop})
        k->setMaximumWidth(32);
    bronKeuze = new TRadioGroup(groep1);
    bronKeuze->setObjectName(QStringLiteral("RadioGroup1"));
    // The order must match the values of RatingBron, as the chosen index is cast to it and back.
    bronKeuze->setItems({QStringLiteral("Startrating"), QStringLiteral("Actuele rating"), QStringLiteral("Bondsrating")});
    g1->addWidget(bronKeuze);
    v->addWidget(groep1);

    auto* groep2 = new QGroupBox(QStringLiteral("Naar startrating van competitie:"), this);
    groep2->setObjectName(QStringLiteral("GroupBox2"));
    auto* g2 = new QHBoxLayout(groep2);
    vorigeNaarKnop = Knop(groep2, 6, QStringLiteral("<"));
    naarKeuze = new TCompetitieKeuze(groep2);
    naarKeuze->setObjectName(QStringLiteral("MyComboBox2"));
    naarKeuze->setDropDownFixedWidth(260);
    volgendeNaarKnop = Knop(groep2, 7, QStringLiteral(">"));
    for (QPushButton* k : {vorigeNaarKnop, volgendeNaarKnop})
        k->setMaximumWidth(32);
    g2->addWidget(vorigeNaarKnop);
    g2->addWidget(naarKeuze);
    g2->addWidget(volgendeNaarKnop);
    g2->addStretch(1);
    v->addWidget(groep2);

    auto* onder = new QHBoxLayout;
    helpKnop = Knop(this, 2, QStyle::SP_DialogHelpButton, QStringLiteral("Help"));
    kopieerKnop = Knop(this, 1, QStringLiteral("Kopieer"));
    annuleerKnop = Knop(this, 3, QStyle::SP_DialogCancelButton, QStringLiteral("Annuleer"));
    kopieerKnop->setDefault(true);
    onder->addWidget(helpKnop);
    onder->addStretch(1);
    onder->addWidget(kopieerKnop);
    onder->addWidget(annuleerKnop);
    v->addLayout(onder);

    LeesObjectTekst(p_, kopie::plaats, this);
    vanKeuze->Vul(p_.Competitiegegevens, p_.Jaargegevens.AantalGroepen, 0);
    naarKeuze->Vul(p_.Competitiegegevens, p_.Jaargegevens.AantalGroepen, 0);
    const int groep = p_.sel.HuidigeGroep;
    ZetVan(groep);
    // Proposes the next competition as the target, or the previous one from the last: of 6
    // competitions, 4 gives 5 and 6 gives 5. With a single competition both are 1.
    ZetNaar(groep < p_.Jaargegevens.AantalGroepen ? groep + 1 : std::max(1, groep - 1));
    bronKeuze->setItemIndex(int(RatingBron::Actueel));

    connect(kopieerKnop, &QPushButton::clicked, this, &TCopyRatingForm::Kopieer);
    HelpBij(helpKnop, d_, HelpOnderwerp::RatingKopieren);
    connect(annuleerKnop, &QPushButton::clicked, this, &QDialog::reject);
    connect(vorigeVanKnop, &QPushButton::clicked, this, [this] { ZetVan(van_ - 1); });
    connect(volgendeVanKnop, &QPushButton::clicked, this, [this] { ZetVan(van_ + 1); });
    connect(vorigeNaarKnop, &QPushButton::clicked, this, [this] { ZetNaar(naar_ - 1); });
    connect(volgendeNaarKnop, &QPushButton::clicked, this, [this] { ZetNaar(naar_ + 1); });
    connect(bronKeuze, &TRadioGroup::clicked, this, [this] { Bron(); });
    // Makes the handler for either chooser. The inner function outlives the constructor, so it
    // takes the chooser and the direction by value. An entry without a group is ignored; a number
    // out of range gives a message and leaves van_ or naar_ as it was.
    auto gekozen = [this](TCompetitieKeuze* c, bool van) {
        return [this, c, van](int index) {
            const int g = c->Groep(index).value_or(0);
            if (g == 0)
                return;
            if (g < 1 || g > p_.Jaargegevens.AantalGroepen) {
                p_.ui.message(MessageKind::Warning,
                              p_.Bericht(kopie::BuitenBereik).arg(p_.Jaargegevens.AantalGroepen));
                return;
            }
            van ? ZetVan(g) : ZetNaar(g);
        };
    };
    connect(vanKeuze, &QComboBox::activated, this, gekozen(vanKeuze, true));
    connect(naarKeuze, &QComboBox::activated, this, gekozen(naarKeuze, false));
    // The source was set before its signal was connected, so the visibility is brought in line
    // once by hand.
    Bron();
}

// For Bondsrating the choice of a source competition is hidden. The value of van_ is kept and
// still goes to KopieerRatings, and it shows again when another rating is chosen.
void TCopyRatingForm::Bron()
{
    const bool metBron = bronKeuze->ItemIndex() != int(RatingBron::Bondsrating);
    for (QWidget* w : std::initializer_list<QWidget*>{vanKop_, vanKeuze, vorigeVanKnop, volgendeVanKnop})
        w->setVisible(metBron);
}

// A number out of range is ignored without a message, which lets the step buttons and keys simply
// pass van_ - 1 or van_ + 1: at competition 1 a step back asks for 0 and nothing happens.
void TCopyRatingForm::ZetVan(int groep)
{
    if (groep < 1 || groep > p_.Jaargegevens.AantalGroepen)
        return;
    van_ = groep;
    vanKeuze->Kies(groep);
}

void TCopyRatingForm::ZetNaar(int groep)
{
    if (groep < 1 || groep > p_.Jaargegevens.AantalGroepen)
        return;
    naar_ = groep;
    naarKeuze->Kies(groep);
}

// Asks first, and a no closes the dialog as cancelled. After copying it reports the number, has
// the competition sorted again and only then accepts.
void TCopyRatingForm::Kopieer()
{
    if (p_.ui.question(MessageKind::Information, p_.Bericht(kopie::VraagKopieren), Buttons::YesNo)
        != Answer::Yes) {
        reject();
        return;
    }
    // Declared outside the block so that the busy cursor is gone before a message appears.
    std::optional<int> n;
    {
        BusyCursor bezig(p_.ui);
        DeelnemersOmgeving om = DeelnemersOmgevingVan(p_);
        n = KopieerRatings(FoutMelding{p_.ui, {}}, om, RatingBron(bronKeuze->ItemIndex()), van_, naar_);
    }
    // No number means that the copying failed, and the dialog stays open for another choice. Zero
    // copied ratings is a normal result and goes on.
    if (!n)
        return;
    p_.ui.message(MessageKind::Information, p_.Bericht(kopie::Gekopieerd).arg(*n));
    d_.SorterenIntern();
    accept();
}

void TCopyRatingForm::keyPressEvent(QKeyEvent* e)
{
    // The step keys return at once and do not reach QDialog; other keys do, so Enter and Escape
    // keep working.
    switch (e->key()) {
    case Qt::Key_F5: ZetVan(van_ - 1); return;
    case Qt::Key_F6: ZetVan(van_ + 1); return;
    case Qt::Key_F7: ZetNaar(naar_ - 1); return;
    case Qt::Key_F8: ZetNaar(naar_ + 1); return;
    default: QDialog::keyPressEvent(e);
    }
}

} // namespace club

#include "moc_overigeforms.cpp"
