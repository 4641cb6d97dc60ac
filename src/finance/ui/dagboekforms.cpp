#include "dagboekforms.h"

#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "financieui.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace club::financien {

using benoemd::Edit;
using benoemd::Knop;
using benoemd::Label;

namespace {

const QStringList& DagboekSoortNamen()
{
    static const QStringList namen{QStringLiteral("Inkoop dagboek"), QStringLiteral("Verkoop dagboek"), QStringLiteral("Kas dagboek"),
                                   QStringLiteral("Bank/Giro dagboek"), QStringLiteral("Memoriaal dagboek")};
    return namen;
}

TMyComboBox* DagboekKeuze(QWidget* ouder, int nr)
{
    auto* c = new TMyComboBox(ouder);
    c->setObjectName(QStringLiteral("MyComboBox%1").arg(nr));
    return c;
}

} // namespace

// ---- The list ------------------------------------------------------------------------------------

TDagboeklijstForm::TDagboeklijstForm(Programma& p, Diensten& d, QWidget* parent)
    : FinancieLijstForm(p, d, parent, QStringLiteral("DagboeklijstForm"), dagboeken::Hmnu, dagboeken::Mnu, dagboeken::Smnu,
                        {QStringLiteral("Dagboek"), QStringLiteral("Soort"), QStringLiteral("Omschrijving")}, {70, 180, 180},
                        HelpOnderwerp::FinDagboeken)
{
    setWindowTitle(QStringLiteral("Dagboeken"));
    MyComboBox1 = DagboekKeuze(this, 1);
    MyComboBox1->addItems(DagboekSoortNamen());
    MyComboBox1->hide();
    leegBericht_ = dagboeken::lijstbericht::Leeg;
    Begin();
}

void TDagboeklijstForm::VulRijen()
{
    setWindowTitle(TitelMetSeizoen(p_, titel_));
    rijen_ = LeesDagboeken(FinancieOmgevingVan(p_));
    for (const Dagboek& r : rijen_) {
        auto* item = new QTreeWidgetItem(MyListView1, {QStringLiteral("  ") + QString::number(r.Dagboeknummer), MyComboBox1->itemText(r.Soort),
                                                       r.Omschrijving.trimmed()});
        item->setData(0, Qt::UserRole, r.Dagboeknummer);
    }
}

bool TDagboeklijstForm::VoegToe()
{
    return Toon<TDagboekToevoegenForm>();
}

bool TDagboeklijstForm::Wijzig(int nummer)
{
    return Toon<TDagboekWijzigenForm>(nummer);
}

void TDagboeklijstForm::Verwijder()
{
    if (VerwijderDagboekNa(FinancieOmgevingVan(p_), GekozenNummer(MyListView1)))
        d_.VulBoekingsItems();
}

listkit::ListDescription TDagboeklijstForm::Beschrijving() const
{
    listkit::ListDescription d = DagboekenLijst(rijen_, windowTitle(), Koppen(), Items(MyComboBox1));
    ZetPrintLabels(d);
    return d;
}

// ---- The day book dialogs -----------------------------------------------------------------------

TDagboekForm::TDagboekForm(Programma& p, Diensten& d, QWidget* parent, const QString& naam, int prog, int geenRekening, HelpOnderwerp help)
    : QDialog(parent), p_(p), d_(d)
{
    setObjectName(naam);
    auto* v = new QVBoxLayout(this);
    auto* rooster = new QGridLayout;
    Edit1 = Edit(this, 1);
    Edit1->setReadOnly(true);
    Edit2 = Edit(this, 2);
    Edit2->setMinimumWidth(int(280 * logicalDpiX() / 96.0));
    Edit3 = Edit(this, 3);
    MyComboBox1 = DagboekKeuze(this, 1);
    MyComboBox1->addItems(DagboekSoortNamen());
    MyComboBox2 = DagboekKeuze(this, 2);
    const std::pair<QString, QWidget*> rijen[] = {{QStringLiteral("Dagboeknummer:"), Edit1}, {QStringLiteral("Type dagboek:"), MyComboBox1},
                                                  {QStringLiteral("Grootboekrekening:"), MyComboBox2}, {QStringLiteral("Omschrijving:"), Edit2},
                                                  {QStringLiteral("Bankrekening:"), Edit3}};
    for (int i = 0; i < 5; ++i) {
        rooster->addWidget(Label(this, i + 1, rijen[i].first, rijen[i].second), i, 0);
        rooster->addWidget(rijen[i].second, i, 1);
    }
    v->addLayout(rooster);
    auto* balk = new QHBoxLayout;
    BitBtn2 = Knop(this, 2, QStyle::SP_DialogHelpButton);
    // The add dialog adds with its third button and closes with its first; the change dialog stores and
    // closes with its first and cancels with its third. The action stands left of the way out in both,
    // each with the picture of what it does.
    const bool wijzigen = prog == dagboeken::WijzigenProg;
    BitBtn1 = Knop(this, 1, wijzigen ? QStyle::SP_DialogSaveButton : QStyle::SP_DialogCloseButton);
    BitBtn3 = Knop(this, 3, wijzigen ? QStyle::SP_DialogCancelButton : QStyle::SP_DialogApplyButton);
    balk->addWidget(BitBtn2);
    balk->addStretch(1);
    balk->addWidget(wijzigen ? BitBtn1 : BitBtn3);
    balk->addWidget(wijzigen ? BitBtn3 : BitBtn1);
    v->addLayout(balk);
    LeesObjectTekst(p, dagboeken::Hmnu, dagboeken::Mnu, dagboeken::Smnu, prog, this);
    // The accounts of the season, the first entry choosing none.
    MyComboBox2->addItem(p.Bericht(dagboeken::Hmnu, dagboeken::Mnu, dagboeken::Smnu, prog, geenRekening), 0);
    for (const Rekening& r : LeesRekeningen(FinancieOmgevingVan(p)))
        MyComboBox2->addItem(QString::number(r.Rekeningnummer).rightJustified(10) + QStringLiteral("  ") + r.Omschrijving.trimmed(),
                             r.Rekeningnummer);
    MyComboBox2->SetStartPos(1);
    // Each box limited as its field asks.
    velden_ = std::make_unique<Veldbesturing<Dagboek>>(
        *this, std::vector<Besturingsregel<Dagboek>>{Bestuur<&Dagboek::Dagboeknummer>("Edit1"), Bestuur<&Dagboek::Omschrijving>("Edit2"),
                                                     Bestuur<&Dagboek::IBAN>("Edit3")});
    velden_->Beperk(DagboekRegels(FinancieOmgevingVan(p), prog));
    HelpBij(BitBtn2, d_, help);
}

DagboekInvoer TDagboekForm::Invoer() const
{
    DagboekInvoer in;
    in.nummer = Edit1->text();
    in.soort = IsBekendeSoortDagboek(MyComboBox1->currentIndex()) ? SoortDagboek(MyComboBox1->currentIndex()) : SoortDagboek::Inkoop;
    in.rekening = MyComboBox2->currentData().toLongLong();
    in.omschrijving = Edit2->text();
    in.iban = Edit3->text();
    return in;
}

void TDagboekForm::Toon(const DagboekInvoer& in)
{
    Edit1->setText(in.nummer);
    MyComboBox1->setCurrentIndex(int(in.soort));
    const int i = MyComboBox2->findData(in.rekening);
    MyComboBox2->setCurrentIndex(i < 0 ? 0 : i);
    Edit2->setText(in.omschrijving.trimmed());
    Edit3->setText(in.iban.trimmed());
}

void TDagboekForm::ZetFocus(DagboekVeld veld)
{
    QWidget* w = veld == DagboekVeld::Soort ? static_cast<QWidget*>(MyComboBox1)
               : veld == DagboekVeld::Rekening ? static_cast<QWidget*>(MyComboBox2)
               : veld == DagboekVeld::Omschrijving ? static_cast<QWidget*>(Edit2)
                                                   : static_cast<QWidget*>(Edit1);
    w->setFocus();
}

TDagboekToevoegenForm::TDagboekToevoegenForm(Programma& p, Diensten& d, QWidget* parent)
    : TDagboekForm(p, d, parent, QStringLiteral("DagboekToevoegenForm"), dagboeken::ToevoegenProg, dagboeken::toevoegbericht::GeenRekening,
                   HelpOnderwerp::FinDagboekenToev)
{
    if (windowTitle().isEmpty())
        setWindowTitle(QStringLiteral("Dagboek toevoegen"));
    Toon({QString::number(VoorgesteldDagboeknummer(FinancieOmgevingVan(p)))});
    BitBtn3->setDefault(true);
    connect(BitBtn3, &QPushButton::clicked, this, &TDagboekToevoegenForm::VoegToe);
    connect(BitBtn1, &QPushButton::clicked, this, &TDagboekToevoegenForm::reject);
    MyComboBox1->setFocus();
}

bool TDagboekToevoegenForm::VoegToe()
{
    const DagboekVeld fout = financien::VoegDagboekToe(FinancieOmgevingVan(p_), Invoer());
    if (fout == DagboekVeld::Geen) {
        ++toegevoegd_;
        d_.VulBoekingsItems();
        Toon({QString::number(VoorgesteldDagboeknummer(FinancieOmgevingVan(p_))), Invoer().soort});
    }
    ZetFocus(fout == DagboekVeld::Geen ? DagboekVeld::Soort : fout);
    return fout == DagboekVeld::Geen;
}

void TDagboekToevoegenForm::reject()
{
    SluitMetVraag(*this, p_.ui, !Edit2->text().trimmed().isEmpty(),
                  p_.Bericht(dagboeken::Hmnu, dagboeken::Mnu, dagboeken::Smnu, dagboeken::ToevoegenProg, dagboeken::toevoegbericht::Opslaan),
                  [this] { return VoegToe(); }, [this](SluitKeuze) { return toegevoegd_ ? Accepted : Rejected; });
}

TDagboekWijzigenForm::TDagboekWijzigenForm(Programma& p, Diensten& d, int dagboek, QWidget* parent)
    : TDagboekForm(p, d, parent, QStringLiteral("DagboekWijzigenForm"), dagboeken::WijzigenProg, dagboeken::wijzigbericht::GeenRekening,
                   HelpOnderwerp::FinDagboekenWijz),
      dagboek_(dagboek)
{
    if (windowTitle().isEmpty())
        setWindowTitle(QStringLiteral("Dagboek wijzigen"));
    const FinancieOmgeving om = FinancieOmgevingVan(p);
    opgeslagen_ = LeesDagboek(om.kern.db, om.Jaar(), dagboek);
    if (opgeslagen_)
        Toon(DagboekInvoerVan(*opgeslagen_));
    else
        p.ui.message(MessageKind::Warning, p.Bericht(dagboeken::Hmnu, dagboeken::Mnu, dagboeken::Smnu, dagboeken::WijzigenProg,
                                                     dagboeken::wijzigbericht::Weg));
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        if (SlaOp())
            done(bewaard_ ? Accepted : Rejected);
    });
    // Cancel asks before typed changes go, as Escape and the close box do.
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    Edit2->setFocus();
}

bool TDagboekWijzigenForm::Gewijzigd() const
{
    return opgeslagen_ && DagboekGewijzigd(*opgeslagen_, Invoer());
}

bool TDagboekWijzigenForm::SlaOp()
{
    if (!opgeslagen_) {
        done(Rejected);
        return false;
    }
    const DagboekOpslag o = WijzigDagboek(FinancieOmgevingVan(p_), dagboek_, Invoer());
    if (o.fout != DagboekVeld::Geen) {
        ZetFocus(o.fout);
        return false;
    }
    if (o.opgeslagen) {
        bewaard_ = true;
        d_.VulBoekingsItems();
    }
    return true;
}

void TDagboekWijzigenForm::reject()
{
    SluitMetVraag(*this, p_.ui, Gewijzigd(),
                  p_.Bericht(dagboeken::Hmnu, dagboeken::Mnu, dagboeken::Smnu, dagboeken::WijzigenProg, dagboeken::wijzigbericht::Opslaan),
                  [this] { return SlaOp(); }, [this](SluitKeuze) { return bewaard_ ? Accepted : Rejected; });
}

} // namespace club::financien
