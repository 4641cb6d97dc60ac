// One English word per Dutch term: every text of the text files whose Dutch (text or hint) holds a term
// of the glossary uses the glossary's English word in its English.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>
#include <vector>

// One test program holds all the checks over the sources; each keeps its helpers to itself.
namespace test_glossary {

namespace {

struct Term {
    QString nl, en;
};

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

// As the reader sees it: without the "&" that marks a shortcut key, in lower case.
QString Gelezen(QString t)
{
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return t.toLower();
}

std::vector<Term> Woordenlijst()
{
    std::vector<Term> lijst;
    for (const QString& r : Regels(QStringLiteral(TM_TEXT_SOURCES "/glossary.tsv"))) {
        const QStringList c = r.split(QLatin1Char('\t'));
        EXPECT_EQ(c.size(), 2) << r.toStdString();
        if (c.size() == 2)
            lijst.push_back({c[0].toLower(), c[1].toLower()});
    }
    return lijst;
}

} // namespace

TEST(Glossary, EveryEnglishTextUsesTheWordOfItsDutchTerm)
{
    const std::vector<Term> lijst = Woordenlijst();
    ASSERT_FALSE(lijst.empty());
    int gezien = 0;
    for (const QFileInfo& bestand : QDir(QStringLiteral(TM_TEXT_SOURCES)).entryInfoList({QStringLiteral("*.tsv")}, QDir::Files)) {
        if (bestand.fileName() == QStringLiteral("glossary.tsv"))
            continue;
        for (const QString& r : Regels(bestand.filePath())) {
            const QStringList c = r.split(QLatin1Char('\t'));
            if (c.size() < 9)
                continue;
            // The text and the hint, each in Dutch and in English.
            for (const auto& [nl, en] : {std::pair{6, 8}, std::pair{7, 9}}) {
                if (en >= c.size() || c[en].isEmpty())
                    continue;
                const QString dutch = Gelezen(c[nl]), english = Gelezen(c[en]);
                for (const Term& t : lijst)
                    if (dutch.contains(t.nl)) {
                        ++gezien;
                        EXPECT_TRUE(english.contains(t.en))
                            << bestand.fileName().toStdString() << ": \"" << c[en].toStdString() << "\" says \""
                            << c[nl].toStdString() << "\" without \"" << t.en.toStdString() << '"';
                    }
            }
        }
    }
    EXPECT_GT(gezien, 100);
}

} // namespace test_glossary
