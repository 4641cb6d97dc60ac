/*
 * Edits a member's two team numbers through a session. Opening reads the teams, starts the session
 * from them and fills the boxes from its input. After that the boxes and the session may differ:
 * typed text reaches the session when velden_->Lees runs, just before a store and before the
 * question on closing.
 */
#include "externeteamsform.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/schaal.h"
#include "federation/players/ui/bondsui.h"
#include "tekst/federationplayers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

TWijzigExtSpelerForm::TWijzigExtSpelerForm(Programma& p, Diensten& d, QWidget* parent, int lidnummer)
    : TSessieDialoog(parent), p_(p)
{
    setObjectName(QStringLiteral("WijzigExtSpelerForm"));
    const Schaal S(*this);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(S(20), S(12), S(20), S(10));
    naam = new QLabel(this);
    naam->setObjectName(QStringLiteral("Label3"));
    naam->setTextFormat(Qt::PlainText);
    v->addWidget(naam);
    auto* rooster = new QGridLayout;
    teamBond = benoemd::Edit(this, 2);
    teamClub = benoemd::Edit(this, 3);
    teamBond->setMaximumWidth(S(60));
    teamClub->setMaximumWidth(S(60));
    rooster->addWidget(benoemd::Label(this, 1, QStringLiteral("Bondsteam:"), teamBond), 0, 0);
    rooster->addWidget(teamBond, 0, 1);
    rooster->addWidget(benoemd::Label(this, 2, QStringLiteral("Clubteam:"), teamClub), 1, 0);
    rooster->addWidget(teamClub, 1, 1);
    rooster->setColumnStretch(2, 1);
    v->addLayout(rooster);
    auto* knoppen = new QHBoxLayout;
    helpKnop = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton);
    opslaanKnop = benoemd::Knop(this, 1, QStyle::SP_DialogSaveButton);
    annuleerKnop = benoemd::Knop(this, 3, QStyle::SP_DialogCancelButton);
    knoppen->addWidget(helpKnop);
    knoppen->addStretch(1);
    knoppen->addWidget(opslaanKnop);
    knoppen->addWidget(annuleerKnop);
    v->addSpacing(S(8));
    v->addLayout(knoppen);
    LeesObjectTekst(p, tekst::WijzigExtSpeler::plaats, this);

    const bond::BondsSpelersOmgeving o = bond::BondsSpelersVan(p_);
    const bond::ExterneTeamsWeergave w = bond::LeesExterneTeamsWeergave(o, lidnummer);
    naam->setText(w.naam);
    sessie_ = bond::ExterneTeamsBewerken(o, lidnummer, w.teams);
    // The boxes are bound by object name, so "Edit2" and "Edit3" must keep matching the numbers 2
    // and 3 given to benoemd::Edit above.
    velden_ = std::make_unique<Veldbesturing<bond::ExterneTeams>>(
        *this, std::vector<Besturingsregel<bond::ExterneTeams>>{Bestuur<&bond::ExterneTeams::TeamBond>("Edit2"),
                                                                 Bestuur<&bond::ExterneTeams::TeamClub>("Edit3")});
    velden_->Beperk(bond::ExterneTeamsRegels(o));
    velden_->Toon(sessie_->invoer);

    connect(opslaanKnop, &QPushButton::clicked, this, &TWijzigExtSpelerForm::SlaOpEnSluitAf);
    VerbindAnnuleer(*this, annuleerKnop);
    HelpBij(helpKnop, d, HelpOnderwerp::BondsSpelerTeams);
}

// Reads the boxes first, because the session stores its own input and not the widgets. A refusal
// puts the focus on the federation team's box, whichever of the two was at fault, and the result
// keeps the caller from closing.
bool TWijzigExtSpelerForm::Opslaan()
{
    velden_->Lees(sessie_->invoer);
    if (!sessie_->Opslaan()) {
        teamBond->setFocus();
        return false;
    }
    return true;
}

void TWijzigExtSpelerForm::SlaOpEnSluitAf()
{
    if (Opslaan())
        accept();
}

// The boxes are read before the question, otherwise text typed since the last read would not count
// as a change. The store goes through Opslaan and not SlaOpEnSluitAf, so that accept() is not
// called while the dialog is already closing.
SessieSluiter TWijzigExtSpelerForm::Sluiter()
{
    return SessieSluiter(*this, p_.ui, *sessie_, p_.Bericht(tekst::WijzigExtSpeler::Opslaan))
        .VoorVraag([this] { velden_->Lees(sessie_->invoer); })
        .Opslag([this] { return Opslaan(); });
}

} // namespace club
