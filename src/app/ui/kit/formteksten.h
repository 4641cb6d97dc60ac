// The form text pass: every caption, hint and fixed item list of a dialog in the current language,
// put on the controls by name in one call. A dialog names every control that receives a text as the
// text table expects ("Label12", "BitBtn3", "MyComboBox1", "TabSheet2", ...) and calls
// LeesObjectTekst with its own text coordinates when it is created or shown.
#pragma once

#include "app/texts/teksten.h"
#include "platform/userinterface.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace club {

struct Programma;

// A text cut into pieces at every ";": no piece for an empty text, no empty last piece after a
// closing ";", an empty piece between two ";" in a row and before an opening ";".
QStringList Stukken(const QString& tekst);

// The name prefix of the control a text kind belongs to ("Label" for kind 1 ...); empty for the
// kinds that are no control texts (0, 11 to 15, 17) and for kind 7, which is the form's own.
QString ObjectPrefix(int SoortTekstItem);

// Controls that are not searched inside: labels and pictures, edit boxes (also spin and date
// boxes), buttons of every kind (push, tool, check and radio buttons), combo boxes, item views
// (list and tree views, list boxes, check list boxes, tables), text and memo boxes, radio groups,
// progress bars, sliders and scroll bars, menu and tab bars, and every other scroll area than a
// plain QScrollArea.
bool IsBladControl(const QWidget* w);

// The controls inside a container in their order, leaving out Qt's own parts: a tab widget gives
// its pages in tab order, a scroll area its content widget, a stacked widget and a splitter their
// widgets in order, any other container its child widgets in the order they were made, without
// windows of their own and without Qt's parts (objectName beginning "qt_"). A leaf gives none.
std::vector<QWidget*> KindControls(QWidget* container);

// The control bearing `naam` exactly (letter case counts): `c` itself, or the first found depth
// first in child order, not searching inside leaves. nullptr when there is none.
QWidget* ZoekObject(QWidget* c, const QString& naam);

// Applies one text row to one control by its kind. Labels break at ";"; combo boxes, radio groups
// and check list boxes take the pieces as items (a combo box and a radio group only when the text is
// not empty); list views take them as column captions as far as both reach; tab pages set their tab
// in their tab widget; edit boxes and memos take the hint only; the form (kind 7) its title. The hint
// becomes the tool tip, also when it is empty. "&" marks stay, except on a label without a buddy,
// which would show them: there a single "&" is dropped and "&&" becomes "&". Filling items raises no
// change signal.
void ZetObjectTekst(QWidget* c, const ObjectTekstRegel& regel);

// The report of a missing control to the maker (the core's SaveErrorMsg); may be empty.
using FoutRapport = std::function<void(const QString& bericht)>;

// Every label of `venster` and below shows its text as it stands (Qt::PlainText): a name from the
// database such as "Bos & <b>Zonen</b>" never reads as markup.
void PlatteTekst(QWidget* venster);

// A window stays wide enough for its title in either language, with room for the title bar's picture
// and buttons: a small dialog's title ("Wijzig gegevens interne leden") is otherwise cut off by the
// title bar. Follows every later change of the title; a window of fixed width is left alone. The form
// text pass does this for every form.
void TitelPast(QWidget* venster);
// The width a window needs for `titel` in its title bar.
int TitelBreedte(const QWidget* venster, const QString& titel);

// Applies every component text of language `Taal` at `plaats` (tekst/plaatsen.h) to `Sender`. A text
// whose control the form lacks shows the main window's message OnbekendOnderdeel as a warning, hands it
// to `SaveErrorMsg` and the pass goes on. Every label of the form then shows its text as plain text
// (PlatteTekst), also the labels that show data. Returns the number of texts whose control was missing.
int LeesObjectTekst(const TekstTabel& teksten, UserInterface& ui, int Taal, tekst::Plaats plaats, QWidget* Sender,
                    const FoutRapport& SaveErrorMsg = {});

// The same in the current language of the program, reporting through the report set below.
int LeesObjectTekst(Programma& p, tekst::Plaats plaats, QWidget* Sender);

// The report every form pass made through Programma uses; the main window sets it once.
void ZetFoutRapport(FoutRapport rapport);

} // namespace club
