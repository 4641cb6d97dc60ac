// The season settings' competition page: the competition shown with a sub-page per scoring system,
// its rules while the user works in it, its store, and the small dialogs it opens.
#include "jaargegbouw.h"

#include "app/ui/kit/formteksten.h"
#include "platform/format.h"
#include "seasons/competitiebeheer.h"
#include "seasons/competitieopslag.h"
#include "seasons/jaargegopties.h"
#include "seasons/jaargegpaginas.h"
#include "seasons/jaargegsessie.h"
#include "seasons/ui/competitiedialogen.h"
#include "seasons/ui/cyclusnaamform.h"
#include "seasons/ui/seizoenui.h"
#include "tekst/seasons.h"

#include <QTabWidget>

namespace club {

namespace jaargeg {
#include "jaargegrijen.inc"
} // namespace jaargeg

// Builds the competition page from row descriptions: the head, the two Swiss radio groups, the
// general columns and a tab per scoring system. Along the way maakBesturing collects in
// competitieRegels_ which control edits which field. Later toonCompetitie fills the controls from
// the session's record, the handlers keep dependent choices in step, mostly while RegelsActief is
// set, and SlaGroepgegevensOp reads the page back and stores it. The handlers compare the page
// with the stored record, which stays the value to fall back on until the store.
void TPagesJaarGegDlg::bouwCompetities(QWidget* pagina)
{
    using namespace jaargeg;
    auto* v = new QVBoxLayout(pagina);
    // The head: the competition shown, its kind, adding and deleting a competition.
    auto* competitieGroep = new QGroupBox(pagina);
    competitieGroep->setObjectName(QStringLiteral("GroupBox1"));
    auto* kop = new QHBoxLayout(competitieGroep);
    QLabel* competitieLabel = benoemd::Label(competitieGroep, 298, QStringLiteral("Competitie:"));
    vorigeKnop = benoemd::Knop(competitieGroep, 4, QStringLiteral("<"));
    competitieKeuze = benoemd::Keuze(competitieGroep, 5, {});
    competitieKeuze->setMinimumWidth(200);
    volgendeKnop = benoemd::Knop(competitieGroep, 5, QStringLiteral(">"));
    // The caption is left empty because the label is made by hand on the next line. Going through
    // maakBesturing still matters: it adds the rule that ties this list to its field.
    QWidget* soort = maakBesturing(JgVeld<&G::Soortcompetitie>("", 39), competitieGroep, competitieRegels_);
    QLabel* soortLabel = maakLabel(299, "Soort competitie:", competitieGroep, soort);
    toevoegenKnop = benoemd::Knop(competitieGroep, 8, QStringLiteral("+"));
    verwijderKnop = benoemd::Knop(competitieGroep, 9, QStringLiteral("-"));
    for (QPushButton* b : {vorigeKnop, volgendeKnop, toevoegenKnop, verwijderKnop})
        b->setFixedWidth(30);
    kop->addWidget(competitieLabel);
    kop->addWidget(vorigeKnop);
    kop->addWidget(competitieKeuze);
    kop->addWidget(volgendeKnop);
    kop->addSpacing(12);
    kop->addWidget(soortLabel);
    kop->addWidget(soort);
    kop->addWidget(toevoegenKnop);
    kop->addWidget(verwijderKnop);
    kop->addStretch(1);
    v->addWidget(competitieGroep);
    // The Swiss system's type and the pairing of its first round.
    auto* types = new QHBoxLayout();
    // Both rows are of the Keuzerondjes form, for which maakBesturing makes a TRadioGroup; the
    // static_cast in the loop depends on that.
    for (const JaargegRij<G>& r : {JgKeuzerondjes<&G::TypeZwitsers>(4), JgKeuzerondjes<&G::Indeling1eRonde>(5)}) {
        auto* g = static_cast<TRadioGroup*>(maakBesturing(r, pagina, competitieRegels_));
        g->setColumns(3);
        types->addWidget(g, 1);
    }
    v->addLayout(types);

    competitieGroep_ = new QGroupBox(QStringLiteral("Gegevens competitie 1"), pagina);
    competitieGroep_->setObjectName(QStringLiteral("GroupBox4"));
    auto* g4 = new QVBoxLayout(competitieGroep_);
    g4->addWidget(bouwKolommen(RijenAlgemeen(), competitieGroep_, competitieRegels_));

    // A sub-page per scoring system, in the order of the systems' codes.
    puntensysteemPaginas = new QTabWidget(competitieGroep_);
    puntensysteemPaginas->setObjectName(QStringLiteral("PageControl2"));
    // The number goes into the sheet's object name, as in "TabSheet8" for Alkmaar. It is neither
    // the tab's position nor the system's code.
    const struct {
        PuntenSysteem systeem;
        int nr;
        const char* titel;
        std::vector<std::vector<JaargegRij<G>>> rijen;
    } systemen[] = {{PuntenSysteem::Zwitsers, 4, "Zwitsers", RijenZwitsers()},
                    {PuntenSysteem::Keizer, 5, "Keizer", RijenKeizer()},
                    {PuntenSysteem::Alkmaar, 8, "Alkmaar", RijenAlkmaar()},
                    {PuntenSysteem::Beunder, 6, "Beunder", RijenBeunder()}};
    for (const auto& systeem : systemen) {
        auto* blad = new QWidget(puntensysteemPaginas);
        blad->setObjectName(QStringLiteral("TabSheet%1").arg(systeem.nr));
        auto* bv = new QVBoxLayout(blad);
        bv->addWidget(bouwKolommen(systeem.rijen, blad, competitieRegels_));
        bv->addStretch(1);
        puntensysteemPaginas->addTab(blad, QString::fromUtf8(systeem.titel));
        // Sheets are found by system and not by tab index, so the order of the tabs can change
        // without touching toonSysteem.
        systeemBladen_[systeem.systeem] = blad;
    }
    g4->addWidget(puntensysteemPaginas, 1);
    v->addWidget(competitieGroep_, 1);
}

QWidget* TPagesJaarGegDlg::SysteemBlad(PuntenSysteem systeem) const
{
    // There is an entry for the four systems that bouwCompetities lists, once it has run.
    // toonSysteem therefore tests IsBekendPuntenSysteem before asking for a sheet.
    return systeemBladen_.at(systeem);
}

// The rules of the competition page's counts as the user leaves or types them.
void TPagesJaarGegDlg::verbindCompetitieTellingen()
{
    // Slots on one signal run in the order they are connected. For the rounds and the cycles these
    // rules therefore run before the loop below puts 0 in an empty box, and must cope with a box
    // that holds no number.
    connect(vak<&G::MaxAantalRonden>(), &QLineEdit::editingFinished, this, &TPagesJaarGegDlg::rondenPerCyclus);
    connect(vak<&G::AantalCycli>(), &QLineEdit::editingFinished, this, &TPagesJaarGegDlg::cycliVerlaten);
    connect(vak<&G::AantalBordenPerpartij>(), &QLineEdit::editingFinished, this, &TPagesJaarGegDlg::bordenVerlaten);
    connect(vak<&G::MinAantalVoorRanglijst>(), &QLineEdit::editingFinished, this, &TPagesJaarGegDlg::minimumVerlaten);
    // The number of sub-groups decides which sort criteria are offered and whether the sub-group
    // controls are enabled, so the lists are fitted again.
    connect(vak<&G::AantalSubgroepen>(), &QLineEdit::editingFinished, this, [this] {
        if (RegelsActief)
            pasOptiesAan();
    });
    // A count left empty is 0.
    for (const Field<G>* f : {&fieldOf<&G::MaxAantalRonden>(), &fieldOf<&G::AantalCycli>(), &fieldOf<&G::AantalSubgroepen>(),
                              &fieldOf<&G::RondenTotVolgendeIndeling>(), &fieldOf<&G::MaxAantalZelfdeKleur>(),
                              &fieldOf<&G::MaxKleurSaldo>(), &fieldOf<&G::MaxRangVerschil>()}) {
        auto* e = qobject_cast<QLineEdit*>(competitie_->Besturing(*f));
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            if (RegelsActief && e->text().trimmed().isEmpty()) {
                e->setText(QStringLiteral("0"));
                // setText clears the modified flag of a QLineEdit. It is set again by hand so that
                // the filled-in 0 counts as a change of the box.
                e->setModified(true);
            }
        });
    }
    connect(vak<&G::MaxAantalZelfdeKleur>(), &QLineEdit::editingFinished, this, [this] {
        const GeheelGetal n = getal<&G::MaxAantalZelfdeKleur>();
        // This is a warning alone: the 1 stays in the box.
        if (RegelsActief && n.geldig && n.waarde == 1)
            berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::EenKeerZelfdeKleur);
    });
    connect(vak<&G::PercentageTegenstanders>(), &QLineEdit::textEdited, this, [this] {
        const GeheelGetal g = getal<&G::PercentageTegenstanders>();
        // Checked at each keystroke: typing 101 passes at 1 and at 10, and the third digit brings
        // the warning and the stored percentage back. The setText that restores it does not emit
        // textEdited, so this handler does not call itself.
        if (RegelsActief && g.geldig && (g.waarde < 0 || g.waarde > 100)) {
            berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::PercentageBuitenBereik);
            vak<&G::PercentageTegenstanders>()->setText(
                QString::number(sessie_->Competities().Gegevens[p_.sel.HuidigeGroep].PercentageTegenstanders));
        }
    });
    connect(vak<&G::AantalSubgroepen>(), &QLineEdit::editingFinished, this, [this] {
        // Sub-groups switched on while players have none yet.
        const GeheelGetal n = getal<&G::AantalSubgroepen>();
        // Warns at the step from no sub-groups to two or more. If the stored record already has
        // more than one, the user has been past this point and nothing is said.
        if (!RegelsActief || !n.geldig || n.waarde < 2
            || sessie_->Competities().Gegevens[p_.sel.HuidigeGroep].AantalSubgroepen > 1)
            return;
        // When the season gives no answer the count is taken as 0, so no warning appears.
        if (sessie_->LeesSeizoen(AantalZonderSubgroep, p_.sel.HuidigeGroep).value_or(0) > 0)
            berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::NietAllenSubgroep);
    });
}

// The rules of the competition page's lists and ticks.
void TPagesJaarGegDlg::verbindCompetitieKeuzes()
{
    // activated comes from a choice by the user and not from setCurrentIndex. Filling the lists
    // from code therefore does not set off these rules.
    connect(lijst<&G::PuntenSysteem>(), &QComboBox::activated, this, [this] {
        if (!RegelsActief)
            return;
        // Comes before the check below, because it refills the pairing list for the new system and
        // so decides which method that check sees.
        pasOptiesAan();
        // A round robin already paired cannot stay when the system is chosen again.
        const G& g = sessie_->Competities().Gegevens[p_.sel.HuidigeGroep];
        // indelenGewijzigd lets Meerkamp pass while another system than Swiss is chosen. Coming
        // back to Swiss from there would bring it in after rounds have been paired, so the same
        // rule is applied here too.
        if (g.LaatstIngedeeldeRonde > 0 && keuze<&G::IndelenOp>() == IndelingsMethode::Meerkamp && g.PuntenSysteem == int(PuntenSysteem::Zwitsers)
            && keuze<&G::PuntenSysteem>() == int(PuntenSysteem::Zwitsers) && g.IndelenOp != IndelingsMethode::Meerkamp) {
            berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::MeerkampNaIndeling);
            lijst<&G::IndelenOp>()->setCurrentIndex(0);
            // Setting the index from code does not run indelenGewijzigd, so the schema list is
            // brought in line with the new method here.
            toonSysteem();
        }
    });
    // A choice that leaves a Swiss type's preset makes it no longer that type: the preset pairs
    // by halves, and sorts second on the resistance points (the rating in Swiss on rating).
    auto verlaatPreset = [this](int c, int verwacht, bool ratingMag) {
        if (!RegelsActief)
            return;
        const int type = radio<&G::TypeZwitsers>()->ItemIndex();
        // Types 0 and 1 are the presets; -1 means that none is chosen. With type 0, choosing the
        // rating as second criterion differs from the expected resistance points, so both radio
        // groups are cleared. With type 1 the rating is the expected choice and the preset stays.
        if ((type == 0 || type == 1) && c != verwacht && !(ratingMag && type == 1 && c == Sorteercriterium::Rating)) {
            radio<&G::TypeZwitsers>()->setItemIndex(-1);
            radio<&G::Indeling1eRonde>()->setItemIndex(-1);
        }
    };
    // The second criterion of the preset: the resistance points, in Swiss on rating the rating.
    auto tweedeVanPreset = [this] {
        return int(radio<&G::TypeZwitsers>()->ItemIndex() == 1 ? Sorteercriterium::Rating : Sorteercriterium::Weerstandspunten);
    };
    // tweedeVanPreset is called when the user chooses and not when the signal is connected, so it
    // answers for the Swiss type shown at that moment.
    connect(lijst<&G::Sorteren2Op>(), &QComboBox::activated, this, [this, verlaatPreset, tweedeVanPreset] {
        verlaatPreset(keuze<&G::Sorteren2Op>(), tweedeVanPreset(), true);
    });
    connect(lijst<&G::SorterenMin2Op>(), &QComboBox::activated, this, [this, verlaatPreset, tweedeVanPreset] {
        verlaatPreset(keuze<&G::SorterenMin2Op>(), tweedeVanPreset(), false);
    });
    // Connected before indelenGewijzigd, so the preset is judged on the method the user picked,
    // before that method may be put back to the stored one.
    connect(lijst<&G::IndelenOp>(), &QComboBox::activated, this,
            [this, verlaatPreset] { verlaatPreset(keuze<&G::IndelenOp>(), int(IndelingsMethode::HelftPlus1), false); });
    connect(lijst<&G::IndelenOp>(), &QComboBox::activated, this, &TPagesJaarGegDlg::indelenGewijzigd);
    connect(vink<&G::KnockoutCompetitie>(), &QCheckBox::clicked, this, &TPagesJaarGegDlg::knockoutGeklikt);
    // toggled, unlike clicked, also fires when code sets the tick. The button for the cycle names
    // thus follows when another competition is shown.
    connect(vink<&G::CompetitiePerCyclus>(), &QCheckBox::toggled, this, [this] { toonCycli(); });
    connect(vink<&G::StartpuntenMeetellen>(), &QCheckBox::clicked, this, [this](bool aan) {
        for (const Field<G>* f : {&fieldOf<&G::FactorStartwrdMeetellen>(), &fieldOf<&G::AantalRondenAfbStartptn>(),
                                  &fieldOf<&G::StartWaardeOp>()})
            competitie_->Besturing(*f)->setEnabled(aan);
        // Start points and the previous value points exclude each other, though both may be off.
        // setChecked emits no clicked, so clearing the one tick does not run the handler of the
        // other.
        if (aan)
            vink<&G::VorigeWaardePuntenMeetellen>()->setChecked(false);
    });
    connect(vink<&G::VorigeWaardePuntenMeetellen>(), &QCheckBox::clicked, this, [this](bool aan) {
        if (aan)
            vink<&G::StartpuntenMeetellen>()->setChecked(false);
    });
    connect(vink<&G::InterneplusExterneUislagenPerRonde>(), &QCheckBox::clicked, this, [this](bool aan) {
        if (!aan || !RegelsActief)
            return;
        // The text itself is compared, so an empty box is refused just like a 2: counting internal
        // and external results together needs one board.
        if (vak<&G::AantalBordenPerpartij>()->text().trimmed() != QLatin1String("1")) {
            berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::InternEnBondEenBord);
            vink<&G::InterneplusExterneUislagenPerRonde>()->setChecked(false);
            return;
        }
        // The reverse of this rule is in knockoutGeklikt, which clears this tick when the knockout
        // is switched on.
        vink<&G::KnockoutCompetitie>()->setChecked(false);
    });
    connect(vink<&G::BordpuntenInclOneven>(), &QCheckBox::clicked, this, [this](bool aan) {
        // The board points of the stored results follow the switch at once.
        if (!RegelsActief)
            return;
        // If the stored results could not be changed the tick returns to its former state, so that
        // the page does not show a setting the results do not follow.
        if (!ZetBordpuntenInclOneven(*sessie_, p_.sel.HuidigeGroep, aan))
            vink<&G::BordpuntenInclOneven>()->setChecked(!aan);
    });
    // currentIndexChanged also fires when code changes the choice, so the button and its label
    // follow whichever way the list gets its value.
    connect(lijst<&G::ExtKeizer>(), &QComboBox::currentIndexChanged, this, [this] {
        const bool teamBord = keuze<&G::ExtKeizer>() == 1;
        LabelVan(teamBordWaardenKnop)->setVisible(teamBord);
        teamBordWaardenKnop->setVisible(teamBord);
    });
    connect(radio<&G::TypeZwitsers>(), &TRadioGroup::clicked, this, &TPagesJaarGegDlg::typeZwitsers);
    connect(lijst<&G::SorterenOp>(), &QComboBox::activated, this, [this] { eersteSortering(false); });
    // True stands for the second set of criteria, which applies to players below the minimum
    // number of games.
    connect(lijst<&G::SorterenMinOp>(), &QComboBox::activated, this, [this] { eersteSortering(true); });
    connect(vink<&G::CompetitiePerCyclus>(), &QCheckBox::clicked, this, [this](bool aan) {
        if (aan && RegelsActief)
            berichten_.Meld(MessageKind::Information, tekst::JaarGeg::CycliNoemen);
    });
    connect(vink<&G::OnevenVorigSeizoenMeetellen>(), &QCheckBox::clicked, this, [this](bool aan) {
        if (!aan || !RegelsActief)
            return;
        NeemOnevenVorigSeizoenOver(*sessie_, p_.sel.HuidigeGroep);
    });
    connect(lijst<&G::Soortcompetitie>(), &QComboBox::activated, this, [this] {
        // A competition with tournament players or teams stays an open tournament.
        if (!RegelsActief || keuze<&G::Soortcompetitie>() != int(SoortCompetitie::Clubcompetitie) || !heeftGasten())
            return;
        kies<&G::Soortcompetitie>(int(SoortCompetitie::OpenToernooi));
        // The list stays locked from here on; toonCompetitie unlocks it again when it shows a
        // competition without such players or teams.
        lijst<&G::Soortcompetitie>()->setEnabled(false);
        berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::OpenToernooi);
    });
}

void TPagesJaarGegDlg::verbindDeeldialogen()
{
    // The page's buttons are joined as they are made (verbindKnop).
    connect(toevoegenKnop, &QPushButton::clicked, this, &TPagesJaarGegDlg::voegCompetitieToe);
    connect(verwijderKnop, &QPushButton::clicked, this, &TPagesJaarGegDlg::verwijderCompetitie);
}

// The sub-dialogs of the page: a changed absence reason or team/board value changes the standings of
// the competition.
void TPagesJaarGegDlg::afwezigheidsredenen()
{
    TAfwRedenLijstForm f(p_, d_, this, sessie_.get());
    // Marking waits for Accepted: closing the dialog without accepting leaves the standings as
    // they are.
    if (f.exec() == QDialog::Accepted)
        markeerSorteren();
}

void TPagesJaarGegDlg::teamBordWaarden()
{
    TExtKeizerForm f(p_, d_, this, sessie_.get());
    if (f.exec() == QDialog::Accepted)
        markeerSorteren();
}

void TPagesJaarGegDlg::cyclusnamen()
{
    // The names of as many cycles as the page shows now.
    std::optional<int> aantal;
    // With 4 typed and 2 stored, the names dialog lists 4 cycles. Text that is no number, a
    // negative number or one above 32767 leaves the count unset, and the dialog then takes the
    // stored AantalCycli.
    const GeheelGetal c = getal<&G::AantalCycli>();
    if (c.geldig && c.waarde >= 0 && c.waarde <= 32767)
        aantal = int(c.waarde);
    TCyclusnaamForm f(p_, d_, this, sessie_.get(), aantal);
    // The result is not looked at: names do not affect the order of the standings, so nothing is
    // marked for sorting.
    f.exec();
}

// Called by maakBesturing while a page is being built. Besides connecting the button it keeps a
// pointer to it, which other methods need to show or hide it. The absence reasons have a list,
// since several buttons may open them; of the other two actions one button is remembered, the last
// one made.
void TPagesJaarGegDlg::verbindKnop(QPushButton* knop, JaargegKnop actie)
{
    switch (actie) {
    case JaargegKnop::Afwezigheidsredenen:
        afwezigheidsKnoppen.push_back(knop);
        connect(knop, &QPushButton::clicked, this, &TPagesJaarGegDlg::afwezigheidsredenen);
        break;
    case JaargegKnop::TeamBordWaarden:
        teamBordWaardenKnop = knop;
        connect(knop, &QPushButton::clicked, this, &TPagesJaarGegDlg::teamBordWaarden);
        break;
    case JaargegKnop::Cyclusnamen:
        cyclusnamenKnop = knop;
        connect(knop, &QPushButton::clicked, this, &TPagesJaarGegDlg::cyclusnamen);
        break;
    case JaargegKnop::Geen: break;
    }
}

void TPagesJaarGegDlg::vulCompetitieKeuze()
{
    // The competitions of the season by number, with the names as stored.
    const QSignalBlocker stil(competitieKeuze);
    competitieKeuze->clear();
    const QStringList regels = CompetitieRegels(sessie_->Competities(), sessie_->Jaar().AantalGroepen);
    // The number of the competition travels as the item's data, so rows are looked up by number
    // and need not match their position.
    for (const QString& r : regels)
        competitieKeuze->addItem(r, CompetitieUitRegel(r));
    // findData gives -1 for a number that is not in the list; the first competition is then shown.
    competitieKeuze->setCurrentIndex(std::max(0, competitieKeuze->findData(p_.sel.HuidigeGroep)));
    competitieKeuze->StartSearch();
    competitieKeuze->SetStartPos(1);
}

// The competition shown: the lists get the entries its system, boards and sub-groups offer, then every
// control shows its field; what the season and the edition show.
void TPagesJaarGegDlg::toonCompetitie()
{
    // The record and not the page is the source throughout this method, because until Toon runs
    // the controls still hold the competition shown before.
    const TJaargeg& j = sessie_->Jaar();
    const int groep = p_.sel.HuidigeGroep;
    const G& g = sessie_->Competities().Gegevens[groep];
    const bool dammen = p_.SoortApplicatie == TProgramma::Dammen;
    const FormatSettings& fs = p_.Formaatinstellingen;

    // What the season and the edition show.
    const bool remise = p_.sel.HuidigeTaal != TaalEngels && !dammen;
    // The presentation of a draw is offered outside the draughts edition and in languages other
    // than English; its labels go with it.
    for (QWidget* w : {static_cast<QWidget*>(lijst<&G::RemisePresentatie>()),
                       static_cast<QWidget*>(lijst<&G::RemisePresentatieKeizer>())}) {
        w->setVisible(remise);
        if (QLabel* l = LabelVan(w))
            l->setVisible(remise);
    }
    // Hides the tab but keeps its sheet, so the controls on it stay bound to their fields.
    puntensysteemPaginas->setTabVisible(puntensysteemPaginas->indexOf(SysteemBlad(PuntenSysteem::Beunder)), dammen);

    vulCompetitieKeuze();
    // Competitions are numbered from 1 up to AantalGroepen: with three of them, the first has no
    // previous one and the third no next one.
    vorigeKnop->setEnabled(groep > 1);
    volgendeKnop->setEnabled(groep < j.AantalGroepen);
    {
        const tekst::Plaats& plaats = tekst::JaarGeg::plaats;
        const TekstRegel t = p_.teksten.Lees(p_.sel.HuidigeTaal, plaats.Hmnu(), plaats.Mnu(), plaats.Smnu(), plaats.Prog(),
                                             soorttekst::GroupBox, 4);
        // The number is added here because the translated caption does not carry it. With no text
        // found, competition 2 becomes "Gegevens competitie 2".
        competitieGroep_->setTitle((t.gevonden ? t.Tekst : QStringLiteral("Gegevens competitie")) + QLatin1Char(' ')
                                   + QString::number(groep));
    }

    // Holds until the end of the method and thus also covers the forced change to an open
    // tournament further down.
    const QSignalBlocker s39(lijst<&G::Soortcompetitie>());
    vulOpties(lijst<&G::KleurHoogsteSpeler>(), OptiesVan(tekst::JaarGeg::KleurHoogsteSpeler, 4), g.KleurHoogsteSpeler);
    vulOpties(lijst<&G::BarriereOp>(), OptiesVan(tekst::JaarGeg::BarriereOp, 5), g.BarriereOp);
    vulOpties(lijst<&G::ExtKeizer>(), OptiesVan(tekst::JaarGeg::ExtKeizer, 2), g.ExtKeizer);
    vulOpties(lijst<&G::Soortcompetitie>(), OptiesVan(tekst::JaarGeg::SoortCompetitie, 2), g.Soortcompetitie);
    vulOpties(lijst<&G::RemisePresentatie>(), OptiesVan(tekst::JaarGeg::RemisePresentatie, 3), g.RemisePresentatie);
    vulOpties(lijst<&G::RemisePresentatieKeizer>(), OptiesVan(tekst::JaarGeg::RemisePresentatie, 2), g.RemisePresentatieKeizer);
    vulOpties(lijst<&G::SoortWP>(), OptiesVan(tekst::JaarGeg::SoortWP, 2), g.SoortWP);
    vulOpties(lijst<&G::WPBijNietgespeeld>(), OptiesVan(tekst::JaarGeg::WPBijNietgespeeld, 2), g.WPBijNietgespeeld);
    vulOpties(lijst<&G::RatingWaardeMaxRating>(), OptiesVan(tekst::JaarGeg::RatingWaardeMaxRating, 5), g.RatingWaardeMaxRating);
    vulOpties(lijst<&G::StartWaardeOp>(), OptiesVan(tekst::JaarGeg::StartWaardeOp, 3), g.StartWaardeOp);
    {
        const QSignalBlocker s30(lijst<&G::PuntenSysteem>());
        for (TMyComboBox* l : {lijst<&G::PuntenSysteem>(), lijst<&G::SubgroepenOp>(), lijst<&G::IndelenOp>(),
                               lijst<&G::SorterenOp>(), lijst<&G::Sorteren2Op>(), lijst<&G::Sorteren3Op>(),
                               lijst<&G::Sorteren4Op>(), lijst<&G::SorterenMinOp>(), lijst<&G::SorterenMin2Op>(),
                               lijst<&G::SorterenMin3Op>(), lijst<&G::SorterenMin4Op>()})
            l->setCurrentIndex(-1);
        // The entries are chosen by the stored system, boards and sub-groups. pasOptiesAan does
        // the same work from what the page shows, and would here still see the previous
        // competition.
        vulOpties(lijst<&G::PuntenSysteem>(), PuntensysteemOpties(dammen), g.PuntenSysteem);
        vulOpties(lijst<&G::SubgroepenOp>(), SubgroepenOpOpties(g.PuntenSysteem, g.AantalBordenPerpartij), g.SubgroepenOp);
        vulOpties(lijst<&G::IndelenOp>(), IndelenOpOpties(g.PuntenSysteem), g.IndelenOp);
        vulOpties(lijst<&G::SorterenOp>(), EersteSorteringOpties(g.PuntenSysteem, g.AantalBordenPerpartij), g.SorterenOp);
        vulOpties(lijst<&G::SorterenMinOp>(), EersteSorteringOpties(g.PuntenSysteem, g.AantalBordenPerpartij),
                  g.SorterenMinOp);
        // The 0 is a provisional choice. Toon below sets the stored criteria, and for that the
        // entries must already be in the lists.
        for (TMyComboBox* l : {lijst<&G::Sorteren2Op>(), lijst<&G::Sorteren3Op>(), lijst<&G::Sorteren4Op>()})
            vulOpties(l, VolgendeSorteringOpties(g.SorterenOp, g.AantalBordenPerpartij, g.AantalSubgroepen, false), 0);
        for (TMyComboBox* l : {lijst<&G::SorterenMin2Op>(), lijst<&G::SorterenMin3Op>(), lijst<&G::SorterenMin4Op>()})
            vulOpties(l, VolgendeSorteringOpties(g.SorterenMinOp, g.AantalBordenPerpartij, g.AantalSubgroepen, true), 0);
        // The fields of the check list are bound by item index, so the items must exist before
        // Toon can set their ticks.
        percentagesLijst->setItems(OptieTeksten(p_, tekst::JaarGeg::PercentageAfwezig));
        if (percentagesLijst->count() > 0)
            percentagesLijst->setCurrentRow(0);
        competitie_->Toon(LaadCompetitieInvoer(g, competitie_->Velden(), fs));
    }
    // A competition with tournament players or teams is an open tournament.
    lijst<&G::Soortcompetitie>()->setEnabled(true);
    if (heeftGasten()) {
        lijst<&G::Soortcompetitie>()->setEnabled(false);
        if (keuze<&G::Soortcompetitie>() != int(SoortCompetitie::OpenToernooi)) {
            kies<&G::Soortcompetitie>(int(SoortCompetitie::OpenToernooi));
            // The record in the session is put right together with the list. When the page is
            // stored, the two then agree on the kind, and showing the competition again does not
            // repeat the warning.
            sessie_->Corrigeer([groep](SeizoenRecords& r) {
                r.competities.Gegevens[groep].Soortcompetitie = int(SoortCompetitie::OpenToernooi);
            });
            berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::OpenToernooi);
        }
    }
    // The handler that enables these controls listens to clicked, which loading a record does not
    // emit, so their state is set here.
    for (const Field<G>* f : {&fieldOf<&G::FactorStartwrdMeetellen>(), &fieldOf<&G::AantalRondenAfbStartptn>(),
                              &fieldOf<&G::StartWaardeOp>()})
        competitie_->Besturing(*f)->setEnabled(g.StartpuntenMeetellen);
    // If both competitions have the same ExtKeizer choice, the index does not change and no signal
    // comes; the button is therefore set explicitly.
    const bool teamBord = g.ExtKeizer == 1;
    LabelVan(teamBordWaardenKnop)->setVisible(teamBord);
    teamBordWaardenKnop->setVisible(teamBord);
}

// Refits the choice lists after a change on the page, working from what the controls show with the
// stored record as fallback. The order matters: the system and the boards decide the first
// criteria, and the first criteria decide those that follow.
void TPagesJaarGegDlg::pasOptiesAan()
{
    const G& g = sessie_->Competities().Gegevens[p_.sel.HuidigeGroep];
    const bool dammen = p_.SoortApplicatie == TProgramma::Dammen;
    int systeem = keuze<&G::PuntenSysteem>();
    if (systeem < 0)
        systeem = g.PuntenSysteem;
    const GeheelGetal b = getal<&G::AantalBordenPerpartij>();
    // A number of boards that is unreadable or below 1 gives way to the stored one, and that is
    // raised to at least 1. An empty box with 0 stored thus counts as 1 board; a typed 4 counts as
    // 4.
    const int borden = b.geldig && b.waarde >= 1 ? int(b.waarde) : std::max(g.AantalBordenPerpartij, 1);
    const GeheelGetal s = getal<&G::AantalSubgroepen>();
    const int subgroepen = s.geldig ? int(s.waarde) : g.AantalSubgroepen;
    // Each list keeps the choice it shows where it still offers it, the stored one where it shows none.
    auto houd = [this](TMyComboBox* l, int opgeslagen) {
        // code gives a negative value for a list without a choice. That is different from 0, which
        // is a choice like the others and is kept.
        const int c = code(l);
        return c >= 0 ? c : opgeslagen;
    };
    vulOpties(lijst<&G::PuntenSysteem>(), PuntensysteemOpties(dammen), systeem);
    vulOpties(lijst<&G::SubgroepenOp>(), SubgroepenOpOpties(systeem, borden), houd(lijst<&G::SubgroepenOp>(), g.SubgroepenOp));
    vulOpties(lijst<&G::IndelenOp>(), IndelenOpOpties(systeem), houd(lijst<&G::IndelenOp>(), g.IndelenOp));
    TMyComboBox* eersteLijst = lijst<&G::SorterenOp>();
    TMyComboBox* eersteMinLijst = lijst<&G::SorterenMinOp>();
    // The choices are read before the refill, which may drop the very entry they stand for.
    const int eerste = houd(eersteLijst, g.SorterenOp);
    const int eersteMin = houd(eersteMinLijst, g.SorterenMinOp);
    vulOpties(eersteLijst, EersteSorteringOpties(systeem, borden), eerste);
    vulOpties(eersteMinLijst, EersteSorteringOpties(systeem, borden), eersteMin);
    // A first criterion the list no longer offers falls back to the points.
    for (TMyComboBox* l : {eersteLijst, eersteMinLijst})
        if (l->currentIndex() < 0)
            l->setCurrentIndex(0);
    const std::vector<TMyComboBox*> volgende{lijst<&G::Sorteren2Op>(), lijst<&G::Sorteren3Op>(), lijst<&G::Sorteren4Op>()};
    const std::vector<TMyComboBox*> volgendeMin{lijst<&G::SorterenMin2Op>(), lijst<&G::SorterenMin3Op>(),
                                                lijst<&G::SorterenMin4Op>()};
    // Reads the first criterion after its fallback above, so the lists that follow suit the
    // criterion now shown and not the one that was dropped.
    for (TMyComboBox* l : volgende)
        vulOpties(l, VolgendeSorteringOpties(code(eersteLijst), borden, subgroepen, false), houd(l, 0));
    for (TMyComboBox* l : volgendeMin)
        vulOpties(l, VolgendeSorteringOpties(code(eersteMinLijst), borden, subgroepen, true), houd(l, 0));
    // A following criterion that is no longer offered falls back to the first entry, so none of
    // these lists is left without a choice.
    for (const auto& rij : {volgende, volgendeMin})
        for (TMyComboBox* l : rij)
            if (l->currentIndex() < 0)
                l->setCurrentIndex(0);
    // One sub-group divides nobody, so these settings open up from two.
    lijst<&G::SubgroepenOp>()->setEnabled(subgroepen >= 2);
    vink<&G::SorterenOpSubgroep>()->setEnabled(subgroepen >= 2);
    // Comes last, because it reads the pairing method from the list that has just been refilled.
    toonSysteem();
}

// Shows and hides what depends on the system and the pairing method, without changing a choice.
// pasOptiesAan ends with it, and code that sets the pairing method afterwards has to call it
// again.
void TPagesJaarGegDlg::toonSysteem()
{
    const int systeem = keuze<&G::PuntenSysteem>();
    const bool zwitsers = systeem == int(PuntenSysteem::Zwitsers);
    radio<&G::TypeZwitsers>()->setVisible(zwitsers);
    radio<&G::Indeling1eRonde>()->setVisible(zwitsers);
    radio<&G::Indeling1eRonde>()->setEnabled(zwitsers);
    // With no choice in the list the code is no known system; the tab shown then stays where it
    // is.
    if (IsBekendPuntenSysteem(systeem))
        puntensysteemPaginas->setCurrentWidget(SysteemBlad(PuntenSysteem(systeem)));
    const bool beunder = systeem == int(PuntenSysteem::Beunder);
    for (QWidget* w : {static_cast<QWidget*>(vink<&G::RangNummerInclVoorlopig>()),
                       static_cast<QWidget*>(vink<&G::KleurExternMeetellen>())}) {
        w->setVisible(!beunder);
        if (QLabel* l = LabelVan(w))
            l->setVisible(!beunder);
    }
    // The schema number belongs to a round robin within the Swiss system. The same pairing method
    // under another system does not show it.
    const bool meerkamp = zwitsers && keuze<&G::IndelenOp>() == IndelingsMethode::Meerkamp;
    LabelVan(lijst<&G::SchemaNr>())->setVisible(meerkamp);
    lijst<&G::SchemaNr>()->setVisible(meerkamp);
}

void TPagesJaarGegDlg::toonCycli()
{
    const GeheelGetal c = getal<&G::AantalCycli>();
    // Settings per cycle have a meaning from two cycles up. With 1, 0 or unreadable text they
    // disappear and the tick is disabled.
    const bool cycli = c.geldig && c.waarde >= 2;
    vink<&G::CompetitiePerCyclus>()->setEnabled(cycli);
    // The tick keeps its state while disabled, so the number of cycles has to be tested too: a
    // tick still on with 1 cycle does not show the button.
    cyclusnamenKnop->setVisible(cycli && vink<&G::CompetitiePerCyclus>()->isChecked());
    for (QLineEdit* e : {vak<&G::MaxAantalAfzPerCyclus>(), vak<&G::MaxAantalAfzLaatsteCyclus>(),
                         vak<&G::PuntenAfzLaatsteRondeCyclus>()}) {
        e->setVisible(cycli);
        if (QLabel* l = LabelVan(e))
            l->setVisible(cycli);
    }
}

bool TPagesJaarGegDlg::leesCompetitie(TGroepgegRij& uit, bool melden) const
{
    const G& oud = sessie_->Competities().Gegevens[p_.sel.HuidigeGroep];
    // Starts from the stored record in its input form and lets the controls write over it. The old
    // record goes along to LeesCompetitieInvoer as well, as the basis for the new one.
    VeldInvoer<G> in = LaadCompetitieInvoer(oud, competitie_->Velden(), p_.Formaatinstellingen);
    competitie_->Lees(in);
    const std::optional<G> gelezen = LeesCompetitieInvoer(in, oud, regels(melden));
    if (!gelezen)
        return false;
    // The caller's record is written after a successful read alone; on false it still holds what
    // it held before.
    uit = *gelezen;
    return true;
}

// True means that the caller may go on, not that something was stored: locked settings and a user
// who declines to store also give true. False means that the input could not be read, was refused
// or could not be written, and the user should stay on the page.
bool TPagesJaarGegDlg::SlaGroepgegevensOp(bool Vragen)
{
    if (jaargeg::Vergrendeld(p_))
        return true;
    const int groep = p_.sel.HuidigeGroep;
    TGroepgegRij nieuw;
    if (!leesCompetitie(nieuw))
        return false;
    const bool dammen = p_.SoortApplicatie == TProgramma::Dammen;
    const CompetitieBeoordeling w = BeoordeelCompetitie(sessie_->Competities().Gegevens[groep], nieuw, dammen);
    // The question is put when there is something to ask and no ground for refusal. Input that
    // would be refused anyway goes straight to its warning, so the user is not asked to store what
    // cannot be stored.
    if (!w.weigering && w.vragen && NietOpslaan(Vragen))
        return true;
    if (w.weigering) {
        berichten_.Meld(MessageKind::Warning, *w.weigering);
        return false;
    }
    // The qualification with club:: is needed: inside the class the bare name finds this method
    // itself and not the free function that stores.
    if (!club::SlaGroepgegevensOp(*sessie_, groep, w, keuze<&G::BarriereOp>()))
        return false;
    // Reached after a successful store alone, so after a failure the page still counts as typed
    // in.
    nietsGetypt();
    vulCompetitieKeuze(); // a new name shows in the chooser at once
    return true;
}

bool TPagesJaarGegDlg::heeftGasten() const
{
    // When the season cannot be read this counts as no guests, and the kind of competition stays
    // free to choose.
    return sessie_->LeesSeizoen(HeeftGasten, p_.sel.HuidigeGroep).value_or(false);
}

// Applies the rules for a newly chosen first criterion and then refits the criteria after it. The
// checks against the minimum and the pairing method concern the main list; tweedeGroep points to
// the list for players below the minimum, which skips them.
void TPagesJaarGegDlg::eersteSortering(bool tweedeGroep)
{
    if (!RegelsActief)
        return;
    const int f = tweedeGroep ? keuze<&G::SorterenMinOp>() : keuze<&G::SorterenOp>();
    if (!tweedeGroep) {
        const GeheelGetal m = getal<&G::MinAantalVoorRanglijst>();
        const GeheelGetal b = getal<&G::AantalBordenPerpartij>();
        // On one board in the Swiss system, ranking by sub-group first does not go with a minimum
        // number of games. The criterion just chosen wins and the minimum goes to 0.
        if (m.geldig && m.waarde > 0 && b.geldig && b.waarde == 1
            && keuze<&G::PuntenSysteem>() == int(PuntenSysteem::Zwitsers) && f == EersteSortering::BordpuntenOfSubgroep) {
            berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::MinimumNietMetSubgroepen);
            zet<&G::MinAantalVoorRanglijst>(QStringLiteral("0"));
            // Setting the text from code emits no editingFinished, so the rule is called by hand;
            // it hides the second set of criteria now that the minimum is 0.
            minimumVerlaten();
        }
        const int methode = keuze<&G::IndelenOp>();
        // Both methods that pair halves against each other exclude a ranking by percentage. Here
        // the pairing method stays and the criterion returns to the points; indelenGewijzigd
        // handles the opposite order of choosing.
        if ((f == EersteSortering::Percentage || f == EersteSortering::SubgroepEnPercentage)
            && (methode == IndelingsMethode::HelftPlus1 || methode == IndelingsMethode::BovenTegenOnder)) {
            berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::HelftNietMetPercentage);
            lijst<&G::SorterenOp>()->setCurrentIndex(lijst<&G::SorterenOp>()->findData(int(EersteSortering::Punten)));
        }
    }
    // Has to wait until the corrections above are done, since it derives the following criteria
    // from the first one in the list.
    pasOptiesAan();
    // Another first criterion than the points is none of the Swiss types.
    if ((tweedeGroep ? keuze<&G::SorterenMinOp>() : keuze<&G::SorterenOp>()) != EersteSortering::Punten) {
        radio<&G::TypeZwitsers>()->setItemIndex(-1);
        radio<&G::Indeling1eRonde>()->setItemIndex(-1);
    }
}

void TPagesJaarGegDlg::markeerSorteren()
{
    MarkeerSorteren(*sessie_, p_.sel.HuidigeGroep);
}

// Derives the number of rounds per cycle from the two boxes and corrects a number of cycles that
// does not fit. It also runs while RegelsActief is off; the correction is then made without a
// message. An unreadable box counts as 0.
void TPagesJaarGegDlg::rondenPerCyclus()
{
    const GeheelGetal r = getal<&G::MaxAantalRonden>();
    const GeheelGetal c = getal<&G::AantalCycli>();
    const qint64 ronden = r.geldig ? r.waarde : 0;
    qint64 cycli = c.geldig ? c.waarde : 0;
    // Without a number of rounds there is nothing to divide, so 0 rounds with 3 cycles becomes 1
    // cycle, without a warning.
    if (ronden == 0 && cycli > 1) {
        zet<&G::AantalCycli>(QStringLiteral("1"));
        cycli = 1;
    }
    if (cycli <= 0) {
        rondenPerCyclusVak->clear();
    } else if (ronden > 0 && ronden < cycli) {
        // With 3 rounds and 5 cycles some cycles would have no round at all, so the number of
        // cycles goes back to 1.
        if (RegelsActief)
            berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::TeVeelCycli);
        zet<&G::AantalCycli>(QStringLiteral("1"));
        rondenPerCyclusVak->clear();
    } else if (ronden <= 0) {
        rondenPerCyclusVak->clear();
    } else {
        // At this point there is at least one cycle and no more cycles than rounds, so the
        // division is sound. The outcome is rounded with halves to the even number: 9 rounds in 2
        // cycles is 4.5 and shows 4, while 11 in 2 is 5.5 and shows 6.
        rondenPerCyclusVak->setText(QString::number(RoundHalfEven(double(ronden) / double(cycli))));
    }
}

void TPagesJaarGegDlg::cycliVerlaten()
{
    if (!RegelsActief)
        return;
    const G& g = sessie_->Competities().Gegevens[p_.sel.HuidigeGroep];
    const GeheelGetal c = getal<&G::AantalCycli>();
    if (vak<&G::AantalCycli>()->text().trimmed().isEmpty())
        vak<&G::AantalCycli>()->setText(QStringLiteral("0"));
    // A knockout and a Swiss round robin run in a single cycle. More than one brings the stored
    // number back and leaves the tick or the pairing method alone.
    if (c.geldig && c.waarde > 1) {
        std::optional<tekst::Bericht> bericht;
        if (vink<&G::KnockoutCompetitie>()->isChecked())
            bericht = tekst::JaarGeg::KnockoutEenCyclus;
        else if (keuze<&G::IndelenOp>() == IndelingsMethode::Meerkamp && keuze<&G::PuntenSysteem>() == int(PuntenSysteem::Zwitsers))
            bericht = tekst::JaarGeg::MeerkampEenCyclus;
        if (bericht) {
            berichten_.Meld(MessageKind::Warning, *bericht);
            vak<&G::AantalCycli>()->setText(QString::number(g.AantalCycli));
        }
    }
    // Reads the box again and so works with the number just restored. toonCycli comes after it,
    // because rondenPerCyclus may itself set the cycles to 1.
    rondenPerCyclus();
    toonCycli();
}

void TPagesJaarGegDlg::bordenVerlaten()
{
    if (!RegelsActief)
        return;
    const G& g = sessie_->Competities().Gegevens[p_.sel.HuidigeGroep];
    const GeheelGetal b = getal<&G::AantalBordenPerpartij>();
    // The stored number is accepted without questions, so leaving the box untouched gives no
    // warning even when there are players.
    if (b.geldig && b.waarde == g.AantalBordenPerpartij)
        return;
    std::optional<tekst::Bericht> bericht;
    // The grounds are tried in this order and the first that holds is reported: players present,
    // then rounds entered, then a number outside 1 to 10. With players in the competition even a
    // valid 4 is therefore refused.
    const int spelers = sessie_->LeesSeizoen(AantalDeelnemers, p_.sel.HuidigeGroep).value_or(0);
    if (spelers > 0)
        bericht = tekst::JaarGeg::BordenNaSpelers;
    else if (g.LaatstIngevoerdeRonde > 0)
        bericht = tekst::JaarGeg::BordenNaRonden;
    else if (!b.geldig || b.waarde < 1 || b.waarde > 10)
        bericht = tekst::JaarGeg::BordenBuitenBereik;
    if (bericht) {
        berichten_.Meld(MessageKind::Warning, *bericht);
        QLineEdit* e = vak<&G::AantalBordenPerpartij>();
        e->setText(QString::number(g.AantalBordenPerpartij));
        e->setModified(false);
        // The focus returns to the box, so the user can see which number was put back.
        e->setFocus();
        return;
    }
    // Past the refusals the number is valid and lies between 1 and 10. Going back to one board
    // refits the lists but does not set the criteria.
    const bool meer = b.waarde > 1;
    pasOptiesAan();
    if (meer) {
        // Several boards: points, then the board points, the resistance points and Sonneborn-Berger.
        using enum Sorteercriterium;
        kies<&G::SorterenOp>(int(EersteSortering::Punten));
        kies<&G::SorterenMinOp>(int(EersteSortering::Punten));
        // Needed a second time: the lists that follow depend on the first criterion, which has
        // just been set. kies looks a code up among the entries present and falls back to the
        // first row when it is missing, so the entries must be right first.
        pasOptiesAan();
        kies<&G::Sorteren2Op>(int(BordpuntenSubgroepOfOnderling));
        kies<&G::Sorteren3Op>(int(Weerstandspunten));
        kies<&G::Sorteren4Op>(int(SonnebornBerger));
        kies<&G::SorterenMin2Op>(int(BordpuntenSubgroepOfOnderling));
        kies<&G::SorterenMin3Op>(int(Weerstandspunten));
        kies<&G::SorterenMin4Op>(int(SonnebornBerger));
    }
}

// Checks a minimum number of games against the sorting and the pairing, then shows or hides the
// second set of criteria. That second half also runs while RegelsActief is off, so the page can be
// brought in line without warnings.
void TPagesJaarGegDlg::minimumVerlaten()
{
    const GeheelGetal m = getal<&G::MinAantalVoorRanglijst>();
    if (RegelsActief && m.geldig && m.waarde > 0) {
        std::optional<tekst::Bericht> bericht;
        const GeheelGetal b = getal<&G::AantalBordenPerpartij>();
        const int eerste = keuze<&G::SorterenOp>();
        const int methode = keuze<&G::IndelenOp>();
        // The mirror of the rule in eersteSortering: there the criterion was chosen last and the
        // minimum gave way, and here the minimum was typed last and gives way again.
        if (b.geldig && b.waarde == 1 && keuze<&G::PuntenSysteem>() == int(PuntenSysteem::Zwitsers)
            && SubgroepEerst(eerste))
            bericht = tekst::JaarGeg::MinimumNietMetSubgroepen;
        else if (methode == IndelingsMethode::HelftPlus1 || methode == IndelingsMethode::BovenTegenOnder)
            bericht = tekst::JaarGeg::HelftNietMetMinimum;
        if (bericht) {
            berichten_.Meld(MessageKind::Warning, *bericht);
            zet<&G::MinAantalVoorRanglijst>(QStringLiteral("0"));
        }
    }
    // Read anew, because the check above may have set the box to 0. The second set of criteria
    // then disappears at once.
    const GeheelGetal n = getal<&G::MinAantalVoorRanglijst>();
    const bool tweede = n.geldig && n.waarde > 0;
    // Below the minimum number of games the players have sort criteria of their own.
    LabelVan(lijst<&G::SorterenMinOp>())->setVisible(tweede);
    for (TMyComboBox* l : {lijst<&G::SorterenMinOp>(), lijst<&G::SorterenMin2Op>(), lijst<&G::SorterenMin3Op>(),
                           lijst<&G::SorterenMin4Op>()})
        l->setVisible(tweede);
    const tekst::Plaats& plaats = tekst::JaarGeg::plaats;
    // With a minimum in force the main list applies to the players who reach it, and its label
    // says so; otherwise it gets its ordinary caption back.
    LabelVan(lijst<&G::SorterenOp>())->setText(tweede ? berichten_(tekst::JaarGeg::SorterenOpMinimum)
                                                      : p_.teksten.LeesLabelTekst(p_.sel.HuidigeTaal, plaats.Hmnu(), plaats.Mnu(),
                                                                                  plaats.Smnu(), plaats.Prog(), 16));
}

void TPagesJaarGegDlg::knockoutGeklikt()
{
    if (!RegelsActief)
        return;
    const G& g = sessie_->Competities().Gegevens[p_.sel.HuidigeGroep];
    QCheckBox* knockout = vink<&G::KnockoutCompetitie>();
    const bool aan = knockout->isChecked();
    std::optional<tekst::Bericht> bericht;
    QString achter;
    const GeheelGetal c = getal<&G::AantalCycli>();
    // Switching on is refused for a Swiss round robin and for more than one cycle. Switching off
    // is refused once rounds after the start of the knockout have been entered: start round 3 with
    // round 5 entered is too late, while start round 5 with round 5 entered still passes.
    if (aan && keuze<&G::IndelenOp>() == IndelingsMethode::Meerkamp && keuze<&G::PuntenSysteem>() == int(PuntenSysteem::Zwitsers))
        bericht = tekst::JaarGeg::MeerkampGeenKnockout;
    else if (aan && c.geldig && c.waarde > 1)
        bericht = tekst::JaarGeg::KnockoutEenCyclus;
    else if (!aan && g.KnockoutCompetitie && g.StartrondeKnockoutComp < g.LaatstIngevoerdeRonde) {
        bericht = tekst::JaarGeg::KnockoutBegonnen;
        // The round in which the knockout began goes along as an addition to the message.
        achter = QString::number(g.StartrondeKnockoutComp);
    }
    if (bericht) {
        berichten_.Meld(MessageKind::Warning, *bericht, achter);
        // Returns to the stored value, which need not be the state before the click. setChecked
        // emits no clicked, so the check does not run again.
        knockout->setChecked(g.KnockoutCompetitie);
        return;
    }
    if (aan) {
        // A knockout goes together with neither of these two settings.
        vink<&G::RangNummerInclAfgevoerden>()->setChecked(false);
        vink<&G::InterneplusExterneUislagenPerRonde>()->setChecked(false);
    } else {
        // Switching off brings back the stored value of this tick. The one for internal and
        // external results stays as it is and is left to the user.
        vink<&G::RangNummerInclAfgevoerden>()->setChecked(g.RangNummerInclAfgevoerden);
    }
}

void TPagesJaarGegDlg::indelenGewijzigd()
{
    if (!RegelsActief)
        return;
    const G& g = sessie_->Competities().Gegevens[p_.sel.HuidigeGroep];
    const int methode = keuze<&G::IndelenOp>();
    const bool zwitsers = keuze<&G::PuntenSysteem>() == int(PuntenSysteem::Zwitsers);
    // Puts the stored method back. If the list does not offer that one, kies takes the first
    // entry.
    auto terug = [this, &g] { kies<&G::IndelenOp>(g.IndelenOp); };
    // A Swiss competition with rounds already paired cannot turn into a round robin. One that is
    // stored as a round robin may be set back to it freely.
    if (g.IndelenOp != IndelingsMethode::Meerkamp && g.LaatstIngedeeldeRonde > 0 && methode == IndelingsMethode::Meerkamp && zwitsers
        && g.PuntenSysteem == int(PuntenSysteem::Zwitsers)) {
        berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::MeerkampNaIndeling);
        terug();
    } else if (methode == IndelingsMethode::HelftPlus1 || methode == IndelingsMethode::BovenTegenOnder) {
        const GeheelGetal m = getal<&G::MinAantalVoorRanglijst>();
        // Under Keizer pairing by halves is unusual but allowed: the warning is given, the choice
        // stays, and the two checks below are not made.
        if (keuze<&G::PuntenSysteem>() == int(PuntenSysteem::Keizer)) {
            berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::OngebruikelijkOnderKeizer);
        } else if (m.geldig && m.waarde > 0) {
            berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::HelftNietMetMinimum);
            terug();
        } else if (keuze<&G::SorterenOp>() == EersteSortering::Percentage) {
            berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::HelftNietMetPercentage);
            terug();
        }
    }
    // Looks at the list again, since terug may have changed the method. A round robin that stands
    // takes the knockout tick away.
    if (keuze<&G::IndelenOp>() == IndelingsMethode::Meerkamp && zwitsers)
        vink<&G::KnockoutCompetitie>()->setChecked(false);
    toonSysteem();
}

// Fills the page with the settings that belong to the chosen Swiss type. The parameter hides the
// member template keuze, so inside this method a list's choice cannot be read with the usual short
// form.
void TPagesJaarGegDlg::typeZwitsers(int keuze)
{
    if (!RegelsActief)
        return;
    // "Zwitsers op WP" is the standard Swiss system.
    if (keuze != 1)
        radio<&G::TypeZwitsers>()->setItemIndex(keuze = 0);
    radio<&G::Indeling1eRonde>()->setEnabled(true);
    radio<&G::Indeling1eRonde>()->setItemIndex(1);
    kies<&G::SorterenOp>(int(EersteSortering::Punten));
    kies<&G::SorterenMinOp>(int(EersteSortering::Punten));
    // Stands between the first criteria and the following ones: the lists below must first offer
    // what goes with ranking on points, or kies would land on their first entry.
    pasOptiesAan();
    // The preset's sort criteria: resistance points, Sonneborn-Berger and the rating, or under Swiss
    // on rating the rating first.
    using enum Sorteercriterium;
    if (keuze == 0) {
        kies<&G::Sorteren2Op>(int(Weerstandspunten)), kies<&G::Sorteren3Op>(int(SonnebornBerger)), kies<&G::Sorteren4Op>(int(Rating));
        kies<&G::SorterenMin2Op>(int(Weerstandspunten)), kies<&G::SorterenMin3Op>(int(SonnebornBerger)),
            kies<&G::SorterenMin4Op>(int(Rating));
        // This tick belongs to type 0 alone; under type 1 it is left as the user had it.
        vink<&G::WPvoorAfzeggen>()->setChecked(true);
        kies<&G::KleurHoogsteSpeler>(int(KleurHoogste::Wit));
    } else {
        kies<&G::Sorteren2Op>(int(Rating)), kies<&G::Sorteren3Op>(int(Weerstandspunten)), kies<&G::Sorteren4Op>(int(SonnebornBerger));
        kies<&G::SorterenMin2Op>(int(Rating)), kies<&G::SorterenMin3Op>(int(Weerstandspunten)),
            kies<&G::SorterenMin4Op>(int(SonnebornBerger));
        kies<&G::KleurHoogsteSpeler>(int(KleurHoogste::WitZwartWisselend));
    }
    // This is the method verlaatPreset expects. If the two drift apart, choosing the preset's own
    // method would count as leaving the preset.
    kies<&G::IndelenOp>(int(IndelingsMethode::HelftPlus1));
    kies<&G::SoortWP>(0);
    kies<&G::WPBijNietgespeeld>(1);
    // zet also marks the box as modified, so these numbers count as typed although the user did
    // not enter them.
    zet<&G::AantalCycli>(QStringLiteral("1"));
    zet<&G::MaxAantalZelfdeKleur>(QStringLiteral("2"));
    zet<&G::MaxKleurSaldo>(QStringLiteral("2"));
    // Changes made from code emit neither activated nor editingFinished, so the outcome per cycle,
    // the cycle settings and the parts that depend on the system are updated by hand.
    rondenPerCyclus();
    toonCycli();
    toonSysteem();
}

} // namespace club
