// Writes the user starts, each held to what it must say when the disk is full or another program holds the file
// through a second name of it (schrijfbeletsel.h): one message in the user's language, what could not be done and that
// nothing changed around the reason in the program's own words, and no byte of the file changed.
#pragma once

#include "schrijfbeletsel.h"
#include "testsupport.h"

#include "app/state/programma.h"
#include "platform/utils.h"
#include "program/shell/opstartteksten.h"

#include <QFile>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <span>
#include <string>

namespace club::test {

// One write: what it is, the message that tells its failure, the answers to its questions, and the write itself (true
// when it said it was done).
struct Schrijfactie {
    const char* actie;
    tekst::Bericht melding;
    std::deque<Answer> antwoorden;
    std::function<bool()> schrijf;
};

// Every write of `acties` under a full disk and under another program that holds the database, in Dutch and in
// English: refused with its one message, the file byte for byte as it was. The database's disk is one that can fill
// up (SchijfDieVolKan, before it opened).
inline void ElkeSchrijfactieZegtWatNietLukte(Programma& p, ScriptedUi& ui, std::span<const Schrijfactie> acties)
{
    const auto bytes = [&p] {
        QFile f(p.db.path());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    const struct {
        const char* beletsel;
        OpstartTekst reden;
        std::function<std::shared_ptr<void>()> begin;
    } beletsels[] = {
        {"a full disk", OpstartTekst::SchijfVol, [] { return std::make_shared<VolleSchijf>(); }},
        {"another program holding the file", OpstartTekst::BezetBijSchrijven, [&p] { return std::make_shared<AnderProgramma>(p.db.path()); }},
    };
    p.db.setBusyTimeout(20);
    const QByteArray voor = bytes();
    for (const int taal : {TaalNederlands, TaalEngels}) {
        p.sel.HuidigeTaal = taal;
        ZetDatabaseWoorden(p);
        for (const auto& b : beletsels)
            for (const Schrijfactie& a : acties) {
                SCOPED_TRACE(std::string(a.actie) + " under " + b.beletsel + (taal == TaalEngels ? ", in English" : ", in Dutch"));
                ui.messages.clear();
                ui.answers = a.antwoorden;
                {
                    const std::shared_ptr<void> beletsel = b.begin();
                    EXPECT_FALSE(a.schrijf());
                }
                ASSERT_EQ(ui.messages.size(), 1u);
                EXPECT_EQ(ui.messages[0].first, MessageKind::Error);
                const QString reden = OpstartBericht(b.reden, taal).arg(p.db.path());
                EXPECT_EQ(ui.messages[0].second.toStdString(), MetWaarde(p.Bericht(a.melding), reden).toStdString());
                EXPECT_EQ(bytes(), voor);
            }
    }
}

} // namespace club::test
