// The results entry of one round over the database, as a session without widgets: the round read
// once (its members, its lines from the pairing or from the stored rows, its date and description,
// the games of the competition that tell who met before, the competition's reasons), the lines
// changed in memory through the line model, the questions before storing, and the store of the
// round in one transaction. Nothing is written before the round is stored; leaving a round without
// storing drops its changes. The dialog is a view over it.
//
// The session keeps each round it stored as it first read it, so that leaving the dialog can put
// back every round stored since it opened (one transaction, the competition then recalculated).
#pragma once

#include "platform/bewerksessie.h"
#include "regelmodel.h"
#include "rondeopslag.h"
#include "rondeweergave.h"

#include <QDate>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace club {

// An entry of the reasons box: an own absence reason (below the team/board offset) or a team/board
// reason of a federation competition.
struct RedenKeuze {
    int nr = 0;
    QString omschrijving;
};

class UitslagenSessie : public BewerkSessie {
public:
    // `o`: the context the session works on, with the selection of its caller (the year, and the
    // cycle's first round that numbers a new round's description). `schermBreedte`: the screen width
    // in pixels the name widths are measured for.
    explicit UitslagenSessie(UitslagOmgeving o, int schermBreedte = 1024);
    ~UitslagenSessie();
    UitslagenSessie(const UitslagenSessie&) = delete;
    UitslagenSessie& operator=(const UitslagenSessie&) = delete;

    // Reads round `ronde` of competition `groep`; the changes of the round shown before are dropped.
    // A database failure is reported and leaves an empty round.
    void Open(int groep, int ronde);

    // The context the session works on; its selection is the caller's own (the dialog moves it to
    // another competition, round or cycle), never the program's.
    UitslagOmgeving& Werkomgeving() { return o_; }
    Selectie& Sel() { return o_.sel(); }
    const Selectie& Sel() const { return o_.sel(); }

    int Groep() const { return groep_; }
    int Ronde() const { return ronde_; }
    // The round has no results yet: its lines come from the pairing.
    bool Nieuw() const { return nieuw_; }
    RegelModel& Model() { return *model_; }
    const RegelModel& Model() const { return *model_; }
    RondeWeergave& Weergave() { return *weergave_; }
    const std::vector<LijstLid>& Leden() const { return leden_; }
    const std::vector<RedenKeuze>& Redenen() const { return redenen_; }
    // The round's date and description as shown: the stored ones, or what a new round gets.
    const RondeGegevens& Gegevens() const { return gegevens_; }
    void ZetDatum(QDate datum);
    void ZetOmschrijving(const QString& omschrijving);
    bool Gewijzigd() const override { return model_->Gewijzigd(); }
    // The members with a stored row in the round.
    const std::set<int>& LedenMetRij() const { return ledenMetRij_; }

    // The questions before storing: a line without a result (message 1), a member on no line and
    // without a stored row (message 2). False when the user answers No.
    bool Toets();
    // Stores the round as shown in one transaction: both rows of every game or none, the pairing,
    // the date and description, the skipped paired rounds, the last entered round and the mark for
    // recalculation. False, with the user told, when nothing was stored.
    bool Opslaan() override;
    // Drops the changes: the lines, date and description as read.
    void Annuleer() override;

    // Whether rounds were stored since the session began.
    bool HeeftOpgeslagen() const { return !beelden_.empty(); }
    // Puts every round stored since the session began back as it was read, with the competitions'
    // counters and who plays, in one transaction, and marks the competitions for recalculation.
    // False (user told) when the database refused; nothing then changed.
    bool ZetTerug();

    // Shows the earlier games of the pair on line `regel` (message 14); nothing when they never met.
    void ToonEerdereOntmoetingen(int regel);

    // A result row of the competition that names an opponent, as read when the round was opened.
    struct Gespeeld {
        int ronde = 0, lid = 0, tegen = 0, soort = 0, score = 0;
        QString kleur;
        bool geenUitslag = false, afgebroken = false;
        bool wit() const { return kleur != QLatin1String("Z"); }
    };

private:
    struct RondeBeeld {
        std::vector<db::Row> uitslagen, indeling, rondedat;
    };
    struct CompetitieBeeld {
        int LaatstIngevoerdeRonde = 0, LaatstIngedeeldeRonde = 0;
        bool Sorteren = false;
        std::map<int, bool> speelt;
    };
    void Lees();
    void LeesStand();
    RondeBeeld LeesBeeld(int groep, int ronde) const;
    std::pair<int, QString> EerderGespeeld(int wit, int zwart) const;
    bool GespeeldInCyclus(int wit, int zwart) const;
    // The failure of a read or a store in the results entry's words, around the error's own.
    QString FoutTekst(const db::DbError& e) const;
    QString Bericht(tekst::Bericht b) const;

    UitslagOmgeving o_;
    int schermBreedte_;
    int groep_ = 0, ronde_ = 0;
    TGroepgegRij c_;
    bool nieuw_ = false;
    std::unique_ptr<RondeWeergave> weergave_;
    std::unique_ptr<RegelModel> model_;
    std::vector<LijstLid> leden_;
    std::vector<UitslagRegel> gelezen_;
    RondeGegevens gegevens_, gelezenGegevens_;
    std::vector<RedenKeuze> redenen_;
    std::set<int> ledenMetRij_;
    std::vector<Gespeeld> geschiedenis_;
    RondeBeeld beeld_;

    std::map<std::pair<int, int>, RondeBeeld> beelden_;
    std::map<int, CompetitieBeeld> competities_;
};

} // namespace club
