#include "dagboekforms.h"

#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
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

} // namespace

// ---- The list ------------------------------------------------------------------------------------

TDagboeklijstForm::TDagboeklijstForm(Programma& p, Diensten& d, QWidget* parent)
    : FinancieLijstForm(p, d, parent, QStringLiteral("DagboeklijstForm"), dagboeken::Hmnu, dagboeken::Mnu, dagboeken::Smnu,
                        {QStringLiteral("Dagboek"), QStringLiteral("Soort"), QStringLiteral("Omschrijving")}, {70, 180, 180},
                        HelpOnderwerp::FinDagboeken)
{
    setWindowTitle(QStringLiteral("Dagboeken"));
    soortNamen = benoemd::Keuze(this, 1, DagboekSoortNamen());
    soortNamen->hide();
    leegBericht_ = dagboeken::lijstbericht::Leeg;
    Begin();
}

void TDagboeklijstForm::VulRijen()
{
    setWindowTitle(TitelMetSeizoen(p_, titel_));
    rijen_ = LeesDagboeken(FinancieOmgevingVan(p_));
    for (const Dagboek& r : rijen_) {
        auto* item = new QTreeWidgetItem(lijstweergave, {QStringLiteral("  ") + QString::number(r.Dagboeknummer), soortNamen->itemText(r.Soort),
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
    if (VerwijderDagboekNa(FinancieOmgevingVan(p_), GekozenNummer(lijstweergave)))
        d_.VulBoekingsItems();
}

listkit::ListDescription TDagboeklijstForm::Beschrijving() const
{
    listkit::ListDescription d = DagboekenLijst(rijen_, windowTitle(), Koppen(), Items(soortNamen));
    ZetPrintLabels(d);
    return d;
}

// ---- The day book dialogs -----------------------------------------------------------------------

TDagboekForm::TDagboekForm(Programma& p, Diensten& d, QWidget* parent, const QString& naam, int prog, int geenRekening, HelpOnderwerp help)
    : TRijBewerker(parent, p.ui, prog == dagboeken::WijzigenProg, naam), p_(p), d_(d)
{
    nummerVak = Edit(this, 1);
    nummerVak->setReadOnly(true);
    omschrijvingVak = Edit(this, 2);
    omschrijvingVak->setMinimumWidth(int(280 * logicalDpiX() / 96.0));
    bankrekeningVak = Edit(this, 3);
    soortKeuze = benoemd::Keuze(this, 1, DagboekSoortNamen());
    rekeningKeuze = benoemd::Keuze(this, 2, {});
    Rij(QStringLiteral("Dagboeknummer:"), nummerVak);
    Rij(QStringLiteral("Type dagboek:"), soortKeuze);
    Rij(QStringLiteral("Grootboekrekening:"), rekeningKeuze);
    Rij(QStringLiteral("Omschrijving:"), omschrijvingVak);
    Rij(QStringLiteral("Bankrekening:"), bankrekeningVak);
    Knoppenbalk();
    LeesObjectTekst(p, dagboeken::Hmnu, dagboeken::Mnu, dagboeken::Smnu, prog, this);
    // The accounts of the season, the first entry choosing none.
    rekeningKeuze->addItem(p.Bericht(dagboeken::Hmnu, dagboeken::Mnu, dagboeken::Smnu, prog, geenRekening), 0);
    for (const Rekening& r : LeesRekeningen(FinancieOmgevingVan(p)))
        rekeningKeuze->addItem(QString::number(r.Rekeningnummer).rightJustified(10) + QStringLiteral("  ") + r.Omschrijving.trimmed(),
                               r.Rekeningnummer);
    rekeningKeuze->SetStartPos(1);
    // Every box and choice over its field of the day book, each box limited as its field asks.
    velden_ = std::make_unique<Veldbesturing<Dagboek>>(
        *this, std::vector<Besturingsregel<Dagboek>>{Bestuur<&Dagboek::Dagboeknummer>("Edit1"), Bestuur<&Dagboek::Soort>("MyComboBox1"),
                                                     Bestuur<&Dagboek::GrootboekRekening>("MyComboBox2"),
                                                     Bestuur<&Dagboek::Omschrijving>("Edit2"), Bestuur<&Dagboek::IBAN>("Edit3")});
    velden_->Beperk(DagboekRegels(FinancieOmgevingVan(p), prog));
    HelpBij(helpKnop, d_, help);
}

DagboekInvoer TDagboekForm::Invoer() const
{
    VeldInvoer<Dagboek> in = DagboekVelden({});
    velden_->Lees(in);
    return DagboekInvoerUit(in);
}

void TDagboekForm::Toon(const DagboekInvoer& in)
{
    velden_->Toon(DagboekVelden(in));
    // An account no longer in the season: the list's first entry, none chosen.
    if (auto* rekening = qobject_cast<QComboBox*>(Vak<&Dagboek::GrootboekRekening>()); rekening->currentIndex() < 0)
        rekening->setCurrentIndex(0);
    getoond_ = Invoer();
}

void TDagboekForm::ZetFocus(DagboekVeld veld)
{
    QWidget* w = veld == DagboekVeld::Soort          ? Vak<&Dagboek::Soort>()
               : veld == DagboekVeld::Rekening     ? Vak<&Dagboek::GrootboekRekening>()
               : veld == DagboekVeld::Omschrijving ? Vak<&Dagboek::Omschrijving>()
                                                   : Vak<&Dagboek::Dagboeknummer>();
    w->setFocus();
}

TDagboekToevoegenForm::TDagboekToevoegenForm(Programma& p, Diensten& d, QWidget* parent)
    : TDagboekForm(p, d, parent, QStringLiteral("DagboekToevoegenForm"), dagboeken::ToevoegenProg, dagboeken::toevoegbericht::GeenRekening,
                   HelpOnderwerp::FinDagboekenToev)
{
    if (windowTitle().isEmpty())
        setWindowTitle(QStringLiteral("Dagboek toevoegen"));
    Toon({QString::number(VoorgesteldDagboeknummer(FinancieOmgevingVan(p)))});
    Vak<&Dagboek::Soort>()->setFocus();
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

bool TDagboekToevoegenForm::Ingevuld() const
{
    // Every box counts: a bank account, a kind or a ledger account chosen alone is a day book begun.
    return !(Invoer() == getoond_);
}

QString TDagboekToevoegenForm::Sluitvraag() const
{
    return p_.Bericht(dagboeken::Hmnu, dagboeken::Mnu, dagboeken::Smnu, dagboeken::ToevoegenProg, dagboeken::toevoegbericht::Opslaan);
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
    Vak<&Dagboek::Omschrijving>()->setFocus();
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

QString TDagboekWijzigenForm::Sluitvraag() const
{
    return p_.Bericht(dagboeken::Hmnu, dagboeken::Mnu, dagboeken::Smnu, dagboeken::WijzigenProg, dagboeken::wijzigbericht::Opslaan);
}

} // namespace club::financien
