// The member list.
#include "ledenlijstform.h"

#include "app/state/programma.h"
#include "app/ui/kit/mycontrols.h"
#include "lidgegevensform.h"
#include "platform/db/database.h"
#include "platform/utils.h"

#include <QLabel>
#include <QPushButton>

namespace club {

namespace {
const QString Toevoegdialoog = QStringLiteral("TLedenToevoegenForm");
const QString Wijzigdialoog = QStringLiteral("TWijzigLidForm");
const QString ExternSorteren = QStringLiteral("TExtSpelersSorterenForm");
} // namespace

TLedenlijstForm::TLedenlijstForm(Programma& p, Diensten& d, QWidget* parent)
    : TPersoonLijstForm(p, d, leden::PersoonLijst::Soort::Leden, parent)
{
    setObjectName(QStringLiteral("LedenlijstForm"));
    setWindowTitle(QStringLiteral("Ledenlijst"));
    Label1->setText(QStringLiteral("Soort leden:"));
    Label2->setText(QStringLiteral("Aantal leden:"));
    MyComboBox1->addItems({QStringLiteral("Alle leden"), QStringLiteral("Seniorleden"), QStringLiteral("Jeugdleden"),
                           QStringLiteral("Overige leden")});
    BitBtn3->setEnabled(d.HeeftDialoog(Toevoegdialoog));
    BitBtn4->setEnabled(d.HeeftDialoog(Wijzigdialoog));
    Start();
    setWindowTitle(windowTitle() + QStringLiteral("  ") + p.Seizoen());
}

void TLedenlijstForm::Uitslag(int resultaat)
{
    herberekening_.intern = herberekening_.intern || resultaat == 1 || resultaat == 8;
    herberekening_.extern_ = herberekening_.extern_ || resultaat == 6 || resultaat == 8;
}

void TLedenlijstForm::Toevoegen()
{
    if (!p_.AlgemeneGegevens.Ledenregistratie && waarschuwing_) {
        p_.ui.message(MessageKind::Warning, Bericht(leden::ledenlijstbericht::LedenregistratieUit));
        waarschuwing_ = false;
    }
    if (const std::optional<int> r = d_.ToonDialoog(Toevoegdialoog, this, 0)) {
        Uitslag(*r);
        Vul();
    }
}

void TLedenlijstForm::Wijzigen()
{
    if (LeegGemeld() || GekozenRijen().empty() || !d_.HeeftDialoog(Wijzigdialoog))
        return;
    StapLijst stappen = Stappen();
    if (const std::optional<int> r = d_.ToonDialoog(Wijzigdialoog, this, stappen.nummers[size_t(stappen.rij)], &stappen)) {
        Uitslag(*r);
        GekozenRij = stappen.rij;
        Vul();
    }
}

void TLedenlijstForm::Afvoeren()
{
    if (LeegGemeld())
        return;
    const std::vector<int> rijen = GekozenRijen();
    if (!rijen.empty())
        GekozenRij = rijen.front();
    std::vector<int> leden;
    for (int r : rijen)
        leden.push_back(lijst_.Nummer(r));
    leden::ZegLidmaatschappenOp(p_, leden, herberekening_);
    Vul();
}

void TLedenlijstForm::Bekijk(int rij)
{
    TLidgegevensForm view(p_, d_, lijst_.Nummer(rij), this);
    view.exec();
    MyListView1->setFocus();
}

void TLedenlijstForm::reject()
{
    try {
        leden::SluitLedenlijst(p_, d_, herberekening_);
    } catch (const db::DbError& e) {
        p_.ui.message(MessageKind::Error, e.message());
    }
    if (herberekening_.extern_) {
        // The federation players' recalculation, when this build has it.
        d_.ToonDialoog(ExternSorteren, this, 0);
        herberekening_.extern_ = false;
    }
    TPersoonLijstForm::reject();
}

} // namespace club
