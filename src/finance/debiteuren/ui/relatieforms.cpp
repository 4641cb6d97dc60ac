/*
 * Builds the Qt windows for a season's relations: the lists of debtors and creditors, the dialog
 * that adds or changes a relation, the view of its bookings and the choice of one of a debtor's
 * sales documents. A list fills its rows from Debiteuren or Crediteuren, keeps them for printing
 * and stores the relation number in the row's user data, from where it reaches the dialogs the
 * list opens. The add and change dialog moves its boxes into a session, whose store function calls
 * VoegRelatieToe or WijzigRelatie, so the rules for writing lie outside the widgets. Printing
 * collects one document per selected debtor, and the choice dialog hands its document back as a
 * number in its dialog result. The constructors depend on order: first the widgets, then the texts
 * read for them, then the data and the connections.
 */
#include "relatieforms.h"

#include "app/listkit/filenames.h"
#include "app/lists/bestandversturen.h"
#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/schaal.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "finance/poorten.h"
#include "finance/ui/financieui.h"
#include "platform/format.h"
#include "platform/utils.h"
#include "tekst/financedebtors.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <utility>

namespace club::debiteuren {

using benoemd::Edit;
using benoemd::Knop;
using benoemd::Label;
using financien::FinancieOmgevingVan;
using financien::Relatiegegevens;

namespace {

// The combo box gets the object name "MyComboBox" plus its number, the name by which the field
// table of TRelatieForm finds it; renumbering a box here means changing that table too.
TMyComboBox* Keuze(QWidget* ouder, int nr)
{
    auto* c = new TMyComboBox(ouder);
    c->setObjectName(QStringLiteral("MyComboBox%1").arg(nr));
    return c;
}

// The help of the add (`nieuw`) or the change dialog of side `smnu`.
HelpOnderwerp HelpVan(Smnu smnu, bool nieuw)
{
    const bool crediteur = smnu == Smnu::Crediteuren;
    if (nieuw)
        return crediteur ? HelpOnderwerp::FinCrediteurenToev : HelpOnderwerp::FinDebiteurenToev;
    return crediteur ? HelpOnderwerp::FinCrediteurenWijz : HelpOnderwerp::FinDebiteurenWijz;
}

// A list view of booking lines: the columns at 96 pixels per inch.
TMyListView* Regellijst(QDialog* d, const QStringList& koppen, const std::vector<int>& breedtes)
{
    // Both arguments describe the same columns, so `breedtes` needs one width for each heading.
    TMyListView* l = benoemd::VasteLijst(d);
    l->setColumnCount(int(koppen.size()));
    l->setHeaderLabels(koppen);
    const Schaal S(*d);
    int breedte = 0;
    for (size_t k = 0; k < breedtes.size(); ++k) {
        l->setColumnWidth(int(k), S(breedtes[k]));
        breedte += S(breedtes[k]);
    }
    // Wide enough for every column, the frame and a vertical scroll bar, so that the columns fit
    // without scrolling sideways. Seven columns of 70, 70, 80, 100, 80, 80 and 300 make 780 at 96
    // pixels per inch, hence a minimum of 784 plus the scroll bar.
    l->setMinimumWidth(breedte + 4 + l->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    l->setMinimumHeight(S(10 * 20) + 28);
    // Ten rows of 20, 28 for the heading and 80 for what stands around the list: 308 high at 96
    // pixels per inch.
    d->resize(l->minimumWidth() + S(25), S(10 * 20 + 28 + 80));
    return l;
}

// The texts of side `smnu`'s list.
financien::FinancieLijstTeksten LijstTeksten(Smnu smnu)
{
    const Relatieteksten& t = TekstenVan(smnu);
    return {t.lijst, t.leeg, t.blad, t.datum};
}

// A booking line without a valid date gets an empty cell.
QString Datum(const Programma& p, const QDate& d)
{
    return d.isValid() ? FormatDate(d, p.Formaatinstellingen) : QString();
}

} // namespace

// ---- The add and change dialog -------------------------------------------------------------------

TRelatieForm::TRelatieForm(Programma& p, Diensten& d, Smnu smnu, int relatie, QWidget* parent)
    : TSessieDialoog(parent), p_(p), d_(d), smnu_(smnu), relatie_(relatie), sessie_({}, [this](const VeldInvoer<Relatiegegevens>& in) {
          // The session runs this when it stores. Relation number 0 means a new relation, any
          // other number a change; false means refused, and the caller then keeps the dialog open
          // with what was typed.
          const FinancieOmgeving om = FinancieOmgevingVan(p_);
          if (relatie_ == 0)
              return VoegRelatieToe(om, smnu_, in).has_value();
          const RelatieOpslag o = WijzigRelatie(om, smnu_, relatie_, in);
          // Once something was written this stays true: a later store that changes nothing must
          // not make the dialog report that all stayed as it was.
          bewaard_ = bewaard_ || o.opgeslagen;
          return o.gelukt;
      })
{
    const bool nieuw = relatie == 0;
    const bool crediteur = smnu == Smnu::Crediteuren;
    setObjectName(crediteur ? (nieuw ? QStringLiteral("CrediteurToevoegenForm") : QStringLiteral("WijzigCrediteurForm"))
                            : (nieuw ? QStringLiteral("DebiteurToevoegenForm") : QStringLiteral("WijzigDebiteurForm")));
    auto* v = new QVBoxLayout(this);
    auto* rooster = new QGridLayout;
    // The place in this array is the box's number: naamVak becomes Edit1, voorvoegselVak, the
    // ninth, Edit9. The field table below binds by these names, so a box put in between would
    // shift the later ones onto the wrong fields.
    QLineEdit** edits[] = {&naamVak, &voornaamVak, &adresVak, &postcodeVak, &plaatsVak, &telefoonVak, &telefoonPriveVak, &emailVak, &voorvoegselVak, &faxVak, &voorlettersVak, &contactVoorlettersVak, &contactNaamVak, &contactVoorvoegselVak, &contactVoornaamVak};
    for (int i = 0; i < 15; ++i)
        *edits[i] = Edit(this, i + 1);
    naamVak->setMinimumWidth(Schaal(*this)(240));
    for (QLineEdit* e : {contactVoorlettersVak, contactNaamVak, contactVoorvoegselVak, contactVoornaamVak})
        e->setMinimumWidth(Schaal(*this)(160));
    rekeningKeuze = Keuze(this, 1);
    geslachtKeuze = Keuze(this, 2);
    // The empty first entry lets the field stay blank.
    geslachtKeuze->addItems({QString(), QStringLiteral("m"), QStringLiteral("v")});
    HoofdlettersBijTypen(postcodeVak);
    const std::pair<QString, QWidget*> links[] = {
        {QStringLiteral("(Bedrijfs)naam:"), naamVak}, {QStringLiteral("Voorvoegsel:"), voorvoegselVak}, {QStringLiteral("Voorletters:"), voorlettersVak},
        {QStringLiteral("Voornaam:"), voornaamVak},       {QStringLiteral("Geslacht:"), geslachtKeuze}, {QStringLiteral("Adres:"), adresVak},
        {QStringLiteral("Postcode:"), postcodeVak},       {QStringLiteral("Plaats:"), plaatsVak},       {QStringLiteral("Telefoon:"), telefoonVak},
        {QStringLiteral("Faxnummer:"), faxVak},     {QStringLiteral("Telefoon prive:"), telefoonPriveVak}, {QStringLiteral("E-mail adres:"), emailVak},
        {QStringLiteral("Grootboekrekening:"), rekeningKeuze}};
    // The label numbers run on through both columns: 1 to 13 on the left, 14 for the contact
    // person's heading, 15 to 18 below it. A row added on the left renumbers all labels after it.
    int nr = 1;
    for (int i = 0; i < 13; ++i, ++nr) {
        rooster->addWidget(Label(this, nr, links[i].first, links[i].second), i, 0);
        rooster->addWidget(links[i].second, i, 1);
    }
    rooster->addWidget(Label(this, nr++, QStringLiteral("Contactpersoon:")), 0, 2, 1, 2);
    const std::pair<QString, QWidget*> contact[] = {{QStringLiteral("Voornaam:"), contactVoornaamVak}, {QStringLiteral("Voorvoegsel:"), contactVoorvoegselVak},
                                                    {QStringLiteral("Naam:"), contactNaamVak},     {QStringLiteral("Voorletters:"), contactVoorlettersVak}};
    for (int i = 0; i < 4; ++i, ++nr) {
        rooster->addWidget(Label(this, nr, contact[i].first, contact[i].second), i + 1, 2);
        rooster->addWidget(contact[i].second, i + 1, 3);
    }
    // Tab goes down the left column, then down the contact person's.
    QWidget* vorige = links[0].second;
    // std::exchange gives the previous box and makes this one the next predecessor, so the calls
    // link name to prefix, prefix to initials and so on. The test passes the first box, which
    // `vorige` already holds.
    for (const auto& [tekst, vak] : links)
        if (vak != vorige)
            setTabOrder(std::exchange(vorige, vak), vak);
    // `vorige` still holds the account box here, so the contact person's first box follows it.
    for (const auto& [tekst, vak] : contact)
        setTabOrder(std::exchange(vorige, vak), vak);
    v->addLayout(rooster);
    auto* balk = new QHBoxLayout;
    helpKnop = Knop(this, 2, QStyle::SP_DialogHelpButton);
    balk->addWidget(helpKnop);
    balk->addStretch(1);
    // Buttons 1 and 3 change roles between the modes: for a new relation 3 adds and 1 closes, for
    // a change 1 stores and 3 cancels. The two members are therefore named after both roles, and
    // their connections below differ too.
    if (nieuw) {
        voegToeOfAnnuleerKnop = Knop(this, 3, QStyle::SP_DialogSaveButton);
        sluitOfOpslaanKnop = Knop(this, 1, QStyle::SP_DialogCloseButton);
        balk->addWidget(voegToeOfAnnuleerKnop);
        balk->addWidget(sluitOfOpslaanKnop);
    } else {
        sluitOfOpslaanKnop = Knop(this, 1, QStyle::SP_DialogSaveButton);
        voegToeOfAnnuleerKnop = Knop(this, 3, QStyle::SP_DialogCancelButton);
        balk->addWidget(sluitOfOpslaanKnop);
        balk->addWidget(voegToeOfAnnuleerKnop);
    }
    v->addLayout(balk);

    setWindowTitle(crediteur ? (nieuw ? QStringLiteral("Crediteuren toevoegen") : QStringLiteral("Wijzig crediteur"))
                             : (nieuw ? QStringLiteral("Debiteuren toevoegen") : QStringLiteral("Wijzig debiteur")));
    // Teksten chooses by smnu_ and relatie_, which the initializer list has set; the call comes
    // after the widgets and the title so that these exist when the texts are read.
    LeesObjectTekst(p, Teksten().plaats, this);
    const FinancieOmgeving om = FinancieOmgevingVan(p);
    // The number goes along as the entry's data; the text is for the eye only.
    for (const Rekeningkeuze& r : Rekeningkeuzes(om))
        rekeningKeuze->addItem(r.tekst, r.nummer);
    rekeningKeuze->SetStartPos(1);

    using R = Relatiegegevens;
    // Binds each field of the relation to a box by object name, for showing as well as reading.
    // The names are those the Edit and Keuze numbers above gave: Edit12 to Edit15 are the contact
    // person's boxes, MyComboBox1 is the account.
    velden_ = std::make_unique<Veldbesturing<R>>(
        *this, std::vector<Besturingsregel<R>>{
                   Bestuur<&R::Naam>("Edit1"), Bestuur<&R::Voorvoegsel>("Edit9"), Bestuur<&R::VoorLetters>("Edit11"),
                   Bestuur<&R::Voornaam>("Edit2"), Bestuur<&R::Geslacht>("MyComboBox2"), Bestuur<&R::Adres>("Edit3"),
                   Bestuur<&R::Postcode>("Edit4"), Bestuur<&R::Plaats>("Edit5"), Bestuur<&R::Telefoon>("Edit6"),
                   Bestuur<&R::Faxnummer>("Edit10"), Bestuur<&R::TelefoonPrive>("Edit7"), Bestuur<&R::EMail>("Edit8"),
                   Bestuur<&R::VoornaamContactpersoon>("Edit15"), Bestuur<&R::VoorvoegselContactpersoon>("Edit14"),
                   Bestuur<&R::NaamContactpersoon>("Edit13"), Bestuur<&R::VoorLettersContactpersoon>("Edit12"),
                   Bestuur<&R::StandGrootboekRekening>("MyComboBox1")});
    velden_->Beperk(RelatieRegels(om));
    HelpBij(helpKnop, d_, HelpVan(smnu, nieuw));

    // A new relation starts from a default record, so both modes fill the boxes along the same
    // path through Toon.
    Relatiegegevens r;
    if (!nieuw) {
        if (const std::optional<Relatiegegevens> g = LeesRelatie(om, relatie))
            r = *g;
        else // the relation is gone: told with the words of a store that failed
            p.ui.message(MessageKind::Warning, p.Bericht(Teksten().mislukt));
        // The account stays once the relation has bookings in the season.
        rekeningKeuze->setEnabled(!Geboekt(om, relatie));
    }
    VeldInvoer<Relatiegegevens> in;
    in.Vul(r, p.Formaatinstellingen);
    Toon(in);

    if (nieuw) {
        voegToeOfAnnuleerKnop->setDefault(true);
        connect(voegToeOfAnnuleerKnop, &QPushButton::clicked, this, &TRelatieForm::VoegToe);
        connect(sluitOfOpslaanKnop, &QPushButton::clicked, this, &TRelatieForm::reject);
    } else {
        sluitOfOpslaanKnop->setDefault(true);
        // A refused store leaves the dialog open. After a successful one the result is Accepted
        // only when something was really written, so storing without a change ends as Rejected.
        connect(sluitOfOpslaanKnop, &QPushButton::clicked, this, [this] {
            if (SlaOp())
                done(bewaard_ ? Accepted : Rejected);
        });
        // Cancel asks before typed changes go, as Escape and the close box do.
        connect(voegToeOfAnnuleerKnop, &QPushButton::clicked, this, &QDialog::reject);
    }
    naamVak->setFocus();
}

// The number 0 selects the add dialog's texts, by the same test as the store function of the
// session.
const RelatiedialoogTeksten& TRelatieForm::Teksten() const
{
    const Relatieteksten& t = TekstenVan(smnu_);
    return relatie_ == 0 ? t.toevoegen : t.wijzigen;
}

// Shows `in` and starts a new session from what the boxes then hold. When no entry matches the
// account, the first one is chosen; reading the boxes back before Begin takes that choice into the
// session's starting point. Without accounts the box is empty and stays without a choice.
void TRelatieForm::Toon(VeldInvoer<Relatiegegevens> in)
{
    velden_->Toon(in);
    if (rekeningKeuze->currentIndex() < 0)
        rekeningKeuze->setCurrentIndex(0);
    velden_->Lees(in);
    sessie_.Begin(std::move(in));
}

// The session sees only its own copy of the input, so this must run before each store and before
// the question at closing; otherwise text typed since the last call would be missed.
void TRelatieForm::NeemVakkenOver()
{
    velden_->Lees(sessie_.invoer);
}

// Puts a default record in the boxes and begins a fresh session with it, ready for the next
// relation.
void TRelatieForm::Leeg()
{
    VeldInvoer<Relatiegegevens> in;
    in.Vul(Relatiegegevens{}, p_.Formaatinstellingen);
    Toon(in);
    naamVak->setFocus();
}

// Adds what is typed and leaves the dialog open, so that several relations can be entered in a
// row. A refusal keeps the typed text and puts the cursor in the name box; only a success clears
// the boxes.
bool TRelatieForm::VoegToe()
{
    NeemVakkenOver();
    if (!sessie_.Opslaan()) {
        naamVak->setFocus();
        return false;
    }
    // Remembered for the dialog's result: Leeg starts a new session, which knows nothing of the
    // relations added before.
    ++toegevoegd_;
    Leeg();
    return true;
}

// Stores the change without closing; the Save button or the closing question decides what follows.
bool TRelatieForm::SlaOp()
{
    NeemVakkenOver();
    return sessie_.Opslaan();
}

// Used when the dialog closes with input still in it. The boxes are taken over before the
// question, so it judges the latest text. The result does not depend on the answer but on what was
// written earlier: with two relations added and a third typed but dropped, toegevoegd_ is 2 and
// the dialog still ends as Accepted.
SessieSluiter TRelatieForm::Sluiter()
{
    return SessieSluiter(*this, p_.ui, sessie_, p_.Bericht(Teksten().opslaan))
        .VoorVraag([this] { NeemVakkenOver(); })
        .Opslag([this] { return relatie_ == 0 ? VoegToe() : SlaOp(); })
        .Uitkomst([this](SluitKeuze) { return toegevoegd_ || bewaard_ ? Accepted : Rejected; });
}

// ---- The lists -------------------------------------------------------------------------------------

TRelatielijstForm::TRelatielijstForm(Programma& p, Diensten& d, QWidget* parent, const QString& naam, Smnu smnu, HelpOnderwerp help)
    : FinancieLijstForm(p, d, parent, naam, LijstTeksten(smnu),
                        {QStringLiteral("{Bedrijfs)Naam"), QStringLiteral("Voornaam"), QStringLiteral("Contactpersoon"), QStringLiteral("Adres"),
                         QStringLiteral("Plaats"), QStringLiteral("Rekening")},
                        {200, 120, 180, 160, 140, 100}, help, true),
      smnu_(smnu)
{
    // The button's number differs by side because the debtors' list uses 9, 10 and 12 for its
    // print buttons.
    Overzicht = Knop(this, smnu == Smnu::Crediteuren ? 9 : 11, QStyle::SP_FileDialogContentsView);
    // Inserting at count() - 1 puts the button before the last item of the bar, which keeps its
    // place at the end.
    knoppen_->insertWidget(knoppen_->count() - 1, Overzicht);
    connect(Overzicht, &QPushButton::clicked, this, &TRelatielijstForm::ToonBoekingen);
}

FinancieOmgeving TRelatielijstForm::Om() const
{
    return FinancieOmgevingVan(p_);
}

// Adds a row for each relation and keeps a copy of the rows in rijen_, from which both printed
// lists and the debtors' count are made. It sets the title itself, so a caller wanting another
// title must set it afterwards. It does not clear the view.
void TRelatielijstForm::VulMet(const std::vector<RelatieRij>& rijen)
{
    setWindowTitle(financien::TitelMetSeizoen(p_, titel_));
    rijen_ = rijen;
    for (const RelatieRij& r : rijen_) {
        // Account 0 means none and shows as an empty cell.
        auto* item = new QTreeWidgetItem(lijstweergave, {r.naam, r.voornaam, r.contactpersoon, r.adres, r.plaats,
                                                         r.rekening ? QString::number(r.rekening) : QString()});
        // GekozenNummer and GekozenNummers give this number back for the selected rows.
        item->setData(0, Qt::UserRole, r.relatie);
    }
}

// Number 0 opens the dialog in its add mode.
bool TRelatielijstForm::VoegToe()
{
    return Toon<TRelatieForm>(smnu_, 0);
}

// For creditors and for debtors who are no members; the debtors' list sends members' debtors
// elsewhere before it gets here.
bool TRelatielijstForm::Wijzig(int nummer)
{
    return Toon<TRelatieForm>(smnu_, nummer);
}

// Only passes on the selection: the question, the refusals and the transaction are all in
// VerwijderRelaties.
void TRelatielijstForm::Verwijder()
{
    VerwijderRelaties(Om(), smnu_, GekozenNummers(lijstweergave));
}

// The bookings window changes nothing, so the list is not filled again; it only gets the focus
// back.
void TRelatielijstForm::ToonBoekingen()
{
    if (LeegGemeld())
        return;
    Toon<TRelatiegegevensForm>(GekozenNummer(lijstweergave));
    lijstweergave->setFocus();
}

// Describes the rows as last filled, without reading them again, so the print matches the screen.
// The window title becomes the list's title, which for debtors includes the chosen kind.
listkit::ListDescription TRelatielijstForm::Beschrijving() const
{
    const Relatieteksten& t = TekstenVan(smnu_);
    listkit::ListDescription d =
        RelatieLijst(rijen_, windowTitle(), EersteHoofdletter(p_.Seizoen()), Koppen(), p_.Bericht(t.postcode), p_.Bericht(t.telefoon),
                     smnu_ == Smnu::Crediteuren ? QStringLiteral("Credtlst") : QStringLiteral("Debitlst"));
    ZetPrintLabels(d);
    return d;
}

listkit::ListDescription TRelatielijstForm::TekstBeschrijving() const
{
    return RelatieTekstLijst(rijen_, windowTitle(), Koppen(), smnu_ == Smnu::Crediteuren ? QStringLiteral("Credtlst") : QStringLiteral("Debitlst"));
}

TCrediteurenlijstForm::TCrediteurenlijstForm(Programma& p, Diensten& d, QWidget* parent)
    : TRelatielijstForm(p, d, parent, QStringLiteral("CrediteurenlijstForm"), Smnu::Crediteuren, HelpOnderwerp::FinCrediteuren)
{
    setWindowTitle(QStringLiteral("Crediteurenlijst"));
    // Called here and not in a base constructor, during which virtual calls would not yet reach
    // this class's members.
    Begin();
}

void TCrediteurenlijstForm::VulRijen()
{
    VulMet(Crediteuren(Om()));
}

TDebiteurenlijstForm::TDebiteurenlijstForm(Programma& p, Diensten& d, QWidget* parent)
    : TRelatielijstForm(p, d, parent, QStringLiteral("DebiteurenlijstForm"), Smnu::Debiteuren, HelpOnderwerp::FinDebiteuren)
{
    setWindowTitle(QStringLiteral("Debiteurenlijst"));
    auto* kop = new QHBoxLayout;
    soortKeuze = Keuze(this, 1);
    // The order must follow DebiteurSoort, because VulRijen casts the index: entry 3, the youth,
    // becomes DebiteurSoort::Jeugd.
    soortKeuze->addItems({QStringLiteral("Alle debiteuren"), QStringLiteral("Alle ledendebiteuren"), QStringLiteral("De seniorledendebiteuren"),
                           QStringLiteral("De jeugdledendebiteuren"), QStringLiteral("De overige ledendebiteuren"),
                           QStringLiteral("De overige debiteuren")});
    aantalLabel = new QLabel(this);
    aantalLabel->setObjectName(QStringLiteral("Label2"));
    kop->addWidget(Label(this, 1, QStringLiteral("Soort debiteuren:"), soortKeuze));
    kop->addWidget(soortKeuze);
    kop->addStretch(1);
    kop->addWidget(Label(this, 3, QStringLiteral("Aantal debiteuren:")));
    kop->addWidget(aantalLabel);
    layout_->insertLayout(0, kop);
    acceptgiroKnop = Knop(this, 9, PrintIcoon());
    combiKnop = Knop(this, 10, PrintIcoon());
    factuurKnop = Knop(this, 12, PrintIcoon());
    // Each button goes in before the last item, so they end up in this order, after the bookings
    // button the base constructor inserted.
    for (QPushButton* k : {factuurKnop, acceptgiroKnop, combiKnop})
        knoppen_->insertWidget(knoppen_->count() - 1, k);
    connect(acceptgiroKnop, &QPushButton::clicked, this, [this] { Print(Formulier::Acceptgiro); });
    connect(combiKnop, &QPushButton::clicked, this, [this] { Print(Formulier::Combi); });
    connect(factuurKnop, &QPushButton::clicked, this, [this] { Print(Formulier::Factuur); });
    // Connected after the entries are in: adding them moves the index from -1 to 0 and would
    // already start a fill.
    connect(soortKeuze, &QComboBox::currentIndexChanged, this, [this] { VulLijst(); });
    // Shows a finished document: straight to the print dialog when the preview is off, else in the
    // preview with saving as PDF. That save action holds the document by reference, so it may run
    // only while this call lasts.
    Toon = [this](const listkit::PrintDocument& a) {
        if (!p_.AlgemeneGegevens.Printvoorbeeld) {
            DrukAfMetDialoog(p_, a, this);
            return;
        }
        ToonAfdrukVoorbeeld(p_, this, a, {{VoorbeeldOpslag::PDF, [this, &a] { SlaOpAlsPDF(a); }}}, a.title);
    };
    KiesBestand = [this](const QString& start, const QString& filter) {
        return QFileDialog::getSaveFileName(this, QString(), start, filter);
    };
    // VulRijen reads soortKeuze and writes aantalLabel, so the first fill has to wait until both
    // exist.
    Begin();
}

// Proposes a file in the lists' folder named after the document's title. False when the choice is
// cancelled, which gives an empty name, or when writing fails.
bool TDebiteurenlijstForm::SlaOpAlsPDF(const listkit::PrintDocument& a)
{
    const QString gekozen = KiesBestand(LijstMap(p_.mappen) + listkit::fileNameWord(a.title) + QStringLiteral(".pdf"),
                                        p_.Bericht(uitvoertekst::FilterPDF) + QStringLiteral(";;") + p_.Bericht(uitvoertekst::FilterAlles));
    return !gekozen.isEmpty() && SlaPdfOp(p_, a, gekozen);
}

void TDebiteurenlijstForm::VulRijen()
{
    // Without a choice the index is -1, which is no known kind; the list then shows all debtors.
    const int k = soortKeuze->currentIndex();
    VulMet(Debiteuren(Om(), IsBekendeDebiteurSoort(k) ? DebiteurSoort(k) : DebiteurSoort::Alle));
    // Must follow VulMet, which sets a title of its own. The result, such as "Alle debiteuren" and
    // the season, also heads the printed list.
    setWindowTitle(soortKeuze->currentText() + QLatin1Char(' ') + p_.Seizoen());
    aantalLabel->setText(QString::number(rijen_.size()));
}

// Reads the relation again first, since it may have gone after the list was filled. The kind of
// debtor then decides: others get the ordinary change dialog, a member's debtor the dialog for his
// contribution, opened with his member number rather than the relation's.
bool TDebiteurenlijstForm::Wijzig(int nummer)
{
    const std::optional<Relatiegegevens> r = LeesRelatie(Om(), nummer);
    if (!r) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(tekst::Debiteurenlijst::Weg));
        return false;
    }
    if (r->SoortDebiteur != int(financien::SoortDebiteur::Lid))
        return TRelatielijstForm::Wijzig(nummer);
    // A member's debtor: his contribution, while nothing of the season is booked on him.
    if (Geboekt(Om(), nummer)) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(tekst::Debiteurenlijst::LidGeboekt));
        return false;
    }
    const std::optional<Afloop> a = Open(d_, financien::WijzigFinSpeler, this, Lidnummer{r->Lidnummer});
    // If the dialog gave no result, `a` is empty and equals no value, so this gives false.
    return a == Afloop::Bevestigd;
}

// Prints one form for the selected debtors, each with one document from the sales day book. A
// debtor without documents is passed, a single document is taken without asking, and with more the
// user chooses. Of three debtors with 0, 1 and 3 documents, the first drops out, the second goes
// in at once and the third brings up the choice.
bool TDebiteurenlijstForm::Print(Formulier f)
{
    if (LeegGemeld())
        return false;
    const FinancieOmgeving om = Om();
    std::vector<std::pair<int, Boekstukkeuze>> keuzes;
    for (int relatie : GekozenNummers(lijstweergave)) {
        const std::vector<Boekingsregel> stukken = Verkoopboekstukken(om, relatie);
        if (stukken.empty())
            continue;
        Boekstukkeuze k{stukken.front().Dagboeknummer, stukken.front().Boekstuknummer};
        if (stukken.size() > 1) {
            const std::optional<financien::GekozenBoekstuk> gekozen =
                Open(d_, financien::KiesBoekstuk, this, financien::RelatieArgument{relatie});
            // Leaving the choice without a document passes this debtor only; the others are still
            // printed.
            if (!gekozen || *gekozen == financien::GekozenBoekstuk::Geen)
                continue;
            // Unpacks the number that TBoekingSelecterenForm packed with KeuzeVan.
            k = {financien::DagboekVan(*gekozen), financien::BoekstukVan(*gekozen)};
        }
        keuzes.emplace_back(relatie, k);
    }
    const std::vector<Afdruk> afdrukken = Afdrukken(om, keuzes);
    if (afdrukken.empty()) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(tekst::Debiteurenlijst::GeenBoekstuk));
        return false;
    }
    // The form's captions are a series at its place (a short form's ends early: its further captions are empty).
    const tekst::BerichtReeks opschriften = f == Formulier::Factuur      ? tekst::Factuur::Opschriften
                                          : f == Formulier::Acceptgiro ? tekst::Acceptgiro::Opschriften
                                                                       : tekst::Combiformulier::Opschriften;
    Formulierteksten t;
    // Nine captions are read for each form, so the place of a caption in the list is the same as
    // in its series.
    for (int i = 0; i < 9; ++i)
        t.teksten << p_.Bericht(opschriften[i]);
    t.seizoen = SeizoenTekst(p_.sel.HuidigJaar, p_.sel.BeginMaand);
    t.datum = FormatDate(p_.Vandaag, p_.Formaatinstellingen);
    const auto [verkoop, bank] = Bankrekeningen(om);
    const Formulierbron bron{p_.AlgemeneGegevens, p_.Clubgegevens, verkoop, bank, p_.Formaatinstellingen.DecimalSeparator};
    const listkit::PrintDocument doc = f == Formulier::Factuur      ? FactuurDocument(afdrukken, bron, t)
                                     : f == Formulier::Acceptgiro ? AcceptgiroDocument(afdrukken, bron, t)
                                                                  : CombiDocument(afdrukken, bron, t);
    Toon(doc);
    lijstweergave->setFocus();
    // True means the document was made and handed to Toon, whatever the user then did with it.
    return true;
}

// ---- A relation's bookings -------------------------------------------------------------------------

TRelatiegegevensForm::TRelatiegegevensForm(Programma& p, Diensten& d, int relatie, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RelatiegegevensForm"));
    auto* v = new QVBoxLayout(this);
    boekingen = Regellijst(this,
                             {QStringLiteral("Dagboek"), QStringLiteral("Boekstuk"), QStringLiteral("Rekening"), QStringLiteral("Invoerdatum"),
                              QStringLiteral("Debet"), QStringLiteral("Credit"), QStringLiteral("Omschrijving")},
                             {70, 70, 80, 100, 80, 80, 300});
    v->addWidget(boekingen, 1);
    auto* balk = new QHBoxLayout;
    sluitKnop = Knop(this, 1, QStyle::SP_DialogCloseButton);
    openstaandLabel = new QLabel(this);
    openstaandLabel->setObjectName(QStringLiteral("Label2"));
    balk->addWidget(Label(this, 1, QStringLiteral("Openstaand:"), openstaandLabel));
    balk->addWidget(openstaandLabel);
    balk->addStretch(1);
    balk->addWidget(sluitKnop);
    v->addLayout(balk);
    connect(sluitKnop, &QPushButton::clicked, this, &QDialog::accept);
    setWindowTitle(QStringLiteral("Boekingen van"));
    LeesObjectTekst(p, tekst::Relatiegegevens::plaats, this);
    const FinancieOmgeving om = FinancieOmgevingVan(p);
    const RelatieOverzicht o = Overzicht(om, relatie);
    // The name and season are added after the texts were read, so they follow the title that holds
    // by then. A missing relation leaves that title as it is.
    if (o.bestaat)
        setWindowTitle(windowTitle() + QLatin1Char(' ') + o.naam + QStringLiteral("   ") + p.Seizoen());
    // Columns 0 to 5 are aligned right; the description, column 6, stays left.
    const auto rij = [&](const QStringList& cellen) {
        auto* item = new QTreeWidgetItem(boekingen, cellen);
        for (int k = 0; k < 6; ++k)
            item->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
    };
    // The item taken over from the season before opens the list, on no day book, document or account.
    if (const std::optional<Boekingsregel>& b = o.overgenomen)
        rij({QString(), QString(), QString(), Datum(p, b->Invoerdatum), om.Bedrag(b->Debet), om.Bedrag(b->Credit), b->Omschrijving});
    for (const Boekingsregel& b : o.regels)
        rij({QString::number(b.Dagboeknummer).rightJustified(6), QString::number(b.Boekstuknummer), QString::number(b.Rekeningnummer),
             Datum(p, b.Invoerdatum), om.Bedrag(b.Debet), om.Bedrag(b.Credit), b.Omschrijving});
    // This need not equal the difference of the columns above: the totals count the lines on
    // Postrekeningen and the item taken over, while the list shows the other booking lines too.
    // With 120 debit and 45 credit it shows 75 still owed.
    openstaandLabel->setText(om.Bedrag(o.Openstaand()));
    if (boekingen->topLevelItemCount() > 0)
        KiesRij(boekingen, 0);
    boekingen->SetStartPos(1, 1);
    boekingen->setFocus();
    (void)d;
}

// ---- The choice of a debtor's document -------------------------------------------------------------

TBoekingSelecterenForm::TBoekingSelecterenForm(Programma& p, Diensten& d, int relatie, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BoekingSelecterenForm"));
    auto* v = new QVBoxLayout(this);
    boekstukken = Regellijst(this,
                             {QStringLiteral("Boekstuk"), QStringLiteral("Rekening"), QStringLiteral("Datum"), QStringLiteral("Debet"),
                              QStringLiteral("Credit"), QStringLiteral("Omschrijving")},
                             {60, 80, 100, 80, 80, 300});
    v->addWidget(boekstukken, 1);
    auto* balk = new QHBoxLayout;
    helpKnop = Knop(this, 2, QStyle::SP_DialogHelpButton);
    kiesKnop = Knop(this, 1, QStyle::SP_DialogOkButton);
    kiesKnop->setDefault(true);
    balk->addWidget(helpKnop);
    balk->addStretch(1);
    balk->addWidget(kiesKnop);
    v->addLayout(balk);
    setWindowTitle(QStringLiteral("Boekstuk selecteren van"));
    LeesObjectTekst(p, tekst::BoekingSelecteren::plaats, this);
    const FinancieOmgeving om = FinancieOmgevingVan(p);
    setWindowTitle(windowTitle() + QLatin1Char(' ') + VolleNaam(om, relatie));
    for (const Boekingsregel& b : Verkoopboekstukken(om, relatie)) {
        auto* item = new QTreeWidgetItem(boekstukken, {QString::number(b.Boekstuknummer).rightJustified(6), QString::number(b.Rekeningnummer),
                                                       Datum(p, b.Invoerdatum), om.Bedrag(b.Debet), om.Bedrag(b.Credit), b.Omschrijving});
        // Day book and document are packed into one number, because a dialog result can carry only
        // an int.
        item->setData(0, Qt::UserRole, int(financien::KeuzeVan(b.Dagboeknummer, b.Boekstuknummer)));
        for (int k = 0; k < 5; ++k)
            item->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (boekstukken->topLevelItemCount() > 0)
        KiesRij(boekstukken, 0);
    boekstukken->SetStartPos(1, 1);
    // Without documents there is nothing to choose, and the window can only be closed.
    kiesKnop->setEnabled(boekstukken->topLevelItemCount() > 0);
    connect(kiesKnop, &QPushButton::clicked, this, &TBoekingSelecterenForm::Kies);
    connect(boekstukken, &QTreeWidget::itemDoubleClicked, this, &TBoekingSelecterenForm::Kies);
    HelpBij(helpKnop, d, HelpOnderwerp::FinBoekstukSelecteren);
    boekstukken->setFocus();
}

// Ends the dialog with the selected row's packed number as its result. Without a selection the
// number is 0, the same as QDialog::Rejected, so the dialog then stays open instead of closing as
// if cancelled.
void TBoekingSelecterenForm::Kies()
{
    const int code = GekozenNummer(boekstukken);
    if (code != 0)
        done(code);
}

} // namespace club::debiteuren
