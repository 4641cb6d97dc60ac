// The own controls.
#include "mycontrols.h"

#include "platform/nameorder.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionMenuItem>
#include <QStyledItemDelegate>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

namespace club {

namespace {

// How a key press reaches a control: as a character of the search, as a key the control's own
// handling keeps (arrows, page keys, Enter, Escape, Tab, Alt combinations), or both: a control
// character that ends the typed text and still does its usual work (Enter closes the dialog).
struct Toets {
    QChar teken;       // not null: handled by the search only
    bool wis = false;  // clear the typed text, then the control's own handling
};

Toets leesToets(const QKeyEvent* e)
{
    Toets t;
    const Qt::KeyboardModifiers mod = e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (e->key() == Qt::Key_A && mod == Qt::ControlModifier) {
        t.teken = QChar(1);
        return t;
    }
    if (mod & (Qt::AltModifier | Qt::MetaModifier))
        return t; // accelerators of the dialog: never part of the search
    if (mod & Qt::ControlModifier) {
        t.wis = true;
        return t;
    }
    if (e->key() == Qt::Key_Backspace) {
        t.teken = QChar(8);
        return t;
    }
    const QString tekst = e->text();
    if (tekst.isEmpty())
        return t;
    if (tekst.size() == 1 && tekst[0].unicode() >= ' ' && tekst[0].unicode() != 0x7f)
        t.teken = tekst[0];
    else
        t.wis = true;
    return t;
}

} // namespace

// ---- TMyComboBox ----

TMyComboBox::TMyComboBox(QWidget* parent) : QComboBox(parent)
{
    QAbstractItemModel* m = model();
    connect(m, &QAbstractItemModel::rowsInserted, this, &TMyComboBox::ItemsGewijzigd);
    connect(m, &QAbstractItemModel::rowsRemoved, this, &TMyComboBox::ItemsGewijzigd);
    connect(m, &QAbstractItemModel::dataChanged, this, &TMyComboBox::ItemsGewijzigd);
    connect(m, &QAbstractItemModel::modelReset, this, &TMyComboBox::ItemsGewijzigd);
    connect(m, &QAbstractItemModel::layoutChanged, this, &TMyComboBox::ItemsGewijzigd);
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (std::exchange(voorKeuze_, GeenKeuze) != index)
            emit AnderGekozen(index);
    });
}

void TMyComboBox::ItemsGewijzigd()
{
    geheugen_.Vergeet();
    itemsBreedte_ = -1;
    NeemMinimumOver();
    updateGeometry();
}

void TMyComboBox::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        ItemsGewijzigd();
    QComboBox::changeEvent(e);
}

bool TMyComboBox::event(QEvent* e)
{
    // Polished before its window's layout is first laid out: a floor set after the box was filled is
    // in the hints by then; one set while it is shown widens it, and the resize takes it over.
    if (e->type() == QEvent::Polish || e->type() == QEvent::Show || e->type() == QEvent::Resize)
        NeemMinimumOver();
    return QComboBox::event(e);
}

void TMyComboBox::NeemMinimumOver()
{
    if (minimumWidth() <= 0)
        return;
    vloer_ = minimumWidth();
    setMinimumWidth(0);
    updateGeometry();
}

int TMyComboBox::ItemsBreedte() const
{
    if (itemsBreedte_ >= 0)
        return itemsBreedte_;
    // Each item's text, with its picture, as the box draws it, inside the box's frame and arrow.
    const QFontMetrics fm = fontMetrics();
    int tekst = 0;
    for (int i = 0; i < count(); ++i)
        tekst = std::max(tekst, fm.horizontalAdvance(itemText(i)) + (itemIcon(i).isNull() ? 0 : iconSize().width() + 4));
    QStyleOptionComboBox o;
    initStyleOption(&o);
    itemsBreedte_ = count() == 0 ? 0 : style()->sizeFromContents(QStyle::CT_ComboBox, &o, QSize(tekst, fm.height()), this).width();
    return itemsBreedte_;
}

QSize TMyComboBox::sizeHint() const
{
    QSize s = QComboBox::sizeHint();
    s.setWidth(std::max({s.width(), ItemsBreedte(), vloer_}));
    return s;
}

QSize TMyComboBox::minimumSizeHint() const
{
    QSize s = QComboBox::minimumSizeHint();
    s.setWidth(std::max({s.width(), ItemsBreedte(), vloer_}));
    return s;
}

int TMyComboBox::DropDownWidth() const
{
    // Each item as the list draws it (its text within the item's margins), the list's frame, its scroll
    // bar when it has more items than it shows, and the drop-down window's own border: every item whole.
    QAbstractItemView* lijst = view();
    // The style draws the items as an item view's or as a menu's; a menu's item gives no width of its
    // own text, so its width is asked of the style as a menu item around that text.
    const bool alsMenu = !qobject_cast<const QStyledItemDelegate*>(lijst->itemDelegate());
    QStyleOptionMenuItem menu;
    menu.initFrom(lijst);
    menu.menuItemType = QStyleOptionMenuItem::Normal;
    menu.checkType = QStyleOptionMenuItem::NonExclusive;
    menu.menuHasCheckableItems = true;
    menu.font = font();
    menu.fontMetrics = QFontMetrics(font());
    menu.maxIconWidth = iconSize().width() + 4;
    menu.reservedShortcutWidth = 0;
    QList<int> breedtes;
    for (int i = 0; i < count(); ++i) {
        if (!alsMenu) {
            breedtes << lijst->sizeHintForIndex(model()->index(i, modelColumn(), rootModelIndex())).width();
            continue;
        }
        menu.text = itemText(i);
        const QSize tekst(menu.fontMetrics.horizontalAdvance(menu.text), menu.fontMetrics.height());
        breedtes << style()->sizeFromContents(QStyle::CT_MenuItem, &menu, tekst, this).width();
    }
    int rand = 2 * lijst->frameWidth();
    if (count() > maxVisibleItems())
        rand += lijst->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lijst);
    if (const QWidget* venster = lijst->window(); venster != window() && venster->isVisible())
        rand += venster->width() - lijst->width();
    return std::max({FDropDownFixedWidth, DropDownBreedte(breedtes) + rand, width()});
}

void TMyComboBox::showPopup()
{
    voorKeuze_ = currentIndex();
    // The open list searches as the closed box does (Qt's own search of a list would find "de Boer"
    // for "dew", where the box finds "de Wit"); the line it finds is chosen by Enter or a click.
    if (QAbstractItemView* v = view(); v != lijst_) {
        lijst_ = v;
        v->installEventFilter(this);
    }
    QComboBox::showPopup();
    QWidget* lijst = view()->window();
    if (lijst == window())
        return;
    QRect g = lijst->geometry();
    g.setWidth(DropDownWidth());
    if (const QScreen* s = screen()) {
        const QRect scherm = s->availableGeometry();
        if (g.right() > scherm.right())
            g.moveRight(scherm.right());
        if (g.left() < scherm.left())
            g.moveLeft(scherm.left());
    }
    lijst->setGeometry(g);
}

void TMyComboBox::wheelEvent(QWheelEvent* e)
{
    voorKeuze_ = currentIndex();
    QComboBox::wheelEvent(e);
}

QString TMyComboBox::ItemZoekTekst(int index) const
{
    const QVariant eigen = itemData(index, ZoekTekstRol);
    return eigen.isValid() ? eigen.toString() : itemText(index);
}

int TMyComboBox::Zoek(QChar teken, quint64 tijd, int geselecteerd)
{
    NaPauze(stand_, teken, tijd, QApplication::keyboardInputInterval());
    return VerwerkZoekToets(stand_, teken, count(), geselecteerd, ZoekSoort{}, [this](int i) { return ItemZoekTekst(i); }, &geheugen_)
        .selecteer;
}

void TMyComboBox::keyPressEvent(QKeyEvent* e)
{
    // Qt's own keys (arrows, Home, End, page keys) tell the line they choose as `activated`.
    voorKeuze_ = currentIndex();
    const Toets t = leesToets(e);
    if (isEditable() || (t.teken.isNull() && !t.wis)) {
        QComboBox::keyPressEvent(e);
        return;
    }
    if (t.wis) {
        StartSearch();
        QComboBox::keyPressEvent(e);
        return;
    }
    const int voor = currentIndex();
    const int keuze = Zoek(t.teken, e->timestamp(), voor);
    e->accept();
    if (keuze < 0 || keuze == voor)
        return;
    // The line found is chosen as one clicked in the list: the dialog follows it, and what it stores
    // is what the box shows.
    setCurrentIndex(keuze);
    const QString tekst = itemText(keuze);
    emit activated(keuze);
    emit textActivated(tekst);
}

bool TMyComboBox::eventFilter(QObject* o, QEvent* e)
{
    if (o != lijst_ || e->type() != QEvent::KeyPress || isEditable())
        return QComboBox::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const Toets t = leesToets(k);
    if (t.teken.isNull()) {
        // Enter, Escape and the arrows are the list's; a control character ends the typed text.
        if (t.wis)
            StartSearch();
        return QComboBox::eventFilter(o, e);
    }
    // The line found becomes the list's current line; Enter or a click chooses it.
    const QModelIndex huidig = lijst_->currentIndex();
    const int keuze = Zoek(t.teken, k->timestamp(), huidig.isValid() ? huidig.row() : -1);
    if (keuze >= 0) {
        const QModelIndex regel = model()->index(keuze, modelColumn(), rootModelIndex());
        lijst_->setCurrentIndex(regel);
        lijst_->scrollTo(regel);
    }
    k->accept();
    return true;
}

int VolleRegelHoogte(const QFont& font)
{
    const QFontMetrics fm(font);
    const QRect hoog = fm.tightBoundingRect(QStringLiteral("\u00c9\u00d6\u00c5\u00c2\u00d3"));
    const QRect laag = fm.tightBoundingRect(QStringLiteral("\u00c7gjpqy"));
    const int boven = std::max(0, -hoog.top() - fm.ascent());
    const int onder = std::max(0, laag.bottom() + 1 - fm.descent());
    // A pixel above and below: the style draws the text from the line's very top, where even an accent
    // within the ascent touches the edge.
    return fm.height() + 2 * std::max(boven, onder) + 2;
}

// ---- TMyListBox ----

namespace {

// A row as high as its font needs for accented capitals (VolleRegelHoogte) and never lower than the
// style makes it.
QSize VolleRij(const QSize& stijl, const QStyleOptionViewItem& option)
{
    const int extra = VolleRegelHoogte(option.font) - QFontMetrics(option.font).height();
    return {stijl.width(), stijl.height() + std::max(0, extra)};
}

// A cell aligned only across (a number set right, a centred mark) stands on the row's line as a plain
// cell does: the view would draw it at the top of the row, a few pixels above its neighbours.
void OpDeRegel(QStyleOptionViewItem* opt)
{
    if (!(opt->displayAlignment & Qt::AlignVertical_Mask))
        opt->displayAlignment |= Qt::AlignVCenter;
}

class VolleRijDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return VolleRij(QStyledItemDelegate::sizeHint(option, index), option);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* opt, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(opt, index);
        OpDeRegel(opt);
    }
};

class RijKleurDelegate : public QStyledItemDelegate {
public:
    explicit RijKleurDelegate(TMyListBox* lijst) : QStyledItemDelegate(lijst), lijst_(lijst) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return VolleRij(QStyledItemDelegate::sizeHint(option, index), option);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* opt, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(opt, index);
        OpDeRegel(opt);
        opt->palette.setColor(QPalette::Highlight, lijst_->ColorSelected);
        if (!(opt->state & QStyle::State_Selected))
            opt->backgroundBrush = lijst_->RijKleur(index.row());
    }

private:
    TMyListBox* lijst_;
};

} // namespace

// ---- RijKeuze ----

bool RijKeuze::MagNaar(QAbstractItemView& lijst, const QModelIndex& doel)
{
    const QItemSelectionModel* m = lijst.selectionModel();
    if (diepte_ > 0 || !magVerder || !m || !doel.isValid() || doel.row() == m->currentIndex().row() || magVerder())
        return true;
    geweigerd_ = true;
    return false;
}

bool RijKeuze::Gebruiker(QAbstractItemView& lijst, const std::function<void()>& basis, bool vraag)
{
    QItemSelectionModel* m = lijst.selectionModel();
    if (diepte_ > 0 || !m) {
        basis();
        return false;
    }
    const QPersistentModelIndex voor(m->currentIndex());
    const QItemSelection keuze = m->selection();
    ++diepte_;
    basis();
    --diepte_;
    if (m->currentIndex() == QModelIndex(voor) || !magVerder || !vraag)
        return m->currentIndex() != QModelIndex(voor);
    // The question is asked over the row shown: the list stands on it again, untold, while it is asked.
    const QPersistentModelIndex na(m->currentIndex());
    const int naRij = na.row();
    const QItemSelection nieuw = m->selection();
    const auto zet = [&](const QModelIndex& huidig, const QItemSelection& gekozen) {
        const QSignalBlocker stil(&lijst);
        m->setCurrentIndex(huidig, QItemSelectionModel::NoUpdate);
        m->select(gekozen, QItemSelectionModel::ClearAndSelect);
    };
    zet(voor, keuze);
    if (!magVerder()) {
        geweigerd_ = true;
        return false;
    }
    if (na.isValid()) {
        zet(na, nieuw);
    } else {
        // What the question stored was shown again: the row chosen is taken by its place.
        const QModelIndex rij = lijst.model()->index(naRij, 0);
        if (!rij.isValid())
            return false;
        const QSignalBlocker stil(&lijst);
        m->setCurrentIndex(rij, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    return true;
}

// The mouse of a kit list: each event runs through its RijKeuze; a press on another row asks before
// it reaches the list. A refused press, its moves with a button held, its release (which would choose
// or tick the row) and its double click go nowhere.
#define TM_KIT_LIJST_MUIS(Klasse, Basis)                                                                 \
    void Klasse::mousePressEvent(QMouseEvent* e)                                                         \
    {                                                                                                    \
        keuze_.NieuweDruk();                                                                             \
        if (!keuze_.MagNaar(*this, indexAt(e->position().toPoint()))) {                                  \
            e->accept();                                                                                 \
            return;                                                                                      \
        }                                                                                                \
        Vertel(keuze_.Gebruiker(*this, [&] { Basis::mousePressEvent(e); }, false));                      \
    }                                                                                                    \
    void Klasse::mouseMoveEvent(QMouseEvent* e)                                                          \
    {                                                                                                    \
        if (keuze_.Geweigerd() && e->buttons() != Qt::NoButton)                                          \
            return;                                                                                      \
        Vertel(keuze_.Gebruiker(*this, [&] { Basis::mouseMoveEvent(e); }));                              \
    }                                                                                                    \
    void Klasse::mouseReleaseEvent(QMouseEvent* e)                                                       \
    {                                                                                                    \
        if (keuze_.Geweigerd()) {                                                                        \
            setState(NoState);                                                                           \
            e->accept();                                                                                 \
            return;                                                                                      \
        }                                                                                                \
        Vertel(keuze_.Gebruiker(*this, [&] { Basis::mouseReleaseEvent(e); }));                           \
    }                                                                                                    \
    void Klasse::mouseDoubleClickEvent(QMouseEvent* e)                                                   \
    {                                                                                                    \
        if (keuze_.Geweigerd()) {                                                                        \
            e->accept();                                                                                 \
            return;                                                                                      \
        }                                                                                                \
        Vertel(keuze_.Gebruiker(*this, [&] { Basis::mouseDoubleClickEvent(e); }));                       \
    }

// ---- TMyListBox ----

namespace {

// `vergeet` runs whenever the entries of `model` or their texts change.
void BijWijziging(QObject* ontvanger, QAbstractItemModel* model, const std::function<void()>& vergeet)
{
    QObject::connect(model, &QAbstractItemModel::rowsInserted, ontvanger, vergeet);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, ontvanger, vergeet);
    QObject::connect(model, &QAbstractItemModel::rowsMoved, ontvanger, vergeet);
    QObject::connect(model, &QAbstractItemModel::dataChanged, ontvanger, vergeet);
    QObject::connect(model, &QAbstractItemModel::modelReset, ontvanger, vergeet);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, ontvanger, vergeet);
}

} // namespace

TMyListBox::TMyListBox(QWidget* parent) : QListWidget(parent)
{
    BijWijziging(&geheugenWacht_, model(), [this] { geheugen_.Vergeet(); });
    connect(this, &QListWidget::currentRowChanged, this, [this](int rij) {
        if (!keuze_.Bezig())
            emit Gekozen(rij);
    });
    ColorSelected = palette().color(QPalette::Highlight);
    ColorFocused = ColorSelected;
    setItemDelegate(new RijKleurDelegate(this));
}

QColor TMyListBox::RijKleur(int rij) const
{
    const QListWidgetItem* it = item(rij);
    if (it && it->isSelected())
        return ColorSelected;
    if (it && it == currentItem() && hasFocus())
        return ColorFocused;
    return rij % 2 ? ColorOdd : ColorEven;
}

TM_KIT_LIJST_MUIS(TMyListBox, QListWidget)

void TMyListBox::Vertel(bool gekozen)
{
    if (gekozen)
        emit Gekozen(currentRow());
}

void TMyListBox::keyPressEvent(QKeyEvent* e)
{
    Vertel(keuze_.Gebruiker(*this, [&] { Zoek(e); }));
}

void TMyListBox::Zoek(QKeyEvent* e)
{
    const Toets t = leesToets(e);
    if (t.teken.isNull()) {
        if (t.wis)
            StartSearch();
        QListWidget::keyPressEvent(e);
        return;
    }
    const bool meervoudig = selectionMode() == MultiSelection || selectionMode() == ExtendedSelection;
    NaPauze(stand_, t.teken, e->timestamp(), QApplication::keyboardInputInterval());
    const ZoekUitkomst uit = VerwerkZoekToets(stand_, t.teken, count(), currentRow(), ZoekSoort{false, meervoudig},
                                              [this](int i) { return item(i)->text(); }, &geheugen_);
    if (uit.allesSelecteren) {
        selectAll();
    } else if (uit.selecteer >= 0) {
        const QSignalBlocker stil(this);
        QListWidgetItem* vorige = currentItem();
        QListWidgetItem* match = item(uit.selecteer);
        if (meervoudig) {
            if (vorige && vorige != match)
                vorige->setSelected(false);
            setCurrentItem(match, QItemSelectionModel::NoUpdate);
            match->setSelected(true);
        } else {
            setCurrentItem(match);
        }
        scrollToItem(match);
    }
    e->accept();
}

// ---- TMyListView ----

TMyListView::TMyListView(QWidget* parent) : QTreeWidget(parent)
{
    BijWijziging(&geheugenWacht_, model(), [this] { geheugen_.Vergeet(); });
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!keuze_.Bezig())
            emit Gekozen(item);
    });
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setItemDelegate(new VolleRijDelegate(this));
    setAllColumnsShowFocus(true);
    setSelectionBehavior(SelectRows);
    setSortingEnabled(false);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    connect(header(), &QHeaderView::sectionClicked, this, &TMyListView::MyColumnclick);
}

QString TMyListView::ZoekKolomTekst(const QTreeWidgetItem* item) const
{
    const QString tekst = item->text(SearchColumn < 2 ? 0 : SearchColumn - 1);
    return voornaamKolom_ > 0 ? PersonSearchText(tekst, item->text(voornaamKolom_ - 1)) : tekst;
}

int TMyListView::VerbreedKolommen()
{
    int laatste = -1;
    for (int k = 0; k < columnCount(); ++k)
        if (!isColumnHidden(k))
            laatste = k;
    const bool rekt = header()->stretchLastSection();
    int breedte = 0;
    for (int k = 0; k < columnCount(); ++k) {
        const int b = columnWidth(k);
        if (b <= 0 || isColumnHidden(k)) {
            breedte += b;
            continue;
        }
        const int nodig = std::max(sizeHintForColumn(k), header()->sectionSizeHint(k));
        if (nodig > b)
            setColumnWidth(k, nodig);
        breedte += k == laatste && rekt ? nodig : std::max(b, nodig);
    }
    return breedte;
}

void TMyListView::MyColumnclick(int Column)
{
    if (Column == Column_nr_Clicked) {
        Oplopend_gesorteerd = -Oplopend_gesorteerd;
    } else {
        Oplopend_gesorteerd = 1;
        Column_nr_Clicked = Column;
    }
    if (topLevelItemCount() == 0)
        return;

    clearSelection();
    QList<QTreeWidgetItem*> rijen = invisibleRootItem()->takeChildren();
    std::vector<std::pair<QString, QTreeWidgetItem*>> sleutels;
    sleutels.reserve(size_t(rijen.size()));
    for (QTreeWidgetItem* r : rijen)
        sleutels.emplace_back(SorteerSleutel(r->text(Column), formaat_), r);
    const int richting = Oplopend_gesorteerd;
    std::stable_sort(sleutels.begin(), sleutels.end(), [richting](const auto& a, const auto& b) {
        return VergelijkSleutels(a.first, b.first) * richting < 0;
    });
    rijen.clear();
    for (const auto& s : sleutels)
        rijen << s.second;
    addTopLevelItems(rijen);

    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(Column, Oplopend_gesorteerd > 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    QTreeWidgetItem* eerste = topLevelItem(0);
    setCurrentItem(eerste);
    eerste->setSelected(true);
    scrollToItem(eerste);
}

int TMyListView::EersteGekozen() const
{
    // From the ranges chosen, not row by row: a long list is not walked at every key.
    int eerste = -1;
    if (const QItemSelectionModel* m = selectionModel())
        for (const QItemSelectionRange& r : m->selection())
            if (!r.parent().isValid() && (eerste < 0 || r.top() < eerste))
                eerste = r.top();
    return eerste;
}

void TMyListView::selecteer(int rij, bool bovenaan)
{
    const int vorige = EersteGekozen();
    if (rij == vorige)
        return;

    // Through the rows' indexes, not their items, and without the view measuring the way: the view finds a row by
    // walking from the row it found last, and it would walk to the row typed for to redraw it as current and to
    // scroll to it. The whole list is redrawn after the move anyway, and the row is scrolled to here; the view is
    // told the move itself only where it has more to do with it (an editor open, an item edited by a move, a screen
    // reader following the current row).
    QItemSelectionModel* m = selectionModel();
    const QModelIndex doel = model()->index(rij, 0);
    const QModelIndex huidig = m->currentIndex();
    const bool stil = state() == NoState && !(editTriggers() & CurrentChanged) && !QAccessible::isActive()
                      && !(huidig.isValid() && isPersistentEditorOpen(huidig));
    const bool volgt = hasAutoScroll();
    setAutoScroll(false);
    setUpdatesEnabled(false);
    if (selectionMode() == SingleSelection || vorige < 0) {
        m->select(doel, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
        m->select(model()->index(vorige, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        m->select(doel, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    {
        const QSignalBlocker zonderView(stil ? m : nullptr);
        m->setCurrentIndex(doel, QItemSelectionModel::NoUpdate);
    }
    if (stil)
        setAttribute(Qt::WA_InputMethodEnabled, bool(doel.flags() & Qt::ItemIsEditable));
    toonRij(rij, bovenaan);
    setUpdatesEnabled(true);
    setAutoScroll(volgt);
}

void TMyListView::toonRij(int rij, bool bovenaan)
{
    const QModelIndex doel = model()->index(rij, 0);
    executeDelayedItemsLayout();
    // Every row one line high and in the view as in the list: the scroll bar counts rows and the row's place in it
    // is its number, so the row is brought into view without the view looking for it. Above the view it comes in
    // at the top; below it, as the last row that fits.
    QScrollBar* balk = verticalScrollBar();
    const int zichtbaar = balk->pageStep();
    if (uniformRowHeights() && verticalScrollMode() == ScrollPerItem && zichtbaar > 0
        && balk->maximum() + zichtbaar == topLevelItemCount()) {
        const int boven = balk->value();
        int naar = boven;
        if (rij < boven || (bovenaan && rij >= boven + zichtbaar))
            naar = rij;
        else if (rij >= boven + zichtbaar)
            naar = rij - zichtbaar + 1;
        if (naar != boven) {
            // The view draws its rows from the scroll bar's place, and the whole list is redrawn after the move: with
            // nothing standing in the view (an editor, a widget in a cell) that would have to move along, it need not
            // be told the scroll.
            const QSignalBlocker zonderView(viewport()->children().isEmpty() ? balk : nullptr);
            balk->setValue(naar);
        }
        // Its first column as the view shows a cell: wholly where it fits, else from its start.
        QScrollBar* dwars = horizontalScrollBar();
        const int breedte = viewport()->width();
        const int links = header()->sectionPosition(0) - header()->offset();
        const int cel = header()->sectionSize(0);
        if (links < 0 || cel > breedte)
            dwars->setValue(header()->sectionPosition(0));
        else if (links + cel > breedte)
            dwars->setValue(header()->sectionPosition(0) - breedte + cel);
        return;
    }
    if (!viewport()->rect().contains(visualRect(doel)))
        scrollTo(doel, bovenaan ? PositionAtTop : EnsureVisible);
}

TM_KIT_LIJST_MUIS(TMyListView, QTreeWidget)

void TMyListView::Vertel(bool gekozen)
{
    if (gekozen)
        emit Gekozen(currentItem());
}

void TMyListView::keyPressEvent(QKeyEvent* e)
{
    Vertel(keuze_.Gebruiker(*this, [&] { Zoek(e); }));
}

void TMyListView::Zoek(QKeyEvent* e)
{
    const Toets t = leesToets(e);
    if (t.teken.isNull()) {
        if (t.wis && topLevelItemCount() > 0)
            StartSearch();
        QTreeWidget::keyPressEvent(e);
        return;
    }
    const int aantal = topLevelItemCount();
    const int geselecteerd = EersteGekozen();
    const bool meervoudig = selectionMode() == MultiSelection || selectionMode() == ExtendedSelection;
    NaPauze(stand_, t.teken, e->timestamp(), QApplication::keyboardInputInterval());
    const ZoekUitkomst uit = VerwerkZoekToets(stand_, t.teken, aantal, geselecteerd, ZoekSoort{true, meervoudig},
                                              [this](int i) { return ZoekKolomTekst(topLevelItem(i)); }, &geheugen_);
    if (uit.allesSelecteren) {
        selectAll();
    } else if (uit.selecteer >= 0) {
        const ZoekToets soort = SoortZoekToets(t.teken);
        selecteer(uit.selecteer, soort == ZoekToets::Vorige || soort == ZoekToets::Terug);
    }
    e->accept();
}

// ---- TRadioGroup ----

TRadioGroup::TRadioGroup(QWidget* parent)
    : QGroupBox(parent), groep_(new QButtonGroup(this)), raster_(new QGridLayout(this))
{
    groep_->setExclusive(true);
    connect(groep_, &QButtonGroup::idClicked, this, &TRadioGroup::clicked);
}

QRadioButton* TRadioGroup::button(int index) const
{
    return qobject_cast<QRadioButton*>(groep_->button(index));
}

int TRadioGroup::ItemIndex() const
{
    return groep_->checkedId();
}

void TRadioGroup::setItemIndex(int index)
{
    if (index >= 0 && index < count()) {
        button(index)->setChecked(true);
        return;
    }
    groep_->setExclusive(false);
    for (QAbstractButton* b : groep_->buttons())
        b->setChecked(false);
    groep_->setExclusive(true);
}

void TRadioGroup::setItems(const QStringList& items)
{
    const int keuze = ItemIndex();
    items_ = items;
    bouw(keuze < count() ? keuze : count() - 1);
}

void TRadioGroup::addItem(const QString& item)
{
    setItems(items_ + QStringList{item});
}

void TRadioGroup::setColumns(int columns)
{
    columns_ = qMax(1, columns);
    bouw(ItemIndex());
}

void TRadioGroup::bouw(int keuze)
{
    for (QAbstractButton* b : groep_->buttons()) {
        groep_->removeButton(b);
        delete b;
    }
    const int n = count();
    const int perKolom = (n + columns_ - 1) / columns_;
    for (int i = 0; i < n; ++i) {
        auto* b = new QRadioButton(items_[i], this);
        groep_->addButton(b, i);
        raster_->addWidget(b, perKolom ? i % perKolom : 0, perKolom ? i / perKolom : 0);
    }
    setItemIndex(keuze);
}

// ---- TCheckListBox ----

TCheckListBox::TCheckListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::currentRowChanged, this, [this](int rij) {
        if (!keuze_.Bezig())
            emit Gekozen(rij);
    });
}

TM_KIT_LIJST_MUIS(TCheckListBox, QListWidget)

void TCheckListBox::Vertel(bool gekozen)
{
    if (gekozen)
        emit Gekozen(currentRow());
}

void TCheckListBox::keyPressEvent(QKeyEvent* e)
{
    Vertel(keuze_.Gebruiker(*this, [&] { QListWidget::keyPressEvent(e); }));
}

void TCheckListBox::addCheckItem(const QString& tekst, bool checked)
{
    auto* it = new QListWidgetItem(tekst, this);
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TCheckListBox::setItems(const QStringList& items)
{
    clear();
    for (const QString& s : items)
        addCheckItem(s);
}

bool TCheckListBox::Checked(int index) const
{
    const QListWidgetItem* it = item(index);
    return it && it->checkState() == Qt::Checked;
}

void TCheckListBox::setChecked(int index, bool checked)
{
    if (QListWidgetItem* it = item(index))
        it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

int TCheckListBox::RegelHoogte()
{
    if (count() > 0)
        return sizeHintForRow(0);
    // An empty list measures an item of its own for a moment.
    const QSignalBlocker stil(this);
    addCheckItem(QStringLiteral("Xg"));
    const int h = sizeHintForRow(0);
    delete takeItem(0);
    return h;
}

void TCheckListBox::ToonRegels(int maximum)
{
    const int regels = std::clamp(count(), 1, std::max(1, maximum));
    // A horizontal scroll bar would cover the last row: long items are cut off instead.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    const QMargins m = contentsMargins() + viewportMargins();
    setFixedHeight(regels * RegelHoogte() + m.top() + m.bottom());
}

#undef TM_KIT_LIJST_MUIS

} // namespace club

#include "moc_mycontrols.cpp"
