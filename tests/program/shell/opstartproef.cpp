// A headless start of the program for tests that need a real process of their own: one that is
// killed half-way, one that runs as another user, one that meets a lock another process holds.
//   opstartproef <settings file> <program folder> <documents folder> [<lock wait in ms> [wacht]]
// It runs the core's start-up and shutdown of the chess edition over those folders; with "wacht" a
// start that succeeded waits, holding the database, until its standard input closes. Every message
// and question goes to standard output, one line each ("melding: ...", "vraag: ..."), line breaks
// as " | "; a question about the database is answered Stop, any other question No. The last line
// is "gestart: ja" or "gestart: nee"; the exit code 0 when the start succeeded, else 1.
#include "program/shell/afsluiten.h"
#include "program/shell/opstart.h"
#include "stillediensten.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

using namespace club;

void Regel(const char* soort, QString tekst)
{
    tekst.replace(QLatin1Char('\n'), QStringLiteral(" | "));
    std::printf("%s: %s\n", soort, tekst.toUtf8().constData());
    std::fflush(stdout);
}

class RegelUi : public UserInterface {
public:
    void message(MessageKind, const QString& tekst) override { Regel("melding", tekst); }
    Answer question(MessageKind, const QString& tekst, Buttons) override
    {
        Regel("vraag", tekst);
        return Answer::No;
    }
};

// A window without windows: the imports at the start of a new database find the texts and lists
// that the database was just made from; a question about the database goes to standard output.
class Venster : public test::StilleDiensten {
public:
    DatabaseAntwoord DatabaseOnbereikbaar(const DatabaseVraag& vraag) override
    {
        Regel("vraag", vraag.tekst);
        return {};
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4 || argc > 6) {
        std::fprintf(stderr, "usage: opstartproef <settings file> <program folder> <documents folder> [<lock wait in ms> [wacht]]\n");
        return 2;
    }
    RegelUi ui;
    Venster d;
    Programma p(TProgramma::Schaken, ui);
    p.instellingen = std::make_unique<SettingsFile>(QString::fromLocal8Bit(argv[1]));
    p.mappen.ProgrammaMap = QString::fromLocal8Bit(argv[2]);
    p.mappen.DocumentenMap = QString::fromLocal8Bit(argv[3]);
    if (argc >= 5)
        p.db.setBusyTimeout(QByteArray(argv[4]).toInt());
    const bool wacht = argc == 6 && QByteArray(argv[5]) == "wacht";
    const bool gestart = Opstarten(p, d);
    if (wacht && gestart) {
        Regel("gestart", QStringLiteral("ja"));
        while (std::getchar() != EOF) {
        }
        Afsluiten(p);
        return 0;
    }
    Afsluiten(p);
    Regel("gestart", gestart ? QStringLiteral("ja") : QStringLiteral("nee"));
    return gestart ? 0 : 1;
}
