/*
 * Shows the season's ledger accounts and lets the user add, change and remove them. The list reads
 * the accounts into rijen_ and opens a dialog for an add or a change. Both dialogs share one set
 * of boxes: Toon fills them and makes that content the starting point of the session, and
 * SlaVakkenOp reads them back and runs the store function given to the constructor. That function
 * leaves the refused field in fout_, which ZetFocus then turns into a box.
 */
#include "rekeningforms.h"

#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/veldbesturing.h"
#include "app/ui/kit/schaal.h"
#include "financieui.h"
#include "tekst/finance.h"

#include <QGridLayout>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace club::financien {

using benoemd::Edit;
using benoemd::Knop;
using benoemd::Label;

// ---- The list ------------------------------------------------------------------------------------

TRekeningenlijstForm::TRekeningenlijstForm(Programma& p, Diensten& d, QWidget* parent)
    : FinancieLijstForm(p, d, parent, QStringLiteral("RekeningenlijstForm"),
                        {tekst::Rekeningenlijst::plaats, tekst::Rekeningenlijst::Leeg, tekst::RekeningenPrint::Blad, tekst::RekeningenPrint::Datum},
                        {QStringLiteral("Rekening"), QStringLiteral("Omschrijving"), QStringLiteral("Soort"), QStringLiteral("Debet/Credit")},
                        {100, 220, 160, 100}, HelpOnderwerp::FinGrootboekRekeningen)
{
    setWindowTitle(QStringLiteral("Grootboekrekeningen"));
    // Must exist before the rows are filled, because VulRijen takes the kind names from it. The
    // position is the stored code: 0 gives Balansrekening, 1 Resultatenrekening.
    soortNamen = benoemd::Keuze(this, 1, {QStringLiteral("Balansrekening"), QStringLiteral("Resultatenrekening")});
    soortNamen->hide();
    Begin();
}

void TRekeningenlijstForm::VulRijen()
{
    // Built from titel_ and not from the current window title, so that filling again does not add
    // the season twice.
    setWindowTitle(TitelMetSeizoen(p_, titel_));
    rijen_ = LeesRekeningen(FinancieOmgevingVan(p_));
    for (const Rekening& r : rijen_) {
        // The number is padded to 10 positions: 400 gets seven blanks in front and 1200 six. The
        // digits line up in the fixed-pitch letter, and comparing the texts puts 400 before 1200.
        auto* item = new QTreeWidgetItem(lijstweergave, {QString::number(r.Rekeningnummer).rightJustified(10), r.Omschrijving.trimmed(),
                                                         soortNamen->itemText(r.Soort), p_.Bericht(r.CreditStandaard ? tekst::Woorden::Credit : tekst::Woorden::Debet)});
        // The plain number is the row's key, apart from the padded text.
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
    // Describes the rows as VulRijen last read them, without reading again; the window title
    // already carries the season.
    listkit::ListDescription d = RekeningenLijst(rijen_, windowTitle(), Koppen(), Items(soortNamen), p_.Bericht(tekst::Woorden::Debet),
                                                         p_.Bericht(tekst::Woorden::Credit));
    ZetPrintLabels(d);
    return d;
}

// ---- The account dialogs ------------------------------------------------------------------------

TRekeningForm::TRekeningForm(Programma& p, Diensten& d, QWidget* parent, const QString& naam, bool wijzigen, HelpOnderwerp help,
                             RijSessie<Rekening>::Opslag opslag)
    : TFinancieRijForm(parent, p.ui, wijzigen, naam, std::move(opslag)), p_(p), d_(d)
{
    nummerVak = Edit(this, 1);
    omschrijvingVak = Edit(this, 2);
    omschrijvingVak->setMinimumWidth(Schaal(*this)(280));
    beginsaldoVak = Edit(this, 3);
    soortKeuze = benoemd::Keuze(this, 1, {QStringLiteral("Balansrekening"), QStringLiteral("Resultatenrekening")});
    // The order follows the codes of Verdichting, from VreemdVermogen = 0 to VasteActiva = 5;
    // moving an entry would give stored accounts another group.
    groepKeuze = benoemd::Keuze(this, 2, {QStringLiteral("Vreemd vermogen"), QStringLiteral("Vlottende activa"), QStringLiteral("Eigen vermogen"),
                                       QStringLiteral("Baten"), QStringLiteral("Lasten"), QStringLiteral("Vaste activa")});
    const QString debet = p.Bericht(tekst::Woorden::Debet), credit = p.Bericht(tekst::Woorden::Credit);
    // Debit comes first because CreditStandaard false is position 0 and true is position 1. An
    // empty text falls back to the Dutch word, so neither choice is blank.
    standaardKeuze = benoemd::Keuze(this, 3, {debet.isEmpty() ? QStringLiteral("Debet") : debet, credit.isEmpty() ? QStringLiteral("Credit") : credit});
    Rij(QStringLiteral("Rekeningnummer:"), nummerVak);
    Rij(QStringLiteral("Omschrijving:"), omschrijvingVak);
    Rij(QStringLiteral("Soort rekening:"), soortKeuze);
    Rij(QStringLiteral("Rekeninggroep:"), groepKeuze);
    Rij(QStringLiteral("Standaard:"), standaardKeuze);
    beginsaldoLabel = Rij(QStringLiteral("Beginsaldo:"), beginsaldoVak);
    // Beside the opening balance: on which side the amount typed lands (positive is credit), given the
    // room of its longer words from the start, so that typing a balance neither widens the dialog nor
    // moves its buttons.
    kantLabel = Label(this, 7, QString());
    // Row 5, counted from 0, is the sixth Rij above, the opening balance. A row put in before it
    // moves this number too.
    Rooster()->addWidget(kantLabel, 5, 2);
    int kantBreedte = 0;
    // One positive and one negative amount bring up the words of both sides; the wider one sets
    // the minimum.
    for (const QString& saldo : {QStringLiteral("1"), QStringLiteral("-1")})
        kantBreedte = std::max(kantBreedte, kantLabel->fontMetrics().horizontalAdvance(BeginsaldoKant(FinancieOmgevingVan(p), wijzigen, saldo)));
    kantLabel->setMinimumWidth(kantBreedte);
    Knoppenbalk();
    LeesObjectTekst(p, wijzigen ? tekst::RekeningWijzigen::plaats : tekst::RekeningToevoegen::plaats, this);
    // Every box over its field of the account, limited as the field asks, telling a refused character at
    // once with the dialog's message.
    velden_ = std::make_unique<Veldbesturing<Rekening>>(
        *this, std::vector<Besturingsregel<Rekening>>{Bestuur<&Rekening::Rekeningnummer>("Edit1"), Bestuur<&Rekening::Omschrijving>("Edit2"),
                                                      Bestuur<&Rekening::Soort>("MyComboBox1"), Bestuur<&Rekening::Verdichting>("MyComboBox2"),
                                                      Bestuur<&Rekening::CreditStandaard>("MyComboBox3"),
                                                      Bestuur<&Rekening::Startbedrag>("Edit3")});
    // The rules differ between adding and changing, hence the flag.
    velden_->Beperk(RekeningRegels(FinancieOmgevingVan(p_), wijzigen));
    HelpBij(helpKnop, d_, help);
    // Connected once the controls and velden_ exist, since both slots use them; the derived
    // constructors call Toon after this, so the first values already pass through here.
    connect(Vak<&Rekening::Startbedrag>(), &QLineEdit::textChanged, this, &TRekeningForm::ToonKant);
    connect(soortKeuze, &QComboBox::currentIndexChanged, this, &TRekeningForm::ToonSoort);
}

void TRekeningForm::ToonKant(const QString& getypt)
{
    kantLabel->setText(BeginsaldoKant(FinancieOmgevingVan(p_), IsWijziging(), getypt));
}

void TRekeningForm::ToonSoort(int soort)
{
    // Only the enabled state changes. An amount typed stays in its box and is there again when the
    // kind goes back to Balans.
    for (QWidget* w : {static_cast<QWidget*>(Vak<&Rekening::Startbedrag>()), static_cast<QWidget*>(beginsaldoLabel), static_cast<QWidget*>(kantLabel)})
        w->setEnabled(soort != int(SoortRekening::Resultaat));
}

RekeningInvoer TRekeningForm::Invoer() const
{
    // The fields of an empty input name what has to be read; Lees then fills in what the boxes
    // hold.
    VeldInvoer<Rekening> in = RekeningVelden({});
    velden_->Lees(in);
    return RekeningInvoerUit(in);
}

void TRekeningForm::Toon(const RekeningInvoer& in)
{
    ToonVakken(RekeningVelden(in));
    // Called directly as well, because currentIndexChanged stays silent when the kind is the one
    // already chosen, such as Balans after Balans.
    ToonSoort(int(in.soort));
}

void TRekeningForm::ZetFocus(RekeningVeld veld)
{
    // Any field other than the description and the opening balance, Geen included, leads to the
    // number box.
    QLineEdit* vak = veld == RekeningVeld::Omschrijving ? Vak<&Rekening::Omschrijving>()
                   : veld == RekeningVeld::Beginsaldo   ? Vak<&Rekening::Startbedrag>()
                                                        : Vak<&Rekening::Rekeningnummer>();
    vak->setFocus();
    // With the content selected, typing replaces the refused value.
    vak->selectAll();
}

TRekeningToevoegenForm::TRekeningToevoegenForm(Programma& p, Diensten& d, QWidget* parent)
    : TRekeningForm(p, d, parent, QStringLiteral("RekeningToevoegenForm"), false, HelpOnderwerp::FinGrootboekRekeningenToev,
                    [this](const VeldInvoer<Rekening>& v) {
                        // Runs when the session stores, not during construction: the function is
                        // handed over before p_ and fout_ are initialised.
                        fout_ = financien::VoegRekeningToe(FinancieOmgevingVan(p_), RekeningInvoerUit(v));
                        return fout_ == RekeningVeld::Geen;
                    })
{
    // The title given by the text table wins; this is the default when there is none.
    if (windowTitle().isEmpty())
        setWindowTitle(QStringLiteral("Grootboekrekeningen toevoegen"));
    // The opening balance 0 with its two decimals, as the change dialog and every amount show it.
    Toon(RekeningInvoer{QString(), QString(), SoortRekening::Balans, Verdichting::VreemdVermogen, false, FinancieOmgevingVan(p).Bedrag({})});
}

bool TRekeningToevoegenForm::VoegToe()
{
    const bool toegevoegd = SlaVakkenOp();
    // The count also decides how the dialog ends: once an account was added, closing gives
    // Accepted, even if the next one is dropped.
    if (toegevoegd) {
        // The next account: the choices stay, the boxes empty, the opening balance 0.
        ++toegevoegd_;
        RekeningInvoer volgende = Invoer();
        volgende.nummer.clear();
        volgende.omschrijving.clear();
        volgende.beginsaldo = FinancieOmgevingVan(p_).Bedrag({});
        // Toon also restarts the session, so closing right after an add finds no difference and
        // asks nothing.
        Toon(volgende);
    }
    // After a refusal the boxes keep what was typed and the focus goes to the refused one.
    ZetFocus(toegevoegd ? RekeningVeld::Nummer : fout_);
    return toegevoegd;
}

QString TRekeningToevoegenForm::Sluitvraag() const
{
    // The question Sluiter asks on closing with changed boxes; Yes then stores through VoegToe.
    return p_.Bericht(tekst::RekeningToevoegen::Opslaan);
}

TRekeningWijzigenForm::TRekeningWijzigenForm(Programma& p, Diensten& d, qint64 rekening, QWidget* parent)
    : TRekeningForm(p, d, parent, QStringLiteral("RekeningWijzigenForm"), true, HelpOnderwerp::FinGrootboekRekeningenWijz,
                    [this](const VeldInvoer<Rekening>& v) {
                        const RekeningOpslag o = WijzigRekening(FinancieOmgevingVan(p_), rekening_, RekeningInvoerUit(v));
                        fout_ = o.fout;
                        // Once true it stays true, so a later refusal does not undo the Accepted
                        // result. The flag is kept apart from fout, as a store can pass without a
                        // refusal and still report nothing written.
                        bewaard_ = bewaard_ || o.opgeslagen;
                        return o.fout == RekeningVeld::Geen;
                    }),
      rekening_(rekening)
{
    if (windowTitle().isEmpty())
        setWindowTitle(QStringLiteral("Grootboekrekeningen wijzigen"));
    const FinancieOmgeving om = FinancieOmgevingVan(p);
    // Stays empty when the account no longer exists; SlaOp relies on this to tell that case from a
    // refused value.
    opgeslagen_ = LeesRekening(om, rekening);
    if (opgeslagen_)
        Toon(RekeningInvoerVan(om, *opgeslagen_));
    else // the account is gone: the empty boxes are what the dialog opened with
        Getoond(RekeningVelden({}));
    // The number stays: shown as text, the description is the first box and the dialog opens there.
    AlleenTonen(Vak<&Rekening::Rekeningnummer>());
}

// Tests opgeslagen_ as the constructor read it; the account is not looked up again here.
bool TRekeningWijzigenForm::SlaOp()
{
    if (SlaVakkenOp())
        return true;
    if (!opgeslagen_) // the account is gone: nothing typed can be stored, nothing to keep the dialog open for
        BreekAf();
    else
        ZetFocus(fout_);
    return false;
}

QString TRekeningWijzigenForm::Sluitvraag() const
{
    return p_.Bericht(tekst::RekeningWijzigen::Opslaan);
}

} // namespace club::financien
