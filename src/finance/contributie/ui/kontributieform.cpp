/*
 * Lets the user change one member's contribution kind and amount, with a session holding the
 * working copy. Toon copies sessie_.invoer into the boxes and LeesInvoer copies the boxes back;
 * the form itself writes nothing to the database. Choosing a kind, saving and closing therefore
 * read the boxes first, before the session is asked to act. The save button and the closing
 * question share Bewaar, and opgeslagen_ carries its outcome to the dialog's result.
 */
#include "kontributieform.h"

#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "finance/ui/financieui.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace club::financien {

namespace k = kontributie;

TWijzigFinSpelerForm::TWijzigFinSpelerForm(Programma& p, Diensten& d, int lid, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), sessie_(FinancieOmgevingVan(p), lid)
{
    setObjectName(QStringLiteral("WijzigFinSpelerForm"));
    setWindowTitle(QStringLiteral("Wijzig debiteurgegevens"));
    const double schaal = logicalDpiX() / 96.0;
    auto* v = new QVBoxLayout(this);
    auto* rooster = new QGridLayout;
    Edit1 = benoemd::Edit(this, 1);
    Edit1->setReadOnly(true);
    Edit1->setMinimumWidth(qRound(200 * schaal));
    MyComboBox1 = new TMyComboBox(this);
    MyComboBox1->setObjectName(QStringLiteral("MyComboBox1"));
    // The position in this list is the number MyComboBox1Change hands to KiesSoort, so the order
    // must stay as it is: picking "Jeugd" passes 3.
    MyComboBox1->addItems({QStringLiteral("Senioren"), QStringLiteral("Senioren dubbellid"), QStringLiteral("Senioren speciaal"),
                           QStringLiteral("Jeugd"), QStringLiteral("Jeugd dubbellid"), QStringLiteral("Jeugd speciaal"),
                           QStringLiteral("Overige contributie")});
    Edit2 = benoemd::Edit(this, 2);
    Edit2->setMaximumWidth(qRound(100 * schaal));
    Label1 = benoemd::Label(this, 1, QStringLiteral("Naam:"), Edit1);
    Label2 = benoemd::Label(this, 2, QStringLiteral("Soort contributie:"), MyComboBox1);
    Label3 = benoemd::Label(this, 3, QStringLiteral("Contributiebedrag:"), Edit2);
    const std::pair<QLabel*, QWidget*> rijen[] = {{Label1, Edit1}, {Label2, MyComboBox1}, {Label3, Edit2}};
    for (int i = 0; i < 3; ++i) {
        rooster->addWidget(rijen[i].first, i, 0);
        rooster->addWidget(rijen[i].second, i, 1, Qt::AlignLeft);
    }
    v->addLayout(rooster);
    auto* balk = new QHBoxLayout;
    BitBtn2 = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton);
    BitBtn1 = benoemd::Knop(this, 1, QStyle::SP_DialogSaveButton);
    BitBtn3 = benoemd::Knop(this, 3, QStyle::SP_DialogCancelButton);
    balk->addWidget(BitBtn2);
    balk->addStretch(1);
    balk->addWidget(BitBtn1);
    balk->addWidget(BitBtn3);
    v->addLayout(balk);
    LeesObjectTekst(p, k::Hmnu, k::Mnu, k::EditorSmnu, k::EditorProg, this);

    // Each field is tied to its box by object name, so the boxes must exist by now and keep these
    // names.
    velden_ = std::make_unique<Veldbesturing<KontributieRij>>(
        *this, std::vector<Besturingsregel<KontributieRij>>{Bestuur<&KontributieRij::SoortKontributie>("MyComboBox1"),
                                                            Bestuur<&KontributieRij::Kontributie>("Edit2")});
    velden_->Beperk(sessie_.Regels());
    velden_->BeginBij(fieldOf<&KontributieRij::Kontributie>());
    // A member without a contribution shows nothing and has nothing to change.
    if (sessie_.HeeftKontributie()) {
        Edit1->setText(sessie_.Naam());
        velden_->Toon(sessie_.invoer);
    } else {
        // Index -1 leaves the combo box without a selection. LeesInvoer tests the same condition,
        // so these blank boxes are not read into the session.
        MyComboBox1->setCurrentIndex(-1);
        MyComboBox1->setEnabled(false);
        Edit2->setEnabled(false);
    }
    HelpBij(BitBtn2, d_, HelpOnderwerp::LidDebiteurWijzigen);
    BitBtn1->setDefault(true);
    // Qt emits activated only for a choice by the user, so the Toon in the handler cannot set it
    // off again.
    connect(MyComboBox1, &QComboBox::activated, this, &TWijzigFinSpelerForm::MyComboBox1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &TWijzigFinSpelerForm::BitBtn1Click);
    VerbindAnnuleer(*this, BitBtn3);
}

void TWijzigFinSpelerForm::LeesInvoer()
{
    if (!sessie_.HeeftKontributie())
        return;
    for (size_t i = 0; i < velden_->Tabel().size(); ++i)
        LeesVeld(velden_->Besturing(i), velden_->Tabel()[i].veld, sessie_.invoer);
}

void TWijzigFinSpelerForm::MyComboBox1Change(int soort)
{
    // Takes in an amount typed just before, so that KiesSoort works on the current input; Toon
    // then shows what the session made of it.
    LeesInvoer();
    sessie_.KiesSoort(soort);
    velden_->Toon(sessie_.invoer);
}

bool TWijzigFinSpelerForm::Bewaar()
{
    LeesInvoer();
    sessie_.Opslaan();
    switch (sessie_.Afloop()) {
    case KontributieAfloop::Opgeslagen: opgeslagen_ = true; return true;
    case KontributieAfloop::Ongewijzigd: return true;
    case KontributieAfloop::Geweigerd: break;
    }
    // Only a refusal gets here. The amount is selected so that typing replaces it at once.
    Edit2->setFocus();
    Edit2->selectAll();
    return false;
}

void TWijzigFinSpelerForm::BitBtn1Click()
{
    if (Bewaar())
        done(opgeslagen_ ? Accepted : Rejected);
}

// Qt also brings Escape and the window's close button here. The boxes are read before the
// question, because the session cannot otherwise know of unread edits. The result ignores the
// choice made and follows opgeslagen_ alone.
void TWijzigFinSpelerForm::reject()
{
    SessieSluiter(*this, p_.ui, sessie_, p_.Bericht(k::Hmnu, k::Mnu, k::EditorSmnu, k::EditorProg, k::editorbericht::Opslaan))
        .VoorVraag([this] { LeesInvoer(); })
        .Opslag([this] { return Bewaar(); })
        .Uitkomst([this](SluitKeuze) { return opgeslagen_ ? Accepted : Rejected; })
        .Sluit();
}

} // namespace club::financien
