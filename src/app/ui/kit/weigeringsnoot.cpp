// The note beside a box that refused a key.
#include "weigeringsnoot.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QMovie>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace club {

namespace {

// Hides the note when its window moves, changes size, goes or loses the keyboard: the place chosen for
// the window as it stood no longer holds, and a balloon outside the window must not stay behind.
class Nootwachter : public QObject {
public:
    Nootwachter(QWidget& venster, QLabel& noot) : QObject(&noot), noot_(noot) { venster.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Hide:
        case QEvent::WindowDeactivate: noot_.hide(); break;
        default: break;
        }
        return false;
    }

private:
    QLabel& noot_;
};

// `regel` with a word joiner after every hyphen inside a word: a line breaks at a blank, never within
// "dd-mm-yyyy" or "2-0" (a word wider than the note still breaks where it must).
QString ZonderAfbrekingNaStreepje(const QString& regel)
{
    QString uit;
    uit.reserve(regel.size() + 4);
    for (qsizetype i = 0; i < regel.size(); ++i) {
        uit += regel.at(i);
        if (regel.at(i) == QLatin1Char('-') && i + 1 < regel.size() && !regel.at(i + 1).isSpace())
            uit += QChar(0x2060);
    }
    return uit;
}

// Lays `tekst` out in `font` at `breedte` pixels, each of its lines a paragraph; draws it with `pen` from
// `oorsprong` when given and adds the lines as laid out to `regels` when given. The height it takes.
qreal LegUit(const QString& tekst, const QFont& font, int breedte, QPainter* pen = nullptr, QPointF oorsprong = {},
             QStringList* regels = nullptr)
{
    QTextOption opties;
    opties.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal y = 0;
    for (const QString& alinea : tekst.split(QLatin1Char('\n'))) {
        const QString zonder = ZonderAfbrekingNaStreepje(alinea);
        QTextLayout opmaak(zonder, font);
        opmaak.setTextOption(opties);
        opmaak.beginLayout();
        for (QTextLine r = opmaak.createLine(); r.isValid(); r = opmaak.createLine()) {
            r.setLineWidth(std::max(1, breedte));
            r.setPosition(QPointF(0, y));
            y += r.height();
            if (regels)
                *regels << zonder.mid(r.textStart(), r.textLength()).remove(QChar(0x2060)).trimmed();
        }
        opmaak.endLayout();
        if (pen)
            opmaak.draw(pen, oorsprong);
    }
    return y;
}

// The note's label: its text wrapped at blanks, and within a word where a word is wider than the note (a
// long text typed without a blank), so that it is shown whole at the height it asks for at its width.
class Nootlabel : public QLabel {
public:
    explicit Nootlabel(QWidget* ouder) : QLabel(ouder) {}

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breedte) const override
    {
        return int(std::ceil(Opmaak(breedte - Rand().width()))) + Rand().height();
    }
    // Each line of the text on one line.
    QSize sizeHint() const override
    {
        const QFontMetrics fm(font());
        int regel = 0;
        for (const QString& r : text().split(QLatin1Char('\n')))
            regel = std::max(regel, fm.horizontalAdvance(r));
        const int breedte = regel + 1 + Rand().width();
        return QSize(breedte, heightForWidth(breedte));
    }
    QSize minimumSizeHint() const override { return QSize(Rand().width() + 1, heightForWidth(Rand().width() + 1)); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter pen(this);
        drawFrame(&pen);
        pen.setPen(palette().color(QPalette::WindowText));
        const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        Opmaak(r.width(), &pen, r.topLeft());
    }

private:
    // The frame and the margin around the text, across and down.
    QSize Rand() const
    {
        const QMargins m = contentsMargins();
        return QSize(m.left() + m.right() + 2 * margin(), m.top() + m.bottom() + 2 * margin());
    }
    qreal Opmaak(int breedte, QPainter* pen = nullptr, QPointF oorsprong = {}) const
    {
        return LegUit(text(), font(), breedte, pen, oorsprong);
    }
};

QRect In(const QWidget& venster, const QWidget& w)
{
    return QRect(w.mapTo(&venster, QPoint(0, 0)), w.size());
}

// A part of the window that holds controls: a group box, a page of a page control, a scroll area.
bool IsHouder(const QWidget& w)
{
    return qobject_cast<const QGroupBox*>(&w) || qobject_cast<const QTabWidget*>(&w) || qobject_cast<const QScrollArea*>(&w)
        || qobject_cast<const QStackedWidget*>(w.parentWidget());
}

bool HeeftZichtbaarKind(const QWidget& w, const QWidget& venster)
{
    for (const QWidget* k : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!k->isWindow() && k->isVisibleTo(&venster))
            return true;
    return false;
}

// Where a label's text stands (in the label's coordinates): a label of a fixed width with its text to
// the right is mostly free room. A label that shows a picture or formatted text takes its whole
// rectangle; one without a text takes none.
QRect TekstVlak(const QLabel& l)
{
    if (!l.pixmap().isNull() || l.movie() || l.textFormat() == Qt::RichText
        || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(l.text())))
        return l.rect();
    if (l.text().isEmpty())
        return {};
    const int m = l.margin();
    int vlaggen = int(QStyle::visualAlignment(l.layoutDirection(), l.alignment())) | Qt::TextShowMnemonic;
    if (l.wordWrap())
        vlaggen |= Qt::TextWordWrap;
    return l.fontMetrics().boundingRect(l.contentsRect().adjusted(m, m, -m, -m), vlaggen, l.text()) & l.rect();
}

// What the note may not cover in the window (in the window's coordinates), and the parts holding the
// box (its group boxes, pages and scroll areas, the innermost first), which the note stays inside.
struct Nootruimte {
    std::vector<QRect> bezet;
    std::vector<QRect> houders;
    std::vector<QRect> knoppen; // the window's commands, which a note never hides (among `bezet` too)

    // Whether `r` lies within `grens` (the window, or the screen for a balloon) and the parts holding the
    // box from the `niveau`th on, over nothing taken nor the parts inside those (it does not straddle
    // their frames).
    bool Vrij(const QRect& r, const QRect& grens, size_t niveau = 0) const
    {
        if (!grens.contains(r))
            return false;
        for (size_t k = 0; k < houders.size(); ++k)
            if (k < niveau ? houders[k].intersects(r) : !houders[k].contains(r))
                return false;
        for (const QRect& b : bezet)
            if (b.intersects(r))
                return false;
        return true;
    }
};

// Every visible control is taken, the box too, and of a label its text; so is the title of a group box,
// and every group box, page control or scroll area that does not hold the box, so that the note never
// straddles a frame. A panel that only holds other widgets takes no room of its own.
Nootruimte NootruimteVan(const QWidget& venster, const QWidget& vak, const QWidget& noot)
{
    Nootruimte r;
    r.bezet.push_back(In(venster, vak));
    for (const QWidget* a = vak.parentWidget(); a && a != &venster; a = a->parentWidget())
        if (IsHouder(*a))
            r.houders.push_back(In(venster, *a));
    for (const QWidget* w : venster.findChildren<QWidget*>()) {
        if (w == &noot || w == &vak || w->isWindow() || w->window() != &venster || !w->isVisibleTo(&venster)
            || vak.isAncestorOf(w))
            continue;
        const bool houdtVak = w->isAncestorOf(&vak);
        if (auto* g = qobject_cast<const QGroupBox*>(w)) {
            if (!houdtVak)
                r.bezet.push_back(In(venster, *w));
            else if (!g->title().isEmpty())
                r.bezet.push_back(QRect(In(venster, *w).topLeft(), QSize(w->width(), std::max(1, g->contentsMargins().top()))));
            continue;
        }
        if (houdtVak)
            continue;
        if (IsHouder(*w)) {
            r.bezet.push_back(In(venster, *w));
            continue;
        }
        if (w->focusPolicy() == Qt::NoFocus
            && (HeeftZichtbaarKind(*w, venster) || w->metaObject() == &QWidget::staticMetaObject))
            continue; // a panel: what it holds counts
        if (auto* l = qobject_cast<const QLabel*>(w)) {
            if (const QRect t = TekstVlak(*l); !t.isEmpty())
                r.bezet.push_back(t.translated(w->mapTo(&venster, QPoint(0, 0))));
            continue;
        }
        r.bezet.push_back(In(venster, *w));
        if (qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w))
            r.knoppen.push_back(In(venster, *w));
    }
    return r;
}

// The width of the note's text with each of its lines on one line, and the narrowest the note is made.
struct Nootmaten {
    int natuurlijk = 0;
    int smalst = 0;
};

Nootmaten MatenVan(const QLabel& noot)
{
    const int natuurlijk = noot.sizeHint().width();
    return Nootmaten{natuurlijk, std::min(natuurlijk, 120)};
}

// The widths to try, the widest first: the text on as few lines as fits in `hoogstens`, then narrower
// in steps down to the narrowest; none where even that is wider.
std::vector<int> Breedtes(const Nootmaten& m, int hoogstens)
{
    std::vector<int> uit;
    const int breedst = std::min(m.natuurlijk, hoogstens);
    for (int b = breedst; b > m.smalst; b -= 20)
        uit.push_back(b);
    if (m.smalst <= hoogstens)
        uit.push_back(m.smalst);
    return uit;
}

// The widest a note is made: 360 pixels, or as wide as its box.
int HoogstensBreed(const QWidget& vak)
{
    return std::max(360, vak.width());
}

// A place near the box within `grens` (all in the window's coordinates): under the box, above it, right
// of it, left of it; each as wide as it can be, lined up with the box's left edge or with its right one.
std::optional<QRect> PlekBijVak(const Nootruimte& ruimte, const QRect& grens, const QRect& vak, const QLabel& noot,
                                const std::vector<int>& breedtes)
{
    using Plek = std::function<QRect(int b, int h, bool anders)>;
    const auto x = [&](int b, bool rechts) { return rechts ? vak.right() + 1 - b : vak.left(); };
    const Plek plekken[] = {
        [&](int b, int h, bool rechts) { return QRect(x(b, rechts), vak.bottom() + 3, b, h); },
        [&](int b, int h, bool rechts) { return QRect(x(b, rechts), vak.top() - 2 - h, b, h); },
        [&](int b, int h, bool onder) { return QRect(vak.right() + 6, onder ? vak.bottom() + 1 - h : vak.top(), b, h); },
        [&](int b, int h, bool onder) { return QRect(vak.left() - 6 - b, onder ? vak.bottom() + 1 - h : vak.top(), b, h); },
    };
    for (const Plek& plek : plekken)
        for (const int b : breedtes) {
            const int h = noot.heightForWidth(b);
            for (const bool anders : {false, true})
                if (const QRect r = plek(b, h, anders); ruimte.Vrij(r, grens))
                    return r;
        }
    return std::nullopt;
}

// Whether `r` shares the box's row (lies beside it) or its column (lies under or above it): a note the
// eye takes for the box's own, not for the next row's or the buttons'.
bool NaastOfOnder(const QRect& r, const QRect& vak)
{
    return (r.left() <= vak.right() && r.right() >= vak.left()) || (r.top() <= vak.bottom() && r.bottom() >= vak.top());
}

// The free place within `grens` nearest to the box, at most `verst` pixels from it and beside, under or
// above it (all in the window's coordinates), for a window whose places right by the box are all taken:
// inside the parts holding the box from the `niveau`th on and outside those within them. The window as a
// grid of cells of `Cel` pixels, each cell taken that lies over anything taken or outside those parts,
// and a place free where all its cells are. Of two places as near, the wider note.
std::optional<QRect> VrijePlekNabij(const Nootruimte& ruimte, size_t niveau, const QRect& grens, const QRect& vak,
                                    const QLabel& noot, const std::vector<int>& breedtes, int verst)
{
    constexpr int Cel = 4;
    QRect gebied = grens;
    for (size_t k = niveau; k < ruimte.houders.size(); ++k)
        gebied &= ruimte.houders[k];
    gebied &= vak.adjusted(-verst - 400, -verst - 200, verst + 400, verst + 200);
    if (gebied.isEmpty())
        return std::nullopt;
    // Cells over the area: cell (i, j) covers gebied.left() + i * Cel .. + Cel - 1 across, likewise down.
    const int kolommen = gebied.width() / Cel, rijen = gebied.height() / Cel;
    if (kolommen <= 0 || rijen <= 0)
        return std::nullopt;
    std::vector<int> bezet(size_t(kolommen + 1) * size_t(rijen + 1), 0); // sums of taken cells, from the top left
    const auto som = [&](int i, int j) -> int& { return bezet[size_t(j) * size_t(kolommen + 1) + size_t(i)]; };
    const auto neem = [&](const QRect& b) {
        const QRect r = b & gebied;
        if (r.isEmpty())
            return;
        const int i0 = (r.left() - gebied.left()) / Cel, i1 = std::min(kolommen - 1, (r.right() - gebied.left()) / Cel);
        const int j0 = (r.top() - gebied.top()) / Cel, j1 = std::min(rijen - 1, (r.bottom() - gebied.top()) / Cel);
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i)
                som(i + 1, j + 1) = 1;
    };
    for (const QRect& b : ruimte.bezet)
        neem(b);
    for (size_t k = 0; k < niveau && k < ruimte.houders.size(); ++k)
        neem(ruimte.houders[k]);
    for (int j = 1; j <= rijen; ++j)
        for (int i = 1; i <= kolommen; ++i)
            som(i, j) += som(i - 1, j) + som(i, j - 1) - som(i - 1, j - 1);
    std::optional<QRect> beste;
    int besteAfstand = verst + 1;
    for (const int b : breedtes) {
        const int h = noot.heightForWidth(b);
        const int bc = (b + Cel - 1) / Cel, hc = (h + Cel - 1) / Cel;
        for (int j = 0; j + hc <= rijen; ++j)
            for (int i = 0; i + bc <= kolommen; ++i) {
                if (som(i + bc, j + hc) - som(i, j + hc) - som(i + bc, j) + som(i, j) != 0)
                    continue;
                const QRect r(gebied.left() + i * Cel, gebied.top() + j * Cel, b, h);
                if (!NaastOfOnder(r, vak))
                    continue;
                const int dx = std::max({0, vak.left() - r.right(), r.left() - vak.right()});
                const int dy = std::max({0, vak.top() - r.bottom(), r.top() - vak.bottom()});
                if (const int afstand = dx + dy; afstand < besteAfstand) {
                    besteAfstand = afstand;
                    beste = r;
                }
            }
    }
    return beste;
}

// The free place nearest to the box within `verst` pixels, inside the box's own group box if it has
// room, else in the part around that, and so on out to the whole window.
std::optional<QRect> VrijePlekNabij(const Nootruimte& ruimte, const QRect& grens, const QRect& vak, const QLabel& noot,
                                    const std::vector<int>& breedtes, int verst)
{
    for (size_t niveau = 0; niveau <= ruimte.houders.size(); ++niveau)
        if (std::optional<QRect> plek = VrijePlekNabij(ruimte, niveau, grens, vak, noot, breedtes, verst))
            return plek;
    return std::nullopt;
}

// Right by the box in a window without free room near it (a form of rows of boxes), as a tip under a box
// stands: of the places under the box and above it (lined up with an edge of the box or moved into the
// window) the one that covers least of the window's controls and labels, and stays inside the parts
// holding the box where one does; under it where both cover as much. Never over the box itself nor a
// button of the window's commands; none where no such place is in the window.
std::optional<QRect> PlekOverAnderen(const Nootruimte& ruimte, const QRect& grens, const QRect& vak, const QLabel& noot,
                                     const std::vector<int>& breedtes)
{
    const auto vlak = [](const QRect& r) { return r.isEmpty() ? qint64(0) : qint64(r.width()) * r.height(); };
    std::optional<QRect> beste;
    qint64 besteBedekt = std::numeric_limits<qint64>::max();
    const auto probeer = [&](const QRect& r) {
        if (!grens.contains(r) || r.intersects(vak))
            return;
        for (const QRect& k : ruimte.knoppen)
            if (k.intersects(r))
                return;
        qint64 bedekt = 0;
        for (const QRect& b : ruimte.bezet)
            bedekt += vlak(r & b);
        for (const QRect& h : ruimte.houders)
            if (!h.contains(r))
                bedekt += vlak(r);
        if (bedekt < besteBedekt) {
            besteBedekt = bedekt;
            beste = r;
        }
    };
    const auto inX = [&](int x, int b) { return std::clamp(x, grens.left(), std::max(grens.left(), grens.right() + 1 - b)); };
    for (const int b : breedtes) {
        const int h = noot.heightForWidth(b);
        for (const int x : {vak.left(), vak.right() + 1 - b})
            probeer(QRect(inX(x, b), vak.bottom() + 3, b, h));
        for (const int x : {vak.left(), vak.right() + 1 - b})
            probeer(QRect(inX(x, b), vak.top() - 2 - h, b, h));
    }
    return beste;
}

// How far from its box a note may stand in the window (between their nearest edges, beside or under
// it): a narrow gap, no row of other boxes between them, so that the eye takes it for the box's own.
constexpr int Verst = 16;

// A place on the screen just outside the window (in global coordinates): right of the window at the
// box's row, left of it, under it or above it.
std::optional<QRect> PlekBuitenVenster(const QWidget& venster, const QRect& vak, const QLabel& noot, const std::vector<int>& breedtes)
{
    const QScreen* s = venster.screen();
    if (!s)
        return std::nullopt;
    const QRect scherm = s->availableGeometry();
    const QRect raam = venster.frameGeometry();
    using Plek = std::function<QRect(int b, int h)>;
    const auto y = [&](int h) { return std::clamp(vak.top(), scherm.top(), std::max(scherm.top(), scherm.bottom() + 1 - h)); };
    const auto x = [&](int b) { return std::clamp(vak.left(), scherm.left(), std::max(scherm.left(), scherm.right() + 1 - b)); };
    const Plek plekken[] = {
        [&](int b, int h) { return QRect(raam.right() + 5, y(h), b, h); },
        [&](int b, int h) { return QRect(raam.left() - 5 - b, y(h), b, h); },
        [&](int b, int h) { return QRect(x(b), raam.bottom() + 5, b, h); },
        [&](int b, int h) { return QRect(x(b), raam.top() - 5 - h, b, h); },
    };
    for (const Plek& plek : plekken)
        for (const int b : breedtes)
            if (const QRect r = plek(b, noot.heightForWidth(b)); scherm.contains(r) && !raam.intersects(r))
                return r;
    return std::nullopt;
}

// The note as a child of its window, or as a balloon of its own above it.
void Zweef(QLabel& noot, bool zwevend)
{
    if (noot.isWindow() == zwevend)
        return;
    noot.setWindowFlags(zwevend ? Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus : Qt::Widget);
}

} // namespace

QStringList NootRegels(const QLabel& noot, int breedte)
{
    QStringList regels;
    const int m = noot.margin();
    const QMargins r = noot.contentsMargins();
    LegUit(noot.text(), noot.font(), breedte - r.left() - r.right() - 2 * m, nullptr, {}, &regels);
    return regels;
}

QLabel* WeigeringsNoot(QWidget& venster)
{
    if (auto* noot = venster.findChild<QLabel*>(QStringLiteral("Weigering"), Qt::FindDirectChildrenOnly))
        return noot;
    auto* noot = new Nootlabel(&venster);
    noot->setObjectName(QStringLiteral("Weigering"));
    noot->hide();
    noot->setTextFormat(Qt::PlainText); // the message names what was typed
    noot->setFocusPolicy(Qt::NoFocus);
    noot->setAttribute(Qt::WA_TransparentForMouseEvents);
    noot->setAttribute(Qt::WA_ShowWithoutActivating);
    noot->setAutoFillBackground(true);
    noot->setFrameShape(QFrame::Box);
    noot->setMargin(3);
    QPalette kleuren = noot->palette();
    kleuren.setColor(QPalette::Window, QColor(255, 255, 220));
    kleuren.setColor(QPalette::WindowText, Qt::black);
    noot->setPalette(kleuren);
    new Nootwachter(venster, *noot);
    return noot;
}

void ToonWeigeringsNoot(QLabel& noot, QWidget& vak, const QString& tekst)
{
    QWidget& venster = *noot.parentWidget();
    // A box scrolled out of sight comes into sight first, as a box reached by the Tab key does: the note
    // stands by it.
    for (QWidget* a = vak.parentWidget(); a && a != &venster; a = a->parentWidget())
        if (auto* s = qobject_cast<QScrollArea*>(a))
            s->ensureWidgetVisible(&vak);
    noot.setText(tekst);
    const Nootmaten m = MatenVan(noot);
    const QRect plekVak = In(venster, vak);
    const Nootruimte ruimte = NootruimteVan(venster, vak, noot);
    const int hoogstens = HoogstensBreed(vak);
    const QRect venstervlak(QPoint(0, 0), venster.size());
    const std::vector<int> breedtes = Breedtes(m, std::min(venster.width(), hoogstens));
    const auto inVenster = [&](const QRect& plek) {
        Zweef(noot, false);
        noot.setGeometry(plek);
        noot.raise();
        noot.show();
    };
    // In the window right by the box, else a little further from it beside, under or above it, over
    // nothing; in a window without such room right by the box over what lies there, rather than away from
    // it or outside the window.
    std::optional<QRect> plek = PlekBijVak(ruimte, venstervlak, plekVak, noot, breedtes);
    if (!plek)
        plek = VrijePlekNabij(ruimte, venstervlak, plekVak, noot, breedtes, Verst);
    if (!plek)
        plek = PlekOverAnderen(ruimte, venstervlak, plekVak, noot, breedtes);
    if (plek)
        return inVenster(*plek);
    // A window too small for it: a balloon by the box reaching beyond the window, or just outside the
    // window, on the screen. A window that is not on the screen yet has no outside to speak of.
    if (const QScreen* s = venster.isVisible() ? venster.screen() : nullptr) {
        const QPoint oorsprong = venster.mapToGlobal(QPoint(0, 0));
        std::optional<QRect> ballon =
            PlekBijVak(ruimte, s->availableGeometry().translated(-oorsprong), plekVak, noot, Breedtes(m, hoogstens));
        if (ballon)
            ballon->translate(oorsprong);
        else
            ballon = PlekBuitenVenster(venster, QRect(vak.mapToGlobal(QPoint(0, 0)), vak.size()), noot, Breedtes(m, hoogstens));
        if (ballon) {
            Zweef(noot, true);
            noot.setGeometry(*ballon);
            noot.show();
            return;
        }
    }
    // No room anywhere: under the box, whole.
    const int b = std::min(std::max(m.smalst, std::min(m.natuurlijk, 360)), std::max(1, venster.width()));
    const int h = noot.heightForWidth(b);
    QRect r(std::clamp(plekVak.left(), 0, std::max(0, venster.width() - b)), plekVak.bottom() + 3, b, h);
    if (r.bottom() >= venster.height())
        r.moveTop(std::max(0, plekVak.top() - 2 - h));
    inVenster(r);
}

} // namespace club
