// The season settings dialog: its pages, the competition shown, the store and the close. The pages
// are made and ruled in their own files: the competitions (jaargegcompetities.cpp) and the pages of the
// season row (jaargegseizoen.cpp), from what jaargegbouw.h gives them.
#include "jaargegbouw.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/hoofdvenster.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/sluitvraag.h"
#include "federation/poorten.h"
#include "seasons/competitieopslag.h"
#include "seasons/jaargegopties.h"
#include "seasons/jaargegpaginas.h"
#include "seasons/jaargegsessie.h"
#include "seasons/seizoen.h"
#include "seasons/ui/competitiedialogen.h"
#include "seasons/ui/seizoenui.h"
#include "tekst/seasons.h"

#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>

namespace club {

// The season read once; the pages and the dialogs they open change it in memory.
TPagesJaarGegDlg::TPagesJaarGegDlg(Programma& p, Diensten& d, QWidget* parent)
    : TSessieDialoog(parent), p_(p), d_(d), sessie_(std::make_unique<JaargegSessie>(SeizoenVan(p_))), berichten_(sessie_->Kern())
{
    setObjectName(QStringLiteral("PagesJaarGegDlg"));
    setWindowTitle(QStringLiteral("Jaargegevens"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);
    bouwKnoppenbalk(v);
    bouwPaginas(v);
    maakVeldtabellen();
    vulVasteOpties();
    verbindKnoppen();
    verbindCompetitieTellingen();
    verbindCompetitieKeuzes();
    verbindSeizoenRegels();
    verbindDeeldialogen();
    zetMaat();
    FormShow();
    // The status bar names the competition shown from the session, one added and not stored yet too.
    p_.CompetitiesInBewerking = {&sessie_->Jaar(), &sessie_->Competities()};
}

TPagesJaarGegDlg::~TPagesJaarGegDlg()
{
    p_.CompetitiesInBewerking = {};
}

void TPagesJaarGegDlg::bouwKnoppenbalk(QVBoxLayout* v)
{
    auto* knoppenPaneel = new QWidget(this);
    knoppenPaneel->setObjectName(QStringLiteral("Panel1"));
    auto* balk = new QHBoxLayout(knoppenPaneel);
    balk->setContentsMargins(0, 0, 0, 0);
    opslaanKnop = benoemd::Knop(knoppenPaneel, 1, QStyle::SP_DialogSaveButton, QStringLiteral("Sla op en sluit af"));
    helpKnop = benoemd::Knop(knoppenPaneel, 2, QStyle::SP_DialogHelpButton);
    annuleerKnop = benoemd::Knop(knoppenPaneel, 3, QStyle::SP_DialogCancelButton, QStringLiteral("Annuleer"));
    opslaanKnop->setDefault(true);
    for (QPushButton* b : {opslaanKnop, helpKnop, annuleerKnop})
        balk->addWidget(b);
    balk->addStretch(1);
    v->addWidget(knoppenPaneel);
}

void TPagesJaarGegDlg::bouwPaginas(QVBoxLayout* v)
{
    paginas = new QTabWidget(this);
    paginas->setObjectName(QStringLiteral("PageControl1"));
    v->addWidget(paginas, 1);
    auto pagina = [this](JaargegPagina naam, int nr, const char* titel, void (TPagesJaarGegDlg::*bouw)(QWidget*)) {
        auto* rol = new QScrollArea(paginas);
        rol->setObjectName(QStringLiteral("TabSheet%1").arg(nr));
        rol->setWidgetResizable(true);
        rol->setFrameShape(QFrame::NoFrame);
        auto* inhoud = new QWidget(rol);
        (this->*bouw)(inhoud);
        rol->setWidget(inhoud);
        paginas->addTab(rol, QString::fromUtf8(titel));
        paginaBladen_[naam] = rol;
    };
    pagina(JaargegPagina::Competities, 1, "&Competities", &TPagesJaarGegDlg::bouwCompetities);
    pagina(JaargegPagina::Bondscompetitie, 2, "&Bondscompetitie", &TPagesJaarGegDlg::bouwBonds);
    pagina(JaargegPagina::Financieel, 3, "&Financieel", &TPagesJaarGegDlg::bouwFinancieel);
    pagina(JaargegPagina::Rating, 7, "&Rating", &TPagesJaarGegDlg::bouwRating);
}

void TPagesJaarGegDlg::maakVeldtabellen()
{
    // The tables of the controls the pages' rows made; each box refuses as typed what its field cannot
    // store and says so at once. The dialog opens in the competition's name.
    competitie_ = std::make_unique<Veldbesturing<G>>(*this, std::move(competitieRegels_));
    competitie_->Beperk(regels(true));
    competitie_->BeginBij(fieldOf<&G::CompetitieNaam>());
    seizoen_ = std::make_unique<Veldbesturing<JR>>(*this, std::move(seizoenRegels_));
    seizoen_->Beperk(regels(true));
    static_assert(std::tuple_size_v<decltype(poules_)> == MaxTeamsPoules);
    for (int k = 1; k <= MaxTeamsPoules; ++k) {
        poules_[k - 1] = std::make_unique<Veldbesturing<PR>>(*this, std::move(pouleRegels_[k - 1]));
        poules_[k - 1]->Beperk(regels(true));
    }
    // A refused box is said by its label, in the words the dialog shows: the messages of the season's
    // fields say what is wrong, not where. The tables of the contributions and the poules named theirs.
    for (QLineEdit* e : vakken_)
        if (const QLabel* label = LabelVan(e); label && VakNaam(e).isEmpty())
            NoemVak(e, [label] { return LabelNaam(*label); });
}

void TPagesJaarGegDlg::vulVasteOpties()
{
    // Option lists that do not follow the competition shown.
    vulOpties(seizoenLijst<&JR::Valuta>(), OptiesVan(tekst::JaarGeg::Valuta, 3), sessie_->Jaar().Valuta);
    vulOpties(seizoenLijst<&JR::ExternSorteren1Op>(), OptiesVan(tekst::JaarGeg::ExternSorteren, 2), 0);
    vulOpties(seizoenLijst<&JR::ExternSorteren2Op>(), OptiesVan(tekst::JaarGeg::ExternSorteren, 2), 0);
    vulOpties(seizoenLijst<&JR::SorterenBondsPartijen>(), OptiesVan(tekst::JaarGeg::SorterenBondsPartijen, 2), 0);
    for (const auto& poule : poules_)
        vulOpties(qobject_cast<TMyComboBox*>(poule->Besturing<&PR::Kleur1eBord>()),
                  OptiesVan(tekst::JaarGeg::Kleur1eBord, 2), 1);
    // The round robin's schedules.
    for (int i = 1; i <= 4; ++i)
        lijst<&G::SchemaNr>()->addItem(QString::number(i), i);
    // The rating's methods (the form texts give them in the program's language).
    qobject_cast<TRadioGroup*>(seizoen_->Besturing<&JR::SoortRatingFactorIntern>())
        ->setItems({QStringLiteral("Vaste factor"), QStringLiteral("KNSB methode")});
    qobject_cast<TRadioGroup*>(seizoen_->Besturing<&JR::SoortRatingFactorExtern>())
        ->setItems({QStringLiteral("Vaste k-factor"), QStringLiteral("KNSB methode"), QStringLiteral("2xKNSB methode")});
    qobject_cast<TRadioGroup*>(seizoen_->Besturing<&JR::RatingBepaling>())
        ->setItems({QStringLiteral("Individueel"), QStringLiteral("Cumulatief")});
}

// Store, cancel, help, and moving between the competitions and the pages.
void TPagesJaarGegDlg::verbindKnoppen()
{
    connect(opslaanKnop, &QPushButton::clicked, this, &TPagesJaarGegDlg::SlaOpEnSluitAf);
    VerbindAnnuleer(*this, annuleerKnop);
    HelpBij(helpKnop, d_, HelpOnderwerp::Jaargegevens);
    competitieStap = CompetitieStap(competitieKeuze, [this] { return p_.sel.HuidigeGroep; }, [this](int groep) { KiesCompetitie(groep); });
    competitieStap.Verbind(vorigeKnop, volgendeKnop);
    connect(competitieKeuze, &QComboBox::activated, this,
            [this](int i) { KiesCompetitie(competitieKeuze->itemData(i).toInt()); });
    connect(paginas, &QTabWidget::currentChanged, this, [this](int i) { pagina(PaginaVan(paginas->widget(i))); });
    // F5 and F6 move to the previous and the next competition, as the buttons say, on the competition page.
    const auto opCompetities = [this] { return paginas->currentWidget() == Pagina(JaargegPagina::Competities); };
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this, [this, opCompetities] {
        if (opCompetities())
            competitieStap.Vorige();
    });
    connect(new QShortcut(QKeySequence(Qt::Key_F6), this), &QShortcut::activated, this, [this, opCompetities] {
        if (opCompetities())
            competitieStap.Volgende();
    });
}

void TPagesJaarGegDlg::zetMaat()
{
    // The size: the whole dialog fits on the screen; the pages scroll where it is too small.
    QSize maat(1300, 940);
    if (const QScreen* s = screen()) {
        const QRect r = s->availableGeometry();
        maat = maat.boundedTo(QSize(r.width() - 10, r.height() - 40));
    }
    resize(maat);
}

QLabel* TPagesJaarGegDlg::maakLabel(int nr, const char* tekst, QWidget* ouder, QWidget* veld)
{
    QLabel* l = benoemd::Label(ouder, nr, QString::fromUtf8(tekst), veld);
    labelBij_[veld] = l;
    return l;
}

void TPagesJaarGegDlg::vulOpties(TMyComboBox* c, const std::vector<Optie>& opties, int keuze)
{
    const QSignalBlocker stil(c);
    c->clear();
    for (const Optie& o : opties) {
        const QStringList stukken = OptieTeksten(p_, o.bericht);
        c->addItem(o.stuk < stukken.size() ? stukken[o.stuk] : QString::number(o.code), o.code);
    }
    c->setCurrentIndex(OptiePositie(opties, keuze));
}

int TPagesJaarGegDlg::code(const TMyComboBox* c) const
{
    return c->currentIndex() < 0 ? -1 : c->currentData().toInt();
}

Invoerregels TPagesJaarGegDlg::regels(bool melden) const
{
    return JaargegRegels(sessie_->Kern(), melden);
}

QLabel* TPagesJaarGegDlg::LabelVan(const QWidget* veld) const
{
    const auto l = labelBij_.find(veld);
    return l == labelBij_.end() ? nullptr : l->second;
}

void TPagesJaarGegDlg::nietsGetypt()
{
    for (QLineEdit* e : vakken_)
        e->setModified(false);
}

void TPagesJaarGegDlg::FormShow()
{
    RegelsActief = false;
    BusyCursor bezig(p_.ui, BusyCursor::ClearsStatus);
    p_.ui.status(p_.Statustekst(tekst::JaarGeg::Laden));
    LeesObjectTekst(p_, tekst::JaarGeg::plaats, this);
    toonCompetitie();
    toonBonds();
    toonFinancieel();
    toonRating();
    // What follows from what is shown.
    rondenPerCyclus();
    toonCycli();
    minimumVerlaten();
    toonSysteem();
    nietsGetypt();
    // What the page shows of the stored competition by its rules of showing (a Swiss on rating that
    // sorts second on the resistance points as the standard Swiss system, a stored resistance point
    // choice no list offers, no first round without a Swiss type) is what the session holds from now
    // on: opening and closing is no change, and a store writes the competition as it was shown.
    if (TGroepgegRij getoond; leesCompetitie(getoond, false))
        sessie_->Corrigeer([groep = p_.sel.HuidigeGroep, &getoond](SeizoenRecords& r) { r.competities.Gegevens[groep] = getoond; });
    RegelsActief = true;
}

QWidget* TPagesJaarGegDlg::Pagina(JaargegPagina pagina) const
{
    return paginaBladen_.at(pagina);
}

JaargegPagina TPagesJaarGegDlg::PaginaVan(const QWidget* blad) const
{
    for (const auto& [naam, w] : paginaBladen_)
        if (w == blad)
            return naam;
    return paginaNu_;
}

void TPagesJaarGegDlg::KiesPagina(JaargegPagina pagina)
{
    paginas->setCurrentWidget(Pagina(pagina));
}

void TPagesJaarGegDlg::pagina(JaargegPagina nieuw)
{
    // The page left is saved first (with the question); what it shows then comes from the store.
    const JaargegPagina oud = paginaNu_;
    paginaNu_ = nieuw;
    if (!RegelsActief || oud == nieuw)
        return;
    bool gelukt = true;
    switch (oud) {
    case JaargegPagina::Competities: gelukt = SlaGroepgegevensOp(true); break;
    case JaargegPagina::Bondscompetitie: gelukt = SlaBondscompetitiegegevensOp(true); break;
    case JaargegPagina::Financieel: gelukt = SlaFinancielegegevensOp(true); break;
    case JaargegPagina::Rating: gelukt = SlaRatinggegevensOp(true); break;
    }
    if (!gelukt) {
        const QSignalBlocker stil(paginas);
        paginas->setCurrentWidget(Pagina(oud));
        paginaNu_ = oud;
    }
}

bool TPagesJaarGegDlg::NietOpslaan(bool Vragen)
{
    if (!Vragen || berichten_.Bevestigd(MessageKind::Warning, tekst::JaarGeg::Opslaan))
        return false;
    FormShow();
    return true;
}

bool TPagesJaarGegDlg::PaginasGewijzigd() const
{
    if (jaargeg::Vergrendeld(p_))
        return false;
    TGroepgegRij nieuw;
    if (!leesCompetitie(nieuw, false))
        return true; // a number that cannot be read is an unsaved change too
    const CompetitieBeoordeling w = BeoordeelCompetitie(sessie_->Competities().Gegevens[p_.sel.HuidigeGroep], nieuw,
                                                        p_.SoortApplicatie == TProgramma::Dammen);
    const CompetitieVlaggen& v = w.vlaggen;
    return w.weigering || v.W || v.R || v.G || v.B || v.V || BondsPaginaGewijzigd(*sessie_, leesBonds())
        || FinancieelPaginaGewijzigd(*sessie_, leesFinancieel()) || RatingPaginaGewijzigd(*sessie_, leesRating());
}

void TPagesJaarGegDlg::SlaOpEnSluitAf()
{
    if (jaargeg::Vergrendeld(p_)) {
        berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::GeblokkeerdOpslaan);
        Sluiter().ZonderVraag();
        return;
    }
    if (!SlaRatinggegevensOp(false) || !SlaFinancielegegevensOp(false) || !SlaBondscompetitiegegevensOp(false)
        || !SlaGroepgegevensOp(false) || !Bewaar())
        return;
    accept();
}

SessieSluiter TPagesJaarGegDlg::Sluiter()
{
    // Yes: the pages into the session and the session stored (a failure is told and keeps the dialog
    // open), the dialog ends Accepted; No: the session is dropped. The pages' boxes not yet in the
    // session count as changes.
    return SessieSluiter(*this, p_.ui, *sessie_, berichten_(tekst::JaarGeg::VraagOpslaan))
        .NogInVak([this] { return PaginasGewijzigd(); })
        .Opslag([this] {
            return SlaRatinggegevensOp(false) && SlaFinancielegegevensOp(false) && SlaBondscompetitiegegevensOp(false)
                && SlaGroepgegevensOp(false) && Bewaar();
        });
}

bool TPagesJaarGegDlg::Bewaar()
{
    if (!sessie_->Opslaan())
        return false;
    const SeizoenOmgeving programma = SeizoenVan(p_);
    NeemOver(*sessie_, programma, p_.sel);
    NaOpslaan(*sessie_, d_, programma, p_.sel);
    d_.ZetMenuToestand(BepaalMenuToestand(p_));
    // The federation teams, then the federation players, ranked again on the settings now stored.
    if (teamsSorteren_)
        Open(d_, bond::TeamsSorteren, this, GeenArgument{});
    if (bondsspelersSorteren_)
        Open(d_, bond::ExterneSpelersSorteren, this);
    teamsSorteren_ = false;
    bondsspelersSorteren_ = false;
    return true;
}

void TPagesJaarGegDlg::BijEinde(int r)
{
    if (r == QDialog::Accepted)
        return; // stored (Bewaar)
    // The session's changes go: nothing was written, the program's records are as they were, and
    // the program is back at the competition and round the user had.
    sessie_->Annuleer();
    p_.sel.HuidigeGroep = sessie_->Sel().HuidigeGroep;
    p_.sel.HuidigeRonde = sessie_->Sel().HuidigeRonde;
}

// The competition shown: the program's competition, moved by the chooser, the buttons and F5/F6, and by a
// competition added or deleted.
void TPagesJaarGegDlg::KiesCompetitie(int groep)
{
    if (groep < 1 || groep > sessie_->Jaar().AantalGroepen) {
        berichten_.Meld(MessageKind::Warning, tekst::JaarGeg::CompetitieBuitenBereik, QString::number(sessie_->Jaar().AantalGroepen));
        FormShow();
        return;
    }
    if (groep == p_.sel.HuidigeGroep)
        return;
    if (!SlaGroepgegevensOp(true)) {
        const QSignalBlocker stil(competitieKeuze);
        competitieKeuze->setCurrentIndex(competitieKeuze->findData(p_.sel.HuidigeGroep));
        return;
    }
    p_.sel.HuidigeGroep = groep;
    p_.sel.HuidigeRonde = sessie_->Competities().Gegevens[groep].LaatstIngevoerdeRonde;
    FormShow();
    competitieKeuze->setFocus();
}

void TPagesJaarGegDlg::voegCompetitieToe()
{
    if (!SlaGroepgegevensOp(true))
        return;
    TCompetitieToevoegenForm f(p_, d_, this, sessie_.get());
    if (f.exec() != QDialog::Accepted)
        return;
    // The dialog goes on with the competition just added.
    p_.sel.HuidigeGroep = sessie_->Jaar().AantalGroepen;
    p_.sel.HuidigeRonde = sessie_->Competities().Gegevens[p_.sel.HuidigeGroep].LaatstIngevoerdeRonde;
    FormShow();
}

void TPagesJaarGegDlg::verwijderCompetitie()
{
    if (!SlaGroepgegevensOp(true))
        return;
    TCompetitieVerwijderenForm f(p_, d_, this, sessie_.get());
    if (f.exec() != QDialog::Accepted)
        return;
    p_.sel.HuidigeGroep = std::clamp(p_.sel.HuidigeGroep, 1, std::max(1, sessie_->Jaar().AantalGroepen));
    p_.sel.HuidigeRonde = sessie_->Competities().Gegevens[p_.sel.HuidigeGroep].LaatstIngevoerdeRonde;
    FormShow();
}

} // namespace club

#include "moc_jaargegdlg.cpp"
