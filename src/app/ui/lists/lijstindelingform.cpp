/*
 * Edits which columns a list shows, with their order, caption, width, alignment and decimals. A
 * shared editor holds the widgets and the working copy indeling_; one derived form adds a choice
 * of lists beside it, the other edits a single given list. Each sets the competition and list
 * coordinates before VulCheckListBox loads the items, after which getoondeRij_ says which item the
 * fields belong to. Before another item, list or competition is shown, SluitVelden must accept the
 * typed caption and width; for a list or competition, unsaved changes are asked about next. Flags
 * keep filling and open messages from counting as user input.
 */
#include "lijstindelingform.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/tabvolgorde.h"
#include "competition/soortranglijst.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/rijkleuren.h"
#include "app/ui/kit/schaal.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

namespace club {

namespace {


// Design positions, in pixels at 96 pixels per inch.
constexpr int LijstTop = 63;
// Also bounds the list height in LijstHoogte: 300 - 63 + 40 = 277, which takes the list from 63 to
// about 340, just past this button's lower edge at 330.
constexpr int OmlaagTop = 300;
constexpr int VeldBreedte = 180;

// Clamped to 0 up to MaxGroepen, so a stored count outside that range cannot lead past the
// competition data.
int AantalGroepen(const Programma& p)
{
    return qBound(0, p.Jaargegevens.AantalGroepen, TCompetitiegeg::MaxGroepen);
}

// A group outside the array gives 0 instead of reading beyond it.
int PuntenSysteemVan(const Programma& p, int groep)
{
    return NumberedArray<TGroepgegRij, TCompetitiegeg::MaxGroepen>::inRange(groep)
        ? p.Competitiegegevens.Gegevens[groep].PuntenSysteem
        : 0;
}

} // namespace

// ---- the shared editor ----

LijstIndelingEditor::LijstIndelingEditor(Programma& p, Diensten& d, Opzet opzet, QWidget* parent)
    : TSessieDialoog(parent), p_(p), d_(d), opzet_(std::move(opzet)),
      indeling_(Omgeving::Van(p), {opzet_.berichten.NietGelezen, opzet_.berichten.NietOpgeslagen})
{
    // The parameter opzet has been moved into opzet_ by now, so everything below reads the member.
    setWindowTitle(QStringLiteral("Samenstellen van lijsten"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    indeling_.ZetMinstensEenKolom(opzet_.MinstensEenKolom);
    // Asked whenever the competition is set, because the kind of standings decides which layout of
    // the standings list is shown.
    SoortRanglijstVan = [this](int groep) { return int(BepaalSoortRanglijst(p_.Competitiegegevens, groep)); };

    using benoemd::Knop;
    opslaanKnop = Knop(this, 1, QStyle::SP_DialogSaveButton, QStringLiteral("Opslaan"), QStringLiteral("Sla op en sluit af"));
    opslaanKnop->setDefault(true);
    helpKnop = Knop(this, 2, QStyle::SP_DialogHelpButton, QStringLiteral("Help"));
    sluitKnop = Knop(this, 3, QStyle::SP_DialogCloseButton, QStringLiteral("Sluit af"));
    vorigeKnop = Knop(this, 4, QStyle::SP_ArrowLeft, QString());
    volgendeKnop = Knop(this, 5, QStyle::SP_ArrowRight, QString());
    omhoogKnop = Knop(this, 6, QStyle::SP_ArrowUp, QStringLiteral("Omhoog"));
    omlaagKnop = Knop(this, 7, QStyle::SP_ArrowDown, QStringLiteral("Omlaag"));

    // The object name is built from the number, which differs per derived form: with
    // KolomTekstLabelNr 3 the four field labels are Label3 to Label6, with 2 they are Label2 to
    // Label5.
    auto label = [this](int nr, const QString& tekst) {
        auto* l = new QLabel(tekst, this);
        l->setObjectName(QStringLiteral("Label%1").arg(nr));
        return l;
    };
    CompetitieLabel = label(opzet_.CompetitieLabelNr, QStringLiteral("Competitie:"));
    CompetitieLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ItemLijstLabel = label(opzet_.ItemLijstLabelNr, QString());
    QLabel* kolomTekstLabel = label(opzet_.KolomTekstLabelNr, QStringLiteral("Kolomtekst:"));
    QLabel* breedteLabel = label(opzet_.KolomTekstLabelNr + 1, QStringLiteral("Aantal karakters"));
    QLabel* positieLabel = label(opzet_.KolomTekstLabelNr + 2, QStringLiteral("Positie"));
    DecimalenLabel = label(opzet_.KolomTekstLabelNr + 3, QStringLiteral("Aantal cijfers achter komma:"));
    veldLabels_ = {kolomTekstLabel, breedteLabel, positieLabel, DecimalenLabel};

    competitieKeuze = new TCompetitieKeuze(this);
    competitieKeuze->setObjectName(QStringLiteral("MyComboBox1"));
    uitlijningKeuze = new TMyComboBox(this);
    uitlijningKeuze->setObjectName(QStringLiteral("MyComboBox2"));
    decimalenKeuze = new TMyComboBox(this);
    decimalenKeuze->setObjectName(QStringLiteral("MyComboBox3"));
    kolomTekstVak = new QLineEdit(this);
    kolomTekstVak->setObjectName(QStringLiteral("Edit1"));
    kolomTekstVak->setMaxLength(MaxKolomTekstLengte);
    breedteVak = new QLineEdit(this);
    breedteVak->setObjectName(QStringLiteral("Edit2"));
    breedteVak->setMaxLength(6);
    kolomTekstLabel->setBuddy(kolomTekstVak);
    breedteLabel->setBuddy(breedteVak);
    positieLabel->setBuddy(uitlijningKeuze);
    DecimalenLabel->setBuddy(decimalenKeuze);

    itemLijst = new TCheckListBox(this);
    itemLijst->setObjectName(QStringLiteral("CheckListBox1"));
    // The filter sees the list's key presses before the list does, so eventFilter can turn some of
    // them into a step to another competition.
    itemLijst->installEventFilter(this);
    ItemLijstLabel->setBuddy(itemLijst);

    // Only heights and vertical places are final here. The fields stand at x = 0 until the derived
    // constructor calls Plaats, which knows how far right the item list ends.
    const Schaal S(*this);
    // The fields beside the item list: label above field, the move buttons below them.
    kolomTekstLabel->setGeometry(0, S(LijstTop), S(VeldBreedte), S(18));
    kolomTekstVak->setGeometry(0, S(LijstTop + 18), S(VeldBreedte), S(24));
    breedteLabel->setGeometry(0, S(LijstTop + 50), S(VeldBreedte), S(18));
    breedteVak->setGeometry(0, S(LijstTop + 68), S(60), S(24));
    positieLabel->setGeometry(0, S(LijstTop + 100), S(VeldBreedte), S(18));
    uitlijningKeuze->setGeometry(0, S(LijstTop + 118), S(120), S(24));
    DecimalenLabel->setGeometry(0, S(LijstTop + 150), S(VeldBreedte), S(18));
    decimalenKeuze->setGeometry(0, S(LijstTop + 168), S(120), S(24));
    omhoogKnop->setGeometry(0, S(OmlaagTop - 40), S(110), S(30));
    omlaagKnop->setGeometry(0, S(OmlaagTop), S(110), S(30));
    opslaanKnop->setGeometry(S(8), S(6), S(100), S(30));
    helpKnop->setGeometry(S(114), S(6), S(90), S(30));
    sluitKnop->setGeometry(S(210), S(6), S(100), S(30));

    connect(opslaanKnop, &QPushButton::clicked, this, &LijstIndelingEditor::SlaOpEnSluit);
    connect(helpKnop, &QPushButton::clicked, this, &LijstIndelingEditor::Help);
    VerbindAnnuleer(*this, sluitKnop);
    // The current group is read through a function at the moment of stepping, and the step goes
    // through WisselCompetitie, so it meets the same checks as a choice in the box.
    competitieStap = CompetitieStap(competitieKeuze, [this] { return groep_; }, [this](int groep) { WisselCompetitie(groep); });
    competitieStap.Verbind(vorigeKnop, volgendeKnop);
    connect(omhoogKnop, &QPushButton::clicked, this, &LijstIndelingEditor::Omhoog);
    connect(omlaagKnop, &QPushButton::clicked, this, &LijstIndelingEditor::Omlaag);
    // QComboBox sends activated for a choice by the user and not for setCurrentIndex, so ToonRij
    // can fill the boxes below without writing back to indeling_.
    connect(competitieKeuze, &QComboBox::activated, this, &LijstIndelingEditor::CompetitieGekozen);
    connect(uitlijningKeuze, &QComboBox::activated, this, &LijstIndelingEditor::UitlijningGekozen);
    connect(decimalenKeuze, &QComboBox::activated, this, &LijstIndelingEditor::DecimalenGekozen);
    // textEdited likewise stays silent on setText, so showing an item does not count as typing.
    connect(kolomTekstVak, &QLineEdit::textEdited, this, &LijstIndelingEditor::KolomTekstGetypt);
    // Leaving a field towards "Sluit af" closes without checks.
    connect(kolomTekstVak, &QLineEdit::editingFinished, this, [this] {
        // When focus moves, Qt has already set the new focus widget by the time editingFinished
        // arrives, which is why this test can see where the user is going.
        if (QApplication::focusWidget() != sluitKnop)
            VerlaatKolomTekst();
    });
    connect(breedteVak, &QLineEdit::editingFinished, this, [this] {
        if (QApplication::focusWidget() != sluitKnop)
            VerlaatBreedte();
    });
    // A new text deserves its own message. The width itself reaches indeling_ only when the field
    // is left, unlike the caption, which follows each keystroke.
    connect(breedteVak, &QLineEdit::textEdited, this, [this] { gemeld_ = {}; });
    // A column's text or width that does not close keeps its item shown and chosen.
    itemLijst->VoorAndereRij([this] { return vullen_ || SluitVelden(); });
    // Choosing the row already shown does nothing, so what is typed in its fields is not
    // overwritten.
    connect(itemLijst, &TCheckListBox::Gekozen, this, [this](int rij) {
        if (vullen_ || rij < 0 || rij == getoondeRij_)
            return;
        // An item chosen past the list's question (set by the program) is held to the same check.
        if (!SluitVelden()) {
            // The row is put back with signals blocked, or this handler would run again for the
            // row it restores.
            const QSignalBlocker b(itemLijst);
            itemLijst->setCurrentRow(getoondeRij_);
            return;
        }
        ToonRij(rij);
    });
    // Qt sends itemChanged for changes made by the program too; vullen_ keeps those from being
    // taken as ticks by the user.
    connect(itemLijst, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!vullen_)
            VinkjeGewijzigd(itemLijst->row(item));
    });
}

LijstIndelingEditor::~LijstIndelingEditor() = default;


void LijstIndelingEditor::LeesFormTeksten()
{
    LeesObjectTekst(p_, opzet_.plaats, this);
}

// The item the fields belong to, which can differ from the list's current row while a change of
// row is being checked.
int LijstIndelingEditor::HuidigeRij() const
{
    return getoondeRij_;
}

// Takes whole rows: as many as SchermRegels or the fields beside the list ask for, but no more
// than the screen holds. With rows of 20, a screen of 768, SchermRegels 15 and no scaling: at most
// (768 - 160) / 20 = 30, at least 277 / 20 = 13, so 15 rows and 15 * 20 + 5 = 305 pixels.
int LijstIndelingEditor::LijstHoogte() const
{
    const Schaal S(*this);
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight);
    const int h = qMax(QFontMetrics(itemLijst->font()).height(), indicator) + 4;
    const QScreen* scherm = QGuiApplication::primaryScreen();
    const int schermHoogte = scherm ? scherm->availableGeometry().height() : 768;
    const int n = qMin((schermHoogte - 160) / h, qMax(p_.SchermRegels, S((OmlaagTop - LijstTop + 40)) / h));
    // A very low screen could bring the count to 0 or below; one row is kept.
    return h * qMax(n, 1) + 5;
}

// Sets everything that depends on where the item list starts, then fixes the window size.
// opzet_.Links must be final before the call.
void LijstIndelingEditor::Plaats(int hoogte)
{
    const Schaal S(*this);
    const int links = S(opzet_.Links);
    itemLijst->setGeometry(links, S(LijstTop), S(300), hoogte);
    // QRect::right() is the last pixel inside, hence the + 1. Unscaled with Links 10, the list
    // ends at 310, the fields start at 320 and the window is 320 - 10 + 200 = 510 wide, which
    // leaves 10 beside fields of 180.
    const int velden = itemLijst->geometry().right() + 1 + S(10);
    const int breedte = velden - S(10) + S(200);
    ItemLijstLabel->setGeometry(links, S(LijstTop - 20), breedte - links - S(10), S(18));
    for (QWidget* w : {static_cast<QWidget*>(kolomTekstVak), static_cast<QWidget*>(breedteVak), static_cast<QWidget*>(uitlijningKeuze),
                       static_cast<QWidget*>(decimalenKeuze), static_cast<QWidget*>(omhoogKnop), static_cast<QWidget*>(omlaagKnop)})
        w->move(velden, w->y());
    for (QLabel* l : veldLabels_)
        l->move(velden, l->y());
    // The competition controls at the right of the top bar.
    volgendeKnop->setGeometry(breedte - S(40), S(6), S(30), S(30));
    competitieKeuze->setGeometry(volgendeKnop->x() - S(2) - S(40), S(9), S(40), S(24));
    vorigeKnop->setGeometry(competitieKeuze->x() - S(2) - S(30), S(6), S(30), S(30));
    // Right-aligned against the previous button, wide enough for the word in either language.
    CompetitieLabel->setGeometry(vorigeKnop->x() - S(3) - S(110), S(9), S(110), S(24));
    setFixedSize(breedte, hoogte + S(115));
}

// Records the number only; VulCheckListBox has to follow before the screen matches it.
void LijstIndelingEditor::ZetCompetitie(int Groep)
{
    groep_ = Groep;
}

// Reloads the items of lijst_ for groep_ and shows the first. The working copy is read anew, so
// callers settle unsaved changes before they come here.
void LijstIndelingEditor::VulCheckListBox()
{
    // A refusal to read is shown with the normal pointer (the message box sees to that).
    const BusyCursor bezig(p_.ui);
    if (opzet_.TekstenBijElkeLezing)
        LeesFormTeksten();

    // The competition selector: the number padded to six places, then the name.
    {
        const QSignalBlocker b(competitieKeuze);
        competitieKeuze->Vul(p_.Competitiegegevens, AantalGroepen(p_), groep_);
    }

    // While this is set, ticks added below are not treated as the user's and a change of row is
    // let through unchecked.
    vullen_ = true;
    itemLijst->clear();
    // The old row number means nothing for the new items. At -1, SluitVelden has no field to
    // check.
    getoondeRij_ = -1;
    gemeld_ = {};
    const IndelingContext ctx{p_.sel.HuidigeTaal, p_.sel.HuidigJaar, groep_, PuntenSysteemVan(p_, groep_)};
    indeling_.Lees(lijst_, ctx);
    for (const ItemRecord& it : indeling_.Items())
        itemLijst->addCheckItem(it.Naam, it.Aangevinkt);
    vullen_ = false;

    if (indeling_.LijstBestaat()) {
        const tekst::Plaats& t = opzet_.plaats;
        ItemLijstLabel->setText(p_.teksten.LeesLabelTekst(p_.sel.HuidigeTaal, t.Hmnu(), t.Mnu(), t.Smnu(), t.Prog(), opzet_.ItemLijstLabelNr)
                                + QLatin1Char(' ') + indeling_.Omschrijving());
        // With a single competition there is nothing to step to, so the controls stay away. If the
        // list does not exist this block is skipped and they keep the visibility they had.
        const bool tonen = AantalGroepen(p_) > 1 && hoofdMenu_ == 3;
        for (QWidget* w : {static_cast<QWidget*>(CompetitieLabel), static_cast<QWidget*>(competitieKeuze),
                           static_cast<QWidget*>(vorigeKnop), static_cast<QWidget*>(volgendeKnop)})
            w->setVisible(tonen);
    }
    // The decimals box is left out of this loop because it depends on the item shown; ToonRij sets
    // it.
    const bool items = itemLijst->count() > 0;
    for (QWidget* w : {static_cast<QWidget*>(kolomTekstVak), static_cast<QWidget*>(breedteVak), static_cast<QWidget*>(uitlijningKeuze)})
        w->setEnabled(items);
    if (items) {
        {
            // Blocked so that the choice does not reach the Gekozen handler; ToonRij is called
            // directly just after.
            const QSignalBlocker b(itemLijst);
            itemLijst->setCurrentRow(0);
        }
        ToonRij(0);
    } else {
        kolomTekstVak->clear();
        breedteVak->clear();
        decimalenKeuze->setEnabled(false);
        DecimalenLabel->setEnabled(false);
        omhoogKnop->setEnabled(false);
        omlaagKnop->setEnabled(false);
    }
    itemLijst->setFocus();
}

// Puts the stored values back in the fields, without first checking what is typed there.
void LijstIndelingEditor::ToonGekozenItem()
{
    const int rij = itemLijst->currentRow();
    if (rij >= 0)
        ToonRij(rij);
}

// Fills the fields from indeling_ without checking what they held, so callers close the previous
// item's fields first. Clearing gemeld_ lets a refusal on this item be reported afresh.
void LijstIndelingEditor::ToonRij(int rij)
{
    getoondeRij_ = rij;
    gemeld_ = {};
    if (rij < 0 || rij >= indeling_.AantalItems())
        return;
    const ItemRecord& it = indeling_.Item(rij);
    decimalenKeuze->setEnabled(it.CijfersAchterKomma);
    DecimalenLabel->setEnabled(it.CijfersAchterKomma);
    // A stored number beyond the box's entries shows an empty box: with 5 entries, a value of 7
    // gives -1. An item without decimals leaves the disabled box at its former value.
    if (it.CijfersAchterKomma)
        decimalenKeuze->setCurrentIndex(it.AantalCijfersAchterKomma < decimalenKeuze->count() ? it.AantalCijfersAchterKomma : -1);
    kolomTekstVak->setText(it.KolomTekst);
    breedteVak->setText(QString::number(it.AsciiLengte));
    uitlijningKeuze->setCurrentIndex(it.Uitlijnen < uitlijningKeuze->count() ? it.Uitlijnen : -1);
    // Only a ticked item can be moved, and not past the ends: of 5 items, row 0 cannot go up and
    // row 4 cannot go down.
    const bool aangevinkt = it.Aangevinkt;
    omhoogKnop->setEnabled(aangevinkt && rij > 0);
    omlaagKnop->setEnabled(aangevinkt && rij < itemLijst->count() - 1);
}

// The list has already changed the tick on screen when this runs. indeling_ decides whether it
// stands, and a refused one is put back before the message appears.
void LijstIndelingEditor::VinkjeGewijzigd(int rij)
{
    if (rij < 0 || rij >= indeling_.AantalItems())
        return;
    const LijstIndeling::Uitkomst u = indeling_.ZetVinkje(rij, itemLijst->Checked(rij));
    if (u == LijstIndeling::Uitkomst::Verplicht || u == LijstIndeling::Uitkomst::LaatsteKolom) {
        {
            // Without the blocker, restoring the tick would raise itemChanged and bring control
            // back here.
            const QSignalBlocker b(itemLijst);
            itemLijst->setChecked(rij, true);
        }
        Bericht.Meld(MessageKind::Error,
                     u == LijstIndeling::Uitkomst::Verplicht ? opzet_.berichten.Verplicht : opzet_.berichten.LaatsteKolom);
    }
    // A tick can be changed on a row other than the one shown; the move buttons follow only the
    // shown one.
    if (rij == getoondeRij_) {
        const bool aangevinkt = indeling_.Item(rij).Aangevinkt;
        omhoogKnop->setEnabled(aangevinkt && rij > 0);
        omlaagKnop->setEnabled(aangevinkt && rij < itemLijst->count() - 1);
    }
}

void LijstIndelingEditor::ToonFout(QWidget* veld, tekst::Bericht bericht)
{
    // The same refusal comes once, also when leaving the field and choosing another row are one click.
    const QString tekst = veld == kolomTekstVak ? kolomTekstVak->text() : breedteVak->text();
    // A message is known by row, kind and text. Say the width on row 2 is left empty by a click on
    // row 4: leaving the field reports it, and the check for the new row then finds the same three
    // values and only returns the focus.
    const Melding m{getoondeRij_, bericht, tekst};
    if (!(m == gemeld_)) {
        gemeld_ = m;
        // The message box takes the focus and can make a field finish editing once more. While
        // this is set the checks refuse at once, so no second message is opened over the first.
        inControle_ = true;
        Bericht.Meld(MessageKind::Error, bericht);
        inControle_ = false;
    }
    veld->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(veld))
        e->selectAll();
}

// Passed on at each keystroke, so indeling_ knows of a changed caption before the field is left.
void LijstIndelingEditor::KolomTekstGetypt(const QString& tekst)
{
    gemeld_ = {};
    indeling_.KolomTekstWijzigt(getoondeRij_, tekst);
}

// True when the caption may be left. With no item shown there is nothing to check and the answer
// is true; while a message is open it is false.
bool LijstIndelingEditor::VerlaatKolomTekst()
{
    if (getoondeRij_ < 0 || inControle_)
        return !inControle_;
    if (indeling_.KolomTekstVerlaten(getoondeRij_, kolomTekstVak->text()) == LijstIndeling::Uitkomst::KolomTekstLeeg) {
        ToonFout(kolomTekstVak, opzet_.berichten.KolomTekstLeeg);
        return false;
    }
    return true;
}

bool LijstIndelingEditor::VerlaatBreedte()
{
    if (getoondeRij_ < 0 || inControle_)
        return !inControle_;
    // Kept from before ZetBreedte, to tell a new width from one already reported. With a caption
    // of 12 characters, going from 15 to 8 gives the message; leaving the field again at 8 does
    // not.
    const int was = indeling_.Item(getoondeRij_).AsciiLengte;
    switch (indeling_.ZetBreedte(getoondeRij_, breedteVak->text())) {
    case LijstIndeling::Uitkomst::BreedteLeeg:
        ToonFout(breedteVak, opzet_.berichten.BreedteLeeg);
        return false;
    case LijstIndeling::Uitkomst::BreedteOngeldig:
        ToonFout(breedteVak, opzet_.berichten.BreedteOngeldig);
        return false;
    case LijstIndeling::Uitkomst::BreedteKleinerDanTekst:
        // Taken all the same; said once, when the width changes.
        if (indeling_.Item(getoondeRij_).AsciiLengte != was) {
            inControle_ = true;
            Bericht.Meld(MessageKind::Error, opzet_.berichten.BreedteKleiner);
            inControle_ = false;
        }
        return true;
    default:
        return true;
    }
}

// Every way to another item, list or competition passes here, as do moving and saving. The caption
// goes first, and if it is refused the width is not checked, so the user gets one error at a time.
bool LijstIndelingEditor::SluitVelden()
{
    if (inControle_)
        return false;
    return VerlaatKolomTekst() && VerlaatBreedte();
}

void LijstIndelingEditor::UitlijningGekozen(int index)
{
    indeling_.ZetUitlijnen(getoondeRij_, index);
}

// The width is passed as typed, because a width still being edited has not reached indeling_ yet.
void LijstIndelingEditor::DecimalenGekozen(int index)
{
    if (indeling_.ZetDecimalen(getoondeRij_, index, breedteVak->text()) == LijstIndeling::Uitkomst::DecimalenTeBreed)
        Bericht.Meld(MessageKind::Warning, opzet_.berichten.Decimalen);
}

// An empty item list counts as saved, so it does not hold up closing or switching. Call
// SluitVelden first, or a width still in its field is left out.
bool LijstIndelingEditor::SlaGegevensOp()
{
    if (itemLijst->count() == 0)
        return true;
    const BusyCursor bezig(p_.ui);
    return indeling_.Opslaan();
}

void LijstIndelingEditor::SlaOpEnSluit()
{
    if (!SluitVelden())
        return;
    // Asked after closing the fields, since taking over the width can itself be the change.
    // Without changes the dialog ends as rejected, which tells the caller there is nothing new to
    // show.
    if (!indeling_.Gewijzigd()) {
        done(QDialog::Rejected);
        return;
    }
    // When saving fails the dialog stays open with the user's changes.
    if (SlaGegevensOp())
        done(QDialog::Accepted);
}

void LijstIndelingEditor::Help()
{
    ToonHelp(d_, opzet_.Help);
}

void LijstIndelingEditor::SluitAf()
{
    reject();
}

// Also counts a width typed but not yet taken over: with 10 stored and "12" in the field the
// answer is true, though indeling_ reports no change. The texts are compared, so "010" differs
// from "10" as well.
bool LijstIndelingEditor::OnopgeslagenWijzigingen() const
{
    if (indeling_.Gewijzigd())
        return true;
    return getoondeRij_ >= 0 && getoondeRij_ < indeling_.AantalItems()
        && breedteVak->text() != QString::number(indeling_.Item(getoondeRij_).AsciiLengte);
}

// Built afresh on each call and tied to this editor. The extra check is passed along because
// indeling_ alone does not know of a width still in its field.
SessieSluiter LijstIndelingEditor::Sluiter()
{
    // Saving takes the fields as leaving them does: a refused field keeps the dialog open.
    return SessieSluiter(*this, p_.ui, indeling_, Bericht(opzet_.berichten.VraagOpslaan))
        .NogInVak([this] { return OnopgeslagenWijzigingen(); })
        .Opslag([this] { return SluitVelden() && SlaGegevensOp(); });
}

void LijstIndelingEditor::Omhoog()
{
    Verplaats(-1);
}

void LijstIndelingEditor::Omlaag()
{
    Verplaats(+1);
}

// Moves the item shown one place up (-1) or down (+1) and shows it at its new place.
void LijstIndelingEditor::Verplaats(int richting)
{
    const int rij = getoondeRij_;
    const bool kan = richting < 0 ? indeling_.KanOmhoog(rij) : indeling_.KanOmlaag(rij);
    // The fields are closed before the move because they belong to the item at getoondeRij_; after
    // it, that row number holds another item.
    if (!SluitVelden() || !kan)
        return;
    const int nieuw = richting < 0 ? indeling_.Omhoog(rij) : indeling_.Omlaag(rij);
    // Rewriting the two rows and moving the selection would otherwise run the tick and row
    // handlers as if the user had acted.
    vullen_ = true;
    // Only the two rows that changed places need rewriting: moving row 3 up gives 2, and rows 3
    // and 2 are refreshed from indeling_.
    for (int r : {rij, nieuw}) {
        itemLijst->item(r)->setText(indeling_.Item(r).Naam);
        itemLijst->setChecked(r, indeling_.Item(r).Aangevinkt);
    }
    itemLijst->setCurrentRow(nieuw);
    vullen_ = false;
    ToonRij(nieuw);
    itemLijst->setFocus();
}

void LijstIndelingEditor::CompetitieGekozen(int index)
{
    const std::optional<int> n = competitieKeuze->Groep(index);
    // An entry that yields no number, or one outside 1 to MaxGroepen, is reported, and the box
    // returns to the competition still being edited.
    if (!n || *n < 1 || *n > TCompetitiegeg::MaxGroepen) {
        Bericht.Meld(opzet_.CompetitieFout, opzet_.berichten.Competitie);
        const QSignalBlocker b(competitieKeuze);
        competitieKeuze->Kies(groep_);
        return;
    }
    WisselCompetitie(*n);
}

// Both the box and the step buttons end here. Nothing is changed until the fields are accepted and
// the question about unsaved changes is answered; a refusal at either point leaves the old
// competition in place.
void LijstIndelingEditor::WisselCompetitie(int Groep)
{
    // The box may already show the new competition, so refusing means setting it back to groep_.
    auto zetTerug = [this] {
        const QSignalBlocker b(competitieKeuze);
        competitieKeuze->Kies(groep_);
    };
    if (Groep == groep_)
        return;
    if (!SluitVelden()) {
        zetTerug();
        return;
    }
    if (!MagVerder(p_.ui, indeling_, Bericht(opzet_.berichten.VraagOpslaan), [this] { return SlaGegevensOp(); })) {
        zetTerug();
        return;
    }
    ZetCompetitie(Groep);
    // Must be known before the items are read, as it can change the coordinates in lijst_.
    soortRanglijst_ = SoortRanglijstVan(Groep);
    // The standings list shows the layout of the new competition's kind; the others keep theirs.
    if (lijst_.IsRanglijst())
        lijst_.Prog = soortRanglijst_;
    // Whatever was not saved has been given up by now, and the reading below replaces it.
    indeling_.ZetGewijzigd(false);
    VulCheckListBox();
    NaCompetitieWissel();
}

// Serves the item list and any TMyListView the filter is installed on. A key used for a
// competition step is swallowed, so the list does not act on it too.
bool LijstIndelingEditor::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && (o == itemLijst || qobject_cast<TMyListView*>(o))
        && competitieStap.Toets(NavigatieStap(static_cast<const QKeyEvent*>(e))))
        return true;
    return QDialog::eventFilter(o, e);
}

// ---- the editor of one main menu ----

TLijstenindelingForm::TLijstenindelingForm(Programma& p, Diensten& d, int Tag, QWidget* parent)
    : LijstIndelingEditor(p, d,
                          [] {
                              namespace t = tekst::Lijstenindeling;
                              // Built in a function called on the spot, because the base
                              // constructor needs the settings before this class's own body runs.
                              Opzet o;
                              o.plaats = t::plaats;
                              // No LaatsteKolom: this editor lets a list lose its last column.
                              o.berichten = {t::KolomTekstLeeg, t::BreedteLeeg, t::BreedteKleiner, t::Decimalen, t::VraagOpslaan,
                                             t::Competitie, t::Verplicht, {}, t::BreedteOngeldig, t::NietOpgeslagen, t::NietGelezen};
                              o.ItemLijstLabelNr = 7;
                              o.KolomTekstLabelNr = 3;
                              o.Help = HelpOnderwerp::LijstenSamenstelling;
                              o.CompetitieFout = MessageKind::Warning;
                              return o;
                          }(),
                          parent)
{
    setObjectName(QStringLiteral("LijstenindelingForm"));
    // Decides whose lists VulListView reads and whether the competition controls can appear.
    hoofdMenu_ = Tag;
    ItemLijstLabel->setText(QStringLiteral("Toe te voegen items "));
    auto* lijstenLabel = new QLabel(QStringLiteral("Lijsten"), this); // not a table: a label's caption
    lijstenLabel->setObjectName(QStringLiteral("Label2"));

    lijstenLijst = new TMyListView(this);
    lijstenLijst->setObjectName(QStringLiteral("MyListView1"));
    lijstenLijst->setColumnCount(1);
    lijstenLijst->setHeaderLabels({QStringLiteral("Naam")});
    // The column keeps its own width, so the room reckoned for the scroll bar below stays free.
    lijstenLijst->header()->setStretchLastSection(false);
    lijstenLijst->installEventFilter(this);
    ZetRijKleuren(lijstenLijst);
    lijstenLabel->setBuddy(lijstenLijst);

    const Schaal S(*this);
    const int kolom = S(180);
    lijstenLijst->setColumnWidth(0, kolom);
    const int breedte = kolom + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + S(4);
    // Plaats scales Links itself, so the screen pixels are turned back into design pixels here.
    // Unscaled with a scroll bar of 17, the list is 180 + 17 + 4 = 201 wide and Links becomes 10 +
    // 201 + 10 = 221.
    opzet_.Links = S.Terug(S(10) + breedte + S(10));
    const int hoogte = LijstHoogte();
    lijstenLijst->setGeometry(S(10), S(LijstTop), breedte, hoogte);
    lijstenLabel->setGeometry(S(10), S(LijstTop - 20), breedte, S(18));
    Plaats(hoogte);
    ZetTabVolgorde(*this);

    // Asked before the row changes. KiesLijst asks again for rows that bypass this; after a yes
    // here the changes have been saved or dropped, so the second time passes without a question.
    lijstenLijst->VoorAndereRij([this] { return MagAndereLijst(); });
    connect(lijstenLijst, &TMyListView::Gekozen, this, [this](QTreeWidgetItem* item) {
        if (item)
            KiesLijst(lijstenLijst->indexOfTopLevelItem(item));
    });
}

// A dialog can be shown more than once. Loading only the first time keeps a later showing from
// overwriting edits.
void TLijstenindelingForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!geactiveerd_)
        FormActivate();
}

void TLijstenindelingForm::FormActivate()
{
    geactiveerd_ = true;
    groep_ = p_.sel.HuidigeGroep;
    // Hidden until VulCheckListBox finds out whether there is more than one competition to choose
    // from.
    for (QWidget* w : {static_cast<QWidget*>(CompetitieLabel), static_cast<QWidget*>(competitieKeuze),
                       static_cast<QWidget*>(vorigeKnop), static_cast<QWidget*>(volgendeKnop)})
        w->hide();
    indeling_.ZetGewijzigd(false);
    // Comes before VulListView, which passes the kind on when it reads the lists.
    soortRanglijst_ = SoortRanglijstVan(groep_);
    const BusyCursor bezig(p_.ui);
    LeesFormTeksten();
    lijstenLijst->StartSearch();
    VulListView();
}

// Reads the lists of this main menu and opens the first. A failed reading is treated as an empty
// set of lists.
void TLijstenindelingForm::VulListView()
{
    lijsten_ = LeesLijstRecords(FoutMelding{p_.ui, Bericht(opzet_.berichten.NietGelezen)}, Omgeving::Van(p_), hoofdMenu_, soortRanglijst_)
                   .value_or(std::vector<LijstRecord>{});
    {
        // Clearing and adding rows must not reach KiesLijst while gekozen_ still refers to the old
        // rows.
        const QSignalBlocker b(lijstenLijst);
        lijstenLijst->clear();
        for (const LijstRecord& l : lijsten_)
            new QTreeWidgetItem(lijstenLijst, {l.Naam});
    }
    gekozen_ = -1;
    if (lijsten_.empty()) {
        // Still called without lists, so that the item side is refreshed and its fields are
        // disabled when there are no items.
        VulCheckListBox();
        return;
    }
    {
        const QSignalBlocker b(lijstenLijst);
        lijstenLijst->setCurrentItem(lijstenLijst->topLevelItem(0));
    }
    // The first row was chosen with signals blocked, so what KiesLijst would have set is set here
    // by hand.
    gekozen_ = 0;
    lijst_ = {hoofdMenu_, lijsten_[0].Menu, lijsten_[0].Submenu, lijsten_[0].Prog};
    VulCheckListBox();
}

// Says whether the current list may be left. A refused field or a failed save gives false;
// declining to save gives true and drops the changes.
bool TLijstenindelingForm::MagAndereLijst()
{
    if (!SluitVelden())
        return false;
    if (indeling_.Gewijzigd()) {
        if (Bericht.Bevestigd(MessageKind::Warning, opzet_.berichten.VraagOpslaan) && !SlaGegevensOp())
            return false;
        // Cleared after either answer, so the same changes are not asked about twice.
        indeling_.ZetGewijzigd(false);
    }
    return true;
}

// Ignores rows out of range and the list already open, so choosing the same list again does not
// reload it over the edits.
void TLijstenindelingForm::KiesLijst(int rij)
{
    if (rij < 0 || rij >= int(lijsten_.size()) || rij == gekozen_)
        return;
    auto zetTerug = [this] {
        const QSignalBlocker b(lijstenLijst);
        // With no list open, the selection is cleared instead.
        lijstenLijst->setCurrentItem(gekozen_ >= 0 ? lijstenLijst->topLevelItem(gekozen_) : nullptr);
    };
    if (!MagAndereLijst()) {
        zetTerug();
        return;
    }
    gekozen_ = rij;
    const LijstRecord& l = lijsten_[size_t(rij)];
    lijst_ = {hoofdMenu_, l.Menu, l.Submenu, l.Prog};
    // The standings list follows the competition chosen in the editor.
    if (lijst_.IsRanglijst())
        lijst_.Prog = soortRanglijst_;
    VulCheckListBox();
}

// ---- the column editor of one list ----

TLijstindelingForm::TLijstindelingForm(Programma& p, Diensten& d, const LijstCoordinaten& lijst, QWidget* parent,
                                       const Selectie* selectie)
    : LijstIndelingEditor(p, d,
                          [] {
                              namespace t = tekst::Lijstindeling;
                              Opzet o;
                              o.plaats = t::plaats;
                              o.berichten = {t::KolomTekstLeeg, t::BreedteLeeg, t::BreedteKleiner, t::Decimalen, t::VraagOpslaan,
                                             t::Competitie, t::Verplicht, t::LaatsteKolom, t::BreedteOngeldig, t::NietOpgeslagen,
                                             t::NietGelezen};
                              o.ItemLijstLabelNr = 6;
                              o.KolomTekstLabelNr = 2;
                              o.Help = HelpOnderwerp::LijstSamenstelling;
                              o.CompetitieFout = MessageKind::Error;
                              // Makes indeling_ refuse to untick the last column; VinkjeGewijzigd
                              // then restores the tick and shows the LaatsteKolom message.
                              o.MinstensEenKolom = true;
                              // VulCheckListBox loads the form's texts for this editor, since its
                              // FormActivate does not.
                              o.TekstenBijElkeLezing = true;
                              return o;
                          }(),
                          parent)
{
    setObjectName(QStringLiteral("LijstindelingForm"));
    // The group is copied now, so the selection passed in need not live as long as the dialog.
    // Without one, the program's own selection counts.
    groepVanLijst_ = (selectie ? *selectie : p.sel).HuidigeGroep;
    hoofdMenu_ = lijst.HoofdMenu;
    lijst_ = lijst;
    ItemLijstLabel->setText(QStringLiteral("Items in lijst:"));
    // There is no second list beside the items here, so Links keeps the value it has in Opzet.
    Plaats(LijstHoogte());
    ZetTabVolgorde(*this);
}

void TLijstindelingForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!geactiveerd_)
        FormActivate();
}

// The coordinates stay as the caller gave them: the kind of standings is worked out here but
// enters lijst_ only when the competition is changed.
void TLijstindelingForm::FormActivate()
{
    geactiveerd_ = true;
    groep_ = groepVanLijst_;
    soortRanglijst_ = SoortRanglijstVan(groep_);
    indeling_.ZetGewijzigd(false);
    VulCheckListBox();
}

// Runs the editor modally and returns true when it ended as accepted. The save button gives that
// only after changes were stored, so the caller can use it to refresh the list. selectie may be
// null.
bool WijzigLijstIndeling(Programma& p, Diensten& d, const LijstCoordinaten& lijst, QWidget* eigenaar,
                         const Selectie* selectie)
{
    TLijstindelingForm f(p, d, lijst, eigenaar, selectie);
    return f.exec() == QDialog::Accepted;
}

bool WijzigLijstIndeling(Programma& p, Diensten& d, const LijstIdentiteit& lijst, QWidget* eigenaar,
                         const Selectie* selectie)
{
    return WijzigLijstIndeling(p, d, LijstCoordinaten{lijst.HoofdMenu, lijst.Menu, lijst.SubMenu, lijst.Prog}, eigenaar,
                               selectie);
}

// The caller owns the dialog, although eigenaar is its Qt parent too. It has to be destroyed
// before that parent, or both would delete it.
std::unique_ptr<QDialog> MaakLijstenindelingForm(Programma& p, Diensten& d, QWidget* eigenaar, int Tag)
{
    return std::make_unique<TLijstenindelingForm>(p, d, Tag, eigenaar);
}

} // namespace club

#include "moc_lijstindelingform.cpp"
