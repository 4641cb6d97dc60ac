// The members of the dialogs' classes are named for what they do ("opslaanKnop", "naamVak"), not after
// the control they are ("BitBtn9", "Edit3"), and so are their handlers ("VoegToe", not "BitBtn3Click").
// The control's name stays the object name, the key of the text table: it lives in strings, never as
// a member. Every file of the dialogs is read (bronbestanden.h), a class declared in a source as one in
// a header. The files not yet renamed are listed here; one that no longer needs it leaves the list.

#include "bronbestanden.h"
#include "bronregel.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>
#include <set>

// One test program holds all the checks over the sources; each keeps its helpers to itself.
namespace test_besturingsnamen {

namespace {

// The files (relative to src/) whose members still carry control names: none now.
const std::set<QString> NogNietHernoemd = {};

struct Vondst {
    int regel = 0;
    QString tekst;
};

// The line without its comment and with every string literal blanked: object names live in strings.
QString Code(const QString& regel)
{
    return bron::ZonderTekst(bron::ZonderCommentaar(regel));
}

// The declarations of a header named like a control with its number: a member ("BitBtn9 = nullptr;",
// "*Edit3 = nullptr,"), a handler ("void BitBtn1Click();") or an accessor ("QTimer& Timer1()").
std::vector<Vondst> Besturingsnamen(const QString& tekst)
{
    static const QRegularExpression naam(QStringLiteral(
        R"((?<![\w.>:])(?:BitBtn|Edit|Label|MyComboBox|ComboBox|MyListView|ListView|DBChart|MonthCalendar|CheckBox|RadioButton)"
        R"(|RadioGroup|GroupBox|Memo|SpinEdit|MaskEdit|PageControl|TabSheet|StringGrid|MyStringGrid|CheckListBox|Button)"
        R"(|SpeedButton|Panel|Image|ListBox|DateTimePicker|UpDown|Shape|Bevel|Timer|TreeView|ProgressBar)\d+\w*\s*[=;,(])"));
    std::vector<Vondst> uit;
    const QStringList regels = tekst.split(u'\n');
    for (qsizetype i = 0; i < regels.size(); ++i)
        if (naam.match(Code(regels[i])).hasMatch())
            uit.push_back({int(i + 1), regels[i].trimmed()});
    return uit;
}

// The dialogs' files: every ui folder's, and the main window's; a class declared in a source or a part
// of one (*.inc) is held to the rule as one in a header.
std::map<QString, std::vector<Vondst>> Dialoogbestanden()
{
    std::map<QString, std::vector<Vondst>> uit;
    for (const bron::Bestand& b : bron::Bestanden(QStringLiteral(TM_SOURCE_DIR "/src"))) {
        if (b.naam.contains(QLatin1String("/ui/")) || b.naam.startsWith(QLatin1String("program/window/")))
            uit[b.naam] = Besturingsnamen(b.inhoud);
    }
    return uit;
}

TEST(Besturingsnamen, DialoogledenHetenNaarWatZeDoen)
{
    const auto bestanden = Dialoogbestanden();
    ASSERT_GT(bestanden.size(), 50u);
    std::string fout;
    for (const auto& [pad, vondsten] : bestanden) {
        if (NogNietHernoemd.count(pad))
            continue;
        for (const Vondst& v : vondsten)
            fout += QStringLiteral("%1:%2: %3\n").arg(pad).arg(v.regel).arg(v.tekst).toStdString();
    }
    EXPECT_TRUE(fout.empty()) << "Name these members for what they do; the control's name stays the object name:\n" << fout;
}

// A header that was renamed leaves the list, so that it stays renamed.
TEST(Besturingsnamen, DeLijstNoemtAlleenWatNogMoet)
{
    const auto bestanden = Dialoogbestanden();
    for (const QString& pad : NogNietHernoemd) {
        const auto it = bestanden.find(pad);
        EXPECT_TRUE(it != bestanden.end() && !it->second.empty()) << pad.toStdString() << " needs no place on the list";
    }
}

TEST(Besturingsnamen, EenGeplanteFoutWordtGevonden)
{
    const QString kop = QStringLiteral(
        "class TVoorbeeldForm : public QDialog {\n"                              // 1
        "    QPushButton* BitBtn9 = nullptr; // the store button\n"               // 2: member
        "    QLineEdit *naamVak = nullptr, *Edit3 = nullptr;\n"                   // 3: second declarator
        "    void BitBtn1Click();\n"                                              // 4: handler
        "    QTimer& Timer1() { return klok_; }\n"                                // 5: accessor
        "    QPushButton* opslaanKnop = nullptr; // BitBtn1\n"                    // 6: the object name in a comment
        "    const char* naam = \"Edit3\";\n"                                     // 7: ... and in a string
        "    void Opslaan(); // was BitBtn1Click();\n"                            // 8
        "    int Edit3Breedte = 0;\n"                                             // 9: a name built on a control's
        "    QLabel* label = maak(this).Label2;\n"                                // 10: another's member, used
        "};\n");
    std::vector<int> regels;
    for (const Vondst& v : Besturingsnamen(kop))
        regels.push_back(v.regel);
    EXPECT_EQ(regels, (std::vector<int>{2, 3, 4, 5, 9}));
}

} // namespace

} // namespace test_besturingsnamen
