// Alt+letters: one of its own for every control, and none typed into a box.
#include "alttoetsen.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QAbstractSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace club {

namespace {

// The letter of a text's "&" ("&&" is an ampersand shown), or none.
QChar Letter(const QString& tekst)
{
    for (qsizetype i = 0; i + 1 < tekst.size(); ++i) {
        if (tekst[i] != u'&')
            continue;
        if (tekst[i + 1] != u'&')
            return tekst[i + 1].toUpper();
        ++i;
    }
    return {};
}

// `tekst` without its "&" ("&&" stays).
QString ZonderLetter(const QString& tekst)
{
    QString uit;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (tekst[i] == u'&' && i + 1 < tekst.size()) {
            if (tekst[i + 1] == u'&')
                uit += tekst[i++];
            uit += tekst[++i];
            continue;
        }
        uit += tekst[i];
    }
    return uit;
}

bool Kan(QChar c)
{
    return c.unicode() < 128 && c.isLetterOrNumber();
}

// `tekst` (without "&") with a free letter marked, the first letters of its words first; empty when none is
// free.
QString MetLetter(const QString& tekst, const std::set<QChar>& bezet)
{
    std::vector<qsizetype> plekken;
    for (qsizetype i = 0; i < tekst.size(); ++i)
        if (Kan(tekst[i]) && (i == 0 || !tekst[i - 1].isLetterOrNumber()))
            plekken.push_back(i);
    for (qsizetype i = 0; i < tekst.size(); ++i)
        if (Kan(tekst[i]))
            plekken.push_back(i);
    for (const qsizetype i : plekken)
        if (!bezet.contains(tekst[i].toUpper())) {
            QString uit = tekst;
            uit.insert(i, u'&');
            return uit;
        }
    return {};
}

// One control that takes an Alt+letter: its text as shown, and how it is given another.
struct Control {
    QString tekst;
    std::function<void(const QString&)> zet;
    int rang = 0; // who is given a free letter first: pages, buttons, tick boxes and options, labels
};

// The controls of one part of a window shown at once: the window's own, or one page's.
struct Deel {
    std::vector<Control> controls;
    std::vector<Deel> paginas; // its pages shown in turn, each with what this part shows beside it
};

bool IsPagina(const QWidget* w)
{
    return w->parentWidget() && qobject_cast<const QStackedWidget*>(w->parentWidget());
}

// Whether `w` is a box one types or chooses in that a label can name: a text, number or choice box that takes
// the focus and is not only shown.
bool IsVak(const QWidget* w)
{
    if (!w || w->isHidden() || w->focusPolicy() == Qt::NoFocus)
        return false;
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return !e->isReadOnly();
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        return !s->isReadOnly();
    if (const auto* t = qobject_cast<const QTextEdit*>(w))
        return !t->isReadOnly();
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return !t->isReadOnly();
    return qobject_cast<const QComboBox*>(w);
}

// The first widget shown of layout item `item`: of a layout in it, or of a bare widget that only holds others
// in its layout (a date box with its button), its first.
QWidget* EersteWidget(QLayoutItem* item)
{
    if (!item)
        return nullptr;
    QLayout* l = item->layout();
    if (QWidget* w = item->widget()) {
        if (w->isHidden())
            return nullptr;
        if (w->metaObject() != &QWidget::staticMetaObject || !w->layout())
            return w;
        l = w->layout();
    }
    for (int i = 0; l && i < l->count(); ++i)
        if (QWidget* w = EersteWidget(l->itemAt(i)))
            return w;
    return nullptr;
}

// What a widget that follows a label on its line says of the box the label names: the box, a button that
// serves it and is passed over ("<", "..."), or something else, which ends the search.
enum class Volger { Vak, Voorbij, Einde };

Volger Soort(const QWidget* w)
{
    if (IsVak(w))
        return Volger::Vak;
    if (qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w))
        return Volger::Voorbij;
    return Volger::Einde;
}

// The layout within `l` that holds `w`, and its index there.
QLayout* LayoutMet(QLayout* l, const QWidget* w, int& index)
{
    for (int i = 0; l && i < l->count(); ++i) {
        QLayoutItem* item = l->itemAt(i);
        if (item->widget() == w) {
            index = i;
            return l;
        }
        if (QLayout* binnen = LayoutMet(item->layout(), w, index))
            return binnen;
    }
    return nullptr;
}

// The box that `label`, which names none of its own (no buddy), stands for by its place: in a grid, the first
// box to its right on its row, the buttons that serve it passed over; in a form, its field; in a row or column
// of widgets, the box that follows it. None where another label or control comes first (a label that shows a
// value beside the box's own), for a label without a letter or digit (it shows a value not yet filled in) or
// one of rich text (a note, not a name).
QWidget* VakVanLabel(QLabel* label)
{
    const QString tekst = ZonderLetter(label->text());
    if (!label->parentWidget() || std::none_of(tekst.begin(), tekst.end(), Kan) || Qt::mightBeRichText(label->text())
        || label->textFormat() == Qt::RichText)
        return nullptr;
    int index = -1;
    QLayout* l = LayoutMet(label->parentWidget()->layout(), label, index);
    if (!l)
        return nullptr;
    QWidget* vak = nullptr;
    // Each item after the label in turn: the first box is its, a box's own button is passed over, any other control
    // ends the search. True where the search ends.
    const auto volgend = [&](QWidget* w) {
        if (!w || w == label)
            return false;
        switch (Soort(w)) {
        case Volger::Vak: vak = w; return true;
        case Volger::Einde: return true;
        case Volger::Voorbij: break;
        }
        return false;
    };
    if (auto* rooster = qobject_cast<QGridLayout*>(l)) {
        int rij = 0, kolom = 0, rijen = 0, kolommen = 0;
        rooster->getItemPosition(index, &rij, &kolom, &rijen, &kolommen);
        for (int k = kolom + kolommen; k < rooster->columnCount(); ++k)
            if (volgend(EersteWidget(rooster->itemAtPosition(rij, k))))
                break;
    } else if (auto* formulier = qobject_cast<QFormLayout*>(l)) {
        int rij = 0;
        QFormLayout::ItemRole rol{};
        formulier->getWidgetPosition(label, &rij, &rol);
        if (rol == QFormLayout::LabelRole)
            if (QWidget* veld = EersteWidget(formulier->itemAt(rij, QFormLayout::FieldRole)); IsVak(veld))
                vak = veld;
    } else if (qobject_cast<QBoxLayout*>(l)) {
        for (int i = index + 1; i < l->count(); ++i)
            if (volgend(EersteWidget(l->itemAt(i))))
                break;
    }
    if (!vak)
        return nullptr;
    for (const QLabel* ander : label->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (ander->buddy() == vak)
            return nullptr; // another label names it already
    return vak;
}

void Verzamel(QWidget* w, Deel& deel);

void VerzamelKinderen(QWidget* w, Deel& deel)
{
    for (QObject* o : w->children()) {
        auto* kind = qobject_cast<QWidget*>(o);
        if (!kind || kind->isWindow())
            continue;
        if (IsPagina(kind)) {
            deel.paginas.emplace_back();
            Verzamel(kind, deel.paginas.back());
        } else if (!kind->isHidden()) {
            Verzamel(kind, deel);
        }
    }
}

void Verzamel(QWidget* w, Deel& deel)
{
    if (qobject_cast<QAbstractItemView*>(w) || qobject_cast<QCalendarWidget*>(w))
        return; // a list's own buttons are the list's
    if (auto* knop = qobject_cast<QAbstractButton*>(w)) {
        if (knop->objectName().startsWith(QLatin1String("qt_")))
            return; // Qt's own part of a control
        auto* gereedschap = qobject_cast<QToolButton*>(knop);
        if (gereedschap && gereedschap->toolButtonStyle() == Qt::ToolButtonIconOnly && !gereedschap->icon().isNull())
            return;
        if (QAction* actie = gereedschap ? gereedschap->defaultAction() : nullptr)
            deel.controls.push_back({actie->text(), [actie](const QString& t) { actie->setText(t); }, 1});
        else
            deel.controls.push_back({knop->text(), [knop](const QString& t) { knop->setText(t); },
                                     qobject_cast<QPushButton*>(knop) || gereedschap ? 1 : 2});
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (!label->buddy())
            if (QWidget* vak = VakVanLabel(label))
                label->setBuddy(vak);
        if (label->buddy())
            deel.controls.push_back({label->text(), [label](const QString& t) { label->setText(t); }, 3});
        return;
    }
    if (auto* groep = qobject_cast<QGroupBox*>(w); groep && groep->isCheckable())
        deel.controls.push_back({groep->title(), [groep](const QString& t) { groep->setTitle(t); }, 2});
    if (auto* tabs = qobject_cast<QTabWidget*>(w))
        for (int i = 0; i < tabs->count(); ++i)
            deel.controls.push_back({tabs->tabText(i), [tabs, i](const QString& t) { tabs->setTabText(i, t); }});
    VerzamelKinderen(w, deel);
}

// Gives the controls of `deel` their letters beside the letters `bezet` that what is shown with it holds:
// first the letters its texts give, then a free one to each control without one of its own.
void GeefLetters(Deel& deel, std::set<QChar> bezet)
{
    std::vector<Control*> zonder;
    for (Control& c : deel.controls) {
        const QChar l = Letter(c.tekst);
        if (!l.isNull() && bezet.insert(l).second)
            continue;
        const QString kaal = ZonderLetter(c.tekst);
        if (std::any_of(kaal.begin(), kaal.end(), Kan))
            zonder.push_back(&c);
    }
    std::stable_sort(zonder.begin(), zonder.end(), [](const Control* a, const Control* b) { return a->rang < b->rang; });
    for (Control* c : zonder) {
        const QString kaal = ZonderLetter(c->tekst);
        const QString nieuw = MetLetter(kaal, bezet);
        if (!nieuw.isEmpty()) {
            bezet.insert(Letter(nieuw));
            c->zet(nieuw);
        } else if (kaal != c->tekst) {
            c->zet(kaal); // no second control on one letter
        }
    }
    for (Deel& pagina : deel.paginas)
        GeefLetters(pagina, bezet);
}

class LosseAlt : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show) {
            // A window as it is shown, and again once its own showing is through (a dialog that puts its
            // texts on as it is shown); a page as it is chosen.
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !e->spontaneous() && qobject_cast<QDialog*>(w->window()) && (w->isWindow() || IsPagina(w))) {
                QPointer<QWidget> venster(w->window());
                ZetAltLetters(*venster);
                QTimer::singleShot(0, this, [venster] {
                    if (venster && venster->isVisible())
                        ZetAltLetters(*venster);
                });
            }
            return false;
        }
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto* k = static_cast<const QKeyEvent*>(e);
        const Qt::KeyboardModifiers m = k->modifiers();
        if (!(m & Qt::AltModifier) || (m & (Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        const bool letter = (k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z) || (k->key() >= Qt::Key_0 && k->key() <= Qt::Key_9);
        const QString tekst = k->text();
        return letter || (!tekst.isEmpty() && tekst.at(0).isPrint());
    }
};

} // namespace

void ZetAltLetters(QWidget& venster)
{
    Deel deel;
    VerzamelKinderen(&venster, deel);
    GeefLetters(deel, {});
}

void VangLosseAltLetters()
{
    static QPointer<LosseAlt> vanger;
    if (vanger || !qApp)
        return;
    vanger = new LosseAlt(qApp);
    qApp->installEventFilter(vanger);
}

} // namespace club
