// The program's shared state over a new installation's database (every table, the shipped texts and
// list layouts), with a scripted user, for the tests of the list kit's dialogs.
#pragma once

#include "app/core/programma.h"
#include "testsupport.h"

#include <QByteArray>
#include <QTemporaryDir>

namespace club::test {

struct Installatie {
    QTemporaryDir dir;
    ScriptedUi ui;
    Programma p{TProgramma::Schaken, ui};

    explicit Installatie(int taal = TaalNederlands);
    QString pad(const QString& naam) const { return dir.filePath(naam); }
    // The message (0,2,0,0) number nr as the user sees it.
    QString opslaanBericht(int nr) const { return p.Bericht(0, 2, 0, 0, nr); }
    // The messages shown so far, as text, and forgets them.
    std::vector<std::pair<MessageKind, QString>> neemBerichten();
};

// Writes a file and returns its path.
QString schrijfBestand(const QString& pad, const QByteArray& inhoud);
QByteArray leesBestand(const QString& pad);

} // namespace club::test
