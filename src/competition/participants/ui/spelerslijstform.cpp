// The competition players list.
#include "spelerslijstform.h"
#include "app/records/competitiecodes.h"

#include "deelnemerform.h"
#include "nieuwedeelnemer.h"
#include "overigeforms.h"

#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "deelnemersui.h"
#include "app/lists/lijstmaten.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "app/ui/kit/rijkleuren.h"
#include "competition/participants/deelnemerbeheer.h"
#include "competition/ronden.h"
#include "competition/standings/competitiewaarden.h"
#include "platform/userinterface.h"
#include "platform/utils.h"
#include "seasons/competitiebeheer.h"
#include "competition/participants/overzicht.h"
#include "tekst/participants.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace club {

using benoemd::Knop;
using benoemd::Label;

using namespace participants;

namespace {
namespace lijsttekst = tekst::Deelnemerslijst;
}


// Shows the participants of one competition in a list and lets the user change, add, remove and
// inspect them, or write the list out. Vul reads the rows into lijst_ and rebuilds the widgets
// from it; the editing methods call Vul again after a change. Rows are tied to members by the
// number stored in each item, not by position. Changes only set flags; VerlaatCompetitie acts on
// them when the user picks another competition or closes the dialog, so it must run while the old
// competition is still the selected one.
TIntSpelerWijzigenForm::TIntSpelerWijzigenForm(Programma& p, Diensten& d, QWidget* parent)
    : QDialog(parent), p_(p), om_(DeelnemersOmgevingVan(p)), d_(d)
{
    setObjectName(QStringLiteral("IntSpelerWijzigenForm"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    auto* v = new QVBoxLayout(this);
    auto* boven = new QHBoxLayout;
    sluitKnop = Knop(this, 1, QStyle::SP_DialogCloseButton, QStringLiteral("Sluit af"));
    helpKnop = Knop(this, 2, QStyle::SP_DialogHelpButton, QStringLiteral("Help"));
    wijzigKnop = Knop(this, 3, QStringLiteral("Wijzig"));
    wijzigTeamKnop = Knop(this, 14, QStringLiteral("Wijzig"));
    voegToeKnop = Knop(this, 4, QStringLiteral("Voeg toe"));
    voegTeamToeKnop = Knop(this, 13, QStringLiteral("Voeg toe"));
    verwijderKnop = Knop(this, 5, QStringLiteral("Verwijder"));
    verwijderTeamKnop = Knop(this, 15, QStringLiteral("Verwijder"));
    teamspelersKnop = Knop(this, 12, QStringLiteral("Teamspelers"));
    tekstKnop = Knop(this, 6, QStringLiteral("Tekst"));
    htmlKnop = Knop(this, 7, QStringLiteral("HTML"));
    printKnop = Knop(this, 8, QStringLiteral("Print"));
    printKnop->setIcon(PrintIcoon());
    jpgKnop = Knop(this, 9, QStringLiteral("JPG"));
    jpgKnop->setIcon(JpgIcoon());
    auto* knoppen = new QHBoxLayout;
    for (QPushButton* k : {sluitKnop, helpKnop, wijzigKnop, wijzigTeamKnop, voegToeKnop, voegTeamToeKnop, verwijderKnop, verwijderTeamKnop, teamspelersKnop, tekstKnop,
                           htmlKnop, printKnop, jpgKnop})
        knoppen->addWidget(k);
    knoppen->addStretch(1);
    boven->addStretch(1);
    boven->addWidget(Label(this, 1, QStringLiteral("Soort competitie:")));
    soortVak = new QLineEdit(this);
    soortVak->setObjectName(QStringLiteral("Edit1"));
    soortVak->setReadOnly(true);
    soortVak->setMinimumWidth(130);
    boven->addWidget(soortVak);
    boven->addWidget(Label(this, 2, QStringLiteral("Competitie:")));
    vorigeCompetitieKnop = Knop(this, 10, QStringLiteral("<"));
    competitieKeuze = new TCompetitieKeuze(this);
    competitieKeuze->setObjectName(QStringLiteral("MyComboBox1"));
    competitieKeuze->setMinimumWidth(200);
    volgendeCompetitieKnop = Knop(this, 11, QStringLiteral(">"));
    for (QPushButton* k : {vorigeCompetitieKnop, volgendeCompetitieKnop})
        k->setMaximumWidth(32);
    boven->addWidget(vorigeCompetitieKnop);
    boven->addWidget(competitieKeuze);
    boven->addWidget(volgendeCompetitieKnop);
    v->addLayout(boven);

    spelersLijst = new TMyListView(this);
    spelersLijst->setObjectName(QStringLiteral("MyListView1"));
    spelersLijst->setRootIsDecorated(false);
    // Several rows can be marked at once; Verwijder takes them all out in one go.
    spelersLijst->setSelectionMode(QAbstractItemView::ExtendedSelection);
    spelersLijst->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Cells are not edited in place, which leaves the double-click free to open the editor through
    // Wijzig.
    spelersLijst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    spelersLijst->setFormaat(p.Formaatinstellingen);
    spelersLijst->header()->setStretchLastSection(false);
    // With this policy a right-click emits customContextMenuRequested, which is connected to
    // Overzicht below instead of to a menu.
    spelersLijst->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter sits on both the list and the combo box, so the keys that step between
    // competitions work whichever of the two has the focus.
    spelersLijst->installEventFilter(this);
    competitieKeuze->installEventFilter(this);
    ZetRijKleuren(spelersLijst);
    v->addWidget(spelersLijst, 1);

    auto* onder = new QHBoxLayout;
    onder->addLayout(knoppen, 1);
    onder->addWidget(Label(this, 3, QStringLiteral("Aantal spelers:")));
    aantalLabel = new QLabel(this);
    aantalLabel->setObjectName(QStringLiteral("Label4"));
    aantalLabel->setMinimumWidth(40);
    onder->addWidget(aantalLabel);
    v->addLayout(onder);

    uitvoer_ = std::make_unique<LijstUitvoer>(p, d, this, lijsttekst::LegeLijst);
    uitvoer_->Lijstweergave = spelersLijst;

    connect(sluitKnop, &QPushButton::clicked, this, &TIntSpelerWijzigenForm::reject);
    connect(helpKnop, &QPushButton::clicked, this, [this] {
        ToonHelp(d_, HelpOnderwerp::Deelnemers);
        spelersLijst->setFocus();
    });
    // The team and the individual button share one slot. Knoppen shows only one of each pair, and
    // the slots look at lijst_.team themselves where it matters.
    for (QPushButton* k : {wijzigKnop, wijzigTeamKnop})
        connect(k, &QPushButton::clicked, this, &TIntSpelerWijzigenForm::Wijzig);
    for (QPushButton* k : {voegToeKnop, voegTeamToeKnop})
        connect(k, &QPushButton::clicked, this, &TIntSpelerWijzigenForm::Toevoegen);
    for (QPushButton* k : {verwijderKnop, verwijderTeamKnop})
        connect(k, &QPushButton::clicked, this, &TIntSpelerWijzigenForm::Verwijder);
    connect(teamspelersKnop, &QPushButton::clicked, this, &TIntSpelerWijzigenForm::Teamspelers);
    // The description is built at the moment of the click, so each output follows the sorting and
    // the data then on screen.
    connect(tekstKnop, &QPushButton::clicked, this, [this] { uitvoer_->MaakTekstbestand(Beschrijving()); });
    connect(htmlKnop, &QPushButton::clicked, this, [this] { uitvoer_->MaakHTMLbestand(Beschrijving()); });
    connect(printKnop, &QPushButton::clicked, this, [this] { uitvoer_->PrintLijst(Beschrijving()); });
    connect(jpgKnop, &QPushButton::clicked, this, [this] { uitvoer_->SlaOpAlsJPG(Beschrijving()); });
    // The stepper asks for the current competition through the first function and moves through
    // the second, so buttons and keys take the same path as the combo box: KiesCompetitie.
    competitieStap = CompetitieStap(competitieKeuze, [this] { return om_.kern.sel.HuidigeGroep; }, [this](int groep) { KiesCompetitie(groep); });
    competitieStap.Verbind(vorigeCompetitieKnop, volgendeCompetitieKnop);
    // A choice that arrives while Vul is refilling the combo box is ignored, as is an entry that
    // stands for no competition. The range is tested here as well as in KiesCompetitie because
    // only this place tells the user; KiesCompetitie returns silently.
    connect(competitieKeuze, &QComboBox::activated, this, [this](int index) {
        if (vullen_)
            return;
        const std::optional<int> gekozen = competitieKeuze->Groep(index);
        if (!gekozen)
            return;
        const int groep = *gekozen;
        if (groep < 1 || groep > p_.Jaargegevens.AantalGroepen) {
            p_.ui.message(MessageKind::Warning, bericht_(lijsttekst::BuitenBereik).arg(p_.Jaargegevens.AantalGroepen));
            return;
        }
        KiesCompetitie(groep);
    });
    connect(spelersLijst, &QTreeWidget::itemDoubleClicked, this, [this] { Wijzig(); });
    connect(spelersLijst, &QWidget::customContextMenuRequested, this, [this] { Overzicht(); });

    LeesObjectTekst(p_, lijsttekst::plaats, this);
    // Comes last because it fills the widgets created above and calls Knoppen, which touches both
    // sets of buttons.
    Vul();
}

// Defined here rather than in the header, where LijstUitvoer is only declared: the unique_ptr
// needs the complete type to delete it.
TIntSpelerWijzigenForm::~TIntSpelerWijzigenForm() = default;

// Depends on lijst_.team and on the current competition, so it has to run after both are up to
// date; Vul calls it once the list has been read. With three competitions, the previous button is
// off at 1 and the next button is off at 3.
void TIntSpelerWijzigenForm::Knoppen()
{
    const bool team = lijst_.team;
    wijzigKnop->setVisible(!team);
    voegToeKnop->setVisible(!team);
    verwijderKnop->setVisible(!team);
    wijzigTeamKnop->setVisible(team);
    voegTeamToeKnop->setVisible(team);
    verwijderTeamKnop->setVisible(team);
    teamspelersKnop->setVisible(team);
    teamspelersKnop->setEnabled(Heeft(d_, TeamSpelers));
    (team ? wijzigTeamKnop : wijzigKnop)->setDefault(true);
    vorigeCompetitieKnop->setEnabled(om_.kern.sel.HuidigeGroep > 1);
    volgendeCompetitieKnop->setEnabled(om_.kern.sel.HuidigeGroep < p_.Jaargegevens.AantalGroepen);
}

// Rebuilds everything on screen from the stored data: name widths, rows, title, combo box,
// buttons, columns, and finally the selected row. Safe to repeat after each change, since the list
// is cleared first and onthouden_ carries the position across.
void TIntSpelerWijzigenForm::Vul()
{
    // Stays set until the last line of the method, so an early return added in between would leave
    // the combo box deaf to choices.
    vullen_ = true;
    BusyCursor bezig(p_.ui);
    p_.ui.status(bericht_(lijsttekst::LijstVullen));
    const int groep = om_.kern.sel.HuidigeGroep;
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[groep];
    const QScreen* scherm = screen();
    // Name widths depend on the participants and on the width of the screen, with 1024 pixels
    // assumed when the dialog has no screen. They are kept in members because Beschrijving needs
    // the same widths later.
    const NaamBreedtes b = BepaalNaamlengte(LijstOmgeving::Van(p_), groep, AlleSpelers, scherm ? scherm->size().width() : 1024);
    bv_ = b.BreedteVoornaam;
    bn_ = b.BreedteNaam;
    bs_ = b.BreedteSpelersnaam;
    if (std::optional<SpelersLijst> l = LeesSpelersLijst(FoutMelding{p_.ui, {}}, om_, groep, bv_, bn_)) {
        lijst_ = std::move(*l);
    } else {
        // When reading fails, an empty list replaces the old one, so the rows of another
        // competition never stay visible under this one's title. The competition number is still
        // filled in.
        lijst_ = SpelersLijst{};
        lijst_.groep = groep;
    }

    const QString titel = bericht_(lijsttekst::Titel);
    setWindowTitle(titel + QLatin1Char(' ') + p_.Seizoen());
    soortVak->setText(bericht_(IsOpenToernooi(c) ? lijsttekst::OpenToernooi : lijsttekst::Clubcompetitie));
    competitieKeuze->Vul(p_.Competitiegegevens, p_.Jaargegevens.AantalGroepen, groep);
    competitieKeuze->StartSearch();
    Knoppen();

    spelersLijst->clear();
    // The last column is only there when the competition has subgroups; every loop over columns
    // below uses this count.
    const int kolommen = lijst_.subgroepen ? AantalKolommen : AantalKolommen - 1;
    spelersLijst->setColumnCount(kolommen);
    QStringList koppen;
    for (int k = 0; k < kolommen; ++k)
        koppen << lijst_.kolomKoppen[k];
    spelersLijst->setHeaderLabels(koppen);
    const QFontMetrics fm(spelersLijst->font());
    const int teken = fm.horizontalAdvance(QLatin1Char('n'));
    for (int k = 0; k < kolommen; ++k) {
        // A width is the heading plus two characters, and at least 60 pixels. If an 'n' is 7
        // pixels wide, a heading of 4 characters gives 42 and becomes 60, while one of 10 gives
        // 84. Name columns grow further: with bn_ at 12 the column gets at least 14 characters, 98
        // pixels.
        int breedte = std::max<int>(teken * (int(koppen[k].size()) + 2), 60);
        if (k == KolVoornaam)
            breedte = lijst_.team ? 0 : std::max(breedte, teken * (bv_ + 2));
        else if (k == KolNaam)
            breedte = std::max(breedte, teken * ((lijst_.team ? bs_ : bn_) + 2));
        else if (k == KolStAfwReden || k == KolVolgAfwReden)
            breedte = std::max(breedte, teken * 15);
        spelersLijst->setColumnWidth(k, breedte);
        const bool links = k == KolVoornaam || k == KolNaam || k == KolStAfwReden || k == KolVolgAfwReden;
        spelersLijst->headerItem()->setTextAlignment(k, links ? Qt::AlignLeft : Qt::AlignRight);
    }
    // Called with false as well, which brings the first-name column back after a team competition
    // had hidden it.
    spelersLijst->setColumnHidden(KolVoornaam, lijst_.team);
    for (const SpelersRij& r : lijst_.rijen) {
        auto* item = new QTreeWidgetItem;
        for (int k = 0; k < kolommen; ++k) {
            item->setText(k, r.cellen[k]);
            const bool links = k == KolVoornaam || k == KolNaam || k == KolStAfwReden || k == KolVolgAfwReden;
            item->setTextAlignment(k, (links ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        }
        // The member number travels with the item. Sorting on a heading moves items, so a row
        // index cannot be used to look up an entry in lijst_.
        item->setData(0, Qt::UserRole, r.LidNummer);
        spelersLijst->addTopLevelItem(item);
    }
    // Done only on the first fill and after a switch to another competition; a refill after an
    // edit leaves the search columns alone.
    if (zoekOpnieuw_) {
        spelersLijst->ZoekOpNaam(KolNaam + 1, KolVoornaam + 1);
        zoekOpnieuw_ = false;
    }
    spelersLijst->StartSearch();
    const int n = spelersLijst->topLevelItemCount();
    if (n > 0) {
        // Keeps the remembered row within the new list. If the last of five rows (index 4) was
        // removed, four remain and index 3 is selected.
        onthouden_ = std::max(0, std::min(onthouden_, n - 1));
        QTreeWidgetItem* item = spelersLijst->topLevelItem(onthouden_);
        spelersLijst->setCurrentItem(item);
        item->setSelected(true);
        spelersLijst->scrollToItem(item);
    }
    aantalLabel->setText(QString::number(n));
    p_.ui.status(QString());
    spelersLijst->setFocus();
    vullen_ = false;
}

listkit::ListDescription TIntSpelerWijzigenForm::Beschrijving() const
{
    // The rows in the order the list shows them (also after a click on a column heading).
    SpelersLijst getoond = lijst_;
    getoond.rijen.clear();
    // Walks the items on screen and finds each one's record by member number. If lijst_ holds 12,
    // 7, 30 and the screen shows 30, 12, 7, the result is 30, 12, 7.
    for (int i = 0; i < spelersLijst->topLevelItemCount(); ++i) {
        const int lid = spelersLijst->topLevelItem(i)->data(0, Qt::UserRole).toInt();
        for (const SpelersRij& r : lijst_.rijen)
            if (r.LidNummer == lid) {
                getoond.rijen.push_back(r);
                break;
            }
    }
    return SpelersLijstBeschrijving(om_, getoond, bv_, bn_, bs_);
}

// Settles which row an action applies to: the current one, otherwise the first selected, otherwise
// the top row. Returns -1 only for an empty list. It also changes state: the row ends up current
// and selected, and its index is remembered for the next Vul.
int TIntSpelerWijzigenForm::GekozenRij()
{
    QTreeWidgetItem* item = spelersLijst->currentItem();
    if (!item && !spelersLijst->selectedItems().isEmpty())
        item = spelersLijst->selectedItems().front();
    if (!item)
        item = spelersLijst->topLevelItem(0);
    if (!item)
        return -1;
    // A current row outside the selection replaces that selection; a current row inside it leaves
    // the other marked rows as they are.
    if (!item->isSelected()) {
        spelersLijst->clearSelection();
        item->setSelected(true);
    }
    // NoUpdate moves the current row without touching the selection, so several marked rows
    // survive until Verwijder collects them.
    spelersLijst->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    onthouden_ = spelersLijst->indexOfTopLevelItem(item);
    return onthouden_;
}

void TIntSpelerWijzigenForm::Wijzig()
{
    if (spelersLijst->topLevelItemCount() == 0) {
        bericht_.Meld(MessageKind::Warning, lijsttekst::LegeLijst);
        return;
    }
    if (GekozenRij() < 0)
        return;
    // The editor can walk through the list by itself, so the row it ended on, not the row it
    // started from, is remembered afterwards.
    LijstweergaveNavigatie navigatie(spelersLijst);
    TWijzigIntSpelerForm editor(p_, d_, 0, &navigatie, this, &om_.kern.sel);
    const int uitkomst = editor.exec();
    onthouden_ = std::max(0, navigatie.Huidig());
    // Changed start values set both flags, other changed data only herberekenen_. Nothing is
    // recalculated yet; that waits for VerlaatCompetitie, so a series of edits costs one
    // recalculation.
    if (uitkomst == StartwaardenGewijzigd)
        startwaarden_ = true;
    if (uitkomst == StartwaardenGewijzigd || uitkomst == DataGewijzigd) {
        herberekenen_ = true;
        Vul();
    }
    spelersLijst->setFocus();
    spelersLijst->StartSearch();
}

void TIntSpelerWijzigenForm::Toevoegen()
{
    const int groep = om_.kern.sel.HuidigeGroep;
    TGroepgegRij& c = p_.Competitiegegevens.Gegevens[groep];
    // Adding after the final round needs a confirmation. With a maximum of 9 rounds the question
    // appears once round 9 is entered, not at 8; a maximum of 0 skips it.
    if (c.MaxAantalRonden > 0 && c.LaatstIngevoerdeRonde >= c.MaxAantalRonden
        && !bericht_.Bevestigd(MessageKind::Information, lijsttekst::NaLaatsteRonde))
        return;
    bool toegevoegd = false;
    const SoortNieuweDeelnemer nieuw = NieuweDeelnemerVoor(c.Soortcompetitie == SoortCompetitie::Clubcompetitie, lijst_.team);
    // The selection dialog opens when there are candidates, and also when no new participant can
    // be created from here. Only with no candidates and a way to create one does the code go
    // straight to creating.
    if (!LeesKandidaten(om_, groep).empty() || !KanNieuweDeelnemerMaken(d_, nieuw)) {
        TToevoegenAanGroepForm dlg(p_, d_, this, &om_.kern.sel);
        toegevoegd = dlg.exec() == QDialog::Accepted; // it ends accepted when it entered anyone
    } else {
        if (!p_.AlgemeneGegevens.Ledenregistratie)
            bericht_.Meld(MessageKind::Warning, lijsttekst::GeenRegistratie);
        // No result counts as nothing added, so the list is not reloaded and no recalculation is
        // flagged.
        toegevoegd = MaakNieuweDeelnemer(d_, nieuw, this, om_.kern.sel).value_or(false);
    }
    // Whatever entered the competition marked it with its store.
    if (toegevoegd) {
        herberekenen_ = true;
        Vul();
    }
    spelersLijst->setFocus();
}

void TIntSpelerWijzigenForm::Verwijder()
{
    const int groep = om_.kern.sel.HuidigeGroep;
    if (spelersLijst->topLevelItemCount() > 0) {
        // Called for its side effect: afterwards at least one row is selected, so the question
        // below always concerns somebody.
        GekozenRij();
        if (!bericht_.Bevestigd(MessageKind::Information, lijsttekst::VerwijderVraag))
            return;
        std::vector<int> leden;
        for (int i = 0; i < spelersLijst->topLevelItemCount(); ++i)
            if (spelersLijst->topLevelItem(i)->isSelected())
                leden.push_back(spelersLijst->topLevelItem(i)->data(0, Qt::UserRole).toInt());
        std::optional<VerwijderUitkomst> u;
        {
            // The inner block ends the busy cursor before any of the messages below wait for the
            // user.
            BusyCursor bezig(p_.ui);
            u = VerwijderDeelnemers(FoutMelding{p_.ui, {}}, om_, groep, leden);
        }
        if (u && u->verwijderd + u->nietSpelend > 0)
            herberekenen_ = true;
        // One who stands in a paired round not yet entered stays, named as the list shows him.
        if (u)
            for (const VerwijderUitkomst::Ingedeeld& i : u->ingedeeld) {
                // Names come from lijst_, which still holds the rows from before the removal, so
                // these messages must come before Vul. Trimming drops the stray space when the
                // first or last name is empty.
                QString naam;
                for (const SpelersRij& r : lijst_.rijen)
                    if (r.LidNummer == i.lid)
                        naam = lijst_.team ? r.cellen[KolNaam] : (r.cellen[KolVoornaam] + QLatin1Char(' ') + r.cellen[KolNaam]).trimmed();
                p_.ui.message(MessageKind::Warning, bericht_(lijsttekst::Ingedeeld).arg(naam, QString::number(i.ronde)));
            }
        Vul();
    }
    // Also reached when the list was empty from the start, so pressing remove in an empty last
    // competition leads directly to the question about deleting it.
    spelersLijst->setFocus();
    spelersLijst->StartSearch();
    // The emptied last competition of the season may go.
    if (spelersLijst->topLevelItemCount() == 0 && groep == p_.Jaargegevens.AantalGroepen && groep > 1
        && bericht_.Bevestigd(MessageKind::Information, lijsttekst::CompetitieVerwijderen)) {
        // The season loses a competition: the program's current one stays within the count, and so
        // does the list's.
        const auto u = VerwijderLegeCompetitie(FoutMelding{p_.ui, {}}, om_, p_.sel, p_.Jaargegevens, groep);
        // If the list showed competition 4 and three remain, it moves to 3. The inner max keeps
        // the upper bound at 1 or more, because std::clamp requires the lower bound not to exceed
        // the upper.
        om_.kern.sel.HuidigeGroep = std::clamp(om_.kern.sel.HuidigeGroep, 1, std::max(1, p_.Jaargegevens.AantalGroepen));
        if (u && *u != CompetitieVerwijderen::Verwijderd)
            bericht_.Meld(MessageKind::Warning, lijsttekst::NietVerwijderd);
        // These flags concerned the emptied competition; left set, they would be applied to
        // whichever competition the list shows next.
        herberekenen_ = false;
        startwaarden_ = false;
        onthouden_ = 0;
        Vul();
    }
}

void TIntSpelerWijzigenForm::Teamspelers()
{
    if (spelersLijst->topLevelItemCount() == 0 || !Heeft(d_, TeamSpelers))
        return;
    const int rij = GekozenRij();
    if (rij < 0)
        return;
    // A true result means the team's players changed, which is handled like any other edit: reload
    // now, recalculate on leaving.
    if (Open(d_, TeamSpelers, this, Lidnummer{spelersLijst->topLevelItem(rij)->data(0, Qt::UserRole).toInt()}, om_.kern.sel)) {
        herberekenen_ = true;
        Vul();
    }
}

void TIntSpelerWijzigenForm::Overzicht()
{
    if (spelersLijst->topLevelItemCount() == 0)
        return;
    spelersLijst->StartSearch();
    const int rij = GekozenRij();
    if (rij < 0)
        return;
    const int lid = spelersLijst->topLevelItem(rij)->data(0, Qt::UserRole).toInt();
    // The details open only for a member who plays in the competition shown. No flag is set and no
    // reload follows.
    if (!SpeeltIn(om_, lid, om_.kern.sel.HuidigeGroep))
        return;
    TIntSpelergegevensForm dlg(p_, d_, lid, this, &om_.kern.sel);
    dlg.exec();
}

// Completes the postponed work for the competition still selected. Order matters: new start values
// are made before SorterenIntern, so the recalculation comes after them. Each flag is cleared once
// handled, so leaving again without new edits does not repeat that work.
void TIntSpelerWijzigenForm::VerlaatCompetitie()
{
    // The start values made here mark the competition with their store.
    const int groep = om_.kern.sel.HuidigeGroep;
    if (d_.TestHoogsteWaarde(groep))
        herberekenen_ = true;
    if (startwaarden_) {
        MaakStartWaarden(FoutMelding{p_.ui, {}}, om_, groep, standings::OpStartwaarde);
        startwaarden_ = false;
        herberekenen_ = true;
    }
    if (herberekenen_) {
        d_.SorterenIntern();
        herberekenen_ = false;
    }
}

void TIntSpelerWijzigenForm::KiesCompetitie(int groep)
{
    if (groep < 1 || groep > p_.Jaargegevens.AantalGroepen || groep == om_.kern.sel.HuidigeGroep)
        return;
    // Must precede the change of HuidigeGroep, because VerlaatCompetitie reads the competition to
    // finish from there.
    VerlaatCompetitie();
    om_.kern.sel.HuidigeGroep = groep;
    // The selection also carries the start and end round, which have to be set again for the new
    // competition before Vul reads it.
    BepaalStartenEindronde(p_.Competitiegegevens.Gegevens[groep], om_.kern.sel);
    onthouden_ = 0;
    zoekOpnieuw_ = true;
    Vul();
}

// The close button, Escape and the window's close box all end here, so the postponed recalculation
// is also done when the dialog closes.
void TIntSpelerWijzigenForm::reject()
{
    VerlaatCompetitie();
    QDialog::reject();
}

bool TIntSpelerWijzigenForm::eventFilter(QObject* o, QEvent* e)
{
    // F5 and F6, or 5 and 6 on the numeric keypad, step to the previous and next competition.
    if ((o == spelersLijst || o == competitieKeuze) && e->type() == QEvent::KeyPress
        && competitieStap.Toets(NavigatieStap(static_cast<const QKeyEvent*>(e))))
        return true;
    if (o == spelersLijst && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // With Num Lock on, the keypad's delete key arrives as a period or a comma, depending on
        // the keyboard layout. The modifier separates it from the ordinary punctuation keys, which
        // pass through.
        const bool keypad = k->modifiers() & Qt::KeypadModifier;
        if (k->key() == Qt::Key_Delete || (keypad && (k->key() == Qt::Key_Period || k->key() == Qt::Key_Comma))) {
            Verwijder();
            return true;
        }
        // Returning true stops the key here. Passed on, Enter could also reach the dialog and
        // press its default button, which is the change button.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Wijzig();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

} // namespace club

#include "moc_spelerslijstform.cpp"
