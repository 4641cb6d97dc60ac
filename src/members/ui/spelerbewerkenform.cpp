/*
 * Builds the dialogs that add, edit and view a person, and carries what is typed to storage
 * through a row session. Adding and editing share one cycle: Begin records the boxes as opened,
 * Invoer reads the controls back over a copy of that state, and Opslaan hands the result to the
 * store function given in the constructor. The save button, stepping and the close question go
 * through that cycle, and a refused field gets the cursor. The flags toegevoegd_ and geschreven_
 * remember whether the register changed and decide the code a dialog ends with. The viewing dialog
 * has no session and fills its labels once.
 */
#include "spelerbewerkenform.h"

#include "bewerkhulp.h"
#include "ledenui.h"
#include "members/poorten.h"
#include "spelervelden.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/schaal.h"
#include "tekst/members.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <iterator>

namespace club {

using benoemd::Knop;

namespace {

// The controls of `velden` limited as the person's fields ask; a refused character is told at once
// with the message the dialog's save would give.
void BeperkSpelerVelden(Veldbesturing<Speler>& velden, Programma& p, SpelerDialoog d)
{
    velden.Beperk(SpelerRegels(LedenVan(p), d));
}

// The cursor to the control of the field a save refused (the first name when none is named).
void ZetSpelerFocus(const Veldbesturing<Speler>& velden, const SpelerUitkomst& u)
{
    QWidget* w = u.veld ? velden.Besturing(*u.veld) : nullptr;
    // Two cases land here: the refusal names no field, or Besturing gives no control for it. Both
    // fall back to the first name, so that setFocus has a control to work on.
    if (!w)
        w = velden.Besturing<&Speler::Voornaam>();
    w->setFocus();
}

// The boxes of `s` as `velden` show them.
SpelerInvoer ToonbareInvoer(const Veldbesturing<Speler>& velden, const Speler& s, const FormatSettings& fs)
{
    // The field list of the controls goes into Vul so that the opened state has the form the boxes
    // give back. Otherwise a name stored in lower case under an upper-case box could count as
    // changed before anything was typed.
    SpelerInvoer in;
    in.Vul(s, velden.Velden(), fs);
    return in;
}

} // namespace

// -- Adding -------------------------------------------------------------------------------------

TSpelerToevoegenForm::TSpelerToevoegenForm(Programma& p, Diensten& d, QWidget* parent)
    : TSessieDialoog(parent), p_(p), d_(d), sessie_({}, [this](const SpelerInvoer& in) {
          // Runs when sessie_.Opslaan is called. It uses velden_, which is made only in the
          // constructor's body, so no save may run before that. An empty result counts as not
          // stored and leaves the cursor where it is.
          LedenOmgeving o = LedenVan(p_);
          const std::optional<SpelerUitkomst> u = VoegSpelerToe(FoutMelding{p_.ui, {}}, o, in);
          if (u && !u->gelukt)
              ZetSpelerFocus(*velden_, *u);
          return u && u->gelukt;
      })
{
    setObjectName(QStringLiteral("SpelerToevoegenForm"));
    setWindowTitle(QStringLiteral("Spelers toevoegen"));
    const Schaal S(*this);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(S(20), S(12), S(20), S(10));
    v->addWidget(BouwSpelerVelden(this, false, 250));
    v->addStretch(1);
    auto* knoppen = new QHBoxLayout;
    helpKnop = Knop(this, 3, QStyle::SP_DialogHelpButton);
    voegToeKnop = Knop(this, 1, QStyle::SP_DialogSaveButton);
    voegToeKnop->setText(QStringLiteral("&Voeg toe"));
    voegToeKnop->setDefault(true);
    sluitKnop = Knop(this, 2, QStyle::SP_DialogCloseButton);
    sluitKnop->setText(QStringLiteral("&Sluit af"));
    knoppen->addWidget(helpKnop);
    knoppen->addStretch(1);
    knoppen->addWidget(voegToeKnop);
    knoppen->addWidget(sluitKnop);
    v->addLayout(knoppen);
    // The order counts from here: velden_ must exist before ToonbareInvoer asks it for its fields,
    // and Begin must record the empty person before Toon shows the session's boxes.
    velden_ = std::make_unique<Veldbesturing<Speler>>(*this, SpelerToevoegenBesturingen());
    BeperkSpelerVelden(*velden_, p_, SpelerDialoog::Toevoegen);
    sessie_.Begin(ToonbareInvoer(*velden_, Speler{}, p_.Formaatinstellingen));
    velden_->Toon(sessie_.invoer);
    LeesObjectTekst(p, tekst::SpelerToevoegen::plaats, this);
    connect(voegToeKnop, &QPushButton::clicked, this, [this] { VoegToe(); });
    // "Sluit af" asks before a typed player goes, as Escape and the close box do.
    connect(sluitKnop, &QPushButton::clicked, this, &QDialog::reject);
    HelpBij(helpKnop, d_, HelpOnderwerp::SpelerToevoegen);
    velden_->Besturing<&Speler::Voornaam>()->setFocus();
}

TSpelerToevoegenForm::~TSpelerToevoegenForm() = default;

SpelerInvoer TSpelerToevoegenForm::Invoer() const
{
    // Starts from the opened state instead of an empty one, so that whatever has no control in the
    // dialog keeps its opening value when Lees puts the typed values over it.
    SpelerInvoer in = sessie_.BijOpenen();
    velden_->Lees(in);
    return in;
}

void TSpelerToevoegenForm::Leeg()
{
    // Every box empties and the sex list returns to its first item; the title keeps its choice.
    SpelerInvoer leeg = ToonbareInvoer(*velden_, Speler{}, p_.Formaatinstellingen);
    // Invoer still reads the old title here because the controls are refilled only by Toon at the
    // end.
    leeg.Keuze<&Speler::Titel>() = Invoer().Keuze<&Speler::Titel>();
    // The kept title becomes part of the opened state, so on its own it does not count as
    // something typed when the dialog closes.
    sessie_.Begin(leeg);
    velden_->Toon(leeg);
}

// The boxes are copied into the session first, because Opslaan works on sessie_.invoer and not on
// the controls. A refusal leaves all that was typed in place; after a success the boxes are
// emptied for the next person.
bool TSpelerToevoegenForm::VoegToe()
{
    sessie_.invoer = Invoer();
    if (!sessie_.Opslaan())
        return false;
    toegevoegd_ = true;
    Leeg();
    velden_->Besturing<&Speler::Voornaam>()->setFocus();
    return true;
}

// VoorVraag brings the session up to date before the question, since typing does not touch
// sessie_.invoer by itself. The outcome ignores the answer given: with two persons added and a
// third thrown away it is still Gewijzigd, because the first two are stored.
SessieSluiter TSpelerToevoegenForm::Sluiter()
{
    return SessieSluiter(*this, p_.ui, sessie_, p_.Bericht(tekst::SpelerToevoegen::VraagToevoegen))
        .VoorVraag([this] { sessie_.invoer = Invoer(); })
        .Opslag([this] { return VoegToe(); })
        .Uitkomst([this](SluitKeuze) {
            return int(toegevoegd_ ? leden::SpelerAfloop::Gewijzigd : leden::SpelerAfloop::Ongewijzigd);
        });
}

// -- Editing ------------------------------------------------------------------------------------

TWijzigSpelerForm::TWijzigSpelerForm(Programma& p, Diensten& d, int speler, QWidget* parent)
    : TWijzigSpelerForm(p, d, std::vector<int>{speler}, 0, parent)
{
    // With one person there is nothing to step to. The delegated constructor has already run Bouw,
    // so the buttons exist and can be hidden.
    vorigeKnop->hide();
    volgendeKnop->hide();
}

TWijzigSpelerForm::TWijzigSpelerForm(Programma& p, Diensten& d, std::vector<int> personen, int rij, QWidget* parent)
    : TSessieDialoog(parent), p_(p), d_(d), personen_(std::move(personen)), sessie_({}, [this](const SpelerInvoer& in) {
          LedenOmgeving o = LedenVan(p_);
          // The prefix club:: picks the free function; without it the name would mean this class's
          // own method. It receives both the opened and the typed boxes of the person on screen.
          const std::optional<SpelerUitkomst> u = club::SlaGegevensOp(FoutMelding{p_.ui, {}}, o, speler_, sessie_.BijOpenen(), in);
          if (!u)
              return false;
          if (!u->gelukt) {
              // Fields are compared by address, so this relies on fieldOf giving the same object
              // each time. A refused tick for Afgevoerd is taken back in its box, while the other
              // boxes keep what was typed.
              if (u->veld == &fieldOf<&club::Speler::Afgevoerd>())
                  ToonVink(velden_->Besturing(*u->veld), false);
              ZetSpelerFocus(*velden_, *u);
              return false;
          }
          // Once true it stays true: saving a changed first person and then an unchanged second
          // one still makes the dialog report a change.
          geschreven_ = geschreven_ || u->geschreven;
          return true;
      })
{
    // Keeps the starting row inside the list: with three persons row 5 becomes 2 and row -1
    // becomes 0. The empty list is handled apart, because its upper bound would be -1.
    rij_ = personen_.empty() ? 0 : qBound(0, rij, int(personen_.size()) - 1);
    Bouw();
    StapVraag = [this] { return ledenui::VraagBijStap(this, p_.Bericht(tekst::WijzigSpeler::VraagOpslaan)); };
    ToonSpeler();
}

TWijzigSpelerForm::~TWijzigSpelerForm() = default;

void TWijzigSpelerForm::Bouw()
{
    setObjectName(QStringLiteral("WijzigSpelerForm"));
    setWindowTitle(QStringLiteral("Wijzig Speler"));
    const Schaal S(*this);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(S(20), S(12), S(20), S(10));
    v->addWidget(BouwSpelerVelden(this, true, 210));
    v->addStretch(1);
    auto* knoppen = new QHBoxLayout;
    helpKnop = Knop(this, 3, QStyle::SP_DialogHelpButton);
    vorigeKnop = Knop(this, 4, QStyle::SP_ArrowBack);
    volgendeKnop = Knop(this, 5, QStyle::SP_ArrowForward);
    opslaanKnop = Knop(this, 1, QStyle::SP_DialogSaveButton);
    opslaanKnop->setText(QStringLiteral("&Sla op"));
    opslaanKnop->setDefault(true);
    annuleerKnop = Knop(this, 2, QStyle::SP_DialogCancelButton);
    annuleerKnop->setText(QStringLiteral("&Annuleer"));
    knoppen->addWidget(helpKnop);
    knoppen->addWidget(vorigeKnop);
    knoppen->addWidget(volgendeKnop);
    knoppen->addStretch(1);
    knoppen->addWidget(opslaanKnop);
    knoppen->addWidget(annuleerKnop);
    v->addLayout(knoppen);
    // Written as club::Speler because the method Speler() hides the record type of the same name
    // inside this class.
    velden_ = std::make_unique<Veldbesturing<club::Speler>>(*this, SpelerWijzigenBesturingen());
    BeperkSpelerVelden(*velden_, p_, SpelerDialoog::Wijzigen);
    LeesObjectTekst(p_, tekst::WijzigSpeler::plaats, this);
    connect(opslaanKnop, &QPushButton::clicked, this, &TWijzigSpelerForm::SlaOpEnSluit);
    // Cancel asks before typed changes go, as Escape and the close box do.
    connect(annuleerKnop, &QPushButton::clicked, this, &QDialog::reject);
    HelpBij(helpKnop, d_, HelpOnderwerp::SpelerWijzigen);
    connect(vorigeKnop, &QPushButton::clicked, this, [this] { Stap(-1); });
    connect(volgendeKnop, &QPushButton::clicked, this, [this] { Stap(1); });
}

// Opens the person at rij_ and starts a new session for him, so unsaved boxes of the previous
// person must have been dealt with before the call. An empty list gives number 0, and a person
// that cannot be read shows as empty boxes.
void TWijzigSpelerForm::ToonSpeler()
{
    speler_ = personen_.empty() ? 0 : personen_[size_t(rij_)];
    sessie_.Begin(ToonbareInvoer(*velden_, LeesSpeler(LedenVan(p_), speler_).value_or(club::Speler{}), p_.Formaatinstellingen));
    velden_->Toon(sessie_.invoer);
    // With three persons, row 0 allows only the next button and row 2 only the previous one (2 + 1
    // is not below 3). An empty list disables both.
    vorigeKnop->setEnabled(rij_ > 0);
    volgendeKnop->setEnabled(rij_ + 1 < int(personen_.size()));
    velden_->Besturing<&club::Speler::Voornaam>()->setFocus();
}

SpelerInvoer TWijzigSpelerForm::Invoer() const
{
    SpelerInvoer in = sessie_.BijOpenen();
    velden_->Lees(in);
    return in;
}

// Saves without closing; the save button, Stap and the close question share it. After a success
// the person is read again and becomes the new opened state, so a later comparison or save starts
// from what is stored. If he cannot be read back the result is still true, as the save itself
// succeeded.
bool TWijzigSpelerForm::SlaGegevensOp()
{
    sessie_.invoer = Invoer();
    if (!sessie_.Opslaan())
        return false;
    // What is stored now, as the boxes show it (upper case where the field asks for it).
    if (const std::optional<club::Speler> s = LeesSpeler(LedenVan(p_), speler_))
        sessie_.Begin(ToonbareInvoer(*velden_, *s, p_.Formaatinstellingen));
    return true;
}

void TWijzigSpelerForm::Stap(int richting)
{
    const int nieuw = rij_ + richting;
    // Tested before the question, so a step past either end neither asks nor saves anything.
    if (nieuw < 0 || nieuw >= int(personen_.size()))
        return;
    sessie_.invoer = Invoer();
    // The row and the person number change only after this check, so a save made during it still
    // goes to the person on screen. When the step is refused, the row and the boxes stay as they
    // are.
    if (!ledenui::MagStappen(stap_, sessie_.Gewijzigd(), StapVraag, [this] { return SlaGegevensOp(); }))
        return;
    rij_ = nieuw;
    ToonSpeler();
}

void TWijzigSpelerForm::SlaOpEnSluit()
{
    // A refused save leaves the dialog open. A save that had nothing to write closes it with
    // Ongewijzigd, unless an earlier person was written.
    if (SlaGegevensOp())
        done(int(geschreven_ ? leden::SpelerAfloop::Gewijzigd : leden::SpelerAfloop::Ongewijzigd));
}

SessieSluiter TWijzigSpelerForm::Sluiter()
{
    // Persons saved while stepping stay saved when the last one is cancelled, so geschreven_ and
    // not the answer decides the result.
    return SessieSluiter(*this, p_.ui, sessie_, p_.Bericht(tekst::WijzigSpeler::VraagOpslaan))
        .VoorVraag([this] { sessie_.invoer = Invoer(); })
        .Opslag([this] { return SlaGegevensOp(); })
        .Uitkomst([this](SluitKeuze) {
            return int(geschreven_ ? leden::SpelerAfloop::Gewijzigd : leden::SpelerAfloop::Ongewijzigd);
        });
}

// -- Viewing ------------------------------------------------------------------------------------

TSpelergegevensForm::TSpelergegevensForm(Programma& p, Diensten&, int speler, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SpelergegevensForm"));
    setWindowTitle(QStringLiteral("Spelergegevens"));
    const Schaal S(*this);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(S(20), S(12), S(20), S(10));
    auto* rooster = new QGridLayout;
    rooster->setHorizontalSpacing(S(10));
    v->addLayout(rooster);
    const std::optional<Speler> g = LeesSpeler(LedenVan(p), speler);
    const SpelerInvoer in = SpelerInvoerVan(g.value_or(Speler{}), p.Formaatinstellingen);
    struct Regel {
        const char* label;
        const Field<Speler>& veld;
    };
    const Regel links[] = {{"Voornaam:", fieldOf<&Speler::Voornaam>()},  {"Voorvoegsel:", fieldOf<&Speler::Voorvoegsel>()},
                           {"Naam:", fieldOf<&Speler::Naam>()},          {"Voorletters:", fieldOf<&Speler::Voorletters>()},
                           {"Adres:", fieldOf<&Speler::Adres>()},        {"Postcode:", fieldOf<&Speler::Postcode>()},
                           {"Plaats:", fieldOf<&Speler::Plaats>()},      {"Email", fieldOf<&Speler::EMail>()}};
    const Regel rechts[] = {{"Bondsnr:", fieldOf<&Speler::Bondsnummer>()},
                            {"Bondslid sinds:", fieldOf<&Speler::DatumBondslid>()},
                            {"Geboortedatum:", fieldOf<&Speler::Geboortedatum>()},
                            {"Telefoon:", fieldOf<&Speler::Telefoon>()},
                            {"Fax:", fieldOf<&Speler::Faxnummer>()},
                            {"Bijzonderheden:", fieldOf<&Speler::Bijzonderheden>()}};
    int nr = 0;
    // The counter runs on through both columns, so a label and its value share a number and
    // Waarden keeps the same order. The eight rows of `links` take 1 to 8; "Bondsnr:" then gets
    // Label9 and Waarde9 and sits at Waarden[8].
    auto zet = [&](const Regel& r, int rij, int kolom) {
        auto* l = new QLabel(QString::fromUtf8(r.label), this);
        l->setObjectName(QStringLiteral("Label%1").arg(++nr));
        l->setMinimumWidth(S(80));
        // Without a person the values stay blank, instead of showing how the default values of an
        // empty Speler would be formatted.
        auto* w = new QLabel(g ? in.Tekst(r.veld).tekst : QString(), this);
        w->setObjectName(QStringLiteral("Waarde%1").arg(nr));
        w->setMinimumWidth(S(100));
        w->setTextInteractionFlags(Qt::TextSelectableByMouse);
        Waarden.push_back(w);
        rooster->addWidget(l, rij, kolom);
        rooster->addWidget(w, rij, kolom + 1);
    };
    // Each pair takes two grid columns: `links` fills 0 and 1, `rechts` 2 and 3.
    for (int i = 0; i < int(std::size(links)); ++i)
        zet(links[i], i, 0);
    for (int i = 0; i < int(std::size(rechts)); ++i)
        zet(rechts[i], i, 2);
    rooster->setColumnMinimumWidth(2, S(90));
    v->addStretch(1);
    auto* knoppen = new QHBoxLayout;
    sluitKnop = Knop(this, 1, QStyle::SP_DialogCloseButton);
    sluitKnop->setText(QStringLiteral("&Sluit af"));
    sluitKnop->setDefault(true);
    knoppen->addStretch(1);
    knoppen->addWidget(sluitKnop);
    v->addLayout(knoppen);
    LeesObjectTekst(p, tekst::Spelergegevens::plaats, this);
    // The name is added to the title as it stands after LeesObjectTekst, and only when the person
    // was found.
    if (g)
        setWindowTitle(windowTitle() + QLatin1Char(' ') + VolledigeNaam(*g));
    connect(sluitKnop, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace club

#include "moc_spelerbewerkenform.cpp"
