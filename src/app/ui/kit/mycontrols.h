// The own controls of every dialog: a combo box, a list box and a list view that search as the user
// types (a letter after a pause starts a new search, zoeken.h NaPauze), a list view that sorts on a
// click of a column heading, and the two grouped controls Qt lacks (a radio group and a check list
// box). The form text pass knows them by class.
#pragma once

#include "app/ui/kit/zoeken.h"
#include "platform/format.h"

#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPointer>
#include <QStringList>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

class QAbstractItemView;
class QButtonGroup;
class QModelIndex;
class QMouseEvent;
class QKeyEvent;
class QGridLayout;
class QRadioButton;
class QWheelEvent;

namespace club {

// How a list of the kit takes the user's choice of another row: whole before it is told. Qt makes the
// row under a mouse press current before it selects it, so a dialog that read the list at the change
// found the row chosen before (a pane showed the person clicked before, and an edit there landed on the
// one clicked). The list tells the choice (its `Gekozen`) once the row is both current and chosen, by
// mouse and by keys alike; a change the dialog makes itself is told at once. Before the user's move
// stands, the dialog's question is asked (VoorAndereRij, the kit's MagVerder over what its pane holds)
// with the list still on the row shown, so that what it stores goes to that row: refused, the row shown
// stays current and chosen, and the rest of that press goes nowhere.
class RijKeuze {
public:
    std::function<bool()> magVerder;
    // Before a mouse press on `doel`: false when it is another row and the question refuses it.
    bool MagNaar(QAbstractItemView& lijst, const QModelIndex& doel);
    // Runs the user's event `basis` on `lijst`: true when it moved the current row and the move stands
    // (asked first when `vraag`).
    bool Gebruiker(QAbstractItemView& lijst, const std::function<void()>& basis, bool vraag = true);
    // Inside the user's event: a change is told when it is done.
    bool Bezig() const { return diepte_ > 0; }
    // The last mouse press was refused: its moves, its release and its double click go nowhere.
    bool Geweigerd() const { return geweigerd_; }
    void NieuweDruk() { geweigerd_ = false; }

private:
    int diepte_ = 0;
    bool geweigerd_ = false;
};

class TMyComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TMyComboBox(QWidget* parent = nullptr);

    // The next letter starts a new search.
    void StartSearch() { stand_.SearchString.clear(); }
    // Typing matches the items from character position Pos (from 1).
    void SetStartPos(int Pos)
    {
        stand_.StartPos = Pos;
        geheugen_.Vergeet();
    }
    const QString& SearchString() const { return stand_.SearchString; }
    int StartPos() const { return stand_.StartPos; }
    // The text typing compares for line `index`: its own search text (ZoekTekstRol) where it has one, else
    // its text.
    QString ItemZoekTekst(int index) const;

    // A positive width is the width of the drop-down list where its items fit; 0 computes it from them.
    int DropDownFixedWidth() const { return FDropDownFixedWidth; }
    void setDropDownFixedWidth(int w) { FDropDownFixedWidth = w; }
    // The width the drop-down list gets: wide enough to show its widest item whole (with the item's
    // margins, the list's frame and scroll bar, and up to 8 pixels more), at least the fixed width, and
    // never narrower than the combo box itself.
    int DropDownWidth() const;

    void showPopup() override;
    // Never narrower than its longest item: its size follows its items as they change, and no layout
    // squeezes it below that (a list measured before it was filled showed "1     Inte" of a name). A
    // least width the dialog gives the box (setMinimumWidth), which a layout would take over these
    // hints, becomes a floor under them instead (a 60-letter competition showed cut in a box given
    // 220 pixels): the box takes it over when it is polished, shown or resized and when its items
    // change. An explicit maximum width still holds.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user chose another line than the one the box showed when he began to choose (in its list,
    // with a key, by typing its first letters or with the wheel): a dialog moves on to it. Choosing
    // the line shown once more is no choice, so that nothing the dialog holds for that line is read
    // again over what was typed. Every choice of the user is also told as Qt tells a click in the
    // list (`activated`, `textActivated`), so a dialog that follows those meets every way of choosing.
    void AnderGekozen(int index);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // The line the typed character `teken` finds, searching from line `geselecteerd` (-1: none) as
    // the closed box and its open list both search; -1 when it finds none.
    int Zoek(QChar teken, quint64 tijd, int geselecteerd);
    // The width that shows the longest item whole; -1 until asked after a change of the items.
    int ItemsBreedte() const;
    void ItemsGewijzigd();
    // Takes a least width the dialog set over as the floor of the hints.
    void NeemMinimumOver();

    mutable int itemsBreedte_ = -1;
    int vloer_ = 0; // the least width the dialog set
    ZoekStand stand_;
    ZoekGeheugen geheugen_;
    int FDropDownFixedWidth = 0;
    // The line shown when the user began to choose; GeenKeuze while no choice was begun (a choice
    // made otherwise counts as another line).
    static constexpr int GeenKeuze = -2;
    int voorKeuze_ = GeenKeuze;
    // The open list whose typed characters the box searches.
    QPointer<QAbstractItemView> lijst_;
};

class TMyListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TMyListBox(QWidget* parent = nullptr);

    void StartSearch() { stand_.SearchString.clear(); }
    void SetStartPos(int Pos)
    {
        stand_.StartPos = Pos;
        geheugen_.Vergeet();
    }
    const QString& SearchString() const { return stand_.SearchString; }
    int StartPos() const { return stand_.StartPos; }

    // Row backgrounds: selected, current (focused) and even and odd rows.
    QColor ColorSelected;
    QColor ColorFocused;
    QColor ColorEven{192, 192, 192};
    QColor ColorOdd{180, 180, 195};
    // The background a row gets now.
    QColor RijKleur(int rij) const;

    // Before the user moves to another row, `mag` is asked; false keeps the row shown and chosen.
    void VoorAndereRij(std::function<bool()> mag) { keuze_.magVerder = std::move(mag); }

signals:
    // Another row is current and chosen (-1: none): by the user, told once the choice is whole, or by
    // the dialog.
    void Gekozen(int rij);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    // Qt's change of the current row comes before a clicked row is chosen: a dialog follows Gekozen.
    using QListWidget::currentItemChanged;
    using QListWidget::currentRowChanged;
    using QListWidget::currentTextChanged;
    using QListWidget::selectionModel;

    void Zoek(QKeyEvent* e);
    void Vertel(bool gekozen);
    ZoekStand stand_;
    ZoekGeheugen geheugen_;
    // The receiver of the changes of the entries, gone before the memory it clears (the model tells its
    // clearing as the list is destroyed).
    QObject geheugenWacht_;
    RijKeuze keuze_;
};

// The height a line of `font` needs to show capitals with accents (É, Ö, Å) and descenders whole: the
// font's height, twice what those glyphs pass its ascent or descent by and a pixel above and below, so
// that text centred in the line keeps them inside. Rows of the list views and a label with a name take it.
int VolleRegelHoogte(const QFont& font);

class TMyListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TMyListView(QWidget* parent = nullptr);

    void StartSearch() { stand_.SearchString.clear(); }
    // Typing searches column Col (0 or 1: the first column; 2 and more: column Col counted from 1)
    // from character position Pos (from 1).
    void SetStartPos(int Col, int Pos)
    {
        SearchColumn = Col;
        stand_.StartPos = Pos;
        voornaamKolom_ = 0;
        geheugen_.Vergeet();
    }
    // Typing finds a row by its person's name in the order of names, whatever order its columns show:
    // the surname of column NaamCol, then the first name of column VoornaamCol (counted as SetStartPos
    // counts them), so "vis" finds "Els | Visser" (PersonSearchText).
    void ZoekOpNaam(int NaamCol, int VoornaamCol)
    {
        SetStartPos(NaamCol, 1);
        voornaamKolom_ = std::max(VoornaamCol, 1);
        geheugen_.Vergeet();
    }
    const QString& SearchString() const { return stand_.SearchString; }
    int StartPos() const { return stand_.StartPos; }

    int SearchColumn = 0;
    int Column_nr_Clicked = 0;   // the column last sorted on
    int Oplopend_gesorteerd = 1; // 1 ascending, -1 descending

    // Numbers and dates in the cells are read with these settings (the program's formats).
    void setFormaat(const FormatSettings& fs) { formaat_ = fs; }
    const FormatSettings& formaat() const { return formaat_; }

    // The column-click rule: the same column again reverses the direction, another column sorts
    // ascending; then the rows are sorted on the column and the first row is selected. Dialogs call it
    // to sort a freshly filled view.
    void MyColumnclick(int Column);

    // The text typing compares for a row.
    QString ZoekKolomTekst(const QTreeWidgetItem* item) const;

    // Widens every shown column (one wider than 0) that is narrower than its widest text or its
    // heading to show them whole; none is made narrower. Returns the width the columns need: a last
    // column that stretches over the room left counts as wide as its texts, not as that room (else a
    // window sized by it grows at every refill).
    int VerbreedKolommen();

    // Before the user moves to another row (mouse, keys, typing), `mag` is asked (a dialog's MagVerder
    // over what its pane holds); false keeps the row shown and chosen.
    void VoorAndereRij(std::function<bool()> mag) { keuze_.magVerder = std::move(mag); }

signals:
    // Another row is current (nullptr: none), and chosen: by the user, told once the choice is whole,
    // or by the dialog. A pane that shows the row chosen follows this, never currentItemChanged.
    void Gekozen(QTreeWidgetItem* item);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    // Qt's change of the current row comes before a clicked row is chosen: a dialog follows Gekozen.
    using QTreeWidget::currentItemChanged;
    using QTreeWidget::selectionModel;

    void Zoek(QKeyEvent* e);
    void Vertel(bool gekozen);
    // Row `rij` current and chosen in place of the first row chosen, scrolled into view (at the top when `bovenaan`).
    void selecteer(int rij, bool bovenaan);
    // Scrolls row `rij` into view when it is not in it (at the top when `bovenaan`, else as the view's rule has it).
    void toonRij(int rij, bool bovenaan);
    // The first row chosen (in the order of the rows), -1 for none.
    int EersteGekozen() const;
    ZoekStand stand_;
    ZoekGeheugen geheugen_;
    QObject geheugenWacht_; // as the list box's
    int voornaamKolom_ = 0; // the first name's column after the surname's (ZoekOpNaam); 0: none
    FormatSettings formaat_;
    RijKeuze keuze_;
};

// A group of radio buttons with one list of items, as one control: its caption is the group's title.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    QStringList Items() const { return items_; }
    // Replaces the items; the chosen item stays chosen while it still exists.
    void setItems(const QStringList& items);
    void addItem(const QString& item);
    void clear() { setItems({}); }
    int count() const { return int(items_.size()); }

    // The chosen item, -1 for none.
    int ItemIndex() const;
    void setItemIndex(int index);

    // Items laid out in this many columns, filled column by column.
    int Columns() const { return columns_; }
    void setColumns(int columns);

    QRadioButton* button(int index) const;

signals:
    // The user chose another item.
    void clicked(int index);

private:
    void bouw(int keuze);
    QStringList items_;
    int columns_ = 1;
    QButtonGroup* groep_;
    QGridLayout* raster_;
};

// A list of items, each with a check box.
class TCheckListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TCheckListBox(QWidget* parent = nullptr);

    void addCheckItem(const QString& tekst, bool checked = false);
    // Replaces the items by unchecked ones.
    void setItems(const QStringList& items);
    bool Checked(int index) const;
    void setChecked(int index, bool checked);
    // Makes the list exactly as high as its items, `maximum` rows at most (it scrolls beyond) and one
    // row at least, also while it is empty; call it after filling the list.
    void ToonRegels(int maximum);
    // The height of one item, measured also while the list is empty.
    int RegelHoogte();

    // Before the user moves to another item, `mag` is asked; false keeps the item shown and chosen.
    void VoorAndereRij(std::function<bool()> mag) { keuze_.magVerder = std::move(mag); }

signals:
    // Another item is current and chosen (-1: none): by the user, told once the choice is whole, or by
    // the dialog.
    void Gekozen(int rij);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    // Qt's change of the current item comes before a clicked item is chosen: a dialog follows Gekozen.
    using QListWidget::currentItemChanged;
    using QListWidget::currentRowChanged;
    using QListWidget::currentTextChanged;
    using QListWidget::selectionModel;

    void Vertel(bool gekozen);
    RijKeuze keuze_;
};

} // namespace club
