// The help window.
#include "helpvenster.h"

#include "app/state/programma.h"
#include "formteksten.h"
#include "knopiconen.h"
#include "schaal.h"
#include "tekst/uikit.h"
#include "platform/utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <map>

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

QRect OpScherm(QRect kader, const QRect& vrij)
{
    if (!vrij.isValid())
        return kader;
    kader.setSize(kader.size().boundedTo(vrij.size()));
    if (kader.right() > vrij.right())
        kader.moveRight(vrij.right());
    if (kader.bottom() > vrij.bottom())
        kader.moveBottom(vrij.bottom());
    if (kader.left() < vrij.left())
        kader.moveLeft(vrij.left());
    if (kader.top() < vrij.top())
        kader.moveTop(vrij.top());
    return kader;
}

namespace {

// A text of a page's head as the reader sees it: entities resolved, blanks single.
QString HelpKoptekst(const QString& html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

} // namespace

std::vector<HelpIndexRegel> LeesHelpIndex(const QString& HelpBestand)
{
    static const QRegularExpression titel(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression trefwoorden(QStringLiteral("<meta\\s+name=\"keywords\"\\s+content=\"([^\"]*)\""),
                                                QRegularExpression::CaseInsensitiveOption);
    const QString inhoud = HelpBestandsnaam(HelpOnderwerp::Inhoud);
    // One entry per word, without regard to capitals: a page's title wins over another page's keyword,
    // and of two pages that give the same kind the first in name order.
    struct Kandidaat {
        HelpIndexRegel regel;
        bool titel;
    };
    std::map<QString, Kandidaat> woorden;
    const auto neem = [&woorden](QString woord, const QString& pagina, bool titel) {
        woord = woord.simplified();
        if (woord.isEmpty())
            return;
        woord[0] = woord[0].toUpper(); // an entry starts as a title does
        const auto [plek, nieuw] = woorden.try_emplace(woord.toCaseFolded(), Kandidaat{{woord, pagina}, titel});
        if (!nieuw && titel && !plek->second.titel)
            plek->second = Kandidaat{{woord, pagina}, titel};
    };
    for (const QFileInfo& pagina : QDir(HelpBestand).entryInfoList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name)) {
        if (pagina.fileName().compare(inhoud, Qt::CaseInsensitive) == 0)
            continue;
        QFile f(pagina.filePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString html = QString::fromUtf8(f.readAll());
        // "Tesmar - Instellingen": the edition's name stands before every title.
        QString naam = HelpKoptekst(titel.match(html).captured(1));
        if (const qsizetype streep = naam.indexOf(QLatin1String(" - ")); streep >= 0)
            naam = naam.mid(streep + 3);
        neem(naam.isEmpty() ? pagina.completeBaseName() : naam, pagina.fileName(), true);
        // Keywords stand apart by ";" or ",", each an entry of its own.
        static const QRegularExpression scheiding(QStringLiteral("[;,]"));
        for (const QString& woord : HelpKoptekst(trefwoorden.match(html).captured(1)).split(scheiding, Qt::SkipEmptyParts))
            neem(woord, pagina.fileName(), false);
    }
    std::vector<HelpIndexRegel> index;
    for (const auto& [sleutel, k] : woorden)
        index.push_back(k.regel);
    std::sort(index.begin(), index.end(), [](const HelpIndexRegel& a, const HelpIndexRegel& b) {
        return a.woord.compare(b.woord, Qt::CaseInsensitive) < 0;
    });
    return index;
}

HelpVenster::HelpVenster(Programma& p, QWidget* eigenaar) : QWidget(eigenaar, Qt::Window), p_(p)
{
    setObjectName(QStringLiteral("THelpForm"));
    setWindowTitle(QStringLiteral("Help"));
    const Schaal S(*this);
    gewenst_ = QSize(S(960), S(600));
    resize(gewenst_);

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

    auto* indexPaneel = indexPaneel_ = new QWidget(this);
    auto* indexKolom = new QVBoxLayout(indexPaneel);
    indexKolom->setContentsMargins(0, 0, 0, 0);
    auto* zoekLabel = new QLabel(QStringLiteral("Trefwoord:"), indexPaneel);
    zoekLabel->setObjectName(QStringLiteral("Label1"));
    zoek_ = new QLineEdit(indexPaneel);
    zoek_->setObjectName(QStringLiteral("Edit1"));
    zoek_->setClearButtonEnabled(true);
    zoekLabel->setBuddy(zoek_);
    index_ = new QListWidget(indexPaneel);
    index_->setObjectName(QStringLiteral("IndexLijst"));
    indexKolom->addWidget(zoekLabel);
    indexKolom->addWidget(zoek_);
    indexKolom->addWidget(index_, 1);
    auto* splitser = new QSplitter(Qt::Horizontal, this);
    splitser->setChildrenCollapsible(false);
    splitser->addWidget(indexPaneel);
    splitser->addWidget(browser_);
    splitser->setStretchFactor(1, 1);
    splitser->setSizes({S(230), S(720)});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(knoppen);
    layout->addWidget(splitser, 1);

    terug_->setEnabled(false);
    verder_->setEnabled(false);
    connect(terug_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(verder_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, terug_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, verder_, &QToolButton::setEnabled);
    connect(inhoud_, &QToolButton::clicked, this, [this] { ToonPagina(map_, HelpInhoud); });
    connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& bron) {
        // A link followed, or a step back or forward: that page is the topic now.
        if (bron.isLocalFile())
            onderwerp_ = QFileInfo(bron.toLocalFile()).fileName();
        titel();
    });
    connect(zoek_, &QLineEdit::textChanged, this, &HelpVenster::ToonIndexRegels);
    // Enter in the word opens the first topic that holds it.
    connect(zoek_, &QLineEdit::returnPressed, this, [this] { OpenIndexRegel(index_->currentItem()); });
    connect(index_, &QListWidget::itemActivated, this, &HelpVenster::OpenIndexRegel);
    connect(index_, &QListWidget::itemClicked, this, &HelpVenster::OpenIndexRegel);

    LeesObjectTekst(p_, tekst::Helpvenster::plaats, this);
    formTitel_ = windowTitle();
}

void HelpVenster::titel()
{
    const QString pagina = browser_->documentTitle().trimmed();
    setWindowTitle(pagina.isEmpty() ? formTitel_ : pagina);
}

void HelpVenster::VulIndex()
{
    if (map_ == indexMap_)
        return;
    indexMap_ = map_;
    index_->clear();
    int breedste = 0;
    for (const HelpIndexRegel& r : LeesHelpIndex(map_)) {
        auto* regel = new QListWidgetItem(r.woord, index_);
        regel->setData(Qt::UserRole, r.pagina);
        breedste = std::max(breedste, index_->sizeHintForIndex(index_->indexFromItem(regel)).width());
    }
    // Every entry whole however narrow the window is made: the window then keeps room for the column.
    const int kolom = breedste + 2 * index_->frameWidth() + index_->verticalScrollBar()->sizeHint().width()
        + 2 * index_->spacing() + style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    indexPaneel_->setMinimumWidth(kolom);
    ToonIndexRegels(zoek_->text());
}

void HelpVenster::ToonIndexRegels(const QString& woord)
{
    const QString gezocht = woord.simplified();
    QListWidgetItem* eerste = nullptr;
    for (int i = 0; i < index_->count(); ++i) {
        QListWidgetItem* regel = index_->item(i);
        const bool past = regel->text().contains(gezocht, Qt::CaseInsensitive);
        regel->setHidden(!past);
        if (past && !eerste)
            eerste = regel;
    }
    index_->setCurrentItem(eerste);
    if (eerste)
        index_->scrollToItem(eerste);
}

void HelpVenster::OpenIndexRegel(const QListWidgetItem* regel)
{
    if (!regel || regel->isHidden())
        return;
    const QString pagina = regel->data(Qt::UserRole).toString();
    // A click after Enter, or a second click, does not stack the page in the history again.
    if (QFileInfo(Pagina()).fileName() != pagina)
        ToonPagina(map_, pagina);
}

bool HelpVenster::ToonPagina(const QString& HelpBestand, const QString& onderwerp)
{
    map_ = HelpBestand;
    onderwerp_ = onderwerp;
    VulIndex();
    const QString bestand = HelpPagina(HelpBestand, onderwerp);
    const bool bestaat = QFileInfo(bestand).isFile();
    if (bestaat) {
        browser_->setSearchPaths({QFileInfo(bestand).absolutePath()});
        browser_->setSource(QUrl::fromLocalFile(QFileInfo(bestand).absoluteFilePath()));
    } else {
        // The page is missing from the installation: say which topic, rather than show an empty
        // window. The folder is the installation's business and means nothing to the reader.
        const QString naam = QFileInfo(bestand).fileName();
        browser_->setPlainText(MetWaarde(p_.Bericht(tekst::Helpvenster::PaginaNietGevonden), naam));
        titel();
    }
    return bestaat;
}

bool HelpVenster::ToonOnderwerp(const QString& HelpBestand, const QString& onderwerp)
{
    const bool bestaat = ToonPagina(HelpBestand, onderwerp);
    // Joined to an open modal window before it shows, so that the window manager, which reads the
    // window's owner when it is shown, also knows it as that window's.
    if (!windowHandle())
        create();
    VolgModaalVenster();
    if (!isVisible())
        Plaats();
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    browser_->setFocus();
    return bestaat;
}

void HelpVenster::LeesTeksten(const QString& HelpBestand)
{
    LeesObjectTekst(p_, tekst::Helpvenster::plaats, this);
    formTitel_ = windowTitle();
    // A keyword of the other language finds nothing in this one's index: the index starts whole.
    zoek_->clear();
    if (!onderwerp_.isEmpty()) {
        ToonPagina(HelpBestand, onderwerp_);
        browser_->clearHistory();
    } else {
        map_ = HelpBestand;
    }
    titel();
}

void HelpVenster::LeesTeksten(QWidget* eigenaar, const QString& HelpBestand)
{
    if (!eigenaar)
        return;
    if (auto* h = eigenaar->findChild<HelpVenster*>(QString(), Qt::FindDirectChildrenOnly))
        h->LeesTeksten(HelpBestand);
}

QMargins HelpVenster::Rand() const
{
    if (const QWindow* eigen = windowHandle(); eigen && !eigen->frameMargins().isNull())
        return eigen->frameMargins();
    if (const QWidget* eigenaar = parentWidget() ? parentWidget()->window() : nullptr)
        if (const QWindow* w = eigenaar->windowHandle(); w && w->isVisible())
            return w->frameMargins();
    return {};
}

void HelpVenster::Plaats()
{
    const QWidget* eigenaar = parentWidget() ? parentWidget()->window() : nullptr;
    const bool opEigenaar = eigenaar && eigenaar->isVisible();
    const QScreen* scherm = opEigenaar && eigenaar->screen() ? eigenaar->screen() : screen();
    if (!scherm)
        return;
    const QRect vrij = scherm->availableGeometry();
    const QMargins rand = Rand();
    QRect kader;
    if (!geplaatst_) {
        kader = QRect(QPoint(), gewenst_.expandedTo(minimumSizeHint())).marginsAdded(rand);
        kader.moveCenter(opEigenaar ? eigenaar->frameGeometry().center() : vrij.center());
    } else {
        kader = geometry().marginsAdded(rand);
    }
    geplaatst_ = true;
    geplaatstMet_ = rand;
    const QRect plek = OpScherm(kader, vrij).marginsRemoved(rand);
    if (plek != geometry())
        setGeometry(plek);
}

bool HelpVenster::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::WindowBlocked:
        // A modal dialog was opened, or was open when the window was shown.
        VolgModaalVenster();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // The window system has put its frame around the window, another than it was placed with:
        // placed again, so that the frame too stays on the screen.
        if (geplaatst_ && isVisible() && windowHandle() && windowHandle()->frameMargins() != geplaatstMet_)
            Plaats();
        break;
    default:
        break;
    }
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
