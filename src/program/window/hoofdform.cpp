// The main window.
#include "hoofdform.h"

#include "aboutform.h"
#include "clubgegevensform.h"
#include "enkeleinstantie.h"
#include "menutabel.h"
#include "sluitknop.h"
#include "sluitstap.h"
#include "toepassing.h"
#include "toetsenbord.h"
#include "versieform.h"
#include "voorplaat.h"
#include "werkbalkiconen.h"

#include "program/shell/afsluiten.h"
#include "program/shell/boekingsitems.h"
#include "program/shell/foutmelding.h"
#include "program/shell/opdrachtregel.h"
#include "exchange/members/ui/koppelledenform.h"
#include "app/state/hoofdvenster.h"
#include "program/shell/opstart.h"
#include "app/state/programma.h"
#include "program/shell/versiecontrole.h"
#include "app/ui/kit/qtvertaling.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/helpvenster.h"
#include "app/ui/kit/importdialogen.h"
#include "database/upgrade/ui/upgradeform.h"
#include "database/paradox/ui/kopieerdbform.h"
#include "database/paradox/conversie.h"
#include "program/shell/opstartteksten.h"
#include "competition/standings/ui/standui.h"
#include "competition/standings/ui/waardedialogen.h"
#include "app/ui/kit/menuteksten.h"
#include "competition/standings/poorten.h"
#include "finance/poorten.h"
#include "app/ui/kit/messageboxui.h"
#include "app/ui/kit/schaal.h"
#include "app/ui/kit/sluitvraag.h"
#include "tekst/exchange.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDialog>
#include <QFileInfo>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

Q_LOGGING_CATEGORY(lcVenster, "tesmar.venster", QtWarningMsg)

namespace club {

namespace {

constexpr const char* KnopEigenschap = "SpeedButton";

// A status panel of a given width that gives way when the window is made narrower, so that the
// panels never hold the window at its former width.
class StatusPaneel : public QLabel {
public:
    explicit StatusPaneel(QWidget* parent) : QLabel(parent)
    {
        setTextFormat(Qt::PlainText); // the competition's name as it stands
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    }
    void ZetBreedte(int breedte)
    {
        if (breedte != breedte_) {
            breedte_ = breedte;
            updateGeometry();
        }
    }
    QSize sizeHint() const override { return {breedte_, QLabel::sizeHint().height()}; }
    // A panel that keeps its text whole gives way only down to that text, within the width it was
    // given (which follows the window); the others give way altogether.
    QSize minimumSizeHint() const override
    {
        const int breedte = heel_ && !text().isEmpty() ? std::min(breedte_, TekstBreedte()) : 0;
        return {breedte, QLabel::minimumSizeHint().height()};
    }
    // The width that shows the text whole.
    int TekstBreedte() const { return QLabel::sizeHint().width(); }
    void HoudHeel() { heel_ = true; }

private:
    int breedte_ = 0;
    bool heel_ = false;
};

// The window's message boxes, each one's words also in the log (tesmar.venster, info): what the user
// was told and asked, for a report of a failure and for the tests that run the real program.
class VensterUi : public MessageBoxUi {
public:
    using MessageBoxUi::MessageBoxUi;
    void message(MessageKind kind, const QString& text) override
    {
        qCInfo(lcVenster).noquote() << "message:" << text;
        MessageBoxUi::message(kind, text);
    }
    Answer question(MessageKind kind, const QString& text, Buttons buttons) override
    {
        qCInfo(lcVenster).noquote() << "question:" << text;
        return MessageBoxUi::question(kind, text, buttons);
    }
};

} // namespace

THoofdform::THoofdform(TProgramma editie, DialoogRegister dialogen, QWidget* parent)
    : QMainWindow(parent), editie_(editie), dialogen_(std::move(dialogen))
{
    setObjectName(QStringLiteral("Hoofdform"));
    // Until the start-up gives the full caption: the edition and the version it will show.
    setWindowTitle(EditieNaam(editie_) + QLatin1Char(' ') + ProgrammaVersieTekst());
    auto ui = std::make_unique<VensterUi>(this);
    ui->setTitel(EditieNaam(editie_));
    // A long action's status text shows in the first panel at once, not at the next repaint.
    ui->setStatusDoel([this](const QString& tekst) { ToonStatus(tekst); });
    ui->setStopTekst([this] { return programma_->Statustekst(tekst::Hoofdvenster::Stoppen); });
    ui_ = std::move(ui);
    programma_ = std::make_unique<Programma>(editie_, *ui_);

    voorplaat_ = new Voorplaat(this);
    setCentralWidget(voorplaat_);
    BouwMenu();
    BouwWerkbalk();
    BouwStatusbalk();

    // Until the database has been found fit there is nothing the menus could work on.
    for (QMenu* m : hoofdmenus_)
        m->menuAction()->setVisible(false);
    werkbalk_->setVisible(false);

    // The window takes the whole screen, also where no window manager maximises it.
    if (QScreen* s = screen())
        setGeometry(s->availableGeometry());

    // A failure that an event handler of any dialog lets through is reported here.
    Toepassing::ZetAfhandeling([this](QObject* ontvanger, const std::exception& fout) { FoutInGebeurtenis(ontvanger, fout); });

    // The close box while a dialog is open over the window.
    sluitknop_ = SluitKnopFilter::VoorDitScherm(this, [this] { SluitVerzoek(); });
    sluitStapper_.setInterval(50);
    sluitStapper_.setSingleShot(true);
    connect(&sluitStapper_, &QTimer::timeout, this, &THoofdform::StapSluiten);

    toestandsklok_.setObjectName(QStringLiteral("Timer1"));
    toestandsklok_.setInterval(300);
    connect(&toestandsklok_, &QTimer::timeout, this, &THoofdform::WerkToestandBij);
}

THoofdform::~THoofdform()
{
    Toepassing::ZetAfhandeling(nullptr);
    toestandsklok_.stop();
    // The dialogs kept for the whole run belong to this window and go before the shared state.
    for (auto& [klasse, dialoog] : blijvend_)
        delete dialoog;
    blijvend_.clear();
}

// Menu tree -----------------------------------------------------------------------------------

void THoofdform::BouwMenu()
{
    QMenuBar* balk = menuBar();
    balk->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* hoofdmenu = nullptr;
    QMenu* submenu = nullptr;
    for (const MenuRegel& r : MenuTabel()) {
        const QString naam = QString::fromLatin1(r.naam);
        const QString caption = QString::fromUtf8(r.caption);
        QAction* actie = nullptr;
        if (r.actie == MenuActie::Hoofdmenu) {
            hoofdmenu = balk->addMenu(caption);
            hoofdmenu->setObjectName(naam);
            hoofdmenus_.push_back(hoofdmenu);
            submenu = nullptr;
            actie = hoofdmenu->menuAction();
        } else {
            QMenu* ouder = r.Smnu > 0 ? submenu : hoofdmenu;
            if (r.actie == MenuActie::Submenu || r.actie == MenuActie::Boekingen) {
                QMenu* m = ouder->addMenu(caption);
                m->setObjectName(naam);
                submenu = m;
                actie = m->menuAction();
                if (r.actie == MenuActie::Boekingen)
                    boekingen_ = m;
            } else if (r.actie == MenuActie::Scheiding) {
                actie = ouder->addSeparator();
            } else {
                actie = ouder->addAction(caption);
                connect(actie, &QAction::triggered, this, [this, &r] { Kies(r); });
            }
        }
        actie->setObjectName(naam);
        items_[naam] = actie;

        bool bestaat = true;
        switch (r.actie) {
        case MenuActie::Dialoog:
        case MenuActie::Lijstenindeling:
        case MenuActie::Sorteren:
            bestaat = dialogen_.Heeft(QString::fromLatin1(r.dialoog));
            break;
        default:
            break;
        }
        beschikbaar_[actie] = bestaat;
        toegestaan_[actie] = true;
        PasBeschikbaarheidToe(actie);
    }
    // Every separator stays in its menu, a position of the text table; a menu shows none at its start or
    // end nor two in a row, with the items the settings hide left out (the players menu ends in two).
    for (QMenu* m : hoofdmenus_)
        m->setSeparatorsCollapsible(true);
}

void THoofdform::PasBeschikbaarheidToe(QAction* actie)
{
    actie->setEnabled(beschikbaar_[actie] && toegestaan_[actie]);
}

void THoofdform::ZetToegestaan(const QString& naam, bool toegestaan)
{
    if (QAction* a = MenuItem(naam)) {
        toegestaan_[a] = toegestaan;
        PasBeschikbaarheidToe(a);
    }
}

QAction* THoofdform::MenuItem(const QString& naam) const
{
    const auto it = items_.find(naam);
    return it == items_.end() ? nullptr : it->second;
}

void THoofdform::Kies(const MenuRegel& r)
{
    VoerUit([this, &r] { VoerMenuActieUit(r); });
}

void THoofdform::VoerMenuActieUit(const MenuRegel& r)
{
    switch (r.actie) {
    case MenuActie::Dialoog:
    case MenuActie::Lijstenindeling:
        OpenDialoog(QString::fromLatin1(r.dialoog), r.tag);
        break;
    case MenuActie::Sorteren:
        Sorteren1Click();
        break;
    case MenuActie::Clubgegevens:
        Clubgegevens1Click();
        break;
    case MenuActie::Teksten:
        Teksten1Click();
        break;
    case MenuActie::SluitAf:
        Afsluiten1Click();
        break;
    case MenuActie::Inhoud:
        Inhoud1Click();
        break;
    case MenuActie::Info:
        Info1Click();
        break;
    case MenuActie::Versie:
        Versie1Click();
        break;
    case MenuActie::Hoofdmenu:
    case MenuActie::Submenu:
    case MenuActie::Scheiding:
    case MenuActie::Boekingen:
        break;
    }
}

void THoofdform::ImporteerOpdrachtregel(const QStringList& argumenten)
{
    VoerUit([&] {
        ImporteerVanOpdrachtregel(*programma_, *this, argumenten,
                                  [this](int jaar, const uitwisseling::LedenImportUitkomst& u) {
                                      VerwerkVoorlopigeLeden(*programma_, *this, jaar, u, this);
                                  });
    });
}

void THoofdform::BestandAangeboden(const QString& programma, const QString& bestand)
{
    qCInfo(lcVenster).noquote() << "file handed over:" << bestand;
    aangeboden_.push_back({programma, bestand});
    // Never inside the request's own handling: the import asks, and a box runs an event loop of its own.
    // A file that comes while one is being taken waits for it.
    if (neemtBestandenAan_ && aangeboden_.size() == 1)
        QTimer::singleShot(0, this, &THoofdform::VolgendAangebodenBestand);
}

void THoofdform::NeemBestandenAan()
{
    neemtBestandenAan_ = true;
    if (!aangeboden_.empty())
        QTimer::singleShot(0, this, &THoofdform::VolgendAangebodenBestand);
}

void THoofdform::VolgendAangebodenBestand()
{
    if (aangeboden_.empty())
        return;
    const AangebodenBestand a = aangeboden_.front();
    if (afgesloten_ || eindeGevraagd_) {
        qCInfo(lcVenster).noquote() << "file handed over while the program ends, not imported:" << a.bestand;
        aangeboden_.clear();
        return;
    }
    const QString naam = QFileInfo(a.bestand).fileName();
    if (a.programma != EditieNaam(editie_))
        ui_->message(MessageKind::Warning, programma_->Bericht(tekst::Hoofdvenster::AndereEditie).arg(naam, a.programma, EditieNaam(editie_)));
    else if (bezig_ > 0 || QApplication::activeModalWidget() || sluitend_)
        // A dialog holds what it read; an import beneath it would be overwritten by its store, or clear
        // what the dialog shows. The user finishes first and opens the file again.
        ui_->message(MessageKind::Warning, programma_->Bericht(tekst::Hoofdvenster::ProgrammaBezig).arg(naam));
    else
        ImporteerOpdrachtregel({a.bestand});
    if (!aangeboden_.empty())
        aangeboden_.pop_front();
    if (!aangeboden_.empty())
        QTimer::singleShot(0, this, &THoofdform::VolgendAangebodenBestand);
}

void THoofdform::VoerUit(const std::function<void()>& opdracht)
{
    ++bezig_;
    try {
        opdracht();
    } catch (const std::exception& fout) {
        MeldFout(fout);
    }
    OpdrachtKlaar();
}

void THoofdform::OpdrachtKlaar()
{
    --bezig_;
    // The close that came meanwhile, now that nothing runs any more.
    if (bezig_ == 0 && sluitenUitgesteld_) {
        sluitenUitgesteld_ = false;
        QTimer::singleShot(0, this, [this] { close(); });
    }
}

void THoofdform::MeldFout(const std::exception& fout)
{
    // The statement that failed is for the maker's eyes only.
    LogFout(fout);
    ui_->message(MessageKind::Error, FoutTekst(*programma_, fout));
}

void THoofdform::FoutInGebeurtenis(QObject* ontvanger, const std::exception& fout)
{
    MeldFout(fout);
    // The dialog it happened in ends, as if it had not opened: its action is over, and its opener
    // (VoerUit) carries on; a dialog that edits drops its changes unasked. It ends from its own event
    // loop, which may not run yet (a failure while it is being shown).
    for (QObject* o = ontvanger; o; o = o->parent()) {
        if (auto* w = qobject_cast<QWidget*>(o)) {
            QPointer<QDialog> dialoog = qobject_cast<QDialog*>(w->window());
            if (dialoog && dialoog->isModal())
                QTimer::singleShot(0, dialoog, [dialoog] {
                    if (!dialoog || !dialoog->isVisible())
                        return;
                    if (auto* bewerker = dynamic_cast<TSessieDialoog*>(dialoog.data()))
                        bewerker->BreekAf();
                    else
                        dialoog->done(QDialog::Rejected);
                });
            return;
        }
    }
}

// Tool bar and status bar ---------------------------------------------------------------------

void THoofdform::BouwWerkbalk()
{
    werkbalk_ = addToolBar(QStringLiteral("Panel2"));
    werkbalk_->setObjectName(QStringLiteral("Panel2"));
    werkbalk_->setMovable(false);
    werkbalk_->setFloatable(false);
    werkbalk_->setContextMenuPolicy(Qt::PreventContextMenu);
    const int maat = Schaal(*this)(24);
    werkbalk_->setIconSize(QSize(maat, maat));
    // Seven thin separators (Panel1, Panel3 .. Panel8) group the buttons by what they work on.
    const std::vector<int> scheidingNa = {1, 2, 4, 8, 10, 11, 14};
    int scheiding = 0;
    for (const Werkbalkknop& k : Werkbalk()) {
        auto* knop = new QToolButton(werkbalk_);
        knop->setObjectName(QStringLiteral("SpeedButton%1").arg(k.nummer));
        knop->setIcon(WerkbalkIcoon(k.nummer, editie_));
        knop->setToolButtonStyle(Qt::ToolButtonIconOnly);
        knop->setAutoRaise(true);
        knop->setToolTip(QString::fromUtf8(k.hint));
        // Hints stay long enough to be read.
        knop->setToolTipDuration(20000);
        knop->setProperty(KnopEigenschap, QString::fromLatin1(k.menuitem));
        knoppen_[size_t(k.nummer)] = knop;
        werkbalk_->addWidget(knop);
        QAction* item = MenuItem(QString::fromLatin1(k.menuitem));
        Q_ASSERT(item);
        // The button calls its item's handler and is usable exactly when the item is.
        connect(knop, &QToolButton::clicked, item, &QAction::trigger);
        connect(item, &QAction::changed, knop, [knop, item] { knop->setEnabled(item->isEnabled()); });
        knop->setEnabled(item->isEnabled());
        if (std::find(scheidingNa.begin(), scheidingNa.end(), k.nummer) != scheidingNa.end()) {
            ++scheiding;
            werkbalk_->addSeparator()->setObjectName(QStringLiteral("Panel%1").arg(scheiding == 1 ? 1 : scheiding + 1));
        }
    }
}

QToolButton* THoofdform::Knop(int nummer) const
{
    return nummer >= 1 && nummer <= 20 ? knoppen_[size_t(nummer)] : nullptr;
}

void THoofdform::BouwStatusbalk()
{
    QStatusBar* balk = statusBar();
    balk->setObjectName(QStringLiteral("StatusBar1"));
    balk->setSizeGripEnabled(false);
    QFont f(QStringLiteral("Segoe UI Semibold"));
    f.setStyleHint(QFont::SansSerif);
    f.setWeight(QFont::DemiBold);
    const std::array<int, 6> begin = {50, 300, 200, 50, 50, 150};
    for (int i = 0; i < 6; ++i) {
        auto* paneel = new StatusPaneel(balk);
        paneel->setObjectName(QStringLiteral("StatusPaneel%1").arg(i));
        paneel->setFont(f);
        paneel->setFrameShape(QFrame::Panel);
        paneel->setFrameShadow(QFrame::Sunken);
        paneel->ZetBreedte(begin[size_t(i)]);
        // The status text of an action is read whole; the competition's panel gives way to it.
        if (i == 0)
            paneel->HoudHeel();
        paneel->setAlignment(i == 5 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        balk->addWidget(paneel);
        panelen_[size_t(i)] = paneel;
    }
    voortgang_ = new QProgressBar(balk);
    voortgang_->setObjectName(QStringLiteral("ProgressBar1"));
    voortgang_->setTextVisible(false);
    voortgang_->setFixedWidth(150);
    voortgang_->hide();
    balk->addPermanentWidget(voortgang_);
}

QLabel* THoofdform::Paneel(int nummer) const
{
    return nummer >= 0 && nummer < 6 ? panelen_[size_t(nummer)] : nullptr;
}

void THoofdform::ToonStatus(const QString& tekst)
{
    QLabel* paneel = Paneel(0);
    if (!paneel)
        return;
    paneel->setText(tekst);
    ZetPanelBreedtes();
    // At once, in its new width: a long action shows it before it gives the event loop a turn.
    statusBar()->layout()->activate();
    statusBar()->repaint();
}

void THoofdform::ZetPanelBreedtes()
{
    std::array<int, 6> b = PanelBreedtes(width(), logicalDpiX());
    // While the recalculation's bar stands at the right, the competition's panel gives up its room, so
    // that the date beside the bar stays whole.
    if (voortgang_ && !voortgang_->isHidden())
        b[1] = std::max(0, b[1] - voortgang_->width() - Schaal(*this)(12));
    // A status text wider than its panel takes the room it needs from the competition's panel.
    const int status = static_cast<StatusPaneel*>(panelen_[0])->TekstBreedte();
    if (!panelen_[0]->text().isEmpty() && status > b[0]) {
        const int erbij = std::min(status - b[0], std::max(0, b[1]));
        b[0] += erbij;
        b[1] -= erbij;
    }
    for (int i = 0; i < 6; ++i)
        static_cast<StatusPaneel*>(panelen_[size_t(i)])->ZetBreedte(std::max(0, b[size_t(i)]));
}

void THoofdform::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    ZetPanelBreedtes();
}

bool THoofdform::MenusZichtbaar() const
{
    return !hoofdmenus_.empty() && hoofdmenus_.front()->menuAction()->isVisible() && !werkbalk_->isHidden();
}

} // namespace club

namespace club {

// Start-up and the window's services -----------------------------------------------------------

UserInterface& THoofdform::gebruiker()
{
    return *ui_;
}

bool THoofdform::Start()
{
    if (gestart_)
        return true;
    gestart_ = true;
    if (QScreen* s = screen())
        programma_->Schermgrootte = s->size();
    // Every missing control named by a text is reported to the maker, as the core reports its own faults.
    ZetFoutRapport([this](const QString& bericht) { SaveErrorMsg(*programma_, bericht); });
    // The start-up runs as a command: a close meanwhile waits for its end.
    ++bezig_;
    const bool gestart = Opstarten(*programma_, *this);
    OpdrachtKlaar();
    if (!gestart)
        return false;
    WerkToestandBij();
    toestandsklok_.start();
    return true;
}

void THoofdform::KomNaarVoren()
{
    qCDebug(lcInstantie) << "window brought forward";
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

bool THoofdform::ImporteerLijstenDialoog()
{
    TImportLijstenForm dlg(*programma_, this);
    return dlg.exec() == QDialog::Accepted;
}

bool THoofdform::ImporteerTekstenDialoog()
{
    Programma& p = *programma_;
    bool gelukt = false;
    {
        TImportTekstenForm dlg(p, VorigeTekstVersie(p.AlgemeneGegevens, p.sel.HuidigeTaal, p.Formaatinstellingen), this);
        gelukt = dlg.exec() == QDialog::Accepted;
    }
    if (gelukt) {
        // New texts show at once; the booking items are rebuilt after every menu caption pass.
        LeesMenu();
        VulBoekingsItems();
    }
    return gelukt;
}

bool THoofdform::DatabaseUpdate(int D)
{
    (void)D; // the upgrade reads the stored version by its own rule
    Programma& p = *programma_;
    TDBAccessUpdateForm dlg(p, this);
    const bool gelukt = dlg.exec() == QDialog::Accepted;
    if (gelukt)
        SaveVersieMsg(p, QStringLiteral("Database geupdated van versie: %1.").arg(dlg.Uitkomst().van));
    return gelukt;
}

bool THoofdform::OudeDatabaseOmzetten(const ConversieWerk& werk)
{
    Programma& p = *programma_;
    // The database has just been made: the dialog speaks the language of the last start.
    const int taal = p.sel.HuidigeTaal;
    p.sel.HuidigeTaal = OpstartTaal(p);
    TCopyDBForm dlg(p, werk, int(paradox::OudeTabellen().size()), this);
    const bool gelukt = dlg.exec() == QDialog::Accepted;
    p.sel.HuidigeTaal = taal;
    return gelukt;
}

void THoofdform::LeesMenu()
{
    Programma& p = *programma_;
    if (p.sel.HuidigeTaal != 0)
        KiesQtVertaling(p.sel.HuidigeTaal);
    club::LeesMenu(p, MenuPosities(*menuBar(), {1, 2, 3, 4, 5, 7}), this, HelpBestand);
    // A separator keeps its row in the text table (the positions count it) but shows no text:
    // a menu draws the text of a separator that has one.
    for (auto& [naam, actie] : items_)
        if (actie->isSeparator())
            actie->setText(QString());
    // What the status bar and the help window say follows the language at once, as the menus do.
    const int vorige = statusTaal_;
    statusTaal_ = p.sel.HuidigeTaal;
    if (vorige != 0 && statusTaal_ != 0 && vorige != statusTaal_ && !Paneel(0)->text().isEmpty())
        // A text the table does not know in the new language goes rather than stay in the old one.
        ToonStatus(p.teksten.Vertaal(Paneel(0)->text(), vorige, statusTaal_));
    HelpVenster::LeesTeksten(this, HelpBestand);
}

void THoofdform::VulBoekingsItems()
{
    for (QAction* a : boekingen_->actions()) {
        boekingen_->removeAction(a);
        beschikbaar_.erase(a);
        toegestaan_.erase(a);
        delete a;
    }
    const bool bestaat = dialogen_.Heeft(financien::Boekstukken.Klasse());
    int positie = 0;
    for (const BoekingsItem& item : BoekingsItems(*programma_)) {
        auto* a = new QAction(item.Caption, boekingen_);
        a->setObjectName(QStringLiteral("boeking%1").arg(++positie));
        // The day book's number travels with the item: reading it back from a caption would break
        // as soon as a translation or a description changes its form.
        a->setData(item.Dagboeknummer);
        connect(a, &QAction::triggered, this, [this, nummer = item.Dagboeknummer] { VoerUit([this, nummer] { BoekingClick(nummer); }); });
        boekingen_->addAction(a);
        beschikbaar_[a] = bestaat;
        toegestaan_[a] = true;
        PasBeschikbaarheidToe(a);
    }
}

void THoofdform::ToonMenus()
{
    for (QMenu* m : hoofdmenus_)
        m->menuAction()->setVisible(true);
    werkbalk_->setVisible(true);
}

void THoofdform::ZetMenuToestand(const MenuToestand& t)
{
    MenuItem(QStringLiteral("SysteemKeizer1"))->setVisible(t.SysteemKeizer);
    MenuItem(QStringLiteral("N8"))->setVisible(t.SysteemKeizer);
    MenuItem(QStringLiteral("Promoveerspelers1"))->setVisible(t.Promoveerspelers);
    ZetToegestaan(QStringLiteral("Leden3"), t.ImportLeden);
    ZetToegestaan(QStringLiteral("Intern3"), t.ImportIntern);
    ZetToegestaan(QStringLiteral("Extern3"), t.ImportExtern);
    ZetToegestaan(QStringLiteral("Financ3"), t.ImportFinancieel);
    ZetToegestaan(QStringLiteral("Veranderenvangroep1"), t.Veranderenvangroep);
}

void THoofdform::ToonVoorplaat(const QString& bestand)
{
    voorplaat_->Toon(bestand);
}

void THoofdform::Titel()
{
    setWindowTitle(TitelTekst(*programma_));
}

void THoofdform::ToonHelp(const QString& onderwerp)
{
    HelpVenster::Toon(*programma_, this, HelpBestand, onderwerp);
}

void THoofdform::SorterenIntern(Rangschikking wie)
{
    const DialoogFabriek maak = dialogen_.Fabriek(standings::Sorteren.Klasse());
    Programma& p = *programma_;
    // A database read alone keeps the standings it holds; the marks stay for a start that can write.
    if (maak && !DatabaseAlleenLezen(p))
        VoerUit([&] {
            for (int g = 1; g <= p.Jaargegevens.AantalGroepen && decltype(p.Competitiegegevens.Gegevens)::inRange(g); ++g) {
                // The end of the program stops the recalculation between two competitions; each one
                // is stored whole or not at all, so the ones left keep the standings they had.
                if (eindeGevraagd_)
                    break;
                if (!p.Competitiegegevens.Gegevens[g].Sorteren)
                    continue;
                // Each competition on a selection of its own, at its last entered round (whose standings it stores).
                Selectie sel = p.sel;
                sel.HuidigeGroep = g;
                sel.HuidigeRonde = p.Competitiegegevens.Gegevens[g].LaatstIngevoerdeRonde;
                std::unique_ptr<QDialog> dlg = maak(DialoogContext{p, *this, this, g, nullptr, &sel, wie});
                if (dlg && dlg->exec() != QDialog::Accepted)
                    ++mislukteHerberekeningen_;
            }
        });
    // The program then stands at the last entered round of its competition: a round just entered,
    // by the results or as the pairing's round without games, becomes the current round.
    if (decltype(p.Competitiegegevens.Gegevens)::inRange(p.sel.HuidigeGroep))
        p.sel.HuidigeRonde = p.Competitiegegevens.Gegevens[p.sel.HuidigeGroep].LaatstIngevoerdeRonde;
}

namespace {

// The highest-value dialog shown modally: asked in the middle of a long job (a new season), it still
// gets the normal pointer.
Answer VraagModaal(TTestHoogsteWaardeForm& dlg)
{
    const bool bezig = QApplication::overrideCursor() != nullptr;
    if (bezig)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    dlg.exec();
    if (bezig)
        QApplication::restoreOverrideCursor();
    return dlg.Antwoord();
}

} // namespace

bool THoofdform::TestHoogsteWaarde(int Groep)
{
    StandOmgeving o = StandOmgevingVan(*programma_);
    return TestHoogsteWaardeKern(o, Groep, [this, Groep](int aantalSpelers) {
        TTestHoogsteWaardeForm dlg(*programma_, *this, aantalSpelers, this, Groep);
        return VraagModaal(dlg);
    });
}

std::optional<int> THoofdform::VraagHoogsteWaarde(int Groep, int aantalSpelers)
{
    TTestHoogsteWaardeForm dlg(*programma_, *this, aantalSpelers, this, Groep, HoogsteWaardeOpslag::Teruggeven);
    return VraagModaal(dlg) == Answer::Yes ? dlg.Waarde() : std::nullopt;
}

DatabaseAntwoord THoofdform::DatabaseOnbereikbaar(const DatabaseVraag& vraag)
{
    qCInfo(lcVenster).noquote() << "database question:" << vraag.tekst;
    QMessageBox box(QMessageBox::Warning, vraag.titel, vraag.tekst, QMessageBox::NoButton, this);
    std::map<QAbstractButton*, DatabaseKeuze> keuzes;
    auto knop = [&](const QString& tekst, QMessageBox::ButtonRole rol, DatabaseKeuze keuze) {
        if (!tekst.isEmpty())
            keuzes[box.addButton(tekst, rol)] = keuze;
    };
    knop(vraag.opnieuw, QMessageBox::AcceptRole, DatabaseKeuze::Opnieuw);
    knop(vraag.andereMap, QMessageBox::ActionRole, DatabaseKeuze::AndereMap);
    knop(vraag.nieuweDatabase, QMessageBox::ActionRole, DatabaseKeuze::NieuweDatabase);
    knop(vraag.stoppen, QMessageBox::RejectRole, DatabaseKeuze::Stoppen);
    box.exec();
    // Closing the box by its title bar or Escape stops, as the Stop button does.
    const auto gekozen = keuzes.find(box.clickedButton());
    DatabaseAntwoord antwoord;
    antwoord.keuze = gekozen == keuzes.end() ? DatabaseKeuze::Stoppen : gekozen->second;
    if (antwoord.keuze == DatabaseKeuze::AndereMap)
        antwoord.map = QFileDialog::getExistingDirectory(this, vraag.kiesMapTitel, vraag.beginMap);
    return antwoord;
}

bool THoofdform::HeeftDialoog(const QString& klasse) const
{
    return dialogen_.Heeft(klasse);
}

std::optional<int> THoofdform::ToonDialoog(const QString& klasse, QWidget* eigenaar, int Tag, StapLijst* lijst,
                                           const Selectie* selectie)
{
    const DialoogFabriek maak = dialogen_.Fabriek(klasse);
    if (!maak)
        return std::nullopt;
    // Without an owner: over the dialog in front, which the opened dialog may read.
    if (!eigenaar)
        eigenaar = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this;
    std::optional<int> uitkomst;
    VoerUit([&] {
        // A dialog that failed to open, or that a failure ended, ended without a result.
        uitkomst = QDialog::Rejected;
        std::unique_ptr<QDialog> dlg = maak(DialoogContext{*programma_, *this, eigenaar, Tag, lijst, selectie});
        if (!dlg) {
            uitkomst.reset();
            return;
        }
        uitkomst = dlg->exec();
    });
    return uitkomst;
}

// The timer -------------------------------------------------------------------------------------

void THoofdform::WerkToestandBij()
{
    const std::optional<Slotstanden> slot = LeesSlotstanden();
    panelen_[2]->setText(slot && slot->Scroll ? QStringLiteral("SCRL") : QString());
    panelen_[3]->setText(slot && slot->Caps ? QStringLiteral("CAPS") : QString());
    panelen_[4]->setText(slot && slot->Num ? QStringLiteral("NUM") : QString());

    const TimerMenus m = BepaalTimerMenus(*programma_);
    auto zet = [this](const char* naam, bool zichtbaar) { MenuItem(QString::fromLatin1(naam))->setVisible(zichtbaar); };
    zet("Afgebrokenpartijen2", m.Afgebrokenpartijen2);
    zet("Subgroepentoekennen1", m.Subgroepentoekennen1);
    zet("CopyRating1", m.CopyRating1);
    if (m.Startwaardetoekennen1)
        zet("Startwaardetoekennen1", *m.Startwaardetoekennen1);
    if (m.Kenbarrierepuntentoe1)
        zet("Kenbarrierepuntentoe1", *m.Kenbarrierepuntentoe1);
    if (m.Afgebrokenpartijen1)
        zet("Afgebrokenpartijen1", *m.Afgebrokenpartijen1);
    zet("KNSBRatingbestand1", m.KNSBBestanden);
    zet("KNSBRatingbestand2", m.KNSBBestanden);
    zet("KNSBLeden1", m.KNSBBestanden);

    ZetPanelBreedtes();
    const StatusPanelen s = BepaalStatusPanelen(*programma_, QDateTime::currentDateTime());
    panelen_[1]->setText(s.Competitie);
    panelen_[5]->setText(s.DatumTijd);
}

// Menu handlers ---------------------------------------------------------------------------------

void THoofdform::OpenDialoog(const QString& klasse, int Tag)
{
    const DialoogFabriek maak = dialogen_.Fabriek(klasse);
    if (!maak)
        return;
    VoerUit([&] {
        if (dialogen_.Blijvend(klasse)) {
            QDialog*& dlg = blijvend_[klasse];
            if (!dlg)
                dlg = maak(DialoogContext{*programma_, *this, this, Tag}).release();
            if (dlg)
                dlg->exec();
            return;
        }
        std::unique_ptr<QDialog> dlg = maak(DialoogContext{*programma_, *this, this, Tag});
        if (dlg)
            dlg->exec();
    });
}

void THoofdform::Clubgegevens1Click()
{
    TClubgegevensForm dlg(*programma_, *this, this);
    dlg.exec();
}

void THoofdform::Teksten1Click()
{
    if (ImporteerLijstenDialoog())
        ImporteerTekstenDialoog();
    Titel();
}

void THoofdform::Afsluiten1Click()
{
    close();
}

void THoofdform::Inhoud1Click()
{
    ToonHelp(HelpInhoud);
}

void THoofdform::Info1Click()
{
    if (editie_ == TProgramma::Dammen) {
        TAboutDorvalenForm dlg(*programma_, this);
        dlg.exec();
    } else {
        TAboutTesmarForm dlg(*programma_, this);
        dlg.exec();
    }
}

void THoofdform::Versie1Click()
{
    bool afsluiten = false;
    {
        TVersieForm dlg(*programma_, *this, this);
        afsluiten = dlg.exec() == QDialog::Accepted;
    }
    if (afsluiten)
        close();
}

void THoofdform::Sorteren1Click()
{
    // The bar counts the competitions done; it goes when the command ends, however it ends.
    voortgang_->setValue(0);
    voortgang_->show();
    ZetPanelBreedtes();
    const auto verberg = qScopeGuard([this] {
        voortgang_->hide();
        ZetPanelBreedtes();
    });
    mislukteHerberekeningen_ = 0;
    int aantal = 0;
    SorteerAlleCompetities(*programma_, *this, [this, &aantal](int positie, int maximum) {
        aantal = maximum;
        voortgang_->setRange(0, std::max(1, maximum));
        voortgang_->setValue(positie);
        voortgang_->repaint();
    });
    // The sign that it ran, only when every competition was recalculated and stored.
    if (aantal > 0 && mislukteHerberekeningen_ == 0 && !eindeGevraagd_)
        ui_->status(programma_->Statustekst(tekst::Hoofdvenster::AllesHerberekend));
}

void THoofdform::BoekingClick(int Dagboeknummer)
{
    OpenDialoog(financien::Boekstukken.Klasse(), Dagboeknummer);
}

// Shutdown --------------------------------------------------------------------------------------

void THoofdform::closeEvent(QCloseEvent* event)
{
    // Closing under a running command would close the database under it: the command ends first
    // (a recalculation stops between two competitions), then the window closes.
    if (bezig_ > 0) {
        eindeGevraagd_ = true;
        sluitenUitgesteld_ = true;
        event->ignore();
        return;
    }
    Afsluiten();
    event->accept();
}

void THoofdform::SluitVerzoek()
{
    // Pressed again while a dialog asks its question: the attempt under way goes on.
    if (sluitend_)
        return;
    sluitend_ = true;
    StapSluiten();
}

void THoofdform::StapSluiten()
{
    // One window per step, and the next step only after this one: a question a dialog asks runs
    // a loop of its own, in which no other step may close it.
    const auto* kastjes = dynamic_cast<const MessageBoxUi*>(ui_.get());
    switch (SluitNieuwsteVenster(SluitWijze::Vragen, kastjes && kastjes->isBezig())) {
    case SluitStap::Gesloten:
        // Its own loop ends first; the next one goes at the next step.
        sluitStapper_.start();
        return;
    case SluitStap::Bezig:
        // A job under way (an import after its question, the recalculation that follows it) ends
        // first; the steps go on after it, on the same press.
        sluitStapper_.start();
        return;
    case SluitStap::Geweigerd:
        sluitend_ = false;
        return;
    case SluitStap::Niets:
        sluitend_ = false;
        // A command that opened the dialogs may still be ending: the window then closes after it.
        close();
        return;
    }
}

void THoofdform::Afsluiten()
{
    if (afgesloten_)
        return;
    afgesloten_ = true;
    toestandsklok_.stop();
    HelpVenster::Sluit(this);
    try {
        club::Afsluiten(*programma_);
    } catch (const std::exception& fout) {
        // The end goes on whatever failed: the database is closed as it is.
        qCWarning(lcVenster) << "shutdown failed:" << fout.what();
        SluitDatabase(*programma_);
    }
    for (auto& [klasse, dialoog] : blijvend_)
        delete dialoog;
    blijvend_.clear();
}

} // namespace club

#include "moc_hoofdform.cpp"
