// The small dialogs of the season settings.
#include "competitiedialogen.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "seasons/seizoen.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/veldbesturing.h"
#include "platform/format.h"
#include "platform/utils.h"
#include "seasons/afwezigheid.h"
#include "seasons/competitiebeheer.h"
#include "seasons/jaargegsessie.h"
#include "tekst/seasons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

using benoemd::Label;

namespace {

// The season after the caption: " seizoen 2026/2027".
QString SeizoenAchter(const Programma& p)
{
    return QLatin1Char(' ') + p.Seizoen();
}

// A competition chooser with previous and next buttons, on the season's competitions.
TCompetitieKeuze* CompetitieDialoogKeuze(
    const Programma& p, const JaargegSessie& s, QWidget* ouder, QVBoxLayout* v, int labelNr, const QString& label)
{
    v->addWidget(Label(ouder, labelNr, label));
    auto* rij = new QHBoxLayout();
    auto* vorige = benoemd::Knop(ouder, 4, QStringLiteral("<"));
    auto* c = new TCompetitieKeuze(ouder);
    // The label number decides the object name: label 2 gives MyComboBox2, another number
    // MyComboBox1. The adding dialog needs this, as its box for the kind is already MyComboBox1.
    c->setObjectName(QStringLiteral("MyComboBox%1").arg(labelNr == 2 ? 2 : 1));
    c->Vul(s.Competities(), s.Jaar().AantalGroepen, p.sel.HuidigeGroep);
    // When filling leaves nothing selected, the first competition is chosen, so the dialog starts
    // without a choice only if the list is empty.
    if (c->currentIndex() < 0 && c->count() > 0)
        c->setCurrentIndex(0);
    auto* volgende = benoemd::Knop(ouder, 5, QStringLiteral(">"));
    vorige->setFixedWidth(30);
    volgende->setFixedWidth(30);
    rij->addWidget(vorige);
    rij->addWidget(c, 1);
    rij->addWidget(volgende);
    v->addLayout(rij);
    // Both buttons stop at the ends instead of wrapping: with 3 entries and the last one chosen,
    // next gives min(2, 3) = 2. The chooser is the context object of both connections, so they end
    // when it is destroyed.
    QObject::connect(vorige, &QPushButton::clicked, c, [c] { c->setCurrentIndex(std::max(0, c->currentIndex() - 1)); });
    QObject::connect(volgende, &QPushButton::clicked, c,
                     [c] { c->setCurrentIndex(std::min(c->count() - 1, c->currentIndex() + 1)); });
    return c;
}

// The help button stands alone at the left; the stretch pushes the others to the right in the
// order given.
QHBoxLayout* Knoppenbalk(QWidget* ouder, std::initializer_list<QPushButton*> rechts, QPushButton* help)
{
    auto* balk = new QHBoxLayout();
    balk->addWidget(help);
    balk->addStretch(1);
    for (QPushButton* b : rechts)
        balk->addWidget(b);
    return balk;
}

// Locked season settings are not changed (told with the season settings' message).
bool CompetitieVergrendeld(Programma& p)
{
    if (!p.AlgemeneGegevens.JaargegVergrendeld)
        return false;
    p.ui.message(MessageKind::Warning, p.Bericht(tekst::JaarGeg::GeblokkeerdOpslaan));
    return true;
}

} // namespace

// ---- adding a competition ----

TCompetitieToevoegenForm::TCompetitieToevoegenForm(Programma& p, Diensten& d, QWidget* parent, JaargegSessie* sessie)
    : QDialog(parent), p_(p), d_(d), s_(p, sessie)
{
    setObjectName(QStringLiteral("CompetitieToevoegenForm"));
    setWindowTitle(QStringLiteral("Toevoegen van een competitie"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(Label(this, 1, QStringLiteral("Type competitie:")));
    soortKeuze = new TMyComboBox(this);
    soortKeuze->setObjectName(QStringLiteral("MyComboBox1"));
    v->addWidget(soortKeuze);
    // Made before the texts are read below, like every labelled control of this dialog. Label
    // number 2 also makes this chooser MyComboBox2.
    modelKeuze = CompetitieDialoogKeuze(p, *s_, this, v, 2, QStringLiteral("Overnemen van competitie:"));
    voegToeKnop = benoemd::Knop(this, 3, QStyle::SP_FileDialogNewFolder, QStringLiteral("Voeg competitie toe"));
    auto* sluit = benoemd::Knop(this, 1, QStyle::SP_DialogCloseButton, QStringLiteral("Sluit af"));
    auto* help = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton);
    v->addLayout(Knoppenbalk(this, {voegToeKnop, sluit}, help));
    LeesObjectTekst(p, tekst::CompetitieToevoegen::plaats, this);
    const QStringList soorten = OptieTeksten(p, tekst::JaarGeg::SoortCompetitie);
    // Each entry carries its index as data, and VoegToe casts that to SoortCompetitie. The order
    // of the option texts must therefore follow the values of that enum.
    for (int i = 0; i < soorten.size(); ++i)
        soortKeuze->addItem(soorten[i], i);
    soortKeuze->setCurrentIndex(0);
    // The season is appended after LeesObjectTekst, so it ends up behind whatever title stands by
    // then.
    setWindowTitle(windowTitle() + SeizoenAchter(p));
    connect(voegToeKnop, &QPushButton::clicked, this, &TCompetitieToevoegenForm::VoegToe);
    connect(sluit, &QPushButton::clicked, this, &QDialog::reject);
    HelpBij(help, d_, HelpOnderwerp::CompToevoegen);
}

// Collects the choices and the answers in a NieuweCompetitie, has VoegCompetitieToe add it to the
// session and stores that session. The dialog closes with accept only when both steps succeed; a
// locked season closes it with reject, and in the other cases it stays open.
void TCompetitieToevoegenForm::VoegToe()
{
    if (CompetitieVergrendeld(p_)) {
        reject();
        return;
    }
    // A season that holds every competition it can is refused before anything is asked about one more.
    if (s_->Jaar().AantalGroepen >= TCompetitiegeg::MaxGroepen) {
        bericht_.Meld(MessageKind::Warning, tekst::CompetitieToevoegen::Vol);
        return;
    }
    NieuweCompetitie n;
    // Without a chosen competition the model is 0. That value goes to VoegCompetitieToe as it is,
    // and only the reads of Gegevens below clamp it.
    n.model = modelKeuze->Groep().value_or(0);
    n.soort = SoortCompetitie(std::max(0, soortKeuze->currentData().toInt()));
    // The new competition comes last, so its number is the present count plus one: with 3
    // competitions the name and the question below are about number 4.
    n.naam = StandaardCompetitieNaam(EersteHoofdletter(p_.Bericht(tekst::Woorden::Competitie)),
                                     s_->Jaar().AantalGroepen + 1);
    // Asked only for an internal competition; otherwise verantwoordelijk keeps the default of
    // NieuweCompetitie.
    if (p_.AlgemeneGegevens.Internecompetitie)
        n.verantwoordelijk = p_.ui.question(MessageKind::Warning,
                                            p_.Bericht(tekst::JaarGeg::VraagVerantwoordelijk) + QLatin1Char(' ')
                                                + QString::number(s_->Jaar().AantalGroepen + 1)
                                                + QLatin1Char('?'),
                                            Buttons::YesNo)
            == Answer::Yes;
    // A trial row: the model's data with the chosen kind put in. It serves only to be compared
    // with the model itself, to decide whether taking over the players is offered, and is not
    // stored. The clamp keeps the index within 1..MaxGroepen, so model 0 reads row 1 here.
    TGroepgegRij nieuw = s_->Competities().Gegevens[std::clamp(n.model, 1, TCompetitiegeg::MaxGroepen)];
    nieuw.Soortcompetitie = int(n.soort);
    if (SpelersOvernemenAanbieden(nieuw, s_->Competities().Gegevens[std::clamp(n.model, 1, TCompetitiegeg::MaxGroepen)]))
        n.spelersOvernemen =
            bericht_.Bevestigd(MessageKind::Information, tekst::CompetitieToevoegen::VraagSpelersOvernemen);
    // Taken before the add, so that the out of range message names the number of competitions
    // there was to choose from.
    const int aantal = s_->Jaar().AantalGroepen;
    // An empty result ends the attempt without a message from here, and the dialog stays open.
    const auto u = VoegCompetitieToe(*s_, n);
    if (!u)
        return;
    switch (*u) {
    case CompetitieToevoegen::Toegevoegd:
        // Accepted only once the session is stored, because the caller takes Accepted as a sign
        // that something changed.
        if (s_.Bewaar())
            accept();
        return;
    case CompetitieToevoegen::Vol: bericht_.Meld(MessageKind::Warning, tekst::CompetitieToevoegen::Vol); return;
    case CompetitieToevoegen::OngeldigModel:
        bericht_.Meld(MessageKind::Warning, tekst::CompetitieToevoegen::BuitenBereik, QString::number(aantal));
        return;
    }
}

// ---- deleting a competition ----

TCompetitieVerwijderenForm::TCompetitieVerwijderenForm(Programma& p, Diensten& d, QWidget* parent, JaargegSessie* sessie)
    : QDialog(parent), p_(p), d_(d), s_(p, sessie)
{
    setObjectName(QStringLiteral("CompetitieVerwijderenForm"));
    setWindowTitle(QStringLiteral("Verwijderen van een competitie"));
    auto* v = new QVBoxLayout(this);
    competitieKeuze = CompetitieDialoogKeuze(p, *s_, this, v, 1, QStringLiteral("Competitie:"));
    verwijderKnop = benoemd::Knop(this, 3, QStyle::SP_TrashIcon, QStringLiteral("Verwijder competitie"));
    auto* sluit = benoemd::Knop(this, 1, QStyle::SP_DialogCloseButton, QStringLiteral("Sluit af"));
    auto* help = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton);
    v->addLayout(Knoppenbalk(this, {verwijderKnop, sluit}, help));
    LeesObjectTekst(p, tekst::CompetitieVerwijderen::plaats, this);
    setWindowTitle(windowTitle() + SeizoenAchter(p));
    connect(verwijderKnop, &QPushButton::clicked, this, &TCompetitieVerwijderenForm::Verwijder);
    connect(sluit, &QPushButton::clicked, this, &QDialog::reject);
    HelpBij(help, d_, HelpOnderwerp::CompVerwijderen);
}

// Deletes the chosen competition after three checks in this order: the season is not locked, more
// than one competition exists, and the user says yes. Nothing in the session is touched before the
// last of them.
void TCompetitieVerwijderenForm::Verwijder()
{
    if (CompetitieVergrendeld(p_)) {
        reject();
        return;
    }
    // A season keeps at least one competition, so with a count of 1 the request is refused before
    // the question.
    if (s_->Jaar().AantalGroepen <= 1) {
        bericht_.Meld(MessageKind::Warning, tekst::CompetitieVerwijderen::LaatsteCompetitie);
        return;
    }
    // simplified() trims the chooser's text and reduces runs of white space to single spaces, so
    // the entry reads as part of a sentence.
    const QString vraag = bericht_(tekst::CompetitieVerwijderen::VraagVerwijderen) + QLatin1Char(' ')
        + competitieKeuze->currentText().simplified() + QStringLiteral(" ?");
    if (p_.ui.question(MessageKind::Warning, vraag, Buttons::YesNo) != Answer::Yes)
        return;
    // Declared outside the block so that the outcome survives it, while the busy cursor lasts only
    // for the deletion and is gone before storing.
    std::optional<CompetitieVerwijderen> u;
    {
        BusyCursor bezig(p_.ui);
        u = VerwijderCompetitie(*s_, competitieKeuze->Groep().value_or(0));
    }
    // An empty result, another outcome or a failed store leaves the dialog open.
    if (u == CompetitieVerwijderen::Verwijderd && s_.Bewaar())
        accept();
}

// ---- absence reasons ----

TAfwRedenLijstForm::TAfwRedenLijstForm(Programma& p, Diensten& d, QWidget* parent, JaargegSessie* sessie)
    : QDialog(parent), p_(p), d_(d), s_(p, sessie)
{
    setObjectName(QStringLiteral("AfwRedenLijstForm"));
    setWindowTitle(QStringLiteral("Andere afwezigheidsredenen"));
    auto* v = new QVBoxLayout(this);
    redenLijst = new TMyListView(this);
    redenLijst->setObjectName(QStringLiteral("MyListView1"));
    redenLijst->setColumnCount(2);
    // Whether the value of a reason is a factor depends on the competition now selected; it
    // decides the header of the second column here and again after the texts are read.
    const bool factoren = AfwRedenFactoren(*s_, p.sel.HuidigeGroep);
    redenLijst->setHeaderLabels({QStringLiteral("Reden"), factoren ? QStringLiteral("Factor") : QStringLiteral("Punten")});
    redenLijst->setRootIsDecorated(false);
    redenLijst->setColumnWidth(0, 200);
    redenLijst->header()->setStretchLastSection(true);
    redenLijst->setMinimumSize(320, 240);
    v->addWidget(redenLijst, 1);
    auto* voeg = benoemd::Knop(this, 3, QStringLiteral("Voeg reden toe"));
    auto* wijzig = benoemd::Knop(this, 4, QStringLiteral("Wijzig reden"));
    auto* verwijder = benoemd::Knop(this, 5, QStringLiteral("Verwijder reden"));
    auto* rij = new QHBoxLayout();
    rij->addWidget(voeg);
    rij->addWidget(wijzig);
    rij->addWidget(verwijder);
    v->addLayout(rij);
    auto* sluit = benoemd::Knop(this, 1, QStyle::SP_DialogCloseButton, QStringLiteral("Sluit af"));
    auto* help = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton);
    v->addLayout(Knoppenbalk(this, {sluit}, help));
    LeesObjectTekst(p, tekst::AfwRedenLijst::plaats, this);
    setWindowTitle(windowTitle() + SeizoenAchter(p));
    // The second column holds points under Swiss, a factor under Keizer and Alkmaar.
    redenLijst->setHeaderLabels({bericht_(tekst::AfwRedenLijst::KopReden),
                                 bericht_(factoren ? tekst::AfwRedenLijst::KopFactor : tekst::AfwRedenLijst::KopPunten)});
    connect(voeg, &QPushButton::clicked, this, &TAfwRedenLijstForm::Toevoegen);
    connect(wijzig, &QPushButton::clicked, this, &TAfwRedenLijstForm::Wijzigen);
    connect(redenLijst, &QTreeWidget::itemDoubleClicked, this, &TAfwRedenLijstForm::Wijzigen);
    connect(verwijder, &QPushButton::clicked, this, &TAfwRedenLijstForm::Verwijderen);
    // Connected to this class's own reject, which turns the closing into Accepted when a reason
    // was changed.
    connect(sluit, &QPushButton::clicked, this, &TAfwRedenLijstForm::reject);
    HelpBij(help, d_, HelpOnderwerp::AfwReden);
    Vul();
}

// Rebuilds the list from the session, so it shows changes that are made there but not yet stored
// by the season settings. The chosen position is kept as well as the new length allows.
void TAfwRedenLijstForm::Vul()
{
    // Read before clear(), which drops the selection. No selection counts as the first row.
    const int rij = std::max(0, GekozenPositie(redenLijst));
    redenLijst->clear();
    const auto redenen = s_->LeesSeizoen(LeesAfwRedenen, p_.sel.HuidigeGroep);
    for (const AfwReden& r : redenen.value_or(std::vector<AfwReden>{})) {
        auto* item = new QTreeWidgetItem(redenLijst, {r.Omschrijving, ToonDecimaal(r.Punten, Puntenveld, p_.Formaatinstellingen)});
        // The row carries its RedenNr, since a position in the list says nothing about the number
        // once reasons have been deleted.
        item->setData(0, Qt::UserRole, r.RedenNr);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The old position is cut to the last row: deleting position 4 of 5 rows leaves n = 4, and
    // min(4, 3) selects the new last one. An empty list selects nothing.
    if (const int n = redenLijst->topLevelItemCount())
        redenLijst->setCurrentItem(redenLijst->topLevelItem(std::min(rij, n - 1)));
}

// Opens the form with number 0, which means adding, in this list's own session. The form stays
// open after each reason and is closed through reject, so its result says nothing about what was
// added and is ignored. gewijzigd_ is left alone: adding by itself does not make the list end
// Accepted.
void TAfwRedenLijstForm::Toevoegen()
{
    TAfwRedenForm f(p_, d_, 0, this, &*s_);
    f.exec();
    s_.Bewaar(); // on its own: what was added
    Vul();
}

// Reached from the button and from a double click on a row. Number 0 stands for no chosen reason,
// and since 0 would open the form for adding, it must be stopped here.
void TAfwRedenLijstForm::Wijzigen()
{
    const int nr = GekozenNummer(redenLijst);
    if (nr == 0) {
        bericht_.Meld(MessageKind::Information, tekst::AfwRedenLijst::GeenKeuze);
        return;
    }
    TAfwRedenForm f(p_, d_, nr, this, &*s_);
    // The store is tried only after the form was accepted, and only when both succeed is the
    // change remembered for reject and the list refreshed.
    if (f.exec() == QDialog::Accepted && s_.Bewaar()) {
        gewijzigd_ = true;
        Vul();
    }
}

void TAfwRedenLijstForm::Verwijderen()
{
    const int nr = GekozenNummer(redenLijst);
    if (nr == 0) {
        bericht_.Meld(MessageKind::Information, tekst::AfwRedenLijst::GeenKeuze);
        return;
    }
    const int groep = p_.sel.HuidigeGroep;
    // Three outcomes: no value when the season could not be read, which ends quietly; true, which
    // is told and refused; false, which goes on to the question.
    const std::optional<bool> inGebruik = s_->LeesSeizoen(AfwRedenInGebruik, groep, nr);
    if (!inGebruik)
        return;
    if (*inGebruik) {
        bericht_.Meld(MessageKind::Information, tekst::AfwRedenLijst::InGebruik);
        return;
    }
    if (!bericht_.Bevestigd(MessageKind::Warning, tekst::AfwRedenLijst::VraagVerwijderen))
        return;
    // Only a successful deletion is stored, but the list is rebuilt either way, so it shows what
    // the session now holds. gewijzigd_ is not set, as a reason in use was already refused above.
    if (VerwijderAfwReden(*s_, groep, nr) == AfwRedenUitkomst::Gelukt)
        s_.Bewaar();
    Vul();
}

// Qt also sends Escape and the window's close button through reject, so those ways of closing
// report a change too.
void TAfwRedenLijstForm::reject()
{
    // A changed reason changes the standings: the caller has the competition recalculated.
    if (gewijzigd_)
        accept();
    else
        QDialog::reject();
}

// One form for two tasks: nr 0 adds, another number changes that reason. The row session starts
// empty and gets a callback that writes its input to the season session. That callback uses s_ and
// nr_, which are declared before sessie_ and so exist before it.
TAfwRedenForm::TAfwRedenForm(Programma& p, Diensten& d, int nr, QWidget* parent, JaargegSessie* sessie)
    : TSessieDialoog(parent), p_(p), d_(d), s_(p, sessie), nr_(nr),
      sessie_(LeegInvoer<AfwReden>(p.Formaatinstellingen), [this](const VeldInvoer<AfwReden>& in) {
          // The season session is stored only when SlaAfwRedenOp has taken the input; a refusal
          // makes the whole save false.
          return SlaAfwRedenOp(*s_, p_.sel.HuidigeGroep, nr_, in) && s_.Bewaar();
      })
{
    setObjectName(nr == 0 ? QStringLiteral("AfwRedenToevoegenForm") : QStringLiteral("AfwRedenWijzigenForm"));
    setWindowTitle(nr == 0 ? QStringLiteral("Afwezigheidsreden toevoegen") : QStringLiteral("Afwezigheidsreden wijzigen"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(Label(this, 1, QStringLiteral("Omschrijving:")));
    omschrijving = new QLineEdit(this);
    omschrijving->setObjectName(QStringLiteral("Edit1"));
    v->addWidget(omschrijving);
    const bool factor = AfwRedenFactoren(*s_, p.sel.HuidigeGroep);
    QLabel* puntenLabel = Label(this, 2, QStringLiteral("Aantal punten:"));
    QLabel* factorLabel = Label(this, 3, QStringLiteral("Factor:"));
    v->addWidget(puntenLabel);
    v->addWidget(factorLabel);
    // Both labels are made, since the dialog's texts are numbered per label, and just the one that
    // fits the competition is shown.
    puntenLabel->setVisible(!factor);
    factorLabel->setVisible(factor);
    punten = new QLineEdit(this);
    punten->setObjectName(QStringLiteral("Edit2"));
    punten->setMaximumWidth(80);
    v->addWidget(punten);
    // The two modes read their texts from different places, and the numbers of save and close are
    // swapped between them: 3 and 1 when adding, 1 and 3 when changing.
    opslaanKnop = benoemd::Knop(this, nr == 0 ? 3 : 1, QStyle::SP_DialogSaveButton,
                                nr == 0 ? QStringLiteral("Voeg reden toe") : QStringLiteral("Sla op"));
    auto* sluit = benoemd::Knop(this, nr == 0 ? 1 : 3, QStyle::SP_DialogCancelButton,
                                nr == 0 ? QStringLiteral("Sluit af") : QStringLiteral("Annuleer"));
    auto* help = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton);
    v->addLayout(Knoppenbalk(this, {opslaanKnop, sluit}, help));
    LeesObjectTekst(p, nr == 0 ? tekst::AfwRedenToevoegen::plaats : tekst::AfwRedenWijzigen::plaats, this);
    setWindowTitle(windowTitle() + SeizoenAchter(p));
    // Fields are tied to boxes by object name, so these strings must match the setObjectName calls
    // above.
    velden_ = std::make_unique<Veldbesturing<AfwReden>>(*this, std::vector<Besturingsregel<AfwReden>>{
        Bestuur<&AfwReden::Omschrijving>("Edit1"), Bestuur<&AfwReden::Punten>("Edit2")});
    velden_->Beperk(JaargegRegels(s_->Kern()));
    // The box for the value takes its name from the label that is visible, so it is called points
    // or factor as the competition requires.
    NoemVak(punten, [l = factor ? factorLabel : puntenLabel] { return LabelNaam(*l); });
    // A new reason starts with empty boxes; a reason changed with what it holds.
    if (nr != 0) {
        // The reason is looked up by number in the competition's list. If the list cannot be read
        // or lacks the number, the input stays as BijOpenen gave it. Begin then makes the filled
        // input the session's starting state, and it has to come before Toon fills the boxes.
        VeldInvoer<AfwReden> reden = sessie_.BijOpenen();
        const auto redenen = s_->LeesSeizoen(LeesAfwRedenen, p.sel.HuidigeGroep);
        for (const AfwReden& r : redenen.value_or(std::vector<AfwReden>{}))
            if (r.RedenNr == nr)
                reden.Vul(r, p.Formaatinstellingen);
        sessie_.Begin(reden);
    }
    velden_->Toon(sessie_.invoer);
    // A successful save closes the form only when changing; when adding it stays open for the next
    // reason.
    connect(opslaanKnop, &QPushButton::clicked, this, [this] {
        if (Opslaan() && nr_ != 0)
            accept();
    });
    connect(sluit, &QPushButton::clicked, this, &TAfwRedenForm::reject);
    HelpBij(help, d_, nr_ == 0 ? HelpOnderwerp::AfwRedenToev : HelpOnderwerp::AfwRedenWijz);
    omschrijving->setFocus();
}

// The boxes are read into the session just before the question, because typing alone does not
// reach sessie_.invoer.
SessieSluiter TAfwRedenForm::Sluiter()
{
    return SessieSluiter(*this, p_.ui, sessie_,
                  p_.Bericht(nr_ == 0 ? tekst::AfwRedenToevoegen::VraagToevoegen : tekst::AfwRedenWijzigen::VraagOpslaan))
        .VoorVraag([this] { velden_->Lees(sessie_.invoer); });
}

bool TAfwRedenForm::Opslaan()
{
    velden_->Lees(sessie_.invoer);
    // On a refusal the boxes are left as typed, so the user can correct them.
    if (!sessie_.Opslaan())
        return false;
    // Adding: the boxes empty for the next reason.
    if (nr_ == 0) {
        // The session begins again along with the boxes; otherwise the reason just added would
        // still be its content when the form closes.
        sessie_.Begin(LeegInvoer<AfwReden>(p_.Formaatinstellingen));
        velden_->Toon(sessie_.invoer);
        omschrijving->setFocus();
    }
    return true;
}

// ---- values per team and board ----

TExtKeizerForm::TExtKeizerForm(Programma& p, Diensten& d, QWidget* parent, JaargegSessie* sessie)
    : TSessieDialoog(parent), p_(p), d_(d), s_(p, sessie), sessie_(*s_, p.sel.HuidigeGroep, [this] { return s_.Bewaar(); })
{
    setObjectName(QStringLiteral("ExtKeizerForm"));
    setWindowTitle(QStringLiteral("Waarden per team en bord"));
    auto* v = new QVBoxLayout(this);
    auto* boven = new QHBoxLayout();
    boven->addWidget(Label(this, 1, QStringLiteral("Aantal teams:")));
    teamKeuze = new TMyComboBox(this);
    teamKeuze->setObjectName(QStringLiteral("MyComboBox1"));
    // The entries run from 1 without gaps, so an index plus one is a number of teams. NeemOver and
    // the activated handler count on this.
    for (int t = 1; t <= MaxTeamBordTeams; ++t)
        teamKeuze->addItem(QString::number(t), t);
    boven->addWidget(teamKeuze);
    boven->addStretch(1);
    v->addLayout(boven);
    auto* raster = new QGridLayout();
    // Grid layout: row 0 holds the team numbers, row 1 the values of board 1 and row 2 the steps.
    // Column 0 holds the captions and column t belongs to team t.
    QLabel* teamKop = Label(this, 2, QStringLiteral("Team:"));
    QLabel* rijKoppen[] = {Label(this, 3, QStringLiteral("Waarde 1e bord:")), Label(this, 4, QStringLiteral("Waardeverschil:"))};
    raster->addWidget(teamKop, 0, 0, Qt::AlignRight);
    raster->addWidget(rijKoppen[0], 1, 0, Qt::AlignRight);
    raster->addWidget(rijKoppen[1], 2, 0, Qt::AlignRight);
    for (int t = 1; t <= MaxTeamBordTeams; ++t) {
        // Labels 1 to 4 are taken by the captions, so team 1 has label 5 and team 3 label 7.
        QLabel* l = Label(this, 4 + t, QString::number(t));
        l->setAlignment(Qt::AlignCenter);
        teamKoppen.push_back(l);
        raster->addWidget(l, 0, t);
        // Row 1 fills waarden and row 2 verschillen. The outer loop goes by team, so in both
        // vectors team t ends up at t - 1.
        for (int rij : {1, 2}) {
            auto* e = new QLineEdit(this);
            // Team 3 gets Edit3 for its value and Edit13 for its step; the name tables further
            // down must give the same names.
            e->setObjectName(QStringLiteral("Edit%1").arg(rij == 1 ? t : 10 + t));
            e->setFixedWidth(50);
            // Named by its row and its team: "Waarde 1e bord (Team 3)".
            NoemVak(e, [r = rijKoppen[rij - 1], teamKop, t] { return TabelNaam(*r, LabelNaam(*teamKop) + QLatin1Char(' ') + QString::number(t)); });
            (rij == 1 ? waarden : verschillen).push_back(e);
            raster->addWidget(e, rij, t);
        }
    }
    v->addLayout(raster);
    opslaanKnop = benoemd::Knop(this, 1, QStyle::SP_DialogSaveButton, QStringLiteral("Sla op"));
    auto* sluit = benoemd::Knop(this, 3, QStyle::SP_DialogCancelButton, QStringLiteral("Annuleer"));
    auto* help = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton);
    v->addLayout(Knoppenbalk(this, {opslaanKnop, sluit}, help));
    LeesObjectTekst(p, tekst::ExtKeizer::plaats, this);
    setWindowTitle(windowTitle() + SeizoenAchter(p));

    // Team t's boxes: "Edit<t>" the value of board 1, "Edit<10 + t>" the step.
    static const char* const eerste[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5",
                                         "Edit6", "Edit7", "Edit8", "Edit9", "Edit10"};
    static const char* const stap[] = {"Edit11", "Edit12", "Edit13", "Edit14", "Edit15",
                                       "Edit16", "Edit17", "Edit18", "Edit19", "Edit20"};
    // Both tables hold ten names. A higher MaxTeamBordTeams would need longer tables and another
    // numbering too, since the value box of team 11 would be Edit11, already the step of team 1.
    for (int t = 1; t <= MaxTeamBordTeams; ++t) {
        auto& velden = velden_[size_t(t - 1)];
        velden = std::make_unique<Veldbesturing<TeamBordWaarde>>(*this, std::vector<Besturingsregel<TeamBordWaarde>>{
            Bestuur<&TeamBordWaarde::eersteBord>(eerste[t - 1]), Bestuur<&TeamBordWaarde::verschil>(stap[t - 1])});
        velden->Beperk(JaargegRegels(s_->Kern()));
        velden->Toon(sessie_.invoer[size_t(t - 1)]);
    }
    teamKeuze->setCurrentIndex(sessie_.aantal - 1);
    // Called directly, because QComboBox emits activated only for a choice by the user and not for
    // setCurrentIndex.
    ToonTeams(sessie_.aantal);
    connect(teamKeuze, &QComboBox::activated, this, [this](int i) { ToonTeams(i + 1); });
    connect(opslaanKnop, &QPushButton::clicked, this, &TExtKeizerForm::SlaOpEnSluitAf);
    connect(sluit, &QPushButton::clicked, this, &TExtKeizerForm::reject);
    HelpBij(help, d_, HelpOnderwerp::WaardenPerTeamBord);
}

// Shows the columns of teams 1..aantal and hides the rest. Hidden boxes keep their text, so going
// from 5 teams to 3 and back brings the values of teams 4 and 5 back.
void TExtKeizerForm::ToonTeams(int aantal)
{
    for (int t = 1; t <= MaxTeamBordTeams; ++t) {
        teamKoppen[t - 1]->setVisible(t <= aantal);
        waarden[t - 1]->setVisible(t <= aantal);
        verschillen[t - 1]->setVisible(t <= aantal);
    }
}

// Every team's boxes are read, the hidden ones included; the number of teams goes to the session
// separately. Both saving and closing depend on this call, as the session does not follow the
// typing.
void TExtKeizerForm::NeemOver()
{
    sessie_.aantal = teamKeuze->currentIndex() + 1;
    for (int t = 1; t <= MaxTeamBordTeams; ++t)
        Velden(t).Lees(sessie_.invoer[size_t(t - 1)]);
}

// Closing takes over the boxes before the question, and saving from that question runs this form's
// own Opslaan, so a refused box gets the focus there as well.
SessieSluiter TExtKeizerForm::Sluiter()
{
    return SessieSluiter(*this, p_.ui, sessie_, p_.Bericht(tekst::ExtKeizer::VraagOpslaan))
        .VoorVraag([this] { NeemOver(); })
        .Opslag([this] { return Opslaan(); });
}

void TExtKeizerForm::SlaOpEnSluitAf()
{
    // After a refusal the dialog stays open with the boxes as they are.
    if (Opslaan())
        accept();
}

// A box refused gets the focus.
bool TExtKeizerForm::Opslaan()
{
    NeemOver();
    if (sessie_.Opslaan())
        return true;
    // The refused box is known by team, counted from 1 as Velden expects, and by field. Without a
    // field the refusal belongs to no single box and the focus stays where it was.
    if (const TeamBordVak& vak = sessie_.Geweigerd(); vak.veld)
        if (QWidget* w = Velden(vak.team).Besturing(*vak.veld))
            w->setFocus();
    return false;
}

} // namespace club

#include "moc_competitiedialogen.cpp"
