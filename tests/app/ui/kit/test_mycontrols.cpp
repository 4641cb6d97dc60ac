// The own controls as the user meets them: typing, column clicks, the drop-down list, radio groups, the
// focus every box shows.
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/programmastijl.h"
#include "platform/nameorder.h"
#include "kithulp.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QRadioButton>
#include <QMouseEvent>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace club;
using test::typ;

namespace {

// A pane follows a kit list's Gekozen: Qt's change of the current row (which under a mouse press comes before the
// row is selected) and the selection model's are out of a dialog's reach, so following them does not compile.
template <class L>
concept VolgtHuidigItem = requires { &L::currentItemChanged; };
template <class L>
concept VolgtHuidigeRegel = requires { &L::currentRowChanged; };
template <class L>
concept GeeftSelectiemodel = requires(L& l) { l.selectionModel(); };
template <class L>
concept VolgtKeuze = requires { &L::Gekozen; };
static_assert(VolgtHuidigItem<QTreeWidget> && VolgtHuidigeRegel<QListWidget> && GeeftSelectiemodel<QTreeWidget>);
static_assert(!VolgtHuidigItem<TMyListView> && !GeeftSelectiemodel<TMyListView> && VolgtKeuze<TMyListView>);
static_assert(!VolgtHuidigItem<TMyListBox> && !VolgtHuidigeRegel<TMyListBox> && !GeeftSelectiemodel<TMyListBox> && VolgtKeuze<TMyListBox>);
static_assert(!VolgtHuidigItem<TCheckListBox> && !VolgtHuidigeRegel<TCheckListBox> && !GeeftSelectiemodel<TCheckListBox>
              && VolgtKeuze<TCheckListBox>);

void vul(TMyListView& lv, const std::vector<QStringList>& rijen)
{
    for (const QStringList& r : rijen)
        lv.addTopLevelItem(new QTreeWidgetItem(r));
}

QStringList kolom(const TMyListView& lv, int c)
{
    QStringList uit;
    for (int i = 0; i < lv.topLevelItemCount(); ++i)
        uit << lv.topLevelItem(i)->text(c);
    return uit;
}

} // namespace

TEST(KitMyListView, ColumnClicksSortAndToggleTheDirection)
{
    TMyListView lv;
    lv.setColumnCount(3);
    vul(lv, {{"Bos", "2", "31-12-2019"}, {"aap", "10", "01-01-2020"}, {"Cees", "9", "15-06-2019"}, {"Dirk", "10a", ""}});
    auto klik = [&](int c) { emit lv.header()->sectionClicked(c); };

    klik(1); // a new column sorts ascending
    EXPECT_EQ(kolom(lv, 1), (QStringList{"2", "9", "10", "10a"}));
    EXPECT_EQ(lv.Oplopend_gesorteerd, 1);
    klik(1); // the same column again: descending
    EXPECT_EQ(kolom(lv, 1), (QStringList{"10a", "10", "9", "2"}));
    klik(2);
    EXPECT_EQ(kolom(lv, 2), (QStringList{"", "15-06-2019", "31-12-2019", "01-01-2020"}));
    klik(1); // back to the first column: ascending again
    EXPECT_EQ(kolom(lv, 1), (QStringList{"2", "9", "10", "10a"}));
    // The first row is selected and current after a sort.
    EXPECT_TRUE(lv.topLevelItem(0)->isSelected());
    EXPECT_EQ(lv.currentItem(), lv.topLevelItem(0));
    EXPECT_EQ(lv.selectedItems().size(), 1);
}

TEST(KitMyListView, FirstClickOnTheFirstColumnOfAFreshViewSortsDescending)
{
    TMyListView lv;
    lv.setColumnCount(1);
    vul(lv, {{"b"}, {"C"}, {"a"}});
    lv.MyColumnclick(0);
    EXPECT_EQ(kolom(lv, 0), (QStringList{"C", "b", "a"}));
    EXPECT_EQ(lv.Oplopend_gesorteerd, -1);

    // Without rows the direction still toggles, and nothing else happens.
    TMyListView leeg;
    leeg.MyColumnclick(0);
    EXPECT_EQ(leeg.Oplopend_gesorteerd, -1);
    leeg.MyColumnclick(2);
    EXPECT_EQ(leeg.Oplopend_gesorteerd, 1);
    EXPECT_EQ(leeg.Column_nr_Clicked, 2);
}

TEST(KitMyListView, TypingSearchesTheChosenColumn)
{
    TMyListView lv;
    lv.setColumnCount(2);
    vul(lv, {{"1", "  Jansen"}, {"2", "Bos"}, {"3", " Bakker"}, {"4", "Berg"}});
    lv.SetStartPos(2, 1); // the second column, blanks stripped
    typ(&lv, QStringLiteral("ba"));
    EXPECT_EQ(lv.SearchString(), QStringLiteral("BA"));
    ASSERT_EQ(lv.selectedItems().size(), 1);
    EXPECT_EQ(lv.selectedItems()[0]->text(0), QStringLiteral("3"));
    EXPECT_EQ(lv.currentItem()->text(0), QStringLiteral("3"));
    typ(&lv, QStringLiteral("\b"));
    EXPECT_EQ(lv.selectedItems()[0]->text(0), QStringLiteral("2"));
    typ(&lv, QStringLiteral("++"));
    EXPECT_EQ(lv.selectedItems()[0]->text(0), QStringLiteral("4"));
    typ(&lv, QStringLiteral("-"));
    EXPECT_EQ(lv.selectedItems()[0]->text(0), QStringLiteral("3"));

    lv.SetStartPos(0, 1); // the first column
    lv.StartSearch();
    typ(&lv, QStringLiteral("2"));
    EXPECT_EQ(lv.selectedItems()[0]->text(0), QStringLiteral("2"));
    EXPECT_EQ(lv.selectedItems().size(), 1);

    // Ctrl+A selects every row only with multiple selection; otherwise it clears the typed text.
    test::ctrlA(&lv);
    EXPECT_EQ(lv.selectedItems().size(), 1);
    EXPECT_EQ(lv.SearchString(), QString());
    lv.setSelectionMode(QAbstractItemView::ExtendedSelection);
    typ(&lv, QStringLiteral("1"));
    test::ctrlA(&lv);
    EXPECT_EQ(lv.selectedItems().size(), 4);
    EXPECT_EQ(lv.SearchString(), QStringLiteral("1"));
}

// In a long list the row typed for, far from the row chosen, becomes current and chosen in place of the first row
// chosen (the others stay chosen), is brought into view, and is told once: the list is never told without a row.
TEST(KitMyListView, TypingFarInALongListReplacesTheFirstRowChosenAndTellsItOnce)
{
    TMyListView lv;
    lv.setSelectionMode(QAbstractItemView::ExtendedSelection);
    lv.setColumnCount(1);
    std::vector<QStringList> rijen;
    for (int i = 0; i < 2000; ++i)
        rijen.push_back({QStringLiteral("%1%2").arg(QChar(u'A' + i / 100)).arg(i % 100, 2, 10, QLatin1Char('0'))});
    vul(lv, rijen);
    lv.resize(300, 200);
    lv.show();
    lv.topLevelItem(5)->setSelected(true);
    lv.topLevelItem(1500)->setSelected(true);
    lv.setCurrentItem(lv.topLevelItem(5), 0, QItemSelectionModel::NoUpdate);
    std::vector<QTreeWidgetItem*> verteld;
    QObject::connect(&lv, &TMyListView::Gekozen, [&](QTreeWidgetItem* item) { verteld.push_back(item); });
    const auto gekozen = [&] {
        std::vector<int> r;
        for (QTreeWidgetItem* item : lv.selectedItems())
            r.push_back(lv.indexOfTopLevelItem(item));
        std::sort(r.begin(), r.end());
        return r;
    };

    typ(&lv, QStringLiteral("m42"));
    EXPECT_EQ(lv.indexOfTopLevelItem(lv.currentItem()), 1242);
    EXPECT_EQ(gekozen(), (std::vector<int>{1242, 1500}));
    EXPECT_EQ(verteld, (std::vector<QTreeWidgetItem*>{lv.topLevelItem(1200), lv.topLevelItem(1240), lv.topLevelItem(1242)}));
    EXPECT_TRUE(lv.viewport()->rect().contains(lv.visualItemRect(lv.currentItem())));

    // Back to the top: the row found stands at the top of the view.
    verteld.clear();
    lv.StartSearch();
    typ(&lv, QStringLiteral("a"));
    EXPECT_EQ(gekozen(), (std::vector<int>{0, 1500}));
    EXPECT_EQ(verteld, std::vector<QTreeWidgetItem*>{lv.topLevelItem(0)});
    EXPECT_TRUE(lv.viewport()->rect().contains(lv.visualItemRect(lv.topLevelItem(0))));
}

// The row typed for stands whole in the view, in every kind of list: forward it comes in as the last row that fits,
// backward at the top, and a row in view stays where it stands; its first column is brought in where the list was
// scrolled sideways. A list with a hidden row or rows of their own height shows its rows so as well.
TEST(KitMyListView, TheRowTypedForStandsWholeInTheView)
{
    struct Soort {
        const char* naam;
        std::function<void(TMyListView&)> maak;
    };
    const std::vector<Soort> soorten{
        {"one row chosen", [](TMyListView&) {}},
        {"several rows", [](TMyListView& lv) { lv.setSelectionMode(QAbstractItemView::ExtendedSelection); }},
        {"a hidden row", [](TMyListView& lv) { lv.topLevelItem(3)->setHidden(true); }},
        {"rows of their own height", [](TMyListView& lv) { lv.setUniformRowHeights(false); }},
        {"scrolled sideways", [](TMyListView& lv) { lv.horizontalScrollBar()->setValue(lv.horizontalScrollBar()->maximum()); }},
    };
    for (const Soort& soort : soorten) {
        SCOPED_TRACE(soort.naam);
        TMyListView lv;
        lv.setColumnCount(2);
        std::vector<QStringList> rijen;
        for (int i = 0; i < 500; ++i)
            rijen.push_back({QStringLiteral("%1%2").arg(QChar(u'A' + i / 20)).arg(i % 20, 2, 10, QLatin1Char('0')), QString(80, u'x')});
        vul(lv, rijen);
        lv.setColumnWidth(0, 120);
        lv.setColumnWidth(1, 600);
        lv.resize(300, 200);
        lv.show();
        KiesRij(&lv, 0);
        soort.maak(lv);
        QApplication::processEvents();
        std::vector<int> verteld;
        QObject::connect(&lv, &TMyListView::Gekozen, [&](QTreeWidgetItem* item) { verteld.push_back(lv.indexOfTopLevelItem(item)); });
        const QRect zicht = lv.viewport()->rect();
        const auto zoek = [&](const char* getypt, int rij, const std::vector<int>& langs) -> QRect {
            SCOPED_TRACE(getypt);
            verteld.clear();
            lv.StartSearch();
            typ(&lv, QString::fromLatin1(getypt));
            EXPECT_EQ(lv.indexOfTopLevelItem(lv.currentItem()), rij);
            EXPECT_EQ(lv.selectedItems(), QList<QTreeWidgetItem*>{lv.currentItem()});
            EXPECT_EQ(verteld, langs) << "each row moved to told once";
            const QRect cel = lv.visualRect(lv.model()->index(rij, 0));
            EXPECT_TRUE(zicht.contains(cel)) << "its first cell whole";
            return cel;
        };
        zoek("p07", 307, {300, 307});
        EXPECT_FALSE(zicht.contains(lv.visualRect(lv.model()->index(308, 0)))) << "the last row that fits";
        const QRect terug = zoek("f", 100, {100});
        EXPECT_EQ(terug.top(), zicht.top());
        const QRect binnen = zoek("f02", 102, {102});
        EXPECT_EQ(binnen.top(), terug.top() + 2 * terug.height()) << "the view stays";
    }
}

// A list of persons finds them by surname, then first name, whatever order its columns show; a choice box's
// line that shows a person first name first, by its own search text. Typing the first name finds nothing
// there; a search column set afterwards searches that column alone again.
TEST(KitMyListView, APersonIsFoundBySurnameThenFirstName)
{
    TMyListView lv;
    lv.setColumnCount(3);
    vul(lv, {{"Olaf", "Zwart", "1"}, {"Els", "Visser", "2"}, {"Vera", "Vis", "3"}, {"Jan", "de Wit", "4"}, {"Ayla", "\u00d6l\u00e7er", "5"}});
    lv.ZoekOpNaam(2, 1);
    const auto vind = [&lv](const char* getypt) {
        lv.StartSearch();
        typ(&lv, QString::fromLatin1(getypt));
        return lv.currentItem() ? lv.currentItem()->text(2) : QString();
    };
    EXPECT_EQ(vind("ol"), QStringLiteral("5"));
    EXPECT_EQ(vind("vis"), QStringLiteral("2")) << "the first in the list";
    EXPECT_EQ(vind("visv"), QStringLiteral("3")) << "surname and first name typed on";
    EXPECT_EQ(vind("dew"), QStringLiteral("4"));
    EXPECT_EQ(vind("olaf"), QStringLiteral("5")) << "a first name is no surname";
    lv.SetStartPos(1, 1);
    EXPECT_EQ(vind("olaf"), QStringLiteral("1"));

    TMyComboBox cb;
    cb.addItems({QStringLiteral("Geen"), QStringLiteral("Olaf Zwart"), QStringLiteral("Els Visser")});
    cb.setItemData(1, PersonSearchText(u"Zwart", u"Olaf"), ZoekTekstRol);
    cb.setItemData(2, PersonSearchText(u"Visser", u"Els"), ZoekTekstRol);
    typ(&cb, QStringLiteral("vis"));
    EXPECT_EQ(cb.currentIndex(), 2);
    cb.StartSearch();
    typ(&cb, QStringLiteral("g"));
    EXPECT_EQ(cb.currentIndex(), 0) << "a line without a search text of its own is found by its text";
    cb.StartSearch();
    typ(&cb, QStringLiteral("o"));
    EXPECT_EQ(cb.currentIndex(), 0) << "nor by a first name";
}

namespace {

// Where a row of a list of the kit is clicked: the middle of its first cell.
QPoint midden(QAbstractItemView& l, int rij)
{
    return l.visualRect(l.model()->index(rij, 0)).center();
}

void klik(QAbstractItemView& l, int rij, Qt::KeyboardModifiers toetsen = {})
{
    QTest::mouseClick(l.viewport(), Qt::LeftButton, toetsen, midden(l, rij));
}

} // namespace

// A pane beside a list reads the row chosen (the current row when chosen, else the first chosen) when
// the list tells it another row: by a click, a Ctrl or Shift click, a drag, the arrow keys and typing, in
// a list of one row chosen and of several. Qt made the clicked row current before it chose it, and a
// pane that read the list then showed the row chosen before.
TEST(KitMyListView, APaneIsToldTheRowChosenByMouseAndByKeys)
{
    for (const auto modus : {QAbstractItemView::SingleSelection, QAbstractItemView::ExtendedSelection}) {
        SCOPED_TRACE(modus == QAbstractItemView::SingleSelection ? "one row" : "several rows");
        TMyListView lv;
        lv.setSelectionMode(modus);
        lv.setColumnCount(1);
        vul(lv, {{"Bakker"}, {"Berg"}, {"Bos"}, {"Dekker"}});
        lv.resize(300, 200);
        lv.show();
        KiesRij(&lv, 0);
        std::vector<int> getoond; // what the pane showed at each telling
        QObject::connect(&lv, &TMyListView::Gekozen, [&] { getoond.push_back(GekozenPositie(&lv)); });
        const auto toont = [&](int rij, const char* hoe) {
            SCOPED_TRACE(hoe);
            ASSERT_FALSE(getoond.empty());
            EXPECT_EQ(getoond.back(), rij);
            EXPECT_EQ(lv.indexOfTopLevelItem(lv.currentItem()), rij);
            EXPECT_TRUE(lv.topLevelItem(rij)->isSelected());
        };
        klik(lv, 2);
        toont(2, "a click");
        klik(lv, 1, Qt::ControlModifier);
        toont(1, "a Ctrl click");
        klik(lv, 3, Qt::ShiftModifier);
        toont(3, "a Shift click");
        klik(lv, 0);
        QTest::mousePress(lv.viewport(), Qt::LeftButton, {}, midden(lv, 0));
        QMouseEvent sleep(QEvent::MouseMove, QPointF(midden(lv, 2)), QPointF(lv.viewport()->mapToGlobal(midden(lv, 2))), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(lv.viewport(), &sleep);
        QTest::mouseRelease(lv.viewport(), Qt::LeftButton, {}, midden(lv, 2));
        toont(2, "a drag");
        lv.setFocus();
        QTest::keyClick(&lv, Qt::Key_Up);
        toont(1, "the up key");
        typ(&lv, QStringLiteral("d"));
        toont(3, "typing");
        // Clicked again, the row shown is no other row.
        const size_t keren = getoond.size();
        klik(lv, 3);
        EXPECT_EQ(getoond.size(), keren);
        // Chosen by the dialog, the row is told at once.
        KiesRij(&lv, 0);
        toont(0, "the dialog");
    }
}

// The question before another row (a pane holding typing not stored): asked over the row shown, the list
// still on it; refused, the row stays current and chosen and no other is told, by mouse, its release
// and double click, and by keys; allowed, the move stands and is told.
TEST(KitMyListView, ARefusedMoveKeepsTheRowShownAndChosen)
{
    TMyListView lv;
    lv.setColumnCount(1);
    vul(lv, {{"Bakker"}, {"Berg"}, {"Bos"}});
    lv.resize(300, 200);
    lv.show();
    KiesRij(&lv, 0);
    bool mag = false;
    std::vector<int> gevraagdOp;
    lv.VoorAndereRij([&] {
        gevraagdOp.push_back(GekozenPositie(&lv));
        return mag;
    });
    int verteld = 0, dubbel = 0;
    QObject::connect(&lv, &TMyListView::Gekozen, [&] { ++verteld; });
    QObject::connect(&lv, &QTreeWidget::itemDoubleClicked, [&] { ++dubbel; });
    const auto staat = [&](int rij) {
        EXPECT_EQ(lv.indexOfTopLevelItem(lv.currentItem()), rij);
        EXPECT_EQ(GekozenPosities(&lv), std::vector<int>{rij});
    };
    klik(lv, 2);
    staat(0);
    QTest::mouseDClick(lv.viewport(), Qt::LeftButton, {}, midden(lv, 2));
    staat(0);
    lv.setFocus();
    QTest::keyClick(&lv, Qt::Key_Down);
    staat(0);
    typ(&lv, QStringLiteral("bos"));
    staat(0);
    EXPECT_EQ(verteld, 0);
    EXPECT_EQ(dubbel, 0);
    ASSERT_FALSE(gevraagdOp.empty());
    for (int rij : gevraagdOp)
        EXPECT_EQ(rij, 0) << "asked over the row shown";
    // Clicking the row shown asks nothing.
    gevraagdOp.clear();
    klik(lv, 0);
    EXPECT_TRUE(gevraagdOp.empty());

    mag = true;
    klik(lv, 2);
    staat(2);
    EXPECT_EQ(verteld, 1);
    EXPECT_EQ(gevraagdOp, std::vector<int>{0});
    QTest::keyClick(&lv, Qt::Key_Up);
    staat(1);
    EXPECT_EQ(verteld, 2);
}

// A list of ticks the same way: a refused move to another item neither chooses nor ticks it.
TEST(KitCheckListBox, ARefusedMoveNeitherChoosesNorTicks)
{
    TCheckListBox lb;
    for (const char* t : {"Een", "Twee", "Drie"})
        lb.addCheckItem(QString::fromLatin1(t));
    lb.resize(200, 120);
    lb.show();
    lb.setCurrentRow(0);
    bool mag = false;
    lb.VoorAndereRij([&] { return mag; });
    std::vector<int> verteld;
    QObject::connect(&lb, &TCheckListBox::Gekozen, [&](int rij) { verteld.push_back(rij); });
    // The click on the tick of the third item.
    QStyleOptionViewItem opt;
    opt.initFrom(&lb);
    opt.rect = lb.visualItemRect(lb.item(2));
    opt.features = QStyleOptionViewItem::HasCheckIndicator;
    const QPoint vinkje = lb.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, &lb).center();
    QTest::mouseClick(lb.viewport(), Qt::LeftButton, {}, vinkje);
    EXPECT_EQ(lb.currentRow(), 0);
    EXPECT_TRUE(lb.item(0)->isSelected());
    EXPECT_FALSE(lb.item(2)->isSelected());
    EXPECT_FALSE(lb.Checked(2));
    EXPECT_TRUE(verteld.empty());
    mag = true;
    QTest::mouseClick(lb.viewport(), Qt::LeftButton, {}, lb.visualItemRect(lb.item(1)).center());
    EXPECT_EQ(lb.currentRow(), 1);
    EXPECT_TRUE(lb.item(1)->isSelected());
    EXPECT_EQ(verteld, std::vector<int>{1});
}

TEST(KitMyListBox, TypingSelectsWithoutAChangeSignalAndRowsAlternate)
{
    TMyListBox lb;
    lb.addItems({"Bakker", "Berg", "Bos"});
    int rij = 0;
    QObject::connect(&lb, &QListWidget::currentRowChanged, [&] { ++rij; });
    typ(&lb, QStringLiteral("bo"));
    EXPECT_EQ(lb.currentRow(), 2);
    EXPECT_TRUE(lb.item(2)->isSelected());
    EXPECT_EQ(rij, 0);
    typ(&lb, QStringLiteral("-\b"));
    EXPECT_EQ(lb.currentRow(), 0);

    // Multiple selection: the match replaces the row that was current, others stay selected.
    lb.setSelectionMode(QAbstractItemView::MultiSelection);
    lb.item(1)->setSelected(true);
    lb.StartSearch();
    typ(&lb, QStringLiteral("bos"));
    EXPECT_FALSE(lb.item(0)->isSelected());
    EXPECT_TRUE(lb.item(1)->isSelected());
    EXPECT_TRUE(lb.item(2)->isSelected());
    test::ctrlA(&lb);
    EXPECT_EQ(lb.selectedItems().size(), 3);

    lb.clearSelection();
    lb.setCurrentRow(-1);
    EXPECT_EQ(lb.RijKleur(0), QColor(192, 192, 192));
    EXPECT_EQ(lb.RijKleur(1), QColor(180, 180, 195));
    EXPECT_EQ(lb.RijKleur(2), QColor(192, 192, 192));
    lb.item(1)->setSelected(true);
    EXPECT_EQ(lb.RijKleur(1), lb.ColorSelected);
}

namespace {

// A paint device that keeps the texts drawn on it: what an item of a list shows, elided or whole.
class TekstVanger : public QPaintEngine {
public:
    TekstVanger() : QPaintEngine(AllFeatures) {}
    QStringList teksten;
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF&, const QTextItem& t) override { teksten << t.text(); }
    Type type() const override { return User; }
};

class Tekstdoek : public QPaintDevice {
public:
    mutable TekstVanger vanger;
    QPaintEngine* paintEngine() const override { return &vanger; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 2000;
        case PdmHeight: return 200;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 1;
        }
    }
};

// The text item `i` of the list `v` shows across the list, as its delegate draws it.
QString GetekendeTekst(QAbstractItemView& v, const QModelIndex& i)
{
    Tekstdoek doek;
    QStyleOptionViewItem optie;
    optie.initFrom(v.viewport());
    optie.rect = QRect(0, 0, v.viewport()->width(), v.visualRect(i).height()); // a row spans the list
    optie.font = v.font();
    optie.fontMetrics = v.fontMetrics();
    QPainter pen(&doek);
    v.itemDelegate()->paint(&pen, optie, i);
    pen.end();
    return doek.vanger.teksten.join(QString());
}

} // namespace

namespace {

// What a dialog hears of a choice box: each signal it may follow, with the line it was told.
struct Gehoord {
    std::vector<int> getoond, geactiveerd, anders;
    QStringList teksten;

    explicit Gehoord(TMyComboBox& cb)
    {
        QObject::connect(&cb, &QComboBox::currentIndexChanged, [this](int i) { getoond.push_back(i); });
        QObject::connect(&cb, &QComboBox::activated, [this](int i) { geactiveerd.push_back(i); });
        QObject::connect(&cb, &QComboBox::textActivated, [this](const QString& t) { teksten << t; });
        QObject::connect(&cb, &TMyComboBox::AnderGekozen, [this](int i) { anders.push_back(i); });
    }
    // Since the last look, every line shown was told chosen by every signal, line `i` last.
    void gekozen(int i, const QString& tekst, const char* hoe)
    {
        SCOPED_TRACE(hoe);
        ASSERT_FALSE(getoond.empty());
        EXPECT_EQ(getoond.back(), i);
        EXPECT_EQ(geactiveerd, getoond);
        EXPECT_EQ(anders, getoond);
        EXPECT_EQ(teksten.size(), getoond.size());
        EXPECT_EQ(teksten.value(teksten.size() - 1), tekst);
        wis();
    }
    void niets(const char* hoe)
    {
        SCOPED_TRACE(hoe);
        EXPECT_TRUE(getoond.empty() && geactiveerd.empty() && anders.empty() && teksten.empty());
        wis();
    }
    void wis()
    {
        getoond.clear();
        geactiveerd.clear();
        anders.clear();
        teksten.clear();
    }
};

} // namespace

// A line found by typing its first letters is chosen as a click in the list chooses it: the dialog is told
// (the fault: the box showed "Bos, Anna" while the bank statement's line kept the debtor chosen before, and
// stored that one). A key that finds the line shown, or nothing, tells nothing.
TEST(KitMyComboBox, ALineFoundByTypingIsChosenAsAClickChoosesIt)
{
    TMyComboBox cb;
    cb.addItems({"001 Jansen", "002 Bos", "003 Bakker", "004 Bos, Anna"});
    cb.SetStartPos(5);
    Gehoord h(cb);
    typ(&cb, QStringLiteral("b"));
    h.gekozen(1, QStringLiteral("002 Bos"), "b");
    typ(&cb, QStringLiteral("a"));
    h.gekozen(2, QStringLiteral("003 Bakker"), "ba");
    typ(&cb, QStringLiteral("x"));
    h.niets("no line begins so");
    typ(&cb, QStringLiteral("\b\b"));
    h.gekozen(1, QStringLiteral("002 Bos"), "Backspace twice: b again");
    typ(&cb, QStringLiteral("o"));
    h.niets("the line shown found again");
    typ(&cb, QStringLiteral("+"));
    h.gekozen(3, QStringLiteral("004 Bos, Anna"), "+");
    typ(&cb, QStringLiteral(" "));
    EXPECT_EQ(cb.SearchString(), QStringLiteral("BO"));
    EXPECT_EQ(cb.currentIndex(), 3);
    h.niets("a blank is passed over, as in the lines' names");
}

// Each way of choosing in the closed box and in its open list tells the line chosen, and the open list
// finds by the box's own rule: "dew" finds "de Wit" and "ol" finds "Ölçer" there too (Qt's own search of the
// list stopped at "de Boer"); typing there only moves the list's line, Enter chooses it, Escape chooses nothing.
TEST(KitMyComboBox, EveryWayOfChoosingIsTold)
{
    QWidget venster;
    auto* cb = new TMyComboBox(&venster);
    const QStringList namen{"Bakker", "de Boer", "de Wit", "Dekker", QStringLiteral("\u00d6l\u00e7er"), "Visser"};
    cb->addItems(namen);
    venster.show();
    Gehoord h(*cb);
    const auto lijst = [cb](const QString& getypt, Qt::Key slot) {
        cb->showPopup();
        typ(cb->view(), getypt);
        QTest::keyClick(cb->view(), slot);
    };
    const auto wiel = [cb](int stap) {
        QWheelEvent e(QPointF(5, 5), cb->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, stap), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(cb, &e);
    };
    // Set by the dialog: shown, not chosen by the user.
    cb->setCurrentIndex(1);
    EXPECT_EQ(h.getoond, std::vector<int>{1});
    EXPECT_TRUE(h.geactiveerd.empty() && h.anders.empty());
    cb->setCurrentIndex(0);
    h.wis();
    const struct {
        const char* hoe;
        std::function<void()> doe;
        int regel;
    } wegen[] = {
        {"End", [cb] { QTest::keyClick(cb, Qt::Key_End); }, 5},
        {"Home", [cb] { QTest::keyClick(cb, Qt::Key_Home); }, 0},
        {"Down", [cb] { QTest::keyClick(cb, Qt::Key_Down); }, 1},
        {"PageDown", [cb] { QTest::keyClick(cb, Qt::Key_PageDown); }, 2},
        {"End again", [cb] { QTest::keyClick(cb, Qt::Key_End); }, 5},
        {"Up", [cb] { QTest::keyClick(cb, Qt::Key_Up); }, 4},
        {"the wheel", [&wiel] { wiel(120); }, 3},
        {"typed in the closed box", [cb] { typ(cb, QStringLiteral("dew")); }, 2},
        {"typed in the open list, then Enter", [&lijst] { lijst(QStringLiteral("ol"), Qt::Key_Return); }, 4},
        {"'dew' in the open list", [&lijst] { lijst(QStringLiteral("dew"), Qt::Key_Enter); }, 2},
    };
    for (const auto& w : wegen) {
        cb->StartSearch();
        w.doe();
        h.gekozen(w.regel, namen[w.regel], w.hoe);
        EXPECT_EQ(cb->currentIndex(), w.regel) << w.hoe;
    }
    // Typed in the open list and left by Escape: nothing chosen, the box shows what it showed.
    cb->StartSearch();
    lijst(QStringLiteral("vis"), Qt::Key_Escape);
    h.niets("Escape");
    EXPECT_EQ(cb->currentIndex(), 2);
    // Down in the open list and Enter.
    cb->showPopup();
    QTest::keyClick(cb->view(), Qt::Key_Down);
    QTest::keyClick(cb->view(), Qt::Key_Return);
    h.gekozen(3, namen[3], "Down in the open list");
    // A click on a line of the open list.
    cb->showPopup();
    QAbstractItemView* v = cb->view();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(5, 0)).center());
    h.gekozen(5, namen[5], "a click in the open list");
}

TEST(KitMyComboBox, TheListIsAsWideAsItsItems)
{
    // A narrow combo box drops down as wide as its widest item needs to show whole (the fault: the
    // list was as wide as the text alone, and the item's margins, the frame and the scroll bar cut an
    // account's name in the middle, "Voor…d schaakmateriaal"); a fixed width is kept where the items fit.
    TMyComboBox smal;
    const QString lang = QStringLiteral("3100").leftJustified(13) + QStringLiteral("Voorraad schaakmateriaal en klokken");
    smal.addItems({QStringLiteral("kort"), lang});
    smal.resize(40, smal.sizeHint().height());
    smal.show();
    const auto heel = [&smal, &lang](const char* geval) {
        SCOPED_TRACE(geval);
        smal.showPopup();
        QAbstractItemView* v = smal.view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(v->window()));
        EXPECT_EQ(GetekendeTekst(*v, v->model()->index(1, 0)).trimmed().toStdString(), lang.trimmed().toStdString())
            << "the longest item drawn whole";
        smal.hidePopup();
    };
    heel("two items");
    const int tweeItems = smal.DropDownWidth();
    EXPECT_LE(tweeItems, smal.fontMetrics().horizontalAdvance(lang) + 80) << "no wider than it needs";
    for (int i = 0; i < 30; ++i)
        smal.addItem(QString::number(i));
    heel("with a scroll bar");
    EXPECT_GT(smal.DropDownWidth(), tweeItems) << "the scroll bar takes its room beside the items";

    smal.setDropDownFixedWidth(600);
    smal.showPopup();
    EXPECT_EQ(smal.view()->window()->width(), 600);
    smal.hidePopup();
    smal.setDropDownFixedWidth(50);
    heel("a fixed width too narrow");
}

namespace {

// The room a combo box gives its text and the room its chosen item needs.
std::pair<int, int> TekstRuimte(const QComboBox& cb)
{
    QStyleOptionComboBox o;
    o.initFrom(&cb);
    o.editable = cb.isEditable();
    o.frame = cb.hasFrame();
    o.currentText = cb.currentText();
    const QRect veld = cb.style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, &cb);
    return {veld.width(), cb.fontMetrics().horizontalAdvance(cb.currentText())};
}

} // namespace

// A choice list shows its chosen item whole in its dialog, however the dialog came to its size: measured
// before the list was filled, as a dialog is that reads its texts first (the fault: the rating copy's
// competition box showed "1     Inte" in both languages), and filled again with a longer item later.
TEST(KitMyComboBox, TheChosenItemShowsWholeInItsDialog)
{
    QDialog d;
    auto* rij = new QHBoxLayout(&d);
    rij->addWidget(new QLabel(QStringLiteral("Van competitie:")));
    auto* keuze = new TMyComboBox;
    rij->addWidget(keuze);
    rij->addStretch(1);
    d.adjustSize();
    keuze->addItems({QStringLiteral("1     Interne competitie"), QStringLiteral("2     Snelschaak")});
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    const auto heel = [keuze](const char* geval) {
        const auto [ruimte, nodig] = TekstRuimte(*keuze);
        EXPECT_GE(ruimte, nodig) << geval << ": " << keuze->currentText().toStdString();
    };
    heel("filled after its dialog was measured");
    keuze->addItem(QStringLiteral("3     Zomercompetitie voor jeugd en senioren"));
    keuze->setCurrentIndex(2);
    QApplication::processEvents();
    heel("a longer item added");
    // A least width the dialog gives the box is a floor: under the items it cuts nothing (a layout
    // takes an explicit minimum over the box's hints), above them it holds.
    keuze->setMinimumWidth(40);
    keuze->addItem(QStringLiteral("4     Rapidcompetitie voor de leden van de club en hun gasten"));
    keuze->setCurrentIndex(3);
    QApplication::processEvents();
    heel("a floor below the items");
    keuze->clear();
    keuze->addItem(QStringLiteral("1"));
    keuze->setMinimumWidth(300);
    QApplication::processEvents();
    EXPECT_GE(keuze->width(), 300) << "a floor above the items holds";
    keuze->setMaximumWidth(60);
    QApplication::processEvents();
    EXPECT_LE(keuze->width(), 60) << "a maximum width still holds";
}

TEST(KitRadioGroup, ItemsAndChoice)
{
    TRadioGroup g;
    g.setItems({"a", "b", "c"});
    EXPECT_EQ(g.ItemIndex(), -1);
    g.setItemIndex(2);
    EXPECT_TRUE(g.button(2)->isChecked());
    g.setItems({"x", "y", "z", "w"});
    EXPECT_EQ(g.ItemIndex(), 2) << "the choice stays while it exists";
    g.setItems({"x"});
    EXPECT_EQ(g.ItemIndex(), 0);
    g.setItemIndex(-1);
    EXPECT_EQ(g.ItemIndex(), -1);
    g.addItem("y");
    EXPECT_EQ(g.Items(), (QStringList{"x", "y"}));

    std::vector<int> klik;
    QObject::connect(&g, &TRadioGroup::clicked, [&](int i) { klik.push_back(i); });
    g.button(1)->click();
    EXPECT_EQ(klik, std::vector<int>{1});
    EXPECT_EQ(g.ItemIndex(), 1);
}

// Capitals with accents were cut off at the top of a row: a row is as high as its font needs for them
// and for descenders, in the fonts a club uses, plain and bold.
TEST(KitMyListView, AccentedCapitalsStandWholeInTheirRow)
{
    for (const char* naam : {"DejaVu Sans", "Liberation Sans", "DejaVu Sans Mono"}) {
        for (int grootte : {8, 9, 10, 12}) {
            for (bool vet : {false, true}) {
                QFont f(QString::fromLatin1(naam), grootte);
                f.setBold(vet);
                TMyListView lv;
                lv.setFont(f);
                lv.setColumnCount(1);
                lv.resize(320, 200);
                vul(lv, {{QStringLiteral("\u00c9\u00d6\u00c5 \u00d6l\u00e7er gjpq")}});
                lv.show();
                QApplication::processEvents();
                lv.clearSelection();
                lv.setCurrentItem(nullptr);
                const QRect rij = lv.visualItemRect(lv.topLevelItem(0));
                const QImage beeld = lv.viewport()->grab().toImage();
                auto donker = [&](int y) {
                    for (int x = rij.left(); x <= rij.right() && x < beeld.width(); ++x)
                        if (qGray(beeld.pixel(x, y)) < 160)
                            return true;
                    return false;
                };
                bool tekst = false;
                for (int y = rij.top(); y <= rij.bottom(); ++y)
                    tekst = tekst || donker(y);
                EXPECT_TRUE(tekst) << naam << " " << grootte;
                EXPECT_FALSE(donker(rij.top())) << naam << " " << grootte << (vet ? " bold" : "") << ": cut at the top";
                EXPECT_FALSE(donker(rij.bottom())) << naam << " " << grootte << (vet ? " bold" : "") << ": cut at the bottom";
                const QFontMetrics fm(f);
                EXPECT_GE(rij.height(), -fm.tightBoundingRect(QStringLiteral("\u00c9\u00d6\u00c5")).top() + fm.descent());
            }
        }
    }
}

// A number set right, or a mark centred, stands on the row's line as the name beside it does: the same
// digits in a left, a right-aligned and a centred column of one row have their ink at the same height.
TEST(KitMyListView, RightAlignedAndCentredCellsStandOnTheRowsLine)
{
    TMyListView lv;
    lv.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    lv.setColumnCount(3);
    lv.resize(420, 200);
    for (int k = 0; k < 3; ++k)
        lv.setColumnWidth(k, 120);
    auto* item = new QTreeWidgetItem(QStringList{QStringLiteral("1234"), QStringLiteral("1234"), QStringLiteral("1234")});
    item->setTextAlignment(1, Qt::AlignRight);
    item->setTextAlignment(2, Qt::AlignHCenter);
    lv.addTopLevelItem(item);
    lv.show();
    QApplication::processEvents();
    lv.clearSelection();
    lv.setCurrentItem(nullptr);
    const QImage beeld = lv.viewport()->grab().toImage();
    // The first and last line of ink in column k.
    auto inkt = [&](int k) {
        const QRect cel = lv.visualRect(lv.model()->index(0, k));
        int boven = -1, onder = -1;
        for (int y = cel.top(); y <= cel.bottom(); ++y)
            for (int x = cel.left(); x <= cel.right() && x < beeld.width(); ++x)
                if (qGray(beeld.pixel(x, y)) < 160) {
                    if (boven < 0)
                        boven = y;
                    onder = y;
                    break;
                }
        return std::pair{boven, onder};
    };
    const auto links = inkt(0);
    ASSERT_GE(links.first, 0) << "the digits are drawn";
    EXPECT_EQ(inkt(1), links) << "right-aligned";
    EXPECT_EQ(inkt(2), links) << "centred";
}

// A box that has the focus shows it before any key is pressed, in the program's style (the test
// programs draw in it, as the program does): a dialog that opens in a drop-down box shows where typing
// goes. Each kind of box is drawn with the focus and with the focus on the other box beside it; the
// two pictures differ. The focus mark only, not the hover or the pressed look: no mouse and no key
// touched the window.
TEST(KitProgrammaStijl, EveryFocusedBoxShowsItsFocusBeforeAKeyIsPressed)
{
    ASSERT_TRUE(dynamic_cast<const ProgrammaStijl*>(QApplication::style()));
    QWidget venster;
    auto* rij = new QHBoxLayout(&venster);
    auto* keuze = new TMyComboBox;
    keuze->addItems({QStringLiteral("Senior"), QStringLiteral("Junior")});
    auto* bewerkbaar = new QComboBox;
    bewerkbaar->setEditable(true);
    bewerkbaar->addItem(QStringLiteral("Zwolle"));
    auto* getal = new QSpinBox;
    auto* vinkje = new QCheckBox(QStringLiteral("Speelt"));
    auto* tekst = new QLineEdit(QStringLiteral("Jansen"));
    auto* lijst = new TMyListBox;
    lijst->addItems({QStringLiteral("Bos"), QStringLiteral("Dekker")});
    lijst->setCurrentRow(0);
    // The results entry's list: its current row chosen, the mark on the row lost in the chosen row's colour.
    auto* gekozen = new TMyListView;
    gekozen->setColumnCount(1);
    gekozen->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("1-0")}));
    gekozen->setCurrentItem(gekozen->topLevelItem(0));
    gekozen->topLevelItem(0)->setSelected(true);
    auto* ander = new QLineEdit;
    for (QWidget* w : std::initializer_list<QWidget*>{keuze, bewerkbaar, getal, vinkje, tekst, lijst, gekozen, ander})
        rij->addWidget(w);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));
    const struct {
        const char* naam;
        QWidget* vak;
    } vakken[] = {{"drop-down box", keuze}, {"editable drop-down box", bewerkbaar}, {"number box", getal},
                  {"tick box", vinkje},     {"text box", tekst},                   {"list", lijst},
                  {"list whose current row is chosen", gekozen}};
    for (const auto& [naam, vak] : vakken) {
        SCOPED_TRACE(naam);
        ander->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        const QImage zonder = vak->grab().toImage();
        vak->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(vak->hasFocus());
        const QImage met = vak->grab().toImage();
        EXPECT_NE(met, zonder) << "no mark of the focus";
        if (vak == gekozen) // round the whole list, away from its rows
            EXPECT_NE(met.pixel(0, met.height() / 2), zonder.pixel(0, zonder.height() / 2)) << "no mark round the list";
    }
    EXPECT_FALSE(venster.testAttribute(Qt::WA_KeyboardFocusChange));
}
