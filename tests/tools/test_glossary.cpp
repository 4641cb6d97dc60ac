// The text files as a reader meets them: one English word per Dutch term (every text whose Dutch, text
// or hint, holds a term of the glossary uses the glossary's English word in its English), no two blanks
// in a row, the same number of items in both languages of an item list, and no line of a message or
// label that begins or ends with a blank.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>
#include <vector>

// One test program holds all the checks over the sources; each keeps its helpers to itself.
namespace test_glossary {

namespace {

// As the reader sees it: without the "&" that marks a shortcut key, in lower case.
QString Gelezen(QString t)
{
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return t.toLower();
}

// A term of the glossary. An abbreviation (a Dutch term that begins with a capital: "WP", "Nr") counts
// only as a whole word written so; its English is the English abbreviation so written ("No."), or, where
// the glossary names the term it stands for, `voluit`, that term's English word.
struct Term {
    QString nl, en;
    bool afkorting = false;
    QString voluit;
    QRegularExpression nlWoord, enWoord; // an abbreviation's whole words

    // Each text as written and as read (Gelezen).
    bool In(const QString& dutch, const QString& gelezen) const
    {
        return afkorting ? nlWoord.match(dutch).hasMatch() : gelezen.contains(nl);
    }
    bool Gezegd(const QString& english, const QString& gelezen) const
    {
        return afkorting ? enWoord.match(english).hasMatch() || (!voluit.isEmpty() && gelezen.contains(voluit)) : gelezen.contains(en);
    }
};

QRegularExpression HeelWoord(const QString& w)
{
    // Not inside a longer word; the word may end in a point ("No.").
    return QRegularExpression(QStringLiteral("(?<!\\w)") + QRegularExpression::escape(w) + QStringLiteral("(?!\\w)"));
}

QStringList Regels(const QString& pad)
{
    QFile f(pad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << pad.toStdString();
    QStringList uit;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString r = in.readLine();
        if (!r.trimmed().isEmpty() && !r.startsWith(QLatin1Char('#')))
            uit << r;
    }
    return uit;
}

// One text of a text file: its file and its columns (HoofdMenu .. HintText).
struct Tekstregel {
    QString bestand;
    QStringList c;
};

std::vector<Tekstregel> Tekstregels()
{
    std::vector<Tekstregel> uit;
    for (const QFileInfo& bestand : QDir(QStringLiteral(TM_TEXT_SOURCES)).entryInfoList({QStringLiteral("*.tsv")}, QDir::Files)) {
        if (bestand.fileName() == QStringLiteral("glossary.tsv"))
            continue;
        for (const QString& r : Regels(bestand.filePath())) {
            const QStringList c = r.split(QLatin1Char('\t'));
            if (c.size() >= 9)
                uit.push_back({bestand.fileName(), c});
        }
    }
    return uit;
}

// The columns of the text and the hint, each in Dutch and in English.
constexpr int TekstNl = 6, HintNl = 7, TekstEn = 8, HintEn = 9;

std::vector<Term> Woordenlijst()
{
    std::vector<Term> lijst;
    const QStringList regels = Regels(QStringLiteral(TM_TEXT_SOURCES "/glossary.tsv"));
    for (const QString& r : regels) {
        const QStringList c = r.split(QLatin1Char('\t'));
        const bool afkorting = !c[0].isEmpty() && c[0][0].isUpper();
        EXPECT_TRUE(afkorting ? c.size() == 2 || c.size() == 3 : c.size() == 2) << r.toStdString();
        if (c.size() < 2)
            continue;
        if (!afkorting) {
            lijst.push_back({c[0].toLower(), c[1].toLower()});
            continue;
        }
        // The English word of the term the abbreviation stands for.
        QString voluit;
        for (const QString& t : regels)
            if (c.size() == 3 && t.section(QLatin1Char('\t'), 0, 0).toLower() == c[2].toLower())
                voluit = t.section(QLatin1Char('\t'), 1, 1).toLower();
        EXPECT_TRUE(c.size() == 2 || !voluit.isEmpty()) << r.toStdString() << ": the term it stands for is not in the glossary";
        lijst.push_back({c[0], c[1], true, voluit, HeelWoord(c[0]), HeelWoord(c[1])});
    }
    return lijst;
}

} // namespace

TEST(Glossary, EveryEnglishTextUsesTheWordOfItsDutchTerm)
{
    const std::vector<Term> lijst = Woordenlijst();
    ASSERT_FALSE(lijst.empty());
    int gezien = 0;
    for (const auto& [bestand, c] : Tekstregels())
        for (const auto& [nl, en] : {std::pair{TekstNl, TekstEn}, std::pair{HintNl, HintEn}}) {
            if (en >= c.size() || c[en].isEmpty())
                continue;
            const QString dutch = Gelezen(c[nl]), english = Gelezen(c[en]);
            for (const Term& t : lijst)
                if (t.In(c[nl], dutch)) {
                    ++gezien;
                    EXPECT_TRUE(t.Gezegd(c[en], english))
                        << bestand.toStdString() << ": \"" << c[en].toStdString() << "\" says \"" << c[nl].toStdString()
                        << "\" without \"" << t.en.toStdString() << '"';
                }
        }
    EXPECT_GT(gezien, 100);
}

// The kinds of text whose text is a list of items, one per ";": a combo box, a radio group, a check
// list. The form pass puts them in by position and the dialogs store the position.
bool IsItemlijst(const QStringList& c)
{
    const int soort = c[4].toInt();
    return soort == 8 || soort == 18 || soort == 19;
}

// Two blanks in a row are a slip of the keyboard that shows in a caption or a message ("van het  bestand").
// Only a list item may pad the short code it starts with, to line up what follows ("GM     Grootmeester").
TEST(Glossary, NoTextHasTwoBlanksInARow)
{
    const QRegularExpression code(QStringLiteral("^[A-Z]{1,3} {2,}(?=\\S)"));
    for (const auto& [bestand, c] : Tekstregels())
        for (const int k : {TekstNl, HintNl, TekstEn, HintEn}) {
            if (k >= c.size())
                continue;
            QStringList delen = IsItemlijst(c) ? c[k].split(QLatin1Char(';')) : QStringList{c[k]};
            for (QString& d : delen)
                if (IsItemlijst(c))
                    d.remove(code);
            for (const QString& d : delen)
                EXPECT_FALSE(d.contains(QStringLiteral("  ")))
                    << bestand.toStdString() << " (" << c.mid(0, 6).join(QLatin1Char(',')).toStdString() << "): \""
                    << c[k].toStdString() << '"';
        }
}

// An English list with an item more or less than the Dutch one would move every later choice to
// another stored code.
TEST(Glossary, ItemListsHaveAsManyItemsInEnglishAsInDutch)
{
    int lijsten = 0;
    for (const auto& [bestand, c] : Tekstregels()) {
        if (!IsItemlijst(c) || c[TekstEn].isEmpty())
            continue;
        ++lijsten;
        EXPECT_EQ(c[TekstEn].count(QLatin1Char(';')), c[TekstNl].count(QLatin1Char(';')))
            << bestand.toStdString() << ": \"" << c[TekstNl].toStdString() << "\" / \"" << c[TekstEn].toStdString() << '"';
    }
    EXPECT_GT(lijsten, 20);
}

// In a message and a label a ";" is a line break: one written as a semicolon between two phrases broke
// the line in the middle of the sentence, and the next line began with a blank ("...tot en met ronde 5;"
// / " het maximum aantal ronden..."). A line never begins or ends with a blank.
TEST(Glossary, EveryLineOfAMessageOrLabelBeginsAndEndsWithoutABlank)
{
    int teksten = 0;
    for (const auto& [bestand, c] : Tekstregels()) {
        const int soort = c[4].toInt();
        if (soort != 1 && soort != 11)
            continue;
        for (const int k : {TekstNl, TekstEn}) {
            if (k >= c.size() || !c[k].contains(QLatin1Char(';')))
                continue;
            ++teksten;
            for (const QString& regel : c[k].split(QLatin1Char(';')))
                EXPECT_EQ(regel, regel.trimmed()) << bestand.toStdString() << " (" << c.mid(0, 6).join(QLatin1Char(',')).toStdString()
                                                  << "): \"" << c[k].toStdString() << '"';
        }
    }
    EXPECT_GT(teksten, 20);
}

// Words a user met for one thing where the program says another: the guide, the README, the help pages
// and the texts say the program's word alone (the guide's "results account" for the program's "Income
// statement", a choice that named a pairing "1-2, 3-4, 4-5" where the program pairs 1-2, 3-4, 5-6, a
// menu item "Account overview" that opened "Bookings per ledger account"). The
// program's word stands in a text, so that the table names what the program says.
TEST(Glossary, TheGuideTheHelpAndTheTextsSayTheProgramsWordAlone)
{
    const struct {
        const char* woord;
        const char* nietGezegd;
    } woorden[] = {
        {"Income statement", "results account"},
        {"Income statement", "result account"},
        {"Default absence reason", "standing absence reason"},
        {"1-2, 3-4, 5-6", "3-4, 4-5"},
        // The menu, the window it opens and the lists say one word for one thing.
        {"Federation competition", "external competition"},
        {"Bookings per ledger account", "account overview"},
        {"Open items", "outstanding"},
    };
    QStringList bestanden{QStringLiteral(TM_SOURCE_DIR "/README.md"), QStringLiteral(TM_SOURCE_DIR "/docs/userguide.md")};
    for (const char* map : {"/resources/help/nl", "/resources/help/en", "/resources/texts"})
        for (const QFileInfo& f : QDir(QStringLiteral(TM_SOURCE_DIR) + QLatin1String(map))
                                      .entryInfoList({QStringLiteral("*.htm"), QStringLiteral("*.tsv")}, QDir::Files))
            if (f.fileName() != QStringLiteral("glossary.tsv"))
                bestanden << f.filePath();
    for (const auto& w : woorden) {
        bool gezegd = false;
        for (const auto& [bestand, c] : Tekstregels())
            gezegd = gezegd || Gelezen(c[TekstEn]).contains(QString::fromUtf8(w.woord).toLower());
        EXPECT_TRUE(gezegd) << "no text says \"" << w.woord << '"';
        for (const QString& bestand : bestanden)
            for (const QString& regel : Regels(bestand))
                EXPECT_FALSE(regel.contains(QString::fromUtf8(w.nietGezegd), Qt::CaseInsensitive))
                    << bestand.toStdString() << " says \"" << w.nietGezegd << "\" for \"" << w.woord << "\": " << regel.toStdString();
    }
}

} // namespace test_glossary
