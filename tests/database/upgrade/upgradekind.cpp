// The child the kill test starts: it upgrades the database named on its command line and is killed
// (SIGKILL) somewhere on the way; it tells every step it finished on its standard output.
#include "app/texts/teksten.h"
#include "database/upgrade/upgrade.h"

#include <QCoreApplication>
#include <cstdio>

using namespace club;

namespace {

// A user who reads nothing: whatever the upgrade says goes to the standard error.
class StilleUi : public UserInterface {
public:
    void message(MessageKind, const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    Answer question(MessageKind, const QString& text, Buttons) override
    {
        std::fprintf(stderr, "asked: %s\n", qPrintable(text));
        return Answer::Cancel;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <database>\n", argv[0]);
        return 2;
    }
    StilleUi ui;
    db::Database db;
    db.open(QString::fromLocal8Bit(argv[1]), false);
    TekstTabel teksten(db);
    Omgeving o{db, ui, teksten};
    o.sel.HuidigJaar = 2024;
    o.sel.HuidigeTaal = 1;
    std::printf("gestart\n");
    std::fflush(stdout);
    // Each finished step is told, so that the test can kill the child between or inside later steps
    // whatever the machine's load.
    const Progress stap = [](int gedaan, int) {
        std::printf("stap %d\n", gedaan);
        std::fflush(stdout);
    };
    return upgrade::WerkDatabaseBij(o, stap).gelukt ? 0 : 1;
}
