// A box over a described field as the user types in it: what its field cannot take is refused as
// typed and said at once, once, and nothing typed after a refused character lands in the box until
// the user corrects it; the table of controls shows, reads and limits the boxes by their fields.
#include "app/records/clubgeg.h"
#include "app/ui/kit/veldbesturing.h"
#include "kithulp.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace club;

namespace {

// A box of whole numbers 0..500 that tells what it refused.
struct Getalvak {
    QLineEdit vak;
    QStringList gemeld;
    Getalvak()
    {
        vak.setValidator(new GetalValidator({0, 500}, &vak));
        new Invoerbewaker(&vak, [this](const QString& getypt) { gemeld << getypt; });
    }
};

} // namespace

TEST(KitInvoerbewaker, ARefusedCharacterIsToldOnceAndNothingAfterItLands)
{
    struct Geval {
        const char* getypt;
        const char* staat;
        QStringList gemeld;
    };
    const Geval gevallen[] = {
        {"16x0", "16", {"16x"}},  // not 160
        {"abc", "", {"a"}},       // told once, not three times
        {"120", "120", {}},
        {"9999", "999", {"9999"}}, // more digits than the widest bound
        {"1-", "1", {"1-"}},      // no minus sign where the range starts at 0
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.getypt);
        Getalvak v;
        QTest::keyClicks(&v.vak, QString::fromLatin1(g.getypt));
        EXPECT_EQ(v.vak.text(), QString::fromLatin1(g.staat));
        EXPECT_EQ(v.gemeld, g.gemeld);
    }
}

TEST(KitInvoerbewaker, TheBoxTakesCharactersAgainOnceTheUserCorrectsIt)
{
    Getalvak v;
    QTest::keyClicks(&v.vak, QStringLiteral("16x0"));
    QTest::keyClick(&v.vak, Qt::Key_Backspace);
    QTest::keyClicks(&v.vak, QStringLiteral("50"));
    EXPECT_EQ(v.vak.text(), QStringLiteral("150"));

    // Set by the program, the box starts afresh.
    QTest::keyClicks(&v.vak, QStringLiteral("x7"));
    EXPECT_EQ(v.vak.text(), QStringLiteral("150"));
    v.vak.setText(QStringLiteral("3"));
    QTest::keyClicks(&v.vak, QStringLiteral("2"));
    EXPECT_EQ(v.vak.text(), QStringLiteral("32"));
    EXPECT_EQ(v.gemeld, (QStringList{"16x", "150x"}));
}

TEST(KitInvoerbewaker, AFullTextBoxSaysSo)
{
    QLineEdit vak;
    vak.setMaxLength(4);
    QStringList gemeld;
    new Invoerbewaker(&vak, [&gemeld](const QString& getypt) { gemeld << getypt; });
    QTest::keyClicks(&vak, QStringLiteral("Sporthal"));
    EXPECT_EQ(vak.text(), QStringLiteral("Spor"));
    EXPECT_EQ(gemeld, QStringList{"Sport"});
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
    std::vector<std::pair<const Field<TClubgeg>*, QString>> gemeld;
    velden.Beperk(FormatSettings{}, [&gemeld](const Field<TClubgeg>& f, const QString& t) { gemeld.emplace_back(&f, t); });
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
    ASSERT_EQ(gemeld.size(), 1u);
    EXPECT_EQ(gemeld[0].first, &fieldOf<&TClubgeg::Bondsnummer>());
    EXPECT_EQ(gemeld[0].second, QStringLiteral("77a"));

    velden.Lees(in);
    EXPECT_TRUE(in.Tekst<&TClubgeg::Bondsnummer>().gewijzigd);
    EXPECT_EQ(in.Tekst<&TClubgeg::Bondsnummer>().tekst, QStringLiteral("77"));
    EXPECT_FALSE(in.Tekst<&TClubgeg::Clubnaam>().gewijzigd);
}
