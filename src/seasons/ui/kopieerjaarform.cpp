// The season choice dialog.
#include "kopieerjaarform.h"

#include "app/ui/kit/helpicoon.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/schaal.h"
#include "seasons/poorten.h"
#include "tekst/algemeenform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

// Puts a choice between two ways of filling a new year to the user and changes no season data
// itself. Each of the two choice buttons records its answer in antwoord_ and then closes the
// dialog through done with its own KopieerJaarKeuze value, so the caller can read the choice from
// the result code or from Antwoord. Help leaves both alone and the dialog open. Since reject does
// nothing, those two buttons are the ways out that this class offers.
TKopieerJaarForm::TKopieerJaarForm(Programma& p, Diensten& d, QWidget* parent) : QDialog(parent), d_(d)
{
    setObjectName(QStringLiteral("KopieerJaarForm"));
    setWindowTitle(QStringLiteral("Maak nieuwe jaargegevens"));
    // CustomizeWindowHint drops the default title bar buttons, so leaving out
    // WindowCloseButtonHint is what takes the close box away.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const Schaal S(*this);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(S(12), S(12), S(12), S(10));
    v->setSpacing(S(12));

    auto* boven = new QHBoxLayout;
    boven->setSpacing(S(12));
    auto* icoon = new QLabel(this);
    icoon->setObjectName(QStringLiteral("Image1"));
    icoon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(S(32), S(32)));
    icoon->setAlignment(Qt::AlignTop);
    boven->addWidget(icoon);
    vraagLabel = new QLabel(this);
    vraagLabel->setObjectName(QStringLiteral("Label1"));
    vraagLabel->setWordWrap(true);
    vraagLabel->setText(QStringLiteral(
        "Door wijziging van de startmaand is het actuele jaar gewijzigd. Omdat er voor het nieuwe jaar geen "
        "gegevens aanwezig zijn worden deze nu aangemaakt. Geef aan op welke manier dit moet gebeuren."));
    // The wrapped text needs a definite width, from which its height and then the size of the
    // whole dialog follow.
    vraagLabel->setFixedWidth(S(380));
    boven->addWidget(vraagLabel, 1);
    v->addLayout(boven);

    auto* knoppen = new QHBoxLayout;
    knoppen->setSpacing(S(8));
    verplaatsKnop = benoemd::Knop(this, 3, QStyle::SP_ArrowRight, QStringLiteral("Jaargegevens overzetten."),
                   QStringLiteral("Alle gegevens van het actuele jaar overzetten naar het nieuwe jaar."));
    nieuwSeizoenKnop = benoemd::Knop(this, 2, QStyle::SP_FileDialogNewFolder, QStringLiteral("Jaargegevens toevoegen"),
                   QStringLiteral("Nieuwe jaargegevens aanmaken op basis van gegevens van het actuele jaar."));
    verplaatsKnop->setDefault(true);
    knoppen->addWidget(verplaatsKnop);
    knoppen->addWidget(nieuwSeizoenKnop);
    knoppen->addStretch(1);
    knoppenPaneel = new QWidget(this);
    knoppenPaneel->setObjectName(QStringLiteral("Panel1"));
    auto* paneel = new QHBoxLayout(knoppenPaneel);
    paneel->setContentsMargins(0, 0, 0, 0);
    helpKnop = benoemd::Knop(knoppenPaneel, 1, QStyle::SP_DialogHelpButton, QString(), QStringLiteral("Help"));
    paneel->addWidget(helpKnop);
    knoppen->addWidget(knoppenPaneel);
    v->addLayout(knoppen);

    connect(helpKnop, &QPushButton::clicked, this, &TKopieerJaarForm::Help);
    connect(nieuwSeizoenKnop, &QPushButton::clicked, this, &TKopieerJaarForm::NieuwSeizoen);
    connect(verplaatsKnop, &QPushButton::clicked, this, &TKopieerJaarForm::VerplaatsGegevens);

    LeesObjectTekst(p, tekst::KopieerJaar::plaats, this);
    // The dialog takes the size its layout asks for and the user cannot resize it, so no resize
    // call is needed.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // In a QDialog a focused push button can take over the default role, so the focus goes to the
    // button that is already the default.
    verplaatsKnop->setFocus();
}

void TKopieerJaarForm::Help()
{
    ToonHelp(d_, HelpOnderwerp::JaarKopieren);
}

void TKopieerJaarForm::NieuwSeizoen()
{
    // The answer is set before done, because done ends the dialog and the caller may read Antwoord
    // straight after. No is also the starting value, so only the result code shows that this
    // button was pressed.
    antwoord_ = Answer::No;
    done(int(seizoenen::KopieerJaarKeuze::NieuwSeizoen));
}

void TKopieerJaarForm::VerplaatsGegevens()
{
    antwoord_ = Answer::Yes;
    done(int(seizoenen::KopieerJaarKeuze::Verplaatsen));
}

} // namespace club

#include "moc_kopieerjaarform.cpp"
