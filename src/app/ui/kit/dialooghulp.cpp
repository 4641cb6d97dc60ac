// The small helpers every dialog uses.
#include "dialooghulp.h"

#include "app/state/diensten.h"
#include "app/state/omgeving.h"
#include "app/state/programma.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QToolBar>
#include <QTreeWidget>

namespace club {

// Shows and asks messages for a dialog, and turns the selection of a tree list into rows, numbers
// or positions. Formberichten keeps references, so what they refer to must outlive it; the
// language is read at each message, so a change shows from the next one on. GekozenNummer and
// GekozenPositie both go through GekozenRij and so speak of the same row. A row's number is the
// Qt::UserRole data of column 0, while a position counts top-level rows.
Formberichten::Formberichten(const Programma& p) : ui_(p.ui), teksten_(p.teksten), sel_(p.sel) {}

Formberichten::Formberichten(const Omgeving& kern) : ui_(kern.ui), teksten_(kern.teksten), sel_(kern.sel) {}

QString Formberichten::operator()(tekst::Bericht b) const
{
    return teksten_.LeesMessageBoxTekst(sel_.HuidigeTaal, b);
}

void Formberichten::Meld(MessageKind soort, tekst::Bericht b, const QString& achter) const
{
    const QString tekst = (*this)(b);
    ui_.message(soort, achter.isEmpty() ? tekst : tekst + QLatin1Char(' ') + achter);
}

Answer Formberichten::Vraag(MessageKind soort, tekst::Bericht b, Buttons knoppen) const
{
    return ui_.question(soort, (*this)(b), knoppen);
}

bool Formberichten::Bevestigd(MessageKind soort, tekst::Bericht b) const
{
    return Vraag(soort, b, Buttons::YesNo) == Answer::Yes;
}

QString DatumVorm(const Programma& p)
{
    return DatumVorm(p.Formaatinstellingen, p.sel.HuidigeTaal);
}

void ToonHelp(Diensten& d, HelpOnderwerp onderwerp)
{
    d.ToonHelp(HelpBestandsnaam(onderwerp));
}

void HelpBij(QAbstractButton* knop, Diensten& d, HelpOnderwerp onderwerp)
{
    // With the button as context the connection ends when the button is destroyed; `d` is held by
    // reference and must live at least as long.
    QObject::connect(knop, &QAbstractButton::clicked, knop, [&d, onderwerp] { ToonHelp(d, onderwerp); });
}

QTreeWidgetItem* GekozenRij(const QTreeWidget* lijst)
{
    QTreeWidgetItem* huidig = lijst->currentItem();
    // Qt keeps the current row and the chosen rows apart. With row 3 current but not chosen, and
    // rows 2 and 5 chosen, the loop below gives row 2.
    if (huidig && huidig->isSelected())
        return huidig;
    for (int i = 0; i < lijst->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* item = lijst->topLevelItem(i); item->isSelected())
            return item; // the first in list order, whatever order they were chosen in
    return huidig;
}

int GekozenNummer(const QTreeWidget* lijst, int geen)
{
    const QTreeWidgetItem* item = GekozenRij(lijst);
    // A row without a number also gives 0, so a caller that must tell it from "no row" passes
    // another `geen`.
    return item ? item->data(0, Qt::UserRole).toInt() : geen;
}

int GekozenPositie(const QTreeWidget* lijst)
{
    QTreeWidgetItem* item = GekozenRij(lijst);
    return item ? lijst->indexOfTopLevelItem(item) : -1;
}

void KiesRij(QTreeWidget* lijst, int rij)
{
    // topLevelItem gives nullptr for a position out of range, -1 included, and the selection then
    // stays as it was.
    QTreeWidgetItem* item = lijst->topLevelItem(rij);
    if (!item)
        return;
    // Depending on the selection mode, making a row current can leave others chosen, so these are
    // cleared first and the row is chosen explicitly afterwards.
    lijst->clearSelection();
    lijst->setCurrentItem(item);
    item->setSelected(true);
    lijst->scrollToItem(item);
}

namespace {

class LijstToetsFilter : public QObject {
public:
    LijstToetsFilter(QObject* ouder, VerwijderToetsen toetsen, std::function<void()> verwijder, std::function<void()> wijzig)
        : QObject(ouder), toetsen_(toetsen), verwijder_(std::move(verwijder)), wijzig_(std::move(wijzig))
    {
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return QObject::eventFilter(o, e);
        const auto* k = static_cast<QKeyEvent*>(e);
        // The modifier tells the keypad's keys from the period and comma of the main keyboard,
        // which go on to the list.
        const bool keypad = k->modifiers() & Qt::KeypadModifier;
        const bool punt = keypad && k->key() == Qt::Key_Period && toetsen_ != VerwijderToetsen::AlleenDelete;
        const bool komma = keypad && k->key() == Qt::Key_Comma && toetsen_ == VerwijderToetsen::KeypadPuntEnKomma;
        // An empty callback lets its key fall through to the list's own handling.
        if (verwijder_ && (k->key() == Qt::Key_Delete || punt || komma)) {
            verwijder_();
            return true;
        }
        if (wijzig_ && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            wijzig_();
            // The key stops here; passed on, Enter could reach the dialog and press its default
            // button.
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    VerwijderToetsen toetsen_;
    std::function<void()> verwijder_;
    std::function<void()> wijzig_;
};

} // namespace

void LijstToetsen(QTreeWidget* lijst, VerwijderToetsen toetsen, std::function<void()> verwijder, std::function<void()> wijzig)
{
    // The list owns the filter. A second call adds another one, which sees the keys before the
    // first.
    lijst->installEventFilter(new LijstToetsFilter(lijst, toetsen, std::move(verwijder), std::move(wijzig)));
}

std::vector<int> GekozenPosities(const QTreeWidget* lijst)
{
    std::vector<int> posities;
    // The positions ascend, so a caller that removes rows by them works from the back: taking out
    // row 2 first would turn row 5 into row 4.
    for (int i = 0; i < lijst->topLevelItemCount(); ++i)
        if (lijst->topLevelItem(i)->isSelected())
            posities.push_back(i);
    return posities;
}

std::vector<int> GekozenNummers(const QTreeWidget* lijst)
{
    std::vector<int> nummers;
    for (int i = 0; i < lijst->topLevelItemCount(); ++i)
        if (const QTreeWidgetItem* item = lijst->topLevelItem(i); item->isSelected())
            nummers.push_back(item->data(0, Qt::UserRole).toInt());
    // The same last resort as in GekozenRij; the result is empty only when the list has no current
    // row either.
    if (nummers.empty())
        if (const QTreeWidgetItem* item = lijst->currentItem())
            nummers.push_back(item->data(0, Qt::UserRole).toInt());
    return nummers;
}

QToolBar* EigenWerkbalk(QWidget& venster)
{
    return venster.findChild<QToolBar*>();
}

} // namespace club
