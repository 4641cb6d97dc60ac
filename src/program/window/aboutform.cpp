// The about boxes.
#include "aboutform.h"

#include "voorplaat.h"

#include "app/records/editie.h"
#include "app/state/hoofdvenster.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/formteksten.h"
#include "platform/format.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace club {

namespace {

QLabel* OverPlaatje(QWidget* ouder, const QString& naam, const QString& tekst, int pixels, int top, int hoogte)
{
    auto* l = new QLabel(tekst, ouder);
    l->setObjectName(naam);
    QFont f = l->font();
    f.setPixelSize(pixels);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(true);
    l->setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    l->setGeometry(8, top, 292 - 16, hoogte);
    return l;
}

} // namespace

TAboutForm::TAboutForm(Programma& p, tekst::Plaats plaats, const QString& naam, const QString& omschrijving,
                       const QString& plaatje, QWidget* parent)
    : QDialog(parent), p_(p), plaats_(plaats), ontwerpVersie_(QStringLiteral("Versie:"))
{
    setWindowTitle(QStringLiteral("Info"));
    // A fixed box in design pixels: the picture and the texts over it are laid out for this size.
    setFixedSize(292, 273);

    auto* plaat = new Voorplaat(this);
    plaat->setGeometry(0, 36, 292, 237);
    plaat->Toon(p.mappen.ProgrammaMap + plaatje);

    sluitKnop = benoemd::Knop(this, 1, QStyle::SP_DialogCloseButton, QString(), QStringLiteral("Sluit af"));
    sluitKnop->setGeometry(4, 4, 28, 28);
    sluitKnop->setDefault(true);
    connect(sluitKnop, &QPushButton::clicked, this, &QDialog::accept);

    editieLabel = OverPlaatje(this, QStringLiteral("Label1"), naam, 32, 66, 40);
    doelLabel = OverPlaatje(this, QStringLiteral("Label2"), omschrijving, 16, 108, 44);
    versieLabel = OverPlaatje(this, QStringLiteral("Label5"), ontwerpVersie_, 13, 152, 20);
}

QString TAboutForm::VersieTekst()
{
    // The version is written the same way in every language: with a point, as the caption does.
    FormatSettings fs;
    fs.DecimalSeparator = QLatin1Char('.');
    fs.ThousandSeparator = QLatin1Char(',');
    const int versie = Versienummer * 100 + SubVersienummer * 10;
    return FloatToStrF(versie / 1000.0, FloatFormat::Fixed, 15, 3, fs);
}

void TAboutForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TAboutForm::FormActivate()
{
    // The text pass sets the word "Versie:" again; without a text the design word is the start,
    // so that showing the box again never adds the version twice.
    versieLabel->setText(ontwerpVersie_);
    LeesObjectTekst(p_, plaats_, this);
    versieLabel->setText(versieLabel->text() + QLatin1Char(' ') + VersieTekst());
}

TAboutTesmarForm::TAboutTesmarForm(Programma& p, QWidget* parent)
    : TAboutForm(p, tekst::Info::plaats, QStringLiteral("Tesmar"),
                 QStringLiteral("Informatiesysteem  voor een schaakclub of -vereniging"), EigenVoorplaat(TProgramma::Schaken),
                 parent)
{
    setObjectName(QStringLiteral("AboutTesmarForm"));
}

TAboutDorvalenForm::TAboutDorvalenForm(Programma& p, QWidget* parent)
    : TAboutForm(p, tekst::InfoDammen::plaats, QStringLiteral("Dorvalen"),
                 QStringLiteral("Informatiesysteem  voor een damclub of -vereniging"), EigenVoorplaat(TProgramma::Dammen),
                 parent)
{
    setObjectName(QStringLiteral("AboutDorvalenForm"));
}

} // namespace club

#include "moc_aboutform.cpp"
