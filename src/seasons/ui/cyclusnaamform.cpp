// The cycle names dialog.
#include "cyclusnaamform.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/schaal.h"
#include "seasons/jaargegsessie.h"
#include "platform/utils.h"
#include "seasons/afwezigheid.h"
#include "tekst/seasons.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

// Builds the dialog in dependent steps: named controls, texts, one row per cycle, the field
// binding, the signals and last the first selection. From then on ToonNaam carries a chosen row's
// name into the box, NeemNaamOver carries typing back into the row and sessie_, and SlaOpEnSluitAf
// writes the names. Members are initialised in the order of their declaration, and sessie_ reads
// the competition through s_, so s_ must stay declared before it. Without aantalCycli the stored
// AantalCycli decides how many names there are.
TCyclusnaamForm::TCyclusnaamForm(Programma& p, Diensten& d, QWidget* parent, JaargegSessie* sessie,
                                 std::optional<int> aantalCycli)
    : TSessieDialoog(parent), p_(p), d_(d), s_(p, sessie),
      sessie_(*s_, p.sel.HuidigeGroep, aantalCycli.value_or(s_->Competities().Gegevens[p.sel.HuidigeGroep].AantalCycli),
              [this] { return s_.Bewaar(); })
{
    setObjectName(QStringLiteral("CyclusnaamForm"));
    const Schaal S(*this);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(S(20), S(12), S(20), S(10));
    cycli = new TMyListView(this);
    cycli->setObjectName(QStringLiteral("MyListView1"));
    cycli->setColumnCount(2);
    cycli->setHeaderLabels({QStringLiteral("Cyclus"), QStringLiteral("Naam")});
    cycli->setRootIsDecorated(false);
    cycli->setColumnWidth(0, S(50));
    cycli->setColumnWidth(1, S(250));
    cycli->setMinimumWidth(S(50 + 250 + 24));
    v->addWidget(cycli, 1);
    naamLabel = new QLabel(this);
    naamLabel->setObjectName(QStringLiteral("Label1"));
    naamLabel->setText(QStringLiteral("Cyclusnaam:"));
    v->addWidget(naamLabel);
    naamVak = new QLineEdit(this);
    naamVak->setObjectName(QStringLiteral("Edit1"));
    naamLabel->setBuddy(naamVak);
    v->addWidget(naamVak);
    knoppenbalk = new QWidget(this);
    knoppenbalk->setObjectName(QStringLiteral("Panel1"));
    auto* paneel = new QHBoxLayout(knoppenbalk);
    paneel->setContentsMargins(0, S(8), 0, 0);
    helpKnop = benoemd::Knop(knoppenbalk, 2, QStyle::SP_DialogHelpButton);
    opslaanKnop = benoemd::Knop(knoppenbalk, 1, QStyle::SP_DialogSaveButton);
    annuleerKnop = benoemd::Knop(knoppenbalk, 3, QStyle::SP_DialogCancelButton);
    paneel->addWidget(helpKnop);
    paneel->addStretch(1);
    paneel->addWidget(opslaanKnop);
    paneel->addWidget(annuleerKnop);
    v->addWidget(knoppenbalk);

    LeesObjectTekst(p, tekst::Cyclusnaam::plaats, this);
    const int groep = p.sel.HuidigeGroep;
    const QString naam = s_->Competities().Gegevens[groep].CompetitieNaam;
    // Appends to the title as it stands, so it has to follow LeesObjectTekst. An unnamed
    // competition 3 shows as the word for competition and the number 3.
    setWindowTitle(windowTitle() + QLatin1Char(' ')
                   + (naam.isEmpty() ? p.Bericht(tekst::Woorden::Competitie) + QLatin1Char(' ') + QString::number(groep)
                                     : naam)
                   + QLatin1Char(' ') + p.Seizoen());

    const QStringList& namen = sessie_.Namen();
    // The row index is the cycle number less one: row 0 shows 1. NeemNaamOver relies on this
    // order, so the rows must not be sorted or moved.
    for (int c = 0; c < namen.size(); ++c)
        new QTreeWidgetItem(cycli, {QString::number(c + 1), namen[c]});
    // The rule finds its box by object name, so "Edit1" must stay equal to the name given to
    // naamVak above.
    velden_ = std::make_unique<Veldbesturing<Cyclusnaam>>(
        *this, std::vector<Besturingsregel<Cyclusnaam>>{Bestuur<&Cyclusnaam::CyclusNaam>("Edit1")});
    velden_->Beperk(JaargegRegels(s_->Kern()));
    connect(cycli, &TMyListView::Gekozen, this, &TCyclusnaamForm::ToonNaam);
    // textEdited comes from the user's typing and not from setText, so showing another cycle's
    // name is not taken for an edit.
    connect(naamVak, &QLineEdit::textEdited, this, &TCyclusnaamForm::NeemNaamOver);
    if (cycli->topLevelItemCount() > 0)
        cycli->setCurrentItem(cycli->topLevelItem(0));
    cycli->StartSearch();
    cycli->SetStartPos(1, 1);

    connect(opslaanKnop, &QPushButton::clicked, this, &TCyclusnaamForm::SlaOpEnSluitAf);
    connect(annuleerKnop, &QPushButton::clicked, this, &TCyclusnaamForm::reject);
    HelpBij(helpKnop, d_, HelpOnderwerp::Cyclusnamen);
}

void TCyclusnaamForm::ToonNaam(const QTreeWidgetItem* cyclus)
{
    // Without a chosen row the box is shown empty.
    VeldInvoer<Cyclusnaam> in;
    in.Vul(Cyclusnaam{cyclus ? cyclus->text(1) : QString()});
    velden_->Toon(in);
}

// What is typed is the chosen cycle's name at once.
void TCyclusnaamForm::NeemNaamOver()
{
    // With no current row there is no cycle to name, and the typed text goes nowhere.
    QTreeWidgetItem* cyclus = cycli->currentItem();
    if (!cyclus)
        return;
    VeldInvoer<Cyclusnaam> in;
    in.Vul(Cyclusnaam{});
    velden_->Lees(in);
    const QString naam = in.Tekst<&Cyclusnaam::CyclusNaam>().tekst;
    cyclus->setText(1, naam);
    // The session counts cycles from 1, the list its rows from 0.
    sessie_.ZetNaam(cycli->indexOfTopLevelItem(cyclus) + 1, naam);
}

void TCyclusnaamForm::SlaOpEnSluitAf()
{
    // A failed write leaves the dialog open with the names as typed.
    if (sessie_.Opslaan())
        accept();
}

SessieSluiter TCyclusnaamForm::Sluiter()
{
    return SessieSluiter(*this, p_.ui, sessie_, p_.Bericht(tekst::Cyclusnaam::VraagOpslaan));
}

} // namespace club

#include "moc_cyclusnaamform.cpp"
