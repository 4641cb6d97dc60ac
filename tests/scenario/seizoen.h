// A club's season from a new installation to its deletion, through the core operations alone: the
// season settings, persons and members, participants, fourteen rounds of pairing, results and
// standings in three competitions with every list written after each round, then a new season, a
// switch back, a move to another year and the deletion. Seeded: two runs write the same files.
#pragma once

#include "stillediensten.h"
#include "program/shell/algemeeninstellingen.h"
#include "app/state/diensten.h"
#include "program/shell/opstart.h"
#include "program/shell/seizoenstart.h"
#include "app/state/programma.h"
#include "seasons/seizoen.h"
#include "app/listkit/listwriters.h"
#include "app/lists/lijstmaten.h"
#include "competition/participants/deelnemerbeheer.h"
#include "competition/participants/teams.h"
#include "competition/pairing/registraties.h"
#include "competition/pairing/sessie.h"
#include "competition/results/regelmodel.h"
#include "competition/results/rondeopslag.h"
#include "competition/results/rondeweergave.h"
#include "competition/roundlists/rondelijsten.h"
#include "competition/ronden.h"
#include "competition/standings/standdb.h"
#include "competition/standingslists/ranglijsten.h"
#include "competition/standingslists/tabeldb.h"
#include "competition/standingslists/tabeluitvoer.h"
#include "members/ledenomgeving.h"
#include "members/lidbewerken.h"
#include "members/lidtoevoegen.h"
#include "members/spelerbewerken.h"
#include "platform/format.h"
#include "platform/settingsfile.h"
#include "seasons/afwezigheid.h"
#include "seasons/competitiebeheer.h"
#include "seasons/competitieopslag.h"
#include "seasons/nieuwseizoen.h"
#include "seasons/poorten.h"
#include "seasons/seizoenbeheer.h"
#include "regelhulp.h"
#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>

namespace club::test {

constexpr int Jaar = 2024;
constexpr int Ronden = 14;
constexpr int Keizer = 1, Zwitsers = 2, Teams = 3;

class SeizoenDiensten : public StilleDiensten {
public:
    std::function<void()> sorteren;
    // The program, for the start's upgrade and imports of texts and list layouts.
    Programma* programma = nullptr;
    // An older database brought to date, as the upgrade dialog does.
    bool DatabaseUpdate(int D) override;
    // The texts and list layouts of the program's files, as the import dialogs take them in.
    bool ImporteerLijstenDialoog() override;
    bool ImporteerTekstenDialoog() override;
    void SorterenIntern(Rangschikking) override
    {
        if (sorteren)
            sorteren();
    }
    // The season choice: the data moves to the next year.
    std::optional<int> ToonDialoog(const QString& klasse, QWidget* eigenaar, int Tag, StapLijst* lijst,
                                   const Selectie* selectie) override
    {
        if (klasse == seizoenen::KopieerJaar.Klasse())
            return int(seizoenen::KopieerJaarKeuze::Verplaatsen);
        return StilleDiensten::ToonDialoog(klasse, eigenaar, Tag, lijst, selectie);
    }
};

// One club season in folder `map` in edition `editie`; the lists go to map/lijsten.
class Seizoen {
public:
    explicit Seizoen(const QString& map, TProgramma editie = TProgramma::Schaken)
        : p(editie, ui), map_(map), rnd_(20240902), paren_(11)
    {
        p.Vandaag = QDate(Jaar, 9, 2);
        p.instellingen = std::make_unique<SettingsFile>(map + QStringLiteral("/config/") + EditieNaam(editie) + QStringLiteral(".ini"));
        p.mappen.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
        p.mappen.DocumentenMap = map + QStringLiteral("/docs/");
        QDir().mkpath(p.mappen.DocumentenMap);
        QDir().mkpath(map + QStringLiteral("/lijsten"));
        d.sorteren = [this] { Herbereken(p.sel.HuidigeGroep); };
        d.programma = &p;
    }

    test::ScriptedUi ui;
    SeizoenDiensten d;
    Programma p;
    std::vector<int> leden;     // the club members, by person
    std::vector<int> toernooi;  // the two tournament players
    std::vector<int> toernooiPersonen; // their persons
    std::vector<int> teamLeden; // the teams' member numbers
    std::vector<QString> html;  // every HTML page written

    // The new installation alone: started, its member register off.
    void Installeer();
    const QString& Map() const { return map_; }

    // The whole season: Begin, the fourteen rounds, Afsluiten.
    void Speel();
    // The new installation with its settings, persons, members and participants.
    void Begin();
    // Round r of every competition: paired, entered, recalculated, listed and checked.
    void SpeelRonde(int r);
    // The new season, the switch back, the move to another year and the deletion.
    void Afsluiten();
    // Recalculates competition g, as the main window does after a change.
    void Herbereken(int g);
    // Writes list `naam` to map/lijsten; an HTML page joins `html`.
    void Schrijf(const QString& naam, const QByteArray& inhoud);
    // A number from 0 to n - 1 by the season's seed.
    int Trek(int n) { return int(rnd_() % unsigned(n)); }

private:
    QString map_;
    std::mt19937 rnd_;
    pairing::ZaadRandom paren_;

    TGroepgegRij& Comp(int g) { return p.Competitiegegevens.Gegevens[g]; }
    LedenOmgeving Omgeving()
    {
        return LedenOmgeving{club::Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens};
    }

    void Instellingen();
    void Personen();
    void Deelnemers();
    void RegisterAan();
    std::map<QString, int> LidnummersOpNaam();
    void Ronde(int g, int r);
    void Uitslagen(int g, int r);
    void Lijsten(int g, int r);
    void Rondelijsten(int g, int r, const QString& basis);
    void Controleer(int g, int r);
};

} // namespace club::test
