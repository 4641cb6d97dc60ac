/*
 * Lets the user choose the internal competition, round and date that a match's board results are
 * copied to. The choice lives in groep_ and ronde_; KiesCompetitie and KiesRonde check and set
 * them, and Toon then rebuilds the widgets from them. Kopieer passes the two members on together
 * with the text of the date box.
 */
#include "kopieerform.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/datumveld.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "tekst/federationplayers.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/schaal.h"
#include "federation/players/kopieernaarronde.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

TBord2CompetitieRondeForm::TBord2CompetitieRondeForm(Programma& p, Diensten& d, QWidget* parent, int team, int bondsRonde)
    : QDialog(parent), p_(p), d_(d), team_(team), bondsRonde_(bondsRonde)
{
    setObjectName(QStringLiteral("Bord2CompetitieRondeForm"));
    auto* v = new QVBoxLayout(this);
    auto* rooster = new QGridLayout;
    competitieKeuze = new TMyComboBox(this);
    competitieKeuze->setObjectName(QStringLiteral("MyComboBox1"));
    rondeKeuze = new TMyComboBox(this);
    rondeKeuze->setObjectName(QStringLiteral("MyComboBox2"));
    datum = new TDatumVeld(this, p.Formaatinstellingen, QDate::currentDate(), 1, 6);
    rooster->addWidget(benoemd::Label(this, 2, QStringLiteral("Competitie:"), competitieKeuze), 0, 0);
    rooster->addWidget(competitieKeuze, 0, 1, 1, 2);
    rooster->addWidget(benoemd::Label(this, 3, QStringLiteral("Ronde:"), rondeKeuze), 1, 0);
    rooster->addWidget(rondeKeuze, 1, 1);
    rooster->addWidget(benoemd::Label(this, 1, QStringLiteral("Datum:"), datum->Veld), 2, 0);
    rooster->addWidget(datum->Veld, 2, 1);
    rooster->addWidget(datum->Knop, 2, 2);
    rooster->addWidget(datum->Kalender, 3, 0, 1, 3);
    v->addLayout(rooster);
    auto* knoppen = new QHBoxLayout;
    QPushButton* helpKnop = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton);
    kopieerKnop = benoemd::Knop(this, 1, QStyle::SP_DialogApplyButton);
    annuleerKnop = benoemd::Knop(this, 3, QStyle::SP_DialogCancelButton);
    knoppen->addWidget(helpKnop);
    knoppen->addStretch(1);
    knoppen->addWidget(kopieerKnop);
    knoppen->addWidget(annuleerKnop);
    v->addLayout(knoppen);
    LeesObjectTekst(p, tekst::Bord2CompetitieRonde::plaats, this);
    competitieKeuze->setMinimumWidth(Schaal(*this)(250));

    // The number is padded on the right to six characters, so competition 3 reads "3", five spaces
    // and its name. The item data carries the number itself, which is what the handlers below use.
    for (int g = 1; g <= p.Jaargegevens.AantalGroepen && g <= TCompetitiegeg::MaxGroepen; ++g)
        competitieKeuze->addItem(QStringLiteral("%1").arg(g, -6) + p.Competitiegegevens.Gegevens[g].CompetitieNaam, g);
    // Starts at the competition selected in the program, or at 1 when that selection is out of
    // range. This also fills the round list and the date for the first time.
    KiesCompetitie(p.sel.HuidigeGroep >= 1 && p.sel.HuidigeGroep <= p.Jaargegevens.AantalGroepen ? p.sel.HuidigeGroep : 1);

    // The signal activated fires on a choice by the user and not on setCurrentIndex, so Toon can
    // set both lists without calling these handlers again.
    connect(competitieKeuze, &QComboBox::activated, this, [this](int i) { KiesCompetitie(competitieKeuze->itemData(i).toInt()); });
    connect(rondeKeuze, &QComboBox::activated, this, [this](int i) { KiesRonde(rondeKeuze->itemData(i).toInt()); });
    connect(kopieerKnop, &QPushButton::clicked, this, &TBord2CompetitieRondeForm::Kopieer);
    connect(annuleerKnop, &QPushButton::clicked, this, &TBord2CompetitieRondeForm::reject);
    HelpBij(helpKnop, d_, HelpOnderwerp::BondsBordNaarRonde);
}

TBord2CompetitieRondeForm::~TBord2CompetitieRondeForm() = default;

// Choosing a competition also resets the round, since a round number of the previous one may not
// exist here. A number out of range changes nothing.
void TBord2CompetitieRondeForm::KiesCompetitie(int groep)
{
    if (groep < 1 || groep > p_.Jaargegevens.AantalGroepen || groep > TCompetitiegeg::MaxGroepen)
        return;
    groep_ = groep;
    // A competition without entered rounds has 0 here and starts at round 1; with 5 rounds entered
    // it starts at round 5.
    ronde_ = std::max(p_.Competitiegegevens.Gegevens[groep].LaatstIngevoerdeRonde, 1);
    Toon();
}

void TBord2CompetitieRondeForm::KiesRonde(int ronde)
{
    if (ronde < 1 || ronde > bond::HoogsteKopieRonde(p_.Competitiegegevens.Gegevens[groep_]))
        return;
    ronde_ = ronde;
    Toon();
}

void TBord2CompetitieRondeForm::Toon()
{
    competitieKeuze->setCurrentIndex(competitieKeuze->findData(groep_));
    // The highest round differs per competition, so the list is built again each time.
    rondeKeuze->clear();
    for (int r = 1; r <= bond::HoogsteKopieRonde(p_.Competitiegegevens.Gegevens[groep_]); ++r)
        rondeKeuze->addItem(QString::number(r), r);
    // findData gives -1 for a round that is not in the list; the first row is shown then.
    rondeKeuze->setCurrentIndex(std::max(0, rondeKeuze->findData(ronde_)));
    const QDate d = bond::KopieRondeDatum({Omgeving::Van(p_), p_.Competitiegegevens, p_.Jaargegevens.AantalGroepen}, groep_, ronde_);
    // Each call replaces the date in the box, also one the user typed, so the date has to be set
    // after the competition and the round. Today is used when the round yields no valid date.
    datum->ZetDatum(d.isValid() ? d : QDate::currentDate());
}

void TBord2CompetitieRondeForm::Kopieer()
{
    const bond::KopieOmgeving o{Omgeving::Van(p_), p_.Competitiegegevens, p_.Jaargegevens.AantalGroepen};
    // The date goes along as the text in the box. An empty result leaves the dialog open with the
    // choices intact.
    const auto v = bond::KopieerBorduitslagen(o, {team_, bondsRonde_, groep_, ronde_, datum->Veld->text()});
    if (!v)
        return;
    // The marked competitions are recalculated; the window puts each at its last entered round.
    if (v->gekopieerd > 0)
        d_.SorterenIntern();
    // Also reached when nothing was copied: the recalculation is skipped then, but the dialog
    // still closes as accepted.
    accept();
}

} // namespace club
