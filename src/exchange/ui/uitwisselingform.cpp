// The frame of the export and import dialogs.
#include "uitwisselingform.h"

#include "app/listkit/filenames.h"
#include "app/state/diensten.h"
#include "app/state/omgeving.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/voortgangform.h"
#include "app/ui/kit/schaal.h"
#include "app/ui/lists/opslaanform.h"
#include "platform/utils.h"
#include "seasons/seizoenbeheer.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace club {

namespace {
// Both bounds are inclusive and tested in KiesItem alone: 2100 is accepted, 2101 refused. The
// previous and next steps ask only whether the list holds the year.
constexpr int EersteJaar = 1980, LaatsteJaar = 2100;
}

// `soort` is kept by address in seizoen_, so it must outlive the dialog; the constants in
// uitwisselingsdialogen do.
TUitwisselingForm::TUitwisselingForm(Programma& p, Diensten& d, const UitwisselingsDialoog& soort, QWidget* parent)
    : TSessieDialoog(parent), p_(p), d_(d), seizoen_(&soort), plaats_(soort.plaats), jaar_(p.sel.HuidigJaar)
{
    // Has to come first: it makes inhoud_, into which the choice row and the progress bar are
    // added.
    Bouw(soort.naam, soort.help);
    keuzeLijst = new TMyComboBox(this);
    keuzeLijst->setToolTip(QStringLiteral("Kies het seizoen."));
    // Creates vorigeKnop, volgendeKnop and keuzeKader, which are null until this call and are used
    // directly below.
    Keuzerij(keuzeLijst);
    vorigeKnop->setToolTip(QStringLiteral("Vorig seizoen (F1)."));
    volgendeKnop->setToolTip(QStringLiteral("Volgend seizoen (F2)."));
    keuzeKader->setTitle(QStringLiteral("Seizoen:"));
    connect(vorigeKnop, &QPushButton::clicked, this, &TUitwisselingForm::VorigJaar);
    connect(volgendeKnop, &QPushButton::clicked, this, &TUitwisselingForm::VolgendJaar);
    // QComboBox emits activated only for a choice by the user, so the setCurrentIndex in ZetJaar
    // does not come back into KiesItem.
    connect(keuzeLijst, qOverload<int>(&QComboBox::activated), this, &TUitwisselingForm::KiesItem);
    if (soort.importeren) {
        voortgangsbalk = new TVoortgangsBalk(this);
        inhoud_->addWidget(voortgangsbalk);
    }
    // The cast holds because Bouw installed a QVBoxLayout. The stretch takes spare height at the
    // bottom, keeping the controls together at the top.
    static_cast<QVBoxLayout*>(layout())->addStretch(1);
    LeesObjectTekst(p_, plaats_, this);
    VulSeizoenen();
    const Schaal S(*this);
    resize(S(350), S((soort.importeren ? 200 : 170)));
    setMinimumWidth(S(350));
}

// Leaves seizoen_ null and makes no choice row. A dialog that adds one with Keuzerij must connect
// its own handlers: VorigJaar, VolgendJaar and KiesItem read their messages through seizoen_.
TUitwisselingForm::TUitwisselingForm(Programma& p, Diensten& d, const Bestandsdialoog& soort, QWidget* parent)
    : TSessieDialoog(parent), p_(p), d_(d), plaats_(soort.plaats), jaar_(p.sel.HuidigJaar)
{
    Bouw(soort.naam, soort.help);
    // The dialog's own controls take the room the window gives.
    static_cast<QVBoxLayout*>(layout())->setStretchFactor(inhoud_, 1);
}

SessieSluiter TUitwisselingForm::Sluiter()
{
    return SessieSluiter(*this, p_.ui, NietsTeBewerken(), QString());
}

// The part both constructors share. It may use neither seizoen_ nor the choice row, since a dialog
// of its own file has no season and the row is made later, if at all.
void TUitwisselingForm::Bouw(const char* naam, HelpOnderwerp help)
{
    setObjectName(QString::fromLatin1(naam));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const Schaal S(*this);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(S(15), S(10), S(15), S(12));
    v->setSpacing(S(10));

    knoppenPaneel = new QWidget(this);
    knoppenPaneel->setObjectName(QStringLiteral("Panel1"));
    knoppen_ = new QHBoxLayout(knoppenPaneel);
    knoppen_->setContentsMargins(0, 0, 0, 0);
    uitvoerKnop = benoemd::Knop(knoppenPaneel, 1, QStyle::SP_DialogSaveButton, QStringLiteral("Sla op en sluit af"), QStringLiteral("Sla op en sluit af"));
    helpKnop = benoemd::Knop(knoppenPaneel, 2, QStyle::SP_DialogHelpButton, QString(), QStringLiteral("Help"));
    helpKnop->setIcon(HelpIcoon());
    annuleerKnop = benoemd::Knop(knoppenPaneel, 3, QStyle::SP_DialogCancelButton, QString(), QStringLiteral("Annuleer"));
    knoppen_->addWidget(uitvoerKnop);
    knoppen_->addWidget(helpKnop);
    knoppen_->addWidget(annuleerKnop);
    knoppen_->addStretch(1);
    v->addWidget(knoppenPaneel);
    inhoud_ = new QVBoxLayout;
    inhoud_->setSpacing(S(10));
    v->addLayout(inhoud_);

    uitvoerKnop->setDefault(true);
    // The lambda reads voortgangsbalk at the click, not here, where it is still null: the season
    // constructor makes the bar after Bouw. `balk` is a local so that it spans the whole of
    // Uitvoeren.
    connect(uitvoerKnop, &QPushButton::clicked, this, [this] {
        // A season's import shows its job on the dialog's own bar; the others in the kit's progress window.
        BalkVoorTaken balk(p_.ui, voortgangsbalk);
        Uitvoeren();
    });
    HelpBij(helpKnop, d_, help);
    connect(annuleerKnop, &QPushButton::clicked, this, &QDialog::reject);

    // A default that can be replaced once the dialog is constructed. A cancelled file dialog
    // returns an empty string, which KiesBestand takes as no choice.
    KiesImportBestand = [this](const QString& start, const QString& filter) {
        return QFileDialog::getOpenFileName(this, QString(), start, filter);
    };
    // exec blocks until the dialog closes, so Verstuurd is final when read and the scratch file of
    // BiedAan still exists meanwhile.
    BiedExportAan = [this](const QString& bestand, const QString& naam) {
        TOpslaanForm f(p_, d_, this);
        f.SourceFile = bestand;
        f.DestinationFile = naam;
        f.exec();
        return f.Verstuurd;
    };
}

void TUitwisselingForm::Keuzerij(TMyComboBox* lijst)
{
    const Schaal S(*this);
    keuzeKader = new QGroupBox(this);
    keuzeKader->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QHBoxLayout(keuzeKader);
    g->setContentsMargins(S(15), S(8), S(15), S(10));
    g->setSpacing(S(4));
    vorigeKnop = benoemd::Knop(keuzeKader, 4, QStyle::SP_ArrowLeft);
    // The list may arrive with another parent; from here the group box owns and deletes it.
    lijst->setParent(keuzeKader);
    lijst->setObjectName(QStringLiteral("MyComboBox1"));
    lijst->setMinimumWidth(S(110));
    lijst->setMaxVisibleItems(20);
    volgendeKnop = benoemd::Knop(keuzeKader, 5, QStyle::SP_ArrowRight);
    g->addWidget(vorigeKnop);
    g->addWidget(lijst, 1);
    g->addWidget(volgendeKnop);
    auto* midden = new QHBoxLayout;
    // Equal stretches on both sides keep the group centred instead of letting it fill the width.
    midden->addStretch(1);
    midden->addWidget(keuzeKader);
    midden->addStretch(1);
    inhoud_->addLayout(midden);
}

QString TUitwisselingForm::VoorgesteldeNaam() const
{
    return seizoen_ ? uitwisseling::BestandsNaam(seizoen_->soort, jaar_) : QString();
}

// Each item carries its year as data, which findData searches for. ZetJaar comes last because it
// needs the filled list.
void TUitwisselingForm::VulSeizoenen()
{
    keuzeLijst->clear();
    for (const int jaar : Seizoenen(Omgeving::Van(p_)))
        keuzeLijst->addItem(SeizoenTekst(jaar, p_.sel.BeginMaand), jaar);
    keuzeLijst->StartSearch();
    keuzeLijst->SetStartPos(1);
    ZetJaar(jaar_);
}

// Keeps jaar_ and the list in step. With 2023 and 2022 listed, asking for 2025 finds nothing,
// selects entry 0 and sets jaar_ to 2023. With an empty list nothing is selected and jaar_ stays
// as asked.
void TUitwisselingForm::ZetJaar(int jaar)
{
    jaar_ = jaar;
    const int i = keuzeLijst->findData(jaar);
    keuzeLijst->setCurrentIndex(i >= 0 ? i : (keuzeLijst->count() > 0 ? 0 : -1));
    if (i < 0 && keuzeLijst->count() > 0)
        jaar_ = keuzeLijst->itemData(0).toInt();
    keuzeLijst->setFocus();
}

void TUitwisselingForm::VorigJaar()
{
    // Only the adjacent year counts: from 2020 with 2018 but no 2019 listed, the message appears
    // and 2020 stays. The list itself still reaches 2018.
    if (keuzeLijst->findData(jaar_ - 1) < 0) {
        p_.ui.message(seizoen_->geenSeizoenSoort, p_.Bericht(seizoen_->geenSeizoen));
        keuzeLijst->setFocus();
        return;
    }
    ZetJaar(jaar_ - 1);
}

void TUitwisselingForm::VolgendJaar()
{
    if (keuzeLijst->findData(jaar_ + 1) < 0) {
        p_.ui.message(seizoen_->geenSeizoenSoort, p_.Bericht(seizoen_->geenSeizoen));
        keuzeLijst->setFocus();
        return;
    }
    ZetJaar(jaar_ + 1);
}

void TUitwisselingForm::KiesItem(int index)
{
    bool ok = false;
    // The season is the item's value: its text starts with the calendar year the season begins in.
    const int jaar = keuzeLijst->itemData(index).toInt(&ok);
    // An index outside the list gives an invalid value, for which toInt reports failure; the
    // choice then stays as it was.
    if (!ok)
        return;
    if (jaar < EersteJaar || jaar > LaatsteJaar) {
        p_.ui.message(seizoen_->buitenBereikSoort, p_.Bericht(seizoen_->buitenBereik));
        // The combo box already shows the refused entry, so it is set back to the season still in
        // force.
        ZetJaar(jaar_);
        return;
    }
    ZetJaar(jaar);
}

// The keys go through click(), so they follow the buttons' own connections and do nothing on a
// disabled button. The null tests serve dialogs without a choice row.
void TUitwisselingForm::Toetsdruk(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1 && vorigeKnop) {
        vorigeKnop->click();
        return;
    }
    if (e->key() == Qt::Key_F2 && volgendeKnop) {
        volgendeKnop->click();
        return;
    }
    TSessieDialoog::Toetsdruk(e);
}

Aanbod TUitwisselingForm::BiedAan(const QByteArray& document, const QString& naam, const QString& fout)
{
    // The scratch file and its folder go when the save-and-send dialog has closed.
    listkit::ScratchFile kladblad;
    QString reden;
    if (!kladblad.write(document, &reden)) {
        p_.ui.message(MessageKind::Error, fout.isEmpty() ? reden : fout.arg(reden));
        return Aanbod::NietGeschreven;
    }
    // kladblad is destroyed on return, so a replacement for BiedExportAan must have finished with
    // the file by the time it returns.
    return BiedExportAan(kladblad.path(), naam) ? Aanbod::Verstuurd : Aanbod::Aangeboden;
}

bool TUitwisselingForm::BiedAan(const QByteArray& document)
{
    // Closing the save-and-send dialog without sending still gives true; only a failed write gives
    // false.
    return BiedAan(document, VoorgesteldeNaam()) != Aanbod::NietGeschreven;
}

QString TUitwisselingForm::KiesBestand(SoortBestand soort, const QString& naam, const QString& filter)
{
    const QString map = OpslaanMap(p_, soort);
    const QString bestand = KiesImportBestand(naam.isEmpty() ? map : QDir(map).filePath(naam), filter);
    if (bestand.isEmpty())
        return {};
    // Reached only after a real choice, so cancelling leaves the remembered folder alone.
    OnthoudMap(p_, soort, bestand);
    return bestand;
}

QString TUitwisselingForm::KiesBestand()
{
    // Proposes the name an export of the same season gets, both coming from VoorgesteldeNaam.
    return KiesBestand(SoortBestand::Export, VoorgesteldeNaam(), QStringLiteral("Export files (*.EXP *.exp)"));
}

Progress TUitwisselingForm::Voortgang()
{
    // A function that does nothing, rather than an empty one, lets a job report progress without
    // first testing for a bar.
    if (!voortgangsbalk)
        return [](int, int) {};
    return voortgangsbalk->Voortgang();
}

} // namespace club
