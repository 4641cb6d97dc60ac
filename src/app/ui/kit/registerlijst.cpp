/*
 * Builds the list dialog from its RegisterOpzet and runs its commands through the hooks a subclass
 * fills in. The constructor only makes and connects the controls; the subclass calls Begin()
 * later, because filling the list goes through the pure virtual VulRijen(). Adding, changing and
 * deleting note the current row in huidig_, call their hook and refill through VulLijst(), which
 * selects that row again; a change refills only when something was stored. The outputs hand a
 * description to uitvoer_ and return false while none is set.
 */
#include "registerlijst.h"

#include "app/state/programma.h"
#include "benoemd.h"
#include "formteksten.h"
#include "helpicoon.h"
#include "knopiconen.h"
#include "mycontrols.h"
#include "rijkleuren.h"
#include "schaal.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace club {

using benoemd::Knop;

TRegisterLijst::TRegisterLijst(Programma& p, Diensten& d, QWidget* parent, RegisterOpzet opzet)
    : QDialog(parent), p_(p), d_(d), opzet_(std::move(opzet))
{
    setObjectName(opzet_.naam);
    const Schaal S(*this);
    layout_ = new QVBoxLayout(this);
    if (opzet_.vasteLetter) {
        lijstweergave = benoemd::VasteLijst(this);
    } else {
        lijstweergave = new TMyListView(this);
        lijstweergave->setObjectName(QStringLiteral("MyListView1"));
        lijstweergave->setRootIsDecorated(false);
        ZetRijKleuren(lijstweergave);
    }
    lijstweergave->setSelectionMode(opzet_.meerdere ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    lijstweergave->setSelectionBehavior(QAbstractItemView::SelectRows);
    lijstweergave->setColumnCount(int(opzet_.koppen.size()));
    lijstweergave->setHeaderLabels(opzet_.koppen);
    int breedte = 0;
    for (int k = 0; k < int(opzet_.breedtes.size()); ++k) {
        const int b = S(opzet_.breedtes[size_t(k)]);
        lijstweergave->setColumnWidth(k, b);
        breedte += b;
        // With the default rechtsVanaf of 1000, a list of fewer columns never gets here and keeps
        // its headings as they are.
        if (k >= opzet_.rechtsVanaf)
            lijstweergave->headerItem()->setTextAlignment(k, Qt::AlignRight);
    }
    // Leaves room for a vertical scroll bar beside the columns. Widths of 100 and 200 at 96 dpi
    // with a bar of 17 pixels give 300 + 4 + 17 = 321.
    lijstweergave->setMinimumWidth(breedte + 4 + lijstweergave->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // Counts 20 pixels a row at 96 dpi: the default 12 rows give 240, and 480 on a screen of 192
    // dpi.
    lijstweergave->setMinimumHeight(S(opzet_.regels * 20));
    LijstToetsen(lijstweergave, opzet_.verwijderToetsen, [this] { Verwijderen(); }, [this] { Wijzigen(); });
    layout_->addWidget(lijstweergave, 1);

    knoppen_ = new QHBoxLayout;
    sluitKnop = Knop(this, 1, QStyle::SP_DialogCloseButton);
    helpKnop = Knop(this, 2, QStyle::SP_DialogHelpButton);
    helpKnop->setIcon(HelpIcoon());
    voegToeKnop = Knop(this, 3, QStyle::SP_FileDialogNewFolder);
    wijzigKnop = Knop(this, 4, QStyle::SP_FileDialogDetailedView);
    verwijderKnop = Knop(this, 5, QStyle::SP_TrashIcon);
    tekstKnop = Knop(this, 6, QStyle::SP_FileIcon);
    if (opzet_.html)
        HtmlKnop = Knop(this, 9, QStyle::SP_FileLinkIcon);
    printKnop = Knop(this, 7, PrintIcoon());
    jpgKnop = Knop(this, 8, JpgIcoon());
    wijzigKnop->setDefault(true);
    // The order here is the order on screen, so the HTML button, number 9, stands between text
    // file and print. It is null for a register without a page.
    for (QPushButton* k : {sluitKnop, helpKnop, voegToeKnop, wijzigKnop, verwijderKnop, tekstKnop, HtmlKnop, printKnop, jpgKnop})
        if (k)
            knoppen_->addWidget(k);
    knoppen_->addStretch(1);
    layout_->addLayout(knoppen_);
    resize(lijstweergave->minimumWidth() + S(25), S(500));

    connect(sluitKnop, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpKnop, &QPushButton::clicked, this, [this] {
        ToonHelp(d_, opzet_.help);
        lijstweergave->setFocus();
    });
    connect(voegToeKnop, &QPushButton::clicked, this, &TRegisterLijst::Toevoegen);
    connect(wijzigKnop, &QPushButton::clicked, this, &TRegisterLijst::Wijzigen);
    connect(verwijderKnop, &QPushButton::clicked, this, &TRegisterLijst::Verwijderen);
    connect(tekstKnop, &QPushButton::clicked, this, &TRegisterLijst::MaakTekstbestand);
    if (HtmlKnop)
        connect(HtmlKnop, &QPushButton::clicked, this, &TRegisterLijst::MaakHTMLbestand);
    connect(printKnop, &QPushButton::clicked, this, &TRegisterLijst::PrintLijst);
    connect(jpgKnop, &QPushButton::clicked, this, &TRegisterLijst::SlaOpAlsJPG);
    connect(lijstweergave, &QTreeWidget::itemDoubleClicked, this, [this] { Wijzigen(); });
}

TRegisterLijst::~TRegisterLijst() = default;

void TRegisterLijst::Begin()
{
    LeesObjectTekst(p_, opzet_.plaats, this);
    titel_ = windowTitle();
    VulLijst();
}

QStringList TRegisterLijst::Koppen() const
{
    QStringList k;
    for (int i = 0; i < lijstweergave->columnCount(); ++i)
        k << lijstweergave->headerItem()->text(i);
    return k;
}

int TRegisterLijst::Rijen() const
{
    return lijstweergave->topLevelItemCount();
}

int TRegisterLijst::HuidigeRij() const
{
    // A negative position becomes row 0, so the result does not prove that the list has a row.
    return std::max(0, GekozenPositie(lijstweergave));
}

void TRegisterLijst::ZetHuidigeRij(int rij)
{
    // Remembered as well as selected: Wijzigen() notes the row before its dialog opens, and when
    // that dialog steps from row 3 to row 4, the refill afterwards must return to 4.
    huidig_ = rij;
    KiesRij(lijstweergave, rij);
}

int TRegisterLijst::Nummer(int rij) const
{
    const QTreeWidgetItem* item = lijstweergave->topLevelItem(rij);
    // A row outside the list has no item and gives 0, as row 0 of an empty list does.
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

void TRegisterLijst::VulLijst()
{
    BusyCursor bezig(p_.ui);
    lijstweergave->clear();
    VulRijen();
    // Clearing the list threw away the old items with their alignment, so it is set again on the
    // new ones at each fill.
    for (int i = 0; i < Rijen(); ++i)
        for (int k = opzet_.rechtsVanaf; k < lijstweergave->columnCount(); ++k)
            lijstweergave->topLevelItem(i)->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
    // Every word of the list whole, in either language: a column narrower than its texts widens, and
    // the window with it as far as the screen allows.
    const int kolommen = lijstweergave->VerbreedKolommen() + 4 + lijstweergave->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int scherm = screen() ? screen()->availableGeometry().width() - Schaal(*this)(40) : kolommen;
    // The minimum width only grows, so a refill with shorter texts does not shrink the list. On a
    // screen 1920 pixels wide at 96 dpi the limit is 1880: columns needing 2500 get 1880, unless
    // the minimum was already larger.
    lijstweergave->setMinimumWidth(std::max(lijstweergave->minimumWidth(), std::min(kolommen, scherm)));
    lijstweergave->SetStartPos(1, 1);
    lijstweergave->StartSearch();
    // Deleting can leave huidig_ past the end: row 9 with 8 rows left becomes 7. An empty list
    // must be skipped, as std::clamp is undefined with an upper bound of -1 below 0.
    if (Rijen() > 0)
        ZetHuidigeRij(std::clamp(huidig_, 0, Rijen() - 1));
}

bool TRegisterLijst::LeegGemeld()
{
    if (Rijen() > 0)
        return false;
    p_.ui.message(MessageKind::Warning, p_.Bericht(opzet_.leegBericht));
    return true;
}

void TRegisterLijst::Toevoegen()
{
    huidig_ = HuidigeRij();
    VoegToe();
    VulLijst();
    lijstweergave->setFocus();
}

void TRegisterLijst::Wijzigen()
{
    if (LeegGemeld())
        return;
    huidig_ = HuidigeRij();
    if (Wijzig(GekozenNummer(lijstweergave)))
        VulLijst();
    lijstweergave->StartSearch();
    lijstweergave->setFocus();
}

void TRegisterLijst::Verwijderen()
{
    if (LeegGemeld())
        return;
    huidig_ = HuidigeRij();
    Verwijder();
    VulLijst();
    lijstweergave->setFocus();
}

bool TRegisterLijst::MaakTekstbestand()
{
    // The order counts: without an output nothing is told, and an empty list gives its message
    // before a description is built. The other outputs follow the same order.
    return uitvoer_ && !LeegGemeld() && uitvoer_->Tekst(TekstBeschrijving());
}

bool TRegisterLijst::MaakHTMLbestand()
{
    return uitvoer_ && !LeegGemeld() && uitvoer_->Html(Beschrijving());
}

bool TRegisterLijst::PrintLijst()
{
    return uitvoer_ && !LeegGemeld() && uitvoer_->Print(Beschrijving());
}

bool TRegisterLijst::SlaOpAlsJPG()
{
    return uitvoer_ && !LeegGemeld() && uitvoer_->Jpg(Beschrijving());
}

} // namespace club
