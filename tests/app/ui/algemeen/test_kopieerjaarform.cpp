// The season choice dialog: its texts in both languages, one answer closes it, nothing else does.
#include "algemeenhulp.h"

#include "seasons/ui/kopieerjaarform.h"
#include "app/ui/kit/formteksten.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace club::test {

// Each language gets its own environment and dialog, so no text read for Dutch can pass for an
// English one.
TEST(AlgemeenuiKopieerJaar, TextsInBothLanguages)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        TKopieerJaarForm f(*o.p, o.d);
        EXPECT_TRUE(o.ui.messages.empty());
        EXPECT_EQ(LeesObjectTekst(*o.p, tekst::KopieerJaar::plaats, &f), 0);
        // The expected texts come from the program's own text store, so the checks hold each
        // control to its kind and number there, not to a fixed wording.
        auto tekst = [&](int soort, int nr) { return o.p->teksten.Lees(taal, 1, 1, 1, 1, soort, nr); };
        EXPECT_EQ(f.windowTitle(), tekst(7, 0).Tekst);
        EXPECT_EQ(f.vraagLabel->text(), tekst(1, 1).Tekst);
        EXPECT_TRUE(f.vraagLabel->wordWrap());
        EXPECT_EQ(f.verplaatsKnop->text(), tekst(5, 3).Tekst);
        EXPECT_EQ(f.verplaatsKnop->toolTip(), tekst(5, 3).HintTekst);
        EXPECT_EQ(f.nieuwSeizoenKnop->text(), tekst(5, 2).Tekst);
        EXPECT_EQ(f.nieuwSeizoenKnop->toolTip(), tekst(5, 2).HintTekst);
        EXPECT_EQ(f.helpKnop->toolTip(), tekst(5, 1).HintTekst);
        // Two empty texts would compare equal above, so at least this caption must hold something.
        EXPECT_FALSE(f.verplaatsKnop->text().isEmpty());
        EXPECT_TRUE(f.knoppenPaneel->isAncestorOf(f.helpKnop));
        // Enter presses the default button, which here gives the answer Yes.
        EXPECT_TRUE(f.verplaatsKnop->isDefault());
    }
}

TEST(AlgemeenuiKopieerJaar, OnlyAnAnswerClosesIt)
{
    AlgemeenOmgeving o;
    {
        TKopieerJaarForm f(*o.p, o.d);
        EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
        f.show();
        // A plain QDialog rejects on Escape and hides on close(), so the form has to refuse both
        // to stay visible.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&f, &escape);
        f.close();
        EXPECT_TRUE(f.isVisible());
        f.helpKnop->click();
        EXPECT_TRUE(f.isVisible());
        // The whole log is compared: help was asked for once, and Escape and close() logged
        // nothing before it.
        EXPECT_EQ(o.d.log, QStringList{QStringLiteral("ToonHelp BestJaarKopieren.htm")});
        f.verplaatsKnop->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.Antwoord(), Answer::Yes);
    }
    {
        // The first form is already answered, so the other button needs a fresh one.
        TKopieerJaarForm f(*o.p, o.d);
        f.show();
        f.nieuwSeizoenKnop->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.Antwoord(), Answer::No);
    }
}

} // namespace club::test
