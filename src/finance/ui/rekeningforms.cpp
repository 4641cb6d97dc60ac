#include "rekeningforms.h"

#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "financieui.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace club::financien {

using benoemd::Edit;
using benoemd::Knop;
using benoemd::Label;

// ---- The list ------------------------------------------------------------------------------------

TRekeningenlijstForm::TRekeningenlijstForm(Programma& p, Diensten& d, QWidget* parent)
    : FinancieLijstForm(p, d, parent, QStringLiteral("RekeningenlijstForm"), rekeningen::Hmnu, rekeningen::Mnu, rekeningen::Smnu,
                        {QStringLiteral("Rekening"), QStringLiteral("Omschrijving"), QStringLiteral("Soort"), QStringLiteral("Debet/Credit")},
                        {100, 220, 160, 100}, HelpOnderwerp::FinGrootboekRekeningen)
{
    setWindowTitle(QStringLiteral("Grootboekrekeningen"));
    soortNamen = benoemd::Keuze(this, 1, {QStringLiteral("Balansrekening"), QStringLiteral("Resultatenrekening")});
    soortNamen->hide();
    leegBericht_ = rekeningen::lijstbericht::Leeg;
    Begin();
}

void TRekeningenlijstForm::VulRijen()
{
    setWindowTitle(TitelMetSeizoen(p_, titel_));
    rijen_ = LeesRekeningen(FinancieOmgevingVan(p_));
    for (const Rekening& r : rijen_) {
        auto* item = new QTreeWidgetItem(lijstweergave, {QString::number(r.Rekeningnummer).rightJustified(10), r.Omschrijving.trimmed(),
                                                         soortNamen->itemText(r.Soort), p_.Woord(r.CreditStandaard ? 47 : 46)});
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
    VerwijderRekeningNa(FinancieOmgevingVan(p_), GekozenNummer(lijstweergave));
}

listkit::ListDescription TRekeningenlijstForm::Beschrijving() const
{
    listkit::ListDescription d = RekeningenLijst(rijen_, windowTitle(), Koppen(), Items(soortNamen), p_.Woord(46), p_.Woord(47));
    ZetPrintLabels(d);
    return d;
}

// ---- The account dialogs ------------------------------------------------------------------------

TRekeningForm::TRekeningForm(Programma& p, Diensten& d, QWidget* parent, const QString& naam, int prog, HelpOnderwerp help)
    : TRijBewerker(parent, p.ui, prog == rekeningen::WijzigenProg, naam), p_(p), d_(d), prog_(prog)
{
    nummerVak = Edit(this, 1);
    omschrijvingVak = Edit(this, 2);
    omschrijvingVak->setMinimumWidth(int(280 * logicalDpiX() / 96.0));
    beginsaldoVak = Edit(this, 3);
    soortKeuze = benoemd::Keuze(this, 1, {QStringLiteral("Balansrekening"), QStringLiteral("Resultatenrekening")});
    groepKeuze = benoemd::Keuze(this, 2, {QStringLiteral("Vreemd vermogen"), QStringLiteral("Vlottende activa"), QStringLiteral("Eigen vermogen"),
                                       QStringLiteral("Baten"), QStringLiteral("Lasten"), QStringLiteral("Vaste activa")});
    standaardKeuze = benoemd::Keuze(this, 3, {p.Woord(46).isEmpty() ? QStringLiteral("Debet") : p.Woord(46),
                                       p.Woord(47).isEmpty() ? QStringLiteral("Credit") : p.Woord(47)});
    Rij(QStringLiteral("Rekeningnummer:"), nummerVak);
    Rij(QStringLiteral("Omschrijving:"), omschrijvingVak);
    Rij(QStringLiteral("Soort rekening:"), soortKeuze);
    Rij(QStringLiteral("Rekeninggroep:"), groepKeuze);
    Rij(QStringLiteral("Standaard:"), standaardKeuze);
    beginsaldoLabel = Rij(QStringLiteral("Beginsaldo:"), beginsaldoVak);
    // Beside the opening balance: on which side the amount typed lands (positive is credit).
    kantLabel = Label(this, 7, QString());
    Rooster()->addWidget(kantLabel, 5, 2);
    Knoppenbalk();
    LeesObjectTekst(p, rekeningen::Hmnu, rekeningen::Mnu, rekeningen::Smnu, prog, this);
    // Every box over its field of the account, limited as the field asks, telling a refused character at
    // once with the dialog's message.
    velden_ = std::make_unique<Veldbesturing<Rekening>>(
        *this, std::vector<Besturingsregel<Rekening>>{Bestuur<&Rekening::Rekeningnummer>("Edit1"), Bestuur<&Rekening::Omschrijving>("Edit2"),
                                                      Bestuur<&Rekening::Soort>("MyComboBox1"), Bestuur<&Rekening::Verdichting>("MyComboBox2"),
                                                      Bestuur<&Rekening::CreditStandaard>("MyComboBox3"),
                                                      Bestuur<&Rekening::Startbedrag>("Edit3")});
    velden_->Beperk(RekeningRegels(FinancieOmgevingVan(p_), prog));
    HelpBij(helpKnop, d_, help);
    connect(Vak<&Rekening::Startbedrag>(), &QLineEdit::textChanged, this, &TRekeningForm::ToonKant);
    connect(soortKeuze, &QComboBox::currentIndexChanged, this, &TRekeningForm::ToonSoort);
}

void TRekeningForm::ToonKant(const QString& getypt)
{
    kantLabel->setText(BeginsaldoKant(FinancieOmgevingVan(p_), prog_, getypt));
}

void TRekeningForm::ToonSoort(int soort)
{
    for (QWidget* w : {static_cast<QWidget*>(Vak<&Rekening::Startbedrag>()), static_cast<QWidget*>(beginsaldoLabel), static_cast<QWidget*>(kantLabel)})
        w->setEnabled(soort != int(SoortRekening::Resultaat));
}

RekeningInvoer TRekeningForm::Invoer() const
{
    VeldInvoer<Rekening> in = RekeningVelden({});
    velden_->Lees(in);
    return RekeningInvoerUit(in);
}

void TRekeningForm::Toon(const RekeningInvoer& in)
{
    velden_->Toon(RekeningVelden(in));
    ToonSoort(int(in.soort));
    getoond_ = Invoer();
}

void TRekeningForm::ZetFocus(RekeningVeld veld)
{
    QLineEdit* vak = veld == RekeningVeld::Omschrijving ? Vak<&Rekening::Omschrijving>()
                   : veld == RekeningVeld::Beginsaldo   ? Vak<&Rekening::Startbedrag>()
                                                        : Vak<&Rekening::Rekeningnummer>();
    vak->setFocus();
    vak->selectAll();
}

TRekeningToevoegenForm::TRekeningToevoegenForm(Programma& p, Diensten& d, QWidget* parent)
    : TRekeningForm(p, d, parent, QStringLiteral("RekeningToevoegenForm"), rekeningen::ToevoegenProg, HelpOnderwerp::FinGrootboekRekeningenToev)
{
    if (windowTitle().isEmpty())
        setWindowTitle(QStringLiteral("Grootboekrekeningen toevoegen"));
    Toon(RekeningInvoer{QString(), QString(), SoortRekening::Balans, Verdichting::VreemdVermogen, false, QStringLiteral("0")});
    Vak<&Rekening::Rekeningnummer>()->setFocus();
}

bool TRekeningToevoegenForm::VoegToe()
{
    const RekeningVeld fout = financien::VoegRekeningToe(FinancieOmgevingVan(p_), Invoer());
    if (fout == RekeningVeld::Geen) {
        // The next account: the choices stay, the boxes empty, the opening balance 0.
        ++toegevoegd_;
        RekeningInvoer volgende = Invoer();
        volgende.nummer.clear();
        volgende.omschrijving.clear();
        volgende.beginsaldo = QStringLiteral("0");
        Toon(volgende);
    }
    ZetFocus(fout == RekeningVeld::Geen ? RekeningVeld::Nummer : fout);
    return fout == RekeningVeld::Geen;
}

bool TRekeningToevoegenForm::Ingevuld() const
{
    // Every box counts: an opening balance or a kind chosen alone is an account begun.
    return !(Invoer() == getoond_);
}

QString TRekeningToevoegenForm::Sluitvraag() const
{
    return p_.Bericht(rekeningen::Hmnu, rekeningen::Mnu, rekeningen::Smnu, rekeningen::ToevoegenProg, rekeningen::toevoegbericht::Opslaan);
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
    Vak<&Rekening::Rekeningnummer>()->setReadOnly(true);
    Vak<&Rekening::Omschrijving>()->setFocus();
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

QString TRekeningWijzigenForm::Sluitvraag() const
{
    return p_.Bericht(rekeningen::Hmnu, rekeningen::Mnu, rekeningen::Smnu, rekeningen::WijzigenProg, rekeningen::wijzigbericht::Opslaan);
}

} // namespace club::financien
