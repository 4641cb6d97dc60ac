// Helpers of the application core's tests: a database of a new installation (made once per test
// program and copied for every test), a program state around it, and a recording main window.
#pragma once

#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "platform/net/connectionstate.h"
#include "seizoenpoorten.h"
#include "testsupport.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace club::test {

// A main window that records every call and answers as scripted.
class OpnameDiensten : public Diensten {
public:
    QStringList log;                 // "LeesMenu", "SorterenIntern", "ToonHelp VersieBeheer.htm" ...
    bool lijstenImport = true;       // the answers of the two import dialogs
    bool tekstenImport = true;
    bool hoogsteWaarde = false;      // answer of TestHoogsteWaarde
    bool databaseUpdate = false;     // answer of DatabaseUpdate
    std::function<bool()> nieuwSeizoen; // the new-season dialog; false when not set
    std::function<void(const QString&)> bijAanroep; // called with every call's name, before it answers
    std::vector<MenuToestand> menus; // every menu state applied
    QStringList voorplaten;          // every picture shown
    std::vector<bool> teamSpelersBijSorteren; // each SorterenIntern: of a team competition's players
    const Programma* programma = nullptr;
    // The scripted answers to DatabaseOnbereikbaar, in order; a question beyond them fails the test.
    std::deque<DatabaseAntwoord> databaseAntwoorden;
    std::vector<DatabaseVraag> databaseVragen; // every such question asked

    bool ImporteerLijstenDialoog() override { return noteer(QStringLiteral("ImporteerLijsten")), lijstenImport; }
    bool ImporteerTekstenDialoog() override { return noteer(QStringLiteral("ImporteerTeksten")), tekstenImport; }
    void LeesMenu() override { noteer(QStringLiteral("LeesMenu")); }
    void VulBoekingsItems() override { noteer(QStringLiteral("VulBoekingsItems")); }
    void ToonMenus() override { noteer(QStringLiteral("ToonMenus")); }
    void ZetMenuToestand(const MenuToestand& t) override
    {
        noteer(QStringLiteral("ZetMenuToestand"));
        menus.push_back(t);
    }
    void ToonVoorplaat(const QString& bestand) override
    {
        noteer(QStringLiteral("ToonVoorplaat"));
        voorplaten << bestand;
    }
    void Titel() override { noteer(QStringLiteral("Titel")); }
    void ToonHelp(const QString& onderwerp) override { noteer(QStringLiteral("ToonHelp ") + onderwerp); }
    // The season choice of the general settings' save: Yes moves the data, Cancel stands for a choice
    // a failure ended, anything else makes a new season.
    virtual Answer KopieerJaarVraag() { return Answer::No; }
    // The seasons' dialogs the start-up and the settings' save open through their ports.
    std::optional<int> ToonDialoog(const QString& klasse, QWidget* eigenaar, int Tag, StapLijst* lijst,
                                   const Selectie* selectie) override
    {
        if (klasse == seizoenen::NieuwSeizoen.Klasse()) {
            noteer(QStringLiteral("NieuwSeizoenDialoog"));
            return int(nieuwSeizoen && nieuwSeizoen() ? Afloop::Bevestigd : Afloop::Gesloten);
        }
        if (klasse == seizoenen::KopieerJaar.Klasse())
            return int(SeizoenKeuze(KopieerJaarVraag()));
        return Diensten::ToonDialoog(klasse, eigenaar, Tag, lijst, selectie);
    }
    void SorterenIntern(Rangschikking wie) override
    {
        noteer(QStringLiteral("SorterenIntern"));
        teamSpelersBijSorteren.push_back(wie == Rangschikking::TeamSpelers);
    }
    bool TestHoogsteWaarde(int Groep) override
    {
        noteer(QStringLiteral("TestHoogsteWaarde %1").arg(Groep));
        return hoogsteWaarde;
    }
    bool DatabaseUpdate(int D) override
    {
        noteer(QStringLiteral("DatabaseUpdate %1").arg(D));
        return databaseUpdate;
    }
    bool OudeDatabaseOmzetten(const ConversieWerk& werk) override
    {
        noteer(QStringLiteral("OudeDatabaseOmzetten"));
        return werk({}, {});
    }

    DatabaseAntwoord DatabaseOnbereikbaar(const DatabaseVraag& vraag) override;

    int aantal(const QString& naam) const { return int(log.count(naam)); }

private:
    void noteer(const QString& naam)
    {
        log << naam;
        if (bijAanroep)
            bijAanroep(naam);
    }
};

// A scripted user that also lets a test look at the world at the moment a message is shown.
class OpnameUi : public ScriptedUi {
public:
    std::function<void(const QString&)> bijMelding;
    bool bezig = false; // the busy cursor is on
    int bezigAan = 0;   // times the busy cursor was switched on
    void message(MessageKind kind, const QString& text) override
    {
        if (bijMelding)
            bijMelding(text);
        ScriptedUi::message(kind, text);
    }
    void busy(bool on) override
    {
        bezig = on;
        bezigAan += on ? 1 : 0;
    }
};

// The database of a new installation as OpenOfMaakDatabase makes it (every table, the shipped texts
// and list layouts, the accounts of 2025), made once and copied into `doel`.
void KopieerNieuweDatabase(const QString& doel);

// A program state over a copy of a new installation's database: folders in a temporary folder
// (program folder "prog/", database folder "db/"), today 15 October 2025, the database open.
struct Installatie {
    QTemporaryDir dir;
    OpnameUi ui;
    std::unique_ptr<Programma> p;
    OpnameDiensten d;

    explicit Installatie(TProgramma editie = TProgramma::Schaken);
    QString pad(const QString& relatief) const { return dir.filePath(relatief); }
    db::Database& db() { return p->db; }
    // Sets one field of the general settings row.
    void zetAlgemeen(const QString& veld, const QVariant& waarde);
    // The texts of every message shown, in order.
    QStringList meldingen() const;
    // A message of the text table in Dutch.
    QString tekst(tekst::Bericht b) const;
};

// A whole start as the program makes it (Opstarten), in a temporary folder: the settings file
// "config/Tesmar.ini", the documents folder "docs/" (so the default database folder is
// "docs/Tesmar/"), the shipped texts and lists, today 15 October 2025.
struct Opstart {
    QTemporaryDir dir;
    OpnameUi ui;
    OpnameDiensten d;
    std::unique_ptr<Programma> p;

    Opstart();
    // A new run of the program over the same folders, with its own program state and records.
    void volgendeRun();
    bool start();
    QString pad(const QString& relatief) const { return dir.filePath(relatief); }
    SettingsFile& instellingen() { return *p->instellingen; }
    // The database file in the default database folder.
    QString standaardBestand() const { return pad(QStringLiteral("docs/Tesmar/Tesmar.sqlite")); }
};

// The whole contents of a file; empty when it cannot be read.
QByteArray Inhoud(const QString& pad);

// The connection state the network calls see while the object lives.
struct Verbinding {
    explicit Verbinding(bool online) { net::SetInternetVerbinding(online); }
    ~Verbinding() { net::SetInternetVerbinding(std::nullopt); }
};

// The number of rows changed on the connection since it was opened.
qint64 Wijzigingen(db::Database& db);

// The books of season `jaar` around member `lid`: his debtor relation 101 ("Voorlopig"), one balanced document of
// day book 9 (cash, account 1099, against 8099) booked on it, and the relation's totals.
void BoekenVanLid(db::Database& db, int lid, int jaar);
// The breaches of the books' rules that season `jaar` holds, each in the program's words.
QStringList BoekenBreuken(Programma& p, int jaar);
// A fault planted in a write (a temporary trigger): where a row of `tabel` has its column `kolom` changed and `waar`
// holds of its values (OLD and NEW), the member row that its new column `lid` names goes.
void VerliesLidBij(db::Database& db, const QString& tabel, const QString& kolom, const QString& waar, const QString& lid);
// The rows of `tabel` that stand in season `jaar`, each as its values joined, in their order.
QStringList Rijen(db::Database& db, const QString& tabel, int jaar);

} // namespace club::test
