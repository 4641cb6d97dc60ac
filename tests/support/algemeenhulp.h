// Helpers of the general settings dialog's tests: a started program over a new installation in a
// temporary folder, with a scripted user and a main window that records what the dialog asks of it.
#pragma once

#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "tekst/algemeen.h"
#include "federation/poorten.h"
#include "seizoenpoorten.h"
#include "testsupport.h"
#include "qstringprint.h"

#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <ostream>

namespace club::test {

// The main window's services as the dialog uses them, recorded.
class AlgemeenDiensten : public Diensten {
public:
    QStringList log;
    bool tekstenImport = true;
    Answer kopieerJaar = Answer::No;

    bool ImporteerLijstenDialoog() override { return log << QStringLiteral("ImporteerLijsten"), true; }
    bool ImporteerTekstenDialoog() override { return log << QStringLiteral("ImporteerTeksten"), tekstenImport; }
    void LeesMenu() override { log << QStringLiteral("LeesMenu"); }
    void VulBoekingsItems() override { log << QStringLiteral("VulBoekingsItems"); }
    void ToonMenus() override { log << QStringLiteral("ToonMenus"); }
    void ZetMenuToestand(const MenuToestand&) override { log << QStringLiteral("ZetMenuToestand"); }
    void ToonVoorplaat(const QString& bestand) override { log << QStringLiteral("ToonVoorplaat ") + bestand; }
    void Titel() override { log << QStringLiteral("Titel"); }
    void ToonHelp(const QString& onderwerp) override { log << QStringLiteral("ToonHelp ") + onderwerp; }
    // "SorterenIntern", or "SorterenIntern TeamSpelers" for a team competition's players.
    void SorterenIntern(Rangschikking wie) override
    {
        log << (wie == Rangschikking::TeamSpelers ? QStringLiteral("SorterenIntern TeamSpelers") : QStringLiteral("SorterenIntern"));
    }

    // The seasons' dialogs the start-up and the settings' save open through their ports
    // (seizoenen::NieuwSeizoen, seizoenen::KopieerJaar; the teams' ranking, bond::TeamsSorteren), recorded: the new season is cancelled unless
    // a test answers it, the season choice answers `kopieerJaar` (see SeizoenKeuze).
    virtual bool NieuwSeizoenDialoog() { return log << QStringLiteral("NieuwSeizoenDialoog"), false; }
    virtual Answer KopieerJaarVraag() { return log << QStringLiteral("KopieerJaarVraag"), kopieerJaar; }
    std::optional<int> ToonDialoog(const QString& klasse, QWidget* eigenaar, int Tag, StapLijst* lijst,
                                   const Selectie* selectie) override
    {
        if (klasse == seizoenen::NieuwSeizoen.Klasse())
            return int(NieuwSeizoenDialoog() ? Afloop::Bevestigd : Afloop::Gesloten);
        if (klasse == seizoenen::KopieerJaar.Klasse())
            return int(SeizoenKeuze(KopieerJaarVraag()));
        if (klasse == bond::TeamsSorteren.Klasse())
            return log << QStringLiteral("TeamsSorteren"), int(Afloop::Bevestigd);
        return Diensten::ToonDialoog(klasse, eigenaar, Tag, lijst, selectie);
    }
};

// A program started on a new installation (database, texts, list layouts, the current season with
// its one competition), in language `taal`, on a system whose locale is `systeem`.
class AlgemeenOmgeving {
public:
    explicit AlgemeenOmgeving(int taal = TaalNederlands,
                              const QLocale& systeem = QLocale(QLocale::Dutch, QLocale::Netherlands));

    QTemporaryDir dir;
    ScriptedUi ui;
    AlgemeenDiensten d;
    std::unique_ptr<Programma> p;

    // The general settings as the database holds them now.
    TAlgemeen opgeslagen() const;
    // Changes the general settings in memory and in the database, as a start on them would find them.
    void zetAlgemeen(const std::function<void(TAlgemeen&)>& wijzig);
    // Gives the season the federation's poule 1 of four teams of eight boards with club team 1 (the
    // federation's team 11) in it, its board results entered up to round 1.
    void bondsPoule();
    // The season as the database holds it, loaded again, with the first competition, poule and club team
    // chosen and nothing said yet.
    void leesSeizoen();
    // Gives the current season a second competition named `naam` and loads the season again.
    void voegCompetitieToe(const QString& naam, bool verantwoordelijk);
    // Message (1,1,1,0) number nr in the current language.
    QString bericht(tekst::Bericht b) const { return p->Bericht(b); }
    // The texts of the messages shown so far, which it then forgets.
    QStringList neemMeldingen();
};

} // namespace club::test
