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
#include "app/ui/kit/registerlijst.h"
#include "app/ui/kit/rijbewerker.h"
#include "finance/agenda/ui/betalingsagendaform.h"
#include "finance/rekeningen.h"
#include "finance/tabellen/relaties.h"
#include "finance/ui/rekeningforms.h"
#include "program/window/dialoogregister.h"
#include "seasons/seizoen.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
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

// Dialog `d`, shown, read on every page of each of its tab widgets in turn.
void LeesDialoog(QDialog& d, const QString& naam, std::set<QString>& fout)
{
    Fouten(d, naam, fout);
    for (QTabWidget* tabs : d.findChildren<QTabWidget*>()) {
        if (!tabs->isVisible())
            continue;
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            Fouten(d, naam, fout);
        }
        tabs->setCurrentIndex(was);
    }
}

// While it lives, every dialog that opens modally is read as `LeesDialoog` reads it and closed, as "<parent> >
// <class>"; a message box is closed unread.
class Kindwachter {
public:
    Kindwachter(QString ouder, std::set<QString>& fout, QStringList& gelezen) : ouder_(std::move(ouder)), fout_(fout), gelezen_(gelezen)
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
                LeesDialoog(*d, naam, fout_);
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
    QTimer timer_;
};

// Every dialog of the registry over `club`, each shown and read, and the add and change dialogs of its register
// lists and its payment agenda opened from them and read; `gelezen` the dialogs read.
std::set<QString> RegisterFouten(Tabclub& club, QStringList& gelezen)
{
    std::set<QString> fout;
    const DialoogRegister dialogen = ProgrammaDialogen();
    StapLijst stappen;
    const Selectie sel = club.p.sel;
    for (const QString& klasse : dialogen.Klassen()) {
        SCOPED_TRACE(klasse.toStdString());
        club.p.sel = sel;
        stappen = {{1, 2, 3}, 0};
        Kindwachter wachter(klasse, fout, gelezen);
        std::unique_ptr<QDialog> d =
            ToonDialoog(dialogen.Fabriek(klasse)(DialoogContext{club.p, club.o.d, nullptr, 1, &stappen, nullptr}));
        club.o.ui.messages.clear();
        if (!d)
            continue;
        gelezen << klasse;
        LeesDialoog(*d, klasse, fout);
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
    return fout;
}

QString Regels(const std::set<QString>& s)
{
    return QStringList(s.begin(), s.end()).join(u'\n');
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
    QTest::qWaitForWindowActive(&d);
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

} // namespace
} // namespace club::test::tabvolgorde
