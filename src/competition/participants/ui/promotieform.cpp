// The promotion dialog.
#include "promotieform.h"
#include "tekst/teams.h"

#include "competition/standings/competitiewaarden.h"
#include "competition/participants/deelnemerbeheer.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "deelnemersui.h"
#include "competition/participants/poorten.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/veldbesturing.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

namespace {

// One of the two competition groups, a chooser of a competition with its step buttons: its number (GroupBoxN, MyComboBoxN), its title and the number of
// its first step button.
struct PromotieGroep {
    int nr;
    QString titel;
    // The second button takes the next number: 4 gives buttons 4 and 5, 6 gives 6 and 7.
    int knop;
};

// Hands the three controls back through the reference parameters. The box owns them as their
// parent, so the form's pointers are only for use and must not be deleted.
QGroupBox* MaakPromotieGroep(QDialog* d, const PromotieGroep& g, TCompetitieKeuze*& combo, QPushButton*& vorige, QPushButton*& volgende)
{
    auto* box = new QGroupBox(g.titel, d);
    box->setObjectName(QStringLiteral("GroupBox%1").arg(g.nr));
    auto* h = new QHBoxLayout(box);
    vorige = benoemd::Knop(box, g.knop, QStyle::SP_ArrowLeft);
    combo = new TCompetitieKeuze(box);
    combo->setObjectName(QStringLiteral("MyComboBox%1").arg(g.nr));
    combo->setMinimumWidth(260);
    // The form sees the chooser's keys before the chooser does, which its eventFilter needs for
    // the step keys.
    combo->installEventFilter(d);
    volgende = benoemd::Knop(box, g.knop + 1, QStyle::SP_ArrowRight);
    h->addWidget(vorige);
    h->addWidget(combo, 1);
    h->addWidget(volgende);
    return box;
}

} // namespace

// Picks the two competitions first, builds the controls, shows the values with Toon and connects
// the signals last, so that the first filling does not set off any handler.
TPromotieForm::TPromotieForm(Programma& p, Diensten& d, QWidget* parent) : QDialog(parent), p_(p), d_(d)
{
    setObjectName(QStringLiteral("PromotieForm"));
    // At least 1, because clamp needs an upper limit that is not below the lower one, even without
    // competitions.
    const int n = std::max(1, p.Jaargegevens.AantalGroepen);
    // Promotion goes to the competition one number lower, so the source starts at 2 where
    // possible. With 5 competitions, current 1 gives source 2 and target 1, and current 4 gives 4
    // and 3. With a single one both become 1.
    bron_ = std::clamp(std::max(2, p.sel.HuidigeGroep), 1, n);
    doel_ = std::max(1, bron_ - 1);

    auto* v = new QVBoxLayout(this);
    bronKader = MaakPromotieGroep(this, {1, QStringLiteral("Van competitie:"), 4}, bronKeuze, vorigeBronKnop, volgendeBronKnop);
    v->addWidget(bronKader);
    doelKader = MaakPromotieGroep(this, {2, QStringLiteral("Naar competitie:"), 6}, doelKeuze, vorigeDoelKnop, volgendeDoelKnop);
    v->addWidget(doelKader);

    auto* aantal = new QHBoxLayout;
    aantalLabel = new QLabel(QStringLiteral("Promoveer de eerste"), this);
    aantalLabel->setObjectName(QStringLiteral("Label1"));
    aantalVak = new QLineEdit(this);
    aantalVak->setObjectName(QStringLiteral("Edit1"));
    aantalVak->setValidator(new GetalValidator({0, 999}, aantalVak));
    aantalVak->setMaximumWidth(50);
    aantalLabel->setBuddy(aantalVak);
    spelersLabel = new QLabel(QStringLiteral("spelers van de ranglijst"), this);
    spelersLabel->setObjectName(QStringLiteral("Label2"));
    aantal->addWidget(aantalLabel);
    aantal->addWidget(aantalVak);
    aantal->addWidget(spelersLabel);
    aantal->addStretch(1);
    v->addLayout(aantal);
    degraderenVink = new QCheckBox(QStringLiteral("Ook spelers degraderen"), this);
    degraderenVink->setObjectName(QStringLiteral("CheckBox1"));
    degraderenVink->setChecked(true);
    actueleRatingVink = new QCheckBox(QStringLiteral("Actuele rating wordt de nieuwe startrating"), this);
    actueleRatingVink->setObjectName(QStringLiteral("CheckBox2"));
    wijzigSpelersVink = new QCheckBox(QStringLiteral("Spelergegevens aanpassen"), this);
    wijzigSpelersVink->setObjectName(QStringLiteral("CheckBox3"));
    // Stays off until ZetWijzigDeelnemer brings an editor to open.
    wijzigSpelersVink->setEnabled(false);
    for (QCheckBox* c : {degraderenVink, actueleRatingVink, wijzigSpelersVink})
        v->addWidget(c);

    auto* balk = new QHBoxLayout;
    helpKnop = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton);
    voerUitKnop = benoemd::Knop(this, 1, QStyle::SP_DialogApplyButton);
    annuleerKnop = benoemd::Knop(this, 3, QStyle::SP_DialogCancelButton);
    balk->addWidget(helpKnop);
    balk->addStretch(1);
    balk->addWidget(voerUitKnop);
    balk->addWidget(annuleerKnop);
    v->addLayout(balk);

    LeesObjectTekst(p, tekst::Promotie::plaats, this);
    Toon();

    connect(voerUitKnop, &QPushButton::clicked, this, &TPromotieForm::VoerUit);
    HelpBij(helpKnop, d_, HelpOnderwerp::Promoveren);
    connect(annuleerKnop, &QPushButton::clicked, this, &QDialog::reject);
    connect(vorigeBronKnop, &QPushButton::clicked, this, &TPromotieForm::BronVorige);
    connect(volgendeBronKnop, &QPushButton::clicked, this, &TPromotieForm::BronVolgende);
    connect(vorigeDoelKnop, &QPushButton::clicked, this, &TPromotieForm::DoelVorige);
    connect(volgendeDoelKnop, &QPushButton::clicked, this, &TPromotieForm::DoelVolgende);
    connect(bronKeuze, &TCompetitieKeuze::Gekozen, this, [this](int groep) { KiesUit(true, groep); });
    connect(doelKeuze, &TCompetitieKeuze::Gekozen, this, [this](int groep) { KiesUit(false, groep); });
    // Uses textEdited, which answers to typing only. With textChanged, the setText in Toon would
    // store the number again at each refresh.
    connect(aantalVak, &QLineEdit::textEdited, this, &TPromotieForm::ZetAantal);
}

// The editor comes from outside, so this form does not have to know its class. Its result is
// compared with DeelnemerAfloop in VoerUit; an empty function turns the option off.
void TPromotieForm::ZetWijzigDeelnemer(std::function<int(int Tag, const Selectie& sel)> f)
{
    WijzigDeelnemer = std::move(f);
    wijzigSpelersVink->setEnabled(bool(WijzigDeelnemer));
}

// Brings the controls in line with bron_ and doel_. Filling the choosers may emit their signal, so
// bezig_ makes KiesUit ignore it meanwhile. The number to promote belongs to the source
// competition and is therefore read again each time.
void TPromotieForm::Toon()
{
    bezig_ = true;
    bronKeuze->Vul(p_.Competitiegegevens, p_.Jaargegevens.AantalGroepen, bron_);
    doelKeuze->Vul(p_.Competitiegegevens, p_.Jaargegevens.AantalGroepen, doel_);
    aantalVak->setText(QString::number(p_.Competitiegegevens.Gegevens[bron_].AantalTePromoveren));
    bezig_ = false;
}

// Moves the source only; the target stays where it is. At competition 1 nothing happens.
void TPromotieForm::BronVorige()
{
    if (bron_ > 1) {
        --bron_;
        Toon();
    }
}

void TPromotieForm::BronVolgende()
{
    if (bron_ < p_.Jaargegevens.AantalGroepen) {
        ++bron_;
        Toon();
    }
}

void TPromotieForm::DoelVorige()
{
    if (doel_ > 1) {
        --doel_;
        Toon();
    }
}

void TPromotieForm::DoelVolgende()
{
    if (doel_ < p_.Jaargegevens.AantalGroepen - 1) {
        ++doel_;
        Toon();
    }
}

void TPromotieForm::KiesUit(bool bron, int g)
{
    if (bezig_)
        return;
    const int n = p_.Jaargegevens.AantalGroepen;
    if (g < 1 || g > n) {
        p_.ui.message(MessageKind::Warning,
            p_.Bericht(tekst::Promotie::BuitenBereik)
                + QLatin1Char(' ') + QString::number(n));
    } else {
        (bron ? bron_ : doel_) = g;
    }
    // Also runs after a refused number, to put the chooser back on the competition that still
    // applies.
    Toon();
}

// Passes the number on at each edit, for the source competition of that moment. VoerUit does not
// hand over a number itself, so it relies on this having been done.
void TPromotieForm::ZetAantal(const QString& tekst)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    // An empty or half-typed field is no number yet; the last valid one then stays in force.
    if (!ok)
        return;
    if (n < 0 || n > 999) {
        p_.ui.message(MessageKind::Warning,
            p_.Bericht(tekst::Promotie::AantalOngeldig));
        return;
    }
    promotie::ZetAantalTePromoveren(DeelnemersOmgevingVan(p_), bron_, n);
}

// Has the promotion carried out and acts on its outcome: Sluiten closes the dialog as cancelled,
// Uitgevoerd goes on, and any other outcome leaves it open for a change. The plan tells afterwards
// who went where.
void TPromotieForm::VoerUit()
{
    const promotie::Opdracht o{bron_, doel_, degraderenVink->isChecked(), actueleRatingVink->isChecked()};
    promotie::Plan plan;
    const promotie::Uitkomst u = promotie::Promoveer(DeelnemersOmgevingVan(p_), o, &plan);
    if (u == promotie::Uitkomst::Sluiten) {
        reject();
        return;
    }
    if (u != promotie::Uitkomst::Uitgevoerd)
        return;
    // The function is tested as well as the box, since calling an empty one throws.
    if (wijzigSpelersVink->isChecked() && WijzigDeelnemer) {
        // Each moved player in the competition he entered, on a copy of the selection.
        DeelnemersOmgeving om = DeelnemersOmgevingVan(p_);
        for (const auto* lijst : {&plan.promoties, &plan.degradaties})
            for (const promotie::Verplaatsing& v : *lijst) {
                om.kern.sel.HuidigeGroep = v.Naar;
                // Start values are worked out again right after the editor that changed them, for
                // the competition the player entered, before the next player is opened.
                if (WijzigDeelnemer(v.LidNummer, om.kern.sel) == int(participants::DeelnemerAfloop::StartwaardenGewijzigd))
                    participants::MaakStartWaarden(om, v.Naar, standings::OpStartwaarde);
            }
    }
    // Sorting waits until the last editor has closed, so it takes in their changes and runs only
    // once.
    d_.SorterenIntern();
    accept();
}

// Lets F5 to F8 step the competitions while one of the two choosers has the focus: F5 and F6 move
// the source, F7 and F8 the target, whichever chooser is active.
bool TPromotieForm::eventFilter(QObject* o, QEvent* e)
{
    if ((o == bronKeuze || o == doelKeuze) && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // The digits 5 to 8 do the same, but only from the numeric keypad. On the main keyboard
        // they remain ordinary input for the chooser.
        const bool keypad = k->modifiers() & Qt::KeypadModifier;
        const auto is = [&](Qt::Key f, Qt::Key cijfer) { return k->key() == f || (keypad && k->key() == cijfer); };
        if (is(Qt::Key_F5, Qt::Key_5))
            BronVorige();
        else if (is(Qt::Key_F6, Qt::Key_6))
            BronVolgende();
        else if (is(Qt::Key_F7, Qt::Key_7))
            DoelVorige();
        else if (is(Qt::Key_F8, Qt::Key_8))
            DoelVolgende();
        else
            return QDialog::eventFilter(o, e);
        // Marks the key as handled, even when the step was at its limit, so the chooser does not
        // react to it too.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

} // namespace club

#include "moc_promotieform.cpp"
