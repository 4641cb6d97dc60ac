// Which dialogs exist is declared in few places: each subsystem registers its own dialogs
// (ui/dialogen.cpp) and publishes the ones others open in its poorten.h; the menu table names what
// the menu opens. A dialog the menu or a port names is registered. Nowhere else is a dialog named by a
// string.
#include "program/window/dialoogregister.h"
#include "program/window/menutabel.h"

#include "bronbestanden.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>
#include <set>

using namespace club;

namespace {

const QString Bron = QStringLiteral(TM_SOURCE);

QString Lees(const QString& pad)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// The dialogs the subsystems publish: `DialoogPoort<…> Naam{"TKlasse"}` in any src/**/poorten.h.
std::set<QString> PoortKlassen(const QString& bron)
{
    static const QRegularExpression poort(QStringLiteral(R"re(DialoogPoort<[^;{]*>\s+\w+\{"(\w+)"\})re"));
    std::set<QString> klassen;
    QDirIterator it(bron + QStringLiteral("/src"), {QStringLiteral("poorten.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString tekst = Lees(it.next());
        for (const QRegularExpressionMatch& m : poort.globalMatch(tekst))
            klassen.insert(m.captured(1));
    }
    return klassen;
}

std::set<QString> MenuKlassen()
{
    std::set<QString> klassen;
    for (const MenuRegel& r : MenuTabel())
        if (r.dialoog)
            klassen.insert(QString::fromLatin1(r.dialoog));
    return klassen;
}

// What the menu or a port names that is neither registered nor waiting in the gaps table.
std::vector<QString> Onverklaard(const std::set<QString>& genoemd, const std::set<QString>& geregistreerd)
{
    std::vector<QString> uit;
    for (const QString& k : genoemd)
        if (!geregistreerd.count(k))
            uit.push_back(k);
    return uit;
}

// Every line of the files the build compiles under `wortel`/src (bronbestanden.h) that names one of
// `klassen` in a string literal, outside the places that declare dialogs: a ui folder's dialogen.cpp,
// a poorten.h and the menu table. A dialog may carry its class name as its object name, and a comment
// may name one.
std::vector<QString> Letterlijk(const QString& wortel, const std::set<QString>& klassen)
{
    static const QRegularExpression tekst(QStringLiteral(R"re("(T\w+)")re"));
    std::vector<QString> uit;
    for (const bron::Bestand& b : bron::Bestanden(wortel + QStringLiteral("/src"))) {
        const QString relatief = QStringLiteral("src/") + b.naam;
        const bool registratie = relatief.contains(QStringLiteral("/ui/")) && relatief.endsWith(QStringLiteral("/dialogen.cpp"));
        if (registratie || relatief.endsWith(QStringLiteral("/poorten.h"))
            || relatief == QStringLiteral("src/program/window/menutabel.cpp"))
            continue;
        const QStringList regels = b.inhoud.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < regels.size(); ++i) {
            if (regels[i].contains(QStringLiteral("setObjectName")) || regels[i].trimmed().startsWith(QStringLiteral("//")))
                continue;
            for (const QRegularExpressionMatch& m : tekst.globalMatch(regels[i]))
                if (klassen.count(m.captured(1)))
                    uit.push_back(QStringLiteral("%1:%2: %3").arg(relatief).arg(i + 1).arg(m.captured(1)));
        }
    }
    return uit;
}

std::set<QString> Geregistreerd()
{
    const std::vector<QString> k = ProgrammaDialogen().Klassen();
    return {k.begin(), k.end()};
}

TEST(Poorten, EveryDialogTheMenuOrAPortNamesIsRegistered)
{
    const std::set<QString> poorten = PoortKlassen(Bron);
    ASSERT_GE(poorten.size(), 10u) << "the ports of the subsystems are found";
    EXPECT_TRUE(poorten.count(QStringLiteral("TWijzigIntSpelerForm")));

    std::set<QString> genoemd = MenuKlassen();
    genoemd.insert(poorten.begin(), poorten.end());
    for (const QString& k : Onverklaard(genoemd, Geregistreerd()))
        ADD_FAILURE() << k.toStdString() << " is named by the menu or a port but not registered";

    // A class that is registered passes; one that is not is told.
    EXPECT_EQ(Onverklaard({QStringLiteral("TUitslagenForm"), QStringLiteral("TNergensForm")}, Geregistreerd()),
              std::vector<QString>{QStringLiteral("TNergensForm")});
}

TEST(Poorten, NoSourceNamesADialogInAStringOutsideItsRegistrationAndPorts)
{
    std::set<QString> klassen = MenuKlassen();
    const std::set<QString> poorten = PoortKlassen(Bron);
    const std::set<QString> geregistreerd = Geregistreerd();
    klassen.insert(poorten.begin(), poorten.end());
    klassen.insert(geregistreerd.begin(), geregistreerd.end());
    for (const QString& fout : Letterlijk(Bron, klassen))
        ADD_FAILURE() << fout.toStdString() << " names a dialog in a string: open it through its port (poorten.h)";

    // A planted case: a dialog that opens another by its name is caught, in a part of its source
    // (*.inc) too; the object name and the subsystem's own registration are not.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const auto schrijf = [&](const QString& relatief, const QString& inhoud) {
        QDir().mkpath(QFileInfo(tmp.filePath(relatief)).path());
        QFile f(tmp.filePath(relatief));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud.toUtf8());
    };
    schrijf(QStringLiteral("src/x/ui/lijstform.cpp"),
            QStringLiteral("void f(Diensten& d)\n{\n    d.ToonDialoog(QStringLiteral(\"TWijzigIntSpelerForm\"), nullptr, 3);\n"
                           "    setObjectName(QStringLiteral(\"TWijzigIntSpelerForm\"));\n}\n"));
    schrijf(QStringLiteral("src/x/ui/dialogen.cpp"), QStringLiteral("r.Registreer(QStringLiteral(\"TWijzigIntSpelerForm\"), f);\n"));
    schrijf(QStringLiteral("src/x/ui/lijstrijen.inc"), QStringLiteral("{\"TWijzigIntSpelerForm\", 2},\n"));
    EXPECT_EQ(Letterlijk(tmp.path(), {QStringLiteral("TWijzigIntSpelerForm")}),
              (std::vector<QString>{QStringLiteral("src/x/ui/lijstform.cpp:3: TWijzigIntSpelerForm"),
                                    QStringLiteral("src/x/ui/lijstrijen.inc:1: TWijzigIntSpelerForm")}));
}

} // namespace
