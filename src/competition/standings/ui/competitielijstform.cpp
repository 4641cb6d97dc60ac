// The frame of the list dialogs that look at one competition.
#include "competitielijstform.h"

#include "competitiekeuze.h"

#include "app/records/competitiegeg.h"
#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "competition/ronden.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

TCompetitieLijstForm::TCompetitieLijstForm(Programma& p, Diensten& d, const LijstFrameOpzet& opzet, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), sel_(p.sel)
{
    auto* v = new QVBoxLayout(this);
    balk_ = new QHBoxLayout;
    SluitKnop = benoemd::Knop(this, 1, QStyle::SP_DialogCloseButton);
    HelpKnop = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton);
    TekstKnop = benoemd::Knop(this, 3, QStyle::SP_FileIcon);
    // Numbers the buttons from here on, the optional HTML button taking one when present: print is
    // 5 with it and 4 without.
    int nr = 4;
    if (opzet.html)
        HtmlKnop = benoemd::Knop(this, nr++, QStyle::SP_FileLinkIcon);
    PrintKnop = benoemd::Knop(this, nr++, QStyle::SP_DialogSaveButton);
    PrintKnop->setIcon(PrintIcoon());
    JpgKnop = benoemd::Knop(this, nr++, QStyle::SP_FileDialogDetailedView);
    JpgKnop->setIcon(JpgIcoon());
    // HtmlKnop is null when the dialog offers no HTML, hence the test before adding.
    for (QPushButton* k : {SluitKnop, HelpKnop, TekstKnop, HtmlKnop, PrintKnop, JpgKnop})
        if (k)
            balk_->addWidget(k);
    balk_->addStretch(1);

    // The choosers in the order they stand (and are stepped through with the tab key): the cycle, then
    // the competition. The competition's step buttons are numbered first.
    const int competitieNr = nr;
    LabelCyclus = new QLabel(QStringLiteral("Cyclus:"), this);
    LabelCyclus->setObjectName(QLatin1String(opzet.cyclusLabel));
    // Numbers follow competitieNr, not the place on the bar. With the HTML button competitieNr is
    // 7: the competition's buttons are 7 and 8, the cycle's 9 and 10. Without it they are 6 and 7,
    // then 8 and 9.
    VorigeCyclusKnop = benoemd::Knop(this, competitieNr + 2, QStyle::SP_ArrowLeft);
    Cycli = new TMyComboBox(this);
    Cycli->setObjectName(QLatin1String(opzet.cyclusKeuze));
    Cycli->setMinimumWidth(50);
    VolgendeCyclusKnop = benoemd::Knop(this, competitieNr + 3, QStyle::SP_ArrowRight);
    CompetitieLabel = new QLabel(QStringLiteral("Competitie:"), this);
    CompetitieLabel->setObjectName(QLatin1String(opzet.competitieLabel));
    VorigeCompetitieKnop = benoemd::Knop(this, competitieNr, QStyle::SP_ArrowLeft);
    Competities = new TCompetitieKeuze(this);
    Competities->setObjectName(QStringLiteral("MyComboBox1"));
    Competities->setMinimumWidth(opzet.competitieBreedte);
    VolgendeCompetitieKnop = benoemd::Knop(this, competitieNr + 1, QStyle::SP_ArrowRight);
    for (QWidget* w : std::initializer_list<QWidget*>{LabelCyclus, VorigeCyclusKnop, Cycli, VolgendeCyclusKnop, CompetitieLabel,
                                                      VorigeCompetitieKnop, Competities, VolgendeCompetitieKnop})
        balk_->addWidget(w);
    v->addLayout(balk_);

    midden_ = new QHBoxLayout;
    Lijstweergave = benoemd::VasteLijst(this);
    // The list's events pass through this dialog's eventFilter before the list handles them.
    Lijstweergave->installEventFilter(this);
    midden_->addWidget(Lijstweergave, 1);
    v->addLayout(midden_, 1);

    uitvoer_ = std::make_unique<LijstUitvoer>(p, d, this, opzet.leeg);
    // The output object works on this list widget, so it has to be set before one of the output
    // buttons can be used.
    uitvoer_->Lijstweergave = Lijstweergave;

    connect(SluitKnop, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpKnop, &QPushButton::clicked, this, [this] { ToonHelp(d_, HelpPagina()); });
    connect(TekstKnop, &QPushButton::clicked, this, &TCompetitieLijstForm::MaakTekstbestand);
    if (HtmlKnop)
        connect(HtmlKnop, &QPushButton::clicked, this, &TCompetitieLijstForm::MaakHTMLbestand);
    connect(PrintKnop, &QPushButton::clicked, this, &TCompetitieLijstForm::PrintLijst);
    connect(JpgKnop, &QPushButton::clicked, this, &TCompetitieLijstForm::SlaOpAlsJPG);
    // The stepper gets functions instead of values, so it asks for the current competition when it
    // needs it and goes through the same KiesCompetitie as a choice in the box.
    competitieStap = CompetitieStap(Competities, [this] { return sel_.HuidigeGroep; }, [this](int groep) { KiesCompetitie(groep); });
    competitieStap.Verbind(VorigeCompetitieKnop, VolgendeCompetitieKnop);
    connect(VorigeCyclusKnop, &QPushButton::clicked, this, &TCompetitieLijstForm::VorigeCyclus);
    connect(VolgendeCyclusKnop, &QPushButton::clicked, this, &TCompetitieLijstForm::VolgendeCyclus);
    connect(Competities, &TCompetitieKeuze::Gekozen, this, [this](int groep) {
        // While bezig_ is set, a signal from the chooser does not start another choice, which
        // keeps a change in progress from being entered again.
        if (!bezig_)
            KiesCompetitie(groep);
    });
    // The activated signal comes from a choice by the user and not from filling the box in code.
    // The cycle is taken from the item's text, since the box lists just the cycles that have
    // begun; a text without a number is ignored.
    connect(Cycli, &QComboBox::activated, this, [this](int index) {
        if (const auto cyclus = GekozenNummer(Cycli, index); cyclus && !bezig_)
            KiesCyclus(*cyclus);
    });
}

// Defined here, where LijstUitvoer is a complete type, as a std::unique_ptr needs to delete its
// object.
TCompetitieLijstForm::~TCompetitieLijstForm() = default;

bool TCompetitieLijstForm::MaakTekstbestand()
{
    // The text file has a description of its own; the HTML, print and JPG output share
    // Beschrijving.
    return uitvoer_->MaakTekstbestand(TekstBeschrijving());
}

bool TCompetitieLijstForm::MaakHTMLbestand()
{
    return uitvoer_->MaakHTMLbestand(Beschrijving());
}

bool TCompetitieLijstForm::PrintLijst()
{
    const listkit::ListDescription lijst = Beschrijving();
    // Afdrukbaar is asked just for a list with rows and can stop the output, giving false. An
    // empty list goes straight on to uitvoer_. SlaOpAlsJPG keeps the same rule.
    if (lijst.hasRows() && !Afdrukbaar())
        return false;
    return uitvoer_->PrintLijst(lijst);
}

bool TCompetitieLijstForm::SlaOpAlsJPG()
{
    const listkit::ListDescription lijst = Beschrijving();
    if (lijst.hasRows() && !Afdrukbaar())
        return false;
    return uitvoer_->SlaOpAlsJPG(lijst);
}

void TCompetitieLijstForm::VorigeCyclus()
{
    // Cycles count from 1, so at the first one the button does nothing.
    if (sel_.HuidigeCyclus > 1)
        KiesCyclus(sel_.HuidigeCyclus - 1);
}

void TCompetitieLijstForm::VolgendeCyclus()
{
    const TGroepgegRij& c = Comp();
    // The count is tested first, so CyclusBegonnen is not asked about a cycle beyond the last. In
    // cycle 2 of 4 the step is made once cycle 3 has begun; until then the choice stays, matching
    // what VulCyclusKeuze lists.
    if (sel_.HuidigeCyclus < c.AantalCycli && CyclusBegonnen(c, sel_.HuidigeCyclus + 1))
        KiesCyclus(sel_.HuidigeCyclus + 1);
}

} // namespace club
