// The season choice dialog.
#include "kopieerjaarform.h"

#include "app/ui/kit/helpicoon.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/knopiconen.h"
#include "seasons/poorten.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

TKopieerJaarForm::TKopieerJaarForm(Programma& p, Diensten& d, QWidget* parent) : QDialog(parent), d_(d)
{
    setObjectName(QStringLiteral("KopieerJaarForm"));
    setWindowTitle(QStringLiteral("Maak nieuwe jaargegevens"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const double schaal = logicalDpiX() / 96.0;
    auto S = [schaal](int px) { return qRound(px * schaal); };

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
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setText(QStringLiteral(
        "Door wijziging van de startmaand is het actuele jaar gewijzigd. Omdat er voor het nieuwe jaar geen "
        "gegevens aanwezig zijn worden deze nu aangemaakt. Geef aan op welke manier dit moet gebeuren."));
    Label1->setFixedWidth(S(380));
    boven->addWidget(Label1, 1);
    v->addLayout(boven);

    auto* knoppen = new QHBoxLayout;
    knoppen->setSpacing(S(8));
    auto knop = [&](QWidget* ouder, int nr, QStyle::StandardPixmap plaatje, const QString& tekst, const QString& hint) {
        auto* b = new QPushButton(ouder);
        b->setObjectName(QStringLiteral("BitBtn%1").arg(nr));
        b->setIcon(StandaardIcoon(this, plaatje));
        b->setText(tekst);
        b->setToolTip(hint);
        b->setAutoDefault(false);
        return b;
    };
    BitBtn3 = knop(this, 3, QStyle::SP_ArrowRight, QStringLiteral("Jaargegevens overzetten."),
                   QStringLiteral("Alle gegevens van het actuele jaar overzetten naar het nieuwe jaar."));
    BitBtn2 = knop(this, 2, QStyle::SP_FileDialogNewFolder, QStringLiteral("Jaargegevens toevoegen"),
                   QStringLiteral("Nieuwe jaargegevens aanmaken op basis van gegevens van het actuele jaar."));
    BitBtn3->setDefault(true);
    knoppen->addWidget(BitBtn3);
    knoppen->addWidget(BitBtn2);
    knoppen->addStretch(1);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* paneel = new QHBoxLayout(Panel1);
    paneel->setContentsMargins(0, 0, 0, 0);
    BitBtn1 = knop(Panel1, 1, QStyle::SP_DialogHelpButton, QString(), QStringLiteral("Help"));
    BitBtn1->setIcon(HelpIcoon());
    paneel->addWidget(BitBtn1);
    knoppen->addWidget(Panel1);
    v->addLayout(knoppen);

    connect(BitBtn1, &QPushButton::clicked, this, &TKopieerJaarForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TKopieerJaarForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TKopieerJaarForm::BitBtn3Click);

    LeesObjectTekst(p, 1, 1, 1, 1, this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    BitBtn3->setFocus();
}

void TKopieerJaarForm::BitBtn1Click()
{
    d_.ToonHelp(HelpBestandsnaam(HelpOnderwerp::JaarKopieren));
}

void TKopieerJaarForm::BitBtn2Click()
{
    antwoord_ = Answer::No;
    done(int(seizoenen::KopieerJaarKeuze::NieuwSeizoen));
}

void TKopieerJaarForm::BitBtn3Click()
{
    antwoord_ = Answer::Yes;
    done(int(seizoenen::KopieerJaarKeuze::Verplaatsen));
}

} // namespace club

#include "moc_kopieerjaarform.cpp"
