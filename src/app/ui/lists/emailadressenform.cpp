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

#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

namespace club {

namespace {

constexpr int Hmnu = 1, Mnu = 1, Smnu = 1, Prog = 2;
constexpr Berichtenblok Blok{Hmnu, Mnu, Smnu, Prog};
constexpr int MsgGeenSpelers = 1, MsgOvernemen = 2;

WijzigSpelerDialoog& wijzigSpeler()
{
    static WijzigSpelerDialoog d;
    return d;
}

} // namespace

void RegistreerWijzigSpelerDialoog(WijzigSpelerDialoog dialoog)
{
    wijzigSpeler() = std::move(dialoog);
}

TEmailadressenForm::TEmailadressenForm(Programma& p, Diensten& d, QWidget* parent) : QDialog(parent), p_(p), d_(d)
{
    setObjectName(QStringLiteral("EmailadressenForm"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const double schaal = logicalDpiX() / 96.0;
    auto S = [schaal](int px) { return qRound(px * schaal); };

    BitBtn1 = benoemd::Knop(this, 1, QStyle::SP_DialogOkButton);
    BitBtn2 = benoemd::Knop(this, 2, QStyle::SP_DialogCancelButton);
    BitBtn3 = benoemd::Knop(this, 3, QStyle::SP_FileDialogDetailedView);
    BitBtn4 = benoemd::Knop(this, 4, QStyle::SP_DialogHelpButton);
    // The buttons side by side at the top, each 90 by 28.
    int x = 8;
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4}) {
        b->setGeometry(S(x), S(6), S(90), S(28));
        x += 94;
    }
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TEmailadressenForm::Kies);
    // "Annuleer" says what it does; the other ways of closing ask (reject).
    connect(BitBtn2, &QPushButton::clicked, this, [this] { done(Rejected); });
    connect(BitBtn3, &QPushButton::clicked, this, &TEmailadressenForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TEmailadressenForm::BitBtn4Click);
    // Without the person edit dialog its button is left out, and the help button closes up.
    if (!wijzigSpeler()) {
        BitBtn3->hide();
        BitBtn4->move(BitBtn3->pos());
    }

    MyListView1 = new TMyListView(this);
    MyListView1->setObjectName(QStringLiteral("MyListView1"));
    MyListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Sixteen characters of a surname fit the 120 pixels of its column.
    QFont f(QStringLiteral("Courier New"), 8);
    f.setStyleHint(QFont::Monospace);
    MyListView1->setFont(f);
    ZetRijKleuren(MyListView1);
    connect(MyListView1, &QTreeWidget::itemDoubleClicked, this, [this] { Kies(); });
    connect(MyListView1, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!vullen_)
            gekozen_ = true;
    });
    MaakKolommen();
}

void TEmailadressenForm::MaakKolommen()
{
    const double schaal = logicalDpiX() / 96.0;
    MyListView1->clear();
    MyListView1->setColumnCount(3);
    MyListView1->setHeaderLabels({QStringLiteral("Voornaam"), QStringLiteral("Naam"), QStringLiteral("Email adres")});
    const int breedtes[] = {int(100 * schaal), int(120 * schaal), int(200 * schaal)};
    for (int i = 0; i < 3; ++i)
        MyListView1->setColumnWidth(i, breedtes[i]);
    const int scroll = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int lijstBreedte = scroll + breedtes[0] + breedtes[1] + breedtes[2] + 4;
    const int regel = qMax(VolleRegelHoogte(MyListView1->font()) + 4, 16);
    const QScreen* scherm = QGuiApplication::primaryScreen();
    const int schermHoogte = scherm ? scherm->availableGeometry().height() : 768;
    const int lijstHoogte = qMin((schermHoogte - 130) / regel * regel + 28, p_.SchermRegels * regel + 28);
    const int top = qRound(42 * schaal);
    MyListView1->setGeometry(qRound(10 * schaal), top, lijstBreedte, lijstHoogte);
    setFixedSize(lijstBreedte + qRound(25 * schaal), lijstHoogte + qRound(80 * schaal));
    if (scherm)
        move(scherm->availableGeometry().center().x() - width() / 2, y());
    // Typing searches the surname.
    MyListView1->SetStartPos(2, 1);
    MyListView1->StartSearch();
    kolommenTeMaken_ = false;
}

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
    MyListView1->setSelectionMode(MultiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    if (kolommenTeMaken_)
        MaakKolommen();
    else
        MyListView1->clear();
    LeesObjectTekst(p_, Hmnu, Mnu, Smnu, Prog, this);
    personen_ = LeesEmailPersonen(p_.db);
    for (const EmailPersoon& ps : personen_) {
        auto* item = new QTreeWidgetItem(MyListView1, {ps.Voornaam, ps.Naam, ps.Email});
        item->setData(0, Qt::UserRole, ps.Spelernummer);
    }
    if (huidigeRij_ >= 0 && huidigeRij_ < MyListView1->topLevelItemCount()) {
        QTreeWidgetItem* it = MyListView1->topLevelItem(huidigeRij_);
        MyListView1->setCurrentItem(it);
        it->setSelected(true);
        MyListView1->scrollToItem(it);
    }
    vullen_ = false;
    MyListView1->setFocus();
}

std::vector<EmailPersoon> TEmailadressenForm::Gekozen() const
{
    std::vector<EmailPersoon> gekozen;
    for (int i = 0; i < MyListView1->topLevelItemCount(); ++i)
        if (MyListView1->topLevelItem(i)->isSelected() && size_t(i) < personen_.size())
            gekozen.push_back(personen_[size_t(i)]);
    return gekozen;
}

void TEmailadressenForm::Kies()
{
    done(VoegAdressenToe(Adressen, Naam, Gekozen()) ? Accepted : Rejected);
}

bool TEmailadressenForm::KeuzeOpen() const
{
    QString adressen = Adressen;
    QString naam;
    return gekozen_ && VoegAdressenToe(adressen, naam, Gekozen());
}

void TEmailadressenForm::reject()
{
    SluitMetVraag(*this, p_.ui, KeuzeOpen(), Formberichten(p_, Blok)(MsgOvernemen),
                  [this] { return VoegAdressenToe(Adressen, Naam, Gekozen()); });
}

void TEmailadressenForm::BitBtn3Click()
{
    if (MyListView1->topLevelItemCount() == 0) {
        Formberichten(p_, Blok).Meld(MessageKind::Warning, MsgGeenSpelers);
        return;
    }
    QTreeWidgetItem* it = GekozenRij(MyListView1);
    if (!it)
        it = MyListView1->topLevelItem(0);
    huidigeRij_ = MyListView1->indexOfTopLevelItem(it);
    if (!wijzigSpeler())
        return;
    const std::optional<int> na = wijzigSpeler()(this, it->data(0, Qt::UserRole).toInt());
    if (!na)
        return;
    VulListView();
    vullen_ = true;
    for (int i = 0; i < MyListView1->topLevelItemCount(); ++i)
        if (MyListView1->topLevelItem(i)->data(0, Qt::UserRole).toInt() == *na) {
            huidigeRij_ = i;
            MyListView1->clearSelection();
            MyListView1->setCurrentItem(MyListView1->topLevelItem(i));
            MyListView1->topLevelItem(i)->setSelected(true);
            MyListView1->scrollToItem(MyListView1->topLevelItem(i));
        }
    vullen_ = false;
}

void TEmailadressenForm::BitBtn4Click()
{
    ToonHelp(d_, HelpOnderwerp::Emailadressen);
    MyListView1->setFocus();
}

} // namespace club

#include "moc_emailadressenform.cpp"
