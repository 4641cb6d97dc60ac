/*
 * Shows the day books of the season in a list and runs the dialogs that add or change one. Both
 * dialogs share one base form, which builds the boxes, binds them to the fields of a Dagboek and
 * converts between those boxes and a DagboekInvoer. Each derived dialog hands the base a storing
 * function that leaves the refused field in fout_, and the focus then goes to that field's box.
 * When a day book is added, changed or deleted, VulBoekingsItems is called so that the booking
 * items follow.
 */
#include "dagboekforms.h"

#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/veldbesturing.h"
#include "app/ui/kit/schaal.h"
#include "finance/rekeningen.h"
#include "financieui.h"
#include "tekst/finance.h"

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

// The position in this list is the stored kind: VulRijen looks a name up with Soort as index, so 0
// is "Inkoop dagboek" and 4 "Memoriaal dagboek". Reordering or inserting names would relabel
// existing day books.
const QStringList& DagboekSoortNamen()
{
    static const QStringList namen{QStringLiteral("Inkoop dagboek"), QStringLiteral("Verkoop dagboek"), QStringLiteral("Kas dagboek"),
                                   QStringLiteral("Bank/Giro dagboek"), QStringLiteral("Memoriaal dagboek")};
    return namen;
}

} // namespace

// ---- The list ------------------------------------------------------------------------------------

TDagboeklijstForm::TDagboeklijstForm(Programma& p, Diensten& d, QWidget* parent)
    : FinancieLijstForm(p, d, parent, QStringLiteral("DagboeklijstForm"),
                        {tekst::Dagboekenlijst::plaats, tekst::Dagboekenlijst::Leeg, tekst::DagboekenPrint::Blad, tekst::DagboekenPrint::Datum},
                        {QStringLiteral("Dagboek"), QStringLiteral("Soort"), QStringLiteral("Omschrijving")}, {70, 180, 180},
                        HelpOnderwerp::FinDagboeken)
{
    setWindowTitle(QStringLiteral("Dagboeken"));
    // A hidden box that only supplies the names of the kinds. VulRijen and Beschrijving read it,
    // so it has to exist before the list is first filled.
    soortNamen = benoemd::Keuze(this, 1, DagboekSoortNamen());
    soortNamen->hide();
    Begin();
}

void TDagboeklijstForm::VulRijen()
{
    // The title is rebuilt from titel_ and not from the window's current title, so that refilling
    // the list does not pile up seasons in it.
    setWindowTitle(TitelMetSeizoen(p_, titel_));
    rijen_ = LeesDagboeken(FinancieOmgevingVan(p_));
    for (const Dagboek& r : rijen_) {
        auto* item = new QTreeWidgetItem(lijstweergave, {QStringLiteral("  ") + QString::number(r.Dagboeknummer), soortNamen->itemText(r.Soort),
                                                         r.Omschrijving.trimmed()});
        // The number is kept as data because the text of the first column has two leading spaces
        // and is meant for display only.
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

// The booking items are rebuilt only when VerwijderDagboekNa reports true; otherwise they stay as
// they are.
void TDagboeklijstForm::Verwijder()
{
    if (VerwijderDagboekNa(FinancieOmgevingVan(p_), GekozenNummer(lijstweergave)))
        d_.VulBoekingsItems();
}

// Describes the rows as VulRijen last read them, without reading the day books again, under the
// title that VulRijen set.
listkit::ListDescription TDagboeklijstForm::Beschrijving() const
{
    listkit::ListDescription d = DagboekenLijst(rijen_, windowTitle(), Koppen(), Items(soortNamen));
    ZetPrintLabels(d);
    return d;
}

// ---- The day book dialogs -----------------------------------------------------------------------

TDagboekForm::TDagboekForm(Programma& p, Diensten& d, QWidget* parent, const QString& naam, bool wijzigen, tekst::Bericht geenRekening,
                           HelpOnderwerp help, RijSessie<Dagboek>::Opslag opslag)
    : TFinancieRijForm(parent, p.ui, wijzigen, naam, std::move(opslag)), p_(p), d_(d)
{
    // The number is the program's: shown as text, the dialog opens in the kind, its first box.
    nummerVak = Edit(this, 1);
    AlleenTonen(nummerVak);
    // The numbers passed to Edit and Keuze must agree with the names in the bindings below: Edit 2
    // is bound as "Edit2" to Omschrijving, Keuze 2 as "MyComboBox2" to GrootboekRekening.
    omschrijvingVak = Edit(this, 2);
    omschrijvingVak->setMinimumWidth(Schaal(*this)(280));
    bankrekeningVak = Edit(this, 3);
    soortKeuze = benoemd::Keuze(this, 1, DagboekSoortNamen());
    rekeningKeuze = benoemd::Keuze(this, 2, {});
    Rij(QStringLiteral("Dagboeknummer:"), nummerVak);
    Rij(QStringLiteral("Type dagboek:"), soortKeuze);
    Rij(QStringLiteral("Grootboekrekening:"), rekeningKeuze);
    Rij(QStringLiteral("Omschrijving:"), omschrijvingVak);
    Rij(QStringLiteral("Bankrekening:"), bankrekeningVak);
    Knoppenbalk();
    // The texts differ for adding and changing. The derived constructors set their own window
    // title only if it is still empty after this call.
    LeesObjectTekst(p, wijzigen ? tekst::DagboekWijzigen::plaats : tekst::DagboekToevoegen::plaats, this);
    // The accounts of the season, the first entry choosing none.
    rekeningKeuze->addItem(p.Bericht(geenRekening), 0);
    // The number is padded to ten places so that the descriptions line up: account 1300 gets six
    // spaces before it and two after. The item's data holds the plain number, with 0 for the entry
    // that chooses none.
    for (const Rekening& r : LeesRekeningen(FinancieOmgevingVan(p)))
        rekeningKeuze->addItem(QString::number(r.Rekeningnummer).rightJustified(10) + QStringLiteral("  ") + r.Omschrijving.trimmed(),
                               r.Rekeningnummer);
    rekeningKeuze->SetStartPos(1);
    // Every box and choice over its field of the day book, each box limited as its field asks.
    velden_ = std::make_unique<Veldbesturing<Dagboek>>(
        *this, std::vector<Besturingsregel<Dagboek>>{Bestuur<&Dagboek::Dagboeknummer>("Edit1"), Bestuur<&Dagboek::Soort>("MyComboBox1"),
                                                     Bestuur<&Dagboek::GrootboekRekening>("MyComboBox2"),
                                                     Bestuur<&Dagboek::Omschrijving>("Edit2"), Bestuur<&Dagboek::IBAN>("Edit3")});
    velden_->Beperk(DagboekRegels(FinancieOmgevingVan(p)));
    HelpBij(helpKnop, d_, help);
}

// Starts from the fields of an empty day book, which gives the set of fields, and then has the
// bound boxes fill them in.
DagboekInvoer TDagboekForm::Invoer() const
{
    VeldInvoer<Dagboek> in = DagboekVelden({});
    velden_->Lees(in);
    return DagboekInvoerUit(in);
}

void TDagboekForm::Toon(const DagboekInvoer& in)
{
    const VeldInvoer<Dagboek> v = DagboekVelden(in);
    velden_->Toon(v);
    // An account no longer in the season: the list's first entry, none chosen.
    if (auto* rekening = qobject_cast<QComboBox*>(Vak<&Dagboek::GrootboekRekening>()); rekening->currentIndex() < 0)
        rekening->setCurrentIndex(0);
    Getoond(v);
}

// A field not named here, Geen included, ends at the number box.
void TDagboekForm::ZetFocus(DagboekVeld veld)
{
    QWidget* w = veld == DagboekVeld::Soort          ? Vak<&Dagboek::Soort>()
               : veld == DagboekVeld::Rekening     ? Vak<&Dagboek::GrootboekRekening>()
               : veld == DagboekVeld::Omschrijving ? Vak<&Dagboek::Omschrijving>()
                                                   : Vak<&Dagboek::Dagboeknummer>();
    w->setFocus();
}

TDagboekToevoegenForm::TDagboekToevoegenForm(Programma& p, Diensten& d, QWidget* parent)
    : TDagboekForm(p, d, parent, QStringLiteral("DagboekToevoegenForm"), false, tekst::DagboekToevoegen::GeenRekening,
                   HelpOnderwerp::FinDagboekenToev, [this](const VeldInvoer<Dagboek>& v) {
                       // This function is passed to the base before fout_ is constructed, so it
                       // may run only once the dialog is complete. It reports success exactly when
                       // no field was refused.
                       fout_ = financien::VoegDagboekToe(FinancieOmgevingVan(p_), DagboekInvoerUit(v));
                       return fout_ == DagboekVeld::Geen;
                   })
{
    if (windowTitle().isEmpty())
        setWindowTitle(QStringLiteral("Dagboek toevoegen"));
    Toon({QString::number(VoorgesteldDagboeknummer(FinancieOmgevingVan(p)))});
}

bool TDagboekToevoegenForm::VoegToe()
{
    const bool toegevoegd = SlaVakkenOp();
    if (toegevoegd) {
        ++toegevoegd_;
        d_.VulBoekingsItems();
        // After a success the boxes are refilled for the next day book: a newly suggested number
        // and the kind just used, the rest empty. Invoer() is evaluated before Toon overwrites the
        // boxes, so the kind is still the one entered.
        Toon({QString::number(VoorgesteldDagboeknummer(FinancieOmgevingVan(p_))), Invoer().soort});
    }
    // After a success fout_ says nothing useful, so the focus goes to the kind, the first box to
    // fill in; after a refusal it goes to the refused field.
    ZetFocus(toegevoegd ? DagboekVeld::Soort : fout_);
    return toegevoegd;
}

QString TDagboekToevoegenForm::Sluitvraag() const
{
    return p_.Bericht(tekst::DagboekToevoegen::Opslaan);
}

TDagboekWijzigenForm::TDagboekWijzigenForm(Programma& p, Diensten& d, int dagboek, QWidget* parent)
    : TDagboekForm(p, d, parent, QStringLiteral("DagboekWijzigenForm"), true, tekst::DagboekWijzigen::GeenRekening,
                   HelpOnderwerp::FinDagboekenWijz, [this](const VeldInvoer<Dagboek>& v) {
                       const DagboekOpslag o = WijzigDagboek(FinancieOmgevingVan(p_), dagboek_, DagboekInvoerUit(v));
                       fout_ = o.fout;
                       // Stored and refused are judged separately: a result with opgeslagen set
                       // refreshes the booking items even if it also carries a fout, while the
                       // return value depends on fout alone.
                       if (o.opgeslagen) {
                           bewaard_ = true;
                           d_.VulBoekingsItems();
                       }
                       return o.fout == DagboekVeld::Geen;
                   }),
      dagboek_(dagboek)
{
    if (windowTitle().isEmpty())
        setWindowTitle(QStringLiteral("Dagboek wijzigen"));
    // Stays empty when the day book can no longer be read. The dialog then opens with a warning
    // and empty boxes, and SlaOp uses the same test to cancel instead of storing.
    opgeslagen_ = LeesDagboek(FinancieOmgevingVan(p), dagboek);
    if (opgeslagen_) {
        Toon(DagboekInvoerVan(*opgeslagen_));
    } else {
        p.ui.message(MessageKind::Warning, p.Bericht(tekst::DagboekWijzigen::Weg));
        Getoond(DagboekVelden({})); // the empty boxes are what the dialog opened with
    }
}

bool TDagboekWijzigenForm::SlaOp()
{
    if (!opgeslagen_) {
        // The day book is gone: nothing typed can be stored, and nothing to keep the dialog open for.
        BreekAf();
        return false;
    }
    if (SlaVakkenOp())
        return true;
    ZetFocus(fout_);
    return false;
}

QString TDagboekWijzigenForm::Sluitvraag() const
{
    return p_.Bericht(tekst::DagboekWijzigen::Opslaan);
}

} // namespace club::financien
