// The rows of the text table that the dialogs' form pass and the main window's menu pass apply.
#include "app/texts/teksten.h"
#include "app/texts/tekstrijen.h"
#include "tekstenhulp.h"

#include <array>
#include <gtest/gtest.h>

using namespace club;

namespace {

QString Captions(const std::vector<MenuTekstRegel>& regels)
{
    QStringList uit;
    for (const MenuTekstRegel& r : regels)
        uit << QStringLiteral("%1.%2.%3 %4").arg(r.HoofdMenu).arg(r.Menu).arg(r.SubMenu).arg(r.Tekst);
    return uit.join(QStringLiteral(" | "));
}

QString Object(const std::vector<ObjectTekstRegel>& regels)
{
    QStringList uit;
    for (const ObjectTekstRegel& r : regels)
        uit << QStringLiteral("%1/%2 %3 (%4)").arg(r.SoortTekstItem).arg(r.VolgNr).arg(r.Tekst, r.HintTekst);
    return uit.join(QStringLiteral(" | "));
}

} // namespace

// The menu captions of one language, in menu order however they were stored; texts of dialogs
// (Prog or a kind other than menu) and of the main window itself (HoofdMenu 0) are no captions.
TEST(TekstRijen, MenuCaptionsOfOneLanguageInMenuOrder)
{
    test::TekstDb t;
    using namespace soorttekst;
    t.tekst(TaalNederlands, 2, 1, 0, 0, Menu, 1, QStringLiteral("&Lijst"));
    t.tekst(TaalNederlands, 1, 0, 0, 0, Menu, 1, QStringLiteral("&Bestand"));
    t.tekst(TaalNederlands, 1, 3, 2, 0, Menu, 1, QStringLiteral("Sub twee"));
    t.tekst(TaalNederlands, 1, 3, 1, 0, Menu, 1, QStringLiteral("Sub een"));
    t.tekst(TaalNederlands, 1, 3, 0, 0, Menu, 1, QStringLiteral("Drie"));
    t.tekst(TaalNederlands, 10, 0, 0, 0, Menu, 1, QStringLiteral("Tien"));
    t.tekst(TaalEngels, 1, 0, 0, 0, Menu, 1, QStringLiteral("&File"));
    t.tekst(TaalNederlands, 0, 0, 0, 0, Menu, 1, QStringLiteral("venster"));
    t.tekst(TaalNederlands, 1, 1, 0, 2, Menu, 1, QStringLiteral("dialoog"));
    t.tekst(TaalNederlands, 1, 1, 0, 0, Label, 1, QStringLiteral("label"));

    EXPECT_EQ(Captions(LeesMenuTekstRegels(t.db, TaalNederlands)),
              QStringLiteral("1.0.0 &Bestand | 1.3.0 Drie | 1.3.1 Sub een | 1.3.2 Sub twee | 2.1.0 &Lijst | 10.0.0 Tien"));
    EXPECT_EQ(Captions(LeesMenuTekstRegels(t.db, TaalEngels)), QStringLiteral("1.0.0 &File"));
    EXPECT_TRUE(LeesMenuTekstRegels(t.db, 3).empty());
}

// Every text of one dialog in one language, whatever its kind, with its hint, ordered by kind and
// number; a neighbouring coordinate or the other language does not leak in.
TEST(TekstRijen, ObjectTextsOfOneDialog)
{
    test::TekstDb t;
    using namespace soorttekst;
    t.tekst(TaalNederlands, 2, 3, 1, 0, Label, 12, QStringLiteral("Naam"), QStringLiteral("voluit"));
    t.tekst(TaalNederlands, 2, 3, 1, 0, BitBtn, 1, QStringLiteral("&OK"));
    t.tekst(TaalNederlands, 2, 3, 1, 0, Label, 2, QStringLiteral("Plaats"));
    t.tekst(TaalNederlands, 2, 3, 1, 0, MessageBox, 1, QStringLiteral("Bericht"));
    t.tekst(TaalEngels, 2, 3, 1, 0, Label, 2, QStringLiteral("Place"));
    for (const auto& [h, m, s, p] : {std::array{2, 3, 1, 1}, std::array{2, 3, 2, 0}, std::array{2, 4, 1, 0}, std::array{1, 3, 1, 0}})
        t.tekst(TaalNederlands, h, m, s, p, Label, 2, QStringLiteral("buur"));

    EXPECT_EQ(Object(LeesObjectTekstRegels(t.db, TaalNederlands, 2, 3, 1, 0)),
              QStringLiteral("1/2 Plaats () | 1/12 Naam (voluit) | 5/1 &OK () | 11/1 Bericht ()"));
    EXPECT_EQ(Object(LeesObjectTekstRegels(t.db, TaalEngels, 2, 3, 1, 0)), QStringLiteral("1/2 Place ()"));
    EXPECT_TRUE(LeesObjectTekstRegels(t.db, TaalNederlands, 2, 3, 1, 2).empty());
}
