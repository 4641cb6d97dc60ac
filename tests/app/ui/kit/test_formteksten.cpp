// The form text pass on a small dialog built here: every kind of control, names found depth first,
// names that must not be found, and Qt's own parts that must never be taken for a named control.
#include "app/texts/teksten.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "kithulp.h"
#include "tekst/appcore.h"
#include "proefsleutels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace club;
namespace st = soorttekst;

namespace {

// The parent must already have its layout when this runs: without one the widget is still made and
// owned by the parent, but no layout places it. The parent deletes the widget, so the pointer
// returned must not be deleted by the caller.
template <class T>
T* maak(QWidget* ouder, const char* naam)
{
    auto* w = new T(ouder);
    w->setObjectName(QLatin1String(naam));
    if (ouder && ouder->layout())
        ouder->layout()->addWidget(w);
    return w;
}

// The dialog as a dialog developer would lay it out, with design captions that the pass must replace
// or keep.
struct TestForm {
    // The form is held by value and everything below points into its tree of children, so all of
    // it goes when the form goes. The two tab pages and the scroll area are made without a parent
    // and come into that tree through the tab widget and the layout of tab1.
    QDialog form;
    QLabel* label1;
    QGroupBox* groupBox1;
    QLabel* label2Binnen;  // inside GroupBox1: found first
    QLabel* label2Buiten;  // a later direct child with the same name
    QCheckBox* checkBox1;
    TMyComboBox* combo1;
    TMyComboBox* combo2;
    QComboBox* bewerkbaar; // editable: Qt's own line edit inside it
    QLineEdit* edit5;
    TMyListView* lijst1;
    TMyListView* lijst2;
    TRadioGroup* radio1;
    TRadioGroup* radio2;
    QLabel* label7InRadio;
    TCheckListBox* check1;
    QTabWidget* tabs;
    QWidget* tab1;
    QWidget* tab2;
    QScrollArea* scroll;
    QLabel* label5InScroll;
    QPushButton* bitBtn1;
    QLineEdit* edit1;
    QPlainTextEdit* memo1;
    QToolButton* speed1;
    QToolButton* speed2;
    QRadioButton* radioButton1;
    QLabel* label9Klein;
    QDialog* eigenVenster;

    TestForm()
    {
        form.setObjectName(QStringLiteral("TTestForm"));
        form.setWindowTitle(QStringLiteral("Ontwerp"));
        // The layout comes before the first control, because maak only adds a control to a layout
        // that is already there.
        new QVBoxLayout(&form);
        label1 = maak<QLabel>(&form, "Label1");
        label1->setToolTip(QStringLiteral("ontwerphint"));
        groupBox1 = maak<QGroupBox>(&form, "GroupBox1");
        new QVBoxLayout(groupBox1);
        checkBox1 = maak<QCheckBox>(groupBox1, "CheckBox1");
        label2Binnen = maak<QLabel>(groupBox1, "Label2");
        label2Binnen->setText(QStringLiteral("binnen"));
        label2Buiten = maak<QLabel>(&form, "Label2");
        label2Buiten->setText(QStringLiteral("buiten"));

        combo1 = maak<TMyComboBox>(&form, "MyComboBox1");
        combo1->addItems({"x", "y"});
        // The selection stands on the second item, so a test can tell a refilled box (back on 0)
        // from one whose items were left alone (still on 1).
        combo1->setCurrentIndex(1);
        combo2 = maak<TMyComboBox>(&form, "MyComboBox2");
        combo2->addItems({"ontwerp 1", "ontwerp 2"});
        combo2->setCurrentIndex(1);
        bewerkbaar = maak<QComboBox>(&form, "ComboBox1");
        bewerkbaar->setEditable(true);
        // This inner line edit comes before the real Edit5 in the tree, so a depth-first search
        // that went into the combo box would give it the text meant for the other.
        bewerkbaar->lineEdit()->setObjectName(QStringLiteral("Edit5")); // as if Qt had named its part so
        edit5 = maak<QLineEdit>(&form, "Edit5");

        lijst1 = maak<TMyListView>(&form, "MyListView1");
        lijst1->setHeaderLabels({"k1", "k2", "k3"});
        lijst2 = maak<TMyListView>(&form, "MyListView2");
        lijst2->setHeaderLabels({"k1", "k2", "k3"});

        radio1 = maak<TRadioGroup>(&form, "RadioGroup1");
        radio1->setItems({"een", "twee"});
        radio1->setItemIndex(1);
        // The label is a child of the radio group itself, so a search through all descendants
        // would find it. The pass must not, and a text for Label7 has to count as missing.
        label7InRadio = new QLabel(QStringLiteral("in de groep"), radio1);
        label7InRadio->setObjectName(QStringLiteral("Label7"));
        radio2 = maak<TRadioGroup>(&form, "RadioGroup2");
        radio2->setItems({"oud"});

        check1 = maak<TCheckListBox>(&form, "CheckListBox1");
        check1->setItems({"a", "b"});

        tabs = maak<QTabWidget>(&form, "PageControl1");
        tab1 = new QWidget;
        tab1->setObjectName(QStringLiteral("TabSheet1"));
        tab2 = new QWidget;
        tab2->setObjectName(QStringLiteral("TabSheet2"));
        tabs->addTab(tab1, QStringLiteral("Een"));
        // The page order becomes tab2, tab1, so the number in a page's name is not its index: the
        // text for TabSheet2 belongs on tab 0.
        tabs->insertTab(0, tab2, QStringLiteral("Twee")); // made later, shown first
        scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("ScrollBox1"));
        // The content widget gets no object name. Label5 can only be reached by walking from the
        // tab page through the scroll area and this nameless widget.
        auto* inhoud = new QWidget;
        new QVBoxLayout(inhoud);
        label5InScroll = maak<QLabel>(inhoud, "Label5");
        scroll->setWidget(inhoud);
        new QVBoxLayout(tab1);
        tab1->layout()->addWidget(scroll);

        bitBtn1 = maak<QPushButton>(&form, "BitBtn1");
        edit1 = maak<QLineEdit>(&form, "Edit1");
        edit1->setText(QStringLiteral("ingetypt"));
        memo1 = maak<QPlainTextEdit>(&form, "Memo1");
        memo1->setPlainText(QStringLiteral("notities"));
        speed1 = maak<QToolButton>(&form, "SpeedButton1");
        // Only the first speed button gets a picture. That decides where its text goes: the first
        // shows it as a tip, the second on the button itself.
        speed1->setIcon(form.style()->standardIcon(QStyle::SP_DialogCloseButton));
        speed2 = maak<QToolButton>(&form, "SpeedButton2");
        radioButton1 = maak<QRadioButton>(&form, "RadioButton1");
        label9Klein = maak<QLabel>(&form, "label9");
        label9Klein->setText(QStringLiteral("klein"));

        eigenVenster = new QDialog(&form); // a window of its own, not a control of the form
        auto* label6 = new QLabel(eigenVenster);
        label6->setObjectName(QStringLiteral("Label6"));
    }
};

// The four coordinates of the form in the text table all differ, so a pass that swapped two of
// them would look at a place where no text was stored.
constexpr int H = 5, M = 4, S = 3, P = 2;

// Each test gets a new fixture, and so a form in its design state. A test first stores its rows
// with tekst and then calls pas, since rows stored after the pass have no effect on the form.
struct KitFormPass : ::testing::Test {
    test::KitDb t;
    test::ScriptedUi ui;
    // The pass hands its reports to a callback that collects them here, apart from the messages
    // shown to the user, which ui keeps.
    std::vector<QString> rapporten;
    TestForm f;

    void tekst(int soort, int nr, const QString& tekst, const QString& hint = {})
    {
        t.tekst(TaalNederlands, H, M, S, P, soort, nr, tekst, hint);
    }
    // Runs the pass in Dutch over the form and returns its result: the number of texts for which
    // no control was found, 0 when every one found its place.
    int pas()
    {
        return LeesObjectTekst(TekstTabel(t.db), ui, TaalNederlands, test::ProefPlaats(H, M, S, P), &f.form,
                               [this](const QString& b) { rapporten.push_back(b); });
    }
};

} // namespace

TEST_F(KitFormPass, EveryKindReachesItsControl)
{
    tekst(st::Form, 0, "Test&formulier", "niet gebruikt");
    // What a semicolon does depends on the kind of control: a line break in a label, the border
    // between items in a combo box or radio group and between columns in a list header, and an
    // ordinary character in a group box title.
    tekst(st::Label, 1, "Regel een;Regel twee", "");
    tekst(st::GroupBox, 1, "Groep;met puntkomma", "groephint");
    tekst(st::CheckBox, 1, "&Aan", "aanhint");
    tekst(st::MyComboBox, 1, "Een;Twee;Drie", "combohint");
    // An empty text leaves a combo box its items and its selection, while the hint is still
    // applied.
    tekst(st::MyComboBox, 2, "", "alleen hint");
    tekst(st::MyListView, 1, "A;B;C;D;E", "lijsthint");
    // One piece for three columns: only the first header changes and the other two keep their
    // design captions.
    tekst(st::MyListView, 2, "X", "");
    // A radio group takes its items from the text and its title from the hint. With an empty text
    // the items and the chosen one stay, but the title is still set.
    tekst(st::RadioGroup, 1, "", "Keuze");
    tekst(st::RadioGroup, 2, "p;q;r", "Soort");
    tekst(st::CheckListBox, 1, "", "vinkjes");
    tekst(st::TabSheet, 2, "&Tweede", "tabhint");
    tekst(st::BitBtn, 1, "&Opslaan", "Sla op en sluit af");
    // The content of an edit or memo belongs to the user, so only the hint may reach it; the
    // stored text must not replace what was typed.
    tekst(st::Edit, 1, "genegeerd", "Typ hier");
    tekst(st::Memo, 1, "genegeerd", "Notities");
    tekst(st::SpeedButton, 1, "&Sluit af", "");
    tekst(st::SpeedButton, 2, "Help", "Hulp");
    tekst(st::RadioButton, 1, "Rondje", "rondhint");
    // Texts that are not the form's controls' are passed over without a word.
    tekst(st::Menu, 1, "menu");
    tekst(st::MessageBox, 1, "bericht");
    tekst(st::StatusBar, 1, "status");
    tekst(st::Lijst, 1, "lijst");
    tekst(st::ItemInLijst, 1, "kop");
    tekst(st::QRLabel, 1, "print");
    // Another language and other coordinates are not applied.
    t.tekst(TaalEngels, H, M, S, P, st::BitBtn, 1, "Save");
    // Label1 and BitBtn1 also have a text of their own at the right place, so a row applied from
    // the wrong form or language would show in the checks on those two.
    t.tekst(TaalNederlands, H, M, S, P + 1, st::Label, 1, "ander formulier");

    // Texts of kinds that are no control of the form, such as menu or status bar, do not count as
    // missing either.
    EXPECT_EQ(pas(), 0);
    EXPECT_TRUE(ui.messages.empty());

    EXPECT_EQ(f.form.windowTitle(), QStringLiteral("Test&formulier"));
    EXPECT_EQ(f.label1->text(), QStringLiteral("Regel een\nRegel twee"));
    EXPECT_EQ(f.label1->toolTip(), QString()) << "an empty stored hint clears the design hint";
    EXPECT_EQ(f.groupBox1->title(), QStringLiteral("Groep;met puntkomma"));
    EXPECT_EQ(f.groupBox1->toolTip(), QStringLiteral("groephint"));
    EXPECT_EQ(f.checkBox1->text(), QStringLiteral("&Aan"));
    EXPECT_EQ(f.checkBox1->toolTip(), QStringLiteral("aanhint"));

    ASSERT_EQ(f.combo1->count(), 3);
    EXPECT_EQ(f.combo1->itemText(0), QStringLiteral("Een"));
    EXPECT_EQ(f.combo1->itemText(2), QStringLiteral("Drie"));
    // The box stood on item 1 before the pass; filling it anew puts it on the first item.
    EXPECT_EQ(f.combo1->currentIndex(), 0);
    EXPECT_EQ(f.combo1->toolTip(), QStringLiteral("combohint"));
    ASSERT_EQ(f.combo2->count(), 2);
    EXPECT_EQ(f.combo2->itemText(0), QStringLiteral("ontwerp 1"));
    EXPECT_EQ(f.combo2->currentIndex(), 1);
    EXPECT_EQ(f.combo2->toolTip(), QStringLiteral("alleen hint"));

    EXPECT_EQ(f.lijst1->columnCount(), 3) << "more pieces than columns add no column";
    EXPECT_EQ(f.lijst1->headerItem()->text(0), QStringLiteral("A"));
    EXPECT_EQ(f.lijst1->headerItem()->text(2), QStringLiteral("C"));
    EXPECT_EQ(f.lijst2->headerItem()->text(0), QStringLiteral("X"));
    EXPECT_EQ(f.lijst2->headerItem()->text(1), QStringLiteral("k2"));
    EXPECT_EQ(f.lijst2->headerItem()->text(2), QStringLiteral("k3"));

    EXPECT_EQ(f.radio1->Items(), (QStringList{"een", "twee"}));
    EXPECT_EQ(f.radio1->ItemIndex(), 1);
    EXPECT_EQ(f.radio1->title(), QStringLiteral("Keuze"));
    // The hint of a radio group serves twice, as its title and as its tip.
    EXPECT_EQ(f.radio1->toolTip(), QStringLiteral("Keuze"));
    EXPECT_EQ(f.radio2->Items(), (QStringList{"p", "q", "r"}));
    EXPECT_EQ(f.radio2->title(), QStringLiteral("Soort"));

    EXPECT_EQ(f.check1->count(), 0) << "an empty text empties a check list box";
    EXPECT_EQ(f.check1->toolTip(), QStringLiteral("vinkjes"));

    EXPECT_EQ(f.tabs->indexOf(f.tab2), 0);
    EXPECT_EQ(f.tabs->tabText(0), QStringLiteral("&Tweede"));
    EXPECT_EQ(f.tabs->tabToolTip(0), QStringLiteral("tabhint"));
    EXPECT_EQ(f.tabs->tabText(1), QStringLiteral("Een"));

    EXPECT_EQ(f.bitBtn1->text(), QStringLiteral("&Opslaan"));
    EXPECT_EQ(f.bitBtn1->toolTip(), QStringLiteral("Sla op en sluit af"));
    EXPECT_EQ(f.edit1->text(), QStringLiteral("ingetypt"));
    EXPECT_EQ(f.edit1->toolTip(), QStringLiteral("Typ hier"));
    EXPECT_EQ(f.memo1->toPlainText(), QStringLiteral("notities"));
    EXPECT_EQ(f.memo1->toolTip(), QStringLiteral("Notities"));
    EXPECT_FALSE(f.speed1->icon().isNull());
    EXPECT_EQ(f.speed1->toolTip(), QStringLiteral("Sluit af")) << "a picture button without hint shows its text as tip";
    EXPECT_EQ(f.speed2->text(), QStringLiteral("Help"));
    EXPECT_EQ(f.speed2->toolTip(), QStringLiteral("Hulp"));
    EXPECT_EQ(f.radioButton1->text(), QStringLiteral("Rondje"));
    EXPECT_EQ(f.radioButton1->toolTip(), QStringLiteral("rondhint"));
}

TEST_F(KitFormPass, NamesAreFoundDepthFirstAndNeverInsideLeavesOrQtParts)
{
    tekst(st::Label, 2, "gevonden");
    tekst(st::Label, 5, "in de schuifruimte");
    tekst(st::Edit, 5, "", "echte Edit5");
    EXPECT_EQ(pas(), 0);
    // GroupBox1 stands before the outer Label2 in the form, so going down into it first finds the
    // inner label. One text sets one control, and the outer label keeps its caption.
    EXPECT_EQ(f.label2Binnen->text(), QStringLiteral("gevonden"));
    EXPECT_EQ(f.label2Buiten->text(), QStringLiteral("buiten"));
    EXPECT_EQ(f.label5InScroll->text(), QStringLiteral("in de schuifruimte"));
    EXPECT_EQ(f.edit5->toolTip(), QStringLiteral("echte Edit5"));
    EXPECT_EQ(f.bewerkbaar->lineEdit()->toolTip(), QString());

    // Qt's own parts of a tab widget and a scroll area are never among the controls.
    for (QWidget* w : KindControls(f.tabs))
        EXPECT_FALSE(w->objectName().startsWith(QLatin1String("qt_"))) << qPrintable(w->objectName());
    // The pages come in the order the tabs are shown, not in the order they were made.
    EXPECT_EQ(KindControls(f.tabs), (std::vector<QWidget*>{f.tab2, f.tab1}));
    EXPECT_EQ(KindControls(f.scroll), (std::vector<QWidget*>{f.label5InScroll->parentWidget()}));
    // An editable combo box and a radio group have no controls to offer, so the walk ends there
    // and nothing inside them can be found by name.
    EXPECT_TRUE(KindControls(f.bewerkbaar).empty());
    EXPECT_TRUE(KindControls(f.radio1).empty());
}

TEST_F(KitFormPass, MissingControlsAreReportedAndTheRestIsApplied)
{
    // The warning is itself a text from the table, so it needs a row at its own place and number
    // before the pass can show it.
    const tekst::Bericht& ontbreekt = tekst::Hoofdvenster::OnbekendOnderdeel;
    t.tekst(TaalNederlands, ontbreekt.plaats().Hmnu(), ontbreekt.plaats().Mnu(), ontbreekt.plaats().Smnu(), ontbreekt.plaats().Prog(),
            st::MessageBox, ontbreekt.VolgNr(), "Er ontbreekt een onderdeel;meld dit");
    tekst(st::Label, 9, "Label9 met hoofdletter");        // the control is "label9"
    tekst(st::Label, 7, "in een keuzegroep");             // inside a radio group
    tekst(st::Label, 6, "in een eigen venster");          // in a window of its own
    tekst(st::BitBtn, 1, "&Opslaan");

    // Three of the four texts have no control. Each gives one warning and one report, and the
    // fourth is still applied to its button.
    EXPECT_EQ(pas(), 3);
    ASSERT_EQ(ui.messages.size(), 3u);
    for (const auto& [soort, bericht] : ui.messages) {
        EXPECT_EQ(soort, MessageKind::Warning);
        EXPECT_EQ(bericht, QStringLiteral("Er ontbreekt een onderdeel\nmeld dit"));
    }
    EXPECT_EQ(rapporten.size(), 3u);
    EXPECT_EQ(f.label9Klein->text(), QStringLiteral("klein"));
    EXPECT_EQ(f.label7InRadio->text(), QStringLiteral("in de groep"));
    EXPECT_EQ(f.bitBtn1->text(), QStringLiteral("&Opslaan"));
}

TEST_F(KitFormPass, NoTextsLeaveTheDesignAsItIs)
{
    EXPECT_EQ(pas(), 0);
    EXPECT_EQ(f.form.windowTitle(), QStringLiteral("Ontwerp"));
    EXPECT_EQ(f.label1->toolTip(), QStringLiteral("ontwerphint"));
    EXPECT_EQ(f.combo1->count(), 2);
    // No row is something else than a row with an empty text: here the two items stay, where an
    // empty text would have removed them.
    EXPECT_EQ(f.check1->count(), 2);
}

TEST_F(KitFormPass, ALabelShowsItsShortcutMarkOnlyWithABuddy)
{
    // The label gets a name of its own, because as a second Label2 it would never be reached.
    f.label2Buiten->setObjectName(QStringLiteral("Label3"));
    f.label2Buiten->setBuddy(f.edit1);
    // Without a buddy a QLabel draws the ampersand as it stands, so the pass takes out the mark
    // itself: "&Naam" becomes "Naam" and "&&" becomes "&". With a buddy Qt interprets the marks,
    // so the text must arrive unchanged.
    tekst(st::Label, 1, "&Naam && adres;tweede");
    tekst(st::Label, 3, "&Plaats && land");
    pas();
    EXPECT_EQ(f.label1->text(), QStringLiteral("Naam & adres\ntweede"));
    EXPECT_EQ(f.label2Buiten->text(), QStringLiteral("&Plaats && land"));
}

TEST_F(KitFormPass, FillingItemsRaisesNoChangeSignal)
{
    int wissel = 0;
    // The selection really moves here, from 1 to 0, and refilling a QComboBox normally emits this
    // signal. The count stays 0 only if the pass holds signals back, so a dialog's handlers do not
    // take a change of texts for a choice by the user.
    QObject::connect(f.combo1, &QComboBox::currentIndexChanged, [&] { ++wissel; });
    tekst(st::MyComboBox, 1, "Een;Twee");
    pas();
    EXPECT_EQ(wissel, 0);
    EXPECT_EQ(f.combo1->currentIndex(), 0);
}
