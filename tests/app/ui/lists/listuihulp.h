// The program's shared state over a new installation's database (every table, the shipped texts and
// list layouts), with a scripted user, for the tests of the list kit's dialogs.
#pragma once

#include "stillediensten.h"
#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "tekst/listui.h"
#include "testsupport.h"
#include "qstringprint.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <ostream>

// Texts readable in the failure messages of the tests.
namespace club::test {

struct Installatie {
    QTemporaryDir dir;
    ScriptedUi ui;
    Programma p{TProgramma::Schaken, ui};

    explicit Installatie(int taal = TaalNederlands);
    QString pad(const QString& naam) const { return dir.filePath(naam); }
    // A message as the user sees it.
    QString opslaanBericht(tekst::Bericht b) const { return p.Bericht(b); }
    // The messages shown so far, as text, and forgets them.
    std::vector<std::pair<MessageKind, QString>> neemBerichten();
};

// The main window's services as the dialogs use them: the help topics asked for are kept.
struct NepDiensten : StilleDiensten {
    QStringList help;
    bool ImporteerLijstenDialoog() override { return false; }
    bool ImporteerTekstenDialoog() override { return false; }
    void ToonHelp(const QString& onderwerp) override { help << onderwerp; }
};

// Writes a file and returns its path.
QString schrijfBestand(const QString& pad, const QByteArray& inhoud);
QByteArray leesBestand(const QString& pad);

} // namespace club::test
