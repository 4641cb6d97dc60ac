// Membership periods (Lidmschp): per person a run of periods with a begin date and an end date,
// empty while the period runs. Periods of one person never overlap and never end before they
// begin; only the latest may be open.
#pragma once

#include "platform/bewerksessie.h"
#include "members/ledenomgeving.h"
#include "members/tabellen/lidmschp.h"
#include "platform/db/database.h"
#include "platform/userinterface.h"

#include <QDate>
#include <map>
#include <optional>
#include <vector>

namespace club {

enum class PeriodeUitkomst {
    Gelukt,
    BeginBestaat,  // another period of the person begins on that day
    Onbekend,      // the period is not there
    BeginsVandaag, // the latest period began on the day of the new one
    NogOpen,       // the latest period has not ended
    Overlap,       // the period would share days with another one
    EindVoorBegin, // the end lies before the begin
};

// The rules on one person's periods (by begin date), changed in place when they hold.
PeriodeUitkomst ToetsPeriode(const std::vector<Periode>& perioden, const Periode& p, std::optional<QDate> behalve = {});
PeriodeUitkomst VoegPeriodeToe(std::vector<Periode>& perioden, const QDate& begin);
PeriodeUitkomst WijzigPeriode(std::vector<Periode>& perioden, const QDate& oudeBegin, const Periode& p);
PeriodeUitkomst VerwijderPeriode(std::vector<Periode>& perioden, const QDate& begin);

// The same rules on the stored periods, each change written at once (inside the caller's
// transaction when there is one).

// Whether `p` may stand beside the person's other periods (`behalve`: the begin date of the period
// that `p` replaces, which does not count).
PeriodeUitkomst ToetsPeriode(db::Database& db, int speler, const Periode& p, std::optional<QDate> behalve = {});

// A period from `begin` on, open: refused when the latest period began that day, runs still, or
// ends on or after `begin`.
PeriodeUitkomst VoegPeriodeToe(db::Database& db, int speler, const QDate& begin);

// The period that began on `oudeBegin` becomes `p`.
PeriodeUitkomst WijzigPeriode(db::Database& db, int speler, const QDate& oudeBegin, const Periode& p);

PeriodeUitkomst VerwijderPeriode(db::Database& db, int speler, const QDate& begin);

// The periods the periods dialog edits, in the shape of every editing session: built from the
// register's context, every person's periods read once when it is made, changed in memory under the
// rules above, and written in one transaction by `Opslaan`. Nothing is written before; `Annuleer`, or
// dropping the session, drops the changes, and no transaction is open meanwhile. Database failures
// are told through the context's user interface.
class LidmaatschapSessie : public BewerkSessie {
public:
    explicit LidmaatschapSessie(const LedenOmgeving& o);
    // The user, the texts and the database the session works with.
    const Omgeving& Kern() const { return kern_; }

    // The person's periods by begin date, as changed so far.
    const std::vector<Periode>& Perioden(int speler);
    PeriodeUitkomst VoegToe(int speler, const QDate& begin);
    PeriodeUitkomst Wijzig(int speler, const QDate& oudeBegin, const Periode& p);
    PeriodeUitkomst Verwijder(int speler, const QDate& begin);
    // Some person's periods differ from what was read.
    bool Gewijzigd() const override;
    // Writes the periods of every person whose periods changed, in one transaction. False, with the
    // user told, when the database refused; nothing was then written and the changes stay. A session
    // whose reading failed stores nothing: it would write its empty lists over the stored periods.
    bool Opslaan() override;
    // Drops every change: the periods are again as they were read.
    void Annuleer() override;

private:
    std::vector<Periode>& Van(int speler);
    Omgeving kern_;
    bool gelezen_ok_ = false;
    std::map<int, std::vector<Periode>> perioden_, gelezen_;
};

} // namespace club
