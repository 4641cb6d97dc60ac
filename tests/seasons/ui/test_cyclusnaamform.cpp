// The cycle names dialog: its texts, names typed per cycle, saved together, cancel keeps nothing.
#include "algemeenhulp.h"

#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "seasons/afwezigheid.h"
#include "seasons/ui/cyclusnaamform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace club::test {

namespace {

// Sends each character straight to the widget as a key press with key code 0, so only the event's
// text counts. A line edit puts it at the cursor or over the selection, and sendEvent returns
// after it is handled.
void CyclusTyp(QWidget* w, const QString& tekst)
{
    for (const QChar c : tekst) {
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &e);
    }
}

} // namespace

TEST(SeasonsUiCyclus, TextsInBothLanguages)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        TCyclusnaamForm f(*o.p, o.d);
        const QString titel = o.p->teksten.Lees(taal, 1, 3, 1, 7, 7, 0).Tekst;
        EXPECT_TRUE(f.windowTitle().startsWith(titel + QLatin1Char(' ') + o.p->Competitiegegevens.Gegevens[1].CompetitieNaam))
            << f.windowTitle().toStdString();
        EXPECT_EQ(LeesObjectTekst(*o.p, tekst::Cyclusnaam::plaats, &f), 0);
        // section(';', 1) drops what stands before the first semicolon, so "a;b" gives "b", the
        // heading of the second column.
        EXPECT_EQ(f.cycli->headerItem()->text(1), o.p->teksten.Lees(taal, 1, 3, 1, 7, 9, 1).Tekst.section(QLatin1Char(';'), 1));
        EXPECT_TRUE(o.ui.messages.empty());
    }
}

TEST(SeasonsUiCyclus, NamesAreTypedPerCycleAndSavedTogether)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    p.Competitiegegevens.Gegevens[1].AantalCycli = 3;
    // The list is shorter than the three cycles: cycle 2 gets "Lente", and cycle 3 reads back as
    // an empty name below.
    SlaCyclusnamenOp(p.db, p.sel.HuidigJaar, 1, {QString(), QStringLiteral("Lente")});
    {
        TCyclusnaamForm f(p, o.d);
        ASSERT_EQ(f.cycli->topLevelItemCount(), 3);
        EXPECT_EQ(f.cycli->topLevelItem(1)->text(1), QStringLiteral("Lente"));
        f.show();
        CyclusTyp(f.naamVak, QStringLiteral("Herfst"));
        // Queued before the click, since click() runs its handlers before it returns.
        o.ui.answers = {Answer::No}; // not saved
        f.annuleerKnop->click(); // cancel
    }
    EXPECT_EQ(LeesCyclusnamen(p.db, p.sel.HuidigJaar, 1, 3), QStringList({"", "Lente", ""}));

    TCyclusnaamForm f(p, o.d);
    f.show();
    CyclusTyp(f.naamVak, QStringLiteral("Herfst"));
    // Rows count from 0, so this is cycle 2. Moving there must keep "Herfst" for cycle 1 while the
    // box loads "Lente".
    f.cycli->setCurrentItem(f.cycli->topLevelItem(1));
    EXPECT_EQ(f.naamVak->text(), QStringLiteral("Lente"));
    // Without the selection the typed text would join "Lente" instead of replacing it.
    f.naamVak->selectAll();
    CyclusTyp(f.naamVak, QStringLiteral("Winter"));
    f.opslaanKnop->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(LeesCyclusnamen(p.db, p.sel.HuidigJaar, 1, 3), QStringList({"Herfst", "Winter", ""}));
    // Counted by year alone: three rows, though only two cycles have a name.
    EXPECT_EQ(p.db.count(QStringLiteral("CyclusGeg"), {{QStringLiteral("Jaar"), p.sel.HuidigJaar}}), 3);
}

} // namespace club::test
