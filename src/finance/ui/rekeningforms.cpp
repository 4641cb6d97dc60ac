#include "rekeningforms.h"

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

TMyComboBox* KeuzeLijst(QWidget* ouder, int nr, const QStringList& items)
{
    auto* c = new TMyComboBox(ouder);
    c->setObjectName(QStringLiteral("MyComboBox%1").arg(nr));
    c->addItems(items);
    return c;
}

} // namespace

// ---- The list ------------------------------------------------------------------------------------

TRekeningenlijstForm::TRekeningenlijstForm(Programma& p, Diensten& d, QWidget* parent)
    : FinancieLijstForm(p, d, parent, QStringLiteral("RekeningenlijstForm"), rekeningen::Hmnu, rekeningen::Mnu, rekeningen::Smnu,
                        {QStringLiteral("Rekening"), QStringLiteral("Omschrijving"), QStringLiteral("Soort"), QStringLiteral("Debet/Credit")},
                        {100, 220, 160, 100}, HelpOnderwerp::FinGrootboekRekeningen)
{
    setWindowTitle(QStringLiteral("Grootboekrekeningen"));
    MyComboBox1 = KeuzeLijst(this, 1, {QStringLiteral("Balansrekening"), QStringLiteral("Resultatenrekening")});
    MyComboBox1->hide();
    leegBericht_ = rekeningen::lijstbericht::Leeg;
    Begin();
}

void TRekeningenlijstForm::VulRijen()
{
    setWindowTitle(TitelMetSeizoen(p_, titel_));
    rijen_ = LeesRekeningen(FinancieOmgevingVan(p_));
    for (const Rekening& r : rijen_) {
        auto* item = new QTreeWidgetItem(MyListView1, {QString::number(r.Rekeningnummer).rightJustified(10), r.Omschrijving.trimmed(),
                                                       MyComboBox1->itemText(r.Soort), p_.Woord(r.CreditStandaard ? 47 : 46)});
        item->setData(0, Qt::UserRole, r.Rekeningnummer);
    }
}

bool TRekeningenlijstForm::VoegToe()
{
    return Toon<TRekeningToevoegenForm>();
}

bool TRekeningenlijstForm::Wijzig(int nummer)
{
    return Toon<TRekeningWijzigenForm>(qint64(nummer));
}

void TRekeningenlijstForm::Verwijder()
{
    VerwijderRekeningNa(FinancieOmgevingVan(p_), GekozenNummer(MyListView1));
}

listkit::ListDescription TRekeningenlijstForm::Beschrijving() const
{
    listkit::ListDescription d = RekeningenLijst(rijen_, windowTitle(), Koppen(), Items(MyComboBox1), p_.Woord(46), p_.Woord(47));
    ZetPrintLabels(d);
    return d;
}

// ---- The account dialogs ------------------------------------------------------------------------

TRekeningForm::TRekeningForm(Programma& p, Diensten& d, QWidget* parent, const QString& naam, int prog, HelpOnderwerp help)
    : QDialog(parent), p_(p), d_(d)
{
    setObjectName(naam);
    auto* v = new QVBoxLayout(this);
    auto* rooster = new QGridLayout;
    Edit1 = Edit(this, 1);
    Edit2 = Edit(this, 2);
    Edit2->setMinimumWidth(int(280 * logicalDpiX() / 96.0));
    Edit3 = Edit(this, 3);
    MyComboBox1 = KeuzeLijst(this, 1, {QStringLiteral("Balansrekening"), QStringLiteral("Resultatenrekening")});
    MyComboBox2 = KeuzeLijst(this, 2, {QStringLiteral("Vreemd vermogen"), QStringLiteral("Vlottende activa"), QStringLiteral("Eigen vermogen"),
                                       QStringLiteral("Baten"), QStringLiteral("Lasten"), QStringLiteral("Vaste activa")});
    MyComboBox3 = KeuzeLijst(this, 3, {p.Woord(46).isEmpty() ? QStringLiteral("Debet") : p.Woord(46),
                                       p.Woord(47).isEmpty() ? QStringLiteral("Credit") : p.Woord(47)});
    const std::pair<QString, QWidget*> rijen[] = {{QStringLiteral("Rekeningnummer:"), Edit1}, {QStringLiteral("Omschrijving:"), Edit2},
                                                  {QStringLiteral("Soort rekening:"), MyComboBox1}, {QStringLiteral("Rekeninggroep:"), MyComboBox2},
                                                  {QStringLiteral("Standaard:"), MyComboBox3}, {QStringLiteral("Beginsaldo:"), Edit3}};
    for (int i = 0; i < 6; ++i) {
        QLabel* l = Label(this, i + 1, rijen[i].first, rijen[i].second);
        rooster->addWidget(l, i, 0);
        rooster->addWidget(rijen[i].second, i, 1);
        if (i == 5)
            Label6 = l;
    }
    // Beside the opening balance: on which side the amount typed lands (positive is credit).
    Label7 = Label(this, 7, QString());
    rooster->addWidget(Label7, 5, 2);
    connect(Edit3, &QLineEdit::textChanged, this, [this, prog](const QString& t) {
        Label7->setText(BeginsaldoKant(FinancieOmgevingVan(p_), prog, t));
    });
    v->addLayout(rooster);
    auto* balk = new QHBoxLayout;
    BitBtn2 = Knop(this, 2, QStyle::SP_DialogHelpButton);
    // The add dialog adds with its third button and closes with its first; the change dialog stores and
    // closes with its first and cancels with its third. The action stands left of the way out in both,
    // each with the picture of what it does.
    const bool wijzigen = prog == rekeningen::WijzigenProg;
    BitBtn1 = Knop(this, 1, wijzigen ? QStyle::SP_DialogSaveButton : QStyle::SP_DialogCloseButton);
    BitBtn3 = Knop(this, 3, wijzigen ? QStyle::SP_DialogCancelButton : QStyle::SP_DialogApplyButton);
    balk->addWidget(BitBtn2);
    balk->addStretch(1);
    balk->addWidget(wijzigen ? BitBtn1 : BitBtn3);
    balk->addWidget(wijzigen ? BitBtn3 : BitBtn1);
    v->addLayout(balk);
    LeesObjectTekst(p, rekeningen::Hmnu, rekeningen::Mnu, rekeningen::Smnu, prog, this);
    // Each box limited as its field asks, telling a refused character at once with the dialog's message.
    velden_ = std::make_unique<Veldbesturing<Rekening>>(
        *this, std::vector<Besturingsregel<Rekening>>{Bestuur<&Rekening::Rekeningnummer>("Edit1"), Bestuur<&Rekening::Omschrijving>("Edit2"),
                                                      Bestuur<&Rekening::Startbedrag>("Edit3")});
    velden_->Beperk(RekeningRegels(FinancieOmgevingVan(p_), prog));
    HelpBij(BitBtn2, d_, help);
    // A results account has no opening balance.
    connect(MyComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) {
        Edit3->setEnabled(i != int(SoortRekening::Resultaat));
        Label6->setEnabled(i != int(SoortRekening::Resultaat));
        Label7->setEnabled(i != int(SoortRekening::Resultaat));
    });
}

RekeningInvoer TRekeningForm::Invoer() const
{
    RekeningInvoer in;
    in.nummer = Edit1->text();
    in.omschrijving = Edit2->text();
    in.soort = MyComboBox1->currentIndex() == int(SoortRekening::Resultaat) ? SoortRekening::Resultaat : SoortRekening::Balans;
    in.verdichting = IsBekendeVerdichting(MyComboBox2->currentIndex()) ? Verdichting(MyComboBox2->currentIndex()) : Verdichting::VreemdVermogen;
    in.credit = MyComboBox3->currentIndex() == 1;
    in.beginsaldo = Edit3->text();
    return in;
}

void TRekeningForm::Toon(const RekeningInvoer& in)
{
    Edit1->setText(in.nummer);
    Edit2->setText(in.omschrijving.trimmed());
    MyComboBox1->setCurrentIndex(int(in.soort));
    MyComboBox2->setCurrentIndex(int(in.verdichting));
    MyComboBox3->setCurrentIndex(in.credit ? 1 : 0);
    Edit3->setText(in.beginsaldo);
    Edit3->setEnabled(in.soort != SoortRekening::Resultaat);
    Label6->setEnabled(in.soort != SoortRekening::Resultaat);
    Label7->setEnabled(in.soort != SoortRekening::Resultaat);
}

void TRekeningForm::ZetFocus(RekeningVeld veld)
{
    QLineEdit* vak = veld == RekeningVeld::Omschrijving ? Edit2 : veld == RekeningVeld::Beginsaldo ? Edit3 : Edit1;
    vak->setFocus();
    vak->selectAll();
}

TRekeningToevoegenForm::TRekeningToevoegenForm(Programma& p, Diensten& d, QWidget* parent)
    : TRekeningForm(p, d, parent, QStringLiteral("RekeningToevoegenForm"), rekeningen::ToevoegenProg, HelpOnderwerp::FinGrootboekRekeningenToev)
{
    if (windowTitle().isEmpty())
        setWindowTitle(QStringLiteral("Grootboekrekeningen toevoegen"));
    Toon(RekeningInvoer{QString(), QString(), SoortRekening::Balans, Verdichting::VreemdVermogen, false, QStringLiteral("0")});
    BitBtn3->setDefault(true);
    connect(BitBtn3, &QPushButton::clicked, this, &TRekeningToevoegenForm::VoegToe);
    connect(BitBtn1, &QPushButton::clicked, this, &TRekeningToevoegenForm::reject);
    Edit1->setFocus();
}

bool TRekeningToevoegenForm::VoegToe()
{
    const RekeningVeld fout = financien::VoegRekeningToe(FinancieOmgevingVan(p_), Invoer());
    if (fout == RekeningVeld::Geen) {
        ++toegevoegd_;
        Edit1->clear();
        Edit2->clear();
        Edit3->setText(QStringLiteral("0"));
    }
    ZetFocus(fout == RekeningVeld::Geen ? RekeningVeld::Nummer : fout);
    return fout == RekeningVeld::Geen;
}

void TRekeningToevoegenForm::reject()
{
    const bool ingevuld = !Edit1->text().trimmed().isEmpty() || !Edit2->text().trimmed().isEmpty();
    SluitMetVraag(*this, p_.ui, ingevuld, p_.Bericht(rekeningen::Hmnu, rekeningen::Mnu, rekeningen::Smnu, rekeningen::ToevoegenProg,
                                                      rekeningen::toevoegbericht::Opslaan),
                  [this] { return VoegToe(); }, [this](SluitKeuze) { return toegevoegd_ ? Accepted : Rejected; });
}

TRekeningWijzigenForm::TRekeningWijzigenForm(Programma& p, Diensten& d, qint64 rekening, QWidget* parent)
    : TRekeningForm(p, d, parent, QStringLiteral("RekeningWijzigenForm"), rekeningen::WijzigenProg, HelpOnderwerp::FinGrootboekRekeningenWijz),
      rekening_(rekening)
{
    if (windowTitle().isEmpty())
        setWindowTitle(QStringLiteral("Grootboekrekeningen wijzigen"));
    const FinancieOmgeving om = FinancieOmgevingVan(p);
    opgeslagen_ = LeesRekening(om.kern.db, om.Jaar(), rekening);
    if (opgeslagen_)
        Toon(RekeningInvoerVan(om, *opgeslagen_));
    Edit1->setReadOnly(true);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        if (SlaOp())
            done(bewaard_ ? Accepted : Rejected);
    });
    // Cancel asks before typed changes go, as Escape and the close box do.
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    Edit2->setFocus();
}

bool TRekeningWijzigenForm::Gewijzigd() const
{
    return opgeslagen_ && RekeningGewijzigd(FinancieOmgevingVan(p_), *opgeslagen_, Invoer());
}

bool TRekeningWijzigenForm::SlaOp()
{
    const RekeningOpslag o = WijzigRekening(FinancieOmgevingVan(p_), rekening_, Invoer());
    if (o.fout != RekeningVeld::Geen) {
        if (!opgeslagen_) // the account is gone: nothing to keep the dialog open for
            done(Rejected);
        else
            ZetFocus(o.fout);
        return false;
    }
    bewaard_ = bewaard_ || o.opgeslagen;
    return true;
}

void TRekeningWijzigenForm::reject()
{
    SluitMetVraag(*this, p_.ui, Gewijzigd(), p_.Bericht(rekeningen::Hmnu, rekeningen::Mnu, rekeningen::Smnu, rekeningen::WijzigenProg,
                                                         rekeningen::wijzigbericht::Opslaan),
                  [this] { return SlaOp(); }, [this](SluitKeuze) { return bewaard_ ? Accepted : Rejected; });
}

} // namespace club::financien
