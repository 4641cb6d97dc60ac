// The help window.
#include "helpvenster.h"

#include "app/state/programma.h"
#include "formteksten.h"
#include "knopiconen.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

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
        k->setIcon(StandaardIcoon(this, icoon));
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
        // The page is missing from the installation: say which topic, rather than show an empty
        // window. The folder is the installation's business and means nothing to the reader.
        const QString naam = QFileInfo(bestand).fileName();
        QString tekst = p_.Bericht(HelpHmnu, HelpMnu, HelpSmnu, HelpProg, 1);
        tekst = tekst.contains(QLatin1String("%1")) ? tekst.arg(naam) : tekst + QLatin1Char(' ') + naam;
        browser_->setPlainText(tekst);
        titel();
    }
    // Joined to an open modal window before it shows, so that the window manager, which reads the
    // window's owner when it is shown, also knows it as that window's.
    if (!windowHandle())
        create();
    VolgModaalVenster();
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    browser_->setFocus();
    return bestaat;
}

bool HelpVenster::event(QEvent* e)
{
    // A modal dialog was opened, or was open when the window was shown.
    if (e->type() == QEvent::WindowBlocked)
        VolgModaalVenster();
    return QWidget::event(e);
}

void HelpVenster::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void HelpVenster::VolgModaalVenster()
{
    QWindow* eigen = windowHandle();
    QWindow* modaal = QGuiApplication::modalWindow();
    // A window of the help itself (none so far) may block it as any modal window does.
    if (!eigen || !modaal || modaal == eigen || eigen->isAncestorOf(modaal, QWindow::IncludeTransients))
        return;
    if (modaal == modaal_ && eigen->transientParent() == modaal)
        return;
    disconnect(modaalWeg_);
    modaal_ = modaal;
    // Queued: the modal window is still in the application's list of modal windows while it hides.
    modaalWeg_ = connect(
        modaal, &QWindow::visibleChanged, this,
        [this](bool zichtbaar) {
            if (!zichtbaar && (!modaal_ || !modaal_->isVisible()))
                TerugNaarEigenaar();
        },
        Qt::QueuedConnection);
    // A window is not blocked by a modal window that it belongs to.
    eigen->setTransientParent(modaal);
}

void HelpVenster::TerugNaarEigenaar()
{
    disconnect(modaalWeg_);
    modaal_ = nullptr;
    QWindow* eigen = windowHandle();
    if (!eigen)
        return;
    QWidget* eigenaar = parentWidget();
    // With a modal window still open (a dialog opened from a dialog) this blocks the window again,
    // which makes it follow that one.
    eigen->setTransientParent(eigenaar ? eigenaar->window()->windowHandle() : nullptr);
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

#include "moc_helpvenster.cpp"
