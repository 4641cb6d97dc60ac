/*
 * Shows persons in a list, lets the user pick some and passes the picked row positions to the
 * session object, which works out the addresses and saves them. The constructor builds the widgets
 * and columns once, and each showing refills the rows from the session. Program and user
 * selections raise the same signal, so one flag marks filling and another records that the user
 * chose something, which decides whether closing has a choice to ask about. The edit function is
 * registered from outside and shared by all pickers.
 */
#include "emailadressenform.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/rijkleuren.h"
#include "app/ui/kit/schaal.h"
#include "tekst/listui.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

namespace club {

namespace {

// The static inside the function is built on the first call, so registering works whatever the
// order in which other statics start. The function stays empty until something is registered.
WijzigSpelerDialoog& wijzigSpeler()
{
    static WijzigSpelerDialoog d;
    return d;
}

} // namespace

// Register before a picker is built: the constructor tests the function once to decide whether its
// edit button is shown.
void RegistreerWijzigSpelerDialoog(WijzigSpelerDialoog dialoog)
{
    wijzigSpeler() = std::move(dialoog);
}

// Members are built in the order of their declaration, so Adressen and Naam exist before sessie_
// receives them, and sessie_ before sluiter_ does. Keep that order in the class.
TEmailadressenForm::TEmailadressenForm(Programma& p, Diensten& d, QWidget* parent)
    : TSessieDialoog(parent), p_(p), d_(d), sessie_(Omgeving::Van(p), Adressen, Naam),
      sluiter_(*this, p.ui, sessie_, p.Bericht(tekst::Emailadressen::Overnemen))
{
    // The selection the picker makes itself on filling is no choice of the user's.
    sluiter_.VoorVraag([this] { sessie_.Kies(gekozen_ ? GekozenPosities(personenLijst) : std::vector<int>{}); });
    setObjectName(QStringLiteral("EmailadressenForm"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const Schaal S(*this);

    kiesKnop = benoemd::Knop(this, 1, QStyle::SP_DialogOkButton);
    annuleerKnop = benoemd::Knop(this, 2, QStyle::SP_DialogCancelButton);
    wijzigPersoonKnop = benoemd::Knop(this, 3, QStyle::SP_FileDialogDetailedView);
    helpKnop = benoemd::Knop(this, 4, QStyle::SP_DialogHelpButton);
    // The buttons side by side at the top, each 90 by 28.
    int x = 8;
    // The step of 94 leaves 4 between buttons 90 wide: their left edges are 8, 102, 196 and 290
    // before scaling.
    for (QPushButton* b : {kiesKnop, annuleerKnop, wijzigPersoonKnop, helpKnop}) {
        b->setGeometry(S(x), S(6), S(90), S(28));
        x += 94;
    }
    kiesKnop->setDefault(true);
    connect(kiesKnop, &QPushButton::clicked, this, &TEmailadressenForm::Kies);
    // "Annuleer" asks about a choice made, as Escape and the close box do.
    sluiter_.VerbindAnnuleer(annuleerKnop);
    connect(wijzigPersoonKnop, &QPushButton::clicked, this, &TEmailadressenForm::WijzigPersoon);
    connect(helpKnop, &QPushButton::clicked, this, &TEmailadressenForm::Help);
    // Without the person edit dialog its button is left out, and the help button closes up.
    if (!wijzigSpeler()) {
        wijzigPersoonKnop->hide();
        helpKnop->move(wijzigPersoonKnop->pos());
    }

    personenLijst = new TMyListView(this);
    personenLijst->setObjectName(QStringLiteral("MyListView1"));
    personenLijst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Sixteen characters of a surname fit the 120 pixels of its column.
    QFont f(QStringLiteral("Courier New"), 8);
    // The hint makes Qt choose another fixed-width font where Courier New is not installed.
    f.setStyleHint(QFont::Monospace);
    personenLijst->setFont(f);
    ZetRijKleuren(personenLijst);
    connect(personenLijst, &QTreeWidget::itemDoubleClicked, this, [this] { Kies(); });
    connect(personenLijst, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!vullen_)
            gekozen_ = true;
    });
    MaakKolommen();
}

// Sizes the list from its columns and font, and the window from the list, so the font must be set
// before this runs.
void TEmailadressenForm::MaakKolommen()
{
    const Schaal S(*this);
    personenLijst->clear();
    personenLijst->setColumnCount(3);
    personenLijst->setHeaderLabels({QStringLiteral("Voornaam"), QStringLiteral("Naam"), QStringLiteral("Email adres")});
    const int breedtes[] = {S(100), S(120), S(200)};
    for (int i = 0; i < 3; ++i)
        personenLijst->setColumnWidth(i, breedtes[i]);
    const int scroll = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int lijstBreedte = scroll + breedtes[0] + breedtes[1] + breedtes[2] + 4;
    const int regel = qMax(VolleRegelHoogte(personenLijst->font()) + 4, 16);
    const QScreen* scherm = QGuiApplication::primaryScreen();
    const int schermHoogte = scherm ? scherm->availableGeometry().height() : 768;
    // The division rounds down to whole rows. With rows of 20, a screen of 768 and SchermRegels
    // 25, the screen allows 31 * 20 + 28 = 648 and the setting 25 * 20 + 28 = 528, so the list
    // becomes 528 high.
    const int lijstHoogte = qMin((schermHoogte - 130) / regel * regel + 28, p_.SchermRegels * regel + 28);
    const int top = S(42);
    personenLijst->setGeometry(S(10), top, lijstBreedte, lijstHoogte);
    setFixedSize(lijstBreedte + S(25), lijstHoogte + S(80));
    if (scherm)
        move(scherm->availableGeometry().center().x() - width() / 2, y());
    // Typing finds a person by surname, then first name.
    personenLijst->ZoekOpNaam(2, 1);
    personenLijst->StartSearch();
    kolommenTeMaken_ = false;
}

// The flag is cleared on each showing, so a choice made in an earlier one does not count.
// huidigeRij_ is kept, so the list reopens on the row last edited.
void TEmailadressenForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    gekozen_ = false;
    VulListView();
}

void TEmailadressenForm::VulListView()
{
    // The row selected on filling is the program's, not a choice of the user.
    vullen_ = true;
    // Read on each filling, so a caller can set MultiSelect after building the form.
    personenLijst->setSelectionMode(MultiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    if (kolommenTeMaken_)
        MaakKolommen();
    else
        personenLijst->clear();
    LeesObjectTekst(p_, tekst::Emailadressen::plaats, this);
    sessie_.LeesPersonen();
    for (const EmailPersoon& ps : sessie_.Personen()) {
        auto* item = new QTreeWidgetItem(personenLijst, {ps.Voornaam, ps.Naam, ps.Email});
        // WijzigPersoon reads the person number back from here, as a row's position can change
        // when the list is refilled.
        item->setData(0, Qt::UserRole, ps.Spelernummer);
    }
    // An empty or shortened list can leave the remembered row out of range; then no row is
    // selected here.
    if (huidigeRij_ >= 0 && huidigeRij_ < personenLijst->topLevelItemCount()) {
        QTreeWidgetItem* it = personenLijst->topLevelItem(huidigeRij_);
        personenLijst->setCurrentItem(it);
        it->setSelected(true);
        personenLijst->scrollToItem(it);
    }
    vullen_ = false;
    personenLijst->setFocus();
}

void TEmailadressenForm::Kies()
{
    sessie_.Kies(GekozenPosities(personenLijst));
    // The dialog ends either way; a false result from Opslaan only makes it end as rejected.
    done(sessie_.Opslaan() ? Accepted : Rejected);
}

// The returned copy still refers to this form and its session, so it must not outlive them.
SessieSluiter TEmailadressenForm::Sluiter()
{
    return sluiter_;
}

void TEmailadressenForm::WijzigPersoon()
{
    if (personenLijst->topLevelItemCount() == 0) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(tekst::Emailadressen::GeenSpelers));
        return;
    }
    // Without a selection the first row is edited; the empty list was turned away above.
    QTreeWidgetItem* it = GekozenRij(personenLijst);
    if (!it)
        it = personenLijst->topLevelItem(0);
    huidigeRij_ = personenLijst->indexOfTopLevelItem(it);
    if (!wijzigSpeler())
        return;
    const std::optional<int> na = wijzigSpeler()(this, it->data(0, Qt::UserRole).toInt());
    if (!na)
        return;
    // The refill selects the old row position first. The loop then looks for the returned number,
    // since the person may have moved or the dialog may have ended on someone else. If no row has
    // that number, the old position stays selected.
    VulListView();
    // VulListView has switched the flag off again, and this selection is not the user's either.
    vullen_ = true;
    for (int i = 0; i < personenLijst->topLevelItemCount(); ++i)
        if (personenLijst->topLevelItem(i)->data(0, Qt::UserRole).toInt() == *na) {
            huidigeRij_ = i;
            personenLijst->clearSelection();
            personenLijst->setCurrentItem(personenLijst->topLevelItem(i));
            personenLijst->topLevelItem(i)->setSelected(true);
            personenLijst->scrollToItem(personenLijst->topLevelItem(i));
        }
    vullen_ = false;
}

void TEmailadressenForm::Help()
{
    ToonHelp(d_, HelpOnderwerp::Emailadressen);
    personenLijst->setFocus();
}

} // namespace club

#include "moc_emailadressenform.cpp"
