// The pairing of one round of one competition over the database, as a session without widgets: the
// round proposed, the members in the method's order with their history, the forbidden pairs and the
// registered absences read once, the stored pairing loaded, the changes by hand and by the engine kept
// in memory, the check and the store in one transaction. Nothing is written before the pairing is
// stored; dropping the session, or cancelling it, writes nothing.
#pragma once

#include "platform/bewerksessie.h"
#include "indelingomgeving.h"
#include "lijstgegevens.h"
#include "engine/motor.h"
#include "app/state/veldinvoer.h"
#include "competition/results/tabellen/rondedat.h"

#include <QDate>
#include <functional>
#include <memory>
#include <optional>

namespace club::pairing {

// The engine's messages through the core's user interface, worded by the pairing's texts.
class TekstMelder : public Melder {
public:
    explicit TekstMelder(const Omgeving& kern) : kern_(kern) {}
    void Waarschuwing(Melding m, const QString& toevoeging = {}) override;
    bool Vraag(Melding m) override;

private:
    const Omgeving& kern_;
};

// The rules of the round's date and description boxes in the program's formats and language, also for
// what they refuse as it is typed; told through `kern`'s user when `melden`.
Invoerregels RondeKopRegels(const Omgeving& kern, bool melden = true);

// The round the pairing proposes: the round after the last entered one, or the last entered one again
// once the season's rounds are all entered; a Swiss round robin always goes on to the next round.
int BepaalIndelingsRonde(const TGroepgegRij& groep, int methode);

// The method the round opens with: the competition's own, or in round 1 the first-round choice.
int BepaalMethode(const TGroepgegRij& groep, int indelingsRonde);

// Whether the round is paired per sub-group: Swiss sorted on sub-groups with one board, or Alkmaar
// with standings per sub-group, for the methods that can be split.
bool BepaalPerSubgroep(const TGroepgegRij& groep, int methode);

// The competition's settings row as the engine reads it.
CompetitieRegels RegelsVan(const TGroepgegRij& groep);

class IndelingSessie : public BewerkSessie {
public:
    // `o`: the context, whose selection names the competition paired; the session raises and lowers
    // that competition's round counters in `o.competities` as it stores.
    explicit IndelingSessie(IndelingOmgeving o);
    ~IndelingSessie();
    IndelingSessie(const IndelingSessie&) = delete;
    IndelingSessie& operator=(const IndelingSessie&) = delete;

    // Opens a round with a method (-1: the round's own method): reads the members, history, forbidden
    // pairs and registrations, then the stored pairing or, when there is none, the registered absences.
    void Open(int ronde = -1, int methode = -1);

    int IndelingsRonde() const { return inst_.IndelingsRonde; }
    int StartIndelingsRonde() const { return startRonde_; }
    int Methode() const { return inst_.Methode; }
    const Instellingen& Inst() const { return inst_; }
    // The competition's settings as they were when the round was opened.
    const TGroepgegRij& Competitie() const { return groep_; }
    const std::vector<IndelingsLid>& Deelnemers() const { return deelnemers_; }
    const IndelingsLid* Zoek(int lidnummer) const;
    const Indeling& Lijnen() const { return indeling_; }
    const std::vector<Lid>& Leden() const { return invoer_.leden; }
    // The user changed the pairing, the round's date or its description since it was read or stored.
    // The absences registered beforehand with which a new round opens are no change of the user's:
    // they are read again at every opening, and stored with the pairing.
    bool Gewijzigd() const override { return gewijzigd_ || rondeGewijzigd_; }
    bool Gelezen() const { return gelezen_; }
    QDate RondeDatum() const { return datum_; }
    QString RondeOmschrijving() const { return omschrijving_; }
    // The round's date and description as the user sets them; they are stored with the pairing.
    void ZetDatum(QDate datum);
    void ZetOmschrijving(const QString& omschrijving);
    // The same as the dialog's boxes show them, and taken from its boxes by their fields' rules: a date
    // that does not read is refused (told when `melden`) and nothing is taken; an empty date keeps the
    // round's date.
    RondeKop Kop() const { return RondeKop{datum_, omschrijving_}; }
    bool NeemKopOver(const VeldInvoer<RondeKop>& in, bool melden = true);
    // The rules of those boxes (RondeKopRegels).
    Invoerregels KopRegels(bool melden = true) const;
    const std::optional<RondeSchema>& Schema() const { return schema_; }

    // The method selector: a round robin only before the first round is paired, the two score-group
    // methods not while the competition ranks by a minimum number of games (the user is told why). Another
    // method reads the round again in that method's order and clears the engine's lines; nothing is
    // stored, so the caller asks first when the pairing has changed.
    bool KiesMethode(int methode);
    // The method selector's refusals alone (the user is told why), before anything is asked or read.
    bool MethodeMogelijk(int methode);
    // "Maak Indeling": pairs the members not yet on a line by the method. False when nothing could be
    // paired (the user has been told why).
    bool Maak(RandomBron& random);
    // "Op nieuw": the lines made by the engine go; hand-made lines and registered absences stay.
    bool Opnieuw();
    // An absence line for a member (code of the line kind, or a team/board reason above 10000); completes
    // the open line instead when one waits. False when the member is on a line already.
    bool Afwezig(int lidnummer, int code, bool melden = true);
    // Places a member by hand: opens a line as white, or completes the open line as black. Completing
    // asks first when the two met in this cycle or are a forbidden pair; a No leaves the line open.
    bool PlaatsHandmatig(int lidnummer);
    // Exchanges white and black of a game or external line.
    bool Wissel(int regel);
    // Removes a line; asks first when a line is still open.
    bool Verwijder(int regel);
    // Adds an absence line for every member who withdrew from the last entered round.
    bool AfzeggingenVorigeRonde();

    // The entered games of the two members of a game line against each other, in round order, each as
    // it was played: who had white, white's score (2, 1, 0) and board points.
    struct Ontmoeting {
        int ronde = 0;
        int wit = 0;
        int zwart = 0;
        int score = 0;
        double bordpunten = 0;
        bool geenUitslag = false;
        bool afgebroken = false;
    };
    std::vector<Ontmoeting> EerdereOntmoetingen(int regel) const;

    // What the last store wrote besides the lines.
    struct Opslag {
        bool geenPartijen = false;   // the round had no games and was stored as entered: recalculate
        bool schemaGeschreven = false; // the later rounds of a round robin were written
    };
    // "Sla op en sluit af": checks the pairing, stores it with its date, the later rounds of a round robin
    // and, for a round without games in which every member is on a line, its results, in one
    // transaction; a pairing stored with members left out (the user answered Yes) is stored and nothing
    // else. False when nothing was stored: the user said No, or the database refused (the user is told
    // why, the database and the competition's counters are as they were, the changes stay in memory).
    bool Opslaan() override;
    const Opslag& LaatsteOpslag() const { return opslag_; }
    // "Annuleer": the changes since the round was read or stored go; nothing is written.
    void Annuleer() override;

    // What the pairing lists show besides the lines: names of every participant, the competition's own
    // reasons, the cycle, the round's description and date, the season and the shared words. The caller
    // adds the title, the column captions and the name widths.
    LijstGegevens Lijstgegevens() const;
    // The stored rounds of a round-robin schedule dated on or after the next round's date.
    std::vector<SchemaBlok> LeesSchemaBlokken() const;
    // The stored rounds of the competitions in `competities` paired on the date of the round shown, as
    // shown (of the next round in a round robin), each with its own competition's list data.
    std::vector<std::pair<LijstGegevens, SchemaBlok>> LeesDatumRondes(const std::vector<int>& competities) const;

private:
    // Returns how often the sub-group codes are to be reported (Subgroepen) once the reads are done.
    int LeesLeden();
    void LeesUitslagen();
    void LeesVerboden();
    // A participant row of the competition as the registrations and the stored lines read it.
    struct DeelnameRij {
        int lid = 0;
        int standaardReden = 0; // StandaardAfwReden
        int reden = 0;          // the absence announced for the round; 0 when none
        bool heeftLid = false;  // the member row exists
        bool speelt = false;
        bool speeltJa = false;  // Speelt holds 1 exactly
        int startRonde = 0;     // RondeVanStartPunten
    };
    std::vector<DeelnameRij> LeesRegistraties();
    void LeesIndeling(const std::vector<DeelnameRij>& deelname);
    void BepaalDatum();
    QString Tekst(tekst::Bericht b) const;
    QString Naam(int lidnummer) const;
    void Onthoud();
    // The steps of a store: the questions before it (false: the user said No; `geenPartijen`: every
    // member is on a line and none of them plays), the round's lines, a round without games entered,
    // the later rounds of a round robin (true when it wrote some), the competition's counters.
    bool Toets(bool& geenPartijen);
    void SchrijfLijnen();
    void SchrijfLijn(int ronde, int nr, const Regel& r);
    void SchrijfUitslagenZonderPartijen();
    bool SchrijfLatereRonden();
    void SchrijfTellers(db::Database& db);
    QDate VolgendeRondeDatum() const;
    LijstGegevens LijstgegevensVan(int groep, const TGroepgegRij& comp, int ronde) const;

    IndelingOmgeving o_;
    db::Database& db_;
    const Selectie& sel_;
    TGroepgegRij& comp_;
    TGroepgegRij groep_; // comp_ when the round was opened
    UserInterface& ui_;
    TekstMelder melder_;

    Instellingen inst_;
    Invoer invoer_;
    std::vector<IndelingsLid> deelnemers_;
    Indeling indeling_;
    std::optional<RondeSchema> schema_;
    QDate datum_;
    bool datumOpgeslagen_ = false;
    QString omschrijving_;
    bool rondeGewijzigd_ = false;
    int startRonde_ = 0;
    bool gewijzigd_ = false;
    // The lines differ from the stored ones without a change of the user's: absences registered
    // beforehand opened a new round. A store writes them.
    bool uitRegistraties_ = false;
    bool gelezen_ = false;
    Opslag opslag_;

    // What Annuleer goes back to: the round as read, or as last stored.
    struct Beeld {
        int ronde = 0;
        Indeling indeling;
        std::optional<RondeSchema> schema;
        QDate datum;
        QString omschrijving;
        bool uitRegistraties = false;
    };
    Beeld beeld_;
};

} // namespace club::pairing
