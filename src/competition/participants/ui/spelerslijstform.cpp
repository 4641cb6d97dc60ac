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


TIntSpelerWijzigenForm::TIntSpelerWijzigenForm(Programma& p, Diensten& d, QWidget* parent)
    : QDialog(parent), p_(p), om_(DeelnemersOmgevingVan(p)), d_(d)
{
    setObjectName(QStringLiteral("IntSpelerWijzigenForm"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    auto* v = new QVBoxLayout(this);
    auto* boven = new QHBoxLayout;
    BitBtn1 = Knop(this, 1, QStringLiteral("Sluit af"));
    BitBtn2 = Knop(this, 2, QStringLiteral("Help"));
    BitBtn3 = Knop(this, 3, QStringLiteral("Wijzig"));
    BitBtn14 = Knop(this, 14, QStringLiteral("Wijzig"));
    BitBtn4 = Knop(this, 4, QStringLiteral("Voeg toe"));
    BitBtn13 = Knop(this, 13, QStringLiteral("Voeg toe"));
    BitBtn5 = Knop(this, 5, QStringLiteral("Verwijder"));
    BitBtn15 = Knop(this, 15, QStringLiteral("Verwijder"));
    BitBtn12 = Knop(this, 12, QStringLiteral("Teamspelers"));
    BitBtn6 = Knop(this, 6, QStringLiteral("Tekst"));
    BitBtn7 = Knop(this, 7, QStringLiteral("HTML"));
    BitBtn8 = Knop(this, 8, QStringLiteral("Print"));
    BitBtn9 = Knop(this, 9, QStringLiteral("JPG"));
    auto* knoppen = new QHBoxLayout;
    for (QPushButton* k : {BitBtn1, BitBtn2, BitBtn3, BitBtn14, BitBtn4, BitBtn13, BitBtn5, BitBtn15, BitBtn12, BitBtn6,
                           BitBtn7, BitBtn8, BitBtn9})
        knoppen->addWidget(k);
    knoppen->addStretch(1);
    boven->addStretch(1);
    boven->addWidget(Label(this, 1, QStringLiteral("Soort competitie:")));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Edit1->setMinimumWidth(130);
    boven->addWidget(Edit1);
    boven->addWidget(Label(this, 2, QStringLiteral("Competitie:")));
    BitBtn10 = Knop(this, 10, QStringLiteral("<"));
    MyComboBox1 = new TCompetitieKeuze(this);
    MyComboBox1->setObjectName(QStringLiteral("MyComboBox1"));
    MyComboBox1->setMinimumWidth(200);
    BitBtn11 = Knop(this, 11, QStringLiteral(">"));
    for (QPushButton* k : {BitBtn10, BitBtn11})
        k->setMaximumWidth(32);
    boven->addWidget(BitBtn10);
    boven->addWidget(MyComboBox1);
    boven->addWidget(BitBtn11);
    v->addLayout(boven);

    MyListView1 = new TMyListView(this);
    MyListView1->setObjectName(QStringLiteral("MyListView1"));
    MyListView1->setRootIsDecorated(false);
    MyListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    MyListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MyListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MyListView1->setFormaat(p.Formaatinstellingen);
    MyListView1->header()->setStretchLastSection(false);
    MyListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    MyListView1->installEventFilter(this);
    MyComboBox1->installEventFilter(this);
    ZetRijKleuren(MyListView1);
    v->addWidget(MyListView1, 1);

    auto* onder = new QHBoxLayout;
    onder->addLayout(knoppen, 1);
    onder->addWidget(Label(this, 3, QStringLiteral("Aantal spelers:")));
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setMinimumWidth(40);
    onder->addWidget(Label4);
    v->addLayout(onder);

    uitvoer_ = std::make_unique<LijstUitvoer>(p, d, this, spelerslijst::Hmnu, spelerslijst::Mnu, spelerslijst::Smnu,
                                              spelerslijst::Prog);
    uitvoer_->Lijstweergave = MyListView1;

    connect(BitBtn1, &QPushButton::clicked, this, &TIntSpelerWijzigenForm::reject);
    BitBtn2->setIcon(HelpIcoon());
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        ToonHelp(d_, HelpOnderwerp::Deelnemers);
        MyListView1->setFocus();
    });
    for (QPushButton* k : {BitBtn3, BitBtn14})
        connect(k, &QPushButton::clicked, this, &TIntSpelerWijzigenForm::Wijzig);
    for (QPushButton* k : {BitBtn4, BitBtn13})
        connect(k, &QPushButton::clicked, this, &TIntSpelerWijzigenForm::Toevoegen);
    for (QPushButton* k : {BitBtn5, BitBtn15})
        connect(k, &QPushButton::clicked, this, &TIntSpelerWijzigenForm::Verwijder);
    connect(BitBtn12, &QPushButton::clicked, this, &TIntSpelerWijzigenForm::Teamspelers);
    connect(BitBtn6, &QPushButton::clicked, this, [this] { uitvoer_->MaakTekstbestand(Beschrijving()); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { uitvoer_->MaakHTMLbestand(Beschrijving()); });
    connect(BitBtn8, &QPushButton::clicked, this, [this] { uitvoer_->PrintLijst(Beschrijving()); });
    connect(BitBtn9, &QPushButton::clicked, this, [this] { uitvoer_->SlaOpAlsJPG(Beschrijving()); });
    connect(BitBtn10, &QPushButton::clicked, this, [this] { KiesCompetitie(om_.kern.sel.HuidigeGroep - 1); });
    connect(BitBtn11, &QPushButton::clicked, this, [this] { KiesCompetitie(om_.kern.sel.HuidigeGroep + 1); });
    connect(MyComboBox1, &QComboBox::activated, this, [this](int index) {
        if (vullen_)
            return;
        const std::optional<int> gekozen = MyComboBox1->Groep(index);
        if (!gekozen)
            return;
        const int groep = *gekozen;
        if (groep < 1 || groep > p_.Jaargegevens.AantalGroepen) {
            p_.ui.message(MessageKind::Warning, bericht_(spelerslijst::BuitenBereik).arg(p_.Jaargegevens.AantalGroepen));
            return;
        }
        KiesCompetitie(groep);
    });
    connect(MyListView1, &QTreeWidget::itemDoubleClicked, this, [this] { Wijzig(); });
    connect(MyListView1, &QWidget::customContextMenuRequested, this, [this] { Overzicht(); });

    LeesObjectTekst(p_, spelerslijst::Hmnu, spelerslijst::Mnu, spelerslijst::Smnu, spelerslijst::Prog, this);
    Vul();
}

TIntSpelerWijzigenForm::~TIntSpelerWijzigenForm() = default;

void TIntSpelerWijzigenForm::Knoppen()
{
    const bool team = lijst_.team;
    BitBtn3->setVisible(!team);
    BitBtn4->setVisible(!team);
    BitBtn5->setVisible(!team);
    BitBtn14->setVisible(team);
    BitBtn13->setVisible(team);
    BitBtn15->setVisible(team);
    BitBtn12->setVisible(team);
    BitBtn12->setEnabled(Heeft(d_, TeamSpelers));
    (team ? BitBtn14 : BitBtn3)->setDefault(true);
    BitBtn10->setEnabled(om_.kern.sel.HuidigeGroep > 1);
    BitBtn11->setEnabled(om_.kern.sel.HuidigeGroep < p_.Jaargegevens.AantalGroepen);
}

void TIntSpelerWijzigenForm::Vul()
{
    vullen_ = true;
    BusyCursor bezig(p_.ui);
    p_.ui.status(bericht_(19));
    const int groep = om_.kern.sel.HuidigeGroep;
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[groep];
    const QScreen* scherm = screen();
    const NaamBreedtes b = BepaalNaamlengte(LijstOmgeving::Van(p_), groep, AlleSpelers, scherm ? scherm->size().width() : 1024);
    bv_ = b.BreedteVoornaam;
    bn_ = b.BreedteNaam;
    bs_ = b.BreedteSpelersnaam;
    if (std::optional<SpelersLijst> l = LeesSpelersLijst(FoutMelding{p_.ui, {}}, om_, groep, bv_, bn_)) {
        lijst_ = std::move(*l);
    } else {
        lijst_ = SpelersLijst{};
        lijst_.groep = groep;
    }

    const QString titel = bericht_(spelerslijst::Titel);
    setWindowTitle(titel + QLatin1Char(' ') + p_.Seizoen());
    Edit1->setText(bericht_(IsOpenToernooi(c) ? spelerslijst::OpenToernooi : spelerslijst::Clubcompetitie));
    MyComboBox1->Vul(p_.Competitiegegevens, p_.Jaargegevens.AantalGroepen, groep);
    MyComboBox1->StartSearch();
    Knoppen();

    MyListView1->clear();
    const int kolommen = lijst_.subgroepen ? AantalKolommen : AantalKolommen - 1;
    MyListView1->setColumnCount(kolommen);
    QStringList koppen;
    for (int k = 0; k < kolommen; ++k)
        koppen << lijst_.kolomKoppen[k];
    MyListView1->setHeaderLabels(koppen);
    const QFontMetrics fm(MyListView1->font());
    const int teken = fm.horizontalAdvance(QLatin1Char('n'));
    for (int k = 0; k < kolommen; ++k) {
        int breedte = std::max<int>(teken * (int(koppen[k].size()) + 2), 60);
        if (k == KolVoornaam)
            breedte = lijst_.team ? 0 : std::max(breedte, teken * (bv_ + 2));
        else if (k == KolNaam)
            breedte = std::max(breedte, teken * ((lijst_.team ? bs_ : bn_) + 2));
        else if (k == KolStAfwReden || k == KolVolgAfwReden)
            breedte = std::max(breedte, teken * 15);
        MyListView1->setColumnWidth(k, breedte);
        const bool links = k == KolVoornaam || k == KolNaam || k == KolStAfwReden || k == KolVolgAfwReden;
        MyListView1->headerItem()->setTextAlignment(k, links ? Qt::AlignLeft : Qt::AlignRight);
    }
    MyListView1->setColumnHidden(KolVoornaam, lijst_.team);
    for (const SpelersRij& r : lijst_.rijen) {
        auto* item = new QTreeWidgetItem;
        for (int k = 0; k < kolommen; ++k) {
            item->setText(k, r.cellen[k]);
            const bool links = k == KolVoornaam || k == KolNaam || k == KolStAfwReden || k == KolVolgAfwReden;
            item->setTextAlignment(k, (links ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        }
        item->setData(0, Qt::UserRole, r.LidNummer);
        MyListView1->addTopLevelItem(item);
    }
    if (zoekOpnieuw_) {
        MyListView1->SetStartPos(2, 1);
        zoekOpnieuw_ = false;
    }
    MyListView1->StartSearch();
    const int n = MyListView1->topLevelItemCount();
    if (n > 0) {
        onthouden_ = std::max(0, std::min(onthouden_, n - 1));
        QTreeWidgetItem* item = MyListView1->topLevelItem(onthouden_);
        MyListView1->setCurrentItem(item);
        item->setSelected(true);
        MyListView1->scrollToItem(item);
    }
    Label4->setText(QString::number(n));
    p_.ui.status(QString());
    MyListView1->setFocus();
    vullen_ = false;
}

listkit::ListDescription TIntSpelerWijzigenForm::Beschrijving() const
{
    // The rows in the order the list shows them (also after a click on a column heading).
    SpelersLijst getoond = lijst_;
    getoond.rijen.clear();
    for (int i = 0; i < MyListView1->topLevelItemCount(); ++i) {
        const int lid = MyListView1->topLevelItem(i)->data(0, Qt::UserRole).toInt();
        for (const SpelersRij& r : lijst_.rijen)
            if (r.LidNummer == lid) {
                getoond.rijen.push_back(r);
                break;
            }
    }
    return SpelersLijstBeschrijving(om_, getoond, bv_, bn_, bs_);
}

int TIntSpelerWijzigenForm::GekozenRij()
{
    QTreeWidgetItem* item = MyListView1->currentItem();
    if (!item && !MyListView1->selectedItems().isEmpty())
        item = MyListView1->selectedItems().front();
    if (!item)
        item = MyListView1->topLevelItem(0);
    if (!item)
        return -1;
    if (!item->isSelected()) {
        MyListView1->clearSelection();
        item->setSelected(true);
    }
    MyListView1->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    onthouden_ = MyListView1->indexOfTopLevelItem(item);
    return onthouden_;
}

void TIntSpelerWijzigenForm::Wijzig()
{
    if (MyListView1->topLevelItemCount() == 0) {
        bericht_.Meld(MessageKind::Warning, spelerslijst::LegeLijst);
        return;
    }
    if (GekozenRij() < 0)
        return;
    LijstweergaveNavigatie navigatie(MyListView1);
    TWijzigIntSpelerForm editor(p_, d_, 0, &navigatie, this, &om_.kern.sel);
    const int uitkomst = editor.exec();
    onthouden_ = std::max(0, navigatie.Huidig());
    if (uitkomst == StartwaardenGewijzigd)
        startwaarden_ = true;
    if (uitkomst == StartwaardenGewijzigd || uitkomst == DataGewijzigd) {
        herberekenen_ = true;
        Vul();
    }
    MyListView1->setFocus();
    MyListView1->StartSearch();
}

void TIntSpelerWijzigenForm::Toevoegen()
{
    const int groep = om_.kern.sel.HuidigeGroep;
    TGroepgegRij& c = p_.Competitiegegevens.Gegevens[groep];
    if (c.MaxAantalRonden > 0 && c.LaatstIngevoerdeRonde >= c.MaxAantalRonden
        && !bericht_.Bevestigd(MessageKind::Information, spelerslijst::NaLaatsteRonde))
        return;
    bool toegevoegd = false;
    const SoortNieuweDeelnemer nieuw = NieuweDeelnemerVoor(c.Soortcompetitie == SoortCompetitie::Clubcompetitie, lijst_.team);
    if (!LeesKandidaten(p_.db, c, om_.kern.sel.HuidigJaar, groep).empty() || !KanNieuweDeelnemerMaken(d_, nieuw)) {
        TToevoegenAanGroepForm dlg(p_, d_, this, &om_.kern.sel);
        toegevoegd = dlg.exec() == QDialog::Accepted; // it ends accepted when it entered anyone
    } else {
        if (!p_.AlgemeneGegevens.Ledenregistratie)
            bericht_.Meld(MessageKind::Warning, spelerslijst::GeenRegistratie);
        toegevoegd = MaakNieuweDeelnemer(d_, nieuw, this, om_.kern.sel).value_or(false);
    }
    if (toegevoegd) {
        herberekenen_ = true;
        c.Sorteren = true;
        Vul();
    }
    MyListView1->setFocus();
}

void TIntSpelerWijzigenForm::Verwijder()
{
    const int groep = om_.kern.sel.HuidigeGroep;
    if (MyListView1->topLevelItemCount() > 0) {
        GekozenRij();
        if (!bericht_.Bevestigd(MessageKind::Information, spelerslijst::VerwijderVraag))
            return;
        std::vector<int> leden;
        for (int i = 0; i < MyListView1->topLevelItemCount(); ++i)
            if (MyListView1->topLevelItem(i)->isSelected())
                leden.push_back(MyListView1->topLevelItem(i)->data(0, Qt::UserRole).toInt());
        std::optional<VerwijderUitkomst> u;
        {
            BusyCursor bezig(p_.ui);
            u = VerwijderDeelnemers(FoutMelding{p_.ui, {}}, p_.db, p_.Competitiegegevens, om_.kern.sel.HuidigJaar, groep, leden);
        }
        if (u && u->verwijderd + u->nietSpelend > 0)
            herberekenen_ = true;
        Vul();
    }
    MyListView1->setFocus();
    MyListView1->StartSearch();
    // The emptied last competition of the season may go.
    if (MyListView1->topLevelItemCount() == 0 && groep == p_.Jaargegevens.AantalGroepen && groep > 1
        && bericht_.Bevestigd(MessageKind::Information, spelerslijst::CompetitieVerwijderen)) {
        // The season loses a competition: the program's current one stays within the count, and so
        // does the list's.
        const auto u = VerwijderCompetitie(FoutMelding{p_.ui, {}}, p_.db, p_.sel, p_.Jaargegevens, p_.Competitiegegevens, groep);
        om_.kern.sel.HuidigeGroep = std::clamp(om_.kern.sel.HuidigeGroep, 1, std::max(1, p_.Jaargegevens.AantalGroepen));
        if (u && *u != CompetitieVerwijderen::Verwijderd)
            bericht_.Meld(MessageKind::Warning, 18);
        herberekenen_ = false;
        startwaarden_ = false;
        onthouden_ = 0;
        Vul();
    }
}

void TIntSpelerWijzigenForm::Teamspelers()
{
    if (MyListView1->topLevelItemCount() == 0 || !Heeft(d_, TeamSpelers))
        return;
    const int rij = GekozenRij();
    if (rij < 0)
        return;
    if (Open(d_, TeamSpelers, this, Lidnummer{MyListView1->topLevelItem(rij)->data(0, Qt::UserRole).toInt()}, om_.kern.sel)) {
        herberekenen_ = true;
        p_.Competitiegegevens.Gegevens[om_.kern.sel.HuidigeGroep].Sorteren = true;
        Vul();
    }
}

void TIntSpelerWijzigenForm::Overzicht()
{
    if (MyListView1->topLevelItemCount() == 0)
        return;
    MyListView1->StartSearch();
    const int rij = GekozenRij();
    if (rij < 0)
        return;
    const int lid = MyListView1->topLevelItem(rij)->data(0, Qt::UserRole).toInt();
    if (!SpeeltIn(p_.db, lid, om_.kern.sel.HuidigeGroep))
        return;
    TIntSpelergegevensForm dlg(p_, d_, lid, this, &om_.kern.sel);
    dlg.exec();
}

void TIntSpelerWijzigenForm::VerlaatCompetitie()
{
    const int groep = om_.kern.sel.HuidigeGroep;
    TGroepgegRij& c = p_.Competitiegegevens.Gegevens[groep];
    if (d_.TestHoogsteWaarde(groep)) {
        herberekenen_ = true;
        c.Sorteren = true;
    }
    if (startwaarden_) {
        standings::BepaalStartWaarden(FoutMelding{p_.ui, {}}, p_.db, om_.kern.sel, p_.Competitiegegevens, p_.Jaargegevens.AantalGroepen,
                                      groep, standings::OpStartwaarde);
        startwaarden_ = false;
        herberekenen_ = true;
        c.Sorteren = true;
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
    VerlaatCompetitie();
    om_.kern.sel.HuidigeGroep = groep;
    BepaalStartenEindronde(p_.Competitiegegevens.Gegevens[groep], om_.kern.sel);
    onthouden_ = 0;
    zoekOpnieuw_ = true;
    Vul();
}

void TIntSpelerWijzigenForm::reject()
{
    VerlaatCompetitie();
    QDialog::reject();
}

bool TIntSpelerWijzigenForm::eventFilter(QObject* o, QEvent* e)
{
    if ((o == MyListView1 || o == MyComboBox1) && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool keypad = k->modifiers() & Qt::KeypadModifier;
        // F5 and F6, or 5 and 6 on the numeric keypad, step to the previous and next competition.
        if (k->key() == Qt::Key_F5 || (keypad && k->key() == Qt::Key_5)) {
            KiesCompetitie(om_.kern.sel.HuidigeGroep - 1);
            return true;
        }
        if (k->key() == Qt::Key_F6 || (keypad && k->key() == Qt::Key_6)) {
            KiesCompetitie(om_.kern.sel.HuidigeGroep + 1);
            return true;
        }
    }
    if (o == MyListView1 && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool keypad = k->modifiers() & Qt::KeypadModifier;
        if (k->key() == Qt::Key_Delete || (keypad && (k->key() == Qt::Key_Period || k->key() == Qt::Key_Comma))) {
            Verwijder();
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Wijzig();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

} // namespace club

#include "moc_spelerslijstform.cpp"
