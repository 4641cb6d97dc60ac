#include "lidbewerkenform.h"

#include "deelnemereditors.h"
#include "bewerkhulp.h"
#include "ledenui.h"
#include "spelerbewerkenform.h"

#include "app/state/diensten.h"
#include "federation/poorten.h"
#include "finance/poorten.h"
#include "app/state/helponderwerpen.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/datumveld.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "members/lidtoevoegen.h"

#include <QCalendarWidget>
#include <algorithm>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

using benoemd::Knop;

TWijzigLidForm::TWijzigLidForm(Programma& p, Diensten& d, std::vector<int> leden, int rij, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), leden_(std::move(leden))
{
    rij_ = leden_.empty() ? 0 : qBound(0, rij, int(leden_.size()) - 1);
    setObjectName(QStringLiteral("WijzigLidForm"));
    setWindowTitle(QStringLiteral("Wijzig Lid"));
    const double schaal = logicalDpiX() / 96.0;
    auto S = [schaal](int px) { return qRound(px * schaal); };
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(S(16), S(12), S(16), S(10));
    auto* vorm = new QFormLayout;
    auto* naamLabel = new QLabel(QStringLiteral("Naam:"), this);
    naamLabel->setObjectName(QStringLiteral("Label2"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont vet = Label1->font();
    vet.setBold(true);
    Label1->setFont(vet);
    Label1->setMinimumHeight(VolleRegelHoogte(vet)); // a name's accented capitals whole
    vorm->addRow(naamLabel, Label1);
    MyComboBox1 = new TMyComboBox(this);
    MyComboBox1->setObjectName(QStringLiteral("MyComboBox1"));
    MyComboBox1->addItems(SoortLidWoorden(LedenVan(p)));
    MyComboBox2 = new TMyComboBox(this);
    MyComboBox2->setObjectName(QStringLiteral("MyComboBox2"));
    MyComboBox2->addItems(Soort2LidWoorden(LedenVan(p)));
    auto* soorten = new QHBoxLayout;
    soorten->addWidget(MyComboBox1);
    soorten->addWidget(MyComboBox2);
    soorten->addStretch(1);
    auto* soortLabel = new QLabel(QStringLiteral("Soort lid:"), this);
    soortLabel->setObjectName(QStringLiteral("Label3"));
    vorm->addRow(soortLabel, soorten);
    Label4 = new QLabel(QStringLiteral("Begindatum lidmaatschap:"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFixedWidth(S(90));
    BitBtn7 = Knop(this, 7, QStyle::SP_FileDialogDetailedView);
    auto* datum = new QHBoxLayout;
    datum->addWidget(Edit1);
    datum->addWidget(BitBtn7);
    datum->addStretch(1);
    vorm->addRow(Label4, datum);
    MonthCalendar1 = new QCalendarWidget(this);
    MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
    MonthCalendar1->hide();
    vorm->addRow(MonthCalendar1);
    CheckBox1 = new QCheckBox(QStringLiteral("Aangemeld bij de bond"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(QStringLiteral("Speelt"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox3 = new QCheckBox(QStringLiteral("Opgezegd"), this);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    vorm->addRow(CheckBox1);
    vorm->addRow(CheckBox2);
    vorm->addRow(CheckBox3);
    v->addLayout(vorm);
    Label5 = new QLabel(QStringLiteral("Speelt in competitie:"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    v->addWidget(Label5);
    CheckListBox1 = new TCheckListBox(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    v->addWidget(CheckListBox1);
    v->addStretch(1);
    auto* knoppen = new QHBoxLayout;
    BitBtn2 = Knop(this, 2, QStyle::SP_DialogHelpButton);
    BitBtn5 = Knop(this, 5, QStyle::SP_ArrowBack);
    BitBtn6 = Knop(this, 6, QStyle::SP_ArrowForward);
    BitBtn4 = Knop(this, 4, QStyle::SP_FileDialogInfoView);
    BitBtn4->setText(QStringLiteral("S&peler"));
    BitBtn1 = Knop(this, 1, QStyle::SP_DialogSaveButton);
    BitBtn1->setText(QStringLiteral("&Sla op"));
    BitBtn1->setDefault(true);
    BitBtn3 = Knop(this, 3, QStyle::SP_DialogCancelButton);
    BitBtn3->setText(QStringLiteral("&Annuleer"));
    for (QPushButton* b : {BitBtn2, BitBtn5, BitBtn6, BitBtn4})
        knoppen->addWidget(b);
    knoppen->addStretch(1);
    knoppen->addWidget(BitBtn1);
    knoppen->addWidget(BitBtn3);
    v->addLayout(knoppen);
    setMinimumWidth(S(400));

    // The dialog's tables: which control edits which field. The date box is limited once as a date of
    // the period; which of its dates it shows is set with each member (ToonLid), and a refused
    // character is told with the message of that field.
    kenmerken_ = std::make_unique<Veldbesturing<LidKenmerken>>(*this, std::vector<Besturingsregel<LidKenmerken>>{
        Bestuur<&LidKenmerken::SoortLid>("MyComboBox1"),
        Bestuur<&LidKenmerken::Soort2Lid>("MyComboBox2"),
        Bestuur<&LidKenmerken::SpeeltExtern>("CheckBox1"),
        Bestuur<&LidKenmerken::SpeeltIntern>("CheckBox2"),
        Bestuur<&LidKenmerken::Opgezegd>("CheckBox3"),
    });
    periode_ = std::make_unique<Veldbesturing<Periode>>(*this, std::vector<Besturingsregel<Periode>>{
        Bestuur<&Periode::begin>("Edit1"),
    });
    periode_->Beperk(LidRegels(LedenVan(p_), LidDialoog::Wijzigen));

    LeesObjectTekst(p, 2, 5, 1, 2, this);
    LedenOmgeving o = LedenVan(p);
    teams_ = TeamCompetities(o);
    for (int g : teams_)
        CheckListBox1->addCheckItem(QStringLiteral("%1. %2").arg(g).arg(p.Competitiegegevens.Gegevens[g].CompetitieNaam));
    const bool lijst = !teams_.empty();
    CheckListBox1->setVisible(lijst);
    Label5->setVisible(lijst);
    CheckListBox1->ToonRegels(10);

    // The boxes' rules act on the user's clicks only: loading a member sets them as stored.
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool aan) {
        if (aan)
            CheckBox3->setChecked(false);
    });
    connect(CheckBox2, &QCheckBox::clicked, this, [this](bool aan) {
        if (aan)
            CheckBox3->setChecked(false);
        CheckListBox1->setEnabled(aan);
        for (int k = 0; k < int(teams_.size()); ++k)
            CheckListBox1->setChecked(k, aan && weergave_
                                             && std::count(weergave_->opgeslagen.competities.begin(),
                                                           weergave_->opgeslagen.competities.end(), teams_[size_t(k)]));
    });
    connect(CheckBox3, &QCheckBox::clicked, this, [this](bool aan) {
        CheckListBox1->setEnabled(!aan && CheckBox2->isChecked());
        if (aan)
            CheckBox1->setChecked(false);
    });
    new TDatumVeld(Edit1, BitBtn7, MonthCalendar1, p_.Formaatinstellingen, p_.Vandaag);
    connect(BitBtn1, &QPushButton::clicked, this, &TWijzigLidForm::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, [this] {
        MaakStartWaardenOpnieuw(p_, startwaarden_);
        done(int(stap_.opgeslagen ? Resultaat() : leden::LedenAfloop::Niets));
    });
    connect(BitBtn4, &QPushButton::clicked, this, &TWijzigLidForm::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, [this] { Stap(-1); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { Stap(1); });
    HelpBij(BitBtn2, d_, HelpOnderwerp::LedenWijzigen);
    StapVraag = [this] { return ledenui::VraagBijStap(this, p_.Bericht(2, 5, 1, 2, 1)); };
    ToonLid();
}

TWijzigLidForm::~TWijzigLidForm() = default;

namespace {

// The member's fields as the edit state holds them.
VeldInvoer<LidKenmerken> LidKenmerkInvoer(const LidBewerking& b)
{
    VeldInvoer<LidKenmerken> in;
    in.Vul(LidKenmerken{b.SoortLid, b.Soort2Lid, b.SpeeltIntern, b.SpeeltExtern, b.Opgezegd});
    return in;
}

} // namespace

void TWijzigLidForm::ToonLid()
{
    lid_ = leden_.empty() ? 0 : leden_[size_t(rij_)];
    LedenOmgeving o = LedenVan(p_);
    weergave_ = LeesLid(o, lid_);
    BitBtn5->setEnabled(rij_ > 0);
    BitBtn6->setEnabled(rij_ + 1 < int(leden_.size()));
    MonthCalendar1->hide();
    const LidBewerking b = weergave_ ? weergave_->opgeslagen : LidBewerking{};
    Label1->setText(weergave_ ? weergave_->naam : QString());
    kenmerken_->Toon(LidKenmerkInvoer(b));
    const bool begin = !weergave_ || weergave_->datumIsBegin;
    Label4->setText(p_.Bericht(2, 5, 1, 2, begin ? 2 : 3));
    periode_ = std::make_unique<Veldbesturing<Periode>>(*this, std::vector<Besturingsregel<Periode>>{
        begin ? Bestuur<&Periode::begin>("Edit1") : Bestuur<&Periode::eind>("Edit1"),
    });
    VeldInvoer<Periode> datum;
    datum.Vul(Periode{}, periode_->Velden());
    datum.Tekst(periode_->Tabel().front().veld).tekst = b.datum;
    periode_->Toon(datum);
    Edit1->setEnabled(weergave_ && weergave_->periodeBegin.isValid());
    BitBtn7->setEnabled(Edit1->isEnabled());
    for (int k = 0; k < int(teams_.size()); ++k)
        CheckListBox1->setChecked(k, std::count(b.competities.begin(), b.competities.end(), teams_[size_t(k)]) > 0);
    CheckListBox1->setEnabled(b.SpeeltIntern && !b.Opgezegd);
    for (QWidget* w : std::initializer_list<QWidget*>{MyComboBox1, MyComboBox2, CheckBox1, CheckBox2, CheckBox3, BitBtn4})
        w->setEnabled(weergave_.has_value());
}

LidBewerking TWijzigLidForm::Bewerking() const
{
    LidBewerking b;
    VeldInvoer<LidKenmerken> kenmerken = LidKenmerkInvoer(b);
    kenmerken_->Lees(kenmerken);
    b.SoortLid = kenmerken.Keuze<&LidKenmerken::SoortLid>();
    b.Soort2Lid = kenmerken.Keuze<&LidKenmerken::Soort2Lid>();
    b.SpeeltExtern = kenmerken.Vink<&LidKenmerken::SpeeltExtern>();
    b.SpeeltIntern = kenmerken.Vink<&LidKenmerken::SpeeltIntern>();
    b.Opgezegd = kenmerken.Vink<&LidKenmerken::Opgezegd>();
    for (int k = 0; k < int(teams_.size()); ++k)
        if (CheckListBox1->Checked(k))
            b.competities.push_back(teams_[size_t(k)]);
    VeldInvoer<Periode> datum;
    datum.Vul(Periode{}, periode_->Velden());
    periode_->Lees(datum);
    b.datum = datum.Tekst(periode_->Tabel().front().veld).tekst;
    return b;
}

bool TWijzigLidForm::GegevensGewijzigd() const
{
    return weergave_ && !(Bewerking() == weergave_->opgeslagen);
}

bool TWijzigLidForm::SlaGegevensOp()
{
    if (!weergave_)
        return true;
    LedenOmgeving o = LedenVan(p_);
    const LidOpslag u = club::SlaGegevensOp(o, *weergave_, Bewerking());
    if (!u.gelukt) {
        Edit1->setFocus();
        return false;
    }
    competitiesGewijzigd_ = competitiesGewijzigd_ || u.competitiesGewijzigd;
    externGewijzigd_ = externGewijzigd_ || u.externGewijzigd;
    // A new federation player chooses his teams at once.
    for (int lid : u.nieuweBondsspelers)
        Open(d_, bond::WijzigExterneTeams, this, Lidnummer{lid});
    // The renewed contribution is shown in its editor.
    if (u.kontributie)
        Open(d_, financien::WijzigFinSpeler, this, Lidnummer{lid_});
    dataGewijzigd_ = dataGewijzigd_ || u.dataGewijzigd;
    ToonDeelnemerEditors(p_, d_, this, u.inschrijvingen, startwaarden_);
    weergave_ = LeesLid(o, lid_);
    return true;
}

void TWijzigLidForm::Stap(int richting)
{
    const int nieuw = rij_ + richting;
    if (nieuw < 0 || nieuw >= int(leden_.size()))
        return;
    if (!ledenui::MagStappen(stap_, GegevensGewijzigd(), StapVraag, [this] { return SlaGegevensOp(); }))
        return;
    rij_ = nieuw;
    ToonLid();
}

leden::LedenAfloop TWijzigLidForm::Resultaat() const
{
    return LedenResultaat(competitiesGewijzigd_, externGewijzigd_, dataGewijzigd_);
}

void TWijzigLidForm::BitBtn1Click()
{
    if (SlaGegevensOp()) {
        MaakStartWaardenOpnieuw(p_, startwaarden_);
        done(int(Resultaat()));
    }
}

void TWijzigLidForm::BitBtn4Click()
{
    if (!weergave_)
        return;
    TWijzigSpelerForm f(p_, d_, weergave_->spelernummer, this);
    if (f.exec() == 6) {
        dataGewijzigd_ = true;
        LedenOmgeving o = LedenVan(p_);
        if (const std::optional<LidWeergave> w = LeesLid(o, lid_))
            Label1->setText(w->naam);
    }
}

void TWijzigLidForm::reject()
{
    SluitMetVraag(*this, p_.ui, GegevensGewijzigd(), p_.Bericht(2, 5, 1, 2, 1), [this] { return SlaGegevensOp(); },
                  [this](SluitKeuze k) {
                      MaakStartWaardenOpnieuw(p_, startwaarden_);
                      return int(k == SluitKeuze::Opgeslagen || stap_.opgeslagen ? Resultaat() : leden::LedenAfloop::Niets);
                  });
}

} // namespace club

#include "moc_lidbewerkenform.cpp"
