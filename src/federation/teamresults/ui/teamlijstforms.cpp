/*
 * Shows the team results as lists in dialogs that share one base, which builds the button bar, the
 * optional poule or team selector and the list, and leaves the output to LijstUitvoer. A derived
 * constructor sets its title and texts before it calls Vul; Vul refills the selector, has the form
 * read its rows and shows the description made from them. Choosing another poule or team goes
 * through Kies, which checks the range and runs Vul again. Text and HTML output start from the
 * description on screen, printing and JPG from a separate one.
 */
#include "teamlijstforms.h"

#include "teamuitslagui.h"

#include "app/listkit/listwriters.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/tabvolgorde.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "federation/teamresults/bordpunten.h"
#include "tekst/federationresults.h"
#include "tekst/roundlists.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

using namespace teamlijsten;

// Builds the controls but does not fill them: the rows come from the derived form, whose overrides
// cannot be reached while the base is still being constructed. Each derived constructor therefore
// calls Vul itself.
TTeamResultatenLijstForm::TTeamResultatenLijstForm(Programma& p, Diensten& d, Teksten teksten, Keuzesoort soort, bool html, HelpOnderwerp help,
                                                   QWidget* parent)
    : QDialog(parent), p_(p), d_(d), o_(TeamUitslagOmgevingVan(p)), teksten_(std::move(teksten)), soort_(soort)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    auto* v = new QVBoxLayout(this);
    auto* balk = new QHBoxLayout;
    QPushButton* sluit = benoemd::Knop(this, 1, QStyle::SP_DialogCloseButton);
    QPushButton* helpKnop = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton);
    Tekst = benoemd::Knop(this, 3, QStyle::SP_FileIcon);
    // Made only for a list with an HTML page; the loop that fills the bar and the connect further
    // down both test for a missing button.
    if (html)
        Html = benoemd::Knop(this, 4, QStyle::SP_FileLinkIcon);
    Print = benoemd::Knop(this, 5, PrintIcoon());
    Jpg = benoemd::Knop(this, 6, JpgIcoon());
    for (QPushButton* k : {sluit, helpKnop, Tekst, Html, Print, Jpg})
        if (k)
            balk->addWidget(k);
    balk->addStretch(1);
    if (soort != Keuzesoort::Geen) {
        QPushButton* vorige = benoemd::Knop(this, 7, QStyle::SP_ArrowLeft);
        QPushButton* volgende = benoemd::Knop(this, 8, QStyle::SP_ArrowRight);
        pouleOfTeamKeuze = new TMyComboBox(this);
        pouleOfTeamKeuze->setObjectName(QStringLiteral("MyComboBox1"));
        pouleOfTeamKeuze->setMinimumWidth(soort == Keuzesoort::Clubteam ? 140 : 50);
        // PouleWoord and the standings form look this label up as Label1, so its number must stay
        // 1.
        balk->addWidget(benoemd::Label(this, 1, soort == Keuzesoort::Clubteam ? QStringLiteral("Team:") : QStringLiteral("Poule:"), pouleOfTeamKeuze));
        balk->addWidget(vorige);
        balk->addWidget(pouleOfTeamKeuze);
        balk->addWidget(volgende);
        connect(vorige, &QPushButton::clicked, this, [this] { Kies(keuze_ - 1); });
        connect(volgende, &QPushButton::clicked, this, [this] { Kies(keuze_ + 1); });
        // The item's data is used, not its index: index 0 is poule 1 in the poule list, but stands
        // for all teams in the team list. The bezig_ test keeps a choice from starting a second
        // Vul inside a running one.
        connect(pouleOfTeamKeuze, &QComboBox::activated, this, [this](int i) {
            if (!bezig_)
                Kies(pouleOfTeamKeuze->itemData(i).toInt());
        });
    }
    v->addLayout(balk);
    balk_ = balk;
    lijstweergave = benoemd::VasteLijst(this);
    v->addWidget(lijstweergave, 1);
    uitvoer_ = std::make_unique<LijstUitvoer>(p, d, this, teksten_.leeg);
    uitvoer_->Lijstweergave = lijstweergave;
    connect(sluit, &QPushButton::clicked, this, &TTeamResultatenLijstForm::reject);
    HelpBij(helpKnop, d_, help);
    connect(Tekst, &QPushButton::clicked, this, &TTeamResultatenLijstForm::MaakTekstbestand);
    if (Html)
        connect(Html, &QPushButton::clicked, this, &TTeamResultatenLijstForm::MaakHTMLbestand);
    connect(Print, &QPushButton::clicked, this, &TTeamResultatenLijstForm::PrintLijst);
    connect(Jpg, &QPushButton::clicked, this, &TTeamResultatenLijstForm::SlaOpAlsJPG);
    // Poule lists open on the poule selected in the program, brought within the season's range;
    // the other lists keep the starting value of keuze_.
    if (soort == Keuzesoort::Poule)
        keuze_ = o_.GeldigePoule(p.sel.HuidigePoule);
}

// Defined here, where LijstUitvoer is a complete type, which the unique_ptr needs to delete it.
TTeamResultatenLijstForm::~TTeamResultatenLijstForm() = default;

void TTeamResultatenLijstForm::Kies(int keuze)
{
    // Poules run from 1, club teams from 0, which stands for all teams. The arrow buttons and keys
    // rely on this check at the ends: with 4 poules, a step forward from poule 4 asks for 5 and
    // nothing happens. Choosing the current value again does not reread.
    const int laagste = soort_ == Keuzesoort::Poule ? 1 : 0;
    const int hoogste = soort_ == Keuzesoort::Poule ? std::max(1, o_.AantalPoules()) : std::clamp(p_.Jaargegevens.AantalTeams, 0, TClubTeamGeg::MaxTeams);
    if (keuze < laagste || keuze > hoogste || keuze == keuze_)
        return;
    keuze_ = keuze;
    Vul();
}

QString TTeamResultatenLijstForm::PouleWoord() const
{
    // Takes the word from the label on screen, so titles follow whatever text that label has been
    // given. It needs a form with a selector, as Label1 is made only there.
    QString woord = ZonderAmpersand(Benoemd<QLabel>(*this, QStringLiteral("Label1"))->text());
    woord.remove(QLatin1Char(':'));
    return woord;
}

teamlijsten::Kop TTeamResultatenLijstForm::Kop() const
{
    teamlijsten::Kop k;
    // Only the poule lists put number and class in the title; in the team list keuze_ can be 0,
    // which is no poule.
    k.titel = soort_ == Keuzesoort::Poule ? teamlijsten::PouleTitel(basistitel_, PouleWoord(), keuze_, p_.Poulegegevens.Gegevens[keuze_].Klasse)
                                          : basistitel_;
    k.subtitel = p_.Seizoen();
    for (const tekst::Bericht& kop : teksten_.koppen)
        k.koppen << p_.Bericht(kop);
    k.labels = {p_.Bericht(teksten_.blad), p_.Bericht(teksten_.datum), QString()};
    k.basisnaam = Basisnaam();
    return k;
}

void TTeamResultatenLijstForm::Vul()
{
    bezig_ = true;
    if (pouleOfTeamKeuze) {
        pouleOfTeamKeuze->clear();
        if (soort_ == Keuzesoort::Clubteam) {
            pouleOfTeamKeuze->addItem(p_.Bericht(tekst::Woorden::AlleTeams), 0);
            for (int t = 1; t <= std::clamp(p_.Jaargegevens.AantalTeams, 0, TClubTeamGeg::MaxTeams); ++t)
                pouleOfTeamKeuze->addItem(QString::number(t), t);
        } else
            for (int i = 1; i <= std::max(1, o_.AantalPoules()); ++i)
                pouleOfTeamKeuze->addItem(QString::number(i), i);
        // findData gives -1 for a value that is not in the list; max turns that into the first
        // item.
        pouleOfTeamKeuze->setCurrentIndex(std::max(0, pouleOfTeamKeuze->findData(keuze_)));
    }
    setWindowTitle(basistitel_ + QLatin1Char(' ') + p_.Seizoen());
    // Lees must come before Beschrijving, which is built from the rows that Lees leaves in the
    // form.
    Lees();
    lijstweergave->clear();
    ToonRijen(lijstweergave, Beschrijving());
    if (lijstweergave->topLevelItemCount() > 0)
        lijstweergave->setCurrentItem(lijstweergave->topLevelItem(0));
    lijstweergave->StartSearch();
    lijstweergave->setFocus();
    bezig_ = false;
}

void TTeamResultatenLijstForm::keyPressEvent(QKeyEvent* e)
{
    // The keypad modifier tells keypad 5 and 6 from the digits of the main row, which go on to
    // QDialog. F5 and keypad 5 step back, F6 and keypad 6 step forward; without a selector these
    // keys are passed on too.
    const bool keypad = e->modifiers() & Qt::KeypadModifier;
    if (soort_ != Keuzesoort::Geen && (e->key() == Qt::Key_F5 || (keypad && e->key() == Qt::Key_5))) {
        Kies(keuze_ - 1);
        return;
    }
    if (soort_ != Keuzesoort::Geen && (e->key() == Qt::Key_F6 || (keypad && e->key() == Qt::Key_6))) {
        Kies(keuze_ + 1);
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TTeamResultatenLijstForm::MaakTekstbestand() { return uitvoer_->MaakTekstbestand(Beschrijving()); }
bool TTeamResultatenLijstForm::MaakHTMLbestand() { return uitvoer_->MaakHTMLbestand(Beschrijving()); }
// Print and JPG take AfdrukBeschrijving, so a form can put other content on paper than on screen,
// as the standings form does.
bool TTeamResultatenLijstForm::PrintLijst() { return uitvoer_->PrintLijst(AfdrukBeschrijving()); }
bool TTeamResultatenLijstForm::SlaOpAlsJPG() { return uitvoer_->SlaOpAlsJPG(AfdrukBeschrijving()); }

// ---- Standings -----------------------------------------------------------------------------------

namespace ranglijsttekst = tekst::BondsTeamRanglijst;

TTeamRanglijstForm::TTeamRanglijstForm(Programma& p, Diensten& d, QWidget* parent)
    : TTeamResultatenLijstForm(p, d,
                               {ranglijsttekst::plaats, ranglijsttekst::Leeg, ranglijsttekst::Blad, ranglijsttekst::Datum,
                                {ranglijsttekst::KopNr, ranglijsttekst::KopTeam, ranglijsttekst::KopAantal, ranglijsttekst::KopPunten,
                                 ranglijsttekst::KopBordPunten, ranglijsttekst::KopAfg}},
                               Keuzesoort::Poule, true, HelpOnderwerp::BondsCompOvzPouleRanglijst, parent)
{
    setObjectName(QStringLiteral("TeamRanglijstForm"));
    setWindowTitle(QStringLiteral("Ranglijst teams"));
    // The poule's class, shown before the poule's selector.
    Klasse = benoemd::Edit(this, 1);
    Klasse->setReadOnly(true);
    Klasse->setMaximumWidth(70);
    // The position is looked up because the buttons before it are laid out by the base. Inserting
    // the label there and the field one further gives class label, class field, poule label.
    const int voor = balk_->indexOf(Benoemd<QLabel>(*this, QStringLiteral("Label1")));
    balk_->insertWidget(voor, benoemd::Label(this, 2, QStringLiteral("Klasse:"), Klasse));
    balk_->insertWidget(voor + 1, Klasse);
    ZetTabVolgorde(*this);
    LeesObjectTekst(p_, teksten_.plaats, this);
    // Read back after LeesObjectTekst so that a loaded title counts, and before Vul, which adds
    // the season to the window title; read later, the season would end up in basistitel_ and
    // appear twice.
    basistitel_ = windowTitle();
    // The text file carries the poule's cross table below the standings.
    disconnect(Tekst, nullptr, this, nullptr);
    // Takes the place of the base's handler, which is dropped first; with both connected one click
    // would make two text files.
    connect(Tekst, &QPushButton::clicked, this, [this] { uitvoer_->MaakEigenBestand(Beschrijving(), Tekstbestand(), QStringLiteral(".txt")); });
    Vul();
    resize(640, 480);
}

void TTeamRanglijstForm::Lees()
{
    standen_ = LeesRanglijst(o_, keuze_);
    Klasse->setText(p_.Poulegegevens.Gegevens[std::clamp(keuze_, 1, TPoulegeg::MaxPoules)].Klasse.trimmed());
}

QString TTeamRanglijstForm::Basisnaam() const
{
    // The number is padded to two digits: poule 3 gives P03rnglst, poule 12 gives P12rnglst.
    return QStringLiteral("P%1rnglst").arg(keuze_, 2, 10, QLatin1Char('0'));
}

listkit::ListDescription TTeamRanglijstForm::Beschrijving() const
{
    return RanglijstLijst(standen_, PuntenDecimaal(p_.Jaargegevens), teamuitslag::BordpuntenDecimaal(p_.Jaargegevens),
                          o_.kern().formaat.DecimalSeparator, AfbrekenVan(p_.Jaargegevens), Kop());
}

listkit::ListDescription TTeamRanglijstForm::AfdrukBeschrijving() const
{
    // The print is not tied to the poule chosen: the title drops number and class, LeesRanglijst
    // gets 0 instead of a poule, and the poule word becomes the subgroup label. The rows are read
    // separately, so standen_ and the screen stay as they are.
    teamlijsten::Kop kop = Kop();
    kop.titel = basistitel_;
    kop.labels.subgroup = PouleWoord();
    return RanglijstLijst(LeesRanglijst(o_, 0), PuntenDecimaal(p_.Jaargegevens), teamuitslag::BordpuntenDecimaal(p_.Jaargegevens),
                          o_.kern().formaat.DecimalSeparator, AfbrekenVan(p_.Jaargegevens), kop, &p_.Poulegegevens);
}

QByteArray TTeamRanglijstForm::Tekstbestand() const
{
    // Uses standen_ and keuze_ as the last Vul left them, so the cross table belongs to the
    // standings above it.
    QStringList regels = listkit::textLines(Beschrijving());
    regels << p_.Bericht(ranglijsttekst::Kruistabel) << QString();
    regels << KruisTabelVanPoule(o_, standen_, keuze_, teamuitslag::BordpuntenDecimaal(p_.Jaargegevens));
    return listkit::textBytes(regels);
}

// ---- Results -------------------------------------------------------------------------------------

namespace uitslagenlijsttekst = tekst::BondsTeamUitslagenlijst;

TTeamUitslagenlijstForm::TTeamUitslagenlijstForm(Programma& p, Diensten& d, QWidget* parent)
    : TTeamResultatenLijstForm(p, d,
                               {uitslagenlijsttekst::plaats, uitslagenlijsttekst::Leeg, uitslagenlijsttekst::Blad, uitslagenlijsttekst::Datum,
                                {uitslagenlijsttekst::KopRonde, uitslagenlijsttekst::KopDatum, uitslagenlijsttekst::KopThuis,
                                 uitslagenlijsttekst::KopUit, uitslagenlijsttekst::KopUitslag}},
                               Keuzesoort::Poule, true, HelpOnderwerp::BondsCompOvzTeamUitslagen, parent)
{
    setObjectName(QStringLiteral("TeamUitslagenlijstForm"));
    setWindowTitle(QStringLiteral("Uitslagen teams"));
    LeesObjectTekst(p_, teksten_.plaats, this);
    basistitel_ = windowTitle();
    Vul();
    resize(760, 520);
}

void TTeamUitslagenlijstForm::Lees()
{
    // The chess edition shows one decimal in any case.
    const bool decimaal = !o_.kern().Dammen() || teamuitslag::BordpuntenDecimaal(p_.Jaargegevens);
    rijen_ = LeesPouleUitslagen(o_, keuze_, decimaal);
}

QString TTeamUitslagenlijstForm::Basisnaam() const
{
    return QStringLiteral("P%1uitlst").arg(keuze_, 2, 10, QLatin1Char('0'));
}

listkit::ListDescription TTeamUitslagenlijstForm::Beschrijving() const
{
    return UitslagenLijst(rijen_, Kop());
}

// ---- Matches without result ----------------------------------------------------------------------

namespace geenuitslagtekst = tekst::BondsTeamGeenUitslag;

// The one list without an HTML page.
TTeamGeenUitslagForm::TTeamGeenUitslagForm(Programma& p, Diensten& d, QWidget* parent)
    : TTeamResultatenLijstForm(p, d,
                               {geenuitslagtekst::plaats, geenuitslagtekst::Leeg, geenuitslagtekst::Blad, geenuitslagtekst::Datum,
                                {geenuitslagtekst::KopPoule, geenuitslagtekst::KopRonde, geenuitslagtekst::KopThuis, geenuitslagtekst::KopUit,
                                 geenuitslagtekst::KopUitslag}},
                               Keuzesoort::Geen, false, HelpOnderwerp::BondsCompOvzGeenTeamUitsl, parent)
{
    setObjectName(QStringLiteral("TeamGeenUitslagForm"));
    setWindowTitle(QStringLiteral("Teamwedstrijden zonder uitslag"));
    LeesObjectTekst(p_, teksten_.plaats, this);
    basistitel_ = windowTitle();
    Vul();
    resize(700, 480);
}

void TTeamGeenUitslagForm::Lees()
{
    // This form has no selector, so no choice is passed on; the poule is a column of the list
    // instead.
    rijen_ = LeesZonderUitslag(o_);
}

QString TTeamGeenUitslagForm::Basisnaam() const
{
    return QStringLiteral("Tmgnuits");
}

listkit::ListDescription TTeamGeenUitslagForm::Beschrijving() const
{
    return ZonderUitslagLijst(rijen_, p_.Bericht(tekst::Woorden::GeenUitslag), Kop());
}

// ---- The club teams' matches ---------------------------------------------------------------------

namespace clubteamlijsttekst = tekst::ClubteamLijst;

TClubteamLijstForm::TClubteamLijstForm(Programma& p, Diensten& d, QWidget* parent)
    : TTeamResultatenLijstForm(p, d,
                               {clubteamlijsttekst::plaats, clubteamlijsttekst::Leeg, clubteamlijsttekst::Blad, clubteamlijsttekst::Datum,
                                {clubteamlijsttekst::KopDatum, clubteamlijsttekst::KopKlasse, clubteamlijsttekst::KopRonde,
                                 clubteamlijsttekst::KopThuisteam, clubteamlijsttekst::KopUitteam, clubteamlijsttekst::KopUitslag}},
                               Keuzesoort::Clubteam, true, HelpOnderwerp::BondsCompOvzClubTeamWedstrijden, parent)
{
    setObjectName(QStringLiteral("ClubteamLijstForm"));
    setWindowTitle(QStringLiteral("Clubteam wedstrijden"));
    LeesObjectTekst(p_, teksten_.plaats, this);
    basistitel_ = windowTitle();
    Vul();
    resize(760, 520);
}

void TClubteamLijstForm::Lees()
{
    // As in the results list, the season's setting matters only in the draughts edition; otherwise
    // the first test already makes this true.
    const bool decimaal = !o_.kern().Dammen() || teamuitslag::BordpuntenDecimaal(p_.Jaargegevens);
    // A keuze_ of 0, the selector's first item, asks for the matches of all club teams.
    rijen_ = LeesClubteamWedstrijden(o_, keuze_, decimaal);
}

QString TClubteamLijstForm::Basisnaam() const
{
    // Carries no team number, so the name is the same whichever team is chosen.
    return QStringLiteral("ClubTmlst");
}

listkit::ListDescription TClubteamLijstForm::Beschrijving() const
{
    return ClubteamLijst(rijen_, Kop());
}

} // namespace club
