// A box over a described field as the user types in it: what its field cannot take is refused as
// typed and said at once in a note beside the box, shown whole and over no other control or label,
// while the focus stays and the next keys land; the table of
// controls shows, reads and limits the boxes by their fields, and its dialog opens in its first box.
#include "app/records/clubgeg.h"
#include "app/ui/kit/veldbesturing.h"
#include "app/ui/kit/weigeringsnoot.h"
#include "platform/bedrag.h"
#include "kithulp.h"
#include "noothulp.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace club;

namespace {

// A box of whole numbers 0..9999 in a window, that tells what it refused.
struct Getalvak {
    QWidget venster;
    QLineEdit* vak = new QLineEdit(&venster);
    QStringList gemeld;
    Invoerbewaker* bewaker = nullptr;
    Getalvak()
    {
        venster.resize(400, 200);
        vak->setGeometry(10, 10, 100, 24);
        vak->setValidator(new GetalValidator({0, 9999}, vak));
        bewaker = new Invoerbewaker(vak, [this](const QString& getypt) {
            gemeld << getypt;
            return QStringLiteral("geweigerd: ") + getypt;
        });
    }
};

} // namespace

// A described box of a whole number lets digits past its range stand as typed, for its save to refuse
// them whole: "100" in a box of 1 to 99 is no 10. Beyond the digits a stored number keeps, or a
// character no number has, the key is refused.
TEST(KitGetalValidator, DigitsPastTheRangeStandAsTypedWhereTheSaveRefusesThem)
{
    const GetalValidator v({1, 99}, nullptr, GetalValidator::Overloop::AlsGetypt);
    struct Geval {
        const char* tekst;
        QValidator::State staat;
        bool teVeel;
    } gevallen[] = {
        {"99", QValidator::Acceptable, false},
        {"100", QValidator::Intermediate, true},
        {"0", QValidator::Intermediate, false},
        {"123456789012345678", QValidator::Intermediate, true},
        {"1234567890123456789", QValidator::Invalid, true},
        {"1a", QValidator::Invalid, false},
        {"-5", QValidator::Invalid, false},
    };
    for (const Geval& g : gevallen) {
        QString t = QString::fromLatin1(g.tekst);
        int pos = 0;
        EXPECT_EQ(v.validate(t, pos), g.staat) << g.tekst;
        EXPECT_EQ(GetalValidator::TeVeelCijfers(t, {1, 99}), g.teVeel) << g.tekst;
    }
}

// A refused key is said under the box, and the keys typed after it land: nothing pops up to take them.
TEST(KitInvoerbewaker, ARefusedCharacterIsToldUnderTheBoxAndTheNextKeysLand)
{
    struct Geval {
        const char* getypt;
        const char* staat;
        QStringList gemeld;
    };
    const Geval gevallen[] = {
        {"12ab34", "1234", {"12a", "12b"}},
        {"120", "120", {}},
        {"99999", "9999", {"99999"}}, // more digits than the widest bound
        {"1-5", "15", {"1-"}},     // no minus sign where the range starts at 0
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.getypt);
        Getalvak v;
        QTest::keyClicks(v.vak, QString::fromLatin1(g.getypt));
        EXPECT_EQ(v.vak->text(), QString::fromLatin1(g.staat));
        EXPECT_EQ(v.gemeld, g.gemeld);
        QLabel* noot = v.bewaker->Noot();
        ASSERT_EQ(noot != nullptr, !g.gemeld.isEmpty());
        if (noot) {
            EXPECT_EQ(noot->parentWidget(), &v.venster) << "a note inside the window, not a window of its own";
            EXPECT_EQ(noot->text(), QStringLiteral("geweigerd: ") + g.gemeld.last());
            EXPECT_FALSE(noot->isHidden());
            EXPECT_GE(noot->y(), v.vak->geometry().bottom()) << "under the box";
        }
    }
}

// The note is shown whole, by its box and inside the window: over no other box, button or label where
// the window has room near the box (under it, above it, beside it), right under or above the box over the
// rows there where it has none, and as a balloon by the box only where the window cannot hold it at all.
// A text of three lines stands on three lines.
TEST(KitInvoerbewaker, TheNoteIsShownWholeAndCoversNoOtherControlOrLabel)
{
    enum class Plek { Onder, Boven, Rechts, OverDeRijen, Ballon };
    struct Geval {
        const char* naam;
        std::function<void(QWidget& venster)> vul; // the window's other controls
        const char* bericht;
        Plek plek;
    };
    const auto rij = [](QWidget& venster, int y, const char* label, int labelBreedte = 90) {
        auto* l = new QLabel(QString::fromLatin1(label), &venster);
        l->setGeometry(10, y, labelBreedte, 24);
        auto* e = new QLineEdit(&venster);
        e->setGeometry(103, y, 100, 24);
    };
    const Geval gevallen[] = {
        {"room under the box", [](QWidget&) {}, "geweigerd", Plek::Onder},
        {"a box right under it",
         [](QWidget& v) { (new QLineEdit(&v))->setGeometry(103, 118, 100, 24); }, "geweigerd", Plek::Boven},
        {"boxes above and under, a button far off",
         [](QWidget& v) {
             (new QLineEdit(&v))->setGeometry(103, 118, 100, 24);
             (new QLineEdit(&v))->setGeometry(103, 62, 100, 24);
             (new QPushButton(QStringLiteral("OK"), &v))->setGeometry(300, 170, 80, 24);
         },
         "geweigerd", Plek::Rechts},
        // A form of labels and boxes: the labels of the rows above and under take room too.
        {"a form's rows with their labels",
         [&rij](QWidget& v) {
             rij(v, 62, "Naam:");
             rij(v, 118, "Plaats van de club:", 185);
             rij(v, 146, "Telefoon:");
             (new QLabel(QStringLiteral("Bondsnummer:"), &v))->setGeometry(10, 90, 90, 24);
         },
         "Het bondsnummer moet een getal;van 0 tot en met 2147483647 zijn.;Derde regel", Plek::Rechts},
        // Nothing free near the box in a full window: right under or above it, over the rows there, not
        // away from it nor outside the window.
        {"a full window",
         [&rij](QWidget& v) {
             v.resize(215, 200);
             for (int y : {6, 34, 62, 118, 146, 174})
                 rij(v, y, "Veld:");
             (new QLabel(QStringLiteral("Bedrag:"), &v))->setGeometry(10, 90, 90, 24);
         },
         "Dit bedrag heeft te veel decimalen (hoogstens 2):;3,257", Plek::OverDeRijen},
        // A window that cannot hold the note at all: a balloon by the box, reaching beyond the window.
        {"a window too small for the note",
         [](QWidget& v) { v.resize(215, 120); },
         "Dit bedrag heeft te veel decimalen (hoogstens 2):;3,257;Derde regel;Vierde regel;Vijfde regel;Zesde regel", Plek::Ballon},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QWidget venster;
        venster.resize(400, 200);
        auto* vak = new QLineEdit(&venster);
        vak->setGeometry(103, 90, 100, 24);
        vak->setValidator(new GetalValidator({0, 9999}, vak));
        new Invoerbewaker(vak, [&g](const QString&) { return QString::fromUtf8(g.bericht).replace(QLatin1Char(';'), QLatin1Char('\n')); });
        g.vul(venster);
        venster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
        QTest::keyClicks(vak, QStringLiteral("1x"));
        QLabel* noot = test::Noot(venster);
        ASSERT_TRUE(noot && noot->isVisible());
        EXPECT_EQ(test::NootFouten(venster), QStringList{});
        EXPECT_EQ(noot->isWindow(), g.plek == Plek::Ballon) << "a balloon only where the window has no room";
        const QRect plekVak(vak->mapToGlobal(QPoint(0, 0)), vak->size());
        const QRect r(noot->mapToGlobal(QPoint(0, 0)), noot->size());
        switch (g.plek) {
        case Plek::Onder: EXPECT_GT(r.top(), plekVak.bottom()); break;
        case Plek::Boven: EXPECT_LT(r.bottom(), plekVak.top()); break;
        case Plek::Rechts: EXPECT_GT(r.left(), plekVak.right()); break;
        case Plek::OverDeRijen:
        case Plek::Ballon: EXPECT_TRUE(r.top() > plekVak.bottom() || r.bottom() < plekVak.top() || r.left() > plekVak.right()); break;
        }
        EXPECT_TRUE(test::noot::BijVak(r, plekVak)) << "by the box";
    }
}

// A form of rows of boxes with their labels above them and no room to spare, as the person dialogs are:
// the note of every box stands right by it inside the window (the fault: the rating's note stood outside
// the dialog, right of the window, and the date of birth's at the bottom against the buttons), over
// neither its box nor a button, and over other boxes only where no place by the box is free.
TEST(KitInvoerbewaker, InAFullFormEachNoteStandsByItsBoxInsideTheWindow)
{
    QDialog venster;
    auto* rijen = new QVBoxLayout(&venster);
    std::vector<QLineEdit*> vakken;
    for (int r = 0; r < 4; ++r) {
        auto* rij = new QHBoxLayout;
        for (const int breedte : {110, 70, 160, 80}) {
            auto* kolom = new QVBoxLayout;
            kolom->setSpacing(2);
            kolom->addWidget(new QLabel(QStringLiteral("Veld %1:").arg(vakken.size() + 1), &venster));
            auto* vak = new QLineEdit(&venster);
            vak->setFixedWidth(breedte);
            vak->setValidator(new GetalValidator({0, 9999}, vak));
            new Invoerbewaker(vak, [r](const QString&) {
                return r % 2 ? QStringLiteral("De geboortedatum is geen geldige datum (dd-mm-jjjj).")
                             : QStringLiteral("De bondsrating moet een geheel getal van 0 tot en met 32767 zijn.");
            });
            kolom->addWidget(vak);
            vakken.push_back(vak);
            rij->addLayout(kolom);
        }
        rijen->addLayout(rij);
    }
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(new QPushButton(QStringLiteral("?"), &venster));
    knoppen->addStretch(1);
    knoppen->addWidget(new QPushButton(QStringLiteral("Voeg toe"), &venster));
    knoppen->addWidget(new QPushButton(QStringLiteral("Sluit af"), &venster));
    rijen->addLayout(knoppen);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    const QRect raam(venster.mapToGlobal(QPoint(0, 0)), venster.size());
    for (QLineEdit* vak : vakken) {
        SCOPED_TRACE(vakken.end() - std::find(vakken.begin(), vakken.end(), vak));
        vak->setFocus();
        QTest::keyClicks(vak, QStringLiteral("x"));
        QLabel* noot = test::Noot(venster);
        ASSERT_TRUE(noot && noot->isVisible());
        EXPECT_FALSE(noot->isWindow()) << "inside the dialog";
        const QRect r(noot->mapToGlobal(QPoint(0, 0)), noot->size());
        const QRect plekVak(vak->mapToGlobal(QPoint(0, 0)), vak->size());
        EXPECT_TRUE(raam.contains(r));
        EXPECT_TRUE(test::noot::BijVak(r, plekVak)) << "by its box";
        EXPECT_FALSE(r.intersects(plekVak));
        for (const QPushButton* k : venster.findChildren<QPushButton*>())
            EXPECT_FALSE(r.intersects(QRect(k->mapToGlobal(QPoint(0, 0)), k->size()))) << k->text().toStdString();
        EXPECT_EQ(test::NootFouten(venster), QStringList{});
        vak->clear();
    }
}

// A note's text breaks at blanks: a date format such as "(dd-mm-jjjj)." stays whole on its line at any
// width that holds it, rather than "(dd-mm-" above "jjjj).".
TEST(KitInvoerbewaker, TheNoteNeverBreaksADateFormat)
{
    QWidget venster;
    QLabel* noot = WeigeringsNoot(venster);
    noot->setText(QStringLiteral("De geboortedatum is geen geldige datum (dd-mm-jjjj)."));
    int woord = 0; // the widest word, with the note's frame and margins
    for (const QString& w : noot->text().split(QLatin1Char(' ')))
        woord = std::max(woord, noot->fontMetrics().horizontalAdvance(w) + 20);
    for (int breedte = woord; breedte <= noot->sizeHint().width(); breedte += 3) {
        SCOPED_TRACE(breedte);
        const QStringList regels = NootRegels(*noot, breedte);
        EXPECT_EQ(regels.join(QLatin1Char(' ')), noot->text());
        EXPECT_EQ(regels.filter(QStringLiteral("dd-mm-jjjj")).size(), 1) << regels.join(QLatin1Char('|')).toStdString();
    }
}

// A note never reaches into another group box nor over a group box's frame or title: the box's own group
// box keeps it.
TEST(KitInvoerbewaker, TheNoteStaysInsideTheGroupBoxOfItsBox)
{
    QWidget venster;
    venster.resize(500, 260);
    auto* eigen = new QGroupBox(QStringLiteral("Punten"), &venster);
    eigen->setGeometry(10, 10, 300, 110);
    auto* ander = new QGroupBox(QStringLiteral("Afzeggen"), &venster);
    ander->setGeometry(10, 125, 300, 120);
    (new QLineEdit(ander))->setGeometry(10, 25, 100, 24);
    auto* vak = new QLineEdit(eigen);
    vak->setGeometry(10, 78, 100, 24); // at the group box's bottom: no room under it inside
    vak->setValidator(new GetalValidator({0, 99}, vak));
    new Invoerbewaker(vak, [](const QString& getypt) { return QStringLiteral("Dit is geen geldig getal:\n") + getypt; });
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    QTest::keyClicks(vak, QStringLiteral("x"));
    QLabel* noot = test::Noot(venster);
    ASSERT_TRUE(noot && noot->isVisible());
    EXPECT_EQ(test::NootFouten(venster), QStringList{});
    EXPECT_TRUE(eigen->geometry().contains(noot->geometry()));
}

// The note tells the latest refused key: a later refusal replaces what it said, and a refusal with
// nothing to say takes the note away rather than leave an earlier one standing.
TEST(KitInvoerbewaker, TheNoteFollowsTheLatestRefusedKey)
{
    FormatSettings nl;
    nl.DecimalSeparator = QLatin1Char(',');
    nl.ThousandSeparator = QLatin1Char('.');
    QWidget venster;
    venster.resize(400, 200);
    auto* vak = new QLineEdit(&venster);
    vak->setGeometry(10, 10, 100, 24);
    BeperkDecimaal(vak, Bedragveld, nl);
    new Invoerbewaker(vak, [](const QString& getypt) { return getypt.contains(QLatin1Char('q')) ? QString() : getypt; });
    venster.show();
    QTest::keyClicks(vak, QStringLiteral("3,2x"));
    QLabel* noot = test::Noot(venster);
    ASSERT_NE(noot, nullptr);
    EXPECT_EQ(noot->text(), QStringLiteral("3,2x"));
    QTest::keyClicks(vak, QStringLiteral("y"));
    EXPECT_EQ(noot->text(), QStringLiteral("3,2y"));
    EXPECT_TRUE(noot->isVisible());
    QTest::keyClicks(vak, QStringLiteral("q"));
    EXPECT_FALSE(noot->isVisible()) << "no earlier refusal stays told";
    EXPECT_EQ(vak->text(), QStringLiteral("3,2"));
}

// A box of a number with a fraction keeps what is typed in a number's characters, so that no part of it
// is taken for another number: a refused letter goes, "1.234,50" with a decimal point stays whole. What
// its save refuses is told by the box as soon as no key mends it and when the box is left (a thousands
// group still open, "99,99" on its way to "99,999", only then); the note goes once the text is mended,
// and a refused key's note stays while the keys after it land.
TEST(KitInvoerbewaker, ANumberWithAFractionStaysAsTypedAndIsToldByItsBox)
{
    FormatSettings en;
    en.DecimalSeparator = QLatin1Char('.');
    en.ThousandSeparator = QLatin1Char(',');
    struct Geval {
        const char* getypt;
        const char* staat;
        const char* getypt_noot; // the note once typed: the text it tells, "" none
        const char* verlaten_noot; // the note once the box is left
    };
    const Geval gevallen[] = {
        {"12.50", "12.50", "", ""},
        {"1,234.5", "1,234.5", "", ""},
        {"99,99", "99,99", "", "99,99"},          // a thousands group still open: told once left
        {"1.234,50", "1.234,50", "1.234,50", "1.234,50"}, // past mending as typed
        {"7.255", "7.255", "7.255", "7.255"},      // a third decimal: no key mends it
        {"12,5,0", "12,5,0", "12,5,0", "12,5,0"},
        {"1.2a5", "1.25", "a", ""},                // a letter refused; the number typed after it lands
        {"", "", "", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.getypt);
        QWidget venster;
        venster.resize(400, 200);
        auto* vak = new QLineEdit(&venster);
        vak->setGeometry(10, 10, 100, 24);
        auto* ander = new QLineEdit(&venster);
        ander->setGeometry(10, 100, 100, 24);
        BeperkDecimaal(vak, Bedragveld, en);
        new Invoerbewaker(
            vak, [](const QString&) { return QStringLiteral("a"); },
            [&en](const QString& tekst, bool verlaten) {
                double w = 0;
                if (tekst.isEmpty() || BeoordeelDecimaal(tekst, Bedragveld, en, w) == Decimaaloordeel::Genomen
                    || (!verlaten && KanNogWorden(tekst, Bedragveld, en)))
                    return QString();
                return tekst;
            });
        venster.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));
        vak->setFocus();
        QTest::keyClicks(vak, QString::fromLatin1(g.getypt));
        EXPECT_EQ(vak->text(), QString::fromLatin1(g.staat));
        const auto noot = [&venster]() -> QString {
            const QLabel* n = test::Noot(venster);
            return n && n->isVisible() ? n->text() : QString();
        };
        EXPECT_EQ(noot(), QString::fromLatin1(g.getypt_noot));
        ander->setFocus();
        EXPECT_EQ(noot(), QString::fromLatin1(g.verlaten_noot));
        if (*g.verlaten_noot == '\0')
            continue;
        // Mended, the note goes.
        vak->setFocus();
        vak->selectAll();
        QTest::keyClicks(vak, QStringLiteral("5"));
        EXPECT_EQ(noot(), QString());
    }
}

// Typed at speed in a shown dialog: the focus never leaves the box, no modal box opens, and the note goes
// once the user moves on.
TEST(KitInvoerbewaker, TheFocusStaysInTheBoxAndTheNoteGoesWhenTheBoxIsLeft)
{
    Getalvak v;
    auto* volgende = new QLineEdit(&v.venster);
    volgende->setGeometry(10, 100, 100, 24);
    v.venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v.venster));
    v.vak->setFocus();
    QTest::keyClicks(v.vak, QStringLiteral("12ab34"));
    EXPECT_EQ(v.vak->text(), QStringLiteral("1234"));
    EXPECT_TRUE(v.vak->hasFocus());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_NE(v.bewaker->Noot(), nullptr);
    EXPECT_TRUE(v.bewaker->Noot()->isVisible());
    volgende->setFocus();
    EXPECT_FALSE(v.bewaker->Noot()->isVisible());

    // Set by the program, the box starts afresh.
    v.vak->setFocus();
    QTest::keyClicks(v.vak, QStringLiteral("x"));
    EXPECT_TRUE(v.bewaker->Noot()->isVisible());
    v.vak->setText(QStringLiteral("3"));
    EXPECT_FALSE(v.bewaker->Noot()->isVisible());
}

TEST(KitInvoerbewaker, AFullTextBoxSaysSo)
{
    QLineEdit vak;
    vak.setMaxLength(4);
    QStringList gemeld;
    new Invoerbewaker(&vak, [&gemeld](const QString& getypt) {
        gemeld << getypt;
        return getypt;
    });
    QTest::keyClicks(&vak, QStringLiteral("Sporthal"));
    EXPECT_EQ(vak.text(), QStringLiteral("Spor"));
    EXPECT_EQ(gemeld.first(), QStringLiteral("Sport"));
}

TEST(KitVeldbesturing, TheTableShowsReadsAndLimitsTheControlsByTheirFields)
{
    QDialog d;
    for (const char* naam : {"Edit1", "Edit8", "Edit9"}) {
        auto* e = new QLineEdit(&d);
        e->setObjectName(QString::fromLatin1(naam));
    }
    // Edit9 shows the federation number a second time, as a dialog with two pages may.
    Veldbesturing<TClubgeg> velden(d, {Bestuur<&TClubgeg::Clubnaam>("Edit1"), Bestuur<&TClubgeg::Bondsnummer>("Edit8"),
                                       Bestuur<&TClubgeg::Bondsnummer>("Edit9")});
    std::vector<tekst::Bericht> gemeld;
    velden.Beperk(Invoerregels{FormatSettings{}, QDate(2024, 1, 1), [&gemeld](tekst::Bericht b) {
                                   gemeld.push_back(b);
                                   return QStringLiteral("bericht %1").arg(b.VolgNr());
                               }});
    auto* naam = velden.Vak<&TClubgeg::Clubnaam>();
    auto* nummer = velden.Vak<&TClubgeg::Bondsnummer>();
    auto* tweede = d.findChild<QLineEdit*>(QStringLiteral("Edit9"));
    EXPECT_EQ(naam->maxLength(), fieldOf<&TClubgeg::Clubnaam>().length);
    ASSERT_NE(nummer->validator(), nullptr);

    TClubgeg c;
    c.Clubnaam = QStringLiteral("De Toren");
    c.Bondsnummer = 1234;
    VeldInvoer<TClubgeg> in;
    in.Vul(c);
    velden.Toon(in);
    EXPECT_EQ(naam->text(), QStringLiteral("De Toren"));
    EXPECT_EQ(tweede->text(), QStringLiteral("1234"));

    nummer->clear();
    QTest::keyClicks(nummer, QStringLiteral("77a"));
    EXPECT_EQ(tweede->text(), QStringLiteral("77")) << "what is typed in one box shows in the other";
    ASSERT_EQ(gemeld.size(), 1u) << "the federation number's refusal";
    const Field<TClubgeg>& bondsnummer = fieldOf<&TClubgeg::Bondsnummer>();
    EXPECT_EQ(gemeld[0], bondsnummer.refusal ? bondsnummer.refusal : bondsnummer.message);
    auto* noot = d.findChild<QLabel*>(QStringLiteral("Weigering"));
    ASSERT_NE(noot, nullptr);
    EXPECT_EQ(noot->text(), QStringLiteral("bericht %1").arg(gemeld[0].VolgNr()));

    velden.Lees(in);
    EXPECT_TRUE(in.Tekst<&TClubgeg::Bondsnummer>().gewijzigd);
    EXPECT_EQ(in.Tekst<&TClubgeg::Bondsnummer>().tekst, QStringLiteral("77"));
    EXPECT_FALSE(in.Tekst<&TClubgeg::Clubnaam>().gewijzigd);
}

// The club data dialog's fault: its save button, made first, held the focus, and the first blank typed
// stored the empty club data. A dialog over a table opens in the table's first box, or the one it names;
// a box or list the dialog chose itself keeps the focus.
TEST(KitVeldbesturing, TheDialogOpensWithTheFocusInItsFirstBox)
{
    struct Geval {
        const char* naam;
        bool begin8;     // the description names Edit8
        bool lijstEerst; // the dialog put the focus in a list itself
        const char* verwacht;
    };
    const Geval gevallen[] = {
        {"first box", false, false, "Edit1"},
        {"named box", true, false, "Edit8"},
        {"dialog's own choice", false, true, "Lijst"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QDialog d;
        auto* opslaan = new QPushButton(QStringLiteral("Opslaan"), &d);
        opslaan->setDefault(true);
        auto* lijst = new QListWidget(&d);
        lijst->setObjectName(QStringLiteral("Lijst"));
        auto* layout = new QVBoxLayout(&d);
        layout->addWidget(opslaan);
        layout->addWidget(lijst);
        for (const char* naam : {"Edit1", "Edit8"}) {
            auto* e = new QLineEdit(&d);
            e->setObjectName(QString::fromLatin1(naam));
            layout->addWidget(e);
        }
        Veldbesturing<TClubgeg> velden(d, {Bestuur<&TClubgeg::Clubnaam>("Edit1"), Bestuur<&TClubgeg::Bondsnummer>("Edit8")});
        if (g.begin8)
            velden.BeginBij(fieldOf<&TClubgeg::Bondsnummer>());
        if (g.lijstEerst)
            lijst->setFocus();
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(g.verwacht));
    }
    // Tables over one dialog (the member editor's kinds and its date, the date's made last and anew per
    // member): the first table's first box wins, not the last table's.
    QDialog d;
    auto* layout = new QVBoxLayout(&d);
    for (const char* naam : {"Edit1", "Edit8"}) {
        auto* e = new QLineEdit(&d);
        e->setObjectName(QString::fromLatin1(naam));
        layout->addWidget(e);
    }
    Veldbesturing<TClubgeg> eerste(d, {Bestuur<&TClubgeg::Clubnaam>("Edit1")});
    Veldbesturing<TClubgeg> laatste(d, {Bestuur<&TClubgeg::Bondsnummer>("Edit8")});
    Veldbesturing<TClubgeg> nogmaals(d, {Bestuur<&TClubgeg::Bondsnummer>("Edit8")});
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Edit1"));
}

// An amount shows its two decimals once its box is left, its thousands grouped as the lists write
// it, in the program's separators, and reads back as the same number; an amount of more decimals than
// the cents keeps them. A number whose decimals are not fixed stays as typed, and so does what the box
// cannot take (its save refuses it whole). A box too short for the grouped form shows the amount
// ungrouped, never cut.
TEST(KitVeldbesturing, AnAmountShowsItsDecimalsOnceTheBoxIsLeft)
{
    FormatSettings nl;
    nl.DecimalSeparator = QLatin1Char(',');
    nl.ThousandSeparator = QLatin1Char('.');
    FormatSettings en;
    en.DecimalSeparator = QLatin1Char('.');
    en.ThousandSeparator = QLatin1Char(',');
    struct Geval {
        Decimaalveld veld;
        const FormatSettings& fs;
        const char* getypt;
        const char* getoond;
        int lengte = 32767;
    };
    const Decimaalveld exact{4, false};
    const Geval gevallen[] = {
        {Bedragveld, nl, "7,5", "7,50"},
        {Bedragveld, nl, "12", "12,00"},
        {Bedragveld, nl, "", ""},
        {Puntenveld, nl, "7,5", "7,5"},
        {Bedragveld, nl, "1234,5", "1.234,50"},
        {Bedragveld, nl, "1.234,5", "1.234,50"},
        {Bedragveld, nl, "-1234567", "-1.234.567,00"},
        {Bedragveld, nl, "999,5", "999,50"},
        {Bedragveld, en, "1234.5", "1,234.50"},
        {Bedragveld, en, "-1234567.1", "-1,234,567.10"},
        {Bedragveld, nl, "1234,5", "1234,50", 7},
        {Puntenveld, nl, "1234,5", "1234,5"},
        {Bedragveld, nl, "1.234.5", "1.234.5"}, // no amount: stays as typed
        {Bedragveld, nl, "12,345", "12,345"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.getypt);
        QWidget venster;
        auto* vak = new QLineEdit(&venster);
        vak->setMaxLength(g.lengte);
        auto* ander = new QLineEdit(&venster);
        ander->move(0, 40);
        BeperkDecimaal(vak, g.veld, g.fs);
        venster.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));
        vak->setFocus();
        QTest::keyClicks(vak, QString::fromLatin1(g.getypt));
        EXPECT_EQ(vak->text(), QString::fromLatin1(g.getypt)) << "as typed while typing";
        double getypt = 0;
        const Decimaaloordeel oordeel = BeoordeelDecimaal(vak->text(), g.veld, g.fs, getypt);
        ander->setFocus();
        EXPECT_EQ(vak->text(), QString::fromLatin1(g.getoond));
        EXPECT_EQ(vak->isModified(), *g.getypt != '\0') << "still the user's change";
        double terug = 0;
        EXPECT_EQ(BeoordeelDecimaal(vak->text(), g.veld, g.fs, terug), oordeel);
        EXPECT_EQ(terug, getypt) << "read back as the number typed";
    }
    // An amount of more decimals than the cents.
    struct Exact {
        const char* getypt;
        const char* getoond;
    };
    for (const Exact& g : {Exact{"1234,125", "1.234,125"}, Exact{"1234567,5", "1.234.567,50"}, Exact{"0,1234", "0,1234"}}) {
        SCOPED_TRACE(g.getypt);
        QWidget venster;
        auto* vak = new QLineEdit(&venster);
        auto* ander = new QLineEdit(&venster);
        ander->move(0, 40);
        BeperkBedrag(vak, exact, nl);
        venster.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));
        vak->setFocus();
        QTest::keyClicks(vak, QString::fromLatin1(g.getypt));
        ander->setFocus();
        EXPECT_EQ(vak->text(), QString::fromLatin1(g.getoond));
        EXPECT_EQ(LeesBedrag(vak->text(), nl.DecimalSeparator, nl.ThousandSeparator),
                  LeesBedrag(QString::fromLatin1(g.getypt), nl.DecimalSeparator, nl.ThousandSeparator));
    }
}
