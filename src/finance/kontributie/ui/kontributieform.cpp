/*
 * Shows a KontributieSessie in three boxes and carries the input between them: LeesInvoer brings
 * the boxes into the session, Toon brings the session back to the boxes. The session decides and
 * writes; the dialog only turns its outcome into staying open or closing. The save button and the
 * question on closing both store through Bewaar, and opgeslagen_ remembers a store for the
 * dialog's result.
 */
#include "kontributieform.h"

#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/schaal.h"
#include "finance/ui/financieui.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace club::financien {

TWijzigFinSpelerForm::TWijzigFinSpelerForm(Programma& p, Diensten& d, int lid, QWidget* parent)
    : TSessieDialoog(parent), p_(p), d_(d), sessie_(FinancieOmgevingVan(p), lid)
{
    setObjectName(QStringLiteral("WijzigFinSpelerForm"));
    setWindowTitle(QStringLiteral("Wijzig debiteurgegevens"));
    const Schaal S(*this);
    auto* v = new QVBoxLayout(this);
    auto* rooster = new QGridLayout;
    naamVak = benoemd::Edit(this, 1);
    naamVak->setReadOnly(true);
    naamVak->setMinimumWidth(S(200));
    soortKeuze = new TMyComboBox(this);
    soortKeuze->setObjectName(QStringLiteral("MyComboBox1"));
    // The position in this list is passed on as the kind: picking "Jeugd", index 3, calls
    // KiesSoort(3). Another order here would store another kind.
    soortKeuze->addItems({QStringLiteral("Senioren"), QStringLiteral("Senioren dubbellid"), QStringLiteral("Senioren speciaal"),
                           QStringLiteral("Jeugd"), QStringLiteral("Jeugd dubbellid"), QStringLiteral("Jeugd speciaal"),
                           QStringLiteral("Overige contributie")});
    bedragVak = benoemd::Edit(this, 2);
    bedragVak->setMaximumWidth(S(100));
    naamLabel = benoemd::Label(this, 1, QStringLiteral("Naam:"), naamVak);
    soortLabel = benoemd::Label(this, 2, QStringLiteral("Soort contributie:"), soortKeuze);
    bedragLabel = benoemd::Label(this, 3, QStringLiteral("Contributiebedrag:"), bedragVak);
    const std::pair<QLabel*, QWidget*> rijen[] = {{naamLabel, naamVak}, {soortLabel, soortKeuze}, {bedragLabel, bedragVak}};
    for (int i = 0; i < 3; ++i) {
        rooster->addWidget(rijen[i].first, i, 0);
        rooster->addWidget(rijen[i].second, i, 1, Qt::AlignLeft);
    }
    v->addLayout(rooster);
    auto* balk = new QHBoxLayout;
    helpKnop = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton);
    opslaanKnop = benoemd::Knop(this, 1, QStyle::SP_DialogSaveButton);
    annuleerKnop = benoemd::Knop(this, 3, QStyle::SP_DialogCancelButton);
    balk->addWidget(helpKnop);
    balk->addStretch(1);
    balk->addWidget(opslaanKnop);
    balk->addWidget(annuleerKnop);
    v->addLayout(balk);
    LeesObjectTekst(p, tekst::WijzigFinSpeler::plaats, this);

    // The fields are bound to the boxes by object name, so the boxes must already exist under
    // exactly these names.
    velden_ = std::make_unique<Veldbesturing<KontributieRij>>(
        *this, std::vector<Besturingsregel<KontributieRij>>{Bestuur<&KontributieRij::SoortKontributie>("MyComboBox1"),
                                                            Bestuur<&KontributieRij::Kontributie>("Edit2")});
    velden_->Beperk(sessie_.Regels());
    velden_->BeginBij(fieldOf<&KontributieRij::Kontributie>());
    // A member without a contribution shows nothing and has nothing to change.
    if (sessie_.HeeftKontributie()) {
        naamVak->setText(sessie_.Naam());
        velden_->Toon(sessie_.invoer);
    } else {
        // Index -1 leaves the choice blank. The save button stays enabled, but the session then
        // reports Ongewijzigd and the dialog closes as Rejected.
        soortKeuze->setCurrentIndex(-1);
        soortKeuze->setEnabled(false);
        bedragVak->setEnabled(false);
    }
    HelpBij(helpKnop, d_, HelpOnderwerp::LidDebiteurWijzigen);
    opslaanKnop->setDefault(true);
    // activated comes only from the user's own pick, so filling the boxes with Toon does not
    // replace a stored amount that differs from the season's. Picking the same kind again does
    // bring the season's amount back.
    connect(soortKeuze, &QComboBox::activated, this, &TWijzigFinSpelerForm::KiesSoort);
    connect(opslaanKnop, &QPushButton::clicked, this, &TWijzigFinSpelerForm::SlaOpEnSluit);
    VerbindAnnuleer(*this, annuleerKnop);
}

void TWijzigFinSpelerForm::LeesInvoer()
{
    // Without this the blank choice of a member without a contribution would be read as a kind.
    if (!sessie_.HeeftKontributie())
        return;
    for (size_t i = 0; i < velden_->Tabel().size(); ++i)
        LeesVeld(velden_->Besturing(i), velden_->Tabel()[i].veld, sessie_.invoer);
}

// The session puts the season's amount in its input, which the boxes show only after Toon.
void TWijzigFinSpelerForm::KiesSoort(int soort)
{
    LeesInvoer();
    sessie_.KiesSoort(soort);
    velden_->Toon(sessie_.invoer);
}

// Looks at Afloop rather than the result of Opslaan, since only a real store may set opgeslagen_.
// The flag is not cleared again, so a later close without changes still ends as Accepted. After a
// refusal, whatever its cause, the amount is selected to be typed over.
bool TWijzigFinSpelerForm::Bewaar()
{
    LeesInvoer();
    sessie_.Opslaan();
    switch (sessie_.Afloop()) {
    case KontributieAfloop::Opgeslagen: opgeslagen_ = true; return true;
    case KontributieAfloop::Ongewijzigd: return true;
    case KontributieAfloop::Geweigerd: break;
    }
    bedragVak->setFocus();
    bedragVak->selectAll();
    return false;
}

void TWijzigFinSpelerForm::SlaOpEnSluit()
{
    if (Bewaar())
        done(opgeslagen_ ? Accepted : Rejected);
}

SessieSluiter TWijzigFinSpelerForm::Sluiter()
{
    // The boxes are read before the question, because the session compares its own input and would
    // miss text still only in a box. The result ignores the button chosen and follows opgeslagen_
    // alone.
    return SessieSluiter(*this, p_.ui, sessie_, p_.Bericht(tekst::WijzigFinSpeler::Opslaan))
        .VoorVraag([this] { LeesInvoer(); })
        .Opslag([this] { return Bewaar(); })
        .Uitkomst([this](SluitKeuze) { return opgeslagen_ ? Accepted : Rejected; });
}

} // namespace club::financien
