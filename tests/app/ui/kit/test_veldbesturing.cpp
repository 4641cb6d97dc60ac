// A box over a described field as the user types in it: what its field cannot take is refused as
// typed and said at once under the box, while the focus stays and the next keys land; the table of
// controls shows, reads and limits the boxes by their fields, and its dialog opens in its first box.
#include "app/records/clubgeg.h"
#include "app/ui/kit/veldbesturing.h"
#include "kithulp.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QTest>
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

// The note never covers the next box or a button: with a box right under the refusing one it stands above
// it, and where a box stands above too, beside it.
TEST(KitInvoerbewaker, TheNoteCoversNoOtherBoxOrButton)
{
    for (const bool vakErboven : {false, true}) {
        SCOPED_TRACE(vakErboven ? "boxes above and under" : "a box under, a button beside");
        Getalvak v;
        v.vak->setGeometry(10, 90, 100, 24);
        auto* volgende = new QLineEdit(&v.venster);
        volgende->setGeometry(10, 118, 100, 24);
        auto* vorige = new QLineEdit(&v.venster);
        vorige->setGeometry(10, 62, 100, 24);
        vorige->setVisible(vakErboven);
        auto* knop = new QPushButton(QStringLiteral("OK"), &v.venster);
        knop->setGeometry(vakErboven ? 300 : 120, vakErboven ? 170 : 90, 80, 24);
        v.venster.show();
        QApplication::processEvents();
        QTest::keyClicks(v.vak, QStringLiteral("1x"));
        QLabel* noot = v.bewaker->Noot();
        ASSERT_TRUE(noot && !noot->isHidden());
        for (const QWidget* w : {static_cast<QWidget*>(volgende), static_cast<QWidget*>(vorige), static_cast<QWidget*>(knop),
                                 static_cast<QWidget*>(v.vak)})
            if (w->isVisible())
                EXPECT_FALSE(noot->geometry().intersects(w->geometry())) << "over " << w->metaObject()->className();
        EXPECT_TRUE(QRect(QPoint(0, 0), v.venster.size()).contains(noot->geometry())) << "inside the window";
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
    std::vector<std::pair<Berichtenblok, int>> gemeld;
    velden.Beperk(Invoerregels{FormatSettings{}, QDate(2024, 1, 1), [&gemeld](const Berichtenblok& b, int nr) {
                                   gemeld.emplace_back(b, nr);
                                   return QStringLiteral("bericht %1").arg(nr);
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
    EXPECT_EQ(gemeld[0].second, bondsnummer.refusal ? bondsnummer.refusal : bondsnummer.message);
    auto* noot = d.findChild<QLabel*>(QStringLiteral("Weigering"));
    ASSERT_NE(noot, nullptr);
    EXPECT_EQ(noot->text(), QStringLiteral("bericht %1").arg(gemeld[0].second));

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
}

// An amount shows its two decimals once its box is left, in the program's separators; a number
// whose decimals are not fixed stays as typed.
TEST(KitVeldbesturing, AnAmountShowsItsDecimalsOnceTheBoxIsLeft)
{
    FormatSettings nl;
    nl.DecimalSeparator = QLatin1Char(',');
    nl.ThousandSeparator = QLatin1Char('.');
    struct Geval {
        Decimaalveld veld;
        const char* getypt;
        const char* getoond;
    };
    const Geval gevallen[] = {
        {Bedragveld, "7,5", "7,50"},
        {Bedragveld, "12", "12,00"},
        {Bedragveld, "", ""},
        {Puntenveld, "7,5", "7,5"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.getypt);
        QWidget venster;
        auto* vak = new QLineEdit(&venster);
        auto* ander = new QLineEdit(&venster);
        ander->move(0, 40);
        BeperkDecimaal(vak, g.veld, nl);
        venster.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));
        vak->setFocus();
        QTest::keyClicks(vak, QString::fromLatin1(g.getypt));
        EXPECT_EQ(vak->text(), QString::fromLatin1(g.getypt)) << "as typed while typing";
        ander->setFocus();
        EXPECT_EQ(vak->text(), QString::fromLatin1(g.getoond));
        EXPECT_EQ(vak->isModified(), *g.getypt != '\0') << "still the user's change";
    }
}
