/*
 * Shows financial statements in dialogs that share one frame: a row of buttons above a list. A
 * subclass constructor builds its own controls and then calls Begin, which reads the texts and
 * runs VulLijst; that asks the subclass's Maak for a freshly computed statement, keeps it in
 * lijst_ and draws it. The text file, the print, the pictures and the double click work from that
 * kept statement, so they agree with the rows on screen. A changed period or choice box runs
 * VulLijst again. Open receives the key of a row and leads to the bookings of its account or
 * relation.
 */
#include "overzichtforms.h"

#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/datumveld.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/schaal.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "finance/poorten.h"
#include "finance/ui/financieui.h"
#include "tekst/financereports.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace club::financien::rapporten {

using benoemd::Knop;
using benoemd::Label;

namespace {

// The width is given before scaling. A dialog here has at most one such box, so the fixed object
// name stays unique within it.
TMyComboBox* Keuze(QWidget* ouder, int breedte)
{
    auto* c = new TMyComboBox(ouder);
    c->setObjectName(QStringLiteral("MyComboBox1"));
    c->setFixedWidth(Schaal(*ouder)(breedte));
    return c;
}

// The columns of the balance and the income statement.
QStringList RekeningKoppen()
{
    return {QStringLiteral("Rekening"), QStringLiteral("Omschrijving"), QStringLiteral("Debet"), QStringLiteral("Credit")};
}

} // namespace

// ---- The frame -------------------------------------------------------------------------------------

OverzichtForm::OverzichtForm(Programma& p, Diensten& d, QWidget* parent, const QString& naam, const FinancieLijstTeksten& teksten,
                             const QStringList& koppen, HelpOnderwerp help)
    : QDialog(parent), p_(p), d_(d), teksten_(teksten)
{
    setObjectName(naam);
    const Schaal S(*this);
    auto* v = new QVBoxLayout(this);
    boven_ = new QHBoxLayout;
    sluitKnop = Knop(this, 1, QStyle::SP_DialogCloseButton);
    helpKnop = Knop(this, 2, QStyle::SP_DialogHelpButton);
    tekstKnop = Knop(this, 3, QStyle::SP_FileIcon);
    printKnop = Knop(this, 4, PrintIcoon());
    jpgKnop = Knop(this, 5, JpgIcoon());
    for (QPushButton* k : {sluitKnop, helpKnop, tekstKnop, printKnop, jpgKnop})
        boven_->addWidget(k);
    // The stretch keeps the buttons at the left; whatever a subclass appends to boven_ afterwards
    // lands at the right.
    boven_->addStretch(1);
    v->addLayout(boven_);

    lijstweergave = benoemd::VasteLijst(this);
    lijstweergave->setColumnCount(int(koppen.size()));
    lijstweergave->setHeaderLabels(koppen);
    lijstweergave->setMinimumHeight(S(12 * 20));
    v->addWidget(lijstweergave, 1);

    uitvoer_ = std::make_unique<LijstUitvoer>(p, d, this, teksten.leeg);
    uitvoer_->Lijstweergave = lijstweergave;

    connect(sluitKnop, &QPushButton::clicked, this, &QDialog::accept);
    HelpBij(helpKnop, d_, help);
    connect(tekstKnop, &QPushButton::clicked, this, &OverzichtForm::MaakTekstbestand);
    connect(printKnop, &QPushButton::clicked, this, &OverzichtForm::PrintLijst);
    connect(jpgKnop, &QPushButton::clicked, this, &OverzichtForm::SlaOpAlsJPG);
    connect(lijstweergave, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // The keys run parallel to the rows, so the row's position finds its key. An item that is
        // not at the top level gives -1, and a row past the end of the keys or with key 0 is about
        // no account or relation; none of these opens anything.
        const int rij = lijstweergave->indexOfTopLevelItem(item);
        if (rij >= 0 && size_t(rij) < lijst_.sleutels.size() && lijst_.sleutels[size_t(rij)] != 0)
            Open(lijst_.sleutels[size_t(rij)]);
    });
}

// Defined here because the header only declares LijstUitvoer, and the unique_ptr needs the
// complete type to delete it.
OverzichtForm::~OverzichtForm() = default;

// Called at the end of the subclass constructors and not from the frame's own, where the pure
// virtual Maak could not yet reach the subclass. The bare caption goes into titel_ before the
// first fill: Maak builds the window title from titel_ each time, so a season or date is not
// appended again at every refill.
void OverzichtForm::Begin()
{
    LeesObjectTekst(p_, teksten_.plaats, this);
    titel_ = windowTitle();
    VulLijst();
    // VulLijst has just set the list's minimum width from its columns; the 25 leaves room around
    // the list. The dialog only grows here.
    resize(std::max(width(), lijstweergave->minimumWidth() + 25), height());
}

// The dialog lives on the stack and exec returns when it closes, so it is gone before its parent
// could delete it as a child.
void OverzichtForm::OpenBoekingen(qint64 rekening)
{
    TRekeningBoekingsLijstForm(p_, d_, rekening, this).exec();
}

FinancieOmgeving OverzichtForm::Om() const
{
    return FinancieOmgevingVan(p_);
}

// The headings are read back from the list's header and not from the constructor's argument, so
// the outputs carry the headings as the screen has them. The third label stays empty.
LijstWoorden OverzichtForm::Woorden(const QString& titel) const
{
    LijstWoorden w;
    w.titel = titel;
    for (int i = 0; i < lijstweergave->columnCount(); ++i)
        w.koppen << lijstweergave->headerItem()->text(i);
    w.labels = {p_.Bericht(teksten_.blad), p_.Bericht(teksten_.datum), {}};
    return w;
}

// Needs titel_, so Begin must have read the caption first. The inner block ends the busy cursor
// once the rows are drawn, before the selection and focus are set. The focus moves to the list on
// every call.
void OverzichtForm::VulLijst()
{
    {
        BusyCursor bezig(p_.ui);
        lijst_ = Maak();
        // The statement shown is the one just made: the rows of an earlier period or kind go.
        lijstweergave->clear();
        const int breedte = ToonRijen(lijstweergave, lijst_.beschrijving);
        // Room for the vertical scroll bar is included, so that its appearance does not cover part
        // of the columns. A breedte of 600 with a scroll bar of 17 gives 621, and Begin then makes
        // the dialog at least 646 wide.
        lijstweergave->setMinimumWidth(breedte + 4 + lijstweergave->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    }
    lijstweergave->SetStartPos(1, 1);
    lijstweergave->StartSearch();
    // An empty statement has no first item, and then nothing is chosen.
    if (QTreeWidgetItem* eerste = lijstweergave->topLevelItem(0)) {
        lijstweergave->setCurrentItem(eerste);
        eerste->setSelected(true);
    }
    lijstweergave->setFocus();
}

// True means that the command must stop. The test looks at the kept description and not at the
// list widget.
bool OverzichtForm::LeegGemeld()
{
    if (lijst_.beschrijving.hasRows())
        return false;
    p_.ui.message(MessageKind::Warning, p_.Bericht(teksten_.leeg));
    return true;
}

// The three outputs work alike: with no rows the && stops before the exporter is called. False
// therefore means either an empty statement, already told, or an exporter that returned false.
bool OverzichtForm::MaakTekstbestand()
{
    return !LeegGemeld() && uitvoer_->MaakTekstbestand(lijst_.beschrijving);
}

bool OverzichtForm::PrintLijst()
{
    return !LeegGemeld() && uitvoer_->PrintLijst(lijst_.beschrijving);
}

bool OverzichtForm::SlaOpAlsJPG()
{
    return !LeegGemeld() && uitvoer_->SlaOpAlsJPG(lijst_.beschrijving);
}

// ---- The balance -----------------------------------------------------------------------------------

TBalansLijstForm::TBalansLijstForm(Programma& p, Diensten& d, QWidget* parent)
    : OverzichtForm(p, d, parent, QStringLiteral("BalansLijstForm"),
                    {tekst::Balanslijst::plaats, tekst::Balanslijst::Leeg, tekst::BalansPrint::Blad, tekst::BalansPrint::Datum},
                    RekeningKoppen(),
                    HelpOnderwerp::FinOvzBalans)
{
    // The caption has to be there before Begin, which takes the window title over into titel_.
    setWindowTitle(QStringLiteral("Balans"));
    Begin();
}

Lijst TBalansLijstForm::Maak()
{
    const FinancieOmgeving om = Om();
    const Boeken b = LeesBedragen(om, false);
    // Today's date goes into the window title alone; the title handed to Woorden for the outputs
    // stays the bare titel_.
    setWindowTitle(titel_ + QLatin1Char(' ') + p_.Bericht(tekst::Woorden::Per) + QLatin1Char(' ') + FormatDate(om.kern.vandaag, om.kern.formaat));
    return BalansLijst(om, Balans(b.rekeningen, b.regels), Woorden(titel_));
}

void TBalansLijstForm::Open(qint64 rekening)
{
    OpenBoekingen(rekening);
}

// ---- The income statement ---------------------------------------------------------------------------

TResultatenLijstForm::TResultatenLijstForm(Programma& p, Diensten& d, QWidget* parent)
    : OverzichtForm(p, d, parent, QStringLiteral("ResultatenLijstForm"),
                    {tekst::Resultatenlijst::plaats, tekst::Resultatenlijst::Leeg, tekst::ResultatenPrint::Blad, tekst::ResultatenPrint::Datum},
                    RekeningKoppen(),
                    HelpOnderwerp::FinOvzResultaten)
{
    setWindowTitle(QStringLiteral("Resultaten overzicht"));
    // The period must be set before Begin, because the first fill computes the statement from van_
    // and tot_.
    const FinancieOmgeving om = Om();
    van_ = SeizoenBegin(om);
    tot_ = om.kern.vandaag;
    Van = std::make_unique<TDatumVeld>(this, om.kern.formaat, om.kern.vandaag, 1, 6, 1);
    Tot = std::make_unique<TDatumVeld>(this, om.kern.formaat, om.kern.vandaag, 2, 7, 2);
    vanLabel = Label(this, 1, QStringLiteral("Van:"), Van->Veld);
    totLabel = Label(this, 2, QStringLiteral("T/m:"), Tot->Veld);
    const Schaal S(*this);
    for (TDatumVeld* veld : {Van.get(), Tot.get()}) {
        // Wide enough for a whole date in the box's own font, its frame and margins included.
        QLineEdit* e = veld->Veld;
        QStyleOptionFrame o;
        o.initFrom(e);
        const QFontMetrics fm = e->fontMetrics();
        const QSize tekst(fm.horizontalAdvance(QStringLiteral("00-00-0000")) + fm.averageCharWidth() + 4, fm.height());
        const int breed = e->style()->sizeFromContents(QStyle::CT_LineEdit, &o, tekst, e).width();
        // The style adds the frame and its padding to the size of the sample text, and the box's
        // own text margins come on top. The scaled 90 is the lower limit for small fonts.
        e->setFixedWidth(std::max(S(90), breed + e->textMargins().left() + e->textMargins().right()));
        veld->Knop->setFixedWidth(S(28));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{vanLabel, Van->Veld, Van->Knop, totLabel, Tot->Veld, Tot->Knop})
        boven_->addWidget(w);
    auto* kalenders = new QHBoxLayout;
    kalenders->addStretch(1);
    kalenders->addWidget(Van->Kalender);
    kalenders->addWidget(Tot->Kalender);
    // Index 1 puts the calendars between the button row and the list. The cast holds because the
    // frame's constructor made this layout a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->insertLayout(1, kalenders);
    Van->ZetDatum(van_);
    Tot->ZetDatum(tot_);
    // Connected after both boxes have their dates, so that filling them cannot start a
    // recomputation before Begin has read the caption.
    for (TDatumVeld* veld : {Van.get(), Tot.get()}) {
        connect(veld->Veld, &QLineEdit::editingFinished, this, &TResultatenLijstForm::NeemDatumsOver);
        connect(veld, &TDatumVeld::Gekozen, this, &TResultatenLijstForm::NeemDatumsOver);
    }
    Begin();
}

TResultatenLijstForm::~TResultatenLijstForm() = default;

// The fields van_ and tot_ hold the last accepted period and change only after all checks have
// passed.
void TResultatenLijstForm::NeemDatumsOver()
{
    // A message box takes the focus from the field, which would finish its editing once more.
    static bool bezig = false;
    if (bezig)
        return;
    bezig = true;
    // Puts the last accepted period back in both boxes, so a refused text does not stay beside a
    // statement it does not belong to.
    const auto terug = [this] {
        Van->ZetDatum(van_);
        Tot->ZetDatum(tot_);
    };
    const std::optional<QDate> v = Van->Datum(), t = Tot->Datum();
    if (!v || !t || !v->isValid() || !t->isValid()) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(tekst::Resultatenlijst::GeenDatum) + QStringLiteral(" (")
                                                + DatumVorm(p_) + QLatin1Char(')'));
        terug();
    } else {
        // The start is raised before it is compared with the end. In a season from 1 July, a start
        // of 1 May with an end of 1 August becomes 1 July to 1 August; with an end of 1 June it is
        // refused, since 1 July lies after it.
        const QDate van = std::max(*v, SeizoenBegin(Om()));
        if (van > *t) {
            p_.ui.message(MessageKind::Warning, p_.Bericht(tekst::Resultatenlijst::BeginNaEinde));
            terug();
        } else {
            // Shows the raised start, also when the period itself turns out to be unchanged.
            Van->ZetDatum(van);
            // Leaving a box finishes its editing even when nothing was typed. Without this test
            // that would recompute the statement, and VulLijst would pull the focus to the list
            // while the user tabs from one date to the other.
            if (van != van_ || *t != tot_) {
                van_ = van;
                tot_ = *t;
                VulLijst();
            }
        }
    }
    bezig = false;
}

Lijst TResultatenLijstForm::Maak()
{
    const FinancieOmgeving om = Om();
    const Boeken b = LeesBedragen(om);
    setWindowTitle(titel_ + QLatin1Char(' ') + om.kern.Seizoen());
    // The labels serve as the words of the period line, without the ampersand that marks a
    // shortcut key. With the label texts set in the constructor it reads like "Van: 01-07-2024
    // T/m: 31-12-2024".
    const QString periode = ZonderAmpersand(vanLabel->text()) + QLatin1Char(' ') + FormatDate(van_, om.kern.formaat) + QLatin1Char(' ')
                            + ZonderAmpersand(totLabel->text())
                            + QLatin1Char(' ') + FormatDate(tot_, om.kern.formaat);
    return ResultatenLijst(om, Resultaten(b.rekeningen, b.regels, van_, tot_), Woorden(titel_), periode);
}

void TResultatenLijstForm::Open(qint64 rekening)
{
    OpenBoekingen(rekening);
}

// ---- The open items --------------------------------------------------------------------------------

TOpensaldolijstForm::TOpensaldolijstForm(Programma& p, Diensten& d, QWidget* parent)
    : OverzichtForm(p, d, parent, QStringLiteral("OpensaldolijstForm"),
                    {tekst::Opensaldolijst::plaats, tekst::Opensaldolijst::Leeg, tekst::OpensaldoPrint::Blad, tekst::OpensaldoPrint::Datum},
                    {QStringLiteral("(Bedrijfs)naam"), QStringLiteral("Voornaam"), QStringLiteral("Debet"), QStringLiteral("Credit")},
                    HelpOnderwerp::FinOvzOpenPosten)
{
    setWindowTitle(QStringLiteral("Openstaande posten"));
    soortKeuze = Keuze(this, 140);
    // Maak casts the index to SoortOverzicht, so the order of these items must follow the values
    // of that enum.
    soortKeuze->addItems({QStringLiteral("Alle relaties"), QStringLiteral("Debiteuren"), QStringLiteral("Crediteuren"),
                           QStringLiteral("LedenDebiteuren"), QStringLiteral("Overige Debiteuren")});
    soortLabel = Label(this, 1, QStringLiteral("Soort relatie:"), soortKeuze);
    boekingenKnop = Knop(this, 6, QStyle::SP_FileDialogDetailedView);
    // Without a RelatieBoekingen service in d_ there is nothing for the button to open.
    boekingenKnop->setEnabled(Heeft(d_, RelatieBoekingen));
    // Inserted after the JPG button, and so left of the stretch with the other buttons; addWidget
    // would put it at the far right.
    boven_->insertWidget(boven_->indexOf(jpgKnop) + 1, boekingenKnop);
    connect(boekingenKnop, &QPushButton::clicked, this, &TOpensaldolijstForm::OverzichtBoekingen);
    boven_->addWidget(soortLabel);
    boven_->addWidget(soortKeuze);
    // Connected after the items are added: the first item moves the index from -1 to 0, which
    // would otherwise fill the list before Begin.
    connect(soortKeuze, &QComboBox::currentIndexChanged, this, [this] { VulLijst(); });
    Begin();
    // Has to follow Begin, since it measures the filled rows. A later choice of another kind
    // leaves the height as it is.
    OpenHoogGenoeg();
}

void TOpensaldolijstForm::OpenHoogGenoeg()
{
    // Every row, the totals at the end among them, and at least the rows of an on-screen list, as far as
    // the screen holds them.
    const int rijen = lijstweergave->topLevelItemCount();
    // The height of a row is a divisor below, hence at least 1. An empty list has no row to
    // measure and takes the font's height.
    const int regel = std::max(1, rijen > 0 ? lijstweergave->sizeHintForRow(0) : lijstweergave->fontMetrics().height());
    const QScreen* scherm = screen();
    const int schermHoogte = scherm ? scherm->availableGeometry().height() : 768;
    const int kop = lijstweergave->header()->isHidden() ? 0 : lijstweergave->header()->sizeHint().height();
    const int rand = 2 * lijstweergave->frameWidth();
    // The scaled 150 is kept free for what is not list. With 1080 available, scale 1, a header of
    // 24, a frame of 2 and rows of 20, (1080 - 150 - 24 - 2) / 20 gives 45 rows. If SchermRegels
    // is 20, then 12 rows open at 20 rows (426 high) and 60 rows at 45 (926 high).
    const int passen = std::max(1, (schermHoogte - Schaal(*this)(150) - kop - rand) / regel);
    const int getoond = std::min(passen, std::max(p_.SchermRegels, rijen));
    const int lijst = std::max(lijstweergave->minimumHeight(), kop + rand + getoond * regel);
    // The rest of the dialog as its layout needs it around the list.
    const int oud = lijstweergave->minimumHeight();
    // The minimum is raised just long enough for the layout to add up the whole dialog, buttons
    // and margins included. Restoring it lets the user still make the dialog smaller.
    lijstweergave->setMinimumHeight(lijst);
    const int hoogte = layout()->totalMinimumSize().height();
    lijstweergave->setMinimumHeight(oud);
    resize(width(), std::max(height(), hoogte));
}

Lijst TOpensaldolijstForm::Maak()
{
    const FinancieOmgeving om = Om();
    const int keuze = soortKeuze->currentIndex();
    // An index outside the enum, such as -1 when nothing is chosen, counts as all relations.
    const SoortOverzicht soort = IsBekendeSoortOverzicht(keuze) ? SoortOverzicht(keuze) : SoortOverzicht::Alle;
    // The chosen kind is part of the title of the outputs too, so a print shows which relations it
    // covers; the season appears in the window title alone.
    const QString titel = titel_ + QLatin1Char(' ') + soortKeuze->currentText();
    setWindowTitle(titel + QLatin1Char(' ') + om.kern.Seizoen());
    return OpenPostenLijst(om, OpenstaandePosten(LeesRelaties(om), LeesRelatieBedragen(om), soort), Woorden(titel));
}

void TOpensaldolijstForm::OverzichtBoekingen()
{
    if (LeegGemeld())
        return;
    const QList<QTreeWidgetItem*> gekozen = lijstweergave->selectedItems();
    QTreeWidgetItem* item = gekozen.isEmpty() ? lijstweergave->currentItem() : gekozen.front();
    const int rij = item ? lijstweergave->indexOfTopLevelItem(item) : -1;
    // The same test as for a double click: a row with key 0 opens nothing, and no message follows.
    const std::vector<qint64>& relaties = Getoond().sleutels;
    if (rij >= 0 && size_t(rij) < relaties.size() && relaties[size_t(rij)] != 0)
        Open(relaties[size_t(rij)]);
}

void TOpensaldolijstForm::Open(qint64 relatie)
{
    // The qualification is needed because the member Open hides the function of that name in club.
    // The key is narrowed to int for the argument.
    club::Open(d_, RelatieBoekingen, this, RelatieArgument{int(relatie)});
}

// ---- The bookings per ledger account ---------------------------------------------------------------

TRekeningBoekingsLijstForm::TRekeningBoekingsLijstForm(Programma& p, Diensten& d, qint64 rekening, QWidget* parent)
    : OverzichtForm(p, d, parent, QStringLiteral("RekeningBoekingsLijstForm"),
                    {tekst::RekeningBoekingslijst::plaats, tekst::RekeningBoekingslijst::Leeg, tekst::RekeningBoekingenPrint::Blad,
                     tekst::RekeningBoekingenPrint::Datum},
                    {QStringLiteral("Datum"), QStringLiteral("Dagboek"), QStringLiteral("Boekstuk"), QStringLiteral("Afschrift"),
                     QStringLiteral("Omschrijving"), QStringLiteral("Debet"), QStringLiteral("Credit")},
                    HelpOnderwerp::FinOvzRekeningen)
{
    setWindowTitle(QStringLiteral("Overzicht boekingen per grootboekrekening"));
    rekeningKeuze = Keuze(this, 260);
    // The account number travels as the item's data; 0 stands for all accounts.
    rekeningKeuze->addItem(p_.Bericht(tekst::RekeningBoekingslijst::AlleRekeningen), qint64(0));
    const FinancieOmgeving om = Om();
    // Numbers are padded to ten places, so 1300 gets six spaces in front.
    for (const Rekening& r : LeesBoeken(om).rekeningen)
        rekeningKeuze->addItem(QString::number(r.nummer).rightJustified(10) + QLatin1Char(' ') + r.omschrijving.trimmed(), r.nummer);
    // An account that is not in the list gives -1 from findData and falls back to the first item,
    // all accounts.
    if (rekening > 0)
        rekeningKeuze->setCurrentIndex(std::max(0, rekeningKeuze->findData(rekening)));
    rekeningLabel = Label(this, 1, QStringLiteral("Grootboekrekening:"), rekeningKeuze);
    boven_->addWidget(rekeningLabel);
    boven_->addWidget(rekeningKeuze);
    connect(rekeningKeuze, &QComboBox::currentIndexChanged, this, [this] { VulLijst(); });
    Begin();
}

// With no current item the data is invalid and converts to 0, which again means all accounts.
qint64 TRekeningBoekingsLijstForm::GekozenRekening() const
{
    return rekeningKeuze->currentData().toLongLong();
}

// The books are read again at each fill, while the choice box keeps the accounts read when the
// dialog opened.
Lijst TRekeningBoekingsLijstForm::Maak()
{
    const FinancieOmgeving om = Om();
    setWindowTitle(titel_ + QLatin1Char(' ') + om.kern.Seizoen());
    return BoekingenLijst(om, BoekingenPerRekening(LeesBoeken(om).regels, GekozenRekening()), LeesBoekingNamen(om), Woorden(titel_),
                          p_.Bericht(tekst::RekeningBoekingenPrint::Rekening));
}

} // namespace club::financien::rapporten
