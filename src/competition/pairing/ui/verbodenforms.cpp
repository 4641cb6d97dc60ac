/*
 * Shows and edits the registrations that restrict the pairing: a member's forbidden opponents, a
 * member's absences per round, and a list of the forbidden pairs. The two member dialogs read a
 * session when constructed, show it as ticks, and hand the ticks back to it before storing or
 * closing. The list works on its own selection, sel_ and groep_. A change of competition or cycle,
 * or a visit to a member dialog, ends in Vul, which reads rijen_ again and rebuilds the rows in
 * the same order. The text, print and JPG outputs are built from rijen_.
 */
#include "verbodenforms.h"
#include "app/records/competitiecodes.h"

#include "afdrukuitvoer.h"

#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "app/listkit/filenames.h"
#include "app/lists/lijstmaten.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/navigatietoetsen.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/tabvolgorde.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "competition/pairing/ui/afdrukbron.h"
#include "seasons/afwezigheid.h"
#include "competition/pairing/afdrukmodellen.h"
#include "competition/pairing/registraties.h"
#include "competition/ronden.h"
#include "platform/utils.h"
#include "tekst/appcore.h"
#include "tekst/pairingprint.h"
#include "tekst/results.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

using benoemd::Label;

namespace {

namespace woord = tekst::Woorden;
namespace lijsttekst = tekst::VerbodenIndLijst;

// The number becomes the object name, BitBtn1 for 1, by which LeesObjectTekst can find the button.
// It must therefore be unique within a dialog and keep its value when buttons are moved.
QPushButton* VerbodenKnop(QWidget* ouder, int nr, const QString& tekst, QStyle::StandardPixmap icoon)
{
    auto* k = new QPushButton(tekst, ouder);
    k->setObjectName(QStringLiteral("BitBtn%1").arg(nr));
    k->setIcon(StandaardIcoon(ouder, icoon));
    return k;
}

// The box is read-only: it shows who or what is being edited, and nothing reads its text back.
QLineEdit* Vak(QWidget* ouder, int nr, bool vet)
{
    auto* e = new QLineEdit(ouder);
    e->setObjectName(QStringLiteral("Edit%1").arg(nr));
    e->setReadOnly(true);
    if (vet) {
        QFont f = e->font();
        f.setBold(true);
        e->setFont(f);
    }
    return e;
}

// The minimum height is 15 a row plus 5, kept between 80 and 305: 3 rows give 50 and so 80, 10
// give 155, 20 or more give 305. The fixed-width font matters for the round rows, whose columns
// are made with padding alone.
TCheckListBox* VinkLijst(QWidget* ouder, int regels)
{
    auto* l = new TCheckListBox(ouder);
    l->setObjectName(QStringLiteral("CheckListBox1"));
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    l->setFont(f);
    l->setMinimumHeight(std::max(80, std::min(15 * regels + 5, 305)));
    l->setMinimumWidth(420);
    return l;
}

// Store and close, help and cancel at the foot of the two member dialogs.
QHBoxLayout* Knoppen(QDialog* d, QPushButton*& b1, QPushButton*& b2, QPushButton*& b3)
{
    // The numbers follow the object names and not the places on screen: cancel is 3 but stands
    // before help, which is 2. The buttons come back through the reference parameters, and the
    // caller connects them.
    b1 = VerbodenKnop(d, 1, QStringLiteral("Sluit af"), QStyle::SP_DialogSaveButton);
    b2 = VerbodenKnop(d, 2, QStringLiteral("Help"), QStyle::SP_DialogHelpButton);
    b3 = VerbodenKnop(d, 3, QStringLiteral("Annuleer"), QStyle::SP_DialogCancelButton);
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    h->addWidget(b1);
    h->addWidget(b3);
    h->addWidget(b2);
    return h;
}

QString VerbodenSeizoen(const Programma& p)
{
    return p.Seizoen();
}

// The result can be used as an index in Gegevens: 0 or less becomes 1, and anything above
// MaxGroepen becomes MaxGroepen.
int GeldigeGroep(const Selectie& sel)
{
    return std::clamp(sel.HuidigeGroep, 1, TCompetitiegeg::MaxGroepen);
}

// The context of a member's registrations: the program's, in the competition of `selectie` (the
// program's current one when none).
pairing::RegistratieOmgeving RegistratieVan(Programma& p, const Selectie* selectie)
{
    Omgeving kern = Omgeving::Van(p);
    // A missing selection falls back to the program's. Either way only the competition number is
    // taken from it, after clamping; the rest of the selection stays as Omgeving::Van gave it.
    kern.sel.HuidigeGroep = GeldigeGroep(selectie ? *selectie : p.sel);
    return {std::move(kern), p.Competitiegegevens, p.Jaargegevens};
}

// The core's context over the overview's own selection.
Omgeving KernVan(Programma& p, const Selectie& sel)
{
    Omgeving kern = Omgeving::Van(p);
    // Unlike RegistratieVan this takes the whole selection, cycle and round included, and does not
    // clamp the competition.
    kern.sel = sel;
    return kern;
}

} // namespace

// ---- Forbidden pairings of a member -------------------------------------------------------------------

TVerbodenIndForm::TVerbodenIndForm(Programma& p, Diensten& d, QWidget* parent, int Tag, const Selectie* selectie)
    : TSessieDialoog(parent), p_(p), d_(d), sessie_(std::make_unique<pairing::VerbodenSessie>(RegistratieVan(p, selectie), Tag))
{
    setObjectName(QStringLiteral("VerbodenIndForm"));
    setWindowTitle(QStringLiteral("Verboden indelingen"));
    // A reference into the session, not a copy. It stays usable through the constructor because
    // the session lives as long as the dialog.
    const std::vector<pairing::Kandidaat>& kandidaten = sessie_->Kandidaten();

    naamVak = Vak(this, 1, true);
    competitieVak = Vak(this, 2, false);
    competitieVak->setMaximumWidth(60);
    kandidatenLijst = VinkLijst(this, int(kandidaten.size()));
    auto* f = new QFormLayout;
    f->addRow(Label(this, 1, QStringLiteral("Naam:")), naamVak);
    f->addRow(Label(this, 3, QStringLiteral("Competitie:")), competitieVak);
    auto* v = new QVBoxLayout(this);
    v->addLayout(f);
    v->addWidget(Label(this, 2, QStringLiteral("Mag niet ingedeeld worden tegen:")));
    v->addWidget(kandidatenLijst, 1);
    v->addLayout(Knoppen(this, opslaanKnop, helpKnop, annuleerKnop));
    connect(opslaanKnop, &QPushButton::clicked, this, [this] { Opslaan(); });
    VerbindAnnuleer(*this, annuleerKnop);
    helpKnop->setIcon(HelpIcoon());
    connect(helpKnop, &QPushButton::clicked, this, [this] {
        ToonHelp(d_, HelpOnderwerp::VerbodenIndelingen);
        kandidatenLijst->setFocus();
    });

    // The texts are loaded once the controls have their names, and the season is added to the
    // title afterwards, so that a title from the table gets it too.
    LeesObjectTekst(p_, tekst::VerbodenInd::plaats, this);
    setWindowTitle(windowTitle() + QLatin1Char(' ') + VerbodenSeizoen(p_));
    competitieVak->setText(QString::number(Groep()));
    naamVak->setText(sessie_->Naam());
    for (const pairing::Kandidaat& k : kandidaten) {
        kandidatenLijst->addCheckItem(k.tekst, sessie_->Aangevinkt().count(k.lid) != 0);
        // Each row carries its member number, so NeemVinkenOver can turn ticks into members
        // without relying on the order of the rows.
        kandidatenLijst->item(kandidatenLijst->count() - 1)->setData(Qt::UserRole, k.lid);
    }
    if (kandidatenLijst->count() > 0)
        kandidatenLijst->setCurrentRow(0);
    kandidatenLijst->setFocus();
}

TVerbodenIndForm::~TVerbodenIndForm() = default;

int TVerbodenIndForm::Groep() const
{
    return sessie_->Groep();
}

const std::vector<pairing::Kandidaat>& TVerbodenIndForm::Kandidaten() const
{
    return sessie_->Kandidaten();
}

void TVerbodenIndForm::NeemVinkenOver()
{
    // The set is built anew from all rows and replaces the session's, so an unticked member
    // disappears from it without a separate removal.
    std::set<int> aangevinkt;
    for (int i = 0; i < kandidatenLijst->count(); ++i)
        if (kandidatenLijst->Checked(i))
            aangevinkt.insert(kandidatenLijst->item(i)->data(Qt::UserRole).toInt());
    sessie_->ZetAangevinkt(std::move(aangevinkt));
}

// The session knows nothing of the ticks on screen until NeemVinkenOver has run, so that comes
// first. When storing fails the dialog stays open with the ticks as they were.
bool TVerbodenIndForm::Opslaan()
{
    NeemVinkenOver();
    if (!sessie_->Opslaan())
        return false;
    accept();
    return true;
}

SessieSluiter TVerbodenIndForm::Sluiter()
{
    // The callback brings the ticks into the session before the question about saving; without it
    // the session would still hold the ticks it read or last took over, and a change on screen
    // would go unnoticed.
    return SessieSluiter(*this, p_.ui, *sessie_, p_.Bericht(tekst::VerbodenInd::VraagOpslaan))
        .VoorVraag([this] { NeemVinkenOver(); });
}

// ---- Absences per round -------------------------------------------------------------------------------

TAfwRondenForm::TAfwRondenForm(Programma& p, Diensten& d, QWidget* parent, int Tag, const Selectie* selectie)
    : TSessieDialoog(parent), p_(p), d_(d), sessie_(std::make_unique<pairing::AfwezigheidSessie>(RegistratieVan(p, selectie), Tag))
{
    setObjectName(QStringLiteral("AfwRondenForm"));
    setWindowTitle(QStringLiteral("Afwezigheid per ronde"));
    const std::vector<pairing::AfwRonde>& rondes = sessie_->Rondes();

    redenKeuze = new TMyComboBox(this);
    redenKeuze->setObjectName(QStringLiteral("MyComboBox1"));
    for (const pairing::AfwRedenKeuze& r : sessie_->Redenen())
        redenKeuze->addItem(r.tekst, r.code);
    // Withdrawn is the reason chosen at the start. It is set before the handlers are connected, so
    // it touches no row; if the list of reasons lacks it, the box keeps the choice it had.
    KiesReden(int(WedstrijdType::Afgezegd));
    naamVak = Vak(this, 1, true);
    competitieVak = Vak(this, 2, false);
    competitieVak->setMaximumWidth(60);
    rondenLijst = VinkLijst(this, int(rondes.size()));
    alleRondenVink = new QCheckBox(QStringLiteral("Alle ronden aan- of afvinken"), this);
    alleRondenVink->setObjectName(QStringLiteral("CheckBox1"));
    auto* f = new QFormLayout;
    f->addRow(Label(this, 2, QStringLiteral("Naam:")), naamVak);
    f->addRow(Label(this, 3, QStringLiteral("Competitie:")), competitieVak);
    f->addRow(Label(this, 1, QStringLiteral("Afwezigheidsreden:")), redenKeuze);
    auto* v = new QVBoxLayout(this);
    v->addLayout(f);
    v->addWidget(rondenLijst, 1);
    v->addWidget(alleRondenVink);
    v->addLayout(Knoppen(this, opslaanKnop, helpKnop, annuleerKnop));
    ZetTabVolgorde(*this);

    connect(opslaanKnop, &QPushButton::clicked, this, [this] { Opslaan(); });
    VerbindAnnuleer(*this, annuleerKnop);
    helpKnop->setIcon(HelpIcoon());
    connect(helpKnop, &QPushButton::clicked, this, [this] {
        ToonHelp(d_, HelpOnderwerp::AfwezigeRonden);
        rondenLijst->setFocus();
    });
    // A tick takes the chosen reason, an untick drops it.
    connect(rondenLijst, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) {
        if (vullen_)
            return;
        const int rij = rondenLijst->row(it);
        // Changing the data or the text of an item emits itemChanged again. vullen_ stops that
        // second call at the top of the handler, which would otherwise keep calling itself.
        vullen_ = true;
        // Each row holds two values: the round number under UserRole and the reason code under
        // UserRole + 1. Code 0 stands for no reason, which is what an unticked row gets.
        it->setData(Qt::UserRole + 1, it->checkState() == Qt::Checked ? redenKeuze->currentData().toInt() : 0);
        ZetRij(rij);
        vullen_ = false;
    });
    // Another reason applies to the selected row when it is ticked.
    connect(redenKeuze, &QComboBox::currentIndexChanged, this, [this] {
        if (vullen_)
            return;
        QListWidgetItem* it = rondenLijst->currentItem();
        // An unticked row keeps code 0; the newly chosen reason reaches it only when it is ticked
        // later. Other ticked rows keep the reason they had.
        if (!it || it->checkState() != Qt::Checked)
            return;
        vullen_ = true;
        it->setData(Qt::UserRole + 1, redenKeuze->currentData().toInt());
        ZetRij(rondenLijst->row(it));
        vullen_ = false;
    });
    connect(alleRondenVink, &QCheckBox::toggled, this, [this](bool aan) {
        if (vullen_)
            return;
        // vullen_ stays false here on purpose: each tick that changes must pass through the
        // itemChanged handler to get or lose its reason. Rounds that were already ticked get the
        // chosen reason as well, through VinkRonde.
        for (const pairing::AfwRonde& r : sessie_->Rondes())
            VinkRonde(r.ronde, aan);
        // VinkRonde makes each round it visits the current row, so the selection would otherwise
        // end on the last round.
        if (rondenLijst->count() > 0)
            rondenLijst->setCurrentRow(0);
    });

    LeesObjectTekst(p_, tekst::AfwRonden::plaats, this);
    setWindowTitle(windowTitle() + QLatin1Char(' ') + VerbodenSeizoen(p_));
    naamVak->setText(sessie_->Naam());
    competitieVak->setText(QString::number(sessie_->Groep()));
    for (const pairing::AfwRonde& r : rondes) {
        const auto vink = sessie_->Aangevinkt().find(r.ronde);
        // The row is added without text because RijTekst needs the reason code, which is set just
        // below. ZetRij then writes the text.
        rondenLijst->addCheckItem(QString(), vink != sessie_->Aangevinkt().end());
        QListWidgetItem* it = rondenLijst->item(rondenLijst->count() - 1);
        it->setData(Qt::UserRole, r.ronde);
        // The stored reason is kept per round, so a member can be withdrawn for round 2 and absent
        // for another reason in round 5, whatever the reason box shows.
        it->setData(Qt::UserRole + 1, vink != sessie_->Aangevinkt().end() ? vink->second : 0);
        ZetRij(rondenLijst->count() - 1);
    }
    if (rondes.empty())
        p_.ui.message(MessageKind::Warning, p_.Bericht(tekst::AfwRonden::GeenRonden));
    else
        rondenLijst->setCurrentRow(0);
    alleRondenVink->setChecked(rondenLijst->Checked(0));
    // From here the handlers react to the user. This must stay last: with vullen_ already false,
    // setting the box above could tick every round because the first one is ticked, and writing
    // the row texts would replace stored reasons by the one in the reason box.
    vullen_ = false;
    rondenLijst->setFocus();
}

TAfwRondenForm::~TAfwRondenForm() = default;

// The row number is also the index in Rondes, since the constructor adds one row for each round in
// that order. Removing or sorting rows would pair a tick with the wrong date.
QString TAfwRondenForm::RijTekst(int rij) const
{
    const QListWidgetItem* it = rondenLijst->item(rij);
    const pairing::AfwRonde& r = sessie_->Rondes()[size_t(rij)];
    // The columns are made by padding. A five-letter word, a space and the number in three places
    // take 9 characters, filled up to 11; the date takes 10, filled up to 12. The reason then
    // starts after 23 characters. A round without a valid date gets 12 spaces, so the reason stays
    // in line.
    QString s = (EersteHoofdletter(p_.Bericht(woord::Ronde)) + QLatin1Char(' ')
        + QString::number(r.ronde).rightJustified(3))
                    .leftJustified(11);
    s += (r.datum.isValid() ? r.datum.toString(QStringLiteral("dd-MM-yyyy")) : QString()).leftJustified(12);
    if (it->checkState() == Qt::Checked) {
        // A code that is not in the reason box, or code 0, leaves the column empty instead of
        // showing a wrong reason.
        const int i = redenKeuze->findData(it->data(Qt::UserRole + 1).toInt());
        if (i >= 0 && it->data(Qt::UserRole + 1).toInt() != 0)
            s += redenKeuze->itemText(i).left(27);
    }
    return s;
}

void TAfwRondenForm::ZetRij(int rij)
{
    // A row number outside the list gives no item and is ignored. Setting the text emits
    // itemChanged, so the handlers call this with vullen_ set.
    if (QListWidgetItem* it = rondenLijst->item(rij))
        it->setText(RijTekst(rij));
}

// False means the code is not among the reasons, and the choice is left as it was.
bool TAfwRondenForm::KiesReden(int code)
{
    const int i = redenKeuze->findData(code);
    if (i < 0)
        return false;
    redenKeuze->setCurrentIndex(i);
    return true;
}

void TAfwRondenForm::VinkRonde(int ronde, bool aan)
{
    // The row is found by its round number; a round not in the list changes nothing. A tick that
    // really changes emits itemChanged, and the handler sets the reason, unless vullen_ is set.
    for (int i = 0; i < rondenLijst->count(); ++i)
        if (rondenLijst->item(i)->data(Qt::UserRole).toInt() == ronde) {
            rondenLijst->setCurrentRow(i);
            rondenLijst->setChecked(i, aan);
            // Ticking a ticked row again gives it the chosen reason, as a click does.
            if (aan && rondenLijst->item(i)->data(Qt::UserRole + 1).toInt() != redenKeuze->currentData().toInt()) {
                rondenLijst->item(i)->setData(Qt::UserRole + 1, redenKeuze->currentData().toInt());
                ZetRij(i);
            }
        }
}

// The result maps round number to reason code, unticked rounds being left out. A ticked round with
// code 0 is still passed on; whether it is stored is for the session to decide.
std::map<int, int> TAfwRondenForm::Aangevinkt() const
{
    std::map<int, int> uit;
    for (int i = 0; i < rondenLijst->count(); ++i)
        if (rondenLijst->Checked(i))
            uit[rondenLijst->item(i)->data(Qt::UserRole).toInt()] = rondenLijst->item(i)->data(Qt::UserRole + 1).toInt();
    return uit;
}

bool TAfwRondenForm::Opslaan()
{
    // The session gets the ticks first, as it stores what it holds. A failed store returns before
    // the rows are touched, and the dialog stays open.
    sessie_->ZetAangevinkt(Aangevinkt());
    if (!sessie_->Opslaan())
        return false;
    // A round ticked without a reason was not stored: it shows unticked.
    vullen_ = true;
    for (int i = 0; i < rondenLijst->count(); ++i)
        if (rondenLijst->Checked(i) && !sessie_->Aangevinkt().count(rondenLijst->item(i)->data(Qt::UserRole).toInt()))
            VinkRonde(rondenLijst->item(i)->data(Qt::UserRole).toInt(), false);
    vullen_ = false;
    accept();
    return true;
}

SessieSluiter TAfwRondenForm::Sluiter()
{
    // As with the forbidden pairings, the ticks and their reasons go to the session before the
    // question, so that it judges what is on screen.
    return SessieSluiter(*this, p_.ui, *sessie_, p_.Bericht(tekst::AfwRonden::VraagOpslaan))
        .VoorVraag([this] { sessie_->ZetAangevinkt(Aangevinkt()); });
}

// ---- Overview -----------------------------------------------------------------------------------------

TVerbodenIndLijstForm::TVerbodenIndLijstForm(Programma& p, Diensten& d, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), sel_(p.sel), groep_(GeldigeGroep(p.sel))
{
    setObjectName(QStringLiteral("VerbodenIndLijstForm"));
    setWindowTitle(QStringLiteral("Verboden indelingen"));
    // With CustomizeWindowHint the title bar has only what is named here, so there is no close
    // button in it; the dialog has its own.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    auto* v = new QVBoxLayout(this);
    auto* balk = new QHBoxLayout;
    sluitKnop = VerbodenKnop(this, 1, QString(), QStyle::SP_DialogCloseButton);
    helpKnop = VerbodenKnop(this, 2, QString(), QStyle::SP_DialogHelpButton);
    wijzigKnop = VerbodenKnop(this, 10, QString(), QStyle::SP_FileDialogContentsView);
    tekstKnop = VerbodenKnop(this, 3, QString(), QStyle::SP_FileIcon);
    printKnop = VerbodenKnop(this, 4, QString(), QStyle::SP_DialogSaveButton);
    printKnop->setIcon(PrintIcoon());
    jpgKnop = VerbodenKnop(this, 5, QString(), QStyle::SP_FileDialogDetailedView);
    jpgKnop->setIcon(JpgIcoon());
    for (QPushButton* k : {sluitKnop, helpKnop, wijzigKnop, tekstKnop, printKnop, jpgKnop})
        balk->addWidget(k);
    balk->addStretch(1);
    cyclusLabel = Label(this, 2, QStringLiteral("Cyclus:"));
    vorigeCyclusKnop = VerbodenKnop(this, 8, QString(), QStyle::SP_ArrowLeft);
    cyclusKeuze = new TMyComboBox(this);
    cyclusKeuze->setObjectName(QStringLiteral("MyComboBox2"));
    cyclusKeuze->setMinimumWidth(50);
    volgendeCyclusKnop = VerbodenKnop(this, 9, QString(), QStyle::SP_ArrowRight);
    for (QWidget* w : std::initializer_list<QWidget*>{cyclusLabel, vorigeCyclusKnop, cyclusKeuze, volgendeCyclusKnop})
        balk->addWidget(w);
    balk->addWidget(Label(this, 1, QStringLiteral("Competitie:")));
    vorigeCompetitieKnop = VerbodenKnop(this, 6, QString(), QStyle::SP_ArrowLeft);
    competitieKeuze = new TCompetitieKeuze(this);
    competitieKeuze->setObjectName(QStringLiteral("MyComboBox1"));
    competitieKeuze->setMinimumWidth(220);
    volgendeCompetitieKnop = VerbodenKnop(this, 7, QString(), QStyle::SP_ArrowRight);
    balk->addWidget(vorigeCompetitieKnop);
    balk->addWidget(competitieKeuze);
    balk->addWidget(volgendeCompetitieKnop);
    v->addLayout(balk);

    parenLijst = new TMyListView(this);
    parenLijst->setObjectName(QStringLiteral("MyListView1"));
    parenLijst->setRootIsDecorated(false);
    parenLijst->setSelectionBehavior(QAbstractItemView::SelectRows);
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    parenLijst->setFont(f);
    parenLijst->setAlternatingRowColors(true);
    parenLijst->setColumnCount(4);
    parenLijst->setHeaderLabels({QStringLiteral("Competitie"), QStringLiteral("Speler"), QString(), QStringLiteral("Tegenspeler")});
    parenLijst->header()->setStretchLastSection(true);
    // The filter lets eventFilter see the keys for stepping through competitions and cycles before
    // the list handles them itself.
    parenLijst->installEventFilter(this);
    parenLijst->setMinimumSize(620, 360);
    v->addWidget(parenLijst, 1);

    uitvoer_ = std::make_unique<LijstUitvoer>(p_, d_, this, lijsttekst::LijstLeeg);
    uitvoer_->Lijstweergave = parenLijst;
    afdrukken_ = std::make_unique<AfdrukUitvoer>(p_, this);
    // Wijzig shows the member dialog through this function, so a caller can replace it and work on
    // the form without a modal dialog.
    ToonLidDialoog = [](TVerbodenIndForm& f) { f.exec(); };

    connect(sluitKnop, &QPushButton::clicked, this, &QDialog::reject);
    helpKnop->setIcon(HelpIcoon());
    HelpBij(helpKnop, d_, HelpOnderwerp::VerbodenIndelingenLijst);
    connect(wijzigKnop, &QPushButton::clicked, this, &TVerbodenIndLijstForm::Wijzig);
    connect(parenLijst, &QTreeWidget::itemDoubleClicked, this, &TVerbodenIndLijstForm::Wijzig);
    connect(tekstKnop, &QPushButton::clicked, this, &TVerbodenIndLijstForm::MaakTekstbestand);
    connect(printKnop, &QPushButton::clicked, this, &TVerbodenIndLijstForm::PrintLijst);
    connect(jpgKnop, &QPushButton::clicked, this, &TVerbodenIndLijstForm::SlaOpAlsJPG);
    // The current competition is asked for through a function, so each step starts from the groep_
    // of that moment. Buttons, keys and the chooser all end in KiesCompetitie, which checks the
    // range.
    competitieStap = CompetitieStap(competitieKeuze, [this] { return groep_; }, [this](int groep) { KiesCompetitie(groep); });
    competitieStap.Verbind(vorigeCompetitieKnop, volgendeCompetitieKnop);
    connect(competitieKeuze, &TCompetitieKeuze::Gekozen, this, [this](int groep) { KiesCompetitie(groep); });
    connect(vorigeCyclusKnop, &QPushButton::clicked, this, &TVerbodenIndLijstForm::VorigeCyclus);
    connect(volgendeCyclusKnop, &QPushButton::clicked, this, &TVerbodenIndLijstForm::VolgendeCyclus);
    // activated comes only from a choice by the user. VulCycli refills this box and sets its index
    // in code, and with currentIndexChanged that would call KiesCyclus and Vul again.
    connect(cyclusKeuze, &QComboBox::activated, this, [this](int i) { KiesCyclus(cyclusKeuze->itemData(i).toInt()); });
    // The competition (and cycle) closed on becomes the program's current one: the list is where the
    // user chooses it. Until then the list works on its own selection.
    connect(this, &QDialog::finished, this, [this] { p_.sel = sel_; });

    LeesObjectTekst(p_, lijsttekst::plaats, this);
    // The bare title is kept apart because Vul adds the competition and season to it each time;
    // adding them to windowTitle() would make the title grow with every refresh.
    basistitel_ = windowTitle();
    parenLijst->SetStartPos(2, 17);
    BepaalStartenEindronde(p_.Competitiegegevens.Gegevens[groep_], sel_);
    Vul();
}

TVerbodenIndLijstForm::~TVerbodenIndLijstForm() = default;

// The name is chosen in steps: all competitions for 0, then the cycle's name when the competition
// is played per cycle, then the competition's name, and last the word with the number, such as
// "Competitie 3". Names of only spaces count as empty.
QString TVerbodenIndLijstForm::NaamDeel() const
{
    if (groep_ == 0)
        return p_.Bericht(woord::AlleCompetities);
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[groep_];
    if (c.AantalCycli > 1 && c.CompetitiePerCyclus) {
        const QString naam = pairing::CyclusNaam(KernVan(p_, sel_), groep_, sel_.HuidigeCyclus);
        if (!naam.trimmed().isEmpty())
            return naam;
    }
    if (!c.CompetitieNaam.trimmed().isEmpty())
        return c.CompetitieNaam;
    return p_.Bericht(woord::Competitie) + QLatin1Char(' ') + QString::number(groep_);
}

// Rebuilds the whole dialog from sel_ and groep_, so both must be set before the call. The kind of
// competition and the name widths are found first, since reading the pairs uses them.
void TVerbodenIndLijstForm::Vul()
{
    BusyCursor bezig(p_.ui);
    p_.ui.status(p_.Statustekst(lijsttekst::Lezen));
    // Persons or teams after the current competition, also when every competition is shown.
    const TGroepgegRij& huidig = p_.Competitiegegevens.Gegevens[GeldigeGroep(sel_)];
    teams_ = IsTeamCompetitie(huidig);
    const NaamBreedtes b = BepaalNaamlengte(LijstOmgeving::Van(p_), GeldigeGroep(sel_), AlleSpelers, 1024);
    bv_ = b.BreedteVoornaam;
    bn_ = b.BreedteNaam;
    bs_ = b.BreedteSpelersnaam;

    setWindowTitle(basistitel_ + QLatin1Char(' ') + NaamDeel() + QLatin1Char(' ') + VerbodenSeizoen(p_));
    const int aantal = std::min(p_.Jaargegevens.AantalGroepen, TCompetitiegeg::MaxGroepen);
    // The entry for all competitions is offered from two competitions on, the same limit that
    // KiesCompetitie uses for accepting 0.
    competitieKeuze->Vul(p_.Competitiegegevens, aantal, groep_, aantal >= 2 ? p_.Bericht(woord::AlleCompetities) : QString());
    if (competitieKeuze->currentIndex() < 0)
        competitieKeuze->setCurrentIndex(0);

    VulCycli();

    // rijen_ and the rows of the list are filled together and in the same order; Wijzig uses the
    // row's place as an index in rijen_.
    rijen_ = pairing::LeesVerbodenOverzicht(KernVan(p_, sel_), groep_, teams_, bv_);
    parenLijst->clear();
    for (const pairing::VerbodenPaarRij& r : rijen_) {
        auto* it = new QTreeWidgetItem(parenLijst);
        it->setText(0, QString::number(r.groep).rightJustified(3));
        it->setTextAlignment(0, Qt::AlignRight);
        it->setText(1, r.speler);
        it->setText(2, QStringLiteral("-"));
        it->setText(3, r.tegenspeler);
    }
    // Nine pixels a character. For persons with widths 16 and 25 that is 9 * 41 = 369, and never
    // less than 72; teams use the single player-name width.
    const int breedte = teams_ ? 9 * bs_ : std::max(9 * 8, 9 * (bv_ + bn_));
    // The competition number only tells rows apart when all competitions are shown. The column is
    // hidden and not removed, so the other column numbers stay the same.
    parenLijst->setColumnHidden(0, groep_ != 0);
    parenLijst->setColumnWidth(0, 100);
    parenLijst->setColumnWidth(1, breedte);
    parenLijst->setColumnWidth(2, 20);
    parenLijst->setColumnWidth(3, breedte);
    p_.ui.status(QString());
    if (parenLijst->topLevelItemCount() > 0)
        parenLijst->setCurrentItem(parenLijst->topLevelItem(0));
    parenLijst->setFocus();
    parenLijst->StartSearch();
}

void TVerbodenIndLijstForm::VulCycli()
{
    // The cycles that have begun, for one competition played per cycle.
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[std::max(1, groep_)];
    // For all competitions c refers to competition 1 merely to have a valid index; the test on
    // groep_ keeps its cycles from being shown.
    const bool cycli = groep_ > 0 && c.AantalCycli > 1 && c.CompetitiePerCyclus;
    for (QWidget* w : std::initializer_list<QWidget*>{cyclusLabel, vorigeCyclusKnop, cyclusKeuze, volgendeCyclusKnop})
        w->setVisible(cycli);
    cyclusKeuze->clear();
    if (groep_ > 0)
        for (int cyclus = 1; cyclus <= c.AantalCycli; ++cyclus)
            if (CyclusBegonnen(c, cyclus))
                cyclusKeuze->addItem(QString::number(cyclus), cyclus);
    // A cycle not in the box gives -1, which becomes the first entry.
    cyclusKeuze->setCurrentIndex(std::max(0, cyclusKeuze->findData(sel_.HuidigeCyclus)));
}

void TVerbodenIndLijstForm::KiesCompetitie(int groep)
{
    const int aantal = std::min(p_.Jaargegevens.AantalGroepen, TCompetitiegeg::MaxGroepen);
    // Number 0 stands for all competitions and is accepted only when there are at least two.
    const int laagste = aantal >= 2 ? 0 : 1;
    if (groep < laagste || groep > aantal) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(lijsttekst::BuitenBereik) + QLatin1Char(' ')
                                                + QString::number(aantal));
        // The chooser may already show the refused number, so it is put back on the competition
        // still shown.
        competitieKeuze->setCurrentIndex(std::max(0, competitieKeuze->findData(groep_)));
        VulCycli();
        return;
    }
    // Choosing 0 leaves sel_ on the last single competition. After going from 3 to 0 the list
    // shows everything, while sel_ still says 3; Vul takes the kind and name widths from it, and
    // on closing it goes to the program as a valid competition.
    if (groep != groep_ && groep > 0) {
        sel_.HuidigeGroep = groep;
        BepaalStartenEindronde(p_.Competitiegegevens.Gegevens[groep], sel_);
    }
    groep_ = groep;
    Vul();
}

void TVerbodenIndLijstForm::KiesCyclus(int cyclus)
{
    if (groep_ == 0)
        return;
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[groep_];
    // The count is tested first, so CyclusBegonnen is not asked about a cycle beyond the last.
    if (cyclus > c.AantalCycli || !CyclusBegonnen(c, cyclus)) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(lijsttekst::BuitenBereik) + QLatin1Char(' ')
                                                + QString::number(c.AantalCycli));
        cyclusKeuze->setCurrentIndex(std::max(0, cyclusKeuze->findData(sel_.HuidigeCyclus)));
        return;
    }
    // The same cycle again changes nothing, so the list is not read a second time and keeps its
    // selected row.
    if (cyclus == sel_.HuidigeCyclus)
        return;
    // The current round moves along with the cycle, before Vul reads the list by sel_.
    sel_.HuidigeRonde = ZetCyclus(c, sel_, cyclus);
    Vul();
}

void TVerbodenIndLijstForm::VorigeCyclus()
{
    // At the first cycle nothing happens and no message appears. For all competitions KiesCyclus
    // returns at once.
    if (sel_.HuidigeCyclus > 1)
        KiesCyclus(sel_.HuidigeCyclus - 1);
}

void TVerbodenIndLijstForm::VolgendeCyclus()
{
    if (groep_ == 0)
        return;
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[groep_];
    // The limits are tested here as well, so that stepping past the last begun cycle is silent;
    // KiesCyclus would give a warning.
    if (sel_.HuidigeCyclus < c.AantalCycli && CyclusBegonnen(c, sel_.HuidigeCyclus + 1))
        KiesCyclus(sel_.HuidigeCyclus + 1);
}

bool TVerbodenIndLijstForm::eventFilter(QObject* o, QEvent* e)
{
    // The order of the tests matters: the cast to QKeyEvent holds only after the type is known to
    // be KeyPress. A key that Toets handles stops here and does not reach the list.
    if (o == parenLijst && e->type() == QEvent::KeyPress
        && competitieStap.Toets(static_cast<QKeyEvent*>(e), [this] { VorigeCyclus(); }, [this] { VolgendeCyclus(); }))
        return true;
    return QDialog::eventFilter(o, e);
}

// This also tells the user that the list is empty, so callers just return when it is true.
bool TVerbodenIndLijstForm::Leeg()
{
    if (!rijen_.empty())
        return false;
    p_.ui.message(MessageKind::Warning, p_.Bericht(lijsttekst::LijstLeeg));
    return true;
}

void TVerbodenIndLijstForm::Wijzig()
{
    if (Leeg())
        return;
    QTreeWidgetItem* it = parenLijst->currentItem();
    if (!it)
        return;
    // The row is copied and not referred to, because Vul replaces rijen_ afterwards.
    const pairing::VerbodenPaarRij rij = rijen_[size_t(parenLijst->indexOfTopLevelItem(it))];
    Selectie rijSel = sel_;
    // With all competitions shown, a row can belong to another competition than sel_ does. The
    // member dialog must read and store in the row's own competition, so it gets a copy of the
    // selection with that number.
    rijSel.HuidigeGroep = rij.groep;
    {
        TVerbodenIndForm f(p_, d_, this, rij.lid, &rijSel);
        ToonLidDialoog(f);
    }
    // The block above ends first, so the member dialog and its session are gone before the list is
    // read again. This happens after a cancel too, and the selection returns to the first row.
    Vul();
}

QString TVerbodenIndLijstForm::Basisnaam() const
{
    const tekst::Plaats& pl = lijsttekst::plaats;
    const QString woord = listkit::fileNameWord(p_.teksten.LeesLijstTekst(sel_.HuidigeTaal, pl.Hmnu(), pl.Mnu(), pl.Smnu(), pl.Prog(), 1));
    // The list of all competitions has no competition or cycle part in its name. The local woord
    // hides the namespace alias of that name within this method.
    if (groep_ == 0)
        return woord;
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[groep_];
    return listkit::competitionPart(groep_, c.AantalCycli, c.CompetitiePerCyclus, sel_.HuidigeCyclus) + woord;
}

listkit::ListDescription TVerbodenIndLijstForm::Beschrijving() const
{
    listkit::ListDescription l;
    const QString speler = parenLijst->headerItem()->text(1), tegen = parenLijst->headerItem()->text(3);
    // For persons the two name widths plus one for the space between them: 16 and 25 give 42. The
    // first name column gets one more, 43, as a gap.
    const int breedte = teams_ ? bs_ : bv_ + bn_ + 1;
    auto rijen = std::make_shared<listkit::TableRows>();
    if (groep_ == 0)
        l.columns.push_back({parenLijst->headerItem()->text(0), 12, listkit::Alignment::Left});
    l.columns.push_back({speler, breedte + 1});
    l.columns.push_back({QString(), 2});
    l.columns.push_back({tegen, breedte});
    for (const pairing::VerbodenPaarRij& r : rijen_) {
        QStringList c;
        // The condition must match the one for the competition column above, or the cells shift
        // against their headings.
        if (groep_ == 0)
            c << QString::number(r.groep).rightJustified(3);
        c << r.speler << QStringLiteral("-") << r.tegenspeler;
        rijen->add(c);
    }
    l.rows = rijen;
    l.title = windowTitle();
    l.textEmptyLineAfterColumnHeadings = true;
    l.baseFileName = Basisnaam();
    return l;
}

listkit::PrintDocument TVerbodenIndLijstForm::Afdruk() const
{
    namespace af = pairing::afdruk;
    af::VerbodenAfdrukInvoer in;
    auto label = [this](int n) {
        const tekst::Plaats& pl = tekst::VerbodenIndLijstAfdruk::plaats;
        return p_.teksten.LeesQRLabelTekst(sel_.HuidigeTaal, pl.Hmnu(), pl.Mnu(), pl.Smnu(), pl.Prog(), n);
    };
    for (const pairing::VerbodenPaarRij& r : rijen_)
        in.rijen.push_back({r.groep, r.spelerVoornaam, r.spelerNaam, r.tegenVoornaam, r.tegenNaam});
    in.alleCompetities = groep_ == 0;
    // A number outside 1 to MaxGroepen is never used as an index; it gets the general word with
    // the number, as does a competition with a blank name.
    in.competitieNaam = [this](int g) {
        const QString n = g >= 1 && g <= TCompetitiegeg::MaxGroepen ? p_.Competitiegegevens.Gegevens[g].CompetitieNaam : QString();
        return n.trimmed().isEmpty() ? p_.Bericht(woord::Competitie) + QLatin1Char(' ') + QString::number(g) : n;
    };
    in.titel = label(3) + QLatin1Char(' ') + NaamDeel();
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[std::max(1, groep_)];
    QString cyclus;
    // The cycle goes in the subtitle only when the title shows the competition's own name. When
    // NaamDeel gave a cycle name, the title already tells which cycle it is.
    if (groep_ > 0 && c.AantalCycli > 1 && NaamDeel() == c.CompetitieNaam)
        cyclus = p_.Bericht(woord::Cyclus).toLower() + QLatin1Char(' ') + QString::number(sel_.HuidigeCyclus) + QLatin1Char(' ');
    in.subtitel = cyclus + VerbodenSeizoen(p_);
    in.kolomSpeler = parenLijst->headerItem()->text(1);
    in.kolomTegenspeler = parenLijst->headerItem()->text(3);
    in.teams = teams_;
    in.BreedteVoornaam = bv_;
    in.BreedteNaam = bn_;
    in.BreedteSpelersnaam = bs_;
    in.a = p_.AlgemeneGegevens;
    in.kop = af::AfdrukKop(p_, label);
    return af::VerbodenAfdruk(in);
}

bool TVerbodenIndLijstForm::MaakTekstbestand()
{
    // Leeg is not called here, unlike in the two methods below; the text for an empty list was
    // handed to uitvoer_ when it was made.
    return uitvoer_->MaakTekstbestand(Beschrijving());
}

bool TVerbodenIndLijstForm::PrintLijst()
{
    if (Leeg())
        return false;
    return afdrukken_->Toon(Afdruk());
}

bool TVerbodenIndLijstForm::SlaOpAlsJPG()
{
    if (Leeg())
        return false;
    return afdrukken_->SlaOpAlsJPG(Afdruk(), Basisnaam());
}

} // namespace club

#include "moc_verbodenforms.cpp"
