// The help window.
#include "helpvenster.h"

#include "app/core/programma.h"
#include "formteksten.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace club {

QString HelpPagina(const QString& HelpBestand, const QString& onderwerp)
{
    QString naam = onderwerp.trimmed();
    if (naam.startsWith(QLatin1String("::/")))
        naam.remove(0, 3);
    while (naam.startsWith(QLatin1Char('/')))
        naam.remove(0, 1);
    if (QFileInfo(naam).suffix().isEmpty())
        naam += QStringLiteral(".htm");
    QString map = HelpBestand;
    if (!map.isEmpty() && !map.endsWith(QLatin1Char('/')))
        map += QLatin1Char('/');
    return map + naam;
}

HelpVenster::HelpVenster(Programma& p, QWidget* eigenaar) : QWidget(eigenaar, Qt::Window), p_(p)
{
    setObjectName(QStringLiteral("THelpForm"));
    setWindowTitle(QStringLiteral("Help"));
    resize(760, 560);

    auto* knoppen = new QHBoxLayout;
    auto maakKnop = [&](const char* naam, QStyle::StandardPixmap icoon) {
        auto* k = new QToolButton(this);
        k->setObjectName(QLatin1String(naam));
        k->setIcon(style()->standardIcon(icoon));
        k->setAutoRaise(true);
        knoppen->addWidget(k);
        return k;
    };
    terug_ = maakKnop("SpeedButton1", QStyle::SP_ArrowBack);
    verder_ = maakKnop("SpeedButton2", QStyle::SP_ArrowForward);
    inhoud_ = maakKnop("SpeedButton3", QStyle::SP_DirHomeIcon);
    knoppen->addStretch();

    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(knoppen);
    layout->addWidget(browser_, 1);

    terug_->setEnabled(false);
    verder_->setEnabled(false);
    connect(terug_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(verder_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, terug_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, verder_, &QToolButton::setEnabled);
    connect(inhoud_, &QToolButton::clicked, this, [this] { ToonOnderwerp(map_, HelpInhoud); });
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpVenster::titel);

    LeesObjectTekst(p_, HelpHmnu, HelpMnu, HelpSmnu, HelpProg, this);
    formTitel_ = windowTitle();
}

void HelpVenster::titel()
{
    const QString pagina = browser_->documentTitle().trimmed();
    setWindowTitle(pagina.isEmpty() ? formTitel_ : pagina);
}

bool HelpVenster::ToonOnderwerp(const QString& HelpBestand, const QString& onderwerp)
{
    map_ = HelpBestand;
    const QString bestand = HelpPagina(HelpBestand, onderwerp);
    const bool bestaat = QFileInfo(bestand).isFile();
    if (bestaat) {
        browser_->setSearchPaths({QFileInfo(bestand).absolutePath()});
        browser_->setSource(QUrl::fromLocalFile(QFileInfo(bestand).absoluteFilePath()));
    } else {
        // The page is missing from the installation: say which, rather than show an empty window.
        QString tekst = p_.Bericht(HelpHmnu, HelpMnu, HelpSmnu, HelpProg, 1);
        tekst = tekst.contains(QLatin1String("%1")) ? tekst.arg(bestand) : tekst + QLatin1Char(' ') + bestand;
        browser_->setPlainText(tekst);
        titel();
    }
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    return bestaat;
}

QString HelpVenster::Pagina() const
{
    const QUrl bron = browser_->source();
    return bron.isLocalFile() ? bron.toLocalFile() : QString();
}

HelpVenster* HelpVenster::Van(Programma& p, QWidget* eigenaar)
{
    if (eigenaar)
        if (auto* h = eigenaar->findChild<HelpVenster*>(QString(), Qt::FindDirectChildrenOnly))
            return h;
    return new HelpVenster(p, eigenaar);
}

HelpVenster* HelpVenster::Toon(Programma& p, QWidget* eigenaar, const QString& HelpBestand, const QString& onderwerp)
{
    HelpVenster* h = Van(p, eigenaar);
    h->ToonOnderwerp(HelpBestand, onderwerp);
    return h;
}

void HelpVenster::Sluit(QWidget* eigenaar)
{
    if (!eigenaar)
        return;
    if (auto* h = eigenaar->findChild<HelpVenster*>(QString(), Qt::FindDirectChildrenOnly))
        h->close();
}

} // namespace club
