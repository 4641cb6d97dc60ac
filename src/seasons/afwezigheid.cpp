// Absence reasons, team/board values and cycle names.
#include "afwezigheid.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "competition/pairing/tabellen/indeling.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "tekst/editors.h"
#include "tekst/seasons.h"

#include <cmath>
#include <algorithm>
#include <map>

namespace club {

namespace {

// Keeps a competition's own absence reasons and its team and board values, which share one table
// and are told apart by their number alone. The own reasons are read, added, changed and deleted
// one at a time, with the outcome given back as a code. The team and board values are replaced as
// a whole: LeesTeamBordInvoer reads the boxes, BordenPerTeam gives the board counts, and
// SlaTeamBordWaardenOp writes a row for each board, from which LeesTeamBordWaarden works out the
// two values per team again. The field tables describe the dialogs' boxes.
const QString kAfwReden = QStringLiteral("AfwReden");

// The full key of one row. It finds a row to change or delete, and it is also the start of a new
// row, to which the description and points are added.
db::Values sleutel(int jaar, int groep, int nr)
{
    return {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), groep}, {QStringLiteral("RedenNr"), nr}};
}

// The description is judged first, so an empty one is reported even when the value is wrong too.
// White space alone counts as empty.
AfwRedenUitkomst Controleer(const QString& omschrijving, double punten, bool factor)
{
    if (omschrijving.trimmed().isEmpty())
        return AfwRedenUitkomst::Leeg;
    // Infinity and NaN are refused for every competition, with the same code as a broken factor.
    // With factors 2.0 passes and 1.5 does not; without them both pass.
    if (!std::isfinite(punten) || (factor && punten != std::floor(punten)))
        return AfwRedenUitkomst::GeenGeheel;
    return AfwRedenUitkomst::Gelukt;
}

} // namespace

std::vector<AfwReden> LeesAfwRedenen(db::Database& db, int jaar, int groep)
{
    // The upper limit keeps the team and board rows of the same table out, and VrijRedenNr depends
    // on the order by number.
    db::Query q = db.query(QStringLiteral("SELECT RedenNr, Omschrijving, Punten FROM AfwReden "
                                          "WHERE Jaar = :jaar AND Groep = :groep AND RedenNr BETWEEN 1 AND :max "
                                          "ORDER BY RedenNr"));
    q.bind(QStringLiteral("jaar"), jaar).bind(QStringLiteral("groep"), groep).bind(QStringLiteral("max"), MaxRedenNr);
    std::vector<AfwReden> r;
    for (const db::Row& row : q.all())
        r.push_back({row.getInt(QStringLiteral("RedenNr")), row.getString(QStringLiteral("Omschrijving")),
                     row.getDouble(QStringLiteral("Punten"))});
    return r;
}

std::optional<int> VrijRedenNr(db::Database& db, int jaar, int groep)
{
    // Walks along the sorted numbers until one is skipped: with 1, 2 and 4 stored it expects 3,
    // meets 4 and gives 3. Without any reasons it gives 1.
    int verwacht = 1;
    for (const AfwReden& r : LeesAfwRedenen(db, jaar, groep)) {
        if (r.RedenNr > verwacht)
            break;
        verwacht = r.RedenNr + 1;
    }
    // Without a gap the expected number ends one past the last reason, which is too high only when
    // the whole range is taken.
    if (verwacht > MaxRedenNr)
        return std::nullopt;
    return verwacht;
}

bool AfwRedenInGebruik(db::Database& db, int jaar, int groep, int nr)
{
    // Other tables hold the code and not the number: reason 3 is looked for as 13. The searches
    // stop at the first one that finds a use.
    const int code = nr + RedenCodeVerschil;
    return StandaardRedenInGebruik(db, jaar, groep, code) || UitslagMetSoort(db, jaar, groep, code)
        || IndelingMetSoort(db, jaar, groep, code) || AfwRondeMetReden(db, jaar, groep, code);
}

AfwRedenUitkomst VoegAfwRedenToe(db::Database& db, int jaar, int groep, const QString& omschrijving, double punten,
                                 bool factor, int* nr)
{
    // The input is checked before the database is touched, so a refused description or value costs
    // no query.
    if (const auto c = Controleer(omschrijving, punten, factor); c != AfwRedenUitkomst::Gelukt)
        return c;
    const auto vrij = VrijRedenNr(db, jaar, groep);
    if (!vrij)
        return AfwRedenUitkomst::Vol;
    db::Values v = sleutel(jaar, groep, *vrij);
    v.emplace_back(QStringLiteral("Omschrijving"), omschrijving.left(OmschrijvingLengte));
    v.emplace_back(QStringLiteral("Punten"), punten);
    db.insertRow(kAfwReden, v);
    // Filled in only after the row is stored; on every refusal the caller's variable keeps its old
    // value.
    if (nr)
        *nr = *vrij;
    return AfwRedenUitkomst::Gelukt;
}

AfwRedenUitkomst WijzigAfwReden(db::Database& db, int jaar, int groep, int nr, const QString& omschrijving,
                                double punten, bool factor)
{
    if (const auto c = Controleer(omschrijving, punten, factor); c != AfwRedenUitkomst::Gelukt)
        return c;
    // Without this limit a number above the own range could overwrite a team and board value in
    // the same table.
    if (nr < 1 || nr > MaxRedenNr)
        return AfwRedenUitkomst::Onbekend;
    const int n = db.updateRows(kAfwReden, sleutel(jaar, groep, nr),
                                {{QStringLiteral("Omschrijving"), omschrijving.left(OmschrijvingLengte)},
                                 {QStringLiteral("Punten"), punten}});
    // No row changed means that the reason does not exist; it is not added here.
    return n == 0 ? AfwRedenUitkomst::Onbekend : AfwRedenUitkomst::Gelukt;
}

AfwRedenUitkomst VerwijderAfwReden(db::Database& db, int jaar, int groep, int nr)
{
    // A missing reason is reported as unknown before its use is looked up, even if something still
    // refers to its code.
    if (nr < 1 || nr > MaxRedenNr || !db.exists(kAfwReden, sleutel(jaar, groep, nr)))
        return AfwRedenUitkomst::Onbekend;
    if (AfwRedenInGebruik(db, jaar, groep, nr))
        return AfwRedenUitkomst::InGebruik;
    db.deleteRows(kAfwReden, sleutel(jaar, groep, nr));
    return AfwRedenUitkomst::Gelukt;
}

TeamBordStand LeesTeamBordWaarden(db::Database& db, int jaar, int groep)
{
    db::Query q = db.query(QStringLiteral("SELECT RedenNr, Punten FROM AfwReden "
                                          "WHERE Jaar = :jaar AND Groep = :groep AND RedenNr > :basis"));
    q.bind(QStringLiteral("jaar"), jaar).bind(QStringLiteral("groep"), groep).bind(QStringLiteral("basis"), TeamBordRedenBasis);
    // Sorted by number, so the last entry is the highest board row that is stored.
    std::map<int, double> punten;
    for (const db::Row& row : q.all())
        punten[row.getInt(QStringLiteral("RedenNr"))] = row.getDouble(QStringLiteral("Punten"));
    TeamBordStand stand;
    stand.teams.resize(MaxTeamBordTeams);
    if (!punten.empty()) {
        const int hoogste = punten.rbegin()->first;
        // Each team has a block of ten numbers. Counted from the basis, 10 gives 9 / 10 + 1 = team
        // 1 and 11 gives 10 / 10 + 1 = team 2. Higher numbers are held to the largest team that
        // fits.
        stand.aantalTeams = std::min(MaxTeamBordTeams, (hoogste - TeamBordRedenBasis - 1) / MaxTeamBordBorden + 1);
    }
    for (int t = 1; t <= MaxTeamBordTeams; ++t) {
        const auto eerste = punten.find(TeamBordRedenNr(t, 1));
        // Without a row for board 1 the team has no starting value and stays empty, though its
        // other rows still count for aantalTeams.
        if (eerste == punten.end())
            continue;
        const auto tweede = punten.find(TeamBordRedenNr(t, 2));
        // The step is not stored but follows from the first two boards: 70 and 65 give 5. With a
        // single board there is nothing to compare and it becomes 0. Later boards are not looked
        // at.
        stand.teams[t - 1] = TeamBordWaarde{eerste->second,
                                            tweede == punten.end() ? 0.0 : eerste->second - tweede->second};
    }
    return stand;
}

void SlaTeamBordWaardenOp(db::Database& db, int jaar, int groep, const std::vector<TeamBordWaarde>& waarden,
                          const std::vector<int>& borden, const std::function<QString(int, int)>& omschrijving)
{
    const int teams = std::min<int>(int(waarden.size()), MaxTeamBordTeams);
    db::Transaction t(db);
    // All old rows go first, so a smaller number of teams or boards leaves none behind and the
    // inserts meet no existing keys. The transaction joins this with the inserts, so a failure
    // halfway does not lose the old values.
    db.exec(QStringLiteral("DELETE FROM AfwReden WHERE Jaar = :jaar AND Groep = :groep AND RedenNr > :basis"),
            {{QStringLiteral("jaar"), jaar}, {QStringLiteral("groep"), groep}, {QStringLiteral("basis"), TeamBordRedenBasis}});
    for (int team = 1; team <= teams; ++team) {
        // A team beyond the end of borden gets the full ten boards. Larger counts are cut to ten
        // because an eleventh number would fall in the next team's block.
        const int aantal = std::min(team <= int(borden.size()) ? borden[team - 1] : MaxTeamBordBorden, MaxTeamBordBorden);
        double v = waarden[team - 1].eersteBord;
        for (int bord = 1; bord <= aantal; ++bord) {
            db::Values rij = sleutel(jaar, groep, TeamBordRedenNr(team, bord));
            rij.emplace_back(QStringLiteral("Omschrijving"), omschrijving(team, bord).left(OmschrijvingLengte));
            rij.emplace_back(QStringLiteral("Punten"), v);
            db.insertRow(kAfwReden, rij);
            // Lowered after each insert: a first value of 70 with a step of 5 gives 70, 65 and 60
            // on three boards. A negative step makes the values rise.
            v -= waarden[team - 1].verschil;
        }
    }
    t.commit();
}

std::vector<int> BordenPerTeam(int gekozen, int aantalTeams, const std::vector<int>& pouleVanTeam,
                               const std::vector<int>& bordenVanPoule)
{
    // A negative choice becomes an empty list; passed on as a size it would turn into a huge
    // unsigned number.
    std::vector<int> borden(std::max(0, gekozen), MaxTeamBordBorden);
    // The poules say something about the boards only when the chosen teams are exactly the club's
    // teams.
    if (gekozen != aantalTeams)
        return borden;
    for (int t = 1; t <= gekozen; ++t) {
        // Both lists start at index 1, but the result starts at 0. A team without a known poule
        // gets 0 boards, and SlaTeamBordWaardenOp then writes no rows for it.
        const int poule = t < int(pouleVanTeam.size()) ? pouleVanTeam[t] : 0;
        const int b = poule >= 1 && poule < int(bordenVanPoule.size()) ? bordenVanPoule[poule] : 0;
        borden[t - 1] = std::clamp(b, 0, MaxTeamBordBorden);
    }
    return borden;
}

// ---- What the dialogs edit ----

// Refused with the season settings' messages of a number that does not read and a text too long.
namespace {
constexpr tekst::Bericht GeenGetal = tekst::JaarGeg::OngeldigGetal;
constexpr tekst::Bericht TeLang = tekst::JaarGeg::TeLang;
} // namespace

template <>
const FieldTable<AfwReden>& fieldsOf<AfwReden>()
{
    // Built at the first call and kept from then on. The text limit is the same constant that cuts
    // the description when it is stored.
    static const FieldTable<AfwReden> t{
        kAfwReden,
        {QStringLiteral("Jaar"), QStringLiteral("Groep"), QStringLiteral("RedenNr")},
        {
            TM_FIELD(AfwReden, Omschrijving).text(OmschrijvingLengte).refusedWith(TeLang),
            TM_FIELD(AfwReden, Punten).decimalsShown(2, false).refusedWith(GeenGetal),
        },
    };
    return t;
}

// Both are stored in the Punten of the team's board rows: board 1 holds the first, each next board
// the step less.
template <>
const FieldTable<TeamBordWaarde>& fieldsOf<TeamBordWaarde>()
{
    // Both fields name the column Punten, so they do not match one row each; SlaTeamBordWaardenOp
    // spreads them over the boards. The table is static, which keeps the field pointer in
    // TeamBordVak valid after LeesTeamBordInvoer returns.
    static const FieldTable<TeamBordWaarde> t{
        kAfwReden,
        {QStringLiteral("Jaar"), QStringLiteral("Groep"), QStringLiteral("RedenNr")},
        {
            TM_COLUMN(TeamBordWaarde, eersteBord, "Punten").decimalsShown(2, false).refusedWith(GeenGetal),
            TM_COLUMN(TeamBordWaarde, verschil, "Punten").decimalsShown(2, false).refusedWith(GeenGetal),
        },
    };
    return t;
}

template <>
const FieldTable<Cyclusnaam>& fieldsOf<Cyclusnaam>()
{
    static const FieldTable<Cyclusnaam> t{
        QStringLiteral("CyclusGeg"),
        {QStringLiteral("Jaar"), QStringLiteral("Groep"), QStringLiteral("Cyclus")},
        {TM_FIELD(Cyclusnaam, CyclusNaam).text(60).refusedWith(TeLang)},
    };
    return t;
}

// One box with nothing but white space is enough for true; whether a filled box can be read as a
// value is not judged here.
bool AfwRedenOnvolledig(const VeldInvoer<AfwReden>& in)
{
    for (const auto& [f, vak] : in.Teksten)
        if (vak.tekst.trimmed().isEmpty())
            return true;
    return false;
}

std::optional<std::vector<TeamBordWaarde>> LeesTeamBordInvoer(const std::vector<VeldInvoer<TeamBordWaarde>>& in,
                                                              const Invoerregels& regels, const QString& leeg,
                                                              TeamBordVak* geweigerd)
{
    std::vector<TeamBordWaarde> uit;
    for (size_t t = 0; t < in.size(); ++t) {
        const Field<TeamBordWaarde>* fout = nullptr;
        // Keeps the first empty box in field order. This comes before NeemOver so that an empty
        // box gets the dialog's own message and not the field's.
        for (const Field<TeamBordWaarde>& f : fieldsOf<TeamBordWaarde>().fields)
            if (!fout && in[t].Tekst(f).tekst.trimmed().isEmpty())
                fout = &f;
        if (fout && regels.ui)
            regels.ui->message(MessageKind::Warning, leeg);
        TeamBordWaarde w;
        // Runs only when no box of this team is empty, so the user gets one message at a time.
        if (!fout)
            fout = NeemOver(in[t], w, regels, true);
        if (fout) {
            if (geweigerd)
                *geweigerd = TeamBordVak{int(t) + 1, fout};
            // The first refusal ends the reading: later teams are not looked at, and the values
            // already read are dropped.
            return std::nullopt;
        }
        uit.push_back(w);
    }
    // No teams at all gives an empty list, which differs from the missing value of a refusal.
    return uit;
}

} // namespace club
