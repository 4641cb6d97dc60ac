// What the small dialogs of the season settings edit, each in the shape of every editing session: an
// absence reason (one row: a RijSessie over its boxes, stored by SlaAfwRedenOp), the values per club
// team and board, and the names of a competition's cycles. Each is read from the season settings'
// session (jaargegsessie.h) and taken back into it as a step when stored; `bewaar` then stores that
// season session too when the dialog opened one of its own (none: its opener stores it).
#pragma once

#include "jaargegsessie.h"
#include "platform/bewerksessie.h"

#include <QStringList>
#include <array>
#include <functional>

namespace club {

// What a dialog's boxes over the fields of R hold for a row not typed yet: every box empty.
template <class R>
VeldInvoer<R> LeegInvoer(const FormatSettings& fs)
{
    VeldInvoer<R> in;
    in.Vul(R{}, fs);
    for (auto& [veld, vak] : in.Teksten)
        vak = InvoerTekst{};
    return in;
}

// Whether competition `groep` counts its own absence reasons as factors (Keizer and Alkmaar) rather
// than points: a reason then holds a whole number.
bool AfwRedenFactoren(const JaargegSessie& s, int groep);

// The store of the boxes of the reason dialogs as a step of the session: reason `nr` changed, or a
// new one added (`nr` 0). Both boxes must be filled; each box is taken by its field's rule. A refusal
// is told in the words of the dialog (tekst::AfwRedenToevoegen or tekst::AfwRedenWijzigen; that every
// number is taken, in the adding dialog's) and gives false; so does a database failure (told).
bool SlaAfwRedenOp(JaargegSessie& s, int groep, int nr, const VeldInvoer<AfwReden>& in);

// The values per club team and board of competition `groep`: how many teams are chosen and the two
// boxes of each (team t at [t - 1]). A team without values shows empty boxes.
class TeamBordSessie : public BewerkSessie {
public:
    TeamBordSessie(JaargegSessie& s, int groep, std::function<bool()> bewaar = {});

    int aantal = 1; // the teams chosen, 1..MaxTeamBordTeams
    std::array<VeldInvoer<TeamBordWaarde>, MaxTeamBordTeams> invoer;

    // Another number of teams, or a box of a chosen team that holds other than it did.
    bool Gewijzigd() const override;
    // The chosen teams' values as a step of the season session (LeesTeamBordInvoer: an empty box is
    // told with tekst::ExtKeizer::Onvolledig, a box its field refuses with the field's message; either
    // gives false and Geweigerd() names the box). Each team gets the boards of its own poule when as
    // many teams are chosen as the season has (BordenPerTeam).
    bool Opslaan() override;
    void Annuleer() override;
    // The box the last store refused.
    const TeamBordVak& Geweigerd() const { return geweigerd_; }

private:
    JaargegSessie& s_;
    int groep_;
    std::function<bool()> bewaar_;
    int aantalBijOpenen_ = 1;
    std::array<VeldInvoer<TeamBordWaarde>, MaxTeamBordTeams> bijOpenen_;
    TeamBordVak geweigerd_;
};

// The names of the cycles of competition `groep`, cycle 1 first: as many as `aantal` (the count the
// settings page shows, which may differ from the stored one).
class CyclusnaamSessie : public BewerkSessie {
public:
    CyclusnaamSessie(JaargegSessie& s, int groep, int aantal, std::function<bool()> bewaar = {});

    const QStringList& Namen() const { return namen_; }
    // The name of cycle `cyclus` (from 1); nothing for a cycle the competition does not have.
    void ZetNaam(int cyclus, const QString& naam);

    bool Gewijzigd() const override { return namen_ != bijOpenen_; }
    // Every cycle's name as a step of the season session; false after a database failure (told).
    bool Opslaan() override;
    void Annuleer() override { namen_ = bijOpenen_; }

private:
    JaargegSessie& s_;
    int groep_;
    std::function<bool()> bewaar_;
    QStringList namen_, bijOpenen_;
};

} // namespace club
