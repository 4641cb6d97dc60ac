// The new-season dialog.
#include "jaarnieuwform.h"
#include "seasons/ui/seizoenui.h"

#include "app/ui/kit/benoemd.h"
#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/schaal.h"
#include "tekst/seasons.h"
#include "seasons/nieuwseizoen.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

// Asks for the year in which a new season starts and makes that season. ZetJaar writes the field
// and Jaar reads it back, both through the binding jaarVeld_, so that binding has to exist before
// either runs. The arrow buttons and F1 or F2 end up in Stap, which reads the field, moves the
// year and shows it again. The create button runs MaakSeizoen, which reads, checks, asks and then
// makes. The dialog is accepted only when the season was made; after a refusal, a cancelled
// question or a failure it stays open.
TJaarnieuwForm::TJaarnieuwForm(Programma& p, Diensten& d, QWidget* parent) : QDialog(parent), p_(p), d_(d)
{
    setObjectName(QStringLiteral("JaarnieuwForm"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const Schaal S(*this);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(S(15), S(12), S(15), S(10));
    v->setSpacing(S(12));
    seizoenGroep = new QGroupBox(this);
    seizoenGroep->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QHBoxLayout(seizoenGroep);
    g->setContentsMargins(S(15), S(8), S(15), S(10));
    g->setSpacing(0);
    vorigJaar = benoemd::Knop(seizoenGroep, 4, QStyle::SP_ArrowLeft);
    jaarVak = new QLineEdit(seizoenGroep);
    jaarVak->setObjectName(QStringLiteral("Edit1"));
    jaarVak->setMinimumWidth(S(120));
    volgendJaar = benoemd::Knop(seizoenGroep, 5, QStyle::SP_ArrowRight);
    g->addStretch(1);
    g->addWidget(vorigJaar);
    g->addWidget(jaarVak);
    g->addWidget(volgendJaar);
    g->addStretch(1);
    v->addWidget(seizoenGroep);
    v->addStretch(1);
    knoppenbalk = new QWidget(this);
    knoppenbalk->setObjectName(QStringLiteral("Panel1"));
    auto* paneel = new QHBoxLayout(knoppenbalk);
    paneel->setContentsMargins(0, 0, 0, 0);
    helpKnop = benoemd::Knop(knoppenbalk, 2, QStyle::SP_DialogHelpButton);
    helpKnop->setIcon(HelpIcoon());
    maakKnop = benoemd::Knop(knoppenbalk, 1, QStyle::SP_FileDialogNewFolder);
    annuleerKnop = benoemd::Knop(knoppenbalk, 3, QStyle::SP_DialogCancelButton);
    paneel->addWidget(helpKnop);
    paneel->addStretch(1);
    paneel->addWidget(maakKnop);
    paneel->addWidget(annuleerKnop);
    v->addWidget(knoppenbalk);
    maakKnop->setDefault(true);

    connect(vorigJaar, &QPushButton::clicked, this, [this] { Stap(-1); });
    connect(volgendJaar, &QPushButton::clicked, this, [this] { Stap(+1); });
    connect(maakKnop, &QPushButton::clicked, this, &TJaarnieuwForm::MaakSeizoen);
    connect(annuleerKnop, &QPushButton::clicked, this, &QDialog::reject);
    HelpBij(helpKnop, d_, HelpOnderwerp::NieuwSeizoen);

    // "Edit1" is the object name given to jaarVak above, so the two have to change together.
    jaarVeld_ = std::make_unique<Veldbesturing<SeizoenJaar>>(
        *this, std::vector<Besturingsregel<SeizoenJaar>>{Bestuur<&SeizoenJaar::Jaar>("Edit1")});
    jaarVeld_->Beperk(Invoerregels{p.Formaatinstellingen, p.Vandaag, {}, nullptr});

    LeesObjectTekst(p, tekst::Jaarnieuw::plaats, this);
    resize(S(350), S(200));
    setMinimumWidth(S(350));
    // Proposes the year after the current season, 2024 when that is 2023. This has to follow the
    // making of jaarVeld_, which ZetJaar dereferences.
    ZetJaar(p.sel.HuidigJaar + 1);
}

std::optional<int> TJaarnieuwForm::Jaar() const
{
    // The record starts out with the current year and start month; Lees then reads the field into
    // it before JaarVan takes the year out.
    VeldInvoer<SeizoenJaar> in = SeizoenJaarInvoer(p_.sel.HuidigJaar, p_.sel.BeginMaand);
    jaarVeld_->Lees(in);
    return JaarVan(in);
}

// The year in four digits, with the next one when the season does not start in January.
void TJaarnieuwForm::ZetJaar(int jaar)
{
    jaarVeld_->Toon(SeizoenJaarInvoer(jaar, p_.sel.BeginMaand));
    jaarVak->selectAll();
    jaarVak->setFocus();
}

void TJaarnieuwForm::Stap(int stap)
{
    // The step counts from what the field holds now, so 2030 typed by hand and then +1 shows 2031.
    // The range is not checked here but in MaakSeizoen.
    const std::optional<int> jaar = Jaar();
    if (!jaar) {
        p_.ui.message(MessageKind::Warning,
                      p_.Bericht(stap < 0 ? tekst::Jaarnieuw::GeenJaar : tekst::Jaarnieuw::GeenJaarVolgend));
        // Without a readable year there is nothing to step from: the field returns to the proposal
        // and the step itself is dropped.
        ZetJaar(p_.sel.HuidigJaar + 1);
        return;
    }
    ZetJaar(*jaar + stap);
}

void TJaarnieuwForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1)
        return vorigJaar->click();
    if (e->key() == Qt::Key_F2)
        return volgendJaar->click();
    QDialog::keyPressEvent(e);
}

void TJaarnieuwForm::MaakSeizoen()
{
    const std::optional<int> jaar = Jaar();
    // Only Goed gets past this switch, and *jaar further down relies on that: an empty year has to
    // come back as a refusal.
    switch (ControleerNieuwSeizoen(SeizoenVan(p_), jaar)) {
    case NieuwSeizoenKeuze::GeenJaar:
        p_.ui.message(MessageKind::Warning, p_.Bericht(tekst::Jaarnieuw::GeenJaar));
        ZetJaar(p_.sel.HuidigJaar + 1);
        return;
    case NieuwSeizoenKeuze::BuitenBereik:
        p_.ui.message(MessageKind::Warning, p_.Bericht(tekst::Jaarnieuw::BuitenBereik));
        ZetJaar(p_.sel.HuidigJaar + 1);
        return;
    // The field keeps its year here, unlike after the other refusals, so the user can step on from
    // the season that exists.
    case NieuwSeizoenKeuze::Huidig:
    case NieuwSeizoenKeuze::Bestaat:
        p_.ui.message(MessageKind::Information, p_.Bericht(tekst::Jaarnieuw::BestaatAl));
        return;
    case NieuwSeizoenKeuze::Goed: break;
    }
    if (p_.ui.question(MessageKind::Information, p_.Bericht(tekst::Jaarnieuw::VraagMaken), Buttons::OkCancel) != Answer::Ok)
        return;
    bool gemaakt = false;
    {
        // The block ends the life of bezig before accept closes the dialog.
        BusyCursor bezig(p_.ui, BusyCursor::ClearsStatus);
        p_.ui.status(p_.Statustekst(tekst::Jaarnieuw::Maken));
        gemaakt = MaakNieuwSeizoen(FoutMelding{p_.ui, p_.Bericht(tekst::Jaarnieuw::NietGemaakt)}, SeizoenVan(p_), p_.sel, d_, *jaar);
    }
    if (gemaakt)
        accept();
}

} // namespace club

#include "moc_jaarnieuwform.cpp"
