// The link dialog of provisional and new members, and the follow-up of a member import.
#include "koppelledenform.h"

#include "ledenuitwisselingforms.h"

#include "app/state/diensten.h"
#include "app/state/invarianten.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/rijkleuren.h"
#include "app/ui/kit/schaal.h"
#include "competition/participants/poorten.h"
#include "federation/poorten.h"
#include "finance/poorten.h"
#include "finance/jaarovergang/boekentransactie.h"
#include "tekst/exchange.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace club {

using benoemd::Knop;
using benoemd::Label;

namespace {

// The editors of a new member: a part's when it is kept here, or when none of the four parts is.
struct Delen {
    bool intern, extern_, financieel;
};
Delen DelenVan(const TAlgemeen& a)
{
    // Ledenregistratie opens no editor of its own but does count as a part. With only
    // Ledenregistratie on, geen is false and all three fields are false, so SluitAf opens nothing;
    // with none of the four on, geen is true and all three editors open.
    const bool geen = !(a.Ledenregistratie || a.Internecompetitie || a.Externecompetitie || a.Financieleregistratie);
    return {a.Internecompetitie || geen, a.Externecompetitie || geen, a.Financieleregistratie || geen};
}
} // namespace

// Empty unless set, in which case VerwerkVoorlopigeLeden calls it instead of exec(). It is static,
// so a function set here serves every later dialog too until it is cleared.
std::function<int(TKoppelLedenForm&)> TKoppelLedenForm::Tonen;

// Builds the widgets first and fills the lists last. The rows are read from the database once,
// here; nieuweLeden is not kept, and from then on the list items themselves are the record of who
// is still unpaired.
TKoppelLedenForm::TKoppelLedenForm(Programma& p, Diensten& d, int jaar, const std::vector<int>& nieuweLeden, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), jaar_(jaar)
{
    setObjectName(QStringLiteral("KoppelLedenForm"));
    setWindowTitle(QStringLiteral("Voorlopige leden vervangen door nieuwe leden"));
    const Schaal S(*this);
    // Makes either list, so that both have the same columns, width and search; only the object
    // name differs.
    auto maakLijst = [&](const QString& naam) {
        auto* l = new TMyListView(this);
        l->setObjectName(naam);
        l->setColumnCount(2);
        l->setHeaderLabels({QStringLiteral("Voornaam"), QStringLiteral("Naam")});
        l->setRootIsDecorated(false);
        l->setColumnWidth(0, S(100));
        l->setColumnWidth(1, S(120));
        ZetRijKleuren(l);
        // As wide as its columns and a scroll bar; ten rows high.
        l->setFixedWidth(S(220) + l->verticalScrollBar()->sizeHint().width() + S(4));
        l->setMinimumHeight(10 * VolleRegelHoogte(l->font()) + S(28));
        // Typing finds a person by surname, then first name.
        l->ZoekOpNaam(2, 1);
        l->StartSearch();
        return l;
    };
    voorlopigeLijst = maakLijst(QStringLiteral("MyListView1"));
    nieuweLijst = maakLijst(QStringLiteral("MyListView2"));

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(S(20), S(12), S(20), S(8));
    auto* lijsten = new QGridLayout;
    lijsten->setHorizontalSpacing(S(25));
    lijsten->addWidget(Label(this, 2, QStringLiteral("Voorlopige leden:"), voorlopigeLijst), 0, 0);
    lijsten->addWidget(Label(this, 1, QStringLiteral("Nieuwe leden:"), nieuweLijst), 0, 1);
    lijsten->addWidget(voorlopigeLijst, 1, 0);
    lijsten->addWidget(nieuweLijst, 1, 1);
    v->addLayout(lijsten, 1);
    v->addSpacing(S(20));
    vervangKnop = Knop(this, 3, QStyle::SP_BrowserReload, QStringLiteral("&Vervang lid"));
    vervangKnop->setMinimumWidth(S(120));
    v->addWidget(vervangKnop, 0, Qt::AlignHCenter);
    v->addSpacing(S(12));
    auto* knoppenPaneel = new QWidget(this);
    knoppenPaneel->setObjectName(QStringLiteral("Panel1"));
    auto* knoppen = new QHBoxLayout(knoppenPaneel);
    knoppen->setContentsMargins(0, 0, 0, 0);
    helpKnop = Knop(knoppenPaneel, 2, QStyle::SP_DialogHelpButton, QString(), QStringLiteral("Help"));
    sluitKnop = Knop(knoppenPaneel, 1, QStyle::SP_DialogCloseButton, QString(), QStringLiteral("Sluit af"));
    knoppen->addStretch(1);
    knoppen->addWidget(helpKnop);
    knoppen->addWidget(sluitKnop);
    v->addWidget(knoppenPaneel);

    LeesObjectTekst(p_, tekst::KoppelLeden::plaats, this);
    HelpBij(helpKnop, d_, HelpOnderwerp::BestImporteren);
    // Only this button runs SluitAf. Escape or the window's own close ends in QDialog's reject: no
    // editors open, while the pairs already joined stay stored and stay in gekoppeld_.
    connect(sluitKnop, &QPushButton::clicked, this, [this] { SluitAf(); });
    connect(vervangKnop, &QPushButton::clicked, this, [this] { VervangLid(); });

    const uitwisseling::LedenOmgeving o = LedenOmgevingVan(p_);
    Vul(voorlopigeLijst, uitwisseling::VoorlopigeKoppelRijen(o, jaar_));
    Vul(nieuweLijst, uitwisseling::NieuweKoppelRijen(o, nieuweLeden));
    KiesEerste();
}

void TKoppelLedenForm::Vul(TMyListView* lijst, const std::vector<uitwisseling::KoppelRij>& rijen)
{
    for (const uitwisseling::KoppelRij& r : rijen) {
        auto* item = new QTreeWidgetItem(lijst, {r.voornaam, r.naam});
        // The member number travels with the row, because the shown names are shortened and need
        // not be unique. VervangLid and SluitAf read it back from this role of column 0.
        item->setData(0, Qt::UserRole, r.lid);
    }
}

// The first row of each list that holds rows chosen; the provisional members have the focus.
void TKoppelLedenForm::KiesEerste()
{
    KiesRij(voorlopigeLijst, 0);
    KiesRij(nieuweLijst, 0);
    voorlopigeLijst->StartSearch();
    voorlopigeLijst->setFocus();
}

// Joins one pair per click. The join is stored before the rows go, so the lists never run ahead of
// the database; without a choice in both lists the click only sets the selection again.
void TKoppelLedenForm::VervangLid()
{
    QTreeWidgetItem* voorlopig = GekozenRij(voorlopigeLijst);
    QTreeWidgetItem* nieuw = GekozenRij(nieuweLijst);
    // Both lists need a row to pair.
    if (voorlopig && nieuw) {
        // Both numbers are read before the items are deleted below.
        const int v = voorlopig->data(0, Qt::UserRole).toInt(), n = nieuw->data(0, Qt::UserRole).toInt();
        // A club team whose leader was the provisional person now has the new member's person.
        std::optional<invariant::Schending> geweigerd;
        // The join is made in season jaar_, while the club teams handed along are those of the
        // loaded season in p_.sel; the two may differ.
        const std::vector<int> doorgedragen = uitwisseling::KoppelVoorlopigLid(
            LedenOmgevingVan(p_), jaar_, v, n, {p_.sel, p_.Jaargegevens.AantalTeams, p_.ClubTeamGegevens}, &geweigerd);
        // A join the books' rules refuse leaves both in their lists.
        if (geweigerd) {
            p_.ui.message(MessageKind::Error, p_.Bericht(tekst::KoppelLeden::NietVervangen).arg(invariant::Melding(Omgeving::Van(p_), *geweigerd)));
            KiesEerste();
            return;
        }
        financien::MeldDoorgedragen(Omgeving::Van(p_), doorgedragen);
        // Remembered so that VerwerkVoorlopigeLeden asks no questions about this member
        // afterwards.
        gekoppeld_.push_back(n);
        // Deleting a QTreeWidgetItem also takes it out of its list, so the counts below no longer
        // include this pair.
        delete voorlopig;
        delete nieuw;
        // The dialog closes by itself only when both lists are empty. With two provisional and
        // three new members, two joins leave one new member listed; the dialog then stays open, so
        // that closing it with the button can still open the editors for him.
        if (voorlopigeLijst->topLevelItemCount() == 0 && nieuweLijst->topLevelItemCount() == 0) {
            accept();
            return;
        }
    }
    KiesEerste();
}

void TKoppelLedenForm::SluitAf()
{
    const Delen delen = DelenVan(p_.AlgemeneGegevens);
    // A copy with the import's season, so that the editors work in that season while the program's
    // own selection stays where it is.
    Selectie sel = p_.sel;
    sel.HuidigJaar = jaar_;
    for (int i = 0; i < nieuweLijst->topLevelItemCount(); ++i) {
        const Lidnummer lid{nieuweLijst->topLevelItem(i)->data(0, Qt::UserRole).toInt()};
        if (delen.intern)
            Open(d_, participants::WijzigDeelnemer, this, lid, sel);
        if (delen.extern_)
            Open(d_, bond::WijzigExterneTeams, this, lid, sel);
        if (delen.financieel)
            Open(d_, financien::WijzigFinSpeler, this, lid, sel);
    }
    accept();
}

// The order of the steps matters. Linking comes first, as the clearing away would otherwise remove
// provisional members the user still wants to join; the file's waiting members come after the
// clearing, as they are taken only once the season has no provisional members left. The import
// itself is already committed, so a refusal in a later step is told and the rest goes on.
void VerwerkVoorlopigeLeden(Programma& p, Diensten& d, int jaar, const uitwisseling::LedenImportUitkomst& u, QWidget* ouder)
{
    const uitwisseling::LedenOmgeving o = LedenOmgevingVan(p);
    std::vector<int> gekoppeld;
    if (!u.voorlopigOver.empty() && !u.nieuwOver.empty()) {
        TKoppelLedenForm f(p, d, jaar, u.nieuwOver, ouder);
        // The dialog's result is not used: each pair was stored when it was made, so Gekoppeld()
        // holds however the dialog was closed.
        TKoppelLedenForm::Tonen ? TKoppelLedenForm::Tonen(f) : f.exec();
        gekoppeld = f.Gekoppeld();
    }
    std::optional<invariant::Schending> blijven;
    // The list dates from before the dialog and may still name members joined there; only those
    // left over without history go.
    uitwisseling::RuimVoorlopigeLedenOp(o, jaar, u.voorlopigOver, &blijven);
    if (blijven)
        p.ui.message(MessageKind::Error, p.Bericht(tekst::ImportLeden::VoorlopigeLedenBlijven).arg(invariant::Melding(Omgeving::Van(p), *blijven)));
    // The file's provisional members that waited for the season's own: taken now that it has none left,
    // else named.
    uitwisseling::LedenImportUitkomst weigering;
    const std::vector<int> genomen = uitwisseling::NeemOvergeslagenVoorlopigeLedenOver(o, jaar, u, &weigering);
    // A fresh outcome stands at Geen, so this holds only when the second pass filled in a refusal.
    // Members that merely have to wait leave it untouched and are named below.
    if (!weigering.Geslaagd())
        p.ui.message(MessageKind::Error, uitwisseling::ImportMelding(weigering, [&p](tekst::Bericht b) { return p.Bericht(b); }));
    QStringList wachtend;
    for (const uitwisseling::leden::SpelerRecord& s : u.overgeslagen.spelers)
        if (std::find(genomen.begin(), genomen.end(), s.Lidnummer) == genomen.end())
            wachtend << QStringList{s.VoorNaam, s.Voorvoegsel, s.Naam}.join(QLatin1Char(' ')).simplified();
    // After a refusal the user has already been told why nothing was taken, so the waiting members
    // are not listed as well.
    if (!wachtend.isEmpty() && weigering.Geslaagd())
        p.ui.message(MessageKind::Information, p.Bericht(tekst::ImportLeden::VoorlopigeLedenWachten) + QLatin1Char(' ')
                                                   + wachtend.join(QStringLiteral(", ")));

    // The questions about the new members' data, each with its own memory of "to all".
    Selectie sel = p.sel;
    sel.HuidigJaar = jaar;
    // Asks bericht for each member of the list and opens poort's editor on a yes. The memory lives
    // inside one call, so "no to all" for the external data does not silence the questions about
    // the contributions.
    const auto vraag = [&](const std::vector<int>& leden, tekst::Bericht bericht, const auto& poort) {
        std::optional<bool> allen;
        for (const int lid : leden) {
            if (std::find(gekoppeld.begin(), gekoppeld.end(), lid) != gekoppeld.end())
                continue;
            const QString naam = uitwisseling::LidNaam(o, lid);
            if (naam.isEmpty())
                continue;
            // An empty allen means ask; a filled one, even with false, means the answer is
            // settled. With three members, Yes and then YesToAll opens all three editors after two
            // questions; NoToAll at the first stores false and opens none without asking again.
            bool ja = allen.value_or(false);
            if (!allen) {
                const Answer a = p.ui.question(MessageKind::Information, p.Bericht(bericht) + QLatin1Char(' ') + naam, Buttons::YesNoAll);
                ja = a == Answer::Yes || a == Answer::YesToAll;
                if (a == Answer::YesToAll || a == Answer::NoToAll)
                    allen = ja;
            }
            if (ja)
                Open(d, poort, ouder, Lidnummer{lid}, sel);
        }
    };
    if (u.ledenAanwezig) {
        vraag(u.nieuwExtern, tekst::ImportLeden::VraagExtern, bond::WijzigExterneTeams);
        vraag(u.nieuwFinancieel, tekst::ImportLeden::VraagFinancieel, financien::WijzigFinSpeler);
    }
    for (const uitwisseling::BehoudenLid& b : u.behouden)
        p.ui.message(MessageKind::Error, p.Bericht(b.bericht) + QLatin1Char(' ') + b.naam);
}

// Meant for an import into the loaded season: the marks are read for the program's own selection,
// and the caller checks the season first.
void HerberekenNaLedenImport(Programma& p, Diensten& d, const uitwisseling::LedenImportUitkomst& u, QWidget* ouder)
{
    // The record must hold the stored marks before SorterenIntern runs, as the import wrote them
    // to the database and not to this record.
    uitwisseling::NeemCompetitieMarkeringenOver(Omgeving::Van(p), p.Competitiegegevens);
    d.SorterenIntern();
    if (u.bondsspelers && Heeft(d, bond::ExterneSpelersSorteren))
        Open(d, bond::ExterneSpelersSorteren, ouder, GeenArgument{});
}

} // namespace club
