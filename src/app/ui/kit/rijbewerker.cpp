/*
 * Lays out a row dialog and lets wijzigen_, fixed at construction, decide what its buttons do. A
 * subclass adds its boxes through Rij() and then the buttons through Knoppenbalk(). Stepping to
 * another row and closing both ask over the same session, bewerking_, which looks at the boxes
 * through Ingevuld(). Whether rows were added or stored on the way decides if the dialog ends
 * accepted.
 */
#include "rijbewerker.h"

#include "benoemd.h"
#include "helpicoon.h"
#include "registerlijst.h"
#include "sluitvraag.h"
#include "tabvolgorde.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace club {

TRijBewerker::TRijBewerker(QWidget* parent, UserInterface& ui, bool wijzigen, const QString& naam, bool stappen)
    : TSessieDialoog(parent), ui_(ui), wijzigen_(wijzigen), stappen_(wijzigen && stappen)
{
    setObjectName(naam);
    kolom_ = new QVBoxLayout(this);
    rooster_ = new QGridLayout;
    kolom_->addLayout(rooster_);
}

QLabel* TRijBewerker::Rij(const QString& tekst, QWidget* vak)
{
    // Labels count from 1 and grid rows from 0, so the first box gets label number 1 in grid row
    // 0.
    QLabel* l = benoemd::Label(this, rijen_ + 1, tekst, vak);
    rooster_->addWidget(l, rijen_, 0);
    rooster_->addWidget(vak, rijen_, 1);
    ++rijen_;
    return l;
}

void TRijBewerker::Knoppenbalk()
{
    if (stappen_) {
        VorigeKnop = benoemd::Knop(this, 4, QStyle::SP_ArrowLeft);
        VolgendeKnop = benoemd::Knop(this, 5, QStyle::SP_ArrowRight);
    }
    helpKnop = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton);
    helpKnop->setIcon(HelpIcoon());
    sluitOfOpslaanKnop = benoemd::Knop(this, 1, wijzigen_ ? QStyle::SP_DialogSaveButton : QStyle::SP_DialogCloseButton);
    voegToeOfAnnuleerKnop = benoemd::Knop(this, 3, wijzigen_ ? QStyle::SP_DialogCancelButton : QStyle::SP_DialogSaveButton);
    auto* balk = new QHBoxLayout;
    if (stappen_) {
        balk->addWidget(VorigeKnop);
        balk->addWidget(VolgendeKnop);
        connect(VorigeKnop, &QPushButton::clicked, this, [this] { Stap(-1); });
        connect(VolgendeKnop, &QPushButton::clicked, this, [this] { Stap(1); });
        ZetStapknoppen();
    }
    balk->addWidget(helpKnop);
    balk->addStretch(1);
    balk->addWidget(wijzigen_ ? sluitOfOpslaanKnop : voegToeOfAnnuleerKnop);
    balk->addWidget(wijzigen_ ? voegToeOfAnnuleerKnop : sluitOfOpslaanKnop);
    kolom_->addLayout(balk);
    if (wijzigen_) {
        sluitOfOpslaanKnop->setDefault(true);
        connect(sluitOfOpslaanKnop, &QPushButton::clicked, this, &TRijBewerker::SlaOpEnSluit);
        // Cancel asks before typed changes go, as Escape and the close box do.
        connect(voegToeOfAnnuleerKnop, &QPushButton::clicked, this, &QDialog::reject);
    } else {
        voegToeOfAnnuleerKnop->setDefault(true);
        connect(voegToeOfAnnuleerKnop, &QPushButton::clicked, this, &TRijBewerker::VoegToe);
        connect(sluitOfOpslaanKnop, &QPushButton::clicked, this, &QDialog::reject);
    }
    ZetTabVolgorde(*this);
}

void TRijBewerker::StapLangs(TRegisterLijst* lijst)
{
    // A dialog without step buttons drops the list. Without a list, or with an empty one,
    // ToonRij() gets number 0.
    lijst_ = stappen_ ? lijst : nullptr;
    ToonRij(lijst_ ? lijst_->Nummer(lijst_->HuidigeRij()) : 0);
    ZetStapknoppen();
}

void TRijBewerker::ZetStapknoppen()
{
    // StapLangs() may run before the buttons exist; Knoppenbalk() then calls this again once it
    // has made them.
    if (!VorigeKnop)
        return;
    VorigeKnop->setVisible(lijst_ != nullptr);
    VolgendeKnop->setVisible(lijst_ != nullptr);
    if (!lijst_)
        return;
    const int rij = lijst_->HuidigeRij();
    VorigeKnop->setEnabled(rij > 0);
    VolgendeKnop->setEnabled(rij + 1 < lijst_->Rijen());
}

void TRijBewerker::Stap(int richting)
{
    if (!lijst_)
        return;
    const int rij = lijst_->HuidigeRij() + richting;
    // With 5 rows, a step of 1 from row 4 gives 5 and ends here, before any question is asked.
    if (rij < 0 || rij >= lijst_->Rijen())
        return;
    // Another row leaves the one shown: asked as closing is.
    if (!MagVerder(ui_, bewerking_, Sluitvraag()))
        return;
    // After a No the typed text is still in the boxes, because this session's Annuleer() does
    // nothing; ToonRij() has to replace it.
    lijst_->ZetHuidigeRij(rij);
    ToonRij(lijst_->Nummer(rij));
    ZetStapknoppen();
}

void TRijBewerker::SlaOpEnSluit()
{
    // SlaOp() may also return true because nothing was changed. Then bewaard_ is still false,
    // unless an earlier step stored something, and the dialog ends rejected.
    if (SlaOp())
        done(bewaard_ ? Accepted : Rejected);
}

// The outcome is worked out when the dialog ends, after a possible store. An add dialog that added
// two rows and then drops a third still ends accepted.
SessieSluiter TRijBewerker::Sluiter()
{
    // Rows added or stored before count, also when the user then drops what was typed.
    return SessieSluiter(*this, ui_, bewerking_, Sluitvraag())
        .Uitkomst([this](SluitKeuze) { return toegevoegd_ || bewaard_ ? Accepted : Rejected; });
}

} // namespace club
