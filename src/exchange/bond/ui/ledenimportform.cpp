// The federation's member file import.
#include "ledenimportform.h"

#include "app/state/diensten.h"
#include "app/state/importbestand.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/schaal.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace club {

namespace {

using namespace bondsbestand;
namespace bericht = tekst::ImportKNSBLeden;

// Fills the six columns that `Lijst` sets up, for the import list as well as the list of people
// not in the file. A missing rating leaves its cell empty, which keeps it apart from a rating of
// 0.
void VulRij(QTreeWidgetItem* it, const QString& nummer, const QString& naam, const QString& voorvoegsel,
            const QString& letters, const QString& voornaam, std::optional<int> rating)
{
    const QString cellen[] = {nummer, naam, voorvoegsel, letters, voornaam, rating ? QString::number(*rating) : QString()};
    for (int k = 0; k < 6; ++k)
        it->setText(k, cellen[k]);
    it->setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
}

// Both member lists come from here, so they share the column layout that `VulRij` counts on. The
// minimum width is the sum of the scaled columns plus some room, so that all six fit without
// scrolling sideways.
TMyListView* Lijst(QWidget* ouder, const QString& naam)
{
    TMyListView* l = benoemd::VasteLijst(ouder);
    l->setObjectName(naam);
    l->setColumnCount(6);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const int breedte[] = {90, 150, 120, 110, 80, 60};
    const Schaal S(*ouder);
    int som = 0;
    for (int k = 0; k < 6; ++k) {
        l->setColumnWidth(k, S(breedte[k]));
        som += S(breedte[k]);
    }
    l->setMinimumWidth(som + S(24));
    return l;
}

} // namespace

// Lays out a grid with the file's members on the left, the buttons to move them in the middle and
// the import list on the right. People missing from the file stand below the import list, the
// competitions below the file list. The choices themselves live in `sessie_`; the lists only show
// them.
TImportKNSBLedenForm::TImportKNSBLedenForm(Programma& p, Diensten& d, QWidget* parent)
    : TUitwisselingForm(p, d, LedenImportDialoog, parent), sessie_(bondsbestand::BondsVan(p))
{
    const QFont vast = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto* raster = new QGridLayout;
    auto* links = new QVBoxLayout;
    links->addWidget(benoemd::Label(this, 1, QString()));
    bestandLijst = new TMyListBox(this);
    bestandLijst->setObjectName(QStringLiteral("MyListBox1"));
    bestandLijst->setFont(vast);
    bestandLijst->setSelectionMode(QAbstractItemView::ExtendedSelection);
    bestandLijst->setMinimumWidth(Schaal(*this)(360));
    links->addWidget(bestandLijst, 1);
    // Spans two rows, beside both the import list and the list below it.
    raster->addLayout(links, 0, 0, 2, 1);

    auto* midden = new QVBoxLayout;
    midden->addStretch();
    VoegToeKnop = benoemd::Knop(this, 5, QStyle::SP_ArrowRight, QStringLiteral(">>"));
    VerwijderKnop = benoemd::Knop(this, 6, QStyle::SP_ArrowLeft, QStringLiteral("<<"));
    midden->addWidget(VoegToeKnop);
    midden->addWidget(VerwijderKnop);
    midden->addStretch();
    raster->addLayout(midden, 0, 1);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(benoemd::Label(this, 2, QString()));
    importLijst = Lijst(this, QStringLiteral("MyListView1"));
    importLijst->setFont(vast);
    rechts->addWidget(importLijst, 1);
    raster->addLayout(rechts, 0, 2);

    auto* onder = new QVBoxLayout;
    onder->addWidget(benoemd::Label(this, 3, QString()));
    nietInBestandLijst = Lijst(this, QStringLiteral("MyListView2"));
    nietInBestandLijst->setFont(vast);
    onder->addWidget(nietInBestandLijst, 1);
    raster->addLayout(onder, 1, 2);

    auto* comps = new QVBoxLayout;
    comps->addWidget(benoemd::Label(this, 4, QString()));
    competitiesLijst = new TCheckListBox(this);
    competitiesLijst->setObjectName(QStringLiteral("CheckListBox1"));
    comps->addWidget(competitiesLijst);
    raster->addLayout(comps, 2, 0);
    Inhoud()->addLayout(raster, 1);

    // Reading the file and the filter, on the frame's row after its own buttons.
    LeesBestandKnop = benoemd::Knop(this, 4, QStyle::SP_DialogOpenButton, QStringLiteral("Lees bestand in"));
    LeesFilterKnop = benoemd::Knop(this, 7, QStyle::SP_FileDialogContentsView, QStringLiteral("Lees filter in"));
    Knoppen()->addWidget(LeesBestandKnop);
    Knoppen()->addWidget(LeesFilterKnop);
    // Enter follows the user's next step: first it reads the file, and after a successful read
    // `LeesBestand` moves the default to the add button. The frame's own action button gives up
    // that role so that Enter does not start the import early.
    uitvoerKnop->setDefault(false);
    LeesBestandKnop->setDefault(true);

    connect(LeesBestandKnop, &QPushButton::clicked, this, &TImportKNSBLedenForm::LeesBestandIn);
    connect(VoegToeKnop, &QPushButton::clicked, this, &TImportKNSBLedenForm::VoegToe);
    connect(VerwijderKnop, &QPushButton::clicked, this, &TImportKNSBLedenForm::Verwijder);
    connect(LeesFilterKnop, &QPushButton::clicked, this, &TImportKNSBLedenForm::LeesFilterIn);
    // A double click shares the button's slot, which works on the selected rows rather than on the
    // item clicked.
    connect(bestandLijst, &QListWidget::itemDoubleClicked, this, &TImportKNSBLedenForm::VoegToe);
    connect(importLijst, &QTreeWidget::itemDoubleClicked, this, &TImportKNSBLedenForm::Verwijder);

    const BondsOmgeving o = bondsbestand::BondsVan(p_);
    // Added in competition order from 1 without gaps, because `SlaOp` derives the competition
    // number from the row: row 0 is competition 1.
    for (int g = 1; g <= o.AantalGroepen(); ++g)
        competitiesLijst->addCheckItem(QStringLiteral("%1. %2").arg(g).arg(p_.Competitiegegevens.Gegevens[g].CompetitieNaam));
    competitiesLijst->ToonRegels(6);
    LeesObjectTekst(p_, LedenImportDialoog.plaats, this);
    PlatteTekst(this);
    // Fills this list before a file is read; `LeesBestand` fills it again afterwards.
    ToonNietAangemeld();
    adjustSize();
}

void TImportKNSBLedenForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (getoond_)
        return;
    // A dialog can be shown more than once; the flag limits the check below to the first time.
    getoond_ = true;
    // Without the member register here there is nothing to import into.
    if (!p_.AlgemeneGegevens.Ledenregistratie)
        QTimer::singleShot(0, this, [this] {
            // Runs through a timer of 0 ms, so only once the event loop is back in control: the
            // dialog is not broken off in the middle of its own show event. With `this` as context
            // the call lapses if the form is destroyed first.
            p_.ui.message(MessageKind::Error, p_.Bericht(bericht::GeenLedenregistratie));
            BreekAf();
        });
}

QString TImportKNSBLedenForm::Kies()
{
    return KiesBestand(SoortBestand::Export, QString(), Tekstbestanden);
}

// Hands the file's text to the session, then fills the list from what the session made of it. A
// session takes one file, so a second one is refused. On any failure the lists and the default
// button stay as they were.
bool TImportKNSBLedenForm::LeesBestand(const QString& pad)
{
    if (sessie_.Bestand()) {
        p_.ui.message(MessageKind::Error, p_.Bericht(bericht::AlIngelezen));
        return false;
    }
    const std::optional<QByteArray> inhoud = LeesImportBestand(Omgeving::Van(p_), pad, bericht::BestandOnleesbaar);
    if (!inhoud)
        return false;
    // Kept outside the block so that the error is shown after the busy cursor has gone.
    std::optional<LeesFout> fout;
    {
        BusyCursor bezig(p_.ui, BusyCursor::ClearsStatus);
        p_.ui.status(p_.Statustekst(bericht::Inlezen));
        fout = sessie_.LeesBestand(pad, Tekst(*inhoud));
    }
    if (fout) {
        p_.ui.message(MessageKind::Error, Foutmelding(bondsbestand::BondsVan(p_), *fout));
        return false;
    }
    const Ledenbestand& bestand = *sessie_.Bestand();
    bestandLijst->clear();
    // Added in the file's order without skipping anyone: `VoegToe` passes row numbers to the
    // session as positions among these members.
    for (const BondsLid& l : bestand.leden)
        bestandLijst->addItem(l.tekst);
    bestandLijst->SetStartPos(bestand.zoekBegin + 1);
    LeesBestandKnop->setDefault(false);
    VoegToeKnop->setDefault(true);
    ToonNietAangemeld();
    // A file without members leaves no row to make current.
    if (bestandLijst->count() > 0) {
        bestandLijst->setCurrentRow(0);
        bestandLijst->setFocus();
    }
    return true;
}

// Picks members by the numbers in a second file, so it needs the member file to have been read.
// Only a missing member file or an unreadable filter counts as a failure.
bool TImportKNSBLedenForm::LeesFilter(const QString& pad)
{
    if (!sessie_.Bestand()) {
        p_.ui.message(MessageKind::Error, p_.Bericht(bericht::EerstBestand));
        return false;
    }
    const std::optional<QByteArray> inhoud = LeesImportBestand(Omgeving::Van(p_), pad, bericht::BestandOnleesbaar);
    if (!inhoud)
        return false;
    sessie_.Filter(FilterNummers(Tekst(*inhoud)));
    ToonLijst();
    // The test is on the whole import list, so the message stays away while it holds anyone. A
    // filter that chose nobody still returns true.
    if (sessie_.Lijst().empty())
        p_.ui.message(MessageKind::Information, p_.Bericht(bericht::FilterKoosNiemand));
    VoegToeKnop->setDefault(true);
    return true;
}

void TImportKNSBLedenForm::VoegToe()
{
    // The button and the double click can be used before a file has been read; there is nothing to
    // choose from then.
    if (!sessie_.Bestand())
        return;
    std::vector<int> posities;
    // Walks the rows from top to bottom, so the positions reach the session in the file's order,
    // whatever order they were selected in.
    for (int i = 0; i < bestandLijst->count(); ++i)
        if (bestandLijst->item(i)->isSelected())
            posities.push_back(i);
    sessie_.Kies(posities);
    ToonLijst();
    // Moves to the last row of the import list; for an empty list the row passed is -1.
    KiesRij(importLijst, importLijst->topLevelItemCount() - 1);
    // The focus returns to the file's list so that the next member can be looked for at once.
    bestandLijst->setFocus();
    bestandLijst->StartSearch();
}

void TImportKNSBLedenForm::Verwijder()
{
    // Row numbers serve as positions in `sessie_.Lijst()`. That holds only while the two run in
    // step, so each change to the session's list is followed by `ToonLijst`.
    sessie_.Verwijder(GekozenPosities(importLijst));
    ToonLijst();
    KiesRij(importLijst, importLijst->topLevelItemCount() - 1);
}

// Rebuilds the list completely from the session, which also drops the selection; the callers that
// need a current row set it afterwards.
void TImportKNSBLedenForm::ToonLijst()
{
    importLijst->clear();
    // The rows put in the list at once: a whole member file picked is 20,000 of them.
    QList<QTreeWidgetItem*> rijen;
    rijen.reserve(qsizetype(sessie_.Lijst().size()));
    for (const BondsLid& l : sessie_.Lijst()) {
        // Created without a parent; the tree takes ownership in `addTopLevelItems`.
        rijen.push_back(new QTreeWidgetItem);
        VulRij(rijen.back(), l.Bondsnummer, l.Naam, l.Voorvoegsel, l.Voorletters, l.Voornaam, l.Rating);
    }
    importLijst->addTopLevelItems(rijen);
}

void TImportKNSBLedenForm::ToonNietAangemeld()
{
    nietInBestandLijst->clear();
    // Giving the list as parent adds the item at once, so no separate insertion is needed here.
    for (const BondsPersoon& b : sessie_.NietAangemeld())
        VulRij(new QTreeWidgetItem(nietInBestandLijst), b.Bondsnummer, b.Naam, b.Voorvoegsel, b.Voorletters, b.Voornaam, b.BondsRating);
}

// Stores the import list through the session and reports the result. It serves both the action
// button and the question asked on closing, so it returns whether storing succeeded and leaves
// closing to its caller.
bool TImportKNSBLedenForm::SlaOp()
{
    // Emptied first, since a failed earlier attempt may have left its competitions behind.
    sessie_.competities.clear();
    for (int i = 0; i < competitiesLijst->count(); ++i)
        if (competitiesLijst->Checked(i))
            sessie_.competities.push_back(i + 1);
    if (!sessie_.Opslaan())
        return false;
    const LedenImportUitkomst& u = sessie_.Uitkomst();
    // Members the register already held are listed by number and name before the count of those
    // added.
    if (!u.bekend.empty()) {
        QString namen;
        // Each member adds ";number name". `simplified` takes out the double space that an empty
        // prefix would leave between first name and surname.
        for (const BondsLid& l : u.bekend)
            namen += QLatin1Char(';') + l.Bondsnummer + QLatin1Char(' ')
                     + (l.Voornaam + QLatin1Char(' ') + l.Voorvoegsel + QLatin1Char(' ') + l.Naam).simplified();
        p_.ui.message(MessageKind::Information, p_.Bericht(bericht::AlInRegister) + namen);
    }
    d_.SorterenIntern();
    p_.ui.message(MessageKind::Information, p_.Bericht(bericht::AantalToegevoegd) + QLatin1Char(' ') + QString::number(u.toegevoegd));
    return true;
}

void TImportKNSBLedenForm::Uitvoeren()
{
    if (SlaOp())
        accept();
}

void TImportKNSBLedenForm::LeesBestandIn()
{
    // Checked before the file dialog opens, so the user does not pick a file in vain.
    // `LeesBestand` repeats the check because it can also be called directly.
    if (sessie_.Bestand()) {
        p_.ui.message(MessageKind::Error, p_.Bericht(bericht::AlIngelezen));
        return;
    }
    if (const QString pad = Kies(); !pad.isEmpty())
        LeesBestand(pad);
}

void TImportKNSBLedenForm::LeesFilterIn()
{
    // The same early check for the filter, which cannot be used without the member file.
    if (!sessie_.Bestand()) {
        p_.ui.message(MessageKind::Error, p_.Bericht(bericht::EerstBestand));
        return;
    }
    if (const QString pad = Kies(); !pad.isEmpty())
        LeesFilter(pad);
}

// Saving on the way out goes through `SlaOp`, so the ticked competitions and the messages are the
// same as with the action button.
SessieSluiter TImportKNSBLedenForm::Sluiter()
{
    // Players put in the import list are not thrown away unasked.
    return SessieSluiter(*this, p_.ui, sessie_, p_.Bericht(bericht::VraagToevoegen)).Opslag([this] { return SlaOp(); });
}

} // namespace club
