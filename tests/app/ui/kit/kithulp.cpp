// Helpers of the widget kit tests.
#include "kithulp.h"

#include "database/schema.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace club::test {

KitDb::KitDb()
{
    // The TempDb base is built before this body runs, and the schema must be in place before
    // tekst() can insert into Teksten.
    schema::CreateSchema(db);
}

void KitDb::tekst(int taal, int h, int m, int s, int p, int soort, int volgNr, const QString& tekst, const QString& hint)
{
    db.insertRow(QStringLiteral("Teksten"), {{"Taal", taal}, {"Hoofdmenu", h}, {"Menu", m}, {"Submenu", s}, {"Prog", p},
                                             {"SoortTekstItem", soort}, {"VolgNr", volgNr}, {"Tekst", tekst}, {"HintTekst", hint}});
}

namespace {
int toetsVan(QChar c)
{
    if (c == QLatin1Char('\b'))
        return Qt::Key_Backspace;
    // Qt's letter keys follow the alphabet from Key_A, so 'c' and 'C' both give Key_A + 2, Key_C.
    // An accented letter such as 'é' fails the 128 bound and ends as Key_unknown.
    if (c.isLetter() && c.unicode() < 128)
        return Qt::Key_A + (c.toUpper().unicode() - 'A');
    if (c.isDigit())
        return Qt::Key_0 + (c.unicode() - '0');
    return c.unicode() < 128 ? int(c.unicode()) : int(Qt::Key_unknown);
}
} // namespace

void typ(QWidget* w, const QString& tekst)
{
    for (QChar c : tekst) {
        const QString t = c == QLatin1Char('\b') ? QStringLiteral("\b") : QString(c);
        // No Shift is sent for a capital: the case, like an accented letter, reaches the widget
        // through the event's text. sendEvent returns only after delivery, so the event can live
        // on the stack.
        QKeyEvent druk(QEvent::KeyPress, toetsVan(c), Qt::NoModifier, t);
        QApplication::sendEvent(w, &druk);
        QKeyEvent los(QEvent::KeyRelease, toetsVan(c), Qt::NoModifier, t);
        QApplication::sendEvent(w, &los);
    }
}

void ctrlA(QWidget* w)
{
    // Ctrl+A carries the control character 1 as its text, not the letter "a".
    QKeyEvent druk(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    QApplication::sendEvent(w, &druk);
}

} // namespace club::test
