// Tab goes through a dialog in the order its boxes stand on screen. The ledger account dialogs reached the
// opening balance, which stands last, between the description and the kind, and a user who tabbed down from
// "Standaard" typed into the buttons; the day books' dialogs went from the description back up to the kind,
// the results list's choosers went right to left. Every dialog of the registry, and the add and change
// dialogs its register lists and the payment agenda open, is found without a list and read: among the boxes
// one types or chooses in, the chain Tab follows goes top to bottom and left to right, or down one column and
// then up into the next to its right, within each group box and each page of a tab widget.
#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "vensterhulp.h"

#include "app/state/programma.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/registerlijst.h"
#include "app/ui/kit/rijbewerker.h"
#include "finance/agenda/ui/betalingsagendaform.h"
#include "finance/rekeningen.h"
#include "finance/tabellen/relaties.h"
#include "finance/ui/financieui.h"
#include "finance/ui/rekeningforms.h"
#include "program/window/dialoogregister.h"
#include "seasons/seizoen.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QTextDocument>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

// Its own namespace: the test program is built in batches of sources.
namespace club::test::tabvolgorde {
namespace {

// Two competitions (the second of two cycles) with members 1 to 6 in them and rounds played, a club team, the
// federation's poule 1 of four teams, two debtors and a creditor beside the new installation's accounts and
// day books: every list has rows and every chooser something to choose.
struct Tabclub {
    AlgemeenOmgeving o;
    Programma& p = *o.p;

    explicit Tabclub(int taal = TaalNederlands) : o(taal)
    {
        o.bondsPoule();
        ClubBouwer(p.db, p.sel.HuidigJaar).samen([this](ClubBouwer& c) {
            TGroepgegRij intern = CompetitieInstellingen(QStringLiteral("Interne"));
            intern.LaatstIngevoerdeRonde = 1;
            intern.LaatstIngedeeldeRonde = 2;
            TGroepgegRij cycli = CompetitieInstellingen(QStringLiteral("Snelschaak"));
            cycli.AantalCycli = 2;
            cycli.CompetitiePerCyclus = true;
            cycli.LaatstIngevoerdeRonde = 1;
            c.competities(2).competitie(1, intern).competitie(2, cycli);
            c.team(1, QStringLiteral("Schaakmaat"), 0, 4);
            for (int n = 1; n <= 6; ++n)
                c.speler(n, QStringLiteral("Voornaam%1").arg(n), QStringLiteral("Speler%1").arg(n), {.speeltIntern = true})
                    .lidmaatschap(n, QDate(2020, 1, 1));
            c.deelnemers(1, 6).deelnemers(2, 4);
            c.partij(1, 1, 1, 1, 2, 2).partij(1, 1, 2, 3, 4, 1).partij(1, 1, 3, 5, 6, 0);
            c.indeling(1, 2, 1, 1, 3).indeling(1, 2, 2, 2, 5).indeling(1, 2, 3, 4, 6);
            c.partij(2, 1, 1, 1, 2, 2).partij(2, 1, 2, 3, 4, 1);
            for (int t = 1; t <= 4; ++t)
                c.bondsTeam(10 + t, QStringLiteral("Team %1").arg(t), 1);
            c.teamWedstrijd(1, 1, 11, 12, QDate(2024, 9, 1)).teamWedstrijd(1, 1, 13, 14, QDate(2024, 9, 1));
            const int jaar = p.sel.HuidigJaar;
            const int debiteur = int(financien::SoortRelatie::Debiteur);
            const int overig = int(financien::SoortDebiteur::Overig);
            c.relatie({.Relatienummer = 101, .SoortRelatie = debiteur, .SoortDebiteur = overig, .Jaar = jaar,
                       .Naam = QStringLiteral("de Boer"), .Voornaam = QStringLiteral("Piet")});
            c.relatie({.Relatienummer = 102, .SoortRelatie = debiteur, .SoortDebiteur = overig, .Jaar = jaar,
                       .Naam = QStringLiteral("Bos"), .Voornaam = QStringLiteral("Anna")});
            c.relatie({.Relatienummer = 104, .SoortRelatie = int(financien::SoortRelatie::Crediteur), .Jaar = jaar,
                       .Naam = QStringLiteral("Drukkerij Bos"), .StandGrootboekRekening = 4050});
        });
        o.leesSeizoen();
    }
};

// Whether `w` is a box one types or chooses in (not a button, a list or a label).
bool IsVak(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w) || qobject_cast<const QTextEdit*>(w)
        || qobject_cast<const QPlainTextEdit*>(w);
}

// The box of dialog `d` that widget `w` of its focus chain is or is part of (the line of a choice box or a
// spin box is the box's); none for a widget that is no box or lies within a list or a calendar.
QWidget* VakVan(QWidget* w, const QWidget& d)
{
    QWidget* vak = nullptr;
    for (QWidget* o = w; o && o != &d; o = o->parentWidget()) {
        if (o->isWindow() || qobject_cast<QAbstractItemView*>(o) || qobject_cast<QCalendarWidget*>(o))
            return nullptr;
        if (IsVak(o))
            vak = o;
    }
    return vak;
}

// Where the boxes' order is held: the nearest group box or page of a tab widget or stack around `w`, or the
// dialog itself.
QWidget* Kader(QWidget* w, QWidget& d)
{
    for (QWidget* o = w->parentWidget(); o && o != &d; o = o->parentWidget())
        if (qobject_cast<QGroupBox*>(o) || qobject_cast<QStackedWidget*>(o->parentWidget()))
            return o;
    return &d;
}

QString Naam(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The step of Tab from box `a` to box `b`, both in the frame they share, as it should be: on the same line to
// the right, else to a line below, else up to the top of the next column, wholly right of `a`.
bool OpVolgorde(const QRect& a, const QRect& b)
{
    const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    if (overlap > std::min(a.height(), b.height()) / 2)
        return b.center().x() > a.center().x();
    if (b.center().y() > a.center().y())
        return true;
    return b.left() >= a.right();
}

// The steps of Tab among the boxes shown now that go against the order they stand in, as "dialog: frame: a -> b".
void Fouten(QWidget& d, const QString& naam, std::set<QString>& fout)
{
    std::vector<QWidget*> volgorde;
    std::set<QWidget*> gezien;
    QWidget* w = &d;
    do {
        w = w->nextInFocusChain();
        QWidget* vak = VakVan(w, d);
        if (vak && vak->isVisible() && (vak->focusPolicy() & Qt::TabFocus) && gezien.insert(vak).second)
            volgorde.push_back(vak);
    } while (w != &d);
    std::map<QWidget*, QWidget*> vorige; // per frame, the box Tab reached last in it
    for (QWidget* vak : volgorde) {
        QWidget* kader = Kader(vak, d);
        const QRect r(vak->mapTo(kader, QPoint(0, 0)), vak->size());
        if (QWidget* a = vorige[kader]) {
            const QRect ra(a->mapTo(kader, QPoint(0, 0)), a->size());
            if (!OpVolgorde(ra, r))
                fout.insert(QStringLiteral("%1: %2: %3 -> %4").arg(naam, Naam(kader), Naam(a), Naam(vak)));
        }
        vorige[kader] = vak;
    }
}

// What one sweep reads of a dialog as it shows now: the faults it finds, as lines.
using Lezer = std::function<void(QDialog& d, const QString& naam, std::set<QString>& fout)>;

// Dialog `d`, shown, read by `lees` on every page of each of its tab widgets in turn.
void LeesDialoog(QDialog& d, const QString& naam, std::set<QString>& fout, const Lezer& lees = Fouten)
{
    lees(d, naam, fout);
    for (QTabWidget* tabs : d.findChildren<QTabWidget*>()) {
        if (!tabs->isVisible())
            continue;
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            lees(d, naam, fout);
        }
        tabs->setCurrentIndex(was);
    }
}

// While it lives, every dialog that opens modally is read as `LeesDialoog` reads it and closed, as "<parent> >
// <class>"; a message box is closed unread.
class Kindwachter {
public:
    Kindwachter(QString ouder, std::set<QString>& fout, QStringList& gelezen, Lezer lees)
        : ouder_(std::move(ouder)), fout_(fout), gelezen_(gelezen), lees_(std::move(lees))
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                return;
            auto* d = qobject_cast<QDialog*>(w);
            if (d && !qobject_cast<QMessageBox*>(d) && !w->inherits("club::TVoortgangForm")) {
                const QString naam = ouder_ + QStringLiteral(" > ") + Naam(d);
                gelezen_ << naam;
                LeesDialoog(*d, naam, fout_, lees_);
                SluitZonderVraag(*d);
            } else if (!w->inherits("club::TVoortgangForm")) {
                w->close();
            }
        });
        timer_.start();
    }

private:
    QString ouder_;
    std::set<QString>& fout_;
    QStringList& gelezen_;
    Lezer lees_;
    QTimer timer_;
};

// Every dialog of the registry over `club`, each shown and read, and the add and change dialogs of its register
// lists and its payment agenda opened from them and read; `gelezen` the dialogs read.
std::set<QString> RegisterFouten(Tabclub& club, QStringList& gelezen, const Lezer& lees = Fouten)
{
    std::set<QString> fout;
    const DialoogRegister dialogen = ProgrammaDialogen();
    StapLijst stappen;
    const Selectie sel = club.p.sel;
    for (const QString& klasse : dialogen.Klassen()) {
        SCOPED_TRACE(klasse.toStdString());
        // The documents of every day book: a bank statement's line has boxes the others lack.
        for (const int tag : klasse == QLatin1String("TBoekstuklijstForm") ? std::vector<int>{1, 2, 3, 4, 5} : std::vector<int>{1}) {
            club.p.sel = sel;
            stappen = {{1, 2, 3}, 0};
            Kindwachter wachter(klasse, fout, gelezen, lees);
            std::unique_ptr<QDialog> d =
                ToonDialoog(dialogen.Fabriek(klasse)(DialoogContext{club.p, club.o.d, nullptr, tag, &stappen, nullptr}));
            club.o.ui.messages.clear();
            if (!d)
                continue;
            gelezen << klasse;
            LeesDialoog(*d, klasse, fout, lees);
            if (auto* lijst = dynamic_cast<TRegisterLijst*>(d.get())) {
                lijst->Toevoegen();
                if (lijst->Rijen() > 0) {
                    lijst->ZetHuidigeRij(0);
                    lijst->Wijzigen();
                }
            } else if (auto* agenda = dynamic_cast<agenda::TBetalingsagendaForm*>(d.get())) {
                agenda->KiesRekening(0);
                agenda->VoegTransactieToe();
            }
            if (d->isVisible())
                SluitZonderVraag(*d);
            club.o.ui.answers.clear();
            club.o.ui.questions.clear();
            club.o.ui.messages.clear();
        }
    }
    return fout;
}

QString Regels(const std::set<QString>& s)
{
    return QStringList(s.begin(), s.end()).join(u'\n');
}

// What `lees` finds over every dialog of the registry (RegisterFouten) in Dutch and in English, as lines, each
// with its language; `gelezen`, where given, gets the dialogs read in either. With `beideEdities` the draughts
// edition's dialogs are read too (their lines marked "dammen"): its words differ from the chess edition's.
std::string InBeideTalen(const Lezer& lees, QStringList* gelezen = nullptr, bool beideEdities = false)
{
    std::set<QString> fout;
    for (const int taal : {TaalNederlands, TaalEngels})
        for (const TProgramma editie : {TProgramma::Schaken, TProgramma::Dammen}) {
            if (editie == TProgramma::Dammen && !beideEdities)
                continue;
            Tabclub club(taal);
            club.p.SoortApplicatie = editie;
            QStringList g;
            const QString bij = QLatin1String(taal == TaalEngels ? " (en" : " (nl")
                              + QLatin1String(editie == TProgramma::Dammen ? ", dammen)" : ")");
            for (const QString& f : RegisterFouten(club, g, lees))
                fout.insert(f + bij);
            if (gelezen)
                *gelezen << g;
        }
    return Regels(fout).toStdString();
}

// Dialog `d` shown, its first events through.
void Toon(QDialog& d)
{
    d.show();
    QApplication::processEvents();
}

// A dialog planted with its boxes made in another order than they stand: the lowest, as wide as the two above
// it, first, and on the one line the right box before the left; a second with a two-column form that goes down its first column and then the
// next, and a page of a tab widget whose boxes stand in order.
class GeplanteTabDialoog : public QDialog {
public:
    explicit GeplanteTabDialoog(bool goed)
    {
        setObjectName(QStringLiteral("TGeplantForm"));
        auto* rooster = new QGridLayout(this);
        const auto vak = [this](const char* naam) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QLatin1String(naam));
            return e;
        };
        if (!goed) {
            QLineEdit* onder = vak("Edit3");
            QLineEdit* rechts = vak("Edit2");
            QLineEdit* links = vak("Edit1");
            rooster->addWidget(links, 0, 0);
            rooster->addWidget(rechts, 0, 1);
            rooster->addWidget(onder, 1, 0, 1, 2);
            return;
        }
        for (int i = 0; i < 4; ++i)
            rooster->addWidget(vak(QByteArray("Edit" + QByteArray::number(i + 1)).constData()), i % 2, i / 2);
        auto* tabs = new QTabWidget(this);
        auto* pagina = new QWidget;
        auto* kolom = new QVBoxLayout(pagina);
        for (const char* naam : {"Edit5", "Edit6"}) {
            auto* e = new QLineEdit(pagina);
            e->setObjectName(QLatin1String(naam));
            kolom->addWidget(e);
        }
        tabs->addTab(new QWidget, QStringLiteral("Een"));
        tabs->addTab(pagina, QStringLiteral("Twee"));
        rooster->addWidget(tabs, 2, 0, 1, 2);
    }
};

// Every dialog of the registry, and every add and change dialog its lists open, found without a list: Tab goes
// through its boxes in the order they stand; among them the ledger accounts', the day books' and the payment
// agenda's, the list composer, the team pairing and the three lists on the competition list frame. A dialog
// planted with boxes made out of order is named; one that goes down a column and then the next, and through a
// page of a tab widget, is not.
TEST(Tabvolgorde, EveryDialogOfTheRegistryTabsThroughItsBoxesInTheOrderTheyStand)
{
    Tabclub club;
    QStringList gelezen;
    EXPECT_EQ(Regels(RegisterFouten(club, gelezen)).toStdString(), "");
    for (const char* d : {"TRekeningenlijstForm > RekeningToevoegenForm", "TRekeningenlijstForm > RekeningWijzigenForm",
                          "TDagboeklijstForm > DagboekToevoegenForm", "TDagboeklijstForm > DagboekWijzigenForm",
                          "TBetalingsagendaForm > BetalingsagendaToevoegenForm", "TBetalingsagendaWijzigenForm", "TAfwRondenForm", "TLijstenindelingForm",
                          "TTeamIndelingForm", "TUitslagenLijstForm", "TCrossTableForm", "TTeamRanglijstForm"})
        EXPECT_TRUE(gelezen.contains(QLatin1String(d))) << d << " among: " << gelezen.join(QStringLiteral(", ")).toStdString();

    std::set<QString> geplant;
    GeplanteTabDialoog fout(false);
    fout.show();
    QApplication::processEvents();
    LeesDialoog(fout, QStringLiteral("TGeplantForm"), geplant);
    EXPECT_EQ(Regels(geplant).toStdString(), "TGeplantForm: TGeplantForm: Edit2 -> Edit1\nTGeplantForm: TGeplantForm: Edit3 -> Edit2");

    std::set<QString> goed;
    GeplanteTabDialoog kolommen(true);
    kolommen.show();
    QApplication::processEvents();
    LeesDialoog(kolommen, QStringLiteral("TGeplantForm"), goed);
    EXPECT_EQ(Regels(goed).toStdString(), "");
}

// The boxes Tab reaches in dialog `d` from box `van`, `n` presses, by their names.
QStringList Getabt(QDialog& d, const char* van, int n)
{
    d.show();
    QApplication::setActiveWindow(&d);
    // Waited for, not required: the focus is set by hand below, and a platform without a window manager may not say.
    static_cast<void>(QTest::qWaitForWindowActive(&d));
    Benoemd<QWidget>(d, QLatin1String(van))->setFocus();
    QStringList bereikt;
    for (int i = 0; i < n; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* f = QApplication::focusWidget();
        bereikt << (f ? f->objectName() : QString());
    }
    return bereikt;
}

// The ledger account dialogs, in both languages, pressed as the user pressed them: Tab from the number goes
// down the boxes as they stand, from "Standaard" to the opening balance, which stands last, and then to the
// buttons.
TEST(Tabvolgorde, TheLedgerAccountDialogsTabFromTheDefaultSideToTheOpeningBalanceBelowIt)
{
    for (const int taal : {TaalNederlands, TaalEngels}) {
        SCOPED_TRACE(taal);
        Tabclub club(taal);
        const QStringList omlaag{QStringLiteral("Edit2"), QStringLiteral("MyComboBox1"), QStringLiteral("MyComboBox2"),
                                 QStringLiteral("MyComboBox3"), QStringLiteral("Edit3")};
        financien::TRekeningToevoegenForm toevoegen(club.p, club.o.d);
        EXPECT_EQ(Getabt(toevoegen, "Edit1", 5), omlaag);
        EXPECT_TRUE(Getabt(toevoegen, "Edit3", 1).front().startsWith(QStringLiteral("BitBtn")));
        SluitZonderVraag(toevoegen);

        const std::vector<financien::Rekening> rekeningen = financien::LeesRekeningen(financien::FinancieOmgevingVan(club.p));
        const auto balans = std::find_if(rekeningen.begin(), rekeningen.end(), [](const financien::Rekening& r) { return r.Soort == 0; });
        ASSERT_NE(balans, rekeningen.end());
        financien::TRekeningWijzigenForm wijzigen(club.p, club.o.d, balans->Rekeningnummer);
        EXPECT_EQ(Getabt(wijzigen, "Edit1", 5), omlaag);
        SluitZonderVraag(wijzigen);
    }
}


// The letter of a text's "&" ("&&" is an ampersand shown), or none.
QChar AltLetter(const QString& tekst)
{
    for (qsizetype i = 0; i + 1 < tekst.size(); ++i) {
        if (tekst[i] != u'&')
            continue;
        if (tekst[i + 1] == u'&') {
            ++i;
            continue;
        }
        return tekst[i + 1].toUpper();
    }
    return {};
}

// Whether `w` lies within a list, a calendar or a window of its own inside dialog `d`: its buttons are the
// list's, not the dialog's.
bool InLijst(const QWidget* w, const QWidget& d)
{
    for (const QWidget* o = w->parentWidget(); o && o != &d; o = o->parentWidget())
        if (o->isWindow() || qobject_cast<const QAbstractItemView*>(o) || qobject_cast<const QCalendarWidget*>(o))
            return true;
    return false;
}

// The controls of dialog `d` shown now that the user reaches by an Alt+letter, each with its text: every
// button that shows a text, tick box and option, every page of a tab widget, every checkable group box, every
// label that names a box (its buddy); a group box's title with an "&" too.
std::vector<std::pair<QString, QString>> AltControls(QDialog& d)
{
    std::vector<std::pair<QString, QString>> controls;
    for (QAbstractButton* b : d.findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || InLijst(b, d) || b->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const auto* t = qobject_cast<QToolButton*>(b);
        if (b->text().isEmpty() || (t && t->toolButtonStyle() == Qt::ToolButtonIconOnly && !t->icon().isNull()))
            continue; // a picture alone: its key is a function key or the picture's place
        controls.emplace_back(Naam(b), b->text());
    }
    for (QTabWidget* tabs : d.findChildren<QTabWidget*>())
        if (tabs->isVisible() && !InLijst(tabs, d))
            for (int i = 0; i < tabs->count(); ++i)
                controls.emplace_back(Naam(tabs) + QLatin1Char('/') + Naam(tabs->widget(i)), tabs->tabText(i));
    for (QGroupBox* g : d.findChildren<QGroupBox*>())
        if (g->isVisible() && !InLijst(g, d) && (g->isCheckable() || !AltLetter(g->title()).isNull()))
            controls.emplace_back(Naam(g), g->title());
    for (QLabel* l : d.findChildren<QLabel*>())
        if (l->isVisible() && l->buddy() && !InLijst(l, d))
            controls.emplace_back(Naam(l), l->text());
    return controls;
}

// The controls of dialog `d` shown now without an Alt+letter, and the letters two of them share.
void AltFouten(QDialog& d, const QString& naam, std::set<QString>& fout)
{
    std::map<QChar, QStringList> letters;
    std::vector<std::pair<QString, QString>> zonder;
    for (const auto& [control, tekst] : AltControls(d)) {
        const QChar c = AltLetter(tekst);
        if (c.isNull())
            zonder.emplace_back(control, tekst);
        else
            letters[c] << QStringLiteral("%1 \"%2\"").arg(control, tekst);
    }
    // A text of signs alone ("...", "<") takes none; a text all of whose letters the controls beside it hold
    // already (a page of more boxes than letters) can take none.
    for (const auto& [control, tekst] : zonder)
        if (std::any_of(tekst.begin(), tekst.end(), [&letters](QChar c) {
                return c.unicode() < 128 && c.isLetterOrNumber() && !letters.contains(c.toUpper());
            }))
            fout.insert(QStringLiteral("%1: %2 \"%3\" has no Alt+letter").arg(naam, control, tekst));
    for (auto& [c, controls] : letters)
        if (controls.size() > 1) {
            controls.sort();
            fout.insert(QStringLiteral("%1: Alt+%2: %3").arg(naam, QString(c), controls.join(QStringLiteral(", "))));
        }
    // A box one types or chooses in with a label standing right before it on its line (nothing but its own
    // buttons between): that label's Alt+letter goes to that box.
    std::vector<QWidget*> naast; // what can stand before a box: labels, boxes, lists
    for (QWidget* w : d.findChildren<QWidget*>())
        if (w->isVisible() && !InLijst(w, d)
            && (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractItemView*>(w) || (IsVak(w) && VakVan(w, d) == w)))
            naast.push_back(w);
    for (QWidget* vak : naast) {
        if (!IsVak(vak) || qobject_cast<QAbstractButton*>(vak) || !vak->isEnabled())
            continue;
        if (auto* e = qobject_cast<QLineEdit*>(vak); e && e->isReadOnly())
            continue;
        QWidget* kader = Kader(vak, d);
        const QRect r(vak->mapTo(&d, QPoint(0, 0)), vak->size());
        QWidget* voor = nullptr;
        int rechts = 0;
        for (QWidget* w : naast) {
            const QRect rw(w->mapTo(&d, QPoint(0, 0)), w->size());
            const int overlap = std::min(r.bottom(), rw.bottom()) - std::max(r.top(), rw.top());
            if (w == vak || Kader(w, d) != kader || rw.right() > r.left() || overlap <= std::min(r.height(), rw.height()) / 2)
                continue;
            if (!voor || rw.right() > rechts) {
                voor = w;
                rechts = rw.right();
            }
        }
        auto* label = qobject_cast<QLabel*>(voor);
        if (!label || Qt::mightBeRichText(label->text()))
            continue;
        const QString tekst = label->text();
        if (label->buddy() != vak) // a label with a buddy is read above
            fout.insert(QStringLiteral("%1: %2 \"%3\" does not name %4").arg(naam, Naam(label), tekst, Naam(vak)));
    }
}

// What every box of dialog `d` shown now holds, by its name.
std::map<QString, QString> Waarden(QDialog& d)
{
    std::map<QString, QString> w;
    int n = 0;
    for (QWidget* vak : d.findChildren<QWidget*>()) {
        if (!IsVak(vak) || !vak->isVisible() || VakVan(vak, d) != vak)
            continue;
        QString waarde;
        if (auto* e = qobject_cast<QLineEdit*>(vak))
            waarde = e->text();
        else if (auto* c = qobject_cast<QComboBox*>(vak))
            waarde = QString::number(c->currentIndex()) + c->currentText();
        else if (auto* b = qobject_cast<QAbstractButton*>(vak))
            waarde = QString::number(b->isChecked());
        else if (auto* sp = qobject_cast<QAbstractSpinBox*>(vak))
            waarde = sp->text();
        else if (auto* t = qobject_cast<QTextEdit*>(vak))
            waarde = t->toPlainText();
        else if (auto* pt = qobject_cast<QPlainTextEdit*>(vak))
            waarde = pt->toPlainText();
        w[Naam(vak) + QLatin1Char('#') + QString::number(n++)] = waarde;
    }
    return w;
}

// Dialog `d` as it shows now: each box that Tab reaches, with every Alt+letter that no control shown uses
// pressed in it, keeps what every box holds.
void AltTyptNiets(QDialog& d, const QString& naam, std::set<QString>& fout)
{
    std::set<QChar> gebruikt;
    for (const auto& [control, tekst] : AltControls(d))
        gebruikt.insert(AltLetter(tekst));
    QString vrij;
    for (char c = 'A'; c <= 'Z'; ++c)
        if (!gebruikt.contains(QChar::fromLatin1(c)))
            vrij += QChar::fromLatin1(c);
    const std::map<QString, QString> voor = Waarden(d);
    std::set<QWidget*> gezien;
    QWidget* w = &d;
    do {
        w = w->nextInFocusChain();
        QWidget* vak = VakVan(w, d);
        if (!vak || !vak->isVisible() || !vak->isEnabled() || !(vak->focusPolicy() & Qt::TabFocus) || !gezien.insert(vak).second)
            continue;
        vak->setFocus();
        for (const QChar c : vrij)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : vak, c.toLower().toLatin1(), Qt::AltModifier);
        if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != &d) {
            fout.insert(QStringLiteral("%1: an Alt+letter in %2 opened a window").arg(naam, Naam(vak)));
            return;
        }
    } while (w != &d && d.isVisible());
    if (d.isVisible() && Waarden(d) != voor)
        fout.insert(QStringLiteral("%1: an Alt+letter no control uses changed a box").arg(naam));
}

// A dialog planted with a button given a letter another has, and one given none, once it is shown.
class GeplanteAltDialoog : public QDialog {
public:
    GeplanteAltDialoog()
    {
        setObjectName(QStringLiteral("TGeplantForm"));
        auto* kolom = new QVBoxLayout(this);
        for (const char* naam : {"BitBtn1", "BitBtn2", "BitBtn3"}) {
            auto* k = new QPushButton(QStringLiteral("Knop"), this);
            k->setObjectName(QLatin1String(naam));
            kolom->addWidget(k);
        }
    }
    void Hernoem()
    {
        findChild<QPushButton*>(QStringLiteral("BitBtn1"))->setText(QStringLiteral("&Opslaan"));
        findChild<QPushButton*>(QStringLiteral("BitBtn2"))->setText(QStringLiteral("&Omhoog"));
        findChild<QPushButton*>(QStringLiteral("BitBtn3"))->setText(QStringLiteral("Sluit"));
    }
};

// A dialog planted with labels that name no box of their own (no buddy): in a grid before a box, one with
// the box's button between; in a row before a box; in a form; and one showing a value after its box. With
// `los` a label and its box stand where they are put, in no layout.
class GeplanteLabelDialoog : public QDialog {
public:
    explicit GeplanteLabelDialoog(bool los)
    {
        setObjectName(QStringLiteral("TGeplantForm"));
        const auto maak = [this]<typename W>(W* w, const char* naam) {
            w->setObjectName(QLatin1String(naam));
            return w;
        };
        if (los) {
            maak(new QLabel(QStringLiteral("Naam:"), this), "Label1")->setGeometry(10, 10, 60, 20);
            maak(new QLineEdit(this), "Edit1")->setGeometry(80, 10, 100, 20);
            return;
        }
        auto* kolom = new QVBoxLayout(this);
        auto* rooster = new QGridLayout;
        kolom->addLayout(rooster);
        rooster->addWidget(maak(new QLabel(QStringLiteral("Naam:")), "Label1"), 0, 0);
        rooster->addWidget(maak(new QLineEdit, "Edit1"), 0, 1, 1, 2);
        rooster->addWidget(maak(new QLabel(QStringLiteral("Datum:")), "Label2"), 1, 0);
        rooster->addWidget(maak(new QPushButton(QStringLiteral("<")), "BitBtn1"), 1, 1);
        rooster->addWidget(maak(new QLineEdit, "Edit2"), 1, 2);
        rooster->addWidget(maak(new QLabel(QStringLiteral("Dagen")), "Label3"), 1, 3);
        auto* rij = new QHBoxLayout;
        kolom->addLayout(rij);
        rij->addWidget(maak(new QLabel(QStringLiteral("Ronde:")), "Label4"));
        rij->addWidget(maak(new QComboBox, "ComboBox1"));
        auto* formulier = new QFormLayout;
        kolom->addLayout(formulier);
        formulier->addRow(maak(new QLabel(QStringLiteral("Omschrijving:")), "Label5"), maak(new QLineEdit, "Edit3"));
    }
};

// Every dialog of the registry, and every add and change dialog its lists open, in both languages and both
// editions: every button, tick box, page and labelled box shown at once has an Alt+letter of its own, a label
// standing right before a box (the box's own buttons between) giving its letter to that box, and an Alt+letter
// that none of them uses, pressed in any box, changes nothing. A dialog planted with a button that takes a
// letter another has, and one without a letter, once it is shown, is named; so is a label beside a box in no
// layout, which the window cannot tie to it, and not the labels of a grid, a row and a form that name no box
// of their own, which the window ties to the box they stand before, nor a label showing a value after its box.
TEST(Sneltoetsen, EveryControlOfEveryDialogOfTheRegistryHasAnAltLetterOfItsOwn)
{
    EXPECT_EQ(InBeideTalen(AltFouten, nullptr, true), "");
    EXPECT_EQ(InBeideTalen(AltTyptNiets), "");
    GeplanteAltDialoog geplant;
    Toon(geplant);
    std::set<QString> fout;
    AltFouten(geplant, QStringLiteral("TGeplantForm"), fout);
    EXPECT_EQ(Regels(fout).toStdString(), "");
    geplant.Hernoem();
    AltFouten(geplant, QStringLiteral("TGeplantForm"), fout);
    EXPECT_EQ(Regels(fout).toStdString(), "TGeplantForm: Alt+O: BitBtn1 \"&Opslaan\", BitBtn2 \"&Omhoog\"\n"
                                          "TGeplantForm: BitBtn3 \"Sluit\" has no Alt+letter");
    GeplanteLabelDialoog labels(false);
    Toon(labels);
    fout.clear();
    AltFouten(labels, QStringLiteral("TGeplantForm"), fout);
    EXPECT_EQ(Regels(fout).toStdString(), "");
    const auto label = [&labels](const char* naam) { return labels.findChild<QLabel*>(QLatin1String(naam)); };
    EXPECT_EQ(label("Label1")->buddy(), labels.findChild<QLineEdit*>(QStringLiteral("Edit1")));
    EXPECT_EQ(label("Label2")->buddy(), labels.findChild<QLineEdit*>(QStringLiteral("Edit2")));
    EXPECT_EQ(label("Label4")->buddy(), labels.findChild<QComboBox*>(QStringLiteral("ComboBox1")));
    EXPECT_EQ(label("Label5")->buddy(), labels.findChild<QLineEdit*>(QStringLiteral("Edit3")));
    EXPECT_EQ(label("Label3")->buddy(), nullptr);
    EXPECT_EQ(label("Label3")->text(), QStringLiteral("Dagen")); // a value shown after its box keeps its text
    for (const char* naam : {"Label1", "Label2", "Label4", "Label5"})
        EXPECT_FALSE(AltLetter(label(naam)->text()).isNull()) << naam;
    GeplanteLabelDialoog los(true);
    Toon(los);
    fout.clear();
    AltFouten(los, QStringLiteral("TGeplantForm"), fout);
    EXPECT_EQ(Regels(fout).toStdString(), "TGeplantForm: Label1 \"Naam:\" does not name Edit1");
}


// The kind of control Escape is tried in: a list, a choice box, a text or number box, a button, or another.
int EscapeSoort(const QWidget* w)
{
    if (qobject_cast<const QAbstractItemView*>(w))
        return 0;
    if (qobject_cast<const QComboBox*>(w))
        return 1;
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w))
        return 2;
    if (qobject_cast<const QAbstractButton*>(w))
        return 3;
    return 4;
}

// While it lives, the Escape a control of dialog `d` leaves to the dialog is noted and goes no further.
class EscapeVanger : public QObject {
public:
    explicit EscapeVanger(QDialog& d) : d_(d) { d.installEventFilter(this); }
    ~EscapeVanger() override { d_.removeEventFilter(this); }
    bool gezien = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != &d_ || e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape)
            return false;
        gezien = true;
        return true;
    }

private:
    QDialog& d_;
};

// Dialog `d` as it shows now: Escape pressed in the first control of each kind Tab reaches (a list, a choice
// box, a text box, a button) goes to the dialog, which closes on it (its reject()), and pressed where its
// focus was as it opened it closes it (nothing typed, it asks nothing).
void EscapeFouten(QDialog& d, const QString& naam, std::set<QString>& fout)
{
    if ((d.windowFlags() & Qt::CustomizeWindowHint) && !(d.windowFlags() & Qt::WindowCloseButtonHint))
        return; // a question without a close box: only an answer ends it
    QPointer<QWidget> begin = d.focusWidget() ? d.focusWidget() : &d;
    std::set<int> soorten;
    QWidget* w = &d;
    do {
        w = w->nextInFocusChain();
        if (w == &d || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->window() != &d
            || !soorten.insert(EscapeSoort(w)).second)
            continue;
        EscapeVanger vanger(d);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Escape);
        if (!vanger.gezien && d.isVisible())
            fout.insert(QStringLiteral("%1: Escape in %2 does not close it").arg(naam, Naam(w)));
    } while (w != &d && d.isVisible());
    if (!d.isVisible() || !begin)
        return;
    begin->setFocus();
    QTest::keyClick(begin, Qt::Key_Escape);
    if (d.isVisible())
        fout.insert(QStringLiteral("%1: Escape in %2 does not close it").arg(naam, Naam(begin)));
}

// A box that keeps Escape for itself.
class HoudtEscape : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape)
            e->accept();
        else
            QLineEdit::keyPressEvent(e);
    }
};

// Every dialog of the registry, and every add and change dialog its lists open, in both languages: Escape
// closes it from wherever the focus is (a question without a close box excepted, which only an answer ends). A
// dialog planted with a box that keeps Escape is named.
TEST(Sneltoetsen, EscapeClosesEveryDialogOfTheRegistryWhereverTheFocusIs)
{
    QStringList gelezen;
    EXPECT_EQ(InBeideTalen(EscapeFouten, &gelezen), "");
    for (const char* d : {"TWebsiteForm", "TBetalingsagendaForm", "TBetalingsagendaForm > BetalingsagendaToevoegenForm"})
        EXPECT_TRUE(gelezen.contains(QLatin1String(d))) << d;
    QDialog geplant;
    geplant.setObjectName(QStringLiteral("TGeplantForm"));
    auto* kolom = new QVBoxLayout(&geplant);
    auto* vak = new HoudtEscape(&geplant);
    vak->setObjectName(QStringLiteral("Edit1"));
    kolom->addWidget(vak);
    kolom->addWidget(new QPushButton(QStringLiteral("&Sluit af"), &geplant));
    Toon(geplant);
    std::set<QString> fout;
    EscapeFouten(geplant, QStringLiteral("TGeplantForm"), fout);
    EXPECT_EQ(Regels(fout).toStdString(), "TGeplantForm: Escape in Edit1 does not close it");
}


// Dialog `d` as it shows now: every button, tick box and option shown is reached by Tab.
void TabKnopFouten(QDialog& d, const QString& naam, std::set<QString>& fout)
{
    std::set<QWidget*> bereikt;
    QWidget* w = &d;
    do {
        w = w->nextInFocusChain();
        if (w->focusPolicy() & Qt::TabFocus)
            bereikt.insert(w);
    } while (w != &d);
    for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && !InLijst(b, d) && !b->objectName().startsWith(QLatin1String("qt_")) && !bereikt.contains(b))
            fout.insert(QStringLiteral("%1: Tab does not reach %2 \"%3\"").arg(naam, Naam(b), b->text()));
}

// Every dialog of the registry, and every add and change dialog its lists open, in both languages: Tab
// reaches every button, tick box and option shown, on every page (the federation team results' board point
// buttons were out of its reach). A dialog planted with a button Tab passes by is named.
TEST(Sneltoetsen, TabReachesEveryButtonOfEveryDialogOfTheRegistry)
{
    EXPECT_EQ(InBeideTalen(TabKnopFouten), "");
    QDialog geplant;
    auto* kolom = new QVBoxLayout(&geplant);
    auto* knop = new QPushButton(QStringLiteral("&Remise (F3)"), &geplant);
    knop->setObjectName(QStringLiteral("BitBtn12"));
    knop->setFocusPolicy(Qt::NoFocus);
    kolom->addWidget(knop);
    kolom->addWidget(new QPushButton(QStringLiteral("&Sluit af"), &geplant));
    Toon(geplant);
    std::set<QString> fout;
    TabKnopFouten(geplant, QStringLiteral("TGeplantForm"), fout);
    EXPECT_EQ(Regels(fout).toStdString(), "TGeplantForm: Tab does not reach BitBtn12 \"&Remise (F3)\"");
}


// The payment agenda's account box, by the keyboard alone in both languages: the arrows step through the
// accounts and digits typed find an account by its number, as in every other account box (it searched the
// descriptions alone, and the Down arrow seemed to do nothing).
TEST(Sneltoetsen, ThePaymentAgendasAccountBoxTakesTheArrowsAndDigits)
{
    for (const int taal : {TaalNederlands, TaalEngels}) {
        SCOPED_TRACE(taal);
        Tabclub club(taal);
        agenda::TBetalingsagendaForm f(club.p, club.o.d);
        f.show();
        QApplication::setActiveWindow(&f);
        static_cast<void>(QTest::qWaitForWindowActive(&f));
        TMyComboBox* box = f.rekeningKeuze;
        ASSERT_GE(box->count(), 2);
        box->setFocus();
        box->setCurrentIndex(0);
        QTest::keyClick(box, Qt::Key_Down);
        EXPECT_EQ(box->currentIndex(), 1) << box->itemText(1).toStdString();
        QTest::keyClick(box, Qt::Key_Up);
        EXPECT_EQ(box->currentIndex(), 0);
        const QString laatste = box->itemText(box->count() - 1);
        const QString nummer = laatste.trimmed().section(u' ', 0, 0);
        ASSERT_FALSE(nummer.isEmpty());
        QTest::keyClicks(box, nummer);
        EXPECT_EQ(box->currentText(), laatste);
        club.o.ui.messages.clear();
    }
}

} // namespace
} // namespace club::test::tabvolgorde
