// The session of the season settings dialog: the season's records read once, every change the pages
// and the dialogs they open make kept in memory as a step of a season operation, and everything
// written in one transaction when the user stores. Cancel drops the session; nothing is written and no
// transaction stays open while a dialog waits for the user.
//
// A step is a season operation over the database and the records (adding or deleting a competition,
// a page's save, the absence reasons, ...). When it is made, it runs at once over the database as the
// session would leave it, in a transaction that is undone before the step returns: so a refusal or a
// database failure shows at once, the records take what the step changed, and what the dialogs read
// (`Lees`) is the season as it will be stored. The store runs every step again, in order, on the
// records each step started from.
//
// The session's selection is the program's as it stood when the session opened: the competition
// and round the user had. A deleted competition moves it as it moves the program's (the same
// competition under its new number), so that the store gives the program back where the user had it
// whatever the dialogs showed meanwhile.
#pragma once

#include "platform/bewerksessie.h"
#include "app/state/veldinvoer.h"
#include "platform/db/foutmelding.h"
#include "seasons/afwezigheid.h"
#include "seasons/competitiebeheer.h"
#include "seasons/seizoenomgeving.h"

#include <functional>
#include <optional>
#include <set>
#include <type_traits>
#include <vector>

namespace club {

// The season's records as a session holds them, with the selection its operations take (its season).
struct SeizoenRecords {
    Selectie sel;
    TJaargeg jaar;
    TCompetitiegeg competities;
    TPoulegeg poules;
    TClubTeamGeg teams;
};

class JaargegSessie : public BewerkSessie {
public:
    // Reads once: the records as the context holds them (a loaded season holds them as stored).
    explicit JaargegSessie(const SeizoenOmgeving& s);

    // What the session's operations use: the database, the user, the texts, the formats.
    const Omgeving& Kern() const { return kern_; }
    const SeizoenRecords& Records() const { return nu_; }
    const TJaargeg& Jaar() const { return nu_.jaar; }
    const TCompetitiegeg& Competities() const { return nu_.competities; }
    const TPoulegeg& Poules() const { return nu_.poules; }
    const TClubTeamGeg& Teams() const { return nu_.teams; }
    const Selectie& Sel() const { return nu_.sel; }
    int Seizoen() const { return nu_.sel.HuidigJaar; }

    // A season operation: it writes through the database and changes the records as it does so.
    using Werk = std::function<void(db::Database&, SeizoenRecords&)>;

    // Changes the records in memory only: what changes is written with the next step that writes
    // that record (a correction the dialog shows without counting it as a change).
    void Corrigeer(const std::function<void(SeizoenRecords&)>& f) { f(nu_); }

    // Makes `werk` a step of the session (see above). False after a database failure, which the user
    // was told (the season settings' message 71); the step is then not kept and nothing changed.
    bool Voer(Werk werk);

    // The same for an operation with an outcome: the step is kept when `houden(outcome)`. The
    // outcome, or nothing after a database failure (told).
    template <typename F, typename H>
    auto Voer(F werk, H houden) -> std::optional<std::invoke_result_t<F&, db::Database&, SeizoenRecords&>>
    {
        using R = std::invoke_result_t<F&, db::Database&, SeizoenRecords&>;
        std::optional<R> uit;
        SeizoenRecords na = nu_;
        const bool gelukt = Fout().Voer([&] {
            db::Transaction proef(kern_.db);
            Herhaal(kern_.db);
            uit = werk(kern_.db, na);
        });
        if (!gelukt)
            return std::nullopt;
        if (houden(*uit)) {
            stappen_.push_back(Stap{nu_, [werk](db::Database& db, SeizoenRecords& r) mutable { werk(db, r); }});
            nu_ = std::move(na);
        }
        return uit;
    }

    // Reads the database as the session would leave it; nothing of the session is written. Nothing
    // after a database failure (told).
    template <typename F>
    auto Lees(F lees) const -> std::optional<std::invoke_result_t<F&, db::Database&>>
    {
        return Fout().Voer([&] {
            if (stappen_.empty())
                return lees(kern_.db);
            db::Transaction proef(kern_.db); // undone when it goes
            Herhaal(kern_.db);
            return lees(kern_.db);
        });
    }

    // A read of the session's season: `lees(database, season, a...)`, as Lees.
    template <typename F, typename... A>
    auto LeesSeizoen(F lees, A... a) const
    {
        const int jaar = Seizoen();
        return Lees([&](db::Database& db) { return lees(db, jaar, a...); });
    }

    // Whether the session holds a change that is not stored.
    bool Gewijzigd() const override { return !stappen_.empty(); }
    // Writes every step in one transaction. A failure is told (message 71 with the reason) and leaves
    // the database as it was; the session then still holds its changes.
    bool Opslaan() override;
    // Drops every change: the records and the selection are again as the session read them, and
    // nothing waits for the store. Nothing was written.
    void Annuleer() override;

    // What waits for the store: the competitions whose highest value is tested after it (numbered as
    // the records number them now), and whether the season's standings are recalculated.
    const std::set<int>& TeTesten() const { return teTesten_; }
    bool Herberekenen() const { return herberekenen_; }
    void TestNaOpslaan(int groep) { teTesten_.insert(groep); }
    void HerberekenNaOpslaan() { herberekenen_ = true; }
    // After competition `groep` was deleted: the later ones moved down one.
    void CompetitieVerwijderd(int groep);
    // Called once the follow-up was done.
    void NaOpslaanGedaan();

    // The season settings' message 71 ("not stored: %1").
    QString NietOpgeslagen() const;

private:
    struct Stap {
        SeizoenRecords voor; // the records the step started from
        Werk werk;
    };
    FoutMelding Fout() const { return FoutMelding{kern_.ui, NietOpgeslagen()}; }
    // Runs every kept step again, in order.
    void Herhaal(db::Database& db) const;

    Omgeving kern_;
    SeizoenRecords gelezen_; // as read when the session opened
    SeizoenRecords nu_;
    std::vector<Stap> stappen_;
    std::set<int> teTesten_;
    bool herberekenen_ = false;
};

// What the season settings and the dialogs they open take their boxes over by (NeemOver), with the
// formats and today of `k`: the messages of the rows' descriptions, told to the user when `melden`.
Invoerregels JaargegRegels(const Omgeving& k, bool melden = true);

// ---- The operations of the dialogs the season settings open, as steps of its session -------------
// Each is the season operation of the same name (competitiebeheer.h, afwezigheid.h) on the session's
// season; nothing after a database failure (told), and nothing is kept when it refuses.
std::optional<CompetitieToevoegen> VoegCompetitieToe(JaargegSessie& s, const NieuweCompetitie& n);
std::optional<CompetitieVerwijderen> VerwijderCompetitie(JaargegSessie& s, int comp);
std::optional<AfwRedenUitkomst> VoegAfwRedenToe(JaargegSessie& s, int groep, const QString& omschrijving, double punten,
                                                bool factor);
std::optional<AfwRedenUitkomst> WijzigAfwReden(JaargegSessie& s, int groep, int nr, const QString& omschrijving,
                                               double punten, bool factor);
std::optional<AfwRedenUitkomst> VerwijderAfwReden(JaargegSessie& s, int groep, int nr);
// `omschrijving` is kept with the step: it must hold its own values.
bool SlaTeamBordWaardenOp(JaargegSessie& s, int groep, const std::vector<TeamBordWaarde>& waarden,
                          const std::vector<int>& borden, const std::function<QString(int team, int bord)>& omschrijving);
bool SlaCyclusnamenOp(JaargegSessie& s, int groep, const QStringList& namen);

// The records `doel` refers to (the program's) take what the session holds, and the selection `sel`
// (the program's) goes back to the competition and round of the session's selection, where the user
// had it when the session opened, within the season's count; its poule is that of its team.
void NeemOver(const JaargegSessie& s, const SeizoenOmgeving& doel, Selectie& sel);

} // namespace club
