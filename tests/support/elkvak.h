// Every box of an editor counts for the question on closing: a test types into each box the user can
// reach, one at a time in a dialog made anew, and expects closing to ask before what was typed goes.
#pragma once

#include "testsupport.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace club::test {

// The boxes of `d` the user can type into or choose in, by object name: edit boxes that take typing and
// choices of more than one item, shown and enabled (an edit box inside a choice or a spin box is that
// control's own).
inline QStringList Invoervakken(const QDialog& d)
{
    QStringList namen;
    for (const QWidget* w : d.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || !w->isVisibleTo(&d) || !w->isEnabled())
            continue;
        const auto* e = qobject_cast<const QLineEdit*>(w);
        const auto* c = qobject_cast<const QComboBox*>(w);
        if (e && !e->isReadOnly() && !qobject_cast<const QComboBox*>(e->parentWidget())
            && !qobject_cast<const QAbstractSpinBox*>(e->parentWidget()))
            namen << w->objectName();
        else if (c && c->count() > 1)
            namen << w->objectName();
    }
    return namen;
}

// One change in box `naam` of `d` as the user makes it: a character typed over its text (another one
// when the box refuses it or its text was that already), or the next item chosen.
inline void VeranderVak(QDialog& d, const QString& naam)
{
    QWidget* w = d.findChild<QWidget*>(naam);
    ASSERT_TRUE(w) << naam.toStdString();
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        const int i = (c->currentIndex() + 1) % c->count();
        c->setCurrentIndex(i);
        emit c->activated(i);
        return;
    }
    auto* e = qobject_cast<QLineEdit*>(w);
    ASSERT_TRUE(e) << naam.toStdString();
    const QString voor = e->text();
    e->setFocus();
    for (const QString& teken : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("a")}) {
        e->selectAll();
        QTest::keyClicks(e, teken);
        if (e->text() != voor)
            return;
    }
    ADD_FAILURE() << naam.toStdString() << " took nothing typed";
}

// For each box of the dialog `maak()` makes, a dialog made anew with that box changed and then closed
// (reject: Escape, the close box, the way-out button): it must ask, and No closes it. `ui` is the user
// the dialogs ask. Returns the boxes tried, so that a caller sees the dialog had boxes at all.
template <class Maak>
QStringList ElkVakVraagtBijSluiten(ScriptedUi& ui, Maak maak)
{
    QStringList namen;
    {
        std::unique_ptr<QDialog> d = maak();
        d->show();
        namen = Invoervakken(*d);
        d->done(QDialog::Rejected);
    }
    for (const QString& naam : namen) {
        SCOPED_TRACE(naam.toStdString());
        std::unique_ptr<QDialog> d = maak();
        d->show();
        VeranderVak(*d, naam);
        ui.questions.clear();
        ui.answers = {Answer::No};
        d->reject();
        EXPECT_EQ(ui.questions.size(), 1u) << naam.toStdString() << " changed, and closing did not ask";
        EXPECT_FALSE(d->isVisible());
        ui.answers.clear();
        ui.messages.clear();
    }
    return namen;
}

// Closing an editor over its session: the dialog `maak()` makes asks nothing when closed untouched; after
// `typ(dialog)` No closes it without storing and Yes stores and closes it (`opgeslagen()`: whether what
// was typed is stored).
template <class Maak, class Opgeslagen>
void SluitenNaTypen(ScriptedUi& ui, Maak maak, const std::function<void(QDialog&)>& typ, Opgeslagen opgeslagen)
{
    {
        std::unique_ptr<QDialog> d = maak();
        d->show();
        ui.questions.clear();
        d->reject();
        EXPECT_TRUE(ui.questions.empty()) << "closing asked though nothing was typed";
        EXPECT_FALSE(d->isVisible());
    }
    for (const Answer antwoord : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(antwoord == Answer::Yes ? "Yes" : "No");
        std::unique_ptr<QDialog> d = maak();
        d->show();
        typ(*d);
        ui.questions.clear();
        ui.answers = {antwoord};
        d->reject();
        EXPECT_EQ(ui.questions.size(), 1u);
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->result(), antwoord == Answer::Yes ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(opgeslagen(), antwoord == Answer::Yes);
        ui.answers.clear();
    }
}
// The same with box `vak` changed as VeranderVak changes it.
template <class Maak, class Opgeslagen>
void SluitenNaTypen(ScriptedUi& ui, Maak maak, const QString& vak, Opgeslagen opgeslagen)
{
    SluitenNaTypen(ui, maak, [vak](QDialog& d) { VeranderVak(d, vak); }, opgeslagen);
}

} // namespace club::test
