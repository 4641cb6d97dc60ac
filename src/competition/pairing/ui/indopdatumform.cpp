// The choice of the competitions of a date.
#include "indopdatumform.h"

#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/schaal.h"
#include "tekst/plaatsen.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace club {

// gekozen_ is filled from the member competities_, not from the parameter, which has been moved
// from by then. This rests on competities_ being declared before gekozen_ in the class. Starting
// with the full list is what makes any other way of closing keep every competition.
TIndOpDatumForm::TIndOpDatumForm(Programma& p, Diensten& d, std::vector<int> competities, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), competities_(std::move(competities)), gekozen_(competities_)
{
    setObjectName(QStringLiteral("IndOpDatumForm"));
    setWindowTitle(QStringLiteral("Selecteer competities"));
    auto* hoofd = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Competitie:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    hoofd->addWidget(label);
    competitieLijst = new TCheckListBox(this);
    competitieLijst->setObjectName(QStringLiteral("CheckListBox1"));
    competitieLijst->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    for (int c : competities_)
        competitieLijst->addCheckItem(QString::number(c) + QStringLiteral(". ") + p_.Competitiegegevens.Gegevens[c].CompetitieNaam.left(40), true);
    const int regels = int(competities_.size());
    // Fifteen units a row plus five, kept between 80 and 305 before scaling: 3 competitions give
    // 50 and so 80, 10 give 155, 20 or more give 305 and the list scrolls.
    competitieLijst->setFixedHeight(Schaal(*this)(std::max(80, std::min(15 * regels + 5, 305))));
    competitieLijst->setMinimumWidth(320);
    hoofd->addWidget(competitieLijst);
    auto* knoppen = new QHBoxLayout;
    auto* sluit = benoemd::Knop(this, 1, QStyle::SP_CustomBase, QStringLiteral("Sluit af"));
    auto* help = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton, QStringLiteral("Help"));
    sluit->setDefault(true);
    knoppen->addStretch();
    knoppen->addWidget(sluit);
    knoppen->addWidget(help);
    hoofd->addLayout(knoppen);
    connect(sluit, &QPushButton::clicked, this, [this] { NeemKeuzeOver(); });
    connect(help, &QPushButton::clicked, this, [this] {
        ToonHelp(d_, HelpOnderwerp::CompIndOpDatum);
        competitieLijst->setFocus();
    });
    // The text table finds the controls by object name, so this follows their creation and naming.
    LeesObjectTekst(p_, tekst::IndelenOpDatum::plaats, this);
    if (competitieLijst->count() > 0)
        competitieLijst->setCurrentRow(0);
    competitieLijst->setFocus();
}

void TIndOpDatumForm::NeemKeuzeOver()
{
    // Row i stands for competities_[i], as the constructor added the rows in that order; sorting
    // the list would break this. With nothing ticked the choice is empty, which differs from
    // closing another way.
    gekozen_.clear();
    for (int i = 0; i < int(competities_.size()); ++i)
        if (competitieLijst->Checked(i))
            gekozen_.push_back(competities_[size_t(i)]);
    accept();
}

} // namespace club

#include "moc_indopdatumform.cpp"
