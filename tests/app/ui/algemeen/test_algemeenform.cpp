// The general settings dialog over a started program: its controls and texts in both languages, the
// opening from stored settings, the save through the core, refusals, cancel, the choosers and the
// controls that act at once.
#include "algemeenhulp.h"
#include "clubbouwer.h"

#include "program/shell/ui/algemeenform.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/texts/tekstrijen.h"
#include "app/ui/lists/emailadressenform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <tuple>

namespace club::test {

namespace {

// Types into a control as the user does: the selection goes, the characters come one by one.
void Typ(QWidget* w, const QString& tekst)
{
    // The key events below go straight to the widget through sendEvent, so the typing lands even
    // where the window system has not made the dialog's window active. The focus is moved first
    // because a user would also be in the box before typing.
    w->setFocus();
    // Only a line edit has its whole text selected. In the memo the one backspace takes away at
    // most a character before the cursor, so what is typed there joins the text that was already
    // in it.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->selectAll();
    // With everything selected this one key empties a line edit, so the old text does not use up
    // the length of the box when the new characters arrive. In an empty box it does nothing.
    QKeyEvent weg(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(w, &weg);
    // One event per character lets the box judge every character separately. Setting the text in
    // one go would pass over that and would also clear the modified flag that several tests read.
    for (QChar c : tekst) {
        // The key code may be 0 because Qt's text controls insert the text the event carries, not
        // a character worked out from the code.
        QKeyEvent toets(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &toets);
    }
}

// The controls of the dialog's design by the names the text table knows them by.
QLineEdit* Edit(const TAlgemeenForm& f, int nr)
{
    // The number is the one in the design name: Edit(f, 27) asks for the line edit named "Edit27".
    // The helpers below work the same way for the other kinds of control.
    return Benoemd<QLineEdit>(f, QStringLiteral("Edit%1").arg(nr));
}
QCheckBox* CheckBox(const TAlgemeenForm& f, int nr)
{
    return Benoemd<QCheckBox>(f, QStringLiteral("CheckBox%1").arg(nr));
}
QPushButton* BitBtn(const TAlgemeenForm& f, int nr)
{
    return Benoemd<QPushButton>(f, QStringLiteral("BitBtn%1").arg(nr));
}
QLabel* Label(const TAlgemeenForm& f, int nr)
{
    return Benoemd<QLabel>(f, QStringLiteral("Label%1").arg(nr));
}
QGroupBox* GroupBox(const TAlgemeenForm& f, int nr)
{
    return Benoemd<QGroupBox>(f, QStringLiteral("GroupBox%1").arg(nr));
}
// The sheets are numbered from 1 while the pages of the tab widget count from 0, so a caller with
// a page index adds one: page 3 is "TabSheet4".
QWidget* TabSheet(const TAlgemeenForm& f, int nr)
{
    return Benoemd<QWidget>(f, QStringLiteral("TabSheet%1").arg(nr));
}

// Every control of the dialog's design: name, page (index; -1 for the top panel), the group it
// stands in (0 for none of those the design names) and whether it takes no typing.
struct Besturing {
    const char* naam;
    int pagina;
    // With 0 the group check is skipped. It makes no claim that the control stands outside a group
    // box.
    int groep;
    // Compared for line edits only. On the rows of buttons, check boxes and other kinds the value
    // is not looked at.
    bool alleenLezen;
};
// A control added to the dialog needs a row here to have its page and group checked. For example
// {"Edit34", 3, 8, true} says that Edit34 stands on TabSheet4, inside GroupBox8, and is read-only.
constexpr Besturing besturingen[] = {
    {"BitBtn1", -1, 0, false}, {"BitBtn2", -1, 0, false}, {"BitBtn3", -1, 0, false},
    {"Edit3", 0, 0, false}, {"Edit27", 0, 0, false}, {"CheckBox6", 0, 0, false}, {"CheckBox7", 0, 0, false},
    {"CheckBox2", 0, 0, false}, {"CheckBox3", 0, 0, false}, {"CheckListBox1", 0, 0, false},
    {"CheckBox4", 0, 0, false}, {"CheckBox5", 0, 0, false}, {"MyComboBox1", 0, 0, false},
    {"Label28", 0, 0, false}, {"MyComboBox2", 0, 0, false},
    {"Edit11", 1, 0, false}, {"BitBtn4", 1, 0, false}, {"Edit26", 1, 0, false},
    {"Edit1", 2, 0, true}, {"BitBtn13", 2, 0, false}, {"Edit5", 2, 0, true}, {"BitBtn14", 2, 0, false},
    {"Edit2", 2, 0, false}, {"Edit4", 2, 0, false}, {"CheckBox1", 2, 0, false}, {"CheckBox11", 2, 0, false},
    {"CheckBox17", 2, 0, false}, {"CheckBox21", 2, 0, false}, {"Edit6", 2, 0, false}, {"Edit7", 2, 0, false},
    {"Edit8", 2, 0, false}, {"Edit9", 2, 0, false}, {"Edit10", 2, 0, false},
    {"CheckBox12", 3, 0, false}, {"CheckBox13", 3, 0, false}, {"CheckBox14", 3, 0, false},
    {"CheckBox18", 3, 0, false}, {"CheckBox25", 3, 0, false},
    {"Edit33", 3, 8, false}, {"Edit34", 3, 8, true}, {"BitBtn12", 3, 8, false}, {"Edit40", 3, 8, false},
    {"CheckBox15", 3, 8, false}, {"CheckBox16", 3, 8, false}, {"CheckBox19", 3, 8, false},
    {"CheckBox20", 3, 8, false}, {"CheckBox23", 3, 8, false}, {"CheckBox26", 3, 8, false},
    {"Edit39", 3, 9, false}, {"CheckBox9", 3, 9, false}, {"CheckBox8", 3, 9, false},
    {"Edit28", 3, 10, false}, {"Edit29", 3, 10, true}, {"BitBtn8", 3, 10, false}, {"CheckBox10", 3, 10, false},
    {"Edit30", 3, 10, true}, {"BitBtn9", 3, 10, false},
    {"Edit14", 3, 11, false}, {"Edit15", 3, 11, true}, {"BitBtn5", 3, 11, false}, {"Edit31", 3, 11, false},
    {"Edit32", 3, 11, true}, {"BitBtn11", 3, 11, false}, {"Edit16", 3, 11, true}, {"BitBtn10", 3, 11, false},
    {"Memo1", 4, 0, false}, {"Edit12", 4, 0, false}, {"Edit13", 4, 0, false},
    {"Edit21", 5, 0, false}, {"Edit22", 5, 0, false}, {"BitBtn6", 5, 0, false}, {"Edit23", 5, 0, false},
    {"Edit18", 6, 0, false}, {"Edit19", 6, 0, false}, {"Edit20", 6, 0, false}, {"Edit24", 6, 0, false},
    {"CheckBox24", 6, 0, false}, {"CheckBox27", 6, 0, false},
    {"Edit17", 7, 0, true}, {"Edit25", 7, 0, false}, {"BitBtn7", 7, 0, false}, {"Edit38", 7, 0, false},
    {"BitBtn18", 7, 0, false}, {"CheckBox22", 7, 0, false},
    {"Edit35", 7, 16, false}, {"BitBtn15", 7, 16, false}, {"Edit36", 7, 16, false}, {"BitBtn16", 7, 16, false},
    {"Edit37", 7, 16, false}, {"BitBtn17", 7, 16, false},
};

// The kind of text a control's name asks for (kind 6 also serves the swatches), 0 for none.
int SoortVan(const QString& naam)
{
    for (int soort : {1, 2, 3, 4, 5, 6, 8, 10, 19}) {
        const QString prefix = ObjectPrefix(soort);
        // The prefix must be followed by a digit, so a name that merely begins with the same
        // letters gets no kind. The length is compared first because at() may not read past the
        // end of the name.
        if (naam.startsWith(prefix) && naam.size() > prefix.size() && naam.at(prefix.size()).isDigit())
            return soort;
    }
    // Widgets without a design name, such as the inner parts Qt makes for its own controls, end
    // here, and the caller passes over them.
    return 0;
}

// Reads the background from the active colour group by name, so the answer is the same whether or
// not the window is active and whether or not the box is enabled.
QColor Staal(const TAlgemeenForm& f, int nr)
{
    return Edit(f, nr)->palette().color(QPalette::Active, QPalette::Base);
}

// The parameter is the language number, which is also the index in the language box: 1 is Dutch
// and 2 is English, with entry 0 for the request to choose one.
class AlgemeenuiForm : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(AlgemeenuiForm, EveryControlOnItsPageFoundByTheTextPass)
{
    const int taal = GetParam();
    AlgemeenOmgeving o(taal);
    // Stands before the dialog, because the text pass already runs while the dialog is built and
    // its warnings have to be caught from then on.
    Waarschuwingen waarschuwingen;
    TAlgemeenForm f(*o.p, o.d);

    // The text pass found a control for every text, at the opening and again now.
    EXPECT_TRUE(o.ui.messages.empty()) << o.neemMeldingen().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(f.taalKeuze->currentIndex(), taal);
    EXPECT_EQ(LeesObjectTekst(*o.p, tekst::Algemeen::plaats, &f), 0);
    for (const QString& w : Waarschuwingen::lijst())
        EXPECT_FALSE(w.contains(QStringLiteral("has no control"))) << w.toStdString();

    for (const Besturing& b : besturingen) {
        // A missing name ends the test at the assertion below, since the checks after it use the
        // pointer.
        QWidget* c = ZoekObject(&f, QString::fromLatin1(b.naam));
        ASSERT_NE(c, nullptr) << b.naam;
        // A control of the top panel has no sheet to be looked up in, so for index -1 the check is
        // turned round: it may not be inside the tab widget at all.
        if (b.pagina >= 0) {
            EXPECT_TRUE(TabSheet(f, b.pagina + 1)->isAncestorOf(c)) << b.naam;
        } else {
            EXPECT_FALSE(f.paginas->isAncestorOf(c)) << b.naam;
        }
        if (b.groep > 0) {
            EXPECT_TRUE(GroupBox(f, b.groep)->isAncestorOf(c)) << b.naam;
        }
        if (auto* e = qobject_cast<QLineEdit*>(c)) {
            EXPECT_EQ(e->isReadOnly(), b.alleenLezen) << b.naam;
        }
    }
    // Tabbing reaches a box before the chooser beside it.
    std::map<QWidget*, int> volgorde;
    int positie = 0;
    // Qt's focus chain is a ring, so the walk ends on coming back to the dialog. The limit of 1000
    // ends it as well should the chain not lead back.
    for (QWidget* w = f.nextInFocusChain(); w != &f && positie < 1000; w = w->nextInFocusChain())
        volgorde[w] = positie++;
    // Each row is an order on one page and may leave out controls in between. {"Edit11",
    // "BitBtn4", "Edit26"} gives two comparisons: Edit11 before BitBtn4, and BitBtn4 before
    // Edit26.
    const std::vector<const char*> rijen[] = {
        {"Edit11", "BitBtn4", "Edit26"},
        {"Edit1", "BitBtn13", "Edit5", "BitBtn14", "Edit2"},
        {"Edit33", "BitBtn12", "Edit40"},
        {"Edit28", "BitBtn8", "CheckBox10", "Edit30", "BitBtn9"},
        {"Edit14", "BitBtn5", "Edit31", "BitBtn11", "Edit16", "BitBtn10"},
        {"Edit21", "Edit22", "BitBtn6", "Edit23"},
        {"Edit25", "BitBtn7", "Edit38", "BitBtn18", "CheckBox22", "Edit35", "BitBtn15", "Edit36", "BitBtn16",
         "Edit37", "BitBtn17"},
    };
    // Comparing neighbours is enough, as the order carries on along the row. A control that is not
    // in the focus chain makes at() throw, which fails the test instead of counting as position 0.
    for (const auto& rij : rijen)
        for (size_t i = 1; i < rij.size(); ++i)
            EXPECT_LT(volgorde.at(ZoekObject(&f, QString::fromLatin1(rij[i - 1]))),
                      volgorde.at(ZoekObject(&f, QString::fromLatin1(rij[i]))))
                << rij[i - 1] << " before " << rij[i];
    // The dialog is not shown in this test, so isVisible() would be false for every control.
    // isVisibleTo() tells whether the control would appear once the dialog does.
    EXPECT_FALSE(Label(f, 28)->isVisibleTo(&f));
    EXPECT_FALSE(f.verborgenKeuze->isVisibleTo(&f));
    // The heading and list groups stand at the bottom of the lists group.
    EXPECT_TRUE(GroupBox(f, 9)->isAncestorOf(GroupBox(f, 10)));
    EXPECT_TRUE(GroupBox(f, 9)->isAncestorOf(GroupBox(f, 11)));
    EXPECT_TRUE(f.opslaanKnop->isDefault());

    // The pages and the language entries in this language.
    EXPECT_EQ(f.paginas->count(), 8);
    // The texts of the tabs are numbered from 1 and the tabs from 0, hence i + 1.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(f.paginas->tabText(i), o.p->teksten.Lees(taal, 1, 1, 1, 0, 4, i + 1).Tekst) << i;
    EXPECT_EQ(f.windowTitle(), o.p->teksten.Lees(taal, 1, 1, 1, 0, 7, 0).Tekst);
    // The request to choose a language, Dutch and English. The last entry reads "English" in both
    // languages, so someone who cannot read the current one still finds it.
    ASSERT_EQ(f.taalKeuze->count(), 3);
    EXPECT_EQ(f.taalKeuze->itemText(2), QStringLiteral("English"));

    // The other way round: every control that carries a text name has its text in this language,
    // so no design caption is left over in the other language.
    std::set<QString> metTekst;
    // Turns the rows of the text table into control names, the prefix of the kind followed by the
    // number, as in "CheckBox2", so they can be compared with the object names of the widgets.
    for (const ObjectTekstRegel& r : o.p->teksten.ObjectTekstRegels(taal, tekst::Algemeen::plaats))
        metTekst.insert(ObjectPrefix(r.SoortTekstItem) + QString::number(r.VolgNr));
    int gezien = 0;
    for (QWidget* w : f.findChildren<QWidget*>()) {
        const QString naam = w->objectName();
        // These two bear names of a kind that has texts but are excused from having one. Label28
        // is the label found hidden above.
        if (SoortVan(naam) == 0 || naam == QStringLiteral("Label28") || naam == QStringLiteral("MyComboBox2"))
            continue;
        EXPECT_TRUE(metTekst.count(naam)) << "no text for " << naam.toStdString();
        ++gezien;
    }
    // Guards the loop itself: if no widget were found, or SoortVan knew none of the names, there
    // would be nothing to fail and the test would pass without having checked a control.
    EXPECT_GT(gezien, 100);
}

TEST_P(AlgemeenuiForm, LayoutFitsEightHundredPixelsInThisLanguage)
{
    AlgemeenOmgeving o(GetParam());
    o.voegCompetitieToe(QStringLiteral("Snelschaakcompetitie op vrijdagavond"), true);
    TAlgemeenForm f(*o.p, o.d);
    // Sizes and positions are settled only when the dialog is shown and its events are handled.
    // Measured before that, the controls would still have provisional geometry.
    f.show();
    QApplication::processEvents();
    // The width is meant at 96 dots per inch and grows with the screen: at 120 dots per inch 800
    // becomes 800 * 120 / 96 = 1000 pixels.
    EXPECT_EQ(f.width(), qRound(800 * f.logicalDpiX() / 96.0));
    // One pixel of room is left for rounding. At 120 dots per inch 410 becomes 512.5, which rounds
    // to 513, and a height of 512 is still accepted.
    EXPECT_GE(f.height(), qRound(410 * f.logicalDpiX() / 96.0) - 1);

    for (int i = 0; i < f.paginas->count(); ++i) {
        // A page of a tab widget gets its final layout when it is shown, so each one is brought to
        // the front and its events are handled before anything on it is measured.
        f.paginas->setCurrentIndex(i);
        QApplication::processEvents();
        QWidget* pagina = f.paginas->widget(i);
        const QRect binnen = pagina->rect();
        for (QWidget* w : pagina->findChildren<QWidget*>()) {
            // Hidden controls have no meaningful place. Unnamed widgets and those whose name
            // begins with "qt_" are inner parts of Qt's controls, not parts of the design.
            if (!w->isVisibleTo(pagina) || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // A control in a group box has a position relative to that box, so it is translated to
            // the page before it is compared with the page's rectangle.
            const QRect r(w->mapTo(pagina, QPoint(0, 0)), w->size());
            EXPECT_TRUE(binnen.contains(r)) << w->objectName().toStdString() << " leaves page " << i;
            // Captions are not cut off.
            if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w)) {
                EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
            }
            if (auto* l = qobject_cast<QLabel*>(w)) {
                // Labels are held to the stricter preferred width, because the minimum of a label
                // that wraps its text can be much narrower than the text on one line.
                EXPECT_GE(l->width(), l->sizeHint().width()) << l->objectName().toStdString();
            }
        }
    }
    // Folder boxes of both groups of the database page line up.
    EXPECT_EQ(Edit(f, 25)->mapTo(&f, QPoint()).x(), Edit(f, 35)->mapTo(&f, QPoint()).x());
}

// The list of the club's competitions showed a name of 60 letters cut, behind a scroll bar sideways: it
// stands whole, beside the scroll bar of a list longer than four, and inside its page.
TEST_P(AlgemeenuiForm, ACompetitionOfSixtyLettersStandsWholeInTheList)
{
    const QString naam = QStringLiteral("Snelschaakcompetitie op de vrijdagavond in het clubgebouw WW");
    // Ties the literal to the length the test is named for, so a change to the name cannot quietly
    // make the test easier.
    ASSERT_EQ(naam.size(), 60);
    // One count on either side of the four rows the list shows without scrolling: 2 gives no
    // vertical scroll bar, 6 gives one that takes width away from the names.
    for (const int competities : {2, 6}) {
        AlgemeenOmgeving o(GetParam());
        // Counting begins at 2 because the environment already has a first competition. With 6 the
        // loop adds "Rapid 2" to "Rapid 5" and then the long name as the last.
        for (int k = 2; k <= competities; ++k)
            o.voegCompetitieToe(k == competities ? naam : QStringLiteral("Rapid %1").arg(k), true);
        // The list is visible only with the internal competition on, and widths measured on a
        // hidden list would say nothing.
        o.zetAlgemeen([](TAlgemeen& a) { a.Internecompetitie = true; });
        TAlgemeenForm f(*o.p, o.d);
        f.show();
        QApplication::processEvents();
        TCheckListBox* lijst = f.verantwoordelijkeCompetities;
        ASSERT_EQ(lijst->count(), competities);
        ASSERT_TRUE(lijst->isVisible());
        EXPECT_FALSE(lijst->horizontalScrollBar()->isVisible()) << competities;
        EXPECT_EQ(lijst->verticalScrollBar()->isVisible(), competities > 4);
        const QListWidgetItem* lang = lijst->item(competities - 1);
        // The row begins with its number, such as "6. ", so only the end of the text is compared
        // with the name.
        EXPECT_TRUE(lang->text().endsWith(naam));
        // The widest item as the list's own delegate draws it: check box, number and name.
        EXPECT_GE(lijst->viewport()->width(), lijst->sizeHintForColumn(0)) << competities;
        QWidget* pagina = f.paginas->widget(0);
        // A list that had been widened for the long name could pass the checks above and still
        // stick out of the page, so its place is checked as well.
        EXPECT_TRUE(pagina->rect().contains(QRect(lijst->mapTo(pagina, QPoint()), lijst->size()))) << competities;
    }
}

// The last argument names the runs, so a failure ends in Dutch or English instead of an index that
// has to be looked up.
INSTANTIATE_TEST_SUITE_P(Talen, AlgemeenuiForm, ::testing::Values(TaalNederlands, TaalEngels),
                         [](const auto& info) { return info.param == TaalEngels ? "English" : "Dutch"; });

TEST(AlgemeenuiOpenen, ShowsTheStoredSettings)
{
    AlgemeenOmgeving o;
    // The environment begins with one competition that the club is responsible for. This adds a
    // second without that responsibility, so the list has both a ticked and an unticked row.
    o.voegCompetitieToe(QStringLiteral("Snelschaken"), false);
    // The changes are made on a copy of the stored record, so fields that are not named below keep
    // valid values when the whole record is written.
    TAlgemeen a = o.opgeslagen();
    a.Maand = 8;
    a.LeeftijdSeniorenVanaf = 21;
    a.ExportXML = true;
    a.Internecompetitie = true;
    a.Financieleregistratie = true;
    a.AantalSchermRegels = 33;
    a.LetterGrootte = 11;
    a.LetterGrootteKop = 15;
    a.AantalKolommen = 3;
    a.HTMLWebsiteBackgrnd = QStringLiteral("FFFF00");
    a.HTMLBackgrnd = QStringLiteral("00FFFF");
    a.HTMLEvenBackgrnd = QStringLiteral("102030");
    a.HTMLHeaderBackgrnd = QStringLiteral("800000");
    a.HTMLTransparant = true;
    a.HTMLHeaderKleurisLijstKleur = false;
    a.Kruistabelopwebsite = true;
    a.AcceptGiroTekst = {QStringLiteral("Contributie seizoen"), QStringLiteral("Schaakclub De Toren")};
    a.Wachtwoord = QStringLiteral("geheim");
    a.ToonWachtwoord = false;
    a.SMTPServer = QStringLiteral("smtp.detoren.nl");
    a.Write(o.p->db);
    // Reading the record back brings the settings in memory in line with the database before the
    // dialog is built.
    o.p->AlgemeneGegevens.Read(o.p->db);

    TAlgemeenForm f(*o.p, o.d);
    EXPECT_EQ(Edit(f, 3)->text(), QStringLiteral("8"));
    EXPECT_EQ(Edit(f, 27)->text(), QStringLiteral("21"));
    EXPECT_TRUE(CheckBox(f, 7)->isChecked());
    EXPECT_FALSE(CheckBox(f, 6)->isChecked());
    EXPECT_TRUE(CheckBox(f, 3)->isChecked());
    EXPECT_TRUE(CheckBox(f, 5)->isChecked());
    EXPECT_EQ(Edit(f, 26)->text(), QStringLiteral("33"));
    EXPECT_EQ(Edit(f, 1)->text(), QStringLiteral("11"));
    EXPECT_EQ(Edit(f, 5)->text(), QStringLiteral("15"));
    EXPECT_EQ(Edit(f, 6)->text(), QStringLiteral("3"));
    EXPECT_TRUE(CheckBox(f, 16)->isChecked());
    // The setting is a list of lines and the memo holds one text, so the lines come back joined by
    // a line end.
    EXPECT_EQ(f.acceptgiroTekst->toPlainText(), QStringLiteral("Contributie seizoen\nSchaakclub De Toren"));
    EXPECT_EQ(Edit(f, 21)->text(), QStringLiteral("smtp.detoren.nl"));
    EXPECT_EQ(Edit(f, 17)->text(), a.DataBaseVersie);
    EXPECT_EQ(Edit(f, 25)->text(), o.p->mappen.DBPath);
    EXPECT_EQ(Edit(f, 35)->text(), o.p->mappen.FilePath);
    EXPECT_EQ(f.taalKeuze->currentIndex(), 1);
    EXPECT_EQ(f.paginas->currentIndex(), 0);

    // Nothing counts as typed yet.
    for (int nr : {3, 27, 26, 1, 33, 14, 19, 25, 35})
        EXPECT_FALSE(Edit(f, nr)->isModified()) << nr;
    EXPECT_FALSE(f.acceptgiroTekst->document()->isModified());

    // The password as asterisks.
    EXPECT_EQ(Edit(f, 19)->text(), QStringLiteral("geheim"));
    // displayText() gives what is drawn on the screen, while text() still holds the password. The
    // mask is an asterisk for each letter, so six letters give six of them.
    EXPECT_EQ(Edit(f, 19)->displayText(), QStringLiteral("******"));

    // Swatches: the website's colour; the list colours off (transparent), the heading colour on.
    EXPECT_EQ(Staal(f, 34), QColor(255, 255, 0));
    EXPECT_EQ(Staal(f, 29), QColor(128, 0, 0));
    EXPECT_EQ(Staal(f, 15), f.palette().color(QPalette::Window));
    for (const char* naam : {"Edit14", "BitBtn5", "Edit31", "BitBtn11"})
        EXPECT_FALSE(ZoekObject(&f, QString::fromLatin1(naam))->isEnabled()) << naam;
    EXPECT_TRUE(Edit(f, 28)->isEnabled());
    EXPECT_TRUE(BitBtn(f, 8)->isEnabled());

    // The competitions of the season, numbered from 1, ticked where the club is responsible.
    ASSERT_EQ(f.verantwoordelijkeCompetities->count(), 2);
    EXPECT_EQ(f.verantwoordelijkeCompetities->item(1)->text(), QStringLiteral("2. Snelschaken"));
    EXPECT_TRUE(f.verantwoordelijkeCompetities->item(0)->text().startsWith(QStringLiteral("1. ")));
    EXPECT_TRUE(f.verantwoordelijkeCompetities->Checked(0));
    EXPECT_FALSE(f.verantwoordelijkeCompetities->Checked(1));
    EXPECT_TRUE(f.verantwoordelijkeCompetities->isVisibleTo(&f));
}

// The dialog's table holds every setting the dialog edits once, so that a setting added to the record
// without a control (or with two) shows here; the versions and the fonts' names, styles and colours,
// which the font choosers set with the size, have none. Each control is of its field's kind, and
// every folder has its box.
TEST(AlgemeenuiOpenen, EveryEditedSettingHasOneControlOfItsKind)
{
    AlgemeenOmgeving o;
    TAlgemeenForm f(*o.p, o.d);
    // Fields are told apart by the address of their description. The dialog's table and the field
    // list must therefore refer to the same objects, as a copy would count as another field.
    // StartSorterenOp is in this set too: it is a setting without a control in this dialog.
    std::set<const Field<TAlgemeen>*> zonder{&fieldOf<&TAlgemeen::TekstVersie>(), &fieldOf<&TAlgemeen::TekstVersieNL>(),
                                             &fieldOf<&TAlgemeen::TekstVersieEN>(),
                                             &fieldOf<&TAlgemeen::LaatstGetoondeVersie>(),
                                             &fieldOf<&TAlgemeen::StartSorterenOp>()};
    for (const Lettertype& l : Lettertypen()) {
        zonder.insert(&l.naam);
        zonder.insert(&l.stijl);
        // The colour is a pointer because not every font has a colour setting, and a null may not
        // end up in the set.
        if (l.kleur)
            zonder.insert(l.kleur);
    }
    std::map<const Field<TAlgemeen>*, int> besturingen;
    for (size_t i = 0; i < f.Velden().Tabel().size(); ++i) {
        const Field<TAlgemeen>& veld = f.Velden().Tabel()[i].veld;
        // Counting, rather than noting presence, is what makes a setting with two controls show:
        // it ends at 2 where 1 is expected.
        ++besturingen[&veld];
        QWidget* c = f.Velden().Besturing(i);
        SCOPED_TRACE(veld.column.toStdString());
        // Each of these comparisons works both ways: a yes/no field must have a check box, and a
        // check box may not belong to a field of another kind.
        EXPECT_EQ(qobject_cast<QCheckBox*>(c) != nullptr, veld.kind == FieldKind::YesNo);
        EXPECT_EQ(qobject_cast<QComboBox*>(c) != nullptr, veld.kind == FieldKind::Choice);
        EXPECT_EQ(qobject_cast<QPlainTextEdit*>(c) != nullptr, veld.kind == FieldKind::Lines);
    }
    // Goes through the fields of the record, not through the table, so a field the dialog forgot
    // is met as well. The map gives 0 for a field it has not counted.
    for (const Field<TAlgemeen>& veld : fieldsOf<TAlgemeen>().fields)
        EXPECT_EQ(besturingen[&veld], zonder.count(&veld) ? 0 : 1) << veld.column.toStdString();
    // Folders are not fields of the settings record and so are missing from the table above. Their
    // boxes are compared with the input the core fills from the program.
    const AlgemeenInvoer opgeslagen = VulAlgemeenInvoer(*o.p);
    for (AlgemeenMap map : {AlgemeenMap::DBPath, AlgemeenMap::DBBackupPath, AlgemeenMap::FilePath,
                            AlgemeenMap::ExportPath, AlgemeenMap::WebsitePath})
        EXPECT_EQ(f.MapVak(map)->text(), opgeslagen.Map(map).tekst) << int(map);
}

// The dialog opens with the keyboard focus in the first box of its first page, not on the save button
// that the first blank typed would press.
TEST(AlgemeenuiOpenen, OpensWithTheFocusInItsFirstBox)
{
    AlgemeenOmgeving o;
    TAlgemeenForm f(*o.p, o.d);
    f.show();
    // Qt reports no focus widget for the application while none of its windows is active, so the
    // test has to wait for the activation before it asks.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(qobject_cast<QPushButton*>(focus), nullptr) << focus->objectName().toStdString();
    EXPECT_TRUE(f.paginas->widget(0)->isAncestorOf(focus)) << focus->objectName().toStdString();
}

TEST(AlgemeenuiOpenen, CompetitionListOnlyWithInternalCompetitionAndSeveralCompetitions)
{
    struct Geval {
        bool tweeCompetities;
        bool intern;
        bool zichtbaar;
    };
    // The four combinations of the two conditions. Only the last, with both of them true, shows
    // the list at the opening.
    for (const Geval g : {Geval{false, true, false}, Geval{false, false, false}, Geval{true, false, false},
                          Geval{true, true, true}}) {
        AlgemeenOmgeving o;
        if (g.tweeCompetities)
            o.voegCompetitieToe(QStringLiteral("Rapid"), true);
        o.zetAlgemeen([&](TAlgemeen& a) { a.Internecompetitie = g.intern; });
        TAlgemeenForm f(*o.p, o.d);
        // Noted before the click, to see that showing or hiding the list does not change the
        // height of the dialog.
        const int hoogte = f.height();
        EXPECT_EQ(f.verantwoordelijkeCompetities->isVisibleTo(&f), g.zichtbaar) << g.tweeCompetities << g.intern;
        // Ticking the internal competition shows the list where there are several competitions.
        CheckBox(f, 3)->click();
        // The click has turned the internal competition round, so the expectation uses the
        // opposite of g.intern. With two competitions a start at off now shows the list, and a
        // start at on hides it.
        EXPECT_EQ(f.verantwoordelijkeCompetities->isVisibleTo(&f), g.tweeCompetities && !g.intern) << g.tweeCompetities << g.intern;
        EXPECT_EQ(f.height(), hoogte);
    }
}

TEST(AlgemeenuiOpslaan, WritesAChangedFieldThroughTheCoreAndCloses)
{
    AlgemeenOmgeving o;
    // The chooser of the list colour is disabled while the background is transparent, and a click
    // on a disabled button does nothing.
    o.zetAlgemeen([](TAlgemeen& a) { a.HTMLTransparant = false; });
    const TAlgemeen voor = o.opgeslagen();
    TAlgemeenForm f(*o.p, o.d);
    // Opened with show() and not with exec(), the dialog does not wait in an event loop of its
    // own. The test goes on, presses the buttons and reads result() afterwards.
    f.show();
    // Takes the place of the colour dialog, which would wait for a user. A colour stands for OK
    // and an empty optional for cancel.
    f.kiezers.kleur = [](QWidget*, const QColor&) { return std::optional<QColor>(QColor(255, 255, 0)); };

    Typ(Edit(f, 27), QStringLiteral("19"));
    CheckBox(f, 13)->click();
    // Goes through the chooser above and puts its colour in Edit14, the box of HTMLBackgrnd.
    BitBtn(f, 5)->click();
    Typ(Edit(f, 23), QStringLiteral("secretaris@detoren.nl"));
    f.opslaanKnop->click();

    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(o.ui.messages.empty()) << o.neemMeldingen().join(QStringLiteral(" | ")).toStdString();
    const TAlgemeen na = o.opgeslagen();
    EXPECT_EQ(na.LeeftijdSeniorenVanaf, 19);
    EXPECT_EQ(na.GeenKopInHTML, !voor.GeenKopInHTML);
    EXPECT_EQ(na.EigenEmail, QStringLiteral("secretaris@detoren.nl"));
    EXPECT_EQ(na.HTMLBackgrnd, QStringLiteral("FFFF00"));
    // Everything else as it was.
    TAlgemeen verwacht = voor;
    verwacht.LeeftijdSeniorenVanaf = 19;
    verwacht.GeenKopInHTML = !voor.GeenKopInHTML;
    verwacht.EigenEmail = na.EigenEmail;
    verwacht.HTMLBackgrnd = na.HTMLBackgrnd;
    // Comparing whole records also shows a field that was changed by accident, which checks of
    // single fields would miss.
    EXPECT_TRUE(na == verwacht);
    // The settings in memory must follow the database, since the program goes on working with them
    // after the dialog has closed.
    EXPECT_TRUE(o.p->AlgemeneGegevens == na);
}

TEST(AlgemeenuiOpslaan, NothingChangedWritesNothingAndCloses)
{
    AlgemeenOmgeving o;
    const TAlgemeen voor = o.opgeslagen();
    TAlgemeenForm f(*o.p, o.d);
    f.show();
    // A save without changes also ends as accepted, so the caller cannot tell from the result
    // whether anything was written.
    f.opslaanKnop->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(o.ui.messages.empty());
    EXPECT_TRUE(o.opgeslagen() == voor);
}

TEST(AlgemeenuiOpslaan, RefusalKeepsTheDialogOpenOnThePageOfTheControl)
{
    // A number out of its range goes back to the stored value; a colour code and the cell spacing
    // stay as typed, for the user to correct.
    struct Geval {
        const char* besturing;
        const char* tekst;
        int pagina;
        tekst::Bericht bericht;
        // Points to the field whose stored value must be back in the box after the refusal, or is
        // null where the typed text stays.
        int TAlgemeen::*teruggezet;
    };
    // The numbers lie just outside their range, such as 0 and 13 for a month of 1 to 12. The
    // colour codes have five and four digits where six are needed.
    const Geval gevallen[] = {
        {"Edit3", "13", 0, tekst::Algemeen::BeginMaandOngeldig, &TAlgemeen::Maand},
        {"Edit3", "0", 0, tekst::Algemeen::BeginMaandOngeldig, &TAlgemeen::Maand},
        {"Edit26", "9", 1, tekst::Algemeen::SchermRegels, &TAlgemeen::AantalSchermRegels},
        {"Edit2", "101", 2, tekst::Algemeen::RegelsPerPagina, &TAlgemeen::AantalRegels},
        {"Edit6", "11", 2, tekst::Algemeen::EtikettenNaastElkaar, &TAlgemeen::AantalKolommen},
        {"Edit14", "FFF00", 3, tekst::Algemeen::KleurOngeldig, nullptr},
        {"Edit33", "FFFF", 3, tekst::Algemeen::KleurOngeldig, nullptr},
        {"Edit39", "101", 3, tekst::Algemeen::Celafstand, nullptr},
        {"Edit12", "101", 4, tekst::Algemeen::AcceptgiroBovenmarge, &TAlgemeen::AantalMMBovenmargeAccept},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.besturing) + " " + g.tekst);
        AlgemeenOmgeving o;
        // Edit14 is disabled while the list background is transparent, so the case of its colour
        // code needs the switch off.
        o.zetAlgemeen([](TAlgemeen& a) { a.HTMLTransparant = false; });
        const TAlgemeen voor = o.opgeslagen();
        TAlgemeenForm f(*o.p, o.d);
        f.show();
        auto* e = qobject_cast<QLineEdit*>(ZoekObject(&f, QString::fromLatin1(g.besturing)));
        ASSERT_NE(e, nullptr);
        // A valid change on another page first: it is not saved either.
        Typ(Edit(f, 23), QStringLiteral("ander@detoren.nl"));
        Typ(e, QString::fromLatin1(g.tekst));
        // None of the cases stands on page 6, so the page index checked below can be right only if
        // the refusal moved the dialog there.
        f.paginas->setCurrentIndex(6);
        f.opslaanKnop->click();

        EXPECT_TRUE(f.isVisible());
        // An unfinished dialog has result 0, the same value as Rejected. The visibility check
        // before this one is what tells an open dialog from a cancelled one.
        EXPECT_EQ(f.result(), 0);
        EXPECT_EQ(o.neemMeldingen(), QStringList{o.bericht(g.bericht)});
        // Without this a message missing from the text table would pass, as an empty text shown
        // would equal the empty text expected.
        EXPECT_FALSE(o.bericht(g.bericht).isEmpty());
        EXPECT_EQ(f.paginas->currentIndex(), g.pagina);
        // Asks the dialog for its own focus widget, which is remembered even while the window is
        // not the active one.
        EXPECT_EQ(f.focusWidget(), e);
        if (g.teruggezet) {
            EXPECT_EQ(e->text(), QString::number(voor.*g.teruggezet));
            // A box put back to its stored value counts as untouched again, while a box that kept
            // its wrong text still counts as typed in.
            EXPECT_FALSE(e->isModified());
        } else {
            EXPECT_EQ(e->text(), QString::fromLatin1(g.tekst));
            EXPECT_TRUE(e->isModified());
        }
        EXPECT_TRUE(o.opgeslagen() == voor);

        // Corrected, the next press saves both changes.
        Typ(e, QString::number(voor.*(g.teruggezet ? g.teruggezet : &TAlgemeen::RuimteTussenCellen)));
        // Where no field was put back, the call above typed the stored cell spacing. That suits
        // Edit39 but is no colour, so the colour boxes get a valid code of six digits instead.
        if (g.bericht == tekst::Algemeen::KleurOngeldig)
            Typ(e, QStringLiteral("C0C0C0"));
        f.opslaanKnop->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        // The address typed before the refusal is saved by the second press without being typed
        // again, so the refusal left the other boxes alone.
        EXPECT_EQ(o.opgeslagen().EigenEmail, QStringLiteral("ander@detoren.nl"));
    }
}

TEST(AlgemeenuiOpslaan, NoCompetitionOfTheClubIsRefusedAtTheList)
{
    AlgemeenOmgeving o;
    o.voegCompetitieToe(QStringLiteral("Rapid"), false);
    o.zetAlgemeen([](TAlgemeen& a) { a.Internecompetitie = true; });
    TAlgemeenForm f(*o.p, o.d);
    f.show();
    f.paginas->setCurrentIndex(7);
    // The added competition was not the club's to begin with, so without this first tick no
    // competition is left to be responsible for.
    f.verantwoordelijkeCompetities->setChecked(0, false);
    f.opslaanKnop->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(o.neemMeldingen(), QStringList{o.bericht(tekst::Algemeen::GeenVerantwoordelijkheid)});
    EXPECT_EQ(f.paginas->currentIndex(), 0);
    EXPECT_EQ(f.focusWidget(), f.verantwoordelijkeCompetities);
    // Gegevens counts from 1 and the list from 0, so this is the competition of the row just
    // unticked. It keeps its responsibility in memory because the save was refused.
    EXPECT_TRUE(o.p->Competitiegegevens.Gegevens[1].VerantwoordelijkVoorGroep);
}

TEST(AlgemeenuiOpslaan, StartMonthMovingTodaysSeasonAsksTheSeasonChoice)
{
    // August to March on 10 April of the next year: today falls in a season without data.
    for (Answer antwoord : {Answer::Cancel, Answer::Yes}) {
        SCOPED_TRACE(antwoord == Answer::Yes ? "move" : "cancel");
        AlgemeenOmgeving o;
        const int jaar = o.p->sel.HuidigJaar;
        o.zetAlgemeen([](TAlgemeen& a) { a.Maand = 8; });
        // The start month is kept in the selection as well as in the settings, so both are set to
        // give the program one consistent starting point.
        o.p->sel.BeginMaand = 8;
        // A fixed date keeps the test independent of the clock. With seasons from August, 10 April
        // of jaar + 1 still belongs to season jaar. With seasons from March it already belongs to
        // season jaar + 1.
        o.p->Vandaag = QDate(jaar + 1, 4, 10);
        // The season choice is a service of the environment and not a message box. Its answer is
        // set here, and the question is found in the log.
        o.d.kopieerJaar = antwoord;
        TAlgemeenForm f(*o.p, o.d);
        f.show();
        Typ(Edit(f, 3), QStringLiteral("3"));
        f.paginas->setCurrentIndex(5);
        f.opslaanKnop->click();
        EXPECT_TRUE(o.d.log.contains(QStringLiteral("KopieerJaarVraag")));
        EXPECT_TRUE(o.ui.messages.empty());
        auto seizoenen = [&] {
            // A lambda, so the count is made at the moment of the call, after the save. A row for
            // jaar + 1 exists only when the move was accepted.
            return o.p->db.scalar(QStringLiteral("SELECT COUNT(*) FROM Jaargeg WHERE Jaar = :Jaar"),
                                  {{QStringLiteral("Jaar"), jaar + 1}}).toInt();
        };
        // Cancel must leave the month, the current year and the table of seasons as they were. A
        // season made before the answer was known would show here as a count of 1.
        if (antwoord == Answer::Cancel) {
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.paginas->currentIndex(), 0);
            EXPECT_EQ(f.focusWidget(), Edit(f, 3));
            EXPECT_EQ(o.opgeslagen().Maand, 8);
            EXPECT_EQ(o.p->sel.HuidigJaar, jaar);
            EXPECT_EQ(seizoenen(), 0);
        } else {
            EXPECT_EQ(f.result(), QDialog::Accepted);
            EXPECT_EQ(o.opgeslagen().Maand, 3);
            EXPECT_EQ(o.p->sel.HuidigJaar, jaar + 1);
            EXPECT_EQ(seizoenen(), 1);
            EXPECT_TRUE(o.d.log.contains(QStringLiteral("Titel")));
        }
    }
}

TEST(AlgemeenuiOpslaan, NoLanguageChosenIsRefusedOnTheFirstPage)
{
    AlgemeenOmgeving o;
    const TAlgemeen voor = o.opgeslagen();
    TAlgemeenForm f(*o.p, o.d);
    f.show();
    f.paginas->setCurrentIndex(3);
    f.taalKeuze->setCurrentIndex(0);
    // Entry 0 is the request to choose and no language, so picking it leaves the program in Dutch
    // until the save refuses it.
    EXPECT_EQ(o.p->sel.HuidigeTaal, TaalNederlands);
    f.opslaanKnop->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(o.neemMeldingen(), QStringList{o.bericht(tekst::Algemeen::GeenTaal)});
    EXPECT_EQ(f.paginas->currentIndex(), 0);
    EXPECT_EQ(f.focusWidget(), f.taalKeuze);
    EXPECT_TRUE(o.opgeslagen() == voor);
}

TEST(AlgemeenuiOpslaan, PrintFontLargerThanItsRangeIsRefusedWithTheChosenSizeShown)
{
    AlgemeenOmgeving o;
    TAlgemeenForm f(*o.p, o.d);
    f.show();
    QFont gevraagd;
    f.kiezers.letter = [&](QWidget*, const QFont& begin) {
        // Keeps the font the dialog proposes, to check below that the chooser opens at the size
        // now in force.
        gevraagd = begin;
        QFont l(QStringLiteral("DejaVu Serif"));
        l.setPointSize(24);
        l.setBold(true);
        return std::optional<QFont>(l);
    };
    BitBtn(f, 13)->click();
    EXPECT_EQ(gevraagd.pointSize(), o.p->AlgemeneGegevens.LetterGrootte);
    EXPECT_EQ(Edit(f, 1)->text(), QStringLiteral("24"));
    // Edit1 takes no typing, so the flag has to come from the chooser. It marks the new size as a
    // change of the user.
    EXPECT_TRUE(Edit(f, 1)->isModified());
    f.opslaanKnop->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(o.neemMeldingen(), QStringList{o.bericht(tekst::Algemeen::LijstLettergrootte)});
    EXPECT_EQ(f.paginas->currentIndex(), 2);
    EXPECT_EQ(f.focusWidget(), Edit(f, 1));
    // The font was not taken either.
    EXPECT_NE(o.opgeslagen().PrintLijstFontName, QStringLiteral("DejaVu Serif"));
}

TEST(AlgemeenuiOpslaan, ChosenFontIsSavedWithItsStyle)
{
    AlgemeenOmgeving o;
    TAlgemeenForm f(*o.p, o.d);
    f.show();
    f.kiezers.letter = [](QWidget*, const QFont&) {
        QFont l(QStringLiteral("DejaVu Serif"));
        l.setPointSize(12);
        l.setItalic(true);
        l.setUnderline(true);
        return std::optional<QFont>(l);
    };
    BitBtn(f, 14)->click();
    EXPECT_EQ(Edit(f, 5)->text(), QStringLiteral("12"));
    f.opslaanKnop->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    const TAlgemeen na = o.opgeslagen();
    EXPECT_EQ(na.PrintLijstKopFontName, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(na.LetterGrootteKop, 12);
    // The style is stored as a sum of bits: italic and underline together give 2 | 4, which is 6.
    EXPECT_EQ(na.PrintLijstKopFontStyle, 2 | 4);
}

TEST(AlgemeenuiAnnuleren, LeavesEverythingAsItWasAndReturnsToTheLanguage)
{
    for (bool sluitknop : {false, true}) {
        SCOPED_TRACE(sluitknop ? "close box" : "cancel");
        AlgemeenOmgeving o;
        const TAlgemeen voor = o.opgeslagen();
        // The settings in memory are kept apart from those in the database, because a cancel could
        // restore the one and forget the other.
        const TAlgemeen inGeheugen = o.p->AlgemeneGegevens;
        const Mappen mappen = o.p->mappen;
        TAlgemeenForm f(*o.p, o.d);
        f.show();
        f.kiezers.letter = [](QWidget*, const QFont&) { return std::optional<QFont>(QFont(QStringLiteral("Courier"), 9)); };
        f.kiezers.kleur = [](QWidget*, const QColor&) { return std::optional<QColor>(QColor(1, 2, 3)); };
        Typ(Edit(f, 3), QStringLiteral("3"));
        CheckBox(f, 24)->click();
        BitBtn(f, 9)->click();
        BitBtn(f, 13)->click();
        Typ(Edit(f, 35), QStringLiteral("/tmp/elders/"));

        f.taalKeuze->setCurrentIndex(2);
        // The language changes as soon as it is picked, before any save, which is why cancelling
        // has something to undo.
        EXPECT_EQ(o.p->sel.HuidigeTaal, TaalEngels);
        EXPECT_TRUE(o.d.log.contains(QStringLiteral("LeesMenu")));
        // Emptied here so that the entries checked after closing can come only from the return to
        // Dutch.
        o.d.log.clear();

        // The changes are lost only when the user says so (asked in the language of the moment).
        const QString vraag = o.bericht(tekst::Algemeen::VraagOpslaan);
        // The expected question was fetched just before this, while English was still the
        // language. After closing, the same call would give the Dutch text.
        o.ui.answers = {Answer::No};
        if (sluitknop)
            f.close();
        else
            f.annuleerKnop->click();
        EXPECT_EQ(o.ui.questions, std::vector<QString>{vraag});
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), QDialog::Rejected);
        EXPECT_EQ(o.p->sel.HuidigeTaal, TaalNederlands);
        EXPECT_TRUE(o.d.log.contains(QStringLiteral("LeesMenu")));
        EXPECT_TRUE(o.d.log.contains(QStringLiteral("Titel")));
        // The English texts were imported on the way and their version is recorded: that is the
        // state of the text table, no setting of the dialog, and it stays.
        TAlgemeen na = o.opgeslagen();
        TAlgemeen naInGeheugen = o.p->AlgemeneGegevens;
        EXPECT_EQ(na.TekstVersieEN, o.p->AlgemeneGegevens.TekstVersieEN);
        // The version is made equal in both copies, so the comparisons of whole records below look
        // at everything else.
        na.TekstVersieEN = voor.TekstVersieEN;
        naInGeheugen.TekstVersieEN = inGeheugen.TekstVersieEN;
        EXPECT_TRUE(na == voor);
        EXPECT_TRUE(naInGeheugen == inGeheugen);
        EXPECT_EQ(o.p->mappen.FilePath, mappen.FilePath);
        // The typed month 3 must not have reached the season selection either, which keeps its own
        // copy of the start month.
        EXPECT_EQ(o.p->sel.BeginMaand, voor.Maand);
        EXPECT_TRUE(o.ui.messages.empty());
    }
}

// Cancel, Escape and the close box each ask before changes of any kind are lost: Cancel keeps the
// dialog open with what was typed, No closes it and writes nothing, Yes saves and closes, or stays
// open at a refusal. Without a change, or with a box typed back to what it held, the dialog closes
// at once.
TEST(AlgemeenuiSluiten, EveryWayOfClosingAsksBeforeChangesAreLost)
{
    using Sluit = std::function<void(TAlgemeenForm&)>;
    const Sluit annuleer = [](TAlgemeenForm& f) { f.annuleerKnop->click(); };
    // Sent to the dialog itself, where QDialog turns Escape into a reject. It is a different path
    // from the close box, which arrives as a close event.
    const Sluit escape = [](TAlgemeenForm& f) {
        QKeyEvent toets(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&f, &toets);
    };
    const Sluit sluitknop = [](TAlgemeenForm& f) { f.close(); };
    using Wijzig = std::function<void(TAlgemeenForm&)>;
    enum class Einde { Opgeslagen, Verworpen, Geweigerd };
    struct Geval {
        const char* naam;
        Sluit sluit;
        Wijzig wijzig;
        // The answer to the second attempt. The first attempt is answered with Cancel in all
        // cases.
        Answer antwoord;
        Einde einde;
    };
    const Geval gevallen[] = {
        {"cancel after typing, saved", annuleer, [](TAlgemeenForm& f) { Typ(Edit(f, 27), QStringLiteral("18")); },
         Answer::Yes, Einde::Opgeslagen},
        {"escape after a check box, dropped", escape, [](TAlgemeenForm& f) { CheckBox(f, 13)->click(); }, Answer::No,
         Einde::Verworpen},
        {"close box after a folder, dropped", sluitknop,
         [](TAlgemeenForm& f) { Typ(Edit(f, 36), QStringLiteral("/tmp/elders/")); }, Answer::No, Einde::Verworpen},
        {"escape after the memo, saved", escape, [](TAlgemeenForm& f) { Typ(f.acceptgiroTekst, QStringLiteral("Contributie")); },
         Answer::Yes, Einde::Opgeslagen},
        {"close box after a month out of range, save refused", sluitknop,
         [](TAlgemeenForm& f) { Typ(Edit(f, 3), QStringLiteral("13")); }, Answer::Yes, Einde::Geweigerd},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        AlgemeenOmgeving o;
        const TAlgemeen voor = o.opgeslagen();
        TAlgemeenForm f(*o.p, o.d);
        f.show();
        g.wijzig(f);
        // A picture of what the controls hold after the change, to compare with once the question
        // has been cancelled.
        const AlgemeenInvoer getypt = f.LeesInvoer();

        o.ui.answers = {Answer::Cancel};
        g.sluit(f);
        EXPECT_EQ(o.ui.questions, std::vector<QString>{o.bericht(tekst::Algemeen::VraagOpslaan)});
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(f.LeesInvoer().Gewijzigd(getypt)) << "nothing typed is lost";

        o.ui.answers = {g.antwoord};
        g.sluit(f);
        // The questions add up over both attempts, so 2 means that the second attempt asked again
        // and that the first answer was not remembered.
        EXPECT_EQ(o.ui.questions.size(), 2u);
        switch (g.einde) {
        case Einde::Opgeslagen:
            EXPECT_FALSE(f.isVisible());
            EXPECT_EQ(f.result(), QDialog::Accepted);
            EXPECT_FALSE(o.opgeslagen() == voor);
            EXPECT_TRUE(o.ui.messages.empty());
            break;
        case Einde::Verworpen:
            EXPECT_FALSE(f.isVisible());
            EXPECT_EQ(f.result(), QDialog::Rejected);
            EXPECT_TRUE(o.opgeslagen() == voor);
            break;
        // Yes to the question does not guarantee closing: the save runs its normal checks, and a
        // month of 13 leaves the dialog open with the focus in the box to correct.
        case Einde::Geweigerd:
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(o.neemMeldingen(), QStringList{o.bericht(tekst::Algemeen::BeginMaandOngeldig)});
            EXPECT_EQ(f.focusWidget(), Edit(f, 3));
            EXPECT_TRUE(o.opgeslagen() == voor);
            break;
        }
    }

    // After typing "1" and the old month again the box still has its modified flag, yet no
    // question may come. The dialog therefore has to compare values and cannot go by the flags.
    for (const Sluit& sluit : {annuleer, escape, sluitknop}) {
        AlgemeenOmgeving o;
        TAlgemeenForm f(*o.p, o.d);
        f.show();
        const QString maand = Edit(f, 3)->text();
        Typ(Edit(f, 3), QStringLiteral("1"));
        Typ(Edit(f, 3), maand);
        sluit(f);
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(o.ui.questions.empty());
    }
}

// Every box takes only what its field can store, as the user types: digits up to the number of
// its range (a minus sign only where the range goes below 0), six hexadecimal digits for a colour,
// the column's length for a text. A character the box refuses is told at once with the save's
// message in the note under the box, never in a message box, and what is typed after it lands. A
// number outside the range may be typed, for the save to say which numbers the field takes.
TEST(AlgemeenuiInvoer, BoxesTakeOnlyWhatTheirFieldCanStore)
{
    struct Geval {
        const char* besturing;
        QString getypt;
        // What is left in the box after the typing, with the refused characters gone.
        QString staat;
        std::optional<tekst::Bericht> gemeld; // the message of the save, none when nothing was refused
    };
    // Traced for "12gZ34aBc": 1 and 2 go in, g and Z are refused, 3, 4, a and B fill the six
    // places, and the c no longer fits, leaving "1234aB". For "-40x00" the minus stays because the
    // column goes below zero, and only the x drops out.
    const Geval gevallen[] = {
        {"Edit3", QStringLiteral("1a2"), QStringLiteral("12"), tekst::Algemeen::BeginMaandOngeldig},         // start month 1..12
        {"Edit3", QStringLiteral("-3"), QStringLiteral("3"), tekst::Algemeen::BeginMaandOngeldig},
        {"Edit3", QStringLiteral("123"), QStringLiteral("123"), tekst::Algemeen::BeginMaandOngeldig}, // as typed, never "12"
        {"Edit3", QStringLiteral("99"), QStringLiteral("99"), std::nullopt},           // refused by the save, with its message
        {"Edit27", QStringLiteral("-40x00"), QStringLiteral("-4000"), tekst::Algemeen::GetalPastNiet},  // no range of its own: a 16-bit column
        {"Edit27", QStringLiteral("123456"), QStringLiteral("123456"), tekst::Algemeen::GetalPastNiet},
        {"Edit27", QStringLiteral("12345"), QStringLiteral("12345"), std::nullopt},
        {"Edit39", QStringLiteral("5 0"), QStringLiteral("50"), tekst::Algemeen::Celafstand},        // cell spacing 0..100
        {"Edit39", QStringLiteral("50"), QStringLiteral("50"), std::nullopt},
        {"Edit14", QStringLiteral("12gZ34aBc"), QStringLiteral("1234aB"), tekst::Algemeen::KleurOngeldig}, // a colour
        {"Edit14", QStringLiteral("1234aB"), QStringLiteral("1234aB"), std::nullopt},
        {"Edit23", QString(85, QLatin1Char('m')), QString(80, QLatin1Char('m')), tekst::Algemeen::TekstTeLang}, // own e-mail address, 80
        {"Edit12", QStringLiteral("$10"), QStringLiteral("10"), tekst::Algemeen::AcceptgiroBovenmarge},        // acceptgiro margin 0..100
        {"Edit12", QStringLiteral("10"), QStringLiteral("10"), std::nullopt},
    };
    AlgemeenOmgeving o;
    o.zetAlgemeen([](TAlgemeen& a) { a.HTMLTransparant = false; });
    TAlgemeenForm f(*o.p, o.d);
    f.show();
    // All cases use the same dialog, so the last row of a box decides what the save gets from it:
    // 99 for the month, 12345 for Edit27, 50 for the cell spacing.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.besturing) + " " + g.getypt.toStdString());
        auto* e = qobject_cast<QLineEdit*>(ZoekObject(&f, QString::fromLatin1(g.besturing)));
        ASSERT_NE(e, nullptr);
        // The note of the previous case may still be showing. Hidden here, it can be seen after
        // the typing only if this case brought it up.
        if (auto* noot = f.findChild<QLabel*>(QStringLiteral("Weigering")))
            noot->hide();
        Typ(e, g.getypt);
        EXPECT_EQ(e->text(), g.staat);
        EXPECT_TRUE(o.neemMeldingen().isEmpty()) << "no message box while typing";
        QStringList getoond;
        // A missing note counts as no message. isHidden() looks at the note's own state, so the
        // answer does not depend on the page it stands on being in front.
        if (auto* noot = f.findChild<QLabel*>(QStringLiteral("Weigering")); noot && !noot->isHidden())
            getoond << noot->text();
        QStringList gemeld;
        // Two of the messages have places for the limits: the smallest and largest number of a
        // 16-bit column, and below it the 80 characters of the address column. An empty optional
        // equals none of them, so the list then stays empty.
        if (g.gemeld == tekst::Algemeen::GetalPastNiet)
            gemeld << o.bericht(*g.gemeld).arg(-32768).arg(32767);
        else if (g.gemeld == tekst::Algemeen::TekstTeLang)
            gemeld << o.bericht(*g.gemeld).arg(80);
        else if (g.gemeld)
            gemeld << o.bericht(*g.gemeld);
        // Both lists are empty where nothing was refused, so a note that appears without reason
        // fails here too.
        EXPECT_EQ(getoond, gemeld);
    }

    // What stands in the boxes is what the save gets: the month out of its range is refused with
    // its message, and nothing else was lost on the way.
    f.opslaanKnop->click();
    EXPECT_TRUE(f.isVisible());
    // The month holds 99 at this point, which brought no note while it was typed. Its range is
    // checked by the save.
    EXPECT_EQ(o.neemMeldingen(), QStringList{o.bericht(tekst::Algemeen::BeginMaandOngeldig)});
    EXPECT_EQ(f.focusWidget(), Edit(f, 3));
    Typ(Edit(f, 3), QStringLiteral("7"));
    f.opslaanKnop->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    const TAlgemeen na = o.opgeslagen();
    EXPECT_EQ(na.Maand, 7);
    EXPECT_EQ(na.LeeftijdSeniorenVanaf, 12345);
    EXPECT_EQ(na.RuimteTussenCellen, 50);
    EXPECT_EQ(na.HTMLBackgrnd, QStringLiteral("1234aB"));
    EXPECT_EQ(na.EigenEmail, QString(80, QLatin1Char('m')));
    EXPECT_EQ(na.AantalMMBovenmargeAccept, 10);
}

TEST(AlgemeenuiTaal, ChoosingALanguageReadsEveryTextAgainAtOnce)
{
    AlgemeenOmgeving o;
    o.voegCompetitieToe(QStringLiteral("Rapid"), false);
    o.zetAlgemeen([](TAlgemeen& a) { a.Internecompetitie = true; });
    TAlgemeenForm f(*o.p, o.d);
    f.show();
    // The user's ticks and typing survive the change of language.
    f.verantwoordelijkeCompetities->setChecked(1, true);
    // Typed but not saved, so it exists only in the box. Filling the controls from the stored
    // settings again after the change of language would lose it.
    Typ(Edit(f, 27), QStringLiteral("17"));

    f.taalKeuze->setCurrentIndex(2);
    EXPECT_EQ(o.p->sel.HuidigeTaal, TaalEngels);
    EXPECT_EQ(f.paginas->tabText(0), o.p->teksten.Lees(2, 1, 1, 1, 0, 4, 1).Tekst);
    EXPECT_EQ(f.windowTitle(), o.p->teksten.Lees(2, 1, 1, 1, 0, 7, 0).Tekst);
    // The caption on the control can hold an ampersand that marks its shortcut key, which the text
    // in the table does not have, so it is taken out before comparing.
    EXPECT_EQ(ZonderAmpersand(CheckBox(f, 2)->text()), o.p->teksten.Lees(2, 1, 1, 1, 0, 3, 2).Tekst);
    EXPECT_EQ(f.taalKeuze->currentIndex(), 2);
    EXPECT_EQ(f.taalKeuze->itemText(0), QStringLiteral("Choose a language"));
    ASSERT_EQ(f.verantwoordelijkeCompetities->count(), 2);
    // The rows are still there with their numbers after the change of language, and the check
    // below shows that the tick, which is not saved yet, came through as well.
    EXPECT_EQ(f.verantwoordelijkeCompetities->item(1)->text(), QStringLiteral("2. Rapid"));
    EXPECT_TRUE(f.verantwoordelijkeCompetities->Checked(1));
    EXPECT_TRUE(f.verantwoordelijkeCompetities->isVisibleTo(&f));
    EXPECT_EQ(Edit(f, 27)->text(), QStringLiteral("17"));
    EXPECT_TRUE(Edit(f, 27)->isModified());
    // Texts of other lengths may not make the dialog wider or narrower.
    EXPECT_EQ(f.width(), qRound(800 * f.logicalDpiX() / 96.0));
    // The parts of the program outside the dialog that show texts have to be read again too: the
    // menu, the booking items and the title.
    for (const char* dienst : {"LeesMenu", "VulBoekingsItems", "Titel"})
        EXPECT_TRUE(o.d.log.contains(QString::fromLatin1(dienst))) << dienst;

    // Saved, the language stays and is stored.
    f.opslaanKnop->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(o.opgeslagen().Taal, TaalEngels);
    EXPECT_EQ(o.p->sel.HuidigeTaal, TaalEngels);
}

TEST(AlgemeenuiTaal, ALanguageWhoseTextsCannotBeImportedIsNotChosen)
{
    AlgemeenOmgeving o;
    // Without a recorded version the English texts count as not imported, so choosing English has
    // to start an import.
    o.zetAlgemeen([](TAlgemeen& a) { a.TekstVersieEN.clear(); });
    // Makes that import fail.
    o.d.tekstenImport = false;
    TAlgemeenForm f(*o.p, o.d);
    f.show();
    const QString tab = f.paginas->tabText(0);
    f.taalKeuze->setCurrentIndex(2);
    EXPECT_TRUE(o.d.log.contains(QStringLiteral("ImporteerTeksten")));
    EXPECT_EQ(o.p->sel.HuidigeTaal, TaalNederlands);
    // The box goes back to the language in force. Left on English, it would show a choice the
    // program did not make, and the save would read it from there.
    EXPECT_EQ(f.taalKeuze->currentIndex(), 1);
    EXPECT_EQ(f.paginas->tabText(0), tab);
    // The menu is not read again, because the language did not change.
    EXPECT_FALSE(o.d.log.contains(QStringLiteral("LeesMenu")));
    // Saving then keeps Dutch.
    f.opslaanKnop->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(o.opgeslagen().Taal, TaalNederlands);
}

TEST(AlgemeenuiKiezers, ColourChooserPutsTheCodeAndTheSwatch)
{
    struct Geval {
        QColor kleur;
        const char* code;
    };
    AlgemeenOmgeving o;
    o.zetAlgemeen([](TAlgemeen& a) {
        a.HTMLTransparant = false;
        a.HTMLHeaderKleurisLijstKleur = false;
    });
    TAlgemeenForm f(*o.p, o.d);
    // Button, code box and swatch that belong together: button 5 fills box 14 and colours swatch
    // 15.
    const std::tuple<int, int, int> knoppen[] = {{5, 14, 15}, {11, 31, 32}, {8, 28, 29}, {12, 33, 34}};
    // Black is included because its code must keep all its zeros: "000000" and not "0".
    for (const Geval g : {Geval{QColor(255, 255, 0), "FFFF00"}, Geval{QColor(0, 255, 255), "00FFFF"},
                          Geval{QColor(0, 0, 0), "000000"}}) {
        for (auto [knop, box, staal] : knoppen) {
            QColor begin;
            f.kiezers.kleur = [&](QWidget*, const QColor& b) {
                begin = b;
                return std::optional<QColor>(g.kleur);
            };
            const QString vorige = Edit(f, box)->text();
            // Cleared so that the flag found after the click comes from this click and not from an
            // earlier round.
            Edit(f, box)->setModified(false);
            BitBtn(f, knop)->click();
            int r = -1, gr = -1, b = -1;
            // The chooser must open at the colour in the box. In the second round that is the
            // yellow of the first, 255, 255, 0. A box without a valid code prescribes no starting
            // colour, so the check is then skipped.
            if (LeesKleurCode(vorige, r, gr, b)) {
                EXPECT_EQ(begin, QColor(r, gr, b)) << knop;
            }
            EXPECT_EQ(Edit(f, box)->text(), QString::fromLatin1(g.code)) << knop;
            EXPECT_TRUE(Edit(f, box)->isModified()) << knop;
            EXPECT_EQ(Staal(f, staal), g.kleur) << knop;
        }
    }
    // Cancelling the colour dialog changes nothing.
    f.kiezers.kleur = [](QWidget*, const QColor&) { return std::optional<QColor>(); };
    Edit(f, 14)->setModified(false);
    BitBtn(f, 5)->click();
    // The code is still the black of the last round, which the cancelled chooser left in place.
    EXPECT_EQ(Edit(f, 14)->text(), QStringLiteral("000000"));
    EXPECT_FALSE(Edit(f, 14)->isModified());
}

TEST(AlgemeenuiKiezers, SwatchesFollowCompleteCodesAndTheSwitches)
{
    AlgemeenOmgeving o;
    o.zetAlgemeen([](TAlgemeen& a) {
        a.HTMLTransparant = false;
        a.HTMLHeaderKleurisLijstKleur = false;
        a.HTMLBackgrnd = QStringLiteral("FFFFFF");
        a.HTMLEvenBackgrnd = QStringLiteral("C0C0C0");
        a.HTMLHeaderBackgrnd = QStringLiteral("000080");
    });
    TAlgemeenForm f(*o.p, o.d);
    f.show();
    EXPECT_EQ(Staal(f, 15), QColor(255, 255, 255));

    Typ(Edit(f, 14), QStringLiteral("FF00"));
    // Codes of four and five digits are stages on the way to six, so the swatch keeps the last
    // complete colour and does not flicker through half a code.
    EXPECT_EQ(Staal(f, 15), QColor(255, 255, 255));
    Typ(Edit(f, 14), QStringLiteral("FF000"));
    EXPECT_EQ(Staal(f, 15), QColor(255, 255, 255));
    Typ(Edit(f, 14), QStringLiteral("FF0000"));
    EXPECT_EQ(Staal(f, 15), QColor(255, 0, 0));
    // Six characters that are no colour leave the swatch as it was, without an error.
    Typ(Edit(f, 14), QStringLiteral("GGHHII"));
    // The box refuses these letters one by one and stays empty after the typing, and an empty box
    // is no reason to change the swatch.
    EXPECT_EQ(Staal(f, 15), QColor(255, 0, 0));
    Typ(Edit(f, 14), QStringLiteral("00FF00"));

    // Transparent: the list colours are switched off and their swatches show the window.
    CheckBox(f, 8)->click();
    for (const char* naam : {"Edit14", "BitBtn5", "Edit31", "BitBtn11"})
        EXPECT_FALSE(ZoekObject(&f, QString::fromLatin1(naam))->isEnabled()) << naam;
    EXPECT_EQ(Staal(f, 15), f.palette().color(QPalette::Window));
    EXPECT_EQ(Staal(f, 32), f.palette().color(QPalette::Window));
    // The heading has its own switch, so its box stays usable while the list is transparent.
    EXPECT_TRUE(Edit(f, 28)->isEnabled());
    // Back on: the swatches show the codes in the boxes, the ones the save would take.
    CheckBox(f, 8)->click();
    EXPECT_TRUE(Edit(f, 14)->isEnabled());
    EXPECT_TRUE(BitBtn(f, 11)->isEnabled());
    // Green is the code typed last and not the stored FFFFFF, so the swatch is filled from the box
    // when the switch goes back. C0 in the other box is 192.
    EXPECT_EQ(Staal(f, 15), QColor(0, 255, 0));
    EXPECT_EQ(Staal(f, 32), QColor(192, 192, 192));

    // The heading like the list: only the heading colour goes off.
    CheckBox(f, 10)->click();
    EXPECT_FALSE(Edit(f, 28)->isEnabled());
    EXPECT_FALSE(BitBtn(f, 8)->isEnabled());
    EXPECT_TRUE(Edit(f, 14)->isEnabled());
    // The swatch shows the window colour while its setting does not count. Once the switch is
    // back, 000080 gives 0, 0, 128 again.
    EXPECT_EQ(Staal(f, 29), f.palette().color(QPalette::Window));
    CheckBox(f, 10)->click();
    EXPECT_EQ(Staal(f, 29), QColor(0, 0, 128));
}

TEST(AlgemeenuiKiezers, HeadingFontWithTheHeadingBackgroundAsksFirst)
{
    for (Answer antwoord : {Answer::No, Answer::Yes}) {
        AlgemeenOmgeving o;
        o.zetAlgemeen([](TAlgemeen& a) {
            a.HTMLHeaderBackgrnd = QStringLiteral("000080");
            a.HTMLHeaderKleurisLijstKleur = false;
            a.HTMLHeaderLetterGrootte = 10;
        });
        TAlgemeenForm f(*o.p, o.d);
        f.show();
        f.kiezers.letter = [](QWidget*, const QFont&) { return std::optional<QFont>(QFont(QStringLiteral("DejaVu Sans"), 14)); };
        // The same colour as the heading background 000080, so the heading text would vanish into
        // it. That is what brings up the question.
        f.kiezers.kleur = [](QWidget*, const QColor&) { return std::optional<QColor>(QColor(0, 0, 128)); };
        o.ui.answers = {antwoord};
        BitBtn(f, 9)->click();
        ASSERT_EQ(o.ui.questions.size(), 1u);
        EXPECT_EQ(o.ui.questions[0], o.bericht(tekst::Algemeen::VraagKopletterAlsAchtergrond));
        const bool genomen = antwoord == Answer::Yes;
        // On No the size falls back with the colour: the choice is taken whole or not at all, so
        // 14 may not be left in the box beside the old font.
        EXPECT_EQ(Edit(f, 30)->text(), genomen ? QStringLiteral("14") : QStringLiteral("10"));
        EXPECT_EQ(Edit(f, 30)->isModified(), genomen);
        f.opslaanKnop->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        const TAlgemeen na = o.opgeslagen();
        // Comparing with genomen covers both answers at once: on Yes the new font must be stored,
        // and on No it must not be.
        EXPECT_EQ(na.HTMLHeaderFontName == QStringLiteral("DejaVu Sans"), genomen);
        EXPECT_EQ(na.HTMLWebsiteHeaderFontColor == QStringLiteral("000080"), genomen);
    }
}

TEST(AlgemeenuiKiezers, FolderPictureAndAddressChoosers)
{
    AlgemeenOmgeving o;
    TAlgemeenForm f(*o.p, o.d);
    QString titel, begin;
    f.kiezers.map = [&](QWidget*, const QString& t, const QString& b) {
        titel = t;
        begin = b;
        // Given back without a slash at the end. The dialog adds it, so "lijsten" arrives in the
        // box as "lijsten/".
        return o.dir.filePath(QStringLiteral("lijsten"));
    };
    const std::pair<int, int> mapKnoppen[] = {{7, 25}, {18, 38}, {15, 35}, {16, 36}, {17, 37}};
    for (auto [knop, box] : mapKnoppen) {
        const QString was = Edit(f, box)->text();
        BitBtn(f, knop)->click();
        // The browser has to open at the folder now in the box, and was is read before the click
        // because the click replaces it.
        EXPECT_EQ(begin, was) << knop;
        EXPECT_EQ(titel, o.bericht(tekst::Algemeen::KiesEenMap)) << knop;
        EXPECT_EQ(Edit(f, box)->text(), o.dir.filePath(QStringLiteral("lijsten/"))) << knop;
        EXPECT_TRUE(Edit(f, box)->isModified()) << knop;
    }
    // A cancelled browser leaves the box alone.
    f.kiezers.map = [](QWidget*, const QString&, const QString&) { return QString(); };
    // setText() clears the modified flag of a line edit, so the check after the click starts from
    // an untouched box.
    Edit(f, 36)->setText(QStringLiteral("/x/"));
    BitBtn(f, 16)->click();
    EXPECT_EQ(Edit(f, 36)->text(), QStringLiteral("/x/"));
    EXPECT_FALSE(Edit(f, 36)->isModified());

    // The same picture chosen again counts as a choice.
    const QString plaatje = o.dir.filePath(QStringLiteral("club.jpg"));
    QString filter;
    f.kiezers.bestand = [&](QWidget*, const QString&, const QString& fl) {
        filter = fl;
        return plaatje;
    };
    Edit(f, 11)->setText(plaatje);
    BitBtn(f, 4)->click();
    EXPECT_EQ(Edit(f, 11)->text(), plaatje);
    // The text is the same as before, so a comparison of texts would see no change. The chooser
    // has to set the flag itself.
    EXPECT_TRUE(Edit(f, 11)->isModified());
    // Both spellings are needed where the file system tells capitals from small letters, or
    // pictures of the other spelling would not be listed.
    EXPECT_TRUE(filter.contains(QStringLiteral("*.JPG")));
    EXPECT_TRUE(filter.contains(QStringLiteral("*.jpg")));
}

TEST(AlgemeenuiKiezers, AddressPickerAddsThePickedAddresses)
{
    AlgemeenOmgeving o;
    for (auto [nr, voornaam, naam, adres] : {std::tuple{1, "Jan", "Jansen", "jan@detoren.nl"},
                                             std::tuple{2, "Piet", "de Vries", "piet@detoren.nl"}})
        ClubBouwer(o.p->db).persoon({.nummer = nr, .voornaam = QString::fromLatin1(voornaam), .naam = QString::fromLatin1(naam),
                                     .email = QString::fromLatin1(adres)});
    TAlgemeenForm f(*o.p, o.d);
    f.show();
    Edit(f, 22)->setText(QStringLiteral("bestuur@detoren.nl"));
    // An untouched box at the start, so the flag at the end of the round shows whether the picker
    // changed it.
    Edit(f, 22)->setModified(false);
    for (bool kiezen : {false, true}) {
        QString gezien;
        // Must be set before the click below. The picker is modal and holds that click until it
        // closes, so the timer fires inside the picker's own event loop and does the user's work
        // there.
        QTimer::singleShot(0, [&] {
            auto* picker = qobject_cast<TEmailadressenForm*>(QApplication::activeModalWidget());
            // If no picker came up, gezien stays empty and the comparison after the click fails,
            // instead of the test using a null pointer.
            if (!picker)
                return;
            gezien = picker->Adressen;
            if (!kiezen) {
                picker->annuleerKnop->click();
                return;
            }
            for (int i = 0; i < picker->personenLijst->topLevelItemCount(); ++i) {
                QTreeWidgetItem* it = picker->personenLijst->topLevelItem(i);
                // Sets the selection of each row, so a row the picker might have selected itself
                // is deselected. Column 1 holds the surname.
                it->setSelected(it->text(1) == QStringLiteral("de Vries"));
            }
            picker->Kies();
        });
        BitBtn(f, 6)->click();
        // The picker is handed the addresses already in the box, so it can add to them instead of
        // replacing them.
        EXPECT_EQ(gezien, QStringLiteral("bestuur@detoren.nl"));
        if (kiezen) {
            EXPECT_TRUE(Edit(f, 22)->text().contains(QStringLiteral("piet@detoren.nl")));
            EXPECT_TRUE(Edit(f, 22)->text().startsWith(QStringLiteral("bestuur@detoren.nl")));
            EXPECT_FALSE(Edit(f, 22)->text().contains(QStringLiteral("jan@detoren.nl")));
            EXPECT_TRUE(Edit(f, 22)->isModified());
        } else {
            EXPECT_EQ(Edit(f, 22)->text(), QStringLiteral("bestuur@detoren.nl"));
            EXPECT_FALSE(Edit(f, 22)->isModified());
        }
    }
}

TEST(AlgemeenuiKiezers, PasswordShowsAtOnceAndHelp)
{
    AlgemeenOmgeving o;
    o.zetAlgemeen([](TAlgemeen& a) {
        a.Wachtwoord = QStringLiteral("toren");
        a.ToonWachtwoord = true;
    });
    TAlgemeenForm f(*o.p, o.d);
    EXPECT_EQ(Edit(f, 19)->displayText(), QStringLiteral("toren"));
    CheckBox(f, 24)->click();
    // The check box works on the display at once, without a save, and five letters give five
    // asterisks.
    EXPECT_EQ(Edit(f, 19)->displayText(), QStringLiteral("*****"));
    CheckBox(f, 24)->click();
    EXPECT_EQ(Edit(f, 19)->displayText(), QStringLiteral("toren"));

    BitBtn(f, 2)->click();
    // The whole log is compared, so asking for help may call on no other service of the program.
    EXPECT_EQ(o.d.log, QStringList{QStringLiteral("ToonHelp BestAlgemeen.htm")});
}

} // namespace club::test
