// The results entry dialog.
#include "uitslagenform.h"
#include "app/records/competitiecodes.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/lists/lijstmaten.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/datumveld.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/rijkleuren.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/veldbesturing.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "competition/ronden.h"
#include "platform/utils.h"
#include "rondedialogen.h"
#include "uitslagui.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QGuiApplication>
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

using namespace resultaten;

namespace {

// The members still to be placed are green; those placed have the list colours of every list.
const QColor GroenOneven(200, 240, 200), GroenEven(180, 220, 180);

} // namespace

namespace {
int UitslagSchermBreedte()
{
    const QScreen* scherm = QGuiApplication::primaryScreen();
    return scherm ? scherm->geometry().width() : 1024;
}
} // namespace

TUitslagenForm::TUitslagenForm(Programma& p, Diensten& d, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), sessie_(std::make_unique<UitslagenSessie>(UitslagOmgevingVan(p), UitslagSchermBreedte())),
      sel_(sessie_->Sel())
{
    setObjectName(QStringLiteral("UitslagenForm"));
    p_.TeamSpelersSorteren = false;
    Bouw();
    LeesObjectTekst(p_, Hmnu, Mnu, Smnu, Prog, this);
    NaarCompetitie(sel_.HuidigeGroep < 1 ? 1 : sel_.HuidigeGroep);
}

TUitslagenForm::~TUitslagenForm() = default;

QString TUitslagenForm::Bericht(int nr) const
{
    return p_.Bericht(Hmnu, Mnu, Smnu, Prog, nr);
}

void TUitslagenForm::Melding(MessageKind kind, int nr, const QString& voor)
{
    p_.ui.message(kind, voor.isEmpty() ? Bericht(nr) : voor + QLatin1Char(' ') + Bericht(nr));
}

void TUitslagenForm::Bouw()
{
    setWindowTitle(QStringLiteral("Uitslagen invoeren"));
    auto* hoofd = new QVBoxLayout(this);

    auto* kop = new QGridLayout;
    MyComboBox1 = new TCompetitieKeuze(this);
    MyComboBox1->setObjectName(QStringLiteral("MyComboBox1"));
    MyComboBox2 = new TMyComboBox(this);
    MyComboBox2->setObjectName(QStringLiteral("MyComboBox2"));
    datum_ = new TDatumVeld(this, p_.Formaatinstellingen, p_.Vandaag, 1, 4);
    Edit1 = datum_->Veld;
    MonthCalendar1 = datum_->Kalender;
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setMaxLength(MaxOmschrijving);
    kop->addWidget(Label(this, 1, QStringLiteral("Competitie:")), 0, 0);
    kop->addWidget(Knop(this, 5, QStringLiteral("<")), 0, 1);
    kop->addWidget(MyComboBox1, 0, 2);
    kop->addWidget(Knop(this, 6, QStringLiteral(">")), 0, 3);
    kop->addWidget(Label(this, 2, QStringLiteral("Ronde:")), 0, 4);
    kop->addWidget(Knop(this, 7, QStringLiteral("<")), 0, 5);
    kop->addWidget(MyComboBox2, 0, 6);
    kop->addWidget(Knop(this, 8, QStringLiteral(">")), 0, 7);
    MyComboBox5 = new TMyComboBox(this);
    MyComboBox5->setObjectName(QStringLiteral("MyComboBox5"));
    kop->addWidget(Label(this, 11, QStringLiteral("Cyclus:")), 0, 8);
    kop->addWidget(Knop(this, 32, QStringLiteral("<")), 0, 9);
    kop->addWidget(MyComboBox5, 0, 10);
    kop->addWidget(Knop(this, 33, QStringLiteral(">")), 0, 11);
    kop->addWidget(Label(this, 3, QStringLiteral("Datum:")), 1, 0);
    kop->addWidget(Edit1, 1, 2);
    kop->addWidget(datum_->Knop, 1, 3);
    kop->addWidget(Label(this, 4, QStringLiteral("Ronde omschrijving:")), 1, 4);
    kop->addWidget(Edit3, 1, 6);
    hoofd->addLayout(kop);
    hoofd->addWidget(MonthCalendar1);

    auto* lijsten = new QGridLayout;
    MyListView1 = new TMyListView(this);
    MyListView1->setObjectName(QStringLiteral("MyListView1"));
    MyListView1->setHeaderLabels({QStringLiteral("Volgnr"), QStringLiteral("Voornaam"), QStringLiteral("Naam")});
    MyListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    MyListView1->setRootIsDecorated(false);
    MyListView2 = new TMyListView(this);
    MyListView2->setObjectName(QStringLiteral("MyListView2"));
    MyListView2->setHeaderLabels({QStringLiteral("Nr"), QStringLiteral("Volgnr"), QStringLiteral("Witspeler"), QString(),
                                  QStringLiteral("Volgnr"), QStringLiteral("Zwartspeler"), QStringLiteral("Uitslag")});
    MyListView2->setRootIsDecorated(false);
    ZetRijKleuren(MyListView2);
    Label7 = Label(this, 7, QStringLiteral("Nieuwe ronde!"));
    Label7->setAlignment(Qt::AlignCenter);
    lijsten->addWidget(Label(this, 5, QStringLiteral("Leden:")), 0, 0);
    lijsten->addWidget(Label(this, 6, QStringLiteral("Uitslagen:")), 0, 1);
    lijsten->addWidget(Label7, 0, 1, Qt::AlignCenter);
    lijsten->addWidget(MyListView1, 1, 0);
    lijsten->addWidget(MyListView2, 1, 1);
    lijsten->setColumnStretch(1, 2);
    lijsten->setColumnStretch(0, 1);
    hoofd->addLayout(lijsten, 1);

    auto* panelen = new QHBoxLayout;
    auto* uitslagen = new QGridLayout;
    const struct {
        int nr;
        const char* tekst;
        Uitslag u;
    } resultaten[] = {{16, "1-0 (F1)", Uitslag::Winst},
                      {17, "0-1 (F2)", Uitslag::Verlies},
                      {18, "Rem (F3)", Uitslag::Remise},
                      {24, "Rem V (F4)", Uitslag::RemiseAfgebroken},
                      {22, "1-0 V", Uitslag::WinstAfgebroken},
                      {23, "0-1 V", Uitslag::VerliesAfgebroken},
                      {19, "1-0 R", Uitslag::WinstRegl},
                      {20, "0-1 R", Uitslag::VerliesRegl},
                      {27, "0-0 R", Uitslag::NulNulRegl},
                      {21, "Geen uitslag (F9)", Uitslag::Geen}};
    int k = 0;
    for (const auto& r : resultaten) {
        auto* b = Knop(this, r.nr, QLatin1String(r.tekst));
        uitslagen->addWidget(b, k / 3, k % 3);
        ++k;
        const Uitslag u = r.u;
        connect(b, &QPushButton::clicked, this, [this, u] { Resultaat(u); });
    }
    MyComboBox4 = new TMyComboBox(this);
    MyComboBox4->setObjectName(QStringLiteral("MyComboBox4"));
    uitslagen->addWidget(Label(this, 10, QStringLiteral("Bordpunten:")), 4, 0);
    uitslagen->addWidget(MyComboBox4, 4, 1, 1, 2);
    connect(MyComboBox4, qOverload<int>(&QComboBox::activated), this, [this](int i) { Bordpunten(i); });
    panelen->addLayout(uitslagen);

    auto* afwezig = new QGridLayout;
    const struct {
        int nr;
        const char* tekst;
        int soort;
    } absenties[] = {{10, "&Afgezegd", int(WedstrijdType::Afgezegd)}, {11, "&Regl. verlies", int(WedstrijdType::ReglementairVerloren)},
                     {12, "&Oneven", int(WedstrijdType::Oneven)},     {13, "&Extern", int(WedstrijdType::Extern)},
                     {14, "&Vrij", int(WedstrijdType::Vrijgesteld)},  {15, "Regl. winst", int(WedstrijdType::ReglementairGewonnen)}};
    k = 0;
    for (const auto& a : absenties) {
        auto* b = Knop(this, a.nr, QLatin1String(a.tekst));
        afwezig->addWidget(b, k / 2, k % 2);
        ++k;
        const int soort = a.soort;
        connect(b, &QPushButton::clicked, this, [this, soort] { Absentie(soort); });
    }
    MyComboBox3 = new TMyComboBox(this);
    MyComboBox3->setObjectName(QStringLiteral("MyComboBox3"));
    afwezig->addWidget(Label(this, 9, QStringLiteral("Overige redenen:")), 3, 0);
    afwezig->addWidget(MyComboBox3, 3, 1);
    connect(MyComboBox3, qOverload<int>(&QComboBox::activated), this, [this](int) { OverigeReden(); });
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setMaxLength(4);
    Edit2->setValidator(new GetalValidator({0, 9999}, Edit2));
    afwezig->addWidget(Label(this, 8, QStringLiteral("Rating externe tegenstander:")), 4, 0);
    afwezig->addWidget(Edit2, 4, 1);
    panelen->addLayout(afwezig);

    auto* regels = new QGridLayout;
    const struct {
        int nr;
        const char* tekst;
    } overige[] = {{9, "&Selecteer"}, {25, "Wissel W/Z"}, {26, "Ver&wijder"}, {28, "Maak tekstbestand"}, {29, "Maak HTML bestand"},
                   {30, "Print lijst"}, {31, "Sla printlijst op als JPG"}, {34, "Kopieer"}, {36, "Teamspelers"},
                   {35, "Sla op"}, {1, "Sla op en sluit af"}, {3, "Annuleer"}, {2, "Help"}};
    k = 0;
    for (const auto& o : overige) {
        regels->addWidget(Knop(this, o.nr, QLatin1String(o.tekst)), k / 3, k % 3);
        ++k;
    }
    panelen->addLayout(regels);
    hoofd->addLayout(panelen);

    auto knop = [this](int nr) { return findChild<QPushButton*>(QStringLiteral("BitBtn%1").arg(nr)); };
    knop(9)->setDefault(true);
    connect(knop(9), &QPushButton::clicked, this, [this] { Selecteer(); });
    connect(MyListView1, &QTreeWidget::itemDoubleClicked, this, [this] { Selecteer(); });
    connect(knop(25), &QPushButton::clicked, this, [this] { Wissel(); });
    connect(knop(26), &QPushButton::clicked, this, [this] { Verwijder(); });
    connect(knop(28), &QPushButton::clicked, this, [this] { Uitvoer(0); });
    connect(knop(29), &QPushButton::clicked, this, [this] { Uitvoer(1); });
    connect(knop(30), &QPushButton::clicked, this, [this] { Uitvoer(2); });
    connect(knop(31), &QPushButton::clicked, this, [this] { Uitvoer(3); });
    connect(knop(34), &QPushButton::clicked, this, [this] { Kopieer(); });
    // The team players' board results belong to the tournaments; until that dialog exists the
    // command stays off.
    knop(36)->setEnabled(false);
    connect(knop(35), &QPushButton::clicked, this, [this] { SlaOp(); });
    connect(knop(1), &QPushButton::clicked, this, [this] { SlaOpEnSluit(); });
    connect(knop(3), &QPushButton::clicked, this, [this] { Annuleer(); });
    knop(2)->setIcon(HelpIcoon());
    connect(knop(2), &QPushButton::clicked, this, [this] { d_.ToonHelp(HelpBestandsnaam(HelpOnderwerp::CompUitslagen)); });
    connect(knop(5), &QPushButton::clicked, this, [this] { NaarCompetitie(sel_.HuidigeGroep - 1); });
    connect(knop(6), &QPushButton::clicked, this, [this] { NaarCompetitie(sel_.HuidigeGroep + 1); });
    connect(knop(7), &QPushButton::clicked, this, [this] { NaarRonde(sel_.HuidigeRonde - 1); });
    connect(knop(8), &QPushButton::clicked, this, [this] { NaarRonde(sel_.HuidigeRonde + 1); });
    connect(datum_, &TDatumVeld::Gekozen, this, [this] { DatumUitVeld(); });
    connect(knop(32), &QPushButton::clicked, this, [this] { NaarCyclus(sel_.HuidigeCyclus - 1); });
    connect(knop(33), &QPushButton::clicked, this, [this] { NaarCyclus(sel_.HuidigeCyclus + 1); });
    connect(MyComboBox5, qOverload<int>(&QComboBox::activated), this, [this](int i) { NaarCyclus(i + 1); });
    knop(10)->installEventFilter(this);
    connect(MyComboBox1, &TCompetitieKeuze::Gekozen, this, [this](int groep) { NaarCompetitie(groep); });
    connect(MyComboBox2, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { NaarRonde(std::max(1, sel_.StartRonde) + i); });
    connect(Edit1, &QLineEdit::editingFinished, this, [this] { DatumUitVeld(); });
    connect(Edit3, &QLineEdit::editingFinished, this, [this] { sessie_->ZetOmschrijving(Edit3->text()); });
    connect(Edit2, &QLineEdit::textEdited, this, [this](const QString& t) {
        bool ok = false;
        const int rating = t.trimmed().isEmpty() ? 0 : t.trimmed().toInt(&ok);
        if (!bezig_ && (ok || t.trimmed().isEmpty()))
            sessie_->Model().ZetRating(rating);
    });
    connect(MyListView2, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        EerdereOntmoetingen(MyListView2->indexOfTopLevelItem(item));
    });
    connect(MyListView2, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (bezig_ || !item)
            return;
        sessie_->Model().ZetHuidig(MyListView2->indexOfTopLevelItem(item));
        VolgLid();
    });

    // The function keys act while one of the two lists has the focus, as the keypad digits do.
    MyListView1->installEventFilter(this);
    MyListView2->installEventFilter(this);
    resize(1100, 700);
}

// ---- Filling ---------------------------------------------------------------------------------------

void TUitslagenForm::NaarCompetitie(int groep)
{
    const int aantal = std::min(p_.Jaargegevens.AantalGroepen, TCompetitiegeg::MaxGroepen);
    if (groep < 1 || groep > aantal)
        return;
    if (sessie_->Groep() != 0 && groep != sel_.HuidigeGroep && !VraagOpslaan())
        return;
    sel_.HuidigeGroep = groep;
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[groep];
    // The dialog opens on the first paired round without results, or else on the last entered round.
    const int L = c.LaatstIngevoerdeRonde, P = c.LaatstIngedeeldeRonde;
    club::BepaalStartenEindronde(c, sel_);
    sel_.HuidigeRonde = std::max(1, L < P ? L + 1 : L);
    sel_.EindRonde = std::max(L + 1, P);
    if (c.MaxAantalRonden > 0)
        sel_.EindRonde = std::min(sel_.EindRonde, c.MaxAantalRonden);
    sel_.StartRonde = 1;
    if (c.AantalCycli > 1) {
        sel_.HuidigeCyclus = Cyclus(c, sel_.HuidigeRonde);
        if (c.CompetitiePerCyclus) {
            sel_.StartRonde = EersteRondeVanCyclus(c, sel_.HuidigeCyclus);
            sel_.EindRonde = std::min(LaatsteRondeVanCyclus(c, sel_.HuidigeCyclus), sel_.EindRonde);
        }
    }
    Vul();
}

void TUitslagenForm::NaarRonde(int ronde)
{
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep];
    int hoogste = std::max(c.LaatstIngevoerdeRonde, c.LaatstIngedeeldeRonde) + 1;
    if (c.MaxAantalRonden > 0)
        hoogste = std::min(hoogste, c.MaxAantalRonden);
    if (ronde < std::max(1, sel_.StartRonde) || ronde > hoogste || ronde == sel_.HuidigeRonde)
        return;
    if (!VraagOpslaan())
        return;
    sel_.HuidigeRonde = ronde;
    sel_.EindRonde = std::max(sel_.EindRonde, ronde);
    Vul();
}

void TUitslagenForm::NaarCyclus(int cyclus)
{
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep];
    if (c.AantalCycli <= 1 || !c.CompetitiePerCyclus || cyclus < 1 || cyclus > c.AantalCycli
        || cyclus == sel_.HuidigeCyclus)
        return;
    // A later cycle only once its first round can be entered.
    if (cyclus > sel_.HuidigeCyclus && EersteRondeVanCyclus(c, cyclus) > c.LaatstIngevoerdeRonde + 1)
        return;
    // Leaving the cycle leaves the round shown: the changes are stored or dropped as the user says.
    if (!VraagOpslaan())
        return;
    sel_.HuidigeCyclus = cyclus;
    sel_.StartRonde = EersteRondeVanCyclus(c, cyclus);
    sel_.EindRonde = std::max(sel_.StartRonde, std::min(LaatsteRondeVanCyclus(c, cyclus), c.LaatstIngevoerdeRonde + 1));
    sel_.HuidigeRonde = sel_.EindRonde;
    Vul();
    MyListView1->setFocus();
}

void TUitslagenForm::AfgezegdOmgekeerd()
{
    for (int i = 0; i < MyListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = MyListView1->topLevelItem(i);
        item->setSelected(!item->isSelected());
    }
    Absentie(int(WedstrijdType::Afgezegd));
}

void TUitslagenForm::ZetCycli()
{
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep];
    const bool zichtbaar = c.AantalCycli > 1 && c.CompetitiePerCyclus;
    auto knop = [this](int nr) { return findChild<QPushButton*>(QStringLiteral("BitBtn%1").arg(nr)); };
    for (QWidget* w : std::initializer_list<QWidget*>{MyComboBox5, knop(32), knop(33), findChild<QLabel*>(QStringLiteral("Label11"))})
        w->setVisible(zichtbaar);
    MyComboBox5->clear();
    if (!zichtbaar)
        return;
    // The cycles up to the one of the next round to enter.
    int laatste = Cyclus(c, c.LaatstIngevoerdeRonde + 1);
    laatste = std::clamp(std::max(laatste, sel_.HuidigeCyclus), 1, c.AantalCycli);
    for (int k = 1; k <= laatste; ++k)
        MyComboBox5->addItem(QString::number(k));
    MyComboBox5->setCurrentIndex(sel_.HuidigeCyclus - 1);
    knop(32)->setEnabled(sel_.HuidigeCyclus > 1);
    knop(33)->setEnabled(sel_.HuidigeCyclus < c.AantalCycli
                         && EersteRondeVanCyclus(c, sel_.HuidigeCyclus + 1) <= c.LaatstIngevoerdeRonde + 1);
}

void TUitslagenForm::Vul()
{
    bezig_ = true;
    const int groep = sel_.HuidigeGroep, ronde = sel_.HuidigeRonde;
    const int jaar = sel_.HuidigJaar;
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[groep];
    sessie_->Open(groep, ronde);
    RondeWeergave& weergave = sessie_->Weergave();
    const NaamBreedtes& breedtes = weergave.Breedtes();
    Label7->setVisible(sessie_->Nieuw());
    datum_->ZetDatum(sessie_->Gegevens().Datum);
    Edit3->setText(sessie_->Gegevens().Omschrijving);

    // Caption, competitions and rounds.
    const QString naam = c.CompetitieNaam.isEmpty() ? p_.Woord(7) + QLatin1Char(' ') + QString::number(groep) : c.CompetitieNaam;
    setWindowTitle(p_.teksten.LeesMessageBoxTekst(sel_.HuidigeTaal, Hmnu, Mnu, Smnu, LijstProg, 2) + QLatin1Char(' ') + naam +
                   QLatin1Char(' ') + p_.Woord(5) + QLatin1Char(' ') + SeizoenTekst(jaar, sel_.BeginMaand));
    MyComboBox1->Vul(p_.Competitiegegevens, p_.Jaargegevens.AantalGroepen, groep);
    MyComboBox2->clear();
    const int start = std::max(1, sel_.StartRonde);
    for (int r = start; r <= std::max(sel_.EindRonde, ronde); ++r)
        MyComboBox2->addItem(QString::number(r - start + 1));
    MyComboBox2->setCurrentIndex(ronde - start);

    // Reasons of the competition, and the board points of a team competition.
    MyComboBox3->clear();
    for (const RedenKeuze& r : sessie_->Redenen())
        MyComboBox3->addItem(r.omschrijving, r.nr);
    MyComboBox3->setEnabled(MyComboBox3->count() > 0);
    MyComboBox4->clear();
    const bool team = IsTeamCompetitie(c);
    if (team)
        for (int i = 0; i <= 2 * c.AantalBordenPerpartij; ++i)
            MyComboBox4->addItem(weergave.BordpuntenTekst(c.AantalBordenPerpartij - i / 2.0));
    MyComboBox4->setVisible(team);
    findChild<QLabel*>(QStringLiteral("Label10"))->setVisible(team);
    Edit2->setVisible(p_.Jaargegevens.RatingExtern);
    findChild<QLabel*>(QStringLiteral("Label8"))->setVisible(p_.Jaargegevens.RatingExtern);

    // Members.
    MyListView1->clear();
    for (const LijstLid& l : sessie_->Leden()) {
        auto* item = new QTreeWidgetItem(MyListView1, {l.VolgNummer >= 1 ? QString::number(l.VolgNummer).rightJustified(5) : QString(),
                                                       l.Voornaam.left(breedtes.BreedteVoornaam + 1), l.Naam});
        item->setData(0, Qt::UserRole, l.Lidnummer);
    }
    MyListView1->setColumnHidden(1, team);
    ZetKnoppen();
    ZetCycli();
    bezig_ = false;
    ToonRegels();
    if (MyListView1->topLevelItemCount() > 0)
        MyListView1->setCurrentItem(MyListView1->topLevelItem(0));
    VolgLid();
}

void TUitslagenForm::ZetKnoppen()
{
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep];
    const UitslagTeksten& t = sessie_->Weergave().Teksten();
    auto knop = [this](int nr) { return findChild<QPushButton*>(QStringLiteral("BitBtn%1").arg(nr)); };
    knop(16)->setText(t.TekstWinst + QStringLiteral(" (F1)"));
    knop(17)->setText(t.TekstVerlies + QStringLiteral(" (F2)"));
    knop(18)->setText(t.TekstRemise + QStringLiteral(" (F3)"));
    knop(24)->setText(t.TekstRemiseAfgebroken + QStringLiteral(" (F4)"));
    knop(22)->setText(t.TekstWinstAfgebroken);
    knop(23)->setText(t.TekstVerliesAfgebroken);
    knop(19)->setText(t.TekstWinstReglementair);
    knop(20)->setText(t.TekstVerliesReglementair);
    knop(27)->setText(t.TekstNulNulReglementair);
    knop(21)->setText(p_.Woord(91) + QStringLiteral(" (F9)"));
    const bool knockout = IsKnockout(c);
    for (int nr : {18, 24, 22, 23, 27})
        knop(nr)->setEnabled(!knockout);
    const bool team = IsTeamCompetitie(c);
    knop(13)->setVisible(!team);
    knop(34)->setVisible(!team);
    knop(36)->setVisible(team);
}

void TUitslagenForm::ToonRegels()
{
    bezig_ = true;
    MyListView2->clear();
    int partij = 0;
    for (const UitslagRegel& r : sessie_->Model().Regels()) {
        const bool spel = (r.Wedstrijd == WedstrijdType::Partij || r.Wedstrijd == WedstrijdType::ReglementairGewonnen || r.Wedstrijd == WedstrijdType::ReglementairVerloren ||
                           r.Wedstrijd == WedstrijdWachtOpZwart) && !(r.Wedstrijd >= int(WedstrijdType::Afgezegd) && !r.HeeftZwart());
        RegelTekst t = sessie_->Weergave().Tekst(r, spel ? ++partij : 0);
        if (r.Wedstrijd == WedstrijdWachtOpZwart)
            t.Scheiding = QStringLiteral("-");
        new QTreeWidgetItem(MyListView2, {t.Nr, t.WitVolgnr, t.Wit, t.Scheiding, t.ZwartVolgnr, t.Zwart, t.Uitslag});
    }
    for (int k = 0; k < MyListView2->columnCount(); ++k)
        MyListView2->resizeColumnToContents(k);
    if (sessie_->Model().Huidig() >= 0) {
        QTreeWidgetItem* item = MyListView2->topLevelItem(sessie_->Model().Huidig());
        MyListView2->setCurrentItem(item);
        MyListView2->scrollToItem(item);
    }
    const int h = sessie_->Model().Huidig();
    const UitslagRegel* r = h >= 0 ? &sessie_->Model().Regels()[size_t(h)] : nullptr;
    const bool extern_ = r && r->Wedstrijd == WedstrijdType::Extern;
    Edit2->setEnabled(extern_);
    Edit2->setText(extern_ && r->RatingTegenstander >= 1 ? QString::number(r->RatingTegenstander) : QString());
    KleurLeden();
    bezig_ = false;
}

void TUitslagenForm::KleurLeden()
{
    const listkit::RowColours kleuren = RijKleuren();
    for (int i = 0; i < MyListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = MyListView1->topLevelItem(i);
        const bool geplaatst = sessie_->Model().LidInLijst(item->data(0, Qt::UserRole).toInt(), -2);
        const QColor kleur = geplaatst ? (i % 2 ? kleuren.odd : kleuren.even) : (i % 2 ? GroenOneven : GroenEven);
        for (int k = 0; k < MyListView1->columnCount(); ++k)
            item->setBackground(k, kleur);
    }
}

void TUitslagenForm::VolgLid()
{
    QTreeWidgetItem* huidig = MyListView1->currentItem();
    const int vanaf = huidig ? MyListView1->indexOfTopLevelItem(huidig) : -1;
    if (!huidig || sessie_->Model().LidInLijst(huidig->data(0, Qt::UserRole).toInt(), int(WedstrijdType::Partij))) {
        const int i = sessie_->Model().VolgendLid(vanaf);
        if (i >= 0) {
            MyListView1->clearSelection();
            MyListView1->setCurrentItem(MyListView1->topLevelItem(i));
        }
    }
}

// ---- Commands --------------------------------------------------------------------------------------

void TUitslagenForm::Selecteer()
{
    QTreeWidgetItem* item = MyListView1->currentItem();
    if (!item)
        return;
    if (sessie_->Model().Selecteer(item->data(0, Qt::UserRole).toInt())) {
        ToonRegels();
        VolgLid();
    }
    MyListView1->setFocus();
}

void TUitslagenForm::Resultaat(Uitslag u)
{
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep];
    const bool knockout = IsKnockout(c);
    if (knockout && (u == Uitslag::Remise || IsAfgebroken(u) || u == Uitslag::NulNulRegl))
        return;
    const double n = AantalBorden(c);
    const int score = ScoreVan(u, 0);
    const double bp = score == 2 ? n : score == 1 ? n / 2 : 0;
    sessie_->Model().VulUitslag(u, score, bp);
    ToonRegels();
    MyListView2->setFocus();
}

void TUitslagenForm::Bordpunten(int item)
{
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep];
    const int n = c.AantalBordenPerpartij;
    sessie_->Model().VulUitslag(Uitslag::Bordpunten, item < n ? 2 : item == n ? 1 : 0, n - item / 2.0);
    ToonRegels();
    MyListView2->setFocus();
}

void TUitslagenForm::Absentie(int soort)
{
    std::vector<int> gekozen;
    for (int i = 0; i < MyListView1->topLevelItemCount(); ++i)
        if (MyListView1->topLevelItem(i)->isSelected())
            gekozen.push_back(MyListView1->topLevelItem(i)->data(0, Qt::UserRole).toInt());
    if (gekozen.empty() && MyListView1->currentItem())
        gekozen.push_back(MyListView1->currentItem()->data(0, Qt::UserRole).toInt());
    QString reden = sessie_->Weergave().RedenTekst(soort, 0);
    if (soort >= EigenRedenBasis)
        reden = MyComboBox3->currentText().left(25).trimmed();
    if (IsTeamBordReden(soort))
        reden = sessie_->Weergave().RedenTekst(int(WedstrijdType::Extern), TegenstanderVanReden(soort));
    if (sessie_->Model().Afwezig(soort, reden, gekozen)) {
        ToonRegels();
        MyListView1->clearSelection();
        VolgLid();
    }
    MyListView1->setFocus();
}

void TUitslagenForm::OverigeReden()
{
    if (MyComboBox3->currentIndex() < 0)
        return;
    const int nr = MyComboBox3->currentData().toInt();
    Absentie(IsEigenRedenNr(nr) ? EigenRedenCode(nr) : nr);
}

void TUitslagenForm::EerdereOntmoetingen(int regel)
{
    sessie_->ToonEerdereOntmoetingen(regel);
}

void TUitslagenForm::Wissel()
{
    if (sessie_->Model().Wissel())
        ToonRegels();
}

void TUitslagenForm::Verwijder()
{
    if (sessie_->Model().Regels().empty())
        return;
    sessie_->Model().Verwijder();
    if (sessie_->Model().Regels().empty()) {
        // The whole round goes only when the user says so; otherwise nothing is to be stored.
        if (p_.ui.question(MessageKind::Warning, Bericht(18), Buttons::YesNo) == Answer::Yes) {
            if (sessie_->Opslaan())
                sorterenNodig_ = true;
        }
        sessie_->Model().ZetGewijzigd(false);
    }
    ToonRegels();
}

bool TUitslagenForm::DatumUitVeld()
{
    const std::optional<QDate> d = datum_->Datum();
    if (!d) {
        p_.ui.message(MessageKind::Error, Bericht(11) + QStringLiteral(" (dd-mm-jjjj)"));
        return false;
    }
    if (d->isValid())
        datum_->ZetDatum(*d);
    sessie_->ZetDatum(*d);
    return true;
}

bool TUitslagenForm::SlaOp()
{
    if (!DatumUitVeld() || !sessie_->Toets())
        return false;
    if (!sessie_->Gewijzigd())
        return true;
    sessie_->ZetOmschrijving(Edit3->text());
    if (!sessie_->Opslaan())
        return false;
    sorterenNodig_ = true;
    Vul();
    return true;
}

void TUitslagenForm::SlaOpEnSluit()
{
    if (!SlaOp())
        return;
    if (sorterenNodig_) {
        d_.SorterenIntern();
        sorterenNodig_ = false;
    }
    accept();
}

void TUitslagenForm::Annuleer()
{
    // Changes on screen are asked about, as every dialog that edits asks; then the stored rounds.
    const SluitKeuze keuze = club::VraagOpslaan(p_.ui, sessie_->Model().Gewijzigd() && !sessie_->Model().Regels().empty(), Bericht(8),
                                                [this] { return SlaOp(); });
    if (keuze == SluitKeuze::Blijven)
        return;
    if (keuze == SluitKeuze::Opgeslagen) {
        SlaOpEnSluit();
        return;
    }
    if (sessie_->HeeftOpgeslagen() && p_.ui.question(MessageKind::Information, Bericht(16), Buttons::YesNo) == Answer::Yes) {
        if (sessie_->ZetTerug())
            sorterenNodig_ = true;
    }
    if (sorterenNodig_) {
        d_.SorterenIntern();
        sorterenNodig_ = false;
    }
    QDialog::reject();
}

void TUitslagenForm::reject()
{
    Annuleer();
}

bool TUitslagenForm::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(o, e);
    const auto* k = static_cast<QKeyEvent*>(e);
    // Shift or Ctrl on "Afgezegd" reports the members not selected so far.
    if (o->objectName() == QLatin1String("BitBtn10")) {
        if (k->key() == Qt::Key_Shift || k->key() == Qt::Key_Control) {
            AfgezegdOmgekeerd();
            return true;
        }
        return QDialog::eventFilter(o, e);
    }
    if (o != MyListView1 && o != MyListView2)
        return QDialog::eventFilter(o, e);
    const bool keypad = k->modifiers() & Qt::KeypadModifier;
    const bool resultaten = o == MyListView2;
    int toets = k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F9 ? k->key() - Qt::Key_F1 + 1 : 0;
    if (keypad && k->key() >= Qt::Key_1 && k->key() <= Qt::Key_9)
        toets = k->key() - Qt::Key_0;
    switch (toets) {
    case 1: Resultaat(Uitslag::Winst); return true;
    case 2: Resultaat(Uitslag::Verlies); return true;
    case 3: Resultaat(Uitslag::Remise); return true;
    case 4: Resultaat(Uitslag::RemiseAfgebroken); return true;
    case 5: NaarCompetitie(sel_.HuidigeGroep - 1); return true;
    case 6: NaarCompetitie(sel_.HuidigeGroep + 1); return true;
    case 7: NaarRonde(sel_.HuidigeRonde - 1); return true;
    case 8: NaarRonde(sel_.HuidigeRonde + 1); return true;
    case 9:
        if (resultaten)
            Resultaat(Uitslag::Geen);
        return resultaten;
    default: break;
    }
    if (resultaten && k->key() == Qt::Key_Delete) {
        Verwijder();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

bool TUitslagenForm::VraagOpslaan()
{
    if (sessie_->Groep() == 0)
        return true;
    const SluitKeuze keuze = club::VraagOpslaan(p_.ui, sessie_->Model().Gewijzigd() && !sessie_->Model().Regels().empty(), Bericht(8),
                                                [this] { return SlaOp(); });
    if (keuze == SluitKeuze::ZonderOpslaan)
        sessie_->Annuleer();
    return keuze != SluitKeuze::Blijven;
}

void TUitslagenForm::Kopieer()
{
    if (sessie_->Model().Regels().empty()) {
        p_.ui.message(MessageKind::Warning, Bericht(20));
        return;
    }
    if (sessie_->Model().Gewijzigd() && !SlaOp())
        return;
    if (sessie_->LedenMetRij().empty()) {
        p_.ui.message(MessageKind::Warning, Bericht(20));
        return;
    }
    if (!sessie_->Toets())
        return;
    TRonde2CompetitieRondeForm kopie(p_, d_, sessie_->Model().Regels(), this, &sel_);
    kopie.exec();
}

void TUitslagenForm::Uitvoer(int soort)
{
    if (sessie_->Model().Regels().empty()) {
        p_.ui.message(MessageKind::Warning, Bericht(20));
        return;
    }
    // Printed lists show what is stored: a new or changed round is stored first.
    const bool nieuw = p_.Competitiegegevens.Gegevens[sel_.HuidigeGroep].LaatstIngevoerdeRonde < sel_.HuidigeRonde;
    if (soort >= 2 && (sessie_->Model().Gewijzigd() || nieuw)) {
        sessie_->Model().ZetGewijzigd(true);
        if (!SlaOp())
            return;
    }
    LijstUitvoer uit(p_, d_, this, Hmnu, Mnu, Smnu, LijstProg);
    uit.Lijstweergave = MyListView1;
    const listkit::ListDescription lijst = UitslagenLijst(sessie_->Werkomgeving().lijst, sessie_->Weergave(), sessie_->Model().Regels(), Edit3->text());
    switch (soort) {
    case 0: uit.MaakTekstbestand(lijst); break;
    case 1: uit.MaakHTMLbestand(lijst); break;
    case 2: uit.PrintLijst(lijst); break;
    default: uit.SlaOpAlsJPG(lijst); break;
    }
}

} // namespace club

#include "moc_uitslagenform.cpp"
