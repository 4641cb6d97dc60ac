// The form text pass.
#include "formteksten.h"

#include "app/state/programma.h"
#include "alttoetsen.h"
#include "app/texts/teksten.h"
#include "mycontrols.h"
#include "schaal.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QtDebug>

#include <algorithm>

namespace club {

// Puts the stored texts of a form on its controls. LeesObjectTekst takes the text rows of one
// place and language, builds a control name from the kind and number of a row, finds that control
// by walking the child tree (KindControls, ZoekObject) and hands both to ZetObjectTekst, which
// picks the setter by kind. Labels are made plain text before the rows are applied, and the width
// keeper is attached after them, so that it starts from the new title. The overload for Programma
// uses one shared error report, which ZetFoutRapport sets.
QStringList Stukken(const QString& tekst)
{
    QStringList stukken;
    qsizetype begin = 0;
    while (begin < tekst.size()) {
        qsizetype eind = tekst.indexOf(QLatin1Char(';'), begin);
        if (eind < 0)
            eind = tekst.size();
        stukken << tekst.mid(begin, eind - begin);
        begin = eind + 1;
    }
    return stukken;
}

// The empty default matters to LeesObjectTekst: it skips a row without a prefix quietly, and does
// not count it as a missing control.
QString ObjectPrefix(int SoortTekstItem)
{
    switch (SoortTekstItem) {
    case soorttekst::Label: return QStringLiteral("Label");
    case soorttekst::GroupBox: return QStringLiteral("GroupBox");
    case soorttekst::CheckBox: return QStringLiteral("CheckBox");
    case soorttekst::TabSheet: return QStringLiteral("TabSheet");
    case soorttekst::BitBtn: return QStringLiteral("BitBtn");
    case soorttekst::Edit: return QStringLiteral("Edit");
    case soorttekst::MyComboBox: return QStringLiteral("MyComboBox");
    case soorttekst::MyListView: return QStringLiteral("MyListView");
    case soorttekst::Memo: return QStringLiteral("Memo");
    case soorttekst::SpeedButton: return QStringLiteral("SpeedButton");
    case soorttekst::RadioGroup: return QStringLiteral("RadioGroup");
    case soorttekst::CheckListBox: return QStringLiteral("CheckListBox");
    case soorttekst::RadioButton: return QStringLiteral("RadioButton");
    default: return QString();
    }
}

bool IsBladControl(const QWidget* w)
{
    // This test must stay first: a QScrollArea is also a QAbstractScrollArea, so the list below
    // would call it a leaf and the controls inside it would never be found.
    if (qobject_cast<const QScrollArea*>(w))
        return false;
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractScrollArea*>(w) // item views, text and memo boxes, ...
        || qobject_cast<const TRadioGroup*>(w) || qobject_cast<const QProgressBar*>(w)
        || qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QMenuBar*>(w) || qobject_cast<const QTabBar*>(w);
}

std::vector<QWidget*> KindControls(QWidget* container)
{
    std::vector<QWidget*> kinderen;
    if (!container || IsBladControl(container))
        return kinderen;
    // The pages of a tab widget are children of a stack inside it, not of the tab widget itself,
    // so they are asked for by index.
    if (auto* tabs = qobject_cast<QTabWidget*>(container)) {
        for (int i = 0; i < tabs->count(); ++i)
            kinderen.push_back(tabs->widget(i));
    } else if (auto* scroll = qobject_cast<QScrollArea*>(container)) {
        // The content widget hangs under the viewport, a part of Qt's own that the general branch
        // would leave out by its name.
        if (scroll->widget())
            kinderen.push_back(scroll->widget());
    } else if (auto* stapel = qobject_cast<QStackedWidget*>(container)) {
        for (int i = 0; i < stapel->count(); ++i)
            kinderen.push_back(stapel->widget(i));
    } else if (auto* splitter = qobject_cast<QSplitter*>(container)) {
        for (int i = 0; i < splitter->count(); ++i)
            kinderen.push_back(splitter->widget(i));
    } else {
        for (QObject* o : container->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // A dialog owned by this container is also among its children, but it is a form with
            // texts of its own. Without the isWindow test its "Label1" could be taken for this
            // form's.
            if (w && !w->isWindow() && !w->objectName().startsWith(QLatin1String("qt_")))
                kinderen.push_back(w);
        }
    }
    return kinderen;
}

// The name of `c` is compared before its children are asked for, so a leaf can itself be found
// although nothing inside it is searched. Where two controls bear the same name, the first one met
// gets the text and the other is never reached.
QWidget* ZoekObject(QWidget* c, const QString& naam)
{
    if (!c)
        return nullptr;
    if (c->objectName() == naam)
        return c;
    for (QWidget* kind : KindControls(c))
        if (QWidget* gevonden = ZoekObject(kind, naam))
            return gevonden;
    return nullptr;
}

namespace {

void zetKnop(QAbstractButton* knop, const QString& tekst, const QString& hint)
{
    knop->setText(tekst);
    knop->setToolTip(hint);
}

// A tool button with a picture shows only its picture, so its text is then shown as the tool tip
// when no hint is stored. A button that stands for an action carries the texts on the action.
void zetSpeedButton(QToolButton* knop, const QString& tekst, const QString& hint)
{
    QAction* actie = knop->defaultAction();
    // With a default action the picture is looked up on the action, otherwise on the button
    // itself.
    const bool plaatje = actie ? !actie->icon().isNull() : !knop->icon().isNull();
    const bool alleenPlaatje = plaatje && knop->toolButtonStyle() == Qt::ToolButtonIconOnly;
    const QString tip = hint.isEmpty() && alleenPlaatje ? ZonderAmpersand(tekst) : hint;
    if (actie) {
        actie->setText(tekst);
        actie->setToolTip(tip);
    } else {
        knop->setText(tekst);
    }
    // Set after the action: with an empty tip a QAction offers its own text as the tip, and the
    // button takes that over. Setting it here last leaves the button with exactly `tip`.
    knop->setToolTip(tip);
}

// A label shows "&" as a shortcut mark only when it has a buddy; without one a single "&" is dropped
// and "&&" shows one "&", as the captions were written to be seen.
QString labelTekst(const QLabel* label, const QString& tekst)
{
    // With a buddy the marks must stay, since Qt makes the shortcut from them.
    if (label->buddy())
        return tekst;
    QString uit;
    uit.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (tekst[i] == QLatin1Char('&')) {
            // The second "&" of a pair is written and stepped over, so it is not read again as a
            // mark: "Bos && Zn" gives "Bos & Zn", "&Naam" gives "Naam", and "&&&x" gives "&x". The
            // length test comes first, so a "&" at the very end is dropped without reading past
            // the text.
            if (i + 1 < tekst.size() && tekst[i + 1] == QLatin1Char('&'))
                uit += tekst[++i];
            continue;
        }
        uit += tekst[i];
    }
    return uit;
}

// Climbs from the page, because its direct parent is the inner stack and not the tab widget. The
// search ends at the nearest tab widget: a control that lies deeper in a page is no page itself
// and gives nullptr.
QTabWidget* tabWidgetVan(QWidget* pagina)
{
    for (QWidget* w = pagina->parentWidget(); w; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            return tabs->indexOf(pagina) >= 0 ? tabs : nullptr;
    return nullptr;
}

// Only logs. A control that exists but is of another class is not counted by LeesObjectTekst as
// missing, and the user sees no message.
void verkeerdeSoort(const QWidget* c, int soort)
{
    qWarning("Form text of kind %d does not fit control %s (%s)", soort, qPrintable(c->objectName()),
             c->metaObject()->className());
}

} // namespace

// The form, radio group, tab page and speed button kinds return early, because their hint does not
// simply become the tool tip of the control. The remaining kinds share the tool tip line before
// the switch.
void ZetObjectTekst(QWidget* c, const ObjectTekstRegel& regel)
{
    if (!c)
        return;
    const QString& tekst = regel.Tekst;
    const QString& hint = regel.HintTekst;
    const int soort = regel.SoortTekstItem;

    if (soort == soorttekst::Form) {
        c->setWindowTitle(tekst);
        return;
    }
    if (soort == soorttekst::RadioGroup) {
        if (auto* groep = qobject_cast<TRadioGroup*>(c)) {
            // An empty text leaves the items the form made itself. For this kind the text field
            // holds the items, so the caption of the group comes from the hint.
            if (!tekst.isEmpty()) {
                const QSignalBlocker stil(groep);
                groep->setItems(Stukken(tekst));
            }
            groep->setTitle(hint);
        } else if (auto* box = qobject_cast<QGroupBox*>(c)) {
            // A plain group box has buttons of its own making, so here only the title is set and
            // the item text is not used.
            box->setTitle(hint);
        } else {
            verkeerdeSoort(c, soort);
        }
        c->setToolTip(hint);
        return;
    }
    if (soort == soorttekst::TabSheet) {
        if (QTabWidget* tabs = tabWidgetVan(c)) {
            const int i = tabs->indexOf(c);
            // Caption and tip belong to the tab in the tab widget, not to the page, hence the
            // index.
            tabs->setTabText(i, tekst);
            tabs->setTabToolTip(i, hint);
        } else {
            verkeerdeSoort(c, soort);
        }
        return;
    }
    if (soort == soorttekst::SpeedButton) {
        if (auto* knop = qobject_cast<QToolButton*>(c))
            zetSpeedButton(knop, tekst, hint);
        else if (auto* ander = qobject_cast<QAbstractButton*>(c))
            zetKnop(ander, tekst, hint);
        else
            verkeerdeSoort(c, soort);
        return;
    }

    // Stands before the switch so that edit boxes and memos, which take nothing else, get their
    // hint too. It is also set when the class turns out not to fit below.
    c->setToolTip(hint);
    switch (soort) {
    case soorttekst::Label:
        // The line breaks are made first, then the "&" marks are settled on the result.
        if (auto* label = qobject_cast<QLabel*>(c))
            label->setText(labelTekst(label, RegelOvergangen(tekst)));
        else
            verkeerdeSoort(c, soort);
        break;
    case soorttekst::GroupBox:
        if (auto* box = qobject_cast<QGroupBox*>(c))
            box->setTitle(tekst);
        else
            verkeerdeSoort(c, soort);
        break;
    case soorttekst::CheckBox:
    case soorttekst::BitBtn:
    case soorttekst::RadioButton:
        if (auto* knop = qobject_cast<QAbstractButton*>(c))
            knop->setText(tekst);
        else
            verkeerdeSoort(c, soort);
        break;
    case soorttekst::MyComboBox:
        if (auto* combo = qobject_cast<QComboBox*>(c)) {
            // An empty text keeps the present items. Any other text gives at least one piece, so
            // index 0 exists after the refill.
            if (!tekst.isEmpty()) {
                const QSignalBlocker stil(combo);
                combo->clear();
                combo->addItems(Stukken(tekst));
                // The earlier choice is not kept: after "Ja;Nee" the box stands on "Ja", and
                // because of the blocker no slot of the combo box hears of it. A form that fills
                // in its data must do so after the text pass.
                combo->setCurrentIndex(0);
            }
        } else {
            verkeerdeSoort(c, soort);
        }
        break;
    case soorttekst::MyListView:
        if (auto* lijst = qobject_cast<QTreeWidget*>(c)) {
            const QStringList stukken = Stukken(tekst);
            // Three pieces on a tree of two columns set two captions. One piece on two columns
            // leaves the second caption as it was.
            const int n = qMin(int(stukken.size()), lijst->columnCount());
            for (int i = 0; i < n; ++i)
                lijst->headerItem()->setText(i, stukken[i]);
        } else {
            verkeerdeSoort(c, soort);
        }
        break;
    case soorttekst::CheckListBox:
        if (auto* lijst = qobject_cast<QListWidget*>(c)) {
            const QSignalBlocker stil(lijst);
            // Unlike the combo box, this list is also emptied by an empty text, and ticks set
            // earlier are lost.
            lijst->clear();
            for (const QString& s : Stukken(tekst)) {
                auto* it = new QListWidgetItem(s, lijst);
                it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
                // An item shows a check box only once it has a check state; the flag alone is not
                // enough.
                it->setCheckState(Qt::Unchecked);
            }
        } else {
            verkeerdeSoort(c, soort);
        }
        break;
    case soorttekst::Edit:
    case soorttekst::Memo:
        break; // the content is the user's
    default:
        break;
    }
}

void PlatteTekst(QWidget* venster)
{
    if (!venster)
        return;
    // findChildren gives descendants only, so a label passed as the window itself is handled
    // apart.
    if (auto* label = qobject_cast<QLabel*>(venster))
        label->setTextFormat(Qt::PlainText);
    for (QLabel* label : venster->findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
}

namespace {

// Keeps a window's minimum width at what its title needs, and at what its controls need as they grow: a
// minimum width set on a window is the window's own, which its layout no longer raises, so this keeper
// raises it whenever the layout asks again (a list refilled with a longer name widens its window rather
// than reach beyond its edge).
class Titelbreedte : public QObject {
public:
    // The watched window is also the parent of the keeper, so the keeper is deleted with it and
    // `venster_` needs no check.
    explicit Titelbreedte(QWidget* venster) : QObject(venster), venster_(venster)
    {
        // TitelPast looks for this name to see whether a window already has its keeper; the two
        // must stay the same.
        setObjectName(QStringLiteral("Titelbreedte"));
        venster->installEventFilter(this);
        // The title may have been set before the keeper came, and no event would tell of it.
        Pas();
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == venster_
            && (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest))
            Pas();
        // The keeper only watches; the window must still handle the event itself.
        return false;
    }

private:
    void Pas()
    {
        if (venster_->minimumWidth() == venster_->maximumWidth())
            return; // a fixed width is the form's own
        // A minimum width of our own replaces the layout's, so it is never less than the controls need.
        int nodig = TitelBreedte(venster_, venster_->windowTitle());
        if (const QLayout* indeling = venster_->layout())
            nodig = std::max(nodig, indeling->totalMinimumSize().width());
        // Only ever raised. With 400 needed for the title and 520 for the controls it becomes 520,
        // and a shorter title later leaves it there. As nothing is set when the width suffices, a
        // layout request that follows from this call does not start another round.
        if (venster_->minimumWidth() < nodig)
            venster_->setMinimumWidth(nodig);
    }
    QWidget* venster_;
};

} // namespace

int TitelBreedte(const QWidget* venster, const QString& titel)
{
    if (titel.isEmpty())
        return 0;
    // The title bar's letter is often bold and somewhat larger than the window's; its picture and its
    // three buttons take about 150 pixels at 96 pixels per inch.
    QFont letter = venster->font();
    letter.setBold(true);
    // A font sized in pixels reports no positive point size, so the tenth extra applies only to
    // one sized in points: 10 becomes 11.
    letter.setPointSizeF(letter.pointSizeF() > 0 ? letter.pointSizeF() * 1.1 : letter.pointSizeF());
    const Schaal S(*venster);
    return QFontMetrics(letter).horizontalAdvance(titel) + S(150);
}

void TitelPast(QWidget* venster)
{
    // The pass runs again on the same form, for instance in another language, and must not add a
    // second keeper. Direct children only, or the keeper of a dialog owned by this window would be
    // taken for its own.
    if (!venster || !venster->isWindow() || venster->findChild<QObject*>(QStringLiteral("Titelbreedte"), Qt::FindDirectChildrenOnly))
        return;
    new Titelbreedte(venster);
}

// Rows are handled one by one, and a missing control does not stop the rest. The result counts
// rows, so two rows for the same missing control count twice.
int LeesObjectTekst(const TekstTabel& teksten, UserInterface& ui, int Taal, tekst::Plaats plaats, QWidget* Sender,
                    const FoutRapport& SaveErrorMsg)
{
    if (!Sender)
        return 0;
    // Done before the texts are set, so that no label can read one as markup.
    PlatteTekst(Sender);
    int ontbreekt = 0;
    for (const ObjectTekstRegel& regel : teksten.ObjectTekstRegels(Taal, plaats)) {
        QWidget* c = nullptr;
        QString naam;
        // The form's own row needs no search: it applies to `Sender` whatever its object name is.
        if (regel.SoortTekstItem == soorttekst::Form) {
            c = Sender;
        } else {
            const QString prefix = ObjectPrefix(regel.SoortTekstItem);
            if (prefix.isEmpty())
                continue; // not a control text
            // A row of kind Label with number 12 looks for "Label12".
            naam = prefix + QString::number(regel.VolgNr);
            c = ZoekObject(Sender, naam);
        }
        if (c) {
            ZetObjectTekst(c, regel);
            continue;
        }
        ++ontbreekt;
        // The user is told only that a text is missing; the developer's log says which.
        qWarning("Form %s (%d,%d,%d,%d) has no control %s", qPrintable(Sender->objectName()), plaats.Hmnu(), plaats.Mnu(),
                 plaats.Smnu(), plaats.Prog(), qPrintable(naam));
        const QString bericht = teksten.LeesMessageBoxTekst(Taal, tekst::Hoofdvenster::OnbekendOnderdeel);
        // An empty std::function throws when called, and the report is optional.
        if (SaveErrorMsg)
            SaveErrorMsg(bericht);
        // Shown once per missing control, after the report has been handed over.
        ui.message(MessageKind::Warning, bericht);
    }
    TitelPast(Sender);
    // `Sender` may be a part of a larger window, so the whole window is passed. A form that is
    // still hidden is passed over here.
    if (Sender->isVisible())
        ZetAltLetters(*Sender->window());
    Sender->update();
    return ontbreekt;
}

namespace {
// One report for the whole program, made empty at first use. Until ZetFoutRapport is called, a
// missing control gives only the log line and the warning.
FoutRapport& foutRapport()
{
    static FoutRapport rapport;
    return rapport;
}
} // namespace

// Replaces the earlier report; an empty one turns the reporting off.
void ZetFoutRapport(FoutRapport rapport)
{
    foutRapport() = std::move(rapport);
}

// The language is read at the moment of the call, so after a change of language an open form keeps
// its old texts until this is called for it again.
int LeesObjectTekst(Programma& p, tekst::Plaats plaats, QWidget* Sender)
{
    return LeesObjectTekst(p.teksten, p.ui, p.sel.HuidigeTaal, plaats, Sender, foutRapport());
}

} // namespace club
