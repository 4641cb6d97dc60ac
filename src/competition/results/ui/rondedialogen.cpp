// The smaller dialogs of the round results.
#include "rondedialogen.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/datumveld.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "competition/results/rondeopslag.h"
#include "competition/results/ui/uitslagui.h"
#include "tekst/results.h"
#include "tekst/resultsform.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace club {

using benoemd::Label;
using namespace resultaten;

namespace {

// A chooser named as the form texts know it (MyComboBox`nr`).
template <class Keuze = TMyComboBox>
Keuze* Combo(QWidget* ouder, int nr)
{
    auto* c = new Keuze(ouder);
    c->setObjectName(QStringLiteral("MyComboBox%1").arg(nr));
    return c;
}

// The OK, cancel and help buttons every small dialog has (BitBtn1, BitBtn3, BitBtn2), in a row under
// its boxes; gives the OK button, whose click the dialog connects.
QPushButton* Knoppen(QDialog* d, QVBoxLayout* v, const QString& ok, Diensten& diensten, HelpOnderwerp help,
                     QStyle::StandardPixmap beeld = QStyle::SP_DialogOkButton)
{
    auto* b1 = benoemd::Knop(d, 1, beeld, ok);
    auto* b3 = benoemd::Knop(d, 3, QStyle::SP_DialogCancelButton, QStringLiteral("Annuleer"));
    auto* b2 = benoemd::Knop(d, 2, QStyle::SP_DialogHelpButton, QStringLiteral("Help"));
    // Only cancel closes the dialog from here. The OK button goes back unconnected, so that each
    // dialog can check, ask or store first and stay open when that fails.
    QObject::connect(b3, &QPushButton::clicked, d, &QDialog::reject);
    HelpBij(b2, diensten, help);
    auto* rij = new QHBoxLayout;
    rij->addWidget(b2);
    rij->addStretch(1);
    rij->addWidget(b1);
    rij->addWidget(b3);
    v->addLayout(rij);
    return b1;
}

void VulCompetities(Programma& p, TCompetitieKeuze* c, int groep)
{
    c->Vul(p.Competitiegegevens, p.Jaargegevens.AantalGroepen, groep);
}

// Lists rounds 1 to `hoogste`, so that an index is the round less one; the dialogs read a choice
// back as index + 1. With `hoogste` 0 the list still holds round 1. For `hoogste` 5 and `ronde` 5
// the items are 1 to 5 and index 4 is chosen.
void VulRondenTot(TMyComboBox* c, int hoogste, int ronde)
{
    c->clear();
    for (int r = 1; r <= std::max(1, hoogste); ++r)
        c->addItem(QString::number(r));
    c->setCurrentIndex(std::max(0, ronde - 1));
}

int BeginGroep(const UitslagOmgeving& o)
{
    // The inner max keeps the upper bound from dropping below 1, which std::clamp does not allow:
    // without competitions the bounds are 1 and 1 and the answer is 1.
    return std::clamp(o.sel().HuidigeGroep, 1, std::max(1, o.AantalGroepen()));
}

// The date row of a small dialog: the field and its calendar button; the calendar goes below it.
QWidget* DatumRij(QDialog* d, TDatumVeld* datum)
{
    auto* rij = new QWidget(d);
    auto* h = new QHBoxLayout(rij);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(datum->Veld, 1);
    h->addWidget(datum->Knop);
    return rij;
}

// The table of a round dialog from the round's fields to its boxes: the date "Edit1", with
// `metOmschrijving` the description "Edit2". Each box is limited as its field asks and tells a
// refused character at once with the dialog's message.
std::unique_ptr<Veldbesturing<RondeGegevens>> RondeVelden(QDialog& d, const Invoerregels& regels, bool metOmschrijving)
{
    // The table knows its boxes by object name only. Both constructors call this after making the
    // boxes and before the first Kies, whose fill or later reading goes through the table.
    std::vector<Besturingsregel<RondeGegevens>> tabel{Bestuur<&RondeGegevens::Datum>("Edit1")};
    if (metOmschrijving)
        tabel.push_back(Bestuur<&RondeGegevens::Omschrijving>("Edit2"));
    auto velden = std::make_unique<Veldbesturing<RondeGegevens>>(d, std::move(tabel));
    velden->Beperk(regels);
    return velden;
}

} // namespace

// ---- Round dates ------------------------------------------------------------------------------------

TWyzigRondeGegForm::TWyzigRondeGegForm(Programma& p, Diensten& d, QWidget* parent)
    : TSessieDialoog(parent), p_(p), d_(d), o_(UitslagOmgevingVan(p)),
      sessie_({}, [this](const RondegegevensInvoer& in) { return SlaRondegegevensOp(o_, groep_, ronde_, in); }),
      sluiter_(*this, p.ui, sessie_, p.Bericht(tekst::WijzigRondegegevens::VraagOpslaan))
{
    // Closing asks through `sluiter_`: first the boxes go into the session, so that the question
    // sees what was typed last, and a yes stores through Opslaan. The session's store function
    // reads `groep_` and `ronde_` when it runs, not when it is made, so it writes to the round
    // shown at that moment.
    sluiter_.VoorVraag([this] { NeemVakkenOver(); }).Opslag([this] { return Opslaan(); });
    setObjectName(QStringLiteral("WyzigRondeGegForm"));
    setWindowTitle(QStringLiteral("Wijzig rondegegevens"));
    auto* f = new QFormLayout;
    CompetitieKeuze = Combo<TCompetitieKeuze>(this, 1);
    RondeKeuze = Combo(this, 2);
    datum_ = new TDatumVeld(this, p_.Formaatinstellingen, p_.Vandaag, 1, 8);
    DatumVak = datum_->Veld;
    OmschrijvingVak = new QLineEdit(this);
    OmschrijvingVak->setObjectName(QStringLiteral("Edit2"));
    f->addRow(Label(this, 1, QStringLiteral("Competitie:")), CompetitieKeuze);
    f->addRow(Label(this, 2, QStringLiteral("Ronde:")), RondeKeuze);
    f->addRow(Label(this, 3, QStringLiteral("Datum:")), DatumRij(this, datum_));
    f->addRow(datum_->Kalender);
    f->addRow(Label(this, 4, QStringLiteral("Ronde omschrijving:")), OmschrijvingVak);
    auto* v = new QVBoxLayout(this);
    v->addLayout(f);
    auto* ok = Knoppen(this, v, QStringLiteral("Opslaan"), d_, HelpOnderwerp::CompRondeGegevens, QStyle::SP_DialogSaveButton);
    velden_ = RondeVelden(*this, RondegegevensRegels(o_.kern()), true);
    // A refused store leaves the dialog open with the boxes as typed.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (Opslaan())
            accept();
    });
    // Another competition keeps the round number as far as it has that round; Kies brings it
    // within range.
    connect(CompetitieKeuze, &TCompetitieKeuze::Gekozen, this, [this](int groep) { Kies(groep, ronde_); });
    connect(RondeKeuze, &TMyComboBox::AnderGekozen, this, [this](int i) { Kies(groep_, i + 1); });
    LeesObjectTekst(p_, tekst::WijzigRondegegevens::plaats, this);
    const int g = BeginGroep(o_);
    // Opens on the last entered round, or on round 1 when none is entered. The competition chooser
    // is still empty here, so this first Kies asks nothing.
    Kies(g, std::max(1, o_.competities.Gegevens[g].LaatstIngevoerdeRonde));
}

TWyzigRondeGegForm::~TWyzigRondeGegForm() = default;

void TWyzigRondeGegForm::Kies(int groep, int ronde)
{
    const TGroepgegRij& c = o_.competities.Gegevens[groep];
    // The round after the last entered one can be edited too, as can paired rounds and all rounds
    // up to the set maximum. With 4 entered, 6 paired and a maximum of 0 the highest is 6; with a
    // maximum of 9 it is 9.
    const int hoogste = std::max({c.LaatstIngevoerdeRonde + 1, c.LaatstIngedeeldeRonde, c.MaxAantalRonden});
    ronde = std::clamp(ronde, 1, hoogste);
    // Once a round is shown (the chooser filled), choosing leaves it, but for the round shown itself: what
    // was typed for that stays.
    if (CompetitieKeuze->count() > 0) {
        if (groep == groep_ && ronde == ronde_)
            return;
        // Another round leaves the one shown: its changes are stored or dropped as the user says.
        NeemVakkenOver();
        if (!MagVerder(p_.ui, sessie_, p_.Bericht(tekst::WijzigRondegegevens::VraagOpslaan), [this] { return Opslaan(); })) {
            // The choosers already show the refused choice, so they go back to the round that
            // stays. The round chooser needs only its index: its items are still those of the old
            // competition.
            VulCompetities(p_, CompetitieKeuze, groep_);
            RondeKeuze->setCurrentIndex(ronde_ - 1);
            return;
        }
    }
    // These change only after the question, because storing the round being left writes to
    // `groep_` and `ronde_`. Set earlier, they would send its changes to the newly chosen round.
    groep_ = groep;
    ronde_ = ronde;
    VulCompetities(p_, CompetitieKeuze, groep_);
    VulRondenTot(RondeKeuze, hoogste, ronde_);
    Toon();
}

void TWyzigRondeGegForm::Toon()
{
    // A round without a row shows what a new row would hold; nothing is written by looking.
    RondeGegevens g = LeesRondeGegevens(o_.kern(), groep_, ronde_);
    if (!g.Bestaat)
        g = StandaardRondeGegevens(o_, groep_, ronde_);
    // The session starts anew from these values, as text in the program's format, and the boxes
    // are filled from the session. Both agree until the user types.
    sessie_.Begin(RondegegevensInvoerVan(g, p_.Formaatinstellingen));
    velden_->Toon(sessie_.invoer);
}

void TWyzigRondeGegForm::NeemVakkenOver()
{
    // Closing, choosing another round and storing each do this first; without it the session would
    // judge or store the values from before the typing.
    velden_->Lees(sessie_.invoer);
}

// Checks and stores by way of the session, whose store function is SlaRondegegevensOp for the
// round shown. On failure the boxes are not refilled, so the user can correct what was typed.
bool TWyzigRondeGegForm::Opslaan()
{
    NeemVakkenOver();
    if (!sessie_.Opslaan())
        return false;
    // The round shows what was stored, in the program's format.
    Toon();
    return true;
}

// ---- Deleting rounds ----------------------------------------------------------------------------------

TVerwijderRondenForm::TVerwijderRondenForm(Programma& p, Diensten& d, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), o_(UitslagOmgevingVan(p))
{
    setObjectName(QStringLiteral("VerwijderRondenForm"));
    setWindowTitle(QStringLiteral("Verwijder ingevoerde ronden"));
    auto* f = new QFormLayout;
    CompetitieKeuze = Combo<TCompetitieKeuze>(this, 1);
    RondeKeuze = Combo(this, 2);
    OokIndelingen = new QCheckBox(QStringLiteral("Ook de indelingen verwijderen:"), this);
    OokIndelingen->setObjectName(QStringLiteral("CheckBox1"));
    // The pairings go along unless the user unticks them; the round dates stay unless ticked. This
    // is set before the toggle is connected, so it does not fill the round list before a
    // competition is chosen.
    OokIndelingen->setChecked(true);
    OokRondegegevens = new QCheckBox(QStringLiteral("Ook de rondegegevens verwijderen:"), this);
    OokRondegegevens->setObjectName(QStringLiteral("CheckBox2"));
    f->addRow(Label(this, 1, QStringLiteral("Competitie:")), CompetitieKeuze);
    f->addRow(Label(this, 2, QStringLiteral("Vanaf ronde:")), RondeKeuze);
    f->addRow(OokIndelingen);
    f->addRow(OokRondegegevens);
    auto* v = new QVBoxLayout(this);
    v->addLayout(f);
    auto* ok = Knoppen(this, v, QStringLiteral("Verwijder"), d_, HelpOnderwerp::CompBestRondenVerw);
    connect(ok, &QPushButton::clicked, this, [this] { Verwijder(); });
    connect(CompetitieKeuze, &TCompetitieKeuze::Gekozen, this, [this](int groep) { Kies(groep); });
    // The tick decides how far the round list reaches, so a change fills it again and puts the
    // choice back on its last round.
    connect(OokIndelingen, &QCheckBox::toggled, this, [this] { VulRonden(); });
    LeesObjectTekst(p_, tekst::RondenVerwijderen::plaats, this);
    Kies(BeginGroep(o_));
}

void TVerwijderRondenForm::Kies(int groep)
{
    groep_ = groep;
    VulCompetities(p_, CompetitieKeuze, groep_);
    VulRonden();
}

void TVerwijderRondenForm::VulRonden()
{
    // From the last round with results or a pairing; no further than the rows to be deleted reach.
    const TGroepgegRij& c = o_.competities.Gegevens[groep_];
    // With 5 rounds entered and 7 paired, the list runs to 7 while the pairings go too, and to 5
    // when only results go.
    const int hoogste = OokIndelingen->isChecked() ? std::max(c.LaatstIngevoerdeRonde, c.LaatstIngedeeldeRonde)
                                                   : std::max(0, c.LaatstIngevoerdeRonde);
    // The last round is chosen at first, so that an unchanged choice removes the fewest rounds.
    VulRondenTot(RondeKeuze, hoogste, hoogste);
}

int TVerwijderRondenForm::Vanaf() const
{
    // Holds because VulRondenTot starts the list at round 1 and always leaves an item chosen.
    return RondeKeuze->currentIndex() + 1;
}

bool TVerwijderRondenForm::Verwijder()
{
    namespace bericht = tekst::RondenVerwijderen;
    // One question with the round in it: the results, or the results and the pairings, and that it
    // cannot be undone.
    const QString onherroepelijk = p_.Bericht(bericht::Onherroepelijk);
    const QString vraag = p_.Bericht(OokIndelingen->isChecked() ? bericht::VraagAllesVanaf : bericht::VraagUitslagenVanaf).arg(Vanaf())
        + QLatin1Char(' ') + onherroepelijk;
    // No to this question closes the whole dialog, with nothing removed.
    if (p_.ui.question(MessageKind::Information, vraag, Buttons::YesNo) != Answer::Yes) {
        reject();
        return false;
    }
    // The second question comes only when the box is ticked. No to it keeps the round dates but
    // does not stop the removal of the results.
    const bool datums = OokRondegegevens->isChecked() &&
                        p_.ui.question(MessageKind::Information, p_.Bericht(bericht::VraagOokRondegegevens) + QLatin1Char(' ') + onherroepelijk, Buttons::YesNo) == Answer::Yes;
    // When the removal does not go through, the dialog stays open with its choices.
    if (!VerwijderRonden(o_, groep_, Vanaf(), OokIndelingen->isChecked(), datums, &d_))
        return false;
    accept();
    return true;
}

// ---- Copying a round ------------------------------------------------------------------------------------

TRonde2CompetitieRondeForm::TRonde2CompetitieRondeForm(Programma& p, Diensten& d, std::vector<UitslagRegel> regels, QWidget* parent,
                                                       const Selectie* selectie)
    : QDialog(parent), p_(p), d_(d), o_(UitslagOmgevingVan(p, selectie)), regels_(std::move(regels))
{
    setObjectName(QStringLiteral("Ronde2CompetitieRondeForm"));
    setWindowTitle(QStringLiteral("Rondeuitslagen naar andere competitieronde kopiëren"));
    auto* f = new QFormLayout;
    CompetitieKeuze = Combo<TCompetitieKeuze>(this, 1);
    RondeKeuze = Combo(this, 2);
    datum_ = new TDatumVeld(this, p_.Formaatinstellingen, p_.Vandaag, 1, 6);
    DatumVak = datum_->Veld;
    f->addRow(Label(this, 1, QStringLiteral("Competitie:")), CompetitieKeuze);
    f->addRow(Label(this, 2, QStringLiteral("Ronde:")), RondeKeuze);
    f->addRow(Label(this, 3, QStringLiteral("Datum:")), DatumRij(this, datum_));
    f->addRow(datum_->Kalender);
    auto* v = new QVBoxLayout(this);
    v->addLayout(f);
    auto* ok = Knoppen(this, v, QStringLiteral("Kopieer"), d_, HelpOnderwerp::CompUitslagen2Ronde);
    // The date box, its one box, tells a refused character with the copy dialog's own message.
    velden_ = RondeVelden(*this,
                          Invoerregels{p_.Formaatinstellingen, p_.Vandaag,
                                       [this](tekst::Bericht) { return p_.Bericht(tekst::RondeKopieren::OngeldigeDatum); }, &p_.ui},
                          false);
    // Kopieer closes the dialog itself, by accept or reject; after a failed copy it stays open.
    connect(ok, &QPushButton::clicked, this, [this] { Kopieer(); });
    connect(CompetitieKeuze, &TCompetitieKeuze::Gekozen, this, [this](int groep) {
        const TGroepgegRij& c = o_.competities.Gegevens[groep];
        // Another competition proposes its next round to enter. A maximum of 0 sets no limit: with
        // 9 entered, round 10 is proposed. With 9 entered and a maximum of 9 there is no next
        // round, and the number chosen so far is kept.
        const bool verder = c.MaxAantalRonden == 0 || c.LaatstIngevoerdeRonde < c.MaxAantalRonden;
        Kies(groep, verder ? c.LaatstIngevoerdeRonde + 1 : ronde_);
    });
    // Qt sends `activated` for a choice by the user only, so the refilling inside Kies does not
    // call Kies again.
    connect(RondeKeuze, qOverload<int>(&QComboBox::activated), this, [this](int i) { Kies(groep_, i + 1); });
    LeesObjectTekst(p_, tekst::RondeKopieren::plaats, this);
    Kies(BeginGroep(o_), std::max(1, o_.sel().HuidigeRonde));
}

// Sets the target of the copy. Nothing is asked, as nothing is stored yet, but Toon puts a new
// date in the box, so a date typed for the former target is lost.
void TRonde2CompetitieRondeForm::Kies(int groep, int ronde)
{
    const TGroepgegRij& c = o_.competities.Gegevens[groep];
    const int hoogste = std::max(c.LaatstIngevoerdeRonde + 1, c.MaxAantalRonden);
    groep_ = groep;
    ronde_ = std::clamp(ronde, 1, hoogste);
    VulCompetities(p_, CompetitieKeuze, groep_);
    VulRondenTot(RondeKeuze, hoogste, ronde_);
    Toon();
}

TRonde2CompetitieRondeForm::~TRonde2CompetitieRondeForm() = default;

void TRonde2CompetitieRondeForm::Toon()
{
    // Today, else the source round's date, else the target round's own date.
    QDate d = p_.Vandaag;
    // Each valid date found replaces the one before it: the target round's own date wins, then the
    // source round's, and today stays only when neither has one. With a source of 3 March and a
    // target of 10 March the box shows 10 March.
    const RondeGegevens bron = LeesRondeGegevens(o_.kern(), o_.sel().HuidigeGroep, o_.sel().HuidigeRonde);
    if (bron.Datum.isValid())
        d = bron.Datum;
    const RondeGegevens doel = LeesRondeGegevens(o_.kern(), groep_, ronde_);
    if (doel.Datum.isValid())
        d = doel.Datum;
    datum_->ZetDatum(d);
}

bool TRonde2CompetitieRondeForm::Kopieer()
{
    // The source is the selection's current round. Copying onto that same round needs no question;
    // for any other target, No closes the dialog without a copy.
    if (!(groep_ == o_.sel().HuidigeGroep && ronde_ == o_.sel().HuidigeRonde) &&
        p_.ui.question(MessageKind::Warning, p_.Bericht(tekst::RondeKopieren::VraagKopieren), Buttons::YesNo) != Answer::Yes) {
        reject();
        return false;
    }
    // This dialog has no session, so an empty input is made to receive the box. Only the date is
    // read into it, as the description has no box here.
    RondegegevensInvoer in = RondegegevensInvoerVan({}, p_.Formaatinstellingen);
    velden_->Lees(in);
    // The date goes along as typed text, and the lines are those handed over when the dialog was
    // made. When the copy fails the dialog stays open.
    if (!KopieerRonde(o_, regels_, KopieerDoel{groep_, ronde_, in.Tekst<&RondeGegevens::Datum>().tekst}, &d_))
        return false;
    accept();
    return true;
}

} // namespace club

#include "moc_rondedialogen.cpp"
